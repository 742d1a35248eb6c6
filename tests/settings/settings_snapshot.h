// The settings globals as a test found them, put back when it ends: other suites rely on their start
// values.
#pragma once

#include <array>
#include <string>

#include "settings/settings_globals.h"
#include "settings/settings_record.h"
#include "solver/solver_globals.h"
#include "shell_api/shell_state.h"

namespace zelk::test {

class SettingsSnapshot {
 public:
  SettingsSnapshot()
      : rmatris_(LRMATRIS), prgupd_(LPRGUPD), ebsakla_(LEBSAKLA), viewer_(viewer_from_flags()),
        sections_(report_section_flags()), units_{CPARABIR, CAGRBIR, CMIXCAPA} {}
  ~SettingsSnapshot() {
    LRMATRIS = rmatris_;
    LPRGUPD = prgupd_;
    LEBSAKLA = ebsakla_;
    set_viewer_flags(viewer_);
    set_report_section_flags(sections_);
    CPARABIR = units_[0];
    CAGRBIR = units_[1];
    CMIXCAPA = units_[2];
  }
  SettingsSnapshot(const SettingsSnapshot&) = delete;
  SettingsSnapshot& operator=(const SettingsSnapshot&) = delete;

 private:
  bool rmatris_, prgupd_, ebsakla_;
  int viewer_;
  std::array<bool, 6> sections_;
  std::array<std::string, 3> units_;
};

// The globals as a start has them before the settings record is read.
inline void clear_settings_globals() {
  LRMATRIS = LPRGUPD = LEBSAKLA = false;
  set_viewer_flags(0);
  set_report_section_flags({});
  CPARABIR.clear();
  CAGRBIR.clear();
  CMIXCAPA.clear();
}

}  // namespace zelk::test
