// The NASEM report tables and the report text: layout by animal type, the worked cells,
// and golden reports of all nine sections for the four animal types on a made-up feed set.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/turkish_text.h"
#include "models/nasem/nasem_feed_fixture.h"
#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_report_text.h"
#include "support/golden_file.h"
#include "support/recording_channel.h"

namespace zelk::nasem::test {
namespace {

// name becomes both the test name and the golden file name. feeds indexes the made-up feed rows,
// and amounts runs parallel to feeds.
struct Animal {
  const char* name;
  NasemInputs in;
  std::vector<int> feeds;
  std::vector<double> amounts;
};

// Every animal shares breed, mature weight and temperature. A type other than the three named ones
// falls to the last branch, which holds the calf values. Ages are months times 30.5, so 48 months
// gives 1464 days.
NasemInputs animal(const char* type) {
  NasemInputs in;
  in.An_StatePhys = type;
  in.An_Breed = "Holstein";
  in.An_BW_mature = 700;
  in.Env_TempCurr = 20;
  const std::string t = type;
  if (t == "Lactating Cow") {
    in.An_BW = 650;
    in.An_AgeDay = 48 * 30.5;
    in.An_BCS = 3;
    in.An_LactDay = 120;
    in.An_GestDay = 40;
    in.An_AgeCalv1st = 24;
    in.Fet_BWbrth = 44;
    in.Trg_FrmGain = 0.1;
    in.Trg_MilkProd = 35;
    in.Trg_MilkFatp = 3.8;
    in.Trg_MilkTPp = 3.1;
    in.An_305RHA_MlkTP = 300;
    in.An_Parity_rl = 1.67;
  } else if (t == "Dry Cow") {
    in.An_BW = 700;
    in.An_AgeDay = 60 * 30.5;
    in.An_BCS = 3.25;
    in.An_GestDay = 250;
    in.Fet_BWbrth = 44;
    in.An_Parity_rl = 2;
  } else if (t == "Heifer") {
    in.An_BW = 400;
    in.An_AgeDay = 14 * 30.5;
    in.An_BCS = 3;
    in.Trg_FrmGain = 0.8;
    in.An_Parity_rl = 0;
  } else {
    in.An_BW = 60;
    in.An_AgeDay = 30;
    in.Trg_FrmGain = 0.5;
    in.An_Parity_rl = 0;
  }
  return in;
}

// A function-local static, so the text test and animals()[0] describe the same cow.
const Animal& lactating() {
  static const Animal a{"lactating_cow", animal("Lactating Cow"), {0, 1, 2, 3}, {10, 8, 4, 0.3}};
  return a;
}
// The order is fixed (lactating, dry, heifer, calf), because the tests and the golden
// instantiation refer to animals by index. The calf alone is fed feed 4.
const std::vector<Animal>& animals() {
  static const std::vector<Animal> list = {
      lactating(),
      {"dry_cow", animal("Dry Cow"), {0, 1, 2, 3}, {9, 2, 1, 0.2}},
      {"heifer", animal("Heifer"), {0, 1, 2, 3}, {6, 2, 1, 0.1}},
      {"calf", animal("Calf"), {4, 1, 2}, {0.8, 0.3, 0.2}},
  };
  return list;
}

// Intake is the sum of the amounts; for the lactating cow that is 10 + 8 + 4 + 0.3 = 22.3. Every
// feed gets the same last-vector value of 0.25.
NASEM_2020 run(const Animal& a) {
  double total = 0;
  for (double x : a.amounts) total += x;
  return NASEM_2020(a.in, made_up_rows(a.feeds), made_up_definitions(), total, a.amounts,
                    std::vector<double>(a.amounts.size(), 0.25));
}

// Data rows are joined with one blank between cells, and rule rows are concatenated directly. For
// example, cells "a" and "b" give "a b" as data but "ab" as a rule.
std::string joined(const ReportRow& row, bool rule) {
  std::string text;
  for (std::size_t c = 0; c < row.size(); ++c) text += (c > 0 && !rule ? " " : "") + row[c];
  return text;
}
// A row is a rule when every cell holds only underscores; an empty cell passes this check too. An
// empty row is not a rule.
bool is_rule(const ReportRow& row) {
  for (const auto& cell : row) {
    if (cell.find_first_not_of('_') != std::string::npos) return false;
  }
  return !row.empty();
}
// Row numbers are returned 1-based, so the first row is 1.
std::vector<int> rule_rows(const ReportTable& table) {
  std::vector<int> rows;
  for (std::size_t r = 0; r < table.size(); ++r) {
    if (is_rule(table[r])) rows.push_back(static_cast<int>(r + 1));
  }
  return rows;
}

TEST(NasemReportTables, LayoutByAnimalType) {
  zelk::test::RecordingChannel channel;
  for (const Animal& a : animals()) {
    const NASEM_2020 m = run(a);
    ASSERT_EQ(m.end, NasemRunEnd::Ran);
    const std::string type = a.in.An_StatePhys;
    const bool lact = type == "Lactating Cow", calf = type == "Calf";
    const std::size_t n = a.feeds.size();
    SCOPED_TRACE(type);
    // The calf gets half the rows of the first description table, and non-lactating animals get no
    // third table.
    EXPECT_EQ(m.AANIMAL_DESCRIP1.size(), calf ? 11u : 22u);
    EXPECT_EQ(m.AANIMAL_DESCRIP2.size(), lact ? 18u : 9u);
    EXPECT_EQ(m.AANIMAL_DESCRIP3.size(), lact ? 9u : 0u);
    for (const ReportRow& row : m.AANIMAL_DESCRIP1) {
      if (row.size() == 3) {
        // Lengths are counted with utf8_length, so a multi-byte character counts as one.
        EXPECT_EQ(utf8_length(joined(row, is_rule(row))), 57u);
      }
    }
    // The lactating tables carry one more row before their later rules, which shifts those rules
    // down by one.
    EXPECT_EQ(rule_rows(m.ANEL_ME_REQUIR), lact ? std::vector<int>({1, 4, 11, 14}) : std::vector<int>({1, 4, 10, 13}));
    EXPECT_EQ(rule_rows(m.APRT_AA_SUPP_REQUIR2),
              lact ? std::vector<int>({1, 3, 11, 16, 21}) : std::vector<int>({1, 3, 10, 15, 19}));
    EXPECT_EQ(m.APRT_AA_SUPP_REQUIR3.empty(), !lact);
    ASSERT_EQ(m.AMIN_WIT_REQ_DENSITY.size(), 27u);
    const std::size_t cells = lact ? 13 : calf ? 11 : 12;
    for (const ReportRow& row : m.AMIN_WIT_REQ_DENSITY) EXPECT_EQ(row.size(), cells);
    if (lact) {
      EXPECT_EQ(joined(m.AMIN_WIT_REQ_DENSITY[7], false).size(), 116u);
    }
    EXPECT_EQ(m.AENVIRON_IMPACT.size(), lact ? 15u : 9u);
    EXPECT_EQ(m.AENVIRON_IMPACT2.size(), 22u);
    EXPECT_EQ(m.ADS_DIET_INGREDIENTS.size(), n + 6);
    EXPECT_EQ(m.AING_MAC_NUT_CONTRUB.size(), n + 7);
    EXPECT_EQ(m.AING_MIN_CONTRUBUTION.size(), n + 7);
    EXPECT_EQ(m.AING_MIN_CONTRUBUTION2.size(), n + 7);
    // Rule rows joined without blanks are as long as data rows joined with them.
    for (const ReportTable* table : {&m.ADS_MAC_NUTRIENTS, &m.AENERGY_SUPLAY, &m.ANUTRI_CONTRIB_DE,
                                     &m.AFASCITES_SUPPLY, &m.APRT_AA_SUPP_REQUIR, &m.APRT_AA_SUPP_REQUIR5,
                                     &m.AENVIRON_IMPACT2, &m.AMIN_WIT_REQ_DENSITY2}) {
      // The reference width is the first row joined without blanks, so every checked table must
      // start with a row whose joined width matches its data rows.
      const std::size_t width = utf8_length(joined(table->front(), true));
      for (const ReportRow& row : *table) {
        if (row.size() > 1) {
          EXPECT_EQ(utf8_length(joined(row, is_rule(row))), width) << joined(row, false);
        }
      }
    }
  }
}

// A bare model whose fields are set by hand, then tabled.
TEST(NasemReportTables, CellsWorkedOut) {
  // A default-constructed model runs nothing. REPORT_ARRAYS builds the tables from whatever fields
  // are set at the time of the call.
  NASEM_2020 m;
  m.in.An_StatePhys = "Lactating Cow";
  m.An_ME_GE = 0.6;
  m.An_idRUP = 0.05;
  m.Body_MPUse_g_Trg = -250;
  m.An_RDPbal_g = -120;
  m.Ur_AAEnd_g[4] = 45.4;
  m.Dt_C160In = 0.25;
  m.An_VitAReq = 71500;
  m.REPORT_ARRAYS();
  // An_ME_GE 0.6 is printed as a percentage, 60.00.
  EXPECT_EQ(m.AENERGY_SUPLAY[7][3], "   60.00");
  // An_idRUP 0.05 appears as 5.000, which is 100 times the field value.
  EXPECT_EQ(m.ADS_MAC_NUTRIENTS[11][1], "      5.000");
  // Body_MPUse_g_Trg -250 shows as 0.250 here, and after it is reset to 0 the same cell shows
  // 0.000.
  EXPECT_EQ(m.APRT_AA_SUPP_REQUIR[13][1], "      0.250");
  // An_RDPbal_g -120 shows as -0.120, with its sign kept.
  EXPECT_EQ(m.APRT_AA_SUPP_REQUIR[8][1], "     -0.120");
  // Ur_AAEnd_g[4] 45.4 is printed without decimals, as 45.
  EXPECT_EQ(m.APRT_AA_SUPP_REQUIR5[9][1], "      45");
  EXPECT_EQ(m.AFASCITES_SUPPLY[6][3], "    250.000");  // kg/d printed as g/d
  EXPECT_EQ(m.AMIN_WIT_REQ_DENSITY2[6][3], "  71500.000");
  // Calling REPORT_ARRAYS a second time rebuilds the tables from the changed field.
  m.Body_MPUse_g_Trg = 0;
  m.REPORT_ARRAYS();
  EXPECT_EQ(m.APRT_AA_SUPP_REQUIR[13][1], "      0.000");
  // "Grazing Activity" has one cell less.
  const ReportRow& grazing = m.ANEL_ME_REQUIR[7];
  // The grazing row lacks one cell, so joined it is 12 characters shorter than row 4.
  EXPECT_EQ(joined(grazing, false).size() + 12, joined(m.ANEL_ME_REQUIR[4], false).size());
}

TEST(NasemReportTables, CostsLactoseAndLongNames) {
  zelk::test::RecordingChannel channel;
  NasemInputs in = animal("Lactating Cow");
  in.Trg_MilkLacp = 0;
  // 8.8 kg DM of hay at 88 % DM is 10 kg as fed; at 0.12346 a kg it costs 1.2346 a day.
  const NASEM_2020 one(in, made_up_rows({0}), made_up_definitions(), 8.8, {1}, {0.12346});
  // The daily cost appears with three decimals in row 4 and with two decimals, 1.23, in row 6.
  EXPECT_EQ(one.AING_MAC_NUT_CONTRUB[4][1], "   1.235");
  EXPECT_EQ(one.AING_MAC_NUT_CONTRUB[6][1], "    1.23");
  // With Trg_MilkLacp set to 0, this cell still reads 4.78.
  EXPECT_EQ(one.AANIMAL_DESCRIP2[6][1], "    4.78");
  EXPECT_EQ(one.ADS_MAC_NUTRIENTS[29][1], "      1.235");
  // Row 28 shows 123.460, which is 100 times the daily cost in row 29.
  EXPECT_EQ(one.ADS_MAC_NUTRIENTS[28][1], "    123.460");

  // The mineral mix, feed 3, comes first, and its long name is cut to 35 characters in the diet
  // table and to 30 in the contribution tables.
  const NASEM_2020 minerals(in, made_up_rows({3, 0}), made_up_definitions(), 10, {1, 9}, {0, 0});
  const std::string name = "Made-up Mineral Mix with a Name Too Long";
  EXPECT_EQ(minerals.ADS_DIET_INGREDIENTS[3][0], name.substr(0, 35));
  EXPECT_EQ(minerals.AING_MAC_NUT_CONTRUB[4][0], name.substr(0, 30));
  EXPECT_EQ(minerals.AING_MIN_CONTRUBUTION2[4][0], name.substr(0, 30));
}

// A constant time stamp keeps the report header identical from run to run, so the golden files can
// match.
std::tm fixed_clock() {
  std::tm now{};
  now.tm_year = 2026 - 1900;
  now.tm_mon = 11;
  now.tm_mday = 13;
  now.tm_hour = 9;
  now.tm_min = 5;
  now.tm_sec = 7;
  return now;
}

// Splits on the CRLF line ends the report writer produces.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(NasemReportText, SectionsOrderWidthsAndRules) {
  zelk::test::RecordingChannel channel;
  const NASEM_2020 cow = run(lactating());
  // The sections are requested as 7, 2, 4 and the check below expects them printed in ascending
  // order; section 1 was not asked for and must be absent.
  const std::string some = DOREPORT(cow, {7, 2, 4}, "Lactating Cow", fixed_clock());
  const auto p2 = some.find("2.- Diet Summary"), p4 = some.find("4.- Energy"), p7 = some.find("Report 7.-");
  EXPECT_TRUE(p2 < p4 && p4 < p7 && p7 != std::string::npos);
  EXPECT_EQ(some.find("1.- Animal Inputs"), std::string::npos);

