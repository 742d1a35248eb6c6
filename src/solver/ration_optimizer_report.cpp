// The detailed ration report and report tables 1 to 6.
#include <algorithm>
#include <cmath>

#include "core/data/formula_registry.h"
#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "core/turkish_text.h"
#include "solver/ration_optimizer_state.h"
#include "solver/ky_optimizer_text.h"
#include "solver/programme_results.h"

namespace zelk {

using namespace ky_text;

namespace {

using Cells = std::vector<std::string>;

// The mark that stands where a value does not exist, such as a row without a limit or a feed
// without a highest price; callers right-align it to their field width.
const std::string kNoValue = "-" + blanks(3);

// Rows sorted by their key, largest first; equal keys keep their order.
template <class Row>
void sort_by_key(std::vector<std::pair<double, Row>>& rows) {
  // A stable sort, so rows with equal keys keep their column order. The text lines and the table
  // rows are sorted by the same keys, so they stay in the same order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
}

// The highest price of an unused feed, or the no-value mark padded to the 11-character column.
std::string price3(const std::optional<double>& y) { return y ? MaxPrice(*y) : right(kNoValue, 11); }

}  // namespace

// The report date and time are the ones given in the options, or the clock's when the options give
// no date.
std::pair<std::string, std::string> RationOptimizer::State::stamp() const {
  return report_stamp(options.report.date, options.report.time);
}

// Each unit is cut to its first four characters. For example, a price unit "ABCDE" with an amount
// unit "Kg" gives "ABCD/Kg".
std::string RationOptimizer::State::unit_label() const {
  return utf8_left(CPBIRI, 4) + "/" + utf8_left(CABIRI, 4);
}

// report_file is set before writing and cleared when RFILEANDTEXT fails. As a result,
// report_file() reads empty whenever no report was written.
bool RationOptimizer::State::write_report(const std::string& text, bool own_folder) {
  report_file = report_file_path(problem_path(), own_folder);
  if (!RFILEANDTEXT(OOWNER, report_file, text)) {
    report_file.clear();
    return false;
  }
  return true;
}

// The roughage names of the current library; read afresh for every report, so that a changed
// library or operation never reports with an old list.
static bool split_by_roughage(const std::string& problem_path) {
  // AKABAYEMLIST is filled only for a problem whose .ZVD file is registered. This call must run
  // before any is_roughage call in the same report.
  if (!ISRFKAYITLI(problem_file_name(problem_path) + ".ZVD")) return false;
  FGETKABAYEMLIST();
  return true;
}

// This is an exact string match against the list just read, with no trimming or case folding.
static bool is_roughage(const std::string& name) {
  return std::find(AKABAYEMLIST.begin(), AKABAYEMLIST.end(), name) != AKABAYEMLIST.end();
}

// The label is reached from column to input feed (feed_source), then to problem row (feed_rows),
// then to that row's name cell. The programme name is used when the variant does not label from
// rows, or when that problem row is out of range or empty.
std::string RationOptimizer::State::feed_label(std::size_t column) const {
  if (!variant->labels_from_rows) return programme.feed_names[column];
  const std::size_t row = feed_rows[programme.feed_source[column]];
  const ActiveProblem& p = active_problem();
  if (row >= p.AAKTYM.size() || p.AAKTYM[row].empty()) return programme.feed_names[column];
  return alltrim(p.AAKTYM[row][feed_col::YMNAME]);
}

bool RationOptimizer::State::SONUCDOSYA() {
  SETOZET(false);
  const RationDetailTexts& d = variant->detail;
  const ActiveProblem& p = active_problem();
  const std::size_t n = x.size();
  const bool registered = split_by_roughage(problem_path());
  const double animals = problem_text::val(CHAYSA);
  // An NKKAPA of 100 means the mixer column shows percentages with 2 decimals. Any other value
  // shows kilograms per NKKAPA-kilogram mixer load, rounded to whole numbers.
  const bool percent = NKKAPA == 100.0;
  const std::string mix1 = percent ? "Air" : d.mixer_word;
  const std::string mix2 = percent ? "Dry," : "Mixer,";
  const std::string mix3 = percent ? "-----%-----" : "---Kg/Kg---";

  // Pre-pass: the amounts for all animals as fed, and the feeds basic at 0.
  double herd_as_fed = 0.0;
  // The herd total must be known before the main loop, because each feed's mixer share divides by
  // it. For example, 10 kg DM at 50 % DM gives 20 kg as fed, and 30 animals make that 600.
  std::size_t basic_count = 0;
  std::vector<std::size_t> zero_level;
  for (std::size_t j = 0; j < n; ++j) {
    if (!basic[j]) continue;
    ++basic_count;
    // A basic column at level 0 is counted as basic but added to no total. It is listed later
    // among the unselected feeds.
    if (x[j] == 0.0) {
      zero_level.push_back(j);
      continue;
    }
    double g = has_dm ? RDIV(x[j], ADMPCT[j]) : 0.0;
    if (g != 0.0) g *= 100.0 * animals;
    herd_as_fed += g;
  }

  std::string text;
  // add sends each line through report_line. raw appends the line unchanged and is used for the
  // padded section headings.
  auto add = [&text](std::string_view s) { text += report_line(s) + "\r\n"; };
  auto raw = [&text](std::string_view s) { text += std::string(s) + "\r\n"; };
  const auto [date, time] = stamp();
  add(centre(d.program, 100));
  add(centre(d.title, 100));
  add(centre("Date: " + date + blanks(2) + "Time: " + time, 100));
  add("");
  add(centre(d.report, 100));
  add("");
  if (!AURETICI.empty()) {
    add(blanks(5) + "§ PRODUCER DETAIL (Operation-Ration):");
    for (const std::string& h : AURETICI) add(blanks(7) + h);
    add("");
  } else {
    const std::string name = problem_file_name(problem_path());
    add(blanks(5) + "§ FILE: " + d.data_file + name + ".ZVD");
    add(blanks(14) + d.report_file + name + ".TXT");
    add(blanks(14) + "Data/Report File Directory: " + problem_file_dir(problem_path()));
    add("");
  }
  add(blanks(5) + d.animal);
  for (const std::string& line : p.AAKTADESC) add(blanks(7) + line);
  add("");

  if (LOPTI) {
    add(blanks(5) + "§ SOLUTION STATUS: Optimum Solution Found.");
  } else {
    add(blanks(5) + "§ SOLUTION STATUS: Optimum Solution Not Found.");
    add(blanks(7) + variant->not_optimal);
  }
  add("");
  // The cost is rounded to 3 decimals. The same figure goes into G_RAPOR_DOSYA as a one-line
  // summary.
  const std::string cost = alltrim(num(MROUND(daily_cost, 3), 11, 3));
  add(blanks(5) + "§ COST STATUS: " + "Daily Cost" + " = " + cost + d.cost_middle + CPBIRI + d.cost_end);
  G_RAPOR_DOSYA = "Daily Cost = " + cost + " per Animal " + CPBIRI + "/Day";
  // The units are truncated only after the cost line, so the cost line shows the full price unit.
  // Everything below it, and any later report from this state, sees the four-character forms.
  CPBIRI = utf8_left(CPBIRI, 4);
  CABIRI = utf8_left(CABIRI, 4);
  const std::string unit = unit_label();
  add("");
  add(blanks(5) + "§ CURRENT SOLUTION:");

  if (LRAPFOR1) {
    add(blanks(7) + "a) Selected Feed Ingredients:");
    const std::string animal_label = std::to_string(std::llround(animals)) + " Ani.";
    add(blanks(7) + centre("Feed Ingredient", 30) + " " + blanks(10) + " " + centre("Actual", 11) + " " +
                  centre("in Total", 11) + " " + centre(mix1, 11) + " " + centre(animal_label, 12));
    add(blanks(7) + centre("Name", 30) + " " + centre("Price,", 10) + " " + centre(d.dm_input, 11) + " " +
                  centre("DM,", 11) + " " + centre(mix2, 11) + " " + centre("GPD,", 12));
    // The unit is centred in 10 characters, and then its blanks become dashes, so the rule line
    // under the headings carries the unit.
    std::string unit_dashes = centre(unit, 10);
    std::replace(unit_dashes.begin(), unit_dashes.end(), ' ', '-');
    add(blanks(7) + dashes(30) + " " + unit_dashes + " " + "---Kg/Kg---" + " " + "-----%-----" + " " +
                  centre(mix3, 11) + " " + "---Kg/Kg----");
    std::string mix3_plain = mix3;
    // The table header shows the mixer unit without the dashes that the text rule uses.
    std::erase(mix3_plain, '-');
    *AOZETBAS1 = {{centre("Feed Ingredient", 30), blanks(10), centre("Actual", 11), centre("in Total", 11),
                   centre(mix1, 11), centre(animal_label, 12)},
                  {centre("Name", 30), centre("Price,", 10), centre("DM Input,", 11), centre("DM,", 11),
                   centre(mix2, 11), centre("GPD,", 12)},
                  {blanks(30), centre(unit, 10), centre("Kg/Kg", 11), centre("%", 11), centre(mix3_plain, 11),
                   centre("Kg/Kg", 11)}};

    std::vector<std::pair<double, std::string>> lines[2];
    std::vector<std::pair<double, Cells>> table[2];
    double mixer_total = 0.0;
    double share_total = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
      // Only feeds with a positive amount are listed here, so basic columns at level 0 are left
      // out of this block.
      if (!(x[j] > 0.0)) continue;
      const std::string dm_cell = num(x[j], 11, 3);
      double g = has_dm ? RDIV(x[j], ADMPCT[j]) : 0.0;
      if (g != 0.0) g *= 100.0 * animals;
      const std::string as_fed_cell = num(MROUND(g, 3), 11, 3);
      // The share of the herd's as-fed total, scaled by NKKAPA. For example, 600 of 1500 kg with
      // NKKAPA 100 gives 40.00; with NKKAPA 1000 it gives 400.
      double m = RDIV(g, herd_as_fed);
      if (m != 0.0) m *= NKKAPA;
      const std::string mixer_cell = percent ? num(MROUND(m, 2), 11, 2) : num(MROUND(m, 0), 11, 0);
      mixer_total += m;
      // Each share of the total DM is rounded to 2 decimals before it is summed. Because of this,
      // the total can miss 100 by the rounding.
      double s = RDIV(x[j], total_dm);
      if (s != 0.0) s = MROUND(s * 100.0, 2);
      share_total += s;
      const std::string share_cell = num(s, 11, 2);
      const std::string& name = programme.feed_names[j];
      const std::string price = num(AFIAT[j], 10, 3);
      // Set 0 holds roughage and set 1 holds everything else. Without a registered file, every
      // feed falls into set 1.
      const int set = registered && is_roughage(name) ? 0 : 1;
      lines[set].emplace_back(g, blanks(7) + left(feed_label(j), 30) + " " + price + " " + dm_cell + " " + share_cell + " " +
                                     mixer_cell + " " + as_fed_cell);
      table[set].emplace_back(g, Cells{left(name, 30), price, dm_cell, share_cell, mixer_cell, as_fed_cell});
    }
    for (int set = 0; set < 2; ++set) {
      sort_by_key(lines[set]);
      sort_by_key(table[set]);
    }
    auto emit = [&](int set) {
      for (const auto& [key, row] : lines[set]) add(row);
      for (const auto& [key, cells] : table[set]) AOZETSAT1->push_back(cells);
    };
    // Only with the roughage split does the report carry the two headings and a blank line between
    // the groups, in both the text and the table.
    if (registered) {
      raw(blanks(7) + left("ROUGHAGE:", 100));
      AOZETSAT1->push_back({left("ROUGHAGE:", 30), kB11, kB11, kB11, kB11, kB11});
      emit(0);
      add("");
      raw(blanks(7) + left(d.concentrates, 100));
      AOZETSAT1->push_back({left("CONCENTRATE FEEDS", 30), kB11, kB11, kB11, kB11, kB11});
      emit(1);
    } else {
      emit(1);
    }
    add(blanks(7) + dashes(30) + " " + dashes(10) + " " + dashes(11) + " " + dashes(11) + " " +
                  dashes(11) + " " + dashes(12));
    const std::string weight = "TOTAL (" + alltrim(CABIRI) + ")";
    const std::string mixer_sum = percent ? num(MROUND(mixer_total, 2), 11, 2) : num(MROUND(mixer_total, 0), 11, 0);
    // The text total rounds its figures, while the table row below formats the same sums
    // unrounded.
    add(blanks(7) + left(weight, 30) + right("-", 8) + blanks(4) + num(MROUND(total_dm, 3), 11, 3) + " " +
                  num(MROUND(share_total, 2), 11, 2) + " " + mixer_sum + " " + num(MROUND(herd_as_fed, 3), 11, 3));
    AOZETSAT1->push_back({left("TOTAL (" + CABIRI + ")", 30), centre("-", 10), num(total_dm, 11, 3),
                          num(share_total, 11, 2), percent ? num(mixer_total, 11, 2) : num(mixer_total, 11, 0),
                          num(herd_as_fed, 11, 3)});
  }

