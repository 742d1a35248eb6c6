// The shell's Save while a formulation window is open: the window hands its edits back first, the
// problem file holds them (read back by an independent DBF reader), and the window stays open with
// nothing pending. One row per window of the family.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <memory>
#include <string>

#include "app/commands/problem_file_commands.h"
#include "shell_api/shell_state.h"
#include "core/data/db_server_r.h"
#include "support/dbfread.h"
#include "support/row_name.h"
#include "core/problem/problem_text.h"
#include "formulation/ui/bamat_gir_win.h"
#include "formulation/ui/bbm_bmo_win.h"
#include "formulation/ui/bbm_gir_win.h"
#include "formulation/ui/bbmo_gir_win.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/window_fixture.h"

namespace zelk {
namespace {

struct SaveCase {
  const char* name;
  const char* command;
  void (*register_factory)();
  int recno;            // the grid row edited
  const char* field;    // the grid field edited
  const char* typed;
  const char* column;   // the problem file's column that holds it, in the same record
  const char* stored;   // what that column holds after the save (its text or its n-th cell)
  const char* grid;     // the edited grid's object name; nullptr: the window's only grid
};

class WindowSave : public test::MenuWindowTest<QWidget>, public ::testing::WithParamInterface<SaveCase> {
 protected:
  // The example as the shell's open problem, so that its Save writes the file.
  void SetUp() override {
    test::MenuWindowTest<QWidget>::SetUp();
    auto server = std::make_shared<DBSERVERR>();
    ASSERT_TRUE(server->INIT(test::load_compound_feed().string(), true, false));
    OAKTSERVER = server;
    active_problem().clear_flags();
  }
  void TearDown() override {
    test::MenuWindowTest<QWidget>::TearDown();
    OAKTSERVER.reset();
  }
};

TEST_P(WindowSave, ShellSaveWritesTheOpenWindowsEditsAndKeepsItOpen) {
  const SaveCase& c = GetParam();
  c.register_factory();
  QWidget& window = open_from_menu(c.command);
  auto* grid = c.grid != nullptr ? window.findChild<BBrowser*>(c.grid) : window.findChild<BBrowser*>();
  ASSERT_NE(grid, nullptr);
  test::edit_cell(*grid, c.recno, c.field, c.typed);
  KAYDET(host_);
  ASSERT_EQ(host_.GETDATAWINDOW(window.objectName().toStdString()), &window);
  const std::string path = OAKTSERVER->path();
  const std::string fields = ";" + test::dbfread_layout(path);
  const std::size_t found = fields.find(std::string(";") + c.column + ":");
  ASSERT_NE(found, std::string::npos) << c.column;
  const auto at = static_cast<std::size_t>(std::count(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(found), ';'));
  const auto records = test::dbfread_records(path);
  ASSERT_GE(records.size(), static_cast<std::size_t>(c.recno));
  const std::string& stored = records[static_cast<std::size_t>(c.recno - 1)].at(at);
  EXPECT_NE(stored.find(c.stored), std::string::npos) << stored;
  // Nothing is pending: a second save finds nothing new to hand back.
  EXPECT_FALSE(active_problem().LBMCHG || active_problem().LBMOCHG || active_problem().LMATCHG);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowSave,
    ::testing::Values(
        SaveCase{"nutrients", "BM_GIRIS", register_nutrient_window_commands, 2, "BMLLIMIT", "15", "BMALTLIM",
                 "    15.0000", nullptr},
        SaveCase{"ratios", "BMO_GIRIS", register_ratio_window_commands, 1, "BMOLLIMIT", "0,06", "OALTLIM",
                 "     0.0600", nullptr},
        SaveCase{"ratios_under_the_nutrients", "BM_BMO_GIR", register_nutrient_ratio_window_commands, 1,
                 "BMOLLIMIT", "0,06", "OALTLIM", "     0.0600", "BMO_BBROWSER"},
        SaveCase{"matrix", "AMAT_GIRIS", register_matrix_window_commands, 2, "MATYMNAME1", "12,25", "YMBMAT",
                 "    12.2500,     8.8000,", nullptr}),
    test::RowName());

}  // namespace
}  // namespace zelk
