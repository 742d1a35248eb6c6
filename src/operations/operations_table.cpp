/*
 * Manages the operations table and the current-operation globals. ISISLETMEEXIST creates the table
 * with its Base row when it is missing and removes rows with blank codes. operation_root and
 * set_current_operation turn a code into CISLKODU, CISLPATH, CDATAPATH and the search path. They
 * refuse any code that is_usable_operation_code rejects. Functions that read the table open the
 * shared OISLSERVER through IDSERVEROPEN and close it before returning.
 */
#include "operations/operations_table.h"

#include "core/data/data_file_access.h"
#include "core/data/data_openers.h"
#include "core/data/db_server_r.h"
#include "core/data/formula_registry.h"
#include "core/data/safe_file_name.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/turkish_text.h"
#include "core/operation_globals.h"
#include "operations/ops_text.h"
#include "platform/dbf/path_lookup.h"

namespace zelk {
namespace {

void close_operations_table() {
  if (OISLSERVER) OISLSERVER->close();
  OISLSERVER.reset();
}

}  // namespace

std::string operations_table_path() { return CDATAROOT + "/" + kOperationsTableFile; }

FieldList ISLTMLRDBFSTRUCT() {
  return {{"OPERCODE", 'C', 15, 0}, {"PRODUCER", 'C', 35, 0}, {"ADRESS1", 'C', 35, 0},
          {"ADRESS2", 'C', 35, 0},  {"ADRESS3", 'C', 35, 0},  {"POSTCODE", 'C', 15, 0},
          {"TELNUMBR", 'C', 15, 0}, {"FAXNUMBR", 'C', 15, 0}, {"EMAIL", 'C', 35, 0}};
}

OperationRow default_operation_row() {
  // Neutral texts: the user fills in the real ones with the base-information command.
  return {kBaseOperation, "Base operation", "", "", "", "", "", "", ""};
}

bool CREATEISLETDBF(const std::string& path) {
  // A true result from create means the file could not be made.
  if (DbfTable::create(path, ISLTMLRDBFSTRUCT())) {
    MESS2("Failed to create operation database...");
    return false;
  }
  DBSERVERR table;
  if (!table.INIT(path, false, false)) {
    MESS2("Operation database could not be opened...");
    return false;
  }
  if (!table.APPEND()) {
    table.close();
    MESS2("Adding records to the operations database failed...");
    return false;
  }
  const OperationRow row = default_operation_row();
  for (std::size_t i = 0; i < kOperationFields.size(); ++i) table.put(kOperationFields[i], row[i]);
  const bool written = table.commit();
  // Both the commit and the close must succeed for a true result.
  return table.close() && written;
}

bool ISISLETMEEXIST() {
  LCOKISLETME = false;
  if (!existing_data_file(operations_table_path()) && !CREATEISLETDBF(operations_table_path())) return false;
  if (!IDSERVEROPEN()) return false;
  DBSERVERR& table = *OISLSERVER;
  // Deleted rows are made visible for the scan, and the previous setting is restored after the
  // pack.
  const bool hidden = set_hide_deleted(false);
  int removed = 0;
  for (table.go_top(); !table.eof(); table.skip()) {
    // Only rows whose deletion took effect are counted, so the pack runs only when something was
    // removed.
    if (ops_trim(table.get_string("OPERCODE")).empty() && table.delete_record() && table.deleted()) ++removed;
  }
  if (removed > 0) table.pack();
  set_hide_deleted(hidden);
  // Example: a table of Base, a blank row and Farm1 loses the blank row and keeps two rows, so
  // LCOKISLETME becomes true. A table with only Base leaves it false.
  if (table.record_count() > 1) LCOKISLETME = true;
  table.commit();
  close_operations_table();
  return true;
}

bool TEMRASDBFKONT() {
  const std::string path = CDATAROOT + "/ZEKFEEDKOD.DBF";
  // The table is created empty when missing and then filled by FILLTEMDBFWDATA, whose result is
  // returned.
  if (!existing_data_file(path) && !CREATEDATAKDBF(path)) return false;
  return FILLTEMDBFWDATA();
}

void SETISLPATH() {
  // Every table is opened by its full path; the search path only helps with bare names and never
  // takes folders from the environment.
  set_search_path({CPROGDIR, CISLPATH, CDATAPATH});
}

bool is_usable_operation_code(std::string_view code) {
  const std::string trimmed = ops_trim(code);
  // Width is counted in UTF-8 characters, so 15 Turkish letters fit even though they take more
  // than 15 bytes.
  return is_safe_file_name(trimmed) && utf8_length(trimmed) <= kOperationCodeWidth;
}

std::string operation_root(std::string_view code) {
  const std::string trimmed = ops_trim(code);
  // Base is tested before usability, so it always maps to the data root itself.
  if (trimmed == kBaseOperation) return CDATAROOT;
  if (!is_usable_operation_code(trimmed)) return {};
  return CDATAROOT + "/Isletme/" + trimmed;
}

bool set_current_operation(std::string_view code) {
  const std::string root = operation_root(code);
  // An empty root means an unusable code; the globals stay untouched.
  if (root.empty()) return false;
  CISLKODU = ops_trim(code);
  CISLPATH = root;
  CDATAPATH = root + "/Data";
  SETISLPATH();
  return true;
}

std::vector<std::string> operation_codes() {
  std::vector<std::string> codes;
  if (!IDSERVEROPEN()) return codes;
  for (OISLSERVER->go_top(); !OISLSERVER->eof(); OISLSERVER->skip()) {
    std::string code = ops_trim(OISLSERVER->get_string("OPERCODE"));
    // Blank codes are skipped, so a row whose code is all blanks never appears in the list.
    if (!code.empty()) codes.push_back(std::move(code));
  }
  close_operations_table();
  return codes;
}

}  // namespace zelk
