/*
 * Implements the shared check-box picker dialog. The constructor builds the grid, the four
 * buttons, the hint and an optional search line from a PickerVariant. A subclass lists rows
 * through list_rows and receives the ticked keys in add_ticked. Ticks live in the first field of
 * an ArrayServer made over rows_; keys_ names each shown row, and hidden_ticks_ keeps the ticked
 * keys of rows no longer shown, so ticks survive a new listing. ending_ keeps done() from running
 * twice, and Add, Cancel and reject each close the library. run_picker shows an opened dialog
 * modally and packs NRESULT and the add outcome.
 */
#include "formulation/ui/check_picker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/messages.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// Icon is one of the predefined icon button classes; with icon_buttons false, the same text makes
// a plain QPushButton. setAutoDefault(false) keeps a focused button from becoming the dialog's
// default.
template <class Icon>
QPushButton* make_button(QWidget* owner, const PickerButton& b, bool icon_buttons) {
  QPushButton* button = icon_buttons ? static_cast<QPushButton*>(new Icon(owner, 0, QString::fromUtf8(b.text)))
                                     : new QPushButton(QString::fromUtf8(b.text), owner);
  button->setToolTip(QString::fromUtf8(b.tooltip));
  button->setAutoDefault(false);
  place_in_dialog_units(*button, b.rect);
  return button;
}

}  // namespace

CheckPickerDialog::CheckPickerDialog(QWidget* owner, const PickerVariant& variant)
    : QDialog(owner), variant_(variant) {
  setModal(true);
  size_dialog_in_dialog_units(*this, variant.cx, variant.cy);
  setWindowTitle(QString::fromUtf8(variant.caption));
  setWindowIcon(resource_icon(variant.icon));

  ODCBROWSER = variant.make_grid(this, this);
  ODCBROWSER->setObjectName(QStringLiteral("ODCBROWSER"));
  // Cells cannot be edited, so ticks change only through the dialog's own toggle and Select All /
  // Deselect All methods.
  ODCBROWSER->set_editable(false);
  place_in_dialog_units(*ODCBROWSER, variant.grid);
  // The filter turns a letter typed in the grid into the start of a search.
  ODCBROWSER->installEventFilter(this);

  OCCPBHSEC = make_button<HSECPUSHBUTTON>(this, variant.select, variant.icon_buttons);
  OCCPBHKALDIR = make_button<HKALPUSHBUTTON>(this, variant.deselect, variant.icon_buttons);
  OCCPBEKLE = make_button<OKPUSHBUTTON>(this, variant.add, variant.icon_buttons);
  OCCPBIPTAL = make_button<CANCELPUSHBUTTON>(this, variant.cancel, variant.icon_buttons);
  if (variant.bold_buttons) {
    for (QPushButton* b : {OCCPBHSEC, OCCPBHKALDIR, OCCPBEKLE, OCCPBIPTAL}) {
      b->setFont(resource_font("Microsoft Sans Serif", 8, true));
    }
  }
  connect(OCCPBHSEC, &QPushButton::clicked, this, [this] { PBHSEC(); });
  connect(OCCPBHKALDIR, &QPushButton::clicked, this, [this] { PBHKALDIR(); });
  connect(OCCPBEKLE, &QPushButton::clicked, this, [this] { PBEKLE(); });
  connect(OCCPBIPTAL, &QPushButton::clicked, this, [this] { PBIPTAL(); });

  ODCFT_ACIKLAMA = new QLabel(QString::fromUtf8(variant.hint), this);
  ODCFT_ACIKLAMA->setAlignment(Qt::AlignCenter);
  if (variant.hint_points > 0) ODCFT_ACIKLAMA->setFont(resource_font("Microsoft Sans Serif", variant.hint_points));
  place_in_dialog_units(*ODCFT_ACIKLAMA, variant.hint_rect);

  if (variant.search) {
    ODCSEARCHCAPTION = new QLabel(QStringLiteral("Search:"), this);
    place_in_dialog_units(*ODCSEARCHCAPTION, variant.search_caption);
    ODCSEARCHFIELD = new QLineEdit(this);
    ODCSEARCHFIELD->setObjectName(QStringLiteral("ODCSEARCHFIELD"));
    ODCSEARCHFIELD->setToolTip(QStringLiteral("Search letter entry"));
    place_in_dialog_units(*ODCSEARCHFIELD, variant.search_field);
    ODCSEARCHFIELD->installEventFilter(this);
    OCCSEARCH = new QPushButton(this);
    OCCSEARCH->setIcon(resource_icon("RSEARCH"));
    OCCSEARCH->setToolTip(QString::fromUtf8(variant.search_tooltip));
    OCCSEARCH->setAutoDefault(false);
    place_in_dialog_units(*OCCSEARCH, variant.search_button);
    connect(OCCSEARCH, &QPushButton::clicked, this, [this] { SEARCH(); });
    // Focus moving to another control of the dialog closes the search line; leaving the dialog does not.
    focus_watch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
      if (!ODCSEARCHFIELD->isVisible() || !now || !isAncestorOf(now)) return;
      if ((old == ODCSEARCHFIELD || old == OCCSEARCH) && now != ODCSEARCHFIELD && now != OCCSEARCH) SEARCHCLOSE();
    });
    // The search line starts hidden until SEARCHOPEN shows it.
    SEARCHCLOSE();
  }
}

