// The NASEM model's report tables, built from empty at the end of every complete run. The row order
// of each table is a contract with the report writer, which finds rule rows by position, and with the
// evaluation window, which reads a few cells back by position.
#include <algorithm>
#include <array>

#include "core/turkish_text.h"
#include "models/model_math.h"
#include "models/nasem/nasem_model.h"

namespace zelk::nasem {

namespace {

using namespace cell;

// A table under construction over fixed column widths.
class Builder {
 public:
  // Each Builder is used for one table: rows are appended in call order and take() hands the
  // finished table to a model member, so every row's position comes from the order of these calls.
  explicit Builder(std::vector<int> widths) : widths_(std::move(widths)) {}
  // Appends a rule row made from the column widths, not from any data. Returning *this lets a
  // table read as one chain, such as rule, headings, rule.
  Builder& rule() {
    table_.push_back(rule_row(widths_));
    return *this;
  }
  Builder& row(ReportRow cells) {
    table_.push_back(std::move(cells));
    return *this;
  }
  // A row of centred headings after a label cell.
  Builder& headings(std::string_view first, std::initializer_list<const char*> titles) {
    ReportRow cells{label(first, widths_[0])};
    std::size_t c = 1;
    for (const char* title : titles) cells.push_back(centred(title, widths_[c++]));
    return row(std::move(cells));
  }
  int width(std::size_t column) const { return widths_[column]; }
  // Moves the rows out. The builder is not reused afterwards, so what is left in table_ is never
  // read.
  ReportTable take() { return std::move(table_); }

