/*
 * The main shell window. The constructor builds the split frame with the painted MDI area as its
 * client, the main tool bar and the formula-code band. It then registers the window's own
 * commands, installs the main menu from a menu table and filters every key press of the
 * application, and POSTINIT adds the navigation pane, the clock and the first menu states.
 * Commands arrive by name through SEND, from menu actions via SEND_ID, from accelerators or from
 * the navigation pane. MI_ENADISABLE derives the menu and pane states from the open problem, and
 * closing runs closeEvent, QUERYCLOSE and CLOSEWINDOWSEXIST in that order.
 */
#include "app/shell/sshell_window.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <charconv>
#include <filesystem>

#include "app/pad/pad_services.h"
#include "app/report_viewers.h"
#include "app/shell/acf_mdi_area.h"
#include "shell_api/empty_shell_menu.h"
#include "app/shell/fab_split_frame.h"
#include "app/shell/menu_builder.h"
#include "app/shell/okolbar_dlg.h"
#include "shell_api/shell_state.h"
#include "core/data/formula_registry.h"
#include "core/folders.h"
#include "formulation/grid_globals.h"
#include "formulation/ui/acik_ya_dlg.h"
#include "core/messages.h"
#include "core/problem/active_problem.h"
#include "core/problem/report_files.h"
#include "operations/formula_codes.h"
#include "operations/ui/operation_commands.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/settings_globals.h"
#include "settings/settings_record.h"
#include "settings/ui/ayarlar_dlg_wind.h"
#include "settings/ui/resource_images.h"
#include "settings/ui/zek_hakkinda.h"
#include "solver/solver_globals.h"

namespace zelk {

// The formula list on the tool bar as the registry services see it.
class QtFormulaCombo final : public FormulaCodeCombo {
 public:
  // Adapts the tool bar's combo box to the FormulaCodeCombo interface used by the registry
  // services; each entry shows its text and keeps its value as item data.
  explicit QtFormulaCombo(QComboBox* box) : box_(box) {}
  void fill(const FormulaCodeList& list) override {
    // No signal of the box fires while it is refilled or reselected by program.
    const QSignalBlocker quiet(box_);
    box_->clear();
    for (const FormulaCodeEntry& entry : list)
      box_->addItem(QString::fromStdString(entry.text), QString::fromStdString(entry.value));
  }
  int current_item() const override { return box_->currentIndex(); }
  void select_item(int item) override {
    const QSignalBlocker quiet(box_);
    box_->setCurrentIndex(item);
  }
  void repaint() override { box_->update(); }
  QComboBox* box() const { return box_; }

 private:
  QComboBox* box_;
};

namespace {

// The notice of the lower left corner names no maker.
constexpr const char* kNotice = "Least Cost Mixed Feed & Ration Formulation Program\nAll rights reserved.";
// These lines show in the lower right corner of the MDI background.
constexpr const char* kVersionLines = "Version 2.7D  \r\nLinux  ";

// These are the menu ids turned off when no problem is open; kWideItems holds those turned on once
// the problem has enough rows.
constexpr int kProblemItemsOff[] = {17330, 17332, 17333, 17369, 17354, 17355, 17360, 17346,
                                    17345, 17343, 17341, 17340, 17350, 17349, 17348, 17352};
constexpr int kWideItems[] = {17343, 17345, 17346, 17350, 17349, 17348, 17352};

QIcon tool_icon(const ToolButtonDesc& button, const QWidget& owner) {
  // A button's icon comes from the desktop theme by name; a name the theme lacks gets the style's
  // file icon.
  QIcon icon = QIcon::fromTheme(QString::fromLatin1(button.icon));
  if (icon.isNull()) icon = owner.style()->standardIcon(QStyle::SP_FileIcon);
  return icon;
}

// Ctrl+C and Ctrl+X belong to a text field or a grid that has the key: copy and cut, not the menu's
// Close and Exit.
bool keeps_clipboard_keys(QWidget* widget) {
  // Walks from the receiver up through its parents and stops at its top-level window or its MDI
  // frame, so a field in another child, or outside the frame, does not count.
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w))
      return true;
    if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) break;
  }
  return false;
}

