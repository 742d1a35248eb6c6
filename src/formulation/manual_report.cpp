/*
 * Builds the text of the hand-composed ration report in a detail or a summary form and fills the
 * report tables alongside it. manual_report_text picks the form from NRTIPI, and ReportWriter::run
 * takes the daily cost, total dry-matter intake and total amount from the first result row. run
 * then writes the sections in a fixed order. collect_feeds turns each in-stock feed row with an
 * amount into a text line and a table row, splits them into roughages and concentrates by
 * AKABAYEMLIST, and sorts each group by GPD. Its running sums feed the totals line. The shared
 * globals touched are SETOZET, AOZETBAS1/AOZETSAT1, AOZETBAS3/AOZETSAT3 (detail only) and
 * G_RAPOR_DOSYA.
 */
#include "formulation/manual_report.h"

#include <algorithm>
#include <cmath>

#include "core/number_cells.h"
#include "core/problem/inra_feed_name.h"
#include "core/problem/active_problem.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "solver/ky_optimizer_text.h"
#include "solver/programme_results.h"
#include "solver/solver_globals.h"

namespace zelk {

using namespace ky_text;

namespace {

using Cells = std::vector<std::string>;

// 1-based field numbers of the feed and result rows: 2 is the amount as fed and 5 the dry-matter
// intake; field 4 (dry matter %) is not read here.
constexpr std::size_t kName = 1, kAmount = 2, kPrice = 3, kIntake = 5;

// What the two reports do differently; everything else is one code path.
struct ReportForm {
  const char* title;
  bool summary;     // report tables in summary mode (table 1 only)
  bool detail;      // producer/file block, cost, price column, nutrient table
  const char* feed_section;
};
constexpr ReportForm kDetail{"(MANUAL TmR SOLUTION REPORT - DETAIL)", false, true, "§ FEED INGREDIENT:"};
constexpr ReportForm kSummary{"(MANUAL TmR SOLUTION REPORT - SUMMARY)", true, false, "§ FEED INGREDIENTS"};

// 1-based, and any j outside 1..size gives an empty string, so field(row, 0) and fields past a
// short row read as blank rather than throwing.
std::string field(const CellRow& row, std::size_t j) { return j >= 1 && j <= row.size() ? row[j - 1] : std::string(); }
double value(const CellRow& row, std::size_t j) { return problem_text::val(field(row, j)); }

// The roughage key of a feed: its name, or under INRA the feed code before the first "-".
std::string roughage_key(const std::string& trimmed_name, int requirement_system) {
  // Only system 1 uses the whole trimmed name; every other value of NREQSYSTEM goes through
  // inra_feed_code.
  if (requirement_system == 1) return trimmed_name;
  return inra_feed_code(trimmed_name);
}

// A feed is a roughage when a list entry begins with its key (a feed "HAY" matches "HAY SILAGE").
bool is_roughage(const std::string& key) {
  // An empty key would match every entry, since every string starts with "", so a nameless feed is
  // filed as a concentrate instead.
  if (key.empty()) return false;
  return std::any_of(AKABAYEMLIST.begin(), AKABAYEMLIST.end(),
                     [&](const std::string& entry) { return entry.starts_with(key); });
}

// Takes the code after the last colon of the first producer line, skipping the one character after
// it. "A: B: R12" gives "Ration Code: R12". A first line without exactly two colons gives the
// message ending in "...". A line whose last colon is its final character gives an empty code.
std::string ration_code(const std::vector<std::string>& producer) {
  if (producer.empty()) return "Ration Code: There is no record of this ration";
  const std::string& first = producer.front();
  if (std::count(first.begin(), first.end(), ':') != 2) return "Ration Code: There is no record of this ration...";
  const auto last = first.rfind(':');
  return "Ration Code: " + (last + 2 <= first.size() ? first.substr(last + 2) : std::string());
}

// One feed of the table: gpd is the sort key, line the text line and row the table-1 cells (six in
// detail, five in summary).
struct FeedEntry {
  double gpd = 0.0;
  std::string line;
  Cells row;
};

// One writer makes one report. share_sum_ and mixing_sum_ only grow, so run is called once per
// writer. The referenced grids, request and form must outlive run.
class ReportWriter {
 public:
  ReportWriter(const ManualSolutionGrids& grids, const ManualReportRequest& request, const ReportForm& form)
      : g_(grids), r_(request), form_(form), p_(request.parameters) {}

