/*
 * Tests the grid clipboard routines for copy, cut, delete and paste against a TestOwner that
 * models one limit row. Every value passes through the shared UCELLCLIP, which SetUp clears so
 * that no test sees another test's clipboard. Paste follows the CellClipRules of each window. The
 * parameterised table checks the order of the lower and upper limits, how a fixed value excludes
 * them, and which box and caption are shown. Single tests cover read-only columns, unbound grids,
 * the error tone, and the change, refresh and status calls each routine makes.
 */
#include "core/cell_clip.h"

#include <gtest/gtest.h>

#include <map>

#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::recorder;

// Eleven blanks, the width cell() pads to, so a blank field and a formatted number compare as
// strings of the same length.
const std::string kBlank(11, ' ');

std::string cell(double value) {
  char text[32];
  // Right-aligned in 11 characters with three decimals, so cell(18) is "     18.000".
  std::snprintf(text, sizeof text, "%11.3f", value);
  return text;
}

// A window with one limit row: its columns in shown order map to fields; column 1 (the name) and the
// last column (a solution) are read-only, as in the limit grids.
class TestOwner final : public CellClipOwner {
 public:
  TestOwner(const CellClipRules& rules, int column) : column_(column) {
    columns_[1] = "NAME";
    columns_[rules.fix_column] = rules.fix_field;
    columns_[rules.lower_column] = rules.lower_field;
    columns_[rules.upper_column] = rules.upper_field;
    columns_[rules.upper_column + 1] = "PRICE";  // editable, no limit
    columns_[rules.upper_column + 2] = "SOLUTION";
    // Every mapped field starts blank; only NAME and SOLUTION get content.
    for (const auto& [c, f] : columns_) fields_[f] = kBlank;
    fields_["NAME"] = "CP";
    fields_["SOLUTION"] = cell(18);
  }

  bool clip_grid_bound() const override { return bound; }
  int clip_current_column() const override { return column_; }
  bool clip_column_editable(int column) const override {
    // Columns with no mapping count as not editable, as do the name and solution columns.
    return columns_.count(column) && columns_.at(column) != "NAME" && columns_.at(column) != "SOLUTION";
  }
  // Reads through the current column, so go() retargets every later copy, cut, paste and delete.
  CellClipValue clip_cell() const override { return CellClipValue::text(fields_.at(columns_.at(column_))); }
  void clip_set_cell(const CellClipValue& value) override { fields_[columns_.at(column_)] = value.text_value(); }
  std::string clip_field(const std::string& field) const override { return fields_.at(field); }
  void clip_set_field(const std::string& field, const std::string& text) override { fields_[field] = text; }
  void clip_mark_changed() override { ++changed; }
  void clip_refresh() override { ++refreshed; }
  void clip_status_refresh() override { ++status; }

  void set(const std::string& field, const std::string& text) { fields_[field] = text; }
  const std::string& get(const std::string& field) { return fields_[field]; }
  void go(int column) { column_ = column; }

  bool bound = true;
  int changed = 0;
  int refreshed = 0;
  int status = 0;

 private:
  int column_;
  std::map<int, std::string> columns_;
  std::map<std::string, std::string> fields_;
};

class CellClipTest : public ::testing::Test {
 protected:
  // UCELLCLIP is shared by every test; clearing it keeps one test's copy from reaching another
  // test's paste.
  void SetUp() override { UCELLCLIP = CellClipValue(); }
};

struct PasteCase {
  const char* name;
  const CellClipRules* rules;
  const char* target;  // "fix", "lower", "upper"
  double fix, lower, upper;  // < 0: empty
  double clip;
  // Expected afterwards; < 0: empty.
  double fix_after, lower_after, upper_after;
  const char* box;  // the box shown, "" for none
  const char* caption;
  bool clipboard_blank_after;
};

std::string maybe(double v) { return v < 0 ? kBlank : cell(v); }

class CellClipPaste : public CellClipTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(CellClipPaste, FollowsTheLimitRules) {
  const PasteCase& c = GetParam();
  const CellClipRules& r = *c.rules;
  // target chooses which of the three limit columns is current when the paste runs.
  const int column = std::string(c.target) == "fix" ? r.fix_column
                     : std::string(c.target) == "lower" ? r.lower_column : r.upper_column;
  TestOwner owner(r, column);
  owner.set(r.fix_field, maybe(c.fix));
  owner.set(r.lower_field, maybe(c.lower));
  owner.set(r.upper_field, maybe(c.upper));
  UCELLCLIP = CellClipValue::text(cell(c.clip));
  // Set before clip_paste runs, because the box is raised inside it.
  if (*c.box) recorder().expect(c.box);

  clip_paste(owner, r);

  EXPECT_EQ(owner.get(r.fix_field), maybe(c.fix_after));
  EXPECT_EQ(owner.get(r.lower_field), maybe(c.lower_after));
  EXPECT_EQ(owner.get(r.upper_field), maybe(c.upper_after));
  if (*c.box) {
    ASSERT_EQ(recorder().boxes().size(), 1u);
    EXPECT_EQ(recorder().boxes()[0].caption, c.caption);
  }
  EXPECT_EQ(UCELLCLIP.empty(), c.clipboard_blank_after);
  const bool refused = std::string(c.box) == "Incompatible data entry...";
  // A fixed-entry conflict still marks one change; only the incompatible-order refusal marks none.
  EXPECT_EQ(owner.changed, refused ? 0 : 1);
}

