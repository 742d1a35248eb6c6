// The program's pictures by resource name. No image ships with the program: each name maps, through the
// one table below, to an icon of the free icon theme (Breeze), else to one of Qt's standard icons, else
// to a drawn stand-in (a coloured rounded square with initials), so every name gives a visible picture
// of its stated size.
//
// Call resource_icon("ZEKMAIN") for a window or button icon, resource_bitmap("BMPBACK") for a bitmap,
// resource_pixmap(name, size) for a picture of another size. Names are found without regard to case
// ("YukOk" is YUKOK). An unknown name gives a null icon or pixmap and no message.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

namespace zelk {

enum class ImageKind : std::uint8_t { Icon, Bitmap };
// The pressed and disabled pictures of the push buttons are drawn from the same theme icon.
enum class ImageState : std::uint8_t { Normal, Down, Disabled };
// Where a name's picture comes from on this machine.
enum class ImageSource : std::uint8_t { Theme, Standard, Drawn, None };

struct ResourceImageDesc {
  std::string_view name;      // the resource name, upper case
  int size;                   // square, pixels
  ImageKind kind;
  bool plain;                 // made without arguments only (no size can be asked for)
  ImageState state;
  std::string_view theme;     // theme icon names, "|"-separated; the first the theme holds is taken
  int standard;               // a QStyle::StandardPixmap, or -1
  std::string_view initials;  // text of the drawn stand-in
  std::uint32_t colour;       // colour of the drawn stand-in, 0xRRGGBB
  // A picture given pixel by pixel (16 rows of 16): '#' the shape, 's' its shadow, '.' the ground;
  // drawn in `colour` on light grey with a mid-grey shadow. Empty for every other picture.
  std::string_view pixels = {};
};

inline constexpr int kNoStandard = -1;
// QStyle::StandardPixmap values, named here so the table stays free of the style header.
inline constexpr int kSpArrowUp = 50;
inline constexpr int kSpArrowDown = 51;
inline constexpr int kSpDialogOk = 39;
inline constexpr int kSpDialogCancel = 40;
inline constexpr int kSpDialogHelp = 41;
inline constexpr int kSpDialogSave = 43;
inline constexpr int kSpDialogClose = 44;
inline constexpr int kSpDialogNo = 49;
inline constexpr int kSpTrash = 14;
inline constexpr int kSpBrowserStop = 60;
inline constexpr int kSpMediaPlay = 61;

namespace image_table {
constexpr ImageKind I = ImageKind::Icon;
constexpr ImageKind B = ImageKind::Bitmap;
constexpr ImageState N = ImageState::Normal;
constexpr ImageState D = ImageState::Down;
constexpr ImageState X = ImageState::Disabled;
constexpr bool P = true;   // plain form
constexpr bool S = false;  // pass-through form
}  // namespace image_table

// The cattle picture of the animal-model buttons and windows, 16 x 16 (the icon theme has no cow).
// a cow's head seen from the front: horns, ears, eyes and the broad muzzle with its nostrils
inline constexpr std::string_view kCowPixels =
    "................"
    ".#............#."
    ".##..........##."
    "..###......###.."
    "....########...."
    "###.########.###"
    ".##.#.####.#.##."
    "....########...."
    "....########...."
    "...##########..."
    "...#.######.#..."
    "...##########..."
    "....########...."
    ".....ssssss....."
    "................"
    "................";
// The record-navigation arrows of the matrix and library editors, 16 x 16.
// first record: a bar joined to a triangle pointing left
inline constexpr std::string_view kSolBasPixels =
    "................"
    "................"
    "...##......#...."
    "...##s....##s..."
    "...##s...###s..."
    "...##s..####s..."
    "...##s.#####s..."
    "...#########s..."
    "...#########s..."
    "...##ss#####s..."
    "...##s..####s..."
    "...##s...###s..."
    "...##s....##s..."
    "...##s.....#s..."
    "....ss......s..."
    "................";
// previous record: a triangle pointing left
inline constexpr std::string_view kSolaKayPixels =
    "................"
    "................"
    "..........#....."
    ".........##s...."
    "........###s...."
    ".......####s...."
    "......#####s...."
    "....#######s...."
    "....#######s...."
    ".....s#####s...."
    ".......####s...."
    "........###s...."
    ".........##s...."
    "..........#s...."
    "...........s...."
    "................";
// next record: a triangle pointing right
inline constexpr std::string_view kSagaKayPixels =
    "................"
    "................"
    ".....#.........."
    ".....##........."
    ".....###........"
    ".....####......."
    ".....#####......"
    ".....#######...."
    ".....#######s..."
    ".....#####sss..."
    ".....####ss....."
    ".....###ss......"
    ".....##ss......."
    ".....#ss........"
    "......s........."
    "................";
// last record: a triangle pointing right joined to a bar
inline constexpr std::string_view kSagBasPixels =
    "................"
    "................"
    "....#......##..."
    "....##.....##s.."
    "....###....##s.."
    "....####...##s.."
    "....#####..##s.."
    "....#########s.."
    "....#########s.."
    "....#####ss##s.."
    "....####ss.##s.."
    "....###ss..##s.."
    "....##ss...##s.."
    "....#ss....##s.."
    ".....s......ss.."
    "................";

// Every picture resource of the program: 137 icons and 6 bitmaps.
inline constexpr ResourceImageDesc kResourceImages[] = {
    // Window and dialog icons.
    {"ZEKMAIN", 32, image_table::I, image_table::S, image_table::N, "applications-science", kNoStandard, "ZK", 0x2E7D32},
    {"ZELKMAIN2", 32, image_table::I, image_table::S, image_table::N, "applications-science", kNoStandard, "ZK", 0x2E7D32},
    {"ZEKTOD", 32, image_table::I, image_table::S, image_table::N, "document-properties", kNoStandard, "ZT", 0x1565C0},
    {"ZEKPRG", 32, image_table::I, image_table::S, image_table::N, "applications-other", kNoStandard, "ZP", 0x1565C0},
    {"ZEKICON", 48, image_table::I, image_table::P, image_table::N, "applications-science", kNoStandard, "ZK", 0x2E7D32},
    {"PSWICO", 32, image_table::I, image_table::P, image_table::N, "dialog-password", kNoStandard, "PW", 0x6D4C41},
    {"COWCOW", 16, image_table::I, image_table::S, image_table::N, "", kNoStandard, "C", 0x795548, kCowPixels},
    {"COWCOWDOWN", 16, image_table::I, image_table::S, image_table::D, "", kNoStandard, "C", 0x795548, kCowPixels},
    {"COWCOWDISABLE", 16, image_table::I, image_table::S, image_table::X, "", kNoStandard, "C", 0x795548, kCowPixels},
    // Tab pictures of the animal models' input dialogs: animal, management, environment.
    {"HAYBIL", 16, image_table::I, image_table::P, image_table::N, "user-identity|contact-new", kNoStandard, "A", 0x795548},
    {"MENAJER", 16, image_table::I, image_table::P, image_table::N, "view-process-tree|system-users", kNoStandard, "M", 0x1565C0},
    {"WFORE", 16, image_table::I, image_table::P, image_table::N, "weather-few-clouds|weather-clear", kNoStandard, "W", 0x0277BD},
    {"HAVUCH", 32, image_table::I, image_table::S, image_table::N, "food|edit-find", kNoStandard, "HV", 0xEF6C00},
    {"HALICO", 32, image_table::I, image_table::S, image_table::N, "table", kNoStandard, "MT", 0x00838F},
    {"ICON_DEPENSE", 32, image_table::I, image_table::P, image_table::N, "food", kNoStandard, "FI", 0xEF6C00},
    {"ICON_COMPTES", 32, image_table::I, image_table::P, image_table::N, "view-statistics|office-chart-bar", kNoStandard, "NU", 0x1565C0},
    {"ICON_AA", 32, image_table::I, image_table::P, image_table::N, "format-number-percent", kNoStandard, "RA", 0x6A1B9A},
    {"ICON_RECETTE", 32, image_table::I, image_table::P, image_table::N, "view-group", kNoStandard, "GR", 0x558B2F},
    {"ICON_NEW", 16, image_table::I, image_table::P, image_table::N, "document-new", kNoStandard, "N", 0x455A64},
    {"YMBM", 32, image_table::I, image_table::S, image_table::N, "view-split-left-right", kNoStandard, "FN", 0x00695C},
    {"BMBMO", 32, image_table::I, image_table::S, image_table::N, "view-split-top-bottom", kNoStandard, "NR", 0x4527A0},
    {"YMYMG", 32, image_table::I, image_table::S, image_table::N, "view-list-tree", kNoStandard, "FG", 0x33691E},
    {"BMMUHT", 16, image_table::I, image_table::S, image_table::N, "view-list-details", kNoStandard, "NC", 0x1565C0},
    {"BMMUHTDOWN", 16, image_table::I, image_table::S, image_table::D, "view-list-details", kNoStandard, "NC", 0x1565C0},
    // Navigation-bar pictures.
    {"YMBM2", 32, image_table::I, image_table::S, image_table::N, "view-split-left-right", kNoStandard, "FN", 0x00695C},
    {"BMBMO2", 32, image_table::I, image_table::S, image_table::N, "view-split-top-bottom", kNoStandard, "NR", 0x4527A0},
    {"YMYMG2", 32, image_table::I, image_table::S, image_table::N, "view-list-tree", kNoStandard, "FG", 0x33691E},
    {"RUNMODE", 32, image_table::I, image_table::S, image_table::N, "system-run", kNoStandard, "OP", 0x2E7D32},
    {"RUNMODE2", 32, image_table::I, image_table::S, image_table::N, "document-edit", kNoStandard, "MA", 0x5D4037},
    {"RUNMODE3", 32, image_table::I, image_table::S, image_table::N, "animal", kNoStandard, "NR", 0x795548},
    {"RUNMODE4", 32, image_table::I, image_table::S, image_table::N, "office-chart-line", kNoStandard, "NA", 0x0277BD},
    {"RUNMODE5", 32, image_table::I, image_table::S, image_table::N, "run-build", kNoStandard, "R5", 0x546E7A},
    {"RUNMODE6", 32, image_table::I, image_table::S, image_table::N, "media-playback-start", kSpMediaPlay, "R6", 0x546E7A},
    {"RUNMODE7", 32, image_table::I, image_table::S, image_table::N, "applications-engineering", kNoStandard, "R7", 0x546E7A},
    {"DORTLUP", 32, image_table::I, image_table::S, image_table::N, "view-grid|view-list-icons", kNoStandard, "4", 0x00838F},
    {"REPORT1", 32, image_table::I, image_table::S, image_table::N, "x-office-spreadsheet", kNoStandard, "R1", 0x2E7D32},
    {"REPORT2", 32, image_table::I, image_table::S, image_table::N, "format-currency", kNoStandard, "R2", 0xF9A825},
    {"REPORT3", 32, image_table::I, image_table::S, image_table::N, "document-preview", kNoStandard, "R3", 0x455A64},
    // Grid row markers and the solution state.
    {"ASOK", 32, image_table::I, image_table::S, image_table::N, "arrow-down|go-down", kSpArrowDown, "v", 0x1565C0},
    {"YUKOK", 32, image_table::I, image_table::S, image_table::N, "arrow-up|go-up", kSpArrowUp, "^", 0xC62828},
    {"SPOROLOG", 32, image_table::I, image_table::S, image_table::N, "dialog-question", kNoStandard, "?", 0x757575},
    {"OKCVAR", 32, image_table::I, image_table::S, image_table::N, "dialog-ok-apply|emblem-success", kSpDialogOk, "OK", 0x2E7D32},
    {"EXIS", 32, image_table::I, image_table::S, image_table::N, "dialog-error|emblem-error", kNoStandard, "X", 0xC62828},
    // Pictures of ordinary controls.
    {"RSEARCH", 32, image_table::I, image_table::S, image_table::N, "edit-find", kNoStandard, "SR", 0x455A64},
    {"RUNSTOP", 32, image_table::I, image_table::S, image_table::N, "process-stop|media-playback-stop", kSpBrowserStop, "ST", 0xC62828},
    {"BMPBACK", 74, image_table::B, image_table::P, image_table::N, "", kNoStandard, "", 0xE8F0E8},
    {"RSEARCH2", 16, image_table::B, image_table::S, image_table::N, "edit-find", kNoStandard, "S", 0x455A64},
    {"SOLBAS", 16, image_table::B, image_table::S, image_table::N, "", kNoStandard, "", 0x800000, kSolBasPixels},
    {"SOLAKAY", 16, image_table::B, image_table::S, image_table::N, "", kNoStandard, "", 0x800000, kSolaKayPixels},
    {"SAGAKAY", 16, image_table::B, image_table::S, image_table::N, "", kNoStandard, "", 0x800000, kSagaKayPixels},
    {"SAGBAS", 16, image_table::B, image_table::S, image_table::N, "", kNoStandard, "", 0x800000, kSagBasPixels},
    // State pictures of the icon push buttons, 32 x 32.
    {"ICOOKUP", 32, image_table::I, image_table::P, image_table::N, "dialog-ok", kSpDialogOk, "OK", 0x2E7D32},
    {"ICOOKDOWN", 32, image_table::I, image_table::P, image_table::D, "dialog-ok", kSpDialogOk, "OK", 0x2E7D32},
    {"ICOOKDISABLED", 32, image_table::I, image_table::P, image_table::X, "dialog-ok", kSpDialogOk, "OK", 0x2E7D32},
    {"ICOCANCELUP", 32, image_table::I, image_table::P, image_table::N, "dialog-cancel", kSpDialogCancel, "X", 0xC62828},
    {"ICOCANCELDOWN", 32, image_table::I, image_table::P, image_table::D, "dialog-cancel", kSpDialogCancel, "X", 0xC62828},
    {"ICOCANCELDISABLED", 32, image_table::I, image_table::P, image_table::X, "dialog-cancel", kSpDialogCancel, "X", 0xC62828},
    {"ICONOUP", 32, image_table::I, image_table::P, image_table::N, "dialog-no|edit-delete-remove", kSpDialogNo, "NO", 0xC62828},
    {"ICONODOWN", 32, image_table::I, image_table::P, image_table::D, "dialog-no|edit-delete-remove", kSpDialogNo, "NO", 0xC62828},
    {"ICONODISABLED", 32, image_table::I, image_table::P, image_table::X, "dialog-no|edit-delete-remove", kSpDialogNo, "NO", 0xC62828},
    {"ICOHELPUP", 32, image_table::I, image_table::P, image_table::N, "help-contents", kSpDialogHelp, "?", 0x1565C0},
    {"ICOHELPDOWN", 32, image_table::I, image_table::P, image_table::D, "help-contents", kSpDialogHelp, "?", 0x1565C0},
    {"ICOHELPDISABLED", 32, image_table::I, image_table::P, image_table::X, "help-contents", kSpDialogHelp, "?", 0x1565C0},
    {"RUNRUN", 32, image_table::I, image_table::S, image_table::N, "system-run|media-playback-start", kSpMediaPlay, "RUN", 0x2E7D32},
    {"RUNRUNDOWN", 32, image_table::I, image_table::S, image_table::D, "system-run|media-playback-start", kSpMediaPlay, "RUN", 0x2E7D32},
    {"RUNRUNDISABLE", 32, image_table::I, image_table::S, image_table::X, "system-run|media-playback-start", kSpMediaPlay, "RUN", 0x2E7D32},
    {"GREENNOTEPAD", 32, image_table::I, image_table::S, image_table::N, "accessories-text-editor", kNoStandard, "NP", 0x2E7D32},
    {"GREENNOTEPADDOWN", 32, image_table::I, image_table::S, image_table::D, "accessories-text-editor", kNoStandard, "NP", 0x2E7D32},
    {"GREENNOTEPADDISABLE", 32, image_table::I, image_table::S, image_table::X, "accessories-text-editor", kNoStandard, "NP", 0x2E7D32},
    {"HEPSECUP", 32, image_table::I, image_table::S, image_table::N, "edit-select-all", kNoStandard, "SA", 0x1565C0},
    {"HEPSECDOWN", 32, image_table::I, image_table::S, image_table::D, "edit-select-all", kNoStandard, "SA", 0x1565C0},
    {"HEPSECDISABLE", 32, image_table::I, image_table::S, image_table::X, "edit-select-all", kNoStandard, "SA", 0x1565C0},
    {"HEPKALUP", 32, image_table::I, image_table::S, image_table::N, "edit-select-none", kNoStandard, "DA", 0x455A64},
    {"HEPKALDOWN", 32, image_table::I, image_table::S, image_table::D, "edit-select-none", kNoStandard, "DA", 0x455A64},
    {"HEPKALDISABLE", 32, image_table::I, image_table::S, image_table::X, "edit-select-none", kNoStandard, "DA", 0x455A64},
    {"MEKOANAL", 32, image_table::I, image_table::S, image_table::N, "view-statistics", kNoStandard, "AN", 0x0277BD},
    {"MEKOANALDOWN", 32, image_table::I, image_table::S, image_table::D, "view-statistics", kNoStandard, "AN", 0x0277BD},
    {"BENZHMOUP", 32, image_table::I, image_table::S, image_table::N, "edit-find-replace", kNoStandard, "SF", 0x6D4C41},
    {"BENZHMODOWN", 32, image_table::I, image_table::S, image_table::D, "edit-find-replace", kNoStandard, "SF", 0x6D4C41},
    {"RAPORALUP", 32, image_table::I, image_table::S, image_table::N, "document-preview|x-office-document", kNoStandard, "RP", 0x455A64},
    {"RAPORALDOWN", 32, image_table::I, image_table::S, image_table::D, "document-preview|x-office-document", kNoStandard, "RP", 0x455A64},
    {"AMDONUP", 32, image_table::I, image_table::S, image_table::N, "go-home", kNoStandard, "HM", 0x5D4037},
    {"AMDONDOWN", 32, image_table::I, image_table::S, image_table::D, "go-home", kNoStandard, "HM", 0x5D4037},
    {"ATLAUP", 32, image_table::I, image_table::S, image_table::N, "go-next|media-skip-forward", kNoStandard, ">>", 0x0277BD},
    {"ATLADOWN", 32, image_table::I, image_table::S, image_table::D, "go-next|media-skip-forward", kNoStandard, ">>", 0x0277BD},
    {"ATLADISABLE", 32, image_table::I, image_table::S, image_table::X, "go-next|media-skip-forward", kNoStandard, ">>", 0x0277BD},
    {"GRUPBELIRUP", 32, image_table::I, image_table::S, image_table::N, "edit-group|view-group", kNoStandard, "SG", 0x558B2F},
    {"GRUPBELIRDOWN", 32, image_table::I, image_table::S, image_table::D, "edit-group|view-group", kNoStandard, "SG", 0x558B2F},
    {"DISKUP", 32, image_table::I, image_table::S, image_table::N, "document-save", kSpDialogSave, "SV", 0x1565C0},
    {"DISKDOWN", 32, image_table::I, image_table::S, image_table::D, "document-save", kSpDialogSave, "SV", 0x1565C0},
    {"DISKDISABLED", 32, image_table::I, image_table::S, image_table::X, "document-save", kSpDialogSave, "SV", 0x1565C0},
    // State pictures of the icon push buttons, 16 x 16.
    {"YMEKLE", 16, image_table::I, image_table::S, image_table::N, "list-add", kNoStandard, "+", 0x2E7D32},
    {"YMEKLEDOWN", 16, image_table::I, image_table::S, image_table::D, "list-add", kNoStandard, "+", 0x2E7D32},
    {"YMEKLEDISABLE", 16, image_table::I, image_table::S, image_table::X, "list-add", kNoStandard, "+", 0x2E7D32},
    {"URTDETAY", 16, image_table::I, image_table::S, image_table::N, "user-identity|system-users", kNoStandard, "PD", 0x6D4C41},
    {"URTDETAYDOWN", 16, image_table::I, image_table::S, image_table::D, "user-identity|system-users", kNoStandard, "PD", 0x6D4C41},
    {"COPKUTUBMP", 16, image_table::I, image_table::S, image_table::N, "edit-delete|user-trash", kSpTrash, "DL", 0xC62828},
    {"COPKUTUUP", 16, image_table::I, image_table::S, image_table::N, "edit-delete|user-trash", kSpTrash, "DL", 0xC62828},
    {"COPKUTUDOWN", 16, image_table::I, image_table::S, image_table::D, "edit-delete|user-trash", kSpTrash, "DL", 0xC62828},
    {"COPKUTUDISABLE", 16, image_table::I, image_table::S, image_table::X, "edit-delete|user-trash", kSpTrash, "DL", 0xC62828},
    {"CKATILIM", 16, image_table::I, image_table::S, image_table::N, "office-chart-pie", kNoStandard, "CT", 0x6A1B9A},
    {"CKATILIMDOWN", 16, image_table::I, image_table::S, image_table::D, "office-chart-pie", kNoStandard, "CT", 0x6A1B9A},
    {"CKATILIMDISABLE", 16, image_table::I, image_table::S, image_table::X, "office-chart-pie", kNoStandard, "CT", 0x6A1B9A},
    {"STKUP", 16, image_table::I, image_table::S, image_table::N, "package-x-generic|archive-insert", kNoStandard, "SK", 0x8D6E63},
    {"STKDOWN", 16, image_table::I, image_table::S, image_table::D, "package-x-generic|archive-insert", kNoStandard, "SK", 0x8D6E63},
    {"HTANIUP", 16, image_table::I, image_table::S, image_table::N, "", kNoStandard, "AD", 0x795548, kCowPixels},
    {"HTANIDOWN", 16, image_table::I, image_table::S, image_table::D, "", kNoStandard, "AD", 0x795548, kCowPixels},
    {"HTANIDISABLE", 16, image_table::I, image_table::S, image_table::X, "", kNoStandard, "AD", 0x795548, kCowPixels},
    {"FORMUP", 16, image_table::I, image_table::S, image_table::N, "document-edit", kNoStandard, "FM", 0x455A64},
    {"FORMDOWN", 16, image_table::I, image_table::S, image_table::D, "document-edit", kNoStandard, "FM", 0x455A64},
    {"COARITMEUP", 16, image_table::I, image_table::S, image_table::N, "code-function", kNoStandard, "fx", 0x00695C},
    {"COARITMEDOWN", 16, image_table::I, image_table::S, image_table::D, "code-function", kNoStandard, "fx", 0x00695C},
    {"COARITMEDISABLE", 16, image_table::I, image_table::S, image_table::X, "code-function", kNoStandard, "fx", 0x00695C},
    {"INTERPOLUP", 16, image_table::I, image_table::S, image_table::N, "document-save-as", kNoStandard, "SA", 0x1565C0},
    {"INTERPOLDOWN", 16, image_table::I, image_table::S, image_table::D, "document-save-as", kNoStandard, "SA", 0x1565C0},
    {"INTERPOLDISABLED", 16, image_table::I, image_table::S, image_table::X, "document-save-as", kNoStandard, "SA", 0x1565C0},
    {"ARGIRUP", 16, image_table::I, image_table::S, image_table::N, "edit-table-insert-row-below", kNoStandard, "IN", 0x00838F},
    {"ARGIRDOWN", 16, image_table::I, image_table::S, image_table::D, "edit-table-insert-row-below", kNoStandard, "IN", 0x00838F},
    {"ARGIRDISABLED", 16, image_table::I, image_table::S, image_table::X, "edit-table-insert-row-below", kNoStandard, "IN", 0x00838F},
    {"KAPIUP", 16, image_table::I, image_table::S, image_table::N, "application-exit", kSpDialogClose, "EX", 0xC62828},
    {"KAPIDOWN", 16, image_table::I, image_table::S, image_table::D, "application-exit", kSpDialogClose, "EX", 0xC62828},
    {"PRINTERUP", 16, image_table::I, image_table::S, image_table::N, "document-print", kNoStandard, "PR", 0x455A64},
    {"PRINTERDOWN", 16, image_table::I, image_table::S, image_table::D, "document-print", kNoStandard, "PR", 0x455A64},
    {"PRINTERDISABLE", 16, image_table::I, image_table::S, image_table::X, "document-print", kNoStandard, "PR", 0x455A64},
    {"HESMAK", 16, image_table::I, image_table::S, image_table::N, "accessories-calculator", kNoStandard, "CA", 0x37474F},
    {"HESMAKDOWN", 16, image_table::I, image_table::S, image_table::D, "accessories-calculator", kNoStandard, "CA", 0x37474F},
    {"SEARCH", 16, image_table::I, image_table::S, image_table::N, "edit-find", kNoStandard, "S", 0x455A64},
    {"PYPYDUP", 16, image_table::I, image_table::S, image_table::N, "format-number-percent", kNoStandard, "%", 0x6A1B9A},
    {"PYPYDDOWN", 16, image_table::I, image_table::S, image_table::D, "format-number-percent", kNoStandard, "%", 0x6A1B9A},
    {"GRPUP", 16, image_table::I, image_table::S, image_table::N, "view-group", kNoStandard, "G+", 0x558B2F},
    {"GRPDOWN", 16, image_table::I, image_table::S, image_table::D, "view-group", kNoStandard, "G+", 0x558B2F},
    {"GRPYZDUP", 16, image_table::I, image_table::S, image_table::N, "office-chart-pie", kNoStandard, "G%", 0x558B2F},
    {"GRPYZDDOWN", 16, image_table::I, image_table::S, image_table::D, "office-chart-pie", kNoStandard, "G%", 0x558B2F},
    {"GRPYZDISABLED", 16, image_table::I, image_table::S, image_table::X, "office-chart-pie", kNoStandard, "G%", 0x558B2F},
    // Pictures that nothing shows yet.
    {"ICOEYES", 16, image_table::I, image_table::P, image_table::N, "view-visible|visibility", kNoStandard, "EY", 0x455A64},
    {"FILTER", 16, image_table::I, image_table::S, image_table::N, "view-filter", kNoStandard, "FL", 0x455A64},
    {"MAYMUNCUK", 32, image_table::I, image_table::S, image_table::N, "object-unlocked", kNoStandard, "KY", 0x6D4C41},
    {"SPREDIT", 32, image_table::I, image_table::S, image_table::N, "x-office-spreadsheet", kNoStandard, "SE", 0x2E7D32},
    {"A1_FORUMLIB", 32, image_table::I, image_table::P, image_table::N, "server-database|folder-database", kNoStandard, "FL", 0x1565C0},
    {"COPKUTUX", 32, image_table::I, image_table::S, image_table::N, "edit-delete|user-trash", kSpTrash, "DL", 0xC62828},
    {"BMOUP", 16, image_table::I, image_table::S, image_table::N, "format-number-percent", kNoStandard, "%", 0x6A1B9A},
    {"BMODOWN", 16, image_table::I, image_table::S, image_table::D, "format-number-percent", kNoStandard, "%", 0x6A1B9A},
    {"GRPUPDOWN", 16, image_table::I, image_table::S, image_table::D, "view-group", kNoStandard, "G", 0x558B2F},
};

inline constexpr std::size_t kNoImage = static_cast<std::size_t>(-1);

// The table index of a name, without regard to ASCII case, or kNoImage; compile-time for a constant.
constexpr std::size_t resource_image_index(std::string_view name) {
  for (std::size_t r = 0; r < std::size(kResourceImages); ++r) {
    const std::string_view row = kResourceImages[r].name;
    if (row.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) {
      char c = name[i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      same = c == row[i];
    }
    if (same) return r;
  }
  return kNoImage;
}

// The row of a name, or null.
inline const ResourceImageDesc* find_resource_image(std::string_view name) {
  const std::size_t index = resource_image_index(name);
  return index == kNoImage ? nullptr : &kResourceImages[index];
}

// The nominal size of a name's picture; an empty size for an unknown name.
QSize resource_size(std::string_view name);
// A scalable icon; its pixmap at resource_size(name) is the picture of that size.
QIcon resource_icon(std::string_view name);
// Hands resource_icon to the platform layer's windows (platform_picture); run once at start.
void install_program_pictures();
// The picture at its nominal size (a bitmap resource, or an icon drawn at its size).
QPixmap resource_bitmap(std::string_view name);
// The picture drawn at another size.
QPixmap resource_pixmap(std::string_view name, QSize size);
// Where the name's picture comes from on this machine.
ImageSource resource_image_source(std::string_view name);

}  // namespace zelk
