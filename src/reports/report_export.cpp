/*
 * Makes the three exports of the page that RAPORHTMLOLUSTUR writes: the page opened as it is, a
 * PDF printed from it by a headless browser, and a spreadsheet wrapper around it. print_with runs
 * one browser from installed_browsers with browser_arguments and a throwaway profile, printing
 * into a temporary file that CONVERTWITHANYBROWSER renames into place only after a run that
 * passed. Each export command ends either in OPENWITHDEFAULTAPP on its file or in failure_box
 * naming a file.
 */
#include "reports/report_export.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/file_helpers.h"
#include "core/messages.h"
#include "reports/html_report.h"
#include "reports/report_viewer.h"
#include "settings/external_programs.h"
#include "settings/tk_task.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

constexpr std::string_view kNotGenerated = "The report could not be generated: ";
constexpr std::string_view kCrLf = "\r\n";

void failure_box(const std::string& text) { UYARI(WindowHandle{}, "Warning...", text); }

void make_folder_of(const std::string& file) { make_private_folder(fs::path(file).parent_path().string()); }

// Reads only the first four bytes; a file that cannot be opened or is shorter than four bytes
// fails the read and gives false.
bool starts_with_pdf_signature(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char head[4] = {};
  return in.read(head, 4) && std::string_view(head, 4) == "%PDF";
}

