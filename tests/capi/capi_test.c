/* The C interface from C: tables from text and from a file, conversions in memory and through
 * callbacks that give one byte at a time, reports, errors and their places, a failing output
 * that ends the run, and one file cut into stretches and joined. */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "velk/velk.h"

/* Counted up by EXPECT and turned into the exit status at the end of main. */
static int failures = 0;

/* A failed check is printed and counted but does not stop the test, so the lines after it still
   run on whatever state it left. The condition is evaluated once, which lets calls with side
   effects stand inside it. */
#define EXPECT(condition)                                                     \
  do {                                                                        \
    if (!(condition)) {                                                       \
      fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
      ++failures;                                                             \
    }                                                                         \
  } while (0)

/* What the report callback saw. The count adds up over calls, while the message and place are
   overwritten and so belong to the latest report. */
struct collected {
  int count;
  char last[256];
  long long line;
  long long column;
  long long charcolumn;
};

static void collect(void* user, const velk_report* report) {
  struct collected* c = (struct collected*)user;
  ++c->count;
  /* Copied so that the text can be compared after the callback has returned; a message over 255
     bytes would be cut. */
  snprintf(c->last, sizeof c->last, "%s", report->message);
  c->line = report->line;
  c->column = report->column;
  c->charcolumn = report->charcolumn;
}

/* Input for onebyte: a NUL-terminated text and the index of the next byte to give. */
struct trickle {
  const char* text;
  size_t at;
};

/* Gives one byte however large the room is, so a run has to carry a match across reads. */
static ptrdiff_t onebyte(void* user, char* to, size_t room) {
  struct trickle* t = (struct trickle*)user;
  /* Returning 0 tells the run that the input has ended. The index stays on the NUL, so asking
     again gives 0 again. */
  if (t->text[t->at] == '\0' || room == 0) return 0;
  *to = t->text[t->at++];
  return 1;
}

/* A fixed buffer with a limit of its own: `most` may be set below the buffer's size to make
   writing fail early, but must not exceed it. */
struct output {
  char bytes[256];
  size_t length;
  size_t most;
};

static int take(void* user, const char* bytes, size_t length) {
  struct output* o = (struct output*)user;
  /* A nonzero return refuses the bytes. The whole chunk is refused, never a part of it, so `bytes`
     and `length` still agree afterwards. */
  if (o->length + length > o->most) return 1;
  memcpy(o->bytes + o->length, bytes, length);
  o->length += length;
  return 0;
}

/* A reader that says it gave more than it had room for. */
static ptrdiff_t boasts(void* user, char* to, size_t room) {
  (void)user;
  /* The bytes written stay within the room; only the returned count goes beyond it. */
  memset(to, 'a', room);
  return (ptrdiff_t)room + 100;
}

/* An input that is empty from the start, for calls that need some reader in order to get as far as
   checking another argument. */
static ptrdiff_t nothing(void* user, char* to, size_t room) {
  (void)user;
  (void)to;
  (void)room;
  return 0;
}

/* A call, whose error is `e`, refused for a NULL where it needs an object: VELK_USAGE and a
 * message naming the call and the argument, and no crash. */
#define EXPECT_MISSING(call, text)                                 \
  do {                                                             \
    velk_error* e = NULL;                                          \
    EXPECT((call) == VELK_USAGE);                                  \
    EXPECT(e != NULL && velk_error_status(e) == VELK_USAGE);       \
    EXPECT(e != NULL && strcmp(velk_error_message(e), text) == 0); \
    velk_error_free(e);                                            \
  } while (0)

/* A growing buffer of output. */
struct grown {
  /* Starts as NULL, which realloc accepts, and is released with free by whoever declared the
     struct. No NUL is kept after the bytes, so compare by length. */
  char* bytes;
  size_t length;
};

