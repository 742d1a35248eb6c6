// The feed and nutrient pickers, the list-choice and limit dialogs, the still-open note and the
// record-navigation arrows for review, over small libraries written into a scratch operation folder.
#include <QHBoxLayout>
#include <QPushButton>
#include <QComboBox>

#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "formulation/library_writer.h"
#include "formulation/ui/acik_ya_dlg.h"
#include "formulation/ui/feed_picker.h"
#include "formulation/ui/limit_dialogs.h"
#include "formulation/ui/list_choice_dialogs.h"
#include "formulation/ui/nutrient_picker.h"
#include "render_sample.h"
#include "settings/ui/resource_image_classes.h"

namespace {

using zelk::test::LibraryFeed;

// Points the operation folder at the samples' own libraries while a picker opens, and back after, so
// the other samples see the folder they expect.
class SampleOperation {
 public:
  // Saves the current folder, points CISLPATH at picker_samples under the scratch HOME that main
  // sets, and writes the libraries there.
  SampleOperation() : previous_(zelk::CISLPATH) {
    zelk::CISLPATH = std::string(getenv("HOME")) + "/picker_samples";
    write_once();
  }
  // The restore runs when the local object goes out of scope, after the picker has been built in
  // each sample.
  ~SampleOperation() { zelk::CISLPATH = previous_; }

 private:
  static void write_once();
  std::string previous_;
};

// The static flag means the libraries are written only the first time, however many
// SampleOperation objects are made.
void SampleOperation::write_once() {
  static bool done = false;
  if (done) return;
  done = true;
  // Six nutrients; every feed below lists its six values in this same order.
  const std::vector<zelk::test::LibraryNutrient> nutrients = {
      {"DM", "%"}, {"CP", "%"}, {"NE_L", "Mcal/Kg"}, {"NDF", "%"}, {"CA", "%"}, {"P", "%"}};
  const std::vector<LibraryFeed> feeds = {
      {"Arpa", "Tahıl", "      0.250", {"      89.00", "      11.50", "       1.86", "      19.00", "       0.05", "       0.35"}},
      {"Mısır", "Tahıl", "      0.300", {"      88.00", "       9.00", "       2.01", "       9.50", "       0.02", "       0.28"}},
      {"Buğday kepeği", "Yan ürün", "      0.180", {"      89.00", "      17.00", "       1.60", "      42.00", "       0.13", "       1.18"}},
      {"Soya küspesi", "Protein", "      0.600", {"      90.00", "      49.00", "       2.13", "      10.00", "       0.30", "       0.70"}},
      {"İnce kepek", "Yan ürün", "      0.200", {"      89.00", "      15.00", "       1.70", "      35.00", "       0.12", "       1.00"}},
      {"Kireç taşı", "Mineral", "      0.050", {"      99.00", "       0.00", "       0.00", "       0.00", "      38.00", "       0.02"}},
      {"Yonca kuru otu", "Kaba yem", "      0.220", {"      90.00", "      18.00", "       1.30", "      42.00", "       1.40", "       0.25"}},
  };
  // The dry-matter library gets seven feeds. The INRA library gets three, with the same nutrients
  // and two extra text fields each.
  zelk::test::write_library(zelk::FeedLibrary::DryMatter, nutrients, feeds);
  const std::vector<LibraryFeed> inra = {
      {"Dicalcium phosphate", "Minerals", "  0.90", {"      97.00", "       0.00", "       0.00", "       0.00", "      23.00", "      18.00"}, "MN0001", ""},
      {"Calcium carbonate", "Minerals", "  0.10", {"      99.00", "       0.00", "       0.00", "       0.00", "      38.00", "       0.00"}, "MN0002", ""},
      {"Sodium chloride", "Minerals", "  0.20", {"      99.00", "       0.00", "       0.00", "       0.00", "       0.00", "       0.00"}, "MN0003", ""},
  };
  zelk::test::write_library(zelk::FeedLibrary::Inra2018, nutrients, inra);
}

// Clears the active problem and gives it a new header of the given type and requirement system.
// The feed and nutrient pickers use system 1, the INRA ones system 2.
void problem(char type, int system) {
  zelk::ActiveProblem& p = zelk::active_problem();
  p.reset();
  p.AAKTPARM = zelk::new_problem_header(type, "", "", "", system);
  p.NREQSYSTEM = system;
}

// The four arrows as the editors show them, then at four times their size to show their pixels.
std::unique_ptr<QWidget> navigation_arrows() {
  // The buttons are children of the strip, so they go with it when the sample widget is destroyed.
  auto strip = std::make_unique<QWidget>();
  auto* row = new QHBoxLayout(strip.get());
  // The first four buttons show the arrows at the editors' 16 by 16 size, each with its tool tip.
  const std::pair<QPixmap, const char*> arrows[] = {{zelk::SOLBAS(), "Go top"},
                                                    {zelk::SOLAKAY(), "Go to previous record"},
                                                    {zelk::SAGAKAY(), "Go to next record"},
                                                    {zelk::SAGBAS(), "Go to last record"}};
  for (const auto& [picture, tip] : arrows) {
    auto* button = new QPushButton(strip.get());
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(QString::fromUtf8(tip));
    row->addWidget(button);
  }
  // The same four pictures are requested at 64 by 64 and shown at that size, so their pixels can
  // be seen.
  for (const QPixmap& picture : std::initializer_list<QPixmap>{zelk::SOLBAS(std::nullopt, 64, 64), zelk::SOLAKAY(std::nullopt, 64, 64),
                                 zelk::SAGAKAY(std::nullopt, 64, 64), zelk::SAGBAS(std::nullopt, 64, 64)}) {
    auto* button = new QPushButton(strip.get());
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(64, 64));
    row->addWidget(button);
  }
  return strip;
}