// A profile folder of its own for one browser run, removed with it.
class TemporaryProfile {
 public:
  // mkdtemp fills in the XXXXXX and creates the folder; when it fails, path_ stays empty, which
  // print_with treats as a failed run.
  TemporaryProfile() {
    std::error_code ignored;
    std::string pattern = (fs::temp_directory_path(ignored) / "zelk-browser-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryProfile() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  TemporaryProfile(const TemporaryProfile&) = delete;
  TemporaryProfile& operator=(const TemporaryProfile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// One browser run: TRUE when it ended with code 0 in time and left a PDF at `part`.
bool print_with(const std::string& browser, const std::string& html, const std::string& part,
                std::chrono::milliseconds timeout) {
  // The profile lives until this call returns, so its folder is removed only after the browser has
  // ended or been killed.
  TemporaryProfile profile;
  if (profile.path().empty()) return false;
  const std::vector<std::string> argv = browser_arguments(browser, html, part, profile.path());
  TKTASK task;
  task.set_program(argv.front(), std::vector<std::string>(argv.begin() + 1, argv.end()));
  task.LAUNCH();
  if (task.TASKID() == 0) return false;
  const WaitOutcome outcome = task.wait_for_exit(timeout, [] { user_channel().process_events(); });
  if (outcome == WaitOutcome::TimedOut) {
    // Kills the browser together with the processes it started, so none of them keeps writing to
    // `part`.
    task.kill_process_group();
    return false;
  }
  // Any other outcome, a nonzero exit code or a file not starting with %PDF counts as a failure;
  // the caller deletes `part` either way.
  return outcome == WaitOutcome::Exited && task.RETURNCODE() == 0 && starts_with_pdf_signature(part);
}

}  // namespace

// Names are looked up on PATH in this order, and a path whose resolved target equals that of one
// already found is skipped, so a chromium-browser link to chromium is tried only once, under the
// first name.
std::vector<std::string> installed_browsers() {
  std::vector<std::string> found;
  for (const char* name : {"chromium", "chromium-browser", "google-chrome", "google-chrome-stable"}) {
    if (auto path = find_executable(name)) {
      std::error_code ignored;
      const std::string real = fs::weakly_canonical(*path, ignored).string();
      bool known = false;
      for (const std::string& f : found) known = known || fs::weakly_canonical(f, ignored).string() == real;
      if (!known) found.push_back(*path);
    }
  }
  return found;
}

std::vector<std::string> browser_arguments(const std::string& browser, const std::string& html,
                                           const std::string& pdf, const std::string& profile) {
  std::vector<std::string> argv{browser,
                                "--headless",
                                "--disable-gpu",
                                "--user-data-dir=" + profile,
                                "--no-first-run",
                                "--no-default-browser-check",
                                "--disable-background-networking",
                                "--disable-sync",
                                "--disable-extensions",
                                "--disable-component-update",
                                "--no-pdf-header-footer",
                                "--print-to-pdf=" + pdf};
  // Chromium refuses to run as root with its sandbox; only then is it switched off.
  if (geteuid() == 0) argv.emplace_back("--no-sandbox");
  // The page goes last as a file URL of its absolute path, so a relative `html` does not depend on
  // the browser's working folder.
  argv.push_back(file_url(fs::absolute(html).string()));
  return argv;
}

// Tries the browsers in turn until one leaves a PDF; with no browser installed the loop does
// nothing and the call fails.
bool CONVERTWITHANYBROWSER(const std::string& html, const std::string& pdf, std::chrono::milliseconds timeout) {
  std::unique_ptr<NoticeWindow> notice = user_channel().open_notice(WindowHandle{});
  notice->set_text("PDF raporu hazırlanıyor! Lütfen bekleyiniz...");
  notice->show();
  make_folder_of(pdf);
  // Deleted first, so after a failure no earlier PDF of that name can stand in for this run's
  // output.
  SFDELETE(pdf);
  const std::string part = temporary_sibling(pdf).string();
  bool done = false;
  for (const std::string& browser : installed_browsers()) {
    if (print_with(browser, html, part, timeout)) {
      std::error_code error;
      fs::rename(part, pdf, error);
      // A failed rename leaves `done` false, and the next browser is tried.
      done = !error;
    }
    SFDELETE(part);
    if (done) break;
  }
  notice->hide();
  notice.reset();
  if (!done) {
    ERRMESS(WindowHandle{}, "HATA: PDF oluşturulamadı");
    return false;
  }
  return true;
}

// Each page line becomes a CR LF line between the fixed head and the closing line, with a trailing
// CR removed; e.g. "a\r\nb\n" gives "a" and "b" and no empty line after them.
std::string excel_wrapper(const std::string& page) {
  std::string out;
  for (std::string_view line : {
           "<html><head><meta http-equiv='Content-Type' content='text/html; charset=utf-8'>",
           "<style>th{font-weight:bold;border:1px solid black;padding:2px;}td{border:1px solid "
           "black;padding:2px;}</style>",
           "</head><body><table>",
       }) {
    out += line;
    out += kCrLf;
  }
  std::size_t start = 0;
  while (start < page.size()) {
    std::size_t end = page.find('\n', start);
    if (end == std::string::npos) end = page.size();
    std::string line = page.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Each "<img" gets a fixed width and height; searching on from at + 1 skips the tag just
    // widened, so each tag is changed only once.
    for (std::size_t at = line.find("<img"); at != std::string::npos; at = line.find("<img", at + 1)) {
      line.replace(at, 4, "<img width='60' height='40'");
    }
    out += line;
    out += kCrLf;
    start = end + 1;
  }
  out += "</table></body></html>";
  out += kCrLf;
  return out;
}

bool HTMLTOEXCELWITHLOGOOPTIMIZED(const std::string& html, const std::string& xls) {
  std::ifstream in(html, std::ios::binary);
  if (!in) return false;
  std::ostringstream page;
  page << in.rdbuf();
  if (in.bad()) return false;
  make_folder_of(xls);
  if (!write_file_atomically(xls, excel_wrapper(page.str()))) return false;
  MESS("Excel'i açarken 'Evet' deyin, uyumsuzluk sorun olmayacak");
  return true;
}

long long GETFILESIZE(const std::string& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return error ? 0 : static_cast<long long>(size);
}

bool FILEEXISTS(const std::string& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

void HTML_REPORT(const ExportFiles& files) {
  const std::string crlf_path = std::string(kNotGenerated) + std::string(kCrLf) + files.html;
  if (!RAPORHTMLOLUSTUR(std::string(kExportTitle), export_subtitle(), files.moment, files.html) ||
      !FILEEXISTS(files.html)) {
    failure_box(crlf_path);
    return;
  }
  OPENWITHDEFAULTAPP(files.html);
}

void PDF_REPORT(const ExportFiles& files, std::chrono::milliseconds timeout) {
  if (!RAPORHTMLOLUSTUR(std::string(kExportTitle), export_subtitle(), files.moment, files.html)) {
    failure_box(std::string(kNotGenerated) + files.html);
    return;
  }
  if (!CONVERTWITHANYBROWSER(files.html, files.pdf, timeout)) {
    failure_box(std::string(kNotGenerated) + files.pdf);
    return;
  }
  // Checked once more before opening; when the PDF is not there, the box names it.
  if (FILEEXISTS(files.pdf)) {
    OPENWITHDEFAULTAPP(files.pdf);
  } else {
    failure_box(std::string(kNotGenerated) + std::string(kCrLf) + files.pdf);
  }
}

void EXCEL_REPORT(const ExportFiles& files) {
  if (!RAPORHTMLOLUSTUR(std::string(kExportTitle), export_subtitle(), files.moment, files.html)) {
    failure_box(std::string(kNotGenerated) + std::string(kCrLf) + files.html);
    return;
  }
  // When the wrapper was not written, the existence check is skipped; either way the box names the
  // spreadsheet file.
  if (!HTMLTOEXCELWITHLOGOOPTIMIZED(files.html, files.xls) || !FILEEXISTS(files.xls)) {
    failure_box(std::string(kNotGenerated) + std::string(kCrLf) + files.xls);
    return;
  }
  OPENWITHDEFAULTAPP(files.xls);
}

}  // namespace zelk

