// The whole program's menu, walked as a user walks it: the real shell with everything the program
// registers at start, an example problem opened through File > Open, then every item of the main menu
// and every item of the navigation bar chosen (and every item with a key by its key), each with the
// outcome it must have. A menu item that gains a row in the menu table without one here fails the
// coverage test below.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <ostream>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "shell_api/ui/command_seams.h"
#include "shell_api/ui/window_openers.h"
#include "app/pad/pad_services.h"
#include "app/pad/padwin.h"
#include "app/program_registrations.h"
#include "app/shell/acf_mdi_area.h"
#include "shell_api/empty_shell_menu.h"
#include "app/shell/okolbar_dlg.h"
#include "app/shell/sshell_window.h"
#include "shell_api/shell_state.h"
#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_save.h"
#include "core/problem/report_files.h"
#include "operations/ops_fixture.h"
#include "core/operation_globals.h"
#include "operations/operations_start.h"
#include "operations/user_table.h"
#include "reports/report_viewer.h"
#include "shell_commands/library_choice.h"
#include "solver/inra_test_problem.h"
#include "support/class_name.h"
#include "support/golden_file.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// What choosing an item must do.
enum class Outcome {
  ChildWindow,    // a window of class `expected` opens in the MDI area; chosen again, it is the same one
  ModelessDialog, // a dialog of class `expected` stays open beside the shell; chosen again, still one
  Modal,          // a modal dialog of class `expected` appears (the user presses Cancel)
  ReportPad,      // a report pad opens in the MDI area
  ReportWritten,  // the report file `expected` is written; Report Editor/Viewer then shows it in a pad
  NotAvailable,   // "<expected> is not available in this version yet."
  Box,            // a box whose text holds `expected`, answered `answer`
  Status,         // the status bar says `expected`
  Checked,        // the item gets its check mark and the matrix operations light up
  Greyed,         // the item is greyed; choosing it anyway does nothing
  ProblemClosed,  // the open problem is closed
};

constexpr const char* kCompoundFeed = "EXAMPLE1.ZVD";
constexpr const char* kRation = "EXAMPLE MILK RATION.ZVD";
// No example is an INRA ration: the walk saves the INRA test ration under this name first.
constexpr const char* kInraRation = "INRA DAIRY RATION.ZVD";

struct WalkRow {
  const char* name;
  const char* command;
  Outcome outcome;
  const char* expected = "";
  const char* example = kCompoundFeed;      // opened first; "" for none
  std::vector<const char*> before = {};     // items chosen first, through the menu
  std::vector<const char*> accepted = {};   // modal dialogs on the way, answered OK, by class
  BoxAnswer answer = BoxAnswer::Ok;
  bool bar_only = false;  // the item is not in the menu that stands then (the pad's)
  const char* own_menu = "";  // the menu a child window brings while it is open; "" for the main menu
};

