/*
 * Opens a feed library of one kind into the global slot ORMSERVER and, for the kinds that have
 * them, its nutrient definitions into OBMSERVER, through the program's openers. Once opened, a
 * PickerLibrary reads the current record's columns as text or raw values, moves between records
 * and lists the definitions. Most readers check open_ and give empty or zero results on a closed
 * library. open() always closes first, so reopening with another kind lets the earlier tables go.
 * A column's definition unit is found by its field position minus WRMKEYCOLS, which ties library
 * column order to definition record order.
 */
#include "formulation/picker_library.h"

#include <cmath>
#include <cstdio>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "shell_api/empty_shell_menu.h"

namespace zelk {
namespace {

using problem_text::trim;

// The NRC 2001 and NASEM kinds have no definition table, so they succeed without opening anything;
// the trailing false is reached only by a value outside the listed kinds.
bool open_definitions(PickerLibraryKind kind) {
  switch (kind) {
    case PickerLibraryKind::AirDry: return BMDATAFOPEN(CISLPATH + "/ZMKBMDESC7.DBF");
    case PickerLibraryKind::DryMatter: return BMDATAFOPEN(CISLPATH + "/ZTMRBMDESC7.DBF");
    case PickerLibraryKind::Inra: return FUSBMDFOPEN();
    case PickerLibraryKind::Nrc2001:
    case PickerLibraryKind::Nasem: return true;
  }
  return false;
}

bool open_library(PickerLibraryKind kind) {
  switch (kind) {
    case PickerLibraryKind::AirDry: return RMDATAFOPEN(CISLPATH + "/MATNRC7.DBF");
    case PickerLibraryKind::DryMatter: return RMDATAFOPEN(CISLPATH + "/MATKUMAD7.DBF");
    case PickerLibraryKind::Inra: return FUSRMDFOPEN();
    case PickerLibraryKind::Nrc2001: return NRCFLIBOPEN();
    case PickerLibraryKind::Nasem: return NASRMDFOPEN();
  }
  return false;
}

// How each kind names its feeds, and its item of the main menu's "Select a Matrix".
struct KindNames {
  PickerLibraryKind kind;
  const char* name_field;
  int select_item;
};

constexpr KindNames kKindNames[] = {
    {PickerLibraryKind::AirDry, "YM_ADI", shell_menu::kSelectAirDry},
    {PickerLibraryKind::DryMatter, "YM_ADI", shell_menu::kSelectDryMatter},
    {PickerLibraryKind::Inra, "YM_ADI", shell_menu::kSelectInra2018},
    {PickerLibraryKind::Nrc2001, "FEEDNAME", shell_menu::kSelectNrc2001},
    {PickerLibraryKind::Nasem, "FD_NAME", shell_menu::kSelectNasem2021},
};

// A kind missing from the table falls back to the first row, the air-dry names.
const KindNames& names_of(PickerLibraryKind kind) {
  for (const KindNames& row : kKindNames) {
    if (row.kind == kind) return row;
  }
  return kKindNames[0];
}

// Must agree with the kinds that open_definitions passes without opening a table.
bool has_definitions(PickerLibraryKind kind) {
  return kind != PickerLibraryKind::Nrc2001 && kind != PickerLibraryKind::Nasem;
}

std::string value_text(const DbfValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* d = std::get_if<double>(&v)) {
    char buffer[64];
    // Whole values below 1e15 in magnitude print without decimals (12.0 gives "12"); others use
    // %g, which keeps six significant digits, so 12.5 gives "12.5" but 1234567.5 gives
    // "1.23457e+06".
    if (std::floor(*d) == *d && std::fabs(*d) < 1e15) {
      std::snprintf(buffer, sizeof buffer, "%.0f", *d);
    } else {
      std::snprintf(buffer, sizeof buffer, "%g", *d);
    }
    return buffer;
  }
  // Logical fields read "T" or "F"; any other alternative reads as empty text.
  if (const auto* b = std::get_if<bool>(&v)) return *b ? "T" : "F";
  return {};
}

}  // namespace

PickerLibraryKind regular_library_of_active_problem() {
  // Only type 'K' maps to the air-dry library; every other type uses the dry-matter one.
  return active_problem().type() == 'K' ? PickerLibraryKind::AirDry : PickerLibraryKind::DryMatter;
}

