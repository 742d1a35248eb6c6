// The NRC 1989 dialogs for review: the chooser in report mode and the three input dialogs (the cow with
// status 2 and its share field).
#include <QLineEdit>
#include <QRadioButton>

#include "models/nrc/ui/nrc1989_dialogs.h"
#include "render_sample.h"

namespace {

using zelk::nrc::Nrc1989Field;
using zelk::nrc::nrc1989_form_from_kept;

}  // namespace

ZELK_RENDER_SAMPLE("nrc1989_chooser_report", [] { return std::make_unique<zelk::nrc::STIPISECW>(nullptr, 2); });
ZELK_RENDER_SAMPLE("nrc1989_growing", [] {
  return std::make_unique<zelk::nrc::GROWCATLEDW>(nullptr, nrc1989_form_from_kept(1, {"1.00", "300.00", "700.00", "1"}));
});
ZELK_RENDER_SAMPLE("nrc1989_cow_status2", [] {
  return std::make_unique<zelk::nrc::LACTCATLEDW>(
      nullptr, nrc1989_form_from_kept(2, {"1.00", "600.00", "30.00", "3.50", "210", "3", "0.85", "", "2"}));
});
ZELK_RENDER_SAMPLE("nrc1989_bull", [] {
  return std::make_unique<zelk::nrc::MATBULDW>(nullptr, nrc1989_form_from_kept(3, {"1.00", "800.00"}));
});
