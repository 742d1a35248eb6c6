// The INRA 2018 cull cow being finished: the energy need comes from the description dialog's tables
// (UFV for a beef breed, UFL for a dairy breed); the model adds intake capacity, dry-matter intake, PDI
// and calcium and phosphorus; 9 requirement rows, 5 description lines and the report
// "Cull_Cow_Nut_Needs_Report.TXT".
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk::inra {

// The dialog's lists and energy terms of one breed type, one entry per list item.
struct CullCowTable {
  const char* type;  // "Beef breed" or "Dairy breed"
  std::vector<double> weights, weight_terms, gains, gain_terms, scores, score_terms, ages, age_terms;
  std::vector<const char*> heights;
  std::vector<double> height_factors;
};
const CullCowTable& cull_cow_table(bool dairy);

// (weight term + gain term + condition term + age term) x height factor at the chosen item positions
// (0-based), summed step by step in single precision as the dialog keeps it.
float cull_cow_energy(const CullCowTable& table, std::size_t weight, std::size_t gain, std::size_t score,
                      std::size_t age, std::size_t height);

// What CULL_COW_FORM hands over.
struct CullCowInputs {
  std::string type = "Beef breed";
  double live_weight = 500, gain = 0.6, bcs = 0.5, age = 3;
  std::string size = "Mini";
  double energy_need = 0;
};

class CULL_COW {
 public:
  explicit CULL_COW(const CullCowInputs& in);

  void IC_CALC();
  void PROT_CALC();
  void MIN_CALC();

  void REQ_CCOW();
  std::vector<std::string> DESCCULL_COW() const;
  std::string OUTPUT(const std::tm& now) const;

  RowList ABMREQM;
  std::vector<std::string> AANIDESC;
  bool LDDEG = false;

  double NCAABSCOEF = 0.4, NPABSCOEF = 0.6;
  std::string CCOWTYPE, CENUNIT, CSIZE;
  double NLIVEWEIGHT = 0, NGAIN = 0, NBCS = 0, NAGE = 0, NENERGYREQ = 0;
  double NINTAKECAP = 0, NDMI = 0, NPDIEFF = 0, NPDIFAECAL = 0, NPDIURINE = 0, NPDISCURF = 0, NPDIREQ = 0;
  double NCAABS = 0, NPABS = 0, NCAREQ = 0, NPREQ = 0;

 private:
  bool beef() const { return CENUNIT == "UFV"; }
};

}  // namespace zelk::inra
