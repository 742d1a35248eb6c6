// The NRC beef dialogs for review: the animal-type choice and the four tabs of a milking cow.
#include <QTabWidget>

#include "models/nrc/ui/beef_dialogs.h"
#include "render_sample.h"

namespace {

std::unique_ptr<QWidget> milking_cow_tab(int tab) {
  zelk::nrc::BeefPages start = zelk::nrc::beef_defaults(zelk::nrc::kMilkingCow);
  auto dialog = std::make_unique<zelk::nrc::BC_GROWFINISH_TAB>(nullptr, start);
  dialog->ODCBC_GROWFINISH_TAB->setCurrentIndex(tab);
  return dialog;
}

}  // namespace

ZELK_RENDER_SAMPLE("beef_type_dialog", [] { return std::make_unique<zelk::nrc::BC_HAYTIP_SEC>(nullptr, 2); });
ZELK_RENDER_SAMPLE("beef_milking_cow_animal", [] { return milking_cow_tab(0); });
ZELK_RENDER_SAMPLE("beef_milking_cow_cow_data", [] { return milking_cow_tab(1); });
ZELK_RENDER_SAMPLE("beef_milking_cow_management", [] { return milking_cow_tab(2); });
ZELK_RENDER_SAMPLE("beef_milking_cow_environment", [] { return milking_cow_tab(3); });
