/*
 * Tests the shell's main window, SSHELLWINDOW: its caption, menus, tool bar and left pane, how
 * item states follow the open problem, the exit and close flow, the stored window place,
 * accelerators and status texts. The fixture clears the global OAKTSERVER and active problem
 * before and after each case. A problem counts as open once open_problem puts a server into
 * OAKTSERVER, and MI_ENADISABLE must run afterwards before menus, bar and caption reflect it.
 * Message boxes are answered from recorder(), which is scripted with the boxes expected in order.
 * ScopedShellCommand swaps a named command for a counter for its scope.
 */
#include "app/shell/sshell_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>
#include <unistd.h>

#include <filesystem>

#include "app/pad/pad_menus.h"
#include "app/shell/acf_mdi_area.h"
#include "shell_api/empty_shell_menu.h"
#include "app/shell/fab_split_frame.h"
#include "app/shell/okolbar_dlg.h"
#include "shell_api/shell_state.h"
#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "formulation/grid_globals.h"
#include "formulation/ui/acik_ya_dlg.h"
#include "formulation/ui/ornek_coz_wind.h"
#include "platform/dbf/dbf_table.h"
#include "settings/settings_globals.h"
#include "shell_api/ui/command_seams.h"
#include "shell_api/ui/window_openers.h"
#include "settings/settings_record.h"
#include "solver/solver_globals.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::recorder;

// Every case starts with no problem open and the shell as a fresh start leaves it.
class ShellTest : public ::testing::Test {
 protected:
  // The server and problem are globals shared by every case, so they are cleared here. LEBSAKLA is
  // turned off; the exit tests turn it on themselves. CDATAPATH is created so problem files can be
  // made under it.
  void SetUp() override {
    OAKTSERVER.reset();
    active_problem().reset();
    LEBSAKLA = false;
    fs::create_directories(CDATAPATH);
  }
  // Clears the globals again so a problem opened in this case cannot leak into the next one.
  void TearDown() override {
    OAKTSERVER.reset();
    active_problem().reset();
  }
  // A problem file opened as the shell's open problem.
  static void open_problem(const fs::path& file) {
    // The parent may not exist yet, as with the folder under the home directory used by the
    // caption test.
    fs::create_directories(file.parent_path());
    // create returns an error only on failure, so an empty result means the one-column table with
    // a 10-character NAME field was written.
    ASSERT_FALSE(DbfTable::create(file.string(), {{"NAME", 'C', 10, 0}}).has_value());
    auto server = std::make_shared<DBSERVERR>();
    ASSERT_TRUE(server->INIT(file.string(), true, false));
    // Publishing the initialised server is all it takes for the shell to see an open problem; a
    // later call replaces the previous server.
    OAKTSERVER = server;
  }
  // Counts only Command rows of the empty-shell menu that the shell reports disabled; other row
  // kinds are skipped.
  static int grayed_commands(const SSHELLWINDOW& shell) {
    int grayed = 0;
    for (const MenuItemDesc& item : EMPTYSHELLMENU().items)
      if (item.kind == MenuRowKind::Command && !shell.is_enabled(item.id)) ++grayed;
    return grayed;
  }
  static void press(QWidget* receiver, QKeyCombination key) {
    // The event is delivered synchronously with sendEvent, so every handler has run by the time
    // press returns, and no window focus is needed.
    QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(receiver, &event);
  }
};

// Counts the copy key and lets it go on, as a grid without a copy of its own would.
class KeyRecordingGrid : public QTableView {
 public:
  // Number of copy keys this grid has seen.
  int copies = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) ++copies;
    // Ignoring the key lets it travel on to the parent widgets. The test can then check that the
    // shell's own Ctrl+C item still does not run.
    event->ignore();
  }
};