using O = Outcome;
const std::vector<WalkRow>& walk_rows() {
  static const std::vector<WalkRow> rows = {
      // File
      {"New", "YENIDOSYAGIR", O::Modal, "YENIDOSYAWINDOW"},
      {"Open", "FILEOPEN", O::Modal, "QFileDialog"},
      {"Close", "FILECLOSE", O::ProblemClosed},
      {"Save", "KAYDET", O::Status, "Changes have been saved..."},
      {"SaveAs", "FKAYDET", O::Modal, "QFileDialog"},
      {"NewOperation", "YENIISLETMEAC", O::Modal, "ISLETME_DETAY_DLG"},
      {"BaseOperationInfo", "TEMELISLBILDEG", O::Modal, "ISLETME_DETAY_DLG"},
      {"ExitAnsweredNo", "FILEEXIT", O::Box, "Are you sure you want to exit", kCompoundFeed, {}, {}, BoxAnswer::No},
      // Active problem entries
      {"FeedIngredientData", "YM_GIRIS", O::ChildWindow, "BYM_GIR_WIN"},
      // With a report pad open the pad's menu stands; the bar still opens the window, and the main menu
      // comes back with it.
      {"FeedIngredientDataOverAReportPad", "YM_GIRIS", O::ChildWindow, "BYM_GIR_WIN", kCompoundFeed, {"COZUM"},
       {"KYPARMGIR_WIN"}, BoxAnswer::Ok, true},
      {"FeedIngredientDataGreyedWithoutAProblem", "YM_GIRIS", O::Greyed, "", ""},
      {"NutrientData", "BM_GIRIS", O::ChildWindow, "BBM_GIR_WIN"},
      {"NutrientDataOfARation", "BM_GIRIS", O::ChildWindow, "BBM_GIR_WIN", kRation},
      {"ActiveMatrixWriting", "AMAT_GIRIS", O::ChildWindow, "BAMAT_GIR_WIN"},
      {"ActiveMatrixWritingOfARation", "AMAT_GIRIS", O::ChildWindow, "BAMAT_GIR_WIN", kRation},
      {"NutrientRatios", "BMO_GIRIS", O::ChildWindow, "BBMO_GIR_WIN"},
      {"NutrientRatiosOfARation", "BMO_GIRIS", O::ChildWindow, "BBMO_GIR_WIN", kRation},
      {"FeedIngredientGroups", "YMGRUBU", O::ChildWindow, "BYM_GRUBU_WIN"},
      {"FeedIngredientAndNutrient", "YM_BM_BIR_GIRIS", O::ChildWindow, "SPLIT_SCREEN_WIND"},
      {"NutrientAndNutrientRatios", "BM_BMO_GIR", O::ChildWindow, "BBM_BMO_WIN"},
      {"NutrientAndNutrientRatiosOfARation", "BM_BMO_GIR", O::ChildWindow, "BBM_BMO_WIN", kRation},
      {"FeedIngredientAndGroups", "YM_YMG_GIR", O::ChildWindow, "BYM_YMG_WIN"},
      {"FeedIngredientAndGroupsOfARation", "YM_YMG_GIR", O::ChildWindow, "BYM_YMG_WIN", kRation},
      {"QuadrupleDataEntry", "KMPKTPENCERE", O::ChildWindow, "ZTMR_COMPACT_WIN"},
      {"QuadrupleDataEntryOfARation", "KMPKTPENCERE", O::ChildWindow, "ZTMR_COMPACT_WIN", kRation},
      // Solution
      {"OptimalCompoundFeed", "COZUM", O::ReportPad, "", kCompoundFeed, {}, {"KYPARMGIR_WIN"}},
      {"OptimalRation", "COZUM", O::ReportPad, "", kRation, {}, {"GRPARMGIR_WIN"}},
      {"OptimalInraRation", "COZUM", O::ReportPad, "", kInraRation, {}, {"GRPARMGIR_WIN"}},
      {"OptimalGreyedWithoutAProblem", "COZUM", O::Greyed, "", ""},
      {"ManualOfARation", "ZMANCOZUM", O::ChildWindow, "ZTMR_MAN_DWINDOW", kRation},
      {"ManualGreyedForACompoundFeed", "ZMANCOZUM", O::Greyed},
      // The window brings its own menu; closed, it gives the shell its menu and pane back.
      {"Nrc2001Dairy", "NRCSAMPLEFEED", O::ChildWindow, "ORNEK_COZ_WIND", kCompoundFeed, {}, {}, BoxAnswer::Ok, false,
       "NRC_Ornk_Menu"},
      {"Nasem2021Dairy", "NASEMSAMFEED", O::ChildWindow, "NAS_SAMPLE_DWINDOW", kCompoundFeed, {}, {}, BoxAnswer::Ok,
       false, "NAS_Window_Menu"},
      // Report
      {"ActiveMatrix", "AMATREPORT", O::ReportWritten, "EXAMPLE1.TXT"},
      {"RawMaterialPriceList", "HMFIATLIST", O::Modal, "RM_RSEL_DLG"},
      {"NrcRequirementEstimates", "NREQESTIMATE", O::Modal, "NRCSIMSECIM_DLG"},
      {"Nrc1989DairyEstimates", "NREQESTIMATE", O::Modal, "nrc::STIPISECW", kCompoundFeed, {},
       {"NRCSIMSECIM_DLG:CB_NRC89"}},
      {"Nrc2001DairyEstimates", "NREQESTIMATE", O::Modal, "nrc::NRDCATLE2001", kCompoundFeed, {},
       {"NRCSIMSECIM_DLG:CB_NRC_S2001"}},
      {"NrcBeefEstimates", "NREQESTIMATE", O::Modal, "nrc::BC_HAYTIP_SEC", kCompoundFeed, {},
       {"NRCSIMSECIM_DLG:CB_NRC_B2001"}},
      {"InraRequirementEstimates", "INRA_NUT_REQ_REP", O::Modal, "inra::INRA_TYPE_SELECT_DLG"},
      {"InraDairyCowEstimates", "INRA_NUT_REQ_REP", O::Modal, "inra::SVEREN_INEK_DLG", kCompoundFeed, {},
       {"inra::INRA_TYPE_SELECT_DLG:RB_SVINEK"}},
      {"InraBeefCowEstimates", "INRA_NUT_REQ_REP", O::Modal, "inra::BEEF_COW_WIND", kCompoundFeed, {},
       {"inra::INRA_TYPE_SELECT_DLG:RB_BCOW"}},
      {"InraReferenceTypeEstimates", "INRA_NUT_REQ_REP", O::Modal, "inra::INRA_TS_FORM", kCompoundFeed, {},
       {"inra::INRA_TYPE_SELECT_DLG:RB_BEEFCATLE"}},
      {"InraGrowingCattleEstimates", "INRA_NUT_REQ_REP", O::Modal, "inra::GF_ANIDESC_DLG", kCompoundFeed, {},
       {"inra::INRA_TYPE_SELECT_DLG:RB_BEEFCATLE", "inra::INRA_TS_FORM"}},
      {"InraCullCowEstimates", "INRA_NUT_REQ_REP", O::Modal, "inra::CULL_COW_FORM", kCompoundFeed, {},
       {"inra::INRA_TYPE_SELECT_DLG:RB_CULCOW"}},
      {"InraEweEstimates", "INRA_NUT_REQ_REP", O::Modal, "inra::SEWE_SD_DLG", kCompoundFeed, {},
       {"inra::INRA_TYPE_SELECT_DLG:RB_SUTEWE", "inra::DAIRY_OR_GFINS_DLG:PB_SEWE"}},
      {"InraLambEstimates", "INRA_NUT_REQ_REP", O::Modal, "inra::LAMB_GFINISH_DLG", kCompoundFeed, {},
       {"inra::INRA_TYPE_SELECT_DLG:RB_SUTEWE", "inra::DAIRY_OR_GFINS_DLG:PB_GROW_FINISH"}},
      {"InraDairyGoatEstimates", "INRA_NUT_REQ_REP", O::Modal, "inra::DAIRY_GOAT_DWIND", kCompoundFeed, {},
       {"inra::INRA_TYPE_SELECT_DLG:RB_MILKGOAT", "inra::SVEREN_GROW_DLG:PB_SVEREN"}},
      {"InraYoungGoatEstimates", "INRA_NUT_REQ_REP", O::Modal, "inra::GROW_YGOAT_WIND", kCompoundFeed, {},
       {"inra::INRA_TYPE_SELECT_DLG:RB_MILKGOAT", "inra::SVEREN_GROW_DLG:PB_BGENC"}},
      // Results
      {"ReportViewer", "CURRENTVIEWER", O::ReportPad},
      {"AddToDryMatterMatrixGreyedBeforeASolve", "BUCOZ_EKLE", O::Greyed},
      // The example's air-dry nutrients are matched with the dry-matter library's first.
      {"AddToDryMatterMatrixAfterASolve", "BUCOZ_EKLE", O::Modal, "CB_HSEC", kCompoundFeed, {"COZUM", "CLOSEALL"},
       {"KYPARMGIR_WIN"}},
      // Reference matrices
      {"SelectAirDry", "RMSEC_HK", O::Checked},
      {"SelectDryMatter", "RMSEC_KME", O::Checked},
      {"SelectNrc2001", "RMSEC_NRC", O::Checked},
      {"SelectNasem2021", "RMSEC_NASEM", O::Checked},
      {"SelectInra2018", "RMSEC_INRA", O::Checked},
      {"AddDeleteNutrientGreyedWithoutAMatrix", "RM_BMEDITDLG", O::Greyed},
      {"AddDeleteNutrient", "RM_BMEDITDLG", O::ModelessDialog, "BM_EDIT_WIN", kCompoundFeed, {"RMSEC_HK"}},
      {"EditSelectedMatrix", "RM_YAZIM", O::ChildWindow, "RM_EDIT_WINDOW", kCompoundFeed, {"RMSEC_KME"}},
      {"EditSelectedMatrixBesideItsDefinitionEditor", "RM_YAZIM", O::ChildWindow, "RM_EDIT_WINDOW", kCompoundFeed,
       {"RMSEC_HK", "RM_BMEDITDLG"}},
      {"Backup", "RM_YEDEKLE", O::Modal, "QVFOLDERDIALOGWINDOW", kCompoundFeed, {"RMSEC_HK"}},
      {"GetFromBackup", "RM_YEDEKTEN_AL", O::Modal, "QVFOLDERDIALOGWINDOW", kCompoundFeed, {"RMSEC_HK"}},
      // Settings, formulas, help
      {"DoSettings", "ZAYARYAP", O::Modal, "AYARLAR_DLG_WIND"},
      {"RegisteredFormulas", "KYR_KAYDI_GOR", O::Modal, "KOD_GIR_WIN"},
      {"EnterTypeCodeAndName", "EXDOKODEKLE", O::Modal, "KOD_GIR_WIN"},
      {"HelpIndex", "HELPINDEX", O::Box, "No help file is installed."},
      {"HelpContents", "HELPCONTENTS", O::Box, "No help file is installed."},
      {"AddNewUser", "ADDNEWUSER", O::Modal, "NEWPASSWORDDIALOG"},
      {"ChangeNamePassword", "CHANGEUANDP", O::Modal, "NEWPASSWORDDIALOG"},
      {"UpdateProgram", "ZEK_FTP_DLG", O::Modal, "FTPWIN"},
      {"About", "ZHAKKINDA", O::Modal, "ZEKHAKKINDA"},
  };
  return rows;
}

