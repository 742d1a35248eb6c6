/*
 * Drives the nutrient-definition window of a feed library through its buttons, grid menu, keyboard
 * and property dialog, each time on a layout library written fresh for that window. Each window is
 * built over the library and definition files, and POSTINIT must succeed before any button is
 * used. Dialogs are answered by handlers queued on the modal script, and message boxes by answers
 * queued on the recorder, both before the call that shows them. The queued order has to match the
 * order in which the window shows its boxes.
 */
#include "library/ui/bm_edit_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/data/data_openers.h"
#include "formulation/ui/grid_subclasses.h"
#include "library/library_fixture.h"
#include "library/library_rows.h"
#include "library/ui/bm_ekle_dlg.h"
#include "platform/dbf/dbf_table.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::recorder;

// Writes a library of `feeds` feeds before setting the kind and building the window, so the window
// always reads a new file; a failing POSTINIT is reported but the window is still returned.
std::unique_ptr<BM_EDIT_WIN> open_window(FeedLibrary library, int feeds = 2) {
  test::write_layout_library(library, feeds);
  test::set_kind(library);
  auto window = std::make_unique<BM_EDIT_WIN>(nullptr, "Nutrients", test::library_file(library),
                                              test::definition_file(library));
  EXPECT_TRUE(window->POSTINIT());
  return window;
}

// The property dialog as a user fills it: the given texts typed over the fields, then OK.
test::ModalHandler fill_properties(QString abbreviation, QString decimals, QString name = {}) {
  // A null QString leaves its field as the dialog showed it. Each text is followed by textEdited
  // and the modified flag, as real typing would leave them, before OK is pressed.
  return [=](QDialog& shown) {
    auto& d = dynamic_cast<BM_EKLE_DLG&>(shown);
    const auto type = [](QLineEdit* e, const QString& text) {
      if (text.isNull()) return;
      e->setText(text);
      emit e->textEdited(text);
      e->setModified(true);
    };
    type(d.SLE_KISALTMA, abbreviation);
    type(d.SLE_DESIM, decimals);
    type(d.SLE_BMADI, name);
    d.PB_OK();
  };
}

TEST(BmEditWin, OpensWithItsColumnsAndNrcButtons) {
  auto window = open_window(FeedLibrary::DryMatter);
  // The dry-matter layout shows five columns, the fourth captioned Abbrev., and the grid takes no
  // typing, so edits go through the dialog.
  EXPECT_EQ(window->BROWSER()->column_count(), 5);
  EXPECT_EQ(window->BROWSER()->column_at(3)->caption, QStringLiteral("Abbrev."));
  EXPECT_FALSE(window->BROWSER()->editable());
  EXPECT_FALSE(window->BROWSER()->menu_item_enabled(definition_menu::kSlide));
  EXPECT_TRUE(window->PBEKLE_BUTTON->isEnabled());
  // For an NRC library the add, delete and edit buttons are disabled, yet the grid's add item
  // still appends one row past the layout's own definitions.
  auto nrc = open_window(FeedLibrary::Nrc2001);
  EXPECT_FALSE(nrc->PBEKLE_BUTTON->isEnabled());
  EXPECT_FALSE(nrc->PBSIL_BUTTON->isEnabled());
  EXPECT_FALSE(nrc->PBGIR_BUTTON->isEnabled());
  EXPECT_TRUE(nrc->BROWSER()->run_menu_item(definition_menu::kAdd));  // the menu still adds
  EXPECT_EQ(nrc->editor().row_count(), static_cast<int>(test::layout_definitions(FeedLibrary::Nrc2001).size()) + 1);
}

