// QVFOLDERDIALOGWINDOW: the folder a library backup goes to or a restore comes from. It opens on the
// library backup folder; SFFTXTVAL holds the edit's text after OK and stays empty after Cancel or the
// close box. The text is handed back as typed: the commands check it.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <string>

class QPushButton;

namespace zelk {

// A folder edit with a browse button at its right that opens the folder chooser; a chosen folder
// replaces the text, followed by "/" and the file name when one is set. Cancelling leaves the text.
class PBFILESLE : public QWidget {
  Q_OBJECT

 public:
  explicit PBFILESLE(QWidget* parent);
  QLineEdit* edit() const { return edit_; }
  QPushButton* browse_button() const { return browse_; }
  QString text() const { return edit_->text(); }
  void setText(const QString& text) { edit_->setText(text); }
  void browse();

  QString SFDIALOGCAPTION;
  QString SDBFNAME;

 private:
  QLineEdit* edit_;
  QPushButton* browse_;
};

class QVFOLDERDIALOGWINDOW : public QDialog {
  Q_OBJECT

 public:
  QVFOLDERDIALOGWINDOW(QWidget* owner, const std::string& sub_folder = {});

  void POSTINIT(const std::string& sub_folder);
  void PBTAMAM();
  void PBIPTAL();

  std::string SFFTXTVAL;
  PBFILESLE* SLEYEDDIZ = nullptr;
};

}  // namespace zelk
