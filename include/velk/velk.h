/* velk's C interface: pattern tables and conversions through them, for C programs and for
 * every other language's foreign function interface.
 *
 *   velk_tables* t = NULL;
 *   velk_error* e = NULL;
 *   if (velk_tables_fromfile("t.pat", NULL, NULL, &t, &e) != VELK_OK) { ... velk_error_message(e) }
 *   char* out = NULL; size_t n = 0;
 *   velk_convert(t, "text", 4, &out, &n, NULL, NULL, &e);
 *   velk_free(out); velk_tables_free(t);
 *
 * Handles are opaque. Every function that can fail returns a status (VELK_OK, or the exit
 * status velk gives: VELK_USAGE, VELK_FILE, VELK_MEMORY, VELK_INTERNAL) and, when `error` is
 * not NULL, sets *error to an error that tells velk's message; free it with velk_error_free.
 * Where no memory is left even for the error, *error is NULL and the status still says why.
 * A NULL handle or pointer where a call needs an object is refused with VELK_USAGE and a
 * message naming the call and the argument; the calls that return no status take NULL as
 * nothing (no reports, no error). File names are zero-terminated.
 * A tables handle never changes once made: any number of threads may convert with it at once.
 * A converter handle is one conversion at a time. Reports (velk's messages: illegal lines,
 * illegal characters, "e" patterns, the mode at the end) reach a callback with a user pointer;
 * what a report points to lives only during the call. Nothing is written to standard error.
 */
#ifndef VELK_VELK_H_
#define VELK_VELK_H_

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
  VELK_OK = 0,
  VELK_USAGE = 1,   /* an unknown command or table number in the pattern file; push-back
                       full; a NULL where the call needs an object */
  VELK_FILE = 2,    /* a file cannot be opened, created, read or written */
  VELK_MEMORY = 3,  /* no memory */
  VELK_INTERNAL = 4 /* a pattern with an unknown action code matched (never a caller's
                       mistake) */
};

typedef enum velk_reportkind {
  VELK_ILLEGAL_LINE,
  VELK_ILLEGAL_CHARACTER,
  VELK_ERROR_PATTERN,
  VELK_MODE_AT_END,
  VELK_ZERO_BYTE,
  VELK_UNKNOWN_COMMAND, /* errors only, from here on */
  VELK_ILLEGAL_TABLE,
  VELK_UNKNOWN_ACTION,
  VELK_PUSHBACK_FULL
} velk_reportkind;

/* One message of velk with its place: in an input, bytes from its start and lines and columns
 * from 1 (`column` in bytes, `charcolumn` in characters); in a pattern file, its physical
 * lines and byte columns. */
typedef struct velk_report {
  velk_reportkind kind;
  int table;        /* the table in force or named; -1 where none is */
  long long offset; /* -1: not known */
  long long line;   /* 0: not known */
  long long column;
  long long nearline;    /* the line velk's message gives ("near line") */
  const char* bytes;     /* what it is about: the character, the match, the line */
  size_t length;         /* of `bytes` */
  long long patternline; /* the pattern's line in the pattern file; 0: none */
  long long count;       /* VELK_ZERO_BYTE: how many bytes were not translated */
  const char* message;   /* exactly what velk writes, line end included */
  long long charcolumn;  /* the column in characters (a valid UTF-8 sequence is one, any
                            other byte one); 0: not known, as in a pattern file */
} velk_report;

typedef struct velk_tables velk_tables;
typedef struct velk_converter velk_converter;
typedef struct velk_error velk_error;

/* Called with each report; `user` is the pointer given with the callback. */
typedef void (*velk_report_fn)(void* user, const velk_report* report);
/* Copies at most `room` bytes of input to `to`; returns how many, 0 at the end, -1 on error.
 * A count above `room` (or below -1) is an error: the run ends with VELK_FILE, "velk: can't
 * read the input", and nothing it wrote is converted. */
typedef ptrdiff_t (*velk_read_fn)(void* user, char* to, size_t room);
/* Takes `length` bytes of output; returns 0, or non-zero when they could not be written (the
 * run then reads no more). */
