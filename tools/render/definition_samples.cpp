// The nutrient-definition editor with its properties dialog, and the record forms of each kind of
// library with the formula help, for review. The libraries are the library samples' scratch libraries.
#include <QComboBox>
#include <QLineEdit>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "library/library_editor.h"
#include "library/library_kind.h"
#include "library/ui/bm_edit_win.h"
#include "library/ui/bm_ekle_dlg.h"
#include "library/ui/feed_record_dialogs.h"
#include "library/ui/yardim_dlg.h"
#include "library_sample_data.h"
#include "render_sample.h"

namespace {

using namespace zelk;

// Both paths are only right after write_library_sample has pointed CISLPATH at the scratch library
// folder.
std::string library_path(FeedLibrary library) { return CISLPATH + "/" + feed_library_info(library).table_file; }
std::string definition_path(FeedLibrary library) {
  return CISLPATH + "/" + feed_library_info(library).definition_file;
}

std::unique_ptr<QWidget> definition_editor(FeedLibrary library, const char* caption) {
  // write_library_sample runs after set_start_folders and replaces CISLPATH with the scratch
  // folder. It also writes the table and definitions that the editor opens below.
  set_start_folders();
  render::write_library_sample(library);
  // CRMTYPE is set to the library's kind before the window is built.
  CRMTYPE = feed_library_info(library).kind;
  auto window = std::make_unique<BM_EDIT_WIN>(nullptr, caption, library_path(library), definition_path(library));
  window->POSTINIT();
  return window;
}

// The editor that lends a form its rows lives as long as the form.
class EditorHolder final : public QObject {
 public:
  // Opened by form_on. The form is given views into this editor's table.
  LibraryEditor editor;
};

// Record 2 is opened unless a caller asks for another. new_feed picks the new-feed form over the
// edit form.
std::unique_ptr<FeedRecordDialog> form_on(FeedLibrary library, bool new_feed, int record = 2) {
  set_start_folders();
  render::write_library_sample(library);
  CRMTYPE = feed_library_info(library).kind;
  // The holder is made without a parent so that it can be handed to the form once the form exists.
  auto* holder = new EditorHolder;
  holder->editor.open(library_path(library), definition_path(library));
  auto form = make_record_form(nullptr, holder->editor.kind(), holder->editor.table(), record,
                               definition_path(library), new_feed, false);
  // Parenting the holder to the form makes Qt delete the holder, and the editor inside it,
  // together with the form.
  holder->setParent(form.get());
  form->POSTINIT();
  return form;
}

}  // namespace

ZELK_RENDER_SAMPLE("definition_editor", [] { return definition_editor(FeedLibrary::DryMatter, "DM Based RM Nutrient Writing"); });
ZELK_RENDER_SAMPLE("definition_editor_inra",
                   [] { return definition_editor(FeedLibrary::Inra2018, "INRA-2018 RM Nutrient Writing"); });
ZELK_RENDER_SAMPLE("nutrient_properties_dialog", [] {
  // The four strings are the properties the dialog opens with.
  return std::make_unique<BM_EKLE_DLG>(
      nullptr, std::array<std::string, 4>{"Crude Protein", "CP", "%", "    2"});
});
// Opens record 1 as a new feed and types a name, a price padded to 11 characters, and values into
// the first two typed fields.
ZELK_RENDER_SAMPLE("one_feed_form", [] {
  auto form = form_on(FeedLibrary::DryMatter, true, 1);
  form->edit("YM_ADI")->setText(QStringLiteral("Arpa (yeni hasat)"));
  form->edit("FIATI")->setText(QStringLiteral("      7.250"));
  form->type_value(1, "88");
  form->type_value(2, "11.5");
  return std::unique_ptr<QWidget>(std::move(form));
});
ZELK_RENDER_SAMPLE("formula_help_dialog", [] { return std::make_unique<YARDIM_DLG>(nullptr); });
// Each form sample uses the default record 2 and converts the form to a plain QWidget pointer.
#define ZELK_FORM_SAMPLE(name, library, new_feed) \
  ZELK_RENDER_SAMPLE(name, [] { return std::unique_ptr<QWidget>(form_on(library, new_feed)); })
// The dry-matter library appears here only in edit mode. one_feed_form covers its new-feed form.
ZELK_FORM_SAMPLE("feed_record_regular_edit", FeedLibrary::DryMatter, false);
ZELK_FORM_SAMPLE("feed_record_inra_edit", FeedLibrary::Inra2018, false);
ZELK_FORM_SAMPLE("feed_record_inra_new", FeedLibrary::Inra2018, true);
ZELK_FORM_SAMPLE("feed_record_nasem_edit", FeedLibrary::Nasem21, false);
ZELK_FORM_SAMPLE("feed_record_nasem_new", FeedLibrary::Nasem21, true);
ZELK_FORM_SAMPLE("feed_record_nrc_edit", FeedLibrary::Nrc2001, false);
ZELK_FORM_SAMPLE("feed_record_nrc_new", FeedLibrary::Nrc2001, true);
