/*
 * Builds the two report-parameter dialogs and moves values between their widgets and a session
 * object. Each constructor lays out the widgets in dialog units, hooks every edit to a shared
 * FieldStepper and to session_.EDITCHANGE, and lets the session rework the capacity or animal
 * count when that field is left. POSTINIT then fills the widgets from the session. OK copies the
 * widgets into the session and keeps what session_.PBTAMAM() returns, while every other way out
 * goes through reject to session_.PBIPTAL. The exported entry points run a dialog modally and hand
 * back its values only when it ended with 1.
 */
#include "solver/ui/kyparmgir_win.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"

namespace zelk {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QLineEdit* e) { return e->text().toStdString(); }

template <class W, class... Args>
W* make(QWidget* parent, const DialogUnitRect& rect, Args&&... args) {
  // Qt widget constructors take the parent last, so the forwarded arguments come first; the parent
  // then owns and deletes the widget.
  W* w = new W(std::forward<Args>(args)..., parent);
  place_in_dialog_units(*w, rect);
  return w;
}

QLabel* label(QWidget* parent, const char* text, const DialogUnitRect& rect) {
  return make<QLabel>(parent, rect, QString::fromUtf8(text));
}

QPushButton* button(QWidget* parent, const char* text, const char* tip, const DialogUnitRect& rect) {
  QPushButton* b = make<QPushButton>(parent, rect, QString::fromUtf8(text));
  b->setToolTip(QString::fromUtf8(tip));
  return b;
}

}  // namespace

bool FieldStepper::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are handled; every other event goes on to the watched widget untouched.
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (widget == nullptr || widget->window() == nullptr) return false;
  // Returning true keeps the key from both the edit and the dialog, so Enter moves to the next
  // field instead of pressing the default OK button.
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
    widget->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    return true;
  }
  if (key == Qt::Key_Up) {
    widget->previousInFocusChain()->setFocus(Qt::BacktabFocusReason);
    return true;
  }
  return false;
}

// --- KYPARMGIR_WIN ------------------------------------------------------------------------------

KYPARMGIR_WIN::KYPARMGIR_WIN(QWidget* owner) : QDialog(owner) {
  setWindowTitle("Report Parameters");
  size_dialog_in_dialog_units(*this, 252, 122);
  // One filter, owned by the dialog through its parent, serves all six edits.
  auto* stepper = new FieldStepper(this);

  label(this, "Mixer capacity:", {8, 10, 60, 10});
  MIXCAPA = make<QLineEdit>(this, {70, 8, 60, 12});
  label(this, "Currency unit:", {8, 26, 60, 10});
  PARABIRIM = make<QLineEdit>(this, {70, 24, 60, 12});
  label(this, "Weight unit:", {8, 42, 60, 10});
  AGIRBIRIM = make<QLineEdit>(this, {70, 40, 60, 12});
  label(this, "Company name:", {8, 58, 60, 10});
  SLE_SKADI = make<QLineEdit>(this, {70, 56, 174, 12});
  label(this, "Mixed feed name:", {8, 74, 60, 10});
  SLE_KYADI = make<QLineEdit>(this, {70, 72, 174, 12});
  label(this, "Prepared by:", {8, 90, 60, 10});
  SLE_HAZIR = make<QLineEdit>(this, {70, 88, 174, 12});
  auto* group = make<QGroupBox>(this, {140, 4, 104, 46}, QString("Report type:"));
  RB_OZET = make<QRadioButton>(group, {6, 12, 90, 10}, QString("&Summary"));
  RB_DETAY = make<QRadioButton>(group, {6, 28, 90, 10}, QString("Detailed"));
  PBTAMAM = button(this, "&Ok", "Okey", {140, 104, 50, 14});
  PBIPTAL = button(this, "&Cancel", "Cancel", {194, 104, 50, 14});
  PBTAMAM->setDefault(true);

  for (QLineEdit* e : {MIXCAPA, PARABIRIM, AGIRBIRIM, SLE_SKADI, SLE_KYADI, SLE_HAZIR}) {
    e->installEventFilter(stepper);
    // textEdited comes only from typing, not from setText, so filling fields in POSTINIT or after
    // leaving the capacity field never calls EDITCHANGE.
    connect(e, &QLineEdit::textEdited, this, [this] { session_.EDITCHANGE(); });
  }
  // The flag records that the capacity was typed in since the field was last left, so passing
  // through it without typing hands capacity_left false.
  connect(MIXCAPA, &QLineEdit::textEdited, this, [this] { capacity_changed_ = true; });
  // editingFinished also comes when the field loses focus, which includes the move FieldStepper
  // makes on Enter or an arrow key.
  connect(MIXCAPA, &QLineEdit::editingFinished, this, [this] {
    session_.MIXCAPA = s(MIXCAPA);
    session_.capacity_left(capacity_changed_);
    capacity_changed_ = false;
    // The session's value is shown back, so whatever capacity_left made of the text appears in the
    // field; setText raises no textEdited, so the flag stays cleared.
    MIXCAPA->setText(q(session_.MIXCAPA));
  });
  connect(PBTAMAM, &QPushButton::clicked, this, [this] { PBTAMAM_clicked(); });
  connect(PBIPTAL, &QPushButton::clicked, this, [this] { PBIPTAL_clicked(); });
  // POSTINIT runs after the connections, but its setText calls raise no textEdited, so no handler
  // fires while the fields are filled.
  POSTINIT();
}

