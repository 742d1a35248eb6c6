/*
 * Binds a table view to an ArrayServer and keeps the two in step. The grid registers as the
 * server's client and builds one column per field, with check columns for logical 'L' fields. It
 * rebuilds its model on delete, append and whole-table notices, follows moves, and moves the
 * server by GOTO when the user makes a cell current; syncing_ keeps each side from echoing the
 * other. Editing runs through GridDelegate, which opens a plain line edit and hands the commit to
 * finish_edit, where the owner sees the Start, End and Stored phases around the FIELDPUT that
 * writes the text to the edited row. A FrozenView over the left edge shares the model and
 * selection and scrolls down with the grid, and a footer strip sits in a bottom viewport margin
 * that updateGeometries lays out.
 */
#include "platform/gui/grid/bbrowser.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/gui/dialog_units.h"
#include "platform/gui/grid/grid_header.h"
#include "platform/gui/grid/grid_model.h"

namespace zelk {

// Paints cells with the model's colours and the grid's own lines, and runs the edit phases through the
// grid. The editor is a plain single-line edit so that the owner's filter sees every keystroke.
class GridDelegate final : public QStyledItemDelegate {
 public:
  // The grid is both the Qt parent, which owns the delegate, and the object every edit phase is
  // reported to.
  explicit GridDelegate(BBrowser* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // Each keystroke goes to editor_text_changed, which ignores any editor other than the grid's
    // editor_; the connection's context is the grid, so it ends when the grid goes.
    QObject::connect(editor, &QLineEdit::textChanged, grid_, [grid = grid_, editor] { grid->editor_text_changed(editor); });
    return editor;
  }

  void setEditorData(QWidget* widget, const QModelIndex& index) const override {
    auto* editor = static_cast<QLineEdit*>(widget);
    // The editor starts from the trimmed edit text, and the same trimmed text is handed to the
    // grid as the original that later edit events carry.
    const QString original = index.data(Qt::EditRole).toString().trimmed();
    // The blocker keeps setText from firing textChanged, so the owner gets no EDITCHANGE for the
    // initial fill.
    const QSignalBlocker block(editor);
    editor->setText(original);
    // Only the horizontal bits of the model's alignment are kept for the line edit.
    editor->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask);
    // Spreadsheet fashion: the key that opened the editor replaces the cell's text.
    editor->selectAll();
    // Registered after the text is set, so editor_ names this editor only once it holds the
    // original text.
    grid_->editor_opened(editor, original);
  }

  void setModelData(QWidget* widget, QAbstractItemModel*, const QModelIndex& index) const override {
    // The model is not written here: finish_edit asks the owner first and then decides whether and
    // where the text is stored.
    grid_->finish_edit(static_cast<QLineEdit*>(widget), index);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    const QVariant background = index.data(Qt::BackgroundRole);
    // The background is filled before the base paint draws text over it; initStyleOption clears
    // the selected state, so the base paint adds no selection fill on top.
    if (background.isValid()) painter->fillRect(option.rect, background.value<QColor>());
    QStyledItemDelegate::paint(painter, opt, index);
    painter->save();
    painter->setPen(grid_->grid_line_colour());
    // Only the right and bottom edges are drawn per cell; with showGrid off, a cell's left and top
    // lines come from its neighbours.
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // View columns are 0-based and grid column positions 1-based, hence the +1.
    const GridColumn* column = grid_->column_at(index.column() + 1);
    if (column && column->kind == GridColumn::Kind::Icon) {
      option->decorationAlignment = Qt::AlignCenter;
      option->decorationSize = column->icon_size;
      option->displayAlignment = Qt::AlignCenter;
      // Icon columns draw only their decoration, centred at the column's icon size; the display
      // text is dropped.
      option->features &= ~QStyleOptionViewItem::HasDisplay;
    }
    // The current cell shows as a frame, not as a filled selection, so row colours stay readable.
    option->state &= ~QStyle::State_Selected;
    option->state &= ~QStyle::State_HasFocus;
  }

 private:
  BBrowser* grid_;
};

