/*
 * Builds the field lists and column descriptions of the feed, group, nutrient and ratio grids,
 * which differ between a ration and a compound problem, and moves edited working rows back into
 * the active problem. Each *_layout pairs a *_fields list with columns pushed in display order,
 * and keep_shown then drops the columns a variant does not list. feed_position matches a working
 * row to a problem feed by name. Because grid rows can be sorted, that match is what ties
 * SORTYMGIR, convert_feed_basis and feed_write_back to the problem's feed order.
 */
#include "formulation/grid_layouts.h"

#include <algorithm>
#include <utility>

#include "core/number_cells.h"
#include "core/problem/inra_feed_name.h"
#include "core/problem/problem_text.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

using problem_text::trim;

// A parameter position beyond AAKTPARM reads as empty text, so the price unit can come out as just
// "/".
std::string parm(const ActiveProblem& p, int position) {
  return position < static_cast<int>(p.AAKTPARM.size()) ? trim(p.AAKTPARM[position]) : std::string();
}

std::string price_unit(const ActiveProblem& p) { return parm(p, parm::kCurrency) + "/" + parm(p, parm::kWeightUnit); }

// Only NRASYONBAZ 1 is the as-fed basis; any other value is shown as dry matter.
bool as_fed(const ActiveProblem& p) { return p.NRASYONBAZ == 1; }
std::string amount_unit(const ActiveProblem& p) { return as_fed(p) ? "Kg" : "Kg DM"; }

ColumnDesc name_column(const std::string& field, const std::string& caption) {
  ColumnDesc c{field, caption};
  c.left_aligned = true;
  c.centred_caption = true;
  return c;
}

ColumnDesc edit_column(const std::string& field, const std::string& caption) {
  ColumnDesc c{field, caption};
  c.editable = true;
  c.colour = ColumnColour::Blue;
  return c;
}

// red_if_marked stays off unless asked for; the solution-type columns ask for it.
ColumnDesc result_column(const std::string& field, const std::string& caption, bool red_if_marked = false) {
  ColumnDesc c{field, caption};
  c.red_if_marked = red_if_marked;
  return c;
}

// An icon column has no caption and takes its field from `name`.
ColumnDesc icon_column(const std::string& name) {
  ColumnDesc c{name, ""};
  c.icon = true;
  return c;
}

}  // namespace

// An empty name list for the problem's kind keeps every column and leaves fields_hidden unset.
// Otherwise only columns whose field is listed remain, in their built order rather than the list's
// order, while the field list is left whole.
GridLayout keep_shown(GridLayout layout, const ShownColumns& shown, const ActiveProblem& problem) {
  const std::span<const char* const> names = problem.is_ration() ? shown.ration : shown.compound;
  if (names.empty()) return layout;
  layout.fields_hidden = true;
  std::erase_if(layout.columns, [&](const ColumnDesc& c) {
    return std::none_of(names.begin(), names.end(), [&](const char* name) { return c.field == name; });
  });
  return layout;
}

std::vector<FieldDesc> feed_fields(const ActiveProblem& problem) {
  if (!problem.is_ration()) {
    // A compound problem has 11 fields. A ration adds YMYUZDEKM, YMGVERMIK, YMMCOZUM and
    // YMMCFARKI, for 15.
    return {{"YMNAME", 30},   {"YMPRICE"},  {"YMFIX"},    {"YMLLIMIT"}, {"YMULIMIT"}, {"YMACOZUM"},
            {"YMAZFIAT"},     {"YMOCOZUM"}, {"YMCFARKI"}, {"YMKCOZUM"}, {"YMKCFARKI"}};
  }
  // In a ration the name field is 30 wide when NREQSYSTEM is 1 and 38 otherwise.
  return {{"YMNAME", problem.NREQSYSTEM == 1 ? 30 : 38},
          {"YMPRICE"},  {"YMFIX"},    {"YMLLIMIT"}, {"YMULIMIT"},  {"YMACOZUM"}, {"YMYUZDEKM"}, {"YMGVERMIK"},
          {"YMAZFIAT"}, {"YMOCOZUM"}, {"YMCFARKI"}, {"YMKCOZUM"},  {"YMKCFARKI"}, {"YMMCOZUM"}, {"YMMCFARKI"}};
}

