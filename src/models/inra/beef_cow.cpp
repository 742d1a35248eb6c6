/*
 * Date helpers for the calving dates, and the beef-cow requirement model. The constructor copies
 * the inputs and derives parity, lactation month and days since calving. It must then run IC_CALC,
 * ENERGY_REQ, PROT_REQ and MIN_WIT_REQ in that order, because each step reads fields the previous
 * one set: intake capacity, then DMI, then the UFL need, then absorbable minerals. REQ_BCOW turns
 * the results into requirement rows and a description, and OUTPUT writes a text report from the
 * same fields.
 */
#include "models/inra/beef_cow.h"

#include <cctype>
#include <cmath>

#include "core/number_cells.h"
#include "models/inra/inra_frame.h"
#include "models/inra/inra_minerals.h"
#include "models/report_text.h"
#include "models/requirement_rows.h"

namespace zelk::inra {

namespace {

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, because it indexes kDays. parse_calving_date checks the range before calling.
int month_days(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

// Days since 1 March of year 0 (proleptic Gregorian calendar).
long day_number(const CivilDate& d) {
  // January and February count in the previous year, so a leap day falls at the end of the shifted
  // year.
  const int y = d.month <= 2 ? d.year - 1 : d.year;
  // Rounds down for negative years so that yoe stays between 0 and 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // March maps to 0 and February to 11.
  const int mp = (d.month + 9) % 12;
  // Days before the month within the shifted year. For mp 1 (April), (153 + 2) / 5 gives 31.
  const int doy = (153 * mp + 2) / 5 + d.day - 1;
  // For 28 Feb 2024, doe is 8764, and for 1 Mar 2024 it is 8766. The difference of 2 counts the
  // leap day.
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<long>(era) * 146097 + doe;
}

}  // namespace

// tm_year counts from 1900 and tm_mon from 0.
CivilDate civil_date(const std::tm& now) { return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday}; }

// Only "dd/mm/yy" is accepted, and the year is read as 2000 + yy. "29/02/24" passes, while
// "29/02/23" and "1/2/24" fail.
std::optional<CivilDate> parse_calving_date(std::string_view text) {
  if (text.size() != 8 || text[2] != '/' || text[5] != '/') return std::nullopt;
  for (int i : {0, 1, 3, 4, 6, 7}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  }
  const auto two = [&](int at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
  const CivilDate d{2000 + two(6), two(3), two(0)};
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > month_days(d.year, d.month)) return std::nullopt;
  return d;
}

// Positive when `to` is later. A calving date after today gives a negative count.
long days_between(const CivilDate& from, const CivilDate& to) { return day_number(to) - day_number(from); }

// Only calendar months count, and the days of the month are ignored. Calving on 20 Nov 2023 with
// today 3 Feb 2024 gives 2 + 12 − 11 = 3. A future calving date gives 0, and one more than a year
// back gives nullopt.
std::optional<int> months_since_calving(const CivilDate& today, const CivilDate& calving) {
  int difference = 0;
  if (today.year == calving.year) {
    difference = today.month - calving.month;
  } else if (today.year == calving.year + 1) {
    difference = today.month + 12 - calving.month;
  } else {
    return std::nullopt;
  }
  return difference > 0 ? difference : 0;
}

BEEF_COW::BEEF_COW(const BeefCowInputs& in) {
  CBREED = in.breed;
  NLIVEWEIGHT = in.live_weight;
  NGAIN = in.gain;
  NPREGDAY = in.pregnancy_days;
  NCALFBW = in.calf_birth_weight;
  NBCS = in.bcs;
  NMILK = in.milk;
  CPARITY = in.parity;
  // Any parity text other than "First birth" counts as parity 2.
  NPARITY = CPARITY == "First birth" ? 1 : 2;
  CACTIVITY = in.activity;
  // A calving more than a year back becomes lactation month 0.
  NLACTMONTH = months_since_calving(in.today, in.calving).value_or(0);
  days_since_calving = days_between(in.calving, in.today);
  IC_CALC();
  ENERGY_REQ();
  PROT_REQ();
  MIN_WIT_REQ();
}

void BEEF_COW::IC_CALC() {
  // The dialog hands the list's "Dairy cross" over as "Dairy Cross".
  breed_factor = CBREED == "Limousin" ? 0.95 : CBREED == "Dairy Cross" ? 1.15 : 1.0;
  const double d = days_to_calving();
  const double s = static_cast<double>(days_since_calving);
  const double m = NLACTMONTH;
  // The first matching band wins. The day checks come before the lactation-month checks.
  if ((d > 0 && d <= 15) || (s > 0 && s <= 15)) {
    stage_factor = 0.95;
  } else if (s >= 0 && s <= 7) {
    stage_factor = 0.9;
  } else if (m > 0 && m <= 1) {
    stage_factor = 0.98;
  } else if (m > 1 && m <= 2) {
    stage_factor = 1.0;
  } else {
    stage_factor = 1.02;
  }
  if (NPARITY == 2) {
    parity_factor = 1.0;
  } else if (m <= 1) {
    parity_factor = 0.9;
  } else if (m <= 3) {
    // Reached only for parity 1 at months 2 or 3, giving 1.04 or 1.07.
    parity_factor = 0.98 + 0.03 * m;
  } else {
    parity_factor = 0.98;
  }
  condition_coefficient = d > 90 ? 0.0015 : 0.002;
  // With a breed factor of 1, stage 1.02, parity 1, 600 kg live weight, 8 kg milk and BCS 2.5:
  // 1.02 × (3.3 + 9 + 2) = 14.586.
  NINTAKECAP = breed_factor * stage_factor * parity_factor *
               (3.3 + 0.015 * NLIVEWEIGHT + 0.25 * NMILK - condition_coefficient * (NBCS - 2.5));
}

void BEEF_COW::ENERGY_REQ() {
  const double lw75 = std::pow(NLIVEWEIGHT, 0.75);
  const bool late = days_to_calving() <= 90;
  // DMI is 85% of intake capacity. From the example above, 14.586 × 0.85 gives about 12.40 kg.
  NDMI = NINTAKECAP * 0.85;
  NUFLMILK = NMILK > 0 ? 0.44 * NMILK : 0.0;
  NUFLGEST = 0;
  if (late) {
    NPREGWEEK = NPREGDAY / 7;
    NUFLGEST = 0.000695 * NCALFBW * std::exp(0.116 * NPREGWEEK);
  }
  // With a gain of 0.5 kg and a DMI of 12.4, g = 0.5 − 0.323 = 0.177. The gain UFL and the
  // maintenance term both use g.
  const double g = NGAIN - 4.0 / NDMI;
  NUFLGAIN = NPARITY == 1 ? 2.4 * g : 1.8 * g;
  const double activity = CACTIVITY == "Inside" ? 1.08 : 1.2;
  NUFLBASAL = (late ? 0.043 : 0.049) * lw75;
  // NUFLBASAL / lw75 is the 0.043 or 0.049 coefficient again, so maintenance is (coefficient ×
  // activity + 0.0073 × g × BCS) × lw75.
  NUFLMAINT = (NUFLBASAL / lw75 * activity + 0.0073 * g * NBCS) * lw75;
  NUFLREQ = NUFLMAINT + NUFLMILK + NUFLGEST + NUFLGAIN;
}

void BEEF_COW::PROT_REQ() {
  // This efficiency divides the scurf, milk and gestation PDI terms.
  NPDIEFF = days_to_calving() <= 90 ? 0.5 : 0.67;
  NPDIFAECAL = NDMI * 19.8;
  NPDIURINE = 0.312 * NLIVEWEIGHT;
  NPDISCURF = 0.2 * std::pow(NLIVEWEIGHT, 0.6) / NPDIEFF;
  NPDIMAINT = NPDIFAECAL + NPDIURINE + NPDISCURF;
  NPDIMILK = NMILK > 0 ? 34.0 * NMILK / NPDIEFF : 0.0;
  NPREGWEEK = NPREGDAY / 7;
  NPDIGEST = NPREGWEEK > 0 ? 0.0448 * NCALFBW * std::exp(0.111 * NPREGWEEK) / NPDIEFF : 0.0;
  // Set only after the other terms are computed, so that a weight loss enters the gain term at
  // full value.
  if (NGAIN < 0) NPDIEFF = 1.0;
  NPDIGAIN = (NPARITY == 1 ? 0.13 : 0.16) * NGAIN / NPDIEFF;
  NPDIREQ = NPDIMAINT + NPDIMILK + NPDIGEST + NPDIGAIN;
}

void BEEF_COW::MIN_WIT_REQ() {
  const double lw = NLIVEWEIGHT;
  const bool late = days_to_calving() <= 90;
  const bool milking = NMILK > 0;
  // Absorbable Ca and P follow the UFL need on one of two lines, chosen by late pregnancy or no
  // milk.
  if (late || !milking) {
    NCAABS = -1.5 + 2.3 * NUFLREQ;
    NPABS = -7.03 + 0.82 * NUFLREQ;
  } else {
    NCAABS = -3.35 + 2.9 * NUFLREQ;
    NPABS = -1.71 + 2.22 * NUFLREQ;
  }
  dietary_calcium_phosphorus(*this);
  // Late pregnancy takes precedence over milking. A cow that is neither needs no vitamin A here.
  NVITAREQ = late ? 60 * lw : milking ? 84.0 * lw : 0.0;
  cow_minerals_vitamins(*this, NMILK, milking, late, late);
  // For 600 kg, milking 8 kg, not pregnant, no gain and not late: 0.023 × 600 + 0.45 × 8 = 17.4 g.
  NNAREQ = (NPREGDAY > 0 ? 0.015 * lw : 0.0) + (milking ? 0.023 * lw : 0.0) + (NGAIN > 0 ? 1.4 * NGAIN : 0.0) +
           (late ? 1.3 : 0.0) + (milking ? 0.45 * NMILK : 0.0);
  dietary_magnesium(*this, kCattleMagnesium);
}

void BEEF_COW::REQ_BCOW() {
  // The intake, energy and protein rows come first, and the mineral and vitamin rows are appended
  // after them.
  ABMREQM = {
      limit_row("DMI", "Kg/Day", Limit::Fixed, cell(NDMI, 5, 2)),
      empty_row("DM", "%"),
      // The intake capacity is the one cell taken as written, 8 characters with 2 decimals.
      limit_row("UEB", "UEB/Day", Limit::Upper, fixed_width_number(NINTAKECAP, 8, 2)),
      limit_row("UFL", "UFL/Day", Limit::Lower, cell(NUFLREQ, 5, 2)),
      limit_row("PDI", "g/Day", Limit::Lower, cell(NPDIREQ, 5, 2)),
      empty_row("RPB", "g/Day"),
      empty_row("DCAD", "mEq/Day"),
  };
  add_mineral_rows(ABMREQM, mineral_needs(*this),
                   joined({absorbed_rows(), macro_rows({"NA", "K", "CL", "S", "MG"}, 5, 1), vitamin_rows(5)}));
  // The flag and the description are set together with the rows, after the constructor's
  // calculations.
  LDDEG = true;
  AANIDESC = DESC_BEEF_COW();
}

std::vector<std::string> BEEF_COW::DESC_BEEF_COW() const {
  return {
      "TYPE: BEEF COW",
      "LIVE WEIGHT (Kg): " + description_number(NLIVEWEIGHT, 5, 0),
      "LIVE WEIGHT GAIN (Kg): " + description_number(NGAIN, 5, 2),
      "BODY CONDITION SCORE (0-5): " + description_number(NBCS, 5, 2),
      "MILK YIELD (Kg/Day): " + description_number(NMILK, 5, 0),
      "PREGNANCY DURATION (Day): " + description_number(NPREGDAY, 5, 0),
      "NUMBER OF LACTATIONS (Parity): " + description_number(NPARITY, 2, 0),
  };
}

// Reads only fields set by the constructor, so it does not depend on REQ_BCOW having run.
std::string BEEF_COW::OUTPUT(const std::tm& now) const {
  ReportText r;
  inra_report_head(r, inra_kind_row(InraKind::BeefCow).title, "BEEF COW:", now);
  r.field("BREED:", 37, CBREED);
  r.field("LIVE WEIGHT:", 37, description_number(NLIVEWEIGHT, 6, 2) + " (Kg)");
  need_lines(r, {
                    {"WEIGHT GAIN:", NGAIN, " (Kg/Day)", 37, 6},
                    {"MILK YIELD:", NMILK, " (Kg/Day)", 37, 6},
                    {"BODY CONDITION SCORE:", NBCS, " (0-5)", 37, 6},
                });
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  need_lines(r, {
                    {"DRY MATTER INTAKE (DMI):", NDMI, " (Kg/Day)"},
                    {"INTAKE CAPACITY (UEB):", NINTAKECAP, " (UEB/Day)"},
                    {"NET ENERGY NEED (UFL):", NUFLREQ, " (UFL/Day)"},
                    {"METABOLIC PROTEIN NEED (PDI):", NPDIREQ, " (g/Day)", 33, 10},
                    {"CALCIUM NEED (Ca):", NCAREQ, " (g/Day)", 37, 6},
                    {"CALCIUM (Absorbable) NEED (Ca):", NCAABS, " (g/Day)", 37, 6},
                    {"PHOSPHORUS NEED (P):", NPREQ, " (g/Day)", 37, 6},
                    {"PHOSPHORUS (Absorbable) NEED (P):", NPABS, " (g/Day)", 37, 6},
                    {"MAGNESIUM NEED (Mg):", NMGREQ, " (g/Day)", 37, 6},
                    {"MAGNESIUM (Absorbable) NEED (Mg):", NMGABS, " (g/Day)", 37, 6},
                    {"SODIUM NEED (Na):", NNAREQ, " (g/Day)", 37, 6},
                    {"CHLORINE NEED (Cl):", NCLREQ, " (g/Day)", 37, 6},
                    {"POTASSIUM NEED (K):", NKREQ, " (g/Day)", 37, 6},
                    {"SULFUR NEED (S):", NSREQ, " (g/Day)", 37, 6},
                    {"VIT-A NEED:", NVITAREQ, " (IU/Day)"},
                    {"VIT-D NEED:", NVITDREQ, " (IU/Day)"},
                    {"VIT-E NEED:", NVITEREQ, " (IU/Day)"},
                });
  r.blank();
  inra_report_close(r);
  return r.text();
}

}  // namespace zelk::inra
