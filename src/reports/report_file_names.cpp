/*
 * Turns one local clock reading into export names: MAKETIMESTAMP formats it, and export_files
 * builds the three export paths of that moment, adding a suffix until none of them exists yet.
 */
#include "reports/report_file_names.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "core/folders.h"

namespace zelk {
namespace {

int two_digits(std::string_view text, std::size_t at) {
  // Reads two digits starting at `at`; a text that is too short or holds a non-digit gives 0, e.g.
  // HOUR("9:30") is 0 because ':' is not a digit.
  if (text.size() < at + 2) return 0;
  int value = 0;
  for (std::size_t i = at; i < at + 2; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::tm export_moment() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string MAKETIMESTAMP(const std::tm& moment) {
  char text[32];
  // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1; each field is zero-padded
  // to its width.
  std::snprintf(text, sizeof text, "%04d%02d%02d_%02d%02d%02d", moment.tm_year + 1900, moment.tm_mon + 1,
                moment.tm_mday, moment.tm_hour, moment.tm_min, moment.tm_sec);
  return text;
}

std::string MAKETIMESTAMP() { return MAKETIMESTAMP(export_moment()); }

std::string MAKEREPORTFILENAME(std::string_view base, std::string_view extension, const std::tm& moment) {
  std::string lowered(extension);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::string(base) + "_" + MAKETIMESTAMP(moment) + "." + lowered;
}

int HOUR(std::string_view time) { return two_digits(time, 0); }
int MINUTE(std::string_view time) { return two_digits(time, 3); }

ExportFiles export_files(const std::tm& moment) {
  ExportFiles files;
  files.moment = moment;
  const std::string stamp = MAKETIMESTAMP(moment);
  // Suffixes start at _2: when any of the three Report_<stamp> files exists, the next try is
  // Report_<stamp>_2, and so on until all three names are free.
  for (int n = 1;; ++n) {
    const std::string stem = "Report_" + stamp + (n == 1 ? std::string() : "_" + std::to_string(n));
    files.html = CDATAROOT + "/Html_Out/" + stem + ".html";
    files.pdf = CDATAROOT + "/PDF_Out/" + stem + ".pdf";
    files.xls = CDATAROOT + "/Excel_Out/" + stem + ".xls";
    std::error_code ignored;
    const bool taken = std::filesystem::exists(files.html, ignored) || std::filesystem::exists(files.pdf, ignored) ||
                       std::filesystem::exists(files.xls, ignored);
    if (!taken) return files;
  }
}

}  // namespace zelk