CheckPickerDialog::~CheckPickerDialog() {
  // Focus moves while the widgets go away; the dialog must no longer hear of it.
  disconnect(focus_watch_);
  // The grid is a child widget and is deleted by the QDialog base, after server_ is destroyed;
  // detaching it first leaves it no pointer to a freed table.
  ODCBROWSER->USE(nullptr);
  close_servers();
}

void CheckPickerDialog::close_servers() { library_.close(); }

// --- the working table -----------------------------------------------------------------------------

void CheckPickerDialog::put_ticks_away() {
  // Rows are read only while both the table and keys_ reach them, and a key that is already kept
  // is not added twice.
  for (int r = 1; r <= row_count() && static_cast<std::size_t>(r) <= keys_.size(); ++r) {
    const std::size_t key = keys_[static_cast<std::size_t>(r - 1)];
    if (ticked(r) && std::find(hidden_ticks_.begin(), hidden_ticks_.end(), key) == hidden_ticks_.end()) {
      hidden_ticks_.push_back(key);
    }
  }
}

void CheckPickerDialog::list_rows(std::vector<GridField> fields, std::vector<std::vector<QVariant>> rows,
                                  std::vector<std::size_t> keys) {
  // The outgoing table's ticks are kept before it is dropped, and the grid lets go of the table
  // before server_ is reset.
  put_ticks_away();
  ODCBROWSER->USE(nullptr);
  server_.reset();
  rows_ = std::move(rows);
  // With no fields, no rows are kept, and the call returns below with an empty table.
  if (fields.empty()) rows_.clear();
  keys_ = std::move(keys);
  // Keys that do not match the rows one for one are replaced by positions: three rows get keys 1,
  // 2 and 3.
  if (keys_.size() != rows_.size()) {
    keys_.resize(rows_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) keys_[i] = i + 1;
  }
  // A row listed again takes its tick back out of the kept ones.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const auto kept = std::find(hidden_ticks_.begin(), hidden_ticks_.end(), keys_[i]);
    if (kept == hidden_ticks_.end() || rows_[i].empty()) continue;
    // The first value of a row is its tick. The restored key leaves hidden_ticks_, so Add does not
    // hand it over twice.
    rows_[i][0] = true;
    hidden_ticks_.erase(kept);
  }
  if (fields.empty()) return;
  // The table and the grid are set up only when there are fields; setup_columns runs once the grid
  // uses the table.
  server_ = std::make_unique<ArrayServer>(std::move(fields), std::make_unique<ValueRowsAdapter>(rows_));
  server_->GOTOP();
  ODCBROWSER->USE(server_.get());
  setup_columns();
  finish_check_grid(*ODCBROWSER, variant_.current_column, [this] { CHKSELECT(); });
}

void finish_check_grid(BBrowser& grid, int current_column, std::function<void()> space) {
  // recno % 2 > 0 colours rows 1, 3, 5 and so on.
  grid.add_color_condition({[](const GridRowView& row) { return row.recno % 2 > 0; }, std::nullopt,
                            QColor(235, 242, 250)});
  grid.add_key_command(Qt::Key_Space, Qt::NoModifier, std::move(space));
  grid.columns_changed();
  // The first row is made current only when the table has rows.
  if (grid.SERVER() && grid.SERVER()->RECCOUNT() > 0) grid.go_to(1, current_column);
  grid.refresh();
  grid.setFocus();
}

int CheckPickerDialog::row_count() const { return server_ ? server_->RECCOUNT() : 0; }

bool CheckPickerDialog::ticked(int recno) const {
  // Field 1 holds the tick; a record outside 1..row_count() reads as unticked.
  return server_ && recno >= 1 && recno <= row_count() && server_->field_at(recno, 1).toBool();
}

QString CheckPickerDialog::cell_text(int recno, const std::string& field) const {
  if (!server_) return {};
  const int position = server_->FIELDPOS(field);
  // A field the table lacks gives a FIELDPOS of 0 or less, and so an empty text.
  return position > 0 ? grid_text(server_->field_at(recno, position)) : QString();
}

bool CheckPickerDialog::grid_holds_rows() const { return ODCBROWSER->in_use() && row_count() > 0; }

