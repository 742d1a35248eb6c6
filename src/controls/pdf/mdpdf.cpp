/*
 * Builds a PDF file in memory and writes it out. The caller opens the document, adds pages and
 * draws text, lines, rectangles and pictures in user units measured from the top-left corner, then
 * closes and outputs it. Every write goes through out and bufout into a list of blocks, while
 * newobj records each object's byte offset for the cross-reference table that end_doc writes last.
 * Fonts are the standard Type1 fonts, with their widths loaded once per font, and text is turned
 * from UTF-8 into Windows-1254 before it is measured or written. PNG and JPEG pictures are read
 * once, kept by name and written as image objects at the end; every failure goes through ERROR,
 * which shows a message and throws.
 */
#include "controls/pdf/mdpdf.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "core/file_helpers.h"
#include "platform/channel/user_channel.h"
#include "platform/dbf/cp1254.h"
#include "platform/dbf/dbf_layout.h"
#include "platform/text/utf8.h"

namespace zelk {

namespace {

// bufout keeps each block at or under this size and allows at most kMostBlocks blocks; newobj
// refuses to create more than kMostObjects objects.
constexpr std::size_t kBlockSize = 65520;
constexpr std::size_t kMostBlocks = 1024;
constexpr int kMostObjects = 8192;

struct CoreWidths {
  const char* key;
  std::array<std::int16_t, 256> widths;
};

// Per-font tables of 256 character widths in thousandths of the font size, looked up by
// load_font_table with the upper-cased family and style, such as HELVETICAB.
const CoreWidths kCoreWidths[] = {
#include "controls/pdf/pdf_core_widths.inc"
};

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// Rounds half away from zero at the given number of decimals: round_to(297.0013, 2) is 297.
double round_to(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// Reads a file whole in binary; returns false when the file cannot be opened or the stream reports
// a bad read.
bool read_whole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// These big-endian readers return 0 when the bytes would run past the end, so a short file reads
// as zeros instead of reading beyond the string.
std::uint32_t be32(const std::string& s, std::size_t at) {
  if (at + 4 > s.size()) return 0;
  return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint32_t(std::uint8_t(s[at + 3]));
}

std::uint16_t be16(const std::string& s, std::size_t at) {
  if (at + 2 > s.size()) return 0;
  return static_cast<std::uint16_t>((std::uint8_t(s[at]) << 8) | std::uint8_t(s[at + 1]));
}

// A string of the document information. Readers take its bytes as PDFDocEncoding, which is ASCII in
// its lower half but not Windows-1254 in its upper half, so text beyond ASCII goes as UTF-16BE with
// the byte-order mark, written in hex (no byte of it then needs escaping).
std::string info_string(const std::string& utf8) {
  if (is_ascii(utf8)) return "(" + MDPDF::ESCAPE(utf8) + ")";
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "<FEFF";
  auto unit = [&](unsigned u) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
  };
  // Each code point becomes one UTF-16 unit or a surrogate pair, and invalid UTF-8 becomes U+FFFD:
  // Ş (U+015E) gives <FEFF015E>, and U+1F600 gives <FEFFD83DDE00>.
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = decode_utf8(utf8, i).value_or(U'\uFFFD');
    if (cp >= 0x10000) {
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out + ">";
}

}  // namespace

// --- the picture readers ------------------------------------------------------------------------------

std::string read_png(const std::string& bytes, const std::string& file, PdfImage& image) {
  static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.compare(0, 8, kSignature) != 0) return "Not a PNG file: " + file;
  // IHDR must be the first chunk: its type sits at 12, width and height at 16 and 20, and the
  // depth, colour type, compression, filter and interlace bytes at 24 to 28. The following chunks
  // start at 33, past its checksum.
  if (bytes.size() < 33 || bytes.compare(12, 4, "IHDR") != 0) return "Incorrect PNG file: " + file;
  const std::uint32_t width = be32(bytes, 16);
  const std::uint32_t height = be32(bytes, 20);
  const int depth = std::uint8_t(bytes[24]);
  const int color = std::uint8_t(bytes[25]);
  if (depth > 8) return "16-bit depth not supported: " + file;
  // Only colour types 0 (grey), 2 (RGB) and 3 (palette) pass; the types with alpha are refused.
  if (color != 0 && color != 2 && color != 3) return "Alpha channel not supported: " + file;
  if (bytes[26] != 0) return "Unknown compression method: " + file;
  if (bytes[27] != 0) return "Unknown filter method: " + file;
  if (bytes[28] != 0) return "Interlacing not supported: " + file;
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return "Incorrect PNG file: " + file;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.color_space = color == 0 ? "DeviceGray" : color == 2 ? "DeviceRGB" : "Indexed";
  image.bits = depth;
  image.filter = "FlateDecode";
  // PDF takes the PNG data as it stands, with FlateDecode and PNG predictors. Colors is 3 for RGB
  // and 1 for grey or palette indices, and Columns is the pixel width.
  image.decode_parms = "/DecodeParms << /Predictor 15 /Colors " + std::string(color == 2 ? "3" : "1") +
                       " /BitsPerComponent " + std::to_string(depth) + " /Columns " + std::to_string(width) + " >>";
  std::size_t at = 33;
  // Walks the chunks: PLTE becomes the palette, IDAT parts are joined in order, tRNS becomes a
  // colour-key mask, and all other chunks are skipped.
  while (at + 8 <= bytes.size()) {
    const std::uint32_t length = be32(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    const std::size_t data = at + 8;
    if (length > bytes.size() - data) return "Incorrect PNG file: " + file;  // a chunk past the end
    const std::string chunk = bytes.substr(data, length);
    if (type == "IEND") break;
    if (type == "PLTE") {
      image.palette = chunk;
    } else if (type == "IDAT") {
      image.data += chunk;
    } else if (type == "tRNS") {
      // The mask is a min–max pair per component with both ends equal: grey 255 gives "255 255 ",
      // RGB gives r r g g b b, and a palette image masks the first index whose alpha is 0.
      if (color == 0 && chunk.size() >= 2) {
        const std::string v = std::to_string(be16(chunk, 0));
        image.mask = v + " " + v + " ";
      } else if (color == 2 && chunk.size() >= 6) {
        const std::string r = std::to_string(be16(chunk, 0));
        const std::string g = std::to_string(be16(chunk, 2));
        const std::string b = std::to_string(be16(chunk, 4));
        image.mask = r + " " + r + " " + g + " " + g + " " + b + " " + b;
      } else if (color == 3) {
        const auto zero = chunk.find('\0');
        if (zero != std::string::npos) image.mask = std::to_string(zero) + " " + std::to_string(zero) + " ";
      }
    }
    at = data + length + 4;  // the data and its checksum
    if (length == 0) break;
  }
  // A palette image needs a PLTE chunk. An empty string returned means success; any other text is
  // the error message.
  if (color == 3 && image.palette.empty()) return "Missing palette in: " + file;
  return {};
}

// Finds the first frame header and reads the height, width and component count from it. Returns
// false when the file does not start with FF D8, when a marker is bad, or when image data or the
// end comes before a frame.
bool read_jpeg_info(const std::string& bytes, int& width, int& height, int& channels) {
  if (bytes.size() < 4 || std::uint8_t(bytes[0]) != 0xFF || std::uint8_t(bytes[1]) != 0xD8) return false;
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (std::uint8_t(bytes[at]) != 0xFF) return false;
    const int marker = std::uint8_t(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // SOI, RST0–RST7 and TEM stand alone with no length field, so only their two marker bytes are
    // skipped.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // no frame header before the image data
    const std::size_t length = be16(bytes, at + 2);
    if (length < 2) return false;
    // C4, C8 and CC fall inside C0–CF but are not frames. In a frame, the length is followed by
    // the precision at +4, the height at +5, the width at +7 and the component count at +9.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 10 > bytes.size()) return false;
      height = be16(bytes, at + 5);
      width = be16(bytes, at + 7);
      channels = std::uint8_t(bytes[at + 9]);
      return width > 0 && height > 0 && channels > 0;
    }
    // Skips the marker and its segment, whose length counts its own two bytes.
    at += 2 + length;
  }
  return false;
}

// --- document -------------------------------------------------------------------------------------------

MDPDF::MDPDF(const std::string& orientation, const std::string& unit, const std::string& font_path,
             const std::string& image_path)
    : font_path_(font_path), image_path_(image_path) {
  static const char* const kCore[][2] = {
      {"courier", "Courier"},         {"courierB", "Courier-Bold"},
      {"courierI", "Courier-Oblique"}, {"courierBI", "Courier-BoldOblique"},
      {"helvetica", "Helvetica"},     {"helveticaB", "Helvetica-Bold"},
      {"helveticaI", "Helvetica-Oblique"}, {"helveticaBI", "Helvetica-BoldOblique"},
      {"times", "Times-Roman"},       {"timesB", "Times-Bold"},
      {"timesI", "Times-Italic"},     {"timesBI", "Times-BoldItalic"},
      {"symbol", "Symbol"},           {"zapfdingbats", "ZapfDingbats"}};
  // Keys are family plus style, upper-cased on storage (for example HELVETICAB), each mapped to a
  // PostScript name; find_font returns a 1-based index in this order.
  for (const auto& f : kCore) core_fonts_.emplace_back(upper(f[0]), f[1]);
  const std::string o = lower(orientation);
  // The orientation is compared in lower case, so "P" and "Landscape" also work; the unit is
  // compared exactly as given.
  if (o == "p" || o == "portrait") {
    page_w_pt_ = 595.3;
    page_h_pt_ = 841.9;
  } else if (o == "l" || o == "landscape") {
    page_w_pt_ = 841.9;
    page_h_pt_ = 595.3;
  } else {
    // ERROR throws, so a bad orientation or unit leaves no constructed object.
    ERROR("Incorrect orientation: " + o);
  }
  if (unit == "pt") k_ = 1;
  else if (unit == "mm") k_ = 72 / 25.4;
  else if (unit == "cm") k_ = 72 / 2.54;
  else if (unit == "in") k_ = 72;
  else ERROR("Incorrect unit: " + unit);
  // The page is A4 in points, and k_ is points per user unit. With "mm", k_ is about 2.8346, the
  // page becomes 210 × 297, the line width 0.2, the margins 10 and the cell margin 1. Page breaks
  // then trigger 20 above the bottom, at 277.
  page_w_ = round_to(page_w_pt_ / k_, 2);
  page_h_ = round_to(page_h_pt_ / k_, 2);
  line_width_ = round_to(0.567 / k_, 3);
  const double margin = round_to(28.35 / k_, 2);
  SETMARGINS(margin, margin);
  cmargin_ = margin / 10;
  SETAUTOPAGEBREAK(true, 2 * margin);
  SETDISPLAYMODE("fullwidth");
}

// Shows the message to the user, then throws PdfError, so no code after an ERROR call runs.
void MDPDF::ERROR(const std::string& message) const {
  user_channel().message({WindowHandle{}, "PDF Error", "MDPDF error: " + message, BoxIcon::Stop, BoxButtons::Ok,
                          BoxAnswer::Ok});
  throw PdfError(message);
}

// The whole file so far, with the blocks joined in order; length_ is their total size.
std::string MDPDF::bytes() const {
  std::string all;
  all.reserve(length_);
  for (const std::string& b : blocks_) all += b;
  return all;
}

// Appends to the last block and starts a new block when the text would push it past kBlockSize.
// Text is never split across blocks, so a single piece longer than a block is an error, and a
// block beyond kMostBlocks is refused.
void MDPDF::bufout(const std::string& text) {
  if (text.empty()) return;
  if (text.size() > kBlockSize) ERROR("Buffer size too large");
  if (blocks_.empty() || blocks_.back().size() + text.size() > kBlockSize) {
    if (blocks_.size() == kMostBlocks) ERROR("PDF file is too large");
    blocks_.emplace_back();
    blocks_.back().reserve(kBlockSize);
  }
  blocks_.back() += text;
  length_ += text.size();
}

void MDPDF::out(const std::string& line) { bufout(line + "\n"); }

// Records where the object starts, as the byte offset before its header, for the xref table;
// objects are numbered in the order they are created.
void MDPDF::newobj() {
  if (objnum_ >= kMostObjects) ERROR("Too many objects");
  ++objnum_;
  offsets_[static_cast<std::size_t>(objnum_)] = length_;
  out(std::to_string(objnum_) + " 0 obj");
}

std::string MDPDF::FMTREAL(double value, int decimals) {
  // Wide enough never to cut a number; ties are rounded away from zero.
  std::string s = format_number(value, decimals + 30, decimals);
  // Strips the padding, turns a decimal comma into a point and drops trailing zeros and a bare
  // point: 2.5000 becomes 2.5 and 3.0000 becomes 3. An integer such as 100 keeps its zeros, since
  // only text with a point is trimmed. A value that rounds to zero with a minus sign becomes 0.
  s.erase(0, s.find_first_not_of(' '));
  const auto comma = s.find(',');
  if (comma != std::string::npos) s[comma] = '.';
  if (s.find('.') != std::string::npos) {
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

// Backslash-escapes the three characters that end or escape a PDF literal string; all other bytes,
// line ends included, pass through unchanged.
std::string MDPDF::ESCAPE(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '(' || c == ')') out += '\\';
    out += c;
  }
  return out;
}

void MDPDF::SETDISPLAYMODE(const std::string& mode, int zoom) {
  // The "zoom" mode stores the zoom number as text, which end_doc later reads back as a
  // percentage.
  if (mode == "fullpage" || mode == "fullwidth" || mode == "real" || mode == "default") zoom_mode_ = mode;
  else if (mode == "zoom") zoom_mode_ = std::to_string(zoom);
  else ERROR("Incorrect display mode: " + mode);
}

void MDPDF::OPEN() {
  // OPEN writes the header and must come before ADDPAGE.
  out("%PDF-1.3");
  doc_open_ = true;
}

void MDPDF::ADDPAGE() {
  // Without the header the file would not be a PDF; after CLOSE a page would follow the trailer.
  if (!doc_open_) ERROR("Document is not open");
  // Saves the font, line width and colours so the new page starts like the old one: the footer and
  // header may change them, and begin_page forgets the font.
  const std::string family = font_family_, style = font_style_;
  const double size = font_size_pt_, lw = line_width_;
  const std::string dc = draw_color_, fc = fill_color_, tc = text_color_;
  const bool cf = color_flag_;
  // The footer runs with in_footer_ set, so a CELL inside it never triggers another page break.
  if (page_ > 0) {
    in_footer_ = true;
    FOOTER();
    in_footer_ = false;
    end_page();
  }
  begin_page();
  // Each page's content stream starts fresh, so the line cap, width, font and colours are written
  // again; black, the PDF default, is skipped.
  out("2 J");
  line_width_ = lw;
  out(FMTREAL(lw, 4) + " w");
  if (!family.empty()) SETFONT(family, style, size);
  draw_color_ = dc;
  if (dc != "0 G") out(dc);
  fill_color_ = fc;
  if (fc != "0 g") out(fc);
  text_color_ = tc;
  color_flag_ = cf;
  // After HEADER, anything it changed is set back and written out, so the page body draws with the
  // caller's settings.
  HEADER();
  if (line_width_ != lw) {
    line_width_ = lw;
    out(FMTREAL(lw, 4) + " w");
  }
  if (!family.empty()) SETFONT(family, style, size);
  if (draw_color_ != dc) {
    draw_color_ = dc;
    out(dc);
  }
  if (fill_color_ != fc) {
    fill_color_ = fc;
    out(fc);
  }
  text_color_ = tc;
  color_flag_ = cf;
}

void MDPDF::begin_page() {
  // Each page takes three objects: the page, its content stream and, from end_page, the stream
  // length. end_doc refers to page p as object 3p − 1.
  ++page_;
  x_ = lmargin_;
  y_ = tmargin_;
  lasth_ = 0;
  // Clearing the family makes the next SETFONT differ from the current settings, so the font is
  // written into the new stream.
  font_family_.clear();
  newobj();
  out("<< /Type /Page");
  out("/Parent 1 0 R");
  // /Contents and /Length point ahead: the contents object is the next newobj, and its length is
  // the object that end_page creates after it.
  out("/Contents " + std::to_string(objnum_ + 1) + " 0 R >>");
  out("endobj");
  newobj();
  out("<< /Length " + std::to_string(objnum_ + 1) + " 0 R >>");
  out("stream");
  stream_start_ = length_;
  // Scales user units to points and moves the origin to the top-left; coordinates are then written
  // with a minus sign, so y grows downward. With mm this line is "2.834646 0 0 2.834646 0 841.9
  // cm".
  out(FMTREAL(k_, 6) + " 0 0 " + FMTREAL(k_, 6) + " 0 " + FMTREAL(page_h_pt_, 4) + " cm");
}

void MDPDF::end_page() {
  // The stream length is counted from just after "stream" up to here, then written as its own
  // object because /Length was referenced before it was known.
  const std::size_t length = length_ - stream_start_;
  out("endstream");
  out("endobj");
  newobj();
  out(std::to_string(length));
  out("endobj");
}

void MDPDF::CLOSE() {
  // Needs at least one page; runs the last footer, ends the page and writes the rest of the file.
  // OUTPUT calls this when the document is still open.
  if (page_ == 0) ERROR("Document contains no page");
  in_footer_ = true;
  FOOTER();
  in_footer_ = false;
  end_page();
  end_doc();
  doc_open_ = false;
}

void MDPDF::end_doc() {
  // Objects written here take the numbers after the last page: the fonts, then the images, each
  // followed by its palette when indexed, then the pages tree at number 1, the information and the
  // catalog. The trailer's /Info and /Root are the last two objects.
  const int first_font = objnum_;
  for (const Font& f : fonts_) {
    newobj();
    out("<< /Type /Font");
    out("/Subtype /Type1");
    out("/BaseFont /" + f.name);
    if (f.name != "Symbol" && f.name != "ZapfDingbats") {
      // WinAnsi with the Turkish letters of Windows-1254 where Latin-1 has others.
      out("/Encoding << /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [208 /Gbreve 221 /Idotaccent "
          "222 /Scedilla 240 /gbreve 253 /dotlessi 254 /scedilla] >>");
    }
    out(" >>");
    out("endobj");
  }
  const int first_image = objnum_;
  for (const PdfImage& im : images_) {
    newobj();
    out("<< /Type /XObject");
    out("/Subtype /Image");
    out("/Width " + std::to_string(im.width));
    out("/Height " + std::to_string(im.height));
    if (im.color_space == "Indexed") {
      // The palette holds three bytes per colour, so the highest index is size/3 − 1; the palette
      // is the next object, written just after this image.
      out("/ColorSpace [/Indexed /DeviceRGB " + std::to_string(im.palette.size() / 3 - 1) + " " +
          std::to_string(objnum_ + 1) + " 0 R]");
    } else {
      out("/ColorSpace /" + im.color_space);
    }
    out("/BitsPerComponent " + std::to_string(im.bits));
    out("/Filter /" + im.filter);
    if (!im.decode_parms.empty()) out(im.decode_parms);
    if (!im.mask.empty()) out("/Mask [" + im.mask + "]");
    out("/Length " + std::to_string(im.data.size()) + " >>");
    out("stream");
    out(im.data);
    out("endstream");
    out("endobj");
    if (im.color_space == "Indexed") {
      newobj();
      out("<< /Length " + std::to_string(im.palette.size()) + " >>");
      out("stream");
      out(im.palette);
      out("endstream");
      out("endobj");
    }
  }
  // Object 1 is written only now, when all pages and resources are known, and its offset is set
  // directly.
  offsets_[1] = length_;
  out("1 0 obj");
  out("<< /Type /Pages");
  std::string kids = "/Kids [";
  // Page p is object 3p − 1, following the three objects per page from begin_page and end_page.
  // All pages share one resource dictionary holding every font and image.
  for (int p = 1; p <= page_; ++p) kids += std::to_string(3 * p - 1) + " 0 R ";
  out(kids + "]");
  out("/Count " + std::to_string(page_));
  out("/MediaBox [0 0 " + FMTREAL(page_w_pt_, 4) + " " + FMTREAL(page_h_pt_, 4) + "]");
  out("/Resources << /ProcSet [/PDF /Text /ImageB /ImageC /ImageI]");
  out("/Font <<");
  // Font n is object first_font + n because the fonts were written in number order.
  for (const Font& f : fonts_) out("/F" + std::to_string(f.number) + " " + std::to_string(first_font + f.number) + " 0 R");
  out(">>");
  out("/XObject <<");
  int indexed_before = 0;
  for (const PdfImage& im : images_) {
    // Image n is shifted by one for each indexed image before it, since each palette took an extra
    // object number.
    out("/I" + std::to_string(im.number) + " " + std::to_string(first_image + im.number + indexed_before) + " 0 R");
    if (im.color_space == "Indexed") ++indexed_before;
  }
  out(">> >> >>");
  out("endobj");
  newobj();
  out("<< /Producer (MDPDF 0.9)");
  const std::pair<const char*, const std::string*> info[] = {
      {"/Title ", &title_}, {"/Subject ", &subject_}, {"/Author ", &author_}, {"/Keywords ", &keywords_},
      {"/Creator ", &creator_}};
  for (const auto& [label, text] : info) {
    // Only fields containing some non-blank character are written.
    if (text->find_first_not_of(" \t\r\n") != std::string::npos) out(label + info_string(*text));
  }
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char date[16];
  std::strftime(date, sizeof date, "%Y%m%d", &tm);
  // The creation date is today's local date at a fixed 12:00:00.
  out(std::string("/CreationDate (D:") + date + "120000) >>");
  out("endobj");
  newobj();
  out("<< /Type /Catalog");
  // The document opens at the first page, object 2, either fitted or at a zoom; a zoom number is a
  // percentage, so 150 becomes 1.5.
  if (zoom_mode_ == "fullpage") out("/OpenAction [2 0 R /Fit]");
  else if (zoom_mode_ == "fullwidth") out("/OpenAction [2 0 R /FitH null]");
  else if (zoom_mode_ == "real") out("/OpenAction [2 0 R /XYZ null null 1]");
  else out("/OpenAction [2 0 R /XYZ null null " + FMTREAL(std::atof(zoom_mode_.c_str()) / 100, 1) + "]");
  out("/Pages 1 0 R >>");
  out("endobj");
  const std::size_t xref = length_;
  out("xref");
  out("0 " + std::to_string(objnum_ + 1));
  // Each xref entry is exactly 20 bytes with its line end; entry i gives object i's offset from
  // newobj, or from end_doc for object 1.
  out("0000000000 65535 f ");
  for (int i = 1; i <= objnum_; ++i) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n ", offsets_[static_cast<std::size_t>(i)]);
    out(entry);
  }
  out("trailer");
  out("<< /Size " + std::to_string(objnum_ + 1));
  out("/Root " + std::to_string(objnum_) + " 0 R");
  out("/Info " + std::to_string(objnum_ - 1) + " 0 R >>");
  out("startxref");
  out(std::to_string(xref));
  out("%%EOF");
}

