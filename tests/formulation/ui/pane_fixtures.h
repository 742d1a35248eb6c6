// What the tests of the nutrient, ratio and matrix grids share: the user's picks in the list-choice
// and model-choice dialogs, the registered requirement models and the safety-margin dialog put back
// after a test that replaces them, a growing steer as the NRC beef model answers it, and the DMI
// safety-margin cases over the typical ration's intake row.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "formulation/cell_rules.h"
#include "formulation/context_menus.h"
#include "formulation/ratio_rules.h"
#include "formulation/ui/dmi_margin_dialog.h"
#include "formulation/ui/list_choice_dialogs.h"
#include "formulation/ui/solution_viewers.h"
#include "formulation/ui/sub_form2.h"
#include "formulation/ui/window_fixture.h"
#include "models/requirement_models.h"
#include "platform/gui/grid/grid_driver.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"

namespace zelk::test {

// The user ticks row `row` of the next BCHOICE and presses OK (0: OK with nothing ticked).
inline void choose(int row) {
  modal_script().then([row](QDialog& shown) {
    auto& d = dynamic_cast<BCHOICE&>(shown);
    if (row > 0) click_cell(*d.grid(), 3, row);
    d.ok_button()->click();
  });
}

// The NRC model choice answered by clicking the named tick boxes, then OK.
inline ModalHandler choose_model(std::vector<const char*> clicks) {
  return [clicks](QDialog& d) {
    auto& dialog = dynamic_cast<NRCSIMSECIM_DLG&>(d);
    for (const char* name : clicks) dialog.findChild<QCheckBox*>(name)->click();
    dialog.PBTAMAM->click();
  };
}

// In a window with a nutrient pane over a ratio pane: CP/CALCIUM added in the ratio pane (not yet
// written back), CALCIUM deleted in the nutrient pane, Exit. No ratio of CALCIUM may stay, in the pane
// or in the problem.
template <class Window>
void add_ratio_then_delete_its_nutrient(Window& w) {
  constexpr int kAddRatioItem = 28832;
  const std::size_t before = w.ratio_pane()->rows().size();
  choose(1);  // CP
  choose(1);  // CALCIUM
  ASSERT_TRUE(w.ratio_pane()->run_menu_item(kAddRatioItem));
  ASSERT_EQ(w.ratio_pane()->rows().size(), before + 1);
  const ActiveProblem& q = active_problem();
  const auto calcium = exact_position(q.AAKTBMADI, "CALCIUM");
  ASSERT_TRUE(calcium);
  ASSERT_TRUE(w.nutrient_pane()->grid()->go_to(static_cast<int>(*calcium) + 1));
  recorder().expect("The selected nutrient is being deleted!", BoxAnswer::Yes);
  w.nutrient_pane()->PBSIL();
  const auto names_calcium = [](const CellRow& row) {
    return problem_text::trim(row[ratio_col::BMONAME1]) == "CALCIUM" ||
           problem_text::trim(row[ratio_col::BMONAME2]) == "CALCIUM";
  };
  for (const CellRow& row : w.ratio_pane()->rows()) EXPECT_FALSE(names_calcium(row)) << "in the pane";
  w.PBCIKIS_BUTTON->click();
  QApplication::processEvents();
  for (const CellRow& row : q.AAKTBMO) EXPECT_FALSE(names_calcium(row)) << "in the problem";
}


// A fixture whose tests register their own requirement models: the program's are back afterwards.
template <class Base>
class KeepsRequirementModels : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    saved_models_ = requirement_models();
  }
  void TearDown() override {
    requirement_models() = saved_models_;
    Base::TearDown();
  }

 private:
  RequirementModels saved_models_;
};

// A requirement row as a model hands it over: name, unit, fixed value, lower and upper limit.
inline CellRow requirement_row(const char* name, const char* unit, const std::string& fix,
                               const std::string& lower, const std::string& upper = kBlankCell) {
  return CellRow{problem_text::pad_right(name, 15), problem_text::pad_right(unit, 11), fix, lower, upper};
}

// A growing steer's rows as a model answers them; the NRC beef model brings its tag and NE along.
inline RequirementModelResult growing_steer(std::vector<CellRow> rows, bool nrc_beef = true) {
  RequirementModelResult r;
  r.rows = std::move(rows);
  r.description = {"Growing steer", "300 kg"};
  if (nrc_beef) {
    r.model_tag = "NRC_BC_01";
    r.NE = 1.25;
  }
  return r;
}

// Keeps the first `count` nutrient rows of the problem, with their names, units and matrix rows.
inline void keep_nutrient_rows(ActiveProblem& q, std::size_t count) {
  q.AAKTBM.resize(count);
  q.AAKTBMADI.resize(count);
  q.AAKTBMBIRIM.resize(count);
  q.AAKTMAT.resize(count);
}

// A DMI safety-margin case over the typical ration's intake row (the second nutrient row).
struct MarginCase {
  const char* name;
  int system;  // 1 NRC, 2 INRA
  const char* fix;
  const char* lower;
  const char* upper;
  const char* margin;  // what the margin dialog answers
  const char* box;     // nullptr: none
  const char* new_lower;
  const char* new_upper;
  int times = 1;  // how often the item is run
};

// A fixture whose tests answer the safety-margin dialog themselves: the program's is back afterwards.
template <class Base>
class KeepsMarginDialog : public Base {
 protected:
  void TearDown() override {
    dmi_margin_dialog() = saved_;
    Base::TearDown();
  }
  // The case's limits on the intake row, and its margin as the dialog's answer.
  void set_intake_row(const MarginCase& c) {
    CellRow& intake = active_problem().AAKTBM[1];
    intake[nutrient_col::BMFIX] = c.fix;
    intake[nutrient_col::BMLLIMIT] = c.lower;
    intake[nutrient_col::BMULIMIT] = c.upper;
    const std::string margin = c.margin;
    dmi_margin_dialog() = [margin](QWidget*) { return MarginAnswer{1, margin}; };
  }
  // Runs the nutrient pane's "DMI Safety Margins" as often as the case says, expecting its box.
  static void run_margin(SUB_FORM2& pane, const MarginCase& c) {
    ASSERT_TRUE(pane.menu_item_enabled(menu_id::kDmiSafetyMargins));
    if (c.box != nullptr) recorder().expect(c.box);
    for (int i = 0; i < c.times; ++i) ASSERT_TRUE(pane.run_menu_item(menu_id::kDmiSafetyMargins));
    EXPECT_EQ(cell_at(*pane.server(), 2, "BMLLIMIT"), c.new_lower);
    EXPECT_EQ(cell_at(*pane.server(), 2, "BMULIMIT"), c.new_upper);
  }

 private:
  MarginDialog saved_ = dmi_margin_dialog();
};

}  // namespace zelk::test
