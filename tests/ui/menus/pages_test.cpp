/*
 * Drives the menu pages through typed answers and reads the choices back from the last screen. The
 * choices are kept in the Input between calls of a page, so Answer can call it again and again
 * until Y sets menu_ready. Last_Items then cuts keys and values out of the caught console text.
 * Wrong answers are tried too, both those that are asked again and those that end the run.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/console.h"
#include "support/settings.h"
#include "ui/menus/data_page.h"
#include "ui/menus/model_page.h"
#include "ui/menus/search_page.h"
#include "ui/menus/support_page.h"

using testing::HasSubstr;

using Page = void (*)(Input*);
constexpr Page DATA = Launch_Interface_Data_Type, MODEL = Launch_Interface_Model,
               SEARCH = Launch_Interface_Topo_Search, SUPPORT = Launch_Interface_Branch_Support;

// Answers the page until it is left with Y. A blank in `answers` stands for a line end.
static void Answer(Page page, Input* io, std::string answers) {
  // Two blanks in a row give an empty line, which is an answer too.
  std::ranges::replace(answers, ' ', '\n');
  Type_At_Console(answers + "\nY\n");
  for (io->menu_ready = false; !io->menu_ready;) page(io);
}

// The recursion ends at 0, so the count must not be negative.
static std::string Times(int count, const std::string& answer) {
  return count == 0 ? "" : answer + Times(count - 1, answer);
}

// The items of the last screen, as "key=value;".
static std::string Last_Items(const std::string& console) {
  constexpr size_t KEY_COLUMN = 17, VALUE_COLUMN = 72;
  // The last screen is the one that Y answers, so it shows the effect of the answers before it.
  // Without the heading, substr would throw.
  std::istringstream screen(console.substr(console.rfind("Launch the analysis")));
  std::string items;
  for (std::string line; std::getline(screen, line);) {
    // An item has its bracket in column 16, just before the key; other lines are passed over.
    if (line.find('[') != KEY_COLUMN - 1) continue;
    line.erase(line.find_last_not_of(' ') + 1);
    items += line.substr(KEY_COLUMN, 1) + "=" + line.substr(VALUE_COLUMN) + ";";
  }
  return items;
}

TEST(Pages, ShowWhatTheKeysHaveChosen) {
  // Refused answers come before good ones: 0 and inf before 2.5, 250001 before 6, nan before 0.5.
  // Pressing m eight times goes round the nucleotide models and back to HKY85. Keys whose item is
  // not on the screen, such as e and k under JC69 or l while O=yes, change nothing.
  const struct {
    Page page;
    std::string answers, items;
  } cases[] = {
      {DATA, "q", "D=DNA;I=interleaved;M=no;R=none;"},
      {DATA, "d i m 3 r x", "D=AA;I=sequential;M=yes (3 sets);R=x;"},
      {DATA, "d d m " + Times(10, "0 ") + "1 r x r y", "D=DNA;I=interleaved;M=no;R=none;"},
      {DATA, "r " + std::string(100, 'x') + " short", "D=DNA;I=interleaved;M=no;R=short;"},
      {MODEL, "q",
       "M=HKY85;F=no;T=estimated;V=fixed (p-invar = 0.00);R=no;C=4;A=estimated;G=mean;"},
      {MODEL, "t  0 inf 2.5 v  c 250001 6 a x  nan 0.5 g f",
       "M=HKY85;F=yes;T=fixed (ts/tv = 2.50);V=estimated;R=no;C=6;A=fixed (alpha = "
       "0.50);G=median;"},
      {MODEL, Times(8, "m ") + "r v n 2 1",
       "M=HKY85;F=no;T=fixed (ts/tv = 4.00);V=fixed (p-invar = 1.00);R=yes;"},
      {MODEL, "r m m m m k 01 01234x 000111   o e 1 1 1 1 ",
       "M=custom;F=no;E=user defined;K=000111;O=no;V=fixed (p-invar = 0.00);R=yes;"},
      {MODEL, "r m m m m m e k", "M=JC69;V=fixed (p-invar = 0.00);R=yes;"},
      {SEARCH, "l", "O=yes;U=BioNJ;S=NNI moves (fast, approximate);"},
      {SEARCH, "u s r", "O=yes;U=parsimony;S=SPR moves (slow, accurate);R=yes;N=5;"},
      {SEARCH, "s r n 2 s u u", "O=yes;U=user tree;S=Best of NNI and SPR;R=no;"},
      {SEARCH, "l o l", "O=no;U=BioNJ;L=no;"},
      {SEARCH, "o u", "O=no;U=parsimony;L=yes;"},
      {SUPPORT, "q", "B=no;A=yes / SH-like supports;"},
      {SUPPORT, "b 1 ", "B=yes (1 replicate);A=no;"},
      {SUPPORT, "b 99999999999 100 n", "B=yes (100 replicates);A=no;"},
      {SUPPORT, "b 5 y a a", "B=no;A=yes / Chi2-based supports;"},
  };
  for (const auto& entry : cases) {
    // New settings for each case, so that no choice carries over.
    const Settings settings;
    const std::string console =
        Console_Output([&] { Answer(entry.page, settings.io, entry.answers); });
    EXPECT_EQ(Last_Items(console), entry.items) << entry.answers;
  }
}

TEST(Pages, TheCustomModelTakesARateForEachClassAndFourFrequencies) {
  const Settings settings("-m 012345");
  const std::string console =
      Console_Output([&] { Answer(MODEL, settings.io, "k 010020 1e300 2.5  -1  e 1 0 2 1 4 "); });
  // In 010020 the first, third, fourth and sixth digits are 0, so these four pairs share one rate.
  EXPECT_THAT(console, HasSubstr("\n. [A<->C = A<->T = C<->G = G<->T]  (current=1.00) > "));
  // The 0 is refused, and 1, 2, 1 and 4 are divided by their sum, 8.
  EXPECT_THAT(console, HasSubstr("f(A)=0.125000, f(C)=0.250000, f(G)=0.125000, f(T)=0.500000."));
  EXPECT_THAT(settings.mod->rr_param, testing::ElementsAre(2.5, 1, 0, 1, 1, 1));
}

TEST(Pages, EndTheRunOnAnImpossibleChoiceOrTooManyWrongAnswers) {
  // Ten wrong numbers of data sets are forgiven in the test of the keys; here the eleventh ends
  // the run.
  const struct {
    Page page;
    std::string options, answers, message;
  } cases[] = {
      {DATA, "", "m " + Times(11, "x ") + "1", "Err : The number of data sets"},
      {DATA, "-b 2", "m 2", "multiple data sets !"},
      {SUPPORT, "-n 2", "b", "not allowed with multiple data sets"},
      {MODEL, "-m K80", "f", "'F' is not a valid choice"},
      {MODEL, "-m 000000", "f e", "'E' is not a valid option"},
      {MODEL, "-d aa", "t", "change.  \n. Type any key"},
      {MODEL, "", "a " + Times(11, "x ") + "y", "wrong answers"},
      {MODEL, "-m 000000", "k " + Times(10, "0 ") + "000000 1", "length 6\n$"},
      {MODEL, "-m 000000", "k " + Times(11, "abcdef ") + "000000 1", "string is not valid !"},
  };
  for (const auto& entry : cases) {
    // The temporary Settings lives to the end of the full expression, so its `io` is good
    // throughout Answer.
    EXPECT_FATAL(Answer(entry.page, Settings(entry.options).io, entry.answers), entry.message)
        << entry.answers;
  }
}