void MDPDF::OUTPUT(const std::string& file) {
  // An open document is closed first; a document that was already closed is written again as it
  // stands.
  if (doc_open_) CLOSE();
  else if (length_ == 0) ERROR("Document is not open");  // never opened: an empty file is no PDF
  if (!write_file_atomically(file, bytes())) ERROR("Unable to create output file: " + file);
}

// --- fonts ----------------------------------------------------------------------------------------------

int MDPDF::find_font(const std::string& key) const {
  // Returns the 1-based index in core_fonts_ of the upper-cased key, or 0 when the key is unknown.
  const std::string k = upper(key);
  for (std::size_t i = 0; i < core_fonts_.size(); ++i) {
    if (core_fonts_[i].first == k) return static_cast<int>(i) + 1;
  }
  return 0;
}

int MDPDF::font_index(const std::string& name, bool& added) {
  // Returns the font's number, adding the font when its name (compared without case) is new.
  // Numbers start at 1 in order of first use, so number − 1 is the font's index in fonts_.
  added = false;
  for (const Font& f : fonts_) {
    if (upper(f.name) == upper(name)) return f.number;
  }
  fonts_.push_back({name, static_cast<int>(fonts_.size()) + 1, {}});
  added = true;
  return fonts_.back().number;
}

void MDPDF::load_font_table(Font& font, const std::string& family, const std::string& style) {
  std::vector<std::int16_t> widths(256, 0);
  // With no font path, every font's widths come from kCoreWidths; a key missing from that table
  // leaves all widths at 0.
  if (font_path_.empty()) {
    // The compiled-in metrics of the standard fonts.
    const std::string key = upper(family + style);
    for (const CoreWidths& c : kCoreWidths) {
      if (key == c.key) widths.assign(c.widths.begin(), c.widths.end());
    }
    font.widths = std::move(widths);
    return;
  }
  // Only the three styled families add the style to the file name: helvetica with style "B" reads
  // helveticab.ftb under font_path_.
  const bool styled = family == "times" || family == "helvetica" || family == "courier";
  const std::string file = font_path_ + family + (styled ? lower(style) : std::string()) + ".ftb";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) ERROR("File not found: " + file);
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) ERROR("Error opening file: " + file);
  if (size > 32000) ERROR("File too big: " + file);
  std::string text;
  if (!read_whole(file, text)) ERROR("Error opening file: " + file);
  if (text.size() < size) ERROR("Error reading file: " + file);
  font.widths = std::move(widths);
  // Each entry has the form key=>width. "*" sets all 256 widths, chr(n) sets code n when n is
  // 0–255, and a quoted character sets its own byte. For "chr(233)=>556", code 233 gets width 556.
  auto apply = [&](const std::string& entry) {
    if (entry.empty()) return;
    const auto arrow = entry.find("=>");
    if (arrow == std::string::npos) ERROR("Error in font width table: " + entry);
    const std::string key = entry.substr(0, arrow);
    const auto value = static_cast<std::int16_t>(std::atoi(entry.c_str() + arrow + 2));
    if (key == "*") {
      std::fill(font.widths.begin(), font.widths.end(), value);
    } else if (key.size() > 5 && upper(key.substr(0, 4)) == "CHR(") {
      const int code = std::atoi(key.substr(4, key.size() - 5).c_str());
      if (code >= 0 && code < 256) font.widths[static_cast<std::size_t>(code)] = value;
    } else if (key.size() >= 2 && key[0] == '\'') {
      font.widths[static_cast<std::uint8_t>(key[1])] = value;
    }
  };
  std::string entry;
  bool quoted = false;
  // Splits entries on commas and control characters and drops spaces, except inside quotes, where
  // a backslash takes the next character literally; so ',' and '\'' can be keys.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '\\' && i + 1 < text.size()) {
        entry += text[++i];
        continue;
      }
      entry += c;
      if (c == '\'') quoted = false;
      continue;
    }
    if (c == '\'') {
      quoted = true;
      entry += c;
    } else if (c == ',' || static_cast<unsigned char>(c) < 32) {
      apply(entry);
      entry.clear();
    } else if (c != ' ') {
      entry += c;
    }
  }
  apply(entry);
}