typedef int (*velk_write_fn)(void* user, const char* bytes, size_t length);

/* velk's version, as its banner gives it ("1.1b"). */
const char* velk_version(void);

/* Reads the pattern file `path` (or `length` bytes of `text`, named `name` in messages) to its
 * "@end" line or its end and compiles its tables into *tables. Reports go to `onreport` as the
 * file is read; they are also kept (velk_tables_report). */
int velk_tables_fromfile(const char* path, velk_report_fn onreport, void* user,
                         velk_tables** tables, velk_error** error);
int velk_tables_fromtext(const char* text, size_t length, const char* name, velk_report_fn onreport,
                         void* user, velk_tables** tables, velk_error** error);
/* Compiles the table source `path` (velk-source(5)) with the options `defines` (`ndefines`
 * names; NULL when none) set, as its inverse when `inverse` is not 0, and reads the pattern file
 * it gives into *tables; the places of its patterns are in the source. A source with errors
 * gives VELK_USAGE, a file that cannot be read VELK_FILE, with the compiler's diagnostics as
 * the error's message. */
int velk_tables_fromsource(const char* path, const char* const* defines, size_t ndefines,
                           int inverse, velk_tables** tables, velk_error** error);
/* Compiles the table source `path` as velkcheck --compile does, into the pattern file it
 * gives: *patternfile (zero-terminated, freed with velk_free) of *length bytes, and, when
 * `messages` is not NULL, the compiler's diagnostics, warnings too, in *messages
 * (zero-terminated, one a line; NULL when there are none; freed with velk_free). Fails as
 * velk_tables_fromsource does. */
int velk_compile(const char* path, const char* const* defines, size_t ndefines, int inverse,
                 char** patternfile, size_t* length, char** messages, velk_error** error);
void velk_tables_free(velk_tables* tables);
/* How many reports the pattern file gave, and the one at `index` (NULL past the last); 0 and
 * NULL for NULL tables. */
size_t velk_tables_reports(const velk_tables* tables);
const velk_report* velk_tables_report(const velk_tables* tables, size_t index);

/* Converts `length` bytes of `input` (NULL with a length of 0: nothing) from table 0. On
 * VELK_OK, *output holds the output (with a terminating zero not counted in *outputlength), to
 * be freed with velk_free. After VELK_INTERNAL, *output holds what was written before velk
 * stopped; after any other failure it is NULL. */
int velk_convert(const velk_tables* tables, const char* input, size_t length, char** output,
                 size_t* outputlength, velk_report_fn onreport, void* user, velk_error** error);
void velk_free(void* memory);

/* A converter, for inputs read and outputs written piece by piece: the output is given to
 * `write` as soon as it is decided (only the bytes of an undecided window wait for more
 * input). */
int velk_converter_new(const velk_tables* tables, velk_converter** converter, velk_error** error);
void velk_converter_free(velk_converter* converter);
int velk_converter_run(velk_converter* converter, velk_read_fn read, void* reader,
                       velk_write_fn write, void* writer, velk_report_fn onreport, void* user,
                       velk_error** error);

/* Converts the file `input` to the file `output` with every guarantee of the velk command
 * (see velk(1)): an output that is the input or the pattern file is refused before anything
 * is truncated, and a run that fails before translating leaves an existing output as it was. */
int velk_convert_file(const velk_tables* tables, const char* input, const char* output,
                      velk_report_fn onreport, void* user, velk_error** error);

/* One file converted by many processes at once, exactly (velk/split.hpp): each stretch of a
 * regular file [begin, end) is translated from its first byte by velk_stretch_translate, its
 * run's output going to `write` (memory, a file of its own), and gives a velk_stretch: what
 * the run found and the records of its decisions near its ends, which travel as bytes
 * (velk_stretch_save, velk_stretch_load). A velk_join takes the stretches in order and tells of
 * each the bytes [from, to) of its run's output that belong to the whole output; put together
 * they are what one run writes. Where a piece's `rest` is not -1, the rest of the input is
 * translated in one run by velk_stretch_rest, and that stretch is added next. Only tables
 * whose table 0 replaces and drops alone and is not restrictive can be cut
 * (velk_splittable); every stretch of a file must be translated with the same tables. */
