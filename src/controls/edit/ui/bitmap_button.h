// A push button that shows one picture while up and another while pressed, drawn unscaled from its
// top-left corner, optionally as a toggle that stays down after a click. It is never a dialog's default
// button: Enter goes to the dialog's own default.
//
// The side buttons of the edits (browse, calendar, search) are one family: a row each gives the
// pictures and the rule for a left release over the button. The release asks the edit to do its job
// unless the edit is read-only, and then the click reaches the owner (clicked()) or not, by the row.
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace zelk {

class RIGHTSLE;

class WMBITMAPBUTTON : public QPushButton {
  Q_OBJECT

 public:
  WMBITMAPBUTTON(QWidget* owner, int id, QRect geometry = {}, const QString& text = {});

  int id() const { return id_; }
  // The drawn state: pressed while held, or down after the first click of a toggle.
  bool drawn_down() const { return LDOWN; }

  bool LDOWN = false;
  QPixmap HBITMAPUP;
  QPixmap HBITMAPDOWN;
  bool LTWOSTATE = false;
  bool LINSTATE = false;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

  // The pressed state changes (BM_SETSTATE): true when pressed, false when let go.
  void set_state(bool pressed);
  // A left release over the button: true lets the base button finish the click (and report it).
  virtual bool released_over() { return true; }

 private:
  int id_;
};

// What a left release over a side button passes on to the base push button.
enum class ReleasePassOn { Never, WhenReadOnly, Always };

struct SideButtonRow {
  const char* up;      // picture names of the table
  const char* down;
  int width;           // of the pictures
  int height;
  bool tab_stop;
  ReleasePassOn pass_on;
  int id;              // the button's identifier in its window
};

inline constexpr SideButtonRow kFilePbRow{"IBM_MAGNIFUP", "IBM_MAGNIFDN", 22, 21, true, ReleasePassOn::Never, 10102};
inline constexpr SideButtonRow kDatePbRow{"IBM_CALUP", "IBM_CALDN", 26, 21, true, ReleasePassOn::WhenReadOnly, 10101};
inline constexpr SideButtonRow kSearchPbRow{"IBM_MAGNIFUP", "IBM_MAGNIFDN", 22, 21, false, ReleasePassOn::Always, 10103};

// The side button of an edit; FILEPB, DATEPB and SEARCHPB are its rows.
class SideButton : public WMBITMAPBUTTON {
  Q_OBJECT

 public:
  SideButton(QWidget* owner, const SideButtonRow& row, QRect geometry, RIGHTSLE* edit);
  RIGHTSLE* OEDIT() const { return edit_; }
  const SideButtonRow& row() const { return row_; }

 protected:
  bool released_over() override;

 private:
  const SideButtonRow& row_;
  RIGHTSLE* edit_;
};

}  // namespace zelk
