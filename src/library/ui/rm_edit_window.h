// RM_EDIT_WINDOW: the feed-library editor, a child window of the shell with one grid over the rows of
// one library. The work of every command is LibraryEditor's; the window lends it the current row and
// column, and after a command that changed rows redraws the grid once and follows the new current row.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "library/library_editor.h"
#include "platform/gui/grid/array_server.h"
#include "platform/gui/grid/grid_owner.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

class RMAT_BBROWSER;

class RM_EDIT_WINDOW : public QWidget, public GridOwner {
  Q_OBJECT

 public:
  // `extra`: the caption, the library table's and the definition table's full paths.
  RM_EDIT_WINDOW(QWidget* owner, const std::string& caption, const std::string& library_path,
                 const std::string& definition_path);
  ~RM_EDIT_WINDOW() override;

  // Reads the library; false when it could not be opened (the message was shown).
  bool POSTINIT();
  bool opened() const { return opened_; }

  LibraryEditor& editor() { return editor_; }
  RMAT_BBROWSER* BROWSER() const { return browser_; }
  QPushButton* button(int id) const;
  QComboBox* CB_OEDIT() const { return cb_oedit_; }
  QLineEdit* SLE_ARA() const { return sle_ara_; }
  bool RMCHANGE() const { return editor_.RMCHANGE; }

  // Commands, as the buttons and the context menu send them.
  void KAYDET();
  void YM_INS();
  void YM_EKLE();
  void RMEDIT();
  void YMDELETE();
  void COLMATHBM();
  void BMBAGLA();
  void PBARA();
  void search_as_typed();
  void PBDCADHES();
  void PBEDHES();
  void YMSEC();
  void YMKAYDIR();
  void COPY();
  void CUT();
  void PASTE();
  void FDELETE();
  void GOTOP();
  void GOPREVIOUS();
  void GONEXT();
  void GOBOTTOM();
  void CONTEXTHELP();
  void HAKKINDA();
  void WIN_HESMAK();
  void LISTBOXSELECT();
  // The close sequence; false when the window stays open.
  bool CLOSE();

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;
  void cell_double_clicked(BBrowser& grid, GridCell cell) override;
  void menu_command(BBrowser& grid, int id) override;
  bool CELLTOOLTIP(GridTooltipEvent& event) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build_controls();
  void run_form(bool new_feed, bool insert);
  // A cell still being typed into is stored before a save or the close questions.
  void store_pending_edit();
  void set_up_grid();
  int current_row() const;
  int current_column() const;
  // After rows changed behind the grid: one redraw, then the record (and column) made current.
  void rows_changed(int recno, int column = 0);
  WindowHandle handle() { return {static_cast<QWidget*>(this)}; }

  LibraryEditor editor_;
  std::string caption_;
  std::unique_ptr<ArrayServer> server_;
  RMAT_BBROWSER* browser_ = nullptr;
  QComboBox* cb_oedit_ = nullptr;
  QLabel* ft_oedit_ = nullptr;
  QLineEdit* sle_ara_ = nullptr;
  std::vector<std::pair<int, QPushButton*>> buttons_;
  bool opened_ = false;
  bool LEDITFILTER = true;
  bool closing_ = false;
};

// The entry the shell's library command and the tests use: builds the editor, adds it to the shell's
// children (hiding the navigation pane) or, without a shell, shows it as a window of `owner`. Null
// when the library could not be opened.
RM_EDIT_WINDOW* open_library_editor(QWidget* owner, const std::string& caption, const std::string& library_path,
                                    const std::string& definition_path);

}  // namespace zelk
