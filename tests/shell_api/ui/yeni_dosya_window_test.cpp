/*
 * Checks the YENIDOSYAWINDOW new-file dialog and registry_file_name. The fixture registers code
 * ABC with file ABC.ZVD and resets NREQSYSTEM, so tests can clash with an existing code or file
 * and see whether it was written. fill picks a type and calls LISTBOXSELECT as a user choice
 * would, then enters code, name and file. PBTAMAM validates these and, when it accepts, sets
 * RESULT to 1, stores type, system, code and file, and writes the system number into the active
 * problem's NREQSYSTEM.
 */
#include "shell_api/ui/yeni_dosya_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "core/data/formula_registry.h"
#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "operations/formula_codes.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

class Yenidosyawindow : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
    GETFKODLIST();
    // ABC.ZVD exists on disk as well as in the registry.
    std::ofstream(CDATAPATH + "/ABC.ZVD") << "x";
    ASSERT_TRUE(ADDFEEDKOD("ABC", "NRC", "Abc", "ABC.ZVD", 1, {}, nullptr));
    // Zero lets a test tell whether PBTAMAM wrote NREQSYSTEM.
    active_problem().NREQSYSTEM = 0;
  }
  static void fill(YENIDOSYAWINDOW& dialog, int type, const QString& code, const QString& file) {
    dialog.CBFTIPI->setCurrentIndex(type);
    // LISTBOXSELECT is called after the index is set so the dialog applies the chosen type's
    // rules, such as locking the system list.
    dialog.LISTBOXSELECT(type);
    dialog.SLE_KR_KOD->setText(code);
    dialog.SLE_KR_ADI->setText(QStringLiteral("A name"));
    dialog.DOSYAADILINE->setText(file);
  }
};

TEST_F(Yenidosyawindow, MixedFeedIsAlwaysNrcAndARationMayBeInra) {
  YENIDOSYAWINDOW mixed(nullptr);
  fill(mixed, 2, QStringLiteral("R1"), QStringLiteral("r1"));
  mixed.CB_VTSYS->setCurrentIndex(1);
  mixed.CBFTIPI->setCurrentIndex(1);
  mixed.LISTBOXSELECT(1);  // back to mixed feed: the system list locks on NRC
  EXPECT_FALSE(mixed.CB_VTSYS->isEnabled());
  mixed.PBTAMAM();
  // Type 1 keeps CVTSYS at NRC although INRA was picked while type 2 was selected, and NREQSYSTEM
  // becomes 1.
  EXPECT_EQ(mixed.RESULT, 1);
  EXPECT_EQ(mixed.NFTIP, 1u);
  EXPECT_EQ(mixed.CVTSYS, "NRC");
  EXPECT_EQ(active_problem().NREQSYSTEM, 1);

  YENIDOSYAWINDOW ration(nullptr);
  // Blanks around code and file are trimmed: " R2 " becomes "R2" and " r2.zvd " becomes "r2.zvd";
  // the ration with system index 1 stores NREQSYSTEM 2.
  fill(ration, 2, QStringLiteral(" R2 "), QStringLiteral(" r2.zvd "));
  ration.CB_VTSYS->setCurrentIndex(1);
  ration.PBTAMAM();
  EXPECT_EQ(ration.RESULT, 1);
  EXPECT_EQ(ration.NFTIP, 2u);
  EXPECT_EQ(ration.CFKOD, "R2");
  EXPECT_EQ(ration.CDOSYA, "r2.zvd");
  EXPECT_EQ(active_problem().NREQSYSTEM, 2);
}

