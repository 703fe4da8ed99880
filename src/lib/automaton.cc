// Tested by automaton_test.cc, and with the whole loop by translate_test.cc and fuzz_convert.
#include "automaton.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <new>
#include <numeric>
#include <utility>

namespace velk::detail {
namespace {

// What the step table may cost in bytes, whatever its states and classes. A run reads mostly
// the rows of the shallow states, which come first (the states are listed breadth first), so
// a table larger than the second-level cache still runs faster than the index where the text
// matches little; on text that matches often the index overtakes it at about 2 MiB (measured
// with 1,000 and 3,000 random patterns, BENCHMARKS.md). A build may set another budget, to
// measure it.
#ifndef VELK_MOST_STEP_BYTES
#define VELK_MOST_STEP_BYTES (std::size_t{1} << 21)
#endif
constexpr std::size_t kMostSteps = VELK_MOST_STEP_BYTES / sizeof(automatonstep);
// An automaton of shallow states may take twice that, where the exits of a smaller one would
// be too many (see shapeofautomaton).
constexpr std::size_t kMostShallowSteps = 2 * kMostSteps;
static_assert(kMostShallowSteps * (kTextSlack + 1) < (std::size_t{1} << 26),
              "text offsets need 26 bits");

// A table too large for a whole automaton gets one for its shallow states when at most one
// in this many strings of pattern bytes would lead past them (see shapeofautomaton). The
// fuzzing build sets a small budget and takes every shallow automaton, so that small tables
// have them.
#ifndef VELK_FEWEST_EXITS
#define VELK_FEWEST_EXITS 32
#endif
constexpr double kFewestExits = VELK_FEWEST_EXITS;

// What the decisions over a few bytes come to: the text they write, and the decision they
// leave open at the end (its node, where it begins) or the exit they stop at.
struct outcome {
  std::array<char, kTextSlack + 1> text;
  std::size_t length;
  bool toolong;        // more text than a step can write
  bool copiedlast;     // the last decision copied the last byte, unmatched
  bool exits;          // stopped at a decision the general loop must carry out...
  std::size_t from;    // ...which begins here; or where the open decision begins
  std::uint32_t open;  // the node the open decision's bytes lead to (0: the root, none read)
};

void append(outcome* r, const char* text, std::size_t length) {
  if (r->length + length > kTextSlack) {
    r->toolong = true;
    return;
  }
  std::memcpy(r->text.data() + r->length, text, length);
  r->length += length;
}

// How far the walk of a decision has come: the node reached after the first `read` bytes, and
// the longest match among them (its node, 0 for none, and its length).
struct walkstate {
  std::uint32_t node;
  std::size_t read;
  std::uint32_t match;
  std::size_t best;
};

// Decides the bytes `q[0, n)` as the translation loop would, decision by decision from the
// root, up to the first exit or the decision the bytes leave open. The first decision's walk
// has already come as far as `first` says.
[[gnu::always_inline]] inline outcome decide(const tableindex& index, bool restrictive,
                                             const unsigned char* q, std::size_t n,
                                             walkstate first) {
  outcome r{};
  std::size_t pos = 0;
  while (pos < n) {
    indexwalk w;
    if (pos == 0) {
      w.node = first.node;
      w.read = first.read;
      w.match = first.match;
      w.length = first.best;
    }
    walkon(index, reinterpret_cast<const char*>(q + pos), n - pos, w);
    if (!w.over) {  // the walk could go on past the bytes given
      r.open = w.node;
      r.from = pos;
      return r;
    }
    r.copiedlast = false;
    if (w.match == 0) {
      if (restrictive) {
        r.exits = true;
        r.from = pos;
        return r;
      }
      const char c = static_cast<char>(q[pos]);
      append(&r, &c, 1);
      r.copiedlast = pos == n - 1;
      pos += 1;
      continue;
    }
    const indexaction action = indexactionof(index, w.match);
    if (!fastpathkind(action.kind)) {
      r.exits = true;  // the general loop's
      r.from = pos;
      return r;
    }
    if (action.kind == actionkind::replace) {
      append(&r, index.texts + action.textstart, action.textlength);
    }
    pos += w.length;
  }
  r.open = 0;
  r.from = n;
  return r;
}

// The states: the inner nodes of the tree, root first, each with the bytes of its path and the
// longest match along it.
struct statelist {
  std::uint32_t* node = nullptr;  // the index node of each state
  unsigned char* path = nullptr;  // kWindowSize bytes for each state
  std::uint8_t* depth = nullptr;
  std::uint32_t* match = nullptr;  // the node of the longest match on the path, 0: none
  std::uint8_t* best = nullptr;    // its length
  std::size_t count = 0;

