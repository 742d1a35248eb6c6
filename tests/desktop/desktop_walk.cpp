// The desktop walk: the program as it starts for a new user, on a real X display (desktop_walk.sh gives
// it one, with a window manager, a fresh home and an empty program folder), walked as the user walks it:
// log on, open each example problem, open each formulation window the menu offers for it, solve, read
// the report, export it as HTML and PDF, choose every item of the Report menu, exit.
//
// Each step runs from the program's own event loop and must come back to it: the step ends when the
// loop has nothing left to do (it is about to block, twice, a moment apart), and a watchdog thread ends
// the walk naming the step that does not come back within the limit. After each step every child
// window's frame must lie inside the MDI area's viewport, and no box may say that something is not
// available or could not be created, and Qt may not have warned. Each step leaves a screenshot.
//
// The program's boxes and dialogs are shown for real and answered by the walk (the modal runner's
// driver): OK or the box's default, Yes to the question whether to exit, the example's file in the file
// dialog, the README's log-on.
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/pad/padwin.h"
#include "app/pad/qvrichedit.h"
#include "app/program_registrations.h"
#include "app/shell/acf_mdi_area.h"
#include "app/shell/sshell_window.h"
#include "app/shell/start_up.h"
#include "core/folders.h"
#include "core/problem/report_files.h"
#include "platform/channel/user_channel.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "reports/report_viewer.h"
#include "settings/ui/resource_images.h"
#include "shell_api/menu_table.h"
#include "shell_api/shell_state.h"
#include "support/class_name.h"

namespace zelk::walk {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string env_or(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

using test::class_of;

std::string seconds(Clock::duration d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", std::chrono::duration<double>(d).count());
  return text;
}

// A file name part made of the step's name.
std::string slug(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain) out += c;
    else if (!out.empty() && out.back() != '-') out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out.substr(0, 60);
}

// The step log: one line per step, written as the walk goes, so a run that is ended from outside still
// says how far it came. Shared with the watchdog thread.
class StepLog {
 public:
  void open(const fs::path& path) { file_ = std::fopen(path.c_str(), "w"); }
  void line(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::fprintf(stdout, "%s\n", text.c_str());
    std::fflush(stdout);
    if (file_ != nullptr) {
      std::fprintf(file_, "%s\n", text.c_str());
      std::fflush(file_);
    }
  }

 private:
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
};

// Ends the walk when a step has not come back to the event loop within its limit: the loop is stuck
// (busy or blocked), so nothing in it can report; this thread names the step and ends the process.
class Watchdog {
 public:
  explicit Watchdog(StepLog& log) : log_(log), thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void arm(const std::string& step, std::chrono::seconds limit) {
    std::lock_guard<std::mutex> lock(mutex_);
    step_ = step;
    limit_ = limit;
    deadline_ = Clock::now() + limit;
    armed_ = true;
  }
  void disarm() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = false;
  }

 private:
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
      wake_.wait_for(lock, std::chrono::milliseconds(100));
      if (stop_ || !armed_ || Clock::now() < deadline_) continue;
      log_.line("FAILED " + step_ + ": the program did not come back to its event loop within " +
                std::to_string(limit_.count()) + " s (frozen or busy)");
      std::fflush(nullptr);
      _exit(1);
    }
  }

  StepLog& log_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string step_;
  std::chrono::seconds limit_{0};
  Clock::time_point deadline_;
  bool armed_ = false;
  bool stop_ = false;
  std::thread thread_;
};

class Walk;
Walk* g_walk = nullptr;

struct Step {
  std::string name;
  std::function<void()> act;
  std::function<void()> check = [] {};
};

// A dialog's button to click before OK, by the dialog's class: a choice among models or animals.
struct Click {
  std::string dialog;
  std::string button;
};

class Walk final : public QObject, public ModalDriver, public UserChannel {
 public:
  Walk(const fs::path& program_folder, const fs::path& out, const fs::path& opened, std::chrono::seconds limit)
      : program_folder_(fs::absolute(program_folder)), out_(fs::absolute(out)), opened_(fs::absolute(opened)),
        limit_(limit) {
    // Absolute: the program changes the working folder to the problem's.
    fs::create_directories(out_ / "shots");
    log_.open(out_ / "steps.log");
    watchdog_.emplace(log_);
  }

