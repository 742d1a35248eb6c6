// The tip-of-the-day dialog: a heading and a tip on a white panel beside a light bulb, buttons for
// the previous and next tip and for more about a tip, Close, and "show at start-up". The caller hands
// it the tips (a list, or an open table with HEADING, TIPTEXT and SHOWMORE) and the number of the tip
// shown last; showing it moves to the next tip. Afterwards the caller reads LASTTIP and SHOWONSTARTUP.
#pragma once

#include <QDialog>

#include "controls/misc/tip_cursor.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zelk {

class WINTIPOFDAY : public QDialog {
  Q_OBJECT

 public:
  explicit WINTIPOFDAY(QWidget* owner);

  void set_tips(std::vector<Tip> tips);
  void set_tips(DbfTable& table);
  std::uint32_t LASTTIP() const { return cursor_.LASTTIP; }
  void LASTTIP(std::uint32_t tip) { cursor_.LASTTIP = tip; }
  bool CLOSESERVER = true;
  bool SHOWONSTARTUP() const;
  void SHOWONSTARTUP(bool on);

  // Moves to the next tip and runs the dialog.
  int SHOW();
  void NEXTTIP();
  void PREVIOUSTIP();
  void LOADTIP();
  virtual void MOREINFO() {}

  QLabel* ODCTIPHEADING = nullptr;
  QPlainTextEdit* ODCTIPTEXT = nullptr;
  QPushButton* OCCPBPREVIOUS = nullptr;
  QPushButton* OCCPBNEXT = nullptr;
  QPushButton* OCCPBCLOSE = nullptr;
  QPushButton* OCCPBMORE = nullptr;
  QCheckBox* ODCSHOWONSTARTUP = nullptr;

 protected:
  void done(int result) override;

 private:
  TipCursor cursor_;
};

}  // namespace zelk
