/*
 * Drives report pads through the pad container of the shared pad fixture. Files are written into
 * the temp or data folders, opened with RE_NEWEDITWINDOW and edited by inserting text at the end.
 * The pads are then saved, closed, printed or reformatted, and the files on disk, the menu state
 * and the recorded boxes are checked. Modal dialogs are answered by scripts queued with
 * modal_script before the call that shows them, and message boxes by answers queued on the
 * recorder, so each script must be queued first. Parameterised suites cover margin entries and the
 * three answers to the close question, and plain tests cover the pad's command list and its ruler
 * layout.
 */
#include "app/pad/padwin.h"

#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include "app/pad/margin_dialog.h"
#include "app/pad/pad_menus.h"
#include "pad_fixture.h"
#include "platform/rtf/rtf_document.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::PadFixture;
namespace fs = std::filesystem;
using test::modal_script;
using test::recorder;

// Dotted, dotless and cedilla letters, used to check that text survives UTF-8 saves and rich-text
// round trips unchanged.
constexpr const char* kTurkish = "İ ı Ş ş Ğ ğ Ç ç Ö ö Ü ü";

class Padwin : public ::testing::Test, public PadFixture {
 protected:
  // Writes the bytes into the temp folder, opens them in a new pad and hands back the last entry
  // of ARECHILDREN, so the open must succeed for the returned pad to be the new one.
  PADWIN* open_text(const std::string& name, const std::string& bytes) {
    const auto file = fs::path(CTEMPPATH) / name;
    test::write_bytes(file, bytes);
    EXPECT_TRUE(pads_.RE_NEWEDITWINDOW(file.string()));
    return pads_.ARECHILDREN.back().data();
  }
  // Inserts at the very end through the control's cursor, which the tests then see as a change of
  // the pad.
  void type(PADWIN* pad, const QString& text) {
    QTextCursor cursor = pad->ODCRICHEDIT->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
  }
};

// A report read from the temp folder is saved into the data folder under the same name: the temp
// copy keeps the first text, while the data copy and CSONRAPMETIN get the edit, and Save stays
// greyed until the first change.
TEST_F(Padwin, TextReportRoundTripsInUtf8AndSavesIntoTheFormulaFolder) {
  const std::string report = std::string("COST STATUS\n") + kTurkish + "\n°";
  PADWIN* pad = open_text("X.TXT", report);
  EXPECT_EQ(pad->CFNAME, "X.TXT");
  EXPECT_EQ(pad->windowTitle(), "X.TXT");
  EXPECT_FALSE(pad->LCHANGE());
  EXPECT_FALSE(host_.is_enabled(pad_menu::kSave));
  type(pad, "!");
  EXPECT_TRUE(pad->LCHANGE());
  EXPECT_TRUE(host_.is_enabled(pad_menu::kSave));
  pad->RTFSAVE();
  EXPECT_EQ(test::read_file(fs::path(CDATAPATH) / "X.TXT"), report + "!");
  EXPECT_EQ(test::read_file(fs::path(CTEMPPATH) / "X.TXT"), report);
  EXPECT_EQ(CSONRAPMETIN, report + "!");
  EXPECT_EQ(host_.status_messages.back(), "File saved successfully!");
  EXPECT_FALSE(pad->LCHANGE());
}

TEST_F(Padwin, OlderWindows1254ReportOpensWithItsLetters) {
  // The file holds single bytes that are not UTF-8, and the pad must still show them as the
  // letters in the expectation.
  open_text("eski.txt", "\xDE" "eker \xFD\xF0\xDD");
  EXPECT_EQ(text(0), "Şeker ığİ");
}

