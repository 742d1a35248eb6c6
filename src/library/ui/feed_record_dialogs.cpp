/*
 * Supplies the eight feed record forms of FeedRecordDialog, each as a constant RecordDialogVariant
 * row plus a small subclass that overrides only the hooks where its behaviour really differs.
 * make_record_form picks the subclass from the library kind and whether a new feed is wanted.
 * open_form then runs the fixed sequence: POSTINIT (nothing is handed back when it fails), the
 * modal run, hand_back, and finally placed_feed. The new INRA form keeps state between hooks:
 * list_chosen and find_code fill CGRUPADI, DWIRECNO and the code edit, and save_checks and
 * fill_hand_back later read them, so a type and group must be chosen before Save can pass.
 */
#include "library/ui/feed_record_dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/folders.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "library/ui/yardim_dlg.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

using K = HeadControl::Kind;
using R = FieldRule;
using B = FeedHandBack;

// Closing question shared by every row except kNasemNew, which carries its own wording.
constexpr const char* kChanged = "The content of the selected Feed Item has changed!\n\nDo you want to save?";
// Save As confirmation for the INRA and NASEM edit forms; the regular and NRC edit rows give their
// own wording inline.
constexpr const char* kSaveAsConfirm = "Feed ingredient content will be recorded differently...\n\nDo you confirm?";
// Missing dry-matter message for both INRA forms and the NASEM edit form; the others use
// kDmPercentage.
constexpr const char* kDmRatio = "Dry Matter ratio (% DM) was not entered...";
// Also shown as a literal by PBHYURUT, so the two texts must be changed together.
constexpr const char* kDmPercentage = "Dry Matter percentage (% DM) was not entered...";

// Designated initializers must follow HeadControl's declaration order; every field not named keeps
// its default, so a label has no rule, slot, field or next stop.
HeadControl label(const char* name, const char* text, DialogUnitRect at) {
  return {.kind = K::Label, .name = name, .text = text, .at = at};
}

// A number shown at a width, asterisks when it does not fit.
QString code_text(int n, int width) {
  // Example: n=7, width 3 gives "  7"; n=1234, width 3 gives "***", so an overflowing code shows
  // as asterisks and is never cut short.
  const QString digits = QString::number(n);
  return digits.size() > width ? QString(width, QLatin1Char('*')) : digits.rightJustified(width);
}

// Returns 0 when the table has no such field (field_pos gives 0), else the record's cell as a
// number truncated by the cast; records count from 1.
int record_code(const LibraryTable& table, int record, const char* field) {
  const int c = table.field_pos(field);
  return c == 0 ? 0 : static_cast<int>(cell_value(table.cell(record, c)));
}

// --- the rows of the family ---------------------------------------------------------------------------

const RecordDialogVariant kRegularNew{
    .class_name = "YM_YAZ_WIND",
    .caption = "Reference Matrix Feed Ingredient Writing",
    .width = 396,
    .height = 384,
    .edit = false,
    .regular = true,
    .column_captions = {"Cod", "Nutrient Name", "Abbreviation", "Unit", "Values"},
    .original_editable = false,
    .highlight_changed = false,
    .ceiling = 4,
    .first_column = 5,
    .positive_only = true,
    .dm_abbreviation = "DM",
    .dm_message = kDmPercentage,
    .convert_on_save = true,
    .convert_on_save_as = false,
    .converted_decimals = 4,
    .failed_save_keeps_open = true,
    .frame_close_asks = true,
    .delete_marks_changed = true,
    .save_as_question = "",
    .changed_question = kChanged,
    .save_name = "PBKAYDET", .save_as_name = "", .cancel_name = "PBIPTAL",
    .save_text = "&Save", .save_as_text = "", .cancel_text = "&Cancel",
    .basis_caption = "This Data:", .dm_label = "DM Based", .air_dry_label = "Air Dry Based",
    .dm_radio_name = "RB_ES_KM", .air_dry_radio_name = "RB_HKURU",
    .grid_at = {4, 40, 388, 290},
    .basis_at = {4, 336, 150, 30},
    .buttons_y = 346,
    .head = {label("FIXEDTEXT1", "Code:", {4, 8, 24, 11}),
             {.kind = K::Edit, .name = "KOD", .at = {30, 6, 30, 12}, .rule = R::ReadOnly},
             label("FIXEDTEXT2", "Feed Ing. Name:", {66, 8, 56, 11}),
             {.kind = K::Edit, .name = "YM_ADI", .at = {124, 6, 140, 12}, .limit = 30, .slot = &B::YYADI},
             label("FIXEDTEXT3", "Price:", {272, 8, 24, 11}),
             {.kind = K::Edit, .name = "FIATI", .at = {298, 6, 60, 12}, .rule = R::Price3, .slot = &B::YYFIATI,
              .trimmed = false, .next = "CB_GRUB"},
             label("FIXEDTEXT4", "Group:", {4, 24, 24, 11}),
             {.kind = K::Combo, .name = "CB_GRUB", .at = {30, 22, 110, 60}, .slot = &B::YYGRUBU, .trimmed = false,
              .list_field = "GRUBU", .next = "BROWSER"}},
    .first_focus = "YM_ADI",
};

