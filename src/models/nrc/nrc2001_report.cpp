/*
 * Builds the NRC 2001 requirement report text, in one of four layouts chosen by the model's animal
 * type, and writes it for display. Each layout is bracketed by open_frame and close_frame around
 * its own Frame of fixed words and lists the animal description before the requirements and
 * minerals. The two cow layouts share cow_requirements and differ only in label texts. The heifer
 * layout writes gain values back into the model it is given, so each model should be reported
 * once.
 */
#include "models/nrc/nrc2001_report.h"

#include <string>

#include "core/folders.h"
#include "models/model_report.h"
#include "models/report_text.h"
#include "models/requirement_rows.h"

namespace zelk::nrc {

namespace {

// Drops leading spaces only; a text of only spaces gives "".
std::string strip_leading(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The mineral and vitamin lines of every report (molybdenum has no requirement).
void minerals(ReportText& r, const NRDAIRYCATLE01& m) {
  // Rows 1 to 18 except 15 give 17 lines, each with its total formatted 7 wide to two decimals and
  // then the row's unit.
  for (int i = 1; i <= 18; ++i) {
    if (i == 15) continue;
    const MineralRow& row = m.mineral(i);
    r.field(row.label, 45, " " + fixed_width_number(row.total(), 7, 2) + " " + row.unit);
  }
}

// The words that differ between the four reports' frames.
struct Frame {
  const char* title1;
  const char* title2;
  const char* date_word;
  const char* time_word;
  const char* report_title;
  const char* header;
  const char* type_text;
  // The two closing lines printed by close_frame.
  const char* note1;
  const char* note2;
};

// Each OUTPUT function uses exactly one of these four frames, and the texts are printed as they
// stand.
constexpr Frame kCalfFrame{"ZELK_Pro V 2.7D", "OPTIMAL & MANUAL ATION FORMULATION PROGRAM", "Date: ", "Time: ",
                           "NUTRIENT REQIREMENT REPORT", "§ ANIMAL DESCRIPTION", "TYPE: YOUNG CALF/VEAL",
                           "IN THIS REPORT, MINERAL REQUIREMENTS ARE GIVEN as ABSORBABLE. ON THE NUTRIENT ENTRY SCREEN,",
                           "MACRO ELEMENTS ARE EVALUATED BY THEIR ABSORPTION RATE AND ARE GIVEN as NEEDS in THE RATION."};
constexpr Frame kLactatingFrame{
    "ZELK_Pro V 2.7D", "MIXED FEED & RATION FORMULATION PROGRAM", "Date: ", "Time: ",
    "NUTRIENT REQUIREMENTS REPORT-NRC2001", "§ ANIMAL DESCRIPTION", "TYPE: PREGNANT/LACTATING COW",
    "IN THIS REPORT, MINERAL REQUIREMENTS ARE GIVEN AS ABSORBABLE. ON THE NUTRIENT ENTRY SCREEN,",
    "MACRO ELEMENTS ARE EVALUATED BY THEIR ABSORPTION RATE AND ARE GIVEN AS NEEDS IN THE RATION."};
constexpr Frame kDryFrame{
    "ZELK_TmR S 2.7D", "MIXED FEED & RATION FOTMULATION PROGRAM", "Date: ", "Time: ",
    "NUTRIENT REQUIREMENTS REPORT-NRC2001", "§ ANIMAL DEFINATION", "TYPE: DRY COW",
    "IN THIS REPORT, MINERAL REQUIREMENTS ARE GIVEN AS ABSORBABLE. NUTRIENTS ON THE ENTRY SCREEN",
    "MACRO ELEMENTS ARE EVALUATED BY THEIR ABSORPTION RATE AND ARE GIVEN AS NEEDS IN THE RATION."};
constexpr Frame kHeiferFrame{
    "ZELK_TmR S 2.7D", "MIXED FEED & RATION FORMULATION PROGRAM", "Tarih: ", "Saat: ", "NUTRIENT REQUIREMENT REPORT",
    "§ ANIMAL DEFINATION", "TYPE: BREEDING HEIFER",
    "IN THIS REPORT, MINERAL REQUIREMENTS ARE GIVEN as ABSORBABLE. ON THE NUTRIENT ENTRY SCREEN,",
    " MACRO ELEMENTS ARE EVALUATED BY THEIR ABSORPTION RATE AND ARE GIVEN as NEEDS in THE RATION."};

// Header order: two centred titles, the date line built from the frame's own words and now, a
// blank, the title, a blank, the description heading and the type line; the caller adds the
// description items after it.
void open_frame(ReportText& r, const Frame& f, const std::tm& now) {
  r.centred(f.title1);
  r.centred(f.title2);
  r.centred(report_date_line(f.date_word, f.time_word, now));
  r.blank();
  r.heading(f.report_title);
  r.blank();
  r.heading(f.header);
  r.item(f.type_text);
}

void close_frame(ReportText& r, const Frame& f) {
  r.item(f.note1);
  r.item(f.note2);
  r.centred("<>");
}

// The cow reports share their values; the dry cow's labels carry their own spellings.
struct CowLabels {
  const char* ndf;
  const char* adf;
  const char* nfc;
  const char* cp;
  const char* loss;
  const char* pregnancy_gain;
};

// Shared by the lactating and dry reports: values, widths and decimals are the same, and only the
// CowLabels texts differ.
void cow_requirements(ReportText& r, const NRDAIRYCATLE01& m, const CowLabels& l) {
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  r.requirement("DRY MATTER INTAKE (DMI):", m.NDMI, 5, 2, " (Kg/Day)");
  r.requirement("NET ENERGY LACTATION (NEL):", m.NNELTOTAL, 5, 2, " (Mcal/Day)");
  r.requirement(l.ndf, m.NNDFKG, 5, 2, " (Kg/Day)");
  r.requirement(l.adf, m.NADFKG, 5, 2, " (Kg/Day)");
  r.requirement(l.nfc, m.NNFCMAXKG, 5, 2, " (Kg/Day)");
  r.requirement(l.cp, m.NCPREQ, 5, 0, " (g/Day)");
  r.requirement("METABOLIC PROTEIN (MP):", m.NMPREQ, 5, 0, " (g/Day)");
  r.requirement("RUMEN DEGRADABLE PROTEIN (RDP):", m.NRDPREQ, 5, 0, " (g/Day)");
  r.requirement("RUMEN UNDEGRADABLE PROTEIN (RUP):", m.NRUPREQ, 5, 0, " (g/Day)");
  minerals(r, m);
  r.blank();
  r.requirement("NEL AMOUNT REQUIRED FOR ONE CS INCREASE:", m.NNELFORGAIN, 5, 0, " (Mcal)");
  r.requirement(l.loss, m.NNELFROMLOSS, 5, 0, " (Mcal)");
  r.blank();
  // The pregnancy gain line appears only past day 190, so 191 days prints it and 190 does not; the
  // blank lines around it print either way.
  if (m.NDAYSPREG > 190) r.requirement(l.pregnancy_gain, m.NADGPREG, 5, 0, " (g/Day)");
  r.blank();
}

// The calf report has no age, breed or pregnancy days, and uses the calf energy and protein fields
// at width 6.
void OUTPUT1(ReportText& r, const NRDAIRYCATLE01& m, const std::tm& now) {
  open_frame(r, kCalfFrame, now);
  r.number_item("LIVE WEIGHT (Kg): ", m.NCALFLW, 5, 0);
  r.number_item("DAILY LIVE WEIGHT GAIN (g/Day): ", m.NADGWANT, 6, 0);
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  r.requirement("DRY MATTER INTAKE (DMI):", m.NDMI, 6, 2, " (Kg/Day)");
  r.requirement("DIGESTABLE ENERGY(DE):", m.NCALFDEREQ, 6, 0, " (Mcal/Day)");
  r.requirement("METABOLIC ENERGY (ME_RU):", m.NCALFMEREQ, 6, 2, " (Mcal/Day)");
  r.requirement("NET ENERGY MAINTENANCE (NE_M):", m.NCALFNEMREQ, 6, 2, " (Mcal/Day)");
  r.requirement("NET ENERGY GAIN (NE_G):", m.NCALFNEGREQ, 6, 2, " (Mcal/Day)");
  r.requirement("CRUDE PROTEIN (CP):", m.NCALFCPREQ, 6, 0, " (g/Day)");
  minerals(r, m);
  r.blank();
  close_frame(r, kCalfFrame);
}

void OUTPUT2(ReportText& r, const NRDAIRYCATLE01& m, const std::tm& now) {
  open_frame(r, kLactatingFrame, now);
  r.number_item("AGE (Month): ", m.NAGE, 5, 0);
  r.number_item("LIVE WEIGHT (Kg): ", m.NBW, 5, 0);
  r.item("GENOTYPE: ", strip_leading(m.CBREED));
  r.number_item("NUMBER OF LACTATIONS: ", m.NLACTNO, 2, 0);
  r.number_item("NUMBER OF DAYS IN PREGNANCY: ", m.NDAYSPREG, 5, 0);
  r.number_item("MILK YIELD (Kg/Gün): ", m.NMILK, 5, 0);
  r.number_item("MILK FAT TEST (%): ", m.NMILKFAT, 5, 2);
  // The protein label follows LTRUEPROT.
  r.number_item(m.LTRUEPROT ? "MILK TRUE PROTEIN (%): " : "SÜT PROTEİNİ (%): ", m.NMILKPROT, 5, 2);
  r.number_item("MILK LACTOSE RATIO (%): ", m.NLACTOSE, 5, 2);
  cow_requirements(r, m,
                   {"NEUTRAL DETERJAN FIBER (NDF):", "ASCITE DETERJAN FIBER (ADF):",
                    "NON FIBER CARBOHYDRATE (NFC, Max.):", "CRUDE PROTEIN (CP):",
                    "NEL AMOUNT SPENT FOR ONE CS DECREASE:", "AVERAGE PREGNANCY LW GAIN: "});
  close_frame(r, kLactatingFrame);
}

void OUTPUT3(ReportText& r, const NRDAIRYCATLE01& m, const std::tm& now) {
  open_frame(r, kDryFrame, now);
  r.item("GENOTYPE: ", strip_leading(m.CBREED));
  r.number_item("AGE (month): ", m.NAGE, 5, 0);
  r.number_item("LIWE WEIGHT (Kg): ", m.NBW, 5, 0);
  r.number_item("NUMBER OF DAYS IN PREGNANCY: ", m.NDAYSPREG, 5, 0);
  cow_requirements(r, m,
                   {"NEUTRAL DETERGENT FIBER (NDF):", "ACID DETERGENT FIBER (ADF):",
                    "NONE FIBER CARBOHYDRATE (NFC, Maks.):", "CURUDE PROTEIN  (CP):",
                    "NEL AMOUNT SPENDED BY ONE CS DECREASE:", "AVERAGE PREGNANCY LW INCREASE: "});
  close_frame(r, kDryFrame);
}

void OUTPUT4(ReportText& r, NRDAIRYCATLE01& m, const std::tm& now) {
  open_frame(r, kHeiferFrame, now);
  // A zero desired gain takes the target gain ×1000 (0.75 becomes 750), written into the model as
  // DESC_RHEIFER also does.
  if (m.NADGWANT == 0 && m.NTARGETADG != 0) m.NADGWANT = m.NTARGETADG * 1000;
  r.item("GENOTYPE: ", strip_leading(m.CBREED));
  r.number_item("AGE (Month): ", m.NAGE, 5, 0);
  r.number_item("LIVE WEIGHT (Kg): ", m.NBW, 5, 0);
  r.number_item("DESIRED/EXPECTED LIVE WEIGHT GAIN (g/Day): ", m.NADGWANT, 5, 0);
  r.number_item("NUMBER OF DAYS IN PREGNANCY: ", m.NDAYSPREG, 5, 0);
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  r.requirement("DRY MATTER INTAKE (DMI):", m.NDMI, 5, 2, " (Kg/Day)");
  r.requirement("METABOLIC ENERGY (ME_RU):", m.NMEHEIF, 5, 2, " (Mcal/Day)");
  r.requirement("NET ENERGY MEINTENANCE (NE_M):", m.NNEMHEIF, 5, 2, " (Mcal/Day)");
  r.requirement("NET ENERGY GAIN (NE_G):", m.NNEGHEIF, 5, 2, " (Mcal/Day)");
  r.requirement("CRUDE PROTEIN (CP):", m.NCPREQ, 5, 0, " (g/Day)");
  r.requirement("RUMEN DEGRADABE PROTEIN (RDP):", m.NRDPREQ, 5, 0, " (g/Day)");
  r.requirement("RUMEN UNDEGRADABE PROTEIN (RUP):", m.NRUPREQ, 5, 0, " (g/Day)");
  minerals(r, m);
  r.blank();
  // Pointers to the model's own fields let the loop below rescale them in place.
  const struct {
    const char* label;
    double* gain;
  } kGains[] = {{"LW INCREASE THAT CAN BE PROVIDED WITH RATION ME: ", &m.NADGNE},
                {"LW + PREGNANCY LW INCREASE THAT CAN BE PROVIDED BY RATION ME: ", &m.NADGNEPREG},
                {"TARGET LW INCREASE: ", &m.NTADG},
                {"TARGET LW INCREASES WITH PREGNANCY: ", &m.NTADGPREG}};
  // The four fields remain in g/day after this loop, so the report must be built only once per
  // model.
  for (const auto& g : kGains) {
    *g.gain *= 1000;  // kg/day to g/day
    r.requirement(g.label, *g.gain, 5, 0, " (g/Day)", 53);
  }
  r.blank();
  close_frame(r, kHeiferFrame);
}

}  // namespace

// The same file for every animal type.
std::string nrc2001_report_path() { return CTEMPPATH + "/ZTMR_SBIH.TXT"; }

// Picks the layout by CANIMTYPE; a type matching none of the four constants adds nothing to r.
std::string nrc2001_report(NRDAIRYCATLE01& model, const std::tm& now) {
  ReportText r;
  if (model.CANIMTYPE == kYoungCalf) {
    OUTPUT1(r, model, now);
  } else if (model.CANIMTYPE == kLactatingCowText) {
    OUTPUT2(r, model, now);
  } else if (model.CANIMTYPE == kDryCowText) {
    OUTPUT3(r, model, now);
  } else if (model.CANIMTYPE == kReplacementHeifer) {
    OUTPUT4(r, model, now);
  }
  return r.text();
}

// Constructs the model from the inputs, builds the report from it and returns
// write_and_show_model_report's result.
bool write_nrc2001_report(const Nrc2001Inputs& inputs, WindowHandle owner, const std::tm& now) {
  NRDAIRYCATLE01 model(inputs);
  return write_and_show_model_report(owner, nrc2001_report_path(), nrc2001_report(model, now));
}

}  // namespace zelk::nrc
