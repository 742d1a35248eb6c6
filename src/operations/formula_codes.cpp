/*
 * Keeps the formula registry table and the shell's in-memory list AFKODLIST in step. The functions
 * that touch the registry open it with FKDATAFOPEN, work through OFKSERVER, and call
 * close_registry before returning. GETFKODLIST deletes bad records and then lists the rest in
 * index order. FKODBUL finds a file's code, SETFCODETOCB matches that code against the list texts,
 * and ADDFEEDKOD appends a record and extends AFKODLIST with the next number.
 */
#include "operations/formula_codes.h"
#include "core/messages.h"

#include <cstdlib>

#include "core/data/data_file_access.h"
#include "core/data/data_openers.h"
#include "core/data/safe_file_name.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/turkish_text.h"
#include "operations/ops_text.h"

namespace zelk {
namespace {

constexpr int kStoredCodeWidth = 15;

// Closes the table and resets OFKSERVER, so no handle stays open between calls.
void close_registry() {
  if (OFKSERVER) OFKSERVER->close();
  OFKSERVER.reset();
}

void show_info(WindowHandle owner, const std::string& text) {
  notice_box(owner, "Warning...", text);
}

// Deletes the records `drop` picks; packs when it deleted any.
template <class Drop>
void drop_records(DBSERVERR& table, Drop drop) {
  // Only successful deletions are counted, so pack runs only when a record was really deleted.
  int deleted = 0;
  for (table.go_top(); !table.eof(); table.skip()) {
    if (!table.deleted() && drop(table) && table.delete_record()) ++deleted;
  }
  if (deleted > 0) table.pack();
}

bool file_present(std::string_view file_name) {
  const std::string path = formula_file_path(file_name);
  // An unusable name gives an empty path, which counts as missing, so its record is dropped.
  return !path.empty() && existing_data_file(path).has_value();
}

// The number of an entry: the part of its text before the first ".", read as a whole number.
long entry_number(const FormulaCodeEntry& entry) {
  const auto dot = entry.text.find('.');
  // No dot, as in the header entry, or non-digits before the dot, gives 0.
  if (dot == std::string::npos) return 0;
  const std::string digits = ops_trim(entry.text.substr(0, dot));
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::strtol(digits.c_str(), nullptr, 10);
}

}  // namespace

std::string formula_file_path(std::string_view file_name) {
  const std::string name = ops_trim(file_name);
  // The trimmed name is both the one checked and the one joined, so surrounding blanks never reach
  // the path.
  if (!is_safe_file_name(name)) return {};
  return CDATAPATH + "/" + name;
}

std::string formula_entry_text(int number, std::string_view code) {
  // For example, number 3 and code ABC give "    3.- ABC".
  return "   " + ops_right_number(number, 2) + ".- " + std::string(code);
}

FormulaCodeList GETFKODLIST() {
  FormulaCodeList list;
  if (!FKDATAFOPEN()) return list;
  DBSERVERR& table = *OFKSERVER;
  // Hiding of deleted records is turned off while cleaning, and the previous setting is restored
  // before the list is built.
  const bool hidden = set_hide_deleted(false);
  drop_records(table, [](DBSERVERR& t) {
    return ops_trim(t.get_string("FEED_KOD")).empty() || ops_trim(t.get_string("DATA_FNAME")).empty();
  });
  // A second pass drops records whose file is no longer in the formula folder.
  drop_records(table, [](DBSERVERR& t) { return !file_present(t.get_string("DATA_FNAME")); });
  set_hide_deleted(hidden);

  // The header entry comes first, with its own text as value, so index 0 never names a file.
  list.push_back({kFormulaListHeader, kFormulaListHeader});
  int number = 0;
  // Order 1 is also the index ADDFEEDKOD seeks codes in; entries are numbered from 1 in that
  // order.
  table.set_order(1);
  for (table.go_top(); !table.eof(); table.skip()) {
    const std::string code = ops_trim(table.get_string("FEED_KOD"));
    const std::string file = ops_trim(table.get_string("DATA_FNAME"));
    if (code.empty() || file.empty()) continue;
    list.push_back({formula_entry_text(++number, code), file});
  }
  // Reindexes and commits the packed table before closing it.
  QVREINDEX();
  table.commit();
  close_registry();
  return list;
}

std::string FKODBUL(std::string_view file) {
  if (!FKDATAFOPEN()) return {};
  // Only the file-name part of a path is compared, trimmed and passed through TRUPPERQV, so a path
  // and a bare name find the same record.
  const std::string wanted = TRUPPERQV(ops_trim(GETFILENAME(file)));
  std::string code;
  // A linear scan; when names repeat, the first record wins.
  for (OFKSERVER->go_top(); !OFKSERVER->eof(); OFKSERVER->skip()) {
    if (TRUPPERQV(ops_trim(OFKSERVER->get_string("DATA_FNAME"))) == wanted) {
      code = ops_trim(OFKSERVER->get_string("FEED_KOD"));
      break;
    }
  }
  close_registry();
  return code;
}

void SETFCODETOCB(std::string_view file, FormulaCodeCombo& combo) {
  const std::string code = FKODBUL(file);
  if (code.empty()) {
    // No registered code selects item 0, the header entry.
    combo.select_item(0);
    combo.repaint();
    return;
  }
  const std::string wanted = TRUPPERQV(code);
  // If no entry matches, the current selection is left unchanged.
  for (std::size_t i = 0; i < AFKODLIST.size(); ++i) {
    const std::string text = ops_trim(AFKODLIST[i].text);
    const auto dash = text.find('-');
    if (dash == std::string::npos) continue;
    // The code starts two characters after the first dash, since ".- " puts a blank between them.
    // For example, "1.- ABC" gives "ABC".
    const std::string part = dash + 2 <= text.size() ? text.substr(dash + 2) : std::string();
    if (TRUPPERQV(part) == wanted) {
      combo.select_item(static_cast<int>(i));
      combo.repaint();
      return;
    }
  }
}

bool ADDFEEDKOD(std::string_view code, std::string_view system, std::string_view name,
                std::string_view file_name, unsigned new_file_type, WindowHandle shell,
                FormulaCodeCombo* combo) {
  if (formula_file_path(file_name).empty()) {
    show_info(shell, "The file name \"" + ops_trim(file_name) + "\" cannot be used in the formula folder!");
    return false;
  }
  if (!FKDATAFOPEN()) return false;
  // Codes are stored padded to 15 characters and passed through TRUPPERQV, the same form used for
  // the seek. A duplicate that differs only in letter case is therefore refused.
  const std::string stored_code = TRUPPERQV(utf8_pad_right(code, kStoredCodeWidth));
  DBSERVERR& table = *OFKSERVER;
  table.set_order(1);
  table.go_top();
  if (table.seek(stored_code)) {
    close_registry();
    show_info(shell, "There is a code with the same name...\r\n\r\nPlease change this code...");
    return false;
  }
  if (!table.APPEND()) {
    close_registry();
    show_info(shell, "Adding records to the Mixed feed/Ration codes database failed...");
    return false;
  }
  table.put("FEED_TYPE", std::string(new_file_type == 1 ? "Mixed feed" : "Ration"));
  table.put("FEED_KOD", stored_code);
  table.put("FEED_VTYPE", std::string(system));
  table.put("FEED_NAME", std::string(name));
  table.put("DATA_FNAME", std::string(file_name));
  // The index is rebuilt before the commit; a failed commit is reported only after the registry is
  // closed.
  QVREINDEX();
  const bool written = table.commit();
  close_registry();
  if (!written) {
    show_info(shell, "Adding records to the Mixed feed/Ration codes database failed...");
    return false;
  }
  // The new number follows the last entry's number, not the list size. With only the header
  // (number 0) or an empty list, the first entry gets 1.
  const long number = AFKODLIST.empty() ? 0 : entry_number(AFKODLIST.back());
  // The display text uses the code without its padding; the value keeps the file name exactly as
  // passed.
  AFKODLIST.push_back({formula_entry_text(static_cast<int>(number + 1), ops_rtrim(stored_code)),
                       std::string(file_name)});
  if (combo != nullptr) {
    combo->fill(AFKODLIST);
    combo->repaint();
  }
  return true;
}

}  // namespace zelk
