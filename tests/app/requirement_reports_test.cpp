// The shell's NRC requirement-report command: model choice, the model's dialogs, its report in a pad.
#include "app/requirement_reports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/pad/pad_fixture.h"
#include "core/problem/active_problem.h"
#include "formulation/requirement_handover.h"
#include "formulation/ui/solution_viewers.h"
#include "models/model_report.h"
#include "models/nrc/nrc1989_handover.h"
#include "models/nrc/nrc1989_report.h"
#include "models/nrc/nrc2001_report.h"
#include "models/nrc/ui/nrdcatle2001.h"
#include "support/gui_input.h"

namespace zelk {
namespace {

// The program's start-up registrations: the NRC 2001 model and the report pad as the models' viewer.
class RequirementReports : public ::testing::Test, public test::PadFixture {
 protected:
  // Keeps the model registry and the report viewer before installing the NRC 2001 model and the
  // pad viewer, so TearDown can put both back for the tests that follow.
  void SetUp() override {
    saved_models_ = requirement_models();
    saved_viewer_ = model_report_viewer();
    nrc::install_nrc2001_model();
    install_model_report_viewer();
  }
  void TearDown() override {
    requirement_models() = saved_models_;
    model_report_viewer() = saved_viewer_;
  }
  RequirementModels saved_models_;
  ModelReportViewer saved_viewer_;
};

// The model choice picks NRC 2001 and its dialog is filled with a type and two page fields. The
// report must open in one pad and CSONRAPDOSYA must name the NRC 2001 report. The active problem's
// page data and change flag must stay untouched.
TEST_F(RequirementReports, Nrc2001ReportOpensInAPadAndLeavesTheProblemAlone) {
  active_problem().reset();
  nrc::forget_last_nrc2001_ok();
  test::modal_script()
      .then(
          [](QDialog& dialog) {
            auto& choice = dynamic_cast<NRCSIMSECIM_DLG&>(dialog);
            choice.CB_NRC_S2001->click();
            choice.PBTAMAM->click();
          },
          "model choice")
      .then(
          [](QDialog& dialog) {
            auto& d = dynamic_cast<nrc::NRDCATLE2001&>(dialog);
            test::choose(d.ODCCB_HAYTIPI, 3);
            d.field(nrc::PageField::ADG)->setText("400");
            d.field(nrc::PageField::BCA)->setText("45.0");
            d.OCCPBTAMAM->click();
          },
          "NRC 2001 dialog");
  NREQESTIMATE(host_);
  ASSERT_EQ(pads_.ARECHILDREN.size(), 1u);
  EXPECT_NE(text(0).find("TYPE: YOUNG CALF/VEAL"), std::string::npos);
  EXPECT_EQ(CSONRAPDOSYA, nrc::nrc2001_report_path());
  EXPECT_TRUE(active_problem().ANRC01PAGE1.empty());
  EXPECT_FALSE(active_problem().LANIDATACHG);
}

// The first choice runs whatever NRC 1989 model is registered (its dialogs stand in here); its report
// reaches the pad the same way.
TEST_F(RequirementReports, Nrc1989ReportOpensInAPad) {
  active_problem().reset();
  std::vector<int> modes;
  // The stub records each mode it is called with and returns a fixed bull entry; the single 2 in
  // modes shows the command ran it once, in mode 2.
  nrc::register_nrc1989_model([&modes](WindowHandle, int mode) -> std::optional<nrc::Nrc1989Entry> {
    modes.push_back(mode);
    nrc::Nrc1989Entry bull;
    bull.inputs.type = 3, bull.inputs.live_weight = 800, bull.inputs.energy = 1, bull.inputs.report_kind = 1;
    bull.kept = {"1.00", "800"};
    return bull;
  });
  test::modal_script().then(
      [](QDialog& dialog) {
        auto& choice = dynamic_cast<NRCSIMSECIM_DLG&>(dialog);
        choice.CB_NRC89->click();
        choice.PBTAMAM->click();
      },
      "model choice");
  NREQESTIMATE(host_);
  EXPECT_EQ(modes, std::vector<int>{2});
  ASSERT_EQ(pads_.ARECHILDREN.size(), 1u);
  EXPECT_NE(text(0).find("TYPE: ADULT BULL"), std::string::npos);
  EXPECT_EQ(CSONRAPDOSYA, nrc::nrc1989_report_path());
  // The report reads its entry from the stub, so the active problem's bull data stays empty and
  // its change flag clear.
  EXPECT_TRUE(active_problem().ANRC89BULL.empty());
  EXPECT_FALSE(active_problem().LANIDATACHG);
}

// Rejecting the model choice ends the command with no model run and no pad.
TEST_F(RequirementReports, NoChoiceRunsNoModel) {
  test::modal_script().then([](QDialog& dialog) { dialog.reject(); }, "model choice");
  NREQESTIMATE(host_);
  EXPECT_TRUE(pads_.ARECHILDREN.empty());
}

}  // namespace
}  // namespace zelk
