/*
 * Turns the last solution report into one standalone HTML page. current_report_page copies what
 * the page needs from the active problem and the report globals into a ReportPage.
 * build_report_page passes that page through a fixed series of blocks, each appending lines to one
 * PageWriter, and RAPORHTMLOLUSTUR writes the result to disk. Problem text goes through ent, while
 * numeric cells are only escaped.
 */
#include "reports/html_report.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "core/problem/problem_text.h"
#include "shell_api/shell_state.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/problem/active_problem.h"
#include "core/problem/report_files.h"
#include "core/producer_detail.h"
#include "platform/sys/paper_size.h"
#include "reports/report_viewer.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

// Every line ends with CR LF except the closing tags, which end() appends bare.
constexpr std::string_view kCrLf = "\r\n";

// Text columns per table: the first k cells of a row are texts, the rest numbers.
constexpr std::array<std::size_t, 6> kTextColumns = {1, 2, 2, 2, 2, 2};
// Indexed by table, 0 to 5: indexes 0 and 1 head the solution tables, and 2 to 5 head the
// limitation tables.
constexpr std::array<std::string_view, 6> kSubHeadings = {
    "a) Selected Feed Ingredients:", "b) Unselected Feed Ingredients:", "a) Nutrients:",
    "b) Nutrient Ratio(s):",         "c) Feed Ingredients (%):",        "d) Feed Ingredient Groups (%):"};

// Each letter is a two-byte UTF-8 sequence, so none is a prefix of another and the order of the
// list does not change the result.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kEntities = {{
    {"Ğ", "&#286;"}, {"Ü", "&#220;"}, {"İ", "&#304;"}, {"Ş", "&#350;"}, {"Ö", "&#214;"},
    {"Ç", "&#199;"}, {"ğ", "&#287;"}, {"ü", "&#252;"}, {"ı", "&#305;"}, {"ş", "&#351;"},
    {"ö", "&#246;"}, {"ç", "&#231;"}, {"§", "&sect;"},
}};

using problem_text::trim;

// A text from the report or the problem as the page shows it.
std::string ent(std::string_view text) { return TURKCETOENTITY(html_escape(text)); }