// The frozen leading columns: a second view over the same model and selection, laid over the left
// edge of the grid, that never scrolls sideways.
class FrozenView final : public QTableView {
 public:
  // No focus and no edit triggers: keys and edits always go to the main grid, which shares this
  // view's selection model.
  explicit FrozenView(BBrowser* grid) : QTableView(grid), grid_(grid) {
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);  // as the grid, so one scroll value means one row in both
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    // A GridHeader of its own over the same grid, since a header widget serves one view.
    setHorizontalHeader(new GridHeader(grid, this));
    verticalHeader()->hide();
  }

 protected:
  // Presses go through the grid's press so the owner's MOUSEBUTTONDOWN sees them; the grid then
  // calls base_press for this view's default handling.
  void mousePressEvent(QMouseEvent* event) override { grid_->press(event, this); }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QModelIndex index = indexAt(event->position().toPoint());
    // The cell is computed by the grid, which is valid because both views share one model and its
    // row numbering.
    if (index.isValid() && grid_->owner_) grid_->owner_->cell_double_clicked(*grid_, grid_->cell_of(index));
  }
  void contextMenuEvent(QContextMenuEvent* event) override { grid_->contextMenuEvent(event); }
  // Wheel turns are handled by the grid, so a turn over the frozen part scrolls both views through
  // the linked scroll bars.
  void wheelEvent(QWheelEvent* event) override { grid_->wheelEvent(event); }

 public:
  // Exposes the base view's protected press handling to the grid's MOUSEBUTTONDOWN.
  void base_press(QMouseEvent* event) { QTableView::mousePressEvent(event); }

 private:
  BBrowser* grid_;
};

namespace {

// Row height is the font's line height plus 4 pixels; a 16 px font gives 20 px rows. Both views
// use it so that their rows line up.
int row_height_for(const QFont& font) { return QFontMetrics(font).height() + 4; }

}  // namespace

BBrowser::BBrowser(QWidget* parent, GridOwner* owner) : QTableView(parent), owner_(owner) {
  model_ = new GridModel(this);
  delegate_ = new GridDelegate(this);
  header_ = new GridHeader(this, this);
  setHorizontalHeader(header_);
  setModel(model_);
  setItemDelegate(delegate_);
  setShowGrid(false);
  setSelectionMode(SingleSelection);
  setSelectionBehavior(SelectItems);
  setHorizontalScrollMode(ScrollPerPixel);
  // Scrolling by item makes the vertical scroll value a row index, which fit_scroll_bars and the
  // frozen view's link both rely on.
  setVerticalScrollMode(ScrollPerItem);
  setWordWrap(false);
  verticalHeader()->hide();
  // Fixed row heights keep the rows of the two views aligned.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(row_height_for(font()));
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setSectionsMovable(false);

  // The caption font defaults to the grid's font in bold.
  caption_style_.font = [this] {
    QFont f = font();
    f.setBold(true);
    return f;
  }();
  caption_style_.alignment = Qt::AlignCenter;

  // Until both the footer and the frozen view exist, updateGeometries and place_parts fall back or
  // return early, so layout set off by the setup above works without them.
  footer_ = new GridFooter(this);
  footer_->hide();
  frozen_ = new FrozenView(this);
  frozen_->setModel(model_);
  // Sharing the selection model makes the current cell the same in both views.
  frozen_->setSelectionModel(selectionModel());
  // A delegate of its own: a delegate tells every view it serves that an edit ended, and the grid's
  // editors are not the frozen part's (Qt warns of an editor that does not belong to the view).
  frozen_->setItemDelegate(new GridDelegate(this));
  frozen_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  frozen_->verticalHeader()->setDefaultSectionSize(row_height_for(font()));
  frozen_->hide();
  // Each bar sets the other; the loop stops because QScrollBar emits valueChanged only when the
  // value actually changes.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
  connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  // A resized frozen column is copied to the frozen view and the overlay is widened; the footer is
  // repainted after any resize and any horizontal scroll.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (section < frozen_count_) {
      frozen_->setColumnWidth(section, size);
      place_parts();
    }
    footer_->update();
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { footer_->update(); });

  // Room for two caption lines, since column_width splits captions on newlines: a 15 px font gives
  // a 36 px header.
  set_caption_height(2 * QFontMetrics(*caption_style_.font).height() + 6);
  // Excel mode: any key or the edit key opens the editor, with no click triggers.
  set_edit_mode(GridEditMode::Excel);
}

BBrowser::~BBrowser() {
  // An open editor dies with the children, after this part of the grid is gone: it must not call back.
  for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>()) disconnect(editor, nullptr, this, nullptr);
  // Unregistering stops the server from notifying a grid that is being destroyed.
  if (server_) server_->unregister_client(this);
}

// --- binding and columns ---------------------------------------------------------------------------

void BBrowser::USE(ArrayServer* server) {
  // Leaving the previous server first keeps the grid registered with just the server it shows.
  if (server_) server_->unregister_client(this);
  server_ = server;
  // Columns, colour conditions and key commands belong to the old binding and are dropped, even
  // when the new server is null.
  columns_.clear();
  conditions_.clear();
  key_commands_.clear();
  if (server_) {
    server_->register_client(this);
    int position = 1;
    for (const auto& field : server_->fields()) {
      // Fields of type 'L' become check columns; positions run from 1 in field order, so column p
      // shows field p until columns are opened or closed.
      GridColumn column = field.type == 'L' ? GridColumn::check(field.name, position)
                                            : GridColumn::data(field.name, position);
      column.server = server_;
      columns_.push_back(std::move(column));
      ++position;
    }
  }
  // reset_model also closes an open editor without storing its text.
  reset_model();
}

