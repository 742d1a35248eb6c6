/*
 * Builds the modal list dialogs around a check grid. The shared constructor turns the caller's
 * names into rows, each holding an unchecked mark, a padded row number and the name. It serves
 * these rows to a grid made by the variant's factory and adds OK and Cancel. Space in the grid
 * reaches CHKSELECT, which each subclass answers its own way. OK fills the result from the checked
 * visible rows, Cancel empties it, and choose_one and choose_several read that result once the
 * modal run ends.
 */
#include "formulation/ui/list_choice_dialogs.h"

#include <QPushButton>

#include "core/turkish_text.h"
#include "formulation/ui/check_picker.h"
#include "formulation/ui/grid_subclasses.h"
#include "platform/gui/modal_runner.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {

// Layout of one dialog, with rectangles in dialog units: cx and cy size it, frozen counts the
// frozen grid columns, and current_column goes to finish_check_grid.
struct ListChoiceVariant {
  int cx, cy;
  DialogUnitRect grid;
  DialogUnitRect ok, cancel;
  BBrowser* (*make_grid)(QWidget* parent, GridOwner* owner);
  const char* check_caption;
  int frozen;
  int current_column;
};

namespace {

BBrowser* make_choice_grid(QWidget* parent, GridOwner* owner) { return new CHOICE_BBROWSER(parent, owner); }
BBrowser* make_mark_grid(QWidget* parent, GridOwner* owner) { return new MTBOT_BBROWSER(parent, owner); }

const ListChoiceVariant kChoice{222, 171, {4, 3, 164, 159}, {172, 70, 44, 14}, {172, 92, 44, 15},
                                &make_choice_grid, "Sel", 1, 1};
const ListChoiceVariant kMarkTopBot{172, 202, {4, 3, 164, 155}, {120, 162, 48, 15}, {120, 180, 48, 15},
                                    &make_mark_grid, "Seç", 2, 3};

}  // namespace

ListChoiceDialog::ListChoiceDialog(QWidget* owner, const ListChoiceVariant& variant, const std::string& caption,
                                   const std::vector<std::string>& names)
    : QDialog(owner) {
  setModal(true);
  size_dialog_in_dialog_units(*this, variant.cx, variant.cy);
  setWindowTitle(QString::fromStdString(caption));
  setWindowIcon(resource_icon("ZEKMAIN"));
  grid_ = variant.make_grid(this, this);
  grid_->setObjectName(QStringLiteral("grid"));
  place_in_dialog_units(*grid_, variant.grid);
  const OkCancelButtons buttons = add_ok_cancel_buttons(*this, {"PBTAMAM", 0, variant.ok}, {"PBIPTAL", 0, variant.cancel},
                                                        [this] { PBTAMAM(); }, [this] { PBIPTAL(); }, EnterKey::MovesOn);
  ok_ = buttons.ok;
  cancel_ = buttons.cancel;

  // Row i holds position i, so a record number is a position in the caller's list.
  int width = 3;
  // Numbers are padded to 3 characters, and the column widens for longer ones: 1000 names end with
  // "1000" and a NUM width of 4.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string number = utf8_pad_left(std::to_string(i + 1), 3);
    width = std::max(width, static_cast<int>(number.size()));
    rows_.push_back({false, QString::fromStdString(number), QString::fromStdString(names[i])});
  }
  server_ = std::make_unique<ArrayServer>(
      std::vector<GridField>{{"CHK", 'L', 1, 0}, {"NUM", 'C', width, 0}, {"NAME", 'C', 28, 0}},
      std::make_unique<ValueRowsAdapter>(rows_));
  server_->GOTOP();
  // Cells are not edited in place; the marks in field 1 (CHK) change through CHKSELECT and the
  // select buttons.
  grid_->set_editable(false);
  grid_->USE(server_.get());
  const struct {
    const char* caption;
    Qt::Alignment alignment;
  } columns[] = {{variant.check_caption, Qt::AlignCenter}, {"No", Qt::AlignCenter}, {"Name", Qt::AlignLeft | Qt::AlignVCenter}};
  for (int c = 1; c <= 3; ++c) {
    GridColumn* column = grid_->column_at(c);
    column->caption = QString::fromUtf8(columns[c - 1].caption);
    column->alignment = columns[c - 1].alignment;
    column->editable = false;
  }
  grid_->set_frozen_columns(variant.frozen);
  grid_->set_grid_line_colour(QColor(223, 223, 223));
  finish_check_grid(*grid_, variant.current_column, [this] { CHKSELECT(); });
}

