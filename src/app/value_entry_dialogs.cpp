/*
 * Shows the column-arithmetic and value-entry dialogs modally and returns their fields; the
 * installer wraps whichever library dialogs were installed before.
 */
#include "app/value_entry_dialogs.h"

#include <QWidget>

#include "app/colonmaths.h"
#include "shell_api/ui/mbm_wind.h"
#include "platform/gui/modal_runner.h"

namespace zelk {

ColonMathsResult QtValueEntryDialogs::COLONMATHS(WindowHandle owner, const std::vector<std::string>& columns) {
  zelk::COLONMATHS dialog(static_cast<QWidget*>(owner.widget), columns);
  run_modal(dialog);
  return {dialog.COPERAT, dialog.CVALUEX, dialog.CVTYPE};
}

std::string QtValueEntryDialogs::MBM_WIND(WindowHandle owner, const std::string& prompt, const std::string& start) {
  zelk::MBM_WIND dialog(static_cast<QWidget*>(owner.widget), {prompt, start});
  run_modal(dialog);
  return dialog.CTXTVAL;
}

void install_value_entry_dialogs() {
  // The static object is built only on the first call and keeps the earlier dialogs as `others`
  // for BCHOICE and BMARKTOPBOT.
  static QtValueEntryDialogs dialogs(library_editor_dialogs());
  install_library_editor_dialogs(&dialogs);
}

}  // namespace zelk
