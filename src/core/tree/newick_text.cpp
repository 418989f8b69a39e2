/*
 * Pairs the parentheses of a tree's text in one scan, then cuts that text into subtrees on demand,
 * one list at a time. Scan_Newick has to come first: Read_Member jumps over a nested list by
 * looking up its ")" in the table built there. Sub_Trees finds its place from the address of a
 * subtree's core, so the core must be a view of the very text that was scanned, and that text must
 * outlive it.
 */
#include "core/tree/newick_text.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/base/console.h"
#include "core/base/fatal.h"

// What other programs begin a note on a branch with.
constexpr std::string_view NOTE_MARKS = "[{#$:";

void Refuse_Tree(const std::string& cause) {
  Warn_And_Exit(Format("\n. Err: the tree cannot be read: %s.\n", cause.c_str()));
}

// Fills `closing`, and returns the position of the ")" that closes the first "(".
static size_t Pair_Parentheses(std::string_view text, std::vector<size_t>& closing) {
  std::vector<size_t> open = {0};
  for (size_t position = 1; position < text.size(); ++position) {
    if (text[position] == '(') {
      // The loop starts at 1, so there is always a character before. In "(a(b,c),d)" the second
      // "(" follows "a" and is refused.
      const char before = text[position - 1];
      if (before != '(' && before != ',') Refuse_Tree("a ',' is missing before a '('");
      open.push_back(position);
    } else if (text[position] == ')') {
      // The innermost open "(" is the last one pushed: "((a,b),c)" gives closing[1] = 5, then
      // closing[0] = 8. Entries at other positions stay 0 and mean nothing.
      closing[open.back()] = position;
      open.pop_back();
      if (open.empty()) return position;
    }
  }
  Refuse_Tree("a '(' is never closed");
}

NewickText Scan_Newick(std::string_view text) {
  if (text.find(' ') != text.npos)
    Warn_And_Exit("\n Err : tree must not contain a ' ' character\n");
  text = text.substr(0, text.find(';'));
  if (text.find('\0') != text.npos) Refuse_Tree("it holds a NUL byte");
  if (!text.starts_with('(')) Refuse_Tree("it does not start with a '('");

  std::vector<size_t> closing(text.size());
  const size_t end = Pair_Parentheses(text, closing) + 1;
  // A name or a length may follow the outer list, as in "(a,b)r:1", but "(a,b),c" is refused.
  if (text.find_first_of("(),", end) != text.npos) {
    Refuse_Tree("it goes on after its first '(' has been closed");
  }
  return {text.substr(0, end), std::move(closing)};
}

// `field` is empty or starts with ":". A comment or an annotation after the number is ignored.
static std::optional<double> Read_Branch_Length(std::string_view field) {
  if (field.empty()) return std::nullopt;
  // strtod needs a terminating NUL, which a view does not promise, hence the copy. ":0.1[x]" gives
  // 0.1, while ":" alone and ":0.1x" are refused.
  const std::string number(field.substr(1));
  char* rest = nullptr;
  const double length = std::strtod(number.c_str(), &rest);
  const bool is_number =
      rest != number.c_str() && (*rest == '\0' || NOTE_MARKS.find(*rest) != NOTE_MARKS.npos);
  if (!is_number || !std::isfinite(length)) {
    Refuse_Tree(Format("the branch length ':%.40s' is not a finite number", number.c_str()));
  }
  return length;
}

// From "(a,b)95#x:0.2," come the core "(a,b)95", the labels "#x" and the length 0.2. The scanned
// text ends with ")", so each search for a mark finds one.
Subtree Read_Member(const NewickText& newick, size_t& position) {
  const std::string_view text = newick.text;
  size_t start = position;
  const auto field_up_to = [&](const char* marks) {
    position = text.find_first_of(marks, position);
    const std::string_view field = text.substr(start, position - start);
    start = position;
    return field;
  };
  if (text[position] == '(') position = Next_Par(newick, position) + 1;
  Subtree member;
  member.core = field_up_to("#:,)");
  member.labels = field_up_to(":,)");
  member.length = Read_Branch_Length(field_up_to(",)"));
  if (member.core.empty()) Refuse_Tree("a tip has no name");
  return member;
}

[[noreturn]] static void Refuse_Degree(const std::vector<Subtree>& members) {
  int number = 0;
  for (const Subtree& member : members) {
    Tazro_Printf("\n. Subtree %d : %s\n", ++number, std::string(member.core).c_str());
  }
  Tazro_Printf("\n. The degree of a node cannot be greater than %zu\n", MAX_DEGREE);
  Warn_And_Exit("\n");
}

std::vector<Subtree> Sub_Trees(const NewickText& newick, const Subtree& subtree) {
  if (!subtree.joined.empty()) return subtree.joined;
  std::vector<Subtree> members;
  // Starts on the "(" of the list. Each turn steps over that "(" or a ",", and Read_Member stops
  // at the next "," or at the closing ")".
  size_t position = subtree.core.data() - newick.text.data();
  while (newick.text[position] != ')') {
    if (members.size() == MAX_DEGREE) Refuse_Degree(members);
    ++position;
    members.push_back(Read_Member(newick, position));
  }
  if (members.size() == 1) Refuse_Tree("a node has only one child");
  return members;
}

void Clean_Multifurcation(std::vector<Subtree>& subtrees, size_t wanted) {
  while (subtrees.size() > wanted) {
    Subtree pair;
    pair.joined.push_back(std::move(subtrees[0]));
    pair.joined.push_back(std::move(subtrees[1]));
    // The erase moves the second place to the front, where the pair then goes, without labels or
    // length. `wanted` must be at least 1, since a join takes two subtrees.
    subtrees.erase(subtrees.begin());
    subtrees[0] = std::move(pair);
  }
}

void Unroot_Tree(const NewickText& newick, std::vector<Subtree>& subtrees) {
  Tazro_Printf("\n. Removing the root...\n");
  if (Is_Tip(subtrees[0])) std::swap(subtrees[0], subtrees[1]);
  const Subtree opened = std::move(subtrees[0]);
  Subtree third = std::move(subtrees[1]);
  // A root only divides the branch between its two sides, and a reversible model sees nothing but
  // the sum of the two parts: the branch that is left keeps the whole of it.
  if (opened.length) third.length = *opened.length + third.length.value_or(0.0);

  // The members of the opened side take the place of the root's two: "((a,b):1,c:2)" becomes a, b
  // and c, with length 3 on c.
  subtrees = Sub_Trees(newick, opened);
  Clean_Multifurcation(subtrees, 2);
  subtrees.push_back(std::move(third));
}