// Edit form of the regular libraries: the "\r\n" in the captions splits each header over two
// lines, and first_column 6 opens on "Actual Value", the sixth caption, while kRegularNew's 5
// opens on "Values". Both Save and Save As convert air-dry values with 4 decimals.
const RecordDialogVariant kRegularEdit{
    .class_name = "YM_YAZ_FKAYDET_DLG",
    .caption = "Feed Ingredient Writing Dialog",
    .width = 400,
    .height = 390,
    .edit = true,
    .regular = true,
    .column_captions = {"\r\nKod", "\r\nNutrient Name", "\r\nAbbreviation", "\r\nUnit", "Original\r\nValue",
                        "Actual\r\nValue"},
    .original_editable = false,
    .highlight_changed = true,
    .ceiling = 4,
    .first_column = 6,
    .positive_only = false,
    .dm_abbreviation = "DM",
    .dm_message = kDmPercentage,
    .convert_on_save = true,
    .convert_on_save_as = true,
    .converted_decimals = 4,
    .failed_save_keeps_open = true,
    .frame_close_asks = true,
    .delete_marks_changed = true,
    .save_as_question = "Feed ingredient content will be recorded differently...\n\nDo you confirm...",
    .changed_question = kChanged,
    .save_name = "PBKAYDET", .save_as_name = "PBFKAYDET", .cancel_name = "PBIPTAL",
    .save_text = "&Save", .save_as_text = "&Save As", .cancel_text = "&Cancel",
    .basis_caption = "This data:", .dm_label = "Dry Matter Based", .air_dry_label = "Air Dry",
    .dm_radio_name = "RB_ES_KM", .air_dry_radio_name = "RB_HKURU",
    .grid_at = {4, 40, 392, 296},
    .basis_at = {4, 342, 160, 30},
    .buttons_y = 350,
    .head = {label("FT_KOD", "Code:", {4, 8, 24, 11}),
             {.kind = K::Edit, .name = "KOD", .text = "Feed ingredient code", .at = {30, 6, 30, 12}, .rule = R::ReadOnly},
             label("FT_ADI", "Name:", {66, 8, 28, 11}),
             {.kind = K::Edit, .name = "YM_ADI", .text = "Feed ingredient name", .at = {96, 6, 150, 12}, .limit = 30,
              .field = "YM_ADI", .slot = &B::YYADI},
             label("FT_FIAT", "Price:", {254, 8, 24, 11}),
             {.kind = K::Edit, .name = "FIATI", .text = "Price", .at = {280, 6, 60, 12}, .rule = R::Price3,
              .field = "FIATI", .slot = &B::YYFIATI, .trimmed = false, .next = "CB_GRUB"},
             label("FT_GRUBU", "Group:", {4, 24, 28, 11}),
             {.kind = K::Combo, .name = "CB_GRUB", .text = "Feed material group selection", .at = {34, 22, 110, 60},
              .field = "GRUBU", .slot = &B::YYGRUBU, .trimmed = false, .list_field = "GRUBU", .sorted = true,
              .next = "BROWSER"}},
    .first_focus = "YM_ADI",
};

// Built by a function because the edit table is a vector; each edit names the library field it
// shows and the FeedHandBack slot Save writes to. Code and group are read-only here, so only
// fill_hand_back can change the code, and only on Save As.
std::vector<HeadControl> inra_edit_head() {
  return {label("FT_YM_KODU", "Feed Ing. Code:", {4, 3, 36, 19}),
          {.kind = K::Edit, .name = "SLE_YM_KODU", .text = "Feed ingredient code", .at = {44, 7, 40, 11},
           .rule = R::ReadOnly, .field = "INR_FKOD", .slot = &B::CYYINRFKOD},
          label("FT_GRUBU", "Group:", {92, 3, 24, 19}),
          {.kind = K::Edit, .name = "SLE_GRUBU", .text = "Group", .at = {120, 7, 92, 11}, .limit = 20,
           .rule = R::ReadOnly, .field = "GRUBU", .slot = &B::CYYGRUBU},
          label("FT_YM_ADI", "Feed Ing. Name:", {220, 3, 32, 19}),
          {.kind = K::Edit, .name = "SLE_YMAD_ADI", .text = "Feed ingredient name", .at = {256, 7, 140, 11},
           .limit = 30, .rule = R::NameDash, .field = "YM_ADI", .slot = &B::CYYADI},
          label("FT_BMUHAFA", "Cut/ Preserve:", {4, 22, 36, 18}),
          {.kind = K::Edit, .name = "SLE_BMUHAFA", .text = "Cut/preservation state", .at = {44, 25, 168, 11},
           .limit = 48, .field = "CUT_PRES", .slot = &B::CYYCUTPRES},
          label("FT_BSAFA", "Growth Phase:", {224, 22, 28, 18}),
          {.kind = K::Edit, .name = "SLE_GSTAGE", .text = "Growth phase", .at = {256, 25, 140, 11}, .limit = 35,
           .field = "GR_STAGE", .slot = &B::CYYGRSTAGE},
          label("FT_BS_DETAY", "Growth Phase Detail:", {4, 40, 36, 26}),
          {.kind = K::Edit, .name = "SLE_GS_DETAIL", .text = "Growth stage characteristics", .at = {44, 44, 168, 11},
           .limit = 40, .field = "GS_DETAI", .slot = &B::CYYGSDETAI},
          label("FT_FIATI", "Price:", {228, 44, 24, 11}),
          {.kind = K::Edit, .name = "SLE_FIATI", .text = "Price entry", .at = {256, 44, 50, 11}, .rule = R::Price2,
           .field = "FIATI", .slot = &B::CYYFIATI, .next = "BROWSER"}};
}

// The only row whose original values column is editable. Typing keeps at most 2 decimals, but the
// Save As conversion writes 4; Save itself never converts.
const RecordDialogVariant kInraEdit{
    .class_name = "YM_YAZ_INR_DDLG",
    .caption = "Write the Selected Feed Ingredient in the Form",
    .width = 400,
    .height = 398,
    .edit = true,
    .regular = false,
    .column_captions = {"Cod", "Nutrient Name", "Abbreviation", "Unit", "Org. Values", "Act. Values"},
    .original_editable = true,
    .highlight_changed = true,
    .ceiling = 2,
    .first_column = 5,
    .positive_only = false,
    .dm_abbreviation = "DM",
    .dm_message = kDmRatio,
    .convert_on_save = false,
    .convert_on_save_as = true,
    .converted_decimals = 4,
    .failed_save_keeps_open = true,
    .frame_close_asks = true,
    .delete_marks_changed = true,
    .save_as_question = kSaveAsConfirm,
    .changed_question = kChanged,
    .save_name = "PB_KAYDET", .save_as_name = "PB_FKAYDET", .cancel_name = "PB_IPTAL",
    .save_text = "Save", .save_as_text = "&Save As", .cancel_text = "Cancel",
    .basis_caption = "This data:", .dm_label = "DM Based", .air_dry_label = "Air Dry Based",
    .dm_radio_name = "RB_ES_KM", .air_dry_radio_name = "RB_HKURU",
    .grid_at = {4, 70, 392, 284},
    .basis_at = {4, 358, 160, 33},
    .buttons_y = 358,
    .head = inra_edit_head(),
    .first_focus = "SLE_YMAD_ADI",
};

