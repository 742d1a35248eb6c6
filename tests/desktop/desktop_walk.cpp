// The desktop walk: the program as it starts for a new user, on a real X display (desktop_walk.sh gives
// it one, with a window manager, a fresh home and an empty program folder), walked as the user walks it:
// log on, open each example problem, open each formulation window the menu offers for it, solve, read
// the report, export it as HTML and PDF, choose every item of the Report menu, add a nutrient ratio and
// delete its nutrient in the two-pane window, build a new INRA ration from its requirements and solve
// it, exit.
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
#include <QDate>
#include <QDialog>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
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
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "formulation/ui/bbm_bmo_win.h"
#include "formulation/ui/bbm_gir_win.h"
#include "formulation/ui/bym_gir_win.h"
#include "formulation/context_menus.h"
#include "formulation/ui/feed_picker.h"
#include "formulation/ui/list_choice_dialogs.h"
#include "formulation/ui/ratio_grid.h"
#include "formulation/ui/sub_form2.h"
#include "platform/gui/grid/bbrowser.h"
#include "platform/channel/user_channel.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "reports/html_report.h"
#include "reports/report_viewer.h"
#include "settings/ui/resource_images.h"
#include "shell_api/menu_table.h"
#include "shell_api/shell_state.h"
#include "solver/solver_globals.h"
#include "support/class_name.h"
#include "support/inra_feeds.h"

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
// The screen as the virtual X server keeps it in its framebuffer file (XWD format, 32 bits a pixel),
// read without asking the server or the program: the one picture to be had of a program that is stuck.
QImage framebuffer_image(const std::vector<unsigned char>& bytes) {
  const auto field = [&bytes](std::size_t index) -> std::uint32_t {
    const std::size_t at = index * 4;
    if (at + 4 > bytes.size()) return 0;
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
  };
  const std::uint32_t header = field(0), width = field(4), height = field(5), bits = field(11), line = field(12);
  const std::uint32_t colours = field(19);
  const std::size_t start = std::size_t(header) + std::size_t(colours) * 12;
  if (bits != 32 || width == 0 || height == 0 || start + std::size_t(line) * height > bytes.size()) return {};
  return QImage(bytes.data() + start, int(width), int(height), int(line), QImage::Format_RGB32).copy();
}

// A whole file in one read (empty when there is none).
std::vector<unsigned char> read_bytes(const fs::path& file) {
  std::error_code error;
  const auto size = file.empty() ? 0 : fs::file_size(file, error);
  std::vector<unsigned char> bytes(error ? 0 : size);
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) bytes.clear();
  return bytes;
}

bool save_framebuffer(const fs::path& framebuffer, const fs::path& png) {
  const QImage picture = framebuffer_image(read_bytes(framebuffer));
  return !picture.isNull() && picture.save(QString::fromStdString(png.string()), "PNG");
}

class Watchdog {
 public:
  explicit Watchdog(StepLog& log, fs::path framebuffer)
      : log_(log), framebuffer_(std::move(framebuffer)), thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void arm(const std::string& step, std::chrono::seconds limit, fs::path shot) {
    std::lock_guard<std::mutex> lock(mutex_);
    step_ = step;
    shot_ = std::move(shot);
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
      if (!framebuffer_.empty() && save_framebuffer(framebuffer_, shot_)) log_.line("  the screen then: " + shot_.string());
      std::fflush(nullptr);
      _exit(1);
    }
  }

  StepLog& log_;
  fs::path framebuffer_;
  fs::path shot_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string step_;
  std::chrono::seconds limit_{0};
  Clock::time_point deadline_;
  bool armed_ = false;
  bool stop_ = false;
  std::thread thread_;
};

// Writes the screenshots on a thread of its own: the picture is taken at once, the PNG is made while the
// walk goes on.
class ShotWriter {
 public:
  explicit ShotWriter(StepLog& log) : log_(log), thread_([this] { write(); }) {}
  ~ShotWriter() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void add(QImage picture, fs::path file) { push({std::move(picture), {}, std::move(file)}); }
  // A copy of the virtual display's framebuffer file, made into a picture on the writer's thread.
  void add(std::vector<unsigned char> framebuffer, fs::path file) { push({{}, std::move(framebuffer), std::move(file)}); }

