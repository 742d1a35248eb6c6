/*
 * Creates, checks, fills, lists and deletes the formula registry of the current operation,
 * locating it through registry_paths() and opening it into the global slot OFKSERVER. FEEDKKONTROL
 * creates a missing table. BASEFKCONTROL then opens it and, when its field count is not five,
 * rebuilds it beside the old one and checks again. After each open that succeeds, the function
 * closes the registry and empties OFKSERVER before it returns.
 */
#include "core/data/formula_registry.h"

#include "core/problem/problem_text.h"
#include "core/data/data_file_access.h"
#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/turkish_text.h"
#include "platform/dbf/dbf_file_io.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {
namespace {

constexpr int kRegistryFieldCount = 5;
// A registry of another layout is rebuilt at most this often in one check; a table that cannot be
// replaced must not keep the check going.
constexpr int kLayoutRounds = 3;

using problem_text::trim;

// Closes the server itself before the reset, so the table is closed even while another holder
// still shares the server.
void close_registry() {
  if (OFKSERVER) OFKSERVER->close();
  OFKSERVER.reset();
}

// Replaces a registry of another layout by one of the five fields, carrying its rows over field by
// field under their names. The new table is written beside the old one and moved into place only
// when complete, so a failure leaves the old table as it was.
bool rebuild_registry_layout() {
  const RegistryPaths paths = registry_paths();
  const auto table = existing_data_file(paths.table);
  // Nothing is touched when the operation code cannot name a file or the table does not exist.
  if (!paths.valid || !table) return false;
  // The temporary table lies in the same folder, so the rename below replaces the table in one
  // step.
  const std::string temp = *table + ".rebuild";
  bool ok = !DbfTable::create(temp, DATAKDBFSTRUCT());
  if (ok) {
    DbfTable old_rows;
    DbfTable fresh;
    // The first step that fails stops the chain, but both tables are still closed below.
    ok = old_rows.open(*table) && fresh.open(temp) && fresh.append_from(old_rows) && fresh.commit();
    // fresh.close() runs even when ok is already false, so the temporary table is not held open
    // when it is removed.
    ok = fresh.close() && ok;
    old_rows.close();
  }
  if (ok) ok = posix_file_system().rename(temp, *table).ok();
  // On any failure the temporary table is removed and the old table stays as it was.
  if (!ok) {
    posix_file_system().remove(temp);
    MESS2("Failed to create operation file...");
    return false;
  }
  // The old index file describes the old table; the opener makes a new one.
  remove_data_file(paths.index);
  return true;
}

}  // namespace

FieldList DATAKDBFSTRUCT() {
  return {{"FEED_TYPE", 'C', 10, 0},
          {"FEED_KOD", 'C', 20, 0},
          {"FEED_VTYPE", 'C', 10, 0},
          {"FEED_NAME", 'C', 25, 0},
          {"DATA_FNAME", 'C', 50, 0}};
}

const std::vector<RegistryExample>& registry_examples() {
  static const std::vector<RegistryExample> rows = {
      {"Mixed feed", "NRC", "EXAMPLE1", "EXAMPLE1", "EXAMPLE1.ZVD"},
      {"Mixed feed", "NRC", "EXAMPLE2", "EXAMPLE2", "EXAMPLE2.ZVD"},
      {"Mixed feed", "NRC", "EXAMPLE3", "EXAMPLE3", "EXAMPLE3.ZVD"},
      {"Mixed feed", "NRC", "EXAMPLE4", "EXAMPLE4", "EXAMPLE4.ZVD"},
      {"Mixed feed", "NRC", "EXAMPLE5", "EXAMPLE5", "EXAMPLE5.ZVD"},
      {"Ration", "NRC", "EXAMPLE6", "EXAMPLE6", "EXAMPLE6.ZVD"},
      {"Ration", "NRC", "EXAMPLE BEEF", "EXAMPLE BEEF RATION", "EXAMPLE BEEF RATION.ZVD"},
      {"Ration", "NRC", "EXAMPLE BULL", "EXAMPLE BULL RATION", "EXAMPLE BULL RATION.ZVD"},
      {"Ration", "NRC", "EXAMPLE HEIFER", "EXAMPLE HEIFER RATION", "EXAMPLE HEIFER RATION.ZVD"},
      {"Ration", "NRC", "EXAMPLE MILK", "EXAMPLE MILK RATION", "EXAMPLE MILK RATION.ZVD"},
  };
  return rows;
}

