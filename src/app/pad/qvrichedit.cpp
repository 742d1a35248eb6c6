/*
 * Converts the pad's text between Qt's text document and the rtf::Document model: rich_text walks
 * blocks and fragments into paragraphs of runs, set_rich_text rebuilds blocks from them, and the
 * load and save helpers add file reading and parsing or writing around those two. Margins live in
 * twips in left_twips_ and right_twips_ and are turned into root-frame margins in pixels, so
 * rich_text reports the twips last set rather than reading pixels back. The context menu and
 * Escape reach the pad only through target_; until set_command_target is called, menu items do
 * nothing and Escape is an ordinary key.
 */
#include "app/pad/qvrichedit.h"

#include <QContextMenuEvent>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <vector>

#include "app/pad/pad_menus.h"
#include "app/shell/menu_builder.h"
#include "core/file_helpers.h"
#include "platform/gui/modal_runner.h"
#include "reports/pad_text_file.h"

namespace zelk {
namespace {

constexpr int kTwipsPerInch = 1440;

// Centre is tested before right and justify, so a mask carrying several horizontal flags maps to
// the first that matches; AlignLeft or no horizontal flag gives Left.
rtf::Align align_of(Qt::Alignment alignment) {
  if (alignment & Qt::AlignHCenter) return rtf::Align::Center;
  if (alignment & Qt::AlignRight) return rtf::Align::Right;
  if (alignment & Qt::AlignJustify) return rtf::Align::Justify;
  return rtf::Align::Left;
}

Qt::Alignment alignment_of(rtf::Align align) {
  switch (align) {
    case rtf::Align::Center: return Qt::AlignHCenter;
    case rtf::Align::Right: return Qt::AlignRight;
    case rtf::Align::Justify: return Qt::AlignJustify;
    case rtf::Align::Left: break;
  }
  return Qt::AlignLeft;
}

// Font size in half points of a pixel size at the screen's 96 dots per inch.
int half_points_of_pixels(int pixels) { return (pixels * 72 * 2 + 48) / 96; }

int half_points_of(const QFont& font) {
  // A pixel size wins when set; 16 px gives (2304 + 48) / 96 = 24 half points (12 pt), the +48
  // rounding to nearest. A point size is rounded the same way: 11.3 pt gives 23.
  if (font.pixelSize() > 0) return half_points_of_pixels(font.pixelSize());
  return static_cast<int>(font.pointSizeF() * 2 + 0.5);
}

// Text of a fragment as the RTF model keeps it: a page break as "\f", a soft line break as a blank.
std::string model_text(const QString& text) {
  QString out = text;
  // U+2028 is the line separator QTextEdit stores for a soft break, written as a blank.
  out.replace(QChar(0x2028), QChar(' '));
  out.replace(QChar(QChar::Nbsp), QChar(0xA0));
  return out.toStdString();
}

}  // namespace

QVRICHEDIT::QVRICHEDIT(QWidget* owner) : QTextEdit(owner) {
  setObjectName(QStringLiteral("ODCRICHEDIT"));
  setAcceptRichText(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab inserts a tab into the text instead of moving focus to the next widget.
  setTabChangesFocus(false);
}

void QVRICHEDIT::SETEFFECT(int bits) {
  QTextCursor cursor = textCursor();
  // With no selection the word under the cursor is the target.
  if (!cursor.hasSelection()) cursor.select(QTextCursor::WordUnderCursor);
  // The format of the selection is that of its start, as the control reports it.
  QTextCursor start = cursor;
  start.setPosition(cursor.selectionStart());
  // A cursor's charFormat is that of the character before its position, so stepping one character
  // reads the first selected character.
  start.movePosition(QTextCursor::NextCharacter);
  const QTextCharFormat current = start.charFormat();
  int effects = 0;
  if (current.fontWeight() >= QFont::Bold) effects |= kBold;
  if (current.fontItalic()) effects |= kItalic;
  if (current.fontUnderline()) effects |= kUnderline;
  // Set only when none of the asked bits is on: asking bold|italic over italic text gives effects
  // 2, 2 & 3 is non-zero, so both are cleared.
  const bool set = (effects & bits) == 0;
  QTextCharFormat change;
  if (bits & kBold) change.setFontWeight(set ? QFont::Bold : QFont::Normal);
  if (bits & kItalic) change.setFontItalic(set);
  if (bits & kUnderline) change.setFontUnderline(set);
  // Merging changes only the properties set in change; font face and size stay.
  cursor.mergeCharFormat(change);
}

void QVRICHEDIT::RTFCHANGEFONT() {
  // The dialog lists installed faces: it opens on the face that stands in for a Windows name.
  QFont shown = currentFont();
  // QFontInfo resolves the family actually in use, which the dialog can preselect.
  shown.setFamily(QFontInfo(shown).family());
  QFontDialog dialog(shown, parentWidget());
  dialog.setOption(QFontDialog::MonospacedFonts, false);  // fixed-pitch faces among the others
  dialog.setOption(QFontDialog::DontUseNativeDialog, true);
  // Anything but Accepted leaves the font untouched.
  if (run_modal(dialog) != QDialog::Accepted) return;
  // The colour in effect before the change is set again with the new font.
  const QColor colour = textColor();
  setCurrentFont(dialog.selectedFont());
  setTextColor(colour);
}

// The twips are kept so rich_text and margins() return them as given.
void QVRICHEDIT::set_margins(int left_twips, int right_twips) {
  left_twips_ = left_twips;
  right_twips_ = right_twips;
  apply_margins();
}

void QVRICHEDIT::apply_margins() {
  // Falls back to 96 when the device reports no DPI; at 96, 1440 twips become 96 px.
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  QTextFrameFormat format = document()->rootFrame()->frameFormat();
  // A right margin past the line's end (a right field above 10) leaves the full line.
  format.setLeftMargin(std::max(0, left_twips_) * dpi / kTwipsPerInch);
  // Negative twips are treated as 0; the margins apply to the root frame, so to the whole text.
  format.setRightMargin(std::max(0, right_twips_) * dpi / kTwipsPerInch);
  document()->rootFrame()->setFrameFormat(format);
}

rtf::Document QVRICHEDIT::rich_text() const {
  rtf::Document out;
  // Runs at this size are written with half_points 0, meaning the document's default.
  out.default_half_points = half_points_of(document()->defaultFont());
  out.margin_left = left_twips_;
  out.margin_right = right_twips_;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    rtf::Paragraph paragraph;
    paragraph.align = align_of(block.blockFormat().alignment());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // An empty block has no fragments and still becomes a paragraph with no runs, so blank lines
      // survive.
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      rtf::Run run;
      run.text = model_text(fragment.text());
      run.bold = format.fontWeight() >= QFont::Bold;
      run.italic = format.fontItalic();
      run.underline = format.fontUnderline();
      const int size = format.hasProperty(QTextFormat::FontPixelSize)  ? half_points_of_pixels(format.intProperty(QTextFormat::FontPixelSize))
                       : format.hasProperty(QTextFormat::FontPointSize) ? static_cast<int>(format.fontPointSize() * 2 + 0.5)
                                                                        : 0;
      // With a 10 pt default (20), a 10 pt fragment gets 0 and a 12 pt one 24; a fragment with no
      // size property also gets 0.
      run.half_points = size == out.default_half_points ? 0 : size;
      // Fragments that differ only in properties the file does not keep are one run.
      if (!paragraph.runs.empty()) {
        rtf::Run& last = paragraph.runs.back();
        if (last.bold == run.bold && last.italic == run.italic && last.underline == run.underline &&
            last.half_points == run.half_points) {
          // Colour and face are not compared, so neighbours differing only there join into one
          // run.
          last.text += run.text;
          continue;
        }
      }
      paragraph.runs.push_back(std::move(run));
    }
    out.paragraphs.push_back(std::move(paragraph));
  }
  return out;
}

