// PADWIN: the report pad, an MDI child that shows one text under a 25-pixel ruler. The user reads,
// edits, formats, prints and saves the text as plain text (.TXT, UTF-8) or rich text (.RTF). The shell
// side (PadServices) creates pads, keeps their list and switches the menus.
#pragma once

#include <QMdiSubWindow>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

class PadServices;
class QVRICHEDIT;

// One mark of the ruler: its text written with the lower left corner at (x, y).
struct RulerMark {
  int x = 0;
  int y = 0;
  std::string text;
};
// The inch marks of a ruler `width` pixels wide: "1", "2", ... every 96 pixels and "|" half-way before
// each, as long as the half-way mark lies inside.
std::vector<RulerMark> ruler_marks(int width);

// The command names a pad carries out (run_command), in the order of its menu.
std::vector<std::string_view> pad_command_names();

class PADWIN : public QMdiSubWindow {
  Q_OBJECT
 public:
  // The line of the text control: 10 inches.
  static constexpr int kLineTwips = 14400;

  PADWIN(PadServices* shell, const std::string& file, bool read_only = false);
  ~PADWIN() override;

  int NWIDTH = 0;               // where the ruler ends the line, in pixels
  bool LCHANGED = false;
  std::string CFNAME;
  int NLEFTMARGIN = 0;          // twips, as the margin dialog set them
  int NRIGHTMARGIN = kLineTwips;
  QVRICHEDIT* ODCRICHEDIT = nullptr;

  bool LCHANGE() const { return LCHANGED; }
  void LCHANGE(bool changed) { LCHANGED = changed; }

  // The pad's operations, also by the command names its menus send. FALSE when the pad has no
  // operation of that name (the shell then runs its own).
  bool run_command(std::string_view command);

  void RTFALIGN(int alignment);  // 1 left, 2 right, 3 centre
  void CUT();
  void COPY();
  void PASTE();
  void SELECTALL();
  void SETFONT();
  void SETMARGINS();
  void FILEPRINT();
  void RTFSAVE();
  void RTFSAVEAS();
  void SAVEASASCII(int) {}
  bool SONKONT();
  void CLOSEALL();
  void WIN_HESMAK();

  // The file the text came from or was last saved to; empty for a new text.
  const std::string& own_file() const { return own_file_; }
  void set_own_file(const std::string& path) { own_file_ = path; }
  // The ruler strip above the text.
  QWidget* ruler() const { return ruler_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void INITAPPEARANCE();
  void EDITCHANGE();
  bool write_to(const std::string& path, bool rich);
  bool confirm_overwrite(const std::string& path);

  PadServices* shell_;
  QWidget* ruler_ = nullptr;
  std::string own_file_;
  bool loading_ = false;
};

}  // namespace zelk
