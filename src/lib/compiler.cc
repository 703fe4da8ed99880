// Tested by compiler_test.cc; the language is velk-source(5).
#include "compiler.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ascii.h"
#include "patfile.h"
#include "sizes.h"
#include "sourcereader.h"
#include "unicode.h"
#include "utf8.h"

namespace velk::detail::tablesource {

// Matches the last four bytes exactly, so ".PAT" does not count. The length test comes first
// because size() - 4 would wrap round for a shorter path. The answer decides whether findinclude
// may try a ".velk" ending and which reader an included file gets.
bool patternfilename(std::string_view path) {
  return path.size() >= 4 && path.substr(path.size() - 4) == ".pat";
}

// Gives "de.velk" for "tables/de.velk"; a path that ends in a slash gives an empty text.
std::string basename(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Gives "a" for "a/b.velk", "/" for "/b.velk" and "." for a bare name. joinpath drops that ".", so
// a file included from the current directory keeps its plain name in messages.
std::string dirname(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Reads in blocks until the end, replacing what `text` held. A false result can leave `text`
// untouched (the open failed) or partly filled (a read failed), so its content counts only after
// true.
bool readwholefile(const std::string& path, std::string* text) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::array<char, 65536> block;
  text->clear();
  for (;;) {
    const ssize_t got = read(fd, block.data(), block.size());
    // A signal that interrupts the read is no failure: the same read is simply tried again.
    if (got < 0 && errno == EINTR) continue;
    // Zero is the end of the file and a negative count a real error; both leave through here so
    // that the descriptor is closed once either way.
    if (got <= 0) {
      close(fd);
      return got == 0;  // a directory fails to read here
    }
    text->append(block.data(), static_cast<std::size_t>(got));
  }
}

namespace {

// The two strengths are compared by size in resolve. Within one file a form of strength 1 does not
// displace a written pattern of strength 2, even when the form comes later.
constexpr int kMade = 1;  // a form that case or normalize made
// What "case" asks: no forms, forms writing the text cased to match, forms writing it as it is.
constexpr int kCaseOff = 0;
constexpr int kCaseOn = 1;
constexpr int kCaseAny = 2;
constexpr int kWritten = 2;  // a pattern the rule writes

// A set: its members in order, each once, with their images (a member without one is its own).
struct entry {
  std::string member;
  // A plain member is stored with itself as image, so an empty image is a real one: "a" = ""
  // writes nothing for a.
  std::string image;
};
using setvalue = std::vector<entry>;
using setref = std::shared_ptr<const setvalue>;

// Adds `e` to `set`, or gives the member already there the new image.
void addentry(setvalue* set, std::unordered_map<std::string, std::size_t>* index, entry e) {
  // The index is offered the place the member would get at the end of the set. If the member is
  // there already, its old place stays and the image alone changes: a, b and then a = "X" still
  // lists a before b.
  const auto [at, added] = index->emplace(e.member, set->size());
  if (added) {
    set->push_back(std::move(e));
  } else {
    (*set)[at->second].image = std::move(e.image);
  }
}

// A piece of one side of a rule: a text, or a set whose member (or image) stands there.
struct piece {
  enum kind { text, named, anonymous } what = text;
  std::string value;  // text: the bytes; named: the set's name
  // Shared and constant, so a piece keeps the definition that held where it was read, even if the
  // name is defined again later. It is null for a text, and for a named set on a line that is not
  // read.
  setref set;         // named, anonymous: the members
  long long column = 0;
};

// These are ->, <-> and <-; `none` stands for a rule with an action word or a bare `then`. The
// arrow settles which sides are read and which are written, as checkrule and applies work it out.
enum class arrow { none, forward, both, back };
// With no prefix a rule goes where its arrow points. `inverse` keeps it for the inverse table
// alone, and `both` puts it in either table, its left side being read each time.
enum class prefix { none, inverse, both };

// A rule as written.
struct rule {
  prefix only = prefix::none;
  bool replaces = false;  // it replaces what earlier rules of its file make, without a warning
  std::vector<piece> left;
  arrow way = arrow::none;
  std::vector<piece> right;  // the text, or an error's message
  char code = 'p';           // p f e c s t T; a switch is 'p' with `switches`
  bool switches = false;
  std::string target;  // the table switched to: a digit or a name
  // Kept apart from the rule's own column because a wrong target is found only in finish, long
  // after the line was read, and its message should still point at the target.
  long long targetcolumn = 0;
  long long column = 0;
};

// One pattern a rule makes, for the table compiled.
struct instance {
  int table;
  std::string pattern;
  char code;
  std::string text;
  // The value is an index into targets_, not a table number. A rule may switch to a table named
  // further down, so finish resolves the targets and write then looks the number up. A digit code
  // from an included pattern file is in `code` itself and has -1 here.
  int target;        // the table switched to, for a switch; -1 for none
  std::size_t rule;  // the rule's index in `places`
  // resolve compares it: strength and the warning about a second definition matter between
  // patterns of the same file, while across files the later one simply wins.
  std::size_t file;  // the file it stands in
  int strength;
  bool replaces;  // its rule says it replaces the earlier ones
};

// A block open in a file: an if (with its else) or a set's lines.
struct block {
  bool isset = false;
  bool active = true;  // whether the lines in it are read
  // Remembers whether the surroundings of the block are read. `else` needs it: turning `active`
  // round by itself would switch on lines inside an outer block that is skipped.
  bool outeractive = true;
  bool seenelse = false;
  long long line = 0;
  // The set being defined.
  std::string name;
  setvalue value;
  // Maps each member to its place in `value`. The places stay right because entries are not moved
  // while the set is being built; members taken out are emptied where they stand.
  std::unordered_map<std::string, std::size_t> index;
  bool removing = false;  // after except, to the end of the line
};

// The members of the set `b` defines, without those except took out.
setvalue members(block* b) {
  // An empty member can only be one that additem cleared, since setitems and setrule refuse empty
  // ones. The value is moved out and the index is left as it was, so this is the last thing done
  // with a block.
  std::erase_if(b->value, [](const entry& e) { return e.member.empty(); });
  return std::move(b->value);
}

block ifblock(bool active, bool outeractive, long long line) {
  block b;
  b.active = active;
  b.outeractive = outeractive;
  b.line = line;
  return b;
}

// Takes the same flag for inside and outside: a set has no else that would need to tell them
// apart.
block setblock(bool active, long long line, std::string name) {
  block b = ifblock(active, active, line);
  b.isset = true;
  b.name = std::move(name);
  return b;
}

// What each file being read knows: the table its rules go to and its settings.
struct filestate {
  std::size_t file = 0;
  // Rules before the first table statement go to table 0. The state is new for each source file,
  // so an included file neither inherits the table, case and normalize settings of the file
  // including it nor changes them.
  int table = 0;
  bool normalize = false;
  int casing = kCaseOff;
  std::vector<block> blocks;
  // Asking the innermost block is enough, because a block is opened as active only when its
  // surroundings are, and `else` keeps to that.
  bool active() const { return blocks.empty() || blocks.back().active; }
};

// A table switch to be resolved once every table is named.
struct targetref {
  std::string name;
  sourceplace where;
};

// `bytes` as a pattern file's quoted string holds them: printable ASCII as itself (quote and
// backslash escaped), newline and tab as \n and \t, every other byte as \hXX.
std::string patternfilestring(std::string_view bytes) {
  return "\"" + detail::escapedtext(bytes, false) + "\"";
}

// `text` for a message: UTF-8 as it is, other bytes and controls escaped, quoted; a long one
// by its first 60 bytes and its length.
std::string shown(std::string_view text) {
  constexpr std::size_t kShown = 60;
  if (text.size() <= kShown) return detail::readabletext(text);
  // Steps back while the byte at the cut continues a UTF-8 character, so that none is split. If a
  // two-byte character fills bytes 59 and 60, the cut moves from 60 to 59 and the text shown ends
  // before it.
  std::size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return detail::readabletext(text.substr(0, cut)) + "... (" + std::to_string(text.size()) +
         " bytes)";
}

// Collapses "." and "dir/.." in a path, so that one file has one name.
std::string normalpath(const std::string& path) {
  // Works on the text of the path alone, without asking the file system. "a/./b/../c" gives "a/c",
  // "../x" stays as it is, "/../x" gives "/x" and an empty path gives ".". include compares these
  // names to find loops and files already read.
  std::vector<std::string> parts;
  std::size_t at = 0;
  const bool absolute = !path.empty() && path[0] == '/';
  while (at <= path.size()) {
    std::size_t end = path.find('/', at);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(at, end - at);
    if (part == "..") {
      // A ".." removes the part before it, unless that is itself a ".." which could not be
      // removed. With nothing to remove, a relative path keeps the ".." and an absolute one drops
      // it, as the root has no parent.
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!absolute) {
        parts.push_back(part);
      }
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = end + 1;
  }
  std::string out = absolute ? "/" : "";
  for (std::size_t k = 0; k < parts.size(); ++k) out += (k > 0 ? "/" : "") + parts[k];
  return out.empty() ? "." : out;
}

// A name that starts with a slash, or a directory that is empty or ".", gives the name unchanged;
// otherwise exactly one slash is put between them if the directory has none at its end.
std::string joinpath(const std::string& directory, const std::string& name) {
  if (name.empty() || name[0] == '/' || directory.empty() || directory == ".") return name;
  return directory + (directory.back() == '/' ? "" : "/") + name;
}

// An empty text fails whatever the test is. The callers rely on that: an empty part of a language
// tag is not taken for letters or digits.
bool allof(std::string_view text, bool (*test)(char)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), test);
}
bool alpha(char c) { return isletter(static_cast<unsigned char>(c)); }
bool digit(char c) { return isdigit(static_cast<unsigned char>(c)); }
bool alnum(char c) { return iswordchar(static_cast<unsigned char>(c)); }

// The words of the source language, which cannot name a table, a set or an option.
bool keyword(std::string_view word) {
  static constexpr std::string_view kWords =
      " table restrictive permissive set except end normalize case on off any include option if"
      " not else name description from to script language example variant inverse-name"
      " inverse-description inverse-example inverse both replace then drop error copy comment"
      " control ";
  // The word is looked up with a blank on each side, and the list begins and ends with one, so
  // whole words match: "off" is found, while "scrip" is not, although "script" contains it. A word
  // added to the list needs its blanks too.
  return !word.empty() && kWords.find(" " + std::string(word) + " ") != std::string_view::npos;
}

// Capitalizes `text`: the first character that upper-casing changes is put in title case.
std::u32string capitalized(const std::u32string& text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    // Passes over characters without case and those that upper-casing leaves alone, so "'abc"
    // becomes "'Abc". Title case is used because it can differ from upper case: U+01C6 has the
    // title form U+01C5 and the upper form U+01C4.
    if (!unicode::cased(text[k]) || unicode::upper(text.substr(k, 1)) == text.substr(k, 1)) {
      continue;
    }
    std::u32string out = text.substr(0, k);
    unicode::appendtitle(text[k], &out);
    out += text.substr(k + 1);
    return out;
  }
  return text;
}

