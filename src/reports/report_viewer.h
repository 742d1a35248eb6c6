// The choice of report viewer: one of six (1 the report pad, 2 the text editor, 3 the word processor,
// 4 HTML, 5 PDF, 6 spreadsheet), held in the six LVIEW... flags, and the one dispatch that every text
// report ends in. The three exports are made only right after a solution report (LJUSTSOLVED);
// at any other time their viewers let the user pick an earlier export.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace zelk {

class TKTASK;

// TRUE only for the one CURRENTVIEWER call right after a solution report and its tables were written
// (and, with it, LJUSTMANSOLVED for a manual solution's report). Set and reset around that one call by
// ScopedJustSolved.
inline bool LJUSTSOLVED = false;
inline bool LJUSTMANSOLVED = false;

class ScopedJustSolved {
 public:
  explicit ScopedJustSolved(bool manual = false) {
    LJUSTSOLVED = true;
    LJUSTMANSOLVED = manual;
  }
  ~ScopedJustSolved() {
    LJUSTSOLVED = false;
    LJUSTMANSOLVED = false;
  }
  ScopedJustSolved(const ScopedJustSolved&) = delete;
  ScopedJustSolved& operator=(const ScopedJustSolved&) = delete;
};

// Sets the flag of viewer 1 to 6 and clears the others; any other number clears all six. The stored
// setting is not touched.
void SETACTVIEWER(int viewer);
// The first viewer whose flag is set, 0 when none is.
int GETACTVIEWER();

// The shell's side of the dispatch: what each viewer does.
class ReportViewers {
 public:
  virtual ~ReportViewers() = default;
  virtual void REPORTPAD() = 0;
  virtual void WNOTEPAD() = 0;
  virtual void WWORDPAD() = 0;
  virtual void HTML_REPORT() = 0;
  virtual void PDF_REPORT() = 0;
  virtual void EXCEL_REPORT() = 0;
  virtual bool FILEOPEN_HTML() = 0;
  virtual bool FILEOPEN_PDF() = 0;
  virtual bool FILEOPEN_XLS() = 0;
};

// Shows the last report in the chosen viewer; nothing when none is chosen.
void CURRENTVIEWER(ReportViewers& viewers);
// A report that is no solution report, shown at once: with an export viewer chosen the report pad shows
// it, and the user's choice is back in place afterwards.
void show_report_now(ReportViewers& viewers);

// Opens the file with the desktop's program for its type (xdg-open, the file as one argument), waiting
// at most `check` for the opener to fail. TRUE when it started and did not fail by then; otherwise a
// warning says so and gives the file's path, so the export is not lost to the user. An opener still
// running after `check` goes to watch_opener_slot.
inline constexpr const char* kNoViewerText = "No program could be started to show the report. The report is in the file:";
inline constexpr std::chrono::milliseconds kOpenerCheck{2000};
bool OPENWITHDEFAULTAPP(const std::string& file, std::chrono::milliseconds check = kOpenerCheck);
// The warning that no program could show the report, with the file's path.
void warn_no_viewer(const std::string& file);
// Where an opener still running after the check goes: the shell watches it on and warns, with the
// file's path, when it ends with an error (without a program for the type, xdg-open may try every
// browser it knows first, which takes many seconds). Unset: the opener is left to run.
inline std::function<void(std::shared_ptr<TKTASK> opener, const std::string& file)> watch_opener_slot;
// The text editor and the word processor (LibreOffice Writer first, else the desktop's program for the
// file) on the last report file, passed as one argument; without one when there is no last report.
void open_last_report_in_text_editor();
void open_last_report_in_word_processor();

}  // namespace zelk