// Equal limits are refused under kSubForm1Clip and kSubForm2Clip but accepted under
// kBymGrubuWinClip, which still refuses a lower limit above the upper. A pasted fix blanks both
// limits. A limit pasted into a fixed row keeps the fix and blanks the clipboard, with caption
// Warning, or Error under kBymGrubuWinClip. In the last case a lower of 25 is above the upper of
// 20, so the order box wins over the fixed-entry one.
const PasteCase kPasteCases[] = {
    {"NutrientLowerEqualToUpperRefused", &kSubForm2Clip, "lower", -1, -1, 20, 20, -1, -1, 20,
     "Incompatible data entry...", "Error...", false},
    {"NutrientLowerBelowUpperPasted", &kSubForm2Clip, "lower", -1, -1, 20, 19.5, -1, 19.5, 20, "", "", false},
    {"FeedUpperEqualToLowerRefused", &kSubForm1Clip, "upper", -1, 5, -1, 5, -1, 5, -1,
     "Incompatible data entry...", "Error...", false},
    {"FeedUpperBelowLowerRefused", &kBymGirWinClip, "upper", -1, 5, -1, 4, -1, 5, -1,
     "Incompatible data entry...", "Error...", false},
    {"GroupLowerEqualToUpperAccepted", &kBymGrubuWinClip, "lower", -1, -1, 20, 20, -1, 20, 20, "", "", false},
    {"GroupLowerAboveUpperRefused", &kBymGrubuWinClip, "lower", -1, -1, 20, 21, -1, -1, 20,
     "Incompatible data entry...", "Error...", false},
    {"GroupUpperEqualToLowerAccepted", &kBymGrubuWinClip, "upper", -1, 7, -1, 7, -1, 7, 7, "", "", false},
    {"FixClearsBothLimits", &kSubForm2Clip, "fix", -1, 10, 20, 10, 10, -1, -1, "", "", false},
    {"LimitIntoFixedRowBlanksCellAndClipboard", &kSubForm2Clip, "lower", 18, -1, -1, 10, 18, -1, -1,
     "For Lower/Upper limit entry, first delete the fixed entry!", "Warning...", true},
    {"GroupLimitIntoFixedRowSaysError", &kBymGrubuWinClip, "upper", 18, -1, -1, 30, 18, -1, -1,
     "For Lower/Upper limit entry, first delete the fixed entry!", "Error...", true},
    {"OrderIsCheckedBeforeTheFixedValue", &kSubForm1Clip, "lower", 18, -1, 20, 25, 18, -1, 20,
     "Incompatible data entry...", "Error...", false},
};

INSTANTIATE_TEST_SUITE_P(Rules, CellClipPaste, ::testing::ValuesIn(kPasteCases),
                         test::RowName());

TEST_F(CellClipTest, FixedConflictSoundsTheErrorToneAndASecondPasteDoesNothing) {
  TestOwner owner(kSubForm2Clip, 4);
  owner.set("BMFIX", cell(18));
  UCELLCLIP = CellClipValue::text(cell(10));
  recorder().expect("first delete the fixed entry");
  clip_paste(owner, kSubForm2Clip);
  ASSERT_EQ(recorder().tones().size(), 1u);
  // The fixed conflict sounds one 300 Hz tone and shows an Information icon; because the clipboard
  // was blanked, the second paste does nothing, so the change count and the box count both stay at
  // 1.
  EXPECT_EQ(recorder().tones()[0].hertz, 300);
  EXPECT_EQ(recorder().boxes()[0].icon, BoxIcon::Information);
  clip_paste(owner, kSubForm2Clip);
  EXPECT_EQ(owner.changed, 1);
  EXPECT_EQ(recorder().boxes().size(), 1u);
}

TEST_F(CellClipTest, CopyOfAnEmptyCellMakesPasteDoNothing) {
  TestOwner owner(kSubForm1Clip, 4);
  // Copying a blank cell leaves UCELLCLIP empty, and pasting an empty clipboard neither writes a
  // value nor marks a change.
  clip_copy(owner);
  EXPECT_TRUE(UCELLCLIP.empty());
  owner.go(5);
  owner.set("YMULIMIT", cell(3));
  clip_paste(owner, kSubForm1Clip);
  EXPECT_EQ(owner.get("YMULIMIT"), cell(3));
  EXPECT_EQ(owner.changed, 0);
}

