// The shell's central area shared by a left pane, a bottom pane and the MDI client, with a split bar
// between each pane and the client. Pane sizes are kept both in pixels and in percent of the area;
// POSTYPE says which one lays out. A bar is dragged with the left button: a dark tracking rectangle
// follows the pointer and the pane takes its new size when the button is released.
//
// The figures are those of the area itself: the main window's tool bar and status bar lie outside it.
#pragma once

#include <QPointer>
#include <QWidget>

namespace zelk {

class FABSPLITSHELLWINDOW;

enum class PaneSizeType { PERCENT, PIXEL };

// A split bar is this many pixels thick (a fixed frame's width plus two).
inline constexpr int kSplitBarThickness = 5;

class FABSPLITBAR : public QWidget {
  Q_OBJECT
 public:
  FABSPLITBAR(FABSPLITSHELLWINDOW& frame, bool vertical);
  bool dragging() const { return dragging_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int axis(const QMouseEvent& event) const;
  void show_tracker(int offset);

  FABSPLITSHELLWINDOW& frame_;
  bool vertical_;
  bool dragging_ = false;
  int press_ = 0;
  int last_offset_ = 0;
};

class FABSPLITSHELLWINDOW : public QWidget {
  Q_OBJECT
 public:
  explicit FABSPLITSHELLWINDOW(QWidget* parent = nullptr);

  // The MDI client (or whatever fills the rest of the area).
  void set_client(QWidget* client);
  QWidget* client() const { return client_; }

  void set_LEFTPANE(QWidget* pane);
  QWidget* LEFTPANE() const { return left_; }
  QWidget* GETOBDLG() const { return left_; }
  void set_BOTTOMPANE(QWidget* pane);
  QWidget* BOTTOMPANE() const { return bottom_; }
  // Stays FALSE without a pane.
  bool set_SHOWLEFTPANE(bool show);
  bool SHOWLEFTPANE() const { return show_left_; }
  bool set_SHOWBOTTOMPANE(bool show);
  bool SHOWBOTTOMPANE() const { return show_bottom_; }
  // Takes effect at the next layout.
  void set_POSTYPE(PaneSizeType type) { postype_ = type; }
  PaneSizeType POSTYPE() const { return postype_; }
  void set_LEFTSIZEPERCENT(int percent);
  int LEFTSIZEPERCENT() const { return left_percent_; }
  void set_BOTTOMSIZEPERCENT(int percent);
  int BOTTOMSIZEPERCENT() const { return bottom_percent_; }
  void set_LEFTSIZEPIXEL(int pixels);
  int LEFTSIZEPIXEL() const { return left_pixels_; }
  void set_BOTTOMSIZEPIXEL(int pixels);
  int BOTTOMSIZEPIXEL() const { return bottom_pixels_; }
  void set_CANRESIZELEFTPANE(bool can);
  bool CANRESIZELEFTPANE() const { return can_resize_left_; }
  void set_CANRESIZEBOTTOMPANE(bool can);
  bool CANRESIZEBOTTOMPANE() const { return can_resize_bottom_; }
  int __LEFTSIZE() const;
  int __BOTTOMSIZE() const;

  void __ADJUSTCLIENT();
  void REFRESH() { __ADJUSTCLIENT(); }
  // The end of a drag, with the pointer's signed travel in pixels.
  void ONVERTSPLITBARMOVE(int offset);
  void ONHORZSPLITBARMOVE(int offset);

  FABSPLITBAR* vertical_bar() const { return vbar_; }
  FABSPLITBAR* horizontal_bar() const { return hbar_; }
  // The tracking rectangle shown while a bar is dragged.
  QWidget* tracker() const { return tracker_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPointer<QWidget> left_;
  QPointer<QWidget> bottom_;
  QPointer<QWidget> client_;
  FABSPLITBAR* vbar_ = nullptr;
  FABSPLITBAR* hbar_ = nullptr;
  QWidget* tracker_ = nullptr;
  int left_percent_ = 20;
  int bottom_percent_ = 20;
  int left_pixels_ = 0;
  int bottom_pixels_ = 0;
  bool show_left_ = false;
  bool show_bottom_ = false;
  PaneSizeType postype_ = PaneSizeType::PERCENT;
  bool can_resize_left_ = true;
  bool can_resize_bottom_ = true;
};

}  // namespace zelk
