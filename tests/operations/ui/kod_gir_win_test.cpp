/*
 * Tests the formula code registry window KOD_GIR_WIN in entry mode, opened by EXDOKODEKLE to give
 * unregistered problem files a code and a name, and in status mode, opened by KYR_KAYDI_GOR to
 * delete registrations. The first scripted handler gets the registry window; later handlers answer
 * the YENIDOSYAWINDOW dialogs that FORMDAEKLE opens. Deletions stay pending in the window until a
 * save: PBKAYDET removes the files of deleted rows, PBKAYDETX keeps them, and only a window that
 * ends saved rebuilds the shell's combo, FakeCombo here. The registry is ZEKFEEDKOD.DBF under
 * CDATAROOT and reads back as type|code|standard|name|file.
 */
#include "operations/ui/kod_gir_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "shell_api/ui/yeni_dosya_window.h"
#include "core/folders.h"
#include "formulation/ui/grid_subclasses.h"
#include "operations/formula_codes.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "operations/ops_text.h"
#include "operations/ui/operation_commands.h"
#include "platform/gui/grid/array_server.h"
#include "platform/gui/grid/grid_driver.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

class KodGirWin : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
    // The examples are removed and the list rebuilt so the window lists only the two files written
    // next.
    remove_example_problems();
    GETFKODLIST();  // the examples have no files and go
    // The expected rows below show COW.ZVD registered as Ration with INRA and MIX.ZVD as Mixed
    // feed with NRC.
    write_problem_file(CDATAPATH + "/COW.ZVD", "G", "2");
    write_problem_file(CDATAPATH + "/MIX.ZVD", "K", "1");
  }
  // The "Add Formula Information" dialog, answered with a code and a name.
  static ModalHandler give(const QString& code, const QString& name) {
    // Code and name are captured by value because the handler runs long after give has returned.
    return [code, name](QDialog& d) {
      auto& dialog = dynamic_cast<YENIDOSYAWINDOW&>(d);
      EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Formula Information"));
      // The file name line stays disabled: the file comes from the grid row, not from this dialog.
      EXPECT_FALSE(dialog.DOSYAADILINE->isEnabled());
      dialog.SLE_KR_KOD->setText(code);
      dialog.SLE_KR_ADI->setText(name);
      // Calls the OK slot directly rather than clicking a button.
      dialog.PBTAMAM();
    };
  }
  static void press(QDialog& window, const char* name) { window.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
  // Reads from CDATAROOT, not CDATAPATH.
  static std::vector<std::string> registry() { return dbfread_rows(CDATAROOT + "/ZEKFEEDKOD.DBF"); }
};

TEST_F(KodGirWin, EntryModeRegistersTheFilesGivenACodeAndName) {
  modal_script()
      .then(
          [](QDialog& d) {
            auto& window = dynamic_cast<KOD_GIR_WIN&>(d);
            ASSERT_EQ(window.rows().size(), 2u);
            // Nothing has changed yet, so save and delete both start disabled.
            EXPECT_FALSE(window.save_button()->isEnabled());
            EXPECT_FALSE(window.delete_button()->isEnabled());
            // Rows and columns count from one; column 2 is a cell of the chosen row.
            window.grid()->go_to(1, 2);
            window.FORMDAEKLE();
            window.grid()->go_to(2, 2);
            window.FORMDAEKLE();  // the code another row took now is refused
            window.FORMDAEKLE();
            EXPECT_TRUE(window.save_button()->isEnabled());
            press(window, "PBKAYDET");
          },
          "registry window")
      .then(give(QStringLiteral("cow1"), QStringLiteral("Dairy cow")), "first row")
      .then(give(QStringLiteral("COW"), QStringLiteral("Clash")), "taken code")
      .then(give(QStringLiteral("mix1"), QStringLiteral("Layer mix")), "second row");
  // Only the second add dialog, answered with COW, should raise this box; the row is registered
  // later by the third call, answered with mix1.
  recorder().expect("This compound feed/ration code is available!");
  FakeCombo combo(0);
  EXDOKODEKLE(nullptr, &combo);
  // Codes are stored upper-cased with Turkish casing, so mix1 becomes MİX1 with a dotted capital
  // I.
  EXPECT_EQ(registry(), (std::vector<std::string>{"Ration|COW1|INRA|Dairy cow|COW.ZVD",
                                                  "Mixed feed|MİX1|NRC|Layer mix|MIX.ZVD"}));
  // Three items: a header entry first, then one per registration, so items[1] is the first file.
  ASSERT_EQ(combo.items.size(), 3u);
  EXPECT_EQ(combo.items[1].value, "COW.ZVD");
}

