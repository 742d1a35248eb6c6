/*
 * Builds the left navigation pane from constant tables. kGroups names six groups in display order,
 * each pointing at its item array, and kImages gives the pictures that items pick by 1-based
 * number. The constructor creates the bar, registers this pane as its listener, loads the images
 * and groups once and places the bar, and each item starts in its table's enabled state. A click
 * comes back through OLBITEMCLICKED and is sent to the host as a command named after the item.
 */
#include "app/shell/okolbar_dlg.h"

#include <QApplication>

#include "shell_api/ui/shell_host.h"
#include "platform/gui/dialog_units.h"
#include "settings/ui/resource_images.h"

namespace zelk {

namespace {

// Image numbers count from 1 into kImages: image 1 is its first name and image 16 its sixteenth.
constexpr NavigationItemDesc kEntries[] = {
    {"YM_GIRIS", "Feed Ingredient Data", 1, true},        {"BM_GIRIS", "Nutrient Data", 2, true},
    {"AMAT_GIRIS", "Active Matrix Writing", 3, false},    {"BMO_GIRIS", "Nutrient Ratios", 4, false},
    {"YMGRUBU", "Feed Ingredient Groups", 5, false},
};
constexpr NavigationItemDesc kDual[] = {
    {"YM_BM_BIR_GIRIS", "Feed Ingredient + Nutrient", 6, false},
    {"BM_BMO_GIR", "Nutrient + Nutrient Ratios", 7, false},
    {"YM_YMG_GIR", "Feed Ingredient + FI Group", 8, false},
};
constexpr NavigationItemDesc kMultiple[] = {{"KMPKTPENCERE", "Quadruple Data Entry Window", 16, false}};
constexpr NavigationItemDesc kSolutions[] = {
    {"COZUM", "Optimal", 9, false},
    {"ZMANCOZUM", "Manuel", 10, false},
    {"NRCSAMPLEFEED", "NRC-2001 Dairy", 11, true},
    {"NASEMSAMFEED", "NASEM-2021 Dairy", 12, true},
};
// The requirement reports show the pictures of the two ration evaluations.
constexpr NavigationItemDesc kEstimates[] = {
    {"NREQESTIMATE", "NRC-Estimates", 11, true},
    {"INRA_NUT_REQ_REP", "INRA-Estimates", 12, true},
};
constexpr NavigationItemDesc kReports[] = {
    {"AMATREPORT", "Active Matrix", 17, false},
    {"HMFIATLIST", "Feed Ingredient Prices", 18, true},
};

// The first group's name is the header made active when the bar is built.
constexpr NavigationGroupDesc kGroups[] = {
    {"AKTIF_PROBLEM_GIRISLERI", "Active Problem Entries", kEntries},
    {"IKILI_PENCERELER", "Dual Data Entry Window", kDual},
    {"COKLU_PENCERELER", "Multiple Entry Window", kMultiple},
    {"COZUMLER", "Solutions", kSolutions},
    {"NRQESTIMATE", "Nutrient Req. Reports", kEstimates},
    {"VERI_RAPORU", "Data Reports", kReports},
};

// Pictures 13, 14, 15 and 19 are in the list but shown by no item.
constexpr const char* kImages[] = {"ICON_DEPENSE", "ICON_COMPTES", "HALICO",   "ICON_AA",  "ICON_RECETTE",
                                   "YMBM2",        "BMBMO2",       "YMYMG2",   "RUNMODE",  "RUNMODE2",
                                   "RUNMODE3",     "RUNMODE4",     "RUNMODE5", "RUNMODE6", "RUNMODE7",
                                   "DORTLUP",      "REPORT1",      "REPORT2",  "REPORT3"};

}  // namespace

std::span<const NavigationGroupDesc> navigation_groups() { return kGroups; }

OKOLBARDLG::OKOLBARDLG(QWidget* owner, ShellHost* host) : QWidget(owner), host_(host) {
  setObjectName("OKOLBARDLG");
  // The initial size is given in dialog units and converted to pixels.
  resize(dialog_size_to_pixels(112, 189));
  ODCOOBAR = new OUTLOOKBAR(this);
  ODCOOBAR->setObjectName("OOBAR");
  ODCOOBAR->set_listener(this);
  CREATEOUTLOOKBAR();
  UPDATEBAR();
}

void OKOLBARDLG::CREATEOUTLOOKBAR() {
  std::vector<QIcon> images;
  // Icons are loaded in kImages order, so position i in the list is image number i+1.
  for (const char* name : kImages) images.push_back(resource_icon(name));
  ODCOOBAR->set_IMAGELIST(std::move(images), 32);
  for (const NavigationGroupDesc& group : kGroups) {
    // Items move into their header, and headers into the bar.
    auto header = std::make_unique<OUTLOOKBARHEADER>(group.name, group.caption);
    for (const NavigationItemDesc& desc : group.items) {
      auto item = std::make_unique<OUTLOOKBARITEM>(desc.name, desc.caption, desc.image);
      if (desc.enabled) item->ENABLE();
      else item->DISABLE();
      header->ADDITEM(std::move(item));
    }
    ODCOOBAR->ADDHEADER(std::move(header));
  }
  ODCOOBAR->set_ACTIVEHEADER("AKTIF_PROBLEM_GIRISLERI");
  ODCOOBAR->set_STYLE(OutlookBarStyle::NEWSTYLE);
  ODCOOBAR->set_ITEMSPACING(8);
  ODCOOBAR->set_HEADERHEIGHT(30);
  ODCOOBAR->set_HILITEBACKGROUNDCOLOR(QApplication::palette().color(QPalette::Button));
  ODCOOBAR->set_BACKGROUNDCOLOR(QColor(127, 127, 127));
}

// Placing the bar repaints it also when its size stays: a header opened by program shows only then.
void OKOLBARDLG::UPDATEBAR() {
  // The bar gets a 2-pixel margin on each side: a pane 190 wide gets a bar 186 wide.
  ODCOOBAR->setGeometry(2, 2, width() - 4, height() - 4);
  ODCOOBAR->UPDATE();
}

void OKOLBARDLG::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UPDATEBAR();
}

void OKOLBARDLG::OLBITEMCLICKED(OUTLOOKBARITEM& item) {
  // Without a host, a click does nothing.
  if (host_ != nullptr) host_->SEND(item.NAMESYM);
}

}  // namespace zelk
