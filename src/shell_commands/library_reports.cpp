/*
 * Builds the two price-list texts and the active-matrix report text, and the three commands that
 * write them through hand_over_report. A price-list command opens its library table with
 * RMDATAFOPEN, copies each record's YM_ADI and FIATI into rows, releases ORMSERVER and then
 * formats the rows with price_list_text. DOAMATREPORT formats the active problem's feed names,
 * nutrient names and matrix, and names the report after the open problem table. Every line passes
 * through report_line and ends with CR LF.
 */
#include "shell_commands/library_reports.h"

#include "shell_api/shell_state.h"
#include "core/data/data_openers.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/problem/report_files.h"
#include "shell_commands/report_viewer_seam.h"
#include "solver/ky_optimizer_text.h"

namespace zelk {
namespace {

using namespace ky_text;

// Goes before every page of a block but its first, and after the last nutrient row of each block.
constexpr char kFormFeed = '\f';
// Rows of one page: the page heading takes six lines and a page ends past line 58.
constexpr int kPageHeadingLines = 6;
// A page takes rows while the line count is 6 to 58 (it starts at 6 after the heading and rises by
// one per row), so 53 rows fit on a page.
constexpr int kLastLine = 58;

// What differs between the two lists: the table in CISLPATH, the title, the price heading and the
// report file under Temp_Data.
struct PriceListVariant {
  const char* table_file;
  const char* title;
  const char* price_heading;
  const char* report_file;
};

// Both lists print the price in 11 under their 11-wide heading; both title the basis they list.
constexpr PriceListVariant kAirDryList{"MATNRC7.DBF", "ZELK_Pro V 2.7 FEED MATERIAL PRICES (Air Dry Matrix)",
                                       "FİYATI", "Feed_Ingredient_Price_List.TXT"};
constexpr PriceListVariant kDryMatterList{"MATKUMAD7.DBF",
                                          "ZELK_Pro V 2.7D FEED INGREDIENT PRICES (Dry Matter Matrix)",
                                          "PRICE", "Feed_Ingredient_Price.TXT"};

// Any basis other than AirDry gets the dry-matter list.
const PriceListVariant& variant(PriceListBasis basis) {
  return basis == PriceListBasis::AirDry ? kAirDryList : kDryMatterList;
}

void add_line(std::string& text, std::string_view line) {
  text += report_line(line);
  text += "\r\n";
}

// FALSE without a report when the table cannot be opened.
bool write_price_list(WindowHandle owner, PriceListBasis basis) {
  const PriceListVariant& v = variant(basis);
  if (!RMDATAFOPEN(CISLPATH + "/" + v.table_file)) return false;
  std::vector<PriceListRow> rows;
  CRYPTDBSERVER& library = *ORMSERVER;
  for (library.go_top(); !library.eof(); library.skip()) {
    const DbfValue name = library.FIELDGET("YM_ADI");
    const DbfValue price = library.FIELDGET("FIATI");
    // A field that does not hold text becomes an empty name or price.
    rows.push_back({std::holds_alternative<std::string>(name) ? std::get<std::string>(name) : std::string(),
                    std::holds_alternative<std::string>(price) ? std::get<std::string>(price) : std::string()});
  }
  // The library is released before the report is written.
  ORMSERVER.reset();
  return hand_over_report(owner, CDATAROOT + "/Temp_Data/" + v.report_file, price_list_text(basis, rows));
}

}  // namespace

// The row number is right-aligned in 3 and then centred in 5, so row 7 prints as "7" with two
// blanks before it inside that 5-wide field; numbering follows the order of `rows`, starting at 1.
std::string price_list_text(PriceListBasis basis, const std::vector<PriceListRow>& rows) {
  const PriceListVariant& v = variant(basis);
  const std::string rule = blanks(5) + dashes(47);
  std::string text;
  add_line(text, blanks(10) + v.title);
  add_line(text, "");
  add_line(text, blanks(5) + centre("NO", 5) + left("FEED INGREDIENT NAME", 30) + " " + right(v.price_heading, 11));
  add_line(text, rule);
  int n = 0;
  for (const PriceListRow& row : rows) {
    ++n;
    add_line(text, blanks(5) + centre(right(std::to_string(n), 3), 5) + left(alltrim(row.name), 30) + " " +
                       right(alltrim(row.price), 11));
  }
  add_line(text, rule);
  add_line(text, blanks(5) + centre("<>", 47));
  return text;
}

// For 15 feeds, block 1 takes feeds 1 to 6, block 2 feeds 7 to 13, and block 3 feeds 14 and 15
// with five blank columns; with no feeds the text is empty.
std::string active_matrix_text(const std::string& problem_name, const std::vector<std::string>& feeds,
                               const std::vector<std::string>& nutrients, const RowList& matrix) {
  std::string text;
  const std::size_t feed_count = feeds.size();
  std::size_t done = 0;
  int block = 0;
  while (done < feed_count) {
    ++block;
    const bool first = block == 1;
    std::vector<std::string> headings;
    std::vector<std::size_t> columns;  // feed of each column; feed_count past the last feed
    if (first) headings.push_back(left("Nutrient", 15));
    // The first block has one column fewer because the nutrient names take its left side.
    for (int c = 0; c < (first ? 6 : 7); ++c) {
      ++done;
      const bool past = done > feed_count;
      columns.push_back(past ? feed_count : done - 1);
      headings.push_back(past ? blanks(11) : right(alltrim(feeds[done - 1]), 11));
    }
    // The extra blank in later blocks matches their rows, which are "  " plus " " before each
    // cell.
    std::string heading_line = first ? "  " : "   ";
    for (std::size_t h = 0; h < headings.size(); ++h) heading_line += (h ? " " : "") + headings[h];
    // The block number right in two places, e.g. "Page  2.3" for block 2, page 3.
    const std::string label_block = right(std::to_string(block), 2);

    // Starting above kLastLine makes the first nutrient row open page 1.
    int lines = 99;
    int page = 0;
    for (std::size_t i = 0; i < nutrients.size(); ++i) {
      if (lines > kLastLine) {
        ++page;
        if (page > 1) text += kFormFeed;
        add_line(text, "");
        const std::string label = "Page " + label_block + "." + std::to_string(page);
        // Later blocks print only their page label, at column 75 (2 plus 73), under the first
        // block's label position.
        if (first) {
          add_line(text, centre("ZELK_Pro V 2.7D ACTIVE MATRIX REPORT", 100));
          add_line(text, "");
          add_line(text, "  " + left(problem_name + ".ZVD MATRIX", 73) + label);
        } else {
          add_line(text, blanks(75) + label);
        }
        add_line(text, "");
        // Only a block's first page gets the column heading; later pages keep the line as a blank,
        // so each page heading stays six lines.
        add_line(text, page == 1 ? heading_line : "");
        lines = kPageHeadingLines;
      }
      std::string row = "  ";
      if (first) row += left(alltrim(nutrients[i]), 15);
      for (const std::size_t feed : columns) {
        // A nutrient past the matrix, or a feed past a matrix row, prints as a blank cell.
        const bool has_cell = feed < feed_count && i < matrix.size() && feed < matrix[i].size();
        row += " " + (has_cell ? right(alltrim(matrix[i][feed]), 11) : blanks(11));
      }
      add_line(text, row);
      if (i + 1 == nutrients.size()) text += kFormFeed;
      ++lines;
    }
  }
  return text;
}

bool HKM_FIATLIST(WindowHandle owner) { return write_price_list(owner, PriceListBasis::AirDry); }
bool KMM_FIATLIST(WindowHandle owner) { return write_price_list(owner, PriceListBasis::DryMatter); }

// The report path is the open problem table's base name with ".TXT".
bool DOAMATREPORT(WindowHandle owner) {
  const ActiveProblem& problem = active_problem();
  const std::string text = active_matrix_text(PROBFILENAME(), problem.AAKTYMADI, problem.AAKTBMADI, problem.AAKTMAT);
  return hand_over_report(owner, SFILEBASE(OAKTSERVER ? OAKTSERVER->path() : std::string()) + ".TXT", text);
}

}  // namespace zelk
