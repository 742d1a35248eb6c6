// The INRA choosers and cattle description dialogs for review: the type chooser, the two second-level
// choosers, and the cattle dialogs with a few fields filled.
#include <QLineEdit>

#include "models/inra/ui/inra_dialogs.h"
#include "render_sample.h"

namespace {

using namespace zelk::inra;

// Sets each named field's text in list order, decoding it as UTF-8, and returns the same dialog.
// Each name has to resolve to a field of the dialog.
template <class Dialog>
std::unique_ptr<Dialog> filled(std::unique_ptr<Dialog> d, std::initializer_list<std::pair<const char*, const char*>> texts) {
  for (const auto& [name, text] : texts) d->field(name)->setText(QString::fromUtf8(text));
  return d;
}

}  // namespace

// The three choosers are shown as built, with nothing filled.
ZELK_RENDER_SAMPLE("inra_type_chooser", [] { return std::make_unique<INRA_TYPE_SELECT_DLG>(nullptr); });
ZELK_RENDER_SAMPLE("inra_sheep_chooser", [] { return std::make_unique<DAIRY_OR_GFINS_DLG>(nullptr); });
ZELK_RENDER_SAMPLE("inra_goat_chooser", [] { return std::make_unique<SVEREN_GROW_DLG>(nullptr); });
ZELK_RENDER_SAMPLE("inra_dairy_cow", [] {
  return filled(std::make_unique<SVEREN_INEK_DLG>(nullptr), {{"SLE_AGIRLIK", "650.0"}, {"SLE_SVERIM", "30.0"}, {"SLE_WOL", "20.0"}});
});
ZELK_RENDER_SAMPLE("inra_beef_cow", [] {
  // The beef cow dialog also takes a civil date. SLE_BDT is set through its member rather than
  // through field().
  auto d = filled(std::make_unique<BEEF_COW_WIND>(nullptr, CivilDate{2026, 5, 15}),
                  {{"SLE_BW", "650.00"}, {"SLE_CAA", "0.000"}, {"SLE_MY", "8.00"}, {"SLE_DG", "0.00"}});
  d->SLE_BDT->setText(QStringLiteral("150226"));
  return d;
});
ZELK_RENDER_SAMPLE("inra_reference_type", [] { return std::make_unique<INRA_TS_FORM>(nullptr); });
ZELK_RENDER_SAMPLE("inra_growing", [] {
  // The growing dialog gets reference type 1 together with that type's caption.
  return filled(std::make_unique<GF_ANIDESC_DLG>(nullptr, 1, reference_type(1).caption),
                {{"SLE_AAGE", "14.00"}, {"SLE_AGIRLIK", "400.00"}, {"SLE_ADG", "1.50"}});
});
ZELK_RENDER_SAMPLE("inra_cull_cow", [] { return std::make_unique<CULL_COW_FORM>(nullptr); });
