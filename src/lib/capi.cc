// The C interface (velk/velk.h) over the C++ one. Tested by tests/capi/capi_test.c.
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velk/source.hpp"
#include "velk/split.hpp"
#include "velk/velk.h"
#include "velk/velk.hpp"
#include "version.h"

// What a velk_tables handle points to. The struct is defined here, so C code holds nothing but a
// pointer to it and gives it back to velk_tables_free. Both members must live and die together,
// since the C reports borrow memory from the C++ ones. keeptables is where the two are put
// together.
struct velk_tables {
  velk::tables tables;
  // Filled after the tables are in their final place. Once filled it must not grow, because
  // velk_tables_report hands out addresses of its elements.
  std::vector<velk_report> reports;  // pointing into the tables' own reports
};

// The C name around one C++ object. velk_stretch and velk_join below are wrapped in the same way,
// so each can be allocated, handed over as a bare pointer and deleted by its own free function.
struct velk_converter {
  velk::converter converter;
};

struct velk_stretch {
  velk::stretch stretch;
};

struct velk_join {
  velk::stretchjoin join;
};

// A failure as C sees it. It owns its text and a copy of the report, so it stays readable after
// the exception it came from is gone, until velk_error_free.
struct velk_error {
  int status;
  std::string message;
  // Owns the bytes and the message that `plain` points into, so changing or moving it after
  // `plain` is made would leave `plain` dangling.
  velk::report where;
  velk_report plain;
  // Whether `where` and `plain` were filled in. While false, `plain` is all zeros and
  // velk_error_where returns NULL instead of its address.
  bool placed;
};

