// Every routine that code outside the program may call, called in the form that such code uses: its
// documented arguments, in their order. Nothing here runs. The calls are compiled and linked, so
// that a form that is lost, or declared and never defined, stops the build.
//
// Each folder has its section: the headers it needs, then its table.

#include <gmock/gmock.h>

#include <set>
#include <span>
#include <string>
#include <vector>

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

}  // namespace

// ---- core
// ----------------------------------------------------------------------------------------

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
#include "core/settings/optimiz.h"
#include "core/tree/bipartition_queries.h"
#include "core/tree/bipartitions.h"
#include "core/tree/construction.h"
#include "core/tree/direction_checks.h"
#include "core/tree/directions.h"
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
#include "run/command_line.h"
#include "run/memory_estimate.h"
#include "run/start_up.h"
#include "search/start/sequence_order.h"
#include "search/start/start_tree.h"

namespace {
const std::vector<Form> kCoreForms = {
    // The run and its records.
    {"Get_Input", [] { (void)Get_Input(Arg<int>(), Arg<char**>()); }},
    {"Set_Defaults_Input", [] { Set_Defaults_Input(Arg<Input*>()); }},
    {"Free_Input", [] { Free_Input(Arg<Input*>()); }},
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
}  // namespace

// ---- numeric
// -------------------------------------------------------------------------------------

namespace {
const std::vector<Form> kNumericForms = {};
}  // namespace

// ---- model, and the reports of ui
// ----------------------------------------------------------------

namespace {
const std::vector<Form> kModelForms = {};
const std::vector<Form> kReportForms = {};
}  // namespace

// ---- search: distances, starting trees, lengths and parameters
// -----------------------------------

namespace {
const std::vector<Form> kOptimiseForms = {};
}  // namespace

// ---- search: interchanges, regrafts and supports
// -------------------------------------------------

namespace {
const std::vector<Form> kSearchForms = {};
}  // namespace

// ---- search: the candidate-list regraft search
// ---------------------------------------------------

namespace {
const std::vector<Form> kCandidateForms = {};
}  // namespace

// --------------------------------------------------------------------------------------------------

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
