/*
 * Exercises the forms that edit one feed of a library. They cover the conversion of air-dry values
 * on save, the checks that keep a form open, and the code, group and category lists of the INRA,
 * NRC and NASEM forms. They also cover the regular form's estimate and help commands and the
 * editor's use of a form through the installed form factory. Each test opens a LibraryEditor over
 * a layout library and builds the form of the editor's kind over its table and one record. It then
 * reads what the form hands back after Save, Save As or close. Message boxes and dialogs are
 * answered by entries queued on the recorder and the modal script, in the order the form shows
 * them.
 */
#include "library/ui/feed_record_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "core/data/data_openers.h"
#include "core/number_cells.h"
#include "library/library_editor.h"
#include "library/library_fixture.h"
#include "library/ui/yardim_dlg.h"
#include "platform/gui/grid/bbrowser.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::recorder;

// The library as the editor holds it, and a form of its kind over it.
struct FormWorld {
  // Declared before `form`, so the form is destroyed first.
  LibraryEditor editor;
  std::unique_ptr<FeedRecordDialog> form;

  // Compares each row's trimmed abbreviation with same_field_name and returns the matching row's
  // 1-based number, or 0 when no row matches.
  int row_of(const std::string& abbreviation) const {
    const auto& rows = form->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (same_field_name(trim_blanks(rows[i].ABRRE), abbreviation)) return static_cast<int>(i) + 1;
    }
    return 0;
  }
  std::string handed(const FeedHandBack& back, const std::string& abbreviation) const {
    // A regular form hands its values back in YYDEGER and the other forms in AYYDEGER. Both are
    // indexed by the same positions as the form's own rows.
    const auto& rows = form->variant().regular ? back.YYDEGER : back.AYYDEGER;
    return rows[static_cast<std::size_t>(row_of(abbreviation) - 1)].AVALUE;
  }
};

std::unique_ptr<FormWorld> open_form(FeedLibrary library, bool new_feed, int record = 1, bool insert = false,
                                     int feeds = 3) {
  // An existing library file is reused, so tests that first wrote their own rows keep them; a
  // layout library of `feeds` feeds is written only when no file exists.
  if (!std::filesystem::exists(test::library_file(library))) test::write_layout_library(library, feeds);
  test::set_kind(library);
  auto world = std::make_unique<FormWorld>();
  EXPECT_TRUE(world->editor.open(test::library_file(library), test::definition_file(library)));
  world->form = make_record_form(nullptr, world->editor.kind(), world->editor.table(), record,
                                 test::definition_file(library), new_feed, insert);
  EXPECT_TRUE(world->form->POSTINIT());
  return world;
}

// The name of the library's second nutrient (the first after dry matter).
std::string second_nutrient(const FormWorld& w) { return trim_blanks(w.form->rows()[1].ABRRE); }

// One form and save path. It holds the typed dry matter and second nutrient on the air-dry basis,
// and the second nutrient expected after conversion to the dry-matter basis.
struct ConversionCase {
  const char* name;
  FeedLibrary library;
  bool new_feed;
  bool save_as;
  const char* dm;
  const char* value;
  const char* expected;  // the second nutrient as handed back
};

class AirDryHandBack : public ::testing::TestWithParam<ConversionCase> {};

// The forms that convert air-dry values do it on their own save, rounding to the nutrient's decimals
// (2) first and keeping every blank blank.
TEST_P(AirDryHandBack, ConvertsToTheDryMatterBasis) {
  const ConversionCase& c = GetParam();
  auto w = open_form(c.library, c.new_feed);
  const std::string dm = w->form->variant().dm_abbreviation;
  w->form->RB_AIR_DRY->setChecked(true);
  // Row 2 is the first nutrient after DM, and row 3 is cleared to check that a blank stays blank
  // through the conversion.
  w->form->type_value(w->row_of(dm), c.dm);
  w->form->type_value(2, c.value);
  w->form->type_value(3, "");
  // The NASEM new-feed form will not save without a name, type and category, so these are filled
  // only for that case.
  if (std::string(c.name).rfind("NasemNew", 0) == 0) {
    w->form->edit("SLE_FDNAME")->setText("Yeni yem");
    w->form->combo("CB_FDTYPE")->setCurrentIndex(1);
    w->form->combo("CB_FDCATEGORY")->setEditText("Grain");
  }
  ASSERT_TRUE(w->form->LYYCHANGE);
  if (c.save_as) {
    // Save As asks for confirmation first; Yes lets it go on and sets save_as in what is handed
    // back.
    recorder().expect("Feed ingredient content will be recorded differently...", BoxAnswer::Yes);
    w->form->PB_FKAYDET();
  } else {
    w->form->PB_KAYDET();
  }
  const auto back = w->form->hand_back();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->save_as, c.save_as);
  EXPECT_EQ(trim_blanks(w->handed(*back, second_nutrient(*w))), c.expected);
  // Dry matter itself is handed back unconverted, equal to the value the form shows.
  EXPECT_EQ(trim_blanks(w->handed(*back, dm)), trim_blanks(w->form->rows()[static_cast<std::size_t>(w->row_of(dm) - 1)].AVALUE));
  EXPECT_EQ(trim_blanks((w->form->variant().regular ? back->YYDEGER : back->AYYDEGER)[2].AVALUE), "");
}

