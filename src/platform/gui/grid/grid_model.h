// The table model of a grid: the bound server's visible rows under the grid's open columns. It keeps
// no copy of the rows; every call reads the server.
#pragma once

#include <QAbstractTableModel>

namespace zelk {

class BBrowser;

class GridModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridModel(BBrowser* grid);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int recno_of_row(int row) const;  // 0 when out of range
  int row_of_recno(int recno) const;  // -1 when the record is not shown
  void reset() {
    beginResetModel();
    endResetModel();
  }
  void row_changed(int recno);
  void all_changed();

 private:
  BBrowser* grid_;
};

}  // namespace zelk
