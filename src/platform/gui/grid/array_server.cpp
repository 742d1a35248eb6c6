/*
 * Serves rows held by a RowAdapter as a 1-based record set with a cursor, BOF/EOF flags and
 * per-row deletion marks. TextRowsAdapter keeps every cell as text, ValueRowsAdapter as a
 * QVariant. Deleted rows stay in the adapter and are skipped by the moves until PACK erases them.
 * Every move or change is announced to the registered GridClients through notify, which a
 * suspension count can silence.
 */
#include "platform/gui/grid/array_server.h"

#include <algorithm>

namespace zelk {
namespace {

// The value of an empty cell: false for 'L', 0.0 for 'N', and an empty string for every other
// type, 'D' included.
QVariant blank_value(const GridField& field) {
  switch (field.type) {
    case 'L':
      return QVariant(false);
    case 'N':
      return QVariant(0.0);
    default:
      return QVariant(QString());
  }
}

}  // namespace

// An invalid value gives an empty string and a bool gives "T" or "F". Anything else gives
// QVariant's own text.
QString grid_text(const QVariant& value) {
  if (!value.isValid()) return {};
  if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("T") : QStringLiteral("F");
  return value.toString();
}

// --- TextRowsAdapter -------------------------------------------------------------------------------

TextRowsAdapter::TextRowsAdapter(std::vector<std::vector<std::string>>& rows, std::vector<GridField> fields)
    : rows_(&rows), fields_(std::move(fields)) {}

// A logical cell is true only when its text starts with 'T', 't' or 'Y', so "y" and an empty text
// both read false. Other cells return their UTF-8 text.
QVariant text_cell_value(std::string_view text, const GridField* field) {
  if (field != nullptr && field->type == 'L') {
    return QVariant(!text.empty() && (text[0] == 'T' || text[0] == 't' || text[0] == 'Y'));
  }
  return QVariant(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// A logical cell starts as "F" so that it reads back as false.
std::string blank_cell_text(const GridField& field) { return field.type == 'L' ? "F" : std::string(); }

// A field past the row's stored cells reads as empty text, which is false for 'L'. ArrayServer
// calls this only after field_at has checked the row and field bounds.
QVariant TextRowsAdapter::get(int row, int field) const {
  const auto& r = (*rows_)[static_cast<std::size_t>(row)];
  const GridField* f = field < static_cast<int>(fields_.size()) ? &fields_[static_cast<std::size_t>(field)] : nullptr;
  return text_cell_value(field < static_cast<int>(r.size()) ? std::string_view(r[static_cast<std::size_t>(field)]) : std::string_view(), f);
}

// A row shorter than the field index is grown first. Values are stored through grid_text, so a
// bool is kept as "T" or "F".
void TextRowsAdapter::set(int row, int field, const QVariant& value) {
  auto& r = (*rows_)[static_cast<std::size_t>(row)];
  if (field >= static_cast<int>(r.size())) r.resize(static_cast<std::size_t>(field) + 1);
  r[static_cast<std::size_t>(field)] = grid_text(value).toStdString();
}

bool TextRowsAdapter::append(const std::vector<GridField>& fields) {
  std::vector<std::string> row;
  for (const auto& f : fields) row.push_back(blank_cell_text(f));
  rows_->push_back(std::move(row));
  return true;
}

void TextRowsAdapter::erase(int row) { rows_->erase(rows_->begin() + row); }

// --- ValueRowsAdapter ------------------------------------------------------------------------------

QVariant ValueRowsAdapter::get(int row, int field) const {
  // A missing cell gives an invalid QVariant, which grid_text shows as empty.
  const auto& r = (*rows_)[static_cast<std::size_t>(row)];
  if (field >= static_cast<int>(r.size())) return {};
  return r[static_cast<std::size_t>(field)];
}

void ValueRowsAdapter::set(int row, int field, const QVariant& value) {
  auto& r = (*rows_)[static_cast<std::size_t>(row)];
  if (field >= static_cast<int>(r.size())) r.resize(static_cast<std::size_t>(field) + 1);
  r[static_cast<std::size_t>(field)] = value;
}

bool ValueRowsAdapter::append(const std::vector<GridField>& fields) {
  std::vector<QVariant> row;
  for (const auto& f : fields) row.push_back(blank_value(f));
  rows_->push_back(std::move(row));
  return true;
}

void ValueRowsAdapter::erase(int row) { rows_->erase(rows_->begin() + row); }

// --- ArrayServer -----------------------------------------------------------------------------------

ArrayServer::ArrayServer(std::vector<GridField> fields, std::unique_ptr<RowAdapter> rows)
    : fields_(std::move(fields)), rows_(std::move(rows)) {
  // One deletion flag is kept per adapter row. GOTOP then places the cursor on the first live row.
  if (rows_) deleted_.assign(static_cast<std::size_t>(rows_->size()), false);
  GOTOP();
}

ArrayServer::~ArrayServer() {
  // The list is copied and cleared before the callbacks, so a client unregistering from inside
  // server_closed cannot disturb the loop.
  const auto clients = clients_;
  clients_.clear();
  for (GridClient* client : clients) client->server_closed(this);
}

// Returns a 1-based position, the first match among duplicate names, or 0 for an unknown name.
// FIELDGET and FIELDPUT treat 0 as out of range.
int ArrayServer::FIELDPOS(const std::string& name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].name == name) return static_cast<int>(i) + 1;
  }
  return 0;
}

