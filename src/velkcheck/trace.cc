// velkcheck -t infile [--reports [-C N]]: one line per decision of the translation, with
// velk's messages in their places.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>

#include "velkcheck.h"

namespace velkcheck {

int trace(const std::string& input, const traceoptions& options) {
  const loaded tables = loadtables(patfilename);
  std::fputs(tables.messages.c_str(), stdout);  // velk's messages, in their places
  if (tables.stops()) return velk::kExitUsage;
  const int fd = open(input.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "velkcheck: can't open %s: %s\n", input.c_str(), std::strerror(errno));
    return velk::kExitFile;
  }
  std::string messages;            // velk's messages since the last decision shown
  std::deque<std::string> before;  // the last decisions not shown, for context
  std::size_t after = 0;           // decisions still to show after a report
  bool shownany = false;
  bool skipped = false;
  velk::runoptions run;
  run.onreport = [&](const velk::report& r) { messages += r.message; };
  run.ontrace = [&](const velk::decision& d) {
    const std::string line = input + ":" + std::to_string(d.line) + ":" + std::to_string(d.column) +
                             ": " + describe(d, *tables.tables);
    if (!options.reportsonly) {
      std::fputs(messages.c_str(), stdout);
      messages.clear();
      std::puts(line.c_str());
      return;
    }
    if (reports(d, *tables.tables)) {
      if (skipped && shownany) std::puts("--");
      for (const std::string& context : before) std::puts(context.c_str());
      before.clear();
      std::fputs(messages.c_str(), stdout);
      std::puts(line.c_str());
      shownany = true;
      skipped = false;
      after = options.context;
    } else if (after > 0) {
      std::puts(line.c_str());
      --after;
    } else {
      before.push_back(line);
      if (before.size() > options.context) {
        before.pop_front();
        skipped = true;
      }
    }
    messages.clear();
  };
  velk::source from = velk::source::descriptor(fd);
  velk::sink to = velk::sink::callback([](std::string_view) { return true; });
  velk::converter c(*tables.tables);
  int status = velk::kExitSuccess;
  try {
    const velk::runresult result = c.run(from, to, run);
    std::fputs(messages.c_str(), stdout);  // the warnings at the end
    if (result.readfailed) {
      std::printf("velkcheck: can't read %s\n", input.c_str());
      status = velk::kExitFile;
    }
  } catch (const velk::error& e) {
    std::fputs(messages.c_str(), stdout);
    std::fputs(e.what(), stdout);
    status = e.status();
  }
  close(fd);
  return status;
}

}  // namespace velkcheck