// The type combo's prompt must equal kTypePrompt, which save_checks compares, and its four items
// are exactly the cases list_chosen handles. CB_GRUBU has no fixed entries because list_chosen
// fills it from kInraGroups.
const RecordDialogVariant kInraNew{
    .class_name = "YM_YAZ_INR_YENI_DDLG",
    .caption = "Write New Feed Ingredient Content",
    .width = 400,
    .height = 396,
    .edit = false,
    .regular = false,
    .column_captions = {"Kod", "Nutrient Name", "Abbreviation", "Unit", "Act. Values"},
    .original_editable = false,
    .highlight_changed = false,
    .ceiling = 2,
    .first_column = 5,
    .positive_only = false,
    .dm_abbreviation = "DM",
    .dm_message = kDmRatio,
    .convert_on_save = false,
    .convert_on_save_as = false,
    .converted_decimals = 4,
    .failed_save_keeps_open = true,
    .frame_close_asks = true,
    .delete_marks_changed = true,
    .save_as_question = "",
    .changed_question = kChanged,
    .save_name = "PB_KAYDET", .save_as_name = "", .cancel_name = "PB_IPTAL",
    .save_text = "&Save", .save_as_text = "", .cancel_text = "&Cancel",
    .basis_caption = "This data:", .dm_label = "DM Based", .air_dry_label = "Air Dry Based",
    .dm_radio_name = "RB_ES_KM", .air_dry_radio_name = "RB_HKURU",
    .grid_at = {30, 81, 338, 273},
    .basis_at = {4, 358, 164, 29},
    .buttons_y = 358,
    .head = {label("FT_YM_TYPE", "Feed Ing. Type:", {4, 3, 36, 19}),
             {.kind = K::Combo, .name = "CB_YM_TYPE", .at = {40, 7, 80, 72}, .prompt = "< Choose a FI Type >",
              .items = {"Roughage", "Concentrate", "Mineral", "Vitamin"}, .editable = false},
             label("FT_GRUBU", "Group:", {128, 7, 24, 15}),
             {.kind = K::Combo, .name = "CB_GRUBU", .at = {156, 7, 96, 68}, .editable = false},
             label("FT_YM_ADI", "Feed Ing. Name:", {4, 22, 36, 18}),
             {.kind = K::Edit, .name = "SLE_YMAD_ADI", .at = {40, 25, 156, 11}, .limit = 30, .rule = R::NameDash,
              .slot = &B::CYYADI},
             label("FT_YM_KODU", "Feed Ing. Code:", {260, 3, 36, 19}),
             {.kind = K::Edit, .name = "SLE_FKOD", .at = {300, 7, 60, 11}, .rule = R::ReadOnly, .slot = &B::CYYINRFKOD},
             label("FT_BMUHAFA", "Cut - Preserve:", {204, 22, 36, 18}),
             {.kind = K::Edit, .name = "SLE_BMUHAFA", .at = {240, 25, 152, 11}, .limit = 48, .slot = &B::CYYCUTPRES},
             label("FT_BSAFHASI", "Growth Phase:", {4, 40, 28, 19}),
             {.kind = K::Edit, .name = "SLE_GSTAGE", .at = {40, 44, 156, 11}, .limit = 35, .slot = &B::CYYGRSTAGE},
             label("FT_BS_DETAYI", "Grow. Phase Detail:", {204, 44, 32, 29}),
             {.kind = K::Edit, .name = "SLE_GS_DETAIL", .at = {240, 44, 152, 11}, .limit = 40, .slot = &B::CYYGSDETAI},
             label("FT_FIATI", "Price:", {4, 62, 20, 13}),
             {.kind = K::Edit, .name = "SLE_FIATI", .at = {40, 62, 54, 11}, .rule = R::Price2, .slot = &B::CYYFIATI,
              .next = "BROWSER"}},
    .first_focus = "SLE_YMAD_ADI",
};

