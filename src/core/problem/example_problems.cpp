/*
 * Turns the example text files of the starter data into problem files. Each text is parsed into an
 * ExampleProblem. make_example_problem then rebuilds it in the shared active problem, feeds first,
 * so that each nutrient's matrix row and each group's membership row get one cell per feed, taking
 * prices, units and composition from the starter feed library. write_example saves that active
 * problem through a temporary table renamed into place. write_missing_examples does this only for
 * absent files and puts back a copy of the active problem afterwards.
 */
#include "core/problem/example_problems.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "core/data/data_file_access.h"
#include "core/file_helpers.h"
#include "core/library/starter_data.h"
#include "core/library/starter_files.h"
#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "core/problem/problem_text.h"
#include "core/problem/unit_conversion.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using namespace problem_text;

// The registry's example rows name these files, in this order.
constexpr const char* kExampleNames[] = {
    "EXAMPLE1",          "EXAMPLE2",          "EXAMPLE3",           "EXAMPLE4",
    "EXAMPLE5",          "EXAMPLE6",          "EXAMPLE BEEF RATION", "EXAMPLE BULL RATION",
    "EXAMPLE HEIFER RATION", "EXAMPLE MILK RATION"};

// Every separator yields a part, so empty parts stay: "a;;b" gives "a", "" and "b", and an empty
// text gives one empty part. Each part is trimmed.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(trim(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Short rows read as blank cells, so trailing limits may be left out of a line.
std::string cell_at(const std::vector<std::string>& cells, std::size_t i) {
  return i < cells.size() ? cells[i] : std::string();
}

ExampleProblem parse_example(std::string_view text) {
  ExampleProblem example;
  for (const std::string& raw : split(text, '\n')) {
    const std::string line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    // Lines without "|" are "key: value" settings. A line with no colon is ignored, and so is an
    // unknown key.
    if (line.find('|') == std::string::npos) {
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      const std::string key = trim(std::string_view(line).substr(0, colon));
      const std::string value = trim(std::string_view(line).substr(colon + 1));
      if (key == "file") example.file = value;
      // Any type other than "G" becomes 'K', and any system or basis other than "2" becomes 1.
      if (key == "type") example.type = value == "G" ? 'G' : 'K';
      if (key == "system") example.system = value == "2" ? 2 : 1;
      if (key == "basis") example.basis = value == "2" ? 2 : 1;
      if (key == "animals") example.animals = value;
      if (key == "description") example.description = split(value, ';');
      continue;
    }
    const std::vector<std::string> cells = split(line, '|');
    // split always returns at least one part, so front() exists even for an odd line.
    const std::string& kind = cells.front();
    ExampleRow row;
    row.name = cell_at(cells, 1);
    // A ratio carries its second nutrient in cell 2, which moves its limits one place right. For
    // example, "ratio | CA | P | | 1.2 | 2" gives fixed "", lower "1.2" and upper "2".
    const std::size_t first_limit = kind == "ratio" ? 3 : 2;
    if (kind == "ratio") row.second = cell_at(cells, 2);
    row.limits = {cell_at(cells, first_limit), cell_at(cells, first_limit + 1), cell_at(cells, first_limit + 2)};
    // A group's members follow its three limits, in cell 5.
    if (kind == "group") row.members = split(cell_at(cells, 5), ';');
    // A row of any other kind is parsed but kept nowhere.
    if (kind == "feed") example.feeds.push_back(row);
    if (kind == "nutrient") example.nutrients.push_back(row);
    if (kind == "ratio") example.ratios.push_back(row);
    if (kind == "group") example.groups.push_back(row);
  }
  return example;
}

std::string limit_cell(const std::string& typed) {
  // A typed limit is read as a number and written back by str_num, so "2" and "2.000" give the
  // same cell; an empty limit stays blank.
  return typed.empty() ? kBlankCell : str_num(val(typed), 11, 3);
}