  int failures() const { return static_cast<int>(failures_.size()); }

  void start() {
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &Walk::about_to_block);
    steps_.push_back({"log on", [this] { log_on(); }, [this] {
                        if (!shell_ || !shell_->isVisible()) return fail("the shell did not open after the log-on");
                        plan_after_log_on();
                      }});
    QTimer::singleShot(0, this, &Walk::run_next);
  }

  // Qt's warnings, from any thread.
  void qt_message(QtMsgType type, const QString& text) {
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg) return;
    std::lock_guard<std::mutex> lock(warnings_mutex_);
    warnings_.push_back(text.toStdString());
  }

  // ModalDriver: acts for the user at every modal dialog.
  void drive(QDialog& dialog) override {
    const std::string type = class_of(dialog);
    note("  dialog " + type + " \"" + dialog.windowTitle().toStdString() + "\"");
    if (++dialogs_in_step_ > 40) {
      fail("more than 40 dialogs in one step; " + type + " is cancelled");
      dialog.done(QDialog::Rejected);
      return;
    }
    let_it_paint();
    shot(slug(current_name_) + "-" + slug(type));
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      if (files->acceptMode() == QFileDialog::AcceptOpen && !open_file_.empty()) {
        files->selectFile(QString::fromStdString(open_file_));
        // selectFile() leaves the name box alone while it has the focus, as it has on a real display:
        // the name is typed there, as the user types it.
        if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
          name->setText(QString::fromStdString(fs::path(open_file_).filename().string()));
        }
        open_file_.clear();
        static_cast<QDialog*>(files)->accept();
      } else {
        files->reject();
      }
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      if (QAbstractButton* button = box->defaultButton()) button->click();
      return;
    }
    if (type == "ISLETMEGIRDLG") {
      // The README's log-on: operation Base, user ADMN, password KM57.
      if (auto* user = dialog.findChild<QComboBox*>(QStringLiteral("CB_UNAME"))) {
        const int at = user->findText(QStringLiteral("ADMN"), Qt::MatchFixedString);
        if (at >= 0) user->setCurrentIndex(at);
      }
      if (auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("SLE_PWORD"))) password->setText("KM57");
    }
    for (auto it = clicks_.begin(); it != clicks_.end();) {
      if (it->dialog != type) {
        ++it;
        continue;
      }
      auto* button = dialog.findChild<QAbstractButton*>(QString::fromStdString(it->button));
      if (button == nullptr) fail(type + " has no " + it->button);
      else button->click();
      it = clicks_.erase(it);
      break;
    }
    if (dialog.isVisible()) press_ok(dialog);
  }
  void left_open(QDialog& dialog) override {
    note("  " + class_of(dialog) + " stayed open after OK; cancelled");
  }

  // UserChannel: every box is read, then shown for real and answered by drive().
  BoxAnswer message(const MessageBoxSpec& box) override {
    std::string text = box.text;
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    note("  box \"" + box.caption + "\": " + text);
    for (const char* bad : {"not available", "creation failed", "could not be created"}) {
      if (text.find(bad) != std::string::npos) {
        fail("box \"" + box.caption + "\": " + text);
        break;
      }
    }
    // The walk's answer is the box's default button, which drive() presses: Yes to leaving the program,
    // otherwise the program's own default.
    MessageBoxSpec shown = box;
    if (text.find("want to exit") != std::string::npos) shown.default_answer = BoxAnswer::Yes;
    return real_.message(shown);
  }
  void tone(int hertz, int units) override { real_.tone(hertz, units); }
  std::unique_ptr<ProgressWindow> open_progress(WindowHandle owner) override { return real_.open_progress(owner); }
  std::unique_ptr<NoticeWindow> open_notice(WindowHandle owner) override { return real_.open_notice(owner); }
  void process_events() override { real_.process_events(); }
  void pause_ms(int milliseconds) override { real_.pause_ms(milliseconds); }

 private:
  // --- the steps ---

  void log_on() { shell_ = qvapp_.START({(program_folder_ / "zelk").string()}, program_folder_.string()); }

  void plan_after_log_on() {
    std::vector<fs::path> examples;
    for (const auto& entry : fs::directory_iterator(CDATAPATH)) {
      std::string ext = entry.path().extension().string();
      std::transform(ext.begin(), ext.end(), ext.begin(), ::toupper);
      if (ext == ".ZVD") examples.push_back(entry.path());
    }
    std::sort(examples.begin(), examples.end());
    if (examples.size() != 10) fail("the data folder holds " + std::to_string(examples.size()) + " example problems, not 10");
    const std::string only = env_or("ZELK_WALK_ONLY", "");
    bool reports_done = false;
    for (const fs::path& example : examples) {
      const std::string name = example.stem().string();
      if (!only.empty() && name.find(only) == std::string::npos) continue;
      plan_example(example);
      // The Report menu once, with the first compound feed open.
      if (!reports_done && name == "EXAMPLE1") {
        plan_report_menu(name);
        reports_done = true;
      }
    }
    // From the main menu, which stands again once the report pad is closed.
    steps_.push_back({"close every window", [this] { close_windows(); }, [this] {
                        if (visible_windows() != 0) fail("a window stayed open");
                      }});
    steps_.push_back({"File > Exit", [this] { choose("FILEEXIT"); }, [this] {
                        if (shell_->isVisible()) fail("the shell is still open after File > Exit");
                      }});
  }

  void plan_example(const fs::path& example) {
    const std::string name = example.stem().string();
    steps_.push_back({name + ": File > Open",
                      [this, example] {
                        close_windows();
                        open_file_ = example.string();
                        choose("FILEOPEN");
                      },
                      [this, example] {
                        if (!open_file_.empty()) fail("no file dialog came");
                        open_file_.clear();
                        if (!OAKTSERVER) fail(example.filename().string() + " did not open");
                      }});
    // Every formulation window of the menu that is offered for the problem.
    for (const char* command : {"YM_GIRIS", "BM_GIRIS", "AMAT_GIRIS", "BMO_GIRIS", "YMGRUBU", "YM_BM_BIR_GIRIS",
                                "ZMANCOZUM"}) {
      steps_.push_back({name + ": " + caption_of(command),
                        [this, command] {
                          close_windows();
                          chose_ = offered(command);
                          if (chose_) choose(command);
                          else note("  greyed for this problem");
                        },
                        [this] {
                          if (chose_ && visible_windows() == 0) fail("no window opened");
                        }});
    }
    steps_.push_back({name + ": Solution > Optimal",
                      [this] {
                        close_windows();
                        choose("COZUM");
                      },
                      [this] {
                        const PADWIN* pad = open_pad();
                        if (pad == nullptr) return fail("no report pad opened");
                        const QString text = pad->ODCRICHEDIT->toPlainText();
                        if (!text.contains(QStringLiteral("CURRENT SOLUTION"))) fail("the report has no solution");
                      }});
    steps_.push_back({name + ": export HTML", [this] { export_as(4); }, [this] { expect_export(".html"); }});
    // The PDF goes through a headless browser, seconds each: a compound feed and a ration show it, every
    // example with ZELK_WALK_PDF=all.
    if (env_or("ZELK_WALK_PDF", "") == "all" || name == "EXAMPLE1" || name == "EXAMPLE MILK RATION") {
      steps_.push_back({name + ": export PDF", [this] { export_as(5); }, [this] { expect_export(".pdf"); }});
    }
  }

  void plan_report_menu(const std::string& example) {
    struct Item {
      const char* name;
      const char* command;
      std::vector<Click> clicks;
    };
    const std::vector<Item> items = {
        {"Active Matrix", "AMATREPORT", {}},
        {"Raw Material Price List", "HMFIATLIST", {}},
        {"NRC 1989 dairy", "NREQESTIMATE", {{"NRCSIMSECIM_DLG", "CB_NRC89"}}},
        {"NRC 2001 dairy", "NREQESTIMATE", {{"NRCSIMSECIM_DLG", "CB_NRC_S2001"}}},
        {"NRC 2001 beef", "NREQESTIMATE", {{"NRCSIMSECIM_DLG", "CB_NRC_B2001"}}},
        {"INRA dairy cow", "INRA_NUT_REQ_REP", {{"inra::INRA_TYPE_SELECT_DLG", "RB_SVINEK"}}},
        {"INRA beef cow", "INRA_NUT_REQ_REP", {{"inra::INRA_TYPE_SELECT_DLG", "RB_BCOW"}}},
        {"INRA growing cattle", "INRA_NUT_REQ_REP", {{"inra::INRA_TYPE_SELECT_DLG", "RB_BEEFCATLE"}}},
        {"INRA cull cow", "INRA_NUT_REQ_REP", {{"inra::INRA_TYPE_SELECT_DLG", "RB_CULCOW"}}},
        {"INRA dairy ewe", "INRA_NUT_REQ_REP",
         {{"inra::INRA_TYPE_SELECT_DLG", "RB_SUTEWE"}, {"inra::DAIRY_OR_GFINS_DLG", "PB_SEWE"}}},
        {"INRA lamb", "INRA_NUT_REQ_REP",
         {{"inra::INRA_TYPE_SELECT_DLG", "RB_SUTEWE"}, {"inra::DAIRY_OR_GFINS_DLG", "PB_GROW_FINISH"}}},
        {"INRA dairy goat", "INRA_NUT_REQ_REP",
         {{"inra::INRA_TYPE_SELECT_DLG", "RB_MILKGOAT"}, {"inra::SVEREN_GROW_DLG", "PB_SVEREN"}}},
        {"INRA young goat", "INRA_NUT_REQ_REP",
         {{"inra::INRA_TYPE_SELECT_DLG", "RB_MILKGOAT"}, {"inra::SVEREN_GROW_DLG", "PB_BGENC"}}},
    };
    for (const Item& item : items) {
      steps_.push_back({example + ": Report > " + item.name,
                        [this, item] {
                          close_windows();
                          clicks_ = item.clicks;
                          report_before_ = CSONRAPDOSYA;
                          choose(item.command);
                        },
                        [this] {
                          for (const Click& click : clicks_) fail(click.dialog + " never came to choose " + click.button);
                          clicks_.clear();
                        }});
    }
  }

  // --- what a step does ---

  const MenuItemDesc* item_of(const std::string& command) const {
    return shell_ && shell_->menu() != nullptr ? shell_->menu()->find(command) : nullptr;
  }
  std::string caption_of(const std::string& command) const {
    const MenuItemDesc* item = item_of(command);
    std::string text = item != nullptr ? item->caption : command;
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
  }
  static bool menu_holds(const QList<QAction*>& actions, const QAction* wanted) {
    for (const QAction* a : actions) {
      if (a == wanted) return true;
      if (a->menu() != nullptr && menu_holds(a->menu()->actions(), wanted)) return true;
    }
    return false;
  }
  // The item in the menu bar as it stands.
  QAction* action_of(const std::string& command) const {
    const MenuItemDesc* item = item_of(command);
    QAction* action = item != nullptr ? shell_->action(item->id) : nullptr;
    return action != nullptr && menu_holds(shell_->menuBar()->actions(), action) ? action : nullptr;
  }
  bool offered(const std::string& command) const {
    const QAction* action = action_of(command);
    return action != nullptr && action->isEnabled();
  }
  // The menu item chosen as the user chooses it.
  void choose(const std::string& command) {
    QAction* action = action_of(command);
    if (action == nullptr) return fail(command + " is not in the menu bar");
    if (!action->isEnabled()) return fail(caption_of(command) + " is greyed");
    action->trigger();
  }

  // Every window of the MDI area closed by its close box (pads and entry windows alike).
  void close_windows() {
    if (!shell_) return;
    for (QMdiSubWindow* window : shell_->mdi()->subWindowList()) window->close();
  }
  int visible_windows() const {
    int count = 0;
    for (QMdiSubWindow* window : shell_->mdi()->subWindowList()) count += window->isVisible() ? 1 : 0;
    return count;
  }
  const PADWIN* open_pad() const {
    for (QMdiSubWindow* window : shell_->mdi()->subWindowList()) {
      if (auto* pad = qobject_cast<const PADWIN*>(window); pad != nullptr && window->isVisible()) return pad;
    }
    return nullptr;
  }

  // The export a solve makes when its viewer is chosen (4 HTML, 5 PDF), right after the report.
  void export_as(int viewer) {
    opened_before_ = opened_files().size();
    SETACTVIEWER(viewer);
    {
      const ScopedJustSolved just_solved;
      shell_->SEND("CURRENTVIEWER");
    }
    SETACTVIEWER(1);
  }
  // The files handed to the desktop's opener (desktop_walk.sh puts one on the PATH that only notes them).
  std::vector<std::string> opened_files() const {
    std::vector<std::string> files;
    std::ifstream in(opened_);
    for (std::string line; std::getline(in, line);) files.push_back(line);
    return files;
  }
  void expect_export(const std::string& extension) {
    const std::vector<std::string> files = opened_files();
    if (files.size() <= opened_before_) return fail("no " + extension + " file was handed to the opener");
    const fs::path file = files.back();
    std::error_code error;
    if (file.extension() != extension) fail("the opener got " + file.string());
    else if (!fs::is_regular_file(file, error) || fs::file_size(file, error) == 0) fail(file.string() + " is empty or missing");
    else note("  wrote " + file.string());
  }

  // OK pressed as the user presses it: the dialog's default button, else its OK.
  void press_ok(QDialog& dialog) {
    QPushButton* ok = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (!button->isEnabled() || !button->isVisible()) continue;
      if (button->isDefault()) {
        ok = button;
        break;
      }
      QString text = button->text();
      text.remove('&');
      if (ok == nullptr && (text.compare("OK", Qt::CaseInsensitive) == 0 || text == "Tamam")) ok = button;
    }
    if (ok != nullptr) ok->click();
    else note("  " + class_of(dialog) + " has no OK button");
  }

  // --- the run ---

  void run_next() {
    if (next_ == steps_.size()) return finish();
    const Step& step = steps_[next_++];
    current_name_ = step.name;
    char number[8];
    std::snprintf(number, sizeof number, "%03zu", next_);
    current_label_ = std::string(number) + " " + step.name;
    step_failures_ = 0;
    dialogs_in_step_ = 0;
    {
      std::lock_guard<std::mutex> lock(warnings_mutex_);
      warnings_.clear();
    }
    started_ = Clock::now();
    watchdog_->arm(current_label_, limit_);
    log_.line(current_label_);
    step.act();
    // Back in the event loop now; the step ends when the loop runs dry.
    waiting_ = Waiting::FirstIdle;
  }

  // The main loop has nothing left to do. Once more, a moment later, so that what the window system
  // sent back (exposures, placements) has been handled too.
  void about_to_block() {
    if (waiting_ == Waiting::None || QThread::currentThread()->loopLevel() != 1) return;
    if (waiting_ == Waiting::FirstIdle) {
      waiting_ = Waiting::None;
      QTimer::singleShot(25, this, [this] { waiting_ = Waiting::SecondIdle; });
      return;
    }
    waiting_ = Waiting::None;
    QTimer::singleShot(0, this, &Walk::end_step);
  }

  void end_step() {
    const Clock::duration took = Clock::now() - started_;
    watchdog_->disarm();
    steps_[next_ - 1].check();
    check_frames();
    std::vector<std::string> warnings;
    {
      std::lock_guard<std::mutex> lock(warnings_mutex_);
      warnings.swap(warnings_);
    }
    for (const std::string& warning : warnings) fail("Qt warned: " + warning);
    if (shell_ && shell_->isVisible()) shot(slug(current_name_));
    log_.line("    " + seconds(took) + (step_failures_ == 0 ? "" : ", FAILED"));
    QTimer::singleShot(0, this, &Walk::run_next);
  }

  void check_frames() {
    if (!shell_ || !shell_->isVisible()) return;
    QMdiArea* mdi = shell_->mdi();
    const QSize area = mdi->viewport()->size();
    for (QMdiSubWindow* window : mdi->subWindowList()) {
      if (!window->isVisible()) continue;
      const QRect frame = window->geometry();
      const bool wide = frame.width() > area.width();
      const bool tall = frame.height() > area.height();
      const bool inside = frame.left() >= 0 && frame.top() >= 0 && (wide || frame.right() < area.width()) &&
                          (tall || frame.bottom() < area.height());
      // A window larger than the area can be scrolled to its far edge.
      const bool reachable = (!wide || mdi->horizontalScrollBar()->maximum() >= frame.right() + 1 - area.width()) &&
                             (!tall || mdi->verticalScrollBar()->maximum() >= frame.bottom() + 1 - area.height());
      if (inside && reachable) continue;
      const QWidget* content = window->widget();
      char where[96];
      std::snprintf(where, sizeof where, " at %d,%d %dx%d, viewport %dx%d", frame.x(), frame.y(), frame.width(),
                    frame.height(), area.width(), area.height());
      fail("the frame of " + (content != nullptr ? class_of(*content) : std::string("a window")) + " \"" +
           window->windowTitle().toStdString() + "\"" + where + (inside ? " cannot be scrolled to" : " lies outside the MDI viewport"));
    }
  }

  void finish() {
    watchdog_->disarm();
    log_.line(failures_.empty() ? "desktop walk passed (" + std::to_string(next_) + " steps)"
                                : "desktop walk FAILED: " + std::to_string(failures_.size()) + " failure(s):");
    for (const std::string& failure : failures_) log_.line("  " + failure);
    shell_.reset();
    QCoreApplication::exit(failures_.empty() ? 0 : 1);
  }

  void note(const std::string& text) { log_.line(text); }
  void fail(const std::string& what) {
    ++step_failures_;
    failures_.push_back(current_label_ + ": " + what);
    log_.line("  FAILED: " + what);
  }

  // Lets a dialog that has just been shown paint before its picture is taken.
  static void let_it_paint() {
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(40);
    while (Clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  void shot(const std::string& name) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    char number[8];
    std::snprintf(number, sizeof number, "%03zu", next_);
    const fs::path file = out_ / "shots" / (std::string(number) + "-" + name + ".png");
    if (!screen->grabWindow(0).save(QString::fromStdString(file.string()), "PNG", 50)) note("  no screenshot " + file.string());
  }

  enum class Waiting { None, FirstIdle, SecondIdle };

  fs::path program_folder_;
  fs::path out_;
  fs::path opened_;
  std::chrono::seconds limit_;
  StepLog log_;
  std::optional<Watchdog> watchdog_;
  QtUserChannel real_;
  QVAPP qvapp_;
  std::unique_ptr<SSHELLWINDOW> shell_;

  std::deque<Step> steps_;
  std::size_t next_ = 0;
  std::string current_name_;
  std::string current_label_;
  Clock::time_point started_;
  Waiting waiting_ = Waiting::None;
  int step_failures_ = 0;
  int dialogs_in_step_ = 0;
  std::vector<std::string> failures_;
  std::mutex warnings_mutex_;
  std::vector<std::string> warnings_;

  // What the running step expects of the user.
  std::string open_file_;
  std::vector<Click> clicks_;
  bool chose_ = false;
  std::size_t opened_before_ = 0;
  std::string report_before_;
};

