// A ration as an NRC ration meets a requirement model, with the shell's nutrient window opened on it:
// the way a user reaches a model through the requirement button.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include "shell_api/ui/window_openers.h"
#include "app/pad/pad_fixture.h"
#include "shell_api/shell_state.h"
#include "core/problem/active_problem.h"
#include "formulation/grid_globals.h"
#include "formulation/requirement_handover.h"
#include "formulation/ui/bbm_gir_win.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_save.h"

namespace zelk::test {

class RationWindowFixture : public ::testing::Test, public PadFixture {
 protected:
  void SetUp() override {
    saved_models_ = requirement_models();
    LMATREADY = true;
    load_ration();
  }
  void TearDown() override {
    for (const auto& w : host_.GETDATAWINDOWS()) {
      if (w) delete w.data();
    }
    requirement_models() = saved_models_;
    LMATREADY = false;
  }

  // One feed and four nutrients (more than two rows, so a model's limits merge by name) with a fixed
  // intake.
  static void load_ration() {
    ActiveProblem& p = active_problem();
    p.reset();
    p.AAKTPARM = {"G", "1", "TL", "Kg", kB, kB, "1", "1"};
    p.NREQSYSTEM = 1;
    p.AAKTYM = {CellRow(feed_col::g::kWidth, kB)};
    p.AAKTYM[0][0] = "Yonca";
    p.AAKTYMADI = {"Yonca"};
    p.AAKTYMSTOK = {true};
    p.AAKTYMMAN = {kB};
    set_nutrients({"DMI", "DM", "TDN", "CP"}, {"Kg/Day", "%", "Kg/Day", "g/Day"});
    p.AAKTBM[0][nutrient_col::BMFIX] = "     20.000";
    p.clear_flags();
  }

  // The ration's nutrient rows, without limits, the one feed holding 1 of each.
  static void set_nutrients(std::vector<std::string> names, std::vector<std::string> units) {
    ActiveProblem& p = active_problem();
    p.AAKTBMADI = std::move(names);
    p.AAKTBMBIRIM = std::move(units);
    p.AAKTBM.clear();
    p.AAKTMAT.clear();
    for (std::size_t i = 0; i < p.AAKTBMADI.size(); ++i) {
      CellRow row(nutrient_col::g::kWidth, kB);
      row[nutrient_col::BMNAME] = p.AAKTBMADI[i];
      row[nutrient_col::BMUNIT] = p.AAKTBMBIRIM[i];
      p.AAKTBM.push_back(row);
      p.AAKTMAT.push_back({"     1.0000"});
    }
  }

  BBM_GIR_WIN& open_nutrient_window() {
    register_nutrient_window_commands();
    open_child_window(host_, *window_opener("BM_GIRIS"));
    QApplication::processEvents();
    auto* w = qobject_cast<BBM_GIR_WIN*>(host_.GETDATAWINDOW("BBM_GIR_WIN"));
    EXPECT_NE(w, nullptr);
    return *w;
  }

  // Saves the active problem, every part of it, into a new problem file at `path`.
  static void save_problem_as(const std::string& path) {
    ASSERT_FALSE(DbfTable::create(path, DATAFILESTRUCT()));
    DbfTable table;
    ASSERT_TRUE(table.open(path));
    ActiveProblem& p = active_problem();
    p.LYMCHG = p.LYMLISTCHG = p.LYMMANCHG = p.LBMCHG = p.LMATCHG = p.LPARMCHG = true;
    ASSERT_TRUE(PRBDBFUPDATE(table).saved());
  }

  static constexpr const char* kB = "           ";
  RequirementModels saved_models_;
};

}  // namespace zelk::test
