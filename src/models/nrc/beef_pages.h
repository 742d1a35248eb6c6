// What the four pages of the NRC beef input dialog hold, without the widgets: the lists, the defaults of
// each animal type, the page-4 values from the breeds, the refill from kept arrays, the kept arrays
// written at OK, the field rules (filter while typing, normalising on leaving), the OK checks and the
// reading of the pages into the model's inputs. The dialog binds its controls to one of these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "models/nrc/beef_inputs.h"

namespace zelk::nrc {

// The texts of the pages: edits, and the text of the four boxes that take typed values.
enum class BeefField {
  YAS, CANAG, KONSKOR, BSAGIR, ICAARTISI,                                          // page 1
  GEBELIKSURESI, SUTVERIMSURESI, LAKSAYISI, PIKSUTVERIMI, PIKVERIMZAMANI, LAKSURESI,  // page 4
  SUTYAGI, SUTPPROTEINI, SUTSNF, DKULYASI, BUZAGARALIGI, BEKBUZDOGAG,
  GUSIZE, IPM, OTLAK_TDNMUH, OTSURE, NOANI, DNEY, DNEV, RTSBMO, RTIPI,             // page 2
  RUZGHIZI, CEVSIC, ONCEASO, EFEKKILUZ                                             // page 3
};

// Pages as the tab dialog numbers them (its own classes' numbers, not the tab order).
int page_of(BeefField field);

// Type captions of the type dialog, by type number 1-5.
inline const std::vector<std::string> kBeefTypeCaptions = {"Young / Fattening", "Milking Cow", "Dry Cow",
                                                           "Breeding Heifer", "Breeding Bull"};
// GETBCTYPE: the type number of a caption (blanks around it ignored, letter case kept), 0 for any other.
int GETBCTYPE(const std::string& caption);
bool has_cow_page(int type);

inline const std::vector<std::string> kGenders = {"Bull", "Oxen", "Heifer", "Cow", "Other"};
inline const std::vector<std::string> kFatnessLevels = {"Faty, %28", "Less fatty, %27", "Very low fat, %25"};
inline const std::vector<std::string> kAdditives = {"No", "Ionofor", "Implant", "Ionofor+Implant"};
inline const std::vector<std::string> kTerrains = {"Level Land", "Rugged", "Hilly "};
inline const std::vector<std::string> kAdjustRates = {"120", "110", "100", "90 ", "80 "};
inline const std::vector<std::string> kRationTdn = {"50", "55", "60", "65", "70", "75", "80", "85", "90"};
inline const std::vector<std::string> kMicrobialYields = {"13.0", "10.0", "7.8"};
inline const std::vector<std::string> kEndfLevels = {"20.0", "17.0", "14.0", "8.0"};
inline const std::vector<std::string> kHeatStressItems = {"No Heat Stress", "Rapid/Shallow Panting",
                                                          "Open Mouth Panting"};
inline const std::vector<std::string> kYesNo = {"No", "Yes"};
inline const std::vector<std::string> kMudItems = {"No", "Light (10-20cm)", "A lot (30-60cm)"};
inline const std::vector<std::string> kCoatItems = {"Clean and Dry", "Some Mud on Lower Body", "Wet and Matted",
                                                    "Covered with Wet Snow/Mud"};
inline const std::vector<std::string> kSkinItems = {"Thin", "Middle", "Thick"};
inline const std::vector<std::string> kHairDepths = {"0.6", "1.3"};
std::vector<std::string> breed_names();

struct BeefPages {
  int type = kYoungFattening;
  // Page 1; list choices are 1-based item numbers.
  std::string YAS, CANAG, KONSKOR = "5", BSAGIR, ICAARTISI;
  int gender = 1, fatness = 1;
  BreedChoice breeds;
  // Page 4.
  std::string GEBELIKSURESI, SUTVERIMSURESI, LAKSAYISI, PIKSUTVERIMI, PIKVERIMZAMANI, LAKSURESI;
  std::string SUTYAGI, SUTPPROTEINI, SUTSNF, DKULYASI, BUZAGARALIGI, BEKBUZDOGAG;
  // Page 2: the four typed boxes hold their text; the other lists an item number.
  int additive = 1;
  bool grazing = false;
  int terrain = 1;
  std::string GUSIZE, IPM, OTLAK_TDNMUH, OTSURE, NOANI;
  std::string DNEY = "100", DNEV = "100", RTSBMO = "60", RTIPI = "20.0";
  int microbial = 1;
  // Page 3.
  std::string RUZGHIZI = "1", CEVSIC = "20", ONCEASO = "20", EFEKKILUZ = "0.6";
  int heat_stress = 1, night_cooling = 1, mud = 1, coat = 1, skin = 1;
  // Page 4 came from kept inputs: a breed change refills its defaults and then these texts again.
  bool cow_page_kept = false;

