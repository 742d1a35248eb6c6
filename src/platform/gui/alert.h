// The notice window of short jobs: one line on a light blue ground, no buttons. The caller shows it,
// lets it paint, does the work, then hides and destroys it. It may have no owner (a window of its own).
#pragma once

#include <QDialog>
#include <string>

#include "platform/channel/user_channel.h"

class QLabel;

namespace zelk {

class ALERT : public QDialog, public NoticeWindow {
  Q_OBJECT
 public:
  explicit ALERT(QWidget* owner = nullptr);

  void EXECMODAL() {}
  int exec() override { return result(); }
  void SETMES(const std::string& text);
  void AMESS(const std::string& text) { SETMES(text); }

  QLabel* FT_IMES = nullptr;

  // NoticeWindow
  void set_text(const std::string& text) override { AMESS(text); }
  std::string text() const override;
  void show() override;
  void hide() override { QDialog::hide(); }

 public slots:
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace zelk