bool MDPDF::set_font(std::string family, std::string style, double size) {
  // Normalises the request: the family is lower-cased and an empty one keeps the current family,
  // arial becomes helvetica, the symbol fonts lose their style, the style is upper-cased with IB
  // read as BI, and size 0 keeps the current size. A request that changes nothing writes nothing.
  family = lower(family);
  if (family.empty()) family = font_family_;
  if (family == "arial") family = "helvetica";
  if (family == "symbol" || family == "zapfdingbats") style.clear();
  style = upper(style);
  if (style == "IB") style = "BI";
  if (size == 0) size = font_size_pt_;
  if (family == font_family_ && style == font_style_ && size == font_size_pt_) return true;
  const int entry = find_font(family + style);
  if (entry == 0) return false;
  bool added = false;
  const int number = font_index(core_fonts_[static_cast<std::size_t>(entry - 1)].second, added);
  Font& font = fonts_[static_cast<std::size_t>(number - 1)];
  // Widths are loaded only the first time a font is used.
  if (font.widths.empty()) load_font_table(font, family, style);
  font_family_ = family;
  font_style_ = style;
  font_size_pt_ = size;
  // font_size_ is in user units: 12 points in mm is 4.233.
  font_size_ = round_to(size / k_, 3);
  // Before the first page there is no stream to write to; ADDPAGE sets the font again on each
  // page.
  if (page_ > 0) font_line(font);
  return true;
}