TEST_F(KodGirWin, StatusModeDeletesRegistrationsAndFilesOnlyWhenSaved) {
  ASSERT_TRUE(save_registry_rows({{1, "Ration", "INRA", "COW1", "Cow", "COW.ZVD"},
                                  {2, "Mixed feed", "NRC", "MIX1", "Mix", "MIX.ZVD"},
                                  {3, "Mixed feed", "NRC", "ZZZ", "Z", "ZZZ.ZVD"}},
                                 {}));
  // COW.ZVD and MIX.ZVD come from SetUp; ZZZ.ZVD is written so all three registrations have a
  // file.
  std::ofstream(CDATAPATH + "/ZZZ.ZVD") << "x";
  recorder().expect("Selected formula record is being deleted!", BoxAnswer::Yes);
  // Answering No to the close question drops the pending deletion.
  recorder().expect("There is a change in mixed feed/ration data.", BoxAnswer::No);
  modal_script().then(
      [](QDialog& d) {
        auto& window = dynamic_cast<KOD_GIR_WIN&>(d);
        ASSERT_EQ(window.rows().size(), 3u);
        window.grid()->go_to(2, 2);
        window.PB_DELETE();
        const auto rows = window.rows();
        ASSERT_EQ(rows.size(), 2u);
        // Rows are renumbered after a deletion: ZZZ was record 3 and is now 2.
        EXPECT_EQ(rows[1].KYR_NO, 2);
        EXPECT_EQ(ops_trim(rows[1].KYR_KNAME), "ZZZ");
        press(window, "PBIPTAL");
      },
      "registry window");
  KYR_KAYDI_GOR(nullptr, nullptr);
  EXPECT_TRUE(fs::exists(CDATAPATH + "/MIX.ZVD"));  // cancelled: nothing happened
  // The registry still holds all three rows after the cancel.
  EXPECT_EQ(registry().size(), 3u);

  recorder().expect("Selected formula record is being deleted!", BoxAnswer::Yes);
  modal_script().then(
      [](QDialog& d) {
        auto& window = dynamic_cast<KOD_GIR_WIN&>(d);
        window.grid()->go_to(2, 2);
        window.PB_DELETE();
        press(window, "PBKAYDET");
      },
      "registry window");
  KYR_KAYDI_GOR(nullptr, nullptr);
  // PBKAYDET removes the file of the deleted row along with its registration.
  EXPECT_FALSE(fs::exists(CDATAPATH + "/MIX.ZVD"));
  EXPECT_EQ(registry(), (std::vector<std::string>{"Ration|COW1|INRA|Cow|COW.ZVD", "Mixed feed|ZZZ|NRC|Z|ZZZ.ZVD"}));
  EXPECT_EQ(GETFKODLIST().size(), 3u);
}

TEST_F(KodGirWin, StatusModeKeysDeletionsToTheEndAndAnEmptyRegistry) {
  ASSERT_TRUE(save_registry_rows({{1, "Ration", "INRA", "COW1", "Cow", "COW.ZVD"},
                                  {2, "Mixed feed", "NRC", "MIX1", "Mix", "MIX.ZVD"},
                                  {3, "Mixed feed", "NRC", "ZZZ", "Z", "ZZZ.ZVD"}},
                                 {}));
  std::ofstream(CDATAPATH + "/ZZZ.ZVD") << "x";
  // One Yes per deletion; Space's add dialog raises no box.
  for (int i = 0; i < 3; ++i) recorder().expect("Selected formula record is being deleted!", BoxAnswer::Yes);
  modal_script()
      .then(
          [](QDialog& d) {
            auto& window = dynamic_cast<KOD_GIR_WIN&>(d);
            // Stands on ZZZ, the third and last row.
            window.grid()->go_to(3, 2);
            double_click_cell(*window.grid(), 2, 3);  // status mode: a double click opens nothing
            key(window.grid(), Qt::Key_Space, QStringLiteral(" "));  // Space still asks; cancelled
            EXPECT_FALSE(window.changed());
            EXPECT_FALSE(window.save_button()->isEnabled());
            EXPECT_EQ(ops_trim(window.rows()[2].KYR_KNAME), "ZZZ");
            window.PB_DELETE();  // the last row: the grid stands on the new last row
            ASSERT_EQ(window.rows().size(), 2u);
            // After the last row is deleted the server's record number moves back to 2, the new
            // last row.
            EXPECT_EQ(window.grid()->SERVER()->RECNO(), 2);
            window.PB_DELETE();
            window.PB_DELETE();
            EXPECT_TRUE(window.rows().empty());
            press(window, "PBKAYDET");
          },
          "registry window")
      .then([](QDialog& d) { dynamic_cast<YENIDOSYAWINDOW&>(d).PBIPTAL(); }, "add dialog cancelled");
  KYR_KAYDI_GOR(nullptr, nullptr);
  EXPECT_TRUE(registry().empty());
  // Saved with PBKAYDET, so every deleted row's file is removed too.
  for (const char* file : {"COW.ZVD", "MIX.ZVD", "ZZZ.ZVD"}) EXPECT_FALSE(fs::exists(CDATAPATH + "/" + file)) << file;
}

