// The dialog that asks for the DMI safety margin, reached through a slot so that the nutrient grids
// need not know which dialog fills it. Until the small-dialogs subsystem installs its KMTEMNIYET_DLG the
// slot holds a least form of it: the same caption, prompt, choices and buttons.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

namespace zelk {

struct MarginAnswer {
  int RESULT = 0;      // 1 after OK
  std::string EVALUE;  // the margin as a number text; empty when nothing was entered
};

using MarginDialog = std::function<MarginAnswer(QWidget* owner)>;
MarginDialog& dmi_margin_dialog();

// The least form: "DMI Safety Margins Dialogue", an editable list "05" "10" "15" "20", &Ok and &Cancel.
MarginAnswer least_margin_dialog(QWidget* owner);

}  // namespace zelk