void MDPDF::font_line(const Font& font) {
  out("BT /F" + std::to_string(font.number) + " " + FMTREAL(font_size_, 2) + " Tf ET");
}

void MDPDF::SETFONT(const std::string& family, const std::string& style, double size) {
  if (!set_font(family, style, size)) ERROR("Incorrect font family or style : " + family + " " + style);
}

void MDPDF::SETFONTSIZE(double size) {
  // Does nothing without a current font; otherwise it keeps the family and style and writes the
  // new size into the current page.
  if (size == font_size_pt_) return;
  const int entry = find_font(font_family_ + font_style_);
  if (font_family_.empty() || entry == 0) return;
  bool added = false;
  const int number = font_index(core_fonts_[static_cast<std::size_t>(entry - 1)].second, added);
  font_size_pt_ = size;
  font_size_ = round_to(size / k_, 3);
  if (page_ > 0) font_line(fonts_[static_cast<std::size_t>(number - 1)]);
}

const MDPDF::Font* MDPDF::current_font() const {
  // Null when no font is set or its widths were never loaded; width measures then give 0 and
  // MULTICELL draws nothing.
  const int entry = font_family_.empty() ? 0 : find_font(font_family_ + font_style_);
  if (entry == 0) return nullptr;
  const std::string& name = core_fonts_[static_cast<std::size_t>(entry - 1)].second;
  for (const Font& f : fonts_) {
    if (upper(f.name) == upper(name)) return f.widths.empty() ? nullptr : &f;
  }
  return nullptr;
}

