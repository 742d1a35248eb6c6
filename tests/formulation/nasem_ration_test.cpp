/*
 * Checks the NASEM ration evaluation in five areas. RationPane arithmetic turns amounts into
 * shares, shares into amounts and prices into a cost, and moves amounts between dry-matter and
 * as-fed bases. Intake is estimated from the animal record and from fibre. Requirement rows are
 * built from report tables, and the animal description travels as comma-separated tokens. The
 * ration file is written and read back through DbfTable, with a failing file system for
 * interrupted overwrites. pane_of runs CALCTOTMAD before each test acts, and the last block reads
 * feeds from a library written by write_nasem_library.
 */
#include "formulation/nasem_ration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/failing_files.h"
#include "core/number_cells.h"
#include "support/golden_file.h"
#include "core/problem/problem_text.h"
#include "formulation/nasem_library_fixture.h"
#include "models/record_values.h"
#include "support/dbfread.h"
#include "support/test_env.h"

namespace zelk::nasem_eval {
namespace {

const std::string B = kBlankCell;
// Amount cells carry three decimals; share, price and cost cells carry two. Both come through
// cell11, so comparisons match the grid text.
std::string c3(double v) { return cell11(v, 3); }
std::string c2(double v) { return cell11(v, 2); }

// The fields of feed_record's records: the standard layout's keys and its dry matter.
const std::vector<std::string> kRecordFields{"UID",     "FD_INDEX", "FD_NAME",  "FD_CATEGRY",
                                             "FD_TYPE", "FD_CONC",  "FD_PRICE", "FD_DM"};

// A record with field 8 (the library's FD_DM) set; fields 1-7 as the picker leaves them.
SampleRecord feed_record(int code, const std::string& name, double dm) {
  // The code serves both as the FD_INDEX value and as the UID suffix; the concentrate and price
  // fields stay 0.
  return {std::string("U") + std::to_string(code), static_cast<double>(code), name, std::string("Cat"),
          std::string("Concentrate"), 0.0, 0.0, dm};
}

// Rows are numbered from 1. A row without a dm entry gets 100 %, so its as-fed and dry-matter
// amounts agree. CALCTOTMAD runs last to set the totals.
RationPane pane_of(const std::vector<std::string>& amounts, const std::vector<double>& dm = {}) {
  RationPane pane;
  pane.fields = kRecordFields;
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    pane.rows.push_back({static_cast<int>(i + 1), "Feed " + std::to_string(i + 1), amounts[i]});
    pane.records.push_back(feed_record(static_cast<int>(i + 1), "Feed", i < dm.size() ? dm[i] : 100.0));
  }
  CALCTOTMAD(pane);
  return pane;
}

// ---- cells ----

struct TypedCase {
  const char* name;
  const char* typed;
  int decimals;
  const char* cell;
};

class NasemTypedCell : public testing::TestWithParam<TypedCase> {};

TEST_P(NasemTypedCell, NormalisesLikeTheGrid) {
  EXPECT_EQ(typed_cell(GetParam().typed, GetParam().decimals), GetParam().cell);
}

// Unlike matrix_cell, the minus sign is dropped. Text without digits gives an all-blank cell, and
// extra decimals are cut: 33,339 at two decimals is 33.33.
INSTANTIATE_TEST_SUITE_P(
    Cells, NasemTypedCell,
    testing::Values(TypedCase{"CommaIsPoint", "1,5", 3, "      1.500"}, TypedCase{"MinusDropped", "-2", 3, "      2.000"},
                    TypedCase{"LettersOnly", "abc", 3, "           "}, TypedCase{"ShareCut", "33,339", 2, "      33.33"},
                    TypedCase{"Price", "0.25", 2, "       0.25"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- totals and shares ----

TEST(NasemRationPane, SharesFromAmountsOnBothBases) {
  // Every feed is 100 % dry matter, so on both bases 2, 3 and 5 of 10 become 20, 30 and 50 %, and
  // changed is set.
  for (const bool dm_base : {true, false}) {
    RationPane pane = pane_of({c3(2), c3(3), c3(5)});
    EXPECT_EQ(KAYMIKT(pane), c3(10));
    ASSERT_TRUE(shares_from_amounts(pane, dm_base, Intake{}));
    EXPECT_EQ(pane.rows[0].percent, c2(20));
    EXPECT_EQ(pane.rows[1].percent, c2(30));
    EXPECT_EQ(pane.rows[2].percent, c2(50));
    EXPECT_EQ(pane.share_footer, c2(100));
    EXPECT_TRUE(pane.changed);
  }
}

// Each third is 33.33. The dry-matter footer still reads 100.00, while the as-fed footer is 3 ×
// 33.33 = 99.99.
TEST(NasemRationPane, ThirdsAddExactOnDryMatterAndRoundedAsFed) {
  RationPane dm = pane_of({c3(1), c3(1), c3(1)});
  RationPane af = dm;
  ASSERT_TRUE(shares_from_amounts(dm, true, Intake{}));
  ASSERT_TRUE(shares_from_amounts(af, false, Intake{}));
  EXPECT_EQ(dm.rows[0].percent, c2(33.33));
  EXPECT_EQ(dm.share_footer, c2(100.00));
  EXPECT_EQ(af.share_footer, c2(99.99));
}

// Blank amounts give no total, so neither basis writes a share and changed stays false.
TEST(NasemRationPane, NoTotalChangesNoShare) {
  RationPane pane = pane_of({B, B});
  pane.rows[0].percent = c2(60);
  const RationPane before = pane;
  EXPECT_FALSE(shares_from_amounts(pane, true, Intake{}));
  EXPECT_FALSE(shares_from_amounts(pane, false, Intake{}));
  EXPECT_EQ(pane.rows, before.rows);
  EXPECT_FALSE(pane.changed);
  // The window's intake is the next total on the dry-matter basis.
  ASSERT_TRUE(shares_from_amounts(pane, true, Intake{.TDMFED = 4}));
  // A blank amount over the intake total of 4 gives 0 %, replacing the 60.
  EXPECT_EQ(pane.rows[0].percent, c2(0));
}

// CALCACTDM returns a message instead of acting when the total is 0 or the shares miss 100. With a
// total of 20 and shares of 20, 30 and 50, the amounts become 4, 6 and 10.
TEST(NasemRationPane, AmountsFromSharesNeedTotalAndHundred) {
  RationPane pane = pane_of({B, B, B});
  pane.rows[0].percent = c2(20);
  pane.rows[1].percent = c2(30);
  pane.rows[2].percent = c2(50);
  CALCTOTPRC(pane);
  EXPECT_EQ(CALCACTDM(pane, 0), std::optional<std::string>(kEnterIngredientAmounts));
  EXPECT_EQ(CALCACTDM(pane, 20), std::nullopt);
  EXPECT_EQ(pane.rows[0].amount, c3(4));
  EXPECT_EQ(pane.rows[1].amount, c3(6));
  EXPECT_EQ(pane.rows[2].amount, c3(10));

  pane.rows[2].percent = c2(49.99);
  // CALCTOTPRC runs after the share edit, so CALCACTDM sees 20 + 30 + 49.99 and refuses.
  CALCTOTPRC(pane);
  const auto before = pane.rows;
  EXPECT_EQ(CALCACTDM(pane, 20), std::optional<std::string>(kSharesTo100));
  EXPECT_EQ(pane.rows, before);
}

// With false the amounts are priced as given: 4 × 0.25 = 1.00. With true each dry-matter kilogram
// is turned back into as-fed at 80 % DM: 4 / 0.80 × 0.25 = 1.25. A 0 % DM or a missing price
// leaves the footer blank.
TEST(NasemRationPane, CostTurnsDryMatterToAsFed) {
  RationPane pane = pane_of({c3(4)}, {80});
  pane.rows[0].price = c2(0.25);
  CALCTOTPRIC(pane, false);
  EXPECT_EQ(pane.cost_footer, c2(1.00));
  CALCTOTPRIC(pane, true);
  EXPECT_EQ(pane.cost_footer, c2(1.25));

  RationPane no_dm = pane_of({c3(4)}, {0});
  no_dm.rows[0].price = c2(0.25);
  CALCTOTPRIC(no_dm, true);
  EXPECT_EQ(no_dm.cost_footer, B);
  RationPane no_price = pane_of({c3(4)});
  CALCTOTPRIC(no_price, true);
  EXPECT_EQ(no_price.cost_footer, B);
}

// With no amounts the totals read as zero cells, but the amount footer stays blank.
TEST(NasemRationPane, SetUpTotalsShowZerosFootersBlanks) {
  RationPane pane = pane_of({B});
  EXPECT_EQ(KAYMIKT(pane), c3(0));
  EXPECT_EQ(KAYYUZDE(pane), c2(0));
  EXPECT_EQ(CALCTOTMAD(pane), c3(0));
  EXPECT_EQ(pane.amount_footer, B);
}

TEST(NasemRationPane, BasisSwitchRoundTrip) {
  RationPane pane = pane_of({c3(10), c3(5)}, {88, 0});
  Intake intake{.TDMFED = 15};
  // 10 kg DM at 88 % is 10 / 0.88 = 11.364 as fed. The 0 % row becomes 0, so TAFFED is 11.364 and
  // RDMPERC is 15 / 11.364 × 100 rounded to two places. Converting back gives 11.364 × 0.88 ≈
  // 10.000, and TDMFED falls to 10 because the second row's 5 kg is gone.
  CONVTOAF(pane, intake);
  EXPECT_EQ(pane.rows[0].amount, c3(11.364));
  EXPECT_EQ(pane.rows[1].amount, c3(0));  // no dry matter: the amount is lost as fed
  EXPECT_DOUBLE_EQ(intake.TAFFED, 11.364);
  EXPECT_DOUBLE_EQ(intake.RDMPERC, MROUND(15 / 11.364 * 100, 2));
  CONVTODM(pane, intake);
  EXPECT_EQ(pane.rows[0].amount, c3(10));
  EXPECT_DOUBLE_EQ(intake.TDMFED, 10);

  RationPane other = pane_of({c3(10)}, {88});
  Intake zero;
  CONVTOAF(other, zero);
  EXPECT_EQ(zero.RDMPERC, 0);  // no dry-matter intake yet: RDMPERC stays
  RationPane empty;
  // An empty pane has nothing to convert, so changed stays false.
  CONVTOAF(empty, zero);
  EXPECT_FALSE(empty.changed);
}

// ---- intake ----

AnimalRecord cow(const std::string& dim, const std::string& lactose, const std::string& first_parity = "0") {
  // Every field starts as an empty string. Index 8 takes dim, 27 lactose and 7 first_parity; the
  // other filled fields are fixed.
  AnimalRecord r(kRecordSize, DbfValue(std::string()));
  r[0] = std::string("Lactating Cow");
  r[5] = std::string("700.00");
  r[6] = std::string("3.00");
  r[7] = first_parity;
  r[8] = dim;
  r[20] = std::string("35.00");
  r[23] = std::string("3.80");
  r[24] = std::string(".F.");
  r[25] = std::string(".T.");
  r[26] = std::string("3.10");
  r[27] = lactose;
  return r;
}

TEST(NasemIntake, FromTheAnimal) {
  EXPECT_DOUBLE_EQ(dmi_from_animal(cow("100", "4.85")), 24.840);
  // A lactose of 0 shifts the estimate to 24.844, and a dim of 0 lowers it to 16.224.
  EXPECT_DOUBLE_EQ(dmi_from_animal(cow("100", "0")), 24.844);
  EXPECT_DOUBLE_EQ(dmi_from_animal(cow("0", "4.85")), 16.224);
  // First-parity cows lower the parity term; crude protein counts 95 % as true protein.
  EXPECT_LT(dmi_from_animal(cow("100", "4.85", "33")), 24.840);
  AnimalRecord crude = cow("100", "4.85");
  crude[24] = std::string(".T.");
  // Setting index 24 marks the protein at 26 as crude; 3.2632 × 0.95 ≈ 3.100, the true value of
  // the default record.
  crude[26] = std::string("3.2632");
  EXPECT_NEAR(dmi_from_animal(crude), 24.840, 0.0015);
}

TEST(NasemIntake, FromAnimalAndFibre) {
  const std::vector<std::string> fields{"UID", "FD_INDEX", "FD_NAME", "FD_CATEGRY", "FD_TYPE",
                                        "FD_CONC", "FD_PRICE", "FD_DM", "FD_ADF", "FD_NDF", "Fd_DNDF48"};
  RationPane pane = pane_of({c3(5), c3(5)});
  // Forage: NDF 40 %, ADF 24 %, DNDF48 50 % of NDF; concentrate without fibre.
  pane.records[0] = {std::string("U1"), 1.0, std::string("Hay"), std::string("C"), std::string("Forage"),
                     0.0, 0.0, 88.0, 24.0, 40.0, 50.0};
  const std::vector<double> dm{5, 5};
  // The fibre columns sit at positions 9 to 11 of fields, and the flags mark which rows are
  // forage. No forage row, or zero dry-matter amounts, gives no estimate.
  EXPECT_EQ(dmi_from_fibre(pane, dm, {true, false}, fields, 35), std::optional(23.916));
  EXPECT_EQ(dmi_from_fibre(pane, dm, {false, false}, fields, 35), std::nullopt);
  EXPECT_EQ(dmi_from_fibre(pane, {0, 0}, {true, false}, fields, 35), std::nullopt);
}

TEST(NasemIntake, RunArraysOnBothBases) {
  RationPane pane = pane_of({c3(10), c3(10)}, {50, 100});
  pane.rows[0].percent = c2(50);
  pane.rows[1].percent = c2(50);
  pane.rows[0].price = c2(0.2);
  // On dry matter the two 10 kg amounts total 20, the shares are 50/50, and a blank price reads as
  // 0. As fed they become 10 × 0.5 = 5 and 10, total 15, so the first share is 5 / 15.
  const RunArrays dm = DM_AF_PRI_ARR_CALC(pane, true, 0);
  EXPECT_EQ(dm.TDMFED, 20);
  EXPECT_EQ(dm.ADMPERC, (std::vector<double>{50, 50}));
  EXPECT_EQ(dm.APRICE, (std::vector<double>{0.2, 0}));
  const RunArrays af = DM_AF_PRI_ARR_CALC(pane, false, 0);
  EXPECT_EQ(af.TDMFED, 15);
  EXPECT_EQ(af.ADMAMOUNT, (std::vector<double>{5, 10}));
  EXPECT_NEAR(af.ADMPERC[0], 100.0 / 3, 1e-12);
  RationPane no_dm = pane_of({c3(10)}, {0});
  // A 0 % DM feed gets a share of 0.
  EXPECT_EQ(DM_AF_PRI_ARR_CALC(no_dm, false, 0).ADMPERC, (std::vector<double>{0}));
}

// ---- requirement rows ----

nasem::ReportTable macro_table() {
  // Three heading rows, then one row per nutrient: a label padded to 20 characters and a value
  // cell.
  nasem::ReportTable t{{"____"}, {"Nutrient", "Content"}, {"____"}};
  auto row = [&](const char* label, double v) { t.push_back({problem_text::pad_right(label, 20), c3(v)}); };
  row("Dry Matter, %", 60);
  row("CP, % DM", 16);
  row("ME, Mcal/kg", 2.6);
  row("NEL, Mcal/kg", 1.7);
  row("RDP, % DM", 10);
  row("RUP, base, % DM", 6);
  row("ADF, % DM", 20);
  row("NDF, % DM", 30);
  row("Ca, % DM", 0.8);
  row("P, % DM", 0.4);
  row("Mg, % DM", 0.3);
  row("K, % DM", 1.2);
  row("Na, % DM", 0.2);
  row("Cl, % DM", 0.3);
  row("S, % DM", 0.2);
  row("DCAD, meq/kg", 250);
  return t;
}

nasem::ReportTable vitamin_table() {
  // Sixteen filler rows, with vitamins A, D and E at rows 6 to 8. Their fourth cell is the value
  // that appears in the VIT rows.
  nasem::ReportTable t(16, nasem::ReportRow{"_"});
  t[6] = {problem_text::pad_right("A", 15), c3(1), c3(2), c3(90000), c3(0), c3(0)};
  t[7] = {problem_text::pad_right("D", 15), c3(1), c3(2), c3(25000), c3(0), c3(0)};
  t[8] = {problem_text::pad_right("E", 15), c3(1), c3(2), c3(600), c3(0), c3(0)};
  return t;
}

std::vector<std::string> names_of(const RowList& rows) {
  std::vector<std::string> names;
  for (const CellRow& row : rows) names.push_back(problem_text::trim(row[0]));
  return names;
}

const CellRow& row_named(const RowList& rows, const std::string& name) {
  for (const CellRow& row : rows) {
    if (problem_text::trim(row[0]) == name) return row;
  }
  static const CellRow kNone;
  // Records a failure naming the row that was not found.
  ADD_FAILURE() << name;
  return kNone;
}

TEST(NasemRequirementRows, RowsByAnimalType) {
  const auto calf = requirement_rows("Calf", macro_table(), vitamin_table(), 34);
  const auto heifer = requirement_rows("Heifer", macro_table(), vitamin_table(), 34);
  const auto lactating = requirement_rows("Lactating Cow", macro_table(), vitamin_table(), 34);
  const auto dry = requirement_rows("Dry Cow", macro_table(), vitamin_table(), 34);
  ASSERT_TRUE(calf && heifer && lactating && dry);
  EXPECT_EQ(calf->size(), 14u);
  EXPECT_EQ(heifer->size(), 19u);
  EXPECT_EQ(lactating->size(), 20u);
  EXPECT_EQ(dry->size(), 20u);
  EXPECT_EQ(names_of(*calf), (std::vector<std::string>{"DMI", "DM", "ME_RU", "CP", "CALCIUM", "PHOSPHORUS",
                                                       "MAGNESIUM", "POTASSIUM", "SODIUM", "CHLORINE", "SULFUR",
                                                       "VIT-A", "VIT-D", "VIT-E"}));
  EXPECT_EQ(names_of(*heifer)[3], "ME");
  EXPECT_EQ(requirement_rows("Other", macro_table(), vitamin_table(), 34), std::nullopt);
  // Only these four type names give rows; "Other", or "Calf" with a trailing blank, gives none.
  EXPECT_EQ(requirement_rows("Calf ", macro_table(), vitamin_table(), 34), std::nullopt);

  // Values scale with the intake of 34: CP is 16 × 34 × 10 = 5440, NE_L is 1.7 × 34 = 57.8 and
  // DCAD is 250 × 34 = 8500. DCAD sits in the fourth cell for a lactating cow and in the fifth for
  // a dry cow.
  const RowList& cow = *lactating;
  EXPECT_EQ(row_named(cow, "DMI")[2], c3(34));       // the dry-matter intake, on either basis
  EXPECT_EQ(row_named(cow, "POTASSIUM")[4], c3(1020));  // too wide for 5.1: decimals dropped, not blank
  EXPECT_EQ(row_named(cow, "CP")[3], c3(5440));
  EXPECT_EQ(row_named(cow, "NE_L")[3], c3(57.8));
  EXPECT_EQ(row_named(cow, "CHLORINE")[4], B);
  EXPECT_EQ(row_named(cow, "DM")[3], B);
  EXPECT_EQ(row_named(cow, "VIT-A")[3], c3(90000));
  EXPECT_EQ(row_named(cow, "DCAD")[3], c3(8500));
  EXPECT_EQ(row_named(cow, "DCAD")[4], B);
  EXPECT_EQ(row_named(*dry, "DCAD")[3], B);
  EXPECT_EQ(row_named(*dry, "DCAD")[4], c3(8500));
  EXPECT_EQ(row_named(*calf, "CALCIUM")[4], c3(612));
}

// ---- description record and its tokens ----

AnimalRecord dialog_record(const std::string& type) {
  // Builds on cow(). Flags are set both as bools and as ".T."/".F." text, and field 14 is an empty
  // DbfValue, so the token tests cover each kind.
  AnimalRecord r = cow("150.00", "4.85");
  r[0] = type;
  r[1] = std::string("Holstein");
  r[3] = false;
  r[4] = std::string("54.00");
  r[10] = std::string("50.00");
  r[11] = std::string("22");
  r[12] = std::string(".F.");
  r[13] = std::string("Mild");
  r[14] = DbfValue();
  r[16] = std::string("44.10");
  r[17] = true;
  r[22] = std::string(".F.");
  r[28] = std::string(".F.");
  r[29] = std::string(".T.");
  return r;
}

TEST(NasemDescription, LinesByType) {
  // A calf lists 3 lines, a heifer 6 and a lactating cow 9; an unknown type lists none.
  EXPECT_EQ(description_lines(dialog_record("Calf")),
            (std::vector<std::string>{"Type: Calf", "Calf Birth Weight (Kg): 44.10", "Env. Temperature (oC): 22"}));
  EXPECT_EQ(description_lines(dialog_record("Heifer")).size(), 6u);
  EXPECT_EQ(description_lines(dialog_record("Lactating Cow")).size(), 9u);
  EXPECT_EQ(description_lines(dialog_record("Dry Cow"))[5], "Number of Days in Pregnancy: 50.00");
  EXPECT_TRUE(description_lines(dialog_record("Other")).empty());
}

TEST(NasemDescription, TokensRoundTrip) {
  AnimalRecord r = dialog_record("Lactating Cow");
  r[4] = std::string("7,5");  // a field never left keeps its comma
  // The text must fit kAnimDescWidth. Read back, bools become ".F."/".T." text, "7,5" becomes
  // "7.5" and field 14 stays empty.
  const std::string text = record_text(r);
  EXPECT_LE(text.size(), kAnimDescWidth);
  const auto back = record_from_tokens(split_tokens(text));
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)[3], DbfValue(std::string(".F.")));
  EXPECT_EQ((*back)[17], DbfValue(std::string(".T.")));
  EXPECT_EQ((*back)[4], DbfValue(std::string("7.5")));
  EXPECT_TRUE(is_empty((*back)[14]));

  // The dry-matter flag is written ahead of the lines. A token list without it reads as dm_base
  // with flag_missing set.
  const DescriptionTokens lines = description_from_tokens(split_tokens(description_text(false, {"Type: Calf"})));
  EXPECT_FALSE(lines.dm_base);
  EXPECT_FALSE(lines.flag_missing);
  EXPECT_EQ(lines.lines, std::vector<std::string>{"Type: Calf"});
  const DescriptionTokens old = description_from_tokens({"Type: Calf"});
  EXPECT_TRUE(old.dm_base && old.flag_missing);
}

struct DamagedRecord {
  const char* name;
  std::size_t element;  // 1-based; 0: drop the last token
  const char* token;
};

class NasemDamagedRecord : public testing::TestWithParam<DamagedRecord> {};

TEST_P(NasemDamagedRecord, GivesNoAnimal) {
  std::vector<std::string> tokens = split_tokens(record_text(dialog_record("Heifer")));
  ASSERT_TRUE(record_from_tokens(tokens));
  if (GetParam().element == 0) tokens.pop_back();
  else tokens[GetParam().element - 1] = GetParam().token;
  // One damaged token is enough: a dropped last token, an unknown type, breed or topography, or a
  // non-flag value where a flag belongs each gives no animal.
  EXPECT_EQ(record_from_tokens(tokens), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Tokens, NasemDamagedRecord,
                         testing::Values(DamagedRecord{"Short", 0, ""}, DamagedRecord{"Type", 1, "Bull"},
                                         DamagedRecord{"Breed", 2, "Angus"}, DamagedRecord{"Flag", 13, "yes"},
                                         DamagedRecord{"LogicFlag", 4, "1"}, DamagedRecord{"Topography", 14, "Hilly"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the ration file ----

std::filesystem::path nsm_folder() {
  // Creates the folder on every call, so each test can use it without setup.
  std::filesystem::create_directories(test::home_dir() / "nsm");
  return test::home_dir() / "nsm";
}
std::string nsm(const std::string& name) { return (nsm_folder() / name).string(); }

std::vector<SampleRationRow> rows_of(int n) {
  std::vector<SampleRationRow> rows;
  for (int i = 1; i <= n; ++i) {
    // Names are padded to 35 characters to match what the read-back compares. Row i has amount i,
    // share 10 and price 0.5.
    rows.push_back({i, problem_text::pad_right("Feed " + std::to_string(i), 35), c3(i), c2(10), c2(0.5)});
  }
  return rows;
}

TEST(NasemRationFile, RecordsReadByAnIndependentReader) {
  const std::string path = nsm("ONE.NSM");
  const std::string first = description_text(true, description_lines(dialog_record("Calf")));
  const std::string second = record_text(dialog_record("Calf"));
  // The first record holds the feed row and the trimmed description. A second record, numbered 0
  // with an empty name, holds the animal record text. read_sample_ration returns the rows and that
  // text as tokens.
  ASSERT_EQ(write_sample_ration_file(path, rows_of(1), first, second), std::nullopt);
  EXPECT_EQ(test::dbfread_layout(path), test::layout_text(sample_ration_fields()));
  const auto records = test::dbfread_records(path);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0][0], "1");
  EXPECT_EQ(records[0][5], problem_text::trim(first));
  EXPECT_EQ(records[1][0], "0");
  EXPECT_EQ(records[1][1], "");
  EXPECT_EQ(records[1][5], second);
  EXPECT_EQ(second.find("7,5"), std::string::npos);

  DbfTable table;
  ASSERT_TRUE(table.open(path));
  const auto read = read_sample_ration(table);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->rows, rows_of(1));
  EXPECT_EQ(record_from_tokens(read->second).has_value(), true);
}

TEST(NasemRationFile, FewerRowsBlankTheRestAndKeepThem) {
  const std::string path = nsm("EIGHT.NSM");
  ASSERT_EQ(write_sample_ration_file(path, rows_of(8), std::nullopt, std::nullopt), std::nullopt);
  DbfTable table;
  ASSERT_TRUE(table.open(path, {.shared = false, .read_only = false}));
  // Rewriting with 5 rows keeps all 8 records, numbering the last 3 as 0 with empty cells; reading
  // returns only the 5 rows.
  ASSERT_TRUE(write_sample_ration(table, rows_of(5), std::string(".T.,Type: Calf,"), std::nullopt));
  ASSERT_TRUE(table.close());
  const auto records = test::dbfread_records(path);
  ASSERT_EQ(records.size(), 8u);
  for (std::size_t k = 5; k < 8; ++k) {
    EXPECT_EQ(records[k][0], "0");
    EXPECT_EQ(records[k][1] + records[k][2] + records[k][3] + records[k][4], "");
  }
  ASSERT_TRUE(table.open(path));
  EXPECT_EQ(read_sample_ration(table)->rows, rows_of(5));
}

TEST(NasemRationFile, TableWithoutAFieldIsRefused) {
  const std::string path = nsm("OTHER.NSM");
  std::vector<DbfField> fields = sample_ration_fields();
  fields.pop_back();
  ASSERT_FALSE(DbfTable::create(path, fields));
  DbfTable table;
  ASSERT_TRUE(table.open(path));
  std::string missing;
  // Without its last field, ANIMDESC, the table is refused and the missing field's name is
  // reported.
  EXPECT_EQ(read_sample_ration(table, &missing), std::nullopt);
  EXPECT_EQ(missing, "ANIMDESC");
}

TEST(NasemRationFile, FailedOverwriteLeavesTheOldFile) {
  const std::string path = nsm("KEEP.NSM");
  ASSERT_EQ(write_sample_ration_file(path, rows_of(3), std::nullopt, std::nullopt), std::nullopt);
  const std::string before = test::read_file(path);
  // A failure on the third write, or on the rename, must return an error. The old file must keep
  // its bytes, and no temporary file may remain, so the folder still holds one regular file.
  for (const bool rename : {false, true}) {
    test::FailingFileSystem fs;
    if (rename) fs.fail_rename = true;
    else fs.fail_writes_from = 3;
    EXPECT_NE(write_sample_ration_file(path, rows_of(1), std::nullopt, std::nullopt, &fs), std::nullopt);
    EXPECT_EQ(test::read_file(path), before);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(nsm_folder())) {
      if (e.is_regular_file()) ++files;
    }
    EXPECT_EQ(files, 1u) << "a temporary file stayed behind";
  }
}

TEST(NasemRationFile, NewFileNames) {
  // A new name is trimmed, dots and slashes become underscores, and the extension is applied,
  // replacing a matching one in either case.
  EXPECT_EQ(sample_ration_file_name("my.ration", ".NSM"), "my_ration.NSM");
  EXPECT_EQ(sample_ration_file_name("ABC.nsm", ".NSM"), "ABC.NSM");
  EXPECT_EQ(sample_ration_file_name(" a/b ", ".NSM"), "a_b.NSM");
}

}  // namespace
}  // namespace zelk::nasem_eval

