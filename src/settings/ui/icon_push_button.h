// A push button that draws itself: a 3-D frame, an icon at its left edge and the caption centred in
// the space beside it, with separate icons for the raised, pressed and disabled states. Windows never
// create it directly; they create one of the predefined kinds of predefined_icon_buttons.h.
//
// Layout, in pixels from the button's corner (W x H the button): the icon is a square of side H - 4 at
// (left icon border, 2); the caption box is (S+5, 3) to (W-4, H-3) when focused or pressed and (S+4, 2)
// to (W-3, H-2) otherwise; a pressed caption moves one pixel right and down.
//
// Repaints are asked for only where they change what shows: a state change (press, focus, enable,
// disable) always; an icon change only after the first paint and only in the state the icon serves.
// The press itself is Qt's down state, which repaints the button by itself.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <cstdint>

namespace zelk {

class ICONPUSHBUTTON : public QPushButton {
  Q_OBJECT

 public:
  // `id` is the control's number in its window; an empty size leaves the button's size to its layout.
  ICONPUSHBUTTON(QWidget* owner, int id = 0, QPoint origin = {}, QSize size = {}, const QString& text = {});

  // Also becomes the down icon while none is set.
  const QIcon& ICONUP(const QIcon& icon);
  const QIcon& ICONUP() const { return up_; }
  // Also becomes the up icon while none is set.
  const QIcon& ICONDOWN(const QIcon& icon);
  const QIcon& ICONDOWN() const { return down_; }
  const QIcon& ICONDISABLED(const QIcon& icon);
  const QIcon& ICONDISABLED() const { return disabled_; }
  void LEFTICONBORDER(std::uint32_t pixels) { left_border_ = pixels; }
  std::uint32_t LEFTICONBORDER() const { return left_border_; }
  // A Windows colour value (0x00BBGGRR); 0 means the system's button-text colour.
  void BUTTONTEXTCOLOR(std::uint32_t colorref) { text_colour_ = colorref; }
  std::uint32_t BUTTONTEXTCOLOR() const { return text_colour_; }
  // A background brush of the window's own for the button's face, painted inside the frame whatever
  // the style (a palette alone is ignored by some desktop styles); an invalid colour leaves the
  // style's face.
  void set_face_brush(const QColor& colour);
  const QColor& face_brush() const { return face_brush_; }

  // Repaint only when the state really changes; the widget's own enabling runs in any case.
  void ENABLE();
  void DISABLE();
  // The focus flag follows the event; the frame and focus rectangle are redrawn.
  void FOCUSCHANGE(bool got_focus);
  // A paint request: draws the whole button.
  void EXPOSE(QPainter& painter);
  // Frame, icon, caption and focus rectangle, for the present state.
  void DRAWTHEBUTTON(QPainter& painter);

  // Repaints this button asked for (tests count them); none before the first paint for icon changes.
  int repaint_requests() const { return repaint_requests_; }
  bool painted() const { return !not_yet_painted_; }

  int id() const { return id_; }

  // What a paint draws in the present state.
  const QIcon& state_icon() const;
  QRect icon_rect() const;
  QRect text_rect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ask_repaint();

  bool drawn_as_pressed() const { return isDown(); }
  bool framed_as_focused() const { return isDown() || hasFocus(); }

  QIcon up_;
  QIcon down_;
  QIcon disabled_;
  std::uint32_t left_border_ = 4;
  std::uint32_t text_colour_ = 0;
  QColor face_brush_;
  int id_ = 0;
  bool disabled_flag_ = false;
  bool not_yet_painted_ = true;
  int repaint_requests_ = 0;
};

}  // namespace zelk