TEST_F(Yenidosyawindow, PresetInraRationKeepsItsSystem) {
  // The preset fixes the title, type Ration, system INRA and file COW.ZVD and disables those
  // fields, leaving only code and name to enter.
  YENIDOSYAWINDOW dialog(nullptr, NewFilePreset{"Add Formula Information", "Ration", "INRA", "", "", "COW.ZVD"});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Formula Information"));
  EXPECT_FALSE(dialog.CBFTIPI->isEnabled());
  EXPECT_FALSE(dialog.CB_VTSYS->isEnabled());
  EXPECT_EQ(dialog.CB_VTSYS->currentText(), QStringLiteral("INRA"));
  EXPECT_FALSE(dialog.DOSYAADILINE->isEnabled());
  dialog.SLE_KR_KOD->setText(QStringLiteral("COW1"));
  dialog.SLE_KR_ADI->setText(QStringLiteral("Cow"));
  dialog.PBTAMAM();
  EXPECT_EQ(dialog.RESULT, 1);
  EXPECT_EQ(dialog.CVTSYS, "INRA");
  EXPECT_EQ(active_problem().NREQSYSTEM, 2);
}

TEST_F(Yenidosyawindow, OkChecksCodeAndFileAgainstTheRegistry) {
  YENIDOSYAWINDOW dialog(nullptr);
  dialog.show();
  recorder().expect("The entered code is available!\r\n\r\nPlease change this code...");
  // "abc" clashes with the registered ABC regardless of case, and the rejected code field is reset
  // to 15 blanks.
  fill(dialog, 1, QStringLiteral("abc"), QStringLiteral("new"));
  dialog.PBTAMAM();
  EXPECT_EQ(dialog.RESULT, 0);
  EXPECT_EQ(dialog.SLE_KR_KOD->text(), QString(15, QLatin1Char(' ')));
  recorder().expect("The entered file name exists...\r\n\r\nPlease change this file name...");
  // "abc.zvd" clashes with the registered ABC.ZVD; a rejection leaves NREQSYSTEM at 0.
  fill(dialog, 1, QStringLiteral("NEWCODE"), QStringLiteral("abc.zvd"));
  dialog.PBTAMAM();
  EXPECT_EQ(dialog.RESULT, 0);
  EXPECT_EQ(active_problem().NREQSYSTEM, 0);
  recorder().expect("Formula type selection was not made!\r\n\r\nImportant...");
  // Index 0 of the type list counts as no selection.
  fill(dialog, 0, QStringLiteral("NEWCODE"), QStringLiteral("new"));
  dialog.PBTAMAM();
  EXPECT_EQ(dialog.RESULT, 0);
}

TEST_F(Yenidosyawindow, LeavingTheCodeEditChecksIt) {
  YENIDOSYAWINDOW dialog(nullptr);
  dialog.show();
  recorder().expect("The entered code is available!");
  dialog.SLE_KR_KOD->setText(QStringLiteral("abc"));
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  // A focus-out on the code edit runs the same code check as OK and blanks the field.
  QApplication::sendEvent(dialog.SLE_KR_KOD, &leave);
  EXPECT_TRUE(dialog.SLE_KR_KOD->text().trimmed().isEmpty());
}

struct NameCase {
  const char* name;
  const char* typed;
  const char* registry;
};
class RegistryFileName : public ::testing::TestWithParam<NameCase> {};
TEST_P(RegistryFileName, FollowsTheRegistryRule) {
  EXPECT_EQ(registry_file_name(GetParam().typed), GetParam().registry);
}
// Dots and slashes become underscores and a typed .zvd becomes .ZVD: "../x" gives "___x.ZVD",
// blanks give an empty name, and ".ZVD" is taken as a name, giving "_ZVD.ZVD".
INSTANTIATE_TEST_SUITE_P(Names, RegistryFileName,
                         ::testing::Values(NameCase{"Plain", "abc", "abc.ZVD"}, NameCase{"WithExtension", "abc.zvd", "abc.ZVD"},
                                           NameCase{"Dot", "a.b", "a_b.ZVD"}, NameCase{"Slash", "../x", "___x.ZVD"},
                                           NameCase{"Blanks", "   ", ""}, NameCase{"OnlyExtension", ".ZVD", "_ZVD.ZVD"}),
                         test::RowName());

}  // namespace
}  // namespace zelk::test