 private:
  std::vector<int> widths_;
  ReportTable table_;
};

// Flags are printed as the words Yes or No in a text column rather than as 1 or 0.
std::string yes_no(bool value) { return value ? "Yes" : "No"; }
// A fixed text padded on the left: the dash of an empty value and the like.
std::string dash(int width) { return right("-  ", width); }

}  // namespace

// Rebuilds every report table in a fixed order, each step assigning its own members. The row order
// inside each step is what the report writer and the evaluation window rely on, so rows must not
// be reordered, inserted or dropped casually.
void NASEM_2020::REPORT_ARRAYS() {
  build_animal_tables();
  build_diet_tables();
  build_energy_tables();
  build_protein_tables();
  MIN_WIT_REP_ARR7();
  build_environment_tables();
  build_ingredient_mineral_tables();
}

void NASEM_2020::build_animal_tables() {
  // The physiological state chooses which rows exist: a calf skips the condition, parity and
  // grazing block, and only a lactating cow gets the milk rows below.
  const std::string& type = in.An_StatePhys;
  // Three columns: a 30-wide item label, a 15-wide value and a 10-wide unit. The two lambdas fix
  // these widths so every row matches the rules.
  Builder a({30, 15, 10});
  a.rule().row({label("Item", 30), centred("Value", 15), label("Unit", 10)}).rule();
  auto n1 = [&](const char* item, double value, const char* unit) {
    a.row({label(item, 30), number(value, 15, 2), label(unit, 10)});
  };
  auto t1 = [&](const char* item, const std::string& text, const char* unit = "") {
    a.row({label(item, 30), right(text, 15), label(unit, 10)});
  };
  t1("Animal Type", type);
  t1("Animal Breed", in.An_Breed);
  n1("Body Weight", in.An_BW, "kg");
  n1("Meture Weight", in.An_BW_mature, "kg");
  n1("Mature Empty BW", An_BWmature_empty, "kg");
  // Age is kept in days and printed in 30.5-day months. For example, 610 days prints as 20.00.
  n1("Age", in.An_AgeDay / 30.5, "monts");
  n1("Temperature", in.Env_TempCurr, "deg C");
  if (type != "Calf") {
    n1("Condition Score", in.An_BCS, "(1-5)");
    // This row has only a label and a value, with no unit cell. A parity value of 1.5 gives (2 -
    // 1.5) * 100 = 50.00.
    a.row({label("Percent First Parity", 30), number((2 - in.An_Parity_rl) * 100, 15, 2)});
    n1("Days in Milk", in.An_LactDay, "(0-100)");
    // Here the age at first calving goes the other way, from months to days: 24 prints as 732.00.
    n1("Age At First Calving", in.An_AgeCalv1st * 30.5, "d");
    n1("Days Pregnant", in.An_GestDay, "days");
    t1("In vitro NDF digest", yes_no(in.Use_DNDF_IV != 0));
    t1("Feeding Monensin", yes_no(in.Monensin_eqn != 0));
    t1("Grazing", yes_no(in.Env_Grazing));
    t1("Topography", in.Env_TopoText, "Topography");
    // Distance is divided by 1000 for the km column, so 1500 prints as 1.50.
    n1("Distance (Pasture to Parlor)", in.Env_DistParlor / 1000, "km");
    n1("One-Way Trips to the Parlor", in.Env_TripsParlor, "times/day");
  }
  AANIMAL_DESCRIP1 = a.rule().take();

  Builder b({35, 8, 8});
  b.rule().row({label("Item", 35), centred("Value", 8), label("Unit", 8)}).rule();
  auto n2 = [&](const char* item, double value, const char* unit) {
    b.row({label(item, 35), number(value, 8, 2), label(unit, 8)});
  };
  if (type == "Lactating Cow") {
    n2("Milk Production", in.Trg_MilkProd, "kg");
    n2("  Milk Fat", in.Trg_MilkFatp, "%");
    n2("  Milk True Protein", in.Trg_MilkTPp, "%");
    n2("  Milk Lactose", in.Trg_MilkLacp, "%");
    // Milk fat mass is the milk yield times the fat percentage over 100. For example, 40 kg at 3.8
    // % gives 1.52 kg/d. The lactose row below uses the same form.
    n2("  Milk Fat", in.Trg_MilkProd * (in.Trg_MilkFatp / 100), "kg/d");
    n2("  Milk True Protein", W.Mlk_NP, "kg/d");
    n2("  Milk Lactose", in.Trg_MilkProd * (in.Trg_MilkLacp / 100), "kg/d");
    n2("Milk True Protein RHA", in.An_305RHA_MlkTP, "kg/305 d");
    n2("Milk Energy/Protein Corrected (ECM)", Trg_ECM, "kg/d");
  }
  n2("Intake (DMI)", in.Trg_Dt_DMIn, "kg/d");
  n2("Frame Gain", in.Trg_FrmGain, "kg/d");
  n2("Body Reseve Gain", in.Trg_RsrvGain, "kg/d");
  n2("Gravid Uterin Gain", W.GrUter_BWgain, "kg/d");
  n2("Total Body Gain", An_BWGain, "kg/d");
  AANIMAL_DESCRIP2 = b.rule().take();
}

void NASEM_2020::build_diet_tables() {
  double daily_cost = 0;
  // Sums, over every feed, the Fd_AFIn value times the Fd_Price value. This total feeds both cost
  // rows at the end of the nutrient list and is independent of the per-feed cost column built
  // later.
  for (std::size_t k = 0; k < feeds(); ++k) daily_cost += fin(k, "Fd_AFIn") * fd(k, "Fd_Price");
  struct Line {
    const char* label;
    double value;
  };
  // One entry per printed row, in print order, so the nutrient table's row positions are the
  // positions in this array plus the heading rows.
  const Line kLines[] = {{"Dry Matter, %", Dt_DM},
                         {"Forage, % DM", Dt_ForDM},
                         {"CP, % DM", An_CP},
                         {"ME, Mcal/kg", An_ME},
                         {"MP, % DM", An_MP},
                         {"NEL, Mcal/kg", An_NEL},
                         {"RDP, % DM", An_RDP},
                         {"RUP, base, % DM", An_RUP},
                         {"Dig. RUP, % DM", An_idRUP * 100},
                         {"ADF, % DM", An_ADF},
                         {"NDF, % DM", An_NDF},
                         {"ADF/NDF Ratio", Dt_ADF_NDF},
                         {"Forage NDF, % DM", Dt_ForNDF},
                         {"Starch, % DM", An_St},
                         {"WSC, % DM", Dt_WSC},
                         {"Ash, % DM", An_Ash},
                         {"Fatty Acites, % DM", An_FA},
                         {"Ca, % DM", Dt_Ca},
                         {"P, % DM", Dt_P},
                         {"Mg, % DM", Dt_Mg},
                         {"K, % DM", Dt_K},
                         {"Na, % DM", Dt_Na},
                         {"Cl, % DM", Dt_Cl},
                         {"S, % DM", Dt_S},
                         {"DCAD, meq/kg", Dt_DCAD},
                         // The label names the as-fed basis: the cost per ton of feed as fed.
                         {"Cost, $/ton As Feed", dv(daily_cost, Dt_AFIn) * 1000},
                         {"Cost, $/Day", daily_cost}};
  Builder m({20, 11});
  m.rule().row({label("Nutrient", 20), right("Content", 11)}).rule();
  // Every nutrient is printed with three decimals in an 11-wide column.
  for (const Line& line : kLines) m.row({label(line.label, 20), number(line.value, 11, 3)});
  // Closes the table with one underline cell instead of a rule row, so it has a single cell rather
  // than one per column.
  m.row({std::string(32, '_')});
  ADS_MAC_NUTRIENTS = m.take();

  Builder d({35, 11, 11, 11, 11});
  d.rule().headings("Ingredients", {"AFed, kg/d", "% As Fed", "DM Kg/d", "% of DM"}).rule();
  // Running totals for the four numeric columns. They add the same unrounded values that are
  // printed, so the Total row is the column sum before rounding.
  std::array<double, 4> total{};
  for (std::size_t k = 0; k < feeds(); ++k) {
    // Per feed: as-fed intake, its share passed through dv against Dt_AFIn and scaled by 100, DM
    // intake, and its share against Dt_DMIn scaled by 100. The order must match the four headings.
    const std::array<double, 4> v = {fin(k, "Fd_AFIn"), dv(fin(k, "Fd_AFIn"), Dt_AFIn) * 100, fin(k, "Fd_DMIn"),
                                     dv(fin(k, "Fd_DMIn"), Dt_DMIn) * 100};
    ReportRow cells{label(OFDSERVER.text(k, "Fd_Name"), 35)};
    for (std::size_t c = 0; c < 4; ++c) {
      cells.push_back(number(v[c], 11, 3));
      total[c] += v[c];
    }
    d.row(std::move(cells));
  }
  d.rule();
  ReportRow sum{centred("Total", 35)};
  for (double t : total) sum.push_back(number(t, 11, 3));
  ADS_DIET_INGREDIENTS = d.row(std::move(sum)).rule().take();

  Builder c({30, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
  c.rule().headings("", {"Cost", "% of", "Base DE", "CP", "RDP", "RUP", "dRup", "NDF", "Starch", "FAscites"});
  c.row({centred("Ingredient", 30), centred("$/Day", 8), centred("DM", 8), centred("Mcal/Day", 8),
         centred("kg/d", 8), centred("kg/d", 8), centred("kg/d", 8), centred("kg/d", 8), centred("kg/d", 8),
         centred("kg/d", 8), centred("kg/d", 8)});
  c.rule();
  std::array<double, 10> sums{};
  for (std::size_t k = 0; k < feeds(); ++k) {
    // Ten values per feed in heading order. RDP is derived as CP minus RUP: for example, 2.0 kg CP
    // and 0.7 kg RUP give 1.30 kg RDP.
    const std::array<double, 10> v = {fin(k, "Fd_AFIn") * fd(k, "Fd_Price"), fin(k, "Fd_DMInp"),
                                      fin(k, "Fd_DEIn_base"), fin(k, "Fd_CPIn"),
                                      fin(k, "Fd_CPIn") - fin(k, "Fd_RUPIn"), fin(k, "Fd_RUPIn"),
                                      fin(k, "Fd_idRUPIn"), fin(k, "Fd_NDFIn"), fin(k, "Fd_StIn"), fin(k, "Fd_FAIn")};
    ReportRow cells{label(OFDSERVER.text(k, "Fd_Name"), 30)};
    for (std::size_t i = 0; i < 10; ++i) {
      // Cost (index 0) and base DE (index 2) get three decimals and the other columns two. The
      // Total row below prints every column with two.
      cells.push_back(number(v[i], 8, i == 0 || i == 2 ? 3 : 2));
      sums[i] += v[i];
    }
    c.row(std::move(cells));
  }
  c.rule();
  ReportRow totals{label("Total", 30)};
  for (double s : sums) totals.push_back(number(s, 8, 2));
  AING_MAC_NUT_CONTRUB = c.row(std::move(totals)).rule().take();
}

void NASEM_2020::build_energy_tables() {
  Builder e({10, 8, 8, 8, 8, 8});
  e.rule().headings("Energy", {"MCal/d", "MCal/kg", "% of GE", "% of DE", "% of ME"}).rule();
  auto n = [](double v) { return number(v, 8, 2); };
  const std::string b8 = blank(8);
  // A nutrient's share of itself is written as fixed text rather than computed. Cells with no
  // meaning for a row are blanks of the same width so the columns stay aligned.
  e.row({label("GE", 10), n(Dt_GEIn), n(dv(Dt_GEIn, Dt_DMIn)), right("100.00", 8), b8, b8});
  e.row({label("DE", 10), n(Dt_DEIn), n(dv(Dt_DEIn, Dt_DMIn)), n(dv(Dt_DEIn, Dt_GEIn) * 100), right("100.0", 8), b8});
  e.row({label("Urinary E", 10), n(Ur_DEout), n(Ur_DEout_DMI), n(Ur_DEout_GE * 100), n(Ur_DEout_DE * 100), b8});
  e.row({label("Gaseus E", 10), n(Dt_GasEOut), n(An_GasE_DMIn), n(An_GasE_GEIn * 100), n(An_GasE_DEIn * 100), b8});
  e.row({label("ME", 10), n(An_MEIn), n(An_ME), n(An_ME_GE * 100), n(An_ME_DE * 100), right("100.00", 8)});
  e.row({label("NEL", 10), n(An_NELIn), n(An_NEL), n(An_NEL_GE * 100), n(An_NEL_DE * 100), n(An_NEL_ME * 100)});
  AENERGY_SUPLAY = e.rule().take();

  Builder r({25, 11, 11, 11, 11});
  auto m = [](double v) { return number(v, 11, 3); };
  const std::string b11 = blank(11);
  r.rule().headings("", {"ME", "NEL", "NE:DEIn", "NE:ME"});
  r.headings("Requirements", {"MCal/d", "Mcal/d", "Fraction", "Efficiency"}).rule();
  // Running ME and NEL totals start from maintenance, and each requirement row below adds its own
  // two values. This is how the Total row equals the sum of the printed terms.
  double me = An_MEmReq, nel = An_NEm_MEIn * An_MEIn;
  r.row({label("Maintenance", 25), m(An_MEmReq), m(An_NEm_MEIn * An_MEIn), m(An_NEm_DEIn), m(An_NEm_MEIn)});
  if (in.An_StatePhys == "Lactating Cow") {
    r.row({label("Milk Prd. User Entred", 25), m(Mlk_MEReq), m(Mlk_NEOut), m(Mlk_NE_DEIn), m(dv(Mlk_NEOut, Mlk_MEReq))});
  }
  me += Mlk_MEReq;
  nel += Mlk_NEOut;
  r.row({label("Pregnancy", 25), m(Gest_MEReq), m(Gest_NELReq), m(Gest_NE_DEIn), m(dv(Gest_NELReq, Gest_MEReq))});
  me += Gest_MEReq;
  nel += Gest_NELReq;
  // Grazing ME is derived from its NE with a fixed 0.66 efficiency: 0.33 Mcal NE gives 0.50 Mcal
  // ME. The same 0.66 fills the efficiency cell.
  r.row({label("Grazing Activity", 25), m(An_NEmReq_Graze / 0.66), m(An_NEmReq_Graze), m(0.66)});
  me += An_NEmReq_Graze / 0.66;
  nel += An_NEmReq_Graze;
  r.row({label("Fraim Gain", 25), m(Frm_MEReq), m(Frm_NELReq), m(Frm_NE_DEIn), m(dv(Frm_NELReq, Frm_MEReq))});
  me += Frm_MEReq;
  nel += Frm_NELReq;
  r.row({label("Reserves Gain", 25), m(Rsrv_MEReq), m(Rsrv_NELReq), m(Rsrv_NE_DEIn), m(Body_NE_MEIn)});
  me += Rsrv_MEReq;
  nel += Rsrv_NELReq;
  r.rule();
  r.row({label("Total Req. User Entred", 25), m(me), m(nel), b11, b11});
  // The balance row prints the model's own ME and NEL balances, not intake minus the me and nel
  // totals summed here.
  r.row({label("Balance (Intake-Required)", 25), m(An_MEBal), m(An_NELBal), b11, b11});
  ANEL_ME_REQUIR = r.rule().take();

  Builder t({10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
  auto x = [](double v) { return number(v, 10, 2); };
  // A right-padded dash marks cells with no value for a nutrient. NDF, starch and FA have no
  // endogenous fecal loss, and rOM, CP and OM have no base or adjusted digestibility.
  const std::string dsh = dash(10);
  t.rule();
  // The column titles are split over three heading rows. Each row passes nine titles for the nine
  // columns after the label column, so the columns line up.
  t.headings("", {"", "", "Intake", "Truly", "Endogen", "Apparently", "Apparently", "Heat of", ""});
  t.headings("", {"Intake", "Base", "Adjusted", "Digested", "Fecal", "Digested", "Digested", "Combust", "DE"});
  t.headings("Nutrient", {"kg/kg", "Digest %", "Digest %", "kg/d", "kg/d", "kg/d", "%", "MCal/kg", "MCal/d"});
  t.rule();
  t.row({label("NDF", 10), x(An_NDFIn), x(TT_dcNDF_Base), x(TT_dcNDF), x(An_DigNDFIn), dsh, x(An_DigNDFIn),
         x(TT_dcNDF), x(En_NDF), x(An_DENDFIn)});
  t.row({label("Starch", 10), x(An_StIn), x(TT_dcDtSt_Base), x(TT_dcDtSt), x(An_DigStIn), dsh, x(An_DigStIn),
         x(TT_dcDtSt), x(En_St), x(An_DEStIn)});
  t.row({label("FA", 10), x(An_FAIn), x(An_dcFA), x(An_dcFA), x(An_DigFAIn), dsh, x(An_DigFAIn), x(An_dcFA), x(En_FA),
         x(An_DEFAIn)});
  t.row({label("rOM", 10), x(An_rOMIn), dsh, dsh, x(An_DigrOMtIn), x(Fe_rOMend), x(An_DigrOMaIn), dsh, x(En_rOM),
         x(An_DErOMIn)});
  t.row({label("CP", 10), x(An_CPIn), dsh, dsh, x(An_DigCPtIn), x(Fe_CPend), x(An_DigCPaIn), dsh, x(En_CP),
         x(An_DECPIn)});
  t.row({label("OM", 10), x(An_OMIn), dsh, dsh, x(An_DigOMtIn), x(Fe_OMend), x(An_DigOMaIn), dsh, x(En_DigOMt),
         x(An_DEIn)});
  ANUTRI_CONTRIB_DE = t.rule().take();

  Builder f({26, 11, 11, 11});
  f.rule().row({blank(26), centred("Profile", 11), "Concentrate", centred("Intake", 11)});
  f.row({label("Fatty Ascites", 26), centred("% Total FA", 11), right("% of DM", 11), centred("g/d", 11)}).rule();
  const std::pair<const char*, double> kAcids[] = {
      {"C12:0", Dt_C120In},        {"C14:0", Dt_C140In},
      {"C16:0", Dt_C160In},        {"C16:1", Dt_C161In},
      {"C18:0", Dt_C180In},        {"C18:1 trans", Dt_C181tIn},
      {"C18:1 cis", Dt_C181cIn},   {"C18:2", Dt_C182In},
      {"C18:3", Dt_C183In},        {"Others", Dt_OtherFAIn},
      {"Saturated Fatty Ascites", Dt_SatFAIn}, {"Mono-Unsaturated F.Ascites", Dt_MUFAIn},
      {"Poly-Unsaturated F.Ascites", Dt_PUFAIn}, {"Fatty Ascites", Dt_FAIn}};
  for (const auto& [name, intake] : kAcids) {
    // The column is headed g/d: the kg/d intakes are printed in grams.
    f.row({label(name, 26), number(dv(intake, Dt_FAIn) * 100, 11, 3), number(dv(intake, Dt_DMIn) * 100, 11, 3),
           number(intake * 1000, 11, 3)});
  }
  AFASCITES_SUPPLY = f.rule().take();
}

void NASEM_2020::build_protein_tables() {
  const bool lactating = in.An_StatePhys == "Lactating Cow";
  Builder s({31, 11, 11});
  auto v = [](double x) { return number(x, 11, 3); };
  auto line = [&](const char* item, double value, const char* unit) {
    s.row({label(item, 31), v(value), label(unit, 11)});
  };
  s.rule().row({label("Item", 31), centred("Value", 11), label("Unit", 11)}).rule();
  line("DE from Non-Protein Components", An_DENonProtIn, "Macl/d");
  s.row({label("Ruminal Digestion and OutFlow", 31), blank(11), blank(11)});
  line("  Rumen Digested Starch", Rum_DigStIn, "kg/d");
  line("  Rumen Digested NDF", Rum_DigNDFIn, "kg/d");
  line("  Microbial Protein(MiCP)", Du_MiCP, "kg/d");
  line("  RDP-MiCP Balance", An_RDPbal_g / 1000, "kg/d");
  line("  Rumen Undegraded Protein", An_RUPIn, "kg/d");
  line("Metabolized Protein Supply", An_MPIn, "kg/d");
  line("  MP from Microbial CP", Du_idMiTP, "kg/d");
  line("  MP fro RUP", An_idRUPIn, "kg/d");
  // A negative body MP use means tissue is being mobilised. It is shown as positive supply in kg,
  // so -250 g prints as 0.250. Zero or gain prints 0.
  line("  MP from Body Weight Loss", Body_MPUse_g_Trg < 0 ? -(Body_MPUse_g_Trg / 1000) : 0.0, "kg/d");
  s.rule();
  line("MP Supply/ME Suply", An_MPIn_MEIn, "g/Mcal");
  line("MP Use/ME Use", An_MPUse_MEReq, "g/Mcal");
  line("CP Supply / ME Supply", dv(An_CPIn_g, An_MEIn), "g/Mcal");
  // The crude protein used at the nutrient-allowable milk protein over the ME requirement.
  line("CP Required / ME Required", dv(An_CPUse_g, An_MEReq), "g/Mcal");
  APRT_AA_SUPP_REQUIR = s.rule().take();

  Builder u({38, 11, 11, 11});
  const std::string ph = right("_   ", 11);
  // Each of the three value cells is optional. An empty one prints the underscore placeholder, so
  // rows that have no CP or no net protein still fill all four columns.
  auto use = [&](const char* item, std::optional<double> np, std::optional<double> cp, std::optional<double> mp) {
    auto cell_of = [&](std::optional<double> x) { return x ? v(*x) : ph; };
    u.row({label(item, 38), cell_of(np), cell_of(cp), cell_of(mp)});
  };
  u.rule().row({label("Item", 38), centred("Net TP", 11), centred("CP", 11), centred("MP(a)", 11)}).rule();
  use("Scurf, g/d", Scrf_NP_g, {}, Scrf_MPUse_g_Trg);
  use("Endog Urinary, g/d", Ur_NPend_g, {}, Ur_MPendUse_g);
  use("Metabolic Fecal, g/d", Fe_NPend_g, Fe_CPend_g, Fe_MPendUse_g_Trg);
  use("Frame Growth, g/d", Frm_NPGain_g, Frm_CPGain_g, Frm_MPUse_g_Trg);
  use("Body Reserves, g/d", Rsrv_NPGain_g, Rsrv_CPGain_g, Rsrv_MPUse_g_Trg);
  use("Pregnancy, g/d", W.Gest_NPuse_g, W.Gest_CPuse_g, Gest_MPUse_g_Trg);
  // The user-entered lactation row exists only for lactating cows, so the positions of the rows
  // after it shift with the animal type.
  if (lactating) use("Lactation, User Entred, g/d", Trg_Mlk_NP_g, {}, Mlk_MPUse_g_Trg);
  u.rule();
  use("Total Required at User Entred, g/d", An_NPUse_g_Trg, {}, An_MPUse_g_Trg);
  use("Supply, g/d", {}, An_CPIn_g, An_MPIn_g);
  use("Supply-Required at User Entred, g/d", {}, {}, An_MPBal_g_Trg);
  use("Required Eff at User Entred, g/d", {}, {}, An_MPEff_Trg);
  u.rule();
  if (lactating) use("Lactation Nutrient Allowable, g/d", Mlk_NP_g, {}, Mlk_MPUse_g);
  use("Total Required at Nutrient AAble, g/d", An_NPUse_g, An_CPUse_g, An_MPUse_g);
  use("Supply-Required at Nutrient AAble, g/d", {}, {}, An_MPBal_g);
  use("Predicted Eff at Nutrient AAble, g/d", {}, {}, An_MPEff);
  APRT_AA_SUPP_REQUIR2 = u.rule().take();

  // Cleared first because this table is only rebuilt for lactating cows. Without this, a later
  // non-lactating run would still show the previous run's regression table.
  APRT_AA_SUPP_REQUIR3.clear();
  if (lactating) {
    Builder g({40, 11, 11, 11});
    const std::string ph2 = right("_  ", 11), ph3 = right("_    ", 11);
    // Variable and coefficient cells are optional and get their own placeholders. The coefficient
    // prints with four decimals and the prediction with two.
    auto term = [&](const std::string& item, std::optional<double> var, std::optional<double> k, double pred) {
      g.row({label(item, 40), var ? number(*var, 11, 2) : ph2, k ? number(*k, 11, 4) : ph3, number(pred, 11, 2)});
    };
    g.rule().headings("Item", {"Independ.", "Regresion", "Pred. Milk"});
    g.headings("", {"Var", "Coeff (a)", "Prot., g/d"}).rule();
    term("Intercept", {}, {}, MlkNP_Int);
    // Body weight enters centred on 612 kg: 650 kg gives 38.00, and the predicted term is 38 times
    // MlkNP_kBW.
    term("(BW-612), kg(b)", in.An_BW - 612, MlkNP_kBW, (in.An_BW - 612) * MlkNP_kBW);
    term("(Digested NDF-17.06) % DM (c)", An_DigNDF - 17.06, MlkNP_kDigNDF, MlkNP_DigNDF_g);
    term("Non-protein DEIn, Mcal/d", An_DENonProtIn, MlkNP_kDENonProt, MlkNP_DENonProt_g);
    // One row per amino acid. The loop takes the first ten entries of kNasemAminoAcids and the
    // same ten positions of each per-acid array.
    for (std::size_t a = 0; a < 10; ++a) {
      term(std::string("Absorbed ") + kNasemAminoAcids[a] + ", g/d", Abs_AA_g[a], MlkNP_kAA[a], MlkNP_AA_g[a]);
    }
    term("Absorbed EAA, g/d", Abs_EAASq_MlkNP, MlkNP_kEAASq, MlkNP_EAASq_g);
    term("Absorbed Other AA, g/d)", Abs_OthAA_g, MlkNP_kOthAA, MlkNP_OthAA_g);
    term("Nutrient Allow Milk NP, g/d", {}, {}, Mlk_NP_g);
    term("Nutrient Allow Milk NP/User Entre Max NP", {}, {}, MlkNP_MlkNPmx);
    g.row({label("(305d RHA)(f)", 40), blank(11), blank(11), blank(11)});
    APRT_AA_SUPP_REQUIR3 = g.rule().take();
  }

  Builder f({8, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11});
  const std::string b11 = blank(11), under(11, '_');
  f.rule();
  f.row({blank(8), b11, b11, b11, centred("Duod. Flow", 11), b11, b11, blank(11), centred("Metabo. EAA", 11), b11, b11});
  // The seventh value column is built as a space plus a 10-wide cell here and in the heading row
  // below, so its 11 characters start with a space.
  f.row({blank(8), b11, under, under, under, under, under, " " + std::string(10, '_'), under, under, b11});
  f.row({label("Item", 8), centred("Diet", 11), centred("RUP", 11), centred("MiCP", 11), centred("Endog", 11),
         centred("Total:", 11), centred("Total:24h", 11), " " + centred("From RUP", 10), centred("From", 11),
         centred("Total", 11), centred("Tar. Supp", 11)});
  f.row({blank(8), b11, b11, b11, b11, centred("True", 11), centred("Hydr", 11), blank(11), centred("MiCP", 11), b11,
         centred("User Enter", 11)});
  f.rule();
  for (std::size_t a = 0; a < 10; ++a) {
    // Amino acid flows are printed in whole grams, with no decimals.
    auto z = [](double x) { return number(x, 11, 0); };
    f.row({label(kNasemAminoAcids[a], 8), z(Dt_AAIn_g[a]), z(Dt_AARUPIn_g[a]), z(Du_AAMic_g[a]), z(Du_AAEnd_g[a]),
           z(Du_AA_g[a]), z(Du_AA24h_g[a]), " " + number(Dt_IdAARUPIn_g[a], 10, 0), z(Du_IdAAMic_g[a]),
           z(Abs_AA_g[a]), a == 0 ? right("-", 11) : z(Trg_AbsAA_g[a])});
  }
  APRT_AA_SUPP_REQUIR4 = f.rule().take();

  // Thirteen columns, each 8 wide: the label plus twelve values. The three heading rows must each
  // supply all thirteen cells.
  Builder p(std::vector<int>(13, 8));
  const std::string b8 = blank(8);
  auto c8 = [](const char* text) { return centred(text, 8); };
  p.rule();
  p.row({b8, b8, b8, b8, b8, b8, c8("Milk,"), c8("Milk,"), c8("Total,"), c8("Total,"), b8, c8("Nutrient"),
         c8("User")});
  p.row({b8, c8("Urine"), c8("Metabo."), b8, b8, c8("Body"), c8("Nutrient"), label("User", 8), c8("Nutrient"),
         c8("User"), c8("Target"), c8("Allow"), c8("Entered")});
  p.row({label("Item", 8), c8("Endo"), c8("Fecal"), c8("Scurf"), c8("Gest"), c8("Gain"), c8("Allow"), c8("Enter"),
         c8("Allow"), c8("Enter"), c8("Eff(b)"), c8("Eff(b)"), c8("Eff(b)")});
  p.rule();
  for (std::size_t a = 0; a < 10; ++a) {
    auto z = [](double x) { return number(x, 8, 0); };
    auto e = [](double x) { return number(x, 8, 3); };
    p.row({label(kNasemAminoAcids[a], 8), z(Ur_AAEnd_g[a]), z(Fe_AAMet_g[a]), z(Scrf_AA_g[a]), z(Gest_AA_g[a]),
           z(Body_AAGain_g[a]), z(Mlk_AA_g[a]), z(Mlk_AA_g_Trg[a]), z(An_AAUse_g[a]), z(An_AAUse_g_Trg[a]),
           a == 0 ? right("-", 8) : e(Trg_EffAA[a]), e(An_AAEff[a]), e(An_AAEff_Trg[a])});
  }
  APRT_AA_SUPP_REQUIR5 = p.rule().take();
}

void NASEM_2020::MIN_WIT_REP_ARR7() {
  Builder m(std::vector<int>(13, 8));
  auto c8 = [](const char* text) { return centred(text, 8); };
  const std::string b8 = blank(8), d8 = dash(8), cd8 = centred("-", 8);
  auto n = [](double x) { return number(x, 8, 2); };
  m.rule();
  m.row({b8, b8, b8, b8, c8("Absorb"), c8("Diet"), c8("Absorb"), c8("Diff"), b8, b8, b8, b8, b8});
  m.row({b8, c8("Diet"), c8("Req"), b8, c8("Req"), c8("Supplay"), c8("Supplay"), c8("TAS-"), c8("Metab"), b8, b8, b8,
         b8});
  m.row({label("Item", 8), c8("Density"), c8("Density"), c8("AC"), c8("(TAR)"), c8("(TDS)"), c8("(TAS)"), c8("TAR"),
         c8("Feacal"), c8("Urine"), c8("Preg"), c8("Milk"), c8("Growth")});
  m.rule();
  m.row({label("Macro", 8), c8("% DM"), c8("% DM"), c8("g/100 g"), c8("g/d"), c8("g/d"), c8("g/d"), c8("g/d"),
         c8("g/d"), c8("g/d"), c8("g/d"), c8("g/d"), c8("g/d")});
  m.rule();
  // One macro- or micro-mineral row. Urine is optional because, among the rows built with full,
  // only P, Mg and K carry a urinary maintenance value. The others print the blank cell passed in.
  struct Mineral {
    const char* name;
    double content, density, ac, req, intake, absorbed, bal, maint;
    std::optional<double> urine;
    double preg, milk, growth;
  };
  auto full = [&](const Mineral& x, const std::string& urine_blank) {
    // The absorption coefficient is printed per 100 g, so 0.30 becomes 30.00. Cell order follows
    // the thirteen headings above.
    m.row({label(x.name, 8), n(x.content), n(x.density), n(x.ac * 100), n(x.req), n(x.intake), n(x.absorbed),
           n(x.bal), n(x.maint), x.urine ? n(*x.urine) : urine_blank, n(x.preg), n(x.milk), n(x.growth)});
  };
  // Requirements on the diet, not on absorbed amounts: no coefficient, no absorbed amount, no terms.
  auto dietary = [&](const char* name, double content, double density, double req, double intake, double bal) {
    m.row({label(name, 8), n(content), n(density), d8, n(req), n(intake), d8, n(bal), d8, d8, d8, d8, d8});
  };
  full({"Ca", Dt_Ca, Dt_CaReqDens, Dt_acCa, An_CaReq, Dt_CaIn, Abs_CaIn, An_CaBal, Fe_CaMaint, {}, Gest_CaReq,
        Mlk_CaReq, Body_CaReq}, d8);
  full({"P", Dt_P, Dt_PReqDens, Dt_acP, An_PReq, Dt_PIn, Abs_PIn, An_PBal, Fe_PMaint, Ur_PMaint, Gest_PReq, Mlk_PReq,
        Body_PReq}, d8);
  full({"Mg", Dt_Mg, Dt_MgReqDens, Dt_acMg, An_MgReq, Dt_MgIn, Abs_MgIn, An_MgBal, Fe_MgMaint, Ur_MgMaint, Gest_MgReq,
        Mlk_MgReq, Body_MgReq}, d8);
  full({"Cl", Dt_Cl, Dt_ClReqDens, Dt_acCl, An_ClReq, Dt_ClIn, Abs_ClIn, An_ClBal, Fe_ClMaint, {}, Gest_ClReq,
        Mlk_ClReq, Body_ClReq}, d8);
  full({"K", Dt_K, Dt_KReqDens, Dt_acK, An_KReq, Dt_KIn, Abs_KIn, An_KBal, Fe_KMaint, Ur_KMaint, Gest_KReq, Mlk_KReq,
        Body_KReq}, d8);
  full({"Na", Dt_Na, Dt_NaReqDens, Dt_acNa, An_NaReq, Dt_NaIn, Abs_NaIn, An_NaBal, Fe_NaMaint, {}, Gest_NaReq,
        Mlk_NaReq, Body_NaReq}, d8);
  dietary("S", Dt_S, Dt_SReqDens, An_SReq, Dt_SIn, An_SBal);
  m.rule();
  m.row({label("Micro", 8), b8, b8, b8, b8, b8, b8, b8, c8("Maint"), b8, b8, b8, b8});
  m.row({label("(a)", 8), c8("mg/kg"), c8("mg/kg"), c8("g/100 g"), c8("mg/d"), c8("mg/d"), c8("mg/d"), c8("mg/d"),
         c8("mg/d"), b8, c8("mg/d"), c8("mg/d"), c8("mg/d")});
  m.rule();
  m.row({label("Co", 8), n(Dt_Co), n(Dt_CoReqDens), n(Dt_acCo * 100), n(An_CoReq), n(Dt_CoIn), n(Abs_CoIn), n(An_CoBal),
         d8, d8, d8, d8, d8});
  // Chromium has only a content and an intake, the intake printed with three decimals. Every other
  // cell is a dash.
  m.row({label("Cr", 8), n(Dt_Cr), d8, d8, d8, number(Dt_CrIn, 8, 3), d8, d8, d8, d8, d8, d8, d8});
  full({"Cu", Dt_Cu, Dt_CuReqDens, Dt_acCu, An_CuReq, Dt_CuIn, Abs_CuIn, An_CuBal, An_CuMaint, {}, Gest_CuReq,
        Mlk_CuReq, Body_CuReq}, d8);
  // Iron passes a centred dash for its missing urine cell, while the other minerals pass the
  // right-padded dash.
  full({"Fe", Dt_Fe, Dt_FeReqDens, Dt_acFe, An_FeReq, Dt_FeIn, Abs_FeIn, An_FeBal, An_FeMaint, {}, Gest_FeReq,
        Mlk_FeReq, Body_FeReq}, cd8);
  dietary("I", Dt_I, Dt_IReqDens, An_IReq, Dt_IIn, An_IBal);
  full({"Mn", Dt_Mn, Dt_MnReqDens, Dt_acMn, An_MnReq, Dt_MnIn, Abs_MnIn, An_MnBal, An_MnMaint, {}, Gest_MnReq,
        Mlk_MnReq, Body_MnReq}, d8);
  dietary("Se", Dt_Se, Dt_SeReqDens, An_SeReq, Dt_SeIn, An_SeBal);
  full({"Zn", Dt_Zn, Dt_ZnReqDens, Dt_acZn, An_ZnReq, Dt_ZnIn, Abs_ZnIn, An_ZnBal, An_ZnMaint, {}, Gest_ZnReq,
        Mlk_ZnReq, Body_ZnReq}, d8);
  m.rule();
  AMIN_WIT_REQ_DENSITY = m.take();
  // Columns the animal has no use for: a calf neither gestates nor milks, a heifer or dry cow gives no milk.
  const std::string& type = in.An_StatePhys;
  // Cells 10 and 11 hold the Preg and Milk columns. A calf loses both, leaving 12 cells per row,
  // and a heifer or dry cow loses only Milk. Each row, headings included, is trimmed the same way
  // so the columns stay aligned.
  for (ReportRow& row : AMIN_WIT_REQ_DENSITY) {
    if (type == "Calf") {
      row.erase(row.begin() + 10, row.begin() + 12);
    } else if (type == "Heifer" || type == "Dry Cow") {
      row.erase(row.begin() + 11);
    }
  }

  Builder v({15, 11, 11, 11, 11, 11});
  auto c11 = [](const char* text) { return centred(text, 11); };
  auto x = [](double value) { return number(value, 11, 3); };
  const std::string b11 = blank(11), cd = centred("-", 11);
  v.rule().row({blank(15), c11("Diet"), c11("Required"), b11, b11, c11("Supply")});
  v.row({label("Item", 15), c11("Density"), c11("Density"), c11("Required"), c11("Diet Supply"), c11("Required")});
  v.rule();
  v.row({label("Fat Sol. Vit.", 15), c11("IU/kg"), c11("IU/kg"), c11("IU/d"), c11("IU/d"), c11("IU/d")}).rule();
  v.row({label("A", 15), x(Dt_VitA), x(Dt_VitAReqDens), x(An_VitAReq), x(Dt_VitAIn), x(An_VitABal)});
  v.row({label("D", 15), x(Dt_VitD), x(Dt_VitDReqDens), x(An_VitDReq), x(Dt_VitDIn), x(An_VitDBal)});
  v.row({label("E", 15), x(Dt_VitE), x(Dt_VitEReqDens), x(An_VitEReq), x(Dt_VitEIn), x(An_VitEBal)});
  v.rule();
  v.row({label("Other Vitamins", 15), c11("mg/kg"), c11("mg/kg"), c11("mg/d"), c11("mg/d"), c11("mg/d")}).rule();
  // These vitamins have a content and an intake but no requirement, so the density, requirement
  // and balance cells show a centred dash.
  v.row({label("Biotin", 15), x(Dt_Biotin), cd, cd, x(Dt_BiotinIn), cd});
  v.row({label("B_Carotene", 15), x(Dt_B_Carotene), cd, cd, x(Dt_B_CaroteneIn), cd});
  v.row({label("Choline", 15), x(Dt_Choline), cd, cd, x(Dt_CholineIn), cd});
  v.row({label("Niacin", 15), x(Dt_Niacin), cd, cd, x(Dt_NiacinIn), cd});
  AMIN_WIT_REQ_DENSITY2 = v.rule().take();
}

void NASEM_2020::build_environment_tables() {
  Builder e({26, 11, 13});
  auto line = [&](const char* item, double value, const char* unit) {
    e.row({label(item, 26), number(value, 11, 2), label(unit, 13)});
  };
  e.rule().row({label("Item", 26), centred("Value", 11), label("Unit", 13)}).rule();
  line("Water Intake", An_WaIn, "kg/d");
  line("Wet Manure OutPut", Man_Out, "kg/d");
  line("Manure Volatile Solids", Man_VolSld, "kg/d");
  line("Enteric Methane Production", CH4_Out_g, "g/d");
  line("Enteric Methane Production", CH4_Out_L, "L/d");
  e.rule();
  // Per-kg-of-milk rows, with their closing rule, exist only for lactating cows. For other animals
  // the table ends at the rule above.
  if (in.An_StatePhys == "Lactating Cow") {
    line("Water Intake", An_WaIn_Milk, "L H2O/kg Milk");
    line("Manure Water", Man_WaOut_Milk, "L H2O/kg Milk");
    line("Manure Volatile solids", Man_VolSld_Milk, "kg/kg Milk");
    line("Enteric Metane production", CH4_g_Milk, "g CH4/kg Milk");
    line("Enteric Metane production", CH4_L_Milk, "L CH4/kg Milk");
    e.rule();
  }
  AENVIRON_IMPACT = e.take();

  Builder x({27, 11, 11, 11, 11});
  auto c11 = [](const char* text) { return centred(text, 11); };
  const std::string b11 = blank(11);
  // Each element row shows intake, amount retained in milk, growth and conceptus, fecal and
  // urinary output, and retained over intake. The units are g for nitrogen and macro-minerals and
  // mg for micro-minerals, as the section headings state.
  auto element = [&](const char* name, double intake, double retained, double out, double ratio) {
    x.row({label(name, 27), number(intake, 11, 3), number(retained, 11, 3), number(out, 11, 3),
           number(ratio, 11, 3)});
  };
  x.rule().row({blank(27), b11, c11("Retained in"), b11, b11});
  x.row({blank(27), b11, c11("Milk, Grow."), c11("Fecal &"), c11("Retained")});
  x.row({label("Item", 27), c11("Inatake"), c11("& Conceptus"), c11("Urinary"), c11("/Intake")}).rule();
  x.row({label("Nitrogen and Macro-minerals", 27), c11("g/d"), c11("g/d"), c11("g/d"), c11("g/g")}).rule();
  element("Nitrogen", An_NIn_g, An_Nprod_g, Man_NOut_g, An_Nprod_NIn);
  element("Ca", Dt_CaIn, An_CaRetain, Man_CaOut_g, An_CaRetain_Abs);
  element("P", Dt_PIn, An_PRetain, Man_POut_g, An_PRetain_Abs);
  element("Mg", Dt_MgIn, An_MgRetain, Man_MgOut_g, An_MgRetain_Abs);
  element("Cl", Dt_ClIn, An_ClRetain, Man_ClOut_g, An_ClRetain_Abs);
  element("K", Dt_KIn, An_KRetain, Man_KOut_g, An_KRetain_Abs);
  element("Na", Dt_NaIn, An_NaRetain, Man_NaOut_g, An_NaRetain_Abs);
  x.rule().row({label("Micro-minerals", 27), c11("mg/d"), c11("mg/d"), c11("mg/d"), c11("mg/mg")}).rule();
  element("Cu", Dt_CuIn, An_CuRetain, Man_CuOut_mg, An_CuRetain_Abs);
  element("Fe", Dt_FeIn, An_FeRetain, Man_FeOut_mg, An_FeRetain_Abs);
  element("Mn", Dt_MnIn, An_MnRetain, Man_MnOut_mg, An_MnRetain_Abs);
  element("Zn", Dt_ZnIn, An_ZnRetain, Man_ZnOut_mg, An_ZnRetain_Abs);
  AENVIRON_IMPACT2 = x.rule().take();
}

void NASEM_2020::build_ingredient_mineral_tables() {
  struct Column {
    const char* symbol;
    const char* intake;
    double total;
  };
  // Both mineral contribution tables share one shape: a symbol row and a unit row over seven
  // columns, one row per feed, then a total. The total row prints the diet totals passed in, not a
  // sum of the feed rows above it.
  auto build = [&](const char* unit, const std::array<Column, 7>& columns) {
    Builder t({30, 8, 8, 8, 8, 8, 8, 8});
    ReportRow symbols{blank(30)}, units{label("Ingredients", 30)};
    for (const Column& c : columns) {
      symbols.push_back(centred(c.symbol, 8));
      units.push_back(centred(unit, 8));
    }
    t.rule().row(std::move(symbols)).row(std::move(units)).rule();
    for (std::size_t k = 0; k < feeds(); ++k) {
      ReportRow cells{label(OFDSERVER.text(k, "Fd_Name"), 30)};
      for (const Column& c : columns) cells.push_back(number(fin(k, c.intake), 8, 2));
      t.row(std::move(cells));
    }
    ReportRow total{label("Total", 30)};
    for (const Column& c : columns) total.push_back(number(c.total, 8, 2));
    return t.rule().row(std::move(total)).rule().take();
  };
  // The triple braces are needed: the outer pair builds the std::array, the next its inner array,
  // and the innermost each Column.
  AING_MIN_CONTRUBUTION = build("g/d", {{{"Ca", "Fd_CaIn", Dt_CaIn},
                                         {"P", "Fd_PIn", Dt_PIn},
                                         {"Mg", "Fd_MgIn", Dt_MgIn},
                                         {"Cl", "Fd_ClIn", Dt_ClIn},
                                         {"K", "Fd_KIn", Dt_KIn},
                                         {"Na", "Fd_NaIn", Dt_NaIn},
                                         {"S", "Fd_SIn", Dt_SIn}}});
  AING_MIN_CONTRUBUTION2 = build("mg/d", {{{"Co", "Fd_CoIn", Dt_CoIn},
                                           {"Cu", "Fd_CuIn", Dt_CuIn},
                                           {"I", "Fd_IIn", Dt_IIn},
                                           {"Fe", "Fd_FeIn", Dt_FeIn},
                                           {"Mn", "Fd_MnIn", Dt_MnIn},
                                           {"Se", "Fd_SeIn", Dt_SeIn},
                                           {"Zn", "Fd_ZnIn", Dt_ZnIn}}});
}

}  // namespace zelk::nasem