 private:
  struct Shot {
    QImage picture;
    std::vector<unsigned char> framebuffer;
    fs::path file;
  };
  void push(Shot shot) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(shot));
    }
    wake_.notify_all();
  }
  void write() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (queue_.empty()) return;
      Shot shot = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      if (shot.picture.isNull()) shot.picture = framebuffer_image(shot.framebuffer);
      if (!shot.picture.save(QString::fromStdString(shot.file.string()), "PNG")) {
        log_.line("  no screenshot " + shot.file.string());
      }
      lock.lock();
    }
  }

  StepLog& log_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Shot> queue_;
  bool stop_ = false;
  std::thread thread_;
};

class Walk;
Walk* g_walk = nullptr;

struct Step {
  std::string name;
  std::function<void()> act;
  std::function<void()> check = [] {};
  // Longer than the usual limit for a step that waits on another program by design.
  std::chrono::seconds limit{0};
};

// What the walk types or chooses in a dialog (by the dialog's class) before it presses OK: the control is
// named by its object name, else by the text of its label; a line edit takes the text, a combo box the row
// number, a button or a choice "click". "{calving}" stands for a date some months back.
struct Fill {
  std::string dialog;
  std::string control;
  std::string value = "click";
};

class Walk final : public QObject, public ModalDriver, public UserChannel {
 public:
  Walk(const fs::path& program_folder, const fs::path& out, const fs::path& opened, const fs::path& framebuffer,
       std::chrono::seconds limit)
      : program_folder_(fs::absolute(program_folder)), out_(fs::absolute(out)), opened_(fs::absolute(opened)),
        limit_(limit) {
    // Absolute: the program changes the working folder to the problem's.
    fs::create_directories(out_ / "shots");
    log_.open(out_ / "steps.log");
    framebuffer_ = framebuffer;
    watchdog_.emplace(log_, framebuffer);
    shots_.emplace(log_);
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
    dialogs_seen_.push_back(type);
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
    if (auto* choice = qobject_cast<BCHOICE*>(&dialog); choice != nullptr && tick_first_choice_) {
      choice->CHKSELECT();  // the row the list opens on
    }
    if (type == "CB_HSEC" && no_match_question_) {
      fail("a nutrient matching question came for " + dialog.windowTitle().toStdString());
    }
    if (auto* picker = qobject_cast<INR_DDLGSENSITIVESEARCH*>(&dialog); picker != nullptr && !inra_feed_types_.empty()) {
      // Every feed of each type ticked in turn: the ticks of one type stay while the next is listed.
      for (const auto& [kind, group] : inra_feed_types_) {
        picker->ODCCB_YM_TYPE->setCurrentIndex(kind);
        if (group > 0) picker->ODCCB_SOKYEMLER->setCurrentIndex(group);
        picker->PBHSEC();
      }
      inra_feed_types_.clear();
      let_it_paint();
      shot(slug(current_name_) + "-ticked");
      picker->OCCPBEKLE->click();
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
    // This dialog's fills, in order, up to one that ends it (a button that chooses and closes).
    for (auto it = fills_.begin(); it != fills_.end() && dialog.isVisible();) {
      if (it->dialog != type) {
        ++it;
        continue;
      }
      apply(dialog, *it);
      it = fills_.erase(it);
    }
    if (dialog.isVisible()) press_ok(dialog);
  }
  void left_open(QDialog& dialog) override {
    ++left_open_;
    note("  " + class_of(dialog) + " stayed open after OK; cancelled");
  }

  // UserChannel: every box is read, then shown for real and answered by drive().
  BoxAnswer message(const MessageBoxSpec& box) override {
    std::string text = box.text;
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    note("  box \"" + box.caption + "\": " + text);
    boxes_seen_.push_back(box.text);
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
    if (!yes_to_.empty() && text.find(yes_to_) != std::string::npos) shown.default_answer = BoxAnswer::Yes;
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
    int planned = 0;
    for (const fs::path& example : examples) {
      const std::string name = example.stem().string();
      if (!only.empty() && name.find(only) == std::string::npos) continue;
      // The second half of the examples with the main window maximised: another MDI area for the
      // windows to fit and the grids to lay out in.
      if (planned++ == 5) {
        steps_.push_back({"maximise the main window", [this] { shell_->showMaximized(); }, [this] {
                            if (!shell_->isMaximized()) fail("the main window is not maximised");
                          }});
      }
      plan_example(example);
      // The Report menu once, with the first compound feed open.
      if (!reports_done && name == "EXAMPLE1") {
        plan_report_menu(name);
        // The ration evaluation window, with its own menu, once.
        steps_.push_back({name + ": " + caption_of("NRCSAMPLEFEED"),
                          [this] {
                            close_windows();
                            choose("NRCSAMPLEFEED");
                          },
                          [this] {
                            if (visible_windows() == 0) fail("no window opened");
                          }});
        plan_close_windows();
        plan_ratio_of_a_deleted_nutrient();
        reports_done = true;
      }
    }
    plan_new_inra_ration();
    // From the main menu, which stands again once the report pad is closed.
    plan_close_windows();
    steps_.push_back({"File > Exit", [this] { choose("FILEEXIT"); }, [this] {
                        if (shell_->isVisible()) fail("the shell is still open after File > Exit");
                      }});
  }

  void plan_close_windows() {
    steps_.push_back({"close every window", [this] { close_windows(); }, [this] {
                        if (visible_windows() != 0) fail("a window stayed open");
                        if (std::string(shell_->menu()->name) != "EmptyShellMenu") fail("the main menu is not back");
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
                        // The solution section lists every feed of the problem, selected or not.
                        const std::string text = pad->ODCRICHEDIT->toPlainText().toStdString();
                        const std::size_t from = text.find("CURRENT SOLUTION");
                        const std::size_t to = text.find("LIMITATIONS", from == std::string::npos ? 0 : from);
                        if (from == std::string::npos) return fail("the report has no solution section");
                        feeds_.clear();
                        for (const std::string& name : active_problem().AAKTYMADI) {
                          feeds_.push_back(problem_text::trim(name));
                        }
                        expect_feeds("the report's solution", text.substr(from, to == std::string::npos ? to : to - from),
                                     false);
                      }});
    steps_.push_back({name + ": export HTML", [this] { export_as(4); }, [this] { expect_export(".html"); }});
    // The PDF goes through a headless browser, seconds each: a compound feed and a ration show it, every
    // example with ZELK_WALK_PDF=all.
    if (env_or("ZELK_WALK_PDF", "") == "all" || name == "EXAMPLE1" || name == "EXAMPLE MILK RATION") {
      // The browser may take up to its own minute.
      steps_.push_back({name + ": export PDF", [this] { export_as(5); }, [this] { expect_export(".pdf"); },
                        std::chrono::seconds(90)});
    }
  }

  // In the nutrient and ratio window over the open compound feed: a ratio added in the ratio pane (the
  // first nutrient offered over the next), one of its nutrients deleted in the nutrient pane, Exit. No
  // ratio of the deleted nutrient may reach the problem.
  void plan_ratio_of_a_deleted_nutrient() {
    steps_.push_back({"a ratio added, then its nutrient deleted", [this] {
                        close_windows();
                        ratio_nutrient_.clear();
                        if (!OAKTSERVER || !offered("BM_BMO_GIR")) return note("  no problem open to try it on");
                        choose("BM_BMO_GIR");
                        BBM_BMO_WIN* w = open_window<BBM_BMO_WIN>();
                        if (w == nullptr) return fail("the nutrient and ratio window did not open");
                        SUB_FORM_BMO& ratios = *w->ratio_pane();
                        const std::size_t before = ratios.rows().size();
                        constexpr int kAddRatio = 28832;
                        tick_first_choice_ = true;
                        ratios.run_menu_item(kAddRatio);
                        tick_first_choice_ = false;
                        if (ratios.rows().size() != before + 1) return fail("no ratio was added");
                        const std::string numerator = problem_text::trim(ratios.rows().back()[ratio_col::BMONAME1]);
                        const std::string denominator = problem_text::trim(ratios.rows().back()[ratio_col::BMONAME2]);
                        note("  added " + numerator + "/" + denominator);
                        // The rows the window keeps (it refuses to delete them) are not tried.
                        const bool kept = denominator == "DM" || denominator == "DMI" || denominator == "WEIGHT";
                        ratio_nutrient_ = kept ? numerator : denominator;
                        const std::vector<std::string>& names = active_problem().AAKTBMADI;
                        const auto at = std::find(names.begin(), names.end(), ratio_nutrient_);
                        if (at == names.end()) return fail(ratio_nutrient_ + " is not among the nutrients");
                        w->nutrient_pane()->grid()->go_to(static_cast<int>(at - names.begin()) + 1);
                        yes_to_ = "The selected nutrient is being deleted!";
                        w->nutrient_pane()->PBSIL();
                        yes_to_.clear();
                        let_it_paint();
                        shot("ratio-nutrient-deleted");
                        w->PBCIKIS_BUTTON->click();
                      },
                      [this] {
                        if (ratio_nutrient_.empty()) return;
                        const std::vector<std::string>& names = active_problem().AAKTBMADI;
                        if (std::find(names.begin(), names.end(), ratio_nutrient_) != names.end()) {
                          return fail(ratio_nutrient_ + " was not deleted");
                        }
                        for (const CellRow& row : active_problem().AAKTBMO) {
                          for (int c : {ratio_col::BMONAME1, ratio_col::BMONAME2}) {
                            if (problem_text::trim(row[c]) == ratio_nutrient_) {
                              fail("the problem keeps a ratio of the deleted " + ratio_nutrient_);
                            }
                          }
                        }
                      }});
    plan_close_windows();
  }

  // A new INRA ration as a new user makes it: File > New, the requirements of a dairy cow from the
  // nutrient window (its animal description offered at once), Add Feed Ing. on the INRA library as it
  // ships (without feeds: the program says where feeds are entered), three feeds typed into the library,
  // the feeds of three types added through the INRA feed picker, Solution > Optimal. No nutrient matching
  // question may come, and every requirement row stays.
  void plan_new_inra_ration() {
    steps_.push_back({"File > New: an INRA ration",
                      [this] {
                        close_windows();
                        fills_ = {{"YENIDOSYAWINDOW", "CBFTIPI", "2"},       {"YENIDOSYAWINDOW", "CB_VTSYS", "1"},
                                  {"YENIDOSYAWINDOW", "SLE_KR_KOD", "INRA1"}, {"YENIDOSYAWINDOW", "SLE_KR_ADI", "Walk cow"},
                                  {"YENIDOSYAWINDOW", "DOSYAADILINE", "WALKCOW"}};
                        choose("YENIDOSYAGIR");
                      },
                      [this] {
                        for (const Fill& fill : fills_) fail(fill.dialog + " never came for " + fill.control);
                        fills_.clear();
                        if (!OAKTSERVER || active_problem().NREQSYSTEM != 2) fail("no INRA ration is open");
                        if (open_window<BBM_GIR_WIN>() == nullptr) fail("the nutrient window did not open first");
                      }});
    steps_.push_back({"INRA ration: NRQ Estimation, a dairy cow",
                      [this] {
                        no_match_question_ = true;
                        BBM_GIR_WIN* w = open_window<BBM_GIR_WIN>();
                        if (w == nullptr) return fail("the nutrient window is not open");
                        fills_ = {{"inra::INRA_TYPE_SELECT_DLG", "RB_SVINEK"},
                                  {"inra::SVEREN_INEK_DLG", "SLE_AGIRLIK", "650"},
                                  {"inra::SVEREN_INEK_DLG", "SLE_SVERIM", "30"},
                                  {"inra::SVEREN_INEK_DLG", "SLE_WOL", "20"}};
                        w->PBBM_REQ_CALC->click();
                      },
                      [this] {
                        for (const Fill& fill : fills_) fail(fill.dialog + " never came for " + fill.control);
                        fills_.clear();
                        requirement_rows_ = active_problem().AAKTBMADI;
                        if (requirement_rows_.size() <= 2) fail("the requirements were not handed over");
                        BBM_GIR_WIN* w = open_window<BBM_GIR_WIN>();
                        if (w == nullptr) return fail("the nutrient window closed");
                        if (!w->PBHTANIM->isEnabled()) fail("\"Anim. Def.\" is greyed after the hand-over");
                        if (!w->pane()->menu_item_enabled(menu_id::kAnimalDefinitions)) {
                          fail("\"Animal Definations\" is greyed after the hand-over");
                        }
                      }});
    steps_.push_back({"INRA ration: Add Feed Ing. on the library as it ships", [this] { add_feed_in_the_feed_window(); },
                      [this] {
                        if (std::find(dialogs_seen_.begin(), dialogs_seen_.end(), "INR_DDLGSENSITIVESEARCH") !=
                            dialogs_seen_.end()) {
                          fail("the INRA feed picker opened on a library without feeds");
                        }
                        const bool said = std::any_of(boxes_seen_.begin(), boxes_seen_.end(), [](const std::string& t) {
                          return t.find("The INRA-2018 feed library has no feed ingredients yet...") != std::string::npos &&
                                 t.find("Reference Matrices > Select a Matrix > INRA-2018") != std::string::npos;
                        });
                        if (!said) fail("nothing said that the INRA library has no feeds, nor where to enter them");
                        if (!active_problem().AAKTYMADI.empty()) fail("feeds came into the ration");
                        if (active_problem().AAKTBMADI != requirement_rows_) fail("requirement rows were lost");
                      }});
    steps_.push_back({"INRA library: three feeds typed in", [this] {
                        if (const std::string failed = test::append_inra_feeds(); !failed.empty()) {
                          fail(failed + " could not be written into the INRA library");
                        }
                      }});
    steps_.push_back({"INRA ration: feeds added from the library",
                      [this] {
                        // Roughage: silages; concentrate: grain feeds; mineral.
                        inra_feed_types_ = {{1, 2}, {2, 2}, {3, 0}};
                        add_feed_in_the_feed_window();
                      },
                      [this] {
                        if (!inra_feed_types_.empty()) fail("the INRA feed picker never came");
                        inra_feed_types_.clear();
                        if (active_problem().AAKTYMADI.size() != 3) {
                          fail(std::to_string(active_problem().AAKTYMADI.size()) + " feeds in the ration, not 3");
                        }
                        if (active_problem().AAKTBMADI != requirement_rows_) fail("requirement rows were lost");
                      }});
    steps_.push_back({"INRA ration: Solution > Optimal",
                      [this] {
                        close_windows();
                        choose("COZUM");
                      },
                      [this] {
                        no_match_question_ = false;
                        if (open_pad() == nullptr) fail("no report pad opened");
                        if (G_COZUM_DURUM != "E") fail("the ration has no optimal solution (" + G_COZUM_DURUM + ")");
                        if (active_problem().AAKTBMADI != requirement_rows_) fail("requirement rows were lost");
                      }});
    plan_close_windows();
  }



  // "Add Feed Ing." in the feed window, opened afresh from the menu.
  void add_feed_in_the_feed_window() {
    close_windows();
    choose("YM_GIRIS");
    BYM_GIR_WIN* w = open_window<BYM_GIR_WIN>();
    if (w == nullptr) return fail("the feed window did not open");
    w->PBYMEKLE_BUTTON->click();
  }

  // The open child window of a class, if any.
  template <class Window>
  Window* open_window() const {
    for (QMdiSubWindow* window : shell_->mdi()->subWindowList()) {
      if (auto* w = qobject_cast<Window*>(window->widget()); w != nullptr && window->isVisible()) return w;
    }
    return nullptr;
  }

  void plan_report_menu(const std::string& example) {
    struct Item {
      const char* name;
      const char* command;
      std::vector<Fill> fills;
      bool in_pad = true;  // the report shows at once; else Report Editor/Viewer shows it
    };
    // The animals of the estimates, each described well enough for its model to report.
    const std::vector<Item> items = {
        {"Active Matrix", "AMATREPORT", {}, false},
        {"Raw Material Price List", "HMFIATLIST", {}, false},
        {"NRC 1989 growing cattle", "NREQESTIMATE",
         {{"NRCSIMSECIM_DLG", "CB_NRC89"}, {"nrc::GROWCATLEDW", "SLECANAG", "300"},
          {"nrc::GROWCATLEDW", "SLEBAGKAZ", "700"}}},
        {"NRC 2001 dairy calf", "NREQESTIMATE",
         {{"NRCSIMSECIM_DLG", "CB_NRC_S2001"}, {"nrc::NRDCATLE2001", "Animal type:", "3"},
          {"nrc::NRDCATLE2001", "Desired weight gain (g/day):", "400"},
          {"nrc::NRDCATLE2001", "Live weight (kg):", "45.0"}}},
        {"NRC 2001 beef, young", "NREQESTIMATE",
         {{"NRCSIMSECIM_DLG", "CB_NRC_B2001"}, {"nrc::BC_GROWFINISH_TAB", "Age (month):", "10"},
          {"nrc::BC_GROWFINISH_TAB", "Live weight (kg):", "300"},
          {"nrc::BC_GROWFINISH_TAB", "Adult weight / End of fattening weight (kg):", "600"},
          {"nrc::BC_GROWFINISH_TAB", "Desired LW gain (kg/day):", "1.2"}}},
        {"INRA dairy cow", "INRA_NUT_REQ_REP",
         {{"inra::INRA_TYPE_SELECT_DLG", "RB_SVINEK"}, {"inra::SVEREN_INEK_DLG", "SLE_AGIRLIK", "650"},
          {"inra::SVEREN_INEK_DLG", "SLE_SVERIM", "30"}, {"inra::SVEREN_INEK_DLG", "SLE_WOL", "20"}}},
        {"INRA beef cow", "INRA_NUT_REQ_REP",
         {{"inra::INRA_TYPE_SELECT_DLG", "RB_BCOW"}, {"inra::BEEF_COW_WIND", "SLE_BW", "650"},
          {"inra::BEEF_COW_WIND", "SLE_CAA", "0"}, {"inra::BEEF_COW_WIND", "SLE_MY", "8"},
          {"inra::BEEF_COW_WIND", "SLE_DG", "0"}, {"inra::BEEF_COW_WIND", "SLE_BDT", "{calving}"}}},
        {"INRA growing cattle", "INRA_NUT_REQ_REP",
         {{"inra::INRA_TYPE_SELECT_DLG", "RB_BEEFCATLE"}, {"inra::GF_ANIDESC_DLG", "SLE_AAGE", "1.23"},
          {"inra::GF_ANIDESC_DLG", "SLE_AGIRLIK", "400"}, {"inra::GF_ANIDESC_DLG", "SLE_ADG", "1.5"}}},
        {"INRA cull cow", "INRA_NUT_REQ_REP", {{"inra::INRA_TYPE_SELECT_DLG", "RB_CULCOW"}}},
        {"INRA dairy ewe", "INRA_NUT_REQ_REP",
         {{"inra::INRA_TYPE_SELECT_DLG", "RB_SUTEWE"}, {"inra::DAIRY_OR_GFINS_DLG", "PB_SEWE"},
          {"inra::SEWE_SD_DLG", "SLE_LW", "70"}, {"inra::SEWE_SD_DLG", "SLE_BWADU", "75"},
          {"inra::SEWE_SD_DLG", "SLE_MY", "2"}, {"inra::SEWE_SD_DLG", "SLE_DIM", "28"},
          {"inra::SEWE_SD_DLG", "SLE_WBL", "20"}, {"inra::SEWE_SD_DLG", "SLE_ADGLIT", "0.5"}}},
        {"INRA lamb", "INRA_NUT_REQ_REP",
         {{"inra::INRA_TYPE_SELECT_DLG", "RB_SUTEWE"}, {"inra::DAIRY_OR_GFINS_DLG", "PB_GROW_FINISH"}}},
        {"INRA dairy goat", "INRA_NUT_REQ_REP",
         {{"inra::INRA_TYPE_SELECT_DLG", "RB_MILKGOAT"}, {"inra::SVEREN_GROW_DLG", "PB_SVEREN"},
          {"inra::DAIRY_GOAT_DWIND", "SLE_AGE", "36"}, {"inra::DAIRY_GOAT_DWIND", "SLE_LW", "60"},
          {"inra::DAIRY_GOAT_DWIND", "SLE_MY", "3"}, {"inra::DAIRY_GOAT_DWIND", "SLE_WOL", "10"},
          {"inra::DAIRY_GOAT_DWIND", "SLE_DG", "0"}, {"inra::DAIRY_GOAT_DWIND", "SLE_KONMIK", "0.8"},
          {"inra::DAIRY_GOAT_DWIND", "SLE_CP", "160"}, {"inra::DAIRY_GOAT_DWIND", "CB_GESTNO", "2"}}},
        {"INRA young goat", "INRA_NUT_REQ_REP",
         {{"inra::INRA_TYPE_SELECT_DLG", "RB_MILKGOAT"}, {"inra::SVEREN_GROW_DLG", "PB_BGENC"},
          {"inra::GROW_YGOAT_WIND", "SLE_AGE", "4"}, {"inra::GROW_YGOAT_WIND", "SLE_LW", "20"},
          {"inra::GROW_YGOAT_WIND", "SLE_ADG", "0.15"}, {"inra::GROW_YGOAT_WIND", "SLE_BWADU", "60"}}},
    };
    for (const Item& item : items) {
      steps_.push_back({example + ": Report > " + item.name,
                        [this, item] {
                          close_windows();
                          fills_ = item.fills;
                          report_written_ = report_time();
                          left_open_ = 0;
                          choose(item.command);
                        },
                        [this, item] {
                          for (const Fill& fill : fills_) fail(fill.dialog + " never came for " + fill.control);
                          fills_.clear();
                          if (left_open_ > 0) fail("a dialog refused its OK and was cancelled");
                          // Each item ends in a report: a file written, shown in a pad.
                          if (report_time() == report_written_) fail("no report was written");
                          else if (item.in_pad && open_pad() == nullptr) fail("the report is not shown in a pad");
                        }});
      if (!item.in_pad) {
        steps_.push_back({example + ": Results > Report Editor/Viewer", [this] { choose("CURRENTVIEWER"); }, [this] {
                            if (open_pad() == nullptr) fail("the last report is not shown in a pad");
                          }});
      }
    }
  }

  // When the last report file was written (none: the epoch).
  static fs::file_time_type report_time() {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(CSONRAPDOSYA, error);
    return error ? fs::file_time_type{} : written;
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
    if (extension == ".html") {
      std::ifstream in(file, std::ios::binary);
      expect_feeds("the HTML page", std::string(std::istreambuf_iterator<char>(in), {}), true);
    } else if (extension == ".pdf") {
      const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
      if (reader.isEmpty()) return note("  no pdftotext to read the PDF with");
      QProcess process;
      process.start(reader, {QString::fromStdString(file.string()), QStringLiteral("-")});
      if (!process.waitForFinished(20000) || process.exitCode() != 0) return fail("pdftotext could not read " + file.string());
      expect_feeds("the PDF", process.readAllStandardOutput().toStdString(), false);
    }
  }

  // Every feed of the problem is named in `text` (on a page, as the page writes it); a name wrapped in a
  // table cell counts, so runs of white space compare as one space.
  void expect_feeds(const std::string& where, const std::string& text, bool html) {
    const auto squeeze = [](const std::string& in) {
      std::string out;
      for (char c : in) {
        const bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (space && (out.empty() || out.back() == ' ')) continue;
        out += space ? ' ' : c;
      }
      return out;
    };
    const std::string squeezed = squeeze(text);
    std::string missing;
    for (const std::string& feed : feeds_) {
      const std::string name = squeeze(html ? TURKCETOENTITY(html_escape(feed)) : feed);
      if (squeezed.find(name) == std::string::npos) missing += (missing.empty() ? "" : ", ") + feed;
    }
    if (feeds_.empty()) fail("no feeds to look for in " + where);
    else if (!missing.empty()) fail(where + " leaves out " + missing);
  }

  // The controls a fill names: by object name, else the fields of the labels with that text.
  static std::vector<QWidget*> controls_of(QDialog& dialog, const QString& name) {
    if (auto* named = dialog.findChild<QWidget*>(name)) return {named};
    std::vector<QWidget*> found;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      QString text = label->text();
      text.remove('&');
      if (text != name) continue;
      if (label->buddy() != nullptr) {
        found.push_back(label->buddy());
        continue;
      }
      for (QFormLayout* form : dialog.findChildren<QFormLayout*>()) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(label, &row, &role);
        if (row < 0) continue;
        if (QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole); field != nullptr && field->widget()) {
          found.push_back(field->widget());
        }
      }
    }
    return found;
  }
  void apply(QDialog& dialog, const Fill& fill) {
    QString value = QString::fromStdString(fill.value);
    if (value == "{calving}") value = QDate::currentDate().addMonths(-3).toString(QStringLiteral("dd/MM/yy"));
    int filled = 0;
    for (QWidget* control : controls_of(dialog, QString::fromStdString(fill.control))) {
      if (!control->isEnabled()) continue;
      if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(value);
        // Leaving the field, as Tab does, lets the dialog tidy the number.
        emit edit->editingFinished();
      } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        list->setCurrentIndex(value.toInt());
        emit list->activated(value.toInt());
      } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
      } else {
        continue;
      }
      ++filled;
      if (!dialog.isVisible()) break;
    }
    if (filled == 0) fail(class_of(dialog) + " has no enabled " + fill.control);
  }

  // OK pressed as the user presses it: the dialog's default button, else the one that says OK or Save.
  void press_ok(QDialog& dialog) {
    QAbstractButton* ok = nullptr;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (!button->isEnabled() || !button->isVisible()) continue;
      if (auto* push = qobject_cast<QPushButton*>(button); push != nullptr && push->isDefault()) {
        ok = button;
        break;
      }
      QString text = button->text();
      text.remove('&');
      const QString name = button->objectName();
      const bool says_ok = text.compare("OK", Qt::CaseInsensitive) == 0 || text == "Okey" || text == "Save" ||
                           name.contains("TAMAM") || name.contains("KAYDET");
      if (ok == nullptr && says_ok) ok = button;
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
    dialogs_seen_.clear();
    boxes_seen_.clear();
    {
      std::lock_guard<std::mutex> lock(warnings_mutex_);
      warnings_.clear();
    }
    started_ = Clock::now();
    watchdog_->arm(current_label_, std::max(limit_, step.limit),
                   out_ / "shots" / (std::string(number) + "-" + slug(step.name) + "-frozen.png"));
    log_.line(current_label_ + "  (at " + seconds(started_ - begun_) + ")");
    step.act();
    // Back in the event loop now; the step ends when the loop runs dry.
    waiting_ = Waiting::FirstIdle;
  }

  // The main loop has nothing left to do. Once more after a round trip to the X server, so that what the
  // window system sent back (exposures, placements) has been handled too.
  void about_to_block() {
    if (waiting_ == Waiting::None || QThread::currentThread()->loopLevel() != 1) return;
    if (waiting_ == Waiting::FirstIdle) {
      waiting_ = Waiting::None;
      QTimer::singleShot(0, this, [this] {
        QGuiApplication::sync();
        waiting_ = Waiting::SecondIdle;
      });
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
    // Which step first marks the open problem as changed (the program asks to save it at the next
    // open or at exit): for the reader of the log.
    const bool marked = OAKTSERVER && active_problem().asks_to_save();
    if (marked && !marked_) {
      const ActiveProblem& p = active_problem();
      std::string flags;
      for (const auto& [flag, name] : std::initializer_list<std::pair<bool, const char*>>{
               {p.LYMCHG, "feeds"}, {p.LYMLISTCHG, "feed list"}, {p.LYMMANCHG, "manual amounts"},
               {p.LBMCHG, "nutrients"}, {p.LBMOCHG, "nutrient ratios"}, {p.LGRPCHG, "feed groups"},
               {p.LMATCHG, "matrix"}, {p.LPARMCHG, "parameters"}, {p.LBAZCHG, "basis"}}) {
        if (flag) flags += std::string(flags.empty() ? "" : ", ") + name;
      }
      note("  the problem is marked as changed from here on (" + flags + ")");
    }
    marked_ = marked;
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
    shots_.reset();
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
    // Its exposure comes back from the server after a round trip; the paint it asks for is a posted event.
    QGuiApplication::sync();
    QCoreApplication::processEvents();
  }
  void shot(const std::string& name) {
    char number[8];
    std::snprintf(number, sizeof number, "%03zu", next_);
    const fs::path file = out_ / "shots" / (std::string(number) + "-" + name + ".png");
    // Everything drawn so far is on the server's screen once it has answered.
    QGuiApplication::sync();
    if (std::vector<unsigned char> bytes = read_bytes(framebuffer_); !bytes.empty()) {
      return shots_->add(std::move(bytes), file);
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) shots_->add(screen->grabWindow(0).toImage(), file);
  }

  enum class Waiting { None, FirstIdle, SecondIdle };

  fs::path program_folder_;
  fs::path out_;
  fs::path opened_;
  fs::path framebuffer_;
  std::chrono::seconds limit_;
  StepLog log_;
  std::optional<Watchdog> watchdog_;
  std::optional<ShotWriter> shots_;
  QtUserChannel real_;
  QVAPP qvapp_;
  std::unique_ptr<SSHELLWINDOW> shell_;

  const Clock::time_point begun_ = Clock::now();
  std::deque<Step> steps_;
  std::size_t next_ = 0;
  std::string current_name_;
  std::string current_label_;
  Clock::time_point started_;
  Waiting waiting_ = Waiting::None;
  int step_failures_ = 0;
  int dialogs_in_step_ = 0;
  std::vector<std::string> dialogs_seen_;  // the classes of the running step's dialogs
  std::vector<std::string> boxes_seen_;    // the texts of its boxes
  std::vector<std::string> failures_;
  std::mutex warnings_mutex_;
  std::vector<std::string> warnings_;

  // What the running step expects of the user.
  std::string open_file_;
  std::vector<Fill> fills_;
  int left_open_ = 0;
  bool marked_ = false;
  fs::file_time_type report_written_;
  bool chose_ = false;
  std::size_t opened_before_ = 0;
  std::vector<std::string> feeds_;  // of the problem just solved
  std::string yes_to_;              // a question the running step answers Yes
  std::string ratio_nutrient_;      // the nutrient whose ratio was added, then deleted
  bool no_match_question_ = false;  // a nutrient matching question fails the step
  bool tick_first_choice_ = false;  // a one-choice list is answered with the row it opens on
  std::vector<std::pair<int, int>> inra_feed_types_;  // the type and group lines the INRA picker ticks
  std::vector<std::string> requirement_rows_;  // of the INRA ration, after the estimation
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
  Walk walk(program, out, env_or("ZELK_WALK_OPENED", out + "/opened.txt"), env_or("ZELK_WALK_FRAMEBUFFER", ""),
            limit);
  g_walk = &walk;
  const zelk::ScopedUserChannel channel(walk);
  zelk::install_modal_driver(&walk);
  walk.start();
  const int code = app.exec();
  zelk::install_modal_driver(nullptr);
  g_walk = nullptr;
  return code;
}