// Each expected value is value / DM × 100, rounded to 2 decimals and written with four. For
// example, 10 at 25 gives 40.0000, 18 at 90 gives 20.0000, and 1 at 30 gives 33.33…, rounded to
// 3.33, and so 3.3300 rather than 3.3333.
INSTANTIATE_TEST_SUITE_P(
    Forms, AirDryHandBack,
    ::testing::Values(ConversionCase{"RegularEditSave", FeedLibrary::DryMatter, false, false, "25", "10", "40.0000"},
                      ConversionCase{"RegularEditSaveAs", FeedLibrary::DryMatter, false, true, "25", "10", "40.0000"},
                      ConversionCase{"RegularNewSave", FeedLibrary::DryMatter, true, false, "90", "18", "20.0000"},
                      ConversionCase{"NasemEditSaveAs", FeedLibrary::Nasem21, false, true, "88", "17.6", "20.000"},
                      ConversionCase{"NasemNewSave", FeedLibrary::Nasem21, true, false, "30", "1", "3.3300"},
                      ConversionCase{"InraEditSaveAs", FeedLibrary::Inra2018, false, true, "50", "25", "50.0000"},
                      ConversionCase{"NrcEditSaveAs", FeedLibrary::Nrc2001, false, true, "25", "10", "40.0000"}),
    test::RowName());

TEST(RecordForms, SaveWithAMissingDryMatterKeepsTheRegularFormOpen) {
  auto w = open_form(FeedLibrary::DryMatter, false);
  w->form->RB_AIR_DRY->setChecked(true);
  // Without dry matter the air-dry values cannot be converted. Save shows the message, hands
  // nothing back, keeps the change flag and leaves the result at 0.
  w->form->type_value(w->row_of("DM"), "");
  w->form->type_value(2, "10");
  recorder().expect("Dry Matter percentage (% DM) was not entered...");
  w->form->PB_KAYDET();
  EXPECT_FALSE(w->form->hand_back());
  EXPECT_TRUE(w->form->LYYCHANGE);
  EXPECT_EQ(w->form->result(), 0);
}

TEST(RecordForms, AirDryLibraryFormsHaveNoBasisChoice) {
  auto w = open_form(FeedLibrary::AirDry, false);
  // In an air-dry library the air-dry choice is disabled and the dry-matter button is not checked.
  EXPECT_FALSE(w->form->RB_AIR_DRY->isEnabled());
  EXPECT_FALSE(w->form->RB_DM->isChecked());
}

TEST(RecordForms, SaveWithoutAChangeHandsNothingBackAndCancelAsks) {
  auto w = open_form(FeedLibrary::Nrc2001, false);
  w->form->PB_KAYDET();
  EXPECT_FALSE(w->form->hand_back());

  auto changed = open_form(FeedLibrary::Nrc2001, false);
  // A comma is read as the decimal point, and the value is padded to width 11 with four decimals:
  // 2,34 becomes five blanks and 2.3400.
  changed->form->type_value(2, "2,34");
  EXPECT_EQ(changed->form->rows()[1].AVALUE, "     2.3400");
  recorder().expect("The content of the selected Feed Item has changed!\n\nDo you want to save?", BoxAnswer::Yes);
  // Cancel after a change asks to save. Yes hands back an ordinary save, not a Save As, with the
  // typed value.
  changed->form->PB_IPTAL();
  const auto back = changed->form->hand_back();
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->save_as);
  EXPECT_EQ(back->AYYDEGER[1].AVALUE, "     2.3400");
}

