/*
 * Builds the text of the NRC 1989 report from a computed NUTREQESTIMATE and writes it for display.
 * summary lays out one frame whose fixed words come from the type's Summary and whose numbers come
 * from the model's members, most of them through num with a set width and decimals. Report kind 2
 * adds protein_detail's list of protein quantities for types other than the bull. nrc1989_report
 * gives an empty text for a model that was not computed, and write_nrc1989_report builds the model
 * itself and writes nothing in that case.
 */
#include "models/nrc/nrc1989_report.h"

#include <initializer_list>
#include <string_view>

#include "core/folders.h"
#include "models/model_report.h"
#include "models/report_text.h"
#include "models/requirement_rows.h"

namespace zelk::nrc {

namespace {

// Shorthand for fixed_width_number: value, total width, decimals.
std::string num(double value, int width, int decimals) { return fixed_width_number(value, width, decimals); }

// The words that differ between the three summaries.
struct Summary {
  const char* title;
  const char* type_line;
  const char* energy_label;
  const char* tdn_label;
  const char* de_label;
  const char* me_label;
  // Unit text between a mineral amount and its share; only the bull's differs.
  const char* mineral_unit;
};

constexpr Summary kYoungCattle{"NUTRIENT REQUIREMENTS REPORT",     "TYPE: YOUNG CATTLE",
                               "ENERGY CONCENTRATION (Fed/NRC Est.: ", "TOTAL DIGESTABLE NUTRIENTS (TDN):",
                               "DIGESTIBLE ENERGY (DE):",          "METABOLIC ENERGY (ME_RU):",
                               " g & %KM "};
constexpr Summary kCow{"DAILY NUTRIENT REQUIREMENT REPORT",     "TYPE: PREGNANT & LACTATING COW",
                       "ENERGY CONCENTRATION (Fed/NRC Est.): ", "TOTAL DEGESTIBLE NUTRIENTS (TDN):",
                       "DIGESTABLE ENERGY (DE):",               "METABOLIK ENERGY (ME_RU):",
                       " g & %KM "};
constexpr Summary kBull{"NUTRIENT REQUIREMENT REPORT",           "TYPE: ADULT BULL",
                        "ENERGY CONCENTRATION (Fed/NRC Est.): ", "TOTAL DIGESTUBLE NUTRIENTS (TDN):",
                        "DIGESTABLE ENERGY (DE):",               "METABOLIC ENERGY (ME_RU):",
                        " g & %DM "};

// Indexed by NSIZECLS minus one; description checks the range first.
constexpr const char* kSizeClasses[] = {"FEMALE LARGE BREED", "FEMALE SMALL BREED", "MALE LARGE BREED",
                                        "MALE SMALL BREED"};

// A requirement line with an amount and its share or concentration.
void pair_line(ReportText& r, std::string_view label, double amount, int width, int decimals,
               std::string_view unit, double second, int second_width, int second_decimals) {
  // The label goes to field with width 45; amount, unit and second value are joined without
  // separators, so each unit text carries its own spaces.
  r.field(label, 45, num(amount, width, decimals) + std::string(unit) + num(second, second_width, second_decimals));
}

void description(ReportText& r, const NUTREQESTIMATE& m) {
  if (m.NCATTYPE == 1) {
    r.item("DAILY LIVE WEIGHT GAIN (g): ", num(m.NGAIN, 5, 0));
    if (m.NSIZECLS >= 1 && m.NSIZECLS <= 4) r.item(kSizeClasses[m.NSIZECLS - 1]);
  } else if (m.NCATTYPE == 2) {
    r.item("MILK YIELD (Kg): ", num(m.NMILK, 5, 0));
    r.item("MILK FAT TEST (%): ", num(m.NMILKFAT, 5, 2));
    r.item("DAYS IN PREGNANCY: ", num(m.NDAYSPREG, 5, 0));
    // NPREGNO is the held count, so 5 pregnancies print as 3.
    r.item("NUMBER OF LACTATIONS: ", num(m.NPREGNO, 2, 0));
    r.item("FEED NE_L/REQUIREMENT NE_L RATIO : ", num(m.NNELRATIO, 4, 2));
    // Printed after the model ran: with a ratio below 1 this is the computed loss, not the typed
    // change.
    r.item("WEIGHT CHANGE IN LACTATION (Kg): ", num(m.NWGTCHG, 6, 3));
  }
}

// OUTPUT1, OUTPUT2 and OUTPUT3: one frame, the type's words and members.
void summary(ReportText& r, const NUTREQESTIMATE& m, const std::tm& now, bool end_mark) {
  const bool cow = m.NCATTYPE == 2;
  // Type 1 takes kYoungCattle, 2 kCow and any other kBull; cow also switches which members fill
  // the energy lines.
  const Summary& s = m.NCATTYPE == 1 ? kYoungCattle : cow ? kCow : kBull;
  r.centred("ZELK_Pro V 2.7D");
  r.centred("LEAST COST MIXED FEED AND RATION FORMULATION PROGRAM");
  // Date and time come from the now passed in, so the caller dates the report.
  r.centred(report_date_line("Date: ", "Time: ", now));
  r.blank();
  r.heading(s.title);
  r.blank();
  r.heading("§ ANIMAL DEFINATION");
  r.item(s.type_line);
  r.blank();
  // Energy concentration shows two decimals, live weight whole kilograms.
  r.item(s.energy_label, num(m.NENCONC, 5, 2));
  r.item("LIVE WEIGHT (L.W.,Kg): ", num(m.NLIVEWT, 5, 0));
  description(r, m);
  r.blank();
  r.heading("§ NUTRIENT REQUIREMENTS");
  constexpr const char* kEnergy = " Mcal & Mcal/Kg ";
  // The DMI share is intake over live weight, already scaled to per cent by the model.
  pair_line(r, "DRY MATTER INTAKE (DMI):", m.NDMI, 5, 2, " Kg & %L.W. ", m.NDMIPCT, 5, 2);
  pair_line(r, s.tdn_label, m.NTDNREQ, 5, 2, " Kg & %DM ", m.NTDNPCT, 5, 2);
  // A cow prints CALC_PREG_LACTATION's DE, NE_L and ME members; other types print the gain-step
  // ones and both NE_M and NE_G.
  pair_line(r, s.de_label, cow ? m.NDEREQ : m.NDEGREQ, 6, 2, kEnergy, cow ? m.NDECONC : m.NDEGCONC, 5, 2);
  if (cow) {
    pair_line(r, "NET ENERGY LACTATION (NE_L):", m.NNELREQ, 5, 2, kEnergy, m.NNELCONC, 5, 2);
  } else {
    pair_line(r, "NET ENERGY MEINTENANCE (NE_M):", m.NNEMREQ, 5, 2, kEnergy, m.NNEMCONC, 5, 2);
    pair_line(r, "NET ENERGY GAIN (NE_G):", m.NNEGREQ, 5, 2, kEnergy, m.NNEGCONC, 5, 2);
  }
  pair_line(r, s.me_label, cow ? m.NMEREQ : m.NMEGREQ, 6, 2, kEnergy, cow ? m.NMECONC : m.NMEGCONC, 5, 2);
  r.requirement("ACID DETERGENT FIBER (ADF):", m.NADFREQ, 5, 2, " Kg/Day");
  r.requirement("NEUTRAL DETERGENT FIBER (NDF):", m.NNDFREQ, 5, 2, " Kg/Day");
  // Per-cent values here were scaled by the model's last step; amounts in grams print without
  // decimals.
  pair_line(r, "CRUDE PROTEIN (CP):", m.NCPREC, 5, 0, " g & %DM ", m.NCPRECPCT, 5, 2);
  pair_line(r, "RUMEN DEGRADABLE PROTEIN (RDP):", m.NRDPFEED, 5, 0, " g & %DM ", m.NRDPPCT, 5, 2);
  pair_line(r, "RUMEN UNDEGRADABLE PROTEIN (RUP):", m.NRUPREQ, 5, 0, " g & %DM ", m.NRUPPCT, 5, 2);
  pair_line(r, "PROTEIN INTAKE (PI):", m.NCPINT, 5, 0, " g & %DM ", m.NCPINTPCT, 5, 2);
  // Calcium and phosphorus amounts show one decimal and their shares three.
  pair_line(r, "CALCIUM (CA):", m.NCAREQ, 5, 1, s.mineral_unit, m.NCAPCT, 5, 3);
  pair_line(r, "PHOSPHORUS (P):", m.NPREQ, 5, 1, s.mineral_unit, m.NPPCT, 5, 3);
  pair_line(r, "VITAMIN A:", m.NVITAREQ, 6, 0, " IU & IU/Kg ", m.NVITAKG, 5, 0);
  pair_line(r, "VITAMIN D:", m.NVITDREQ, 6, 0, " IU & IU/Kg ", m.NVITDKG, 5, 0);
  // RUP/PI has no amount, only the share, at width 54.
  r.field("RUP/PI:", 54, " %PI " + num(m.NRUPSHARE, 5, 2));
  // Without a detailed part the summary ends with the closing mark; with it, protein_detail prints
  // the mark instead.
  if (end_mark) {
    r.blank();
    r.centred("<>");
  }
}

// OUTPUT4: every quantity of the absorbed-protein system on a line of its own.
void protein_detail(ReportText& r, const NUTREQESTIMATE& m) {
  // Amounts print in grams without decimals; the two share kinds differ only in the label width,
  // 50 or 51.
  enum class Kind { Blank, Amount, Share50, Share51 };
  struct Line {
    Kind kind;
    const char* label;
    double value;
  };
  const Line blank{Kind::Blank, "", 0};
  // Values are copied from the model as the list is built; NAPMAINT, NMFP and NAPCHG each appear
  // twice under different labels.
  const std::initializer_list<Line> lines = {
      blank,
      {Kind::Amount, "EMİLEN YÜZEY PROTEİNİ:", m.NAPSCURF},
      {Kind::Amount, "EMİLEN İDRAR PROTEİNİ:", m.NAPURINE},
      {Kind::Amount, "EMİLEN YAŞAMA PAYI PROTEİNİ:", m.NAPMAINT},
      {Kind::Amount, "EMİLEN METABOLİK FECAL PROTEİN:", m.NMFP},
      {Kind::Amount, "EMİLEN LAKTASYON PROTEİNİ:", m.NAPLACT},
      {Kind::Amount, "EMİLEN GEBELİK (Conceptus) PROTEİNİ:", m.NAPPREG},
      {Kind::Amount, "EMİLEN FARK (Difference) PROTEİNİ:", m.NAPCHG},
      {Kind::Amount, "EMİLEN TUTULAN (Retained) PROTEİN:", m.NAPGROW},
      {Kind::Amount, "EMİLEN İHTİYAÇ (Required) PROTEİNİ:", m.NAPREQ},
      blank,
      {Kind::Amount, "RUMENDE MEVCUT PROTEİN:", m.NRDPREQ},
      {Kind::Amount, "BAKTERİYAL HAM PROTEİN: ", m.NBCP},
      {Kind::Amount, "NÜKLEİK HAM PROTEİN:", m.NNUCP},
      {Kind::Amount, "BAKTERİYAL GERÇEK PROTEİN:", m.NBTP},
      {Kind::Amount, "SİNDİRİLEBİLİR BAKTERİYEL PROTEİN:", m.NDBTP},
      {Kind::Amount, "SİNDİRİLEBİLİR PARÇALANMAYAN PROTEİN:", m.NDRUP},
      {Kind::Amount, "RUMENDE PARÇALANMAYAN PROROTEİN:", m.NRUPREQ},
      {Kind::Amount, "RUMENDE PARÇALANAN PROTEİN:", m.NRDPFEED},
      {Kind::Amount, "PROTEİN TÜKETİMİ:", m.NCPINT},
      {Kind::Share50, "EMİLEN PROTEİN/PROTEİN TÜKETİMİ:", m.NAPCPR},
      blank,
      {Kind::Amount, "DÖKÜNTÜ (Scurf) PROTEİN:", m.NSCURFP},
      {Kind::Amount, "RUMEN INFLUX PROTEİN:", m.NRUMINF},
      {Kind::Amount, "RUMEN EFFLUX PROTEİN:", m.NRUMEFF},
      {Kind::Amount, "SİNDİRİLEBİLİR NÜKLEİK PROTEİN:", m.NDNUCP},
      {Kind::Amount, "EMİLEN YAŞAMA PAYI PROTEiNİ:", m.NAPMAINT},
      {Kind::Amount, "LAKTASYON PROTEİNİ ARTIŞI:", m.NLACTINC},
      {Kind::Amount, "GEBELİK PROTEİN ARTIŞI:", m.NPREGINC},
      {Kind::Amount, "TUTULAN PROTEİN ARTIŞI:", m.NGROWINC},
      {Kind::Amount, "İDRAR PROTEİNİ:", m.NURINP},
      blank,
      {Kind::Amount, "SİNDİRİLMEYEN BAKTERİYEL PROTEİN:", m.NUBTP},
      {Kind::Amount, "SİNDİRİLMEYEN NÜKLEİK PROTEİN:", m.NUNUCP},
      {Kind::Amount, "SİNDİRİLMEZ PARÇALANMAYAN PROTEİN:", m.NURUP},
      {Kind::Amount, "EMİLEN METABOLİK FECAL PROTEİN:", m.NMFP},
      {Kind::Amount, "FECAL PROTEİN:", m.NFECP},
      blank,
      {Kind::Amount, "NET SÜT PROTEİNİ:", m.NMILKP},
      {Kind::Amount, "NET GEBELİK PROTEİNİ:", m.NPREGP},
      {Kind::Amount, "NET FARK (Difference) PROTEİNİ:", m.NAPCHG},
      {Kind::Amount, "NET TUTULAN PROTEİN:", m.NGROWP},
      blank,
      {Kind::Share51, "NET SÜT PROTEİNİ/PROTEİN TÜKETİMİ:", m.NMILKPR},
      {Kind::Share51, "NET GEBELİK PROTEİNİ/PROTEİN TÜKETİMİ:", m.NPREGPR},
      {Kind::Share51, "EMİLEN FARK (Difference) PROTEİNİ/PROTEİN TÜKETİMİ:", m.NAPCHGR},
      {Kind::Share51, "TUTULAN NET PROTEİN/PROTEİN TÜKETİMİ:", m.NGROWPR},
      {Kind::Share51, "DÖKÜNTÜ (Scurf) PROTEİN/PROTEİN TÜKETİMİ:", m.NSCURFPR},
      {Kind::Share51, "İDRAR PROTEİNİ/PROTEİN TÜKETİMİ:", m.NURINPR},
      {Kind::Share51, "FECAL PROTEİN/PROTEİN TÜKETİMİ:", m.NFECPR},
      blank,
      {Kind::Amount, "İNCE BARSAKTA HAM PROTEİN (NRC Tahmini):", m.NSICP},
      {Kind::Amount, "İNCE BARSAKTA GERÇEK PROTEİN (NRC Tahmini):", m.NSITP},
      {Kind::Amount, "İNCE BARSAKTA BEKLENEN GERÇEK PROTEİN (TAMMINGA):", m.NSIEQ1},
      {Kind::Amount, "İNCE BARSAKTA BEKLENEN HAM PROTEİN (ROHR):", m.NSIEQ2},
      {Kind::Amount, "İNCE BARSAKTA BEKLENEN HAM PROTEİN (JOURNET):", m.NSIEQ3},
      {Kind::Amount, "İNCE BARSAKTA BEKLENEN HAM PROTEİN (VERİTE):", m.NSIEQ4},
      blank,
  };
  // Each Line becomes one report line in list order; blanks separate the groups.
  for (const Line& line : lines) {
    switch (line.kind) {
      case Kind::Blank: r.blank(); break;
      case Kind::Amount: r.field(line.label, 50, num(line.value, 5, 0) + " g"); break;
      case Kind::Share50: r.field(line.label, 50, "% " + num(line.value, 5, 2)); break;
      case Kind::Share51: r.field(line.label, 51, "% " + num(line.value, 5, 2)); break;
    }
  }
  // The detailed part ends with the closing mark that summary left out.
  r.centred("<>");
}

}  // namespace

// Every report uses this one file name in CTEMPPATH.
std::string nrc1989_report_path() { return CTEMPPATH + "/ZEKSBIH.TXT"; }

std::string nrc1989_report(const NUTREQESTIMATE& model, const std::tm& now) {
  // A model that was not computed gives an empty text.
  if (!model.computed) return {};
  // A bull has no detailed section; its summary ends as a summary does.
  const bool detailed = model.NREPKIND == 2 && model.NCATTYPE != 3;
  ReportText r;
  // end_mark is false exactly when protein_detail follows.
  summary(r, model, now, !detailed);
  if (detailed) protein_detail(r, model);
  return r.text();
}

bool write_nrc1989_report(const Nrc1989Inputs& inputs, WindowHandle owner, const std::tm& now) {
  // The model is rebuilt from the inputs, so callers pass only inputs; incomplete inputs return
  // false before anything is written.
  const NUTREQESTIMATE model(inputs);
  if (!model.computed) return false;
  // The result is whatever write_and_show_model_report returns.
  return write_and_show_model_report(owner, nrc1989_report_path(), nrc1989_report(model, now));
}

}  // namespace zelk::nrc