static int grow(void* user, const char* bytes, size_t length) {
  struct grown* g = (struct grown*)user;
  /* The extra byte keeps the requested size above zero, so NULL can only mean that memory ran out,
     even for an empty first write. The result goes to `more` first because the old block is still
     owned by `g` when realloc fails. */
  char* more = (char*)realloc(g->bytes, g->length + length + 1);
  if (more == NULL) return 1;
  memcpy(more + g->length, bytes, length);
  g->bytes = more;
  g->length += length;
  return 0;
}

/* A file of "aa" and "a" cut into three stretches (the middle one begins at an odd byte, where
 * no true decision of "aa" begins, so the rest is translated in one run), each saved as bytes
 * and loaded again, joined: the output and the zero byte's report are one run's. */
static void stretches(void) {
  /* In one run from the start, "aa" is decided at 0, 2, 4 and so on, so the true decisions before
     20000 all begin at even offsets. */
  static const char patterns[] = "\"aa\" p \"B\"\n\"ab\" p \"X\"\n";
  enum { size = 30000 };
  static char input[size];
  const char* path = "capi_test_stretches.txt";
  velk_tables* tables = NULL;
  velk_converter* converter = NULL;
  velk_join* join = NULL;
  velk_error* error = NULL;
  velk_stretch* parts[3] = {NULL, NULL, NULL};
  velk_stretch* none = NULL;
  struct grown outputs[3] = {{NULL, 0}, {NULL, 0}, {NULL, 0}};
  struct grown whole = {NULL, 0};
  /* `zero` takes the report given through the join, `once` the one from the single run; they are
     compared at the end. */
  struct collected zero = {0, "", 0, 0, 0};
  struct collected once = {0, "", 0, 0, 0};
  char* one = NULL;
  size_t onelength = 0;
  /* Stretch k runs from begins[k] up to begins[k + 1]. The decision at 9998 covers bytes 9998 and
     9999, so it crosses the first cut, and pairs counted from 9999 stay out of step with the true
     ones. */
  long long begins[4] = {0, 9999, 20000, size};
  FILE* f;
  int fd;
  int k;
  /* 20000 times 'a', which is 10000 pairs of "aa", then "abab..." starting with 'a' because 20000
     is even. */
  for (k = 0; k < size; ++k) input[k] = k < 20000 ? 'a' : "ab"[k % 2];
  /* The zero byte falls between two pairs and ends the input: the 5000 bytes from here on must not
     reach the output. */
  input[25000] = '\0';
  f = fopen(path, "wb");
  EXPECT(f != NULL && fwrite(input, 1, size, f) == size && fclose(f) == 0);
  EXPECT(velk_tables_fromtext(patterns, sizeof patterns - 1, "s.pat", NULL, NULL, &tables,
                              &error) == VELK_OK);
  EXPECT(velk_splittable(tables) == 1);
  EXPECT(velk_converter_new(tables, &converter, &error) == VELK_OK);
  /* The single run in memory is the reference that the joined output and report are held against. */
  EXPECT(velk_convert(tables, input, size, &one, &onelength, collect, &once, &error) == VELK_OK);
  fd = open(path, O_RDONLY);
  EXPECT(fd >= 0);
  /* Made from the last to the first, so no stretch can build on the result of the one before it. */
  for (k = 2; k >= 0; --k) {
    velk_stretch* made = NULL;
    char* saved = NULL;
    size_t length = 0;
    EXPECT(velk_stretch_translate(converter, fd, begins[k], begins[k + 1], size, grow, &outputs[k],
                                  &made, &error) == VELK_OK);
    EXPECT(velk_stretch_save(made, &saved, &length, &error) == VELK_OK);
    /* The join is given the loaded copy, and the one it was saved from is freed, so whatever
       joining needs has to survive the trip through bytes. */
    EXPECT(velk_stretch_load(saved, length, &parts[k], &error) == VELK_OK);
    /* The stretch's own count of output must match what grow received, since the pieces taken
       below are ranges within that output. */
    EXPECT(velk_stretch_factsof(parts[k]).written == (long long)outputs[k].length);
    velk_free(saved);
    velk_stretch_free(made);
  }
  /* The zero's place is an offset in the whole file, 25000, not the 5000 it would be from the
     start of this stretch. */
  EXPECT(velk_stretch_factsof(parts[2]).endsinput == 1 &&
         velk_stretch_factsof(parts[2]).zero == 25000);
  EXPECT(velk_join_new(&join, &error) == VELK_OK);
  /* Adding goes in file order and stops as soon as the join is complete, so later stretches may
     stay unused. */
  for (k = 0; k < 3 && !velk_join_complete(join); ++k) {
    velk_piece piece;
    /* The following stretch is passed along so the join can tell whether the two fit together; the
       last one has none, hence NULL. */
    EXPECT(velk_join_add(join, parts[k], k < 2 ? parts[k + 1] : NULL, &piece, &error) == VELK_OK);
    /* Only the range from..to of the stretch's output belongs to the joined result. */
    grow(&whole, outputs[k].bytes + piece.from, (size_t)(piece.to - piece.from));
    /* A rest of zero or more means that what follows has to be translated anew. That output goes
       straight into `whole`, after the piece just appended, so the append must come first. */
    if (piece.rest >= 0) {
      velk_stretch* rest = NULL;
      EXPECT(velk_stretch_rest(converter, fd, &piece, grow, &whole, &rest, &error) == VELK_OK);
      /* The rest is added like a stretch with nothing after it, and must complete the join. */
      EXPECT(velk_join_add(join, rest, NULL, &piece, &error) == VELK_OK && piece.complete);
      velk_stretch_free(rest);
    }
  }
  EXPECT(k == 1); /* the rest followed the first stretch */
  /* Consumed input ends at the zero byte, not at the file's size of 30000. */
  EXPECT(velk_join_complete(join) && velk_join_consumed(join) == 25000);
  velk_join_zeroreport(join, collect, &zero);
  EXPECT(whole.length == onelength && memcmp(whole.bytes, one, onelength) == 0);
  EXPECT(zero.count == 1 && once.count == 1 && strcmp(zero.last, once.last) == 0);
  EXPECT(zero.charcolumn == once.charcolumn && zero.line == once.line);
  /* Out of order, and bytes that are no stretch. */
  EXPECT(velk_join_add(join, parts[0], NULL, &(velk_piece){0, 0, 0, 0, 0}, &error) == VELK_USAGE);
  /* The refused call left an error object; it is freed and the pointer cleared before the next
     call uses it. */
  velk_error_free(error);
  error = NULL;
  EXPECT(velk_stretch_load("velk", 4, &none, &error) == VELK_USAGE && none == NULL);
  velk_error_free(error);
  close(fd);
  remove(path);
  /* Stretches go back through the library's own call, the output buffers through free because grow
     got them from realloc. */
  for (k = 0; k < 3; ++k) {
    velk_stretch_free(parts[k]);
    free(outputs[k].bytes);
  }
  free(whole.bytes);
  velk_free(one);
  velk_join_free(join);
  velk_converter_free(converter);
  velk_tables_free(tables);
}

