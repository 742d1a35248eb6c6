/*
 * Implements a bar of stacked headers, each holding a 1-based list of items; the active header's
 * items fill the gap between the headers above and below it and scroll with up and down arrows.
 * Items and arrows pass repaint requests to their header, and the header passes them to the bar.
 * RECALC, RECALCITEMS and RECALCARROWS fill in the WRECT areas that hit tests and drawing read,
 * and paintEvent runs RECALC before every paint. A press records the pressed header, item or arrow
 * by name, moves track whether the pointer is still over it, and the release acts and tells the
 * listener. Three styles choose colours and the drawing of headers and items.
 */
#include "controls/ui/outlook_bar.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>

#include "platform/gui/dialog_units.h"

namespace zelk {

namespace {

// QRect's two-point constructor includes both corners, so a WRECT's RIGHT and BOTTOM become the
// last pixel column and row.
QRect to_qrect(const WRECT& r) { return QRect(QPoint(r.LEFT, r.TOP), QPoint(r.RIGHT, r.BOTTOM)); }

QColor system_colour(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
  return QApplication::palette().color(group, role);
}

QColor button_face() { return system_colour(QPalette::Button); }
QColor gray_text() { return system_colour(QPalette::WindowText, QPalette::Disabled); }

// Arrow buttons are square, as wide and tall as the style's scroll bar thickness.
int scroll_arrow_size(const QWidget* widget) {
  return widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
}

// One colour at one edge, the other at the opposite one.
void fill_gradient(QPainter& p, const QRect& rect, const QColor& from, const QColor& to, bool vertical) {
  QLinearGradient gradient(rect.topLeft(), vertical ? rect.bottomLeft() : rect.topRight());
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  p.fillRect(rect, gradient);
}

void draw_image(QPainter& p, const OUTLOOKBAR& bar, int image_index, int x, int y, bool enabled) {
  const QIcon icon = bar.image(image_index);
  // image() returns a null icon for an index outside the list, so an item or header without a
  // valid image draws nothing here.
  if (icon.isNull()) return;
  const int size = bar.IMAGEWIDTH();
  p.drawPixmap(x, y, icon.pixmap(QSize(size, size), enabled ? QIcon::Normal : QIcon::Disabled));
}

void draw_arrow(QPainter& p, const OUTLOOKBARARROW& arrow, const QWidget& bar, bool flat) {
  const QRect rect = to_qrect(arrow.AREA);
  QStyleOption option;
  option.initFrom(&bar);
  option.rect = rect;
  option.state = QStyle::State_Enabled | (arrow.pressed ? QStyle::State_Sunken : QStyle::State_Raised);
  if (!flat) bar.style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &p, &bar);
  else p.fillRect(rect, button_face());
  // The arrow glyph is inset 3 pixels so it sits inside the bevel or flat fill drawn just before
  // it.
  option.rect = rect.adjusted(3, 3, -3, -3);
  bar.style()->drawPrimitive(arrow.points_down() ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp,
                             &option, &p, &bar);
}

void draw_item(QPainter& p, const OUTLOOKBARITEM& item, const OUTLOOKBAR& bar, bool highlighted);
void draw_header(QPainter& p, const OUTLOOKBARHEADER& header, const OUTLOOKBAR& bar);

}  // namespace

// ---------------------------------------------------------------- elements

void OUTLOOKBARELEMENT::ENABLE() {
  ISENABLED = true;
  UPDATE();
}

void OUTLOOKBARELEMENT::DISABLE() {
  ISENABLED = false;
  UPDATE();
}

void OUTLOOKBARARROW::UPDATE() { header_.UPDATE(); }
OUTLOOKBAR* OUTLOOKBARARROW::CONTROL() const { return header_.CONTROL(); }

void OUTLOOKBARARROW::PRESS(bool down) {
  // A repeated press state does nothing; a change only repaints through update() and does not lay
  // the bar out again.
  if (down == pressed) return;
  pressed = down;
  if (OUTLOOKBAR* bar = CONTROL()) bar->update();
}

OUTLOOKBAR* OUTLOOKBARITEM::CONTROL() const { return header_ != nullptr ? header_->CONTROL() : nullptr; }

void OUTLOOKBARITEM::UPDATE() {
  if (header_ != nullptr) header_->UPDATE();
}

int OUTLOOKBARITEM::TOTALHEIGHT() const {
  int height = AREA.HEIGHT();
  // The label adds the bar's label spacing and the label height; an item not yet attached to a bar
  // uses 3 pixels.
  if (!CAPTION.empty()) height += (CONTROL() != nullptr ? CONTROL()->LABELSPACING() : 3) + LABELAREA.HEIGHT();
  return height;
}

