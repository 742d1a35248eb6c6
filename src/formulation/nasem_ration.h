// The NASEM 2021 ration evaluation without its window: the animal description record and its lines,
// the ration pane's totals, shares and basis conversions, the two intake estimates, the arrays handed
// to the model, the requirement rows of an evaluated ration, and the .NSM file's two token lists.
//
// Number texts: amounts carry 3 decimals, shares and prices 2; 11 blanks read as 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"
#include "formulation/sample_ration.h"
#include "models/nasem/nasem_report_table.h"
#include "platform/dbf/dbf_types.h"

namespace zelk::nasem_eval {

// ---- Animal description record ----

// The 31 elements, in order: texts as typed, ".T."/".F." flags, and elements 4 and 18 as logic
// values when made by the dialog (texts after a reload).
using AnimalRecord = std::vector<DbfValue>;
inline constexpr std::size_t kRecordSize = 31;

inline const std::vector<std::string> kAnimalTypes{"Lactating Cow", "Dry Cow", "Heifer", "Calf", "Other"};
inline const std::vector<std::string> kBreeds{"Ayrshire", "Brown Swiss", "Guernsey",
                                              "Holstein", "Jersey",      "Milking Shorthorn"};
inline const std::vector<std::string> kTopographies{"None", "Mild", "Moderate", "Sever"};

// The display lines of the record's animal type (3, 6, 9 or 6 lines); none for "Other".
std::vector<std::string> description_lines(const AnimalRecord& record);

// The token lists of records 1 and 2 of the ration file.
std::string description_text(bool dm_base, const std::vector<std::string>& lines);
std::string record_text(const AnimalRecord& record);

// Record 2 read back: exactly 31 tokens, the eight flags ".T."/".F.", type, breed and topography from
// their lists; "nil" is an absent element. Anything else gives no record.
std::optional<AnimalRecord> record_from_tokens(const std::vector<std::string>& tokens);

// Record 1 read back: the basis flag first (TRUE for ".T."); without one the basis is dry matter, every
// token is a line and `flag_missing` is set.
struct DescriptionTokens {
  bool dm_base = true;
  bool flag_missing = false;
  std::vector<std::string> lines;
};
DescriptionTokens description_from_tokens(const std::vector<std::string>& tokens);


// ---- The ration pane ----

// The rows with their library records (parallel: record i is row i's feed), the library's field names
// in the records' order, and the three total footers. `changed` is the pane's GIRDEG.
struct RationPane {
  std::vector<SampleRationRow> rows;
  std::vector<SampleRecord> records;
  std::vector<std::string> fields;
  std::string amount_footer = kBlankCell;
  std::string share_footer = kBlankCell;
  std::string cost_footer = kBlankCell;
  bool changed = false;

  // Dry matter (% of as fed) of row i's feed: its field "FD_DM"; 0 without one.
  double dry_matter(std::size_t i) const;
};

// The window's totals (kg/day and % of as fed), read and written by the pane's operations.
struct Intake {
  double TDMFED = 0;
  double TAFFED = 0;
  double RDMPERC = 0;
};

// A typed cell of the amount (3 decimals) or the share and price columns (2 decimals): a comma is a
// point, the minus sign and other characters go, rounded half up; no digits gives 11 blanks.
std::string typed_cell(std::string_view text, int decimals);
// x rounded half up and right-aligned in 11 characters with `decimals` decimals.
std::string cell11(double x, int decimals);

// Set-up totals (0.000 and 0.00 for nothing).
std::string KAYMIKT(const RationPane& pane);
std::string KAYYUZDE(const RationPane& pane);
// Footers recomputed: blank for a zero total. CALCTOTMAD returns the total for the window's intake
// (0.000 for nothing).
std::string CALCTOTMAD(RationPane& pane);
void CALCTOTPRC(RationPane& pane);
void CALCTOTPRIC(RationPane& pane, bool dm_base);

inline constexpr const char* kEnterFeedAmounts = "First enter the feed amounts...";
inline constexpr const char* kEnterIngredientAmounts = "First enter the feed ingredient amounts...";
inline constexpr const char* kSharesTo100 = "Complete the % feed ingredient input total to 100...";

// Shares from amounts on the dry-matter (CALCPRCDM) or as-fed basis (CALCPRCAF). FALSE, with nothing
// changed, when no total to divide by is found (kEnterFeedAmounts).
bool shares_from_amounts(RationPane& pane, bool dm_base, const Intake& intake);
// Amounts from shares (CALCACTDM): nothing when refused, else the message to show.
std::optional<std::string> CALCACTDM(RationPane& pane, double tdmfed);

// The basis switches. Nothing happens without rows. CONVTODM sets TDMFED, CONVTOAF sets TAFFED and
// (with TDMFED set and an as-fed total above 0) RDMPERC; both then recompute the shares.
void CONVTODM(RationPane& pane, Intake& intake);
void CONVTOAF(RationPane& pane, Intake& intake);

// ---- Intake ----

// The lactating cow's intake from the animal (kg/day, 3 decimals): milk protein typed as crude
// protein counts x 0.95; the parity term is the herd's (1 with no first-parity cows).
double dmi_from_animal(const AnimalRecord& record);

// The intake from animal and forage fibre; nothing when the ration has no dry matter, no NDF or no
// forage NDF. `forage` tells row i's feed is a forage.
std::optional<double> dmi_from_fibre(const RationPane& pane, const std::vector<double>& dm_amounts,
                                     const std::vector<bool>& forage, const std::vector<std::string>& fields,
                                     double milk);

// What the model is handed (DM_AF_PRI_ARR_CALC): kg of dry matter, % of the total and price of each
// feed, and the total. On the as-fed basis a ration without dry matter gives shares of 0.
struct RunArrays {
  std::vector<double> ADMAMOUNT;
  std::vector<double> ADMPERC;
  std::vector<double> APRICE;
  double TDMFED = 0;
};
RunArrays DM_AF_PRI_ARR_CALC(const RationPane& pane, bool dm_base, double tdmfed);

// The fields the run reads that `fields` (the library's) lacks, in the order read: the feed keys the
// model reads, the dry matter, then the nutrient definitions' columns.
std::vector<std::string> missing_model_fields(const std::vector<std::string>& fields,
                                              const std::vector<std::string>& definitions);
inline constexpr const char* kLibraryLacksFields =
    "The NASEM feed library lacks fields the evaluation needs...\nRebuild the library with them: ";

// ---- Requirement rows ----

// The rows of an evaluated ration for the animal type (14, 19, 20, 20 rows); nothing for another type.
// The intake figure is TDMFED; DCAD is a lactating cow's lower and a dry cow's upper limit.
std::optional<RowList> requirement_rows(std::string_view animal_type, const nasem::ReportTable& macro_nutrients,
                                        const nasem::ReportTable& vitamins, double tdmfed);

}  // namespace zelk::nasem_eval