// The starter library as the matrix load reads it: the cells a feed's record holds and the units of
// the definitions.
class StarterLibrary final : public LibraryValueSource {
 public:
  explicit StarterLibrary(FeedLibrary kind) {
    // Both maps are keyed by name, so a later definition or feed with the same name replaces an
    // earlier one.
    for (const StarterDefinition& d : starter_definitions(kind)) definitions_[d.ABRRE] = d;
    for (StarterFeed& feed : starter_feeds(kind)) feeds_[feed.name] = std::move(feed);
  }
  // The pointer points into the map, whose entries stay in place while the library lives.
  const StarterFeed* find(const std::string& name) const {
    const auto at = feeds_.find(name);
    return at == feeds_.end() ? nullptr : &at->second;
  }
  void select(const StarterFeed* feed) { current_ = feed; }
  bool has_column(std::string_view column) const { return definitions_.count(std::string(column)) > 0; }
  std::string value(std::string_view column) override {
    const auto d = definitions_.find(std::string(column));
    // Without a selected feed, or for a column with no definition, the cell is blank. A present
    // value is formatted with the definition's decimals.
    if (!current_ || d == definitions_.end()) return kBlankCell;
    const auto v = current_->values.find(column);
    return v == current_->values.end() ? kBlankCell : starter_cell(v->second, d->second.DECIM);
  }
  std::string definition_unit(std::string_view column) override {
    const auto d = definitions_.find(std::string(column));
    return d == definitions_.end() ? std::string() : pad_right(d->second.UNIT, 11);
  }

 private:
  std::map<std::string, StarterDefinition> definitions_;
  std::map<std::string, StarterFeed> feeds_;
  const StarterFeed* current_ = nullptr;
};

void add_feed(ActiveProblem& p, const ExampleRow& row, const StarterFeed* feed) {
  p.AAKTYMADI.push_back(row.name);
  p.AAKTYMSTOK.push_back(true);
  // A feed missing from the library gets a blank price.
  CellRow cells{pad_right(row.name, 30), feed ? number_cell(feed->price, 2) : kBlankCell,
                limit_cell(row.limits.fix), limit_cell(row.limits.low), limit_cell(row.limits.high)};
  // Padding to the row width of the problem type leaves the remaining columns blank.
  cells.resize(p.is_ration() ? feed_col::g::kWidth : feed_col::k::kWidth, kBlankCell);
  p.AAKTYM.push_back(std::move(cells));
  // Rations keep one more per-feed cell in AAKTYMMAN, which is blank for a new feed.
  if (p.is_ration()) p.AAKTYMMAN.push_back(kBlankCell);
}

// The unit of a nutrient row and its matrix row, as the matrix load from the library gives them.
void add_nutrient(ActiveProblem& p, const ExampleRow& row, StarterLibrary& library) {
  // The standard nutrient (DMI for a ration, WEIGHT otherwise) gets 1.0000 for every feed instead
  // of library values.
  const char* standard = p.is_ration() ? "DMI" : "WEIGHT";
  std::string unit;
  // The row has one cell per feed already added, so nutrients must be added after all feeds.
  CellRow matrix(p.AAKTYMADI.size(), kBlankCell);
  if (row.name == standard) {
    unit = p.is_ration() ? "Kg/Day" : "Kg/Kg";
    std::fill(matrix.begin(), matrix.end(), centre("1.0000", 11));
  } else {
    const std::string stored = library.definition_unit(row.name);
    const std::string fixed = p.is_ration() ? std::string() : compound_unit_fix(row.name, stored);
    // Rations convert the stored unit through GETBESUNIT and UNITGOZEL. Other problems use
    // compound_unit_fix's unit when it gives one, else the stored unit.
    unit = p.is_ration() ? UNITGOZEL(GETBESUNIT(row.name, trim(stored))) : fixed.empty() ? trim(stored) : fixed;
    for (std::size_t i = 0; i < matrix.size(); ++i) {
      // A feed not in the library selects nothing, so its cell comes back blank.
      library.select(library.find(p.AAKTYMADI[i]));
      matrix[i] = p.is_ration() ? CONVERTVALUE(library, row.name, pad_right(unit, 11), "Y")
                                : library.value(row.name);
    }
    // When compound_unit_fix gave a unit, MATDUZELT adjusts the whole row to it.
    if (!fixed.empty()) matrix = MATDUZELT(row.name, std::move(matrix));
  }
  p.AAKTBMADI.push_back(row.name);
  p.AAKTBMBIRIM.push_back(unit);
  CellRow cells{pad_right(row.name, 15), pad_right(unit, 11), limit_cell(row.limits.fix),
                limit_cell(row.limits.low), limit_cell(row.limits.high)};
  cells.resize(p.is_ration() ? nutrient_col::g::kWidth : nutrient_col::k::kWidth, kBlankCell);
  p.AAKTBM.push_back(std::move(cells));
  p.AAKTMAT.push_back(std::move(matrix));
}

void add_ratio(ActiveProblem& p, const ExampleRow& row) {
  CellRow cells{pad_right(row.name, 15), pad_right(row.second, 15), limit_cell(row.limits.fix),
                limit_cell(row.limits.low), limit_cell(row.limits.high)};
  cells.resize(ratio_col::kWidth, kBlankCell);
  // Ratios have no matrix row; only their limits are stored.
  p.AAKTBMO.push_back(std::move(cells));
}

