// The settings dialog for review, with a few settings chosen so that every kind of control shows.
#include "render_sample.h"
#include "settings/settings_globals.h"
#include "settings/settings_record.h"
#include "settings/ui/ayarlar_dlg_wind.h"

ZELK_RENDER_SAMPLE("settings_dialog", [] {
  zelk::LRMATRIS = true;
  zelk::set_viewer_flags(1);
  zelk::set_report_section_flags({true, false, true, false, true, false});
  zelk::CAGRBIR = "Kg";
  zelk::CPARABIR = "TL";
  zelk::CMIXCAPA = "1000.00";
  return std::make_unique<zelk::AYARLAR_DLG_WIND>(nullptr);
});