int ArrayServer::RECCOUNT() const { return rows_ ? rows_->size() : 0; }

bool ArrayServer::deleted_at(int recno) const {
  return recno >= 1 && recno <= static_cast<int>(deleted_.size()) && deleted_[static_cast<std::size_t>(recno - 1)];
}

// Past the end, the cursor sits on the phantom record count+1 with EOF set, and an empty table
// also sets BOF. For example, with 3 rows, recno 7 gives recno_ 4 and EOF. Numbers below 1 are
// clamped to 1.
void ArrayServer::position(int recno) {
  const int count = RECCOUNT();
  if (count == 0 || recno > count) {
    recno_ = count + 1;
    eof_ = true;
    bof_ = count == 0;
    return;
  }
  recno_ = std::max(recno, 1);
  eof_ = false;
  bof_ = false;
}

// Walks in the direction of step while rows are deleted. It can end at 0 or at count+1 when no
// live row lies that way.
int ArrayServer::first_visible_from(int recno, int step) const {
  const int count = RECCOUNT();
  while (recno >= 1 && recno <= count && deleted_at(recno)) recno += step;
  return recno;
}

// Deleted rows are not skipped here. A number out of range still moves to EOF and notifies.
bool ArrayServer::GOTO(int recno) {
  if (recno < 1 || recno > RECCOUNT()) {
    position(RECCOUNT() + 1);
    notify(GridNotice::RecordChange);
    return false;
  }
  position(recno);
  notify(GridNotice::RecordChange);
  return true;
}

bool ArrayServer::SKIP(int count) {
  if (count == 0) {
    // A move by nothing: the platform's way to end the pending change of the current row.
    notify(GridNotice::RecordChange);
    return true;
  }
  const int step = count > 0 ? 1 : -1;
  int recno = recno_;
  // Example: 4 rows with row 3 deleted and recno_ 2. SKIP(1) reaches 4. SKIP(-5) reaches 1, then
  // 0, and stops on the first live row with BOF.
  for (int i = 0; i != count; i += step) {
    recno = first_visible_from(recno + step, step);
    if (recno < 1) {
      position(first_visible_from(1, 1));
      bof_ = true;
      notify(GridNotice::RecordChange);
      return false;
    }
    if (recno > RECCOUNT()) {
      position(RECCOUNT() + 1);
      notify(GridNotice::RecordChange);
      return false;
    }
  }
  position(recno);
  notify(GridNotice::RecordChange);
  return true;
}

// BOF is set only when a live row exists. If every row is deleted, the cursor ends at EOF and the
// result is false.
bool ArrayServer::GOTOP() {
  position(first_visible_from(1, 1));
  if (RECCOUNT() > 0 && recno_ <= RECCOUNT()) bof_ = true;
  notify(GridNotice::GoTop);
  return !eof_;
}

bool ArrayServer::GOBOTTOM() {
  // Searching down from the last row, 0 means no live row is left, so the cursor goes to EOF.
  int recno = first_visible_from(RECCOUNT(), -1);
  position(recno < 1 ? RECCOUNT() + 1 : recno);
  notify(GridNotice::GoBottom);
  return !eof_;
}

QVariant ArrayServer::field_at(int recno, int position) const {
  if (!rows_ || recno < 1 || recno > RECCOUNT() || position < 1 || position > FCOUNT()) return {};
  return rows_->get(recno - 1, position - 1);
}

bool ArrayServer::put_at(int recno, int position, const QVariant& value) {
  if (!rows_ || recno < 1 || recno > RECCOUNT() || position < 1 || position > FCOUNT()) return false;
  rows_->set(recno - 1, position - 1, value);
  return true;
}

