#include "app/shell/acf_mdi_area.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <vector>

namespace zelk {
namespace {

struct Opening {
  const char* name;
  QSize window;
};

// A window opens with its frame's top-left corner inside the visible area, beside a window already
// open too, and the rest of it can be scrolled into view.
TEST(AcfMdiArea, WindowsOpenInsideTheVisibleArea) {
  const std::vector<Opening> openings = {
      {"small", {200, 150}},
      {"wider than the area", {900, 200}},
      {"taller than the area", {250, 600}},
      {"larger both ways", {1100, 700}},
  };
  for (const Opening& opening : openings) {
    AcfMdiArea area;
    area.resize(640, 420);
    area.show();
    QApplication::processEvents();
    auto* first = new QWidget;
    first->setMinimumSize(300, 200);
    area.addSubWindow(first)->show();
    auto* content = new QWidget;
    content->setMinimumSize(opening.window);
    QMdiSubWindow* window = area.addSubWindow(content);
    window->show();
    QApplication::processEvents();

    const QRect frame = window->geometry();
    EXPECT_GE(frame.left(), 0) << opening.name;
    EXPECT_GE(frame.top(), 0) << opening.name;
    // Scrolled to the far corner, the far edges are in view.
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_LT(window->geometry().right(), area.viewport()->width()) << opening.name;
    EXPECT_LT(window->geometry().bottom(), area.viewport()->height()) << opening.name;
  }
}

}  // namespace
}  // namespace zelk
