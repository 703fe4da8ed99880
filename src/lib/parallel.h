// One large input on several cores: a regular file cut into stretches translated at once on
// several threads, with exactly the output, messages and descriptor offset of one run over it.
// Whether a table's inputs may be cut is its plan's (compiled.h: `splittable` when table 0,
// where every translation starts, only replaces and drops and is not restrictive, so that no
// decision switches tables, writes a message, stops the run or reads past its window; `cut`
// unless one run keeps up anyway); how they are handed over is the translator's rule
// (translator.h, recordplan).
// Tested by parallel_test.cc, tests/edges/threads-under-limits.sh and fuzz_convert.
//
// Everything such a run needs is had before the output is touched: the threads are started and
// every buffer is allocated when it is prepared, and where the threads or the memory cannot be
// had (a limit of address space, of processes, a container's thread cap), it starts fewer, or
// none, and the caller translates in one run. A prepared run owns its threads: whatever ends it,
// its destruction stops and joins them.
#ifndef VELK_LIB_PARALLEL_H_
#define VELK_LIB_PARALLEL_H_

#include <memory>

#include "compiled.h"
#include "velk/velk.hpp"

namespace velk::detail {

/// The threads a conversion may use: the processors the process may run on (its affinity
/// mask), at most `most` (0: no limit).
unsigned usablethreads(unsigned most);

class splitrun;

/// A conversion of one regular file on several threads, ready to write: its threads started,
/// its memory allocated. Empty when the input is not worth cutting, or the threads or memory
/// could not be had.
class preparedsplit {
 public:
  preparedsplit();
  explicit preparedsplit(std::unique_ptr<splitrun> run);
  preparedsplit(preparedsplit&&) noexcept;
  preparedsplit& operator=(preparedsplit&&) noexcept;
  ~preparedsplit();  // stops and joins the threads

  explicit operator bool() const { return run_ != nullptr; }

  /// Writes the translation to `to` and tells `options.onreport` what one run would report
  /// (a zero byte that ends the input), after the output. Leaves the descriptor where it
  /// stood; the caller puts it after what was translated.
  runresult run(sink& to, const runoptions& options);

 private:
  std::unique_ptr<splitrun> run_;
};

/// Prepares the conversion of the regular file open on `fd`, from where it stands, on several
/// threads, when it is large enough to gain and `t` is splittable.
preparedsplit preparesplit(const velk::tables& t, int fd, const runoptions& options);

}  // namespace velk::detail

#endif  // VELK_LIB_PARALLEL_H_
