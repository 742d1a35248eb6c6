// The rich-text reader on any bytes.
// Properties:
//  0. Reading never fails on a text that begins "{\rtf", whatever follows, and refuses any other.
//  1. What our writer makes of a read document is 7-bit text that reads back.
//  2. Writing is stable after one pass: reading and writing the written text gives the same text again.
#include <string>

#include "fuzz_support.h"
#include "platform/rtf/rtf_document.h"

using namespace zelk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