double MDPDF::string_width(const std::string& cp1254, const std::vector<std::int16_t>& widths) const {
  long sum = 0;
  // Widths are in thousandths of the font size: four characters of width 500 at font size 4
  // measure 2000 × 4 / 1000 = 8.
  for (unsigned char c : cp1254) sum += widths[c];
  return static_cast<double>(sum) * font_size_ / 1000.0;
}

double MDPDF::GETSTRINGWIDTH(const std::string& text) const {
  const Font* f = current_font();
  return f == nullptr || text.empty() ? 0.0 : string_width(utf8_to_cp1254(text), f->widths);
}

// --- colours and lines ----------------------------------------------------------------------------------

std::string MDPDF::color_text(int r, int g, int b, bool draw) const {
  // Black, or g given as −1, writes a grey level from r alone, so (128, −1, 0) gives "0.502 G" for
  // drawing. Any other colour gives an RGB triple.
  if ((r == 0 && g == 0 && b == 0) || g == -1) return FMTREAL(r / 255.0, 3) + (draw ? " G" : " g");
  return FMTREAL(r / 255.0, 3) + " " + FMTREAL(g / 255.0, 3) + " " + FMTREAL(b / 255.0, 3) + (draw ? " RG" : " rg");
}

void MDPDF::SETDRAWCOLOR(int r, int g, int b) {
  draw_color_ = color_text(r, g, b, true);
  if (page_ > 0) out(draw_color_);
}

