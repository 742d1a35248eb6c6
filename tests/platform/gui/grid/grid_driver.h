// Drives a grid the way a user does, with synthetic events (no QtTest in the tree): clicks on cells,
// keys to the grid or to its open cell editor, and a small owner window that records what the grid
// told it.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/grid/bbrowser.h"
#include "platform/gui/grid/grid_model.h"

namespace zelk::test {

// An owner window that records flags, edit phases, notes, menu commands and double clicks.
class RecordingOwner : public QWidget, public GridOwner {
 public:
  RecordingOwner() { resize(640, 320); }

  void assign_flag(GridFlag flag, bool value) override {
    if (on_flag) on_flag(flag);
    if (value) flags.push_back(flag);
  }
  bool CELLEDIT(GridEditEvent& event) override {
    phases.push_back(event.phase);
    return cell_edit ? cell_edit(event) : true;
  }
  void EDITCHANGE(GridEditEvent& event) override {
    if (edit_change) edit_change(event);
  }
  void STATUSMESSAGE(const QString& text) override { notes.push_back(text.toStdString()); }
  GridOwner* owner_window() override { return frame; }
  void set_field_navigation(bool on) override { navigation.push_back(on); }
  void cell_double_clicked(BBrowser&, GridCell cell) override { double_clicks.push_back(cell); }
  void menu_command(BBrowser&, int id) override { commands.push_back(id); }
  bool CELLTOOLTIP(GridTooltipEvent& event) override { return tooltip ? tooltip(event) : false; }

  bool has_flag(GridFlag flag) const {
    for (GridFlag f : flags) {
      if (f == flag) return true;
    }
    return false;
  }

  std::vector<GridFlag> flags;
  std::vector<GridEditPhase> phases;
  std::vector<std::string> notes;
  std::vector<bool> navigation;
  std::vector<GridCell> double_clicks;
  std::vector<int> commands;
  GridOwner* frame = nullptr;
  std::function<void(GridFlag)> on_flag;
  std::function<bool(GridEditEvent&)> cell_edit;
  std::function<void(GridEditEvent&)> edit_change;
  std::function<bool(GridTooltipEvent&)> tooltip;
};

// The centre of a shown cell (column and record from 1) in the data area's coordinates.
inline QPoint cell_centre(BBrowser& grid, int column, int recno) {
  QTableView* view = column <= grid.frozen_columns() ? grid.frozen_view() : static_cast<QTableView*>(&grid);
  const int row = grid.grid_model()->row_of_recno(recno);
  return view->visualRect(grid.grid_model()->index(row, column - 1)).center();
}

inline void press_at(BBrowser& grid, const QPoint& point, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF local(point);
  const QPointF global(grid.viewport()->mapToGlobal(point));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(grid.viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(grid.viewport(), &release);
}

inline void click_cell(BBrowser& grid, int column, int recno, Qt::MouseButton button = Qt::LeftButton) {
  const QPoint point = cell_centre(grid, column, recno);
  QWidget* target = column <= grid.frozen_columns() ? grid.frozen_view()->viewport() : grid.viewport();
  const QPointF local(point);
  const QPointF global(target->mapToGlobal(point));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

inline void double_click_cell(BBrowser& grid, int column, int recno) {
  const QPointF local(cell_centre(grid, column, recno));
  const QPointF global(grid.viewport()->mapToGlobal(local.toPoint()));
  QMouseEvent event(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid.viewport(), &event);
}

inline void key(QWidget* target, int code, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, code, mods, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, code, mods, text);
  QApplication::sendEvent(target, &release);
}

// Types text on the current cell: the first key goes to the grid (which opens the editor with it,
// spreadsheet fashion), the rest to the editor.
inline void type_text(BBrowser& grid, const QString& text) {
  for (QChar c : text) {
    QWidget* target = grid.cell_editor() ? static_cast<QWidget*>(grid.cell_editor()) : &grid;
    const int code = c.isDigit() ? Qt::Key_0 + c.digitValue() : (c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode());
    key(target, code, QString(c));
  }
}

}  // namespace zelk::test
