/*
 * Reads and rewrites the formula registry, the shared OFKSERVER table of FEED_TYPE, FEED_KOD,
 * FEED_VTYPE, FEED_NAME and DATA_FNAME rows. It also reads the parameter line of problem files.
 * load_registry_rows turns registry rows, plus unregistered .ZVD files in CDATAPATH, into
 * RegistryRow entries whose type and system come from each file through GETVTYPE.
 * save_registry_rows merges edited rows with the old table into a new file that replaces it and is
 * then reindexed. Each duplicate check opens and closes the registry itself.
 */
#include "operations/registry_rows.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/data/data_file_access.h"
#include "core/data/data_openers.h"
#include "core/data/formula_registry.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/turkish_text.h"
#include "operations/formula_codes.h"
#include "operations/ops_text.h"
#include "platform/dbf/dbf_file_io.h"

namespace zelk {
namespace {

constexpr const char* kParameterMarker = "Prm_Bilgileri_Kaydi";

void close_registry() {
  if (OFKSERVER) OFKSERVER->close();
  OFKSERVER.reset();
}

struct RegistryRecord {
  std::string type, code, system, name, file;
};

std::string upper_name(std::string_view name) { return TRUPPERQV(ops_trim(name)); }

bool has_zvd_extension(const std::string& name) {
  // The extension is compared in upper case, so .zvd counts; a name of exactly four characters
  // does not.
  return name.size() > 4 && upper_name(name.substr(name.size() - 4)) == ".ZVD";
}

// The problem files of the formula folder, by name.
std::vector<std::string> problem_files() {
  std::vector<std::string> names;
  std::error_code error;
  // The error-code overload turns a missing folder into an empty list instead of an exception.
  // Names are sorted by their bytes.
  for (const auto& entry : std::filesystem::directory_iterator(CDATAPATH, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && has_zvd_extension(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string padded(std::string_view text, int width) { return utf8_pad_right(text, width); }

bool write_registry_table(const std::string& path, const std::vector<RegistryRecord>& records) {
  // create signals failure with a true result.
  if (DbfTable::create(path, DATAKDBFSTRUCT())) return false;
  DbfTable table;
  bool ok = table.open(path);
  for (const RegistryRecord& r : records) {
    // Appending stops at the first failed append or put. The commit runs only when all of them
    // succeeded, and close runs in any case.
    if (!ok) break;
    ok = table.append() && table.put("FEED_TYPE", r.type) && table.put("FEED_KOD", r.code) &&
         table.put("FEED_VTYPE", r.system) && table.put("FEED_NAME", r.name) &&
         table.put("DATA_FNAME", r.file);
  }
  ok = ok && table.commit();
  return table.close() && ok;
}

}  // namespace

std::vector<DbfField> registry_row_fields() {
  return {{"KYR_NO", 'N', 3, 0},     {"KYR_TYPE", 'C', 10, 0}, {"KYR_VTYPE", 'C', 10, 0},
          {"KYR_KNAME", 'C', 20, 0}, {"KYR_NAME", 'C', 25, 0}, {"KYR_FNAME", 'C', 50, 0}};
}

std::vector<std::string> PRMSOKU(DbfTable& file) {
  std::vector<std::string> items;
  for (file.go_top(); !file.eof(); file.skip()) {
    // Only the row after the marker row is read, and then the search ends.
    if (ops_trim(file.get_string("YMBMAT")) != kParameterMarker) continue;
    if (file.skip() && !file.eof()) {
      const std::string line = ops_trim(file.get_string("YMBMAT"));
      std::size_t start = 0;
      // Only items followed by a comma are kept: "K,1,2," gives K, 1 and 2, while "K,1" gives only
      // K.
      for (auto comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
        items.push_back(line.substr(start, comma - start));
        start = comma + 1;
      }
    }
    break;
  }
  // The file is closed here, so the caller cannot read it afterwards.
  file.close();
  return items;
}

int GETPRMSADESC(const std::vector<std::string>& items) {
  // Fewer than eight items give 0. An eighth item of "2" gives 2; any other value gives 1.
  if (items.size() < 8) return 0;
  return items[7] == "2" ? 2 : 1;
}

FormulaFileKind GETVTYPE(std::string_view file_name, WindowHandle owner) {
  const std::string name = ops_trim(file_name);
  const std::string path = formula_file_path(name);
  const auto found = path.empty() ? std::nullopt : existing_data_file(path);
  if (!found) {
    // A file that is missing shows a box and yields an empty kind.
    ERRMESS(owner, std::string("Hata..."), name + " not found...");
    return {};
  }
  DbfTable file;
  if (!file.open(*found, {.shared = false, .read_only = true})) {
    ERRMESS(owner, std::string("Hata..."), name + " file could not opened");
    return {};
  }
  const std::vector<std::string> items = PRMSOKU(file);
  FormulaFileKind kind;
  // A file with no parameters, or whose first item is not "K", counts as a ration. Any result
  // other than 1 from GETPRMSADESC, including 0, reports INRA.
  kind.type = !items.empty() && items[0] == "K" ? "Mixed feed" : "Ration";
  kind.system = GETPRMSADESC(items) == 1 ? "NRC" : "INRA";
  return kind;
}

std::optional<std::vector<RegistryRow>> load_registry_rows(bool status_mode, WindowHandle owner) {
  if (!FKDATAFOPEN()) return std::nullopt;
  DBSERVERR& table = *OFKSERVER;
  table.set_order(1);
  std::vector<RegistryRow> rows;
  std::set<std::string> registered;
  for (table.go_top(); !table.eof(); table.skip()) {
    RegistryRow row{0,
                    table.get_string("FEED_TYPE"),
                    table.get_string("FEED_VTYPE"),
                    table.get_string("FEED_KOD"),
                    table.get_string("FEED_NAME"),
                    table.get_string("DATA_FNAME")};
    if (status_mode) {
      // Status mode lists every row as stored, numbered in table order. It applies no padding, no
      // file lookup and no unregistered files.
      row.KYR_NO = static_cast<int>(rows.size()) + 1;
      rows.push_back(std::move(row));
      continue;
    }
    // Rows without a file name are left out and are not counted as registered.
    if (ops_trim(row.KYR_FNAME).empty()) continue;
    registered.insert(upper_name(row.KYR_FNAME));
    // Complete rows, with type, code and name all filled, are left out; only incomplete rows are
    // listed.
    if (!ops_trim(row.KYR_TYPE).empty() && !ops_trim(row.KYR_KNAME).empty() && !ops_trim(row.KYR_NAME).empty()) {
      continue;
    }
    row.KYR_NO = static_cast<int>(rows.size()) + 1;
    row.KYR_TYPE = padded(ops_trim(row.KYR_TYPE), 10);
    row.KYR_VTYPE = padded(ops_trim(row.KYR_VTYPE), 10);
    row.KYR_KNAME = padded(ops_trim(row.KYR_KNAME), 20);
    row.KYR_NAME = padded(ops_trim(row.KYR_NAME), 25);
    row.KYR_FNAME = padded(ops_trim(row.KYR_FNAME), 50);
    rows.push_back(std::move(row));
  }
  close_registry();
  if (status_mode) return rows;

  // Problem files named in no registry row, compared in upper case, are added with blank fields.
  for (const std::string& file : problem_files()) {
    if (registered.count(upper_name(file)) > 0) continue;
    rows.push_back({static_cast<int>(rows.size()) + 1, padded("", 10), padded("", 10), padded("", 20),
                    padded("", 25), file});
  }
  // Each listed row gets its type and system from its file. A missing or unreadable file shows a
  // box and leaves both empty.
  for (RegistryRow& row : rows) {
    const FormulaFileKind kind = GETVTYPE(row.KYR_FNAME, owner);
    row.KYR_TYPE = kind.type;
    row.KYR_VTYPE = kind.system;
  }
  return rows;
}

bool CHECKDUPLICATEA(std::string_view code) {
  if (!FKDATAFOPEN()) return false;
  OFKSERVER->set_order(1);
  OFKSERVER->go_top();
  const bool found = OFKSERVER->seek(TRUPPERQVK(ops_trim(code)));
  close_registry();
  return found;
}

bool CHECKDUPLICATE(std::string_view code) {
  if (!FKDATAFOPEN()) return false;
  OFKSERVER->set_order(1);
  OFKSERVER->go_top();
  const bool found = OFKSERVER->seek(TRUPPERQV(code), false, true);
  close_registry();
  return found;
}

bool ISKODEXIST(std::string_view code) {
  if (!FKDATAFOPEN()) return false;
  const std::string wanted = TRUPPER(code);
  bool found = false;
  // Scans every row with no index active, skipping deleted ones and comparing trimmed codes in
  // Turkish upper case.
  OFKSERVER->clear_orders();
  for (OFKSERVER->go_top(); !found && !OFKSERVER->eof(); OFKSERVER->skip()) {
    found = !OFKSERVER->deleted() && TRUPPER(ops_trim(OFKSERVER->get_string("FEED_KOD"))) == wanted;
  }
  close_registry();
  return found;
}

bool code_taken_by_rows(const std::vector<RegistryRow>& rows, std::size_t except, std::string_view code) {
  const std::string wanted = TRUPPERQVK(ops_trim(code));
  // An empty code is never reported as taken.
  if (wanted.empty()) return false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == except) continue;
    const std::string other = TRUPPERQVK(ops_trim(rows[i].KYR_KNAME));
    // A prefix match: the code "AB" is taken by another row coded "ABC". The row at index except
    // is not compared.
    if (other.compare(0, wanted.size(), wanted) == 0) return true;
  }
  return false;
}

bool save_registry_rows(const std::vector<RegistryRow>& rows, const std::vector<std::string>& deleted_files,
                        DroppedFiles dropped) {
  if (!FKDATAFOPEN()) return false;
  const std::string table_path = OFKSERVER->path();
  std::vector<RegistryRecord> written;
  std::set<std::string> replaced;
  for (const RegistryRow& row : rows) {
    const std::string code = TRUPPERQV(ops_trim(row.KYR_KNAME));
    const std::string file = ops_trim(row.KYR_FNAME);
    // Rows missing a code or a file are not written. If their file was already registered, its old
    // record survives, because it is not in replaced.
    if (code.empty() || file.empty()) continue;
    written.push_back({ops_trim(row.KYR_TYPE), code, ops_trim(row.KYR_VTYPE), ops_trim(row.KYR_NAME), file});
    replaced.insert(upper_name(file));
  }
  // Deleted files drop their old records without adding new ones.
  for (const std::string& file : deleted_files) replaced.insert(upper_name(file));

  std::vector<RegistryRecord> records;
  OFKSERVER->clear_orders();
  for (OFKSERVER->go_top(); !OFKSERVER->eof(); OFKSERVER->skip()) {
    if (OFKSERVER->deleted()) continue;
    RegistryRecord r{OFKSERVER->get_string("FEED_TYPE"), OFKSERVER->get_string("FEED_KOD"),
                     OFKSERVER->get_string("FEED_VTYPE"), OFKSERVER->get_string("FEED_NAME"),
                     OFKSERVER->get_string("DATA_FNAME")};
    // An old, non-deleted record survives only when its file is neither rewritten nor deleted. New
    // records follow the survivors at the end.
    if (replaced.count(upper_name(r.file)) == 0) records.push_back(std::move(r));
  }
  // The registry is closed before the new file replaces it.
  close_registry();
  records.insert(records.end(), written.begin(), written.end());

  const std::string temp = table_path + ".new";
  // The new table is written beside the old one and renamed over it. On any failure the temporary
  // file is removed and the old registry is left as it was.
  if (!write_registry_table(temp, records) || !posix_file_system().rename(temp, table_path).ok()) {
    posix_file_system().remove(temp);
    MESS2("The formula registry could not be saved; it stays as it was.");
    return false;
  }
  // The index named the records of the old table.
  if (FKDATAFOPEN()) {
    QVREINDEX();
    close_registry();
  }
  // The registry is already saved at this point. DroppedFiles::Keep leaves the deleted problem
  // files on disk; otherwise each one with a usable path is deleted.
  if (dropped == DroppedFiles::Keep) return true;
  for (const std::string& file : deleted_files) {
    const std::string path = formula_file_path(file);
    if (!path.empty()) SFDELETE(path);
  }
  return true;
}

}  // namespace zelk
