// The NRC 2001 input dialog for review: the three pages of a lactating cow and page 1 of a calf.
#include <QComboBox>
#include <QTabWidget>

#include "models/nrc/ui/nrdcatle2001.h"
#include "render_sample.h"

namespace {

std::unique_ptr<QWidget> page(int tab, bool calf) {
  auto dialog = std::make_unique<zelk::nrc::NRDCATLE2001>(nullptr, zelk::nrc::Nrc2001Pages{});
  if (calf) {
    dialog->ODCCB_HAYTIPI->setCurrentIndex(3);
    emit dialog->ODCCB_HAYTIPI->activated(3);
  }
  dialog->ODCTABCONTROL1->setCurrentIndex(tab);
  return dialog;
}

}  // namespace

ZELK_RENDER_SAMPLE("nrc2001_cow_page1", [] { return page(0, false); });
ZELK_RENDER_SAMPLE("nrc2001_cow_page2", [] { return page(1, false); });
ZELK_RENDER_SAMPLE("nrc2001_cow_page3", [] { return page(2, false); });
ZELK_RENDER_SAMPLE("nrc2001_calf_page1", [] { return page(0, true); });
