// Helpers shared by the unit tests.
#ifndef VELK_TESTING_SUPPORT_H_
#define VELK_TESTING_SUPPORT_H_

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>

#include "patfile.h"
#include "velk.h"

namespace velk::testing {

/// Empties the ten pattern tables, freeing what they held.
inline void resettables() {
  for (patterntree& table : pat) table = patterntree{nullptr, 0};
  PSTfreeall();
  releaseactionstrings();
}

/// Stores `pattern` with the action string `action` in table `table`, as the reader would.
inline void insert(int table, const std::string& pattern, const std::string& action) {
  PSTinsert(&pat[table].t, pattern.c_str(), keepactionstring(action.c_str()));
}

/// A random text of up to `most` characters drawn from `alphabet`.
inline std::string randomtext(std::mt19937& random, const std::string& alphabet, std::size_t most) {
  std::string s(random() % (most + 1), ' ');
  for (char& c : s) c = alphabet[random() % alphabet.size()];
  return s;
}

/// A file in memory holding `text`, its descriptor open for reading from its start; close it.
inline int memoryinput(const std::string& text) {
  const int fd = memfd_create("velk-input", MFD_CLOEXEC);
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  lseek(fd, 0, SEEK_SET);
  return fd;
}

/// An empty file in memory, its descriptor open for writing; read it back with `written`.
inline int memoryoutput() { return memfd_create("velk-output", MFD_CLOEXEC); }

/// Everything written to the file in memory `fd` so far.
inline std::string written(int fd) {
  std::string text;
  std::array<char, 65536> block;
  for (off_t at = 0;;) {
    const ssize_t got = pread(fd, block.data(), block.size(), at);
    if (got <= 0) break;
    text.append(block.data(), static_cast<std::size_t>(got));
    at += got;
  }
  return text;
}

/// A temporary file holding `text`, open for reading from its start; close it with std::fclose.
inline std::FILE* readstream(const std::string& text) {
  std::FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

/// Everything written to `f` (a stream from std::tmpfile) so far.
inline std::string contents(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string text;
  for (int c = std::getc(f); c != EOF; c = std::getc(f)) text += static_cast<char>(c);
  return text;
}

}  // namespace velk::testing

#endif  // VELK_TESTING_SUPPORT_H_