GridLayout feed_layout(const FeedGridVariant& v, const ActiveProblem& p) {
  GridLayout layout{feed_fields(p), {}};
  auto& c = layout.columns;
  const std::string price = price_unit(p);
  c.push_back(name_column("YMNAME", "Feed Ingredient\r\nName"));
  c.push_back(edit_column("YMPRICE", "Price,\r\n" + price));
  if (!p.is_ration()) {
    // Compound captions come from the variant as they stand, while the ration branch below appends
    // the amount unit to them.
    c.push_back(edit_column("YMFIX", v.k_fix));
    c.push_back(edit_column("YMLLIMIT", v.k_lower));
    c.push_back(edit_column("YMULIMIT", v.k_upper));
    c.push_back(icon_column("YMICON"));
    c.push_back(result_column("YMACOZUM", "Solution,\r\n %", true));
    c.push_back(result_column("YMAZFIAT", v.k_max_price + price));
    c.push_back(result_column("YMOCOZUM", "Previous\r\nSolution, %", true));
    c.push_back(result_column("YMCFARKI", "Diff-I,\r\n %"));
    c.push_back(result_column("YMKCOZUM", "Saved\r\nSolution, %", true));
    c.push_back(result_column("YMKCFARKI", "Diff-II,\r\n %"));
    return keep_shown(std::move(layout), v.shown, p);
  }
  const std::string unit = amount_unit(p);
  c.push_back(edit_column("YMFIX", v.g_fix + unit));
  c.push_back(edit_column("YMLLIMIT", v.g_lower + unit));
  // The upper caption takes "Kg" on the as-fed basis and the variant's g_upper_dm text otherwise,
  // whereas fix and lower take amount_unit.
  c.push_back(edit_column("YMULIMIT", std::string(v.g_upper) + (as_fed(p) ? "Kg" : v.g_upper_dm)));
  c.push_back(icon_column("YMICON"));
  c.push_back(result_column("YMACOZUM", v.g_solution, true));
  c.push_back(result_column("YMYUZDEKM", v.g_share));
  c.push_back(result_column("YMGVERMIK", v.g_given));
  // A variant without g_max_price falls back to "Max Price," followed by the price unit.
  c.push_back(result_column("YMAZFIAT", v.g_max_price != nullptr ? v.g_max_price : "Max Price,\r\n" + price));
  c.push_back(result_column("YMOCOZUM", "Previous\r\nSolution, Kg DM", true));
  c.push_back(result_column("YMCFARKI", "Diff-I,\r\nKg DM"));
  c.push_back(result_column("YMKCOZUM", v.g_saved, true));
  c.push_back(result_column("YMKCFARKI", "Diff-II,\r\nKg DM"));
  // The one editable column among the results, where the amount currently fed is typed.
  c.push_back(edit_column("YMMCOZUM", "Available\r\nSolution, Kg"));
  c.push_back(result_column("YMMCFARKI", "Diff-III,\r\nKg"));
  return keep_shown(std::move(layout), v.shown, p);
}

std::vector<std::pair<std::string, std::string>> GETCOLUMDESC(const FeedGridVariant& v, const ActiveProblem& p) {
  // A compound problem gets no descriptions at all.
  if (!p.is_ration()) return {};
  // Only the columns the grid shows are described.
  const GridLayout shown = feed_layout(v, p);
  std::vector<std::pair<std::string, std::string>> all{{"YMNAME", "Feed ingredient name"},
          {"YMPRICE", "Feed ingredient price"},
          {"YMFIX", "Fix"},
          {"YMLLIMIT", "Lower limit"},
          {"YMULIMIT", "Upper limit"},
          {"YMACOZUM", "Solution, Kg DM"},
          {"YMYUZDEKM", "In total dry matter, %"},
          {"YMGVERMIK", "Amount to be given per day, Kg"},
          {"YMAZFIAT", "Max price"},
          {"YMOCOZUM", "Previous solution, Kg DM"},
          {"YMCFARKI", "Solution-previous solution difference, Kg DM"},
          {"YMKCOZUM", v.tip_saved},
          {"YMKCFARKI", "Solution-saved solution difference, Kg DM"},
          {"YMMCOZUM", v.tip_fed},
          {"YMMCFARKI", v.tip_fed_diff}};
  // Descriptions keep their own order; only fields with no column in the built layout are dropped.
  std::erase_if(all, [&](const auto& d) {
    return std::none_of(shown.columns.begin(), shown.columns.end(), [&](const ColumnDesc& c) { return c.field == d.first; });
  });
  return all;
}