// A fresh shell with no problem: 20 commands grayed, nine top menus from File to Help, and a tool
// bar of ten buttons and four separators. The left pane is 190 pixels wide on its first header,
// and the clock shows text.
TEST_F(ShellTest, OpensWithTheMainMenuItsBarsPaneAndCaption) {
  SSHELLWINDOW shell;
  EXPECT_EQ(shell.windowTitle().toStdString(), kShellTitle);
  EXPECT_EQ(grayed_commands(shell), 20);
  EXPECT_EQ(shell.menuBar()->actions().size(), 9);
  const QStringList popups = [&] {
    QStringList list;
    for (QAction* a : shell.menuBar()->actions()) list << a->text();
    return list;
  }();
  EXPECT_EQ(popups.front(), "&File");
  EXPECT_EQ(popups.back(), "&Help");
  EXPECT_EQ(shell.action(shell_menu::kNew)->text(), "&New...\tCtrl+Y");
  EXPECT_EQ(shell.action(shell_menu::kFeedData)->text(), "&Feed Ingredient Data");
  EXPECT_EQ(shell.action(shell_menu::kAbout)->statusTip(), "About ZELK_Did 2.7I program");
  // Ten buttons and four separators; a grayed item's button cannot be pressed.
  int buttons = 0, separators = 0;
  // The ternary picks which counter to increment, so each tool bar action is counted exactly once.
  for (QAction* a : shell.tool_bar()->actions()) (a->isSeparator() ? separators : buttons)++;
  EXPECT_EQ(buttons, 10);
  EXPECT_EQ(separators, 4);
  // widgetForAction returns the button the tool bar made for the Close action; it is disabled
  // because Close is grayed while no problem is open.
  auto* close_button = qobject_cast<QToolButton*>(shell.tool_bar()->widgetForAction(shell.action(shell_menu::kClose)));
  ASSERT_NE(close_button, nullptr);
  EXPECT_FALSE(close_button->isEnabled());
  EXPECT_EQ(close_button->toolTip(), "Close open data file");
  EXPECT_EQ(shell.OCB()->toolTip(), "Quick access to the data file with formula codes");
  EXPECT_EQ(shell.frame()->LEFTSIZEPIXEL(), 190);
  EXPECT_TRUE(shell.left_pane_shown());
  EXPECT_EQ(shell.left_pane()->ODCOOBAR->ACTIVEHEADER(), "AKTIF_PROBLEM_GIRISLERI");
  EXPECT_FALSE(shell.clock()->text().isEmpty());
}

// The menu and navigation-bar state for the shapes a problem can have.
struct StateCase {
  // A problem shape: type becomes the first entry of AAKTPARM, and the matrix is matrix_rows rows
  // of matrix_columns cells. matrix_ready is the LMATREADY value expected after MI_ENADISABLE.
  const char* name;
  bool open;
  char type;
  int feeds;
  int nutrients;
  int matrix_rows;
  int matrix_columns;
  std::vector<int> enabled;      // problem items that must be enabled; the rest of them disabled
  std::vector<const char*> bar;  // bar items that must be enabled among the problem ones
  bool matrix_ready;
};

// The 16 menu ids that depend on the problem; each case lists the ones that must be on, and every
// other one must be off.
const int kProblemItems[] = {17330, 17332, 17333, 17340, 17341, 17343, 17345, 17346, 17348,
                             17349, 17350, 17352, 17354, 17355, 17360, 17369};
// Navigation bar symbols checked in every case, found by searching all headers.
const char* const kProblemBarItems[] = {"YM_GIRIS",  "BM_GIRIS",        "AMAT_GIRIS", "BMO_GIRIS", "YMGRUBU",
                                        "YM_BM_BIR_GIRIS", "BM_BMO_GIR", "YM_YMG_GIR", "KMPKTPENCERE",
                                        "COZUM",     "ZMANCOZUM",       "AMATREPORT"};

class ShellStates : public ShellTest, public ::testing::WithParamInterface<StateCase> {};

// Builds the shape, then calls MI_ENADISABLE, because item states are recomputed there. Every
// listed id and bar item is checked both ways, on and off.
TEST_P(ShellStates, MenuAndBarFollowTheProblem) {
  const StateCase& c = GetParam();
  if (c.open) {
    open_problem(fs::path(CDATAPATH) / "SHAPE.ZVD");
    ActiveProblem& p = active_problem();
    p.AAKTPARM = {std::string(1, c.type)};
    p.AAKTYMADI.assign(c.feeds, "FEED");
    p.AAKTBMADI.assign(c.nutrients, "NUTRIENT");
    // Every cell is "1", so only the row and column counts distinguish the shapes.
    p.AAKTMAT.assign(c.matrix_rows, CellRow(c.matrix_columns, "1"));
  }
  SSHELLWINDOW shell;
  shell.MI_ENADISABLE();
  for (int id : kProblemItems) {
    const bool expected = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
    EXPECT_EQ(shell.is_enabled(id), expected) << id;
  }
  OUTLOOKBAR& bar = *shell.left_pane()->ODCOOBAR;
  for (const char* name : kProblemBarItems) {
    const OUTLOOKBARITEM* item = nullptr;
    // Stops at the first header that has the symbol; the ASSERT below fails if no header holds it.
    for (int h = 0; h < bar.header_count() && item == nullptr; ++h) item = bar.header_at(h)->GETITEMFROMSYMBOL(name);
    ASSERT_NE(item, nullptr) << name;
    const bool expected = std::any_of(c.bar.begin(), c.bar.end(), [&](const char* on) { return std::string(on) == name; });
    EXPECT_EQ(item->ISENABLED, expected) << name;
  }
  // LMATREADY is a global left by MI_ENADISABLE.
  EXPECT_EQ(LMATREADY, c.matrix_ready);
}

