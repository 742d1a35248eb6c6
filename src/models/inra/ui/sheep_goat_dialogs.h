// The description dialogs of the INRA sheep and goats, on the description dialogs' one design
// (inra_dialogs.h): the lamb's two dependent lists, the ewe and the dairy goat with their grazing
// distances enabled only for the class that walks, and the young goat.
#pragma once

#include "models/inra/dairy_goat.h"
#include "models/inra/ewe.h"
#include "models/inra/lamb.h"
#include "models/inra/ui/inra_dialogs.h"
#include "models/inra/young_goat.h"

class QCheckBox;

namespace zelk::inra {

// LAMB_GFINISH_DLG: a live weight and a gain from the pairs the requirement table holds.
class LAMB_GFINISH_DLG final : public InraDescriptionDialog {
  Q_OBJECT

 public:
  explicit LAMB_GFINISH_DLG(QWidget* owner);

  // The shown items at OK.
  LambInputs inputs() const;

  float EXPLW = 0, EXPADG = 0;

 protected:
  void saved() override;

 private:
  void weight_chosen();
};

// SEWE_SD_DLG: a milked or suckling ewe with her pregnancy, litter and grazing distance.
class SEWE_SD_DLG final : public InraDescriptionDialog {
  Q_OBJECT

 public:
  explicit SEWE_SD_DLG(QWidget* owner);

  EweInputs inputs() const;

  QCheckBox* CB_WEAN = nullptr;

 private:
  void distance_chosen();
};

// DAIRY_GOAT_DWIND: a milked or pregnant goat, her ration and her grazing.
class DAIRY_GOAT_DWIND final : public InraDescriptionDialog {
  Q_OBJECT

 public:
  explicit DAIRY_GOAT_DWIND(QWidget* owner);

  DairyGoatInputs inputs() const;

 private:
  void grazing_chosen();
};

// GROW_YGOAT_WIND: a growing kid.
class GROW_YGOAT_WIND final : public InraDescriptionDialog {
  Q_OBJECT

 public:
  explicit GROW_YGOAT_WIND(QWidget* owner);

  YoungGoatInputs inputs() const;
};

}  // namespace zelk::inra
