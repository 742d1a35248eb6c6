// The "&Ok" and "&Cancel" pair that ends most of the program's dialogs: an OKPUSHBUTTON with the tip
// "Okey", the default button, and a CANCELPUSHBUTTON with the tip "Cancel". Each dialog gives the two
// their member names (tests find the buttons by them), resource ids and rectangles, and its handlers.
#pragma once

#include <functional>

#include "platform/gui/dialog_units.h"

class QDialog;
class QPushButton;

namespace zelk {

struct DialogButtonPlace {
  const char* name;  // the member name, "PBTAMAM"
  int id = 0;        // the resource id
  DialogUnitRect at;
};

struct OkCancelButtons {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
};

// What Enter does in the dialog: press OK, the default button; or, in dialogs whose fields Enter walks
// through, move on, with neither button ever pressed by it.
enum class EnterKey { PressesOk, MovesOn };

// Made in this order (OK first in the tab chain); a click runs the handler, in the dialog's context.
OkCancelButtons add_ok_cancel_buttons(QDialog& dialog, const DialogButtonPlace& ok, const DialogButtonPlace& cancel,
                                      std::function<void()> on_ok, std::function<void()> on_cancel,
                                      EnterKey enter = EnterKey::PressesOk);

}  // namespace zelk
