// What the evaluation windows' ration files can hold: a save that a field would cut, or a code it would
// store as "****", is refused before anything is written; a stored code that is no feed code is left
// out on loading, named.
#include "formulation/sample_ration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/problem/problem_text.h"
#include "formulation/nrc2001_ration.h"
#include "platform/dbf/dbf_table.h"
#include "support/test_env.h"

namespace zelk {
namespace {

std::filesystem::path fit_folder() {
  std::filesystem::create_directories(test::home_dir() / "fit");
  return test::home_dir() / "fit";
}

SampleRationRow fit_row(int code, const std::string& name, const std::string& amount = "      1.000") {
  return {code, name, amount, kBlankCell, kBlankCell};
}

std::vector<DbfField> with_width(const char* name, int width) {
  std::vector<DbfField> fields = sample_ration_fields();
  for (DbfField& f : fields) {
    if (f.name == name) f.width = width;
  }
  return fields;
}

struct FitCase {
  const char* name;
  std::vector<DbfField> layout;
  std::vector<SampleRationRow> rows;
  std::vector<std::string> descriptions;
  std::string refusal;  // empty: it fits
};

TEST(RationFileFit, WhatTheFieldsCannotHoldIsRefusedBeforeWriting) {
  const std::string thirty_five(35, 'x');
  const std::string row_refused = "The row \"Wide\"" + std::string(kRowTooWideText);
  const FitCase cases[] = {
      {"fits", sample_ration_fields(), {fit_row(9999, thirty_five), fit_row(-999, "Yonca")}, {std::string(320, 'd')}, ""},
      {"padding_may_be_cut", sample_ration_fields(), {fit_row(1, thirty_five + "     ")}, {}, ""},
      // 35 letters, more bytes in UTF-8: the file holds one byte a letter.
      {"turkish_letters", sample_ration_fields(), {fit_row(1, std::string(35 - 4, 'a') + "ıüşğ")}, {}, ""},
      {"description", sample_ration_fields(), {fit_row(1, "Yonca")}, {"a", std::string(321, 'd')},
       description_too_long_text(320)},
      {"narrower_description", with_width("ANIMDESC", 200), {}, {std::string(201, 'd')},
       description_too_long_text(200)},
      {"long_name", sample_ration_fields(), {fit_row(1, "Yonca"), fit_row(2, "Wide" + thirty_five)}, {},
       "The row \"Wide" + thirty_five + "\"" + kRowTooWideText},
      {"five_digit_code", sample_ration_fields(), {fit_row(12345, "Wide")}, {}, row_refused},
      {"negative_code", sample_ration_fields(), {fit_row(-1000, "Wide")}, {}, row_refused},
      {"wide_cell", sample_ration_fields(), {fit_row(1, "Wide", "   12345.0000")}, {}, row_refused},
      {"narrower_name", with_width("FEEDNAME", 4), {fit_row(1, "Wid"), fit_row(1, "Wide "), fit_row(2, "Wide!")}, {},
       "The row \"Wide!\"" + std::string(kRowTooWideText)},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (fit_folder() / (std::string(c.name) + ".NSM")).string();
    ASSERT_FALSE(DbfTable::create(path, c.layout));
    DbfTable table;
    ASSERT_TRUE(table.open(path, {.shared = false, .read_only = false}));
    const auto misfit = save_misfit(table, c.rows, c.descriptions);
    EXPECT_EQ(misfit.value_or(""), c.refusal);
    std::optional<std::string> first, second;
    if (!c.descriptions.empty()) first = c.descriptions.front();
    if (c.descriptions.size() > 1) second = c.descriptions[1];
    EXPECT_EQ(write_sample_ration(table, c.rows, first, second), c.refusal.empty());
    if (!c.refusal.empty()) {
      EXPECT_EQ(table.record_count(), 0u) << "nothing is written";
    }
  }
}

// The NRC 2001 file checks what it really writes: the description with its basis token, and the inputs
// with "nil," for each empty one. An older file's 318-character description gains ".T.," on saving.
TEST(RationFileFit, TheNrcFileChecksTheTextsItWrites) {
  const std::string path = (fit_folder() / "OLD.MAK").string();
  ASSERT_FALSE(DbfTable::create(path, nrc01::ration_file_fields()));
  DbfTable table;
  ASSERT_TRUE(table.open(path, {.shared = false, .read_only = false}));
  nrc01::RationFile file;
  file.rows = {fit_row(1, "Yonca")};
  file.description = {std::string(317, 'd')};  // 318 with its comma
  file.inputs = std::vector<DbfValue>(nrc01::kAnimalInputs);
  EXPECT_EQ(nrc01::ration_save_misfit(table, file).value_or(""), description_too_long_text(320));
  EXPECT_FALSE(nrc01::write_ration_table(table, file));
  EXPECT_EQ(table.record_count(), 0u);
  file.description = {std::string(315, 'd')};
  EXPECT_EQ(nrc01::ration_save_misfit(table, file), std::nullopt);
  // 32 empty inputs are 128 characters of "nil,"; a long typed one takes the list past the field.
  file.inputs[0] = std::string(200, 'i');
  EXPECT_EQ(nrc01::ration_save_misfit(table, file).value_or(""), description_too_long_text(320));
  file.inputs[0] = std::string(190, 'i');
  EXPECT_EQ(nrc01::ration_save_misfit(table, file), std::nullopt);
  EXPECT_TRUE(nrc01::write_ration_table(table, file));
}

// A file whose FEEDCODE is wider, or has decimals, can hold what no row may take: 5e12 (beyond an int)
// and 0.5 (stored back as 0, the row would vanish). Both readers leave such rows out and name them.
TEST(RationFileFit, CodesThatAreNoFeedCodeAreLeftOutOnLoading) {
  const std::string path = (fit_folder() / "CODES.MAK").string();
  std::vector<DbfField> fields = nrc01::ration_file_fields();
  fields[0] = {"FEEDCODE", 'N', 16, 1};
  ASSERT_FALSE(DbfTable::create(path, fields));
  {
    DbfTable table;
    ASSERT_TRUE(table.open(path, {.shared = false, .read_only = false}));
    const std::pair<double, const char*> stored[] = {
        {5e12, "Huge"}, {12.0, "Arpa"}, {0.5, "Half"}, {-0.5, "Minus half"}, {0.0, "Blank"}, {-3.0, "Minus"}, {2.5, "Part"}};
    for (const auto& [code, name] : stored) {
      ASSERT_TRUE(table.append());
      ASSERT_TRUE(table.put("FEEDCODE", code));
      ASSERT_TRUE(table.put("FEEDNAME", std::string(name)));
    }
    ASSERT_TRUE(table.close());
  }
  const std::vector<std::string> refused{"Huge", "Half", "Minus half", "Part"};
  DbfTable table;
  ASSERT_TRUE(table.open(path));
  const nrc01::RationFile nrc = nrc01::read_ration_table(table);
  ASSERT_EQ(nrc.rows.size(), 2u);
  EXPECT_EQ(nrc.rows[0].code, 12);
  EXPECT_EQ(nrc.rows[1].code, -3);
  EXPECT_EQ(nrc.refused, refused);
  const auto nasem = read_sample_ration(table);
  ASSERT_TRUE(nasem);
  ASSERT_EQ(nasem->rows.size(), 2u);
  EXPECT_EQ(nasem->rows[0].code, 12);
  EXPECT_EQ(nasem->refused, refused);
  EXPECT_EQ(refused_rows_text(refused), std::string(kCodeRefusedText) + "Huge, Half, Minus half, Part");
}

}  // namespace
}  // namespace zelk
