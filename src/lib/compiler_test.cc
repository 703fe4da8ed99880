// Tests of the table source compiler (compiler.cc, sourcereader.cc). What velkcheck prints of
// it is in tests/check; the canonical equivalents against ICU's uconv in tests/source.
#include "compiler.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "velk/source.hpp"
#include "velk/velk.hpp"

namespace velk {
namespace {

// Compiles `text` as "t.velk", its includes from `files`, and returns the pattern lines of
// the pattern file (the header and the table lines left out), or the diagnostics.
struct compiled {
  std::vector<std::string> lines;
  std::string messages;
  compilation full;
};

compiled compileit(const std::string& text, const std::map<std::string, std::string>& files = {},
                   compileoptions options = {}) {
  options.shippedtables = false;
  options.readfile = [&files](const std::string& path, std::string* into) {
    const auto at = files.find(path);
    if (at == files.end()) return false;
    *into = at->second;
    return true;
  };
  compiled c;
  c.full = compile(text, "t.velk", options);
  c.messages = c.full.messages();
  std::size_t at = 0;
  const std::string& out = c.full.patternfile;
  while (at < out.size()) {
    const std::size_t end = out.find('\n', at);
    const std::string line = out.substr(at, end - at);
    if (!line.empty() && line[0] != '%') c.lines.push_back(line);
    at = end + 1;
  }
  return c;
}

using lines = std::vector<std::string>;

TEST(compile, RulesBecomePatternLines) {
  const compiled c = compileit(
      "\"a\" -> \"b\"\n"
      "\"x\" drop\n"
      "\"e\" error \"no e\"\n"
      "\"%\" copy comment\n"
      "\"%%\" drop comment\n"
      "\"\\\\\" copy control\n"
      "\"\\\\x\" drop control\n"
      "\"$\" -> \"$\" then math\n"
      "\"\\u00e9\\t\\\"\" -> \"\\h80\"\n"
      "table 1 math restrictive\n"
      "\"$\" then 0\n");
  EXPECT_EQ(c.messages, "");
  EXPECT_EQ(c.lines, (lines{"@patterns 0", "\"a\" p \"b\"", "\"x\" f", "\"e\" e \"no e\"",
                            "\"%\" c", "\"%%\" s", "\"\\\\\" t", "\"\\\\x\" T", "\"$\" 1 \"$\"",
                            "\"\\hC3\\hA9\\t\\\"\" p \"\\h80\"", "@rpatterns 1", "\"$\" 0 \"\""}));
}

// A set read stands for each of its members; written, for the image of the member read with
// it, paired in order.
TEST(compile, SetsExpandAndPairInOrder) {
  const compiled c = compileit(
      "set c \"k\" = \"K\" \"g\" = \"G\"\n"
      "set v \"a\" \"i\"\n"
      "<c> <v> -> <v> <c>\n"
      "<v> <v> -> <v> \"-\" <v>\n"
      "[\"p\"..\"r\" except \"q\"] drop\n");
  EXPECT_EQ(c.messages, "");
  EXPECT_EQ(c.lines, (lines{"@patterns 0", "\"ka\" p \"aK\"", "\"ga\" p \"aG\"", "\"ki\" p \"iK\"",
                            "\"gi\" p \"iG\"", "\"aa\" p \"a-a\"", "\"ia\" p \"i-a\"",
                            "\"ai\" p \"a-i\"", "\"ii\" p \"i-i\"", "\"p\" f", "\"r\" f"}));
}

// A rule among a set's items adds the patterns it makes as members, the texts as their images:
// -> composes a set from others, <- reads one backwards (a repeated image keeps the last
// member), and except takes what a rule makes out.
TEST(compile, RulesAmongASetsItemsMakeMembers) {
  const compiled c = compileit(
      "set acute \"\\u00e9\" = \"e\" \"\\u00e1\" = \"a\"\n"
      "set a \"\\u00e1\" = \"a\"\n"
      "set forms\n"
      "  \"\\u00df\" = \"\\\\ss\"\n"
      "  <acute> -> \"\\\\'\" <acute>\n"
      "end\n"
      "set spelled\n"
      "  <acute> <- \"\\\\'{\" <acute> \"}\"\n"
      "  \"{\" <acute> \"}\" <- [\"{\\\\'\"] <acute> \"}\"\n"
      "  except <a> <- [\"{\\\\'\"] <a> \"}\"\n"
      "end\n"
      "set dash \"\\u2012\" = \"--\" \"\\u2013\" = \"--\"\n"
      "set undash <dash> <- <dash>\n"
      "<forms> -> <forms>\n"
      "<spelled> -> <spelled>\n"
      "<undash> -> <undash>\n");
  EXPECT_EQ(c.messages, "");
  EXPECT_EQ(c.lines, (lines{"@patterns 0", "\"\\hC3\\h9F\" p \"\\\\ss\"",
                            "\"\\hC3\\hA9\" p \"\\\\'e\"", "\"\\hC3\\hA1\" p \"\\\\'a\"",
                            "\"\\\\'{e}\" p \"\\hC3\\hA9\"", "\"\\\\'{a}\" p \"\\hC3\\hA1\"",
                            "\"{\\\\'e}\" p \"{\\hC3\\hA9}\"", "\"--\" p \"\\hE2\\h80\\h93\""}));
  struct row {
    std::string source;
    std::string messages;
  };
  const std::vector<row> errors = {
      {"set s \"a\" <-> \"b\"\n",
       "t.velk:1:11: error: a rule among a set's items goes one way: -> or <-\n"},
      {"set s\n  \"a\" -> <t>\nend\n", "t.velk:2:10: error: no set t is defined here\n"},
      {"set t \"a\"\nset s \"x\" -> <t>\n",
       "t.velk:2:14: error: <t> is written more often than it is read: each stands for the member "
       "of a <t> that matched\n"},
      {"set t \"a\"\nset s [\"b\"] <- <t>\n",
       "t.velk:2:7: error: a [set] stands only where the rule reads, not in what it writes\n"},
      {"set t \"a\" = \"\"\nset s <t> <- <t>\n",
       "t.velk:2:7: error: a set's member cannot be empty\n"},
      {"set s \"a\" -> \n",
       "t.velk:1:11: error: expected the text the arrow leads to (\"\" for none)\n"},
  };
  for (const row& r : errors) {
    SCOPED_TRACE(r.source);
    EXPECT_EQ(compileit(r.source + "\"z\" drop\n").messages, r.messages);
  }
}

// In a set of several lines, except takes out what follows it on its own line only; a member
// taken out and given again comes last.
TEST(compile, ExceptHoldsToTheEndOfItsLine) {
  const compiled c = compileit(
      "set s\n"
      "  \"a\"..\"e\" except \"c\"\n"
      "  \"d\" = \"D\" \"f\"\n"
      "  except \"b\" -> \"x\"\n"
      "  \"b\"\n"
      "end\n"
      "<s> drop\n");
  EXPECT_EQ(c.messages, "");
  EXPECT_EQ(c.lines, (lines{"@patterns 0", "\"a\" f", "\"d\" f", "\"e\" f", "\"f\" f", "\"b\" f"}));
}
// "a later definition of a pattern replaces an included one": the variant is its base with a
// few lines changed, and no warning; twice in one file is a mistake worth a warning.
TEST(compile, LaterDefinitionsReplaceIncludedOnes) {
  const std::map<std::string, std::string> files{{"base.velk", "\"a\" -> \"1\"\n\"b\" -> \"2\"\n"}};
  const compiled c = compileit("include \"base\"\n\"a\" -> \"one\"\n", files);
  EXPECT_EQ(c.messages, "");
  EXPECT_EQ(c.lines, (lines{"@patterns 0", "\"b\" p \"2\"", "\"a\" p \"one\""}));
  const compiled replaced = compileit("\"a\" -> \"1\"\nreplace \"a\" -> \"2\"\n");
  EXPECT_EQ(replaced.messages, "");
  EXPECT_EQ(replaced.lines, (lines{"@patterns 0", "\"a\" p \"2\""}));
  const compiled twice = compileit("\"a\" -> \"1\"\n\"a\" -> \"2\"\n");
  EXPECT_EQ(twice.lines, (lines{"@patterns 0", "\"a\" p \"2\""}));
  EXPECT_EQ(twice.messages,
            "t.velk:2:1: warning: the pattern \"a\" of table 0 is defined at line 1 too: this "
            "line replaces it\n");
}

// An included file is read once, whatever the number of includes that name it; a cycle is an
// error; a pattern file is read as velk reads it, the first definition of a pattern staying.
TEST(compile, IncludesAreReadOnce) {
  const std::map<std::string, std::string> files{
      {"a.velk", "include \"c\"\n\"a\" -> \"A\"\n"},
      {"b.velk", "include \"c\"\n"},
      {"c.velk", "\"a\" -> \"C\"\n\"c\" -> \"C\"\n"},
      {"loop.velk", "include \"loop\"\n"},
      {"t.pat", "@rpatterns 1\n\"p\" p \"P\"\n\"p\" p \"Q\"\n\"q\" 0\nillegal\n"}};
  const compiled c = compileit("include \"a\"\ninclude \"b\"\n", files);
  EXPECT_EQ(c.lines, (lines{"@patterns 0", "\"c\" p \"C\"", "\"a\" p \"A\""}));
  EXPECT_NE(compileit("include \"loop\"\n", files).messages.find("loop.velk includes itself"),
            std::string::npos);
  const compiled p = compileit("include \"t.pat\"\n", files);
  EXPECT_EQ(p.lines, (lines{"@rpatterns 1", "\"p\" p \"P\"", "\"q\" 0 \"\""}));
  EXPECT_EQ(p.messages,
            "t.pat:5:1: warning: illegal line: velk reports it and forgets it, and so does the "
            "source\n");
}

// Includes nest 100 files deep at most, the main source counted: deeper is an error, where a
// deep chain used to overflow the stack.
TEST(compile, IncludesNestAHundredDeep) {
  std::map<std::string, std::string> files;
  for (int k = 1; k < 200; ++k) {
    files["f" + std::to_string(k) + ".velk"] = "include \"f" + std::to_string(k + 1) + "\"\n";
  }
  files["f99.velk"] = "\"x\" drop\n";
  EXPECT_EQ(compileit("include \"f1\"\n", files).lines, (lines{"@patterns 0", "\"x\" f"}));
  files["f99.velk"] = "include \"f100\"\n";
  files["f199.velk"] = "\"x\" drop\n";
  EXPECT_EQ(compileit("include \"f1\"\n", files).messages,
            "f99.velk:1:9: error: includes nest more than 100 files deep\n");
}

TEST(compile, OptionsSelectLines) {
  const std::string source =
      "option de \"German\"\n"
      "if de\n\"\\u00e4\" -> \"ae\"\nelse\n\"\\u00e4\" -> \"a\"\nend\n"
      "if not de\n\"x\" -> \"y\"\nend\n";
  EXPECT_EQ(compileit(source).lines,
            (lines{"@patterns 0", "\"\\hC3\\hA4\" p \"a\"", "\"x\" p \"y\""}));
  compileoptions german;
  german.defines = {"de"};
  EXPECT_EQ(compileit(source, {}, german).lines, (lines{"@patterns 0", "\"\\hC3\\hA4\" p \"ae\""}));
  // In a set of several lines, the ifs select its items.
  const std::string items =
      "option de\nset s\n  \"a\"\n  if de\n    \"b\" = \"B\"\n  else\n    \"c\"\n  end\nend\n"
      "<s> drop\n";
  EXPECT_EQ(compileit(items).lines, (lines{"@patterns 0", "\"a\" f", "\"c\" f"}));
  EXPECT_EQ(compileit(items, {}, german).lines, (lines{"@patterns 0", "\"a\" f", "\"b\" f"}));
  compileoptions unknown;
  unknown.defines = {"fr"};
  EXPECT_EQ(compileit(source, {}, unknown).messages,
            "t.velk: error: no option fr is declared in the source\n");
}

// Case: the Capitalized and UPPER forms of a lower-case pattern, the text cased to match, and
// nothing for a pattern with a capital; a written pattern beats a made one, in either order.
TEST(compile, CaseFormsOfLowerCasePatterns) {
  const compiled c = compileit(
      "\"SH\" -> \"explicit\"\n"
      "case on\n"
      "\"sh\" -> \"\\u015b\"\n"
      "\"\\u01c6\" -> \"dz\"\n"
      "\"Th\" -> \"t\"\n"
      "\"a\" -> \"\\\\'a\"\n");
  EXPECT_EQ(c.messages, "");
  EXPECT_EQ(c.lines, (lines{"@patterns 0", "\"SH\" p \"explicit\"", "\"sh\" p \"\\hC5\\h9B\"",
                            "\"Sh\" p \"\\hC5\\h9A\"", "\"\\hC7\\h86\" p \"dz\"",
                            "\"\\hC7\\h85\" p \"Dz\"", "\"\\hC7\\h84\" p \"DZ\"", "\"Th\" p \"t\"",
                            "\"a\" p \"\\\\'a\"", "\"A\" p \"\\\\'A\""}));
}

// case any: the same forms, the text as it is (a scheme whose capitals are other letters).
TEST(compile, CaseAnyKeepsTheText) {
  const compiled c = compileit("case any\n\"kh\" -> \"kh\"\n\"\u00e9\" -> \"e\"\n");
  EXPECT_EQ(c.lines, (lines{"@patterns 0", "\"kh\" p \"kh\"", "\"Kh\" p \"kh\"", "\"KH\" p \"kh\"",
                            "\"\\hC3\\hA9\" p \"e\"", "\"\\hC3\\h89\" p \"e\""}));
}

// normalize: every canonically equivalent form of each pattern, its own forms included.
TEST(compile, NormalizeAddsEveryEquivalentForm) {
  const compiled c = compileit("normalize on\ncase on\n\"\\u00e9\" -> \"e\"\n");
  EXPECT_EQ(c.messages, "");
  EXPECT_EQ(c.lines, (lines{"@patterns 0", "\"\\hC3\\hA9\" p \"e\"", "\"\\hC3\\h89\" p \"E\"",
                            "\"e\\hCC\\h81\" p \"e\"", "\"e\\hCD\\h81\" p \"e\"",
                            "\"E\\hCC\\h81\" p \"E\"", "\"E\\hCD\\h81\" p \"E\""}));
}

// Directions: -> for the table, <- for its inverse, <-> for both; a map's images stand on the
// right of the arrow, its members on the left, whichever way the table goes.
TEST(compile, DirectionsGiveATableAndItsInverse) {
  const std::string source =
      "set m \"A\" = \"\\u0101\"\n"
      "<m> <-> <m>\n"
      "\"aa\" -> \"\\u0101\"\n"
      "\"M\" <- \"\\u1e41\"\n"
      "inverse \"x\" drop\n"
      "both \"%\" copy comment\n"
      "\"q\" error \"no q\"\n";
  EXPECT_EQ(compileit(source).lines,
            (lines{"@patterns 0", "\"A\" p \"\\hC4\\h81\"", "\"aa\" p \"\\hC4\\h81\"", "\"%\" c",
                   "\"q\" e \"no q\""}));
  compileoptions inverse;
  inverse.inverse = true;
  EXPECT_EQ(compileit(source, {}, inverse).lines,
            (lines{"@patterns 0", "\"\\hC4\\h81\" p \"A\"", "\"\\hE1\\hB9\\h81\" p \"M\"",
                   "\"x\" f", "\"%\" c"}));
}

// A pattern too long to match is left out, and the warning shows only its start.
TEST(compile, LongPatternsAreLeftOutShortly) {
  const compiled c = compileit("\"" + std::string(5000, 'a') + "\" drop\n\"b\" drop\n");
  EXPECT_EQ(c.messages, "t.velk:1:1: warning: the pattern \"" + std::string(60, 'a') +
                            "\"... (5000 bytes) is longer than 50 bytes: it never matches, and "
                            "is left out\n");
  EXPECT_EQ(c.lines, (lines{"@patterns 0", "\"b\" f"}));
}

// Errors name the place in the source, and no pattern file is written.
TEST(compile, ErrorsAtTheirPlaces) {
  struct row {
    std::string source;
    std::string messages;
  };
  const std::vector<row> rows = {
      {"\"a\" -> \"b\" \"c\n", "t.velk:1:12: error: the quoted string has no closing quote\n"},
      {"\"a\\x\"\n",
       "t.velk:1:3: error: unknown escape \\x: the escapes are \\\" \\\\ \\n \\t \\r "
       "\\b \\hXX \\uXXXX \\UXXXXXXXX\n"},
      {"\"\\h00\" drop\n",
       "t.velk:1:2: error: a zero byte cannot stand in a pattern or a text: "
       "velk's texts end at it\n"},
      {"\"a\" -> <s>\n", "t.velk:1:8: error: no set s is defined here\n"},
      {"set s \"a\"\n\"x\" -> <s>\n",
       "t.velk:2:8: error: <s> is written more often than it is read: each stands for the member "
       "of a <s> that matched\n"},
      {"\"a\" <-> [\"b\"]\n",
       "t.velk:1:9: error: a [set] stands only where the rule reads, not in what it writes\n"},
      {"\"a\" then nowhere\n", "t.velk:1:10: error: no table is named nowhere\n"},
      {"if x\n",
       "t.velk:1:1: error: the if that begins here has no end\n"
       "t.velk:1:4: error: no option x is declared (option x \"...\")\n"},
      {"table 10\n\"a\" then 12\n\"b\" error\n",
       "t.velk:1:7: error: a table is numbered 0 to 9\n"
       "t.velk:2:10: error: a table is numbered 0 to 9\n"
       "t.velk:3:5: error: expected the message error reports, quoted\n"},
      {"\xEF\xBB\xBF\"a\" drop\n\"b\"\xC2\xA0"
       "drop\n",
       "t.velk:2:4: error: unexpected character U+00A0 '\xC2\xA0'\n"},
      {"set case \"a\"\ntable 1 from\n",
       "t.velk:1:5: error: 'case' cannot name a set: it is a word of the language or a general "
       "category\n"
       "t.velk:2:9: error: a table's name is a word that is not a number or a keyword\n"},
      {"table 1 -x\nset a__b \"a\"\n",
       "t.velk:1:9: error: a name is letters, digits, -, _ and ., the last three neither first "
       "nor two in a row\n"
       "t.velk:2:7: error: a name is letters, digits, -, _ and ., the last three neither first "
       "nor two in a row\n"},
      {"\"\" -> \"x\"\n", "t.velk:1:1: error: the pattern is empty: it would match nothing\n"},
      {"include \"\"\n", "t.velk:1:9: error: the include names no file\n"},
      {"\"a\" ->\n", "t.velk:1:5: error: expected the text the arrow leads to (\"\" for none)\n"},
      {"frob\n",
       "t.velk:1:1: error: unknown statement 'frob': a rule begins with a quoted "
       "string or a set\n"},
      {"from \"UTF-8\" script latn\n",
       "t.velk:1:21: error: 'latn' is not an ISO 15924 script code: four letters, the first a "
       "capital (Latn, Deva)\n"},
      {"[<L>] drop\n", "t.velk:1:1: error: the rule makes more than 100000 patterns\n"},
      {std::string("\"a\0\" drop\n", 8),
       "t.velk:1:3: error: a zero byte cannot stand in a pattern or a text: velk's texts end at "
       "it\n"},
      {"\"\xC3\" drop\n",
       "t.velk:1:2: error: a byte that is not UTF-8: write the bytes of a "
       "quoted string that are not UTF-8 as \\hXX\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.source);
    const compiled c = compileit(r.source);
    EXPECT_EQ(c.messages, r.messages);
    EXPECT_TRUE(c.full.failed());
    EXPECT_EQ(c.full.patternfile, "");
  }
}

// The pattern file knows where each of its lines came from, for the tools to point back.
TEST(compile, OriginsPointBackAtTheRules) {
  const std::map<std::string, std::string> files{{"base.velk", "\n\"b\" -> \"B\"\n"}};
  const compiled c = compileit("include \"base\"\nset s \"x\" \"y\"\n  <s> drop\n", files);
  ASSERT_EQ(c.full.origins.size(), 6u);  // the header, a blank line, @patterns 0, three rules
  const tables t = tables::fromcompilation(c.full);
  const std::vector<patternline>& patterns = t.patterns();
  ASSERT_EQ(patterns.size(), 3u);
  EXPECT_EQ(t.placeof(patterns[0].line), "base.velk:2");
  EXPECT_EQ(t.placeof(patterns[1].line), "t.velk:3");
  EXPECT_EQ(t.placeof(patterns[2].line), "t.velk:3");
  EXPECT_EQ(c.full.origins[static_cast<std::size_t>(patterns[2].line - 1)].column, 3);
}

TEST(catalog, WhatASourceStates) {
  const std::vector<catalogentry> entries = catalogof(
      "name cp1252-utf8\ndescription \"Windows-1252 to UTF-8\"\n"
      "from \"Windows-1252\" script Latn\nto \"UTF-8\"\nexample \"caf\\hE9\" \"caf\\u00e9\"\n"
      "inverse-name utf8-cp1252\ninverse-description \"UTF-8 to Windows-1252\"\n"
      "option x \"an option\"\nvariant cp1252-x x\n",
      "cp1252.velk");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "cp1252-utf8");
  EXPECT_EQ(entries[0].from.label, "Windows-1252");
  EXPECT_EQ(entries[0].from.script, "Latn");
  EXPECT_EQ(entries[0].exampleinput, "caf\xE9");
  EXPECT_EQ(entries[1].name, "utf8-cp1252");
  EXPECT_TRUE(entries[1].inverse);
  EXPECT_EQ(entries[1].from.label, "UTF-8");
  EXPECT_EQ(entries[1].exampleinput, "caf\u00e9");  // the example, the other way
  EXPECT_EQ(entries[2].name, "cp1252-x");
  EXPECT_EQ(entries[2].defines, std::vector<std::string>{"x"});
}

TEST(catalog, LanguageTagsAndScriptCodes) {
  for (const char* good : {"de", "sa-Latn", "de-CH-1996", "zh-Hant-TW", "en-US-x-twain", "x-velk",
                           "sgn-ase", "es-419", "de-DE-u-co-phonebk"}) {
    EXPECT_TRUE(languagetag(good)) << good;
  }
  for (const char* bad : {"", "d", "de_CH", "de-", "toolonglanguage", "de-x", "en-a"}) {
    EXPECT_FALSE(languagetag(bad)) << bad;
  }
  EXPECT_TRUE(scriptcode("Deva"));
  EXPECT_FALSE(scriptcode("deva"));
  EXPECT_FALSE(scriptcode("Dev"));
}

}  // namespace
}  // namespace velk
