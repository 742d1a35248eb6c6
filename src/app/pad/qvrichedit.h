// The text control of every report pad: a rich-text edit with the pad's context menu, Escape asking the
// pad to close, character-effect toggles, page margins in twips and rich text through our own RTF
// reader and writer.
#pragma once

#include <QTextEdit>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/rtf/rtf_document.h"

class QPrinter;

namespace zelk {

class QVRICHEDIT : public QTextEdit {
  Q_OBJECT
 public:
  // Effect bits of SETEFFECT, as the character format counts them.
  static constexpr int kBold = 1;
  static constexpr int kItalic = 2;
  static constexpr int kUnderline = 4;

  explicit QVRICHEDIT(QWidget* owner);

  // What the context menu's items and Escape reach: the pad's operations by command name.
  void set_command_target(std::function<void(std::string_view)> target) { target_ = std::move(target); }

  // Toggles the bits in the selection's format: when the selection's format has any of them they are
  // all cleared, otherwise all set.
  void SETEFFECT(int bits);
  void SETBOLD() { SETEFFECT(kBold); }
  void SETITALIC() { SETEFFECT(kItalic); }
  void SETUNDERLINE() { SETEFFECT(kUnderline); }
  // The font dialog (fixed-pitch faces offered), on the control's font and colour; Cancel changes nothing.
  void RTFCHANGEFONT();

  // Left margin and right margin in twips, the right one measured from the end of the 10-inch line.
  void set_margins(int left_twips, int right_twips);
  std::pair<int, int> margins() const { return {left_twips_, right_twips_}; }

  rtf::Document rich_text() const;
  void set_rich_text(const rtf::Document& document);
  // FALSE when the file cannot be read or is no rich text; the control is then left as it was.
  bool load_rich_text(const std::string& path);
  bool save_rich_text(const std::string& path) const;

  void print_to(QPrinter& printer) const;

  // The context menu as built for a right click (the caller owns it).
  QMenu* make_context_menu();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void apply_margins();
  std::function<void(std::string_view)> target_;
  int left_twips_ = 0;
  int right_twips_ = 0;
};

}  // namespace zelk