// One table serves both NASEM forms: `edit` moves the rows down and changes several widths and
// label texts. The field names are carried in both calls.
std::vector<HeadControl> nasem_head(bool edit) {
  // Example: the edit form puts its three rows at y 7, 25 and 44, the new form at 3, 22 and 40.
  const int y1 = edit ? 7 : 3, y2 = edit ? 25 : 22, y3 = edit ? 44 : 40;
  return {label("FT_UID", "UID:", {4, y1, 20, 13}),
          {.kind = K::Edit, .name = "SLE_UID", .at = {24, y1, edit ? 54 : 36, 13}, .rule = R::ReadOnly, .field = "UID",
           .slot = &B::CYYUID},
          label("FT_FDINDEX", edit ? "Feed Index:" : "Index:", {edit ? 84 : 64, y1, edit ? 40 : 24, 13}),
          {.kind = K::Edit, .name = "SLE_FDINDEX", .at = {edit ? 124 : 88, y1, edit ? 54 : 40, 13}, .rule = R::ReadOnly,
           .field = "FD_INDEX", .slot = &B::CYYFDINDEX},
          label("FT_FDNAME", "Feed Name:", {edit ? 180 : 132, y1, 44, 13}),
          {.kind = K::Edit, .name = "SLE_FDNAME", .at = {edit ? 224 : 176, y1, edit ? 112 : 124, 13}, .field = "FD_NAME",
           .slot = &B::CYYFDNAME},
          label("FT_FDCATEGORY", edit ? "Category:" : "Feed Category:", {4, y2, edit ? 36 : 52, 13}),
          {.kind = K::Combo, .name = "CB_FDCATEGORY", .at = {edit ? 40 : 56, y2, edit ? 92 : 84, 73},
           .field = "FD_CATEGRY", .slot = &B::CYYFDCATEG, .list_field = "FD_CATEGRY", .sorted = true,
           .prompt = "< Select a Category >"},
          label("FT_FDTYPE", "Feed Type:", {144, y2, 44, 13}),
          {.kind = K::Combo, .name = "CB_FDTYPE", .at = {188, y2, edit ? 84 : 72, 72}, .field = "FD_TYPE",
           .slot = &B::CYYFDTYPE, .prompt = "< Select a Type >", .items = {"Forage", "Concentrate"}},
          label("FT_FDCONCENT", "Feed Concent.:", {4, y3, 52, 13}),
          {.kind = K::Edit, .name = "SLE_FDCONCENT", .at = {edit ? 60 : 56, y3, edit ? 53 : 44, 13}, .rule = R::Number0,
           .field = "FD_CONC", .slot = &B::CYYFDCONC},
          label("FT_FDPRICE", edit ? "Feed Price:" : "Feed Price ($/kg):", {edit ? 120 : 104, y3, edit ? 44 : 64, 13}),
          {.kind = K::Edit, .name = "SLE_FDPRICE", .at = {edit ? 164 : 168, y3, 54, 13}, .rule = R::Price2,
           .field = "FD_PRICE", .slot = &B::CYYFDPRICE, .next = "BROWSER"}};
}

// frame_close_asks is false, so the close box hands nothing back without asking. No first_focus is
// named, and the 3 converted decimals match the ceiling of 3.
const RecordDialogVariant kNasemEdit{
    .class_name = "YM_YAZ_NAS_DDLG",
    .caption = "Sve Selected Feed Ingredient as Differently",
    .width = 388,
    .height = 390,
    .edit = true,
    .regular = false,
    .column_captions = {"Cod", "Nutrient Name", "Short Name", "Unit", "Org. Values", "Act. Values"},
    .original_editable = false,
    .highlight_changed = false,
    .ceiling = 3,
    .first_column = 5,
    .positive_only = false,
    .dm_abbreviation = "Fd_DM",
    .dm_message = kDmRatio,
    .convert_on_save = false,
    .convert_on_save_as = true,
    .converted_decimals = 3,
    .failed_save_keeps_open = true,
    .frame_close_asks = false,
    .delete_marks_changed = true,
    .save_as_question = kSaveAsConfirm,
    .changed_question = kChanged,
    .save_name = "PB_SAVE", .save_as_name = "PB_SAVEAS", .cancel_name = "PB_CANCEL",
    .save_text = "Save", .save_as_text = "Save As...", .cancel_text = "Cancel",
    .basis_caption = "These Data:", .dm_label = "DM Based", .air_dry_label = "As Feed Based",
    .dm_radio_name = "RB_DMBASED", .air_dry_radio_name = "RB_AFBASED",
    .grid_at = {4, 62, 380, 288},
    .basis_at = {8, 354, 148, 30},
    .buttons_y = 354,
    .head = nasem_head(true),
};

// The only row with failed_save_keeps_open false: Save with an empty Fd_DM shows the message and
// then closes. Save converts with 4 decimals, although typing keeps only 2.
const RecordDialogVariant kNasemNew{
    .class_name = "YM_YAZ_NAS_YENI_DDLG",
    .caption = "Writing Feed Ingredient in The Form",
    .width = 342,
    .height = 385,
    .edit = false,
    .regular = false,
    .column_captions = {"Cod", "Nutrient Name", "Short Name", "Unit", "Act. Values"},
    .original_editable = false,
    .highlight_changed = false,
    .ceiling = 2,
    .first_column = 5,
    .positive_only = false,
    .dm_abbreviation = "Fd_DM",
    .dm_message = kDmPercentage,
    .convert_on_save = true,
    .convert_on_save_as = false,
    .converted_decimals = 4,
    .failed_save_keeps_open = false,
    .frame_close_asks = true,
    .delete_marks_changed = true,
    .save_as_question = "",
    .changed_question = "The content of the Feed Item has changed!\n\nDo you want to save?",
    .save_name = "PB_KAYDET", .save_as_name = "", .cancel_name = "PB_IPTAL",
    .save_text = "&Save", .save_as_text = "", .cancel_text = "&Cancel",
    .basis_caption = "These Data:", .dm_label = "DM Based", .air_dry_label = "As Feed Based",
    .dm_radio_name = "RB_DMBASED", .air_dry_radio_name = "RB_AFBASED",
    .grid_at = {4, 55, 332, 288},
    .basis_at = {8, 347, 160, 33},
    .buttons_y = 347,
    .head = nasem_head(false),
};

