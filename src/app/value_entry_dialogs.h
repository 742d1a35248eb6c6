// The library editor's column-arithmetic and macro-nutrient value questions, answered by COLONMATHS
// and MBM_WIND. The two choice questions stay with whatever answered them before.
#pragma once

#include "library/library_dialogs.h"

namespace zelk {

class QtValueEntryDialogs final : public LibraryEditorDialogs {
 public:
  // `others` answers BCHOICE and BMARKTOPBOT.
  explicit QtValueEntryDialogs(LibraryEditorDialogs& others) : others_(others) {}

  ColonMathsResult COLONMATHS(WindowHandle owner, const std::vector<std::string>& columns) override;
  std::string MBM_WIND(WindowHandle owner, const std::string& prompt, const std::string& start) override;
  int BCHOICE(WindowHandle owner, const std::string& title, const std::vector<std::string>& list) override {
    return others_.BCHOICE(owner, title, list);
  }
  std::vector<int> BMARKTOPBOT(WindowHandle owner, const std::string& title,
                               const std::vector<std::string>& list) override {
    return others_.BMARKTOPBOT(owner, title, list);
  }

 private:
  LibraryEditorDialogs& others_;
};

// Installs them over the dialogs installed so far, for the life of the program.
void install_value_entry_dialogs();

}  // namespace zelk