// Whether the pattern `text` is lower case: lowering it changes nothing, upper-casing it does.
bool lowercase(const std::u32string& text) {
  // The second test keeps out texts without letters: "123" is unchanged by lowering, but by
  // upper-casing too, so it gets no case forms. "Ab" fails the first test.
  return unicode::lower(text) == text && unicode::upper(text) != text;
}

// Writes the words of `text` on comment lines of at most 90 columns, each after `first` (the
// first line) or "% " (the others).
void wrapcomment(const std::string& first, const std::string& text, std::string* out) {
  std::string line = first;
  // True while the line holds no word yet. A single word too long for the limit is then put on the
  // line as it is, rather than being preceded by a line without words.
  bool empty = true;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    // Widths are counted in decoded characters, not bytes, so a line of accented or Indic text is
    // not broken early. The 1 is the blank before the word.
    if (!empty && unicode::decode(line).size() + 1 + unicode::decode(word).size() > 90) {
      *out += line + "\n";
      line = "%";
      empty = true;
    }
    line += " " + word;
    empty = false;
  }
  *out += line + "\n";
}

// `text` fit for a comment line: a control character (a line end among them) as a blank.
std::string commenttext(std::string text) {
  for (char& c : text) {
    // A line end left in a description would finish the comment, and the rest would stand in the
    // pattern file as a line of its own.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return text;
}

// How a catalog side reads in a header: "UTF-8 (script Latn, language de)".
std::string sidetext(const catalogside& side) {
  // The label alone needs cleaning: sidestatement has already held the script and the language to
  // letters, digits and hyphens.
  std::string out = commenttext(side.label);
  std::string codes;
  if (!side.script.empty()) codes = "script " + side.script;
  if (!side.language.empty())
    codes += (codes.empty() ? "" : ", ") + std::string("language ") + side.language;
  return codes.empty() ? out : out + " (" + codes + ")";
}

// Turns a source into the text of a pattern file. Lines become tokens, statement sends each to its
// handler, and a rule is expanded at once into instances, under the table, case and normalize
// settings in force at its line. What may be declared later (switch targets, the options of
// variants) is kept until finish, which resolves it, lets resolve choose among equal patterns and
// has write produce the lines with their origins. Errors are collected and reading goes on, but
// with one recorded no pattern file results. An object serves one run or one catalogonly.
class compiler {
 public:
  // Keeps a reference to the options and the pointer to the result, so both must outlive the
  // compiler; compile and catalogof hold them beside it.
  compiler(const compileoptions& options, compilation* out) : options_(options), out_(out) {
    for (const std::string& name : options.defines) defined_.insert(name);
  }

  void run(std::string_view text, const std::string& name) {
    readsourcefile(text, name, normalpath(name));
    finish();
    // In the order of their places: the files as they were read, their lines and columns.
    const auto fileorder = [this](const std::string& file) {
      // Files rank by when they were first read, the main file first. A name that is not among
      // them ranks after the others.
      return std::find(files_.begin(), files_.end(), file) - files_.begin();
    };
    // Needed because finish and resolve report after all reading is done, out of the order of
    // lines. The sort is stable, so several messages for one place stay as they were made.
    std::stable_sort(out_->diagnostics.begin(), out_->diagnostics.end(),
                     [&](const sourcediagnostic& a, const sourcediagnostic& b) {
                       const auto fa = fileorder(a.where.file);
                       const auto fb = fileorder(b.where.file);
                       if (fa != fb) return fa < fb;
                       if (a.where.line != b.where.line) return a.where.line < b.where.line;
                       return a.where.column < b.where.column;
                     });
  }

  // Reads only the catalog of the main file.
  void catalogonly(std::string_view text, const std::string& name) {
    // Must be set before reading starts, because statement consults it at an include and then
    // leaves the file unopened. finish is not called, so no pattern file is written.
    catalogonly_ = true;
    readsourcefile(text, name, normalpath(name));
  }

  const catalogentry& catalog() const { return catalog_; }
  // Entry k belongs with entry k of variantdescriptions(); variantstatement appends to both
  // together.
  const std::vector<std::pair<std::string, std::vector<std::string>>>& variants() const {
    return variantdefines_;
  }
  const std::vector<std::string>& variantdescriptions() const { return variantdescriptions_; }
  const catalogentry& inversecatalog() const { return inverse_; }
  bool hasinverse() const { return hasinverse_; }

 private:
  // ---- Files, diagnostics.

  void tell(std::size_t file, long long line, long long column, const char* severity,
            std::string text) {
    // An error is remembered here as well as listed, and finish looks at this flag before writing.
    // Code that adds to the diagnostics directly has to set the flag itself.
    if (std::strcmp(severity, "error") == 0) errors_ = true;
    out_->diagnostics.push_back(
        sourcediagnostic{sourceplace{files_[file], line, column}, severity, std::move(text)});
  }

  void error(const filestate& f, long long line, long long column, std::string text) {
    tell(f.file, line, column, "error", std::move(text));
  }

  // A reader given in the options replaces the file system entirely: when it fails, the disk is
  // not tried.
  bool readfrom(const std::string& path, std::string* text) {
    if (options_.readfile) return options_.readfile(path, text);
    return readwholefile(path, text);
  }

  // The file an include names, as found: beside the file including it, then in the include
  // path, then among the shipped tables, as written or with ".velk" after it.
  std::optional<std::string> findinclude(const std::string& name, const std::string& from,
                                         std::string* text) {
    std::vector<std::string> places;
    // An absolute name is tried at one place. The empty place makes joinpath return the name as it
    // is.
    if (!name.empty() && name[0] == '/') {
      places.push_back("");
    } else {
      places.push_back(dirname(from));
      for (const std::string& d : options_.includepath) places.push_back(d);
      if (options_.shippedtables) places.push_back(shippedtablesdirectory());
    }
    for (const std::string& place : places) {
      const std::string path = joinpath(place, name);
      // The first file that can be read wins, so a place is exhausted before the next is tried:
      // "latin" is looked for as "dir/latin", then as "dir/latin.velk", and then in the next
      // directory. A name that already ends in .pat or .velk is tried as written.
      if (readfrom(path, text)) return path;
      if (!patternfilename(name) && (name.size() < 5 || name.substr(name.size() - 5) != ".velk")) {
        if (readfrom(path + ".velk", text)) return path + ".velk";
      }
    }
    return std::nullopt;
  }

  // The index returned is how states, instances and diagnostics name the file. The main file is
  // read first and so has index 0, which is what the tests for catalog statements compare with.
  std::size_t newfile(const std::string& name) {
    files_.push_back(name);
    out_->files.push_back(name);
    return files_.size() - 1;
  }

  void readsourcefile(std::string_view text, const std::string& name, const std::string& identity) {
    // `reading_` holds the chain of files still open, to detect a file that includes itself;
    // `read_` keeps them for good, so that a file included twice is read once. The entry in
    // `reading_` is taken off at the end.
    reading_.push_back(identity);
    read_.insert(identity);
    filestate state;
    state.file = newfile(name);
    const std::vector<tokenline> lines = readsource(text);
    for (const tokenline& l : lines) {
      if (catalogonly_ && state.file != 0) break;
      statement(&state, l);
    }
    // Blocks must close in the file that opens them. Each one left open is reported at the line
    // where it begins, since the end of the file would not tell which one is meant.
    for (const block& b : state.blocks) {
      error(state, b.line, 1,
            std::string(b.isset ? "the set " + b.name : "the if") + " that begins here has no end");
    }
    reading_.pop_back();
  }

  // ---- Statements.

  // The tokens of a line, read one by one.
  struct cursor {
    // A reference, so the tokens must outlive the cursor; side copies the tokens between brackets
    // into a vector of its own before making a cursor on them.
    const std::vector<token>& tokens;
    std::size_t at = 0;
    bool done() const { return at >= tokens.size(); }
    const token* peek() const { return done() ? nullptr : &tokens[at]; }
    bool word(std::string_view w) const {
      return !done() && tokens[at].kind == tokenkind::word && tokens[at].text == w;
    }
    bool is(tokenkind k) const { return !done() && tokens[at].kind == k; }
    long long column() const {
      // Past the end of the line a message points at the last token, and at column 1 when there
      // are no tokens, as inside an empty pair of brackets.
      return done() ? (tokens.empty() ? 1 : tokens.back().column) : tokens[at].column;
    }
  };

  void statement(filestate* f, const tokenline& l) {
    if (l.note) {
      // Notes of the main file are collected for the header of the pattern file. Those of included
      // files and of skipped blocks are dropped.
      if (f->file == 0 && f->active()) notes_.push_back(l.text);
      return;
    }
    // Faults in the tokens are reported even on lines in a skipped block, because this comes
    // before any test of whether the line is read.
    if (!l.fault.empty()) {
      error(*f, l.number, l.faultcolumn, l.fault);
      return;
    }
    if (l.tokens.empty()) return;
    cursor c{l.tokens};
    const token& first = l.tokens[0];
    // These three are handled before anything else, in skipped blocks and within sets too.
    // Otherwise an inner `end` would not be matched with its own block and would close the wrong
    // one.
    if (first.kind == tokenkind::word &&
        (first.text == "if" || first.text == "else" || first.text == "end")) {
      blockstatement(f, l, &c);
      return;
    }
    // Within a set of several lines (and the ifs in it), a line holds the set's items.
    const auto set =
        std::find_if(f->blocks.rbegin(), f->blocks.rend(), [](const block& b) { return b.isset; });
    if (set != f->blocks.rend()) {
      // An except reaches to the end of its line, so the flag is cleared as each new line of the
      // set begins.
      set->removing = false;
      if (f->active()) setline(f, l, &c, &*set);
      return;
    }
    if (first.kind != tokenkind::word || first.text == "inverse" || first.text == "both" ||
        first.text == "replace") {
      rulestatement(f, l, &c);
      return;
    }
    // The statements below are still parsed when the line is not read, so that mistakes in them
    // are reported; this flag then keeps them from having an effect.
    const bool active = f->active();
    ++c.at;
    const std::string& w = first.text;
    if (w == "name" || w == "inverse-name") {
      const token* name = wordafter(f, l, &c, "a name");
      // The order matters: ends reports text left over whether or not the line is read, and the
      // catalog takes the name only from a line that is read, in the main file.
      if (name != nullptr && ends(f, l, c) && active && f->file == 0) {
        catalogfield(f, l, w, w == "name" ? &catalog_.name : &inverse_.name, name->text);
        // This is what makes catalogof list an inverse; an inverse-description or an
        // inverse-example by itself does not.
        if (w == "inverse-name") hasinverse_ = true;
      }
    } else if (w == "description" || w == "inverse-description") {
      const token* text = stringafter(f, l, &c, "a description");
      if (text != nullptr && ends(f, l, c) && active && f->file == 0) {
        catalogfield(f, l, w, w == "description" ? &catalog_.description : &inverse_.description,
                     text->text);
      }
    } else if (w == "from" || w == "to") {
      sidestatement(f, l, &c, w, active && f->file == 0);
    } else if (w == "example" || w == "inverse-example") {
      const token* in = stringafter(f, l, &c, "an input");
      // The second string is asked for only when the first was found, so a line with neither gets
      // one message.
      const token* outp = in != nullptr ? stringafter(f, l, &c, "the output it gives") : nullptr;
      if (outp != nullptr && ends(f, l, c) && active && f->file == 0) {
        catalogentry& e = w == "example" ? catalog_ : inverse_;
        if (e.hasexample) {
          error(*f, l.number, first.column, w + " is stated twice");
        } else {
          e.hasexample = true;
          e.exampleinput = in->text;
          e.exampleoutput = outp->text;
          (w == "example" ? exampleplace_ : inverseexampleplace_) =
              sourceplace{files_[f->file], l.number, first.column};
        }
      }
    } else if (w == "variant") {
      variantstatement(f, l, &c, active && f->file == 0);
    } else if (w == "option") {
      optionstatement(f, l, &c, active);
    } else if (w == "normalize" || w == "case") {
      const token* value = wordafter(f, l, &c, w == "case" ? "on, any or off" : "on or off");
      if (value == nullptr || !ends(f, l, c)) return;
      // `any` belongs to case alone; after normalize it is refused like any other unknown word.
      const bool any = w == "case" && value->text == "any";
      if (value->text != "on" && value->text != "off" && !any) {
        error(*f, l.number, value->column,
              w + (w == "case" ? " is on, any or off" : " is on or off"));
      } else if (active && w == "normalize") {
        // Takes effect from this line on in this file. Rules above it have been expanded already
        // and keep the forms they got.
        f->normalize = value->text == "on";
      } else if (active) {
        f->casing = any ? kCaseAny : value->text == "on" ? kCaseOn : kCaseOff;
      }
    } else if (w == "include") {
      const token* name = stringafter(f, l, &c, "the file to include, quoted");
      if (name != nullptr && ends(f, l, c) && active && !catalogonly_) include(f, l, *name);
    } else if (w == "table") {
      tablestatement(f, l, &c, active);
    } else if (w == "set") {
      setstatement(f, l, &c, active);
    } else {
      error(*f, l.number, first.column,
            "unknown statement '" + w + "': a rule begins with a quoted string or a set");
    }
  }

  const token* wordafter(filestate* f, const tokenline& l, cursor* c, const char* what) {
    // On a mismatch the error is reported here, the cursor stays and null is returned, so a caller
    // just returns. A token returned points into the line's own tokens and stays valid while the
    // line does.
    if (!c->is(tokenkind::word)) {
      error(*f, l.number, c->column(), std::string("expected ") + what);
      return nullptr;
    }
    return &c->tokens[c->at++];
  }

  const token* stringafter(filestate* f, const tokenline& l, cursor* c, const char* what) {
    if (!c->is(tokenkind::string)) {
      error(*f, l.number, c->column(), std::string("expected ") + what + " (a quoted string)");
      return nullptr;
    }
    return &c->tokens[c->at++];
  }

  bool ends(filestate* f, const tokenline& l, const cursor& c) {
    if (c.done()) return true;
    error(*f, l.number, c.column(), "unexpected text after the statement");
    return false;
  }

  void catalogfield(filestate* f, const tokenline& l, const std::string& field, std::string* into,
                    const std::string& value) {
    // An empty field is how "not stated yet" is told, which is why an empty value is refused
    // below: a second statement after it would pass as the first.
    if (!into->empty()) {
      error(*f, l.number, 1, field + " is stated twice");
      return;
    }
    if (value.empty()) {
      error(*f, l.number, 1, field + " is empty");
      return;
    }
    *into = value;
  }

  void sidestatement(filestate* f, const tokenline& l, cursor* c, const std::string& w, bool take) {
    const token* label = stringafter(f, l, c, "what it is (a label, as \"UTF-8\")");
    if (label == nullptr) return;
    // Filled apart from the catalog and copied into it at the very end, so a line with a mistake
    // part-way leaves no half-read side behind.
    catalogside side;
    side.label = label->text;
    while (!c->done()) {
      const token* key = wordafter(f, l, c, "script CODE or language TAG");
      if (key == nullptr) return;
      const token* value = wordafter(
          f, l, c, key->text == "script" ? "an ISO 15924 script code" : "a BCP 47 language tag");
      if (value == nullptr) return;
      // A second script, or a second language, does not meet these conditions and so ends in the
      // last branch with its "each once" message.
      if (key->text == "script" && side.script.empty()) {
        if (!scriptcode(value->text)) {
          error(*f, l.number, value->column,
                "'" + value->text +
                    "' is not an ISO 15924 script code: four letters, the "
                    "first a capital (Latn, Deva)");
          return;
        }
        side.script = value->text;
      } else if (key->text == "language" && side.language.empty()) {
        if (!languagetag(value->text)) {
          error(*f, l.number, value->column,
                "'" + value->text + "' is not a well-formed BCP 47 language tag (de, sa-Latn)");
          return;
        }
        side.language = value->text;
      } else {
        error(*f, l.number, key->column, "expected script CODE or language TAG, each once");
        return;
      }
    }
    if (!take) return;
    catalogside& into = w == "from" ? catalog_.from : catalog_.to;
    if (!into.label.empty()) {
      error(*f, l.number, 1, w + " is stated twice");
    } else if (side.label.empty()) {
      error(*f, l.number, label->column, w + " needs a label");
    } else {
      into = side;
    }
  }

  void variantstatement(filestate* f, const tokenline& l, cursor* c, bool take) {
    const token* name = wordafter(f, l, c, "the variant's name");
    if (name == nullptr) return;
    std::vector<std::string> defines;
    std::vector<long long> columns;
    // The words up to the quoted string, or to the end of the line, are the options; the string
    // after them is the description and may be absent. In that case the variant is listed with the
    // source's own description.
    while (c->is(tokenkind::word)) {
      columns.push_back(c->peek()->column);
      defines.push_back(c->tokens[c->at++].text);
    }
    std::string description;
    if (c->is(tokenkind::string)) description = c->tokens[c->at++].text;
    if (!ends(f, l, *c)) return;
    if (defines.empty()) {
      error(*f, l.number, c->column(), "a variant names the options it is compiled with");
      return;
    }
    if (!take) return;
    for (std::size_t k = 0; k < defines.size(); ++k) {
      // Not checked here, because an option may be declared below the variant that names it.
      // finish goes through the list when every declaration is known.
      pendingoptions_.push_back({defines[k], sourceplace{files_[f->file], l.number, columns[k]}});
    }
    variantdefines_.emplace_back(name->text, defines);
    variantdescriptions_.push_back(description);
  }

  void optionstatement(filestate* f, const tokenline& l, cursor* c, bool active) {
    const token* name = wordafter(f, l, c, "the option's name");
    if (name == nullptr) return;
    std::string description;
    if (c->is(tokenkind::string)) description = c->tokens[c->at++].text;
    if (!ends(f, l, *c) || !active) return;
    if (keyword(name->text) || name->text == "not") {
      error(*f, l.number, name->column, "'" + name->text + "' is a word of the language");
      return;
    }
    // Options share one space across files: the first declaration is the one recorded, and another
    // file may declare the same name again. A repeat in the file that declared it first is an
    // error.
    const auto [at, added] = declared_.emplace(name->text, f->file);
    if (!added && at->second == f->file) {
      error(*f, l.number, name->column, "the option " + name->text + " is declared twice");
      return;
    }
    if (added && f->file == 0) catalog_.options.emplace_back(name->text, description);
    if (added && f->file != 0) includedoptions_.emplace_back(name->text, description);
  }

  void blockstatement(filestate* f, const tokenline& l, cursor* c) {
    const std::string& w = l.tokens[0].text;
    ++c->at;
    if (w == "if") {
      const bool negated = c->word("not");
      if (negated) ++c->at;
      const token* name = wordafter(f, l, c, "an option's name");
      if (name == nullptr || !ends(f, l, *c)) {
        // Even a malformed if opens a block, a skipped one, so that its `end` has something to
        // close and does not bring a second, misleading error.
        f->blocks.push_back(ifblock(false, f->active(), l.number));
        return;
      }
      const bool outer = f->active();
      // Unlike a variant's options, an option must be declared above the if that asks for it. In a
      // skipped block the question is not raised, since declarations there are skipped as well.
      if (outer && declared_.count(name->text) == 0) {
        error(*f, l.number, name->column,
              "no option " + name->text + " is declared (option " + name->text + " \"...\")");
      }
      const bool set = defined_.count(name->text) > 0;
      // The lines are read when the option is set and there is no `not`, or is unset and there is
      // one; comparing the two flags covers both. A skipped surrounding block overrides either.
      f->blocks.push_back(ifblock(outer && (set != negated), outer, l.number));
      return;
    }
    if (!ends(f, l, *c)) return;
    if (f->blocks.empty()) {
      error(*f, l.number, 1, w == "else" ? "else without an if" : "end without an if or a set");
      return;
    }
    block& b = f->blocks.back();
    if (w == "else") {
      if (b.isset || b.seenelse) {
        error(*f, l.number, 1, b.isset ? "else in a set" : "a second else");
        return;
      }
      b.seenelse = true;
      // With the surroundings read, exactly one half of the if is active. With the surroundings
      // skipped both are off: `active` was false, and turning it round is held down by
      // `outeractive`.
      b.active = b.outeractive && !b.active;
      return;
    }
    // A set of several lines gets its name here, at its end. Within its own lines <name> therefore
    // still means an earlier definition, which lets a set be extended from itself.
    if (b.isset && b.active) defineset(f, l, b.name, members(&b));
    f->blocks.pop_back();
  }

  void include(filestate* f, const tokenline& l, const token& name) {
    if (name.text.empty()) {
      error(*f, l.number, name.column, "the include names no file");
      return;
    }
    std::string text;
    // The search starts beside the file that holds the include, not beside the main file, so
    // included files can include their own neighbours.
    const std::optional<std::string> path = findinclude(name.text, files_[f->file], &text);
    if (!path) {
      error(*f, l.number, name.column, "cannot find " + name.text + " to include");
      out_->cannotread = true;
      return;
    }
    const std::string identity = normalpath(*path);
    // This has to come before the test of `read_`, which also holds the files still open: the
    // other way round, a loop would pass silently as a file read already.
    if (std::find(reading_.begin(), reading_.end(), identity) != reading_.end()) {
      error(*f, l.number, name.column, *path + " includes itself");
      return;
    }
    // A second include does nothing, even if it stands after another table statement or comes from
    // a different file.
    if (read_.count(identity) > 0) return;  // included already: read once
    // The main file counts too, as it is the first entry of `reading_`.
    if (static_cast<long long>(reading_.size()) >= kIncludeDepth) {
      error(*f, l.number, name.column,
            "includes nest more than " + std::to_string(kIncludeDepth) + " files deep");
      return;
    }
    if (patternfilename(*path)) {
      includepatternfile(text, *path, identity);
    } else {
      readsourcefile(text, *path, identity);
    }
  }

  // A pattern file included: its pattern lines are rules written in the tables they stand in,
  // as velk reads them (the first definition of a pattern in it stays), and the tables it
  // selects are restrictive as it leaves them.
  void includepatternfile(std::string_view text, const std::string& path,
                          const std::string& identity) {
    // It does not go on the chain of open files, since no include is followed from within a
    // pattern file; being in `read_` is enough to have it read once.
    read_.insert(identity);
    const std::size_t file = newfile(path);
    patreader reader{text};
    patstep step;
    // Within a pattern file the first definition of a pattern stays, while resolve lets a later
    // one win. Repeats are therefore dropped here, before they become instances.
    std::array<std::set<std::string>, kTables> seen;
    while (!reader.ended && readpatline(&reader, &step)) {
      const velk::detail::sourceline& where = step.where;
      if (step.scanned.kind == kIllegalLine) {
        tell(file, where.line, where.column, "warning",
             "illegal line: velk reports it and forgets it, and so does the source");
      } else if (step.scanned.kind == kCommandLine) {
        // Such a command ends the reading of the file with an error, whereas an illegal line above
        // gives a warning and the reading goes on.
        if (step.command == kUnknownCommand || step.command == kIllegalTable) {
          tell(file, where.line, where.column, "error",
               std::string(step.command == kUnknownCommand ? "unknown command "
                                                           : "illegal table number ") +
                   (step.command == kUnknownCommand ? step.scanned.word.data()
                                                    : step.scanned.argument.data()));
          return;
        }
        if (step.command == kNextLine) {
          // Copies the restrictive flag of the table the reader now stands in, set or not, so it
          // also replaces a mark an earlier table statement gave. The table counts as declared and
          // gets its heading even when no pattern follows.
          marks_[static_cast<std::size_t>(reader.table)] =
              reader.restrictive[static_cast<std::size_t>(reader.table)];
          declaredtables_[static_cast<std::size_t>(reader.table)] = true;
        }
      } else if (step.scanned.kind == kPatternLine) {
        // The test comes after the commands, so the marks of tables are taken from the file for an
        // inverse as well.
        if (options_.inverse) continue;  // a pattern file's lines go one way
        const std::string pattern = step.scanned.pattern.data();
        const std::string action = step.scanned.action.data();
        if (pattern.empty() || pattern.size() > kWindowSize) continue;
        const char code = action.empty() ? '\0' : action[0];
        // strchr also finds the zero that ends its string, so a missing code would pass the first
        // test; the second one catches it.
        if (std::strchr("p0123456789fecstT", code) == nullptr || code == '\0') {
          tell(file, where.line, where.column + step.scanned.codeat, "error",
               code == '\0' ? std::string("no action code")
                            : std::string("unknown action code '") + code + "'");
          continue;
        }
        if (!seen[static_cast<std::size_t>(reader.table)].insert(pattern).second) continue;
        places_.push_back(sourceplace{path, where.line, where.column});
        // Goes into the table the reader stands in, not that of the source with the include. A
        // digit code is kept as it is with no target, and write puts it out unchanged.
        addinstance(instance{reader.table, pattern, code, action.substr(1), -1, places_.size() - 1,
                             file, kWritten, false});
        declaredtables_[static_cast<std::size_t>(reader.table)] = true;
      }
    }
  }

  void tablestatement(filestate* f, const tokenline& l, cursor* c, bool active) {
    const token* number = wordafter(f, l, c, "the table's number, 0 to 9");
    if (number == nullptr) return;
    if (number->text.size() != 1 || !digit(number->text[0])) {
      error(*f, l.number, number->column, "a table is numbered 0 to 9");
      return;
    }
    const int table = number->text[0] - '0';
    std::string name;
    // Empty when the statement says neither word. The table then keeps the mark it had, which a
    // plain false could not express.
    std::optional<bool> mark;
    while (c->is(tokenkind::word)) {
      const token& t = c->tokens[c->at++];
      if (t.text == "restrictive" || t.text == "permissive") {
        if (mark) {
          error(*f, l.number, t.column, "restrictive or permissive, once");
          return;
        }
        mark = t.text == "restrictive";
      } else if (name.empty() && !mark) {
        // A name made of digits could not be told from a table number after `then`, and a keyword
        // would be read as part of the statement.
        if (allof(t.text, digit) || keyword(t.text)) {
          error(*f, l.number, t.column,
                "a table's name is a word that is not a number or a keyword");
          return;
        }
        name = t.text;
      } else {
        error(*f, l.number, t.column, "expected restrictive or permissive");
        return;
      }
    }
    if (!ends(f, l, *c) || !active) return;
    if (!name.empty()) {
      // Names and tables pair one to one across all files. Saying the same pair again is fine; a
      // second table for a name, or a second name for a table, is an error.
      const auto byname = tablenames_.find(name);
      if (byname != tablenames_.end() && byname->second != table) {
        error(*f, l.number, number->column,
              "the name " + name + " is table " + std::to_string(byname->second) + "'s");
        return;
      }
      const std::string& had = numbernames_[static_cast<std::size_t>(table)];
      if (!had.empty() && had != name) {
        error(*f, l.number, number->column,
              "table " + std::to_string(table) + " is named " + had + " already");
        return;
      }
      tablenames_[name] = table;
      numbernames_[static_cast<std::size_t>(table)] = name;
    }
    f->table = table;
    declaredtables_[static_cast<std::size_t>(table)] = true;
    if (tableplaces_[static_cast<std::size_t>(table)].line == 0) {
      tableplaces_[static_cast<std::size_t>(table)] = sourceplace{files_[f->file], l.number, 1};
    }
    if (mark) marks_[static_cast<std::size_t>(table)] = *mark;
  }

  // ---- Sets.

  void setstatement(filestate* f, const tokenline& l, cursor* c, bool active) {
    const token* name = wordafter(f, l, c, "the set's name");
    if (name == nullptr) return;
    // General categories such as Lu are reserved because <Lu> stands for the category without
    // being defined.
    if (keyword(name->text) || unicode::categoryname(name->text)) {
      error(*f, l.number, name->column,
            "'" + name->text +
                "' cannot name a set: it is a word of the language or a general "
                "category");
      // The skipped block swallows the lines of the refused set up to its end; otherwise each of
      // them would be reported as a wrong statement.
      if (c->done()) f->blocks.push_back(setblock(false, l.number, name->text));  // skip its lines
      return;
    }
    block b = setblock(active, l.number, name->text);
    if (c->done()) {
      f->blocks.push_back(std::move(b));  // a set of several lines, to its end
      return;
    }
    if (!active) return;
    if (setline(f, l, c, &b)) defineset(f, l, name->text, members(&b));
  }

  // A line of a set's items: the items, or a rule (a line with an arrow). False after an error.
  bool setline(filestate* f, const tokenline& l, cursor* c, block* b) {
    // One arrow makes the whole line a rule, so plain items and a rule do not mix on a line. The
    // search starts at the cursor, which on a one-line set is past the name.
    const bool rule = std::any_of(l.tokens.begin() + static_cast<std::ptrdiff_t>(c->at),
                                  l.tokens.end(), [](const token& t) {
                                    return t.kind == tokenkind::forward ||
                                           t.kind == tokenkind::both || t.kind == tokenkind::back;
                                  });
    return rule ? setrule(f, l, c, b) : setitems(f, l, c, b);
  }

  // A rule among a set's items: each pattern it makes is a member, with the text it writes
  // there as its image. `a -> b` reads a (its sets' members), `a <- b` reads b (their images),
  // so that `<s> <- <s>` is the set s read backwards. False after an error.
  bool setrule(filestate* f, const tokenline& l, cursor* c, block* b) {
    // With except in front, the rule's patterns are members to take out instead of members to add.
    if (c->word("except")) {
      ++c->at;
      b->removing = true;
    }
    rule r;
    r.column = c->column();
    // The sets can be looked up without asking whether the line is read: both callers of setline
    // leave skipped lines out.
    if (!side(f, l, c, &r.left, true)) return false;
    if (r.left.empty() || !(c->is(tokenkind::forward) || c->is(tokenkind::back))) {
      error(*f, l.number, c->column(),
            c->is(tokenkind::both)
                ? "a rule among a set's items goes one way: -> or <-"
                : "a rule among a set's items is a pattern, -> or <-, and a text");
      return false;
    }
    r.way = c->tokens[c->at++].kind == tokenkind::forward ? arrow::forward : arrow::back;
    if (!side(f, l, c, &r.right, true)) return false;
    if (r.right.empty()) {
      error(*f, l.number, c->column(), "expected the text the arrow leads to (\"\" for none)");
      return false;
    }
    if (!ends(f, l, *c) || !checkrule(f, l, r)) return false;
    // Take a set s with "a" = "b". In `<s> <- <s>` the right side is read, and it stands for
    // images, so the new member is "b"; the left side is written and stands for members, so its
    // image is "a".
    const bool readsleft = r.way == arrow::forward;
    const std::vector<piece>& read = readsleft ? r.left : r.right;
    // Checked before anything is made, as a few large sets side by side would combine into far
    // more than memory holds.
    if (combinationcount(read) > static_cast<double>(kSetMembers)) {
      error(*f, l.number, r.column,
            "the rule makes more than " + std::to_string(kSetMembers) + " members");
      return false;
    }
    bool empty = false;
    combinations(read, readsleft ? r.right : r.left, readsleft,
                 [&](const std::string& member, const std::string& image) {
                   // An empty pattern ends the expansion at once by returning false, and the flag
                   // lets the code after it report the error a single time.
                   empty = member.empty();
                   if (!empty) additem(b, entry{member, image});
                   return !empty;
                 });
    if (empty) error(*f, l.number, r.column, "a set's member cannot be empty");
    return !empty;
  }

  void defineset(filestate* f, const tokenline& l, const std::string& name, setvalue value) {
    if (static_cast<long long>(value.size()) > kSetMembers) {
      error(*f, l.number, 1,
            "the set " + name + " holds more than " + std::to_string(kSetMembers) + " members");
      return;
    }
    // Names are shared by all files, so a set defined in an included file can be used after the
    // include. Defining a name again puts a new object in its place: rules already expanded and
    // sets that took in the old members are not changed.
    sets_[name] = std::make_shared<const setvalue>(std::move(value));
  }

  // The set a name stands for, as it is defined here; null (after an error) when none.
  setref namedset(filestate* f, long long line, const token& t) {
    if (const auto at = sets_.find(t.text); at != sets_.end()) return at->second;
    // The members of a category are built at its first use and kept, since walking through the
    // characters again for each rule would cost much for a large category.
    if (const auto at = categories_.find(t.text); at != categories_.end()) return at->second;
    setvalue members;
    const bool category = unicode::categorymembers(t.text, [&](char32_t cp) {
      // Each character of the category becomes a member that is its own image, so <Lu> on both
      // sides of a rule copies the letter.
      std::string utf8;
      unicode::appendutf8(cp, &utf8);
      members.push_back(entry{utf8, utf8});
    });
    if (!category) {
      error(*f, line, t.column,
            "no set " + t.text +
                (t.text == "Cn" || t.text == "Cs"
                     ? ": the category holds no character a pattern can hold"
                     : " is defined here"));
      return nullptr;
    }
    auto made = std::make_shared<const setvalue>(std::move(members));
    categories_[t.text] = made;
    return made;
  }

  // Reads the items of a set from `c` into `b` (a member, member = image, "a".."z", <set>, and
  // after except the members to take out). False after an error.
  bool setitems(filestate* f, const tokenline& l, cursor* c, block* b) {
    while (!c->done()) {
      const token& t = c->tokens[c->at];
      if (c->word("except")) {
        // Stays in force for the rest of the line, or up to the closing bracket of an inline set,
        // which has a block of its own.
        ++c->at;
        b->removing = true;
        continue;
      }
      if (t.kind == tokenkind::setref) {
        ++c->at;
        const setref other = namedset(f, l.number, t);
        if (other == nullptr) return false;
        // Members come with their images, so a set built from others keeps their mappings. After
        // except the images play no part: additem looks for the member alone.
        for (const entry& e : *other) additem(b, e);
        continue;
      }
      if (t.kind != tokenkind::string) {
        error(*f, l.number, t.column,
              "expected a member of the set: a quoted string, a range or <set>");
        return false;
      }
      ++c->at;
      if (t.text.empty()) {
        error(*f, l.number, t.column, "a set's member cannot be empty");
        return false;
      }
      if (c->is(tokenkind::equals)) {
        ++c->at;
        if (!c->is(tokenkind::string)) {
          error(*f, l.number, c->column(), "expected the image of " + shown(t.text) + ", quoted");
          return false;
        }
        additem(b, entry{t.text, c->tokens[c->at++].text});
        continue;
      }
      if (c->is(tokenkind::range)) {
        ++c->at;
        if (!c->is(tokenkind::string)) {
          error(*f, l.number, c->column(), "expected the last character of the range, quoted");
          return false;
        }
        const token& last = c->tokens[c->at++];
        if (!range(f, l, t, last, b)) return false;
        continue;
      }
      additem(b, entry{t.text, t.text});
    }
    return true;
  }

  bool range(filestate* f, const tokenline& l, const token& first, const token& last, block* b) {
    const std::u32string from = unicode::decode(first.text);
    const std::u32string to = unicode::decode(last.text);
    // Both ends must be one decoded character. Values from kOpaque up stand for bytes that are not
    // UTF-8, and a range over those would have no characters to run through.
    if (from.size() != 1 || to.size() != 1 || from[0] >= unicode::kOpaque ||
        to[0] >= unicode::kOpaque) {
      error(*f, l.number, first.column, "a range runs from one character to another");
      return false;
    }
    if (from[0] > to[0]) {
      error(*f, l.number, first.column, "a range's first character comes after its last");
      return false;
    }
    // The difference cannot wrap, because the order was checked just above. It is one less than
    // the number of characters ("a" to "z" differ by 25 and make 26), hence >= and not >.
    if (to[0] - from[0] >= static_cast<char32_t>(kSetMembers)) {
      error(*f, l.number, first.column,
            "the range holds more than " + std::to_string(kSetMembers) + " characters");
      return false;
    }
    for (char32_t cp = from[0]; cp <= to[0]; ++cp) {
      // Surrogates have no UTF-8 form, so a range that spans them goes on at U+E000.
      if (cp >= 0xD800 && cp < 0xE000) continue;
      std::string utf8;
      unicode::appendutf8(cp, &utf8);
      additem(b, entry{utf8, utf8});
    }
    return true;
  }

  void additem(block* b, entry e) {
    if (!b->removing) {
      addentry(&b->value, &b->index, std::move(e));
      return;
    }
    // A member taken out is emptied where it stands, and left out when the set is made, so
    // that taking out many members of a large set stays linear; given again, it comes last.
    const auto at = b->index.find(e.member);
    if (at == b->index.end()) return;
    // Erasing the entry instead would shift all those behind it and make their places in the index
    // wrong. With "a".."c" on one line, except "b" on the next and "b" again on a third, the set
    // ends as a, c, b.
    b->value[at->second].member.clear();
    b->index.erase(at);
  }

  // ---- Rules.

  // Reads one side of a rule: texts, <set>s and [inline sets], up to what is not one.
  bool side(filestate* f, const tokenline& l, cursor* c, std::vector<piece>* into, bool active) {
    // Stops without an error at the first token that is no piece and leaves it to the caller,
    // which knows whether an arrow, an action or the end may stand there. An empty result means
    // that nothing was given.
    while (!c->done()) {
      const token& t = c->tokens[c->at];
      if (t.kind == tokenkind::string) {
        into->push_back(piece{piece::text, t.text, nullptr, t.column});
        ++c->at;
      } else if (t.kind == tokenkind::setref) {
        // Looked up while the line is read, so the rule takes the definition in force at this
        // point. On a skipped line the set stays null, because the name may have been defined in
        // lines that were skipped too.
        setref set = active ? namedset(f, l.number, t) : nullptr;
        if (active && set == nullptr) return false;
        into->push_back(piece{piece::named, t.text, std::move(set), t.column});
        ++c->at;
      } else if (t.kind == tokenkind::open) {
        const long long column = t.column;
        ++c->at;
        // The first ] closes the set, so inline sets do not nest: a [ inside is refused by
        // setitems.
        std::size_t close = c->at;
        while (close < c->tokens.size() && c->tokens[close].kind != tokenkind::close) ++close;
        if (close == c->tokens.size()) {
          error(*f, l.number, column, "the [ has no ]");
          return false;
        }
        std::vector<token> inside(c->tokens.begin() + static_cast<std::ptrdiff_t>(c->at),
                                  c->tokens.begin() + static_cast<std::ptrdiff_t>(close));
        cursor in{inside};
        block b;
        if (active && !setitems(f, l, &in, &b)) return false;
        into->push_back(
            piece{piece::anonymous, "", std::make_shared<const setvalue>(members(&b)), column});
        c->at = close + 1;
      } else {
        break;
      }
    }
    return true;
  }

  void rulestatement(filestate* f, const tokenline& l, cursor* c) {
    const bool active = f->active();
    rule r;
    r.column = l.tokens[0].column;
    // The order of the prefixes is fixed: `replace` first, then `inverse` or `both`.
    if (c->word("replace")) {
      r.replaces = true;
      ++c->at;
    }
    if (c->word("inverse") || c->word("both")) {
      r.only = c->word("inverse") ? prefix::inverse : prefix::both;
      ++c->at;
    }
    if (!side(f, l, c, &r.left, active)) return;
    if (r.left.empty()) {
      error(*f, l.number, c->column(), "a rule begins with its pattern: a quoted string or a set");
      return;
    }
    if (!action(f, l, c, &r, active) || !ends(f, l, *c)) return;
    // checkrule looks at the names and kinds of the pieces and not at their sets, so it can run on
    // a skipped line, where the sets are null. expand does use them, and such a line must not get
    // that far.
    if (!checkrule(f, l, r) || !active) return;
    // One place for the whole rule. Its index is what ties the many instances it may make back to
    // one line, for messages and for the origins of the lines written.
    places_.push_back(sourceplace{files_[f->file], l.number, r.column});
    if (r.switches) {
      targets_.push_back(
          targetref{r.target, sourceplace{files_[f->file], l.number, r.targetcolumn}});
    }
    expand(f, r, places_.size() - 1, r.switches ? static_cast<int>(targets_.size() - 1) : -1);
  }

  bool action(filestate* f, const tokenline& l, cursor* c, rule* r, bool active) {
    if (c->is(tokenkind::forward) || c->is(tokenkind::both) || c->is(tokenkind::back)) {
      const tokenkind k = c->tokens[c->at++].kind;
      r->way = k == tokenkind::forward ? arrow::forward
               : k == tokenkind::both  ? arrow::both
                                       : arrow::back;
      if (!side(f, l, c, &r->right, active)) return false;
      // Tested before the empty right side is refused, so `"ab" -> then 1` is accepted and
      // switches without writing anything.
      if (c->word("then")) return then(f, l, c, r);
      if (r->right.empty()) {
        error(*f, l.number, c->column(), "expected the text the arrow leads to (\"\" for none)");
        return false;
      }
      return true;
    }
    if (c->word("then")) return then(f, l, c, r);
    if (c->word("drop") || c->word("copy")) {
      const bool copy = c->word("copy");
      ++c->at;
      if (c->word("comment") || c->word("control")) {
        const bool comment = c->word("comment");
        ++c->at;
        // The four results are c for copy comment, s for drop comment, t for copy control and T
        // for drop control.
        r->code = comment ? (copy ? 'c' : 's') : (copy ? 't' : 'T');
        return true;
      }
      if (copy) {
        error(*f, l.number, c->column(), "copy what: copy comment or copy control");
        return false;
      }
      r->code = 'f';
      return true;
    }
    if (c->word("error")) {
      ++c->at;
      r->code = 'e';
      if (!side(f, l, c, &r->right, active)) return false;
      if (r->right.empty()) {
        error(*f, l.number, c->column(), "expected the message error reports, quoted");
        return false;
      }
      return true;
    }
    error(*f, l.number, c->column(),
          "expected what the rule does: -> TEXT, <-> TEXT, <- TEXT, then TABLE, drop, error "
          "TEXT, copy comment, drop comment, copy control or drop control");
    return false;
  }

  bool then(filestate* f, const tokenline& l, cursor* c, rule* r) {
    ++c->at;
    const token* target = wordafter(f, l, c, "the table to switch to: its number or its name");
    if (target == nullptr) return false;
    r->switches = true;
    // Taken as written, number or name, and not checked here, since the table may be named further
    // down or in a file not read yet.
    r->target = target->text;
    r->targetcolumn = target->column;
    return true;
  }

  static long long occurrences(const std::vector<piece>& side, const std::string& name) {
    return std::count_if(side.begin(), side.end(),
                         [&](const piece& p) { return p.what == piece::named && p.value == name; });
  }

  // The sets of a rule's two sides must pair: each <set> on the side written is the member
  // of one on the side read.
  bool checkrule(filestate* f, const tokenline& l, const rule& r) {
    // The two prefixes ask for the left side to be read in the inverse, while <-> and <- ask for
    // the right side to be read there, so they cannot be combined.
    if (r.only != prefix::none && (r.way == arrow::both || r.way == arrow::back)) {
      error(*f, l.number, r.column, "inverse and both go with -> or an action, not with <-> or <-");
      return false;
    }
    // A <-> rule writes the right side in one direction and the left in the other, so an inline
    // set is refused on both of its sides. With <- the right side is only read and may hold one.
    const bool leftwritten = r.way == arrow::both || r.way == arrow::back;
    const bool rightwritten = r.way != arrow::back;
    for (const piece& p : r.right) {
      if (p.what == piece::anonymous && rightwritten) {
        error(*f, l.number, p.column,
              "a [set] stands only where the rule reads, not in what it writes");
        return false;
      }
    }
    for (const piece& p : r.left) {
      if (p.what == piece::anonymous && leftwritten) {
        error(*f, l.number, p.column,
              "a [set] stands only where the rule reads, not in what it writes");
        return false;
      }
    }
    const auto pairs = [&](const std::vector<piece>& written, const std::vector<piece>& read) {
      for (const piece& p : written) {
        if (p.what != piece::named) continue;
        // Compares counts for each name: `<v> "x" <v> -> <v>` is fine with two read and one
        // written, while `<v> -> <v> <v>` is refused. A set that is read and not written at all is
        // allowed.
        if (occurrences(written, p.value) > occurrences(read, p.value)) {
          error(*f, l.number, p.column,
                "<" + p.value +
                    "> is written more often than it is read: each stands for the "
                    "member of a <" +
                    p.value + "> that matched");
          return false;
        }
      }
      return true;
    };
    if (r.way != arrow::back && !pairs(r.right, r.left)) return false;
    if ((r.way == arrow::both || r.way == arrow::back) && !pairs(r.left, r.right)) return false;
    return true;
  }

  // Whether a rule belongs to the table compiled, and which of its sides is read there.
  bool applies(const rule& r, bool* readsleft) const {
    *readsleft = true;
    // Compiling forward takes every rule that is neither marked `inverse` nor written with <-, and
    // reads its left side.
    if (!options_.inverse) {
      if (r.only == prefix::inverse) return false;
      return r.way != arrow::back;
    }
    // For the inverse, a prefixed rule is read from the left just as it stands, and <-> and <- are
    // read from the right. What remains, plain -> rules and actions, has no part in the inverse.
    if (r.only != prefix::none) return true;
    if (r.way == arrow::both || r.way == arrow::back) {
      *readsleft = false;
      return true;
    }
    return false;
  }

  // The number of patterns the sets of `read` combine into.
  static double combinationcount(const std::vector<piece>& read) {
    // A double, because the product of several set sizes could overflow an integer and look small
    // again. It is 1 for a side of texts alone and 0 as soon as one set is empty.
    double count = 1;
    for (const piece& p : read) {
      if (p.what != piece::text) count *= static_cast<double>(p.set->size());
    }
    return count;
  }

  // Calls `each` with the pattern and the text of every combination of the members of the
  // sets `read` holds, its first set varying fastest, until it returns false. Each set read is
  // a choice; a set written takes the member of the one read it pairs with (the n-th <name>
  // written the n-th read); the left side of an arrow stands for members, the right for images.
  static void combinations(
      const std::vector<piece>& read, const std::vector<piece>& written, bool readsleft,
      const std::function<bool(const std::string&, const std::string&)>& each) {
    struct slotted {
      const piece* p;
      // The place of the set in `slots`; for a text it is 0 and not looked at.
      std::size_t slot;
    };
    std::vector<setref> slots;
    std::vector<slotted> readslots;
    // The slots each name has on the side read, in order, so that the written ones can be paired
    // with them by position.
    std::map<std::string, std::vector<std::size_t>> byname;
    for (const piece& p : read) {
      if (p.what == piece::text) {
        readslots.push_back({&p, 0});
        continue;
      }
      slots.push_back(p.set);
      readslots.push_back({&p, slots.size() - 1});
      if (p.what == piece::named) byname[p.value].push_back(slots.size() - 1);
    }
    std::vector<slotted> writtenslots;
    std::map<std::string, std::size_t> used;
    for (const piece& p : written) {
      if (p.what != piece::named) {
        writtenslots.push_back({&p, 0});
        continue;
      }
      // The counter moves on with each use of the name: the first <v> written takes the first <v>
      // read, the second the second. checkrule has made sure that there are enough; without that
      // this would index past the end.
      writtenslots.push_back({&p, byname[p.value][used[p.value]++]});
    }
    // The loop below begins by using the first member of each set, so an empty one has to be ruled
    // out beforehand.
    for (const setref& s : slots) {
      if (s->empty()) return;
    }
    // The member chosen for each slot, as an odometer.
    std::vector<std::size_t> choice(slots.size(), 0);
    const auto value = [&](const slotted& s, bool left) -> const std::string& {
      if (s.p->what == piece::text) return s.p->value;
      const entry& e = (*slots[s.slot])[choice[s.slot]];
      return left ? e.member : e.image;
    };
    for (;;) {
      std::string pattern;
      for (const slotted& s : readslots) pattern += value(s, readsleft);
      std::string text;
      for (const slotted& s : writtenslots) text += value(s, !readsleft);
      if (!each(pattern, text)) return;
      // For sets of 2 and 3 members the choices run (0,0), (1,0), (0,1), (1,1), (0,2), (1,2). A
      // slot that reaches its size goes back to 0 and carries into the next; a carry out of the
      // last ends the loop. A rule of texts alone has no slots and stops after one call.
      std::size_t k = 0;
      while (k < choice.size() && ++choice[k] == slots[k]->size()) choice[k++] = 0;
      if (k == choice.size()) return;
    }
  }

  // Expands a rule into the patterns it makes, with their forms.
  void expand(filestate* f, const rule& r, std::size_t place, int target) {
    bool readsleft = true;
    if (!applies(r, &readsleft)) return;
    const std::vector<piece>& read = readsleft ? r.left : r.right;
    const std::vector<piece>& written = readsleft ? r.right : r.left;
    const double count = combinationcount(read);
    // Counts the patterns as written, before any is made. The forms of case and normalize are not
    // known yet and are counted while they are added.
    if (count > static_cast<double>(kRulePatterns)) {
      error(*f, places_[place].line, r.column,
            "the rule makes more than " + std::to_string(kRulePatterns) + " patterns");
      return;
    }
    // A warning and not an error: a set can rightly come out empty, for instance after an except,
    // and the other rules still stand.
    if (count == 0) {
      tell(f->file, places_[place].line, r.column, "warning",
           "the rule makes no pattern: a set it reads is empty");
      return;
    }
    // Marks where this rule's instances begin, so that they can be taken back together if the rule
    // turns out too large.
    const std::size_t before = instances_.size();
    long long made = 0;
    combinations(read, written, readsleft,
                 [&](const std::string& pattern, const std::string& text) {
                   if (pattern.empty()) {
                     error(*f, places_[place].line, r.column,
                           "the pattern is empty: it would match nothing");
                     return false;
                   }
                   made += addforms(f, r, place, target, pattern, text);
                   if (made > kRulePatterns) {
                     instances_.resize(before);
                     error(*f, places_[place].line, r.column,
                           "the rule makes more than " + std::to_string(kRulePatterns) +
                               " patterns with the forms of case and normalize");
                     return false;
                   }
                   return true;
                 });
  }

  // Adds the pattern a rule writes and the forms case and normalize make of it; returns how
  // many.
  long long addforms(filestate* f, const rule& r, std::size_t place, int target,
                     const std::string& pattern, const std::string& text) {
    const bool withtext = r.code == 'p' || r.code == 'e';
    // Texts are cased with `case on` and for writing rules alone. Error messages stay as they are,
    // and so do the texts under `case any`.
    const bool castext = r.code == 'p' && f->casing == kCaseOn;
    const auto add = [&](std::string p, std::string t, int strength) {
      addinstance(instance{f->table, std::move(p), r.code, withtext ? std::move(t) : std::string(),
                           target, place, f->file, strength, r.replaces});
    };
    std::vector<std::pair<std::string, std::string>> forms{{pattern, text}};
    if (f->casing != kCaseOff) {
      const std::u32string p = unicode::decode(pattern);
      // A pattern that already holds a capital is taken as meant that way and gets no forms. For
      // `"sh" -> "sch"`, `case on` adds "Sh" with "Sch" and "SH" with "SCH", while `case any` adds
      // both with "sch".
      if (lowercase(p)) {
        const std::u32string t = unicode::decode(text);
        const std::u32string cap = capitalized(p);
        const std::u32string up = unicode::upper(p);
        if (castext &&
            std::any_of(t.begin(), t.end(), [](char32_t c) { return c >= unicode::kOpaque; })) {
          warnonce(f, place, "the text is not UTF-8: its case forms write it as it is");
        }
        const std::u32string& errortext = t;
        if (cap != p)
          forms.emplace_back(unicode::encode(cap),
                             unicode::encode(castext ? capitalized(t) : errortext));
        // The second test avoids a double: for a single letter the capitalized and the upper-case
        // form are usually the same, so "a" adds just "A".
        if (up != p && up != cap)
          forms.emplace_back(unicode::encode(up),
                             unicode::encode(castext ? unicode::upper(t) : errortext));
      }
    }
    long long count = 0;
    for (std::size_t k = 0; k < forms.size(); ++k) {
      if (forms[k].first.size() > kWindowSize) {
        // Warns about the pattern the rule writes, not about forms of it, which can grow past the
        // limit by case mapping without the source saying so.
        if (k == 0) {
          tell(f->file, places_[place].line, r.column, "warning",
               "the pattern " + shown(forms[k].first) + " is longer than " +
                   std::to_string(kWindowSize) + " bytes: it never matches, and is left out");
        }
        continue;
      }
      add(forms[k].first, forms[k].second, k == 0 ? kWritten : kMade);
      ++count;
    }
    if (!f->normalize) return count;
    // Goes through the forms that were left out as too long as well, since an equivalent spelling
    // may be shorter and fit.
    for (const std::pair<std::string, std::string>& form : forms) {
      const std::string& t = form.second;
      const std::u32string chars = unicode::decode(form.first);
      bool within = unicode::equivalents(chars, static_cast<std::size_t>(kRulePatterns),
                                         [&](const std::u32string& e) {
                                           // The spelling itself has been added above; adding it
                                           // again as a made form would count it twice.
                                           if (e == chars) return;
                                           std::string bytes = unicode::encode(e);
                                           if (bytes.size() > kWindowSize) return;
                                           add(std::move(bytes), t, kMade);
                                           ++count;
                                         });
      // One more than the limit, whatever the real count, so that expand sees the rule as too
      // large and takes back what has been added.
      if (!within) return kRulePatterns + 1;
    }
    return count;
  }

  void warnonce(filestate* f, std::size_t place, const std::string& text) {
    // A rule can run into the same condition for each pattern it makes; keyed by rule and text,
    // the warning is given once.
    if (!warned_.insert({place, text}).second) return;
    tell(f->file, places_[place].line, places_[place].column, "warning", text);
  }

  void addinstance(instance i) {
    // Past the limit instances are dropped and the error is told once. finish then writes nothing,
    // so the shortened list is not used. The rule's place must be in `places_` before this is
    // called, as the message looks it up.
    if (static_cast<long long>(instances_.size()) >= kSourcePatterns) {
      if (!toomany_) {
        toomany_ = true;
        tell(i.file, places_[i.rule].line, places_[i.rule].column, "error",
             "the sources make more than " + std::to_string(kSourcePatterns) + " patterns");
      }
      return;
    }
    instances_.push_back(std::move(i));
  }

  // ---- The pattern file.

  void finish() {
    // The places are known already, so these go straight into the diagnostics and `errors_` is set
    // by hand.
    for (const auto& [name, where] : pendingoptions_) {
      if (declared_.count(name) == 0) {
        out_->diagnostics.push_back({where, "error", "no option " + name + " is declared"});
        errors_ = true;
      }
    }
    for (const std::string& name : options_.defines) {
      if (declared_.count(name) == 0) {
        // An option given from outside has no line in the source. Line and column 0 make messages
        // print the file name alone.
        out_->diagnostics.push_back({sourceplace{files_.empty() ? "" : files_[0], 0, 0}, "error",
                                     "no option " + name + " is declared in the source"});
        errors_ = true;
      }
    }
    std::vector<int> targets(targets_.size(), -1);
    for (std::size_t k = 0; k < targets_.size(); ++k) {
      const std::string& name = targets_[k].name;
      // One digit is the table's number, whether or not the table is declared; anything else has
      // to be a name some table statement gave.
      if (name.size() == 1 && digit(name[0])) {
        targets[k] = name[0] - '0';
      } else if (const auto at = tablenames_.find(name); at != tablenames_.end()) {
        targets[k] = at->second;
      } else {
        out_->diagnostics.push_back(
            {targets_[k].where, "error",
             allof(name, digit) ? "a table is numbered 0 to 9" : "no table is named " + name});
        errors_ = true;
      }
    }
    // Stops before resolve, so after an error no warnings about repeated patterns are given and
    // the catalog, which write fills in, is not set from the source.
    if (errors_) return;
    const std::vector<std::size_t> kept = resolve();
    write(kept, targets);
  }

  // The instances that stay: for each pattern of a table, the later definition, but that in
  // one file a pattern written beats a form made, whatever their order.
  std::vector<std::size_t> resolve() {
    // For each table, the pattern and the index of the instance that holds it so far. `stays` runs
    // parallel to `instances_` and changes whenever a holder is replaced.
    std::array<std::unordered_map<std::string, std::size_t>, kTables> winner;
    std::vector<bool> stays(instances_.size(), false);
    std::set<std::pair<std::size_t, std::size_t>> told;
    for (std::size_t k = 0; k < instances_.size(); ++k) {
      const instance& i = instances_[k];
      auto& table = winner[static_cast<std::size_t>(i.table)];
      const auto [at, added] = table.emplace(i.pattern, k);
      if (added) {
        stays[k] = true;
        continue;
      }
      const instance& had = instances_[at->second];
      // With case on, "a" written makes the form "A"; a rule for "A" itself in the same file wins,
      // whether it stands before or after. Between files strength does not count, so a form from a
      // later file replaces a written pattern of an earlier one.
      if (i.file == had.file && i.strength < had.strength) continue;
      // Warns where two written patterns of one file collide without `replace`. The insertion is
      // tested last, so a pair of rules is recorded only when it is warned about, and two rules
      // that collide in many patterns give one warning.
      if (i.strength == kWritten && had.strength == kWritten && i.file == had.file && !i.replaces &&
          told.insert({had.rule, i.rule}).second) {
        const sourceplace& before = places_[had.rule];
        tell(i.file, places_[i.rule].line, places_[i.rule].column, "warning",
             i.rule == had.rule
                 ? "the rule makes the pattern " + shown(i.pattern) + " twice: the later stays"
                 : "the pattern " + shown(i.pattern) + " of table " + std::to_string(i.table) +
                       " is defined at line " + std::to_string(before.line) +
                       " too: this line replaces it");
      }
      stays[at->second] = false;
      stays[k] = true;
      at->second = k;
    }
    // The survivors keep the order in which they were made. One that replaced another stands at
    // its own place, not at that of the pattern it replaced.
    std::vector<std::size_t> kept;
    for (std::size_t k = 0; k < instances_.size(); ++k) {
      if (stays[k]) kept.push_back(k);
    }
    return kept;
  }

  void line(const std::string& text, const sourceplace& where) {
    // The text and the origins grow together: entry k of `origins` belongs to line k + 1 of the
    // pattern file. `text` must hold no line end, or the two would get out of step.
    out_->patternfile += text + "\n";
    out_->origins.push_back(where);
  }

  void header(const sourceplace& top) {
    const catalogentry& c = out_->catalog;
    std::string text;
    if (!c.name.empty() && !c.description.empty()) {
      wrapcomment("% " + c.name + ":", commenttext(c.description), &text);
    } else if (!c.name.empty()) {
      text += "% " + c.name + "\n";
    }
    if (!c.from.label.empty() && !c.to.label.empty()) {
      wrapcomment("%", "From " + sidetext(c.from) + " to " + sidetext(c.to) + ".", &text);
    } else if (!c.from.label.empty() || !c.to.label.empty()) {
      const bool from = !c.from.label.empty();
      wrapcomment("%", (from ? "From " : "To ") + sidetext(from ? c.from : c.to) + ".", &text);
    }
    if (c.hasexample) {
      wrapcomment("%",
                  "Example: " + shown(c.exampleinput) + " gives " + shown(c.exampleoutput) + ".",
                  &text);
    }
    // The lone "%" lines part the catalog's text, the notes and the closing line, and appear only
    // where there is something above to part.
    if (!text.empty() && !notes_.empty()) text += "%\n";
    for (const std::string& note : notes_) text += note.empty() ? "%\n" : "% " + note + "\n";
    if (!text.empty()) text += "%\n";
    std::string how = options_.inverse ? " --invert" : "";
    for (const std::string& d : options_.defines) how += " -D " + d;
    text += "% Compiled from " + basename(files_[0]) + " by velkcheck --compile" + how +
            ": edit the source, not this file.\n";
    // The header is built as one text and split here, so that each of its lines gets its own
    // origin. The text ends in a line end, so the search finds one each time.
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = text.find('\n', at);
      line(text.substr(at, end - at), top);
      at = end + 1;
    }
  }

  void write(const std::vector<std::size_t>& kept, const std::vector<int>& targets) {
    const sourceplace top{files_[0], 1, 1};
    // Set before the header is written, because header reads the name, the sides and the example
    // from it.
    out_->catalog = options_.inverse ? inversecatalogentry() : variantentry();
    header(top);
    std::array<std::vector<std::size_t>, kTables> bytable;
    for (const std::size_t k : kept)
      bytable[static_cast<std::size_t>(instances_[k].table)].push_back(k);
    for (std::size_t t = 0; t < kTables; ++t) {
      // A declared table gets its heading even when it is empty, since being restrictive has a
      // meaning without patterns; a table neither declared nor used is left out.
      if (bytable[t].empty() && !declaredtables_[t]) continue;
      const sourceplace& at =
          tableplaces_[t].line != 0
              ? tableplaces_[t]
              : (bytable[t].empty() ? top : places_[instances_[bytable[t][0]].rule]);
      line("", at);
      line(std::string(marks_[t] ? "@rpatterns " : "@patterns ") + std::to_string(t), at);
      for (const std::size_t k : bytable[t]) {
        const instance& i = instances_[k];
        std::string code(1, i.code);
        // A switch carries the code p until here and now gets the digit of its table, found
        // through the targets finish resolved. Its text is written after it like that of a plain
        // p.
        if (i.target >= 0) code = std::to_string(targets[static_cast<std::size_t>(i.target)]);
        std::string text = patternfilestring(i.pattern);
        text += ' ';
        text += code;
        if (i.code == 'p' || i.code == 'e' || isdigit(static_cast<unsigned char>(i.code))) {
          text += ' ';
          text += patternfilestring(i.text);
        }
        // The line is measured as written, with escapes, quotes and code, so a pattern within its
        // own limit can still be too long here. The loop goes on in order to report the other such
        // lines too.
        if (text.size() > kLineSize) {
          out_->diagnostics.push_back({places_[i.rule], "error",
                                       "the pattern file line for " + shown(i.pattern) +
                                           " would hold more than " + std::to_string(kLineSize) +
                                           " characters, which velk cuts"});
          errors_ = true;
          continue;
        }
        line(text, places_[i.rule]);
      }
    }
    // An error found while writing comes after some lines were put out already; both texts are
    // emptied together, so no partial pattern file is handed on.
    if (errors_) {
      out_->patternfile.clear();
      out_->origins.clear();
    }
  }

  // The catalog of the table compiled with the options set: the variant they make, if they
  // make one, else the source's own table (whose example then stands only with no option).
  catalogentry variantentry() const {
    const std::set<std::string> set(options_.defines.begin(), options_.defines.end());
    for (std::size_t k = 0; k < variantdefines_.size(); ++k) {
      const auto& names = variantdefines_[k].second;
      // Compared as sets, so the order of the options and repeats among them do not matter, but
      // the match must be exact: a variant of A and B is not chosen for A alone. The first variant
      // that fits is taken.
      if (std::set<std::string>(names.begin(), names.end()) != set) continue;
      catalogentry e = catalog_;
      e.name = variantdefines_[k].first;
      if (!variantdescriptions_[k].empty()) e.description = variantdescriptions_[k];
      // The example was stated for the source without options, and with them the output may
      // differ.
      e.hasexample = false;
      e.exampleinput.clear();
      e.exampleoutput.clear();
      return e;
    }
    return catalog_;
  }

  catalogentry inversecatalogentry() const {
    catalogentry e = inverse_;
    if (e.description.empty() && !catalog_.name.empty()) {
      e.description = "the inverse of " + catalog_.name;
    }
    // The sides change places. An example "ab" gives "X" is likewise turned into "X" gives "ab",
    // unless the source states an inverse example of its own.
    e.from = catalog_.to;
    e.to = catalog_.from;
    if (!e.hasexample && catalog_.hasexample) {
      e.hasexample = true;
      e.exampleinput = catalog_.exampleoutput;
      e.exampleoutput = catalog_.exampleinput;
    }
    e.options = catalog_.options;
    e.inverse = true;
    return e;
  }

 public:
  catalogentry inverseentry() const { return inversecatalogentry(); }
  const sourceplace& exampleplace() const { return exampleplace_; }
  const sourceplace& inverseexampleplace() const { return inverseexampleplace_; }

 private:
  const compileoptions& options_;
  compilation* out_;
  std::set<std::string> defined_;
  bool catalogonly_ = false;
  // Set by the first error and not cleared again; finish and write hold the output back because of
  // it.
  bool errors_ = false;
  bool toomany_ = false;
  std::vector<std::string> files_;
  std::vector<std::string> reading_;  // the files being read, the innermost last
  // Also holds the files that are still being read, which is why include looks at `reading_`
  // first.
  std::set<std::string> read_;
  std::vector<std::string> notes_;
  catalogentry catalog_;
  catalogentry inverse_;
  bool hasinverse_ = false;
  sourceplace exampleplace_;
  sourceplace inverseexampleplace_;
  std::vector<std::pair<std::string, std::vector<std::string>>> variantdefines_;
  std::vector<std::string> variantdescriptions_;
  std::vector<std::pair<std::string, sourceplace>> pendingoptions_;
  std::map<std::string, std::size_t> declared_;  // option -> the file declaring it first
  std::vector<std::pair<std::string, std::string>> includedoptions_;
  std::map<std::string, setref> sets_;
  std::map<std::string, setref> categories_;
  std::map<std::string, int> tablenames_;
  // The way back from `tablenames_`; tablestatement fills both together and needs both to refuse a
  // second name for a table.
  std::array<std::string, kTables> numbernames_;
  std::array<bool, kTables> marks_{};
  // Set by a table statement, by a pattern included and by a table selected in an included file;
  // write gives these tables a heading.
  std::array<bool, kTables> declaredtables_{};
  std::array<sourceplace, kTables> tableplaces_{};
  // Holds a place for each included pattern line as well, so an instance's index works alike for
  // both kinds. Entries are only added, which keeps the indexes valid.
  std::vector<sourceplace> places_;  // of each rule
  std::vector<targetref> targets_;
  std::vector<instance> instances_;
  std::set<std::pair<std::size_t, std::string>> warned_;
};

}  // namespace
}  // namespace velk::detail::tablesource

