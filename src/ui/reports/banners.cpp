/*
 * Builds banner and report lines as strings, then writes them to a stream or the console.
 * Padded_Line ends its text with a line break, so its results can simply be joined, as
 * Print_Between_Rules does with the lines it frames.
 */
#include "ui/reports/banners.h"

#include <chrono>

#include "core/base/console.h"

constexpr int RULE_WIDTH = 96;

static std::string Rule() { return std::string(RULE_WIDTH, 'o'); }

static std::string Blank_Line() { return Padded_Line(1, std::string(RULE_WIDTH, ' '), 1); }

static std::string Name_Line(int indent) {
  // The blanks on both sides are fixed, so a longer VERSION makes the line longer.
  return Padded_Line(indent, Format("---  Tazro %s  ---", VERSION), 45);
}

static void Print_Between_Rules(FILE* stream, const std::string& lines) {
  Tazro_Fprintf(stream, "\n%s", (Rule_Line() + lines + Rule_Line()).c_str());
}

std::string Rule_Line() { return Padded_Line(1, Rule(), 0); }

std::string Padded_Line(int before, const std::string& text, int after) {
  return Format("%*s%s%*s\n", before, "", text.c_str(), after, "");
}

std::string Time_Used_Line(time_t start, time_t end) {
  // Hours are not carried into days: 90061 seconds give 25h1m1s.
  const std::chrono::hh_mm_ss used(std::chrono::seconds(end - start));
  return Format("\n\n. Time used %dh%dm%ds\n", static_cast<int>(used.hours().count()),
                static_cast<int>(used.minutes().count()), static_cast<int>(used.seconds().count()));
}

void Print_Banner(FILE* stream) {
  Print_Between_Rules(stream, Blank_Line() + Name_Line(35) + Blank_Line());
}

void Print_Banner_Small(FILE* stream) { Print_Between_Rules(stream, Name_Line(36)); }

void Print_Data_Set_Number(const Input* io, FILE* stream) {
  // The index counts from 0 and the user sees it from 1.
  const std::string number = Format("[ Data set number %3d ]", io->menu_data_set + 1);
  Tazro_Fprintf(stream, "\n%s",
                (Blank_Line() + Padded_Line(33, number, 43) + Blank_Line()).c_str());
}

void Print_Time_Info(time_t start, time_t end) {
  Tazro_Printf("%s\n%s\n", Time_Used_Line(start, end).c_str(), Rule().c_str());
}