void QVRICHEDIT::set_rich_text(const rtf::Document& document) {
  clear();
  QTextCursor cursor(this->document());
  // The inserts form one undo step.
  cursor.beginEditBlock();
  bool first = true;
  for (const rtf::Paragraph& paragraph : document.paragraphs) {
    QTextBlockFormat block;
    block.setAlignment(alignment_of(paragraph.align));
    if (first) {
      // The first paragraph reuses the block clear() leaves, so no empty block leads the text.
      cursor.setBlockFormat(block);
      first = false;
    } else {
      cursor.insertBlock(block);
    }
    for (const rtf::Run& run : paragraph.runs) {
      QTextCharFormat format;
      format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
      format.setFontItalic(run.italic);
      format.setFontUnderline(run.underline);
      // A run without a size inherits the document's default font size.
      if (run.half_points > 0) format.setFontPointSize(run.half_points / 2.0);
      cursor.insertText(QString::fromStdString(run.text), format);
    }
  }
  cursor.endEditBlock();
  // Margins are changed only when the file gives at least one; a missing one is taken as 0, so a
  // file with only a left margin of 720 also sets the right to 0.
  if (document.margin_left || document.margin_right) {
    set_margins(document.margin_left.value_or(0), document.margin_right.value_or(0));
  }
}

bool QVRICHEDIT::load_rich_text(const std::string& path) {
  const auto bytes = read_file_bytes(path);
  // Both failures return before clear(), leaving the control as it was.
  if (!bytes) return false;
  const auto parsed = rtf::read(*bytes);
  if (!parsed) return false;
  set_rich_text(*parsed);
  return true;
}

// Serialises the current contents; the result is that of the atomic write.
bool QVRICHEDIT::save_rich_text(const std::string& path) const { return write_file_atomically(path, rtf::write(rich_text())); }

void QVRICHEDIT::print_to(QPrinter& printer) const { document()->print(&printer); }

QMenu* QVRICHEDIT::make_context_menu() {
  auto* menu = new QMenu(this);
  MenuRowHooks hooks;
  // The table's one popup ("&Edit") is the menu itself; its items are depth 1.
  hooks.top_popup = [menu](const MenuItemDesc&, const QString&) { return menu; };
  // Each action is named by its command and, when triggered, sends it to whatever target_ holds at
  // that moment.
  hooks.bind = [this](QAction& action, const MenuItemDesc& item) {
    action.setObjectName(QString::fromUtf8(item.command));
    const std::string command = item.command;
    connect(&action, &QAction::triggered, this, [this, command] {
      if (target_) target_(command);
    });
  };
  build_menu_rows(ED_CONT_MENU().items, *menu, hooks);
  return menu;
}

void QVRICHEDIT::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = make_context_menu();
  // The menu deletes itself once closed; popup does not block.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void QVRICHEDIT::keyPressEvent(QKeyEvent* event) {
  // Escape becomes the pad's "CLOSE" command only when a target is set; otherwise QTextEdit
  // handles it.
  if (event->key() == Qt::Key_Escape && target_) {
    target_("CLOSE");
    return;
  }
  QTextEdit::keyPressEvent(event);
}

}  // namespace zelk
