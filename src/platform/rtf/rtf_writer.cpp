#include <cstdint>
#include <cstdio>

#include "platform/dbf/cp1254.h"
#include "platform/rtf/rtf_document.h"
#include "platform/text/utf8.h"

namespace zelk::rtf {
namespace {

// The next character of `text` at `i`; a stray byte counts as itself.
char32_t next_code_point(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  // Bytes that are not valid UTF-8 are taken one at a time as the code point of their value, so no
  // input is lost.
  if (const auto cp = decode_utf8(text, i)) return *cp;
  i = start + 1;
  return static_cast<unsigned char>(text[start]);
}

void unicode_escape(std::string& out, char32_t unit, std::string_view fallback) {
  out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(unit)));
  out += fallback;
}

std::string fallback_of(char32_t cp) {
  const std::string byte = utf8_to_cp1254(utf8_of(cp), '?');
  // Characters that 1254 cannot hold, or that map to more than one byte, fall back to '?'.
  if (byte.size() != 1 || byte == "?") return "?";
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>(byte[0]));
  return hex;
}

void escape_text(std::string& out, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t cp = next_code_point(text, i);
    switch (cp) {
      case '\\': out += "\\\\"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      // The trailing space ends the control word so following letters are not read as part of it.
      case '\t': out += "\\tab "; break;
      case '\f': out += "\\page "; break;
      case '\r':
      case '\n': break;  // paragraphs carry the line structure
      default:
        if (cp < 0x80) {
          out += static_cast<char>(cp);
        } else if (cp < 0x10000) {
          unicode_escape(out, cp, fallback_of(cp));
        } else {
          const char32_t v = cp - 0x10000;
          // \uc1 holds for each half: a reader skips one character after each, so each has its own.
          unicode_escape(out, 0xD800 + (v >> 10), "?");
          unicode_escape(out, 0xDC00 + (v & 0x3FF), "?");
        }
    }
  }
}

const char* align_word(Align align) {
  switch (align) {
    case Align::Center: return "\\qc";
    case Align::Right: return "\\qr";
    case Align::Justify: return "\\qj";
    case Align::Left: break;
  }
  return "\\ql";
}

}  // namespace

std::string Document::plain_text() const {
  std::string text;
  for (std::size_t p = 0; p < paragraphs.size(); ++p) {
    if (p > 0) text += '\n';
    for (const Run& run : paragraphs[p].runs) text += run.text;
  }
  return text;
}

std::string write(const Document& document) {
  std::string out = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1{\\fonttbl{\\f0\\fmodern\\fcharset162 ";
  escape_text(out, document.font);
  out += ";}}\r\n";
  if (document.margin_left) out += "\\margl" + std::to_string(*document.margin_left);
  if (document.margin_right) out += "\\margr" + std::to_string(*document.margin_right);
  // Written at the top level before any paragraph, which is where the reader takes \fs as the
  // document default.
  out += "\\f0\\fs" + std::to_string(document.default_half_points) + "\r\n";
  for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
    const Paragraph& paragraph = document.paragraphs[p];
    out += "\\pard";
    out += align_word(paragraph.align);
    out += ' ';
    for (const Run& run : paragraph.runs) {
      // Every run states its size, the default when half_points is 0; the reader turns a size
      // equal to the default back into 0.
      const int size = run.half_points > 0 ? run.half_points : document.default_half_points;
      out += "{\\fs" + std::to_string(size);
      if (run.bold) out += "\\b";
      if (run.italic) out += "\\i";
      if (run.underline) out += "\\ul";
      out += ' ';
      escape_text(out, run.text);
      out += '}';
    }
    // No \par after the last paragraph; the reader keeps the text after the last break as its own
    // paragraph.
    if (p + 1 < document.paragraphs.size()) out += "\\par";
    out += "\r\n";
  }
  out += "}";
  return out;
}

}  // namespace zelk::rtf