  ~statelist() {
    delete[] node;
    delete[] path;
    delete[] depth;
    delete[] match;
    delete[] best;
  }

  // The walk of a decision that has read the whole path of state `k`.
  walkstate walked(std::size_t k) const { return walkstate{node[k], depth[k], match[k], best[k]}; }
};

// Lists the states breadth first, down to the depth `most`; false when there are more than
// kMostStates or no memory.
bool liststates(const tableindex& index, std::size_t most, statelist* s) {
  s->node = new (std::nothrow) std::uint32_t[kMostStates];
  s->path = new (std::nothrow) unsigned char[kMostStates * kWindowSize];
  s->depth = new (std::nothrow) std::uint8_t[kMostStates];
  s->match = new (std::nothrow) std::uint32_t[kMostStates];
  s->best = new (std::nothrow) std::uint8_t[kMostStates];
  if (s->node == nullptr || s->path == nullptr || s->depth == nullptr || s->match == nullptr ||
      s->best == nullptr) {
    return false;
  }
  s->node[0] = 0;
  s->depth[0] = 0;
  s->match[0] = 0;
  s->best[0] = 0;
  s->count = 1;
  for (std::size_t k = 0; k < s->count; ++k) {
    if (s->depth[k] >= most) continue;
    // The children are numbered one after another in the order of their characters.
    const std::array<std::uint64_t, 4> set = indexchildset(index, s->node[k]);
    std::uint32_t child = indexfirstchild(index, s->node[k]);
    for (unsigned w = 0; w < 4; ++w) {
      for (std::uint64_t bits = set[w]; bits != 0; bits &= bits - 1, ++child) {
        if (!indexinner(index, child)) continue;
        if (s->count == kMostStates) return false;
        const auto c =
            static_cast<unsigned char>(w * 64 + static_cast<unsigned>(std::countr_zero(bits)));
        const std::size_t at = s->count++;
        const std::uint8_t depth = s->depth[k];
        s->node[at] = child;
        s->depth[at] = static_cast<std::uint8_t>(depth + 1);
        const bool ends = indexends(index, child);
        s->match[at] = ends ? child : s->match[k];
        s->best[at] = ends ? static_cast<std::uint8_t>(depth + 1) : s->best[k];
        std::memcpy(s->path + at * kWindowSize, s->path + k * kWindowSize, depth);
        s->path[at * kWindowSize + depth] = c;
      }
    }
  }
  return true;
}

// The state of each inner node, found by the node's number.
struct statefinder {
  std::uint16_t* state = nullptr;  // by node number, up to the last state's node

  ~statefinder() { delete[] state; }

  bool init(const statelist& s) {
    static_assert(kMostStates <= 65536, "a state number fits 16 bits");
    const std::uint32_t last = *std::max_element(s.node, s.node + s.count);
    state = new (std::nothrow) std::uint16_t[std::size_t{last} + 1];
    if (state == nullptr) return false;
    for (std::size_t k = 0; k < s.count; ++k) state[s.node[k]] = static_cast<std::uint16_t>(k);
    return true;
  }

