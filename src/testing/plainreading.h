// Test support: a plain reading of the translation loop, for differential checks.
#ifndef VELK_TESTING_PLAINREADING_H_
#define VELK_TESTING_PLAINREADING_H_

#include <cstring>
#include <string>
#include <vector>

#include "testing/support.h"

namespace velk::testing {

/// The translation as a plain reading of its algorithm, for differential checks of the real one:
/// a 50-character window shifted and refilled one readchar at a time through a stack of ints,
/// each level of each tree searched by PSTmatch. Output and messages are collected in `out` and
/// `err`; an unknown action code ends the run with its message, as it ends the program. A zero
/// byte that ends the input before its end is told after the translation, with how much was
/// left.
struct plainreading {
  plainreading(const std::string& text, const referencetables& t) : input(text), tables(t) {}

  int readchar() {
    int c = -1;
    if (!stack.empty()) {
      c = stack.back();
      stack.pop_back();
    } else if (!ended && next < input.size() && input[next] != '\0') {
      c = static_cast<unsigned char>(input[next++]);
    } else {
      ended = true;
    }
    if (c == '\n') ++line;
    return c;
  }

  void unreadchar(int c) {
    stack.push_back(c);
    if (c == '\n') --line;
  }

  void passthrough(char code) {
    const bool comment = code == 'c' || code == 's';
    const bool copy = code == 'c' || code == 't';
    int c = readchar();
    if (c != (comment ? '%' : '\\')) return unreadchar(c);
    if (comment) {
      for (; c != '\n' && c != -1; c = readchar()) {
        if (copy) out += static_cast<char>(c);
      }
      if (copy) out += '\n';
      return;
    }
    if (copy) out += '\\';
    c = readchar();
    if (!((c | 0x20) >= 'a' && (c | 0x20) <= 'z')) {
      if (copy && c != -1) out += static_cast<char>(c);
      return;
    }
    for (; (c | 0x20) >= 'a' && (c | 0x20) <= 'z' && c != -1; c = readchar()) {
      if (copy) out += static_cast<char>(c);
    }
    unreadchar(c);
  }

  void run() {
    char ps[51] = {};
    int len = 50;
    int current = 0;
    for (;;) {
      std::memmove(ps, ps + len, static_cast<std::size_t>(50 - len));
      for (int i = 50 - len; i < 50; ++i) {
        const int c = readchar();
        ps[i] = c < 0 ? '\0' : static_cast<char>(c);
      }
      ps[50] = '\0';
      if (ps[0] == '\0') break;
      const char* action = PSTmatch(tables.t[static_cast<std::size_t>(current)], ps, &len);
      auto unmatched = [&] {
        if (tables.r[static_cast<std::size_t>(current)]) {
          err += "Error: illegal character '" + std::string(1, ps[0]) + "' near line " +
                 std::to_string(line) + "\n";
        } else {
          out += ps[0];
        }
        len = 1;
      };
      if (len == 0) {
        unmatched();
        continue;
      }
      const char code = action[0];
      if (code == 'p' || (code >= '0' && code <= '9')) {
        if (code != 'p') current = code - '0';
        out += action + 1;
      } else if (code == 'e') {
        err += "Error: " + std::string(action + 1) + " near line " + std::to_string(line) + "\n";
      } else if (code != 'f' && code != 'c' && code != 's' && code != 't' && code != 'T') {
        err += "Internal error: unknown action\n";
        return;
      } else if (code != 'f') {
        if (ps[0] != ((code == 'c' || code == 's') ? '%' : '\\')) {
          unmatched();
          continue;
        }
        for (std::size_t i = std::strlen(ps); i > 0; --i) {
          unreadchar(static_cast<unsigned char>(ps[i - 1]));
        }
        len = 50;
        passthrough(code);
      }
    }
    if (current != 0) err += "Warning: mode = " + std::to_string(current) + " at end of file\n";
    if (const std::size_t zero = input.find('\0');
        zero != std::string::npos && zero + 1 <= input.size()) {
      long long lines = 1;
      for (std::size_t i = 0; i < zero; ++i) lines += input[i] == '\n';
      err += "Warning: input ends at a zero byte near line " + std::to_string(lines) +
             " (byte offset " + std::to_string(zero) + "): " + std::to_string(input.size() - zero) +
             " bytes not translated\n";
    }
  }

  const std::string& input;
  const referencetables& tables;
  std::size_t next = 0;
  bool ended = false;
  std::vector<int> stack;
  long long line = 1;
  std::string out;
  std::string err;
};

/// The translation of `input` by the tables of `patfile` as the plain reading gives it, over
/// trees built line by line.
inline translation plaintranslation(const std::string& patfile, const std::string& input) {
  const referencetables tables(patfile);
  plainreading reference(input, tables);
  reference.run();
  return translation{reference.out, reference.err};
}

}  // namespace velk::testing

#endif  // VELK_TESTING_PLAINREADING_H_