std::vector<std::pair<std::string, std::string>> COLUMCAPS(const ActiveProblem& p) {
  // For example, an as-fed problem gets "Fix,\r\nKg" and a dry-matter one "Fix,\r\nKg DM".
  const std::string unit = amount_unit(p);
  return {{"YMFIX", "Fix,\r\n" + unit}, {"YMLLIMIT", "Lower Limit,\r\n" + unit}, {"YMULIMIT", "Upper Limit,\r\n" + unit}};
}

std::vector<FieldDesc> group_fields(const ActiveProblem& problem) {
  if (!problem.is_ration()) {
    // Group fields: 10 for a compound problem, and 13 for a ration, which adds YMGYZDKMT,
    // YMGMCOZUM and YMGMCFARKI.
    return {{"YMGNAME", 20}, {"YMGFIX"},    {"YMGLLIMIT"}, {"YMGULIMIT"}, {"YMGACOZUM"},
            {"YMGGFIAT"},    {"YMGOCOZUM"}, {"YMGCFARKI"}, {"YMGKCOZUM"}, {"YMGKCFARKI"}};
  }
  return {{"YMGNAME", 20}, {"YMGFIX"},    {"YMGLLIMIT"}, {"YMGULIMIT"},  {"YMGACOZUM"}, {"YMGYZDKMT"}, {"YMGGFIAT"},
          {"YMGOCOZUM"},   {"YMGCFARKI"}, {"YMGKCOZUM"}, {"YMGKCFARKI"}, {"YMGMCOZUM"}, {"YMGMCFARKI"}};
}

GridLayout group_layout(const GroupGridVariant& v, const ActiveProblem& p) {
  GridLayout layout{group_fields(p), {}};
  auto& c = layout.columns;
  ColumnDesc name = name_column("YMGNAME", "Feed Ingredient\r\nGroup Name");
  // In a ration the name column is always blue and never editable; in a compound problem the
  // variant decides both.
  name.colour = p.is_ration() ? ColumnColour::Blue : v.name_colour_in_compound;
  name.editable = !p.is_ration() && v.name_editable_in_compound;
  c.push_back(name);
  if (!p.is_ration()) {
    c.push_back(edit_column("YMGFIX", "Fix,\r\n %"));
    c.push_back(edit_column("YMGLLIMIT", v.k_lower));
    c.push_back(edit_column("YMGULIMIT", v.k_upper));
    c.push_back(icon_column("YMICON"));
    c.push_back(result_column("YMGACOZUM", "Solution,\r\n %", true));
    c.push_back(result_column("YMGGFIAT", "Shadow\r\nPrice"));
    c.push_back(result_column("YMGOCOZUM", "Previous\r\nSolution, %", true));
    c.push_back(result_column("YMGCFARKI", "Diff-I,\r\n %"));
    c.push_back(result_column("YMGKCOZUM", v.k_saved, true));
    c.push_back(result_column("YMGKCFARKI", "Diff-II,\r\n%"));
    return keep_shown(std::move(layout), v.shown, p);
  }
  c.push_back(edit_column("YMGFIX", "Fix,\r\nKg DM"));
  c.push_back(edit_column("YMGLLIMIT", "Lower Limit,\r\nKg DM"));
  c.push_back(edit_column("YMGULIMIT", v.g_upper));
  // The icon goes before or after the solution column as the variant says; exactly one of the two
  // conditional pushes adds it.
  if (!v.ration_icon_after_solution) c.push_back(icon_column("YMICON"));
  c.push_back(result_column("YMGACOZUM", "Solution,\r\nKg DM", true));
  if (v.ration_icon_after_solution) c.push_back(icon_column("YMICON"));
  c.push_back(result_column("YMGYZDKMT", v.g_share));
  c.push_back(result_column("YMGGFIAT", "Shadow\r\nPrice"));
  c.push_back(result_column("YMGOCOZUM", "Previous\r\nSolution, Kg DM", true));
  c.push_back(result_column("YMGCFARKI", "Diff-I,\r\nKg DM"));
  c.push_back(result_column("YMGKCOZUM", v.g_saved, true));
  c.push_back(result_column("YMGKCFARKI", "Diff-II,\r\nKg DM"));
  c.push_back(result_column("YMGMCOZUM", "Available\r\nSolution, Kg DM"));
  c.push_back(result_column("YMGMCFARKI", v.g_fed_diff));
  return keep_shown(std::move(layout), v.shown, p);
}

GridLayout group_layout(const ActiveProblem& p) { return group_layout(kBymGrubuWinGroups, p); }

