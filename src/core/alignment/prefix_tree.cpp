#include "core/alignment/prefix_tree.h"

#include <vector>

#include "core/alignment/states.h"

static_assert(NT_CODE_UNKNOWN < PNODE_SLOTS && AA_CODE_UNKNOWN < PNODE_SLOTS);

Pnode* Create_Pnode() { return new Pnode; }

// Makes the child if it is not there yet.
static Pnode* Child_For(Pnode* node, int code) {
  Pnode** link = &node->child;
  while (*link && (*link)->code != code) link = &(*link)->sibling;
  if (!*link) {
    *link = Create_Pnode();
    (*link)->code = code;
  }
  return *link;
}

int Traverse_Prefix_Tree(Pnode* root, std::string_view column, Datatype datatype, int new_pattern) {
  Pnode* node = root;
  for (char character : column) {
    node = Child_For(node, Assign_State_With_Ambiguity(character, datatype));
  }
  if (node->pattern == NO_PATTERN) node->pattern = new_pattern;
  return node->pattern;
}

void Free_Prefix_Tree(Pnode* root) {
  // The tree is as deep as there are taxa, which may be too deep for recursion.
  std::vector<Pnode*> pending = {root};
  while (!pending.empty()) {
    Pnode* node = pending.back();
    pending.pop_back();
    for (Pnode* child = node->child; child; child = child->sibling) pending.push_back(child);
    Free_Pnode(node);
  }
}

void Free_Pnode(Pnode* node) { delete node; }
