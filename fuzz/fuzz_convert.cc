// Arbitrary bytes split into a pattern file and an input (the first byte, times four, is the
// pattern file's length), read and translated through the library. The translation must agree
// byte for byte, output and messages, with the plain reading of the algorithm
// (testing/plainreading.h) over the plain trees, whether the input comes from memory or one
// byte at a time, and the output goes to memory or out piece by piece.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "parallel.h"
#include "testing/plainreading.h"
#include "testing/support.h"
#include "velk/velk.hpp"

namespace {

// The bytes of a valid UTF-8 sequence at `p` (at most `n` bytes there), or 1 where none begins:
// no overlong form, no surrogate, nothing past U+10FFFF.
std::size_t sequencelength(const unsigned char* p, std::size_t n) {
  const unsigned c = p[0];
  const std::size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                             : c >= 0xE0 && c <= 0xEF ? 3
                             : c >= 0xF0 && c <= 0xF4 ? 4
                                                      : 1;
  if (length == 1 || length > n) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if ((p[k] & 0xC0) != 0x80) return 1;
  }
  const unsigned second = p[1];
  if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) ||
      (c == 0xF0 && second < 0x90) || (c == 0xF4 && second > 0x8F)) {
    return 1;
  }
  return length;
}

// A report's place counted afresh from the input's bytes (up to a zero byte, which ends it):
// its line, its column in bytes and in characters, each valid UTF-8 sequence one character
// and any other byte one, the column of a byte inside a character that character's.
bool placedright(const velk::report& r, std::string_view input) {
  if (r.offset < 0) return true;
  const std::string_view seen = input.substr(0, input.find('\0'));
  const auto at = static_cast<std::size_t>(r.offset);
  if (at > seen.size()) return false;
  long long line = 1;
  std::size_t linestart = 0;
  for (std::size_t k = 0; k < at; ++k) {
    if (seen[k] == '\n') {
      ++line;
      linestart = k + 1;
    }
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(seen.data());
  long long characters = 0;
  std::size_t k = linestart;
  while (k < at) {
    ++characters;
    k += sequencelength(bytes + k, seen.size() - k);
  }
  const long long charcolumn = k > at ? characters : characters + 1;
  return r.line == line && r.column == static_cast<long long>(at - linestart) + 1 &&
         r.charcolumn == charcolumn;
}

// The translation through `from`, output and messages; a report placed wrongly ends the run.
velk::testing::translation convert(const velk::tables& t, velk::source& from, bool pieces,
                                   std::string_view input) {
  velk::testing::translation result;
  velk::runoptions run;
  run.onreport = [&](const velk::report& r) {
    if (!placedright(r, input)) {
      std::fprintf(stderr, "a report placed at line %lld, column %lld (%lld in characters)\n",
                   r.line, r.column, r.charcolumn);
      std::abort();
    }
    result.err += r.message;
  };
  velk::sink to = pieces ? velk::sink::callback([&](std::string_view bytes) {
    result.out.append(bytes);
    return true;
  })
                         : velk::sink::memory(&result.out);
  velk::converter c(t);
  try {
    c.run(from, to, run);
  } catch (const velk::error& e) {
    if (e.status() != velk::kExitInternal) std::abort();
    result.err += e.what();
  }
  return result;
}

// The file conversion of `input` on three threads, in stretches of `stretch` bytes, through
// files in memory: its output and messages.
velk::testing::translation convertsplit(const velk::tables& t, const std::string& input,
                                        long long stretch) {
  velk::testing::translation result;
  const int in = memfd_create("velk-fuzz-input", MFD_CLOEXEC);
  const int out = memfd_create("velk-fuzz-output", MFD_CLOEXEC);
  if (::write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size())) std::abort();
  lseek(in, 0, SEEK_SET);
  velk::runoptions options;
  options.onreport = [&](const velk::report& r) { result.err += r.message; };
  options.parallel = velk::parallelism{3, 1, stretch};
  velk::convertfile(t, "/proc/self/fd/" + std::to_string(in),
                    "/proc/self/fd/" + std::to_string(out), options);
  result.out.resize(static_cast<std::size_t>(lseek(out, 0, SEEK_END)));
  if (pread(out, result.out.data(), result.out.size(), 0) !=
      static_cast<ssize_t>(result.out.size())) {
    std::abort();
  }
  close(in);
  close(out);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velk;
  if (size == 0) return 0;
  const std::size_t split = std::min<std::size_t>(size - 1, std::size_t{data[0]} * 4);
  const std::string patterns(reinterpret_cast<const char*>(data + 1), split);
  const std::string input(reinterpret_cast<const char*>(data + 1 + split), size - 1 - split);
  // Automata built while loading, none, and left until a conversion needs them: the memory
  // source, of a small known size, goes without, and the byte-by-byte one builds them.
  struct compiling {
    const char* name;
    bool automata;
    bool lazy;
  };
  for (const compiling& way :
       {compiling{"automata", true, false}, compiling{"no automata", false, false},
        compiling{"automata when needed", true, true}}) {
    const char* const how = way.name;
    const bool automata = way.automata;
    loadoptions load;
    load.withoutautomata = !automata;
    load.lazyautomata = way.lazy;
    std::optional<tables> t;
    try {
      t = tables::fromtext(patterns, "velk.pat", load);
    } catch (const error&) {
      return 0;  // velk would stop in the pattern file
    }
    const testing::referencetables reference(patterns);
    testing::plainreading plain(input, reference);
    plain.run();
    source memory = source::memory(input);
    std::size_t at = 0;
    source trickle = source::callback([&](char* to, std::size_t room) -> std::ptrdiff_t {
      if (at == input.size() || room == 0) return 0;
      *to = input[at++];
      return 1;
    });
    // What follows a zero byte is never read, so a source that cannot tell whether anything
    // does says nothing about it.
    std::string unseen = plain.err;
    if (const std::size_t zero = unseen.find("Warning: input ends at a zero byte");
        zero != std::string::npos) {
      unseen.resize(zero);
    }
    for (source* from : {&memory, &trickle}) {
      const testing::translation got = convert(*t, *from, from == &trickle, input);
      if (got.out != plain.out || got.err != (from == &trickle ? unseen : plain.err)) {
        std::fprintf(stderr, "velk (%s, %s) and the plain reading differ\n", how,
                     from == &trickle ? "byte by byte" : "memory");
        std::abort();
      }
    }
    // A table whose translation can be cut anywhere: the same, cut into tiny stretches.
    if (automata && !input.empty() && t->compiled().planof(0).splittable) {
      const testing::translation cut = convertsplit(*t, input, 1 + data[0] % 61);
      if (cut.out != plain.out || cut.err != plain.err) {
        std::fprintf(stderr, "velk on several threads and the plain reading differ\n");
        std::abort();
      }
    }
  }
  return 0;
}
