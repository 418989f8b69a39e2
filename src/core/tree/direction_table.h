// Which slot of a node leads toward another, answered from one record for each node.
//
// Fill_Dir_Table walks the tree from tip 0 and gives the nodes consecutive places in the order in
// which it reaches them. The subtree beyond a node, seen from tip 0, then holds the places from the
// node's own to its `last`, those of its near child before those of its far child. A node leads
// toward another through the child whose places hold the other's, and toward any other node
// through its slot `up`: the table takes room in proportion to the nodes, not to their square.
#pragma once

#include <cstdint>
#include <vector>

struct WalkPlace {
  uint32_t place = 0;     // where the walk reached the node
  uint32_t far_from = 0;  // where it reached the far child
  uint32_t last = 0;      // the last place in the subtree
  uint8_t up = 0;         // the slot toward tip 0
  uint8_t near = 0;       // the slot of the child walked first
  uint8_t far = 0;        // and of the other
};

struct DirTable {
  std::vector<WalkPlace> places;  // by node number

  // The slot of node `from` toward node `to`: 0 for a tip and for the node itself.
  int Slot(int from, int to) const {
    const WalkPlace& at = places[from];
    const uint32_t target = places[to].place;
    if (target == at.place) return 0;
    if (target < at.place || target > at.last) return at.up;
    return target < at.far_from ? at.near : at.far;
  }

  // So that table[from][to] reads as a table.
  struct Row {
    const DirTable* table;
    int from;
    int operator[](int to) const { return table->Slot(from, to); }
  };
  Row operator[](int from) const { return {this, from}; }
};
