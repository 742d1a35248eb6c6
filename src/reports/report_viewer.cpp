#include "reports/report_viewer.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "core/file_helpers.h"
#include "core/messages.h"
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
  // One row per viewer, in the order of their numbers: what it does right after a solution report and
  // at any other time (the three exports then offer their earlier files).
  struct Row {
    bool chosen;
    void (*just_solved)(ReportViewers&);
    void (*otherwise)(ReportViewers&);
  };
  const Row rows[] = {
      {LVIEWPAD, [](ReportViewers& v) { v.REPORTPAD(); }, [](ReportViewers& v) { v.REPORTPAD(); }},
      {LVIEWNOTEPAD, [](ReportViewers& v) { v.WNOTEPAD(); }, [](ReportViewers& v) { v.WNOTEPAD(); }},
      {LVIEWWORDPAD, [](ReportViewers& v) { v.WWORDPAD(); }, [](ReportViewers& v) { v.WWORDPAD(); }},
      {LVIEWHTML, [](ReportViewers& v) { v.HTML_REPORT(); }, [](ReportViewers& v) { v.FILEOPEN_HTML(); }},
      {LVIEWPDF, [](ReportViewers& v) { v.PDF_REPORT(); }, [](ReportViewers& v) { v.FILEOPEN_PDF(); }},
      {LVIEWEXCEL, [](ReportViewers& v) { v.EXCEL_REPORT(); }, [](ReportViewers& v) { v.FILEOPEN_XLS(); }},
  };
  for (const Row& row : rows) {
    if (!row.chosen) continue;
    (LJUSTSOLVED ? row.just_solved : row.otherwise)(viewers);
    return;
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

void warn_no_viewer(const std::string& file) {
  UYARI(WindowHandle{}, "Warning...", std::string(kNoViewerText) + "\r\n\r\n" + file);
}

bool OPENWITHDEFAULTAPP(const std::string& file, std::chrono::milliseconds check) {
  bool started = false;
  if (const std::optional<std::string> opener = find_executable("xdg-open")) {
    auto task = std::make_shared<TKTASK>();
    task->set_program(*opener, {file});
    task->LAUNCH();
    started = task->last_error_text().empty() && task->TASKID() != 0;
    // xdg-open ends with a code of its own when no program takes the file; a program it found keeps
    // running (xdg-open waits for it on a bare window manager), or hands the file on and ends well.
    if (started) {
      const WaitOutcome outcome = task->wait_for_exit(check, [] { user_channel().process_events(); });
      if (outcome == WaitOutcome::Exited) {
        started = task->RETURNCODE() == 0;
      } else if (outcome == WaitOutcome::TimedOut && watch_opener_slot) {
        watch_opener_slot(task, file);
      }
    }
  }
  if (!started) warn_no_viewer(file);
  return started;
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
