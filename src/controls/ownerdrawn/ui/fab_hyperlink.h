// A caption drawn as a link: blue, underlined (in a font of its own, so the owner's font stays plain),
// the pointing hand over it, sized to its caption unless AUTOSIZE is off, its background unpainted when
// TRANSPARENT. A left release opens a non-blank ACTION, else calls the owner's method named by the
// link's objectName(), else opens the caption; what opens goes through open_link_target.
#pragma once

#include "controls/ownerdrawn/ui/fab_custom_text_cntrl.h"

namespace zelk {

class FABHYPERLINK : public FABCUSTOMTEXTCNTRL {
  Q_OBJECT

 public:
  explicit FABHYPERLINK(QWidget* owner, int id = 0, QRect geometry = {});

  QString ACTION;
  bool TRANSPARENT() const { return transparent_; }
  void TRANSPARENT(bool on);
  bool AUTOSIZE = true;
  void DRAW(QPainter& painter) override;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool transparent_ = false;
};

}  // namespace zelk
