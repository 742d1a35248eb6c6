/*
 * Drives the "Add to DM Based Matrix" dialog through the shell command BUCOZ_EKLE against a real
 * library file. The command puts unmatched nutrients to ScriptedMatch, opens ADD_KMM_WIN with the
 * transfer rows, and there Calculate converts the rows and Add appends a feed record after a Yes.
 * modal_script runs each test's script inside the modal dialog, and the recorder expects every
 * message box in order. Appended records are read back by an external dbfread script and their
 * ciphered cells deciphered with the library key, so the checks see what reached the disk. Ways
 * out without adding are compared byte for byte with the file as it was.
 */
#include "formulation/ui/add_kmm_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <sstream>

#include "shell_api/ui/command_seams.h"
#include "app/commands/solve_commands.h"
#include "shell_api/empty_shell_menu.h"
#include "shell_api/match_question.h"
#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/cipher_keys.h"
#include "core/library/crypt.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "formulation/solution_library.h"
#include "formulation/ui/grid_subclasses.h"
#include "formulation/ui/grid_typing.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "solver/solver_globals.h"
#include "support/gui_modal_script.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::modal_script;
using test::recorder;

std::string trimmed(const std::string& s) { return problem_text::trim(s); }

// The matching question answered from a list: a field name is chosen, "" skips, "!" cancels.
class ScriptedMatch final : public MatchQuestion {
 public:
  std::vector<std::string> answers;
  std::vector<std::string> asked;
  MatchAnswer ask(WindowHandle, const std::string&, const std::string& name,
                  const std::vector<std::string>& candidates) override {
    asked.push_back(name);
    // Every question must come while match_note_hidden is set; the first test shows it cleared
    // afterwards.
    EXPECT_TRUE(match_note_hidden) << "no matrix mismatch note for the solved mix";
    // Answers are used in order, and once they run out every further question is skipped.
    const std::string answer = answers.empty() ? "" : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    // {0,0} cancels and {2,0} skips; a choice returns 1 and the field's one-based position among
    // the candidates.
    if (answer == "!") return {0, 0};
    if (answer.empty()) return {2, 0};
    const auto it = std::find(candidates.begin(), candidates.end(), answer);
    return {1, static_cast<int>(it - candidates.begin()) + 1};
  }
};

class AddKmmWin : public test::OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    // The slot registered here is cleared again in TearDown.
    operations_start_checks();
    register_add_solution_to_library();
    // The question that was installed before is kept and reinstalled in TearDown.
    previous_match_ = install_match_question(&match_);
    ActiveProblem& p = active_problem();
    p.reset();
    p.AAKTPARM = new_problem_header('K', "1000.00", "TL", "Kg", 1);
    // Of these names, only MILK_FAT is put to the matching question in the first test.
    p.AAKTBMADI = {"DM", "CP", "CALCIUM", "ME_RU", "WEIGHT", "STARCH", "MILK_FAT"};
    p.AAKTBMBIRIM = {"%", "%", "%", "Mcal/Kg", "Kg", "%", "%"};
    p.NCOZMALIYET = 12.3456;
    // GA_KMM_DATA is the solved mix composition that the dialog transfers, and its DM of 88 sets
    // the dry-matter basis.
    GA_KMM_DATA = {{"DM", "    88.0000"},     {"CP", "    17.6000"},     {"CALCIUM", "     0.8800"},
                   {"ME_RU", "     2.6400"},  {"WEIGHT", "  1000.0000"}, {"STARCH", "    30.0000"},
                   {"MILK_FAT", "     1.0000"}};
    // The record count and the bytes taken before the test are the baselines for the appended
    // codes and for the unchanged-file checks.
    library_ = CISLPATH + "/MATKUMAD7.DBF";
    records_before_ = record_count();
    bytes_before_ = test::read_bytes(library_);
  }
  void TearDown() override {
    install_match_question(previous_match_);
    add_solution_to_library_slot = nullptr;
    GA_KMM_DATA.clear();
    active_problem().reset();
  }
  std::uint32_t record_count() {
    DbfTable table;
    EXPECT_TRUE(table.open(library_));
    return table.record_count();
  }
  // The menu's "Add to DM Based Matrix", with `script` in the dialog.
  void add_from_menu(std::function<void(ADD_KMM_WIN&)> script) {
    // The script is queued before SEND so that it is ready when the dialog opens.
    modal_script().then([script](QDialog& d) { script(dynamic_cast<ADD_KMM_WIN&>(d)); }, "ADD_KMM_WIN");
    host_.SEND("BUCOZ_EKLE");
  }
  // The appended records as python3-dbfread reads them: KOD, YM_ADI, GRUBU, then the stored bytes of
  // FIATI, CP, CALCIUM, NE_M, NE_G and DM in hexadecimal.
  std::vector<std::vector<std::string>> read_added() {
    // raw=True keeps each field's stored bytes, and records below records_before_ are skipped, so
    // only appended records print, one per line with fields joined by |.
    const auto result = test::run_python(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='latin-1', raw=True)
for i, r in enumerate(t):
    if i < int(sys.argv[2]):
        continue
    print('|'.join([r['KOD'].decode().strip(), r['YM_ADI'].decode('latin-1').rstrip(), r['GRUBU'].decode().strip()]
                   + [r[f].hex() for f in ('FIATI', 'CP', 'CALCIUM', 'NE_M', 'NE_G', 'DM')]))
)",
                                         {library_, std::to_string(records_before_)});
    EXPECT_EQ(result.exit_code, 0) << result.output;
    std::vector<std::vector<std::string>> records;
    std::istringstream lines(result.output);
    // Each printed line is split on | into its fields.
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> fields;
      std::istringstream parts(line);
      for (std::string part; std::getline(parts, part, '|');) fields.push_back(part);
      records.push_back(fields);
    }
    return records;
  }
  // A stored nutrient or price cell deciphered with the library's key.
  static std::string deciphered(const std::string& hex) {
    std::string bytes;
    // Each hex pair is turned back into one byte.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    // A blank stored cell reads as empty without being deciphered.
    if (is_blank_text(bytes)) return "";
    return trimmed(Crypt(bytes, library_cipher_key("MATKUMAD7.DBF")));
  }

  ScriptedMatch match_;
  MatchQuestion* previous_match_ = nullptr;
  // The command is registered for the fixture's lifetime, and the recording host is the one that
  // receives SEND.
  ScopedShellCommand command_{"BUCOZ_EKLE", BUCOZ_EKLE};
  test::RecordingShellHost host_;
  ScopedShellHost scoped_{host_};
  std::string library_;
  std::uint32_t records_before_ = 0;
  std::string bytes_before_;
};

