/*
 * Prints per-site likelihoods for a tree, either as a padded table or as one tab-separated line of
 * logs. Print_Site_Lk picks the form, and both forms hand Print_Sites a callback that turns a site
 * number into text. Likelihoods are stored per alignment pattern, so a callback first maps its
 * site through site_to_pattern. The table formats the cells of each pattern once, before any site
 * is written, and sites that share a pattern reuse them. Headings and cells are built by separate
 * functions that must agree on columns, conditions and widths.
 */
#include "ui/reports/site_likelihoods.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/base/console.h"
#include "core/base/fatal.h"

// Text is gathered up to this many bytes, because every write is flushed.
constexpr size_t PIECE_SIZE = 1 << 16;

// Writes `text_of(site)` for every site, counted from 0.
template <typename SiteText>
static void Print_Sites(FILE* stream, const Cseq* cseq, const SiteText& text_of) {
  std::string piece;
  for (int site = 0; site < cseq->n_sites; ++site) {
    piece += text_of(site);
    // The size is tested after the append, so a site's text is never split between two writes and
    // a piece can run past the limit by part of one text.
    if (piece.size() < PIECE_SIZE) continue;
    Tazro_Fprintf(stream, "%s", piece.c_str());
    piece.clear();
  }
  // Writes what the last full piece left over. With no sites, or when the last site filled a piece
  // exactly, this is an empty string.
  Tazro_Fprintf(stream, "%s", piece.c_str());
}

static std::string Notes(const Model* mod) {
  std::string notes =
      "Note : P(D|M) is the probability of site D given the model M (i.e., the site likelihood)\n";
  // True when Column_Heads adds at least one conditional column, since the extra lines explain the
  // rr[x] notation used in those headings.
  if (mod->nclasses > 1 || mod->use_invar) {
    notes +=
        "P(D|M,rr[x]) is the probability of site D given the model M and the relative rate\n"
        "of evolution rr[x], where x is the class of rate to be considered.\n"
        "We have P(D|M) = \\sum_x P(x) x P(D|M,rr[x]).\n";
  }
  return notes;
}

static std::string Column_Heads(const Model* mod) {
  // The widths must match the rows: 7 here equals the "%-6d " that Print_Table puts before the
  // cells, and 16 equals the first cell of Pattern_Cells.
  std::string heads = Format("%-7s%-16s", "Site", "P(D|M)");
  if (mod->nclasses > 1) {
    for (int c = 0; c < mod->nclasses; ++c) {
      // The name is formatted first and then padded to 21 plus a blank, which makes the 22 columns
      // of the cells below it. For class 0 with rate 0.5 the name is "P(D|M,rr[1]=0.5000)", 19
      // characters long. Classes are shown from 1 because rr[0] stands for the invariable class in
      // the last heading.
      heads += Format("%-21s ", Format("P(D|M,rr[%d]=%5.4f)", c + 1, mod->rr[c]).c_str());
    }
    heads += Format("%-22s", "Posterior mean");
  }
  if (mod->use_invar) heads += Format("%-16s", "P(D|M,rr[0]=0)");
  return heads;
}

// What "%g" would make of exp(log_value), which on a large tree no floating type can hold.
static std::string Exp_Text(double log_value) {
  const double value = std::exp(log_value);
  // The direct route serves while exp() gives a normal double. An infinite logarithm also stops
  // here, because it has no decimal exponent to split off: minus infinity prints as 0. What goes
  // on is a finite logarithm whose exp() fell to zero, lost digits as a subnormal or overflowed.
  if (std::isnormal(value) || std::isinf(log_value)) return Format("%g", value);
  const long double decades = log_value / std::numbers::ln10_v<long double>;
  // Splits the decimal logarithm into a whole exponent and a fraction from 0 up to 1. For
  // log_value -1000, decades is about -434.29, the exponent is -435 and 10 to the power 0.7055
  // gives the digits 5.07596, so the text is "5.07596e-435". Rounding down, also for negative
  // values, keeps the leading digits at 1 or more.
  const long double exponent = std::floor(decades);
  const std::string digits = Format("%Lg", std::pow(10, decades - exponent));
  // Six-digit rounding can lift a value such as 9.9999999 to "10". The digits then become "1" and
  // the exponent goes up by one, which keeps a single digit before the point.
  const bool carries = digits == "10";
  return Format("%se%.0Lf", carries ? "1" : digits.c_str(), exponent + carries);
}

