// Units of a ration's nutrient rows. Libraries hold values per kilogram or as percentages; a ration
// states its limits per animal and day, so each library value is converted into the unit of the
// problem's nutrient row, and an NRC ration's nutrient rows receive a standard per-day unit shown in
// its display form.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// The standard per-day unit of a nutrient, by its standard (upper-case) name; a name outside the
// known lists gets the library unit upper-cased followed by "/DAY".
std::string GETBESUNIT(std::string_view name, std::string_view library_unit);
// The display form of a unit text ("G/DAY" -> "g/Day"); texts outside the fixed table go by rule.
std::string UNITGOZEL(std::string_view unit);
// The rule: each side of the first "/" capitalised ("PPM/DAY" -> "Ppm/Day").
std::string GETEXTUNITGOZEL(std::string_view unit);

// What CONVERTVALUE reads of the open feed library: the text of a column in the library's current
// record (deciphered), and the unit of the nutrient-definition record that describes a column.
class LibraryValueSource {
 public:
  virtual ~LibraryValueSource() = default;
  virtual std::string value(std::string_view column) = 0;
  virtual std::string definition_unit(std::string_view column) = 0;
};

// One library value converted into `target`: an 11-character cell with 4 decimals where a formula
// applies, otherwise the library text exactly as read. Mode "Y" reads the target trimmed and in
// upper case; a target per "GÜN" is read per "DAY".
std::string CONVERTVALUE(LibraryValueSource& library, std::string_view abbreviation,
                         std::string_view target, std::string_view mode);
// The variant that nothing calls: no "GÜN" reading, and "%KM" in the place of "%DM".
std::string CONVERTVALUE2(LibraryValueSource& library, std::string_view abbreviation,
                          std::string_view target, std::string_view mode);

// The arithmetic of CONVERTVALUE for one value whose library unit is known (already trimmed, without
// blanks, in upper case) and whose target is final. dm, cp and ndf are the feed's percentages as fed.
// Returns the converted cell, or the library text when no formula applies.
std::string convert_library_text(const std::string& text, const std::string& library_unit,
                                 const std::string& target, double dm, double cp, double ndf,
                                 bool km_variant = false);

}  // namespace zelk