  std::size_t stateof(std::uint32_t node) const { return state[node]; }
};

// The decision a state's path comes to when the next byte is one that no pattern continues it
// with: the longest match along the path is carried out (or its first byte copied), and the
// bytes after what that consumed are decided again from the root, as far as they go without
// the next byte. When the decisions come to a walk open at their end, which spells a state's
// path (`rest`), the step of the state for that byte is the text written here followed by the
// step of `rest` for the same byte, which a breadth-first order has already built (its path
// is shorter). Found once for a state instead of once for each of its classes, which kept
// building a table of 1,000 random patterns at 93M instructions (29M now).
struct pathend {
  bool known = false;  // false: the decisions on the way are not all replacements, drops and
                       // copies, or their text is too long
  bool exits = false;  // the decision is the general loop's
  std::array<char, kTextSlack> text;
  std::size_t length = 0;
  std::size_t rest = 0;
};

pathend endofpath(const tableindex& index, bool restrictive, const statelist& states,
                  const statefinder& finder, std::size_t k) {
  pathend e;
  const unsigned char* path = states.path + k * kWindowSize;
  std::size_t skip = 1;
  if (states.match[k] != 0) {
    const indexaction action = indexactionof(index, states.match[k]);
    skip = states.best[k];
    if (!fastpathkind(action.kind)) {
      e.known = e.exits = true;  // the general loop's
      return e;
    }
    if (action.kind == actionkind::replace) {
      if (action.textlength > kTextSlack) return e;
      std::memcpy(e.text.data(), index.texts + action.textstart, action.textlength);
      e.length = action.textlength;
    }
  } else if (restrictive) {
    e.known = e.exits = true;
    return e;
  } else {
    e.text[0] = static_cast<char>(path[0]);
    e.length = 1;
  }
  // The bytes after what that consumed must spell a state's path: a walk over them that
  // neither stops nor reaches a leaf.
  // Every later decision whose walk ends within those bytes is the same whatever follows them,
  // and is carried out here while it is a replacement, a drop or a copy; the first walk that
  // reaches their end spells a state's path (the root's when none is left).
  const std::size_t depth = states.depth[k];
  for (std::size_t pos = skip;;) {
    indexwalk w;
    walkon(index, reinterpret_cast<const char*>(path + pos), depth - pos, w);
    if (!w.over) {
      e.rest = finder.stateof(w.node);
      e.known = true;
      return e;
    }
    if (w.match == 0) {
      if (restrictive || e.length == kTextSlack) return e;
      e.text[e.length++] = static_cast<char>(path[pos]);
      pos += 1;
      continue;
    }
    const indexaction action = indexactionof(index, w.match);
    if (action.kind == actionkind::replace && e.length + action.textlength <= kTextSlack) {
      std::memcpy(e.text.data() + e.length, index.texts + action.textstart, action.textlength);
      e.length += action.textlength;
    } else if (action.kind != actionkind::drop) {
      return e;  // the state's own decisions (decide) take it
    }
    pos += w.length;
  }
}

// The texts of the steps, each stored once: the 256 single bytes first, longer texts after,
// found again through a hash table.
struct textpool {
  char* data = nullptr;
  std::size_t size = 0;
  std::uint32_t* slots = nullptr;  // offset + 1 of a stored text, 0: free
  std::size_t slotcount = 0;

  ~textpool() {
    delete[] data;
    delete[] slots;
  }

  bool init(std::size_t capacity, std::size_t texts) {
    // Twice as many slots as texts at most, so that probes stay short; a small table's pool
    // costs a page or two.
    slotcount = 1024;
    while (slotcount < 2 * texts) slotcount *= 2;
    data = new (std::nothrow) char[capacity];
    slots = new (std::nothrow) std::uint32_t[slotcount]();
    if (data == nullptr || slots == nullptr) return false;
    for (std::size_t c = 0; c < 256; ++c) data[c] = static_cast<char>(c);
    size = 256;
    return true;
  }

