// The navigation bar of the shell's left pane: a stack of group headers, one of them open, with the
// open group's items (an image and a caption each) in the band between the headers above and below it,
// and scroll arrows when the items do not fit. The bar draws everything itself in one of three styles.
//
// Elements are found by their symbol (a name). A click is a press and a release of the left button
// over the same enabled element; releasing elsewhere cancels it. The bar never enables or disables an
// element itself: its owner does, after every change of the open problem.
//
// The layout is computed at every paint (RECALC); mouse hit tests use the rectangles of the last one.
#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "controls/wrect.h"

namespace zelk {

class OUTLOOKBAR;
class OUTLOOKBARHEADER;

enum class OutlookBarStyle { STDSTYLE, NEWSTYLE, FABSTYLE };

class OUTLOOKBARELEMENT {
 public:
  explicit OUTLOOKBARELEMENT(std::string name) : NAMESYM(std::move(name)) {}
  virtual ~OUTLOOKBARELEMENT() = default;

  std::string NAMESYM;
  WRECT AREA;
  bool ISENABLED = true;
  bool pressed = false;

  // All four edges of AREA included.
  virtual bool HITTEST(int x, int y) const { return AREA.POINTINSIDE(x, y); }
  void ENABLE();
  void DISABLE();
  // Asks whatever shows the element to repaint.
  virtual void UPDATE() {}
  virtual OUTLOOKBAR* CONTROL() const { return nullptr; }
};

class OUTLOOKBARARROW : public OUTLOOKBARELEMENT {
 public:
  OUTLOOKBARARROW(std::string name, OUTLOOKBARHEADER& header) : OUTLOOKBARELEMENT(std::move(name)), header_(header) {}
  void UPDATE() override;
  OUTLOOKBAR* CONTROL() const override;
  // Only a change of the pressed state redraws.
  void PRESS(bool down);
  // Points down only when named "_DOWN"; any other name draws an up arrow.
  bool points_down() const { return NAMESYM == "_DOWN"; }

 private:
  OUTLOOKBARHEADER& header_;
};

class OUTLOOKBARBASE : public OUTLOOKBARELEMENT {
 public:
  OUTLOOKBARBASE(std::string name, std::string caption) : OUTLOOKBARELEMENT(std::move(name)), CAPTION(std::move(caption)) {}
  std::string CAPTION;
  std::string VALUE;
};

class OUTLOOKBARITEM : public OUTLOOKBARBASE {
 public:
  OUTLOOKBARITEM(std::string name, std::string caption, int image_index)
      : OUTLOOKBARBASE(std::move(name), std::move(caption)), IMAGEINDEX(image_index) {}

  int IMAGEINDEX = 0;  // 1-based position in the bar's image list; 0 or less: no image
  WRECT LABELAREA;
  QColor GRADIENTCOLOR{255, 255, 255};

  OUTLOOKBARHEADER* HEADER() const { return header_; }
  void set_parent_header(OUTLOOKBARHEADER* header) { header_ = header; }
  OUTLOOKBAR* CONTROL() const override;
  void UPDATE() override;
  // AREA's height, plus the label spacing and the label's height when there is a caption.
  int TOTALHEIGHT() const;
  // Only inside the bar's item band; the image part (above the label) or the label.
  bool HITTEST(int x, int y) const override;
  void PRESS(bool down);

 private:
  OUTLOOKBARHEADER* header_ = nullptr;
};

class OUTLOOKBARHEADER : public OUTLOOKBARBASE {
 public:
  OUTLOOKBARHEADER(std::string name, std::string caption, int image_index = 0);

  int FIRSTVISIBLEITEM = -1;  // -1 while the header has no items, then at least 1
  int LASTVISIBLEITEM = -1;
  bool ISUPARROW = false;
  bool ISDOWNARROW = false;
  OUTLOOKBARARROW UPARROW{"_UP", *this};
  OUTLOOKBARARROW DOWNARROW{"_DOWN", *this};
  QColor TEXTCOLOR;
  QColor HILITECOLOR;
  QColor GRADIENTCOLOR{247, 194, 95};
  int IMAGEINDEX = 0;

  OUTLOOKBARITEM& ADDITEM(std::unique_ptr<OUTLOOKBARITEM> item);
  // 1-based; null outside 1..ITEMCOUNT.
  OUTLOOKBARITEM* GETITEM(int position) const;
  // The first item of that symbol, or null.
  OUTLOOKBARITEM* GETITEMFROMSYMBOL(const std::string& symbol) const;
  int ITEMCOUNT() const { return static_cast<int>(items_.size()); }
  bool SCROLLUP();
  bool SCROLLDOWN();
  void __ITEMSGRADIENTCOLOR(const QColor& colour);
  void SETUPARROWPOS(const WRECT& rect) { UPARROW.AREA = rect; }
  void SETDOWNARROWPOS(const WRECT& rect) { DOWNARROW.AREA = rect; }

  void set_bar(OUTLOOKBAR* bar) { bar_ = bar; }
  OUTLOOKBAR* CONTROL() const override { return bar_; }
  void UPDATE() override;
  void PRESS(bool down);

