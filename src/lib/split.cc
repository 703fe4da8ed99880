// Stretches of one file and their join (split.h, velk/split.hpp). Tested by split_test.cc,
// against one run over inputs and tables made to defeat the hand-over, and through the run on
// several cores by parallel_test.cc.
//
// The join is the writer's walk of the run on several cores, one stretch at a time: stretch 0
// starts where the input starts, so it is true; each is true from its hand-over on, and its
// output counts from the hand-over's place in it. The hand-over out of a stretch is the first
// place at or past where it became true that both its last records and the next stretch's first
// records hold; where none does, the rest is translated in one run from the last decision of
// the stretch known to be true that saw its whole window.
#include "split.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <utility>

#include "failure.h"
#include "reports.h"
#include "translator.h"
#include "utf8.h"

namespace velk {

namespace detail {

translator& translatorof(converter& c) { return *c.state_; }

namespace {

// The bytes read at a time where lines are counted, or characters, outside a run.
constexpr std::size_t kCountBlock = 16384;
using countblock = std::array<char, kCountBlock>;

// pread(2) of up to `n` bytes at input offset `at` of `file`, again after an interruption.
ssize_t preadat(const stretchfile& file, char* to, std::size_t n, long long at) {
  for (;;) {
    const ssize_t got = pread(file.fd, to, n, static_cast<off_t>(file.start + at));
    if (got >= 0 || errno != EINTR) return got;
  }
}

// Newlines, and where the last one is, among bytes counted in the order of the input.
struct linecount {
  long long newlines = 0;
  long long last = -1;  // the input offset of the last newline counted

  // Counts the `n` bytes at `bytes`, which are the input's from offset `at` on.
  void count(const char* bytes, std::size_t n, long long at) {
    newlines += countnewlines(bytes, n);
    if (const void* nl = memrchr(bytes, '\n', n); nl != nullptr) {
      last = at + (static_cast<const char*>(nl) - bytes);
    }
  }
};

// Counts the newlines of the input's bytes [from, to), a block at a time.
void countlines(const stretchfile& file, long long from, long long to, linecount* lines) {
  countblock block;
  while (from < to) {
    const auto n = static_cast<std::size_t>(std::min<long long>(kCountBlock, to - from));
    const ssize_t got = preadat(file, block.data(), n, from);
    if (got <= 0) break;
    lines->count(block.data(), static_cast<std::size_t>(got), from);
    from += got;
  }
}

// The offset of the last newline before input offset `at`, searched back a block at a time;
// -1 where none is.
long long newlinebefore(const stretchfile& file, long long at) {
  countblock block;
  while (at > 0) {
    const long long from = std::max<long long>(0, at - static_cast<long long>(kCountBlock));
    const ssize_t got = preadat(file, block.data(), static_cast<std::size_t>(at - from), from);
    if (got <= 0) return -1;
    if (const void* nl = memrchr(block.data(), '\n', static_cast<std::size_t>(got));
        nl != nullptr) {
      return from + (static_cast<const char*>(nl) - block.data());
    }
    at = from;
  }
  return -1;
}

// The columns of the zero byte at `s.zero`, from the newline before it (`last`, -1 for none),
// its characters counted a block at a time; and the bytes the file holds from it on.
void placezero(const stretchfile& file, long long last, stretch& s) {
  countblock block;
  charcount chars;
  for (long long from = last + 1; from < s.zero;) {
    const auto n = static_cast<std::size_t>(std::min<long long>(kCountBlock, s.zero - from));
    const ssize_t got = preadat(file, block.data(), n, from);
    if (got <= 0) break;
    const auto read = static_cast<std::size_t>(got);
    // A UTF-8 sequence may go on into the next block; none goes on past the zero byte.
    const std::size_t counted = from + got < s.zero && read > 3 ? read - 3 : read;
    chars.add(block.data(), counted, read);
    from += static_cast<long long>(counted);
  }
  s.zerocolumn = s.zero - last;
  s.zerocharcolumn = chars.column();
  struct stat st {};
  s.afterzero =
      fstat(file.fd, &st) == 0 ? static_cast<long long>(st.st_size) - file.start - s.zero : -1;
}

// What a stretch's run reads: the file from the stretch's first byte, straight from the
// descriptor, at most `until` bytes, counting the newlines of the bytes [countfrom, counted).
struct stretchreader {
  const stretchfile& file;
  long long from;       // the run's first byte, in the input
  long long until;      // bytes it may read
  long long countfrom;  // newlines are counted from here...
  long long counted;    // ...up to here (or a zero byte), from the run's first byte
  linecount* lines;
  long long at = 0;  // bytes read
  bool failed = false;

