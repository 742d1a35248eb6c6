/*
 * Assembles the NASEM evaluation report as one string. DOREPORT writes a head centred in 100
 * characters, then the titles, tables and footnotes of each ticked section through a local Writer,
 * which appends CR LF–ended lines to its buffer. Writer::table decides for each row whether it is
 * a rule row; it joins rule cells with no separator and other cells with one blank, then fills or
 * cuts the line to the table width. Sections come out in the fixed order 1 to 9 whatever order
 * `sections` lists them in, and a lactating cow adds table 1.3 and moves the rules of table 6.2.
 */
#include "models/nasem/nasem_report_text.h"

#include <algorithm>

#include "core/turkish_text.h"
#include "models/report_text.h"

namespace zelk::nasem {

namespace {

constexpr const char* kEnd = "\r\n";
// Rule positions from the bottom: -1 is the last row, -3 the third from the bottom.
constexpr int kLast = -1;

// Unlike cell::centred, a text at least as wide as `width` comes back whole, not cut; the odd
// spare blank goes to the right.
std::string centred_in(std::string_view text, std::size_t width) {
  const std::size_t length = utf8_length(text);
  if (length >= width) return std::string(text);
  const std::size_t left = (width - length) / 2;
  return std::string(left, ' ') + std::string(text) + std::string(width - length - left, ' ');
}

class Writer {
 public:
  void line(std::string_view text) { out_ += std::string(text) + kEnd; }
  // Separator lines between sections are 80 blanks wide, while the blank line under the head is
  // 100.
  void blank80() { line(std::string(80, ' ')); }
  void title(std::string_view text) { line("   " + std::string(text)); }

  // `rules` gives the rule rows as 1-based positions, counted from the top when positive and from
  // the bottom when negative.
  void table(const ReportTable& rows, std::size_t width, const std::vector<int>& rules, bool amino_acid_underline = false) {
    const int count = static_cast<int>(rows.size());
    for (int r = 1; r <= count; ++r) {
      const ReportRow& row = rows[static_cast<std::size_t>(r - 1)];
      // An empty row writes no line but still keeps its position, so a rule position that lands on
      // it prints nothing.
      if (row.empty()) continue;
      // A negative p maps to count + 1 + p: with 10 rows, -1 is row 10 and -3 is row 8. A position
      // of 0 never matches.
      const bool rule = std::any_of(rules.begin(), rules.end(), [&](int p) { return p > 0 ? p == r : count + 1 + p == r; });
      std::string text;
      // In the amino-acid table, row 3 is built by join_underline even when it is also listed as a
      // rule position.
      if (amino_acid_underline && r == 3) {
        text = join_underline(row);
      } else {
        for (std::size_t c = 0; c < row.size(); ++c) {
          // Rule cells already carry their own extra underscore, so adding a blank here would make
          // rule lines one character too long for each column.
          if (c > 0 && !rule) text += ' ';
          text += row[c];
        }
      }
      line("   " + utf8_pad_right(text, width));
    }
  }
  const std::string& text() const { return out_; }

 private:
  // The group underline of the amino-acid flow table: cells 1 and 2 followed by a blank, cells 3 up to
  // the third from last by an underscore, the last two as they are.
  static std::string join_underline(const ReportRow& row) {
    std::string text;
    const std::size_t n = row.size();
    for (std::size_t c = 0; c < n; ++c) {
      text += row[c];
      // For 6 cells: cells 0 and 1 are followed by a blank, cells 2 and 3 by an underscore, and
      // cells 4 and 5 by nothing.
      if (c < 2) {
        text += ' ';
      } else if (c + 2 < n) {
        text += '_';
      }
    }
    return text;
  }

