/*
 * Keeps a replaceable slot, first holding margin_dialog, and the real dialog, which answers empty
 * unless run_modal returns 1.
 */
#include "formulation/ui/dmi_margin_dialog.h"

#include "formulation/ui/limit_dialogs.h"
#include "platform/gui/modal_runner.h"

namespace zelk {

MarginDialog& dmi_margin_dialog() {
  static MarginDialog dialog = margin_dialog;
  return dialog;
}

MarginAnswer margin_dialog(QWidget* owner) {
  KMTEMNIYET_DLG dialog(owner);
  if (run_modal(dialog) != 1) return {};
  return {1, dialog.EVALUE().value_or(std::string())};
}

}  // namespace zelk
