/*
 * Tests call_owner_method and has_owner_method, which look up a method on an owner object by name,
 * ignoring case, and call it only when a Q_INVOKABLE with matching arguments exists. The result
 * says whether the call happened and carries the return value as a QVariant.
 */
#include "platform/gui/owner_call.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace zelk {
namespace {

// Q_OBJECT makes moc record the Q_INVOKABLE methods so that they can be found by name at run time;
// the moc output is included at the end of the file.
class Owner : public QWidget {
  Q_OBJECT

 public:
  Q_INVOKABLE void sleSearch(QWidget* edit, const QString& text) { calls << text + (edit == this ? "@me" : ""); }
  Q_INVOKABLE bool onTick(int id) {
    calls << QString::number(id);
    return id < 2;
  }
  void notInvokable(int) { calls << QStringLiteral("never"); }
  QStringList calls;
};

TEST(CallOwnerMethod, CallsByNameWithoutCaseAndOnlyWhenThere) {
  Owner owner;
  EXPECT_TRUE(call_owner_method(&owner, "SLESEARCH", &owner, QStringLiteral("hay")).called);
  EXPECT_TRUE(call_owner_method(&owner, "slesearch", static_cast<QWidget*>(nullptr), "").called);
  // One argument where sleSearch takes two finds no match, so nothing is called.
  EXPECT_FALSE(call_owner_method(&owner, "sleSearch", QStringLiteral("one argument")).called);
  // A plain member function, not marked Q_INVOKABLE, is not found.
  EXPECT_FALSE(call_owner_method(&owner, "notInvokable", 1).called);
  EXPECT_FALSE(call_owner_method(&owner, "missing").called);
  EXPECT_FALSE(call_owner_method(nullptr, "sleSearch", &owner, QString()).called);
  // Only the two matching calls are recorded; the null edit gives no "@me" suffix and an empty
  // text.
  EXPECT_EQ(owner.calls, (QStringList{QStringLiteral("hay@me"), QString()}));
}

TEST(CallOwnerMethod, GivesTheAnswer) {
  Owner owner;
  EXPECT_EQ(call_owner_method(&owner, "onTick", 1).result, QVariant(true));
  EXPECT_EQ(call_owner_method(&owner, "ONTICK", 2).result, QVariant(false));
  EXPECT_TRUE(has_owner_method(&owner, "ontick", 1));
  // The last argument is checked against onTick's arguments: 1 matches onTick(int) and 0 does not.
  EXPECT_FALSE(has_owner_method(&owner, "ontick", 0));
}

}  // namespace
}  // namespace zelk

#include "owner_call_test.moc"