// Bolds the first three characters, centres the paragraph under the cursor and sets margins
// through the dialog, then saves as rich text and reopens the file to check that each of these
// came back.
TEST_F(Padwin, RichTextRoundTripKeepsLettersBoldAlignmentAndMargins) {
  pads_.RE_FILENEW();
  PADWIN* pad = pad_at(0);
  type(pad, QString::fromUtf8(kTurkish) + "\nsecond line");
  QTextCursor cursor(pad->ODCRICHEDIT->document());
  cursor.setPosition(0);
  cursor.setPosition(3, QTextCursor::KeepAnchor);  // "İ ı"
  pad->ODCRICHEDIT->setTextCursor(cursor);
  pad->ODCRICHEDIT->SETBOLD();
  // 3 gives centred alignment, as the check on the first paragraph shows; only the cursor's
  // paragraph changes, so the second stays left.
  pad->RTFALIGN(3);
  modal_script().then([](QDialog& dialog) {
    auto& margins = dynamic_cast<MARGINDIALOG&>(dialog);
    margins.SLELM->setText("1");
    margins.SLERM->setText("7");
    margins.PBOK->click();
  });
  pad->SETMARGINS();
  // "abc.rtf" typed in lower case is rich text too.
  const auto file = fs::path(CDATAPATH) / "abc.rtf";
  modal_script().then(test::choose_file(file.string()), "Save As");
  pad->RTFSAVEAS();
  EXPECT_EQ(pad->CFNAME, "abc.rtf");
  EXPECT_FALSE(pad->LCHANGE());
  // rfind from position 0 only matches at the start, so this checks that the file begins with the
  // rich-text header.
  ASSERT_EQ(test::read_file(file).rfind("{\\rtf1", 0), 0u);

  ASSERT_TRUE(pads_.RE_NEWEDITWINDOW(file.string()));
  PADWIN* again = pads_.ARECHILDREN.back().data();
  EXPECT_EQ(again->ODCRICHEDIT->toPlainText().toStdString(), std::string(kTurkish) + "\nsecond line");
  // The dialog figures come back as twips: left 1 is 1440 and right 7 is 4320, the same values the
  // margin suite expects.
  EXPECT_EQ(again->ODCRICHEDIT->margins(), std::make_pair(1440, 4320));
  const rtf::Document doc = again->ODCRICHEDIT->rich_text();
  ASSERT_FALSE(doc.paragraphs.empty());
  ASSERT_GE(doc.paragraphs.size(), 2u);
  EXPECT_EQ(doc.paragraphs[0].align, rtf::Align::Center);  // the paragraph of the cursor
  EXPECT_EQ(doc.paragraphs[1].align, rtf::Align::Left);
  EXPECT_TRUE(doc.paragraphs[0].runs.front().bold);
  EXPECT_EQ(doc.paragraphs[0].runs.front().text, "İ ı");
  EXPECT_FALSE(doc.paragraphs[0].runs.back().bold);
}

// An empty text file and a .RTF whose content is not rich text both give the "cannot be read" box
// and return false, so no pad is left open.
TEST_F(Padwin, UnreadableFilesSayItAndOpenNoPad) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"empty.TXT", ""}, {"broken.RTF", "not rich text"}};
  for (const auto& c : cases) {
    test::write_bytes(fs::path(CTEMPPATH) / c.name, c.bytes);
    recorder().expect(std::string(c.name) + " file cannot be read...");
    EXPECT_FALSE(pads_.RE_NEWEDITWINDOW((fs::path(CTEMPPATH) / c.name).string()));
  }
  EXPECT_TRUE(pads_.ARECHILDREN.empty());
  EXPECT_EQ(recorder().boxes().back().caption, "Error...");
}

struct MarginCase {
  const char* name;
  const char* left;
  const char* right;
  bool ok;
  int left_twips;
  int right_twips;
};

class PadMargins : public Padwin, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(PadMargins, DialogSetsTheControlsMargins) {
  pads_.RE_FILENEW();
  // The control starts at 720 twips on each side, so the Cancel row can show that nothing changed.
  pad_at(0)->ODCRICHEDIT->set_margins(720, 720);
  modal_script().then([](QDialog& dialog) {
    auto& margins = dynamic_cast<MARGINDIALOG&>(dialog);
    EXPECT_EQ(margins.windowTitle(), "Page Margin");
    EXPECT_EQ(margins.DCSLELM()->text(), "0");
    EXPECT_EQ(margins.DCSLERM()->text(), "7");
    margins.SLELM->setText(GetParam().left);
    margins.SLERM->setText(GetParam().right);
    (GetParam().ok ? margins.PBOK : margins.PBCANCEL)->click();
  });
  pad_at(0)->SETMARGINS();
  // Worked from the rows: a left entry of 1 or 2 gives 1440 or 2880 twips, and a right entry of 7
  // or 6 gives 4320 or 5760, so one inch less on the right adds 1440; a left entry that is no
  // number gives 0.
  EXPECT_EQ(pad_at(0)->ODCRICHEDIT->margins(), std::make_pair(GetParam().left_twips, GetParam().right_twips));
}

