// The NRC 2001 model in the requirement hand-over: rows and kept inputs reach the problem only when
// they are taken; report mode leaves the problem alone.
#include "models/nrc/nrc2001_handover.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "models/model_handover_fixture.h"
#include "models/model_report.h"
#include "models/nrc/nrc2001_report.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk::nrc {
namespace {

using test::recorder;

// Builds a calf entry with its inputs and three kept pages. The tests call it again inside
// assertions, so each call must give the same values.
Nrc2001Entry calf_entry() {
  Nrc2001Entry e;
  e.inputs.animal_type = kCalfText;
  e.inputs.NCALFLW = 45, e.inputs.NCALFTEMP = 20, e.inputs.NADGWANT = 400;
  e.inputs.CCALFFEED = "Breeding-Milk/Substitute feed";
  e.page1 = {"4", "45.0", "20.0"};
  e.page2 = {"4", ".F."};
  e.page3 = {"65"};
  return e;
}

// Fixture whose register_with installs the NRC 2001 model with a picker that ignores the window
// and returns the given entry. std::nullopt plays the user cancelling.
class Nrc2001Handover : public test::ModelHandoverTest {
 protected:
  void register_with(std::optional<Nrc2001Entry> entry) {
    register_nrc2001_model([entry](WindowHandle) { return entry; });
  }
};

// An accepted entry replaces the rows: 16 of them, tagged NRC_DC_01, with the animal type as the
// first description line. Pages 1 and 3 are stored and the data-changed flag is raised.
TEST_F(Nrc2001Handover, AcceptedRowsBringTagDescriptionAndKeptPages) {
  register_with(calf_entry());
  EXPECT_EQ(run_handover(kNUTREQESTDC01, {}), HandoverOutcome::Replaced);
  const ActiveProblem& p = active_problem();
  EXPECT_EQ(p.AAKTBMADI.size(), 16u);
  EXPECT_EQ(p.CREQMODEL, "NRC_DC_01");
  EXPECT_EQ(p.AAKTADESC.front(), "TYPE: CALF/VEAL");
  EXPECT_EQ(p.ANRC01PAGE1, calf_entry().page1);
  EXPECT_EQ(p.ANRC01PAGE3, calf_entry().page3);
  EXPECT_TRUE(p.LANIDATACHG);
}

// With no entry the outcome is Cancelled. Once limited rows exist, the hand-over asks about
// substitution, and answering No must leave the stored page, the model tag and the flag untouched.
TEST_F(Nrc2001Handover, CancelAndDeclineLeaveTheProblemsInputs) {
  register_with(std::nullopt);
  EXPECT_EQ(run_handover(kNUTREQESTDC01, {}), HandoverOutcome::Cancelled);
  EXPECT_FALSE(active_problem().LANIDATACHG);

  add_limited_rows({"DMI", "CP", "NDF"});
  ActiveProblem& p = active_problem();
  p.ANRC01PAGE1 = {"old"};
  register_with(calf_entry());
  recorder().expect("Substitute for available needs?", BoxAnswer::No);
  EXPECT_EQ(run_handover(kNUTREQESTDC01, {}), HandoverOutcome::Declined);
  EXPECT_EQ(p.ANRC01PAGE1, std::vector<std::string>{"old"});
  EXPECT_EQ(p.CREQMODEL, "");
  EXPECT_FALSE(p.LANIDATACHG);
}

// Calls the registered entry directly with mode 2, which returns nothing. The report goes into
// CTEMPPATH, so the folder is created first. shown_ holds the path that was displayed.
TEST_F(Nrc2001Handover, ReportModeWritesAndShowsTheReportOnly) {
  register_with(calf_entry());
  std::filesystem::create_directories(CTEMPPATH);
  const RequirementModelEntry* entry = requirement_models().find(RequirementModelKind::NRDAIRYCATLE01);
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE((*entry)(WindowHandle{}, 2).has_value());
  EXPECT_EQ(shown_, nrc2001_report_path());
  EXPECT_TRUE(std::filesystem::exists(nrc2001_report_path()));
  EXPECT_TRUE(active_problem().ANRC01PAGE1.empty());
  EXPECT_FALSE(active_problem().LANIDATACHG);
}

}  // namespace
}  // namespace zelk::nrc
