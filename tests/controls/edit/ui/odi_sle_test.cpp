/*
 * Drives ODI_SLE through real key events in its three modes. The default number mode needs SETLEN
 * before any digit is taken, "D" types over a date mask, and other letters give a plain edit.
 * SLE_TYPE switches the mode after construction.
 */
#include "controls/edit/ui/odi_sle.h"

#include <gtest/gtest.h>

#include <QDialog>

#include "controls/edit/field_spec.h"
#include "support/gui_keys.h"
#include "support/zone_away_from_utc.h"

namespace zelk {
namespace {

TEST(OdiSle, NumberModeGroupsAsTyped) {
  QDialog owner;
  ODI_SLE edit(&owner);
  test::type_keys(&edit, QStringLiteral("123"));
  EXPECT_EQ(edit.text(), QString());  // no digits before SETLEN
  edit.SETLEN(10, 2);
  test::type_keys(&edit, QStringLiteral("12345.567"));
  EXPECT_EQ(edit.text(), QStringLiteral("12,345.56"));
  // plain_text drops the group separators that text() shows.
  EXPECT_EQ(edit.plain_text(), QStringLiteral("12345.56"));
  test::type_keys(&edit, QStringLiteral("-"));
  EXPECT_EQ(edit.text(), QStringLiteral("-12,345.56"));
  test::type_keys(&edit, QStringLiteral(" "));
  EXPECT_EQ(edit.text(), QString());
}

TEST(OdiSle, DateModeTypesOverTheMask) {
  QDialog owner;
  ODI_SLE edit(&owner, 0, {}, QStringLiteral("D"));
  edit.setText(QStringLiteral("12.05.2024"));
  edit.setCursorPosition(0);
  test::type_keys(&edit, QStringLiteral("31"));
  EXPECT_EQ(edit.text(), QStringLiteral("31.05.2024"));
  EXPECT_EQ(edit.cursorPosition(), 3);
  test::type_keys(&edit, QStringLiteral("M"));
  EXPECT_EQ(edit.text(), QStringLiteral("30.06.2024"));
  edit.setCursorPosition(0);
  test::press_key(&edit, Qt::Key_Delete);
  // Delete at 0 shifts every digit one place left across the points and leaves a blank at the end.
  EXPECT_EQ(edit.text(), QStringLiteral("00.62.024 "));
  test::type_keys(&edit, QStringLiteral("q"));
  EXPECT_EQ(edit.text(), QStringLiteral("00.62.024 "));
  // Sets a time zone away from UTC, so '*' must use the local date and not the UTC one.
  test::ZoneAwayFromUtc zone;
  test::type_keys(&edit, QStringLiteral("*"));
  EXPECT_EQ(edit.text().toStdString(), date_text(zone.local_date(), '.'));
}

TEST(OdiSle, OtherTypeIsAPlainEdit) {
  QDialog owner;
  ODI_SLE edit(&owner, 0, {}, QStringLiteral("C"));
  test::type_keys(&edit, QStringLiteral("a-1"));
  EXPECT_EQ(edit.text(), QStringLiteral("a-1"));
  edit.SLE_TYPE(QStringLiteral("N"));
  edit.SETLEN(5, 0);
  edit.clear();
  // The letter is dropped in number mode and the five digits are grouped.
  test::type_keys(&edit, QStringLiteral("a12345"));
  EXPECT_EQ(edit.text(), QStringLiteral("12,345"));
}

}  // namespace
}  // namespace zelk