namespace velk {

// Warnings do not count: a compilation with nothing but warnings has its pattern file.
bool compilation::failed() const {
  return std::any_of(diagnostics.begin(), diagnostics.end(),
                     [](const sourcediagnostic& d) { return d.severity == "error"; });
}

std::string compilation::messages() const {
  std::string all;
  for (const sourcediagnostic& d : diagnostics) {
    all += d.where.file;
    if (d.where.line > 0) {
      all += ':';
      all += std::to_string(d.where.line);
    }
    if (d.where.line > 0 && d.where.column > 0) {
      all += ':';
      all += std::to_string(d.where.column);
    }
    all.append(": ").append(d.severity).append(": ").append(d.text).append("\n");
  }
  return all;
}

namespace {

// The variants a source names, as catalog entries.
std::vector<catalogentry> variantsof(const detail::tablesource::compiler& c,
                                     const std::string& source) {
  std::vector<catalogentry> found;
  for (std::size_t k = 0; k < c.variants().size(); ++k) {
    // Starts from the source's own entry, so a variant shares its sides and options and, unless it
    // gives one, its description. The example is dropped because it was stated for the table
    // without options.
    catalogentry e = c.catalog();
    e.name = c.variants()[k].first;
    e.defines = c.variants()[k].second;
    if (!c.variantdescriptions()[k].empty()) e.description = c.variantdescriptions()[k];
    e.hasexample = false;
    e.exampleinput.clear();
    e.exampleoutput.clear();
    e.source = source;
    found.push_back(std::move(e));
  }
  return found;
}

}  // namespace

compilation compile(std::string_view text, const std::string& name, const compileoptions& options) {
  compilation out;
  detail::tablesource::compiler c(options, &out);
  c.run(text, name);
  // Filled in after the run, because write assigns the whole catalog and would overwrite these
  // fields.
  out.catalog.source = name;
  out.catalog.defines = options.defines;
  out.variants = variantsof(c, name);
  out.example = options.inverse ? c.inverseexampleplace() : c.exampleplace();
  // Without an example of its own the inverse uses the main one turned round, so the place to
  // point at is that of the main example.
  if (out.example.line == 0 && options.inverse) out.example = c.exampleplace();
  return out;
}

compilation compilefile(const std::string& path, const compileoptions& options) {
  std::string text;
  const bool read = options.readfile ? options.readfile(path, &text)
                                     : detail::tablesource::readwholefile(path, &text);
  // An unreadable main file is returned as a failed compilation with a message, not thrown.
  // `cannotread` tells it apart from a source with mistakes, and include sets the same flag for a
  // file it cannot find.
  if (!read) {
    compilation out;
    out.cannotread = true;
    out.files.push_back(path);
    out.diagnostics.push_back({sourceplace{path, 0, 0}, "error", "cannot be read"});
    return out;
  }
  return compile(text, path, options);
}

std::vector<catalogentry> catalogof(std::string_view text, const std::string& name) {
  // Takes the diagnostics and is then discarded: a source with mistakes still gives the catalog
  // that could be read from it.
  compilation out;
  const compileoptions options;
  detail::tablesource::compiler c(options, &out);
  c.catalogonly(text, name);
  std::vector<catalogentry> entries;
  // The source's own table comes first, then its inverse if one is named, then the variants in the
  // order they are stated.
  catalogentry main = c.catalog();
  main.source = name;
  entries.push_back(main);
  if (c.hasinverse()) {
    catalogentry inverse = c.inverseentry();
    inverse.source = name;
    entries.push_back(std::move(inverse));
  }
  for (catalogentry& v : variantsof(c, name)) entries.push_back(std::move(v));
  return entries;
}

std::string readabletext(std::string_view text) { return detail::tablesource::shown(text); }

// Tests the shape alone: "Latn" passes, "latn" and "LATN" do not, and whether the code is
// registered is not asked.
bool scriptcode(std::string_view code) {
  return code.size() == 4 && code[0] >= 'A' && code[0] <= 'Z' &&
         std::all_of(code.begin() + 1, code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool languagetag(std::string_view tag) {
  // RFC 5646's langtag or privateuse: language (2-3 letters with up to three extlangs, or 4-8
  // letters), script, region, variants, extensions, private use; case does not matter.
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  // Runs up to and including the size, so an empty tag gives one empty part and "de-" a last empty
  // one. parts[0] therefore exists, and an empty part fails each test that follows.
  while (at <= tag.size()) {
    std::size_t end = tag.find('-', at);
    if (end == std::string_view::npos) end = tag.size();
    parts.push_back(tag.substr(at, end - at));
    at = end + 1;
  }
  using detail::tablesource::allof;
  const auto letters = [](std::string_view p, std::size_t low, std::size_t high) {
    return p.size() >= low && p.size() <= high && allof(p, detail::tablesource::alpha);
  };
  const auto alnums = [](std::string_view p, std::size_t low, std::size_t high) {
    return p.size() >= low && p.size() <= high && allof(p, detail::tablesource::alnum);
  };
  // The next part to judge, shared with privateuse, which moves it on. The steps below follow the
  // fixed order of a tag, each taking the parts that fit and leaving the rest to the next.
  std::size_t k = 0;
  const auto privateuse = [&]() {
    if (k >= parts.size() || (parts[k] != "x" && parts[k] != "X")) return false;
    // An x with nothing after it is not a private use part, so "de-x" is refused.
    if (++k == parts.size()) return false;
    for (; k < parts.size(); ++k) {
      if (!alnums(parts[k], 1, 8)) return false;
    }
    return true;
  };
  if (privateuse()) return true;
  // The attempt above may have moved on before it failed, as with "x" alone, so counting starts
  // again.
  k = 0;
  if (letters(parts[0], 2, 3)) {
    ++k;
    // Three letters directly after a short language are an extension of it, as in "zh-yue"; four
    // letters fall through to the script.
    for (int extlangs = 0; extlangs < 3 && k < parts.size() && letters(parts[k], 3, 3); ++extlangs)
      ++k;
  } else if (letters(parts[0], 4, 8)) {
    ++k;
  } else {
    return false;
  }
  if (k < parts.size() && letters(parts[k], 4, 4)) ++k;
  if (k < parts.size() && (letters(parts[k], 2, 2) ||
                           (parts[k].size() == 3 && allof(parts[k], detail::tablesource::digit))))
    ++k;
  // A variant of four characters must begin with a digit, which tells it from a script: in
  // "de-1996" the last part is no script and no region, and is taken here.
  while (k < parts.size() && (alnums(parts[k], 5, 8) ||
                              (parts[k].size() == 4 && detail::tablesource::digit(parts[k][0]) &&
                               allof(parts[k], detail::tablesource::alnum)))) {
    ++k;
  }
  // One character other than x opens an extension and needs at least one part of 2 to 8 characters
  // after it; "de-a" ends too early and is refused. x is left for privateuse.
  while (k < parts.size() && parts[k].size() == 1 && detail::tablesource::alnum(parts[k][0]) &&
         parts[k] != "x" && parts[k] != "X") {
    if (++k == parts.size() || !alnums(parts[k], 2, 8)) return false;
    while (k < parts.size() && alnums(parts[k], 2, 8)) ++k;
  }
  if (k == parts.size()) return true;
  // Whatever is left must be private use up to the end. For "sa-Latn-x-ab" the language and the
  // script are taken above, x is passed over by the variants and extensions, and the last two
  // parts are accepted here.
  return privateuse();
}

}  // namespace velk
