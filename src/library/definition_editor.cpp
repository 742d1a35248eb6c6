/*
 * Holds the rows of one nutrient-definition table in memory and carries out the editor's row
 * commands on them, with every question and warning shown through owner. open must run first: it
 * creates a missing table, reads the rows, maps them to the library's source columns and keeps the
 * library's key column names for the duplicate check. The commands keep NUM in step with row order
 * and set flags: BMCHANGE when the rows must be written, ALAN3DEG when the library's nutrient
 * columns change too, and LBOSKAYIT when a blank row may be left behind. KAYDET and SONKONT read
 * those flags to choose between writing the definitions alone and rebuilding the library pair.
 */
#include "library/definition_editor.h"

#include <algorithm>
#include <filesystem>

#include "core/file_helpers.h"
#include "core/library/feed_library_layouts.h"
#include "core/messages.h"
#include "library/library_kind.h"
#include "library/library_rebuild.h"
#include "library/library_rows.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {
namespace {

constexpr const char* kAddFailed = "Adding record failed...\r\n\r\nThen try again later!";

// Empty text becomes width blanks so the dialog gets a field of that size; non-empty text comes
// back unchanged, neither padded nor cut.
std::string padded(const std::string& text, std::size_t width) {
  return text.empty() ? std::string(width, ' ') : text;
}

// The library's columns before its nutrients; the layout's when the table cannot be read.
std::vector<std::string> read_key_columns(const std::string& library_path) {
  std::vector<DbfField> fields;
  DbfTable table;
  if (std::filesystem::exists(library_path) && table.open(library_path, {.shared = true, .read_only = true})) {
    fields = table.fields();
    table.close();
  } else {
    // A missing or unreadable library falls back to the layout of its known kind; an unknown file
    // name leaves fields empty.
    if (const FeedLibraryInfo* info = library_info_of(library_path)) fields = feed_library_fields(info->library);
  }
  std::vector<std::string> names;
  // The leading fields before the nutrients are the key columns whose names a new abbreviation may
  // not reuse.
  const int keys = library_key_columns(library_path, fields);
  for (int c = 0; c < keys; ++c) names.push_back(fields[static_cast<std::size_t>(c)].name);
  return names;
}

}  // namespace

bool DefinitionEditor::open(const std::string& library_path, const std::string& definition_path) {
  crmfile_ = library_path;
  cbmfile_ = definition_path;
  // A table is created only when none exists. "INRA2018" and "NASEM21" pick their own creators,
  // and any other CRMTYPE takes the NRC one.
  if (!std::filesystem::exists(definition_path)) {
    const bool created = CRMTYPE == "INRA2018"  ? CREATEDATAFILE_INR(definition_path, library_path)
                         : CRMTYPE == "NASEM21" ? CREATEDATAFILE_NAS(definition_path, library_path)
                                                : CREATEDATAFILE_NRC(definition_path, library_path);
    if (!created) return false;
  }
  auto rows = read_definition_rows(definition_path);
  if (!rows) return false;
  rows_ = std::move(*rows);
  DbfTable table;
  std::vector<DbfField> fields;
  if (std::filesystem::exists(library_path) && table.open(library_path, {.shared = true, .read_only = true})) {
    fields = table.fields();
    table.close();
  }
  // fields stays empty when the library cannot be read, although key_columns_ below still comes
  // from the layout fallback.
  map_source_columns(rows_, fields, library_key_columns(library_path, fields));
  key_columns_ = read_key_columns(library_path);
  return true;
}

bool DefinitionEditor::buttons_disabled() const { return CRMTYPE == "NRC2001"; }

bool DefinitionEditor::grow() {
  // can_grow is asked up to three times, and the warning appears once, after the third refusal.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (can_grow()) return true;
  }
  notice_box(owner, "Warning...", kAddFailed);
  return false;
}

void DefinitionEditor::renumber_from(int r) {
  // Deleting row 3 of 5 renumbers the rows that follow as 3 and 4; an r below 1 starts at the
  // first row.
  for (int i = std::max(r, 1); i <= row_count(); ++i) rows_[static_cast<std::size_t>(i - 1)].NUM = i;
}

bool DefinitionEditor::is_reserved(int r, std::initializer_list<const char*> names) const {
  if (r < 1 || r > row_count()) return false;
  const std::string a = trim_blanks(rows_[static_cast<std::size_t>(r - 1)].ABRRE);
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return same_field_name(a, n); });
}

