/*
 * Adapts a BBrowser to CellClipOwner. Each clip_ call reads or writes the grid server's record,
 * either at the current column's field position or at a named field. Marking changes and
 * refreshing status go through callbacks that the owning window supplies. clip_value_of and
 * variant_of convert between a QVariant cell value and the clipboard's CellClipValue.
 */
#include "formulation/ui/browser_cell_clip.h"

namespace zelk {

CellClipValue clip_value_of(const QVariant& value) {
  // An invalid variant becomes a default CellClipValue.
  if (!value.isValid()) return {};
  switch (value.typeId()) {
    case QMetaType::Bool:
      return CellClipValue::logic(value.toBool());
    case QMetaType::Double:
    // Int and LongLong are kept as doubles, so an integer cell read and pasted back is written as
    // a Double variant.
    case QMetaType::Int:
    case QMetaType::LongLong:
      return CellClipValue::number(value.toDouble());
    // Any other type, a string included, is kept as its text.
    default:
      return CellClipValue::text(value.toString().toStdString());
  }
}

QVariant variant_of(const CellClipValue& value) {
  switch (value.kind()) {
    case CellClipValue::Kind::Text:
      return QVariant(QString::fromStdString(value.text_value()));
    case CellClipValue::Kind::Number:
      return QVariant(value.number_value());
    case CellClipValue::Kind::Logic:
      return QVariant(value.logic_value());
    // Any other kind, such as a default CellClipValue, becomes an invalid QVariant.
    default:
      return {};
  }
}

BrowserCellClip::BrowserCellClip(BBrowser& grid, std::function<void()> mark_changed,
                                 std::function<void()> status_refresh, WindowHandle window)
    : grid_(&grid),
      mark_changed_(std::move(mark_changed)),
      status_refresh_(std::move(status_refresh)),
      window_(window) {}

// A grid whose server is at end of file counts as not bound, so clipboard commands treat it like
// an unused grid.
bool BrowserCellClip::clip_grid_bound() const { return grid_->in_use() && !grid_->SERVER()->at_eof(); }

int BrowserCellClip::clip_current_column() const { return grid_->CURRENTCOLUMN(); }

bool BrowserCellClip::clip_column_editable(int column) const {
  const GridColumn* c = grid_->column_at(column);
  // A cell is editable only if its column exists, both column and grid are editable, and the
  // column is not an icon column.
  return c && c->editable && grid_->editable() && c->kind != GridColumn::Kind::Icon;
}

CellClipValue BrowserCellClip::clip_cell() const {
  const GridColumn* c = grid_->column_at(grid_->CURRENTCOLUMN());
  // With no column at the current index the clipboard gets an empty value instead of a field read.
  if (!c) return {};
  return clip_value_of(grid_->SERVER()->FIELDGET(c->field_position));
}

void BrowserCellClip::clip_set_cell(const CellClipValue& value) {
  const GridColumn* c = grid_->column_at(grid_->CURRENTCOLUMN());
  if (c) grid_->SERVER()->FIELDPUT(c->field_position, variant_of(value));
}

std::string BrowserCellClip::clip_field(const std::string& field) const {
  // The named-field read goes through grid_text, so it returns display text, while clip_cell
  // returns the typed value.
  return grid_text(grid_->SERVER()->FIELDGET(field)).toStdString();
}

void BrowserCellClip::clip_set_field(const std::string& field, const std::string& text) {
  grid_->SERVER()->FIELDPUT(field, QVariant(QString::fromStdString(text)));
}

void BrowserCellClip::clip_mark_changed() {
  // An empty callback makes this a no-op.
  if (mark_changed_) mark_changed_();
}

void BrowserCellClip::clip_refresh() { grid_->refresh(); }

void BrowserCellClip::clip_status_refresh() {
  if (status_refresh_) status_refresh_();
}

}  // namespace zelk
