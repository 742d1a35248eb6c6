// A stand-in for the shell in tests of windows and commands: a real top-level widget with an MDI area and
// the real child registry, which records every other request instead of acting on a menu or a bar.
// Commands sent to it run through shell_commands() like the shell's; an unregistered one is recorded in
// not_available_items (no box is shown). Install it with ScopedShellHost when the code under test looks
// the host up through shell_host().
#pragma once

#include <QMdiArea>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/child_registry.h"
#include "shell_api/ui/shell_host.h"

namespace zelk::test {

class RecordingFormulaCombo final : public FormulaCodeCombo {
 public:
  void fill(const FormulaCodeList& list) override { entries = list; }
  int current_item() const override { return current; }
  void select_item(int item) override { current = item; }
  void repaint() override { ++repaints; }

  FormulaCodeList entries;
  int current = -1;
  int repaints = 0;
};

class RecordingShellHost final : public ShellHost {
 public:
  RecordingShellHost();
  ~RecordingShellHost() override;

  QWidget* widget() override { return window_.get(); }
  QMdiArea* mdi_area() override { return mdi_; }

  void SEND(std::string_view command) override;
  void SEND_ID(int id) override;
  void not_available(const std::string& item_text) override { not_available_items.push_back(item_text); }
  void show_help(const std::string& topic) override { help_topics.push_back(topic); }

  void ADDCHILD(QWidget* window) override { children_.add(window); }
  void DELETECHILD(QWidget* window) override { children_.remove(window); }
  std::vector<QPointer<QWidget>> GETDATAWINDOWS() const override { return children_.windows(); }
  QWidget* GETDATAWINDOW(std::string_view symbol) const override { return children_.find(symbol); }
  void CLOSECHILDREN() override { children_.close_all(); }
  bool CLOSEWINDOWSEXIST() override;
  void ACIK() override { ++acik_calls; }
  void set_report_pads(ReportPadService* pads) override { pads_ = pads; }

  void MI_ENADISABLE() override { ++mi_enadisable_calls; }
  void MI_ENADISABAR() override { ++mi_enadisabar_calls; }
  void WHOCHANGES() override;
  void OBFIRST() override { ++obfirst_calls; }
  void enable_item(int id, bool enabled) override { enabled_items[id] = enabled; }
  bool is_enabled(int id) const override;
  void check_item(int id, bool checked) override { checked_items[id] = checked; }
  bool ISCHECKED(int id) const override;
  void install_menu(const MenuTable& table) override { menu_names.emplace_back(table.name); menu_ = &table; }
  void install_main_menu() override;
  void set_caption(const QString& caption) override { this->caption = caption; }
  void status_message(const QString& text) override { status_messages.push_back(text); }

  void SHOWLEFTPANE(bool show) override { left_pane = show; }
  bool left_pane_shown() const override { return left_pane; }

  void POSTMENUEXDUZENLE() override { ++postmenu_calls; }
  FormulaCodeCombo& formula_combo() override { return combo; }

  // What the code under test asked for.
  std::vector<std::string> sent;                 // every SEND and SEND_ID, as command names
  std::vector<std::string> not_available_items;
  std::vector<std::string> help_topics;
  std::vector<QString> status_messages;
  std::vector<std::string> menu_names;           // every menu installed, by table name
  std::map<int, bool> enabled_items;             // only ids set through enable_item
  std::map<int, bool> checked_items;
  QString caption;
  bool left_pane = true;
  int acik_calls = 0;
  int mi_enadisable_calls = 0;
  int mi_enadisabar_calls = 0;
  int whochanges_calls = 0;
  int obfirst_calls = 0;
  int postmenu_calls = 0;
  RecordingFormulaCombo combo;

 private:
  std::unique_ptr<QWidget> window_;
  QMdiArea* mdi_ = nullptr;
  ChildWindowRegistry children_;
  ReportPadService* pads_ = nullptr;
  const MenuTable* menu_ = nullptr;
};

}  // namespace zelk::test
