/*
 * Shows a feed library as a grid window with command buttons, a search field and an edit-mode
 * list. open_library_editor builds the window, then POSTINIT opens the library through editor_.
 * Only if that succeeds does POSTINIT connect the grid to the editor's rows, through an
 * ArrayServer over LibraryRowsAdapter. The window then goes into the shell's MDI area or stands
 * alone. Commands read the current row and column and call the editor, then redraw through
 * rows_changed, mostly only when the editor's RMCHANGE flag reports a change. Closing runs CLOSE,
 * which stores a pending cell edit and lets the editor refuse before the grid is detached.
 */
#include "library/ui/rm_edit_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>

#include "shell_api/ui/shell_host.h"
#include "core/data/data_openers.h"
#include "core/messages.h"
#include "platform/gui/modal_runner.h"
#include "core/number_cells.h"
#include "formulation/ui/formulation_controls.h"
#include "formulation/ui/grid_subclasses.h"
#include "platform/gui/dialog_units.h"
#include "settings/external_programs.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"
#include "settings/ui/zek_hakkinda.h"

namespace zelk {
namespace {

namespace C = editor_control;
namespace M = editor_menu;

// The editor's rows as the grid reads and writes them.
class LibraryRowsAdapter final : public RowAdapter {
 public:
  // Keeps a pointer to the editor table's row vector, not a copy, so grid reads and writes act on
  // the editor's rows. That vector must outlive the adapter.
  LibraryRowsAdapter(std::vector<LibraryRow>& rows, std::vector<GridField> fields)
      : rows_(&rows), fields_(std::move(fields)) {}
  int size() const override { return static_cast<int>(rows_->size()); }
  QVariant get(int row, int field) const override {
    const LibraryRow& r = (*rows_)[static_cast<std::size_t>(row)];
    const auto at = static_cast<std::size_t>(field);
    // A field past the row's end reads as an empty cell, and a field past the known fields is
    // converted with no field description.
    return text_cell_value(at < r.size() ? r[at] : std::string_view(), at < fields_.size() ? &fields_[at] : nullptr);
  }
  void set(int row, int field, const QVariant& value) override {
    (*rows_)[static_cast<std::size_t>(row)].set(static_cast<std::size_t>(field), grid_text(value).toStdString());
  }
  // A new row gets one blank text per grid field, made by blank_cell_text for that field, and the
  // append always reports success.
  bool append(const std::vector<GridField>& fields) override {
    LibraryRow row;
    for (const GridField& f : fields) row.push_back(blank_cell_text(f));
    rows_->push_back(std::move(row));
    return true;
  }
  // Rows here are 0-based vector positions, unlike the 1-based record numbers the window passes to
  // the editor.
  void erase(int row) override { rows_->erase(rows_->begin() + row); }

