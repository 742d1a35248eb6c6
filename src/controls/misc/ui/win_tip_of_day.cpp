/*
 * Builds the modal tip-of-the-day dialog, laid out in dialog units, and lets a TipCursor choose
 * which tip it shows. SHOW steps to the next tip before running the dialog. Each step loads the
 * tip's heading, text and more-information button and sets which step buttons can be pressed. Tips
 * come from a list or a table through set_tips, which keeps the current tip number, and when the
 * dialog closes the table is closed if CLOSESERVER is set.
 */
#include "controls/misc/ui/win_tip_of_day.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/dbf/dbf_table.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "controls/ui/control_pictures.h"
#include "platform/gui/picture_provider.h"

namespace zelk {

namespace {

QPushButton* button(QWidget* owner, const char* name, const QString& text, const QString& tip, DialogUnitRect at) {
  auto* made = new QPushButton(text, owner);
  made->setObjectName(QString::fromLatin1(name));
  made->setToolTip(tip);
  // With auto-default off, Enter presses only the button made default.
  made->setAutoDefault(false);
  place_in_dialog_units(*made, at);
  return made;
}

}  // namespace

WINTIPOFDAY::WINTIPOFDAY(QWidget* owner) : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  setObjectName(QStringLiteral("WINTIPOFDAY"));
  setWindowTitle(QStringLiteral("Günün Tüyosu"));
  setWindowIcon(platform_picture("ZEKTOD"));
  size_dialog_in_dialog_units(*this, 240, 172, resource_font("MS Sans Serif", 8));

  auto* backdrop = new QLabel(this);
  backdrop->setObjectName(QStringLiteral("BACKDROP"));
  backdrop->setFrameShape(QFrame::Box);
  backdrop->setAutoFillBackground(true);
  backdrop->setStyleSheet(QStringLiteral("background: white;"));
  // Made first, so the siblings made later lie above it and this box shows as their white
  // backdrop.
  place_in_dialog_units(*backdrop, {7, 8, 226, 128});

  auto* bulb = new QLabel(this);
  bulb->setObjectName(QStringLiteral("LIGHTBULB"));
  const QRect bulb_box = dialog_units_to_pixels({13, 12, 32, 29}, font());
  bulb->setGeometry(bulb_box);
  // Scaled with its aspect ratio kept, so the picture may not fill the whole box.
  bulb->setPixmap(control_picture("LIGHTBULB").scaled(bulb_box.size(), Qt::KeepAspectRatio));

  ODCTIPHEADING = new QLabel(QStringLiteral("Biliyor muydunuz?"), this);
  ODCTIPHEADING->setObjectName(QStringLiteral("TIPHEADING"));
  ODCTIPHEADING->setFont(resource_font("Arial", 12, true));
  ODCTIPHEADING->setStyleSheet(QStringLiteral("background: white; color: red;"));
  place_in_dialog_units(*ODCTIPHEADING, {46, 18, 186, 12});

  ODCTIPTEXT = new QPlainTextEdit(this);
  ODCTIPTEXT->setObjectName(QStringLiteral("TIPTEXT"));
  ODCTIPTEXT->setReadOnly(true);
  ODCTIPTEXT->setFrameShape(QFrame::NoFrame);
  ODCTIPTEXT->setFont(resource_font("MS Sans Serif", 10));
  ODCTIPTEXT->setStyleSheet(QStringLiteral("background: white; color: blue;"));
  place_in_dialog_units(*ODCTIPTEXT, {13, 43, 217, 74});

