// Checks shared by the tests of the models' text reports: a fixed clock, the lines of a report, UTF-8
// validity and the comparison with a golden file (written anew with ZELK_WRITE_FIXTURES set).
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/problem/problem_text.h"
#include "support/golden_file.h"
#include "support/test_env.h"

namespace zelk::test {

// 07/03/2026 09:05:03.
inline std::tm fixed_report_clock() {
  std::tm t{};
  t.tm_year = 2026 - 1900, t.tm_mon = 2, t.tm_mday = 7, t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 3;
  return t;
}

// The lines of a report without their CR LF; a last line without one is marked.
inline std::vector<std::string> report_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline bool valid_utf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    }
    i += n;
  }
  return true;
}

// The report equals its golden under tests/fixtures/models; it has `lines` lines of 100 characters,
// each ended by CR LF, in valid UTF-8.
inline void expect_report(const std::string& text, const std::string& golden, std::size_t lines) {
  expect_golden(text, fixture("models") / golden, "ZELK_WRITE_FIXTURES");
  EXPECT_TRUE(valid_utf8(text));
  const std::vector<std::string> all = report_lines(text);
  EXPECT_EQ(all.size(), lines);
  for (const std::string& line : all) EXPECT_EQ(problem_text::char_count(line), 100u) << line;
  EXPECT_NE(text.find("07/03/2026  "), std::string::npos);
}

// The first line that holds `label`, empty when none does.
inline std::string report_line_with(const std::string& text, const std::string& label) {
  for (const std::string& line : report_lines(text)) {
    if (line.find(label) != std::string::npos) return line;
  }
  return {};
}

}  // namespace zelk::test
