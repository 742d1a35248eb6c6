#include <QApplication>
#include <string>
#include <vector>

#include "app/commands/shell_command_setup.h"
#include "app/problem_questions.h"
#include "app/requirement_reports.h"
#include "app/value_entry_dialogs.h"
#include "app/shell/sshell_window.h"
#include "app/shell/start_up.h"
#include "formulation/ui/bym_gir_win.h"
#include "formulation/ui/add_kmm_win.h"
#include "formulation/ui/bym_grubu_win.h"
#include "formulation/ui/split_screen_wind.h"
#include "formulation/ui/ztmr_man_dwindow.h"
#include "library/ui/feed_record_dialogs.h"
#include "library/ui/list_choice_questions.h"
#include "models/nrc/ui/nrc1989_dialogs.h"
#include "models/nrc/ui/beef_dialogs.h"
#include "models/nrc/ui/nrdcatle2001.h"
#include "platform/channel/user_channel.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/resource_images.h"
#include "solver/report_parameters.h"
#include "solver/ui/kyparmgir_win.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Before any window is built, so that every resource font finds its free face.
  zelk::register_font_substitutions();
  zelk::install_program_pictures();
  zelk::QtUserChannel channel;
  zelk::ScopedUserChannel installed(channel);
  zelk::install_problem_questions();
  zelk::install_list_choice_questions();
  zelk::install_qt_feed_record_forms();
  zelk::install_problem_and_library_commands();
  zelk::install_value_entry_dialogs();
  zelk::QtReportParameterDialogs report_parameters;
  zelk::install_report_parameter_dialogs(&report_parameters);
  zelk::register_split_screen_commands();
  zelk::nrc::install_nrc1989_model();
  zelk::nrc::install_nrc2001_model();
  zelk::nrc::install_beef_model();
  zelk::register_requirement_report_commands();
  zelk::register_feed_window_commands();
  zelk::register_manual_solution_window();
  zelk::register_add_solution_to_library();
  zelk::register_group_window_commands();

  int code = 0;
  {
    zelk::QVAPP qvapp;
    // Folders, settings, start checks (a fresh machine gets its data root, the Base operation, the user
    // table and the registry), the log-on, then the shell.
    std::unique_ptr<zelk::SSHELLWINDOW> shell = qvapp.START(std::vector<std::string>(argv, argv + argc));
    if (shell) code = app.exec();
  }
  zelk::install_report_parameter_dialogs(nullptr);
  return code;
}
