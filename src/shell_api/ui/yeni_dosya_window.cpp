/*
 * Runs the "New..." dialog that collects a new formulation's type, requirement system, code, name
 * and file name, and hands them to the caller through its public fields. The controls are laid out
 * in dialog units in the constructor; choosing a type in the combo box updates tooltips and the
 * system choice, and leaving the code or file-name edit checks it against the registry at once.
 * PBTAMAM checks the fields in order, repeats the registry checks for input that never lost focus,
 * and closes with RESULT 1, while PBIPTAL closes with 0. A preset locks the type, system and file
 * name and skips the registry checks.
 */
#include "shell_api/ui/yeni_dosya_window.h"
#include "core/messages.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/data/data_openers.h"
#include "core/problem/active_problem.h"
#include "core/turkish_text.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

std::string trimmed(const QString& text) { return text.trimmed().toStdString(); }

void info_box(QWidget* owner, const std::string& text) {
  notice_box(window_handle(owner), "Warning...", text);
}

// Each registry check opens the registry through FKDATAFOPEN and closes and resets it afterwards,
// so every check starts from a freshly opened table.
void close_registry() {
  if (OFKSERVER) OFKSERVER->close();
  OFKSERVER.reset();
}

}  // namespace

// Example: "  feed1.zvd " is trimmed to "feed1.zvd"; it is longer than four characters and its
// upper-cased last four are ".ZVD", so "feed1" remains, passes through CHRCONT and comes back as
// "feed1.ZVD". A bare ".zvd" is not longer than four, so it is not stripped.
std::string registry_file_name(const std::string& typed) {
  std::string name = QString::fromStdString(typed).trimmed().toStdString();
  if (utf8_length(name) > 4 && TRUPPERQV(utf8_right(name, 4)) == ".ZVD") name = utf8_left(name, utf8_length(name) - 4);
  name = CHRCONT(name);
  if (name.empty()) return {};
  return name + ".ZVD";
}

YENIDOSYAWINDOW::YENIDOSYAWINDOW(QWidget* owner, std::optional<NewFilePreset> preset)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  setWindowTitle(QStringLiteral("New..."));
  setWindowIcon(resource_icon("ZEKMAIN"));
  size_dialog_in_dialog_units(*this, 296, 125);
  // Rectangles are in dialog units, not pixels.
  auto* type_box = placed(this, "GBFTIPI", {8, 4, 280, 32}, new QGroupBox(QStringLiteral("Formulation type:"), this));
  type_box->setStyleSheet(QStringLiteral("QGroupBox { background-color: rgb(232,245,233); }"));
  CBFTIPI = placed(this, "CBFTIPI", {16, 16, 120, 12}, new QComboBox(this));
  CBFTIPI->setToolTip(QStringLiteral("Select the formulation type..."));
  placed(this, "FT_VERITAB", {150, 18, 40, 10}, new QLabel(QStringLiteral("Database:"), this))
      ->setToolTip(QStringLiteral("Ration type, database"));
  CB_VTSYS = placed(this, "CB_VTSYS", {192, 16, 88, 12}, new QComboBox(this));
  CB_VTSYS->setToolTip(QStringLiteral("Ration type, database"));
  // Both group boxes are lowered, so they sit behind the combo boxes, labels and edits placed over
  // them and do not hide them.
  placed(this, "GB_YENI", {8, 40, 280, 60}, new QGroupBox(this))->lower();
  type_box->lower();
  placed(this, "FT_YKOD", {16, 50, 50, 10}, new QLabel(QStringLiteral("Code:"), this));
  SLE_KR_KOD = placed(this, "SLE_KR_KOD", {70, 49, 100, 12}, new QLineEdit(this));
  SLE_KR_KOD->setToolTip(QStringLiteral("Enter formula code"));
  placed(this, "FT_YADI", {16, 66, 50, 10}, new QLabel(QStringLiteral("Name:"), this));
  SLE_KR_ADI = placed(this, "SLE_KR_ADI", {70, 65, 210, 12}, new QLineEdit(this));
  SLE_KR_ADI->setToolTip(QStringLiteral("Enter compound feed/ration name"));
  placed(this, "FT_DADI", {16, 82, 50, 10}, new QLabel(QStringLiteral("File Name:"), this));
  DOSYAADILINE = placed(this, "DOSYAADILINE", {70, 81, 210, 12}, new QLineEdit(this));
  DOSYAADILINE->setMaxLength(65);
  DOSYAADILINE->setToolTip(QStringLiteral("Enter file name..."));
  auto* ok = placed(this, "PBTAMAM", {186, 105, 48, 15}, new QPushButton(QStringLiteral("&Ok"), this));
  ok->setToolTip(QStringLiteral("Okey"));
  ok->setDefault(true);
  auto* cancel = placed(this, "PBIPTAL", {240, 105, 48, 15}, new QPushButton(QStringLiteral("&Cancel "), this));
  cancel->setToolTip(QStringLiteral("Cancel"));
  connect(ok, &QPushButton::clicked, this, [this] { PBTAMAM(); });
  connect(cancel, &QPushButton::clicked, this, [this] { PBIPTAL(); });

  // PBTAMAM reads the item data, not the text: "N" means nothing was chosen, "K" a mixed feed, "G"
  // a ration. apply_preset relies on index 1 being the mixed feed and index 2 the ration.
  CBFTIPI->addItem(QStringLiteral("< Make choice >"), QStringLiteral("N"));
  CBFTIPI->addItem(QStringLiteral("Mixed feed"), QStringLiteral("K"));
  CBFTIPI->addItem(QStringLiteral("Ration"), QStringLiteral("G"));
  CBFTIPI->setCurrentIndex(0);
  CB_VTSYS->addItems({QStringLiteral("NRC"), QStringLiteral("INRA")});
  CB_VTSYS->setCurrentIndex(0);
  // Only a ration may choose its system; LISTBOXSELECT enables this box for item 2.
  CB_VTSYS->setEnabled(false);
  // activated fires only when the user picks an item, so the setCurrentIndex calls in apply_preset
  // do not run LISTBOXSELECT.
  connect(CBFTIPI, &QComboBox::activated, this, [this](int item) { LISTBOXSELECT(item); });
  // The event filter runs the registry checks when focus leaves either of these edits.
  for (QLineEdit* edit : {SLE_KR_KOD, DOSYAADILINE}) edit->installEventFilter(this);
  if (preset) {
    apply_preset(*preset);
  } else {
    CBFTIPI->setFocus();
  }
}

