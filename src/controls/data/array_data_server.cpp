/*
 * ARRAYSERVER shows a caller-owned vector of rows, held by pointer, as a table with a record
 * cursor. Its state is recno_ (counted from 1, RECCOUNT()+1 at end of file), eof_ and bof_, a
 * deleted_ vector of marks kept in step with the rows, and a buffer that is either the stored row
 * itself (buffer_is_row_) or copy_, which write_back stores into the row before each move. Moves
 * first ask clients through NOTIFY(kArrayIntentToMove) and may be vetoed; skips and tops step over
 * hidden rows, those marked deleted while hiding is on or rejected by the filter. Imports read
 * text files or a DbfTable into new rows appended at the end; exports write the rows of all_rows()
 * to a file or table.
 */
#include "controls/data/array_data_server.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

#include "core/file_helpers.h"
#include "core/turkish_text.h"
#include "platform/dbf/dbf_layout.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {

namespace {

// The most rows APPEND allows.
constexpr std::uint32_t kMostRows = 65535;

// Compares ASCII letters without case, for FieldSymbol names.
bool same_ascii_nocase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// Strips only spaces: "  ab " gives "ab", all spaces give "".
std::string trim(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string eight_digit_date(const DbfDate& d) {
  // An empty date is written as eight spaces, which read_eight_digit_date reads back as the empty
  // date.
  if (d == DbfDate{}) return std::string(8, ' ');
  char buf[16];
  // For example 2024-03-05 gives "20240305".
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
  return buf;
}

DbfDate read_eight_digit_date(std::string_view text) {
  const std::string t = trim(text);
  // Anything but exactly eight digits after trimming gives the empty date.
  if (t.size() != 8 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  const DbfDate d{std::stoi(t.substr(0, 4)), std::stoi(t.substr(4, 2)), std::stoi(t.substr(6, 2))};
  // February takes 29 here; the leap-year test then rejects 29 February in other years, so
  // "19000229" gives the empty date because 1900 divides by 100 but not 400.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > kDays[d.month - 1]) return {};
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  if (d.month == 2 && d.day == 29 && !leap) return {};
  return d;
}

double number_of(const DbfValue& v) {
  // A value of any other kind reads as 0.
  if (const auto* d = std::get_if<double>(&v)) return *d;
  return 0.0;
}

std::string text_of(const DbfValue& v) {
  // A value of any other kind reads as empty text.
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

// Orders values of one field: by kind first (no value, text, number, logical, date), then by value.
bool less_value(const DbfValue& a, const DbfValue& b) {
  // Values of different kinds order by their place in the variant.
  if (a.index() != b.index()) return a.index() < b.index();
  if (const auto* s = std::get_if<std::string>(&a)) return *s < std::get<std::string>(b);
  if (const auto* d = std::get_if<double>(&a)) return *d < std::get<double>(b);
  // false orders before true.
  if (const auto* l = std::get_if<bool>(&a)) return !*l && std::get<bool>(b);
  if (const auto* t = std::get_if<DbfDate>(&a)) {
    const DbfDate& u = std::get<DbfDate>(b);
    return std::tie(t->year, t->month, t->day) < std::tie(u.year, u.month, u.day);
  }
  // Two values with no value are equal.
  return false;
}

bool read_whole(const std::string& path, std::string& out) {
  // Binary reading keeps carriage returns, which lines_of strips.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A final newline gives no extra line, but inner empty lines stay: "a\r\nb\n" gives {"a", "b"},
// "a\n\nb" gives {"a", "", "b"}.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    auto end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = end + 1;
  }
  return lines;
}

}  // namespace

// Only a pointer to the rows is kept, so the caller's vector must outlive the server. defaults_
// must be filled before take_in_new_rows, which pads rows from it.
ARRAYSERVER::ARRAYSERVER(std::vector<DbfField> structure, std::vector<ArrayRow>& rows)
    : struct_(std::move(structure)), data_(&rows), hide_deleted_(hide_deleted()) {
  for (int n = 1; n <= FCOUNT(); ++n) defaults_.push_back(DEFAULTVALUE(n));
  take_in_new_rows();
  if (rows.empty()) {
    eof_ = bof_ = true;
  } else {
    copy_ = rows.front();
  }
}

// --- rows, fields and editing ---------------------------------------------------------------------

void ARRAYSERVER::take_in_new_rows() const {
  // Rows past deleted_.size() are those added since the last call; each is padded with defaults or
  // cut to the field count. Example: 3 marks and 5 rows fix rows 4 and 5 and add two false marks.
  for (std::size_t r = deleted_.size(); r < data_->size(); ++r) {
    ArrayRow& row = (*data_)[r];
    for (std::size_t i = row.size(); i < defaults_.size(); ++i) row.push_back(defaults_[i]);
    row.resize(defaults_.size());
  }
  deleted_.resize(data_->size(), false);
}

// The stored row serves as the buffer only when buffer_is_row_ is set and the cursor is not at end
// of file; otherwise copy_ does.
const ArrayRow& ARRAYSERVER::buffer() const { return buffer_is_row_ && !eof_ ? (*data_)[recno_ - 1] : copy_; }
ArrayRow& ARRAYSERVER::buffer() { return buffer_is_row_ && !eof_ ? stored_row() : copy_; }

void ARRAYSERVER::write_back() {
  // Only a copied buffer is stored back, and never at end of file.
  if (!eof_ && !buffer_is_row_) stored_row() = copy_;
}

void ARRAYSERVER::copy_row_to_buffer() {
  // Needs recno_ on an existing row.
  copy_ = stored_row();
  buffer_is_row_ = false;
}

// Bounds are checked, so end of file or an out-of-range recno_ reads as not deleted.
bool ARRAYSERVER::DELETED() const { return !eof_ && recno_ >= 1 && recno_ <= RECCOUNT() && deleted_[recno_ - 1]; }

int ARRAYSERVER::FIELDPOS(const FieldRef& field) const {
  const auto& ref = field.get();
  // A number outside 1..FCOUNT() gives 0; a text name must match exactly, a symbol ignores ASCII
  // case, and the first matching field wins.
  if (const int* n = std::get_if<int>(&ref)) return *n >= 1 && *n <= FCOUNT() ? *n : 0;
  for (int i = 0; i < FCOUNT(); ++i) {
    const std::string& name = struct_[static_cast<std::size_t>(i)].name;
    if (const auto* s = std::get_if<std::string>(&ref); s != nullptr && name == *s) return i + 1;
    if (const auto* y = std::get_if<FieldSymbol>(&ref); y != nullptr && same_ascii_nocase(name, y->name)) return i + 1;
  }
  return 0;
}

DbfValue ARRAYSERVER::FIELDGET(const FieldRef& field) const {
  const int n = FIELDPOS(field);
  if (n > 0 && !eof_) return buffer()[static_cast<std::size_t>(n - 1)];
  // An unknown field or end of file gives DEFAULTVALUE(n), which is no value for n 0.
  return DEFAULTVALUE(n);
}

DbfValue ARRAYSERVER::FIELDGETFORMATTED(const FieldRef& field) const {
  const int n = FIELDPOS(field);
  if (n == 0 || eof_) return DEFAULTVALUE(n);
  const DbfField& f = struct_[static_cast<std::size_t>(n - 1)];
  const DbfValue& v = buffer()[static_cast<std::size_t>(n - 1)];
  switch (f.type) {
    // Padded to the field's width counted in UTF-8 characters; dates show as DD.MM.YYYY and the
    // empty date as blanks with dots.
    case 'C': return utf8_pad_right(text_of(v), static_cast<std::size_t>(f.width));
    case 'N': return format_number(number_of(v), f.width, f.decimals);
    case 'D': {
      const auto* d = std::get_if<DbfDate>(&v);
      if (d == nullptr || *d == DbfDate{}) return std::string("  .  .    ");
      char buf[16];
      std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d->day, d->month, d->year);
      return std::string(buf);
    }
    case 'L': return std::string(std::holds_alternative<bool>(v) && std::get<bool>(v) ? "T" : "F");
    default: return v;
  }
}

bool ARRAYSERVER::valid_for(int n, const DbfValue& value) const {
  const DbfField& f = struct_[static_cast<std::size_t>(n - 1)];
  // An empty value fits any type; text length counts characters, not bytes; an unknown type
  // accepts nothing else.
  if (is_empty(value)) return true;
  switch (f.type) {
    case 'C': return std::holds_alternative<std::string>(value) &&
                     utf8_length(std::get<std::string>(value)) <= static_cast<std::size_t>(f.width);
    case 'M': return std::holds_alternative<std::string>(value);
    case 'N': return std::holds_alternative<double>(value);
    case 'D': return std::holds_alternative<DbfDate>(value);
    case 'L': return std::holds_alternative<bool>(value);
    default: return false;
  }
}

DbfValue ARRAYSERVER::FIELDPUT(const FieldRef& field, const DbfValue& value) {
  const int n = FIELDPOS(field);
  // A rejected put changes nothing and returns the field's default rather than the value; an
  // accepted one writes into whichever buffer is live and names the field to clients.
  if (n == 0 || eof_ || !valid_for(n, value)) return DEFAULTVALUE(n);
  buffer()[static_cast<std::size_t>(n - 1)] = value;
  NOTIFY(kArrayFieldChange, struct_[static_cast<std::size_t>(n - 1)].name);
  return value;
}

int ARRAYSERVER::FIELDLEN(const FieldRef& field) const {
  const int n = FIELDPOS(field);
  return n > 0 ? struct_[static_cast<std::size_t>(n - 1)].width : 0;
}

std::string ARRAYSERVER::FIELDNAME(const FieldRef& field) const {
  const int n = FIELDPOS(field);
  return n > 0 ? struct_[static_cast<std::size_t>(n - 1)].name : std::string();
}

DbfValue ARRAYSERVER::DEFAULTVALUE(const FieldRef& field) const {
  const int n = FIELDPOS(field);
  if (n == 0) return {};
  switch (struct_[static_cast<std::size_t>(n - 1)].type) {
    case 'C':
    case 'M': return std::string();
    case 'N': return 0.0;
    case 'D': return DbfDate{};
    case 'L': return false;
    default: return {};
  }
}

ArrayRow ARRAYSERVER::EMPTYROW() const {
  ArrayRow row;
  for (int n = 1; n <= FCOUNT(); ++n) {
    const DbfField& f = struct_[static_cast<std::size_t>(n - 1)];
    // Unlike defaults_, text fields are filled with spaces to their width.
    row.push_back(f.type == 'C' ? DbfValue(std::string(static_cast<std::size_t>(f.width), ' ')) : DEFAULTVALUE(n));
  }
  return row;
}

bool ARRAYSERVER::APPEND() {
  // A veto or a full table stops the append before the pending buffer is stored.
  if (NOTIFY(kArrayIntentToMove) == false) return false;
  if (RECCOUNT() >= kMostRows) return false;
  write_back();
  data_->push_back(defaults_);
  deleted_.push_back(false);
  recno_ = RECCOUNT();
  eof_ = bof_ = false;
  // The new row is its own buffer, so edits go straight into it.
  buffer_is_row_ = true;
  NOTIFY(kArrayAppend);
  return true;
}

bool ARRAYSERVER::DELETE() {
  if (!eof_) {
    // Only marks the row; it stays until PACK removes it, and hiding takes effect on the next
    // move.
    deleted_[recno_ - 1] = true;
    NOTIFY(kArrayDelete);
  }
  return true;
}

bool ARRAYSERVER::RECALL() {
  if (!eof_) deleted_[recno_ - 1] = false;
  return true;
}

bool ARRAYSERVER::RECALLALL() {
  std::fill(deleted_.begin(), deleted_.end(), false);
  return true;
}

// Removes the current row whatever its mark. The same recno_ then names the following row;
// removing the last row steps back to the new last, or to end of file when none remain. Example:
// on row 5 of 5 the cursor goes to 4; on row 2 it stays 2, now the former row 3.
bool ARRAYSERVER::PACK() {
  if (eof_) return true;
  const bool was_last = recno_ == RECCOUNT();
  data_->erase(data_->begin() + (recno_ - 1));
  deleted_.erase(deleted_.begin() + (recno_ - 1));
  buffer_is_row_ = false;
  if (was_last) {
    recno_ = RECCOUNT();
    eof_ = bof_ = recno_ == 0;
  } else {
    eof_ = bof_ = false;
  }
  if (!eof_) copy_row_to_buffer();
  REFRESH();
  NOTIFY(kArrayFileChange);
  return true;
}

bool ARRAYSERVER::COMMIT() {
  write_back();
  return true;
}

bool ARRAYSERVER::CLOSE() {
  COMMIT();
  NOTIFY(kArrayClose);
  return true;
}

bool ARRAYSERVER::REFRESH() {
  if (!eof_) {
    buffer_is_row_ = true;  // pending edits of a copied buffer are dropped
    NOTIFY(kArrayRecordChange);
  }
  return true;
}

std::optional<bool> ARRAYSERVER::NOTIFY(int code, const std::string& description) {
  // While suspended, clients are not called: a move is always allowed and other notices answer
  // nothing.
  if (suspend_ != 0) return code == kArrayIntentToMove ? std::optional<bool>(true) : std::nullopt;
  std::optional<bool> answer;
  // Iterates a copy, so clients may register or unregister during the call.
  for (ArrayServerClient* client : std::vector<ArrayServerClient*>(clients_)) {
    const std::optional<bool> a = client->NOTIFY(*this, code, description);
    if (code == kArrayIntentToMove) {
      // A single false vetoes a move; for other codes the last non-empty answer wins. Example:
      // answers true, false, none to intent-to-move give false.
      if (a == false) answer = false;
    } else if (a) {
      answer = a;
    }
  }
  if (code == kArrayIntentToMove) return answer.value_or(true);
  return answer;
}

ARRAYSERVER& ARRAYSERVER::SUSPENDNOTIFICATION() {
  // A nesting counter, held inside the int16 range; notices resume only when every suspend has
  // been reset.
  if (suspend_ < INT16_MAX) ++suspend_;
  return *this;
}

ARRAYSERVER& ARRAYSERVER::RESETNOTIFICATION() {
  if (suspend_ > INT16_MIN) --suspend_;
  return *this;
}

void ARRAYSERVER::REGISTER(ArrayServerClient* client) {
  // Null and duplicate clients are ignored.
  if (client != nullptr && std::find(clients_.begin(), clients_.end(), client) == clients_.end()) clients_.push_back(client);
}

void ARRAYSERVER::UNREGISTER(ArrayServerClient* client) {
  clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

// --- cursor movement ------------------------------------------------------------------------------

bool ARRAYSERVER::hidden(std::uint32_t row) {
  // A row out of range is never hidden; the delete mark is checked before the filter, which runs
  // only when active and set.
  if (row < 1 || row > RECCOUNT()) return false;
  if (hide_deleted_ && deleted_[row - 1]) return true;
  if (!filter_active_ || !filter_) return false;
  const std::uint32_t here = recno_;
  recno_ = row;  // the filter reads the row under test as the current one
  const bool keep = filter_(*this, *data_);
  // recno_ is restored whatever the filter answered.
  recno_ = here;
  return !keep;
}

// An empty table never moves.
bool ARRAYSERVER::may_move() { return RECCOUNT() > 0 && NOTIFY(kArrayIntentToMove) != false; }

bool ARRAYSERVER::GOTO(long n) {
  if (!may_move()) return true;
  write_back();
  // Zero or less lands on row 1 with bof_ set; past the end lands on RECCOUNT()+1 with eof_. GOTO
  // does not step over hidden rows.
  if (n <= 0) {
    recno_ = 1;
    bof_ = true;
    copy_row_to_buffer();
  } else if (static_cast<std::uint64_t>(n) > RECCOUNT()) {
    recno_ = RECCOUNT() + 1;
    eof_ = true;
  } else {
    recno_ = static_cast<std::uint32_t>(n);
    copy_row_to_buffer();
    eof_ = bof_ = false;
  }
  NOTIFY(kArrayRecordChange);
  return true;
}

bool ARRAYSERVER::GOTOP() {
  if (!may_move()) return true;
  write_back();
  // Suspended so that only the final kArrayGoTop reaches clients.
  SUSPENDNOTIFICATION();
  settle_on_first();
  RESETNOTIFICATION();
  NOTIFY(kArrayGoTop);
  return true;
}

void ARRAYSERVER::settle_on_first() {
  recno_ = 1;
  eof_ = bof_ = false;
  // A hidden first row: on as a skip would go, without storing the buffer into that row.
  if (hidden(1)) go_forward(1);
  if (!eof_) copy_row_to_buffer();
}

bool ARRAYSERVER::GOBOTTOM() {
  if (!may_move()) return true;
  write_back();
  SUSPENDNOTIFICATION();
  recno_ = RECCOUNT();
  eof_ = bof_ = false;
  // A hidden last row steps back to the nearest visible one.
  if (hidden(recno_)) go_backward(-1);
  if (!eof_) copy_row_to_buffer();
  RESETNOTIFICATION();
  NOTIFY(kArrayGoBottom);
  return true;
}

bool ARRAYSERVER::SKIP(long n) {
  if (may_move()) {
    write_back();
    // SKIP(0) clears bof_ and re-reads the current row, sending a record change through REFRESH
    // besides the final one.
    if (n == 0) {
      if (!eof_) {
        bof_ = false;
        REFRESH();
      }
    } else {
      eof_ = bof_ = false;
      if (n > 0) go_forward(n);
      else go_backward(n);
    }
  }
  // Runs even when the move was vetoed, copying the current row again.
  if (!eof_) copy_row_to_buffer();
  NOTIFY(kArrayRecordChange);
  return true;
}

void ARRAYSERVER::go_forward(long n) {
  const std::uint32_t count = RECCOUNT();
  // Without hidden rows the target is plain arithmetic in 64 bits. Example: row 3, n 5 and 6 rows
  // give 8, past the end, so end of file at 7.
  if (!any_hidden()) {
    const std::uint64_t target = static_cast<std::uint64_t>(recno_) + static_cast<std::uint64_t>(n);
    if (target > count) {
      recno_ = count + 1;
      eof_ = true;
    } else {
      recno_ = static_cast<std::uint32_t>(target);
    }
    return;
  }
  // Each step lands on the next visible row; running off the end stops at RECCOUNT()+1 with eof_.
  for (long i = 0; i < n; ++i) {
    ++recno_;
    while (recno_ <= count && hidden(recno_)) ++recno_;
    if (recno_ > count) {
      recno_ = count + 1;
      eof_ = true;
      return;
    }
  }
}

void ARRAYSERVER::go_backward(long n) {
  const std::uint32_t count = RECCOUNT();
  if (!any_hidden()) {
    const long long target = static_cast<long long>(recno_) + n;
    // A target below row 1 stops on row 1 with bof_ set.
    if (target < 1) {
      recno_ = 1;
      bof_ = true;
    } else {
      recno_ = static_cast<std::uint32_t>(target);
    }
    return;
  }
  const std::uint32_t start = recno_;
  for (long i = 0; i < -n; ++i) {
    --recno_;
    while (recno_ > 0 && hidden(recno_)) --recno_;
    // Running out on any step returns to the start row, not to the last visible row passed: with
    // only row 2 visible before row 5, SKIP(-3) stays on row 5. A hidden start row then moves
    // forward to the next visible row, or to end of file; bof_ is set in every case.
    if (recno_ == 0) {
      recno_ = start;
      if (start > count) {
        eof_ = true;
      } else if (hidden(start)) {
        if (start < count) {
          go_forward(1);
        } else {
          recno_ = count + 1;
          eof_ = true;
        }
      }
      bof_ = true;
      return;
    }
  }
}

bool ARRAYSERVER::SETDELETED(bool hide) {
  // Changing the setting moves to the top and tells clients the file changed.
  hide_deleted_ = hide;
  GOTOP();
  NOTIFY(kArrayFileChange);
  return hide_deleted_;
}

// --- seek, sort and filter ------------------------------------------------------------------------

bool ARRAYSERVER::SEEK(const DbfValue& key) {
  // Only the first column is tested: a text key matches any text that begins with it, other keys
  // need equality, and an empty row matches only an empty key.
  return SEEK([&key](const ArrayRow& row) {
    if (row.empty()) return is_empty(key);
    const DbfValue& first = row.front();
    if (const auto* k = std::get_if<std::string>(&key)) {
      const auto* s = std::get_if<std::string>(&first);
      return s != nullptr && s->starts_with(*k);  // texts match by their beginning
    }
    return first == key;
  });
}

bool ARRAYSERVER::SEEK(const std::function<bool(const ArrayRow&)>& test) {
  // A vetoed move or an empty table leaves the cursor and reports whether it stands on a row.
  if (!may_move()) return !eof_;
  write_back();
  const std::uint32_t count = RECCOUNT();
  std::uint32_t found = 0;
  // The first match in storage order counts, hidden or not; a hidden match moves on to the next
  // visible row, which need not match.
  for (std::uint32_t r = 1; r <= count && found == 0; ++r) {
    if (test((*data_)[r - 1])) found = r;
  }
  if (found == 0) {
    recno_ = count + 1;
    eof_ = true;
  } else {
    recno_ = found;
    while (recno_ <= count && hidden(recno_)) ++recno_;
    if (recno_ > count) {
      recno_ = count + 1;
      eof_ = true;
    } else {
      copy_row_to_buffer();
      eof_ = bof_ = false;
    }
  }
  NOTIFY(kArrayRecordChange);
  return !eof_;
}

bool ARRAYSERVER::SORT(const FieldRef& field) {
  if (!may_move()) return true;
  write_back();
  const int n = FIELDPOS(field);
  // An unknown field returns after the buffer was stored, sorting nothing.
  if (n == 0) return true;
  SUSPENDNOTIFICATION();
  std::vector<std::size_t> order(RECCOUNT());
  std::iota(order.begin(), order.end(), 0);
  const std::size_t col = static_cast<std::size_t>(n - 1);
  // A stable sort of indices keeps rows with equal values in their order; rows and marks are then
  // rebuilt from the same order, so each mark stays with its row.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return less_value((*data_)[a][col], (*data_)[b][col]);
  });
  std::vector<ArrayRow> rows;
  std::vector<bool> marks;
  rows.reserve(order.size());
  for (std::size_t i : order) {
    rows.push_back(std::move((*data_)[i]));
    marks.push_back(deleted_[i]);
  }
  *data_ = std::move(rows);
  deleted_ = std::move(marks);
  settle_on_first();
  RESETNOTIFICATION();
  NOTIFY(kArrayGoTop);
  return true;
}

