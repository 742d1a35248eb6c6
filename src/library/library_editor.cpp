/*
 * Keeps one feed library in memory as a table of text cells and carries out the editor's commands
 * on it. open must run first: it sets the kind row, reads the nutrient definitions and rows, and
 * fixes how many leading columns are key columns. Every column past them is a nutrient column
 * whose definition is defs_[column − key_columns_ − 1]. Cell, row, arithmetic, mineral and form
 * commands change only the in-memory table and set RMCHANGE. RMATRIXKAYDI writes the table back
 * and sets LRMSAVED; SONKONT asks about saving and backup on closing.
 */
#include "library/library_editor.h"

#include <algorithm>
#include <cmath>

#include "core/library/library_codes.h"
#include "core/data/data_openers.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/turkish_text.h"
#include "core/cell_clip.h"
#include "library/library_backup.h"

namespace zelk {
namespace {

bool blank(std::string_view text) { return trim_blanks(text).empty(); }

// Returns the first key description whose field name matches.
const KeyColumnDesc* key_desc(const LibraryKindRow& kind, const std::string& field) {
  for (const auto& desc : kind.key_columns) {
    if (same_field_name(desc.field, field)) return &desc;
  }
  return nullptr;
}

// Rounds to `decimals`, shows that many decimals, and pads on the left to the grid's cell width.
std::string cell_text(double value, int decimals) {
  return utf8_pad_left(number_cell(MROUND(value, decimals), decimals), kCellWidth);
}

// Backslashes become slashes and the comparison is exact, so only that file directly in CISLPATH,
// with that letter case, matches.
bool is_file(const std::string& path, const char* file) {
  std::string a = path;
  std::replace(a.begin(), a.end(), '\\', '/');
  return a == CISLPATH + "/" + file;
}

const char* kAreYouSure = "\n\nAre you sure about what you are doing?";

}  // namespace

// --- opening and layout -----------------------------------------------------------------------

bool LibraryEditor::open(const std::string& library_path, const std::string& definition_path) {
  kind_ = &library_kind_row(CRMTYPE);
  crmfile_ = library_path;
  cbmfile_ = definition_path;
  const bool nrc = kind_->crmtype == "NRC2001";
  // The NRC 2001 kind passes an empty definition path. A failure here, or while opening the
  // library, returns false before the rows and the key column count are replaced.
  if (!read_nutrient_definitions(nrc ? std::string() : definition_path, defs_, decimals_)) return false;
  if (!open_library_of_kind(*kind_, crmfile_)) return false;
  auto notice = user_channel().open_notice(owner);
  notice->set_text("Reading data... Please wait!");
  notice->show();
  // The key column count is taken after the library is opened and before any column is classed as
  // key or nutrient.
  key_columns_ = WRMKEYCOLS;
  table_ = read_open_library();
  notice->hide();
  warn_of_codes_past_the_column();
  return true;
}

void LibraryEditor::warn_of_codes_past_the_column() const {
  // This only warns; the open still succeeds.
  if (row_codes_fit(*kind_, table_)) return;
  const int code = table_.field_pos(kind_->code_field);
  const std::string limit = std::to_string(library_code_limit(table_.fields[static_cast<std::size_t>(code - 1)]));
  UYARI(owner, "Warning...",
        GETFILENAME(crmfile_) + " holds " + std::to_string(row_count()) + " feed ingredients, but its feed codes stop at " +
            limit + ".\r\n\r\nIt can be saved only when no more than " + limit + " feed ingredients remain.");
}

std::string LibraryEditor::cell(int r, int c) const { return std::string(table_.cell(r, c)); }

void LibraryEditor::set_cell(int r, int c, const std::string& text) {
  // Out-of-range positions are ignored without a message; rows and columns count from 1.
  if (r < 1 || r > row_count() || c < 1 || c > static_cast<int>(table_.fields.size())) return;
  table_.rows[static_cast<std::size_t>(r - 1)].set(static_cast<std::size_t>(c - 1), text);
}

std::string LibraryEditor::column_caption(int column) const {
  if (column < 1 || column > static_cast<int>(table_.fields.size())) return {};
  const std::string& field = table_.fields[static_cast<std::size_t>(column - 1)].name;
  if (column > key_columns_) {
    const std::size_t k = static_cast<std::size_t>(column - key_columns_);
    // Example: with 3 key columns, column 5 shows its field name over the unit of defs_[1]. A
    // nutrient column beyond the definitions gets an empty unit.
    const std::string unit = k <= defs_.size() ? trim_right_blanks(defs_[k - 1].UNIT) : std::string();
    return field + ",\r\n" + unit;
  }
  if (const KeyColumnDesc* desc = key_desc(*kind_, field)) return "\r\n" + desc->caption;
  return "\r\n" + field;
}

bool LibraryEditor::column_editable(int column) const {
  if (!kind_->grid_editable || column < 1 || column > static_cast<int>(table_.fields.size())) return false;
  if (column > key_columns_) return true;
  // In an editable grid, nutrient columns are always editable. A key column is editable unless its
  // description says otherwise, and a key column without a description is editable.
  const KeyColumnDesc* desc = key_desc(*kind_, table_.fields[static_cast<std::size_t>(column - 1)].name);
  return desc == nullptr || desc->editable;
}

ColumnAlign LibraryEditor::column_align(int column) const {
  if (column < 1 || column > key_columns_ || column > static_cast<int>(table_.fields.size())) {
    return ColumnAlign::Default;
  }
  const KeyColumnDesc* desc = key_desc(*kind_, table_.fields[static_cast<std::size_t>(column - 1)].name);
  return desc != nullptr ? desc->align : ColumnAlign::Default;
}

bool LibraryEditor::ed_disabled() const {
  // ED is off when the kind lists its control, or for a regular library opened as MATKUMAD7.DBF in
  // the operation's folder.
  return std::find(kind_->disabled_controls.begin(), kind_->disabled_controls.end(),
                   editor_control::PBEDHES) != kind_->disabled_controls.end() ||
         (kind_->crmtype == "ZRegular" && is_file(crmfile_, "MATKUMAD7.DBF"));
}

std::vector<int> LibraryEditor::disabled_controls() const {
  std::vector<int> out = kind_->disabled_controls;
  if (ed_disabled() && std::find(out.begin(), out.end(), editor_control::PBEDHES) == out.end()) {
    out.push_back(editor_control::PBEDHES);
  }
  return out;
}

// --- cells ------------------------------------------------------------------------------------

std::string LibraryEditor::normalise_cell(int column, const std::string& text) const {
  const std::string t = trim_blanks(text);
  // A blank cell comes back untouched, spaces included.
  if (t.empty()) return text;
  if (kind_->price_column > 0 && column == kind_->price_column) return SDAYA(t, 3);
  if (column > key_columns_) {
    const std::size_t k = static_cast<std::size_t>(column - key_columns_);
    const int cap = kind_->decimals_cap;
    // A nutrient beyond the definitions uses the kind's cap.
    const int decimals = std::min(k <= decimals_.size() ? decimals_[k - 1] : cap, cap);
    // Rounded to the nutrient's own decimals, shown with the kind's: 12.3456 at 2 decimals is 12.3500.
    const std::string cleaned = SDAYA(t, cap + 1);
    // Text that SDAYA reduces to blanks is returned as SDAYA left it, not as a number.
    if (blank(cleaned)) return cleaned;
    return utf8_pad_left(number_cell(MROUND(cell_value(cleaned), decimals), cap), kCellWidth);
  }
  return text;
}

bool LibraryEditor::filters_typing(int column) const {
  return (kind_->price_column > 0 && column == kind_->price_column) || column > key_columns_;
}

void LibraryEditor::COPY(int r, int c) {
  if (r < 1 || r > row_count() || !column_editable(c)) return;
  const DbfField& field = table_.fields[static_cast<std::size_t>(c - 1)];
  const std::string text = cell(r, c);
  // Numeric fields go to the clipboard as numbers and all others as text. NCLIPCOL records the
  // source column for PASTE.
  UCELLCLIP = field.type == 'N' ? CellClipValue::number(cell_value(text)) : CellClipValue::text(text);
  NCLIPCOL = c;
}

void LibraryEditor::CUT(int r, int c) {
  if (r < 1 || r > row_count() || !column_editable(c)) return;
  COPY(r, c);
  // The copy comes before the blanking, so the clipboard keeps the old value.
  FDELETE(r, c);
}

void LibraryEditor::FDELETE(int r, int c) {
  if (r < 1 || r > row_count() || !column_editable(c)) return;
  const DbfField& field = table_.fields[static_cast<std::size_t>(c - 1)];
  // A deleted cell becomes spaces of the field's width, not an empty string.
  set_cell(r, c, std::string(static_cast<std::size_t>(field.width), ' '));
  RMCHANGE = true;
}

void LibraryEditor::PASTE(int r, int c) {
  if (r < 1 || r > row_count() || !column_editable(c)) return;
  if (UCELLCLIP.empty() || UCELLCLIP.kind() != CellClipValue::Kind::Text) return;
  const DbfField& field = table_.fields[static_cast<std::size_t>(c - 1)];
  // Only text whose UTF-8 length equals the target field's width is pasted. A number clip, or text
  // from a column of another width, is refused silently.
  if (static_cast<int>(utf8_length(UCELLCLIP.text_value())) != field.width) return;
  // A group name copied from column 4 stays out of every other column.
  if (NCLIPCOL == 4 && c != 4) return;
  set_cell(r, c, UCELLCLIP.text_value());
  RMCHANGE = true;
}

void LibraryEditor::CAPTIONCLICK(int column) const {
  const int n = column - key_columns_;
  // Key columns give n of 0 or less and show nothing.
  if (n <= 0 || n > static_cast<int>(defs_.size())) return;
  notice_box(owner, "Nutrient...", defs_[static_cast<std::size_t>(n - 1)].NAME);
}

std::string LibraryEditor::caption_tooltip(int column) const {
  if (column < 1 || column > static_cast<int>(table_.fields.size())) return {};
  if (column <= key_columns_) {
    std::string caption = column_caption(column);
    // Key columns show their caption with its line breaks removed.
    for (std::size_t at; (at = caption.find("\r\n")) != std::string::npos;) caption.erase(at, 2);
    return caption;
  }
  const std::size_t n = static_cast<std::size_t>(column - key_columns_);
  const std::string name = n <= defs_.size() ? trim_blanks(defs_[n - 1].NAME) : std::string();
  return name.empty() ? "Nutrient names not written..." : trim_right_blanks(defs_[n - 1].NAME);
}

// --- rows -------------------------------------------------------------------------------------

void LibraryEditor::renumber_from(int r) {
  if (!kind_->renumbers) return;
  const int code = table_.field_pos(kind_->code_field);
  if (code == 0) return;
  // Rows from r to the end get their row number as code, so codes stay 1..n after inserts and
  // deletes.
  for (int i = std::max(r, 1); i <= row_count(); ++i) set_cell(i, code, std::to_string(i));
}

bool LibraryEditor::room_for_row() const {
  const int code = table_.field_pos(kind_->code_field);
  // A library without a code column always has room. Otherwise the next row number must fit the
  // code field, or the full message is shown.
  if (code == 0 || library_code_fits(table_.fields[static_cast<std::size_t>(code - 1)], row_count() + 1LL)) return true;
  ERRMESS(owner, kLibraryFullText);
  return false;
}

int LibraryEditor::INSBLNKYM(int r) {
  const int n = row_count();
  // A row outside the table, 0 included, means after the last row.
  if (r < 1 || r > n) r = n + 1;
  // On failure, the returned row is where the cursor stays: r, kept within the existing rows.
  if (!room_for_row()) return std::min(r, n);
  bool grown = false;
  // Growing is tried up to three times before giving up.
  for (int attempt = 0; attempt < 3 && !grown; ++attempt) grown = can_grow();
  if (!grown) {
    notice_box(owner, "Warning...", "Insert record failed...\r\n\r\nThen try again!");
    return std::min(r, n);
  }
  table_.rows.insert(table_.rows.begin() + (r - 1), blank_row(table_.fields));
  if (kind_->renumbers) {
    renumber_from(r);
  } else {
    // Kinds that do not renumber give a code only to the new row: its row number, plus the kind's
    // UID for new rows. Later rows keep their codes.
    set_cell(r, table_.field_pos(kind_->code_field), std::to_string(r));
    if (!kind_->new_row_uid.empty()) set_cell(r, table_.field_pos("UID"), kind_->new_row_uid);
  }
  // RMCHANGE is not set here; the callers mark the table changed.
  return r;
}

int LibraryEditor::DODELETE(int r) {
  if (r >= 1 && r <= row_count()) {
    table_.rows.erase(table_.rows.begin() + (r - 1));
    RMCHANGE = true;
  }
  // An out-of-range r deletes nothing. Past the end, the cursor goes to the new last row, which is
  // 0 when the table is now empty.
  if (r > row_count()) return row_count();
  renumber_from(r);
  return r;
}

void LibraryEditor::YMSEC(int r) {
  // Only marks the row to move; YMKAYDIR performs the move.
  NSECREC = r;
  slide_enabled = true;
}

int LibraryEditor::YMKAYDIR(int r) {
  slide_enabled = false;
  const int before = row_count();
  const int t = INSBLNKYM(r);
  // Without the blank row there is nowhere to move the feed to: moving it anyway would overwrite
  // the current feed.
  if (row_count() == before) return t;
  // Inserting above the source pushes the source down one row. Example: source 5, target 2: a
  // blank row goes in at 2, the source is now 6, it is copied into 2 and deleted, and 2 is
  // returned.
  if (t < NSECREC) {
    ++NSECREC;
  } else if (t == NSECREC) {
    return DODELETE(t);
  }
  // Column 1 is not copied, so the target row keeps the value INSBLNKYM gave it.
  for (int c = 2; c <= static_cast<int>(table_.fields.size()); ++c) set_cell(t, c, cell(NSECREC, c));
  RMCHANGE = true;
  const bool after = t > NSECREC;
  DODELETE(NSECREC);
  renumber_from(NSECREC);
  // Example: source 5, target 7: the feed is copied into 7 and row 5 is deleted, so the feed now
  // sits at 6, which is returned.
  return after ? t - 1 : t;
}

// --- search -----------------------------------------------------------------------------------

std::optional<int> LibraryEditor::find_feed(const std::string& text) const {
  const std::string s = trim_blanks(text);
  if (s.empty()) return std::nullopt;
  // The typed text must match the start of the trimmed name, counted in UTF-8 characters, after
  // TRUPPERQV on both sides. The first matching row wins.
  const std::string wanted = TRUPPERQV(s);
  const std::size_t length = utf8_length(s);
  const int name = table_.field_pos(kind_->name_field);
  for (int r = 1; r <= row_count(); ++r) {
    const std::string feed = trim_blanks(cell(r, name));
    if (utf8_length(feed) < length) continue;
    if (TRUPPERQV(utf8_left(feed, length)) == wanted) return r;
  }
  return std::nullopt;
}

int LibraryEditor::PBARA(const std::string& text, int current) const {
  // Blank search text leaves the cursor where it is, without a message.
  if (trim_blanks(text).empty()) return current;
  if (const std::optional<int> found = find_feed(text)) return *found;
  notice_box(owner, "Info...", "No feed ingredient found...");
  return current;
}

// --- column arithmetic and interpolation ------------------------------------------------------

double LibraryEditor::MPRODUCT(const std::string& operation, double a, double b) {
  if (operation == "+") return a + b;
  if (operation == "-") return a - b;
  if (operation == "*") return a * b;
  // Division by 0 gives 0, and so does any other operation text, "K" included.
  if (operation == "/") return b == 0.0 ? 0.0 : a / b;
  return 0.0;
}

void LibraryEditor::COLMATHBM(int c) {
  if (c < 1 || c > static_cast<int>(table_.fields.size())) return;
  const std::string f = table_.fields[static_cast<std::size_t>(c - 1)].name;
  // A refused column shows the kind's message and opens no dialog.
  for (const auto& refused : kind_->math_refused) {
    if (same_field_name(refused, f)) {
      UYARI(owner, "Warning...", kind_->math_refusal);
      return;
    }
  }
  std::vector<std::string> columns;
  // The dialog offers only non-key columns as operands.
  for (std::size_t i = static_cast<std::size_t>(key_columns_); i < table_.fields.size(); ++i) {
    columns.push_back(table_.fields[i].name);
  }
  const ColonMathsResult result = library_editor_dialogs().COLONMATHS(owner, columns);
  const std::string& o = result.COPERAT;
  // The cancelling dialogs return an empty operation and type "U", so nothing changes while no
  // dialogs are installed.
  if (o.empty() || (result.CVTYPE != "N" && result.CVTYPE != "A")) return;
  const std::string& v = result.CVALUEX;
  const int decimals = kind_->column_math_decimals;
  const auto confirmed = [this](const std::string& question) {
    return ask(owner, "Warning...", question + kAreYouSure, BoxButtons::YesNo, BoxAnswer::No) == BoxAnswer::Yes;
  };
  if (result.CVTYPE == "N") {
    if (o == "K") {
      if (!confirmed("To the selected column (" + f + "), " + v + " value will be copied...")) return;
      // The typed text is written as it is, without rounding or padding.
      for (int r = 1; r <= row_count(); ++r) set_cell(r, c, v);
    } else {
      if (!confirmed("To the selected column (" + f + "=" + f + o + v + ") process will be applied")) return;
      const double n = cell_value(v);
      for (int r = 1; r <= row_count(); ++r) {
        const std::string t = cell(r, c);
        if (!blank(t)) {
          set_cell(r, c, cell_text(MPRODUCT(o, cell_value(t), n), decimals));
        } else if (o == "+" || o == "-") {
          const double x = MPRODUCT(o, 0.0, n);
          set_cell(r, c, x == 0.0 ? std::string(kCellWidth, ' ') : cell_text(x, decimals));
        } else {
          set_cell(r, c, std::string(kCellWidth, ' '));
        }
      }
    }
  } else {
    const std::string s = trim_blanks(v);
    // Choosing the column itself as the operand is refused.
    if (s == f) {
      notice_box(owner, "Warning...", "No different nutrients were selected...");
      return;
    }
    const int sc = table_.field_pos(s);
    if (o == "K") {
      if (!confirmed("To the selected column (" + f + "), " + s + " field values ??will be copied...")) return;
      for (int r = 1; r <= row_count(); ++r) set_cell(r, c, cell(r, sc));
    } else {
      if (!confirmed("To the reference matrix (" + f + "=" + f + o + s + ") process will be applied")) return;
      for (int r = 1; r <= row_count(); ++r) {
        const std::string a = trim_blanks(cell(r, c));
        const std::string b = trim_blanks(cell(r, sc));
        if (!a.empty() && !b.empty()) {
          set_cell(r, c, cell_text(MPRODUCT(o, cell_value(a), cell_value(b)), decimals));
        } else if (o == "+" || o == "-") {
          // With only one side filled and + or −, the blank side counts as 0. Example: blank − 3
          // gives −3.
          const double x = MPRODUCT(o, a.empty() ? 0.0 : cell_value(a), b.empty() ? 0.0 : cell_value(b));
          if (x != 0.0) {
            set_cell(r, c, cell_text(x, decimals));
          } else if (a == "0.0000" || a == "0.00") {
            set_cell(r, c, utf8_pad_left(a, kCellWidth));
          } else {
            set_cell(r, c, std::string(kCellWidth, ' '));
          }
        } else {
          set_cell(r, c, std::string(kCellWidth, ' '));
        }
      }
    }
  }
  // Set after any confirmed operation, even when no cell changed.
  RMCHANGE = true;
}

void LibraryEditor::BMBAGLA(int r) {
  if (r < 1 || r > row_count()) return;
  std::vector<std::string> names;
  for (const auto& field : table_.fields) {
    // Only fields outside the kind's key list are offered, so neither the macro nor the affiliated
    // nutrients are ever key fields.
    const bool key = std::any_of(kind_->key_fields.begin(), kind_->key_fields.end(),
                                 [&](const std::string& k) { return same_field_name(k, field.name); });
    if (!key) names.push_back(field.name);
  }
  LibraryEditorDialogs& dialogs = library_editor_dialogs();
  const int chosen = dialogs.BCHOICE(owner, "Select Macro Nutrient", names);
  if (chosen < 1 || chosen > static_cast<int>(names.size())) return;
  const std::string m = names[static_cast<std::size_t>(chosen - 1)];
  const int mc = table_.field_pos(m);
  const std::string old = cell(r, mc);
  if (blank(old)) {
    UYARI(owner, "Warning...", "The selected macro nutrient is empty!");
    return;
  }
  const std::string prompt = trim_right_blanks(cell(r, table_.field_pos(kind_->name_field))) + "->" + m + " Enter the value:";
  const std::string entered = dialogs.MBM_WIND(owner, prompt, old);
  // Blank input, or the unchanged value, ends the command.
  if (blank(entered) || entered == old) return;
  // The macro is removed before the second list, so the returned positions index the shortened
  // list.
  names.erase(names.begin() + (chosen - 1));
  const std::vector<int> affiliated = dialogs.BMARKTOPBOT(owner, "Select Affiliated Nutrients", names);
  if (affiliated.empty()) return;
  if (ask(owner, "Warning...",
          std::string("You are about to change the Reference Matrix along one row...") + kAreYouSure,
          BoxButtons::YesNo, BoxAnswer::No) != BoxAnswer::Yes) {
    return;
  }
  const double old_value = cell_value(old);
  const double new_value = cell_value(entered);
  for (int position : affiliated) {
    if (position < 1 || position > static_cast<int>(names.size())) continue;
    const int xc = table_.field_pos(names[static_cast<std::size_t>(position - 1)]);
    const std::string t = cell(r, xc);
    if (blank(t)) continue;
    // Affiliated values keep their ratio to the macro: with old 20 and new 25, an affiliated 8
    // becomes 8 / 20 × 25 = 10. Blank or out-of-range entries are skipped, and an old macro of 0
    // writes 0.
    const double x = old_value == 0.0 ? 0.0 : cell_value(t) / old_value * new_value;
    set_cell(r, xc, cell_text(x, 4));
  }
  // The macro cell gets the entered text as typed, not rounded like the affiliated cells.
  set_cell(r, mc, entered);
  RMCHANGE = true;
}

// --- DCAD and ED ------------------------------------------------------------------------------

int LibraryEditor::field_of(const std::string& part_name, std::initializer_list<const char*> layout_names) const {
  // The name the computation uses is tried first, then the layout names in order; 0 when none is
  // found.
  if (const int pos = table_.field_pos(part_name)) return pos;
  for (const char* name : layout_names) {
    if (const int pos = table_.field_pos(name)) return pos;
  }
  return 0;
}

// The columns a computation reads and writes, under the names the computation uses and, failing
// those, the names of the layouts the program creates. A missing column is named and nothing runs.
bool LibraryEditor::mineral_columns(std::initializer_list<const char*> names, std::vector<int>& positions) const {
  positions.clear();
  for (const char* name : names) {
    const std::string n = name;
    int pos = 0;
    if (n == "POTASYUM") pos = field_of(n, {"POTASIUM", "POTASSIUM"});
    else if (n == "SODYUM") pos = field_of(n, {"SODIUM"});
    else if (n == "KLOR") pos = field_of(n, {"CHLORINE"});
    else if (n == "KM") pos = field_of(n, {"DM"});
    else pos = field_of(n, {});
    // Stops at the first missing column and names it. On success, positions follow the order of
    // `names`, which the callers index by.
    if (pos == 0) {
      UYARI(owner, "Warning...", "The reference matrix has no " + n + " column! Nothing was calculated.");
      return false;
    }
    positions.push_back(pos);
  }
  return true;
}

double LibraryEditor::grams_per_kg_factor(int position) const {
  const int k = position - key_columns_;
  if (k < 1 || k > static_cast<int>(defs_.size())) return 1.0;
  // Example: 0.8 in a "%" column counts as 8. Key columns and other units count as they are.
  return trim_blanks(defs_[static_cast<std::size_t>(k - 1)].UNIT) == "%" ? 10.0 : 1.0;
}

void LibraryEditor::run_mineral_pass(const std::function<void(LibraryRow&)>& per_row) {
  // Every row is passed, and RMCHANGE is set even when no row changed.
  for (LibraryRow& row : table_.rows) per_row(row);
  RMCHANGE = true;
}

namespace {

// A zero, empty or negative mineral adds nothing, whichever sign it carries in the sum.
double g(double x, double w) { return x > 0.0 ? x / w : 0.0; }

std::string_view text_at(const LibraryRow& row, int position) {
  // Out-of-range positions read as an empty view.
  return position >= 1 && position <= static_cast<int>(row.size()) ? row[static_cast<std::size_t>(position - 1)]
                                                                     : std::string_view();
}

double value_at(const LibraryRow& row, int position) { return cell_value(text_at(row, position)); }

}  // namespace

void LibraryEditor::PBDCADHES() {
  if (ask(owner, "Warning...", "Anion-Cation Difference (DCAD) data will be calculated!", BoxButtons::YesNo,
          BoxAnswer::No) != BoxAnswer::Yes) {
    return;
  }
  const bool dry_matter = is_file(crmfile_, "MATKUMAD7.DBF");
  const bool air_dry = is_file(crmfile_, "MATNRC7.DBF");
  // Any other library returns without a message, after the question was answered Yes.
  if (!dry_matter && !air_dry) return;
  std::vector<int> p;
  if (dry_matter) {
    if (!mineral_columns({"POTASYUM", "SODYUM", "KLOR", "SULFUR", "DCAD"}, p)) return;
    run_mineral_pass([&](LibraryRow& row) {
      const double K = value_at(row, p[0]) * grams_per_kg_factor(p[0]);
      const double Na = value_at(row, p[1]) * grams_per_kg_factor(p[1]);
      const double Cl = value_at(row, p[2]) * grams_per_kg_factor(p[2]);
      const double S = value_at(row, p[3]) * grams_per_kg_factor(p[3]);
      // Values are used as stored, and every row is written, so a row with no minerals gets
      // 0.0000.
      const double D = (g(K, 39) + g(Na, 23) - g(Cl, 35.5) - g(S, 16)) * 1000.0;
      row.set(static_cast<std::size_t>(p[4] - 1), cell_text(D, 4));
    });
    return;
  }
  if (!mineral_columns({"POTASYUM", "SODYUM", "KLOR", "SULFUR", "KM", "DCAD"}, p)) return;
  run_mineral_pass([&](LibraryRow& row) {
    // A blank or zero dry matter gives no basis to convert from: the row keeps its value.
    if (blank(text_at(row, p[4])) || value_at(row, p[4]) == 0.0) return;
    // Example: DM 90 gives d = 0.9. Each mineral is divided by d before the sum, and the
    // difference is multiplied by d after it.
    const double d = value_at(row, p[4]) / 100.0;
    const double K = value_at(row, p[0]) / d * grams_per_kg_factor(p[0]);
    const double Na = value_at(row, p[1]) / d * grams_per_kg_factor(p[1]);
    const double Cl = value_at(row, p[2]) / d * grams_per_kg_factor(p[2]);
    const double S = value_at(row, p[3]) / d * grams_per_kg_factor(p[3]);
    const double D = (g(K, 39) + g(Na, 23) - g(Cl, 35.5) - g(S, 16)) * 1000.0 * d;
    row.set(static_cast<std::size_t>(p[5] - 1), cell_text(D, 4));
  });
}

void LibraryEditor::PBEDHES() {
  if (ask(owner, "Warning...", "Electrolyte Balance (ED) data will be calculated!", BoxButtons::YesNo,
          BoxAnswer::No) != BoxAnswer::Yes) {
    return;
  }
  std::vector<int> p;
  // Unlike DCAD, this runs on any library that has the five columns; ed_disabled decides whether
  // the command is offered.
  if (!mineral_columns({"POTASYUM", "SODYUM", "KLOR", "KM", "ED"}, p)) return;
  run_mineral_pass([&](LibraryRow& row) {
    // As for DCAD, a row with blank or zero dry matter keeps its ED value.
    if (blank(text_at(row, p[3])) || value_at(row, p[3]) == 0.0) return;
    const double d = value_at(row, p[3]) / 100.0;
    const double K = value_at(row, p[0]) / d * grams_per_kg_factor(p[0]);
    const double Na = value_at(row, p[1]) / d * grams_per_kg_factor(p[1]);
    const double Cl = value_at(row, p[2]) / d * grams_per_kg_factor(p[2]);
    const double E = (g(K, 39) + g(Na, 23) - g(Cl, 35.5)) * 1000.0 * d;
    row.set(static_cast<std::size_t>(p[4] - 1), cell_text(E, 4));
  });
}

// --- record forms -----------------------------------------------------------------------------

int LibraryEditor::RMINDEDIT(int r, bool new_feed, bool insert) {
  FeedRecordForms* forms = feed_record_forms();
  // Without installed forms the command does nothing and the cursor stays.
  if (forms == nullptr) return r;
  // A new feed that could not be placed is refused before anything is typed into its form.
  if (new_feed && !room_for_row()) return r;
  const std::optional<FormFeed> feed = forms->open_form(owner, *kind_, table_, r, cbmfile_, new_feed, insert);
  // A cancelled form changes nothing.
  if (!feed) return r;
  int current = r;
  place_form_feed(*feed, r, insert, current);
  return current;
}

void LibraryEditor::place_form_feed(const FormFeed& feed, int r, bool insert, int& current) {
  const int code = table_.field_pos(kind_->code_field);
  const auto append_row = [&](bool new_feed) {
    if (!room_for_row()) return false;
    // Unlike INSBLNKYM, growing is tried only once; a new feed gets the kind's own failure text.
    if (!can_grow()) {
      if (new_feed) notice_box(owner, kind_->form_append_failure_caption, kind_->form_append_failure);
      else notice_box(owner, "Error...", "Adding record failed!");
      return false;
    }
    table_.rows.push_back(blank_row(table_.fields));
    const int at = row_count();
    // The appended row's code is its row number, whether or not the kind renumbers.
    set_cell(at, code, std::to_string(at));
    if (!kind_->new_row_uid.empty()) set_cell(at, table_.field_pos("UID"), kind_->new_row_uid);
    current = at;
    return true;
  };
  const auto insert_at = [&](int at) {
    const int before = row_count();
    current = INSBLNKYM(at);
    // Success is judged by the row count, since INSBLNKYM returns a row either way.
    return row_count() > before;
  };
  // For these kinds a new feed marks the table changed before placement, so the mark stays even if
  // placing fails.
  if (feed.place == FormFeed::Place::New && kind_->form_marks_changed_first) RMCHANGE = true;
  bool placed = false;
  switch (feed.place) {
    case FormFeed::Place::Replace:
      // Replace needs an existing row to replace, so in an empty library it fails.
      placed = r >= 1 && r <= row_count();
      current = r;
      break;
    case FormFeed::Place::CopyBelow:
      // On or past the last row the copy is appended; otherwise it is inserted right below r.
      placed = r >= row_count() ? append_row(false) : insert_at(r + 1);
      break;
    case FormFeed::Place::New:
      if (insert) {
        placed = insert_at(r);
      } else if (feed.at_record >= 1 && feed.at_record <= row_count()) {
        placed = insert_at(feed.at_record);
      } else {
        placed = append_row(true);
      }
      break;
  }
  if (!placed) {
    // Nothing is written, and the cursor returns to r.
    current = r;
    return;
  }
  const int name = table_.field_pos(kind_->name_field);
  const auto put = [&](int c, const std::string& text) {
    const DbfField& f = table_.fields[static_cast<std::size_t>(c - 1)];
    // Character fields are padded to their width; every other type is trimmed.
    set_cell(current, c, f.type == 'C' ? utf8_pad_right(text, static_cast<std::size_t>(f.width)) : trim_blanks(text));
  };
  for (const auto& [field, text] : feed.values) {
    const int c = table_.field_pos(field);
    // A field the library lacks is skipped.
    if (c == 0) continue;
    std::string value = text;
    // A Save As copy gets the first 28 characters of the name plus "-2", so its name differs from
    // the original's.
    if (feed.place == FormFeed::Place::CopyBelow && c == name) value = utf8_left(trim_blanks(text), 28) + "-2";
    put(c, value);
  }
  for (std::size_t i = 0; i < feed.nutrients.size(); ++i) {
    // Nutrient i goes to the i-th column after the key columns; values past the last field are
    // dropped.
    const int c = key_columns_ + static_cast<int>(i) + 1;
    if (c > static_cast<int>(table_.fields.size())) break;
    put(c, feed.nutrients[i]);
  }
  RMCHANGE = true;
}

// --- saving and closing -----------------------------------------------------------------------

void LibraryEditor::RMATRIXKAYDI() {
  // A failed write leaves RMCHANGE set and LRMSAVED as it was.
  if (!write_library_rows(*kind_, crmfile_, table_, owner, file_system)) return;
  // The key column count is read again after writing.
  key_columns_ = WRMKEYCOLS;
  RMCHANGE = false;
  LRMSAVED = true;
}

void LibraryEditor::KAYDET() {
  // Without changes, nothing is written and no message is shown.
  if (!RMCHANGE) return;
  RMATRIXKAYDI();
  // The success message appears only when the save cleared RMCHANGE.
  if (!RMCHANGE) notice_box(owner, "Info...", "The changes were saved successfully!");
}

bool LibraryEditor::SONKONT() {
  if (RMCHANGE &&
      ask(owner, "Warning...", "The reference matrix database has changed.\n\nDo you want to save changes?",
          BoxButtons::YesNo, BoxAnswer::Yes) == BoxAnswer::Yes) {
    KAYDET();
    // The save failed and said why: closing now would throw the edits away.
    if (RMCHANGE) return false;
  }
  // LRMSAVED stays true after any save in this session, so the backup question is asked even when
  // this close saved nothing. Answering No to saving discards the edits and still closes.
  if (LRMSAVED && ask(owner, "Warning...", "Backup RM and nutrient control databases?", BoxButtons::YesNo,
                      BoxAnswer::Yes) == BoxAnswer::Yes) {
    // Only bare file names go to the backup, which reads them from CISLPATH.
    RMYEDEKLE(owner, GETFILENAME(crmfile_), GETFILENAME(cbmfile_));
  }
  // The shared cell clipboard is emptied on close.
  UCELLCLIP = CellClipValue();
  return true;
}

}  // namespace zelk
