// The shell's report viewers: what CURRENTVIEWER does for each of the six viewers, and the command
// "CURRENTVIEWER" that the main menu's "Report &Editor/Viewer" and the solve commands send. A solve
// sends it inside a ScopedJustSolved, so that an export viewer exports the report just written.
#pragma once

#include <memory>
#include <string>

#include "shell_api/ui/shell_host.h"
#include "reports/report_viewer.h"

namespace zelk {

class ShellReportViewers final : public ReportViewers {
 public:
  explicit ShellReportViewers(ShellHost& host) : host_(host) {}

  void REPORTPAD() override;
  void WNOTEPAD() override;
  void WWORDPAD() override;
  void HTML_REPORT() override;
  void PDF_REPORT() override;
  void EXCEL_REPORT() override;
  bool FILEOPEN_HTML() override;
  bool FILEOPEN_PDF() override;
  bool FILEOPEN_XLS() override;

 private:
  bool file_open(const char* folder, const char* pattern, const char* description);
  ShellHost& host_;
};

// The viewer dispatch on the given shell.
void CURRENTVIEWER(ShellHost& host);

// Watches an opener that still runs after OPENWITHDEFAULTAPP's check, without holding the shell, and
// warns with the file's path when it ends with an error; after two minutes the viewer it found is taken
// to be running. ReportOutput installs it as watch_opener_slot.
void watch_opener(std::shared_ptr<TKTASK> opener, const std::string& file);

// Everything the report output adds to a shell: the pad services and the "CURRENTVIEWER" command.
// Undone when the returned object goes.
class ReportOutput {
 public:
  explicit ReportOutput(ShellHost& host);
  ~ReportOutput();
  ReportOutput(const ReportOutput&) = delete;
  ReportOutput& operator=(const ReportOutput&) = delete;

 private:
  std::unique_ptr<ScopedShellCommand> current_viewer_;
};

}  // namespace zelk
