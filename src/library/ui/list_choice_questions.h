// The library editor's two choice questions of interpolation (the macro nutrient, then the nutrients
// that follow it), answered by BCHOICE and BMARKTOPBOT. The value questions stay with whatever answered
// them before, so this and the value dialogs can be installed in either order.
#pragma once

#include "library/library_dialogs.h"

namespace zelk {

class QtListChoiceQuestions final : public LibraryEditorDialogs {
 public:
  // `others` answers COLONMATHS and MBM_WIND.
  explicit QtListChoiceQuestions(LibraryEditorDialogs& others) : others_(others) {}

  ColonMathsResult COLONMATHS(WindowHandle owner, const std::vector<std::string>& columns) override {
    return others_.COLONMATHS(owner, columns);
  }
  std::string MBM_WIND(WindowHandle owner, const std::string& prompt, const std::string& start) override {
    return others_.MBM_WIND(owner, prompt, start);
  }
  int BCHOICE(WindowHandle owner, const std::string& title, const std::vector<std::string>& list) override;
  std::vector<int> BMARKTOPBOT(WindowHandle owner, const std::string& title,
                               const std::vector<std::string>& list) override;

 private:
  LibraryEditorDialogs& others_;
};

// Installs them over the dialogs installed so far, for the life of the program.
void install_list_choice_questions();

}  // namespace zelk