bool OUTLOOKBARITEM::HITTEST(int x, int y) const {
  const OUTLOOKBAR* bar = CONTROL();
  // Points outside the bar's inside rect never hit, so an item cut off by the bottom edge answers
  // only on its visible part.
  if (bar == nullptr || !bar->GETINSIDERECT().POINTINSIDE(x, y)) return false;
  WRECT image = AREA;
  // With a caption, the image part ends where the label begins; the label is tested on its own
  // because it can be wider than the image.
  if (!CAPTION.empty()) image.BOTTOM = LABELAREA.TOP;
  if (image.POINTINSIDE(x, y)) return true;
  return !CAPTION.empty() && LABELAREA.POINTINSIDE(x, y);
}

void OUTLOOKBARITEM::PRESS(bool down) {
  if (down == pressed) return;
  pressed = down;
  if (OUTLOOKBAR* bar = CONTROL()) bar->update();
}

OUTLOOKBARHEADER::OUTLOOKBARHEADER(std::string name, std::string caption, int image_index)
    : OUTLOOKBARBASE(std::move(name), std::move(caption)),
      TEXTCOLOR(system_colour(QPalette::ButtonText)),
      HILITECOLOR(system_colour(QPalette::Highlight)),
      IMAGEINDEX(image_index) {}

OUTLOOKBARITEM& OUTLOOKBARHEADER::ADDITEM(std::unique_ptr<OUTLOOKBARITEM> item) {
  item->set_parent_header(this);
  items_.push_back(std::move(item));
  // A negative FIRSTVISIBLEITEM becomes 1 when an item is added; otherwise the scroll position is
  // kept.
  if (FIRSTVISIBLEITEM < 0) FIRSTVISIBLEITEM = 1;
  return *items_.back();
}

OUTLOOKBARITEM* OUTLOOKBARHEADER::GETITEM(int position) const {
  // Positions are 1-based: 0, negatives or anything past the count give null.
  if (position < 1 || position > ITEMCOUNT()) return nullptr;
  return items_[static_cast<std::size_t>(position - 1)].get();
}

OUTLOOKBARITEM* OUTLOOKBARHEADER::GETITEMFROMSYMBOL(const std::string& symbol) const {
  for (const auto& item : items_)
    if (item->NAMESYM == symbol) return item.get();
  return nullptr;
}

bool OUTLOOKBARHEADER::SCROLLUP() {
  // Returns false without a change once FIRSTVISIBLEITEM is zero or below; the bar lays out again
  // only on true.
  if (FIRSTVISIBLEITEM <= 0) return false;
  --FIRSTVISIBLEITEM;
  return true;
}

bool OUTLOOKBARHEADER::SCROLLDOWN() {
  // While items remain after the last visible one, scroll by one item.
  if (LASTVISIBLEITEM < ITEMCOUNT()) {
    ++FIRSTVISIBLEITEM;
    return true;
  }
  // When the last item is already visible but runs past the bar's bottom, one more step brings
  // more of it into view.
  if (LASTVISIBLEITEM == ITEMCOUNT() && bar_ != nullptr) {
    const OUTLOOKBARITEM* last = GETITEM(ITEMCOUNT());
    if (last != nullptr && last->AREA.TOP + last->TOTALHEIGHT() > bar_->GETINSIDERECT().BOTTOM) {
      ++FIRSTVISIBLEITEM;
      return true;
    }
  }
  return false;
}

void OUTLOOKBARHEADER::__ITEMSGRADIENTCOLOR(const QColor& colour) {
  for (const auto& item : items_) item->GRADIENTCOLOR = colour;
}

void OUTLOOKBARHEADER::UPDATE() {
  if (bar_ != nullptr) bar_->UPDATE();
}

void OUTLOOKBARHEADER::PRESS(bool down) {
  if (down == pressed) return;
  pressed = down;
  if (bar_ != nullptr) bar_->update();
}

QColor newstyle_items_colour(const QColor& highlight) {
  // Each channel grows by a fifth, capped at 255, and a zero channel becomes 20: a highlight of
  // (0, 120, 215) gives (20, 144, 255).
  const auto grow = [](int c) { return c == 0 ? 20 : std::min(255, c + c / 5); };
  return QColor(grow(highlight.red()), grow(highlight.green()), grow(highlight.blue()));
}

// ---------------------------------------------------------------- bar

OUTLOOKBAR::OUTLOOKBAR(QWidget* owner) : QWidget(owner), hilite_background_(button_face()) {
  // Mouse tracking lets moves with no button held reach hover, which lights the item under the
  // pointer.
  setMouseTracking(true);
  // paintEvent fills the whole rect with the background first, so Qt need not clear the widget
  // before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  set_STYLE(OutlookBarStyle::STDSTYLE);
}