namespace {

// The C interface's name for each kind of report. A kind the library gains fails the build
// here (it is built with -Werror=switch-enum) until the C interface names it too.
constexpr velk_reportkind ckindof(velk::reportkind kind) {
  // There is no default case on purpose: a default would not stop -Werror=switch-enum, but it
  // would hide from a reader that each kind is meant to be listed.
  switch (kind) {
    case velk::reportkind::illegalline:
      return VELK_ILLEGAL_LINE;
    case velk::reportkind::illegalcharacter:
      return VELK_ILLEGAL_CHARACTER;
    case velk::reportkind::errorpattern:
      return VELK_ERROR_PATTERN;
    case velk::reportkind::modeatend:
      return VELK_MODE_AT_END;
    case velk::reportkind::zerobyte:
      return VELK_ZERO_BYTE;
    case velk::reportkind::unknowncommand:
      return VELK_UNKNOWN_COMMAND;
    case velk::reportkind::illegaltable:
      return VELK_ILLEGAL_TABLE;
    case velk::reportkind::unknownaction:
      return VELK_UNKNOWN_ACTION;
    case velk::reportkind::pushbackfull:
      return VELK_PUSHBACK_FULL;
  }
  // Reached only by a value that is none of the enumerators, which a cast from an integer can
  // produce. The function still has to return something then.
  return VELK_ILLEGAL_LINE;
}

// Each kind has a C name of its own, and every C name is some kind's.
constexpr bool everykindnamedonce() {
  // Counts the kinds from the last one, so it holds only while pushbackfull stays at the end of
  // the enumeration and the values run up from 0 without gaps. A kind added after it has to take
  // its place here.
  constexpr int kinds = static_cast<int>(velk::reportkind::pushbackfull) + 1;
  std::array<int, kinds> named{};
  for (int k = 0; k < kinds; ++k) {
    const int c = ckindof(static_cast<velk::reportkind>(k));
    // The counter is tested before it is raised: the first kind to use a C value finds 0 and
    // passes, a second one finds 1 and fails the check. With as many distinct values as slots,
    // none in range, no slot is left unused.
    if (c < 0 || c >= kinds || named[static_cast<std::size_t>(c)]++ != 0) return false;
  }
  // Catches a C enumeration whose last name lies beyond the library's last kind, which the loop
  // can't see because it walks the library's kinds only.
  return VELK_PUSHBACK_FULL + 1 == kinds;
}
static_assert(everykindnamedonce(), "the C report kinds and the library's name each other once");

// Makes a C view of a report without copying its text: `bytes` and `message` point into `r`. The
// result is valid only while `r` lives, unmoved and unchanged. Callers therefore either use it at
// once, as relay does, or keep `r` beside it, as velk_error and velk_tables do. `bytes` comes with
// a length and should be read by it, not up to a zero.
velk_report plainreport(const velk::report& r) {
  velk_report p{};
  p.kind = ckindof(r.kind);
  p.table = r.table;
  p.offset = r.offset;
  p.line = r.line;
  p.column = r.column;
  p.charcolumn = r.charcolumn;
  p.nearline = r.nearline;
  p.bytes = r.bytes.data();
  p.length = r.bytes.size();
  p.patternline = r.patternline;
  p.count = r.count;
  p.message = r.message.c_str();
  return p;
}

// Hands each report to a C callback.
std::function<void(const velk::report&)> relay(velk_report_fn onreport, void* user) {
  // With no callback the result is an empty std::function, not one that would call a null pointer.
  if (onreport == nullptr) return {};
  return [onreport, user](const velk::report& r) {
    // The C report is a local, and its pointers lead into the library's report, so a callback that
    // wants to keep any of it must copy it before returning.
    const velk_report p = plainreport(r);
    onreport(user, &p);
  };
}

// Sets *error to a new error whose message is `parts` put together, when `error` is given;
// returns `status` either way. Where no memory is left for the error, *error is NULL and the
// status alone says why.
int fail(velk_error** error, int status, std::initializer_list<std::string_view> parts,
         const velk::report* where = nullptr) noexcept {
  if (error == nullptr) return status;
  *error = nullptr;
  // This function is noexcept and is called from guarded's handlers, so running out of memory
  // while building the message must end here. *error is set last, by the release, and so stays
  // NULL if anything before it throws.
  try {
    std::string message;
    for (const std::string_view part : parts) message += part;
    auto e = std::make_unique<velk_error>(velk_error{status, std::move(message), {}, {}, false});
    if (where != nullptr) {
      // The report is copied first and the C view is made from the copy, not from `where`: that
      // one belongs to the exception being handled and ends with it.
      e->where = *where;
      e->plain = plainreport(e->where);
      e->placed = true;
    }
    *error = e.release();
  } catch (...) {
    // No memory for the error: the status tells.
  }
  return status;
}

// A caller's mistake: a handle or a pointer missing where the call needs an object.
int missing(velk_error** error, const char* call, const char* what) noexcept {
  // For example, velk_convert without tables gives "velk: velk_convert: tables is NULL" and the
  // status VELK_USAGE.
  return fail(error, VELK_USAGE, {"velk: ", call, ": ", what, " is NULL\n"});
}

// Runs `body`, turning what it throws into a status and an error.
template <typename Body>
int guarded(velk_error** error, Body body) noexcept {
  // No C++ exception may pass into C code, so the functions below that can fail do their work
  // inside this call. The more special handlers come first: std::bad_alloc is also a
  // std::exception and would otherwise be told as an internal error. On success *error is not
  // written at all, so the caller should go by the status.
  try {
    body();
    return VELK_OK;
  } catch (const velk::error& e) {
    // Only these four kinds hand their report on to the C error. For an error of another kind the
    // C caller gets the status and the message, and velk_error_where gives NULL.
    const bool placed = e.where().kind == velk::reportkind::unknowncommand ||
                        e.where().kind == velk::reportkind::illegaltable ||
                        e.where().kind == velk::reportkind::unknownaction ||
                        e.where().kind == velk::reportkind::pushbackfull;
    return fail(error, e.status(), {e.what()}, placed ? &e.where() : nullptr);
  } catch (const std::bad_alloc&) {
    return fail(error, VELK_MEMORY, {"Error: cannot allocate\n"});
  } catch (const std::exception& e) {  // nothing a caller does: a fault of velk's own
    return fail(error, VELK_INTERNAL, {"Internal error: ", e.what(), "\n"});
  } catch (...) {
    return fail(error, VELK_INTERNAL, {"Internal error\n"});
  }
}

// Takes over `t` and sets *tables only when all is built; if making the reports throws, the
// unique_ptr frees the tables and *tables keeps the NULL its caller put there. The order matters:
// the C reports are made from the tables already moved into the heap object, because pointers
// taken before the move could be left behind by it.
void keeptables(velk::tables t, velk_tables** tables) {
  auto kept = std::make_unique<velk_tables>(velk_tables{std::move(t), {}});
  for (const velk::report& r : kept->tables.reports()) kept->reports.push_back(plainreport(r));
  *tables = kept.release();
}

// Copies `text` into a block of the C heap with a terminating zero.
char* heapcopy(const std::string& text) {
  // Uses malloc because the block is released by velk_free, which calls free. The extra byte is
  // for the terminator: a text of 5 bytes takes 6, and an empty one still gives a block that isn't
  // NULL. Zero bytes inside the text are copied too, so the length reported to the caller is what
  // marks the end.
  auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy == nullptr) throw std::bad_alloc();
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

// A sink over a C write callback.
velk::sink writing(velk_write_fn write, void* writer) {
  // The two sides signal success differently: 0 from the C callback becomes true here, and any
  // other value becomes false.
  return velk::sink::callback([write, writer](std::string_view bytes) {
    return write(writer, bytes.data(), bytes.size()) == 0;
  });
}

// The options of a compilation as the C interface gives them.
velk::compileoptions compiling(const char* const* defines, std::size_t ndefines, int inverse) {
  // Callers have already refused a NULL array with a count above 0, so the loop may index it
  // freely. With a count of 0 the array is not touched.
  velk::compileoptions options;
  for (std::size_t k = 0; k < ndefines; ++k) {
    // A NULL entry is passed over rather than refused, so a caller can leave holes in its array.
    if (defines[k] != nullptr) options.defines.emplace_back(defines[k]);
  }
  options.inverse = inverse != 0;
  return options;
}

}  // namespace

