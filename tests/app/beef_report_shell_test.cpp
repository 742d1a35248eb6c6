// The shell's NRC requirement-report command with the beef model: the model choice, the type and input
// dialogs, and the report in a pad; the problem keeps its inputs.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "app/pad/pad_fixture.h"
#include "app/requirement_reports.h"
#include "core/problem/active_problem.h"
#include "formulation/requirement_handover.h"
#include "formulation/ui/solution_viewers.h"
#include "models/model_report.h"
#include "models/nrc/beef_report.h"
#include "models/nrc/ui/beef_dialogs.h"

namespace zelk {
namespace {

// The third choice of the model dialog: the NRC beef model.
void choose_beef_model(QDialog& dialog) {
  // A reference dynamic_cast throws if a different dialog opened, so a wrong dialog order fails
  // the test.
  auto& choice = dynamic_cast<NRCSIMSECIM_DLG&>(dialog);
  choice.CB_NRC_B2001->click();
  choice.PBTAMAM->click();
}

// The fixture replaces the global model list and report viewer for each test and restores them
// afterwards. forget_beef_oks on both sides keeps remembered answers from passing between tests.
class BeefReportFromTheShell : public ::testing::Test, public test::PadFixture {
 protected:
  void SetUp() override {
    saved_models_ = requirement_models();
    saved_viewer_ = model_report_viewer();
    nrc::forget_beef_oks();
    nrc::install_beef_model();
    install_model_report_viewer();
    // Starts each test from a reset problem, so the checks after the command show that it changed
    // nothing.
    active_problem().reset();
  }
  void TearDown() override {
    requirement_models() = saved_models_;
    model_report_viewer() = saved_viewer_;
    nrc::forget_beef_oks();
  }
  RequirementModels saved_models_;
  ModelReportViewer saved_viewer_;
};

TEST_F(BeefReportFromTheShell, BreedingBullReportOpensInAPad) {
  // Modal dialogs are answered in the order scripted, and each label names its step in failure
  // messages.
  test::modal_script()
      .then(
          choose_beef_model, "model choice")
      .then(
          [](QDialog& dialog) {
            auto& d = dynamic_cast<nrc::BC_HAYTIP_SEC&>(dialog);
            // Checks the preselected type, then switches to the type whose report is checked
            // below.
            EXPECT_TRUE(d.RB_BGBESI->isChecked());
            d.RB_DBOGA->click();
            d.PBTAMAM->click();
          },
          "type")
      .then(
          [](QDialog& dialog) {
            auto& d = dynamic_cast<nrc::BC_GROWFINISH_TAB&>(dialog);
            using F = nrc::BeefField;
            // The four input fields are filled as text, just as a user would type them.
            for (auto [f, t] : {std::pair{F::YAS, "24"}, {F::CANAG, "625"}, {F::BSAGIR, "1000"},
                                {F::ICAARTISI, "0.5"}}) {
              d.field(f)->setText(t);
            }
            d.OCCPBTAMAM->click();
          },
          "bull");
  // Exactly one pad is expected, holding the report.
  NREQESTIMATE(host_);
  ASSERT_EQ(pads_.ARECHILDREN.size(), 1u);
  EXPECT_NE(text(0).find("TYPE: BREEDING BULL"), std::string::npos);
  EXPECT_NE(text(0).find("NET ENERGY GAIN (NE_K):"), std::string::npos);
  // The report file's path is recorded in CSONRAPDOSYA.
  EXPECT_EQ(CSONRAPDOSYA, nrc::beef_report_path());
  // The type, the first page and the change flag keep their reset values after the report.
  EXPECT_EQ(active_problem().NBCTYPE, 0);
  EXPECT_TRUE(active_problem().ABCPAGE1.empty());
  EXPECT_FALSE(active_problem().LANIDATACHG);
}

TEST_F(BeefReportFromTheShell, CancelInTheTypeDialogShowsNothing) {
  test::modal_script()
      .then(
          choose_beef_model, "model choice")
      .then([](QDialog& dialog) { dynamic_cast<nrc::BC_HAYTIP_SEC&>(dialog).PBIPTAL->click(); }, "type");
  NREQESTIMATE(host_);
  EXPECT_TRUE(pads_.ARECHILDREN.empty());
}

}  // namespace
}  // namespace zelk