bool ARRAYSERVER::SETFILTER(ArrayFilter filter, std::string text) {
  // A veto keeps the old filter and returns whether one is active.
  if (!may_move()) return filter_active_;
  SUSPENDNOTIFICATION();
  write_back();
  filter_ = std::move(filter);
  filter_text_ = std::move(text);
  filter_active_ = true;
  settle_on_first();
  RESETNOTIFICATION();
  NOTIFY(kArrayGoTop);
  return filter_active_;
}

bool ARRAYSERVER::CLEARFILTER() {
  if (!may_move()) return !filter_active_;
  SUSPENDNOTIFICATION();
  write_back();
  filter_ = nullptr;
  filter_text_.clear();
  filter_active_ = false;
  settle_on_first();
  RESETNOTIFICATION();
  NOTIFY(kArrayGoTop);
  return true;
}

const std::string& ARRAYSERVER::FILTER(ArrayFilter filter) {
  // The text stored is SETFILTER's default, not one passed here.
  SETFILTER(std::move(filter));
  return filter_text_;
}

// --- import and export ----------------------------------------------------------------------------

DbfValue ARRAYSERVER::STRING2USUAL(const std::string& text, int field) const {
  if (field < 1 || field > FCOUNT()) return {};
  const DbfField& f = struct_[static_cast<std::size_t>(field - 1)];
  switch (f.type) {
    case 'C': return utf8_pad_right(text, static_cast<std::size_t>(f.width));
    // Text that is no number reads as 0.
    case 'N': return std::strtod(text.c_str(), nullptr);
    case 'D': return read_eight_digit_date(text);  // read back as written: eight digits year-month-day
    // The single letters Y, y, T and t read as true; empty text reads as false.
    case 'L': return !text.empty() && std::string_view("Y:y:T:t").find(text) != std::string_view::npos;
    case 'M': return text;
    default: return {};
  }
}

