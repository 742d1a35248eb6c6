/*
 * Runs the nutrient pane of a formulation frame: a browser grid over the pane's own copy of the
 * active problem's nutrient rows, together with its context-menu commands, its cell-edit checks
 * and the solve passes. POSTINIT sets the menu states, takes the rows and builds the grid. Edits
 * go to the copy; SONKONT2 writes the copy back to the problem in the way the variant chooses, and
 * SONKONT also drops the server. Commands that add or delete nutrients change the grid copy and
 * the problem's parallel vectors together and tell the frame, and batch changes run inside
 * RowGrid::quietly so the grid redraws once.
 */
#include "formulation/ui/sub_form2.h"

#include "shell_api/shell_state.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_text.h"
#include "formulation/cell_rules.h"
#include "formulation/dmi_limits.h"
#include "formulation/fed_ration_hooks.h"
#include "formulation/grid_layouts.h"
#include "formulation/solution_columns.h"
#include "formulation/ui/dmi_margin_dialog.h"
#include "formulation/ui/formulation_frame.h"
#include "formulation/ui/grid_subclasses.h"
#include "formulation/ui/nutrient_picker.h"
#include "formulation/ui/solution_viewers.h"
#include "platform/gui/modal_runner.h"

namespace zelk {
namespace {

namespace nc = nutrient_col;
using problem_text::trim;

WindowHandle handle(QWidget* w) { return WindowHandle{w}; }

// Only these two model codes offer the ration adjustment data menu item.
bool nrc_model_with_adjustments(const ActiveProblem& p) {
  return p.CREQMODEL == "NRC_DC_01" || p.CREQMODEL == "NRC_BC_01";
}

// Ration rows need every column up to and including BMMCFARKI, so the width is that index plus
// one.
constexpr std::size_t kRationPaneWidth = nc::g::BMMCFARKI + 1;

}  // namespace

SUB_FORM2::SUB_FORM2(QWidget* parent, FormulationFrame& frame, const NutrientPaneVariant& variant)
    : QWidget(parent), frame_(frame), variant_(variant) {
  setObjectName(QString::fromUtf8(variant.window));
  grid_ = new SUB_BM_BBROWSER(this, this);
  grid_->setObjectName(QStringLiteral("SUB_BM_BBROWSER"));
  table_ = std::make_unique<RowGrid>(*grid_);
  clip_ = std::make_unique<BrowserCellClip>(
      *grid_, [this] { GIRDEG(true); }, [this] { frame_.BASDURUM(); }, handle(this));
  commands_.add("CUT", [this] { CUT(); });
  commands_.add("COPY", [this] { COPY(); });
  commands_.add("PASTE", [this] { PASTE(); });
  commands_.add("BESMADEKLE", [this] { BESMADEKLE(); });
  commands_.add("PBSIL", [this] { PBSIL(); });
  commands_.add("KMTEMNIPAYS", [this] { KMTEMNIPAYS(); });
  commands_.add("PBBM_REQ_CALC", [this] { PBBM_REQ_CALC(); });
  commands_.add("HTANSHOW", [this] { HTANSHOW(); });
  commands_.add("RSVERILER", [this] { RSVERILER(); });
  commands_.add("HYMADKATILIYOR", [this] { HYMADKATILIYOR(); });
  // The menu is built after every command is added, because its items are looked up in commands_.
  grid_->set_context_menu(grid_menu_items(BM_CON_MENU, commands_));
}

SUB_FORM2::~SUB_FORM2() = default;

void SUB_FORM2::enable(int id, bool on) { enable_menu_item(*grid_, BM_CON_MENU, commands_, id, on); }

void SUB_FORM2::GIRDEG(bool value) { frame_.set_nutrients_changed(value); }

void SUB_FORM2::POSTINIT() {
  const ActiveProblem& p = active_problem();
  // Typing is filtered from the start; CELLEDIT lowers this flag only while it writes a formatted
  // cell.
  LFILTRE = true;
  if (p.NCOZSAY > 0) enable(menu_id::kContributionRates, true);
  if (p.is_ration()) {
    if (!p.AAKTADESC.empty()) enable(menu_id::kAnimalDefinitions, true);
    if (p.NCOZSAY > 0 && p.NREQSYSTEM == 1 && nrc_model_with_adjustments(p)) enable(menu_id::kRationAdjustmentData, true);
    // A ration disables the estimate of the other requirement system: system 1 turns off the INRA
    // item, any other system the NRC item. PBBM_REQ_CALC picks the estimate by the same rule.
    enable(p.NREQSYSTEM == 1 ? menu_id::kInraEstimate : menu_id::kNrcEstimate, false);
  } else {
    enable(menu_id::kDmiSafetyMargins, false);
    enable(menu_id::kNrcEstimate, false);
    enable(menu_id::kInraEstimate, false);
  }
  // The decimals and rows are taken before build_grid, whose attach reads the rows.
  GETAOFDECS();
  take_rows();
  build_grid();
}

void SUB_FORM2::GETAOFDECS() { AOFDECS = zelk::GETAOFDECS(active_problem().AAKTBMADI); }

void SUB_FORM2::take_rows() {
  const ActiveProblem& p = active_problem();
  table_->rows() = p.AAKTBM;
  // Rows are widened only when the first row is short; each row then grows to at least the ration
  // width with blank cells, and rows already wider keep their size.
  if (p.is_ration() && !table_->rows().empty() && table_->rows().front().size() < kRationPaneWidth) {
    for (CellRow& row : table_->rows()) row.resize(std::max(row.size(), kRationPaneWidth), kBlankCell);
  }
}

void SUB_FORM2::build_grid() {
  const bool shown = table_->attach(nutrient_fields(), [this] {
    grid_->add_color_condition(
        {[](const GridRowView& row) { return row.recno % 2 == 1; }, std::nullopt, kOddRowGrey});
    GridLookOptions options;
    // Each row's icon comes from its limit and solution texts, read through GETPIX.
    options.icon_value = [this](const GridRowView& row) { return limit_icon_picture(GETPIX(row)); };
    apply_grid_layout(*grid_, nutrient_layout(*variant_.columns), options, [this] { FDELETE(); });
  });
  // The safety margins item is enabled only once the grid is shown and ACTKMTDEGERI3 is non-zero.
  if (shown && active_problem().is_ration() && ACTKMTDEGERI3() != 0.0) enable(menu_id::kDmiSafetyMargins, true);
}

bool SUB_FORM2::ISACTIVE() const { return grid_->ISACTIVE(); }

void SUB_FORM2::TRICKSERVER() { table_->flush(); }

void SUB_FORM2::SONKONT2() {
  // EditedColumns writes back through nutrient_columns_write_back; otherwise the whole copy
  // replaces the problem's rows.
  if (variant_.write_back == WriteBack::EditedColumns) {
    nutrient_columns_write_back(table_->rows());
  } else {
    active_problem().AAKTBM = table_->rows();
  }
}

void SUB_FORM2::SONKONT() {
  SONKONT2();
  // The write-back comes first, because detach makes the grid let go of the server over the copy.
  table_->detach();
}

void SUB_FORM2::CONMENU_ENABLE() {
  const ActiveProblem& p = active_problem();
  // With no solution count there is nothing to show, so the items are left as they are.
  if (p.NCOZSAY <= 0) return;
  enable(menu_id::kContributionRates, true);
  if (p.is_ration() && nrc_model_with_adjustments(p)) enable(menu_id::kRationAdjustmentData, true);
}

void SUB_FORM2::solution_pass(bool compound, int active_pane) {
  NutrientPassResult result;
  // The pass edits the rows with drawing held back; compound problems use the first pass table,
  // rations the second.
  table_->quietly([&] { result = nutrient_solution_pass(table_->rows(), compound ? kADDSOLUTION1 : kADDSOLUTION2); });
  if (result.no_dm) frame_.STATUSMESSAGE(QString::fromUtf8(kNoDmText));
  const NutrientSolutionPass& pass = compound ? kADDSOLUTION1 : kADDSOLUTION2;
  // Focus moves to the grid when the pass always takes it and the variant allows that, or whenever
  // active_pane is 2.
  if ((pass.focus_always && !variant_.solve_focus_only_when_active) || active_pane == 2) grid_->setFocus();
  if (pass.enables_contributions) enable(menu_id::kContributionRates, true);
}

void SUB_FORM2::ADDSOLUTION1(int active_pane) { solution_pass(true, active_pane); }
void SUB_FORM2::ADDSOLUTION2(int active_pane) { solution_pass(false, active_pane); }

void SUB_FORM2::add_solution(int active_pane) {
  if (!active_problem().is_ration()) {
    // For a non-ration problem the menu items are enabled before the pass, for a ration after it.
    CONMENU_ENABLE();
    ADDSOLUTION1(active_pane);
    return;
  }
  ADDSOLUTION2(active_pane);
  CONMENU_ENABLE();
}

void SUB_FORM2::show_solve(int active_pane, FedOrder order) {
  const bool fed = active_problem().is_ration() && LFEDRATION;
  const FedRationHooks& hooks = fed_ration_hooks();
  // For a fed ration the hooks wrap the pass: MC_BMHESABI runs first, then the pass, then the
  // ratio and group hooks in the order the caller chose.
  if (fed) run_hook(hooks.MC_BMHESABI);
  add_solution(active_pane);
  if (!fed) return;
  if (order == FedOrder::RatiosThenGroups) {
    run_hook(hooks.MC_BMOHESABI);
    run_hook(hooks.MC_GRPHESABI);
  } else {
    run_hook(hooks.MC_GRPHESABI);
    run_hook(hooks.MC_BMOHESABI);
  }
}

void SUB_FORM2::CUT() { clip_cut(*clip_); }
void SUB_FORM2::COPY() { clip_copy(*clip_); }
void SUB_FORM2::PASTE() { clip_paste(*clip_, kSubForm2Clip); }
void SUB_FORM2::FDELETE() { clip_delete(*clip_); }

void SUB_FORM2::BESMADEKLE() {
  const ActiveProblem& p = active_problem();
  // A ration whose requirement system is neither 1 nor 2 cannot add nutrients; compound problems
  // always can.
  if (p.is_ration() && p.NREQSYSTEM != 1 && p.NREQSYSTEM != 2) return;
  const PickerOutcome picked = open_nutrient_picker(this);
  if (picked.RESULT != 1) return;
  // A changed feed list reaches the frame before the new rows are added to the grid.
  if (picked.LYMLISTCHG) frame_.feed_list_changed();
  ActiveProblem& problem = active_problem();
  bool failed = false;
  table_->quietly([&] {
    const std::size_t old_count = table_->rows().size();
    // The picker has appended to the problem's rows, and each problem row from the old grid count
    // on gets a grid row. i advances only on success, since a failed row is erased and the next
    // one moves into slot i.
    for (std::size_t i = old_count; i < problem.AAKTBM.size();) {
      bool appended = false;
      // APPEND is tried up to three times for each row.
      for (int attempt = 0; attempt < 3 && !appended; ++attempt) appended = table_->server()->APPEND();
      if (!appended) {
        // The row stays out of the problem too: no nutrient without its grid row.
        problem.AAKTBM.erase(problem.AAKTBM.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < problem.AAKTBMADI.size()) problem.AAKTBMADI.erase(problem.AAKTBMADI.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < problem.AAKTBMBIRIM.size()) problem.AAKTBMBIRIM.erase(problem.AAKTBMBIRIM.begin() + static_cast<std::ptrdiff_t>(i));
        // DELMATROW takes a 1-based row number, as in PBSIL, hence i + 1.
        DELMATROW(i + 1);
        failed = true;
        continue;
      }
      CellRow& row = table_->rows().back();
      const CellRow& global = problem.AAKTBM[i];
      // Only the cells both rows have are copied; a wider grid row keeps its remaining cells.
      for (std::size_t f = 0; f < row.size() && f < global.size(); ++f) row[f] = global[f];
      ++i;
    }
    GIRDEG(true);
    frame_.MI_ENADISABLE();
    GETAOFDECS();
  });
  // The warning comes after the redraw, once however many rows failed.
  if (failed) notice_box(handle(this), "Warning...", "Adding record failed...\r\n\r\nThen try again!");
  grid_->setFocus();
}

void SUB_FORM2::PBSIL() {
  if (!table_->server() || table_->server()->RECCOUNT() == 0) return;
  const int n = grid_->current_recno();
  // n is the 1-based grid record; outside 1 to the row count there is no row to delete.
  if (n < 1 || n > static_cast<int>(table_->rows().size())) return;
  const std::string name = trim(table_->rows()[static_cast<std::size_t>(n - 1)][nc::BMNAME]);
  const auto confirmed = [this] {
    return ask(handle(this), "Warning...", "The selected nutrient is being deleted!", BoxButtons::YesNo,
               BoxAnswer::No) == BoxAnswer::Yes;
  };
  // The variant decides whether the question comes before or after the reserved-name check; either
  // way it is asked at most once.
  if (variant_.asks_before_reserved_check && !confirmed()) return;
  // DM, WEIGHT and DMI cannot be deleted; the warning is the name followed by the variant's
  // wording.
  if (name == "DM" || name == "WEIGHT" || name == "DMI") {
    UYARI(handle(this), "Warning...", name + variant_.reserved_delete_text);
    return;
  }
  if (!variant_.asks_before_reserved_check && !confirmed()) return;
  // The callback runs only after a successful delete and removes the same row from the matrix, the
  // problem's vectors and AOFDECS, and the name's ratios, so every list stays aligned with the
  // grid.
  table_->delete_row(n, [&] {
    DELMATROW(static_cast<std::size_t>(n));
    DEL_ACBMGIR_SAT(static_cast<std::size_t>(n));
    ORANIDASIL(name);
    MATYAZVDCLOSE();
    GIRDEG(true);
    frame_.BASDURUM();
  });
}

bool SUB_FORM2::DODELETE() { return table_->DODELETE(); }

void SUB_FORM2::DEL_ACBMGIR_SAT(std::size_t row) {
  ActiveProblem& p = active_problem();
  // row is 1-based; zero or a row past the end changes nothing, and each parallel vector is
  // trimmed only when it is long enough.
  if (p.AAKTBM.empty() || row == 0 || row > p.AAKTBM.size()) return;
  const auto at = static_cast<std::ptrdiff_t>(row - 1);
  p.AAKTBM.erase(p.AAKTBM.begin() + at);
  if (row <= p.AAKTBMADI.size()) p.AAKTBMADI.erase(p.AAKTBMADI.begin() + at);
  if (row <= p.AAKTBMBIRIM.size()) p.AAKTBMBIRIM.erase(p.AAKTBMBIRIM.begin() + at);
  if (row <= AOFDECS.size()) AOFDECS.erase(AOFDECS.begin() + at);
}

void SUB_FORM2::ORANIDASIL(const std::string& name) {
  ActiveProblem& p = active_problem();
  for (std::size_t i = 0; i < p.AAKTBMO.size();) {
    const CellRow& row = p.AAKTBMO[i];
    // A ratio row names the nutrient in either of its first two cells; the index advances only
    // when nothing was erased.
    const bool names_it = (row.size() > 0 && trim(row[0]) == name) || (row.size() > 1 && trim(row[1]) == name);
    if (names_it) {
      p.AAKTBMO.erase(p.AAKTBMO.begin() + static_cast<std::ptrdiff_t>(i));
      p.LBMOCHG = true;
    } else {
      ++i;
    }
  }
  // An open ratio pane drops its copy too, ratios added there and not yet written back included, or its
  // write-back would bring a ratio of a nutrient that is gone.
  frame_.DELBMO(name);
}

// Drops the name's ratio rows that have no value in any column from BMOFIX to BMOULIMIT and keeps
// the others; true only when none was kept. Unlike ORANIDASIL it sets no LBMOCHG and does not tell
// the frame.
bool SUB_FORM2::DELLORANASWELL(const std::string& name) {
  ActiveProblem& p = active_problem();
  int limited = 0;
  for (std::size_t i = 0; i < p.AAKTBMO.size();) {
    const CellRow& row = p.AAKTBMO[i];
    const bool names_it = (row.size() > 0 && trim(row[0]) == name) || (row.size() > 1 && trim(row[1]) == name);
    if (!names_it) {
      ++i;
      continue;
    }
    bool has_limit = false;
    for (int c = ratio_col::BMOFIX; c <= ratio_col::BMOULIMIT; ++c) {
      has_limit = has_limit || (c < static_cast<int>(row.size()) && !problem_text::is_blank(row[c]));
    }
    if (has_limit) {
      ++limited;
      ++i;
    } else {
      p.AAKTBMO.erase(p.AAKTBMO.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return limited == 0;
}

void SUB_FORM2::MATYAZVDCLOSE() {
  // With one row or none left, the copy is written back at once and the frame updates its menus.
  if (LMATREADY && table_->server() && table_->server()->RECCOUNT() <= 1) {
    active_problem().AAKTBM = table_->rows();
    frame_.MI_ENADISABLE();
  }
}

void SUB_FORM2::HYMADKATILIYOR() {
  if (!table_->server() || table_->server()->RECCOUNT() == 0) return;
  if (active_problem().NCOZSAY == 0) {
    UYARI(handle(this), "Warning...", "No solution yet!");
    return;
  }
  const int r = grid_->current_recno();
  if (r < 1 || r > static_cast<int>(table_->rows().size())) return;
  const CellRow& row = table_->rows()[static_cast<std::size_t>(r - 1)];
  const std::string name = trim(row[nc::BMNAME]);
  // DM is no limit of the solution, so it has no contribution list.
  if (name == "DM") {
    UYARI(handle(this), "Warning...", "DM is not a solution limitation!");
    return;
  }
  // The viewer gets the name and the row's solution text; a text that is blank once its asterisks
  // are removed gives an empty list.
  HYM_KATILIYOR_WIN viewer(this, {name, row[nc::BMACOZUM]});
  run_modal(viewer);
}

void SUB_FORM2::KMTEMNIPAYS() {
  if (!table_->server() || table_->server()->RECCOUNT() == 0) return;
  const MarginAnswer answer = dmi_margin_dialog()(this);
  if (answer.RESULT != 1) return;
  int dmi_row = -1;
  bool changed = false;
  table_->quietly([&] {
    // The helper widens the margin on the intake row and reports that row's 0-based index, hence
    // the + 1 below, and whether any value changed.
    changed = zelk::KMTEMNIPAYS(handle(this), table_->rows(), active_problem().AAKTBMADI, answer.EVALUE,
                                active_problem().NREQSYSTEM, variant_.margin_wording, &dmi_row);
  });
  // The intake row becomes current even when it had no value to widen; only a change is an edit.
  if (dmi_row >= 0) grid_->go_to(dmi_row + 1);
  if (changed) GIRDEG(true);
}

void SUB_FORM2::PBBM_REQ_CALC() {
  if (active_problem().NREQSYSTEM == 1) {
    NRCSIMULAT();
  } else {
    INRA_NUTREQEST();
  }
}

void SUB_FORM2::NRCSIMULAT() {
  NRCSIMSECIM_DLG choice(this);
  run_modal(choice);
  // When nrc_member returns null, no estimate runs.
  if (const HandoverMember* member = nrc_member(choice.ISTYPE(), *variant_.handovers)) run_requirement_estimate(*member);
}

void SUB_FORM2::INRA_NUTREQEST() { run_requirement_estimate(*variant_.handovers->inra); }

bool SUB_FORM2::run_requirement_estimate(const HandoverMember& member) {
  // Limits typed since the last write-back (here and in the frame's other panes) count in the
  // question and the merge.
  TRICKSERVER();
  SONKONT2();
  // The frame is told the hand-over begins only after this pane's rows are back in the problem.
  frame_.handover_begins();
  const HandoverOutcome outcome = run_handover(member, handle(this));
  // When no rows are taken, the pane stays as it was and the call returns false.
  if (!rows_taken(outcome)) return false;
  // A replacement is reported to the frame with this pane as its source.
  if (outcome == HandoverOutcome::Replaced) frame_.rows_replaced(*this);
  // The pane shows the problem's rows afresh, whatever their number now.
  table_->quietly([&] {
    take_rows();
    GETAOFDECS();
  });
  // The grid is rebuilt after the rows are taken, so attach makes a server over the new copy
  // whatever its row count.
  build_grid();
  GIRDEG(true);
  // The description is the last hand-over's: a model that brings none leaves nothing to show.
  const bool described = !active_problem().AAKTADESC.empty();
  enable(menu_id::kAnimalDefinitions, described);
  frame_.animal_described(described);
  frame_.MI_ENADISABLE();
  if (ACTKMTDEGERI3() != 0.0) enable(menu_id::kDmiSafetyMargins, true);
  grid_->setFocus();
  return true;
}

void SUB_FORM2::HTANSHOW() {
  ADESC_SHOWWIN list(this);
  run_modal(list);
}

void SUB_FORM2::RSVERILER() {
  std::vector<std::string> levels;
  // A row too short for the solution column gives an empty level, so the levels line up one for
  // one with the rows.
  for (const CellRow& row : table_->rows()) levels.push_back(row.size() > nc::BMACOZUM ? row[nc::BMACOZUM] : std::string());
  // The feed groups are passed as a callback rather than read here.
  const auto data = ration_adjustment_data(levels, [] { return library_feed_groups(); });
  // No data means nothing to show.
  if (!data) return;
  RS_VERIGOR list(this, *data);
  run_modal(list);
}

bool SUB_FORM2::run_menu_item(int id) { return grid_->run_menu_item(id); }

LimitIcon SUB_FORM2::GETPIX(const GridRowView& row) const {
  return nutrient_limit_icon({row.text("BMFIX").toStdString(), row.text("BMLLIMIT").toStdString(),
                              row.text("BMULIMIT").toStdString()},
                             row.text("BMACOZUM").toStdString());
}

void SUB_FORM2::assign_flag(GridFlag flag, bool value) {
  if (flag == GridFlag::GIRDEG && !table_->refreshing()) GIRDEG(value);
}

std::string SUB_FORM2::field_text(int recno, const std::string& field) const { return table_->field_text(recno, field); }

bool SUB_FORM2::CELLEDIT(GridEditEvent& event) {
  const LimitRole role = limit_role(*grid_, event.cell.column, kNutrientLimitFields);
  const int r = event.cell.row;
  const bool ration = active_problem().is_ration();
  switch (event.phase) {
    case GridEditPhase::Start:
    {
      // Ration problems always lock DM, and WATER when the variant says so; compound problems lock
      // them only when the variant does.
      const bool locks = ration || variant_.locked_in_compound;
      const std::string name = trim(field_text(r, "BMNAME"));
      if (locks && name == "DM") {
        UYARI(handle(this), "Warning...", variant_.dm_locked_text);
        return false;
      }
      if (locks && variant_.water_locked && name == "WATER") {
        UYARI(handle(this), "Warning...", variant_.water_locked_text);
        return false;
      }
    }
      return true;
    case GridEditPhase::End: {
      if (!event.modified()) return true;
      // The row's decimals come from AOFDECS, with 4 for a row that has no entry there.
      const int decimals = r >= 1 && r <= static_cast<int>(AOFDECS.size()) ? AOFDECS[static_cast<std::size_t>(r - 1)] : 4;
      // The written text uses the variant's ration decimals for a ration and 4 otherwise.
      const CellFormatter format{CellFormat::Sdaya3, ration ? variant_.ration_decimals_written : 4};
      const std::string text =
          checked_limit(*server(), r, role, event.text().toStdString(), kNutrientLimitFields, format, handle(this),
                        decimals);
      // The formatted cell is not typing: the filter leaves it alone.
      LFILTRE = false;
      event.set_text(QString::fromStdString(text));
      LFILTRE = true;
      GIRDEG(true);
      return true;
    }
    case GridEditPhase::Stored:
      // Stored commits the server; a change to a limit column also has the frame refresh its
      // status.
      table_->server()->COMMIT();
      if (role != LimitRole::Other) frame_.BASDURUM();
      return true;
  }
  return true;
}

void SUB_FORM2::EDITCHANGE(GridEditEvent& event) {
  if (!table_->server() || event.editor == nullptr) return;
  // Only typing that the filter reports as a change marks the nutrients changed.
  if (filter_number_typing(event, LFILTRE)) GIRDEG(true);
}

void SUB_FORM2::STATUSMESSAGE(const QString& text) { frame_.STATUSMESSAGE(text); }

void SUB_FORM2::menu_command(BBrowser&, int id) { zelk::run_menu_item(BM_CON_MENU, commands_, id); }

}  // namespace zelk
