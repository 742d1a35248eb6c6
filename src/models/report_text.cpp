/*
 * Builds the requirement reports line by line into one text. Every line goes through line(), which
 * pads it to kReportLineWidth with pad_right and appends CR LF. The other writers only add
 * indents, labels and formatted numbers before calling it.
 */
#include "models/report_text.h"

#include <cstdio>

#include "core/problem/problem_text.h"
#include "models/requirement_rows.h"

namespace zelk {

namespace {
const std::string kBodyIndent(7, ' ');
}  // namespace

// Widths are counted in characters with problem_text::char_count, not in bytes, so a multi-byte
// letter takes one column. For example, a 3-character label filled to 5 gets 2 blanks.
std::string fill_to(std::string_view text, std::size_t width) {
  std::string out(text);
  const std::size_t n = problem_text::char_count(text);
  if (n < width) out.append(width - n, ' ');
  return out;
}

std::string report_date_line(std::string_view date_word, std::string_view time_word, const std::tm& now) {
  char stamp[48];
  // tm_mon counts from 0 and tm_year from 1900, hence the +1 and the +1900.
  std::snprintf(stamp, sizeof stamp, "%02d/%02d/%04d", now.tm_mday, now.tm_mon + 1, now.tm_year + 1900);
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
  return std::string(date_word) + stamp + "  " + std::string(time_word) + clock;
}

void ReportText::line(std::string_view text) {
  text_ += problem_text::pad_right(text, kReportLineWidth) + "\r\n";
}

void ReportText::centred(std::string_view text) { line(problem_text::centre(text, kReportLineWidth)); }

void ReportText::heading(std::string_view text) { line("     " + std::string(text)); }

void ReportText::item(std::string_view label, std::string_view value) {
  line(kBodyIndent + std::string(label) + std::string(value));
}

void ReportText::number_item(std::string_view label, double value, int width, int decimals) {
  item(label, description_number(value, width, decimals));
}

// The label is padded but never cut, so a label longer than label_width pushes the rest to the
// right.
void ReportText::field(std::string_view label, std::size_t label_width, std::string_view rest) {
  line(kBodyIndent + fill_to(label, label_width) + std::string(rest));
}

void ReportText::requirement(std::string_view label, double value, int width, int decimals, std::string_view unit,
                             std::size_t label_width) {
  field(label, label_width, fixed_width_number(value, width, decimals) + std::string(unit));
}

}  // namespace zelk