std::string ARRAYSERVER::USUAL2STRING(const DbfValue& value, int field) const {
  if (field < 1 || field > FCOUNT()) return {};
  const DbfField& f = struct_[static_cast<std::size_t>(field - 1)];
  switch (f.type) {
    case 'C': return utf8_pad_right(text_of(value), static_cast<std::size_t>(f.width));
    case 'N': return format_number(number_of(value), f.width, f.decimals);
    case 'D': {
      const auto* d = std::get_if<DbfDate>(&value);
      // A value that is no date is written as eight spaces.
      return eight_digit_date(d != nullptr ? *d : DbfDate{});
    }
    case 'L': return std::holds_alternative<bool>(value) && std::get<bool>(value) ? "T" : "F";
    case 'M': return text_of(value);
    default: return {};
  }
}

void ARRAYSERVER::after_import() {
  // After an import the cursor stands on the last row, with the row itself as the buffer; with no
  // rows it stands on row 1 at both ends.
  recno_ = RECCOUNT();
  if (recno_ == 0) {
    recno_ = 1;
    eof_ = bof_ = true;
  } else {
    eof_ = bof_ = false;
    buffer_is_row_ = true;
  }
}

bool ARRAYSERVER::append_rows(std::vector<ArrayRow> rows) {
  take_in_new_rows();  // the marks stay in step with the rows
  for (ArrayRow& row : rows) {
    data_->push_back(std::move(row));
    deleted_.push_back(false);
  }
  after_import();
  // Resumes the notices that the importing caller suspended, so every caller must suspend before
  // calling this.
  RESETNOTIFICATION();
  NOTIFY(kArrayFileChange);
  return true;
}