// Ten nutrient names shared by the single and multiple choice dialogs.
const std::vector<std::string> kNames = {"DM", "CP", "NE_L", "NDF", "ADF", "CA", "P", "MG", "NA", "K"};

}  // namespace

// The group is chosen, the row is selected, then the search is opened and its text typed, so the
// picture shows both the selection and the search field.
ZELK_RENDER_SAMPLE("feed_picker", [] {
  SampleOperation operation;
  problem('G', 1);
  auto d = std::make_unique<zelk::DATADLGSENSITIVESEARCH>(nullptr, "");
  d->ODCCBGROUPS->setCurrentIndex(1);
  d->ODCBROWSER->go_to(2, 1);
  d->CHKSELECT();
  d->SEARCHOPEN();
  d->ODCSEARCHFIELD->setText("mı");
  return std::unique_ptr<QWidget>(std::move(d));
});

ZELK_RENDER_SAMPLE("inra_feed_picker", [] {
  SampleOperation operation;
  problem('G', 2);
  auto d = std::make_unique<zelk::INR_DDLGSENSITIVESEARCH>(nullptr);
  d->ODCCB_YM_TYPE->setCurrentIndex(3);
  d->ODCBROWSER->go_to(1, 1);
  d->CHKSELECT();
  return std::unique_ptr<QWidget>(std::move(d));
});

ZELK_RENDER_SAMPLE("nutrient_picker", [] {
  SampleOperation operation;
  problem('G', 1);
  auto d = std::make_unique<zelk::BBESMADEKLE_DLG>(nullptr);
  d->ODCBROWSER->go_to(2, 1);
  d->CHKSELECT();
  return std::unique_ptr<QWidget>(std::move(d));
});

ZELK_RENDER_SAMPLE("inra_nutrient_picker", [] {
  SampleOperation operation;
  problem('G', 2);
  return std::unique_ptr<QWidget>(std::make_unique<zelk::INRA_BBESMADEKLE_DLG>(nullptr));
});

ZELK_RENDER_SAMPLE("single_choice_dialog", [] {
  auto d = std::make_unique<zelk::BCHOICE>(nullptr, "Numerator", kNames);
  d->grid()->go_to(3, 1);
  d->CHKSELECT();
  return std::unique_ptr<QWidget>(std::move(d));
});

ZELK_RENDER_SAMPLE("multiple_choice_dialog", [] {
  auto d = std::make_unique<zelk::BMARKTOPBOT>(nullptr, "Affiliated Nutrients", kNames);
  // Three rows are marked one after another, each at column 3.
  for (int row : {2, 5, 9}) {
    d->grid()->go_to(row, 3);
    d->CHKSELECT();
  }
  return std::unique_ptr<QWidget>(std::move(d));
});

ZELK_RENDER_SAMPLE("group_percentage_dialog", [] {
  problem('G', 1);
  zelk::ActiveProblem& p = zelk::active_problem();
  // The dialog reads a DMI nutrient from the active problem, given an eleven-cell row whose BMFIX
  // cell holds the amount.
  p.AAKTBMADI = {"DMI"};
  p.AAKTBM = {zelk::CellRow(11, zelk::kBlankCell)};
  p.AAKTBM[0][zelk::nutrient_col::BMFIX] = "     22.500";
  auto d = std::make_unique<zelk::YZDE_GRUP_GIR>(nullptr, 3);
  d->CB_OYZDE->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, so the signal is emitted by hand to run what a user's
  // choice would.
  emit d->CB_OYZDE->activated(2);
  return std::unique_ptr<QWidget>(std::move(d));
});

ZELK_RENDER_SAMPLE("dmi_safety_margin_dialog", [] { return std::make_unique<zelk::KMTEMNIYET_DLG>(nullptr); });

ZELK_RENDER_SAMPLE("still_open_note", [] { return std::make_unique<zelk::ACIKYADLG>(nullptr); });

// The function is registered as it is, since it already returns a widget.
ZELK_RENDER_SAMPLE("navigation_arrows", navigation_arrows);
