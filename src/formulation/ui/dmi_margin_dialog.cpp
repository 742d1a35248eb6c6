#include "formulation/ui/dmi_margin_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"

namespace zelk {

MarginDialog& dmi_margin_dialog() {
  static MarginDialog dialog = least_margin_dialog;
  return dialog;
}

MarginAnswer least_margin_dialog(QWidget* owner) {
  QDialog dialog(owner);
  dialog.setObjectName(QStringLiteral("KMTEMNIYET_DLG"));
  dialog.setWindowTitle(QStringLiteral("DMI Safety Margins Dialogue"));
  size_dialog_in_dialog_units(dialog, 170, 60);
  auto* prompt = new QLabel(QStringLiteral("Enter/select ± safety margin for DMI (%):"), &dialog);
  place_in_dialog_units(*prompt, {6, 6, 158, 10});
  auto* combo = new QComboBox(&dialog);
  combo->setObjectName(QStringLiteral("CB_EMNIYET"));
  combo->setEditable(true);
  combo->addItems({QStringLiteral("05"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20")});
  combo->setCurrentIndex(-1);
  place_in_dialog_units(*combo, {6, 20, 60, 60});
  auto* ok = new QPushButton(QStringLiteral("&Ok"), &dialog);
  ok->setObjectName(QStringLiteral("PBTAMAM"));
  place_in_dialog_units(*ok, {110, 20, 50, 14});
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("PBIPTAL"));
  place_in_dialog_units(*cancel, {110, 38, 50, 14});
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(1); });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(0); });
  MarginAnswer answer;
  answer.RESULT = run_modal(dialog) == 1 ? 1 : 0;
  const std::string typed = combo->currentText().toStdString();
  if (!problem_text::is_blank(typed)) answer.EVALUE = SDAYA(typed, 2);
  return answer;
}

}  // namespace zelk