enum class Route { Menu, NavigationBar, Key };

struct WalkCase {
  const WalkRow* row;
  Route route;
};

const OUTLOOKBARITEM* bar_item(const OUTLOOKBAR& bar, const std::string& command, OUTLOOKBARHEADER** header = nullptr) {
  for (int h = 0; h < bar.header_count(); ++h) {
    if (const OUTLOOKBARITEM* item = bar.header_at(h)->GETITEMFROMSYMBOL(command)) {
      if (header != nullptr) *header = bar.header_at(h);
      return item;
    }
  }
  return nullptr;
}

// The accelerator key that reaches the item (the first entry of a key wins); empty for none.
std::string accelerator_of(const std::string& command) {
  const MenuItemDesc* item = EMPTYSHELLMENU().find(command);
  if (item == nullptr) return {};
  std::set<std::string> taken;
  for (const AcceleratorDesc& key : EMPTYSHELLMENU().accelerators) {
    if (!taken.insert(key.key).second) continue;
    if (key.id == item->id) return key.key;
  }
  return {};
}

bool on_navigation_bar(const std::string& command) {
  for (const NavigationGroupDesc& group : navigation_groups()) {
    for (const NavigationItemDesc& item : group.items) {
      if (command == item.name) return true;
    }
  }
  return false;
}

