#include "core/tree/newick_writer.h"

#include <algorithm>

#include "core/base/console.h"
#include "core/tree/rooted_view.h"
#include "core/tree/subtree_walk.h"

constexpr size_t MAX_LABELS_WRITTEN = 9;
constexpr std::string_view LABEL_COUNT_SUFFIX = "_labels";

bool Is_Label_Count(std::string_view label) {
  const size_t suffix = label.find_first_not_of("0123456789");
  return suffix != label.npos && label.substr(suffix) == LABEL_COUNT_SUFFIX;
}

static void Append_Support(const Edge* edge, std::string& text, const Tree* tree) {
  if (tree->write_boot) {
    text += std::to_string(edge->boot_count);
  } else if (tree->write_support) {
    text += Format("%.10f", edge->support);
  }
}

static void Append_Labels(const Edge* edge, std::string& text) {
  if (edge->labels.size() > MAX_LABELS_WRITTEN) {
    text += Format("#%zu", edge->labels.size()).append(LABEL_COUNT_SUFFIX);
    return;
  }
  for (const std::string& label : edge->labels) text += '#' + label;
}

static void Append_Branch(const Node* parent, const Node* node, std::string& text,
                          const Tree* tree) {
  const bool from_root = parent == tree->root_node;
  const Edge* edge = from_root ? tree->root_edge : Edge_Between(node, parent);
  if (!Is_Tip(node)) Append_Support(edge, text, tree);
  if (tree->write_labels) Append_Labels(edge, text);
  text += Format(":%.10f", from_root ? parent->branch_len[Slot_Of(parent, node)] : edge->length);
}

// Appends the name of a tip, or the "(" that opens the list of an internal node.
static void Open_Subtree(const Node* node, std::string& text) {
  if (Is_Tip(node)) {
    text += node->name;
  } else {
    text += '(';
  }
}

// Turns the "," after the last member of the list of an internal node into its ")", and appends
// the branch of the node and a ",".
static void Close_Subtree(const Node* parent, const Node* node, std::string& text,
                          const Tree* tree) {
  if (!Is_Tip(node)) text.back() = ')';
  if (node->b[0]->length != LEN_UNSET) Append_Branch(parent, node, text, tree);
  text += ',';
}

// Appends each subtree around `node`, but for that of `parent`, followed by a ",".
static void Append_Subtrees(const Node* parent, const Node* node, std::string& text,
                            const Tree* tree) {
  Walk_Subtree(
      parent, node,
      [&](const Node*, const Node* child) {
        Open_Subtree(child, text);
        return true;
      },
      [&](const Node* from, const Node* child) { Close_Subtree(from, child, text, tree); },
      tree->root_edge);
}

// Appends the subtrees around `node`, but for that of `parent`, in parentheses.
static void Append_List(const Node* parent, const Node* node, std::string& text, const Tree* tree) {
  text += '(';
  Append_Subtrees(parent, node, text, tree);
  text.back() = ')';
}

void R_wtree(const Node* parent, const Node* node, std::string& text, const Tree* tree) {
  Open_Subtree(node, text);
  Append_Subtrees(parent, node, text, tree);
  Close_Subtree(parent, node, text, tree);
}

static bool Has_Three_Neighbours(const Node* node) { return Slot_Of(node, nullptr) == NO_SLOT; }

std::string Write_Tree(Tree* tree) {
  Remove_Root(tree);
  const Node* start = *std::ranges::find_if(Internal_Nodes(tree), Has_Three_Neighbours);
  std::string text;
  Append_List(nullptr, start, text, tree);
  return text + ';';
}

void Print_Tree(FILE* stream, Tree* tree) {
  Tazro_Fprintf(stream, "%s\n", Write_Tree(tree).c_str());
}
