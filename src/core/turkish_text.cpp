/*
 * Text helpers that count characters, not bytes: each decodes UTF-8 to code points with
 * text_codec, maps or cuts them, and encodes back, so "ş" counts once in lengths, positions and
 * padding. The upper-casing aliases use the codec's Turkish rules, TRENDIRECT and TRENUPPER fold
 * Turkish letters to plain Latin, and TURKCE marks them for sorting. The CHRCONT family replaces
 * characters a file name cannot hold, and the splitting helpers cut strings at separators or share
 * a list among parts.
 */
#include "core/turkish_text.h"

#include <algorithm>

#include "core/file_helpers.h"
#include "platform/sys/text_codec.h"

namespace zelk {
namespace {

using text_codec::decode;
using text_codec::encode;
using text_codec::general_upper;
using text_codec::is_raw;
using text_codec::turkish_upper;

std::u32string map_chars(std::u32string text, char32_t (*f)(char32_t)) {
  for (char32_t& c : text) c = f(c);
  return text;
}

std::string turkish_upper_text(std::string_view text) { return text_codec::turkish_upper_text(text); }

// Folds the twelve Turkish letters to plain Latin; dotless "ı" becomes "i" and dotted "İ" becomes
// "I".
char32_t plain_letter(char32_t c) {
  switch (c) {
    case U'ş': return U's';
    case U'Ş': return U'S';
    case U'ü': return U'u';
    case U'Ü': return U'U';
    case U'ö': return U'o';
    case U'Ö': return U'O';
    case U'ı': return U'i';
    case U'İ': return U'I';
    case U'ç': return U'c';
    case U'Ç': return U'C';
    case U'ğ': return U'g';
    case U'Ğ': return U'G';
    default: return c;
  }
}

std::u32string trim_blanks(std::u32string_view text) {
  const auto first = text.find_first_not_of(U' ');
  if (first == std::u32string_view::npos) return {};
  const auto last = text.find_last_not_of(U' ');
  return std::u32string(text.substr(first, last - first + 1));
}

// Trims spaces, then turns each character found in `set` into '_', so CHRCONT(" a/b.c ") gives
// "a_b_c".
std::string replace_set(std::string_view text, std::u32string_view set) {
  std::u32string chars = trim_blanks(decode(text));
  for (char32_t& c : chars) {
    if (set.find(c) != std::u32string_view::npos) c = U'_';
  }
  return encode(chars);
}

// Replaces every occurrence of `from` by `to`, in one left-to-right pass.
std::u32string replace_all(std::u32string_view text, std::u32string_view from, std::u32string_view to) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.substr(i, from.size()) == from) {
      out += to;
      i += from.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Each position is one past a separator, merged and sorted over all separators; "a,b c" with ", "
// gives 2 and 4.
std::vector<std::size_t> separator_positions(std::u32string_view text, std::u32string_view separators) {
  std::vector<std::size_t> positions;
  for (char32_t sep : separators) {
    for (std::size_t p = text.find(sep); p != std::u32string_view::npos; p = text.find(sep, p + 1)) {
      positions.push_back(p + 1);
    }
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

}  // namespace

std::size_t utf8_length(std::string_view text) { return decode(text).size(); }

std::string utf8_left(std::string_view text, std::size_t n) {
  const std::u32string chars = decode(text);
  return encode(std::u32string_view(chars).substr(0, n));
}

std::string utf8_right(std::string_view text, std::size_t n) {
  const std::u32string chars = decode(text);
  return encode(std::u32string_view(chars).substr(chars.size() > n ? chars.size() - n : 0));
}

std::string utf8_mid(std::string_view text, std::size_t from, std::size_t n) {
  const std::u32string chars = decode(text);
  if (from >= chars.size()) return {};
  return encode(std::u32string_view(chars).substr(from, n));
}

std::string utf8_pad_right(std::string_view text, std::size_t n) {
  const std::u32string chars = decode(text);
  // A longer text is cut to n characters; a shorter one keeps its bytes and gets n minus its
  // character count in spaces.
  if (chars.size() >= n) return encode(std::u32string_view(chars).substr(0, n));
  return std::string(text) + std::string(n - chars.size(), ' ');
}

std::string utf8_pad_left(std::string_view text, std::size_t n) {
  const std::u32string chars = decode(text);
  if (chars.size() >= n) return encode(std::u32string_view(chars).substr(0, n));
  return std::string(n - chars.size(), ' ') + std::string(text);
}

std::string map_utf8_chars(std::string_view text, char32_t (*map)(char32_t)) {
  std::u32string chars = decode(text);
  for (char32_t& c : chars) {
    // Characters that is_raw flags are left unmapped.
    if (!text_codec::is_raw(c)) c = map(c);
  }
  return encode(chars);
}

std::string TRUPPER(std::string_view text) { return turkish_upper_text(text); }
std::string TRUPPERQV(std::string_view text) { return turkish_upper_text(text); }
std::string QVTRUPPER(std::string_view text) { return turkish_upper_text(text); }
std::string TRUPPERQVK(std::string_view text) { return turkish_upper_text(text); }

bool turkish_upper_contains(std::string_view field, std::string_view typed) {
  // An empty typed text is found in every field.
  return TRUPPERQV(field).find(TRUPPERQV(typed)) != std::string::npos;
}

std::string TRENDIRECT2(std::string_view text) { return encode(map_chars(decode(text), plain_letter)); }
std::string TRENDIRECT(std::string_view text) { return TRENDIRECT2(text); }

std::string TRENUPPER(std::string_view text) {
  // Upper-cases before folding, so "ş" ends as "S".
  return encode(map_chars(map_chars(decode(text), general_upper), plain_letter));
}

// Each upper-case Ç, Ğ, İ, Ö, Ü and Ş becomes its plain letter followed by '['. Because '['
// follows 'Z' in ASCII, "Ç" sorts after every "C" followed by an upper-case letter.
std::string TURKCE(std::string_view text) {
  std::u32string out;
  for (char32_t c : map_chars(decode(text), general_upper)) {
    switch (c) {
      case U'Ç': out += U"C["; break;
      case U'Ğ': out += U"G["; break;
      case U'İ': out += U"I["; break;
      case U'Ö': out += U"O["; break;
      case U'Ü': out += U"U["; break;
      case U'Ş': out += U"S["; break;
      default: out += c;
    }
  }
  return encode(out);
}

std::string CHRCONT(std::string_view text) { return replace_set(text, U"|:.\\*/<>"); }

std::string CHRCONTAMPLE(std::string_view text) {
  return replace_set(text, U"~`!@#$%^&*()+\\-|/=?.,<>';:[]{} \"");
}

// Only the name between the last separator and the extension is cleaned and upper-cased. The
// folder, cut at the last backslash or else the last slash, and the extension are kept as they
// are.
std::string SCHARFROMBASE(std::string_view path) {
  const std::string extension = SFILEEXT(path);
  const std::string base = SFILEBASE(path);
  const auto backslash = base.rfind('\\');
  const auto cut = backslash != std::string::npos ? backslash : base.rfind('/');
  const std::string folder = cut == std::string::npos ? std::string() : base.substr(0, cut + 1);
  const std::string name = cut == std::string::npos ? base : base.substr(cut + 1);
  return folder + TRUPPERQV(CHRCONT(name)) + extension;
}

// Empty pieces between separators are kept, but a final piece of blanks only is dropped, so "a,,b,
// " with "," gives "a", "" and "b". An empty separator yields the whole text as one piece.
std::vector<std::string> QVSTRING2ARRAY(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const auto found = separator.empty() ? std::string_view::npos : text.find(separator);
    if (found == std::string_view::npos) {
      if (text.find_first_not_of(' ') != std::string_view::npos) pieces.emplace_back(text);
      break;
    }
    pieces.emplace_back(text.substr(0, found));
    text.remove_prefix(found + separator.size());
  }
  return pieces;
}

std::vector<std::size_t> ASEPPOSINSTR(std::string_view text, std::string_view separators) {
  return separator_positions(decode(text), decode(separators));
}

std::vector<std::string> STRING2ARRAYUSINGSEPS(std::string_view text, std::string_view separators) {
  // First collapses double spaces and blanks around commas, then cuts after each separator so
  // every word keeps its separator: "a, b c" with ", " becomes "a,b c" and gives "a,", "b " and
  // "c". Text with no separator gives an empty list, and a remainder equal to an earlier word is
  // not added.
  std::u32string chars = trim_blanks(decode(text));
  chars = replace_all(chars, U"  ", U" ");
  chars = replace_all(chars, U", ", U",");
  chars = replace_all(chars, U" ,", U",");
  chars = replace_all(chars, U".,", U".");
  const std::vector<std::size_t> positions = separator_positions(chars, decode(separators));
  std::vector<std::string> words;
  if (positions.empty()) return words;
  std::size_t start = 0;
  for (std::size_t p : positions) {
    words.push_back(encode(std::u32string_view(chars).substr(start, p - start)));
    start = p;
  }
  const std::string rest = encode(std::u32string_view(chars).substr(start));
  if (!rest.empty() && std::find(words.begin(), words.end(), rest) == words.end()) words.push_back(rest);
  return words;
}

// Each part gets share = size / parts items, and the remainder goes to the last part, so 7 items
// in 3 parts go 2, 2 and 3. Empty items are skipped except among that remainder. Every item but
// the very last is followed by a space.
std::vector<std::string> SPLITARRAYASASTRING(const std::vector<std::string>& items, std::size_t parts) {
  std::vector<std::string> texts;
  if (items.size() < 2 || parts < 2 || parts > items.size()) return texts;
  texts.resize(parts);
  const std::size_t share = items.size() / parts;
  const std::size_t last = items.size() - 1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t part = i < parts * share ? i / share : parts - 1;
    if (i < parts * share && items[i].empty()) continue;
    texts[part] += items[i];
    if (i != last) texts[part] += ' ';
  }
  return texts;
}

std::string upper_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace zelk