const char* feed_name_field(PickerLibraryKind kind) { return names_of(kind).name_field; }

// The library and the way to its editor are named as the main menu names them, so the text follows
// the menu.
std::string empty_library_text(PickerLibraryKind kind) {
  const MenuTable& menu = EMPTYSHELLMENU();
  const int select = names_of(kind).select_item;
  const MenuItemDesc* item = menu.find(select);
  // An item the menu lacks leaves the name empty, and the sentence still reads through.
  const std::string name = item != nullptr ? menu_item_text(*item) : std::string();
  return "The " + name + " feed library has no feed ingredients yet...\n\nTo add one: " + menu_path(menu, select) +
         ", then " + menu_path(menu, shell_menu::kEditSelectedMatrix, 1) + ", and enter the feed in its record window.";
}

bool PickerLibrary::open(PickerLibraryKind kind) {
  // Closing first releases the tables of any kind opened before.
  close();
  kind_ = kind;
  if (!open_definitions(kind)) {
    close();
    return false;
  }
  // The flag is set before the library opens, so the close() below also releases OBMSERVER when
  // the library opener fails.
  definitions_ = has_definitions(kind);
  // An opener that reports success but leaves ORMSERVER empty counts as a failure too.
  if (!open_library(kind) || !ORMSERVER) {
    close();
    return false;
  }
  open_ = true;
  return true;
}

void PickerLibrary::close() {
  // Both slots are let go whichever opener filled them, so no table stays locked after a picker.
  if (open_ || definitions_) {
    ORMSERVER.reset();
    OBMSERVER.reset();
  }
  open_ = false;
  definitions_ = false;
}

std::size_t PickerLibrary::record_count() const { return open_ ? ORMSERVER->record_count() : 0; }

bool PickerLibrary::has_feeds() {
  const char* field = feed_name_field(kind_);
  // Scans from record 1 and stops at the first named record, leaving the cursor there; a closed
  // library has 0 records, so nothing runs.
  for (std::size_t r = 1; r <= record_count(); ++r) {
    go_to(r);
    if (!trim(text(field)).empty()) return true;
  }
  return false;
}

void PickerLibrary::go_to(std::size_t record) {
  if (open_) ORMSERVER->go_to(static_cast<std::uint32_t>(record));
}

std::vector<std::string> PickerLibrary::field_names() const {
  std::vector<std::string> names;
  if (!open_) return names;
  for (const auto& f : ORMSERVER->fields()) names.push_back(f.name);
  return names;
}

std::string PickerLibrary::text(std::string_view column) const {
  // A field position of 0 or below means the column is absent, and it is answered with empty text
  // instead of being read.
  if (!open_ || ORMSERVER->field_pos(column) <= 0) return {};
  return value_text(ORMSERVER->FIELDGET(column));
}

DbfValue PickerLibrary::raw(int position) const { return open_ ? ORMSERVER->FIELDGET(position) : DbfValue{}; }

std::vector<NutrientDefinition> PickerLibrary::definitions() const {
  std::vector<NutrientDefinition> list;
  if (!definitions_ || !OBMSERVER) return list;
  const std::uint32_t count = OBMSERVER->record_count();
  for (std::uint32_t r = 1; r <= count; ++r) {
    OBMSERVER->go_to(r);
    std::string abbreviation = trim(OBMSERVER->get_string("ABRRE"));
    // Blank abbreviations are skipped, so a list index need not equal its definition record
    // number.
    if (abbreviation.empty()) continue;
    list.push_back({std::move(abbreviation), trim(OBMSERVER->get_string("UNIT"))});
  }
  return list;
}

std::string PickerLibrary::definition_unit(std::string_view column) {
  if (!open_ || !definitions_ || !OBMSERVER) return {};
  // A column at field position WRMKEYCOLS + 2 reads definition record 2; key columns and absent
  // columns give a record below 1.
  const int record = ORMSERVER->field_pos(column) - WRMKEYCOLS;
  if (record < 1) return {};
  OBMSERVER->go_to(static_cast<std::uint32_t>(record));
  // Unlike definitions(), the unit is returned untrimmed.
  return OBMSERVER->get_string("UNIT");
}

}  // namespace zelk
