// The dialog that asks for the DMI safety margin, reached through a slot so that tests can answer it
// without a window; the slot holds KMTEMNIYET_DLG.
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

// Runs KMTEMNIYET_DLG: RESULT 1 and the margin text after OK.
MarginAnswer margin_dialog(QWidget* owner);

}  // namespace zelk