  const std::vector<std::string> late = lines_of(DOREPORT(cow, {5, 6, 7, 8, 9}, "Lactating Cow", fixed_clock()));
  EXPECT_EQ(late[3], std::string(100, ' '));
  EXPECT_EQ(late[4], std::string(80, ' '));
  EXPECT_EQ(late[5], "   5.- Fatty Acid Supply");

  // Every line of a table is 3 blanks and W characters: the sections of one untitled table.
  for (const auto& [section, width] : {std::pair{5, 93u}, std::pair{3, 123u}}) {
    // From the seventh line on, every line is three blanks followed by the table width W.
    const auto lines = lines_of(DOREPORT(cow, {section}, "Lactating Cow", fixed_clock()));
    for (std::size_t i = 6; i < lines.size(); ++i) EXPECT_EQ(utf8_length(lines[i]), width) << lines[i];
  }
  const std::string all = DOREPORT(cow, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "Lactating Cow", fixed_clock());
  // Row 3 of the amino-acid flows: 127 characters of cells (the last a blank cell), filled to 135;
  // the underline runs from the third column to the end of the tenth.
  const auto flows = lines_of(all);
  const auto title = std::find(flows.begin(), flows.end(), "   6.4.- Duodenal AA Flows, g/d (a)");
  ASSERT_NE(title, flows.end());
  // Each of the 17 rows after the title is 138 characters: 3 blanks plus the 135-character fill.
  for (int row = 1; row <= 17; ++row) EXPECT_EQ((title + row)->size(), 138u) << row;
  const std::string underline = *(title + 3);
  // The underline starts at 3 + 8 + 1 + 11 + 1 = 24, past the indent, the 8-wide first cell, a
  // blank, the 11-wide second cell and another blank.
  EXPECT_EQ(underline.find('_'), 3u + 8 + 1 + 11 + 1);
  // The underline's last non-blank is at 3 + 127 - 11 - 1 = 118, so the final 11-wide blank cell
  // and its separator stay unfilled.
  EXPECT_EQ(underline.find_last_not_of(' '), 3u + 127 - 11 - 1);
  EXPECT_NE(all.find("   (a)\tAll flows"), std::string::npos);

