/*
 * Holds the manual page as one raw string with marks in braces, then fills in the marks, prints
 * the page and ends the program. Usage works on a copy of the text and runs Fill_In once for each
 * kind of mark. Style marks become terminal escape sequences or nothing, depending on the
 * environment, while the blank and the version are filled in either way. A new kind of mark in the
 * page needs its own Fill_In call, or it is printed as written.
 */
#include "ui/usage.h"

#include <cstdlib>
#include <string>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "ui/reports/banners.h"

// {B} starts bold text, {U} underlined text and {P} plain text. {BLANK} is a blank that ends a
// line, where an editor would strip a real one.
constexpr char MANUAL_PAGE[] = R"page({B}NAME
{P}	- Tazro {VERSION} -{BLANK}

{B}
SYNOPSIS:

{B}	tazro {B}[command args]
{P}
	All the options below are optional (except '{B}-i{P}' if you want to use the command-line interface).

{B}
Command options:
{P}
	{B}-i (or --input) {U}seq_file_name{P}
		{U}seq_file_name{P} is the name of the nucleotide or amino-acid sequence file in PHYLIP format.

{B}
	-d (or --datatype) {U}data_type{P}
{U}		data_type{P} is 'nt' for nucleotide (default) and 'aa' for amino-acid sequences.

{B}
	-q (or --sequential)
{P}		Changes interleaved format (default) to sequential format.

{B}
	-n (or --multiple) {U}nb_data_sets{P}
{U}		nb_data_sets{P} is an integer corresponding to the number of data sets to analyse.

{B}
	-p (or --pars){P}
{P}		Use a minimum parsimony starting tree. This option is taken into account when the '-u' option
{P}		is absent and when tree topology modifications are to be done.
{B}
	-b (or --bootstrap) {U}int{P}
		{U}int{P} >  0 : {U}int{P} is the number of bootstrap replicates.
		{U}int{P} =  0 : neither approximate likelihood ratio test nor bootstrap values are computed.
		{U}int{P} = -1 : approximate likelihood ratio test returning aLRT statistics.
		{U}int{P} = -2 : approximate likelihood ratio test returning Chi2-based parametric branch supports.
		{U}int{P} = -4 : SH-like branch supports alone.

{B}
	-m (or --model) {U}model{P}
		model{P} : substitution model name.
		{P}- {U}Nucleotide{P}-based models : {U}HKY85{P} (default) | {U}JC69{P} | {U}K80{P} | {U}F81{P} | {U}F84{P} | {U}TN93{P} | {U}GTR{P} | {U}custom (*){P}
		(*) : for the custom option, a string of six digits identifies the model. For instance, 000000
		 corresponds to F81 (or JC69 provided the distribution of nucleotide frequencies is uniform).
		 012345 corresponds to GTR. This option can be used for encoding any model that is a nested within GTR.

		{P}- {U}Amino-acid{P} based models : {U}LG{P} (default) | {U}WAG{P} | {U}JTT{P} | {U}MtREV{P} | {U}Dayhoff{P} | {U}DCMut{P} | {U}RtREV{P} | {U}CpREV{P} | {U}VT{P}
		 {U}Blosum62{P} | {U}MtMam{P} | {U}MtArt{P} | {U}HIVw{P} |  {U}HIVb{P} | {U}custom{P}

{B}
	-f {U}e{B}, {U}m{B}, or {U}"fA fC fG fT"{P}
		{U}e{P} : the character frequencies are determined as follows :{BLANK}
{P}		- {U}Nucleotide{P} sequences: (Empirical) the equilibrium base frequencies are estimated by counting
		 the occurence of the different bases in the alignment.
{P}		- {U}Amino-acid{P} sequences: (Empirical) the equilibrium amino-acid frequencies are estimated by counting
		 the occurence of the different amino-acids in the alignment.

		{U}m{P} : the character frequencies are determined as follows :{BLANK}
{P}		- {U}Nucleotide{P} sequences: (ML) the equilibrium base frequencies are estimated using maximum likelihood{BLANK}
{P}		- {U}Amino-acid{P} sequences: (Model) the equilibrium amino-acid frequencies are estimated using
		 the frequencies defined by the substitution model.

		{U}"fA fC fG fT"{P} : only valid for nucleotide-based models. fA, fC, fG and fT are floating numbers that{BLANK}
		 correspond to the frequencies of A, C, G and T respectively.

{B}
	-t (or --ts/tv) {U}ts/tv_ratio{P}
		ts/tv_ratio{P} : transition/transversion ratio. DNA sequences only.
		Can be a fixed positive value (ex:4.0) or {U}e{P} to get the maximum likelihood estimate.

{B}
	-v (or --pinv) {U}prop_invar{P}
		prop_invar{P} : proportion of invariable sites.
		Can be a fixed value in the [0,1] range or {U}e{P} to get the maximum likelihood estimate.

