// The report pads in the real shell: the Report Editor/Viewer command, the pad menu and its return.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMenuBar>
#include <filesystem>
#include <fstream>

#include "app/pad/pad_menus.h"
#include "app/pad/pad_services.h"
#include "app/pad/padwin.h"
#include "app/pad/qvrichedit.h"
#include "shell_api/empty_shell_menu.h"
#include "app/shell/sshell_window.h"
#include "core/folders.h"
#include "core/problem/report_files.h"
#include "reports/report_viewer.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

TEST(ShellPadMode, ReportEditorCommandShowsTheLastReportAndTheLastCloseReturns) {
  CDATAPATH = (test::home_dir() / "Data").string();
  fs::create_directories(CDATAPATH);
  const fs::path report = test::home_dir() / "Temp_Data" / "ky_detailed.TXT";
  fs::create_directories(report.parent_path());
  std::ofstream(report) << "COST STATUS: The unit cost = 4.025 TL/Kg";
  CSONRAPDOSYA = report.string();
  // The bare test folder has no formula registry; the shell's formula band says so.
  test::recorder().allow("ZEKFEEDKOD.DBF file not found..!").allow("Failed to create operation file...");
  SSHELLWINDOW shell;
  ScopedShellHost host(shell);
  shell.show();
  SETACTVIEWER(1);
  shell.SEND_ID(shell_menu::kReportViewer);
  ASSERT_NE(report_pads(), nullptr);
  ASSERT_EQ(report_pads()->ARECHILDREN.size(), 1u);
  PADWIN* pad = report_pads()->ARECHILDREN.front().data();
  EXPECT_EQ(pad->ODCRICHEDIT->toPlainText(), "COST STATUS: The unit cost = 4.025 TL/Kg");
  EXPECT_EQ(std::string(shell.menu()->name), "StandardPadMenu");
  EXPECT_FALSE(shell.is_enabled(pad_menu::kSave));
  EXPECT_EQ(shell.menuBar()->actions().front()->text(), "&File");
  // The "&Window" popup lists the open pads, the current one checked.
  report_pads()->RE_FILENEW();
  QMenu* window_menu = nullptr;
  for (QAction* top : shell.menuBar()->actions()) {
    if (top->text() == "&Window") window_menu = top->menu();
  }
  ASSERT_NE(window_menu, nullptr);
  emit window_menu->aboutToShow();
  QStringList entries;
  for (QAction* a : window_menu->actions()) {
    if (a->property("padEntry").toBool() && !a->isSeparator()) entries << a->text() + (a->isChecked() ? "*" : "");
  }
  EXPECT_EQ(entries, (QStringList{"&1 ky_detailed.TXT", "&2 Untitled1*"}));
  shell.SEND("CLOSEALL");
  EXPECT_TRUE(report_pads()->ARECHILDREN.empty());
  EXPECT_EQ(std::string(shell.menu()->name), "EmptyShellMenu");
}

}  // namespace
}  // namespace zelk