  std::string run();

 private:
  // add passes the text through report_line; raw appends it unchanged. Both end the line with
  // CRLF.
  void add(std::string_view s) { text_ += report_line(s) + "\r\n"; }
  void raw(std::string_view s) { text_ += std::string(s) + "\r\n"; }
  void header();
  void producer_or_file();
  void ration();
  void animal();
  void cost();
  void feed_headings();
  void collect_feeds();
  void feed_sections();
  void totals();
  void nutrients();
  void footer();
  // The mixing column keeps 2 decimals when it is a percentage and none when it is a mixer amount
  // in kg.
  std::string mixing_text(double m) const { return percent_ ? num(m, 11, 2) : num(m, 11, 0); }

  const ManualSolutionGrids& g_;
  const ManualReportRequest& r_;
  const ReportForm& form_;
  const GrReportParameters& p_;
  std::string text_;
  // True only when NKKAPAX is exactly 100. The mixing column then shows shares of 100; otherwise
  // it shows the amounts for an NKKAPAX batch.
  bool percent_ = true;
  double animals_ = 0.0;
  std::string animals_heading_;
  std::string h1_, h2_, h3_;
  std::string daily_cost_, total_dm_, total_amount_;
  std::vector<FeedEntry> feeds_[2];  // 0 roughage, 1 concentrate
  // Sums of the already rounded per-feed values, written by totals; they can miss 100 by the
  // rounding of each row.
  double share_sum_ = 0.0, mixing_sum_ = 0.0;
};

std::string ReportWriter::run() {
  // Must come before any row is pushed to the report tables, which every later step appends to.
  SETOZET(form_.summary);
  // Reloads the roughage list when it is empty or was built for another requirement system, so
  // that roughage keys and list entries follow the same naming.
  if (AKABAYEMLIST.empty() || akabayemlist_system != active_problem().NREQSYSTEM) FGETKABAYEMLIST();
  percent_ = p_.NKKAPAX == 100.0;
  h1_ = percent_ ? "Air" : "In The";
  h2_ = percent_ ? "Dry," : "Mixer,";
  h3_ = percent_ ? "-----%-----" : "---Kg/Kg---";
  animals_ = problem_text::val(p_.CHAYSAX);
  // The heading shows whole animals; the amounts use the number as typed.
  animals_heading_ = std::to_string(std::llround(animals_)) + " Ani.";
  // Without a result row every total reads as blank and parses to whatever problem_text::val gives
  // for an empty text.
  const CellRow& results = g_.result_rows.empty() ? CellRow() : g_.result_rows[0];
  daily_cost_ = field(results, kPrice);
  total_dm_ = field(results, kIntake);
  total_amount_ = field(results, kAmount);
  // The cost line keeps the price field of result row 1, which holds the summed price × amount of
  // all stocked feeds.
  G_RAPOR_DOSYA = "Daily Cost = " + alltrim(daily_cost_) + " PA " + p_.CPBIRIX + "/Day";

  header();
  // The detail names the producer or the data file, while the summary shows only the ration code
  // taken from the same producer lines.
  if (form_.detail) producer_or_file();
  else ration();
  animal();
  if (form_.detail) cost();
  feed_headings();
  // Must run before totals, whose share and mixing sums it accumulates.
  collect_feeds();
  feed_sections();
  totals();
  add("");
  if (form_.detail) nutrients();
  footer();
  return text_;
}

void ReportWriter::header() {
  const auto [date, time] = report_stamp(r_.date, r_.time);
  add(centre("ZELK_Pro V 2.7D", 100));
  add(centre("LEAST COST MIXED FEED AND RATION FORMULATION PROGRAM", 100));
  add(centre("Date: " + date + blanks(2) + "Time: " + time, 100));
  add("");
  add(centre(form_.title, 100));
  add("");
}

void ReportWriter::producer_or_file() {
  // Producer lines win; the file block appears only when there are none.
  if (!r_.producer_lines.empty()) {
    add(blanks(5) + "§ PRODUCER DETAIL (Operation-Ration):");
    for (const std::string& line : r_.producer_lines) add(blanks(7) + line);
  } else {
    const std::string path = r_.problem_path;
    // An empty problem_path means the open problem file, so its name and folder come from
    // PROBFILENAME and PROBFILEDIR.
    const std::string name = path.empty() ? PROBFILENAME() : problem_file_name(path);
    const std::string folder = path.empty() ? PROBFILEDIR() : problem_file_dir(path);
    add(blanks(5) + "§ FILE: " + "Data File..: " + name + ".ZVD");
    add(blanks(14) + "Report File.: " + name + ".TXT");
    add(blanks(14) + "Data/Report File Directory: " + folder);
  }
  add("");
}

void ReportWriter::ration() {
  add(blanks(5) + "§ RATION: ");
  add(blanks(7) + ration_code(r_.producer_lines));
  add("");
}

void ReportWriter::animal() {
  add(blanks(5) + "§ ANIMAL DEFINATION: ");
  for (const std::string& line : active_problem().AAKTADESC) add(blanks(7) + line);
  add("");
}

void ReportWriter::cost() {
  add(blanks(5) + "§ COST STATUS: " + "Daily Cost" + " = " + alltrim(daily_cost_) + " " + p_.CPBIRIX + "/PA");
  add("");
}

void ReportWriter::feed_headings() {
  add(blanks(5) + form_.feed_section);
  // The price column exists only in the detail, 10 wide plus a separating blank, matching the
  // price cell of each detail feed line.
  const std::string price1 = form_.detail ? centre("Unit", 10) + " " : std::string();
  const std::string price2 = form_.detail ? centre("Price", 10) + " " : std::string();
  const std::string price3 = form_.detail ? dashes(10) + " " : std::string();
  add(blanks(7) + centre("Feed Ingredient", 30) + " " + price1 + centre("Actual", 11) + " " + centre("In Total", 11) +
      " " + centre(h1_, 11) + " " + centre(animals_heading_, 12));
  add(blanks(7) + centre("Name", 30) + " " + price2 + centre("DM Input,", 11) + " " + centre("DM,", 11) + " " +
      centre(h2_, 11) + " " + centre("GPD,", 12));
  add(blanks(7) + dashes(30) + " " + price3 + "---Kg/Kg---" + " " + "-----%-----" + " " + centre(h3_, 11) + " " +
      "---Kg/Kg----");
  // The table heading drops the dashes of the text underline: "-----%-----" becomes "%" and
  // "---Kg/Kg---" becomes "Kg/Kg".
  std::string h3_plain = h3_;
  std::erase(h3_plain, '-');
  // The heading rows have six cells in the detail and five in the summary, the same count as the
  // feed rows pushed by collect_feeds.
  if (form_.detail) {
    *AOZETBAS1 = {{centre("Feed Ingredient", 30), centre("Unit", 10), centre("Actual", 11), centre("in Total", 11),
                   centre(h1_, 11), centre(animals_heading_, 12)},
                  {centre("Name", 30), centre("Price,", 10), centre("DM Input,", 11), centre("DM,", 11),
                   centre(h2_, 11), centre("GPD,", 12)},
                  {blanks(30), blanks(10), centre("Kg/Kg", 11), centre("%", 11), centre(h3_plain, 11),
                   centre("Kg/Kg", 11)}};
  } else {
    *AOZETBAS1 = {{centre("Feed Ingredient", 30), centre("Actual", 11), centre("in Total", 10), centre(h1_, 11),
                   centre(animals_heading_, 11)},
                  {centre("Name", 30), centre("DM Input,", 11), centre("DM,", 11), centre(h2_, 11),
                   centre("GPD,", 12)},
                  {blanks(30), centre("Kg/Kg", 11), centre("%", 11), centre(h3_plain, 11), centre("Kg/Kg", 11)}};
  }
}

void ReportWriter::collect_feeds() {
  const double dm_total = problem_text::val(total_dm_);
  const double amount_total = problem_text::val(total_amount_);
  const int system = active_problem().NREQSYSTEM;
  for (std::size_t i = 0; i < g_.feed_rows.size(); ++i) {
    const CellRow& row = g_.feed_rows[i];
    // A feed with a blank amount is left out of the report.
    if (problem_text::trim(field(row, kAmount)).empty()) continue;
    // An out-of-stock feed is left out as well; a row beyond in_stock counts as out of stock.
    if (i >= g_.in_stock.size() || !g_.in_stock[i]) continue;
    // This is the feed's share of the ration's dry-matter intake, rounded to 2 decimals. An intake
    // of 4.5 against a total of 18 gives 25.00; a zero total gives 0 rather than a division by
    // zero.
    const double s = dm_total == 0.0 ? 0.0 : MROUND(value(row, kIntake) / dm_total * 100.0, 2);
    share_sum_ += s;
    // The amount's share, scaled to NKKAPAX. An amount of 3 out of 12 gives 25.00 when NKKAPAX is
    // 100 and 250 kg for a 1000 kg mixer, rounded to whole kilograms.
    double m = amount_total == 0.0 ? 0.0 : value(row, kAmount) / amount_total * p_.NKKAPAX;
    m = MROUND(m, percent_ ? 2 : 0);
    mixing_sum_ += m;
    // Amount per animal times the animal count, to 3 decimals: 2.5 kg for 40 animals gives
    // 100.000.
    const double gpd = MROUND(value(row, kAmount) * animals_, 3);
    const std::string name = field(row, kName);
    const std::string trimmed = alltrim(name);
    const std::string intake = field(row, kIntake);
    FeedEntry entry;
    entry.gpd = gpd;
    if (form_.detail) {
      const std::string price = right(alltrim(field(row, kPrice)), 10);
      entry.line = blanks(7) + left(name, 30) + " " + price + " " + intake + " " + num(s, 11, 2) + " " +
                   mixing_text(m) + " " + num(gpd, 11, 3);
      entry.row = {left(name, 30), price, intake, num(s, 11, 2), mixing_text(m), num(gpd, 11, 3)};
    } else {
      entry.line = blanks(7) + left(name, 30) + " " + intake + " " + num(s, 11, 2) + " " + mixing_text(m) + " " +
                   num(gpd, 11, 3);
      // The summary row cuts the trimmed name to 30 characters. The detail row and both text lines
      // use the name as stored, leading blanks included.
      entry.row = {left(trimmed, 30), intake, num(s, 11, 2), mixing_text(m), num(gpd, 11, 3)};
    }
    // The group is chosen by the trimmed name's key, so stored padding does not affect the match
    // against the roughage list.
    feeds_[is_roughage(roughage_key(trimmed, system)) ? 0 : 1].push_back(std::move(entry));
  }
  for (auto& list : feeds_) {
    // Largest GPD first; stable_sort keeps feeds with equal GPD in grid order.
    std::stable_sort(list.begin(), list.end(), [](const FeedEntry& a, const FeedEntry& b) { return a.gpd > b.gpd; });
  }
}

void ReportWriter::feed_sections() {
  // The group label row is padded to the same width as a feed row: 6 cells in the detail and 5 in
  // the summary.
  const std::size_t blank_cells = form_.detail ? 5 : 4;
  const char* labels[] = {"ROUGHAGE:", "CONCENTRATE FEEDS:"};
  for (int set = 0; set < 2; ++set) {
    // Written with raw, so the label line bypasses report_line.
    raw(blanks(7) + left(labels[set], 100));
    Cells label{left(labels[set], 30)};
    label.resize(blank_cells + 1, blanks(11));
    AOZETSAT1->push_back(label);
    for (const FeedEntry& entry : feeds_[set]) add(entry.line);
    for (const FeedEntry& entry : feeds_[set]) AOZETSAT1->push_back(entry.row);
    // A blank line separates roughages from concentrates, with none after the concentrates.
    if (set == 0) add("");
  }
}

void ReportWriter::totals() {
  const std::string price_dashes = form_.detail ? dashes(10) + " " : std::string();
  add(blanks(7) + dashes(30) + " " + price_dashes + dashes(11) + " " + dashes(11) + " " + dashes(11) + " " + dashes(12));
  // The sum of the rounded rows, so three equal feeds show 33.33 each and 99.99 in total.
  const std::string share = num(MROUND(share_sum_, 2), 11, 2);
  const std::string mixing = percent_ ? num(MROUND(mixing_sum_, 2), 11, 2) : num(MROUND(mixing_sum_, 0), 11, 0);
  // The total GPD is recomputed from the ration's total amount rather than summed from the rounded
  // feed GPDs.
  const std::string gpd = num(MROUND(problem_text::val(total_amount_) * animals_, 3), 11, 3);
  const std::string label = left("TOTAL (" + alltrim(p_.CABIRIX) + ")", 30);
  if (form_.detail) {
    // The detail total has "-" in place of a price.
    add(blanks(7) + label + right("-", 8) + blanks(4) + total_dm_ + " " + share + " " + mixing + " " + gpd);
    AOZETSAT1->push_back({label, centre("-", 10), total_dm_, share, mixing, gpd});
  } else {
    add(blanks(7) + label + " " + total_dm_ + " " + share + " " + mixing + " " + gpd);
    AOZETSAT1->push_back({label, total_dm_, share, mixing, gpd});
  }
}

// One line per result column from the dry-matter intake on: supply, requirement and difference.
void ReportWriter::nutrients() {
  add(blanks(5) + "§ NUTRIENTS:");
  add(blanks(7) + centre("Nutrienst", 25) + " " + "Calculated " + " " + centre("Requested", 11));
  add(blanks(7) + centre("Name", 25) + " " + centre("Value", 11) + " " + centre("Value", 11) + " " + centre("Diff.", 11));
  add(blanks(7) + dashes(25) + " " + dashes(11) + " " + dashes(11) + " " + dashes(11));
  *AOZETBAS3 = {{centre("NutrientS", 25), "Calculated ", centre("Requested", 11), blanks(11)},
                {centre("Name", 25), centre("Value", 11), centre("Value", 11), centre("Diff.", 11)}};
  // One line per result heading from field 5 on; c is 1-based like field, so r_.result_headings[c
  // - 1] matches field(row, c).
  for (std::size_t c = kIntake; c <= r_.result_headings.size(); ++c) {
    std::string name = r_.result_headings[c - 1];
    // Removes every CRLF so a two-line heading fits on one line.
    for (auto at = name.find("\r\n"); at != std::string::npos; at = name.find("\r\n")) name.erase(at, 2);
    Cells cells{left(name, 25)};
    // One cell per result row, in their order: supply, requirement and difference.
    for (const CellRow& row : g_.result_rows) cells.push_back(right(alltrim(field(row, c)), 11));
    // Pads to the four columns of the heading when there are fewer than three result rows, and
    // cuts off any beyond three.
    cells.resize(4, blanks(11));
    add(blanks(7) + cells[0] + " " + cells[1] + " " + cells[2] + " " + cells[3]);
    AOZETSAT3->push_back(cells);
  }
  add(blanks(7) + dashes(61));
}

void ReportWriter::footer() {
  raw(blanks(7) + left("GPD: Given per day", 100));
  add("");
  add(centre("<>", 100));
}

}  // namespace

std::string manual_report_text(const ManualSolutionGrids& grids, const ManualReportRequest& request) {
  // NRTIPI 1 selects the summary; every other value gives the detail.
  return ReportWriter(grids, request, request.parameters.NRTIPI == 1 ? kSummary : kDetail).run();
}

bool write_manual_report(WindowHandle owner, const ManualSolutionGrids& grids, const ManualReportRequest& request) {
  const std::string text = manual_report_text(grids, request);
  // The answer is RFILEANDTEXT's result, and LVIEWWORDPAD is passed so that the path can follow
  // the chosen viewer.
  return RFILEANDTEXT(owner, report_file_path(request.problem_path, LVIEWWORDPAD), text);
}

}  // namespace zelk
