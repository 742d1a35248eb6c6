// The NRC 2001 dairy-cattle requirement model: from an animal description it computes the daily
// requirements of dry matter, energy, protein, fibre, minerals and vitamins of a young calf, a
// replacement heifer, a lactating cow or a dry cow, and turns them into requirement rows with an
// animal description, or into a text report.
//
// The steps read and write the members below by name and run in a fixed order (each reads what the
// earlier ones wrote), so the members are public: the steps can be checked one by one against the
// published worked figures. Callers use run_nrc2001() or the constructor and read the results.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "models/nrc/nrc2001_inputs.h"

namespace zelk::nrc {

// One row of AMINTABLE: label, unit text and the columns 3 to 11 (fecal, urinary, sweat, other,
// maintenance total, pregnancy, lactation, growth, daily total).
struct MineralRow {
  std::string label;
  std::string unit;
  std::array<double, 9> cells{};
  double& col(int column) { return cells[static_cast<std::size_t>(column - 3)]; }
  double col(int column) const { return cells[static_cast<std::size_t>(column - 3)]; }
  double total() const { return col(11); }
};

class NRDAIRYCATLE01 {
 public:
  NRDAIRYCATLE01() = default;
  // Reads the inputs the animal type needs and runs the type's computations in their order.
  explicit NRDAIRYCATLE01(const Nrc2001Inputs& inputs);

  void read_inputs(const Nrc2001Inputs& inputs);
  void compute();

  // Computation steps, in the order compute() runs them.
  void CALFCOMPUTATIONS();
  void PREGNANCYCOMPUTATIONS();
  void LACTATIONCOMPUTATIONS();
  void TARGETWEIGHTSCOMPUTATIONS();
  void DRYMATTERINTAKECOMPUTATIONS();
  void MAINTENANCECOMPUTATIONS();
  void MUHTELIF_TRANSFORMS();
  void RESERVESCOMPUTATIONS();
  void GROWTHCOMPUTATIONS();
  void PROTEIN_REQUIRS();
  void NE_REQUIRS();
  void NDF_ADF_NFC_REG();
  void MINERALCOMPUTATIONS();

  double NEMA_CALC() const;
  double NEGA_CALC() const;
  double NEMA_TOTCALC(double me) const;

  // Row mode: builds ABMREQM and AANIDESC for the animal type and sets LDDEG; an unknown type builds
  // nothing.
  void build_rows();
  void REQ_LCATLE();
  void REQ_DRYCATLE();
  void REQ_CALF();
  void REQ_RHEIFER();
  std::vector<std::string> DESC_LCATLE() const;
  std::vector<std::string> DESC_DRYCATLE() const;
  std::vector<std::string> DESC_CALF() const;
  std::vector<std::string> DESC_RHEIFER();

  // Results of row mode.
  RowList ABMREQM;
  std::vector<std::string> AANIDESC;
  bool LDDEG = false;

  // Inputs.
  std::string CANIMTYPE;
  double NCALFLW = 0, NCALFTEMP = 0, NADGWANT = 0;
  std::string CCALFFEED;
  bool LADGMODEL = false;
  double NAGE = 0, NBW = 0, NSBW = 0, NAFC = 0, NCI = 0;
  int NDAYSPREG = 0, NDIM = 0, NLACTNO = 0;
  double NBCS = 0;  // 1 to 5; a half score is a step on the 9-point scale
  double NMW = 0, NCBW = 0;
  bool LMWFROMBREED = false, LCBWFROMMW = false;
  std::string CBREED;
  double NMILK = 0, NMILKFAT = 0, NMILKPROT = 0, NLACTOSE = 0;
  bool LTRUEPROT = false;
  double NTEMP = 0, NPREVTEMP = 0, NWIND = 0;
  bool LGRAZING = false;
  std::string CTOPOGRAPHY;
  double NDISTANCE = 0;
  unsigned NTRIPS = 0;
  std::string CCOAT, CHEATSTRESS;
  double NHAIRDEPTH = 0;
  int LNIGHTCOOL = 0;
  double NFORNDF = 0, NDIETEE = 0, NDIETTDN = 0, NTDNFRAC = 0;