TEST_F(AddKmmWin, CalculateThenAddAppendsTheConvertedFeed) {
  match_.answers = {""};  // MILK_FAT: skipped; STARCH and WEIGHT are left out without a question
  add_from_menu([&](ADD_KMM_WIN& w) {
    EXPECT_EQ(w.windowTitle(), "Add Existing Solution to DM Matrix");
    // Add stays disabled until Calculate has run.
    EXPECT_FALSE(w.PBEKLE_BUTTON->isEnabled());
    EXPECT_FALSE(w.BROWSER->menu_item_enabled(3385)) << "the menu's Add follows the button";
    const TransferArray rows = w.rows();
    // Four rows remain: DM, CP, CALCIUM and ME_RU, because MILK_FAT was skipped.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(trimmed(rows[3].SLE_UNIT2), "Mcal/kg") << "the definition record's unit";
    // Calculate converts at DM 88, CP 17.6 becoming 20.0000, and enables Add on both the button
    // and the menu.
    w.PBHESAP_BUTTON->click();
    EXPECT_TRUE(w.PBEKLE_BUTTON->isEnabled());
    EXPECT_TRUE(w.BROWSER->menu_item_enabled(3385));
    EXPECT_EQ(trimmed(w.rows()[1].SLE_VALUE2), "20.0000");
    w.SLE_YEM->setText("DAIRY CONCENTRATE NUMBER ONE FOR LATE LACTATION");
    // Add first asks whether the feed is meant for a mixed feed; Yes writes the record, and a
    // success box follows.
    recorder().expect("meant for a mixed feed", BoxAnswer::Yes);
    recorder().expect("successfully added to the KM based matrix!");
    w.PBEKLE_BUTTON->click();
  });
  EXPECT_EQ(match_.asked, std::vector<std::string>{"MILK_FAT"});
  EXPECT_FALSE(match_note_hidden);
  const auto added = read_added();
  ASSERT_EQ(added.size(), 1u);
  const auto& r = added[0];
  ASSERT_EQ(r.size(), 9u);
  EXPECT_EQ(r[0], std::to_string(records_before_ + 1)) << "KOD is the record number";
  EXPECT_EQ(r[1], "DAIRY CONCENTRATE NUMBER ONE F") << "cut to 30";
  EXPECT_EQ(r[2], "Concentrate");
  // FIATI is the solution cost 12.3456 with three decimals.
  EXPECT_EQ(deciphered(r[3]), "12.346");
  EXPECT_EQ(deciphered(r[4]), "20.0000");
  // CALCIUM 0.88 % went into CA at DM 88 as 1.0000.
  EXPECT_EQ(deciphered(r[5]), "1.0000");
  // ME_RU 2.64 becomes 3.0 on a dry-matter basis, which gives the same NE_M and NE_G as
  // CALC_NE_VALUES does for ME_RU 3.0.
  EXPECT_EQ(deciphered(r[6]), "2.0315");
  EXPECT_EQ(deciphered(r[7]), "1.3734");
  EXPECT_EQ(deciphered(r[8]), "88.0000");
}

