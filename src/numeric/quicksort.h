// Quicksort on anything that has a key at each position.
//
// The order that it leaves among equal keys decides later results, so it must not depend on the
// standard library at hand.
#pragma once

// Puts positions first to last in ascending order of key(position), by calls of exchange(i, j).
template <typename Key, typename Exchange>
void Quicksort(int first, int last, const Key& key, const Exchange& exchange) {
  while (first < last) {
    const double pivot = key(first + (last - first) / 2);
    // Smaller keys gather before first_equal, and larger ones after last_open.
    int first_equal = first, first_open = first, last_open = last;
    while (first_open <= last_open) {
      if (key(last_open) > pivot) {
        --last_open;
        continue;
      }
      exchange(first_open, last_open);
      if (key(first_open) < pivot) exchange(first_equal++, first_open);
      ++first_open;
    }
    // Each part is sorted apart from the other, so the order in which they are taken changes
    // nothing. Only the smaller is sorted by a call, which bounds the depth of the calls by the
    // logarithm of the number of positions.
    if (first_equal - first < last - last_open) {
      Quicksort(first, first_equal - 1, key, exchange);
      first = last_open + 1;
    } else {
      Quicksort(last_open + 1, last, key, exchange);
      last = first_equal - 1;
    }
  }
}
