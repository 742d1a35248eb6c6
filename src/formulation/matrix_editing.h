// The composition matrix as the matrix editor shows it: a working copy with a label in front of every
// nutrient row, feed captions on two lines, typed contents normalised per row, and the interpolation
// that rescales the contents of nutrients linked to a changed "macro" nutrient in one feed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"
#include "formulation/grid_layouts.h"

namespace zelk {

// "Name, unit" (the name alone without a unit); in a ration "Day" in the unit reads "Kg" (exact case),
// so that a requirement per day reads as a content per kilogram of feed.
std::string matrix_row_label(std::string_view name, std::string_view unit, bool ration);

// The name a feed column shows: the feed name, or in an INRA ration the part of the feed row's name
// field after its first "-" (that field holds the INRA code, "-" and the name).
std::string matrix_feed_name(const ActiveProblem& problem, std::size_t feed);

// A two-line caption: the words (split at " .,;:", each keeping its separator) halved, the first
// half rounded down; a one-word name stands on the second line.
std::string matrix_feed_caption(std::string_view name);

// The working matrix: AAKTMAT with every nutrient row's label in front.
RowList matrix_working_copy(const ActiveProblem& problem);
// The matrix of a working copy: every row without its label.
RowList matrix_without_labels(const RowList& working);

// The editor's fields over the working matrix: the label (26 characters), then "MATYMNAME" and the
// feed's number (1, 2, ...) for every feed.
std::vector<FieldDesc> matrix_fields(const ActiveProblem& problem);
// Its columns: the label, read-only, captioned "\r\nNutrient Name + Unit"; every feed editable under its
// two-line caption.
GridLayout matrix_layout(const ActiveProblem& problem);

// A typed content in a row of `row_decimals` decimals: cut to the row's decimals, rounded to 4, shown
// with 4 ("1.5" in a 0-decimal row is 1: a point there separates thousands only before three digits).
// An empty text stays as typed.
std::string matrix_cell(std::string_view typed, int row_decimals);

// The nutrients offered for interpolation: every name but the first "WEIGHT" of a compound feed or the
// first "DMI" of a ration.
std::vector<std::string> interpolation_choices(const std::vector<std::string>& nutrient_names, char problem_type);

inline constexpr const char* kNoOldMacroValueText = "The macro nutrient has no old value to interpolate from!";

// Rescales, in column `column` of the working matrix, every affiliated row by new / old macro value
// (4 decimals, halves away from zero; an empty cell counts 0) and writes `new_macro_text` into the
// macro row as given. An old macro value of 0 (or blank) gives no proportion: nothing is written and
// the answer is false.
bool interpolate_column(RowList& working, std::size_t column, std::size_t macro_row, const std::string& new_macro_text,
                        const std::vector<std::size_t>& affiliated_rows);

}  // namespace zelk
