/*
 * Lays out the main menu of the shell as constant rows read in order, its tool-bar buttons and its
 * accelerator keys, and joins them into one MenuTable. A row's depth only has meaning against the
 * rows above it: each popup row opens a level that lasts until a row at the same or a smaller
 * depth, and menu_path rebuilds the nesting by that order, so moving a row moves it to another
 * popup. Command ids rise through the list, and a separator takes the next number in the count
 * while itself carrying id 0, so New is 17327, the separator after it falls on 17328 and Open is
 * 17329. These numbers must stay equal to the shell_menu constants, through which the rest of the
 * program reaches the items. Rows marked G start disabled. The key text of a row is only shown;
 * the key that really works comes from the accelerator list.
 */
#include "shell_api/empty_shell_menu.h"

#include <array>

namespace zelk {

namespace {

using namespace menu_rows;

// Feed Ingredient Data gets no key text: its Ctrl+Y always reached New, the first entry of that key.
constexpr std::array kItems = {
    MenuItemDesc{0, P, 17326, "&File", "", "FILE", "Dosya işlemleri"},
    MenuItemDesc{1, C, 17327, "&New...", "Ctrl+Y", "YENIDOSYAGIR", "Open a new data file"},
    SEP(1),
    MenuItemDesc{1, C, 17329, "&Open", "Ctrl+A", "FILEOPEN", "Open an existing data file"},
    MenuItemDesc{1, C, 17330, "&Close", "Ctrl+C", "FILECLOSE", "Close open data file", G},
    SEP(1),
    MenuItemDesc{1, C, 17332, "&Save", "Ctrl+S", "KAYDET", "Save changes", G},
    MenuItemDesc{1, C, 17333, "Save &As", "Ctrl+F", "FKAYDET",
                 "Save the open data file to the desired directory-drive", G},
    SEP(1),
    MenuItemDesc{1, C, 17335, "&New Operation", "", "YENIISLETMEAC", "Open a new operation"},
    MenuItemDesc{1, C, 17336, "&Base Operation Info", "", "TEMELISLBILDEG",
                 "See/change base operation information"},
    SEP(1),
    MenuItemDesc{1, C, 17338, "&Exit...", "Ctrl+X", "FILEEXIT", "End program"},

    MenuItemDesc{0, P, 17339, "&Active Problem Entries", "", "_ACTIVE_PROBLEM_ENTRIES",
                 "Active problem data is entered"},
    MenuItemDesc{1, C, 17340, "&Feed Ingredient Data", "", "YM_GIRIS",
                 "Enter feed ingredient prices and limits", G},
    MenuItemDesc{1, C, 17341, "&Nutrient Data", "Ctrl+B", "BM_GIRIS", "Enter nutrient limits", G},
    SEP(1),
    MenuItemDesc{1, C, 17343, "Active &Matrix Writing", "Ctrl+M", "AMAT_GIRIS",
                 "Call the active problem matrix editing window", G},
    SEP(1),
    MenuItemDesc{1, C, 17345, "Nutrient &Ratios", "Ctrl+O", "BMO_GIRIS",
                 "Determine ratios between nutrients", G},
    MenuItemDesc{1, C, 17346, "Feed Ingredient &Groups", "Ctrl+G", "YMGRUBU",
                 "Determine feed ingredient groups", G},
    SEP(1),
    MenuItemDesc{1, C, 17348, "Feed &Ingredient + Nutrient", "", "YM_BM_BIR_GIRIS",
                 "Feed material and nutrients together", G},
    MenuItemDesc{1, C, 17349, "Nu&trient + Nutrient Ratios", "", "BM_BMO_GIR",
                 "Nutrient and nutrient ratio together", G},
    MenuItemDesc{1, C, 17350, "Feed Ingredient + FI G&roups", "", "YM_YMG_GIR",
                 "Feed material and feed material group together", G},
    SEP(1),
    MenuItemDesc{1, C, 17352, "&Quadruple Data Entry", "", "KMPKTPENCERE", "Quadruple data entry windows",
                 G},

    MenuItemDesc{0, P, 17353, "&Solution", "", "_SOLUTION", "Get solution report"},
    MenuItemDesc{1, C, 17354, "&Optimal", "", "COZUM", "Prepare an optimal solution report", G},
    MenuItemDesc{1, C, 17355, "&Manuel", "", "ZMANCOZUM", "Switch to manual solution and report window", G},
    SEP(1),
    MenuItemDesc{1, C, 17357, "&NRC-2001 Dairy", "", "NRCSAMPLEFEED",
                 "Call NRC-2001 ration evaluation interface"},
    MenuItemDesc{1, C, 17358, "NASEM-2021 Dairy", "", "NASEMSAMFEED", "Call NASEM ration evaluation module"},

    MenuItemDesc{0, P, 17359, "&Report", "", "_REPORT", "Program reports are prepared"},
    MenuItemDesc{1, C, 17360, "&Active Matrix", "", "AMATREPORT", "Prepare active matrix report", G},
    MenuItemDesc{1, C, 17361, "&Raw Material Price List", "", "HMFIATLIST",
                 "Prepare price list report for feed ingredients"},
    SEP(1),
    MenuItemDesc{1, C, 17363, "&NRC-Nutrient Req. Estimates", "", "NREQESTIMATE",
                 "NRC nutrient requirement estimate reports"},
    SEP(1),
    MenuItemDesc{1, C, 17365, "&INRA-Nutrient Req. Estimates", "", "INRA_NUT_REQ_REP",
                 "INRA nutrient requirement estimate reports"},

    MenuItemDesc{0, P, 17366, "Re&sults", "", "_RESULTS", "Concluding observations"},
    MenuItemDesc{1, C, 17367, "Report &Editor/Viewer", "Ctrl+E", "CURRENTVIEWER",
                 "View and print the results in the selected report editor"},
    SEP(1),
    MenuItemDesc{1, C, 17369, "Add to &DM Based Matrix", "", "BUCOZ_EKLE",
                 "Add current solution into the DM based matrix for use in ration formulation", G},

    MenuItemDesc{0, P, 17370, "Reference &Matrices", "", "_REFERENCE_MATRICES", "Reference matrix operations"},
    MenuItemDesc{1, P, 17371, "&Select a Matrix", "", "REFERENCE_MATRICES_SELECT_A_MATRIX",
                 "Choose a matrix for operations"},
    MenuItemDesc{2, C, 17372, "&Air Dry Based", "", "RMSEC_HK", "İşlemler için Havada Kuru matrisi seç"},
    SEP(2),
    MenuItemDesc{2, C, 17374, "&Dry Matter Based", "", "RMSEC_KME",
                 "Select Dry Matter Based matrix for operations"},
    SEP(2),
    MenuItemDesc{2, C, 17376, "&NRC-2001", "", "RMSEC_NRC", "Select NRC 2001 matrix for operation"},
    MenuItemDesc{2, C, 17377, "NASEM-2021", "", "RMSEC_NASEM", "Select NASEM-2021 matrix for operation"},
    SEP(2),
    MenuItemDesc{2, C, 17379, "&INRA-2018", "", "RMSEC_INRA", "Select INRA 2018 matrix for operation"},
    SEP(1),
    MenuItemDesc{1, P, 17381, "Matrix &Operations", "", "REFERENCE_MATRICES_MATRIX_OPERATIONS",
                 "Operations related to reference matrices are carried out"},
    MenuItemDesc{2, C, 17382, "&Add-Delete Nutrient", "", "RM_BMEDITDLG",
                 "Add or delete a new nutrient to the selected reference matrix", G},
    MenuItemDesc{2, C, 17383, "&Edit Selected Matrix", "", "RM_YAZIM",
                 "Switch to selected RM database file writing", G},
    SEP(2),
    MenuItemDesc{2, C, 17385, "&Backup", "", "RM_YEDEKLE", "Backup selected RM database files", G},
    MenuItemDesc{2, C, 17386, "&Get From Backup", "", "RM_YEDEKTEN_AL",
                 "Retrieve and use selected RM database files from backup", G},

    MenuItemDesc{0, P, 17387, "&Settings", "", "_SETTINGS", ""},
    MenuItemDesc{1, C, 17388, "Do &Settings", "", "ZAYARYAP", "Do settings"},

    MenuItemDesc{0, P, 17389, "&Formulas", "", "_FORMULAS", ""},
    MenuItemDesc{1, C, 17390, "Registered &Formulas", "", "KYR_KAYDI_GOR",
                 "See type, code and name information of registered formulas"},
    SEP(1),
    MenuItemDesc{1, C, 17392, "Enter Type, &Code and Name", "", "EXDOKODEKLE",
                 "Enter type, code and name information into externally added data files"},

    MenuItemDesc{0, P, 17393, "&Help", "", "HELP", ""},
    MenuItemDesc{1, C, 17394, "&Index", "F1", "HELPINDEX", "Help index"},
    MenuItemDesc{1, C, 17395, "&Help Contents", "F2", "HELPCONTENTS", "Content list"},
    SEP(1),
    MenuItemDesc{1, C, 17397, "Add &New User", "", "ADDNEWUSER", "Add a new user"},
    MenuItemDesc{1, C, 17398, "&Change Name-Password", "", "CHANGEUANDP", "Change active username and password"},
    SEP(1),
    MenuItemDesc{1, C, 17405, "&Update Program", "Alt+G", "ZEK_FTP_DLG",
                 "Call the program update interface from the Internet"},
    SEP(1),
    MenuItemDesc{1, C, 17407, "&About...", "F4", "ZHAKKINDA", "About ZELK_Did 2.7I program"},
};

// Ten buttons and four separators, a separator being the default entry with picture and id both 0.
// Each button's id is that of a command row in kItems: New, Open, Close, Save, Optimal, Manuel,
// NRC-2001 Dairy, NASEM-2021 Dairy, the report editor and the help index, so a press does what the
// menu item does. The tip is the button's own text and need not match the row's description, as
// for the NRC, NASEM, report editor and help index buttons. The picture number indexes the
// standard picture strip; the icon name goes to resource_icon.
constexpr std::array kToolBar = {
    ToolButtonDesc{1, 17327, "Open a new data file", "document-new"},
    ToolButtonDesc{},
    ToolButtonDesc{2, 17329, "Open an existing data file", "document-open"},
    ToolButtonDesc{3, 17330, "Close open data file", "document-close"},
    ToolButtonDesc{4, 17332, "Save changes", "document-save"},
    ToolButtonDesc{},
    ToolButtonDesc{90, 17354, "Prepare an optimal solution report", "system-run"},
    ToolButtonDesc{91, 17355, "Switch to manual solution and report window", "edit-entry"},
    ToolButtonDesc{94, 17357, "Call NRC-2001 Ration evaluation interface", "view-statistics"},
    ToolButtonDesc{96, 17358, "NASEM-2021 ration evaluation", "office-chart-bar"},
    ToolButtonDesc{},
    ToolButtonDesc{6, 17367, "Report editor", "document-preview"},
    ToolButtonDesc{},
    ToolButtonDesc{120, 17394, "Help index", "help-contents"},
};

// Fifteen keys, each the key text of exactly one item in kItems and each used once. So under the
// rule that the first entry of a key wins, none of them is shadowed. Adding Ctrl+Y for Feed
// Ingredient Data after the entry for 17327 would leave that new entry dead, because New keeps the
// key. A key added here needs the same text on its row, or the menu shows no hint of it.
constexpr std::array kAccelerators = {
    AcceleratorDesc{"Ctrl+Y", 17327}, AcceleratorDesc{"Ctrl+A", 17329}, AcceleratorDesc{"Ctrl+C", 17330},
    AcceleratorDesc{"Ctrl+S", 17332}, AcceleratorDesc{"Ctrl+F", 17333}, AcceleratorDesc{"Ctrl+X", 17338},
    AcceleratorDesc{"Ctrl+B", 17341}, AcceleratorDesc{"Ctrl+M", 17343}, AcceleratorDesc{"Ctrl+O", 17345},
    AcceleratorDesc{"Ctrl+G", 17346}, AcceleratorDesc{"Ctrl+E", 17367}, AcceleratorDesc{"F1", 17394},
    AcceleratorDesc{"F2", 17395},     AcceleratorDesc{"Alt+G", 17405},  AcceleratorDesc{"F4", 17407},
};

}  // namespace

// Returns the same table on every call. Its spans point into the constant arrays above, which live
// as long as the program, so they never dangle.
const MenuTable& EMPTYSHELLMENU() {
  // Built once on the first call. For example, menu_path(EMPTYSHELLMENU(), 17379) walks Reference
  // Matrices (depth 0), then Select a Matrix (depth 1), then INRA-2018 (depth 2), and gives
  // "Reference Matrices > Select a Matrix > INRA-2018".
  static const MenuTable table{"EmptyShellMenu", kItems, kToolBar, kAccelerators};
  return table;
}

}  // namespace zelk
