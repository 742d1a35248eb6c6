/*
 * Creates new operations and edits the Base row through the shared OISLSERVER table. Each function
 * opens the table with IDSERVEROPEN and closes it before returning. open_new_operation makes the
 * folders first, then appends and commits the row. After that it makes the operation current,
 * creates its registry file and copies the library tables from the data root through
 * VTCOPYTONEWOP.
 */
#include "operations/new_operation.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/data/data_openers.h"
#include "core/data/formula_registry.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/operation_globals.h"
#include "operations/operations_start.h"
#include "operations/ops_text.h"

namespace zelk {
namespace {

void close_operations_table() {
  if (OISLSERVER) OISLSERVER->close();
  OISLSERVER.reset();
}

// Makes a folder when it is missing; the system's error code, 0 when the folder is there.
int make_folder(const std::string& folder) {
  if (ISDIR(folder)) return 0;
  std::error_code error;
  std::filesystem::create_directory(folder, error);
  return error ? error.value() : 0;
}

bool make_folders(const std::string& root) {
  // create_directory makes one level only, so the Isletme parent must come before the root, and
  // the root before its Data folder. The first failure shows the system's text and stops.
  for (const std::string& folder : {CDATAROOT + "/Isletme", root, root + "/Data"}) {
    if (const int error = make_folder(folder); error != 0) {
      DOSERRMESS(error);
      return false;
    }
  }
  return true;
}

void put_row(DBSERVERR& table, const OperationRow& row, bool keep_code) {
  // With keep_code the loop starts at field 1, so the OPERCODE of the current row is left as it
  // is.
  for (std::size_t i = keep_code ? 1 : 0; i < kOperationFields.size(); ++i) {
    table.put(kOperationFields[i], row[i]);
  }
}

}  // namespace

OperationCodeCheck check_new_operation_code(std::string_view code) {
  const std::string wanted = ops_trim(code);
  // An unusable code is rejected before the table is opened. The comparison below is exact, so a
  // "Base" code matches the first row and reports Taken.
  if (!is_usable_operation_code(wanted)) return OperationCodeCheck::Unusable;
  if (!IDSERVEROPEN()) return OperationCodeCheck::TableFailed;
  OperationCodeCheck result = OperationCodeCheck::Free;
  for (OISLSERVER->go_top(); !OISLSERVER->eof(); OISLSERVER->skip()) {
    if (ops_trim(OISLSERVER->get_string("OPERCODE")) == wanted) {
      result = OperationCodeCheck::Taken;
      break;
    }
  }
  close_operations_table();
  return result;
}

void DOSERRMESS(int error_code) { MESS2(std::strerror(error_code)); }

bool open_new_operation(const OperationRow& details, WindowHandle shell) {
  const std::string code = ops_trim(details[0]);
  const std::string root = operation_root(code);
  // operation_root maps Base to the data root, so Base has to be refused here by name.
  if (root.empty() || code == kBaseOperation) {
    MESS2("The operation code \"" + code + "\" cannot be used as a folder name!");
    return false;
  }
  if (!make_folders(root)) return false;
  if (!IDSERVEROPEN()) return false;
  if (!OISLSERVER->APPEND()) {
    close_operations_table();
    MESS2("Operation registration failed! Then try again...");
    return false;
  }
  OperationRow row = details;
  row[0] = code;
  put_row(*OISLSERVER, row, false);
  const bool written = OISLSERVER->commit();
  close_operations_table();
  // The table is closed before this check, so a failed commit leaves nothing open.
  if (!written) {
    MESS2("Operation registration failed! Then try again...");
    return false;
  }
  // At least one operation beyond Base now exists. set_current_operation cannot fail here, because
  // root was already non-empty for the same code.
  LCOKISLETME = true;
  set_current_operation(code);
  // When the registry file cannot be created, the library copy is skipped. The row and folders
  // remain, so the result is still true.
  if (!CREATEDATAKDBF(root + "/" + code + ".DBF")) return true;
  VTCOPYTONEWOP(shell);
  return true;
}

bool VTCOPYTONEWOP(WindowHandle shell) {
  bool all = true;
  // Every file is tried. A failed copy shows its own box and only clears the result.
  for (const char* file : kOperationLibraryFiles) {
    if (SFCOPY(CDATAROOT + "/" + file, CISLPATH + "/" + file)) continue;
    all = false;
    notice_box(shell, "Uyarı...",
               std::string(file) + " Failed to transfer database to new operation!\r\n\r\n" +
                   "Take advantage of the backup service...");
  }
  return all;
}

std::optional<OperationRow> read_base_operation() {
  if (!IDSERVEROPEN()) return std::nullopt;
  OperationRow row;
  // Reads the row go_top lands on, which by the table's rule is Base.
  OISLSERVER->go_top();
  for (std::size_t i = 0; i < kOperationFields.size(); ++i) row[i] = OISLSERVER->get_string(kOperationFields[i]);
  close_operations_table();
  return row;
}

bool write_base_operation(const OperationRow& details) {
  if (!IDSERVEROPEN()) return false;
  OISLSERVER->go_top();
  put_row(*OISLSERVER, details, true);
  const bool written = OISLSERVER->commit();
  close_operations_table();
  return written;
}

}  // namespace zelk