OUTLOOKBAR::~OUTLOOKBAR() = default;

void OUTLOOKBAR::set_STYLE(OutlookBarStyle style) {
  style_ = style;
  switch (style) {
    case OutlookBarStyle::STDSTYLE:
      background_ = QColor(127, 127, 127);
      break;
    case OutlookBarStyle::FABSTYLE:
      // In this style the bar and highlight backgrounds share the button colour, so a lit item
      // stands out only by its underlined, coloured caption.
      background_ = hilite_background_ = button_face();
      break;
    case OutlookBarStyle::NEWSTYLE:
      // The header and item gradient colours are set only on the headers present now; headers
      // added later keep their own.
      items_background_ = newstyle_items_colour(system_colour(QPalette::Highlight));
      background_ = items_background_;
      hilite_background_ = QColor(238, 149, 21);
      for (const auto& header : headers_) {
        header->GRADIENTCOLOR = QColor(247, 194, 95);
        header->__ITEMSGRADIENTCOLOR(QColor(255, 255, 255));
      }
      set_ITEMSPACING(0);
      set_ISITEMSBOXED(true);
      break;
  }
  UPDATE();
}

void OUTLOOKBAR::set_IMAGELIST(std::vector<QIcon> images, int image_size) {
  images_ = std::move(images);
  image_size_ = image_size;
  UPDATE();
}

QIcon OUTLOOKBAR::image(int image_index) const {
  if (image_index < 1 || image_index > static_cast<int>(images_.size())) return {};
  return images_[static_cast<std::size_t>(image_index - 1)];
}

void OUTLOOKBAR::set_HEADERHEIGHT(int height) {
  // A negative height is ignored. Zero is allowed and hides the headers: they are neither drawn
  // nor hit.
  if (height < 0) return;
  header_height_ = height;
  UPDATE();
}

void OUTLOOKBAR::set_ITEMTOPSPACE(int space) {
  item_top_space_ = space;
  UPDATE();
}

void OUTLOOKBAR::set_ITEMSPACING(int spacing) {
  item_spacing_ = spacing;
  UPDATE();
}

void OUTLOOKBAR::set_BACKGROUNDCOLOR(const QColor& colour) {
  background_ = colour;
  UPDATE();
}

// The elements read the colour when they next draw; the bar is not repainted for it.
void OUTLOOKBAR::set_HILITEBACKGROUNDCOLOR(const QColor& colour) { hilite_background_ = colour; }

void OUTLOOKBAR::set_ISITEMSBOXED(bool boxed) {
  items_boxed_ = boxed;
  UPDATE();
}

// A change by program lays the bar out again; the caller places or repaints the bar when it is done.
void OUTLOOKBAR::set_ACTIVEHEADER(const std::string& symbol) {
  if (symbol == active_) return;
  active_ = symbol;
  RECALC();
}

void OUTLOOKBAR::ADDHEADER(std::unique_ptr<OUTLOOKBARHEADER> header) {
  header->set_bar(this);
  headers_.push_back(std::move(header));
  fit_header_picture(*headers_.back());
}

void OUTLOOKBAR::INSERTHEADER(std::unique_ptr<OUTLOOKBARHEADER> header, const std::string& before) {
  header->set_bar(this);
  const auto it = std::find_if(headers_.begin(), headers_.end(), [&](const auto& h) { return h->NAMESYM == before; });
  // An unknown `before` name makes find_if return end(), so the header is appended.
  fit_header_picture(**headers_.insert(it, std::move(header)));
}

// A header with a picture needs room for it: the headers grow to the picture's height and 4 pixels.
void OUTLOOKBAR::fit_header_picture(const OUTLOOKBARHEADER& header) {
  // With 16-pixel images and 18-pixel headers, adding a header that has a picture raises the
  // height to 20; a smaller need leaves it as is.
  if (header.IMAGEINDEX > 0 && header_height_ < IMAGEHEIGHT() + 4) {
    set_HEADERHEIGHT(IMAGEHEIGHT() + 4);
  } else {
    UPDATE();
  }
}

OUTLOOKBARHEADER* OUTLOOKBAR::GETHEADERFROMSYMBOL(const std::string& symbol) const {
  for (const auto& header : headers_)
    if (header->NAMESYM == symbol) return header.get();
  return nullptr;
}

OUTLOOKBARHEADER* OUTLOOKBAR::GETACTIVEHEADER() const { return GETHEADERFROMSYMBOL(active_); }