// The code edit has neither field nor slot, so its text is never handed back through the head
// table. The combos hand back untrimmed text and list the distinct values of their field, sorted.
std::vector<HeadControl> nrc_head(bool edit) {
  // Example: on the new form the code label sits at x 8 and its edit at 36; on the edit form they
  // sit at 4 and 32.
  const int shift = edit ? 0 : 4;
  return {label("FT_CBSLK", "Code:", {4 + shift, 3, 24, 11}),
          {.kind = K::Edit, .name = "SLE_CODE", .at = {32 + shift, 3, 44, 11}, .rule = R::ReadOnly},
          label("FT_YMADI", "Feed Ing. Name:", {88, 3, 56, 11}),
          {.kind = K::Edit, .name = "SLE_YMADI", .at = {148, 3, edit ? 140 : 144, 11}, .limit = edit ? 30 : 0,
           .field = "FeedName", .slot = &B::CYYADI},
          label("FIXEDTEXT2", "Feed Ing. Category:", {4, 18, edit ? 84 : 72, 11}),
          {.kind = K::Combo, .name = "CB_FCATEGORI", .at = {4, 29, 76, 52}, .field = "Category", .slot = &B::CYYCATEGORY,
           .trimmed = false, .list_field = "Category", .sorted = true},
          label("FT_EESINIFI", "Equiv. Energy Class:", {100 + shift, 18, edit ? 72 : 68, 11}),
          {.kind = K::Combo, .name = "CB_EESINIFI", .at = {100 + shift, 29, 64, 52}, .field = "EnEqClass",
           .slot = &B::CYYENEQCLASS, .trimmed = false, .list_field = "EnEqClass", .sorted = true},
          label("FT_FORDESC", "Roughage Class:", {edit ? 176 : 192, 18, 60, 11}),
          {.kind = K::Combo, .name = "CB_FORDESC", .at = {edit ? 176 : 192, 29, 72, 52}, .field = "ForageDesc",
           .slot = &B::CYYFORAGE, .trimmed = false, .list_field = "ForageDesc", .sorted = true, .next = "BROWSER"}};
}

// first_column 6 is "Act. Value", the sixth caption. Only Save As converts to dry matter.
const RecordDialogVariant kNrcEdit{
    .class_name = "YM_YAZ_FKAYDET_DDLG",
    .caption = "Selected Feed Ingredient Content Writing",
    .width = 388,
    .height = 385,
    .edit = true,
    .regular = false,
    .column_captions = {"Kod", "Besin Maddesi Adı", "Abbre.", "Unit", "Org. Value", "Act. Value"},
    .original_editable = false,
    .highlight_changed = false,
    .ceiling = 4,
    .first_column = 6,
    .positive_only = false,
    .dm_abbreviation = "DM",
    .dm_message = kDmPercentage,
    .convert_on_save = false,
    .convert_on_save_as = true,
    .converted_decimals = 4,
    .failed_save_keeps_open = true,
    .frame_close_asks = true,
    .delete_marks_changed = true,
    .save_as_question = "Feed ingredient content will be recorded differently...\n\nDo you approve?",
    .changed_question = kChanged,
    .save_name = "PBKAYDET", .save_as_name = "PBFKAYDET", .cancel_name = "PBIPTAL",
    .save_text = "Save", .save_as_text = "Save As...", .cancel_text = "Cancel",
    .basis_caption = "This Data:", .dm_label = "DM Based", .air_dry_label = "AD Based",
    .dm_radio_name = "RB_ES_KM", .air_dry_radio_name = "RB_HKURU",
    .grid_at = {4, 44, 380, 295},
    .basis_at = {4, 343, 164, 33},
    .buttons_y = 343,
    .head = nrc_head(true),
    .first_focus = "SLE_YMADI",
};

// The only row where delete_marks_changed is false.
const RecordDialogVariant kNrcNew{
    .class_name = "YM_YAZ_DDLG",
    .caption = "New Feed Ingredient Content Writing",
    .width = 339,
    .height = 389,
    .edit = false,
    .regular = false,
    .column_captions = {"Cod", "Nutrient Name", "Short Name", "Unit", "Values"},
    .original_editable = false,
    .highlight_changed = false,
    .ceiling = 4,
    .first_column = 5,
    .positive_only = false,
    .dm_abbreviation = "DM",
    .dm_message = kDmPercentage,
    .convert_on_save = false,
    .convert_on_save_as = false,
    .converted_decimals = 4,
    .failed_save_keeps_open = true,
    .frame_close_asks = true,
    .delete_marks_changed = false,
    .save_as_question = "",
    .changed_question = kChanged,
    .save_name = "PBKAYDET", .save_as_name = "", .cancel_name = "PBIPTAL",
    .save_text = "&Save", .save_as_text = "", .cancel_text = "&Cancel",
    .basis_caption = "This Data:", .dm_label = "DM Based", .air_dry_label = "AD Based",
    .dm_radio_name = "RB_ES_KM", .air_dry_radio_name = "RB_HKURU",
    .grid_at = {4, 44, 332, 295},
    .basis_at = {4, 343, 164, 37},
    .buttons_y = 343,
    .head = nrc_head(false),
    .first_focus = "SLE_YMADI",
};

// The INRA groups of the two list types and their code prefixes.
struct InraGroup {
  // Must equal one of the CB_YM_TYPE items for the group to be listed.
  const char* type;
  // Text shown in CB_GRUBU and matched again in list_chosen; all fourteen names differ, so a
  // choice finds at most one row.
  const char* group;
  // Passed to find_code for the group's code; Mineral and Vitamin have no row, and their prefixes
  // are given in list_chosen.
  const char* prefix;
};
// The row order is the order the groups appear in the combo.
constexpr InraGroup kInraGroups[] = {
    {"Roughage", "Fresh feed", "FV"},       {"Roughage", "Silages", "FE"},
    {"Roughage", "Dry weed", "FF"},         {"Roughage", "Straw, cob and shell", "FP"},
    {"Roughage", "Roots and tubers", "FR"}, {"Concentrate", "Dry roughage", "CD"},
    {"Concentrate", "Grain feeds", "CC"},   {"Concentrate", "Grain by-products", "CS"},
    {"Concentrate", "Legumes/Oilseeds", "CN"}, {"Concentrate", "Oilseed meals", "CX"},
    {"Concentrate", "Other plant by-products", "CP"}, {"Concentrate", "Dairy products", "CL"},
    {"Concentrate", "Oils", "CG"},          {"Concentrate", "Other products", "CV"},
};
// Must stay equal to kInraNew's type prompt, since save_checks compares the combo text with it
// untrimmed.
constexpr const char* kTypePrompt = "< Choose a FI Type >";
// Always the first group entry, so index 0 means that no group is chosen yet.
constexpr const char* kGroupPrompt = "< Choose a FI Group >";

}  // namespace

