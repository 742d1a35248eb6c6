#include <QApplication>
#include <QMainWindow>

#include "app/problem_questions.h"
#include "platform/channel/user_channel.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/qt_user_channel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Before any window is built, so that every resource font finds its free face.
  zelk::register_font_substitutions();
  zelk::QtUserChannel channel;
  zelk::ScopedUserChannel installed(channel);
  zelk::install_problem_questions();

  QMainWindow shell;
  shell.setWindowTitle("ZELK_Did 2.7I");
  shell.resize(1024, 720);
  shell.show();
  return app.exec();
}