std::vector<FieldDesc> nutrient_fields(const ActiveProblem& problem) {
  std::vector<FieldDesc> f{{"BMNAME", 15}, {"BMUNIT"}, {"BMFIX"}, {"BMLLIMIT"}, {"BMULIMIT"}, {"BMACOZUM"},
                           {"BMSPRICE"}};
  // BMKMYYUZ is a compound-only field, while BMMCOZUM and BMMCFARKI are ration-only. The order of
  // the fields matches the columns pushed in nutrient_layout.
  if (!problem.is_ration()) f.push_back({"BMKMYYUZ"});
  for (const char* name : {"BMOCOZUM", "BMCFARKI", "BMKCOZUM", "BMKCFARKI"}) f.push_back({name});
  if (problem.is_ration()) {
    f.push_back({"BMMCOZUM"});
    f.push_back({"BMMCFARKI"});
  }
  return f;
}

GridLayout nutrient_layout(const ActiveProblem& p) { return nutrient_layout(kNutrientGridWording, p); }

GridLayout nutrient_layout(const NutrientGridWording& w, const ActiveProblem& p) {
  GridLayout layout{nutrient_fields(p), {}};
  auto& c = layout.columns;
  c.push_back(name_column("BMNAME", "Nutrient\r\nName"));
  c.push_back(name_column("BMUNIT", " \r\nUnit"));
  c.push_back(edit_column("BMFIX", " \r\nFix"));
  c.push_back(edit_column("BMLLIMIT", "Lower\r\nLimit"));
  c.push_back(edit_column("BMULIMIT", "Upper\r\nLimit"));
  c.push_back(icon_column("BMICON"));
  // The solution and shadow captions come from the wording's g_ text in a ration and its k_ text
  // otherwise.
  c.push_back(result_column("BMACOZUM", p.is_ration() ? w.g_solution : w.k_solution, true));
  c.push_back(result_column("BMSPRICE", p.is_ration() ? w.g_shadow : w.k_shadow));
  if (!p.is_ration()) c.push_back(result_column("BMKMYYUZ", "% 100\r\nin DM"));
  c.push_back(result_column("BMOCOZUM", "Previous\r\nSolution", true));
  c.push_back(result_column("BMCFARKI", " \r\nDiff-I"));
  c.push_back(result_column("BMKCOZUM", "Saved\r\nSolution", true));
  c.push_back(result_column("BMKCFARKI", " \r\nDiff-II"));
  if (p.is_ration()) {
    c.push_back(result_column("BMMCOZUM", "Available\r\nSolution"));
    c.push_back(result_column("BMMCFARKI", "\r\nDiff-III"));
  }
  return keep_shown(std::move(layout), w.shown, p);
}

std::vector<FieldDesc> ratio_fields(const ActiveProblem& problem) {
  std::vector<FieldDesc> f{{"BMONAME1", 15}, {"BMONAME2", 15}};
  for (const char* name : {"BMOFIX", "BMOLLIMIT", "BMOULIMIT", "BMOACOZUM", "BMOSPRICE", "BMOOCOZUM", "BMOCFARKI",
                           "BMOKCOZUM", "BMOKCFARKI"}) {
    f.push_back({name});
  }
  if (problem.is_ration()) {
    f.push_back({"BMOMCOZUM"});
    f.push_back({"BMOMCFARKI"});
  }
  return f;
}

GridLayout ratio_layout(const RatioGridVariant& v, const ActiveProblem& p) {
  // The third layout value is 2 for a ration and the variant's compound_frozen for a compound
  // problem.
  GridLayout layout{ratio_fields(p), {}, p.is_ration() ? 2 : v.compound_frozen};
  auto& c = layout.columns;
  c.push_back(name_column("BMONAME1", v.numerator_caption));
  c.push_back(name_column("BMONAME2", v.denominator_caption));
  for (auto [field, caption] : {std::pair{"BMOFIX", " \r\nFix"}, std::pair{"BMOLLIMIT", "Lower\r\nLimit"},
                                std::pair{"BMOULIMIT", "Upper\r\nLimit"}}) {
    ColumnDesc col = edit_column(field, caption);
    // Compound limit columns turn plain unless the variant asks for blue; in a ration they stay
    // blue.
    if (!p.is_ration() && !v.compound_limits_blue) col.colour = ColumnColour::Plain;
    c.push_back(col);
  }
  c.push_back(icon_column(v.icon_column));
  c.push_back(result_column("BMOACOZUM", " \r\nSolution", true));
  c.push_back(result_column("BMOSPRICE", "Shadow\r\nPrice"));
  c.push_back(result_column("BMOOCOZUM", "Previous\r\nSolution", true));
  c.push_back(result_column("BMOCFARKI", " \r\nDiff-I"));
  c.push_back(result_column("BMOKCOZUM", "Saved\r\nSolution", true));
  c.push_back(result_column("BMOKCFARKI", " \r\nDiff-II"));
  if (p.is_ration()) {
    ColumnDesc available = result_column("BMOMCOZUM", "Available\r\nSolution");
    // Whether the available column is editable is up to the variant.
    available.editable = v.available_editable;
    c.push_back(available);
    c.push_back(result_column("BMOMCFARKI", "\r\nDiff-III"));
  }
  return keep_shown(std::move(layout), v.shown, p);
}