// --- regular libraries ----------------------------------------------------------------------------------

YM_YAZ_WIND::YM_YAZ_WIND(QWidget* owner, const LibraryTable& table, int record, const std::string& definition_path,
                         bool insert)
    : FeedRecordDialog(owner, kRegularNew, table, record, definition_path, insert) {}

// Adds the calculation block that only the regular new form has; its widgets are placed inside the
// box's area but parented to the dialog.
void YM_YAZ_WIND::after_build() {
  auto* box = new QGroupBox(QStringLiteral("Execute Calculation:"), this);
  box->setObjectName(QStringLiteral("GB_HYURUT"));
  place_in_dialog_units(*box, {160, 336, 122, 44});
  FORMUL_ON = new QCheckBox(QStringLiteral("General Formulas in Action"), this);
  FORMUL_ON->setObjectName(QStringLiteral("FORMUL_ON"));
  place_in_dialog_units(*FORMUL_ON, {166, 346, 112, 12});
  PBHYURUT_BUTTON = new COARITMEPBUTTON(this, 116, QStringLiteral("&Calculate"));
  PBHYURUT_BUTTON->setObjectName(QStringLiteral("PBHYURUT"));
  // A QPushButton in a dialog is auto-default by default; turning that off keeps Enter from
  // pressing Calculate or Help.
  PBHYURUT_BUTTON->setAutoDefault(false);
  place_in_dialog_units(*PBHYURUT_BUTTON, {166, 360, 60, 16});
  PBYARDIM_BUTTON = new QPushButton(this);
  PBYARDIM_BUTTON->setObjectName(QStringLiteral("PBYARDIM"));
  PBYARDIM_BUTTON->setIcon(resource_icon("ICOHELPUP"));
  PBYARDIM_BUTTON->setToolTip(QStringLiteral("Help"));
  PBYARDIM_BUTTON->setAutoDefault(false);
  place_in_dialog_units(*PBYARDIM_BUTTON, {232, 360, 20, 16});
  // The checkbox alone decides whether Calculate can be pressed; after_record starts it disabled.
  connect(FORMUL_ON, &QCheckBox::toggled, this, [this](bool on) { PBHYURUT_BUTTON->setEnabled(on); });
  connect(PBHYURUT_BUTTON, &QPushButton::clicked, this, [this] { PBHYURUT(); });
  connect(PBYARDIM_BUTTON, &QPushButton::clicked, this, [this] { PBYARDIM(); });
}

// Exact string comparison: the basis and calculation are available only when the definition path
// equals that one file under CISLPATH.
bool YM_YAZ_WIND::basis_available() const { return definition_path() == CISLPATH + "/ZTMRBMDESC7.DBF"; }

// Shows the code of the feed being written, then locks the calculation block where no basis is
// available.
void YM_YAZ_WIND::after_record() {
  const int count = static_cast<int>(table().rows.size());
  // On insert the code is the current record number, unpadded; otherwise it is one past the last
  // row at width 3, so 41 rows give " 42" and 999 rows give "***".
  edit("KOD")->setText(inserting() ? QString::number(record()) : code_text(count + 1, 3));
  PBHYURUT_BUTTON->setEnabled(false);
  // Without a basis, the checkbox, the help button and their frame stay disabled, so Calculate
  // cannot be enabled either.
  if (!basis_available()) {
    for (QWidget* w : std::initializer_list<QWidget*>{FORMUL_ON, PBYARDIM_BUTTON, findChild<QGroupBox*>("GB_HYURUT")}) {
      w->setEnabled(false);
    }
  }
}

// The checks run in a fixed order: an empty grid warns, an unchecked FORMUL_ON returns silently,
// and an air-dry grid is converted before the question is asked, so the conversion stays even when
// the user answers No.
void YM_YAZ_WIND::PBHYURUT() {
  const WindowHandle me = window_handle(this);
  if (all_values_empty(rows())) {
    notice_box(me, "Warning...", "Data has not been entered yet...");
    return;
  }
  const QString group = combo("CB_GRUB")->currentText();
  if (!FORMUL_ON->isChecked()) return;
  if (RB_AIR_DRY->isChecked()) {
    // With no DM value, nothing is converted and the basis is left as it was.
    const auto dm = dry_matter_value(rows(), "DM");
    if (!dm) {
      notice_box(me, "Warning...", "Dry Matter percentage (% DM) was not entered...");
      return;
    }
    // Rule 3: empty values stay empty; the others are rescaled with at most 4 decimals.
    convert_to_dry_matter(rows(), "DM", *dm, 4);
    // The conversion alone already counts as a change, and the radios follow the new basis before
    // the grid is redrawn.
    LYYCHANGE = true;
    RB_AIR_DRY->setChecked(false);
    RB_DM->setChecked(true);
    refresh_grid();
  }
  if (ask(me, "Warning...", "\nCan some nutrients be calculated by applying general formulas?", BoxButtons::YesNo,
          BoxAnswer::Yes) != BoxAnswer::Yes) {
    return;
  }
  // Shows the notice, lets events run and waits 500 ms before the estimate blocks the loop.
  auto notice = user_channel().open_notice(me);
  notice->show();
  // The notice is seen before the work starts.
  user_channel().process_events();
  user_channel().pause_ms(500);
  // The second argument is true only when the group text, with trailing blanks removed, equals
  // "Kesif" exactly.
  estimate_feed_values(rows(), trim_right_blanks(group.toStdString()) == "Kesif");
  DCAD_CALC(rows());
  notice->hide();
  LYYCHANGE = true;
  // Unchecking and disabling means each further calculation needs the checkbox ticked again.
  FORMUL_ON->setChecked(false);
  PBHYURUT_BUTTON->setEnabled(false);
  refresh_grid();
}

// The help dialog is a child of this form and runs modally over it.
void YM_YAZ_WIND::PBYARDIM() {
  YARDIM_DLG help(this);
  run_modal(help);
}