void YENIDOSYAWINDOW::apply_preset(const NewFilePreset& preset) {
  preset_ = true;
  setWindowTitle(QString::fromStdString(preset.caption));
  // Only these two exact strings lock the type; any other value re-enables the combo box on "<
  // Make choice >".
  if (preset.type == "Mixed feed" || preset.type == "Ration") {
    CBFTIPI->setCurrentIndex(preset.type == "Mixed feed" ? 1 : 2);
    CBFTIPI->setEnabled(false);
  } else {
    CBFTIPI->setEnabled(true);
    CBFTIPI->setCurrentIndex(0);
  }
  CB_VTSYS->setCurrentIndex(preset.system == "NRC" ? 0 : 1);
  CB_VTSYS->setEnabled(false);
  SLE_KR_KOD->setText(QString::fromStdString(preset.code));
  SLE_KR_ADI->setText(QString::fromStdString(preset.name));
  DOSYAADILINE->setText(QString::fromStdString(preset.file));
  // With the file-name edit disabled, its focus-out check cannot run, and file_is_new accepts a
  // preset anyway.
  DOSYAADILINE->setEnabled(false);
  SLE_KR_KOD->setFocus();
}

void YENIDOSYAWINDOW::LISTBOXSELECT(int item) {
  if (item == 1) {
    SLE_KR_KOD->setToolTip(QStringLiteral("Enter mixed feed code"));
    SLE_KR_ADI->setToolTip(QStringLiteral("Enter mixed feed name"));
  } else if (item == 2) {
    SLE_KR_KOD->setToolTip(QStringLiteral("Enter ration code"));
    SLE_KR_ADI->setToolTip(QStringLiteral("Enter ration name"));
  }
  // Leaving the ration type disables the system box and puts it back on NRC. Item 0 leaves the
  // tooltips as they were.
  CB_VTSYS->setEnabled(item == 2);
  if (item != 2) CB_VTSYS->setCurrentIndex(0);
  if (item == 0) {
    CBFTIPI->setFocus();
  } else {
    SLE_KR_KOD->setFocus();
  }
}