// An empty row has no position. Otherwise the trimmed name, turned into its INRA code in an INRA
// ration, must equal an AAKTYMADI entry exactly, and the first match wins, so duplicate names all
// map to the first feed.
std::optional<std::size_t> feed_position(const CellRow& row, const ActiveProblem& problem) {
  if (row.empty()) return std::nullopt;
  std::string name = trim(row[feed_col::YMNAME]);
  if (problem.is_inra_ration()) name = inra_feed_code(name);
  for (std::size_t k = 0; k < problem.AAKTYMADI.size(); ++k) {
    if (problem.AAKTYMADI[k] == name) return k;
  }
  return std::nullopt;
}

std::vector<bool> SORTYMGIR(RowList& rows, const ActiveProblem& problem) {
  std::optional<int> key;
  // The sort key is the solution after a solve (NCOZSAY above 0); failing that, the saved solution
  // when LKCOZYM is set, in its ration or compound column. With neither, the rows stay as they are
  // and the problem's own flags come back in problem order.
  if (problem.NCOZSAY > 0) {
    key = feed_col::YMACOZUM;
  } else if (LKCOZYM) {
    key = problem.is_ration() ? feed_col::g::YMKCOZUM : feed_col::k::YMKCOZUM;
  }
  if (!key) return problem.AAKTYMSTOK;
  auto value = [&](const CellRow& row) {
    return *key < static_cast<int>(row.size()) ? problem_text::val(row[*key]) : 0.0;
  };
  // Largest first. The sort is stable, so equal values keep their relative order, and a row too
  // short for the key reads as 0.
  std::stable_sort(rows.begin(), rows.end(), [&](const CellRow& a, const CellRow& b) { return value(a) > value(b); });
  // Flags are rebuilt in the new row order by feed name; a row whose feed is not found gets false.
  std::vector<bool> stock(rows.size(), false);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto k = feed_position(rows[i], problem);
    if (k && *k < problem.AAKTYMSTOK.size()) stock[i] = problem.AAKTYMSTOK[*k];
  }
  return stock;
}

BasisConversion convert_feed_basis(RowList& rows, bool to_dry_matter, const ActiveProblem& problem) {
  BasisConversion out;
  std::optional<std::size_t> d;
  // Only the first nutrient named exactly "DM", compared untrimmed, is used. Without one nothing
  // converts and no_dm_row is set.
  for (std::size_t i = 0; i < problem.AAKTBMADI.size() && !d; ++i) {
    if (problem.AAKTBMADI[i] == "DM") d = i;
  }
  if (!d) {
    out.no_dm_row = true;
    return out;
  }
  for (CellRow& row : rows) {
    const auto k = feed_position(row, problem);
    double dm = 0.0;
    if (k && *d < problem.AAKTMAT.size() && *k < problem.AAKTMAT[*d].size()) dm = problem_text::val(problem.AAKTMAT[*d][*k]);
    // Worked case: with DM 88, converting to dry matter turns 10 into 8.8, and converting back
    // gives 8.8 / 88 x 100 = 10. Blank cells stay blank. A non-blank cell of a feed with DM of 0
    // or less, or of a feed not found, is counted in zero_dm_cells and left as it is.
    for (int c : {feed_col::YMFIX, feed_col::YMLLIMIT, feed_col::YMULIMIT}) {
      if (c >= static_cast<int>(row.size()) || problem_text::is_blank(row[c])) continue;
      if (dm <= 0.0) {
        ++out.zero_dm_cells;
        continue;
      }
      const double v = problem_text::val(row[c]);
      row[c] = problem_text::str_num(MROUND(to_dry_matter ? v * (dm / 100.0) : v / dm * 100.0, 3), 11, 3);
      out.changed = true;
    }
  }
  return out;
}

