// What a grid asks of the window that owns it: the changed flags, the three edit phases, the typing
// filter, status-bar notes, menu commands, double clicks and caption tooltips. Every hook has a
// harmless default, so a window overrides only what it uses.
#pragma once

#include <QLineEdit>
#include <QPoint>
#include <QString>

#include "platform/gui/grid/grid_types.h"

namespace zelk {

class BBrowser;

// The assignable flags that the grid families set on their owners (the grid only ever assigns TRUE).
enum class GridFlag { GIRDEG, RMCHANGE, YYCHANGE, RKY_CHANGE, CHKDEG, BMCHANGE, ALAN3DEG };

// A cell edit as the owner sees it. At the end phase the editor still holds the typed text; what the
// owner leaves in it is what the grid stores.
struct GridEditEvent {
  GridEditPhase phase = GridEditPhase::Start;
  GridCell cell;
  QLineEdit* editor = nullptr;  // null at the start phase and after the store
  QString original;             // the cell's text when the editor opened

  QString text() const { return editor ? editor->text() : QString(); }
  void set_text(const QString& text) const {
    if (editor) editor->setText(text);
  }
  // The editor's value differs from the cell's (a rewrite by the owner's filter still counts).
  bool modified() const { return editor && editor->text() != original; }
  int caret() const { return editor ? editor->cursorPosition() : 0; }
  void set_caret(int position) const {
    if (editor) editor->setCursorPosition(position);
  }
};

// A mouse press as the grid families see it: button 1 left, 2 right, 3 middle; position in the grid's
// data area.
struct GridMouseEvent {
  int BUTTONID = 0;
  QPoint position;
  bool ISLEFTBUTTON() const { return BUTTONID == 1; }
};

// A tooltip request: the owner fills `text` and returns true to show it.
struct GridTooltipEvent {
  GridCell cell;
  bool caption = false;  // the caption row, not a data cell
  QString text;
};

class GridOwner {
 public:
  virtual ~GridOwner() = default;
  virtual void assign_flag(GridFlag flag, bool value) {}
  // Each edit phase; false at the start phase refuses the edit.
  virtual bool CELLEDIT(GridEditEvent& event) { return true; }
  // The text of the grid's cell editor changed (the place for a keystroke filter).
  virtual void EDITCHANGE(GridEditEvent& event) {}
  virtual void STATUSMESSAGE(const QString& text) {}
  // The window that owns this owner (the frame of a pane), for notes that go to the frame.
  virtual GridOwner* owner_window() { return nullptr; }
  // The window's field-navigation key mode (Enter and arrows move between controls).
  virtual void set_field_navigation(bool on) {}
  virtual void cell_double_clicked(BBrowser& grid, GridCell cell) {}
  virtual void menu_command(BBrowser& grid, int id) {}
  virtual bool CELLTOOLTIP(GridTooltipEvent& event) { return false; }
};

}  // namespace zelk