bool ARRAYSERVER::import_lines(const std::string& path, const std::function<bool(std::string&, ArrayRow&)>& parse) {
  std::string text;
  // A missing, unreadable or empty file counts as success with nothing added.
  if (!read_whole(path, text) || text.empty()) return true;
  // The answer is not checked: an import goes ahead even when a client vetoes the move.
  NOTIFY(kArrayIntentToMove);
  SUSPENDNOTIFICATION();
  std::vector<ArrayRow> rows;
  for (std::string line : lines_of(text)) {
    if (line.empty()) continue;
    ArrayRow row = EMPTYROW();
    // Rows are collected whole before any is appended, so one failed line adds nothing from the
    // file.
    if (!parse(line, row)) {
      RESETNOTIFICATION();
      return false;
    }
    rows.push_back(std::move(row));
  }
  return append_rows(std::move(rows));
}

bool ARRAYSERVER::APPENDSDF(const std::string& path) {
  return import_lines(path, [this](std::string& line, ArrayRow& row) {
    // Quotes are removed, then each field takes its width in characters from the front; a blank
    // rest stops early, leaving later fields as EMPTYROW made them. Example: widths 3 and 5 split
    // "abcde  " into "abc" and "de".
    line.erase(std::remove(line.begin(), line.end(), '"'), line.end());
    for (int i = 1; i <= FCOUNT(); ++i) {
      const std::size_t width = static_cast<std::size_t>(struct_[static_cast<std::size_t>(i - 1)].width);
      const std::string piece = utf8_left(line, width);
      row[static_cast<std::size_t>(i - 1)] = STRING2USUAL(trim(piece), i);
      line.erase(0, piece.size());
      if (blank(line)) break;
    }
    return true;
  });
}