OUTLOOKBARHEADER* OUTLOOKBAR::GETHEADERFROMPOINT(int x, int y) const {
  if (header_height_ == 0) return nullptr;
  for (const auto& header : headers_)
    if (header->HITTEST(x, y)) return header.get();
  return nullptr;
}

OUTLOOKBARITEM* OUTLOOKBAR::GETITEMFROMPOINT(int x, int y) const {
  const OUTLOOKBARHEADER* active = GETACTIVEHEADER();
  if (active == nullptr || active->FIRSTVISIBLEITEM <= 0) return nullptr;
  // The loop runs at least once for FIRSTVISIBLEITEM even when LASTVISIBLEITEM is below it.
  for (int i = active->FIRSTVISIBLEITEM; i <= std::max(active->LASTVISIBLEITEM, active->FIRSTVISIBLEITEM); ++i) {
    OUTLOOKBARITEM* item = active->GETITEM(i);
    if (item != nullptr && item->HITTEST(x, y)) return item;
  }
  return nullptr;
}

OUTLOOKBARITEM* OUTLOOKBAR::GETITEMFROMSYMBOL(const std::string& symbol) const {
  // Item lookups by symbol search only the active header's items.
  const OUTLOOKBARHEADER* active = GETACTIVEHEADER();
  return active != nullptr ? active->GETITEMFROMSYMBOL(symbol) : nullptr;
}

void OUTLOOKBAR::SETITEMCAPTION(const std::string& symbol, const std::string& caption) {
  // Unlike GETITEMFROMSYMBOL, this searches every header and renames only the first item found.
  for (const auto& header : headers_)
    if (OUTLOOKBARITEM* item = header->GETITEMFROMSYMBOL(symbol)) {
      item->CAPTION = caption;
      UPDATE();
      return;
    }
}

QFont OUTLOOKBAR::label_font() const { return resource_font("Microsoft Sans Serif", 8); }

void OUTLOOKBAR::RECALC() {
  const int n = header_count();
  if (n == 0) return;
  const QRect client = rect();
  const int bottom = client.height();  // GetClientRect's bottom: one past the last row
  bool found = false;
  // Headers up to and including the active one stack from the top, and the rest stack at the
  // bottom. With a 300-pixel client, three 20-pixel headers and the second one active, the tops
  // are 0, 20 and 280, and the items fill rows 40 to 279. If no header matches active_, all stack
  // from the top and the items are not laid out.
  for (int i = 1; i <= n; ++i) {
    OUTLOOKBARHEADER& h = *headers_[static_cast<std::size_t>(i - 1)];
    const int top = found ? bottom - (n + 1 - i) * header_height_ : (i - 1) * header_height_;
    h.AREA.SETRECT(0, top, client.width() - 1, top + header_height_ - 1);
    // Only the first header with the active name takes the item area.
    if (!found && h.NAMESYM == active_) {
      found = true;
      items_bottom_ = bottom - (n - i) * header_height_;
      items_rect_.SETRECT(0, top + header_height_, client.width() - 1, items_bottom_ - 1);
      RECALCITEMS();
      RECALCARROWS();
    }
  }
}

void OUTLOOKBAR::RECALCITEMS() {
  OUTLOOKBARHEADER* h = GETACTIVEHEADER();
  if (h == nullptr || h->FIRSTVISIBLEITEM <= 0) return;
  const WRECT r = items_rect_;
  const int n = h->ITEMCOUNT();
  const int step = IMAGEHEIGHT() + item_spacing_;
  const bool newstyle = style_ == OutlookBarStyle::NEWSTYLE;
  // Classic styles centre the item column: the free width minus HORIZONTALITEMSPACE, halved.
  // NEWSTYLE indents 5 pixels and stretches each item to 5 pixels from the right.
  const int x = newstyle ? 5 : (r.RIGHT - r.LEFT - HORIZONTALITEMSPACE()) >> 1;
  int y = r.TOP + item_top_space_;
  const QFontMetrics metrics(label_font());
  for (int i = h->FIRSTVISIBLEITEM; i <= n; ++i) {
    OUTLOOKBARITEM& item = *h->GETITEM(i);
    if (newstyle)
      item.AREA.SETRECT(x, y, r.RIGHT - 5, y + IMAGEHEIGHT());
    else
      item.AREA.SETRECT(x, y, x + IMAGEWIDTH(), y + IMAGEHEIGHT());
    if (!item.CAPTION.empty()) {
      if (newstyle) {
        item.LABELAREA = item.AREA;
        // The label starts 15 pixels past the image width and shares the image's row, so only
        // LABELSPACING is added to y.
        item.LABELAREA.LEFT = IMAGEWIDTH() + 15;
        y += LABELSPACING();
      } else {
        const int top = y + IMAGEHEIGHT() + LABELSPACING();
        // Measuring in a zero-height rect as wide as the item area gives the wrapped caption's
        // height; the width is then used to centre the label.
        const QRect measured = metrics.boundingRect(QRect(r.LEFT, top, r.RIGHT - r.LEFT, 0),
                                                    Qt::AlignHCenter | Qt::TextWordWrap,
                                                    QString::fromStdString(item.CAPTION));
        const int width = measured.width();
        const int shift = (r.RIGHT - (r.LEFT + width)) >> 1;
        item.LABELAREA.SETRECT(r.LEFT + shift, top, r.LEFT + width + shift, top + measured.height());
        y += LABELSPACING() + measured.height();
      }
    }
    y += step;
    // An item counts as visible when its top fits, even if it runs past the bottom; the loop stops
    // after the first one that does.
    h->LASTVISIBLEITEM = i;
    if (y > r.BOTTOM) break;
  }
  // The trailing spacing is taken off, so the down arrow appears for a fully visible last item
  // only when its own content passes the bottom.
  y -= item_spacing_;
  h->ISDOWNARROW = h->LASTVISIBLEITEM < n || (h->LASTVISIBLEITEM == n && y > r.BOTTOM);
  h->ISUPARROW = h->FIRSTVISIBLEITEM > 1;
}

