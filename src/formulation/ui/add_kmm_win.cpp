/*
 * Runs the dialog that adds the last solve's transfer rows to the dry-matter library as a new
 * feed. The constructor copies the incoming rows into rows_ as six-cell rows, which an array
 * server built from kFields shows in the grid; rows() turns them back into transfer rows.
 * Calculate converts those rows, writes them back into rows_ and only then enables Add in both the
 * button and the grid menu. Add checks the name, asks for confirmation and appends the feed.
 * add_solution_to_library builds the rows and runs the dialog modally.
 */
#include "formulation/ui/add_kmm_win.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "shell_api/ui/command_seams.h"
#include "shell_api/ui/shell_host.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "formulation/context_menus.h"
#include "formulation/solution_library.h"
#include "formulation/ui/formulation_controls.h"
#include "formulation/ui/formulation_grid_look.h"
#include "formulation/ui/grid_subclasses.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "settings/external_programs.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

WindowHandle handle(QWidget* w) { return WindowHandle{w}; }

// The grid menu's item id for Add, enabled and disabled together with the button by enable_add.
constexpr int kAddItem = 3385;
// Grid columns count from 1: columns 3 and 6 are the two value columns, the only ones
// right-aligned, number-filtered and formatted on edit.
constexpr int kValue1 = 3, kValue2 = 6;

// One field per grid column, in the same order as the cells built by cells_of and read by row_of.
const std::vector<FieldDesc> kFields = {{"SLE_NAME1", 15}, {"SLE_UNIT1", 11}, {"SLE_VALUE1", 11},
                                        {"SLE_NAME2", 15}, {"SLE_UNIT2", 11}, {"SLE_VALUE2", 11}};
// One caption per column; the line break splits each caption over two lines, which the 30-pixel
// caption height set in set_up_grid leaves room for.
const char* const kHeadings[] = {"Nut. Name\r\n(Solution)", "Current\r\nUnit", "Solution\r\nValue",
                                 "Nut. Name\r\n(DMM)",      "Trans.\r\nUnit",  "Trans.\r\nValue"};

constexpr int kColumnChars[] = {12, 9, 11, 12, 9, 11};

const char* const kConfirmText =
    "This step is meant for a mixed feed that will be used in preparing rations.\r\n\r\n"
    "Do you want to add the current solution to the DM based matrix?";

// The six cells in column order; row_of reads them back by the same positions.
CellRow cells_of(const TransferRow& r) {
  return {r.SLE_NAME1, r.SLE_UNIT1, r.SLE_VALUE1, r.SLE_NAME2, r.SLE_UNIT2, r.SLE_VALUE2};
}

// Missing cells read as empty strings, so a row shorter than six cells gives blank fields instead
// of reading past its end.
TransferRow row_of(const CellRow& c) {
  auto at = [&](std::size_t i) { return i < c.size() ? c[i] : std::string(); };
  return {at(0), at(1), at(2), at(3), at(4), at(5)};
}

}  // namespace

ADD_KMM_WIN::ADD_KMM_WIN(QWidget* owner, const TransferArray& rows) : QDialog(owner) {
  setObjectName(QStringLiteral("ADD_KMM_WIN"));
  setWindowTitle(QStringLiteral("Add Existing Solution to DM Matrix"));
  setWindowIcon(resource_icon("ZEKMAIN"));
  size_dialog_in_dialog_units(*this, 393, 256);
  for (const TransferRow& r : rows) rows_.push_back(cells_of(r));

  auto* label = new QLabel(QStringLiteral("Feed Name to Add:"), this);
  label->setObjectName(QStringLiteral("FT_EK_YEM"));
  place_in_dialog_units(*label, {8, 3, 68, 13});
  SLE_YEM = new QLineEdit(this);
  SLE_YEM->setObjectName(QStringLiteral("SLE_YEM"));
  SLE_YEM->setToolTip(QStringLiteral("Enter feed name to add DM based matrix"));
  place_in_dialog_units(*SLE_YEM, {80, 3, 108, 11});
  // The filter lets eventFilter see the name edit's focus and key events before the edit does.
  SLE_YEM->installEventFilter(this);
  PBHESMAK_BUTTON = icon_button<HMAKPUSHBUTTON>(this, 106, "PBHESMAK", "&Calculator", "Call the calculator",
                                                {196, 3, 56, 15});
  BROWSER = new KMM_BBROWSER(this, this);
  BROWSER->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*BROWSER, {8, 22, 328, 225});
  PBHESAP_BUTTON = icon_button<COARITMEPBUTTON>(this, 104, "PBHESAP", "&Calculate", "Calculate new content",
                                                {340, 99, 48, 15});
  PBEKLE_BUTTON = icon_button<OKPUSHBUTTON>(this, 105, "PBEKLE", "&Add...", "Add", {340, 118, 48, 14});
  PBIPTAL_BUTTON = icon_button<CANCELPUSHBUTTON>(this, 103, "PBIPTAL", "&Cancel", "Cancel", {340, 144, 48, 14});
  connect(PBHESMAK_BUTTON, &QPushButton::clicked, this, [this] { PBHESMAK(); });
  connect(PBHESAP_BUTTON, &QPushButton::clicked, this, [this] { PBHESAP(); });
  connect(PBEKLE_BUTTON, &QPushButton::clicked, this, [this] { PBEKLE(); });
  connect(PBIPTAL_BUTTON, &QPushButton::clicked, this, [this] { PBIPTAL(); });

  // POSTINIT
  LEDITON = true;
  // The feed name starts as the problem's file name, ready to be changed.
  SLE_YEM->setText(QString::fromStdString(PROBFILENAME()));
  set_up_grid();
  // Add starts disabled and is enabled only by a successful Calculate.
  enable_add(false);
  SLE_YEM->setFocus();
}

