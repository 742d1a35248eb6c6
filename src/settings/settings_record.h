// The settings record "ZELK_Did27I" of the settings store and the globals it feeds. Each writer here
// is one complete store access: open, write, commit, close. Nothing stays open between two writers,
// so a failing step leaves the steps before it saved.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelk {

inline constexpr std::string_view kSettingsRecord = "ZELK_Did27I";
// Width of the mixer-capacity field of the record.
inline constexpr std::size_t kMixCapaWidth = 8;

// Opens the record in the program folder, writes the keys and closes it. FALSE when the store could
// not be opened (the store has shown its message); nothing is written then.
bool write_settings(const std::vector<std::pair<std::string, std::string>>& keys);

// One key of the record as stored; nullopt when the store could not be opened.
std::optional<std::string> read_setting(std::string_view key);

// Writes Zrmdo "1" (Ready Matrix) or "0" (Data File). LRMATRIS stays as it is until the next start.
bool ACTMATKAYCONT(bool ready_matrix);
// Writes ZSakla and sets LEBSAKLA when the store opened.
bool CIKISEBSAKLA(bool save);
// Writes ZRapEd as the viewer's number; the caller sets the viewer flags.
bool SETREPORTVIEWER(int viewer);

// Sets the viewer flag of `viewer` (1 to 6) and clears the other five; any other number clears all.
void set_viewer_flags(int viewer);
// The viewer whose flag is TRUE, 0 for none.
int viewer_from_flags();

// The report-section string: the number of each ticked section followed by a comma ("1,3,5,").
std::string report_format_string(const std::array<bool, 6>& ticked);
// LRAPFOR1 to LRAPFOR6 as ticked.
void set_report_section_flags(const std::array<bool, 6>& ticked);
std::array<bool, 6> report_section_flags();

// The typed mixer capacity as the record keeps it: normalised to two decimals and without the blanks
// that right-align it on screen, so that "2500,5" is kept whole as "2500.50".
std::string mixer_capacity_text(std::string_view typed);

// The start-up reading of the record into the globals: LRMATRIS (TRUE also for a blank field),
// LEBSAKLA, LPRGUPD, the viewer flags, the report sections and the three units. FALSE when the store
// could not be opened; the globals are left as they were then.
bool load_settings_globals();

}  // namespace zelk