void BBrowser::server_closed(ArrayServer* server) {
  // A notice about any other server is ignored.
  if (server != server_) return;
  // A closed server leaves an empty, unbound grid; the columns would point at nothing.
  server_ = nullptr;
  columns_.clear();
  reset_model();
}

GridColumn* BBrowser::column_at(int position) {
  // Both overloads return null outside 1..column_count(), so callers test the pointer instead of
  // the range.
  return position >= 1 && position <= column_count() ? &columns_[static_cast<std::size_t>(position - 1)] : nullptr;
}

const GridColumn* BBrowser::column_at(int position) const {
  return position >= 1 && position <= column_count() ? &columns_[static_cast<std::size_t>(position - 1)] : nullptr;
}

int BBrowser::column_position(const std::string& field) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    // The first column whose field name matches exactly wins; 0 when none does, which column_at
    // turns into null.
    if (columns_[i].field == field) return static_cast<int>(i) + 1;
  }
  return 0;
}

GridColumn* BBrowser::GETOPENCOLUMN(const std::string& field) { return column_at(column_position(field)); }

GridColumn* BBrowser::open_column(GridColumn column, int position) {
  column.server = server_;
  const int count = column_count();
  // A position outside 1..count appends: with 3 columns, position 0 or 7 puts the new column at 4.
  const int at = position >= 1 && position <= count ? position : count + 1;
  columns_.insert(columns_.begin() + (at - 1), std::move(column));
  reset_model();
  // The pointer points into columns_, so it stays valid only until the next insert or erase there.
  return column_at(at);
}

void BBrowser::close_column(int position) {
  // An unknown position changes nothing.
  if (!column_at(position)) return;
  columns_.erase(columns_.begin() + (position - 1));
  reset_model();
}

void BBrowser::columns_changed() {
  // Widths are recomputed from captions and fields, so a width dragged by hand is replaced.
  apply_widths();
  apply_frozen();
  header_->viewport()->update();
  footer_->update();
  viewport()->update();
}

// --- look ------------------------------------------------------------------------------------------

void BBrowser::set_caption_style(const ViewStyle& style) {
  caption_style_ = style;
  // A style without a font takes the header's, so column_width always has a caption font to
  // measure.
  if (!caption_style_.font) caption_style_.font = header_->font();
  columns_changed();
}

void BBrowser::set_footer_style(const ViewStyle& style) {
  footer_style_ = style;
  footer_->update();
}

void BBrowser::set_caption_height(int pixels) {
  header_->setFixedHeight(pixels);
  // The frozen view's header gets the same height so that its rows start at the same y as the
  // grid's.
  static_cast<QHeaderView*>(frozen_->horizontalHeader())->setFixedHeight(pixels);
  updateGeometries();
}

int BBrowser::caption_height() const { return header_->height(); }

void BBrowser::set_footer_height(int pixels) {
  footer_height_ = pixels;
  updateGeometries();
}

void BBrowser::set_footer_visible(bool visible) {
  // updateGeometries then adds or drops the footer's bottom margin.
  footer_visible_ = visible;
  footer_->setVisible(visible);
  updateGeometries();
}

void BBrowser::set_grid_line_colour(const QColor& colour) {
  grid_line_colour_ = colour;
  viewport()->update();
}

void BBrowser::set_data_alignment(Qt::Alignment alignment) {
  data_alignment_ = alignment;
  viewport()->update();
}

void BBrowser::set_frozen_columns(int count) {
  // Negative counts become 0, which hides the frozen view.
  frozen_count_ = std::max(0, count);
  apply_frozen();
}

void BBrowser::add_color_condition(ColorCondition condition) {
  conditions_.push_back(std::move(condition));
  viewport()->update();
}

int BBrowser::column_width(const GridColumn& column) const {
  // The width is the wider of caption and data plus 10 px, unless the column sets width_chars,
  // when the data alone decides. For 8 chars at an average of 7 px (56 px) and a 70 px caption,
  // that gives 80 px, or 66 px with width_chars.
  const QFontMetrics caption(caption_style_.font.value_or(font()));
  int caption_px = 0;
  QString text = column.caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // The widest caption line counts; CR LF is folded to LF first so that both split the same way.
  for (const QString& line : text.split('\n')) caption_px = std::max(caption_px, caption.horizontalAdvance(line));
  if (!column.caption_icon.isNull()) caption_px = std::max(caption_px, column.caption_icon_size.width());
  int data_px = 0;
  if (column.kind == GridColumn::Kind::Icon) {
    data_px = column.icon_size.width();
  } else if (column.kind == GridColumn::Kind::Check) {
    // Check columns get 18 px of data.
    data_px = 18;
  } else {
    int chars = column.width_chars;
    // Without width_chars the server field's length is used; a field position outside the server
    // leaves 0 characters.
    if (chars == 0 && server_ && column.field_position >= 1 && column.field_position <= server_->FCOUNT()) {
      chars = server_->fields()[static_cast<std::size_t>(column.field_position - 1)].length;
    }
    data_px = chars * average_char_width(font());
  }
  if (column.width_chars > 0) return data_px + 10;
  return std::max(data_px, caption_px) + 10;
}

