// Requirement rows and animal description lines of the four animal types.
#include <optional>
#include <string>

#include "models/nrc/nrc2001_model.h"
#include "models/requirement_rows.h"

namespace zelk::nrc {

namespace {

using Cell = std::optional<std::string>;

// Wrapper that gives requirement_cell's last argument a default of 3; the calf's DMI and energy
// cells pass 4.
Cell cell(double value, int width, int decimals, int cell_decimals = 3) {
  return requirement_cell(value, width, decimals, cell_decimals);
}

// The mineral and vitamin limits every row builder starts from.
struct MineralLimits {
  double ca_low, p_low, mg_low, cl_low, k_low, na_low, s_low;
  double ca_high, p_high, mg_high, k_high, na_high, s_high;
  double vit_a, vit_d, vit_e;
};

// Lower limits are mineral rows 1 to 7 divided by fixed factors, and upper limits scale intake.
// With t(1) = 20, ca_low = 20 / 0.4 = 50; with NDMI = 20, ca_high = 20 × 0.01 × 1000 = 200 for a
// lactating cow and 360 otherwise. Rows 16 and 17 are multiplied by 1000; chlorine gets no upper
// limit.
MineralLimits mineral_limits(const NRDAIRYCATLE01& m) {
  auto t = [&m](int r) { return m.mineral(r).total(); };
  MineralLimits l{};
  l.ca_low = t(1) / 0.4;
  l.p_low = t(2) / 0.67;
  l.mg_low = t(3) / 0.294;
  l.cl_low = t(4) / 0.9;
  l.k_low = t(5) / 0.9;
  l.na_low = t(6) / 0.9;
  l.s_low = t(7);
  l.ca_high = m.NDMI * (m.CANIMTYPE == kLactatingCowText ? 0.01 : 0.018) * 1000;
  l.p_high = m.NDMI * 0.01 * 1000;
  l.mg_high = m.NDMI * 0.004 * 1000;
  l.k_high = m.NDMI * 0.03 * 1000;
  l.na_high = m.NDMI * 0.01 * 1000;
  l.s_high = m.NDMI * 0.004 * 1000;
  l.vit_a = t(16) * 1000;
  l.vit_d = t(17) * 1000;
  l.vit_e = t(18);
  return l;
}

// Cows only: a lower limit at or above its upper limit is lowered by one tenth, once.
double lowered(double lower, double upper) { return lower >= upper ? lower - lower * 0.1 : lower; }

// The first cell stays empty; the lower limit goes in the second cell and the upper in the third,
// each 5 wide with one decimal.
CellRow limit_row(const char* name, double lower, double upper) {
  return requirement_row(name, "g/Day", std::nullopt, cell(lower, 5, 1), cell(upper, 5, 1));
}

std::string strip_leading(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Trims spaces at both ends; DESC_LCATLE uses it for the breed, while the other descriptions only
// strip leading spaces.
std::string trim(const std::string& text) {
  const std::string left = strip_leading(text);
  const auto last = left.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : left.substr(0, last + 1);
}

}  // namespace

// A CANIMTYPE matching none of the four leaves ABMREQM, AANIDESC and LDDEG untouched.
void NRDAIRYCATLE01::build_rows() {
  if (CANIMTYPE == kLactatingCowText) {
    REQ_LCATLE();
  } else if (CANIMTYPE == kDryCowText) {
    REQ_DRYCATLE();
  } else if (CANIMTYPE == kYoungCalf) {
    REQ_CALF();
  } else if (CANIMTYPE == kReplacementHeifer) {
    REQ_RHEIFER();
  }
}

// Rebuilds ABMREQM from empty for either cow, and potassium_first only swaps the potassium and
// sodium rows. Each two-sided mineral limit passes through lowered: a calcium lower limit of 220
// under 200 becomes 198, but 250 becomes 225 and stays above.
void NRDAIRYCATLE01::add_cow_rows(bool potassium_first) {
  MineralLimits l = mineral_limits(*this);
  ABMREQM.clear();
  auto add = [this](CellRow row) { ABMREQM.push_back(std::move(row)); };
  add(requirement_row("DMI", "Kg/Day", cell(NDMI, 5, 2), std::nullopt, std::nullopt));
  add(requirement_row("DM", "%", std::nullopt, std::nullopt, std::nullopt));
  add(requirement_row("TDN", "Kg/Day", std::nullopt, std::nullopt, std::nullopt));
  add(requirement_row("NE_L", "Mcal/Day", std::nullopt, cell(NNELTOTAL, 5, 2), std::nullopt));
  add(requirement_row("NDF", "Kg/Day", std::nullopt, cell(NNDFKG, 5, 2), std::nullopt));
  add(requirement_row("ADF", "Kg/Day", std::nullopt, cell(NADFKG, 5, 2), std::nullopt));
  // Lowered in the model itself, so the stored minimum changes, not only the row.
  NNFCMINKG = lowered(NNFCMINKG, NNFCMAXKG);
  add(requirement_row("NFC", "Kg/Day", std::nullopt, cell(NNFCMINKG, 5, 2), cell(NNFCMAXKG, 5, 2)));
  // A zero EE limit leaves its cell empty instead of showing 0.
  add(requirement_row("EE", "g/Day", std::nullopt, NEEMINGD != 0 ? cell(NEEMINGD, 5, 2) : std::nullopt,
                      NEEMAXGD != 0 ? cell(NEEMAXGD, 5, 2) : std::nullopt));
  add(requirement_row("CP", "g/Day", std::nullopt, cell(NCPREQ, 5, 0), std::nullopt));
  add(requirement_row("RDP", "g/Day", std::nullopt, cell(NRDPREQ, 5, 0), std::nullopt));
  add(requirement_row("RUP", "g/Day", std::nullopt, cell(NRUPREQ, 5, 0), std::nullopt));
  add(limit_row("CALCIUM", lowered(l.ca_low, l.ca_high), l.ca_high));
  add(limit_row("PHOSPHORUS", lowered(l.p_low, l.p_high), l.p_high));
  // Both rows are built first so the order switch below picks between the same two values.
  const CellRow potassium = limit_row("POTASSIUM", lowered(l.k_low, l.k_high), l.k_high);
  const CellRow sodium = limit_row("SODIUM", lowered(l.na_low, l.na_high), l.na_high);
  add(potassium_first ? potassium : sodium);
  add(potassium_first ? sodium : potassium);
  add(requirement_row("CHLORINE", "g/Day", std::nullopt, cell(l.cl_low, 5, 1), std::nullopt));
  add(limit_row("SULFUR", lowered(l.s_low, l.s_high), l.s_high));
  add(limit_row("MAGNESIUM", lowered(l.mg_low, l.mg_high), l.mg_high));
  add(requirement_row("DCAD", "mEq/Day", std::nullopt, std::nullopt, std::nullopt));
  add(requirement_row("VIT-A", "IU/Day", std::nullopt, cell(l.vit_a, 6, 0), std::nullopt));
  add(requirement_row("VIT-D", "IU/Day", std::nullopt, cell(l.vit_d, 6, 0), std::nullopt));
  add(requirement_row("VIT-E", "IU/Day", std::nullopt, cell(l.vit_e, 5, 0), std::nullopt));
  // Set only after every row is added, as in the other builders.
  LDDEG = true;
}

// Lactating cows list potassium before sodium.
void NRDAIRYCATLE01::REQ_LCATLE() {
  add_cow_rows(true);
  AANIDESC = DESC_LCATLE();
}

// Dry cows list sodium before potassium.
void NRDAIRYCATLE01::REQ_DRYCATLE() {
  add_cow_rows(false);
  AANIDESC = DESC_DRYCATLE();
}

// Calf limits are used as mineral_limits gives them, without lowered; there are no TDN, NFC, EE,
// RDP, RUP, DCAD or NE_L rows.
void NRDAIRYCATLE01::REQ_CALF() {
  const MineralLimits l = mineral_limits(*this);
  ABMREQM.clear();
  auto add = [this](CellRow row) { ABMREQM.push_back(std::move(row)); };
  add(requirement_row("DMI", "Kg/Day", cell(NDMI, 5, 2, 4), std::nullopt, std::nullopt));
  add(requirement_row("DM", "%", std::nullopt, std::nullopt, std::nullopt));
  add(requirement_row("ME_RU", "Mcal/Day", std::nullopt, cell(NCALFMEREQ, 6, 2, 4), std::nullopt));
  add(requirement_row("NE_M", "Mcal/Day", std::nullopt, cell(NCALFNEMREQ, 5, 2, 4), std::nullopt));
  add(requirement_row("NE_G", "Mcal/Day", std::nullopt, cell(NCALFNEGREQ, 5, 2, 4), std::nullopt));
  add(requirement_row("CP", "g/Day", std::nullopt, cell(NCALFCPREQ, 5, 0), std::nullopt));
  add(limit_row("CALCIUM", l.ca_low, l.ca_high));
  add(limit_row("PHOSPHORUS", l.p_low, l.p_high));
  add(limit_row("MAGNESIUM", l.mg_low, l.mg_high));
  add(limit_row("POTASSIUM", l.k_low, l.k_high));
  add(limit_row("SODIUM", l.na_low, l.na_high));
  add(requirement_row("CHLORINE", "g/Day", std::nullopt, cell(l.cl_low, 5, 1), std::nullopt));
  add(limit_row("SULFUR", l.s_low, l.s_high));
  add(requirement_row("VIT-A", "IU/Day", std::nullopt, cell(l.vit_a, 6, 0), std::nullopt));
  add(requirement_row("VIT-D", "IU/Day", std::nullopt, cell(l.vit_d, 6, 0), std::nullopt));
  add(requirement_row("VIT-E", "IU/Day", std::nullopt, cell(l.vit_e, 5, 0), std::nullopt));
  LDDEG = true;
  AANIDESC = DESC_CALF();
}

// Like the calf's, the heifer rows skip lowered; TDN and EE rows carry no cells, and chlorine
// comes before potassium.
void NRDAIRYCATLE01::REQ_RHEIFER() {
  const MineralLimits l = mineral_limits(*this);
  ABMREQM.clear();
  auto add = [this](CellRow row) { ABMREQM.push_back(std::move(row)); };
  add(requirement_row("DMI", "Kg/Day", cell(NDMI, 5, 2), std::nullopt, std::nullopt));
  add(requirement_row("DM", "%", std::nullopt, std::nullopt, std::nullopt));
  add(requirement_row("TDN", "Kg/Day", std::nullopt, std::nullopt, std::nullopt));
  add(requirement_row("ME_RU", "Mcal/Day", std::nullopt, cell(NMEHEIF, 6, 2), std::nullopt));
  add(requirement_row("EE", "g/Day", std::nullopt, std::nullopt, std::nullopt));
  add(requirement_row("CP", "g/Day", std::nullopt, cell(NCPREQ, 5, 0), std::nullopt));
  add(requirement_row("RDP", "g/Day", std::nullopt, cell(NRDPREQ, 5, 0), std::nullopt));
  add(requirement_row("RUP", "g/Day", std::nullopt, cell(NRUPREQ, 5, 0), std::nullopt));
  add(limit_row("CALCIUM", l.ca_low, l.ca_high));
  add(limit_row("PHOSPHORUS", l.p_low, l.p_high));
  add(limit_row("MAGNESIUM", l.mg_low, l.mg_high));
  add(requirement_row("CHLORINE", "g/Day", std::nullopt, cell(l.cl_low, 5, 1), std::nullopt));
  add(limit_row("POTASSIUM", l.k_low, l.k_high));
  add(limit_row("SODIUM", l.na_low, l.na_high));
  add(limit_row("SULFUR", l.s_low, l.s_high));
  add(requirement_row("VIT-A", "IU/Day", std::nullopt, cell(l.vit_a, 6, 0), std::nullopt));
  add(requirement_row("VIT-D", "IU/Day", std::nullopt, cell(l.vit_d, 6, 0), std::nullopt));
  add(requirement_row("VIT-E", "IU/Day", std::nullopt, cell(l.vit_e, 5, 0), std::nullopt));
  LDDEG = true;
  AANIDESC = DESC_RHEIFER();
}

std::vector<std::string> NRDAIRYCATLE01::DESC_LCATLE() const {
  return {"TYPE: PREGNANT/LACT. COW",
          "AGE (month): " + description_number(NAGE, 5, 0),
          "GENOTTYPE: " + trim(CBREED),
          "LIVE WEIGHT (Kg): " + description_number(NBW, 5, 0),
          "MILK PRODUCTION (Kg): " + description_number(NMILK, 5, 0),
          "MILK FAT TEST (%): " + description_number(NMILKFAT, 5, 2),
          "DAYS IN PREGNANCY (Day): " + description_number(NDAYSPREG, 5, 0),
          "NUMBER OF LACTATIONS: " + description_number(NLACTNO, 2, 0)};
}

std::vector<std::string> NRDAIRYCATLE01::DESC_DRYCATLE() const {
  return {"TYPE: PREGNANT/DRY COW", "AGE (month): " + description_number(NAGE, 5, 0),
          "LIVE WEIGHT (Kg): " + description_number(NBW, 5, 0),
          "DAYS IN PREGNANCY: " + description_number(NDAYSPREG, 5, 0), "GENOTYPE: " + strip_leading(CBREED)};
}

// The calf description shows NCALFLW and NADGWANT, with no age or breed.
std::vector<std::string> NRDAIRYCATLE01::DESC_CALF() const {
  return {"TYPE: CALF/VEAL", "LIVE WEIGHT (Kg): " + description_number(NCALFLW, 5, 0),
          "LW GAIN (g/Day): " + description_number(NADGWANT, 5, 0)};
}

// Not const: a zero desired gain is first filled from the target gain ×1000 (0.6 becomes 600), and
// the value stays in the model for the report.
std::vector<std::string> NRDAIRYCATLE01::DESC_RHEIFER() {
  if (NADGWANT == 0 && NTARGETADG != 0) NADGWANT = NTARGETADG * 1000;
  return {"TYPE: BREEDING HEIFER",
          "AGE (month): " + description_number(NAGE, 5, 0),
          "GENOTYPE: " + strip_leading(CBREED),
          "LIVE WEIGHT (Kg): " + description_number(NBW, 5, 0),
          "DAYS IN PREGNANCY: " + description_number(NDAYSPREG, 5, 0),
          "LW GAIN (g/Day): " + description_number(NADGWANT, 5, 0)};
}

}  // namespace zelk::nrc