// Both lists need at least two names. matrix_ready wants a matrix of at least 2 by 2 and checks
// the size before touching front().
bool enough_rows(const ActiveProblem& p) { return p.AAKTYMADI.size() >= 2 && p.AAKTBMADI.size() >= 2; }
bool matrix_ready(const ActiveProblem& p) { return p.AAKTMAT.size() >= 2 && p.AAKTMAT.front().size() >= 2; }

std::string open_file_name() {
  return OAKTSERVER ? std::filesystem::path(OAKTSERVER->path()).filename().string() : std::string();
}

}  // namespace

// Reads "x,y,w,h" with spaces allowed around each number. The fourth part runs to the end, so
// trailing text or an extra comma fails the parse. " 10, 20 ,800,600" gives (10,20,800,600),
// "10,20,800" fails at the missing third comma, and "10,20,0,600" fails on the zero width.
// Negative x and y are accepted.
std::optional<QRect> parse_shell_position(std::string_view text) {
  int values[4] = {};
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t comma = i < 3 ? text.find(',', start) : text.size();
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view part = text.substr(start, comma - start);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    start = comma + 1;
  }
  if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
  return QRect(values[0], values[1], values[2], values[3]);
}

std::string shell_position_text(const QRect& outer) {
  // A left or top edge below zero is written as 0, and the size as it is: a frame at (-8,-8) of
  // 1000 by 700 gives "0,0,1000,700".
  return std::to_string(std::max(0, outer.left())) + "," + std::to_string(std::max(0, outer.top())) + "," +
         std::to_string(outer.width()) + "," + std::to_string(outer.height());
}

SSHELLWINDOW::SSHELLWINDOW(QWidget* owner) : QMainWindow(owner) {
  setObjectName("SSHELLWINDOW");
  setWindowTitle(kShellTitle);
  setWindowIcon(resource_icon("ZEKMAIN"));
  move(13, 117);
  resize(992, 615);

  frame_ = new FABSPLITSHELLWINDOW(this);
  mdi_ = new AcfMdiArea(frame_);
  MdiBackground& background = mdi_->background();
  background.COPYRIGHT1 = kNotice;
  background.COPYRIGHT2 = kVersionLines;
  background.COPYTEXTCOLOR = QColor(255, 255, 255);
  // The background's grey gradient runs from 127 at the top to 172 at the bottom in each
  // component.
  background.COLORINI = QColor(127, 127, 127);
  background.COLOREND = QColor(172, 172, 172);
  frame_->set_client(mdi_);
  setCentralWidget(frame_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &SSHELLWINDOW::child_activated);

  // This is the main menu's tool bar; it is hidden while an active child brings its own bar.
  tool_bar_ = addToolBar(QStringLiteral("EmptyShellMenu"));
  tool_bar_->setObjectName("ShellToolBar");
  tool_bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  tool_bar_->setMovable(false);
  formula_band_ = addToolBar(QStringLiteral("FFIND"));
  formula_band_->setObjectName("FFIND");
  formula_band_->setMovable(false);
  formula_band_->addWidget(new QLabel(QStringLiteral("Formula Codes: "), formula_band_));
  auto* box = new QComboBox(formula_band_);
  box->setObjectName("OCB");
  box->setFixedWidth(200);
  box->setToolTip(QStringLiteral("Quick access to the data file with formula codes"));
  formula_band_->addWidget(box);
  combo_ = std::make_unique<QtFormulaCombo>(box);
  // activated fires only on a user's choice, not on the fill and selection done by program.
  connect(box, &QComboBox::activated, this, &SSHELLWINDOW::LISTBOXSELECT);

  register_own_commands();
  report_output_ = std::make_unique<ReportOutput>(*this);
  setAcceptDrops(true);
  install_main_menu();
  // From here on, every key press in the application passes through eventFilter.
  qApp->installEventFilter(this);
  POSTINIT();
}

SSHELLWINDOW::~SSHELLWINDOW() {
  // The pads go while the MDI area they live in still exists.
  report_output_.reset();
  qApp->removeEventFilter(this);
  // The MDI area outlives this part of the shell while its children go; it must not call back.
  disconnect(mdi_, nullptr, this, nullptr);
  // The global host is cleared only when it is still this window.
  if (shell_host() == this) install_shell_host(nullptr);
}

