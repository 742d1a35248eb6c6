/*
 * Tests password hashing. hash_password and verify_password both compare the password in Turkish
 * upper case with surrounding blanks ignored. A stored value that is not a hash never matches. The
 * default password and the hash cost are read from the log-on settings file that the fixture
 * writes.
 */
#include "operations/password_hash.h"

#include <gtest/gtest.h>

#include <fstream>

#include "operations/ops_fixture.h"

namespace zelk::test {
namespace {

using PasswordHash = OperationsTest;

TEST_F(PasswordHash, MatchesTheSamePasswordInAnyCaseAndWithBlanks) {
  const auto hash = hash_password("km57");
  ASSERT_TRUE(hash);
  EXPECT_TRUE(is_password_hash(*hash));
  // The hash never holds the normalised password as plain text.
  EXPECT_EQ(hash->find("KM57"), std::string::npos);
  for (const char* typed : {"KM57", "km57", "  Km57  "}) EXPECT_TRUE(verify_password(*hash, typed)) << typed;
  for (const char* typed : {"KM5", "KM577", "", "   "}) EXPECT_FALSE(verify_password(*hash, typed)) << typed;
}

TEST_F(PasswordHash, TurkishLettersCompareInTurkishUpperCase) {
  const auto hash = hash_password("İSİM");
  ASSERT_TRUE(hash);
  EXPECT_TRUE(verify_password(*hash, "isim"));
  // Turkish upper case maps "i" to "İ" and "ı" to "I", so "ısım" becomes "ISIM" and differs from
  // "İSİM".
  EXPECT_FALSE(verify_password(*hash, "ısım"));
}

TEST_F(PasswordHash, ClearOrBlankStoredValuesNeverMatch) {
  // A value stored in clear never matches, even when the same word is typed.
  EXPECT_FALSE(verify_password("KM57", "KM57"));
  EXPECT_FALSE(verify_password("", ""));
  EXPECT_FALSE(is_password_hash("KM57"));
}

TEST_F(PasswordHash, SettingsGiveDefaultPasswordAndCost) {
  EXPECT_EQ(default_user_password(), "KM57");
  EXPECT_EQ(password_hash_cost().opslimit, 1u);
  std::ofstream(logon_settings_file()) << "[Logon]\nDefaultPassword=OTHER\nHashOpsLimit=0\n";
  EXPECT_EQ(default_user_password(), "OTHER");
  // HashOpsLimit=0 is outside the accepted range, so the cost falls back to at least 1.
  EXPECT_GE(password_hash_cost().opslimit, 1u);  // out-of-range values fall back to the default
}

}  // namespace
}  // namespace zelk::test
