/*
 * Tests RM_EDIT_WINDOW over libraries generated on disk. open_window writes a layout library of
 * the given kind, selects that kind and runs POSTINIT, and most tests start from it. One
 * parameterised test checks which buttons and grid menu items each kind starts with disabled. The
 * other tests cover typed-input filtering, inserting from the record form, select and slide,
 * delete, incremental search, opening and closing through open_library_editor, saving an
 * unfinished edit, and a missing library. Message boxes are answered by recorder().expect calls
 * queued before the action that raises them, in the order they appear.
 */
#include "library/ui/rm_edit_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <set>

#include "core/data/data_openers.h"
#include "formulation/ui/grid_subclasses.h"
#include "library/library_fixture.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::recorder;
namespace C = editor_control;
namespace M = editor_menu;

// Builds a library of feeds rows numbered 1..feeds in column 1. A failed POSTINIT is recorded with
// EXPECT, and the window is still returned.
std::unique_ptr<RM_EDIT_WINDOW> open_window(FeedLibrary library, int feeds = 5) {
  test::write_layout_library(library, feeds);
  test::set_kind(library);
  auto window = std::make_unique<RM_EDIT_WINDOW>(nullptr, "Editor", test::library_file(library),
                                                 test::definition_file(library));
  EXPECT_TRUE(window->POSTINIT());
  return window;
}

// Expected startup state of one library kind: disabled control ids and disabled grid menu ids,
// compared as exact sets.
struct KindCase {
  const char* name;
  FeedLibrary library;
  std::set<int> disabled_buttons;
  std::set<int> disabled_items;
};

class RmEditWindowKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(RmEditWindowKinds, OpensWithExactlyItsDisabledControls) {
  const KindCase c = GetParam();
  auto window = open_window(c.library);
  std::set<int> disabled;
  // Walks every control id from CB_OEDIT to PBEDHES. CB_OEDIT is a combo box and is checked on its
  // own, and ids with no push button come back null and are skipped.
  for (int id = C::CB_OEDIT; id <= C::PBEDHES; ++id) {
    if (id == C::CB_OEDIT && !window->CB_OEDIT()->isEnabled()) disabled.insert(id);
    if (QPushButton* b = window->button(id); b != nullptr && !b->isEnabled()) disabled.insert(id);
  }
  EXPECT_EQ(disabled, c.disabled_buttons);
  std::set<int> items;
  // kSlide is disabled in every kind at open, because nothing has been selected yet;
  // SelectAndSlideMoveTheFeed shows it enabled after Select.
  for (int id : {M::kCut, M::kCopy, M::kPaste, M::kForm, M::kAdd, M::kInsert, M::kDelete, M::kSelect, M::kSlide,
                 M::kColumnArithmetic, M::kInterpolate}) {
    if (!window->BROWSER()->menu_item_enabled(id)) items.insert(id);
  }
  EXPECT_EQ(items, c.disabled_items);
  // Only Nrc2001 opens read-only.
  EXPECT_EQ(window->BROWSER()->editable(), c.library != FeedLibrary::Nrc2001);
  // The grid shows one column for each field the kind defines.
  EXPECT_EQ(window->BROWSER()->column_count(), static_cast<int>(feed_library_fields(c.library).size()));
  EXPECT_EQ(window->CB_OEDIT()->count(), 3);
  // The cursor starts in column 2.
  EXPECT_EQ(window->BROWSER()->CURRENTCOLUMN(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RmEditWindowKinds,
    ::testing::Values(KindCase{"AirDry", FeedLibrary::AirDry, {}, {M::kSlide}},
                      KindCase{"DryMatter", FeedLibrary::DryMatter, {C::PBEDHES}, {M::kSlide}},
                      KindCase{"Inra", FeedLibrary::Inra2018, {C::PBEDHES, C::PBARAGIR}, {M::kSlide, M::kInsert, M::kSelect}},
                      KindCase{"Nasem", FeedLibrary::Nasem21, {}, {M::kSlide, M::kInsert, M::kSelect}},
                      KindCase{"Nrc", FeedLibrary::Nrc2001,
                               {C::CB_OEDIT, C::PBYMSIL, C::PBCOARITME, C::PBBMBAGLA, C::PBARAGIR},
                               {M::kSlide, M::kCut, M::kCopy, M::kPaste, M::kInsert, M::kDelete, M::kInterpolate,
                                M::kColumnArithmetic}}),
    test::RowName());

// Sends only KeyPress events with key code 0 and the character as text, so the editor's input
// filter sees each character as if typed; no release events are sent.
void type_keys(QWidget* target, const QString& text) {
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &press);
  }
}

