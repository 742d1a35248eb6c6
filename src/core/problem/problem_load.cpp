/*
 * Loads a problem table into the active problem. The constructor runs run() under guarded_run,
 * which reads the whole table and parses the header from the stream. It then builds the feed,
 * nutrient, ratio and group rows from the record fields, reads the matrix and the memberships from
 * the stream, and for rations reads the model inputs. The order matters: the header sets the type,
 * the ration kind and the requirement system that every later step checks, and the nutrient names
 * must exist before the matrix is read. Feeds dropped while matching against a library are taken
 * out of the membership rows afterwards. Any step that stops the load clears IRET.
 */
#include "core/problem/problem_load.h"

#include <algorithm>

#include "shell_api/shell_state.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_text.h"

namespace zelk {
namespace {

using namespace problem_text;

// A number field as an 11-character cell: the 12-wide fields of the file hold the cell and a blank.
std::string cell(const std::string& stored) { return pad_right(stored, 11); }

// A table without the field still gives a blank cell, so the row keeps its cell count.
std::string blank_or(const ProblemTable& t, std::size_t r, std::string_view field) {
  return t.has(field) ? cell(t.text(r, field)) : kBlankCell;
}

// A converted limit: the number divided by 1000, rounded to `decimals`, shown with three.
std::string per_thousand(const std::string& stored, int decimals) {
  // A blank limit stays blank rather than turning into zero. For example "2500" becomes 2500/1000
  // = 2.5, rounded to `decimals` and shown 11 wide with three decimals.
  if (is_blank(stored)) return stored;
  return str_num(MROUND(val(stored) / 1000.0, decimals), 11, 3);
}

std::string file_name_of(const std::string& path) {
  // Both separators are searched, so either kind of path gives the bare file name; a path with
  // neither comes back whole.
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string compound_unit_fix(std::string_view name, std::string_view unit) {
  const std::string upper = upper_plain(trim(unit));
  // Only these four names, in exactly these units, convert; the unit is trimmed and its case is
  // ignored. For example ME_PO in "kcal/kg" gives "MCal/Kg", but ME_PO in "Mcal/kg" gives an empty
  // result.
  if ((name == "ME_PO" || name == "ME_RU") && upper == "KCAL/KG") return "MCal/Kg";
  if ((name == "COLINE" || name == "IRON") && upper == "MG/KG") return "g/Kg";
  return {};
}

CellRow MATDUZELT(const std::string& name, CellRow row) {
  // Any other name returns the row unchanged, so the function can be called for every nutrient.
  if (name != "ME_PO" && name != "ME_RU" && name != "COLINE" && name != "IRON") return row;
  for (auto& c : row) {
    if (!is_blank(c)) c = str_num(MROUND(val(c) / 1000.0, 4), 11, 4);
  }
  return row;
}

AKTPRODIZOLUSTUR::AKTPRODIZOLUSTUR(WindowHandle owner) : owner_(owner) {
  // Without an open problem server nothing is loaded, and IRET reports failure without a message.
  if (!OAKTSERVER) {
    IRET = 0;
    return;
  }
  guarded_run(*OAKTSERVER);
}

AKTPRODIZOLUSTUR::AKTPRODIZOLUSTUR(WindowHandle owner, DbfTable& table) : owner_(owner) {
  guarded_run(table);
}

// Whatever a damaged file holds, the load ends with a message and an empty problem, never with an
// exception through the window that asked for it.
void AKTPRODIZOLUSTUR::guarded_run(DbfTable& table) {
  try {
    run(table);
  } catch (const std::exception&) {
    active_problem().reset();
    refuse(file_name_ + " file could not be read! : the file is damaged.");
  }
}

bool AKTPRODIZOLUSTUR::refuse(const std::string& text) {
  ERRMESS(owner_, text);
  IRET = 0;
  return false;
}

void AKTPRODIZOLUSTUR::run(DbfTable& table) {
  // IRET starts at 1, so each later refusal only has to clear it.
  IRET = 1;
  file_name_ = file_name_of(table.path());
  ActiveProblem& p = active_problem();
  // A load starts from nothing: not even the animal of the problem closed before stays behind.
  p.reset();
  auto content = read_problem_table(table);
  if (!content) {
    refuse(file_name_ + " file could not be read! : " + table.status().description);
    return;
  }
  table_ = std::move(*content);

  // The header is read before anything else because type(), is_ration() and NREQSYSTEM come from
  // it; a type of 0 is treated as having no valid header.
  GET_PARM_ADESC(GET_PAD_SAT_FIRST());
  if (p.type() == 0) {
    p.reset();
    refuse(file_name_ + " file has no valid problem header; it cannot be opened...");
    return;
  }
  const auto& h = p.AAKTPARM;
  // The size checks keep a short header from indexing past its end, and a blank saved value leaves
  // the field as reset left it.
  if (p.is_ration()) {
    if (h.size() > 4 && !is_blank(h[parm::kSavedCostG])) p.NKAYMALIYET = val(h[parm::kSavedCostG]);
    if (h.size() > 5 && !is_blank(h[parm::kSavedTotalG])) p.NKAYTOPLAM = val(h[parm::kSavedTotalG]);
  } else if (h.size() > 7 && !is_blank(h[parm::kSavedCostK])) {
    p.NKAYMALIYET = val(h[parm::kSavedCostK]);
  }
  YMGIROKU();
  BMGIROKU();
  // The name fixes run after BMGIROKU has filled AAKTBMADI and before the matrix is read, so the
  // library matching sees the new names.
  if (!p.is_ration()) WEIGHTCONTROL();
  KMOCONTROL();
  BMOGIROKU();
  GRPGIROKU();
  // AKTMATOKU fails only on the library path, when the opener or a match stops it. The problem is
  // then left as far as the load got, and keep_shapes does not run.
  if (!AKTMATOKU()) {
    IRET = 0;
    return;
  }
  GRPMATOKU();
  if (p.is_ration()) BITGIROKU();
  keep_shapes();
}

std::vector<std::string> AKTPRODIZOLUSTUR::GET_PAD_SAT_FIRST() {
  for (std::size_t r = 0; r < table_.size(); ++r) {
    if (trim(stream(r)) == kParmMarker) {
      // A marker in the last record has no header after it; the empty list makes GET_PARM_ADESC
      // leave AAKTPARM empty.
      if (r + 1 >= table_.size()) return {};
      return split_items(stream(r + 1));
    }
  }
  return {};
}

void AKTPRODIZOLUSTUR::GET_PARM_ADESC(const std::vector<std::string>& items) {
  ActiveProblem& p = active_problem();
  p.AAKTPARM.clear();
  if (items.size() < 4) return;
  p.AAKTPARM.assign(items.begin(), items.begin() + 4);
  if (p.type() == 'G') {
    // In a ration header, items 4 and 5 join AAKTPARM, item 6 is the basis, item 7 the requirement
    // system, item 8 the net-energy total and the rest the descriptions. For example items 6 to 8
    // of "1", "2", "x" give basis 1, system 2, NBCNETOT 0, and descriptions from item 9.
    if (items.size() >= 6) p.AAKTPARM.insert(p.AAKTPARM.end(), items.begin() + 4, items.begin() + 6);
    if (items.size() >= 7) {
      const std::string basis = trim(items[6]);
      if (basis == "1" || basis == "2") {
        p.NRASYONBAZ = basis == "1" ? 1 : 2;
      } else {
        // A basis other than 1 or 2 falls back to 1 and sets LBAZCHG.
        p.NRASYONBAZ = 1;
        p.LBAZCHG = true;
      }
    }
    if (items.size() >= 8) {
      const std::string system = trim(items[7]);
      if (system == "1" || system == "2") {
        p.NREQSYSTEM = system == "1" ? 1 : 2;
        if (items.size() >= 9) p.NBCNETOT = p.NREQSYSTEM == 1 ? val(items[8]) : 0.0;
        p.AAKTADESC.assign(items.begin() + std::min<std::size_t>(9, items.size()), items.end());
      } else {
        // An older header: no basis digit, the beef net-energy total in item 8.
        p.NREQSYSTEM = 1;
        // In this form item 7 is itself the net-energy total unless it reads 1 or 2, and the
        // descriptions start at item 8.
        const double v = val(items[7]);
        if (v != 1.0 && v != 2.0) p.NBCNETOT = v;
        p.AAKTADESC.assign(items.begin() + 8, items.end());
      }
    }
  } else if (p.type() == 'K') {
    // In a compound header, items 4 to 6 join AAKTPARM, and an eighth item is added only when the
    // header has exactly eight.
    if (items.size() >= 7) p.AAKTPARM.insert(p.AAKTPARM.end(), items.begin() + 4, items.begin() + 7);
    if (items.size() == 8) p.AAKTPARM.push_back(items[7]);
  }
}

void AKTPRODIZOLUSTUR::YMGIROKU() {
  ActiveProblem& p = active_problem();
  p.AAKTYM.clear();
  p.AAKTYMADI.clear();
  p.AAKTYMSTOK.clear();
  p.AAKTYMMAN.clear();
  file_feed_.clear();
  const bool ration = p.is_ration();
  // Only the first record is checked: an INRA feed code there moves a ration saved with system 1
  // to system 2.
  if (ration && table_.has("INRAFKOD") && table_.size() > 0 && !is_blank(field(0, "INRAFKOD")) &&
      p.NREQSYSTEM == 1) {
    p.NREQSYSTEM = 2;
  }
  const bool inra = ration && p.NREQSYSTEM == 2;
  for (std::size_t r = 0; r < table_.size(); ++r) {
    const std::string name = field(r, "YMADI");
    if (is_blank(name)) continue;
    // file_feed_ starts as 0, 1, 2, ..., so CHCKYMNAMES can record which file position each
    // dropped feed had.
    file_feed_.push_back(file_feed_.size());
    // A table without YMSTOKVY counts every feed as in stock, while a stored logical that cannot
    // be read counts as not in stock.
    p.AAKTYMSTOK.push_back(table_.has("YMSTOKVY") ? table_.logical(r, "YMSTOKVY").value_or(false)
                                                  : true);
    CellRow row;
    if (inra) {
      const std::string code = trim(field(r, "INRAFKOD"));
      p.AAKTYMADI.push_back(code);
      row.push_back(code + "-" + trim(name));
    } else {
      p.AAKTYMADI.push_back(trim(name));
      row.push_back(name);
    }
    // A ration feed row gets 15 cells: name, the four values, six blanks, solution, blank, second
    // solution, blank. A compound row gets 11 cells: name, the four values, four blanks, solution,
    // blank.
    for (const char* f : {"YMFIAT", "YMSABIT", "YMALTLIM", "YMUSTLIM"}) row.push_back(cell(field(r, f)));
    if (ration) {
      row.insert(row.end(), 6, kBlankCell);
      row.push_back(blank_or(table_, r, "YMKCOZUM"));
      row.push_back(kBlankCell);
      row.push_back(blank_or(table_, r, "YMMCOZUM"));
      row.push_back(kBlankCell);
      p.AAKTYMMAN.push_back(blank_or(table_, r, "YMMANMIK"));
    } else {
      row.insert(row.end(), 4, kBlankCell);
      row.push_back(blank_or(table_, r, "YMKCOZUM"));
      row.push_back(kBlankCell);
    }
    p.AAKTYM.push_back(std::move(row));
  }
}

void AKTPRODIZOLUSTUR::BMGIROKU() {
  ActiveProblem& p = active_problem();
  p.AAKTBM.clear();
  p.AAKTBMADI.clear();
  p.AAKTBMBIRIM.clear();
  ABIRIMDUZ.clear();
  const bool compound = p.type() == 'K';
  for (std::size_t r = 0; r < table_.size(); ++r) {
    const std::string stored = field(r, "BMADI");
    if (is_blank(stored)) continue;
    const std::string name = trim(stored);
    p.AAKTBMADI.push_back(name);
    p.AAKTBMBIRIM.push_back(trim(field(r, "BMBIRIM")));
    // A nutrient row gets name, unit, fixed value, two limits and two blanks. A compound row adds
    // one more blank, and every row then ends with blank, blank, solution, blank: 12 cells for a
    // compound feed, 11 for a ration.
    CellRow row{stored, field(r, "BMBIRIM"), cell(field(r, "BMSABIT")), cell(field(r, "BMALTLIM")),
                cell(field(r, "BMUSTLIM")), kBlankCell, kBlankCell};
    if (compound) {
      row.push_back(kBlankCell);
      const std::string converted = compound_unit_fix(name, row[nutrient_col::BMUNIT]);
      // A value converted to g/Kg keeps four decimals and one converted to MCal/Kg three; both
      // limits always keep four. For example IRON in mg/kg with a fixed value of 50 becomes 0.05
      // g/Kg.
      const int fixed_decimals = converted == "g/Kg" ? 4 : 3;
      if (!converted.empty()) {
        p.AAKTBMBIRIM.back() = converted;
        row[nutrient_col::BMUNIT] = pad_right(converted, 11);
        // BMGIROKU clears ABIRIMDUZ at its start but never clears LBIRIMDUZ; AKTMATOKU converts
        // only the names listed in ABIRIMDUZ.
        LBIRIMDUZ = true;
        ABIRIMDUZ.push_back(name);
        row[nutrient_col::BMFIX] = per_thousand(row[nutrient_col::BMFIX], fixed_decimals);
        row[nutrient_col::BMLLIMIT] = per_thousand(row[nutrient_col::BMLLIMIT], 4);
        row[nutrient_col::BMULIMIT] = per_thousand(row[nutrient_col::BMULIMIT], 4);
      }
    }
    row.push_back(kBlankCell);
    row.push_back(kBlankCell);
    row.push_back(blank_or(table_, r, "BMKCOZUM"));
    row.push_back(kBlankCell);
    p.AAKTBM.push_back(std::move(row));
  }
}

void AKTPRODIZOLUSTUR::WEIGHTCONTROL() {
  ActiveProblem& p = active_problem();
  auto& names = p.AAKTBMADI;
  // When WEIGHT is already there nothing is renamed; otherwise only the first old spelling found,
  // in list order, is renamed, both in the name list and in the row's 15-wide name cell.
  if (std::find(names.begin(), names.end(), "WEIGHT") != names.end()) return;
  for (const char* old : {"AGIRLIK", "Ağırlık", "Ağirlik", "Agirlik", "ağirlik", "agırlık", "agirlik"}) {
    const auto at = std::find(names.begin(), names.end(), old);
    if (at == names.end()) continue;
    *at = "WEIGHT";
    p.AAKTBM[static_cast<std::size_t>(at - names.begin())][nutrient_col::BMNAME] =
        pad_right("WEIGHT", 15);
    return;
  }
}

void AKTPRODIZOLUSTUR::KMOCONTROL() {
  ActiveProblem& p = active_problem();
  auto& names = p.AAKTBMADI;
  // Works the same way as WEIGHTCONTROL, but for DM and the names KMO and KM.
  if (std::find(names.begin(), names.end(), "DM") != names.end()) return;
  for (const char* old : {"KMO", "KM"}) {
    const auto at = std::find(names.begin(), names.end(), old);
    if (at == names.end()) continue;
    *at = "DM";
    p.AAKTBM[static_cast<std::size_t>(at - names.begin())][nutrient_col::BMNAME] = pad_right("DM", 15);
    return;
  }
}

void AKTPRODIZOLUSTUR::BMOGIROKU() {
  ActiveProblem& p = active_problem();
  p.AAKTBMO.clear();
  for (std::size_t r = 0; r < table_.size(); ++r) {
    const std::string a = field(r, "BMADIA");
    const std::string b = field(r, "BMADIB");
    // A ratio exists only where both names are filled; its row gets two names, three values, four
    // blanks, solution and blank, 11 cells in all.
    if (is_blank(a) || is_blank(b)) continue;
    CellRow row{a, b, cell(field(r, "OSABIT")), cell(field(r, "OALTLIM")), cell(field(r, "OUSTLIM"))};
    row.insert(row.end(), 4, kBlankCell);
    row.push_back(blank_or(table_, r, "OKCOZUM"));
    row.push_back(kBlankCell);
    p.AAKTBMO.push_back(std::move(row));
  }
}

void AKTPRODIZOLUSTUR::GRPGIROKU() {
  ActiveProblem& p = active_problem();
  p.AAKTGRP.clear();
  p.AAKTGRPADI.clear();
  for (std::size_t r = 0; r < table_.size(); ++r) {
    const std::string name = field(r, "GADI");
    if (is_blank(name)) continue;
    p.AAKTGRPADI.push_back(trim(name));
    CellRow row{name, cell(field(r, "GSABIT")), cell(field(r, "GALTLIM")), cell(field(r, "GUSTLIM")),
                kBlankCell};
    // A group row gets 10 cells for a compound feed, and rations get one more blank.
    if (p.is_ration()) row.push_back(kBlankCell);
    row.insert(row.end(), 3, kBlankCell);
    row.push_back(blank_or(table_, r, "GKCOZUM"));
    row.push_back(kBlankCell);
    p.AAKTGRP.push_back(std::move(row));
  }
}

bool AKTPRODIZOLUSTUR::AKTMATOKU() {
  // With LRMATRIS set, the matrix values are taken from the feed library instead of from the
  // stream.
  if (LRMATRIS) return RMATRISDENOKU();
  ActiveProblem& p = active_problem();
  p.AAKTMAT.clear();
  const bool fix_units = p.type() == 'K' && LBIRIMDUZ;
  for (std::size_t r = 0; r < table_.size(); ++r) {
    // Matrix rows run from the first record up to the header marker, skipping blank records, and
    // the n-th row read belongs to the n-th nutrient.
    const std::string text = trim(stream(r));
    if (text.empty()) continue;
    if (text == kParmMarker) break;
    CellRow row = split_items(text);
    // The row text is trimmed before it is split, which strips the first cell's leading blanks;
    // every cell is 11 characters wide, so they are put back.
    if (!row.empty() && char_count(row.front()) < 11) {
      row.front().insert(0, 11 - char_count(row.front()), ' ');
    }
    const std::size_t n = p.AAKTMAT.size();
    // Rows beyond the number of nutrients are never converted; keep_shapes drops them later.
    if (fix_units && n < p.AAKTBMADI.size() &&
        std::find(ABIRIMDUZ.begin(), ABIRIMDUZ.end(), p.AAKTBMADI[n]) != ABIRIMDUZ.end()) {
      row = MATDUZELT(p.AAKTBMADI[n], std::move(row));
    }
    p.AAKTMAT.push_back(std::move(row));
  }
  // The converted units and the divided matrix must reach the file together, or the next load
  // would divide the stored matrix again.
  if (!ABIRIMDUZ.empty()) p.LBMCHG = p.LMATCHG = true;
  return true;
}

void AKTPRODIZOLUSTUR::GRPMATOKU() {
  ActiveProblem& p = active_problem();
  p.AAKTGMAT.clear();
  std::size_t r = 0;
  while (r < table_.size() && trim(stream(r)) != kGroupMarker) ++r;
  // cursor_ starts at the end of the table, so BITGIROKU reads nothing unless the model marker is
  // found.
  cursor_ = table_.size();
  if (r >= table_.size()) return;
  // Erasing from the highest position down keeps the lower positions pointing at the same cells.
  // For example, with feeds 1 and 3 dropped from a row of cells a, b, c, d, e, erasing 3 and then
  // 1 leaves a, c, e.
  std::sort(dropped_feeds_.rbegin(), dropped_feeds_.rend());
  for (++r; r < table_.size(); ++r) {
    const std::string text = stream(r);
    if (is_blank(text)) continue;
    // The model marker is recognised only for rations; in a compound file every record after the
    // group marker is read as a membership row.
    if (p.is_ration() && trim(text) == kModelMarker) {
      cursor_ = r;
      return;
    }
    CellRow row = split_items(text);
    // Feeds the matching dropped lose their cells, so each row keeps one cell per remaining feed.
    for (const std::size_t ordinal : dropped_feeds_) {
      if (ordinal < row.size()) row.erase(row.begin() + static_cast<std::ptrdiff_t>(ordinal));
    }
    p.AAKTGMAT.push_back(std::move(row));
  }
}

void AKTPRODIZOLUSTUR::BITGIROKU() {
  ActiveProblem& p = active_problem();
  std::size_t r = cursor_;
  if (r >= table_.size()) return;
  // Moves to the next record and returns its trimmed text, or an empty text past the end of the
  // table.
  auto next_line = [&]() -> std::string {
    ++r;
    return r < table_.size() ? trim(stream(r)) : std::string();
  };
  const std::string line = next_line();
  if (line.empty()) return;
  const auto comma = line.find(',');
  const std::string tag = comma == std::string::npos ? line : line.substr(0, comma);
  // The tag is the text before the first comma of the record after the marker, and NRC_DC_01 reads
  // the next three records as its pages.
  if (tag == "NRC_DC_01") {
    p.CREQMODEL = tag;
    p.ANRC01PAGE1 = split_items(next_line());
    p.ANRC01PAGE2 = split_items(next_line());
    p.ANRC01PAGE3 = split_items(next_line());
  } else if (tag == "NRC_BC_01") {
    p.CREQMODEL = tag;
    // The type is whatever follows the first comma, with the commas removed. For example
    // "NRC_BC_01,3," gives "3", and so type 3.
    std::string type = comma == std::string::npos ? std::string() : line.substr(comma + 1);
    type.erase(std::remove(type.begin(), type.end(), ','), type.end());
    p.NBCTYPE = static_cast<int>(val(type));
    p.ABCPAGE1 = split_items(next_line());
    if (p.ABCPAGE1.size() >= 6) p.NBCP1DEGER = val(p.ABCPAGE1[5]);
    p.ABCPAGE2 = split_items(next_line());
    p.ABCPAGE3 = split_items(next_line());
    // The cow data are the fifth record, written whenever there were any: read them whenever present.
    p.ABCPAGE4 = split_items(next_line());
  } else if (tag == "NRC_DC_89") {
    const std::vector<std::string> items = split_items(line);
    // Without its comma the line carries no type and no inputs: the model block is ignored.
    if (items.empty()) return;
    p.CREQMODEL = items.front();
    // The whole line holds the tag, the type and the inputs. For example "NRC_DC_89,2,a,b," gives
    // type 2 and ANRC89LACT = {a, b}; any other type stores no inputs.
    p.NNRC89TYPE = items.size() > 1 ? static_cast<int>(val(items[1])) : 0;
    const std::vector<std::string> inputs(items.begin() + std::min<std::size_t>(2, items.size()),
                                          items.end());
    if (p.NNRC89TYPE == 1) p.ANRC89GROW = inputs;
    if (p.NNRC89TYPE == 2) p.ANRC89LACT = inputs;
    if (p.NNRC89TYPE == 3) p.ANRC89BULL = inputs;
  }
}

void AKTPRODIZOLUSTUR::keep_shapes() {
  // A file whose stream and rows disagree (a hand-edited or damaged file) would leave rows of the
  // wrong length for every later reader: give each nutrient and group one cell per feed.
  ActiveProblem& p = active_problem();
  // This holds in every case, also with no feed, nutrient or group: stray stream rows go.
  const std::size_t feeds = p.feed_count();
  // Extra stream rows are dropped and missing ones are added. Matrix rows are then padded or cut
  // to one cell per feed with blank cells, and membership rows with non-member cells.
  p.AAKTMAT.resize(p.AAKTBMADI.size());
  for (auto& row : p.AAKTMAT) row.resize(feeds, kBlankCell);
  p.AAKTGMAT.resize(p.AAKTGRPADI.size());
  for (auto& row : p.AAKTGMAT) row.resize(feeds, kNonMemberCell);
}

}  // namespace zelk