// The members, server_ among them, are destroyed before QDialog's destructor deletes the child
// grid, so the grid is detached here first and never holds a freed server.
ADD_KMM_WIN::~ADD_KMM_WIN() { BROWSER->USE(nullptr); }

// Only events for the name edit are handled here; all others, and the edit's events once handled,
// still go on to QDialog.
bool ADD_KMM_WIN::eventFilter(QObject* watched, QEvent* event) {
  if (watched != SLE_YEM) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      EDITFOCUSCHANGE(true);
      break;
    case QEvent::FocusOut: {
      // A box or menu over the dialog borrows the focus only for a while: it is no move to another control.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) EDITFOCUSCHANGE(false);
      break;
    }
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      const bool moves = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down || key == Qt::Key_Up;
      // field_navigation_ is true while the edit has the focus. Swallowing the key (returning
      // true) keeps Enter from pressing a default button; Up moves back, and the other three keys
      // move forward.
      if (field_navigation_ && moves) {
        focusNextPrevChild(key != Qt::Key_Up);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

// Records whether the name edit holds the focus, and when it loses the focus, hands the keyboard
// to the grid's first column.
void ADD_KMM_WIN::EDITFOCUSCHANGE(bool gained) {
  field_navigation_ = gained;
  if (gained) return;
  // Queued: the focus is still on its way to the control that took it; the grid takes it after that,
  // unless the edit has it back by then (a refused name puts it there).
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (SLE_YEM->hasFocus()) return;
        BROWSER->CURRENTCOLUMN(1);
        BROWSER->setFocus();
      },
      Qt::QueuedConnection);
}

void ADD_KMM_WIN::set_up_grid() {
  // When the server reports it is not in use, the grid is left without a server and none of the
  // setup below runs.
  server_ = rows_server(rows_, kFields);
  if (!server_->used()) return;
  BROWSER->USE(server_.get());
  BROWSER->set_editable(true);
  BROWSER->set_edit_mode(GridEditMode::Excel);
  // Rows with odd record numbers (1, 3, 5 …) are painted grey.
  BROWSER->add_color_condition({[](const GridRowView& row) { return row.recno % 2 == 1; }, std::nullopt, kOddRowGrey});
  BROWSER->set_grid_line_colour(QColor(190, 190, 190));
  ViewStyle caption;
  caption.font = resource_font("Arial", 8, true);
  caption.alignment = Qt::AlignCenter;
  BROWSER->set_caption_style(caption);
  BROWSER->set_caption_height(30);
  for (int c = 1; c <= BROWSER->column_count(); ++c) {
    GridColumn* column = BROWSER->column_at(c);
    column->caption = QString::fromUtf8(kHeadings[c - 1]);
    // Columns 1 and 2 are read-only; columns 3 to 6 can be edited.
    column->editable = c > 2;
    column->resizable = false;
    // Narrower than the fields, so that all six columns fit the dialog's grid.
    column->width_chars = kColumnChars[c - 1];
    if (c == kValue1 || c == kValue2) column->alignment = Qt::AlignRight | Qt::AlignVCenter;
  }
  commands_.add("PBHESAP", [this] { PBHESAP(); });
  commands_.add("WIN_HESMAK", [this] { PBHESMAK(); });
  commands_.add("PBEKLE", [this] { PBEKLE(); });
  BROWSER->set_context_menu(grid_menu_items(AKMM_CON_MENU, commands_));
  BROWSER->columns_changed();
  // The grid opens on column 2.
  BROWSER->CURRENTCOLUMN(2);
  BROWSER->refresh();
}

