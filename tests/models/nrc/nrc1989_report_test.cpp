// The NRC 1989 requirement reports: goldens of the summaries and the detailed protein section at a
// fixed clock, their line frame, and the field widths the reports print.
#include "models/nrc/nrc1989_report.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/problem/problem_text.h"
#include "models/nrc/nrc1989_animals.h"
#include "models/report_checks.h"
#include "support/row_name.h"

namespace zelk::nrc {
namespace {

using zelk::test::fixed_report_clock;
using zelk::test::report_line_with;
using zelk::test::report_lines;

const std::string kEndLine = std::string(49, ' ') + "<>" + std::string(49, ' ');

Nrc1989Inputs kind(Nrc1989Inputs in, int report_kind) {
  in.report_kind = report_kind;
  return in;
}

// A cow fed below her need (80 % of NE_L): her weight loss takes the protein for weight change to its floor.
Nrc1989Inputs losing_cow() {
  Nrc1989Inputs in = worked::cow();
  in.feed_status = 2, in.nel_ratio = 0.8, in.report_kind = 2;
  return in;
}

struct ReportCase {
  const char* name;
  Nrc1989Inputs in;
  const char* golden;
  std::size_t lines;
  // A line part whose figure was computed apart from the published equations: the open cow's NE_L,
  // 0.08 x 600^0.75 for maintenance + 30 kg x (0.3512 + 0.0962 x 3.5) for milk = 30.3355 Mcal.
  const char* figure = nullptr;
};

const ReportCase kReports[] = {
    {"CowSummary", kind(worked::cow(), 1), "nrc1989_cow_summary.txt", 37,
     "NET ENERGY LACTATION (NE_L):                 30.34 Mcal"},
    {"GrowingDetailed", kind(worked::heifer(), 2), "nrc1989_growing_detailed.txt", 91},
    {"LosingCowDetailed", losing_cow(), "nrc1989_cow_loss_detailed.txt", 94},
    // The chooser allows a bull the summary only; asked for more, he still gets the summary, ended.
    {"BullAskedForDetailed", kind(worked::bull(), 2), "nrc1989_bull.txt", 32},
};

class Nrc1989Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Nrc1989Report, MatchesGoldenInItsFrame) {
  const NUTREQESTIMATE model(GetParam().in);
  const std::string text = nrc1989_report(model, fixed_report_clock());
  zelk::test::expect_report(text, GetParam().golden, GetParam().lines);
  const std::vector<std::string> lines = report_lines(text);
  EXPECT_EQ(lines.back(), kEndLine);
  // One end mark: a detailed report's summary leaves its own out.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kEndLine), 1);
  if (GetParam().figure != nullptr) {
    EXPECT_NE(text.find(GetParam().figure), std::string::npos) << GetParam().figure;
  }
}

INSTANTIATE_TEST_SUITE_P(Types, Nrc1989Report, ::testing::ValuesIn(kReports),
                         test::RowName());

std::string padded(const std::string& text) { return problem_text::pad_right(text, 100); }

TEST(Nrc1989ReportLines, RequirementLinesKeepTheirFields) {
  const std::string growing = nrc1989_report(NUTREQESTIMATE(worked::heifer()), fixed_report_clock());
  EXPECT_EQ(report_line_with(growing, "(DMI)"),
            padded("       DRY MATTER INTAKE (DMI):" + std::string(21, ' ') + " 6.66 Kg & %L.W.  2.22"));
  EXPECT_EQ(report_line_with(growing, "RUP/PI"), padded("       RUP/PI:" + std::string(47, ' ') + " %PI " +
                                                       report_line_with(growing, "RUP/PI").substr(66, 5)));
  EXPECT_EQ(report_line_with(growing, "Fed/NRC"), padded("       ENERGY CONCENTRATION (Fed/NRC Est.:  1.00"));
  EXPECT_EQ(report_line_with(growing, "LARGE"), padded("       FEMALE LARGE BREED"));

  const std::string cow = nrc1989_report(NUTREQESTIMATE(worked::cow()), fixed_report_clock());
  EXPECT_EQ(report_line_with(cow, "LACTATIONS"), padded("       NUMBER OF LACTATIONS:  3"));
  EXPECT_EQ(report_line_with(cow, "NE_L RATIO"), padded("       FEED NE_L/REQUIREMENT NE_L RATIO : 1.00"));
  EXPECT_EQ(report_line_with(cow, "WEIGHT CHANGE"), padded("       WEIGHT CHANGE IN LACTATION (Kg):  0.000"));
  EXPECT_NE(report_line_with(cow, "CALCIUM (CA):").find(" g & %KM "), std::string::npos);
  EXPECT_NE(report_line_with(cow, "(NE_L):"), "");
  EXPECT_EQ(report_line_with(cow, "(NE_M):"), "");

  const std::string bull = nrc1989_report(NUTREQESTIMATE(worked::bull()), fixed_report_clock());
  EXPECT_NE(report_line_with(bull, "CALCIUM (CA):").find(" g & %DM "), std::string::npos);
  EXPECT_EQ(report_line_with(bull, "(NE_G):").substr(52, 5), " 0.00");
}

// The start of a detailed line: 7 blanks and the label padded to its field (counted in characters).
std::string detail_start(const std::string& label, std::size_t width) {
  return "       " + problem_text::pad_right(label, width);
}

TEST(Nrc1989ReportLines, DetailedSectionAmountsAndShares) {
  const std::string text = nrc1989_report(NUTREQESTIMATE(losing_cow()), fixed_report_clock());
  const std::vector<std::string> lines = report_lines(text);
  const auto detail = lines.end() - 59;
  EXPECT_EQ(detail[0], std::string(100, ' '));
  // Lines 8 and 41 print the floored weight-change protein (-187.5 g, ties away from zero).
  EXPECT_EQ(detail[7], padded(detail_start("EMİLEN FARK (Difference) PROTEİNİ:", 50) + " -188 g"));
  EXPECT_EQ(detail[40], padded(detail_start("NET FARK (Difference) PROTEİNİ:", 50) + " -188 g"));
  EXPECT_TRUE(detail[20].starts_with(detail_start("EMİLEN PROTEİN/PROTEİN TÜKETİMİ:", 50) + "% ")) << detail[20];
  EXPECT_TRUE(detail[45].starts_with(detail_start("EMİLEN FARK (Difference) PROTEİNİ/PROTEİN TÜKETİMİ:", 51) + "% "))
      << detail[45];
  EXPECT_TRUE(detail[12].starts_with(detail_start("BAKTERİYAL HAM PROTEİN: ", 50))) << detail[12];
  EXPECT_TRUE(detail[26].starts_with(detail_start("EMİLEN YAŞAMA PAYI PROTEiNİ:", 50))) << detail[26];
}

TEST(Nrc1989ReportLines, NothingForAnIncompleteAnimal) {
  Nrc1989Inputs in = worked::cow();
  in.pregnancies = 0;
  EXPECT_EQ(nrc1989_report(NUTREQESTIMATE(in), fixed_report_clock()), "");
}

}  // namespace
}  // namespace zelk::nrc
