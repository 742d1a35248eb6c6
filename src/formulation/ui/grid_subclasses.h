// The grid classes of the program's grid windows. Each belongs to one family of owners and adds only
// event reactions to the grid: it marks its owner changed when the server reports a change, and some
// react to a click (the out-of-stock note of the feed grids, the check-box toggle of the pickers, the
// single choice, the keyboard hand-over of the record dialogs).
//
// The flag and the notices that set it are data (FlagBrowser's row); the reactions that really differ
// are overrides. The flag is always set before the grid itself handles the notice, so the owner knows
// of a change before the grid redraws.
#pragma once

#include <optional>

#include "platform/gui/grid/bbrowser.h"

namespace zelk {

// Sets the owner's flag on the four data notices (field changed, row deleted, row appended, rows
// changed as a whole), then passes the notice to the grid.
class FlagBrowser : public BBrowser {
 public:
  FlagBrowser(QWidget* parent, GridOwner* owner, std::optional<GridFlag> flag);
  bool NOTIFY(GridNotice code, const std::string& description) override;

 protected:
  static bool is_data_notice(GridNotice code);
  // Whether this notice sets the flag; the manual-solution grid narrows it to its amount column.
  virtual bool sets_flag(GridNotice code) const { return is_data_notice(code); }

 private:
  std::optional<GridFlag> flag_;
};

// Where a feed grid's out-of-stock note goes and which stock list it reads.
struct StockNote {
  bool to_owners_owner = false;  // the frame that holds the pane, not the pane
  const char* text = "";
  bool problem_order = false;  // the problem's own flags, not the feed windows' working list
  bool marks_active_pane = true;  // sets NAKTIFALAN and takes the focus
};

// Grids of the data-entry windows and panes.
class YM_BBROWSER final : public FlagBrowser {
 public:
  YM_BBROWSER(QWidget* parent, GridOwner* owner);
  bool MOUSEBUTTONDOWN(GridMouseEvent* event) override;
};

class SUB_YM_BBROWSER final : public FlagBrowser {
 public:
  SUB_YM_BBROWSER(QWidget* parent, GridOwner* owner);
  bool MOUSEBUTTONDOWN(GridMouseEvent* event) override;
};

class MAN_BBROWSER final : public FlagBrowser {
 public:
  MAN_BBROWSER(QWidget* parent, GridOwner* owner);
  bool MOUSEBUTTONDOWN(GridMouseEvent* event) override;

 protected:
  bool sets_flag(GridNotice code) const override;
};

#define ZELK_FLAG_BROWSER(NAME, FLAG)                                                     \
  class NAME final : public FlagBrowser {                                                 \
   public:                                                                                \
    NAME(QWidget* parent, GridOwner* owner) : FlagBrowser(parent, owner, FLAG) {}          \
  }

ZELK_FLAG_BROWSER(YMG_BBROWSER, GridFlag::GIRDEG);
ZELK_FLAG_BROWSER(AMAT_BBROWSER, GridFlag::GIRDEG);
ZELK_FLAG_BROWSER(BMO_BBROWSER, GridFlag::GIRDEG);
ZELK_FLAG_BROWSER(BM_BBROWSER, GridFlag::GIRDEG);
ZELK_FLAG_BROWSER(SUB_BM_BBROWSER, GridFlag::GIRDEG);
ZELK_FLAG_BROWSER(ORNMAT_BBROWSER, GridFlag::GIRDEG);
ZELK_FLAG_BROWSER(RMAT_BBROWSER, GridFlag::RMCHANGE);
// No window creates this one; it is kept so that the family is complete.
ZELK_FLAG_BROWSER(YK_DLG_BBROWSER, GridFlag::GIRDEG);

#undef ZELK_FLAG_BROWSER

// The nutrient-definition editor: every change but an append marks the definitions changed; a delete,
// or a change in column 3, also marks the column that restructures the library.
class BMS_BBROWSER final : public BBrowser {
 public:
  BMS_BBROWSER(QWidget* parent, GridOwner* owner);
  bool NOTIFY(GridNotice code, const std::string& description) override;
};

// Grids whose click hands the keyboard to the grid: Enter and the arrows then edit cells instead of
// moving between the dialog's controls.
class HandOverBrowser : public FlagBrowser {
 public:
  using FlagBrowser::FlagBrowser;
  bool MOUSEBUTTONDOWN(GridMouseEvent* event) override;
};

class RYY_BBROWSER final : public HandOverBrowser {
 public:
  RYY_BBROWSER(QWidget* parent, GridOwner* owner) : HandOverBrowser(parent, owner, GridFlag::YYCHANGE) {}
};
class RYY2_BBROWSER final : public HandOverBrowser {
 public:
  RYY2_BBROWSER(QWidget* parent, GridOwner* owner) : HandOverBrowser(parent, owner, GridFlag::YYCHANGE) {}
};
class KMM_BBROWSER final : public HandOverBrowser {
 public:
  KMM_BBROWSER(QWidget* parent, GridOwner* owner) : HandOverBrowser(parent, owner, std::nullopt) {}
};
class RKY_EKLE_BBROWSER final : public HandOverBrowser {
 public:
  RKY_EKLE_BBROWSER(QWidget* parent, GridOwner* owner) : HandOverBrowser(parent, owner, GridFlag::RKY_CHANGE) {}
};

// Check-box grids: a click on any column of a data row toggles the row's logical field "CHK".
class CheckToggleBrowser : public FlagBrowser {
 public:
  using FlagBrowser::FlagBrowser;
  bool MOUSEBUTTONDOWN(GridMouseEvent* event) override;

 protected:
  // The feed pickers afterwards make column 3 current and take the focus, hit or not.
  virtual void after_toggle() {}
};

class SEARCH_BBROWSER final : public CheckToggleBrowser {
 public:
  SEARCH_BBROWSER(QWidget* parent, GridOwner* owner) : CheckToggleBrowser(parent, owner, GridFlag::CHKDEG) {}

 protected:
  void after_toggle() override;
};
class GRPBELIRLE_BBROWSER final : public CheckToggleBrowser {
 public:
  GRPBELIRLE_BBROWSER(QWidget* parent, GridOwner* owner) : CheckToggleBrowser(parent, owner, GridFlag::CHKDEG) {}
};
class BMEKLE_BBROWSER final : public CheckToggleBrowser {
 public:
  BMEKLE_BBROWSER(QWidget* parent, GridOwner* owner) : CheckToggleBrowser(parent, owner, GridFlag::CHKDEG) {}
};
class MTBOT_BBROWSER final : public CheckToggleBrowser {
 public:
  MTBOT_BBROWSER(QWidget* parent, GridOwner* owner) : CheckToggleBrowser(parent, owner, std::nullopt) {}
};

// The single-choice dialog's grid: at most one row checked; a click on the checked row clears the
// choice, a click on another row moves it.
class CHOICE_BBROWSER final : public BBrowser {
 public:
  CHOICE_BBROWSER(QWidget* parent, GridOwner* owner) : BBrowser(parent, owner) {}
  bool MOUSEBUTTONDOWN(GridMouseEvent* event) override;
  void CELLCLICKED();
};

}  // namespace zelk