void ADD_KMM_WIN::enable_add(bool enabled) {
  PBEKLE_BUTTON->setEnabled(enabled);
  enable_menu_item(*BROWSER, AKMM_CON_MENU, commands_, kAddItem, enabled);
}

TransferArray ADD_KMM_WIN::rows() const {
  TransferArray rows;
  for (const CellRow& c : rows_) rows.push_back(row_of(c));
  return rows;
}

void ADD_KMM_WIN::PBHESAP() {
  // Ends any cell edit first, so its text is already in rows_ when rows() reads it.
  BROWSER->end_edit(true);
  TransferArray converted = rows();
  // If the conversion fails, rows_ and the disabled Add stay as they were.
  if (!convert_transfer_rows(handle(this), converted)) return;
  // The converted rows are written back by position, replacing each six-cell row.
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i] = cells_of(converted[i]);
  server_->GOTOP();
  BROWSER->refresh();
  BROWSER->setFocus();
  enable_add(true);
}

void ADD_KMM_WIN::PBEKLE() {
  // The grid menu and the button both call this method, so the check keeps a disabled Add from
  // doing anything.
  if (!PBEKLE_BUTTON->isEnabled()) return;
  BROWSER->end_edit(true);
  // The name is trimmed, so a name of spaces only counts as empty and sends the focus back to the
  // edit.
  const std::string name = problem_text::trim(SLE_YEM->text().toStdString());
  if (name.empty()) {
    notice_box(handle(this), "Warning...", "The name of the feed ingredient was not entered...");
    SLE_YEM->setFocus();
    return;
  }
  MessageBoxSpec confirm{handle(this), "Warning...", kConfirmText, BoxIcon::Exclamation, BoxButtons::YesNo,
                         BoxAnswer::No};
  // Any answer other than Yes (No is the default) closes the dialog with result 0 rather than
  // returning to it.
  if (user_channel().message(confirm) != BoxAnswer::Yes) {
    done(0);
    return;
  }
  const double cost = MROUND(active_problem().NCOZMALIYET, 3);
  // The notice appears only when the library reports Added; the dialog closes with result 1
  // whatever the outcome.
  if (append_solution_feed(handle(this), name, rows(), cost) == LibraryAddResult::Added) {
    notice_box(handle(this), "Info...", "The current solution has been successfully added to the KM based matrix!");
  }
  done(1);
}

void ADD_KMM_WIN::PBIPTAL() { done(0); }

void ADD_KMM_WIN::PBHESMAK() { launch_external(ExternalProgram::Calculator); }

void ADD_KMM_WIN::CONTEXTHELP() {
  if (ShellHost* host = shell_host()) host->show_help("Add to Dry Matter Based Matrix");
}

bool ADD_KMM_WIN::CELLEDIT(GridEditEvent& event) {
  if (event.phase == GridEditPhase::End && event.modified() &&
      (event.cell.column == kValue1 || event.cell.column == kValue2)) {
    // LEDITON is lowered while the formatted value is set, so EDITCHANGE's filter does not treat
    // it as typing.
    LEDITON = false;
    event.set_text(QString::fromStdString(SDAYA(event.text().toStdString(), 4)));
    LEDITON = true;
  }
  return true;
}

void ADD_KMM_WIN::EDITCHANGE(GridEditEvent& event) {
  const int column = BROWSER->CURRENTCOLUMN();
  // Only typing in the two value columns, and only while an editor exists, goes through the number
  // filter.
  if (event.editor == nullptr || (column != kValue1 && column != kValue2)) return;
  filter_number_typing(event, LEDITON);
}

void ADD_KMM_WIN::menu_command(BBrowser&, int id) { run_menu_item(AKMM_CON_MENU, commands_, id); }

void add_solution_to_library(QWidget* shell) {
  // With no transfer rows the dialog is not opened at all.
  const TransferArray rows = GET_DON_DIZ(handle(shell), NISBI_MUHTEV_HESAPLA(GA_KMM_DATA));
  if (rows.empty()) return;
  ADD_KMM_WIN dialog(shell, rows);
  run_modal(dialog);
}

void register_add_solution_to_library() { add_solution_to_library_slot = add_solution_to_library; }

}  // namespace zelk