YM_YAZ_FKAYDET_DLG::YM_YAZ_FKAYDET_DLG(QWidget* owner, const LibraryTable& table, int record,
                                       const std::string& definition_path, bool insert)
    : FeedRecordDialog(owner, kRegularEdit, table, record, definition_path, insert) {}

// Same single-file rule as the regular new form.
bool YM_YAZ_FKAYDET_DLG::basis_available() const { return definition_path() == CISLPATH + "/ZTMRBMDESC7.DBF"; }

// Shows the record's own KOD at width 3; a table without KOD shows "  0".
void YM_YAZ_FKAYDET_DLG::after_record() { edit("KOD")->setText(code_text(record_code(table(), record(), "KOD"), 3)); }

// --- INRA 2018 ------------------------------------------------------------------------------------------

YM_YAZ_INR_DDLG::YM_YAZ_INR_DDLG(QWidget* owner, const LibraryTable& table, int record,
                                 const std::string& definition_path, bool insert)
    : FeedRecordDialog(owner, kInraEdit, table, record, definition_path, insert) {}

// Save keeps the read-only code. Save As collects every row's INR_FKOD, rows counted from 1, and
// replaces the handed-back code with next_free_code's answer.
void YM_YAZ_INR_DDLG::fill_hand_back(FeedHandBack& back, bool save_as) {
  if (!save_as) return;
  std::vector<std::string> codes;
  const int c = table().field_pos("INR_FKOD");
  for (int r = 1; r <= static_cast<int>(table().rows.size()); ++r) codes.push_back(std::string(table().cell(r, c)));
  back.CYYINRFKOD = next_free_code(back.CYYINRFKOD, codes);
}

YM_YAZ_INR_YENI_DDLG::YM_YAZ_INR_YENI_DDLG(QWidget* owner, const LibraryTable& table, int record,
                                           const std::string& definition_path, bool insert)
    : FeedRecordDialog(owner, kInraNew, table, record, definition_path, insert) {}

// The group list stays empty and locked until list_chosen sees a type with groups.
void YM_YAZ_INR_YENI_DDLG::after_record() {
  combo("CB_GRUBU")->setEnabled(false);
  combo("CB_GRUBU")->clear();
}

// Fills the code edit with SYMGRUP's code and keeps its DWIRECNO for fill_hand_back, then moves
// the focus to the name.
void YM_YAZ_INR_YENI_DDLG::find_code(const std::string& prefix) {
  const InraCodePlace found = SYMGRUP(table(), prefix);
  edit("SLE_FKOD")->setText(QString::fromStdString(found.code));
  DWIRECNO = static_cast<unsigned>(found.DWIRECNO);
  edit("SLE_YMAD_ADI")->setFocus();
}

// Handles the type and group combos; any other combo is ignored.
void YM_YAZ_INR_YENI_DDLG::list_chosen(QComboBox* box) {
  QComboBox* groups = combo("CB_GRUBU");
  const std::string chosen = trim_blanks(box->currentText().toStdString());
  if (box == combo("CB_YM_TYPE")) {
    // Only Roughage and Concentrate have group lists; Mineral and Vitamin take a code directly,
    // and the prompt gets neither.
    const bool listed = chosen == "Roughage" || chosen == "Concentrate";
    groups->clear();
    groups->setEnabled(listed);
    if (listed) {
      // Example: Roughage gives the prompt plus five groups, Concentrate the prompt plus nine, in
      // table order.
      groups->addItem(QString::fromLatin1(kGroupPrompt));
      for (const InraGroup& g : kInraGroups) {
        if (chosen == g.type) groups->addItem(QString::fromLatin1(g.group));
      }
      groups->setCurrentIndex(0);
    }
    // Cut/preservation and growth fields are editable only for Roughage.
    for (const char* name : {"SLE_BMUHAFA", "SLE_GSTAGE", "SLE_GS_DETAIL"}) edit(name)->setEnabled(chosen == "Roughage");
    // No group combo is used here, so CGRUPADI keeps the type as the group name that
    // fill_hand_back hands back.
    if (chosen == "Mineral" || chosen == "Vitamin") {
      CGRUPADI = chosen;
      find_code(chosen == "Mineral" ? "MN" : "VT");
    } else {
      // Any other type blanks the code, so save_checks fails until a group has been chosen.
      edit("SLE_FKOD")->setText(QString(8, QLatin1Char(' ')));
    }
    return;
  }
  if (box != groups) return;
  // Going back to the prompt blanks the code again for the same reason.
  if (chosen == kGroupPrompt) {
    edit("SLE_FKOD")->setText(QString(8, QLatin1Char(' ')));
    return;
  }
  // Group names are unique, so at most one find_code runs.
  for (const InraGroup& g : kInraGroups) {
    if (chosen == g.group) find_code(g.prefix);
  }
}

// One message covers every failure: the type prompt, the group prompt while the group list is
// enabled (Mineral and Vitamin skip this), an empty name, or a blank code.
bool YM_YAZ_INR_YENI_DDLG::save_checks() {
  const std::string type = combo("CB_YM_TYPE")->currentText().toStdString();
  const bool listed = combo("CB_GRUBU")->isEnabled();
  if (type == kTypePrompt || (listed && combo("CB_GRUBU")->currentText().toStdString() == kGroupPrompt) ||
      trim_blanks(edit("SLE_YMAD_ADI")->text().toStdString()).empty() ||
      trim_blanks(edit("SLE_FKOD")->text().toStdString()).empty()) {
    notice_box(window_handle(this), "Warning...", "Feed Type/Group has not been selected yet...");
    return false;
  }
  return true;
}

// The group comes from the combo while it is enabled, else from CGRUPADI; DWIRECNO is the one
// find_code stored, and both are the same for Save and Save As.
void YM_YAZ_INR_YENI_DDLG::fill_hand_back(FeedHandBack& back, bool) {
  back.CYYGRUBU = combo("CB_GRUBU")->isEnabled() ? trim_blanks(combo("CB_GRUBU")->currentText().toStdString()) : CGRUPADI;
  back.DWIRECNO = static_cast<int>(DWIRECNO);
}