void add_group(ActiveProblem& p, const ExampleRow& row) {
  p.AAKTGRPADI.push_back(row.name);
  CellRow cells{pad_right(row.name, 20), limit_cell(row.limits.fix), limit_cell(row.limits.low),
                limit_cell(row.limits.high)};
  cells.resize(p.is_ration() ? group_col::g::kWidth : group_col::k::kWidth, kBlankCell);
  p.AAKTGRP.push_back(std::move(cells));
  CellRow members;
  // Membership follows the feed order with exact name matches, so groups must come after all
  // feeds. A member name that matches no feed is dropped.
  for (const std::string& feed : p.AAKTYMADI) {
    const bool member = std::find(row.members.begin(), row.members.end(), feed) != row.members.end();
    members.push_back(member ? kMemberCell : kNonMemberCell);
  }
  p.AAKTGMAT.push_back(std::move(members));
}

bool write_example(const ExampleProblem& example, const std::string& path) {
  const fs::path temporary = temporary_sibling(path);
  // create returns a status only on failure, hence the negation.
  bool written = !DbfTable::create(temporary.string(), DATAFILESTRUCT());
  if (written) {
    DbfTable table;
    written = table.open(temporary.string());
    if (written) {
      // The table is filled from the active problem, which this call replaces;
      // write_missing_examples restores it afterwards.
      make_example_problem(example);
      written = PRBDBFUPDATE(table).saved();
      // The table is closed even when the save failed, and both must succeed.
      written = table.close() && written;
    }
  }
  std::error_code error;
  // Another writer may have put the file there meanwhile: never over it.
  if (written && !existing_data_file(path)) {
    fs::rename(temporary, path, error);
    if (!error) {
      sync_folder(fs::path(path).parent_path());
      return true;
    }
  }
  // Every failure path, including a failed rename, ends here, so the temporary table is removed.
  fs::remove(temporary, error);
  return false;
}

}  // namespace

std::vector<ExampleProblem> example_problems() {
  std::vector<ExampleProblem> examples;
  // A missing starter text is skipped, so fewer examples than names can come back.
  for (const char* name : kExampleNames) {
    if (const auto text = starter_file(std::string("examples/") + name + ".txt")) {
      examples.push_back(parse_example(*text));
    }
  }
  return examples;
}

void make_example_problem(const ExampleProblem& example) {
  ActiveProblem& p = active_problem();
  // Starting from an empty problem keeps nothing of the previous problem.
  p.reset();
  if (example.type == 'G') {
    p.AAKTPARM = {"G", example.animals, "TL", "Kg", kBlankCell, kBlankCell};
    p.NRASYONBAZ = example.basis;
    p.NREQSYSTEM = example.system;
    p.AAKTADESC = example.description;
  } else {
    // A non-ration example gets a fixed header and ignores system, basis, animals and description.
    p.AAKTPARM = new_problem_header('K', "1000.00", "TL", "Kg", 1);
  }
  // Rations take their values from the dry-matter library, and other problems from the air-dry
  // one.
  StarterLibrary library(p.is_ration() ? FeedLibrary::DryMatter : FeedLibrary::AirDry);
  for (const ExampleRow& row : example.feeds) add_feed(p, row, library.find(row.name));
  for (const ExampleRow& row : example.nutrients) add_nutrient(p, row, library);
  for (const ExampleRow& row : example.ratios) add_ratio(p, row);
  for (const ExampleRow& row : example.groups) add_group(p, row);
  p.LYMCHG = p.LYMLISTCHG = p.LBMCHG = p.LBMOCHG = p.LGRPCHG = p.LMATCHG = p.LPARMCHG = true;
  // The ration-only parts are marked changed just for rations.
  p.LYMMANCHG = p.LBAZCHG = p.LANIDATACHG = p.is_ration();
}

int write_missing_examples(const std::string& data_folder) {
  // This is a copy, since each example written becomes the active problem in turn.
  const ActiveProblem kept = active_problem();
  int written = 0;
  for (const ExampleProblem& example : example_problems()) {
    const std::string path = data_folder + "/" + example.file;
    // An example without a file name, or whose file already exists, is left alone.
    if (example.file.empty() || existing_data_file(path)) continue;
    if (write_example(example, path)) ++written;
  }
  active_problem() = kept;
  return written;
}

}  // namespace zelk
