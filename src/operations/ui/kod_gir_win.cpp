/*
 * Runs the registry window: it lists the rows from load_registry_rows and lets the user fill in
 * each row's type, system, code and name, delete rows and save. cells_ holds the rows as text in
 * Field order and is given to the adapter of the ArrayServer that feeds the grid; edits go through
 * the server's FIELDPUT and deletions through DELETE and PACK, while deleted_files_ collects the
 * files of removed rows. Saving rebuilds RegistryRow values from cells_ and hands them with
 * deleted_files_ to save_registry_rows. Every ending goes through end_window, which detaches the
 * grid from the server before done.
 */
#include "operations/ui/kod_gir_win.h"
#include "core/messages.h"

#include <QCloseEvent>

#include "shell_api/ui/yeni_dosya_window.h"
#include "formulation/ui/grid_subclasses.h"
#include "operations/ops_text.h"
#include "operations/ui/ops_dialog_parts.h"
#include "platform/gui/grid/array_server.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// Field order matches registry_row_fields and kColumns: grid column position p is Field p-1, so
// kFile is column 6.
enum Field { kNo, kType, kSystem, kCode, kName, kFile, kFieldCount };

struct ColumnLook {
  const char* caption;
  const char* tooltip;
};
constexpr ColumnLook kColumns[kFieldCount] = {{"No", "No"},
                                              {"Type", "Formula type (Mixed feed/Ration)"},
                                              {"DBF Type", "Database type (NRC/INRA)"},
                                              {"Formula Code", "Formula code"},
                                              {"Formula Name", "Formula name"},
                                              {"Data File", "Data file name"}};

// Copies each registry field's name, type, width and decimals into the grid's field type, keeping
// their order.
std::vector<GridField> grid_fields() {
  std::vector<GridField> fields;
  for (const DbfField& f : registry_row_fields()) fields.push_back({f.name, f.type, f.width, f.decimals});
  return fields;
}

// One row as text cells in Field order; the number becomes its decimal string, so 7 gives "7".
std::vector<std::string> cells_of(const RegistryRow& row) {
  return {std::to_string(row.KYR_NO), row.KYR_TYPE, row.KYR_VTYPE, row.KYR_KNAME, row.KYR_NAME, row.KYR_FNAME};
}

// A Yes/No question whose default is No, so pressing Enter alone never confirms.
BoxAnswer ask_no_default(QWidget* owner, const std::string& text) {
  return ask(window_handle(owner), "Warning...", text, BoxButtons::YesNo, BoxAnswer::No);
}

void inform(QWidget* owner, const std::string& text) {
  notice_box(window_handle(owner), "Warning...", text);
}

}  // namespace