void MDPDF::SETFILLCOLOR(int r, int g, int b) {
  fill_color_ = color_text(r, g, b, false);
  // The fill colour operator also colours text, so when the fill and text colours differ, each
  // text is wrapped in q … Q with its own colour; color_flag_ records whether they differ.
  color_flag_ = fill_color_ != text_color_;
  if (page_ > 0) out(fill_color_);
}

void MDPDF::SETTEXTCOLOR(int r, int g, int b) {
  // The text colour is only remembered; it is written with each piece of text.
  text_color_ = color_text(r, g, b, false);
  color_flag_ = fill_color_ != text_color_;
}

void MDPDF::SETLINEWIDTH(double width) {
  // Stored even before a page exists; ADDPAGE writes it into each page.
  line_width_ = width;
  if (page_ > 0) out(FMTREAL(width, 4) + " w");
}

void MDPDF::LINE(double x1, double y1, double x2, double y2) {
  // The minus sign before each y follows the flipped coordinates set in begin_page.
  out(FMTREAL(x1, 4) + " -" + FMTREAL(y1, 4) + " m " + FMTREAL(x2, 4) + " -" + FMTREAL(y2, 4) + " l S");
}

void MDPDF::RECT(double x, double y, double w, double h, const std::string& style) {
  // "F" fills, "FD" or "DF" fills and strokes, and any other style strokes the outline.
  const char* op = style == "F" ? "f" : (style == "FD" || style == "DF") ? "B" : "S";
  out(FMTREAL(x, 4) + " -" + FMTREAL(y, 4) + " " + FMTREAL(w, 4) + " -" + FMTREAL(h, 4) + " re " + op);
}

