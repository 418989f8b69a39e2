// Every routine that code outside the program may call, called in the form that such code uses: its
// documented arguments, in their order. Nothing here runs. The calls are compiled and linked, so
// that a form that is lost, or declared and never defined, stops the build.
//
// A table for each part of the program.

#include <gmock/gmock.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/alignment/columns.h"
#include "core/alignment/cseq.h"
#include "core/alignment/frequencies.h"
#include "core/alignment/patterns.h"
#include "core/alignment/phylip.h"
#include "core/alignment/prefix_tree.h"
#include "core/alignment/reweighting.h"
#include "core/alignment/single_states.h"
#include "core/alignment/states.h"
#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/files.h"
#include "core/base/memory.h"
#include "core/settings/input.h"
#include "core/settings/model.h"
#include "core/settings/optimiz.h"
#include "core/tree/bipartition_queries.h"
#include "core/tree/bipartitions.h"
#include "core/tree/construction.h"
#include "core/tree/direction_checks.h"
#include "core/tree/directions.h"
#include "core/tree/distance_matrix.h"
#include "core/tree/edits.h"
#include "core/tree/holders.h"
#include "core/tree/labels.h"
#include "core/tree/lengths.h"
#include "core/tree/newick_reader.h"
#include "core/tree/newick_steps.h"
#include "core/tree/newick_text.h"
#include "core/tree/newick_writer.h"
#include "core/tree/reachable_tips.h"
#include "core/tree/rooted_view.h"
#include "core/tree/tip_order.h"
#include "core/tree/walks.h"
#include "model/clock/branch_rates.h"
#include "model/clock/node_times.h"
#include "model/clock/rates.h"
#include "model/covarion/covarion.h"
#include "model/likelihood/arrays.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/pair_table.h"
#include "model/likelihood/partials.h"
#include "model/likelihood/site_lk.h"
#include "model/likelihood/sweeps.h"
#include "model/likelihood/tips.h"
#include "model/likelihood/total_lk.h"
#include "model/parsimony/arrays.h"
#include "model/parsimony/parsimony.h"
#include "model/parsimony/site_pars.h"
#include "model/parsimony/weighted.h"
#include "model/simulation/evolve.h"
#include "model/simulation/lineage_rates.h"
#include "model/substitution/amino_acid_tables.h"
#include "model/substitution/gamma_pmat.h"
#include "model/substitution/matrix_file.h"
#include "model/substitution/model_setup.h"
#include "model/substitution/parameters.h"
#include "model/substitution/rate_matrices.h"
#include "model/substitution/single_pmat.h"
#include "model/substitution/transitions.h"
#include "numeric/array_sorting.h"
#include "numeric/bfgs.h"
#include "numeric/complex.h"
#include "numeric/complex_matrices.h"
#include "numeric/derivatives.h"
#include "numeric/eigen.h"
#include "numeric/eigen/balancing.h"
#include "numeric/eigen/hessenberg.h"
#include "numeric/eigen/qr_iteration.h"
#include "numeric/extrapolation.h"
#include "numeric/factorisation.h"
#include "numeric/gamma.h"
#include "numeric/gamma_functions.h"
#include "numeric/inverse.h"
#include "numeric/matrices.h"
#include "numeric/quantiles.h"
#include "numeric/random.h"
#include "numeric/sorting.h"
#include "numeric/statistics/combinatorics.h"
#include "numeric/statistics/deviates.h"
#include "numeric/statistics/distributions.h"
#include "numeric/statistics/samples.h"
#include "run/command_line.h"
#include "run/memory_estimate.h"
#include "run/start_up.h"
#include "search/best_of_both.h"
#include "search/nni/edge_test.h"
#include "search/nni/five_branches.h"
#include "search/nni/indexed_swaps.h"
#include "search/nni/parsimony_rounds.h"
#include "search/nni/simultaneous.h"
#include "search/nni/single_swaps.h"
#include "search/nni/stored_swaps.h"
#include "search/optimise/alpha_pinv.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/clock_searches.h"
#include "search/optimise/curvature.h"
#include "search/optimise/distance_search.h"
#include "search/optimise/line_search.h"
#include "search/optimise/model_parameters.h"
#include "search/optimise/one_branch.h"
#include "search/optimise/one_parameter.h"
#include "search/optimise/other_searches.h"
#include "search/spr/blank_move.h"
#include "search/spr/candidates/distance_walk.h"
#include "search/spr/candidates/local_likelihood.h"
#include "search/spr/candidates/moves.h"
#include "search/spr/candidates/passes.h"
#include "search/spr/candidates/state.h"
#include "search/spr/candidates/subtree_distances.h"
#include "search/spr/candidates/trials.h"
#include "search/spr/evaluation.h"
#include "search/spr/insertion_targets.h"
#include "search/spr/move_list.h"
#include "search/spr/other_moves.h"
#include "search/spr/pass.h"
#include "search/spr/regraft_tests.h"
#include "search/spr/schedule.h"
#include "search/start/agglomeration.h"
#include "search/start/bionj.h"
#include "search/start/closed_forms.h"
#include "search/start/distances.h"
#include "search/start/eigen_distances.h"
#include "search/start/missing_distance_search.h"
#include "search/start/missing_distances.h"
#include "search/start/prepared_tree.h"
#include "search/start/random_tree.h"
#include "search/start/sequence_order.h"
#include "search/start/start_tree.h"
#include "search/start/two_sequences.h"
#include "search/support/alrt.h"
#include "search/support/bootstrap.h"
#include "search/support/site_resampling.h"
#include "ui/drawing/layout.h"
#include "ui/drawing/postscript.h"
#include "ui/inspection/diversity.h"
#include "ui/inspection/dumps.h"
#include "ui/menus/data_page.h"
#include "ui/menus/dialogue.h"
#include "ui/menus/model_page.h"
#include "ui/menus/page.h"
#include "ui/menus/search_page.h"
#include "ui/menus/support_page.h"
#include "ui/reports/banners.h"
#include "ui/reports/bootstrap_table.h"
#include "ui/reports/progress.h"
#include "ui/reports/settings.h"
#include "ui/reports/site_likelihoods.h"
#include "ui/reports/statistics.h"
#include "ui/usage.h"