// Collects the page in one string; take moves it out, so it is called last.
class PageWriter {
 public:
  void line(std::string_view text) {
    out_ += text;
    out_ += kCrLf;
  }
  // Headings, notes and loose cells all pass through ent, so callers give raw text.
  void section(std::string_view x) { line("  <h4 style=\"margin-top: 30px;\">" + ent(x) + "</h4>"); }
  void sub_heading(std::string_view x) { line("  <h4 class=\"italic\">" + ent(x) + "</h4>"); }
  void note(std::string_view x) { line("  <h6 class=\"italic\">" + ent(x) + "</h6>"); }
  void loose_cell(std::string_view x) { line("    <td>" + ent(x) + "</td>"); }
  void end() { out_ += "</body></html>"; }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

void head(PageWriter& w, const ReportPage& page) {
  // The style element opened here stays open for the @page rule written after this loop, and the
  // second loop closes it; any paper other than "letter" prints as A4.
  for (std::string_view text : {
           "<!DOCTYPE html>",
           "<html>",
           "<head>",
           "  <meta charset=\"UTF-8\">",
           "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">",
           "  <meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
           "style-src 'unsafe-inline'; img-src file:\">",
           "<style>",
           "    body { font-family: Arial, sans-serif; margin: 20px; }",
           "    h1 { color: darkblue; text-align: center; }",
           "    table { border-collapse: collapse; margin-top: 20px; width: auto; }",
           "    th, td { border: 1px solid #999; padding: 8px; text-align: left; }",
           "    th { background-color: #f2f2f2; font-weight: bold; }",
           "    tr:nth-child(even) { background-color: #f9f9f9; }",
           "    .text-right { text-align: right; }",
           "    .text-center { text-align: center; }",
           "    .text-left { text-align: left; }",
           "  .italic { font-style: italic; }",
       }) {
    w.line(text);
  }
  // A browser prints on its own default paper (Letter) unless the page names one.
  w.line("  @page { size: " + std::string(page.paper == "letter" ? "letter" : "A4") + "; }");
  for (std::string_view text : {
           "  </style>",
           "</head>",
           "<body>",
       }) {
    w.line(text);
  }
}

void header_block(PageWriter& w, const ReportPage& page) {
  w.line("  <div style=\"border-bottom: 2px solid #ddd; padding-bottom: 10px; margin-bottom: 20px;\">");
  w.line("    <table style=\"width: 80%;\">");
  w.line("      <tr>");
  w.line("        <td style=\"width: 20%; text-right;\">");
  // The date holds only digits and slashes, so it is escaped but not given character references.
  w.line("          <h4 style=\"margin: 0;\">" + html_escape(page.date) + "</h4>");
  w.line("        </td>");
  w.line("        <td style=\"width: 60%; text-center;\">");
  w.line("          <h4 style=\"margin: 0;\">" + ent(page.title) + " - " + ent(page.subtitle) + "</h4>");
  w.line("        </td>");
  w.line("        <td style=\"width: 20%; text-left\">");
  // An empty logo_url leaves the cell empty; otherwise the URL is escaped as an attribute value.
  if (!page.logo_url.empty()) {
    w.line("    <img src=\"" + html_escape(page.logo_url) + "\" alt=\"Logo\" style=\"height: 80px;\">");
  }
  w.line("        </td>");
  w.line("      </tr>");
  w.line("    </table>");
  w.line("  </div>");
}

void animal_block(PageWriter& w, const ReportPage& page) {
  if (!page.ration) return;
  w.section("§ ANIMAL DEFINITION: ");
  w.line("  <table>");
  w.line("    <tbody>");
  for (const std::string& d : page.animal_lines) {
    w.line("      <tr>");
    w.line("    <td>" + ent(d) + "</td>");
    w.line("      </tr>");
  }
  w.line("    </tbody>");
  w.line("    </table>");
}

void name_and_cost_blocks(PageWriter& w, const ReportPage& page) {
  w.section(page.ration ? "§ RATION: " : "§ MIXED FEED:");
  w.loose_cell(page.problem_name);
  w.section("§ COST STATUS:");
  w.loose_cell(page.cost_line);
}

// A table is shown only when both its heading rows and its data rows are present.
bool takes_part(const ReportPage& page, int n) { return !page.headings[n].empty() && !page.rows[n].empty(); }

void table_block(PageWriter& w, const ReportPage& page, int n, std::size_t text_columns) {
  w.line("  <table>");
  w.line("    <thead>");
  for (const auto& row : page.headings[n]) {
    w.line("      <tr>");
    for (const std::string& c : row) w.line("    <th class=\"text-center\">" + ent(trim(c)) + "</th>");
    w.line("      </tr>");
  }
  w.line("    </thead>");
  w.line("    <tbody>");
  for (const auto& row : page.rows[n]) {
    w.line("      <tr>");
    for (std::size_t j = 0; j < row.size(); ++j) {
      const std::string cell = trim(row[j]);
      // Example: with text_columns 2, the trimmed row "Corn", "Grain", "12.5" gives two texts
      // through ent and one right-aligned number; a cell of "-" is centred unescaped.
      if (j < text_columns) {
        w.line("    <td>" + ent(cell) + "</td>");
      } else if (cell == "-") {
        w.line("        <td class=\"text-center\">" + cell + "</td>");
      } else {
        w.line("        <td class=\"text-right\">" + html_escape(cell) + "</td>");
      }
    }
    w.line("      </tr>");
  }
  w.line("    </tbody>");
  w.line("  </table>");
}

void summary_body(PageWriter& w, const ReportPage& page) {
  w.section("§ CURRENT SOLUTION");
  // The summary always shows the section heading, even when table 1 is left out.
  if (takes_part(page, 0)) table_block(w, page, 0, kTextColumns[0]);
}

void detailed_body(PageWriter& w, const ReportPage& page) {
  if (takes_part(page, 0)) {
    w.section("§ CURRENT SOLUTION");
    w.sub_heading(kSubHeadings[0]);
    table_block(w, page, 0, kTextColumns[0]);
  }
  if (takes_part(page, 1)) {
    w.sub_heading(kSubHeadings[1]);
    table_block(w, page, 1, kTextColumns[1]);
  }
  // The limitations heading appears even when none of tables 3 to 6 takes part.
  w.section("§ LIMITATIONS");
  for (int n = 2; n < 6; ++n) {
    if (!takes_part(page, n)) continue;
    w.sub_heading(kSubHeadings[n]);
    table_block(w, page, n, kTextColumns[n]);
  }
  // A manual solution gets no notes. Otherwise the *** note always appears, and the * and ** notes
  // appear only when basis_feeds and programme_feeds differ.
  if (!page.manual) {
    if (page.basis_feeds != page.programme_feeds) {
      w.note("*Marginal Price Change for Use.");
      w.note("**The maximum price at which a feed ingredient can be purchased to be included in the formula.");
    }
    w.note("***Change in formula cost corresponding to a one-unit change at the limit value.");
  }
}

// An absent table counts as having no cells.
ReportCells cells_of(const ReportTable& table) { return table ? *table : ReportCells{}; }

std::string date_text(const std::tm& moment) {
  char text[16];
  // Day and month are zero-padded to two digits; the month comes from tm_mon + 1 and the year from
  // tm_year + 1900.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", moment.tm_mday, moment.tm_mon + 1, moment.tm_year + 1900);
  return text;
}

// The open file's name as the user knows it: without folder, with its own extension.
std::string open_problem_name() {
  // With no open problem the name is empty.
  if (!OAKTSERVER) return {};
  const std::string name = GETFILENAME(OAKTSERVER->path());
  const std::string base = problem_file_name(OAKTSERVER->path());
  const auto dot = name.rfind('.');
  // The extension starts at the last dot of the file name and is appended to problem_file_name's
  // result; with no dot, that result is used alone.
  return dot == std::string::npos ? base : base + name.substr(dot);
}

}  // namespace

