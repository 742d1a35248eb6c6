/*
 * Builds the modeless Producer Detail list and fills it once, in the constructor, from
 * producer_detail_rows for the given problem path. A three-column tree with no root decoration,
 * sorting or clickable headers shows one item per row over a background bitmap. The OK button only
 * closes the window.
 */
#include "operations/ui/isletme_rasyon_detay.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "controls/ui/control_subclasses.h"
#include "operations/producer_detail.h"
#include "operations/ui/ops_dialog_parts.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {

ISLETME_RASYON_DETAY::ISLETME_RASYON_DETAY(QWidget* owner, const std::string& open_problem_path)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(false);
  setWindowTitle(QStringLiteral("Producer Detail"));
  setWindowIcon(resource_icon("ZEKTOD"));
  size_dialog_in_dialog_units(*this, 304, 171);
  LV_ISLRDETAY = new QTreeWidget(this);
  LV_ISLRDETAY->setObjectName(QStringLiteral("LV_ISLRDETAY"));
  place_in_dialog_units(*LV_ISLRDETAY, {4, 3, 296, 141});
  LV_ISLRDETAY->setRootIsDecorated(false);
  LV_ISLRDETAY->setSortingEnabled(false);
  LV_ISLRDETAY->header()->setSectionsClickable(false);
  QPalette palette = LV_ISLRDETAY->viewport()->palette();
  palette.setBrush(QPalette::Base, QBrush(resource_bitmap("BMPBACK")));
  LV_ISLRDETAY->viewport()->setPalette(palette);
  auto* ok = new OKPUSHBUTTON(this, 101, QStringLiteral("&Ok"));
  ops_place_button(*ok, "PBTAMAM", QStringLiteral("Okey"), {130, 147, 44, 15});
  ok->setDefault(true);
  // OK is wired to close, so the window has no result for a caller to read.
  connect(ok, &QPushButton::clicked, this, &QDialog::close);

  const auto rows = producer_detail_rows(open_problem_path);
  // With no rows the list gets no headers and no items, and AUTOSIZE is not called.
  if (rows.empty()) return;
  LV_ISLRDETAY->setHeaderLabels({QStringLiteral("No"), QStringLiteral("Operation"), QStringLiteral("Mixe Feed/Ration")});
  // Items appear in the order producer_detail_rows returns them, since sorting is off.
  for (const ProducerDetailRow& row : rows) {
    new QTreeWidgetItem(LV_ISLRDETAY, {QString::fromStdString(row.NUM), QString::fromStdString(row.ISLDESC),
                                       QString::fromStdString(row.RKYDESC)});
  }
  AUTOSIZE(*LV_ISLRDETAY);
}

}  // namespace zelk
