// The shell's main menu as one table: popups, command items, tool bar and accelerator keys.
#pragma once

#include "shell_api/menu_table.h"

namespace zelk {

// Command ids of the main menu that the program enables, disables or checks by number.
namespace shell_menu {
// The File popup: these ids and the rows in kItems with the same numbers must be changed together.
inline constexpr int kNew = 17327;
inline constexpr int kOpen = 17329;
inline constexpr int kClose = 17330;
inline constexpr int kSave = 17332;
inline constexpr int kSaveAs = 17333;
inline constexpr int kNewOperation = 17335;
inline constexpr int kBaseOperationInfo = 17336;
inline constexpr int kExit = 17338;
// The Active Problem Entries popup; 17342, 17344, 17347 and 17351 are separators and have no
// constant.
inline constexpr int kFeedData = 17340;
inline constexpr int kNutrientData = 17341;
inline constexpr int kMatrixWriting = 17343;
inline constexpr int kNutrientRatios = 17345;
inline constexpr int kFeedGroups = 17346;
inline constexpr int kFeedAndNutrient = 17348;
inline constexpr int kNutrientAndRatios = 17349;
inline constexpr int kFeedAndGroups = 17350;
inline constexpr int kQuadrupleEntry = 17352;
// The Solution, Report and Results popups.
inline constexpr int kOptimal = 17354;
inline constexpr int kManuel = 17355;
inline constexpr int kNrc2001Dairy = 17357;
inline constexpr int kNasem2021Dairy = 17358;
inline constexpr int kActiveMatrixReport = 17360;
inline constexpr int kPriceList = 17361;
inline constexpr int kNrcEstimates = 17363;
inline constexpr int kInraEstimates = 17365;
inline constexpr int kReportViewer = 17367;
inline constexpr int kAddToDmMatrix = 17369;
// The Select a Matrix sub-popup of Reference Matrices.
inline constexpr int kSelectAirDry = 17372;
inline constexpr int kSelectDryMatter = 17374;
inline constexpr int kSelectNrc2001 = 17376;
inline constexpr int kSelectNasem2021 = 17377;
inline constexpr int kSelectInra2018 = 17379;
// The Matrix Operations sub-popup.
inline constexpr int kAddDeleteNutrient = 17382;
inline constexpr int kEditSelectedMatrix = 17383;
inline constexpr int kBackup = 17385;
inline constexpr int kGetFromBackup = 17386;
// The Settings and Formulas popups.
inline constexpr int kDoSettings = 17388;
inline constexpr int kRegisteredFormulas = 17390;
inline constexpr int kEnterTypeCodeName = 17392;
// The Help popup, whose About id 17407 also answers the F4 accelerator.
inline constexpr int kHelpIndex = 17394;
inline constexpr int kHelpContents = 17395;
inline constexpr int kAddNewUser = 17397;
inline constexpr int kChangeNamePassword = 17398;
inline constexpr int kUpdateProgram = 17405;
inline constexpr int kAbout = 17407;
}  // namespace shell_menu

// The main menu; repeated calls return one and the same object.
const MenuTable& EMPTYSHELLMENU();

}  // namespace zelk
