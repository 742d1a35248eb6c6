/*
 * Drives the editor's PBBMBAGLA command from end to end through the real list dialogs.
 * QtListChoiceQuestions wraps EnteredValue, whose MBM_WIND answers the value prompt, and it is
 * installed globally for the test and restored at the end. A one-feed DryMatter library with DM,
 * CP, RDP and RUP is written to disk. The modal script picks CP in BCHOICE and then marks RDP and
 * RUP in BMARKTOPBOT. The command sets CP to the entered value and scales each marked column by
 * the same ratio as CP.
 */
#include "library/ui/list_choice_questions.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "formulation/ui/list_choice_dialogs.h"
#include "library/library_fixture.h"
#include "library/ui/rm_edit_window.h"
#include "platform/gui/grid/grid_driver.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

using test::recorder;

// The value question answered from the test; the choices come from the real dialogs.
class EnteredValue final : public LibraryEditorDialogs {
 public:
  ColonMathsResult COLONMATHS(WindowHandle, const std::vector<std::string>&) override { return {}; }
  // Every value prompt is answered with "12", which becomes the new CP.
  std::string MBM_WIND(WindowHandle, const std::string&, const std::string&) override { return "12"; }
  int BCHOICE(WindowHandle, const std::string&, const std::vector<std::string>&) override { return 0; }
  std::vector<int> BMARKTOPBOT(WindowHandle, const std::string&, const std::vector<std::string>&) override {
    return {};
  }
};

TEST(ListChoiceQuestions, InterpolationChoosesThroughTheListDialogs) {
  EnteredValue value;
  QtListChoiceQuestions questions(value);
  // The call returns the dialogs that were installed before, kept so they can be put back at the
  // end.
  LibraryEditorDialogs* previous = install_library_editor_dialogs(&questions);
  test::write_library(FeedLibrary::DryMatter,
                      {{"KOD", 'N', 3, 0}, {"YM_ADI", 'C', 30, 0}, {"FIATI", 'C', 11, 0}, {"GRUBU", 'C', 11, 0},
                       {"DM", 'C', 11, 0}, {"CP", 'C', 11, 0}, {"RDP", 'C', 11, 0}, {"RUP", 'C', 11, 0}},
                      {{"1", "Arpa", "", "", "    90.0000", "    10.0000", "     6.0000", "     4.0000"}});
  // These four definitions are the nutrient columns the list dialogs offer.
  test::write_definitions(test::definition_file(FeedLibrary::DryMatter), {{"DM"}, {"CP"}, {"RDP"}, {"RUP"}});
  test::set_kind(FeedLibrary::DryMatter);
  RM_EDIT_WINDOW window(nullptr, "Editor", test::library_file(FeedLibrary::DryMatter),
                        test::definition_file(FeedLibrary::DryMatter));
  ASSERT_TRUE(window.POSTINIT());
  test::modal_script()
      .then(
          [](QDialog& shown) {
            auto& d = dynamic_cast<BCHOICE&>(shown);
            test::click_cell(*d.grid(), 3, 2);  // CP among DM, CP, RDP, RUP
            d.ok_button()->click();
          },
          "BCHOICE")
      .then(
          [](QDialog& shown) {
            auto& d = dynamic_cast<BMARKTOPBOT&>(shown);
            test::click_cell(*d.grid(), 3, 2);  // RDP among DM, RDP, RUP
            test::click_cell(*d.grid(), 3, 3);  // RUP
            d.ok_button()->click();
          },
          "BMARKTOPBOT");
  // The confirmation box is queued as Yes before the click, because the command asks before it
  // changes the row.
  recorder().expect("You are about to change the Reference Matrix along one row...", BoxAnswer::Yes);
  window.button(editor_control::PBBMBAGLA)->click();
  // Columns are 1-based in field order (KOD 1 … CP 6, RDP 7, RUP 8); the entered CP is stored as
  // typed, without padding.
  EXPECT_EQ(window.editor().cell(1, 6), "12");
  // RDP scales with CP: 6 × 12 / 10 = 7.2, written right-aligned to width 11 with four decimals.
  EXPECT_EQ(window.editor().cell(1, 7), "     7.2000");
  // RUP likewise: 4 × 12 / 10 = 4.8.
  EXPECT_EQ(window.editor().cell(1, 8), "     4.8000");
  install_library_editor_dialogs(previous);
}

}  // namespace
}  // namespace zelk
