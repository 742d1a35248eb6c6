#include "formulation/ui/formulation_controls.h"

#include <QLineEdit>

#include "settings/ui/icon_push_button.h"
#include "settings/ui/resource_images.h"

namespace zelk {

namespace {
const QColor kCostBrush{255, 255, 225};
}

QLineEdit* value_edit(QWidget* owner, const char* name, const char* tip, DialogUnitRect rect, const QFont& font) {
  auto* edit = new QLineEdit(owner);
  edit->setObjectName(QString::fromUtf8(name));
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setToolTip(QString::fromUtf8(tip));
  edit->setFont(font);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, kCostBrush);
  edit->setPalette(palette);
  place_in_dialog_units(*edit, rect);
  return edit;
}

void show_cost_texts(QWidget& window, const CostTexts& c) {
  const std::pair<const char*, const std::optional<std::string>*> cells[] = {
      {"SLE_OCOZUM_MAL", &c.SLE_OCOZUM_MAL},     {"SLE_COZUM_MAL", &c.SLE_COZUM_MAL},
      {"SLE_COZUM_FARKI", &c.SLE_COZUM_FARKI},   {"SLE_KCOZUM_MAL", &c.SLE_KCOZUM_MAL},
      {"SLE_KCOZUM_FARKI", &c.SLE_KCOZUM_FARKI}, {"SLE_MCOZUM_MAL", &c.SLE_MCOZUM_MAL},
      {"SLE_MCOZ_FARKI", &c.SLE_MCOZ_FARKI},     {"SLE_KABYEM", &c.SLE_KABYEM},
      {"SLE_KESYEM", &c.SLE_KESYEM}};
  for (const auto& [name, text] : cells) {
    auto* edit = window.findChild<QLineEdit*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    if (edit != nullptr && *text) edit->setText(QString::fromStdString(**text));
  }
}

void show_status_look(ICONPUSHBUTTON& button, SolveStatusLook look) {
  const StatusLook l = status_look(look);
  button.ICONUP(resource_icon(l.icon));
  button.setToolTip(QString::fromUtf8(l.tooltip));
  button.update();
}

}  // namespace zelk
