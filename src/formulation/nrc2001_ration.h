// The hand-made ration of the NRC 2001 ration evaluation: its rows (feed, amount, share, price), the
// calculations that keep amounts, shares, totals and cost consistent on the dry-matter or air-dry
// basis, the animal description lines, the ration file (.MAK), and the arguments of an evaluation run
// with the rescale that brings the ration to the estimated intake. No Qt: the window drives these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "formulation/picker_library.h"
#include "formulation/sample_ration.h"
#include "models/nrc/nrc2001_evaluation.h"
#include "models/nrc/nrc2001_pages.h"
#include "platform/dbf/dbf_table.h"
#include "platform/dbf/dbf_types.h"

namespace zelk::nrc01 {

// One ration row: the library code and name, then amount, share (%) and price as 11-character number
// texts (11 blanks when empty). The amount is kg/day on the window's basis; the price is per kg as fed.
// The row of both evaluation windows.
using RationRow = SampleRationRow;

// The dry-matter percentage of each row's feed, in row order; a row without its library record counts
// 0 % (no dry matter, no as-fed amount).
using DryMatter = std::vector<double>;

// A typed amount (3 decimals) or share or price (2 decimals), as stored: SDAYA2 written with 4 decimals.
std::string typed_amount(std::string_view text);
std::string typed_share_or_price(std::string_view text);

// Text11(x, d): x rounded half up (MROUND) and right-aligned in 11 characters with d decimals.
std::string text11(double x, int decimals);

// Footers: the total amount (blank when 0), the total share (blank when 0), the daily cost of the
// ration (blank when 0; amounts turned to as-fed on the dry-matter basis).
std::string amount_total(const std::vector<RationRow>& rows);
std::string share_total(const std::vector<RationRow>& rows);
std::string ration_cost(const std::vector<RationRow>& rows, const DryMatter& dm, bool dm_base);
// The set-up totals, 0.000 and 0.00 for nothing.
std::string setup_amount_total(const std::vector<RationRow>& rows);
std::string setup_share_total(const std::vector<RationRow>& rows);

// The message of a calculation that changes nothing.
inline constexpr const char* kEnterAmountsFirst = "First enter the feed ingredient amounts...";
inline constexpr const char* kSharesTo100 = "Complete the % feed ingredient input total to 100...";

// "% 100": every share from its amount and the total amount (the amount footer). Returns the new share
// footer, or nothing (and kEnterAmountsFirst in `message`) when the total is 0.
std::optional<std::string> shares_from_amounts(std::vector<RationRow>& rows, std::string_view total_footer,
                                               std::string* message);
// "% of DMI": every amount from its share and the total amount; the footers stay. False (with its
// message) when the total is 0 or the share footer is not exactly 100.
bool amounts_from_shares(std::vector<RationRow>& rows, std::string_view total_footer, std::string_view share_footer,
                         std::string* message);
// The basis switches: every amount converted with its feed's dry matter; the new amount footer. Nothing
// (rows untouched) for a ration without rows.
std::optional<std::string> convert_to_dm(std::vector<RationRow>& rows, const DryMatter& dm);
std::optional<std::string> convert_to_af(std::vector<RationRow>& rows, const DryMatter& dm);

// ---- Animal description ----

inline constexpr std::size_t kCalfInputs = 4;
inline constexpr std::size_t kAnimalInputs = 32;

// Which animal the first description line names.
enum class Animal { None, Calf, Heifer, DryCow, LactatingCow };
Animal animal_of(const std::vector<std::string>& description);

// The input array of the animal the dialog's pages describe: a calf's 4 items {"Young Calf", weight,
// temperature, desired gain} or the others' 32 (items that do not belong to the type stay empty; the
// grazing items only for a grazing animal; night cooling FALSE only for "No").
std::vector<DbfValue> animal_inputs(const nrc::Nrc2001Pages& pages);

// The description lines of a calf (4 inputs) or of a heifer, dry or lactating cow (32 inputs), from the
// input array (texts; logical items as ".T."/".F."; empty items as empty texts).
std::vector<std::string> description_lines(const std::vector<DbfValue>& inputs);

// ---- Ration file ----

// FEEDCODE N 4, FEEDNAME C 35, FEEDQTY/FEEDPERC/FEEDPRIC C 11, ANIMDESC C 320.
std::vector<DbfField> ration_file_fields();

// What a ration file holds.
struct RationFile {
  std::vector<RationRow> rows;
  bool dm_base = true;
  bool basis_read = false;             // FALSE: no basis token (an older or new file): the window is changed
  std::vector<std::string> description;
  std::vector<DbfValue> inputs;        // record 2: "nil" read as empty, ".T."/".F." as texts
  bool has_price = true;
  std::vector<std::string> refused;    // rows left out: their code is no feed code (names, trimmed)
};

// The elements of a stored text split at ",": a trailing part only when not blank.
std::vector<std::string> split_elements(std::string_view text);

// The ANIMDESC texts of records 1 and 2: elements each followed by ","; a logical input ".T."/".F.", an
// empty one "nil"; a comma inside an element is written as a point so it never splits the element.
std::string description_text(bool dm_base, const std::vector<std::string>& description);
std::string inputs_text(const std::vector<DbfValue>& inputs);

// The inputs read back from record 2, checked against the layout of their animal: a calf's 4 or the
// others' 32 items, missing ones empty, extra ones dropped.
std::vector<DbfValue> inputs_from_text(std::string_view text);

// Reads an open ration table from its first record.
RationFile read_ration_table(DbfTable& table);
// What the table cannot hold of `file` (save_misfit over its rows and its two ANIMDESC texts).
std::optional<std::string> ration_save_misfit(const DbfTable& table, const RationFile& file);
// Writes the ration and the description into an open ration table; FALSE, with nothing written, when
// ration_save_misfit finds something; FALSE when a record could not be written (the table's status says
// why).
bool write_ration_table(DbfTable& table, const RationFile& file);

// The file name New makes of a typed name: blanks trimmed, a ".MAK" ending of a longer name dropped, the
// characters | : . \ * / < > turned into "_", then ".MAK".
std::string new_ration_file_name(std::string_view typed);

// ---- Library records of the ration ----

// The library records of the rows (READFMATERIAL): every row whose code the library holds gets the first
// record with that code (a feed met twice gets it twice) and takes the record's name when the first 20
// characters differ; the other rows are removed and their names returned. `changed` is set when a row was
// renamed or removed.
struct FetchedRecords {
  std::vector<std::vector<DbfValue>> records;
  std::vector<std::string> missing;
  bool changed = false;
};
FetchedRecords fetch_feed_records(PickerLibrary& library, std::vector<RationRow>& rows);
inline constexpr const char* kNotInLibrary = "Not in the NRC 2001 feed library: ";

// The dry-matter percentage of each row's record (its field "DM" among `fields`, the library's field
// names in the records' order); a row without its record, or a library without "DM", counts 0.
DryMatter dry_matter_of(const std::vector<std::string>& fields, const std::vector<std::vector<DbfValue>>& records,
                        std::size_t rows);

// The fields the evaluation model reads that `fields` (the library's) lacks, in the model's order.
std::vector<std::string> missing_model_fields(const std::vector<std::string>& fields);
inline constexpr const char* kLibraryLacksFields =
    "The NRC 2001 feed library lacks fields the evaluation needs...\nRebuild the library with them: ";

// ---- Evaluation run ----

// The model's arguments from the library records of the rows (fields named), the rows and the basis:
// each record followed by its kg DM/day and price; the total DM (the amount footer on the dry-matter
// basis; MROUND 3 of the sum on the air-dry basis) and, on the air-dry basis, each feed's share of the
// dry matter (0 when the total is 0).
struct RunArguments {
  nrc::Nrc01FeedRows feeds;
  double total = 0;
  std::vector<double> shares;  // air-dry basis only
};
RunArguments run_arguments(const std::vector<std::string>& fields, const std::vector<std::vector<DbfValue>>& records,
                           const std::vector<RationRow>& rows, bool dm_base, std::string_view amount_footer);

// The new amount footer after an intake estimate: the estimate itself on the dry-matter basis; on the
// air-dry basis the as-fed amounts of the shares of the estimate (0 for a feed without dry matter).
std::string rescaled_total(double estimate, bool dm_base, const std::vector<double>& shares, const DryMatter& dm);

// The report sections of the window's eleven boxes (codes 1-11) whose boxes are ticked.
std::vector<int> section_codes(const std::vector<bool>& ticked);
// Which section boxes are enabled for the described animal (index 0 = code 1).
std::vector<bool> sections_enabled(Animal animal);
// The boxes "Select All" ticks for the described animal.
std::vector<bool> sections_selected(Animal animal);

}  // namespace zelk::nrc01
