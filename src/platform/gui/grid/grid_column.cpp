/*
 * Builds the three kinds of grid column and reads and writes the check marks of a check column
 * through its bound server. A row view reads one record's fields by name, addressed by record
 * number rather than through the server's current row.
 */
#include "platform/gui/grid/grid_column.h"

#include "platform/gui/grid/array_server.h"

namespace zelk {

QVariant GridRowView::field(const std::string& name) const {
  if (!server) return {};
  // FIELDPOS turns the name into a position, and the value is read from this view's record, not
  // from the server's current one.
  return server->field_at(recno, server->FIELDPOS(name));
}

QString GridRowView::text(const std::string& name) const { return grid_text(field(name)); }

GridColumn GridColumn::data(const std::string& field, int field_position) {
  GridColumn c;
  c.field = field;
  c.field_position = field_position;
  c.caption = QString::fromStdString(field);
  return c;
}

// A computed column has no field to write, so editing, selection and resizing are switched off and
// its icons are centred.
GridColumn GridColumn::icon(const std::string& name, std::function<QIcon(const GridRowView&)> value) {
  GridColumn c;
  c.kind = Kind::Icon;
  c.field = name;
  c.icon_value = std::move(value);
  c.editable = false;
  c.selectable = false;
  c.resizable = false;
  c.alignment = Qt::AlignCenter;
  return c;
}

// A check column is a data column with another kind, so it keeps the field name as its caption and
// the same field position.
GridColumn GridColumn::check(const std::string& field, int field_position) {
  GridColumn c = data(field, field_position);
  c.kind = Kind::Check;
  c.alignment = Qt::AlignCenter;
  return c;
}

bool GridColumn::CHECKED() const {
  // With no server, or with the server past its last row, the mark reads as unchecked.
  if (!server || server->at_eof()) return false;
  return server->field_at(server->RECNO(), field_position).toBool();
}

int GridColumn::CHECKEDCOUNT() const {
  if (!server) return 0;
  int count = 0;
  // Only visible records are counted, so filtered-out rows with a true value do not add to the
  // count.
  for (int recno : server->visible_records()) {
    if (server->field_at(recno, field_position).toBool()) ++count;
  }
  return count;
}

void GridColumn::CHECK() {
  if (server && !server->at_eof()) server->FIELDPUT(field_position, QVariant(true));
}

void GridColumn::UNCHECK() {
  if (server && !server->at_eof()) server->FIELDPUT(field_position, QVariant(false));
}

void GridColumn::UNCHECKALL() {
  if (!server) return;
  // Each visible record is cleared by record number, and one FileChange notice follows the whole
  // loop.
  for (int recno : server->visible_records()) server->put_at(recno, field_position, QVariant(false));
  server->notify(GridNotice::FileChange);
}

}  // namespace zelk