bool YENIDOSYAWINDOW::ISFKODEXIST(const std::string& code) {
  // When the registry cannot be opened, the code counts as free and no warning is shown.
  if (!FKDATAFOPEN()) return false;
  OFKSERVER->set_order(1);
  OFKSERVER->go_top();
  // Index order 1 is searched with the code right-padded to 15 characters and upper-cased, so "ab"
  // and "AB " find the same entry.
  const bool found = OFKSERVER->seek(TRUPPERQV(utf8_pad_right(code, 15)));
  close_registry();
  if (found) info_box(this, "The entered code is available!\r\n\r\nPlease change this code...");
  return found;
}

bool YENIDOSYAWINDOW::ISDADIMEVCUT(const std::string& file_name) {
  if (!FKDATAFOPEN()) return false;
  const std::string wanted = TRUPPERQV(file_name);
  bool found = false;
  for (OFKSERVER->go_top(); !OFKSERVER->eof() && !found; OFKSERVER->skip()) {
    // The stored file name is trimmed and upper-cased before the comparison, so a match ignores
    // case and surrounding blanks.
    found = TRUPPERQV(QString::fromStdString(OFKSERVER->get_string("DATA_FNAME")).trimmed().toStdString()) == wanted;
  }
  close_registry();
  if (found) info_box(this, "The entered file name exists...\r\n\r\nPlease change this file name...");
  return found;
}

// An empty code counts as new here; PBTAMAM rejects an empty code on its own.
bool YENIDOSYAWINDOW::code_is_new() {
  const std::string code = trimmed(SLE_KR_KOD->text());
  if (code.empty() || !ISFKODEXIST(code)) return true;
  // The code edit is filled with spaces, which trimmed() turns into an empty code, so a following
  // OK stops at the empty-code check.
  SLE_KR_KOD->setText(QString(15, QLatin1Char(' ')));
  SLE_KR_KOD->setFocus();
  return false;
}

bool YENIDOSYAWINDOW::file_is_new() {
  // A preset names a file that is being registered now: its own name is not a clash.
  if (preset_) return true;
  // The typed text is normalised first, so "x" and "x.zvd" are checked as the same registry name.
  const std::string name = registry_file_name(DOSYAADILINE->text().toStdString());
  if (name.empty() || !ISDADIMEVCUT(name)) return true;
  DOSYAADILINE->setText(QString(25, QLatin1Char(' ')));
  DOSYAADILINE->setFocus();
  return false;
}

bool YENIDOSYAWINDOW::eventFilter(QObject* watched, QEvent* event) {
  // Focus changes while the dialog is not visible, as when done() hides it, run no check and show
  // no warning.
  if (event->type() == QEvent::FocusOut && isVisible()) {
    if (watched == SLE_KR_KOD) code_is_new();
    if (watched == DOSYAADILINE) file_is_new();
  }
  // The event is passed on rather than consumed, so the edits still handle their focus-out
  // normally.
  return QDialog::eventFilter(watched, event);
}

void YENIDOSYAWINDOW::PBTAMAM() {
  const QString type = CBFTIPI->currentData().toString();
  if (type == QLatin1String("N")) {
    info_box(this, "Formula type selection was not made!\r\n\r\nImportant...");
    CBFTIPI->setFocus();
    return;
  }
  // Example: data "K" gives NFTIP 1, and "G" gives 2.
  NFTIP = type == QLatin1String("K") ? 1 : 2;
  CVTSYS = trimmed(CB_VTSYS->currentText());
  const int system = CVTSYS == "NRC" ? 1 : 2;
  CFKOD = trimmed(SLE_KR_KOD->text());
  if (CFKOD.empty()) {
    SLE_KR_KOD->setFocus();
    return;
  }
  CFNAME = trimmed(SLE_KR_ADI->text());
  if (CFNAME.empty()) {
    SLE_KR_ADI->setFocus();
    return;
  }
  // CDOSYA keeps the trimmed text as typed; registry_file_name is applied only for the clash
  // check.
  CDOSYA = trimmed(DOSYAADILINE->text());
  if (CDOSYA.empty()) {
    DOSYAADILINE->setFocus();
    return;
  }
  // With a preset the caller checks the code against the registry and its own rows itself.
  if (!preset_ && (!code_is_new() || !file_is_new())) return;
  // The system shown is the system of the file: a locked INRA preset stays INRA.
  active_problem().NREQSYSTEM = system;
  // RESULT repeats the dialog's exit code for callers that read the field.
  RESULT = 1;
  done(1);
}

void YENIDOSYAWINDOW::PBIPTAL() {
  RESULT = 0;
  done(0);
}

}  // namespace zelk
