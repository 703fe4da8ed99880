// The WebAssembly binding: velk.hpp and check.hpp as the functions of a module that the npm
// package (package/velk.js) wraps. Tested by the package's node tests (tests/*.test.js).
//
// Texts cross as bytes: an input or a pattern file arrives as the place and length of bytes
// that JavaScript copied into the module's memory (one copy; embind's own conversion of a
// Uint8Array goes a byte at a time), and every text that comes back (output, messages,
// patterns) is a fresh Uint8Array, so that no byte is lost to a decoding the caller did not
// ask for. Nothing here
// throws into JavaScript: velk's errors come back as values, with velk's status and message.
// The only object JavaScript holds is a `tables`, which it must delete.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "velk/check.hpp"
#include "velk/source.hpp"
#include "velk/velk.hpp"

namespace velk {
namespace {

using emscripten::val;

// The bytes JavaScript placed at `at` in the module's memory.
std::string_view placed(std::uintptr_t at, std::size_t length) {
  return {reinterpret_cast<const char*>(at), length};
}

val bytes(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(text.size(), p));
}

template <typename T>
val copied(const std::vector<T>& v) {
  const char* type = sizeof(T) == 8 ? "Float64Array" : "Uint32Array";
  return val::global(type).new_(emscripten::typed_memory_view(v.size(), v.data()));
}

// A report's kind crosses as its number; package/velk.js names them in this order.
static_assert(static_cast<int>(reportkind::illegalline) == 0 &&
              static_cast<int>(reportkind::zerobyte) == 4 &&
              static_cast<int>(reportkind::pushbackfull) == 8);

// Reports as columns, their texts end to end in one block: a run may report millions of
// characters, and a JavaScript object made here costs a call across for each field.
struct reportcolumns {
  std::vector<std::uint32_t> kind;
  std::vector<double> table, offset, line, column, charcolumn, nearline, patternline, count;
  std::vector<std::uint32_t> textstart;  // bytes, then message, of each report in `texts`
  std::string texts;

  void add(const report& r) {
    kind.push_back(static_cast<std::uint32_t>(r.kind));
    table.push_back(r.table);
    offset.push_back(static_cast<double>(r.offset));
    line.push_back(static_cast<double>(r.line));
    column.push_back(static_cast<double>(r.column));
    charcolumn.push_back(static_cast<double>(r.charcolumn));
    nearline.push_back(static_cast<double>(r.nearline));
    patternline.push_back(static_cast<double>(r.patternline));
    count.push_back(static_cast<double>(r.count));
    textstart.push_back(static_cast<std::uint32_t>(texts.size()));
    texts += r.bytes;
    textstart.push_back(static_cast<std::uint32_t>(texts.size()));
    texts += r.message;
  }

  val value() const {
    val v = val::object();
    v.set("kind", copied(kind));
    v.set("table", copied(table));
    v.set("offset", copied(offset));
    v.set("line", copied(line));
    v.set("column", copied(column));
    v.set("charColumn", copied(charcolumn));
    v.set("nearLine", copied(nearline));
    v.set("patternLine", copied(patternline));
    v.set("count", copied(count));
    v.set("textStart", copied(textstart));
    v.set("texts", bytes(texts));
    return v;
  }
};

val reportlist(const std::vector<report>& reports) {
  reportcolumns columns;
  for (const report& r : reports) columns.add(r);
  return columns.value();
}

val errorvalue(const error& e) {
  val v = val::object();
  v.set("status", e.status());
  v.set("message", bytes(e.what()));
  v.set("where", reportlist({e.where()}));
  return v;
}

val diagnosticlist(const std::vector<diagnostic>& found) {
  val list = val::array();
  for (const diagnostic& d : found) {
    val v = val::object();
    v.set("line", static_cast<double>(d.line));
    v.set("column", static_cast<double>(d.column));
    v.set("severity", d.severity);
    v.set("text", bytes(d.text));
    list.call<void>("push", v);
  }
  return list;
}

// { tables, error }: the pattern file `text` read and compiled, its reports on the tables; or
// velk's error, with the reports that came before it.
val loadvalue(std::uintptr_t text, std::size_t length, const std::string& name,
              bool withoutautomata) {
  std::vector<report> heard;
  loadoptions options;
  options.onreport = [&heard](const report& r) { heard.push_back(r); };
  options.withoutautomata = withoutautomata;
  val result = val::object();
  try {
    result.set("tables", tables::fromtext(placed(text, length), name, options));
    result.set("error", val::null());
  } catch (const error& e) {
    result.set("tables", val::null());
    result.set("error", errorvalue(e));
  }
  result.set("reports", reportlist(heard));
  return result;
}

val patternlist(const tables& t) {
  static const char* const fates[] = {"stored", "duplicate", "empty", "toolong"};
  val list = val::array();
  for (const patternline& p : t.patterns()) {
    val v = val::object();
    v.set("line", static_cast<double>(p.line));
    v.set("column", static_cast<double>(p.column));
    v.set("table", p.table);
    v.set("pattern", bytes(p.pattern));
    v.set("action", bytes(p.action));
    v.set("fate", fates[p.fate]);
    v.set("winner", static_cast<double>(p.winner));
    list.call<void>("push", v);
  }
  return list;
}

// The decisions of a traced run, a column per field, so that a trace of millions of decisions
// costs a few arrays and not millions of objects.
struct tracecolumns {
  std::vector<std::uint32_t> offset, length, line, column, table, patternline, matched, outstart;
  std::uint64_t written = 0;

