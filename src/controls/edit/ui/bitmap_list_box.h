// A list whose rows are nodes: a text (";" starts a new line in multi-line mode), a value of the
// owner's choice and a picture (a pixmap, a 32-pixel icon, or an image file read at every drawing) in a
// box at the row's left. Each list draws its own rows through its item delegate. Ids start at 2 and
// are never reused; a row can be inserted anywhere while the node list keeps the order of creation, so
// a node is found by id with a halving search. Delete removes the active node unless BONDELETE says
// to keep it; a double click hands the node's value to BONMOUSEDBLCLK.
#pragma once

#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QVariant>
#include <functional>
#include <vector>

namespace zelk {

enum class NodeImage { None = 0, Bitmap = 1, Icon = 2, File = 4 };

struct BitmapNode {
  int id = 0;
  QString text;
  QVariant value;
  QPixmap bitmap;
  QIcon icon;
  NodeImage kind = NodeImage::None;
  QString file;
};

// Index of the node with that id in a list ordered by id (halving search); -1 when there is none.
int TREESEEK(const std::vector<BitmapNode>& nodes, int id);

class BITMAPLISTBOX : public QListWidget {
  Q_OBJECT

 public:
  explicit BITMAPLISTBOX(QWidget* owner, QRect geometry = {});

  // Without a row (or with 0) the row goes last; the node always goes to the end of the node list.
  int ADDNODE(const QString& text, const QVariant& value, NodeImage kind = NodeImage::None,
              const QPixmap& bitmap = {}, const QIcon& icon = {}, const QString& file = {}, int row = 0);
  // Without an id, the active node. Removes that id's row and record unless BONDELETE keeps them.
  void REMOVENODE(int id = -1);
  void LISTCLEAR();
  int GETACTIVEID() const;
  QVariant GETACTIVEVALUE() const;
  void SETACTIVETEXT(const QString& text);
  void SETACTIVEVALUE(const QVariant& value);
  const std::vector<BitmapNode>& ALISTBOX() const { return nodes_; }
  bool EMPTY() const { return nodes_.empty(); }
  const BitmapNode* node(int id) const;
  int NACTIVEINDEX() const { return currentRow() < 0 ? 0 : currentRow(); }

  // Answers true to keep the node.
  std::function<bool(BITMAPLISTBOX&)> BONDELETE;
  std::function<void(BITMAPLISTBOX&, const QVariant&)> BONMOUSEDBLCLK;
  int NBITMAPHEIGHT = 16;
  int NBITMAPWIDTH = 20;
  bool MULTILINE = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  std::vector<BitmapNode> nodes_;
  int counter_ = 1;
};

}  // namespace zelk
