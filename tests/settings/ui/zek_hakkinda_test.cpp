/*
 * Checks the ZEKHAKKINDA dialog: its fixed texts, fonts, icons and size as built, that every label
 * fits inside the box once it is shown, and that the OK button, PBTAMAM, PBOKAY and closing each
 * end it with the expected result. One test opens it through show_about_box and the modal script,
 * whose queued step receives the running dialog and clicks OK.
 */
#include "settings/ui/zek_hakkinda.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

#include "platform/gui/dialog_units.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "support/gui_modal_script.h"

namespace zelk {
namespace {

TEST(Zekhakkinda, ShowsItsTexts) {
  ZEKHAKKINDA box(nullptr);
  EXPECT_EQ(box.windowTitle(), QStringLiteral("About..."));
  EXPECT_EQ(box.FIXEDTEXT1->text(), QStringLiteral("  ZELK_Pro S 2.7D"));
  EXPECT_EQ(box.FIXEDTEXT2->text(), QStringLiteral("LEAST COST MIXED FEED AND RATION"));
  EXPECT_EQ(box.FIXEDTEXT9->text(), QStringLiteral("FORMULATION PROGRAM"));
  EXPECT_EQ(box.FIXEDTEXT10->text(), QStringLiteral("Terms of Use:"));
  // These five labels are only required to be non-blank, so their wording can change without
  // breaking the test; the object name in the failure message tells which one is empty.
  for (QLabel* maker : {box.FIXEDTEXT3, box.FIXEDTEXT4, box.FIXEDTEXT5, box.FIXEDTEXT7, box.FIXEDTEXT8}) {
    EXPECT_FALSE(maker->text().trimmed().isEmpty()) << maker->objectName().toStdString();
  }
  EXPECT_EQ(box.ok_button()->text(), QStringLiteral("Tamam "));
  EXPECT_EQ(box.ok_button()->toolTip(), QStringLiteral("Tamam"));
  EXPECT_EQ(box.ok_button()->id(), 109);
  EXPECT_EQ(box.ok_button()->ICONUP().name(), QStringLiteral("ICOOKUP"));
  EXPECT_EQ(box.windowIcon().name(), QStringLiteral("ZEKMAIN"));
  // The expected size goes through dialog_size_to_pixels, so the check holds for whatever pixel
  // scale that conversion gives.
  EXPECT_EQ(box.size(), dialog_size_to_pixels(249, 222));
  EXPECT_TRUE(box.FIXEDTEXT3->font().italic());
  EXPECT_TRUE(box.FIXEDTEXT3->font().underline());
  EXPECT_TRUE(box.FIXEDTEXT1->font().bold());
}

TEST(Zekhakkinda, TextsStayInsideTheBox) {
  ZEKHAKKINDA box(nullptr);
  box.show();
  // Runs pending events so the shown dialog has laid out its children before their geometries are
  // read.
  QApplication::processEvents();
  for (QLabel* label : box.findChildren<QLabel*>()) {
    EXPECT_TRUE(box.rect().contains(label->geometry())) << label->objectName().toStdString();
    const QFontMetrics metrics(label->font());
    // A word-wrapped label may break its text over lines, so only single-line labels are measured
    // against their width.
    if (!label->wordWrap()) {
      EXPECT_LE(metrics.horizontalAdvance(label->text().trimmed()), label->width())
          << label->objectName().toStdString() << " is cut";
    }
  }
  EXPECT_TRUE(box.rect().contains(box.ok_button()->geometry()));
}

TEST(Zekhakkinda, OkButtonClosesTheBox) {
  QWidget owner;
  test::modal_script().then(
      [](QDialog& dialog) {
        auto& box = dynamic_cast<ZEKHAKKINDA&>(dialog);
        EXPECT_EQ(box.parentWidget(), dialog.parentWidget());
        box.ok_button()->click();
      },
      "about box");
  show_about_box(&owner);
  // A pending count of 0 means the queued step ran, so show_about_box did open the dialog modally.
  EXPECT_EQ(test::modal_script().pending(), 0u);
}

TEST(Zekhakkinda, CloseBoxAndPbtamamEndTheBox) {
  ZEKHAKKINDA box(nullptr);
  box.show();
  box.close();
  EXPECT_FALSE(box.isVisible());
  // close() leaves Rejected, while PBTAMAM gives 1 and PBOKAY gives Accepted, which is also 1 in
  // Qt, so both buttons accept.
  EXPECT_EQ(box.result(), QDialog::Rejected);
  box.show();
  box.PBTAMAM();
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), 1);
  box.show();
  box.PBOKAY();
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace zelk
