// Helpers of the tests that convert files: temporary files, their contents, and what a user sees
// of a conversion in forms a failure can show.
#ifndef VELK_TESTING_FILES_H_
#define VELK_TESTING_FILES_H_

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "testing/support.h"
#include "velk/velk.hpp"

namespace velk::testing {

/// A file holding `text`, removed when it goes.
struct tempfile {
  std::string name;
  explicit tempfile(const std::string& text) {
    char pattern[] = "/tmp/velk-test-XXXXXX";
    const int fd = mkstemp(pattern);
    name = pattern;
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);
  }
  ~tempfile() { unlink(name.c_str()); }
  tempfile(const tempfile&) = delete;
  tempfile& operator=(const tempfile&) = delete;
};

/// The bytes of the file `name`.
inline std::string contents(const std::string& name) {
  std::string text;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  for (int c = std::getc(f); c != EOF; c = std::getc(f)) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

/// Where two outputs first differ, for a failure's message: whole outputs are too long to show.
inline std::string firstdifference(const std::string& a, const std::string& b) {
  std::size_t k = 0;
  while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
         ", first difference at " + std::to_string(k) + ": \"" + quotedtext(a.substr(k, 40)) +
         "\" and \"" + quotedtext(b.substr(k, 40)) + "\"";
}

/// Every field of a report, as one line.
inline std::string describe(const report& r) {
  return std::to_string(static_cast<int>(r.kind)) + " table " + std::to_string(r.table) +
         " offset " + std::to_string(r.offset) + " line " + std::to_string(r.line) + ":" +
         std::to_string(r.column) + " (" + std::to_string(r.charcolumn) + ") near " +
         std::to_string(r.nearline) + " bytes " + quotedtext(r.bytes) + " pattern line " +
         std::to_string(r.patternline) + " count " + std::to_string(r.count) + " " + r.message;
}

/// A table made to defeat the cutting of its input into stretches, and the characters of the
/// inputs that do it.
struct cuttable {
  const char* name;
  std::string patfile;
  std::string alphabet;
};

/// Tables and inputs with cuts inside long matches, near misses, decisions that never meet
/// again.
inline std::vector<cuttable> cuttables() {
  const std::string k50(kWindowSize, 'k');
  return {
      // Long patterns and their near misses, cut anywhere.
      {"long", "\"" + k50 + "\" p \"<50>\"\n\"" + k50.substr(1) + "x\" p \"<49x>\"\n\"kk\" f\n",
       "kkkkkkkkkx\n"},
      // Decisions two bytes long never meet those of a stretch begun one byte later: the rest
      // is translated in one run.
      {"never meet", "\"aa\" p \"B\"\n", "a"},
      {"dense",
       "\"ab\" p \"1\"\n\"abc\" p \"2\"\n\"b\" p \"3\"\n\"ca\" f\n\"\\hC3\\hA9\" p \"e\"\n",
       "abc\xC3\xA9 \n"},
      {"copy", "", "xyz\n"},
      // One long line of whole and broken UTF-8: a zero byte's columns count from far back.
      {"one line", "\"\\hC3\\hA9\" p \"e\"\n", "\xC3\xA9\xC3\xA9\xE2\x89\xA4\xA9x"},
  };
}

}  // namespace velk::testing

#endif  // VELK_TESTING_FILES_H_
