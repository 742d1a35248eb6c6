// The model against the published NASEM reference cases: every result whose name a case holds agrees
// within relative 1e-3, or by the difference the case is known to have. Our names follow the
// standard's; a few published outputs are spelt otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <algorithm>

#include "models/nasem/nasem_reference_fixture.h"
#include "support/test_env.h"

namespace zelk::nasem::test {
namespace {

// Our name -> the published output's name, where they differ beyond letter case.
std::map<std::string, std::string> published_names() {
  std::map<std::string, std::string> names = {
      {"TT_dcDtSt_Base", "TT_dcSt_Base"}, {"TT_dcDtSt", "TT_dcSt"}, {"An_GasE_DMIn", "GasE_DMIn"},
      {"An_GasE_GEIn", "GasE_GEIn"}, {"An_GasE_DEIn", "GasE_DEIn"}, {"Dt_ForDM", "Dt_For"},
      {"Fe_OMend", "Fe_OM_end"}, {"An_RDPIn_MiNmax", "RDPIn_MiNmax"}, {"MiN_g", "Du_MiN_g"},
      {"Fe_FAOut", "Fe_FA"}, {"An_dcFA", "TT_dcAnFA"}, {"Abs_EAASq_MlkNP", "Abs_EAA2b_g"},
      {"CH4_Out_g", "CH4out_g"}, {"CH4_Out_L", "CH4out_L"}, {"CH4_g_Milk", "CH4g_Milk"},
      {"CH4_L_Milk", "CH4L_Milk"}, {"Man_VolSld_Milk", "VolSlds_Milk"}, {"Man_WaOut_Milk", "ManWa_Milk"},
      {"Man_WaOut", "Man_Wa_out"}, {"An_WaIn_Milk", "WaIn_Milk"}, {"Trg_MilkNE", "Trg_NEmilk_Milk"},
      {"An_NEmReq_Graze", "An_NEm_Act_Graze"}, {"An_MEmReq", "An_MEmUse"}, {"An_MEReq", "An_MEuse"},
      {"Mlk_MEReq", "Mlk_MEout"}, {"Gest_MEReq", "Gest_MEuse"}, {"Gest_NELReq", "Gest_NELuse"},
      {"Frm_MEReq", "Frm_MEgain"}, {"Frm_NELReq", "Frm_NELgain"}, {"Rsrv_MEReq", "Rsrv_MEgain"},
      {"Rsrv_NELReq", "Rsrv_NELgain"}, {"Body_NE_MEIn", "An_NEgain_ME"}, {"An_NEm_MEIn", "An_NEm_ME"},
      {"An_NEm_DEIn", "An_NEm_DE"}, {"Gest_NE_DEIn", "Gest_NE_DE"}, {"Frm_NE_DEIn", "Frm_NE_DE"},
      {"Rsrv_NE_DEIn", "Rsrv_NE_DE"}, {"Mlk_NE_DEIn", "Mlk_NE_DE"}, {"An_MPUse_MEReq", "An_MPuse_MEuse"},
      {"Ur_DEout_DMI", "UrDE_DMIn"}, {"Ur_DEout_GE", "UrDE_GEIn"}, {"Ur_DEout_DE", "UrDE_DEIn"},
      {"An_NEL", "An_NE"}, {"An_NELIn", "An_NEIn"}, {"An_NEL_GE", "An_NE_GE"}, {"An_NEL_DE", "An_NE_DE"},
      {"An_NEL_ME", "An_NE_ME"}, {"Dt_DCAD", "An_DCADmeq"}, {"An_MPEff", "Xprt_NP_MP"},
      {"An_MPEff_Trg", "Xprt_NP_MP_Trg"}, {"An_NPUse_g", "An_NPuse_g"}};
  for (const char* x : {"Ca", "P", "Mg", "Na", "Cl", "K", "S", "Co", "Cu", "Fe", "Mn", "Zn", "I", "Se", "VitA",
                        "VitD", "VitE"}) {
    const std::string X = x;
    names["An_" + X + "Req"] = "An_" + X + "_req";
    names["An_" + X + "Bal"] = "An_" + X + "_bal";
    names["Dt_" + X + "ReqDens"] = "Dt_" + X + "Req_DMI";
    names["Fe_" + X + "Maint"] = "Fe_" + X + "_m";
    names["Ur_" + X + "Maint"] = "Ur_" + X + "_m";
    names["An_" + X + "Maint"] = "An_" + X + "_m";
    names["Gest_" + X + "Req"] = "An_" + X + "_y";
    names["Mlk_" + X + "Req"] = "An_" + X + "_l";
    names["Body_" + X + "Req"] = "An_" + X + "_g";
    names["An_" + X + "Retain"] = "An_" + X + "_prod";
    names["Man_" + X + "Out_g"] = "Man_" + X + "_out";
    names["Man_" + X + "Out_mg"] = "Man_" + X + "_out";
    names["An_" + X + "Retain_Abs"] = X + "Prod_" + X + "Abs";
  }
  return names;
}

// Amino-acid families: the published list of ten under its own name, and ours with "@" for the code.
const std::pair<const char*, const char*> kAminoAcidFamilies[] = {
    {"Du_AAMic", "Du_@Mic_g"},       {"Du_IdAAMic", "Du_Id@Mic_g"},  {"Gest_AA_g", "Gest_@_g"},
    {"Du_AAEndP", "Du_@End_g"},      {"Du_AA", "Du_@_g"},            {"Du_AA24h", "Du_@24h_g"},
    {"Abs_AA_g", "Abs_@_g"},         {"mPrt_k_AA", "MlkNP_k@"},      {"Mlk_AA_g", "Mlk_@_g"},
    {"Trg_Mlk_AA_g", "Mlk_@_g_Trg"}, {"Body_AAGain_g", "Body_@Gain_g"}, {"An_AAUse_g", "An_@Use_g"},
    {"Trg_AAUse_g", "An_@Use_g_Trg"}, {"Trg_AbsAA_g", "Trg_Abs@_g"}, {"Fe_AAMet_g", "Fe_@Met_g"},
    {"Ur_AAEnd_g", "Ur_@End_g"},     {"Scrf_AA_g", "Scrf_@_g"}};

// A published output by name, without regard to letter case when the exact name is missing.
const Json* published(const Json& outputs, const std::string& name) {
  if (const Json* exact = outputs.find(name)) return exact;
  for (const auto& [key, value] : outputs.members) {
    if (upper(key) == upper(name)) return &value;
  }
  return nullptr;
}

// Published values our model does not reproduce by design, with the reason.
const std::set<std::string> kNotCompared = {
    // The milk-prediction day is limited to 0-100 here; the published model lets 130 stand.
    "An_LactDay_MlkPred",
    // Base DE comes from the library's FD_DE_BASE; the published model recomputes it per feed.
    "Dt_DEIn_base_ClfDry",
    // Published under the same names with other meanings: the intercept with the body-weight term
    // added, the lactose yield in kg/d.
    "MlkNP_Int", "Trg_MilkLac",
    // The model takes the regression over its maximum before a non-lactating animal's milk protein is
    // set to 0; the published model reports 0 for those animals.
    "MlkNP_MlkNPmx",
    // Our NEL balance sets net energies (maintenance, retained gain and gestation, milk)
    // against the NEL supply; the published balance differs.
    "An_NELBal",
    // Our manure N is the intake less the retained N; the published model sums the faecal,
    // urinary and scurf N instead.
    "Man_NOut_g",
};

// A library feed with empty composition cells (a vitamin premix without CP, FA, starch or NDF; a
// mineral without a degradation rate) is missing data to the published model, which drops it from its
// gross-energy, residual-OM and protein-fraction sums; in our library an empty cell is 0 and the feed
// counts. In the cases that feed such a feed those sums and what follows from them differ by what the
// fixture lists per case (ours less published); every other result of those cases agrees as in any
// case, so a change elsewhere still fails them.
std::map<std::string, double> empty_cell_differences(const std::string& case_file) {
  std::map<std::string, double> out;
  std::ifstream in(zelk::test::fixture("models/nasem_empty_cell_differences.txt"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string file, name;
    double difference = 0;
    fields >> file >> name >> difference;
    if (file == case_file) out[name] = difference;
  }
  return out;
}

// The milk-fed calf's energy chain starts from the library's base DE, which the published model
// recomputes; those values agree within 0.5 %.
const std::set<std::string> kCalfEnergy = {
    "Dt_DEIn", "An_DEIn", "An_DE", "An_DENonProtIn", "En_DigOMt", "Dt_DEIn_base_ClfLiq", "An_GasE_DEIn",
    "An_MEIn", "An_ME", "An_ME_GE", "An_ME_DE", "An_MPIn_MEIn", "An_MEIn_approx", "An_NELIn", "An_NEL",
    "An_NEL_GE", "An_NEL_DE", "An_MEBal", "An_NELBal", "An_NEm_MEIn", "Body_NE_MEIn", "An_MPUse_MEReq",
    "Ur_DEout_DE", "Mlk_Prod_NEalow", "An_NEm_DEIn", "Frm_NE_DEIn", "Gest_NE_DEIn", "Rsrv_NE_DEIn"};

class NasemReference : public ::testing::TestWithParam<const char*> {};

TEST_P(NasemReference, AgreesWithThePublishedOutputs) {
  // The published cases are reference data beside the repository, not part of it: a checkout without
  // them (a bare CI clone) has nothing to compare with.
  if (!std::filesystem::is_directory(nasem_data_dir())) GTEST_SKIP() << "no NASEM reference data at " << nasem_data_dir();
  const NasemCase c = run_nasem_case(GetParam());
  ASSERT_EQ(c.model->end, NasemRunEnd::Ran);
  const Json& outputs = c.json["output"]["output_data"];
  const bool calf = c.model->in.An_StatePhys == "Calf";
  const std::map<std::string, double> differences =
      c.empty_cells ? empty_cell_differences(GetParam()) : std::map<std::string, double>{};
  auto difference = [&](const std::string& name) {
    const auto it = differences.find(name);
    return it == differences.end() ? 0.0 : it->second;
  };
  std::ostringstream misses;
  int compared = 0;
  auto check = [&](const std::string& name, double got, double want, double tolerance) {
    ++compared;
    // The published outputs are rounded to four decimals.
    if (std::fabs(got - want) > std::max(tolerance * std::fabs(want), 6e-5)) {
      misses << name << ": " << got << " published " << want << "\n";
    }
  };
  static const auto kNames = published_names();
  for (const std::string& name : NASEM_2020::value_names()) {
    if (kNotCompared.count(name)) continue;
    // Without milk our milk NE is that of the default lactose; the published model reports 0.
    if (name == "Trg_MilkNE" && c.model->in.Trg_MilkProd == 0) continue;
    const auto renamed = kNames.find(name);
    const Json* expected = published(outputs, renamed == kNames.end() ? name : renamed->second);
    if (!expected || expected->kind != Json::Number || std::isnan(expected->number)) continue;
    const double tolerance = calf && kCalfEnergy.count(name) ? 5e-3 : 1e-3;
    check(name, *c.model->value(name), expected->number + difference(name), tolerance);
  }
  const Json& aa = c.json["output"]["aa_values"];
  const Json& arrays = c.json["output"]["arrays"];
  for (const auto& [family, pattern] : kAminoAcidFamilies) {
    const Json* list = aa.find(family);
    if (!list) list = arrays.find(family);
    if (!list) continue;
    for (std::size_t a = 0; a < 10 && a < list->items.size(); ++a) {
      if (list->items[a].kind != Json::Number) continue;
      std::string name = pattern;
      name.replace(name.find('@'), 1, kNasemAminoAcids[a]);
      check(name, *c.model->value(name), list->items[a].number + difference(name), calf ? 5e-3 : 1e-3);
    }
  }
  EXPECT_GT(compared, 100);
  EXPECT_EQ(misses.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, NasemReference,
                         ::testing::Values("Inf_Arterial.json", "demo_end_to_end_test.json",
                                           "dry_cow_late_gestation.json", "jersey_replacement_heifer.json",
                                           "lactating_cow_dim_015.json", "young_calf.json"),
                         [](const auto& info) {
                           std::string name = info.param;
                           name = name.substr(0, name.find('.'));
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = 'X';
                           }
                           return name;
                         });

}  // namespace
}  // namespace zelk::nasem::test

namespace zelk::nasem::test {
namespace {

// The diet's undegraded protein is the published sum over the feeds, not the diet-level alternative;
// the calf's liquid-feed DE comes from the mended calf equation.
TEST(NasemReferenceFigures, DietRupAndCalfLiquidEnergy) {
  // The published cases are reference data beside the repository, not part of it: a checkout without
  // them (a bare CI clone) has nothing to compare with.
  if (!std::filesystem::is_directory(nasem_data_dir())) GTEST_SKIP() << "no NASEM reference data at " << nasem_data_dir();
  const std::pair<const char*, double> kRup[] = {
      {"Inf_Arterial.json", 0.642},         {"demo_end_to_end_test.json", 1.6105},
      {"dry_cow_late_gestation.json", 0.4763}, {"jersey_replacement_heifer.json", 0.2858},
      {"lactating_cow_dim_015.json", 2.6823}, {"young_calf.json", 0.1169}};
  for (const auto& [file, rup] : kRup) {
    const NasemCase c = run_nasem_case(file);
    EXPECT_NEAR(c.model->Dt_RUPIn, rup, 1e-3 * rup) << file;
  }
  const NasemCase calf = run_nasem_case("young_calf.json");
  EXPECT_NEAR(calf.model->Dt_DEIn_base_ClfLiq, 19.7357, 1e-3);
  EXPECT_NEAR(calf.model->An_DEIn, *calf.model->value("Dt_DEIn"), 1e-9);
  const double published = calf.json["output"]["output_data"]["An_DEIn"].number;
  EXPECT_NEAR(calf.model->An_DEIn, published, 5e-3 * published);
}

}  // namespace
}  // namespace zelk::nasem::test