void OUTLOOKBAR::RECALCARROWS() {
  OUTLOOKBARHEADER* h = GETACTIVEHEADER();
  if (h == nullptr) return;
  const int w = scroll_arrow_size(this);
  const int v = w;
  const WRECT& r = items_rect_;
  WRECT up, down;
  // Each arrow sits 5 pixels in from the right and from the top or bottom of the item area; an
  // arrow that is not shown gets a default-constructed WRECT.
  if (h->ISUPARROW) up.SETRECT(r.RIGHT - w - 5, r.TOP + 5, r.RIGHT - 5, r.TOP + v + 5);
  if (h->ISDOWNARROW) down.SETRECT(r.RIGHT - w - 5, r.BOTTOM - v - 5, r.RIGHT - 5, r.BOTTOM - 5);
  h->SETUPARROWPOS(up);
  h->SETDOWNARROWPOS(down);
}

bool OUTLOOKBAR::SCROLLUP() {
  OUTLOOKBARHEADER* a = GETACTIVEHEADER();
  if (a == nullptr || !a->SCROLLUP()) return false;
  // After a scroll, items and arrows are placed again for the new first item before UPDATE.
  RECALCITEMS();
  RECALCARROWS();
  UPDATE();
  return true;
}

bool OUTLOOKBAR::SCROLLDOWN() {
  OUTLOOKBARHEADER* a = GETACTIVEHEADER();
  if (a == nullptr || !a->SCROLLDOWN()) return false;
  RECALCITEMS();
  RECALCARROWS();
  UPDATE();
  return true;
}

// ---------------------------------------------------------------- input

void OUTLOOKBAR::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // Clicks with Shift or Ctrl held are ignored.
  if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) return;
  const QPoint p = event->position().toPoint();
  // An enabled header takes the press first; a disabled header falls through to the arrow and item
  // tests below.
  if (OUTLOOKBARHEADER* h = GETHEADERFROMPOINT(p.x(), p.y()); h != nullptr && h->ISENABLED) {
    pressed_header_ = h->NAMESYM;
    h->PRESS(true);
    return;
  }
  OUTLOOKBARHEADER* a = GETACTIVEHEADER();
  if (a == nullptr || !a->ISENABLED) return;
  if (a->ISUPARROW && a->UPARROW.HITTEST(p.x(), p.y())) {
    // The names "_UP" and "_DOWN" are compared on release with the arrow's NAMESYM, so an arrow
    // scrolls only if its NAMESYM is exactly one of them.
    pressed_arrow_ = "_UP";
    a->UPARROW.PRESS(true);
  } else if (a->ISDOWNARROW && a->DOWNARROW.HITTEST(p.x(), p.y())) {
    pressed_arrow_ = "_DOWN";
    a->DOWNARROW.PRESS(true);
  } else if (OUTLOOKBARITEM* i = GETITEMFROMPOINT(p.x(), p.y()); i != nullptr && i->ISENABLED) {
    pressed_item_ = i->NAMESYM;
    i->PRESS(true);
  }
}

void OUTLOOKBAR::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  const QPoint p = event->position().toPoint();
  // Any held button counts as a drag: the pressed element stays under the mouse even when the
  // pointer leaves it.
  if (event->buttons() != Qt::NoButton)
    drag_to(p.x(), p.y());
  else
    hover(p.x(), p.y());
}