  std::ptrdiff_t pull(char* to, std::size_t room) {
    const long long n = std::min(static_cast<long long>(room), until - at);
    if (n <= 0) return 0;
    const ssize_t got = preadat(file, to, static_cast<std::size_t>(n), from + at);
    if (got < 0) failed = true;
    if (got <= 0) return got;
    count(to, got);
    at += got;
    return got;
  }

  // Counts the newlines of the `got` bytes just read at `to` that lie in [countfrom, counted).
  void count(const char* to, ssize_t got) {
    const long long first = std::max(at, countfrom);
    const long long past = std::min(at + got, counted);
    if (first >= past) return;
    const char* own = to + (first - at);
    auto n = static_cast<std::size_t>(past - first);
    if (const void* zero = std::memchr(own, 0, n); zero != nullptr) {
      n = static_cast<std::size_t>(static_cast<const char*>(zero) - own);
      counted = first + static_cast<long long>(n);
    }
    lines->count(own, n, from + first);
  }
};

// Runs `t` over what `reader` reads into `to`, recording as `plan` says.
void translatewith(translator& t, stretchreader& reader, sink& to, const recordplan& plan) {
  source from =
      source::callback([r = &reader](char* into, std::size_t room) { return r->pull(into, room); });
  const runoptions quiet;  // a splittable table reports nothing but a zero byte, told after
  t.start(from, to, quiet, plan);
  t.run();
}

// Where the zero byte that ended the run of `s` is, with its columns; lines counted from
// `s.countedfrom`.
void notezero(const stretchfile& file, const linecount& lines, stretch& s) {
  const long long last = lines.last >= 0 ? lines.last : newlinebefore(file, s.countedfrom);
  placezero(file, last, s);
}

}  // namespace

void reserverecords(stretch& s, const stretchreach& reach) {
  // Each decision consumes a byte at least: the records hold as many as there are bytes.
  s.firstdecisions.reserve(static_cast<std::size_t>(reach.overlap) + 1);
  s.lastdecisions.reserve(static_cast<std::size_t>(reach.lead + reach.overlap + kMargin) +
                          kWindowSize + 1);
}

bool runstretch(translator& t, const stretchfile& file, long long size, const stretchreach& reach,
                stretch& s, sink& to) {
  // Everything but the stretch's place and its records' room is the run's to find.
  {
    stretch place;
    place.begin = s.begin;
    place.end = s.end;
    place.firstdecisions = std::move(s.firstdecisions);
    place.lastdecisions = std::move(s.lastdecisions);
    place.firstdecisions.clear();
    place.lastdecisions.clear();
    s = std::move(place);
  }
  const long long length = s.end - s.begin;
  const bool final = s.end >= size;
  const long long until = length + reach.overlap + kMargin;
  s.reach = reach.overlap;
  s.reachesend = final;
  recordplan plan;
  plan.head = s.begin == 0 ? 0 : reach.overlap;
  plan.tail = std::max<long long>(0, length - reach.lead);
  plan.first = &s.firstdecisions;
  plan.last = &s.lastdecisions;
  // The stretch that reaches the end counts the lines of all it reads: it may end the input.
  linecount lines;
  stretchreader reader{file, s.begin, until, 0, final ? until : length, &lines};
  translatewith(t, reader, to, plan);
  // The input ends at the first zero byte: what follows it is never translated. The stretch
  // that reaches the end ends the input where its run found the end, unless the file reaches
  // past all it could read: it grew, and the rest is translated in one run.
  const long long zeroat = t.zerobyte();
  const long long read = t.bytesread();
  if (zeroat >= 0 && (zeroat < length || final)) {
    s.zero = s.begin + zeroat;
    s.endsinput = true;
  }
  if (read < length || (final && read < until)) s.endsinput = true;
  if (final && !s.endsinput) s.grew = true;
  if (reader.failed) s.readfailed = s.endsinput = true;
  if (s.endsinput) s.end = s.begin + read;
  s.written = t.byteswritten();
  s.countedfrom = s.begin;
  s.countedto = s.begin + std::min(reader.counted, read);
  s.newlines = lines.newlines;
  if (s.zero >= 0) notezero(file, lines, s);
  return !t.result().writefailed;
}

bool runrest(translator& t, const stretchfile& file, const piece& p, stretch& s, sink& to) {
  s = stretch{};  // its records are kept empty: nothing follows a rest
  s.begin = p.rest;
  s.countedfrom = p.countfrom;
  s.reachesend = s.endsinput = true;
  // Its lines are counted from where those of the stretches before it stop.
  linecount lines;
  countlines(file, p.countfrom, p.rest, &lines);
  stretchreader reader{file,      p.rest, LLONG_MAX, std::max<long long>(0, p.countfrom - p.rest),
                       LLONG_MAX, &lines};
  translatewith(t, reader, to, recordplan{});
  const long long read = t.bytesread();
  s.end = s.begin + read;
  s.readfailed = reader.failed;
  s.written = t.byteswritten();
  s.countedto = std::max(p.countfrom, s.begin + std::min(reader.counted, read));
  s.newlines = lines.newlines;
  if (t.zerobyte() >= 0) {
    s.zero = s.begin + t.zerobyte();
    notezero(file, lines, s);
  }
  return !t.result().writefailed;
}

}  // namespace detail

namespace {

[[noreturn]] void misuse(const std::string& what) {
  throw error(kExitUsage, "velk: " + what + "\n");
}

// The first place where both `s` and the stretch after it took a decision, at or past
// `frompos` and within reach of the records; null when there is none. Sets `nextfrom` to
// where the next stretch's output counts from there.
const boundary* findhandover(const stretch& s, const stretch& next, long long frompos,
                             long long* nextfrom) {
  // Both records run in the order of the input: the first place in both is found in one walk
  // through them.
  auto first = next.firstdecisions.begin();
  for (const boundary& b : s.lastdecisions) {
    const long long at = b.input + s.begin;
    if (at < next.begin || at < frompos || at > s.end + s.reach) continue;
    while (first != next.firstdecisions.end() && first->input + next.begin < at) ++first;
    if (first == next.firstdecisions.end()) return nullptr;
    if (first->input + next.begin == at) {
      *nextfrom = first->output;
      return &b;
    }
  }
  return nullptr;
}

// The last true decision of `s` that saw its whole window, where the rest is translated from:
// its own hand-over at `frompos`, where its output counts from `from`, or one recorded after it.
boundary resumepoint(const stretch& s, long long frompos, long long from) {
  boundary resume{frompos - s.begin, from};
  for (const std::vector<boundary>* records : {&s.firstdecisions, &s.lastdecisions}) {
    for (const boundary& b : *records) {
      const long long at = b.input + s.begin;
      if (at >= frompos && at <= s.end + s.reach && b.input > resume.input) resume = b;
    }
  }
  return resume;
}

}  // namespace

piece stretchjoin::add(const stretch& s, const stretch* next) {
  if (complete_) misuse("the output is whole: no stretch follows");
  if (s.begin != expected_ || s.countedfrom != (rest_ ? countfrom_ : s.begin)) {
    misuse("the stretch at " + std::to_string(s.begin) + " is not the one that follows (at " +
           std::to_string(expected_) + (rest_ ? ", the rest" : "") + ")");
  }
  if (!s.endsinput && rest_) misuse("a rest must end the input");
  if (!s.endsinput && next != nullptr && next->begin != s.end) {
    misuse("the stretch after the one at " + std::to_string(s.begin) + " must begin at " +
           std::to_string(s.end));
  }
  piece p;
  p.from = from_;
  newlines_ += s.newlines;
  if (s.endsinput) {
    p.to = s.written;
    p.complete = complete_ = true;
    readfailed_ = s.readfailed;
    consumed_ = s.zero >= 0 ? s.zero : s.end;
    zero_ = s.zero;
    zerocolumn_ = s.zerocolumn;
    zerocharcolumn_ = s.zerocharcolumn;
    afterzero_ = s.afterzero;
    return p;
  }
  long long nextfrom = 0;
  const boundary* handover =
      s.grew || next == nullptr ? nullptr : findhandover(s, *next, frompos_, &nextfrom);
  if (handover == nullptr) {
    const boundary resume = resumepoint(s, frompos_, from_);
    p.to = resume.output;
    p.rest = s.begin + resume.input;
    p.countfrom = s.countedto;
    expected_ = p.rest;
    countfrom_ = p.countfrom;
    rest_ = true;
    from_ = 0;
    frompos_ = p.rest;
    return p;
  }
  p.to = handover->output;
  from_ = nextfrom;
  frompos_ = handover->input + s.begin;
  expected_ = s.end;
  return p;
}

std::optional<report> stretchjoin::zeroreport() const {
  if (!complete_ || zero_ < 0) return std::nullopt;
  // What one run says of it, from the same constructor.
  const report r = detail::zerobytereport(
      0, detail::place{zero_, newlines_ + 1, zerocolumn_, zerocharcolumn_}, afterzero_);
  if (r.count <= 0) return std::nullopt;
  return r;
}

bool splittable(const tables& t) { return t.compiled().planof(0).splittable; }

namespace {

// Refuses what translatestretch cannot translate.
void refuseunsplittable(const converter& c) {
  if (!splittable(c.usedtables())) {
    misuse("table 0 of " + c.usedtables().name() +
           " cannot be cut into stretches: it does more than replace and drop, or is "
           "restrictive");
  }
}

}  // namespace

stretch translatestretch(converter& c, int fd, long long begin, long long end, long long size,
                         sink& to) {
  refuseunsplittable(c);
  if (begin < 0 || end < begin) {
    misuse("no stretch from " + std::to_string(begin) + " to " + std::to_string(end));
  }
  stretch s;
  s.begin = begin;
  s.end = end;
  try {
    detail::reserverecords(s, detail::stretchreach{});
  } catch (const std::bad_alloc&) {
    detail::nomemory();
  }
  if (!detail::runstretch(detail::translatorof(c), detail::stretchfile{fd, 0}, size,
                          detail::stretchreach{}, s, to)) {
    throw error(kExitFile,
                "velk: can't write the output of the stretch at " + std::to_string(begin) + "\n");
  }
  return s;
}

stretch translaterest(converter& c, int fd, const piece& p, sink& to) {
  refuseunsplittable(c);
  if (p.rest < 0) misuse("the piece has no rest to translate");
  stretch s;
  if (!detail::runrest(detail::translatorof(c), detail::stretchfile{fd, 0}, p, s, to)) {
    throw error(kExitFile,
                "velk: can't write the output of the rest from " + std::to_string(p.rest) + "\n");
  }
  return s;
}

namespace {

// A stretch as bytes: a magic text with the format's version, then its numbers as variable-
// length integers (seven bits a byte, the sign folded into the lowest bit), the records as the
// differences from the record before.
constexpr std::string_view kStretchMagic = "velk-stretch 1\n";

void putnumber(std::string& to, long long value) {
  auto folded =
      (static_cast<unsigned long long>(value) << 1) ^ static_cast<unsigned long long>(value >> 63);
  while (folded >= 0x80) {
    to += static_cast<char>((folded & 0x7F) | 0x80);
    folded >>= 7;
  }
  to += static_cast<char>(folded);
}

void putrecords(std::string& to, const std::vector<boundary>& records) {
  putnumber(to, static_cast<long long>(records.size()));
  boundary before;
  for (const boundary& b : records) {
    putnumber(to, b.input - before.input);
    putnumber(to, b.output - before.output);
    before = b;
  }
}

// Reads what serialize wrote, refusing anything else.
struct stretchbytes {
  std::string_view rest;