void KYPARMGIR_WIN::POSTINIT() {
  MIXCAPA->setText(q(session_.MIXCAPA));
  PARABIRIM->setText(q(session_.PARABIRIM));
  AGIRBIRIM->setText(q(session_.AGIRBIRIM));
  SLE_SKADI->setText(q(session_.SLE_SKADI));
  SLE_KYADI->setText(q(session_.SLE_KYADI));
  SLE_HAZIR->setText(q(session_.SLE_HAZIR));
  // Detailed is the starting choice; read_fields sets summary true only when Summary has been
  // picked.
  RB_DETAY->setChecked(true);
}

void KYPARMGIR_WIN::read_fields() {
  session_.MIXCAPA = s(MIXCAPA);
  session_.PARABIRIM = s(PARABIRIM);
  session_.AGIRBIRIM = s(AGIRBIRIM);
  session_.SLE_SKADI = s(SLE_SKADI);
  session_.SLE_KYADI = s(SLE_KYADI);
  session_.SLE_HAZIR = s(SLE_HAZIR);
  session_.summary = RB_OZET->isChecked();
}

void KYPARMGIR_WIN::PBTAMAM_clicked() {
  read_fields();
  // The session's result is kept even when empty; the dialog still ends with 1, and the entry
  // point then returns that empty value.
  values = session_.PBTAMAM();
  done(1);
}

void KYPARMGIR_WIN::PBIPTAL_clicked() { reject(); }

// QDialog calls reject on Escape and on the close box too, so every way out except OK reaches
// session_.PBIPTAL and ends with 0.
void KYPARMGIR_WIN::reject() {
  session_.PBIPTAL();
  done(0);
}

// --- GRPARMGIR_WIN ------------------------------------------------------------------------------

GRPARMGIR_WIN::GRPARMGIR_WIN(QWidget* owner) : QDialog(owner) {
  setWindowTitle("Report Parameters");
  size_dialog_in_dialog_units(*this, 308, 99);
  auto* stepper = new FieldStepper(this);

  // Each group box is the parent of its widgets, so their rects are measured from the group's
  // corner rather than the dialog's.
  auto* general = make<QGroupBox>(this, {6, 4, 140, 62}, QString("General:"));
  label(general, "Number of animals:", {6, 14, 64, 10});
  HAYSAY = make<QLineEdit>(general, {72, 12, 60, 12});
  label(general, "Weight unit:", {6, 30, 64, 10});
  AGIRBIRIM = make<QLineEdit>(general, {72, 28, 60, 12});
  label(general, "Currency unit:", {6, 46, 64, 10});
  PARABIRIM = make<QLineEdit>(general, {72, 44, 60, 12});
  auto* mixing = make<QGroupBox>(this, {152, 4, 150, 62}, QString("Mixing results:"));
  RB_YUZDE = make<QRadioButton>(mixing, {6, 14, 70, 10}, QString("Percent (%)"));
  RB_KKAPAS = make<QRadioButton>(mixing, {6, 30, 70, 10}, QString("In the Mixer"));
  CB_KKAPAS = make<QComboBox>(mixing, {80, 28, 64, 60});
  auto* type = make<QGroupBox>(this, {6, 68, 140, 26}, QString("Report type:"));
  RB_DETAY = make<QRadioButton>(type, {6, 12, 60, 10}, QString("Detail"));
  RB_OZET = make<QRadioButton>(type, {70, 12, 60, 10}, QString("Summary"));
  PBTAMAM = button(this, "&Ok", "Okey", {196, 78, 50, 14});
  PBIPTAL = button(this, "&Cancel", "Cancel", {252, 78, 50, 14});
  PBTAMAM->setDefault(true);
  // Two exclusive pairs in one window: each pair needs a group of its own.
  auto* mixing_group = new QButtonGroup(this);
  mixing_group->addButton(RB_YUZDE);
  mixing_group->addButton(RB_KKAPAS);
  auto* type_group = new QButtonGroup(this);
  type_group->addButton(RB_DETAY);
  type_group->addButton(RB_OZET);

  for (QLineEdit* e : {HAYSAY, AGIRBIRIM, PARABIRIM}) {
    e->installEventFilter(stepper);
    connect(e, &QLineEdit::textEdited, this, [this] { session_.EDITCHANGE(); });
  }
  // As with the capacity in the other dialog, the flag tells animals_left whether the count was
  // typed in since the field was last left.
  connect(HAYSAY, &QLineEdit::textEdited, this, [this] { animals_changed_ = true; });
  connect(HAYSAY, &QLineEdit::editingFinished, this, [this] {
    session_.HAYSAY = s(HAYSAY);
    session_.animals_left(animals_changed_);
    animals_changed_ = false;
    HAYSAY->setText(q(session_.HAYSAY));
  });
  connect(RB_YUZDE, &QRadioButton::clicked, this, [this] { BUTTONCLICK(); });
  connect(RB_KKAPAS, &QRadioButton::clicked, this, [this] { BUTTONCLICK(); });
  connect(PBTAMAM, &QPushButton::clicked, this, [this] { PBTAMAM_clicked(); });
  connect(PBIPTAL, &QPushButton::clicked, this, [this] { PBIPTAL_clicked(); });
  POSTINIT();
}

