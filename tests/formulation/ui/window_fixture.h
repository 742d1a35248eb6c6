// A formulation window opened as the user opens it: the menu's command sent to the shell, whose
// registry runs the one window opener, on the compound-feed example made solvable.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <string>
#include <vector>

#include "shell_api/ui/window_openers.h"
#include "shell_api/shell_state.h"
#include "core/cell_clip.h"
#include "formulation/cell_rules.h"
#include "formulation/grid_globals.h"
#include "platform/gui/grid/array_server.h"
#include "platform/gui/grid/bbrowser.h"
#include "solver/ky_test_problem.h"
#include "solver/solver_globals.h"
#include "support/gui_recording_shell_host.h"

namespace zelk::test {

// The program's own reset of what solves leave, and the cell clipboard and nutrient definitions the
// windows share.
inline void reset_window_state() {
  zelk::reset_solve_state();
  UCELLCLIP = CellClipValue{};
  AAKTBMDESC.clear();
}

// The column captions of a grid, left to right.
inline std::vector<std::string> captions(BBrowser& grid) {
  std::vector<std::string> out;
  for (int c = 1; c <= grid.column_count(); ++c) out.push_back(grid.column_at(c)->caption.toStdString());
  return out;
}

inline std::string cell_at(ArrayServer& server, int recno, const std::string& field) {
  return server.field_at(recno, server.FIELDPOS(field)).toString().toStdString();
}

template <class Window>
class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_window_state();
    load_compound_feed();
    make_solvable();
    active_problem().clear_flags();
    LMATREADY = true;
  }
  void TearDown() override {
    for (const QPointer<QWidget>& w : host_.GETDATAWINDOWS())
      if (w) delete w.data();
    LMATREADY = false;
  }
  // The window's factory must be registered, as the program does at start.
  Window& open_from_menu(const std::string& command) {
    const WindowOpenerRow* row = window_opener(command);
    EXPECT_NE(row, nullptr) << command;
    ScopedShellCommand menu{command, [row](ShellHost& host) { open_child_window(host, *row); }};
    host_.SEND(command);
    QApplication::processEvents();
    auto* w = qobject_cast<Window*>(host_.GETDATAWINDOW(row->symbol));
    EXPECT_NE(w, nullptr) << command;
    return *w;
  }
  ActiveProblem& p() { return active_problem(); }

  RecordingShellHost host_;
  ScopedShellHost scoped_{host_};
};

}  // namespace zelk::test
