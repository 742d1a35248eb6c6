// Names of exported reports. One export reads the clock once: its HTML page, its PDF or spreadsheet
// and the date in the page all come from that one reading, so a change of minute during the export
// never splits them.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace zelk {

// The moment of one export (local time).
std::tm export_moment();

// "yyyymmdd_hhmmss" of the moment; without an argument, of now. The seconds keep two exports of one
// minute apart.
std::string MAKETIMESTAMP(const std::tm& moment);
std::string MAKETIMESTAMP();
// base + "_" + stamp + "." + the extension in lower case; the base keeps its letter case.
std::string MAKEREPORTFILENAME(std::string_view base, std::string_view extension, const std::tm& moment);
// The whole number of characters 1-2 and 4-5 of a time text "hh:mm:ss" (0 when they are no number).
int HOUR(std::string_view time);
int MINUTE(std::string_view time);

// The files of one export under the data root, all named after the same moment. When a file of that
// name stands in any of the three folders, the three names get the first free suffix "_2", "_3", ...,
// so an export never replaces an earlier one.
struct ExportFiles {
  std::tm moment{};
  std::string html;  // CDATAROOT/Html_Out/Report_<stamp>[_n].html
  std::string pdf;   // CDATAROOT/PDF_Out/Report_<stamp>[_n].pdf
  std::string xls;   // CDATAROOT/Excel_Out/Report_<stamp>[_n].xls
};
ExportFiles export_files(const std::tm& moment);

}  // namespace zelk
