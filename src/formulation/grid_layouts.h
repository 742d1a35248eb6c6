// The layouts of the feed and nutrient grids as data: the fields of the working rows, and the shown
// columns with their captions, editability, colours and tooltips. Each grid family has one layout per
// problem type; the windows of a family differ only in wordings, which their variant row gives.
//
// Units in captions: the price unit is currency "/" weight unit of the header ("Krş/Kg"); a ration's
// amounts are "Kg" entered as fed and "Kg DM" on a dry-matter basis.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "core/cell_clip.h"

namespace zelk {

// One field of a working row: every field is a text of `length` characters.
struct FieldDesc {
  std::string name;
  int length = 11;
};

enum class ColumnColour { Plain, Blue };

// One shown column. The icon column has no field: it is the computed limit-state column.
struct ColumnDesc {
  std::string field;  // the row field, or the icon column's name
  std::string caption;
  bool icon = false;
  bool left_aligned = false;
  bool centred_caption = false;  // a caption style of its own, centred (name and unit columns)
  bool editable = false;
  ColumnColour colour = ColumnColour::Plain;
  bool red_if_marked = false;  // red text when the first non-blank character is "*"
};

struct GridLayout {
  std::vector<FieldDesc> fields;
  std::vector<ColumnDesc> columns;  // in shown order
  int frozen_columns = 1;           // leading columns that stay when the grid scrolls sideways
  bool fields_hidden = false;       // fields without a column are not shown
};

// The columns a member shows of its family's layout, by field (the icon column by its name), one list
// per problem type; an empty list shows every column. The rows keep every field either way.
struct ShownColumns {
  std::span<const char* const> compound;
  std::span<const char* const> ration;
};
GridLayout keep_shown(GridLayout layout, const ShownColumns& shown, const ActiveProblem& problem);

// How a member's working rows go back to the problem: as whole rows, or only the columns the grid
// edits (so the columns the optimiser wrote meanwhile stay as it wrote them).
enum class WriteBack { WholeRows, EditedColumns };

// ---- feed grids (the feed pane beside the nutrients, the feed entry window) ----

// The wordings in which the members of the feed-grid family differ.
struct FeedGridVariant {
  const char* window;
  // compound feed
  const char* k_fix;
  const char* k_lower;
  const char* k_max_price;  // followed by the price unit
  // ration
  const char* g_fix;        // followed by the amount unit
  const char* g_upper_dm;   // the upper limit's unit on a dry-matter basis
  const char* g_solution;
  const char* g_share;
  const char* g_given;
  const char* g_saved;
  bool g_footer_centred;
  // Caption tooltips of the ration layout that differ (saved, currently fed, Diff-III).
  const char* tip_saved;
  const char* tip_fed;
  const char* tip_fed_diff;
  // The limit rules of its cell clipboard.
  const CellClipRules* clip;
  // The question before a feed is deleted.
  const char* delete_question;
  // After an add, the shell's menus are updated before (TRUE) or after the group-membership question.
  bool menus_before_groups;
  // Limit captions in which only the feed pane above the groups differs.
  const char* k_upper = "Upper\r\nLimit, %";
  const char* g_lower = "Lower\r\nLimit, ";  // followed by the amount unit
  const char* g_upper = "Upper\r\nLimit, ";  // followed by "Kg" or g_upper_dm
  const char* g_max_price = nullptr;  // the whole caption; none: "Max Price," and the price unit
  ShownColumns shown = {};
  WriteBack write_back = WriteBack::WholeRows;
  // After a solve the pane takes the focus only when it had it (the four-pane window); else always.
  bool solve_focus_only_when_active = false;
};

inline constexpr FeedGridVariant kSubForm1Layout{
    "SUB_FORM1", "Fix,\r\n %", "Lower\r\n Limit, %", "Max Price\r\n", "Sabit,\r\n", "Kg DM",
    "Solution,\r\nKg DM", " %,\r\nIn Total DM", "Amount Given\r\nper Day, Kg", "Saved\r\n Solution, Kg DM", true,
    "Saved solution, Kg DM", "Current solution, Air Dry input, Kg",
    "Amount given per day - current solution difference, Kg", &kSubForm1Clip,
    "Selected Feed Item is Deleted!", false};
inline constexpr FeedGridVariant kBymGirWinLayout{
    "BYM_GIR_WIN", "\r\nFix, %", "Lower\r\nLimit, %", "Max Price,\r\n", "Fix, \r\n", "Kg KM",
    "Solution,\r\nKg KM", "%,\r\nIn Total DM", "Amount Given\r\nPer Day, Kg", "Saved Solution,\r\nKg DM", false,
    "Registered solution, Kg DM", "Available solution, Air Dry input, Kg",
    "Amount GPD - available solution diff., Kg", &kBymGirWinClip, "Selected feed item is deleted!",
    true};
inline constexpr FeedGridVariant kSubFormYmLayout{
    "SUB_FORM_YM", "Fix,\r\n %", "Lower Limit,\r\n %", "Max Price,\r\n", "Fix,\r\n", "Kg DM",
    "Solution,\r\nKg DM", "%,\r\nIn Total DM", "Amount Given\r\nper Day, Kg", "Saved\r\nSolution, Kg DM", true,
    "Saved solution, Kg DM", "Available solution, Air Dry entry, Kg",
    "Amount given per day - available solution difference, Kg", &kSubForm1Clip, "Selected Feed Item is Deleted!",
    true, "Upper Limit,\r\n %", "Lower Limit,\r\n", "Upper Limit,\r\n"};
inline constexpr const char* kCwFeedColumnsK[] = {"YMNAME", "YMPRICE", "YMFIX",    "YMLLIMIT", "YMULIMIT",
                                                  "YMICON", "YMACOZUM", "YMAZFIAT", "YMOCOZUM"};
inline constexpr const char* kCwFeedColumnsG[] = {"YMNAME", "YMPRICE",  "YMFIX",     "YMLLIMIT", "YMULIMIT",
                                                  "YMICON", "YMACOZUM", "YMGVERMIK", "YMAZFIAT"};
// CW_SUB_FORM_YM, the feed pane of the four-pane window.
inline constexpr FeedGridVariant kCwSubFormYmLayout{
    "CW_SUB_FORM_YM", "Fix,\r\n %", "Lower Limit,\r\n %", "Max Price\r\n", "Fix,\r\n", "Kg DM",
    "Solution,\r\nKg DM", "%,\r\nIn Total DM", "Amount Given\r\n per Day, Kg", "Saved\r\nSolution, Kg DM", true,
    "Saved solution, Kg DM", "Available solution, Air Dry entry, Kg",
    "Amount given per day - available solution difference, Kg", &kSubForm1Clip, "Selected Feed Item is Deleted!",
    true, "Upper Limit,\r\n %", "Lower Limit,\r\n", "Upper Limit,\r\n", "Max\r\nPrice",
    {kCwFeedColumnsK, kCwFeedColumnsG}, WriteBack::EditedColumns, true};

// YM_KY_STRUCT / YM_GR_STRUCT: 11 fields for a compound feed, 15 for a ration (the name 38 wide in an
// INRA ration).
std::vector<FieldDesc> feed_fields(const ActiveProblem& problem = active_problem());
// YM_KY_COLS / YM_GR_COLS: 12 shown columns for a compound feed, 16 for a ration.
GridLayout feed_layout(const FeedGridVariant& variant, const ActiveProblem& problem = active_problem());
// The caption tooltips of the ration layout ({field, description}); none for a compound feed.
std::vector<std::pair<std::string, std::string>> GETCOLUMDESC(const FeedGridVariant& variant,
                                                              const ActiveProblem& problem = active_problem());
// COLUMCAPS: the fixed and limit captions after an entry-basis change.
std::vector<std::pair<std::string, std::string>> COLUMCAPS(const ActiveProblem& problem = active_problem());

// ---- nutrient grids ----

// BM_KY_STRUCT / BM_GR_STRUCT: 12 fields for a compound feed, 13 for a ration.
std::vector<FieldDesc> nutrient_fields(const ActiveProblem& problem = active_problem());
// The captions of the result columns and the shown columns, in which the nutrient grids differ.
struct NutrientGridWording {
  const char* k_solution;
  const char* k_shadow;
  const char* g_solution;
  const char* g_shadow;
  ShownColumns shown = {};
};
inline constexpr NutrientGridWording kNutrientGridWording{" \r\nSolution", "Shadow\r\nPrice", " \r\nSolution",
                                                          "Shadow\r\nPrice"};
inline constexpr const char* kCwNutrientColumns[] = {"BMNAME", "BMUNIT", "BMFIX",    "BMLLIMIT",
                                                     "BMULIMIT", "BMICON", "BMACOZUM", "BMSPRICE"};
// The nutrient pane of the four-pane window: its two result captions are stored half in Turkish.
inline constexpr NutrientGridWording kCwNutrientGridWording{" \r\nÇözüm", "Shadow\r\nPrice", " \r\nSolution",
                                                            "Gölge\r\nFiyat",
                                                            {kCwNutrientColumns, kCwNutrientColumns}};
// BM_KY_COLS / BM_GR_COLS: 13 shown columns for a compound feed, 14 for a ration.
GridLayout nutrient_layout(const NutrientGridWording& wording, const ActiveProblem& problem = active_problem());
GridLayout nutrient_layout(const ActiveProblem& problem = active_problem());

// ---- feed-group grids ----

// YMG_KY_STRUCT / YMG_GR_STRUCT: 10 fields for a compound feed, 13 for a ration (the name 20 wide).
std::vector<FieldDesc> group_fields(const ActiveProblem& problem = active_problem());
// What differs between the group grids of the group window and of the group pane below the feeds.
struct GroupGridVariant {
  const char* window;
  bool name_editable_in_compound;
  ColumnColour name_colour_in_compound;
  bool ration_icon_after_solution;  // a ration's icon column sixth, after the solution
  const char* k_lower;
  const char* k_upper;
  const char* k_saved;
  const char* g_upper;
  const char* g_saved;
  const char* g_fed_diff;
  const CellClipRules* clip;
  int column_after_delete;  // the current column once a group is deleted
  bool blanks_unnamed_results;  // a ration's unnamed row gets blank results after a solve
  const char* g_share = "In DMI,\r\n%";
  const char* delete_question = "This feedstuff group is being deleted!";
  bool cuts_typed_limits = false;  // typed limits cut to 3 decimals (else rounded)
  ShownColumns shown = {};
  // Whole rows: a deleted group leaves the problem's rows at the write-back; edited columns: at once.
  WriteBack write_back = WriteBack::WholeRows;
  // Decimals shown of the available total of the ration currently fed (YMGMCOZUM).
  int fed_total_decimals = 3;
};
inline constexpr GroupGridVariant kBymGrubuWinGroups{
    "BYM_GRUBU_WIN",  true, ColumnColour::Blue, false, "Lower\r\nLimit, %", "Upper\r\nLimit, %", "Saved\r\nSolution, %",
    "Upper Limit\r\nKg DM", "Saved\r\nSolution, Kg DM", "Diff-III,\r\nKg KM", &kBymGrubuWinClip, 1, false,
    "In DMI,\r\n%", "This feedstuff group is being deleted!", false, {}, WriteBack::WholeRows, 4};
inline constexpr GroupGridVariant kSubFormYmgGroups{
    "SUB_FORM_YMG", false, ColumnColour::Plain, true, "Lower Limit,\r\n%", "Upper Limit,\r\n %", "Saved Solution,\r\n%",
    "Upper Limit,\r\nKg DM", "Saved Solution,\r\nKg DM", "Diff-III,\r\nKg DM", &kSubFormYmgClip, 2, true};
inline constexpr const char* kCwGroupColumnsK[] = {"YMGNAME", "YMGFIX",    "YMGLLIMIT", "YMGULIMIT",
                                                   "YMICON",  "YMGACOZUM", "YMGGFIAT",  "YMGOCOZUM"};
inline constexpr const char* kCwGroupColumnsG[] = {"YMGNAME", "YMGFIX",    "YMGLLIMIT", "YMGULIMIT",
                                                   "YMICON",  "YMGACOZUM", "YMGYZDKMT", "YMGGFIAT"};
// CW_SUB_FORM3, the group pane of the four-pane window.
inline constexpr GroupGridVariant kCwSubForm3Groups{
    "CW_SUB_FORM3", false, ColumnColour::Plain, false, "Lower Limit,\r\n%", "Upper Limit,\r\n %",
    "Saved Solution,\r\n%", "Upper Limit,\r\nKg DM", "Saved Solution,\r\nKg DM", "Diff-III,\r\nKg DM",
    &kSubFormYmgClip, 2, true, "\r\n% in DMI", "The selected feedstuff group is being deleted!", true,
    {kCwGroupColumnsK, kCwGroupColumnsG}, WriteBack::EditedColumns};

// YMG_KY_COLS / YMG_GR_COLS: 11 shown columns for a compound feed, 14 for a ration; the icon column
// fifth (a ration's sixth in the pane); the name is editable in the group window's compound feed only.
GridLayout group_layout(const GroupGridVariant& variant, const ActiveProblem& problem = active_problem());
GridLayout group_layout(const ActiveProblem& problem = active_problem());

// ---- ratio grids (the ratio window, the ratio pane under the nutrients) ----

// What the members of the ratio-grid family differ in: wordings, and three small rules.
struct RatioGridVariant {
  const char* window;
  const char* numerator_caption;
  const char* denominator_caption;
  const char* icon_column;
  bool compound_limits_blue;   // the fixed value and limits drawn blue in a compound feed too
  bool available_editable;     // a ration's "Available Solution" takes typing, stored as typed
  const char* exists_text;     // a ratio added a second time
  // A compound feed's solve results go only to rows whose two names are among the nutrients (a row
  // naming a deleted nutrient takes none); otherwise every row with both names filled takes one.
  bool compound_names_looked_up;
  int compound_frozen = 1;  // leading columns kept in a compound feed (a ration keeps both names)
  int compound_decimals = 4;  // a compound feed's typed limits are written with these decimals (a ration's 3)
  ShownColumns shown = {};
  // Whole rows: a deleted ratio leaves the problem's rows at the write-back; edited columns: at once.
  WriteBack write_back = WriteBack::WholeRows;
};

inline constexpr RatioGridVariant kBbmoGirWinLayout{"BBMO_GIR_WIN",
                                                    "Nutrient\r\nName-Numerator",
                                                    "Nutrient\r\nName-Denominator",
                                                    "YMICON",
                                                    false,
                                                    true,
                                                    "The entered nutrient ratio still exists...",
                                                    false};
inline constexpr RatioGridVariant kSubFormBmoLayout{"SUB_FORM_BMO",
                                                    "Nutrient Name\r\nNumerator",
                                                    "Nutrient Name\r\nDenominator",
                                                    "BMICON",
                                                    true,
                                                    false,
                                                    "The entered NR still exists...",
                                                    true};
inline constexpr const char* kCwRatioColumns[] = {"BMONAME1", "BMONAME2", "BMOFIX",    "BMOLLIMIT",
                                                  "BMOULIMIT", "BMICON",  "BMOACOZUM", "BMOSPRICE"};
// CW_SUB_FORM4, the ratio pane of the four-pane window: the wordings and rules of the ratio pane under
// the nutrients, with both names kept in a compound feed too, 3 decimals, its own columns and the
// edited columns written back at once.
inline constexpr RatioGridVariant kCwSubForm4Layout = [] {
  RatioGridVariant v = kSubFormBmoLayout;
  v.window = "CW_SUB_FORM4";
  v.compound_frozen = 2;
  v.compound_decimals = 3;
  v.shown = {kCwRatioColumns, kCwRatioColumns};
  v.write_back = WriteBack::EditedColumns;
  return v;
}();

// BMO_KY_STRUCT / BMO_GR_STRUCT: 11 fields for a compound feed, 13 for a ration.
std::vector<FieldDesc> ratio_fields(const ActiveProblem& problem = active_problem());
// BMO_KY_COLS / BMO_GR_COLS: 12 shown columns for a compound feed (the numerator frozen), 14 for a
// ration (numerator and denominator frozen).
GridLayout ratio_layout(const RatioGridVariant& variant, const ActiveProblem& problem = active_problem());

// ---- feed rows ----

// The position (0-based) in AAKTYMADI of a grid row's feed: its trimmed name, in an INRA ration the
// code before the first "-"; none when no name is exactly equal.
std::optional<std::size_t> feed_position(const CellRow& row, const ActiveProblem& problem = active_problem());

// SORTYMGIR: sorts the working rows by solution (after a solve) or by saved solution (none yet, with a
// saved solution), largest first, and returns the in-stock flags in the rows' new order. Unsorted rows
// keep the problem's order and flags.
std::vector<bool> SORTYMGIR(RowList& rows, const ActiveProblem& problem = active_problem());

// The fixed value and limits of the working rows converted between the as-fed and the dry-matter basis
// by each feed's "DM" cell of the matrix (rounded half up to 3 decimals). Nothing changes without a "DM"
// nutrient; a feed whose DM is 0 or less keeps its cells, and each such cell is counted.
struct BasisConversion {
  bool no_dm_row = false;  // "DM rate is not on the list yet..."
  int zero_dm_cells = 0;   // "% DM is 0.00" once for each
  bool changed = false;
};
BasisConversion convert_feed_basis(RowList& rows, bool to_dry_matter, const ActiveProblem& problem = active_problem());

// The feed rows' write-back: each working row goes into the problem's row of its feed (found by name),
// whole or its price, fixed value and limits only, with its stock flag; rows whose feed is not found
// are left out. The problem's order never changes.
void feed_write_back(const RowList& rows, const std::vector<bool>& stock, ActiveProblem& problem = active_problem(),
                     WriteBack mode = WriteBack::WholeRows);

// ---- the edited columns back by position ----
// Each writes working row i into problem row i; rows beyond the problem's are appended (groups and
// ratios) as blank rows that take the edited columns. An empty copy writes nothing.

// The fixed value and limits of the nutrients; rows beyond the problem's are left out.
void nutrient_columns_write_back(const RowList& rows, ActiveProblem& problem = active_problem());
// The fixed value and limits of the groups, and the name when it differs (the name list follows).
void group_columns_write_back(const RowList& rows, ActiveProblem& problem = active_problem());
// The fixed value and limits of the ratios, and both names when the joined names differ.
void ratio_columns_write_back(const RowList& rows, ActiveProblem& problem = active_problem());

}  // namespace zelk