bool ARRAYSERVER::APPENDDELIMITED(const std::string& path, char delimiter) {
  return import_lines(path, [this, &path, &delimiter](std::string& line, ArrayRow& row) {
    if (line.find('"') != std::string::npos) {
      // A quoted line: "a","b" is split at the quote-comma-quote runs from here on; its outer quotes go.
      std::string out;
      for (std::size_t i = 0; i < line.size(); ++i) {
        // For example "a","b,c" becomes a|b,c once the outer quotes go.
        if (line.compare(i, 3, "\",\"") == 0) {
          out += '|';
          i += 2;
        } else {
          out += line[i];
        }
      }
      line = std::move(out);
      if (!line.empty() && line.front() == '"') line.erase(0, 1);
      if (!line.empty() && line.back() == '"') line.pop_back();
      delimiter = '|';
    }
    // k delimiters make k+1 values, so k of at least FCOUNT() is one value too many: with 3 fields
    // "x;y;z;w" is refused, while fewer values leave the later fields empty.
    const auto k = static_cast<int>(std::count(line.begin(), line.end(), delimiter));
    if (k >= FCOUNT()) {
      error_ = "A line of \"" + path + "\" has more values than the table has fields: nothing was added.";
      return false;
    }
    std::size_t from = 0;
    for (int i = 1; i <= k + 1; ++i) {
      auto end = line.find(delimiter, from);
      if (end == std::string::npos) end = line.size();
      row[static_cast<std::size_t>(i - 1)] = STRING2USUAL(trim(std::string_view(line).substr(from, end - from)), i);
      from = end + 1;
    }
    return true;
  });
}

