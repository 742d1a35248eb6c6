// What both ration evaluation windows are checked for alike.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/folders.h"
#include "formulation/ui/ration_evaluation_window.h"
#include "platform/dbf/dbf_table.h"
#include "support/recording_channel.h"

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

// The libraries ship without feeds: over an emptied library (`file` in the operation's folder, made
// with `layout`) Add Feed says so and where feeds are entered, and adds nothing.
inline void expect_add_feed_explains_an_empty_library(RationEvaluationWindow& w, const std::string& file,
                                                      const std::vector<DbfField>& layout, const char* text) {
  std::filesystem::remove(CISLPATH + "/" + file);
  ASSERT_FALSE(DbfTable::create(CISLPATH + "/" + file, layout));
  recorder().expect(text);
  w.ADD_FEED();
  EXPECT_TRUE(recorder().unused_expectations().empty());
  EXPECT_TRUE(w.ration().empty());
}

}  // namespace zelk::test