namespace zelk::nasem_eval {
namespace {

TEST(NasemLibraryRows, FetchedInRowOrderMissingNamed) {
  // The library holds feeds with codes 11, 12 and 13.
  test::write_nasem_library({0, 1, 2});
  std::vector<SampleRationRow> rows{{13, "Made-up Oilseed Meal, older name"},
                                    {99, "Gone Feed"},
                                    {11, "Old hay"},
                                    {13, "Twice"}};
  PickerLibrary library;
  ASSERT_TRUE(library.open(PickerLibraryKind::Nasem));
  // Rows are matched by FD_INDEX. Code 13 keeps its name because the first 20 characters agree,
  // and code 11 takes the library's name. The unknown code 99 and the repeated code 13 are removed
  // and listed as missing, so rows shrink to 2 and changed is set.
  const SampleRecords got = fetch_sample_records(library, rows, "FD_INDEX", "FD_NAME");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "Made-up Oilseed Meal, older name");  // the first 20 characters agree
  EXPECT_EQ(problem_text::trim(rows[1].name), "Made-up Grass Hay");
  EXPECT_EQ(got.missing, (std::vector<std::string>{"Gone Feed", "Twice"}));
  EXPECT_TRUE(got.changed);
  ASSERT_EQ(got.records.size(), 2u);
  // Records follow the row order, so record 0 is code 13 and record 1 is the hay, whose enciphered
  // FD_DM reads back as 88.
  EXPECT_EQ(number_of(got.records[0][1]), 13);
  EXPECT_EQ(number_of(got.records[1][7]), 88);  // FD_DM deciphered and read as a number
  EXPECT_EQ(problem_text::trim(text_of(got.records[1][4])), "Forage");
}

}  // namespace
}  // namespace zelk::nasem_eval