{B}
	-c (or --nclasses) {U}nb_subst_cat{P}
		nb_subst_cat{P} : number of relative substitution rate categories.
		Must be a positive integer.

{B}
	-a (or --alpha) {U}gamma{P}
		gamma{P} : distribution of the gamma distribution shape parameter.
		Can be a fixed positive value or {U}e{P} to get the maximum likelihood estimate.

{B}
	-s (or --search) {U}move{P}
		Tree topology search operation option.
		Can be either {U}NNI{P} (default, fast) or {U}SPR{P} (a bit slower than NNI) or {U}BEST{P} (best of NNI and SPR search).

{B}
	-u (or --inputtree) {U}user_tree_file{P}
		user_tree_file{P} : starting tree filename. The tree must be in Newick format.

{B}
	-o {U}params{P}
		This option focuses on specific parameter optimisation.
		{U}params{P}=tlr : tree topology (t), branch length (l) and rate parameters (r) are optimised.
		{U}params{P}=tl  : tree topology and branch length are optimised.
		{U}params{P}=lr  : branch length and rate parameters are optimised.
		{U}params{P}=l   : branch length are optimised.
		{U}params{P}=r   : rate parameters are optimised.
		{U}params{P}=n   : no parameter is optimised.

{B}
	--rand_start{P}
		This option sets the initial tree to random.
		It is only valid if SPR searches are to be performed.

{B}
	--n_rand_starts {U}num{P}
		num{P} is the number of initial random trees to be used.
		It is only valid if SPR searches are to be performed.

{B}
	--r_seed {U}num{P}
		num{P} is the seed used to initiate the random number generator.
		Must be an integer.

{B}
	--print_site_lnl{P}
		{P}Print the likelihood for each site in file *_tazro_lk.txt.

{B}
	--print_trace{P}
		{P}Print each phylogeny explored during the tree search process
		{P}in file *_tazro_trace.txt.

{B}
	--run_id {U}ID_string{P}
		{P}Append the string {U}ID_string{P} at the end of each Tazro output file.
		{P}This option may be useful when running simulations involving Tazro.

{B}
	--quiet{P}
		{P}No interactive question (for running in batch mode).

{B}PHYLIP-LIKE INTERFACE
{P}
	You can also use Tazro with no argument, in this case change the value of
{P}	a parameter by typing its corresponding character as shown on screen.

{B}EXAMPLES

{P}	DNA interleaved sequence file, default parameters : {B}  ./tazro -i seqs1{P}
	AA interleaved sequence file, default parameters :  {B}  ./tazro -i seqs2 -d aa{P}
	AA sequential sequence file, with customization :   {B}  ./tazro -i seqs3 -q -d aa -m JTT -c 4 -a e{P}
)page";

// Replaces every occurrence of a mark in place, so the text may grow or shrink while it is being
// searched. The mark must not be empty, since an empty string is found at every position and the
// loop would not end.
static void Fill_In(std::string& text, std::string_view mark, std::string_view value) {
  // The search goes on from the place of the last replacement, not from behind it. With an empty
  // value the following text slides into that place, so two adjacent marks are both found:
  // "{P}{U}x" loses {P} and the next search for {U} starts its hit at 0. The price is that the
  // inserted value is searched too, so a value that contains its own mark would be replaced for
  // ever.
  for (size_t place = 0; (place = text.find(mark, place)) != std::string::npos;) {
    // Cuts out the length of the mark, not of the value, and the two may differ: {BLANK} takes
    // seven characters and leaves one.
    text.replace(place, mark.size(), value);
  }
}

void Usage() {
  // getenv returns null when the variable does not exist, so mere presence turns highlighting off,
  // even with an empty value. Windows sets OS by default, and its older consoles print escape
  // sequences as plain characters.
  const bool highlight = !std::getenv("OS");
  // The constant cannot be edited, so the marks are filled in on a copy.
  std::string page = MANUAL_PAGE;
  // Each sequence starts with code 00, which resets the style, before it sets 01 for bold or 04
  // for underlined. A mark therefore replaces the style in force and does not add to it: in "{B}-f
  // {U}e{B}," the letter e is underlined but not bold, and the comma is bold again. Without
  // highlighting, the mark is simply removed.
  Fill_In(page, "{B}", highlight ? "\033[00;01m" : "");
  Fill_In(page, "{P}", highlight ? "\033[00;00m" : "");
  Fill_In(page, "{U}", highlight ? "\033[00;04m" : "");
  // Needed with and without highlighting, because this mark stands for real text and not for a
  // style.
  Fill_In(page, "{BLANK}", " ");
  // Comes last, so the earlier passes do not search inside the version text.
  Fill_In(page, "{VERSION}", VERSION);
  // The page is passed as an argument and not as the format, so a percent sign added to the manual
  // prints as it stands.
  Tazro_Printf("%s", page.c_str());
  // Usage is declared noreturn, so control must not come back from this call. The page has to be
  // printed before it.
  Exit("");
}
