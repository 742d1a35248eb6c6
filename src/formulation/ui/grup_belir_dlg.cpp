/*
 * Fills a check list (tick, number, feed name) from the active problem's feeds through an
 * ArrayServer over rows_, and for an existing group ticks the members its membership row names.
 * LCHKDEG records whether the user changed the ticks. Save, Cancel, Escape and the close box all
 * go through PBKAYDET or SONKONT, which fill RESULT, ANSELECTED and CGRPNAME and release the
 * server. end then sets ending_, so any later ending path does nothing. A new group's name is
 * checked against the stored names when the focus leaves its field.
 */
#include "formulation/ui/grup_belir_dlg.h"

#include <QCloseEvent>
#include <algorithm>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/messages.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "formulation/fed_ration.h"
#include "formulation/ui/formulation_grid_look.h"
#include "formulation/ui/grid_subclasses.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

using problem_text::trim;

constexpr const char* kCaption = "Warning...";

ViewStyle green_caption() {
  ViewStyle style;
  style.foreground = Qt::black;
  style.background = kGridGreen;
  style.font = resource_font("Arial", 8, true);
  style.alignment = Qt::AlignCenter;
  style.grid_line = Qt::black;
  return style;
}

// The name of feed i (from 0) as the list shows it: an INRA ration names its feeds by their rows.
std::string feed_name(const ActiveProblem& p, std::size_t i) {
  // A missing or empty feed row, or an index past AAKTYMADI, gives a blank name rather than
  // failing.
  if (p.is_inra_ration()) return i < p.AAKTYM.size() && !p.AAKTYM[i].empty() ? p.AAKTYM[i][feed_col::YMNAME] : "";
  return i < p.AAKTYMADI.size() ? p.AAKTYMADI[i] : "";
}

}  // namespace

GRUP_BELIR_DLG::GRUP_BELIR_DLG(QWidget* owner, std::optional<GroupToEdit> extra)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  size_dialog_in_dialog_units(*this, 188, 233);
  setWindowTitle(QStringLiteral("Group Feed Ingredients Selection"));
  setWindowIcon(resource_icon("HAVUCH"));

  BROWSER = new GRPBELIRLE_BBROWSER(this, this);
  BROWSER->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*BROWSER, {8, 7, 172, 162});

  auto* save = new OKPUSHBUTTON(this, 101, QStringLiteral("&Save "));
  save->setObjectName(QStringLiteral("PBKAYDET"));
  save->setToolTip(QStringLiteral("Save"));
  place_in_dialog_units(*save, {44, 210, 48, 15});
  auto* cancel = new CANCELPUSHBUTTON(this, 102, QStringLiteral("&Cancel"));
  cancel->setObjectName(QStringLiteral("PBIPTAL"));
  cancel->setToolTip(QStringLiteral("Cancel"));
  place_in_dialog_units(*cancel, {96, 210, 48, 15});
  PBKAYDET_BUTTON = save;
  PBIPTAL_BUTTON = cancel;
  for (QPushButton* b : {PBKAYDET_BUTTON, PBIPTAL_BUTTON}) b->setAutoDefault(false);
  connect(PBKAYDET_BUTTON, &QPushButton::clicked, this, [this] { PBKAYDET(); });
  connect(PBIPTAL_BUTTON, &QPushButton::clicked, this, [this] { PBIPTAL(); });

  FT_ACIKLAMA = new QLabel(QStringLiteral("Selection with single click or space bar"), this);
  FT_ACIKLAMA->setAlignment(Qt::AlignCenter);
  place_in_dialog_units(*FT_ACIKLAMA, {8, 173, 172, 11});
  SLE_GADI = new QLineEdit(this);
  SLE_GADI->setObjectName(QStringLiteral("SLE_GADI"));
  SLE_GADI->setMaxLength(20);
  place_in_dialog_units(*SLE_GADI, {64, 192, 108, 11});
  SLE_GADI->installEventFilter(this);
  FT_GADI = new QLabel(QStringLiteral("Group name:"), this);
  FT_GADI->setFont(resource_font("Microsoft Sans Serif", 9));
  place_in_dialog_units(*FT_GADI, {8, 188, 52, 15});

  // The list must exist before GSELECTED can tick records. An edited group keeps its name fixed;
  // only a new group has its name taken and checked.
  fill();
  if (extra) {
    SLE_GADI->setText(QString::fromStdString(extra->name));
    SLE_GADI->setEnabled(false);
    GSELECTED(extra->row);
  } else {
    new_group_ = true;
  }
  BROWSER->columns_changed();
  // The cursor opens on the feed-name column (3) of the current record, which is the first one
  // after GOTOP.
  if (server_ && server_->RECCOUNT() > 0) BROWSER->go_to(server_->RECNO(), 3);
  BROWSER->refresh();
  BROWSER->setFocus();
}