void OUTLOOKBAR::drag_to(int x, int y) {
  if (!pressed_header_.empty()) {
    OUTLOOKBARHEADER* ph = GETHEADERFROMSYMBOL(pressed_header_);
    const OUTLOOKBARHEADER* h = GETHEADERFROMPOINT(x, y);
    // The pressed header looks pressed only while the pointer is over it, and looks pressed again
    // on its return.
    if (ph != nullptr) ph->PRESS(h != nullptr && h->ISENABLED && h->NAMESYM == pressed_header_);
  } else if (!pressed_item_.empty()) {
    OUTLOOKBARITEM* pi = GETITEMFROMSYMBOL(pressed_item_);
    const OUTLOOKBARITEM* i = GETITEMFROMPOINT(x, y);
    if (pi != nullptr) pi->PRESS(i != nullptr && i->ISENABLED && i->NAMESYM == pressed_item_);
  } else if (!pressed_arrow_.empty()) {
    OUTLOOKBARHEADER* a = GETACTIVEHEADER();
    if (a == nullptr) {
      pressed_arrow_.clear();
      return;
    }
    OUTLOOKBARARROW& arrow = pressed_arrow_ == "_UP" ? a->UPARROW : a->DOWNARROW;
    arrow.PRESS(arrow.HITTEST(x, y));
  }
}

void OUTLOOKBAR::hover(int x, int y) {
  // Items behind a header are not lit; a repaint happens only when the lit item's name changes.
  const OUTLOOKBARITEM* i = GETHEADERFROMPOINT(x, y) == nullptr ? GETITEMFROMPOINT(x, y) : nullptr;
  const std::string now = i != nullptr ? i->NAMESYM : std::string();
  if (now == lit_) return;
  lit_ = now;
  update();
}

void OUTLOOKBAR::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  OUTLOOKBARARROW* arrow = nullptr;
  // A press sets at most one of the three names, so only one branch runs here.
  if (!pressed_header_.empty()) {
    if (OUTLOOKBARHEADER* ph = GETHEADERFROMSYMBOL(pressed_header_); ph != nullptr && header_height_ != 0)
      ph->PRESS(false);
  } else if (!pressed_item_.empty()) {
    if (OUTLOOKBARITEM* pi = GETITEMFROMSYMBOL(pressed_item_)) pi->PRESS(false);
  } else if (!pressed_arrow_.empty()) {
    if (OUTLOOKBARHEADER* a = GETACTIVEHEADER()) {
      arrow = pressed_arrow_ == "_UP" ? &a->UPARROW : &a->DOWNARROW;
      arrow->PRESS(false);
    }
  }
  const QPoint p = event->position().toPoint();
  OUTLOOKBARHEADER* changed_header = nullptr;
  OUTLOOKBARITEM* clicked = nullptr;
  bool item_changed = false;
  std::string arrow_click;
  // Release acts on what is under the pointer now: an enabled header becomes active only if it is
  // the one pressed and was not already active.
  if (OUTLOOKBARHEADER* h = GETHEADERFROMPOINT(p.x(), p.y()); h != nullptr && h->ISENABLED) {
    if (h->NAMESYM == pressed_header_ && pressed_header_ != active_) {
      active_ = h->NAMESYM;
      UPDATE();
      changed_header = h;
    }
  } else if (arrow != nullptr) {
    // An arrow click counts only if the release is still over the arrow that was pressed.
    if (arrow->HITTEST(p.x(), p.y())) arrow_click = arrow->NAMESYM;
  } else if (OUTLOOKBARITEM* i = GETITEMFROMPOINT(p.x(), p.y());
             i != nullptr && i->ISENABLED && !pressed_item_.empty() && i->NAMESYM == pressed_item_) {
    clicked = i;
    if (i->NAMESYM != selected_) {
      item_changed = true;
      selected_ = i->NAMESYM;
    }
  }
  // The pressed names are cleared before the listener runs, so its handlers see no element held.
  pressed_header_.clear();
  pressed_item_.clear();
  pressed_arrow_.clear();
  // The listener hears of a header change first, then the click, then a selection change.
  if (listener_ != nullptr) {
    if (changed_header != nullptr) listener_->OLBHEADERCHANGED(*changed_header);
    if (clicked != nullptr) listener_->OLBITEMCLICKED(*clicked);
    if (clicked != nullptr && item_changed) listener_->OLBITEMCHANGED(*clicked);
  }
  // Scrolling happens after the listener calls, through the bar's own SCROLLUP or SCROLLDOWN.
  if (arrow_click == "_UP") SCROLLUP();
  if (arrow_click == "_DOWN") SCROLLDOWN();
}

