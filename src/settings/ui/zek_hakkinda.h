// The about box: the program's title, what it is, the maker's lines, a terms-of-use note and an OK
// button. It changes nothing; the About commands of the shell and the windows show it modally.
#pragma once

#include <QDialog>

class QLabel;

namespace zelk {

class OKPUSHBUTTON;

class ZEKHAKKINDA : public QDialog {
  Q_OBJECT

 public:
  explicit ZEKHAKKINDA(QWidget* owner);

  // Sets the terms text.
  void POSTINIT();
  // The OK button: ends the box.
  void PBOKAY();
  // Ends the box with result 1.
  void PBTAMAM();

  QLabel* FIXEDTEXT1 = nullptr;   // the title
  QLabel* FIXEDTEXT2 = nullptr;
  QLabel* FIXEDTEXT9 = nullptr;
  QLabel* FIXEDTEXT3 = nullptr;   // the maker
  QLabel* FIXEDTEXT4 = nullptr;
  QLabel* FIXEDTEXT5 = nullptr;
  QLabel* FIXEDTEXT10 = nullptr;
  QLabel* FIXEDTEXT7 = nullptr;
  QLabel* FIXEDTEXT8 = nullptr;   // the terms
  OKPUSHBUTTON* ok_button() const { return ok_button_; }

 private:
  OKPUSHBUTTON* ok_button_ = nullptr;
};

// Shows the about box modally over `owner`: the body of every window's About command.
void show_about_box(QWidget* owner);

}  // namespace zelk