  void add(const decision& d) {
    offset.push_back(static_cast<std::uint32_t>(d.offset));
    length.push_back(static_cast<std::uint32_t>(d.length));
    line.push_back(static_cast<std::uint32_t>(d.line));
    column.push_back(static_cast<std::uint32_t>(d.column));
    table.push_back(static_cast<std::uint32_t>(d.table));
    patternline.push_back(static_cast<std::uint32_t>(d.patternline));
    matched.push_back(d.matched ? 1 : 0);
    outstart.push_back(static_cast<std::uint32_t>(written));
    written += d.written.size();
  }

  val value() const {
    val v = val::object();
    v.set("offset", copied(offset));
    v.set("length", copied(length));
    v.set("line", copied(line));
    v.set("column", copied(column));
    v.set("table", copied(table));
    v.set("patternLine", copied(patternline));
    v.set("matched", copied(matched));
    v.set("outStart", copied(outstart));
    return v;
  }
};

// { output, reports, error, consumed, trace }: `input` converted from table 0, as velk
// converts a file; `trace` is null unless `traced`.
val convertvalue(const tables& t, std::uintptr_t at, std::size_t length, bool traced) {
  const std::string_view input = placed(at, length);
  std::string output;
  try {
    output.reserve(input.size() + input.size() / 4);
  } catch (const std::bad_alloc&) {  // only a guess of the size: the run grows it as it needs
  }
  reportcolumns heard;
  tracecolumns decisions;
  runoptions options;
  options.onreport = [&heard](const report& r) { heard.add(r); };
  if (traced) options.ontrace = [&decisions](const decision& d) { decisions.add(d); };
  source from = source::memory(input);
  sink to = sink::memory(&output);
  val result = val::object();
  result.set("error", val::null());
  try {
    converter c(t);
    const runresult run = c.run(from, to, options);
    result.set("consumed", static_cast<double>(run.consumed));
    // A memory sink fails only for want of memory.
    if (run.writefailed) {
      result.set("error", errorvalue(error(kExitMemory, "Error: cannot allocate\n")));
    }
  } catch (const error& e) {
    result.set("error", errorvalue(e));
  } catch (const std::bad_alloc&) {
    // The 2 GB of WebAssembly's memory full (of the reports, mostly): velk's own failure for
    // want of memory, with what was written and reported before it, never a bare exception.
    result.set("error", errorvalue(error(kExitMemory, "Error: cannot allocate\n")));
  }
  result.set("output", bytes(output));
  result.set("reports", heard.value());
  result.set("trace", traced ? decisions.value() : val::null());
  return result;
}

// A conversion fed chunk by chunk (the package's Stream): push and end each give { output,
// reports, error, ended, pending, decided }, the output and reports since the call before, the
// input whose output is not decided yet and how much of it is.
class pushedrun {
 public:
  explicit pushedrun(const tables& t) : converter_(t), to_(sink::memory(&output_)) {
    options_.onreport = [this](const report& r) { heard_.add(r); };
    converter_.begin(to_, options_);
  }
  pushedrun(const pushedrun&) = delete;
  pushedrun& operator=(const pushedrun&) = delete;

