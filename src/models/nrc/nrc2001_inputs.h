// The animal description the NRC 2001 dairy model works from: what the three pages of its input dialog
// hold once their texts are read as numbers (an empty or non-numeric text reads 0). The model itself
// decides which of these its animal type reads; the rest are ignored.
#pragma once

#include <string>

namespace zelk::nrc {

// List texts of the pages, compared letter for letter.
inline constexpr const char* kLactatingCowText = "Lactating Cow";
inline constexpr const char* kDryCowText = "Dry Cow";
inline constexpr const char* kBreedingHeiferText = "Breeding Heifer";
inline constexpr const char* kCalfText = "Calf/Veal";

inline constexpr const char* kYoungCalf = "Young Calf";
inline constexpr const char* kReplacementHeifer = "Replacement Heifer";

struct Nrc2001Inputs {
  std::string animal_type;  // page 1's list text, e.g. "Lactating Cow"

  // Page 1, calf data.
  double NCALFLW = 0.0;
  double NCALFTEMP = 0.0;
  std::string CCALFFEED;
  double NADGWANT = 0.0;  // g/day, calves and heifers
  bool LADGMODEL = false;

  // Page 1, animal.
  double NAGE = 0.0;
  double NBW = 0.0;
  int NDAYSPREG = 0;
  double NBCS = 0.0;  // 1 to 5 in halves
  double NAFC = 0.0;
  double NCI = 0.0;
  int NDIM = 0;
  int NLACTNO = 0;

  // Page 2.
  double NMW = 0.0;
  bool LMWFROMBREED = false;
  std::string CBREED;
  double NCBW = 0.0;
  bool LCBWFROMMW = false;
  double NMILK = 0.0;
  double NMILKFAT = 0.0;
  double NMILKPROT = 0.0;
  bool LTRUEPROT = false;
  double NLACTOSE = 0.0;

  // Page 3.
  double NTEMP = 0.0;
  double NPREVTEMP = 0.0;
  double NWIND = 0.0;
  bool LGRAZING = false;
  std::string CTOPOGRAPHY;
  double NDISTANCE = 0.0;
  unsigned NTRIPS = 0;
  std::string CCOAT;
  std::string CHEATSTRESS;
  double NHAIRDEPTH = 0.0;
  std::string night_cooling;  // "No" or "Yes"
  double NFORNDF = 0.0;
  double NDIETEE = 0.0;
  double NDIETTDN = 0.0;
};

// Breed-average mature weight in kg of the six breeds of page 2; 0 for any other text.
double MW_FROM_BREED(const std::string& breed);
// Calf birth weight in kg from the mature weight.
double CBW_FROM_MW(double mature_weight);

}  // namespace zelk::nrc
