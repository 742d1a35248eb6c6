// The NRC 2001 dairy ration evaluation: one hand-made ration for one animal set against the published
// NRC (2001) dairy-cattle standard. The constructor does the whole evaluation: it unpacks the animal
// description, runs the animal type's computations in their fixed order (each step reads what the
// steps before it wrote), writes the report and builds the requirement rows. The caller reads SREPORT,
// ABMREQM and DMITAHMIN; nothing runs after the constructor.
//
// The members are public under the model's own variable names so that each step can be checked alone
// against the worked figures. Every member starts as 0, false, the empty text or an empty array.
//
// Unlike the requirement model NRDAIRYCATLE01, which works from an animal description alone, this one
// evaluates a given ration: the energy of every feed, the ration's energy, protein, amino-acid,
// mineral and vitamin supply and the balances against the requirements.
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "models/model_report.h"
#include "platform/dbf/dbf_types.h"

namespace zelk::nrc {

// The library's numeric columns of a feed row, in field order; CODE is column 1, the others 6 to 95.
#define ZELK_NRC01_FEED_NUMBERS(X)                                                                      \
  X(CODE) X(DM) X(TDN) X(PAF) X(DE) X(NDF) X(ADF) X(LIGNIN) X(CP) X(NDFIP) X(ADFIP) X(PRTA) X(PRTB)     \
  X(PRTC) X(KD) X(RUPDIGEST) X(EE) X(ASH) X(CA) X(CABIO) X(P) X(PBIO) X(MG) X(MGBIO) X(K) X(KBIO) X(NA) \
  X(NABIO) X(CL) X(CLBIO) X(S) X(SBIO) X(CO) X(COBIO) X(CU) X(CUBIO) X(I) X(IBIO) X(FE) X(FEBIO) X(MN)  \
  X(MNBIO) X(SE) X(SEBIO) X(ZN) X(ZNBIO) X(ARG) X(HIS) X(ILE) X(LEU) X(LYS) X(MET) X(CYS) X(PHE) X(THR) \
  X(TRP) X(VAL) X(VITA) X(VITD) X(VITE) X(NFCDIGEST) X(CPDIGEST) X(NDFDIGEST) X(FATDIGEST) X(CDM)       \
  X(CGE) X(CDE) X(CMEG) X(CME_CGE) X(CNEM) X(CNEG) X(CCP) X(CDCP) X(CEE) X(CASH) X(TDN_ACTX) X(MENG)   \
  X(NEL) X(MEFORNEG) X(NEM) X(NEG) X(DISCDE) X(ME3X) X(NEL3X) X(NEL4X) X(NEM3X) X(NEG3X) X(KP)         \
  X(KD_KD_KP) X(STARCH) X(SUGAR)

// One feed of the ration: the library record (texts as stored, blank-filled) with the feed's daily dry
// matter (column 96) and price (column 97).
struct Nrc01Feed {
  std::string FEEDNAME, CATEGORY, ENEQCLASS, FORAGEDESC;
#define ZELK_NRC01_MEMBER(name) double name = 0.0;
  ZELK_NRC01_FEED_NUMBERS(ZELK_NRC01_MEMBER)
#undef ZELK_NRC01_MEMBER
  double DMFED = 0.0;  // column 96, kg DM/day
  double PRICE = 0.0;  // column 97
};

// The ration as the window passes it: library records with the names of their fields (so a library
// whose definitions were edited still evaluates right), each followed by its kg DM/day and price.
// A field the records lack reads 0 (a text field the empty text).
struct Nrc01FeedRows {
  std::vector<std::string> fields;
  std::vector<std::vector<DbfValue>> rows;
};

// One record of the ration as a feed row; a missing or unreadable column is 0 (or empty).
Nrc01Feed nrc01_feed(const std::vector<std::string>& fields, const std::vector<DbfValue>& row);

// A row of the mineral and vitamin table: name, unit text and columns 3 to 15 at their own numbers.
struct Nrc01MineralRow {
  std::string name;
  std::string unit;
  std::array<double, 16> col{};  // col[3] .. col[15]; col[0..2] unused
};

// A cell of the partition table: empty, a label or a number.
using Nrc01Cell = DbfValue;

class NRC_DAIRYCATLE_2001 {
 public:
  // An object with every member at its starting value, for checking one step alone.
  NRC_DAIRYCATLE_2001();
  // The whole evaluation. A total of 0 or no feed row: the "There was no dry matter entry..." notice
  // and nothing else. The report's head is dated by `clock` (the local time when unset).
  NRC_DAIRYCATLE_2001(const Nrc01FeedRows& feeds, double total_dm, const std::vector<DbfValue>& description,
                      const std::vector<std::string>& description_lines, const std::vector<int>& report_keys,
                      bool estimate, const ReportClock& clock = {});

