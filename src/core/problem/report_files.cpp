/*
 * Holds the fourteen report tables, the writing of report files and the naming of problem and
 * report paths. Tables are reached by number through arrays of pointers to the global tables;
 * `SETOZET` resets them before a report is filled. `RFILEANDTEXT` creates the folder, writes the
 * file in one step and remembers it as the last report. The path helpers turn "\" into "/" before
 * splitting, so stored names with either separator give the same parts.
 */
#include "core/problem/report_files.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "shell_api/shell_state.h"
#include "core/messages.h"
#include "core/file_helpers.h"
#include "core/folders.h"

namespace zelk {
namespace {

// Index 0 to 6 holds table 1 to 7, hence the `n - 1` below.
std::array<ReportTable*, 7> headings() {
  return {&AOZETBAS1, &AOZETBAS2, &AOZETBAS3, &AOZETBAS4, &AOZETBAS5, &AOZETBAS6, &AOZETBAS7};
}

std::array<ReportTable*, 7> data_rows() {
  return {&AOZETSAT1, &AOZETSAT2, &AOZETSAT3, &AOZETSAT4, &AOZETSAT5, &AOZETSAT6, &AOZETSAT7};
}

std::string to_slash_path(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

}  // namespace

ReportTable& report_heading(int n) {
  // Any number outside 1 to 7 throws instead of indexing the array.
  if (n < 1 || n > 7) throw std::out_of_range("report table number");
  return *headings()[n - 1];
}

ReportTable& report_rows(int n) {
  if (n < 1 || n > 7) throw std::out_of_range("report table number");
  return *data_rows()[n - 1];
}

void SETOZET(bool summary) {
  LOZETKISA = summary;
  for (int n = 1; n <= 7; ++n) {
    // `reset` leaves a table without value; `emplace` gives a fresh empty one, dropping earlier
    // rows.
    if (summary && n > 1) {
      report_heading(n).reset();
      report_rows(n).reset();
    } else {
      report_heading(n).emplace();
      report_rows(n).emplace();
    }
  }
}

bool RFILEANDTEXT(WindowHandle owner, const std::string& path, const std::string& text) {
  // The folder is made again before each write: a fresh install has none, and a user may delete it.
  const std::string target = to_slash_path(path);
  const std::string folder = problem_file_dir(target);
  // A path without a separator has no folder to make. A failure in either step leaves
  // `CSONRAPDOSYA` and `CSONRAPMETIN` unchanged.
  if ((!folder.empty() && !make_private_folder(folder)) || !write_file_atomically(target, text)) {
    ERRMESS(owner, "Report file creation failed...\r\n\r\nThen try again...");
    return false;
  }
  // The path is recorded as given, not with its separators turned.
  CSONRAPDOSYA = path;
  CSONRAPMETIN = text;
  return true;
}

std::string user_report_folder() { return linux_folder_for("C:\\ZELK_PData"); }

std::string report_file_path(const std::string& problem_path, bool word_processor) {
  const std::string base = problem_path.empty() ? PROBFILEBASE() : SFILEBASE(problem_path);
  std::string file = base + ".TXT";
  if (!word_processor) return file;
  std::string name = GETFILENAME(file);
  // "My Cow.TXT" becomes "My_Cow.TXT".
  std::replace(name.begin(), name.end(), ' ', '_');
  const std::string folder = user_report_folder();
  if (!make_private_folder(folder)) return {};
  return folder + "/" + name;
}

std::string problem_file_name(std::string_view path) {
  const std::string slashed = to_slash_path(path);
  const auto slash = slashed.rfind('/');
  std::string name = slash == std::string::npos ? slashed : slashed.substr(slash + 1);
  const auto dot = name.rfind('.');
  // Only the last dot of the bare file name is cut: "x.y.prb" gives "x.y", and "a.b/c" gives "c".
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

std::string problem_file_dir(std::string_view path) {
  const std::string slashed = to_slash_path(path);
  const auto slash = slashed.rfind('/');
  // "dir/sub/f.prb" gives "dir/sub"; a bare name gives an empty folder.
  return slash == std::string::npos ? std::string() : slashed.substr(0, slash);
}

std::string PROBFILENAME() { return OAKTSERVER ? problem_file_name(OAKTSERVER->path()) : std::string(); }

std::string PROBFILEDIR() { return OAKTSERVER ? problem_file_dir(OAKTSERVER->path()) : std::string(); }

}  // namespace zelk
