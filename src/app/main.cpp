#include <QApplication>
#include <string>
#include <vector>

#include "app/program_registrations.h"
#include "app/shell/sshell_window.h"
#include "app/shell/start_up.h"
#include "platform/channel/user_channel.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/resource_images.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Before any window is built, so that every resource font finds its free face.
  zelk::register_font_substitutions();
  zelk::install_program_pictures();
  zelk::QtUserChannel channel;
  zelk::ScopedUserChannel installed(channel);
  const zelk::ProgramRegistrations registrations;

  int code = 0;
  {
    zelk::QVAPP qvapp;
    // Folders, settings, start checks (a fresh machine gets its data root, the Base operation, the user
    // table and the registry), the log-on, then the shell.
    std::unique_ptr<zelk::SSHELLWINDOW> shell = qvapp.START(std::vector<std::string>(argv, argv + argc));
    if (shell) code = app.exec();
  }
  return code;
}