typedef struct velk_stretch velk_stretch;
typedef struct velk_join velk_join;

typedef struct velk_piece {
  long long from; /* the bytes [from, to) of the stretch's run's output are the output's */
  long long to;
  int complete;        /* the output is whole after it (and after the rest, if any) */
  long long rest;      /* -1, or where the rest begins, to translate with velk_stretch_rest */
  long long countfrom; /* for velk_stretch_rest */
} velk_piece;

typedef struct velk_stretch_facts {
  long long begin;   /* its first byte */
  long long end;     /* past its last; where the input ended, when it ended within it */
  int endsinput;     /* the input ends within it: no stretch after it counts */
  int grew;          /* it reaches the size given, and the file goes on past it */
  int readfailed;    /* reading the file failed within it */
  long long written; /* the bytes its run wrote */
  long long zero;    /* where a zero byte ends the input within it; -1: none does */
} velk_stretch_facts;

/* 1 when the conversions of `tables` can be cut into stretches, else 0 (and for NULL). */
int velk_splittable(const velk_tables* tables);
/* Translates the stretch [begin, end) of the regular file open on `fd` (read with pread from
 * the file's start) with the tables of `converter`, writing its run's output to `write`; `size`
 * is the file's size when it was cut (the stretch that reaches it reads on to its end). On
 * VELK_OK, *stretch is a new stretch (velk_stretch_free). VELK_USAGE for tables that cannot
 * be cut or a stretch that is none, VELK_FILE when `write` failed. */
int velk_stretch_translate(velk_converter* converter, int fd, long long begin, long long end,
                           long long size, velk_write_fn write, void* writer,
                           velk_stretch** stretch, velk_error** error);
/* Translates the rest of the file open on `fd` from where `piece` says, in one run. */
int velk_stretch_rest(velk_converter* converter, int fd, const velk_piece* piece,
                      velk_write_fn write, void* writer, velk_stretch** stretch,
                      velk_error** error);
/* The stretch as bytes: *bytes (freed with velk_free) of *length bytes; and a stretch from
 * such bytes (VELK_USAGE for anything else). */
int velk_stretch_save(const velk_stretch* stretch, char** bytes, size_t* length,
                      velk_error** error);
int velk_stretch_load(const char* bytes, size_t length, velk_stretch** stretch, velk_error** error);
/* What the stretch's run found; all zero (`zero` -1) for NULL. */
velk_stretch_facts velk_stretch_factsof(const velk_stretch* stretch);
void velk_stretch_free(velk_stretch* stretch);

int velk_join_new(velk_join** join, velk_error** error);
/* Sets *piece to what `stretch` gives the output, `next` being the stretch after it (NULL
 * where there is none: a stretch that does not end the input then hands over to a rest).
 * VELK_USAGE for a stretch out of order. */
int velk_join_add(velk_join* join, const velk_stretch* stretch, const velk_stretch* next,
                  velk_piece* piece, velk_error** error);
/* 1 once the last stretch, or the rest, has been added; then the bytes of input translated,
 * and 1 where reading failed on the way ("velk: can't read" after one run). */
int velk_join_complete(const velk_join* join);
long long velk_join_consumed(const velk_join* join);
int velk_join_readfailed(const velk_join* join);
/* Once complete: gives `onreport` what one run reports of a zero byte that ended the input,
 * to be told after the output; nothing where none did. */
void velk_join_zeroreport(const velk_join* join, velk_report_fn onreport, void* user);
void velk_join_free(velk_join* join);

/* The error's status and message; VELK_OK and "" for NULL. */
int velk_error_status(const velk_error* error);
const char* velk_error_message(const velk_error* error);
/* Where the error is, for an unknown command, table number or action code; else NULL. */
const velk_report* velk_error_where(const velk_error* error);
void velk_error_free(velk_error* error);

#ifdef __cplusplus
}
#endif

#endif /* VELK_VELK_H_ */
