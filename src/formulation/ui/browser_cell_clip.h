// Lends a grid to the one-cell clipboard commands: the four limit windows (and the matrix editor)
// hold one of these and forward COPY, CUT, PASTE, FDELETE and CLEAR to the clipboard functions.
#pragma once

#include <QVariant>
#include <functional>

#include "core/cell_clip.h"
#include "platform/gui/grid/bbrowser.h"

namespace zelk {

class BrowserCellClip final : public CellClipOwner {
 public:
  // `mark_changed` sets the window's changed flag; `status_refresh` runs its status reset (BASDURUM).
  BrowserCellClip(BBrowser& grid, std::function<void()> mark_changed, std::function<void()> status_refresh,
                  WindowHandle window = {});

  bool clip_grid_bound() const override;
  int clip_current_column() const override;
  bool clip_column_editable(int column) const override;
  CellClipValue clip_cell() const override;
  void clip_set_cell(const CellClipValue& value) override;
  std::string clip_field(const std::string& field) const override;
  void clip_set_field(const std::string& field, const std::string& text) override;
  void clip_mark_changed() override;
  void clip_refresh() override;
  void clip_status_refresh() override;
  WindowHandle clip_window() const override { return window_; }

 private:
  BBrowser* grid_;
  std::function<void()> mark_changed_;
  std::function<void()> status_refresh_;
  WindowHandle window_;
};

// A grid cell's value as the clipboard keeps it, and back.
CellClipValue clip_value_of(const QVariant& value);
QVariant variant_of(const CellClipValue& value);

}  // namespace zelk
