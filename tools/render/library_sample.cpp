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
#include "render_sample.h"

namespace {

using namespace zelk;

const char* kFeeds[] = {"Arpa", "Mısır", "Buğday kepeği", "Soya küspesi", "Yonca kuru otu", "Mısır silajı",
                        "Pamuk tohumu küspesi", "Ayçiçeği küspesi", "Kireç taşı", "Tuz"};

void write_sample(FeedLibrary library) {
  CISLPATH = CDATAROOT + "/render_library";
  std::filesystem::create_directories(CISLPATH);
  const FeedLibraryInfo& info = feed_library_info(library);
  const FieldList fields = feed_library_fields(library);
  const std::string path = CISLPATH + "/" + info.table_file;
  const std::string defs = CISLPATH + "/" + info.definition_file;
  DbfTable::create(path, fields);
  DbfTable::create(defs, nutrient_definition_fields());
  fill_empty_definitions(defs, library);
  if (write_starter_feeds(path, library)) return;
  CRYPTDBSERVER t;
  t.INIT(path, false, false);
  t.use_rules_of(info.table_file);
  apply_library_opener_rules(t, library);
  const int dm = t.field_pos(info.dry_matter_column);
  for (int r = 0; r < 10; ++r) {
    t.APPEND();
    for (int pos = 1; pos <= static_cast<int>(fields.size()); ++pos) {
      const DbfField& f = fields[static_cast<std::size_t>(pos - 1)];
      if (f.type == 'N') {
        t.FIELDPUT(pos, static_cast<double>(r + 1));
      } else if (f.type == 'L') {
        t.FIELDPUT(pos, true);
      } else if (pos >= dm && pos < dm + 12) {
        const double value = pos == dm ? 88.0 + r % 5 : 0.35 * (r + 1) + (pos - dm) * 1.7;
        char cell[16];
        std::snprintf(cell, sizeof cell, "%11.4f", value);
        t.FIELDPUT(pos, std::string(cell));
      } else if (pos < dm && (f.name == "YM_ADI" || f.name == "FEEDNAME" || f.name == "FD_NAME")) {
        t.FIELDPUT(pos, std::string(kFeeds[r]));
      } else if (pos < dm && (f.name == "GRUBU" || f.name == "CATEGORY" || f.name == "FD_CATEGRY")) {
        t.FIELDPUT(pos, std::string(r < 4 ? "Concentrate" : r < 8 ? "Forage" : "Mineral"));
      } else if (pos < dm && f.name == "UID") {
        t.FIELDPUT(pos, "F" + std::to_string(100 + r));
      } else if (pos < dm && (f.name == "FIATI" || f.name == "FD_PRICE")) {
        t.FIELDPUT(pos, std::string("      ") + std::to_string(4 + r) + ".50");
      }
    }
  }
  t.commit();
  t.close();
}

std::unique_ptr<QWidget> editor_on(FeedLibrary library, const char* caption) {
  set_start_folders();
  write_sample(library);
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
