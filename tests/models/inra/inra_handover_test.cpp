// The INRA family in the requirement hand-over: a report is dated when it is written, while the
// dialogs check dates against the moment they opened.
#include "models/inra/inra_handover.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/folders.h"
#include "core/library/starter_data.h"
#include "core/problem/problem_text.h"
#include "inra_cattle_models.h"
#include "inra_small_ruminants.h"
#include "models/model_handover_fixture.h"
#include "models/report_checks.h"

namespace zelk::inra {
namespace {

class InraHandover : public zelk::test::ModelHandoverTest {};

// Every row an INRA model hands over names a nutrient of the starter INRA definitions exactly, so an INRA
// ration built on the requirements takes its feeds from the starter library without a matching question.
// The intake row is the ration's quantity row, filled by the program itself, not a library nutrient.
TEST(InraStarterNames, EveryHandedOverRowIsAStarterDefinition) {
  std::vector<std::string> defined;
  for (const StarterDefinition& d : starter_definitions(FeedLibrary::Inra2018)) defined.push_back(d.ABRRE);
  ASSERT_FALSE(defined.empty());
  const std::vector<InraInputs> animals = {
      test::example_dairy_cow(), test::beef_example1(), test::beef_example2(),
      test::cull_cow(true, 650, 1.0, 3.0, 5, "Middle", 0), test::growing(1, 300, 1.2), test::growing(3, 400, 1.0),
      test::suckling_ewe(), test::ewe_before_lambing(), LambInputs{25, 200}, test::lactating_goat(),
      test::dry_saanen(), test::example_kid()};
  std::size_t names = 0;
  for (const InraInputs& animal : animals) {
    const std::optional<RequirementModelResult> result = inra_row_result(animal);
    ASSERT_TRUE(result.has_value()) << static_cast<int>(inra_kind_of(animal));
    for (const CellRow& row : result->rows) {
      const std::string name = problem_text::trim(row[0]);
      if (name == "DMI") continue;
      ++names;
      EXPECT_NE(std::find(defined.begin(), defined.end(), name), defined.end())
          << name << " of kind " << static_cast<int>(inra_kind_of(animal));
    }
  }
  EXPECT_GT(names, 50u);
}

TEST_F(InraHandover, ReportCarriesTheTimeItIsWrittenNotWhenTheDialogOpened) {
  std::filesystem::create_directories(CTEMPPATH);
  // The clock moves on between calls: the user spends six minutes in the dialogs.
  std::vector<std::tm> ticks;
  std::tm opened = zelk::test::fixed_report_clock();
  std::tm written = opened;
  written.tm_min += 6, written.tm_sec = 41;
  ticks = {opened, written, written};
  std::size_t next = 0;
  std::tm seen_by_dialog{};
  register_inra_models(
      [&seen_by_dialog](WindowHandle, const std::tm& today) -> std::optional<InraInputs> {
        seen_by_dialog = today;
        return InraInputs{test::example_dairy_cow()};
      },
      [&] { return ticks[std::min(next++, ticks.size() - 1)]; });
  const RequirementModelEntry* entry = requirement_models().find(RequirementModelKind::INRA);
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE((*entry)(WindowHandle{}, 2).has_value());

  const std::string path = inra_report_path(InraKind::DairyCow);
  EXPECT_EQ(shown_, path);
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Date: 07/03/2026  Time: 09:11:41"), std::string::npos) << text.substr(0, 400);
  EXPECT_EQ(text.find("09:05:03"), std::string::npos);
  EXPECT_EQ(seen_by_dialog.tm_min, 5);
}

}  // namespace
}  // namespace zelk::inra