void CheckPickerDialog::assign_flag(GridFlag flag, bool value) {
  // Only CHKDEG is taken; any other flag is ignored.
  if (flag == GridFlag::CHKDEG) LCHKDEG = value;
}

// --- selecting -------------------------------------------------------------------------------------

void CheckPickerDialog::set_all(bool value) {
  if (!server_) return;
  // Updates and notifications are held while every row is written. A single FileChange notice and
  // one refresh follow.
  ODCBROWSER->suspend_update();
  server_->suspend_notification();
  for (int r = 1; r <= server_->RECCOUNT(); ++r) server_->put_at(r, 1, QVariant(value));
  server_->GOTOP();
  server_->resume_notification();
  server_->notify(GridNotice::FileChange);
  ODCBROWSER->resume_update();
  ODCBROWSER->refresh();
  ODCBROWSER->setFocus();
}

void CheckPickerDialog::PBHSEC() {
  // Ticks kept from earlier listings stay as they are.
  set_all(true);
  LCHKDEG = true;
}

void CheckPickerDialog::PBHKALDIR() {
  set_all(false);
  // Deselect All also drops the kept ticks, so nothing from an earlier listing reaches Add.
  hidden_ticks_.clear();
  LCHKDEG = false;
}

void CheckPickerDialog::CHKSELECT() {
  // There is no row to toggle when the grid is empty or the table is past its last record.
  if (!grid_holds_rows() || server_->at_eof()) return;
  ODCBROWSER->suspend_update();
  // Flips field 1 of the current record.
  server_->FIELDPUT(1, QVariant(!server_->FIELDGET(1).toBool()));
  LCHKDEG = true;
  ODCBROWSER->resume_update();
  ODCBROWSER->refresh();
  ODCBROWSER->setFocus();
}

bool CheckPickerDialog::CHKSTATUS() const {
  if (!hidden_ticks_.empty()) return true;
  for (int r = 1; r <= row_count(); ++r) {
    if (ticked(r)) return true;
  }
  return false;
}

// --- ending ----------------------------------------------------------------------------------------

void CheckPickerDialog::PBEKLE() {
  // ending_ stops a second Add once the dialog is ending.
  if (ending_) return;
  NRESULT = 0;
  // Unless a tick changed since the last Add or Deselect All, nothing is added and the dialog ends
  // rejected.
  if (LCHKDEG) {
    std::vector<std::size_t> keys;
    for (int r = 1; r <= row_count() && static_cast<std::size_t>(r) <= keys_.size(); ++r) {
      if (ticked(r)) keys.push_back(keys_[static_cast<std::size_t>(r - 1)]);
    }
    // For example, shown rows with keys 4 and 7 ticked and a kept key 2 give {4, 7, 2}.
    keys.insert(keys.end(), hidden_ticks_.begin(), hidden_ticks_.end());
    // NRESULT becomes 1 only when some key is ticked and add_ticked reports success.
    if (!keys.empty() && add_ticked(keys)) NRESULT = 1;
  }
  LCHKDEG = false;
  end_with_add();
}