TEST(RecordForms, MissingDefinitionsCloseTheFormWithNothing) {
  test::write_layout_library(FeedLibrary::Inra2018, 2);
  std::filesystem::remove(test::definition_file(FeedLibrary::Inra2018));
  test::set_kind(FeedLibrary::Inra2018);
  // Only a one-row table in memory is given. With the definitions removed, open_form shows a
  // message naming IFUSBMDESC.DBF and returns false.
  LibraryTable table;
  table.fields = feed_library_fields(FeedLibrary::Inra2018);
  table.rows.push_back(blank_row(table.fields));
  QtFeedRecordForms forms;
  recorder().expect("IFUSBMDESC.DBF");
  EXPECT_FALSE(forms.open_form({}, library_kind_row("INRA2018"), table, 1, test::definition_file(FeedLibrary::Inra2018),
                               false, false));
}

// The INRA library of the list tests: feeds of two roughage groups and one concentrate group.
void write_inra_codes() {
  const FieldList fields = feed_library_fields(FeedLibrary::Inra2018);
  std::vector<std::vector<std::string>> rows;
  int kod = 0;
  // Each feed gets a running number, its code, the text Group and a name built from the code. As
  // records 1 to 5 this gives one FV, two FE (0012, 0013) and two CC codes.
  for (const char* code : {"FV0010", "FE0012", "FE0013", "CC0010", "CC0011"}) {
    std::vector<std::string> row(fields.size());
    row[0] = std::to_string(++kod);
    row[1] = code;
    row[2] = "Group";
    row[3] = std::string("Feed ") + code;
    rows.push_back(row);
  }
  test::write_library(FeedLibrary::Inra2018, fields, rows);
  test::write_definitions(test::definition_file(FeedLibrary::Inra2018), test::layout_definitions(FeedLibrary::Inra2018));
}

TEST(InraNewFeedForm, TypesGroupsCodesAndPlaces) {
  write_inra_codes();
  auto w = open_form(FeedLibrary::Inra2018, true, 1);
  auto& form = dynamic_cast<YM_YAZ_INR_YENI_DDLG&>(*w->form);
  QComboBox* types = form.combo("CB_YM_TYPE");
  QComboBox* groups = form.combo("CB_GRUBU");
  // The type list holds the prompt and four types. The group list stays disabled until a type is
  // chosen, and then holds six entries for Roughage.
  ASSERT_EQ(types->count(), 5);
  EXPECT_EQ(types->itemText(0), QStringLiteral("< Choose a FI Type >"));
  EXPECT_FALSE(groups->isEnabled());

  types->setCurrentIndex(1);  // Roughage
  form.LISTBOXSELECT(types);
  ASSERT_TRUE(groups->isEnabled());
  ASSERT_EQ(groups->count(), 6);
  groups->setCurrentIndex(2);  // Silages
  form.LISTBOXSELECT(groups);
  // The next free code of the group's prefix is FE0014, since FE0012 and FE0013 are taken, and
  // record 4 lies right after FE0013 at record 3.
  EXPECT_EQ(form.edit("SLE_FKOD")->text(), QStringLiteral("FE0014"));
  EXPECT_EQ(form.DWIRECNO, 4u);

  recorder().expect("Feed Type/Group has not been selected yet...");
  form.PB_KAYDET();  // no name yet
  EXPECT_FALSE(form.hand_back());

  // Vitamin needs no group choice. Its code VT0010 comes at once, at record 6, past all five
  // feeds, and the growth-stage field is disabled.
  types->setCurrentIndex(4);  // Vitamin
  form.LISTBOXSELECT(types);
  EXPECT_EQ(form.edit("SLE_FKOD")->text(), QStringLiteral("VT0010"));
  EXPECT_EQ(form.DWIRECNO, 6u);
  EXPECT_FALSE(form.edit("SLE_GSTAGE")->isEnabled());
  form.edit("SLE_YMAD_ADI")->setText(QStringLiteral("Vitamin-A"));
  // Leaving the name field turns Vitamin-A into Vitamin_A. The hand-back carries that name, the
  // code, the type name as group, and the record number.
  form.leave_field(form.edit("SLE_YMAD_ADI"));
  form.PB_KAYDET();
  const auto back = form.hand_back();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->CYYINRFKOD, "VT0010");
  EXPECT_EQ(back->CYYGRUBU, "Vitamin");
  EXPECT_EQ(back->CYYADI, "Vitamin_A");
  EXPECT_EQ(back->DWIRECNO, 6);
}

