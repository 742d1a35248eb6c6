// A fixture for the tests of an animal model in the requirement hand-over: an empty NRC ration as the
// active problem, the registered models and the report viewer restored after each test, and the path
// of the last report the viewer was asked to show.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/problem/active_problem.h"
#include "formulation/requirement_handover.h"
#include "models/model_report.h"

namespace zelk::test {

class ModelHandoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_models_ = requirement_models();
    saved_viewer_ = model_report_viewer();
    model_report_viewer() = [this](WindowHandle, const std::string& path) { shown_ = path; };
    ActiveProblem& p = active_problem();
    p.reset();
    p.AAKTPARM = {"G", "1", "TL", "Kg", kBlankCell, kBlankCell, "1", "1"};
    p.NREQSYSTEM = 1;
    p.clear_flags();
  }
  void TearDown() override {
    requirement_models() = saved_models_;
    model_report_viewer() = saved_viewer_;
  }
  // Adds nutrient rows with a lower limit, so that the hand-over asks before it merges.
  static void add_limited_rows(std::initializer_list<const char*> names) {
    ActiveProblem& p = active_problem();
    for (const char* name : names) {
      CellRow row(13, kBlankCell);
      row[0] = name;
      row[3] = "      1.000";
      p.AAKTBM.push_back(row);
      p.AAKTBMADI.push_back(name);
      p.AAKTBMBIRIM.push_back("g/Day");
    }
  }

  std::string shown_;

 private:
  RequirementModels saved_models_;
  ModelReportViewer saved_viewer_;
};

}  // namespace zelk::test
