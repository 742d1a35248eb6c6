// The rows of the registry window and their way back into the registry, without the window.
//
// A save never leaves the registry half-written or doubled: the new registry is built in memory (the
// old records, less every record that stands for a file the save writes or deletes, plus the rows
// written), written beside the old table and renamed over it. Problem files of deleted rows are
// deleted only after that, so a failed save deletes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/channel/user_channel.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {

struct RegistryRow {
  int KYR_NO = 0;
  std::string KYR_TYPE;   // "Mixed feed" or "Ration"
  std::string KYR_VTYPE;  // "NRC" or "INRA"
  std::string KYR_KNAME;  // formula code
  std::string KYR_NAME;   // formula name
  std::string KYR_FNAME;  // data file name, without folder
  bool operator==(const RegistryRow&) const = default;
};

// The array server's field list of the window.
std::vector<DbfField> registry_row_fields();

struct FormulaFileKind {
  std::string type;    // "Mixed feed", "Ration", or empty when the file could not be read
  std::string system;  // "NRC", "INRA", or empty
};

// The parameter items of an open problem file (the line after the "Prm_Bilgileri_Kaydi" record,
// each item the text before a ","). Closes the file.
std::vector<std::string> PRMSOKU(DbfTable& file);
// The requirement system among the items: item 8 "2" gives 2, anything else 1; 0 with fewer items.
int GETPRMSADESC(const std::vector<std::string>& items);
// The type and system of a problem file of the formula folder; shows why when it cannot be read.
FormulaFileKind GETVTYPE(std::string_view file_name, WindowHandle owner);

// The rows of the window: every registered formula (status mode), or the unregistered problem files
// and the incomplete registrations (entry mode). Nothing when the registry cannot be opened.
std::optional<std::vector<RegistryRow>> load_registry_rows(bool status_mode, WindowHandle owner);

// Whether the registry holds the code, or a code that begins with it.
bool CHECKDUPLICATEA(std::string_view code);
// Whether the registry's code order holds exactly this code (trailing blanks aside), in Turkish upper
// case: unlike CHECKDUPLICATEA, a code that only begins a registered one is free.
bool CHECKDUPLICATE(std::string_view code);
// Whether some record's code, trimmed, equals the code, both in Turkish upper case. Reads the records
// themselves, so a record the unique index hides still counts.
bool ISKODEXIST(std::string_view code);
// Whether another row of the window (not `except`, 0-based) already has the code, or one beginning
// with it.
bool code_taken_by_rows(const std::vector<RegistryRow>& rows, std::size_t except, std::string_view code);

enum class DroppedFiles { Delete, Keep };

// Writes the rows with a code and a file name into the registry (replacing what stood for their
// files) and removes the registrations of `deleted_files`, then deletes those files unless told to
// keep them. False, with the opener's or the writer's message, when the registry was left as it was.
bool save_registry_rows(const std::vector<RegistryRow>& rows, const std::vector<std::string>& deleted_files,
                        DroppedFiles dropped = DroppedFiles::Delete);

}  // namespace zelk
