/*
 * Tests for add_ok_cancel_buttons, which adds an OKPUSHBUTTON and a CANCELPUSHBUTTON to a dialog
 * under the given object names and ids. The returned pointers must be the very children found by
 * name, with their captions, tooltips and positions, and each click must run only its own handler.
 * By default the OK button is the dialog's default. With EnterKey::MovesOn, neither button is
 * default or auto-default, so Enter is left to move between fields.
 */
#include "settings/ui/ok_cancel_buttons.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include "settings/ui/predefined_icon_buttons.h"

namespace zelk {
namespace {

TEST(AddOkCancelButtons, MakesTheNamedPairWithOkAsDefaultAndRunsEachHandler) {
  QDialog dialog;
  int oks = 0;
  int cancels = 0;
  // Each button spec holds its object name, its id and a rectangle given in dialog units.
  const OkCancelButtons buttons = add_ok_cancel_buttons(dialog, {"PBTAMAM", 110, {10, 10, 44, 15}},
                                                        {"PBIPTAL", 111, {10, 30, 44, 15}}, [&] { ++oks; },
                                                        [&] { ++cancels; });
  // The buttons are found by object name and then cast, so both the name and the concrete class
  // are checked.
  auto* ok = dynamic_cast<OKPUSHBUTTON*>(dialog.findChild<QPushButton*>(QStringLiteral("PBTAMAM")));
  auto* cancel = dynamic_cast<CANCELPUSHBUTTON*>(dialog.findChild<QPushButton*>(QStringLiteral("PBIPTAL")));
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(buttons.ok, ok);
  EXPECT_EQ(buttons.cancel, cancel);
  EXPECT_EQ(ok->id(), 110);
  EXPECT_EQ(cancel->id(), 111);
  EXPECT_EQ(ok->text(), QStringLiteral("&Ok"));
  EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel"));
  EXPECT_EQ(ok->toolTip(), QStringLiteral("Okey"));
  EXPECT_EQ(cancel->toolTip(), QStringLiteral("Cancel"));
  EXPECT_TRUE(ok->isDefault());
  EXPECT_FALSE(cancel->isDefault());
  // The rectangle is in dialog units, so it is compared against the same conversion using the
  // dialog's font.
  EXPECT_EQ(ok->geometry(), dialog_units_to_pixels({10, 10, 44, 15}, dialog.font()));

  ok->click();
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 0);
  cancel->click();
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 1);
}

// Dialogs whose fields Enter walks through: neither button is the default, nor pressed by Enter when
// it has the focus.
TEST(AddOkCancelButtons, EnterMovingOnLeavesBothButtonsOutOfEntersReach) {
  QDialog dialog;
  const OkCancelButtons buttons = add_ok_cancel_buttons(dialog, {"PBTAMAM", 0, {10, 10, 44, 15}},
                                                        {"PBIPTAL", 0, {10, 30, 44, 15}}, [] {}, [] {},
                                                        EnterKey::MovesOn);
  for (QPushButton* button : {buttons.ok, buttons.cancel}) {
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
  }
}

}  // namespace
}  // namespace zelk
