/*
 * Implements a list widget whose rows draw a picture next to their text. The data of the rows
 * lives in nodes_, and each list item carries only its node's id under kIdRole. The delegate and
 * the accessors find the node by that id with TREESEEK. ADDNODE hands out ids from an ever-growing
 * counter and appends the node, so nodes_ stays sorted by id, which the binary search needs.
 * Removal keeps that order. The active row is the one given by NACTIVEINDEX, and the optional
 * BONDELETE and BONMOUSEDBLCLK callbacks let the owner veto a deletion or act on a double-click.
 */
#include "controls/edit/ui/bitmap_list_box.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <cmath>

namespace zelk {

namespace {

constexpr int kIdRole = Qt::UserRole + 1;

// Draws a row as the list shows it: the active row in the highlight colours while the list has no
// focus; with the focus, the current row on the window colours inside a focus frame.
class NodeDelegate final : public QStyledItemDelegate {
 public:
  explicit NodeDelegate(BITMAPLISTBOX* list) : QStyledItemDelegate(list), list_(list) {}

  // Every row is exactly one picture high; only the width comes from the base delegate.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), list_->NBITMAPHEIGHT);
  }

  // Rows without a node draw nothing. The text starts 2 pixels right of the picture box. In
  // MULTILINE mode each ";" starts a new line.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const BitmapNode* node = list_->node(index.data(kIdRole).toInt());
    if (node == nullptr) return;
    const bool active = index.row() == list_->NACTIVEINDEX();
    const bool focused = list_->hasFocus();
    const bool highlight = active && !focused;
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, highlight ? palette.highlight() : palette.base());
    painter->setPen(highlight ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
    const QRect text_box = option.rect.adjusted(list_->NBITMAPWIDTH + 2, 0, 0, 0);
    if (list_->MULTILINE) {
      painter->drawText(text_box, Qt::AlignLeft | Qt::AlignVCenter, QString(node->text).replace(u';', u'\n'));
    } else {
      painter->drawText(text_box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, node->text);
    }
    if (active && focused) {
      painter->setPen(QPen(palette.color(QPalette::Text), 1, Qt::DotLine));
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    draw_picture(*painter, option.rect.topLeft(), *node);
    painter->restore();
  }

 private:
  void draw_picture(QPainter& painter, QPoint corner, const BitmapNode& node) const {
    const QRect box(corner, QSize(list_->NBITMAPWIDTH, list_->NBITMAPHEIGHT));
    switch (node.kind) {
      case NodeImage::Bitmap:
        painter.drawPixmap(box.topLeft(), node.bitmap, QRect(QPoint(0, 0), box.size()));
        break;
      case NodeImage::Icon: {
        // The icon keeps its 32 pixels, centred on the box (the halves rounded down).
        const int x = corner.x() + static_cast<int>(std::floor((list_->NBITMAPWIDTH - 32) / 2.0));
        const int y = corner.y() + static_cast<int>(std::floor((list_->NBITMAPHEIGHT - 32) / 2.0));
        painter.drawPixmap(x, y, node.icon.pixmap(32, 32));
        break;
      }
      case NodeImage::File: {
        // The file is loaded on every paint, and a file that cannot be read draws no picture.
        const QPixmap picture(node.file);
        if (!picture.isNull()) painter.drawPixmap(box.topLeft(), picture, QRect(QPoint(0, 0), box.size()));
        break;
      }
      case NodeImage::None:
        break;
    }
  }

  BITMAPLISTBOX* list_;
};

}  // namespace

// Binary search over nodes sorted by ascending id; returns the index, or -1 when the id is absent
// or the vector is empty.
int TREESEEK(const std::vector<BitmapNode>& nodes, int id) {
  int low = 0;
  int high = static_cast<int>(nodes.size()) - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    const int at = nodes[static_cast<std::size_t>(middle)].id;
    if (at == id) return middle;
    if (at < id) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return -1;
}

BITMAPLISTBOX::BITMAPLISTBOX(QWidget* owner, QRect geometry) : QListWidget(owner) {
  setItemDelegate(new NodeDelegate(this));
  setUniformItemSizes(true);
  if (!geometry.isEmpty()) setGeometry(geometry);
}

const BitmapNode* BITMAPLISTBOX::node(int id) const {
  const int index = TREESEEK(nodes_, id);
  return index < 0 ? nullptr : &nodes_[static_cast<std::size_t>(index)];
}

int BITMAPLISTBOX::ADDNODE(const QString& text, const QVariant& value, NodeImage kind, const QPixmap& bitmap,
                           const QIcon& icon, const QString& file, int row) {
  // Ids start at 1 and only grow, so the appended node keeps nodes_ sorted. A row of 0 or below,
  // or at or past the end, appends the item like a row past the end.
  const int id = ++counter_;
  nodes_.push_back({id, text, value, bitmap, icon, kind, file});
  auto* item = new QListWidgetItem();
  item->setData(kIdRole, id);
  if (row <= 0 || row >= count()) {
    addItem(item);
  } else {
    insertItem(row, item);
  }
  return id;
}

void BITMAPLISTBOX::REMOVENODE(int id) {
  // A negative id means the active row. A BONDELETE that returns true keeps the node.
  if (id < 0) id = GETACTIVEID();
  if (nodes_.empty()) return;
  if (BONDELETE && BONDELETE(*this)) return;
  const int index = TREESEEK(nodes_, id);
  if (index < 0) return;
  for (int r = 0; r < count(); ++r) {
    if (item(r)->data(kIdRole).toInt() == id) {
      delete takeItem(r);
      break;
    }
  }
  nodes_.erase(nodes_.begin() + index);
}

void BITMAPLISTBOX::LISTCLEAR() {
  nodes_.clear();
  clear();
}

int BITMAPLISTBOX::GETACTIVEID() const {
  const QListWidgetItem* active = item(NACTIVEINDEX());
  return active == nullptr ? -1 : active->data(kIdRole).toInt();
}

QVariant BITMAPLISTBOX::GETACTIVEVALUE() const {
  const BitmapNode* active = node(GETACTIVEID());
  // With no active node the value is an empty string.
  return active == nullptr ? QVariant(QString()) : active->value;
}

void BITMAPLISTBOX::SETACTIVETEXT(const QString& text) {
  const int index = TREESEEK(nodes_, GETACTIVEID());
  if (index >= 0) nodes_[static_cast<std::size_t>(index)].text = text;
}

void BITMAPLISTBOX::SETACTIVEVALUE(const QVariant& value) {
  const int index = TREESEEK(nodes_, GETACTIVEID());
  if (index >= 0) nodes_[static_cast<std::size_t>(index)].value = value;
}

void BITMAPLISTBOX::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete) {
    // Delete removes the active node, then repaints so the rows below close up.
    REMOVENODE();
    viewport()->update();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void BITMAPLISTBOX::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base handler runs first and moves the active row, then the handler gets the node that is
  // active after the click.
  QListWidget::mouseDoubleClickEvent(event);
  const BitmapNode* active = node(GETACTIVEID());
  if (active != nullptr && BONMOUSEDBLCLK) BONMOUSEDBLCLK(*this, active->value);
}

}  // namespace zelk