namespace {

// A value of each argument type, for the compiler only: no call below is made.
template <typename T>
T& Arg() {
  // One object for each type T, created on the first call and shared by all uses of that type. It
  // is static because the function returns a reference, and a reference to an ordinary local would
  // dangle. The braces value-initialise it: numbers are zero, pointers are null, and vectors,
  // strings and spans are empty. A type used here must therefore be constructible from empty
  // braces.
  static T value{};
  // Handing back a modifiable lvalue lets the same expression fit a parameter taken by value, by
  // const reference or by non-const reference, as output parameters need. Pointers also convert as
  // usual, so Arg<Tree*>() fits a parameter of type const Tree*. A parameter that is an rvalue
  // reference to the same type would refuse it.
  return value;
}

// One row of a table: a name for messages and a lambda whose body contains the call. Compiling the
// body checks that the number and types of the arguments are accepted, and linking it needs the
// definition of the routine. Meaning is not checked: two doubles in swapped order compile just as
// well, and so does an int where a double taken by value is expected. A type with a comma, such as
// std::array<double, N_PAIRS>, can be written in a FORM row, because the variadic part puts the
// pieces back together.
struct Form {
  // FORM makes this from the spelling of the routine, while rows written by hand give their own
  // text. It must be unique across all tables, so a second form of one routine carries an
  // addition, as in "Generic_Brent, with the iteration limit and the quick stop". The pointer
  // refers to a string literal, which lives as long as the program.
  const char* name;
  // A plain function pointer, which a lambda converts to only if it captures nothing. The
  // arguments must therefore come from Arg, literals or names at namespace scope, not from local
  // variables. The pointer takes no arguments and returns nothing, so routines of any signature
  // fit into one table; FORM casts each result to void for that reason.
  void (*call)();
};

// The row of a routine that is called with `...`, under its own name, so that no row can name one
// routine and call another.
// clang-format off
#define FORM(name, ...) Form{#name, [] { (void)name(__VA_ARGS__); }}
// clang-format on

// The records, the console and files, the alignment and the tree.
const std::vector<Form> kCoreForms = {
    // The run and its records.
    FORM(Get_Input, Arg<int>(), Arg<char**>()),
    FORM(Make_Input),
    FORM(Set_Defaults_Input, Arg<Input*>()),
    FORM(Free_Input, Arg<Input*>()),
    FORM(Alloc_Optimiz),
    FORM(Set_Defaults_Optimiz, Arg<Optimiz*>()),
    FORM(Copy_Optimiz, Arg<Optimiz*>(), Arg<Optimiz*>()),
    FORM(Check_Memory_Amount, Arg<Tree*>()),
    FORM(Br_Len_Involving_Invar, Arg<Tree*>()),
    FORM(Br_Len_Not_Involving_Invar, Arg<Tree*>()),
    FORM(Get_Tree_Size, Arg<Tree*>()),

    // Console, exits, memory and files.
    FORM(Tazro_Printf, "%d", Arg<int>()),
    FORM(Tazro_Fprintf, Arg<FILE*>(), "%d", Arg<int>()),
    FORM(Exit, Arg<std::string>()),
    FORM(Warn_And_Exit, Arg<std::string>()),
    FORM(mCalloc, Arg<int>(), Arg<size_t>()),
    FORM(mRealloc, Arg<void*>(), Arg<int>(), Arg<size_t>()),
    FORM(Free, Arg<void*>()),
    FORM(Getstring_Stdin, Arg<std::string>()),
    FORM(Openfile, Arg<std::string>(), Arg<OpenMode>()),
    FORM(Filexists, Arg<std::string>()),
    FORM(Uppercase, Arg<char*>()),
    FORM(Basename, Arg<std::string>()),

    // The command line.
    FORM(Read_Command_Line, Arg<Input*>(), Arg<int>(), Arg<char**>()),

    // The alignment reader.
    FORM(Get_Seq, Arg<Input*>()),
    FORM(Read_Seq_Sequential, Arg<FILE*>(), Arg<int*>()),
    FORM(Read_Seq_Interleaved, Arg<FILE*>(), Arg<int*>()),
    FORM(Read_One_Line_Seq, Arg<std::vector<Seq>>(), Arg<int>(), Arg<FILE*>()),
    FORM(Free_Seq, Arg<std::vector<Seq>>(), Arg<int>()),

    // States and frequencies.
    FORM(Assign_State, Arg<const char*>(), Arg<Datatype>(), Arg<int>()),
    FORM(Assign_State_With_Ambiguity, Arg<const char*>(), Arg<Datatype>(), Arg<int>()),
    FORM(Reciproc_Assign_State, Arg<int>(), Arg<Datatype>()),
    FORM(Get_State_From_Ui, Arg<int>(), Arg<Datatype>()),
    FORM(Is_Ambigu, Arg<const char*>(), Arg<Datatype>(), Arg<int>()),
    FORM(Are_Compatible, Arg<const char*>(), Arg<const char*>(), Arg<int>(), Arg<Datatype>()),
    FORM(Is_Invar, Arg<int>(), Arg<int>(), Arg<Datatype>(), Arg<Cseq*>()),
    FORM(Compare_Two_States, Arg<const char*>(), Arg<const char*>(), Arg<int>()),
    FORM(Copy_One_State, Arg<const char*>(), Arg<char*>(), Arg<int>()),
    FORM(Check_Ambiguities, Arg<Cseq*>(), Arg<Datatype>(), Arg<int>()),
    FORM(Hide_Ambiguities, Arg<Cseq*>()),
    FORM(Get_Base_Freqs, Arg<Cseq*>()),
    FORM(Get_AA_Freqs, Arg<Cseq*>()),

    // Site patterns.
    FORM(Compact_Seq, Arg<std::vector<Seq>>(), Arg<Input*>()),
    FORM(Make_Cseq, Arg<int>(), Arg<int>(), Arg<int>(), Arg<std::vector<std::string>>()),
    FORM(Copy_Cseq, Arg<Cseq*>(), Arg<int>(), Arg<int>()),
    FORM(Free_Cseq, Arg<Cseq*>()),
    FORM(Free_Actual_CSeq, Arg<Cseq*>()),
    FORM(Traverse_Prefix_Tree, Arg<int>(), Arg<int>(), Arg<int*>(), Arg<int*>(),
         Arg<std::vector<Seq>>(), Arg<Input*>(), Arg<Pnode*>()),
    FORM(Create_Pnode, Arg<int>()),
    FORM(Free_Prefix_Tree, Arg<Pnode*>(), Arg<int>()),
    FORM(Free_Pnode, Arg<Pnode*>()),
    FORM(Compact_CSeq, Arg<Cseq*>(), Arg<Model*>()),
    FORM(Order_Tree_CSeq, Arg<Tree*>(), Arg<Cseq*>()),
    FORM(Order_Tree_Seq, Arg<Tree*>(), Arg<std::vector<Seq>>()),
    FORM(Randomize_Sequence_Order, Arg<Cseq*>()),

    // Tree records.
    FORM(Make_Tree, Arg<int>()),
    FORM(Make_Node_Light, Arg<int>()),
    FORM(Make_Edge_Light, Arg<Node*>(), Arg<Node*>(), Arg<int>()),
    FORM(Make_Edge_NNI, Arg<Edge*>()),
    FORM(Make_Edge_Dirs, Arg<Edge*>(), Arg<Node*>(), Arg<Node*>()),
    FORM(Connect_One_Edge_To_Two_Nodes, Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()),
    FORM(Connect_Edges_To_Nodes_Recur, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Make_Tree_From_Scratch, Arg<int>(), Arg<Cseq*>()),
    FORM(Copy_Tax_Names_To_Tip_Labels, Arg<Tree*>(), Arg<Cseq*>()),
    FORM(Clean_Tree_Connections, Arg<Tree*>()),
    FORM(Copy_Tree, Arg<Tree*>(), Arg<Tree*>()),
    FORM(Free_Node, Arg<Node*>()),
    FORM(Free_Tree, Arg<Tree*>()),
    FORM(Make_NNI),
    FORM(Make_All_Tree_Nodes, Arg<Tree*>()),
    FORM(Make_All_Tree_Edges, Arg<Tree*>()),
    FORM(Make_List_Of_Reachable_Tips, Arg<Tree*>()),
    FORM(Make_Tree_Path, Arg<Tree*>()),
    FORM(Copy_Seq_Names_To_Tip_Labels, Arg<Tree*>(), Arg<Cseq*>()),
    FORM(Connect_Two_Nodes, Arg<Node*>(), Arg<Node*>()),
    FORM(Make_Treelist, Arg<int>()),
    FORM(Make_New_Edge_Label, Arg<Edge*>()),
    FORM(Free_Edge, Arg<Edge*>()),
    FORM(Free_Edge_Labels, Arg<Edge*>()),
    FORM(Free_All_Nodes_Light, Arg<Tree*>()),
    FORM(Free_All_Edges_Light, Arg<Tree*>()),
    FORM(Free_St, Arg<St*>()),
    FORM(Free_All, Arg<std::vector<Seq>>(), Arg<Cseq*>(), Arg<Tree*>()),

    // Directions and reachable tips.
    FORM(Fill_Dir_Table, Arg<Tree*>()),
    FORM(Get_List_Of_Reachable_Tips_Post, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Get_List_Of_Reachable_Tips_Pre, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Update_Dirs, Arg<Tree*>()),
    FORM(Get_List_Of_Reachable_Tips, Arg<Tree*>()),
    FORM(Compare_List_Of_Reachable_Tips, Arg<std::vector<Node*>>(), Arg<int>(),
         Arg<std::vector<Node*>>(), Arg<int>()),
    FORM(Find_Mutual_Direction, Arg<Node*>(), Arg<Node*>(), Arg<int*>(), Arg<int*>()),
    FORM(Share_List_Of_Reachable_Tips_Struct, Arg<Tree*>(), Arg<Tree*>()),
    FORM(Check_Dirs, Arg<Tree*>()),
    FORM(Check_Path, Arg<Node*>(), Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),

    // Newick out and in.
    FORM(Write_Tree, Arg<Tree*>()),
    FORM(R_wtree, Arg<Node*>(), Arg<Node*>(), Arg<std::string>(), Arg<Tree*>()),
    FORM(Print_Tree, Arg<FILE*>(), Arg<Tree*>()),
    FORM(Read_Tree_File, Arg<FILE*>()),
    FORM(Read_Tree, Arg<std::string>()),
    FORM(R_rtree, Arg<std::string>(), Arg<std::string>(), Arg<Node*>(), Arg<Tree*>(), Arg<int*>(),
         Arg<int*>()),
    FORM(Sub_Trees, Arg<std::string>(), Arg<int*>()),
    FORM(Next_Par, Arg<std::string>(), Arg<int>()),
    FORM(Clean_Multifurcation, Arg<std::vector<Subtree>>(), Arg<int>(), Arg<int>()),
    FORM(Unroot_Tree, Arg<std::vector<Subtree>>()),
    FORM(Read_Branch_Label, Arg<std::string>(), Arg<std::string>(), Arg<Edge*>()),
    FORM(Read_Branch_Length, Arg<std::string>(), Arg<std::string>(), Arg<Tree*>()),
    FORM(Read_Node_Name, Arg<Node*>(), Arg<std::string>(), Arg<Tree*>()),
    FORM(Test_Multiple_Data_Set_Format, Arg<Input*>()),
    FORM(Read_User_Tree, Arg<Cseq*>(), Arg<Model*>(), Arg<Input*>()),

    // Topology edits.
    FORM(Swap, Arg<Node*>(), Arg<Node*>(), Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Prune_Subtree, Arg<Node*>(), Arg<Node*>(), Arg<Edge**>(), Arg<Edge**>(), Arg<Tree*>()),
    FORM(Graft_Subtree, Arg<Edge*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()),
    FORM(Common_Nodes_Btw_Two_Edges, Arg<Edge*>(), Arg<Edge*>()),
    FORM(Found_In_Subtree, Arg<Node*>(), Arg<Node*>(), Arg<Node*>(), Arg<int*>(), Arg<Tree*>()),
    FORM(Get_Subtree_Size, Arg<Node*>(), Arg<Node*>()),
    FORM(Reassign_Edge_Nums, Arg<Node*>(), Arg<Node*>(), Arg<int*>(), Arg<Tree*>()),
    FORM(Reassign_Node_Nums, Arg<Node*>(), Arg<Node*>(), Arg<int*>(), Arg<int*>(), Arg<Tree*>()),
    FORM(Detect_Polytomies, Arg<Edge*>(), Arg<double>()),
    FORM(Get_List_Of_Nodes_In_Polytomy, Arg<Node*>(), Arg<Node*>(), Arg<Node**>(), Arg<int*>()),

    // Bipartitions.
    FORM(Alloc_Bip, Arg<Tree*>()),
    FORM(Get_Bip, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Compare_Bip, Arg<Tree*>(), Arg<Tree*>()),
    FORM(Sort_String, Arg<const void*>(), Arg<const void*>()),
    FORM(Compare_Bip_On_Existing_Edges, Arg<double>(), Arg<Tree*>(), Arg<Tree*>()),
    FORM(Find_Bipartition, Arg<std::vector<const char*>>(), Arg<int>(), Arg<Tree*>()),
    FORM(Find_Common_Tips, Arg<Tree*>(), Arg<Tree*>()),
    FORM(Find_Edge_With_Label, Arg<std::string>(), Arg<Tree*>()),
    FORM(Sort_Edges_Depth, Arg<Tree*>(), Arg<std::vector<Edge*>>(), Arg<int>()),

    // The rooted view.
    FORM(Add_Root, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Update_Root_Pos, Arg<Tree*>()),
    FORM(Update_Ancestors, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Dist_To_Root, Arg<Node*>(), Arg<Tree*>()),
    FORM(Dist_To_Root_Pre, Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()),
};

// The numerics.
using Doubles = std::span<double>;
using Complexes = std::span<Complex>;
using Rows = std::span<double*>;

// For the routines whose answer is always 0: it is part of their form all the same, since callers
// store it, and a routine that lost it would not compile here.
void Answer(int) {}

// Arrays are passed here as spans, through the short names above. Rows written by hand wrap the
// call in Answer, whose int parameter needs a value: if such a routine came to return void, its
// row would stop compiling, whereas FORM discards the result and would accept the change. The row
// of BFGS passes Num_Derivative_Several_Param and Lnsrch_RR_Param by name, so it also checks that
// both still fit as its callbacks. Their own rows check the direct calls.
const std::vector<Form> kNumericForms = {
    // Gamma functions and the classes of a gamma distribution
    FORM(LnGamma, Arg<double>()),
    FORM(IncompleteGamma, Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(PointNormal, Arg<double>()),
    FORM(PointChi2, Arg<double>(), Arg<double>()),
    {"DiscreteGamma",
     [] {
       // The inner call has to yield something that converts to int, and that is all Answer asks
       // of it; the value itself is not looked at. The two spans come first, then two doubles,
       // then two ints. Within each pair the types are equal, so this row cannot tell whether the
       // routine has exchanged the two.
       Answer(DiscreteGamma(Arg<Doubles>(), Arg<Doubles>(), Arg<double>(), Arg<double>(),
                            Arg<int>(), Arg<int>()));
     }},

    // Eigen decomposition and its steps
    FORM(Eigen, Arg<int>(), Arg<Doubles>(), Arg<int>(), Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>()),
    FORM(balance, Arg<Doubles>(), Arg<int>(), Arg<int*>(), Arg<int*>(), Arg<Doubles>()),
    FORM(elemhess, Arg<int>(), Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<int>(), Arg<Doubles>(), Arg<Doubles>(), Arg<int*>()),
    FORM(realeig, Arg<int>(), Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<int>(), Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>()),
    FORM(unbalance, Arg<int>(), Arg<Doubles>(), Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<Doubles>()),

    // Inversion and dense matrices
    FORM(Matinv, Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<void*>()),
    FORM(Make_Symmetric, Arg<Doubles>(), Arg<int>()),
    FORM(Divide_Mat_By_Vect, Arg<Doubles>(), Arg<Doubles>(), Arg<int>()),
    FORM(Multiply_Mat_By_Vect, Arg<Doubles>(), Arg<Doubles>(), Arg<int>()),
    FORM(Get_Sum_Of_Cells, Arg<Doubles>(), Arg<Tree*>()),
    FORM(Divide_Cells, Arg<Doubles>(), Arg<Tree*>(), Arg<double>()),
    FORM(Round_Down_Freq_Patt, Arg<Doubles>(), Arg<Tree*>()),
    FORM(Matrix_Transpose, Arg<Doubles>(), Arg<int>()),
    FORM(Matrix_Mult, Arg<Doubles>(), Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<int>(), Arg<int>()),
    FORM(Cholesky_Decomp, Arg<Doubles>(), Arg<int>()),
    {"ludcmp_1D", [] { Answer(ludcmp_1D(Arg<Doubles>(), Arg<int>(), Arg<double*>())); }},
    {"ludcmp", [] { Answer(ludcmp(Arg<Rows>(), Arg<int>(), Arg<double*>())); }},
    {"det_1D", [] { Answer(det_1D(Arg<Doubles>(), Arg<int>(), Arg<double*>())); }},
    {"det", [] { Answer(det(Arg<Rows>(), Arg<int>(), Arg<double*>())); }},

    // Minimisation and numeric derivatives
    FORM(BFGS, Arg<Tree*>(), Arg<Doubles>(), Arg<int>(), Arg<double>(), Arg<double>(), Arg<Objective>(), Num_Derivative_Several_Param, Lnsrch_RR_Param, Arg<int*>()),
    FORM(Num_Derivative_Several_Param, Arg<Tree*>(), Arg<Doubles>(), Arg<int>(), Arg<double>(), Arg<Objective>(), Arg<Doubles>()),
    FORM(Num_Derivatives_One_Param, Arg<Objective>(), Arg<Tree*>(), Arg<double>(), Arg<double*>(), Arg<double>(), Arg<double*>(), Arg<int>()),
    FORM(Polint, Arg<Doubles>(), Arg<Doubles>(), Arg<int>(), Arg<double>(), Arg<double*>(), Arg<double*>()),

    // Sorting and random integers
    FORM(Qksort_Matrix, Arg<Rows>(), Arg<int>(), Arg<int>(), Arg<int>()),
    FORM(Qksort, Arg<Doubles>(), Arg<std::span<void*>>(), Arg<int>(), Arg<int>()),
    FORM(Sort_Phydbl_Increase, Arg<double*>(), Arg<double*>()),
    FORM(Sort_Phydbl_Decrease, Arg<double*>(), Arg<double*>()),
    FORM(Rand_Int, Arg<int>(), Arg<int>()),

    // Samples, combinatorics, distributions
    FORM(Mean, Arg<Doubles>(), Arg<int>()),
    FORM(Var, Arg<Doubles>(), Arg<int>()),
    FORM(Univariate_Kernel_Density_Estimate, Arg<double>(), Arg<Doubles>(), Arg<int>()),
    FORM(Multivariate_Kernel_Density_Estimate, Arg<Doubles>(), Arg<Rows>(), Arg<int>(), Arg<int>()),
    FORM(Binary_Decomposition, Arg<int>(), Arg<std::span<int>>(), Arg<int>()),
    FORM(Choose, Arg<int>(), Arg<int>()),
    FORM(LnFact, Arg<int>()),
    FORM(Gammln, Arg<double>()),
    FORM(Factln, Arg<int>()),
    FORM(Bico, Arg<int>(), Arg<int>()),
    FORM(Pbinom, Arg<int>(), Arg<int>(), Arg<double>()),
    FORM(CDF_Normal, Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(Dnorm, Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(Dnorm_Moments, Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(Bivariate_Normal_Density, Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(Dexp, Arg<double>(), Arg<double>()),
    FORM(Dpois, Arg<double>(), Arg<double>()),
    FORM(Dgamma, Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(Dgamma_Moments, Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(CDF_Pois, Arg<double>(), Arg<double>()),
    FORM(CDF_Gamma, Arg<double>(), Arg<double>(), Arg<double>()),

    // Complex numbers and matrices. compl is a keyword of C++, so a value is made by Compl.
    FORM(_conj, Arg<Complex>()),
    FORM(cplus, Arg<Complex>(), Arg<Complex>()),
    FORM(cminus, Arg<Complex>(), Arg<Complex>()),
    FORM(cby, Arg<Complex>(), Arg<Complex>()),
    FORM(cdiv, Arg<Complex>(), Arg<Complex>()),
    FORM(cfactor, Arg<Complex>(), Arg<double>()),
    {"cxtoy", [] { Answer(cxtoy(Arg<Complexes>(), Arg<Complexes>(), Arg<int>())); }},
    {"cmatby",
     [] {
       // The three arrays come before the three ints. All three Arg<Complexes>() expressions refer
       // to the same empty span, so inputs and output would coincide if this were run; for the
       // compiler only their type counts.
       Answer(cmatby(Arg<Complexes>(), Arg<Complexes>(), Arg<Complexes>(), Arg<int>(), Arg<int>(),
                     Arg<int>()));
     }},
    FORM(cmatinv, Arg<Complexes>(), Arg<int>(), Arg<int>(), Arg<int*>()),

    // Random deviates
    FORM(Uni),
    FORM(Rnorm, Arg<double>(), Arg<double>()),
    FORM(Rnorm_Multid, Arg<Doubles>(), Arg<Doubles>(), Arg<int>()),
    FORM(Rexp, Arg<double>()),
    FORM(Ahrensdietergamma, Arg<double>()),
    FORM(Rgamma, Arg<double>(), Arg<double>()),
    FORM(Rnorm_Trunc, Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(Rnorm_Multid_Trunc, Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>(), Arg<int>()),
    FORM(Pick_State, Arg<int>(), Arg<Doubles>()),
};

// The models and the likelihood; then the reports, menus and drawings.
const std::vector<Form> kModelForms = {
    // The model record.
    FORM(Make_Model_Basic),
    FORM(Set_Defaults_Model, Arg<Model*>()),
    FORM(Make_Model_Complete, Arg<Model*>()),
    FORM(Make_Eigen_Struct, Arg<Model*>()),
    FORM(Free_Eigen, Arg<EigenStruct*>()),
    FORM(Free_Model, Arg<Model*>()),
    FORM(Copy_Model, Arg<Model*>()),
    FORM(Record_Model, Arg<Model*>(), Arg<Model*>()),
    FORM(Translate_Custom_Mod_String, Arg<Model*>()),
    FORM(Reset_Model_Parameters, Arg<Model*>()),
    // Rate matrices.
    FORM(Update_Qmat_GTR, Arg<std::array<double, N_PAIRS>>(), Arg<std::array<double, N_PAIRS>>(),
         Arg<std::array<int, N_PAIRS>>(), Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Update_Qmat_HKY, Arg<std::vector<double>>(), Arg<std::vector<double>>(), Arg<double>()),
    FORM(Init_Qmat_LG, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_WAG, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_Dayhoff, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_JTT, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_Blosum62, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_MtREV, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_RtREV, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_CpREV, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_DCMut, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_VT, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_MtMam, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_MtArt, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_HIVw, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Init_Qmat_HIVb, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Read_Qmat, Arg<std::vector<double>>(), Arg<std::vector<double>>(), Arg<FILE*>()),
    FORM(Update_Qmat_Generic, Arg<std::vector<double>>(), Arg<std::vector<double>>(), Arg<int>(),
         Arg<std::vector<double>>()),
    FORM(GetDaa, Arg<std::vector<double>>(), Arg<std::vector<double>>(), Arg<std::string>()),
    // Parameters and transition probabilities.
    FORM(Set_Model_Parameters, Arg<Model*>()),
    FORM(PMat, Arg<double>(), Arg<Model*>(), Arg<int>(), Arg<std::vector<double>>()),
    FORM(PMat_K80, Arg<double>(), Arg<double>(), Arg<int>(), Arg<std::vector<double>>()),
    FORM(PMat_TN93, Arg<double>(), Arg<Model*>(), Arg<int>(), Arg<std::vector<double>>()),
    FORM(PMat_Empirical, Arg<double>(), Arg<Model*>(), Arg<int>(), Arg<std::vector<double>>()),
    FORM(Update_PMat_At_Given_Edge, Arg<Edge*>(), Arg<Tree*>()),
    FORM(PMat_Zero_Br_Len, Arg<Model*>(), Arg<int>(), Arg<std::vector<double>>()),
    // Set-up from the data.
    FORM(Init_Model, Arg<Cseq*>(), Arg<Model*>()),
    // Likelihood arrays and tip vectors.
    FORM(Prepare_Tree_For_Lk, Arg<Tree*>()),
    FORM(Make_Tree_4_Lk, Arg<Tree*>(), Arg<Cseq*>(), Arg<int>()),
    FORM(Make_Edge_Lk, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Make_Node_Lk, Arg<Node*>()),
    FORM(Free_Node_Lk, Arg<Node*>()),
    FORM(Make_All_Edges_Lk, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Init_P_Lk_Tips_Int, Arg<Tree*>()),
    FORM(Init_P_Lk_Tips_Double, Arg<Tree*>()),
    FORM(Init_Tips_At_One_Site_Nucleotides_Int, Arg<char>(), Arg<int>(), Arg<std::vector<short>>()),
    FORM(Init_Tips_At_One_Site_AA_Int, Arg<char>(), Arg<int>(), Arg<std::vector<short>>()),
    FORM(Init_Tips_At_One_Site_Nucleotides_Float, Arg<char>(), Arg<int>(),
         Arg<std::vector<double>>()),
    FORM(Init_Tips_At_One_Site_AA_Float, Arg<char>(), Arg<int>(), Arg<std::vector<double>>()),
    FORM(Make_Triplet_Struct, Arg<Model*>()),
    FORM(Free_Triplet, Arg<Triplet*>()),
    FORM(Share_Lk_Struct, Arg<Tree*>(), Arg<Tree*>()),
    FORM(Share_Pars_Struct, Arg<Tree*>(), Arg<Tree*>()),
    FORM(Free_Edge_Lk, Arg<Tree*>(), Arg<Edge*>()),
    FORM(Free_Tree_Lk, Arg<Tree*>()),
    FORM(Free_Partial_Lk, Arg<Stamped<double>*>()),
    // Partial likelihoods.
    FORM(Update_P_Lk, Arg<Tree*>(), Arg<Edge*>(), Arg<Node*>()),
    FORM(Post_Order_Lk, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Pre_Order_Lk, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Update_P_Lk_Along_A_Path, Arg<std::vector<Node*>>(), Arg<int>(), Arg<Tree*>()),
    FORM(Update_SubTree_Partial_Lk, Arg<Edge*>(), Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Update_All_Partial_Lk, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Get_All_Partial_Lk_Scale, Arg<Tree*>(), Arg<Edge*>(), Arg<Node*>(), Arg<Node*>()),
    FORM(Get_State_From_P_Pars, Arg<std::vector<short>>(), Arg<int>(), Arg<Tree*>()),
    FORM(Get_State_From_P_Lk, Arg<std::vector<double>>(), Arg<int>(), Arg<Tree*>()),
    // Site, tree and edge log-likelihoods.
    FORM(Lk, Arg<Tree*>()),
    FORM(Lk_Core, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Lk_At_Given_Edge, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Update_Lk_At_Given_Edge, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Return_Lk, Arg<Tree*>()),
    FORM(Return_Abs_Lk, Arg<Tree*>()),
    FORM(Unconstraint_Lk, Arg<Tree*>()),
    FORM(Site_Lk, Arg<Tree*>()),
    FORM(Print_Lk_Given_Edge_Recurr, Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()),
    // Parsimony.
    FORM(Make_Tree_4_Pars, Arg<Tree*>(), Arg<Cseq*>(), Arg<int>()),
    FORM(Make_Edge_Pars, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Free_Edge_Pars, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Free_Tree_Pars, Arg<Tree*>()),
    FORM(Get_Step_Mat, Arg<Tree*>()),
    FORM(Init_Ui_Tips, Arg<Tree*>()),
    FORM(Init_P_Pars_Tips, Arg<Tree*>()),
    FORM(Update_P_Pars, Arg<Tree*>(), Arg<Edge*>(), Arg<Node*>()),
    FORM(Post_Order_Pars, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Pre_Order_Pars, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Pars, Arg<Tree*>()),
    FORM(Pars_At_Given_Edge, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Update_Pars_At_Given_Edge, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Get_All_Partial_Pars, Arg<Tree*>(), Arg<Edge*>(), Arg<Node*>(), Arg<Node*>()),
    FORM(Pars_Core, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Site_Pars, Arg<Tree*>()),
    FORM(One_Pars_Step, Arg<Edge*>(), Arg<Tree*>()),
    // Simulation, covarion switches and other likelihoods.
    FORM(Free_Rates, Arg<Rates*>(), Arg<Rates*>()),
    FORM(Evolve, Arg<Cseq*>(), Arg<Model*>(), Arg<Tree*>()),
    FORM(Evolve_Recur, Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<int>(), Arg<int>(), Arg<int>(),
         Arg<Cseq*>(), Arg<Model*>(), Arg<Tree*>()),
    FORM(Random_Lineage_Rates, Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<std::vector<double>>(),
         Arg<int>(), Arg<int>(), Arg<double>(), Arg<Tree*>()),
    FORM(Switch_From_Mod_To_M4mod, Arg<Model*>()),
    FORM(Switch_From_M4mod_To_Mod, Arg<Model*>()),
    FORM(PMat_Gamma, Arg<Model*>(), Arg<int>(), Arg<std::vector<double>>(), Arg<double>()),
    FORM(Post_Prob_Rates_At_Given_Edge, Arg<Edge*>(), Arg<double*>(), Arg<Tree*>()),
    FORM(Lk_With_MAP_Branch_Rates, Arg<Tree*>()),
    FORM(Lk_Triplet, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
};

// Print_Fp_Out is called with seven arguments, which selects the inline overload with a single
// start index. Its body calls the overload with eight, so linking this row needs that definition
// as well. Rows without arguments, such as Clear, leave the variadic part of FORM empty and become
// calls with empty parentheses. Some routines listed here have drastic effects, Usage for one ends
// the program, so the pointers in this table must not be called from a test.
const std::vector<Form> kReportForms = {
    // Reports, banners and the settings screen.
    FORM(Print_Fp_Out, Arg<FILE*>(), Arg<time_t>(), Arg<time_t>(), Arg<Tree*>(), Arg<Input*>(),
         Arg<int>(), Arg<int>()),
    FORM(Print_Banner_Small, Arg<FILE*>()),
    FORM(Print_Site_Lk, Arg<Tree*>(), Arg<FILE*>()),
    FORM(Print_Fp_Out_Lines, Arg<FILE*>(), Arg<time_t>(), Arg<time_t>(), Arg<Tree*>(),
         Arg<Input*>(), Arg<int>()),
    FORM(Print_Settings, Arg<Input*>()),
    FORM(Print_Banner, Arg<FILE*>()),
    FORM(Print_Data_Set_Number, Arg<Input*>(), Arg<FILE*>()),
    FORM(Print_Time_Info, Arg<time_t>(), Arg<time_t>()),
    // Menus and the usage text.
    FORM(Launch_Interface, Arg<Input*>()),
    FORM(Launch_Interface_Input, Arg<Input*>()),
    FORM(Launch_Interface_Data_Type, Arg<Input*>()),
    FORM(Launch_Interface_Model, Arg<Input*>()),
    FORM(Launch_Interface_Topo_Search, Arg<Input*>()),
    FORM(Launch_Interface_Branch_Support, Arg<Input*>()),
    FORM(Launch_Interface_Multigene),
    FORM(Clear),
    FORM(Usage),
    // The PostScript drawing.
    FORM(DR_Make_Tdraw_Struct, Arg<Tree*>()),
    FORM(DR_Init_Tdraw_Struct, Arg<Tdraw*>()),
    FORM(DR_Get_Tree_Box_Width, Arg<Tdraw*>(), Arg<Tree*>()),
    FORM(DR_Get_Max_Dist_To_Root, Arg<Tree*>()),
    FORM(DR_Get_Tree_Coord, Arg<Tree*>()),
    FORM(DR_Get_X_Coord, Arg<Tdraw*>(), Arg<Tree*>()),
    FORM(DR_Get_X_Coord_Pre, Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tdraw*>(), Arg<Tree*>()),
    FORM(DR_Get_Y_Coord, Arg<Tdraw*>(), Arg<Tree*>()),
    FORM(DR_Get_Y_Coord_Post, Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<int>(), Arg<Tdraw*>(),
         Arg<Tree*>()),
    FORM(DR_Print_Postscript_Header, Arg<int>(), Arg<FILE*>()),
    FORM(DR_Print_Tree_Postscript, Arg<int>(), Arg<FILE*>(), Arg<Tree*>()),
    FORM(DR_Print_Tree_Postscript_Pre, Arg<Node*>(), Arg<Node*>(), Arg<FILE*>(), Arg<Tdraw*>(),
         Arg<Tree*>()),
    FORM(DR_Print_Postscript_EOF, Arg<FILE*>()),
    // Site diversity and the debug dumps.
    FORM(Site_Diversity, Arg<Tree*>()),
    FORM(Subtree_Union, Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()),
    FORM(Site_Diversity_Post, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Site_Diversity_Pre, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Print_Diversity_Header, Arg<FILE*>()),
    FORM(Print_Diversity, Arg<FILE*>(), Arg<Tree*>()),
    FORM(Print_Diversity_Pre, Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<FILE*>(), Arg<Tree*>()),
    FORM(Print_Square_Matrix_Generic, Arg<int>(), Arg<std::vector<double>>()),
    FORM(Print_Qmat_AA, Arg<std::vector<double>>(), Arg<std::vector<double>>()),
    FORM(Print_Freq, Arg<Tree*>()),
    FORM(Print_Node, Arg<Node*>(), Arg<Node*>(), Arg<int>()),
    FORM(Print_Dist, Arg<Mat*>()),
    FORM(Print_Mat, Arg<Mat*>()),
    FORM(Print_Site, Arg<std::vector<Seq>>(), Arg<int>(), Arg<int>(), Arg<const char*>(),
         Arg<int>()),
    FORM(Print_Seq, Arg<std::vector<Seq>>(), Arg<int>()),
    FORM(Print_CSeq, Arg<FILE*>(), Arg<Cseq*>()),
    FORM(JF, Arg<Tree*>()),
};

// Distances, starting trees, lengths and parameters.
// Tables of state pairs and of divergences are vectors.
const std::vector<Form> kOptimiseForms = {
    // Pairwise distances
    FORM(Make_Mat, Arg<int>()),
    FORM(Init_Mat, Arg<Mat*>(), Arg<Cseq*>()),
    FORM(Free_Mat, Arg<Mat*>()),
    FORM(JC69_Dist, Arg<Cseq*>(), Arg<Model*>()),
    FORM(K80_dist, Arg<Cseq*>(), Arg<double>()),
    FORM(ML_Dist, Arg<Cseq*>(), Arg<Model*>()),
    FORM(Lk_Dist, Arg<std::vector<double>>(), Arg<Model*>(), Arg<double>()),
    FORM(Opt_Dist_F, Arg<double*>(), Arg<std::vector<double>>(), Arg<Model*>()),
    FORM(Dist_F_Brent, Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<int>(), Arg<double*>(), Arg<std::vector<double>>(), Arg<Model*>()),
    FORM(Dist_F_Brak, Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<std::vector<double>>(), Arg<Model*>()),
    FORM(Hamming_Dist, Arg<Cseq*>(), Arg<Model*>()),
    FORM(Copy_Dist, Arg<SquareMatrix>(), Arg<SquareMatrix>(), Arg<int>()),

    // Missing distances
    FORM(Fill_Missing_Dist_XY, Arg<int>(), Arg<int>(), Arg<Mat*>()),
    FORM(Least_Square_Missing_Dist_XY, Arg<int>(), Arg<int>(), Arg<Mat*>(), Arg<double>()),
    FORM(Fill_Missing_Dist, Arg<Mat*>()),
    FORM(Opt_Missing_Dist, Arg<int>(), Arg<int>(), Arg<Mat*>()),
    FORM(Missing_Dist_Brak, Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<int>(), Arg<int>(), Arg<Mat*>()),
    FORM(Missing_Dist_Brent, Arg<int>(), Arg<int>(), Arg<int>(), Arg<Mat*>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()),

    // BioNJ and random starting trees
    FORM(Dist_And_BioNJ, Arg<Cseq*>(), Arg<Model*>(), Arg<Input*>()),
    FORM(Bionj, Arg<Mat*>()),
    FORM(Best_Pair, Arg<Mat*>(), Arg<int*>(), Arg<int*>()),
    FORM(Update_Mat, Arg<Mat*>(), Arg<int>(), Arg<int>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(Finish, Arg<Mat*>()),
    FORM(Bionj_Br_Length, Arg<Mat*>()),
    FORM(Bionj_Br_Length_Post, Arg<Node*>(), Arg<Node*>(), Arg<Mat*>()),
    FORM(Add_BioNJ_Branch_Lengths, Arg<Tree*>(), Arg<Cseq*>(), Arg<Model*>()),
    FORM(Random_Tree, Arg<Tree*>()),

    // Branch lengths
    FORM(Br_Len_Brent, Arg<Edge*>(), Arg<Tree*>(), Arg<int>(), Arg<int>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(Optimize_Br_Len_Serie, Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>(), Arg<Cseq*>()),
    FORM(Optimiz_Ext_Br, Arg<Tree*>()),
    FORM(Fast_Br_Len, Arg<Edge*>(), Arg<Tree*>(), Arg<int>()),
    FORM(Triple_Dist, Arg<Node*>(), Arg<Tree*>(), Arg<int>()),
    FORM(Record_Br_Len, Arg<std::vector<double>>(), Arg<Tree*>()),
    {"Record_Br_Len, with no array", [] { Record_Br_Len(nullptr, Arg<Tree*>()); }},
    FORM(Restore_Br_Len, Arg<std::vector<double>>(), Arg<Tree*>()),
    {"Restore_Br_Len, with no array", [] { Restore_Br_Len(nullptr, Arg<Tree*>()); }},
    FORM(Fix_All, Arg<Tree*>()),
    FORM(Br_Len_Brent_Default, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Br_Len_Brak, Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<Edge*>(), Arg<Tree*>()),
    FORM(Br_Len_Golden, Arg<double*>(), Arg<Edge*>(), Arg<Tree*>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()),

    // Model parameters and progress lines
    FORM(Optimiz_All_Free_Param, Arg<Tree*>(), Arg<int>()),
    FORM(Round_Optimize, Arg<Tree*>(), Arg<Cseq*>(), Arg<int>()),
    FORM(Generic_Brent, Arg<double*>(), Arg<Tree*>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()),
    {"Generic_Brent, with the iteration limit and the quick stop",
     [] {
       (void)Generic_Brent(Arg<double*>(), Arg<Tree*>(), Arg<double>(), Arg<double>(),
                           Arg<double>(), Arg<double>(), Arg<int>(), Arg<int>());
     }},
    FORM(Optimize_Single_Param_Generic, Arg<Tree*>(), Arg<double*>(), Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(Lnsrch_RR_Param, Arg<Tree*>(), Arg<int>(), Arg<double*>(), Arg<double>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double>(), Arg<int*>()),
    FORM(Lnsrch_Nucleotide_Frequencies, Arg<Tree*>(), Arg<int>(), Arg<double*>(), Arg<double>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double>(), Arg<int*>()),
    FORM(Lnsrch_RR_Cov_Param, Arg<Tree*>(), Arg<int>(), Arg<double*>(), Arg<double>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double>(), Arg<int*>()),
    FORM(Print_Lk, Arg<Tree*>(), Arg<const char*>()),
    FORM(Print_Pars, Arg<Tree*>()),
    FORM(Print_Lk_And_Pars, Arg<Tree*>()),
    FORM(Generic_Brak, Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double>(), Arg<double>(), Arg<Tree*>()),
    FORM(RRparam_GTR_Golden, Arg<double*>(), Arg<Tree*>(), Arg<double*>(), Arg<int>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()),

    // Gamma shape with invariable sites
    FORM(Optimiz_Alpha_And_Pinv, Arg<Tree*>()),

    // Two sequences, eigen distances, the clock and curvature
    FORM(Lk_Given_Two_Seq, Arg<Cseq*>(), Arg<int>(), Arg<int>(), Arg<Model*>(), Arg<double*>(), Arg<double>()),
    FORM(Optimize_Dist, Arg<Model*>(), Arg<Cseq*>(), Arg<double>()),
    FORM(Dist_Seq_Brak, Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<Cseq*>(), Arg<int>(), Arg<int>(), Arg<Model*>()),
    FORM(Dist_Seq_Brent, Arg<double*>(), Arg<Cseq*>(), Arg<int>(), Arg<int>(), Arg<Model*>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(GTR_Dist, Arg<std::vector<double>>(), Arg<EigenStruct*>(), Arg<double>()),
    FORM(General_Dist, Arg<std::vector<double>>(), Arg<Model*>(), Arg<EigenStruct*>()),
    FORM(Node_Time_Brent, Arg<Node*>(), Arg<Node*>(), Arg<Tree*>(), Arg<int>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(Branch_Rate_Shape_Brent, Arg<double*>(), Arg<Tree*>(), Arg<int>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()),
    FORM(Hessian, Arg<Tree*>()),
    FORM(Recurr_Hessian, Arg<Node*>(), Arg<Node*>(), Arg<int>(), Arg<std::vector<double>>(), Arg<Tree*>(), Arg<double>()),
    FORM(Covariance_Matrix, Arg<Tree*>()),
    FORM(Free_Tree_Ins_Tar, Arg<Tree*>()),
};

// Interchanges, regrafts and supports.
const std::vector<Form> kSearchForms = {
    // The test of one edge
    FORM(NNI, Arg<Tree*>(), Arg<Edge*>(), Arg<int>()),
    FORM(NNI_Pars, Arg<Tree*>(), Arg<Edge*>()),
    FORM(Sort_Edges_NNI_Score, Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>()),
    FORM(Random_NNI, Arg<int>(), Arg<Tree*>()),
    // The five-branch test
    FORM(NNI_Neigh_BL, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Make_Target_Swap, Arg<Tree*>(), Arg<Edge*>(), Arg<NniConfig>()),
    FORM(Check_NNI_Five_Branches, Arg<Tree*>()),
    FORM(Update_Lk_At_Given_Edge_Excluding, Arg<Edge*>(), Arg<Tree*>(), Arg<Node*>()),
    // Simultaneous interchanges
    FORM(Simu_Loop, Arg<Tree*>()),
    FORM(Simu, Arg<Tree*>(), Arg<int>()),
    FORM(Select_Edges_To_Swap, Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int*>()),
    FORM(Mov_Backward_Topo_Bl, Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<double>()),
    FORM(Swap_N_Branch, Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<int>()),
    FORM(Unswap_N_Branch, Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<int>()),
    FORM(Make_N_Swap, Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<int>()),
    FORM(Update_Bl, Arg<Tree*>(), Arg<double>()),
    FORM(Check_NNI_Scores_Around, Arg<Node*>(), Arg<Node*>(), Arg<void*>(), Arg<double>()),
    FORM(Simu_Pars, Arg<Tree*>(), Arg<int>()),
    FORM(Mov_Backward_Topo_Pars, Arg<Tree*>(), Arg<int>(), Arg<std::span<Edge*>>(), Arg<int>()),
    FORM(Make_Best_Swap, Arg<Tree*>()),
    // The move list and the regraft tests
    FORM(Make_Spr_List, Arg<Tree*>()),
    FORM(Make_Best_Spr, Arg<Tree*>()),
    FORM(Free_Spr_List, Arg<Tree*>()),
    FORM(Free_One_Spr, Arg<SprMove*>()),
    FORM(Include_One_Spr_To_List_Of_Spr, Arg<SprMove*>(), Arg<Tree*>()),
    FORM(Test_All_Spr_Targets, Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Test_One_Spr_Target_Recur, Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Node*>(),
         Arg<Edge*>(), Arg<bool*>(), Arg<Tree*>()),
    FORM(Test_One_Spr_Target, Arg<Edge*>(), Arg<Edge*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()),
    FORM(Share_Spr_Struct, Arg<Tree*>(), Arg<Tree*>()),
    FORM(Reset_Spr_List, Arg<Tree*>()),
    FORM(Init_One_Spr, Arg<SprMove*>()),
    FORM(Make_One_Spr, Arg<Tree*>()),
    FORM(Check_Spr_Move_Validity, Arg<SprMove*>(), Arg<Tree*>()),
    FORM(Randomize_Spr_List, Arg<Tree*>()),
    // Regraft passes and the schedule
    FORM(Speed_Spr_Loop, Arg<Tree*>()),
    FORM(Spr_Pars, Arg<Tree*>()),
    FORM(Speed_Spr, Arg<Tree*>(), Arg<int>()),
    FORM(Spr_Subtree, Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Evaluate_List_Of_Regraft_Pos_Triple, Arg<std::span<SprMove*>>(), Arg<int>(), Arg<Tree*>()),
    FORM(Try_One_Spr_Move_Triple, Arg<SprMove*>(), Arg<Tree*>()),
    FORM(Spr, Arg<Tree*>()),
    FORM(Try_One_Spr_Move_Full, Arg<SprMove*>(), Arg<Tree*>()),
    FORM(Random_Spr, Arg<int>(), Arg<Tree*>()),
    // Both searches
    FORM(Best_Of_NNI_And_SPR, Arg<Tree*>()),
    // Supports
    FORM(aLRT_From_String, Arg<std::string>(), Arg<Cseq*>(), Arg<Model*>(), Arg<Input*>()),
    FORM(aLRT, Arg<Tree*>()),
    FORM(Compute_Likelihood_Ratio_Test, Arg<Edge*>(), Arg<Tree*>()),
    FORM(Statistics_To_Probabilities, Arg<double>()),
    FORM(Statistics_To_SH, Arg<Tree*>()),
    FORM(Statistics_to_RELL, Arg<Tree*>()),
    FORM(KH_Test, Arg<std::span<const double>>(), Arg<std::span<const double>>(), Arg<Tree*>()),
    FORM(Bootstrap_From_String, Arg<std::string>(), Arg<Cseq*>(), Arg<Model*>(), Arg<Input*>()),
    FORM(Bootstrap, Arg<Tree*>()),
};

// The candidate-list regraft search.
const std::vector<Form> kCandidateForms = {
    FORM(Init_SPR, Arg<Tree*>()),
    FORM(Clean_SPR, Arg<Tree*>()),
    FORM(Optim_SPR, Arg<Tree*>(), Arg<int>(), Arg<SprMethod>()),
    FORM(Perform_SPR_Moves, Arg<Tree*>(), Arg<int>()),
    FORM(Perform_Best_SPR, Arg<Tree*>(), Arg<int>()),
    FORM(Perform_One_SPR, Arg<Tree*>(), Arg<int>()),
    FORM(Calc_Tree_Length, Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Est_Lk_Change, Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Best_Lk_Change, Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()),
    FORM(Find_Optim_Local, Arg<Tree*>()),
    FORM(Find_Optim_Globl, Arg<Tree*>()),
    FORM(Make_Move, Arg<SprCand>(), Arg<MoveMode>(), Arg<Tree*>()),
    FORM(Prune, Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>(), Arg<Edge**>(), Arg<Edge**>()),
    FORM(Regraft, Arg<Edge*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()),
    FORM(PostOrder_v, Arg<Tree*>(), Arg<Node*>(), Arg<Edge*>()),
    FORM(PostOrder_w, Arg<Tree*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Node*>(), Arg<Edge*>()),
};
}  // namespace

// Checks the tables themselves, not the routines. The forms have already been checked by the time
// this starts, because a wrong one stops the build; what is left for run time is a row without a
// call and a name that occurs twice. A pass says nothing about whether a routine computes the
// right result, since the test compares the pointers with null and does not call through them.
TEST(CallableForms, NameEachRoutineOnce) {
  // One set serves all the tables, so a routine listed in two different tables is caught as well
  // as one listed twice in the same table. The names are stored as std::string because a set of
  // const char* would compare addresses, and two equal literals need not share one.
  std::set<std::string> names;
  // Each vector is viewed as a span of const Form, which gives the list one element type and
  // copies no rows. A new table has to be added to this list by hand: without that its rows are
  // still compiled and linked, but their names are not compared with the others.
  for (std::span<const Form> table :
       {std::span(kCoreForms), std::span(kNumericForms), std::span(kModelForms),
        std::span(kReportForms), std::span(kOptimiseForms), std::span(kSearchForms),
        std::span(kCandidateForms)})
    for (const Form& form : table) {
      // A lambda converted to a function pointer is never null, so this can fail only for a row
      // written by hand that leaves the second member out; aggregate initialisation then sets it
      // to null. EXPECT, unlike ASSERT, lets the loop go on, so one run reports every faulty row.
      EXPECT_NE(form.call, nullptr) << form.name;
      // insert() returns a pair whose second member is false when the name was already present. If
      // Lk had two rows, the first would be inserted and the second would fail with "Lk is in the
      // table twice". The comparison is on the whole text, so "Record_Br_Len" and "Record_Br_Len,
      // with no array" count as different names.
      EXPECT_TRUE(names.insert(form.name).second) << form.name << " is in the table twice";
    }
}
