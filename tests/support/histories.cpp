/*
 * Turns each node into the list of letters it may hold, then walks through every combination of
 * them. Tips are limited by their character in the alignment, interior nodes by nothing.
 */
#include "support/histories.h"

#include <map>

#include "core/alignment/states.h"

static std::string Meanings(char character, Datatype datatype) {
  static const std::map<char, std::string> MEANINGS[] = {{{'U', "T"},
                                                          {'M', "AC"},
                                                          {'R', "AG"},
                                                          {'W', "AT"},
                                                          {'S', "CG"},
                                                          {'Y', "CT"},
                                                          {'K', "GT"},
                                                          {'B', "CGT"},
                                                          {'D', "AGT"},
                                                          {'H', "ACT"},
                                                          {'V', "ACG"}},
                                                         {{'B', "N"}, {'Z', "Q"}}};
  const std::string all(datatype == DATATYPE_NT ? NT_ORDER : AA_ORDER);
  // A plain state stands for itself. What is neither a state nor in the table, such as a gap or
  // '?', may be any state.
  if (all.find(character) != all.npos) return {character};
  return MEANINGS[datatype].contains(character) ? MEANINGS[datatype].at(character) : all;
}

void For_Each_History(const Tree* tree, const std::vector<std::string>& rows, size_t site,
                      const std::function<void(const std::vector<int>&)>& visit) {
  const Datatype datatype = tree->mod->datatype;
  const std::string_view order = datatype == DATATYPE_NT ? NT_ORDER : AA_ORDER;
  std::vector<std::string> choices;
  for (const Node* node : tree->nodes) {
    // Only one digit of the name is read, so "t3" means row 3 and ten taxa are the most that work.
    choices.push_back(Meanings(Is_Tip(node) ? rows[node->name[1] - '0'][site] : '?', datatype));
  }
  std::vector<int> states(choices.size());
  // Fixes node `num` and recurses to the next. With five known tips and three interior nodes, DNA
  // gives 4 * 4 * 4 = 64 visits. The same vector is passed each time, so a visitor must copy what
  // it wants to keep.
  const std::function<void(size_t)> choose_from = [&](size_t num) {
    if (num == states.size()) return visit(states);
    for (char letter : choices[num]) {
      states[num] = static_cast<int>(order.find(letter));
      choose_from(num + 1);
    }
  };
  choose_from(0);
}