// --- cursor and text ------------------------------------------------------------------------------------

double MDPDF::SETX(double x) {
  // A negative x counts back from the right edge: −30 on a page 210 wide gives 180.
  x_ = x >= 0 ? x : page_w_ + x;
  return x_;
}

double MDPDF::SETY(double y) {
  // Also moves x back to the left margin, which is why SETXY sets y first.
  x_ = lmargin_;
  y_ = y >= 0 ? y : page_h_ + y;
  return y_;
}

void MDPDF::SETXY(double x, double y) {
  SETY(y);
  SETX(x);
}

void MDPDF::SETMARGINS(double left, double top) {
  lmargin_ = left;
  tmargin_ = top;
}

MDPDF& MDPDF::SETAUTOPAGEBREAK(bool on, double margin) {
  auto_page_break_ = on;
  // The trigger is a y position, the page height less the margin, that a cell's bottom may not
  // pass.
  page_break_trigger_ = page_h_ - margin;
  return *this;
}

void MDPDF::LN(std::optional<double> height) {
  x_ = lmargin_;
  // With no height given, moves down by the height of the last cell.
  y_ += height.value_or(lasth_);
}

void MDPDF::CELL(double w, double h, const std::string& text, int border, int ln, const std::string& align, int fill) {
  // A cell whose bottom would pass the trigger starts a new page first. It keeps the current x and
  // restores the justification spacing, which the new stream lacks.
  if (y_ + h > page_break_trigger_ && auto_page_break_ && !in_footer_) {
    const double x = x_;
    ADDPAGE();
    x_ = x;
    if (word_spacing_ > 0) out(FMTREAL(word_spacing_, 4) + " Tw");
  }
  // Width 0 reaches as far as the left margin's distance from the right edge.
  if (w == 0) w = page_w_ - lmargin_ - x_;
  std::string s;
  if (fill == 1 || border == 1) {
    s = FMTREAL(x_, 4) + " -" + FMTREAL(y_, 4) + " " + FMTREAL(w, 4) + " -" + FMTREAL(h, 4) + " re ";
    // Border and fill values of 1 give one rectangle that is stroked, filled or both.
    s += fill == 1 && border == 1 ? "B " : fill == 1 ? "f " : "S ";
  }
  if (!text.empty()) {
    const double tw = GETSTRINGWIDTH(text);
    // Left-aligned text starts a cell margin in, right-aligned text ends a cell margin from the
    // right edge, and centred text ignores the margin.
    const double dx = align == "R" ? w - cmargin_ - tw : align == "C" ? (w - tw) / 2 : cmargin_;
    if (color_flag_) s += "q " + text_color_ + " ";
    // The baseline sits 0.3 font sizes below the cell's middle: h 10 and font size 4 put it 6.2
    // below the cell's top.
    s += "BT " + FMTREAL(x_ + dx, 5) + " -" + FMTREAL(y_ + 0.5 * h + 0.3 * font_size_, 5) + " Td (" +
         ESCAPE(utf8_to_cp1254(text)) + ") Tj ET";
    if (color_flag_) s += " Q";
  }
  if (!s.empty()) out(s);
  // lasth_ is the default step for LN; ln 1 moves to the next line at the left margin, and any
  // other value continues to the right.
  lasth_ = h;
  if (ln == 1) {
    x_ = lmargin_;
    y_ += h;
  } else {
    x_ += w;
  }
}