// For example, OneFeedFiveNutrients, a 5×1 matrix, turns on only the first five menu items and two
// bar items and is not ready. CompoundFeedReady, with 3 feeds, 3 nutrients and a 3×3 matrix, is
// ready and turns on everything except 17355 and ZMANCOZUM.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShellStates,
    ::testing::Values(
        StateCase{"NoProblem", false, 0, 0, 0, 0, 0, {}, {}, false},
        StateCase{"OneFeedFiveNutrients", true, 'K', 1, 5, 5, 1, {17330, 17332, 17333, 17340, 17341},
                  {"YM_GIRIS", "BM_GIRIS"}, false},
        StateCase{"CompoundFeedReady", true, 'K', 3, 3, 3, 3,
                  {17330, 17332, 17333, 17340, 17341, 17343, 17345, 17346, 17348, 17349, 17350, 17352, 17354, 17360},
                  {"YM_GIRIS", "BM_GIRIS", "AMAT_GIRIS", "BMO_GIRIS", "YMGRUBU", "YM_BM_BIR_GIRIS", "BM_BMO_GIR",
                   "YM_YMG_GIR", "KMPKTPENCERE", "COZUM", "AMATREPORT"},
                  true},
        // A ration with an empty matrix: the menu's Manuel is on, the bar's Manuel and Optimal off.
        StateCase{"RationTwoByTwoEmptyMatrix", true, 'G', 2, 2, 0, 0,
                  {17330, 17332, 17333, 17340, 17341, 17343, 17345, 17346, 17348, 17349, 17350, 17352, 17355},
                  {"YM_GIRIS", "BM_GIRIS", "AMAT_GIRIS", "BMO_GIRIS", "YMGRUBU", "YM_BM_BIR_GIRIS", "BM_BMO_GIR",
                   "YM_YMG_GIR", "KMPKTPENCERE"},
                  false}),
    test::RowName());

// With CISLKODU "Base", a file under CDATAPATH gives "[Base Operation]> KARMA.ZVD", while the same
// name elsewhere shows its full path. Each open needs MI_ENADISABLE before the caption changes.
TEST_F(ShellTest, CaptionNamesTheOperationForItsOwnFilesAndTheFullPathOtherwise) {
  CISLKODU = "Base";
  SSHELLWINDOW shell;
  open_problem(fs::path(CDATAPATH) / "KARMA.ZVD");
  shell.MI_ENADISABLE();
  EXPECT_EQ(shell.windowTitle(), "ZELK_Did 2.7I - [Base Operation]> KARMA.ZVD");
  const fs::path elsewhere = test::home_dir() / "elsewhere" / "KARMA.ZVD";
  open_problem(elsewhere);
  shell.MI_ENADISABLE();
  EXPECT_EQ(shell.windowTitle().toStdString(), "ZELK_Did 2.7I - " + elsewhere.string());
}

// Closing the problem forgets everything its solves left, whatever its kind: the next problem opened
// must show empty cost panels and must not be steered by this one's ration currently fed.
struct ClosingCase {
  // kind is the single AAKTPARM entry: "K" and "G" are the two kinds run.
  const char* name;
  const char* kind;
};

class ClosingTheProblem : public ShellTest, public ::testing::WithParamInterface<ClosingCase> {};

