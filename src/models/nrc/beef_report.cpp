/*
 * Builds the text of the NRC beef requirement report from a computed model and writes it for
 * viewing. beef_report picks one of four writers by NHAYTIP, with milking and dry cows sharing
 * one. Each writer runs in the same order: open_report (banner, date, title and the animal
 * heading), its own animal lines, requirements (the nutrient block, shaped by that type's label
 * table), an optional pregnancy-gain line, then close_report (gain, rumen pH and the end mark).
 * write_beef_report builds the model from the inputs and hands the finished text to the shared
 * model-report writer at beef_report_path().
 */
#include "models/nrc/beef_report.h"

#include "core/folders.h"
#include "core/number_cells.h"
#include "models/model_report.h"
#include "models/report_text.h"
#include "core/problem/problem_text.h"
#include "models/requirement_rows.h"

namespace zelk::nrc {

namespace {

// The labels that differ between the four reports' requirement lines; nullptr: the line is not written.
struct RequirementLabels {
  const char* title;
  const char* nem;
  // kCowLabels and kHeiferLabels leave this null, so their reports drop the net-energy-gain line.
  const char* neg;
  const char* endf;
  const char* cp;
  // Also sets the CP decimals in requirements(): a width of 5 gives 0 decimals and any other width
  // gives 2, so the cow table's 7 means 2 decimals.
  int cp_width;
  const char* cp_ratio;
  const char* mp;
  bool me_as_cell;  // the ME figure through SDAYA with three decimals, 11 wide
};

// The growing table is the only one that both writes the gain line and sends ME through
// requirement() like the other figures.
constexpr RequirementLabels kGrowingLabels{"NUTRIENT REQUIREMENTS REPORT",
                                           "NET ENERGY MAINTENANCE (NE_M):",
                                           "NET ENERGY GAIN (NE_G):",
                                           "EFFECTIVE NEUTRAL DETERGENT FIBER (E_NDF):",
                                           "CRUDE PROTEIN (CP):",
                                           5,
                                           "CRUDE PROTEIN/DRY MATTER INT. RATIO (CP/DMI):",
                                           "METABOLIC PROTEIN (MP):",
                                           false};
// The cow table is the only one with the wider CP figure, and it has no NE gain line.
constexpr RequirementLabels kCowLabels{"DAILY NUTRIENT REQUIREMENT REPORT",
                                       "NET ENEGY MAINTENANCE (NE_M):",
                                       nullptr,
                                       "EFFECTIVE NEUTRAL DETERGENT FIBER (E_NDF):",
                                       "CRUDE PROTEIN (CP):",
                                       7,
                                       "CRUDE PROTEIN/DMI RATIO (CP/DMI):",
                                       "METABOLİK PROTEİN (MP):",
                                       false};
// The heifer table keeps the cow's missing gain line but writes ME as a preformatted cell.
constexpr RequirementLabels kHeiferLabels{"NUTRIENT REQUIREMENT REPORT",
                                          "NET ENERGY MAINTENANCE (NE_M):",
                                          nullptr,
                                          "EFFECTIVE NEUTRAL DETERGENT FIBER (E_NDF):",
                                          "CRUDE PROTEIN (CP):",
                                          5,
                                          "CRUDE PROTEIN/DRY MATTER INT. RATIO (CP/DMI):",
                                          "METABOLIC PROTEIN (MP):",
                                          true};
// The bull table keeps the gain line under an NE_K label and writes ME as a cell, like the heifer.
constexpr RequirementLabels kBullLabels{"NUTRIENT REQUIREMENTS REPORT",
                                        "NET ENERGY MAINTENANCE (NE_M):",
                                        "NET ENERGY GAIN (NE_K):",
                                        "EFEKTIF NEUTRAL DETERGENT FIBER (E_NDF):",
                                        "CRUDE PROTEIN (HP):",
                                        5,
                                        "CRUDE PROTEIN/DRY MATTER INT. RATIO (CP/DMI):",
                                        "METABOLIC PROTEIN (MP):",
                                        true};

// NYAS is in days here, as in the row descriptions: 450 days divides to 15 months, written 4 wide
// with no decimals.
std::string age_months(const NR_BEEF_CATLE& m) { return description_number(m.NYAS / 30.0, 4, 0); }
// The ration TDN ratio is held as a fraction, so 0.60 is written as 60.
std::string tdn_ratio(const NR_BEEF_CATLE& m) { return description_number(m.NRTSBMO * 100, 2, 0); }


// The animal lines that callers write next fall under the definition heading that ends this block.
void open_report(ReportText& r, const RequirementLabels& l, const std::tm& now) {
  r.centred("ZELK_Pro V 2.7D");
  r.centred("LEAST COST MIXED FEED & RATION FORMULATION PROGRAM");
  r.centred(report_date_line("Date: ", "Time: ", now));
  r.blank();
  r.heading(l.title);
  r.blank();
  r.heading("§ ANIMAL DEFINATION");
}

// This ends by opening the expected-values heading, so that pregnancy_gain and close_report write
// their lines under it.
void requirements(ReportText& r, const NR_BEEF_CATLE& m, const RequirementLabels& l) {
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  r.requirement("DRY MATTER INTAKE (DMI):", m.NDMI, 5, 2, " Kg/Day");
  // Only the heifer and bull tables take this branch: the cell text is padded into a 45-wide field
  // with the unit appended.
  if (l.me_as_cell) {
    r.field("METABOLIC ENERGY (ME_RU):", 45, requirement_cell(m.NMERU, 5, 2) + " Mcal/Day");
  } else {
    r.requirement("METABOLIC ENERGY (ME_RU):", m.NMERU, 5, 2, " Mcal/Day");
  }
  r.requirement(l.nem, m.NNEMREQ, 5, 2, " Mcal/Day");
  if (l.neg) r.requirement(l.neg, m.NNEGREQ, 5, 2, " Mcal/Day");
  r.requirement(l.endf, m.NENDF, 5, 2, " Kg/Day");
  // Growing, heifer and bull write CP 5 wide with no decimals; the cow writes it 7 wide with 2
  // decimals.
  r.requirement(l.cp, m.NCPREQ, l.cp_width, l.cp_width == 5 ? 0 : 2, " g/Day");
  // The CP/DMI fraction is scaled to a percentage, so 0.125 is written as 12.5.
  r.requirement(l.cp_ratio, MROUND(m.NCPDMI * 100, 2), 5, 2, " %");
  r.requirement(l.mp, m.NMPREQ, 5, 0, " g/Day");
  r.requirement("RUMEN DEGRADABLE PROTEIN (RDP):", m.NRDPREQ, 5, 0, " g/Day");
  r.requirement("RUMEN UNDEGRADABLE PROTEIN (RUP):", m.NRUPREQ, 5, 0, " g/Day");
  r.requirement("CALCIUM (Ca):", m.NCAREQ, 5, 2, " g/Day");
  r.requirement("PHOSPHORUS (P):", m.NPREQ, 5, 2, " g/Day");
  // AMINVIT is read by index (magnesium 1, potassium 2, sodium 3, sulfur 4), while the lines are
  // printed in a different order.
  r.requirement("POTASSIUM (K):", m.AMINVIT[2], 5, 2, " g/Day");
  r.requirement("SODIUM (Na):", m.AMINVIT[3], 5, 2, " g/Day");
  r.requirement("SULFUR (S):", m.AMINVIT[4], 5, 2, " g/Day");
  r.requirement("MAGNESIUM (Mg):", m.AMINVIT[1], 5, 2, " g/Day");
  // Daily amounts, as the unit says (the table holds them per kg of dry matter).
  r.requirement("WITAMIN A (VIT-A):", m.vitamin_a_per_day(), 5, 0, " IU/Day");
  r.requirement("WITAMIN D (VIT-D):", m.vitamin_d_per_day(), 5, 0, " IU/Day");
  r.blank();
  r.heading("§ EXPECTED VALUES");
}

// The printed gain is NBEKARTIS divided by 0.96, so 0.96 prints as 1.00 kg/day. Callers supply
// both labels, and only the bull writes "pH" in lower case.
void close_report(ReportText& r, const NR_BEEF_CATLE& m, const char* gain_label, const char* ph_label) {
  r.requirement(gain_label, m.NBEKARTIS / 0.96, 5, 2, " Kg/Day");
  r.requirement(ph_label, m.PRED_RUMEN_PH(), 5, 2, "");
  r.blank();
  r.centred("<>");
}

// Only the cow and heifer reports call this, between requirements and close_report, so the line
// comes first under the expected values.
void pregnancy_gain(ReportText& r, const NR_BEEF_CATLE& m) {
  if (m.pregnant()) r.requirement("PREGNANCY WEIGHT GAIN:", m.NGEBARTIS, 5, 2, " Kg/Day");
}

void OUTPUT1(ReportText& r, const NR_BEEF_CATLE& m, const std::tm& now) {
  open_report(r, kGrowingLabels, now);
  r.item("TYPE: YOUNG & FATTENING CATTLE");
  r.item("AGE (month): ", age_months(m));
  r.item("GENDER: ", problem_text::trim(m.CCINSIYET));
  r.number_item("LIVE WEIGHT (Kg): ", m.NCANAG, 5, 0);
  r.number_item("LIVE WEIGHT GAIN (Kg/Day): ", m.NICAARTISI, 5, 3);
  r.number_item("TARGET WEIGHT at THE END of FAATTENING (Kg): ", m.NBSAGIR, 5, 3);
  r.number_item("TARGET FATNESS LEVEL (%): ", m.NHEDYAGDUZ, 2, 0);
  r.item("ENTERED RATION TDN RATIO (%): ", tdn_ratio(m));
  r.item("GENOTYPE: ", problem_text::trim(m.CGENOTIP));
  requirements(r, m, kGrowingLabels);
  close_report(r, m, "WEIGHT INCREASE:", "RUMEN PH LEVEL:");
}

// NHAYTIP decides lactating or dry and pregnant() adds the prefix, so a pregnant dry cow reads
// "PREGNANT & DRY COW".
void OUTPUT2(ReportText& r, const NR_BEEF_CATLE& m, const std::tm& now) {
  open_report(r, kCowLabels, now);
  const bool lactating = m.NHAYTIP == kMilkingCow;
  const char* type = lactating ? (m.pregnant() ? "PREGNANT & LACTATING COW" : "LACTATING COW")
                               : (m.pregnant() ? "PREGNANT & DRY COW" : "DRY COW");
  r.item("TYPE: ", type);
  r.item("AGE (month): ", age_months(m));
  r.number_item("LIVE WEIGHT (Kg): ", m.NCANAG, 5, 0);
  r.number_item("ADULT LIVE WEIGHT (Kg): ", m.NBSAGIR, 5, 3);
  r.number_item("DURATION IN PREGNANCY (Day): ", m.NGEBELIKSURESI, 5, 0);
  r.number_item("CALF BIRTH WEIGHT (Kg): ", m.NBEKBUZDOGAG, 5, 3);
  r.number_item("CAVIVING INTERVAL (month): ", m.NBUZAGARALIGI, 2, 0);
  r.number_item("PEAK MILK YIELD (Kg): ", m.NPIKSUTVERIMI, 5, 2);
  r.number_item("PEAK YIELD TIME (Weeks): ", m.NPIKVERIMZAMANI, 5, 2);
  r.number_item("MILK FAT (%): ", m.NSUTYAGI, 5, 2);
  r.number_item("MILK PROTEIN (%): ", m.NSUTPPROTEINI, 5, 2);
  r.number_item("SKIMMED MILK DM RATIO (%): ", m.NSUTSNF, 5, 2);
  r.item("ENTERED RATION TDN RATIO (%): ", tdn_ratio(m));
  r.item("GENOTYPE: ", problem_text::trim(m.CGENOTIP));
  requirements(r, m, kCowLabels);
  pregnancy_gain(r, m);
  close_report(r, m, "DAILY WEIGHT GAIN:", "RUMEN PH LEVEL:");
}

void OUTPUT3(ReportText& r, const NR_BEEF_CATLE& m, const std::tm& now) {
  open_report(r, kHeiferLabels, now);
  r.item("TYPE: ", m.pregnant() ? "PREGNANT BREEDING HEIFER" : "BREEDING HEIFER");
  r.item("AGE (month): ", age_months(m));
  r.number_item("LIVE WEIGHT (Kg): ", m.NCANAG, 5, 0);
  r.number_item("LIVE WEIGHT GAIN (Kg/Day): ", m.NICAARTISI, 5, 3);
  r.number_item("CALF BIRTH WEIGHT (Kg): ", m.NBEKBUZDOGAG, 5, 3);
  r.number_item("AGE FOR USE IN BREEDING (Ay): ", m.NDKULYASI, 5, 3);
  r.number_item("ADULT WEIGHT (Kg): ", m.NBSAGIR, 5, 3);
  r.item("ENTERED RATION TDN RATIO (%): ", tdn_ratio(m));
  r.item("GENOTYPE: ", problem_text::trim(m.CGENOTIP));
  requirements(r, m, kHeiferLabels);
  pregnancy_gain(r, m);
  close_report(r, m, "WEIGHT GAIN:", "RUMEN PH LEVEL:");
}

// The bull report has no pregnancy line, and apart from the growing report it is the only one that
// writes gender.
void OUTPUT4(ReportText& r, const NR_BEEF_CATLE& m, const std::tm& now) {
  open_report(r, kBullLabels, now);
  r.item("TYPE: ", "BREEDING BULL");
  r.item("GENDER: ", problem_text::trim(m.CCINSIYET));
  r.item("AGE (month): ", age_months(m));
  r.number_item("LIVE WEIGHT (Kg): ", m.NCANAG, 5, 0);
  r.number_item("LIVE WEIGHT GAIN (Kg/Day): ", m.NICAARTISI, 5, 3);
  r.item("ENTERED RATION TDN RATIO (%): ", tdn_ratio(m));
  r.number_item("ADULT WEIGHT (Kg): ", m.NBSAGIR, 5, 3);
  r.item("GENOTYPE: ", problem_text::trim(m.CGENOTIP));
  requirements(r, m, kBullLabels);
  close_report(r, m, "WEIGHT GAIN:", "RUMEN pH LEVEL:");
}

}  // namespace

// The file name is fixed and sits under CTEMPPATH.
std::string beef_report_path() { return CTEMPPATH + "/ZPRO_SBIH.TXT"; }

// For a type outside the five, the switch writes nothing, so the returned text is empty.
std::string beef_report(const NR_BEEF_CATLE& model, const std::tm& now) {
  ReportText r;
  switch (model.NHAYTIP) {
    case kYoungFattening: OUTPUT1(r, model, now); break;
    case kMilkingCow:
    case kDryCow: OUTPUT2(r, model, now); break;
    case kBreedingHeifer: OUTPUT3(r, model, now); break;
    case kBreedingBull: OUTPUT4(r, model, now); break;
    default: break;
  }
  return r.text();
}

// The model is built from the inputs here, and the result is whatever the shared writer reports.
bool write_beef_report(const BeefInputs& inputs, WindowHandle owner, const std::tm& now) {
  const NR_BEEF_CATLE model(inputs);
  return write_and_show_model_report(owner, beef_report_path(), beef_report(model, now));
}

}  // namespace zelk::nrc
