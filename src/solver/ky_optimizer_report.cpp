// The detailed solution report and report tables 1 to 6.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "solver/ky_optimizer.h"
#include "solver/ky_optimizer_text.h"
#include "solver/programme_results.h"

namespace zelk {
namespace {

using namespace ky_text;
using Cells = std::vector<std::string>;

// Rows built with their sort key, sorted by it (descending, equal keys in feed order).
struct KeyedRows {
  // Text lines of the report, each paired with its sort key.
  std::vector<std::pair<double, std::string>> lines;
  // Table rows paired with the same keys. They are fed in step with lines, so both sorts give the
  // two lists the same order.
  std::vector<std::pair<double, Cells>> table;

  // Sorts both lists by key, highest first. stable_sort keeps equal keys in feed order: keys 0.3,
  // 0.5, 0.3 fed as A, B, C come out B, A, C.
  void sort() {
    auto by_key = [](const auto& a, const auto& b) { return a.first > b.first; };
    std::stable_sort(lines.begin(), lines.end(), by_key);
    std::stable_sort(table.begin(), table.end(), by_key);
  }
};

// The "no value" text: a dash and four blanks, which callers right-align into their column.
const std::string kNoValue = "-" + blanks(4);

// The two heading rows shared by the four limitation tables. The widths 30, 8, 11, 11, 11 match
// the columns of the text lines written in limitation_lines.
std::vector<Cells> limit_headings() {
  return {{centre("Limit", 30), centre("Limit", 8), centre("Requested", 11), centre("Calculated", 11),
           centre("Shadow***", 11)},
          {centre("Name", 30), centre("Type", 8), centre("Value", 11), centre("Value", 11), centre("Price", 11)}};
}

}  // namespace

// Date and time strings for the report title, built from the report options.
std::pair<std::string, std::string> KY_OPTIMIZER::stamp() const {
  return report_stamp(options_.report.date, options_.report.time);
}

// Writes the lines to report_path() and keeps that path in report_file_. On a failed write
// report_file_ is cleared, so it names a file only after a successful write. Returns whether the
// write succeeded.
bool KY_OPTIMIZER::write_report(const std::vector<std::string>& lines) {
  report_file_ = report_path();
  if (!RFILEANDTEXT(OOWNER, report_file_, report_text(lines))) {
    report_file_.clear();
    return false;
  }
  return true;
}

// Text shown in place of a unit cost. Unbounded status gives the unbounded wording; any other
// status gives the infeasible wording.
std::string KY_OPTIMIZER::no_mix_text() const {
  return result_.status == SimplexStatus::Unbounded ? "There is no unit cost: the cost can fall without limit."
                                                    : "There is no unit cost: no feasible mix exists.";
}

// Builds the detailed report in this order: feed pass, title, producer or file block, status and
// cost, selected and unselected feed blocks, limitation blocks, footnotes. It then writes the
// file. Each block fills its report table as it writes its text.
bool KY_OPTIMIZER::SONUCDOSYA() {
  SETOZET(false);
  const ActiveProblem& p = active_problem();
  // n is the number of feed columns in the solution vector.
  const std::size_t n = x_.size();
  const std::string unit_price = unit_price_text();
  // Mixer capacity. A feed's mixer input is its fraction times this: 0.25 of 1000 gives 250.00.
  const double A = problem_text::val(CCAPACITY);
  std::vector<std::string> out;

  // Feed pass.
  double cost = 0.0;
  // Number of basic feeds. It is compared with n below to decide whether the unselected block and
  // the first two footnotes appear.
  std::size_t basic_count = 0;
  std::vector<std::string> zero_lines;
  std::vector<Cells> zero_cells;
  for (std::size_t j = 0; j < n; ++j) {
    if (!feed_in_basis(j)) continue;
    ++basic_count;
    // Exact compare. Only a basic feed at exactly 0 goes to the zero lines; every other basic feed
    // adds to the cost.
    if (x_[j] == 0.0) {
      // In the basis at 0: unused, with the highest price at which it would enter. The table row goes
      // with the text line, so the HTML and PDF list every feed the text lists.
      const double price = programme_.feed_prices[j];
      const std::optional<double> d = unused_reduced_cost(j);
      const Cells cells{left(programme_.feed_names[j], 30), num(price, 11, 3),
                        d ? right(num(*d, 13, 4), 13) : right(kNoValue, 13), d ? max_price_text(j) : right(kNoValue, 11)};
      // Built from the same cells as the table row, so the text and the table show identical
      // values.
      zero_lines.push_back(blanks(10) + left(programme_.feed_names[j], 30) + " " + cells[1] + " " + cells[2] + " " +
                           cells[3]);
      zero_cells.push_back(cells);
    } else {
      // Cost is the sum of price times fraction over basic feeds. Prices 2.0 and 3.0 at 0.4 and
      // 0.6 give 0.8 + 1.8 = 2.6.
      cost += programme_.feed_prices[j] * x_[j];
    }
  }

  // Title.
  const auto [date, time] = stamp();
  out.push_back(centre("ZELK_Pro V 2.7D", 100));
  out.push_back(centre("LEAST COST MIXED FEED AND RATION FORMULATION PROGRAM", 100));
  out.push_back(centre("Date: " + date + blanks(2) + "Time: " + time, 100));
  out.push_back("");
  out.push_back(centre("(MIXED FEED OPTIMAL SOLUTION REPORT-DETAIL)", 100));
  out.push_back("");

  // Producer or file.
  if (!AHEADER.empty()) {
    out.push_back(blanks(5) + "§ PRODUCER DETAIL (Operation-Mixed Feed):");
    for (const std::string& h : AHEADER) out.push_back(blanks(7) + h);
    out.push_back("");
  } else {
    // The problem file name is used for both the data and the report file lines.
    const std::string name = problem_file_name(problem_path());
    out.push_back(blanks(5) + "§ FILE: " + "Data File: " + name + ".ZVD");
    out.push_back(blanks(14) + "Repoer File: " + name + ".TXT");
    out.push_back(blanks(14) + "Data/Report File Directory: " + problem_file_dir(problem_path()));
    out.push_back("");
    out.push_back(blanks(5) + "§ COMPANY NAME: " + problem_text::trim_right(CCOMPANY));
    out.push_back(blanks(5) + "§ MIXED FEED NAME: " + problem_text::trim_right(CMIXNAME));
    out.push_back(blanks(5) + "§ PREPARED BY: " + problem_text::trim_right(CPREPARED));
    out.push_back("");
  }

  // Status and cost. Without an optimum the report says so instead of printing a cost.
  if (LOPTI) {
    out.push_back(blanks(5) + "§ SOLUTION STATUS: Solution Optimum");
  } else {
    out.push_back(blanks(5) + "§ SOLUTION STATUS: Optimum Solution Not Found.");
    out.push_back(blanks(7) + "Check the limits and possibilities...");
    out.push_back(blanks(7) + (result_.status == SimplexStatus::Unbounded
                                   ? "The cost can fall without limit: no least-cost mix exists."
                                   : "No feasible mix exists: no mix of these feeds meets every limit."));
  }
  out.push_back("");
  // The cost line appears only with an optimum. G_RAPOR_DOSYA gets the same short text as the line
  // printed.
  if (LOPTI) {
    const std::string c = alltrim(num(cost, 11, 3));
    out.push_back(blanks(5) + "§ COST STATUS: " + "The unit cost" + " = " + c + " " + unit_price);
    G_RAPOR_DOSYA = "The unit cost = " + c + " " + unit_price;
  } else {
    out.push_back(blanks(5) + "§ COST STATUS: " + no_mix_text());
    G_RAPOR_DOSYA = no_mix_text();
  }
  out.push_back("");

  // Selected feeds.
  out.push_back(blanks(5) + "§ CURRENT SOLUTION:");
  // LRAPFOR1 switches the selected-feeds block on or off, together with its table.
  if (LRAPFOR1) {
    out.push_back(blanks(7) + "a) Selected Feed Ingredients:");
    out.push_back(blanks(10) + centre("Feed Ingredient", 30) + " " + centre("Price,", 11) + " " +
                  centre("Solution,", 11) + " " + centre("Mixer", 10));
    out.push_back(blanks(10) + centre("Name", 30) + " " + centre(unit_price, 11) + " " + centre("%", 11) + " " +
                  centre("Input," + CWEIGHTUNIT, 10));
    // The table headings use a 25-wide name column while the text uses 30.
    AOZETBAS1->push_back({centre("Feed Ingredient", 25), centre("Price,", 11), centre("Solution,", 11),
                          centre("Mixer", 10)});
    AOZETBAS1->push_back({centre("Name", 25), centre(unit_price, 11), centre("%", 11),
                          centre("Input," + CWEIGHTUNIT, 10)});
    const std::string rule = blanks(10) + dashes(30) + " " + dashes(11) + " " + dashes(11) + " " + dashes(10);
    out.push_back(rule);
    KeyedRows rows;
    double total_fraction = 0.0;
    double total_amount = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
      // Written as a negation so that zero, negative and NaN amounts are all skipped.
      if (!(x_[j] > 0.0)) continue;
      // Percent rounded to 3 decimals: a fraction of 0.123456 shows as 12.346.
      const std::string P = right(num(MROUND(100.0 * x_[j], 3), 11, 3), 11);
      const double a = x_[j] * A;
      const std::string M = right(num(MROUND(a, 2), 10, 2), 10);
      total_fraction += x_[j];
      total_amount += a;
      const std::string price = num(programme_.feed_prices[j], 11, 3);
      // The fraction is the key, so the largest share is listed first.
      rows.lines.emplace_back(x_[j], blanks(10) + left(programme_.feed_names[j], 30) + " " + price + " " + P + " " + M);
      rows.table.emplace_back(x_[j], Cells{left(programme_.feed_names[j], 30), price, P, M});
    }
    rows.sort();
    for (const auto& [key, line] : rows.lines) out.push_back(line);
    for (const auto& [key, cells] : rows.table) AOZETSAT1->push_back(cells);
    out.push_back(rule);
    // Sums the unrounded fractions and amounts, then rounds once, so the total can differ from the
    // sum of the rounded lines.
    out.push_back(blanks(10) + left("TOTAL:", 30) + blanks(8) + left("-", 4) + " " +
                  right(num(MROUND(100.0 * total_fraction, 3), 11, 3), 11) + " " +
                  right(num(MROUND(total_amount, 2), 10, 2), 10));
    // The table total is formatted by num alone, with no MROUND.
    AOZETSAT1->push_back({left("TOTAL:", 25), blanks(8) + left("-", 4),
                          right(num(100.0 * total_fraction, 11, 3), 11), right(num(total_amount, 10, 2), 10)});
  }