INSTANTIATE_TEST_SUITE_P(Margins, PadMargins,
                         ::testing::Values(MarginCase{"OneSeven", "1", "7", true, 1440, 4320},
                                           MarginCase{"TwoSix", "2", "6", true, 2880, 5760},
                                           MarginCase{"NotANumberIsZero", "x", "7", true, 0, 4320},
                                           MarginCase{"CancelKeeps", "3", "3", false, 720, 720}),
                         test::RowName());

// An untitled pad's Save goes to Save As, and cancelling that leaves the change flag set.
TEST_F(Padwin, UntitledSaveOpensSaveAsAndItsCancelKeepsTheChange) {
  pads_.RE_FILENEW();
  type(pad_at(0), "text");
  modal_script().then(test::cancel_dialog(), "Save As");
  pad_at(0)->RTFSAVE();
  EXPECT_TRUE(pad_at(0)->LCHANGE());
  // The close then still asks; Cancel keeps the pad.
  recorder().expect("The text in the Untitled1 file has changed...", BoxAnswer::Cancel);
  EXPECT_FALSE(pad_at(0)->close());
  EXPECT_EQ(pads_.ARECHILDREN.size(), 1u);
}

// A name chosen without an extension takes the selected filter's extension, and that filter's
// rich-text format is written.
TEST_F(Padwin, SaveAsWithoutExtensionTakesTheChosenFilter) {
  pads_.RE_FILENEW();
  type(pad_at(0), "rich");
  modal_script().then(test::choose_file((fs::path(CDATAPATH) / "abc").string(), "*.RTF"), "Save As");
  pad_at(0)->RTFSAVEAS();
  EXPECT_EQ(pad_at(0)->CFNAME, "abc.RTF");
  EXPECT_EQ(test::read_file(fs::path(CDATAPATH) / "abc.RTF").rfind("{\\rtf1", 0), 0u);
}

// A folder sits where the saved file should go: the replace question is answered Yes, the write
// then fails and an error box follows, while the change flag stays and no status message appears.
TEST_F(Padwin, FailedWriteSaysSoAndKeepsTheChange) {
  PADWIN* pad = open_text("x.TXT", "x");
  type(pad, "y");
  fs::create_directories(fs::path(CDATAPATH) / "x.TXT");  // a folder where the file should go
  recorder().expect("x.TXT file available.", BoxAnswer::Yes).expect("x.TXT file could not be saved!");
  pad->RTFSAVE();
  EXPECT_TRUE(pad->LCHANGE());
  EXPECT_EQ(recorder().boxes().back().caption, "Error...");
  EXPECT_TRUE(host_.status_messages.empty());
}

// A different file of the same name already in the data folder needs consent: No leaves it and
// keeps the change, and Yes overwrites it.
TEST_F(Padwin, SaveAsksBeforeReplacingAnotherFileOfTheSameName) {
  test::write_bytes(fs::path(CDATAPATH) / "R.TXT", "other");
  PADWIN* pad = open_text("R.TXT", "report");
  type(pad, "+");
  recorder().expect("R.TXT file available.", BoxAnswer::No);
  pad->RTFSAVE();
  EXPECT_EQ(test::read_file(fs::path(CDATAPATH) / "R.TXT"), "other");
  EXPECT_TRUE(pad->LCHANGE());
  recorder().expect("R.TXT file available.", BoxAnswer::Yes);
  pad->RTFSAVE();
  EXPECT_EQ(test::read_file(fs::path(CDATAPATH) / "R.TXT"), "report+");
  // Its own file now: the next save asks nothing.
  type(pad, "+");
  pad->RTFSAVE();
  EXPECT_EQ(test::read_file(fs::path(CDATAPATH) / "R.TXT"), "report++");
}

struct CloseCase {
  const char* name;
  BoxAnswer answer;
  bool closes;
  const char* saved;
};