void SSHELLWINDOW::POSTINIT() {
  // The navigation pane is 190 pixels wide in pixel layout; set_POSTYPE lays out nothing itself,
  // so the setters after it are what apply it.
  left_pane_ = new OKOLBARDLG(frame_, this);
  frame_->set_LEFTPANE(left_pane_);
  frame_->set_LEFTSIZEPIXEL(190);
  frame_->set_POSTYPE(PaneSizeType::PIXEL);
  frame_->set_CANRESIZELEFTPANE(true);
  frame_->set_SHOWLEFTPANE(true);
  NENTRYBASIS = 1;
  LRESETFCB = true;
  clock_ = new QLabel(statusBar());
  clock_->setObjectName("ShellClock");
  statusBar()->addPermanentWidget(clock_);
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &SSHELLWINDOW::tick);
  timer->start(1000);
  // One tick now keeps the clock from staying empty for the first second.
  tick();
  // The formula list is filled before the first menu and pane states are set.
  POSTMENUEXDUZENLE();
  MI_ENADISABLE();
}

void SSHELLWINDOW::tick() { clock_->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))); }

void SSHELLWINDOW::register_own_commands() {
  // These are the commands the window carries out itself, by name; SEND consults them only for
  // names the shell command registry lacks.
  own_commands_ = {
      {"FILEEXIT", [this] { FILEEXIT(); }},
      {"WINDOWCASCADE", [this] { mdi_->cascadeSubWindows(); }},
      {"WINDOWTILE", [this] { mdi_->tileSubWindows(); }},
      // Qt's MDI area keeps minimised children in a row of its own.
      {"WINDOWICON", [] {}},
      {"HELPINDEX", [this] { show_help("HelpIndex"); }},
      {"HELPCONTENTS", [this] { show_help("HelpContents"); }},
      {"ZHAKKINDA", [this] { show_about_box(this); }},
      {"ZAYARYAP",
       [this] {
         // The settings dialog lives on the stack for the modal run and goes when the run returns.
         AYARLAR_DLG_WIND dialog(this);
         run_modal(dialog);
       }},
      {"ACIK", [this] { ACIK(); }},
      {"SAVESCREENSIZEPOS", [this] { SAVESCREENSIZEPOS(); }},
      {"RESETSHELLPOSITION", [this] { RESETSHELLPOSITION(); }},
      {"YENIISLETMEAC", [this] { YENIISLETMEAC(this); }},
      {"TEMELISLBILDEG", [this] { TEMELISLBILDEG(this); }},
      {"ADDNEWUSER", [this] { ADDNEWUSER(this); }},
      {"CHANGEUANDP", [this] { CHANGEUANDP(this); }},
      {"EXDOKODEKLE", [this] { EXDOKODEKLE(this, combo_.get()); }},
      {"KYR_KAYDI_GOR", [this] { KYR_KAYDI_GOR(this, combo_.get()); }},
  };
}

QMdiArea* SSHELLWINDOW::mdi_area() { return mdi_; }
QComboBox* SSHELLWINDOW::OCB() const { return combo_->box(); }
FormulaCodeCombo& SSHELLWINDOW::formula_combo() { return *combo_; }

// ---------------------------------------------------------------- commands

void SSHELLWINDOW::SEND(std::string_view command) {
  // The registry wins: an own command runs only when the registry has no entry of that name, and
  // every other name goes to dispatch_shell_command with the current menu table.
  if (shell_commands().find(command) == nullptr) {
    if (const auto own = own_commands_.find(command); own != own_commands_.end()) {
      // A copy of the callable runs, so it stays alive even if the command replaces own_commands_
      // while it runs.
      const auto run = own->second;
      run();
      return;
    }
  }
  dispatch_shell_command(*this, menu_, command);
}

bool SSHELLWINDOW::handles(std::string_view command) const {
  return shell_commands().find(command) != nullptr || own_commands_.find(command) != own_commands_.end();
}

void SSHELLWINDOW::SEND_ID(int id) {
  const MenuItemDesc* item = menu_ != nullptr ? menu_->find(id) : nullptr;
  // Only a command row whose action exists and is enabled is sent, so a disabled item reached by
  // an accelerator does nothing.
  if (item == nullptr || item->kind != MenuRowKind::Command || !is_enabled(id)) return;
  SEND(item->command);
}

void SSHELLWINDOW::not_available(const std::string& item_text) { show_not_available(this, item_text); }
void SSHELLWINDOW::show_help(const std::string& topic) { show_no_help(this, topic); }

