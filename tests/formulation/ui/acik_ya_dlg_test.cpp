#include "formulation/ui/acik_ya_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "platform/gui/dialog_units.h"

namespace zelk {
namespace {

TEST(AcikYaDlg, IsABorderlessNoteThatTakesNoInput) {
  QWidget shell;
  ACIKYADLG note(&shell);
  EXPECT_EQ(note.FT_MESS->text(), QStringLiteral("It's still open!"));
  EXPECT_TRUE(note.FT_MESS->font().bold());
  EXPECT_TRUE(note.FT_MESS->font().underline());
  EXPECT_TRUE(note.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(note.windowTitle().isEmpty());
  EXPECT_EQ(note.size(), dialog_size_to_pixels(147, 38));
  EXPECT_EQ(note.palette().color(QPalette::Window), QColor(Qt::black));
  note.show();
  note.EXECMODAL();  // runs no loop: returns at once and leaves the note as it was
  EXPECT_TRUE(note.isVisible());
  EXPECT_FALSE(note.isModal());
}

}  // namespace
}  // namespace zelk