  // This block appears only when some column is non-basic. If every column is basic, the feeds
  // basic at 0 are not listed anywhere.
  if (LRAPFOR2 && basic_count != n) {
    add("");
    add(blanks(7) + "b) Unselected Feed Ingredients:");
    add(blanks(7) + centre("Feed Ingredient", 30) + " " + (d.price_over_unselected ? centre("Price,", 10) : blanks(10)) +
        blanks(17) + centre("Max**", 11));
    add(blanks(7) + centre("Name", 30) + " " + centre(d.price_over_unselected ? unit : "Price,", 10) + " " +
        centre("MPCFU*", 15) + " " + centre(d.unselected_price, 11));
    std::string unit_rule = dashes(10);
    if (d.unit_dashes_unselected) {
      unit_rule = centre(unit, 10);
      std::replace(unit_rule.begin(), unit_rule.end(), ' ', '-');
    }
    add(blanks(7) + dashes(30) + " " + unit_rule + " " + dashes(15) + " " + dashes(11));
    *AOZETBAS2 = {{centre("Feed Ingredient", 30), centre("Price,", 10), blanks(15), centre("Max**", 11)},
                  {centre("Name", 30), centre(unit, 10), centre("MPCFU*", 15), centre("Price", 11)}};
    // A feed basic at 0 is not used: its marginal change is its own cost per kg as fed, negated. Its
    // table row goes with the line, so the HTML and PDF list every feed the text lists.
    for (std::size_t j : zero_level) {
      // A cost per kg of DM times DM %/100 is the cost per kg as fed. For example, a cost of 2.0
      // at 50 % DM gives −1.0. The price column shows the magnitude.
      const double m = has_dm ? -(programme.feed_costs[j] / 100.0) * ADMPCT[j] : -programme.feed_costs[j];
      const Cells cells{left(programme.feed_names[j], 30), num(std::fabs(m), 10, 3), num(m, 15, d.mpcfu_decimals),
                        right("< 0.000", 11)};
      add(blanks(7) + left(feed_label(j), 30) + " " + cells[1] + " " + cells[2] + " " + cells[3]);
      AOZETSAT2->push_back(cells);
    }
    std::vector<std::pair<double, std::string>> lines;
    std::vector<std::pair<double, Cells>> table;
    for (std::size_t j = 0; j < n; ++j) {
      if (basic[j]) continue;
      // The reduced cost is read only when a highest price exists. A feed without a highest price
      // shows the no-value mark in both columns.
      const std::optional<double> p_max = max_price(j);
      std::string mpcfu = right(kNoValue, 15);
      if (p_max) {
        double m = *unused_reduced_cost(programme, result, j);
        if (has_dm) {
          // The reduced cost per kg of DM is converted to a per-kg-as-fed figure in the same way
          // as the prices.
          m = RDIV(m, 100.0);
          if (m != 0.0) m *= ADMPCT[j];
        }
        mpcfu = num(m, 15, d.mpcfu_decimals);
      }
      const std::string highest = price3(p_max);
      const std::string price = num(AFIAT[j], 10, 3);
      const std::string& name = programme.feed_names[j];
      // Feeds without a highest price sort with key 0, so they come after every feed with a
      // positive highest price.
      const double key = p_max.value_or(0.0);
      lines.emplace_back(key, blanks(7) + left(feed_label(j), 30) + " " + price + " " + mpcfu + " " + highest);
      table.emplace_back(key, Cells{left(name, 30), price, mpcfu, highest});
    }
    sort_by_key(lines);
    sort_by_key(table);
    for (const auto& [key, row] : lines) add(row);
    for (const auto& [key, cells] : table) AOZETSAT2->push_back(cells);
  }
  add("");