// Averages the class rates, each weighted by its posterior probability: prior times class
// likelihood over site likelihood. With rates 0.5 and 1.5, priors of 0.5 and likelihood ratios of
// 1.6 and 0.4, the sum is 0.4 + 0.3 = 0.7. The invariable class adds no term, as its rate is 0.
static double Posterior_Mean_Rate(const Tree* tree, int pattern) {
  const Model* mod = tree->mod;
  double mean = 0.0;
  for (int c = 0; c < mod->nclasses; ++c) {
    const double log_lk = tree->class_log_site_lk[c][pattern];
    // A class of likelihood zero has a log of minus infinity and would add nothing. Skipping it
    // also avoids subtracting one infinity from another, which would turn the whole mean into NaN.
    if (std::isinf(log_lk)) continue;
    // The logs are subtracted before exp(), because on a large tree either likelihood alone could
    // underflow to zero while their ratio is still an ordinary number.
    mean += std::exp(log_lk - tree->log_site_lk[pattern]) * mod->rr[c] * mod->rr_prob[c];
  }
  return mean;
}

// The cells of a row that follow the site number.
static std::string Pattern_Cells(const Tree* tree, int pattern) {
  // The cells follow the order, conditions and widths of Column_Heads; a column added or moved in
  // one must be changed in the other as well.
  const Model* mod = tree->mod;
  std::string cells = Format("%-16s", Exp_Text(tree->log_site_lk[pattern]).c_str());
  if (mod->nclasses > 1) {
    for (int c = 0; c < mod->nclasses; ++c) {
      cells += Format("%-22s", Exp_Text(tree->class_log_site_lk[c][pattern]).c_str());
    }
    cells += Format("%-22g", Posterior_Mean_Rate(tree, pattern));
  }
  if (mod->use_invar) {
    const int state = tree->cseq->invar_state[pattern];
    // A negative state means that no single state can explain the pattern without change, so its
    // likelihood in the invariable class is 0. Otherwise the likelihood is the frequency of that
    // state.
    cells += Format("%-16g", state >= 0 ? Observable_Freqs(mod)[state] : 0.0);
  }
  return cells;
}

static void Print_Table(const Tree* tree, FILE* stream) {
  const Cseq* cseq = tree->cseq;
  // Indexed by pattern, not by site. If sites 0 and 7 both map to pattern 3, both rows print
  // cells[3] and differ only in the site number.
  std::vector<std::string> cells(cseq->n_patterns);
  for (int pattern = 0; pattern < cseq->n_patterns; ++pattern) {
    cells[pattern] = Pattern_Cells(tree, pattern);
  }
  Tazro_Fprintf(stream, "%s\n\n%s\n", Notes(tree->mod).c_str(), Column_Heads(tree->mod).c_str());
  Print_Sites(stream, cseq, [&](int site) {
    return Format("%-6d %s\n", site + 1, cells[cseq->site_to_pattern[site]].c_str());
  });
}

static void Print_Trace_Line(const Tree* tree, FILE* stream) {
  Print_Sites(stream, tree->cseq, [&](int site) {
    // Prints the stored logarithm itself with two decimals, not the likelihood. Each value is
    // followed by a tab, the last one too, before the line is closed.
    return Format("%.2f\t", tree->log_site_lk[tree->cseq->site_to_pattern[site]]);
  });
  Tazro_Fprintf(stream, "\n");
}

void Print_Site_Lk(const Tree* tree, FILE* stream) {
  if (!tree->options->print_site_lnl) Internal_Error({"utilities", 2082});
  // The trace option takes precedence: with both options set, the log line is written and the
  // table is not.
  if (tree->options->print_trace) {
    Print_Trace_Line(tree, stream);
  } else {
    Print_Table(tree, stream);
  }
}
