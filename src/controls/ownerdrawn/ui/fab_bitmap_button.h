// An owner-drawn push button showing an image of its image list and its caption against one edge
// (or both centred). It is hot while the pointer is over it, pressed while a button is held on it,
// marks the focus, greys itself when disabled, and draws its face either as the widget style's push
// button (USEXPTHEME, the default) or as a classic 3-D button. A click (a release over the button, Enter
// or Space, or click()) calls the owner's method named by the button's objectName(), when there is one.
// FABDROPDOWNBITMAPBUTTON draws an arrow area at its right and otherwise behaves alike.
#pragma once

#include <QPixmap>
#include <vector>

#include "controls/ownerdrawn/bitmap_button_layout.h"
#include "controls/ownerdrawn/ui/fab_custom_text_cntrl.h"

namespace zelk {

// Pictures of one size: 0 normal, 1 pressed, 2 hot, 3 disabled; fewer are allowed.
struct ImageList {
  QSize size;
  std::vector<QPixmap> images;
  int count() const { return static_cast<int>(images.size()); }
};

class FABBITMAPBUTTON : public FABCUSTOMTEXTCNTRL {
  Q_OBJECT

 public:
  explicit FABBITMAPBUTTON(QWidget* owner, int id = 0, QRect geometry = {});

  CaptionPos CAPTIONPOS() const { return caption_pos_; }
  void CAPTIONPOS(CaptionPos pos) { caption_pos_ = pos; }
  // A name that is no position changes nothing.
  void CAPTIONPOS(std::string_view name);
  const std::optional<ImageList>& IMAGELIST() const { return images_; }
  void IMAGELIST(std::optional<ImageList> images);
  bool USEXPTHEME() const { return use_theme_; }
  void USEXPTHEME(bool use);
  // What a BM_CLICK does: the owner's method, whatever the pressed state.
  void click();

  bool pushed() const { return LPUSHED; }
  bool hot() const { return LHOT; }
  // The content area: the whole button; the drop-down button keeps its arrow area out.
  virtual QRect _GETCLIENTRECT() const { return rect(); }
  ButtonLayout layout() const;
  void DRAW(QPainter& painter) override;

 protected:
  virtual void _DRAWCONTROL(QPainter& painter);
  void _DRAWIMAGE(QPainter& painter);
  void _DRAWTEXT(QPainter& painter);
  void _DRAWFOCUS(QPainter& painter);
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

  bool LPUSHED = false;
  bool LHOT = false;
  bool LFOCUSED = false;

 private:
  void call_owner();
  CaptionPos caption_pos_ = CaptionPos::CENTER;
  std::optional<ImageList> images_;
  bool use_theme_ = true;
};

class FABDROPDOWNBITMAPBUTTON : public FABBITMAPBUTTON {
  Q_OBJECT

 public:
  using FABBITMAPBUTTON::FABBITMAPBUTTON;
  QRect _GETCLIENTRECT() const override { return rect().adjusted(0, 0, -kDropDownArrowWidth, 0); }

 protected:
  void _DRAWCONTROL(QPainter& painter) override;
};

}  // namespace zelk
