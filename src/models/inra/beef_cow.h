// The INRA 2018 beef (suckler) cow: intake capacity (UEB), dry-matter intake, net energy (UFL), PDI,
// minerals and vitamins, with the months since calving from the calf's birth date; 19 requirement rows,
// 7 description lines and the report "Beef_Cow_Nut_Requirment_Report.TXT".
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk::inra {

struct CivilDate {
  int year = 0, month = 0, day = 0;
};

// Today from a clock reading.
CivilDate civil_date(const std::tm& now);

// "dd/mm/yy" exactly, the year read as 20yy; nothing for any other text or a day the month lacks.
std::optional<CivilDate> parse_calving_date(std::string_view text);

// Days from `from` to `to` (negative when `to` is earlier).
long days_between(const CivilDate& from, const CivilDate& to);

// Whole months since calving by the calendar months (0 for a calving later this year or this month);
// nothing when the calving lies in a later year or two or more calendar years back.
std::optional<int> months_since_calving(const CivilDate& today, const CivilDate& calving);

inline constexpr const char* kIncorrectBirthDateText = "Incorrect date of birth entry";

// What BEEF_COW_WIND hands over, numbers read (an empty text is 0), and today's date.
struct BeefCowInputs {
  std::string breed = "Limousin";  // "Limousin", "Dairy Cross" or "Other breed"
  double live_weight = 0, gain = 0, pregnancy_days = 0, calf_birth_weight = 47, bcs = 2.5, milk = 0;
  std::string parity = "More than one";  // or "First birth"
  std::string activity = "Inside";       // or "In the pasture"
  CivilDate calving, today;              // the calving date already checked by months_since_calving
};

class BEEF_COW {
 public:
  explicit BEEF_COW(const BeefCowInputs& in);

  void IC_CALC();
  void ENERGY_REQ();
  void PROT_REQ();
  void MIN_WIT_REQ();

  void REQ_BCOW();
  std::vector<std::string> DESC_BEEF_COW() const;
  std::string OUTPUT(const std::tm& now) const;

  RowList ABMREQM;
  std::vector<std::string> AANIDESC;
  bool LDDEG = false;

  double NCAABSCOEF = 0.4, NPABSCOEF = 0.6;
  std::string CBREED, CPARITY, CACTIVITY;
  double NLIVEWEIGHT = 0, NGAIN = 0, NPREGDAY = 0, NCALFBW = 0, NBCS = 0, NMILK = 0;
  int NPARITY = 0;
  double NLACTMONTH = 0;
  long days_since_calving = 0;
  double NINTAKECAP = 0, NDMI = 0, NUFLBASAL = 0, NUFLMAINT = 0, NUFLMILK = 0, NUFLGEST = 0, NUFLGAIN = 0,
         NUFLREQ = 0, NPREGWEEK = 0;
  double NPDIEFF = 0, NPDIFAECAL = 0, NPDIURINE = 0, NPDISCURF = 0, NPDIMAINT = 0, NPDIMILK = 0, NPDIGEST = 0,
         NPDIGAIN = 0, NPDIREQ = 0;
  double NCAABS = 0, NPABS = 0, NMGABS = 0, NCAREQ = 0, NPREQ = 0, NMGREQ = 0, NNAREQ = 0, NKREQ = 0, NCLREQ = 0,
         NSREQ = 0, NMGABSCOEF = 0, NVITAREQ = 0, NVITDREQ = 0, NVITEREQ = 0;

  // The factors of the intake capacity, kept for checks.
  double breed_factor = 0, stage_factor = 0, parity_factor = 0, condition_coefficient = 0;

 private:
  double days_to_calving() const { return 270 - NPREGDAY; }
};

}  // namespace zelk::inra
