// Tested by automaton_test.cc, and with the whole loop by translate_test.cc and fuzz_convert.
#include "automaton.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "velk.h"

namespace velk {
namespace {

// Beyond these the steps no longer fit in the second-level cache, and the index does better.
constexpr std::size_t kMostStates = 4096;
constexpr std::size_t kMostSteps = std::size_t{1} << 15;
static_assert(kMostSteps * (kTextSlack + 1) < (std::size_t{1} << 26), "text offsets need 26 bits");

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

// Decides the bytes `q[0, n)` as the translation loop would, decision by decision from the
// root, up to the first exit or the decision the bytes leave open.
outcome decide(const tableindex& index, bool restrictive, const unsigned char* q, std::size_t n) {
  outcome r{};
  std::size_t pos = 0;
  while (pos < n) {
    std::uint32_t node = 0;
    std::size_t j = pos;
    std::size_t best = 0;
    std::uint32_t match = 0;
    bool open = true;  // the walk could go on past the bytes given
    while (j < n) {
      const std::uint32_t child = indexchild(index, node, q[j]);
      if (child == 0) {
        open = false;
        break;
      }
      node = child;
      ++j;
      if (indexends(index, node)) {
        best = j - pos;
        match = node;
      }
      if (!indexinner(index, node)) {
        open = false;
        break;
      }
    }
    if (open) {
      r.open = node;
      r.from = pos;
      return r;
    }
    r.copiedlast = false;
    if (match == 0) {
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
    const indexaction action = indexactionof(index, match);
    if (action.code == 'p') {
      append(&r, index.texts + action.textstart, action.textlength);
    } else if (action.code != 'f') {
      r.exits = true;
      r.from = pos;
      return r;
    }
    pos += best;
  }
  r.open = 0;
  r.from = n;
  return r;
}

// The states: the inner nodes of the tree, root first, each with the bytes of its path.
struct statelist {
  std::uint32_t* node = nullptr;  // the index node of each state
  unsigned char* path = nullptr;  // kWindowSize bytes for each state
  std::uint8_t* depth = nullptr;
  std::size_t count = 0;

  ~statelist() {
    delete[] node;
    delete[] path;
    delete[] depth;
  }
};

// Lists the states breadth first; false when there are more than kMostStates or no memory.
bool liststates(const tableindex& index, statelist* s) {
  s->node = new (std::nothrow) std::uint32_t[kMostStates];
  s->path = new (std::nothrow) unsigned char[kMostStates * kWindowSize];
  s->depth = new (std::nothrow) std::uint8_t[kMostStates];
  if (s->node == nullptr || s->path == nullptr || s->depth == nullptr) return false;
  s->node[0] = 0;
  s->depth[0] = 0;
  s->count = 1;
  for (std::size_t k = 0; k < s->count; ++k) {
    for (unsigned c = 0; c < 256; ++c) {
      const std::uint32_t child = indexchild(index, s->node[k], static_cast<unsigned char>(c));
      if (child == 0 || !indexinner(index, child)) continue;
      if (s->count == kMostStates) return false;
      const std::size_t at = s->count++;
      s->node[at] = child;
      s->depth[at] = static_cast<std::uint8_t>(s->depth[k] + 1);
      std::memcpy(s->path + at * kWindowSize, s->path + k * kWindowSize, s->depth[k]);
      s->path[at * kWindowSize + s->depth[k]] = static_cast<unsigned char>(c);
    }
  }
  return true;
}

// The state of each inner node, found by the node's number: the states sorted by node.
struct statefinder {
  std::uint64_t* sorted = nullptr;  // node << 32 | state

  ~statefinder() { delete[] sorted; }

  bool init(const statelist& s) {
    sorted = new (std::nothrow) std::uint64_t[s.count];
    if (sorted == nullptr) return false;
    for (std::size_t k = 0; k < s.count; ++k) sorted[k] = std::uint64_t{s.node[k]} << 32 | k;
    std::sort(sorted, sorted + s.count);
    return true;
  }

  std::size_t stateof(const statelist& s, std::uint32_t node) const {
    const std::uint64_t key = std::uint64_t{node} << 32;
    const std::uint64_t* found = std::lower_bound(sorted, sorted + s.count, key);
    return static_cast<std::uint32_t>(*found);
  }
};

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

}  // namespace

void releaseautomaton(automaton* a) {
  delete[] a->steps;
  delete[] a->texts;
  delete[] a->depth;
  *a = automaton{};
}

void buildautomaton(const tableindex& index, bool restrictive, automaton* a) {
  releaseautomaton(a);
  if (!indexinner(index, 0)) return;  // an empty table: every byte is copied or reported
  statelist states;
  if (!liststates(index, &states)) return;

  // A class for each byte that occurs in a pattern, and class 0 for all the others (byte 0,
  // which ends the input, at least).
  std::array<std::uint64_t, 4> used{};
  for (std::size_t k = 0; k < states.count; ++k) {
    const std::array<std::uint64_t, 4> set = indexchildset(index, states.node[k]);
    for (std::size_t w = 0; w < 4; ++w) used[w] |= set[w];
  }
  std::array<unsigned char, 256> representative{};
  std::uint32_t classes = 1;
  for (unsigned c = 0; c < 256; ++c) {
    const bool inpattern = (used[c >> 6] >> (c & 63) & 1) != 0;
    a->classof[c] = inpattern ? static_cast<std::uint8_t>(classes) : 0;
    if (inpattern) representative[classes++] = static_cast<unsigned char>(c);
  }
  if (classes > 256 || states.count * classes > kMostSteps) return;

  const std::size_t stepcount = states.count * classes;
  auto* steps = new (std::nothrow) automatonstep[stepcount];
  auto* depth = new (std::nothrow) std::uint8_t[states.count];
  textpool pool;
  statefinder finder;
  if (steps == nullptr || depth == nullptr || !finder.init(states) ||
      !pool.init(256 + stepcount * kTextSlack + kTextSlack, stepcount)) {
    delete[] steps;
    delete[] depth;
    return;
  }
  std::memcpy(depth, states.depth, states.count);
  std::array<unsigned char, kWindowSize + 1> q;
  for (std::size_t k = 0; k < states.count; ++k) {
    const std::size_t n = states.depth[k] + std::size_t{1};
    std::memcpy(q.data(), states.path + k * kWindowSize, states.depth[k]);
    for (std::uint32_t cls = 0; cls < classes; ++cls) {
      // Class 0's bytes occur in no pattern: any of them stands for all (here 0, never read).
      q[n - 1] = representative[cls];
      outcome r = decide(index, restrictive, q.data(), n);
      bool copies = false;
      if (!r.exits && cls == 0) {
        // Such a byte is never matched nor part of an open path: it ends up copied, last.
        copies = r.copiedlast && r.open == 0;
        if (copies) r.length -= 1;
      }
      automatonstep& step = steps[k * classes + cls];
      if (r.toolong || (cls == 0 && !r.exits && !copies)) {
        // The general loop takes the decision this state began.
        step = automatonstep{kExitRow + static_cast<std::uint32_t>(n), 0};
        continue;
      }
      const std::size_t start = pool.add(r.text.data(), r.length);
      step.text = static_cast<std::uint32_t>(start << 6 | std::size_t{copies} << 5 | r.length);
      step.row = r.exits ? kExitRow + static_cast<std::uint32_t>(n - r.from)
                         : static_cast<std::uint32_t>(finder.stateof(states, r.open) * classes);
    }
  }
  auto* texts = new (std::nothrow) char[pool.size + kTextSlack]();
  if (texts == nullptr) {
    delete[] steps;
    delete[] depth;
    return;
  }
  std::memcpy(texts, pool.data, pool.size);
  a->steps = steps;
  a->texts = texts;
  a->depth = depth;
  a->classes = classes;
}

}  // namespace velk
