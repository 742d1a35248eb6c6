// What both ration evaluation windows are checked for alike.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <initializer_list>

#include "formulation/ui/ration_evaluation_window.h"

namespace zelk::test {

// The controls are placed by hand and do not follow the frame: in a shell canvas smaller than the window
// the frame still holds the whole window (the canvas scrolls to the rest), so no control of the bottom
// row is cut off.
inline void expect_whole_window_in_frame(const RationEvaluationWindow& w, const QMdiArea& canvas,
                                         std::initializer_list<const QPushButton*> bottom_row) {
  QApplication::processEvents();
  ASSERT_LT(canvas.viewport()->width(), w.sizeHint().width());
  EXPECT_EQ(w.size(), w.sizeHint());
  for (const QPushButton* b : bottom_row) {
    EXPECT_TRUE(w.rect().contains(b->geometry())) << b->objectName().toStdString();
  }
}

}  // namespace zelk::test