  // Unselected feeds.
  if (LRAPFOR2 && basic_count != n) {
    out.push_back("");
    out.push_back(blanks(7) + "b) Unselected Feed Ingredient(s):");
    out.push_back(blanks(10) + centre("Feed Ingredient", 30) + " " + centre("Price,", 11) + blanks(15) +
                  centre("Max***", 11));
    out.push_back(blanks(10) + centre("Name", 30) + " " + centre(unit_price, 11) + " " + centre("MPCFU*", 13) + " " +
                  centre("Price", 11));
    AOZETBAS2->push_back({centre("Feed Ingredient", 25), centre("Price,", 11), blanks(13), centre("Max***", 11)});
    AOZETBAS2->push_back({centre("Name", 25), centre(unit_price, 11), centre("MPCFU*", 13), centre("Price", 11)});
    out.push_back(blanks(10) + dashes(30) + " " + dashes(11) + " " + dashes(13) + " " + dashes(11));
    for (const std::string& line : zero_lines) out.push_back(line);
    for (const Cells& cells : zero_cells) AOZETSAT2->push_back(cells);
    KeyedRows rows;
    for (std::size_t j = 0; j < n; ++j) {
      if (feed_in_basis(j)) continue;
      const double price = programme_.feed_prices[j];
      const std::optional<double> d = unused_reduced_cost(j);
      const std::string mpcfu = d ? right(num(*d, 13, 4), 13) : right(kNoValue, 13);
      const std::string highest = d ? max_price_text(j) : right(kNoValue, 11);
      // The key is price minus the absolute reduced cost, the highest entry price: price 5 with d
      // of -1.5 gives 3.5. Without a reduced cost the key is 0.
      const double key = d ? price - std::fabs(*d) : 0.0;
      const std::string name = programme_.feed_names[j];
      rows.lines.emplace_back(key, blanks(10) + left(name, 30) + " " + num(price, 11, 3) + " " + mpcfu + " " + highest);
      rows.table.emplace_back(key, Cells{left(name, 30), num(price, 11, 3), mpcfu, highest});
    }
    rows.sort();
    for (const auto& [key, line] : rows.lines) out.push_back(line);
    for (const auto& [key, cells] : rows.table) AOZETSAT2->push_back(cells);
    // 68 dashes span the four columns and their blanks: 30+1+11+1+13+1+11.
    out.push_back(blanks(10) + dashes(68));
  }

