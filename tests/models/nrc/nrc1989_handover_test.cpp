// The NRC 1989 model as choice 1 of the requirement hand-over: rows, tag, type and kept inputs reach
// the problem only when taken; Cancel, missing inputs and report mode leave the problem alone, and
// report mode writes and shows the report.
#include "models/nrc/nrc1989_handover.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "models/model_handover_fixture.h"
#include "models/model_report.h"
#include "models/nrc/nrc1989_report.h"
#include "models/report_checks.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk::nrc {
namespace {

// Builds a complete type-2 entry, the worked cow, with nine kept strings. The tests take it as the
// accepted animal and derive incomplete animals from it by zeroing a single input.
Nrc1989Entry cow_entry() {
  Nrc1989Entry e;
  e.inputs.type = 2, e.inputs.live_weight = 600, e.inputs.energy = 1, e.inputs.milk = 30;
  e.inputs.milk_fat = 3.5, e.inputs.pregnancies = 3, e.inputs.feed_status = 1;
  e.kept = {"1.00", "600", "30", "3.50", "0", "3", "", "", "1"};
  return e;
}

class Nrc1989Handover : public test::ModelHandoverTest {
 protected:
  // Checks the four fields a taken entry writes. After a Cancel or a report run the tag must be
  // empty, the type 0, the lactation array empty and the data-changed flag unset.
  void expect_problem_untouched() const {
    const ActiveProblem& p = active_problem();
    EXPECT_EQ(p.CREQMODEL, "");
    EXPECT_EQ(p.NNRC89TYPE, 0);
    EXPECT_TRUE(p.ANRC89LACT.empty());
    EXPECT_FALSE(p.LANIDATACHG);
  }
  // The registered chooser records each mode it is asked for in modes_ and returns the entry it
  // was given. An empty optional plays the part of Cancel.
  void register_with(std::optional<Nrc1989Entry> entry) {
    register_nrc1989_model([this, entry](WindowHandle, int mode) {
      modes_.push_back(mode);
      return entry;
    });
  }
  std::vector<int> modes_;
};

TEST_F(Nrc1989Handover, AcceptedRowsBringTagTypeDescriptionAndKeptArray) {
  register_with(cow_entry());
  // Choice 1 runs the chooser once, in mode 1, and the outcome is Replaced. The problem then holds
  // 15 requirement rows.
  EXPECT_EQ(run_handover(kNUTREQESTDC, {}), HandoverOutcome::Replaced);
  const ActiveProblem& p = active_problem();
  EXPECT_EQ(modes_, std::vector<int>{1});
  EXPECT_EQ(p.AAKTBMADI.size(), 15u);
  EXPECT_EQ(p.CREQMODEL, "NRC_DC_89");
  EXPECT_EQ(p.NNRC89TYPE, 2);
  EXPECT_EQ(p.AAKTADESC.front(), "TYPE: PREGNANT & LACTATING COW");
  EXPECT_EQ(p.ANRC89LACT, cow_entry().kept);
  // A cow's kept inputs go to the lactation array only, so the growing array stays empty.
  EXPECT_TRUE(p.ANRC89GROW.empty());
  EXPECT_TRUE(p.LANIDATACHG);
}

TEST_F(Nrc1989Handover, RowResultCarriesNoNe) {
  const std::optional<RequirementModelResult> result = nrc1989_row_result(cow_entry());
  ASSERT_TRUE(result);
  // This model leaves NE unset, and its nine description lines are the cow's nine description
  // lines.
  EXPECT_FALSE(result->NE);
  EXPECT_EQ(result->model_tag, "NRC_DC_89");
  EXPECT_EQ(result->description.size(), 9u);
}

TEST_F(Nrc1989Handover, CancelAndMissingInputHandNothingOver) {
  Nrc1989Entry missing = cow_entry();
  missing.inputs.live_weight = 0;
  // Both the empty optional and an entry without live weight end as Cancelled. The problem is
  // checked once, after both runs.
  for (const std::optional<Nrc1989Entry>& entry : {std::optional<Nrc1989Entry>(), std::optional(missing)}) {
    register_with(entry);
    EXPECT_EQ(run_handover(kNUTREQESTDC, {}), HandoverOutcome::Cancelled);
  }
  expect_problem_untouched();
}

TEST_F(Nrc1989Handover, ReportModeWritesAndShowsTheReportOnly) {
  // The report is written under CTEMPPATH, so that folder must exist before the model runs in mode
  // 2.
  std::filesystem::create_directories(CTEMPPATH);
  register_with(cow_entry());
  const RequirementModelEntry* model = requirement_models().find(RequirementModelKind::NUTREQESTIMATE);
  ASSERT_NE(model, nullptr);
  // Mode 2 returns false because nothing is handed over, yet the report is written and its path
  // reaches the show hook recorded in shown_.
  EXPECT_FALSE((*model)({}, 2));
  EXPECT_EQ(modes_, std::vector<int>{2});
  EXPECT_EQ(shown_, nrc1989_report_path());
  EXPECT_EQ(nrc1989_report_path(), CTEMPPATH + "/ZEKSBIH.TXT");
  EXPECT_NE(zelk::test::read_file(nrc1989_report_path()).find("TYPE: PREGNANT & LACTATING COW"),
            std::string::npos);
  expect_problem_untouched();

  // An incomplete animal: no report, nothing shown.
  std::filesystem::remove(nrc1989_report_path());
  // With the first report removed and shown_ cleared, the next checks see only what the incomplete
  // animal produces.
  shown_.clear();
  Nrc1989Entry missing = cow_entry();
  missing.inputs.pregnancies = 0;
  register_with(missing);
  EXPECT_FALSE((*model)({}, 2));
  EXPECT_FALSE(std::filesystem::exists(nrc1989_report_path()));
  EXPECT_EQ(shown_, "");
}

}  // namespace
}  // namespace zelk::nrc