// Fills change flags, solve counts, global solve results and ration-fed figures. The problem is
// then closed by dropping the server and refreshing, so MI_ENADISABLE notices the server is gone
// and resets everything. asks_to_save is false because the change flags were cleared.
TEST_P(ClosingTheProblem, ResetsFlagsSolutionAndTotals) {
  SSHELLWINDOW shell;
  open_problem(fs::path(CDATAPATH) / "K.ZVD");
  ActiveProblem& p = active_problem();
  p.AAKTPARM = {GetParam().kind};
  p.LYMCHG = p.LMATCHG = true;
  p.NCOZSAY = 3;
  p.NCOZMALIYET = 12.5;
  NONCMALIYET = 11.0;
  NCOZTOPLAM = 100.0;
  NONCTOPLAM = 99.0;
  LKCOZYM = LKCOZBM = LKCOZBMO = LKCOZGRP = true;
  NKCOZTOPLAM = 100.0;
  G_COZUM_DURUM = "E";
  GA_KMM_DATA = {{"PROTEIN", "18.0000"}};
  GA_YM_COZUM = GA_BM_COZUM = GA_BMO_COZUM = GA_YMG_COZUM = {{"1.0000"}};
  // What a ration solve with a ration currently fed leaves for the cost panels.
  LFEDRATION = true;
  NROUGHPERC = 45.5;
  NCONCPERC = 54.5;
  NPREVTOTDM = 20.0;
  NTOTASFED = 40.0;
  NTOTDMPERC = 100.0;
  NFEDTOT = 19.0;
  NFEDDIFF = 1.0;
  NMCOZUMMAL = 12.0;
  AYMSTOK = {true, false};
  // No close command runs; losing the server is what the next refresh treats as closing.
  OAKTSERVER.reset();
  shell.MI_ENADISABLE();
  EXPECT_EQ(shell.windowTitle().toStdString(), kShellTitle);
  EXPECT_FALSE(p.asks_to_save());
  EXPECT_TRUE(p.AAKTPARM.empty());
  EXPECT_EQ(p.NCOZSAY, 0);
  EXPECT_EQ(p.NCOZMALIYET, 0.0);
  EXPECT_EQ(NONCMALIYET, 0.0);
  EXPECT_EQ(NCOZTOPLAM, 0.0);
  EXPECT_EQ(NONCTOPLAM, 0.0);
  EXPECT_FALSE(LKCOZYM || LKCOZBM || LKCOZBMO || LKCOZGRP);
  EXPECT_EQ(NKCOZTOPLAM, 0.0);
  EXPECT_TRUE(G_COZUM_DURUM.empty());
  EXPECT_TRUE(GA_KMM_DATA.empty());
  EXPECT_TRUE(GA_YM_COZUM.empty() && GA_BM_COZUM.empty() && GA_BMO_COZUM.empty() && GA_YMG_COZUM.empty());
  EXPECT_FALSE(LFEDRATION);
  for (double figure : {NROUGHPERC, NCONCPERC, NPREVTOTDM, NTOTASFED, NTOTDMPERC, NFEDTOT, NFEDDIFF, NMCOZUMMAL})
    EXPECT_EQ(figure, 0.0);
  EXPECT_TRUE(AYMSTOK.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClosingTheProblem,
                         ::testing::Values(ClosingCase{"CompoundFeed", "K"}, ClosingCase{"Ration", "G"}),
                         test::RowName());

// Every report swaps the pad's menu bar in and the main one back: what a swap replaces goes, so the
// menus and actions alive stay the same however many reports were read.
TEST_F(ShellTest, MenuSwapsLeaveNoMenusOrActionsBehind) {
  SSHELLWINDOW shell;
  // Deferred deletes are flushed first, so menus and actions handed to deleteLater are not counted
  // as still alive.
  const auto alive = [&shell] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return std::pair{shell.findChildren<QMenu*>().size(), shell.findChildren<QAction*>().size()};
  };
  shell.install_menu(STANDARDPADMENU());
  shell.install_main_menu();
  // The baseline is taken after one full swap, so the check measures only what each extra swap
  // leaves behind.
  const auto after_one = alive();
  for (int cycle = 0; cycle < 10; ++cycle) {
    shell.install_menu(STANDARDPADMENU());
    shell.install_main_menu();
  }
  EXPECT_EQ(alive(), after_one);
}