bool ARRAYSERVER::APPENDDB(DbfTable& table) {
  if (!table.is_open()) return true;
  NOTIFY(kArrayIntentToMove);
  SUSPENDNOTIFICATION();
  std::vector<int> positions;
  // Fields are matched by name; position 0 means the table lacks the field and its cell keeps no
  // value.
  for (const DbfField& f : struct_) positions.push_back(table.field_pos(f.name));
  std::vector<ArrayRow> rows;
  table.clear_status();
  for (table.go_top(); !table.eof(); table.skip(1)) {
    ArrayRow row(struct_.size());
    for (std::size_t i = 0; i < struct_.size(); ++i) {
      if (positions[i] != 0) row[i] = table.get(positions[i]);
    }
    rows.push_back(std::move(row));
    // A status raised while reading stops the loop, and the import then fails with nothing
    // appended.
    if (table.has_status()) break;
  }
  if (table.has_status()) {
    error_ = table.status().caption + ": " + table.status().description;
    RESETNOTIFICATION();
    return false;
  }
  return append_rows(std::move(rows));
}

bool ARRAYSERVER::APPENDDB(const std::string& path) {
  DbfTable table;
  // A table that does not open counts as success with nothing added.
  if (!table.open(path, {.shared = true, .read_only = true})) return true;
  const bool ok = APPENDDB(table);
  table.close();
  return ok;
}