  // Animal description.
  void GETANIDESCS(const std::vector<DbfValue>& description);
  static double MW_FROM_BREED(const std::string& breed);
  double CBW_FROM_MW() const;

  // Computations, in the order of the run.
  void COMPUTEENERGYVALUES();
  void ENERGYANDPROTEINSUPPLYCOMPUTATIONS();
  void AMINOACIDCOMPUTATIONS();
  void DRYMATTERINTAKECOMPUTATIONS();
  void MAINTENANCECOMPUTATIONS();
  void GROWTHCOMPUTATIONS();
  void TARGETWEIGHTSCOMPUTATIONS();
  void PREGNANCYCOMPUTATIONS();
  void LACTATIONCOMPUTATIONS();
  void RESERVESCOMPUTATIONS();
  void MINERALCOMPUTATIONS();
  void CALFCOMPUTATIONS();
  void DIETEVALONECOMPUTATIONS();
  void DIETEVALTWOCOMPUTATIONS();
  void NDF_ADF_NFC_REQUIREMENTS();
  // The report: the head, then the intake-estimate block or the ticked sections in key order.
  void REPORT();
  void REPORTDETAIL();
  void REPORTACTUAL();
  void REPORTSUM();             // key 1
  void REPORTCALF();            // key 1, young calf
  void REPORTENANDPRSUPPLY();   // key 2
  void REPORTDAASUPLY();        // key 3
  void REPORTDMIREQ();          // key 4
  void REPORTMAINT();           // key 5
  void REPORTGROWTH();          // key 6
  void REPORTTWANDADG();        // key 7
  void REPORTPREGNANCY();       // key 8
  void REPORTLACTATION();       // key 9
  void REPORTRESERVES();        // key 10
  void REPORTMINWIT();          // key 11
  // The requirement rows of the animal type in ABMREQM (another type leaves ABMREQM as it was).
  void SETREQUIRARRAY();
  void REQ_CALF();
  void REQ_RHEIFER();
  void REQ_LCATLE();
  void REQ_DRYCATLE();

  // Type tests: a type matches a listed text when it begins with it.
  bool is_type(const char* type) const;
  bool is_calf() const;
  bool is_heifer() const;
  bool is_lactating() const;
  bool is_dry() const;

  // Partition-table number (0 for an empty or label cell); rows 1-6 and columns 1-8.
  double part(int row, int column) const;
  void set_part(int row, int column, Nrc01Cell value);
  // Mineral table rows 1-18.
  Nrc01MineralRow& mineral(int row) { return AMINWIT[static_cast<std::size_t>(row - 1)]; }
  const Nrc01MineralRow& mineral(int row) const { return AMINWIT[static_cast<std::size_t>(row - 1)]; }

  // Exported results.
  std::string SREPORT;
  RowList ABMREQM;
  double DMITAHMIN = 0;

  // Constructor arguments.
  std::vector<Nrc01Feed> AFEEDS;
  int NFEEDS = 0;
  double NDMITOT = 0;
  std::vector<std::string> ADESCLINES;
  std::vector<int> AREPKEYS;
  bool LESTIMATE = false;
  std::tm REPORTTIME{};  // the date and time of the report's head

