// The NRC 2001 ration evaluation's report and requirement rows: goldens of whole runs on the test
// library at a fixed clock, a table of layout cases on single sections, and a table of rows.
#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/problem/problem_text.h"
#include "models/nrc/nrc2001_evaluation.h"
#include "models/nrc/nrc2001_evaluation_fixture.h"
#include "models/report_checks.h"
#include "support/row_name.h"

namespace zelk::nrc {
namespace {

using Model = NRC_DAIRYCATLE_2001;
using test::report_lines;

// Reads the runs file anew on every call and returns the first run with that name. An unknown name
// is recorded as a failure, and an empty run is returned so the test goes on.
test::Nrc01Run run_named(const std::string& name) {
  for (auto& run : test::nrc01_runs()) {
    if (run.name == name) return run;
  }
  ADD_FAILURE() << "no run " << name;
  return {};
}

// Carries the run's name after "Animal type:", followed by fixed weight and breed lines.
std::vector<std::string> description_lines(const std::string& type) {
  return {"Animal type: " + type, "Live weight (Kg): 650", "Breed: Holstein"};
}

// The tests read SREPORT and the rows straight after construction. The keys choose the report
// sections, estimate selects estimate mode, and the fixed clock makes the date and time lines
// repeatable.
Model evaluate(const std::string& run_name, std::vector<int> keys, bool estimate = false) {
  const test::Nrc01Run run = run_named(run_name);
  return Model(run.feeds, run.total, run.description, description_lines(run_name), keys, estimate,
               test::fixed_report_clock);
}

// Counts characters, not bytes, because lines hold texts such as "için" whose letters can take two
// bytes in UTF-8.
std::size_t chars(const std::string& text) { return problem_text::char_count(text); }

// Returns the first line holding the label, or an empty text when none does.
std::string line_with(const std::vector<std::string>& lines, const std::string& label) {
  for (const auto& line : lines) {
    if (line.find(label) != std::string::npos) return line;
  }
  return {};
}

// ---- Goldens ----

struct GoldenCase {
  const char* name;
  const char* run;
  std::vector<int> keys;
  bool estimate;
  const char* golden;
};

// Keys 1 to 11, every section.
const std::vector<int> kAllKeys = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Whole-report goldens per run. They cover the empty report of no keys, single sections, key
// order, and the calf, whose rumen sections are dropped.
const GoldenCase kGoldens[] = {
    {"LactatingAllSections", "lactating", kAllKeys, false, "nrc2001_evaluation_report_lactating.txt"},
    {"DryAllSections", "dry", kAllKeys, false, "nrc2001_evaluation_report_dry.txt"},
    {"HeiferAllSections", "heifer", kAllKeys, false, "nrc2001_evaluation_report_heifer.txt"},
    {"CalfAllSections", "calf", kAllKeys, false, "nrc2001_evaluation_report_calf.txt"},
    {"LactatingEstimate", "lactating", {}, true, "nrc2001_evaluation_estimate_lactating.txt"},
    {"DryEstimate", "dry", {}, true, "nrc2001_evaluation_estimate_dry.txt"},
    {"HeiferEstimate", "heifer", {}, true, "nrc2001_evaluation_estimate_heifer.txt"},
    {"CalfEstimate", "calf", {}, true, "nrc2001_evaluation_estimate_calf.txt"},
    {"CalfSummaryAndMinerals", "calf", {1, 11}, false, "nrc2001_evaluation_calf_1_11.txt"},
    {"CalfSupplyAminoAcidsAndMinerals", "calf", {2, 3, 11}, false, "nrc2001_evaluation_calf_2_3_11.txt"},
    {"NoSection", "lactating", {}, false, "nrc2001_evaluation_no_section.txt"},
    {"SummaryOnly", "lactating", {1}, false, "nrc2001_evaluation_summary.txt"},
    {"MaintenanceBeforeSupplyInKeyOrder", "dry", {5, 2}, false, "nrc2001_evaluation_5_2.txt"},
    {"IntakeWithoutSummary", "heifer", {4}, false, "nrc2001_evaluation_4.txt"},
};

class EvaluationReport : public ::testing::TestWithParam<GoldenCase> {};

// With ZELK_WRITE_FIXTURES set the goldens are written anew; otherwise the report must equal them.
TEST_P(EvaluationReport, MatchesGoldenAndIsCleanText) {
  const GoldenCase& c = GetParam();
  const Model m = evaluate(c.run, c.keys, c.estimate);
  test::expect_golden(m.SREPORT, test::fixture("models") / c.golden, "ZELK_WRITE_FIXTURES");
  EXPECT_TRUE(test::valid_utf8(m.SREPORT));
  for (const std::string& line : report_lines(m.SREPORT)) EXPECT_EQ(line.find("<no CR LF>"), std::string::npos);
  // No number printed as "nan" or "inf" (as a word: "Pregnancy" holds "nan"), none as a field of stars.
  EXPECT_FALSE(std::regex_search(m.SREPORT, std::regex("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)", std::regex::icase)));
  EXPECT_EQ(m.SREPORT.find("**"), std::string::npos);
  // An empty report has no date line to check. Otherwise the fixed clock must print exactly this
  // date and time.
  if (!m.SREPORT.empty()) {
    EXPECT_NE(m.SREPORT.find("Date: 07/03/2026 Time: 09:05:03"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, EvaluationReport, ::testing::ValuesIn(kGoldens), test::RowName());

TEST(EvaluationReportAssembly, KeysChooseSectionsInKeyOrder) {
  // No keys and no estimate give an empty report.
  EXPECT_EQ(evaluate("lactating", {}).SREPORT, "");
  const std::string two_five = evaluate("dry", {5, 2}).SREPORT;
  // Keys passed as {5, 2} still place the supply section before the maintenance section.
  EXPECT_LT(two_five.find("ENERGY AND PROTEIN SUPPLY:"), two_five.find("MEINTENANCE REQUIREMENTS:"));
  EXPECT_EQ(two_five.find("SUMMARY REPORT:"), std::string::npos);
  const std::string summary = evaluate("lactating", {1}).SREPORT;
  // Key 1 alone gives the summary and nothing of the mineral section.
  EXPECT_NE(summary.find("SUMMARY REPORT:"), std::string::npos);
  EXPECT_EQ(summary.find("MINERAL REQUIREMENTS:"), std::string::npos);
  // A young calf's supply and amino-acid sections are left out: the rumen computations never ran.
  const std::string calf = evaluate("calf", {2, 3, 11}).SREPORT;
  EXPECT_EQ(calf.find("ENERGY AND PROTEIN SUPPLY:"), std::string::npos);
  EXPECT_EQ(calf.find("SMALL INTESTINE"), std::string::npos);
  EXPECT_NE(calf.find("MINERAL REQUIREMENTS:"), std::string::npos);
  const std::string calf_summary = evaluate("calf", {1, 11}).SREPORT;
  // For the calf, key 1 brings the calf requirement section, and it comes before the minerals of
  // key 11.
  EXPECT_LT(calf_summary.find("CALF REQUIREMENTS:"), calf_summary.find("MINERAL REQUIREMENTS:"));
}

TEST(EvaluationReportAssembly, EstimateModeSetsTheEstimatedIntakeExceptForACalf) {
  for (const char* run : {"lactating", "dry", "heifer"}) {
    const Model m = evaluate(run, {}, true);
    // In estimate mode DMITAHMIN takes the estimated intake NDMIESTIM for the three grown types.
    EXPECT_GT(m.DMITAHMIN, 0.0) << run;
    EXPECT_DOUBLE_EQ(m.DMITAHMIN, m.NDMIESTIM) << run;
    // The estimate report ends in its end mark: a 5-blank indent, 29 blanks, "<>" and 29 blanks.
    EXPECT_EQ(report_lines(m.SREPORT).back(), std::string(5 + 29, ' ') + "<>" + std::string(29, ' '));
  }
  // A calf gets no estimated intake, and an evaluation without estimate leaves DMITAHMIN at 0.
  EXPECT_EQ(evaluate("calf", {}, true).DMITAHMIN, 0.0);
  EXPECT_EQ(evaluate("lactating", kAllKeys).DMITAHMIN, 0.0);
}

// ---- Layout ----

struct LayoutCase {
  // actual runs only when its own test runs, so building the table builds no model. It returns
  // text, often a character count, to compare with expected.
  const char* name;
  std::function<std::string()> actual;
  std::string expected;
};

// A bare model with an animal type, 20 kg of intake as both total and current, and a 6 by 8 table
// of default cells, on which single report sections are called.
Model cow(const char* type = "Lactating Cow") {
  Model m;
  m.CANIMTYPE = type;
  m.AENPARTTAB.assign(6, std::vector<Nrc01Cell>(8));
  m.NDMITOT = 20, m.NDMICURR = 20;
  return m;
}

// The model comes by value and its report is cleared, so the result is only what one report method
// appends, and the caller's model is unchanged.
std::string section(Model m, void (Model::*method)()) {
  m.SREPORT.clear();
  (m.*method)();
  return m.SREPORT;
}

// Characters of a line's content: without its 5-blank indent and its filling blanks.
std::string content_length(const std::string& line) {
  // The line's length without its trailing blanks and its 5-blank indent, as text for the
  // comparison.
  return std::to_string(chars(problem_text::trim_right(line)) - 5);
}

std::string content_of_line(const std::string& text, std::size_t line) {
  const auto lines = report_lines(text);
  // A line index past the end gives "no line", which no expected value equals.
  return line < lines.size() ? content_length(lines[line]) : "no line";
}

std::string content_with(const std::string& text, const std::string& label) {
  return content_length(line_with(report_lines(text), label));
}

// Characters of the whole line that holds `label`.
std::string length_with(const std::string& text, const std::string& label) {
  // The whole line, indent and filling blanks included.
  return std::to_string(chars(line_with(report_lines(text), label)));
}

// The text after a label on its line, up to the line's filling blanks.
std::string number_after(const std::string& text, const std::string& label) {
  const std::string line = line_with(report_lines(text), label);
  const auto at = line.find(label);
  // A missing label leaves line_with's empty line, so find gives npos and the helper answers "no
  // line".
  if (at == std::string::npos) return "no line";
  return problem_text::trim_right(line.substr(at + label.size()));
}

// The line holding `label` with its runs of blanks made single and its ends trimmed.
std::string squeezed(const std::string& text, const std::string& label) {
  // Collapses each run of blanks to one: a trimmed "ME   MP  Ca" becomes "ME MP Ca".
  std::string out;
  for (char c : problem_text::trim(line_with(report_lines(text), label))) {
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  }
  return out;
}

// Age 10, weight 280, mature weight 680, first calving at 24 and calving interval 13. The target
// computations fill what the target section prints: calving ages 24, 37 and 50, each 13 after the
// last, and 680 kg at the third.
Model heifer_targets() {
  Model m = cow("Replacement Heifer");
  m.NAGE = 10, m.NBW = 280, m.NMW = 680, m.NCALVAGE = 24, m.NCALVINT = 13;
  m.TARGETWEIGHTSCOMPUTATIONS();
  return m;
}

// NCS9 turns the score into a step: score 3 gives 5, score 1 gives 1. The balance goes into part
// (3, 6) before the reserve computations run.
Model reserves(double cs, double balance) {
  Model m = cow();
  m.NBW = 600, m.NCS = cs, m.NSBW = 576, m.NCS9 = static_cast<int>((cs - 1) * 2 + 1);
  m.set_part(3, 6, balance);
  m.RESERVESCOMPUTATIONS();
  return m;
}

std::string summary_of(const Model& m) { return section(m, &Model::REPORTSUM); }

std::string supply() { return section(cow(), &Model::REPORTENANDPRSUPPLY); }
std::string minerals() { return section(cow(), &Model::REPORTMINWIT); }
// A balance of -3 makes a losing cow, whose days to a one-score increase print as negative.
std::string reserves_section(double cs) { return section(reserves(cs, -3), &Model::REPORTRESERVES); }

// Built once on first use; ValuesIn copies the cases when the suite is instantiated.
const std::vector<LayoutCase>& layout_cases() {
  static const std::vector<LayoutCase> cases = {
      {"TitleLineIsCentredIn80", [] { return report_lines(evaluate("lactating", {1}).SREPORT)[1]; },
       std::string(8, ' ') + "ZELK_Pro V 2.7D - NRC-2001 DAIRY CATTLE RATION EVALUATION MODULE" + std::string(8, ' ')},
      {"SummaryTableRow", [] { return content_with(summary_of(cow()), "Meintenance "); }, "75"},
      {"SummaryTotalProvided", [] { return content_with(summary_of(cow()), "Tot. Provided"); }, "76"},
      {"SummaryRequirementsLine", [] { return std::to_string(chars(line_with(report_lines(summary_of(cow())), "Requirements ")) - 5); }, "81"},
      {"SummaryCowEnergyIsNel", [] { return squeezed(summary_of(cow()), " MP "); }, "NEL MP Ca P K"},
      {"SummaryHeiferEnergyIsMe", [] { return squeezed(summary_of(cow("Replacement Heifer")), " MP "); }, "ME MP Ca P K"},
      {"MineralUnitLine", [] { return length_with(minerals(), "(g/day)"); }, "93"},
      {"MineralMacroSubheading", [] { return std::to_string(chars(report_lines(minerals())[5])); }, "111"},
      {"MineralMicroSubheading", [] { return std::to_string(chars(report_lines(minerals())[25])); }, "121"},
      {"MineralVitaminSubheading", [] { return std::to_string(chars(report_lines(minerals())[45])); }, "111"},
      {"MineralLabelCutTo25", [] { return line_with(report_lines(minerals()), "YP (urine").substr(5, 26); }, "YP (urine + sweat + misc. "},
      {"MineralLastSymbolCentred", [] { return problem_text::trim_right(report_lines(minerals())[4]).substr(5 + 25 + 6 * 9); }, "    S"},
      {"CalciumDensity", [] {
         // 120 in column 12 of mineral 1, over 20 kg of dry matter, is 6 g per kg, so the density
         // line must read 0.6 %.
         Model m = cow();
         m.mineral(1).col[12] = 120;
         return squeezed(section(m, &Model::REPORTMINWIT), "Ration density (%):").substr(0, 23);
       }, "Ration density (%): 0.6"},
      // The last headings are centred in 8, so the headings end with the blanks after "MCP*" and "Kp".
      {"SupplyHeading", [] { return std::to_string(report_lines(supply())[3].find("MCP*") + 4 + 2 - 5); }, "119"},
      {"SupplyRule", [] { return content_of_line(supply(), 2); }, "120"},
      {"SupplyTotalRow", [] { return content_with(supply(), "Total:"); }, "120"},
      {"SupplySecondRule", [] { return content_of_line(supply(), 12); }, "66"},
      {"SupplySecondHeading", [] { return std::to_string(report_lines(supply())[13].find("Kp") + 2 + 3 - 5); }, "66"},
      {"IntakeHeiferTemperatureLine", [] {
         Model m = cow("Replacement Heifer");
         m.NDMITEMPF = 0.65;
         // Only a heifer's intake section has the temperature line, and 0.65 prints after its
         // label as " 0.65".
         return number_after(section(m, &Model::REPORTDMIREQ), "Ambient Temperature Correction Factor: ");
       }, " 0.65"},
      {"IntakePrintsOneDecimal", [] {
         Model m = cow();
         // 20.96 rounded at one decimal prints as 21.0, right-aligned in six characters.
         m.NDMIPRED = 20.96;
         return number_after(section(m, &Model::REPORTDMIREQ), "Dry Matter Consumption (Kg/day): ");
       }, "  21.0"},
      {"IntakeLinesOfACow", [] { return std::to_string(report_lines(section(cow(), &Model::REPORTDMIREQ)).size()); }, "6"},
      {"IntakeLinesOfAHeifer", [] { return std::to_string(report_lines(section(cow("Replacement Heifer"), &Model::REPORTDMIREQ)).size()); }, "7"},
      {"MaintenanceLinesOfACow", [] { return std::to_string(report_lines(section(cow(), &Model::REPORTMAINT)).size()); }, "39"},
      {"MaintenanceLinesOfAHeifer", [] { return std::to_string(report_lines(section(cow("Replacement Heifer"), &Model::REPORTMAINT)).size()); }, "41"},
      {"MaintenancePreviousTemperatureWhole", [] { return length_with(section(cow("Replacement Heifer"), &Model::REPORTMAINT), "Previous ambient"); }, std::to_string(10 + 63)},
      {"MaintenanceNemLineWhole", [] { return length_with(section(cow(), &Model::REPORTMAINT), "(Excluding heat"); }, std::to_string(5 + 66)},
      {"MaintenanceNemStressLineWhole", [] { return length_with(section(cow(), &Model::REPORTMAINT), "(Including heat"); }, std::to_string(5 + 66)},
      {"MaintenanceNoGrazing", [] { return number_after(section(cow(), &Model::REPORTMAINT), "Grazing: "); }, "No grazing"},
      {"PregnancyClosingLine", [] { return std::to_string(chars(report_lines(section(cow(), &Model::REPORTPREGNANCY))[17])); }, "95"},
      {"LactationClosingLine", [] { return std::to_string(chars(report_lines(section(cow(), &Model::REPORTLACTATION))[19])); }, "65"},
      {"LactationEnergyMilkWhole", [] { return length_with(section(cow(), &Model::REPORTLACTATION), "produced with energy"); }, std::to_string(5 + 63)},
      {"LactationProteinMilkWhole", [] { return length_with(section(cow(), &Model::REPORTLACTATION), "produced with protein"); }, std::to_string(5 + 64)},
      {"LactationProteinMilkNumber", [] {
         Model m = cow();
         // 112.5 must print whole, with its decimal.
         m.NMILKBYMP = 112.5;
         return number_after(section(m, &Model::REPORTLACTATION), "produced with protein (Kg/day): ");
       }, "112.5"},
      {"PregnancyDaysCappedAt279", [] {
         Model m = cow();
         m.NDAYSPREG = 300, m.NCBW = 43;
         // Day 300 passes through the pregnancy computation, and the printed gestation period is
         // held at 279.0.
         m.PREGNANCYCOMPUTATIONS();
         return number_after(section(m, &Model::REPORTPREGNANCY), "Gestation period (day): ");
       }, "279.0"},
      {"ReservesRule", [] { return content_of_line(reserves_section(3), 8); }, "66"},
      {"ReservesHeading", [] { return std::to_string(chars(report_lines(reserves_section(3))[9])); }, "85"},
      {"ReservesRowContent", [] { return content_of_line(reserves_section(3), 15); }, "65"},
      {"ReservesEmptyBodyWeightAtScore2", [] { return number_after(reserves_section(3), "CS-3 için): "); }, "423.022"},
      {"ReservesDaysOfALosingCow", [] { return number_after(reserves_section(3), "one CS increase (day): "); }, "   -123"},
      {"ReservesMillionKeepsItsDigits", [] { return number_after(reserves_section(1), "enerji miktarı (Mcal): "); }, "1000000"},
      {"RatioCutThenOneDecimal", [] {
         Model m = cow("Dry Cow");
         m.NTOTRDP = 1.0, m.NTOTCP = 752.8;  // (0.7528 - 1) / 20 x 100 = -1.236 % of DM
         return number_after(section(m, &Model::REPORTACTUAL), "Ration CP-RDP difference (% DM): ");
       }, "   -1.2"},
      {"NelBalanceTooWideLosesADecimal", [] {
         Model m = cow();
         // At two decimals -12.34 would not fit, so the line prints "-12.3", with no leading
         // blank.
         m.NNELBAL = -12.34;
         return number_after(section(m, &Model::REPORTACTUAL), "NEl balance (Mcal/day): ");
       }, "-12.3"},
      {"HundredInFiveTwo", [] {
         Model m = cow();
         // 100 prints as "100.0", filling its field with no leading blank.
         m.NMILKYLD = 100;
         return number_after(section(m, &Model::REPORTACTUAL), "Entered milk production amount (Kg/day): ");
       }, "100.0"},
      {"CalfGainNoEnergySupports", [] {
         Model m = cow("Young Calf");
         // -9999 prints unchanged.
         m.NCLFADGEN = -9999;
         return number_after(section(m, &Model::REPORTCALF), "achieved with ME (Kg/day): ");
       }, "-9999"},
      {"HeiferTargetAges", [] {
         // The four lines are squeezed and joined with bars, so one comparison covers them all.
         const std::string text = section(heifer_targets(), &Model::REPORTTWANDADG);
         std::string out;
         for (const char* label : {"Breeding age:", "I. Calving age:", "II. calving age:", "III. calving age:"}) {
           out += squeezed(text, label) + "|";
         }
         return out;
       }, "Breeding age: 15 ( 450) 374|I. Calving age: 24 ( 730) 558|II. calving age: 37 (1125) 626|"
          "III. calving age: 50 (1521) 680|"},
      {"HeiferTargetGains", [] {
         const std::string text = section(heifer_targets(), &Model::REPORTTWANDADG);
         std::string out;
         for (const char* label : {"Up to breeding age:", "I. until calving:", "I-II. between", "II-III. between"}) {
           out += squeezed(text, label) + "|";
         }
         return out;
       }, "Up to breeding age: 0.646|I. until calving: 0.652|I-II. between calving: 0.172|II-III. between calving: 0.138|"},
  };
  return cases;
}

class EvaluationLayout : public ::testing::TestWithParam<LayoutCase> {};

// Each case compares the text its lambda returns with the expected text.
TEST_P(EvaluationLayout, Holds) { EXPECT_EQ(GetParam().actual(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Cases, EvaluationLayout, ::testing::ValuesIn(layout_cases()), test::RowName());

// ---- Requirement rows ----

std::vector<std::string> names_of(const RowList& rows) {
  std::vector<std::string> names;
  // Each row becomes name/unit with both cells trimmed, e.g. "CALCIUM/g/day".
  for (const auto& row : rows) names.push_back(problem_text::trim(row[0]) + "/" + problem_text::trim(row[1]));
  return names;
}

const CellRow* row_named(const RowList& rows, const std::string& name) {
  for (const auto& row : rows) {
    // Gives the first row whose trimmed name matches, or nullptr when none does.
    if (problem_text::trim(row[0]) == name) return &row;
  }
  return nullptr;
}

std::string cells(const RowList& rows, const std::string& name) {
  const CellRow* row = row_named(rows, name);
  if (row == nullptr) return "no row";
  // Joins the trimmed fixed, lower and upper cells. A blank cell leaves nothing between its bars,
  // so "|0.000|200.000" has no fixed value.
  return problem_text::trim((*row)[2]) + "|" + problem_text::trim((*row)[3]) + "|" + problem_text::trim((*row)[4]);
}

// A model with intake D and given absorbed totals; the rows built for its type.
Model with_rows(const char* type, double d, std::function<void(Model&)> set = {}) {
  // Intake D goes into NDMIPRED, and set adjusts absorbed totals or limits before SETREQUIRARRAY
  // builds the rows.
  Model m = cow(type);
  m.NDMIPRED = d;
  if (set) set(m);
  m.SETREQUIRARRAY();
  return m;
}

// Lactating and dry cows share one list. The heifer has ME_RU, and the calf NE_M and NE_G with the
// cow's minerals. "Bull" gets no rows at all.
TEST(EvaluationRows, NamesUnitsAndOrderPerType) {
  const std::vector<std::string> minerals_cow = {"CALCIUM/g/day", "PHOSPHORUS/g/day", "MAGNESIUM/g/day",
                                                 "POTASSIUM/g/day", "SODIUM/g/day", "CHLORINE/g/day",
                                                 "SULFUR/g/day", "VIT-A/IU/day", "VIT-D/IU/day", "VIT-E/IU/day"};
  std::vector<std::string> cow_names = {"DMI/Kg/day", "DM/%",      "TDN/Kg/day", "NE_L/Mcal/day", "NDF/Kg/day",
                                        "ADF/Kg/day", "NFC/Kg/day", "EE/g/day",  "CP/g/day",      "RDP/g/day",
                                        "RUP/g/day"};
  cow_names.insert(cow_names.end(), minerals_cow.begin(), minerals_cow.end());
  EXPECT_EQ(names_of(with_rows("Lactating Cow", 20).ABMREQM), cow_names);
  EXPECT_EQ(names_of(with_rows("Dry Cow", 20).ABMREQM), cow_names);
  const std::vector<std::string> heifer = {"DMI/Kg/day",     "DM/%",           "TDN/Kg/day",      "ME_RU/Mcal/day",
                                           "EE/g/day",       "CP/g/day",       "RDP/g/day",       "RUP/g/day",
                                           "CALCIUM/g/day",  "PHOSPHORUS/g/day", "MAGNESIUM/g/day", "CHLORINE/g/day",
                                           "POTASSIUM/g/day", "SODIUM/g/day",   "SULFUR/g/day",    "VIT-A/IU/day",
                                           "VIT-D/IU/day",   "VIT-E/IU/day"};
  EXPECT_EQ(names_of(with_rows("Replacement Heifer", 20).ABMREQM), heifer);
  std::vector<std::string> calf = {"DMI/Kg/day", "DM/%", "NE_M/Mcal/day", "NE_G/Mcal/day", "CP/g/day"};
  calf.insert(calf.end(), minerals_cow.begin(), minerals_cow.end());
  EXPECT_EQ(names_of(with_rows("Young Calf", 20).ABMREQM), calf);
  for (const auto& row : with_rows("Lactating Cow", 20).ABMREQM) {
    ASSERT_EQ(row.size(), 5u);
    // Every cell keeps its width: 15 for the name, 11 for the unit and each value.
    EXPECT_EQ(row[0].size(), 15u);
    EXPECT_EQ(row[1].size(), 11u);
    for (int c = 2; c < 5; ++c) EXPECT_EQ(row[static_cast<std::size_t>(c)].size(), 11u);
  }
  Model other = with_rows("Bull", 20);
  EXPECT_TRUE(other.ABMREQM.empty());
}

// One row of one type, after set has adjusted the model; expected joins the fixed, lower and upper
// cells.
struct RowCase {
  const char* name;
  const char* type;
  double d;
  std::function<void(Model&)> set;
  const char* row;
  const char* expected;  // fixed|lower|upper
};

// 20.456 kg of intake prints as 20.460, rounded to two places and shown with three. CP is RDP plus
// RUP: 1000.4 + 500.3 = 1500.7, rounded to 1501 g. The calf's NCLFCPMNT + NCLFCPGRW = 130.6 gives
// 131. 1200 in the vitamin A column becomes 1200000. A minimum equal to its maximum, or zero fat,
// leaves its cell blank.
const RowCase kRows[] = {
    {"LactatingUppers", "Lactating Cow", 20, {}, "CALCIUM", "|0.000|200.000"},
    {"LactatingPhosphorusUpper", "Lactating Cow", 20, {}, "PHOSPHORUS", "|0.000|200.000"},
    {"LactatingMagnesiumUpper", "Lactating Cow", 20, {}, "MAGNESIUM", "|0.000|80.000"},
    {"LactatingPotassiumUpper", "Lactating Cow", 20, {}, "POTASSIUM", "|0.000|600.000"},
    {"LactatingSodiumUpper", "Lactating Cow", 20, {}, "SODIUM", "|0.000|200.000"},
    {"LactatingSulfurUpper", "Lactating Cow", 20, {}, "SULFUR", "|0.000|80.000"},
    {"LactatingChlorineHasNoUpper", "Lactating Cow", 20, {}, "CHLORINE", "|0.000|"},
    {"DryCalciumUpper", "Dry Cow", 20, {}, "CALCIUM", "|0.000|360.000"},
    {"HeiferCalciumUpper", "Replacement Heifer", 20, {}, "CALCIUM", "|0.000|360.000"},
    {"CalciumLowerFromAbsorbed", "Lactating Cow", 20, [](Model& m) { m.mineral(1).col[11] = 40; }, "CALCIUM", "|100.000|200.000"},
    {"MagnesiumLowerFromAbsorbed", "Dry Cow", 20, [](Model& m) { m.mineral(3).col[11] = 14.7; }, "MAGNESIUM", "|50.000|80.000"},
    {"LactatingNfcKeepsDecimals", "Lactating Cow", 20, [](Model& m) { m.Req_NFCmin = 7.6, m.Req_NFCmax = 8.36; }, "NFC", "|7.600|8.360"},
    {"DryNfc", "Dry Cow", 20, [](Model& m) { m.Req_NFCmin = 7.6, m.Req_NFCmax = 8.36; }, "NFC", "|7.600|8.360"},
    {"DryNfcMinimumNotBelowMaximum", "Dry Cow", 20, [](Model& m) { m.Req_NFCmin = 8.36, m.Req_NFCmax = 8.36; }, "NFC", "||8.360"},
    {"LactatingFatInGramsPerDay", "Lactating Cow", 20, [](Model& m) { m.Req_EEmin = 440, m.Req_EEmax = 1320; }, "EE", "|440.000|1320.000"},
    {"LactatingFatZeroIsBlank", "Lactating Cow", 20, {}, "EE", "||"},
    {"DryFatBlank", "Dry Cow", 20, [](Model& m) { m.Req_EEmin = 440, m.Req_EEmax = 1320; }, "EE", "||"},
    {"HeiferFatBlank", "Replacement Heifer", 20, {}, "EE", "||"},
    {"DmAndTdnBlank", "Lactating Cow", 20, {}, "DM", "||"},
    {"TdnBlank", "Replacement Heifer", 20, {}, "TDN", "||"},
    {"IntakeIsTheOnlyFixedValue", "Lactating Cow", 20.456, {}, "DMI", "20.460||"},
    {"EnergyRequirement", "Lactating Cow", 20, [](Model& m) { m.set_part(2, 8, 31.234); }, "NE_L", "|31.230|"},
    {"HeiferEnergyIsMe", "Replacement Heifer", 8, [](Model& m) { m.set_part(2, 8, 18.5); }, "ME_RU", "|18.500|"},
    {"CrudeProteinIsRdpPlusRup", "Dry Cow", 12, [](Model& m) { m.NRDPREQ = 1000.4, m.NRUPREQ = 500.3; }, "CP", "|1501.000|"},
    {"VitaminAKeepsEveryDigit", "Lactating Cow", 20, [](Model& m) { m.mineral(16).col[11] = 1200; }, "VIT-A", "|1200000.000|"},
    {"VitaminE", "Dry Cow", 12, [](Model& m) { m.mineral(18).col[11] = 1168; }, "VIT-E", "|1168.000|"},
    // A calf: D is the ration's dry matter; its totals are dietary, so they are its lower limits.
    {"CalfIntakeIsTheRationsDryMatter", "Young Calf", 0, [](Model& m) { m.NDMITOT = 1.2; }, "DMI", "1.200||"},
    {"CalfMilkOnlyCalciumStaysUnderItsUpper", "Young Calf", 0, [](Model& m) { m.NDMITOT = 1.2, m.mineral(1).col[11] = 10 * 1.2; }, "CALCIUM", "|12.000|21.600"},
    {"CalfEnergyAndProtein", "Young Calf", 0, [](Model& m) { m.NCLFNEMREQ = 1.75, m.NCLFCPMNT = 30.2, m.NCLFCPGRW = 100.4; }, "CP", "|131.000|"},
};

class EvaluationRowCells : public ::testing::TestWithParam<RowCase> {};

TEST_P(EvaluationRowCells, Hold) {
  const RowCase& c = GetParam();
  // Builds the rows for the case's type and intake, then compares the named row's three value
  // cells.
  EXPECT_EQ(cells(with_rows(c.type, c.d, c.set).ABMREQM, c.row), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluationRowCells, ::testing::ValuesIn(kRows), test::RowName());

// The whole runs: the calf's calcium lower limit lies under its upper, every cell is a number or blank.
TEST(EvaluationRows, WholeRunsGiveConsistentLimits) {
  for (const char* run : {"lactating", "dry", "heifer", "calf"}) {
    const Model m = evaluate(run, {1});
    ASSERT_FALSE(m.ABMREQM.empty()) << run;
    for (const auto& row : m.ABMREQM) {
      const std::string lower = problem_text::trim(row[3]), upper = problem_text::trim(row[4]);
      // Rows with only one limit, or none, are left out of the comparison.
      if (!lower.empty() && !upper.empty()) {
        EXPECT_LE(std::stod(lower), std::stod(upper)) << run << " " << row[0];
      }
      // Cells 2 to 4 hold the values, and none of them may contain '*'.
      for (int c = 2; c < 5; ++c) EXPECT_EQ(row[static_cast<std::size_t>(c)].find('*'), std::string::npos);
    }
  }
  // In the whole calf run, the ration's dry matter prints as the fixed intake, 1.200 kg.
  EXPECT_EQ(cells(evaluate("calf", {1}).ABMREQM, "DMI"), "1.200||");
}

}  // namespace
}  // namespace zelk::nrc
