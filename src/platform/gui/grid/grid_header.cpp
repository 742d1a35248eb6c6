/*
 * Paints the grid's caption row and footer strip from ViewStyle values, with fixed grey fallbacks,
 * and answers caption tooltips through the grid. GridHeader draws one section per open column and
 * merges a column's caption style over the grid's. GridFooter takes section sizes and positions
 * from the grid's horizontal header so that its cells line up with the columns. It draws the
 * scrolling columns clipped, then the frozen ones pinned at the left.
 */
#include "platform/gui/grid/grid_header.h"

#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include "platform/gui/grid/bbrowser.h"

namespace zelk {
namespace {

// Draws one caption or footer cell: background, the separating lines and the text or icon.
void draw_band_cell(QPainter* painter, const QRect& rect, const ViewStyle& style, const QFont& fallback_font,
                    const QString& text, const QIcon& icon, const QSize& icon_size, Qt::Alignment fallback) {
  painter->save();
  painter->fillRect(rect, style.background.value_or(QColor(230, 230, 230)));
  painter->setPen(style.grid_line.value_or(QColor(128, 128, 128)));
  // Only the right and bottom edges are drawn, so neighbouring cells share one line instead of
  // doubling it.
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  // Text and icon stay 3 pixels inside the sides and 1 pixel inside the top and bottom.
  const QRect inner = rect.adjusted(3, 1, -3, -1);
  if (!icon.isNull()) {
    // The icon is never larger than the inner area: a 24x24 icon in a 100x20 cell (inner 94x18)
    // gets a centred 24x18 target.
    const QSize size = icon_size.boundedTo(inner.size());
    const QRect target(inner.center().x() - size.width() / 2, inner.center().y() - size.height() / 2, size.width(),
                       size.height());
    icon.paint(painter, target);
  } else {
    painter->setFont(style.font.value_or(fallback_font));
    painter->setPen(style.foreground.value_or(Qt::black));
    QString shown = text;
    // Both forms of caption line break become "\n", so drawText splits the two lines the same way.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Vertical centring is always added to whichever horizontal alignment the style or the
    // fallback gives.
    painter->drawText(inner, static_cast<int>(style.alignment.value_or(fallback) | Qt::AlignVCenter), shown);
  }
  painter->restore();
}

}  // namespace

// Sections keep the grid's column order and can be clicked, but are never highlighted for the
// current cell.
GridHeader::GridHeader(BBrowser* grid, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), grid_(grid) {
  setSectionsMovable(false);
  setSectionsClickable(true);
  setHighlightSections(false);
  setDefaultAlignment(Qt::AlignCenter);
}

QSize GridHeader::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  // The height follows the grid's caption_height, so a new caption height reaches the layout
  // through this hint.
  size.setHeight(grid_->caption_height());
  return size;
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  // Header sections count from 0 and the grid's columns from 1.
  const GridColumn* column = grid_->column_at(logicalIndex + 1);
  if (!column) return;
  const ViewStyle& style = column->caption_style ? *column->caption_style : grid_->caption_style();
  ViewStyle merged = style;
  // A column's own caption style may set only its alignment; the rest comes from the grid's.
  const ViewStyle& base = grid_->caption_style();
  if (!merged.background) merged.background = base.background;
  if (!merged.foreground) merged.foreground = base.foreground;
  if (!merged.font) merged.font = base.font;
  if (!merged.grid_line) merged.grid_line = base.grid_line;
  // With no alignment in either style the caption is centred, and the header's own font stands in
  // for an unset font.
  draw_band_cell(painter, rect, merged, font(), column->caption, column->caption_icon, column->caption_icon_size,
                 Qt::AlignCenter);
}

bool GridHeader::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int section = logicalIndexAt(help->pos());
    // A point past the last section gives -1 and no tip; record 0 with caption set asks for the
    // caption tooltip.
    const QString tip = section >= 0 ? grid_->tooltip_at({section + 1, 0}, true) : QString();
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    // True is returned in both branches, so QHeaderView's own tooltip handling never runs.
    return true;
  }
  return QHeaderView::event(event);
}

GridFooter::GridFooter(BBrowser* grid) : QWidget(grid), grid_(grid) {}

void GridFooter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole strip is filled first, so the area right of the last column also gets the footer
  // background.
  painter.fillRect(rect(), grid_->footer_style().background.value_or(QColor(230, 230, 230)));
  const QHeaderView* header = grid_->horizontalHeader();
  const int frozen = grid_->frozen_columns();
  auto draw = [&](int position, int x) {
    const GridColumn* column = grid_->column_at(position);
    // The width comes from the header's section, so footer cells stay as wide as their columns.
    const QRect cell(x, 0, header->sectionSize(position - 1), height());
    // Footers carry no icon, and their text is right-aligned unless the footer style says
    // otherwise.
    draw_band_cell(&painter, cell, grid_->footer_style(), font(), column->footer, QIcon(), QSize(),
                   Qt::AlignRight);
  };
  // Scrolling columns first, then the frozen ones over them at their fixed places.
  int frozen_width = 0;
  // For example, with two frozen columns of widths 80 and 60, frozen_width is 140.
  for (int p = 1; p <= frozen && p <= grid_->column_count(); ++p) frozen_width += header->sectionSize(p - 1);
  painter.save();
  // The clip keeps scrolling columns that slide under the frozen area from showing there.
  painter.setClipRect(QRect(frozen_width, 0, width() - frozen_width, height()));
  // sectionViewportPosition follows horizontal scrolling and is negative for columns scrolled off
  // to the left.
  for (int p = frozen + 1; p <= grid_->column_count(); ++p) draw(p, header->sectionViewportPosition(p - 1));
  painter.restore();
  int x = 0;
  // Frozen columns are drawn from x 0, each placed after the widths of those before it, over
  // anything drawn there.
  for (int p = 1; p <= frozen && p <= grid_->column_count(); ++p) {
    draw(p, x);
    x += header->sectionSize(p - 1);
  }
}

}  // namespace zelk