void BBrowser::apply_widths() {
  for (int p = 1; p <= column_count(); ++p) {
    const int width = column_width(columns_[static_cast<std::size_t>(p - 1)]);
    setColumnWidth(p - 1, width);
    frozen_->setColumnWidth(p - 1, width);
    // Resizable columns may be dragged; the others stay fixed.
    horizontalHeader()->setSectionResizeMode(
        p - 1, columns_[static_cast<std::size_t>(p - 1)].resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
  }
}

void BBrowser::apply_frozen() {
  // The frozen view holds all the model's columns but hides those past the frozen count; a count
  // above the column total freezes every column.
  const int frozen = std::min(frozen_count_, column_count());
  for (int c = 0; c < column_count(); ++c) frozen_->setColumnHidden(c, c >= frozen);
  frozen_->setVisible(frozen > 0);
  place_parts();
}

void BBrowser::updateGeometries() {
  // Calls made before the footer and frozen view exist get the plain base layout.
  if (!footer_ || !frozen_) {
    QTableView::updateGeometries();
    return;
  }
  // Our own margin change below resizes the data area, which comes back here: the outer call finishes.
  if (placing_) return;
  placing_ = true;
  // The scroll positions are saved because the base layout and the range changes below can clamp
  // them.
  const int left = horizontalScrollBar()->value();
  const int top = verticalScrollBar()->value();
  // The base call resets the margins to the caption alone and sizes the scroll bars for a data area
  // that still has the footer's strip in it.
  QTableView::updateGeometries();
  if (footer_visible_) {
    // Sized again for the data area the footer leaves, before the margin lays the scroll bars out, so
    // the bars agree with the area they scroll; otherwise they are shown and hidden in turn for ever
    // where the rows just fit. A bar that comes or goes changes the area once more.
    const QMargins m = viewportMargins();
    // Only the bottom margin is replaced; left, top and right stay as the base call set them.
    const QMargins with_footer(m.left(), m.top(), m.right(), footer_height_);
    // The first fit subtracts the strip by hand, because the margin is not in place yet.
    fit_scroll_bars(footer_height_);
    setViewportMargins(with_footer);
    // At most three passes: each fits the bars to the current area and re-applies the margin,
    // stopping once the area size holds.
    for (int pass = 0; pass < 3; ++pass) {
      const QSize area = viewport()->size();
      fit_scroll_bars(0);
      setViewportMargins(with_footer);
      if (viewport()->size() == area) break;
    }
    // The headers follow the data area; the hidden row header's height decides how far the last
    // row scrolls up, so it must not reach under the footer.
    const QRect area = viewport()->geometry();
    QHeaderView* across = horizontalHeader();
    QHeaderView* down = verticalHeader();
    // The caption sits directly above the data area and spans its width; the hidden row header
    // spans just its height.
    across->setGeometry(area.left(), area.top() - across->height(), area.width(), across->height());
    down->setGeometry(area.left() - down->width(), area.top(), down->width(), area.height());
    // A hidden header lays out its own area only when told, as the base view tells it.
    if (down->isHidden()) QMetaObject::invokeMethod(down, "updateGeometries");
    horizontalScrollBar()->setValue(left);
    verticalScrollBar()->setValue(top);
    const QScrollBar* v = verticalScrollBar();
    // At the bottom the row header is offset to its last section, so the last row meets the area's
    // foot; elsewhere the offset follows the scroll value, a row index in ScrollPerItem mode.
    if (v->maximum() > 0 && v->value() == v->maximum()) {
      down->setOffsetToLastSection();
    } else {
      down->setOffsetToSectionPosition(v->value());
    }
  }
  place_parts();
  // Cleared only after place_parts, so margin changes during placement start no second layout.
  placing_ = false;
}

// The scroll ranges of the base view, worked out for the data area less `pending` pixels at its foot
// (the footer's strip, when its margin is not set yet): the whole area when everything fits without
// scroll bars, else the area left beside the bars that are shown.
void BBrowser::fit_scroll_bars(int pending) {
  QSize area = viewport()->size() - QSize(0, pending);
  const QSize most = maximumViewportSize() - QSize(0, pending);
  const QHeaderView* across = horizontalHeader();
  const QHeaderView* down = verticalHeader();
  // When the largest possible area holds every column and row, no bar is needed and the full area
  // is used.
  if (most.width() >= across->length() && most.height() >= down->length()) area = most;
  QScrollBar* h = horizontalScrollBar();
  h->setPageStep(area.width());
  // The horizontal range is in pixels: 900 px of columns in a 600 px area give 0..300.
  h->setRange(0, std::max(0, across->length() - area.width()));
  int rows_in_view = 0;
  // Rows are counted from the last one upward while they fit whole, so the range lets the last row
  // rest at the bottom. With 20 px rows in a 130 px area, 6 fit; with 50 visible rows the range is
  // 0..44 and a page is 6 rows.
  for (int height = 0, row = down->count() - 1; row >= 0; --row) {
    const int logical = down->logicalIndex(row);
    if (down->isSectionHidden(logical)) continue;
    height += down->sectionSize(logical);
    if (height > area.height()) break;
    ++rows_in_view;
  }
  // At least one row counts, so a row taller than the area can still be scrolled to.
  rows_in_view = std::max(rows_in_view, 1);
  const int shown_rows = down->count() - down->hiddenSectionCount();
  QScrollBar* v = verticalScrollBar();
  v->setRange(0, std::max(0, shown_rows - rows_in_view));
  v->setPageStep(rows_in_view);
}

void BBrowser::place_parts() {
  if (!footer_ || !frozen_) return;
  const QRect area = viewport()->geometry();
  if (footer_visible_) {
    // The footer sits right under the data area, in the margin updateGeometries left, and is
    // raised above the viewport.
    footer_->setGeometry(area.left(), area.bottom() + 1, area.width(), footer_height_);
    footer_->raise();
  }
  if (frozen_count_ > 0) {
    int width = 0;
    for (int c = 0; c < std::min(frozen_count_, column_count()); ++c) width += columnWidth(c);
    // The overlay spans the frozen columns' widths, from the frame edge with the header included
    // down to the foot of the data area.
    frozen_->setGeometry(area.left(), frameWidth(), width, area.height() + horizontalHeader()->height());
    // Brought to the grid's row offset so that the overlay's rows match the rows beneath it.
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    frozen_->raise();
  }
}

void BBrowser::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  // Until the frozen view exists, only the base handling runs.
  if (!frozen_) return;
  place_parts();
}

