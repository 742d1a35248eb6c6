// The plain-text requirement reports of the animal models: lines of exactly 100 characters (counted as
// characters, so Turkish letters take one each) ending in CR LF, headings after 5 blanks, body lines
// after 7, labels padded to a fixed width and numbers right-aligned in fields of fixed width.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

namespace zelk {

inline constexpr std::size_t kReportLineWidth = 100;

// `text` filled with blanks to `width` characters; a longer text stays whole.
std::string fill_to(std::string_view text, std::size_t width);

// "<date word>dd/mm/yyyy  <time word>hh:mm:ss", the date line of a report header.
std::string report_date_line(std::string_view date_word, std::string_view time_word, const std::tm& now);

class ReportText {
 public:
  void line(std::string_view text);
  void centred(std::string_view text);
  void blank() { line(""); }
  // A section heading: 5 blanks and the text.
  void heading(std::string_view text);
  // A body line: 7 blanks, the label and the value as given.
  void item(std::string_view label, std::string_view value = {});
  // A body line with the value written without blanks (fixed_width_number, then trimmed).
  void number_item(std::string_view label, double value, int width, int decimals);
  // A body line with the label padded to `label_width` and the rest appended as given.
  void field(std::string_view label, std::size_t label_width, std::string_view rest);
  // A requirement line: the label in 45 characters (or `label_width`), the value in its field, the unit.
  void requirement(std::string_view label, double value, int width, int decimals, std::string_view unit,
                   std::size_t label_width = 45);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace zelk