// ---------------------------------------------------------------- menu

void SSHELLWINDOW::install_main_menu() { install_menu(EMPTYSHELLMENU()); }

// Tears down the previous menus, tool bar buttons and accelerators, then builds all three from the
// table. The table is kept by pointer for the later lookups of SEND_ID and SEND.
void SSHELLWINDOW::install_menu(const MenuTable& table) {
  menu_ = &table;
  // Clearing the bar only takes its menus off; they are the bar's children and go with it. They are
  // deleted once control is back in the event loop, since the swap may run from one of their items.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) menu->deleteLater();
  menuBar()->clear();
  // The same for the tool bar's separators, which it owns; its buttons are the menu items' actions.
  const QList<QAction*> separators = tool_bar_->findChildren<QAction*>(Qt::FindDirectChildrenOnly);
  tool_bar_->clear();
  for (QAction* separator : separators)
    if (separator->isSeparator()) delete separator;
  // Command actions owned by this window are deleted; a popup's menu action belongs to its menu
  // and goes with it.
  for (auto& [id, action] : actions_)
    if (action->parent() == this) delete action;
  actions_.clear();
  accelerators_.clear();

  MenuRowHooks hooks;
  hooks.top_popup = [this](const MenuItemDesc&, const QString& caption) { return menuBar()->addMenu(caption); };
  hooks.bind = [this](QAction& action, const MenuItemDesc& item) {
    const int id = item.id;
    // The id is captured rather than the action, so a trigger goes through SEND_ID's table lookup
    // and enabled check.
    connect(&action, &QAction::triggered, this, [this, id] { SEND_ID(id); });
  };
  actions_ = build_menu_rows(table.items, *this, hooks);
  for (const ToolButtonDesc& button : table.tool_bar) {
    // Id 0 in the tool bar table is a separator.
    if (button.id == 0) {
      tool_bar_->addSeparator();
      continue;
    }
    QAction* source = action(button.id);
    // A button whose id has no menu action is skipped.
    if (source == nullptr) continue;
    // The button is the menu item's own action: disabling the item disables the button.
    tool_bar_->addAction(source);
    source->setToolTip(QString::fromUtf8(button.tip));
    source->setIcon(tool_icon(button, *this));
    // The icon shows on the tool bar only.
    source->setIconVisibleInMenu(false);
  }
  for (const AcceleratorDesc& accelerator : table.accelerators) {
    const QKeySequence key(QString::fromLatin1(accelerator.key));
    // The first accelerator listed for a key wins; later ones for the same key are dropped.
    const bool taken = std::any_of(accelerators_.begin(), accelerators_.end(), [&](const auto& a) { return a.first == key; });
    if (!taken) accelerators_.emplace_back(key, accelerator.id);
  }
}

QAction* SSHELLWINDOW::action(int id) const {
  const auto it = actions_.find(id);
  return it != actions_.end() ? it->second : nullptr;
}

void SSHELLWINDOW::enable_item(int id, bool enabled) {
  if (QAction* a = action(id)) a->setEnabled(enabled);
}

bool SSHELLWINDOW::is_enabled(int id) const {
  const QAction* a = action(id);
  return a != nullptr && a->isEnabled();
}

void SSHELLWINDOW::check_item(int id, bool checked) {
  if (QAction* a = action(id)) {
    // An item becomes checkable the first time it is checked or unchecked here.
    a->setCheckable(true);
    a->setChecked(checked);
  }
}

bool SSHELLWINDOW::ISCHECKED(int id) const {
  const QAction* a = action(id);
  return a != nullptr && a->isChecked();
}

bool SSHELLWINDOW::translate_accelerator(const QKeySequence& key, QWidget* receiver) {
  for (const auto& [sequence, id] : accelerators_) {
    if (sequence != key) continue;
    // Ctrl+C and Ctrl+X are left to a text field or grid that holds the key, and false lets the
    // key go on. With no receiver, the walk finds nothing and the accelerator runs.
    const bool clipboard_key = key == QKeySequence(Qt::CTRL | Qt::Key_C) || key == QKeySequence(Qt::CTRL | Qt::Key_X);
    if (clipboard_key && keeps_clipboard_keys(receiver)) return false;
    SEND_ID(id);
    return true;
  }
  return false;
}