  std::string out_;
};

}  // namespace

std::string DOREPORT(const NasemReportTables& t, const std::vector<int>& sections, std::string_view animal_type,
                     const std::tm& now) {
  // The animal type is trimmed of blanks at both ends before the comparison, so a padded "
  // Lactating Cow " still counts; an empty or all-blank type does not.
  const std::size_t first = animal_type.find_first_not_of(' ');
  const bool lactating = first != std::string_view::npos &&
                         animal_type.substr(first, animal_type.find_last_not_of(' ') - first + 1) == "Lactating Cow";
  // A linear search, so a number listed twice has no extra effect and a number outside 1 to 9 is
  // ignored.
  auto chosen = [&](int section) { return std::find(sections.begin(), sections.end(), section) != sections.end(); };
  Writer w;
  w.line(centred_in("ZELK_TmR S 2.7D", 100));
  w.line(centred_in("NASEM-2021 MODULE, RATION EVALUATION REPORTS", 100));
  w.line(centred_in(report_date_line("Date: ", "Time: ", now), 100));
  w.line(std::string(100, ' '));
  if (chosen(1)) {
    w.blank80();
    w.title("1.- Animal Inputs");
    w.title("1.1.- Physiological State/Management");
    w.table(t.AANIMAL_DESCRIP1, 90, {1, 3, kLast});
    w.blank80();
    w.title("1.2.- Entered Performance");
    w.table(t.AANIMAL_DESCRIP2, 90, {1, 3, kLast});
    // pass_predicted_milk fills AANIMAL_DESCRIP3 only for that state, so the table may be empty
    // here.
    if (lactating) {
      w.blank80();
      w.title("1.3.- Predicted Production Variables");
      w.table(t.AANIMAL_DESCRIP3, 90, {1, 3, kLast});
    }
  }
  if (chosen(2)) {
    w.blank80();
    w.title("2.- Diet Summary (DM Based)");
    w.title("2.1.- Macro Nutrients");
    w.table(t.ADS_MAC_NUTRIENTS, 90, {1, 3, kLast});
    w.blank80();
    w.title("2.2.- Diet Ingredients");
    // -3 adds a rule above the third row from the bottom: a 12-row table gets rules at rows 1, 3,
    // 10 and 12.
    w.table(t.ADS_DIET_INGREDIENTS, 90, {1, 3, -3, kLast});
  }
  if (chosen(3)) {
    w.blank80();
    w.title("3.- Ingredient Macro Nutrient Contrubution (DM Basis)");
    w.table(t.AING_MAC_NUT_CONTRUB, 120, {1, 4, -3, kLast});
  }
  if (chosen(4)) {
    w.blank80();
    w.title("4.- Energy");
    w.title("4.1.- Energy Supply");
    w.table(t.AENERGY_SUPLAY, 90, {1, 3, kLast});
    w.blank80();
    w.title("4.2.- NE and ME Requirements");
    w.table(t.ANEL_ME_REQUIR, 90, {1, 4, -4, kLast});
    w.blank80();
    w.title("4.3.- Nutrient Contrubution to DE");
    w.table(t.ANUTRI_CONTRIB_DE, 120, {1, 5, kLast});
  }
  if (chosen(5)) {
    w.blank80();
    w.title("5.- Fatty Acid Supply");
    w.table(t.AFASCITES_SUPPLY, 90, {1, 4, kLast});
  }
  if (chosen(6)) {
    w.blank80();
    w.title("6.- Protein and Amino Acid Supply and Requirements");
    w.title("6.1.- Protein Supply");
    // Position 15 is counted from the top, so it stays put if the table grows.
    w.table(t.APRT_AA_SUPP_REQUIR, 90, {1, 3, 15, kLast});
    w.title("(a) MP and ME use are calculate using Target MP to NP efficiencies and");
    w.title(" Predicted ME to NE efficiencies at user entred imputs and production.");
    w.blank80();
    w.title("6.2.- NP, CP and MP Supply and Use, g/d ");
    // With the lactation rows present, the two middle rules move one row down, to 11 and 16
    // instead of 10 and 15.
    w.table(t.APRT_AA_SUPP_REQUIR2, 90, lactating ? std::vector<int>{1, 3, 11, 16, kLast} : std::vector<int>{1, 3, 10, 15, kLast});
    w.title("(a) MP efficiency of 0.69 use for all function except for endogeous  urinary and pregnancy");
    w.title(" which are 1 and 0.33 respectively.");
    if (lactating) w.title("(b) calculated using predicted MP efficiency for nutrient allowable milk protein production.");
    w.blank80();
    w.title("6.4.- Duodenal AA Flows, g/d (a)");
    // Only this table sets amino_acid_underline, so row 3 here is the group underline.
    w.table(t.APRT_AA_SUPP_REQUIR4, 135, {1, 6, kLast}, true);
    w.title("(a)\tAll flows include a correction to account for incomplete recovery of AA");
    w.title(" during a 24-h hydrolysis, except 'Total: 24h Hydr'; Target supply calculated using target");
    w.title(" efficiencies and net use detailed in Table 6.5.");
    w.blank80();
    w.title("6.5.- Partition of EAA utilization (g/d) and efficiency of utilization of EAA (a)");
    w.table(t.APRT_AA_SUPP_REQUIR5, 135, {1, 5, kLast});
    w.title("(a) Corrected for incomplete recovery of AA during a 24-h hydrolysis.");
    w.title("(b) Efficiencies for Urine endogenous and gestation are 1 and 0.33.");
    w.title(" Combined efficiencies calculated from MP supply for other functions. a Target efficiency");
    w.title(" was not estimated for Arg due to semi-essentiality.");
  }
  if (chosen(7)) {
    w.blank80();
    w.title("Report 7.- Mineral and Vitamin supply and Requirements");
    w.title("7.1.- Mineral");
    w.table(t.AMIN_WIT_REQ_DENSITY, 120, {1, 5, 7, 15, 18, kLast});
    w.title("(a) For S, Co, I, and Se required is based on diet concentration and not absorbed amounts");
    w.blank80();
    w.title("7.2.- Vitamin Supply and Requirements");
    w.table(t.AMIN_WIT_REQ_DENSITY2, 90, {1, 4, 6, 10, 12, kLast});
  }
  if (chosen(8)) {
    w.blank80();
    w.title("Report 8.- Environmental Inpact");
    w.title("8.1.-Water, Volatile Solids and Methane");
    w.table(t.AENVIRON_IMPACT, 90, {1, 3, 9, kLast});
    w.blank80();
    w.title("8.2.- Nitrogen and Mineral Excreation");
    w.table(t.AENVIRON_IMPACT2, 90, {1, 5, 7, 15, 17, kLast});
  }
  if (chosen(9)) {
    w.blank80();
    w.title("9.- Ingredient Mineral Contrubution");
    w.title("9.2- Ingredient Macro Mineral Contrubution");
    w.table(t.AING_MIN_CONTRUBUTION, 120, {1, 4, -3, kLast});
    w.blank80();
    w.title("9.2- Ingredient Micro Mineral Contrubution");
    w.table(t.AING_MIN_CONTRUBUTION2, 120, {1, 4, -3, kLast});
  }
  // Unticked sections add nothing, so an empty `sections` gives only the four head lines.
  return w.text();
}

}  // namespace zelk::nasem