  std::size_t add(const char* text, std::size_t length) {
    if (length == 0) return 0;
    if (length == 1) return static_cast<unsigned char>(text[0]);
    std::uint32_t hash = 2166136261U;
    for (std::size_t i = 0; i < length; ++i) {
      hash = (hash ^ static_cast<unsigned char>(text[i])) * 16777619U;
    }
    for (std::size_t slot = hash & (slotcount - 1);; slot = (slot + 1) & (slotcount - 1)) {
      if (slots[slot] == 0) {
        std::memcpy(data + size, text, length);
        slots[slot] = static_cast<std::uint32_t>(size + 1);
        size += length;
        return size - length;
      }
      const std::size_t at = slots[slot] - 1;
      if (at + length <= size && std::memcmp(data + at, text, length) == 0) return at;
    }
  }
};

// The step of a state whose path ends at `end`, for a byte whose step from `end.rest` is `then`:
// `end`'s text before what `then` writes, and where `then` leads. `n` is the number of bytes the
// state's decision has read with the byte.
automatonstep endstep(const pathend& end, automatonstep then, std::size_t n, textpool* pool) {
  const automatonstep whole{kExitRow + static_cast<std::uint32_t>(n), 0};  // the loop's
  if (end.exits) return whole;
  const std::size_t length = end.length + steptextlength(then.text);
  if (length > kTextSlack) return whole;
  std::array<char, 2 * kTextSlack> text;
  std::memcpy(text.data(), end.text.data(), end.length);
  std::memcpy(text.data() + end.length, pool->data + steptextstart(then.text),
              steptextlength(then.text));
  const std::size_t start = pool->add(text.data(), length);
  return automatonstep{then.row, static_cast<std::uint32_t>(start << 6 | length)};
}

}  // namespace

std::size_t automatonbudget() { return VELK_MOST_STEP_BYTES; }

void releaseautomaton(automaton* a) {
  delete[] a->steps;
  delete[] a->texts;
  delete[] a->depth;
  *a = automaton{};
}

automatonshape shapeofautomaton(const tablepatterns& patterns) {
  automatonshape shape;
  // A class for each byte of a pattern (every one is a child of an inner node), and one more.
  std::array<bool, 256> used{};
  for (std::size_t k = 0; k < patterns.count; ++k) {
    const auto* p = reinterpret_cast<const unsigned char*>(patterns.pattern(k));
    for (std::size_t i = 0; i < patterns.length(k); ++i) used[p[i]] = true;
  }
  shape.classes = static_cast<std::size_t>(std::count(used.begin(), used.end(), true)) + 1;
  const std::size_t most = std::min(kMostStates, kMostSteps / shape.classes);
  std::array<std::size_t, kWindowSize + 1> inner;
  innernodesbydepth(patterns, &inner);
  const std::size_t total = std::accumulate(inner.begin(), inner.end(), std::size_t{0});
  shape.treestates = total;
  if (total <= most) {  // the whole tree
    shape.depth = kWindowSize;
    shape.states = total;
    return shape;
  }
  // The states of depth 0 to d, for the shallowest d past which few texts lead (at most one in
  // kFewestExits, were the text's bytes drawn at random from the patterns') within the budget;
  // or else the deepest within twice the budget past which at most twice as many do. More
  // exits cost more than the index's walks; a larger step table, more than the exits it saves.
  const std::size_t mostshallow = std::min(kMostStates, kMostShallowSteps / shape.classes);
  const double bytes = static_cast<double>(shape.classes - 1);
  automatonshape fallback;
  fallback.classes = shape.classes;
  fallback.treestates = total;
  std::size_t states = inner[0];
  for (std::size_t d = 1; d < kWindowSize && inner[d] > 0; ++d) {
    states += inner[d];
    if (states > mostshallow) break;
    const double exits =
        static_cast<double>(inner[d + 1]) / std::pow(bytes, static_cast<double>(d + 1));
    if (states <= most && exits * kFewestExits <= 1) {
      shape.depth = d;
      shape.states = states;
      return shape;
    }
    if (exits * kFewestExits <= 2) {
      fallback.depth = d;
      fallback.states = states;
    }
  }
  return fallback;
}

namespace {

// What an automaton is built from and into, from its states' listing to the steps handed over.
struct automatonbuild {
  const tableindex& index;
  bool restrictive;
  std::size_t most;  // how deep its states go
  statelist states;
  std::array<std::uint8_t, 256> classof{};
  std::array<unsigned char, 256> representative{};  // a byte of each class
  std::uint32_t classes = 1;
  automatonstep* steps = nullptr;  // the build's until handed over
  std::uint8_t* depth = nullptr;
  textpool pool;
  statefinder finder;