QVariant ArrayServer::FIELDGET(const std::string& name) const { return FIELDGET(FIELDPOS(name)); }

QVariant ArrayServer::FIELDGET(int position) const {
  // At EOF a valid field reads as its blank value, as an empty new record would. An invalid
  // position gives an invalid QVariant.
  if (eof_) return position >= 1 && position <= FCOUNT() ? blank_value(fields_[position - 1]) : QVariant();
  return field_at(recno_, position);
}

bool ArrayServer::FIELDPUT(const std::string& name, const QVariant& value) { return FIELDPUT(FIELDPOS(name), value); }

bool ArrayServer::FIELDPUT(int position, const QVariant& value) {
  // put_at has already checked position, so position-1 indexes fields_ validly. The notice carries
  // the field's name.
  if (eof_ || !put_at(recno_, position, value)) return false;
  notify(GridNotice::FieldChange, fields_[static_cast<std::size_t>(position - 1)].name);
  return true;
}

bool ArrayServer::APPEND() {
  // The new row gets one blank cell per server field and becomes current.
  if (!rows_ || !rows_->append(fields_)) return false;
  deleted_.push_back(false);
  visible_valid_ = false;
  position(RECCOUNT());
  notify(GridNotice::Append);
  return true;
}

bool ArrayServer::DELETE() {
  // A row is only marked, and it stays current. Deleting it again, or deleting at EOF, fails.
  if (eof_ || deleted_at(recno_)) return false;
  deleted_[static_cast<std::size_t>(recno_ - 1)] = true;
  visible_valid_ = false;
  notify(GridNotice::Delete);
  return true;
}

bool ArrayServer::PACK() {
  if (!rows_) return false;
  // Erasing from the end keeps lower indexes valid. recno_ drops by one for each erased row before
  // it. Example: rows 1–5 with 2 and 4 deleted and recno_ 5 ends at 3.
  for (int i = RECCOUNT(); i >= 1; --i) {
    if (deleted_at(i)) {
      rows_->erase(i - 1);
      deleted_.erase(deleted_.begin() + (i - 1));
      if (recno_ > i) --recno_;
    }
  }
  visible_valid_ = false;
  // If the current row itself was erased, recno_ now names the next row. The min keeps it in
  // range, and an emptied table ends at EOF and BOF.
  position(std::min(recno_, RECCOUNT()));
  notify(GridNotice::FileChange);
  return true;
}

// Nothing is flushed; this succeeds whenever an adapter exists.
bool ArrayServer::COMMIT() { return rows_ != nullptr; }

bool ArrayServer::RLOCK() {
  if (eof_) return false;
  // Only the record number is remembered. UNLOCK clears it to 0.
  locked_ = recno_;
  return true;
}

void ArrayServer::UNLOCK() { locked_ = 0; }

void ArrayServer::register_client(GridClient* client) {
  // Registering the same client twice keeps one entry.
  if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) clients_.push_back(client);
}

void ArrayServer::unregister_client(GridClient* client) {
  clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

void ArrayServer::resume_notification() {
  // Never goes below zero. While the count is above zero, notices are dropped, not queued.
  if (suspended_ > 0) --suspended_;
}

void ArrayServer::notify(GridNotice code, const std::string& description) {
  // FileChange invalidates the visible list even while notices are suspended.
  if (code == GridNotice::FileChange) visible_valid_ = false;
  if (suspended_ > 0) return;
  // A client may unregister while it reacts (a window closing its grid).
  const auto clients = clients_;
  for (GridClient* client : clients) {
    // Clients unregistered by an earlier client's reaction are skipped.
    if (std::find(clients_.begin(), clients_.end(), client) != clients_.end()) client->NOTIFY(code, description);
  }
}

void ArrayServer::rebuild_visible() const {
  visible_.clear();
  // Rows may have been added to the adapter behind the server's back (a window appending to its
  // working rows and sending FileChange): they count as live rows.
  deleted_.resize(static_cast<std::size_t>(RECCOUNT()), false);
  for (int i = 1; i <= RECCOUNT(); ++i) {
    if (!deleted_at(i)) visible_.push_back(i);
  }
  visible_valid_ = true;
}

const std::vector<int>& ArrayServer::visible_records() const {
  // The cache is also rebuilt when the adapter's row count no longer matches the deletion flags.
  if (!visible_valid_ || static_cast<int>(deleted_.size()) != RECCOUNT()) rebuild_visible();
  return visible_;
}

}  // namespace zelk
