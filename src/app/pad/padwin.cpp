/*
 * Implements the report pad: an MDI sub-window whose client area is a ruler strip above a
 * rich-text control that wraps at a fixed line width. The pad's commands come through one name
 * table, which both tells PadServices what to register and dispatches each name to a pad method.
 * Edits set the changed flag and enable the shell's Save item. Saving writes plain or rich text
 * according to the file name's ending, and closing asks to save a changed text first, then removes
 * the pad from its PadServices and deletes it later.
 */
#include "app/pad/padwin.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <filesystem>

#include "app/pad/margin_dialog.h"
#include "app/pad/pad_menus.h"
#include "app/pad/pad_services.h"
#include "app/pad/qvrichedit.h"
#include "shell_api/ui/shell_host.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/problem/report_files.h"
#include "core/turkish_text.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "platform/gui/report_font.h"
#include "settings/external_programs.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// Height of the ruler strip in pixels. Its drawing uses rows 3 to 24, and the text control starts
// right below it.
constexpr int kRulerHeight = 25;
// The line end of the ruler: the 10-inch line in pixels times the factor the ruler was drawn with.
constexpr double kRulerFactor = 1.181019332162;

QString q(const std::string& text) { return QString::fromStdString(text); }

// True when the last three letters are RTF in any case, e.g. "A.rtf".
bool is_rich_name(std::string_view name) { return name.size() >= 3 && upper_ascii(name.substr(name.size() - 3)) == "RTF"; }

class PadRuler final : public QWidget {
 public:
  PadRuler(PADWIN* pad, QWidget* parent) : QWidget(parent), pad_(pad) { setObjectName(QStringLiteral("PadRuler")); }

 protected:
  // Draws a framed strip with a black top line from x = 2 to the pad's NWIDTH. The part right of
  // NWIDTH is filled light grey with a grey edge, and the numbers and half-marks come from
  // ruler_marks.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int w = width();
    const int n = pad_->NWIDTH;
    const QColor stock = palette().color(QPalette::Base);
    const QColor grey(127, 127, 127);
    const QColor light(191, 191, 191);
    p.setPen(stock);
    p.drawLine(1, 24, w - 13, 24);
    p.setPen(grey);
    p.setBrush(stock);
    p.drawRect(QRect(QPoint(1, 3), QPoint(w + 1, 23)));
    p.setPen(Qt::black);
    p.drawLine(2, 4, n, 4);
    p.setPen(light);
    p.setBrush(light);
    p.drawRect(QRect(QPoint(n + 1, 4), QPoint(w - 1, 22)));
    p.setPen(stock);
    p.drawLine(n + 1, 4, w, 4);
    p.setPen(grey);
    p.drawLine(n + 1, 5, n + 1, 23);
    p.setPen(Qt::black);
    for (const RulerMark& mark : ruler_marks(w)) p.drawText(QPoint(mark.x, mark.y), QString::fromStdString(mark.text));
  }

 private:
  PADWIN* pad_;
};

// The pad's client area: the ruler on top, the text control below it.
class PadClient final : public QWidget {
 public:
  explicit PadClient(QWidget* parent = nullptr) : QWidget(parent) {}
  QWidget* ruler = nullptr;
  QWidget* edit = nullptr;

 protected:
  // The ruler runs across the top at full width and the text control takes the rest; its height is
  // held at 0 when the pad is shorter than the ruler.
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (ruler != nullptr) ruler->setGeometry(0, 0, width(), kRulerHeight);
    if (edit != nullptr) edit->setGeometry(0, kRulerHeight, width(), std::max(0, height() - kRulerHeight));
  }
};

