// The NRC 2001 ration evaluation: the published worked figures step by step, whole runs of the test
// library against the independent reference figures, and the inputs a ration file can bring.
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "models/nrc/nrc2001_evaluation.h"
#include "models/nrc/nrc2001_evaluation_fixture.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk::nrc {
namespace {

using Model = NRC_DAIRYCATLE_2001;

#define ZELK_NRC01_CHECKED(D, I) \
    D(NADFRATIO) D(NADGALLOW) D(NADGALLOWP) D(NADGBREED) D(NADGCALV1) D(NADGCALV12) \
    D(NADGCALV23) D(NADGMPALW) D(NADGMPALWP) D(NADGPREG) D(NADGTARGET) D(NADGTGTEV) \
    D(NADGTGTEVP) D(NADGUPBREED) D(NAGE) D(NAGEBREED) D(NAGECALV1) D(NAGECALV2) \
    D(NAGECALV3) D(NARGDAA) D(NARGFLOW) D(NARGPCTMP) D(NBW) D(NBWCHANGE) \
    D(NCACONCTGT) D(NCLFADGADP) D(NCLFADGEN) D(NCLFADGPOS) D(NCLFADPBAL) D(NCLFADPGRW) \
    D(NCLFADPMNT) D(NCLFBV) D(NCLFCOLDF) D(NCLFCPBAL) D(NCLFCPGRW) D(NCLFCPMNT) \
    D(NCLFCPPCT) D(NCLFDCPPCT) D(NCLFDMGRW) D(NCLFDMMNT) D(NCLFEUN) D(NCLFFAT) \
    D(NCLFFATPCT) D(NCLFKG) D(NCLFKM) D(NCLFMEC) D(NCLFMEGRW) D(NCLFMFN) \
    D(NCLFMILKDM) D(NCLFNEGAV) D(NCLFNEGC) D(NCLFNEGREQ) D(NCLFNEMC) D(NCLFNEMREQ) \
    D(NCLFPGAIN) D(NCLFSTARTDM) D(NCOATINS) D(NCOMP) D(NCPRATIO) D(NCS) \
    D(NCW) D(NDAYSCS) D(NDCAD) D(NDIETNEC) D(NDISCOUNT) D(NDMICURR) \
    D(NDMIDRY) D(NDMIESTIM) D(NDMIGROW) D(NDMIHCONST) D(NDMIHDIV) D(NDMIHEIF) \
    D(NDMILACT) D(NDMIMAINT) D(NDMIMUDF) D(NDMIPRED) D(NDMIPREG) D(NDMITEMPF) \
    D(NDMNEMNS) D(NDMNOCALF) D(NEAAFLOW) D(NEAARUP) D(NEBG) D(NEBWCS5) \
    D(NECP) D(NEEPCT) D(NEFFMPNPG) D(NENCONCTGT) D(NENCSGAIN) D(NENCSLOSS) \
    D(NEQEBW) D(NEQSBW) D(NEXTINS) D(NFCM) D(NFORNDF) D(NGRAZEACT) \
    D(NHEATPROD) D(NHEATSTF) D(NHISDAA) D(NHISFLOW) D(NHISPCTMP) D(NILEDAA) \
    D(NILEFLOW) D(NILEPCTMP) D(NINTAKEMULT) D(NKPREG) D(NLCT) D(NLEUDAA) \
    D(NLEUFLOW) D(NLEUPCTMP) D(NLYSDAA) D(NLYSFLOW) D(NLYSPCTMP) D(NMCP) \
    D(NMEBAL) D(NMECOLD) D(NMECONC) D(NMEGROW) D(NMEINTAKE) D(NMEMAINT) \
    D(NMEPREG) D(NMETDAA) D(NMETFLOW) D(NMETOTAL) D(NMETPCTMP) D(NMILKBYMP) \
    D(NMILKBYNE) D(NMILKEN) D(NMILKFAT) D(NMILKFATP) D(NMILKTP) D(NMILKTPP) \
    D(NMILKYLD) D(NMPBACT) D(NMPBAL) D(NMPCONCTGT) D(NMPENDO) D(NMPENDOREQ) \
    D(NMPFECAL) D(NMPGROW) D(NMPLACT) D(NMPMAINT) D(NMPPREG) D(NMPRESLOSS) \
    D(NMPRUP) D(NMPSCURF) D(NMPURINE) D(NNDFRATIO) D(NNEGABOVEM) D(NNEGCONC) \
    D(NNEGFORGR) D(NNEGPERME) D(NNEGROW) D(NNELACT) D(NNELBAL) D(NNELBWCHG) \
    D(NNELCONC) D(NNELCSCHG) D(NNELCSGAIN) D(NNELCSLOSS) D(NNELMILK) D(NNELTOTAL) \
    D(NNEMBASAL) D(NNEMCOLD) D(NNEMNOSTR) D(NNEMPERME) D(NNEMPREVT) D(NNEMREQ) \
    D(NNEPREG) D(NNFCKG) D(NNPG) D(NPCONCTGT) D(NPGAINCONT) D(NPHEDAA) \
    D(NPHEFLOW) D(NPHEPCTMP) D(NPREVTEMP) D(NRDPBAL) D(NRDPPROV) D(NRDPRATIO) \
    D(NRDPREQ) D(NRE) D(NRESWTCHG) D(NRETEN) D(NRUPBAL) D(NRUPDIG) \
    D(NRUPPROV) D(NRUPRATIO) D(NRUPREQ) D(NSBW) D(NSRWRATIO) D(NSURFAREA) \
    D(NSWG) D(NSWGALLOW) D(NTDN1X) D(NTEMP) D(NTHRDAA) D(NTHRFLOW) \
    D(NTHRPCTMP) D(NTISSINS) D(NTOTADF) D(NTOTCP) D(NTOTDM) D(NTOTDRUP) \
    D(NTOTDTDN) D(NTOTINS) D(NTOTNDF) D(NTOTNEG) D(NTOTNEM) D(NTOTRDP) \
    D(NTOTRUP) D(NTOTTDN) D(NTWBREED) D(NTWCALV1) D(NTWCALV2) D(NTWCALV3) \
    D(NVALDAA) D(NVALFLOW) D(NVALPCTMP) D(NWALKDIST) D(NWINDSPEED) D(Req_ADFmin) \
    D(Req_EEmax) D(Req_EEmin) D(Req_NDFmin) D(Req_NFCmax) D(Req_NFCmin) \
    I(NAGEDAYS) I(NCALVAGE) I(NCALVINT) I(NCS9) I(NDAYSPREG) I(NDIM) I(NLACTNO) I(NTRIPS)

// The checked members by name, arrays and feed columns included.
std::map<std::string, double> members_of(const Model& m) {
  // Keys are the member's own name, or the name with a 1-based index in brackets, spelled as the
  // reference files spell them. Lookups in the whole-run test match this text exactly.
  std::map<std::string, double> out;
// #name stringizes the member, so the key is the identifier itself. ZELK_I casts integer members
// so every value fits the one double map.
#define ZELK_D(name) out[#name] = m.name;
#define ZELK_I(name) out[#name] = static_cast<double>(m.name);
  ZELK_NRC01_CHECKED(ZELK_D, ZELK_I)
#undef ZELK_D
#undef ZELK_I
  const std::pair<const char*, const std::vector<double>*> arrays[] = {
      {"AFEEDDM", &m.AFEEDDM},     {"AFEEDTDN", &m.AFEEDTDN}, {"AFEEDDTDN", &m.AFEEDDTDN},
      {"AFEEDCP", &m.AFEEDCP},     {"AFEEDKP", &m.AFEEDKP},   {"AFEEDRDP", &m.AFEEDRDP},
      {"AFEEDRUP", &m.AFEEDRUP},   {"AFEEDNDFS", &m.AFEEDNDFS}, {"AFEEDADFS", &m.AFEEDADFS}};
  // Feed-column vectors are walked to their current size. A three-feed ration yields AFEEDDM[1] to
  // AFEEDDM[3], and an empty vector adds no keys.
  for (const auto& [name, values] : arrays) {
    for (std::size_t i = 0; i < values->size(); ++i) out[std::string(name) + "[" + std::to_string(i + 1) + "]"] = (*values)[i];
  }
  // These condition-score arrays are fixed at nine entries by their type, so the loop below uses
  // the constant 9 rather than size().
  const std::pair<const char*, const std::array<double, 9>*> reserves[] = {
      {"ACSWTFACT", &m.ACSWTFACT}, {"ACSEBW", &m.ACSEBW},         {"ACSFATPCT", &m.ACSFATPCT},
      {"ACSFATKG", &m.ACSFATKG},   {"ACSPROTPCT", &m.ACSPROTPCT}, {"ACSPROTKG", &m.ACSPROTKG},
      {"ACSBODYEN", &m.ACSBODYEN}};
  for (const auto& [name, values] : reserves) {
    for (std::size_t i = 0; i < 9; ++i) out[std::string(name) + "[" + std::to_string(i + 1) + "]"] = (*values)[i];
  }
  // The mineral table adds keys only when AMINWIT has content; otherwise it contributes no AMINWIT
  // keys at all. Rows 1 to 18 and columns 3 to 15 are the span keyed, with the 1-based numbers the
  // reference files use.
  for (int r = 1; r <= 18 && !m.AMINWIT.empty(); ++r) {
    for (int c = 3; c <= 15; ++c) {
      // col is indexed by the column number itself, so column 3 is read at position 3 with no
      // offset.
      out["AMINWIT[" + std::to_string(r) + "][" + std::to_string(c) + "]"] = m.mineral(r).col[static_cast<std::size_t>(c)];
    }
  }
  // The energy partition table is read through part(r, c) over rows 1 to 6 and columns 3 to 8,
  // keyed like AMINWIT.
  for (int r = 1; r <= 6; ++r) {
    for (int c = 3; c <= 8; ++c) out["AENPARTTAB[" + std::to_string(r) + "][" + std::to_string(c) + "]"] = m.part(r, c);
  }
  // Each feed adds eleven derived values under a prefix such as "AFEEDS[2].NEL". The comma
  // operators on each line just chain three assignments.
  for (std::size_t i = 0; i < m.AFEEDS.size(); ++i) {
    const Nrc01Feed& f = m.AFEEDS[i];
    const std::string at = "AFEEDS[" + std::to_string(i + 1) + "].";
    out[at + "TDN"] = f.TDN, out[at + "DE"] = f.DE, out[at + "TDN_ACTX"] = f.TDN_ACTX;
    out[at + "DISCDE"] = f.DISCDE, out[at + "MENG"] = f.MENG, out[at + "NEL"] = f.NEL;
    out[at + "MEFORNEG"] = f.MEFORNEG, out[at + "NEM"] = f.NEM, out[at + "NEG"] = f.NEG;
    out[at + "CCP"] = f.CCP, out[at + "CDCP"] = f.CDCP;
  }
  // Returned by value. Both the whole-run comparison and the finiteness sweep iterate this map.
  return out;
}

// Parameterised by a run name. The same string picks the ration from the test library and names
// the reference fixture file.
class WholeRun : public ::testing::TestWithParam<const char*> {};

// Every member the reference lists agrees to 1e-9 (relative above 1); the condition-score text too.
TEST_P(WholeRun, MembersMatchTheReferenceFigures) {
  const std::string name = GetParam();
  test::Nrc01Run run;
  // Linear search that keeps the last run with a matching name.
  for (auto& candidate : test::nrc01_runs()) {
    if (candidate.name == name) run = candidate;
  }
  // If no run matches, `run` stays default-built with empty feed rows, and this assert stops the
  // test before a model is built from nothing.
  ASSERT_FALSE(run.feeds.rows.empty());
  // Built through the full constructor, as the EvaluationRun tests do, with the run's feed
  // library, total dry matter and animal description. Here the fourth argument carries one text
  // line.
  const Model m(run.feeds, run.total, run.description, {"Type: test"}, {}, false);
  const auto members = members_of(m);
  // Fixture lines are blank, '#' comments, the single CCSCHANGE= line, or "MEMBER value" split at
  // the first space.
  std::ifstream in(test::fixture("models/nrc2001_evaluation_" + name + ".txt"));
  int checked = 0;
  // Every data line is checked independently, so one mismatch does not hide the rest.
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    // rfind with position 0 is a prefix test. substr(10) drops exactly the ten characters of
    // "CCSCHANGE=", so the rest of the line is compared verbatim with the model's text.
    if (line.rfind("CCSCHANGE=", 0) == 0) {
      EXPECT_EQ(m.CCSCHANGE, line.substr(10));
      continue;
    }
    // The member name is everything before the first space; the value is everything after it,
    // parsed with stod.
    const auto space = line.find(' ');
    const std::string member = line.substr(0, space);
    const double expected = std::stod(line.substr(space + 1));
    const auto found = members.find(member);
    // A reference member missing from the map is reported as a failure and the loop goes on. This
    // catches a misspelt or dropped member without stopping the remaining checks.
    if (found == members.end()) {
      ADD_FAILURE() << "no member " << member;
      continue;
    }
    // The tolerance is absolute 1e-9 when |expected| is at most 1, and relative above that.
    // Expected 0.6936 allows 1e-9; expected 1323.8 allows about 1.32e-6.
    EXPECT_NEAR(found->second, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << member;
    // Reports NaN or infinity by name, beside any numeric mismatch EXPECT_NEAR raises.
    EXPECT_TRUE(std::isfinite(found->second)) << member;
    // Counts only lines that reached a numeric comparison. The CCSCHANGE line and unknown members
    // are not counted.
    ++checked;
  }
  // A missing or truncated fixture reads no lines. Without this count, the test would pass having
  // compared nothing.
  EXPECT_GT(checked, 200);
}

// The generator turns each run name into the test suffix, so a failure reads as
// …/MembersMatchTheReferenceFigures/dry.
INSTANTIATE_TEST_SUITE_P(Types, WholeRun, ::testing::Values("lactating", "dry", "heifer", "calf"),
                         [](const auto& info) { return std::string(info.param); });

// ---- Worked figures, one step at a time ----

struct Figure {
  // Label handed to the parameter-name generator for each instantiated figure.
  const char* name;
  // A deferred computation, so each figure's model is built only when its own test runs and one
  // crash stays within one test.
  std::function<double()> value;
  double expected;
  // Absolute tolerance for EXPECT_NEAR. A tolerance of 0 demands exact equality; it is used for
  // table lookups and flags.
  double tolerance;
};

// A 32-slot description, every slot an empty string except slot 0, the animal type. The figures
// fill slots by index: 2 is weight, 3 days pregnant, 4 condition score, 11 breed, 18 trips, and 27
// to 31 the milk figures.
std::vector<DbfValue> cow_description(const char* type) {
  std::vector<DbfValue> d(32, DbfValue{std::string()});
  d[0] = std::string(type);
  return d;
}

// Only GETANIDESCS runs on a default Model, so figures built this way test the reading of the
// description and nothing downstream.
Model description(std::vector<DbfValue> items) {
  Model m;
  m.GETANIDESCS(items);
  return m;
}

// One feed whose maintenance TDN is `tdn` % (rule 6, no fat correction), fed so that the intake is
// `multiple` times maintenance for a 600 kg cow.
Model discount(double tdn, double multiple) {
  // One feed, for a 600 kg lactating cow, is the whole ration.
  Model m;
  m.CANIMTYPE = "Lactating Cow", m.NBW = 600;
  Nrc01Feed f;
  // PAF is set from `tdn` so that the feed's maintenance TDN comes out at `tdn` percent; EE is
  // 1.0.
  f.CATEGORY = "Energy Source", f.EE = 1.0, f.PAF = (tdn + 7.0) / (0.98 * 99.0);
  // Intake set to a multiple of 0.035 × BW^0.75 of TDN. With 600^0.75 ≈ 121.2, that is about 4.24
  // kg of TDN; for tdn 70 and multiple 3, DMFED ≈ 3 × 4.24 / 0.70 ≈ 18.2 kg.
  f.DMFED = multiple * 0.035 * std::pow(600.0, 0.75) / (tdn / 100.0);
  m.AFEEDS = {f};
  // The ration total equals the one feed's amount, so that feed is 100 % of the diet.
  m.NDMITOT = f.DMFED;
  // Only the energy step runs. The figures read NDISCOUNT directly; at 60 % TDN it is expected to
  // equal (60 − 0.5×2)/60 ≈ 0.9833.
  m.COMPUTEENERGYVALUES();
  return m;
}

// The feed is taken by value and its amount fixed at 10 kg of a 10 kg ration. The fat-feed figures
// can then compare NEL with DE, or NEG with ME, as plain ratios.
Model energy_of(Nrc01Feed f) {
  Model m;
  m.CANIMTYPE = "Lactating Cow", m.NBW = 600;
  f.DMFED = 10;
  m.AFEEDS = {f};
  m.NDMITOT = 10;
  m.COMPUTEENERGYVALUES();
  return m;
}

// Defaults give 20 °C, no night cooling, no FCM and day 0 of lactation.
Model intake(const char* type, double bw, double age, int pregnant, double nem, double temp = 20,
             bool cool = false, double fcm = 0, int dim = 0) {
  Model m;
  m.CANIMTYPE = type, m.NBW = bw, m.NAGE = age, m.NDAYSPREG = pregnant, m.NTEMP = temp, m.LNIGHTCOOL = cool;
  m.CCOAT = "Clean/Dry", m.NFCM = fcm, m.NDIM = dim;
  // NEm and NEl totals are `nem` × 10 kg, so `nem` acts as the ration's energy density per kg over
  // the fixed 10 kg intake.
  m.NDMITOT = 10, m.NTOTNEM = nem * 10, m.NNELTOTAL = nem * 10;
  // Only the intake step runs. Later-step members stay at their defaults.
  m.DRYMATTERINTAKECOMPUTATIONS();
  return m;
}

// A cow of 600 kg eating 20 kg of a ration rich enough to leave it without cold stress.
Model maintenance(const char* type, double cs = 3, double age = 60, double temp = 20, const char* breath = "None") {
  // The shrunk weight of 576 is 0.96 × 600, the same ratio the grazing helper applies. The
  // previous month's temperature is fixed at 20 °C.
  Model m;
  m.CANIMTYPE = type, m.NBW = 600, m.NSBW = 576, m.NCS = cs, m.NAGE = age, m.NTEMP = temp, m.NPREVTEMP = 20;
  m.CCOAT = "Clean/Dry", m.CHEATSTRESS = breath;
  // Fixed ration totals and NEm per ME, so only type, score, age, temperature and breathing vary
  // between figures.
  m.NDMITOT = 20, m.NMETOTAL = 60, m.NTOTNEM = 40, m.NNELTOTAL = 35, m.NTOTNEG = 25, m.NNEMPERME = 0.66;
  m.NMPBACT = 1000;
  // Only the maintenance step runs. The figures read its requirement, protein losses, compensation
  // and insulation members.
  m.MAINTENANCECOMPUTATIONS();
  return m;
}

// Shrunk weight is 0.96 × bw, with condition score 3. Grazing is switched on so the walking
// distance, trips and terrain drive NGRAZEACT. On the same distance and trips, hilly terrain gives
// 5.4 against 1.8 flat, three times as much.
Model grazing(const char* type, double bw, const char* terrain, double distance, int trips) {
  Model m;
  m.CANIMTYPE = type, m.NBW = bw, m.NSBW = 0.96 * bw, m.NCS = 3, m.LGRAZING = true, m.CTERRAIN = terrain;
  m.NWALKDIST = distance, m.NTRIPS = trips;
  m.MAINTENANCECOMPUTATIONS();
  return m;
}

// A 10-month, 280 kg heifer of 680 kg mature weight, calving at 24 months with a 13-month
// interval. The expected targets are plain fractions of 680: 374 = 0.55 × 680 and 557.6 = 0.82 ×
// 680.
Model heifer_targets(int pregnant = 0) {
  Model m;
  m.CANIMTYPE = "Replacement Heifer", m.NAGE = 10, m.NBW = 280, m.NMW = 680, m.NCALVAGE = 24, m.NCALVINT = 13;
  // Any positive day count makes the figures expect the first-calving gain (0.6523) as the target,
  // in place of the breeding gain.
  m.NDAYSPREG = pregnant;
  m.TARGETWEIGHTSCOMPUTATIONS();
  return m;
}

Model heifer_growth(bool model_gain) {
  // Growth depends on the target-weight members, so targets are computed first on the same model.
  Model m = heifer_targets();
  // The entered gain of 700 is used when model_gain is false: NSWG = 0.96 × 0.7 = 0.672. When it
  // is true, the gain comes from the NEg and NEm totals set here, giving 0.6198.
  m.NADGENTER = 700, m.LADGMODEL = model_gain, m.NTOTNEG = 5, m.NTOTNEM = 8;
  m.GROWTHCOMPUTATIONS();
  return m;
}

// Calf birth weight defaults to 45. pregnancy(250, 90) doubles NMPPREG against the default, so MP
// scales in proportion to calf weight.
Model pregnancy(int days, double cbw = 45) {
  Model m;
  m.NDAYSPREG = days, m.NCBW = cbw;
  // Day 189 yields all zeros and day 190 the first conceptus. Day 300 is read back as 279.
  m.PREGNANCYCOMPUTATIONS();
  return m;
}

Model milk(double lactose, double protein = 3.0, bool true_protein = true) {
  auto d = cow_description("Lactating Cow");
  // Slots 27 to 29 hold yield 30, fat 3.5 and protein. Slot 30 holds the true-protein flag and
  // slot 31 lactose. Fat yield is 30 × 3.5 % = 1.05 and protein 30 × 3.0 % = 0.9.
  d[27] = std::string("30"), d[28] = std::string("3.5"), d[29] = std::to_string(protein);
  d[30] = true_protein, d[31] = std::to_string(lactose), d[25] = std::string("100");
  // The description is read first so the lactation step sees its members. NNELACT 20.808 is 30 ×
  // 0.6936, and MP 1343.28 is 900 / 0.67.
  Model m = description(d);
  m.LACTATIONCOMPUTATIONS();
  return m;
}

Model reserves(double cs, double balance, const char* type = "Lactating Cow") {
  Model m;
  // Maps a score to the nine-step index: (3 − 1) × 2 + 1 = 5, score 1 gives 1 and score 5 gives 9.
  // The cast truncates, so scores between half steps fall to the lower one.
  m.CANIMTYPE = type, m.NSBW = 576, m.NCS9 = static_cast<int>((cs - 1) * 2 + 1);
  // The partition cell (3, 6) carries the energy balance. Its sign chooses gain or loss; for
  // example, days to gain = 459.3 / 3 ≈ 153.1 and days to lose = 368.8 / −3 ≈ −122.9.
  m.set_part(3, 6, balance);
  m.RESERVESCOMPUTATIONS();
  return m;
}

Model minerals(const char* type, int pregnant, double temp = 20, double gain = 0) {
  Model m;
  // A 600 kg Holstein, 680 kg mature, on 20 kg DM. Pregnancy days, temperature and gain vary so
  // the figures can probe each boundary: copper at days 99/100 and 224/225, sweat at 25 and 30 °C.
  m.CANIMTYPE = type, m.NBW = 600, m.NMW = 680, m.NDMITOT = 20, m.NDAYSPREG = pregnant, m.NTEMP = temp;
  m.NSWG = gain, m.CBREED = "Holstein";
  m.MINERALCOMPUTATIONS();
  return m;
}

Model one_feed_minerals(const char* type) {
  Model m;
  m.CANIMTYPE = type, m.NDMITOT = 10;
  Nrc01Feed f;
  // One feed supplies the whole 10 kg. Calcium supply is 0.8 % × 10 kg = 80 g and absorbable 80 ×
  // 0.6 = 48 g; zinc supply is 50 × 10 = 500. The Young Calf run expects all 80 g absorbed.
  f.CA = 0.8, f.CABIO = 0.6, f.ZN = 50, f.ZNBIO = 0.2, f.DMFED = 10;
  m.AFEEDS = {f};
  m.MINERALCOMPUTATIONS();
  return m;
}

Model calf_minerals(bool dry_feed) {
  Model m;
  // A 45 kg calf on 1.2 kg DM; dry_feed adds 0.5 of starter. The iron figures expect 120 with milk
  // only and 60 with starter.
  m.CANIMTYPE = "Young Calf", m.NCALFBW = 45, m.NDMITOT = 1.2, m.NCLFSTARTDM = dry_feed ? 0.5 : 0;
  m.MINERALCOMPUTATIONS();
  return m;
}

Model balance(const char* type, double nel_balance) {
  Model m;
  // NEL supplied is 30 + nel_balance against a requirement of 30, so the second argument is the
  // surplus itself. 5.12 gives +1 kg reserve change for a lactating cow, −4.92 gives −1 kg, and a
  // heifer gets 0.
  m.CANIMTYPE = type, m.NDMITOT = 20, m.NNELTOTAL = 30 + nel_balance, m.NNEMREQ = 30;
  // The partition table is given six rows of eight default cells before evaluation, so the second
  // diet step has its table to work with.
  m.AENPARTTAB.assign(6, std::vector<Nrc01Cell>(8));
  m.DIETEVALTWOCOMPUTATIONS();
  return m;
}

// The second diet evaluation of a cow whose members `set` gives.
Model diet_two(const std::function<void(Model&)>& set) {
  // Same base as balance(). The lambda runs after the table is sized and before evaluation, so it
  // may overwrite any member, the type included.
  Model m;
  m.CANIMTYPE = "Lactating Cow", m.NDMITOT = 20;
  m.AENPARTTAB.assign(6, std::vector<Nrc01Cell>(8));
  set(m);
  m.DIETEVALTWOCOMPUTATIONS();
  return m;
}

// A calf's cold-stress factor at ambient temperature t.
double calf_cold(double t) {
  Model m;
  // Only the calf step runs at the given ambient temperature. The figures show a temperature on a
  // boundary takes the colder row: 15 °C gives 0.13, 16 °C gives 0.
  m.CANIMTYPE = "Young Calf", m.NCALFBW = 45, m.NCALFTEMP = t;
  m.CALFCOMPUTATIONS();
  return m.NCLFCOLDF;
}

Model cs_text(double days, double total_balance) {
  Model m;
  // NDAYSCS is set directly rather than computed, so the text formatting alone is exercised.
  m.CANIMTYPE = "Lactating Cow", m.NDMITOT = 20, m.NDAYSCS = days;
  // The sign of cell (3, 8) picks "increase" or "decrease" wording. A zero balance is worded as an
  // increase.
  m.set_part(3, 8, total_balance);
  m.DIETEVALTWOCOMPUTATIONS();
  return m;
}

Model limits(double milk_yield, double forage_share, double nfc_share = 25, double d = 22) {
  Model m;
  // Predicted intake is `d` (22 kg) and current intake 20 kg. The limits are fractions of 22: NDF
  // minimum 5.5 = 25 %, ADF minimum 3.74 = 17 %, NFC minimum 8.36 = 38 % and NFC maximum 9.68 = 44
  // %.
  m.NMILKYLD = milk_yield, m.NDMIPRED = d, m.NDMICURR = 20;
  // The forage-NDF and NFC shares are percents converted to kg of the 20 kg current intake; 19 %
  // becomes 3.8 kg. An 18.6 % share reads as the 18 % row, giving 22 × 0.27.
  m.NFORNDF = forage_share / 100 * 20, m.NNFCKG = nfc_share / 100 * 20;
  m.NDF_ADF_NFC_REQUIREMENTS();
  return m;
}

// Reads AMINWIT through mineral(row), indexing col by the column number itself, just as members_of
// does.
double cell(const Model& m, int row, int column) { return m.mineral(row).col[static_cast<std::size_t>(column)]; }

// Each row is a name, a deferred value, an expected figure and an absolute tolerance. Tolerances
// follow the precision of the expected figure, and 0 marks exact lookups and flags.
const Figure kFigures[] = {
    // Description.
    {"HolsteinMatureWeight", [] { auto d = cow_description("Dry Cow"); d[8] = true, d[10] = true, d[11] = std::string("Holstein"); return description(d).NMW; }, 682, 0},
    {"HolsteinCalfWeight", [] { auto d = cow_description("Dry Cow"); d[8] = std::string(".T."), d[10] = std::string(".T."), d[11] = std::string("Holstein-Friesian"); return description(d).NCBW; }, 42.7955, 1e-9},
    {"BreedUnknownWeightZero", [] { auto d = cow_description("Dry Cow"); d[8] = true, d[11] = std::string("Angus"); return description(d).NMW; }, 0, 0},
    {"ScoreHalfKept", [] { auto d = cow_description("Dry Cow"); d[4] = std::string("3.5"); return description(d).NCS; }, 3.5, 0},
    {"ScoreCutToHalf", [] { auto d = cow_description("Dry Cow"); d[4] = std::string("3.7"); return description(d).NCS; }, 3.5, 0},
    {"ScoreHeldToFive", [] { auto d = cow_description("Dry Cow"); d[4] = std::string("7"); return description(d).NCS; }, 5, 0},
    {"NumberBeforeLetters", [] { auto d = cow_description("Dry Cow"); d[2] = std::string("12kg"); return description(d).NBW; }, 12, 0},
    {"LetterFirstIsZero", [] { auto d = cow_description("Dry Cow"); d[2] = std::string("kg12"); return description(d).NBW; }, 0, 0},
    {"DaysPregnantCut", [] { auto d = cow_description("Dry Cow"); d[3] = std::string("200.9"); return description(d).NDAYSPREG * 1.0; }, 200, 0},
    {"DryCowReadsNoMilk", [] { auto d = cow_description("Dry Cow"); d[27] = std::string("30"); return description(d).NMILKYLD; }, 0, 0},
    {"NotGrazingNoTrips", [] { auto d = cow_description("Dry Cow"); d[18] = std::string("4"); return description(d).NTRIPS * 1.0; }, 0, 0},
    // Feed energy.
    {"Discount70x3", [] { return discount(70, 3).NDISCOUNT; }, 0.934286, 1e-6},
    {"Discount62x4", [] { return discount(62, 4).NDISCOUNT; }, 0.967742, 1e-6},
    {"Discount60NoLimit", [] { return discount(60, 3).NDISCOUNT; }, (60 - 0.5 * 2) / 60, 1e-9},
    {"MineralFeedNoEnergy", [] { Nrc01Feed f; f.CATEGORY = "Vitamin/Mineral", f.ASH = 50, f.PAF = 1; auto m = energy_of(f); return m.AFEEDS[0].MENG + m.AFEEDS[0].NEL + m.AFEEDS[0].NEM + m.AFEEDS[0].NEG + m.AFEEDS[0].TDN; }, 0, 0},
    {"FatFeedNelFromDe", [] { Nrc01Feed f; f.CATEGORY = "Fat", f.ENEQCLASS = "Fat", f.EE = 99, f.FATDIGEST = 0.8; auto m = energy_of(f); return m.AFEEDS[0].NEL / m.AFEEDS[0].DISCDE; }, 0.8, 1e-12},
    {"FatFeedNegOfMe", [] { Nrc01Feed f; f.CATEGORY = "Fat", f.ENEQCLASS = "Fatty Acid", f.EE = 85, f.FATDIGEST = 0.86; auto m = energy_of(f); return m.AFEEDS[0].NEG / m.AFEEDS[0].MENG; }, 0.55, 1e-12},
    // Intake.
    {"IntakeLactating", [] { return intake("Lactating Cow", 600, 60, 0, 1.6, 20, false, 30, 70).NDMIPRED; }, 20.96, 0.01},
    // Week 10 against a lactation so late that the factor is 1: 1 - e^(-0.192 x 13.67).
    {"LactationFactor", [] { return intake("Lactating Cow", 600, 60, 0, 1.6, 20, false, 30, 70).NDMILACT / intake("Lactating Cow", 600, 60, 0, 1.6, 20, false, 30, 7000).NDMILACT; }, 0.9275, 1e-4},
    {"IntakeDryCow", [] { return intake("Dry Cow", 650, 60, 270, 1.4).NDMIPRED; }, 11.82, 0.01},
    {"IntakeHeifer", [] { return intake("Replacement Heifer", 350, 14, 0, 1.5).NDMIPRED; }, 9.36, 0.01},
    {"IntakeHeifer230Days", [] { return intake("Replacement Heifer", 450, 14, 230, 1.5).NDMIPRED; }, 10.74, 0.01},
    {"IntakeHeifer265Days", [] { return intake("Replacement Heifer", 550, 20, 265, 1.5).NDMIPRED; }, 9.39, 0.01},
    {"TempMinus15", [] { return intake("Dry Cow", 600, 60, 0, 1.5, -15).NDMITEMPF; }, 1.07, 0},
    {"Temp25", [] { return intake("Dry Cow", 600, 60, 0, 1.5, 25).NDMITEMPF; }, 0.9, 0},
    {"Temp35", [] { return intake("Dry Cow", 600, 60, 0, 1.5, 35).NDMITEMPF; }, 0.65, 0},
    {"Temp35CoolNights", [] { return intake("Dry Cow", 600, 60, 0, 1.5, 35, true).NDMITEMPF; }, 0.9, 0},
    {"Day210Unadjusted", [] { return intake("Replacement Heifer", 450, 14, 210, 1.5).NDMIHEIF / intake("Replacement Heifer", 450, 14, 0, 1.5).NDMIHEIF; }, 1, 1e-12},
    {"Day211", [] { return intake("Replacement Heifer", 450, 14, 211, 1.5).NDMIHEIF / intake("Replacement Heifer", 450, 14, 0, 1.5).NDMIHEIF; }, 0.9975, 1e-12},
    {"Day259LateEquation", [] { return intake("Replacement Heifer", 450, 14, 259, 1.5).NDMIHEIF; }, (1.71 - 0.69 * std::exp(0.35 * -21)) / 100 * 450, 1e-12},
    {"NEm099Divisor", [] { return intake("Replacement Heifer", 450, 14, 0, 0.99).NDMIHDIV; }, 0.95, 0},
    {"NEm1Divisor", [] { return intake("Replacement Heifer", 450, 14, 0, 1.0).NDMIHDIV; }, 1, 0},
    {"Age12Constant", [] { return intake("Replacement Heifer", 450, 12, 0, 1.5).NDMIHCONST; }, 0.1128, 0},
    // Maintenance.
    {"MaintenanceCow", [] { return maintenance("Lactating Cow").NNEMREQ; }, 9.70, 0.005},
    {"Scurf", [] { return maintenance("Lactating Cow").NMPSCURF; }, 13.9, 0.05},
    {"Urine", [] { return maintenance("Lactating Cow").NMPURINE; }, 100.4, 0.05},
    {"FaecalMp", [] { return maintenance("Lactating Cow").NMPFECAL; }, 475, 1e-9},
    {"ActivityCow", [] { return grazing("Lactating Cow", 600, "Flat Terrain", 2000, 2).NGRAZEACT; }, 1.8, 1e-12},
    {"ActivityCowHilly", [] { return grazing("Lactating Cow", 600, "Hilly", 2000, 2).NGRAZEACT; }, 5.4, 1e-12},
    {"ActivityHeifer", [] { return grazing("Replacement Heifer", 350, "Flat Terrain", 5000, 6).NGRAZEACT; }, 0.875, 1e-12},
    {"Comp1", [] { return maintenance("Replacement Heifer", 1).NCOMP; }, 0.8, 1e-12},
    {"Comp3", [] { return maintenance("Replacement Heifer", 3).NCOMP; }, 1.0, 1e-12},
    {"Comp5", [] { return maintenance("Replacement Heifer", 5).NCOMP; }, 1.2, 1e-12},
    {"PreviousTemp0", [] { Model m = maintenance("Replacement Heifer"); m.NPREVTEMP = 0; m.MAINTENANCECOMPUTATIONS(); return m.NNEMPREVT; }, 0.014, 1e-12},
    {"TissueOneMonth", [] { return maintenance("Replacement Heifer", 3, 1).NTISSINS; }, 2.5, 0},
    {"TissueSixMonths", [] { return maintenance("Replacement Heifer", 3, 6).NTISSINS; }, 6.5, 0},
    {"TissueTwelveMonths", [] { return maintenance("Replacement Heifer", 3, 12).NTISSINS; }, 5.25 + 0.75 * 5, 1e-12},
    {"OpenMouth299", [] { return maintenance("Lactating Cow", 3, 60, 29.9, "Open Mouth").NHEATSTF; }, 1, 0},
    {"OpenMouth30", [] { return maintenance("Lactating Cow", 3, 60, 30, "Open Mouth").NHEATSTF; }, 1.18, 0},
    // Growth.
    {"ReferenceRatio", [] { return heifer_growth(false).NSRWRATIO; }, 0.73223, 1e-5},
    {"Eqsbw", [] { return heifer_growth(false).NEQSBW; }, 196.82, 0.005},
    {"Eqebw", [] { return heifer_growth(false).NEQEBW; }, 175.37, 0.005},
    {"Swg", [] { return heifer_growth(false).NSWG; }, 0.672, 1e-12},
    {"Ebg", [] { return heifer_growth(false).NEBG; }, 0.6424, 1e-4},
    {"RetainedEnergy", [] { return heifer_growth(false).NRE; }, 1.883, 5e-4},
    {"NetProtein", [] { return heifer_growth(false).NNPG; }, 124.7, 0.05},
    {"Efficiency", [] { return heifer_growth(false).NEFFMPNPG; }, 0.6096, 5e-5},
    {"MpGrowth", [] { return heifer_growth(false).NMPGROW; }, 204.6, 0.05},
    {"ModelGainSwg", [] { return heifer_growth(true).NSWG; }, 0.6198, 5e-5},
    {"ModelGainRe", [] { return heifer_growth(true).NRE; }, 1.723, 5e-4},
    {"ModelGainNpg", [] { return heifer_growth(true).NNPG; }, 115.4, 0.05},
    // Target weights.
    {"BreedingAge", [] { return heifer_targets().NAGEBREED; }, 14.789, 5e-4},
    {"TargetBreeding", [] { return heifer_targets().NTWBREED; }, 374.0, 1e-9},
    {"TargetCalving1", [] { return heifer_targets().NTWCALV1; }, 557.6, 1e-9},
    {"TargetCalving2", [] { return heifer_targets().NTWCALV2; }, 625.6, 1e-9},
    {"TargetCalving3", [] { return heifer_targets().NTWCALV3; }, 680.0, 1e-9},
    {"GainBreeding", [] { return heifer_targets().NADGBREED; }, 0.6456, 5e-5},
    {"GainUpToBreeding", [] { return heifer_targets().NADGUPBREED; }, 0.6456, 5e-5},
    {"GainTarget", [] { return heifer_targets().NADGTARGET; }, 0.6456, 5e-5},
    {"GainCalving1", [] { return heifer_targets().NADGCALV1; }, 0.6523, 5e-5},
    {"GainCalving12", [] { return heifer_targets().NADGCALV12; }, 0.1721, 5e-5},
    {"GainCalving23", [] { return heifer_targets().NADGCALV23; }, 0.1377, 5e-5},
    {"PregnantHeiferTakesCalving1", [] { return heifer_targets(100).NADGTARGET; }, 0.6523, 5e-5},
    // Pregnancy.
    {"Day189Nothing", [] { auto m = pregnancy(189); return m.NCW + m.NADGPREG + m.NMEPREG + m.NNEPREG + m.NMPPREG; }, 0, 0},
    {"Day190Conceptus", [] { return pregnancy(190).NCW; }, 18, 1e-12},
    {"Day190Gain", [] { return pregnancy(190).NADGPREG; }, 665, 1e-12},
    {"Day190Me", [] { return pregnancy(190).NMEPREG; }, 4.0643, 5e-5},
    {"Day190Ne", [] { return pregnancy(190).NNEPREG; }, 2.6011, 5e-5},
    {"Day190Mp", [] { return pregnancy(190).NMPPREG; }, 187.5758, 5e-5},
    {"Day250Conceptus", [] { return pregnancy(250).NCW; }, 57.9, 1e-9},
    {"Day250Me", [] { return pregnancy(250).NMEPREG; }, 5.4271, 5e-5},
    {"Day250Ne", [] { return pregnancy(250).NNEPREG; }, 3.4734, 5e-5},
    {"Day250Mp", [] { return pregnancy(250).NMPPREG; }, 313.0303, 5e-5},
    {"Day300Conceptus", [] { return pregnancy(300).NCW; }, 77.185, 1e-9},
    {"Day300Me", [] { return pregnancy(300).NMEPREG; }, 6.0859, 5e-5},
    {"Day300Ne", [] { return pregnancy(300).NNEPREG; }, 3.8949, 5e-5},
    {"Day300Mp", [] { return pregnancy(300).NMPPREG; }, 373.6667, 5e-5},
    {"Day300ReadsAs279", [] { return pregnancy(300).NDAYSPREG * 1.0; }, 279, 0},
    {"CalfOf90Doubles", [] { return pregnancy(250, 90).NMPPREG / pregnancy(250).NMPPREG; }, 2, 1e-12},
    // Lactation.
    {"MilkEnergy", [] { return milk(0).NMILKEN; }, 0.6936, 5e-5},
    {"MilkNel", [] { return milk(0).NNELACT; }, 20.808, 5e-4},
    {"MilkEnergyLactose", [] { return milk(4.85).NMILKEN; }, 0.6932, 5e-5},
    {"MilkNelLactose", [] { return milk(4.85).NNELACT; }, 20.7953, 5e-5},
    {"ProteinYield", [] { return milk(0).NMILKTP; }, 0.9, 1e-12},
    {"FatYield", [] { return milk(0).NMILKFAT; }, 1.05, 1e-12},
    {"MpLactation", [] { return milk(0).NMPLACT; }, 1343.2836, 5e-5},
    {"Fcm", [] { return milk(0).NFCM; }, 27.75, 1e-12},
    {"CrudeProteinToTrue", [] { return milk(0, 3.2, false).NMILKTPP; }, 2.976, 1e-12},
    {"CrudeProteinEnergy", [] { return milk(0, 3.2, false).NMILKEN; }, 0.6922, 5e-5},
    {"CrudeProteinMp", [] { return milk(0, 3.2, false).NMPLACT; }, 1332.5, 0.05},
    // Body reserves.
    {"EbwAtScore5", [] { return reserves(3, 3).NEBWCS5; }, 490.176, 1e-9},
    {"Ebw1", [] { return reserves(3, 3).ACSEBW[0]; }, 355.9, 0.05},
    {"Ebw2", [] { return reserves(3, 3).ACSEBW[1]; }, 389.2, 0.05},
    {"Ebw3", [] { return reserves(3, 3).ACSEBW[2]; }, 423.0, 0.05},
    {"Ebw4", [] { return reserves(3, 3).ACSEBW[3]; }, 456.4, 0.05},
    {"Ebw5", [] { return reserves(3, 3).ACSEBW[4]; }, 490.2, 0.05},
    {"Ebw6", [] { return reserves(3, 3).ACSEBW[5]; }, 524.0, 0.05},
    {"Ebw7", [] { return reserves(3, 3).ACSEBW[6]; }, 557.3, 0.05},
    {"Ebw8", [] { return reserves(3, 3).ACSEBW[7]; }, 591.2, 0.05},
    {"Ebw9", [] { return reserves(3, 3).ACSEBW[8]; }, 624.5, 0.05},
    {"Be1", [] { return reserves(3, 3).ACSBODYEN[0]; }, 509.6, 0.05},
    {"Be2", [] { return reserves(3, 3).ACSBODYEN[1]; }, 680.8, 0.05},
    {"Be3", [] { return reserves(3, 3).ACSBODYEN[2]; }, 874.1, 0.05},
    {"Be4", [] { return reserves(3, 3).ACSBODYEN[3]; }, 1087.8, 0.05},
    {"Be5", [] { return reserves(3, 3).ACSBODYEN[4]; }, 1323.8, 0.05},
    {"Be6", [] { return reserves(3, 3).ACSBODYEN[5]; }, 1581.4, 0.05},
    {"Be7", [] { return reserves(3, 3).ACSBODYEN[6]; }, 1858.7, 0.05},
    {"Be8", [] { return reserves(3, 3).ACSBODYEN[7]; }, 2159.0, 0.05},
    {"Be9", [] { return reserves(3, 3).ACSBODYEN[8]; }, 2478.8, 0.05},
    {"LossEnergy", [] { return reserves(3, 3).NENCSLOSS; }, 449.7, 0.05},
    {"LossNel", [] { return reserves(3, 3).NNELCSLOSS; }, 368.8, 0.05},
    {"GainEnergy", [] { return reserves(3, 3).NENCSGAIN; }, 534.9, 0.05},
    {"GainNel", [] { return reserves(3, 3).NNELCSGAIN; }, 459.3, 0.05},
    {"DaysGain", [] { return reserves(3, 3).NDAYSCS; }, 153.1, 0.05},
    {"DaysLoss", [] { return reserves(3, -3).NDAYSCS; }, -122.9, 0.05},
    {"Score1Loss", [] { return reserves(1, -3).NENCSLOSS; }, 1000000, 0},
    {"Score1NoDays", [] { return reserves(1, -3).NDAYSCS; }, 0, 0},
    {"Score5NoDays", [] { return reserves(5, 3).NDAYSCS; }, 0, 0},
    {"HeiferNoDays", [] { return reserves(3, 3, "Replacement Heifer").NDAYSCS; }, 0, 0},
    {"BalanceZeroNoneMark", [] { return reserves(3, 0).NDAYSCS; }, 1000000, 0},
    // Minerals.
    {"PhosphorusDay190", [] { return cell(minerals("Dry Cow", 190), 2, 8) > 0 ? 1.0 : 0.0; }, 1, 0},
    {"CalciumDay190", [] { return cell(minerals("Dry Cow", 190), 1, 8); }, 0, 0},
    {"CalciumDay191", [] { return cell(minerals("Dry Cow", 191), 1, 8) > 0 ? 1.0 : 0.0; }, 1, 0},
    {"ZincDay191", [] { return cell(minerals("Dry Cow", 191), 14, 8); }, 12, 0},
    {"Copper0", [] { return cell(minerals("Dry Cow", 0), 9, 8); }, 0, 0},
    {"Copper99", [] { return cell(minerals("Dry Cow", 99), 9, 8); }, 0.5, 0},
    {"Copper100", [] { return cell(minerals("Dry Cow", 100), 9, 8); }, 1.5, 0},
    {"Copper224", [] { return cell(minerals("Dry Cow", 224), 9, 8); }, 1.5, 0},
    {"Copper225", [] { return cell(minerals("Dry Cow", 225), 9, 8); }, 2, 0},
    {"PotassiumSweat249", [] { return cell(minerals("Dry Cow", 0, 24.9), 5, 5); }, 0, 0},
    {"PotassiumSweat25", [] { return cell(minerals("Dry Cow", 0, 25), 5, 5); }, 0.24, 1e-12},
    {"PotassiumSweat299", [] { return cell(minerals("Dry Cow", 0, 29.9), 5, 5); }, 0.24, 1e-12},
    {"PotassiumSweat30", [] { return cell(minerals("Dry Cow", 0, 30), 5, 5); }, 2.4, 1e-12},
    {"SodiumSweat25", [] { return cell(minerals("Dry Cow", 0, 25), 6, 5); }, 0.6, 1e-12},
    {"SodiumSweat30", [] { return cell(minerals("Dry Cow", 0, 30), 6, 5); }, 3.0, 1e-12},
    {"FaecalPhosphorusDryCow", [] { return cell(minerals("Dry Cow", 0), 2, 3); }, 16, 1e-12},
    {"FaecalPhosphorusHeifer", [] { return cell(minerals("Replacement Heifer", 0), 2, 3); }, 16, 1e-12},
    {"FaecalPhosphorusLactating", [] { return cell(minerals("Lactating Cow", 0), 2, 3); }, 20, 1e-12},
    {"GrowthStopsInLaterLactations", [] { Model m = minerals("Lactating Cow", 0, 20, 0.5); m.NAGE = 37, m.NCALVAGE = 24, m.NCALVINT = 13, m.NLACTNO = 2; m.MINERALCOMPUTATIONS(); return cell(m, 14, 10); }, 0, 0},
    {"GrowthStaysInFirstLactation", [] { Model m = minerals("Lactating Cow", 0, 20, 0.48); m.NAGE = 37, m.NCALVAGE = 24, m.NCALVINT = 13, m.NLACTNO = 1; m.MINERALCOMPUTATIONS(); return cell(m, 14, 10); }, 12, 1e-12},
    {"VitaminAHeifer259", [] { return cell(minerals("Replacement Heifer", 259), 16, 11); }, 48, 1e-12},
    {"VitaminAHeifer260", [] { return cell(minerals("Replacement Heifer", 260), 16, 11); }, 66, 1e-12},
    {"CalfIronMilkOnly", [] { return cell(calf_minerals(false), 11, 11); }, 120, 1e-12},
    {"CalfIronWithDryFeed", [] { return cell(calf_minerals(true), 11, 11); }, 60, 1e-12},
    {"CalfPhosphorusMilkOnly", [] { return cell(calf_minerals(false), 2, 11); }, 7.5 * 1.2 / 0.9, 1e-12},
    {"CalfVitaminA", [] { return cell(calf_minerals(true), 16, 11); }, 0.11 * 45, 1e-12},
    {"CalciumSupply", [] { return cell(one_feed_minerals("Dry Cow"), 1, 12); }, 80, 1e-9},
    {"CalciumAbsorbable", [] { return cell(one_feed_minerals("Dry Cow"), 1, 13); }, 48, 1e-9},
    {"CalciumConcentration", [] { return cell(one_feed_minerals("Dry Cow"), 1, 15); }, 0.008, 1e-12},
    {"ZincSupply", [] { return cell(one_feed_minerals("Dry Cow"), 14, 12); }, 500, 1e-9},
    {"ZincConcentration", [] { return cell(one_feed_minerals("Dry Cow"), 14, 15); }, 50, 1e-9},
    {"CalfAbsorbsAll", [] { return cell(one_feed_minerals("Young Calf"), 1, 13); }, 80, 1e-9},
    // Diet evaluation.
    {"LactatingGains", [] { return balance("Lactating Cow", 5.12).NRESWTCHG; }, 1.0, 1e-12},
    {"LactatingLoses", [] { return balance("Lactating Cow", -4.92).NRESWTCHG; }, -1.0, 1e-12},
    {"DryCowGains", [] { return balance("Dry Cow", 6.4).NRESWTCHG; }, 1.0, 1e-12},
    {"HeiferNoChange", [] { return balance("Replacement Heifer", 6.4).NRESWTCHG; }, 0, 0},
    // MP from a reserve loss of 1 kg/day at 150 g protein a kg: 1 x 150 x 0.67; none on a gain.
    {"MpFromReserveLoss", [] { return diet_two([](Model& m) { m.NNELTOTAL = 30 - 4.92, m.NNEMREQ = 30, m.NPGAINCONT = 150; }).NMPRESLOSS; }, 100.5, 1e-9},
    {"MpNoneOnReserveGain", [] { return diet_two([](Model& m) { m.NNELTOTAL = 35, m.NNEMREQ = 30, m.NPGAINCONT = 150; }).NMPRESLOSS; }, 0, 0},
    // Milk the MP allows, its growth term taken in: 30 x (1000 + 1000 + 100 - 600 - 300) / 1500.
    {"MilkByMpLessGrowth", [] { return diet_two([](Model& m) { m.NMILKYLD = 30, m.NMPRUP = 1, m.NMPBACT = 1000, m.NMPENDO = 100, m.NMPMAINT = 600, m.NMPGROW = 300, m.NMPLACT = 1500; }).NMILKBYMP; }, 24, 1e-9},
    // Calf cold stress: a temperature on a boundary belongs to the colder row.
    {"CalfCold16", [] { return calf_cold(16); }, 0, 0},
    {"CalfCold15", [] { return calf_cold(15); }, 0.13, 0},
    {"CalfCold10", [] { return calf_cold(10); }, 0.27, 0},
    {"CalfCold0", [] { return calf_cold(0); }, 0.54, 0},
    {"CalfColdMinus5", [] { return calf_cold(-5); }, 0.68, 0},
    {"CalfColdMinus10", [] { return calf_cold(-10); }, 0.86, 0},
    {"CalfColdMinus15", [] { return calf_cold(-15); }, 0.94, 0},
    {"CalfColdMinus20", [] { return calf_cold(-20); }, 1.08, 0},
    {"CalfColdMinus25", [] { return calf_cold(-25); }, 1.21, 0},
    {"CalfColdMinus30", [] { return calf_cold(-30); }, 1.34, 0},
    // Fibre and carbohydrate limits.
    {"NfcMin", [] { return limits(30, 19).Req_NFCmin; }, 8.36, 1e-9},
    {"NfcMax", [] { return limits(30, 19).Req_NFCmax; }, 9.68, 1e-9},
    {"NdfMin", [] { return limits(30, 19).Req_NDFmin; }, 5.5, 1e-9},
    {"AdfMin", [] { return limits(30, 19).Req_ADFmin; }, 3.74, 1e-9},
    {"EeMin", [] { return limits(30, 19).Req_EEmin; }, 440, 1e-9},
    {"EeMax", [] { return limits(30, 19).Req_EEmax; }, 1100, 1e-9},
    {"NdfMinForage15", [] { return limits(30, 15).Req_NDFmin; }, 7.26, 1e-9},
    {"AdfMinForage15", [] { return limits(30, 15).Req_ADFmin; }, 4.62, 1e-9},
    {"NfcMaxForage15", [] { return limits(30, 15).Req_NFCmax; }, 8.8, 1e-9},
    {"ForageShareCut", [] { return limits(30, 18.6).Req_NDFmin; }, 22 * 0.27, 1e-9},
    // Forage-NDF rows 16 to 18 of the table (NDF, ADF minimum and NFC maximum, % of 22 kg); the NFC
    // maximum of a dry cow, whom no milk band lifts above the table.
    {"NdfMinForage16", [] { return limits(30, 16.5).Req_NDFmin; }, 6.82, 1e-9},
    {"AdfMinForage16", [] { return limits(30, 16.5).Req_ADFmin; }, 4.4, 1e-9},
    {"NfcMaxForage16", [] { return limits(0, 16.5).Req_NFCmax; }, 8.36, 1e-9},
    {"NdfMinForage17", [] { return limits(30, 17.5).Req_NDFmin; }, 6.38, 1e-9},
    {"AdfMinForage17", [] { return limits(30, 17.5).Req_ADFmin; }, 4.18, 1e-9},
    {"NfcMaxForage17", [] { return limits(0, 17.5).Req_NFCmax; }, 8.8, 1e-9},
    {"AdfMinForage18", [] { return limits(30, 18.5).Req_ADFmin; }, 3.96, 1e-9},
    {"NfcMaxForage18", [] { return limits(0, 18.5).Req_NFCmax; }, 9.24, 1e-9},
    {"DryCowNfcMin", [] { return limits(0, 19).Req_NFCmin; }, 6.6, 1e-9},
    {"DryCowNfcMax44", [] { return limits(0, 19).Req_NFCmax; }, 9.68, 1e-9},
    {"DryCowNfcMax50", [] { return limits(0, 19, 50).Req_NFCmax; }, 11, 1e-9},
    {"DryCowNoFat", [] { return limits(0, 19).Req_EEmax; }, 0, 0},
    {"Milk25FirstBand", [] { return limits(25, 19).Req_NFCmin; }, 7.7, 1e-9},
    {"Milk45ThirdBand", [] { return limits(45, 19).Req_EEmax; }, 1320, 1e-9},
    {"Milk46FourthBand", [] { return limits(46, 19).Req_EEmax; }, 1540, 1e-9},
};

// One test instance per kFigures row.
class WorkedFigure : public ::testing::TestWithParam<Figure> {};

TEST_P(WorkedFigure, Agrees) {
  const Figure& f = GetParam();
  // f.value() builds its model here, so a figure's setup cost and any failure stay within its own
  // test.
  EXPECT_NEAR(f.value(), f.expected, f.tolerance);
}

// ValuesIn copies each Figure. RowName supplies the instance names.
INSTANTIATE_TEST_SUITE_P(Figures, WorkedFigure, ::testing::ValuesIn(kFigures), test::RowName());

TEST(ConditionScoreText, DaysAndEdges) {
  const struct {
    double days, balance;
    const char* text;
  } rows[] = {{305, 1, "Days required for a CS increase: 305"},
              {305.5, 1, "Days required for a CS increase: > 305"},
              {152.5, 1, "Days required for a CS increase: 153"},
              {-400, -1, "Days required for a CS decrease:> 305"},
              {-122.9, -1, "Days required for a CS decrease: 123"},
              {1000000, 0, "Days required for a CS increase: > 305"}};
  // Each failure is labelled with its day count.
  for (const auto& row : rows) EXPECT_EQ(cs_text(row.days, row.balance).CCSCHANGE, row.text) << row.days;
  Model heifer;
  // A heifer gets the fixed sentence whatever its balance, with no partition cell set.
  heifer.CANIMTYPE = "Replacement Heifer", heifer.NDMITOT = 10;
  heifer.DIETEVALTWOCOMPUTATIONS();
  EXPECT_EQ(heifer.CCSCHANGE, "No CS changes are foreseen for heifers.");
}

// ---- The run as a whole ----

class EvaluationRun : public ::testing::Test {
 protected:
  // Declared before `scope`, so it is built first and destroyed last.
  test::RecordingChannel channel;
  // While `scope` lives, the models' message boxes land in `channel`, as the boxes() checks show.
  ScopedUserChannel scope{channel};
  // A fresh copy for each test, so tests that mutate runs do not affect others. runs[0] builds a
  // "Lactating Cow" model.
  std::vector<test::Nrc01Run> runs = test::nrc01_runs();
};

TEST_F(EvaluationRun, ZeroTotalOrNoFeedWarnsAndComputesNothing) {
  // Two identical messages are queued, one for each construction below, in construction order.
  channel.expect("There was no dry matter entry...").expect("There was no dry matter entry...");
  // A zero total and a library with fields but no rows each raise the dry-matter warning.
  const Model zero(runs[0].feeds, 0.0, runs[0].description, {}, {1, 2}, false);
  const Model empty({runs[0].feeds.fields, {}}, 20.0, runs[0].description, {}, {1, 2}, false);
  // Exactly one box per model, with the "Warning..." caption and no owner.
  ASSERT_EQ(channel.boxes().size(), 2u);
  EXPECT_EQ(channel.boxes()[0].caption, "Warning...");
  EXPECT_FALSE(channel.boxes()[0].has_owner);
  // Both models return before any step. The type, ME total, report, requirement table and
  // DMITAHMIN all stay at their defaults.
  for (const Model* m : {&zero, &empty}) {
    EXPECT_TRUE(m->CANIMTYPE.empty());
    EXPECT_EQ(m->NMETOTAL, 0.0);
    EXPECT_TRUE(m->SREPORT.empty());
    EXPECT_TRUE(m->ABMREQM.empty());
    EXPECT_EQ(m->DMITAHMIN, 0.0);
  }
}

TEST_F(EvaluationRun, NegativeTotalRunsAndCallerRowsStayUnchanged) {
  const auto before = runs[0].feeds.rows;
  // A negative total raises no warning and is kept as given in NDMICURR.
  const Model m(runs[0].feeds, -5.0, runs[0].description, {}, {}, false);
  EXPECT_TRUE(channel.boxes().empty());
  EXPECT_EQ(m.CANIMTYPE, "Lactating Cow");
  EXPECT_EQ(m.NDMICURR, -5.0);
  // The caller's feed rows are unchanged after construction.
  EXPECT_EQ(runs[0].feeds.rows, before);
  const Model calf(runs[3].feeds, runs[3].total, runs[3].description, {}, {}, false);
  // The calf run likewise leaves its rows equal to a freshly loaded library, while the model's own
  // copy gains a non-zero CCP on feed 3.
  EXPECT_EQ(runs[3].feeds.rows, test::nrc01_runs()[3].feeds.rows);
  EXPECT_NE(calf.AFEEDS[2].CCP, 0.0);  // the model's own copy took the hay's protein
}

TEST_F(EvaluationRun, ZeroWeightsAndShortOrLongDescriptionsLeaveEveryMemberFinite) {
  // Descriptions shorter than the 32-slot layout, with zero weights, negative values, or two extra
  // trailing entries.
  const std::vector<std::vector<DbfValue>> descriptions = {
      {std::string("Lactating Cow"), std::string("0"), std::string("0"), std::string("250"), std::string("3")},
      {std::string("Replacement Heifer"), std::string("10"), std::string("0")},
      {std::string("Dry Cow")},
      {std::string("Young Calf"), std::string("0"), std::string("-40"), std::string("-100")},
      {std::string("Young Calf"), std::string("40"), std::string("10"), std::string("300"), std::string("ignored"),
       std::string("ignored")},
  };
  for (const auto& d : descriptions) {
    // Every description is paired with every ration, so a description type that differs from the
    // ration's original type is tried too.
    for (std::size_t run = 0; run < runs.size(); ++run) {
      const Model m(runs[run].feeds, runs[run].total, d, {}, {}, false);
      for (const auto& [name, value] : members_of(m)) {
        // d[0] is always a string in these rows, so std::get<std::string> names the type in the
        // message.
        EXPECT_TRUE(std::isfinite(value)) << std::get<std::string>(d[0]) << " on ration " << run << ": " << name;
      }
    }
  }
  // A longer description is read to its layout's length only.
  auto calf = runs[3].description;
  // Pads the calf description to 40 slots of "99". Any read past the layout into NAGE would show
  // as a non-zero age.
  calf.resize(40, std::string("99"));
  const Model m(runs[3].feeds, runs[3].total, calf, {}, {}, false);
  EXPECT_EQ(m.NAGE, 0.0);
}

TEST_F(EvaluationRun, FeedColumnsFoundByName) {
  // A library whose fields come in another order still evaluates the same.
  auto moved = runs[1].feeds;
  // Columns 6 and 12 are swapped in every row and in the field list together, so each value keeps
  // its name. Equal results then show that columns are found by field name, not position.
  for (auto& row : moved.rows) std::swap(row[6], row[12]);
  std::swap(moved.fields[6], moved.fields[12]);
  const Model a(runs[1].feeds, runs[1].total, runs[1].description, {}, {}, false);
  const Model b(moved, runs[1].total, runs[1].description, {}, {}, false);
  // Exact equality is expected, not a tolerance, since the same values feed the same arithmetic.
  EXPECT_EQ(a.NNELTOTAL, b.NNELTOTAL);
  EXPECT_EQ(a.NTOTCP, b.NTOTCP);
  // A missing column reads 0.
  auto missing = runs[1].feeds;
  for (auto& name : missing.fields) {
    // Renaming CP removes it from the library, so every feed reads 0 protein and the total protein
    // is exactly zero.
    if (name == "CP") name = "XX";
  }
  const Model c(missing, runs[1].total, runs[1].description, {}, {}, false);
  EXPECT_EQ(c.NTOTCP, 0.0);
}

}  // namespace
}  // namespace zelk::nrc