  [[noreturn]] static void refuse() { misuse("not the bytes of a stretch"); }

  long long number() {
    unsigned long long folded = 0;
    for (int shift = 0;; shift += 7) {
      if (rest.empty() || shift > 63) refuse();
      const auto byte = static_cast<unsigned char>(rest.front());
      rest.remove_prefix(1);
      folded |= static_cast<unsigned long long>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) break;
    }
    return static_cast<long long>(folded >> 1) ^ -static_cast<long long>(folded & 1);
  }
  long long atleast(long long least) {
    const long long n = number();
    if (n < least) refuse();
    return n;
  }
  // Records in the order of the input, their outputs growing, within the `written` bytes.
  std::vector<boundary> records(long long written) {
    const long long count = atleast(0);
    if (count > static_cast<long long>(rest.size()) / 2) refuse();
    std::vector<boundary> list;
    list.reserve(static_cast<std::size_t>(count));
    boundary at;
    for (long long k = 0; k < count; ++k) {
      const long long input = atleast(list.empty() ? 0 : 1);
      const long long output = atleast(0);
      if (input > LLONG_MAX - at.input || output > written - at.output) refuse();
      at = boundary{at.input + input, at.output + output};
      list.push_back(at);
    }
    return list;
  }
};

}  // namespace

std::string stretch::serialize() const {
  std::string bytes(kStretchMagic);
  for (const long long n : {begin, end, reach, written, countedfrom, countedto, newlines, zero,
                            zerocolumn, zerocharcolumn, afterzero}) {
    putnumber(bytes, n);
  }
  putnumber(bytes,
            (reachesend ? 1 : 0) | (endsinput ? 2 : 0) | (grew ? 4 : 0) | (readfailed ? 8 : 0));
  putrecords(bytes, firstdecisions);
  putrecords(bytes, lastdecisions);
  return bytes;
}

stretch stretch::deserialize(std::string_view bytes) {
  if (bytes.substr(0, kStretchMagic.size()) != kStretchMagic) stretchbytes::refuse();
  stretchbytes in{bytes.substr(kStretchMagic.size())};
  stretch s;
  s.begin = in.atleast(0);
  s.end = in.atleast(s.begin);
  s.reach = in.atleast(0);
  s.written = in.atleast(0);
  s.countedfrom = in.atleast(0);
  s.countedto = in.atleast(0);
  s.newlines = in.atleast(0);
  s.zero = in.atleast(-1);
  s.zerocolumn = in.atleast(0);
  s.zerocharcolumn = in.atleast(0);
  s.afterzero = in.atleast(-1);
  const long long flags = in.atleast(0);
  if (flags > 15) stretchbytes::refuse();
  s.reachesend = (flags & 1) != 0;
  s.endsinput = (flags & 2) != 0;
  s.grew = (flags & 4) != 0;
  s.readfailed = (flags & 8) != 0;
  s.firstdecisions = in.records(s.written);
  s.lastdecisions = in.records(s.written);
  if (!in.rest.empty()) stretchbytes::refuse();
  return s;
}

}  // namespace velk
