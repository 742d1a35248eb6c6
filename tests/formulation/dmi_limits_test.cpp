#include "formulation/dmi_limits.h"

#include <gtest/gtest.h>

#include "core/problem/problem_text.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

using test::recorder;
namespace nc = nutrient_col;
const std::string B = kBlankCell;
std::string n3(double v) { return problem_text::str_num(v, 11, 3); }

struct MarginCase {
  const char* name;
  const char* margin;
  CellRow dmi;  // fixed, lower, upper
  int system;
  const char* box;  // part of the box text, nullptr for none
  CellRow result;
};

class DmiMargin : public ::testing::TestWithParam<MarginCase> {};

TEST_P(DmiMargin, WidensTheDmiRowOrSaysWhyNot) {
  const MarginCase& c = GetParam();
  if (c.box != nullptr) recorder().expect(c.box);
  RowList rows{{"DM", "%", B, B, B}, {"DMI", "Kg/Day", c.dmi[0], c.dmi[1], c.dmi[2]}};
  const bool changed = KMTEMNIPAYS({}, rows, {"DM", "DMI"}, c.margin, c.system, DmiMissingWording::Ran);
  EXPECT_EQ(changed, c.box == nullptr);
  EXPECT_EQ(rows[1][nc::BMFIX], c.result[0]);
  EXPECT_EQ(rows[1][nc::BMLLIMIT], c.result[1]);
  EXPECT_EQ(rows[1][nc::BMULIMIT], c.result[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DmiMargin,
    ::testing::Values(
        MarginCase{"five_on_fixed_20", "5", {n3(20), B, B}, 1, nullptr, {B, n3(19.048), n3(21)}},
        MarginCase{"ten_on_18_to_22", "10", {B, n3(18), n3(22)}, 1, nullptr, {B, n3(18.182), n3(22)}},
        MarginCase{"zero_gives_equal_limits", "0", {n3(20), B, B}, 1, nullptr, {B, n3(20), n3(20)}},
        MarginCase{"negative_changes_nothing", "-10", {n3(20), B, B}, 1, "negative", {n3(20), B, B}},
        MarginCase{"blank_changes_nothing", "  ", {n3(20), B, B}, 1, "No valid safety margin", {n3(20), B, B}},
        MarginCase{"inra_takes_a_lone_lower", "10", {B, n3(19), B}, 2, nullptr, {B, n3(17.273), n3(20.9)}},
        MarginCase{"nrc_lone_lower_has_no_base", "10", {B, n3(19), B}, 1, "DMI value not available!",
                   {B, n3(19), B}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelk
