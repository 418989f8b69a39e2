#include "core/tree/newick_steps.h"

#include <functional>
#include <optional>
#include <utility>

// Where the text writes the node: at the place of a view of it, or else where a member of a list is
// written just as the node's text is, so that A is not taken for the end of BA.
static std::optional<size_t> Place_Of(const NewickText& newick, std::string_view node_text) {
  const std::string_view text = newick.text;
  const char* start = node_text.data();
  if (std::less_equal<>()(text.data(), start) && std::less<>()(start, text.data() + text.size())) {
    return static_cast<size_t>(start - text.data());
  }
  if (node_text.empty()) return std::nullopt;
  for (size_t place = text.find(node_text, 1); place != text.npos;
       place = text.find(node_text, place + 1)) {
    const size_t end = place + node_text.size();
    const bool is_member = std::string_view("(,").find(text[place - 1]) != text.npos &&
                           end < text.size() &&
                           std::string_view("#:,)").find(text[end]) != text.npos;
    if (is_member) return place;
  }
  return std::nullopt;
}

// The node as the reader takes it: with the labels and the length that the text writes after it.
// Each level of a text that the tree's text does not hold is split in turn, without recursion.
static Subtree Node_From(const NewickText& newick, std::string_view node_text) {
  Subtree node;
  std::vector<std::pair<Subtree*, std::string_view>> pending = {{&node, node_text}};
  while (!pending.empty()) {
    const auto [subtree, own_text] = pending.back();
    pending.pop_back();
    if (std::optional<size_t> place = Place_Of(newick, own_text)) {
      *subtree = Read_Member(newick, *place);
    } else if (!own_text.starts_with('(')) {
      subtree->core = own_text;
    } else {
      int n_members = 0;
      std::vector<Subtree> members = Sub_Trees(own_text, &n_members);
      subtree->joined.resize(members.size());
      for (size_t index = 0; index < members.size(); ++index) {
        pending.emplace_back(&subtree->joined[index], members[index].core);
      }
    }
  }
  return node;
}

void R_rtree(std::string_view text, std::string_view node_text, Node* parent, Tree* tree,
             int* n_inner, int* n_tips) {
  const NewickText newick = Scan_Newick(text);
  const int first_inner = tree->n_taxa + 1;
  GrowingTree growing = {
      .tree = tree, .next_tip = *n_tips, .next_inner = first_inner + *n_inner, .tip_names = {}};
  for (const Node* tip : Tips(tree).first(*n_tips)) growing.tip_names.insert(tip->name);
  R_rtree(newick, Node_From(newick, node_text), parent, growing);
  *n_tips = growing.next_tip;
  *n_inner = growing.next_inner - first_inner;
}

void Read_Branch_Label(std::string_view node_text, std::string_view text, Edge* edge) {
  edge->labels.clear();
  const NewickText newick = Scan_Newick(text);
  if (std::optional<size_t> place = Place_Of(newick, node_text)) {
    Read_Branch_Label(Read_Member(newick, *place).labels, edge);
  }
}

void Read_Branch_Length(std::string_view node_text, std::string_view text, Tree* tree) {
  const NewickText newick = Scan_Newick(text);
  std::optional<size_t> place = Place_Of(newick, node_text);
  if (!place) return;
  const std::optional<double> length = Read_Member(newick, *place).length;
  if (!length) return;
  tree->edges[tree->next_edge]->length = *length;
  tree->has_lengths = true;
}

void Read_Node_Name(Node* tip, std::string_view node_text, Tree* tree) {
  GrowingTree growing = {.tree = tree, .next_tip = 0, .next_inner = 0, .tip_names = {}};
  for (const Node* other : Tips(tree)) {
    if (other != tip && !other->name.empty()) growing.tip_names.insert(other->name);
  }
  const bool has_labels = !tree->edges[tree->next_edge]->labels.empty();
  Read_Node_Name(tip, has_labels ? node_text.substr(0, node_text.find('#')) : node_text, growing);
}

std::vector<Subtree> Sub_Trees(std::string_view node_text, int* count) {
  std::vector<Subtree> members;
  if (node_text.starts_with('(')) {
    const NewickText newick = Scan_Newick(node_text);
    Subtree list;
    list.core = newick.text;
    members = Sub_Trees(newick, list);
  }
  *count = members.empty() ? 1 : static_cast<int>(members.size());
  return members;
}

size_t Next_Par(std::string_view text, size_t position) {
  return Next_Par(Scan_Newick(text), position);
}

void Unroot_Tree(std::vector<Subtree>& subtrees) {
  const Subtree& opened = Is_Tip(subtrees[0]) ? subtrees[1] : subtrees[0];
  const NewickText newick = opened.joined.empty() ? Scan_Newick(opened.core) : NewickText{};
  Unroot_Tree(newick, subtrees);
}
