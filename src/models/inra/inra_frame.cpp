#include "models/inra/inra_frame.h"

#include <array>

#include "core/folders.h"
#include "models/requirement_rows.h"

namespace zelk::inra {

namespace {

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
    case 5: return second_answer == 1 ? InraKind::Ewe : InraKind::Lamb;
    case 6: return second_answer == 1 ? InraKind::DairyGoat : InraKind::YoungGoat;
    default: return std::nullopt;
  }
}

std::string inra_report_path(InraKind kind) { return CTEMPPATH + "/" + inra_kind_row(kind).report_file; }

void inra_report_head(ReportText& r, std::string_view title, std::string_view animal_line, const std::tm& now,
                      bool programi) {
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
  return requirement_row(pad(key, 15), pad(unit, 11), std::nullopt, std::nullopt, std::nullopt);
}

}  // namespace zelk::inra
