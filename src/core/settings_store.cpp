/*
 * Keeps settings in a one-record DBF file named folder/record_name.ZSF. The constructor creates a
 * missing file, opens it, rebuilds it when its field count differs from GETDBFSTRUCT, and appends
 * a first record when it has none; any failure sets NRESULT to 0. GETSTR and PUTSTR move to the
 * first record and address fields by name. KAPAT commits and closes the table, and the destructor
 * calls it too.
 */
#include "core/settings_store.h"

#include "core/problem/problem_text.h"
#include "core/data/data_file_access.h"
#include "core/messages.h"
#include "platform/dbf/dbf_file_io.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {
namespace {

using problem_text::trim;

}  // namespace

REGFREECONTROL::REGFREECONTROL(const std::string& folder, const std::string& record_name,
                               const std::string& key)
    : CFILE(folder + "/" + record_name + ".ZSF"), key_(key) {
  if (!existing_data_file(CFILE) && !DBFFILECREATE()) {
    NRESULT = 0;
    return;
  }
  if (!DATAFILEOPEN()) {
    NRESULT = 0;
    return;
  }
  // Only the field count is compared. The current values are read by 1-based position before the
  // table is closed, since rebuild renames the new file over this one.
  if (OSERVER->field_count() != static_cast<int>(GETDBFSTRUCT().size())) {
    AVALUES.clear();
    OSERVER->go_top();
    for (int pos = 1; pos <= OSERVER->field_count(); ++pos) {
      AVALUES.emplace_back(OSERVER->field_name(pos), OSERVER->get_string(pos));
    }
    OSERVER->close();
    OSERVER.reset();
    const bool rebuilt = rebuild(AVALUES);
    AVALUES.clear();
    // The rebuilt file is reopened and its count is checked again; a count that is still wrong is
    // a failure.
    if (!rebuilt || !DATAFILEOPEN() ||
        OSERVER->field_count() != static_cast<int>(GETDBFSTRUCT().size())) {
      NRESULT = 0;
      KAPAT();
      return;
    }
  }
  if (OSERVER->record_count() == 0) {
    // The record count is read again in case APPEND did not add a record.
    OSERVER->APPEND();
    // A first start shows the solve reports in the report pad with all six sections, so that a new
    // user's first report holds the solution; a blank stored later still means none.
    if (OSERVER->record_count() > 0) {
      PUTSTR("ZRapEd", "1");
      PUTSTR("ZRapFor", "1,2,3,4,5,6,");
    }
  }
  if (OSERVER->record_count() == 0) {
    NRESULT = 0;
    KAPAT();
  }
}

REGFREECONTROL::~REGFREECONTROL() { KAPAT(); }

std::string REGFREECONTROL::message_name() const { return file_name_part(CFILE); }

FieldList REGFREECONTROL::GETDBFSTRUCT() {
  return {{"Zpath", 'C', 100, 0},  {"Zrmdo", 'C', 1, 0},   {"ZSakla", 'C', 1, 0},
          {"ZRapEd", 'C', 1, 0},   {"ZRapFor", 'C', 13, 0}, {"ZPrgUpd", 'C', 1, 0},
          {"ZScrPos", 'C', 20, 0}, {"ZParBir", 'C', 8, 0},  {"ZAgrBir", 'C', 8, 0},
          {"ZMixCapa", 'C', 8, 0}};
}

bool REGFREECONTROL::DBFFILECREATE() {
  // create's result is true on failure, which is also how rebuild reads it through !create.
  if (DbfTable::create(CFILE, GETDBFSTRUCT())) {
    MESS2(message_name() + " file could not be created...");
    return false;
  }
  return true;
}

bool REGFREECONTROL::DATAFILEOPEN() {
  const auto found = existing_data_file(CFILE);
  if (!found) {
    MESS2(message_name() + " file not found..!");
    return false;
  }
  make_writable(*found);
  auto server = std::make_shared<DBSERVERR>();
  server->INIT(*found, false, false);
  // Either a status or a table that is not open counts as failure, and the message carries the
  // status description.
  if (server->has_status() || !server->is_open()) {
    MESS2(message_name() + " data file could not be opened! : " + server->status().description);
    return false;
  }
  OSERVER = std::move(server);
  return true;
}

// The new layout is written under a temporary name with the old values in place, then renamed over
// the old file: the settings are never only in memory.
bool REGFREECONTROL::rebuild(const std::vector<std::pair<std::string, std::string>>& values) {
  const auto old_file = existing_data_file(CFILE);
  const std::string target = old_file.value_or(CFILE);
  const std::string temp = target + ".rebuild";
  bool ok = !DbfTable::create(temp, GETDBFSTRUCT());
  if (ok) {
    DbfTable fresh;
    ok = fresh.open(temp) && fresh.append();
    for (const auto& [name, value] : values) {
      // Old values whose names the new layout lacks are dropped.
      if (ok && fresh.field_pos(name) > 0) ok = fresh.put(name, value);
    }
    ok = ok && fresh.commit();
    // close runs before ok is tested, so the table is closed even after a failed put or commit.
    ok = fresh.close() && ok;
  }
  if (ok) ok = posix_file_system().rename(temp, target).ok();
  if (!ok) {
    // On failure the partial temporary file is removed, and no rename has replaced the old file.
    posix_file_system().remove(temp);
    MESS2(message_name() + " file could not be created...");
  }
  return ok;
}

std::string REGFREECONTROL::GETSTR(std::string_view field) {
  if (!OSERVER || !OSERVER->is_open()) return {};
  OSERVER->go_top();
  const int pos = OSERVER->field_pos(field);
  // field_pos 0 means the file lacks the field, which reads as "".
  if (pos == 0) return {};
  return trim(OSERVER->get_string(pos));
}

// The flag is ignored, and a field the file lacks takes no write.
void REGFREECONTROL::PUTSTR(std::string_view field, std::string_view value, bool) {
  if (!OSERVER || !OSERVER->is_open()) return;
  OSERVER->go_top();
  const int pos = OSERVER->field_pos(field);
  if (pos == 0) return;
  OSERVER->put(pos, std::string(value));
}

std::vector<std::string> REGFREECONTROL::GETSTRS(const std::vector<std::string>& fields) {
  std::vector<std::string> out;
  for (const auto& f : fields) out.push_back(GETSTR(f));
  return out;
}

void REGFREECONTROL::PUTSTRS(const std::vector<std::string>& fields, const std::vector<std::string>& values,
                             const std::vector<bool>& flags) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Missing values are written as "" and missing flags as false.
    PUTSTR(fields[i], i < values.size() ? values[i] : std::string(), i < flags.size() && flags[i]);
  }
}

std::vector<std::pair<std::string, std::string>> REGFREECONTROL::GETVTABLE() {
  std::vector<std::pair<std::string, std::string>> out;
  // Follows the layout's order; a field this file lacks appears with "".
  for (const auto& field : GETDBFSTRUCT()) out.emplace_back(field.name, GETSTR(field.name));
  return out;
}

void REGFREECONTROL::KAPAT() {
  // A second call finds the slot empty and returns at once.
  if (!OSERVER) return;
  if (OSERVER->is_open()) {
    OSERVER->commit();
    OSERVER->close();
  }
  OSERVER.reset();
}

}  // namespace zelk