  // Animal description.
  std::string CANIMTYPE, CBREED, CCOAT, CHEATSTRESS, CTERRAIN;
  bool LADGMODEL = false, LCBWFROMMW = false, LGRAZING = false, LMWBREED = false, LNIGHTCOOL = false;
  double NADGENTER = 0, NAGE = 0, NBW = 0, NCALFBW = 0, NCALFTEMP = 0, NCBW = 0;
  int NCALVAGE = 0, NCALVINT = 0, NDAYSPREG = 0, NDIM = 0, NLACTNO = 0, NTRIPS = 0;
  double NCS = 0;  // 1 to 5 in halves
  double NHAIRDEPTH = 0, NLACTOSEP = 0, NMILKFATP = 0, NMILKTPP = 0, NMILKYLD = 0, NMW = 0;
  double NPREVTEMP = 0, NTEMP = 0, NWALKDIST = 0, NWINDSPEED = 0;

  // Feed energy.
  double NDIETNEC = 0, NDISCOUNT = 0, NDMNOCALF = 0, NEEPCT = 0, NINTAKEMULT = 0, NMETOTAL = 0;
  double NNELTOTAL = 0, NNFCKG = 0, NTOTNEG = 0, NTOTNEM = 0;

  // Energy and protein supply.
  std::vector<double> AFEEDADFS, AFEEDCP, AFEEDDM, AFEEDDTDN, AFEEDKP, AFEEDNDFS, AFEEDRDP, AFEEDRUP, AFEEDTDN;
  double NECP = 0, NMCP = 0, NMPENDO = 0, NMPENDOREQ = 0, NNEGPERME = 0, NNEMPERME = 0, NRUPDIG = 0;
  double NTDN1X = 0, NTOTADF = 0, NTOTCP = 0, NTOTDM = 0, NTOTDRUP = 0, NTOTDTDN = 0, NTOTNDF = 0;
  double NTOTRDP = 0, NTOTRUP = 0, NTOTTDN = 0;

  // Amino acids.
  double NARGDAA = 0, NARGFLOW = 0, NARGPCTMP = 0, NHISDAA = 0, NHISFLOW = 0, NHISPCTMP = 0;
  double NILEDAA = 0, NILEFLOW = 0, NILEPCTMP = 0, NLEUDAA = 0, NLEUFLOW = 0, NLEUPCTMP = 0;
  double NLYSDAA = 0, NLYSFLOW = 0, NLYSPCTMP = 0, NMETDAA = 0, NMETFLOW = 0, NMETPCTMP = 0;
  double NPHEDAA = 0, NPHEFLOW = 0, NPHEPCTMP = 0, NTHRDAA = 0, NTHRFLOW = 0, NTHRPCTMP = 0;
  double NVALDAA = 0, NVALFLOW = 0, NVALPCTMP = 0;
  double NEAAFLOW = 0, NEAARUP = 0, NMPBACT = 0, NMPRUP = 0;

  // Dry-matter intake.
  double NDMIDRY = 0, NDMIHCONST = 0, NDMIHDIV = 0, NDMIHEIF = 0, NDMILACT = 0, NDMIMUDF = 0;
  double NDMIPRED = 0, NDMITEMPF = 0;

  // Maintenance.
  int NAGEDAYS = 0, NCS9 = 0;
  double NCOATINS = 0, NCOMP = 0, NDMIMAINT = 0, NDMIPREG = 0, NDMNEMNS = 0, NEXTINS = 0;
  double NGRAZEACT = 0, NHEATPROD = 0, NHEATSTF = 0, NLCT = 0, NMECOLD = 0, NMEINTAKE = 0;
  double NMPFECAL = 0, NMPMAINT = 0, NMPSCURF = 0, NMPURINE = 0, NNEGABOVEM = 0, NNEGFORGR = 0;
  double NNEMBASAL = 0, NNEMCOLD = 0, NNEMNOSTR = 0, NNEMPREVT = 0, NNEMREQ = 0, NRETEN = 0;
  double NSURFAREA = 0, NTISSINS = 0, NTOTINS = 0, NMEMAINT = 0;

  // Growth.
  double NADGALLOW = 0, NADGALLOWP = 0, NBWCHANGE = 0, NDMIGROW = 0, NEBG = 0, NEFFMPNPG = 0;
  double NEQEBW = 0, NEQSBW = 0, NMEGROW = 0, NMPGROW = 0, NNEGROW = 0, NNELBWCHG = 0, NNPG = 0;
  double NRE = 0, NSRWRATIO = 0, NSWGALLOW = 0, NSWG = 0;

