// The array server: a table of named fields over rows held in memory, with a current row, record
// numbers from 1, navigation, append, delete with pack, commit, record locks and notifications to its
// clients (the grids).
//
// Rules:
// 1. The server keeps no copy of the rows. It reads and writes them through a RowAdapter, usually over
//    the working rows that the window owns, so what the grid shows is what the window writes back.
// 2. Record numbers are positions in the rows, from 1. A deleted row keeps its number and is hidden
//    from navigation until PACK removes it; then the later rows move up.
// 3. Every change reaches the clients as a notice (field change, delete, append, whole-table change),
//    unless notifications are suspended; moves are announced too so that a grid follows the server.
//    Suspended notices are dropped, not queued: the code that suspends sends FileChange afterwards.
#pragma once

#include <QVariant>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/grid/grid_types.h"

namespace zelk {

// The rows behind a server. Indexes are 0-based here; the server turns them into record numbers.
class RowAdapter {
 public:
  virtual ~RowAdapter() = default;
  virtual int size() const = 0;
  virtual QVariant get(int row, int field) const = 0;
  virtual void set(int row, int field, const QVariant& value) = 0;
  // Appends a blank row; false when the rows cannot grow.
  virtual bool append(const std::vector<GridField>& fields) = 0;
  virtual void erase(int row) = 0;
};

// Rows of UTF-8 texts, one element per field, as the problem and the windows keep them. Logical
// fields hold "T"/"F"; a row shorter than the structure reads blank in its missing fields and grows
// when one of them is written.
class TextRowsAdapter final : public RowAdapter {
 public:
  explicit TextRowsAdapter(std::vector<std::vector<std::string>>& rows, std::vector<GridField> fields);
  int size() const override { return static_cast<int>(rows_->size()); }
  QVariant get(int row, int field) const override;
  void set(int row, int field, const QVariant& value) override;
  bool append(const std::vector<GridField>& fields) override;
  void erase(int row) override;

 private:
  std::vector<std::vector<std::string>>* rows_;
  std::vector<GridField> fields_;
};

// Rows of values of any kind (check marks beside texts), for the pickers and dialogs.
class ValueRowsAdapter final : public RowAdapter {
 public:
  explicit ValueRowsAdapter(std::vector<std::vector<QVariant>>& rows) : rows_(&rows) {}
  int size() const override { return static_cast<int>(rows_->size()); }
  QVariant get(int row, int field) const override;
  void set(int row, int field, const QVariant& value) override;
  bool append(const std::vector<GridField>& fields) override;
  void erase(int row) override;

 private:
  std::vector<std::vector<QVariant>>* rows_;
};

class ArrayServer;

class GridClient {
 public:
  virtual ~GridClient() = default;
  virtual bool NOTIFY(GridNotice code, const std::string& description) = 0;
  // The server is going away (its window closed it): the client must drop it.
  virtual void server_closed(ArrayServer* server) {}
};

class ArrayServer {
 public:
  ArrayServer(std::vector<GridField> fields, std::unique_ptr<RowAdapter> rows);
  ~ArrayServer();
  ArrayServer(const ArrayServer&) = delete;
  ArrayServer& operator=(const ArrayServer&) = delete;

  // A server without fields or rows source is unusable; windows skip their layout then.
  bool used() const { return rows_ != nullptr && !fields_.empty(); }
  const std::vector<GridField>& fields() const { return fields_; }
  int FCOUNT() const { return static_cast<int>(fields_.size()); }
  int FIELDPOS(const std::string& name) const;  // 1-based; 0 when there is no such field

  // Navigation. At the end the record number is RECCOUNT() + 1.
  int RECNO() const { return recno_; }
  int RECCOUNT() const;  // every row, deleted ones included until PACK
  int LASTREC() const { return RECCOUNT(); }
  // EOF and BOF of the platform; EOF itself is a C macro.
  bool at_eof() const { return eof_; }
  bool at_bof() const { return bof_; }
  bool GOTO(int recno);
  bool SKIP(int count = 1);
  bool GOTOP();
  bool GOBOTTOM();

  // Fields of the current row, by name or by 1-based position.
  QVariant FIELDGET(const std::string& name) const;
  QVariant FIELDGET(int position) const;
  bool FIELDPUT(const std::string& name, const QVariant& value);
  bool FIELDPUT(int position, const QVariant& value);
  // Any row without moving (what the grid draws).
  QVariant field_at(int recno, int position) const;
  bool put_at(int recno, int position, const QVariant& value);

  // Appends a blank row and makes it current; false (and no notice) when the rows cannot grow.
  bool APPEND();
  // Marks the current row deleted; PACK removes the marked rows from the rows.
  bool DELETE();
  bool DELETED() const { return deleted_at(recno_); }
  bool deleted_at(int recno) const;
  bool PACK();
  // The rows live in memory: commit only ends the pending change of the current row.
  bool COMMIT();
  bool RLOCK();
  void UNLOCK();
  bool locked() const { return locked_ != 0; }

  // Notices to the clients.
  void register_client(GridClient* client);
  void unregister_client(GridClient* client);
  void suspend_notification() { ++suspended_; }
  void resume_notification();
  bool notifications_suspended() const { return suspended_ > 0; }
  void notify(GridNotice code, const std::string& description = {});

  // Visible (not deleted) record numbers in order: the rows a grid shows.
  const std::vector<int>& visible_records() const;

 private:
  void position(int recno);
  void rebuild_visible() const;
  int first_visible_from(int recno, int step) const;

  std::vector<GridField> fields_;
  std::unique_ptr<RowAdapter> rows_;
  mutable std::vector<bool> deleted_;  // grows when rows were added behind the server's back
  mutable std::vector<int> visible_;
  mutable bool visible_valid_ = false;
  std::vector<GridClient*> clients_;
  int recno_ = 1;
  bool eof_ = true;
  bool bof_ = true;
  int locked_ = 0;
  int suspended_ = 0;
};

// Text of a value as a grid cell shows it.
QString grid_text(const QVariant& value);
// The value a text row gives the grid for a field (a logical one as a check mark; `field` null: past
// the structure), and the text a text row's new blank row holds in a field.
QVariant text_cell_value(std::string_view text, const GridField* field);
std::string blank_cell_text(const GridField& field);

}  // namespace zelk