TEST(InraEditForm, SaveAsGivesTheNextFreeCode) {
  write_inra_codes();
  auto w = open_form(FeedLibrary::Inra2018, false, 2);
  // Opened on record 2, the form shows FE0012; confirmed Save As hands back the next free FE code.
  EXPECT_EQ(w->form->edit("SLE_YM_KODU")->text(), QStringLiteral("FE0012"));
  recorder().expect("Do you confirm?", BoxAnswer::Yes);
  w->form->PB_FKAYDET();
  const auto back = w->form->hand_back();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->CYYINRFKOD, "FE0014");  // FE0013 is taken
}

TEST(RecordForms, ClassAndCategoryListsHoldEachValueOnce) {
  const FieldList fields = feed_library_fields(FeedLibrary::Nrc2001);
  std::vector<std::vector<std::string>> rows;
  // Four NRC feeds alternate between two categories and share one class, so each list holds each
  // stored value once. A new feed's code is 5, right-aligned to width 3.
  for (int r = 0; r < 4; ++r) {
    std::vector<std::string> row(fields.size());
    row[0] = std::to_string(r + 1);
    row[1] = "Feed " + std::to_string(r);
    row[2] = r % 2 ? "Grain" : "Forage";
    row[3] = "Class";
    rows.push_back(row);
  }
  test::write_library(FeedLibrary::Nrc2001, fields, rows);
  test::write_definitions(test::definition_file(FeedLibrary::Nrc2001), test::layout_definitions(FeedLibrary::Nrc2001));
  auto w = open_form(FeedLibrary::Nrc2001, true);
  EXPECT_EQ(w->form->combo("CB_FCATEGORI")->count(), 2);
  EXPECT_EQ(w->form->combo("CB_EESINIFI")->count(), 1);
  EXPECT_EQ(w->form->edit("SLE_CODE")->text(), QStringLiteral("  5"));

  // The NASEM library is rewritten with three feeds. A new feed's index is one past them, padded
  // to width 4.
  test::write_layout_library(FeedLibrary::Nasem21, 3);
  auto nasem = open_form(FeedLibrary::Nasem21, true);
  QComboBox* categories = nasem->form->combo("CB_FDCATEGORY");
  EXPECT_EQ(categories->itemText(0), QStringLiteral("< Select a Category >"));
  EXPECT_EQ(categories->count(), 4);  // the prompt and three distinct stored categories
  EXPECT_EQ(nasem->form->edit("SLE_UID")->text(), QStringLiteral("NRC16F"));
  EXPECT_EQ(nasem->form->edit("SLE_FDINDEX")->text(), QStringLiteral("   4"));
}

TEST(YmYazWind, CalculateEstimatesAfterTheQuestion) {
  test::write_layout_library(FeedLibrary::DryMatter, 2);
  auto w = open_form(FeedLibrary::DryMatter, true);
  auto& form = dynamic_cast<YM_YAZ_WIND&>(*w->form);
  // A new feed in a two-feed library gets code 3, width 3. The estimate button works only while
  // FORMUL_ON is checked, and with no values typed it only warns.
  EXPECT_EQ(form.edit("KOD")->text(), QStringLiteral("  3"));
  EXPECT_FALSE(form.PBHYURUT_BUTTON->isEnabled());
  form.FORMUL_ON->setChecked(true);
  EXPECT_TRUE(form.PBHYURUT_BUTTON->isEnabled());
  recorder().expect("Data has not been entered yet...");
  form.PBHYURUT();
  // Values are typed only for rows the layout has. Then Yes to the question fills the estimates
  // and unchecks FORMUL_ON, which disables the button again.
  for (const auto& [a, v] : std::vector<std::pair<std::string, std::string>>{
           {"DM", "90"}, {"CP", "20"}, {"EE", "3"}, {"CF", "5"}, {"ASH", "6"}}) {
    if (w->row_of(a) > 0) form.type_value(w->row_of(a), v);
  }
  recorder().expect("Can some nutrients be calculated by applying general formulas?", BoxAnswer::Yes);
  form.PBHYURUT();
  EXPECT_FALSE(form.FORMUL_ON->isChecked());
  EXPECT_FALSE(form.PBHYURUT_BUTTON->isEnabled());
  ASSERT_GT(w->row_of("ME_RU"), 0);
  ASSERT_GT(w->row_of("TDN"), 0);
  // From DM 90, CP 20, EE 3, CF 5 and ASH 6, the estimates written are ME_RU 3.0639 and TDN
  // 67.7583.
  EXPECT_EQ(trim_blanks(form.rows()[static_cast<std::size_t>(w->row_of("ME_RU") - 1)].AVALUE), "3.0639");
  EXPECT_EQ(trim_blanks(form.rows()[static_cast<std::size_t>(w->row_of("TDN") - 1)].AVALUE), "67.7583");
}