  // Target weights.
  double NADGBREED = 0, NADGCALV1 = 0, NADGCALV12 = 0, NADGCALV23 = 0, NADGTARGET = 0, NADGUPBREED = 0;
  double NAGEBREED = 0, NAGECALV1 = 0, NAGECALV2 = 0, NAGECALV3 = 0, NSBW = 0;
  double NTWBREED = 0, NTWCALV1 = 0, NTWCALV2 = 0, NTWCALV3 = 0;

  // Pregnancy and lactation.
  double NADGPREG = 0, NCW = 0, NFCM = 0, NKPREG = 0, NMEPREG = 0, NMILKEN = 0, NMILKFAT = 0;
  double NMILKTP = 0, NMPLACT = 0, NMPPREG = 0, NNELACT = 0, NNELMILK = 0, NNEPREG = 0;
  double NCPPREG = 0;  // printed by the pregnancy report; nothing sets it

  // Body reserves, entry i of the 9-point scale at index i - 1.
  std::array<double, 9> ACSBODYEN{}, ACSEBW{}, ACSFATKG{}, ACSFATPCT{}, ACSPROTKG{}, ACSPROTPCT{}, ACSWTFACT{};
  double NDAYSCS = 0, NEBWCS5 = 0, NENCSGAIN = 0, NENCSLOSS = 0, NNELCSCHG = 0, NNELCSGAIN = 0;
  double NNELCSLOSS = 0;

  // Minerals and vitamins.
  std::vector<Nrc01MineralRow> AMINWIT;

  // Young calf.
  double NCLFADGADP = 0, NCLFADGEN = 0, NCLFADGPOS = 0, NCLFADPBAL = 0, NCLFADPGRW = 0, NCLFADPMNT = 0;
  double NCLFBV = 0, NCLFCOLDF = 0, NCLFCPBAL = 0, NCLFCPGRW = 0, NCLFCPMNT = 0, NCLFCPPCT = 0;
  double NCLFDCPPCT = 0, NCLFDMGRW = 0, NCLFDMMNT = 0, NCLFEUN = 0, NCLFFAT = 0, NCLFFATPCT = 0;
  double NCLFKG = 0, NCLFKM = 0, NCLFMEC = 0, NCLFMEGRW = 0, NCLFMFN = 0, NCLFMILKDM = 0, NCLFNEGAV = 0;
  double NCLFNEGC = 0, NCLFNEGREQ = 0, NCLFNEMC = 0, NCLFNEMREQ = 0, NCLFPGAIN = 0, NCLFSTARTDM = 0;

  // Diet evaluation; AENPARTTAB is 6 rows of 8 cells once the run has created it.
  std::vector<std::vector<Nrc01Cell>> AENPARTTAB;
  std::string CCSCHANGE;
  double NADFRATIO = 0, NADGMPALW = 0, NADGMPALWP = 0, NADGTGTEV = 0, NADGTGTEVP = 0, NCACONCTGT = 0;
  double NCPRATIO = 0, NDCAD = 0, NDMICURR = 0, NDMIESTIM = 0, NENCONCTGT = 0, NFORNDF = 0, NMEBAL = 0;
  double NMECONC = 0, NMILKBYMP = 0, NMILKBYNE = 0, NMPBAL = 0, NMPCONCTGT = 0, NMPRESLOSS = 0;
  double NNDFRATIO = 0, NNEGCONC = 0, NNELBAL = 0, NNELCONC = 0, NPCONCTGT = 0, NPGAINCONT = 0;
  double NRDPBAL = 0, NRDPPROV = 0, NRDPRATIO = 0, NRDPREQ = 0, NRESWTCHG = 0, NRUPBAL = 0;
  double NRUPPROV = 0, NRUPRATIO = 0, NRUPREQ = 0;

  // Fibre, non-fibre carbohydrate and fat limits (kg/day; the fat limits g/day).
  double Req_NDFmin = 0, Req_ADFmin = 0, Req_NFCmax = 0, Req_NFCmin = 0, Req_EEmin = 0, Req_EEmax = 0;
};

// Description layouts: a young calf's 4 positions, the other types' 32.
inline constexpr std::size_t kNrc01CalfDescription = 4;
inline constexpr std::size_t kNrc01AnimalDescription = 32;

}  // namespace zelk::nrc