QRect BBrowser::column_rect(int position) const {
  const QRect area = viewport()->geometry();
  // Frozen columns never scroll, so their x is the sum of the widths before them; the others take
  // the grid's scrolled position.
  const int x = position <= frozen_count_ ? [&] {
    int left = 0;
    for (int c = 0; c < position - 1; ++c) left += columnWidth(c);
    return left;
  }()
                                          : columnViewportPosition(position - 1);
  // The rectangle spans the header, the data area and, when shown, the footer.
  return QRect(area.left() + x, frameWidth(), columnWidth(position - 1),
               area.height() + horizontalHeader()->height() + (footer_visible_ ? footer_height_ : 0));
}

// --- model and server ------------------------------------------------------------------------------

void BBrowser::reset_model() {
  // An open edit is dropped without storing, since its index may not survive the reset.
  if (editor_) end_edit(false);
  // The current column is kept across the reset, while the row follows the server's record.
  const int column = std::max(0, currentIndex().column());
  model_->reset();
  apply_widths();
  apply_frozen();
  // At EOF the server has no current row, so the current index stays as the reset left it.
  if (server_ && !server_->at_eof()) {
    const int row = model_->row_of_recno(server_->RECNO());
    if (row >= 0 && column_count() > 0) {
      // syncing_ stops currentChanged from sending the same record back to the server by GOTO.
      syncing_ = true;
      setCurrentIndex(model_->index(row, std::min(column, column_count() - 1)));
      syncing_ = false;
    }
  }
  footer_->update();
}

void BBrowser::follow_server() {
  // Also skipped while the grid itself moves the server, so the server's move notice does not
  // fight the index the grid is setting.
  if (syncing_ || !server_ || column_count() == 0) return;
  const int row = model_->row_of_recno(server_->RECNO());
  // A record with no row in the model leaves the current cell unchanged.
  if (row < 0) return;
  syncing_ = true;
  setCurrentIndex(model_->index(row, std::max(0, currentIndex().column())));
  syncing_ = false;
}

bool BBrowser::NOTIFY(GridNotice code, const std::string&) {
  switch (code) {
    case GridNotice::FieldChange:
      // A field change repaints only the current record's row; the set of rows is unchanged.
      if (server_) model_->row_changed(server_->RECNO());
      break;
    case GridNotice::Delete:
    case GridNotice::Append:
    case GridNotice::FileChange:
      // The set of rows changed, so the model is rebuilt and the current cell placed again.
      reset_model();
      break;
    case GridNotice::RecordChange:
    case GridNotice::GoTop:
    case GridNotice::GoBottom:
      follow_server();
      break;
  }
  return true;
}