TEST_F(KodGirWin, SaveWithoutChangesSaysSo) {
  // PBKAYDET and PBKAYDETX word this message differently; each test expects its own.
  recorder().expect("No changes have been made...");
  modal_script().then(
      [](QDialog& d) {
        auto& window = dynamic_cast<KOD_GIR_WIN&>(d);
        EXPECT_FALSE(window.save_button()->isEnabled());
        // Called directly because the button is disabled and a click would do nothing.
        window.PBKAYDET();
        EXPECT_TRUE(d.isVisible());
        press(d, "PBIPTAL");
      },
      "registry window");
  KYR_KAYDI_GOR(nullptr, nullptr);
}

TEST_F(KodGirWin, SecondSaveWithoutChangesSaysSoAndStays) {
  recorder().expect("No changes were made...");
  modal_script().then(
      [](QDialog& d) {
        dynamic_cast<KOD_GIR_WIN&>(d).PBKAYDETX();
        EXPECT_TRUE(d.isVisible());
        press(d, "PBIPTAL");
      },
      "registry window");
  KYR_KAYDI_GOR(nullptr, nullptr);
}

// Status mode over three registrations: the rows at the given grid positions are deleted one after
// the other, then the second save runs.
struct SecondSaveCase {
  // Read by RowName to name each instance.
  const char* name;
  // Grid positions deleted in order; "Every" goes 3, 2, 1 so each position still exists when its
  // turn comes.
  std::vector<int> deletions;
  // Expected registry rows after the save.
  std::vector<std::string> registry;
};
class KodGirWinSecondSave : public KodGirWin, public ::testing::WithParamInterface<SecondSaveCase> {};

