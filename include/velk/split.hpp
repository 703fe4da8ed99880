// One file converted by many processes at once, exactly: the pieces of velk's run on several
// cores, for a driver of one's own (MPI, a job array, GNU parallel, a Dask cluster).
//
//   velk::converter c(t);                                   // one for each thread
//   velk::stretch s = velk::translatestretch(c, fd, begin, end, size, partsink);
//   ... anywhere that reads the file, each stretch's run's output kept (memory, a file) ...
//   velk::stretchjoin join;                                 // then in order, in one place:
//   velk::piece p = join.add(s, &following);                // bytes [p.from, p.to) of its output
//
// A driver cuts a regular file into stretches of any lengths (a few MiB or more each pays) and
// has each translated, from its first byte as if a decision began there, by translatestretch,
// which writes its run's output to a sink and returns a `stretch`: what the run found, and the
// records of where its first and last decisions begin. A stretch is small (tens of KiB) and
// travels as bytes (serialize, deserialize). Joined in the order of the input, the records tell
// for each stretch which bytes of its run's output belong to the whole output: the output of
// one hands over to the next's at the first place where both took a decision, and from there
// the two agree byte for byte. Those pieces put together in order are exactly what one run
// writes. Where two runs take no decision at the same place near their cut (a table built to
// defeat it), the rest of the input is translated in one run from the last decision known to
// be true (translaterest); so it is too when the file has grown past the size the driver gave.
// After the last stretch the join has what one run reports of a zero byte that ended the input
// (zeroreport), at the same place, and how many bytes were translated.
//
// Only tables whose translation has no state but the place in the input can be cut: table 0
// only replaces and drops and is not restrictive (splittable), so that no decision switches
// tables, writes a message, stops the run or reads past its window, and such tables report
// nothing but a zero byte. Every stretch of one file must be translated with the same tables.
#ifndef VELK_SPLIT_HPP_
#define VELK_SPLIT_HPP_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velk/velk.hpp"

namespace velk {

/// Whether the conversions of `t` can be cut into stretches: table 0 only replaces and drops
/// and is not restrictive.
bool splittable(const tables& t);

/// A decision's place, as a stretch's run records it: where it begins in the input, counted
/// from the stretch's first byte, and how many bytes the run had written before it.
struct boundary {
  long long input = 0;
  long long output = 0;
  friend bool operator==(const boundary&, const boundary&) = default;
};

/// A stretch of the input, translated: what its run found, and the records of its decisions
/// near its two ends. Offsets are in bytes from the start of the input.
struct stretch {
  long long begin = 0;        // its first byte
  long long end = 0;          // past its last; where the input ended, when it ended within it
  long long reach = 0;        // how far past `end` its run went on recording
  bool reachesend = false;    // it reaches the size the driver gave: nothing follows it then
  bool endsinput = false;     // the input ends within it: its end, a zero byte, a read error
  bool grew = false;          // it reaches the size given, and the file goes on past it
  bool readfailed = false;    // reading the file failed within it
  long long written = 0;      // the bytes its run wrote
  long long countedfrom = 0;  // its newlines are counted from here (its first byte, but for a
  long long countedto = 0;    // rest) to here (its end, a zero byte, or all a last one read)
  long long newlines = 0;
  long long zero = -1;       // where a zero byte ends the input, when one does within it
  long long zerocolumn = 0;  // the zero byte's column in bytes and in characters
  long long zerocharcolumn = 0;
  long long afterzero = 0;  // the bytes of the file from the zero byte on, when it was read
  std::vector<boundary> firstdecisions;  // those that begin near its start (none for byte 0)
  std::vector<boundary> lastdecisions;   // those from near its end on

  /// The stretch as bytes, for a driver to send or keep.
  std::string serialize() const;
  /// A stretch from the bytes `serialize` made. Throws `error` (status 1) for anything else.
  static stretch deserialize(std::string_view bytes);
};

/// What a stretch gives the whole output: the bytes [from, to) of its run's output. Where no
/// hand-over to the next stretch was found, `rest` is where the rest of the input begins, to
/// be translated in one run (translaterest, given this piece) after these bytes.
struct piece {
  long long from = 0;
  long long to = 0;
  bool complete = false;    // the output is whole after it (and after the rest, where there is one)
  long long rest = -1;      // -1: the next stretch follows
  long long countfrom = 0;  // (for translaterest) where the rest's lines are counted from
};

/// Translates the stretch [begin, end) of the regular file open on `fd` (read with pread(2)
/// from the file's start; its offset is left as it stands) from its first byte, with the
/// tables of `c`, writing its run's output to `to`. `size` is the file's size when the driver
/// cut it: the stretch that reaches it reads on to the file's end. A stretch reads a few KiB
/// past its end. Throws `error`: status 1 where the tables cannot be cut or the stretch is not
/// one, 2 when writing to `to` failed; a failed read is the stretch's `readfailed`, ending
/// the input there, as it ends one run's.
stretch translatestretch(converter& c, int fd, long long begin, long long end, long long size,
                         sink& to);

/// Translates the rest of the file open on `fd`, from the place `p` names (a piece whose `rest`
/// is set), to the file's end in one run, writing it to `to`. Its piece is all it wrote.
stretch translaterest(converter& c, int fd, const piece& p, sink& to);

/// The stretches of one input joined, in order, into one run's output.
class stretchjoin {
 public:
  /// The piece that stretch `s` gives the output, where `next` is the stretch after it (null
  /// when there is none: a stretch that does not end the input then hands over to a rest).
  /// After a piece with `rest`, the next stretch to add is the rest's. Throws `error` (status
  /// 1) for a stretch out of order.
  piece add(const stretch& s, const stretch* next);

  /// Whether the output is whole: the last stretch, or the rest, has been added.
  bool complete() const { return complete_; }
  /// Once complete: the bytes of input translated (up to a zero byte that ended it), and
  /// whether reading failed on the way (as "velk: can't read" after one run).
  long long consumed() const { return consumed_; }
  bool readfailed() const { return readfailed_; }
  /// Once complete: what one run reports of a zero byte that ended the input with bytes after
  /// it, after its output; none where no zero byte did.
  std::optional<report> zeroreport() const;

 private:
  long long expected_ = 0;  // where the next stretch must begin
  bool rest_ = false;       // ...and whether it must be the rest
  long long countfrom_ = 0;
  long long from_ = 0;      // where the next stretch's output begins to count...
  long long frompos_ = 0;   // ...and the true decision there, in the input
  long long newlines_ = 0;  // before the zero byte
  bool complete_ = false;
  bool readfailed_ = false;
  long long consumed_ = 0;
  long long zero_ = -1;
  long long zerocolumn_ = 0;
  long long zerocharcolumn_ = 0;
  long long afterzero_ = 0;
};

}  // namespace velk

#endif  // VELK_SPLIT_HPP_
