// The NRC beef-cattle requirement model (2000 update): from an animal description it computes the daily
// intake, net and metabolisable energy, protein, minerals and vitamins of young and fattening cattle,
// lactating and dry beef cows, breeding heifers and breeding bulls, and turns them into requirement rows
// with an animal description, or into a text report.
//
// The steps read and write the members below by name and run in a fixed order (each reads what the
// earlier ones wrote), so the members are public: each step can be checked against the published worked
// figures. Everything is computed in double.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "models/nrc/beef_inputs.h"

namespace zelk::nrc {

inline constexpr const char* kBeefTag = "NRC_BC_01";

class NR_BEEF_CATLE {
 public:
  NR_BEEF_CATLE() = default;
  // Reads the inputs and runs every step the animal type needs.
  explicit NR_BEEF_CATLE(const BeefInputs& inputs);

  // The pages read into the members (the run's step 6), then the steps of steps 7 and 8.
  void read_inputs(const BeefInputs& inputs);
  void compute();

  // Metabolisable energy of the ration, Mcal/kg DM, from its TDN.
  double ration_me() const { return NRTSBMO * 4.409 * 0.82; }
  double NEMA_CALC() const;
  double NEGA_CALC() const;
  void LACTATION_REQUIRS();
  void PREGNANCY_REQUIRS();
  void GROWTH_ENPRO_REQUIRS();
  void DMI_REQUIREMENTS();
  void ENERGY_REQUIRS();
  double TOP_NEREQ_CALC(double nem_req, double neg_req);
  void PROTEIN_REQUIRS();
  void MIN_REQUIRS_CA();
  void MIN_REQUIRS_P();
  void VMIN_REQUIRS();
  double PRED_RUMEN_PH() const;
  double NE() const { return _NE; }

  // Row mode: the type's rows and description, LDDEG set.
  void build_rows();
  void RR_GROW_FINISH();
  void RR_BEEF_COW();
  void RR_PREG_RHEIFER();
  void RR_GBREED_BULL();
  std::vector<std::string> DESC_GROW_FINISH() const;
  std::vector<std::string> DESC_BEEF_COW() const;
  std::vector<std::string> DESC_PREG_RHEIFERS() const;
  std::vector<std::string> DESC_BREED_BULL() const;

  // Vitamins A and D as daily amounts (the table holds them per kg of dry matter).
  double vitamin_a_per_day() const { return AMINVIT[12] * NDMI; }
  double vitamin_d_per_day() const { return AMINVIT[13] * NDMI; }
  bool pregnant() const { return NGEBELIKSURESI > 0; }

  // Results of row mode.
  RowList ABMREQM;
  std::vector<std::string> AANIDESC;
  bool LDDEG = false;
  double _NE = 0;

  // Inputs (page 1 and the type).
  int NHAYTIP = 0;
  unsigned NYAS = 0;
  std::string CCINSIYET, CGENOTIP;
  double NCANAG = 0, NSBW = 0, NKONSKOR = 0, NBSAGIR = 0, NFSBW = 0, NICAARTISI = 0, NSWG = 0;
  double NSRW = 0, NHEDYAGDUZ = 0, NSEXFAC = 0, NIRKNEM = 0, NDMIIRK = 0;
  // Page 2.
  bool LOTLAK = false, LIONOFOR = false, LIMPLANT = false;
  double NARZDUR = 0, NGUSIZE = 0, NIPM = 0, NOTLAKTDN = 0, NOTSURE = 0, NNOANI = 0, NOTDMH = 0, NOTKUTLE = 0;
  double NDNEY = 0, NDNEV = 0, NRTSBMO = 0, NNEMA = 0, NNEGA = 0, NMVERIM = 0, NRTIPI = 0;
  // Page 3.
  double NCEVSIC = 0, NONCEASO = 0, NHSFAC = 0, NZEMCAMMIK = 0, NDERIKILDUR = 0, NDERKAL = 0;
  double NRUZGHIZI = 0, NEFEKKILUZ = 0;
  bool LSICAKSTRES = false, LGECESERIN = false;
  // Page 4.
  unsigned NGEBELIKSURESI = 0;
  double NSUTVERIMSURESI = 0, NLAKSAYISI = 0, NPIKSUTVERIMI = 0, NPIKVERIMZAMANI = 0, NLAKSURESI = 0;
  double NSUTYAGI = 0, NSUTPPROTEINI = 0, NSUTSNF = 0, NDKULYASI = 0, NBUZAGARALIGI = 0, NBEKBUZDOGAG = 0;

  // Energy.
  double NLACTFAC = 0, NCOMPFAC = 0, NNEMBASAL = 0, NNEMACT = 0, NKATKIFAC = 0, NFFM = 0;
  double NSA = 0, NHE = 0, NEI = 0, NTI = 0, NIN = 0, NLCT = 0, NMECS = 0, NNEMCS = 0;
  double NNEMREQ = 0, NNEMDM = 0, NMERU = 0;
  // Intake.
  double NDMITEMP = 0, NDMIEQW = 0, NDMI = 0, NTDNI = 0, NDEI = 0, NMEI = 0, NENDF = 0;
  // Growth, pregnancy and lactation.
  double NEBG = 0, NEQSBW = 0, NEQEBW = 0, NRE = 0, NNEGREQ = 0, NNPGROW = 0, NMPGROW = 0, NBEKARTIS = 0;
  double NNEMPREG = 0, NMPPREG = 0, NGEBARTIS = 0, NCONCW = 0;
  double NMILKY = 0, NMILKE = 0, NNELACT = 0, NNELREQ = 0, NMILKYREQ = 0, NMPLACT = 0;
  // Protein.
  double NMPMAINT = 0, NMPREQ = 0, NMCP = 0, NMCPMP = 0, NRUPREQ = 0, NRDPREQ = 0, NCPREQ = 0, NCPDMI = 0;
  // Minerals and vitamins; AMINVIT entries 1-4 (Mg, K, Na, S, g/day) and 12-13 (vitamins A and D per kg
  // of dry matter), index 0 unused.
  double NCAREQ = 0, NPREQ = 0;
  std::array<double, 14> AMINVIT{};

 private:
  void add_rows(const std::vector<const char*>& names);
};

}  // namespace zelk::nrc
