// The INRA family in the requirement hand-over: a report is dated when it is written, while the
// dialogs check dates against the moment they opened.
#include "models/inra/inra_handover.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/folders.h"
#include "inra_cattle_models.h"
#include "models/model_handover_fixture.h"
#include "models/report_checks.h"

namespace zelk::inra {
namespace {

class InraHandover : public zelk::test::ModelHandoverTest {};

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