// The grid is a Qt child destroyed after server_, so it is detached first; otherwise it would hold
// a pointer to a freed server while being torn down.
ListChoiceDialog::~ListChoiceDialog() { grid_->USE(nullptr); }

// take_result reads the marks before accept closes the dialog; a dialog closed without OK or
// Cancel keeps its last result, which is 0 or empty if neither ran.
void ListChoiceDialog::PBTAMAM() {
  take_result();
  accept();
}

void ListChoiceDialog::PBIPTAL() {
  clear_result();
  reject();
}

// --- single choice ---------------------------------------------------------------------------------

BCHOICE::BCHOICE(QWidget* owner, const std::string& caption, const std::vector<std::string>& names)
    : ListChoiceDialog(owner, kChoice, caption, names) {}

// Scans the visible records in order, so when several are marked the earliest one wins.
std::uint32_t BCHOICE::GETSELECTED() const {
  for (int recno : server()->visible_records()) {
    if (server()->field_at(recno, 1).toBool()) return static_cast<std::uint32_t>(recno);
  }
  return 0;
}

void BCHOICE::CHKSELECT() {
  // Skipped when no server is in use or the server is at end of file, as with an empty list, so
  // CELLCLICKED always has a current row.
  if (grid()->in_use() && !server()->at_eof()) static_cast<CHOICE_BBROWSER*>(grid())->CELLCLICKED();
}

void BCHOICE::take_result() { NSELECTED = GETSELECTED(); }

// --- multiple choice -------------------------------------------------------------------------------

BMARKTOPBOT::BMARKTOPBOT(QWidget* owner, const std::string& caption, const std::vector<std::string>& names)
    : ListChoiceDialog(owner, kMarkTopBot, caption, names) {
  select_ = new HSECPUSHBUTTON(this, 0, QStringLiteral("&Select All"));
  select_->setToolTip(QStringLiteral("Select all"));
  place_in_dialog_units(*select_, {4, 162, 64, 15});
  deselect_ = new HKALPUSHBUTTON(this, 0, QStringLiteral("Deselect All "));
  deselect_->setToolTip(QStringLiteral("Deselect all"));
  place_in_dialog_units(*deselect_, {4, 180, 64, 15});
  // Not auto-default, so Enter does not press these buttons.
  for (QPushButton* b : {select_, deselect_}) b->setAutoDefault(false);
  connect(select_, &QPushButton::clicked, this, [this] { PBHSEC(); });
  connect(deselect_, &QPushButton::clicked, this, [this] { PBHKALDIR(); });
}

// Marks every visible record with repaint suspended, returns to the top and announces one file
// change before a single refresh. The focus goes back to the grid, because the button click took
// it.
void BMARKTOPBOT::set_all(bool value) {
  grid()->suspend_update();
  for (int recno : server()->visible_records()) server()->put_at(recno, 1, QVariant(value));
  server()->GOTOP();
  server()->notify(GridNotice::FileChange);
  grid()->resume_update();
  grid()->refresh();
  grid()->setFocus();
}

void BMARKTOPBOT::PBHSEC() { set_all(true); }
void BMARKTOPBOT::PBHKALDIR() { set_all(false); }

void BMARKTOPBOT::CHKSELECT() {
  if (!grid()->in_use() || server()->at_eof()) return;
  // Toggles only the current record and leaves the other marks as they are.
  server()->FIELDPUT(1, QVariant(!server()->FIELDGET(1).toBool()));
  server()->notify(GridNotice::FileChange);
}

// Rebuilt each time, so a second OK cannot duplicate entries; positions follow visible-record
// order.
void BMARKTOPBOT::take_result() {
  ANSELECTED.clear();
  for (int recno : server()->visible_records()) {
    if (server()->field_at(recno, 1).toBool()) ANSELECTED.push_back(recno);
  }
}

std::uint32_t choose_one(QWidget* owner, const std::string& caption, const std::vector<std::string>& names) {
  BCHOICE dialog(owner, caption, names);
  run_modal(dialog);
  return dialog.NSELECTED;
}

std::vector<int> choose_several(QWidget* owner, const std::string& caption, const std::vector<std::string>& names) {
  BMARKTOPBOT dialog(owner, caption, names);
  run_modal(dialog);
  return dialog.ANSELECTED;
}

}  // namespace zelk
