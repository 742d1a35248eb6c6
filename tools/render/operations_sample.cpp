// The log-on, user, operation, registry, new-file and report-parameter dialogs for review, over the
// tables a first start makes.
#include "shell_api/ui/yeni_dosya_window.h"
#include "core/folders.h"
#include "operations/operations_start.h"
#include "operations/ui/isletme_detay_dlg.h"
#include "operations/ui/isletme_gir_dlg.h"
#include "operations/ui/kod_gir_win.h"
#include "operations/ui/new_password_dialog.h"
#include "render_sample.h"
#include "solver/ui/kyparmgir_win.h"

namespace {

// The folders and the start checks run once per process and are marked done only after both
// return, so every dialog here opens over the same tables.
void first_start() {
  static bool done = false;
  if (done) return;
  zelk::set_start_folders();
  zelk::operations_start_checks();
  done = true;
}

// Calls first_start before building the dialog, then passes the arguments on by value to its
// constructor.
template <class Dialog, class... Args>
std::unique_ptr<QWidget> make(Args... args) {
  first_start();
  return std::make_unique<Dialog>(args...);
}

}  // namespace

// These samples are drawn in the order they are registered here.
ZELK_RENDER_SAMPLE("logon_dialog", [] { return make<zelk::ISLETMEGIRDLG>(nullptr); });
ZELK_RENDER_SAMPLE("new_user_dialog",
                   [] { return make<zelk::NEWPASSWORDDIALOG>(nullptr, QString("Add New User"), true); });
ZELK_RENDER_SAMPLE("operation_details_dialog", [] { return make<zelk::ISLETME_DETAY_DLG>(nullptr, false); });
ZELK_RENDER_SAMPLE("registry_window", [] { return make<zelk::KOD_GIR_WIN>(nullptr, true); });
ZELK_RENDER_SAMPLE("new_problem_file_dialog", [] { return make<zelk::YENIDOSYAWINDOW>(nullptr); });
ZELK_RENDER_SAMPLE("report_parameters_dialog", [] { return make<zelk::KYPARMGIR_WIN>(nullptr); });
