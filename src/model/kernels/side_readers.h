// Reading a side block by block, as it is or multiplied by a matrix, whether it holds partials or
// a tip's codes. STATES is 4, 20, or ANY_STATES for a number known only at run time.
#pragma once

#include "model/kernels/lanes.h"

namespace {

constexpr int ANY_STATES = 0;

template <int STATES>
struct StateCount {
  size_t given;
  size_t operator()() const { return STATES == ANY_STATES ? given : STATES; }
};

template <typename Body>
void With_State_Count(const Layout& layout, const Body& body) {
  const size_t n = layout.n_states;
  if (n == 4) return body(StateCount<4>{n});
  if (n == 20) return body(StateCount<20>{n});
  body(StateCount<ANY_STATES>{n});
}

// Rows of a product are made this many at a time, which keeps eight vector registers busy.
constexpr size_t TILE = 8 / PARTS;

struct Tile {
  Lanes row[TILE];
};

// Square matrices, one for each rate class. With a stride of 0 all classes share the first.
struct Matrices {
  const double* values;
  size_t stride;
};

// Rows `first` onward of `matrix` times the vector whose entries are rows(0), rows(1), ...
template <int STATES, typename Rows>
[[gnu::always_inline]] inline Tile Multiply(StateCount<STATES> n, const double* matrix,
                                            size_t first, const Rows& rows) {
  const double* entries = matrix + first * n();
  Tile tile;
  for (size_t r = 0; r < TILE; ++r) tile.row[r] = entries[r * n()] * rows(0);
  for (size_t state = 1; state < n(); ++state) {
    const Lanes input = rows(state);
    for (size_t r = 0; r < TILE; ++r) tile.row[r] += entries[r * n() + state] * input;
  }
  return tile;
}

template <int STATES>
struct PartialsReader {
  StateCount<STATES> n;
  size_t n_classes;
  const double* partials;
  Matrices matrices;

  PartialsReader Block(size_t block) const {
    return {n, n_classes, partials + block * n_classes * n() * BLOCK, matrices};
  }
  Lanes Plain(size_t c, size_t state) const { return Load(partials, c * n() + state); }
  [[gnu::always_inline]] Tile Multiplied(size_t c, size_t first) const {
    return Multiply(n, matrices.values + c * matrices.stride, first,
                    [&](size_t state) { return Plain(c, state); });
  }
};

// A tip shows few distinct vectors, so their products are worked out once and then looked up.
template <int STATES>
struct TipReader {
  StateCount<STATES> n;
  const double* code_table;
  const double* products;  // [class][row][CODE_SLOTS]
  const uint8_t* codes;

  struct OneBlock {
    const TipReader& tip;
    Codes<STATES == 4> codes;
    Lanes bases[4];  // the same for every class, and few enough to keep

    OneBlock(const TipReader& reader, size_t block)
        : tip(reader), codes(tip.codes + block * BLOCK) {
      for (size_t state = 0; STATES == 4 && state < 4; ++state) bases[state] = Allowed(state);
    }
    Lanes Allowed(size_t state) const { return codes.Look_Up(tip.code_table + state * CODE_SLOTS); }
    Lanes Plain(size_t, size_t state) const { return STATES == 4 ? bases[state] : Allowed(state); }
    [[gnu::always_inline]] Tile Multiplied(size_t c, size_t first) const {
      const double* rows = tip.products + (c * tip.n() + first) * CODE_SLOTS;
      Tile tile;
      for (size_t r = 0; r < TILE; ++r) tile.row[r] = codes.Look_Up(rows + r * CODE_SLOTS);
      return tile;
    }
  };

  OneBlock Block(size_t block) const { return {*this, block}; }
};

template <int STATES>
void Tabulate_Codes(StateCount<STATES> n, const Layout& layout, Matrices matrices,
                    double* products) {
  constexpr size_t HALVES = CODE_SLOTS / BLOCK, USED_HALVES = STATES == 4 ? 1 : HALVES;
  for (size_t c = 0; c < layout.n_classes; ++c) {
    for (size_t first = 0; first < n(); first += TILE) {
      for (size_t half = 0; half < USED_HALVES; ++half) {
        const Tile tile =
            Multiply(n, matrices.values + c * matrices.stride, first,
                     [&](size_t state) { return Load(layout.code_table, state * HALVES + half); });
        for (size_t r = 0; r < TILE; ++r) {
          Store(products, (c * n() + first + r) * HALVES + half, tile.row[r]);
        }
      }
    }
  }
}

template <int STATES>
PartialsReader<STATES> Read_Partials(StateCount<STATES> n, const Layout& layout,
                                     const SideData& side, Matrices matrices = {}) {
  return {n, layout.n_classes, side.partials, matrices};
}

// Calls body(reader) with the reader that suits the side. Of two readers in use at once, one takes
// table 0 of the scratch space and the other table 1.
template <int STATES, typename Body>
void With_Reader(StateCount<STATES> n, const Layout& layout, const SideData& side,
                 Matrices matrices, size_t table, const Body& body) {
  if (side.partials) return body(Read_Partials(n, layout, side, matrices));
  double* products = layout.scratch + table * layout.n_classes * n() * CODE_SLOTS;
  if (matrices.values) Tabulate_Codes(n, layout, matrices, products);
  body(TipReader<STATES>{n, layout.code_table, products, side.codes});
}

}  // namespace
