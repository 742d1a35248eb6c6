/*
 * Lays out the shell's central area and carries the split-bar drags. Every setter stores its value
 * and then calls __ADJUSTCLIENT, which recomputes the geometry of both panes, both bars and the
 * client from the stored flags and sizes; resizeEvent does the same. A bar never moves while it is
 * dragged: it only places the frame's shared tracker over itself, shifted by the pointer's travel.
 * On release it hands that travel to ONVERTSPLITBARMOVE or ONHORZSPLITBARMOVE, which store the new
 * size in pixels and in percent and lay out again.
 */
#include "app/shell/fab_split_frame.h"

#include <QMouseEvent>
#include <QPainter>

namespace zelk {

// ---------------------------------------------------------------- bar

FABSPLITBAR::FABSPLITBAR(FABSPLITSHELLWINDOW& frame, bool vertical)
    : QWidget(&frame), frame_(frame), vertical_(vertical) {
  // The vertical bar sits between the left pane and the client and is dragged sideways, so its
  // thickness is fixed across that direction.
  setCursor(vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
  if (vertical) setFixedWidth(kSplitBarThickness);
  else setFixedHeight(kSplitBarThickness);
}

void FABSPLITBAR::paintEvent(QPaintEvent*) {
  // A raised face: button face, white left and top edges, a grey line along the last column and row.
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, palette().color(QPalette::Button));
  p.setPen(Qt::white);
  p.drawLine(r.left(), r.bottom(), r.left(), r.top());
  p.drawLine(r.left(), r.top(), r.right(), r.top());
  p.setPen(QColor(128, 128, 128));
  p.drawLine(r.left() + 1, r.bottom(), r.right(), r.bottom());
  p.drawLine(r.right(), r.bottom(), r.right(), r.top());
}

// The bar stays in place during a drag, so its local coordinates stay comparable and the
// difference from the press point is the pointer's travel.
int FABSPLITBAR::axis(const QMouseEvent& event) const {
  const QPoint p = event.position().toPoint();
  return vertical_ ? p.x() : p.y();
}

// The bar's geometry is in the frame's coordinates, which the tracker shares as the frame's child;
// raise keeps the tracker above the panes and the client.
void FABSPLITBAR::show_tracker(int offset) {
  QWidget* tracker = frame_.tracker();
  QRect r = geometry();
  if (vertical_) r.translate(offset, 0);
  else r.translate(0, offset);
  tracker->setGeometry(r);
  tracker->raise();
  tracker->show();
}

void FABSPLITBAR::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  dragging_ = true;
  press_ = axis(*event);
  last_offset_ = 0;
  show_tracker(0);
}

void FABSPLITBAR::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  last_offset_ = axis(*event) - press_;
  show_tracker(last_offset_);
}

// The travel is measured again at the release point rather than taken from the last move: a press
// at x 2 and a release at x 32 give 30, widening the left pane by 30 pixels.
void FABSPLITBAR::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return QWidget::mouseReleaseEvent(event);
  dragging_ = false;
  frame_.tracker()->hide();
  const int offset = axis(*event) - press_;
  last_offset_ = 0;
  if (vertical_) frame_.ONVERTSPLITBARMOVE(offset);
  else frame_.ONHORZSPLITBARMOVE(offset);
}

// ---------------------------------------------------------------- frame

FABSPLITSHELLWINDOW::FABSPLITSHELLWINDOW(QWidget* parent) : QWidget(parent) {
  hbar_ = new FABSPLITBAR(*this, false);
  vbar_ = new FABSPLITBAR(*this, true);
  hbar_->hide();
  vbar_->hide();
  tracker_ = new QWidget(this);
  tracker_->setAttribute(Qt::WA_TransparentForMouseEvents);
  tracker_->setAutoFillBackground(true);
  QPalette dark = tracker_->palette();
  dark.setColor(QPalette::Window, QColor(64, 64, 64, 160));
  tracker_->setPalette(dark);
  tracker_->hide();
  // With no pane shown and no client yet, this first layout only gives the bars zero thickness and
  // hides them.
  __ADJUSTCLIENT();
}

void FABSPLITSHELLWINDOW::set_client(QWidget* client) {
  client_ = client;
  if (client != nullptr) {
    client->setParent(this);
    client->show();
  }
  __ADJUSTCLIENT();
}

void FABSPLITSHELLWINDOW::set_LEFTPANE(QWidget* pane) {
  left_ = pane;
  if (pane != nullptr) {
    pane->setParent(this);
    pane->show();
    // The layout below decides the bar's final visibility and shows it only while the pane is
    // shown and resizable.
    vbar_->show();
  } else {
    vbar_->hide();
  }
  __ADJUSTCLIENT();
}

void FABSPLITSHELLWINDOW::set_BOTTOMPANE(QWidget* pane) {
  bottom_ = pane;
  if (pane != nullptr) {
    pane->setParent(this);
    pane->show();
    hbar_->show();
  } else {
    hbar_->hide();
  }
  __ADJUSTCLIENT();
}

