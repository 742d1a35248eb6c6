// The NRC 2001 inputs travel with the problem file: an accepted hand-over is saved as the tag and the
// three kept lines after the model marker, and a reload (after a restart of the program) opens the
// dialog on the pages as they were confirmed.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "core/problem/active_problem.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "formulation/requirement_handover.h"
#include "models/nrc/ui/nrdcatle2001.h"
#include "platform/dbf/dbf_table.h"
#include "support/gui_input.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk::nrc {
namespace {

using F = PageField;
using test::modal_script;

// Every item gets a trailing comma, the last included, so {"a","b"} gives "a,b," and an empty list
// gives "". This is the form each stored page line is expected to take at 93.
std::string comma_joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += item + ",";
  return out;
}

// Installs the NRC 2001 model on top of the current registry and puts the saved registry back in
// TearDown, so later tests see the models they started with.
class Nrc2001SavedInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_models_ = requirement_models();
    install_nrc2001_model();
    // Clears the remembered last OK so that no accepted entry from an earlier test carries into
    // this one.
    forget_last_nrc2001_ok();
    ActiveProblem& p = active_problem();
    p.reset();
    // A minimal parameter row and requirement system 1, with LPARMCHG set so that the first save
    // at 61 has a changed part to write.
    p.AAKTPARM = {"G", "1", "TL", "Kg", kBlankCell, kBlankCell, "1", "1"};
    p.NREQSYSTEM = 1;
    p.LPARMCHG = true;
  }
  void TearDown() override {
    requirement_models() = saved_models_;
    forget_last_nrc2001_ok();
  }
  RequirementModels saved_models_;
};

TEST_F(Nrc2001SavedInputs, AcceptedRowsAreSavedAndReopenThePagesAsConfirmed) {
  // The non-ASCII file name also goes through the Python reader, which decodes the table as cp1254
  // with strict errors.
  const std::string path = (test::home_dir() / "Süt ineği.ZVD").string();
  // A false result from create is what the test takes as success.
  ASSERT_FALSE(DbfTable::create(path, DATAFILESTRUCT()));
  DbfTable table;
  ASSERT_TRUE(table.open(path));
  ASSERT_TRUE(PRBDBFUPDATE(table).saved());

  // The queued script runs when the modal dialog opens. It types most fields, turns on grazing,
  // sets distance and trips directly, types "62,5" into the combo's editor and presses OK.
  modal_script().then(
      [](QDialog& dialog) {
        auto& d = static_cast<NRDCATLE2001&>(dialog);
        for (auto [f, t] : {std::pair{F::YAS, "60"}, {F::CA, "650"}, {F::KS, "3.5"}, {F::GEBSUR, "200"},
                            {F::SVSURE, "100"}, {F::LAKSA, "3"}, {F::ERGAG, "680"}, {F::BDOGAG, "43"},
                            {F::SV, "30"}, {F::SYAGI, "3.5"}, {F::TEMP, "-5"}}) {
          test::type_into(d.field(f), t);
        }
        d.OCCRB_OTLUYOR->click();
        d.field(F::DISTANCE)->setText("800");
        d.field(F::OWTRIP)->setText("2");
        // A decimal comma is typed here, and the reopened dialog shows "62.5" at 113, so the comma
        // does not survive into the stored page.
        test::type_into(d.ODCCB_BTDN->lineEdit(), "62,5");
        d.OCCPBTAMAM->click();
      },
      "NRC 2001 dialog");
  // The hand-over opens the dialog through the queued script; Replaced is the outcome of an
  // accepted entry.
  ASSERT_EQ(run_handover(kNUTREQESTDC01, {}), HandoverOutcome::Replaced);
  ActiveProblem& p = active_problem();
  // Copies are taken now because p.reset() below clears the problem's pages.
  const std::vector<std::string> page1 = p.ANRC01PAGE1, page2 = p.ANRC01PAGE2, page3 = p.ANRC01PAGE3;
  ASSERT_EQ(page1.size(), 14u);
  // The second save writes the model tag and the three pages after the marker.
  ASSERT_TRUE(PRBDBFUPDATE(table).saved());

  // The stored rows are read independently of the program: each YMBMAT value is stripped, and
  // everything after the marker line is printed.
  const auto stored = test::run_python(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')
lines = [r['YMBMAT'].strip() for r in t]
at = lines.index('BIT_Bilgileri_Kaydi')
print('\n'.join(lines[at + 1:]))
)",
                                       {path});
  ASSERT_EQ(stored.exit_code, 0) << stored.output;
  // Exactly four lines must follow the marker (the tag and the three comma-joined pages), so
  // nothing else is stored after it.
  EXPECT_EQ(stored.output, "NRC_DC_01\n" + comma_joined(page1) + "\n" + comma_joined(page2) + "\n" +
                               comma_joined(page3) + "\n");

  // The program starts again and opens the file.
  p.reset();
  // Forgetting the last OK again makes the reopened dialog depend on the loaded file alone, as
  // after a restart.
  forget_last_nrc2001_ok();
  ASSERT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET, 1);
  table.close();
  EXPECT_EQ(p.CREQMODEL, "NRC_DC_01");
  EXPECT_EQ(p.ANRC01PAGE3, page3);
  modal_script().then(
      [](QDialog& dialog) {
        auto& d = static_cast<NRDCATLE2001&>(dialog);
        // The animal type was never chosen in the first script, so the stored pages kept the first
        // item.
        EXPECT_EQ(d.ODCCB_HAYTIPI->currentText(), "Lactating Cow");
        EXPECT_EQ(d.field(F::KS)->text(), "3.5");
        EXPECT_EQ(d.field(F::TEMP)->text(), "-5");
        // "30" was typed but comes back as "30.0": the field writes one decimal when it is filled
        // from the pages.
        EXPECT_EQ(d.field(F::SV)->text(), "30.0");
        EXPECT_TRUE(d.OCCRB_OTLUYOR->isChecked());
        EXPECT_EQ(d.field(F::DISTANCE)->text(), "800");
        EXPECT_EQ(d.field(F::OWTRIP)->text(), "2");
        EXPECT_EQ(d.ODCCB_BTDN->currentText(), "62.5");
        d.OCCPBTAMAM->click();
      },
      "NRC 2001 dialog, reopened");
  // Confirming without changes must give back the same three pages, so a load and OK round trip is
  // stable.
  const std::optional<Nrc2001Entry> again = run_nrc2001_dialog(WindowHandle{});
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->page1, page1);
  EXPECT_EQ(again->page2, page2);
  EXPECT_EQ(again->page3, page3);
}

}  // namespace
}  // namespace zelk::nrc
