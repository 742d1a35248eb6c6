/*
 * Qt dialogs that gather one INRA animal's inputs. A type chooser comes first; sheep and goat then
 * pass through a two-button stage chooser, and the chosen kind opens its description dialog. Most
 * description dialogs are built by InraDescriptionDialog from a constant InraDialogDesc that lays
 * out groups, number fields, lists and buttons. Subclasses add their own controls and call
 * POSTINIT, and they supply kind_check and inputs(). run_inra_dialogs chains the dialogs into one
 * InraInputs, and install_inra_models registers that chain and a shell command for report mode.
 */
#include "models/inra/ui/inra_dialogs.h"

#include "models/inra/ui/sheep_goat_dialogs.h"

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
#include <cmath>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "models/requirement_rows.h"
#include "models/ui/model_fields.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"
#include "shell_api/ui/shell_host.h"

namespace zelk::inra {

namespace {

// Narrow strings are read as UTF-8, so captions such as the "gün" of the milk yield label come
// through intact.
QString q(const char* text) { return QString::fromUtf8(text); }
QString q(const std::string& text) { return QString::fromStdString(text); }

void set_up_dialog(QDialog& dialog, const char* name, const char* caption, int cx, int cy, const char* icon) {
  dialog.setObjectName(q(name));
  dialog.setModal(true);
  dialog.setWindowFlags(kDialogFrameFlags);
  size_dialog_in_dialog_units(dialog, cx, cy);
  dialog.setWindowTitle(q(caption));
  dialog.setWindowIcon(resource_icon(icon));
}

// lower() puts the box at the bottom of the stacking order, so the controls placed over it as its
// siblings are not hidden behind it.
QGroupBox* placed_group(QWidget* parent, const char* name, const char* title, const DialogUnitRect& at,
                        unsigned colour) {
  QGroupBox* box = coloured_group(q(title), parent, colour);
  box->setObjectName(q(name));
  place_in_dialog_units(*box, at);
  box->lower();
  return box;
}

// A tooltip is set only when one is given.
QRadioButton* placed_radio(QWidget* parent, const char* name, const char* text, const DialogUnitRect& at,
                           const char* tip = nullptr) {
  auto* button = new QRadioButton(q(text), parent);
  button->setObjectName(q(name));
  place_in_dialog_units(*button, at);
  if (tip != nullptr) button->setToolTip(q(tip));
  return button;
}

QLabel* placed_label(QWidget* parent, const char* name, const char* text, const DialogUnitRect& at) {
  auto* label = new QLabel(q(text), parent);
  label->setObjectName(q(name));
  place_in_dialog_units(*label, at);
  shrink_to_fit(*label);
  return label;
}

// The OK and Cancel of the choosers and the description dialogs: 8-point "Microsoft Sans Serif", bold in
// the description dialogs; Enter never presses them where it walks the fields.
OkCancelButtons model_buttons(QDialog& dialog, const DialogButtonPlace& ok, const DialogButtonPlace& cancel,
                              std::function<void()> on_ok, std::function<void()> on_cancel, bool bold,
                              EnterKey enter) {
  const OkCancelButtons buttons =
      add_ok_cancel_buttons(dialog, ok, cancel, std::move(on_ok), std::move(on_cancel), enter);
  const QFont font = resource_font("Microsoft Sans Serif", 8, bold);
  buttons.ok->setFont(font);
  buttons.cancel->setFont(font);
  return buttons;
}

// One choice among the buttons: a click clears the others (the buttons may sit in different boxes).
QButtonGroup* one_choice(QDialog* dialog, const std::vector<QRadioButton*>& buttons) {
  // QButtonGroup is exclusive by default, which is what clears the other buttons. Ids start at 1
  // in the order the buttons are passed, and the group is owned by the dialog.
  auto* group = new QButtonGroup(dialog);
  int id = 1;
  for (QRadioButton* b : buttons) group->addButton(b, id++);
  return group;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// INRA_TYPE_SELECT_DLG

INRA_TYPE_SELECT_DLG::INRA_TYPE_SELECT_DLG(QWidget* owner) : QDialog(owner) {
  set_up_dialog(*this, "INRA_Type_Select_Dlg", "Animal Type Selection", 208, 122, "COWCOW");
  GB_TSECIM = placed_group(this, "GB_TSECIM", "Ruminate Types", {4, 4, 136, 107}, kPaleBlue);
  RB_SVINEK = placed_radio(this, "RB_SVINEK", "Milking Cow", {12, 17, 120, 10});
  RB_BCOW = placed_radio(this, "RB_BCOW", "Beef Cow", {12, 32, 120, 10});
  RB_BEEFCATLE = placed_radio(this, "RB_BEEFCATLE", "Growing/Fattening Cattle", {12, 47, 120, 10});
  RB_CULCOW = placed_radio(this, "RB_CULCOW", "Cull Cow", {12, 62, 120, 10});
  RB_SUTEWE = placed_radio(this, "RB_SUTEWE", "Sheep", {12, 77, 120, 10}, "Sheep");
  RB_MILKGOAT = placed_radio(this, "RB_MILKGOAT", "Goat", {12, 92, 120, 10}, "Goat breeding/feeding");
  one_choice(this, {RB_SVINEK, RB_BCOW, RB_BEEFCATLE, RB_CULCOW, RB_SUTEWE, RB_MILKGOAT});
  const OkCancelButtons b = model_buttons(*this, {"PBTAMAM", 106, {148, 8, 54, 14}},
                                          {"PBIPTAL", 107, {148, 26, 54, 14}}, [this] { PBTAMAM(); },
                                          [this] { PBIPTAL(); }, false, EnterKey::PressesOk);
  OCCPBTAMAM = b.ok;
  OCCPBIPTAL = b.cancel;
  // POSTINIT: the dairy cow, whatever was chosen before.
  RB_SVINEK->setChecked(true);
}

// ITYPE follows the order of this array, 1 to 6: milking cow 1, beef cow 2, grow/fatten 3, cull
// cow 4, sheep 5, goat 6. run_inra_dialogs tests for 5 and 6.
void INRA_TYPE_SELECT_DLG::PBTAMAM() {
  const QRadioButton* const order[] = {RB_SVINEK, RB_BCOW, RB_BEEFCATLE, RB_CULCOW, RB_SUTEWE, RB_MILKGOAT};
  for (int i = 0; i < 6; ++i) {
    if (order[i]->isChecked()) {
      ITYPE = i + 1;
      break;
    }
  }
  accept();
}

// ITYPE 0 marks a cancelled choice; run_inra_dialogs checks the dialog's result rather than this
// value.
void INRA_TYPE_SELECT_DLG::PBIPTAL() {
  ITYPE = 0;
  QDialog::reject();
}

// ---------------------------------------------------------------------------------------------------
// The second-level choosers

InraStageChooser::InraStageChooser(QWidget* owner, const char* name, int cy, const Button& first,
                                   const Button& second, const QFont& button_font)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  // Frameless and without OK or Cancel: a click on either button both records the choice and
  // accepts the dialog.
  setObjectName(q(name));
  setModal(true);
  size_dialog_in_dialog_units(*this, 176, cy);
  // An odd height gives the extra unit to the second button: cy 25 makes the buttons 12 and 13
  // units high.
  const int half = cy / 2;
  const auto make = [&](const Button& b, const DialogUnitRect& at, int value) {
    auto* button = new QPushButton(q(b.text), this);
    button->setObjectName(q(b.name));
    button->setFont(button_font);
    if (b.tip != nullptr) button->setToolTip(q(b.tip));
    // With autoDefault off, Enter does not press whichever button has focus.
    button->setAutoDefault(false);
    place_in_dialog_units(*button, at);
    connect(button, &QPushButton::clicked, this, [this, value] {
      choice_ = value;
      accept();
    });
    return button;
  };
  // choice_ is 1 for the upper button and 2 for the lower; inra_kind turns that, with the first
  // choice, into a kind.
  first_ = make(first, {0, 0, 176, half}, 1);
  second_ = make(second, {0, half, 176, cy - half}, 2);
}

DAIRY_OR_GFINS_DLG::DAIRY_OR_GFINS_DLG(QWidget* owner)
    : InraStageChooser(owner, "Dairy_Or_GFins_Dlg", 25,
                       {"PB_SEWE", "Lactating / Suckling", "Lactating/pregnant sheep (bottle)"},
                       {"PB_GROW_FINISH", "Growing / Fattening", "Growing (breeding)/Fattening (lamb, yearling)"},
                       resource_font("Microsoft Sans Serif", 8)) {}

SVEREN_GROW_DLG::SVEREN_GROW_DLG(QWidget* owner)
    : InraStageChooser(owner, "SVeren_Grow_Dlg", 29, {"PB_SVEREN", "Lactating/Pregnant", nullptr},
                       {"PB_BGENC", "Growing/Breeding", nullptr}, dialog_font()) {}

// ---------------------------------------------------------------------------------------------------
// InraDescriptionDialog

InraDescriptionDialog::InraDescriptionDialog(QWidget* owner, const InraDialogDesc& desc)
    : QDialog(owner), desc_(desc) {
  // fields_ and lists_ keep pointers into desc.fields and desc.lists, so the desc must outlive the
  // dialog; every desc here is a namespace-scope constant.
  set_up_dialog(*this, desc.name, desc.caption, desc.cx, desc.cy, "ZEKTOD");
  for (const InraGroupBox& g : desc.groups) {
    groups_.emplace_back(g.name, placed_group(this, g.name, g.title, g.at, g.colour));
  }
  for (const InraNumberField& f : desc.fields) {
    QLabel* label = placed_label(this, f.label_name, f.label, f.label_at);
    // The event filter routes the field's Enter, focus-in and focus-out through eventFilter.
    auto* edit = new QVSLE(this);
    edit->setObjectName(q(f.name));
    if (f.tip != nullptr) edit->setToolTip(q(f.tip));
    place_in_dialog_units(*edit, f.field_at);
    label->setBuddy(edit);
    edit->installEventFilter(this);
    fields_.emplace_back(&f, edit);
    // CHGALPHA2 on every change, typed or written by the dialog; the guard keeps the write-back from
    // being cleaned twice.
    connect(edit, &QLineEdit::textChanged, this, [this, edit] {
      // setText inside this handler emits textChanged again; the flag makes that nested call
      // return at once. POSTINIT is what turns the flag on.
      if (!LEDITCLEAN) return;
      LEDITCLEAN = false;
      const QString cleaned = q(CHGALPHA2(edit->text().toStdString()));
      if (cleaned != edit->text()) edit->setText(cleaned);
      edit->setCursorPosition(static_cast<int>(edit->text().size()));
      LEDITCLEAN = true;
    });
  }
  for (const InraItemList& l : desc.lists) {
    QLabel* label = placed_label(this, l.label_name, l.label, l.label_at);
    auto* box = new QVCOMBOBOX(this);
    box->setObjectName(q(l.name));
    if (l.tip != nullptr) box->setToolTip(q(l.tip));
    // Items keep the order of l.items, and POSTINIT's 1-based start_item indexes into it.
    for (const char* item : l.items) box->addItem(q(item));
    place_in_dialog_units(*box, l.field_at);
    label->setBuddy(box);
    box->installEventFilter(this);
    lists_.emplace_back(&l, box);
  }
  const auto ok_handler = [this] { PBTAMAM(); };
  const auto cancel_handler = [this] { PBIPTAL(); };
  // Icons gives the shared OK and Cancel with Enter moving on between fields. Plain gives two
  // ordinary push buttons, and any other value makes Cancel a CANCELPUSHBUTTON.
  if (desc.buttons == InraDialogDesc::Buttons::Icons) {
    const OkCancelButtons b =
        model_buttons(*this, {desc.ok_name, 0, desc.ok_at}, {desc.cancel_name, 0, desc.cancel_at}, ok_handler,
                      cancel_handler, true, EnterKey::MovesOn);
    OCCPBTAMAM = b.ok;
    OCCPBIPTAL = b.cancel;
  } else {
    const auto make = [this](QPushButton* button, const char* name, const char* tip, const DialogUnitRect& at,
                             auto handler) {
      button->setObjectName(q(name));
      button->setToolTip(q(tip));
      button->setAutoDefault(false);
      button->setFont(resource_font("Microsoft Sans Serif", 8, true));
      place_in_dialog_units(*button, at);
      connect(button, &QPushButton::clicked, this, handler);
      return button;
    };
    OCCPBTAMAM = make(new QPushButton(this), desc.ok_name, "Okey", desc.ok_at, ok_handler);
    QPushButton* cancel = desc.buttons == InraDialogDesc::Buttons::Plain
                              ? new QPushButton(this)
                              : new CANCELPUSHBUTTON(this, 0, q(desc.cancel_text));
    OCCPBIPTAL = make(cancel, desc.cancel_name, "Cancel", desc.cancel_at, cancel_handler);
  }
  // Set last, so the desc's texts replace whatever the button constructors wrote.
  OCCPBTAMAM->setText(q(desc.ok_text));
  OCCPBIPTAL->setText(q(desc.cancel_text));
}

// Each subclass calls this once its own controls exist. setText fires textChanged with the guard
// already on, so start texts pass through CHGALPHA2. A list's start_item 2 selects index 1.
void InraDescriptionDialog::POSTINIT() {
  LEDITCLEAN = true;
  for (const auto& [f, edit] : fields_) edit->setText(q(f->start));
  for (const auto& [l, box] : lists_) box->setCurrentIndex(l->start_item - 1);
}

// A linear search by name that returns nullptr when nothing matches. Several callers dereference
// the result at once, so the names they pass must appear in the desc.
QLineEdit* InraDescriptionDialog::field(const char* name) const {
  for (const auto& [f, edit] : fields_) {
    if (std::string_view(f->name) == name) return edit;
  }
  return nullptr;
}

QComboBox* InraDescriptionDialog::list(const char* name) const {
  for (const auto& [l, box] : lists_) {
    if (std::string_view(l->name) == name) return box;
  }
  return nullptr;
}

QGroupBox* InraDescriptionDialog::group(const char* name) const {
  for (const auto& [n, box] : groups_) {
    if (std::string_view(n) == name) return box;
  }
  return nullptr;
}

QRadioButton* InraDescriptionDialog::radio(const char* name, const char* text, const DialogUnitRect& at,
                                           const char* tip) {
  return placed_radio(this, name, text, at, tip);
}

// Fields are searched before lists. An unknown name gives an empty string, which number() then
// reads through problem_text::val.
std::string InraDescriptionDialog::text(const char* name) const {
  if (const QLineEdit* edit = field(name)) return problem_text::trim(edit->text().toStdString());
  if (const QComboBox* box = list(name)) return problem_text::trim(box->currentText().toStdString());
  return {};
}

double InraDescriptionDialog::number(const char* name) const { return problem_text::val(text(name)); }

bool InraDescriptionDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // The dialogs' keyboard mode: Enter moves on, as Tab does.
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The keypress is consumed, so the dialog never sees Enter as pressing a default button.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched->isWidgetType()) {
      focusNextChild();
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    // Remembers the text at entry, so field_left can tell a real edit from merely passing through.
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) entered_text_ = edit->text().toStdString();
  }
  if (event->type() == QEvent::FocusOut) {
    // Another window taking the focus (a box, a menu) is not leaving the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      // Only fields listed in the desc are formatted on leaving. A field a subclass adds itself,
      // such as the beef cow's calving date, is left as typed.
      for (const auto& [f, edit] : fields_) {
        if (watched == edit) leave(edit, f->decimals);
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// An empty field stays empty rather than being formatted; otherwise SDAYA reformats the text with
// the field's decimals before field_left compares it.
void InraDescriptionDialog::leave(QLineEdit* edit, int decimals) {
  const std::string before = edit->text().toStdString();
  if (problem_text::trim(before).empty()) return;
  edit->setText(q(SDAYA(before, decimals)));
  field_left(entered_text_, edit->text().toStdString());
}

// The warning comes first; then the focus returns to the offending control and, for a line edit,
// its text is selected so typing replaces it.
void InraDescriptionDialog::refuse(QWidget* control, const std::string& message) {
  UYARI(window_handle(this), "Warning...", message);
  control->setFocus();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}

// An empty required field only gets the focus, with no message, and disabled fields are skipped
// there. The not_zero checks run whether or not a field is enabled and refuse any value at or
// below 0, so a beef weight of "0" brings the warning.
bool InraDescriptionDialog::ALLOK() {
  for (const char* name : desc_.required) {
    QLineEdit* edit = field(name);
    if (edit != nullptr && edit->isEnabled() && edit->text().trimmed().isEmpty()) {
      edit->setFocus();
      return false;
    }
  }
  for (const InraZeroRefusal& z : desc_.not_zero) {
    if (number(z.field) <= 0) {
      refuse(field(z.field), z.message);
      return false;
    }
  }
  return true;
}

// Order matters: the common checks, then the kind's own check, then saved(). A failure leaves the
// dialog open with nothing saved.
void InraDescriptionDialog::PBTAMAM() {
  if (!ALLOK() || !kind_check()) return;
  saved();
  accept();
}

void InraDescriptionDialog::PBIPTAL() { cancel(); }

// ---------------------------------------------------------------------------------------------------
// SVEREN_INEK_DLG

namespace {

// The label sits 2 units lower than the 12-unit field so their texts line up.
constexpr DialogUnitRect cow_label(int x, int y) { return {x, y + 2, 92, 10}; }
constexpr DialogUnitRect cow_field(int x, int y) { return {x, y, 40, 12}; }

const InraDialogDesc kDairyCow{
    "Sveren_Inek_Dlg",
    "Milking Cow",
    256,
    232,
    {{"GB_LAKTA", "Lactation/yield:", {4, 92, 148, 110}, kPaleYellow},
     {"GB_GDOGUM", "Pregnancy/birth:", {156, 92, 96, 78}, kPaleGreen}},
    {{"SLE_YAS", "FT_AGE", "Age (month):", cow_label(8, 40), cow_field(102, 40), 1, " 40.0 ", "Calving age"},
     {"SLE_AGIRLIK", "FT_AGIRLIK", "Weight (kg)", cow_label(8, 56), cow_field(102, 56), 1, "",
      "Actual live weight of the cow"},
     {"SLE_VUKONSKO", "FT_VKSKORU", "Condition score (0-5):", cow_label(8, 72), cow_field(102, 72), 1, "2.5",
      "Body condition score at calving"},
     {"SLE_SVERIM", "FT_SVERIMI", "Milk yield (kg/gün):", cow_label(10, 106), cow_field(104, 106), 1, "",
      "Milk yield"},
     {"SLE_SYAGI", "FT_SYAGI", "Milk fat (g/kg):", cow_label(10, 124), cow_field(104, 124), 1, " 38.0 ", "Milk fat"},
     {"SLE_SPROTEIN", "FT_SPROTE", "Milk protein (g/kg):", cow_label(10, 142), cow_field(104, 142), 1, " 33.0 ",
      "Milk protein"},
     {"SLE_WOL", "FT_WOL", "Lactation (week):", cow_label(10, 160), cow_field(104, 160), 1, "",
      "Time spent in lactation, on 305 days"},
     {"SLE_PSVERIM", "FT_PMY", "PMY (kg/day):", cow_label(10, 178), cow_field(104, 178), 1, " 45.0 ",
      "Peak milk yield"},
     {"SLE_TOHASIM", "FT_TOHASIM", "Insem./Graft. (Week):", {162, 104, 86, 10}, {162, 116, 40, 12}, 1, " 13.0 ",
      "Pregnancy onset time after birth"},
     {"SLE_BUDOAG", "FT_BUZ_DAGIR", "Calf birth weight (kg):", {162, 134, 86, 10}, {162, 146, 40, 12}, 1, " 42.0 ",
      "Calf birth weight"}},
    {{"CB_PARITE", "FT_PARITE", "Parity:", {110, 8, 40, 10}, {152, 6, 98, 12}, {"First birth", "More than one"}, 2,
      "First or multiple births"},
     {"CB_AKTIVITE", "FT_AKTIVITE", "Activity:", {110, 24, 40, 10}, {152, 22, 98, 12},
      {"In the barn: tied", "In the barn: free", "In the pasture: flat land", "In the pasture: hilly/long distance",
       "In the pasture: mountainous"},
      1, "Choice of physical activity"}},
    {"SLE_AGIRLIK", "SLE_TOHASIM", "SLE_SVERIM", "SLE_PSVERIM", "SLE_YAS", "SLE_VUKONSKO", "SLE_BUDOAG", "SLE_SYAGI",
     "SLE_SPROTEIN", "SLE_WOL"},
    {{"SLE_AGIRLIK", "Weight (kg): the live weight must be greater than 0!"}},
    "PB_KAYDET",
    "&Save",
    {196, 192, 54, 14},
    "PBIPTAL",
    "Cancel",
    {196, 210, 54, 14}};

// Must list the same texts, in the same order, as CB_AKTIVITE's items: inputs() matches by text
// and gives 1 to 5, or 0 if nothing matches.
constexpr const char* kActivities[] = {"In the barn: tied", "In the barn: free", "In the pasture: flat land",
                                       "In the pasture: hilly/long distance", "In the pasture: mountainous"};

}  // namespace

// POSTINIT and the initial check come before the change signals are connected, and LDEFCHANGED is
// cleared at the end, so the starting values never count as a change.
SVEREN_INEK_DLG::SVEREN_INEK_DLG(QWidget* owner) : InraDescriptionDialog(owner, kDairyCow) {
  RB_SVEREN = radio("RB_SVEREN", "Lactating", {10, 8, 80, 10}, "Lactating cow");
  RB_KURUDA = radio("RB_KURUDA", "Dry Cow", {10, 22, 80, 10}, "Dry cow");
  one_choice(this, {RB_SVEREN, RB_KURUDA});
  OCCPBTAMAM->setToolTip(QStringLiteral("Save"));
  POSTINIT();
  // setChecked does not emit clicked, so this does not set LDEFCHANGED even apart from the
  // ordering.
  RB_SVEREN->setChecked(true);
  // A click on either button or another list item changes the description; a typed text counts only
  // when its field is left.
  for (QRadioButton* b : {RB_SVEREN, RB_KURUDA}) {
    connect(b, &QRadioButton::clicked, this, [this] { LDEFCHANGED = true; });
  }
  for (const char* name : {"CB_PARITE", "CB_AKTIVITE"}) {
    connect(list(name), &QComboBox::currentIndexChanged, this, [this] { LDEFCHANGED = true; });
  }
  LDEFCHANGED = false;
}

// Both texts are compared at one decimal, so entering "40" where "40.0" stood counts as no change.
void SVEREN_INEK_DLG::field_left(const std::string& entered, const std::string& left) {
  // A value changed since the field was entered; passing through it changes nothing.
  if (SDAYA(entered, 1) != SDAYA(left, 1)) LDEFCHANGED = true;
}

// IRESULT 1 is what run_inra_dialogs takes as saved.
void SVEREN_INEK_DLG::DOKAYDET() {
  IRESULT = 1;
  LDEFCHANGED = false;
}

void SVEREN_INEK_DLG::DOIPTAL() {
  IRESULT = 0;
  LDEFCHANGED = false;
}

// With no change, or on No, IRESULT becomes 0 and the dialog closes. On Yes, if PBTAMAM's checks
// fail the dialog stays open and IRESULT is left as it was.
void SVEREN_INEK_DLG::cancel() {
  if (LDEFCHANGED) {
    const BoxAnswer answer = ask(window_handle(this), "Warning...",
                                 "Animal definitions have changed.\n\nDo you want to save?", BoxButtons::YesNo,
                                 BoxAnswer::No);
    if (answer == BoxAnswer::Yes) {
      // Yes saves as Save does: an empty or impossible field keeps the dialog open, there.
      PBTAMAM();
      return;
    }
  }
  DOIPTAL();
  QDialog::reject();
}

// ISVOKUR is 1 for lactating and 2 for dry; IPARITE is 1 for "First birth" and 2 for anything
// else.
DairyCowInputs SVEREN_INEK_DLG::inputs() const {
  DairyCowInputs in;
  in.ISVOKUR = RB_SVEREN->isChecked() ? 1 : 2;
  in.IPARITE = text("CB_PARITE") == "First birth" ? 1 : 2;
  in.IAKTIV = 0;
  for (int i = 0; i < 5; ++i) {
    if (text("CB_AKTIVITE") == kActivities[i]) in.IAKTIV = i + 1;
  }
  in.age = number("SLE_YAS");
  in.live_weight = number("SLE_AGIRLIK");
  in.bcs = number("SLE_VUKONSKO");
  in.milk_yield = number("SLE_SVERIM");
  in.peak_milk = number("SLE_PSVERIM");
  in.milk_fat = number("SLE_SYAGI");
  in.milk_protein = number("SLE_SPROTEIN");
  in.lactation_week = number("SLE_WOL");
  in.insemination_week = number("SLE_TOHASIM");
  in.calf_birth_weight = number("SLE_BUDOAG");
  return in;
}

// ---------------------------------------------------------------------------------------------------
// BEEF_COW_WIND

namespace {

constexpr DialogUnitRect beef_label(int y) { return {6, y + 2, 78, 10}; }
constexpr DialogUnitRect beef_field(int y) { return {86, y, 44, 12}; }

const InraDialogDesc kBeefCow{
    "Beef_Cow_Wind",
    "Beef Cow",
    252,
    155,
    {{"GB_GDOG", "Pregnancy/Birth:", {142, 42, 106, 84}, kPaleGreen}},
    {{"SLE_BW", "FT_BW", "Live weight (kg):", beef_label(26), beef_field(26), 2, "", "Live weight"},
     {"SLE_CAA", "FT_CAA", "Weight gain (kg/day):", beef_label(44), beef_field(44), 3, "", "Live weight gain"},
     {"SLE_BCS", "FT_BCS", "Condition score (0-5):", beef_label(62), beef_field(62), 2, " 2.50 ", "Condition score"},
     {"SLE_MY", "FT_MY", "Milk yield (kg/day):", beef_label(80), beef_field(80), 2, "", "Milk yield"},
     {"SLE_DG", "FT_GS", "Pregnancy (day):", {148, 58, 58, 10}, {206, 56, 38, 12}, 2, "", "Pregnancy duration"},
     {"SLE_CBW", "FT_BDA", "Calf birth weight (kg):", {148, 76, 58, 10}, {206, 74, 38, 12}, 2, " 47.00 ",
      "Calf birth weight"}},
    {{"CB_ISEC", "FT_IRK", "Breed:", beef_label(8), {86, 8, 56, 12}, {"Limousin", "Dairy cross", "Other breed"}, 1,
      "Breed selection"},
     {"CB_PARI", "FT_PAR", "Parity:", {148, 8, 30, 10}, {180, 6, 68, 12}, {"First birth", "More than one"}, 2,
      "First/more births"},
     {"CB_ACTIVITE", "FT_ACTIVITE", "Activity:", {148, 24, 30, 10}, {180, 22, 68, 12}, {"Inside", "In the pasture"},
      1, "Activity"}},
    {"SLE_BW", "SLE_CAA", "SLE_MY", "SLE_DG", "SLE_CBW", "SLE_BCS"},
    // The model divides by the live weight.
    {{"SLE_BW", "Live weight (kg): the live weight must be greater than 0!"}},
    "PB_TAMAM",
    "&Ok",
    {70, 134, 54, 14},
    "PB_IPTAL",
    "&Cancel",
    {128, 134, 54, 14}};

// The breeds as the list shows them and as the model knows them.
constexpr const char* kBeefBreeds[] = {"Limousin", "Dairy Cross", "Other breed"};

}  // namespace

// SLE_BDT is built here rather than from the desc, so it is outside fields_: it is neither
// required-checked nor formatted on leaving, and only kind_check validates it.
BEEF_COW_WIND::BEEF_COW_WIND(QWidget* owner, const CivilDate& today)
    : InraDescriptionDialog(owner, kBeefCow), today_(today) {
  auto* label = new QLabel(QStringLiteral("Calf birth date (dd/mm/yy):"), this);
  label->setObjectName(QStringLiteral("FT_BDT"));
  label->setWordWrap(true);
  place_in_dialog_units(*label, {148, 92, 58, 20});
  SLE_BDT = new QVSLE(this);
  SLE_BDT->setObjectName(QStringLiteral("SLE_BDT"));
  SLE_BDT->setToolTip(QStringLiteral("Calf birth date"));
  // The two slashes stay where they are; the digits are typed round them.
  SLE_BDT->setInputMask(QStringLiteral("99/99/99;_"));
  SLE_BDT->setMaxLength(8);
  place_in_dialog_units(*SLE_BDT, {206, 94, 38, 12});
  label->setBuddy(SLE_BDT);
  SLE_BDT->installEventFilter(this);
  // In the tab chain after the calf's weight.
  setTabOrder(field("SLE_CBW"), SLE_BDT);
  // Called after SLE_BDT exists, so POSTINIT's starting values apply once everything is built.
  POSTINIT();
}

bool BEEF_COW_WIND::kind_check() {
  // A date the model cannot place (empty, impossible, in a later year or two years back) is refused
  // here, while the user can still mend it.
  const std::optional<CivilDate> date = parse_calving_date(SLE_BDT->text().trimmed().toStdString());
  if (!date || !months_since_calving(today_, *date)) {
    refuse(SLE_BDT, kIncorrectBirthDateText);
    return false;
  }
  // calving_ is set only when the check passes, so inputs() after an accepted dialog always has a
  // checked date.
  calving_ = *date;
  return true;
}

BeefCowInputs BEEF_COW_WIND::inputs() const {
  BeefCowInputs in;
  // The breed comes from kBeefBreeds by index, not from the list's text; an index outside 0 to 2,
  // such as -1 with no item chosen, gives an empty breed.
  const int breed = list("CB_ISEC")->currentIndex();
  in.breed = breed >= 0 && breed < 3 ? kBeefBreeds[breed] : "";
  in.live_weight = number("SLE_BW");
  in.gain = number("SLE_CAA");
  in.milk = number("SLE_MY");
  in.pregnancy_days = number("SLE_DG");
  in.calf_birth_weight = number("SLE_CBW");
  in.bcs = number("SLE_BCS");
  in.parity = text("CB_PARI");
  in.activity = text("CB_ACTIVITE");
  in.calving = calving_;
  in.today = today_;
  return in;
}

// ---------------------------------------------------------------------------------------------------
// INRA_TS_FORM

INRA_TS_FORM::INRA_TS_FORM(QWidget* owner) : QDialog(owner) {
  set_up_dialog(*this, "INRA_TS_Form", "Selecting Fattening/Growing Cattle Type", 296, 284, "ZEKTOD");
  placed_group(this, "GB_GF", "Reference Cattle Types:", {4, 4, 236, 276}, kPaleGreen);
  placed_label(this, "FT_FCATLE", "Beef Cattle (UFV system)", {10, 16, 200, 10});
  placed_label(this, "FIXEDTEXT1", "Young Bulls (8-20 Months)", {18, 30, 200, 10});
  placed_label(this, "FIXEDTEXT2", "Growing Cattle (UFL system)", {10, 158, 200, 10});
  // Holds 14 names, indexed by type - 1.
  static constexpr const char* kNames[] = {"RB_YUKBOY_LMATU", "RB_LMATU",         "RB_MMATU",         "RB_LBREEDS",
                                           "RB_LMATU_STEERS", "RB_EMATU_STEERS",  "RB_LMATU_HEIFERS", "RB_BB_DSTEERS",
                                           "RB_BB_DHEIFERS",  "RB_LMATU_MALES",   "RB_EMATU_MALES",   "RB_EMATU_HEIFERS",
                                           "RB_LHEIFERS",     "RB_BBC_DB_HEIFERS"};
  for (int type = 1; type <= kReferenceTypes; ++type) {
    // The young bulls are indented under their heading; the UFL types follow their own heading.
    const int x = type <= 4 ? 30 : 18;
    // Type 1 lands at (30, 42) and type 4 at (30, 78). Types 5 to 9 run from (18, 92) to (18,
    // 140), and type 10 starts the UFL block at (18, 170).
    const int y = type <= 4 ? 42 + 12 * (type - 1) : type <= 9 ? 92 + 12 * (type - 5) : 170 + 12 * (type - 10);
    types.push_back(placed_radio(this, kNames[type - 1], reference_type(type).caption, {x, y, 216, 10}));
  }
  group_ = one_choice(this, types);
  const OkCancelButtons b = model_buttons(*this, {"PB_TAMAM", 117, {244, 8, 48, 14}},
                                          {"PB_IPTAL", 118, {244, 26, 48, 14}}, [this] { PBTAMAM(); },
                                          [this] { PBIPTAL(); }, true, EnterKey::PressesOk);
  OCCPB_TAMAM = b.ok;
  OCCPB_IPTAL = b.cancel;
  // The first type starts checked, so PBTAMAM always sets ITYPE and SRADES.
  types.front()->setChecked(true);
}

void INRA_TS_FORM::PBTAMAM() {
  for (int type = 1; type <= kReferenceTypes; ++type) {
    if (types[type - 1]->isChecked()) {
      ITYPE = type;
      SRADES = reference_type(type).caption;
      break;
    }
  }
  accept();
}

void INRA_TS_FORM::PBIPTAL() { QDialog::reject(); }

// ---------------------------------------------------------------------------------------------------
// GF_ANIDESC_DLG

namespace {

const InraDialogDesc kGrowFinish{
    "GF_AniDesc_DLG",
    "Growing/Fattening",
    329,
    144,
    {},
    {{"SLE_AAGE", "FT_AAGE", "Age (month):", {8, 34, 68, 10}, {80, 32, 50, 12}, 2, "", "Age"},
     {"SLE_AGIRLIK", "FT_AGIRLIK", "Weight (kg):", {146, 34, 56, 10}, {204, 32, 50, 12}, 2},
     {"SLE_ADG", "FT_ADG", "Weight gain (kg/day):", {118, 52, 84, 10}, {204, 50, 50, 12}, 2}},
    {},
    {"SLE_AAGE", "SLE_AGIRLIK", "SLE_ADG"},
    {{"SLE_AGIRLIK", "Weight (kg): the live weight must be greater than 0!"}},
    "PB_TAMAM",
    "&Ok",
    {268, 8, 56, 14},
    "PB_IPTAL",
    "&Cancel",
    {268, 26, 56, 14}};

}  // namespace

// type_ is kept for kind_check's mature weight and weight range. The reference caption is shown
// read-only and outside the tab chain.
GF_ANIDESC_DLG::GF_ANIDESC_DLG(QWidget* owner, int type, const std::string& reference)
    : InraDescriptionDialog(owner, kGrowFinish), type_(type) {
  placed_label(this, "FT_RHAVAN", "Reference animal:", {8, 12, 68, 10});
  SLE_RANIMAL = new QVSLE(this);
  SLE_RANIMAL->setObjectName(QStringLiteral("SLE_RANIMAL"));
  SLE_RANIMAL->setReadOnly(true);
  place_in_dialog_units(*SLE_RANIMAL, {80, 10, 180, 12});
  SLE_RANIMAL->setFocusPolicy(Qt::NoFocus);
  POSTINIT();
  SLE_RANIMAL->setText(q(reference));
  // The focus starts on age, since the reference animal field cannot take it.
  field("SLE_AAGE")->setFocus();
}

bool GF_ANIDESC_DLG::kind_check() {
  // Beyond the reference animal's mature weight its growth curve gives no gain.
  const double mature = mature_weight(type_);
  // Equal to the mature weight is refused too.
  if (number("SLE_AGIRLIK") >= mature) {
    refuse(field("SLE_AGIRLIK"), "Weight (kg): the live weight must be below the reference animal's mature weight (" +
                                     problem_text::trim(description_number(mature, 8, 1)) + " kg)!");
    return false;
  }
  // Near the mature weight (and at very small weights) a gain the reference animal cannot make gives a
  // negative protein requirement and an energy without bound: refused while the user can mend it.
  const double weight = number("SLE_AGIRLIK"), gain = number("SLE_ADG");
  // Trims the wide number so it reads well inside the message.
  const auto kg = [](double v, int decimals) { return problem_text::trim(description_number(v, 10, decimals)); };
  const std::optional<WeightRange> range = accepted_weights(type_, gain);
  if (!range) {
    refuse(field("SLE_ADG"), "Weight gain (kg/day): the reference animal cannot gain " + kg(gain, 2) +
                                 " kg/day at any weight!");
    return false;
  }
  // Both bounds are strict: a weight equal to `largest` or to `smallest` is refused.
  if (weight >= range->largest) {
    refuse(field("SLE_AGIRLIK"), "Weight (kg): at a gain of " + kg(gain, 2) + " kg/day the live weight must be below " +
                                     kg(range->largest, 1) + " kg for this reference animal!");
    return false;
  }
  if (weight <= range->smallest) {
    refuse(field("SLE_AGIRLIK"), "Weight (kg): at a gain of " + kg(gain, 2) + " kg/day the live weight must be above " +
                                     kg(range->smallest, 1) + " kg for this reference animal!");
    return false;
  }
  return true;
}

GrowFinishInputs GF_ANIDESC_DLG::inputs() const {
  GrowFinishInputs in;
  in.type = type_;
  in.age = number("SLE_AAGE");
  in.live_weight = number("SLE_AGIRLIK");
  in.gain = number("SLE_ADG");
  in.reference_animal = problem_text::trim(SLE_RANIMAL->text().toStdString());
  return in;
}

// ---------------------------------------------------------------------------------------------------
// CULL_COW_FORM

namespace {

constexpr DialogUnitRect cull_label(int y) { return {8, y + 2, 80, 10}; }
constexpr DialogUnitRect cull_field(int y) { return {90, y, 50, 12}; }

// Only lists and no number fields, with empty required and not_zero lists, so ALLOK always passes;
// values can only be picked from what the table fills in.
const InraDialogDesc kCullCow{
    "Cull_Cow_Form",
    "Cull Cow",
    233,
    147,
    {},
    {},
    {{"CB_TIPI", "FT_TIP", "Type:", cull_label(8), {90, 8, 60, 12}, {"Beef breed", "Dairy breed"}, 1,
      "Breed type selection"},
     {"CB_CAGIR", "FT_CA", "Live weight (kg):", cull_label(26), cull_field(26), {}, 1, "Live weight"},
     {"CB_ADG", "FT_ADG", "Weight gain (kg/day):", cull_label(44), cull_field(44), {}, 1, "Weight gain, kg/day"},
     {"CB_BCS", "FT_BCS", "Condition score (0-5):", cull_label(62), cull_field(62), {}, 1, "Condition score"},
     {"CB_AGE", "FT_YAS", "Age (year):", cull_label(80), cull_field(80), {}, 1, "Age, year"},
     {"CB_SIZE", "FT_SIZE", "Height (size)", {158, 10, 70, 10}, {158, 22, 70, 12}, {"Mini", "Small", "Middle", "High"},
      1, "Height"}},
    {},
    {},
    "PB_TAMAM",
    "&Ok",
    {114, 126, 54, 14},
    "PB_IPTAL",
    "&Cancel",
    {172, 126, 54, 14},
    InraDialogDesc::Buttons::Plain};

// Weights and ages show as whole numbers, gains and scores with one decimal.
void fill(QComboBox* box, const std::vector<double>& values, int decimals) {
  // Resets the choice to the first value each time the list is filled.
  box->clear();
  for (double v : values) box->addItem(q(problem_text::trim(description_number(v, 8, decimals))));
  box->setCurrentIndex(0);
}

}  // namespace

// The score list is filled once from the beef table and is not refilled by type_chosen.
CULL_COW_FORM::CULL_COW_FORM(QWidget* owner) : InraDescriptionDialog(owner, kCullCow) {
  POSTINIT();
  const CullCowTable& beef = cull_cow_table(false);
  fill(list("CB_BCS"), beef.scores, 1);
  type_chosen();
  connect(list("CB_TIPI"), &QComboBox::currentIndexChanged, this, [this] { type_chosen(); });
}

void CULL_COW_FORM::type_chosen() {
  // The score and height lists keep their items and choice.
  const CullCowTable& t = cull_cow_table(list("CB_TIPI")->currentIndex() == 1);
  fill(list("CB_CAGIR"), t.weights, 0);
  fill(list("CB_ADG"), t.gains, 1);
  fill(list("CB_AGE"), t.ages, 0);
}

CullCowInputs CULL_COW_FORM::inputs() const {
  const bool dairy = list("CB_TIPI")->currentIndex() == 1;
  const CullCowTable& t = cull_cow_table(dairy);
  // List indices, not texts, choose the table entries cull_cow_energy reads.
  const auto at = [this](const char* name) { return static_cast<std::size_t>(list(name)->currentIndex()); };
  CullCowInputs in;
  in.type = t.type;
  in.live_weight = number("CB_CAGIR");
  in.gain = number("CB_ADG");
  in.bcs = number("CB_BCS");
  in.age = number("CB_AGE");
  in.size = text("CB_SIZE");
  in.energy_need = cull_cow_energy(t, at("CB_CAGIR"), at("CB_ADG"), at("CB_BCS"), at("CB_AGE"), at("CB_SIZE"));
  return in;
}

// ---------------------------------------------------------------------------------------------------
// The model's dialogue

namespace {

// Only an accepted dialog yields inputs; a closed or cancelled one yields nothing.
template <class Dialog>
std::optional<InraInputs> accepted_inputs(Dialog& dialog) {
  if (run_modal(dialog) != QDialog::Accepted) return std::nullopt;
  return InraInputs{dialog.inputs()};
}

}  // namespace

std::optional<InraInputs> run_inra_dialogs(WindowHandle owner, const std::tm& today) {
  QWidget* const parent = owner_widget(owner);
  INRA_TYPE_SELECT_DLG chooser(parent);
  // A cancelled type chooser ends the whole dialogue with nothing.
  if (run_modal(chooser) != QDialog::Accepted) return std::nullopt;
  int second = 0;
  if (chooser.ITYPE == 5) {
    DAIRY_OR_GFINS_DLG sheep(parent);
    // The stage choosers' run results are not checked; the value read afterwards goes to
    // inra_kind, which decides whether the pair names a kind.
    run_modal(sheep);
    second = sheep.IKTYPE();
  } else if (chooser.ITYPE == 6) {
    SVEREN_GROW_DLG goat(parent);
    run_modal(goat);
    second = goat.ITYPE();
  }
  const std::optional<InraKind> kind = inra_kind(chooser.ITYPE, second);
  if (!kind) return std::nullopt;
  // A kind that is defined but marked unavailable shows a notice and returns nothing, without
  // opening its dialog.
  if (!inra_kind_row(*kind).available) {
    notice_box(owner, "Warning...", kModelNotAvailableText);
    return std::nullopt;
  }
  switch (*kind) {
    case InraKind::DairyCow: {
      SVEREN_INEK_DLG dialog(parent);
      run_modal(dialog);
      // The cow's dialog reports through IRESULT: Yes to its question saves too.
      if (dialog.IRESULT == 0) return std::nullopt;
      return InraInputs{dialog.inputs()};
    }
    case InraKind::BeefCow: {
      // The beef cow's calving date is checked against this date, converted from the caller's
      // std::tm.
      BEEF_COW_WIND dialog(parent, civil_date(today));
      return accepted_inputs(dialog);
    }
    case InraKind::GrowFinish: {
      // Grow/finish is two dialogs: the reference type first, then the description, which receives
      // the type number and its caption.
      INRA_TS_FORM type(parent);
      if (run_modal(type) != QDialog::Accepted) return std::nullopt;
      GF_ANIDESC_DLG dialog(parent, type.ITYPE, type.SRADES);
      return accepted_inputs(dialog);
    }
    case InraKind::CullCow: {
      CULL_COW_FORM dialog(parent);
      return accepted_inputs(dialog);
    }
    case InraKind::Ewe: {
      SEWE_SD_DLG dialog(parent);
      return accepted_inputs(dialog);
    }
    case InraKind::Lamb: {
      LAMB_GFINISH_DLG dialog(parent);
      return accepted_inputs(dialog);
    }
    case InraKind::DairyGoat: {
      DAIRY_GOAT_DWIND dialog(parent);
      return accepted_inputs(dialog);
    }
    case InraKind::YoungGoat: {
      GROW_YGOAT_WIND dialog(parent);
      return accepted_inputs(dialog);
    }
  }
}

void install_inra_models() {
  // Registered without a clock, so report dates come from report_clock_now.
  register_inra_models(run_inra_dialogs);
  // The shell's report command: the open windows close first, then the same choice in report mode.
  shell_commands().add("INRA_NUT_REQ_REP", [](ShellHost& host) {
    host.CLOSEWINDOWSEXIST();
    // Runs only if the INRA entry is registered; mode 2 makes it write and show a report and add
    // no rows.
    if (const RequirementModelEntry* entry = requirement_models().find(RequirementModelKind::INRA)) {
      (*entry)(window_handle(host.widget()), 2);
    }
  });
}

}  // namespace zelk::inra