void PrintTo(const WalkCase& c, std::ostream* out) {
  *out << (c.route == Route::Menu ? "menu " : c.route == Route::Key ? "key " : "bar ") << c.row->command << " ("
       << c.row->name << ")";
}

std::vector<WalkCase> walk_cases() {
  std::vector<WalkCase> cases;
  for (const WalkRow& row : walk_rows()) {
    if (!row.bar_only) cases.push_back({&row, Route::Menu});
  }
  for (const WalkRow& row : walk_rows()) {
    if (on_navigation_bar(row.command)) cases.push_back({&row, Route::NavigationBar});
  }
  for (const WalkRow& row : walk_rows()) {
    if (!row.bar_only && !accelerator_of(row.command).empty()) cases.push_back({&row, Route::Key});
  }
  return cases;
}

bool menu_holds(const QList<QAction*>& actions, const QAction* wanted) {
  for (const QAction* a : actions) {
    if (a == wanted) return true;
    if (a->menu() != nullptr && menu_holds(a->menu()->actions(), wanted)) return true;
  }
  return false;
}

// OK pressed as the user presses it: the dialog's default button.
void press_ok(QDialog& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->isDefault() && button->isEnabled()) {
      button->click();
      return;
    }
  }
  ADD_FAILURE() << class_of(dialog) << " has no default button";
  dialog.reject();
}

