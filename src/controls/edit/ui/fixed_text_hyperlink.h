// A text that works as a link: a left click opens LINK, or the caption when LINK is empty, through the
// desktop's program (only addresses and existing files; see link_target.h). It shows in the link colour
// with the pointing hand as its own cursor.
#pragma once

#include <QLabel>

namespace zelk {

class FIXEDTEXTHYPERLINK : public QLabel {
  Q_OBJECT

 public:
  FIXEDTEXTHYPERLINK(QWidget* owner, int id = 0, QRect geometry = {}, const QString& text = {});
  QString LINK;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace zelk
