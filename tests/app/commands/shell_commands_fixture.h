// The world of the shell-command tests: a fresh operation (folders, registry, empty libraries), the
// commands installed in the registry, and a recording shell host through which every test sends its
// commands by name, as the menu does.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell_api/ui/command_seams.h"
#include "app/commands/shell_command_setup.h"
#include "shell_api/ui/shell_host.h"
#include "shell_api/shell_state.h"
#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "operations/ops_fixture.h"
#include "operations/operations_start.h"
#include "shell_commands/library_choice.h"
#include "reports/report_viewer.h"
#include "shell_commands/report_viewer_seam.h"
#include "support/golden_file.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"

namespace zelk::test {

// A child window for the opener tests: a plain widget in the shell's MDI area that goes when closed.
inline QWidget* plain_window(QWidget*) {
  auto* window = new QWidget;
  window->setAttribute(Qt::WA_DeleteOnClose);
  shell_host()->mdi_area()->addSubWindow(window)->setAttribute(Qt::WA_DeleteOnClose);
  return window;
}

class ShellCommands : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
    std::filesystem::create_directories(CDATAPATH);
    std::filesystem::create_directories(CDATAROOT + "/Temp_Data");
    install_problem_and_library_commands();
    reset_library_choice();
    SETACTVIEWER(1);
  }
  void TearDown() override {
    host_.CLOSECHILDREN();
    OAKTSERVER.reset();
    active_problem().reset();
    reset_library_choice();
    child_window_factories().clear();
    open_definition_editor_slot = nullptr;
    add_solution_to_library_slot = nullptr;
    OperationsTest::TearDown();
  }

  RecordingShellHost host_;
  ScopedShellHost installed_{host_};
};

}  // namespace zelk::test
