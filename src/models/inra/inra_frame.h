// What the INRA requirement models share: which model an answer of the type choosers picks, the report
// file and title of each, the head of their reports and the cells of their rows.
//
// The models are Qt-free: each takes an inputs struct (what its description dialog hands over, already
// read as numbers), runs its steps in its constructor, and gives its rows, description lines and report
// text. The dialogs and the hand-over into a ration live elsewhere.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"
#include "models/report_text.h"

namespace zelk::inra {

enum class InraKind { DairyCow, BeefCow, GrowFinish, CullCow, Ewe, Lamb, DairyGoat, YoungGoat };

struct InraKindRow {
  InraKind kind;
  const char* model_class;  // the model's class name
  const char* report_file;  // in CTEMPPATH, replaced by the next report of the kind
  const char* title;        // the report's title line
  bool available;           // built in this version
};

// The kind table, one row per model.
const InraKindRow& inra_kind_row(InraKind kind);

// The model the type chooser's ITYPE (1-6) picks, with the second chooser's answer for 5 (sheep: 1 ewe,
// anything else lamb) and 6 (goat: 1 dairy goat, anything else young goat). Nothing for another ITYPE.
std::optional<InraKind> inra_kind(int itype, int second_answer = 0);

// The report file of a kind: CTEMPPATH + "/" + its file name.
std::string inra_report_path(InraKind kind);

// The report head, up to and including "§ ANIMAL DEFINATION" and the animal-kind line. The dairy cow's
// program line ends in "PROGRAMI".
void inra_report_head(ReportText& r, std::string_view title, std::string_view animal_line, const std::tm& now,
                      bool programi = false);

// One line of a report's body: 7 blanks, the label padded to its width, the value right-aligned at
// width.decimals (and then in `align` characters when given), the unit text.
struct NeedLine {
  std::string label;
  double value;
  std::string unit;
  std::size_t label_width = 35;
  int width = 8;
  int decimals = 2;
  std::size_t align = 0;
};
void need_lines(ReportText& r, const std::vector<NeedLine>& lines);

// The closing line "<>", centred.
void inra_report_close(ReportText& r);

// A limit cell: the value at width.decimals through SDAYA with `cell_decimals` (3 unless said).
std::string cell(double value, int width, int decimals, int cell_decimals = 3);

// A requirement row with a single limit; Fixed, Lower or Upper names its place.
enum class Limit { Fixed, Lower, Upper };
CellRow limit_row(std::string_view key, std::string_view unit, Limit where, const std::string& value);
// A requirement row with three empty cells.
CellRow empty_row(std::string_view key, std::string_view unit);

// The mineral and vitamin requirements of an animal, by row key.
struct MineralNeeds {
  double CA = 0, CAABS = 0, P = 0, PABS = 0, NA = 0, K = 0, CL = 0, S = 0, MG = 0, VITA = 0, VITD = 0, VITE = 0;
};
template <class Animal>
MineralNeeds mineral_needs(const Animal& a) {
  return {a.NCAREQ, a.NCAABS, a.NPREQ,  a.NPABS,    a.NNAREQ,   a.NKREQ,
          a.NCLREQ, a.NSREQ,  a.NMGREQ, a.NVITAREQ, a.NVITDREQ, a.NVITEREQ};
}
// One row of an animal's mineral and vitamin block: the key of a need ("CA" ... "VITE") with its unit and
// cell, a lower limit; a width of 0 makes an empty row of that key and unit (DCAD, EB).
struct MineralRowFormat {
  const char* key;
  const char* unit;
  int width = 0;
  int decimals = 0;
  int cell_decimals = 3;
};
using MineralBlock = std::vector<MineralRowFormat>;
// Appends an animal's block, its rows in their order, to `rows`.
void add_mineral_rows(RowList& rows, const MineralNeeds& needs, const MineralBlock& block);
// The pieces the animals' blocks are made of: total and absorbed Ca and P (5.1); macro minerals of the
// given keys in g/day; vitamins A and D (6.0) and E at its width; the pieces joined in order.
MineralBlock absorbed_rows();
MineralBlock macro_rows(std::initializer_list<const char*> keys, int width, int decimals);
MineralBlock vitamin_rows(int vitamin_e_width);
MineralBlock joined(std::initializer_list<MineralBlock> parts);

}  // namespace zelk::inra
