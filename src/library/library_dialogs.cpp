/*
 * Keeps the installed editor dialogs and record forms in two file-level pointers. Each install
 * function swaps in the new pointer and returns the old one, so a caller such as a test can put it
 * back. The dialogs fall back to a set that answers every call as cancelled.
 */
#include "library/library_dialogs.h"

namespace zelk {
namespace {

class CancellingDialogs final : public LibraryEditorDialogs {
 public:
  // The default result is an empty operation with type "U", which COLMATHBM treats as a cancel.
  ColonMathsResult COLONMATHS(WindowHandle, const std::vector<std::string>&) override { return {}; }
  std::string MBM_WIND(WindowHandle, const std::string&, const std::string&) override { return {}; }
  int BCHOICE(WindowHandle, const std::string&, const std::vector<std::string>&) override { return 0; }
  std::vector<int> BMARKTOPBOT(WindowHandle, const std::string&, const std::vector<std::string>&) override {
    return {};
  }
};

CancellingDialogs g_cancelling;
// The pointer is only stored and never deleted here, so an installed object must outlive its
// installation.
LibraryEditorDialogs* g_dialogs = nullptr;
FeedRecordForms* g_forms = nullptr;

}  // namespace

LibraryEditorDialogs& library_editor_dialogs() { return g_dialogs != nullptr ? *g_dialogs : g_cancelling; }

LibraryEditorDialogs* install_library_editor_dialogs(LibraryEditorDialogs* dialogs) {
  LibraryEditorDialogs* previous = g_dialogs;
  g_dialogs = dialogs;
  return previous;
}

FeedRecordForms* feed_record_forms() { return g_forms; }

FeedRecordForms* install_feed_record_forms(FeedRecordForms* forms) {
  FeedRecordForms* previous = g_forms;
  g_forms = forms;
  return previous;
}

}  // namespace zelk
