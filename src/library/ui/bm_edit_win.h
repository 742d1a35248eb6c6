// BM_EDIT_WIN, the nutrient-definition editor: a modeless dialog of the shell with one grid over the
// definition rows of the chosen library. The grid is not edited in place: every change is a command,
// and the work of each is DefinitionEditor's; the window lends it the current row and redraws.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "library/definition_editor.h"
#include "platform/gui/grid/array_server.h"
#include "platform/gui/grid/grid_owner.h"

class QPushButton;

namespace zelk {

class BMS_BBROWSER;

namespace definition_menu {
inline constexpr int kEdit = 1576, kAdd = 1577, kInsert = 1578, kDelete = 1579, kProperties = 1581,
                     kSelect = 1583, kSlide = 1584;
}  // namespace definition_menu

class BM_EDIT_WIN : public QDialog, public GridOwner {
  Q_OBJECT
 public:
  BM_EDIT_WIN(QWidget* owner, const std::string& caption, const std::string& library_path,
              const std::string& definition_path);
  ~BM_EDIT_WIN() override;

  // Creates a missing definition table and reads the rows; false after the message (the window goes).
  bool POSTINIT();

  DefinitionEditor& editor() { return editor_; }
  BMS_BBROWSER* BROWSER() const { return browser_; }
  QPushButton* PBKAYDET_BUTTON = nullptr;
  QPushButton* PBCIKIS_BUTTON = nullptr;
  QPushButton* PBEKLE_BUTTON = nullptr;
  QPushButton* PBGIR_BUTTON = nullptr;
  QPushButton* PBSIL_BUTTON = nullptr;

  // Commands, as the buttons, the context menu, Enter and the double click send them.
  void PBKAYDET();
  void PBCIKIS();
  void PBEKLE();
  void INSBLNKREC();
  void PBSIL();
  void BMEDIT();
  void BMSSEC();
  void BMSKAYDIR();
  int current_row() const;

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  void cell_double_clicked(BBrowser& grid, GridCell cell) override;
  void menu_command(BBrowser& grid, int id) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape closes through the end check, like the close box.
  void reject() override { close(); }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void rows_changed(int recno);
  WindowHandle handle();

  DefinitionEditor editor_;
  std::unique_ptr<ArrayServer> server_;
  BMS_BBROWSER* browser_ = nullptr;
  bool redrawing_ = false;
  bool closing_ = false;
};

// The entry of the shell's "&Add-Delete Nutrient" command: the editor centred over `owner`, not yet
// shown; null when its definition table could not be made or read.
QWidget* open_definition_editor(QWidget* owner, const std::string& caption, const std::string& library_path,
                                const std::string& definition_path);

}  // namespace zelk
