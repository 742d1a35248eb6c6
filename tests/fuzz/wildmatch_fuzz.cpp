// WILDMATCH and WILDPOS on any text and pattern (the input split at its first zero byte), against a plain
// reference: both decoded into characters (a byte of broken UTF-8 is a character of its own), then the
// textbook table of "does the text from i on match the pattern from j on".
// Properties:
//  1. WILDMATCH gives the reference's answer.
//  2. WILDPOS is the place (from 1) of the first "*" or "?", 0 without one.
#include <string>
#include <vector>

#include "controls/data/wildcard.h"
#include "fuzz_support.h"
#include "platform/sys/text_codec.h"

using namespace zelk;

namespace {

bool reference_match(const std::u32string& text, const std::u32string& pattern) {
  const std::size_t n = text.size();
  const std::size_t m = pattern.size();
  // matches[i][j]: text from i matches pattern from j.
  std::vector<std::vector<char>> matches(n + 1, std::vector<char>(m + 1, 0));
  matches[n][m] = 1;
  for (std::size_t i = n + 1; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      if (pattern[j] == U'*') {
        matches[i][j] = matches[i][j + 1] || (i < n && matches[i + 1][j]);
      } else if (i < n && (pattern[j] == U'?' || pattern[j] == text[i])) {
        matches[i][j] = matches[i + 1][j + 1];
      }
    }
  }
  return matches[0][0] != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t zero = input.find('\0');
  if (zero == std::string::npos) return 0;
  const std::string text = input.substr(0, zero);
  const std::string pattern = input.substr(zero + 1);
  if (text.size() > 512 || pattern.size() > 512) return 0;  // the table grows with the product

  ZELK_FUZZ_CHECK(WILDMATCH(text, pattern) == reference_match(text_codec::decode(text), text_codec::decode(pattern)));
  const std::size_t first = pattern.find_first_of("*?");
  ZELK_FUZZ_CHECK(WILDPOS(pattern) == (first == std::string::npos ? 0 : static_cast<int>(first) + 1));
  return 0;
}