  // Intake and diet energy.
  double NNEMA = 0, NDMITEMPF = 0, NDMICOATF = 0, NDMIHEIFK = 0, NNEMADIV = 0;
  double NDMILACT = 0, NDMIDRY = 0, NDMIHEIF = 0, NNEGINTAKE = 0, NDMI = 0;
  // Maintenance and environment.
  double NTDNUNDISC = 0, NTDNINTAKE = 0, NINTAKEMULT = 0, NDISCOUNT = 0, NMEINTAKE = 0, NNEMAINTAKE = 0;
  double NNELINTAKE = 0, NKG = 0, NKM = 0, NDMICALC = 0, NENDCP = 0, NMPENDO = 0, NMPENDOREQ = 0, NMCP = 0;
  double NNEMCOEF = 0;
  int NBCS9 = 0;
  double NCOMP = 0, NACCLIM = 0, NNEMACT = 0, NNEMBASE = 0, NDMMAINT = 0, NNEGABOVE = 0, NREHP = 0;
  double NSA = 0, NHE = 0, NAGEDAYS = 0, NMUD = 0, NTI = 0, NEI = 0, NINSUL = 0, NLCT = 0;
  double NMECS = 0, NNEMCS = 0, NHEATF = 0, NDMMAINTTOT = 0, NDMPREG = 0, NNEGAVAIL = 0;
  double NNELMAINT = 0, NMEMAINT = 0, NMPMAINT = 0;
  // Target weights and growth.
  double NAGE1C = 0, NAGE2C = 0, NAGE3C = 0, NAGEBRED = 0;
  double NTWBRED = 0, NTW1C = 0, NTW2C = 0, NTW3C = 0;
  double NADGBRED = 0, NADG1C = 0, NADG2C = 0, NADG3C = 0, NTARGETADG = 0;
  double NSRWSCALE = 0, NEQSBW = 0, NEQEBW = 0, NSWG = 0, NEQEBG = 0, NSWGNE = 0;
  double NRE = 0, NNEGREQ = 0, NMEGROWTH = 0, NNPG = 0, NMPGROWTH = 0, NEFFNPG = 0;
  double NADGNE = 0, NADGNEPREG = 0, NTADG = 0, NTADGPREG = 0;
  // Pregnancy and lactation.
  double NCW = 0, NADGPREG = 0, NMEPREG = 0, NNELPREG = 0, NMPPREG = 0;
  double NNELPERKG = 0, NNELLACT = 0, NMILKPROTYLD = 0, NMILKFATYLD = 0, NFCM = 0, NMPLACT = 0;
  // Body reserves, indexed by the 9-point score (element 0 unused).
  std::array<double, 10> ARELEBW{}, AEBW{}, AFATFRAC{}, AFATKG{}, APROTFRAC{}, APROTKG{}, ABODYE{};
  double NEBW5 = 0, NELOSS = 0, NEGAIN = 0, NNELFROMLOSS = 0, NNELFORGAIN = 0;
  // Totals, fibre and NFC.
  double NMPBACT = 0, NMPFROMRUP = 0, NMINNDF = 0, NMINADF = 0, NMAXNFC = 0;
  double NNELTOTAL = 0, NNEMHEIF = 0, NNEGHEIF = 0, NMEHEIF = 0;
  double NMPREQ = 0, NRDPREQ = 0, NRUPREQ = 0, NCPREQ = 0;
  double NNDFKG = 0, NADFKG = 0, NNFCMINKG = 0, NNFCMAXKG = 0, NEEMINGD = 0, NEEMAXGD = 0;
  // Calf.
  double NCALFSTARTDMI = 0, NCALFCOLDF = 0;
  double NCALFMEREQ = 0, NCALFNEMREQ = 0, NCALFNEGREQ = 0, NCALFDEREQ = 0, NCALFCPREQ = 0;
  // Minerals and vitamins, rows 1 to 18 at indexes 0 to 17.
  std::vector<MineralRow> AMINTABLE;

  bool is_cow() const { return CANIMTYPE == kLactatingCowText || CANIMTYPE == kDryCowText; }
  bool is_heifer() const { return CANIMTYPE == kReplacementHeifer; }
  const MineralRow& mineral(int row) const { return AMINTABLE[static_cast<std::size_t>(row - 1)]; }

 private:
  void add_cow_rows(bool potassium_first);
};

}  // namespace zelk::nrc