extern "C" {

const char* velk_version(void) { return VELK_VERSION; }

int velk_tables_fromfile(const char* path, velk_report_fn onreport, void* user,
                         velk_tables** tables, velk_error** error) {
  // The result is cleared before any argument is checked, so that *tables is NULL after each kind
  // of failure, a missing path included. The other calls that make an object do the same.
  if (tables != nullptr) *tables = nullptr;
  if (path == nullptr) return missing(error, "velk_tables_fromfile", "path");
  if (tables == nullptr) return missing(error, "velk_tables_fromfile", "tables");
  return guarded(error, [&] {
    velk::loadoptions options;
    options.onreport = relay(onreport, user);
    keeptables(velk::tables::fromfile(path, options), tables);
  });
}

int velk_tables_fromtext(const char* text, size_t length, const char* name, velk_report_fn onreport,
                         void* user, velk_tables** tables, velk_error** error) {
  if (tables != nullptr) *tables = nullptr;
  // An empty text may be given as NULL with length 0; a string_view of that is valid and empty.
  if (text == nullptr && length > 0) return missing(error, "velk_tables_fromtext", "text");
  if (tables == nullptr) return missing(error, "velk_tables_fromtext", "tables");
  return guarded(error, [&] {
    velk::loadoptions options;
    options.onreport = relay(onreport, user);
    keeptables(velk::tables::fromtext(std::string_view(text, length),
                                      name != nullptr ? name : "velk.pat", options),
               tables);
  });
}

int velk_tables_fromsource(const char* path, const char* const* defines, size_t ndefines,
                           int inverse, velk_tables** tables, velk_error** error) {
  if (tables != nullptr) *tables = nullptr;
  if (path == nullptr) return missing(error, "velk_tables_fromsource", "path");
  if (tables == nullptr) return missing(error, "velk_tables_fromsource", "tables");
  if (defines == nullptr && ndefines > 0) {
    return missing(error, "velk_tables_fromsource", "defines");
  }
  return guarded(error, [&] {
    keeptables(velk::tables::fromsource(path, compiling(defines, ndefines, inverse)), tables);
  });
}

int velk_compile(const char* path, const char* const* defines, size_t ndefines, int inverse,
                 char** patternfile, size_t* length, char** messages, velk_error** error) {
  if (patternfile != nullptr) *patternfile = nullptr;
  if (messages != nullptr) *messages = nullptr;
  if (path == nullptr) return missing(error, "velk_compile", "path");
  if (patternfile == nullptr) return missing(error, "velk_compile", "patternfile");
  if (length == nullptr) return missing(error, "velk_compile", "length");
  if (defines == nullptr && ndefines > 0) return missing(error, "velk_compile", "defines");
  return guarded(error, [&] {
    const velk::compilation c = velk::compilefile(path, compiling(defines, ndefines, inverse));
    // A failed compilation is returned, not thrown, by compilefile. Throwing it here sends it
    // through guarded like other failures: the diagnostics become the error's message, and the
    // status tells an unreadable file (VELK_FILE) from a faulty source (VELK_USAGE).
    if (c.failed()) throw velk::error(c.cannotread ? VELK_FILE : VELK_USAGE, c.messages());
    char* text = heapcopy(c.patternfile);
    // Reached only when the compilation succeeded, so these are remarks that didn't stop it.
    // *messages stays NULL when there are none.
    if (messages != nullptr && !c.diagnostics.empty()) {
      try {
        *messages = heapcopy(c.messages());
      } catch (...) {
        // `text` is a bare malloc block without an owner yet, so it must be freed by hand before
        // the exception goes on. *patternfile and *length are set after this step, so neither is
        // given out on failure.
        std::free(text);
        throw;
      }
    }
    *patternfile = text;
    *length = c.patternfile.size();
  });
}

void velk_tables_free(velk_tables* tables) { delete tables; }

size_t velk_tables_reports(const velk_tables* tables) {
  return tables != nullptr ? tables->reports.size() : 0;
}

const velk_report* velk_tables_report(const velk_tables* tables, size_t index) {
  // The pointer leads into the handle and is good until velk_tables_free. With 3 reports the
  // indexes 0 to 2 give one, and 3 gives NULL, so a loop may also run until NULL.
  return tables != nullptr && index < tables->reports.size() ? &tables->reports[index] : nullptr;
}

int velk_convert(const velk_tables* tables, const char* input, size_t length, char** output,
                 size_t* outputlength, velk_report_fn onreport, void* user, velk_error** error) {
  if (output != nullptr) *output = nullptr;
  if (outputlength != nullptr) *outputlength = 0;
  if (tables == nullptr) return missing(error, "velk_convert", "tables");
  if (input == nullptr && length > 0) return missing(error, "velk_convert", "input");
  if (output == nullptr) return missing(error, "velk_convert", "output");
  if (outputlength == nullptr) return missing(error, "velk_convert", "outputlength");
  // Declared outside the guarded body so that what was written to it survives an exception thrown
  // during the run.
  std::string out;
  const int status = guarded(error, [&] {
    velk::source from = velk::source::memory(std::string_view(input, length));
    velk::sink to = velk::sink::memory(&out);
    velk::runoptions options;
    options.onreport = relay(onreport, user);
    velk::converter c(tables->tables);
    c.run(from, to, options);
  });
  // An internal error doesn't end the call here: the output made before the fault is still handed
  // over, together with that status. On other failures *output stays NULL and *outputlength 0.
  if (status != VELK_OK && status != VELK_INTERNAL) return status;
  // Guarded on its own, since the copy can run out of memory after a run that went well; that
  // status then replaces the run's.
  const int copied = guarded(error, [&] { *output = heapcopy(out); });
  if (copied != VELK_OK) return copied;
  *outputlength = out.size();
  return status;
}

// For the blocks made by heapcopy: converted output, pattern files, messages and saved stretches.
// Handles have their own free functions, because they come from new and have destructors to run.
void velk_free(void* memory) { std::free(memory); }

int velk_converter_new(const velk_tables* tables, velk_converter** converter, velk_error** error) {
  if (converter != nullptr) *converter = nullptr;
  if (tables == nullptr) return missing(error, "velk_converter_new", "tables");
  if (converter == nullptr) return missing(error, "velk_converter_new", "converter");
  return guarded(error, [&] {
    *converter =
        std::make_unique<velk_converter>(velk_converter{velk::converter(tables->tables)}).release();
  });
}

void velk_converter_free(velk_converter* converter) { delete converter; }

int velk_converter_run(velk_converter* converter, velk_read_fn read, void* reader,
                       velk_write_fn write, void* writer, velk_report_fn onreport, void* user,
                       velk_error** error) {
  if (converter == nullptr) return missing(error, "velk_converter_run", "converter");
  if (read == nullptr) return missing(error, "velk_converter_run", "read");
  if (write == nullptr) return missing(error, "velk_converter_run", "write");
  // Lives outside the lambda because failed reads and writes are told in the result, not by an
  // exception. It is looked at only when the run returned normally.
  velk::runresult result;
  const int status = guarded(error, [&] {
    // A read that gives more than it had room for is a failed read (velk::source says so).
    velk::source from = velk::source::callback(
        [read, reader](char* to, std::size_t room) { return read(reader, to, room); });
    velk::sink to = writing(write, writer);
    velk::runoptions options;
    options.onreport = relay(onreport, user);
    result = converter->converter.run(from, to, options);
  });
  if (status != VELK_OK) return status;
  if (!result.readfailed && !result.writefailed) return VELK_OK;
  // Both failures can be set in one run; the message then has two lines, the input's first. The
  // empty string for the one that didn't happen adds nothing.
  return fail(error, VELK_FILE,
              {result.readfailed ? "velk: can't read the input\n" : "",
               result.writefailed ? "velk: can't write the output\n" : ""});
}

int velk_convert_file(const velk_tables* tables, const char* input, const char* output,
                      velk_report_fn onreport, void* user, velk_error** error) {
  if (tables == nullptr) return missing(error, "velk_convert_file", "tables");
  if (input == nullptr) return missing(error, "velk_convert_file", "input");
  if (output == nullptr) return missing(error, "velk_convert_file", "output");
  return guarded(error, [&] {
    velk::runoptions options;
    options.onreport = relay(onreport, user);
    velk::convertfile(tables->tables, input, output, options);
  });
}

int velk_splittable(const velk_tables* tables) {
  // NULL tables count as not splittable, so a caller can ask without checking first.
  return tables != nullptr && velk::splittable(tables->tables) ? 1 : 0;
}

namespace {

void keepstretch(velk::stretch s, velk_stretch** stretch) {
  *stretch = std::make_unique<velk_stretch>(velk_stretch{std::move(s)}).release();
}

}  // namespace

int velk_stretch_translate(velk_converter* converter, int fd, long long begin, long long end,
                           long long size, velk_write_fn write, void* writer,
                           velk_stretch** stretch, velk_error** error) {
  if (stretch != nullptr) *stretch = nullptr;
  if (converter == nullptr) return missing(error, "velk_stretch_translate", "converter");
  if (write == nullptr) return missing(error, "velk_stretch_translate", "write");
  if (stretch == nullptr) return missing(error, "velk_stretch_translate", "stretch");
  return guarded(error, [&] {
    velk::sink to = writing(write, writer);
    keepstretch(velk::translatestretch(converter->converter, fd, begin, end, size, to), stretch);
  });
}

int velk_stretch_rest(velk_converter* converter, int fd, const velk_piece* piece,
                      velk_write_fn write, void* writer, velk_stretch** stretch,
                      velk_error** error) {
  if (stretch != nullptr) *stretch = nullptr;
  if (converter == nullptr) return missing(error, "velk_stretch_rest", "converter");
  if (piece == nullptr) return missing(error, "velk_stretch_rest", "piece");
  if (write == nullptr) return missing(error, "velk_stretch_rest", "write");
  if (stretch == nullptr) return missing(error, "velk_stretch_rest", "stretch");
  return guarded(error, [&] {
    // The C piece has an int where the C++ one has a bool, so it is carried over field by field.
    // velk_join_add does the reverse; a field added to one has to be added in both places.
    velk::piece p;
    p.from = piece->from;
    p.to = piece->to;
    p.complete = piece->complete != 0;
    p.rest = piece->rest;
    p.countfrom = piece->countfrom;
    velk::sink to = writing(write, writer);
    keepstretch(velk::translaterest(converter->converter, fd, p, to), stretch);
  });
}

int velk_stretch_save(const velk_stretch* stretch, char** bytes, size_t* length,
                      velk_error** error) {
  if (bytes != nullptr) *bytes = nullptr;
  if (stretch == nullptr) return missing(error, "velk_stretch_save", "stretch");
  if (bytes == nullptr) return missing(error, "velk_stretch_save", "bytes");
  if (length == nullptr) return missing(error, "velk_stretch_save", "length");
  return guarded(error, [&] {
    // The serialized form is kept in a local because both the copy and the length are taken from
    // it. *length leaves out the terminator heapcopy adds, and is what velk_stretch_load needs
    // back.
    const std::string saved = stretch->stretch.serialize();
    *bytes = heapcopy(saved);
    *length = saved.size();
  });
}

int velk_stretch_load(const char* bytes, size_t length, velk_stretch** stretch,
                      velk_error** error) {
  if (stretch != nullptr) *stretch = nullptr;
  if (bytes == nullptr && length > 0) return missing(error, "velk_stretch_load", "bytes");
  if (stretch == nullptr) return missing(error, "velk_stretch_load", "stretch");
  return guarded(error, [&] {
    keepstretch(velk::stretch::deserialize(std::string_view(bytes, length)), stretch);
  });
}

velk_stretch_facts velk_stretch_factsof(const velk_stretch* stretch) {
  velk_stretch_facts f{};
  // Set before the NULL check, so that a missing stretch gives -1 here and zeros elsewhere, and
  // isn't mistaken for one whose `zero` is 0.
  f.zero = -1;
  if (stretch == nullptr) return f;
  const velk::stretch& s = stretch->stretch;
  f.begin = s.begin;
  f.end = s.end;
  f.endsinput = s.endsinput ? 1 : 0;
  f.grew = s.grew ? 1 : 0;
  f.readfailed = s.readfailed ? 1 : 0;
  f.written = s.written;
  f.zero = s.zero;
  return f;
}

void velk_stretch_free(velk_stretch* stretch) { delete stretch; }

int velk_join_new(velk_join** join, velk_error** error) {
  if (join != nullptr) *join = nullptr;
  if (join == nullptr) return missing(error, "velk_join_new", "join");
  return guarded(error, [&] { *join = std::make_unique<velk_join>().release(); });
}

int velk_join_add(velk_join* join, const velk_stretch* stretch, const velk_stretch* next,
                  velk_piece* piece, velk_error** error) {
  if (join == nullptr) return missing(error, "velk_join_add", "join");
  if (stretch == nullptr) return missing(error, "velk_join_add", "stretch");
  if (piece == nullptr) return missing(error, "velk_join_add", "piece");
  return guarded(error, [&] {
    // `next` is the one handle that may be NULL, and is passed on as a null pointer. The result
    // goes to a local first, so *piece is left as it was if add throws.
    const velk::piece p =
        join->join.add(stretch->stretch, next != nullptr ? &next->stretch : nullptr);
    piece->from = p.from;
    piece->to = p.to;
    piece->complete = p.complete ? 1 : 0;
    piece->rest = p.rest;
    piece->countfrom = p.countfrom;
  });
}

int velk_join_complete(const velk_join* join) {
  return join != nullptr && join->join.complete() ? 1 : 0;
}

long long velk_join_consumed(const velk_join* join) {
  return join != nullptr ? join->join.consumed() : 0;
}

int velk_join_readfailed(const velk_join* join) {
  return join != nullptr && join->join.readfailed() ? 1 : 0;
}

void velk_join_zeroreport(const velk_join* join, velk_report_fn onreport, void* user) {
  if (join == nullptr || onreport == nullptr) return;
  // The optional holds the report for the length of the callback, and the C view points into it.
  // Nothing is called when there is no report, and the callback must copy what it wants to keep.
  if (const std::optional<velk::report> r = join->join.zeroreport()) {
    const velk_report p = plainreport(*r);
    onreport(user, &p);
  }
}

void velk_join_free(velk_join* join) { delete join; }

// The three readers accept NULL, which is what a caller has when no error could be allocated: they
// give VELK_OK, an empty string and NULL. The status returned by the failed call is therefore the
// one to trust, not this one.
int velk_error_status(const velk_error* error) {
  return error != nullptr ? error->status : VELK_OK;
}

const char* velk_error_message(const velk_error* error) {
  // The string belongs to the error and ends with velk_error_free, except for the empty one, which
  // is a literal.
  return error != nullptr ? error->message.c_str() : "";
}

const velk_report* velk_error_where(const velk_error* error) {
  return error != nullptr && error->placed ? &error->plain : nullptr;
}

void velk_error_free(velk_error* error) { delete error; }

}  // extern "C"