void BBrowser::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // The frozen view is repainted so that its part of the current-cell frame follows.
  if (frozen_) frozen_->viewport()->update();
  if (syncing_ || !server_ || !current.isValid()) return;
  const int recno = model_->recno_of_row(current.row());
  // A row without a record (0), or the record already current, moves nothing.
  if (recno > 0 && recno != server_->RECNO()) {
    syncing_ = true;
    server_->GOTO(recno);
    syncing_ = false;
  }
}

void BBrowser::refresh() {
  model_->all_changed();
  header_->viewport()->update();
  footer_->update();
  viewport()->update();
  frozen_->viewport()->update();
}

void BBrowser::suspend_update() {
  // Nested: only the first suspend turns painting off, and only the matching last resume turns it
  // on and refreshes.
  if (update_suspended_++ == 0) setUpdatesEnabled(false);
}

void BBrowser::resume_update() {
  // An unmatched resume is ignored.
  if (update_suspended_ == 0) return;
  if (--update_suspended_ == 0) {
    setUpdatesEnabled(true);
    refresh();
  }
}

// --- current cell ----------------------------------------------------------------------------------

int BBrowser::CURRENTCOLUMN() const {
  const QModelIndex index = currentIndex();
  // 1-based; 0 when there is no current cell.
  return index.isValid() ? index.column() + 1 : 0;
}

void BBrowser::CURRENTCOLUMN(int position) {
  if (!column_at(position)) return;
  const int row = std::max(0, currentIndex().row());
  // The row is kept; with an empty model nothing moves.
  if (row < model_->rowCount()) setCurrentIndex(model_->index(row, position - 1));
}

int BBrowser::current_recno() const { return model_->recno_of_row(currentIndex().row()); }

bool BBrowser::go_to(int recno, int column) {
  const int row = model_->row_of_recno(recno);
  if (row < 0) return false;
  // A column of 0 or less keeps the current column; the result is clamped to the last column.
  const int c = column > 0 ? column - 1 : std::max(0, currentIndex().column());
  setCurrentIndex(model_->index(row, std::min(c, column_count() - 1)));
  return true;
}

GridCell BBrowser::cell_of(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  return {index.column() + 1, model_->recno_of_row(index.row())};
}

GridCell BBrowser::GETCELLTOPOINT(const QPoint& point) const {
  // Points left of or above the data area give an empty cell.
  if (point.y() < 0 || point.x() < 0) return {};
  // Over the visible overlay the frozen view's index is used, because the grid's columns beneath
  // it are scrolled.
  if (frozen_->isVisible() && point.x() < frozen_->width()) return cell_of(frozen_->indexAt(point));
  return cell_of(indexAt(point));
}

// Focus in an open editor also counts as active.
bool BBrowser::ISACTIVE() const { return hasFocus() || (editor_ && editor_->hasFocus()); }

QTableView* BBrowser::frozen_view() const { return frozen_; }
QWidget* BBrowser::footer_bar() const { return footer_; }

void BBrowser::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // A frozen column is always in view; scrolling to it would only move the others.
  if (index.column() >= frozen_count_) QTableView::scrollTo(index, hint);
}

QModelIndex BBrowser::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  QModelIndex current = QTableView::moveCursor(action, modifiers);
  // Moving left onto a scrolled column hidden under the frozen overlay scrolls it out to the
  // overlay's right edge: a 120 px frozen width and a cell at x 80 scroll left by 40 px.
  if (action == MoveLeft && current.column() >= frozen_count_ && frozen_count_ > 0) {
    int frozen_width = 0;
    for (int c = 0; c < frozen_count_; ++c) frozen_width += columnWidth(c);
    const int x = visualRect(current).topLeft().x();
    if (x < frozen_width) {
      const int target = horizontalScrollBar()->value() + x - frozen_width;
      horizontalScrollBar()->setValue(target);
    }
  }
  return current;
}

// --- editing ---------------------------------------------------------------------------------------

void BBrowser::set_editable(bool editable) {
  editable_ = editable;
  viewport()->update();
}

void BBrowser::set_edit_mode(GridEditMode mode) {
  edit_mode_ = mode;
  // Any key and the edit key open the editor in every mode; Sensitive adds a click on the current
  // cell, and Permanent also opens on every move of the current cell.
  EditTriggers triggers = AnyKeyPressed | EditKeyPressed;
  if (mode == GridEditMode::Sensitive) triggers |= SelectedClicked;
  if (mode == GridEditMode::Permanent) triggers |= SelectedClicked | CurrentChanged;
  setEditTriggers(triggers);
}

