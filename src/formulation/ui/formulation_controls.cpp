/*
 * Creates and updates the controls that the formulation windows have in common, all placed in
 * dialog units. The cost edits and the status button are reached by object name or by reference,
 * so the names given when they are created must match the ones looked up here. The entry-basis
 * combo keeps the active problem's NRASYONBAZ and the feed grid's values in step. The remaining
 * helpers open the producer-detail list and the about box, and close a child window through its
 * frame.
 */
#include "formulation/ui/formulation_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "shell_api/shell_state.h"
#include "formulation/ui/feed_grid.h"
#include "operations/ui/isletme_rasyon_detay.h"
#include "platform/gui/grid/grid_types.h"
#include "platform/gui/modal_runner.h"
#include "settings/ui/icon_push_button.h"
#include "settings/ui/resource_images.h"
#include "settings/ui/zek_hakkinda.h"

namespace zelk {

QLineEdit* value_edit(QWidget* owner, const char* name, const char* tip, DialogUnitRect rect, const QFont& font,
                      const QColor& brush) {
  // The edit is read-only and takes no focus, so tabbing skips it and only code sets its text; the
  // palette's Base role supplies the background brush.
  auto* edit = new QLineEdit(owner);
  edit->setObjectName(QString::fromUtf8(name));
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setToolTip(QString::fromUtf8(tip));
  edit->setFont(font);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, brush);
  edit->setPalette(palette);
  place_in_dialog_units(*edit, rect);
  return edit;
}

void show_cost_texts(QWidget& window, const CostTexts& c) {
  // These object names must match the names the panels give their edits, because the lookup below
  // searches only the window's direct children.
  const std::pair<const char*, const std::optional<std::string>*> cells[] = {
      {"SLE_OCOZUM_MAL", &c.SLE_OCOZUM_MAL},     {"SLE_COZUM_MAL", &c.SLE_COZUM_MAL},
      {"SLE_COZUM_FARKI", &c.SLE_COZUM_FARKI},   {"SLE_KCOZUM_MAL", &c.SLE_KCOZUM_MAL},
      {"SLE_KCOZUM_FARKI", &c.SLE_KCOZUM_FARKI}, {"SLE_MCOZUM_MAL", &c.SLE_MCOZUM_MAL},
      {"SLE_MCOZ_FARKI", &c.SLE_MCOZ_FARKI},     {"SLE_KABYEM", &c.SLE_KABYEM},
      {"SLE_KESYEM", &c.SLE_KESYEM}};
  for (const auto& [name, text] : cells) {
    auto* edit = window.findChild<QLineEdit*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    // A missing edit (for example a ration-only one already deleted) or a nullopt text leaves the
    // cell as it is; an empty string still overwrites it.
    if (edit != nullptr && *text) edit->setText(QString::fromStdString(**text));
  }
}

void show_status_look(ICONPUSHBUTTON& button, SolveStatusLook look) {
  const StatusLook l = status_look(look);
  button.ICONUP(resource_icon(l.icon));
  button.setToolTip(QString::fromUtf8(l.tooltip));
  button.update();
}

std::pair<QLabel*, QComboBox*> make_entry_basis_controls(QWidget& owner, int label_height) {
  auto* label = new QLabel(QStringLiteral("Feed Ing. entry basis:"), &owner);
  label->setObjectName(QStringLiteral("FT_FMODE"));
  label->setFont(resource_font("Microsoft Sans Serif", 9));
  label->setWordWrap(true);
  place_in_dialog_units(*label, {4, 0, 44, label_height});
  auto* combo = new QComboBox(&owner);
  combo->setObjectName(QStringLiteral("CB_FMODE"));
  combo->setToolTip(QStringLiteral("Feed ingredient entry basis selection"));
  // The combo is left disabled here; nothing in this file enables it.
  combo->setEnabled(false);
  place_in_dialog_units(*combo, {48, 3, 60, 12});
  return {label, combo};
}

void fill_entry_basis(QComboBox& combo) {
  combo.clear();
  combo.addItem(QStringLiteral("Air Dry"), 1);
  combo.addItem(QStringLiteral("DM Based"), 2);
  // The item data is the basis code: 1 is Air Dry and 2 is DM Based. A basis of 2 selects "DM
  // Based"; any other value, including 0, selects "Air Dry".
  combo.setCurrentIndex(active_problem().NRASYONBAZ == 2 ? 1 : 0);
}

bool choose_entry_basis(QComboBox& combo, int index, FeedGrid& feeds) {
  ActiveProblem& p = active_problem();
  const int before = p.NRASYONBAZ;
  // The chosen code is written to the problem before the comparison. Example: the basis was 1 and
  // the user picks index 1, so the code becomes 2, it differs, the problem is marked changed and
  // CHANGEAFTODM runs. Reselecting the basis already in force returns false and marks nothing.
  p.NRASYONBAZ = combo.itemData(index).toInt();
  if (p.NRASYONBAZ == before) return false;
  p.LPARMCHG = true;
  if (p.NRASYONBAZ == 1) {
    feeds.CHANGEDMTOAF();
  } else {
    feeds.CHANGEAFTODM();
  }
  return true;
}

void fill_edit_modes(QComboBox& combo) {
  combo.clear();
  // The item data holds the GridEditMode value, so a caller can cast it back.
  combo.addItem(QStringLiteral("Excel"), static_cast<int>(GridEditMode::Excel));
  combo.addItem(QStringLiteral("Sensitive"), static_cast<int>(GridEditMode::Sensitive));
  combo.addItem(QStringLiteral("Permanent"), static_cast<int>(GridEditMode::Permanent));
  combo.setCurrentIndex(0);
}

void open_producer_detail(QWidget* owner) {
  // With no active server, the detail list gets an empty path.
  auto* detail = new ISLETME_RASYON_DETAY(owner, OAKTSERVER ? OAKTSERVER->path() : std::string());
  // The dialog deletes itself when it closes, so nothing else has to keep or free it.
  detail->setAttribute(Qt::WA_DeleteOnClose);
  detail->show();
}

void open_about(QWidget* owner) {
  // The about box lives on the stack and is destroyed when this function returns.
  ZEKHAKKINDA about(owner);
  run_modal(about);
}

void close_child(QWidget& window) {
  // Inside an MDI area, the window's parent is its QMdiSubWindow frame, and closing the frame
  // removes the whole child; otherwise the widget itself is closed.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
    sub->close();
  } else {
    window.close();
  }
}

}  // namespace zelk
