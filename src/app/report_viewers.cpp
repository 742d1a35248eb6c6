/*
 * Implements each report viewer on one shell host: the pad through the pad services (installed on
 * first need), the external editors, the three exports from export_moment, and opening an existing
 * export with the default application. watch_opener polls an opener task on a timer instead of
 * blocking. ReportOutput installs the pads, the "CURRENTVIEWER" command and watch_opener_slot, and
 * its destructor removes them in reverse order.
 */
#include "app/report_viewers.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QTimer>

#include <chrono>

#include "app/pad/pad_services.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "platform/gui/modal_runner.h"
#include "reports/report_export.h"
#include "settings/tk_task.h"

namespace zelk {

void ShellReportViewers::REPORTPAD() {
  PadServices* pads = report_pads();
  // With no pad services yet, they are installed on this viewer's host.
  if (pads == nullptr) pads = &install_report_pads(host_);
  pads->REPORTPAD();
}

void ShellReportViewers::WNOTEPAD() { open_last_report_in_text_editor(); }
void ShellReportViewers::WWORDPAD() { open_last_report_in_word_processor(); }
void ShellReportViewers::HTML_REPORT() { zelk::HTML_REPORT(export_files(export_moment())); }
void ShellReportViewers::PDF_REPORT() { zelk::PDF_REPORT(export_files(export_moment())); }
void ShellReportViewers::EXCEL_REPORT() { zelk::EXCEL_REPORT(export_files(export_moment())); }

bool ShellReportViewers::FILEOPEN_HTML() { return file_open("Html_Out", "*.html", "Report File(*.html)"); }
bool ShellReportViewers::FILEOPEN_PDF() { return file_open("PDF_Out", "*.pdf", "Report File(*.pdf)"); }
bool ShellReportViewers::FILEOPEN_XLS() { return file_open("Excel_Out", "*.xls", "Report File(*.xls)"); }

bool ShellReportViewers::file_open(const char* folder, const char* pattern, const char* description) {
  // The dialog opens in the named subfolder of CDATAROOT.
  QFileDialog dialog(host_.widget(), QStringLiteral("Open..."), QString::fromStdString(CDATAROOT + "/" + folder));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::ExistingFile);
  (void)pattern;  // the description names it: "Report File(*.html)"
  dialog.setNameFilter(QString::fromUtf8(description));
  const int result = run_modal(dialog);
  // Runs after the dialog whatever the user chose.
  ZEKDEFAULTS();
  // Cancel or an empty selection opens nothing and returns false.
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  OPENWITHDEFAULTAPP(dialog.selectedFiles().front().toStdString());
  return true;
}

void watch_opener(std::shared_ptr<TKTASK> opener, const std::string& file) {
  constexpr std::chrono::seconds kWatch{120};
  constexpr int kLookMs = 250;
  // Parented to the application, so it cannot outlive it even if never stopped.
  auto* timer = new QTimer(QCoreApplication::instance());
  const auto until = std::chrono::steady_clock::now() + kWatch;
  QObject::connect(timer, &QTimer::timeout, timer, [timer, opener, file, until] {
    // A zero wait makes each look a poll that never holds the event loop.
    const WaitOutcome outcome = opener->wait_for_exit(std::chrono::milliseconds(0));
    // Still running within 120 s: look again in 250 ms, up to 480 looks.
    if (outcome == WaitOutcome::TimedOut && std::chrono::steady_clock::now() < until) return;
    // Stopped first: the warning's own event loop would otherwise let the timer ask again.
    timer->stop();
    timer->deleteLater();
    // Only an exit with a non-zero code warns; reaching the deadline ends silently.
    if (outcome == WaitOutcome::Exited && opener->RETURNCODE() != 0) warn_no_viewer(file);
  });
  timer->start(kLookMs);
}

void CURRENTVIEWER(ShellHost& host) {
  ShellReportViewers viewers(host);
  CURRENTVIEWER(viewers);
}

ReportOutput::ReportOutput(ShellHost& host)
    : current_viewer_(std::make_unique<ScopedShellCommand>("CURRENTVIEWER", [](ShellHost& h) { CURRENTVIEWER(h); })) {
  install_report_pads(host);
  watch_opener_slot = watch_opener;
}

ReportOutput::~ReportOutput() {
  // The command goes first, so it cannot reach pads that are being removed.
  current_viewer_.reset();
  uninstall_report_pads();
  watch_opener_slot = nullptr;
}

}  // namespace zelk