bool BBrowser::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // Opens only a cell the model flags editable, for a trigger this mode allows, and not while an
  // editor is already open.
  const bool opens = index.isValid() && (model_->flags(index) & Qt::ItemIsEditable) &&
                     (trigger == AllEditTriggers || (editTriggers() & trigger)) &&
                     !(editor_ && state() == EditingState);
  if (opens) {
    if (server_) {
      const int recno = model_->recno_of_row(index.row());
      // The server moves to the cell's record first, so the owner's Start handler sees that record
      // as current.
      if (recno != server_->RECNO()) server_->GOTO(recno);
    }
    GridEditEvent start;
    start.phase = GridEditPhase::Start;
    start.cell = cell_of(index);
    start.original = model_->data(index, Qt::EditRole).toString();
    // The owner can refuse the Start phase, and then no editor opens.
    if (owner_ && !owner_->CELLEDIT(start)) return false;
  }
  return QTableView::edit(index, trigger, event);
}

// AllEditTriggers passes the trigger test whatever the edit mode.
bool BBrowser::start_edit() { return edit(currentIndex(), AllEditTriggers, nullptr); }

bool BBrowser::end_edit(bool accept) {
  QLineEdit* editor = editor_;
  if (!editor) return false;
  // Accepting runs the delegate's setModelData and so finish_edit; rejecting closes without
  // storing.
  if (accept) commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  return true;
}

void BBrowser::editor_opened(QLineEdit* editor, const QString& original) {
  // editor_ marks an open edit: end_edit, edit and the commit and close overrides all test it.
  editor_ = editor;
  editor_original_ = original;
}

// Return and Tab end an edit through the delegate later, from the event loop; by then the grid may
// have ended that edit itself (the cell moved on), and the editor is no longer the grid's.
void BBrowser::commitData(QWidget* editor) {
  if (editor == nullptr || editor != editor_) return;
  QTableView::commitData(editor);
}

void BBrowser::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (editor == nullptr || editor != editor_) return;
  // Cleared before the base close, so a commit that arrives during the close is turned away.
  editor_ = nullptr;
  QTableView::closeEditor(editor, hint);
}

void BBrowser::editor_text_changed(QLineEdit* editor) {
  // Only the grid's current editor reports, and only while in_use() holds.
  if (!owner_ || editor != editor_ || !in_use()) return;
  GridEditEvent typing;
  // Typing is reported with the End phase, carrying the live editor and the original text.
  typing.phase = GridEditPhase::End;
  typing.cell = cell_of(currentIndex());
  typing.editor = editor;
  typing.original = editor_original_;
  owner_->EDITCHANGE(typing);
}

void BBrowser::finish_edit(QLineEdit* editor, const QModelIndex& index) {
  const GridColumn* column = column_at(index.column() + 1);
  const int recno = model_->recno_of_row(index.row());
  // Nothing is stored without a column, a record and a server.
  if (!column || recno == 0 || !server_) return;
  if (recno != server_->RECNO()) server_->GOTO(recno);
  GridEditEvent end;
  end.phase = GridEditPhase::End;
  end.cell = {index.column() + 1, recno};
  end.editor = editor;
  end.original = editor_original_;
  if (owner_) owner_->CELLEDIT(end);
  // Whether anything is stored is decided by end.modified() after the owner has handled the End
  // phase.
  if (!end.modified()) return;
  // The owner may have moved the server while it reacted; the text belongs to the edited row.
  if (recno != server_->RECNO()) server_->GOTO(recno);
  // The text is written as a string to the column's field position, not the view column;
  // FIELDPUT's field-change notice then repaints the row.
  server_->FIELDPUT(column->field_position, QVariant(editor->text()));
  GridEditEvent stored;
  stored.phase = GridEditPhase::Stored;
  stored.cell = end.cell;
  stored.original = editor_original_;
  // Stored comes only after the write and carries the original text.
  if (owner_) owner_->CELLEDIT(stored);
}

// --- keys and mouse --------------------------------------------------------------------------------

void BBrowser::add_key_command(int key, Qt::KeyboardModifiers modifiers, std::function<void()> command) {
  key_commands_.push_back({key, modifiers, std::move(command)});
}

