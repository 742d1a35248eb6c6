/*
 * Binds a window's own copy of rows to a grid through an array server made afresh on each attach,
 * and runs the edits that go through that server: reading and writing one field by name, and
 * deleting a row while drawing is held back so the grid redraws once. field_text and put_field use
 * the server, so attach must have run first.
 */
#include "formulation/ui/row_grid.h"

#include <algorithm>

#include "formulation/ui/formulation_grid_look.h"

namespace zelk {

bool RowGrid::attach(const std::vector<FieldDesc>& fields, const std::function<void()>& look) {
  refreshing_ = true;
  // The grid lets go of the old server before it is replaced, so it never reads from a destroyed
  // one.
  grid_.USE(nullptr);
  server_ = rows_server(rows_, fields);
  if (server_->used()) {
    grid_.USE(server_.get());
    look();
  }
  refreshing_ = false;
  return server_->used();
}

void RowGrid::detach() {
  grid_.USE(nullptr);
  server_.reset();
}

void RowGrid::flush() { end_pending_edit(grid_, server_.get()); }

std::string RowGrid::field_text(int recno, const std::string& field) const {
  return server_->field_at(recno, server_->FIELDPOS(field)).toString().toStdString();
}

void RowGrid::put_field(int recno, const std::string& field, const std::string& text) {
  server_->put_at(recno, server_->FIELDPOS(field), QString::fromStdString(text));
}

bool RowGrid::DODELETE() {
  if (!server_ || !grid_.in_use() || server_->at_eof()) return false;
  if (!server_->DELETE()) return false;
  return server_->PACK();
}

bool RowGrid::delete_row(int recno, const std::function<void()>& deleted) {
  if (!server_) return false;
  // The column is read before anything moves so the grid can return to it after the delete.
  const int column = grid_.CURRENTCOLUMN();
  grid_.suspend_update();
  server_->suspend_notification();
  server_->GOTO(recno);
  const bool done = DODELETE();
  if (done) {
    deleted();
    // Clamping keeps the cursor in range: deleting row 5 of 5 leaves 4 rows, so the server goes to
    // row 4.
    server_->GOTO(std::min(recno, server_->RECCOUNT()));
  }
  server_->resume_notification();
  server_->notify(GridNotice::FileChange);
  grid_.go_to(std::min(recno, server_->RECCOUNT()), column);
  grid_.resume_update();
  grid_.refresh();
  grid_.setFocus();
  return done;
}

}  // namespace zelk
