/*
 * Tests the column-arithmetic dialog COLONMATHS and the value-entry dialog MBM_WIND by driving
 * them through queued modal scripts, then checking the strings a caller reads once the dialog has
 * closed. Typed operands are checked in their formatted form, and chosen list columns by name.
 * column_maths_fields is checked directly for several library kinds. The last test installs
 * QtValueEntryDialogs as the library editor's dialog interface and answers both dialogs through
 * it. The library kind is global state: tests that pick kind 1 reset the choice before and after,
 * so no case sees another case's kind.
 */
#include "app/colonmaths.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "shell_api/ui/mbm_wind.h"
#include "app/value_entry_dialogs.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "shell_commands/library_choice.h"
#include "support/gui_input.h"
#include "support/gui_modal_script.h"
#include "support/row_name.h"

namespace zelk {
namespace {

// Seven columns mixing key columns with nutrient columns; under kind 1 only DM, HP and ME are
// offered, which the layout test checks.
const std::vector<std::string> kRegularColumns = {"KOD", "YM_ADI", "FIATI", "GRUBU", "DM", "HP", "ME"};

void type_operand(COLONMATHS& d, const char* text) {
  // selectAll before insert replaces the whole text the way an overwriting user would; without it
  // the typed text would be added to the current operand.
  d.CBVALAP->lineEdit()->selectAll();
  d.CBVALAP->lineEdit()->insert(QString::fromUtf8(text));
}

void choose_column(COLONMATHS& d, const char* column) {
  // findText gives -1 for an unknown name; the assertion then returns from this helper only, and
  // the failure is still recorded for the test.
  const int row = d.CBVALAP->findText(QString::fromUtf8(column));
  ASSERT_GE(row, 0) << column;
  test::choose(d.CBVALAP, row);
}

void leave_operand(COLONMATHS& d) {
  // A tab-reason focus-out imitates the user leaving the edit; the dialog reformats the operand on
  // it, for example "12,5" into "    12.5000".
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(d.CBVALAP->lineEdit(), &out);
}

// closed says whether the action closed the dialog itself; the three strings are compared with the
// dialog's CVTYPE, COPERAT and CVALUEX after the run.
struct Outcome {
  bool closed;
  const char* cvtype;
  const char* coperat;
  const char* cvaluex;
};

struct OperandCase {
  const char* name;
  std::function<void(COLONMATHS&)> act;
  Outcome expected;
};

class ColonMathsCases : public ::testing::TestWithParam<OperandCase> {
 protected:
  // Every case starts from the same global library choice, so the offered columns do not depend on
  // which case ran before.
  void SetUp() override {
    reset_library_choice();
    toggle_library_kind(1);  // dry-matter library: "ZRegular"
  }
  void TearDown() override { reset_library_choice(); }
};

TEST_P(ColonMathsCases, ReportsTheOperandAndTheOperation) {
  const OperandCase& c = GetParam();
  COLONMATHS dialog(nullptr, kRegularColumns);
  // Visibility is sampled right after the action; a dialog the action left open is rejected so
  // that run_modal can return.
  bool still_open = false;
  test::modal_script().then(
      [&](QDialog&) {
        c.act(dialog);
        still_open = dialog.isVisible();
        if (still_open) dialog.reject();
      },
      "column arithmetic");
  // run_modal blocks while the dialog is shown; the queued script runs inside it and must end with
  // the dialog closed.
  run_modal(dialog);
  EXPECT_EQ(!still_open, c.expected.closed);
  EXPECT_EQ(dialog.CVTYPE, c.expected.cvtype);
  EXPECT_EQ(dialog.COPERAT, c.expected.coperat);
  EXPECT_EQ(dialog.CVALUEX, c.expected.cvaluex);
}

// Typed numbers are stored as type "N", formatted to 11 characters with four decimals; "12,5"
// becomes four spaces plus "12.5000". A chosen column is stored as type "A" with its name as the
// value.
INSTANTIATE_TEST_SUITE_P(
    Operands, ColonMathsCases,
    ::testing::Values(
        OperandCase{"TypedNumberWithCommaTimes",
                    [](COLONMATHS& d) {
                      type_operand(d, "12,5");
                      d.BCARPI->click();
                    },
                    {true, "N", "*", "    12.5000"}},
        OperandCase{"TypedNumberLeftBeforeThePress",
                    [](COLONMATHS& d) {
                      type_operand(d, "12,5");
                      leave_operand(d);
                      // The reformatting happens in the edit itself, before any operation button
                      // is pressed.
                      EXPECT_EQ(d.CBVALAP->currentText(), QStringLiteral("    12.5000"));
                      d.BARTI->click();
                    },
                    {true, "N", "+", "    12.5000"}},
        OperandCase{"ChosenColumnCopied",
                    [](COLONMATHS& d) {
                      choose_column(d, "DM");
                      d.BKOP->click();
                    },
                    {true, "A", "K", "DM"}},
        OperandCase{"NumberTypedOverAChosenColumn",
                    [](COLONMATHS& d) {
                      choose_column(d, "DM");
                      // Typing over a chosen column replaces it, so the operand is a number again
                      // and the type goes back to "N".
                      type_operand(d, "3");
                      d.BBOLU->click();
                    },
                    {true, "N", "/", "     3.0000"}},
        OperandCase{"ColumnNameTypedByHandStaysOpen",
                    [](COLONMATHS& d) {
                      type_operand(d, "DM");
                      d.BKOP->click();
                      // A column name typed by hand is not taken as a column: the edit is cleared
                      // to 11 spaces, the dialog stays open, and no operator is stored.
                      EXPECT_EQ(d.CBVALAP->currentText(), QString(11, ' '));
                    },
                    {false, "N", "", ""}},
        OperandCase{"MinusButtonStoresOneMinus",
                    [](COLONMATHS& d) {
                      type_operand(d, "2");
                      // The button's label is "--", but the stored operator is a single "-".
                      d.BEKSI->click();
                    },
                    {true, "N", "-", "     2.0000"}},
        OperandCase{"EmptyOperandKeepsEveryButtonOpen",
                    [](COLONMATHS& d) {
                      // Each operation button is tried in turn with nothing typed; none of them
                      // may close the dialog.
                      for (QPushButton* b : {d.BARTI, d.BEKSI, d.BCARPI, d.BBOLU, d.BKOP}) {
                        b->click();
                        EXPECT_TRUE(d.isVisible()) << b->objectName().toStdString();
                      }
                    },
                    {false, "N", "", ""}},
        OperandCase{"OkMeansNoOperation",
                    [](COLONMATHS& d) {
                      type_operand(d, "4");
                      // BIPTAL, labelled "&Ok", closes with type "U" and no operator, even though
                      // an operand was typed.
                      d.BIPTAL->click();
                    },
                    {true, "U", "", ""}}),
    test::RowName());

TEST(ColonMaths, ShowsItsControlsAndOffersOnlyNutrientColumns) {
  reset_library_choice();
  toggle_library_kind(1);
  COLONMATHS dialog(nullptr, kRegularColumns);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Column Arithmetic"));
  EXPECT_EQ(dialog.windowIcon().name(), QStringLiteral("ZEKTOD"));
  // The size is given in dialog units, 152 by 92, and converted to pixels the same way the dialog
  // converts its own.
  EXPECT_EQ(dialog.size(), dialog_size_to_pixels(152, 92));
  EXPECT_EQ(dialog.BEKSI->text(), QStringLiteral("--"));
  EXPECT_EQ(dialog.BIPTAL->text(), QStringLiteral("&Ok"));
  EXPECT_TRUE(dialog.BIPTAL->isDefault());
  EXPECT_EQ(dialog.BBOLU->toolTip(),
            QStringLiteral("The selected column data is divided by the entered value/column data. "));
  // Of the seven columns given, KOD, YM_ADI, FIATI and GRUBU are left out under kind 1, and the
  // combo box offers the same three columns.
  EXPECT_EQ(dialog.fields(), (std::vector<std::string>{"DM", "HP", "ME"}));
  EXPECT_EQ(dialog.CBVALAP->count(), 3);
  // This test has no fixture TearDown, so it resets the global choice itself.
  reset_library_choice();
}

struct KindCase {
  const char* name;
  std::string kind;
  std::vector<std::string> columns;
  std::vector<std::string> offered;
};

class ColonMathsKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ColonMathsKinds, LeaveOutTheKeyColumnsOfTheKind) {
  const KindCase& c = GetParam();
  // column_maths_fields depends only on the kind and the column list, so no dialog is built here.
  EXPECT_EQ(column_maths_fields(c.kind, c.columns), c.offered);
}

// Each kind drops its own key columns: INRA drops FIATI while NASEM keeps FD_PRICE, and an empty
// kind offers nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ColonMathsKinds,
    ::testing::Values(
        KindCase{"Inra", "INRA2018",
                 {"KOD", "INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "GR_STAGE", "GS_DETAI", "FIATI", "DM", "UFL"},
                 {"DM", "UFL"}},
        KindCase{"NasemKeepsItsPrice", "NASEM21",
                 {"UID", "FD_INDEX", "FD_NAME", "FD_CATEGRY", "FD_TYPE", "FD_CONC", "FD_PRICE", "FD_DM"},
                 {"FD_PRICE", "FD_DM"}},
        KindCase{"Nrc", "NRC2001", {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC", "DM", "NEL"},
                 {"DM", "NEL"}},
        KindCase{"NoKindNoColumns", "", {"KOD", "DM"}, {}}),
    test::RowName());

// --- MBM_WIND ------------------------------------------------------------------------------------

TEST(MbmWind, ShowsThePromptAndTheValue) {
  // The second string is the current value, already formatted; it fills the edit and is copied
  // into CTXTVAL at construction.
  MBM_WIND dialog(nullptr, {"CA->Kalsiyum Enter the value:", "     0.8000"});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Macro Nutrient New Value Entry"));
  EXPECT_EQ(dialog.size(), dialog_size_to_pixels(236, 56));
  EXPECT_EQ(dialog.FIXEDTEXT1->text(), QStringLiteral("CA->Kalsiyum Enter the value:"));
  EXPECT_EQ(dialog.MBM_EDIT->text(), QStringLiteral("     0.8000"));
  EXPECT_EQ(dialog.CTXTVAL, "     0.8000");
  EXPECT_TRUE(dialog.BTAMAM->isDefault());
}

struct ValueCase {
  const char* name;
  std::function<void(MBM_WIND&)> act;
  const char* expected;
};

class MbmWindValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(MbmWindValues, ReturnTheValueTheCallerReads) {
  const ValueCase& c = GetParam();
  // Every case starts from "     0.8000"; the cases that cancel must leave exactly this value in
  // CTXTVAL.
  MBM_WIND dialog(nullptr, {"P", "     0.8000"});
  test::modal_script().then([&](QDialog&) { c.act(dialog); }, "value entry");
  run_modal(dialog);
  EXPECT_EQ(dialog.CTXTVAL, c.expected);
}

void type_value(MBM_WIND& d, const char* text) {
  // Replaces the whole edit text, as in type_operand.
  d.MBM_EDIT->selectAll();
  d.MBM_EDIT->insert(QString::fromUtf8(text));
}

// Only OK after an edit changes CTXTVAL; "7" is reformatted to 11 characters as "     7.0000".
// Cancel and Escape keep the start value.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MbmWindValues,
    ::testing::Values(ValueCase{"OkAfterTypingSeven",
                                [](MBM_WIND& d) {
                                  type_value(d, "7");
                                  d.BTAMAM->click();
                                },
                                "     7.0000"},
                      ValueCase{"CancelAfterEditingKeepsTheValue",
                                [](MBM_WIND& d) {
                                  type_value(d, "7");
                                  d.BIPTAL->click();
                                },
                                "     0.8000"},
                      ValueCase{"OkUnchangedKeepsTheValue", [](MBM_WIND& d) { d.BTAMAM->click(); }, "     0.8000"},
                      ValueCase{"EscapeInTheEditCancels",
                                [](MBM_WIND& d) {
                                  type_value(d, "7");
                                  // Escape is sent to the edit, not the dialog, to show that the
                                  // key reaches the dialog's cancel from inside the field.
                                  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                                  QApplication::sendEvent(d.MBM_EDIT, &escape);
                                },
                                "     0.8000"}),
    test::RowName());

// The library editor asks its questions through its dialog interface; these two answer them.
TEST(ValueEntryDialogs, AnswerTheLibraryEditorsQuestions) {
  reset_library_choice();
  // COLONMATHS filters its columns by the library kind, so a kind must be chosen before it is
  // shown.
  toggle_library_kind(1);
  // The current dialogs are kept as the fallback; QtValueEntryDialogs answers only its two
  // questions and passes others such as BCHOICE on to them.
  LibraryEditorDialogs& others = library_editor_dialogs();
  QtValueEntryDialogs dialogs(others);
  // install returns the previous interface, which is put back at the end so later tests use the
  // usual dialogs.
  LibraryEditorDialogs* before = install_library_editor_dialogs(&dialogs);
  // Scripts are used in queue order: the first answers the COLONMATHS shown by the call below, the
  // second the MBM_WIND, so the two calls must run in this order.
  test::modal_script().then(
      [](QDialog& shown) {
        // A reference dynamic_cast throws if another dialog type is shown, which fails the test
        // rather than acting on the wrong dialog.
        auto& d = dynamic_cast<COLONMATHS&>(shown);
        choose_column(d, "HP");
        d.BCARPI->click();
      },
      "column arithmetic");
  test::modal_script().then(
      [](QDialog& shown) {
        auto& d = dynamic_cast<MBM_WIND&>(shown);
        EXPECT_EQ(d.FIXEDTEXT1->text(), QStringLiteral("CA->Kalsiyum Enter the value:"));
        // "1,25" comes back formatted as "     1.2500".
        type_value(d, "1,25");
        d.BTAMAM->click();
      },
      "value entry");
  // HP chosen from {"DM", "HP"} with the times button gives operator "*", type "A" and value "HP".
  const ColonMathsResult maths = library_editor_dialogs().COLONMATHS({}, {"DM", "HP"});
  EXPECT_EQ(maths.COPERAT, "*");
  EXPECT_EQ(maths.CVTYPE, "A");
  EXPECT_EQ(maths.CVALUEX, "HP");
  EXPECT_EQ(library_editor_dialogs().MBM_WIND({}, "CA->Kalsiyum Enter the value:", "     0.8000"), "     1.2500");
  // BCHOICE goes to the fallback interface, so both calls must give the same answer.
  EXPECT_EQ(library_editor_dialogs().BCHOICE({}, "t", {"a"}), others.BCHOICE({}, "t", {"a"}));
  install_library_editor_dialogs(before);
  reset_library_choice();
}

}  // namespace
}  // namespace zelk
