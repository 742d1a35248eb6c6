/*
 * Holds the window-free problem-file steps. The conversion and Save As follow one sequence: create
 * a temporary sibling in the target layout, open it exclusively, fill it, then rename it onto the
 * target; every failure goes through give_up, which removes the temporary and returns FALSE.
 * KAYITLICOZUM reads the active problem and sets solver globals; GETBMDESC and DOGETBMDESC refill
 * AAKTBMDESC from a definition table.
 */
#include "shell_commands/problem_file_work.h"

#include <algorithm>
#include <filesystem>

#include "shell_api/shell_state.h"
#include "core/file_helpers.h"
#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "formulation/cell_rules.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

// A null `fs` means the POSIX file system, which is what callers outside tests pass.
DbfFileSystem& files(DbfFileSystem* fs) { return fs != nullptr ? *fs : posix_file_system(); }

// ESKIDDONUSTUR sets every change flag of the active problem before PRBDBFUPDATE writes into the
// empty converted table.
void mark_every_part_changed(ActiveProblem& p) {
  p.LYMCHG = p.LYMLISTCHG = p.LYMMANCHG = p.LBMCHG = p.LBMOCHG = p.LGRPCHG = p.LMATCHG = p.LPARMCHG =
      p.LBAZCHG = true;
}

// Any row of `rows` whose cell `column` is not blank.
bool any_saved(const RowList& rows, std::size_t column) {
  // A row shorter than `column`, or a cell of only blanks, counts as unsaved; an empty list gives
  // FALSE.
  return std::any_of(rows.begin(), rows.end(), [&](const CellRow& row) {
    return column < row.size() && !problem_text::trim(row[column]).empty();
  });
}

// Removes a temporary file and says the copy failed.
bool give_up(DbfFileSystem* fs, const std::string& temp) {
  // The result of the removal is not checked; the step still fails.
  files(fs).remove(temp);
  return false;
}

}  // namespace

bool has_problem_extension(std::string_view file) {
  // Counts UTF-8 characters, so "yem.zvd" gives TRUE; a name under four characters gives FALSE.
  return utf8_length(file) >= 4 && TRUPPER(utf8_right(file, 4)) == ".ZVD";
}

bool is_older_layout(const DbfTable& table) {
  if (table.field_count() < static_cast<int>(DATAFILESTRUCT().size())) return true;
  const int pos = table.field_pos("YMADI");
  // field_pos is 1-based: below 1 the field is missing and the table counts as older, and so does
  // a width of e.g. 25.
  return pos < 1 || table.fields()[static_cast<std::size_t>(pos - 1)].width < 30;
}

bool ESKIDDONUSTUR(WindowHandle owner, DbfFileSystem* fs) {
  // No open problem: FALSE with no message.
  if (!OAKTSERVER) return false;
  const std::string path = OAKTSERVER->path();
  // The path is taken and the problem loaded while OAKTSERVER is still open; the table is closed
  // before its file is replaced.
  const AKTPRODIZOLUSTUR loaded(owner);
  OAKTSERVER.reset();
  if (loaded.IRET == 0) return false;

  // The converted table is written beside the old file and only renamed over it once complete.
  const std::string temp = temporary_sibling(path).string();
  // A non-empty result from create is a failure.
  if (auto failed = DbfTable::create(temp, DATAFILESTRUCT(), fs)) {
    ERRMESS(owner, GETFILENAME(path) + " file could not be created...");
    return give_up(fs, temp);
  }
  {
    DbfTable converted;
    if (!converted.open(temp, {.shared = false, .read_only = false, .file_system = fs})) {
      ERRMESS(owner, GETFILENAME(path) + " data file could not opened: " + converted.status().description);
      return give_up(fs, temp);
    }
    mark_every_part_changed(active_problem());
    const PRBDBFUPDATE save(converted, fs);
    if (!save.saved()) return give_up(fs, temp);
  }
  if (!files(fs).rename(temp, path).ok()) {
    ERRMESS(owner, "The converted file could not be copied in place of it...");
    return give_up(fs, temp);
  }
  return true;
}

