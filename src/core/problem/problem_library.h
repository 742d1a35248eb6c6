// The feed library as the problem code reads it: the roughage list, the matrix load and the unit
// conversion open one library of the current operation, walk its records and read deciphered values.
// The library openers and the enciphering server stand behind this; tests put a small library of
// their own in its place.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/unit_conversion.h"

namespace zelk {

enum class ProblemLibrary {
  AirDry,     // MATNRC7.DBF with ZMKBMDESC7.DBF: compound feeds
  DryMatter,  // MATKUMAD7.DBF with ZTMRBMDESC7.DBF: NRC rations, and the roughage list
  Inra,       // IFUSKUMAD.DBF with IFUSBMDESC.DBF: INRA rations
};

// An open feed library. Values come back deciphered, as the fields hold them (not trimmed).
class OpenProblemLibrary : public LibraryValueSource {
 public:
  // Every field name of the library table, in table order.
  virtual std::vector<std::string> field_names() = 0;
  // Key columns before the first nutrient column (WRMKEYCOLS as the opener set it).
  virtual int key_columns() = 0;
  virtual std::size_t record_count() = 0;
  // Makes record `record` (1-based) current.
  virtual void go_to(std::size_t record) = 0;
  // Opens the nutrient-definition table; FALSE after the opener's message.
  virtual bool open_definitions() = 0;
  // value() and definition_unit() of LibraryValueSource read the current record and the definition
  // record of a column (its field position minus key_columns()).
};

class ProblemLibraryOpener {
 public:
  virtual ~ProblemLibraryOpener() = default;
  // Opens the library of the current operation; null after the opener has shown its message.
  virtual std::unique_ptr<OpenProblemLibrary> open(ProblemLibrary which) = 0;
};

// The installed opener; with none installed, the libraries of the current operation (CISLPATH)
// through the openers and the enciphering server.
ProblemLibraryOpener& problem_library_opener();
ProblemLibraryOpener* install_problem_library_opener(ProblemLibraryOpener* opener);

// The library's file names, for messages and for the opener.
std::string library_file_name(ProblemLibrary which);
std::string definition_file_name(ProblemLibrary which);

}  // namespace zelk
