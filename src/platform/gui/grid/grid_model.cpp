/*
 * Presents the bound server's visible records as table rows and the grid's open columns as table
 * columns, reading every value from the server on each call. Rows map to record numbers through
 * the server's visible_records list. Each role is answered by kind of column: text for data
 * columns, icons for icon columns and check state for check columns. Colours come from column
 * conditions, then grid conditions. row_changed and all_changed emit dataChanged so that views
 * repaint after the server changes.
 */
#include "platform/gui/grid/grid_model.h"

#include <algorithm>

#include "platform/gui/grid/bbrowser.h"

namespace zelk {
namespace {

// Column conditions come before grid-wide ones (a red solution mark shows in an out-of-stock row),
// and both before the column's own colour.
std::optional<QColor> condition_colour(const std::vector<ColorCondition>& conditions, const GridRowView& row,
                                       bool foreground) {
  for (const auto& c : conditions) {
    const auto& colour = foreground ? c.foreground : c.background;
    // The colour is checked before the test, so a condition runs only when it carries the kind of
    // colour asked for, and the first that passes wins.
    if (colour && c.test && c.test(row)) return colour;
  }
  return std::nullopt;
}

QString caption_text(const QString& caption) {
  QString text = caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace

GridModel::GridModel(BBrowser* grid) : QAbstractTableModel(grid), grid_(grid) {}

int GridModel::rowCount(const QModelIndex& parent) const {
  // An unbound or unused server gives an empty table, and no row has children.
  if (parent.isValid() || !grid_->in_use()) return 0;
  return static_cast<int>(grid_->SERVER()->visible_records().size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_->column_count();
}

int GridModel::recno_of_row(int row) const {
  if (!grid_->in_use()) return 0;
  const auto& visible = grid_->SERVER()->visible_records();
  // An out-of-range row gives 0, which data() takes as no record.
  return row >= 0 && row < static_cast<int>(visible.size()) ? visible[static_cast<std::size_t>(row)] : 0;
}

int GridModel::row_of_recno(int recno) const {
  if (!grid_->in_use()) return -1;
  const auto& visible = grid_->SERVER()->visible_records();
  // The binary search relies on the visible list ascending by record number: with {3, 7, 9},
  // record 7 gives row 1 and record 8 gives -1.
  const auto it = std::lower_bound(visible.begin(), visible.end(), recno);
  return it != visible.end() && *it == recno ? static_cast<int>(it - visible.begin()) : -1;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  const GridColumn* column = grid_->column_at(index.column() + 1);
  const int recno = recno_of_row(index.row());
  if (!column || recno == 0) return {};
  const GridRowView row{grid_->SERVER(), recno};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      // Icon and check columns return no text, so only their icon or check box is drawn.
      if (column->kind != GridColumn::Kind::Data) return {};
      return grid_text(grid_->SERVER()->field_at(recno, column->field_position));
    case Qt::DecorationRole:
      if (column->kind == GridColumn::Kind::Icon && column->icon_value) {
        const QIcon icon = column->icon_value(row);
        if (!icon.isNull()) return icon;
      }
      return {};
    case Qt::CheckStateRole:
      if (column->kind != GridColumn::Kind::Check) return {};
      return grid_->SERVER()->field_at(recno, column->field_position).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
      // Vertical centring is always added to the column's alignment, or to the grid's when the
      // column sets none.
      return QVariant::fromValue(column->alignment.value_or(grid_->data_alignment()) | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
      // Foreground order: the column's conditions, then the grid-wide conditions, then the
      // column's fixed text colour.
      auto colour = condition_colour(column->conditions, row, true);
      if (!colour) colour = condition_colour(grid_->color_conditions(), row, true);
      if (!colour) colour = column->text_colour;
      return colour ? QVariant(*colour) : QVariant();
    }
    case Qt::BackgroundRole: {
      auto colour = condition_colour(column->conditions, row, false);
      // Background has no column fallback; an empty value leaves the view's own background.
      if (!colour) colour = condition_colour(grid_->color_conditions(), row, false);
      return colour ? QVariant(*colour) : QVariant();
    }
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  const GridColumn* column = grid_->column_at(section + 1);
  if (!column) return {};
  if (role == Qt::DisplayRole) return caption_text(column->caption);
  if (role == Qt::DecorationRole && !column->caption_icon.isNull()) return column->caption_icon;
  return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  const GridColumn* column = grid_->column_at(index.column() + 1);
  if (!column) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Editing needs all three: an editable grid, an editable column and a data column, so icon and
  // check cells never get the editable flag.
  if (grid_->editable() && column->editable && column->kind == GridColumn::Kind::Data) f |= Qt::ItemIsEditable;
  return f;
}

void GridModel::row_changed(int recno) {
  const int row = row_of_recno(recno);
  // An unknown or hidden record, or a grid with no columns, emits nothing.
  if (row < 0 || columnCount() == 0) return;
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void GridModel::all_changed() {
  if (rowCount() == 0 || columnCount() == 0) return;
  // The whole table is marked changed, so every visible cell is read again.
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace zelk
