// The matrix of a problem taken from the operation's feed library while the problem loads: the
// library gives the values, the prices and the units; names it does not know are matched by the user.
#include <algorithm>

#include "shell_api/match_question.h"
#include "core/library/feed_library_layouts.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_text.h"
#include "core/problem/unit_conversion.h"

namespace zelk {
namespace {

using namespace problem_text;

struct LibraryChoice {
  ProblemLibrary library;
  const char* standard_row;  // filled with a fixed text, never read from the library
  const char* standard_cell;
  const char* standard_unit;
};

// Compound feeds read the air-dry library with a fixed WEIGHT row of "1.0000" Kg/Kg. INRA rations
// read the INRA library with a fixed DMI row of "1.00" Kg/Day, and NRC rations read the dry-matter
// library with a fixed DMI row of "1.0000" Kg/Day.
LibraryChoice choose_library(const ActiveProblem& p) {
  if (!p.is_ration()) return {ProblemLibrary::AirDry, "WEIGHT", "1.0000", "Kg/Kg"};
  if (p.NREQSYSTEM == 2) return {ProblemLibrary::Inra, "DMI", "1.00", "Kg/Day"};
  return {ProblemLibrary::DryMatter, "DMI", "1.0000", "Kg/Day"};
}

std::optional<std::size_t> position(const std::vector<std::string>& list, std::string_view name) {
  const auto at = std::find(list.begin(), list.end(), name);
  if (at == list.end()) return std::nullopt;
  return static_cast<std::size_t>(at - list.begin());
}

bool is_standard(const ActiveProblem& p, std::size_t j, const LibraryChoice& choice) {
  return p.AAKTBMADI[j] == choice.standard_row;
}

}  // namespace

void AKTPRODIZOLUSTUR::GETFLDARROFRM(OpenProblemLibrary& library, std::vector<std::string>& names) {
  const std::vector<std::string> fields = library.field_names();
  // A negative key count is taken as 0, and a count beyond the field count gives an empty list.
  // For example, fields K1, K2, ME, CP with 2 key columns give ME and CP.
  const auto first = static_cast<std::size_t>(std::max(library.key_columns(), 0));
  names.assign(fields.begin() + static_cast<std::ptrdiff_t>(std::min(first, fields.size())),
               fields.end());
}

void AKTPRODIZOLUSTUR::GETYMARROFRM(OpenProblemLibrary& library, std::vector<std::size_t>& records,
                                    std::vector<std::string>& keys) {
  records.clear();
  keys.clear();
  inra_names_.clear();
  const bool inra = active_problem().is_inra_ration();
  const std::size_t count = library.record_count();
  // Library records are 1-based, and records with a blank key are skipped, so records[i] is the
  // library record of keys[i] and, for INRA, of inra_names_[i].
  for (std::size_t r = 1; r <= count; ++r) {
    library.go_to(r);
    const std::string key = trim(library.value(inra ? "INR_FKOD" : "YM_ADI"));
    if (key.empty()) continue;
    records.push_back(r);
    keys.push_back(key);
    if (inra) inra_names_.push_back(key + "-" + trim(library.value("YM_ADI")));
  }
}

void AKTPRODIZOLUSTUR::ORANIDASIL2(const std::string& name) {
  ActiveProblem& p = active_problem();
  // The index moves on only when no row was erased, because an erase shifts the next row into
  // place i.
  for (std::size_t i = 0; i < p.AAKTBMO.size();) {
    const CellRow& row = p.AAKTBMO[i];
    if (trim(row[ratio_col::BMONAME1]) == name || trim(row[ratio_col::BMONAME2]) == name) {
      p.AAKTBMO.erase(p.AAKTBMO.begin() + static_cast<std::ptrdiff_t>(i));
      p.LBMOCHG = true;
    } else {
      ++i;
    }
  }
}

int AKTPRODIZOLUSTUR::CHCKBMNAMES(const std::vector<std::string>& library_names,
                                  const std::string& name, std::size_t n) {
  ActiveProblem& p = active_problem();
  // RESULT 2 drops the nutrient. RESULT 1 with a 1-based NSELECTED inside the list renames it.
  // Anything else returns 0, which stops the load.
  const MatchAnswer answer = match_question().ask(owner_, "Match Nutrients", name, library_names);
  if (answer.RESULT == 2) {
    // n is 1-based, as RMATRISDENOKU passes j + 1.
    const auto at = static_cast<std::ptrdiff_t>(n - 1);
    p.AAKTBMADI.erase(p.AAKTBMADI.begin() + at);
    p.AAKTBM.erase(p.AAKTBM.begin() + at);
    p.AAKTBMBIRIM.erase(p.AAKTBMBIRIM.begin() + at);
    DELMATROW(n);
    // Ratios that name the dropped nutrient are removed too, matched by its old name.
    ORANIDASIL2(name);
    p.LBMCHG = true;
    return 2;
  }
  if (answer.RESULT != 1 || answer.NSELECTED < 1 ||
      static_cast<std::size_t>(answer.NSELECTED) > library_names.size()) {
    return 0;
  }
  const std::string& mate = library_names[static_cast<std::size_t>(answer.NSELECTED) - 1];
  p.AAKTBMADI[n - 1] = mate;
  p.AAKTBM[n - 1][nutrient_col::BMNAME] = pad_right(mate, 15);
  // Ratios are renamed by the old name, so they follow the nutrient's new name.
  for (auto& ratio : p.AAKTBMO) {
    if (trim(ratio[ratio_col::BMONAME1]) == name) {
      ratio[ratio_col::BMONAME1] = pad_right(mate, 15);
    } else if (trim(ratio[ratio_col::BMONAME2]) == name) {
      ratio[ratio_col::BMONAME2] = pad_right(mate, 15);
    }
  }
  p.LBMCHG = p.LBMOCHG = true;
  return 1;
}

int AKTPRODIZOLUSTUR::CHCKYMNAMES(const std::vector<std::string>& library_keys,
                                  const std::string& name, std::size_t n) {
  ActiveProblem& p = active_problem();
  const bool inra = p.is_inra_ration();
  // INRA shows the code-name texts but stores the chosen key code; the two lists run in parallel,
  // so one chosen index serves both.
  const std::vector<std::string>& shown = inra ? inra_names_ : library_keys;
  const MatchAnswer answer = match_question().ask(owner_, "Match Feed Ingredients", name, shown);
  const auto at = static_cast<std::ptrdiff_t>(n - 1);
  if (answer.RESULT == 2) {
    p.AAKTYMADI.erase(p.AAKTYMADI.begin() + at);
    p.AAKTYM.erase(p.AAKTYM.begin() + at);
    p.AAKTYMSTOK.erase(p.AAKTYMSTOK.begin() + at);
    if (p.is_ration() && n <= p.AAKTYMMAN.size()) p.AAKTYMMAN.erase(p.AAKTYMMAN.begin() + at);
    DELMATCOL(n);
    // The dropped feed's position in the file is kept for GRPMATOKU, which erases its membership
    // cells, and its file_feed_ entry goes so later feeds stay aligned.
    if (n <= file_feed_.size()) {
      dropped_feeds_.push_back(file_feed_[n - 1]);
      file_feed_.erase(file_feed_.begin() + at);
    }
    p.LYMCHG = p.LYMLISTCHG = true;
    if (p.is_ration()) p.LYMMANCHG = true;
    return 2;
  }
  if (answer.RESULT != 1 || answer.NSELECTED < 1 ||
      static_cast<std::size_t>(answer.NSELECTED) > shown.size()) {
    return 0;
  }
  const auto chosen = static_cast<std::size_t>(answer.NSELECTED) - 1;
  p.AAKTYMADI[n - 1] = library_keys[chosen];
  // The name cell is 38 wide for INRA, where it holds code and name, and 30 wide otherwise.
  p.AAKTYM[n - 1][feed_col::YMNAME] = inra ? pad_right(shown[chosen], 38) : pad_right(shown[chosen], 30);
  p.LYMCHG = true;
  return 1;
}

bool AKTPRODIZOLUSTUR::RMATRISDENOKU() {
  ActiveProblem& p = active_problem();
  // Without nutrients or feeds no library is opened, the matrix is empty and the load goes on.
  if (p.AAKTBMADI.empty() || p.AAKTYMADI.empty()) {
    p.AAKTMAT.clear();
    return true;
  }
  // Every cell starts blank, so a cell with no library value stays blank.
  p.AAKTMAT.assign(p.AAKTBMADI.size(), CellRow(p.AAKTYMADI.size(), kBlankCell));
  const LibraryChoice choice = choose_library(p);
  // NRC rations rename KMT to DMI before the standard row is looked up, so the fixed row is found
  // under its new name.
  if (p.is_ration() && !p.is_inra_ration()) {
    if (const auto kmt = position(p.AAKTBMADI, "KMT")) {
      p.AAKTBMADI[*kmt] = "DMI";
      p.AAKTBM[*kmt][nutrient_col::BMNAME] = pad_right("DMI", 15);
    }
  }
  auto fill_standard_row = [&] {
    if (const auto row = position(p.AAKTBMADI, choice.standard_row)) {
      std::fill(p.AAKTMAT[*row].begin(), p.AAKTMAT[*row].end(), centre(choice.standard_cell, 11));
    }
  };
  fill_standard_row();

  auto library = problem_library_opener().open(choice.library);
  if (!library) return false;

  std::vector<std::string> columns;
  GETFLDARROFRM(*library, columns);
  // The library column nutrient row j reads, empty when the library has none.
  const auto column_of = [&](std::size_t j) {
    const std::optional<std::size_t> at = nutrient_column(columns, p.AAKTBMADI[j]);
    return at ? columns[*at] : std::string();
  };
  // j moves on only when the name is known or was renamed; after a drop the next nutrient takes
  // place j.
  for (std::size_t j = 0; j < p.AAKTBMADI.size();) {
    const std::string name = p.AAKTBMADI[j];
    if (is_standard(p, j, choice) || !column_of(j).empty()) {
      ++j;
      continue;
    }
    const int result = CHCKBMNAMES(columns, name, j + 1);
    if (result == 0) return false;
    if (result == 1) ++j;  // after a drop the next nutrient stands at the same place
  }

  std::vector<std::size_t> records;
  std::vector<std::string> keys;
  GETYMARROFRM(*library, records, keys);
  for (std::size_t i = 0; i < p.AAKTYMADI.size();) {
    if (position(keys, p.AAKTYMADI[i])) {
      ++i;
      continue;
    }
    const int result = CHCKYMNAMES(keys, p.AAKTYMADI[i], i + 1);
    if (result == 0) return false;
    if (result == 1) ++i;
  }
  // Matching may have dropped nutrients or feeds; the standard row holds its text for those left.
  fill_standard_row();

  // The definitions are opened only after all matching is done; if they fail to open, the load
  // stops after the opener's message.
  if (!library->open_definitions()) return false;

  const bool nrc_ration = p.is_ration() && !p.is_inra_ration();
  for (std::size_t i = 0; i < p.AAKTYMADI.size(); ++i) {
    const auto key = position(keys, p.AAKTYMADI[i]);
    if (!key) continue;  // no library record after all: its cells stay blank, its price stays
    library->go_to(records[*key]);
    const std::string price = library->value("FIATI");
    // A blank library price keeps the price the file held.
    if (!is_blank(price)) p.AAKTYM[i][feed_col::YMPRICE] = price;
    for (std::size_t j = 0; j < p.AAKTBMADI.size(); ++j) {
      const std::string column = column_of(j);
      if (is_standard(p, j, choice) || column.empty()) continue;
      // NRC rations convert the library value into the unit the nutrient was loaded with; the
      // other libraries copy the value as stored.
      p.AAKTMAT[j][i] = nrc_ration ? CONVERTVALUE(*library, column, p.AAKTBM[j][nutrient_col::BMUNIT], "Y")
                                   : library->value(column);
    }
  }

  if (library->record_count() > 0) library->go_to(1);
  for (std::size_t j = 0; j < p.AAKTBMADI.size(); ++j) {
    std::string unit;
    if (is_standard(p, j, choice)) {
      unit = choice.standard_unit;
    } else if (const std::string column = column_of(j); !column.empty()) {
      const std::string stored = library->definition_unit(column);
      // A compound feed's limits of such a nutrient were loaded per Mcal (or g); its library values
      // follow them, or the rows would hold limits per Mcal against values per kcal.
      const std::string fixed = p.is_ration() ? std::string() : compound_unit_fix(p.AAKTBMADI[j], stored);
      if (!fixed.empty()) {
        p.AAKTMAT[j] = MATDUZELT(p.AAKTBMADI[j], std::move(p.AAKTMAT[j]));
        unit = fixed;
      } else if (!nrc_ration) {
        p.AAKTBM[j][nutrient_col::BMUNIT] = stored;
        p.AAKTBMBIRIM[j] = trim(stored);
        continue;
      } else {
        unit = UNITGOZEL(GETBESUNIT(p.AAKTBMADI[j], trim(stored)));
      }
    } else {
      continue;
    }
    // Every other unit chosen above is written 11 wide into the row and trimmed into AAKTBMBIRIM.
    p.AAKTBM[j][nutrient_col::BMUNIT] = pad_right(unit, 11);
    p.AAKTBMBIRIM[j] = trim(unit);
  }
  return true;
}

}  // namespace zelk
