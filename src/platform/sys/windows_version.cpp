/*
 * Builds operating-system name texts in the Windows naming scheme from version strings, names the
 * running Linux system from /etc/os-release and uname, and reads the seconds out of a time text.
 */
#include "platform/sys/windows_version.h"

#include <sys/utsname.h>

#include <charconv>
#include <fstream>

namespace zelk {
namespace {

// The whole number a short text starts with, after blanks ("22631", " 7"); 0 when it holds none.
long whole_number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  long value = 0;
  // On failure from_chars leaves value at 0; reading stops at the first non-digit, so "22631.1"
  // gives 22631.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::string windows_version_name(std::string_view version, std::string_view build, std::string_view display) {
  if (version.empty()) return "The Windows version could not be obtained.";
  std::string name;
  if (version == "10.0") {
    name = whole_number(build) >= 22000 ? "Windows 11" : "Windows 10";
  } else {
    name = "Windows " + std::string(version);
  }
  if (!display.empty()) name += " (" + std::string(display) + ")";
  return name + " Build: " + std::string(build);
}

std::string windows_10_or_11(std::string_view build) {
  return whole_number(build) >= 22000 ? "Windows 11" : "Windows 10";
}

std::string GETWINDOWSNAMEVO() {
  std::ifstream in("/etc/os-release");
  std::string line;
  std::string pretty;
  while (std::getline(in, line)) {
    // The loop keeps scanning, so the last PRETTY_NAME line in the file wins.
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    pretty = line.substr(12);
    // Drops the first and last characters, taking the last one to be the closing quote.
    if (pretty.size() >= 2 && (pretty.front() == '"' || pretty.front() == '\'')) pretty = pretty.substr(1, pretty.size() - 2);
  }
  utsname info{};
  if (pretty.empty() || uname(&info) != 0) return windows_version_name("", "", "");
  return pretty + " Build: " + info.release;
}

std::string GETWIN10OR11() { return windows_10_or_11(""); }

int SECOND(std::string_view time) {
  if (time.size() <= 6) return 0;
  // Example: "12:34:56" reads "56"; a seven-character text reads one digit.
  return static_cast<int>(whole_number(time.substr(6, 2)));
}

}  // namespace zelk