TEST(BmEditWin, TypedAbbreviationIsNormalisedAndDecimalsChecked) {
  auto window = open_window(FeedLibrary::DryMatter);
  window->PBEKLE();
  // Adding leaves the cursor on a new last row, which BMEDIT then opens in the dialog.
  const int r = window->current_row();
  ASSERT_EQ(r, window->editor().row_count());
  test::modal_script().then(
      [](QDialog& shown) {
        auto& d = dynamic_cast<BM_EKLE_DLG&>(shown);
        EXPECT_TRUE(d.SLE_KISALTMA->isEnabled());
        EXPECT_EQ(d.SLE_KISALTMA->maxLength(), 10);
        // Typing dm/kg 2 comes back as DM_KG_2: upper-cased, with the slash and blank both turned
        // into underscores. The decimal count 1,5 is refused with a message and the dialog stays
        // open, then 03 is taken as 3.
        d.SLE_KISALTMA->setText(QStringLiteral("dm/kg 2"));
        emit d.SLE_KISALTMA->textEdited(d.SLE_KISALTMA->text());
        d.SLE_DESIM->setText(QStringLiteral("1,5"));
        emit d.SLE_DESIM->textEdited(d.SLE_DESIM->text());
        recorder().expect("The number of decimal digits must be a whole number from 0 to 9!");
        d.PB_OK();
        EXPECT_EQ(d.SLE_KISALTMA->text(), QStringLiteral("DM_KG_2"));
        d.SLE_DESIM->setText(QStringLiteral("03"));
        d.PB_OK();
      },
      "properties");
  window->BMEDIT();
  const DefinitionRow& row = window->editor().rows()[static_cast<std::size_t>(r - 1)];
  EXPECT_EQ(row.ABRRE, "DM_KG_2");
  EXPECT_EQ(row.DECIM, 3);
  EXPECT_TRUE(window->editor().ALAN3DEG);
  EXPECT_TRUE(window->editor().BMCHANGE);

  // An abbreviation, once set, cannot be typed again.
  test::modal_script().then(
      [](QDialog& shown) {
        auto& d = dynamic_cast<BM_EKLE_DLG&>(shown);
        EXPECT_FALSE(d.SLE_KISALTMA->isEnabled());
        EXPECT_EQ(d.SLE_KISALTMA->text(), QStringLiteral("DM_KG_2"));
        EXPECT_EQ(d.SLE_DESIM->text(), QStringLiteral("3"));
        // Pressing OK with nothing changed ends the dialog with result 0, as a cancel would.
        d.PB_OK();  // nothing changed: a cancel
        EXPECT_EQ(d.result(), 0);
      },
      "unchanged properties");
  window->BMEDIT();
}

TEST(BmEditWin, SaveRebuildsTheLibraryAndCloses) {
  auto window = open_window(FeedLibrary::AirDry);
  // Definitions start at the DM column, so a blank inserted at row 3 becomes the library column
  // two past DM, which is read back below as LYS.
  window->BROWSER()->go_to(3, 2);
  window->INSBLNKREC();
  test::modal_script().then(fill_properties(QStringLiteral("lys"), QStringLiteral("2"), QStringLiteral("Lizin")),
                            "properties");
  window->BMEDIT();
  // The three boxes come in this order. Answering No to the backup question still lets the save
  // finish and close the window.
  recorder().expect("Changes saved!");
  recorder().expect("Necessary changes were made to the Reference Matrix...");
  recorder().expect("Backup changed database files?", BoxAnswer::No);
  window->PBKAYDET();
  EXPECT_FALSE(window->isVisible());
  DbfTable t;
  // The rebuilt file is reopened read-only: the new column sits at dm + 2, and the first field is
  // still numeric KOD of width 5 with no decimals.
  ASSERT_TRUE(t.open(test::library_file(FeedLibrary::AirDry), {.shared = true, .read_only = true}));
  const int dm = t.field_pos("DM");
  EXPECT_EQ(t.field_name(dm + 2), "LYS");
  EXPECT_EQ(t.fields()[0], (DbfField{"KOD", 'N', 5, 0}));
}

TEST(BmEditWin, ExitAsksOnlyForRealChanges) {
  auto window = open_window(FeedLibrary::DryMatter);
  window->show();
  window->PBEKLE();
  window->PBCIKIS();  // only a blank row: removed without a question
  EXPECT_FALSE(window->isVisible());

  auto changed = open_window(FeedLibrary::DryMatter);
  changed->show();
  // Both Yes answers are needed before the row is deleted. Exit then asks to save, and No closes
  // the window without saving.
  recorder().expect("The selected nutrient is being deleted!", BoxAnswer::Yes);
  recorder().expect("Are you sure about what you are doing?", BoxAnswer::Yes);
  changed->BROWSER()->go_to(2, 2);
  changed->PBSIL();
  recorder().expect("Nutrient definitions have changed.\n\nDo you want to save?", BoxAnswer::No);
  changed->PBCIKIS();
  EXPECT_FALSE(changed->isVisible());
}

TEST(BmEditWin, EnterOnTheGridOpensTheProperties) {
  auto window = open_window(FeedLibrary::DryMatter);
  window->BROWSER()->go_to(2, 2);
  test::modal_script().then(
      [](QDialog& shown) {
        auto& d = dynamic_cast<BM_EKLE_DLG&>(shown);
        EXPECT_FALSE(d.SLE_KISALTMA->isEnabled());
        d.PB_IPTAL();
      },
      "properties");
  // Return on the grid opens the dialog for the current row, with its abbreviation locked;
  // cancelling leaves BMCHANGE false.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(window->BROWSER(), &enter);
  EXPECT_FALSE(window->editor().BMCHANGE);
}

}  // namespace
}  // namespace zelk
