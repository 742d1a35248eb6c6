// The NRC 2001 evaluation's ration: typed cells, totals and cost, shares and amounts, the basis
// switches, description lines, the .MAK file (read back with python3-dbfread), run arguments, rescale
// and the report-section rules.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/problem/problem_text.h"
#include "formulation/nrc2001_ration.h"
#include "support/dbfread.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk::nrc01 {
namespace {

std::string cell(const char* text) { return problem_text::pad_right("", 11 - std::string(text).size()) + text; }

RationRow row(int code, const char* amount, const char* percent = "", const char* price = "") {
  RationRow r;
  r.code = code, r.name = problem_text::pad_right("Feed " + std::to_string(code), 35);
  r.amount = *amount ? cell(amount) : kBlankCell;
  r.percent = *percent ? cell(percent) : kBlankCell;
  r.price = *price ? cell(price) : kBlankCell;
  return r;
}

std::vector<std::string> amounts(const std::vector<RationRow>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(problem_text::trim(r.amount));
  return out;
}

std::vector<std::string> shares(const std::vector<RationRow>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(problem_text::trim(r.percent));
  return out;
}

TEST(RationCells, TypedValuesAreCutAndWrittenWithFourDecimals) {
  // "12,3456" shows both input rules: the comma is read as a decimal point, and the amount is cut
  // to three decimals rather than rounded (12.3456 gives 12.345, not 12.346), then written with
  // four.
  EXPECT_EQ(typed_amount("12,3456"), cell("12.3450"));
  // Shares and prices go through their own typing call, so "1.5" comes back as an 11-character
  // cell holding 1.5000.
  EXPECT_EQ(typed_share_or_price("1.5"), cell("1.5000"));
  EXPECT_EQ(typed_amount(""), kBlankCell);
}

// The totals and shares here are cells: amount totals have three decimals and shares two. With 10,
// 5 and 5 the amount total is 20.000 and the shares are 10/20 = 50.00, 25.00 and 25.00.
TEST(RationTotals, AmountsSharesAndCost) {
  std::vector<RationRow> rows = {row(1, "10"), row(2, "5"), row(3, "5")};
  EXPECT_EQ(amount_total(rows), cell("20.000"));
  std::string message;
  const auto footer = shares_from_amounts(rows, amount_total(rows), &message);
  ASSERT_TRUE(footer.has_value());
  EXPECT_EQ(*footer, cell("100.00"));
  EXPECT_EQ(shares(rows), (std::vector<std::string>{"50.00", "25.00", "25.00"}));
  EXPECT_EQ(share_total(rows), cell("100.00"));
  // With every amount blank, the plain totals stay blank, while the setup totals below write a
  // zero with the same number of decimals.
  EXPECT_EQ(amount_total({row(1, ""), row(2, "")}), kBlankCell);
  EXPECT_EQ(share_total({row(1, "")}), kBlankCell);
  EXPECT_EQ(setup_amount_total({row(1, "")}), cell("0.000"));
  EXPECT_EQ(setup_share_total({row(1, "")}), cell("0.00"));
}

// The last argument says the amounts are on a dry-matter basis. 8.8 kg DM at 88 % DM is 10 kg as
// fed, and 10 × 2.50 gives 25.00. On the as-fed basis the 10 kg is priced directly, so the cost is
// the same.
TEST(RationTotals, CostOnBothBases) {
  EXPECT_EQ(ration_cost({row(1, "8.8", "", "2.50")}, {88}, true), cell("25.00"));
  EXPECT_EQ(ration_cost({row(1, "10", "", "2.50")}, {88}, false), cell("25.00"));
  // Rows without prices leave the cost blank rather than zero.
  EXPECT_EQ(ration_cost({row(1, "10"), row(2, "5")}, {88, 90}, true), kBlankCell);
  // A row without its library record has no dry matter: no as-fed amount, no cost.
  EXPECT_EQ(ration_cost({row(1, "10", "", "2.50")}, {}, true), kBlankCell);
}

// The shares are applied to the amount total: 20 × 33.33 % = 6.666 for each of the first two rows,
// and 20 × 33.34 % = 6.668 for the third, so the amounts still add up to 20.000.
TEST(RationShares, AmountsFromSharesAndTheirRefusals) {
  std::vector<RationRow> rows = {row(1, "", "33.33"), row(2, "", "33.33"), row(3, "", "33.34")};
  std::string message;
  ASSERT_TRUE(amounts_from_shares(rows, cell("20.000"), share_total(rows), &message));
  EXPECT_EQ(amounts(rows), (std::vector<std::string>{"6.666", "6.666", "6.668"}));

  std::vector<RationRow> short_of_100 = {row(1, "5", "99.99")};
  // When the shares sum to 99.99, the call refuses with kSharesTo100 and leaves the amounts as
  // they were, so the row still reads "5".
  EXPECT_FALSE(amounts_from_shares(short_of_100, cell("20.000"), share_total(short_of_100), &message));
  EXPECT_EQ(message, kSharesTo100);
  EXPECT_EQ(amounts(short_of_100), std::vector<std::string>{"5"});
  // The same short shares with a blank total give kEnterAmountsFirst, so the missing total is
  // reported before the share sum is looked at.
  EXPECT_FALSE(amounts_from_shares(short_of_100, kBlankCell, share_total(short_of_100), &message));
  EXPECT_EQ(message, kEnterAmountsFirst);
  std::vector<RationRow> none = {row(1, "")};
  EXPECT_FALSE(shares_from_amounts(none, kBlankCell, &message).has_value());
  EXPECT_EQ(message, kEnterAmountsFirst);
}

TEST(RationBasis, ConversionsBothWays) {
  std::vector<RationRow> rows = {row(1, "10"), row(2, "4")};
  const DryMatter dm = {88, 0};
  EXPECT_EQ(convert_to_dm(rows, dm), cell("8.800"));
  EXPECT_EQ(amounts(rows), (std::vector<std::string>{"8.800", "0.000"}));
  EXPECT_EQ(convert_to_af(rows, dm), cell("10.000"));
  EXPECT_EQ(amounts(rows), (std::vector<std::string>{"10.000", "0.000"}));
  // A feed without dry matter has no as-fed amount: 0, left out of the total (not a division by 0).
  std::vector<RationRow> on_dm = {row(1, "8.8"), row(2, "4")};
  EXPECT_EQ(convert_to_af(on_dm, dm), cell("10.000"));
  EXPECT_EQ(amounts(on_dm), (std::vector<std::string>{"10.000", "0.000"}));
  std::vector<RationRow> blank = {row(1, "")};
  // A blank amount converts to 0.000 rather than staying blank.
  EXPECT_EQ(convert_to_dm(blank, {90}), cell("0.000"));
  EXPECT_EQ(amounts(blank), std::vector<std::string>{"0.000"});
  std::vector<RationRow> empty;
  // With no rows there is no total, so the call returns an empty optional.
  EXPECT_FALSE(convert_to_af(empty, {}).has_value());
}

// ---- Description ----

std::vector<DbfValue> cow_inputs(const char* type) {
  // Only the items the description needs are filled; every other index keeps an empty DbfValue.
  // The padding in " 60" and " 650 " is there on purpose: the description lines come out trimmed,
  // while the file keeps the raw text.
  std::vector<DbfValue> in(kAnimalInputs);
  in[0] = std::string(type), in[1] = std::string(" 60"), in[2] = std::string(" 650 "), in[3] = std::string("100");
  in[4] = std::string("3"), in[11] = std::string(" Holstein"), in[22] = false;
  in[23] = std::string("700"), in[25] = std::string("120"), in[26] = std::string("3"), in[27] = std::string("35");
  in[28] = std::string("3.6");
  return in;
}

// The number of lines depends on the type: 10 for a lactating cow, 7 for a heifer, 6 for a dry cow
// and 4 for a calf. A lactating cow's type is shown as "Pregnant/Lactating Cow". The calf lines
// list weight and gain before temperature, although temperature is item 2 and gain item 3.
// animal_of reads the type back from the first line and gives None for no lines.
TEST(RationDescription, LinesPerType) {
  const auto lactating = description_lines(cow_inputs("Lactating Cow"));
  EXPECT_EQ(lactating.size(), 10u);
  EXPECT_EQ(lactating.front(), "Type: Pregnant/Lactating Cow");
  EXPECT_EQ(lactating[3], "Live Weight (Kg): 650");
  const auto heifer = description_lines(cow_inputs("Replacement Heifer"));
  EXPECT_EQ(heifer.size(), 7u);
  EXPECT_EQ(heifer[2], "Genotype: Holstein");
  EXPECT_EQ(heifer[5], "Desired Weight Gain (g/day): 700");
  const auto dry = description_lines(cow_inputs("Dry Cow"));
  EXPECT_EQ(dry.size(), 6u);
  EXPECT_EQ(dry.front(), "Type: Dry Cow");
  const auto calf = description_lines({std::string("Young Calf"), std::string("45"), std::string("5"),
                                       std::string("400")});
  EXPECT_EQ(calf, (std::vector<std::string>{"Type: Calf/Veal", "Live Weight (Kg): 45",
                                             "Desired Weight Gain (g/day): 400",
                                             "Environmental Temperature (oC): 5"}));
  EXPECT_EQ(animal_of(calf), Animal::Calf);
  EXPECT_EQ(animal_of(heifer), Animal::Heifer);
  EXPECT_EQ(animal_of(dry), Animal::DryCow);
  EXPECT_EQ(animal_of(lactating), Animal::LactatingCow);
  EXPECT_EQ(animal_of({}), Animal::None);
}

TEST(RationDescription, InputsFromTheDialogPages) {
  nrc::Nrc2001Pages pages;
  // In these pages HAYTIPI 1 picks a lactating cow, 3 a heifer and 4 a calf. NCOOL 1 ("No")
  // becomes a false item 22 and NCOOL 2 becomes true.
  pages.HAYTIPI = 1, pages.YAS = "60", pages.CA = "650", pages.SV = "35", pages.NCOOL = 1;  // "No"
  auto cow = animal_inputs(pages);
  ASSERT_EQ(cow.size(), kAnimalInputs);
  EXPECT_EQ(cow[0], DbfValue(std::string("Lactating Cow")));
  EXPECT_EQ(cow[22], DbfValue(false));
  EXPECT_EQ(cow[27], DbfValue(std::string("35")));
  EXPECT_EQ(cow[16], DbfValue{});  // no grazing: no topography
  // The topography item, index 16, is filled only when grazing is on; TPGRFY 2 gives "Hilly".
  pages.NCOOL = 2, pages.grazing = true, pages.TPGRFY = 2;
  cow = animal_inputs(pages);
  EXPECT_EQ(cow[22], DbfValue(true));
  EXPECT_EQ(cow[16], DbfValue(std::string("Hilly")));
  pages.HAYTIPI = 3, pages.ADG = "700";
  const auto heifer = animal_inputs(pages);
  EXPECT_EQ(heifer[0], DbfValue(std::string("Replacement Heifer")));
  EXPECT_EQ(heifer[23], DbfValue(std::string("700")));
  // SV is still set in the pages, but a heifer's item 27 stays empty, so items are filled per type
  // and not copied straight from the pages.
  EXPECT_EQ(heifer[27], DbfValue{});
  pages.HAYTIPI = 4, pages.BCA = "45";
  const auto calf = animal_inputs(pages);
  // A calf gives only kCalfInputs items, not kAnimalInputs.
  ASSERT_EQ(calf.size(), kCalfInputs);
  EXPECT_EQ(calf[1], DbfValue(std::string("45")));
  EXPECT_EQ(description_lines(calf).front(), "Type: Calf/Veal");
}

// ---- Ration file ----

std::string new_table(const std::string& name) {
  // The table is created empty with the ration layout in the test home directory. An empty result
  // from create is taken as success.
  const std::string path = (test::home_dir() / name).string();
  EXPECT_FALSE(DbfTable::create(path, ration_file_fields()).has_value());
  return path;
}

// A lactating-cow file on the as-fed basis; the tests supply only the rows.
RationFile cow_file(std::vector<RationRow> rows) {
  RationFile f;
  f.rows = std::move(rows);
  f.dm_base = false;
  f.description = description_lines(cow_inputs("Lactating Cow"));
  f.inputs = cow_inputs("Lactating Cow");
  return f;
}

TEST(RationFileTable, LayoutAndRoundTripReadByAnIndependentReader) {
  const std::string path = new_table("COW.MAK");
  // Six fields; the three value columns are 11-character texts, which matches the width of cell().
  EXPECT_EQ(test::dbfread_layout(path, test::kWithDecimals),
            "FEEDCODE:N:4:0;FEEDNAME:C:35:0;FEEDQTY:C:11:0;FEEDPERC:C:11:0;FEEDPRIC:C:11:0;ANIMDESC:C:320:0");
  // Five rows first, then three: two blanked records stay with the description on records 1 and 2.
  {
    DbfTable t;
    ASSERT_TRUE(t.open(path));
    ASSERT_TRUE(write_ration_table(t, cow_file({row(1, "10", "50", "2.5"), row(2, "4"), row(3, "3"), row(4, "2"),
                                                row(5, "1")})));
    ASSERT_TRUE(write_ration_table(t, cow_file({row(7, "6", "60"), row(8, "4", "40"), row(7, "1")})));
    t.close();
  }
  const auto rows = test::dbfread_rows(path);
  ASSERT_EQ(rows.size(), 5u);
  // Record 1 holds the first row, and its ANIMDESC starts with the basis token ".F." (as fed)
  // followed by the description lines, separated by commas.
  EXPECT_EQ(rows[0].substr(0, rows[0].find("|.F.")), "7|Feed 7|6|60|");
  EXPECT_NE(rows[0].find("|.F.,Type: Pregnant/Lactating Cow,Age (month): 60,"), std::string::npos);
  EXPECT_EQ(rows[1].substr(0, 24), "8|Feed 8|4|40||Lactating");
  // Record 2's ANIMDESC holds the raw inputs, separated by commas, with an empty item written as
  // "nil" (index 5 here).
  EXPECT_NE(rows[1].find("Lactating Cow, 60, 650 ,100,3,nil,"), std::string::npos) << rows[1];
  // The records left over from the five-row write are blanked to a zero code and empty texts.
  EXPECT_EQ(rows[3], "0|||||");
  EXPECT_EQ(rows[4], "0|||||");

  DbfTable t;
  ASSERT_TRUE(t.open(path));
  const RationFile back = read_ration_table(t);
  // The blanked records are not read back as rows.
  ASSERT_EQ(back.rows.size(), 3u);  // a feed met twice reads back twice
  EXPECT_EQ(back.rows[2].code, 7);
  EXPECT_FALSE(back.dm_base);
  EXPECT_TRUE(back.basis_read);
  EXPECT_EQ(back.description, description_lines(cow_inputs("Lactating Cow")));
  ASSERT_EQ(back.inputs.size(), kAnimalInputs);
  EXPECT_EQ(back.inputs[22], DbfValue(std::string(".F.")));  // logical items come back as texts
  EXPECT_EQ(back.inputs[5], DbfValue{});                      // "nil" is an empty item
}

// In OLD.MAK, FEEDPRIC is the fifth field (index 4) of the layout, and erasing it gives a table
// without a price column. Record 1 has no basis token, so the basis is not read and dry matter is
// assumed. Record 2 has five items, which are padded out to kAnimalInputs; inputs_from_text also
// gives kAnimalInputs for 80 empty items and for 40 filled ones.
TEST(RationFileTable, CalfInputsCommasAndOlderFiles) {
  // A calf's record 2 reads back as its 4 items; a comma inside an element is written as a point.
  const std::string path = new_table("CALF.MAK");
  RationFile calf;
  calf.description = {"Type: Calf/Veal", "Live Weight (Kg): 45"};
  calf.inputs = {std::string("Young Calf"), std::string("45,5"), std::string("5"), std::string("400")};
  {
    DbfTable t;
    ASSERT_TRUE(t.open(path));
    ASSERT_TRUE(write_ration_table(t, calf));
    t.close();
  }
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  const RationFile back = read_ration_table(t);
  EXPECT_TRUE(back.rows.empty());
  // This file was written without rows and reads back on the dry-matter basis.
  EXPECT_TRUE(back.dm_base);
  ASSERT_EQ(back.inputs.size(), kCalfInputs);
  EXPECT_EQ(back.inputs[1], DbfValue(std::string("45.5")));
  t.close();

  // Without a basis token, with 5 and 40 items, "nil", and without FEEDPRIC.
  const std::string old_path = (test::home_dir() / "OLD.MAK").string();
  auto fields = ration_file_fields();
  fields.erase(fields.begin() + 4);
  ASSERT_FALSE(DbfTable::create(old_path, fields).has_value());
  DbfTable old;
  ASSERT_TRUE(old.open(old_path));
  ASSERT_TRUE(old.append());
  old.put("FEEDCODE", 3.0), old.put("FEEDNAME", std::string("Hay")), old.put("ANIMDESC", std::string("Type: Dry Cow,x,"));
  ASSERT_TRUE(old.append());
  old.put("ANIMDESC", std::string("Dry Cow,nil,a,b,c,"));
  old.commit();
  const RationFile read_old = read_ration_table(old);
  EXPECT_FALSE(read_old.has_price);
  ASSERT_EQ(read_old.rows.size(), 1u);
  EXPECT_EQ(read_old.rows[0].price, kBlankCell);
  EXPECT_FALSE(read_old.basis_read);
  EXPECT_TRUE(read_old.dm_base);
  EXPECT_EQ(read_old.description, (std::vector<std::string>{"Type: Dry Cow", "x"}));
  EXPECT_EQ(read_old.inputs.size(), kAnimalInputs);
  EXPECT_EQ(inputs_from_text(std::string(40 * 2, ',')).size(), kAnimalInputs);
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "v" + std::to_string(i) + ",";
  EXPECT_EQ(inputs_from_text(forty).size(), kAnimalInputs);
}

TEST(RationFileNames, NewNameRules) {
  // The name is trimmed, and a .mak extension in any case is written as .MAK.
  EXPECT_EQ(new_ration_file_name(" cow "), "cow.MAK");
  EXPECT_EQ(new_ration_file_name("cow.mak"), "cow.MAK");
  // A bare ".MAK" comes out as "_MAK.MAK", and each of / : * is replaced by an underscore.
  EXPECT_EQ(new_ration_file_name(".MAK"), "_MAK.MAK");
  EXPECT_EQ(new_ration_file_name("a/b:c*d"), "a_b_c_d.MAK");
}

// ---- Run ----

TEST(RationRun, ArgumentsAndRescaleOnBothBases) {
  // Hay has DM 88 and Silage DM 0. On the DM basis the total is passed as given, and each feed row
  // is the six library fields plus the amount (index 6) and the price (index 7), with no shares.
  const std::vector<std::string> fields = {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC", "DM"};
  const std::vector<std::vector<DbfValue>> records = {
      {1.0, std::string("Hay"), std::string(), std::string(), std::string(), 88.0},
      {2.0, std::string("Silage"), std::string(), std::string(), std::string(), 0.0}};
  const std::vector<RationRow> rows = {row(1, "10", "", "2.5"), row(2, "5")};
  const RunArguments dm = run_arguments(fields, records, rows, true, cell("15.000"));
  EXPECT_EQ(dm.total, 15.0);
  ASSERT_EQ(dm.feeds.rows.size(), 2u);
  EXPECT_EQ(dm.feeds.rows[0].size(), 8u);
  EXPECT_EQ(dm.feeds.rows[0][6], DbfValue(10.0));
  EXPECT_EQ(dm.feeds.rows[0][7], DbfValue(2.5));
  EXPECT_TRUE(dm.shares.empty());
  // On the as-fed basis the total becomes dry matter: 10 × 0.88 + 5 × 0 = 8.8. The shares are
  // 8.8/8.8 = 100 and 0/8.8 = 0.
  const RunArguments af = run_arguments(fields, records, rows, false, cell("15.000"));
  EXPECT_DOUBLE_EQ(af.total, 8.8);
  EXPECT_EQ(af.shares, (std::vector<double>{100.0, 0.0}));
  EXPECT_EQ(rescaled_total(20.0, true, {}, {}), cell("20.000"));
  // Every share keeps its place: 100 % of 20 kg DM at 88 % DM is 22.727 kg as fed; DM 0 gives 0.
  EXPECT_EQ(rescaled_total(20.0, false, af.shares, {88, 0}), cell("22.727"));
  // Zero amounts give a zero total and zero shares, not a division by zero.
  const RunArguments none = run_arguments(fields, records, {row(1, "0"), row(2, "0")}, false, kBlankCell);
  EXPECT_EQ(none.total, 0.0);
  EXPECT_EQ(none.shares, (std::vector<double>{0.0, 0.0}));
}

// A section code is its ticked index plus one, so indices 0, 1 and 4 give 1, 2 and 5. A heifer
// selects everything except section 10, a calf only 1 and 11, and a dry cow all 11. Section 10
// (index 9) is disabled for a heifer but enabled for a lactating cow.
TEST(RationRun, SectionRules) {
  std::vector<bool> ticked(11, false);
  ticked[0] = ticked[4] = ticked[1] = true;
  EXPECT_EQ(section_codes(ticked), (std::vector<int>{1, 2, 5}));
  const auto heifer = sections_selected(Animal::Heifer);
  EXPECT_EQ(section_codes(heifer), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
  EXPECT_EQ(section_codes(sections_selected(Animal::Calf)), (std::vector<int>{1, 11}));
  EXPECT_EQ(section_codes(sections_selected(Animal::DryCow)).size(), 11u);
  EXPECT_EQ(section_codes(sections_enabled(Animal::Calf)), (std::vector<int>{1, 11}));
  EXPECT_FALSE(sections_enabled(Animal::Heifer)[9]);
  EXPECT_TRUE(sections_enabled(Animal::LactatingCow)[9]);
}

}  // namespace
}  // namespace zelk::nrc01