void MDPDF::MULTICELL(double w, double h, const std::string& utf8, int border, const std::string& align, int fill) {
  const Font* font = current_font();
  if (font == nullptr) return;
  const std::vector<std::int16_t> widths = font->widths;  // a page break may add fonts
  const double x0 = x_;
  if (w == 0) w = page_w_ - lmargin_ - x0;
  // The usable width is in the same thousandths as the width table: w 100, a cell margin of 1 and
  // font size 4.233 give 98 000 / 4.233 ≈ 23 151.
  const double wmax = (w - 2 * cmargin_) * 1000 / font_size_;
  std::string text = utf8_to_cp1254(utf8);
  // A line feed of its own breaks the line as a carriage return does; after one it is dropped.
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) text[at] = '\r';
  }
  text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
  std::size_t nb = text.size();
  // A trailing line break adds no empty last line.
  if (nb > 0 && text[nb - 1] == '\r') --nb;
  // Lines go out as cells in Windows-1254 already: CELL takes UTF-8, so turn them back.
  auto emit = [&](std::size_t from, std::size_t count) {
    CELL(w, h, cp1254_to_utf8(text.substr(from, count)), 0, 1, align, fill);
  };
  // nl counts the lines. frame draws the top edge above the first line only, the sides beside each
  // line and, for the last line, the bottom between them; yb is the top of the line just written,
  // because CELL has already moved y_ down.
  int nl = 1;
  auto frame = [&](bool last) {
    if (border <= 0) return;
    const double yb = y_ - h;
    if (nl == 1) out(FMTREAL(x0, 5) + " -" + FMTREAL(yb, 5) + " m " + FMTREAL(x0 + w, 5) + " -" + FMTREAL(yb, 5) + " l");
    if (!last) {
      out(FMTREAL(x0, 5) + " -" + FMTREAL(yb, 5) + " m " + FMTREAL(x0, 5) + " -" + FMTREAL(y_, 5) + " l " +
          FMTREAL(x0 + w, 5) + " -" + FMTREAL(yb, 5) + " m " + FMTREAL(x0 + w, 5) + " -" + FMTREAL(y_, 5) + " l S");
    } else {
      out(FMTREAL(x0, 5) + " -" + FMTREAL(yb, 5) + " m " + FMTREAL(x0, 5) + " -" + FMTREAL(y_, 5) + " l " +
          FMTREAL(x0 + w, 5) + " -" + FMTREAL(y_, 5) + " l " + FMTREAL(x0 + w, 5) + " -" + FMTREAL(yb, 5) + " l S");
    }
  };
  // Justified lines set word spacing; a line that ends at a line break or at the end of the text
  // is not stretched, so the spacing goes back to 0.
  auto no_spacing = [&] {
    if (align == "J") {
      word_spacing_ = 0;
      out("0 Tw");
    }
  };
  constexpr std::size_t kNone = std::string::npos;
  std::size_t sep = kNone, i = 0, j = 0;
  long l = 0, ls = 0;
  int ns = 0;
  // Scans the text keeping j as the line start, l as its width so far, sep and ls as the last
  // space and the width before it, and ns as the spaces seen.
  while (i < nb) {
    const char c = text[i];
    if (c == '\r') {
      no_spacing();
      emit(j, i - j);
      ++i;
      x_ = x0;
      sep = kNone, j = i, l = 0, ns = 0;
      frame(false);
      ++nl;
      continue;
    }
    if (c == ' ') {
      sep = i, ls = l;
      ++ns;
    }
    l += widths[static_cast<unsigned char>(c)];
    // Once past the width, the line breaks at the last space, which is dropped; with no space, the
    // line is cut before the current character.
    if (l > wmax) {
      if (sep == kNone) {
        if (i == j) ++i;  // a line holds at least one character
        no_spacing();
        emit(j, i - j);
      } else {
        if (align == "J") {
          // Justification spreads what the line lacks over its inner spaces; ns also counts the
          // break space, hence ns − 1. With ls 20 000 of wmax 23 151, 4 spaces and size 4.233, the
          // spacing is 3.151 × 4.233 / 3 ≈ 4.446.
          word_spacing_ = ns > 1 ? (wmax - static_cast<double>(ls)) / 1000 * font_size_ / (ns - 1) : 0;
          out(FMTREAL(word_spacing_, 6) + " Tw");
        }
        emit(j, sep - j);
        i = sep + 1;
      }
      x_ = x0;
      sep = kNone, j = i, l = 0, ns = 0;
      frame(false);
      ++nl;
    } else {
      ++i;
    }
  }
  no_spacing();
  // The rest goes out as the last line, even when it is empty.
  emit(j, nb - j);
  frame(true);
}

void MDPDF::DRAWTEXT(double x, double y, const std::string& text) {
  // Writes text with its baseline at (x, y), with no page break and no width.
  std::string s = "BT " + FMTREAL(x, 5) + " -" + FMTREAL(y, 5) + " Td (" + ESCAPE(utf8_to_cp1254(text)) + ") Tj ET";
  if (color_flag_) s = "q " + text_color_ + " " + s + " Q";
  out(s);
}

// --- pictures -------------------------------------------------------------------------------------------

void MDPDF::IMAGE(const std::string& name, double x, double y, double w, double h, const std::string& type_given) {
  // A name without a slash is read from image_path_. The upper-cased path is the key, so a picture
  // used twice is read and stored only once.
  const std::string file = name.find('/') == std::string::npos ? image_path_ + name : name;
  const std::string key = upper(file);
  auto found = std::find_if(images_.begin(), images_.end(), [&](const PdfImage& im) { return im.name == key; });
  if (found == images_.end()) {
    std::string type = type_given;
    if (type.empty()) {
      const auto dot = file.find('.');
      if (dot == std::string::npos) ERROR("Image file has no extension and no type was specified: " + file);
      // With no type given, the type is the text after the first dot of the path.
      type = file.substr(dot + 1);
    }
    type = lower(type);
    PdfImage image;
    image.name = key;
    if (type == "png") {
      std::string bytes;
      if (!read_whole(file, bytes)) ERROR("Can't Open Image file: " + file);
      const std::string failed = read_png(bytes, file, image);
      if (!failed.empty()) ERROR(failed);
    } else if (type == "jpg" || type == "jpeg") {
      std::string bytes;
      int channels = 0;
      if (!read_whole(file, bytes) || !read_jpeg_info(bytes, image.width, image.height, channels)) {
        ERROR("Missing or incorrect image file: " + file);
      }
      // JPEG bytes pass through whole with DCTDecode under a size cap, and the channel count picks
      // the colour space, with 4 meaning CMYK.
      if (bytes.size() > 65000) ERROR("Jpeg file is too large: " + file);
      image.color_space = channels == 3 ? "DeviceRGB" : channels == 4 ? "DeviceCMYK" : "DeviceGray";
      image.bits = 8;
      image.filter = "DCTDecode";
      image.data = std::move(bytes);
    } else {
      ERROR("Unsupported image file type: " + type);
    }
    image.number = static_cast<int>(images_.size()) + 1;
    images_.push_back(std::move(image));
    found = images_.end() - 1;
  }
  // Height 0 keeps the aspect ratio: width 40 for a 200 × 100 picture gives height 20.
  if (h == 0) h = round_to(w * found->height / found->width, 2);
  // The matrix scales the unit image to w by h and puts its bottom-left corner at y + h, since y
  // grows downward.
  out("q " + FMTREAL(w, 5) + " 0 0 " + FMTREAL(h, 5) + " " + FMTREAL(x, 5) + " -" + FMTREAL(y + h, 5) + " cm /I" +
      std::to_string(found->number) + " Do Q");
}

}  // namespace zelk
