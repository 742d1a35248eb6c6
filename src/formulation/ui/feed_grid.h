// The feed-grid family: the feed rows of the active problem in a grid over a working copy, with the
// layouts, footers and limit-state icons of the problem type, the cell rules of the feed cells, the
// in-stock switch, the sort by solution and the write-back by feed name.
//
// Two windows show it: the feed pane beside the nutrients (SUB_FORM1) and the feed entry window. Each
// is this base with its variant row (wordings) and its grid class; what really differs is a hook: where
// the changed flag goes (GIRDEG), who shows "no solution made" (BASDURUM), and the row operations that
// the feed entry window brings (adding, deleting, the price save-back), whose menu items stay grey until a
// window adds their commands.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "formulation/grid_layouts.h"
#include "formulation/ui/browser_cell_clip.h"
#include "formulation/ui/formulation_grid_look.h"
#include "platform/gui/grid/bbrowser.h"

namespace zelk {

class FeedGrid : public QWidget, public GridOwner {
  Q_OBJECT
 public:
  ~FeedGrid() override;

  BBrowser* grid() const { return grid_; }
  ArrayServer* server() const { return server_.get(); }
  const FeedGridVariant& variant() const { return variant_; }

  // The working copy of the feed rows and the window's fields of the family.
  RowList AYMGIR;
  bool LEDITOK = true;
  bool LFIATDEG = false;
  std::vector<std::pair<std::string, std::string>> ACOLDESC;

  // The working copy taken afresh from AAKTYM, sorted, and the grid rebuilt over it.
  void YMGIRYED();
  void SORTYMGIR();
  void build_grid();
  // Ends an open cell edit into its row and redraws from the rows.
  void TRICKSERVER();
  // The working rows (with their stock flags) back into AAKTYM by feed name.
  void write_rows_back();
  void close_server();

  // Menu commands of the family.
  void YMSTOKKONT();
  void YMBMMUHTGOR();
  void CUT();
  void COPY();
  void PASTE();
  void FDELETE();
  // Adds feeds through the feed picker: the picked feeds (already in the problem's lists) join the grid
  // in stock, and the groups ask for their membership.
  void PBYMEKLE();
  // The price save-back: offered when prices were edited and the formulas use the feed library; after
  // "Yes" every grid price that differs in value goes into the library. The menu item follows LFIATDEG.
  void YMFIAKAYDISOR();
  void YMFIAKAYDET();
  void EDISABLE_FD_KAYDET();
  // Deletes the current feed (after the question) from the grid, its in-stock flag and the problem.
  void PBSIL();
  // The limit-state icon of a row.
  LimitIcon GETPIX(const GridRowView& row) const;

  // Runs a context-menu item as if chosen.
  bool run_menu_item(int id);
  const MenuCommands& commands() const { return commands_; }

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;
  bool CELLTOOLTIP(GridTooltipEvent& event) override;
  void menu_command(BBrowser& grid, int id) override;

  // The entry-basis conversions of the fixed values and limits, with the new captions.
  void CHANGEAFTODM() { convert_basis(true); }
  void CHANGEDMTOAF() { convert_basis(false); }
  // The cost of the ration currently fed, from the grid's rows (pending edit included) into NMCOZUMMAL.
  void MEVRASMALIYETI();

 protected:
  FeedGrid(QWidget* parent, const FeedGridVariant& variant);
  // The twin's grid class, made in its constructor.
  void set_grid(BBrowser* grid);
  // Installs the context menu from the commands the window has.
  void install_menu();

  virtual void GIRDEG(bool value) = 0;
  virtual void BASDURUM() = 0;
  // The shell's menu-state refresh, through whoever owns the window.
  virtual void MI_ENADISABLE() = 0;

  MenuCommands commands_;

 private:
  void build_grid_quietly();
  void convert_basis(bool to_dry_matter);

  const FeedGridVariant& variant_;
  bool refreshing_ = false;
  BBrowser* grid_ = nullptr;
  std::unique_ptr<ArrayServer> server_;
  std::unique_ptr<BrowserCellClip> clip_;
};

}  // namespace zelk