void GRPARMGIR_WIN::POSTINIT() {
  HAYSAY->setText(q(session_.HAYSAY));
  PARABIRIM->setText(q(session_.PARABIRIM));
  AGIRBIRIM->setText(q(session_.AGIRBIRIM));
  RB_YUZDE->setChecked(true);
  // addItem appends, so POSTINIT must run once per dialog; a second run would list every capacity
  // twice.
  for (const std::string& item : GrParmSession::capacity_items()) CB_KKAPAS->addItem(q(item));
  CB_KKAPAS->setCurrentIndex(0);
  // The list starts disabled to match Percent; BUTTONCLICK runs only on clicks, and setChecked
  // raises no clicked signal, so the state is set here.
  CB_KKAPAS->setEnabled(false);
  RB_DETAY->setChecked(true);
}

// Both mixing radios call this on click, so the list is usable only while In the Mixer is checked.
void GRPARMGIR_WIN::BUTTONCLICK() { CB_KKAPAS->setEnabled(RB_KKAPAS->isChecked()); }

void GRPARMGIR_WIN::PBTAMAM_clicked() {
  session_.HAYSAY = s(HAYSAY);
  session_.PARABIRIM = s(PARABIRIM);
  session_.AGIRBIRIM = s(AGIRBIRIM);
  session_.in_mixer = RB_KKAPAS->isChecked();
  // The list's text is taken even while the list is disabled; in_mixer is passed alongside it.
  session_.capacity = CB_KKAPAS->currentText().toStdString();
  session_.summary = RB_OZET->isChecked();
  values = session_.PBTAMAM();
  if (!values) {
    // A capacity that is no whole number: the dialog stays open at the list.
    CB_KKAPAS->setFocus();
    return;
  }
  done(1);
}

void GRPARMGIR_WIN::PBIPTAL_clicked() { reject(); }

void GRPARMGIR_WIN::reject() {
  session_.PBIPTAL();
  done(0);
}

// --- the installed dialogs ----------------------------------------------------------------------

std::optional<KyReportParameters> QtReportParameterDialogs::KYPARMGIR_WIN(WindowHandle owner) {
  // Inside a member function of the same name, KYPARMGIR_WIN alone names the function, so the
  // class needs the elaborated class zelk:: form.
  class zelk::KYPARMGIR_WIN dialog(static_cast<QWidget*>(owner.widget));
  // Only done(1), from OK, counts; done(0) or any other result gives nullopt.
  if (run_modal(dialog) != 1) return std::nullopt;
  return dialog.values;
}

std::optional<GrReportParameters> QtReportParameterDialogs::GRPARMGIR_WIN(WindowHandle owner) {
  class zelk::GRPARMGIR_WIN dialog(static_cast<QWidget*>(owner.widget));
  if (run_modal(dialog) != 1) return std::nullopt;
  return dialog.values;
}

// QDialog's destructor hides the window, and the edit that had the focus then reports its editing as
// finished; by then this part of the object is gone, so its handlers must be let go first.
KYPARMGIR_WIN::~KYPARMGIR_WIN() { MIXCAPA->disconnect(this); }

// The same reason holds here: HAYSAY's editingFinished handler would otherwise run during
// QDialog's destructor.
GRPARMGIR_WIN::~GRPARMGIR_WIN() { HAYSAY->disconnect(this); }

}  // namespace zelk