  std::string& text(BeefField field);
  const std::string& text(BeefField field) const;
};

// The pages of a type with nothing kept: the defaults, page 4's from the type and the breeds.
BeefPages beef_defaults(int type);

// Page 4's set-up (run again when the breeds change): the type's defaults, then the values from `breeds`
// when every breed the system needs is chosen (a row above 0). Other fields keep their texts.
void set_cow_page_defaults(BeefPages& pages, const BreedChoice& breeds);
// Which of page 4's fields the type leaves enabled.
bool cow_field_enabled(int type, BeefField field);

// Refills pages from kept arrays; a page whose array is empty or does not fit its layout (count,
// flags, items inside their lists) keeps what it had. Page 4 is read only for the types that have it.
void refill(BeefPages& pages, const std::vector<std::string>& page1, const std::vector<std::string>& page2,
            const std::vector<std::string>& page3, const std::vector<std::string>& page4);

// The kept arrays as OK writes them: 13, 13 and 9 elements, and 12 for page 4 (empty for the types
// without it).
struct BeefKeptPages {
  std::vector<std::string> page1, page2, page3, page4;
  bool operator==(const BeefKeptPages&) const = default;
};
BeefKeptPages kept_arrays(const BeefPages& pages);

// Keystroke filter of an edit: digits, "." and ","; the two temperatures keep a leading minus.
std::string filter_field(BeefField field, const std::string& text);
// The text a field shows after the focus leaves it (SDAYA with the field's decimals, cut, blanks removed).
std::string normalise_field(BeefField field, const std::string& text);
// The 1-based item of `items` that `text` names (blanks around either ignored), 0 for a typed value.
int item_of_text(const std::vector<std::string>& items, const std::string& text);

// The live weight estimated from body length and chest circumference (cm): L x G x G / 10850 kg,
// rounded to 3 decimals and written with 1 decimal in 9 characters.
std::string live_weight_estimate(const std::string& length, const std::string& chest);

// A desired gain above 2 kg/day is implausible: the field warns and empties.
inline constexpr const char* kGainWarningCaption = "Warning...";
inline constexpr const char* kGainWarningText = "Very high LWG input...";
bool gain_too_high(const std::string& text);

// The first field OK stops at and, for a value that is present but impossible, the message of the box
// that names it (no message for an empty field).
struct BeefOkStop {
  BeefField field;
  std::string message;
};
std::optional<BeefOkStop> ok_check(const BeefPages& pages);

// The model's inputs from the pages.
BeefInputs inputs_from_pages(const BeefPages& pages);

// The breed rows last chosen on page 1 in this program run (0: none yet); page 4 builds its values
// from them.
struct BeefBreedGlobals {
  int NBCSIRK = 0, NBCIKILIMEL = 0, NBCUCLUMEL = 0;
};
BeefBreedGlobals& beef_breed_globals();

// Recall across runs: the last OK of each type in this program run, unless the problem's kept inputs
// changed since (another problem was loaded, or rows were taken), else the problem's kept inputs when
// they were kept for this type, else the defaults.
BeefPages start_pages(int type, const ActiveProblem& problem = active_problem());
void remember_ok(const BeefPages& pages, const ActiveProblem& problem = active_problem());
void forget_beef_oks();

}  // namespace zelk::nrc