GRUP_BELIR_DLG::~GRUP_BELIR_DLG() { close_server(); }

void GRUP_BELIR_DLG::fill() {
  RESULT = 0;
  const ActiveProblem& p = active_problem();
  // Feed names get 38 characters in a ration whose NREQSYSTEM is not 1, and 30 otherwise.
  const int name_length = !p.is_ration() || p.NREQSYSTEM == 1 ? 30 : 38;
  const std::size_t feeds = p.is_inra_ration() ? p.AAKTYM.size() : p.AAKTYMADI.size();
  for (std::size_t i = 0; i < feeds; ++i) {
    rows_.push_back({QVariant(false), QString::fromStdString(problem_text::str_num(double(i + 1), 3, 0)),
                     QString::fromStdString(feed_name(p, i))});
  }
  server_ = std::make_unique<ArrayServer>(
      std::vector<GridField>{{"CHK", 'L', 1, 0}, {"NUM", 'C', 3, 0}, {"AYMNAME", 'C', name_length, 0}},
      std::make_unique<ValueRowsAdapter>(rows_));
  // When the server reports it is not in use, the grid is left unattached and unstyled.
  if (!server_->used()) return;
  server_->GOTOP();
  BROWSER->USE(server_.get());
  BROWSER->set_frozen_columns(2);
  BROWSER->set_editable(false);
  // Odd record numbers are drawn cyan, which gives bands starting from the first row.
  BROWSER->add_color_condition({[](const GridRowView& row) { return row.recno % 2 > 0; }, std::nullopt,
                                QColor(Qt::cyan)});
  BROWSER->set_grid_line_colour(QColor(223, 223, 223));
  BROWSER->set_caption_style(green_caption());
  const struct {
    int position;
    const char* caption;
    Qt::Alignment alignment;
  } columns[] = {{1, "Sel", Qt::AlignCenter},
                 {2, "No", Qt::AlignCenter},
                 {3, "Feed Ingredient Name", Qt::AlignLeft | Qt::AlignVCenter}};
  for (const auto& c : columns) {
    GridColumn* column = BROWSER->column_at(c.position);
    if (column == nullptr) continue;
    column->caption = QString::fromUtf8(c.caption);
    column->alignment = c.alignment;
    column->editable = false;
    // The tick column keeps the default caption style; the number and name columns get the green
    // one.
    if (c.position > 1) column->caption_style = green_caption();
  }
  BROWSER->add_key_command(Qt::Key_Space, Qt::NoModifier, [this] { CHKSELECT(); });
}

// Ticks the feeds in group row (from 1): each cell of that membership row that is_member_cell
// accepts after trimming ticks the record at the same position. An out-of-range row, an empty
// membership list or no server changes nothing. Updates are held during the loop, and a single
// FileChange notice then redraws the grid.
void GRUP_BELIR_DLG::GSELECTED(std::size_t row) {
  const RowList& gmat = active_problem().AAKTGMAT;
  if (!server_ || gmat.empty() || row < 1 || row > gmat.size()) return;
  BROWSER->suspend_update();
  server_->suspend_notification();
  const CellRow members = gmat[row - 1];
  for (std::size_t i = 0; i < members.size(); ++i) {
    // A cell past the last record fails GOTO and is skipped.
    if (is_member_cell(trim(members[i])) && server_->GOTO(static_cast<int>(i) + 1)) server_->FIELDPUT(1, true);
  }
  server_->GOTOP();
  server_->resume_notification();
  server_->notify(GridNotice::FileChange);
  // The members as stored are no change of the selection (the redraw's notice set the flag).
  LCHKDEG = false;
  BROWSER->resume_update();
  BROWSER->refresh();
  BROWSER->setFocus();
}

// Reads the tick of record recno (from 1) without moving the server; an out-of-range record, or no
// server, reads as unticked.
bool GRUP_BELIR_DLG::ticked(int recno) const {
  return server_ && recno >= 1 && recno <= server_->RECCOUNT() && server_->field_at(recno, 1).toBool();
}

int GRUP_BELIR_DLG::GETTOTSELNO() const {
  int count = 0;
  if (!server_) return count;
  for (int r = 1; r <= server_->RECCOUNT(); ++r) count += ticked(r) ? 1 : 0;
  return count;
}

// Flips the current record's tick and marks the selection as changed. It does nothing without a
// server, when the grid is not using it, or at end of file.
void GRUP_BELIR_DLG::CHKSELECT() {
  if (!server_ || !BROWSER->in_use() || server_->at_eof()) return;
  server_->FIELDPUT(1, !server_->FIELDGET(1).toBool());
  server_->notify(GridNotice::FileChange);
  LCHKDEG = true;
}