void OUTLOOKBAR::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  const auto type = event->type();
  // Only palette, style and theme changes restart the style; other changes just reach the base
  // class.
  if (type != QEvent::PaletteChange && type != QEvent::StyleChange && type != QEvent::ThemeChange) return;
  // Once per change, about a second after it: the system colours have settled by then.
  if (theme_refresh_pending_) return;
  theme_refresh_pending_ = true;
  // Re-applying the current style reads the system colours again; giving `this` as the timer's
  // context drops the call if the bar is destroyed first.
  QTimer::singleShot(1000, this, [this] {
    theme_refresh_pending_ = false;
    set_STYLE(style_);
  });
}

// ---------------------------------------------------------------- painting

void OUTLOOKBAR::paintEvent(QPaintEvent*) {
  // Each paint lays the bar out again, so the areas used for drawing and hit tests follow the
  // widget's current size.
  RECALC();
  QPainter p(this);
  p.fillRect(rect(), background_);
  if (header_height_ != 0)
    for (const auto& header : headers_) draw_header(p, *header, *this);
  const OUTLOOKBARHEADER* a = GETACTIVEHEADER();
  if (a == nullptr || a->FIRSTVISIBLEITEM <= 0) return;
  p.save();
  // Clipping to the item area stops an item cut off at the bottom from drawing over the headers
  // below.
  p.setClipRect(to_qrect(items_rect_));
  int y = items_rect_.TOP + item_top_space_;
  // y sums TOTALHEIGHT and spacing separately from RECALCITEMS, only to decide when to stop
  // drawing.
  for (int i = a->FIRSTVISIBLEITEM; i <= a->ITEMCOUNT(); ++i) {
    const OUTLOOKBARITEM& item = *a->GETITEM(i);
    draw_item(p, item, *this, item.NAMESYM == lit_);
    y += item.TOTALHEIGHT() + item_spacing_;
    if (y > items_rect_.BOTTOM) break;
  }
  p.restore();
  // The arrows are drawn after the clip is removed, on top of the items.
  const bool flat = style_ == OutlookBarStyle::FABSTYLE;
  if (a->ISUPARROW) draw_arrow(p, a->UPARROW, *this, flat);
  if (a->ISDOWNARROW) draw_arrow(p, a->DOWNARROW, *this, flat);
}

