// The caption row and the footer row of the grid, drawn from the grid's caption and footer styles so
// that they look the same under every Qt style, in the scrolling part and in the frozen part.
#pragma once

#include <QHeaderView>
#include <QWidget>

namespace zelk {

class BBrowser;

class GridHeader final : public QHeaderView {
  Q_OBJECT
 public:
  GridHeader(BBrowser* grid, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  bool event(QEvent* event) override;

 private:
  BBrowser* grid_;
};

class GridFooter final : public QWidget {
  Q_OBJECT
 public:
  explicit GridFooter(BBrowser* grid);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BBrowser* grid_;
};

}  // namespace zelk