// Answering No to the exit question: close returns false, the shell stays visible, the child stays
// registered, no ZScrPos is stored, and the box has the caption "Exit...".
TEST_F(ShellTest, ExitAnsweredNoClosesNothingAndStoresNothing) {
  LEBSAKLA = true;
  SSHELLWINDOW shell;
  shell.show();
  auto* child = new QWidget;
  child->setObjectName("YM_GIR_WIN");
  shell.mdi_area()->addSubWindow(child)->setAttribute(Qt::WA_DeleteOnClose);
  // ADDCHILD registers the window so GETDATAWINDOW can find it by its object name.
  shell.ADDCHILD(child);
  recorder().expect("Are you sure you want to exit ZELK_Did 2.7I?", BoxAnswer::No);
  EXPECT_FALSE(shell.close());
  EXPECT_TRUE(shell.isVisible());
  EXPECT_EQ(shell.GETDATAWINDOW("YM_GIR_WIN"), child);
  EXPECT_EQ(read_setting("ZScrPos").value_or(""), "");
  EXPECT_EQ(recorder().boxes().at(0).caption, "Exit...");
}

// Answering Yes closes the children first, then asks to save the changed file, naming it. The
// replaced KAYDET command records whether the child list was already empty when it ran. Afterwards
// the server is gone and a parseable position has been stored.
TEST_F(ShellTest, ExitAnsweredYesClosesChildrenThenAsksToSave) {
  LEBSAKLA = true;
  SSHELLWINDOW shell;
  shell.show();
  open_problem(fs::path(CDATAPATH) / "SAVE ME.ZVD");
  active_problem().LBMCHG = true;
  bool child_closed_before_save_question = false;
  auto* child = new QWidget;
  child->setObjectName("BM_GIR_WIN");
  shell.mdi_area()->addSubWindow(child)->setAttribute(Qt::WA_DeleteOnClose);
  shell.ADDCHILD(child);
  int saves = 0;
  // The lambda runs in place of KAYDET while save is in scope.
  ScopedShellCommand save("KAYDET", [&](ShellHost& host) {
    ++saves;
    child_closed_before_save_question = host.GETDATAWINDOWS().empty();
  });
  recorder().expect("Are you sure you want to exit", BoxAnswer::Yes);
  recorder().expect("The data in the SAVE ME.ZVD file has changed.\n\nDo you want to save?", BoxAnswer::Yes);
  EXPECT_TRUE(shell.close());
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(child_closed_before_save_question);
  EXPECT_EQ(OAKTSERVER, nullptr);
  EXPECT_TRUE(parse_shell_position(read_setting("ZScrPos").value_or("")).has_value());
}

// The window manager keeps Alt+F4 for itself and sends the shell its close instead. With an evaluation
// window in front (its menu binds Alt+F4 to its Exit) that window closes with its own question and the
// program runs on; with the main menu in force the program asks to exit.
TEST_F(ShellTest, WindowManagerCloseClosesTheEvaluationWindowInFront) {
  // The factory list is saved and restored after the window opens, so registering the evaluation
  // window does not carry over to other cases.
  const auto saved_factories = child_window_factories();
  register_nrc2001_evaluation_window();
  SSHELLWINDOW shell;
  ScopedShellHost host(shell);
  shell.show();
  const WindowOpenerRow* row = window_opener("NRCSAMPLEFEED");
  ASSERT_NE(row, nullptr);
  open_child_window(shell, *row);
  child_window_factories() = saved_factories;
  QApplication::processEvents();
  auto* window = qobject_cast<ORNEK_COZ_WIND*>(shell.GETDATAWINDOW("ORNEK_COZ_WIND"));
  ASSERT_NE(window, nullptr);
  // Marks the evaluation window's data as changed, so its close asks its own save question.
  window->VGCHANGE(true);
  const auto window_manager_close = [&shell] {
    QCloseEvent close;
    // As the window system delivers it: sendEvent would clear the spontaneous mark.
    QSpontaneKeyEvent::setSpontaneous(&close);
    // QObject::event is public while QWidget's is protected; the cast makes the call possible and
    // still reaches the shell's override.
    static_cast<QObject&>(shell).event(&close);
    QApplication::processEvents();
    return close.isAccepted();
  };

  // First close: only the evaluation window's question appears; answering No closes that window
  // while the shell stays up.
  recorder().expect("Active problem data has changed!\n\nDo you want to save to file?", BoxAnswer::No);
  EXPECT_FALSE(window_manager_close());
  EXPECT_EQ(shell.GETDATAWINDOW("ORNEK_COZ_WIND"), nullptr);
  EXPECT_TRUE(shell.isVisible());
  ASSERT_EQ(recorder().boxes().size(), 1u) << "no exit question";

  // With no evaluation window left, the same close reaches the exit question.
  recorder().expect("Are you sure you want to exit ZELK_Did 2.7I?", BoxAnswer::No);
  EXPECT_FALSE(window_manager_close());
  EXPECT_EQ(recorder().boxes().size(), 2u);
  EXPECT_TRUE(shell.isVisible());
}