void BBrowser::keyPressEvent(QKeyEvent* event) {
  if (state() != EditingState) {
    // Commands are tried only outside an edit, so keys typed into the editor are never taken.
    for (const auto& k : key_commands_) {
      // The keypad flag is masked out, so a command for a digit also fires from the keypad.
      if (k.key == event->key() && k.modifiers == (event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        // The first matching command runs, and the key goes no further.
        k.command();
        return;
      }
    }
  }
  QTableView::keyPressEvent(event);
}

void BBrowser::press(QMouseEvent* event, QTableView* view) {
  GridMouseEvent press;
  // Buttons are numbered 1 for left, 2 for right and 3 for middle; any other button leaves
  // BUTTONID as GridMouseEvent sets it.
  switch (event->button()) {
    case Qt::LeftButton:
      press.BUTTONID = 1;
      break;
    case Qt::RightButton:
      press.BUTTONID = 2;
      break;
    case Qt::MiddleButton:
      press.BUTTONID = 3;
      break;
    default:
      break;
  }
  // The frozen view's data area starts where the grid's does, so both give the same coordinates.
  press.position = event->position().toPoint();
  // The press is parked for MOUSEBUTTONDOWN, which hands it to the view it came from; clearing it
  // afterwards makes a MOUSEBUTTONDOWN call outside a press do nothing.
  pending_press_ = event;
  pending_view_ = view;
  MOUSEBUTTONDOWN(&press);
  pending_press_ = nullptr;
  pending_view_ = nullptr;
}

void BBrowser::mousePressEvent(QMouseEvent* event) { press(event, this); }

bool BBrowser::MOUSEBUTTONDOWN(GridMouseEvent*) {
  if (!pending_press_) return true;
  if (pending_view_ == frozen_) {
    frozen_->base_press(pending_press_);
  } else {
    QTableView::mousePressEvent(pending_press_);
  }
  return true;
}

void BBrowser::mouseDoubleClickEvent(QMouseEvent* event) {
  // Base handling first, then the owner hears of the cell.
  QTableView::mouseDoubleClickEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && owner_) owner_->cell_double_clicked(*this, cell_of(index));
}

// --- context menu ----------------------------------------------------------------------------------

namespace {

// A depth-first search through the submenus; id 0 never matches.
GridMenuItem* find_item(std::vector<GridMenuItem>& items, int id) {
  for (auto& item : items) {
    if (item.id == id && id != 0) return &item;
    if (GridMenuItem* child = find_item(item.children, id)) return child;
  }
  return nullptr;
}

// Items with children become submenus, an item with id 0 and no text becomes a separator, and the
// rest become actions that run through run_menu_item.
void fill_menu(QMenu* menu, const std::vector<GridMenuItem>& items, BBrowser* grid) {
  for (const auto& item : items) {
    if (!item.children.empty()) {
      fill_menu(menu->addMenu(item.text), item.children, grid);
    } else if (item.id == 0 && item.text.isEmpty()) {
      menu->addSeparator();
    } else {
      QAction* action = menu->addAction(item.text);
      action->setEnabled(item.enabled);
      action->setStatusTip(item.status_tip);
      QObject::connect(action, &QAction::triggered, grid, [grid, id = item.id] { grid->run_menu_item(id); });
    }
  }
}

}  // namespace

void BBrowser::set_context_menu(std::vector<GridMenuItem> items) { menu_ = std::move(items); }

void BBrowser::enable_menu_item(int id, bool enabled) {
  if (GridMenuItem* item = find_item(menu_, id)) item->enabled = enabled;
}

bool BBrowser::menu_item_enabled(int id) const {
  // The cast only reuses the non-const search; nothing is written.
  const GridMenuItem* item = find_item(const_cast<std::vector<GridMenuItem>&>(menu_), id);
  return item && item->enabled;
}

bool BBrowser::run_menu_item(int id) {
  // A disabled or unknown id, or a missing owner, runs nothing and returns false.
  if (!menu_item_enabled(id) || !owner_) return false;
  owner_->menu_command(*this, id);
  return true;
}

void BBrowser::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_.empty()) return;
  // Built afresh from menu_ on each request, so enable flags set since take effect;
  // WA_DeleteOnClose frees the menu once it closes.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  fill_menu(menu, menu_, this);
  connect(menu, &QMenu::hovered, this, [this](QAction* action) {
    // Hovering an item shows its status tip through the owner.
    if (owner_ != nullptr) owner_->STATUSMESSAGE(action->statusTip());
  });
  menu->popup(event->globalPos());
}

// --- view state and tooltips -----------------------------------------------------------------------

GridViewState BBrowser::save_view_state() const {
  // The current record and column, then both scroll values.
  return {current_recno(), CURRENTCOLUMN(), horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void BBrowser::restore_view_state(const GridViewState& state) {
  // If the record is gone, the last row takes the cell; a recno of 0 or an empty model leaves the
  // cell as it is.
  if (state.recno > 0 && !go_to(state.recno, state.column) && model_->rowCount() > 0) {
    go_to(model_->recno_of_row(model_->rowCount() - 1), state.column);
  }
  // The scroll values are set after the cell, so the saved position wins over the scroll that
  // setCurrentIndex makes.
  horizontalScrollBar()->setValue(state.horizontal);
  verticalScrollBar()->setValue(state.vertical);
}

QString BBrowser::tooltip_at(GridCell cell, bool caption) const {
  const GridColumn* column = column_at(cell.column);
  if (!column) return {};
  GridTooltipEvent event;
  event.cell = cell;
  event.caption = caption;
  // The owner may supply the text; otherwise a caption gets the column's tooltip and a data cell
  // gets none.
  if (owner_ && owner_->CELLTOOLTIP(event)) return event.text;
  return caption ? column->tooltip : QString();
}

}  // namespace zelk