class PadClose : public Padwin, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PadClose, ChangedPadAsksYesNoCancel) {
  PADWIN* pad = open_text("C.TXT", "a");
  test::write_bytes(fs::path(CDATAPATH) / "C.TXT", "a");
  // Marking the data-folder copy as the pad's own file lets a Yes answer save without the replace
  // question, for which no answer is queued.
  pad->set_own_file((fs::path(CDATAPATH) / "C.TXT").string());
  type(pad, "b");
  recorder().expect("The text in the C.TXT file has changed...", GetParam().answer);
  // Escape in the text control is the same as the close box.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(pad->ODCRICHEDIT, &escape);
  // Events are processed so that any close work queued by the key is done before the pad list is
  // checked.
  QApplication::processEvents();
  EXPECT_EQ(pads_.ARECHILDREN.empty(), GetParam().closes);
  EXPECT_EQ(test::read_file(fs::path(CDATAPATH) / "C.TXT"), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, PadClose,
                         ::testing::Values(CloseCase{"YesSavesAndCloses", BoxAnswer::Yes, true, "ab"},
                                           CloseCase{"NoClosesUnsaved", BoxAnswer::No, true, "a"},
                                           CloseCase{"CancelKeepsIt", BoxAnswer::Cancel, false, "a"}),
                         test::RowName());

TEST_F(Padwin, UnchangedPadClosesWithoutAQuestion) {
  open_text("U.TXT", "u");
  EXPECT_TRUE(pad_at(0)->close());
  EXPECT_TRUE(pads_.ARECHILDREN.empty());
}

// Bold toggles on the state at the start of the selection. "abc" is bolded first; then "bcde"
// starts bold, so all of it loses bold, leaving "a" bold and "bcdef" plain. "bcde" then starts
// plain, so all of it becomes bold and joins "a" in the run "abcde".
TEST_F(Padwin, SetBoldClearsAPartlyBoldSelectionThatStartsBold) {
  pads_.RE_FILENEW();
  type(pad_at(0), "abcdef");
  QVRICHEDIT* edit = pad_at(0)->ODCRICHEDIT;
  QTextCursor cursor(edit->document());
  cursor.setPosition(0);
  cursor.setPosition(3, QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  edit->SETBOLD();  // "abc" bold
  cursor.setPosition(1);
  cursor.setPosition(5, QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  edit->SETBOLD();  // starts bold: the whole selection loses bold
  const auto runs = edit->rich_text().paragraphs.at(0).runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_TRUE(runs[0].bold);
  EXPECT_FALSE(runs[1].bold);
  cursor.setPosition(1);
  cursor.setPosition(5, QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  edit->SETBOLD();  // none bold now: all of it becomes bold
  EXPECT_TRUE(edit->rich_text().paragraphs.at(0).runs.at(0).bold);
  EXPECT_EQ(edit->rich_text().paragraphs.at(0).runs.at(0).text, "abcde");
}

// Prints through the print dialog into a PDF, then reads its text back with pdftotext; both report
// lines, Turkish letters included, must be found.
TEST_F(Padwin, PrintsToAPdfWhoseTextHoldsTheReport) {
  PADWIN* pad = open_text("P.TXT", "COST STATUS\nArpa şğ 45.000\n");
  const auto pdf = test::home_dir() / "pad.pdf";
  modal_script().then([pdf](QDialog& dialog) {
    auto& print = dynamic_cast<QPrintDialog&>(dialog);
    print.printer()->setOutputFormat(QPrinter::PdfFormat);
    print.printer()->setOutputFileName(QString::fromStdString(pdf.string()));
    print.done(QDialog::Accepted);
  }, "Print");
  pad->FILEPRINT();
  const auto text = test::run_command({"/usr/bin/pdftotext", "-enc", "UTF-8", pdf.string(), "-"});
  ASSERT_EQ(text.exit_code, 0);
  EXPECT_NE(text.output.find("COST STATUS"), std::string::npos) << text.output;
  EXPECT_NE(text.output.find("Arpa şğ 45.000"), std::string::npos) << text.output;
}

TEST_F(Padwin, ContextMenuAndPadMenuReachTheCurrentPad) {
  open_text("M.TXT", "one\ntwo");
  QMenu* menu = pad_at(0)->ODCRICHEDIT->make_context_menu();
  QAction* select_all = menu->findChild<QAction*>("SELECTALL");
  ASSERT_NE(select_all, nullptr);
  select_all->trigger();
  // "one\ntwo" selected in full counts 7: three letters on each line and one paragraph separator.
  EXPECT_EQ(pad_at(0)->ODCRICHEDIT->textCursor().selectedText().size(), 7);
  delete menu;
  // Commands sent through the host reach the current pad: right alignment lands on its control,
  // and the help command asks for the "Report Editor" topic without a not-available box.
  host_.SEND("EDIT_ARRANGE_RIGHT");
  EXPECT_EQ(pad_at(0)->ODCRICHEDIT->alignment(), Qt::AlignRight);
  host_.SEND("RE_CONTEXTHELP");
  EXPECT_EQ(host_.help_topics, std::vector<std::string>{"Report Editor"});
  EXPECT_TRUE(host_.not_available_items.empty());
}

// The pad's commands are one list: each is an item of the pad's menu, and the pad runs no name besides.
TEST(PadCommands, EachIsAnItemOfThePadMenu) {
  // Only rows of kind Command are gathered, so other menu rows add no names.
  std::set<std::string> sent;
  for (const MenuItemDesc& item : STANDARDPADMENU().items)
    if (item.kind == MenuRowKind::Command) sent.insert(item.command);
  const std::vector<std::string_view> names = pad_command_names();
  EXPECT_EQ(names.size(), 15u);
  for (std::string_view name : names) EXPECT_TRUE(sent.count(std::string(name))) << name;
  // A pad with no parent and no file: run_command returns false for RE_FILENEW and true for
  // EDIT_ARRANGE_RIGHT, which it applies to its own control.
  PADWIN pad(nullptr, "");
  EXPECT_FALSE(pad.run_command("RE_FILENEW"));
  EXPECT_TRUE(pad.run_command("EDIT_ARRANGE_RIGHT"));
  EXPECT_EQ(pad.ODCRICHEDIT->alignment(), Qt::AlignRight);
}

// Each inch k gives two marks: its number at x = 96k, y = 21 and a bar at x = 96k − 48, y = 20. An
// inch appears once the width passes its bar, so 48 pixels give none and 49 give inch 1; 1000
// pixels pass the bar at 912 of inch 10, for 20 marks.
TEST(PadRuler, MarksEveryInchFromTheLeftEdge) {
  EXPECT_TRUE(ruler_marks(48).empty());
  const auto marks = ruler_marks(49);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ((std::tuple{marks[0].x, marks[0].y, marks[0].text}), (std::tuple{96, 21, std::string("1")}));
  EXPECT_EQ((std::tuple{marks[1].x, marks[1].y, marks[1].text}), (std::tuple{48, 20, std::string("|")}));
  EXPECT_EQ(ruler_marks(1000).size(), 20u);
  // Past 20 inches the marks go on to the right edge: 2400 pixels hold 25 inches.
  const auto wide = ruler_marks(2400);
  ASSERT_EQ(wide.size(), 50u);
  // In 2400 pixels the bar of inch 25 is at 2352 and its number at 2400, making 50 marks.
  EXPECT_EQ((std::tuple{wide[48].x, wide[48].text}), (std::tuple{2400, std::string("25")}));
  EXPECT_EQ((std::tuple{wide[49].x, wide[49].text}), (std::tuple{2352, std::string("|")}));
}

TEST_F(Padwin, LineIsTenInchesAndTheRulerEndsWhereItSays) {
  pads_.RE_FILENEW();
  const int dpi = pad_at(0)->logicalDpiX();
  // The wrap width is ten inches at the pad's own logical dpi, and NWIDTH follows from the same
  // dpi with the factor written in the check.
  EXPECT_EQ(pad_at(0)->ODCRICHEDIT->lineWrapColumnOrWidth(), 10 * dpi);
  EXPECT_EQ(pad_at(0)->NWIDTH, static_cast<int>(10 * dpi * 1.181019332162));
  EXPECT_EQ(pad_at(0)->ruler()->height(), 25);
  // A 100-column report line fits the 10-inch line in the report font.
  const QFontMetrics metrics(pad_at(0)->ODCRICHEDIT->document()->defaultFont());
  // A line of 100 'M' characters must fit the wrap width and the font must be fixed-pitch, so any
  // 100-column line fits too.
  EXPECT_LE(metrics.horizontalAdvance(QString(100, 'M')), 10 * dpi);
  EXPECT_TRUE(QFontInfo(pad_at(0)->ODCRICHEDIT->document()->defaultFont()).fixedPitch());
}

}  // namespace
}  // namespace zelk