std::string html_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Works byte by byte; the bytes of multi-byte UTF-8 characters are all 0x80 or above and pass
  // through unchanged.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string TURKCETOENTITY(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    bool replaced = false;
    for (const auto& [letter, reference] : kEntities) {
      // Every letter is tried at each position; when none matches, one byte is copied, so "Şu"
      // becomes "&#350;u".
      if (text.substr(i, letter.size()) == letter) {
        out += reference;
        i += letter.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

std::string file_url(std::string_view path) { return "file://" + percent_encode(std::string(path)); }

std::string build_report_page(const ReportPage& page) {
  PageWriter w;
  // The blocks run in page order; a ration's GPD note comes after the body and before the closing
  // tags.
  head(w, page);
  header_block(w, page);
  animal_block(w, page);
  name_and_cost_blocks(w, page);
  if (page.summary) {
    summary_body(w, page);
  } else {
    detailed_body(w, page);
  }
  if (page.ration) w.note("GPD: Given Per Day");
  w.end();
  return w.take();
}

ReportPage current_report_page(const std::string& title, const std::string& subtitle, const std::tm& moment) {
  const ActiveProblem& problem = active_problem();
  ReportPage page;
  page.title = title;
  page.subtitle = subtitle;
  page.date = date_text(moment);
  page.summary = LOZETKISA;
  // A problem counts as a ration when its first parameter is "G".
  page.ration = !problem.AAKTPARM.empty() && problem.AAKTPARM[0] == "G";
  page.animal_lines = problem.AAKTADESC;
  page.problem_name = open_problem_name();
  page.cost_line = G_RAPOR_DOSYA;
  for (int n = 0; n < 6; ++n) {
    // Report tables are numbered 1 to 6, while the page's arrays run 0 to 5.
    page.headings[n] = cells_of(report_heading(n + 1));
    page.rows[n] = cells_of(report_rows(n + 1));
  }
  page.manual = LJUSTMANSOLVED;
  page.basis_feeds = NRAPCOZYM;
  page.programme_feeds = NRAPTOPYM;
  const std::string logo = CDATAROOT + "/Logo_In/ZLogox.png";
  std::error_code ignored;
  // The error_code overload keeps a missing or unreadable logo from throwing; the page then has no
  // logo.
  if (std::filesystem::is_regular_file(logo, ignored)) page.logo_url = file_url(logo);
  page.paper = locale_paper_name();
  return page;
}

bool RAPORHTMLOLUSTUR(const std::string& title, const std::string& subtitle, const std::tm& moment,
                      const std::string& html) {
  const std::string page = build_report_page(current_report_page(title, subtitle, moment));
  // If the folder cannot be made, the write is not tried; both failures give the same message.
  if (!make_private_folder(std::filesystem::path(html).parent_path().string()) || !write_file_atomically(html, page)) {
    MESS("The report could not be saved!");
    return false;
  }
  return true;
}

std::string export_subtitle() {
  // An empty CISLBASLIK falls back to the program's default subtitle.
  return CISLBASLIK.empty() ? std::string("Least Cost Mixed Feed & Ration Formulation Program") : CISLBASLIK;
}

}  // namespace zelk
