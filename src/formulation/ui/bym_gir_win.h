// BYM_GIR_WIN: "Feed Ingredient Data Entry", the feed rows of the active problem in one grid of the
// feed-grid family, a command row above it and the cost panel below it; it solves from its own rows.
//
// At most one is open: YM_GIRIS brings an open one forward instead of making a second.
#pragma once

#include <QWidget>
#include <string>

#include "app/shell/shell_host.h"
#include "formulation/solve_design.h"
#include "formulation/ui/feed_grid.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

class ICONPUSHBUTTON;

class BYM_GIR_WIN final : public FeedGrid, public ShellChildWindow, public SolveWindow {
  Q_OBJECT
 public:
  explicit BYM_GIR_WIN(QWidget* owner);
  ~BYM_GIR_WIN() override;

  bool changed() const { return changed_; }

  // Status, entry basis, ration controls, cost panel and the grid over rows taken afresh.
  void POSTINIT();
  void SONKONT2() override;
  // Closing: the rows written back when changed, the grid's server closed, the clipboard emptied.
  void SONKONT();
  void LISTBOXSELECT(int index);
  void CONTEXTHELP();
  void WIN_HESMAK();
  void ZHAKKINDA();
  void ISLRDETAY();
  void PBCOZUM();
  void PBDURUM() { PBCOZUM(); }
  void PBCIKIS();
  void STATUSMESSAGE(const QString& text) override;

  // Controls, named like the window's resource.
  QLineEdit *SLE_COZUM_MAL = nullptr, *SLE_OCOZUM_MAL = nullptr, *SLE_COZUM_FARKI = nullptr;
  QLineEdit *SLE_KCOZUM_MAL = nullptr, *SLE_KCOZUM_FARKI = nullptr;
  QLineEdit *SLE_MCOZUM_MAL = nullptr, *SLE_MCOZ_FARKI = nullptr, *SLE_KABYEM = nullptr, *SLE_KESYEM = nullptr;
  QLabel *FT_FMODE = nullptr, *FT_KABYEM = nullptr, *FT_KESYEM = nullptr;
  QComboBox* CB_FMODE = nullptr;
  ICONPUSHBUTTON* PBDURUM_BUTTON = nullptr;
  QPushButton *PB_ISLDETAY = nullptr, *PBYMEKLE_BUTTON = nullptr, *PBSIL_BUTTON = nullptr;
  QPushButton *YMBMMUHTGOR_BUTTON = nullptr,
              *PBHELP = nullptr, *PBCOZUM_BUTTON = nullptr, *PBSTK = nullptr, *PBHESMAK = nullptr,
              *PBCIKIS_BUTTON = nullptr;

  // SolveWindow
  WindowHandle solve_owner() override { return WindowHandle{this}; }
  void status_message(const std::string& text) override { STATUSMESSAGE(QString::fromStdString(text)); }
  bool write_back() override;
  void mix_composition_ready() override;
  void show_status(SolveStatusLook look) override;
  void fed_ration_cost() override { MEVRASMALIYETI(); }
  void show_costs(const CostTexts& costs) override;
  void show_solution() override;

 protected:
  void GIRDEG(bool value) override { changed_ = value; }
  void BASDURUM() override;
  void MI_ENADISABLE() override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void make_controls();

  bool changed_ = false;
};

// The shell's "&Feed Ingredient Data": the open window brought forward, or the other child windows
// closed and a new one opened.
BYM_GIR_WIN* YM_GIRIS(ShellHost& host);
// Registers YM_GIRIS as a shell command.
void register_feed_window_commands();

}  // namespace zelk
