#include "reports/report_viewer.h"

#include <filesystem>
#include <optional>

#include "core/file_helpers.h"
#include "core/problem/report_files.h"
#include "settings/external_programs.h"
#include "settings/settings_record.h"
#include "settings/tk_task.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

std::string existing_last_report() {
  std::error_code ignored;
  if (!CSONRAPDOSYA.empty() && std::filesystem::is_regular_file(CSONRAPDOSYA, ignored)) return CSONRAPDOSYA;
  return {};
}

}  // namespace

void SETACTVIEWER(int viewer) { set_viewer_flags(viewer); }

int GETACTVIEWER() { return viewer_from_flags(); }

void CURRENTVIEWER(ReportViewers& viewers) {
  if (LVIEWPAD) {
    viewers.REPORTPAD();
  } else if (LVIEWNOTEPAD) {
    viewers.WNOTEPAD();
  } else if (LVIEWWORDPAD) {
    viewers.WWORDPAD();
  } else if (LVIEWHTML) {
    if (LJUSTSOLVED) {
      viewers.HTML_REPORT();
    } else {
      viewers.FILEOPEN_HTML();
    }
  } else if (LVIEWPDF) {
    if (LJUSTSOLVED) {
      viewers.PDF_REPORT();
    } else {
      viewers.FILEOPEN_PDF();
    }
  } else if (LVIEWEXCEL) {
    if (LJUSTSOLVED) {
      viewers.EXCEL_REPORT();
    } else {
      viewers.FILEOPEN_XLS();
    }
  }
}

void show_report_now(ReportViewers& viewers) {
  const int chosen = GETACTVIEWER();
  if (chosen <= 3) {
    CURRENTVIEWER(viewers);
    return;
  }
  SETACTVIEWER(1);
  CURRENTVIEWER(viewers);
  SETACTVIEWER(chosen);
}

bool OPENWITHDEFAULTAPP(const std::string& file) {
  TKTASK task;
  task.set_program(find_executable("xdg-open").value_or("xdg-open"), {file});
  task.LAUNCH();
  return task.last_error_text().empty() && task.TASKID() != 0;
}

void open_last_report_in_text_editor() {
  launch_external(ExternalProgram::TextEditor, existing_last_report());
  ZEKDEFAULTS();
}

void open_last_report_in_word_processor() {
  launch_external(ExternalProgram::WordProcessor, existing_last_report());
  ZEKDEFAULTS();
}

}  // namespace zelk
