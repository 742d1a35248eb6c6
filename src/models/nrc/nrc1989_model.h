// The NRC 1989 dairy-cattle requirement model: daily requirements of growing young cattle (type 1), a
// pregnant and lactating cow (type 2) or an adult bull (type 3), turned into requirement rows with an
// animal description.
//
// The steps read and write the members below by name and run in a fixed order (each reads what the
// earlier ones wrote), so the members are public and can be checked one by one against the published
// worked figures. Members the published system keeps in single precision are floats here, so printed
// figures agree with it.
#pragma once

#include <string>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk::nrc {

// What the input dialogs give (empty fields read as 0).
struct Nrc1989Inputs {
  int type = 0;         // 1 growing young cattle, 2 pregnant and lactating cow, 3 adult bull
  int report_kind = 1;  // 1 Summary, 2 Detailed
  double live_weight = 0, energy = 0;
  double gain = 0;     // g/day (type 1)
  int size_class = 0;  // 1-4 (type 1)
  double milk = 0, milk_fat = 0, days_pregnant = 0;  // type 2
  int pregnancies = 0;                               // type 2
  int feed_status = 0;  // 1 at the requirement, 2 below it, 3 above it (type 2)
  double nel_ratio = 0, weight_change = 0;           // type 2
};

class NUTREQESTIMATE {
 public:
  // Reads the type's inputs and, when none of the required ones is missing, runs the type's
  // computations (energy step, then the protein step).
  explicit NUTREQESTIMATE(const Nrc1989Inputs& inputs);

  // True when the inputs were complete and the requirements were computed.
  bool computed = false;

  void CALC_GROW_BULL();
  void CALC_PREG_LACTATION();
  void CALC_ALLPROTEIN();

  // Row mode: the type's rows and description (nothing when not computed).
  void build_rows();
  void REQ_DAIRY();
  void REQ_GROW_BULL();
  std::vector<std::string> DESC_DAIRY() const;
  std::vector<std::string> DESC_GROWING() const;
  std::vector<std::string> DESC_BULL() const;

  RowList ABMREQM;
  std::vector<std::string> AANIDESC;
  bool LDDEG = false;

  // Inputs.
  int NCATTYPE = 0, NREPKIND = 0, NSIZECLS = 0, NPREGNO = 0, NFEEDSTAT = 0;
  float NLIVEWT = 0, NGAIN = 0, NMILK = 0, NNELRATIO = 0;
  double NENCONC = 0, NMILKFAT = 0, NDAYSPREG = 0, NWGTCHG = 0;

  // Energy, intake, minerals, vitamins, fibre.
  float NNEMREQ = 0, NNEMCONC = 0, NNEGREQ = 0, NNEGCONC = 0, NNEGPERKG = 0, NMATWT = 0, NMEGREQ = 0,
        NMEGCONC = 0, NIDM = 0, NNELREQ = 0, NNELCONC = 0;
  double NMATFRAC = 0, NDMIMAINT = 0, NDMIGAIN = 0, NDMI = 0, NDEGCONC = 0, NDEGREQ = 0, NTDNREQ = 0,
         NTDNPCT = 0, NVITAREQ = 0, NVITDREQ = 0, NCAREQ = 0, NPREQ = 0, NTDNDISC = 0, NDMIPCT = 0, NCAPCT = 0,
         NPPCT = 0, NVITAKG = 0, NVITDKG = 0, NNDFREQ = 0, NADFREQ = 0;
  double NDECONC = 0, NMECONC = 0, NMEREQ = 0, NDEREQ = 0;
  // The cow's milk thresholds (kg/day), kept for checks and the reports.
  double milk_low = 0, milk_high = 0;

  // Absorbed protein system (g/day unless per cent).
  float NAPMAINT = 0, NMILKP = 0, NAPLACT = 0, NLACTINC = 0, NMILKPR = 0, NNUCP = 0, NUBTP = 0, NUNUCP = 0,
        NURUP = 0, NCPINT = 0, NCPINTPCT = 0, NSIEQ3 = 0;
  double NSCURFP = 0, NURINEP = 0, NAPSCURF = 0, NAPURINE = 0, NMFP = 0, NPREGP = 0, NAPPREG = 0, NGROWP = 0,
         NAPGROW = 0, NAPCHG = 0, NAPREQ = 0, NBCP = 0, NRDPREQ = 0, NBTP = 0, NDBTP = 0, NDNUCP = 0, NDRUP = 0,
         NRUPREQ = 0, NRUMEFF = 0, NRUMINF = 0, NPREGINC = 0, NGROWINC = 0, NRDPFEED = 0, NCPREC = 0,
         NFECP = 0, NURINP = 0, NSITP = 0, NSICP = 0, NSIEQ1 = 0, NSIEQ2 = 0, NSIEQ4 = 0, NRDPPCT = 0,
         NRUPPCT = 0, NCPRECPCT = 0, NRUPSHARE = 0, NAPCPR = 0, NPREGPR = 0, NGROWPR = 0, NAPCHGR = 0,
         NSCURFPR = 0, NURINPR = 0, NFECPR = 0;

 private:
  bool read_inputs(const Nrc1989Inputs& inputs);
  // Indigestible dry matter, the shares of intake and the fibre amounts, once NDMI is known.
  void intake_shares(double ndf_share, double adf_share);
};

// The number of pregnancies the model works with: maintenance is defined for 1, 2 and 3 (third or
// later), so a larger number counts as 3.
int held_pregnancies(int pregnancies);

}  // namespace zelk::nrc