int DefinitionEditor::BMEKLE(int r) {
  const auto blank = std::find_if(rows_.begin(), rows_.end(),
                                  [](const DefinitionRow& row) { return trim_blanks(row.ABRRE).empty(); });
  // An existing blank row is reused before any row is added, so repeated Adds do not pile up blank
  // rows; LBOSKAYIT lets SONKONT drop whatever blanks remain.
  if (!rows_.empty() && blank != rows_.end()) {
    LBOSKAYIT = true;
    return static_cast<int>(blank - rows_.begin()) + 1;
  }
  if (!grow()) return r;
  rows_.push_back({row_count() + 1, "", "", "", std::nullopt, 0});
  LBOSKAYIT = true;
  return row_count();
}

int DefinitionEditor::INSBLNKREC(int r) {
  // With no rows there is no position to insert at, and 0 means no current row.
  if (rows_.empty()) return 0;
  LBOSKAYIT = true;
  int p = std::clamp(r, 1, row_count());
  // A blank row never goes before a dry-matter row. With "DM" at row 1 and r = 1, p becomes 2.
  // With the reserved row last of 3, p becomes 4 and the row is appended.
  if (is_reserved(p, {"KM", "DM", "FD_DM"})) ++p;
  if (!grow()) return r;
  rows_.insert(rows_.begin() + (p - 1), DefinitionRow{p, "", "", "", std::nullopt, 0});
  renumber_from(p);
  return p;
}

int DefinitionEditor::BMDELETE(int r) {
  if (r < 1 || r > row_count()) return r;
  const std::string a = trim_blanks(rows_[static_cast<std::size_t>(r - 1)].ABRRE);
  // Checked before any question, so a reserved row is refused without asking.
  if (is_reserved(r, {"KM", "DM", "FD_DM"})) {
    ERRMESS(owner, "Hata...", a + " reserved nutrient, don't delete!");
    return r;
  }
  if (ask(owner, "Warning...", "The selected nutrient is being deleted!", BoxButtons::YesNo, BoxAnswer::No) !=
      BoxAnswer::Yes) {
    return r;
  }
  // Only a row with an abbreviation has a library column to lose; a blank row needs just the first
  // confirmation.
  if (!a.empty() &&
      ask(owner, "Warning...",
          "If the selected nutrient is deleted, this field\r\nwill also be removed from the Reference Matrix!"
          "\r\n\r\nAre you sure about what you are doing?",
          BoxButtons::YesNo, BoxAnswer::No) != BoxAnswer::Yes) {
    return r;
  }
  rows_.erase(rows_.begin() + (r - 1));
  // Removing a blank row sets no flag, because neither the saved rows nor the columns change.
  if (!a.empty()) {
    BMCHANGE = true;
    ALAN3DEG = true;
  }
  // Deleting row 4 of 4 returns 3, and deleting the only row returns 0.
  if (r > row_count()) return row_count();
  renumber_from(r);
  return r;
}

std::array<std::string, 4> DefinitionEditor::property_texts(int r) const {
  if (r < 1 || r > row_count()) return {std::string(30, ' '), std::string(15, ' '), std::string(11, ' '), std::string(5, ' ')};
  const DefinitionRow& row = rows_[static_cast<std::size_t>(r - 1)];
  std::string decimals(5, ' ');
  // DECIM 12 gives "   12"; an absent or zero DECIM stays five blanks.
  if (row.DECIM && *row.DECIM != 0) {
    const std::string digits = std::to_string(*row.DECIM);
    decimals = std::string(5 - std::min<std::size_t>(5, digits.size()), ' ') + digits;
  }
  return {padded(trim_right_blanks(row.NAME), 30), padded(trim_right_blanks(row.ABRRE), 15),
          padded(trim_right_blanks(row.UNIT), 11), decimals};
}

