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
  static T value{};
  return value;
}

struct Form {
  const char* name;
  void (*call)();
};

// The records, the console and files, the alignment and the tree.
const std::vector<Form> kCoreForms = {
    // The run and its records.
    {"Get_Input", [] { (void)Get_Input(Arg<int>(), Arg<char**>()); }},
    {"Make_Input", [] { (void)Make_Input(); }},
    {"Set_Defaults_Input", [] { Set_Defaults_Input(Arg<Input*>()); }},
    {"Free_Input", [] { Free_Input(Arg<Input*>()); }},
    {"Alloc_Optimiz", [] { (void)Alloc_Optimiz(); }},
    {"Set_Defaults_Optimiz", [] { Set_Defaults_Optimiz(Arg<Optimiz*>()); }},
    {"Copy_Optimiz", [] { Copy_Optimiz(Arg<Optimiz*>(), Arg<Optimiz*>()); }},
    {"Check_Memory_Amount", [] { Check_Memory_Amount(Arg<Tree*>()); }},
    {"Br_Len_Involving_Invar", [] { Br_Len_Involving_Invar(Arg<Tree*>()); }},
    {"Br_Len_Not_Involving_Invar", [] { Br_Len_Not_Involving_Invar(Arg<Tree*>()); }},
    {"Get_Tree_Size", [] { (void)Get_Tree_Size(Arg<Tree*>()); }},

    // Console, exits, memory and files.
    {"Tazro_Printf", [] { Tazro_Printf("%d", Arg<int>()); }},
    {"Tazro_Fprintf", [] { Tazro_Fprintf(Arg<FILE*>(), "%d", Arg<int>()); }},
    {"Exit", [] { Exit(Arg<std::string>()); }},
    {"Warn_And_Exit", [] { Warn_And_Exit(Arg<std::string>()); }},
    {"mCalloc", [] { (void)mCalloc(Arg<int>(), Arg<size_t>()); }},
    {"mRealloc", [] { (void)mRealloc(Arg<void*>(), Arg<int>(), Arg<size_t>()); }},
    {"Free", [] { Free(Arg<void*>()); }},
    {"Getstring_Stdin", [] { Getstring_Stdin(Arg<std::string>()); }},
    {"Openfile", [] { (void)Openfile(Arg<std::string>(), Arg<OpenMode>()); }},
    {"Filexists", [] { (void)Filexists(Arg<std::string>()); }},
    {"Uppercase", [] { Uppercase(Arg<char*>()); }},
    {"Basename", [] { (void)Basename(Arg<std::string>()); }},

    // The command line.
    {"Read_Command_Line", [] { Read_Command_Line(Arg<Input*>(), Arg<int>(), Arg<char**>()); }},

    // The alignment reader.
    {"Get_Seq", [] { (void)Get_Seq(Arg<Input*>()); }},
    {"Read_Seq_Sequential", [] { (void)Read_Seq_Sequential(Arg<FILE*>(), Arg<int*>()); }},
    {"Read_Seq_Interleaved", [] { (void)Read_Seq_Interleaved(Arg<FILE*>(), Arg<int*>()); }},
    {"Read_One_Line_Seq",
     [] { (void)Read_One_Line_Seq(Arg<std::vector<Seq>>(), Arg<int>(), Arg<FILE*>()); }},
    {"Free_Seq", [] { Free_Seq(Arg<std::vector<Seq>>(), Arg<int>()); }},

    // States and frequencies.
    {"Assign_State", [] { (void)Assign_State(Arg<const char*>(), Arg<Datatype>(), Arg<int>()); }},
    {"Assign_State_With_Ambiguity",
     [] { (void)Assign_State_With_Ambiguity(Arg<const char*>(), Arg<Datatype>(), Arg<int>()); }},
    {"Reciproc_Assign_State", [] { (void)Reciproc_Assign_State(Arg<int>(), Arg<Datatype>()); }},
    {"Get_State_From_Ui", [] { (void)Get_State_From_Ui(Arg<int>(), Arg<Datatype>()); }},
    {"Is_Ambigu", [] { (void)Is_Ambigu(Arg<const char*>(), Arg<Datatype>(), Arg<int>()); }},
    {"Are_Compatible",
     [] {
       (void)Are_Compatible(Arg<const char*>(), Arg<const char*>(), Arg<int>(), Arg<Datatype>());
     }},
    {"Is_Invar", [] { (void)Is_Invar(Arg<int>(), Arg<int>(), Arg<Datatype>(), Arg<Cseq*>()); }},
    {"Compare_Two_States",
     [] { (void)Compare_Two_States(Arg<const char*>(), Arg<const char*>(), Arg<int>()); }},
    {"Copy_One_State", [] { Copy_One_State(Arg<const char*>(), Arg<char*>(), Arg<int>()); }},
    {"Check_Ambiguities", [] { Check_Ambiguities(Arg<Cseq*>(), Arg<Datatype>(), Arg<int>()); }},
    {"Hide_Ambiguities", [] { Hide_Ambiguities(Arg<Cseq*>()); }},
    {"Get_Base_Freqs", [] { Get_Base_Freqs(Arg<Cseq*>()); }},
    {"Get_AA_Freqs", [] { Get_AA_Freqs(Arg<Cseq*>()); }},

    // Site patterns.
    {"Compact_Seq", [] { (void)Compact_Seq(Arg<std::vector<Seq>>(), Arg<Input*>()); }},
    {"Make_Cseq",
     [] { (void)Make_Cseq(Arg<int>(), Arg<int>(), Arg<int>(), Arg<std::vector<std::string>>()); }},
    {"Copy_Cseq", [] { (void)Copy_Cseq(Arg<Cseq*>(), Arg<int>(), Arg<int>()); }},
    {"Free_Cseq", [] { Free_Cseq(Arg<Cseq*>()); }},
    {"Free_Actual_CSeq", [] { Free_Actual_CSeq(Arg<Cseq*>()); }},
    {"Traverse_Prefix_Tree",
     [] {
       Traverse_Prefix_Tree(Arg<int>(), Arg<int>(), Arg<int*>(), Arg<int*>(),
                            Arg<std::vector<Seq>>(), Arg<Input*>(), Arg<Pnode*>());
     }},
    {"Create_Pnode", [] { (void)Create_Pnode(Arg<int>()); }},
    {"Free_Prefix_Tree", [] { Free_Prefix_Tree(Arg<Pnode*>(), Arg<int>()); }},
    {"Free_Pnode", [] { Free_Pnode(Arg<Pnode*>()); }},
    {"Compact_CSeq", [] { (void)Compact_CSeq(Arg<Cseq*>(), Arg<Model*>()); }},
    {"Order_Tree_CSeq", [] { Order_Tree_CSeq(Arg<Tree*>(), Arg<Cseq*>()); }},
    {"Order_Tree_Seq", [] { Order_Tree_Seq(Arg<Tree*>(), Arg<std::vector<Seq>>()); }},
    {"Randomize_Sequence_Order", [] { Randomize_Sequence_Order(Arg<Cseq*>()); }},

    // Tree records.
    {"Make_Tree", [] { (void)Make_Tree(Arg<int>()); }},
    {"Make_Node_Light", [] { (void)Make_Node_Light(Arg<int>()); }},
    {"Make_Edge_Light", [] { (void)Make_Edge_Light(Arg<Node*>(), Arg<Node*>(), Arg<int>()); }},
    {"Make_Edge_NNI", [] { Make_Edge_NNI(Arg<Edge*>()); }},
    {"Make_Edge_Dirs", [] { Make_Edge_Dirs(Arg<Edge*>(), Arg<Node*>(), Arg<Node*>()); }},
    {"Connect_One_Edge_To_Two_Nodes",
     [] { Connect_One_Edge_To_Two_Nodes(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()); }},
    {"Connect_Edges_To_Nodes_Recur",
     [] { Connect_Edges_To_Nodes_Recur(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Make_Tree_From_Scratch", [] { (void)Make_Tree_From_Scratch(Arg<int>(), Arg<Cseq*>()); }},
    {"Copy_Tax_Names_To_Tip_Labels",
     [] { Copy_Tax_Names_To_Tip_Labels(Arg<Tree*>(), Arg<Cseq*>()); }},
    {"Clean_Tree_Connections", [] { Clean_Tree_Connections(Arg<Tree*>()); }},
    {"Copy_Tree", [] { Copy_Tree(Arg<Tree*>(), Arg<Tree*>()); }},
    {"Free_Node", [] { Free_Node(Arg<Node*>()); }},
    {"Free_Tree", [] { Free_Tree(Arg<Tree*>()); }},
    {"Make_NNI", [] { (void)Make_NNI(); }},
    {"Make_All_Tree_Nodes", [] { Make_All_Tree_Nodes(Arg<Tree*>()); }},
    {"Make_All_Tree_Edges", [] { Make_All_Tree_Edges(Arg<Tree*>()); }},
    {"Make_List_Of_Reachable_Tips", [] { Make_List_Of_Reachable_Tips(Arg<Tree*>()); }},
    {"Make_Tree_Path", [] { Make_Tree_Path(Arg<Tree*>()); }},
    {"Copy_Seq_Names_To_Tip_Labels",
     [] { Copy_Seq_Names_To_Tip_Labels(Arg<Tree*>(), Arg<Cseq*>()); }},
    {"Connect_Two_Nodes", [] { Connect_Two_Nodes(Arg<Node*>(), Arg<Node*>()); }},
    {"Make_Treelist", [] { (void)Make_Treelist(Arg<int>()); }},
    {"Make_New_Edge_Label", [] { Make_New_Edge_Label(Arg<Edge*>()); }},
    {"Free_Edge", [] { Free_Edge(Arg<Edge*>()); }},
    {"Free_Edge_Labels", [] { Free_Edge_Labels(Arg<Edge*>()); }},
    {"Free_All_Nodes_Light", [] { Free_All_Nodes_Light(Arg<Tree*>()); }},
    {"Free_All_Edges_Light", [] { Free_All_Edges_Light(Arg<Tree*>()); }},
    {"Free_St", [] { Free_St(Arg<St*>()); }},
    {"Free_All", [] { Free_All(Arg<std::vector<Seq>>(), Arg<Cseq*>(), Arg<Tree*>()); }},

    // Directions and reachable tips.
    {"Fill_Dir_Table", [] { Fill_Dir_Table(Arg<Tree*>()); }},
    {"Get_List_Of_Reachable_Tips_Post",
     [] { Get_List_Of_Reachable_Tips_Post(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Get_List_Of_Reachable_Tips_Pre",
     [] { Get_List_Of_Reachable_Tips_Pre(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Update_Dirs", [] { Update_Dirs(Arg<Tree*>()); }},
    {"Get_List_Of_Reachable_Tips", [] { Get_List_Of_Reachable_Tips(Arg<Tree*>()); }},
    {"Compare_List_Of_Reachable_Tips",
     [] {
       (void)Compare_List_Of_Reachable_Tips(Arg<std::vector<Node*>>(), Arg<int>(),
                                            Arg<std::vector<Node*>>(), Arg<int>());
     }},
    {"Find_Mutual_Direction",
     [] { Find_Mutual_Direction(Arg<Node*>(), Arg<Node*>(), Arg<int*>(), Arg<int*>()); }},
    {"Share_List_Of_Reachable_Tips_Struct",
     [] { Share_List_Of_Reachable_Tips_Struct(Arg<Tree*>(), Arg<Tree*>()); }},
    {"Check_Dirs", [] { Check_Dirs(Arg<Tree*>()); }},
    {"Check_Path", [] { Check_Path(Arg<Node*>(), Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},

    // Newick out and in.
    {"Write_Tree", [] { (void)Write_Tree(Arg<Tree*>()); }},
    {"R_wtree", [] { R_wtree(Arg<Node*>(), Arg<Node*>(), Arg<std::string>(), Arg<Tree*>()); }},
    {"Print_Tree", [] { Print_Tree(Arg<FILE*>(), Arg<Tree*>()); }},
    {"Read_Tree_File", [] { (void)Read_Tree_File(Arg<FILE*>()); }},
    {"Read_Tree", [] { (void)Read_Tree(Arg<std::string>()); }},
    {"R_rtree",
     [] {
       R_rtree(Arg<std::string>(), Arg<std::string>(), Arg<Node*>(), Arg<Tree*>(), Arg<int*>(),
               Arg<int*>());
     }},
    {"Sub_Trees", [] { (void)Sub_Trees(Arg<std::string>(), Arg<int*>()); }},
    {"Next_Par", [] { (void)Next_Par(Arg<std::string>(), Arg<int>()); }},
    {"Clean_Multifurcation",
     [] { Clean_Multifurcation(Arg<std::vector<Subtree>>(), Arg<int>(), Arg<int>()); }},
    {"Unroot_Tree", [] { Unroot_Tree(Arg<std::vector<Subtree>>()); }},
    {"Read_Branch_Label",
     [] { Read_Branch_Label(Arg<std::string>(), Arg<std::string>(), Arg<Edge*>()); }},
    {"Read_Branch_Length",
     [] { Read_Branch_Length(Arg<std::string>(), Arg<std::string>(), Arg<Tree*>()); }},
    {"Read_Node_Name", [] { Read_Node_Name(Arg<Node*>(), Arg<std::string>(), Arg<Tree*>()); }},
    {"Test_Multiple_Data_Set_Format", [] { Test_Multiple_Data_Set_Format(Arg<Input*>()); }},
    {"Read_User_Tree", [] { (void)Read_User_Tree(Arg<Cseq*>(), Arg<Model*>(), Arg<Input*>()); }},

    // Topology edits.
    {"Swap", [] { Swap(Arg<Node*>(), Arg<Node*>(), Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Prune_Subtree",
     [] { Prune_Subtree(Arg<Node*>(), Arg<Node*>(), Arg<Edge**>(), Arg<Edge**>(), Arg<Tree*>()); }},
    {"Graft_Subtree",
     [] { Graft_Subtree(Arg<Edge*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()); }},
    {"Common_Nodes_Btw_Two_Edges",
     [] { (void)Common_Nodes_Btw_Two_Edges(Arg<Edge*>(), Arg<Edge*>()); }},
    {"Found_In_Subtree",
     [] { Found_In_Subtree(Arg<Node*>(), Arg<Node*>(), Arg<Node*>(), Arg<int*>(), Arg<Tree*>()); }},
    {"Get_Subtree_Size", [] { (void)Get_Subtree_Size(Arg<Node*>(), Arg<Node*>()); }},
    {"Reassign_Edge_Nums",
     [] { Reassign_Edge_Nums(Arg<Node*>(), Arg<Node*>(), Arg<int*>(), Arg<Tree*>()); }},
    {"Reassign_Node_Nums",
     [] {
       Reassign_Node_Nums(Arg<Node*>(), Arg<Node*>(), Arg<int*>(), Arg<int*>(), Arg<Tree*>());
     }},
    {"Detect_Polytomies", [] { Detect_Polytomies(Arg<Edge*>(), Arg<double>()); }},
    {"Get_List_Of_Nodes_In_Polytomy",
     [] { Get_List_Of_Nodes_In_Polytomy(Arg<Node*>(), Arg<Node*>(), Arg<Node**>(), Arg<int*>()); }},

    // Bipartitions.
    {"Alloc_Bip", [] { Alloc_Bip(Arg<Tree*>()); }},
    {"Get_Bip", [] { Get_Bip(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Compare_Bip", [] { Compare_Bip(Arg<Tree*>(), Arg<Tree*>()); }},
    {"Sort_String", [] { (void)Sort_String(Arg<const void*>(), Arg<const void*>()); }},
    {"Compare_Bip_On_Existing_Edges",
     [] { (void)Compare_Bip_On_Existing_Edges(Arg<double>(), Arg<Tree*>(), Arg<Tree*>()); }},
    {"Find_Bipartition",
     [] { (void)Find_Bipartition(Arg<std::vector<const char*>>(), Arg<int>(), Arg<Tree*>()); }},
    {"Find_Common_Tips", [] { Find_Common_Tips(Arg<Tree*>(), Arg<Tree*>()); }},
    {"Find_Edge_With_Label", [] { (void)Find_Edge_With_Label(Arg<std::string>(), Arg<Tree*>()); }},
    {"Sort_Edges_Depth",
     [] { Sort_Edges_Depth(Arg<Tree*>(), Arg<std::vector<Edge*>>(), Arg<int>()); }},

    // The rooted view.
    {"Add_Root", [] { Add_Root(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Update_Root_Pos", [] { Update_Root_Pos(Arg<Tree*>()); }},
    {"Update_Ancestors", [] { Update_Ancestors(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Dist_To_Root", [] { Dist_To_Root(Arg<Node*>(), Arg<Tree*>()); }},
    {"Dist_To_Root_Pre",
     [] { Dist_To_Root_Pre(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()); }},
};

// The numerics.
using Doubles = std::span<double>;
using Complexes = std::span<Complex>;
using Rows = std::span<double*>;

// For the routines whose answer is always 0: it is part of their form all the same, since callers
// store it, and a routine that lost it would not compile here.
void Answer(int) {}

const std::vector<Form> kNumericForms = {
    // Gamma functions and the classes of a gamma distribution
    {"LnGamma", [] { (void)LnGamma(Arg<double>()); }},
    {"IncompleteGamma", [] { (void)IncompleteGamma(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"PointNormal", [] { (void)PointNormal(Arg<double>()); }},
    {"PointChi2", [] { (void)PointChi2(Arg<double>(), Arg<double>()); }},
    {"DiscreteGamma",
     [] {
       Answer(DiscreteGamma(Arg<Doubles>(), Arg<Doubles>(), Arg<double>(), Arg<double>(),
                            Arg<int>(), Arg<int>()));
     }},

    // Eigen decomposition and its steps
    {"Eigen",
     [] {
       (void)Eigen(Arg<int>(), Arg<Doubles>(), Arg<int>(), Arg<Doubles>(), Arg<Doubles>(),
                   Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>());
     }},
    {"balance",
     [] { balance(Arg<Doubles>(), Arg<int>(), Arg<int*>(), Arg<int*>(), Arg<Doubles>()); }},
    {"elemhess",
     [] {
       elemhess(Arg<int>(), Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<int>(), Arg<Doubles>(),
                Arg<Doubles>(), Arg<int*>());
     }},
    {"realeig",
     [] {
       (void)realeig(Arg<int>(), Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<int>(), Arg<Doubles>(),
                     Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>());
     }},
    {"unbalance",
     [] {
       unbalance(Arg<int>(), Arg<Doubles>(), Arg<Doubles>(), Arg<int>(), Arg<int>(),
                 Arg<Doubles>());
     }},

    // Inversion and dense matrices
    {"Matinv", [] { (void)Matinv(Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<void*>()); }},
    {"Make_Symmetric", [] { Make_Symmetric(Arg<Doubles>(), Arg<int>()); }},
    {"Divide_Mat_By_Vect", [] { Divide_Mat_By_Vect(Arg<Doubles>(), Arg<Doubles>(), Arg<int>()); }},
    {"Multiply_Mat_By_Vect",
     [] { Multiply_Mat_By_Vect(Arg<Doubles>(), Arg<Doubles>(), Arg<int>()); }},
    {"Get_Sum_Of_Cells", [] { (void)Get_Sum_Of_Cells(Arg<Doubles>(), Arg<Tree*>()); }},
    {"Divide_Cells", [] { Divide_Cells(Arg<Doubles>(), Arg<Tree*>(), Arg<double>()); }},
    {"Round_Down_Freq_Patt", [] { Round_Down_Freq_Patt(Arg<Doubles>(), Arg<Tree*>()); }},
    {"Matrix_Transpose", [] { (void)Matrix_Transpose(Arg<Doubles>(), Arg<int>()); }},
    {"Matrix_Mult",
     [] {
       (void)Matrix_Mult(Arg<Doubles>(), Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<int>(),
                         Arg<int>());
     }},
    {"Cholesky_Decomp", [] { (void)Cholesky_Decomp(Arg<Doubles>(), Arg<int>()); }},
    {"ludcmp_1D", [] { Answer(ludcmp_1D(Arg<Doubles>(), Arg<int>(), Arg<double*>())); }},
    {"ludcmp", [] { Answer(ludcmp(Arg<Rows>(), Arg<int>(), Arg<double*>())); }},
    {"det_1D", [] { Answer(det_1D(Arg<Doubles>(), Arg<int>(), Arg<double*>())); }},
    {"det", [] { Answer(det(Arg<Rows>(), Arg<int>(), Arg<double*>())); }},

    // Minimisation and numeric derivatives
    {"BFGS",
     [] {
       BFGS(Arg<Tree*>(), Arg<Doubles>(), Arg<int>(), Arg<double>(), Arg<double>(),
            Arg<Objective>(), Num_Derivative_Several_Param, Lnsrch_RR_Param, Arg<int*>());
     }},
    {"Num_Derivative_Several_Param",
     [] {
       Num_Derivative_Several_Param(Arg<Tree*>(), Arg<Doubles>(), Arg<int>(), Arg<double>(),
                                    Arg<Objective>(), Arg<Doubles>());
     }},
    {"Num_Derivatives_One_Param",
     [] {
       (void)Num_Derivatives_One_Param(Arg<Objective>(), Arg<Tree*>(), Arg<double>(),
                                       Arg<double*>(), Arg<double>(), Arg<double*>(), Arg<int>());
     }},
    {"Polint",
     [] {
       Polint(Arg<Doubles>(), Arg<Doubles>(), Arg<int>(), Arg<double>(), Arg<double*>(),
              Arg<double*>());
     }},

    // Sorting and random integers
    {"Qksort_Matrix", [] { Qksort_Matrix(Arg<Rows>(), Arg<int>(), Arg<int>(), Arg<int>()); }},
    {"Qksort", [] { Qksort(Arg<Doubles>(), Arg<std::span<void*>>(), Arg<int>(), Arg<int>()); }},
    {"Sort_Phydbl_Increase", [] { (void)Sort_Phydbl_Increase(Arg<double*>(), Arg<double*>()); }},
    {"Sort_Phydbl_Decrease", [] { (void)Sort_Phydbl_Decrease(Arg<double*>(), Arg<double*>()); }},
    {"Rand_Int", [] { (void)Rand_Int(Arg<int>(), Arg<int>()); }},

    // Samples, combinatorics, distributions
    {"Mean", [] { (void)Mean(Arg<Doubles>(), Arg<int>()); }},
    {"Var", [] { (void)Var(Arg<Doubles>(), Arg<int>()); }},
    {"Univariate_Kernel_Density_Estimate",
     [] { (void)Univariate_Kernel_Density_Estimate(Arg<double>(), Arg<Doubles>(), Arg<int>()); }},
    {"Multivariate_Kernel_Density_Estimate",
     [] {
       (void)Multivariate_Kernel_Density_Estimate(Arg<Doubles>(), Arg<Rows>(), Arg<int>(),
                                                  Arg<int>());
     }},
    {"Binary_Decomposition",
     [] { Binary_Decomposition(Arg<int>(), Arg<std::span<int>>(), Arg<int>()); }},
    {"Choose", [] { (void)Choose(Arg<int>(), Arg<int>()); }},
    {"LnFact", [] { (void)LnFact(Arg<int>()); }},
    {"Gammln", [] { (void)Gammln(Arg<double>()); }},
    {"Factln", [] { (void)Factln(Arg<int>()); }},
    {"Bico", [] { (void)Bico(Arg<int>(), Arg<int>()); }},
    {"Pbinom", [] { (void)Pbinom(Arg<int>(), Arg<int>(), Arg<double>()); }},
    {"CDF_Normal", [] { (void)CDF_Normal(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"Dnorm", [] { (void)Dnorm(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"Dnorm_Moments", [] { (void)Dnorm_Moments(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"Bivariate_Normal_Density",
     [] {
       (void)Bivariate_Normal_Density(Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>(),
                                      Arg<double>(), Arg<double>(), Arg<double>());
     }},
    {"Dexp", [] { (void)Dexp(Arg<double>(), Arg<double>()); }},
    {"Dpois", [] { (void)Dpois(Arg<double>(), Arg<double>()); }},
    {"Dgamma", [] { (void)Dgamma(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"Dgamma_Moments", [] { (void)Dgamma_Moments(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"CDF_Pois", [] { (void)CDF_Pois(Arg<double>(), Arg<double>()); }},
    {"CDF_Gamma", [] { (void)CDF_Gamma(Arg<double>(), Arg<double>(), Arg<double>()); }},

    // Complex numbers and matrices. compl is a keyword of C++, so a value is made by Compl.
    {"_conj", [] { (void)_conj(Arg<Complex>()); }},
    {"cplus", [] { (void)cplus(Arg<Complex>(), Arg<Complex>()); }},
    {"cminus", [] { (void)cminus(Arg<Complex>(), Arg<Complex>()); }},
    {"cby", [] { (void)cby(Arg<Complex>(), Arg<Complex>()); }},
    {"cdiv", [] { (void)cdiv(Arg<Complex>(), Arg<Complex>()); }},
    {"cfactor", [] { (void)cfactor(Arg<Complex>(), Arg<double>()); }},
    {"cxtoy", [] { Answer(cxtoy(Arg<Complexes>(), Arg<Complexes>(), Arg<int>())); }},
    {"cmatby",
     [] {
       Answer(cmatby(Arg<Complexes>(), Arg<Complexes>(), Arg<Complexes>(), Arg<int>(), Arg<int>(),
                     Arg<int>()));
     }},
    {"cmatinv", [] { (void)cmatinv(Arg<Complexes>(), Arg<int>(), Arg<int>(), Arg<int*>()); }},

    // Random deviates
    {"Uni", [] { (void)Uni(); }},
    {"Rnorm", [] { (void)Rnorm(Arg<double>(), Arg<double>()); }},
    {"Rnorm_Multid", [] { (void)Rnorm_Multid(Arg<Doubles>(), Arg<Doubles>(), Arg<int>()); }},
    {"Rexp", [] { (void)Rexp(Arg<double>()); }},
    {"Ahrensdietergamma", [] { (void)Ahrensdietergamma(Arg<double>()); }},
    {"Rgamma", [] { (void)Rgamma(Arg<double>(), Arg<double>()); }},
    {"Rnorm_Trunc",
     [] { (void)Rnorm_Trunc(Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"Rnorm_Multid_Trunc",
     [] {
       (void)Rnorm_Multid_Trunc(Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>(),
                                Arg<int>());
     }},
    {"Pick_State", [] { (void)Pick_State(Arg<int>(), Arg<Doubles>()); }},
};

// The models and the likelihood; then the reports, menus and drawings.
const std::vector<Form> kModelForms = {
    // The model record.
    {"Make_Model_Basic", [] { (void)Make_Model_Basic(); }},
    {"Set_Defaults_Model", [] { (void)Set_Defaults_Model(Arg<Model*>()); }},
    {"Make_Model_Complete", [] { (void)Make_Model_Complete(Arg<Model*>()); }},
    {"Make_Eigen_Struct", [] { (void)Make_Eigen_Struct(Arg<Model*>()); }},
    {"Free_Eigen", [] { (void)Free_Eigen(Arg<EigenStruct*>()); }},
    {"Free_Model", [] { (void)Free_Model(Arg<Model*>()); }},
    {"Copy_Model", [] { (void)Copy_Model(Arg<Model*>()); }},
    {"Record_Model", [] { (void)Record_Model(Arg<Model*>(), Arg<Model*>()); }},
    {"Translate_Custom_Mod_String", [] { (void)Translate_Custom_Mod_String(Arg<Model*>()); }},
    {"Reset_Model_Parameters", [] { (void)Reset_Model_Parameters(Arg<Model*>()); }},
    // Rate matrices.
    {"Update_Qmat_GTR",
     [] {
       (void)Update_Qmat_GTR(Arg<std::array<double, N_PAIRS>>(), Arg<std::array<double, N_PAIRS>>(),
                             Arg<std::array<int, N_PAIRS>>(), Arg<std::vector<double>>(),
                             Arg<std::vector<double>>());
     }},
    {"Update_Qmat_HKY",
     [] {
       (void)Update_Qmat_HKY(Arg<std::vector<double>>(), Arg<std::vector<double>>(), Arg<double>());
     }},
    {"Init_Qmat_LG",
     [] { (void)Init_Qmat_LG(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_WAG",
     [] { (void)Init_Qmat_WAG(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_Dayhoff",
     [] { (void)Init_Qmat_Dayhoff(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_JTT",
     [] { (void)Init_Qmat_JTT(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_Blosum62",
     [] { (void)Init_Qmat_Blosum62(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_MtREV",
     [] { (void)Init_Qmat_MtREV(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_RtREV",
     [] { (void)Init_Qmat_RtREV(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_CpREV",
     [] { (void)Init_Qmat_CpREV(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_DCMut",
     [] { (void)Init_Qmat_DCMut(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_VT",
     [] { (void)Init_Qmat_VT(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_MtMam",
     [] { (void)Init_Qmat_MtMam(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_MtArt",
     [] { (void)Init_Qmat_MtArt(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_HIVw",
     [] { (void)Init_Qmat_HIVw(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Init_Qmat_HIVb",
     [] { (void)Init_Qmat_HIVb(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Read_Qmat",
     [] { (void)Read_Qmat(Arg<std::vector<double>>(), Arg<std::vector<double>>(), Arg<FILE*>()); }},
    {"Update_Qmat_Generic",
     [] {
       (void)Update_Qmat_Generic(Arg<std::vector<double>>(), Arg<std::vector<double>>(), Arg<int>(),
                                 Arg<std::vector<double>>());
     }},
    {"GetDaa",
     [] {
       (void)GetDaa(Arg<std::vector<double>>(), Arg<std::vector<double>>(), Arg<std::string>());
     }},
    // Parameters and transition probabilities.
    {"Set_Model_Parameters", [] { (void)Set_Model_Parameters(Arg<Model*>()); }},
    {"PMat",
     [] { (void)PMat(Arg<double>(), Arg<Model*>(), Arg<int>(), Arg<std::vector<double>>()); }},
    {"PMat_K80",
     [] { (void)PMat_K80(Arg<double>(), Arg<double>(), Arg<int>(), Arg<std::vector<double>>()); }},
    {"PMat_TN93",
     [] { (void)PMat_TN93(Arg<double>(), Arg<Model*>(), Arg<int>(), Arg<std::vector<double>>()); }},
    {"PMat_Empirical",
     [] {
       (void)PMat_Empirical(Arg<double>(), Arg<Model*>(), Arg<int>(), Arg<std::vector<double>>());
     }},
    {"Update_PMat_At_Given_Edge",
     [] { (void)Update_PMat_At_Given_Edge(Arg<Edge*>(), Arg<Tree*>()); }},
    {"PMat_Zero_Br_Len",
     [] { (void)PMat_Zero_Br_Len(Arg<Model*>(), Arg<int>(), Arg<std::vector<double>>()); }},
    // Set-up from the data.
    {"Init_Model", [] { (void)Init_Model(Arg<Cseq*>(), Arg<Model*>()); }},
    // Likelihood arrays and tip vectors.
    {"Prepare_Tree_For_Lk", [] { (void)Prepare_Tree_For_Lk(Arg<Tree*>()); }},
    {"Make_Tree_4_Lk", [] { (void)Make_Tree_4_Lk(Arg<Tree*>(), Arg<Cseq*>(), Arg<int>()); }},
    {"Make_Edge_Lk", [] { (void)Make_Edge_Lk(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Make_Node_Lk", [] { (void)Make_Node_Lk(Arg<Node*>()); }},
    {"Free_Node_Lk", [] { (void)Free_Node_Lk(Arg<Node*>()); }},
    {"Make_All_Edges_Lk",
     [] { (void)Make_All_Edges_Lk(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Init_P_Lk_Tips_Int", [] { (void)Init_P_Lk_Tips_Int(Arg<Tree*>()); }},
    {"Init_P_Lk_Tips_Double", [] { (void)Init_P_Lk_Tips_Double(Arg<Tree*>()); }},
    {"Init_Tips_At_One_Site_Nucleotides_Int",
     [] {
       (void)Init_Tips_At_One_Site_Nucleotides_Int(Arg<char>(), Arg<int>(),
                                                   Arg<std::vector<short>>());
     }},
    {"Init_Tips_At_One_Site_AA_Int",
     [] {
       (void)Init_Tips_At_One_Site_AA_Int(Arg<char>(), Arg<int>(), Arg<std::vector<short>>());
     }},
    {"Init_Tips_At_One_Site_Nucleotides_Float",
     [] {
       (void)Init_Tips_At_One_Site_Nucleotides_Float(Arg<char>(), Arg<int>(),
                                                     Arg<std::vector<double>>());
     }},
    {"Init_Tips_At_One_Site_AA_Float",
     [] {
       (void)Init_Tips_At_One_Site_AA_Float(Arg<char>(), Arg<int>(), Arg<std::vector<double>>());
     }},
    {"Make_Triplet_Struct", [] { (void)Make_Triplet_Struct(Arg<Model*>()); }},
    {"Free_Triplet", [] { (void)Free_Triplet(Arg<Triplet*>()); }},
    {"Share_Lk_Struct", [] { (void)Share_Lk_Struct(Arg<Tree*>(), Arg<Tree*>()); }},
    {"Share_Pars_Struct", [] { (void)Share_Pars_Struct(Arg<Tree*>(), Arg<Tree*>()); }},
    {"Free_Edge_Lk", [] { (void)Free_Edge_Lk(Arg<Tree*>(), Arg<Edge*>()); }},
    {"Free_Tree_Lk", [] { (void)Free_Tree_Lk(Arg<Tree*>()); }},
    {"Free_Partial_Lk", [] { (void)Free_Partial_Lk(Arg<Stamped<double>*>()); }},
    // Partial likelihoods.
    {"Update_P_Lk", [] { (void)Update_P_Lk(Arg<Tree*>(), Arg<Edge*>(), Arg<Node*>()); }},
    {"Post_Order_Lk", [] { (void)Post_Order_Lk(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Pre_Order_Lk", [] { (void)Pre_Order_Lk(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Update_P_Lk_Along_A_Path",
     [] { (void)Update_P_Lk_Along_A_Path(Arg<std::vector<Node*>>(), Arg<int>(), Arg<Tree*>()); }},
    {"Update_SubTree_Partial_Lk",
     [] {
       (void)Update_SubTree_Partial_Lk(Arg<Edge*>(), Arg<Node*>(), Arg<Node*>(), Arg<Tree*>());
     }},
    {"Update_All_Partial_Lk", [] { (void)Update_All_Partial_Lk(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Get_All_Partial_Lk_Scale",
     [] {
       (void)Get_All_Partial_Lk_Scale(Arg<Tree*>(), Arg<Edge*>(), Arg<Node*>(), Arg<Node*>());
     }},
    {"Get_State_From_P_Pars",
     [] { (void)Get_State_From_P_Pars(Arg<std::vector<short>>(), Arg<int>(), Arg<Tree*>()); }},
    {"Get_State_From_P_Lk",
     [] { (void)Get_State_From_P_Lk(Arg<std::vector<double>>(), Arg<int>(), Arg<Tree*>()); }},
    // Site, tree and edge log-likelihoods.
    {"Lk", [] { (void)Lk(Arg<Tree*>()); }},
    {"Lk_Core", [] { (void)Lk_Core(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Lk_At_Given_Edge", [] { (void)Lk_At_Given_Edge(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Update_Lk_At_Given_Edge", [] { (void)Update_Lk_At_Given_Edge(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Return_Lk", [] { (void)Return_Lk(Arg<Tree*>()); }},
    {"Return_Abs_Lk", [] { (void)Return_Abs_Lk(Arg<Tree*>()); }},
    {"Unconstraint_Lk", [] { (void)Unconstraint_Lk(Arg<Tree*>()); }},
    {"Site_Lk", [] { (void)Site_Lk(Arg<Tree*>()); }},
    {"Print_Lk_Given_Edge_Recurr",
     [] {
       (void)Print_Lk_Given_Edge_Recurr(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>());
     }},
    // Parsimony.
    {"Make_Tree_4_Pars", [] { (void)Make_Tree_4_Pars(Arg<Tree*>(), Arg<Cseq*>(), Arg<int>()); }},
    {"Make_Edge_Pars", [] { (void)Make_Edge_Pars(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Free_Edge_Pars", [] { (void)Free_Edge_Pars(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Free_Tree_Pars", [] { (void)Free_Tree_Pars(Arg<Tree*>()); }},
    {"Get_Step_Mat", [] { (void)Get_Step_Mat(Arg<Tree*>()); }},
    {"Init_Ui_Tips", [] { (void)Init_Ui_Tips(Arg<Tree*>()); }},
    {"Init_P_Pars_Tips", [] { (void)Init_P_Pars_Tips(Arg<Tree*>()); }},
    {"Update_P_Pars", [] { (void)Update_P_Pars(Arg<Tree*>(), Arg<Edge*>(), Arg<Node*>()); }},
    {"Post_Order_Pars", [] { (void)Post_Order_Pars(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Pre_Order_Pars", [] { (void)Pre_Order_Pars(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Pars", [] { (void)Pars(Arg<Tree*>()); }},
    {"Pars_At_Given_Edge", [] { (void)Pars_At_Given_Edge(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Update_Pars_At_Given_Edge",
     [] { (void)Update_Pars_At_Given_Edge(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Get_All_Partial_Pars",
     [] { (void)Get_All_Partial_Pars(Arg<Tree*>(), Arg<Edge*>(), Arg<Node*>(), Arg<Node*>()); }},
    {"Pars_Core", [] { (void)Pars_Core(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Site_Pars", [] { (void)Site_Pars(Arg<Tree*>()); }},
    {"One_Pars_Step", [] { (void)One_Pars_Step(Arg<Edge*>(), Arg<Tree*>()); }},
    // Simulation, covarion switches and other likelihoods.
    {"Free_Rates", [] { (void)Free_Rates(Arg<Rates*>(), Arg<Rates*>()); }},
    {"Evolve", [] { (void)Evolve(Arg<Cseq*>(), Arg<Model*>(), Arg<Tree*>()); }},
    {"Evolve_Recur",
     [] {
       (void)Evolve_Recur(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<int>(), Arg<int>(),
                          Arg<int>(), Arg<Cseq*>(), Arg<Model*>(), Arg<Tree*>());
     }},
    {"Random_Lineage_Rates",
     [] {
       (void)Random_Lineage_Rates(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(),
                                  Arg<std::vector<double>>(), Arg<int>(), Arg<int>(), Arg<double>(),
                                  Arg<Tree*>());
     }},
    {"Switch_From_Mod_To_M4mod", [] { (void)Switch_From_Mod_To_M4mod(Arg<Model*>()); }},
    {"Switch_From_M4mod_To_Mod", [] { (void)Switch_From_M4mod_To_Mod(Arg<Model*>()); }},
    {"PMat_Gamma",
     [] {
       (void)PMat_Gamma(Arg<Model*>(), Arg<int>(), Arg<std::vector<double>>(), Arg<double>());
     }},
    {"Post_Prob_Rates_At_Given_Edge",
     [] { (void)Post_Prob_Rates_At_Given_Edge(Arg<Edge*>(), Arg<double*>(), Arg<Tree*>()); }},
    {"Lk_With_MAP_Branch_Rates", [] { (void)Lk_With_MAP_Branch_Rates(Arg<Tree*>()); }},
    {"Lk_Triplet", [] { (void)Lk_Triplet(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
};

const std::vector<Form> kReportForms = {
    // Reports, banners and the settings screen.
    {"Print_Fp_Out",
     [] {
       (void)Print_Fp_Out(Arg<FILE*>(), Arg<time_t>(), Arg<time_t>(), Arg<Tree*>(), Arg<Input*>(),
                          Arg<int>(), Arg<int>());
     }},
    {"Print_Banner_Small", [] { (void)Print_Banner_Small(Arg<FILE*>()); }},
    {"Print_Site_Lk", [] { (void)Print_Site_Lk(Arg<Tree*>(), Arg<FILE*>()); }},
    {"Print_Fp_Out_Lines",
     [] {
       (void)Print_Fp_Out_Lines(Arg<FILE*>(), Arg<time_t>(), Arg<time_t>(), Arg<Tree*>(),
                                Arg<Input*>(), Arg<int>());
     }},
    {"Print_Settings", [] { (void)Print_Settings(Arg<Input*>()); }},
    {"Print_Banner", [] { (void)Print_Banner(Arg<FILE*>()); }},
    {"Print_Data_Set_Number", [] { (void)Print_Data_Set_Number(Arg<Input*>(), Arg<FILE*>()); }},
    {"Print_Time_Info", [] { (void)Print_Time_Info(Arg<time_t>(), Arg<time_t>()); }},
    // Menus and the usage text.
    {"Launch_Interface", [] { (void)Launch_Interface(Arg<Input*>()); }},
    {"Launch_Interface_Input", [] { (void)Launch_Interface_Input(Arg<Input*>()); }},
    {"Launch_Interface_Data_Type", [] { (void)Launch_Interface_Data_Type(Arg<Input*>()); }},
    {"Launch_Interface_Model", [] { (void)Launch_Interface_Model(Arg<Input*>()); }},
    {"Launch_Interface_Topo_Search", [] { (void)Launch_Interface_Topo_Search(Arg<Input*>()); }},
    {"Launch_Interface_Branch_Support",
     [] { (void)Launch_Interface_Branch_Support(Arg<Input*>()); }},
    {"Launch_Interface_Multigene", [] { (void)Launch_Interface_Multigene(); }},
    {"Clear", [] { (void)Clear(); }},
    {"Usage", [] { (void)Usage(); }},
    // The PostScript drawing.
    {"DR_Make_Tdraw_Struct", [] { (void)DR_Make_Tdraw_Struct(Arg<Tree*>()); }},
    {"DR_Init_Tdraw_Struct", [] { (void)DR_Init_Tdraw_Struct(Arg<Tdraw*>()); }},
    {"DR_Get_Tree_Box_Width", [] { (void)DR_Get_Tree_Box_Width(Arg<Tdraw*>(), Arg<Tree*>()); }},
    {"DR_Get_Max_Dist_To_Root", [] { (void)DR_Get_Max_Dist_To_Root(Arg<Tree*>()); }},
    {"DR_Get_Tree_Coord", [] { (void)DR_Get_Tree_Coord(Arg<Tree*>()); }},
    {"DR_Get_X_Coord", [] { (void)DR_Get_X_Coord(Arg<Tdraw*>(), Arg<Tree*>()); }},
    {"DR_Get_X_Coord_Pre",
     [] {
       (void)DR_Get_X_Coord_Pre(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tdraw*>(),
                                Arg<Tree*>());
     }},
    {"DR_Get_Y_Coord", [] { (void)DR_Get_Y_Coord(Arg<Tdraw*>(), Arg<Tree*>()); }},
    {"DR_Get_Y_Coord_Post",
     [] {
       (void)DR_Get_Y_Coord_Post(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<int>(),
                                 Arg<Tdraw*>(), Arg<Tree*>());
     }},
    {"DR_Print_Postscript_Header",
     [] { (void)DR_Print_Postscript_Header(Arg<int>(), Arg<FILE*>()); }},
    {"DR_Print_Tree_Postscript",
     [] { (void)DR_Print_Tree_Postscript(Arg<int>(), Arg<FILE*>(), Arg<Tree*>()); }},
    {"DR_Print_Tree_Postscript_Pre",
     [] {
       (void)DR_Print_Tree_Postscript_Pre(Arg<Node*>(), Arg<Node*>(), Arg<FILE*>(), Arg<Tdraw*>(),
                                          Arg<Tree*>());
     }},
    {"DR_Print_Postscript_EOF", [] { (void)DR_Print_Postscript_EOF(Arg<FILE*>()); }},
    // Site diversity and the debug dumps.
    {"Site_Diversity", [] { (void)Site_Diversity(Arg<Tree*>()); }},
    {"Subtree_Union", [] { (void)Subtree_Union(Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()); }},
    {"Site_Diversity_Post",
     [] { (void)Site_Diversity_Post(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Site_Diversity_Pre",
     [] { (void)Site_Diversity_Pre(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Print_Diversity_Header", [] { (void)Print_Diversity_Header(Arg<FILE*>()); }},
    {"Print_Diversity", [] { (void)Print_Diversity(Arg<FILE*>(), Arg<Tree*>()); }},
    {"Print_Diversity_Pre",
     [] {
       (void)Print_Diversity_Pre(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<FILE*>(),
                                 Arg<Tree*>());
     }},
    {"Print_Square_Matrix_Generic",
     [] { (void)Print_Square_Matrix_Generic(Arg<int>(), Arg<std::vector<double>>()); }},
    {"Print_Qmat_AA",
     [] { (void)Print_Qmat_AA(Arg<std::vector<double>>(), Arg<std::vector<double>>()); }},
    {"Print_Freq", [] { (void)Print_Freq(Arg<Tree*>()); }},
    {"Print_Node", [] { (void)Print_Node(Arg<Node*>(), Arg<Node*>(), Arg<int>()); }},
    {"Print_Dist", [] { (void)Print_Dist(Arg<Mat*>()); }},
    {"Print_Mat", [] { (void)Print_Mat(Arg<Mat*>()); }},
    {"Print_Site",
     [] {
       (void)Print_Site(Arg<std::vector<Seq>>(), Arg<int>(), Arg<int>(), Arg<const char*>(),
                        Arg<int>());
     }},
    {"Print_Seq", [] { (void)Print_Seq(Arg<std::vector<Seq>>(), Arg<int>()); }},
    {"Print_CSeq", [] { (void)Print_CSeq(Arg<FILE*>(), Arg<Cseq*>()); }},
    {"JF", [] { (void)JF(Arg<Tree*>()); }},
};

// Distances, starting trees, lengths and parameters.
// Tables of state pairs and of divergences are vectors.
const std::vector<Form> kOptimiseForms = {
    // Pairwise distances
    {"Make_Mat", [] { (void)Make_Mat(Arg<int>()); }},
    {"Init_Mat", [] { Init_Mat(Arg<Mat*>(), Arg<Cseq*>()); }},
    {"Free_Mat", [] { Free_Mat(Arg<Mat*>()); }},
    {"JC69_Dist", [] { (void)JC69_Dist(Arg<Cseq*>(), Arg<Model*>()); }},
    {"K80_dist", [] { (void)K80_dist(Arg<Cseq*>(), Arg<double>()); }},
    {"ML_Dist", [] { (void)ML_Dist(Arg<Cseq*>(), Arg<Model*>()); }},
    {"Lk_Dist", [] { (void)Lk_Dist(Arg<std::vector<double>>(), Arg<Model*>(), Arg<double>()); }},
    {"Opt_Dist_F",
     [] { (void)Opt_Dist_F(Arg<double*>(), Arg<std::vector<double>>(), Arg<Model*>()); }},
    {"Dist_F_Brent",
     [] {
       (void)Dist_F_Brent(Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<int>(),
                          Arg<double*>(), Arg<std::vector<double>>(), Arg<Model*>());
     }},
    {"Dist_F_Brak",
     [] {
       Dist_F_Brak(Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<std::vector<double>>(),
                   Arg<Model*>());
     }},
    {"Hamming_Dist", [] { (void)Hamming_Dist(Arg<Cseq*>(), Arg<Model*>()); }},
    {"Copy_Dist", [] { Copy_Dist(Arg<SquareMatrix>(), Arg<SquareMatrix>(), Arg<int>()); }},

    // Missing distances
    {"Fill_Missing_Dist_XY", [] { Fill_Missing_Dist_XY(Arg<int>(), Arg<int>(), Arg<Mat*>()); }},
    {"Least_Square_Missing_Dist_XY",
     [] {
       (void)Least_Square_Missing_Dist_XY(Arg<int>(), Arg<int>(), Arg<Mat*>(), Arg<double>());
     }},
    {"Fill_Missing_Dist", [] { Fill_Missing_Dist(Arg<Mat*>()); }},
    {"Opt_Missing_Dist", [] { (void)Opt_Missing_Dist(Arg<int>(), Arg<int>(), Arg<Mat*>()); }},
    {"Missing_Dist_Brak",
     [] {
       Missing_Dist_Brak(Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<int>(), Arg<int>(),
                         Arg<Mat*>());
     }},
    {"Missing_Dist_Brent",
     [] {
       (void)Missing_Dist_Brent(Arg<int>(), Arg<int>(), Arg<int>(), Arg<Mat*>(), Arg<double>(),
                                Arg<double>(), Arg<double>(), Arg<double>());
     }},

    // BioNJ and random starting trees
    {"Dist_And_BioNJ", [] { (void)Dist_And_BioNJ(Arg<Cseq*>(), Arg<Model*>(), Arg<Input*>()); }},
    {"Bionj", [] { Bionj(Arg<Mat*>()); }},
    {"Best_Pair", [] { Best_Pair(Arg<Mat*>(), Arg<int*>(), Arg<int*>()); }},
    {"Update_Mat",
     [] {
       Update_Mat(Arg<Mat*>(), Arg<int>(), Arg<int>(), Arg<double>(), Arg<double>(), Arg<double>(),
                  Arg<double>());
     }},
    {"Finish", [] { Finish(Arg<Mat*>()); }},
    {"Bionj_Br_Length", [] { Bionj_Br_Length(Arg<Mat*>()); }},
    {"Bionj_Br_Length_Post",
     [] { (void)Bionj_Br_Length_Post(Arg<Node*>(), Arg<Node*>(), Arg<Mat*>()); }},
    {"Add_BioNJ_Branch_Lengths",
     [] { Add_BioNJ_Branch_Lengths(Arg<Tree*>(), Arg<Cseq*>(), Arg<Model*>()); }},
    {"Random_Tree", [] { Random_Tree(Arg<Tree*>()); }},

    // Branch lengths
    {"Br_Len_Brent",
     [] {
       (void)Br_Len_Brent(Arg<Edge*>(), Arg<Tree*>(), Arg<int>(), Arg<int>(), Arg<double>(),
                          Arg<double>(), Arg<double>(), Arg<double>());
     }},
    {"Optimize_Br_Len_Serie",
     [] {
       Optimize_Br_Len_Serie(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>(), Arg<Cseq*>());
     }},
    {"Optimiz_Ext_Br", [] { Optimiz_Ext_Br(Arg<Tree*>()); }},
    {"Fast_Br_Len", [] { (void)Fast_Br_Len(Arg<Edge*>(), Arg<Tree*>(), Arg<int>()); }},
    {"Triple_Dist", [] { (void)Triple_Dist(Arg<Node*>(), Arg<Tree*>(), Arg<int>()); }},
    {"Record_Br_Len", [] { Record_Br_Len(Arg<std::vector<double>>(), Arg<Tree*>()); }},
    {"Record_Br_Len, with no array", [] { Record_Br_Len(nullptr, Arg<Tree*>()); }},
    {"Restore_Br_Len", [] { Restore_Br_Len(Arg<std::vector<double>>(), Arg<Tree*>()); }},
    {"Restore_Br_Len, with no array", [] { Restore_Br_Len(nullptr, Arg<Tree*>()); }},
    {"Fix_All", [] { Fix_All(Arg<Tree*>()); }},
    {"Br_Len_Brent_Default", [] { (void)Br_Len_Brent_Default(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Br_Len_Brak",
     [] {
       Br_Len_Brak(Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(),
                   Arg<double*>(), Arg<Edge*>(), Arg<Tree*>());
     }},
    {"Br_Len_Golden",
     [] {
       (void)Br_Len_Golden(Arg<double*>(), Arg<Edge*>(), Arg<Tree*>(), Arg<double>(), Arg<double>(),
                           Arg<double>(), Arg<double>());
     }},

    // Model parameters and progress lines
    {"Optimiz_All_Free_Param", [] { Optimiz_All_Free_Param(Arg<Tree*>(), Arg<int>()); }},
    {"Round_Optimize", [] { Round_Optimize(Arg<Tree*>(), Arg<Cseq*>(), Arg<int>()); }},
    {"Generic_Brent",
     [] {
       (void)Generic_Brent(Arg<double*>(), Arg<Tree*>(), Arg<double>(), Arg<double>(),
                           Arg<double>(), Arg<double>());
     }},
    {"Generic_Brent, with the iteration limit and the quick stop",
     [] {
       (void)Generic_Brent(Arg<double*>(), Arg<Tree*>(), Arg<double>(), Arg<double>(),
                           Arg<double>(), Arg<double>(), Arg<int>(), Arg<int>());
     }},
    {"Optimize_Single_Param_Generic",
     [] {
       Optimize_Single_Param_Generic(Arg<Tree*>(), Arg<double*>(), Arg<double>(), Arg<double>(),
                                     Arg<double>());
     }},
    {"Lnsrch_RR_Param",
     [] {
       (void)Lnsrch_RR_Param(Arg<Tree*>(), Arg<int>(), Arg<double*>(), Arg<double>(),
                             Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(),
                             Arg<double>(), Arg<int*>());
     }},
    {"Lnsrch_Nucleotide_Frequencies",
     [] {
       (void)Lnsrch_Nucleotide_Frequencies(Arg<Tree*>(), Arg<int>(), Arg<double*>(), Arg<double>(),
                                           Arg<double*>(), Arg<double*>(), Arg<double*>(),
                                           Arg<double*>(), Arg<double>(), Arg<int*>());
     }},
    {"Lnsrch_RR_Cov_Param",
     [] {
       (void)Lnsrch_RR_Cov_Param(Arg<Tree*>(), Arg<int>(), Arg<double*>(), Arg<double>(),
                                 Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(),
                                 Arg<double>(), Arg<int*>());
     }},
    {"Print_Lk", [] { Print_Lk(Arg<Tree*>(), Arg<const char*>()); }},
    {"Print_Pars", [] { Print_Pars(Arg<Tree*>()); }},
    {"Print_Lk_And_Pars", [] { Print_Lk_And_Pars(Arg<Tree*>()); }},
    {"Generic_Brak",
     [] {
       Generic_Brak(Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(),
                    Arg<double*>(), Arg<double*>(), Arg<double>(), Arg<double>(), Arg<Tree*>());
     }},
    {"RRparam_GTR_Golden",
     [] {
       (void)RRparam_GTR_Golden(Arg<double*>(), Arg<Tree*>(), Arg<double*>(), Arg<int>(),
                                Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>());
     }},

    // Gamma shape with invariable sites
    {"Optimiz_Alpha_And_Pinv", [] { (void)Optimiz_Alpha_And_Pinv(Arg<Tree*>()); }},

    // Two sequences, eigen distances, the clock and curvature
    {"Lk_Given_Two_Seq",
     [] {
       (void)Lk_Given_Two_Seq(Arg<Cseq*>(), Arg<int>(), Arg<int>(), Arg<Model*>(), Arg<double*>(),
                              Arg<double>());
     }},
    {"Optimize_Dist", [] { (void)Optimize_Dist(Arg<Model*>(), Arg<Cseq*>(), Arg<double>()); }},
    {"Dist_Seq_Brak",
     [] {
       Dist_Seq_Brak(Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(),
                     Arg<double*>(), Arg<Cseq*>(), Arg<int>(), Arg<int>(), Arg<Model*>());
     }},
    {"Dist_Seq_Brent",
     [] {
       (void)Dist_Seq_Brent(Arg<double*>(), Arg<Cseq*>(), Arg<int>(), Arg<int>(), Arg<Model*>(),
                            Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>());
     }},
    {"GTR_Dist",
     [] { (void)GTR_Dist(Arg<std::vector<double>>(), Arg<EigenStruct*>(), Arg<double>()); }},
    {"General_Dist",
     [] { (void)General_Dist(Arg<std::vector<double>>(), Arg<Model*>(), Arg<EigenStruct*>()); }},
    {"Node_Time_Brent",
     [] {
       (void)Node_Time_Brent(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>(), Arg<int>(), Arg<double>(),
                             Arg<double>(), Arg<double>(), Arg<double>());
     }},
    {"Branch_Rate_Shape_Brent",
     [] {
       (void)Branch_Rate_Shape_Brent(Arg<double*>(), Arg<Tree*>(), Arg<int>(), Arg<double>(),
                                     Arg<double>(), Arg<double>(), Arg<double>());
     }},
    {"Hessian", [] { (void)Hessian(Arg<Tree*>()); }},
    {"Recurr_Hessian",
     [] {
       Recurr_Hessian(Arg<Node*>(), Arg<Node*>(), Arg<int>(), Arg<std::vector<double>>(),
                      Arg<Tree*>(), Arg<double>());
     }},
    {"Covariance_Matrix", [] { (void)Covariance_Matrix(Arg<Tree*>()); }},
    {"Free_Tree_Ins_Tar", [] { Free_Tree_Ins_Tar(Arg<Tree*>()); }},
};

// Interchanges, regrafts and supports.
const std::vector<Form> kSearchForms = {
    // The test of one edge
    {"NNI", [] { (void)NNI(Arg<Tree*>(), Arg<Edge*>(), Arg<int>()); }},
    {"NNI_Pars", [] { (void)NNI_Pars(Arg<Tree*>(), Arg<Edge*>()); }},
    {"Sort_Edges_NNI_Score",
     [] { (void)Sort_Edges_NNI_Score(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>()); }},
    {"Random_NNI", [] { (void)Random_NNI(Arg<int>(), Arg<Tree*>()); }},
    // The five-branch test
    {"NNI_Neigh_BL", [] { (void)NNI_Neigh_BL(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Make_Target_Swap",
     [] { (void)Make_Target_Swap(Arg<Tree*>(), Arg<Edge*>(), Arg<NniConfig>()); }},
    {"Check_NNI_Five_Branches", [] { (void)Check_NNI_Five_Branches(Arg<Tree*>()); }},
    {"Update_Lk_At_Given_Edge_Excluding",
     [] { (void)Update_Lk_At_Given_Edge_Excluding(Arg<Edge*>(), Arg<Tree*>(), Arg<Node*>()); }},
    // Simultaneous interchanges
    {"Simu_Loop", [] { (void)Simu_Loop(Arg<Tree*>()); }},
    {"Simu", [] { (void)Simu(Arg<Tree*>(), Arg<int>()); }},
    {"Select_Edges_To_Swap",
     [] { (void)Select_Edges_To_Swap(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int*>()); }},
    {"Mov_Backward_Topo_Bl",
     [] {
       (void)Mov_Backward_Topo_Bl(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<double>());
     }},
    {"Swap_N_Branch",
     [] { (void)Swap_N_Branch(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<int>()); }},
    {"Unswap_N_Branch",
     [] { (void)Unswap_N_Branch(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<int>()); }},
    {"Make_N_Swap",
     [] { (void)Make_N_Swap(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<int>()); }},
    {"Update_Bl", [] { (void)Update_Bl(Arg<Tree*>(), Arg<double>()); }},
    {"Check_NNI_Scores_Around",
     [] {
       (void)Check_NNI_Scores_Around(Arg<Node*>(), Arg<Node*>(), Arg<void*>(), Arg<double>());
     }},
    {"Simu_Pars", [] { (void)Simu_Pars(Arg<Tree*>(), Arg<int>()); }},
    {"Mov_Backward_Topo_Pars",
     [] {
       (void)Mov_Backward_Topo_Pars(Arg<Tree*>(), Arg<int>(), Arg<std::span<Edge*>>(), Arg<int>());
     }},
    {"Make_Best_Swap", [] { (void)Make_Best_Swap(Arg<Tree*>()); }},
    // The move list and the regraft tests
    {"Make_Spr_List", [] { (void)Make_Spr_List(Arg<Tree*>()); }},
    {"Make_Best_Spr", [] { (void)Make_Best_Spr(Arg<Tree*>()); }},
    {"Free_Spr_List", [] { (void)Free_Spr_List(Arg<Tree*>()); }},
    {"Free_One_Spr", [] { (void)Free_One_Spr(Arg<SprMove*>()); }},
    {"Include_One_Spr_To_List_Of_Spr",
     [] { (void)Include_One_Spr_To_List_Of_Spr(Arg<SprMove*>(), Arg<Tree*>()); }},
    {"Test_All_Spr_Targets",
     [] { (void)Test_All_Spr_Targets(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Test_One_Spr_Target_Recur",
     [] {
       (void)Test_One_Spr_Target_Recur(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Node*>(),
                                       Arg<Edge*>(), Arg<bool*>(), Arg<Tree*>());
     }},
    {"Test_One_Spr_Target",
     [] {
       (void)Test_One_Spr_Target(Arg<Edge*>(), Arg<Edge*>(), Arg<Node*>(), Arg<Edge*>(),
                                 Arg<Tree*>());
     }},
    {"Share_Spr_Struct", [] { (void)Share_Spr_Struct(Arg<Tree*>(), Arg<Tree*>()); }},
    {"Reset_Spr_List", [] { (void)Reset_Spr_List(Arg<Tree*>()); }},
    {"Init_One_Spr", [] { (void)Init_One_Spr(Arg<SprMove*>()); }},
    {"Make_One_Spr", [] { (void)Make_One_Spr(Arg<Tree*>()); }},
    {"Check_Spr_Move_Validity",
     [] { (void)Check_Spr_Move_Validity(Arg<SprMove*>(), Arg<Tree*>()); }},
    {"Randomize_Spr_List", [] { (void)Randomize_Spr_List(Arg<Tree*>()); }},
    // Regraft passes and the schedule
    {"Speed_Spr_Loop", [] { (void)Speed_Spr_Loop(Arg<Tree*>()); }},
    {"Spr_Pars", [] { (void)Spr_Pars(Arg<Tree*>()); }},
    {"Speed_Spr", [] { (void)Speed_Spr(Arg<Tree*>(), Arg<int>()); }},
    {"Spr_Subtree", [] { (void)Spr_Subtree(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Evaluate_List_Of_Regraft_Pos_Triple",
     [] {
       (void)Evaluate_List_Of_Regraft_Pos_Triple(Arg<std::span<SprMove*>>(), Arg<int>(),
                                                 Arg<Tree*>());
     }},
    {"Try_One_Spr_Move_Triple",
     [] { (void)Try_One_Spr_Move_Triple(Arg<SprMove*>(), Arg<Tree*>()); }},
    {"Spr", [] { (void)Spr(Arg<Tree*>()); }},
    {"Try_One_Spr_Move_Full", [] { (void)Try_One_Spr_Move_Full(Arg<SprMove*>(), Arg<Tree*>()); }},
    {"Random_Spr", [] { (void)Random_Spr(Arg<int>(), Arg<Tree*>()); }},
    // Both searches
    {"Best_Of_NNI_And_SPR", [] { (void)Best_Of_NNI_And_SPR(Arg<Tree*>()); }},
    // Supports
    {"aLRT_From_String",
     [] {
       (void)aLRT_From_String(Arg<std::string>(), Arg<Cseq*>(), Arg<Model*>(), Arg<Input*>());
     }},
    {"aLRT", [] { (void)aLRT(Arg<Tree*>()); }},
    {"Compute_Likelihood_Ratio_Test",
     [] { (void)Compute_Likelihood_Ratio_Test(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Statistics_To_Probabilities", [] { (void)Statistics_To_Probabilities(Arg<double>()); }},
    {"Statistics_To_SH", [] { (void)Statistics_To_SH(Arg<Tree*>()); }},
    {"Statistics_to_RELL", [] { (void)Statistics_to_RELL(Arg<Tree*>()); }},
    {"KH_Test",
     [] {
       (void)KH_Test(Arg<std::span<const double>>(), Arg<std::span<const double>>(), Arg<Tree*>());
     }},
    {"Bootstrap_From_String",
     [] {
       (void)Bootstrap_From_String(Arg<std::string>(), Arg<Cseq*>(), Arg<Model*>(), Arg<Input*>());
     }},
    {"Bootstrap", [] { (void)Bootstrap(Arg<Tree*>()); }},
};

// The candidate-list regraft search.
const std::vector<Form> kCandidateForms = {
    {"Init_SPR", [] { (void)Init_SPR(Arg<Tree*>()); }},
    {"Clean_SPR", [] { Clean_SPR(Arg<Tree*>()); }},
    {"Optim_SPR", [] { (void)Optim_SPR(Arg<Tree*>(), Arg<int>(), Arg<SprMethod>()); }},
    {"Perform_SPR_Moves", [] { (void)Perform_SPR_Moves(Arg<Tree*>(), Arg<int>()); }},
    {"Perform_Best_SPR", [] { (void)Perform_Best_SPR(Arg<Tree*>(), Arg<int>()); }},
    {"Perform_One_SPR", [] { (void)Perform_One_SPR(Arg<Tree*>(), Arg<int>()); }},
    {"Calc_Tree_Length", [] { Calc_Tree_Length(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Est_Lk_Change", [] { (void)Est_Lk_Change(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Best_Lk_Change", [] { (void)Best_Lk_Change(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Find_Optim_Local", [] { (void)Find_Optim_Local(Arg<Tree*>()); }},
    {"Find_Optim_Globl", [] { (void)Find_Optim_Globl(Arg<Tree*>()); }},
    {"Make_Move", [] { Make_Move(Arg<SprCand>(), Arg<MoveMode>(), Arg<Tree*>()); }},
    {"Prune",
     [] { Prune(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>(), Arg<Edge**>(), Arg<Edge**>()); }},
    {"Regraft", [] { Regraft(Arg<Edge*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()); }},
    {"PostOrder_v", [] { PostOrder_v(Arg<Tree*>(), Arg<Node*>(), Arg<Edge*>()); }},
    {"PostOrder_w",
     [] { PostOrder_w(Arg<Tree*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Node*>(), Arg<Edge*>()); }},
};
}  // namespace

TEST(CallableForms, NameEachRoutineOnce) {
  std::set<std::string> names;
  for (std::span<const Form> table :
       {std::span(kCoreForms), std::span(kNumericForms), std::span(kModelForms),
        std::span(kReportForms), std::span(kOptimiseForms), std::span(kSearchForms),
        std::span(kCandidateForms)})
    for (const Form& form : table) {
      EXPECT_NE(form.call, nullptr) << form.name;
      EXPECT_TRUE(names.insert(form.name).second) << form.name << " is in the table twice";
    }
}
