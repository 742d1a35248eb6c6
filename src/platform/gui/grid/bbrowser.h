// The grid control of every grid window: a table view over an array server, with data columns and
// computed icon columns, two-line captions, a footer row, frozen leading columns, colour conditions,
// spreadsheet-style editing in three phases that the owner hooks, key commands, context menus by
// item id and a view state that survives a rebuild.
//
// The grid reacts to its server's notices in NOTIFY. The grid families override NOTIFY to set their
// owner's flag first and then call the base, so the owner always learns of a change before the grid
// redraws. A frozen column is a second view over the same model laid over the left edge (the pattern
// of Qt's frozen-column example); the footer is a strip below the data area.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/grid/array_server.h"
#include "platform/gui/grid/grid_column.h"
#include "platform/gui/grid/grid_owner.h"
#include "platform/gui/grid/grid_types.h"

namespace zelk {

class GridModel;
class GridHeader;
class GridFooter;
class GridDelegate;
class FrozenView;

// A context-menu item: an id that reaches the owner's menu_command, or a separator (id 0, no text), or
// a popup with children.
struct GridMenuItem {
  int id = 0;
  QString text;
  std::vector<GridMenuItem> children;
  bool enabled = true;
  // Shown in the owner's status bar (STATUSMESSAGE) while the item is highlighted.
  QString status_tip;
};

class BBrowser : public QTableView, public GridClient {
  Q_OBJECT
 public:
  BBrowser(QWidget* parent, GridOwner* owner);
  ~BBrowser() override;

  GridOwner* OWNER() const { return owner_; }

  // Binding. USE opens one data column per server field in field order (a check column for a logical
  // field) and drops the columns, colour conditions and key commands of a previous binding, so a
  // window that sets up its layout again ends with one layout. nullptr unbinds.
  void USE(ArrayServer* server);
  ArrayServer* SERVER() const { return server_; }
  bool in_use() const { return server_ != nullptr && server_->used(); }

  // Columns in the shown order, from 1.
  int column_count() const { return static_cast<int>(columns_.size()); }
  GridColumn* column_at(int position);
  const GridColumn* column_at(int position) const;
  GridColumn* GETOPENCOLUMN(const std::string& field);
  int column_position(const std::string& field) const;  // 0 when not open
  // Opens a column at `position` (0 = at the end) and returns it.
  GridColumn* open_column(GridColumn column, int position = 0);
  void close_column(int position);
  // After column settings changed: widths, captions and footers are laid out again.
  void columns_changed();

  // Look.
  void set_caption_style(const ViewStyle& style);
  const ViewStyle& caption_style() const { return caption_style_; }
  void set_footer_style(const ViewStyle& style);
  const ViewStyle& footer_style() const { return footer_style_; }
  void set_caption_height(int pixels);
  int caption_height() const;
  void set_footer_height(int pixels);
  void set_footer_visible(bool visible);
  bool footer_visible() const { return footer_visible_; }
  int footer_height() const { return footer_height_; }
  void set_grid_line_colour(const QColor& colour);
  QColor grid_line_colour() const { return grid_line_colour_; }
  void set_data_alignment(Qt::Alignment alignment);
  Qt::Alignment data_alignment() const { return data_alignment_; }
  void set_frozen_columns(int count);
  int frozen_columns() const { return frozen_count_; }
  void add_color_condition(ColorCondition condition);
  const std::vector<ColorCondition>& color_conditions() const { return conditions_; }

  // Editing.
  void set_editable(bool editable);
  bool editable() const { return editable_; }
  void set_edit_mode(GridEditMode mode);
  GridEditMode edit_mode() const { return edit_mode_; }
  bool start_edit();                  // opens the current cell's editor (the start phase may refuse)
  bool end_edit(bool accept = true);  // closes it, storing its text when accepted
  QLineEdit* cell_editor() const { return editor_; }

  // A key pressed outside the cell editor runs `command` instead of the grid's own handling.
  void add_key_command(int key, Qt::KeyboardModifiers modifiers, std::function<void()> command);

  // Current cell and hit testing.
  int CURRENTCOLUMN() const;
  void CURRENTCOLUMN(int position);
  int current_recno() const;
  bool go_to(int recno, int column = 0);  // makes the record (and column) current
  GridCell GETCELLTOPOINT(const QPoint& point) const;  // point in the data area's coordinates
  bool ISACTIVE() const;
  void refresh();
  void suspend_update();
  void resume_update();

  // Context menu.
  void set_context_menu(std::vector<GridMenuItem> items);
  void enable_menu_item(int id, bool enabled);
  bool menu_item_enabled(int id) const;
  bool run_menu_item(int id);  // as if the user chose it; false when it is missing or disabled

  GridViewState save_view_state() const;
  void restore_view_state(const GridViewState& state);

  // The tooltip of a caption or cell: the owner's CELLTOOLTIP, else the column's own tooltip (captions).
  QString tooltip_at(GridCell cell, bool caption) const;

  // Hooks of the grid families: notices of the server, and mouse presses (the base moves the current
  // cell to the pressed one). A null event is a press without an event object.
  bool NOTIFY(GridNotice code, const std::string& description) override;
  void server_closed(ArrayServer* server) override;
  virtual bool MOUSEBUTTONDOWN(GridMouseEvent* event);

  // Parts, for tests and for painting.
  QTableView* frozen_view() const;
  QWidget* footer_bar() const;
  GridModel* grid_model() const { return model_; }
  QRect column_rect(int position) const;  // caption-to-footer strip of a shown column, in grid coordinates

  // Used by the delegate.
  void editor_opened(QLineEdit* editor, const QString& original);
  void editor_text_changed(QLineEdit* editor);
  void finish_edit(QLineEdit* editor, const QModelIndex& index);

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void commitData(QWidget* editor) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  friend class FrozenView;
  struct KeyCommand {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<void()> command;
  };

  void reset_model();
  void follow_server();
  void apply_widths();
  void apply_frozen();
  void place_parts();
  void fit_scroll_bars(int pending);
  void press(QMouseEvent* event, QTableView* view);
  int column_width(const GridColumn& column) const;
  GridCell cell_of(const QModelIndex& index) const;

  GridOwner* owner_;
  ArrayServer* server_ = nullptr;
  std::vector<GridColumn> columns_;
  std::vector<ColorCondition> conditions_;
  std::vector<KeyCommand> key_commands_;
  std::vector<GridMenuItem> menu_;
  ViewStyle caption_style_;
  ViewStyle footer_style_;
  QColor grid_line_colour_{190, 190, 190};
  Qt::Alignment data_alignment_ = Qt::AlignLeft;
  GridEditMode edit_mode_ = GridEditMode::Excel;
  bool editable_ = true;
  bool footer_visible_ = false;
  int footer_height_ = 18;
  int frozen_count_ = 0;
  int update_suspended_ = 0;
  bool syncing_ = false;
  bool placing_ = false;
  QMouseEvent* pending_press_ = nullptr;
  QTableView* pending_view_ = nullptr;
  QPointer<QLineEdit> editor_;
  QString editor_original_;

  // Null until the constructor has made them: the base view lays itself out while they are made.
  GridModel* model_ = nullptr;
  GridDelegate* delegate_ = nullptr;
  GridHeader* header_ = nullptr;
  GridFooter* footer_ = nullptr;
  FrozenView* frozen_ = nullptr;
};

}  // namespace zelk
