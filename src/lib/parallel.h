// One large input on several cores: a regular file cut into stretches translated at once on
// several threads, with exactly the output and messages of one run over it. Tested by
// parallel_test.cc.
#ifndef VELK_LIB_PARALLEL_H_
#define VELK_LIB_PARALLEL_H_

#include <optional>

#include "compiled.h"
#include "velk/velk.hpp"

namespace velk::detail {

/// Whether a translation by `t` can be cut anywhere: its only state is the place in the input.
/// So it is when table 0, where every translation starts, only replaces and drops and is not
/// restrictive: no decision switches tables, writes a message, stops the run or reads past its
/// window (a pass-through operation would, and give characters back).
bool splittable(const compiledtables& t);

/// The threads a conversion may use: the processors the process may run on (its affinity
/// mask), at most `most` (0: no limit).
unsigned usablethreads(unsigned most);

/// Converts the regular file open on `fd`, from where it stands, to `to` on several threads,
/// when it is large enough to gain and `t` is splittable; nothing when it is not (the caller
/// converts it in one run). The descriptor is left after what was read.
std::optional<runresult> convertinparallel(const velk::tables& t, int fd, sink& to,
                                           const runoptions& options);

}  // namespace velk::detail

#endif  // VELK_LIB_PARALLEL_H_