/* Loading reports just the first line. The code z is accepted here without a report, since an
   unknown code counts only once its pattern matches. */
static const char table[] =
    "x = y\n"
    "\"a\" p \"A\"\n"
    "\"!\" e \"bang\"\n"
    "@rpatterns 1\n"
    "\"q\" z\n";

int main(void) {
  velk_tables* tables = NULL;
  velk_error* error = NULL;
  struct collected loading = {0, "", 0, 0, 0};
  EXPECT(strcmp(velk_version(), "") != 0);
  EXPECT(velk_tables_fromtext(table, sizeof table - 1, "t.pat", collect, &loading, &tables,
                              &error) == VELK_OK);
  EXPECT(loading.count == 1 &&
         strcmp(loading.last, "Error: illegal line 'x = y' in t.pat\nI will forget it\n") == 0);
  /* One report means that index 0 is the last valid one; index 1 gives NULL. */
  EXPECT(velk_tables_reports(tables) == 1 && velk_tables_report(tables, 1) == NULL);
  EXPECT(velk_tables_report(tables, 0)->kind == VELK_ILLEGAL_LINE);

  /* In memory, with its reports. */
  char* out = NULL;
  size_t length = 0;
  struct collected run = {0, "", 0, 0, 0};
  EXPECT(velk_convert(tables, "ab\n!a", 5, &out, &length, collect, &run, &error) == VELK_OK);
  /* 'a' becomes 'A', 'b' and the newline pass unchanged, and '!' writes nothing but its report, so
     five bytes give four. strcmp also shows that a NUL follows the counted bytes. */
  EXPECT(length == 4 && strcmp(out, "Ab\nA") == 0);
  EXPECT(run.count == 1 && strcmp(run.last, "Error: bang near line 2\n") == 0);
  EXPECT(run.line == 2 && run.column == 1);
  velk_free(out);
  /* The place in bytes and in characters, after a UTF-8 character. */
  EXPECT(velk_convert(tables, "\xC3\xA9!", 3, &out, &length, collect, &run, &error) == VELK_OK);
  /* The character takes two bytes, so '!' is byte 3 but character 2. The count is 2 because `run`
     still holds the earlier report. */
  EXPECT(run.count == 2 && run.line == 1 && run.column == 3 && run.charcolumn == 2);
  velk_free(out);

  /* Through callbacks, one byte at a time, on a converter used twice. */
  velk_converter* converter = NULL;
  EXPECT(velk_converter_new(tables, &converter, &error) == VELK_OK);
  /* Input and output start afresh each round while the converter stays, so the second round fails
     if the first leaves anything behind. */
  for (int round = 0; round < 2; ++round) {
    struct trickle input = {"banana", 0};
    struct output written = {"", 0, sizeof written.bytes};
    EXPECT(velk_converter_run(converter, onebyte, &input, take, &written, NULL, NULL, &error) ==
           VELK_OK);
    EXPECT(written.length == 6 && memcmp(written.bytes, "bAnAnA", 6) == 0);
  }
  /* An output that cannot take more ends the run with status 2. */
  struct trickle input = {"aaaaaaaaaa", 0};
  /* With `most` at 0, take refuses the first byte it is offered. */
  struct output small = {"", 0, 0};
  EXPECT(velk_converter_run(converter, onebyte, &input, take, &small, NULL, NULL, &error) ==
         VELK_FILE);
  EXPECT(error != NULL && strcmp(velk_error_message(error), "velk: can't write the output\n") == 0);
  velk_error_free(error);
  error = NULL;
  velk_converter_free(converter);
  velk_tables_free(tables);

  /* An unknown code stops where it matches, with its place and what came before. */
  static const char unknown[] = "\"a\" p \"A\"\n\"q\" z\n";
  EXPECT(velk_tables_fromtext(unknown, sizeof unknown - 1, NULL, NULL, NULL, &tables, &error) ==
         VELK_OK);
  EXPECT(velk_convert(tables, "aaq", 3, &out, &length, NULL, NULL, &error) == VELK_INTERNAL);
  /* A failed conversion still hands over the output made before the stop, so the caller has to
     free it as well as the error. */
  EXPECT(out != NULL && strcmp(out, "AA") == 0);
  EXPECT(strcmp(velk_error_message(error), "Internal error: unknown action\n") == 0);
  /* Offset 2 counts from zero and is the 'q' in "aaq"; patternline 2 counts from one. */
  EXPECT(velk_error_where(error) != NULL && velk_error_where(error)->offset == 2 &&
         velk_error_where(error)->patternline == 2);
  velk_free(out);
  velk_error_free(error);
  error = NULL;
  velk_tables_free(tables);

  /* The pattern file's own errors, and files that cannot be opened. */
  static const char bad[] = "@patterns 10\n";
  EXPECT(velk_tables_fromtext(bad, sizeof bad - 1, NULL, NULL, NULL, &tables, &error) ==
         VELK_USAGE);
  EXPECT(strcmp(velk_error_message(error), "Error: illegal table number 10\n") == 0);
  EXPECT(velk_error_where(error) != NULL && velk_error_where(error)->line == 1);
  velk_error_free(error);
  error = NULL;
  EXPECT(velk_tables_fromfile("/nonexistent.pat", NULL, NULL, &tables, &error) == VELK_FILE);
  EXPECT(strcmp(velk_error_message(error), "velk: can't open /nonexistent.pat\n") == 0);
  /* No line was ever read, so there is no place to give. */
  EXPECT(velk_error_where(error) == NULL);
  velk_error_free(error);
  /* The error pointer may be NULL when the status alone is enough. */
  EXPECT(velk_tables_fromfile("/nonexistent.pat", NULL, NULL, &tables, NULL) == VELK_FILE);

  /* A reader that claims more than `room` fails the run: nothing past the room is read, and
   * nothing it claimed is converted. */
  EXPECT(velk_tables_fromtext(table, sizeof table - 1, NULL, NULL, NULL, &tables, &error) ==
         VELK_OK);
  EXPECT(velk_converter_new(tables, &converter, &error) == VELK_OK);
  struct output claimed = {"", 0, sizeof claimed.bytes};
  EXPECT(velk_converter_run(converter, boasts, NULL, take, &claimed, NULL, NULL, &error) ==
         VELK_FILE);
  EXPECT(error != NULL && strcmp(velk_error_message(error), "velk: can't read the input\n") == 0);
  EXPECT(claimed.length == 0);
  velk_error_free(error);
  error = NULL;

  /* NULL where a call needs an object. */
  velk_tables* made = NULL;
  velk_converter* other = NULL;
  /* The `e` in these calls is the variable declared inside the macro, fresh for each use. */
  EXPECT_MISSING(velk_tables_fromfile(NULL, NULL, NULL, &made, &e),
                 "velk: velk_tables_fromfile: path is NULL\n");
  EXPECT_MISSING(velk_tables_fromfile("t.pat", NULL, NULL, NULL, &e),
                 "velk: velk_tables_fromfile: tables is NULL\n");
  EXPECT_MISSING(velk_tables_fromtext(NULL, 3, NULL, NULL, NULL, &made, &e),
                 "velk: velk_tables_fromtext: text is NULL\n");
  EXPECT_MISSING(velk_tables_fromtext("", 0, NULL, NULL, NULL, NULL, &e),
                 "velk: velk_tables_fromtext: tables is NULL\n");
  EXPECT_MISSING(velk_convert(NULL, "a", 1, &out, &length, NULL, NULL, &e),
                 "velk: velk_convert: tables is NULL\n");
  EXPECT_MISSING(velk_convert(tables, NULL, 1, &out, &length, NULL, NULL, &e),
                 "velk: velk_convert: input is NULL\n");
  EXPECT_MISSING(velk_convert(tables, "a", 1, NULL, &length, NULL, NULL, &e),
                 "velk: velk_convert: output is NULL\n");
  EXPECT_MISSING(velk_convert(tables, "a", 1, &out, NULL, NULL, NULL, &e),
                 "velk: velk_convert: outputlength is NULL\n");
  EXPECT_MISSING(velk_converter_new(NULL, &other, &e),
                 "velk: velk_converter_new: tables is NULL\n");
  EXPECT_MISSING(velk_converter_new(tables, NULL, &e),
                 "velk: velk_converter_new: converter is NULL\n");
  EXPECT_MISSING(velk_converter_run(NULL, nothing, NULL, take, &claimed, NULL, NULL, &e),
                 "velk: velk_converter_run: converter is NULL\n");
  EXPECT_MISSING(velk_converter_run(converter, NULL, NULL, take, &claimed, NULL, NULL, &e),
                 "velk: velk_converter_run: read is NULL\n");
  EXPECT_MISSING(velk_converter_run(converter, nothing, NULL, NULL, NULL, NULL, NULL, &e),
                 "velk: velk_converter_run: write is NULL\n");
  EXPECT_MISSING(velk_convert_file(NULL, "in", "out", NULL, NULL, &e),
                 "velk: velk_convert_file: tables is NULL\n");
  EXPECT_MISSING(velk_convert_file(tables, NULL, "out", NULL, NULL, &e),
                 "velk: velk_convert_file: input is NULL\n");
  EXPECT_MISSING(velk_convert_file(tables, "in", NULL, NULL, NULL, &e),
                 "velk: velk_convert_file: output is NULL\n");
  /* A NULL input is refused above with length 1 but accepted with length 0, as an empty input. */
  EXPECT(velk_convert(tables, NULL, 0, &out, &length, NULL, NULL, NULL) == VELK_OK && length == 0);
  velk_free(out);
  /* With NULL, the reading calls answer as if there were nothing to report: no tables means no
     reports, and no error means VELK_OK with an empty message rather than a NULL one. */
  EXPECT(velk_tables_reports(NULL) == 0 && velk_tables_report(NULL, 0) == NULL);
  EXPECT(velk_error_status(NULL) == VELK_OK && strcmp(velk_error_message(NULL), "") == 0);
  EXPECT(velk_error_where(NULL) == NULL);
  EXPECT(velk_convert_file(NULL, "in", "out", NULL, NULL, NULL) == VELK_USAGE);
  velk_converter_free(converter);
  velk_tables_free(tables);

  /* A table source, compiled to its pattern file and to tables, with an option set; and one
   * with an error, whose diagnostics are the message. */
  static const char source[] =
      "option loud\n"
      "case on\n"
      "\"a\" -> \"b\"\n"
      "if loud\n\"!\" -> \"!!\"\nend\n";
  static const char* const loud[] = {"loud"};
  const char* path = "capi_test_source.velk";
  FILE* f = fopen(path, "w");
  EXPECT(f != NULL && fputs(source, f) >= 0 && fclose(f) == 0);
  char* compiled = NULL;
  char* said = NULL;
  EXPECT(velk_compile(path, loud, 1, 0, &compiled, &length, &said, &error) == VELK_OK);
  /* The source names only the small letter; "case on" adds the pair of capitals. The '!' pattern
     is there because the option loud was passed. */
  EXPECT(compiled != NULL && strstr(compiled, "\n\"A\" p \"B\"\n\"!\" p \"!!\"\n") != NULL);
  /* With nothing to say about the source, `said` is set to NULL. */
  EXPECT(length == strlen(compiled) && said == NULL);
  velk_free(compiled);
  EXPECT(velk_tables_fromsource(path, loud, 1, 0, &tables, &error) == VELK_OK);
  EXPECT(velk_convert(tables, "Aa!", 3, &out, &length, NULL, NULL, &error) == VELK_OK);
  EXPECT(strcmp(out, "Bb!!") == 0);
  velk_free(out);
  velk_tables_free(tables);
  f = fopen(path, "w");
  EXPECT(f != NULL && fputs("\"a\" -> <none>\n", f) >= 0 && fclose(f) == 0);
  EXPECT(velk_tables_fromsource(path, NULL, 0, 0, &tables, &error) == VELK_USAGE);
  EXPECT(tables == NULL &&
         strcmp(velk_error_message(error),
                "capi_test_source.velk:1:8: error: no set none is defined here\n") == 0);
  velk_error_free(error);
  error = NULL;
  EXPECT(velk_compile(path, NULL, 0, 0, &compiled, &length, NULL, &error) == VELK_USAGE);
  /* As with the tables, the pointer freed earlier must have been cleared by the failed call. */
  EXPECT(compiled == NULL);
  velk_error_free(error);
  error = NULL;
  remove(path);
  /* The same call on the same path now fails as a file that cannot be opened, not as a faulty
     source. */
  EXPECT(velk_tables_fromsource(path, NULL, 0, 0, &tables, &error) == VELK_FILE);
  velk_error_free(error);

  stretches();

  /* Failures inside stretches count too, because they share the one counter. */
  if (failures > 0) fprintf(stderr, "%d failed\n", failures);
  return failures > 0 ? 1 : 0;
}
