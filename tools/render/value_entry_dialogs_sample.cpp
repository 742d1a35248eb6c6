// The column-maths and macro-nutrient value dialogs for review.
#include "app/colonmaths.h"
#include "shell_api/ui/mbm_wind.h"
#include "render_sample.h"
#include "shell_commands/library_choice.h"

ZELK_RENDER_SAMPLE("column_maths_dialog", [] {
  // The library choice is shared state: it is set to kind 1 only while the dialog is built, then
  // reset so that later samples start clean.
  zelk::reset_library_choice();
  zelk::toggle_library_kind(1);
  auto dialog = std::make_unique<zelk::COLONMATHS>(nullptr, std::vector<std::string>{"KOD", "YM_ADI", "DM", "HP"});
  zelk::reset_library_choice();
  return dialog;
});

ZELK_RENDER_SAMPLE("macro_nutrient_value_dialog", [] {
  // The two strings are the prompt and the value shown with it.
  return std::make_unique<zelk::MBM_WIND>(nullptr, std::array<std::string, 2>{"CA->Kalsiyum Enter the value:", "     0.8000"});
});
