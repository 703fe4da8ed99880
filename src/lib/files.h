// Opening the files of a conversion by name, with the command's guarantees: descriptors the
// process was given are used as they stand, an input that is a directory is refused, and an
// output that is the input or the pattern file is refused before anything is truncated.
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

/// Opens `name` for reading, refusing a directory; -1 when it cannot.
int openforreading(const std::string& name);

/// Opens the input `name`. A name of a descriptor the process was given (/dev/stdin,
/// /dev/fd/N, /proc/self/fd/N, or any name of the file such a descriptor has open for reading)
/// is read through that descriptor, from where it stands, and refused when it is a directory or
/// not open for reading. Throws "velk: can't open NAME" (status 2).
openedfile openinputfile(const std::string& name);

/// Opens the output `name` for writing. It refuses, before anything is truncated, a regular
/// file that is the open input or the tables' pattern file (checked in that order), which it
/// must not destroy; only then is a regular file emptied. A name of a descriptor the process
/// was given (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N, or any name of the file
/// such a descriptor has open for writing) is written through that descriptor as it stands:
/// nothing is truncated, and its offset and append mode are kept. Throws "velk: can't create
/// NAME" (with ": same file as OTHER" for a refusal), status 2.
openedfile createoutputfile(const std::string& name, const openedfile& input,
                            const std::string& inputname, const compiledtables& tables);

/// Closes `file` if velk opened it; false if closing failed.
bool closefile(const openedfile& file);

}  // namespace velk::detail

#endif  // VELK_LIB_FILES_H_
