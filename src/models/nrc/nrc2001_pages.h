// What the three pages of the NRC 2001 input dialog hold, without the widgets: defaults, the refill from
// the kept arrays, the kept arrays written at OK, the field rules (filter and normalising on leaving),
// the OK checks and the reading of the pages into the model's inputs. The dialog binds its controls to
// one of these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "models/nrc/nrc2001_inputs.h"

namespace zelk::nrc {

// The number fields of the three pages.
enum class PageField {
  YAS, CA, GEBSUR, KS, SVSURE, LAKSA, BLAMAYASI, BLAMARALIGI, ADG, BCA, BSICAKLIK,   // page 1
  ERGAG, BDOGAG, SV, SYAGI, SPROTEINI, LAKTOZ,                                      // page 2
  TEMP, PTEMP, WINSPEED, DISTANCE, OWTRIP, HDEPTH, FAT, BTDN                        // page 3
};

inline const std::vector<std::string> kAnimalTypes = {kLactatingCowText, kDryCowText, kBreedingHeiferText,
                                                      kCalfText};
inline const std::vector<std::string> kFeedingSchedules = {
    "Breeding-Milk/Substitute feed", "Fattening-Milk/Substitute feed", "Milk/Substitute + Starter (%60-40)",
    "Weaned"};
inline const std::vector<std::string> kBreeds = {"Ayrshire", "Brown Swiss", "Guernsey",
                                                 "Holstein", "Jersey",      "Milking Shorthorn"};
inline const std::vector<std::string> kTopographies = {"Flat Terrain", "Hilly"};
inline const std::vector<std::string> kCoats = {"Clean/Dry", "Some Mud", "Wet/Matted", "Coated with Snow/Mud"};
inline const std::vector<std::string> kHeatStress = {"None", "Rapid/Shallow", "Open Mouth"};
inline const std::vector<std::string> kTdnItems = {"50", "55", "60", "65", "70", "75", "80", "85", "90"};
inline const std::vector<std::string> kForageNdf = {"15", "16", "17", "18", "19"};
inline const std::vector<std::string> kNightCooling = {"No", "Yes"};

struct Nrc2001Pages {
  // Page 1; list choices are 1-based item numbers.
  int HAYTIPI = 1;
  std::string YAS, CA, GEBSUR, KS = "3", SVSURE, LAKSA, BLAMAYASI = "24", BLAMARALIGI = "12", ADG;
  bool ADG_MODEL = false;
  std::string BCA, BSICAKLIK = "20.0";
  int BSEKLI = 1;
  // Page 2.
  int HIRKI = 4;
  std::string ERGAG;
  bool ERAGIRKORTHES = false;
  std::string BDOGAG;
  bool BDAG_ERAGHES = false;
  std::string SV, SYAGI;
  bool real_protein = false;  // "Real protein (%):" chosen; else "Crude protein (%):"
  std::string SPROTEINI = "3.40", LAKTOZ = "4.60";
  // Page 3.
  std::string TEMP = "20", PTEMP = "20", WINSPEED = "1";
  bool grazing = false;
  int TPGRFY = 1;
  std::string DISTANCE, OWTRIP;
  int COATCON = 1, HSTRES = 1;
  std::string HDEPTH = "0.5", BTDN = "50";
  int KY_NDF = 1;
  std::string FAT = "3";
  int NCOOL = 1;

  const std::string& animal_type() const;
  std::string& text(PageField field);
  const std::string& text(PageField field) const;
};

// Refills pages from their kept arrays; a page whose array is empty or does not fit its layout keeps
// its defaults. Page 2's milk fields come back only for a lactating cow.
void refill(Nrc2001Pages& pages, const std::vector<std::string>& page1, const std::vector<std::string>& page2,
            const std::vector<std::string>& page3);

// The three kept arrays of the pages as OK writes them (14, 11 and 15 elements).
struct KeptPages {
  std::vector<std::string> page1, page2, page3;
};
KeptPages kept_arrays(const Nrc2001Pages& pages);

// Keystroke filter of a field: digits, "." and ","; the three temperature fields keep a leading minus.
std::string filter_field(PageField field, const std::string& text);
// The text a field shows after the focus leaves it.
std::string normalise_field(PageField field, const std::string& text);

// The first field OK stops at: its page (1-3) and, for a value that is present but impossible, the
// message of the box that names it (no message for an empty field).
struct OkStop {
  int page;
  PageField field;
  std::string message;
};
std::optional<OkStop> ok_check(const Nrc2001Pages& pages);

// The model's inputs from the pages.
Nrc2001Inputs inputs_from_pages(const Nrc2001Pages& pages);

// Weight estimates of page 2 as the fields show them.
std::string mature_weight_text(const std::string& breed);
std::string birth_weight_text(const std::string& mature_weight);

}  // namespace zelk::nrc
