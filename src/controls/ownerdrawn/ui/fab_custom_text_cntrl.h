// The base of the owner-drawn controls with a caption: the caption, a font of the control's own (a
// copy, so changing it never changes the owner's or another control's font), a text colour (none: the
// palette's), the colours a paint starts with, and a paint that hands a painter to DRAW.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>

namespace zelk {

class FABCUSTOMTEXTCNTRL : public QWidget {
  Q_OBJECT

 public:
  explicit FABCUSTOMTEXTCNTRL(QWidget* owner, int id = 0, QRect geometry = {});

  QString CAPTION() const { return caption_; }
  void CAPTION(const QString& caption);
  // The control's font: its own when set, else a copy of its owner's, else the application's.
  QFont FONT() const;
  // Sets the control's own font (none: back to the fallback); returns the previous own font.
  std::optional<QFont> FONT(std::optional<QFont> font);
  std::optional<QColor> TEXTCOLOR() const { return text_colour_; }
  // An invalid colour changes nothing.
  void TEXTCOLOR(const QColor& colour);
  // Pen and background for a paint; returns the background brush.
  QBrush __SETCOLORS(QPainter& painter) const;
  void UPDATE() { update(); }
  virtual void DRAW(QPainter& painter) { (void)painter; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  virtual void caption_changed() {}

 private:
  QString caption_;
  std::optional<QFont> font_;
  std::optional<QColor> text_colour_;
};

}  // namespace zelk
