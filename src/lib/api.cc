// The library's edge (velk/velk.hpp): loading tables, sources and sinks, conversions. Tested by
// api_test.cc, and through the programs by the end-to-end cases.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <utility>

#include "compiled.h"
#include "failure.h"
#include "files.h"
#include "parallel.h"
#include "patfile.h"
#include "patterns.h"
#include "translator.h"
#include "velk/velk.hpp"

namespace velk {

error::error(int status, const std::string& message, report where)
    : std::runtime_error(message), status_(status), where_(std::move(where)) {}

namespace detail {

// Running out of memory leaves the library as an ordinary error with a status, so the functions
// here catch std::bad_alloc and call this instead of letting it through.
void nomemory() { throw error(kExitMemory, "Error: cannot allocate\n"); }

void toolarge() { throw error(kExitMemory, "Error: a pattern table is too large\n"); }

}  // namespace detail

std::shared_ptr<detail::compiledtables> detail::loadpatterns(patreader& reader,
                                                             const std::string& name,
                                                             const loadoptions& options,
                                                             const struct stat* identity) {
  try {
    auto compiled = std::make_shared<detail::compiledtables>();
    compiled->name = name;
    if (identity != nullptr) {
      compiled->fromfile = true;
      compiled->device = identity->st_dev;
      compiled->inode = identity->st_ino;
      if (S_ISREG(identity->st_mode)) {
        compiled->patterns.expect(static_cast<std::size_t>(identity->st_size));
      }
    }
    parsetables(&reader, name, &compiled->patterns, [&](const report& r) {
      compiled->reports.push_back(r);
      if (options.onreport) options.onreport(r);
    });
    if (reader.readfailed) throw error(kExitFile, "velk: can't read " + name + "\n");
    compiled->compile(!options.withoutautomata, options.lazyautomata);
    return compiled;
  } catch (const std::bad_alloc&) {
    nomemory();
  }
}

tables::tables(std::shared_ptr<const detail::compiledtables> compiled)
    : compiled_(std::move(compiled)) {}

tables tables::fromtext(std::string_view text, const std::string& name,
                        const loadoptions& options) {
  detail::patreader reader{text};
  return tables(detail::loadpatterns(reader, name, options, nullptr));
}

tables tables::fromdescriptor(int fd, const std::string& name, const loadoptions& options) {
  struct stat identity {};
  const bool known = fstat(fd, &identity) == 0;
  // Read as it comes: a block and the line at hand are all that is held of it.
  source from = source::descriptor(fd);
  detail::patreader reader;
  reader.from = &from;
  return tables(detail::loadpatterns(reader, name, options, known ? &identity : nullptr));
}

tables tables::fromfile(const std::string& path, const loadoptions& options) {
  detail::refuseunnamable(path);
  const int fd = detail::openforreading(path);
  if (fd < 0) throw error(kExitFile, "velk: can't open " + path + "\n");
  try {
    tables t = fromdescriptor(fd, path, options);
    close(fd);
    return t;
  } catch (...) {
    close(fd);
    throw;
  }
}

std::string tables::placeof(long long line) const {
  const std::vector<sourceplace>& origins = compiled_->origins;
  if (line >= 1 && line <= static_cast<long long>(origins.size())) {
    const sourceplace& at = origins[static_cast<std::size_t>(line - 1)];
    return at.file + ":" + std::to_string(at.line);
  }
  return compiled_->name + ":" + std::to_string(line);
}

const std::string& tables::name() const { return compiled_->name; }
const std::vector<report>& tables::reports() const { return compiled_->reports; }

std::string tables::messages() const {
  std::string all;
  for (const report& r : compiled_->reports) all += r.message;
  return all;
}

const std::vector<patternline>& tables::patterns() const { return compiled_->lines(); }
bool tables::restrictive(int table) const { return compiled_->restrictive(table); }

bool tables::holdspatterns(int table) const {
  return patternsof(compiled_->patterns, table).count > 0;
}

std::string tables::machinery(int table) const {
  return detail::describe(compiled_->planof(table));
}

// Each call builds its own converter, so no translation state carries over between calls. When the
// translation stops with an error, run throws and the output gathered so far is lost with the
// local string.
std::string tables::convert(std::string_view input, std::vector<report>* reports) const {
  std::string output;
  source from = source::memory(input);
  sink to = sink::memory(&output);
  runoptions options;
  if (reports != nullptr) options.onreport = [reports](const report& r) { reports->push_back(r); };
  converter c(*this);
  c.run(from, to, options);
  return output;
}

source source::descriptor(int fd) {
  source s;
  s.kind_ = kdescriptor;
  s.fd_ = fd;
  struct stat st {};
  // Only a regular file gets its offset recorded. A failed lseek gives -1, and waits and after
  // both take a negative start_ to mean that the amount left is not known.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) s.start_ = lseek(fd, 0, SEEK_CUR);
  return s;
}

source source::memory(std::string_view text) {
  source s;
  s.kind_ = kmemory;
  s.text_ = text;
  return s;
}

source source::callback(pull next) {
  source s;
  s.kind_ = kcallback;
  s.next_ = std::move(next);
  return s;
}

std::ptrdiff_t source::read(char* to, std::size_t room) {
  switch (kind_) {
    case kdescriptor: {
      ssize_t got = 0;
      do {
        got = ::read(fd_, to, room);
      } while (got < 0 && errno == EINTR);
      return got;
    }
    case kmemory: {
      const std::size_t n = std::min(room, text_.size() - at_);
      if (n > 0) std::memcpy(to, text_.data() + at_, n);  // (an empty text's data may be null)
      at_ += n;
      return static_cast<std::ptrdiff_t>(n);
    }
    case kcallback: {
      // A pull that says it gave more than it had room for, or a count below -1, has failed:
      // what it wrote cannot be trusted, nor read past `room`.
      const std::ptrdiff_t got = next_(to, room);
      return got < -1 || (got > 0 && static_cast<std::size_t>(got) > room) ? -1 : got;
    }
  }
  return -1;
}

bool source::waits() const { return kind_ == kcallback || (kind_ == kdescriptor && start_ < 0); }

// The bytes left beyond `offset`, which counts from where the source started, or -1 when that
// cannot be told. A 1000-byte file started at 200 has 500 left after offset 300. The size is asked
// for at each call, so a file that has grown counts at its new length.
long long source::after(long long offset) const {
  switch (kind_) {
    case kdescriptor: {
      struct stat st {};
      if (start_ < 0 || fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
      return static_cast<long long>(st.st_size) - start_ - offset;
    }
    case kmemory:
      return static_cast<long long>(text_.size()) - offset;
    case kcallback:
      return -1;
  }
  return -1;
}

sink sink::descriptor(int fd) {
  sink k;
  k.kind_ = kdescriptor;
  k.fd_ = fd;
  return k;
}

// Keeps the pointer and appends through it, so the string must outlive the sink, and what it
// already holds stays in front.
sink sink::memory(std::string* text) {
  sink k;
  k.kind_ = kmemory;
  k.text_ = text;
  return k;
}

sink sink::callback(push take) {
  sink k;
  k.kind_ = kcallback;
  k.take_ = std::move(take);
  return k;
}

bool sink::write(std::string_view bytes) {
  switch (kind_) {
    case kdescriptor:
      // A write may take only part of the bytes, so the rest is offered again until nothing is
      // left or an error other than an interruption comes.
      while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
          if (errno == EINTR) continue;
          return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
      }
      return true;
    case kmemory:
      try {
        text_->append(bytes);
      } catch (const std::bad_alloc&) {
        return false;
      }
      return true;
    case kcallback:
      return take_(bytes);
  }
  return false;
}

converter::converter(velk::tables t) {
  try {
    state_ = std::make_unique<detail::translator>(std::move(t));
  } catch (const std::bad_alloc&) {
    detail::nomemory();
  }
}

converter::~converter() = default;
converter::converter(converter&&) noexcept = default;
converter& converter::operator=(converter&&) noexcept = default;

const tables& converter::usedtables() const { return state_->usedtables(); }

namespace {

// Throws the error that stopped the run, if one did.
void throwstop(detail::translator& t) {
  if (t.stopped().stopped) {
    const detail::stop halt = t.takestop();
    throw error(halt.status, halt.message, halt.where);
  }
}

}  // namespace

runresult converter::run(source& from, sink& to, const runoptions& options) {
  detail::translator& t = *state_;
  t.start(from, to, options);
  t.run();
  throwstop(t);
  return t.result();
}

void converter::begin(sink& to, const runoptions& options) { state_->startpushed(to, options); }

void converter::push(std::string_view chunk) {
  state_->push(chunk);
  throwstop(*state_);
}

runresult converter::end() {
  state_->endpushed();
  throwstop(*state_);
  return state_->result();
}

std::string_view converter::pending() const { return state_->pendinginput(); }
bool converter::ended() const { return state_->pushedover(); }
long long converter::decided() const { return state_->decidedinput(); }

void convertfile(const tables& t, const std::string& input, const std::string& output,
                 const runoptions& options) {
  converter c(t);  // what one run needs, before anything is opened
  const detail::openedfile in = detail::openinputfile(input);
  // Where a regular file's input begins: whichever way it is translated, the descriptor is left
  // after the bytes translated (at the zero byte that ended it, where one did).
  struct stat identity {};
  const long long start =
      fstat(in.fd, &identity) == 0 && S_ISREG(identity.st_mode) ? lseek(in.fd, 0, SEEK_CUR) : -1;
  detail::openedfile out;
  runresult result;
  try {
    // On several cores, every thread is started and every buffer allocated before the output
    // is touched; where they cannot be had, the input is translated in one run.
    detail::preparedsplit split = detail::preparesplit(t, in.fd, options);
    out = detail::createoutputfile(output, in, input, t.compiled());
    sink to = sink::descriptor(out.fd);
    if (split) {
      result = split.run(to, options);
    } else {
      source from = source::descriptor(in.fd);
      result = c.run(from, to, options);
    }
  } catch (...) {
    detail::closefile(in);
    if (out.fd >= 0) detail::closefile(out);
    throw;
  }
  if (start >= 0) lseek(in.fd, static_cast<off_t>(start + result.consumed), SEEK_SET);
  detail::closefile(in);
  if (!detail::closefile(out)) result.writefailed = true;
  std::string message;
  if (result.readfailed) message += "velk: can't read " + input + "\n";
  if (result.writefailed) message += "velk: can't write " + output + "\n";
  if (!message.empty()) throw error(kExitFile, message);
}

}  // namespace velk
