/*
 * Builds the two nutrient pickers, a regular one and an INRA one, as check-list dialogs over a
 * library of nutrient definitions. The constructor opens the library, copies its definitions into
 * ABMADI and lists one unticked row per definition, with a padded running number, the abbreviation
 * and the unit. setup_columns then sets the captions and alignments and makes every column
 * read-only. add_ticked passes the ticked keys, together with ABMADI and the library, to
 * add_picked_nutrients. open_nutrient_picker uses the active problem to choose between the two
 * dialogs.
 */
#include "formulation/ui/nutrient_picker.h"

#include "core/problem/active_problem.h"
#include "core/turkish_text.h"
#include "formulation/ui/grid_subclasses.h"
#include "platform/gui/qt_user_channel.h"

namespace zelk {
namespace {

// Both picker variants build their grid through this one factory, so the regular and INRA dialogs
// share a grid type.
BBrowser* make_nutrient_grid(QWidget* parent, GridOwner* owner) { return new BMEKLE_BBROWSER(parent, owner); }

const char* const kNutrientQuestion = "There are selected nutrients!\r\n\r\nAdd to active matrix?";
const char* const kNutrientHint = "Selection by single click or spacebar";

// The regular row. It differs from the INRA row below in its title, its size, its name string, the
// widths of its buttons and two of its flags; the hint, the question and the grid rectangle are
// the same.
const PickerVariant kRegularNutrientPicker{
    "Nutrient Addition Dialog", 177, 222, "BMMUHT", &make_nutrient_grid, {4, 3, 168, 163},
    {"&Select All", "Select all", {4, 184, 60, 15}}, {"&Deselect All ", "Deselect all", {4, 203, 60, 14}},
    {"Add", "Add", {128, 184, 44, 15}}, {"&Cancel", "Cancel", {128, 203, 44, 14}},
    true, false, kNutrientHint, {4, 169, 168, 11}, 0,
    kNutrientQuestion, false, false, {}, {}, {}, "", 1};

const PickerVariant kInraNutrientPicker{
    "Add Nutrient Dialog", 176, 222, "ZEKTOD", &make_nutrient_grid, {4, 3, 168, 163},
    {"&Select All", "Select all", {4, 184, 68, 15}}, {"&Deselect All", "Deselect all", {4, 203, 68, 14}},
    {"&Add", "Add selected nutrients", {124, 184, 48, 15}}, {"&Cancel", "Cancel", {124, 203, 48, 14}},
    true, true, kNutrientHint, {4, 169, 168, 11}, 0,
    kNutrientQuestion, true, false, {}, {}, {}, "", 1};

}  // namespace

NutrientPickerDialog::NutrientPickerDialog(QWidget* owner, const PickerVariant& variant, PickerLibraryKind kind)
    : CheckPickerDialog(owner, variant) {
  // If the library does not open, the constructor stops here. No rows are listed and
  // finish_opening is not called.
  if (!library_.open(kind)) return;
  ABMADI = library_.definitions();
  std::vector<std::vector<QVariant>> rows;
  int num_width = 3;
  for (std::size_t i = 0; i < ABMADI.size(); ++i) {
    // Row i shows number i+1, left-padded to three characters (row 0 shows "  1"). num_width
    // follows the widest number, so 1000 definitions would widen the NUM column to 4.
    const std::string num = utf8_pad_left(std::to_string(i + 1), 3);
    num_width = std::max(num_width, static_cast<int>(num.size()));
    // The values follow the column order given to list_rows: false for the unticked CHK box, then
    // the number, the abbreviation and the unit.
    rows.push_back({false, QString::fromStdString(num), QString::fromStdString(ABMADI[i].abbreviation),
                    QString::fromStdString(ABMADI[i].unit)});
  }
  // The four column specs are in the same order as each row's values. BMNAME is the field that
  // name_field() reports.
  list_rows({{"CHK", 'L', 1, 0}, {"NUM", 'C', num_width, 0}, {"BMNAME", 'C', 15, 0}, {"BIRIM", 'C', 11, 0}},
            std::move(rows));
  finish_opening(true);
}

void NutrientPickerDialog::setup_columns() {
  const struct {
    const char* caption;
    Qt::Alignment alignment;
  } columns[] = {{"Sel", Qt::AlignCenter},
                 {"No", Qt::AlignCenter},
                 {"Nutrient Name", Qt::AlignLeft | Qt::AlignVCenter},
                 {"Unit", Qt::AlignLeft | Qt::AlignVCenter}};
  // Grid columns are counted from 1, so column c takes entry c-1 of the table above. A column that
  // column_at does not find is skipped.
  for (int c = 1; c <= 4; ++c) {
    if (GridColumn* column = ODCBROWSER->column_at(c)) {
      column->caption = QString::fromUtf8(columns[c - 1].caption);
      column->alignment = columns[c - 1].alignment;
      column->editable = false;
    }
  }
  ODCBROWSER->set_grid_line_colour(QColor(223, 223, 223));
}

bool NutrientPickerDialog::add_ticked(const std::vector<std::size_t>& keys) {
  // The whole outcome is kept in added_ for later use, but only its completed flag is returned.
  added_ = add_picked_nutrients(library_, ABMADI, keys, window_handle(this));
  return added_.completed;
}

// The regular dialog uses whichever regular library regular_library_of_active_problem picks for
// the active problem.
BBESMADEKLE_DLG::BBESMADEKLE_DLG(QWidget* owner)
    : NutrientPickerDialog(owner, kRegularNutrientPicker, regular_library_of_active_problem()) {}

INRA_BBESMADEKLE_DLG::INRA_BBESMADEKLE_DLG(QWidget* owner)
    : NutrientPickerDialog(owner, kInraNutrientPicker, PickerLibraryKind::Inra) {}

PickerOutcome open_nutrient_picker(QWidget* owner) {
  const ActiveProblem& p = active_problem();
  // The INRA dialog is used only when the problem type is not 'K' and NREQSYSTEM is 2. Every other
  // case, including every 'K' problem, gets the regular dialog.
  if (p.type() != 'K' && p.NREQSYSTEM == 2) {
    INRA_BBESMADEKLE_DLG dialog(owner);
    return run_picker(dialog);
  }
  BBESMADEKLE_DLG dialog(owner);
  return run_picker(dialog);
}

}  // namespace zelk