// The grid reports its own tick changes through CHKDEG, which keeps LCHKDEG in step.
void GRUP_BELIR_DLG::assign_flag(GridFlag flag, bool value) {
  if (flag == GridFlag::CHKDEG) LCHKDEG = value;
}

// Collects the ticked record numbers in ascending order: ticks on 2, 5 and 7 give {2, 5, 7}. Only
// a new group takes the name; for an existing group CGRPNAME is left as it was.
void GRUP_BELIR_DLG::DOKAYDET() {
  ANSELECTED.clear();
  if (server_) {
    for (int r = 1; r <= server_->RECCOUNT(); ++r)
      if (ticked(r)) ANSELECTED.push_back(static_cast<std::size_t>(r));
  }
  if (new_group_) CGRPNAME = trim(SLE_GADI->text().toStdString());
  RESULT = 1;
}

void GRUP_BELIR_DLG::DOIPTAL() {
  RESULT = 0;
  ANSELECTED.clear();
}

// Fewer than two ticks or a blank name keeps the dialog open. Otherwise, unchanged ticks end it as
// a cancel (RESULT 0), so saving an existing group without any change records nothing.
void GRUP_BELIR_DLG::PBKAYDET() {
  if (ending_) return;
  if (GETTOTSELNO() < 2) {
    UYARI(window_handle(this), kCaption, "At least two feed items become a group!");
    BROWSER->setFocus();
    return;
  }
  // A name of blanks is no name (a refused name leaves the field blank).
  if (trim(SLE_GADI->text().toStdString()).empty()) {
    UYARI(window_handle(this), kCaption, "Group name not entered!");
    SLE_GADI->setFocus();
    return;
  }
  if (LCHKDEG) {
    DOKAYDET();
  } else {
    DOIPTAL();
  }
  // The grid is detached from the server before the dialog ends.
  close_server();
  end(RESULT);
}

// Decides what closing without Save records. Only a changed selection of two or more feeds raises
// the question, and No is the default answer. Yes with a blank name warns and records nothing, and
// the caller still ends the dialog with RESULT 0.
void GRUP_BELIR_DLG::SONKONT() {
  if (LCHKDEG && GETTOTSELNO() >= 2) {
    const BoxAnswer answer = ask(window_handle(this), kCaption, "A new selection has been held, will it be recorded?",
                                 BoxButtons::YesNo, BoxAnswer::No);
    if (answer == BoxAnswer::Yes) {
      if (trim(SLE_GADI->text().toStdString()).empty()) {
        UYARI(window_handle(this), kCaption, "Group name not entered!");
        RESULT = 0;
        ANSELECTED.clear();
        return;
      }
      DOKAYDET();
    } else {
      DOIPTAL();
    }
  } else {
    DOIPTAL();
  }
  close_server();
}

// Once the dialog is ending, further presses do nothing.
void GRUP_BELIR_DLG::PBIPTAL() {
  if (ending_) return;
  SONKONT();
  end(RESULT);
}

// Escape takes the Cancel path, including the question about a changed selection.
void GRUP_BELIR_DLG::reject() { PBIPTAL(); }

// A close after end has run is simply accepted; any other close asks the same question as Cancel.
void GRUP_BELIR_DLG::closeEvent(QCloseEvent* event) {
  if (!ending_) {
    SONKONT();
    end(RESULT);
  }
  event->accept();
}

// ending_ is set first, so no later Save, Cancel or close ends the dialog a second time.
void GRUP_BELIR_DLG::end(int code) {
  ending_ = true;
  done(code);
}

// Detaches the grid before the server is destroyed; it can run more than once.
void GRUP_BELIR_DLG::close_server() {
  if (BROWSER != nullptr) BROWSER->USE(nullptr);
  server_.reset();
}

// For a new group, a trimmed name already in AAKTGRPADI is refused with a notice. The field is
// then filled with twenty blanks, which Save's trim treats as no name, and the focus returns to
// it.
void GRUP_BELIR_DLG::EDITFOCUSCHANGE() {
  const ActiveProblem& p = active_problem();
  if (!new_group_ || p.AAKTGRPADI.empty()) return;
  const std::string name = trim(SLE_GADI->text().toStdString());
  if (name.empty()) return;
  // Only an entry equal in length, letters and case is the same name.
  if (std::find(p.AAKTGRPADI.begin(), p.AAKTGRPADI.end(), name) == p.AAKTGRPADI.end()) return;
  notice_box(window_handle(this), kCaption, "Group name available. Enter another name...");
  SLE_GADI->setText(QString(20, QLatin1Char(' ')));
  SLE_GADI->setFocus();
}

bool GRUP_BELIR_DLG::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SLE_GADI && event->type() == QEvent::FocusOut && !ending_) {
    // Only a move to another control of the dialog: a box or another window taking the focus is not
    // the user leaving the field.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) EDITFOCUSCHANGE();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelk
