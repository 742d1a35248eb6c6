#include "core/problem/report_files.h"

#include <array>
#include <stdexcept>

#include "app_core/shell_state.h"
#include "core/messages.h"
#include "core/file_helpers.h"

namespace zelk {
namespace {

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
  if (!write_file_atomically(to_slash_path(path), text)) {
    ERRMESS(owner, "Report file creation failed...\r\n\r\nThen try again...");
    return false;
  }
  CSONRAPDOSYA = path;
  CSONRAPMETIN = text;
  return true;
}

std::string problem_file_name(std::string_view path) {
  const std::string slashed = to_slash_path(path);
  const auto slash = slashed.rfind('/');
  std::string name = slash == std::string::npos ? slashed : slashed.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

std::string problem_file_dir(std::string_view path) {
  const std::string slashed = to_slash_path(path);
  const auto slash = slashed.rfind('/');
  return slash == std::string::npos ? std::string() : slashed.substr(0, slash);
}

std::string PROBFILENAME() { return OAKTSERVER ? problem_file_name(OAKTSERVER->path()) : std::string(); }

std::string PROBFILEDIR() { return OAKTSERVER ? problem_file_dir(OAKTSERVER->path()) : std::string(); }

}  // namespace zelk
