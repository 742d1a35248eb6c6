#include <QApplication>
#include <QMainWindow>

#include "app/problem_questions.h"
#include "core/folders.h"
#include "operations/operations_start.h"
#include "operations/ui/isletme_gir_dlg.h"
#include "platform/channel/user_channel.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/settings_record.h"
#include "solver/report_parameters.h"
#include "solver/ui/kyparmgir_win.h"
#include "settings/ui/resource_images.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Before any window is built, so that every resource font finds its free face.
  zelk::register_font_substitutions();
  zelk::install_program_pictures();
  zelk::QtUserChannel channel;
  zelk::ScopedUserChannel installed(channel);
  zelk::install_problem_questions();
  zelk::QtReportParameterDialogs report_parameters;
  zelk::install_report_parameter_dialogs(&report_parameters);

  // Folders first: the settings, the tables and the log-on all live in them.
  zelk::set_start_folders();
  zelk::load_settings_globals();
  // A fresh machine gets its data root, the Base operation, the user table and the registry here.
  zelk::operations_start_checks();
  if (!zelk::run_start_logon()) return 0;

  QMainWindow shell;
  shell.setWindowTitle("ZELK_Did 2.7I");
  shell.resize(1024, 720);
  shell.show();
  const int code = app.exec();
  zelk::install_report_parameter_dialogs(nullptr);
  return code;
}