void on_qt_message(QtMsgType type, const QMessageLogContext&, const QString& text) {
  std::fprintf(stderr, "qt: %s\n", text.toLocal8Bit().constData());
  if (g_walk != nullptr) g_walk->qt_message(type, text);
}

}  // namespace
}  // namespace zelk::walk

int main(int argc, char** argv) {
  using namespace zelk::walk;
  // The plain Unix event dispatcher says when the loop is about to wait for nothing but new events,
  // which is the walk's sign that a step has come back to rest.
  setenv("QT_NO_GLIB", "1", 1);
  const std::string program = env_or("ZELK_WALK_PROGRAM", "");
  const std::string out = env_or("ZELK_WALK_OUT", "");
  if (program.empty() || out.empty() || std::getenv("DISPLAY") == nullptr) {
    std::fprintf(stderr, "usage: ZELK_WALK_PROGRAM=<empty folder> ZELK_WALK_OUT=<folder> DISPLAY=... %s\n"
                         "(tests/desktop/desktop_walk.sh sets them up)\n", argv[0]);
    return 2;
  }
  const std::chrono::seconds limit(std::atoi(env_or("ZELK_WALK_STEP_LIMIT", "30").c_str()));
  qInstallMessageHandler(on_qt_message);
  QApplication app(argc, argv);
  // The walk ends the program itself, after its last check.
  app.setQuitOnLastWindowClosed(false);
  zelk::register_font_substitutions();
  zelk::install_program_pictures();
  const zelk::ProgramRegistrations registrations;
  Walk walk(program, out, env_or("ZELK_WALK_OPENED", out + "/opened.txt"), limit);
  g_walk = &walk;
  const zelk::ScopedUserChannel channel(walk);
  zelk::install_modal_driver(&walk);
  walk.start();
  const int code = app.exec();
  zelk::install_modal_driver(nullptr);
  g_walk = nullptr;
  return code;
}
