/*
 * Writes the changed parts of the active problem into its problem table. `run` first settles the
 * header with `PARMARRANGE` and checks the size limits with `fits`, but only when the matrix,
 * header, groups, animal data or base changed. It then reads the whole table into `table_`, and
 * each writer whose change flag is set edits `table_` in memory. `row_record` grows the table as
 * rows need records, and `blank_after` clears stored records past the last row. Only after
 * `replace_problem_table` succeeds do the handled flags fall and `saved_` become true.
 */
#include "core/problem/problem_save.h"

#include <algorithm>

#include "shell_api/shell_state.h"
#include "core/messages.h"
#include "core/problem/active_problem.h"
#include "core/problem/inra_feed_name.h"
#include "core/problem/problem_text.h"

namespace zelk {
namespace {

// An INRA feed shows as code + "-" + name; the name is what follows that code. Splitting at the first
// "-" instead would move part of a code that holds "-" into the name at every save.
std::string inra_feed_name(const std::string& code, const std::string& shown) {
  const std::string prefix = code + "-";
  // Example: code "12-3" shown as "12-3-Corn" gives "Corn"; a shown text without that prefix goes
  // to `inra_feed_name_part`.
  if (shown.compare(0, prefix.size(), prefix) == 0) return shown.substr(prefix.size());
  return inra_feed_name_part(shown);
}

using namespace problem_text;

// Items of the text stream are separated by commas, so an item never carries one.
std::string no_commas(std::string text) {
  // The comma becomes a blank rather than being removed, so the item keeps its length in
  // characters.
  std::replace(text.begin(), text.end(), ',', ' ');
  return text;
}

// Example: {"a,b", "c"} becomes "a b,c,", because `join_items` ends every item with a comma.
std::string joined(const std::vector<std::string>& items) {
  std::vector<std::string> clean;
  for (const auto& item : items) clean.push_back(no_commas(item));
  return join_items(clean);
}

// A matrix or membership row with as many cells as the first row has.
std::string matrix_text(CellRow row, std::size_t cells) {
  // `resize` pads a shorter row with `kBlankCell` and cuts a longer one. With a first row of 5
  // cells, a 3-cell row gains two blank cells, so every matrix record holds the same count.
  row.resize(cells, kBlankCell);
  return join_items(row);
}

std::string file_name_of(const std::string& path) {
  // Both separators count. "dir\sub/x.dbf" gives "x.dbf", and a path without either is returned
  // whole.
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Records which writers ran, so that after a successful replace only their change flags are
// cleared.
struct Flags {
  bool feeds = false, manual = false, nutrients = false, ratios = false, block = false;
};

}  // namespace

PRBDBFUPDATE::PRBDBFUPDATE() {
  // Without an open `OAKTSERVER` nothing is read or written, and `saved()` stays false.
  if (OAKTSERVER) run(*OAKTSERVER, nullptr);
}

PRBDBFUPDATE::PRBDBFUPDATE(DbfTable& table, DbfFileSystem* fs) { run(table, fs); }

// Appends empty records until index `i` exists and returns `i` unchanged, so a problem with more
// rows than the file grows the table instead of writing past its end.
std::size_t PRBDBFUPDATE::row_record(std::size_t i) {
  while (table_.size() <= i) table_.append();
  return i;
}

// Records are never removed; fields from record `n` on are set to empty strings. An `n` at or
// beyond the table size changes nothing.
void PRBDBFUPDATE::blank_after(std::size_t n, const std::vector<std::string>& fields) {
  for (std::size_t r = n; r < table_.size(); ++r) {
    for (const auto& f : fields) table_.set(r, f, std::string());
  }
}

void PRBDBFUPDATE::run(DbfTable& table, DbfFileSystem* fs) {
  ActiveProblem& p = active_problem();
  const std::string name = file_name_of(table.path());
  // Any of these changes makes `MATRIXKAYDI` rewrite the whole text stream, so the header must be
  // settled and the size checked first.
  const bool block = p.LMATCHG || p.LPARMCHG || p.LGRPCHG || p.LANIDATACHG || p.LBAZCHG;
  if (block) {
    // `PARMARRANGE` may lengthen the header and write saved totals, which changes the texts `fits`
    // measures. A refusal returns before the file is read, with every flag still set.
    PARMARRANGE();
    if (!fits()) return;
  }
  auto content = read_problem_table(table);
  // A read failure reports the table's status and writes nothing; the change flags stay set.
  if (!content) {
    ERRMESS(WindowHandle{}, name + " file could not be read! : " + table.status().description);
    return;
  }
  table_ = std::move(*content);

  // Writers work on the table in memory; the flags fall only once the new file is in place.
  Flags done;
  if (p.LYMCHG || p.LYMLISTCHG) {
    YMKAYDI();
    done.feeds = true;
  }
  if (p.LYMMANCHG) {
    YMMIKKAYDI();
    done.manual = true;
  }
  if (p.LBMCHG) {
    BMKAYDI();
    done.nutrients = true;
  }
  if (p.LBMOCHG) {
    BMOKAYDI();
    done.ratios = true;
  }
  // Groups have no flag of their own in `Flags`. `LGRPCHG` also sets `block`, so it is cleared
  // with the block flags.
  if (p.LGRPCHG) GRUPKAYDI();
  if (block) {
    MATRIXKAYDI();
    done.block = true;
  }
  // On failure `saved_` stays false and no flag is cleared, so the next save writes the same
  // changes again.
  if (auto failed = replace_problem_table(table, table_, fs)) {
    ERRMESS(WindowHandle{}, name + " file could not be saved! : " + failed->description +
                                "\r\n\r\nThe changes are kept. Then try again...");
    return;
  }
  if (done.feeds) p.LYMCHG = p.LYMLISTCHG = false;
  if (done.manual) p.LYMMANCHG = false;
  if (done.nutrients) p.LBMCHG = false;
  if (done.ratios) p.LBMOCHG = false;
  if (done.block) p.LMATCHG = p.LGRPCHG = p.LPARMCHG = p.LANIDATACHG = p.LBAZCHG = false;
  saved_ = true;
}

bool PRBDBFUPDATE::fits() const {
  const ActiveProblem& p = active_problem();
  // The wider of the feed matrix's and the group matrix's first rows; an empty matrix counts as 0
  // cells.
  const std::size_t cells = std::max(p.AAKTMAT.empty() ? 0 : p.AAKTMAT.front().size(),
                                     p.AAKTGMAT.empty() ? 0 : p.AAKTGMAT.front().size());
  if (cells > static_cast<std::size_t>(kMaxStoredCells)) {
    ERRMESS(WindowHandle{}, "The problem has " + std::to_string(cells) +
                                " feeds; a problem file holds at most 85.\r\n\r\n"
                                "The problem was not saved. Remove feeds, then save again...");
    return false;
  }
  for (const auto& text : stream_texts()) {
    // Lengths are counted in UTF-8 characters, not bytes. One text over `kStreamWidth` refuses the
    // whole save.
    if (char_count(text) > kStreamWidth) {
      ERRMESS(WindowHandle{},
              "The problem header, the animal description or the model inputs are too long for "
              "the problem file.\r\n\r\nThe problem was not saved. Shorten them, then save again...");
      return false;
    }
  }
  return true;
}

void PRBDBFUPDATE::YMKAYDI() {
  const ActiveProblem& p = active_problem();
  const bool ration = p.is_ration();
  const bool inra = p.is_inra_ration();
  for (std::size_t i = 0; i < p.AAKTYM.size(); ++i) {
    const std::size_t r = row_record(i);
    const CellRow& row = p.AAKTYM[i];
    if (inra) {
      // An INRA ration keeps the code in `INRAFKOD` and only the name part in `YMADI`, so the code
      // is not stored twice.
      table_.set(r, "INRAFKOD", p.AAKTYMADI[i]);
      table_.set(r, "YMADI", inra_feed_name(p.AAKTYMADI[i], row[feed_col::YMNAME]));
    } else {
      table_.set(r, "YMADI", row[feed_col::YMNAME]);
    }
    table_.set(r, "YMFIAT", row[feed_col::YMPRICE]);
    table_.set(r, "YMSABIT", row[feed_col::YMFIX]);
    table_.set(r, "YMALTLIM", row[feed_col::YMLLIMIT]);
    table_.set(r, "YMUSTLIM", row[feed_col::YMULIMIT]);
    // Without a solve the saved solution stays, written from the feed's own row: a record-by-record
    // keep would hand it to another feed when the file had blank feed records between its feeds.
    const auto saved = static_cast<std::size_t>(ration ? feed_col::g::YMKCOZUM : feed_col::k::YMKCOZUM);
    if (p.NCOZSAY > 0) {
      table_.set(r, "YMKCOZUM", row[feed_col::YMACOZUM]);
    } else if (saved < row.size()) {
      table_.set(r, "YMKCOZUM", row[saved]);
    }
    if (ration && row.size() > static_cast<std::size_t>(feed_col::g::YMMCOZUM)) {
      table_.set(r, "YMMCOZUM", row[feed_col::g::YMMCOZUM]);
    }
    // Only feeds that have a stock entry write `YMSTOKVY`.
    if (i < p.AAKTYMSTOK.size()) table_.set(r, "YMSTOKVY", static_cast<bool>(p.AAKTYMSTOK[i]));
  }
  std::vector<std::string> fields{"YMADI", "YMFIAT", "YMSABIT", "YMALTLIM", "YMUSTLIM", "YMKCOZUM"};
  // `YMSTOKVY` is not in this list, so records behind the last feed keep their stock mark.
  if (ration) fields.insert(fields.end(), {"INRAFKOD", "YMMCOZUM"});
  // With no feed left, every stored feed is blanked too: deleted rows must not come back.
  blank_after(p.AAKTYM.size(), fields);
}

void PRBDBFUPDATE::YMMIKKAYDI() {
  const ActiveProblem& p = active_problem();
  // The manual quantity of feed `i` goes into record `i`, and later records lose theirs.
  for (std::size_t i = 0; i < p.AAKTYMMAN.size(); ++i) table_.set(row_record(i), "YMMANMIK", p.AAKTYMMAN[i]);
  blank_after(p.AAKTYMMAN.size(), {"YMMANMIK"});
}

void PRBDBFUPDATE::write_rows(const std::vector<CellRow>& rows, std::initializer_list<FieldColumn> columns) {
  std::vector<std::string> fields;
  // Field names are gathered once so that `blank_after` clears the same fields the loop fills.
  for (const FieldColumn& c : columns) fields.emplace_back(c.field);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t r = row_record(i);
    for (const FieldColumn& c : columns) table_.set(r, c.field, rows[i][c.column]);
  }
  blank_after(rows.size(), fields);
}

void PRBDBFUPDATE::BMKAYDI() {
  write_rows(active_problem().AAKTBM,
             {{"BMADI", nutrient_col::BMNAME}, {"BMBIRIM", nutrient_col::BMUNIT}, {"BMSABIT", nutrient_col::BMFIX},
              {"BMALTLIM", nutrient_col::BMLLIMIT}, {"BMUSTLIM", nutrient_col::BMULIMIT},
              {"BMKCOZUM", nutrient_col::BMACOZUM}});
}

void PRBDBFUPDATE::BMOKAYDI() {
  write_rows(active_problem().AAKTBMO,
             {{"BMADIA", ratio_col::BMONAME1}, {"BMADIB", ratio_col::BMONAME2}, {"OSABIT", ratio_col::BMOFIX},
              {"OALTLIM", ratio_col::BMOLLIMIT}, {"OUSTLIM", ratio_col::BMOULIMIT}, {"OKCOZUM", ratio_col::BMOACOZUM}});
}

void PRBDBFUPDATE::GRUPKAYDI() {
  write_rows(active_problem().AAKTGRP,
             {{"GADI", group_col::YMGNAME}, {"GSABIT", group_col::YMGFIX}, {"GALTLIM", group_col::YMGLLIMIT},
              {"GUSTLIM", group_col::YMGULIMIT}, {"GKCOZUM", group_col::YMGACOZUM}});
}

void PRBDBFUPDATE::PARMARRANGE() {
  ActiveProblem& p = active_problem();
  auto& h = p.AAKTPARM;
  const std::string blank40(40, ' ');
  // A 'K' header of 4 items gains three 40-blank texts and one blank cell; one of 7 gains a blank
  // cell. Either sets `LPARMCHG` so the grown header is written; any other short header is padded
  // to 8.
  if (p.type() == 'K') {
    if (h.size() == 4) {
      h.insert(h.end(), {blank40, blank40, blank40, kBlankCell});
      p.LPARMCHG = true;
    } else if (h.size() == 7) {
      h.push_back(kBlankCell);
      p.LPARMCHG = true;
    }
    if (h.size() < 8) h.resize(8, kBlankCell);
    // Only a nonzero cost is stored, 11 wide with 3 decimals: 12.3456 becomes "     12.346".
    if (p.NCOZMALIYET != 0.0) h[parm::kSavedCostK] = str_num(p.NCOZMALIYET, 11, 3);
  } else if (p.type() == 'G') {
    if (h.size() == 4) {
      // A 'G' header of 4 items gains two blank cells and "1", making the 6 items the stream
      // writes.
      h.insert(h.end(), {kBlankCell, kBlankCell, "1"});
      p.LPARMCHG = true;
    }
    if (h.size() < 6) h.resize(6, kBlankCell);
    if (p.NCOZMALIYET != 0.0) h[parm::kSavedCostG] = str_num(p.NCOZMALIYET, 11, 3);
    if (p.NTOTDM != 0.0) h[parm::kSavedTotalG] = str_num(p.NTOTDM, 11, 3);
  }
}

void PRBDBFUPDATE::NRCTBKAYDI() { model_lines_ = model_input_lines(); }

std::vector<std::string> PRBDBFUPDATE::model_input_lines() {
  const ActiveProblem& p = active_problem();
  std::vector<std::string> lines;
  // An unknown model name yields no lines.
  if (p.CREQMODEL == "NRC_DC_89") {
    // Only types 1 to 3 pick an input list; any other type writes nothing.
    const std::vector<std::string>* inputs = p.NNRC89TYPE == 1   ? &p.ANRC89GROW
                                             : p.NNRC89TYPE == 2 ? &p.ANRC89LACT
                                             : p.NNRC89TYPE == 3 ? &p.ANRC89BULL
                                                                 : nullptr;
    if (inputs) {
      // Example: type 2 with inputs {"a", "b"} gives "NRC_DC_89,2,a,b,".
      lines.push_back("NRC_DC_89," + std::to_string(p.NNRC89TYPE) + "," + joined(*inputs));
    }
  } else if (p.CREQMODEL == "NRC_DC_01") {
    lines = {"NRC_DC_01", joined(p.ANRC01PAGE1), joined(p.ANRC01PAGE2),
                    joined(p.ANRC01PAGE3)};
  } else if (p.CREQMODEL == "NRC_BC_01") {
    lines = {"NRC_BC_01," + std::to_string(p.NBCTYPE) + ",", joined(p.ABCPAGE1),
                    joined(p.ABCPAGE2), joined(p.ABCPAGE3)};
    // The fourth page is written only when it holds items, so a reader may find three or four page
    // lines.
    if (!p.ABCPAGE4.empty()) lines.push_back(joined(p.ABCPAGE4));
  }
  return lines;
}

std::vector<std::string> PRBDBFUPDATE::stream_texts() {
  const ActiveProblem& p = active_problem();
  std::vector<std::string> texts;
  // Each text becomes one record, in this order: feed matrix rows, parameter marker, header line,
  // group marker, group matrix rows, and then the model marker and lines, but only for a ration
  // with `NREQSYSTEM` 1.
  if (!p.AAKTMAT.empty()) {
    const std::size_t cells = p.AAKTMAT.front().size();
    for (const auto& row : p.AAKTMAT) texts.push_back(matrix_text(row, cells));
  }
  texts.emplace_back(kParmMarker);
  std::vector<std::string> header;
  if (p.type() == 'K') {
    header.assign(p.AAKTPARM.begin(), p.AAKTPARM.begin() + std::min<std::size_t>(8, p.AAKTPARM.size()));
    texts.push_back(joined(header));
  } else {
    // Non-'K' problems put the first 6 header items, the base ("1" or "2"), the requirement
    // system, `NBCNETOT` at 11 wide with 4 decimals and every animal description item on one line.
    header.assign(p.AAKTPARM.begin(), p.AAKTPARM.begin() + std::min<std::size_t>(6, p.AAKTPARM.size()));
    header.push_back(p.NRASYONBAZ == 1 ? "1" : "2");
    header.push_back(std::to_string(p.NREQSYSTEM));
    header.push_back(str_num(p.NBCNETOT, 11, 4));
    header.insert(header.end(), p.AAKTADESC.begin(), p.AAKTADESC.end());
    texts.push_back(joined(header));
  }
  texts.emplace_back(kGroupMarker);
  if (!p.AAKTGMAT.empty()) {
    const std::size_t cells = p.AAKTGMAT.front().size();
    for (const auto& row : p.AAKTGMAT) texts.push_back(matrix_text(row, cells));
  }
  if (p.is_ration() && p.NREQSYSTEM == 1) {
    texts.emplace_back(kModelMarker);
    const std::vector<std::string> lines = model_input_lines();
    texts.insert(texts.end(), lines.begin(), lines.end());
  }
  return texts;
}

void PRBDBFUPDATE::MATRIXKAYDI() {
  const std::vector<std::string> texts = stream_texts();
  // The texts go into `YMBMAT` from the first record on, and stored texts past the last one are
  // blanked.
  for (std::size_t i = 0; i < texts.size(); ++i) table_.set(row_record(i), "YMBMAT", texts[i]);
  blank_after(texts.size(), {"YMBMAT"});
}

}  // namespace zelk
