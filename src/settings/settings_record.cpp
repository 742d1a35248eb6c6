/*
 * Moves settings between the store's record and the globals. Each reader and writer opens its own
 * REGFREECONTROL on the record, checks RESULT, works through PUTSTR or GETSTR and closes with
 * KAPAT, so no access spans two calls. The viewer and report-section globals are reached through
 * arrays of pointers. The flag at index n-1 belongs to number n, which is the number written into
 * the ZRapEd and ZRapFor strings.
 */
#include "settings/settings_record.h"

#include "core/folders.h"
#include "core/library/cipher_keys.h"
#include "core/number_cells.h"
#include "core/settings_store.h"
#include "core/turkish_text.h"
#include "settings/settings_globals.h"

namespace zelk {
namespace {

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only blanks are trimmed; an all-blank text gives an empty string.
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::array<bool*, 6> viewer_flags() {
  // The order is the viewer numbering: ZRapEd value n selects the n-th pointer.
  return {&LVIEWPAD, &LVIEWNOTEPAD, &LVIEWWORDPAD, &LVIEWHTML, &LVIEWPDF, &LVIEWEXCEL};
}

std::array<bool*, 6> section_flags() {
  return {&LRAPFOR1, &LRAPFOR2, &LRAPFOR3, &LRAPFOR4, &LRAPFOR5, &LRAPFOR6};
}

const char* flag_text(bool on) { return on ? "1" : "0"; }

}  // namespace

bool write_settings(const std::vector<std::pair<std::string, std::string>>& keys) {
  REGFREECONTROL store(program_data_dir, std::string(kSettingsRecord), settings_store_key());
  // A RESULT of 0 means the store did not open, so nothing is written.
  if (store.RESULT() == 0) return false;
  for (const auto& [key, value] : keys) store.PUTSTR(key, value, false);
  store.KAPAT();
  return true;
}

std::optional<std::string> read_setting(std::string_view key) {
  REGFREECONTROL store(program_data_dir, std::string(kSettingsRecord), settings_store_key());
  if (store.RESULT() == 0) return std::nullopt;
  std::string value = store.GETSTR(key);
  store.KAPAT();
  return value;
}

bool ACTMATKAYCONT(bool ready_matrix) { return write_settings({{"Zrmdo", flag_text(ready_matrix)}}); }

bool CIKISEBSAKLA(bool save) {
  if (!write_settings({{"ZSakla", flag_text(save)}})) return false;
  // The global changes only once the record has the value, so a failed open leaves both as they
  // were.
  LEBSAKLA = save;
  return true;
}

bool SETREPORTVIEWER(int viewer) { return write_settings({{"ZRapEd", std::to_string(viewer)}}); }

void set_viewer_flags(int viewer) {
  const auto flags = viewer_flags();
  // A viewer outside 1 to 6, including 0, matches no n and clears all six.
  for (int n = 1; n <= 6; ++n) *flags[n - 1] = n == viewer;
}

int viewer_from_flags() {
  const auto flags = viewer_flags();
  for (int n = 1; n <= 6; ++n) {
    if (*flags[n - 1]) return n;
  }
  return 0;
}

std::string report_format_string(const std::array<bool, 6>& ticked) {
  std::string format;
  for (int n = 1; n <= 6; ++n) {
    // Example: ticks at 1, 3 and 5 give "1,3,5,", with the trailing comma kept.
    if (ticked[n - 1]) format += std::to_string(n) + ",";
  }
  return format;
}

void set_report_section_flags(const std::array<bool, 6>& ticked) {
  const auto flags = section_flags();
  for (std::size_t i = 0; i < flags.size(); ++i) *flags[i] = ticked[i];
}

std::array<bool, 6> report_section_flags() {
  std::array<bool, 6> ticked{};
  const auto flags = section_flags();
  for (std::size_t i = 0; i < flags.size(); ++i) ticked[i] = *flags[i];
  return ticked;
}

std::string mixer_capacity_text(std::string_view typed) { return trimmed(SDAYA(typed, 2)); }

bool load_settings_globals() {
  REGFREECONTROL store(program_data_dir, std::string(kSettingsRecord), settings_store_key());
  if (store.RESULT() == 0) return false;
  const std::string rmdo = store.GETSTR("Zrmdo");
  // A blank Zrmdo, as in a record never written, counts as Ready Matrix.
  LRMATRIS = rmdo == "1" || rmdo.empty();
  LEBSAKLA = store.GETSTR("ZSakla") == "1";
  CPARABIR = store.GETSTR("ZParBir");
  CAGRBIR = store.GETSTR("ZAgrBir");
  CMIXCAPA = store.GETSTR("ZMixCapa");
  const std::string viewer = store.GETSTR("ZRapEd");
  // Only a single digit from 1 to 6 selects a viewer; "7", "12" or a blank field gives 0 and
  // clears all flags.
  set_viewer_flags(viewer.size() == 1 && viewer[0] >= '1' && viewer[0] <= '6' ? viewer[0] - '0' : 0);
  std::array<bool, 6> sections{};
  for (const std::string& item : QVSTRING2ARRAY(store.GETSTR("ZRapFor"), ",")) {
    const std::string number = trimmed(item);
    // The empty piece after a trailing comma, and anything that is not one digit from 1 to 6, is
    // skipped, so " 1, 3,5," ticks 1, 3 and 5.
    if (number.size() == 1 && number[0] >= '1' && number[0] <= '6') sections[number[0] - '1'] = true;
  }
  set_report_section_flags(sections);
  LPRGUPD = store.GETSTR("ZPrgUpd") == "1";
  store.KAPAT();
  return true;
}

}  // namespace zelk
