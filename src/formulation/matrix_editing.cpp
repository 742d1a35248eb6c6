/*
 * Prepares the composition matrix for its editor. matrix_working_copy copies AAKTMAT and puts a
 * "name, unit" label in front of each nutrient row. matrix_without_labels removes that first cell
 * again, so a working-copy column is one to the right of its matrix column. matrix_fields and
 * matrix_layout both name the label field and MATYMNAME1..n for the n feeds. That keeps fields and
 * columns in step as long as AAKTYMADI does not change between the two calls. matrix_cell
 * normalises typed contents, and interpolate_column rescales linked rows in place on the working
 * copy.
 */
#include "formulation/matrix_editing.h"

#include "core/number_cells.h"
#include "core/problem/inra_feed_name.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "solver/result_cells.h"

namespace zelk {
namespace {

using problem_text::trim;

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement containing the searched text is
  // not rescanned: "Kg/Day" with "Day"→"Kg" becomes "Kg/Kg".
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::string matrix_row_label(std::string_view name, std::string_view unit, bool ration) {
  std::string label = trim(name);
  std::string u = trim(unit);
  if (u.empty()) return label;
  if (ration) u = replace_all(u, "Day", "Kg");
  return label + ", " + u;
}

std::string matrix_feed_name(const ActiveProblem& problem, std::size_t feed) {
  // The INRA name is used only when the feed's row exists and is non-empty. Otherwise the
  // AAKTYMADI name is used, or an empty string past its end.
  if (problem.is_inra_ration() && feed < problem.AAKTYM.size() && !problem.AAKTYM[feed].empty()) {
    return inra_feed_name_part(trim(problem.AAKTYM[feed][feed_col::YMNAME]));
  }
  return feed < problem.AAKTYMADI.size() ? problem.AAKTYMADI[feed] : std::string();
}

std::string matrix_feed_caption(std::string_view name) {
  const std::vector<std::string> words = STRING2ARRAYUSINGSEPS(name, " .,;:");
  // Fewer than two words puts the whole name on the second line after an empty first line.
  if (words.size() < 2) return "\r\n" + std::string(name);
  const std::vector<std::string> parts = SPLITARRAYASASTRING(words, 2);
  if (parts.size() < 2) return "\r\n" + std::string(name);
  return parts[0] + "\r\n" + parts[1];
}

RowList matrix_working_copy(const ActiveProblem& problem) {
  // Rows beyond AAKTBMADI get no label, and a nutrient without a unit entry is labelled with its
  // name alone.
  RowList working = problem.AAKTMAT;
  const bool ration = problem.is_ration();
  for (std::size_t i = 0; i < problem.AAKTBMADI.size() && i < working.size(); ++i) {
    const std::string unit = i < problem.AAKTBMBIRIM.size() ? problem.AAKTBMBIRIM[i] : std::string();
    working[i].insert(working[i].begin(), matrix_row_label(problem.AAKTBMADI[i], unit, ration));
  }
  return working;
}

RowList matrix_without_labels(const RowList& working) {
  RowList matrix = working;
  for (CellRow& row : matrix) {
    // The first cell of every non-empty row is removed, whether or not the row was given a label.
    if (!row.empty()) row.erase(row.begin());
  }
  return matrix;
}

std::string matrix_cell(std::string_view typed, int row_decimals) {
  const std::string t = trim(typed);
  // A blank entry is returned untrimmed, blanks included.
  if (t.empty()) return std::string(typed);
  return SDAYA3(t, row_decimals, 4);
}

std::vector<std::string> interpolation_choices(const std::vector<std::string>& nutrient_names, char problem_type) {
  std::vector<std::string> out = nutrient_names;
  // 'K' looks for "WEIGHT"; every other problem type looks for "DMI".
  const std::string base = problem_type == 'K' ? "WEIGHT" : "DMI";
  for (auto it = out.begin(); it != out.end(); ++it) {
    if (*it == base) {
      out.erase(it);
      break;
    }
  }
  return out;
}

std::vector<FieldDesc> matrix_fields(const ActiveProblem& problem) {
  // The label field is 26 wide; the feed fields carry no width here.
  std::vector<FieldDesc> fields{{"MATFNAMEUNIT", 26}};
  for (std::size_t j = 1; j <= problem.AAKTYMADI.size(); ++j) fields.push_back({"MATYMNAME" + std::to_string(j)});
  return fields;
}

GridLayout matrix_layout(const ActiveProblem& problem) {
  GridLayout layout{matrix_fields(problem), {}, 1};
  ColumnDesc label{"MATFNAMEUNIT", "\r\nNutrient Name + Unit"};
  label.left_aligned = true;
  layout.columns.push_back(label);
  for (std::size_t j = 1; j <= problem.AAKTYMADI.size(); ++j) {
    // Field number j is feed j - 1 of the problem.
    ColumnDesc feed{"MATYMNAME" + std::to_string(j), matrix_feed_caption(matrix_feed_name(problem, j - 1))};
    feed.editable = true;
    layout.columns.push_back(feed);
  }
  return layout;
}

bool interpolate_column(RowList& working, std::size_t column, std::size_t macro_row, const std::string& new_macro_text,
                        const std::vector<std::size_t>& affiliated_rows) {
  // Gives nullptr for a row or column outside the working copy, so missing cells are skipped
  // instead of indexed.
  const auto cell = [&](std::size_t row) -> std::string* {
    if (row >= working.size() || column >= working[row].size()) return nullptr;
    return &working[row][column];
  };
  std::string* macro = cell(macro_row);
  // A missing macro cell answers false with nothing changed.
  if (macro == nullptr) return false;
  const double old_value = cell_value(*macro);
  // Without an old content there is no proportion; zeroing every linked content would lose them.
  if (old_value == 0.0) return false;
  const double new_value = cell_value(new_macro_text);
  for (std::size_t row : affiliated_rows) {
    // Each linked content is multiplied by new / old: with the macro going from 2 to 3, a content
    // of 10 becomes 15. Affiliated rows or cells that do not exist are skipped.
    if (std::string* c = cell(row)) *c = result_cell(cell_value(*c) / old_value * new_value, 4);
  }
  *macro = new_macro_text;
  return true;
}

}  // namespace zelk
