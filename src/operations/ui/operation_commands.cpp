/*
 * Runs the shell's dialogs for operations, users and the formula registry as modal windows, and
 * acts on their results only when they end with 1. After a registry save it also refills the
 * shell's formula-code combo box.
 */
#include "operations/ui/operation_commands.h"

#include "operations/new_operation.h"
#include "operations/ui/isletme_detay_dlg.h"
#include "operations/ui/kod_gir_win.h"
#include "operations/ui/new_password_dialog.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"

namespace zelk {
namespace {

void open_registry_window(QWidget* shell, FormulaCodeCombo* combo, bool status_mode) {
  // The selection is remembered before the window can change the registry, then put back
  // afterwards by position, not by code.
  const int remembered = combo != nullptr ? combo->current_item() : 0;
  KOD_GIR_WIN window(shell, status_mode);
  // If the registry could not be opened, the command ends without showing the window.
  if (!window.usable()) return;
  run_modal(window);
  // Only a save (RESULT 1) refills the combo; a cancel or a null combo leaves it as it was.
  if (window.RESULT != 1 || combo == nullptr) return;
  REFILLCB(*combo);
  combo->select_item(remembered);
  combo->repaint();
}

void run_password_dialog(QWidget* shell, const char* caption, bool add_mode) {
  NEWPASSWORDDIALOG dialog(shell, caption, add_mode);
  run_modal(dialog);
}

}  // namespace

void YENIISLETMEAC(QWidget* shell) {
  ISLETME_DETAY_DLG dialog(shell);
  if (run_modal(dialog) != 1) return;
  open_new_operation(dialog.members(), window_handle(shell));
}

void TEMELISLBILDEG(QWidget* shell) {
  ISLETME_DETAY_DLG dialog(shell, true);
  if (run_modal(dialog) != 1) return;
  write_base_operation(dialog.members());
}

void ADDNEWUSER(QWidget* shell) { run_password_dialog(shell, "Add New User", true); }
void CHANGEUANDP(QWidget* shell) { run_password_dialog(shell, "Change Name and Password", false); }

void EXDOKODEKLE(QWidget* shell, FormulaCodeCombo* combo) { open_registry_window(shell, combo, false); }
void KYR_KAYDI_GOR(QWidget* shell, FormulaCodeCombo* combo) { open_registry_window(shell, combo, true); }

void REFILLCB(FormulaCodeCombo& combo) {
  // The global list is rebuilt first, so the combo shows the same codes that AFKODLIST holds.
  AFKODLIST = GETFKODLIST();
  combo.fill(AFKODLIST);
}

}  // namespace zelk
