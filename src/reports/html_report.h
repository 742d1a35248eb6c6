// The HTML page of the last solution report: a header, the animal description of a ration, the
// problem's name, the cost line and one section per report table. The exports to PDF and to the
// spreadsheet start from this page.
//
// The page is opened by a browser with file access, and its texts come from problem and library files
// that may be shared: every text is HTML-escaped, the page forbids scripts, outside requests and
// everything but its own inline style and a local logo (Content-Security-Policy), and it is real UTF-8.
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

using ReportCells = std::vector<std::vector<std::string>>;

// Everything the page shows, gathered from the report globals (current_report_page) or given by a test.
struct ReportPage {
  std::string title;
  std::string subtitle;
  std::string date;          // dd/mm/yyyy
  bool summary = false;      // LOZETKISA: only table 1, no sub-headings
  bool ration = false;       // problem type "G"
  std::vector<std::string> animal_lines;
  std::string problem_name;  // the open file's name with its own extension
  std::string cost_line;
  std::array<ReportCells, 6> headings;
  std::array<ReportCells, 6> rows;
  bool manual = false;       // LJUSTMANSOLVED: a manual solution has no shadow-price notes
  int basis_feeds = 0;       // NRAPCOZYM
  int programme_feeds = 0;   // NRAPTOPYM
  std::string logo_url;      // empty when there is no logo file
  std::string paper = "A4";  // the printed page's size: "A4" or "letter"
};

// Escapes &, <, >, " and ' for text and attribute values.
std::string html_escape(std::string_view text);
// The thirteen Turkish letters and "§" as HTML character references; every other character unchanged.
std::string TURKCETOENTITY(std::string_view text);
// A local file as a file URL, every byte outside the unreserved set and "/" percent-encoded.
std::string file_url(std::string_view path);

// The page, lines ending CR LF, the last line without a line end.
std::string build_report_page(const ReportPage& page);

// The page of the last report under that title and subtitle, dated at the moment of the export.
ReportPage current_report_page(const std::string& title, const std::string& subtitle, const std::tm& moment);

// Writes the page of the last report to `html` (its folder made when missing) in one step. FALSE after
// "The report could not be saved!" when it could not be written.
bool RAPORHTMLOLUSTUR(const std::string& title, const std::string& subtitle, const std::tm& moment,
                      const std::string& html);

// The title and subtitle of every export.
inline constexpr std::string_view kExportTitle = "ZELK_Pro V 2.7D";
std::string export_subtitle();

}  // namespace zelk
