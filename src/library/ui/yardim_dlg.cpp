/*
 * Shows a fixed help text about the feed estimation formulas in a modal dialog. help_text joins
 * the kLines table into one string with "\r\n" line ends, and the constructor turns those into
 * "\n" for a plain-text label on a pale background. One OK button accepts the dialog. Sizes and
 * positions are in dialog units.
 */
#include "library/ui/yardim_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "platform/gui/dialog_units.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// Empty entries are blank lines.
constexpr const char* kLines[] = {
    "In DCP calculation; The following formula given in Prestone (2002) is used.",
    "DCP(%) =  0.9 x CP% - 3",
    "",
    "TDN(%) and DE(MCal/Kg) calculation:",
    "If; %DM, %CP, %EE, %CF ve %ASH exist, Models given in Feestuff (2005) Reference Issue",
    "are used. Here; %NFE := %DM - ( %CP + %EE + %CF + %ASH ),",
    "TDN(%) = (1.15 x %CP) + (1.75 x %EE) + (0.45 x %CF) + 0.25 x %NFE + 0.085 x %NFE^2 - 3.4",
    "DE, KCal/Kg = ((0.0229 x %CP) + (0.0349 x %EE) + (0.0091 x %CF) + (0.00017 x %NFE^2) +",
    "(0.005 x %NFE) - 0.068) / 0.453.",
    "Only %CF exist; TDN(%) = 81.41-(1.03xFS) formula used for calculation.",
    "",
    "In ME (MCal/Kg) calculations:",
    "If the feed material is Concentrated Feed, the following model of Alderman (1985) is used.",
    "ME (Mcal/Kg) = (11.78 + (0.0654 x CP) + (0.0665 x EE^2) \u2013 (0.0414 x (EE x CF) ) \u2013",
    "(0.118 x ASH) ) / 4.184",
    "If the feed material is not Concentrated Feed, the model modified from TS 9610 is used.",
    "ME (MCal/Kg = ((3260-0.455CP% + 3.515EE% - 4.37CF%)x(100-ASH%)x0.01)/1000",
    "",
    "Only in the presence of ADF/NDF or if one of %DM, %CP, %EE, %CF and %ASH is missing",
    "The following models in the Farmavet (2001) working group report are used:",
    "ME_RU MCal/Kg = (93.53-(1.03xADF%))/1000",
    "ME_RU MCal/Kg = (81.41-(1.03xNDF%))/1000",
    "ME_RU KCal/Kg = -0.45 + 1.01 x DE",
    "",
    "The following Garet (1980) models are used to calculate NE (MCal/Kg) values (NRC, 1989).",
    "NE_M, Mcal/Kg = 1.37 x ME - 1.12 - ( 0.138 x ME^2 ) + ( 0.0105 x ME^3 )",
    "NE_G, Mcal/Kg = 1.42 x ME - 1.65 - ( 0.174 x ME^2 ) + ( 0.0122 x ME^3 )",
    "NE_L, Mcal/Kg = 0.0245 x %TDN  - 0.12",
    "",
    "In RM, the Dig. Energy and Crude Ash nutrients should be opened as DE and ASH, resp.",
    "All variables must be in DM, otherwise they must be %DM and <Air Dry> is checked.",
    "",
    "DCAD values ??are calculated as mEq/Kg KM according to the formula (Anion-Cation Difference) =",
    "1000 x (K/39 + Na/23 - Cl/35.5 - S/16). Variables (K, Na, Cl and S) are entered as % and",
    "the operations are carried out by converting them to g/Kg DM.",
    "",
    "NFC values ??are calculated as a percentage according to the formula = 100 - (NDF + CP + EE",
    "+ ASH). All variables must be % in DM.",
};

}  // namespace

// The text starts with a line end. Each non-empty entry gets five leading blanks and a line end,
// except the last entry. An empty entry adds only a line end, which follows the previous line's
// end to make a blank line. For {"A", "", "B"} the result is "\r\n     A\r\n\r\n     B".
std::string YARDIM_DLG::help_text() {
  std::string text = "\r\n";
  const std::size_t count = std::size(kLines);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string line = kLines[i];
    if (line.empty()) {
      text += "\r\n";
      continue;
    }
    text += "     " + line;
    // No line end follows the last entry, so the text ends right after its final character.
    if (i + 1 < count) text += "\r\n";
  }
  return text;
}

YARDIM_DLG::YARDIM_DLG(QWidget* owner)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  setObjectName(QStringLiteral("YARDIM_DLG"));
  // The dialog is 337 by 345 units. The label spans 4 to 332 across and 4 to 318 down. The button
  // sits below it, from 324 to 340 down, with its right edge lined up with the label's at 332.
  size_dialog_in_dialog_units(*this, 337, 345);
  setWindowTitle(QStringLiteral("Energy Estimation Models"));
  setWindowIcon(resource_icon("ZEKTOD"));
  FT_YARDIM = new QLabel(this);
  FT_YARDIM->setObjectName(QStringLiteral("FT_YARDIM"));
  // Plain text shows entries such as "<Air Dry>" as written instead of reading them as markup.
  FT_YARDIM->setTextFormat(Qt::PlainText);
  FT_YARDIM->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FT_YARDIM->setAutoFillBackground(true);
  FT_YARDIM->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 225);"));
  place_in_dialog_units(*FT_YARDIM, {4, 4, 328, 314});
  // The label keeps the text's own line ends; Qt breaks lines on "\n".
  FT_YARDIM->setText(QString::fromStdString(help_text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  PBTAMAM_BUTTON = new OKPUSHBUTTON(this, 101, QStringLiteral("&Ok"));
  PBTAMAM_BUTTON->setObjectName(QStringLiteral("PBTAMAM"));
  PBTAMAM_BUTTON->setToolTip(QStringLiteral("Tamam"));
  place_in_dialog_units(*PBTAMAM_BUTTON, {284, 324, 48, 16});
  // A click goes to PBTAMAM, which accepts the dialog. Closing it any other way rejects it, as
  // QDialog does.
  connect(PBTAMAM_BUTTON, &QPushButton::clicked, this, [this] { PBTAMAM(); });
}

void YARDIM_DLG::PBTAMAM() { accept(); }

}  // namespace zelk