// The dialogs on the way to an outcome, in order, each answered OK; "CLASS:BOX" clicks the dialog's
// check box or radio button BOX first (a choice among models or animals), or its button BOX that ends it.
void accept_on_the_way(const std::vector<const char*>& steps) {
  for (const std::string step : steps) {
    // The one ":" that is no part of a namespace's "::".
    std::size_t colon = std::string::npos;
    for (std::size_t i = 0; i < step.size(); ++i) {
      if (step[i] != ':') continue;
      if (i + 1 < step.size() && step[i + 1] == ':') {
        ++i;
        continue;
      }
      colon = i;
    }
    const std::string type = step.substr(0, colon);
    const std::string box = colon == std::string::npos ? std::string() : step.substr(colon + 1);
    modal_script().then(
        [type, box](QDialog& d) {
          EXPECT_EQ(class_of(d), type);
          if (!box.empty()) {
            auto* tick = d.findChild<QAbstractButton*>(QString::fromStdString(box));
            if (tick == nullptr) {
              ADD_FAILURE() << type << " has no " << box;
            } else {
              tick->click();
            }
          }
          if (d.isVisible()) press_ok(d);
        },
        step);
  }
}

class MenuWalk : public OperationsTest, public ::testing::WithParamInterface<WalkCase> {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
    fs::create_directories(CTEMPPATH);
    CKULLANICI = kDefaultUserName;
    reset_library_choice();
    SETACTVIEWER(1);
    CSONRAPDOSYA.clear();
    saved_commands_ = shell_commands();
    saved_factories_ = child_window_factories();
    registrations_.emplace();
    shell_.emplace();
    host_.emplace(*shell_);
    shell_->resize(1200, 900);
    shell_->show();
  }
  void TearDown() override {
    shell_->CLOSECHILDREN();
    host_.reset();
    shell_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    registrations_.reset();
    shell_commands() = saved_commands_;
    child_window_factories() = saved_factories_;
    if (saved_lrmatris_) LRMATRIS = *saved_lrmatris_;
    open_definition_editor_slot = nullptr;
    add_solution_to_library_slot = nullptr;
    OAKTSERVER.reset();
    active_problem().reset();
    reset_library_choice();
  }

  SSHELLWINDOW& shell() { return *shell_; }
  OUTLOOKBAR& bar() { return *shell_->left_pane()->ODCOOBAR; }

  // The item in the menu bar as it stands (the main menu, or the pad's while a pad is open).
  QAction* menu_action(const std::string& command) {
    const MenuItemDesc* item = shell().menu()->find(command);
    if (item == nullptr) return nullptr;
    QAction* action = shell().action(item->id);
    return action != nullptr && menu_holds(shell().menuBar()->actions(), action) ? action : nullptr;
  }

  void choose_in_menu(const std::string& command) {
    QAction* action = menu_action(command);
    ASSERT_NE(action, nullptr) << command << " is not in the menu bar";
    action->trigger();
  }

  void mouse_click(QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent event(type, QPointF(at), bar().mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(&bar(), &event);
    }
  }
  static QPoint centre(const WRECT& r) { return {(r.LEFT + r.RIGHT) / 2, (r.TOP + r.BOTTOM) / 2}; }

  // Opens the item's group by its header, then clicks the item's caption.
  void click_on_bar(const std::string& command) {
    OUTLOOKBARHEADER* header = nullptr;
    const OUTLOOKBARITEM* item = bar_item(bar(), command, &header);
    ASSERT_NE(item, nullptr) << command << " is not on the navigation bar";
    bar().RECALC();
    if (bar().ACTIVEHEADER() != header->NAMESYM) mouse_click(centre(header->AREA));
    ASSERT_EQ(bar().ACTIVEHEADER(), header->NAMESYM);
    bar().RECALC();
    mouse_click(centre(item->LABELAREA));
  }

  // The item's key pressed over the MDI area.
  void press_key_of(const std::string& command) {
    const std::string key = accelerator_of(command);
    ASSERT_FALSE(key.empty()) << command << " has no key";
    const QKeyCombination combination = QKeySequence(QString::fromStdString(key))[0];
    QKeyEvent event(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    QApplication::sendEvent(shell().mdi(), &event);
  }

  void choose(const std::string& command, Route route) {
    switch (route) {
      case Route::Menu:
        choose_in_menu(command);
        break;
      case Route::NavigationBar:
        click_on_bar(command);
        break;
      case Route::Key:
        press_key_of(command);
        break;
    }
  }

  bool offered(const std::string& command, Route route) {
    if (route != Route::NavigationBar) {
      QAction* action = menu_action(command);
      return action != nullptr && action->isEnabled();
    }
    const OUTLOOKBARITEM* item = bar_item(bar(), command);
    return item != nullptr && item->ISENABLED;
  }

  // File > Open, the example picked in the file dialog; the first entry window that opens with it is
  // closed again by its close box, so that every row starts from the bare MDI area.
  void open_example(const std::string& file) {
    const std::string path = CDATAPATH + "/" + file;
    if (file == kInraRation) {
      // No INRA library ships: the ration's values come from its own file.
      saved_lrmatris_ = LRMATRIS;
      LRMATRIS = false;
      save_inra_ration(path);
    }
    ASSERT_TRUE(fs::exists(path)) << path;
    modal_script().then(
        [path](QDialog& shown) {
          auto& dialog = dynamic_cast<QFileDialog&>(shown);
          dialog.selectFile(QString::fromStdString(path));
          static_cast<QDialog&>(dialog).accept();
        },
        "open " + file);
    choose_in_menu("FILEOPEN");
    ASSERT_TRUE(OAKTSERVER) << file << " did not open";
    for (QMdiSubWindow* sub : shell().mdi()->subWindowList()) sub->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(shell().mdi()->subWindowList().isEmpty());
  }

  // The INRA test ration as a problem file, written as Save writes one.
  static void save_inra_ration(const std::string& path) {
    test::load_ration(test::typical_inra_ration());
    ActiveProblem& p = active_problem();
    p.LYMCHG = p.LYMLISTCHG = p.LBMCHG = p.LBMOCHG = p.LGRPCHG = p.LMATCHG = p.LPARMCHG = true;
    ASSERT_FALSE(DbfTable::create(path, DATAFILESTRUCT()));
    DbfTable table;
    ASSERT_TRUE(table.open(path));
    ASSERT_TRUE(PRBDBFUPDATE(table).saved());
    table.close();
    p.reset();
  }

  // Windows of the class in the MDI area.
  std::vector<QWidget*> mdi_windows(const std::string& type) {
    std::vector<QWidget*> found;
    for (QMdiSubWindow* sub : shell().mdi()->subWindowList()) {
      if (sub->widget() != nullptr && class_of(*sub->widget()) == type) found.push_back(sub->widget());
    }
    return found;
  }
  std::vector<QWidget*> visible_dialogs(const std::string& type) {
    std::vector<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && class_of(*w) == type) found.push_back(w);
    }
    return found;
  }
  // Windows on the screen beside the shell: none may be there but the "It's still open!" note and,
  // for a modeless dialog, the dialog.
  std::vector<std::string> stray_windows(const std::string& allowed) {
    std::vector<std::string> stray;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w == &shell() || w->objectName() == "ACIKYADLG") continue;
      if (!allowed.empty() && class_of(*w) == allowed) continue;
      stray.push_back(class_of(*w) + " \"" + w->windowTitle().toStdString() + "\"");
    }
    return stray;
  }
  bool in_mdi_area(const QWidget& window) {
    for (const QWidget* w = &window; w != nullptr; w = w->parentWidget()) {
      if (const auto* sub = qobject_cast<const QMdiSubWindow*>(w)) return sub->mdiArea() == shell().mdi();
    }
    return false;
  }
  bool still_open_note_shown() {
    const QWidget* note = shell().findChild<QWidget*>("ACIKYADLG");
    return note != nullptr && note->isVisible();
  }

  ShellCommandRegistry saved_commands_;
  std::map<std::string, ChildWindowFactory, std::less<>> saved_factories_;
  std::optional<bool> saved_lrmatris_;
  std::optional<ProgramRegistrations> registrations_;
  std::optional<SSHELLWINDOW> shell_;
  std::optional<ScopedShellHost> host_;
};