KOD_GIR_WIN::KOD_GIR_WIN(QWidget* owner, bool status_mode)
    : QDialog(owner, kDialogFrameFlags),
      status_mode_(status_mode) {
  setModal(true);
  setWindowIcon(resource_icon("ZEKMAIN"));
  setWindowTitle(status_mode ? QStringLiteral("Type, Code and Name Status of Registered Formulas")
                             : QStringLiteral("Type, Code and Name Entry for Unregistered Data Files"));
  size_dialog_in_dialog_units(*this, 428, 208);
  grid_ = new RKY_EKLE_BBROWSER(this, this);
  grid_->setObjectName(QStringLiteral("RKY_BROWSER"));
  place_in_dialog_units(*grid_, {4, 3, 420, 177});
  save_ = new OKPUSHBUTTON(this, 101, QStringLiteral("&Save"));
  ops_place_button(*save_, "PBKAYDET", QStringLiteral("Save"), {194, 184, 48, 15});
  cancel_ = new CANCELPUSHBUTTON(this, 102, QStringLiteral("&Cancel"));
  ops_place_button(*cancel_, "PBIPTAL", QStringLiteral("Cancel"), {246, 184, 44, 15});
  delete_ = new COPKUTPUSHBUTTON(this, 103, QStringLiteral("Delete"));
  ops_place_button(*delete_, "PB_DELETE", QString(), {138, 184, 53, 15});
  connect(save_, &QPushButton::clicked, this, [this] { PBKAYDET(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { PBIPTAL(); });
  connect(delete_, &QPushButton::clicked, this, [this] { PB_DELETE(); });

  // When the registry cannot be opened the constructor returns before the grid has a server, and
  // usable_ stays false.
  const auto rows = load_registry_rows(status_mode_, window_handle(this));
  if (!rows) return;
  usable_ = true;
  // Save waits for a first change; in entry mode Delete also starts disabled.
  save_->setEnabled(false);
  if (!status_mode_) delete_->setEnabled(false);
  for (const RegistryRow& row : *rows) cells_.push_back(cells_of(row));
  set_up_grid();
}

KOD_GIR_WIN::~KOD_GIR_WIN() {
  // The QObject base deletes the grid after server_ is already destroyed, so the grid is detached
  // first.
  if (grid_ != nullptr) grid_->USE(nullptr);
}

void KOD_GIR_WIN::set_up_grid() {
  const std::vector<GridField> fields = grid_fields();
  server_ = std::make_unique<ArrayServer>(fields, std::make_unique<TextRowsAdapter>(cells_, fields));
  grid_->USE(server_.get());
  grid_->set_editable(false);
  grid_->set_frozen_columns(1);
  grid_->set_grid_line_colour(QColor(190, 190, 190));
  ViewStyle caption;
  caption.font = resource_font("Arial", 8, true);
  caption.foreground = QColor(Qt::black);
  caption.alignment = Qt::AlignCenter;
  grid_->set_caption_style(caption);
  grid_->set_caption_height(25);
  // Rows with an odd record number (1, 3, 5) get the colour condition, as recno % 2 is 1 for them.
  grid_->add_color_condition({[](const GridRowView& row) { return row.recno % 2 > 0; }, std::nullopt,
                              QColor(128, 128, 128)});
  // Position p reads kColumns[p - 1]; only the data-file column, position kFile + 1 = 6, is marked
  // not editable.
  for (int position = 1; position <= grid_->column_count(); ++position) {
    GridColumn* column = grid_->column_at(position);
    column->caption = QString::fromLatin1(kColumns[position - 1].caption);
    column->tooltip = QString::fromLatin1(kColumns[position - 1].tooltip);
    column->editable = position != kFile + 1;
  }
  // The number column cannot be selected, which is why the grid starts in column 2.
  grid_->column_at(1)->selectable = false;
  // Space and Return open FORMDAEKLE in either mode, unlike a double-click, which does so only in
  // entry mode.
  grid_->add_key_command(Qt::Key_Space, Qt::NoModifier, [this] { FORMDAEKLE(); });
  grid_->add_key_command(Qt::Key_Return, Qt::NoModifier, [this] { FORMDAEKLE(); });
  grid_->columns_changed();
  if (!cells_.empty()) grid_->go_to(1, 2);
  grid_->refresh();
  grid_->setFocus();
  // An empty list also leaves Delete disabled.
  if (cells_.empty()) delete_->setEnabled(false);
}

std::vector<RegistryRow> KOD_GIR_WIN::rows() const {
  std::vector<RegistryRow> out;
  for (const auto& c : cells_) {
    // atoi turns the number cell back into an int, giving 0 for an empty or non-numeric cell.
    out.push_back({std::atoi(c[kNo].c_str()), c[kType], c[kSystem], c[kCode], c[kName], c[kFile]});
  }
  return out;
}

int KOD_GIR_WIN::current_index() const {
  // Gives -1 with no server, past the last row, or when RECNO lies outside 1..cells_.size();
  // otherwise RECNO 3 gives index 2.
  if (!server_ || server_->at_eof() || server_->RECNO() < 1 || server_->RECNO() > static_cast<int>(cells_.size())) {
    return -1;
  }
  return server_->RECNO() - 1;
}

void KOD_GIR_WIN::set_changed() {
  changed_ = true;
  save_->setEnabled(true);
}

void KOD_GIR_WIN::assign_flag(GridFlag flag, bool) {
  // Only RKY_CHANGE marks the window changed, and unlike set_changed it leaves Save's enabled
  // state as it is.
  if (flag == GridFlag::RKY_CHANGE) changed_ = true;
}

void KOD_GIR_WIN::cell_double_clicked(BBrowser&, GridCell) {
  if (!status_mode_) FORMDAEKLE();
}

void KOD_GIR_WIN::FORMDAEKLE() {
  const int index = current_index();
  if (index < 0) return;
  const std::vector<std::string>& row = cells_[static_cast<std::size_t>(index)];
  // The preset comes from the current row, with type and file name trimmed.
  NewFilePreset preset{"Add Formula Information", ops_trim(row[kType]), row[kSystem], row[kCode], row[kName],
                       ops_trim(row[kFile])};
  YENIDOSYAWINDOW dialog(this, preset);
  run_modal(dialog);
  // A cancelled entry or one without a code changes nothing.
  if (dialog.RESULT != 1 || dialog.CFKOD.empty()) return;
  // The registry as saved and the codes given to other rows of this window both count.
  if (CHECKDUPLICATEA(dialog.CFKOD) || code_taken_by_rows(rows(), static_cast<std::size_t>(index), dialog.CFKOD)) {
    inform(this, "This compound feed/ration code is available!");
    return;
  }
  // FIELDPUT writes into the server's current record, the row current_index read; NFTIP 1 gives
  // "Mixed feed", any other value "Ration".
  server_->FIELDPUT("KYR_TYPE", QString::fromLatin1(dialog.NFTIP == 1 ? "Mixed feed" : "Ration"));
  server_->FIELDPUT("KYR_VTYPE", QString::fromStdString(dialog.CVTSYS));
  server_->FIELDPUT("KYR_KNAME", QString::fromStdString(dialog.CFKOD));
  server_->FIELDPUT("KYR_NAME", QString::fromStdString(dialog.CFNAME));
  grid_->refresh();
  set_changed();
}

void KOD_GIR_WIN::PB_DELETE() {
  if (cells_.empty()) {
    delete_->setEnabled(false);
    return;
  }
  const int index = current_index();
  if (index < 0) return;
  // The question defaults to No, and anything but Yes leaves the row.
  if (ask_no_default(this, "Selected formula record is being deleted!") != BoxAnswer::Yes) return;
  const std::string file = ops_trim(cells_[static_cast<std::size_t>(index)][kFile]);
  const int recno = index + 1;
  // Grid updates and server notices are held back so the grid gets a single FileChange notice once
  // the delete and pack are done.
  grid_->suspend_update();
  server_->suspend_notification();
  // PACK runs only if DELETE succeeded; if either fails, no file is recorded and the numbers stay.
  const bool removed = server_->DELETE() && server_->PACK();
  if (removed) {
    deleted_files_.push_back(file);
    deletion_pending_ = true;
    set_changed();
    // Rows from the removed position on are renumbered: deleting row 2 of 4 leaves three rows
    // numbered 1, 2, 3.
    for (std::size_t i = static_cast<std::size_t>(recno) - 1; i < cells_.size(); ++i) cells_[i][kNo] = std::to_string(i + 1);
    // The cursor keeps its position, or moves to the new last row: removing row 4 of 4 goes to row
    // 3.
    server_->GOTO(std::min<int>(recno, static_cast<int>(cells_.size())));
  }
  server_->resume_notification();
  server_->notify(GridNotice::FileChange);
  grid_->resume_update();
  grid_->refresh();
  // Focus goes back to column 2 of that row, skipping the unselectable number column.
  if (!cells_.empty()) grid_->go_to(std::min<int>(recno, static_cast<int>(cells_.size())), 2);
  grid_->setFocus();
}

void KOD_GIR_WIN::PBKAYDET() {
  // Nothing is written without a change; when save_registry_rows fails the window stays open, and
  // on success it ends with 1.
  if (!changed_) {
    inform(this, "No changes have been made...");
    return;
  }
  // The deleted rows' files go with the save, which by default deletes them once the registry is
  // written.
  if (!save_registry_rows(rows(), deleted_files_)) return;
  end_window(1);
}

// Walking the registry records and the rows together and overwriting each record in place would
// leave a half-written registry behind a failed write, and in entry mode, whose rows are only the
// unregistered files, it would overwrite the complete registrations with them. So this save goes
// through the same whole-table save as PBKAYDET, which replaces only the records of the rows' files
// and of the deleted rows; the deleted rows' files stay, as this save never deleted them.
void KOD_GIR_WIN::PBKAYDETX() {
  // Unlike PBKAYDET, a failed save here closes the window with 0 instead of leaving it open.
  if (!changed_) {
    inform(this, "No changes were made...");
    return;
  }
  if (!save_registry_rows(rows(), deleted_files_, DroppedFiles::Keep)) {
    BOSDON();
    return;
  }
  // Saved, even with no rows left: the shell has to rebuild its list, which it does on 1 only.
  end_window(1);
}

void KOD_GIR_WIN::BOSDON() { end_window(0); }

void KOD_GIR_WIN::end_window(int result) {
  RESULT = result;
  // ending_ makes later calls of PBIPTAL return at once, and the grid lets go of the server before
  // the dialog ends.
  ending_ = true;
  grid_->USE(nullptr);
  done(result);
}

void KOD_GIR_WIN::SONKONT() {
  // RESULT starts at 0; a Yes saves through PBKAYDET, which sets it to 1 and ends the window only
  // when the save succeeds.
  RESULT = 0;
  if (changed_ && ask_no_default(this, "There is a change in mixed feed/ration data.\n\nDo you want to save?") == BoxAnswer::Yes) {
    PBKAYDET();
  }
}

void KOD_GIR_WIN::PBIPTAL() {
  if (ending_) return;
  SONKONT();
  // This check catches a save in SONKONT that already ended the window; otherwise, after No, a
  // failed save or no change, the window ends with 0.
  if (ending_) return;
  end_window(0);
}

void KOD_GIR_WIN::closeEvent(QCloseEvent* event) {
  // Closing by the frame goes the same way as Cancel, with the offer to save, and the close is
  // always accepted.
  PBIPTAL();
  event->accept();
}

}  // namespace zelk