namespace {

void draw_header(QPainter& p, const OUTLOOKBARHEADER& h, const OUTLOOKBAR& bar) {
  const QRect rect = to_qrect(h.AREA);
  const bool active = h.NAMESYM == bar.ACTIVEHEADER();
  p.fillRect(rect, button_face());
  if (bar.STYLE() == OutlookBarStyle::NEWSTYLE) {
    // In NEWSTYLE the header gradient runs left to right, and pressing reverses it.
    const QColor a = (active || h.pressed) ? bar.HILITEBACKGROUNDCOLOR() : bar.ITEMSBACKGROUNDCOLOR();
    if (h.pressed) fill_gradient(p, rect, a, h.GRADIENTCOLOR, false);
    else fill_gradient(p, rect, h.GRADIENTCOLOR, a, false);
  }
  const QColor light = system_colour(QPalette::Light);
  const QColor shadow = system_colour(QPalette::Dark);
  // Light over dark when raised, swapped when pressed, so the header looks pushed in.
  const QColor pen_a = h.pressed ? shadow : light;
  const QColor pen_b = h.pressed ? light : shadow;
  p.setPen(pen_a);
  p.drawLine(rect.right(), rect.top(), rect.left(), rect.top());
  p.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
  p.setPen(pen_b);
  p.drawLine(rect.left() + 1, rect.bottom(), rect.right(), rect.bottom());
  p.drawLine(rect.right(), rect.bottom(), rect.right(), rect.top());

  QRect text = rect;
  QFont font = resource_font("Microsoft Sans Serif", 8);
  QColor colour(0, 0, 0);
  // In the standard style the header shows no image, black text and normal weight whatever its
  // state.
  if (bar.STYLE() != OutlookBarStyle::STDSTYLE) {
    if (h.IMAGEINDEX > 0) {
      draw_image(p, bar, h.IMAGEINDEX, rect.left() + 2 + (h.pressed ? 1 : 0), rect.top() + 2 + (h.pressed ? 1 : 0),
                 h.ISENABLED);
      text.setLeft(text.left() + bar.IMAGEWIDTH());
    }
    if (active) font.setWeight(QFont::ExtraBold);
    colour = h.ISENABLED ? h.TEXTCOLOR : gray_text();
  }
  text.adjust(2, 2, -2, -2);
  if (h.pressed) text.translate(1, 1);
  p.setFont(font);
  p.setPen(colour);
  // The caption is cut to one line with an ellipsis to fit the space left after the image and
  // margins.
  const QString caption = QFontMetrics(font).elidedText(QString::fromStdString(h.CAPTION), Qt::ElideRight, text.width());
  p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

void draw_item(QPainter& p, const OUTLOOKBARITEM& item, const OUTLOOKBAR& bar, bool highlighted) {
  const OUTLOOKBARHEADER* header = item.HEADER();
  const QRect area = to_qrect(item.AREA);
  const QRect label = to_qrect(item.LABELAREA);
  const QString caption = QString::fromStdString(item.CAPTION);
  QFont font = resource_font("Microsoft Sans Serif", 8);
  switch (bar.STYLE()) {
    case OutlookBarStyle::STDSTYLE: {
      const QRect frame = area.adjusted(-1, -1, 1, 1);
      QColor top_left = bar.BACKGROUNDCOLOR(), bottom_right = bar.BACKGROUNDCOLOR();
      if (item.pressed) {
        top_left = Qt::black;
        bottom_right = system_colour(QPalette::Light);
      } else if (highlighted) {
        top_left = system_colour(QPalette::Light);
        bottom_right = Qt::black;
      }
      p.setPen(top_left);
      p.drawLine(frame.topRight(), frame.topLeft());
      p.drawLine(frame.topLeft(), frame.bottomLeft());
      p.setPen(bottom_right);
      p.drawLine(frame.bottomLeft(), frame.bottomRight());
      p.drawLine(frame.bottomRight(), frame.topRight());
      draw_image(p, bar, item.IMAGEINDEX, area.left(), area.top(), true);
      if (!caption.isEmpty()) {
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
      }
      return;
    }
    case OutlookBarStyle::NEWSTYLE: {
      // The NEWSTYLE band spans the bar's inside width from x 0 and reaches one pixel above and
      // below the image row.
      const QRect back(QPoint(0, area.top() - 1), QPoint(bar.GETINSIDERECT().RIGHT - bar.GETINSIDERECT().LEFT, area.bottom() + 1));
      const QColor a = (highlighted || item.pressed) ? bar.HILITEBACKGROUNDCOLOR() : bar.ITEMSBACKGROUNDCOLOR();
      if (item.pressed) fill_gradient(p, back, a, item.GRADIENTCOLOR, true);
      else fill_gradient(p, back, item.GRADIENTCOLOR, a, true);
      if (bar.ISITEMSBOXED()) {
        p.setPen(Qt::black);
        p.drawLine(back.right() - 1, back.top() - 1, back.left() + 1, back.top() - 1);
        p.drawLine(back.left() + 1, back.top() - 1, back.left() + 1, back.bottom());
        p.drawLine(back.left() + 1, back.bottom(), back.right() - 1, back.bottom());
        p.drawLine(back.right() - 1, back.bottom(), back.right() - 1, back.top() - 1);
      }
      draw_image(p, bar, item.IMAGEINDEX, area.left(), area.top(), item.ISENABLED);
      if (!caption.isEmpty()) {
        font.setBold(true);
        p.setFont(font);
        p.setPen(!item.ISENABLED ? gray_text() : (highlighted ? header->HILITECOLOR : header->TEXTCOLOR));
        p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
      }
      return;
    }
    case OutlookBarStyle::FABSTYLE: {
      QRect back(QPoint(0, area.top()), QPoint(bar.GETINSIDERECT().RIGHT - bar.GETINSIDERECT().LEFT, area.bottom()));
      // In FABSTYLE the lit background reaches down over the label, and a pressed image drops one
      // pixel.
      if (!caption.isEmpty()) back.setBottom(label.bottom());
      back.adjust(-1, -1, 1, 1);
      p.fillRect(back, highlighted ? bar.HILITEBACKGROUNDCOLOR() : bar.BACKGROUNDCOLOR());
      draw_image(p, bar, item.IMAGEINDEX, area.left(), area.top() + (item.pressed ? 1 : 0), item.ISENABLED);
      if (!caption.isEmpty()) {
        QColor colour = header->TEXTCOLOR;
        if (!item.ISENABLED) {
          colour = gray_text();
        } else if (highlighted) {
          // In FABSTYLE a lit, enabled caption is underlined and uses the header's highlight
          // colour; a disabled one is grey and never underlined.
          font.setUnderline(true);
          colour = header->HILITECOLOR;
        }
        p.setFont(font);
        p.setPen(colour);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
      }
      return;
    }
  }
}

}  // namespace

}  // namespace zelk