bool CREATEDATAKDBF(const std::string& path) {
  if (DbfTable::create(path, DATAKDBFSTRUCT())) {
    MESS2("Failed to create operation file...");
    return false;
  }
  return true;
}

bool FEEDKKONTROL() {
  const RegistryPaths paths = registry_paths();
  if (!paths.valid) {
    report_unusable_operation_code();
    return false;
  }
  if (existing_data_file(paths.table)) return true;
  if (!CREATEDATAKDBF(paths.table)) return false;
  return paths.base ? FILLTEMDBFWDATA() : true;
}

void BASEFKCONTROL() {
  // A table that keeps coming back with the wrong field count, or one that cannot be replaced,
  // ends the check after kLayoutRounds rounds at most.
  for (int round = 0; round < kLayoutRounds; ++round) {
    if (!FEEDKKONTROL() || !FKDATAFOPEN()) return;
    // Read before close_registry, which empties the slot.
    const bool right_layout = OFKSERVER->field_count() == kRegistryFieldCount;
    close_registry();
    if (right_layout || !rebuild_registry_layout()) return;
  }
}

bool FILLTEMDBFWDATA() {
  // Makes Base current in the data root before the open, so FKDATAFOPEN opens the Base registry
  // whatever operation was current before.
  CISLKODU = "Base";
  CISLPATH = CDATAROOT;
  if (!FKDATAFOPEN()) return false;
  // The local copy keeps the server usable while the slot is being reset on the early returns.
  const DbServerPtr server = OFKSERVER;
  // A Base registry that already has rows is left as it is; only an empty one receives the
  // examples.
  if (server->record_count() > 0) {
    close_registry();
    return true;
  }
  bool written = true;
  for (const auto& row : registry_examples()) {
    // When an append fails, the user gave up in the retry box; the fill stops and returns false
    // without the message below.
    if (!server->APPEND()) {
      close_registry();
      return false;
    }
    // put comes first in each expression, so every field is still written after an earlier
    // failure, and `written` remembers any failure.
    written = server->put("FEED_TYPE", std::string(row.type)) && written;
    written = server->put("FEED_VTYPE", std::string(row.system)) && written;
    written = server->put("FEED_KOD", std::string(row.code)) && written;
    written = server->put("FEED_NAME", std::string(row.name)) && written;
    written = server->put("DATA_FNAME", std::string(row.file)) && written;
  }
  // The index is rebuilt over the new rows before the commit; its result does not change the
  // return value.
  QVREINDEX();
  written = server->commit() && written;
  written = server->close() && written;
  OFKSERVER.reset();
  // One message covers a failed put, commit or close.
  if (!written) MESS2("Adding records to the Mixed feed/Ration codes database failed...");
  return written;
}

void FEEDKDBFSIL() {
  const RegistryPaths paths = registry_paths();
  if (!paths.valid) {
    report_unusable_operation_code();
    return;
  }
  remove_data_file(paths.table);
  // The index file goes too, since it would describe a table that no longer exists.
  remove_data_file(paths.index);
}

std::vector<std::pair<std::string, std::string>> GETRASCFILE() {
  std::vector<std::pair<std::string, std::string>> rows;
  if (!FKDATAFOPEN()) return rows;
  for (OFKSERVER->go_top(); !OFKSERVER->eof(); OFKSERVER->skip()) {
    rows.emplace_back(trim(OFKSERVER->get_string("FEED_KOD")), trim(OFKSERVER->get_string("DATA_FNAME")));
  }
  close_registry();
  return rows;
}

bool ISRFKAYITLI(const std::string& file_name) {
  // Both sides go through TRUPPERQV, so case does not matter; each call reads the whole registry
  // again through GETRASCFILE.
  const std::string wanted = TRUPPERQV(file_name);
  for (const auto& [code, file] : GETRASCFILE()) {
    if (TRUPPERQV(file) == wanted) return true;
  }
  return false;
}

}  // namespace zelk
