/*
 * Implements the stopwatch edit, the Enter-to-next edit and the locking tab control. TIMERSLE
 * reads time only through two replaceable clock functions and refreshes its text from a
 * QBasicTimer whose events it picks out by id. SMARTSLE finds its place among its parent's direct
 * children by object name. XTABCONTROL filters its own tab bar, eating presses on locked tabs and
 * every key and wheel turn there.
 */
#include "controls/edit/ui/small_edits.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTime>

namespace zelk {

TIMERSLE::TIMERSLE(QWidget* owner, int id, QRect geometry)
    : RIGHTSLE(owner, id, geometry),
      now_([] { return Stopwatch::Clock::now(); }),
      time_of_day_([] { return std::chrono::seconds(QTime::currentTime().msecsSinceStartOfDay() / 1000); }) {}

void TIMERSLE::set_clocks(Now now, TimeOfDay time_of_day) {
  now_ = std::move(now);
  time_of_day_ = std::move(time_of_day);
}

void TIMERSLE::START() {
  // A second START leaves the running stopwatch alone, but the text is refreshed at once in either
  // case.
  if (!timer_.isActive()) {
    timer_.start(NINTERVAL, this);
    watch_.start(now_());
  }
  TIMER();
}

void TIMERSLE::STOP() {
  // Stopping an edit that is not running leaves the stopwatch untouched.
  if (!timer_.isActive()) return;
  timer_.stop();
  watch_.stop(now_());
}

void TIMERSLE::RESET() {
  STOP();
  watch_.reset();
  // The reset text is "0" whatever the style.
  setText(QStringLiteral("0"));
}

void TIMERSLE::TIMER() {
  const std::string shown = stopwatch_text(NSTYLE, watch_, now_(), time_of_day_());
  // An empty string from stopwatch_text leaves the shown text as it was.
  if (!shown.empty()) setText(QString::fromStdString(shown));
}

void TIMERSLE::timerEvent(QTimerEvent* event) {
  if (event->timerId() == timer_.timerId()) {
    TIMER();
    return;
  }
  RIGHTSLE::timerEvent(event);
}

SMARTSLE::SMARTSLE(QWidget* owner, int id, QRect geometry) : QLineEdit(owner) {
  if (id != 0) setProperty("id", id);
  if (!geometry.isEmpty()) setGeometry(geometry);
}

// The first key that types a character empties the edit, so the new text replaces the old.
void SMARTSLE::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Keys without printable text, such as the arrows or Backspace, do not clear the text; setting
  // LEMPTIED back to false arms the clearing again.
  if (!LEMPTIED && !typed.isEmpty() && typed[0].isPrint()) {
    LEMPTIED = true;
    clear();
  }
  QLineEdit::keyPressEvent(event);
}

void SMARTSLE::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  // Moves on at release, after QLineEdit has handled the key; both Return and the keypad's Enter
  // count.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) NEXTSLE();
}

void SMARTSLE::NEXTSLE() {
  if (parentWidget() == nullptr) return;
  const QList<QWidget*> controls = parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  qsizetype position = -1;
  for (qsizetype i = 0; i < controls.size(); ++i) {
    // The first child with an equal object name is taken as this edit's place.
    if (controls[i]->objectName() == objectName()) {
      position = i;
      break;
    }
  }
  if (position < 0) return;
  // Wraps round: with three children and this edit at position 2, the next one is child 0. The
  // search stops when that child is not a SMARTSLE.
  auto* next = qobject_cast<SMARTSLE*>(controls[position + 1 == controls.size() ? 0 : position + 1]);
  if (next == nullptr) return;
  next->selectAll();
  next->setFocus(Qt::TabFocusReason);
}

XTABCONTROL::XTABCONTROL(QWidget* owner) : QTabWidget(owner) { tabBar()->installEventFilter(this); }

int XTABCONTROL::APPENDTAB(const QString& name, const QString& caption, QWidget* page, const QIcon& image) {
  // Only APPENDTAB adds an entry, so tabs added through addTab directly count as allowed.
  AALLOWED.push_back(true);
  // The name becomes the page's object name only when the page has none yet.
  if (page != nullptr && page->objectName().isEmpty()) page->setObjectName(name);
  return addTab(page, image, caption);
}

void XTABCONTROL::PREVENTSELECTION(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < AALLOWED.size()) AALLOWED[static_cast<std::size_t>(index)] = false;
}

void XTABCONTROL::ALLOWSELECTION(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < AALLOWED.size()) AALLOWED[static_cast<std::size_t>(index)] = true;
}

bool XTABCONTROL::allowed(int index) const {
  // Indexes outside the list count as allowed.
  return index < 0 || static_cast<std::size_t>(index) >= AALLOWED.size() || AALLOWED[static_cast<std::size_t>(index)];
}

bool XTABCONTROL::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabBar()) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const int index = tabBar()->tabAt(mouse->position().toPoint());
      // Only presses on a locked tab are eaten; presses beside the tabs pass through.
      if (index >= 0 && !allowed(index)) return true;
    } else if (event->type() == QEvent::KeyPress) {
      return true;
    } else if (event->type() == QEvent::Wheel) {
      return true;
    }
  }
  return QTabWidget::eventFilter(watched, event);
}

// Ctrl+Tab and the other page keys change nothing; other keys go on to the window.
void XTABCONTROL::keyPressEvent(QKeyEvent* event) {
  const bool page_key = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab ||
                        event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
  if (page_key && (event->modifiers() & Qt::ControlModifier)) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace zelk
