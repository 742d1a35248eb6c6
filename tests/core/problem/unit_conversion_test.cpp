/*
 * Tests the unit helpers for nutrient values. GETBESUNIT picks the per-day unit a nutrient is
 * reported in, and UNITGOZEL turns such a unit into its display spelling. CONVERTVALUE and
 * CONVERTVALUE2 read a value and its definition unit through a LibraryValueSource and convert it
 * to a target unit. FakeRecord supplies that record from two maps, so each conversion case sets
 * the value and unit of column X while the DM, CP and NDF columns hold fixed bases.
 */
#include "core/problem/unit_conversion.h"

#include <gtest/gtest.h>

#include <map>

namespace zelk {
namespace {

struct UnitCase {
  const char* label;
  const char* input;
  const char* library_unit;
  const char* expected;
};

class Getbesunit : public ::testing::TestWithParam<UnitCase> {};

TEST_P(Getbesunit, GivesTheStandardPerDayUnit) {
  EXPECT_EQ(GETBESUNIT(GetParam().input, GetParam().library_unit), GetParam().expected);
}

// Known names get a fixed unit whatever the library unit, so NDF with %DM gives KG/DAY, and DM
// keeps %. Any other name gives the library unit upper-cased plus /DAY, so ppm becomes PPM/DAY.
// The name match is case-sensitive, which is why ne_l falls to that rule.
INSTANTIATE_TEST_SUITE_P(
    Names, Getbesunit,
    ::testing::Values(UnitCase{"NetEnergy", "NE_L", "MCAL/KG", "MCAL/DAY"},
                      UnitCase{"DryMatter", "DM", "%", "%"},
                      UnitCase{"Fibre", "NDF", "%DM", "KG/DAY"},
                      UnitCase{"Protein", "CP", "%DM", "G/DAY"},
                      UnitCase{"Mineral", "CHLORINE", "%", "G/DAY"},
                      UnitCase{"Dcad", "DCAD", "MEQ/KG", "MEQ/DAY"},
                      UnitCase{"Vitamin", "VIT-E", "IU/KG", "IU/DAY"},
                      UnitCase{"TraceElement", "COBALT", "PPM", "MG/DAY"},
                      UnitCase{"UnknownName", "XYZ", "ppm", "PPM/DAY"},
                      UnitCase{"LowerCaseNameIsUnknown", "ne_l", "mcal", "MCAL/DAY"}),
    [](const auto& info) { return info.param.label; });

struct DisplayCase {
  const char* label;
  const char* unit;
  const char* shown;
};

class Unitgozel : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(Unitgozel, GivesTheDisplayForm) { EXPECT_EQ(UNITGOZEL(GetParam().unit), GetParam().shown); }

// Three units have fixed spellings. The rest keep the first character of the text before the first
// slash and of the text after it, and lower-case everything else, so MCAL/KG/DAY gives Mcal and
// Kg/day. With no slash, or a slash in first place, the unit comes back as is. Lower-casing
// handles multibyte letters such as Ü.
INSTANTIATE_TEST_SUITE_P(
    Units, Unitgozel,
    ::testing::Values(DisplayCase{"Grams", "G/DAY", "g/Day"},
                      DisplayCase{"Megajoule", "MJUL/DAY", "MJ/Day"},
                      DisplayCase{"Milliequivalent", "MEQ/DAY", "mEq/Day"},
                      DisplayCase{"ByRule", "PPM/DAY", "Ppm/Day"},
                      DisplayCase{"OneCharacterPart", "%/DAY", "%/Day"},
                      DisplayCase{"TwoSlashes", "MCAL/KG/DAY", "Mcal/Kg/day"},
                      DisplayCase{"NoSlash", "%", "%"},
                      DisplayCase{"LeadingSlash", "/DAY", "/DAY"},
                      DisplayCase{"TurkishLetters", "ĞR/GÜN", "Ğr/Gün"}),
    [](const auto& info) { return info.param.label; });

// One library record: column values and the definition units of its nutrient columns.
class FakeRecord final : public LibraryValueSource {
 public:
  // The transparent std::less<> comparator lets find take the string_view column without building
  // a string.
  std::map<std::string, std::string, std::less<>> values;
  std::map<std::string, std::string, std::less<>> units;
  std::string value(std::string_view column) override {
    const auto at = values.find(column);
    // A missing column reads as 11 blanks, the same width as stored values such as "    88.0000".
    return at == values.end() ? std::string(11, ' ') : at->second;
  }
  std::string definition_unit(std::string_view column) override {
    const auto at = units.find(column);
    return at == units.end() ? std::string() : at->second;
  }
};

struct ConvertCase {
  const char* label;
  const char* value;
  const char* unit;  // as the definition table stores it
  const char* target;
  const char* mode;
  const char* expected;
};

class Convertvalue : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(Convertvalue, ConvertsTheLibraryValue) {
  FakeRecord record;
  // DM 88, CP 20 and NDF 40 are the bases for values given in %DM, %CP and %NDF.
  record.values = {{"X", GetParam().value}, {"DM", "    88.0000"}, {"CP", "    20.0000"},
                   {"NDF", "    40.0000"}};
  record.units = {{"X", GetParam().unit}};
  EXPECT_EQ(CONVERTVALUE(record, "X", GetParam().target, GetParam().mode), GetParam().expected);
}

// Worked numbers: 12.5 % is 12.5 / 100 = 0.125 kg, 125 g or 125000 mg. 20 %DM with DM 88 is 20 x
// 88 / 10000 = 0.176 kg. 10 %CP with CP 20 is 0.02 kg, or 20 g. 10 MJ is 2.39 Mcal. Results are
// right-aligned in 11 characters with four decimals. 9999999 x 10000 would not fit that way, so
// only the whole part 99999990000 is given. Mode Y also accepts a blank-padded, lower-case target
// and GÜN for DAY.
INSTANTIATE_TEST_SUITE_P(
    Table, Convertvalue,
    ::testing::Values(
        ConvertCase{"PercentToKg", "    12.5000", "%", "KG/DAY", "Y", "     0.1250"},
        ConvertCase{"PercentToG", "    12.5000", "%", "G/DAY", "Y", "   125.0000"},
        ConvertCase{"PercentToMgFillsTheCell", "    12.5000", "%", "MG/DAY", "Y", "125000.0000"},
        ConvertCase{"PercentOtherTargetIsNormalised", "12.5", "%", "%", "Y", "    12.5000"},
        ConvertCase{"DryMatterBasisToKg", "    20.0000", "%DM", "KG/DAY", "Y", "     0.1760"},
        ConvertCase{"DryMatterBasisToG", "    20.0000", "%DM", "G/DAY", "Y", "   176.0000"},
        ConvertCase{"BlanksInTheLibraryUnit", "    20.0000", " % dm ", "G/DAY", "Y", "   176.0000"},
        ConvertCase{"ProteinBasisToG", "    10.0000", "%CP", "G/DAY", "Y", "    20.0000"},
        ConvertCase{"FibreBasisToKg", "    50.0000", "%NDF", "KG/DAY", "Y", "     0.2000"},
        ConvertCase{"KcalToMcal", "  2650.0000", "KCAL/KG", "MCAL/DAY", "Y", "     2.6500"},
        ConvertCase{"KcalOtherTargetKeepsText", "  2650.0000", "KCAL/KG", "KG/DAY", "Y",
                    "  2650.0000"},
        ConvertCase{"MegajouleToMcal", "10", "MJ/DAY", "MCAL/DAY", "Y", "     2.3900"},
        ConvertCase{"MegajouleToKcal", "10", "MJUL/DAY", "KCAL/DAY", "Y", "  2390.0000"},
        ConvertCase{"TurkishDayInModeY", "    12.5000", "%", " kg/gün ", "Y", "     0.1250"},
        ConvertCase{"UpperTurkishDay", "    12.5000", "%", "KG/GÜN", "B", "     0.1250"},
        ConvertCase{"OtherModeKeepsCase", "    12.5000", "%", "kg/day", "B", "    12.5000"},
        ConvertCase{"BlankValueIsZero", "           ", "%", "KG/DAY", "Y", "     0.0000"},
        ConvertCase{"UnknownUnitKeepsText", " 7.1", "PPM", "MG/DAY", "Y", " 7.1"},
        ConvertCase{"TooLargeKeepsWholePart", "  9999999.0", "%", "MG/DAY", "Y", "99999990000"}),
    [](const auto& info) { return info.param.label; });

// CONVERTVALUE2 takes %KM as the dry-matter basis (20 x 88 / 10000 = 0.176 kg). With a KG/GÜN
// target in mode Y, or with a %DM unit, it returns the value as read.
TEST(Convertvalue2, ReadsDryMatterAsKmAndLeavesGunAlone) {
  FakeRecord record;
  record.values = {{"X", "    20.0000"}, {"DM", "    88.0000"}};
  record.units = {{"X", "%KM"}};
  EXPECT_EQ(CONVERTVALUE2(record, "X", "KG/DAY", "Y"), "     0.1760");
  EXPECT_EQ(CONVERTVALUE2(record, "X", "KG/GÜN", "Y"), "    20.0000");
  record.units = {{"X", "%DM"}};
  EXPECT_EQ(CONVERTVALUE2(record, "X", "KG/DAY", "Y"), "    20.0000");
}

}  // namespace
}  // namespace zelk