namespace {

// Cells [first, last] of `from` into `to`, as far as both reach.
void copy_cells(const CellRow& from, CellRow& to, int first, int last) {
  for (int c = first; c <= last && c < static_cast<int>(from.size()) && c < static_cast<int>(to.size()); ++c) {
    to[static_cast<std::size_t>(c)] = from[static_cast<std::size_t>(c)];
  }
}

// A blank problem row as wide as the working row, its names blank too.
CellRow blank_like(const CellRow& row) {
  CellRow blank(row.size(), kBlankCell);
  for (std::size_t c = 0; c < row.size(); ++c) {
    // Cells whose width differs from kBlankCell, such as names, become spaces of their own width.
    if (row[c].size() != kBlankCell.size()) blank[c] = std::string(row[c].size(), ' ');
  }
  return blank;
}

}  // namespace

void feed_write_back(const RowList& rows, const std::vector<bool>& stock, ActiveProblem& problem, WriteBack mode) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto k = feed_position(rows[i], problem);
    // Rows whose feed is not found are skipped, so the write goes by feed name rather than row
    // order.
    if (!k || *k >= problem.AAKTYM.size()) continue;
    if (mode == WriteBack::WholeRows) {
      problem.AAKTYM[*k] = rows[i];
    } else {
      // Otherwise only the cells from YMPRICE to YMULIMIT are copied, and the problem keeps its
      // other cells.
      copy_cells(rows[i], problem.AAKTYM[*k], feed_col::YMPRICE, feed_col::YMULIMIT);
    }
    // The stock flag of grid row i goes to feed k, the pairing SORTYMGIR built the flags in.
    if (*k < problem.AAKTYMSTOK.size() && i < stock.size()) problem.AAKTYMSTOK[*k] = stock[i];
  }
}

void nutrient_columns_write_back(const RowList& rows, ActiveProblem& problem) {
  for (std::size_t i = 0; i < rows.size() && i < problem.AAKTBM.size(); ++i) {
    // Nutrient rows are matched by position, not by name, and only the cells from BMFIX to
    // BMULIMIT are copied.
    copy_cells(rows[i], problem.AAKTBM[i], nutrient_col::BMFIX, nutrient_col::BMULIMIT);
  }
}

void group_columns_write_back(const RowList& rows, ActiveProblem& problem) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CellRow& row = rows[i];
    if (row.empty()) continue;
    // A row beyond the problem's group rows is appended as a blank row, filled from the name to
    // the upper limit.
    if (i >= problem.AAKTGRP.size()) {
      problem.AAKTGRP.push_back(blank_like(row));
      copy_cells(row, problem.AAKTGRP.back(), group_col::YMGNAME, group_col::YMGULIMIT);
      continue;
    }
    CellRow& target = problem.AAKTGRP[i];
    // With the same trimmed name only fix to upper limit is copied; a different name is copied
    // along with them.
    const bool same_name = !target.empty() && trim(target[group_col::YMGNAME]) == trim(row[group_col::YMGNAME]);
    copy_cells(row, target, same_name ? group_col::YMGFIX : group_col::YMGNAME, group_col::YMGULIMIT);
    // A group renamed in the grid is known by its new name from now on.
    if (!same_name && i < problem.AAKTGRPADI.size()) problem.AAKTGRPADI[i] = trim(row[group_col::YMGNAME]);
  }
}

void ratio_columns_write_back(const RowList& rows, ActiveProblem& problem) {
  // The names are compared each apart: A/BC is not AB/C.
  const auto key = [](const CellRow& r) {
    return r.size() < 2 ? std::pair<std::string, std::string>{}
                        : std::pair{trim(r[ratio_col::BMONAME1]), trim(r[ratio_col::BMONAME2])};
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CellRow& row = rows[i];
    // A row with fewer than two cells has no name pair and is skipped.
    if (row.size() < 2) continue;
    if (i >= problem.AAKTBMO.size()) {
      problem.AAKTBMO.push_back(blank_like(row));
      copy_cells(row, problem.AAKTBMO.back(), ratio_col::BMONAME1, ratio_col::BMOULIMIT);
      continue;
    }
    CellRow& target = problem.AAKTBMO[i];
    // A matching name pair copies only fix to upper limit; a differing pair copies the names as
    // well.
    copy_cells(row, target, key(target) == key(row) ? ratio_col::BMOFIX : ratio_col::BMONAME1, ratio_col::BMOULIMIT);
  }
}

}  // namespace zelk