bool FABSPLITSHELLWINDOW::set_SHOWLEFTPANE(bool show) {
  // Returns the flag actually kept, which is false when no pane is set.
  show_left_ = show && left_ != nullptr;
  __ADJUSTCLIENT();
  return show_left_;
}

bool FABSPLITSHELLWINDOW::set_SHOWBOTTOMPANE(bool show) {
  show_bottom_ = show && bottom_ != nullptr;
  __ADJUSTCLIENT();
  return show_bottom_;
}

void FABSPLITSHELLWINDOW::set_LEFTSIZEPERCENT(int percent) {
  left_percent_ = percent;
  __ADJUSTCLIENT();
}

void FABSPLITSHELLWINDOW::set_BOTTOMSIZEPERCENT(int percent) {
  bottom_percent_ = percent;
  __ADJUSTCLIENT();
}

void FABSPLITSHELLWINDOW::set_LEFTSIZEPIXEL(int pixels) {
  left_pixels_ = pixels;
  __ADJUSTCLIENT();
}

void FABSPLITSHELLWINDOW::set_BOTTOMSIZEPIXEL(int pixels) {
  bottom_pixels_ = pixels;
  __ADJUSTCLIENT();
}

void FABSPLITSHELLWINDOW::set_CANRESIZELEFTPANE(bool can) {
  can_resize_left_ = can;
  __ADJUSTCLIENT();
}

void FABSPLITSHELLWINDOW::set_CANRESIZEBOTTOMPANE(bool can) {
  can_resize_bottom_ = can;
  __ADJUSTCLIENT();
}

int FABSPLITSHELLWINDOW::__LEFTSIZE() const {
  // An integer percent of the current width, truncated: 20 percent of 993 pixels gives 198.
  return postype_ == PaneSizeType::PERCENT ? left_percent_ * width() / 100 : left_pixels_;
}

int FABSPLITSHELLWINDOW::__BOTTOMSIZE() const {
  return postype_ == PaneSizeType::PERCENT ? bottom_percent_ * height() / 100 : bottom_pixels_;
}

// For an area of 800 by 600 in pixel layout, with a left pane of 190 shown and resizable and no
// bottom pane: left 190, bar 5, upper 600. This gives the left pane (0,0,190,600), the bar
// (190,0,5,600) and the client (195,0,605,601).
void FABSPLITSHELLWINDOW::__ADJUSTCLIENT() {
  int left = 0, vbar = 0, bottom = 0, hbar = 0;
  if (show_left_) {
    left = __LEFTSIZE();
    if (can_resize_left_) vbar = kSplitBarThickness;
  }
  if (show_bottom_) {
    bottom = __BOTTOMSIZE();
    if (can_resize_bottom_) hbar = kSplitBarThickness;
  }
  const QRect r = rect();
  const int upper = r.height() - bottom - hbar;
  // A pane that is set but not shown keeps existing with no width (or height), and so does its bar.
  if (left_ != nullptr) left_->setGeometry(r.left(), r.top(), left, upper);
  if (bottom_ != nullptr) bottom_->setGeometry(r.left(), r.top() + r.height() - bottom, r.width(), bottom);
  vbar_->setGeometry(r.left() + left, r.top(), vbar, upper);
  // The bar is visible only when its pane exists, is shown and may be resized, since only then
  // does the bar have a non-zero thickness.
  vbar_->setVisible(left_ != nullptr && vbar > 0);
  hbar_->setGeometry(r.left(), r.top() + r.height() - bottom - hbar, r.width(), hbar);
  hbar_->setVisible(bottom_ != nullptr && hbar > 0);
  // The MDI client is one pixel taller than the left pane.
  if (client_ != nullptr) client_->setGeometry(r.left() + left + vbar, r.top(), r.width() - left - vbar, upper + 1);
}

void FABSPLITSHELLWINDOW::ONVERTSPLITBARMOVE(int offset) {
  const int w = width();
  // Dragging right grows the pane: with a width of 800, a left pane of 190 and a travel of -40,
  // the pane becomes 150 pixels and 150*100/800 = 18 percent. A result of zero or less, or one
  // wider than the frame, is ignored, which also keeps the division off a zero width.
  const int n = __LEFTSIZE() + offset;
  if (n <= 0 || n > w) return;
  left_pixels_ = n;
  left_percent_ = n * 100 / w;
  __ADJUSTCLIENT();
}

void FABSPLITSHELLWINDOW::ONHORZSPLITBARMOVE(int offset) {
  const int h = height();
  // The bottom pane grows when its bar is dragged up, so the travel is subtracted: with a height
  // of 600, a bottom pane of 120 and a travel of -30, the pane becomes 150 pixels and 25 percent.
  const int n = __BOTTOMSIZE() - offset;
  if (n <= 0 || n > h) return;
  bottom_pixels_ = n;
  bottom_percent_ = n * 100 / h;
  __ADJUSTCLIENT();
}

// Percent sizes follow the frame's size, so every resize lays out again.
void FABSPLITSHELLWINDOW::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  __ADJUSTCLIENT();
}

}  // namespace zelk