TEST(RmEditWindow, TypedNutrientIsFilteredAndNormalised) {
  auto window = open_window(FeedLibrary::DryMatter);
  RMAT_BBROWSER* grid = window->BROWSER();
  const int dm = window->editor().table().field_pos("DM");
  ASSERT_TRUE(grid->go_to(2, dm));
  ASSERT_TRUE(grid->start_edit());
  grid->cell_editor()->clear();
  // From "1a,5" the letter is dropped and "1,5" is kept.
  type_keys(grid->cell_editor(), QStringLiteral("1a,5"));
  EXPECT_EQ(grid->cell_editor()->text(), QStringLiteral("1,5"));
  ASSERT_TRUE(grid->end_edit(true));
  // On commit the comma is read as the decimal point, and the value is stored right-aligned to
  // width 11 with four decimals.
  EXPECT_EQ(window->editor().cell(2, dm), "     1.5000");
  EXPECT_TRUE(window->RMCHANGE());
}

// A record form that hands back one new feed.
class NewFeedForm final : public FeedRecordForms {
 public:
  // Installs itself on construction and restores the previous forms on destruction; each test
  // declares it before the window so it outlives the window.
  NewFeedForm() : previous_(install_feed_record_forms(this)) {}
  ~NewFeedForm() override { install_feed_record_forms(previous_); }
  // Records each call and returns a feed with only a name and a DM value.
  std::optional<FormFeed> open_form(WindowHandle, const LibraryKindRow&, const LibraryTable&, int record,
                                    const std::string&, bool new_feed, bool insert) override {
    calls.push_back({record, new_feed, insert});
    FormFeed feed;
    feed.values = {{"YM_ADI", "Yeni yem"}, {"DM", "    88.0000"}};
    return feed;
  }
  struct Call {
    int record;
    bool new_feed;
    bool insert;
  };
  std::vector<Call> calls;

 private:
  FeedRecordForms* previous_;
};

// Collects column c for rows 1..row_count with trailing blanks stripped, because stored cells are
// padded.
std::vector<std::string> column_texts(RM_EDIT_WINDOW& window, int c) {
  std::vector<std::string> out;
  for (int r = 1; r <= window.editor().row_count(); ++r) {
    std::string t = window.editor().cell(r, c);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    out.push_back(t);
  }
  return out;
}

