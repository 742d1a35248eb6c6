// The NRC beef model in the requirement hand-over: rows, description, tag, NE and kept pages reach the
// problem only when they are taken; report mode writes and shows the report and leaves the problem alone.
#include "models/nrc/beef_handover.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "core/folders.h"
#include "models/nrc/beef_report.h"
#include "models/model_handover_fixture.h"
#include "models/report_checks.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk::nrc {
namespace {

using test::recorder;

// A dry cow of 48 months and 520 kg, 120 days pregnant, gaining 0.5 kg/day. Its four page arrays
// have 13, 13, 9 and 12 entries. These are the sizes kept_arrays gives, so the tests can compare
// them one element at a time with what the problem keeps.
BeefEntry dry_cow_entry() {
  BeefEntry e;
  e.inputs.NHAYTIP = kDryCow;
  e.inputs.age_months = 48, e.inputs.NCANAG = 520, e.inputs.NBSAGIR = 550, e.inputs.NICAARTISI = 0.5;
  e.inputs.pregnancy_days = 120, e.inputs.NBUZAGARALIGI = 12, e.inputs.NBEKBUZDOGAG = 36;
  e.page1 = {"48", "1", "520", "5", "550", "0.5", "1", ".T.", ".F.", ".F.", "1", "1", "1"};
  e.page2 = {"1", ".T.", ".F.", "1", "", "", "", "3", "3", "1", "", "60", ""};
  e.page3 = {"1", "20", "20", "1", "1", "1", "1", "1", "1"};
  e.page4 = {"120", "0", "0", "0.00", "0", "0", "0.00", "0.00", "0.00", "15", "12", "36"};
  return e;
}

// Same inputs, but the type is breeding bull and page 4 is emptied, so the handover has no fourth
// page to store.
BeefEntry bull_entry() {
  BeefEntry e = dry_cow_entry();
  e.inputs.NHAYTIP = kBreedingBull;
  e.page4.clear();
  return e;
}

class BeefHandover : public test::ModelHandoverTest {
 protected:
  // The chooser ignores its window and returns the same entry on every call; std::nullopt plays
  // the user cancelling. The report clock comes from the test support's fixed clock.
  static void register_with(std::optional<BeefEntry> entry) {
    register_beef_model([entry](WindowHandle) { return entry; }, [] { return test::fixed_report_clock(); });
  }
};

TEST_F(BeefHandover, AcceptedRowsBringTagNeDescriptionAndKeptPages) {
  register_with(dry_cow_entry());
  EXPECT_EQ(run_handover(kNUTREQESTBC, {}), HandoverOutcome::Replaced);
  const ActiveProblem& p = active_problem();
  // The row count depends on the type: 17 for this dry cow against 18 for the bull in the next
  // test.
  EXPECT_EQ(p.AAKTBMADI.size(), 17u);
  EXPECT_EQ(p.CREQMODEL, "NRC_BC_01");
  EXPECT_EQ(p.AAKTADESC.front(), "TYPE: PREGNANT/LACTATING/DRY COW");
  EXPECT_EQ(p.NBCTYPE, kDryCow);
  EXPECT_EQ(p.ABCPAGE1, dry_cow_entry().page1);
  EXPECT_EQ(p.ABCPAGE4, dry_cow_entry().page4);
  // 0.5 is the entry's NICAARTISI, also written as page1[5].
  EXPECT_DOUBLE_EQ(p.NBCP1DEGER, 0.5);
  EXPECT_TRUE(std::isfinite(p.NBCNETOT));
  EXPECT_GT(p.NBCNETOT, 0);
  EXPECT_TRUE(p.LANIDATACHG);
}

TEST_F(BeefHandover, TypesWithoutCowDataKeepTheFormerFourthPage) {
  // The fourth page is set before the handover. The bull entry carries an empty page 4, so finding
  // the old array afterwards shows it is kept, not cleared.
  ActiveProblem& p = active_problem();
  p.ABCPAGE4 = dry_cow_entry().page4;
  register_with(bull_entry());
  EXPECT_EQ(run_handover(kNUTREQESTBC, {}), HandoverOutcome::Replaced);
  EXPECT_EQ(p.NBCTYPE, kBreedingBull);
  EXPECT_EQ(p.ABCPAGE4, dry_cow_entry().page4);
  EXPECT_EQ(p.AAKTBMADI.size(), 18u);
}

TEST_F(BeefHandover, CancelAndDeclineLeaveTheProblemsInputs) {
  register_with(std::nullopt);
  EXPECT_EQ(run_handover(kNUTREQESTBC, {}), HandoverOutcome::Cancelled);
  EXPECT_FALSE(active_problem().LANIDATACHG);
  EXPECT_EQ(active_problem().NBCTYPE, 0);

  // With limited rows already present, the handover asks before it replaces them; the recorder
  // answers No to that box.
  add_limited_rows({"DMI", "CP", "NE_M"});
  ActiveProblem& p = active_problem();
  p.ABCPAGE1 = {"old"};
  register_with(dry_cow_entry());
  recorder().expect("Substitute for current needs?", BoxAnswer::No);
  EXPECT_EQ(run_handover(kNUTREQESTBC, {}), HandoverOutcome::Declined);
  // On a decline, none of the entry's pages, type, model tag or changed flag reach the problem.
  EXPECT_EQ(p.ABCPAGE1, std::vector<std::string>{"old"});
  EXPECT_EQ(p.NBCTYPE, 0);
  EXPECT_EQ(p.CREQMODEL, "");
  EXPECT_FALSE(p.LANIDATACHG);
}

TEST_F(BeefHandover, ReportModeWritesAndShowsTheReportOnly) {
  register_with(dry_cow_entry());
  // The temporary folder is made before the run, because the report file is looked for on disk
  // afterwards.
  std::filesystem::create_directories(CTEMPPATH);
  const RequirementModelEntry* entry = requirement_models().find(RequirementModelKind::NR_BEEF_CATLE);
  ASSERT_NE(entry, nullptr);
  // The second argument is the mode. In mode 2 the entry returns no value, so nothing is handed
  // over even though the chooser offered the dry cow.
  EXPECT_FALSE((*entry)(WindowHandle{}, 2).has_value());
  EXPECT_EQ(shown_, beef_report_path());
  EXPECT_TRUE(std::filesystem::exists(beef_report_path()));
  EXPECT_TRUE(active_problem().ABCPAGE1.empty());
  EXPECT_EQ(active_problem().NBCTYPE, 0);
  EXPECT_FALSE(active_problem().LANIDATACHG);

  // Another mode computes nothing it shows and writes nothing.
  std::filesystem::remove(beef_report_path());
  // Cleared so the empty check after mode 3 cannot be met by, or fail on, the path shown by the
  // mode 2 run.
  shown_.clear();
  EXPECT_FALSE((*entry)(WindowHandle{}, 3).has_value());
  EXPECT_FALSE(std::filesystem::exists(beef_report_path()));
  EXPECT_EQ(shown_, "");
}

}  // namespace
}  // namespace zelk::nrc
