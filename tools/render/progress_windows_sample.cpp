// The progress window mid-solve and the notice window with a caller's text.
#include <memory>

#include "platform/gui/actalert.h"
#include "platform/gui/alert.h"
#include "platform/gui/dialog_units.h"
#include "render_sample.h"

ZELK_RENDER_SAMPLE("actalert", [] {
  auto window = std::make_unique<zelk::ACTALERT>(nullptr);
  for (int i = 0; i < 7; ++i) window->COUNTER();
  return std::unique_ptr<QWidget>(std::move(window));
});

ZELK_RENDER_SAMPLE("alert", [] {
  auto window = std::make_unique<zelk::ALERT>(nullptr);
  window->AMESS("Feed prices are being saved... Please wait!");
  return std::unique_ptr<QWidget>(std::move(window));
});