void CheckPickerDialog::end_with_add() {
  // ending_ is set first, so any later call of PBEKLE, PBIPTAL or reject returns at once.
  ending_ = true;
  close_servers();
  done(NRESULT == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void CheckPickerDialog::SONKONT() {
  NRESULT = 0;
  // The question is asked only after a tick change, with some row ticked, and its default answer
  // is No. Yes runs the Add, which ends the dialog.
  if (LCHKDEG && CHKSTATUS() &&
      ask(window_handle(this), "Warning...", variant_.question, BoxButtons::YesNo, BoxAnswer::No) == BoxAnswer::Yes) {
    PBEKLE();
  }
  close_servers();
}

void CheckPickerDialog::PBIPTAL() {
  if (ending_) return;
  SONKONT();
  // A Yes in SONKONT has already ended the dialog through Add, so done must not run again.
  if (ending_) return;
  ending_ = true;
  done(QDialog::Rejected);
}

void CheckPickerDialog::reject() {
  // The close box and Escape.
  if (ending_) return;
  // Only variants with frame_close_asks put the question; the library is closed either way.
  if (variant_.frame_close_asks) SONKONT();
  close_servers();
  if (ending_) return;
  ending_ = true;
  QDialog::reject();
}

// --- the search line -------------------------------------------------------------------------------

bool CheckPickerDialog::SEARCHOPEN() {
  if (!ODCSEARCHFIELD) return false;
  // The next Enter searches the visible records from the top.
  LSEARCHNEW = true;
  ODCSEARCHFIELD->clear();
  ODCSEARCHFIELD->show();
  ODCSEARCHCAPTION->show();
  OCCSEARCH->show();
  ODCSEARCHFIELD->setFocus();
  return true;
}

bool CheckPickerDialog::SEARCHCLOSE() {
  if (!ODCSEARCHFIELD) return false;
  ODCSEARCHFIELD->hide();
  ODCSEARCHCAPTION->hide();
  OCCSEARCH->hide();
  return true;
}

void CheckPickerDialog::SEARCH() {
  if (!ODCSEARCHFIELD) return;
  bool found = false;
  const int column = ODCBROWSER->CURRENTCOLUMN();
  if (grid_holds_rows() && column > 0) {
    if (LSEARCHNEW) {
      const std::string typed = ODCSEARCHFIELD->text().toStdString();
      const GridColumn* current = ODCBROWSER->column_at(column);
      const bool on_tick = current && current->kind == GridColumn::Kind::Check;
      // On a tick column the trimmed text is used as typed. Elsewhere it is right-trimmed and put
      // in Turkish upper case, as the names are.
      const std::string wanted = on_tick ? problem_text::trim(typed) : TRUPPERQV(problem_text::trim_right(typed));
      // A non-empty text found inside the literal letter set searches for ticked rows; any other
      // text searches for unticked ones.
      const bool tick = !wanted.empty() && std::string("JYT").find(wanted) != std::string::npos;
      const int name = server_->FIELDPOS(name_field());
      for (int recno : server_->visible_records()) {
        bool hit = false;
        if (on_tick) {
          hit = server_->field_at(recno, 1).toBool() == tick;
        } else {
          const std::string value = TRUPPERQV(problem_text::trim_right(grid_text(server_->field_at(recno, name)).toStdString()));
          // An empty text matches the first visible name, since a zero-length prefix always
          // compares equal.
          hit = value.compare(0, wanted.size(), wanted) == 0;
        }
        if (hit) {
          ODCBROWSER->go_to(recno, column);
          found = true;
          break;
        }
      }
    } else {
      // A repeated Enter with unchanged text does not search again. It counts as found unless the
      // table is at its end, in which case it steps back one record.
      found = !server_->at_eof();
      if (!found) server_->SKIP(-1);
    }
  }
  if (found) {
    LSEARCHNEW = false;
  } else {
    // A miss beeps and makes the next Enter a fresh search.
    QApplication::beep();
    LSEARCHNEW = true;
  }
  ODCSEARCHFIELD->setFocus();
}

bool CheckPickerDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !ODCSEARCHFIELD) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  // Ctrl, Alt and Meta combinations are left to the grid and to the line edit.
  const bool control = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (watched == ODCBROWSER) {
    // A letter typed in the grid opens the search line with that letter; Space stays the toggle.
    if (!control && !text.isEmpty() && text.at(0).unicode() > 32 && grid_holds_rows() &&
        ODCBROWSER->CURRENTCOLUMN() > 0) {
      SEARCHOPEN();
      // The typed letter becomes the field's whole text after SEARCHOPEN has cleared it.
      ODCSEARCHFIELD->setText(text);
      LSEARCHNEW = true;
      return true;
    }
    // Every other key in the grid goes on to the grid.
    return false;
  }
  if (watched == ODCSEARCHFIELD && grid_holds_rows()) {
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: SEARCH(); return true;
      case Qt::Key_Escape: SEARCHCLOSE(); ODCBROWSER->setFocus(); return true;
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown: {
        const int step = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1 : 0;
        // A page is the number of whole rows the viewport shows, at least 1: a 200-pixel viewport
        // with 20-pixel rows moves 10. The target is clamped to 1..row_count(), so PageUp from row
        // 5 lands on row 1.
        const int page = std::max(1, ODCBROWSER->viewport()->height() / std::max(1, ODCBROWSER->rowHeight(0)));
        const int move = step != 0 ? step : (key->key() == Qt::Key_PageUp ? -page : page);
        const int target = std::clamp(ODCBROWSER->current_recno() + move, 1, row_count());
        ODCBROWSER->go_to(target, ODCBROWSER->CURRENTCOLUMN());
        return true;
      }
      default: break;
    }
    // Editing keys (BackSpace, Delete, the cursor keys, the clipboard) work as in any line edit; a
    // changed text is searched anew.
    if (!text.isEmpty() || key->key() == Qt::Key_Delete) LSEARCHNEW = true;
  }
  return QDialog::eventFilter(watched, event);
}

PickerOutcome run_picker(CheckPickerDialog& dialog) {
  // A picker that did not open returns an all-zero outcome and is never shown.
  if (!dialog.opened()) return {};
  run_modal(dialog);
  // Without a completed Add, the row count stays 0.
  if (dialog.NRESULT != 1) return {dialog.NRESULT, 0};
  return {dialog.NRESULT, dialog.added().added, dialog.added().feeds_dropped};
}

}  // namespace zelk