TEST_F(AddKmmWin, TwoAddsGiveConsecutiveCodes) {
  for (int i = 0; i < 2; ++i) {
    match_.answers = {""};
    add_from_menu([&](ADD_KMM_WIN& w) {
      w.SLE_YEM->setText("MIX 1");
      w.PBHESAP_BUTTON->click();
      recorder().expect("meant for a mixed feed", BoxAnswer::Yes);
      recorder().expect("successfully added");
      // The menu item adds just as the button does.
      ASSERT_TRUE(w.BROWSER->run_menu_item(3385));
    });
  }
  const auto added = read_added();
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0][0], std::to_string(records_before_ + 1));
  EXPECT_EQ(added[1][0], std::to_string(records_before_ + 2));
  EXPECT_EQ(added[0][1], added[1][1]) << "a name already there gives a second feed of that name";
}

struct LeaveCase {
  const char* label;
  std::function<void(ADD_KMM_WIN&)> leave;
};

class AddKmmWinLeaves : public AddKmmWin, public ::testing::WithParamInterface<LeaveCase> {};

// Every way out without Yes leaves the library as it was, byte for byte.
TEST_P(AddKmmWinLeaves, WithoutTouchingTheLibrary) {
  match_.answers = {""};
  add_from_menu(GetParam().leave);
  // bytes_before_ was read in SetUp.
  EXPECT_EQ(test::read_bytes(library_), bytes_before_);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AddKmmWinLeaves,
    ::testing::Values(LeaveCase{"No",
                                [](ADD_KMM_WIN& w) {
                                  w.SLE_YEM->setText("MIX 1");
                                  w.PBHESAP_BUTTON->click();
                                  // No to the mixed-feed question leaves the dialog without
                                  // writing.
                                  recorder().expect("meant for a mixed feed", BoxAnswer::No);
                                  w.PBEKLE_BUTTON->click();
                                }},
                      LeaveCase{"Cancel", [](ADD_KMM_WIN& w) { w.PBIPTAL_BUTTON->click(); }},
                      LeaveCase{"MenuAddBeforeCalculate",
                                [](ADD_KMM_WIN& w) {
                                  // The menu's Add refuses to run before Calculate.
                                  EXPECT_FALSE(w.BROWSER->run_menu_item(3385));
                                  w.PBIPTAL_BUTTON->click();
                                }},
                      LeaveCase{"BlankName",
                                [](ADD_KMM_WIN& w) {
                                  // Calculate comes first so that the refusal is caused by the
                                  // blank name alone.
                                  w.PBHESAP_BUTTON->click();
                                  w.SLE_YEM->setText("   ");
                                  recorder().expect("The name of the feed ingredient was not entered...");
                                  w.PBEKLE_BUTTON->click();
                                  EXPECT_TRUE(w.isVisible()) << "stays open";
                                  w.PBIPTAL_BUTTON->click();
                                }}),
    [](const auto& info) { return info.param.label; });

// The keys of the name edit: Enter and the arrows move on as Tab does (never pressing a button), and
// leaving the edit gives the grid the keyboard in its first column; in the grid the keys are the grid's.
struct NameKeyCase {
  const char* name;
  int key;
};

class AddKmmWinNameKeys : public AddKmmWin, public ::testing::WithParamInterface<NameKeyCase> {};

// The grid or any child of it, such as a cell editor, counts as having the keyboard.
bool grid_has_focus(const ADD_KMM_WIN& w) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && (focus == w.BROWSER || w.BROWSER->isAncestorOf(focus));
}

// Press and release go straight to the target, and pending events are processed so that focus has
// moved before the check.
void press(QWidget* target, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &up);
  QApplication::processEvents();
}

TEST_P(AddKmmWinNameKeys, MoveToTheGridsFirstColumn) {
  match_.answers = {""};
  add_from_menu([&](ADD_KMM_WIN& w) {
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(w.SLE_YEM->hasFocus());
    // field_navigation is true while the name edit holds the keyboard and false once the grid has
    // it.
    EXPECT_TRUE(w.field_navigation());
    // Column 3 is made current so that the move to column 1 can be seen.
    w.BROWSER->CURRENTCOLUMN(3);
    press(w.SLE_YEM, GetParam().key);
    EXPECT_TRUE(grid_has_focus(w));
    EXPECT_EQ(w.BROWSER->CURRENTCOLUMN(), 1);
    EXPECT_FALSE(w.field_navigation());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.PBEKLE_BUTTON->isEnabled()) << "no Calculate by a default button";
    // No key pressed Calculate, so the values are still blank.
    EXPECT_TRUE(trimmed(w.rows()[1].SLE_VALUE2).empty());

    // In the grid the arrows and Enter stay the grid's.
    press(QApplication::focusWidget(), GetParam().key);
    // The same key, sent to the grid's focused widget, leaves the keyboard in the grid.
    EXPECT_TRUE(grid_has_focus(w));
    w.PBIPTAL_BUTTON->click();
  });
}

INSTANTIATE_TEST_SUITE_P(Keys, AddKmmWinNameKeys,
                         ::testing::Values(NameKeyCase{"Return", Qt::Key_Return}, NameKeyCase{"Enter", Qt::Key_Enter},
                                           NameKeyCase{"Down", Qt::Key_Down}, NameKeyCase{"Up", Qt::Key_Up},
                                           NameKeyCase{"Tab", Qt::Key_Tab}),
                         test::RowName());

TEST_F(AddKmmWin, ARefusedNameKeepsTheKeyboardInTheNameEdit) {
  match_.answers = {""};
  add_from_menu([&](ADD_KMM_WIN& w) {
    w.activateWindow();
    QApplication::processEvents();
    // Calculate comes first so that Add is enabled and the refusal comes from the blank name.
    w.PBHESAP_BUTTON->click();
    w.SLE_YEM->setFocus();
    w.SLE_YEM->setText("   ");
    recorder().expect("The name of the feed ingredient was not entered...");
    w.PBEKLE_BUTTON->click();
    QApplication::processEvents();
    // After the refusal the keyboard returns to the name edit.
    EXPECT_TRUE(w.SLE_YEM->hasFocus());
    EXPECT_TRUE(w.field_navigation());
    w.PBIPTAL_BUTTON->click();
  });
}

TEST_F(AddKmmWin, CancelInTheMatchingQuestionOpensNothing) {
  // "!" cancels the first question, so no dialog opens and the file is unchanged.
  match_.answers = {"!"};
  host_.SEND("BUCOZ_EKLE");
  EXPECT_EQ(modal_script().pending(), 0u);
  EXPECT_EQ(test::read_bytes(library_), bytes_before_);
  EXPECT_FALSE(ORMSERVER) << "the library is let go";
}

TEST_F(AddKmmWin, ValueCellsAreFilteredAndKeptWithFourDecimals) {
  match_.answers = {"CP"};  // MILK_FAT's level goes into CP
  add_from_menu([&](ADD_KMM_WIN& w) {
    ASSERT_EQ(w.rows().size(), 5u);
    EXPECT_EQ(trimmed(w.rows()[4].SLE_NAME2), "CP");
    // Grid row 2 is rows()[1], CP; the typed -12,5a is stored as 12.5000, padded to 11 with four
    // decimals.
    test::edit_cell(*w.BROWSER, 2, "SLE_VALUE1", "-12,5a");
    EXPECT_EQ(w.rows()[1].SLE_VALUE1, "    12.5000");
    test::edit_cell(*w.BROWSER, 2, "SLE_NAME2", "NOFIELD");
    EXPECT_EQ(trimmed(w.rows()[1].SLE_NAME2), "NOFIELD") << "names are not filtered";
    w.PBIPTAL_BUTTON->click();
  });
}

TEST_F(AddKmmWin, FullLibraryIsRefusedAndLeftUnchanged) {
  // KOD holds three digits: a library of 999 records takes no more.
  {
    // Blank records are appended until there are 999, which leaves no three-digit code for another
    // one.
    DbfTable table;
    ASSERT_TRUE(table.open(library_));
    while (table.record_count() < 999) ASSERT_TRUE(table.append());
    ASSERT_TRUE(table.commit());
  }
  const std::string full = test::read_bytes(library_);
  recorder().expect("The DM based matrix is full");
  // append_solution_feed is called directly: Full shows the box and writes nothing.
  ASSERT_EQ(append_solution_feed(WindowHandle{}, "MIX", {}, 1.0), LibraryAddResult::Full);
  EXPECT_EQ(test::read_bytes(library_), full);
}

}  // namespace
}  // namespace zelk
