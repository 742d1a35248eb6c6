/*
 * Runs the 1989 cattle model's input: a chooser for the cattle type and report kind, then one of
 * three input dialogs built on Nrc1989InputDialog. Each input dialog is described by a table that
 * places its labels and edits in dialog units. The base class creates those controls from the
 * table; each subclass adds its radio choices and then calls POSTINIT to fill them. Leaving a
 * field runs nrc1989_leave_field, and OK runs nrc1989_ok_check, which can stop at a field. Within
 * one run, each type reuses its last accepted form as long as the problem's kept inputs for that
 * type have not changed.
 */
#include "models/nrc/ui/nrc1989_dialogs.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk::nrc {

using F = Nrc1989Field;

// One number field of an input dialog: its label and both places in dialog units.
struct Nrc1989FieldDesc {
  // The form value this edit shows and writes back.
  Nrc1989Field field;
  // The edit's object name; label_name is the label's object name.
  const char* name;
  const char* label_name;
  const char* label;
  DialogUnitRect label_rect;
  DialogUnitRect field_rect;
  const char* tip = nullptr;
  bool wrap = false;  // a label too long for one line under a status button
};

// type is 1, 2 or 3 and chooses the form defaults. cx and cy are the dialog's size in dialog
// units, and data_box is the place of the "Data input:" group.
struct Nrc1989DialogDesc {
  const char* name;
  const char* caption;
  int type;
  int cx, cy;
  DialogUnitRect data_box;
  std::vector<Nrc1989FieldDesc> fields;
  DialogUnitRect ok, cancel;
};