TEST(YardimDlg, ShowsTheFormulaTextAndCloses) {
  // The help text is checked by its start, one formula line, a fragment written with en dashes,
  // and its end, all with CR LF line breaks.
  const std::string text = YARDIM_DLG::help_text();
  EXPECT_EQ(text.substr(0, 7), "\r\n     ");
  EXPECT_NE(text.find("     DCP(%) =  0.9 x CP% - 3\r\n\r\n     TDN(%)"), std::string::npos);
  EXPECT_NE(text.find("\u2013 (0.0414 x (EE x CF) ) \u2013"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\r\n     + ASH). All variables must be % in DM."));
  test::write_layout_library(FeedLibrary::DryMatter, 1);
  auto w = open_form(FeedLibrary::DryMatter, true);
  // Opening the help and closing it with PBTAMAM leaves the form's change flag unset.
  test::modal_script().then([](QDialog& d) { dynamic_cast<YARDIM_DLG&>(d).PBTAMAM(); }, "help");
  dynamic_cast<YM_YAZ_WIND&>(*w->form).PBYARDIM();
  EXPECT_FALSE(w->form->LYYCHANGE);
}


// The library editor's form commands through the real forms: Save As of the selected feed lands
// directly below it with its values converted, and a new NRC feed is appended with its code.
TEST(RecordFormsInTheEditor, SaveAsFromTheEditorLandsBelowTheFeed) {
  test::write_layout_library(FeedLibrary::DryMatter, 3);
  test::set_kind(FeedLibrary::DryMatter);
  QtFeedRecordForms forms;
  // The real Qt forms replace the editor's form factory for this test. The previous factory is put
  // back before the first ASSERT, which could otherwise leave it installed.
  FeedRecordForms* previous = install_feed_record_forms(&forms);
  LibraryEditor editor;
  ASSERT_TRUE(editor.open(test::library_file(FeedLibrary::DryMatter), test::definition_file(FeedLibrary::DryMatter)));
  const int name = editor.table().field_pos("YM_ADI");
  const int dm = editor.table().field_pos("DM");
  test::modal_script().then(
      [](QDialog& shown) {
        auto& form = dynamic_cast<YM_YAZ_FKAYDET_DLG&>(shown);
        form.RB_AIR_DRY->setChecked(true);
        form.type_value(1, "25");
        form.type_value(2, "10");
        recorder().expect("Do you confirm...", BoxAnswer::Yes);
        form.PB_FKAYDET();
      },
      "feed form");
  // RMINDEDIT on row 1 runs the queued Save As form and returns 2, the row where the copy lands.
  // The copy has the original's name plus -2, with DM 25 and its next nutrient 10 converted to 40;
  // the old row 2 moves to 3.
  EXPECT_EQ(editor.RMINDEDIT(1, false, false), 2);
  install_feed_record_forms(previous);
  ASSERT_EQ(editor.row_count(), 4);
  EXPECT_EQ(trim_blanks(editor.cell(2, name)), trim_blanks(editor.cell(1, name)) + "-2");
  EXPECT_EQ(editor.cell(2, dm), "    25.0000");
  EXPECT_EQ(editor.cell(2, dm + 1), "    40.0000");
  EXPECT_EQ(trim_blanks(editor.cell(1, name)), "YM_ İş 1");
  EXPECT_EQ(trim_blanks(editor.cell(3, name)), "YM_ İş 2");
  EXPECT_TRUE(editor.RMCHANGE);
}

TEST(RecordForms, LeavingThePriceLeadsIntoTheValues) {
  auto w = open_form(FeedLibrary::Inra2018, false);
  QLineEdit* price = w->form->edit("SLE_FIATI");
  // Leaving the price reads 3,456 as 3.45 with two decimals, padded to width 11. The grid cursor
  // then moves to column 6 of record 1.
  price->setText(QStringLiteral("3,456"));
  w->form->leave_field(price);
  EXPECT_EQ(price->text(), QStringLiteral("       3.45"));
  EXPECT_TRUE(w->form->LYYCHANGE);
  EXPECT_EQ(w->form->BROWSER()->CURRENTCOLUMN(), 6);
  EXPECT_EQ(w->form->BROWSER()->current_recno(), 1);
  QLineEdit* name = w->form->edit("SLE_YMAD_ADI");
  // Hyphens in the name become underscores when the field is left.
  name->setText(QStringLiteral("Corn-silage-2"));
  w->form->leave_field(name);
  EXPECT_EQ(name->text(), QStringLiteral("Corn_silage_2"));
}

TEST(RecordForms, EnterMovesBetweenTheHeadFieldsUntilTheGridIsClicked) {
  auto w = open_form(FeedLibrary::Nrc2001, false);
  EXPECT_TRUE(w->form->field_navigation());
  QLineEdit* name = w->form->edit("SLE_YMADI");
  // The form is shown and made active so that focus moves for real. While field navigation is on,
  // Return in a head field moves focus to another widget.
  w->form->show();
  QApplication::setActiveWindow(w->form.get());
  name->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), name);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(name, &enter);
  EXPECT_NE(QApplication::focusWidget(), name);

  name->setFocus();
  // With field navigation off, Return in the same field leaves the focus where it was.
  w->form->set_field_navigation(false);  // what a click into the values does
  QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(name, &again);
  EXPECT_EQ(QApplication::focusWidget(), name);
}

