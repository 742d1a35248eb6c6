// The controls the formulation windows share: the read-only cost edits, the icon buttons of their
// command rows, and the cost panel's display (the edits and the status button are found by name, as
// every window names them alike).
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/shell/shell_host.h"
#include "formulation/solve_design.h"
#include "platform/gui/dialog_units.h"

class QComboBox;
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

class FeedGrid;

// The entry-basis combo's two entries, the problem's basis selected.
void fill_entry_basis(QComboBox& combo);
// The basis chosen in the combo: nothing when it is the one in force; otherwise the header is marked
// changed and the feed grid's fixed values and limits are converted. True when the basis changed.
bool choose_entry_basis(QComboBox& combo, int index, FeedGrid& feeds);
// The producer-detail list and the about box, owned by `owner`.
void open_producer_detail(QWidget* owner);
void open_about(QWidget* owner);
// Closes a child window through its MDI frame when it has one.
void close_child(QWidget& window);

// The one open window of class Window under `symbol`: an open one is shown (and the shell says so);
// otherwise the other child windows are closed and a new one is made and registered.
template <class Window>
Window* open_single_child(ShellHost& host, std::string_view symbol) {
  if (auto* open = qobject_cast<Window*>(host.GETDATAWINDOW(symbol))) {
    open->show();
    host.ACIK();
    return open;
  }
  if (!host.CLOSEWINDOWSEXIST()) return nullptr;
  auto* window = new Window(host.widget());
  if (QMdiArea* area = host.mdi_area()) {
    area->addSubWindow(window)->setAttribute(Qt::WA_DeleteOnClose);
  } else {
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  host.ADDCHILD(window);
  window->show();
  return window;
}

}  // namespace zelk