bool SSHELLWINDOW::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  auto* receiver = qobject_cast<QWidget*>(watched);
  // Keys of this window and of its MDI children; dialogs and other windows keep theirs.
  if (receiver == nullptr || receiver->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // A lone modifier press never triggers an accelerator.
  if (key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt || key->key() == Qt::Key_Shift) return false;
  // The key resent below passes this application-wide filter again; the flag lets it through and
  // stops the recursion.
  if (delivering_key_) return false;
  const QKeySequence sequence(key->keyCombination());
  const bool clipboard_key =
      sequence == QKeySequence(Qt::CTRL | Qt::Key_C) || sequence == QKeySequence(Qt::CTRL | Qt::Key_X);
  if (clipboard_key && keeps_clipboard_keys(receiver)) {
    // The text field or grid gets the key, and so do the frames it passes it on to; never the menu.
    delivering_key_ = true;
    // The event is delivered straight to the receiver and then reported as handled, so the
    // original event is not delivered a second time.
    QApplication::sendEvent(receiver, event);
    delivering_key_ = false;
    event->accept();
    return true;
  }
  // A key that matches no accelerator takes its normal way.
  if (!translate_accelerator(sequence, receiver)) return false;
  event->accept();
  return true;
}

void SSHELLWINDOW::status_message(const QString& text) { statusBar()->showMessage(text); }

void SSHELLWINDOW::dragEnterEvent(QDragEnterEvent* event) {
  // Only drags that carry URLs are accepted.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void SSHELLWINDOW::dropEvent(QDropEvent* event) {
  std::vector<std::string> files;
  for (const QUrl& url : event->mimeData()->urls()) {
    // URLs that are not local files are dropped, so the pads may get an empty list.
    if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
  }
  if (PadServices* pads = report_pads()) pads->DROP(files);
  event->acceptProposedAction();
}

// ---------------------------------------------------------------- menu state

void SSHELLWINDOW::MI_ENADISABLE() {
  // With a problem open, the basic items go on and the rest off, and then each group comes back on
  // as the problem's rows and matrix allow. Without a problem, every problem item goes off and the
  // problem and the solve state are reset. The navigation pane follows in MI_ENADISABAR.
  ActiveProblem& p = active_problem();
  if (OAKTSERVER) {
    // LMATREADY becomes true only once matrix_ready holds.
    LMATREADY = false;
    for (int id : {17330, 17332, 17333, 17341, 17340}) enable_item(id, true);
    for (int id : {17343, 17345, 17346, 17350, 17349, 17348, 17352, 17354, 17355, 17360}) enable_item(id, false);
    if (enough_rows(p)) {
      for (int id : kWideItems) enable_item(id, true);
      // Id 17355 also needs a problem of type 'G'.
      if (p.type() == 'G') enable_item(17355, true);
    }
    const std::string file = open_file_name();
    // A problem file in the operation's data folder is captioned with the operation code and the
    // file name; any other file is captioned with its full path.
    if (PROBFILEDIR() == CDATAPATH)
      set_caption(QString::fromStdString("ZELK_Did 2.7I - [" + CISLKODU + " Operation]> " + file));
    else
      set_caption(QString::fromStdString("ZELK_Did 2.7I - " + OAKTSERVER->path()));
    if (matrix_ready(p)) {
      enable_item(17354, true);
      if (p.type() == 'G') enable_item(17355, true);
      enable_item(17360, true);
      LMATREADY = true;
    }
  } else {
    for (int id : kProblemItemsOff) enable_item(id, false);
    set_caption(kShellTitle);
    p.reset();
    LMATREADY = false;
    // Left standing, the last solve's figures would show in the next problem's cost panels as if it
    // had been solved, and its ration currently fed would steer that problem's solves.
    reset_solve_state();
  }
  MI_ENADISABAR();
}