// The chosen file of a file dialog run through the modal runner; empty after Cancel.
std::string chosen_file(QFileDialog& dialog) {
  const int result = run_modal(dialog);
  ZEKDEFAULTS();
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

// Puts a number n/96 at every 96 pixels and a "|" halfway between, continuing while the half-mark
// fits. For width 200: 1 at 96 and "|" at 48, then 2 at 192 and "|" at 144; 288 stops the loop
// because 240 is not below 200.
std::vector<RulerMark> ruler_marks(int width) {
  std::vector<RulerMark> marks;
  // A wide pad (two screens side by side) is marked to its right edge, not to a fixed count.
  for (int n = 96; n - 48 < width; n += 96) {
    marks.push_back({n, 21, std::to_string(n / 96)});
    marks.push_back({n - 48, 20, "|"});
  }
  return marks;
}

PADWIN::PADWIN(PadServices* shell, const std::string& file, bool read_only) : shell_(shell) {
  (void)file;
  (void)read_only;  // a pad is always editable
  setObjectName(QStringLiteral("PADWIN"));
  // Qt does not delete the pad on close: closeEvent first removes it from its list, then deletes
  // it later itself.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowIcon(resource_icon("IDI_COCPADICON"));
  auto* client = new PadClient;
  ruler_ = new PadRuler(this, client);
  ODCRICHEDIT = new QVRICHEDIT(client);
  client->ruler = ruler_;
  client->edit = ODCRICHEDIT;
  setWidget(client);
  // Focus given to the sub-window passes on to the text control.
  setFocusProxy(ODCRICHEDIT);
  // Commands raised inside the text control run through the same table as the menu's.
  ODCRICHEDIT->set_command_target([this](std::string_view command) { run_command(command); });
  // Set-up: margins, the 10-inch line and the report font.
  NLEFTMARGIN = 0;
  NRIGHTMARGIN = kLineTwips;
  INITAPPEARANCE();
  // The textChanged connection is made only after set-up, with the modified flag cleared, so the
  // font and wrap settings above do not count as an edit.
  ODCRICHEDIT->document()->setModified(false);
  connect(ODCRICHEDIT, &QTextEdit::textChanged, this, [this] { EDITCHANGE(); });
}

PADWIN::~PADWIN() = default;

void PADWIN::INITAPPEARANCE() {
  // Falls back to 96 dpi when the widget reports none.
  const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  // Multiplies before dividing so no fraction of an inch is lost: a 14400-twip line at 96 dpi
  // gives 960 pixels, and NWIDTH becomes 1133 after truncation.
  const int line_pixels = kLineTwips * dpi / 1440;
  ODCRICHEDIT->setLineWrapMode(QTextEdit::FixedPixelWidth);
  ODCRICHEDIT->setLineWrapColumnOrWidth(line_pixels);
  NWIDTH = static_cast<int>(line_pixels * kRulerFactor);
  const QFont font = CREATEFONT(14, 14);
  ODCRICHEDIT->document()->setDefaultFont(font);
  ODCRICHEDIT->setFont(font);
  ODCRICHEDIT->setCurrentFont(font);
}

void PADWIN::EDITCHANGE() {
  LCHANGE(true);
  // Save is enabled through the shell by kSave, the id shared by the pad menu's Save row and its
  // tool button.
  if (shell_ != nullptr) shell_->host().enable_item(pad_menu::kSave, true);
}

namespace {

// The pad's commands by the names its menus send: the one list the shell registers and the pad runs.
struct PadCommand {
  std::string_view name;
  void (*run)(PADWIN&);
};

// Alignment codes are 1 left, 2 right and 3 center, as RTFALIGN reads them; any other code aligns
// left.
constexpr PadCommand kPadCommands[] = {
    {"CLOSE", [](PADWIN& pad) { pad.close(); }},
    {"CLOSEALL", [](PADWIN& pad) { pad.CLOSEALL(); }},
    {"RTFSAVE", [](PADWIN& pad) { pad.RTFSAVE(); }},
    {"RTFSAVEAS", [](PADWIN& pad) { pad.RTFSAVEAS(); }},
    {"FILEPRINT", [](PADWIN& pad) { pad.FILEPRINT(); }},
    {"CUT", [](PADWIN& pad) { pad.CUT(); }},
    {"COPY", [](PADWIN& pad) { pad.COPY(); }},
    {"PASTE", [](PADWIN& pad) { pad.PASTE(); }},
    {"SETFONT", [](PADWIN& pad) { pad.SETFONT(); }},
    {"SETMARGINS", [](PADWIN& pad) { pad.SETMARGINS(); }},
    {"EDIT_ARRANGE_LEFT", [](PADWIN& pad) { pad.RTFALIGN(1); }},
    {"EDIT_ARRANGE_CENTER", [](PADWIN& pad) { pad.RTFALIGN(3); }},
    {"EDIT_ARRANGE_RIGHT", [](PADWIN& pad) { pad.RTFALIGN(2); }},
    {"SELECTALL", [](PADWIN& pad) { pad.SELECTALL(); }},
    {"WIN_HESMAK", [](PADWIN& pad) { pad.WIN_HESMAK(); }},
};

}  // namespace

// Returns the names in table order; PadServices registers one shell command for each.
std::vector<std::string_view> pad_command_names() {
  std::vector<std::string_view> names;
  for (const PadCommand& command : kPadCommands) names.push_back(command.name);
  return names;
}

// Looks the name up by exact match in a linear search. It returns false, and runs nothing, when
// the name is not in the table.
bool PADWIN::run_command(std::string_view command) {
  for (const PadCommand& known : kPadCommands) {
    if (known.name == command) {
      known.run(*this);
      return true;
    }
  }
  return false;
}

void PADWIN::RTFALIGN(int alignment) {
  const Qt::Alignment flag = alignment == 2 ? Qt::AlignRight : alignment == 3 ? Qt::AlignHCenter : Qt::AlignLeft;
  ODCRICHEDIT->setAlignment(flag);
}

void PADWIN::CUT() { ODCRICHEDIT->cut(); }
void PADWIN::COPY() { ODCRICHEDIT->copy(); }
void PADWIN::PASTE() { ODCRICHEDIT->paste(); }
void PADWIN::SELECTALL() { ODCRICHEDIT->selectAll(); }
void PADWIN::SETFONT() { ODCRICHEDIT->RTFCHANGEFONT(); }

void PADWIN::SETMARGINS() {
  MARGINDIALOG dialog(this);
  // The dialog ends with done(1) on OK and done(0) on Cancel; on OK it has already stored both
  // values, in twips, on this pad.
  if (run_modal(dialog) == 0) return;
  const int left = MARGINDIALOG::whole_inches(*dialog.SLELM);
  const int right = MARGINDIALOG::whole_inches(*dialog.SLERM);
  // The right field is where the right margin starts, counted from the left edge of the 10-inch
  // line, so the right margin itself is 10 minus that value. Left 1 and right 7 give
  // set_margins(1440, 4320).
  ODCRICHEDIT->set_margins(left * 1440, (10 - right) * 1440);
}

void PADWIN::FILEPRINT() {
  if (shell_ == nullptr) return;
  QPrinter& printer = shell_->printer();
  QPrintDialog dialog(&printer, this);
  // Printing uses the printer shared by all pads; a cancelled print dialog prints nothing.
  if (run_modal(dialog) != QDialog::Accepted) return;
  ODCRICHEDIT->print_to(printer);
}

bool PADWIN::write_to(const std::string& path, bool rich) {
  bool written = false;
  if (rich) {
    // Rich text is written by the control itself. Only the plain path keeps the text in
    // CSONRAPMETIN and reports success in the status bar.
    written = ODCRICHEDIT->save_rich_text(path);
  } else {
    const std::string text = ODCRICHEDIT->toPlainText().toStdString();
    written = write_file_atomically(path, text);
    if (written) {
      CSONRAPMETIN = text;
      if (shell_ != nullptr) shell_->host().status_message(QStringLiteral("File saved successfully!"));
    }
  }
  if (!written) {
    ERRMESS(window_handle(this), std::string("Error..."), GETFILENAME(path) + " file could not be saved!");
    return false;
  }
  // On success the path becomes the pad's own file and the changed flag clears; SONKONT reads that
  // flag to decide whether a close may go on.
  own_file_ = path;
  LCHANGE(false);
  return true;
}

bool PADWIN::confirm_overwrite(const std::string& path) {
  return ask(window_handle(this), "Warning...",
             GETFILENAME(path) + " file available.\n\nDo you want it to be overwritten?") == BoxAnswer::Yes;
}

void PADWIN::RTFSAVE() {
  // An Untitled pad has no file yet, so it goes through Save As.
  if (CFNAME.rfind("Untitled", 0) == 0) {
    RTFSAVEAS();
    return;
  }
  // The target is always the data folder plus the pad's name, whatever folder the file was opened
  // from.
  const std::string target = CDATAPATH + "/" + CFNAME;
  std::error_code ignored;
  // No overwrite question is asked when the target is the same file this pad loaded or last wrote.
  const bool own = !own_file_.empty() && std::filesystem::equivalent(target, own_file_, ignored);
  if (!own && std::filesystem::exists(target, ignored) && !confirm_overwrite(target)) return;
  write_to(target, is_rich_name(CFNAME));
}

void PADWIN::RTFSAVEAS() {
  QFileDialog dialog(this, QStringLiteral("Save As"), q(CDATAPATH));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // The dialog's own overwrite question is turned off because the code asks once below, after
  // adding any missing extension.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({QStringLiteral("*.TXT"), QStringLiteral("*.RTF")});
  dialog.selectNameFilter(QStringLiteral("*.TXT"));
  dialog.selectFile(q(CDATAPATH + "/" + CFNAME));
  std::string file = chosen_file(dialog);
  if (file.empty()) return;
  std::string extension = SFILEEXT(file);
  if (extension.empty()) {
    const std::string filter = dialog.selectedNameFilter().toStdString();
    // When no extension was typed, the selected filter's last four characters are added: "*.TXT"
    // gives ".TXT".
    extension = filter.size() >= 4 ? filter.substr(filter.size() - 4) : ".TXT";
    file += extension;
  }
  std::error_code ignored;
  if (std::filesystem::exists(file, ignored) && !confirm_overwrite(file)) return;
  if (!write_to(file, upper_ascii(extension) == ".RTF")) return;
  // The name and title change only after the write has succeeded.
  CFNAME = GETFILENAME(file);
  setWindowTitle(q(CFNAME));
}

bool PADWIN::SONKONT() {
  if (!LCHANGE()) return true;
  // Yes saves and No closes without saving. Any other answer, such as Cancel, keeps the pad open.
  switch (ask(window_handle(this), "Warning...",
              "The text in the " + windowTitle().toStdString() + " file has changed...\n\nDo you want to save?",
              BoxButtons::YesNoCancel, BoxAnswer::Yes)) {
    case BoxAnswer::Yes:
      RTFSAVE();
      // A save that did not happen (its dialog cancelled, the write failed) keeps the pad open.
      return !LCHANGE();
    case BoxAnswer::No:
      return true;
    default:
      return false;
  }
}

void PADWIN::CLOSEALL() {
  if (shell_ != nullptr) shell_->CLOSEALL();
}

void PADWIN::WIN_HESMAK() { launch_external(ExternalProgram::Calculator); }

void PADWIN::closeEvent(QCloseEvent* event) {
  // A refused close leaves the pad listed and shown.
  if (!SONKONT()) {
    event->ignore();
    return;
  }
  event->accept();
  QMdiSubWindow::closeEvent(event);
  // Removal can bring the shell's main menu back when this was the last pad; deleteLater then
  // frees the pad once the event is done.
  if (shell_ != nullptr) shell_->RE_REMOVECHILD(this);
  deleteLater();
}

}  // namespace zelk