TEST_F(CellClipTest, CutKeepsTheRawValueAndBlanksTheCell) {
  TestOwner owner(kSubForm2Clip, 5);
  owner.set("BMULIMIT", "  20.0000");
  owner.set("BMLLIMIT", cell(1));
  clip_cut(owner);
  // Cut stores the cell's raw text rather than a reformatted number, then calls mark-changed,
  // refresh and status refresh once each.
  EXPECT_EQ(UCELLCLIP, CellClipValue::text("  20.0000"));
  EXPECT_EQ(owner.get("BMULIMIT"), kBlank);
  EXPECT_EQ(owner.get("BMLLIMIT"), cell(1));  // the other limit stays
  EXPECT_EQ(owner.changed, 1);
  EXPECT_EQ(owner.refreshed, 1);
  EXPECT_EQ(owner.status, 1);
}

TEST_F(CellClipTest, FeedEntryWindowResetsItsStatusOnCutButNotOnPaste) {
  TestOwner owner(kBymGirWinClip, 3);
  owner.set("YMFIX", cell(4));
  clip_cut(owner);
  EXPECT_EQ(owner.status, 1);
  // The paste writes the cut text back into YMFIX and marks a second change, but in this window
  // only the cut refreshes the status.
  clip_paste(owner, kBymGirWinClip);
  EXPECT_EQ(owner.get("YMFIX"), cell(4));
  EXPECT_EQ(owner.changed, 2);
  EXPECT_EQ(owner.status, 1);
}

TEST_F(CellClipTest, ReadOnlyColumnsAndUnboundGridsAreLeftAlone) {
  TestOwner owner(kSubForm2Clip, 7);  // the solution column
  UCELLCLIP = CellClipValue::text(cell(2));
  clip_copy(owner);
  // A copy from the read-only column leaves the earlier clipboard value in place.
  EXPECT_EQ(UCELLCLIP, CellClipValue::text(cell(2)));
  clip_cut(owner);
  clip_delete(owner);
  clip_paste(owner, kSubForm2Clip);
  EXPECT_EQ(owner.get("SOLUTION"), cell(18));
  owner.go(3);
  // Once the grid is unbound, even an editable column ignores delete and paste.
  owner.bound = false;
  clip_delete(owner);
  clip_paste(owner, kSubForm2Clip);
  EXPECT_EQ(owner.changed, 0);
}

TEST_F(CellClipTest, GroupWindowPastesOnlyIntoItsLimitColumns) {
  TestOwner owner(kBymGrubuWinClip, 5);  // an editable column after the limits
  UCELLCLIP = CellClipValue::text(cell(2));
  // In the group window PRICE, one column past the upper limit, is editable but still refuses the
  // paste.
  clip_paste(owner, kBymGrubuWinClip);
  EXPECT_EQ(owner.get("PRICE"), kBlank);
  TestOwner other(kSubForm2Clip, 6);  // the same kind of column elsewhere takes it unchanged
  clip_paste(other, kSubForm2Clip);
  EXPECT_EQ(other.get("PRICE"), cell(2));
}

TEST_F(CellClipTest, DeleteBlanksTheCellAndLeavesTheClipboard) {
  TestOwner limits(kSubForm1Clip, 3);
  limits.set("YMFIX", cell(9));
  UCELLCLIP = CellClipValue::number(4);
  clip_delete(limits);
  EXPECT_EQ(limits.get("YMFIX"), kBlank);
  // Delete touches only the cell, so a stored number survives it; the status is refreshed once.
  EXPECT_EQ(UCELLCLIP, CellClipValue::number(4));
  EXPECT_EQ(limits.status, 1);
}

TEST(CellClipValue, IsEmptyWhenNothingOrBlanksAreStored) {
  EXPECT_TRUE(CellClipValue().empty());
  EXPECT_TRUE(CellClipValue::text("").empty());
  EXPECT_TRUE(CellClipValue::text(kBlank).empty());
  EXPECT_FALSE(CellClipValue::text("  0.000").empty());
  EXPECT_FALSE(CellClipValue::number(0).empty());
  EXPECT_FALSE(CellClipValue::logic(false).empty());
  // A logic value reads as 0 as a number, even when it is true.
  EXPECT_DOUBLE_EQ(CellClipValue::logic(true).as_number(), 0.0);
  EXPECT_DOUBLE_EQ(CellClipValue::number(2.5).as_number(), 2.5);
}

struct NumberCase {
  const char* name;
  const char* text;
  double value;
};

class CellNumber : public ::testing::TestWithParam<NumberCase> {};

// Only the leading number is read: a comma or a letter ends it, a star before the digits gives 0,
// and blank or empty text gives 0.
TEST_P(CellNumber, ReadsTheLeadingNumber) { EXPECT_DOUBLE_EQ(cell_number(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Texts, CellNumber,
                         ::testing::Values(NumberCase{"RightAligned", "     12.500", 12.5},
                                           NumberCase{"Blank", "           ", 0},
                                           NumberCase{"Empty", "", 0},
                                           NumberCase{"Negative", "  -3.25", -3.25},
                                           NumberCase{"StarMarked", "    *18.000", 0},
                                           NumberCase{"CommaStops", "12,5", 12},
                                           NumberCase{"TrailingText", "7kg", 7},
                                           NumberCase{"LeadingPoint", ".5", 0.5}),
                         test::RowName());

}  // namespace
}  // namespace zelk
