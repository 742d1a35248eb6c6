// The INRA sheep and goat description dialogs for review: the lamb at 40 kg, the ewe grazing "More",
// the dairy goat at pasture and the kid, with a few fields filled.
#include <QComboBox>
#include <QLineEdit>

#include "models/inra/ui/sheep_goat_dialogs.h"
#include "render_sample.h"

namespace {

using namespace zelk::inra;

// Same helper as in the cattle sample. Each copy lives in its own file's anonymous namespace, so
// the two do not clash.
template <class Dialog>
std::unique_ptr<Dialog> filled(std::unique_ptr<Dialog> d,
                               std::initializer_list<std::pair<const char*, const char*>> texts) {
  for (const auto& [name, text] : texts) d->field(name)->setText(QString::fromUtf8(text));
  return d;
}

}  // namespace

ZELK_RENDER_SAMPLE("inra_lamb", [] {
  auto d = std::make_unique<LAMB_GFINISH_DLG>(nullptr);
  // Only the CB_LW list is set, to index 5. No text fields are filled.
  d->list("CB_LW")->setCurrentIndex(5);
  return d;
});
ZELK_RENDER_SAMPLE("inra_ewe_more", [] {
  auto d = filled(std::make_unique<SEWE_SD_DLG>(nullptr), {{"SLE_LW", "70.00"}, {"SLE_BWADU", "75.00"},
                                                           {"SLE_MY", "2.00"}, {"SLE_DIM", "28.00"},
                                                           {"SLE_WBL", "20.00"}, {"SLE_ADGLIT", "0.50"}});
  // The list index is set after the text fields are filled.
  d->list("CB_OMESS")->setCurrentIndex(3);
  return d;
});
ZELK_RENDER_SAMPLE("inra_dairy_goat_pasture", [] {
  auto d = filled(std::make_unique<DAIRY_GOAT_DWIND>(nullptr),
                  {{"SLE_AGE", "36.00"}, {"SLE_LW", "60.00"}, {"SLE_MY", "3.00"}, {"SLE_WOL", "10.00"},
                   {"SLE_DG", "0.00"}, {"SLE_KONMIK", "0.800"}, {"SLE_CP", "160.00"}});
  // CB_DURUM is set to index 1 after the seven fields are filled.
  d->list("CB_DURUM")->setCurrentIndex(1);
  return d;
});
ZELK_RENDER_SAMPLE("inra_young_goat", [] {
  // The kid dialog only has text fields filled, with no list choice.
  return filled(std::make_unique<GROW_YGOAT_WIND>(nullptr),
                {{"SLE_AGE", "4.00"}, {"SLE_LW", "20.00"}, {"SLE_ADG", "0.150"}, {"SLE_BWADU", "60.00"}});
});