TEST_P(KodGirWinSecondSave, DropsRegistrationsKeepsFilesAndEndsSaved) {
  ASSERT_TRUE(save_registry_rows({{1, "Ration", "INRA", "COW1", "Cow", "COW.ZVD"},
                                  {2, "Mixed feed", "NRC", "MIX1", "Mix", "MIX.ZVD"},
                                  {3, "Mixed feed", "NRC", "ZZZ", "Z", "ZZZ.ZVD"}},
                                 {}));
  std::ofstream(CDATAPATH + "/ZZZ.ZVD") << "x";
  for (std::size_t i = 0; i < GetParam().deletions.size(); ++i) {
    recorder().expect("Selected formula record is being deleted!", BoxAnswer::Yes);
  }
  modal_script().then(
      [deletions = GetParam().deletions](QDialog& d) {
        auto& window = dynamic_cast<KOD_GIR_WIN&>(d);
        for (int position : deletions) {
          window.grid()->go_to(position, 2);
          window.PB_DELETE();
        }
        // PBKAYDETX saves and closes the window at once.
        window.PBKAYDETX();
        EXPECT_FALSE(d.isVisible());
      },
      "registry window");
  FakeCombo combo(0);
  KYR_KAYDI_GOR(nullptr, &combo);
  EXPECT_EQ(registry(), GetParam().registry);
  // Unlike PBKAYDET, the second save drops registrations but leaves every file in place.
  for (const char* file : {"COW.ZVD", "MIX.ZVD", "ZZZ.ZVD"}) EXPECT_TRUE(fs::exists(CDATAPATH + "/" + file)) << file;
  // Ended with a save: the shell rebuilt its list, down to the header entry when nothing is left.
  EXPECT_EQ(combo.items.size(), GetParam().registry.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Deletions, KodGirWinSecondSave,
    ::testing::Values(SecondSaveCase{"Middle", {2}, {"Ration|COW1|INRA|Cow|COW.ZVD", "Mixed feed|ZZZ|NRC|Z|ZZZ.ZVD"}},
                      SecondSaveCase{"Every", {3, 2, 1}, {}}),
    test::RowName());

TEST_F(KodGirWin, SecondSaveInEntryModeKeepsCompleteRegistrations) {
  // Written in place over the records from the top, the one new row would take the place of COW1.
  ASSERT_TRUE(save_registry_rows({{1, "Ration", "INRA", "COW1", "Cow", "COW.ZVD"}}, {}));
  modal_script()
      .then(
          [](QDialog& d) {
            auto& window = dynamic_cast<KOD_GIR_WIN&>(d);
            // COW.ZVD is registered already, so only MIX.ZVD is listed.
            ASSERT_EQ(window.rows().size(), 1u);
            // Works on the row the grid starts on, so no go_to is needed.
            window.FORMDAEKLE();
            window.PBKAYDETX();
          },
          "registry window")
      .then(give(QStringLiteral("mix1"), QStringLiteral("Layer mix")), "add dialog");
  EXDOKODEKLE(nullptr, nullptr);
  EXPECT_EQ(registry(), (std::vector<std::string>{"Ration|COW1|INRA|Cow|COW.ZVD",
                                                  "Mixed feed|MİX1|NRC|Layer mix|MIX.ZVD"}));
}

TEST_F(KodGirWin, SecondSaveEndsUnsavedWhenTheRegistryCannotBeOpened) {
  recorder().expect("ZEKFEEDKOD.DBF file not found..!");
  modal_script()
      .then(
          [](QDialog& d) {
            auto& window = dynamic_cast<KOD_GIR_WIN&>(d);
            window.grid()->go_to(1, 2);
            window.FORMDAEKLE();
            // Removed after the add so that only the save finds the registry missing.
            fs::remove(CDATAROOT + "/ZEKFEEDKOD.DBF");
            window.PBKAYDETX();
            // The window still closes, but it ends unsaved.
            EXPECT_FALSE(d.isVisible());
          },
          "registry window")
      .then(give(QStringLiteral("cow1"), QStringLiteral("Dairy cow")), "add dialog");
  FakeCombo combo(0);
  EXDOKODEKLE(nullptr, &combo);
  EXPECT_TRUE(combo.items.empty());  // RESULT 0: the shell keeps its list
  // The failed save does not create the registry anew.
  EXPECT_FALSE(fs::exists(CDATAROOT + "/ZEKFEEDKOD.DBF"));
}

TEST_F(KodGirWin, BosdonEndsUnsavedWithoutAsking) {
  ASSERT_TRUE(save_registry_rows({{1, "Ration", "INRA", "COW1", "Cow", "COW.ZVD"},
                                  {2, "Mixed feed", "NRC", "MIX1", "Mix", "MIX.ZVD"}},
                                 {}));
  recorder().expect("Selected formula record is being deleted!", BoxAnswer::Yes);
  modal_script().then(
      [](QDialog& d) {
        auto& window = dynamic_cast<KOD_GIR_WIN&>(d);
        window.grid()->go_to(1, 2);
        window.PB_DELETE();
        ASSERT_TRUE(window.changed());
        // Closes without the change question and without saving, so the deletion is dropped.
        window.BOSDON();  // no close question, though a deletion is pending
        EXPECT_FALSE(d.isVisible());
      },
      "registry window");
  FakeCombo combo(0);
  KYR_KAYDI_GOR(nullptr, &combo);
  // Ended unsaved, so the combo is left untouched.
  EXPECT_TRUE(combo.items.empty());
  EXPECT_EQ(registry().size(), 2u);
  EXPECT_TRUE(fs::exists(CDATAPATH + "/COW.ZVD"));
}

// The grid sizes a field of n characters as n average characters. The free twin of Arial states a wider
// average than Arial does for the same letters, which pushed the last column, "Data File", so far out
// that even its caption was cut.
TEST_F(KodGirWin, LastColumnsCaptionIsInViewWithoutScrolling) {
  KOD_GIR_WIN window(nullptr, false);
  window.show();
  // Lets the pending layout run so the header and viewport report their real widths.
  QApplication::processEvents();
  const BBrowser& grid = *window.grid();
  const int last = grid.column_count() - 1;
  // column_at is given last + 1 while the header sections below use last for the same column: its
  // positions count from one.
  ASSERT_EQ(grid.column_at(last + 1)->caption, QStringLiteral("Data File"));
  // Pixels left from the start of the last section to the viewport's right edge.
  const int shown = grid.viewport()->width() - grid.horizontalHeader()->sectionPosition(last);
  // The caption font is the caption style's font when it has one, otherwise the grid's own font.
  const QFontMetrics caption(grid.caption_style().font.value_or(grid.font()));
  // The caption must fit with 10 pixels to spare; the failure message gives the header's full
  // length and the viewport width.
  EXPECT_GE(shown, caption.horizontalAdvance(QStringLiteral("Data File")) + 10)
      << "columns " << grid.horizontalHeader()->length() << " px in a view of " << grid.viewport()->width();
}

}  // namespace
}  // namespace zelk::test