  // Limitations. The shadow price of a row is its own programme row's multiplier, whichever blocks
  // are shown; a solve without an optimum has none.
  if (LRAPFOR3 || LRAPFOR4 || LRAPFOR5 || LRAPFOR6) {
    add(blanks(5) + "§ LIMITATIONS:");
    const Cells head1{centre("Limit", 30), centre("Limit", 8), centre(d.requested, 11), centre("Calculated", 11),
                      centre("Shadow***", 11)};
    const Cells head2{centre("Name", 30), centre("Type", 8), centre("Value", 11), centre("Value", 11),
                      centre("Price", 11)};
    // The text names a feed by its label, the table by its key.
    auto emit = [&](std::size_t r, const std::string& label, double level, const std::string& calculated,
                    ReportTable& table, const std::string& table_label) {
      const MixReportRow& row = programme.rows[r];
      // These are the defaults for a row without a limit value. Group rows take the variant's own
      // text for the shadow price.
      std::string required = kNoValue;
      std::string shadow = row.section == MixRowSection::Group ? std::string(d.group_no_value) : kNoValue;
      std::string mark = kB7;
      // The limit is scaled by row_factor into the reported unit. ISARETVARMI compares it with the
      // level at 3 decimals to produce the broken-limit mark.
      if (const std::optional<double> v = ACTSINVALUE(r)) {
        const double limit = *v * row_factor(r);
        required = num(limit, 11, 3);
        shadow = price3(multiplier(row));
        mark = ISARETVARMI(r, level, limit, 3);
      }
      const std::string type = row.kind == MixRowKind::None ? d.no_limit_kind : mix_row_kind_text(row.kind);
      add(mark + left(label, 30) + " " + centre(type, 8) + " " + right(required, 11) + " " +
                    right(calculated, 11) + " " + right(shadow, 11));
      // In the table, the mark loses its padding and is put in front of the label inside the same
      // cell.
      table->push_back({alltrim(mark) + left(table_label, 30), centre(type, 8), right(required, 11), right(calculated, 11),
                        right(shadow, 11)});
    };
    const std::size_t rows = programme.rows.size();
    // The first nutrient_rows rows form the nutrient section, whatever their section field says.
    // The other sections are picked by their section field from the rows after those.
    auto section_rows = [&](MixRowSection section) {
      std::vector<std::size_t> list;
      for (std::size_t r = 0; r < rows; ++r) {
        const bool nutrient = r < programme.nutrient_rows;
        if ((section == MixRowSection::Nutrient) == nutrient && (nutrient || programme.rows[r].section == section)) {
          list.push_back(r);
        }
      }
      return list;
    };
    if (LRAPFOR3) {
      add(blanks(7) + centre("Limit", 30) + " " + centre("Limit", 8) + " " + centre(d.requested, 11) + " " +
                    centre("Calculated", 11) + " " + centre("Shadow***", 11));
      add(blanks(7) + centre("Name", 30) + " " + centre("Type", 8) + " " + centre("Value", 11) + " " +
                    centre("Value", 11) + " " + centre("Price", 11));
      add(blanks(7) + dashes(30) + " " + dashes(8) + " " + dashes(11) + " " + dashes(11) + " " + dashes(11));
      *AOZETBAS3 = {head1, head2};
      add(blanks(7) + "Nutrient(s):");
      for (std::size_t r : section_rows(MixRowSection::Nutrient)) {
        const MixReportRow& row = programme.rows[r];
        // The level is computed at 14 decimals and shown rounded to 3.
        const double c = nutrient_level(r, 14);
        std::string label = row.name;
        // The unit comes from the first problem nutrient whose trimmed name matches, and is
        // appended as in "CP,%". The label stays bare when there is no match or no unit cell.
        const auto unit_at = std::find_if(p.AAKTBMADI.begin(), p.AAKTBMADI.end(),
                                          [&](const std::string& a) { return problem_text::trim(a) == row.name; });
        if (unit_at != p.AAKTBMADI.end()) {
          const std::size_t at = static_cast<std::size_t>(unit_at - p.AAKTBMADI.begin());
          if (at < p.AAKTBMBIRIM.size()) label += "," + problem_text::trim(p.AAKTBMBIRIM[at]);
        }
        emit(r, label, c, num(MROUND(c, 3), 11, 3), AOZETSAT3, label);
      }
    }
    const std::vector<std::size_t> ratio_list = section_rows(MixRowSection::Ratio);
    if (LRAPFOR4 && !ratio_list.empty()) {
      *AOZETBAS4 = {head1, head2};
      raw("");
      raw(blanks(7) + "Nutrient Ratio(s):");
      for (std::size_t r : ratio_list) {
        // Ratio values are formatted to 3 decimals without a separate MROUND step.
        const double c = ratio_value(programme.rows[r]);
        emit(r, programme.rows[r].name, c, num(c, 11, 3), AOZETSAT4, programme.rows[r].name);
      }
    }
    const std::vector<std::size_t> feed_list = section_rows(MixRowSection::Feed);
    if (LRAPFOR5 && !feed_list.empty()) {
      add("");
      *AOZETBAS5 = {head1, head2};
      add(blanks(7) + "Feed Ingredient(s):");
      for (std::size_t r : feed_list) {
        const std::size_t feed = programme.rows[r].source;
        // A feed row's level is the amount of the column that row came from.
        const double v = x[feed];
        emit(r, feed_label(feed), v, num(MROUND(v, 3), 11, 3), AOZETSAT5, programme.rows[r].name);
      }
    }
    const std::vector<std::size_t> group_list = section_rows(MixRowSection::Group);
    if (LRAPFOR6 && !group_list.empty()) {
      add("");
      *AOZETBAS6 = {head1, head2};
      add(blanks(7) + "Feed Ingredient Group(s):");
      for (std::size_t r : group_list) {
        // Group levels are computed at the variant's own number of decimals, then shown rounded to
        // 3.
        const double c = group_level(r, d.group_level_decimals);
        emit(r, programme.rows[r].name, c, num(MROUND(c, 3), 11, 3), AOZETSAT6, programme.rows[r].name);
      }
    }
  }

  // These counts of basic and total columns are stored for whatever reads the report afterwards.
  NRAPCOZYM = static_cast<int>(basic_count);
  NRAPTOPYM = static_cast<int>(n);
  add("");
  // The footnotes on marginal change and maximum price appear under the same condition as the
  // unselected-feed block.
  if (basic_count != n) {
    add(blanks(7) + d.footnote_marginal);
    add(blanks(7) + d.footnote_maximum);
    add(blanks(7) + d.footnote_maximum_more);
  }
  add(blanks(7) + d.footnote_shadow);
  raw(blanks(7) + left("GPD: Given per day", 100));
  add("");
  add(centre("<>", 100));
  // LVIEWWORDPAD is passed on as write_report's own_folder flag when choosing where the file goes.
  return write_report(text, LVIEWWORDPAD);
}

}  // namespace zelk
