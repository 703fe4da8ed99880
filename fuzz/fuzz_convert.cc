// Arbitrary bytes split into a pattern file and an input (the first byte, times four, is the
// pattern file's length), read and translated on in-memory streams. The translation must agree
// byte for byte, output and messages, with the plain reading of the algorithm in
// translate_reference.h.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "../src/testing/plainreading.h"
#include "../src/testing/support.h"
#include "harness.h"
#include "velk.h"

namespace {

// A stream that collects what is written to it in memory.
struct capture {
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&data, &size);

  std::string text() {
    std::fflush(stream);
    return std::string(data, size);
  }
  ~capture() {
    std::fclose(stream);
    std::free(data);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velk;
  if (size == 0) return 0;
  const std::size_t split = std::min<std::size_t>(size - 1, std::size_t{data[0]} * 4);
  const std::string patterns(reinterpret_cast<const char*>(data + 1), split);
  const std::string input(reinterpret_cast<const char*>(data + 1 + split), size - 1 - split);

  // The messages are caught in files of their own: those of the pattern file are dropped, those
  // of the translation compared.
  std::FILE* const savederr = stderr;
  capture parsemessages;
  stderr = parsemessages.stream;
  std::FILE* patfile = fuzzing::readfrom(patterns);
  bool parsed = true;
  try {
    parsetables(patfile);
  } catch (const fuzzing::fatalexit&) {
    parsed = false;
  }
  std::fclose(patfile);

  if (parsed) {
    testing::plainreading reference(input);
    reference.run();
    // With the automata of the small tables, and with every table compiled as a large one.
    for (const bool automata : {true, false}) {
      capture messages;
      stderr = messages.stream;
      infile = testing::memoryinput(input);
      outfile = testing::memoryoutput();
      resetinput();
      try {
        preparetranslation(automata);
        velk::velk();
      } catch (const fuzzing::fatalexit& e) {
        if (e.status != kExitInternal) std::abort();
      }
      flushoutput();
      const std::string out = testing::written(outfile);
      const std::string err = messages.text();
      close(infile);
      close(outfile);
      infile = outfile = -1;
      stderr = savederr;
      if (out != reference.out || err != reference.err) {
        std::fprintf(stderr, "velk (%s) and the reference differ\n",
                     automata ? "automata" : "no automata");
        std::abort();
      }
    }
  }
  stderr = savederr;
  fuzzing::resetall();
  return 0;
}
