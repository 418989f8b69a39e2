// The layout and the keys that all the pages of the menus share.
#pragma once

#include <string>

#include "core/settings/input.h"

// A title between two dotted lines.
struct PageTitle {
  const char* text;
  int indent;  // of the text
  int width;   // of its line, with the blanks that end it
  int dots_width = width;
};

// Erases the terminal and puts the cursor at its top left.
void Clear();

// Starts a new screen with the banner.
void Begin_Screen();

// The title, and the keys that work on every page.
void Print_Page_Head(const PageTitle& title);

// One setting: its key and description, and its present value.
void Print_Item(const char* label, const std::string& value);

// Asks for a key, after `gap`, and acts on '+', '-' and 'Y'. Returns the key in upper case.
char Ask_Page_Key(Input* io, MenuPage previous, MenuPage next, const char* gap = "\n\n");