// With no problem open there is nothing to save, so QUERYCLOSE asks one box and returns true on
// Yes.
TEST_F(ShellTest, ExitWithoutAProblemAsksOnlyTheExitQuestion) {
  SSHELLWINDOW shell;
  recorder().expect("Are you sure you want to exit", BoxAnswer::Yes);
  EXPECT_TRUE(shell.QUERYCLOSE());
  EXPECT_EQ(recorder().boxes().size(), 1u);
}

struct PositionCase {
  const char* name;
  // The ZScrPos text to store; size and origin are what RESETSHELLPOSITION must produce from it.
  const char* stored;
  QSize size;
  QPoint origin;
};

class ShellPosition : public ShellTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(ShellPosition, StoredPlaceIsTakenOnlyWhenWhole) {
  ASSERT_TRUE(write_settings({{"ZScrPos", GetParam().stored}}));
  SSHELLWINDOW shell;
  shell.RESETSHELLPOSITION();
  EXPECT_EQ(shell.size(), GetParam().size);
  EXPECT_EQ(shell.pos(), GetParam().origin);
}

// Only the whole, visible "0,0,800,600" is taken. Empty text, three numbers, non-numbers, a zero
// width and a place off every screen all fall back to 992×615 at (13,117).
INSTANTIATE_TEST_SUITE_P(
    Stored, ShellPosition,
    ::testing::Values(PositionCase{"TopLeft800x600", "0,0,800,600", {800, 600}, {0, 0}},
                      PositionCase{"Empty", "", {992, 615}, {13, 117}},
                      PositionCase{"ThreeNumbers", "10,10,800", {992, 615}, {13, 117}},
                      PositionCase{"Text", "a,b,c,d", {992, 615}, {13, 117}},
                      PositionCase{"ZeroWidth", "0,0,0,600", {992, 615}, {13, 117}},
                      PositionCase{"OffEveryScreen", "-30000,-30000,800,600", {992, 615}, {13, 117}}),
    test::RowName());

// SAVESCREENSIZEPOS writes "x,y,w,h" and announces it in the status bar. shell_position_text
// clamps negative corners to zero and keeps the size: (-8,-8,1000,700) gives "0,0,1000,700".
TEST_F(ShellTest, StoredPlaceRoundTripsAndNegativeCornersStoreAsZero) {
  SSHELLWINDOW shell;
  shell.move(0, 0);
  shell.resize(800, 600);
  shell.SAVESCREENSIZEPOS();
  EXPECT_EQ(read_setting("ZScrPos").value_or(""), "0,0,800,600");
  EXPECT_EQ(shell.statusBar()->currentMessage(), "Window sizes are saved to be remembered at startup...");
  EXPECT_EQ(shell_position_text(QRect(-8, -8, 1000, 700)), "0,0,1000,700");
}

