/*
 * Lays out the screen that the menu pages share and handles the keys common to them. A page calls
 * Begin_Screen, Print_Page_Head and Print_Item in that order, then Ask_Page_Key, which records
 * navigation in the Input.
 */
#include "ui/menus/page.h"

#include <cstring>

#include "core/base/console.h"
#include "ui/menus/prompts.h"
#include "ui/reports/banners.h"
#include "ui/reports/wording.h"

// How far the dotted lines reach past the title on either side.
constexpr int UPPER_OVERHANG = 1;
constexpr int LOWER_OVERHANG = 4;

static void Print_Title_Line(const std::string& text, int indent, int width) {
  Tazro_Printf("%*s%-*s\n", indent, "", width - indent, text.c_str());
}

static void Print_Dotted_Line(const PageTitle& title, int overhang) {
  // Widening by the overhang on both sides and indenting less by the same amount keeps the dots
  // centred. A title of 25 characters at indent 33 gets 27 dots from 32, then 33 dots from 29.
  const std::string dots(std::strlen(title.text) + 2 * overhang, '.');
  Print_Title_Line(dots, title.indent - overhang, title.dots_width);
}

void Clear() { Tazro_Printf("\033[2J\033[H"); }

void Begin_Screen() {
  Clear();
  Print_Banner(stdout);
}

void Print_Page_Head(const PageTitle& title) {
  Tazro_Printf("\n\n");
  Print_Dotted_Line(title, UPPER_OVERHANG);
  Print_Title_Line(title.text, title.indent, title.width);
  Print_Dotted_Line(title, LOWER_OVERHANG);
  Tazro_Printf("\n\n");
  Tazro_Printf("%s[+] .................................... Next sub-menu\n", ITEM_MARGIN);
  Tazro_Printf("%s[-] ................................ Previous sub-menu\n", ITEM_MARGIN);
  Tazro_Printf("%s[Y] .............................. Launch the analysis\n\n", ITEM_MARGIN);
}

void Print_Item(const char* label, const std::string& value) {
  Tazro_Printf("%s%s  %-15s \n", ITEM_MARGIN, label, value.c_str());
}

char Ask_Page_Key(Input* io, MenuPage previous, MenuPage next, const char* gap) {
  const char key = Read_Key(Format(
      "%s. Are these settings correct ? (type '+', '-', 'Y' or other letter for one to change)  ",
      gap));
  // Other keys leave the Input alone. The key is returned in every case, so pages must not give
  // these three another meaning.
  if (key == '+') io->menu_page = next;
  if (key == '-') io->menu_page = previous;
  if (key == 'Y') io->menu_ready = true;
  return key;
}
