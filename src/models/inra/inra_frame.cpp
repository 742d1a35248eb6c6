/*
 * Backs the shared INRA declarations: a table of the eight model kinds, the mapping from the type
 * choosers' answers to a kind, and each kind's report path. It also writes the common head and
 * close of every report and builds requirement rows. limit_row and empty_row make single rows.
 * add_mineral_rows walks a MineralBlock, put together from absorbed_rows, macro_rows and
 * vitamin_rows through joined, and looks each key up among the MineralNeeds members.
 */
#include "models/inra/inra_frame.h"

#include <array>

#include "core/folders.h"
#include "models/requirement_rows.h"

namespace zelk::inra {

namespace {

// Rows follow the InraKind enumerators' order, because inra_kind_row indexes this array by the
// enumerator's value; a new kind must go in the same place in both.
constexpr std::array<InraKindRow, 8> kKinds{{
    {InraKind::DairyCow, "INRA_DAIRY_COW", "PREGNANT_LACTATING_COW_NUT_NEED_REPORT.TXT",
     "INRA-2018 NUTRIENT REQUIREMENT REPORT", true},
    {InraKind::BeefCow, "BEEF_COW", "Beef_Cow_Nut_Requirment_Report.TXT", "INRA-2018 NUTRIENT REQUIREMENT REPORT",
     true},
    {InraKind::GrowFinish, "INRA_GROWFINISH", "Growing_Fattening_Nut_Need-Report.TXT",
     "INRA-2018 NUTRIENT REQUIREMENT REPORT", true},
    {InraKind::CullCow, "CULL_COW", "Cull_Cow_Nut_Needs_Report.TXT", "INRA-2018 NUTRIENT REQUIREMENTS REPORT", true},
    {InraKind::Ewe, "DAIRY_SEWE_SYSTEM", "Milking_Suckling_Sheep_Nut_Requirements.TXT",
     "INRA-2018 NUTRIENT REQUIREMENT REPORT", true},
    {InraKind::Lamb, "INRA_LAMB_REQ", "Growing_Fattening_Lamb_Nut_Need_report.TXT",
     "INRA-2018 NUTRIENT RWQUIREMENTS REPORT", true},
    {InraKind::DairyGoat, "DAIRY_GOAT", "Dairy_Goat_Nut_Need_Report.TXT", "INRA-2018 NUTRIENT NEEDS REPORT", true},
    {InraKind::YoungGoat, "GOAT_GROW", "BYoung_Kid_Chebich_Nut_Requirment_Report.TXT",
     "INRA-2018 NUTRIENT REQUIREMENTS REPORT", true},
}};

// Pads with blanks up to width but never shortens a longer text.
std::string pad(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.resize(width, ' ');
  return out;
}

}  // namespace

const InraKindRow& inra_kind_row(InraKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

std::optional<InraKind> inra_kind(int itype, int second_answer) {
  switch (itype) {
    case 1: return InraKind::DairyCow;
    case 2: return InraKind::BeefCow;
    case 3: return InraKind::GrowFinish;
    case 4: return InraKind::CullCow;
    // With the default second_answer 0, ITYPE 5 gives Lamb and 6 gives YoungGoat; only an explicit
    // 1 picks Ewe or DairyGoat.
    case 5: return second_answer == 1 ? InraKind::Ewe : InraKind::Lamb;
    case 6: return second_answer == 1 ? InraKind::DairyGoat : InraKind::YoungGoat;
    default: return std::nullopt;
  }
}

std::string inra_report_path(InraKind kind) { return CTEMPPATH + "/" + inra_kind_row(kind).report_file; }

void inra_report_head(ReportText& r, std::string_view title, std::string_view animal_line, const std::tm& now,
                      bool programi) {
  // Head lines in order: program name, program line, date and time, blank, title, blank, the
  // animal-definition heading and the animal line.
  r.centred("ZELK_Pro V 2.7D");
  r.centred(programi ? "LEAST COST MIXED FEED & RATION FORMULATION PROGRAMI"
                     : "LEAST COST MIXED FEED & RATION FORMULATION PROGRAM");
  r.centred(report_date_line("Date: ", "Time: ", now));
  r.blank();
  r.heading(title);
  r.blank();
  r.heading("§ ANIMAL DEFINATION");
  r.item(animal_line);
}

void need_lines(ReportText& r, const std::vector<NeedLine>& lines) {
  for (const NeedLine& l : lines) {
    std::string value = fixed_width_number(l.value, l.width, l.decimals);
    // An align of 0 never pads; otherwise a shorter value gets leading blanks up to align
    // characters, e.g. an 8-character value with align 10 gains 2.
    if (value.size() < l.align) value.insert(0, l.align - value.size(), ' ');
    r.field(l.label, l.label_width, value + l.unit);
  }
}

void inra_report_close(ReportText& r) { r.centred("<>"); }

std::string cell(double value, int width, int decimals, int cell_decimals) {
  return requirement_cell(value, width, decimals, cell_decimals);
}

CellRow limit_row(std::string_view key, std::string_view unit, Limit where, const std::string& value) {
  std::optional<std::string> fixed, lower, upper;
  (where == Limit::Fixed ? fixed : where == Limit::Lower ? lower : upper) = value;
  return requirement_row(key, unit, fixed, lower, upper);
}

CellRow empty_row(std::string_view key, std::string_view unit) {
  // Only empty rows pad their key to 15 and their unit to 11 characters; limit_row passes them as
  // given.
  return requirement_row(pad(key, 15), pad(unit, 11), std::nullopt, std::nullopt, std::nullopt);
}

void add_mineral_rows(RowList& rows, const MineralNeeds& needs, const MineralBlock& block) {
  static constexpr std::pair<std::string_view, double MineralNeeds::*> kNeeds[] = {
      {"CA", &MineralNeeds::CA}, {"CAABS", &MineralNeeds::CAABS}, {"P", &MineralNeeds::P},
      {"PABS", &MineralNeeds::PABS}, {"NA", &MineralNeeds::NA}, {"K", &MineralNeeds::K},
      {"CL", &MineralNeeds::CL}, {"S", &MineralNeeds::S}, {"MG", &MineralNeeds::MG},
      {"VITA", &MineralNeeds::VITA}, {"VITD", &MineralNeeds::VITD}, {"VITE", &MineralNeeds::VITE}};
  for (const MineralRowFormat& row : block) {
    double value = 0;
    for (const auto& [key, member] : kNeeds) {
      // Linear lookup by key: a key with no member, such as EB or DCAD, keeps value 0, and its
      // width of 0 makes it an empty row.
      if (key == row.key) value = needs.*member;
    }
    rows.push_back(row.width == 0 ? empty_row(row.key, row.unit)
                                  : limit_row(row.key, row.unit, Limit::Lower,
                                              cell(value, row.width, row.decimals, row.cell_decimals)));
  }
}

MineralBlock absorbed_rows() {
  return {{"CA", "g/Day", 5, 1}, {"CAABS", "g/Day", 5, 1}, {"P", "g/Day", 5, 1}, {"PABS", "g/Day", 5, 1}};
}

MineralBlock macro_rows(std::initializer_list<const char*> keys, int width, int decimals) {
  MineralBlock block;
  for (const char* key : keys) block.push_back({key, "g/Day", width, decimals});
  return block;
}

MineralBlock vitamin_rows(int vitamin_e_width) {
  return {{"VITA", "IU/Day", 6, 0}, {"VITD", "IU/Day", 6, 0}, {"VITE", "IU/Day", vitamin_e_width, 0}};
}

MineralBlock joined(std::initializer_list<MineralBlock> parts) {
  MineralBlock block;
  // Parts are appended in the order given, so the order of the list is the order of the rows.
  for (const MineralBlock& part : parts) block.insert(block.end(), part.begin(), part.end());
  return block;
}

}  // namespace zelk::inra
