// The PNG and JPEG header readers of the PDF writer on any bytes.
// Properties:
//  0. Reading never crashes or reads past the bytes.
//  1. A PNG that reads has a size, a known colour space, and a palette when it is indexed.
//  2. A JPEG that reads has a size and at least one channel.
#include <string>

#include "controls/pdf/mdpdf.h"
#include "fuzz_support.h"

using namespace zelk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  PdfImage image;
  if (read_png(input, "fuzz.png", image).empty()) {
    ZELK_FUZZ_CHECK(image.width > 0 && image.height > 0);
    ZELK_FUZZ_CHECK(image.color_space == "DeviceGray" || image.color_space == "DeviceRGB" ||
                    image.color_space == "Indexed");
    ZELK_FUZZ_CHECK(image.color_space != "Indexed" || !image.palette.empty());
  }
  int width = 0, height = 0, channels = 0;
  if (read_jpeg_info(input, width, height, channels)) ZELK_FUZZ_CHECK(width > 0 && height > 0 && channels > 0);
  return 0;
}