  automatonbuild(const tableindex& i, bool r, std::size_t m) : index(i), restrictive(r), most(m) {}
  ~automatonbuild() {
    delete[] steps;
    delete[] depth;
  }
  automatonbuild(const automatonbuild&) = delete;
  automatonbuild& operator=(const automatonbuild&) = delete;
};

// A class for each byte that occurs in a pattern, and class 0 for all the others (byte 0,
// which ends the input, at least); false when there would be too many steps.
bool classify(automatonbuild& b) {
  std::array<std::uint64_t, 4> used{};
  for (std::size_t k = 0; k < b.states.count; ++k) {
    const std::array<std::uint64_t, 4> set = indexchildset(b.index, b.states.node[k]);
    for (std::size_t w = 0; w < 4; ++w) used[w] |= set[w];
  }
  for (unsigned c = 0; c < 256; ++c) {
    const bool inpattern = (used[c >> 6] >> (c & 63) & 1) != 0;
    b.classof[c] = inpattern ? static_cast<std::uint8_t>(b.classes) : 0;
    if (inpattern) b.representative[b.classes++] = static_cast<unsigned char>(c);
  }
  return b.classes <= 256 && b.states.count * b.classes <= kMostShallowSteps;
}

// The step table, the states' depths, the pool of texts and the finder of states; false where
// memory runs out.
bool allocate(automatonbuild& b) {
  const std::size_t stepcount = b.states.count * b.classes;
  b.steps = new (std::nothrow) automatonstep[stepcount];
  b.depth = new (std::nothrow) std::uint8_t[b.states.count];
  if (b.steps == nullptr || b.depth == nullptr || !b.finder.init(b.states) ||
      !b.pool.init(256 + stepcount * kTextSlack + kTextSlack, stepcount)) {
    return false;
  }
  std::memcpy(b.depth, b.states.depth, b.states.count);
  return true;
}

// The step of a state, `n` bytes into its decision with the byte read, that the general loop
// takes: the decision it began.
automatonstep loopstep(std::size_t n) { return {kExitRow + static_cast<std::uint32_t>(n), 0}; }

// The steps of state `k`, one for each class. Its path and its classes' bytes are decided as
// the loop would decide them: a byte that extends the path leads to the child's state (or, past
// the states' depth, to the loop); one that no pattern continues the path with ends the path's
// decision, whose text most classes share (pathend); any other is decided in full (decide).
VELK_POPCNT_CLONES void buildstate(automatonbuild& b, std::size_t k) {
  // What every class reads, in locals: through `b` they would be loaded again after every
  // step stored, which might have changed them.
  const tableindex& index = b.index;
  const statelist& states = b.states;
  const statefinder& finder = b.finder;
  const std::uint32_t classes = b.classes;
  automatonstep* const row = b.steps + k * classes;
  const std::uint32_t node = states.node[k];
  const bool deeper = states.depth[k] < b.most;
  const std::size_t n = states.depth[k] + std::size_t{1};
  std::array<unsigned char, kWindowSize + 1> q;
  std::memcpy(q.data(), states.path + k * kWindowSize, states.depth[k]);
  const pathend end = k == 0 ? pathend{} : endofpath(index, b.restrictive, states, finder, k);
  bool composed = false;  // the last text composed after `end`'s, for the step text...
  std::uint32_t composedfrom = 0;
  bool composedwhole = false;      // ...it came to: the general loop's decision...
  std::uint32_t composedtext = 0;  // ...or this text
  for (std::uint32_t cls = 0; cls < classes; ++cls) {
    // Class 0's bytes occur in no pattern: any of them stands for all (here 0, never read).
    q[n - 1] = b.representative[cls];
    automatonstep& step = row[cls];
    const std::uint32_t child = indexchild(index, node, q[n - 1]);
    if (cls != 0 && child != 0 && indexinner(index, child)) {
      // The byte only extends the path, as most do: nothing to decide.
      step = deeper ? automatonstep{static_cast<std::uint32_t>(finder.stateof(child) * classes), 0}
                    : loopstep(n);
      continue;
    }
    if (cls != 0 && child == 0 && end.known) {
      // The text depends on the step of `rest` only through its text, which most classes
      // share: it is composed and stored once for each.
      const automatonstep then = b.steps[end.rest * classes + cls];
      if (!composed || then.text != composedfrom) {
        const automatonstep made = endstep(end, then, n, &b.pool);
        composed = true;
        composedfrom = then.text;
        composedwhole = made.row != then.row;
        composedtext = made.text;
      }
      step = composedwhole ? loopstep(n) : automatonstep{then.row, composedtext};
      continue;
    }
    outcome r = decide(index, b.restrictive, q.data(), n, states.walked(k));
    bool copies = false;
    if (!r.exits && cls == 0) {
      // Such a byte is never matched nor part of an open path: it ends up copied, last.
      copies = r.copiedlast && r.open == 0;
      if (copies) r.length -= 1;
    }
    if (r.toolong || (cls == 0 && !r.exits && !copies)) {
      step = loopstep(n);
      continue;
    }
    const std::size_t start = b.pool.add(r.text.data(), r.length);
    step.text = static_cast<std::uint32_t>(start << 6 | std::size_t{copies} << 5 | r.length);
    step.row = r.exits ? kExitRow + static_cast<std::uint32_t>(n - r.from)
                       : static_cast<std::uint32_t>(finder.stateof(r.open) * classes);
  }
}

// Hands the built steps, texts and depths over to `a`; false where memory runs out.
bool handover(automatonbuild& b, automaton* a) {
  auto* texts = new (std::nothrow) char[b.pool.size + kTextSlack]();
  if (texts == nullptr) return false;
  std::memcpy(texts, b.pool.data, b.pool.size);
  a->steps = std::exchange(b.steps, nullptr);
  a->texts = texts;
  a->depth = std::exchange(b.depth, nullptr);
  a->classes = b.classes;
  std::copy(b.classof.begin(), b.classof.end(), a->classof.begin());
  return true;
}

}  // namespace

void buildautomaton(const tableindex& index, bool restrictive, automaton* a, std::size_t most) {
  releaseautomaton(a);
  // The steps follow nodes one character at a time: a tail, which stands for several, would be
  // taken for a leaf.
  assert(std::none_of(index.nodes, index.nodes + index.nodecount,
                      [](const indexnode& node) { return (node.flags & kTail) != 0; }));
  if (!indexinner(index, 0)) return;  // an empty table: every byte is copied or reported
  automatonbuild b(index, restrictive, most);
  if (!liststates(index, most, &b.states) || !classify(b) || !allocate(b)) return;
  // Breadth first: the state a path's end leads to (shorter) is built before it.
  for (std::size_t k = 0; k < b.states.count; ++k) buildstate(b, k);
  handover(b, a);
}

}  // namespace velk::detail