  zelk::test::RecordingChannel channel2;
  const NASEM_2020 dry = run(animals()[1]);
  const std::vector<std::string> six = lines_of(DOREPORT(dry, {6}, "Dry Cow", fixed_clock()));
  const auto t62 = std::find(six.begin(), six.end(), "   6.2.- NP, CP and MP Supply and Use, g/d ");
  ASSERT_NE(t62, six.end());
  // In the dry cow's table 6.2, rows 10, 15 and 19 after the title are rules of 74 underscores
  // after the indent.
  for (int row : {10, 15, 19}) {
    const std::string line = *(t62 + row);
    EXPECT_EQ(line.substr(3, 74), std::string(74, '_')) << row;
  }
  // Without lactation the "(b) calculated" note is left out of section 6.
  EXPECT_EQ(DOREPORT(dry, {6}, "Dry Cow", fixed_clock()).find("(b) calculated"), std::string::npos);

  const NASEM_2020 heifer = run(animals()[2]);
  const std::vector<std::string> eight = lines_of(DOREPORT(heifer, {8}, "Heifer", fixed_clock()));
  const auto t81 = std::find(eight.begin(), eight.end(), "   8.1.-Water, Volatile Solids and Methane");
  ASSERT_NE(t81, eight.end());
  // Heifer row 9 after the title has 52 underscores and then a blank, and the next line is 80
  // spaces.
  EXPECT_EQ((t81 + 9)->substr(3, 53), std::string(52, '_') + " ");
  EXPECT_EQ(*(t81 + 10), std::string(80, ' '));
}

class NasemGoldenReport : public ::testing::TestWithParam<std::size_t> {};

// All nine sections are compared against a golden file named from the animal's name.
TEST_P(NasemGoldenReport, AllSections) {
  zelk::test::RecordingChannel channel;
  const Animal& a = animals()[GetParam()];
  const NASEM_2020 m = run(a);
  const std::string text = DOREPORT(m, {1, 2, 3, 4, 5, 6, 7, 8, 9}, a.in.An_StatePhys, fixed_clock());
  zelk::test::expect_golden(text, std::string(FIXTURE_DIR) + "/models/nasem_" + a.name + ".txt");
}

// Test names come from Animal::name, so each name must be a valid test name.
INSTANTIATE_TEST_SUITE_P(Animals, NasemGoldenReport, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return std::string(animals()[info.param].name); });

}  // namespace
}  // namespace zelk::nasem::test
