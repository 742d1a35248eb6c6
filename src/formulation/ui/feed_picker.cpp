/*
 * Provides two check-list pickers on CheckPickerDialog that add library feeds to the problem or,
 * in evaluation modes, to a sample. The regular picker fills a group combo from the library and
 * lists the feeds of the chosen group or of all groups. The INRA picker goes from a fixed type
 * list to fixed group lines, turns a line into a code prefix and finds that prefix's library
 * group. Both sort rows by Turkish upper-cased name and carry each row's library record number,
 * which add_ticked receives. open_feed_picker chooses between them by mode and problem type.
 */
#include "formulation/ui/feed_picker.h"

#include <QLabel>
#include <algorithm>

#include "core/messages.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "formulation/ui/grid_subclasses.h"
#include "platform/gui/qt_user_channel.h"

namespace zelk {
namespace {

using problem_text::trim;

// The search-grid factory that both variant rows carry, so the base dialog builds its grid through
// it.
BBrowser* make_search_grid(QWidget* parent, GridOwner* owner) { return new SEARCH_BBROWSER(parent, owner); }

const char* const kFeedQuestion = "There are selected feed ingredients!\r\n\r\nWill you add it to the active matrix?";

// Aggregate initialisation: the values follow PickerVariant's declared member order, so each
// position must match it.
const PickerVariant kRegularFeedPicker{
    "Add Feed Ingredient", 232, 259, "HAVUCH", &make_search_grid, {4, 18, 224, 185},
    {"Select All", "Select all", {4, 221, 60, 15}}, {"Deselect All", "Deselect all", {4, 240, 60, 14}},
    {"&Add", "Add", {180, 221, 48, 15}}, {"&Cancel", "Cancel", {180, 240, 48, 14}},
    false, false, "Single click selection, letter + button/enter key search.", {4, 206, 224, 11}, 9,
    kFeedQuestion, true, true, {104, 3, 28, 11}, {132, 3, 64, 11}, {208, 0, 20, 18},
    "Search for feed ingredients", 3};

const PickerVariant kInraFeedPicker{
    "Add Feed Ingredient", 501, 230, "HAVUCH", &make_search_grid, {4, 25, 492, 178},
    {"&Select All", "Select all", {4, 206, 60, 15}}, {"Deselect All", "Deselect all", {68, 206, 72, 15}},
    {"Add... ", "Add...", {392, 206, 52, 15}}, {"&Cancel", "Cancel", {448, 206, 48, 15}},
    true, true, "One-click selection, letter + button/enter key search.", {160, 206, 212, 15}, 9,
    kFeedQuestion, true, true, {248, 7, 28, 18}, {280, 11, 76, 11}, {360, 3, 20, 19}, "Ara", 3};

// The record number, right-aligned in three characters; a longer number stays whole.
QString record_text(std::size_t number, std::size_t width = 3) {
  // For example, 7 gives "  7", while 1234 keeps all four digits.
  return QString::fromStdString(utf8_pad_left(std::to_string(number), std::max(width, std::to_string(number).size())));
}

std::string sort_key(const std::string& name) { return TURKCE(TRUPPERQV(name)); }

// Rows sorted by the Turkish upper-cased name (ties in library order), with their library records.
void sort_by_name(std::vector<std::vector<QVariant>>& rows, std::vector<std::size_t>& records, int name_field) {
  // Keys are computed once per row, and the stable sort orders indices rather than rows. For
  // example, keys B, A and B for records 3, 5 and 8 yield the records 5, 3 and 8.
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::vector<std::string> keys;
  for (const auto& row : rows) keys.push_back(sort_key(row[static_cast<std::size_t>(name_field)].toString().toStdString()));
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<std::vector<QVariant>> sorted_rows;
  std::vector<std::size_t> sorted_records;
  // The rows are moved out into the new order, and the records travel with them so that ticks
  // still map to the right library record.
  for (std::size_t i : order) {
    sorted_rows.push_back(std::move(rows[i]));
    sorted_records.push_back(records[i]);
  }
  rows = std::move(sorted_rows);
  records = std::move(sorted_records);
}

void set_caption(BBrowser& grid, int position, const char* caption, Qt::Alignment alignment) {
  // A position with no column is skipped. Each captioned column is made read-only.
  if (GridColumn* column = grid.column_at(position)) {
    column->caption = QString::fromUtf8(caption);
    column->alignment = alignment;
    column->editable = false;
  }
}

// Opens the picker's library. One without a named feed would show nothing but empty lists, so the
// user is told where feeds are entered and no picker opens.
bool open_listable(PickerLibrary& library, PickerLibraryKind kind, QWidget* owner) {
  // When the open itself fails, false returns without a notice of its own. When the library has no
  // feeds, it is closed again before returning.
  if (!library.open(kind)) return false;
  if (library.has_feeds()) return true;
  library.close();
  notice_box(window_handle(owner), "Warning...", empty_library_text(kind));
  return false;
}

}  // namespace

// --- the regular picker ----------------------------------------------------------------------------

struct DATADLGSENSITIVESEARCH::ModeRow {
  // One row per picker mode, giving the library fields to read, the placeholder text and the width
  // of the name column.
  const char* mode;
  bool evaluation;
  PickerLibraryKind kind;  // the evaluation modes' library; the feed windows' follows the problem type
  const char* group_field;
  const char* price_field;  // nullptr: no price column
  const char* placeholder;
  int name_width;
};

// Declared ahead because the constructor uses it and kModes is defined below.
static const DATADLGSENSITIVESEARCH::ModeRow& mode_row(const std::string& mode);

// With no sample given, evaluation additions go to AORNMAT.
DATADLGSENSITIVESEARCH::DATADLGSENSITIVESEARCH(QWidget* owner, const std::string& mode,
                                               std::vector<SampleRecord>* sample)
    : CheckPickerDialog(owner, kRegularFeedPicker), mode_(mode_row(mode)), sample_(sample ? sample : &AORNMAT) {
  LORNK = mode == "Ornk";
  LNASEM = mode == "Nasem";
  ODCCBGROUPS = new QComboBox(this);
  ODCCBGROUPS->setObjectName(QStringLiteral("ODCCBGROUPS"));
  ODCCBGROUPS->setToolTip(QStringLiteral("Feed material group selection"));
  place_in_dialog_units(*ODCCBGROUPS, {4, 3, 96, 12});
  const PickerLibraryKind kind = mode_.evaluation ? mode_.kind : regular_library_of_active_problem();
  // When no listable library opens, the constructor stops here: the combo stays empty and
  // finish_opening is not called.
  if (!open_listable(library_, kind, owner)) return;
  // Index 0 is the placeholder and index 1 is All, followed by each distinct trimmed non-empty
  // group in library order. FILLGYEMMAD relies on these two fixed positions.
  QStringList groups{QString::fromUtf8(mode_.placeholder), QStringLiteral("All")};
  for (std::size_t r = 1; r <= library_.record_count(); ++r) {
    library_.go_to(r);
    const QString group = QString::fromStdString(trim(library_.text(mode_.group_field)));
    if (!group.isEmpty() && !groups.contains(group)) groups << group;
  }
  ODCCBGROUPS->addItems(groups);
  ODCCBGROUPS->setCurrentIndex(0);
  connect(ODCCBGROUPS, &QComboBox::currentIndexChanged, this, [this] { FILLGYEMMAD(); });
  FILLGYEMMAD();
  finish_opening(true);
}

static const DATADLGSENSITIVESEARCH::ModeRow kModes[] = {
    {"", false, PickerLibraryKind::AirDry, "GRUBU", "FIATI", " < Select a FI group > ", 30},
    {"Ornk", true, PickerLibraryKind::Nrc2001, "CATEGORY", nullptr, " < Select a FI group > ", 35},
    {"Nasem", true, PickerLibraryKind::Nasem, "FD_CATEGRY", nullptr, " < Select a FI Group > ", 35},
};

static const DATADLGSENSITIVESEARCH::ModeRow& mode_row(const std::string& mode) {
  for (const auto& row : kModes) {
    if (mode == row.mode) return row;
  }
  // An unknown mode falls back to the feed-window row. For example, "Nasem" finds the third row
  // and "X" gets the first.
  return kModes[0];
}

void DATADLGSENSITIVESEARCH::FILLGYEMMAD() {
  std::vector<GridField> fields{{"CHK", 'L', 1, 0}, {"KODU", 'C', 3, 0}, {"YMNAME", 'C', mode_.name_width, 0}};
  if (mode_.price_field) fields.push_back({"YMFIAT", 'C', 11, 0});
  std::vector<std::vector<QVariant>> rows;
  std::vector<std::size_t> records;
  const int chosen = ODCCBGROUPS->currentIndex();
  const std::string group = ODCCBGROUPS->currentText().toStdString();
  // The placeholder (index 0) lists nothing, All (index 1) lists every named feed, and any higher
  // index lists only that group.
  if (chosen > 0) {
    const char* name_field = feed_name_field(library_.kind());
    for (std::size_t r = 1; r <= library_.record_count(); ++r) {
      library_.go_to(r);
      const std::string name = library_.text(name_field);
      if (trim(name).empty()) continue;
      if (chosen != 1 && trim(library_.text(mode_.group_field)) != group) continue;
      // Each row starts unticked, with the library record number as its code text. A price column
      // is added only when the mode has a price field.
      std::vector<QVariant> row{false, record_text(r), QString::fromStdString(name)};
      if (mode_.price_field) row.push_back(QString::fromStdString(library_.text(mode_.price_field)));
      rows.push_back(std::move(row));
      records.push_back(r);
    }
  }
  // The code column widens to its longest text. For example, record 1234 makes it 4 wide.
  for (const auto& row : rows) fields[1].length = std::max(fields[1].length, static_cast<int>(row[1].toString().size()));
  sort_by_name(rows, records, 2);
  // The records go with the rows so the base dialog can pass the ticked records to add_ticked.
  list_rows(std::move(fields), std::move(rows), std::move(records));
}

void DATADLGSENSITIVESEARCH::setup_columns() {
  set_caption(*ODCBROWSER, 1, "Sel", Qt::AlignCenter);
  set_caption(*ODCBROWSER, 2, "Code", Qt::AlignRight | Qt::AlignVCenter);
  set_caption(*ODCBROWSER, 3, "Feed Ingredient Name", Qt::AlignLeft | Qt::AlignVCenter);
  if (mode_.price_field) set_caption(*ODCBROWSER, 4, "Price", Qt::AlignRight | Qt::AlignVCenter);
}

bool DATADLGSENSITIVESEARCH::add_ticked(const std::vector<std::size_t>& records) {
  // Evaluation modes add straight into the sample and always report completion with the number of
  // records. Feed windows go through add_picked_feeds, whose result decides.
  if (mode_.evaluation) {
    OMAT_YMEKLE(library_, records, *sample_);
    added_ = {true, records.size()};
    return true;
  }
  added_ = add_picked_feeds(library_, records, window_handle(this));
  return added_.completed;
}

// --- the INRA picker -------------------------------------------------------------------------------

namespace {

struct GroupLine {
  const char* type;
  const char* line;
  const char* code;  // nullptr: the placeholder line
};

// Each type's first line is a placeholder with no code. type_chosen selects it, so the list starts
// empty.
const GroupLine kGroupLines[] = {
    {"Roughage", "< Choose a FI Group >", nullptr},  {"Roughage", "Fresh feed", "FV"},
    {"Roughage", "Silages", "FE"},                   {"Roughage", "Dry weed", "FF"},
    {"Roughage", "Straw, cob and shell", "FP"},      {"Roughage", "Roots and tubers", "FR"},
    {"Concentrate", "< Select a FI Group >", nullptr}, {"Concentrate", "Dry roughage", "CD"},
    {"Concentrate", "Grain feeds", "CC"},            {"Concentrate", "Grain by-products", "CS"},
    {"Concentrate", "Legumes/Oilseeds", "CN"},       {"Concentrate", "Oilseed meals", "CX"},
    {"Concentrate", "Other plant by-products", "CP"}, {"Concentrate", "Dairy products", "CL"},
    {"Concentrate", "Oils", "CG"},                   {"Concentrate", "Other products", "CV"},
};

const char* const kTypes[] = {"< Choose a FI Type >", "Roughage", "Concentrate", "Mineral", "Vitamin"};

}  // namespace

INR_DDLGSENSITIVESEARCH::INR_DDLGSENSITIVESEARCH(QWidget* owner) : CheckPickerDialog(owner, kInraFeedPicker) {
  auto* type_label = new QLabel(QStringLiteral("Type:"), this);
  place_in_dialog_units(*type_label, {4, 7, 16, 11});
  ODCCB_YM_TYPE = new QComboBox(this);
  ODCCB_YM_TYPE->setObjectName(QStringLiteral("CB_YM_TYPE"));
  ODCCB_YM_TYPE->setToolTip(QStringLiteral("Feed material type selection"));
  place_in_dialog_units(*ODCCB_YM_TYPE, {24, 7, 80, 12});
  auto* group_label = new QLabel(QStringLiteral("Group:"), this);
  place_in_dialog_units(*group_label, {112, 7, 24, 11});
  ODCCB_SOKYEMLER = new QComboBox(this);
  ODCCB_SOKYEMLER->setObjectName(QStringLiteral("CB_SOKYEMLER"));
  ODCCB_SOKYEMLER->setToolTip(QStringLiteral("Feed ingredient group selection"));
  // The group combo stays disabled until a type that has group lines is chosen.
  ODCCB_SOKYEMLER->setEnabled(false);
  place_in_dialog_units(*ODCCB_SOKYEMLER, {140, 7, 96, 12});
  // Same early stop as the regular picker: with no listable INRA library, the combos stay unfilled
  // and the dialog is not finished.
  if (!open_listable(library_, PickerLibraryKind::Inra, owner)) return;
  for (const char* type : kTypes) ODCCB_YM_TYPE->addItem(QString::fromUtf8(type));
  ODCCB_YM_TYPE->setCurrentIndex(0);
  connect(ODCCB_YM_TYPE, &QComboBox::currentIndexChanged, this, [this] { type_chosen(); });
  connect(ODCCB_SOKYEMLER, &QComboBox::currentIndexChanged, this, [this] { group_chosen(); });
  finish_opening(true);
}

void INR_DDLGSENSITIVESEARCH::type_chosen() {
  const std::string type = trim(ODCCB_YM_TYPE->currentText().toStdString());
  // Blocks group_chosen while the group combo is cleared and refilled. SYMGRUP is then called
  // once, directly.
  QSignalBlocker block(ODCCB_SOKYEMLER);
  ODCCB_SOKYEMLER->clear();
  if (type == "Roughage" || type == "Concentrate") {
    for (const GroupLine& g : kGroupLines) {
      if (type == g.type) ODCCB_SOKYEMLER->addItem(QString::fromUtf8(g.line));
    }
    ODCCB_SOKYEMLER->setEnabled(true);
    ODCCB_SOKYEMLER->setCurrentIndex(0);
    SYMGRUP({});
  } else {
    ODCCB_SOKYEMLER->setEnabled(false);
    // Mineral and Vitamin have no group lines and map straight to MN and VT. The type placeholder
    // gives an empty code and so an empty list.
    SYMGRUP(type == "Mineral" ? "MN" : type == "Vitamin" ? "VT" : "");
  }
}

void INR_DDLGSENSITIVESEARCH::group_chosen() {
  const std::string type = trim(ODCCB_YM_TYPE->currentText().toStdString());
  const std::string line = trim(ODCCB_SOKYEMLER->currentText().toStdString());
  for (const GroupLine& g : kGroupLines) {
    if (type == g.type && line == g.line) {
      // A placeholder line has no code and passes an empty one, which empties the list.
      SYMGRUP(g.code ? g.code : "");
      return;
    }
  }
}

void INR_DDLGSENSITIVESEARCH::SYMGRUP(const std::string& code) {
  // The open search is closed before the list is replaced.
  SEARCHCLOSE();
  if (code.empty()) {
    // The ticks of the rows shown so far are kept for Add and the closing question.
    list_rows({}, {});
    return;
  }
  std::string group;
  bool have_group = false;
  // The first record whose trimmed INR_FKOD has at least two characters and starts with the code
  // supplies the group. For example, code FE matches FE012, and that record's GRUBU is used.
  for (std::size_t r = 1; r <= library_.record_count() && !have_group; ++r) {
    library_.go_to(r);
    if (trim(library_.text("INR_FKOD")).compare(0, 2, code) == 0 && trim(library_.text("INR_FKOD")).size() >= 2) {
      group = trim(library_.text("GRUBU"));
      have_group = true;
    }
  }
  // With no matching record, the empty name lists nothing.
  FILLGYEMMAD(have_group ? group : std::string());
}

void INR_DDLGSENSITIVESEARCH::FILLGYEMMAD(const std::string& group_name) {
  std::vector<GridField> fields{{"CHK", 'L', 1, 0},       {"KODU", 'C', 4, 0},    {"INRKODU", 'C', 16, 0},
                                {"YMNAME", 'C', 30, 0},   {"CUTPRES", 'C', 50, 0}, {"YMFIAT", 'C', 11, 0}};
  std::vector<std::vector<QVariant>> rows;
  std::vector<std::size_t> records;
  if (!group_name.empty()) {
    for (std::size_t r = 1; r <= library_.record_count(); ++r) {
      library_.go_to(r);
      // Only records of the exact group with a non-empty YM_ADI are listed.
      if (trim(library_.text("GRUBU")) != group_name || trim(library_.text("YM_ADI")).empty()) continue;
      const std::string kod = trim(library_.text("KOD"));
      // KOD is left-padded to at least three characters, and a longer code is kept whole.
      rows.push_back({false, QString::fromStdString(utf8_pad_left(kod, std::max<std::size_t>(3, kod.size()))),
                      QString::fromStdString(library_.text("INR_FKOD")),
                      QString::fromStdString(library_.text("YM_ADI")),
                      QString::fromStdString(library_.text("CUT_PRES")),
                      QString::fromStdString(library_.text("FIATI"))});
      records.push_back(r);
    }
  }
  // Sorted by the name at index 3, since the INRA rows put two code columns before it.
  sort_by_name(rows, records, 3);
  list_rows(std::move(fields), std::move(rows), std::move(records));
}

void INR_DDLGSENSITIVESEARCH::setup_columns() {
  set_caption(*ODCBROWSER, 1, "Sel", Qt::AlignCenter);
  set_caption(*ODCBROWSER, 2, "No", Qt::AlignCenter);
  set_caption(*ODCBROWSER, 3, "Feed Ing. Code", Qt::AlignCenter);
  set_caption(*ODCBROWSER, 4, "Feed Ingredient Name", Qt::AlignLeft | Qt::AlignVCenter);
  set_caption(*ODCBROWSER, 5, "Cut-Preserve", Qt::AlignCenter);
  set_caption(*ODCBROWSER, 6, "Price", Qt::AlignRight | Qt::AlignVCenter);
}

bool INR_DDLGSENSITIVESEARCH::add_ticked(const std::vector<std::size_t>& records) {
  added_ = add_picked_feeds(library_, records, window_handle(this));
  return added_.completed;
}

// --- the entry ---------------------------------------------------------------------------------------

PickerOutcome open_feed_picker(QWidget* owner, const std::string& mode, std::vector<SampleRecord>* sample) {
  // The INRA picker opens only for the feed windows (empty mode) on an INRA ration. Every other
  // case, evaluation modes included, uses the regular picker.
  if (mode.empty() && active_problem().is_inra_ration()) {
    INR_DDLGSENSITIVESEARCH dialog(owner);
    return run_picker(dialog);
  }
  DATADLGSENSITIVESEARCH dialog(owner, mode, sample);
  return run_picker(dialog);
}

}  // namespace zelk
