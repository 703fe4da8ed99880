// Opening the files of a conversion by name, with the command's guarantees: a name is opened by
// name, with the conversion's own descriptor, but for the explicit names of descriptors
// (/dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N), which are used as they
// stand; an input that is a directory is refused, and an output that is the input or the
// pattern file is refused before anything is truncated.
// Tested by the file cases in tests/cli and the edge cases in tests/edges.
#ifndef VELK_LIB_FILES_H_
#define VELK_LIB_FILES_H_

#include <string>

#include "compiled.h"

namespace velk::detail {

/// An open file: its descriptor, and whether velk opened it (and closes it) or was given it.
struct openedfile {
  int fd = -1;
  bool own = false;
};

/// Throws "velk: can't open NAME: the name holds a zero byte" (`what`: "open" or "create"),
/// status 2, for a name the system would cut at its zero byte, and so open another file.
void refuseunnamable(const std::string& name, const char* what = "open");

/// Opens `name` for reading, refusing a directory; -1 when it cannot.
int openforreading(const std::string& name);

/// Opens the input `name`. A name of a descriptor (/dev/stdin, /dev/fd/N, /proc/self/fd/N) is
/// read through that descriptor, from where it stands, and refused when it is a directory or
/// not open for reading. Throws "velk: can't open NAME" (status 2), and refuses a name that
/// holds a zero byte.
openedfile openinputfile(const std::string& name);

/// Opens the output `name` for writing. It refuses, before anything is truncated, a regular
/// file that is the open input or the tables' pattern file (checked in that order), which it
/// must not destroy; only then is a regular file emptied. A name of a descriptor (/dev/stdout,
/// /dev/stderr, /dev/fd/N, /proc/self/fd/N) is written through that descriptor as it stands:
/// nothing is truncated, and its offset and append mode are kept. Throws "velk: can't create
/// NAME" (with ": same file as OTHER" for a refusal), status 2.
openedfile createoutputfile(const std::string& name, const openedfile& input,
                            const std::string& inputname, const compiledtables& tables);

/// Closes `file` if velk opened it; false if closing failed.
bool closefile(const openedfile& file);

}  // namespace velk::detail

#endif  // VELK_LIB_FILES_H_
