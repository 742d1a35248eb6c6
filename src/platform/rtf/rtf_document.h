// Rich text of the report pad: our own reader and writer of the RTF subset the pad needs, because no
// maintained library reads and writes RTF.
//
// Rules:
//  1. The writer emits \ansicpg1254, a font table, \fs, \b, \i, \ul, \ql/\qc/\qr/\qj, \margl/\margr,
//     \page for a form feed and \tab for a tab; every non-ASCII character as \uN followed by its
//     Windows-1254 byte as \'hh (or "?" when the code page lacks it), so older readers still see the
//     letter and newer ones the exact character.
//  2. The reader takes that, \ucN, bare \'hh (code page 1254, or 1252 when the file says so), and
//     skips every destination and control word it does not know, so a file of another writer opens
//     with its text.
//  3. Text in the model is UTF-8; "\f" stands for a page break, "\t" for a tab. A paragraph never holds
//     a line end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk::rtf {

enum class Align { Left, Center, Right, Justify };

struct Run {
  std::string text;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int half_points = 0;  // font size in half points; 0 = the document's default
  bool operator==(const Run&) const = default;
};

struct Paragraph {
  Align align = Align::Left;
  std::vector<Run> runs;
  bool operator==(const Paragraph&) const = default;
};

struct Document {
  std::string font = "Liberation Mono";
  int default_half_points = 21;
  std::optional<int> margin_left;   // twips
  std::optional<int> margin_right;  // twips
  std::vector<Paragraph> paragraphs;

  // The text without formatting, paragraphs joined by "\n".
  std::string plain_text() const;
};

std::string write(const Document& document);

// Nothing when the text is no RTF (it must begin with "{\rtf").
std::optional<Document> read(std::string_view text);

}  // namespace zelk::rtf
