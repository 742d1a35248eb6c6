#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "support/gui_modal_script.h"
#include "support/test_env.h"
#include "settings/ui/resource_images.h"

int main(int argc, char** argv) {
  // Before QApplication, so that test discovery also runs without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  zelk::test::install_test_environment();
  zelk::install_program_pictures();
  zelk::test::install_modal_script_listener();
  return RUN_ALL_TESTS();
}