void SSHELLWINDOW::MI_ENADISABAR() {
  if (left_pane_ == nullptr) return;
  OUTLOOKBAR& bar = *left_pane_->ODCOOBAR;
  const ActiveProblem& p = active_problem();
  const bool open = OAKTSERVER != nullptr;
  const bool rows = open && enough_rows(p);
  const bool matrix = open && matrix_ready(p);
  // States by item name: the entry items need an open problem, the data windows need enough rows,
  // and the solutions and the matrix report need a ready matrix. Five items are on regardless, and
  // ZMANCOZUM also needs type 'G'.
  const std::pair<const char*, bool> states[] = {
      {"YM_GIRIS", open},         {"BM_GIRIS", open},     {"AMAT_GIRIS", rows},      {"BMO_GIRIS", rows},
      {"YMGRUBU", rows},          {"YM_BM_BIR_GIRIS", rows}, {"BM_BMO_GIR", rows},   {"YM_YMG_GIR", rows},
      {"KMPKTPENCERE", rows},     {"COZUM", matrix},      {"ZMANCOZUM", matrix && p.type() == 'G'},
      {"NRCSAMPLEFEED", true},    {"NASEMSAMFEED", true}, {"NREQESTIMATE", true},    {"INRA_NUT_REQ_REP", true},
      {"AMATREPORT", matrix},     {"HMFIATLIST", true},
  };
  for (int h = 0; h < bar.header_count(); ++h) {
    OUTLOOKBARHEADER* header = bar.header_at(h);
    for (const auto& [name, on] : states) {
      // Each name is looked up in every header; a header without it gives null and is skipped.
      if (OUTLOOKBARITEM* item = header->GETITEMFROMSYMBOL(name)) {
        if (on) item->ENABLE();
        else item->DISABLE();
      }
    }
  }
  // Placing the bar again repaints it, so the new states show.
  left_pane_->UPDATEBAR();
}

void SSHELLWINDOW::WHOCHANGES() {
  // Children that are gone, or that are not a ShellChildWindow, are skipped.
  for (const QPointer<QWidget>& window : children_.windows())
    if (auto* child = dynamic_cast<ShellChildWindow*>(window.data())) child->SONKONT2();
}

void SSHELLWINDOW::OBFIRST() {
  if (left_pane_ == nullptr) return;
  OUTLOOKBAR& bar = *left_pane_->ODCOOBAR;
  // Nothing needs doing when the first group is already open.
  if (bar.ACTIVEHEADER() == "AKTIF_PROBLEM_GIRISLERI") return;
  bar.set_ACTIVEHEADER("AKTIF_PROBLEM_GIRISLERI");
  left_pane_->UPDATEBAR();
}

// ---------------------------------------------------------------- children

bool SSHELLWINDOW::CLOSEWINDOWSEXIST() {
  // The answer comes from the pads alone: true when no pads are open, otherwise whatever
  // CLOSINGCHILD2 returns.
  if (!children_.empty()) CLOSECHILDREN();
  if (pads_ != nullptr && pads_->has_pads()) return pads_->CLOSINGCHILD2();
  return true;
}

void SSHELLWINDOW::ACIK() {
  auto* note = new ACIKYADLG(this);
  // The note is not modal and is deleted on close; the timer is tied to the note, so a note closed
  // earlier cancels it.
  note->setAttribute(Qt::WA_DeleteOnClose);
  note->show();
  // The note goes by itself; the program goes on meanwhile.
  QTimer::singleShot(500, note, &QWidget::close);
}

void SSHELLWINDOW::child_activated(QMdiSubWindow* window) {
  // window is null when no child is active, which brings the main tool bar back.
  auto* child = window != nullptr ? dynamic_cast<ShellChildWindow*>(window->widget()) : nullptr;
  auto* wanted = child != nullptr ? qobject_cast<QToolBar*>(child->child_tool_bar()) : nullptr;
  // The same bar as before needs no swap.
  if (wanted == child_tool_bar_) return;
  if (child_tool_bar_ != nullptr) {
    // The old bar is taken off and detached from the shell.
    removeToolBar(child_tool_bar_);
    child_tool_bar_->setParent(nullptr);
  }
  child_tool_bar_ = wanted;
  if (wanted != nullptr) {
    // A child's bar goes just before the formula band, and the main tool bar hides while it is
    // shown.
    insertToolBar(formula_band_, wanted);
    wanted->show();
  }
  tool_bar_->setVisible(wanted == nullptr);
}

// ---------------------------------------------------------------- frame and formula list

void SSHELLWINDOW::SHOWLEFTPANE(bool show) { frame_->set_SHOWLEFTPANE(show); }
bool SSHELLWINDOW::left_pane_shown() const { return frame_->SHOWLEFTPANE(); }

