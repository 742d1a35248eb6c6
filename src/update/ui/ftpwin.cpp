/*
 * Builds and runs the modal update window. Two list views show the local setup folder and the
 * current folder of a remote session, and buttons connect, fetch the setup archive, delete a local
 * file and save the connection settings. MYLISTVIEW keeps its own copy of the rows it shows, so
 * selection, sorting and lookups read the data rather than the widget text. FTPWIN holds one
 * session at a time, recreated as FTPS or HTTPS on each connect. Every button and menu slot goes
 * through guarded, and the flags connected_ and busy_ decide which controls are usable. Closing
 * during a download sets cancel_, which the progress callback reads to stop the transfer.
 */
#include "update/ui/ftpwin.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <ctime>
#include <filesystem>

#include "core/folders.h"
#include "core/messages.h"
#include "platform/channel/user_channel.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/resource_images.h"
#include "update/net/update_sessions.h"
#include "update/transfer_settings.h"
#include "update/update_environment.h"

namespace zelk {
namespace fs = std::filesystem;
namespace {

// The length ADJUSTNAME is asked to fit folder paths into before they are shown in the two folder
// fields.
constexpr int kFolderFieldLimit = 40;
const QColor kWindowBrush(172, 174, 247);

const char* const kColumnCaptions[] = {"File Name", "Type", "Size", "Date", "Time", "Attr."};
// Starting width of each of the six columns in average characters. list_view adds four more to
// each, so 8 becomes 12 average-character widths.
constexpr int kColumnChars[] = {8, 4, 7, 6, 6, 3};

// A plain box without owner and with OK only, as the window shows all its messages.
void plain_box(const std::string& text, const std::string& caption, BoxIcon icon = BoxIcon::None) {
  MessageBoxSpec box;
  box.caption = caption;
  box.text = text;
  box.icon = icon;
  user_channel().message(box);
}

QLabel* label(QWidget* dialog, const char* name, const char* text, const DialogUnitRect& at, bool bold = false) {
  auto* l = placed(dialog, name, at, new QLabel(QString::fromUtf8(text), dialog));
  if (bold) l->setFont(resource_font("MS Sans Serif", 8, true));
  return l;
}

QLineEdit* edit(QWidget* dialog, const char* name, const DialogUnitRect& at) {
  return placed(dialog, name, at, new QLineEdit(dialog));
}

QPushButton* button(QWidget* dialog, const char* name, const char* text, const char* tip, const DialogUnitRect& at) {
  auto* b = placed(dialog, name, at, new QPushButton(QString::fromUtf8(text), dialog));
  b->setToolTip(QString::fromUtf8(tip));
  b->setAutoDefault(false);
  return b;
}

QTreeWidget* list_view(QWidget* dialog, const char* name, const DialogUnitRect& at) {
  auto* view = placed(dialog, name, at, new QTreeWidget(dialog));
  view->setRootIsDecorated(false);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setAllColumnsShowFocus(true);
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  QStringList captions;
  for (const char* caption : kColumnCaptions) captions << QString::fromUtf8(caption);
  view->setHeaderLabels(captions);
  view->header()->setSectionsClickable(true);
  view->header()->setSortIndicatorShown(false);
  const int unit = average_char_width(dialog_font());
  for (int c = 0; c < 6; ++c) view->setColumnWidth(c, kColumnChars[c] * unit + 4 * unit);
  view->headerItem()->setTextAlignment(2, Qt::AlignRight);
  return view;
}

// The modification date of a file in local time; the empty date when it cannot be read.
ListingDate file_date(const std::string& path) {
  struct stat info {};
  // A path that cannot be stat'ed gives the empty date, which GUNCELMI treats as "no date".
  if (::stat(path.c_str(), &info) != 0) return {};
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

// ---------------------------------------------------------------- MYLISTVIEW

MYLISTVIEW::MYLISTVIEW(QTreeWidget* view) : view_(view) {
  // The header section index is looked up in kListColumns, so that table must follow the order of
  // the six captions.
  QObject::connect(view_->header(), &QHeaderView::sectionClicked, view_,
                   [this](int section) { COLUMNNAME(kListColumns[section]); });
}

void MYLISTVIEW::FILLUSING(const std::vector<ListingRow>& rows) {
  // The rows are copied into rows_, and every later lookup uses that copy.
  rows_ = rows;
  show_rows();
}

void MYLISTVIEW::show_rows() {
  view_->clear();
  for (const ListingRow& row : rows_) {
    auto* item = new QTreeWidgetItem(view_);
    for (int c = 0; c < 6; ++c) item->setText(c, QString::fromStdString(list_cell(row, kListColumns[c])));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
  // The cells decide the widths (at least the caption's); the list scrolls sideways when they need more.
  for (int c = 0; c < 6; ++c) {
    // The +16 leaves room beyond the caption's text. The larger of the content width and this
    // width wins, so a column never shrinks below its caption.
    const int caption = view_->header()->fontMetrics().horizontalAdvance(view_->headerItem()->text(c)) + 16;
    view_->resizeColumnToContents(c);
    view_->setColumnWidth(c, std::max(view_->columnWidth(c), caption));
  }
}

// Items are numbered from 1, and 0 means none. A current item that is not selected also counts as
// none.
int MYLISTVIEW::CURRENTITEMNO() const {
  const QTreeWidgetItem* item = view_->currentItem();
  if (item == nullptr || !item->isSelected()) return 0;
  return view_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1;
}

// Any number outside 1..count clears both the selection and the current item, so 0 deselects.
void MYLISTVIEW::CURRENTITEMNO(int number) {
  view_->clearSelection();
  if (number < 1 || number > view_->topLevelItemCount()) {
    view_->setCurrentItem(nullptr);
    return;
  }
  view_->setCurrentItem(view_->topLevelItem(number - 1));
  view_->topLevelItem(number - 1)->setSelected(true);
}

std::string MYLISTVIEW::GETITEMVALUE() const {
  const int n = CURRENTITEMNO();
  // Index n-1 is valid because show_rows creates exactly one item per row of rows_, in the same
  // order.
  return n == 0 ? std::string() : rows_[static_cast<std::size_t>(n - 1)].name;
}

ListingDate MYLISTVIEW::GETITEMDATE() const {
  const int n = CURRENTITEMNO();
  return n == 0 ? ListingDate{} : rows_[static_cast<std::size_t>(n - 1)].date;
}

std::string MYLISTVIEW::GETITEMTIME() const {
  const int n = CURRENTITEMNO();
  return n == 0 ? std::string() : rows_[static_cast<std::size_t>(n - 1)].time;
}

// The selected name is remembered, sort_ is updated by the click and rows_ is re-sorted. Being
// stable, the sort keeps equal rows in their previous order. After the redraw the row with the
// same name is reselected; with duplicate names the last one wins, and with nothing selected
// nothing is.
void MYLISTVIEW::COLUMNNAME(ListColumn column) {
  const std::string selected = GETITEMVALUE();
  sort_.click(column);
  std::stable_sort(rows_.begin(), rows_.end(),
                   [this](const ListingRow& a, const ListingRow& b) { return sort_.compare(a, b) < 0; });
  show_rows();
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (!selected.empty() && rows_[i].name == selected) CURRENTITEMNO(static_cast<int>(i) + 1);
}

// ---------------------------------------------------------------- FTPWIN

FTPWIN::FTPWIN(QWidget* owner)
    : QDialog(owner, kDialogFrameFlags | Qt::WindowMinimizeButtonHint),
      kLocalFolder(linux_folder_for(kSetupFolder)),
      kSetupFile(kWindowSetupFile) {
  // build must come first, because set_connected_state and READSETUP use its widgets. Without a
  // settings file the defaults from build stay.
  build();
  set_connected_state(false);
  settings_file_ = (fs::path(program_data_dir) / kFtpSettingsFile).string();
  if (fs::exists(settings_file_)) READSETUP();
  std::error_code error;
  // An error creating the folder is ignored here; FILLLOCALBOX falls back if the folder is
  // unusable.
  fs::create_directories(kLocalFolder, error);
  FILLLOCALBOX(kLocalFolder, true);
  FTPCONNECT_BUTTON->setFocus();
}

FTPWIN::~FTPWIN() = default;

void FTPWIN::build() {
  setModal(true);
  // The window size is given in dialog units, so it scales with the dialog font.
  size_dialog_in_dialog_units(*this, 420, 277);
  setWindowTitle(QStringLiteral("Program Update Interface"));
  setWindowIcon(resource_icon("ZEKMAIN"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kWindowBrush);
  setPalette(palette);
  setAutoFillBackground(true);

  label(this, "FIXEDTEXT4", "Server:", {8, 10, 32, 10});
  FTPSERVER_EDIT = edit(this, "FTPSERVER", {42, 8, 150, 12});
  FTPSERVER_EDIT->setPlaceholderText(QStringLiteral("host[:port]"));
  label(this, "FIXEDTEXT7", "Proxy:", {200, 10, 26, 10});
  FTPPROXY_EDIT = edit(this, "FTPPROXY", {230, 8, 108, 12});
  label(this, "FIXEDTEXT5", "User:", {8, 26, 32, 10});
  FTPUSER_EDIT = edit(this, "FTPUSER", {42, 24, 150, 12});
  label(this, "FIXEDTEXT6", "Pasword:", {200, 26, 30, 10});
  FTPPASSWORD_EDIT = edit(this, "FTPPASSWORD", {230, 24, 108, 12});
  FTPPASSWORD_EDIT->setEchoMode(QLineEdit::Password);
  USEHTTP = placed(this, "USEHTTP", {42, 42, 90, 10}, new QCheckBox(QStringLiteral("Use HTTP"), this));
  FTPCONNECT_BUTTON = button(this, "FTPCONNECT", "Connect to Sever", "Connect to server for update", {346, 7, 66, 15});
  FTPDISCONNECT_BUTTON = button(this, "FTPDISCONNECT", "Disconnect", "Disconnect", {346, 25, 66, 15});
  SAVESETUP_BUTTON = button(this, "SAVESETUP", "&Save Settings", "Save current settings", {346, 43, 66, 15});
  label(this, "FIXEDTEXT10", "Status:", {8, 64, 32, 10});
  FTPSTATUS_TEXT = label(this, "FTPSTATUS", "No connection", {42, 64, 296, 10}, true);
  FTPSTATUS_TEXT->setTextFormat(Qt::PlainText);
  FTPGUNCELLE_BUTTON = button(this, "FTPGUNCELLE", "Get Updates", "Get updates", {346, 61, 66, 15});
  FTPBAR = placed(this, "FTPBAR", {8, 80, 404, 8}, new QProgressBar(this));
  FTPBAR->setTextVisible(false);
  // The bar runs in thousandths; the progress callback in GETLOWLEVEL scales to this range.
  FTPBAR->setRange(0, 1000);
  FTPBAR->setValue(0);
  // Each folder field runs the width of its list, so a folder shortened to 40 characters shows whole.
  label(this, "FIXEDTEXT8", "Local Files:", {8, 93, 100, 10}, true);
  LOCALDIR_EDIT = edit(this, "LOCALDIR", {8, 104, 200, 12});
  LOCALDIR_EDIT->setEnabled(false);
  LOCALDIR_EDIT->setFont(resource_font("MS Sans Serif", 8, true));
  label(this, "FIXEDTEXT9", "Remote Files:", {212, 93, 100, 10}, true);
  CURDIR_EDIT = edit(this, "CURDIR", {212, 104, 200, 12});
  CURDIR_EDIT->setFont(resource_font("MS Sans Serif", 8, true));
  // Default remote folder; READSETUP replaces it only with a non-empty stored folder.
  CURDIR_EDIT->setText(QStringLiteral("public_html"));
  LOCALBOX = list_view(this, "LOCALBOX", {8, 120, 200, 130});
  FILEBOX = list_view(this, "FILEBOX", {212, 120, 200, 130});
  OKBUTTON_BUTTON = button(this, "OKBUTTON", "&Ok", "Okey", {346, 256, 66, 15});
  // The list wrappers are created after their views, since MYLISTVIEW connects to the view's
  // header in its constructor.
  local_list_ = std::make_unique<MYLISTVIEW>(LOCALBOX);
  remote_list_ = std::make_unique<MYLISTVIEW>(FILEBOX);

  FBMENU = new QMenu(QStringLiteral("&File"), this);
  FBMENU->setObjectName(QStringLiteral("FBMENU"));
  FBMENU->addAction(QStringLiteral("&Get Updatedl..."), this, guarded([this] { FTPGETFILE(); }));
  LBMENU = new QMenu(QStringLiteral("File"), this);
  LBMENU->setObjectName(QStringLiteral("LBMENU"));
  LBMENU->addAction(QStringLiteral("&Delete Setup File..."), this, guarded([this] { DELETEFILE(); }));
  connect(FILEBOX, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { FBMENU->popup(FILEBOX->viewport()->mapToGlobal(at)); });
  connect(LOCALBOX, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { LBMENU->popup(LOCALBOX->viewport()->mapToGlobal(at)); });
  connect(FILEBOX, &QTreeWidget::itemDoubleClicked, this, guarded([this] { double_clicked(FILEBOX); }));
  connect(LOCALBOX, &QTreeWidget::itemDoubleClicked, this, guarded([this] { double_clicked(LOCALBOX); }));

  connect(FTPCONNECT_BUTTON, &QPushButton::clicked, this, guarded([this] { FTPCONNECT(); }));
  connect(FTPDISCONNECT_BUTTON, &QPushButton::clicked, this, guarded([this] { FTPDISCONNECT(); }));
  connect(FTPGUNCELLE_BUTTON, &QPushButton::clicked, this, guarded([this] { FTPGUNCELLE(); }));
  connect(SAVESETUP_BUTTON, &QPushButton::clicked, this, guarded([this] { SAVESETUP(); }));
  connect(OKBUTTON_BUTTON, &QPushButton::clicked, this, guarded([this] { OKBUTTON(); }));
}

std::function<void()> FTPWIN::guarded(std::function<void()> step) {
  return [this, step = std::move(step)] {
    // Nothing a session throws may leave a slot (Qt would end the program): it becomes the error box,
    // and the window is usable again.
    std::string failure;
    try {
      step();
      return;
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown failure";
    }
    // busy_ is cleared first so the controls come back. Then the session is closed and the window
    // set to disconnected. The session object stays until the next connect replaces it.
    if (busy_) set_busy(false);
    FTPBAR->setValue(0);
    FTPSTATUS("Disconnected");
    if (session_) session_->close();
    set_connected_state(false);
    plain_box("The update stopped: " + failure, "Error...");
  };
}

// Connect is enabled exactly when Disconnect and Get Updates are not.
void FTPWIN::set_connected_state(bool connected) {
  connected_ = connected;
  FTPCONNECT_BUTTON->setEnabled(!connected);
  FTPDISCONNECT_BUTTON->setEnabled(connected);
  FTPGUNCELLE_BUTTON->setEnabled(connected);
  // The server, account and folder are typed while no connection stands.
  for (QLineEdit* e : {FTPSERVER_EDIT, FTPUSER_EDIT, FTPPASSWORD_EDIT, CURDIR_EDIT}) e->setReadOnly(connected);
}

void FTPWIN::set_busy(bool busy) {
  busy_ = busy;
  // During a transfer only closing (which cancels it) stays usable.
  for (QWidget* w : std::initializer_list<QWidget*>{FTPSERVER_EDIT, FTPPROXY_EDIT, FTPUSER_EDIT, FTPPASSWORD_EDIT,
                                                    USEHTTP, FTPCONNECT_BUTTON, FTPGUNCELLE_BUTTON, CURDIR_EDIT,
                                                    LOCALBOX, FILEBOX, SAVESETUP_BUTTON, FTPDISCONNECT_BUTTON,
                                                    OKBUTTON_BUTTON})
    w->setEnabled(!busy);
  // Leaving the busy state reapplies the connected state; otherwise Connect would become usable
  // while a connection stands.
  if (!busy) set_connected_state(connected_);
}

void FTPWIN::FTPSTATUS(const std::string& text) { FTPSTATUS_TEXT->setText(QString::fromStdString(text)); }

void FTPWIN::LOCALDIR(const std::string& folder) {
  local_folder_ = folder;
  LOCALDIR_EDIT->setText(QString::fromStdString(ADJUSTNAME(folder, kFolderFieldLimit)));
}

void FTPWIN::CURDIR(const std::string& folder) {
  remote_folder_ = folder;
  CURDIR_EDIT->setText(QString::fromStdString(ADJUSTNAME(folder, kFolderFieldLimit)));
}

void FTPWIN::FTPCONNECT() {
  // A second connect while connected or during a transfer does nothing.
  if (connected_ || busy_) return;
  const bool http = USEHTTP->isChecked();
  if (http) {
    // A new session replaces the old one on each connect, so the Use HTTP choice takes effect
    // then. Only the FTPS session feeds its steps into the status label.
    session_ = std::make_unique<MYHTTP>();
  } else {
    session_ = std::make_unique<MYFTP>([this](const std::string& text) { FTPSTATUS(text); });
  }
  const std::string server = FTPSERVER_EDIT->text().trimmed().toStdString();
  const std::string user = FTPUSER_EDIT->text().trimmed().toStdString();
  const std::string password = FTPPASSWORD_EDIT->text().toStdString();
  // With an empty server the method returns silently, leaving the new session unconnected.
  if (server.empty()) return;
  FTPSTATUS("Connecting to Server ...");
  // The proxy is set before connect so it applies to the connection itself.
  session_->set_proxy(FTPPROXY_EDIT->text().trimmed().toStdString());
  if (session_->connect(server, user, password)) {
    set_connected_state(true);
    std::string folder = CURDIR_EDIT->text().trimmed().toStdString();
    // The folder field is read before the listing because FILLFILEBOX rewrites it through CURDIR
    // in shortened form. The next lines put back the full folder, or the server's starting folder
    // when the field was empty.
    FILLFILEBOX(folder, true);
    if (folder.empty()) folder = session_->current_folder();
    CURDIR_EDIT->setText(QString::fromStdString(folder));
    FTPSTATUS("Connected");
  } else {
    // The error box comes first; FTPDISCONNECT then resets the controls and empties the remote
    // list.
    RAISEFTPERROR();
    FTPDISCONNECT();
  }
}

void FTPWIN::FTPDISCONNECT() {
  if (connected_ && session_) session_->close();
  set_connected_state(false);
  FTPSTATUS("Disconnected");
  FILLFILEBOX({}, true);
}

void FTPWIN::FTPGUNCELLE() {
  // Disconnected clicks do nothing here, unlike the menu path through FTPGETFILE, which shows an
  // error.
  if (connected_) FTPGETFILE();
}

void FTPWIN::FTPGETFILE() {
  if (!connected_) {
    plain_box("Connection could not be established...", "Error...");
    return;
  }
  std::string message;
  if (GUNCELMI(message)) {
    // An empty message means the running program itself is at least as new as the remote setup
    // file.
    plain_box(message.empty() ? "Your program is up to date..." : message, "Warning...");
    return;
  }
  std::uint64_t size = 0;
  // Passing false asks for a file, so a selected folder row gives an empty name and the method
  // returns silently.
  const std::string file = CURRENTREMOTEFILE(false, &size);
  if (file.empty()) return;
  if (GETLOWLEVEL(file, size)) {
    FILLLOCALBOX(local_folder_, true);
    notice_box(window_handle(this), "Status...",
               "After exiting the program, go to the <" + kLocalFolder + "> Directory,\r\n"
               "and run the downloaded <Setup> program to reinstall...");
  }
  // close_when_done_ is set when the window was closed during the transfer; done(1) finishes that
  // close now that the transfer has stopped.
  if (close_when_done_) done(1);
}

// Returns true when no download is needed. With no local rows it returns false, so a download
// follows.
bool FTPWIN::GUNCELMI(std::string& message) {
  if (local_list_->rows().empty()) return false;
  const ListingDate remote_date = remote_list_->GETITEMDATE();
  // A server that gives no date (no Last-Modified, no MDTM) may hold anything: never up to date.
  if (remote_date.empty()) return false;
  // The installed program is the running executable.
  const ListingDate program_date = file_date("/proc/self/exe");
  // The running program's date counts only when the selected remote row is the setup file itself.
  if (!program_date.empty() && remote_list_->GETITEMVALUE() == kSetupFile && program_date >= remote_date) return true;
  // Dates compare by year, month and day. A local setup file dated the same day as the remote one
  // is therefore up to date.
  for (const ListingRow& row : OURDIRAPI(local_folder_ + "/*"))
    if (row.name == kSetupFile && row.date >= remote_date) {
      message = local_folder_ + "/" + kSetupFile + " Setup file is up to date...";
      return true;
    }
  return false;
}

bool FTPWIN::GETLOWLEVEL(const std::string& file, std::uint64_t size) {
  if (!session_) return false;
  FTPSTATUS("Retrieving file ...");
  FTPBAR->setValue(0);
  cancel_ = false;
  set_busy(true);
  // A size of 0 from the listing is passed as no expected size.
  const FetchResult result = session_->fetch(file, local_folder_, size > 0 ? std::optional<std::uint64_t>(size) : std::nullopt,
                                             [this, size](std::uint64_t done, std::uint64_t total) {
                                               // The transfer's own total is preferred, then the
                                               // listing size. For example, done 250 of 1000 shows
                                               // 250 of the bar's 1000. min keeps an overrun at
                                               // full, and with neither total known the bar stays
                                               // still.
                                               const std::uint64_t whole = total > 0 ? total : size;
                                               if (whole > 0)
                                                 FTPBAR->setValue(static_cast<int>(std::min(done, whole) * 1000 / whole));
                                               // The window paints and hears its close box meanwhile.
                                               QCoreApplication::processEvents();
                                               // Returns false once cancel_ is set, which is how
                                               // closing the window stops the download.
                                               return !cancel_;
                                             });
  FTPBAR->setValue(0);
  set_busy(false);
  if (result.received()) {
    FTPSTATUS("File received");
    return true;
  }
  FTPSTATUS(file + "File can not received");
  // A cancelled transfer shows no box, only the status text.
  if (result.outcome != FetchOutcome::Cancelled) {
    const std::uint32_t code = session_->error();
    // When the session holds an error code, the caption names it; otherwise it is generic.
    plain_box(result.message, code > 0 ? "FTP Error " + std::to_string(code) : "Error...");
  }
  return false;
}

void FTPWIN::DELETEFILE() {
  const std::string file = CURRENTLOCALFILE(false);
  if (file.empty()) return;
  std::error_code error;
  // fs::remove returns false for a missing file, and the error_code keeps it from throwing; both
  // cases show the box.
  if (fs::remove(fs::path(local_folder_) / file, error)) {
    FILLLOCALBOX(local_folder_, true);
  } else {
    plain_box("The file could not be deleted: " + local_folder_ + "/" + file, "Error...");
  }
}

// The password field is not read here; SETFTPSETUP writes PASSWORD empty anyway.
void FTPWIN::SAVESETUP() {
  FtpSettings settings;
  settings.user = FTPUSER_EDIT->text().trimmed().toStdString();
  settings.directory = CURDIR_EDIT->text().trimmed().toStdString();
  settings.server = FTPSERVER_EDIT->text().trimmed().toStdString();
  settings.proxy = FTPPROXY_EDIT->text().trimmed().toStdString();
  settings.use_http = USEHTTP->isChecked();
  if (!SETFTPSETUP(settings_file_, settings)) plain_box("The settings could not be saved: " + settings_file_, "Error...");
}

void FTPWIN::READSETUP() {
  const FtpSettings settings = GETFTPSETUP(settings_file_);
  FTPSERVER_EDIT->setText(QString::fromStdString(settings.server));
  FTPUSER_EDIT->setText(QString::fromStdString(settings.user));
  FTPPROXY_EDIT->setText(QString::fromStdString(settings.proxy));
  // An empty stored folder keeps the current field text, which starts as "public_html".
  if (!settings.directory.empty()) CURDIR_EDIT->setText(QString::fromStdString(settings.directory));
  USEHTTP->setChecked(settings.use_http);
}

void FTPWIN::OKBUTTON() {
  if (connected_) FTPDISCONNECT();
  done(0);
}

// Returns the code even when no box is shown, which happens when the code is 0 or the text is
// empty.
std::uint32_t FTPWIN::RAISEFTPERROR() {
  if (!session_) return 0;
  const std::uint32_t code = session_->error();
  if (code > 0 && !session_->error_text().empty())
    plain_box(session_->error_text(), "FTP Error " + std::to_string(code));
  return code;
}

void FTPWIN::FILLLOCALBOX(const std::string& folder, bool reset) {
  // The selected position is taken before the refill, so it can be restored when reset is false.
  const int kept = local_list_->CURRENTITEMNO();
  // The folder stays a path: the process's current folder is not changed. A folder that is gone
  // leaves the list on the folder it showed.
  std::string path = folder.empty() ? local_folder_ : folder;
  std::error_code error;
  // A folder that is not a directory falls back to the shown folder, or to the setup folder when
  // none is shown yet.
  if (!fs::is_directory(path, error)) path = local_folder_.empty() ? kLocalFolder : local_folder_;
  // Normalizes paths built by joining in double_clicked, so the field does not keep growing.
  // Errors leave an empty or partial result rather than throwing.
  path = fs::weakly_canonical(path, error).string();
  LOCALDIR(path);
  // local_rows_ keeps the full listing for size lookups, while the view gets setup_rows' result.
  local_rows_ = OURDIRAPI(path + "/*");
  const std::vector<ListingRow> rows = setup_rows(local_rows_, kSetupFile);
  local_list_->FILLUSING(rows);
  // With reset the first row is selected. Otherwise the old position is kept, clamped to the new
  // count: kept 5 with 3 rows selects 3, and kept 0 selects none.
  local_list_->CURRENTITEMNO(reset ? 1 : std::min<int>(kept, static_cast<int>(rows.size())));
}

void FTPWIN::FILLFILEBOX(const std::string& folder, bool reset) {
  std::vector<ListingRow> rows;
  int item = 0;
  // While disconnected the remote list is emptied and nothing is selected.
  if (connected_ && session_) {
    const int kept = remote_list_->CURRENTITEMNO();
    // A failed folder change is reported, yet the listing still runs on whatever folder the
    // session is in.
    if (!folder.empty() && !session_->set_current_folder(folder)) RAISEFTPERROR();
    CURDIR(session_->current_folder());
    remote_rows_.clear();
    // kSetupFile is passed as wanted; over HTTPS only that file's row is listed.
    if (const auto listed = session_->listing(kSetupFile)) {
      remote_rows_ = *listed;
    } else {
      RAISEFTPERROR();
    }
    rows = setup_rows(remote_rows_, kSetupFile);
    item = reset ? 1 : std::min<int>(kept, static_cast<int>(rows.size()));
  }
  remote_list_->FILLUSING(rows);
  remote_list_->CURRENTITEMNO(item);
  FILEBOX->setFocus();
}

std::string FTPWIN::CURRENTLOCALFILE(bool folders, std::uint64_t* size) const {
  return current_file(*local_list_, local_rows_, folders, size);
}

std::string FTPWIN::CURRENTREMOTEFILE(bool folders, std::uint64_t* size) const {
  return current_file(*remote_list_, remote_rows_, folders, size);
}

std::string FTPWIN::current_file(const MYLISTVIEW& list, const std::vector<ListingRow>& listing, bool folders,
                                 std::uint64_t* size) {
  const std::string name = list.GETITEMVALUE();
  if (name.empty()) return {};
  // A name containing '[' is treated as a folder row. It is returned only when folders are asked
  // for, and files only when they are not.
  if (name.find('[') != std::string::npos) return folders ? name : std::string();
  if (folders) return {};
  // The size is looked up by name in the full listing the caller passes, not in the shown rows.
  if (size) *size = GETSIZE(listing, name);
  return name;
}

void FTPWIN::double_clicked(QTreeWidget* view) {
  const bool remote = view == FILEBOX;
  const std::string folder = remote ? CURRENTREMOTEFILE(true) : CURRENTLOCALFILE(true);
  // Needs at least the two brackets; the first and last characters are stripped, so "[sub]"
  // becomes "sub".
  if (folder.size() < 2 || folder.find('[') == std::string::npos) return;
  const std::string inner = folder.substr(1, folder.size() - 2);
  if (remote) {
    FILLFILEBOX(inner, true);
  } else {
    // A local folder name is joined to the current local folder. A remote one is passed as is to
    // the session's folder change.
    FILLLOCALBOX((fs::path(local_folder_) / inner).string(), true);
  }
}

void FTPWIN::closeEvent(QCloseEvent* event) {
  // During a transfer the close is refused for now; GETLOWLEVEL's callback sees cancel_, and
  // FTPGETFILE calls done once the fetch returns.
  if (busy_) {
    // Closing during a transfer cancels it; the window closes once the transfer has stopped.
    cancel_ = true;
    close_when_done_ = true;
    event->ignore();
    return;
  }
  // The connection is closed before the dialog closes, so no session stays connected.
  if (connected_ && session_) session_->close();
  QDialog::closeEvent(event);
}

// Escape and other rejections follow the same rule as the close box.
void FTPWIN::reject() {
  if (busy_) {
    cancel_ = true;
    close_when_done_ = true;
    return;
  }
  if (connected_ && session_) session_->close();
  QDialog::reject();
}

void ZEK_FTP_DLG(QWidget* shell) {
  // The window lives on the stack until run_modal returns, and its destructor releases the
  // session.
  FTPWIN window(shell);
  run_modal(window);
}

}  // namespace zelk