namespace {

// The rows of the left "Data input:" box start here, one every 16 units.
constexpr int row_y(int row) { return 16 + 16 * row; }
// Labels sit one unit below their edit. Row 2 gives a label at {10, 49, 160, 10} and an edit at
// {174, 48, 40, 12}.
constexpr DialogUnitRect label_at(int row, int width) { return {10, row_y(row) + 1, width, 10}; }
constexpr DialogUnitRect field_at(int row, int x, int width) { return {x, row_y(row), width, 12}; }

// Three rows, 0 to 2, fill the 64-unit-high data box; the four size radios are added by
// GROWCATLEDW.
const Nrc1989DialogDesc kGrowing{
    "GrowCatleDW", "Growing Young Cattle", 1, 325, 92, {4, 4, 216, 64},
    {{F::Energy, "SLEENKONS", "FIXEDTEXT1", "Energy concentration (Fed/NRC Est.=0.95-1.05):", label_at(0, 160),
      field_at(0, 174, 40)},
     {F::LiveWeight, "SLECANAG", "FIXEDTEXT2", "Live weight (100-800 Kg):", label_at(1, 160), field_at(1, 174, 40)},
     {F::Gain, "SLEBAGKAZ", "FIXEDTEXT3", "Expected weight gainı (400-1000 g/Day):", label_at(2, 160),
      field_at(2, 174, 40)}},
    {216, 72, 50, 14}, {270, 72, 50, 14}};

// The first six fields use rows 0 to 5 of the left box. Share and weight gain sit at x 230 under
// the status radios; the share label wraps onto two lines in its 18-unit height.
const Nrc1989DialogDesc kCow{
    "LactCatleDW", "Pregnant & Lactating Cow", 2, 372, 140, {4, 4, 206, 114},
    {{F::Energy, "SLEENECONS", "FTEY", "Energy concentration (Fed/NRC Est.=0.95-1.05):", label_at(0, 154),
      field_at(0, 166, 38)},
     {F::LiveWeight, "SLECANAG", "FTCA", "Live weight (400-800 Kg):", label_at(1, 154), field_at(1, 166, 38)},
     {F::Milk, "SLESUTVER", "FTSV", "Milk yield (0-66 Kg):", label_at(2, 154), field_at(2, 166, 38)},
     {F::MilkFat, "SLESYAGTEST", "FTSYT", "Milk fat test (% 0-5.5):", label_at(3, 154), field_at(3, 166, 38)},
     {F::Days, "SLEGEBGUN", "FTGG", "Days in pregnancy (0-282):", label_at(4, 154), field_at(4, 166, 38)},
     {F::Pregnancies, "SLEGEBSAY", "FTGS", "Number of pregnancies (1-3):", label_at(5, 154), field_at(5, 166, 38),
      "Kurudaki inek için de gebelik sayısı verilmelidir"},
     {F::Share, "SLEENIHKAROR", "FTTKEO", "The rate at which energy needs are met by consumption (0.70-1.00):",
      {230, 41, 134, 18}, {230, 60, 40, 12}, nullptr, true},
     {F::WeightGain, "SLEISTAGKAZ", "FIXEDTEXT7", "Expected weight gain (0.00-3.00 Kg/Day):", {230, 89, 134, 10},
      {230, 100, 40, 12}}},
    {262, 122, 50, 14}, {316, 122, 50, 14}};

// The bull's two rows use explicit places 15 units apart, not the row_y spacing.
const Nrc1989DialogDesc kBull{
    "MatBulDW", "Adult Bull", 3, 228, 71, {4, 4, 220, 44},
    {{F::Energy, "SLEEY", "FIXEDTEXT1", "Energy concentration (Red./NRC Est.=0.95-1.05):", {10, 16, 160, 10},
      {176, 15, 42, 12}},
     {F::LiveWeight, "SLECA", "FIXEDTEXT2", "Live weight (500-1400 Kg):", {10, 31, 160, 10}, {176, 30, 42, 12}}},
    {118, 52, 50, 14}, {172, 52, 50, 14}};

// The buttons every dialog of the model shares. Enter moves between the controls; OK is pressed, never
// reached by Enter.
template <class Dialog>
void add_model_buttons(Dialog& dialog, const DialogUnitRect& ok, const DialogUnitRect& cancel) {
  // The lambdas hold the dialog by reference. This is sound because the buttons are the dialog's
  // children and are destroyed with it.
  const OkCancelButtons buttons = add_ok_cancel_buttons(
      dialog, {"PBTAMAM", 0, ok}, {"PBIPTAL", 0, cancel}, [&dialog] { dialog.PBTAMAM(); },
      [&dialog] { dialog.PBIPTAL(); }, EnterKey::MovesOn);
  dialog.OCCPBTAMAM = buttons.ok;
  dialog.OCCPBIPTAL = buttons.cancel;
}

void set_up_dialog(QDialog* dialog, const char* name, const char* caption, int cx, int cy) {
  dialog->setObjectName(QString::fromUtf8(name));
  dialog->setModal(true);
  size_dialog_in_dialog_units(*dialog, cx, cy);
  dialog->setWindowTitle(QString::fromUtf8(caption));
  dialog->setWindowIcon(resource_icon("COWCOW"));
}

QGroupBox* group_box(QWidget* parent, const char* name, const char* title, const DialogUnitRect& rect) {
  auto* box = new QGroupBox(QString::fromUtf8(title), parent);
  box->setObjectName(QString::fromUtf8(name));
  place_in_dialog_units(*box, rect);
  // The radio buttons drawn over a group box are the dialog's children, not the box's. lower()
  // keeps the box beneath them so it does not cover them.
  box->lower();
  return box;
}

// A radio button whose text is longer than its place is drawn in a smaller font, as labels are.
void fit_text(QAbstractButton& button, int width, int smallest_point_size = 6) {
  QFont font = button.font();
  // The font shrinks one point at a time until the hint fits or 6 points is reached: 9 pt text 100
  // wide in an 88-wide place tries 8, then 7, and so on. A pixel-sized font reports pointSize -1,
  // so it is left as it is.
  while (button.sizeHint().width() > width && font.pointSize() > smallest_point_size) {
    font.setPointSize(font.pointSize() - 1);
    button.setFont(font);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// STIPISECW

STIPISECW::STIPISECW(QWidget* owner, int mode) : QDialog(owner), NDEST(mode) {
  set_up_dialog(this, "STipiSecW", "Cattle Type:", 356, 89);
  FBINEGESOR = new QLabel(this);
  FBINEGESOR->setObjectName(QStringLiteral("FBINEGESOR"));
  place_in_dialog_units(*FBINEGESOR, {7, 7, 120, 74});
  // The picture is scaled to a square the label's height on both sides, then centred.
  FBINEGESOR->setPixmap(resource_pixmap("COWCOW", QSize(FBINEGESOR->height(), FBINEGESOR->height())));
  FBINEGESOR->setAlignment(Qt::AlignCenter);
  FBINEGESOR->setFrameShape(QFrame::StyledPanel);
  group_box(this, "RADIOBUTTONGROUP1", "Choose a type:", {134, 4, 150, 50});
  // Every radio here shares the dialog as parent, so separate button groups keep the type and
  // report-kind choices exclusive on their own.
  auto* types = new QButtonGroup(this);
  const auto make = [this](QButtonGroup* group, const char* name, const char* text, const DialogUnitRect& rect) {
    auto* button = new QRadioButton(QString::fromUtf8(text), this);
    button->setObjectName(QString::fromUtf8(name));
    place_in_dialog_units(*button, rect);
    group->addButton(button);
    return button;
  };
  BGSBUTTON = make(types, "BGSBUTTON", "Growing &Young Cattle", {140, 15, 140, 10});
  GSVBUTTON = make(types, "GSVBUTTON", "Pregnant and Lactating Cow", {140, 27, 140, 10});
  EBBUTTON = make(types, "EBBUTTON", "Adult &Bull", {140, 39, 140, 10});
  group_box(this, "GROUPBOX1", "Report:", {134, 58, 150, 26});
  auto* kinds = new QButtonGroup(this);
  RB_OZET = make(kinds, "RB_OZET", "Summary", {140, 69, 64, 10});
  RB_DETAY = make(kinds, "RB_DETAY", "Detailed", {210, 69, 64, 10});
  add_model_buttons(*this, {296, 8, 52, 14}, {296, 26, 52, 14});
  for (QRadioButton* type : {BGSBUTTON, GSVBUTTON, EBBUTTON}) {
    connect(type, &QRadioButton::clicked, this, [this] { BUTTONCLICK(); });
  }
  // POSTINIT: growing cattle and the summary; rows have no report kind.
  BGSBUTTON->setChecked(true);
  RB_OZET->setChecked(true);
  if (NDEST == 1) {
    RB_OZET->setEnabled(false);
    RB_DETAY->setEnabled(false);
  }
}

void STIPISECW::BUTTONCLICK() {
  // Only mode 2 ties the report kind to the type; in mode 1 both kind buttons stay disabled from
  // construction.
  if (NDEST != 2) return;
  // A bull has only the summary report.
  const bool bull = EBBUTTON->isChecked();
  if (bull) RB_OZET->setChecked(true);
  RB_OZET->setEnabled(!bull);
  RB_DETAY->setEnabled(!bull);
}

void STIPISECW::PBTAMAM() {
  // 1 to 3 for the checked type, 0 if none is checked.
  NSTIPI = BGSBUTTON->isChecked() ? 1 : GSVBUTTON->isChecked() ? 2 : EBBUTTON->isChecked() ? 3 : 0;
  // Only Detailed sets NRTIPI; Summary leaves it at whatever value it held.
  if (RB_DETAY->isChecked()) NRTIPI = 2;
  accept();
}

void STIPISECW::PBIPTAL() {
  // run_nrc1989_dialogs takes NSTIPI 0 to mean the chooser was cancelled.
  NSTIPI = 0;
  reject();
}

// ---------------------------------------------------------------------------------------------------
// The input dialogs

Nrc1989InputDialog::Nrc1989InputDialog(QWidget* owner, const Nrc1989DialogDesc& desc)
    : QDialog(owner), type_(desc.type) {
  set_up_dialog(this, desc.name, desc.caption, desc.cx, desc.cy);
  GROUPBOX1 = group_box(this, "GROUPBOX1", "Data input:", desc.data_box);
  // One label and one edit per entry, in table order, which is also the order of fields_.
  for (const Nrc1989FieldDesc& f : desc.fields) {
    auto* label = new QLabel(QString::fromUtf8(f.label), this);
    label->setObjectName(QString::fromUtf8(f.label_name));
    label->setWordWrap(f.wrap);
    place_in_dialog_units(*label, f.label_rect);
    // Wrapping labels keep their font; single-line labels are shrunk to fit their place.
    if (!f.wrap) shrink_to_fit(*label);
    auto* edit = new QVSLE(this);
    edit->setObjectName(QString::fromUtf8(f.name));
    if (f.tip != nullptr) edit->setToolTip(QString::fromUtf8(f.tip));
    place_in_dialog_units(*edit, f.field_rect);
    label->setBuddy(edit);
    // With this filter, focus and key events of every edit pass through eventFilter first.
    edit->installEventFilter(this);
    fields_.emplace_back(f.field, edit);
    // Only digits and a separator stay; the caret stays at the end.
    connect(edit, &QLineEdit::textChanged, this, [edit] {
      // setText emits textChanged again. The comparison ends that second pass, because the
      // filtered text no longer changes.
      const QString filtered = QString::fromStdString(CHGALPHA2(edit->text().toStdString()));
      if (filtered != edit->text()) edit->setText(filtered);
    });
    connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
  add_model_buttons(*this, desc.ok, desc.cancel);
}

QRadioButton* Nrc1989InputDialog::choice_button(int id, const char* name, const char* text,
                                                const DialogUnitRect& rect) {
  // The group is created at the first choice button, so in MATBULDW, which has none, choices_
  // stays null.
  if (choices_ == nullptr) choices_ = new QButtonGroup(this);
  auto* button = new QRadioButton(QString::fromUtf8(text), this);
  button->setObjectName(QString::fromUtf8(name));
  place_in_dialog_units(*button, rect);
  fit_text(*button, button->width());
  // The button id is the status number, so checkedId and button(id) translate directly to and from
  // form.choice.
  choices_->addButton(button, id);
  return button;
}

void Nrc1989InputDialog::POSTINIT(const Nrc1989Form& start) {
  // Kept so form() can return the starting choice while no button is pressed.
  start_choice_ = start.choice;
  for (const auto& [id, edit] : fields_) edit->setText(QString::fromStdString(start.text(id)));
  // A choice without a button (a kept status 0) presses none.
  if (QAbstractButton* button = choices_ != nullptr ? choices_->button(start.choice) : nullptr) {
    button->setChecked(true);
  }
  // The subclass sets its controls for the starting choice after the texts and buttons are filled.
  show_choice(start);
  // Energy is the first field in every table, so the focus starts there.
  field(F::Energy)->setFocus();
}

QLineEdit* Nrc1989InputDialog::field(Nrc1989Field f) const {
  for (const auto& [id, edit] : fields_) {
    if (id == f) return edit;
  }
  return nullptr;
}

Nrc1989Form Nrc1989InputDialog::form() const {
  // Starting from the type's defaults keeps any form part that has no control at its default
  // value.
  Nrc1989Form form = nrc1989_defaults(type_);
  for (const auto& [id, edit] : fields_) form.text(id) = edit->text().toStdString();
  const int pressed = choices_ != nullptr ? choices_->checkedId() : -1;
  // checkedId is -1 when nothing is pressed: a start choice of 0 with no click returns 0, while a
  // click on button 2 returns 2.
  form.choice = pressed > 0 ? pressed : start_choice_;
  return form;
}

bool Nrc1989InputDialog::eventFilter(QObject* watched, QEvent* event) {
  for (const auto& [id, edit] : fields_) {
    if (watched != edit) continue;
    if (event->type() == QEvent::FocusOut) {
      // Another window taking the focus (a box, a menu) is not leaving the field.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Only the first matching edit is handled; then the loop stops and the event goes on to the
      // base class.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) EDITFOCUSCHANGE(id, edit);
    } else if (event->type() == QEvent::FocusIn) {
      focus_entered(id);
    } else if (event->type() == QEvent::KeyPress) {
      // The dialogs' keyboard mode: the arrows move between the controls, as Enter does.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Down || key == Qt::Key_Up) {
        focusNextPrevChild(key == Qt::Key_Down);
        // Returning true consumes the arrow key, so the line edit never sees it.
        return true;
      }
    }
    break;
  }
  return QDialog::eventFilter(watched, event);
}

void Nrc1989InputDialog::EDITFOCUSCHANGE(Nrc1989Field f, QLineEdit* edit) {
  const Nrc1989LeftField left = nrc1989_leave_field(type_, f, edit->text().toStdString());
  // An accepted value replaces the typed text with the text nrc1989_leave_field returns.
  if (left.accepted) {
    edit->setText(QString::fromStdString(left.text));
    return;
  }
  // Out of range: back into the field, the text as typed, no box. After the focus change in progress.
  QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
}

void Nrc1989InputDialog::PBTAMAM() {
  const Nrc1989Ok ok = nrc1989_ok_check(form());
  // Every field shows the checked form's text, even when the check stops at a field.
  for (const auto& [id, edit] : fields_) edit->setText(QString::fromStdString(ok.form.text(id)));
  if (ok.stop) {
    // The warning box appears only when the stop carries a message; the field is then focused and
    // selected.
    if (!ok.stop->message.empty()) UYARI(window_handle(this), "Warning...", ok.stop->message);
    QLineEdit* edit = field(ok.stop->field);
    edit->setFocus();
    edit->selectAll();
    return;
  }
  // accepted_ is what run_type_dialog stores and returns.
  accepted_ = ok.form;
  accept();
}

void Nrc1989InputDialog::PBIPTAL() { reject(); }

// ---------------------------------------------------------------------------------------------------
// GROWCATLEDW

GROWCATLEDW::GROWCATLEDW(QWidget* owner, const Nrc1989Form& start) : Nrc1989InputDialog(owner, kGrowing) {
  // Ids 1 to 4 follow the button order from large female to small male.
  group_box(this, "RADIOBUTTONGROUP1", "Size selection:", {224, 4, 97, 64});
  DBI_RBUTTON = choice_button(1, "DBI_RBUTTON", "&Female - Large Breed", {230, 15, 88, 10});
  DKI_RBUTTON = choice_button(2, "DKI_RBUTTON", "Female - &Small Breed", {230, 27, 88, 10});
  EBI_RBUTTON = choice_button(3, "EBI_RBUTTON", "&Male - Large Breed", {230, 39, 88, 10});
  EKI_RBUTTON = choice_button(4, "EKI_RBUTTON", "Male - Small &Breed", {230, 51, 88, 10});
  POSTINIT(start);
}

// ---------------------------------------------------------------------------------------------------
// LACTCATLEDW

LACTCATLEDW::LACTCATLEDW(QWidget* owner, const Nrc1989Form& start) : Nrc1989InputDialog(owner, kCow) {
  group_box(this, "RADIOBUTTONGROUP1", "Feed consumption status:", {214, 4, 154, 114});
  RADIOBUTTON1 = choice_button(1, "RADIOBUTTON1", "At the required level and the weight does not change",
                               {220, 15, 144, 10});
  RADIOBUTTON2 = choice_button(2, "RADIOBUTTON2", "If it is less than needed and there is weight & loss;",
                               {220, 29, 144, 10});
  RADIOBUTTON3 = choice_button(3, "RADIOBUTTON3", "If there is more than needed and weight gain;",
                               {220, 77, 144, 10});
  // idClicked passes the clicked button's id, which is the status 1, 2 or 3.
  connect(choices(), &QButtonGroup::idClicked, this, [this](int status) { BUTTONCLICK(status); });
  POSTINIT(start);
}

void LACTCATLEDW::show_choice(const Nrc1989Form& form) {
  // A kept status 2, 3 or 0 leaves both fields open; the focus rule keeps the user to the right one.
  if (form.choice == 1) {
    field(F::Share)->setEnabled(false);
    field(F::WeightGain)->setEnabled(false);
  }
}

void LACTCATLEDW::BUTTONCLICK(int status) {
  QLineEdit* share = field(F::Share);
  QLineEdit* gain = field(F::WeightGain);
  // For status 2 the share field is enabled and focused, and the gain field is disabled and
  // cleared; status 1 disables and clears both.
  share->setEnabled(status == 2);
  gain->setEnabled(status == 3);
  if (status != 2) share->clear();
  if (status != 3) gain->clear();
  if (status == 2) share->setFocus();
  if (status == 3) gain->setFocus();
}

void LACTCATLEDW::focus_entered(Nrc1989Field f) {
  // The share belongs to status 2 and the gain to status 3: the focus is sent on from the other one.
  const int status = choices()->checkedId();
  QWidget* next = nullptr;
  if (f == F::Share && status == 1) next = RADIOBUTTON1;
  if (f == F::Share && status == 3) next = field(F::WeightGain);
  if (f == F::WeightGain && status == 1) next = RADIOBUTTON1;
  if (f == F::WeightGain && status == 2) next = field(F::Share);
  // After the focus change in progress.
  if (next != nullptr) QTimer::singleShot(0, next, [next] { next->setFocus(); });
}

// ---------------------------------------------------------------------------------------------------
// MATBULDW

MATBULDW::MATBULDW(QWidget* owner, const Nrc1989Form& start) : Nrc1989InputDialog(owner, kBull) { POSTINIT(start); }

// ---------------------------------------------------------------------------------------------------
// The model's dialogue

namespace {

// Each type's dialog keeps its last OK for the whole run; a problem loaded since brings its own inputs.
struct LastOk {
  std::optional<Nrc1989Form> form;
  std::vector<std::string> problem_then;
};

LastOk& last_ok(int type) {
  // Indexed by type minus one, so only types 1 to 3 are valid.
  static LastOk memory[3];
  return memory[type - 1];
}

const std::vector<std::string>& kept_in_problem(int type) {
  const ActiveProblem& p = active_problem();
  // Any type other than 1 or 2 reads the bull's kept inputs.
  return type == 1 ? p.ANRC89GROW : type == 2 ? p.ANRC89LACT : p.ANRC89BULL;
}

std::optional<Nrc1989Form> run_type_dialog(QWidget* owner, int type) {
  LastOk& memory = last_ok(type);
  const std::vector<std::string> in_problem = kept_in_problem(type);
  // The last OK is reused only when the problem's kept strings still equal those seen at that OK;
  // a problem loaded since then brings its own strings and starts from them.
  const Nrc1989Form start = memory.form && memory.problem_then == in_problem
                                ? *memory.form
                                : nrc1989_form_from_kept(type, in_problem);
  std::unique_ptr<Nrc1989InputDialog> dialog;
  if (type == 1) dialog = std::make_unique<GROWCATLEDW>(owner, start);
  if (type == 2) dialog = std::make_unique<LACTCATLEDW>(owner, start);
  if (type == 3) dialog = std::make_unique<MATBULDW>(owner, start);
  if (run_modal(*dialog) != QDialog::Accepted) return std::nullopt;
  // The problem's strings are stored with the form, to compare against on the next run.
  memory.form = dialog->accepted();
  memory.problem_then = in_problem;
  return dialog->accepted();
}

}  // namespace

void forget_last_nrc1989_ok() {
  // Every type's memory is emptied, so the next run of each type starts from the problem.
  for (int type = 1; type <= 3; ++type) last_ok(type) = LastOk{};
}

std::optional<Nrc1989Entry> run_nrc1989_dialogs(WindowHandle owner, int mode) {
  QWidget* const parent = owner_widget(owner);
  STIPISECW chooser(parent, mode);
  // The dialog's result is not checked; NSTIPI alone tells whether a type was chosen.
  run_modal(chooser);
  if (chooser.NSTIPI == 0) return std::nullopt;
  const std::optional<Nrc1989Form> form = run_type_dialog(parent, chooser.NSTIPI);
  if (!form) return std::nullopt;
  // The report kind from the chooser goes into the inputs, and the form's kept strings go back to
  // the problem.
  return Nrc1989Entry{nrc1989_inputs(*form, chooser.NRTIPI), nrc1989_kept(*form)};
}

void install_nrc1989_model() { register_nrc1989_model(run_nrc1989_dialogs); }

}  // namespace zelk::nrc