TEST_P(MenuWalk, ChosenItemHasItsOutcome) {
  const WalkRow& row = *GetParam().row;
  const Route route = GetParam().route;
  if (*row.example != '\0') open_example(row.example);
  if (HasFatalFailure()) return;
  if (!row.before.empty()) accept_on_the_way(row.accepted);
  for (const char* command : row.before) choose_in_menu(command);
  if (row.before.empty()) accept_on_the_way(row.accepted);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  if (row.outcome == O::Greyed) {
    EXPECT_FALSE(offered(row.command, route));
    const auto windows = shell().mdi()->subWindowList().size();
    choose(row.command, route);
    EXPECT_EQ(shell().mdi()->subWindowList().size(), windows);
    EXPECT_EQ(report_pads() != nullptr ? report_pads()->ARECHILDREN.size() : 0u, 0u);
    EXPECT_EQ(stray_windows(""), std::vector<std::string>{});
    return;
  }
  ASSERT_TRUE(offered(row.command, route)) << row.command << " is greyed";

  std::string modal_shown;
  switch (row.outcome) {
    case O::Modal:
      modal_script().then(
          [&](QDialog& d) {
            modal_shown = class_of(d);
            const QWidget* owner = d.parentWidget() != nullptr ? d.parentWidget()->window() : nullptr;
            EXPECT_EQ(owner, &shell()) << "owned by the shell";
            d.reject();
          },
          row.expected);
      break;
    case O::NotAvailable:
      recorder().expect(std::string(row.expected) + kNotAvailableSuffix);
      break;
    case O::Box:
      recorder().expect(row.expected, row.answer);
      break;
    default:
      break;
  }
  const auto windows_before = shell().mdi()->subWindowList().size();
  choose(row.command, route);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(stray_windows(row.outcome == O::ModelessDialog ? row.expected : ""), std::vector<std::string>{});

  switch (row.outcome) {
    case O::ChildWindow: {
      const auto opened = mdi_windows(row.expected);
      ASSERT_EQ(opened.size(), 1u) << row.expected << " in the MDI area";
      EXPECT_TRUE(opened.front()->isVisible());
      EXPECT_EQ(shell().GETDATAWINDOW(row.expected), opened.front()) << "registered with the shell";
      EXPECT_GE(opened.front()->height(), 200) << "the frame shows the window, not its title bar alone";
      // The one opener's placement: the whole canvas for some windows, the navigation pane hidden for others.
      if (const WindowOpenerRow* opener = window_opener(row.command)) {
        EXPECT_EQ(shell().left_pane_shown(), !opener->hides_pane);
        if (opener->fills_canvas) {
          EXPECT_EQ(opened.front()->parentWidget()->geometry(), QRect(QPoint(0, 0), shell().mdi()->viewport()->size()));
        }
      }
      const WindowOpenerRow* opener = window_opener(row.command);
      if (*row.own_menu != '\0') {
        // Its menu stands and the pane is hidden, so no item of the main menu or the bar is there to
        // choose it again: the command reaches the shell as the item would send it.
        EXPECT_EQ(std::string(shell().menu()->name), row.own_menu);
        shell().SEND(row.command);
      } else if (route == Route::NavigationBar && opener != nullptr && opener->hides_pane) {
        // The bar is hidden with the pane: the command comes as its item would send it.
        shell().SEND(row.command);
      } else {
        choose(row.command, route);
      }
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(mdi_windows(row.expected), opened) << "chosen again: the same window";
      EXPECT_TRUE(still_open_note_shown());
      EXPECT_TRUE(report_pads() == nullptr || report_pads()->ARECHILDREN.empty()) << "pads closed";
      if (*row.own_menu != '\0') {
        opened.front()->parentWidget()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(mdi_windows(row.expected).empty()) << "closed by its close box";
        EXPECT_TRUE(shell().left_pane_shown()) << "the pane comes back";
      }
      EXPECT_EQ(std::string(shell().menu()->name), "EmptyShellMenu");
      break;
    }
    case O::ModelessDialog: {
      const auto opened = visible_dialogs(row.expected);
      ASSERT_EQ(opened.size(), 1u) << row.expected;
      EXPECT_EQ(opened.front()->parentWidget(), &shell());
      choose(row.command, route);
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(visible_dialogs(row.expected), opened) << "chosen again: the same dialog";
      EXPECT_TRUE(still_open_note_shown());
      break;
    }
    case O::Modal:
      EXPECT_EQ(modal_shown, row.expected);
      break;
    case O::ReportPad: {
      ASSERT_NE(report_pads(), nullptr);
      ASSERT_EQ(report_pads()->ARECHILDREN.size(), 1u);
      const PADWIN* pad = report_pads()->ARECHILDREN.front().data();
      ASSERT_NE(pad, nullptr);
      EXPECT_TRUE(pad->isVisible());
      EXPECT_TRUE(in_mdi_area(*pad)) << "the pad lives in the MDI area";
      EXPECT_EQ(std::string(shell().menu()->name), "StandardPadMenu");
      if (std::string(row.example) == kInraRation) {
        EXPECT_TRUE(active_problem().is_inra_ration());
        const std::string text = read_file(CSONRAPDOSYA);
        EXPECT_NE(text.find("OPTIMAL SOLUTION REPORT-"), std::string::npos) << "the INRA ration's own report";
        EXPECT_EQ(text.find("TMR"), std::string::npos) << "not the NRC ration's";
      }
      break;
    }
    case O::ReportWritten: {
      ASSERT_FALSE(CSONRAPDOSYA.empty());
      EXPECT_TRUE(fs::is_regular_file(CSONRAPDOSYA)) << CSONRAPDOSYA;
      EXPECT_EQ(fs::path(CSONRAPDOSYA).filename().string(), row.expected);
      // Report Editor/Viewer then shows it in a pad.
      choose_in_menu("CURRENTVIEWER");
      ASSERT_NE(report_pads(), nullptr);
      ASSERT_EQ(report_pads()->ARECHILDREN.size(), 1u);
      const PADWIN* pad = report_pads()->ARECHILDREN.front().data();
      ASSERT_NE(pad, nullptr);
      EXPECT_TRUE(in_mdi_area(*pad));
      EXPECT_EQ(pad->windowTitle().toStdString(), row.expected);
      break;
    }
    case O::NotAvailable:
      EXPECT_EQ(shell().mdi()->subWindowList().size(), windows_before) << "nothing opened or closed";
      break;
    case O::Status:
      EXPECT_EQ(shell().statusBar()->currentMessage().toStdString(), row.expected);
      break;
    case O::Checked: {
      EXPECT_TRUE(shell().ISCHECKED(EMPTYSHELLMENU().find(row.command)->id));
      for (int id : kLibraryOperationItems) EXPECT_TRUE(shell().is_enabled(id)) << id;
      break;
    }
    case O::ProblemClosed:
      EXPECT_FALSE(OAKTSERVER);
      EXPECT_FALSE(shell().is_enabled(shell_menu::kClose));
      EXPECT_FALSE(offered("YM_GIRIS", Route::NavigationBar));
      break;
    case O::Box:
      EXPECT_TRUE(shell().isVisible());
      break;
    case O::Greyed:
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Shell, MenuWalk, ::testing::ValuesIn(walk_cases()), [](const auto& info) {
  const Route route = info.param.route;
  return std::string(route == Route::Menu ? "Menu_" : route == Route::Key ? "Key_" : "Bar_") + info.param.row->name;
});

// Every command name a window sends to the shell by name reaches a handler: a name sent but never
// registered showed the not-available box after each compound-feed solve. The names are read from the
// sources, so a new sender is checked without a row here.
std::set<std::string> commands_sent_in_sources() {
  static const std::regex kSend(R"re(SEND\("([A-Za-z0-9_]+)"\))re");
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZELK_SOURCE_DIR) / "src")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string text = read_file(entry.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kSend); it != std::sregex_iterator(); ++it) {
      names.insert((*it)[1].str());
    }
  }
  return names;
}

using SentCommands = MenuWalk;
TEST_F(SentCommands, EveryNameAWindowSendsIsRegistered) {
  const std::set<std::string> sent = commands_sent_in_sources();
  EXPECT_GE(sent.size(), 5u) << "the sources were not found";
  EXPECT_TRUE(sent.count("KMM_EKLE_AC"));
  for (const std::string& name : sent) EXPECT_TRUE(shell().handles(name)) << name;
}

// Every command of the main menu and every item of the navigation bar has its row in the walk.
TEST(MenuWalkCoverage, EveryMenuAndBarItemHasARow) {
  std::set<std::string> walked;
  for (const WalkRow& row : walk_rows()) walked.insert(row.command);
  for (const MenuItemDesc& item : EMPTYSHELLMENU().items) {
    if (item.kind == MenuRowKind::Command) {
      EXPECT_TRUE(walked.count(item.command)) << item.command;
    }
  }
  for (const NavigationGroupDesc& group : navigation_groups()) {
    for (const NavigationItemDesc& item : group.items) EXPECT_TRUE(walked.count(item.name)) << item.name;
  }
}

}  // namespace
}  // namespace zelk::test