  val push(std::uintptr_t at, std::size_t length) {
    return step([&] { converter_.push(placed(at, length)); });
  }
  val end() {
    return step([&] {
      // A memory sink fails only for want of memory.
      if (converter_.end().writefailed) throw error(kExitMemory, "Error: cannot allocate\n");
    });
  }

 private:
  template <typename Step>
  val step(Step run) {
    val result = val::object();
    result.set("error", val::null());
    try {
      run();
    } catch (const error& e) {
      result.set("error", errorvalue(e));
    } catch (const std::bad_alloc&) {
      result.set("error", errorvalue(error(kExitMemory, "Error: cannot allocate\n")));
    }
    result.set("output", bytes(output_));
    output_.clear();
    // Most pushes report nothing: no columns then, which cost a typed array each.
    result.set("reports", heard_.kind.empty() ? val::null() : heard_.value());
    heard_ = reportcolumns{};
    result.set("ended", converter_.ended());
    result.set("pending", bytes(converter_.pending()));
    result.set("decided", static_cast<double>(converter_.decided()));
    return result;
  }

  converter converter_;
  std::string output_;
  sink to_;
  runoptions options_;
  reportcolumns heard_;
};

// { findings, fired }: velkcheck's check of a run of `input`.
val checkvalue(const tables& t, std::uintptr_t at, std::size_t length, bool unmatched,
               const std::string& name) {
  checkoptions options;
  options.unmatched = unmatched;
  options.name = name;
  source from = source::memory(placed(at, length));
  const checkresult checked = velk::check(t, from, options);
  static const char* const kinds[] = {"illegal", "copied", "other", "errorpattern"};
  static_assert(finding::errorpattern == 3, "the kinds' names follow the enum");
  val findings = val::array();
  for (const finding& f : checked.findings) {
    val v = val::object();
    v.set("kind", kinds[f.what]);
    v.set("line", static_cast<double>(f.line));
    v.set("column", static_cast<double>(f.column));
    v.set("charColumn", static_cast<double>(f.charcolumn));
    v.set("offset", static_cast<double>(f.offset));
    v.set("patternLine", static_cast<double>(f.patternline));
    v.set("severity", f.severity);
    v.set("bytes", bytes(f.bytes));
    v.set("character", bytes(f.character));
    v.set("text", bytes(f.text));
    findings.call<void>("push", v);
  }
  std::vector<double> fired(checked.fired.begin(), checked.fired.end());
  val result = val::object();
  result.set("findings", findings);
  result.set("fired", copied(fired));
  return result;
}

// { diagnostics, errors }: velkcheck's diagnostics of the pattern file `text`.
val lintvalue(std::uintptr_t at, std::size_t length) {
  bool errors = false;
  const std::vector<diagnostic> found = lint(placed(at, length), &errors);
  val result = val::object();
  result.set("diagnostics", diagnosticlist(found));
  result.set("errors", errors);
  return result;
}

// { text, diagnostics }: the reverse of the tables (null when an error forbids one), and what
// cannot come back.
val invertvalue(const tables& t) {
  std::vector<diagnostic> problems;
  const std::string reverse = invert(t, &problems);
  bool refused = false;
  for (const diagnostic& d : problems) refused = refused || d.severity == "error";
  val result = val::object();
  result.set("text", refused ? val::null() : bytes(reverse));
  result.set("diagnostics", diagnosticlist(problems));
  return result;
}

val placevalue(const sourceplace& p) {
  val v = val::object();
  v.set("file", p.file);
  v.set("line", static_cast<double>(p.line));
  v.set("column", static_cast<double>(p.column));
  return v;
}

val sidevalue(const catalogside& s) {
  val v = val::object();
  v.set("label", bytes(s.label));
  v.set("script", s.script);
  v.set("language", s.language);
  return v;
}

val entryvalue(const catalogentry& e) {
  val v = val::object();
  v.set("name", e.name);
  v.set("description", bytes(e.description));
  v.set("from", sidevalue(e.from));
  v.set("to", sidevalue(e.to));
  v.set("example", e.hasexample ? val::array() : val::null());
  if (e.hasexample) {
    v["example"].call<void>("push", bytes(e.exampleinput));
    v["example"].call<void>("push", bytes(e.exampleoutput));
  }
  v.set("source", e.source);
  v.set("defines", val::array());
  for (const std::string& d : e.defines) v["defines"].call<void>("push", d);
  v.set("inverse", e.inverse);
  v.set("options", val::array());
  for (const auto& [name, description] : e.options) {
    val o = val::object();
    o.set("name", name);
    o.set("description", bytes(description));
    v["options"].call<void>("push", o);
  }
  return v;
}

// { patternFile, diagnostics, origins, catalog, variants, files, failed, cannotRead, tables,
// error }: the source `text` compiled, its includes read through `include` (a function of a
// path giving its bytes, or null when there is none); with `load`, the tables it gives (or the
// error that says why there are none).
val compilevalue(std::uintptr_t at, std::size_t length, const std::string& name, val defines,
                 bool inverse, val include, bool load) {
  compileoptions options;
  const int count = defines["length"].as<int>();
  for (int k = 0; k < count; ++k) options.defines.push_back(defines[k].as<std::string>());
  options.inverse = inverse;
  options.shippedtables = false;
  options.readfile = [include](const std::string& path, std::string* text) {
    if (include.isNull() || include.isUndefined()) return false;
    const val found = include(path);
    if (found.isNull() || found.isUndefined()) return false;
    const std::vector<std::uint8_t> got =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(found);
    text->assign(got.begin(), got.end());
    return true;
  };
  const compilation c = compile(placed(at, length), name, options);
  val result = val::object();
  result.set("patternFile", bytes(c.patternfile));
  val diagnostics = val::array();
  for (const sourcediagnostic& d : c.diagnostics) {
    val v = placevalue(d.where);
    v.set("severity", d.severity);
    v.set("text", bytes(d.text));
    diagnostics.call<void>("push", v);
  }
  result.set("diagnostics", diagnostics);
  result.set("messages", bytes(c.messages()));
  val origins = val::array();
  for (const sourceplace& p : c.origins) origins.call<void>("push", placevalue(p));
  result.set("origins", origins);
  result.set("catalog", entryvalue(c.catalog));
  val variants = val::array();
  for (const catalogentry& e : c.variants) variants.call<void>("push", entryvalue(e));
  result.set("variants", variants);
  val files = val::array();
  for (const std::string& f : c.files) files.call<void>("push", f);
  result.set("files", files);
  result.set("failed", c.failed());
  result.set("cannotRead", c.cannotread);
  result.set("tables", val::null());
  result.set("error", val::null());
  if (load) {
    try {
      result.set("tables", tables::fromcompilation(c));
    } catch (const error& e) {
      result.set("error", errorvalue(e));
    }
  }
  return result;
}

std::string placeat(const tables& t, double line) {
  return t.placeof(static_cast<long long>(line));
}

val catalogvalue(std::uintptr_t at, std::size_t length, const std::string& name) {
  val list = val::array();
  for (const catalogentry& e : catalogof(placed(at, length), name)) {
    list.call<void>("push", entryvalue(e));
  }
  return list;
}

}  // namespace
}  // namespace velk

EMSCRIPTEN_BINDINGS(velk) {
  using namespace emscripten;
  class_<velk::tables>("Tables")
      .function("name", &velk::tables::name)
      .function("restrictive", &velk::tables::restrictive)
      .function("holdsPatterns", &velk::tables::holdspatterns)
      .function("machinery", &velk::tables::machinery)
      .function("placeOf", &velk::placeat);
  class_<velk::pushedrun>("Stream")
      .constructor<const velk::tables&>()
      .function("push", &velk::pushedrun::push)
      .function("end", &velk::pushedrun::end);
  function("load", &velk::loadvalue);
  function("patterns", &velk::patternlist);
  function("convert", &velk::convertvalue);
  function("check", &velk::checkvalue);
  function("lint", &velk::lintvalue);
  function("invert", &velk::invertvalue);
  function("compile", &velk::compilevalue);
  function("catalog", &velk::catalogvalue);
  constant("windowSize", static_cast<int>(velk::kWindowSize));
}
