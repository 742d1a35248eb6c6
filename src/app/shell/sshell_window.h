// The program's main window: the menu and tool bar from one menu table, the "Formula Codes:" band,
// a status bar with a clock, the navigation bar in a 190-pixel left pane, and the MDI area with its
// painted background. Every command goes through SEND (see shell_host.h); the shell itself answers the
// window, help, settings, about and operation commands.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/child_registry.h"
#include "shell_api/ui/shell_host.h"

class QAction;
class QComboBox;
class QLabel;
class QMdiSubWindow;
class QToolBar;

namespace zelk {

class AcfMdiArea;
class FABSPLITSHELLWINDOW;
class OKOLBARDLG;
class QtFormulaCombo;
class ReportOutput;

inline constexpr const char* kShellTitle = "ZELK_Did 2.7I - Least Cost Mixed Feed & Ration Formulation Program";

// ZScrPos "left,top,width,height": four whole numbers, a positive width and height; anything else
// (fewer or more parts, text, an empty value) is no position.
std::optional<QRect> parse_shell_position(std::string_view text);
std::string shell_position_text(const QRect& outer);

class SSHELLWINDOW : public QMainWindow, public ShellHost {
  Q_OBJECT
 public:
  explicit SSHELLWINDOW(QWidget* owner = nullptr);
  ~SSHELLWINDOW() override;

  // ShellHost
  QWidget* widget() override { return this; }
  QMdiArea* mdi_area() override;
  void SEND(std::string_view command) override;
  void SEND_ID(int id) override;
  void not_available(const std::string& item_text) override;
  void show_help(const std::string& topic) override;
  void ADDCHILD(QWidget* window) override { children_.add(window); }
  void DELETECHILD(QWidget* window) override { children_.remove(window); }
  std::vector<QPointer<QWidget>> GETDATAWINDOWS() const override { return children_.windows(); }
  QWidget* GETDATAWINDOW(std::string_view symbol) const override { return children_.find(symbol); }
  void CLOSECHILDREN() override { children_.close_all(); }
  bool CLOSEWINDOWSEXIST() override;
  void ACIK() override;
  void set_report_pads(ReportPadService* pads) override { pads_ = pads; }
  void MI_ENADISABLE() override;
  void MI_ENADISABAR() override;
  void WHOCHANGES() override;
  void OBFIRST() override;
  void enable_item(int id, bool enabled) override;
  bool is_enabled(int id) const override;
  void check_item(int id, bool checked) override;
  bool ISCHECKED(int id) const override;
  void install_menu(const MenuTable& table) override;
  void install_main_menu() override;
  void set_caption(const QString& caption) override { setWindowTitle(caption); }
  void status_message(const QString& text) override;
  void SHOWLEFTPANE(bool show) override;
  bool left_pane_shown() const override;
  void POSTMENUEXDUZENLE() override;
  FormulaCodeCombo& formula_combo() override;

  // The exit sequence; TRUE when the shell may close.
  bool QUERYCLOSE();
  void FILEEXIT() { close(); }
  void SAVESCREENSIZEPOS();
  void RESETSHELLPOSITION();
  // A choice in the formula list.
  void LISTBOXSELECT(int index);

  FABSPLITSHELLWINDOW* frame() const { return frame_; }
  OKOLBARDLG* left_pane() const { return left_pane_; }
  AcfMdiArea* mdi() const { return mdi_; }
  QToolBar* tool_bar() const { return tool_bar_; }
  QToolBar* formula_band() const { return formula_band_; }
  QComboBox* OCB() const;
  QLabel* clock() const { return clock_; }
  QAction* action(int id) const;
  const MenuTable* menu() const { return menu_; }
  // TRUE when SEND(command) reaches a handler rather than the not-available box.
  bool handles(std::string_view command) const;
  // Runs the menu accelerator of `key`, as a key press at the shell would; false when none matches.
  bool translate_accelerator(const QKeySequence& key, QWidget* receiver);

  int NSHELLX = 0, NSHELLY = 0, NSHELLW = 0, NSHELLH = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Files dropped on the shell open in report pads.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void POSTINIT();
  void register_own_commands();
  void child_activated(QMdiSubWindow* window);
  void tick();

  const MenuTable* menu_ = nullptr;
  std::map<int, QAction*> actions_;
  std::vector<std::pair<QKeySequence, int>> accelerators_;
  std::map<std::string, std::function<void()>, std::less<>> own_commands_;
  ChildWindowRegistry children_;
  ReportPadService* pads_ = nullptr;
  std::unique_ptr<ReportOutput> report_output_;
  FABSPLITSHELLWINDOW* frame_ = nullptr;
  OKOLBARDLG* left_pane_ = nullptr;
  AcfMdiArea* mdi_ = nullptr;
  QToolBar* tool_bar_ = nullptr;
  QToolBar* formula_band_ = nullptr;
  QPointer<QToolBar> child_tool_bar_;
  std::unique_ptr<QtFormulaCombo> combo_;
  QLabel* clock_ = nullptr;
  bool closing_ = false;
  bool delivering_key_ = false;
};

}  // namespace zelk
