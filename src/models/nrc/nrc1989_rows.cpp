// Requirement rows and animal description lines of the three animal types.
#include <optional>
#include <string>
#include <string_view>

#include "models/nrc/nrc1989_model.h"
#include "models/requirement_rows.h"

namespace zelk::nrc {

namespace {

using Cell = std::optional<std::string>;

// Units are right-aligned in their 11 characters (counted as characters, "Kg/Gün" included).
std::string right_aligned_unit(std::string_view unit) {
  // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). "Kg/Gün" is seven bytes but
  // six characters, so it gets five leading spaces, "%" gets ten, and a unit of 11 or more
  // characters gets none.
  std::size_t chars = 0;
  for (unsigned char c : unit) {
    if ((c & 0xC0) != 0x80) ++chars;
  }
  std::string out(chars < 11 ? 11 - chars : 0, ' ');
  out += unit;
  return out;
}

// Builds a row with a single value, passed as the fourth argument of requirement_row after an
// empty third. The unit is right-aligned here, and `width` and `decimals` shape the number, e.g. 5
// and 0 for the g/Day protein rows.
CellRow lower_row(const char* name, const char* unit, double value, int width, int decimals) {
  return requirement_row(name, right_aligned_unit(unit), std::nullopt, requirement_cell(value, width, decimals),
                         std::nullopt);
}

// Builds a row with a name and unit but no values. The unit goes in as given, so callers pad it
// themselves: the DM rows do so with right_aligned_unit and the DCAD row does not.
CellRow blank_row(const char* name, std::string unit) {
  return requirement_row(name, unit, std::nullopt, std::nullopt, std::nullopt);
}

// Unlike lower_row, the intake goes in the third argument of requirement_row and the fourth stays
// empty.
CellRow dmi_row(double dmi) {
  return requirement_row("DMI", right_aligned_unit("Kg/Day"), requirement_cell(dmi, 5, 2), std::nullopt,
                         std::nullopt);
}

std::string energy_line(double energy) {
  return "ENERGY CONCENTRATION (Fed/NRC Est.): " + description_number(energy, 5, 2);
}
std::string weight_line(double weight) { return "LIVE WEIGHT (L.W. Kg): " + description_number(weight, 5, 0); }
std::string gain_line(double gain) { return "LIVE WEIGHT GAIN (g/Day): " + description_number(gain, 5, 0); }

}  // namespace

// Leaves the rows and description as they were until the model is computed. Type 2 gets the dairy
// rows; every other type value gets the growing/bull rows.
void NUTREQESTIMATE::build_rows() {
  if (!computed) return;
  if (NCATTYPE == 2) {
    REQ_DAIRY();
  } else {
    REQ_GROW_BULL();
  }
}

void NUTREQESTIMATE::REQ_DAIRY() {
  // Clearing first lets a rebuild replace the rows instead of appending a second set. The dairy
  // list has 15 rows, with ADF before NDF and RDP before RUP, the reverse of the growing/bull
  // order.
  ABMREQM.clear();
  ABMREQM.push_back(dmi_row(NDMI));
  ABMREQM.push_back(blank_row("DM", right_aligned_unit("%")));
  ABMREQM.push_back(lower_row("TDN", "Kg/Gün", NTDNREQ, 5, 2));
  ABMREQM.push_back(lower_row("NE_L", "Mcal/Gün", NNELREQ, 5, 2));
  ABMREQM.push_back(lower_row("ME_RU", "Mcal/Gün", NMEREQ, 6, 2));
  ABMREQM.push_back(lower_row("ADF", "Kg/Day", NADFREQ, 5, 2));
  ABMREQM.push_back(lower_row("NDF", "Kg/Day", NNDFREQ, 5, 2));
  ABMREQM.push_back(lower_row("CP", "g/Day", NCPREC, 5, 0));
  ABMREQM.push_back(lower_row("RDP", "g/Day", NRDPFEED, 5, 0));
  ABMREQM.push_back(lower_row("RUP", "g/Day", NRUPREQ, 5, 0));
  ABMREQM.push_back(lower_row("CALCIUM", "g/Day", NCAREQ, 5, 1));
  ABMREQM.push_back(lower_row("PHOSPHORUS", "g/DAy", NPREQ, 5, 1));
  ABMREQM.push_back(blank_row("DCAD", "mEq/Day"));
  ABMREQM.push_back(lower_row("VIT-A", "IU/Day", NVITAREQ, 6, 0));
  ABMREQM.push_back(lower_row("VIT-D", "IU/Day", NVITDREQ, 6, 0));
  LDDEG = true;
  AANIDESC = DESC_DAIRY();
}

void NUTREQESTIMATE::REQ_GROW_BULL() {
  ABMREQM.clear();
  ABMREQM.push_back(dmi_row(NDMI));
  ABMREQM.push_back(blank_row("DM", right_aligned_unit("%")));
  ABMREQM.push_back(lower_row("TDN", "Kg/Day", NTDNREQ, 5, 2));
  ABMREQM.push_back(lower_row("NE_M", "Mcal/Day", NNEMREQ, 5, 2));
  // Only type 1 gets an NE_G row, so a bull's list has 14 rows against 15.
  if (NCATTYPE == 1) ABMREQM.push_back(lower_row("NE_G", "Mcal/Day", NNEGREQ, 5, 2));
  ABMREQM.push_back(lower_row("ME_RU", "Mcal/Day", NMEGREQ, 6, 2));
  ABMREQM.push_back(lower_row("NDF", "Kg/Day", NNDFREQ, 5, 2));
  ABMREQM.push_back(lower_row("ADF", "Kg/Day", NADFREQ, 5, 2));
  // Crude protein carries the library's and the other models' name, so a merge finds its limit.
  ABMREQM.push_back(lower_row("CP", "g/Day", NCPREC, 5, 0));
  ABMREQM.push_back(lower_row("RUP", "g/Day", NRUPREQ, 5, 0));
  ABMREQM.push_back(lower_row("RDP", "g/Day", NRDPFEED, 5, 0));
  ABMREQM.push_back(lower_row("CALCIUM", "g/Day", NCAREQ, 5, 1));
  ABMREQM.push_back(lower_row("PHOSPHORUS", "g/Day", NPREQ, 5, 1));
  ABMREQM.push_back(lower_row("VIT-A", "IU/Day", NVITAREQ, 6, 0));
  ABMREQM.push_back(lower_row("VIT-D", "IU/Day", NVITDREQ, 6, 0));
  LDDEG = true;
  // Type 1 is described as young cattle; any other type that reaches this method is described as a
  // bull.
  AANIDESC = NCATTYPE == 1 ? DESC_GROWING() : DESC_BULL();
}

std::vector<std::string> NUTREQESTIMATE::DESC_GROWING() const {
  std::vector<std::string> lines{"TYPE: YOUNG CATTLE", energy_line(NENCONC), weight_line(NLIVEWT),
                                 gain_line(NGAIN)};
  static constexpr const char* kClasses[] = {"FEMALE LARGE BREED", "FEMALE SMALL BREED", "MALE LARGE BREED",
                                             "MALE SMALL BREED"};
  // A size class outside 1 to 4 adds no line, leaving only the four lines above.
  if (NSIZECLS >= 1 && NSIZECLS <= 4) lines.emplace_back(kClasses[NSIZECLS - 1]);
  return lines;
}

// Returns eight lines, each number formatted by description_number with its own width and
// decimals, e.g. the weight change with 3 decimals in 6 characters.
std::vector<std::string> NUTREQESTIMATE::DESC_DAIRY() const {
  return {"TYPE: PREGNANT & LACTATING COW",
          energy_line(NENCONC),
          weight_line(NLIVEWT),
          "MILK YIELD (Kg/Day): " + description_number(NMILK, 5, 0),
          "MILK FAT TEST (%): " + description_number(NMILKFAT, 5, 2),
          "DAYS IN PREGNANCY: " + description_number(NDAYSPREG, 5, 0),
          "NUMBER OF LACTATIONS: " + description_number(NPREGNO, 2, 0),
          "FEED NEL/REQUIREMENT NEL RATIO: " + description_number(NNELRATIO, 4, 2),
          "WEIGHT CHANGE IN LACTATION (Kg): " + description_number(NWGTCHG, 6, 3)};
}

std::vector<std::string> NUTREQESTIMATE::DESC_BULL() const {
  return {"TYPE: ADULT BULL", energy_line(NENCONC), weight_line(NLIVEWT), gain_line(NGAIN)};
}

}  // namespace zelk::nrc
