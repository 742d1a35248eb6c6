/*
 * Tests of placing a feed record in a library table. They cover INRA code numbering
 * (next_free_code and SYMGRUP), distinct_values, and placed_feed, which turns a form's hand-back
 * into the key fields, nutrient cells and place that suit each library kind. FormsFor stands in
 * for the feed form, so LibraryEditor::RMINDEDIT can be driven without a window; it installs
 * itself while it lives and returns placed_feed's result. typed_value_cell turns typed text into a
 * value cell of 11 characters.
 */
#include "library/feed_record.h"

#include <gtest/gtest.h>

#include "core/data/data_openers.h"
#include "core/number_cells.h"
#include "library/library_editor.h"
#include "library/library_fixture.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::recorder;

// Every KOD is "1"; only the order of the INR_FKOD codes matters to SYMGRUP.
LibraryTable inra_codes(const std::vector<std::string>& codes) {
  LibraryTable t;
  t.fields = {{"KOD", 'N', 4, 0}, {"INR_FKOD", 'C', 8, 0}};
  for (const auto& c : codes) t.rows.push_back({"1", c});
  return t;
}

TEST(InraCodes, NextFreeCodeAtTheNumbersWidth) {
  // The digit width is kept (FE0099 → FE0100), and taken codes are skipped without regard to case:
  // CC0121 and "cc0122" push CC0120 on to CC0123.
  EXPECT_EQ(next_free_code("FE0013", {"FE0013"}), "FE0014");
  EXPECT_EQ(next_free_code("FE0001", {}), "FE0002");
  EXPECT_EQ(next_free_code("FE0099", {}), "FE0100");
  EXPECT_EQ(next_free_code("CC0120", {"CC0121", "cc0122"}), "CC0123");
}

TEST(InraCodes, NewFeedGoesAfterTheLastOfItsGroup) {
  const LibraryTable t = inra_codes({"FV0010", "FE0012", "FE0013", "CC0010", "FE0020"});
  // FE0012 and FE0013 are records 2 and 3, so the new FE feed takes FE0014 at record 4, and the
  // FE0020 after the CC row does not move it. A group with no feeds starts at 0010 and is appended
  // at record 6.
  EXPECT_EQ(SYMGRUP(t, "FE").code, "FE0014");
  EXPECT_EQ(SYMGRUP(t, "FE").DWIRECNO, 4);
  EXPECT_EQ(SYMGRUP(t, "CC").DWIRECNO, 5);  // one row follows the group
  EXPECT_EQ(SYMGRUP(t, "VT").code, "VT0010");
  EXPECT_EQ(SYMGRUP(t, "VT").DWIRECNO, 6);
  EXPECT_EQ(SYMGRUP(t, "CX").code, "CX0010");  // a group without feeds starts and appends likewise
  EXPECT_EQ(SYMGRUP(t, "CX").DWIRECNO, 6);
  EXPECT_EQ(SYMGRUP(inra_codes({"FE0012", "FE0013"}), "FE").DWIRECNO, 3);
}

TEST(FeedLists, EachValueOnceInRecordOrder) {
  LibraryTable t;
  t.fields = {{"Category", 'C', 20, 0}};
  for (const char* v : {"Grain  ", "", "Forage", "Grain", "Forage "}) t.rows.push_back({v});
  // The field is found whatever the case of its name; values are trimmed, blanks are skipped, and
  // the first appearance sets the order.
  EXPECT_EQ(distinct_values(t, "CATEGORY"), (std::vector<std::string>{"Grain", "Forage"}));
}

struct PlacementCase {
  const char* name;
  const char* crmtype;
  bool new_feed;
  bool save_as;
  FormFeed::Place place;
  std::vector<std::string> fields;
};

class FeedPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FeedPlacement, WritesTheKindsKeyFieldsAndValuesByPosition) {
  const PlacementCase& c = GetParam();
  FeedHandBack back;
  back.save_as = c.save_as;
  // at_record is 7 only for a new INRA feed; every other kind and case gives 0.
  back.DWIRECNO = 7;
  back.CYYFDINDEX = "12x";
  // Two nutrient rows, the second blank, so feed.nutrients carries each value cell by position,
  // blank included.
  const std::vector<NutrientRow> rows{{1, "a", "DM", "%", "", "   88.0000", 4}, {2, "b", "LysDI", "%", "", "", 2}};
  back.YYDEGER = back.AYYDEGER = rows;
  const FormFeed feed = placed_feed(library_kind_row(c.crmtype), back, c.new_feed);
  EXPECT_EQ(feed.place, c.place);
  std::vector<std::string> fields;
  for (const auto& [f, v] : feed.values) fields.push_back(f);
  EXPECT_EQ(fields, c.fields);
  EXPECT_EQ(feed.nutrients, (std::vector<std::string>{"   88.0000", ""}));
  EXPECT_EQ(feed.at_record, c.new_feed && std::string(c.crmtype) == "INRA2018" ? 7 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FeedPlacement,
    ::testing::Values(
        PlacementCase{"RegularNew", "ZRegular", true, false, FormFeed::Place::New, {"YM_ADI", "FIATI", "GRUBU"}},
        PlacementCase{"InraNew", "INRA2018", true, false, FormFeed::Place::New,
                      {"INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "GR_STAGE", "GS_DETAI", "FIATI"}},
        PlacementCase{"NasemSaveKeepsUidAndIndex", "NASEM21", false, false, FormFeed::Place::Replace,
                      {"FD_TYPE", "FD_NAME", "FD_CATEGRY", "FD_CONC", "FD_PRICE"}},
        PlacementCase{"NasemSaveAsWritesThem", "NASEM21", false, true, FormFeed::Place::CopyBelow,
                      {"UID", "FD_INDEX", "FD_TYPE", "FD_NAME", "FD_CATEGRY", "FD_CONC", "FD_PRICE"}},
        PlacementCase{"NrcSaveAs", "NRC2001", false, true, FormFeed::Place::CopyBelow,
                      {"FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC"}}),
    test::RowName());

// The editor writes a hand-back where it belongs: the INRA feed at its group's place, Save As below
// the feed (appended on the last row) with a name cut to fit "-2", values by position.
class FormsFor final : public FeedRecordForms {
 public:
  // The previous forms are remembered and reinstalled by the destructor, so each FormsFor in the
  // loop below stands in only for its own iteration.
  explicit FormsFor(FeedHandBack back, bool new_feed) : back_(std::move(back)), new_feed_(new_feed), previous_(install_feed_record_forms(this)) {}
  ~FormsFor() override { install_feed_record_forms(previous_); }
  std::optional<FormFeed> open_form(WindowHandle, const LibraryKindRow& kind, const LibraryTable&, int,
                                    const std::string&, bool, bool) override {
    return placed_feed(kind, back_, new_feed_);
  }

 private:
  FeedHandBack back_;
  bool new_feed_;
  FeedRecordForms* previous_;
};

TEST(FeedPlacement, InraNewFeedAtItsGroupAndSecondLysDIByPosition) {
  test::write_layout_library(FeedLibrary::Inra2018, 3);
  test::set_kind(FeedLibrary::Inra2018);
  LibraryEditor editor;
  ASSERT_TRUE(editor.open(test::library_file(FeedLibrary::Inra2018), test::definition_file(FeedLibrary::Inra2018)));
  // One AYYDEGER row per nutrient column, with value i in nutrient i + 1.
  const int nutrients = static_cast<int>(editor.table().fields.size()) - editor.key_columns();
  FeedHandBack back;
  back.CYYINRFKOD = "FE0014";
  back.CYYADI = "Yeni yem";
  back.DWIRECNO = 2;
  // The nutrient at column c holds c - key - 1, so the second LysDI cell shows that values go by
  // position and not by name.
  for (int i = 0; i < nutrients; ++i) back.AYYDEGER.push_back({i + 1, "", "X", "%", "", number_cell(i, 4), 4});
  FormsFor forms(back, true);
  // DWIRECNO 2 puts the new feed at row 2 of 3, which gives 4 rows.
  EXPECT_EQ(editor.RMINDEDIT(3, true, false), 2);
  EXPECT_EQ(editor.row_count(), 4);
  EXPECT_EQ(trim_blanks(editor.cell(2, editor.table().field_pos("INR_FKOD"))), "FE0014");
  int lys = 0;
  for (int c = editor.key_columns() + 1; c <= static_cast<int>(editor.table().fields.size()); ++c) {
    if (editor.table().fields[static_cast<std::size_t>(c - 1)].name == "LysDI" && ++lys == 2) {
      EXPECT_EQ(trim_blanks(editor.cell(2, c)), std::to_string(c - editor.key_columns() - 1) + ".0000");
    }
  }
  EXPECT_EQ(lys, 2);
  EXPECT_TRUE(editor.RMCHANGE);
}

TEST(FeedPlacement, SaveAsBelowOrAppendedWithASuffixWithinThirty) {
  test::write_layout_library(FeedLibrary::DryMatter, 3);
  test::set_kind(FeedLibrary::DryMatter);
  LibraryEditor editor;
  ASSERT_TRUE(editor.open(test::library_file(FeedLibrary::DryMatter), test::definition_file(FeedLibrary::DryMatter)));
  const int name = editor.table().field_pos("YM_ADI");
  // A 28-character name plus "-2" fills 30; a 30-character name is cut to 28 first.
  for (const auto& [typed, expected] : std::vector<std::pair<std::string, std::string>>{
           {std::string(28, 'a'), std::string(28, 'a') + "-2"},
           {std::string(30, 'b'), std::string(28, 'b') + "-2"},
           {"Arpa", "Arpa-2"}}) {
    FeedHandBack back;
    back.YYADI = typed;
    back.save_as = true;
    FormsFor forms(back, false);
    const int rows = editor.row_count();
    // Save As from row 1 inserts the copy at row 2, just below.
    EXPECT_EQ(editor.RMINDEDIT(1, false, false), 2);
    EXPECT_EQ(editor.row_count(), rows + 1);
    EXPECT_EQ(trim_blanks(editor.cell(2, name)), expected);
  }
  FeedHandBack last;
  last.YYADI = "Son";
  last.save_as = true;
  FormsFor forms(last, false);
  const int rows = editor.row_count();
  // From the last row the copy is appended as row rows + 1.
  EXPECT_EQ(editor.RMINDEDIT(rows, false, false), rows + 1);
  EXPECT_EQ(trim_blanks(editor.cell(rows + 1, name)), "Son-2");
}

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

struct TypedValue {
  const char* name;
  const char* typed;
  int decimals;
  int ceiling;
  const char* cell;
};
class TypedValueCell : public ::testing::TestWithParam<TypedValue> {};

// The comma counts as a decimal point. The value is cut (not rounded) to the nutrient's decimals,
// then rounded to the ceiling and right-aligned in 11 characters: "2,345" with 3 decimals gives
// 2.345 → 2.35, and with 1 gives 2.3 → 2.30. "12.345" is cut to 12.34, and "-." gives an empty
// cell.
TEST_P(TypedValueCell, CutsToTheNutrientsDecimalsThenRoundsToTheCeiling) {
  EXPECT_EQ(typed_value_cell(GetParam().typed, GetParam().decimals, GetParam().ceiling), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedValueCell,
    ::testing::Values(TypedValue{"InraThreeDecimals", "2,345", 3, 2, "       2.35"},
                      TypedValue{"InraOneDecimal", "2,345", 1, 2, "       2.30"},
                      TypedValue{"InraNoDecimals", "2,345", 0, 2, "       2.00"},
                      TypedValue{"NrcKeepsTwo", "2,34", 2, 4, "     2.3400"},
                      TypedValue{"NasemEditNoDecimals", "2,9", 0, 3, "      2.000"},
                      TypedValue{"RegularCutBeforeRounding", "12.345", 2, 4, "    12.3400"},
                      TypedValue{"NasemEditFiveDecimals", "1.23456", 5, 3, "      1.235"},
                      TypedValue{"Negative", "-1,5", 2, 4, "    -1.5000"},
                      TypedValue{"NoDigits", "-.", 2, 4, ""}),
    test::RowName());

}  // namespace
}  // namespace zelk
