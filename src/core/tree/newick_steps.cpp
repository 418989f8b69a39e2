#include "core/tree/newick_steps.h"

#include <functional>
#include <optional>
#include <utility>

// True when the member of a list that starts at `place` is written just as `node_text`.
static bool Is_Written_At(std::string_view text, size_t place, std::string_view node_text) {
  const size_t end = place + node_text.size();
  return place > 0 && end < text.size() && text.substr(place, node_text.size()) == node_text &&
         std::string_view("(,").find(text[place - 1]) != text.npos &&
         std::string_view("#:,)").find(text[end]) != text.npos;
}

// Where the tree's text writes a member of a list just as `node_text`, so that A is not taken for
// the end of BA. Names are unique, so there is one such place at most; a view of the text that
// stands there spares the search.
static std::optional<size_t> Place_Of(const NewickText& newick, std::string_view node_text) {
  const std::string_view text = newick.text;
  const char* start = node_text.data();
  if (std::less_equal<>()(text.data(), start) && std::less<>()(start, text.data() + text.size())) {
    const auto place = static_cast<size_t>(start - text.data());
    if (Is_Written_At(text, place, node_text)) return place;
  }
  if (node_text.empty()) return std::nullopt;
  for (size_t place = text.find(node_text, 1); place != text.npos;
       place = text.find(node_text, place + 1)) {
    if (Is_Written_At(text, place, node_text)) return place;
  }
  return std::nullopt;
}

// The node as the reader takes it: with the labels and the length that the text writes after it.
// Two subtrees joined into one are taken member by member, and so is each level of a text that the
// tree's text does not hold, with a stack rather than recursion.
static Subtree Node_From(const NewickText& newick, const Subtree& given) {
  Subtree node;
  std::vector<std::pair<Subtree*, Subtree>> pending = {{&node, given}};
  while (!pending.empty()) {
    auto [subtree, from] = std::move(pending.back());
    pending.pop_back();
    std::optional<size_t> place;
    if (from.joined.empty()) place = Place_Of(newick, from.core);
    if (place) {
      *subtree = Read_Member(newick, *place);
    } else if (Is_Tip(from)) {
      if (from.core.empty()) Refuse_Tree("a tip has no name");
      subtree->core = from.core;
    } else {
      int n_members = 0;
      std::vector<Subtree> members =
          from.joined.empty() ? Sub_Trees(from.core, &n_members) : std::move(from.joined);
      subtree->joined.resize(members.size());
      for (size_t index = 0; index < members.size(); ++index) {
        pending.emplace_back(&subtree->joined[index], std::move(members[index]));
      }
    }
  }
  return node;
}

void R_rtree(std::string_view text, const Subtree& node, Node* parent, Tree* tree, int* n_inner,
             int* n_tips) {
  const NewickText newick = Scan_Newick(text);
  const int first_inner = tree->n_taxa + 1;
  GrowingTree growing = {
      .tree = tree, .next_tip = *n_tips, .next_inner = first_inner + *n_inner, .tip_names = {}};
  for (const Node* tip : Tips(tree).first(*n_tips)) growing.tip_names.insert(tip->name);
  R_rtree(newick, Node_From(newick, node), parent, growing);
  *n_tips = growing.next_tip;
  *n_inner = growing.next_inner - first_inner;
}

void R_rtree(std::string_view text, std::string_view node_text, Node* parent, Tree* tree,
             int* n_inner, int* n_tips) {
  Subtree node;
  node.core = node_text;
  R_rtree(text, node, parent, tree, n_inner, n_tips);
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
  const NewickText newick = Scan_Newick(text);
  if (position >= newick.text.size() || newick.text[position] != '(') return text.npos;
  return Next_Par(newick, position);
}

void Unroot_Tree(std::vector<Subtree>& subtrees) {
  const size_t opened = Is_Tip(subtrees[0]) ? 1 : 0;
  const Subtree& open = subtrees[opened];
  const NewickText newick = open.joined.empty() ? Scan_Newick(open.core) : NewickText{};
  const std::optional<double> written = subtrees[1 - opened].length;
  Unroot_Tree(newick, subtrees);
  // The steps that come after read the length of that subtree from the text, as written.
  subtrees.back().length = written;
}