  OCCPBPREVIOUS = button(this, "PBPREVIOUS", QStringLiteral("< &Önceki"), QStringLiteral("Önceki tüyoyu gör"), {73, 153, 48, 13});
  OCCPBNEXT = button(this, "PBNEXT", QStringLiteral("&Sonraki >"), QStringLiteral("Sonraki tüyoyu gör"), {122, 153, 46, 13});
  OCCPBCLOSE = button(this, "PBCLOSE", QStringLiteral("&Kapat"), QStringLiteral("Günün tüyosunu kapat"), {186, 153, 47, 13});
  // The close button is the default, so Enter closes the dialog.
  OCCPBCLOSE->setDefault(true);
  OCCPBMORE = button(this, "PBMORE", QStringLiteral("&Daha fazla bilgi"),
                     QStringLiteral("Bu tüyo hakkında daha fazla bilgi"), {90, 119, 60, 12});
  ODCSHOWONSTARTUP = new QCheckBox(QStringLiteral("Başlarken göster"), this);
  ODCSHOWONSTARTUP->setObjectName(QStringLiteral("SHOWONSTARTUP"));
  ODCSHOWONSTARTUP->setToolTip(QStringLiteral("Program başladığında günün tüyosunu göster"));
  place_in_dialog_units(*ODCSHOWONSTARTUP, {6, 141, 67, 11});

  connect(OCCPBPREVIOUS, &QPushButton::clicked, this, [this] { PREVIOUSTIP(); });
  connect(OCCPBNEXT, &QPushButton::clicked, this, [this] { NEXTTIP(); });
  connect(OCCPBMORE, &QPushButton::clicked, this, [this] { MOREINFO(); });
  // accept goes through the overridden done, so closing by button also closes a table there.
  connect(OCCPBCLOSE, &QPushButton::clicked, this, [this] { accept(); });
}

void WINTIPOFDAY::set_tips(std::vector<Tip> tips) {
  // The tip number survives a change of source, so the dialog goes on from the same number.
  const std::uint32_t last = cursor_.LASTTIP;
  cursor_ = TipCursor(std::move(tips));
  cursor_.LASTTIP = last;
}

void WINTIPOFDAY::set_tips(DbfTable& table) {
  const std::uint32_t last = cursor_.LASTTIP;
  cursor_ = TipCursor(table);
  cursor_.LASTTIP = last;
}

bool WINTIPOFDAY::SHOWONSTARTUP() const { return ODCSHOWONSTARTUP->isChecked(); }

void WINTIPOFDAY::SHOWONSTARTUP(bool on) { ODCSHOWONSTARTUP->setChecked(on); }

int WINTIPOFDAY::SHOW() {
  // Stepping first takes a fresh cursor (number 0) to the first tip, and a kept number to the tip
  // after it.
  NEXTTIP();
  OCCPBCLOSE->setFocus();
  return run_modal(*this);
}

void WINTIPOFDAY::NEXTTIP() {
  cursor_.NEXTTIP();
  LOADTIP();
}

void WINTIPOFDAY::PREVIOUSTIP() {
  cursor_.PREVIOUSTIP();
  LOADTIP();
}

void WINTIPOFDAY::LOADTIP() {
  // Without a current tip, the previous heading, text and more button stay as they were.
  if (const std::optional<Tip> tip = cursor_.current()) {
    ODCTIPHEADING->setText(QString::fromStdString(tip->heading));
    ODCTIPTEXT->setPlainText(QString::fromStdString(tip->text));
    OCCPBMORE->setVisible(tip->show_more);
  }
  OCCPBNEXT->setEnabled(cursor_.next_enabled());
  // Focus leaves a step button that has just been disabled: on the last of three tips, next is
  // disabled and focus goes to previous.
  if (!cursor_.next_enabled()) OCCPBPREVIOUS->setFocus();
  OCCPBPREVIOUS->setEnabled(cursor_.previous_enabled());
  if (!cursor_.previous_enabled()) OCCPBNEXT->setFocus();
}

void WINTIPOFDAY::done(int result) {
  // Only a table source can be closed, and only when CLOSESERVER is set; a list source has nothing
  // to close.
  if (CLOSESERVER && cursor_.table() != nullptr) cursor_.table()->close();
  QDialog::done(result);
}

}  // namespace zelk