TEST(RmEditWindow, InsertPutsTheFormsFeedAtTheCurrentRow) {
  NewFeedForm form;
  auto window = open_window(FeedLibrary::DryMatter);
  ASSERT_TRUE(window->BROWSER()->go_to(1, 2));
  // With the cursor on row 1, Insert calls the form with insert set.
  ASSERT_TRUE(window->BROWSER()->run_menu_item(M::kInsert));
  ASSERT_EQ(form.calls.size(), 1u);
  EXPECT_TRUE(form.calls[0].insert);
  // The new feed goes in above row 1, and column 1 is renumbered 1..6.
  EXPECT_EQ(column_texts(*window, 1), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(column_texts(*window, 2)[0], "Yeni yem");
  // The former first feed moves down to row 2.
  EXPECT_EQ(column_texts(*window, 2)[1], "YM_ İş 1");
  // The cursor stays on the inserted feed.
  EXPECT_EQ(window->BROWSER()->current_recno(), 1);
  EXPECT_TRUE(window->RMCHANGE());
}

TEST(RmEditWindow, FormCommandsDoNothingWithoutTheForms) {
  // No NewFeedForm is installed here, so PBYMEKLE and PBFORM leave the five rows and the change
  // flag untouched.
  auto window = open_window(FeedLibrary::DryMatter);
  window->button(C::PBYMEKLE)->click();
  window->button(C::PBFORM)->click();
  EXPECT_EQ(window->editor().row_count(), 5);
  EXPECT_FALSE(window->RMCHANGE());
}

TEST(RmEditWindow, SelectAndSlideMoveTheFeed) {
  auto window = open_window(FeedLibrary::AirDry);
  RMAT_BBROWSER* grid = window->BROWSER();
  ASSERT_TRUE(grid->go_to(2, 2));
  ASSERT_TRUE(grid->run_menu_item(M::kSelect));
  EXPECT_TRUE(grid->menu_item_enabled(M::kSlide));
  ASSERT_TRUE(grid->go_to(5, 2));
  // Row 2 is selected and slid with the cursor on row 5. It is taken out, rows 3–5 move up, and it
  // lands before the old row 5, at position 4.
  ASSERT_TRUE(grid->run_menu_item(M::kSlide));
  EXPECT_EQ(column_texts(*window, 2),
            (std::vector<std::string>{"YM_ İş 1", "YM_ İş 3", "YM_ İş 4", "YM_ İş 2", "YM_ İş 5"}));
  // Column 1 is renumbered, so the numbers stay 1..5 after the move.
  EXPECT_EQ(column_texts(*window, 1), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(grid->current_recno(), 4);
  // The slide uses up the selection, so Slide is disabled again.
  EXPECT_FALSE(grid->menu_item_enabled(M::kSlide));
}

TEST(RmEditWindow, DeleteAsksThenRenumbers) {
  auto window = open_window(FeedLibrary::Inra2018);
  ASSERT_TRUE(window->BROWSER()->go_to(3, 2));
  // The first prompt is answered No and keeps all five rows; only the Yes on the second click
  // deletes anything.
  recorder().expect("The selected feed item is being deleted!", BoxAnswer::No);
  window->button(C::PBYMSIL)->click();
  EXPECT_EQ(window->editor().row_count(), 5);
  recorder().expect("The selected feed item is being deleted!", BoxAnswer::Yes);
  window->button(C::PBYMSIL)->click();
  EXPECT_EQ(column_texts(*window, 1), (std::vector<std::string>{"1", "2", "3", "4"}));
  // After deleting row 3 the rows are renumbered 1..4, and the cursor stays on row 3, which now
  // holds the feed that was row 4.
  EXPECT_EQ(window->BROWSER()->current_recno(), 3);
}

TEST(RmEditWindow, SearchFollowsTheTypedText) {
  test::write_library(FeedLibrary::DryMatter, feed_library_fields(FeedLibrary::DryMatter),
                      {{"1", "Arpa"}, {"2", "Isırgan"}, {"3", "İnce kepek"}});
  test::write_definitions(test::definition_file(FeedLibrary::DryMatter), test::layout_definitions(FeedLibrary::DryMatter));
  test::set_kind(FeedLibrary::DryMatter);
  test::RecordingShellHost host;
  ScopedShellHost scoped(host);
  RM_EDIT_WINDOW window(nullptr, "Editor", test::library_file(FeedLibrary::DryMatter),
                        test::definition_file(FeedLibrary::DryMatter));
  ASSERT_TRUE(window.POSTINIT());
  window.show();
  window.SLE_ARA()->setText(QStringLiteral("i"));
  // "i" finds row 3 only through the "İ" of "İnce kepek", while "ı" below finds "Isırgan", so the
  // search pairs the dotted and dotless i's.
  EXPECT_EQ(window.BROWSER()->current_recno(), 3);
  window.SLE_ARA()->setText(QStringLiteral("ı"));
  EXPECT_EQ(window.BROWSER()->current_recno(), 2);
  // Typing on past the last match says so in the status line, with no box, and the keyboard stays.
  window.SLE_ARA()->setText(QStringLiteral("ız"));
  window.SLE_ARA()->setText(QStringLiteral("ızz"));
  EXPECT_TRUE(recorder().boxes().empty());
  // A failed search leaves the cursor where the last match put it.
  EXPECT_EQ(window.BROWSER()->current_recno(), 2);
  EXPECT_EQ(window.BROWSER()->CURRENTCOLUMN(), 2);
  ASSERT_FALSE(host.status_messages.empty());
  EXPECT_EQ(host.status_messages.back(), QStringLiteral("No feed ingredient found..."));
  EXPECT_EQ(window.focusWidget(), window.SLE_ARA());
  // The search button says it in a box, once.
  recorder().expect("No feed ingredient found...");
  // The explicit search reports the same miss in a box captioned "Info...".
  window.button(C::PBARA)->click();
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes().back().caption, "Info...");
  window.SLE_ARA()->setText(QStringLiteral("a"));
  EXPECT_EQ(window.BROWSER()->current_recno(), 1);
  // A successful match clears the status line.
  EXPECT_EQ(host.status_messages.back(), QString());
}

TEST(RmEditWindow, EntryAddsTheChildAndClosingAsksAndSaves) {
  test::RecordingShellHost host;
  ScopedShellHost scoped(host);
  test::write_layout_library(FeedLibrary::AirDry, 3);
  test::set_kind(FeedLibrary::AirDry);
  const std::string path = test::library_file(FeedLibrary::AirDry);
  const std::string before = test::read_bytes(path);
  QPointer<RM_EDIT_WINDOW> window =
      open_library_editor(nullptr, "Air Dry Reference Matrix Writing", path, test::definition_file(FeedLibrary::AirDry));
  ASSERT_NE(window, nullptr);
  // open_library_editor registers the window with the shell host under "RM_EDIT_WINDOW" and hides
  // the left pane while it is open.
  EXPECT_EQ(host.GETDATAWINDOW("RM_EDIT_WINDOW"), window.data());
  EXPECT_FALSE(host.left_pane);

  window->editor().set_cell(1, 2, "Değişti");
  // The change flag is set by hand so that closing asks about saving.
  window->editor().RMCHANGE = true;
  recorder().expect("Do you want to save changes?", BoxAnswer::No);
  window->button(C::PBCIKIS)->click();
  // Answering No leaves the file byte for byte as it was.
  EXPECT_EQ(test::read_bytes(path), before);
  // Closing shows the left pane again and removes the registration.
  EXPECT_TRUE(host.left_pane);
  EXPECT_EQ(host.GETDATAWINDOW("RM_EDIT_WINDOW"), nullptr);
  EXPECT_EQ(WRMKEYCOLS, 4);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The window is deleted through a deferred delete, so the QPointer turns null only after the
  // posted events run.
  EXPECT_TRUE(window.isNull());

  window = open_library_editor(nullptr, "Air Dry Reference Matrix Writing", path, test::definition_file(FeedLibrary::AirDry));
  ASSERT_NE(window, nullptr);
  window->editor().set_cell(1, 2, "Değişti");
  window->editor().RMCHANGE = true;
  // Saving on close raises three boxes in order: the save question, the success note and the
  // backup question, answered No here.
  recorder().expect("Do you want to save changes?", BoxAnswer::Yes);
  recorder().expect("The changes were saved successfully!");
  recorder().expect("Backup RM and nutrient control databases?", BoxAnswer::No);
  window->button(C::PBCIKIS)->click();
  EXPECT_NE(test::read_bytes(path), before);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(RmEditWindow, SaveStoresTheCellStillBeingTyped) {
  auto window = open_window(FeedLibrary::Nasem21, 2);
  RMAT_BBROWSER* grid = window->BROWSER();
  const int name = window->editor().table().field_pos("FD_NAME");
  ASSERT_TRUE(grid->go_to(2, name));
  // The edit is started but never ended, so the new name exists only in the cell editor when save
  // is pressed.
  ASSERT_TRUE(grid->start_edit());
  grid->cell_editor()->setText(QStringLiteral("Çayır otu"));
  recorder().expect("The changes were saved successfully!");
  window->button(C::PBKAYDET)->click();
  // The file is read back with a fresh LibraryEditor to show that PBKAYDET committed the pending
  // edit before writing.
  LibraryEditor reread;
  ASSERT_TRUE(reread.open(test::library_file(FeedLibrary::Nasem21), test::definition_file(FeedLibrary::Nasem21)));
  EXPECT_EQ(trim_right_blanks(reread.cell(2, name)), "Çayır otu");
}

TEST(RmEditWindow, MissingLibraryOpensNoWindow) {
  test::set_kind(FeedLibrary::Inra2018);
  // Only the definitions are written and no library file, so opening reports the missing file and
  // returns null.
  test::write_definitions(test::definition_file(FeedLibrary::Inra2018), {{"DM"}});
  recorder().expect("IFUSKUMAD.DBF file not found..!");
  EXPECT_EQ(open_library_editor(nullptr, "INRA-2018 Matrix Writing", test::library_file(FeedLibrary::Inra2018),
                                test::definition_file(FeedLibrary::Inra2018)),
            nullptr);
}

}  // namespace
}  // namespace zelk
