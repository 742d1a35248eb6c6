// What both ration evaluation windows are checked for alike.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/data/db_server_r.h"
#include "core/folders.h"
#include "formulation/ui/ration_evaluation_window.h"
#include "platform/dbf/dbf_table.h"
#include "shell_api/shell_state.h"
#include "solver/gr_test_problem.h"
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

// The window's fixture `Base` with an NRC ration of three nutrient rows open in the shell, so that a run
// builds rows to transfer.
template <class Base>
class WithNrcRationOpen : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    RationSetup ration;
    for (const char* name : {"DMI", "CP", "CALCIUM"}) ration.nutrients.push_back({name, "g/day", {}, 1.0, {}, {}});
    load_ration(ration);
    active_problem().NREQSYSTEM = 1;
    OAKTSERVER = std::make_shared<DBSERVERR>();
    active_problem().clear_flags();
  }
  void TearDown() override {
    Base::TearDown();
    OAKTSERVER.reset();
    active_problem().reset();
  }
};

// A refused run leaves nothing of the run before it: no report in the pane (it would read as this run's),
// no rows to transfer. `run` is the window's report button; `refuse` changes the window so that the next
// run is refused with a box saying `refusal`.
inline void expect_refused_run_leaves_no_report(RationEvaluationWindow& w, QPushButton& run, QPushButton& transfer,
                                                const std::function<void()>& refuse, const char* refusal) {
  run.click();
  ASSERT_FALSE(w.REREPORT->toPlainText().isEmpty());
  ASSERT_FALSE(w.requirement_rows().empty());
  ASSERT_TRUE(transfer.isEnabled());
  refuse();
  recorder().clear();
  recorder().expect(refusal);
  run.click();
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_NE(recorder().boxes()[0].text.find(refusal), std::string::npos);
  EXPECT_TRUE(w.REREPORT->toPlainText().isEmpty()) << w.REREPORT->toPlainText().left(200).toStdString();
  EXPECT_TRUE(w.requirement_rows().empty());
  EXPECT_FALSE(transfer.isEnabled());
}

}  // namespace zelk::test
