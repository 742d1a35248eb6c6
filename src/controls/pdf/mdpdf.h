// A PDF 1.3 writer: pages of text in the fourteen standard PDF fonts, lines, rectangles and PNG or JPEG
// pictures. The whole file is built in memory, byte for byte as it will stand on disk, and written in one
// go by OUTPUT. Coordinates are in the unit chosen at construction (pt, mm, cm, in) from the top-left
// corner of the page, y growing downwards.
//
// Text comes in UTF-8 and is written as Windows-1254: the fonts carry the WinAnsi encoding with the six
// Turkish letters (Ğ ğ İ ı Ş ş) in its place of the code page, and the width tables hold their widths.
// Widths are compiled in (made from the metrics of the standard fonts); with a font folder set, the
// ".ftb" width files there are read instead. The document information (title, author, ...) is not
// drawn in a font: it goes as PDF text strings, UTF-16 when it holds more than ASCII.
//
// Every failure goes through ERROR: the user is told "MDPDF error: ..." and PdfError is thrown to the
// caller.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelk {

class PdfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the PNG and JPEG readers find in a picture file.
struct PdfImage {
  std::string name;  // the file name in upper case: the look-up key
  int width = 0;
  int height = 0;
  std::string color_space;
  int bits = 8;
  std::string filter;
  std::string data;
  int number = 0;
  std::string decode_parms;
  std::string palette;
  std::string mask;
};

// The picture readers, without the writer: an empty text on success, else the error message.
std::string read_png(const std::string& bytes, const std::string& file, PdfImage& image);
// Width, height and colour channels from the frame header of a JPEG file.
bool read_jpeg_info(const std::string& bytes, int& width, int& height, int& channels);

class MDPDF {
 public:
  // Orientation "P"/"portrait" or "L"/"landscape"; unit "pt", "mm", "cm" or "in".
  explicit MDPDF(const std::string& orientation = "P", const std::string& unit = "mm",
                 const std::string& font_path = {}, const std::string& image_path = {});
  virtual ~MDPDF() = default;

  // --- document ------------------------------------------------------------------------------------
  void OPEN();
  void ADDPAGE();  // after OPEN only: the file needs its header
  void CLOSE();
  // Closes the document when it is open and writes the file (atomically).
  void OUTPUT(const std::string& file);
  int PAGENO() const { return page_; }
  virtual void HEADER() {}
  virtual void FOOTER() {}
  void SETTITLE(const std::string& text) { title_ = text; }
  void SETSUBJECT(const std::string& text) { subject_ = text; }
  void SETAUTHOR(const std::string& text) { author_ = text; }
  void SETKEYWORDS(const std::string& text) { keywords_ = text; }
  void SETCREATOR(const std::string& text) { creator_ = text; }
  // "fullpage", "fullwidth", "real", "default", or "zoom" with a percentage.
  void SETDISPLAYMODE(const std::string& mode, int zoom = 100);
  [[noreturn]] void ERROR(const std::string& message) const;
  // The file's bytes so far.
  std::string bytes() const;

  // --- fonts ---------------------------------------------------------------------------------------
  void SETFONT(const std::string& family, const std::string& style = {}, double size = 0);
  void SETFONTSIZE(double size);
  // Width of UTF-8 text in the current font, in user units.
  double GETSTRINGWIDTH(const std::string& text) const;

  // --- colours and lines ---------------------------------------------------------------------------
  void SETDRAWCOLOR(int r, int g = -1, int b = 0);
  void SETFILLCOLOR(int r, int g = -1, int b = 0);
  void SETTEXTCOLOR(int r, int g = -1, int b = 0);
  void SETLINEWIDTH(double width);
  void LINE(double x1, double y1, double x2, double y2);
  void RECT(double x, double y, double w, double h, const std::string& style = {});

  // --- cursor and text -----------------------------------------------------------------------------
  double GETX() const { return x_; }
  double GETY() const { return y_; }
  double SETX(double x);
  double SETY(double y);
  void SETXY(double x, double y);
  void SETMARGINS(double left, double top);
  MDPDF& SETAUTOPAGEBREAK(bool on, double margin = 0);
  void LN(std::optional<double> height = std::nullopt);  // no height: the height of the last cell
  void CELL(double w, double h = 0, const std::string& text = {}, int border = 0, int ln = 0,
            const std::string& align = {}, int fill = 0);
  void MULTICELL(double w, double h, const std::string& text, int border = 0, const std::string& align = {},
                 int fill = 0);
  void DRAWTEXT(double x, double y, const std::string& text);

  // --- pictures ------------------------------------------------------------------------------------
  void IMAGE(const std::string& file, double x, double y, double w, double h = 0, const std::string& type = {});

  // Number text with at most d decimals: ties away from zero, trailing zeros dropped.
  static std::string FMTREAL(double value, int decimals);
  // Backslash and parentheses escaped for a PDF string.
  static std::string ESCAPE(const std::string& text);

 private:
  struct Font {
    std::string name;  // PostScript name
    int number = 0;
    std::vector<std::int16_t> widths;  // 256 entries when loaded
  };

  void out(const std::string& line);
  void bufout(const std::string& bytes);
  void newobj();
  void begin_page();
  void end_page();
  void end_doc();
  bool set_font(std::string family, std::string style, double size);
  int find_font(const std::string& key) const;
  int font_index(const std::string& name, bool& added);
  void load_font_table(Font& font, const std::string& family, const std::string& style);
  const Font* current_font() const;
  double string_width(const std::string& cp1254, const std::vector<std::int16_t>& widths) const;
  std::string color_text(int r, int g, int b, bool draw) const;
  void font_line(const Font& font);

  // Output: blocks of 65,520 bytes, at most 1,024 of them; no write spans two blocks.
  std::vector<std::string> blocks_;
  std::size_t length_ = 0;
  int objnum_ = 1;
  std::vector<std::size_t> offsets_ = std::vector<std::size_t>(8193, 0);
  std::size_t stream_start_ = 0;

  std::string font_path_;
  std::string image_path_;
  double page_w_pt_ = 0, page_h_pt_ = 0, k_ = 1, page_w_ = 0, page_h_ = 0;
  double lmargin_ = 0, tmargin_ = 0, cmargin_ = 0, x_ = 0, y_ = 0, lasth_ = 0, line_width_ = 0;
  std::vector<std::pair<std::string, std::string>> core_fonts_;
  std::vector<Font> fonts_;
  std::vector<PdfImage> images_;
  std::string font_family_, font_style_;
  double font_size_pt_ = 12, font_size_ = 0;
  std::string draw_color_ = "0 G", fill_color_ = "0 g", text_color_ = "0 g";
  bool color_flag_ = false;
  double word_spacing_ = 0;
  bool auto_page_break_ = true;
  double page_break_trigger_ = 0;
  bool in_footer_ = false;
  bool doc_open_ = false;
  int page_ = 0;
  std::string zoom_mode_ = "fullwidth";
  std::string title_, subject_, author_, keywords_, creator_;
};

}  // namespace zelk
