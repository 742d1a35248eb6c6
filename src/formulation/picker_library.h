// The feed library behind a picker: the library table in the global slot ORMSERVER and, for the
// regular and INRA libraries, its nutrient definitions in OBMSERVER, both opened through the
// program's openers and both closed again whichever way the picker ends.
//
// Values come back deciphered. CONVERTVALUE reads the current record and the definition unit of a
// column through this class, so one open library serves listing, adding and converting.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/unit_conversion.h"
#include "platform/dbf/dbf_types.h"

namespace zelk {

enum class PickerLibraryKind {
  AirDry,     // MATNRC7.DBF with ZMKBMDESC7.DBF: compound feeds
  DryMatter,  // MATKUMAD7.DBF with ZTMRBMDESC7.DBF: NRC rations
  Inra,       // IFUSKUMAD.DBF with IFUSBMDESC.DBF: INRA rations
  Nrc2001,    // ZNRC01KUMAD.DBF, no definitions: the NRC 2001 evaluation window
  Nasem,      // NASEMKUMAD.DBF, no definitions: the NASEM evaluation window
};

// The regular library of the active problem's type: air-dry for "K", dry matter otherwise.
PickerLibraryKind regular_library_of_active_problem();

// The field a kind's library names its feeds in; a record with a blank name is no feed to list.
const char* feed_name_field(PickerLibraryKind kind);
// Said in place of a feed picker over a library without a named feed (the NRC 2001, NASEM and INRA
// libraries ship so, and a user can empty any library): why every list would be empty, and the menu
// path to enter feeds.
std::string empty_library_text(PickerLibraryKind kind);

// One listed nutrient of the definitions: its abbreviation (the library column) and unit, trimmed.
struct NutrientDefinition {
  std::string abbreviation;
  std::string unit;
};

class PickerLibrary final : public LibraryValueSource {
 public:
  PickerLibrary() = default;
  ~PickerLibrary() override { close(); }
  PickerLibrary(const PickerLibrary&) = delete;
  PickerLibrary& operator=(const PickerLibrary&) = delete;

  // Opens the definitions (when the kind has them), then the library; FALSE after the opener's own
  // message, with both slots empty again.
  bool open(PickerLibraryKind kind);
  // Empties both slots; running it twice does nothing more.
  void close();
  bool is_open() const { return open_; }
  PickerLibraryKind kind() const { return kind_; }

  std::size_t record_count() const;
  // Whether a record has a name in the kind's name field: a feed the pickers can list.
  bool has_feeds();
  void go_to(std::size_t record);
  std::vector<std::string> field_names() const;
  // The current record's column as text (numbers without decimals when whole), padded as stored;
  // empty for a column the library does not have.
  std::string text(std::string_view column) const;
  // The current record's value as read (texts deciphered).
  DbfValue raw(int position) const;

  // The listed nutrients: every definition record with a non-blank abbreviation, in record order.
  std::vector<NutrientDefinition> definitions() const;

  // LibraryValueSource, for CONVERTVALUE.
  std::string value(std::string_view column) override { return text(column); }
  std::string definition_unit(std::string_view column) override;

 private:
  bool open_ = false;
  bool definitions_ = false;
  PickerLibraryKind kind_ = PickerLibraryKind::AirDry;
};

}  // namespace zelk
