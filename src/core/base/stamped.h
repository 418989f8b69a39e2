// Arrays that remember what they were computed from, so that no work is done twice.
//
// A stamp is a 64-bit digest of everything that went into an array. Before recomputing an array,
// its owner digests the present inputs; when that is the stamp already there, so is the result.
// Stamps follow content rather than history: undoing an edit makes the old arrays current again.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

using Stamp = uint64_t;

// Matches no inputs. Whoever writes into an array by other means must set it.
constexpr Stamp NO_STAMP = 0;

template <typename T>
struct Stamped {
  std::span<T> values;
  Stamp stamp = NO_STAMP;
};

constexpr uint64_t ODD_MULTIPLIER = 0xd1b54a32d192ed03;

// One-to-one, and carries every bit to the high half of the result.
constexpr uint64_t Scramble(uint64_t bits) { return (bits ^ bits >> 31) * ODD_MULTIPLIER; }

// The digest of `value` after the values that gave `stamp`.
constexpr Stamp Digest(Stamp stamp, uint64_t value) {
  return Scramble(Scramble(Scramble(stamp + ODD_MULTIPLIER) + value));
}

constexpr Stamp Digest_Real(Stamp stamp, double value) {
  return Digest(stamp, std::bit_cast<uint64_t>(value));
}

constexpr Stamp Digest_Reals(Stamp stamp, std::span<const double> values) {
  for (double value : values) stamp = Digest_Real(stamp, value);
  return stamp;
}
