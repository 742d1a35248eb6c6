// The nutrient pickers: "Nutrient Addition Dialog" over the nutrient definitions of the regular
// library of the problem's kind, and its INRA twin "Add Nutrient Dialog" over the INRA definitions.
//
// open_nutrient_picker() is what the nutrient windows' Add Nutrient command calls: the regular picker
// for a compound feed or an NRC ration, the INRA one for an INRA ration. When RESULT is 1 the window
// takes the rows of AAKTBM beyond its own table into its grid.
#pragma once

#include <string>
#include <vector>

#include "formulation/picker_adds.h"
#include "formulation/ui/check_picker.h"
#include "formulation/ui/feed_picker.h"

namespace zelk {

PickerOutcome open_nutrient_picker(QWidget* owner);

// One design for both nutrient pickers; the INRA twin differs in its row of the variant table and
// its library.
class NutrientPickerDialog : public CheckPickerDialog {
  Q_OBJECT

 public:
  // The listed nutrients, in list order (row i of the grid shows entry i).
  std::vector<NutrientDefinition> ABMADI;

 protected:
  NutrientPickerDialog(QWidget* owner, const PickerVariant& variant, PickerLibraryKind kind);
  bool add_ticked(const std::vector<std::size_t>& keys) override;
  void setup_columns() override;
  std::string name_field() const override { return "BMNAME"; }
};

class BBESMADEKLE_DLG final : public NutrientPickerDialog {
  Q_OBJECT
 public:
  explicit BBESMADEKLE_DLG(QWidget* owner);
};

class INRA_BBESMADEKLE_DLG final : public NutrientPickerDialog {
  Q_OBJECT
 public:
  explicit INRA_BBESMADEKLE_DLG(QWidget* owner);
};

}  // namespace zelk