// Only compound feed (K) and ration (G) problems are read; the ratio column is shared, the other
// columns depend on the type.
void KAYITLICOZUM() {
  const ActiveProblem& p = active_problem();
  const char type = p.type();
  if (type != 'K' && type != 'G') return;
  const bool k = type == 'K';
  const std::size_t feed = k ? feed_col::k::YMKCOZUM : feed_col::g::YMKCOZUM;
  if (any_saved(p.AAKTYM, feed)) LKCOZYM = true;
  if (any_saved(p.AAKTBM, k ? nutrient_col::k::BMKCOZUM : nutrient_col::g::BMKCOZUM)) LKCOZBM = true;
  if (any_saved(p.AAKTBMO, ratio_col::BMOKCOZUM)) LKCOZBMO = true;
  if (any_saved(p.AAKTGRP, k ? group_col::k::YMGKCOZUM : group_col::g::YMGKCOZUM)) LKCOZGRP = true;
  if (!k) return;
  double sum = 0.0;
  bool found = false;
  for (const CellRow& row : p.AAKTYM) {
    if (feed < row.size() && !problem_text::trim(row[feed]).empty()) {
      sum += cell_value(row[feed]);
      found = true;
    }
  }
  // Saved feed amounts of 0.6 and 0.4 set NKCOZTOPLAM to 1.0; with none saved it is left as it
  // was.
  if (found) NKCOZTOPLAM = MROUND(sum, 3);
}

void GETBMDESC() {
  const ActiveProblem& p = active_problem();
  if (p.AAKTPARM.empty()) {
    MESS(kNoHeaderText);
    return;
  }
  // A compound feed reads ZMKBMDESC7, any other type ZTMRBMDESC7.
  DOGETBMDESC(CISLPATH + (p.type() == 'K' ? "/ZMKBMDESC7.DBF" : "/ZTMRBMDESC7.DBF"));
}

void DOGETBMDESC(const std::string& file) {
  if (!BMDATAFOPEN(file)) return;
  // The list is cleared only after the table opened; rows with a blank ABRRE are skipped, and a
  // missing NUM or DECIM reads as 0.
  AAKTBMDESC.clear();
  DBSERVERR& table = *OBMSERVER;
  for (table.go_top(); !table.eof(); table.skip()) {
    const std::string abbreviation = problem_text::trim(table.get_string("ABRRE"));
    if (abbreviation.empty()) continue;
    AAKTBMDESC.push_back({static_cast<int>(table.get_number("NUM").value_or(0.0)), abbreviation,
                          static_cast<int>(table.get_number("DECIM").value_or(0.0))});
  }
  OBMSERVER.reset();
}

bool save_problem_copy(WindowHandle owner, const std::string& target, int kind, DbfFileSystem* fs) {
  if (!OAKTSERVER) return false;
  const std::string temp = temporary_sibling(target).string();
  // Kind 3 takes the ration layout; any other kind the problem file's.
  if (DbfTable::create(temp, kind == 3 ? ZTMR_DATAFILESTRUCT() : DATAFILESTRUCT(), fs)) {
    ERRMESS(owner, GETFILENAME(target) + " file could not be created...");
    return give_up(fs, temp);
  }
  DbfTable copy;
  if (!copy.open(temp, {.shared = false, .read_only = false, .file_system = fs})) {
    ERRMESS(owner, "Could not open file saved as different...\r\n\r\nNow I will delete this file. Then try again!");
    return give_up(fs, temp);
  }
  // commit runs only after append_from succeeds; close runs either way and its failure also fails
  // the copy.
  const bool copied = copy.append_from(*OAKTSERVER) && copy.commit();
  if (!copy.close() || !copied) {
    ERRMESS(owner, "Data could not be transferred to the new file...\r\n\r\nNow I will delete this file. Then try again.");
    return give_up(fs, temp);
  }
  if (!files(fs).rename(temp, target).ok()) {
    ERRMESS(owner, "Data could not be transferred to the new file...\r\n\r\nNow I will delete this file. Then try again.");
    return give_up(fs, temp);
  }
  return true;
}

}  // namespace zelk
