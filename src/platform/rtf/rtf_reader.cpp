/*
 * Parses RTF into the Document model in one pass over the bytes. step() dispatches on braces,
 * backslashes and text bytes, control() splits a control word from its optional number, and
 * control_word() changes the current State or emits text. Each '{' pushes a copy of State and each
 * '}' restores it, so formatting and skipping end with their group. Text goes through text(),
 * which merges it into the last run when the style matches and drops it while skip is set;
 * paragraph_break() and finish_paragraph() move the current paragraph into the document.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/dbf/cp1254.h"
#include "platform/rtf/rtf_document.h"
#include "platform/text/utf8.h"

namespace zelk::rtf {
namespace {

// Destinations whose text is not part of the document.
constexpr std::array<std::string_view, 22> kSkippedDestinations = {
    "fonttbl", "colortbl", "stylesheet", "info",     "pict",     "object",  "header",  "headerl",
    "headerr", "headerf",  "footer",     "footerl",  "footerr",  "footerf", "fldinst", "filetbl",
    "revtbl",  "listtable", "listoverridetable", "footnote", "themedata", "xmlnstbl"};

// The letters where Windows-1252 differs from 1254 in the upper half.
constexpr std::array<std::pair<unsigned char, char32_t>, 6> kCp1252Letters = {
    {{0xD0, 0x00D0}, {0xDD, 0x00DD}, {0xDE, 0x00DE}, {0xF0, 0x00F0}, {0xFD, 0x00FD}, {0xFE, 0x00FE}}};

struct State {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int half_points = 0;
  int uc = 1;
  Align align = Align::Left;
  // Set by a skipped destination or by \*; text() and paragraph_break() ignore everything until
  // the group that set it closes.
  bool skip = false;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  Document run() {
    while (pos_ < text_.size()) step();
    // Keeps the text after the last break. An empty tail is kept only when earlier paragraphs
    // exist, so "a\par" gives two paragraphs (the second empty) and an RTF without text gives
    // none.
    finish_paragraph(/*always=*/false);
    return std::move(document_);
  }

 private:
  void step() {
    const char c = text_[pos_];
    if (c == '{') {
      ++pos_;
      stack_.push_back(state_);
      // Only the first control word of a group may name a destination; any other token clears this
      // flag.
      destination_start_ = true;
    } else if (c == '}') {
      ++pos_;
      // A surplus '}' leaves the state as it is instead of popping an empty stack.
      if (!stack_.empty()) {
        state_ = stack_.back();
        stack_.pop_back();
      }
      destination_start_ = false;
    } else if (c == '\\') {
      control();
    } else if (c == '\r' || c == '\n') {
      // Raw line ends carry no text in RTF; only a backslash before one breaks a paragraph.
      ++pos_;
    } else {
      ++pos_;
      destination_start_ = false;
      byte_text(static_cast<unsigned char>(c));
    }
  }

  void control() {
    ++pos_;  // the backslash
    if (pos_ >= text_.size()) return;
    const char c = text_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      control_symbol(c);
      return;
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    const std::string word(text_.substr(start, pos_ - start));
    bool has_number = false;
    long number = 0;
    const std::size_t number_start = pos_;
    if (pos_ < text_.size() && (text_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(text_[pos_])))) {
      ++pos_;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      number = std::strtol(std::string(text_.substr(number_start, pos_ - number_start)).c_str(), nullptr, 10);
      has_number = true;
    }
    // One space after a control word is its delimiter, not text; a second space is kept as text.
    if (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    const bool at_destination = destination_start_;
    destination_start_ = false;
    control_word(word, has_number, number, at_destination);
  }

  void control_symbol(char c) {
    destination_start_ = false;
    switch (c) {
      case '\\':
      case '{':
      case '}': text(std::string(1, c)); break;
      case '~': text("\u00A0"); break;
      case '_': text("-"); break;
      case '\'': {
        if (pos_ + 2 <= text_.size()) {
          const unsigned byte = std::strtoul(std::string(text_.substr(pos_, 2)).c_str(), nullptr, 16);
          pos_ += 2;
          byte_text(static_cast<unsigned char>(byte));
        }
        break;
      }
      case '*': state_.skip = true; break;
      case '\r':
      case '\n': paragraph_break(); break;
      default: break;  // \- optional hyphen, \: index entry and the rest carry no text
    }
  }

  void control_word(const std::string& word, bool has_number, long n, bool at_destination) {
    if (at_destination) {
      for (std::string_view skipped : kSkippedDestinations) {
        if (word == skipped) {
          state_.skip = true;
          return;
        }
      }
    }
    // A toggle without a number or with a nonzero one switches on; \b0 switches off.
    const bool on = !has_number || n != 0;
    if (word == "par" || word == "line" || word == "row" || word == "sect") {
      paragraph_break();
    } else if (word == "pard") {
      state_.align = Align::Left;
    } else if (word == "plain") {
      state_.bold = state_.italic = state_.underline = false;
      state_.half_points = 0;
    } else if (word == "ql") {
      state_.align = Align::Left;
    } else if (word == "qc") {
      state_.align = Align::Center;
    } else if (word == "qr") {
      state_.align = Align::Right;
    } else if (word == "qj") {
      state_.align = Align::Justify;
    } else if (word == "b") {
      state_.bold = on;
    } else if (word == "i") {
      state_.italic = on;
    } else if (word == "ul") {
      state_.underline = on;
    } else if (word == "ulnone") {
      state_.underline = false;
    } else if (word == "fs" && has_number) {
      // An \fs at the top level before any text sets the document default, as the writer's
      // \f0\fs21 header does. Later ones set the run size, stored as 0 when equal to the default,
      // so the writer's {\fs21 ...} per run reads back as 0 and {\fs28 ...} as 28.
      if (stack_.size() <= 1 && !at_destination && document_.paragraphs.empty() && current_.runs.empty()) {
        document_.default_half_points = static_cast<int>(n);
        state_.half_points = 0;
      } else {
        state_.half_points = static_cast<int>(n) == document_.default_half_points ? 0 : static_cast<int>(n);
      }
    } else if (word == "uc" && has_number) {
      state_.uc = static_cast<int>(n);
    } else if (word == "u" && has_number) {
      unicode(static_cast<char32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(n))));
      skip_fallback();
    } else if (word == "ansicpg" && has_number) {
      code_page_ = static_cast<int>(n);
    } else if (word == "bin" && has_number && n > 0) {
      // \binN is followed by N raw bytes that must not be parsed; the jump stops at the end of the
      // text.
      pos_ = std::min(text_.size(), pos_ + static_cast<std::size_t>(n));
    } else if (word == "margl" && has_number) {
      document_.margin_left = static_cast<int>(n);
    } else if (word == "margr" && has_number) {
      document_.margin_right = static_cast<int>(n);
    } else if (word == "tab" || word == "cell") {
      // A table cell boundary becomes a tab and a row end a paragraph break, so tables keep their
      // text.
      text("\t");
    } else if (word == "page") {
      text("\f");
    } else if (word == "emdash") {
      text("\u2014");
    } else if (word == "endash") {
      text("\u2013");
    } else if (word == "bullet") {
      text("\u2022");
    } else if (word == "lquote") {
      text("\u2018");
    } else if (word == "rquote") {
      text("\u2019");
    } else if (word == "ldblquote") {
      text("\u201C");
    } else if (word == "rdblquote") {
      text("\u201D");
    }
  }

  // After \uN the reader skips the next uc characters of fallback: a plain character or a \'hh each.
  void skip_fallback() {
    // A \'hh counts as one fallback character of four bytes; a brace or another control word ends
    // the fallback early so it is parsed normally.
    for (int k = 0; k < state_.uc && pos_ < text_.size(); ++k) {
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
        pos_ += 4;
      } else if (text_[pos_] == '{' || text_[pos_] == '}' || text_[pos_] == '\\') {
        return;
      } else {
        ++pos_;
      }
    }
  }

  void unicode(char32_t unit) {
    if (unit >= 0xD800 && unit < 0xDC00) {
      high_surrogate_ = unit;
      return;
    }
    if (unit >= 0xDC00 && unit < 0xE000 && high_surrogate_ != 0) {
      const char32_t cp = 0x10000 + ((high_surrogate_ - 0xD800) << 10) + (unit - 0xDC00);
      high_surrogate_ = 0;
      text(utf8_of(cp));
      return;
    }
    // A unit with no waiting high half is emitted alone, and a held high half not followed by a
    // low one is dropped.
    high_surrogate_ = 0;
    text(utf8_of(unit));
  }

  void byte_text(unsigned char byte) {
    if (byte < 0x80) {
      text(std::string(1, static_cast<char>(byte)));
      return;
    }
    // Under \ansicpg1252 these six bytes are the code points of the same value; every other byte
    // goes through code page 1254.
    if (code_page_ == 1252) {
      for (const auto& [b, cp] : kCp1252Letters) {
        if (b == byte) {
          text(utf8_of(cp));
          return;
        }
      }
    }
    text(cp1254_to_utf8(std::string(1, static_cast<char>(byte))));
  }

  void text(const std::string& chunk) {
    if (state_.skip) return;
    Run style{{}, state_.bold, state_.italic, state_.underline, state_.half_points};
    // A paragraph takes the alignment in effect when its latest text arrived.
    current_.align = state_.align;
    // Adjacent chunks of one style join a single run, so text split by escapes or groups of equal
    // style stays one run.
    if (!current_.runs.empty()) {
      Run& last = current_.runs.back();
      if (last.bold == style.bold && last.italic == style.italic && last.underline == style.underline &&
          last.half_points == style.half_points) {
        last.text += chunk;
        return;
      }
    }
    style.text = chunk;
    current_.runs.push_back(std::move(style));
  }

  void paragraph_break() {
    if (state_.skip) return;
    // A paragraph without text never had its alignment set by text(), so it takes the one in
    // effect now.
    current_.align = current_.runs.empty() ? state_.align : current_.align;
    finish_paragraph(/*always=*/true);
  }

  void finish_paragraph(bool always) {
    if (always || !current_.runs.empty() || !document_.paragraphs.empty()) {
      // The final empty paragraph takes the alignment in effect at the end, for the same reason.
      if (!always && current_.runs.empty() && !document_.paragraphs.empty()) current_.align = state_.align;
      document_.paragraphs.push_back(std::move(current_));
    }
    current_ = Paragraph{};
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  Document document_;
  Paragraph current_;
  State state_;
  std::vector<State> stack_;
  bool destination_start_ = false;
  int code_page_ = 1254;
  char32_t high_surrogate_ = 0;
};

}  // namespace

std::optional<Document> read(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  // Leading whitespace is allowed; anything else must start with {\rtf, and the reader starts at
  // that brace.
  if (text.substr(start, 5) != "{\\rtf") return std::nullopt;
  Reader reader(text.substr(start));
  return reader.run();
}

}  // namespace zelk::rtf
