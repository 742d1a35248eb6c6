/*
 * Adds picked library feeds and nutrients to a working copy of the active problem, which replaces
 * the active problem only when the add finishes. Both adders choose one of three variant rows from
 * the problem's kind, then keep the parallel lists in step: feed names, feed rows, stock and
 * manual flags against matrix columns, and nutrient names, grid rows and units against matrix
 * rows. FeedAdder appends a feed and fills its column nutrient by nutrient; NutrientAdder appends
 * a nutrient and fills its row feed by feed. A name the library lacks goes to the matching
 * question, whose answer renames, drops or cancels; renamed or dropped nutrients are carried into
 * the ratio rows through ABMOGIRCHK and DELBMOGIRCHK.
 */
#include "formulation/picker_adds.h"

#include <algorithm>
#include <optional>

#include "shell_api/match_question.h"
#include "core/library/feed_library_layouts.h"
#include "core/problem/active_problem.h"
#include "core/problem/inra_feed_name.h"
#include "core/problem/problem_text.h"
#include "core/problem/unit_conversion.h"

namespace zelk {
namespace {

using problem_text::centre;
using problem_text::pad_right;
using problem_text::trim;
using problem_text::val;

const char* const kMatchCaption = "Matching Dialog";

// What sets the three problem kinds apart when picks are added.
struct AddVariant {
  const char* feed_key;          // library column that keys a feed of the problem
  bool code_in_row_name;         // feed row name: code, "-" and name
  // Padded width of a feed row's name cell, then the cell counts of a new feed row and of a new
  // nutrient row.
  std::size_t row_name_width;
  std::size_t feed_width;
  std::size_t nutrient_width;
  const char* quantity;          // the quantity row
  const char* feed_start_unit;   // its unit when the feed adder creates it
  bool quantity_fixed;           // the quantity row's fixed value is 1.0000 (compound feeds)
  const char* feed_quantity_cell;  // a new feed's quantity cell (the feed adder)
  bool centred_feed_quantity;
  bool convert;                  // library values converted into the row's unit
  bool per_day_units;            // a new nutrient's unit is the standard per-day unit
  bool manual_amounts;           // the problem keeps manual amounts per feed
};

// Regular ration: feeds keyed by name, library values converted into the row's unit, nutrients in
// standard per-day units, manual amounts kept.
constexpr AddVariant kRegularRation{"YM_ADI", false, 30, feed_col::g::kWidth, nutrient_col::g::kWidth,
                                    "DMI", "Kg/Kg", false, "1.0000", false, true, true, true};
constexpr AddVariant kCompoundFeed{"YM_ADI", false, 30, feed_col::k::kWidth, nutrient_col::k::kWidth,
                                   "WEIGHT", "Kg/Kg", true, "1.0000", false, false, false, false};
// INRA ration: feeds keyed by the INR_FKOD code, row names built from code and name and padded to
// 38, quantity cell "1.00" centred, values taken as read.
constexpr AddVariant kInraRation{"INR_FKOD", true, 38, feed_col::g::kWidth, nutrient_col::g::kWidth,
                                 "DMI", "Kg/Day", false, "1.00", true, false, false, true};

// A problem that is not a ration counts as a compound feed; a ration with requirement system 2 is
// INRA, and any other ration is regular.
const AddVariant& variant_of(const ActiveProblem& p) {
  if (!p.is_ration()) return kCompoundFeed;
  return p.NREQSYSTEM == 2 ? kInraRation : kRegularRation;
}

std::string quantity_fixed_cell() { return centre("1.0000", 11); }

// Index of the first exact match, or -1; callers test >= 0 to decide that a name is already
// present.
int position_of(const std::vector<std::string>& list, const std::string& name) {
  const auto at = std::find(list.begin(), list.end(), name);
  return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

// Only the compound feed's WEIGHT row gets a fixed cell, so its quantity is held at 1.0000.
CellRow nutrient_row(const AddVariant& v, const std::string& name, const std::string& unit) {
  CellRow row(v.nutrient_width, kBlankCell);
  row[nutrient_col::BMNAME] = pad_right(name, 15);
  row[nutrient_col::BMUNIT] = pad_right(unit, 11);
  if (v.quantity_fixed && name == v.quantity) row[nutrient_col::BMFIX] = quantity_fixed_cell();
  return row;
}

// The new matrix row starts empty; callers size it afterwards, either with assign or through
// fill_column's resize.
void append_nutrient(ActiveProblem& p, const AddVariant& v, const std::string& name, const std::string& unit) {
  // A short unit list is brought up to the nutrient rows first, so the new unit lands on its row.
  p.AAKTBMBIRIM.resize(p.AAKTBM.size());
  p.AAKTBMADI.push_back(name);
  p.AAKTBMBIRIM.push_back(unit);
  p.AAKTBM.push_back(nutrient_row(v, name, unit));
  p.AAKTMAT.emplace_back();
}

void drop_nutrient(ActiveProblem& p, std::size_t j) {
  // The name is copied because the erase below would make a reference point at the next nutrient,
  // and DELBMOGIRCHK still needs it at the end.
  const std::string name = p.AAKTBMADI[j];
  p.AAKTBMADI.erase(p.AAKTBMADI.begin() + static_cast<std::ptrdiff_t>(j));
  // The grid, unit and matrix lists may be shorter than the name list, so each erase is guarded.
  if (j < p.AAKTBM.size()) p.AAKTBM.erase(p.AAKTBM.begin() + static_cast<std::ptrdiff_t>(j));
  if (j < p.AAKTBMBIRIM.size()) p.AAKTBMBIRIM.erase(p.AAKTBMBIRIM.begin() + static_cast<std::ptrdiff_t>(j));
  if (j < p.AAKTMAT.size()) p.AAKTMAT.erase(p.AAKTMAT.begin() + static_cast<std::ptrdiff_t>(j));
  p.LBMCHG = true;
  p.LMATCHG = true;
  DELBMOGIRCHK(p, name);
}

// The name list must hold index i; the other lists are guarded. Column i leaves every row of both
// matrices, and LGRPCHG is set only when a group matrix exists.
void drop_feed(ActiveProblem& p, std::size_t i) {
  const auto at = static_cast<std::ptrdiff_t>(i);
  p.AAKTYMADI.erase(p.AAKTYMADI.begin() + at);
  if (i < p.AAKTYM.size()) p.AAKTYM.erase(p.AAKTYM.begin() + at);
  if (i < p.AAKTYMSTOK.size()) p.AAKTYMSTOK.erase(p.AAKTYMSTOK.begin() + at);
  if (i < p.AAKTYMMAN.size()) {
    p.AAKTYMMAN.erase(p.AAKTYMMAN.begin() + at);
    p.LYMMANCHG = true;
  }
  for (CellRow& row : p.AAKTMAT) {
    if (i < row.size()) row.erase(row.begin() + at);
  }
  for (CellRow& row : p.AAKTGMAT) {
    if (i < row.size()) row.erase(row.begin() + at);
  }
  if (!p.AAKTGMAT.empty()) p.LGRPCHG = true;
  p.LYMCHG = true;
  p.LYMLISTCHG = true;
  p.LMATCHG = true;
}

// The library value of a column in the current record, in the form the problem's kind keeps.
std::string library_cell(PickerLibrary& library, const AddVariant& v, const std::string& column,
                         const std::string& unit) {
  if (v.convert) return CONVERTVALUE(library, column, unit, "Y");
  return library.text(column);
}

// One matrix row per nutrient, so that the loops below can lengthen every row.
void square_up_matrix(ActiveProblem& p) {
  // Matrix rows beyond the nutrient count are cut, while the unit list here only ever grows.
  p.AAKTMAT.resize(p.AAKTBMADI.size());
  p.AAKTBMBIRIM.resize(std::max(p.AAKTBMBIRIM.size(), p.AAKTBMADI.size()));
}

// --- feeds -----------------------------------------------------------------------------------------

class FeedAdder {
 public:
  FeedAdder(PickerLibrary& library, WindowHandle owner, ActiveProblem& p)
      : library_(library), owner_(owner), p_(p), v_(variant_of(p)), fields_(library.field_names()) {}

  AddOutcome run(const std::vector<std::size_t>& records) {
    // An empty problem first gets the quantity row and a DM row, so every new feed column has
    // both.
    if (p_.AAKTMAT.empty() && p_.AAKTBMADI.empty()) {
      append_nutrient(p_, v_, v_.quantity, v_.feed_start_unit);
      append_nutrient(p_, v_, "DM", "%");
    }
    square_up_matrix(p_);
    AddOutcome outcome;
    for (std::size_t record : records) {
      library_.go_to(record);
      const std::string key = trim(library_.text(v_.feed_key));
      // A feed whose key is already present is skipped silently and is not counted.
      if (position_of(p_.AAKTYMADI, key) >= 0) continue;
      const std::string name = trim(library_.text("YM_ADI"));
      CellRow row(v_.feed_width, kBlankCell);
      row[feed_col::YMNAME] = pad_right(v_.code_in_row_name ? inra_feed_row_name(key, name) : name, v_.row_name_width);
      row[feed_col::YMPRICE] = library_.text("FIATI");
      p_.AAKTYMADI.push_back(key);
      p_.AAKTYM.push_back(std::move(row));
      p_.AAKTYMSTOK.push_back(true);
      if (v_.manual_amounts) {
        // The manual list is padded or cut to one less than the feed count, so the blank pushed
        // next lands at the new feed's index.
        p_.AAKTYMMAN.resize(p_.AAKTYMADI.size() - 1, kBlankCell);
        p_.AAKTYMMAN.push_back(kBlankCell);
      }
      ++outcome.added;
      // The argument is the new feed's 1-based column. On a cancel an empty outcome (completed
      // false) is returned, and the caller discards the work copy.
      if (!fill_column(p_.AAKTYMADI.size())) return {};
    }
    p_.LYMCHG = true;
    p_.LMATCHG = true;
    p_.LYMLISTCHG = true;
    if (v_.manual_amounts) p_.LYMMANCHG = true;
    outcome.completed = true;
    return outcome;
  }

 private:
  // Fills cell c (from 1) of every nutrient row for the current library record.
  bool fill_column(std::size_t c) {
    // Looked up once, before any nutrient can be dropped.
    const int quantity_row = position_of(p_.AAKTBMADI, v_.quantity);
    for (std::size_t j = 0; j < p_.AAKTBMADI.size();) {
      CellRow& cells = p_.AAKTMAT[j];
      // Rows shorter than c are padded with blanks, and the new cell starts blank.
      cells.resize(c, kBlankCell);
      cells[c - 1] = kBlankCell;
      const std::string name = p_.AAKTBMADI[j];
      // A library column with the nutrient's name wins over the quantity rule; only a quantity row
      // that the library lacks gets the fixed 1.
      if (const std::optional<std::size_t> column = nutrient_column(fields_, name)) {
        cells[c - 1] = library_cell(library_, v_, fields_[*column], unit_of(j));
      } else if (static_cast<int>(j) == quantity_row) {
        // INRA writes "1.00" centred in 11 characters; the other kinds write 1 as an 11-character
        // number with 4 decimals.
        cells[c - 1] = v_.centred_feed_quantity ? centre(v_.feed_quantity_cell, 11)
                                                : problem_text::str_num(1.0, 11, 4);
      } else {
        // The user picks a library field for the unknown nutrient. RESULT 1 with a selection from
        // 1 to the field count renames the nutrient, RESULT 2 drops it, and any other answer
        // cancels the whole add.
        const MatchAnswer answer = match_question().ask(owner_, kMatchCaption, name, fields_);
        if (answer.RESULT == 1 && answer.NSELECTED >= 1 &&
            answer.NSELECTED <= static_cast<int>(fields_.size())) {
          const std::string renamed = fields_[static_cast<std::size_t>(answer.NSELECTED - 1)];
          p_.AAKTBMADI[j] = renamed;
          if (j < p_.AAKTBM.size()) p_.AAKTBM[j][nutrient_col::BMNAME] = pad_right(renamed, 15);
          p_.LBMCHG = true;
          ABMOGIRCHK(p_, name, renamed);
          cells[c - 1] = library_cell(library_, v_, renamed, unit_of(j));
          p_.LMATCHG = true;
        } else if (answer.RESULT == 2) {
          drop_nutrient(p_, j);
          // j is not advanced, because the next nutrient has moved into index j.
          continue;
        } else {
          return false;
        }
      }
      ++j;
    }
    return true;
  }

  // Empty when the nutrient has no grid row or its row holds no cell past the first.
  std::string unit_of(std::size_t j) const {
    return j < p_.AAKTBM.size() && p_.AAKTBM[j].size() > 1 ? p_.AAKTBM[j][nutrient_col::BMUNIT] : std::string();
  }

  PickerLibrary& library_;
  WindowHandle owner_;
  ActiveProblem& p_;
  // Bound to one of the three static variants, so it outlives the adder.
  const AddVariant& v_;
  std::vector<std::string> fields_;
};

// --- nutrients -------------------------------------------------------------------------------------

class NutrientAdder {
 public:
  NutrientAdder(PickerLibrary& library, WindowHandle owner, ActiveProblem& p)
      : library_(library), owner_(owner), p_(p), v_(variant_of(p)) {
    // Records with a blank key are left out. Keys and record numbers stay paired by index, and a
    // duplicate key resolves to its first record.
    const std::size_t count = library.record_count();
    for (std::size_t r = 1; r <= count; ++r) {
      library.go_to(r);
      std::string key = trim(library.text(v_.feed_key));
      if (key.empty()) continue;
      library_keys_.push_back(std::move(key));
      library_records_.push_back(r);
    }
  }

  AddOutcome run(const std::vector<NutrientDefinition>& listed, std::vector<std::size_t> positions) {
    // c is the number of feeds already in the problem.
    std::size_t c = p_.AAKTYMADI.size();
    const std::size_t rows_before = p_.AAKTBMADI.size();
    AddOutcome outcome;
    // With no nutrient rows yet, a Kg/Kg quantity row is added. When feeds exist, its cells become
    // centred 1.0000 and a DM row is added and filled at once; when there are no feeds, DM is
    // moved to the front of the picks if it is listed and not already ticked.
    if (p_.AAKTMAT.empty() && p_.AAKTBMADI.empty()) {
      append_nutrient(p_, v_, v_.quantity, "Kg/Kg");
      if (c > 0) {
        p_.AAKTMAT[0].assign(c, centre("1.0000", 11));
        append_nutrient(p_, v_, "DM", "%");
        p_.AAKTMAT[1].assign(c, kBlankCell);
        if (!fill_row(1, "DM", "%")) return {};
      } else {
        const auto dm = std::find_if(listed.begin(), listed.end(),
                                     [](const NutrientDefinition& d) { return d.abbreviation == "DM"; });
        // Used only when DM was found. For example, DM fourth in `listed` gives position 4.
        const std::size_t dm_position = static_cast<std::size_t>(dm - listed.begin()) + 1;
        if (dm != listed.end() && std::find(positions.begin(), positions.end(), dm_position) == positions.end()) {
          positions.insert(positions.begin(), dm_position);
        }
      }
    }
    square_up_matrix(p_);
    for (std::size_t p : positions) {
      // Positions outside 1 to listed.size(), and abbreviations the problem already has, are
      // skipped silently.
      if (p < 1 || p > listed.size()) continue;
      const NutrientDefinition& d = listed[p - 1];
      if (position_of(p_.AAKTBMADI, d.abbreviation) >= 0) continue;
      // Regular rations take the standard per-day unit; the other kinds keep the listed unit.
      const std::string unit = v_.per_day_units ? UNITGOZEL(GETBESUNIT(d.abbreviation, d.unit)) : d.unit;
      append_nutrient(p_, v_, d.abbreviation, unit);
      const std::size_t r = p_.AAKTMAT.size() - 1;
      // One blank cell per current feed, so fill_row can index every feed.
      p_.AAKTMAT[r].assign(p_.AAKTYMADI.size(), kBlankCell);
      if (!fill_row(r, d.abbreviation, unit)) return {};
    }
    p_.LBMCHG = true;
    p_.LMATCHG = true;
    // The starting rows count too: the window takes every row beyond its own table.
    outcome.added = p_.AAKTBMADI.size() - rows_before;
    outcome.feeds_dropped = feeds_dropped_;
    outcome.completed = true;
    return outcome;
  }

 private:
  // Fills matrix row r (from 0) for the nutrient, feed by feed; a feed the library does not know is
  // matched by the user or leaves the problem.
  bool fill_row(std::size_t r, const std::string& name, const std::string& unit) {
    for (std::size_t i = 0; i < p_.AAKTYMADI.size();) {
      // Feeds are matched by exact key, using the first library record with that key.
      const int k = position_of(library_keys_, p_.AAKTYMADI[i]);
      if (k >= 0) {
        library_.go_to(library_records_[static_cast<std::size_t>(k)]);
        p_.AAKTMAT[r][i] = library_cell(library_, v_, name, unit);
        ++i;
        continue;
      }
      const MatchAnswer answer = match_question().ask(owner_, kMatchCaption, p_.AAKTYMADI[i], library_keys_);
      if (answer.RESULT == 1 && answer.NSELECTED >= 1 &&
          answer.NSELECTED <= static_cast<int>(library_keys_.size())) {
        const auto chosen = static_cast<std::size_t>(answer.NSELECTED - 1);
        library_.go_to(library_records_[chosen]);
        const std::string key = library_keys_[chosen];
        // The feed takes the chosen key. Its shown name becomes code-name for INRA, or the key
        // itself for the other kinds.
        p_.AAKTYMADI[i] = key;
        if (i < p_.AAKTYM.size()) {
          const std::string shown = v_.code_in_row_name ? inra_feed_row_name(key, trim(library_.text("YM_ADI"))) : key;
          p_.AAKTYM[i][feed_col::YMNAME] = pad_right(shown, v_.row_name_width);
        }
        p_.LYMCHG = true;
        p_.AAKTMAT[r][i] = library_cell(library_, v_, name, unit);
        p_.LMATCHG = true;
        ++i;
      } else if (answer.RESULT == 2) {
        // drop_feed erases this feed's cell from every row, row r included; i is not advanced
        // because the next feed moves into i.
        drop_feed(p_, i);
        feeds_dropped_ = true;
      } else {
        return false;
      }
    }
    return true;
  }

  PickerLibrary& library_;
  WindowHandle owner_;
  ActiveProblem& p_;
  const AddVariant& v_;
  std::vector<std::string> library_keys_;
  std::vector<std::size_t> library_records_;
  bool feeds_dropped_ = false;
};

}  // namespace

// Every ratio row whose name cell, trimmed, equals old_name gets new_name padded to 15 in that
// cell, and each change sets LBMOCHG.
void ABMOGIRCHK(ActiveProblem& problem, const std::string& old_name, const std::string& new_name) {
  for (CellRow& row : problem.AAKTBMO) {
    for (int cell : {ratio_col::BMONAME1, ratio_col::BMONAME2}) {
      if (static_cast<std::size_t>(cell) < row.size() && trim(row[static_cast<std::size_t>(cell)]) == old_name) {
        row[static_cast<std::size_t>(cell)] = pad_right(new_name, 15);
        problem.LBMOCHG = true;
      }
    }
  }
}

void DELBMOGIRCHK(ActiveProblem& problem, const std::string& name) {
  // A row is removed when either name cell, trimmed, equals the name; LBMOCHG is set only when at
  // least one row went.
  auto uses = [&](const CellRow& row) {
    for (int cell : {ratio_col::BMONAME1, ratio_col::BMONAME2}) {
      if (static_cast<std::size_t>(cell) < row.size() && trim(row[static_cast<std::size_t>(cell)]) == name) return true;
    }
    return false;
  };
  const auto end = std::remove_if(problem.AAKTBMO.begin(), problem.AAKTBMO.end(), uses);
  if (end != problem.AAKTBMO.end()) {
    problem.AAKTBMO.erase(end, problem.AAKTBMO.end());
    problem.LBMOCHG = true;
  }
}

// Each record becomes one list of all its fields, by number. Fields past the fifth become numbers:
// text through val, a number as it is, and any other value 0.
void OMAT_YMEKLE(PickerLibrary& library, const std::vector<std::size_t>& records, std::vector<SampleRecord>& sample) {
  const int count = static_cast<int>(library.field_names().size());
  for (std::size_t record : records) {
    library.go_to(record);
    SampleRecord values;
    for (int f = 1; f <= count; ++f) {
      DbfValue value = library.raw(f);
      if (f > 5) {
        if (const auto* s = std::get_if<std::string>(&value)) value = val(*s);
        else if (!std::holds_alternative<double>(value)) value = 0.0;
      }
      values.push_back(std::move(value));
    }
    sample.push_back(std::move(values));
  }
}

AddOutcome add_picked_feeds(PickerLibrary& library, const std::vector<std::size_t>& records, WindowHandle owner) {
  // An incomplete outcome is the default {}, so `added` reads 0 even when some picks were
  // processed before the cancel.
  ActiveProblem work = active_problem();
  const AddOutcome outcome = FeedAdder(library, owner, work).run(records);
  if (outcome.completed) active_problem() = std::move(work);
  return outcome;
}

AddOutcome add_picked_nutrients(PickerLibrary& library, const std::vector<NutrientDefinition>& listed,
                                const std::vector<std::size_t>& positions, WindowHandle owner) {
  ActiveProblem work = active_problem();
  const AddOutcome outcome = NutrientAdder(library, owner, work).run(listed, positions);
  if (outcome.completed) active_problem() = std::move(work);
  return outcome;
}

}  // namespace zelk
