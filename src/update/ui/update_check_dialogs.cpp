/*
 * Builds and runs the two update dialogs used at start. Each constructor creates its controls with
 * placed() at fixed dialog-unit rectangles and wires them to member slots. DLGSETUPDATEURL ends
 * with result 1 only after Save has stored the address through set_update_url. COPYNEWDLL needs
 * its file name, session and size (DLL, HTTP, FILESIZE) before it runs. Yes then fetches through
 * that session while pumping events, and every way out ends in ENDDIALOG, which closes the
 * session.
 */
#include "update/ui/update_check_dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/folders.h"
#include "core/messages.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/qt_user_channel.h"
#include "update/net/update_sessions.h"
#include "update/update_environment.h"
#include "update/update_signature.h"

namespace zelk {
namespace {

QFont bold_button_font() { return resource_font("Microsoft Sans Serif", 8, true); }

// Plain text, so a file name or address shown here is never read as rich-text markup.
QLabel* centred_text(QWidget* dialog, const char* name, const DialogUnitRect& at) {
  auto* text = placed(dialog, name, at, new QLabel(dialog));
  text->setTextFormat(Qt::PlainText);
  text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return text;
}

// autoDefault is off so Enter does not press whichever button has focus; only a button made
// default explicitly, like Yes in COPYNEWDLL, answers Enter.
QPushButton* button(QWidget* dialog, const char* name, const char* text, const DialogUnitRect& at) {
  auto* b = placed(dialog, name, at, new QPushButton(QString::fromUtf8(text), dialog));
  b->setFont(bold_button_font());
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// ---------------------------------------------------------------- DLGSETUPDATEURL

DLGSETUPDATEURL::DLGSETUPDATEURL(QWidget* owner) : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  size_dialog_in_dialog_units(*this, 322, 48);
  setWindowTitle(QStringLiteral("Set Update Source URL"));
  PBCLOSE_BUTTON = button(this, "PBCLOSE", "Close", {276, 25, 40, 15});
  FIXEDTEXT1 = placed(this, "FIXEDTEXT1", {8, 11, 52, 10}, new QLabel(QStringLiteral("Update Path"), this));
  FIXEDTEXT1->setFont(bold_button_font());
  SLEDOWNLOADPATH = placed(this, "SLEDOWNLOADPATH", {64, 11, 252, 11}, new QLineEdit(this));
  PBSAVE_BUTTON = button(this, "PBSAVE", "Save", {232, 25, 40, 15});
  connect(PBCLOSE_BUTTON, &QPushButton::clicked, this, [this] { PBCLOSE(); });
  connect(PBSAVE_BUTTON, &QPushButton::clicked, this, [this] { PBSAVE(); });
  // POSTINIT: the address held, else the one the build proposes.
  const std::string held = update_url();
  SLEDOWNLOADPATH->setText(QString::fromStdString(held.empty() ? default_update_url() : held));
  SLEDOWNLOADPATH->setFocus();
}

void DLGSETUPDATEURL::PBSAVE() {
  SAVEDATA();
  // Result 1 is the only one that lets BRINGINFILESFROMWEB go on; Close gives 0 and the check is
  // skipped.
  done(1);
}

void DLGSETUPDATEURL::PBCLOSE() { done(0); }

void DLGSETUPDATEURL::SAVEDATA() { set_update_url(WEBSITE()); }

// Only trimmed here; set_update_url also drops trailing slashes before holding and writing it.
std::string DLGSETUPDATEURL::WEBSITE() const { return SLEDOWNLOADPATH->text().trimmed().toStdString(); }

// ---------------------------------------------------------------- COPYNEWDLL

COPYNEWDLL::COPYNEWDLL(QWidget* owner) : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  size_dialog_in_dialog_units(*this, 260, 93);
  setWindowTitle(QStringLiteral("Software Update Detected"));
  FTDLL = centred_text(this, "FTDLL", {24, 22, 212, 18});
  PBYES_BUTTON = button(this, "PBYES", "&Yes", {88, 73, 40, 15});
  PBYES_BUTTON->setDefault(true);
  PBNO_BUTTON = button(this, "PBNO", "&No", {132, 73, 40, 15});
  FTDOWNLOADSITE = centred_text(this, "FTDOWNLOADSITE", {5, 3, 250, 12});
  FTPSTATUS_TEXT = centred_text(this, "FTPSTATUS", {24, 40, 212, 12});
  // The status line and the bar stay hidden until a download starts in GETLOWLEVEL.
  FTPSTATUS_TEXT->hide();
  FTPBAR = placed(this, "FTPBAR", {24, 55, 212, 15}, new QProgressBar(this));
  FTPBAR->setTextVisible(false);
  FTPBAR->hide();
  connect(PBYES_BUTTON, &QPushButton::clicked, this, [this] { PBYES(); });
  connect(PBNO_BUTTON, &QPushButton::clicked, this, [this] { PBNO(); });
  // POSTINIT
  copied_ = false;
  // The address is read once, at construction, so it shows the one held when the dialog was made.
  FTDOWNLOADSITE->setText(QString::fromStdString(update_url()));
}

void COPYNEWDLL::DLL(const std::string& file) {
  file_ = file;
  FTDLL->setText(QString::fromStdString(file + " is not up to date.\nDo you wish to get the latest version?"));
}

void COPYNEWDLL::FTPSTATUS(const std::string& text) { FTPSTATUS_TEXT->setText(QString::fromStdString(text)); }

void COPYNEWDLL::PBYES() {
  // Both buttons are disabled first, because processEvents runs inside the download and a second
  // click would otherwise start another fetch.
  PBYES_BUTTON->setEnabled(false);
  PBNO_BUTTON->setEnabled(false);
  FTDLL->setText(QString::fromStdString("Copying " + file_ + " ...."));
  // Lets the new label paint before the fetch blocks the slot.
  YIELD();
  GETLOWLEVEL();
  // The dialog ends whatever the fetch's outcome; GETLOWLEVEL has already reported it and kept
  // success in copied_.
  ENDDIALOG();
}

void COPYNEWDLL::PBNO() { ENDDIALOG(); }

bool COPYNEWDLL::GETLOWLEVEL() {
  FTPSTATUS("Receiving file ...");
  FTPSTATUS_TEXT->show();
  if (session_ == nullptr) return false;
  // The bar counts in tenths of a percent, 0 to 1000.
  FTPBAR->setRange(0, 1000);
  FTPBAR->setValue(0);
  FTPBAR->show();
  busy_ = true;
  cancel_ = false;
  const std::string folder = linux_folder_for(kSetupFolder);
  // The listed size goes to the fetch only when known; 0 is passed as no size at all.
  const FetchResult result =
      session_->fetch(file_, folder, size_ > 0 ? std::optional<std::uint64_t>(size_) : std::nullopt,
                      [this](std::uint64_t done, std::uint64_t total) {
                        // The total the session reports wins, the listed size is used when it
                        // reports none. Example: done 250 of a whole of 1000 bytes sets 250; done
                        // is capped at whole, so the bar never passes 1000.
                        const std::uint64_t whole = total > 0 ? total : size_;
                        if (whole > 0) FTPBAR->setValue(static_cast<int>(std::min<std::uint64_t>(done, whole) * 1000 / whole));
                        // The dialog paints and hears its close box meanwhile.
                        QCoreApplication::processEvents();
                        return !cancel_;
                      });
  FTPBAR->setValue(0);
  FTPBAR->hide();
  busy_ = false;
  // A cancel only updates the status line; no box is shown.
  if (result.outcome == FetchOutcome::Cancelled) {
    FTPSTATUS("Could not receive file " + file_);
    return false;
  }
  if (!result.received()) {
    FTPSTATUS("Could not receive file " + file_);
    // A missing key (NoKey) is shown as a warning with the exclamation icon, every other failure
    // as an error with the stop icon, with the fetch's message as the text.
    const bool no_key = result.outcome == FetchOutcome::NoKey;
    MessageBoxSpec box;
    box.caption = no_key ? "Warning..." : "ERROR";
    box.text = result.message;
    box.icon = no_key ? BoxIcon::Exclamation : BoxIcon::Stop;
    user_channel().message(box);
    return false;
  }
  // copied_ turns TRUE only here, after a received result.
  copied_ = true;
  FTPSTATUS("File received");
  notice_box(window_handle(this), "Warning...",
             "Current Setup File downloaded to " + folder + " directory.\r\n"
             "Exit the program, reinstall it and then continue...\r\n\r\n"
             "Note: Backup your data before installation ...");
  return true;
}

void COPYNEWDLL::reject() {
  // Closing during the download cancels it; the dialog ends once it has stopped.
  if (busy_) {
    // Only the flag is set; the progress callback returns false on its next call, and PBYES ends
    // the dialog once GETLOWLEVEL has returned.
    cancel_ = true;
    return;
  }
  ENDDIALOG();
}

void COPYNEWDLL::closeEvent(QCloseEvent* event) {
  // The close box goes through reject so it follows the same cancel-while-busy rule instead of
  // closing at once.
  event->ignore();
  reject();
}

void COPYNEWDLL::ENDDIALOG() {
  // Every way out comes here, so the session handed over with HTTP is closed whichever button the
  // user chose.
  if (session_ != nullptr) session_->close();
  done(0);
}

}  // namespace zelk
