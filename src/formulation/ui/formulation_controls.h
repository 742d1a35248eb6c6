// The controls the formulation windows share: the read-only cost edits, the icon buttons of their
// command rows, and the cost panel's display (the edits and the status button are found by name, as
// every window names them alike).
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "formulation/solve_design.h"
#include "platform/gui/dialog_units.h"

class QLineEdit;

namespace zelk {

class ICONPUSHBUTTON;

QLineEdit* value_edit(QWidget* owner, const char* name, const char* tip, DialogUnitRect rect, const QFont& font);

template <class Button>
Button* icon_button(QWidget* owner, int id, const char* name, const char* text, const char* tip, DialogUnitRect rect) {
  auto* button = new Button(owner, id, QString::fromUtf8(text));
  button->setObjectName(QString::fromUtf8(name));
  button->setToolTip(QString::fromUtf8(tip));
  button->setAutoDefault(false);
  place_in_dialog_units(*button, rect);
  return button;
}

// Every cost edit of `window` that has a text in `costs` shows it; the others keep what they show.
void show_cost_texts(QWidget& window, const CostTexts& costs);
// The status button's icon and tooltip for `look`.
void show_status_look(ICONPUSHBUTTON& button, SolveStatusLook look);

template <class Control>
void delete_control(Control*& control) {
  delete control;
  control = nullptr;
}

}  // namespace zelk
