// The rich-text reader on any bytes.
// Properties:
//  0. Reading never fails on a text that begins "{\rtf", whatever follows, and refuses any other.
//  1. What our writer makes of a read document is 7-bit text that reads back.
//  2. Writing is stable after one pass: reading and writing the written text gives the same text again.
//  3. A text of characters of every plane, each named by three bytes of the input, reads back as written.
#include <string>

#include "fuzz_support.h"
#include "platform/rtf/rtf_document.h"
#include "platform/text/utf8.h"

using namespace zelk;

namespace {

// Control characters stand for line structure or nothing in a pad's text, and surrogates are no
// characters: those become "x".
std::string generated_text(const std::uint8_t* data, std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i + 3 <= size; i += 3) {
    char32_t cp = ((char32_t{data[i]} << 16) | (char32_t{data[i + 1]} << 8) | data[i + 2]) % 0x110000;
    if (cp < 0x20 || cp == 0x7F || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 'x';
    text += utf8_of(cp);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rtf::Document generated;
  generated.paragraphs = {{rtf::Align::Left, {{generated_text(data, size)}}}};
  const auto generated_back = rtf::read(rtf::write(generated));
  ZELK_FUZZ_CHECK(generated_back.has_value());
  ZELK_FUZZ_CHECK(generated_back->plain_text() == generated.plain_text());

  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto first = rtf::read(input);
  std::size_t start = 0;
  while (start < input.size() && (input[start] == ' ' || (input[start] >= '\t' && input[start] <= '\r'))) ++start;
  ZELK_FUZZ_CHECK(first.has_value() == (input.compare(start, 5, "{\\rtf") == 0));
  if (!first) return 0;
  const std::string written = rtf::write(*first);
  for (unsigned char c : written) ZELK_FUZZ_CHECK(c < 0x80);
  const auto second = rtf::read(written);
  ZELK_FUZZ_CHECK(second.has_value());
  const std::string again = rtf::write(*second);
  const auto third = rtf::read(again);
  ZELK_FUZZ_CHECK(third.has_value());
  ZELK_FUZZ_CHECK(rtf::write(*third) == again);
  return 0;
}