// Ctrl+O runs BMO_GIRIS only once kNutrientRatios is enabled, while Ctrl+Y runs YENIDOSYAGIR with
// New on from the start. With Close enabled, Ctrl+C reaches FILECLOSE only when no grid or field
// takes it first.
TEST_F(ShellTest, AcceleratorsRunTheirItemsAndGridsKeepCopy) {
  SSHELLWINDOW shell;
  shell.show();
  int ratios = 0, closes = 0, news = 0;
  ScopedShellCommand r("BMO_GIRIS", [&](ShellHost&) { ++ratios; });
  ScopedShellCommand c("FILECLOSE", [&](ShellHost&) { ++closes; });
  ScopedShellCommand n("YENIDOSYAGIR", [&](ShellHost&) { ++news; });
  press(&shell, Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(ratios, 0);  // grayed: the key does nothing
  shell.enable_item(shell_menu::kNutrientRatios, true);
  shell.enable_item(shell_menu::kClose, true);
  press(&shell, Qt::CTRL | Qt::Key_O);
  press(&shell, Qt::CTRL | Qt::Key_Y);
  EXPECT_EQ(ratios, 1);
  EXPECT_EQ(news, 1);

  // A grid with the focus gets Ctrl+C for its cell, even when it lets the key go on to its frame.
  auto* grid = new KeyRecordingGrid;
  shell.mdi_area()->addSubWindow(grid)->show();
  press(grid, Qt::CTRL | Qt::Key_C);
  EXPECT_EQ(grid->copies, 1);
  EXPECT_EQ(closes, 0);
  auto* field = new QLineEdit("18.5000");
  shell.mdi_area()->addSubWindow(field)->show();
  field->selectAll();
  // Clearing first proves the text in the clipboard came from this copy.
  QApplication::clipboard()->clear();
  press(field, Qt::CTRL | Qt::Key_C);
  EXPECT_EQ(QApplication::clipboard()->text(), "18.5000");
  EXPECT_EQ(closes, 0);
  press(&shell, Qt::CTRL | Qt::Key_C);
  // Sent to the shell itself, Ctrl+C has no grid or field to take it, so the Close item runs.
  EXPECT_EQ(closes, 1);
}

// Both the action's trigger and SEND_ID end in the same "not available" warning box, captioned
// "Warning...".
TEST_F(ShellTest, LaterSubsystemsItemsSayTheyAreNotAvailable) {
  SSHELLWINDOW shell;
  recorder().expect("NRC-2001 Dairy is not available in this version yet.");
  recorder().expect("Update Program is not available in this version yet.");
  shell.action(shell_menu::kNrc2001Dairy)->trigger();
  shell.SEND_ID(shell_menu::kUpdateProgram);
  EXPECT_EQ(recorder().boxes().at(0).caption, "Warning...");
}

// showStatusText puts an action's status tip in the status bar; the Report popup has one, while
// Settings, Formulas and Help leave the bar empty.
TEST_F(ShellTest, HighlightedItemsShowTheirDescriptionInTheStatusBar) {
  SSHELLWINDOW shell;
  shell.action(shell_menu::kSaveAs)->showStatusText(&shell);
  EXPECT_EQ(shell.statusBar()->currentMessage(), "Save the open data file to the desired directory-drive");
  shell.action(17359)->showStatusText(&shell);  // the Report popup
  EXPECT_EQ(shell.statusBar()->currentMessage(), "Program reports are prepared");
  for (int popup : {17387, 17389, 17393}) {  // Settings, Formulas, Help: none
    shell.action(popup)->showStatusText(&shell);
    EXPECT_EQ(shell.statusBar()->currentMessage(), "") << popup;
  }
  EXPECT_EQ(shell.action(shell_menu::kNasem2021Dairy)->toolTip(), "NASEM-2021 ration evaluation");
}

TEST_F(ShellTest, HelpSaysNoHelpFileIsInstalled) {
  SSHELLWINDOW shell;
  recorder().expect("No help file is installed.");
  // F1 with no help file shows exactly one box.
  press(&shell, Qt::Key_F1);
  EXPECT_EQ(recorder().boxes().size(), 1u);
}

TEST_F(ShellTest, StillOpenNoteGoesAwayByItself) {
  SSHELLWINDOW shell;
  shell.show();
  // ACIK shows the ACIKYADLG dialog as a child of the shell, and it must delete itself without
  // input.
  shell.ACIK();
  // The shell shows the program's one note dialog, not a copy of its own.
  ACIKYADLG* note = shell.findChild<ACIKYADLG*>();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->FT_MESS->text(), QStringLiteral("It's still open!"));
  EXPECT_TRUE(note->isVisible());
  const QPointer<QWidget> watched(note);
  // Polls for up to 100 rounds, each running events for up to 20 ms, flushing deferred deletes and
  // sleeping 10 ms; the QPointer turns null once the dialog is deleted.
  for (int i = 0; i < 100 && watched; ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    usleep(10000);
  }
  EXPECT_TRUE(watched.isNull());
}

TEST_F(ShellTest, LeftPaneHidesForWideWindowsAndComesBack) {
  SSHELLWINDOW shell;
  shell.resize(1000, 700);
  // With the pane hidden the MDI area starts at x=0; shown again, it starts after the 190-pixel
  // pane and the split bar.
  shell.SHOWLEFTPANE(false);
  EXPECT_EQ(shell.mdi()->geometry().left(), 0);
  shell.SHOWLEFTPANE(true);
  EXPECT_EQ(shell.mdi()->geometry().left(), 190 + kSplitBarThickness);
}

}  // namespace
}  // namespace zelk
