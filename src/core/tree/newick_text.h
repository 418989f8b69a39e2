// Cutting the text of a tree into its subtrees, one level at a time.
//
//   subtree = (name | "(" subtree "," subtree { "," subtree } ")" [text]) { "#" label } [":"
//   length]
//
// Nothing here copies text or recurses: the pieces are views of the caller's string, and a list is
// split without looking inside its members. Malformed text is refused, and ends the run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr size_t MAX_DEGREE = 50;  // subtrees in one pair of parentheses

struct NewickText {
  std::string_view text;        // from the first "(" to the ")" that closes it
  std::vector<size_t> closing;  // at the position of each "(", that of its ")"
};

struct Subtree {
  std::string_view core;    // a name, or a list with the text that follows it
  std::string_view labels;  // each with its "#"
  std::optional<double> length;
  std::vector<Subtree> joined;  // in place of a core: the two that were joined to make this one
};

inline bool Is_Tip(const Subtree& subtree) {
  return subtree.joined.empty() && !subtree.core.starts_with('(');
}

[[noreturn]] void Refuse_Tree(const std::string& cause);

// Pairs the parentheses of one tree. Whatever follows a ";" is ignored, and so are a name and a
// length given to the whole tree.
NewickText Scan_Newick(std::string_view text);

// The position of the ")" that closes the "(" at `position`.
inline size_t Next_Par(const NewickText& newick, size_t position) {
  return newick.closing[position];
}

// Reads the member of a list that starts at `position`, which it moves to the "," or ")" after it.
Subtree Read_Member(const NewickText& newick, size_t& position);

// The members of a subtree that is not a tip: at least two, at most MAX_DEGREE.
std::vector<Subtree> Sub_Trees(const NewickText& newick, const Subtree& subtree);

// Joins the first two subtrees until only `wanted` remain: a, b, c, d, e become ((a,b),c), d, e.
void Clean_Multifurcation(std::vector<Subtree>& subtrees, size_t wanted);

// Turns the two subtrees of a root, not both tips, into three. The first one that is not a tip is
// opened, and the other becomes the third, on a branch as long as both branches of the root.
void Unroot_Tree(const NewickText& newick, std::vector<Subtree>& subtrees);