 private:
  std::vector<std::unique_ptr<OUTLOOKBARITEM>> items_;
  OUTLOOKBAR* bar_ = nullptr;
};

// What the bar tells its owner; an owner overrides the notices it wants.
class OutlookBarListener {
 public:
  virtual ~OutlookBarListener() = default;
  virtual void OLBHEADERCHANGED(OUTLOOKBARHEADER&) {}
  virtual void OLBITEMCLICKED(OUTLOOKBARITEM&) {}
  virtual void OLBITEMCHANGED(OUTLOOKBARITEM&) {}
};

// The items' colour of the new style from the system's highlight colour: each component 0 becomes 20,
// any other grows by a fifth (cut to a whole number), at most 255.
QColor newstyle_items_colour(const QColor& highlight);

class OUTLOOKBAR : public QWidget {
  Q_OBJECT
 public:
  explicit OUTLOOKBAR(QWidget* owner);
  ~OUTLOOKBAR() override;

  void set_listener(OutlookBarListener* listener) { listener_ = listener; }

  // ---- properties ----
  OutlookBarStyle STYLE() const { return style_; }
  void set_STYLE(OutlookBarStyle style);
  void set_IMAGELIST(std::vector<QIcon> images, int image_size);
  int IMAGEWIDTH() const { return images_.empty() ? 0 : image_size_; }
  int IMAGEHEIGHT() const { return images_.empty() ? 0 : image_size_; }
  QIcon image(int image_index) const;
  int HEADERHEIGHT() const { return header_height_; }
  void set_HEADERHEIGHT(int height);
  int ITEMTOPSPACE() const { return item_top_space_; }
  void set_ITEMTOPSPACE(int space);
  int ITEMSPACING() const { return item_spacing_; }
  void set_ITEMSPACING(int spacing);
  int LABELSPACING() const { return 3; }
  int HORIZONTALITEMSPACE() const { return IMAGEWIDTH(); }
  QColor BACKGROUNDCOLOR() const { return background_; }
  void set_BACKGROUNDCOLOR(const QColor& colour);
  QColor HILITEBACKGROUNDCOLOR() const { return hilite_background_; }
  void set_HILITEBACKGROUNDCOLOR(const QColor& colour);
  QColor ITEMSBACKGROUNDCOLOR() const { return items_background_; }
  bool ISITEMSBOXED() const { return items_boxed_; }
  void set_ISITEMSBOXED(bool boxed);
  const std::string& ACTIVEHEADER() const { return active_; }
  // Layout only, no notice.
  void set_ACTIVEHEADER(const std::string& symbol);

  // ---- headers and lookups ----
  void ADDHEADER(std::unique_ptr<OUTLOOKBARHEADER> header);
  // Before the header of `before`; appends when no header carries it.
  void INSERTHEADER(std::unique_ptr<OUTLOOKBARHEADER> header, const std::string& before);
  OUTLOOKBARHEADER* GETHEADERFROMSYMBOL(const std::string& symbol) const;
  OUTLOOKBARHEADER* GETACTIVEHEADER() const;
  OUTLOOKBARHEADER* GETHEADERFROMPOINT(int x, int y) const;
  OUTLOOKBARITEM* GETITEMFROMPOINT(int x, int y) const;
  // An item of the active header.
  OUTLOOKBARITEM* GETITEMFROMSYMBOL(const std::string& symbol) const;
  void SETITEMCAPTION(const std::string& symbol, const std::string& caption);
  int header_count() const { return static_cast<int>(headers_.size()); }
  OUTLOOKBARHEADER* header_at(int index) const { return headers_.at(index).get(); }

  // ---- layout ----
  const WRECT& GETINSIDERECT() const { return items_rect_; }
  int items_bottom() const { return items_bottom_; }
  void RECALC();
  void RECALCITEMS();
  void RECALCARROWS();
  bool SCROLLUP();
  bool SCROLLDOWN();
  void UPDATE() { update(); }

  // The item under the pointer, drawn lit; empty for none.
  const std::string& lit_item() const { return lit_; }
  const std::string& selected_item() const { return selected_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fit_header_picture(const OUTLOOKBARHEADER& header);
  void drag_to(int x, int y);
  void hover(int x, int y);
  QFont label_font() const;

  std::vector<std::unique_ptr<OUTLOOKBARHEADER>> headers_;
  std::vector<QIcon> images_;
  int image_size_ = 32;
  OutlookBarStyle style_ = OutlookBarStyle::STDSTYLE;
  QColor background_{127, 127, 127};
  QColor hilite_background_;
  QColor items_background_;
  bool items_boxed_ = false;
  std::string active_;
  std::string selected_;
  std::string pressed_header_;
  std::string pressed_item_;
  std::string pressed_arrow_;
  std::string lit_;
  int header_height_ = 22;
  int item_top_space_ = 5;
  int item_spacing_ = 6;
  int items_bottom_ = 0;
  WRECT items_rect_;
  bool theme_refresh_pending_ = false;
  OutlookBarListener* listener_ = nullptr;
};

}  // namespace zelk
