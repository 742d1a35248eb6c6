// The requirement rows of the NRC 2001 ration evaluation, which the evaluation window hands to a
// ration's nutrient limits by name. Every value cell is the value at its width and decimals, then
// normalised to three decimals, through the one row-cell writer of the animal models.
#include <optional>

#include "models/nrc/nrc2001_evaluation.h"
#include "models/requirement_rows.h"

namespace zelk::nrc {

namespace {

using Cell = std::optional<std::string>;

Cell cell(double value, int width, int decimals) { return requirement_cell(value, width, decimals); }
Cell nonzero_cell(double value, int width, int decimals) {
  return value != 0.0 ? cell(value, width, decimals) : std::nullopt;
}

// The mineral and vitamin limits of one animal at intake D. A cow's or heifer's totals are absorbed
// amounts, turned into dietary ones by the absorption coefficients; a calf's totals are already dietary.
struct MineralLimits {
  double ca_low, ca_high, p_low, p_high, mg_low, mg_high, cl_low, k_low, k_high, na_low, na_high, s_low, s_high;
  double vit_a, vit_d, vit_e;
};

MineralLimits mineral_limits(const NRC_DAIRYCATLE_2001& m, double d) {
  const bool absorbed = !m.is_calf();
  auto total = [&m](int row) { return m.mineral(row).col[11]; };
  auto dietary = [&](int row, double coefficient) { return absorbed ? total(row) / coefficient : total(row); };
  MineralLimits l{};
  l.ca_low = dietary(1, 0.4), l.ca_high = d * (m.is_lactating() ? 0.01 : 0.018) * 1000.0;
  l.p_low = dietary(2, 0.67), l.p_high = d * 0.01 * 1000.0;
  l.mg_low = dietary(3, 0.294), l.mg_high = d * 0.004 * 1000.0;
  l.cl_low = dietary(4, 0.9);
  l.k_low = dietary(5, 0.9), l.k_high = d * 0.03 * 1000.0;
  l.na_low = dietary(6, 0.9), l.na_high = d * 0.01 * 1000.0;
  l.s_low = total(7), l.s_high = d * 0.004 * 1000.0;
  l.vit_a = total(16) * 1000.0, l.vit_d = total(17) * 1000.0, l.vit_e = total(18);
  return l;
}

void mineral_rows(RowList& rows, const MineralLimits& l, bool chlorine_after_magnesium) {
  auto range = [&rows](const char* name, double low, double high) {
    rows.push_back(requirement_row(name, "g/day", std::nullopt, cell(low, 5, 1), cell(high, 5, 1)));
  };
  auto chlorine = [&] { rows.push_back(requirement_row("CHLORINE", "g/day", std::nullopt, cell(l.cl_low, 5, 1), {})); };
  range("CALCIUM", l.ca_low, l.ca_high);
  range("PHOSPHORUS", l.p_low, l.p_high);
  range("MAGNESIUM", l.mg_low, l.mg_high);
  if (chlorine_after_magnesium) chlorine();
  range("POTASSIUM", l.k_low, l.k_high);
  range("SODIUM", l.na_low, l.na_high);
  if (!chlorine_after_magnesium) chlorine();
  range("SULFUR", l.s_low, l.s_high);
  rows.push_back(requirement_row("VIT-A", "IU/day", std::nullopt, cell(l.vit_a, 6, 0), std::nullopt));
  rows.push_back(requirement_row("VIT-D", "IU/day", std::nullopt, cell(l.vit_d, 6, 0), std::nullopt));
  rows.push_back(requirement_row("VIT-E", "IU/day", std::nullopt, cell(l.vit_e, 5, 0), std::nullopt));
}

// The rows a cow and a heifer share at the head: intake, then the two rows without values.
void intake_rows(RowList& rows, double d, bool with_tdn) {
  rows.push_back(requirement_row("DMI", "Kg/day", cell(d, 5, 2), std::nullopt, std::nullopt));
  rows.push_back(requirement_row("DM", "%", std::nullopt, std::nullopt, std::nullopt));
  if (with_tdn) rows.push_back(requirement_row("TDN", "Kg/day", std::nullopt, std::nullopt, std::nullopt));
}

void protein_rows(RowList& rows, double rdp, double rup) {
  rows.push_back(requirement_row("CP", "g/day", std::nullopt, cell(rdp + rup, 5, 0), std::nullopt));
  rows.push_back(requirement_row("RDP", "g/day", std::nullopt, cell(rdp, 5, 0), std::nullopt));
  rows.push_back(requirement_row("RUP", "g/day", std::nullopt, cell(rup, 5, 0), std::nullopt));
}

// A cow's rows; the lactating cow's NFC keeps its decimals and its fat limits stay in g/day.
RowList cow_rows(const NRC_DAIRYCATLE_2001& m, bool lactating) {
  RowList rows;
  const double d = m.NDMIPRED;
  intake_rows(rows, d, true);
  rows.push_back(requirement_row("NE_L", "Mcal/day", std::nullopt, cell(m.part(2, 8), 5, 2), std::nullopt));
  rows.push_back(requirement_row("NDF", "Kg/day", std::nullopt, cell(m.Req_NDFmin, 5, 2), std::nullopt));
  rows.push_back(requirement_row("ADF", "Kg/day", std::nullopt, cell(m.Req_ADFmin, 5, 2), std::nullopt));
  const bool nfc_range = lactating || m.Req_NFCmin < m.Req_NFCmax;
  rows.push_back(requirement_row("NFC", "Kg/day", std::nullopt, nfc_range ? cell(m.Req_NFCmin, 5, 2) : std::nullopt,
                                 cell(m.Req_NFCmax, 5, 2)));
  if (lactating) {
    rows.push_back(requirement_row("EE", "g/day", std::nullopt, nonzero_cell(m.Req_EEmin, 5, 0),
                                   nonzero_cell(m.Req_EEmax, 5, 0)));
  } else {
    rows.push_back(requirement_row("EE", "g/day", std::nullopt, std::nullopt, std::nullopt));
  }
  protein_rows(rows, m.NRDPREQ, m.NRUPREQ);
  mineral_rows(rows, mineral_limits(m, d), false);
  return rows;
}

}  // namespace

void NRC_DAIRYCATLE_2001::SETREQUIRARRAY() {
  if (is_calf()) {
    REQ_CALF();
  } else if (is_heifer()) {
    REQ_RHEIFER();
  } else if (is_lactating()) {
    REQ_LCATLE();
  } else if (is_dry()) {
    REQ_DRYCATLE();
  }
}

void NRC_DAIRYCATLE_2001::REQ_LCATLE() { ABMREQM = cow_rows(*this, true); }

void NRC_DAIRYCATLE_2001::REQ_DRYCATLE() { ABMREQM = cow_rows(*this, false); }

void NRC_DAIRYCATLE_2001::REQ_RHEIFER() {
  RowList rows;
  const double d = NDMIPRED;
  intake_rows(rows, d, true);
  rows.push_back(requirement_row("ME_RU", "Mcal/day", std::nullopt, cell(part(2, 8), 6, 2), std::nullopt));
  rows.push_back(requirement_row("EE", "g/day", std::nullopt, std::nullopt, std::nullopt));
  protein_rows(rows, NRDPREQ, NRUPREQ);
  mineral_rows(rows, mineral_limits(*this, d), true);
  ABMREQM = rows;
}

// A calf's intake is the ration's dry matter, on which its mineral totals are reckoned.
void NRC_DAIRYCATLE_2001::REQ_CALF() {
  RowList rows;
  const double d = NDMITOT;
  intake_rows(rows, d, false);
  rows.push_back(requirement_row("NE_M", "Mcal/day", std::nullopt, cell(NCLFNEMREQ, 5, 2), std::nullopt));
  rows.push_back(requirement_row("NE_G", "Mcal/day", std::nullopt, cell(NCLFNEGREQ, 5, 2), std::nullopt));
  rows.push_back(requirement_row("CP", "g/day", std::nullopt, cell(NCLFCPMNT + NCLFCPGRW, 5, 0), std::nullopt));
  mineral_rows(rows, mineral_limits(*this, d), false);
  ABMREQM = rows;
}

}  // namespace zelk::nrc