  out.push_back("");
  limitation_lines(out);

  // Counts of basic feeds and of all feeds are kept for later use.
  NRAPCOZYM = static_cast<int>(basic_count);
  NRAPTOPYM = static_cast<int>(n);
  // The * and ** notes explain only the unselected-feed columns, so they appear only when some
  // feed is outside the basis. The *** note is always printed.
  if (basic_count != n) {
    out.push_back("");
    out.push_back(blanks(7) + "*: Marginal price change for use.");
    out.push_back(blanks(7) + "**: The maximum price at which a feed ingredient can be purchased");
    out.push_back(blanks(11) + "to be entered into the formula.");
  } else {
    out.push_back("");
  }
  out.push_back(blanks(7) + "***: The change in formula cost for one unit change in limit value.");
  out.push_back("");
  out.push_back(centre("<>", 100));
  (void)p;
  // Returns whether the report file was written.
  return write_report(out);
}

// The four blocks of limitation lines; each walks its own rows whether or not the others are shown.
void KY_OPTIMIZER::limitation_lines(std::vector<std::string>& out) {
  // When all four blocks are off, not even the LIMITATIONS heading is written.
  if (!(LRAPFOR3 || LRAPFOR4 || LRAPFOR5 || LRAPFOR6)) return;
  const ActiveProblem& p = active_problem();
  out.push_back(blanks(5) + "§ LIMITATIONS:");

  // One report line. row indexes programme_.rows, level is what the limit mark is tested against,
  // and decimals is the precision of that test.
  struct Line {
    std::size_t row;
    std::string label;
    double level;
    std::string requested;  // without a limit: the "no value" text of the block
    std::string calculated;
    int decimals;
  };
  // Shared by the four blocks: the line of the text and the row of the block's table.
  auto emit = [&](const Line& l, ReportTable& table, std::size_t label_width, bool blank_mark_part) {
    const MixReportRow& row = programme_.rows[l.row];
    // A row without a limit, or without a price, keeps the no-value price and the blank mark.
    std::string price = right(kNoValue, 11);
    std::string mark = kB7;
    if (row.limit) {
      if (const auto y = row_price(row)) {
        // A negative price prints as "< 0.0000" and exactly zero as "0.0000"; any other price
        // prints with 4 decimals.
        price = right(*y < 0.0 ? std::string("< 0.0000") : *y == 0.0 ? std::string("0.0000") : num(*y, 11, 4), 11);
      }
      mark = ISARETVARMI(l.row, l.level, *row.limit, l.decimals);
    }
    const std::string type = mix_row_kind_text(row.kind);
    out.push_back(mark + left(l.label, 30) + " " + centre(type, 8) + " " + right(l.requested, 11) + " " +
                  right(l.calculated, 11) + " " + price);
    // The table keeps only whether the mark holds a '*', as a one-character prefix.
    const bool marked = mark.find('*') != std::string::npos;
    const std::string mark_part = marked ? "*" : (blank_mark_part ? " " : "");
    table->push_back({mark_part + left(l.label, label_width), centre(type, 8), right(l.requested, 11),
                      right(l.calculated, 11), price});
  };

  if (LRAPFOR3) {
    out.push_back(blanks(7) + centre("Limit", 30) + " " + centre("Limit", 8) + " " + centre("Requested", 11) + " " +
                  centre("Calculated", 11) + " " + centre("Shadow***", 11));
    out.push_back(blanks(7) + centre("Name", 30) + " " + centre("Type", 8) + " " + centre("Value", 11) + " " +
                  centre("Value", 11) + " " + centre("Price", 11));
    *AOZETBAS3 = limit_headings();
    out.push_back(blanks(7) + dashes(30) + " " + dashes(8) + " " + dashes(11) + " " + dashes(11) + " " + dashes(11));
    out.push_back(blanks(7) + "Nutrient(s):");
    // AKMM_DATA is rebuilt from the levels computed here, at 14 decimals and rounded to 4.
    AKMM_DATA.clear();
    // For AKMM_DATA only the first row with each name counts; a repeated name still gets its
    // report line.
    std::vector<std::string> seen;
    for (std::size_t r = 0; r < programme_.nutrient_rows; ++r) {
      const MixReportRow& row = programme_.rows[r];
      const double v = nutrient_level(r, 14);
      const std::string calculated = num(MROUND(v, 4), 11, 4);
      if (std::find(seen.begin(), seen.end(), row.name) == seen.end()) {
        seen.push_back(row.name);
        ADDKMMDATA(row.name, calculated);
      }
      std::string label = row.name;
      // The unit is appended when the name is found in AAKTBMADI and its index lies within
      // AAKTBMBIRIM. A name with unit g/kg becomes "name,g/kg".
      const auto unit = std::find(p.AAKTBMADI.begin(), p.AAKTBMADI.end(), row.name);
      if (unit != p.AAKTBMADI.end()) {
        const std::size_t at = static_cast<std::size_t>(unit - p.AAKTBMADI.begin());
        if (at < p.AAKTBMBIRIM.size()) label += "," + problem_text::trim(p.AAKTBMBIRIM[at]);
      }
      const std::string requested = row.limit ? num(*row.limit, 11, 4) : kNoValue;
      emit({r, label, v, requested, calculated, 4}, AOZETSAT3, 30, true);
    }
  }

  // Ratio rows are counted over all rows; the block appears only when there is at least one.
  const std::size_t ratios = ratio_count();
  if (LRAPFOR4 && ratios > 0) {
    out.push_back("");
    *AOZETBAS4 = limit_headings();
    out.push_back(blanks(7) + "Nutrient Ratio(s):");
    for (std::size_t r = programme_.nutrient_rows; r < programme_.rows.size(); ++r) {
      const MixReportRow& row = programme_.rows[r];
      if (row.section != MixRowSection::Ratio) continue;
      const double v = ratio_value(row, 14, 14);
      const std::string requested = row.limit ? num(*row.limit, 11, 4) : kNoValue;
      emit({r, row.name, v, requested, num(MROUND(v, 4), 11, 4), 4}, AOZETSAT4, 30, false);
    }
  }

  // Feed-limit rows come after the nutrient and ratio rows. The test asks whether rows remain
  // beyond those and the group rows. For example, 10 nutrient rows, 2 ratios, 1 group and 15 rows
  // in all give 12 < 14, so the block is shown.
  const std::size_t feed_rows_start = programme_.nutrient_rows + ratios;
  if (LRAPFOR5 && feed_rows_start < programme_.rows.size() - group_row_count()) {
    out.push_back("");
    *AOZETBAS5 = limit_headings();
    out.push_back(blanks(7) + "Feed Ingredient(s):");
    for (std::size_t r = feed_rows_start; r < programme_.rows.size(); ++r) {
      const MixReportRow& row = programme_.rows[r];
      if (row.section != MixRowSection::Feed) continue;
      // The level is the feed's fraction. Requested and calculated values show as percentages with
      // 3 decimals, and the mark test uses 5 decimals.
      const double v = x_[row.source];
      emit({r, row.name, v, num(100.0 * *row.limit, 11, 3), num(MROUND(100.0 * v, 3), 11, 3), 5}, AOZETSAT5, 25,
           false);
    }
  }

  if (LRAPFOR6 && group_row_count() > 0) {
    out.push_back("");
    *AOZETBAS6 = limit_headings();
    out.push_back(blanks(7) + "Feed Ingredient Groups:");
    for (std::size_t r = programme_.nutrient_rows; r < programme_.rows.size(); ++r) {
      const MixReportRow& row = programme_.rows[r];
      if (row.section != MixRowSection::Group) continue;
      // The group level is a fraction; it is shown times 100 with 3 decimals.
      const double v = group_level(row.group_row, 14);
      // One blank fewer than the other blocks: the "-" stands a column further right.
      const std::string requested = row.limit ? num(100.0 * *row.limit, 11, 3) : "-" + blanks(3);
      emit({r, row.name, v, requested, num(MROUND(100.0 * v, 3), 11, 3), 5}, AOZETSAT6, 30, false);
    }
  }
}

}  // namespace zelk