void SSHELLWINDOW::POSTMENUEXDUZENLE() {
  BASEFKCONTROL();
  AFKODLIST = GETFKODLIST();
  combo_->fill(AFKODLIST);
  // A stored selection of zero or less falls back to the first entry.
  combo_->select_item(NOCBITEM > 0 ? NOCBITEM : 0);
}

void SSHELLWINDOW::LISTBOXSELECT(int index) {
  // The item data holds the value, and surrounding spaces are trimmed before comparing.
  const QString raw = OCB()->itemData(index).toString().trimmed();
  const std::string value = raw.toStdString();
  if (value == kFormulaListHeader) {
    // The header entry opens nothing; with a file open, SETFCODETOCB gets that file's path and the
    // list.
    if (OAKTSERVER) SETFCODETOCB(OAKTSERVER->path(), *combo_);
    return;
  }
  // A stored name opens only as a file of the operation's formula folder.
  const std::string path = formula_file_path(value);
  if (path.empty()) {
    UYARI(window_handle(this), "The file name \"" + value + "\" is not a file of the Data folder!");
    return;
  }
  if (shell_commands().DOOPENFILE) shell_commands().DOOPENFILE(*this, path, "H");
  else not_available("Open");
}

// ---------------------------------------------------------------- geometry and exit

void SSHELLWINDOW::SAVESCREENSIZEPOS() {
  // The outer frame geometry is stored, and the status bar confirms only a successful write.
  if (!write_settings({{"ZScrPos", shell_position_text(frameGeometry())}})) return;
  status_message(QStringLiteral("Window sizes are saved to be remembered at startup..."));
}

void SSHELLWINDOW::RESETSHELLPOSITION() {
  const std::optional<std::string> stored = read_setting("ZScrPos");
  // A missing or malformed setting leaves the window where it is.
  if (!stored) return;
  const std::optional<QRect> place = parse_shell_position(*stored);
  if (!place) return;
  // A place on no screen (a monitor since unplugged) would hide the program.
  const QScreen* screen = QGuiApplication::screenAt(place->center());
  // The place is accepted when its centre is on a screen or the rectangle at least touches the
  // virtual desktop.
  if (screen == nullptr && !QGuiApplication::primaryScreen()->virtualGeometry().intersects(*place)) return;
  NSHELLX = place->x();
  NSHELLY = place->y();
  NSHELLW = place->width();
  NSHELLH = place->height();
  // The stored size includes the frame: a stored 1000 by 700 with a frame adding 2 and 30 pixels
  // resizes the window's inner area to 998 by 670, while move places the frame's corner.
  const QSize frame_extra = frameGeometry().size() - geometry().size();
  move(NSHELLX, NSHELLY);
  resize(NSHELLW - frame_extra.width(), NSHELLH - frame_extra.height());
}

bool SSHELLWINDOW::QUERYCLOSE() {
  // The question comes first: a No leaves every window and the stored geometry as they were.
  if (ask(window_handle(this), "Exit...", "Are you sure you want to exit ZELK_Did 2.7I?", BoxButtons::YesNo,
          BoxAnswer::No) != BoxAnswer::Yes)
    return false;
  // The pads can still stop the exit here.
  if (!CLOSEWINDOWSEXIST()) return false;
  if (LEBSAKLA) SAVESCREENSIZEPOS();
  // A changed problem is offered for saving through the KAYDET command before the server is
  // released, so the save still has it.
  if (OAKTSERVER && active_problem().asks_to_save()) {
    if (ask(window_handle(this), "Warning...",
            "The data in the " + open_file_name() + " file has changed.\n\nDo you want to save?") == BoxAnswer::Yes)
      SEND("KAYDET");
  }
  OAKTSERVER.reset();
  return true;
}

void SSHELLWINDOW::closeEvent(QCloseEvent* event) {
  // Once a close has been accepted, later close events pass without asking again.
  if (closing_) return event->accept();
  // The MDI children are no windows of the window manager: its close (Alt+F4, which it keeps for itself,
  // or the title bar's box) reaches the shell. While a child's menu binds Alt+F4 to its own Exit, that
  // child closes, with its own questions, and the program runs on.
  if (event->spontaneous() && translate_accelerator(QKeySequence(Qt::ALT | Qt::Key_F4), nullptr))
    return event->ignore();
  // A No, or a window that refuses to close, keeps the shell open.
  if (!QUERYCLOSE()) return event->ignore();
  closing_ = true;
  event->accept();
}

}  // namespace zelk
