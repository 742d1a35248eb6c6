// The working rows of a grid window and the array server that lends them to its grid. The window edits
// its own copy of the problem's rows; the server is made afresh over that copy whenever the rows are
// taken again, and a batch of row changes redraws once, keeping the current row and column.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "formulation/grid_layouts.h"
#include "platform/gui/grid/array_server.h"
#include "platform/gui/grid/bbrowser.h"

namespace zelk {

class RowGrid {
 public:
  explicit RowGrid(BBrowser& grid) : grid_(grid) {}
  ~RowGrid() { detach(); }
  RowGrid(const RowGrid&) = delete;
  RowGrid& operator=(const RowGrid&) = delete;

  BBrowser& grid() const { return grid_; }
  ArrayServer* server() const { return server_.get(); }
  RowList& rows() { return rows_; }
  const RowList& rows() const { return rows_; }
  // True while the grid re-reads the rows: a redraw is no edit, so the window's changed flag ignores
  // the grid's notices meanwhile.
  bool refreshing() const { return refreshing_; }

  // A server over the rows in `fields`, given to the grid and styled by `look`; false, with the grid
  // left empty, when the server cannot be used.
  bool attach(const std::vector<FieldDesc>& fields, const std::function<void()>& look);
  void detach();
  // TRICKSERVER: an open cell edit into its row, the grid redrawn from the rows.
  void flush();

  // Suspends drawing and notices around `work`, then redraws once at the same row and column.
  template <class Work>
  void quietly(Work&& work) {
    if (!server_) return;
    const GridViewState state = grid_.save_view_state();
    grid_.suspend_update();
    server_->suspend_notification();
    work();
    server_->resume_notification();
    refreshing_ = true;
    server_->notify(GridNotice::FileChange);
    refreshing_ = false;
    grid_.restore_view_state(state);
    grid_.resume_update();
    grid_.refresh();
  }

  std::string field_text(int recno, const std::string& field) const;
  void put_field(int recno, const std::string& field, const std::string& text);

  // DODELETE: the grid's current row out of the rows; false when there is none or the server refuses.
  bool DODELETE();
  // Deletes row `recno` with drawing and notices suspended; `deleted` runs after a successful delete.
  // The grid stays on the same row number (the new last row after the last one) and column, focused.
  bool delete_row(int recno, const std::function<void()>& deleted);

 private:
  BBrowser& grid_;
  RowList rows_;
  std::unique_ptr<ArrayServer> server_;
  bool refreshing_ = false;
};

}  // namespace zelk
