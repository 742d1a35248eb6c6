// The controls the formulation windows share: the read-only cost edits, the icon buttons of their
// command rows, and the cost panel's display (the edits and the status button are found by name, as
// every window names them alike).
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "formulation/solve_design.h"
#include "platform/gui/dialog_units.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zelk {

class ICONPUSHBUTTON;

// A read-only value edit of a cost panel, painted with `brush`.
QLineEdit* value_edit(QWidget* owner, const char* name, const char* tip, DialogUnitRect rect, const QFont& font,
                      const QColor& brush);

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

class FeedGrid;

// The entry-basis label and combo of a feed window's command row, the combo disabled until the window
// knows the problem type; the label is `label_height` dialog units high.
std::pair<QLabel*, QComboBox*> make_entry_basis_controls(QWidget& owner, int label_height);
// The entry-basis combo's two entries, the problem's basis selected.
void fill_entry_basis(QComboBox& combo);
// The basis chosen in the combo: nothing when it is the one in force; otherwise the header is marked
// changed and the feed grid's fixed values and limits are converted. True when the basis changed.
bool choose_entry_basis(QComboBox& combo, int index, FeedGrid& feeds);
// The grid edit modes a window offers: "Excel", "Sensitive", "Permanent", the first selected.
void fill_edit_modes(QComboBox& combo);
// The producer-detail list and the about box, owned by `owner`.
void open_producer_detail(QWidget* owner);
void open_about(QWidget* owner);
// Closes a child window through its MDI frame when it has one.
void close_child(QWidget& window);

}  // namespace zelk