TEST(RecordForms, FrameCloseAsksAndYesSaves) {
  auto w = open_form(FeedLibrary::Nasem21, true);
  // The concentrate value is normalised like the price, to 12.5 padded to width 11, and is handed
  // back trimmed.
  w->form->edit("SLE_FDCONCENT")->setText(QStringLiteral("12,5"));
  w->form->leave_field(w->form->edit("SLE_FDCONCENT"));
  EXPECT_EQ(w->form->edit("SLE_FDCONCENT")->text(), QStringLiteral("       12.5"));
  w->form->show();
  // Yes runs Save's checks: without a type the form stays open.
  recorder().expect("The content of the Feed Item has changed!\n\nDo you want to save?", BoxAnswer::Yes);
  recorder().expect("Feed Type/Category has not been selected yet...");
  // Closing a changed form asks to save. Yes runs Save's checks, and a missing type keeps the
  // window visible and hands nothing back.
  w->form->close();
  EXPECT_TRUE(w->form->isVisible());
  w->form->edit("SLE_FDNAME")->setText(QStringLiteral("Yeni"));
  w->form->combo("CB_FDTYPE")->setCurrentIndex(2);
  w->form->combo("CB_FDCATEGORY")->setEditText(QStringLiteral("Grain"));
  // With name, type and category now filled, the same Yes saves and closes. The hand-back carries
  // the trimmed concentrate and the form's UID.
  recorder().expect("The content of the Feed Item has changed!\n\nDo you want to save?", BoxAnswer::Yes);
  w->form->close();
  EXPECT_FALSE(w->form->isVisible());
  const auto back = w->form->hand_back();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->CYYFDCONC, "12.5");
  EXPECT_EQ(back->CYYUID, "NRC16F");

  // The NASEM edit form's close box hands nothing back.
  auto edit = open_form(FeedLibrary::Nasem21, false);
  edit->form->type_value(2, "5");
  // No box is queued here, so closing is expected to ask nothing, even though a value was typed.
  edit->form->show();
  edit->form->close();
  EXPECT_FALSE(edit->form->isVisible());
  EXPECT_FALSE(edit->form->hand_back());
}

}  // namespace
}  // namespace zelk