bool ARRAYSERVER::COPYDB(DbfTable& table) {
  if (!table.is_open()) return true;
  NOTIFY(kArrayIntentToMove);
  SUSPENDNOTIFICATION();
  std::vector<int> positions;
  for (const DbfField& f : struct_) positions.push_back(table.field_pos(f.name));
  bool ok = true;
  for (const ArrayRow& row : all_rows()) {
    ok = table.append();
    // Empty values are not written; each row is appended and committed on its own, so rows written
    // before a failure stay in the table.
    for (std::size_t i = 0; ok && i < struct_.size(); ++i) {
      if (positions[i] != 0 && !is_empty(row[i])) ok = table.put(positions[i], row[i]);
    }
    ok = ok && table.commit();
    if (!ok) break;
  }
  RESETNOTIFICATION();
  if (!ok) {
    error_ = table.status().caption + ": " + table.status().description;
    return false;
  }
  NOTIFY(kArrayFileChange);
  return true;
}

bool ARRAYSERVER::COPYDB(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    // Tables hold no memo fields: a memo column becomes a text column as wide as its longest text.
    std::vector<DbfField> fields = struct_;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (fields[i].type != 'M') continue;
      std::size_t widest = 1;
      for (const ArrayRow& row : all_rows()) widest = std::max(widest, utf8_length(text_of(row[i])));
      // The width is the longest text in characters, at least 1 and at most 254; an existing file
      // is used as it is, with its own fields.
      fields[i] = {fields[i].name, 'C', static_cast<int>(std::min<std::size_t>(widest, 254)), 0};
    }
    if (const auto failed = DbfTable::create(path, fields)) {
      error_ = failed->caption + ": " + failed->description;
      return false;
    }
  }
  DbfTable table;
  // A table that does not open counts as success with nothing written.
  if (!table.open(path)) return true;
  const bool ok = COPYDB(table);
  table.close();
  return ok;
}

// A delimiter of '\0' writes no separator, so the fixed-width fields from USUAL2STRING run
// together.
bool ARRAYSERVER::COPYSDF(const std::string& path) { return COPYDELIMITED(path, '\0'); }

bool ARRAYSERVER::COPYDELIMITED(const std::string& path, char delimiter) {
  NOTIFY(kArrayIntentToMove);
  SUSPENDNOTIFICATION();
  std::string text;
  for (const ArrayRow& row : all_rows()) {
    for (int j = 1; j <= FCOUNT(); ++j) {
      if (j > 1 && delimiter != '\0') text += delimiter;
      text += USUAL2STRING(row[static_cast<std::size_t>(j - 1)], j);
    }
    // Lines end in CRLF; lines_of strips the carriage return when they are read back.
    text += "\r\n";
  }
  RESETNOTIFICATION();
  // The file is replaced whole: no bytes of a longer old file are left behind.
  if (!write_file_atomically(path, text)) {
    error_ = "\"" + path + "\" could not be written.";
    return false;
  }
  NOTIFY(kArrayFileChange);
  return true;
}

}  // namespace zelk
