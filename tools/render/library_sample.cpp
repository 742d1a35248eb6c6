// The feed-library editor on each kind of library, and its two small dialogs, for review. The regular
// libraries are the starter libraries; the other kinds, which ship no feed values, get a few made-up
// feeds under their starter definitions. Everything goes into a scratch operation folder.
#include <filesystem>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/crypt_db_server.h"
#include "core/library/feed_library_layouts.h"
#include "core/library/starter_data.h"
#include "library/library_kind.h"
#include "library/ui/qv_folder_dialog_window.h"
#include "library/ui/rm_edit_window.h"
#include "library/ui/rm_rsel_dlg.h"
#include "platform/dbf/dbf_table.h"
#include "library_sample_data.h"
#include "render_sample.h"

namespace {

using namespace zelk;

std::unique_ptr<QWidget> editor_on(FeedLibrary library, const char* caption) {
  set_start_folders();
  render::write_library_sample(library);
  const FeedLibraryInfo& info = feed_library_info(library);
  CRMTYPE = info.kind;
  auto window = std::make_unique<RM_EDIT_WINDOW>(nullptr, caption, CISLPATH + "/" + info.table_file,
                                                 CISLPATH + "/" + info.definition_file);
  window->POSTINIT();
  return window;
}

}  // namespace

ZELK_RENDER_SAMPLE("library_editor_air_dry",
                   [] { return editor_on(FeedLibrary::AirDry, "Air Dry Reference Matrix Writing"); });
ZELK_RENDER_SAMPLE("library_editor_dry_matter",
                   [] { return editor_on(FeedLibrary::DryMatter, "Dry Matter Based Reference Matrix Writing"); });
ZELK_RENDER_SAMPLE("library_editor_inra", [] { return editor_on(FeedLibrary::Inra2018, "INRA-2018 Matrix Writing"); });
ZELK_RENDER_SAMPLE("library_editor_nasem", [] { return editor_on(FeedLibrary::Nasem21, "NASEM-2021 Matrix Writing"); });
ZELK_RENDER_SAMPLE("library_editor_nrc", [] { return editor_on(FeedLibrary::Nrc2001, "NRC-2001 Matrix Writing"); });
ZELK_RENDER_SAMPLE("matrix_basis_dialog", [] { return std::make_unique<RM_RSEL_DLG>(nullptr); });
ZELK_RENDER_SAMPLE("library_backup_folder_dialog", [] {
  set_start_folders();
  return std::make_unique<QVFOLDERDIALOGWINDOW>(nullptr);
});