// --- NASEM 2021 -----------------------------------------------------------------------------------------

YM_YAZ_NAS_DDLG::YM_YAZ_NAS_DDLG(QWidget* owner, const LibraryTable& table, int record,
                                 const std::string& definition_path, bool insert)
    : FeedRecordDialog(owner, kNasemEdit, table, record, definition_path, insert) {}

YM_YAZ_NAS_YENI_DDLG::YM_YAZ_NAS_YENI_DDLG(QWidget* owner, const LibraryTable& table, int record,
                                           const std::string& definition_path, bool insert)
    : FeedRecordDialog(owner, kNasemNew, table, record, definition_path, insert) {}

// UID is always the fixed text; the index is the insert position or one past the last row.
void YM_YAZ_NAS_YENI_DDLG::after_record() {
  edit("SLE_UID")->setText(QStringLiteral("NRC16F"));
  // Example: 120 rows and no insert give 121, shown as " 121".
  const int n = inserting() ? record() : static_cast<int>(table().rows.size()) + 1;
  // The index shows at the width of its field, so a large library shows its number.
  edit("SLE_FDINDEX")->setText(code_text(n, 4));
}

// The prompt texts compared here must match those given in nasem_head; a category or type is
// checked only while its prompt is still selected.
bool YM_YAZ_NAS_YENI_DDLG::save_checks() {
  if (combo("CB_FDTYPE")->currentText().toStdString() == "< Select a Type >" ||
      combo("CB_FDCATEGORY")->currentText().toStdString() == "< Select a Category >" ||
      trim_blanks(edit("SLE_FDNAME")->text().toStdString()).empty()) {
    notice_box(window_handle(this), "Warning...", "Feed Type/Category has not been selected yet...");
    return false;
  }
  return true;
}

// Leaves the hand-back untouched and stores the number at the start of the handed-back index in
// the form's DWIRECNO.
void YM_YAZ_NAS_YENI_DDLG::fill_hand_back(FeedHandBack& back, bool) {
  DWIRECNO = static_cast<unsigned>(leading_number(back.CYYFDINDEX));
}

// --- NRC 2001 -------------------------------------------------------------------------------------------

YM_YAZ_FKAYDET_DDLG::YM_YAZ_FKAYDET_DDLG(QWidget* owner, const LibraryTable& table, int record,
                                         const std::string& definition_path, bool insert)
    : FeedRecordDialog(owner, kNrcEdit, table, record, definition_path, insert) {}

// Shows the record's Code field at width 3; a missing field shows "  0".
void YM_YAZ_FKAYDET_DDLG::after_record() {
  edit("SLE_CODE")->setText(code_text(record_code(table(), record(), "Code"), 3));
}

YM_YAZ_DDLG::YM_YAZ_DDLG(QWidget* owner, const LibraryTable& table, int record, const std::string& definition_path,
                         bool insert)
    : FeedRecordDialog(owner, kNrcNew, table, record, definition_path, insert) {}

// Same numbering as the regular new form: insert position, or one past the last row, at width 3.
void YM_YAZ_DDLG::after_record() {
  const int n = inserting() ? record() : static_cast<int>(table().rows.size()) + 1;
  edit("SLE_CODE")->setText(code_text(n, 3));
}

// --- the service ----------------------------------------------------------------------------------------

std::unique_ptr<FeedRecordDialog> make_record_form(QWidget* owner, const LibraryKindRow& kind, const LibraryTable& table,
                                                   int record, const std::string& definition_path, bool new_feed,
                                                   bool insert) {
  // Any kind other than the three names, empty included, gets the regular forms.
  const std::string& k = kind.crmtype;
  if (k == "INRA2018") {
    if (new_feed) return std::make_unique<YM_YAZ_INR_YENI_DDLG>(owner, table, record, definition_path, insert);
    return std::make_unique<YM_YAZ_INR_DDLG>(owner, table, record, definition_path, insert);
  }
  if (k == "NASEM21") {
    if (new_feed) return std::make_unique<YM_YAZ_NAS_YENI_DDLG>(owner, table, record, definition_path, insert);
    return std::make_unique<YM_YAZ_NAS_DDLG>(owner, table, record, definition_path, insert);
  }
  if (k == "NRC2001") {
    if (new_feed) return std::make_unique<YM_YAZ_DDLG>(owner, table, record, definition_path, insert);
    return std::make_unique<YM_YAZ_FKAYDET_DDLG>(owner, table, record, definition_path, insert);
  }
  if (new_feed) return std::make_unique<YM_YAZ_WIND>(owner, table, record, definition_path, insert);
  return std::make_unique<YM_YAZ_FKAYDET_DLG>(owner, table, record, definition_path, insert);
}

// A failed POSTINIT returns nothing before the form is ever shown (rule 2); a form closed without
// a confirmed save also gives nothing.
std::optional<FormFeed> QtFeedRecordForms::open_form(WindowHandle owner, const LibraryKindRow& kind,
                                                     const LibraryTable& table, int record,
                                                     const std::string& definition_path, bool new_feed, bool insert) {
  // The handle's widget becomes the Qt parent of the form.
  auto form = make_record_form(static_cast<QWidget*>(owner.widget), kind, table, record, definition_path, new_feed,
                               insert);
  if (!form->POSTINIT()) return std::nullopt;
  run_modal(*form);
  const auto back = form->hand_back();
  if (!back) return std::nullopt;
  return placed_feed(kind, *back, new_feed);
}

// One function-local instance lives for the whole program, so the registered pointer stays valid;
// each further call registers the same object again.
void install_qt_feed_record_forms() {
  static QtFeedRecordForms forms;
  install_feed_record_forms(&forms);
}

}  // namespace zelk
