#include "controls/data/wildcard.h"

#include "platform/dbf/dbf_table.h"
#include "platform/sys/text_codec.h"

namespace zelk {

int WILDPOS(std::string_view pattern) {
  const auto pos = pattern.find_first_of("*?");
  return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

bool WILDMATCH(std::string_view text_utf8, std::string_view pattern_utf8) {
  // By characters, not bytes: "?" takes a whole Turkish letter (a stray byte of broken UTF-8 is a
  // character of its own, as everywhere in the program's text).
  const std::u32string text = text_codec::decode(text_utf8);
  const std::u32string pattern = text_codec::decode(pattern_utf8);
  // The classic two-cursor walk: on a mismatch go back to the last star and let it take one more
  // character. The star tries the shortest stretch first, as a recursive matcher would, and the answer
  // is the same; the work is bounded by the product of the two lengths and needs no stack.
  std::size_t t = 0;
  std::size_t p = 0;
  std::size_t star = std::u32string::npos;  // pattern position after the last star seen
  std::size_t star_text = 0;                // text position that star's stretch ends at
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == U'*') {
      while (p < pattern.size() && pattern[p] == U'*') ++p;
      if (p == pattern.size()) return true;
      star = p;
      star_text = t;
    } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (star != std::u32string::npos) {
      p = star;
      t = ++star_text;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

bool WILDSEEK(DbfTable& table, std::string_view key, const WildSeekNotice& notice) {
  if (notice) notice(2);
  bool found = false;
  const int p = WILDPOS(key);
  if (p > 0) {
    const std::string_view prefix = key.substr(0, static_cast<std::size_t>(p - 1));
    found = p == 1 ? table.go_top() : table.seek(prefix);
    if (found) {
      found = false;
      while (!table.eof()) {
        const std::string k = table.order_key();
        if (!std::string_view(k).starts_with(prefix)) break;
        if (WILDMATCH(k, key)) {
          found = true;
          break;
        }
        // A skip that fails short of the end would scan the same record for ever: stop there.
        if (!table.skip(1)) break;
      }
    }
  } else {
    found = table.seek(key);
  }
  if (notice) notice(3);
  return found;
}

}  // namespace zelk
