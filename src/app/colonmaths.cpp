/*
 * Runs a modal dialog that collects one operand and one operation for column arithmetic, offering
 * as operands the library's columns less those that left_out() lists for the kind CRMTYPE.
 * Construction calls build(), which makes the widgets, and then POSTINIT(), which fills the
 * operand list, so that order must hold. The event filter sends each focus-out of the operand box
 * to EDITFOCUSCHANGE, which normalises typed text once per change by using last_seen_. Each
 * operation button ends in operate(), which sets CVALUEX, COPERAT and CVTYPE and accepts; "&Ok"
 * accepts with CVTYPE "U".
 */
#include "app/colonmaths.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "controls/ui/control_subclasses.h"
#include "core/library/crypt_db_server.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "platform/gui/dialog_units.h"
#include "settings/ui/resource_images.h"
#include "shell_commands/library_choice.h"

namespace zelk {
namespace {

// Pairs a library kind name, matched against CRMTYPE, with the upper-case column names kept out of
// the operand list.
struct LeftOut {
  const char* kind;
  std::vector<std::string> columns;
};

// Key and text columns per library kind; the NASEM price column stays on offer.
const std::vector<LeftOut>& left_out() {
  // A function-local static, built on the first call, so every lookup shares one table.
  static const std::vector<LeftOut> table = {
      {"ZRegular", {"KOD", "YM_ADI", "FIATI", "GRUBU"}},
      {"INRA2018", {"KOD", "INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "GR_STAGE", "GS_DETAI", "FIATI"}},
      {"NASEM21", {"UID", "FD_INDEX", "FD_NAME", "FD_CATEGRY", "FD_TYPE", "FD_CONC"}},
      {"NRC2001", {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC"}},
  };
  return table;
}

// Returns the field names in the library's field order; a null library gives an empty list, which
// leaves no column to offer.
std::vector<std::string> column_names(const CRYPTDBSERVER* library) {
  std::vector<std::string> names;
  if (library == nullptr) return names;
  for (const DbfField& field : library->fields()) names.push_back(field.name);
  return names;
}

// The button is parented to the dialog, which owns and deletes it. With auto-default off, a
// focused operation button does not take Enter from the default "&Ok" button.
QPushButton* operation_button(QWidget* dialog, const char* member, const char* caption, const char* tip,
                              const QFont& font, const DialogUnitRect& at) {
  auto* button = new QPushButton(QString::fromUtf8(caption), dialog);
  button->setObjectName(QString::fromLatin1(member));
  button->setToolTip(QString::fromUtf8(tip));
  button->setFont(font);
  button->setAutoDefault(false);
  place_in_dialog_units(*button, at);
  return button;
}

}  // namespace

// Columns are upper-cased with TRUPPER before they are looked up, but are offered in their own
// spelling. For example, kind "ZRegular" with {"kod", "PROTEIN"} gives {"PROTEIN"}; an unknown
// kind gives an empty list.
std::vector<std::string> column_maths_fields(const std::string& kind, const std::vector<std::string>& columns) {
  const auto row = std::find_if(left_out().begin(), left_out().end(), [&](const LeftOut& l) { return kind == l.kind; });
  if (row == left_out().end()) return {};
  std::vector<std::string> offered;
  for (const std::string& column : columns) {
    const std::string upper = TRUPPER(column);
    if (std::find(row->columns.begin(), row->columns.end(), upper) == row->columns.end()) offered.push_back(column);
  }
  return offered;
}

COLONMATHS::COLONMATHS(QWidget* owner, const CRYPTDBSERVER* library) : COLONMATHS(owner, column_names(library)) {}

// build() must run before POSTINIT, because POSTINIT fills CBVALAP.
COLONMATHS::COLONMATHS(QWidget* owner, const std::vector<std::string>& library_columns)
    : QDialog(owner, kDialogFrameFlags) {
  build();
  POSTINIT(library_columns);
}

void COLONMATHS::build() {
  setModal(true);
  setObjectName(QStringLiteral("COLONMATHS"));
  size_dialog_in_dialog_units(*this, 152, 92);
  setWindowTitle(QStringLiteral("Column Arithmetic"));
  setWindowIcon(resource_icon("ZEKTOD"));

  FIXEDTEXT1 = new QLabel(QStringLiteral("The value to be applied to the selected column:"), this);
  FIXEDTEXT1->setObjectName(QStringLiteral("FIXEDTEXT1"));
  FIXEDTEXT1->setWordWrap(true);
  place_in_dialog_units(*FIXEDTEXT1, {8, 6, 136, 18});

  CBVALAP = new QVCOMBOBOX(this);
  CBVALAP->setObjectName(QStringLiteral("CBVALAP"));
  CBVALAP->setEditable(true);
  CBVALAP->setInsertPolicy(QComboBox::NoInsert);
  CBVALAP->setToolTip(QStringLiteral("Data/column entry/selection to be applied to the selected column"));
  place_in_dialog_units(*CBVALAP, {8, 26, 136, 12});
  // Focus-out can reach either the combo box or its line edit, so both are filtered.
  CBVALAP->installEventFilter(this);
  CBVALAP->lineEdit()->installEventFilter(this);
  // activated fires only for a pick from the list, not for typing, so LLISTSEL records that a
  // column was chosen at least once.
  connect(CBVALAP, &QComboBox::activated, this, [this] { LISTBOXSELECT(); });

  const QFont sans = resource_font("MS Sans Serif", 10, true);
  BARTI = operation_button(this, "PBARTI", "+", "The entered value/column is summed with the selected column data",
                           sans, {8, 46, 24, 18});
  BEKSI = operation_button(this, "PBEKSI", "--",
                           "The entered value/column is subtracted from the selected column values", sans,
                           {36, 46, 24, 18});
  BCARPI = operation_button(this, "PBCARPI", "*",
                            "The entered value/column is multiplied by the selected column values", sans,
                            {64, 46, 24, 18});
  BBOLU = operation_button(this, "PBBOLU", "/",
                           "The selected column data is divided by the entered value/column data. ", sans,
                           {92, 46, 24, 18});
  BKOP = operation_button(this, "PBKOP", "K", "The entered value/column is copied to the selected column",
                          resource_font("Microsoft Sans Serif", 10, true), {120, 46, 24, 18});
  BIPTAL = new QPushButton(QStringLiteral("&Ok"), this);
  BIPTAL->setObjectName(QStringLiteral("PBIPTAL"));
  BIPTAL->setToolTip(QStringLiteral("Okey"));
  BIPTAL->setDefault(true);
  place_in_dialog_units(*BIPTAL, {48, 70, 56, 16});

  connect(BARTI, &QPushButton::clicked, this, [this] { PBARTI(); });
  connect(BEKSI, &QPushButton::clicked, this, [this] { PBEKSI(); });
  connect(BCARPI, &QPushButton::clicked, this, [this] { PBCARPI(); });
  connect(BBOLU, &QPushButton::clicked, this, [this] { PBBOLU(); });
  connect(BKOP, &QPushButton::clicked, this, [this] { PBKOP(); });
  connect(BIPTAL, &QPushButton::clicked, this, [this] { PBIPTAL(); });
}

void COLONMATHS::POSTINIT(const std::vector<std::string>& library_columns) {
  // Nothing is preselected and last_seen_ is empty, so the first focus-out always normalises.
  // LLISTSEL is not reset here.
  CVTYPE = "N";
  COPERAT.clear();
  CVALUEX.clear();
  AFIELDS = column_maths_fields(CRMTYPE, library_columns);
  CBVALAP->clear();
  for (const std::string& field : AFIELDS) CBVALAP->addItem(QString::fromStdString(field));
  CBVALAP->setCurrentIndex(-1);
  CBVALAP->setEditText(QString());
  last_seen_.clear();
  CBVALAP->setFocus();
}

void COLONMATHS::LISTBOXSELECT() { LLISTSEL = true; }

// Compares the untrimmed text with the text left by the last normalisation.
bool COLONMATHS::operand_changed() const { return CBVALAP->currentText().toStdString() != last_seen_; }

void COLONMATHS::EDITFOCUSCHANGE() {
  if (!operand_changed()) return;
  const std::string text = problem_text::trim(CBVALAP->currentText().toStdString());
  // Empty text is left as it is and CVTYPE is not touched. Text that is not a column is replaced
  // by SDAYA(text, 4).
  if (!text.empty() && !ISFLDNAME(text)) CBVALAP->setEditText(QString::fromStdString(SDAYA(text, 4)));
  // The text is recorded after any rewrite, so the second call from operate() does nothing unless
  // the user typed again.
  last_seen_ = CBVALAP->currentText().toStdString();
}

bool COLONMATHS::ISFLDNAME(const std::string& text) {
  // Counts as a column only after some list pick, and only for an exact, case-sensitive match with
  // an offered column. CVTYPE is set as a side effect.
  const bool column = LLISTSEL && std::find(AFIELDS.begin(), AFIELDS.end(), text) != AFIELDS.end();
  CVTYPE = column ? "A" : "N";
  return column;
}

void COLONMATHS::operate(const char* operation) {
  // The button takes the focus from the box, which normalises what was typed.
  EDITFOCUSCHANGE();
  const std::string text = CBVALAP->currentText().toStdString();
  // Blank text keeps the dialog open and returns focus to the box.
  if (problem_text::trim(text).empty()) {
    CBVALAP->setFocus();
    return;
  }
  CVALUEX = CVTYPE == "A" ? problem_text::trim(text) : text;
  COPERAT = operation;
  accept();
}

// The dialog is still accepted, so callers tell this case apart by CVTYPE "U" and an empty
// COPERAT, not by the dialog result.
void COLONMATHS::PBIPTAL() {
  CVALUEX.clear();
  COPERAT.clear();
  CVTYPE = "U";
  accept();
}

bool COLONMATHS::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && (watched == CBVALAP || watched == CBVALAP->lineEdit())) EDITFOCUSCHANGE();
  // The base result is returned, so the focus event still reaches the widget.
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelk
