// The animal description the NRC beef model works from: what the type dialog and the four input pages
// hold once their texts are read as numbers (an empty or non-numeric text reads 0) and their lists as
// 1-based item numbers (0: nothing chosen). The model derives its own members from these.
#pragma once

#include <array>
#include <string>

namespace zelk::nrc {

// The animal types of the type dialog, by number.
enum BeefType : int { kYoungFattening = 1, kMilkingCow = 2, kDryCow = 3, kBreedingHeifer = 4, kBreedingBull = 5 };

// One row of the breed table: name, maintenance multiplier, calf birth weight (kg), peak milk (kg/day).
struct BreedRow {
  const char* name;
  double multiplier;
  int birth_weight;
  double peak_milk;
};

inline constexpr std::array<BreedRow, 28> kBreedTable{{
    {"Angus", 1.00, 31, 8},        {"Braford", 0.95, 36, 7},       {"Brahman", 0.90, 31, 8},
    {"Brangus", 0.95, 33, 8},      {"Esmer", 1.20, 39, 12},        {"Şarole", 1.00, 39, 9},
    {"Cianina", 1.00, 41, 6},      {"Devon", 1.00, 32, 8},         {"Galloway", 1.00, 36, 8},
    {"Gelbvieh", 1.10, 39, 11.5},  {"Hereford", 1.00, 36, 7},      {"Holstein", 1.20, 43, 15},
    {"Jersey", 1.20, 31, 12},      {"Limuzin", 1.00, 37, 9},       {"Longhorn", 1.00, 33, 5},
    {"Mayine Anjou", 1.00, 40, 9}, {"Nellore", 0.90, 32, 7},       {"Piedmontese", 1.00, 38, 7},
    {"Pinzgauer", 1.00, 38, 11},   {"Polled Here", 1.00, 33, 7},   {"Red Poll", 1.00, 36, 10},
    {"Sahiwal", 0.90, 38, 8},      {"Salers", 1.00, 35, 9},        {"S.Getrudis", 0.95, 33, 8},
    {"Shorthorn", 1.00, 37, 8.5},  {"Simental", 1.20, 39, 12},     {"South Devon", 1.00, 33, 8},
    {"Tarentaise", 1.00, 33, 9},
}};

// The breed table as a fresh copy (callers may keep or change theirs).
std::array<BreedRow, 28> BMR_AMULTIPLIERS();

// Calf birth weight of a cross of two sides (the first weighs more): 0.6 a + 0.4 b.
double MELEZ_DOGAG(double a, double b);

// The breeding system and the chosen breeds (1-based rows of the breed table).
struct BreedChoice {
  int system = 1;  // 1 pure breed, 2 dual cross, 3 triple cross, 0 none
  int first = 1, second = 1, third = 1;
};

// Page-4 values from the breeds: the calf birth weight and the peak milk; nothing when a breed the
// system needs is not chosen (row 0 or outside the table).
struct BreedDefaults {
  double birth_weight;
  double peak_milk;
};
bool breed_defaults(const BreedChoice& choice, BreedDefaults& out);

struct BeefInputs {
  int NHAYTIP = kYoungFattening;

  // Page 1, the animal.
  double age_months = 0;
  int gender_item = 1;      // "Bull", "Oxen", "Heifer", "Cow", "Other"
  std::string CCINSIYET;    // the gender as the box shows it
  double NCANAG = 0;        // live weight, kg
  double NKONSKOR = 5;      // condition score 1-9
  double NBSAGIR = 0;       // adult or end-of-fattening weight, kg
  double NICAARTISI = 0;    // desired live-weight gain, kg/day
  int fatness_item = 1;     // "Faty, %28", "Less fatty, %27", "Very low fat, %25"
  BreedChoice breeds;

  // Page 2, feeding and grazing.
  bool LOTLAK = false;
  int terrain_item = 1;     // "Level Land", "Rugged", "Hilly "
  double NGUSIZE = 0, NIPM = 0, NOTLAKTDN = 0, NOTSURE = 0, NNOANI = 0;
  int additive_item = 1;    // "No", "Ionofor", "Implant", "Ionofor+Implant"
  double nem_adjust_pct = 100, neg_adjust_pct = 100;
  double tdn_pct = 60;
  double microbial_pct = 13.0;
  double endf_pct = 20.0;

  // Page 3, the environment.
  double NCEVSIC = 20, NONCEASO = 20;
  int heat_stress_item = 1;  // "No Heat Stress", "Rapid/Shallow Panting", "Open Mouth Panting"
  bool night_cooling = false;
  int mud_item = 1, coat_item = 1, skin_item = 1;
  double NRUZGHIZI = 1, NEFEKKILUZ = 0.6;

  // Page 4, cow data (types 2-4 only).
  double pregnancy_days = 0;
  double milk_days = 0;
  double NLAKSAYISI = 0, NPIKSUTVERIMI = 0, NPIKVERIMZAMANI = 0, NLAKSURESI = 0;
  double NSUTYAGI = 0, NSUTPPROTEINI = 0, NSUTSNF = 0;
  double NDKULYASI = 0, NBUZAGARALIGI = 0, NBEKBUZDOGAG = 0;
};

}  // namespace zelk::nrc