 private:
  std::vector<LibraryRow>* rows_;
  std::vector<GridField> fields_;
};

// One command button: its control id, object name, caption, tooltip, place in dialog units, the
// factory that makes its widget, and the window method a click runs. A null command makes the
// button close the window.
struct ButtonRow {
  int id;
  const char* member;
  const char* caption;
  const char* tooltip;
  DialogUnitRect at;
  std::function<QPushButton*(QWidget*, int, const QString&)> make;
  void (RM_EDIT_WINDOW::*command)();
};

// Factory for the button classes whose constructor takes owner, id and caption.
template <class Button>
QPushButton* icon_button(QWidget* owner, int id, const QString& text) {
  return new Button(owner, id, text);
}

// Factory for caption-less picture buttons. It ignores the id and text, and `icon` chooses between
// an icon resource and a bitmap resource.
std::function<QPushButton*(QWidget*, int, const QString&)> picture_button(const char* picture, bool icon) {
  return [picture, icon](QWidget* owner, int, const QString&) {
    auto* button = new QPushButton(owner);
    button->setIcon(icon ? resource_icon(picture) : QIcon(resource_bitmap(picture)));
    return button;
  };
}

// Built once on first call. The order here is the order the buttons are created in and the order
// button() searches.
const std::vector<ButtonRow>& button_rows() {
  static const std::vector<ButtonRow> rows{
      {C::PBFORM, "PBFORM", "&Write in Form", "Write the content of the selected feed ingredient in the form",
       {388, 3, 64, 15}, icon_button<FORMPBUTTON>, &RM_EDIT_WINDOW::RMEDIT},
      {C::PBYMEKLE, "PBYMEKLE", "&Add Feed Ing.", "Add new feed item", {180, 3, 72, 15},
       icon_button<COLORPBUTTON>, &RM_EDIT_WINDOW::YM_EKLE},
      {C::PBYMSIL, "PBYMSIL", "Delete Feed Ing.", "Delete selected feed item", {308, 3, 76, 15},
       icon_button<COPKUTPUSHBUTTON>, &RM_EDIT_WINDOW::YMDELETE},
      {C::PBHELP, "PBHELP", "&Help", "Call for related help", {456, 3, 40, 15}, icon_button<HELPPUSHBUTTON>,
       &RM_EDIT_WINDOW::CONTEXTHELP},
      {C::PBCOARITME, "PBCOARITME", "&Col. Arithmetic", "Apply four operations to the selected column",
       {284, 22, 68, 14}, icon_button<COARITMEPBUTTON>, &RM_EDIT_WINDOW::COLMATHBM},
      {C::PBBMBAGLA, "PBBMBAGLA", "&Interpolate", "Change the content of the selected feed item by interpolation",
       {220, 22, 60, 14}, icon_button<INTERPOLPBUTTON>, &RM_EDIT_WINDOW::BMBAGLA},
      {C::PBARAGIR, "PBARAGIR", "&Insert", "Insert empty feed item into the two at selected position",
       {256, 3, 48, 15}, icon_button<ARGIRPBUTTON>, &RM_EDIT_WINDOW::YM_INS},
      {C::PBCIKIS, "PBCIKIS", "&Exit... ", "Close sub data window", {4, 3, 44, 15}, icon_button<KAPIPBUTTON>,
       nullptr},
      {C::PBHESMAK, "PBHESMAK", "&Calculator", "Call windows calculator", {476, 22, 56, 14},
       icon_button<HMAKPUSHBUTTON>, &RM_EDIT_WINDOW::WIN_HESMAK},
      {C::PBGOTOP, "PBGOTOP", "", "Go top", {100, 3, 16, 15}, picture_button("SOLBAS", false),
       &RM_EDIT_WINDOW::GOTOP},
      {C::PBPREVIOUS, "PBPREVIOUS", "", "Go previous", {120, 3, 16, 15}, picture_button("SOLAKAY", false),
       &RM_EDIT_WINDOW::GOPREVIOUS},
      {C::PBGONEXT, "PBGONEXT", "", "Go next", {140, 3, 16, 15}, picture_button("SAGAKAY", false),
       &RM_EDIT_WINDOW::GONEXT},
      {C::PBGOBOTTOM, "PBGOBOTTOM", "", "Go bottom", {160, 3, 16, 15}, picture_button("SAGBAS", false),
       &RM_EDIT_WINDOW::GOBOTTOM},
      {C::PBKAYDET, "PBKAYDET", "&Save", "Save changes", {52, 3, 44, 15}, icon_button<KAYDETPBUTTON>,
       &RM_EDIT_WINDOW::KAYDET},
      {C::PBARA, "PBARA", "", "Search for feed ingredient", {200, 22, 20, 16}, picture_button("RSEARCH", true),
       &RM_EDIT_WINDOW::PBARA},
      {C::PBDCADHES, "PBDCADHES", "&DCAD Calc.", "Calculate cation-anion difference data", {356, 22, 60, 14},
       icon_button<COARITMEPBUTTON>, &RM_EDIT_WINDOW::PBDCADHES},
      {C::PBEDHES, "PBEDHES", "&ED Calc.", "Calculate electrolyte balance data", {420, 22, 52, 14},
       icon_button<COARITMEPBUTTON>, &RM_EDIT_WINDOW::PBEDHES},
  };
  return rows;
}

// Slide is the one item given false. YMSEC enables it and YMKAYDIR disables it again.
std::vector<GridMenuItem> context_menu() {
  return {{M::kEdit,
           QStringLiteral("&Edit"),
           {{M::kCut, QStringLiteral("&Cut...")},
            {M::kCopy, QStringLiteral("Co&py")},
            {M::kPaste, QStringLiteral("&Paste")},
            {},
            {M::kForm, QStringLiteral("&Write Feed Ing. in Form")},
            {},
            {M::kAdd, QStringLiteral("&Add Feed Ingredient")},
            {M::kInsert, QStringLiteral("&Insert Feed Ingredient")},
            {M::kDelete, QStringLiteral("&Delete Feed Ingredient")},
            {},
            {M::kSelect, QStringLiteral("&Select")},
            {M::kSlide, QStringLiteral("S&lide..."), {}, false},
            {},
            {M::kColumnArithmetic, QStringLiteral("Column &Arithmetic")},
            {M::kInterpolate, QStringLiteral("&Interpolate")}}}};
}

// Default, like any unmatched value, falls back to left and vertically centred.
Qt::Alignment alignment_of(ColumnAlign align) {
  switch (align) {
    case ColumnAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case ColumnAlign::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case ColumnAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlign::Default: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

RM_EDIT_WINDOW::RM_EDIT_WINDOW(QWidget* owner, const std::string& caption, const std::string& library_path,
                               const std::string& definition_path)
    : QWidget(owner), caption_(caption) {
  setObjectName(QStringLiteral("RM_EDIT_WINDOW"));
  // Qt's delete-on-close is off. closeEvent deletes the window, and its MDI frame, only after
  // CLOSE agrees.
  setAttribute(Qt::WA_DeleteOnClose, false);
  size_dialog_in_dialog_units(*this, 869, 385);
  setWindowIcon(resource_icon("ZEKMAIN"));
  setWindowTitle(QString::fromStdString(caption));
  editor_.owner = handle();
  build_controls();
  // The paths are kept for POSTINIT, which reads the library.
  setProperty("library_path", QString::fromStdString(library_path));
  setProperty("definition_path", QString::fromStdString(definition_path));
}

RM_EDIT_WINDOW::~RM_EDIT_WINDOW() {
  // The grid is a child widget deleted by the QWidget base after server_ has already been
  // destroyed as a member, so the grid is detached from it here first.
  if (browser_ != nullptr) browser_->USE(nullptr);
}

void RM_EDIT_WINDOW::build_controls() {
  for (const ButtonRow& row : button_rows()) {
    QPushButton* b = row.make(this, row.id, QString::fromUtf8(row.caption));
    b->setObjectName(QString::fromLatin1(row.member));
    b->setToolTip(QString::fromUtf8(row.tooltip));
    b->setAutoDefault(false);
    place_in_dialog_units(*b, row.at);
    if (row.command != nullptr) {
      // The lambda copies the pointer-to-member and runs it on this window.
      connect(b, &QPushButton::clicked, this, [this, command = row.command] { (this->*command)(); });
    } else {
      connect(b, &QPushButton::clicked, this, [this] { close(); });
    }
    // Kept by id so POSTINIT and the commands can find a button by its control id.
    buttons_.emplace_back(row.id, b);
  }
  ft_oedit_ = new QLabel(QStringLiteral("Writing mode:"), this);
  ft_oedit_->setObjectName(QStringLiteral("FT_OEDIT"));
  ft_oedit_->setWordWrap(true);
  place_in_dialog_units(*ft_oedit_, {4, 19, 28, 18});
  cb_oedit_ = new QComboBox(this);
  cb_oedit_->setObjectName(QStringLiteral("CB_OEDIT"));
  cb_oedit_->setToolTip(QStringLiteral("Change the movement mode of the cursor"));
  place_in_dialog_units(*cb_oedit_, {32, 22, 56, 12});
  sle_ara_ = new QLineEdit(this);
  sle_ara_->setObjectName(QStringLiteral("SLE_ARA"));
  sle_ara_->setToolTip(QStringLiteral("Entry of the feed ingredient name to be searched"));
  place_in_dialog_units(*sle_ara_, {92, 22, 104, 11});
  connect(sle_ara_, &QLineEdit::textChanged, this, [this] { search_as_typed(); });

  browser_ = new RMAT_BBROWSER(this, this);
  browser_->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*browser_, {4, 38, 720, 338});
  browser_->set_context_menu(context_menu());
  browser_->horizontalHeader()->setSectionsClickable(true);
  // Header sections are 0-based and the editor's columns 1-based, so section 0 is editor column 1.
  connect(browser_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { editor_.CAPTIONCLICK(section + 1); });
}

// Linear search in creation order, returning null for an id with no button.
QPushButton* RM_EDIT_WINDOW::button(int id) const {
  for (const auto& [bid, b] : buttons_) {
    if (bid == id) return b;
  }
  return nullptr;
}

// Returns false, with no grid set up, when the editor cannot open the library, and the caller then
// deletes the window. On success it disables the controls and menu items the library kind forbids
// and builds the grid. Only then does it set opened_, which search and CLOSE test.
bool RM_EDIT_WINDOW::POSTINIT() {
  if (!editor_.open(property("library_path").toString().toStdString(),
                    property("definition_path").toString().toStdString())) {
    return false;
  }
  for (int id : editor_.disabled_controls()) {
    // The mode list is not in buttons_, so its id is checked on its own before the button lookup.
    if (id == C::CB_OEDIT) cb_oedit_->setEnabled(false);
    if (QPushButton* b = button(id)) b->setEnabled(false);
  }
  for (int id : editor_.kind().disabled_menu_items) browser_->enable_menu_item(id, false);
  set_up_grid();
  fill_edit_modes(*cb_oedit_);
  connect(cb_oedit_, &QComboBox::activated, this, [this] { LISTBOXSELECT(); });
  // Start on column 2, the column the search also puts the cursor in.
  browser_->CURRENTCOLUMN(2);
  browser_->refresh();
  browser_->setFocus();
  opened_ = true;
  return true;
}

void RM_EDIT_WINDOW::set_up_grid() {
  std::vector<GridField> fields;
  for (const auto& f : editor_.table().fields) fields.push_back({f.name, f.type, f.width, f.decimals});
  // The same field list goes both to the server and to the adapter, which reads the editor table's
  // rows in place.
  server_ = std::make_unique<ArrayServer>(fields, std::make_unique<LibraryRowsAdapter>(editor_.table().rows, fields));
  // If the server is not in use, the grid is left without a source and none of the styling or
  // column setup runs.
  if (!server_->used()) return;
  browser_->USE(server_.get());
  browser_->set_editable(editor_.kind().grid_editable);
  browser_->set_edit_mode(GridEditMode::Excel);
  ViewStyle captions;
  captions.font = resource_font("Arial", 8, true);
  browser_->set_caption_style(captions);
  browser_->set_grid_line_colour(QColor(190, 190, 190));
  // Rows with an odd record number get the light blue background: recno 3 gives 3 % 2 = 1 > 0,
  // while recno 4 gives 0 and keeps the plain colour.
  browser_->add_color_condition({[](const GridRowView& row) { return row.recno % 2 > 0; }, std::nullopt,
                                 QColor(235, 242, 250)});
  // Columns are 1-based. A key column keeps the grid's alignment unless the editor names one, and
  // every later column is right-aligned. With 4 key columns, a Default column 3 is left untouched
  // and column 5 becomes right-aligned.
  for (int i = 1; i <= browser_->column_count(); ++i) {
    GridColumn* column = browser_->column_at(i);
    column->caption = QString::fromStdString(editor_.column_caption(i));
    column->editable = editor_.column_editable(i);
    if (i <= editor_.key_columns() && editor_.column_align(i) != ColumnAlign::Default) {
      column->alignment = alignment_of(editor_.column_align(i));
    } else if (i > editor_.key_columns()) {
      column->alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
  }
  browser_->set_frozen_columns(editor_.kind().frozen_columns);
  browser_->columns_changed();
  // The Delete key goes through YMDELETE, so it meets the same enabled-button and confirmation
  // checks as the button.
  browser_->add_key_command(Qt::Key_Delete, Qt::NoModifier, [this] { YMDELETE(); });
}

// Returns a 1-based record number, or 0 when there is no grid source or no rows. A grid cursor
// outside 1..row_count falls back to the server's own record number.
int RM_EDIT_WINDOW::current_row() const {
  if (server_ == nullptr || editor_.row_count() == 0) return 0;
  const int recno = browser_->current_recno();
  return recno >= 1 && recno <= editor_.row_count() ? recno : server_->RECNO();
}

int RM_EDIT_WINDOW::current_column() const { return browser_->CURRENTCOLUMN(); }

// Tells the server its data changed and moves it to recno while drawing is suspended, so the grid
// redraws once. It then puts the cursor on recno and column. A recno below 1 only refreshes.
void RM_EDIT_WINDOW::rows_changed(int recno, int column) {
  if (server_ == nullptr) return;
  browser_->suspend_update();
  server_->notify(GridNotice::FileChange);
  if (recno >= 1) server_->GOTO(recno);
  browser_->resume_update();
  browser_->refresh();
  if (recno >= 1) browser_->go_to(recno, column);
}

// --- commands ---------------------------------------------------------------------------------

void RM_EDIT_WINDOW::store_pending_edit() {
  // An open cell editor is closed keeping its text, so a save or close sees what was typed.
  if (browser_->cell_editor() != nullptr) browser_->end_edit(true);
  if (server_ != nullptr) server_->SKIP(0);
}

void RM_EDIT_WINDOW::KAYDET() {
  store_pending_edit();
  editor_.KAYDET();
}

void RM_EDIT_WINDOW::run_form(bool new_feed, bool insert) {
  const int column = current_column();
  // r is the row the editor returns after the form, and the cursor goes there after a redraw.
  const int r = editor_.RMINDEDIT(current_row(), new_feed, insert);
  // Only changed rows redraw: the redraw itself counts as a change of the rows.
  if (editor_.RMCHANGE) rows_changed(r, column);
}

void RM_EDIT_WINDOW::RMEDIT() { run_form(false, false); }

void RM_EDIT_WINDOW::YM_EKLE() { run_form(true, false); }

void RM_EDIT_WINDOW::YM_INS() { run_form(true, true); }

void RM_EDIT_WINDOW::YMDELETE() {
  // Delete from the key or the menu does nothing while the delete button is disabled or there is
  // no current row.
  if (!button(C::PBYMSIL)->isEnabled() || current_row() == 0) return;
  // No is the default answer, so only an explicit Yes deletes.
  if (ask(handle(), "Warning...", "The selected feed item is being deleted!", BoxButtons::YesNo,
          BoxAnswer::No) != BoxAnswer::Yes) {
    return;
  }
  const int column = current_column();
  // DODELETE returns the row to show next, and the grid redraws whether or not RMCHANGE is set.
  rows_changed(editor_.DODELETE(current_row()), column);
}

void RM_EDIT_WINDOW::COLMATHBM() {
  const int column = current_column();
  editor_.COLMATHBM(column);
  // Column arithmetic works on a whole column, so after a change the cursor goes back to row 1 of
  // that column.
  if (editor_.RMCHANGE) rows_changed(1, column);
}

void RM_EDIT_WINDOW::BMBAGLA() {
  const int r = current_row();
  const int column = current_column();
  editor_.BMBAGLA(r);
  if (editor_.RMCHANGE) rows_changed(r, column);
}

void RM_EDIT_WINDOW::PBARA() {
  if (server_ == nullptr || !opened_) return;
  // The editor searches from the current row. A miss only moves to column 2 of the current row,
  // and focus returns to the search field so typing can go on.
  const int found = editor_.PBARA(sle_ara_->text().toStdString(), current_row());
  if (found >= 1) browser_->go_to(found, 2);
  else browser_->CURRENTCOLUMN(2);
  sle_ara_->setFocus();
}

// Each keystroke searches; a text without a match is said in the status line, since a box on every
// keystroke would take the keyboard away in the middle of a word. The search button still says it in
// a box.
void RM_EDIT_WINDOW::search_as_typed() {
  if (server_ == nullptr || !opened_) return;
  const std::string text = sle_ara_->text().toStdString();
  const std::optional<int> found = editor_.find_feed(text);
  if (found) browser_->go_to(*found, 2);
  else browser_->CURRENTCOLUMN(2);
  if (ShellHost* host = shell_host()) {
    // A blank or whitespace-only text clears the status line instead of reporting a miss.
    const bool unmatched = !found && !trim_blanks(text).empty();
    host->status_message(unmatched ? QStringLiteral("No feed ingredient found...") : QString());
  }
  sle_ara_->setFocus();
}

void RM_EDIT_WINDOW::PBDCADHES() {
  editor_.PBDCADHES();
  // As with column arithmetic, a changed result puts the cursor on row 1 of the current column.
  if (editor_.RMCHANGE) rows_changed(1, current_column());
}

void RM_EDIT_WINDOW::PBEDHES() {
  editor_.PBEDHES();
  if (editor_.RMCHANGE) rows_changed(1, current_column());
}

void RM_EDIT_WINDOW::YMSEC() {
  editor_.YMSEC(current_row());
  // Slide becomes available only after a row has been chosen here.
  browser_->enable_menu_item(M::kSlide, true);
}

void RM_EDIT_WINDOW::YMKAYDIR() {
  const int column = current_column();
  // YMKAYDIR returns the row to show. Slide is switched off again, and the grid always redraws.
  const int r = editor_.YMKAYDIR(current_row());
  browser_->enable_menu_item(M::kSlide, false);
  rows_changed(r, column);
}

// Copying changes no rows, so nothing redraws.
void RM_EDIT_WINDOW::COPY() { editor_.COPY(current_row(), current_column()); }

void RM_EDIT_WINDOW::CUT() {
  editor_.CUT(current_row(), current_column());
  // The row and column are read again after the editor call, where the cursor still stands.
  if (editor_.RMCHANGE) rows_changed(current_row(), current_column());
}

void RM_EDIT_WINDOW::PASTE() {
  editor_.PASTE(current_row(), current_column());
  if (editor_.RMCHANGE) rows_changed(current_row(), current_column());
}

void RM_EDIT_WINDOW::FDELETE() {
  editor_.FDELETE(current_row(), current_column());
  if (editor_.RMCHANGE) rows_changed(current_row(), current_column());
}

void RM_EDIT_WINDOW::GOTOP() {
  // Navigation stays within 1..row_count, and with no rows or no grid source nothing moves.
  if (server_ != nullptr && editor_.row_count() > 0) browser_->go_to(1);
}

void RM_EDIT_WINDOW::GOPREVIOUS() {
  if (server_ != nullptr && current_row() > 1) browser_->go_to(current_row() - 1);
}

void RM_EDIT_WINDOW::GONEXT() {
  if (server_ != nullptr && current_row() < editor_.row_count()) browser_->go_to(current_row() + 1);
}

void RM_EDIT_WINDOW::GOBOTTOM() {
  if (server_ != nullptr && editor_.row_count() > 0) browser_->go_to(editor_.row_count());
}

void RM_EDIT_WINDOW::CONTEXTHELP() {
  // Without a shell host the window shows its own no-help notice for the same topic.
  if (ShellHost* host = shell_host()) host->show_help("Reference Matrices");
  else show_no_help(this, "Reference Matrices");
}

void RM_EDIT_WINDOW::HAKKINDA() {
  ZEKHAKKINDA about(this);
  run_modal(about);
}

void RM_EDIT_WINDOW::WIN_HESMAK() { launch_external(ExternalProgram::Calculator); }

void RM_EDIT_WINDOW::LISTBOXSELECT() {
  // Each list item carries a GridEditMode value as its data, and the grid's mode is only set when
  // it differs.
  const auto mode = static_cast<GridEditMode>(cb_oedit_->currentData().toInt());
  if (mode != browser_->edit_mode()) browser_->set_edit_mode(mode);
  browser_->setFocus();
}

// Returns whether the window may go. closing_ makes a later call return true at once, so a close
// after an earlier CLOSE does not ask again. Before the library opened nothing is asked;
// afterwards SONKONT can refuse and keep the window. On the way out the grid is detached before
// server_ is freed, and the shell shows its left pane again and drops the child.
bool RM_EDIT_WINDOW::CLOSE() {
  if (closing_) return true;
  if (opened_) {
    store_pending_edit();
    if (!editor_.SONKONT()) return false;
  }
  closing_ = true;
  browser_->USE(nullptr);
  server_.reset();
  if (ShellHost* host = shell_host()) {
    host->SHOWLEFTPANE(true);
    host->DELETECHILD(this);
  }
  WRMKEYCOLS = 4;
  return true;
}

// --- grid events ------------------------------------------------------------------------------

void RM_EDIT_WINDOW::assign_flag(GridFlag flag, bool value) {
  // Only the RMCHANGE flag is passed to the editor, and other flags are ignored.
  if (flag == GridFlag::RMCHANGE) editor_.RMCHANGE = value;
}

// At the end of a modified edit the editor's normalised text replaces the typed text. Once the
// edit is stored, the server commits it. The handler always returns true.
bool RM_EDIT_WINDOW::CELLEDIT(GridEditEvent& event) {
  if (event.phase == GridEditPhase::End && event.modified()) {
    // The normalised text is no keystroke: the typing filter would strip its leading blanks.
    LEDITFILTER = false;
    event.set_text(QString::fromStdString(editor_.normalise_cell(event.cell.column, event.text().toStdString())));
    LEDITFILTER = true;
  }
  if (event.phase == GridEditPhase::Stored && server_ != nullptr) server_->COMMIT();
  return true;
}

void RM_EDIT_WINDOW::EDITCHANGE(GridEditEvent& event) {
  // LEDITFILTER is cleared while the filtered text is set, so that change is not filtered again.
  // The caret goes to the end of the filtered text.
  if (LEDITFILTER && editor_.filters_typing(event.cell.column)) {
    LEDITFILTER = false;
    const QString filtered = QString::fromStdString(CHGALPHA1(event.text().toStdString()));
    if (filtered != event.text()) event.set_text(filtered);
    event.set_caret(static_cast<int>(filtered.size()));
    LEDITFILTER = true;
  }
  // Any modified keystroke marks the library changed, whether or not its column filters typing.
  if (event.modified()) editor_.RMCHANGE = true;
}

void RM_EDIT_WINDOW::cell_double_clicked(BBrowser&, GridCell) {
  // When the kind's grid is not editable, a double click opens the form for the row instead.
  if (!editor_.kind().grid_editable) RMEDIT();
}

void RM_EDIT_WINDOW::menu_command(BBrowser&, int id) {
  switch (id) {
    case M::kCut: CUT(); break;
    case M::kCopy: COPY(); break;
    case M::kPaste: PASTE(); break;
    case M::kForm: RMEDIT(); break;
    case M::kAdd: YM_EKLE(); break;
    case M::kInsert: YM_INS(); break;
    case M::kDelete: YMDELETE(); break;
    case M::kSelect: YMSEC(); break;
    case M::kSlide: YMKAYDIR(); break;
    case M::kColumnArithmetic: COLMATHBM(); break;
    case M::kInterpolate: BMBAGLA(); break;
    default: break;
  }
}

bool RM_EDIT_WINDOW::CELLTOOLTIP(GridTooltipEvent& event) {
  // Only header tooltips are filled, from the editor, and only for columns 1 and up.
  if (event.caption && event.cell.column >= 1) {
    event.text = QString::fromStdString(editor_.caption_tooltip(event.cell.column));
  }
  return true;
}

// A refused CLOSE ignores the event and the window stays. Otherwise the MDI frame, if any, and the
// window are deleted later, since delete-on-close is off.
void RM_EDIT_WINDOW::closeEvent(QCloseEvent* event) {
  if (!CLOSE()) {
    event->ignore();
    return;
  }
  event->accept();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->deleteLater();
  deleteLater();
}

void RM_EDIT_WINDOW::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (browser_ != nullptr) {
    // The grid fills the width from its left edge to 4 pixels short of the right, and the height
    // less 60 pixels for the controls above. std::max keeps both at 0 or more on a small window.
    browser_->resize(std::max(0, width() - browser_->x() - 4), std::max(0, height() - 60));
  }
}

RM_EDIT_WINDOW* open_library_editor(QWidget* owner, const std::string& caption, const std::string& library_path,
                                    const std::string& definition_path) {
  ShellHost* host = shell_host();
  // Under a shell the window is made without a parent, since it is handed to the MDI area below.
  auto* window = new RM_EDIT_WINDOW(host != nullptr ? nullptr : owner, caption, library_path, definition_path);
  // A failed POSTINIT deletes the window and returns null, so the caller gets either a shown
  // window or nothing.
  if (!window->POSTINIT()) {
    delete window;
    return nullptr;
  }
  // A shell with no MDI area falls through to the stand-alone window branch.
  if (host != nullptr && host->mdi_area() != nullptr) {
    QMdiSubWindow* sub = host->mdi_area()->addSubWindow(window);
    sub->setWindowTitle(window->windowTitle());
    sub->setWindowIcon(window->windowIcon());
    host->ADDCHILD(window);
    sub->show();
    // The left pane is hidden while the editor is open, and CLOSE shows it again.
    host->SHOWLEFTPANE(false);
  } else {
    window->setWindowFlag(Qt::Window, true);
    window->show();
  }
  return window;
}

}  // namespace zelk