bool DefinitionEditor::apply_properties(int r, const NutrientProperties& result) {
  if (r < 1 || r > row_count()) return false;
  DefinitionRow& row = rows_[static_cast<std::size_t>(r - 1)];
  if (result.LADEG) {
    const std::string a = trim_blanks(result.SKISALTMA);
    // A row that already has an abbreviation refuses the new one.
    if (!trim_blanks(row.ABRRE).empty()) return false;
    if (!is_column_name(a, true)) {
      notice_box(owner, "Warning...",
                 "The abbreviation \"" + a +
                     "\" cannot name a column of the reference matrix!\r\n\r\nUse at most 10 letters, digits or \"_\", "
                     "beginning with a letter.");
      return false;
    }
    // Comparison ignores case, so a typed "FD_DM" is refused when any row holds "Fd_DM".
    const bool used =
        std::any_of(rows_.begin(), rows_.end(), [&](const DefinitionRow& o) { return same_field_name(trim_blanks(o.ABRRE), a); }) ||
        std::any_of(key_columns_.begin(), key_columns_.end(), [&](const std::string& k) { return same_field_name(k, a); });
    if (used) {
      notice_box(owner, "Warning...", "The entered nutrient is present in the reference matrix!");
      return false;
    }
    row.ABRRE = a;
    ALAN3DEG = true;
    BMCHANGE = true;
  }
  if (result.LBDEG) {
    row.NAME = trim_blanks(result.SBMADI);
    row.UNIT = trim_blanks(result.SBRIM);
    // Text other than a single digit 0 to 9 stores 0 decimals.
    row.DECIM = decimals_from_text(result.SDESIM).value_or(0);
    BMCHANGE = true;
  }
  return result.LADEG || result.LBDEG;
}

void DefinitionEditor::BMSSEC(int r) {
  if (r < 1 || r > row_count()) return;
  NSECKAYIT = r;
  // Here "WEIGHT" takes the place of "KM". Clearing NSECKAYIT makes a following BMSKAYDIR end
  // without moving a row.
  if (is_reserved(r, {"WEIGHT", "DM", "FD_DM"})) {
    notice_box(owner, "Warning...",
               trim_blanks(rows_[static_cast<std::size_t>(r - 1)].ABRRE) + " Reserved field, do not try to slide...");
    NSECKAYIT = 0;
    return;
  }
  slide_enabled = true;
}

int DefinitionEditor::BMSKAYDIR(int r) {
  if (!slide_enabled || rows_.empty()) return r;
  const int s = NSECKAYIT;
  int b = std::clamp(r, 1, row_count());
  // As with an insert, a target on a dry-matter row shifts one down, so the moved row lands after
  // it.
  if (is_reserved(b, {"KM", "DM", "FD_DM"})) ++b;
  // The move goes through a blank row as an insert does, so it fails as an insert would.
  if (!grow()) return r;
  // The move stays armed when growth is refused, because this flag clears only after growth
  // succeeds.
  slide_enabled = false;
  if (s < 1 || s > row_count() || s == b) return std::min(b, row_count());
  // Moving down, the erase shifts later rows up one. With 5 rows, moving row 2 to row 4 puts it at
  // position 3, just before the old 4th row; moving row 4 to row 2 puts it at position 2.
  const int to = s < b ? b - 1 : b;
  DefinitionRow moved = rows_[static_cast<std::size_t>(s - 1)];
  rows_.erase(rows_.begin() + (s - 1));
  rows_.insert(rows_.begin() + (to - 1), std::move(moved));
  // Every row between the two positions may have shifted, so the whole table is renumbered.
  renumber_from(1);
  BMCHANGE = true;
  ALAN3DEG = true;
  return to;
}

void DefinitionEditor::BOSKAYSIL() {
  rows_.erase(std::remove_if(rows_.begin(), rows_.end(),
                             [](const DefinitionRow& row) { return trim_blanks(row.ABRRE).empty(); }),
              rows_.end());
  LBOSKAYIT = false;
}

bool DefinitionEditor::KAYDET() {
  if (!BMCHANGE && !ALAN3DEG) return true;
  if (ALAN3DEG) {
    // A changed column set takes the rebuild path instead of write_definitions. Both flags clear
    // only after the rebuild succeeds, and the backup is then offered.
    if (!rebuild_library_pair(owner, crmfile_, cbmfile_, rows_, file_system)) return false;
    BMCHANGE = false;
    ALAN3DEG = false;
    YEDKLNSINMI(owner, GETFILENAME(crmfile_), GETFILENAME(cbmfile_));
    return true;
  }
  if (!write_definitions(cbmfile_, rows_, file_system)) return false;
  BMCHANGE = false;
  return true;
}

bool DefinitionEditor::SONKONT() {
  // Blank rows go first so they are not saved.
  if (LBOSKAYIT) BOSKAYSIL();
  // Only BMCHANGE prompts the question; each command here that sets ALAN3DEG also sets BMCHANGE.
  // Answering No closes without saving.
  if (BMCHANGE && ask(owner, "Warning...", "Nutrient definitions have changed.\n\nDo you want to save?",
                      BoxButtons::YesNo, BoxAnswer::Yes) == BoxAnswer::Yes) {
    return KAYDET();
  }
  return true;
}

}  // namespace zelk
