/*
 * Builds the macro-nutrient value dialog: a prompt, one edit and the OK and Cancel buttons, placed
 * in dialog units. The constructor fills the prompt and edit from the given pair and stores the
 * starting value in CTXTVAL, so Cancel leaves it as it was. When the edit loses focus after
 * typing, or OK is pressed, its text is passed through SDAYA with 4 and written back. OK then
 * copies that text into CTXTVAL.
 */
#include "shell_api/ui/mbm_wind.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/number_cells.h"
#include "platform/gui/dialog_units.h"
#include "settings/ui/resource_images.h"

namespace zelk {

MBM_WIND::MBM_WIND(QWidget* owner, const std::array<std::string, 2>& prompt_and_value)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  setObjectName(QStringLiteral("MBM_WIND"));
  size_dialog_in_dialog_units(*this, 236, 56);
  setWindowTitle(QStringLiteral("Macro Nutrient New Value Entry"));
  setWindowIcon(resource_icon("ZEKMAIN"));

  FIXEDTEXT1 = new QLabel(QStringLiteral("Fixed Text"), this);
  FIXEDTEXT1->setObjectName(QStringLiteral("FIXEDTEXT1"));
  FIXEDTEXT1->setTextFormat(Qt::PlainText);
  FIXEDTEXT1->setWordWrap(true);
  FIXEDTEXT1->setFont(resource_font("Arial", 10));
  place_in_dialog_units(*FIXEDTEXT1, {8, 6, 164, 20});

  MBM_EDIT = new QVSLE(this);
  MBM_EDIT->setObjectName(QStringLiteral("MBM_EDIT"));
  MBM_EDIT->setAlignment(Qt::AlignRight);
  place_in_dialog_units(*MBM_EDIT, {8, 32, 164, 13});
  // The dialog watches the edit's focus-out to normalise the typed value.
  MBM_EDIT->installEventFilter(this);

  BTAMAM = new QPushButton(QStringLiteral("&Ok"), this);
  BTAMAM->setObjectName(QStringLiteral("PBTAMAM"));
  BTAMAM->setToolTip(QStringLiteral("Okey"));
  // OK is the default button and Cancel never becomes one, so Enter in the edit goes to OK.
  BTAMAM->setDefault(true);
  place_in_dialog_units(*BTAMAM, {180, 7, 48, 16});
  BIPTAL = new QPushButton(QStringLiteral("&Cancel"), this);
  BIPTAL->setObjectName(QStringLiteral("PBIPTAL"));
  BIPTAL->setToolTip(QStringLiteral("Cancel"));
  BIPTAL->setAutoDefault(false);
  place_in_dialog_units(*BIPTAL, {180, 30, 48, 16});
  connect(BTAMAM, &QPushButton::clicked, this, [this] { PBTAMAM(); });
  connect(BIPTAL, &QPushButton::clicked, this, [this] { PBIPTAL(); });

  POSTINIT(prompt_and_value);
}

void MBM_WIND::POSTINIT(const std::array<std::string, 2>& prompt_and_value) {
  FIXEDTEXT1->setText(QString::fromStdString(prompt_and_value[0]));
  MBM_EDIT->setText(QString::fromStdString(prompt_and_value[1]));
  // The edit starts unmodified, so focus leaving without typing leaves the value as it came.
  MBM_EDIT->setModified(false);
  CTXTVAL = prompt_and_value[1];
}

void MBM_WIND::EDITFOCUSCHANGE() {
  // With no typing since the last normalising, the text is left alone.
  if (!MBM_EDIT->isModified()) return;
  MBM_EDIT->setText(QString::fromStdString(SDAYA(MBM_EDIT->text().toStdString(), 4)));
  // Clearing the flag keeps a later focus-out from normalising the same text again.
  MBM_EDIT->setModified(false);
}

void MBM_WIND::PBTAMAM() {
  // OK takes the focus from the edit, which normalises what was typed.
  EDITFOCUSCHANGE();
  // Reads the text after normalising, so CTXTVAL holds the SDAYA form even when focus never left
  // the edit.
  CTXTVAL = MBM_EDIT->text().toStdString();
  accept();
}

void MBM_WIND::PBIPTAL() { reject(); }

bool MBM_WIND::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MBM_EDIT && event->type() == QEvent::FocusOut) EDITFOCUSCHANGE();
  // Every event is passed on, so the filter only watches and never consumes one.
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelk
