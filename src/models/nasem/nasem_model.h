// The NASEM (2021) dairy-cattle model for one animal and one hand-made ration. The constructor does
// the whole run: it builds the per-feed work tables from the ration's library records, runs the
// feed-level equations (PRE_CALCULATIONS), adds the infusions (INF_CALCULATIONS) and runs the
// animal-level pass (PST_CALCULATIONS). Its results are public members under the standard's names, so
// each stage can be checked alone against worked figures and the published reference cases.
//
// Library records carry their field names: a value is found by its column's name, never by its
// position, so a definition table whose order was edited still evaluates right (a column a record
// lacks reads 0).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/nasem/nasem_inputs.h"
#include "models/nasem/nasem_table.h"
#include "platform/dbf/dbf_types.h"

namespace zelk::nasem {

// Scalar results of the feed-level equations and the infusion step, one list per step.
#define ZELK_NASEM_SETUP_FIELDS(X)                                                                    \
  X(Const_e) X(Const_eps) X(An_AgeDryFdStart) X(An_LCT) X(An_UCT) X(An_PrePartDay) X(An_PrePartWk)   \
  X(An_LactDay_MlkPred) X(An_MBW) X(Trg_BWgain) X(Trg_BWgain_g)
#define ZELK_NASEM_FEED_FIELDS(X)                                                                     \
  X(Dt_ADF) X(Dt_NDF) X(Dt_ADF_NDF) X(En_FA) X(En_CP) X(En_NDF) X(En_NPNCP) X(En_rOM) X(En_St)         \
  X(Dt_DMIn_ClfLiq) X(Dt_MEIn_ClfLiq) X(Dt_DMIn_ClfFor) X(Dt_DMIn_ClfStrt) X(Dt_DMIn)                 \
  X(Dt_DMInSum) X(Dt_AFIn) X(Dt_NDFIn) X(Dt_NDFnfIn) X(Dt_ADFIn) X(Dt_LgIn) X(Dt_ForNDFIn)              \
  X(Dt_DigNDFIn_Base) X(Dt_ForWetIn) X(Dt_PastIn) X(Dt_ForIn) X(Dt_StIn) X(Dt_WSCIn) X(Dt_CPIn)         \
  X(Dt_CPIn_ClfLiq) X(Dt_TPIn) X(Dt_NPNCPIn) X(Dt_NPNIn) X(Dt_NPNDMIn) X(Dt_CPAIn) X(Dt_CPCIn)         \
  X(Dt_RUPBIn) X(Dt_PastSupplIn) X(Dt_RUPIn)                                                          \
  X(Dt_FAIn) X(Dt_FAhydrIn) X(Dt_C120In) X(Dt_C140In) X(Dt_C160In) X(Dt_C161In) X(Dt_C180In)           \
  X(Dt_C181tIn) X(Dt_C181cIn) X(Dt_C182In) X(Dt_C183In) X(Dt_OtherFAIn) X(Dt_AshIn) X(Dt_GEIn)         \
  X(Dt_DEIn_base_ClfLiq) X(Dt_DEIn_base_ClfDry) X(Dt_UFAIn) X(Dt_MUFAIn) X(Dt_PUFAIn) X(Dt_SatFAIn)    \
  X(Dt_rOMIn) X(Dt_OMIn) X(Dt_DM) X(Dt_ForNDF) X(Dt_WSC) X(Dt_rOM) X(Dt_FA) X(Dt_CP) X(Dt_ForWet)      \
  X(Dt_ForDM)
#define ZELK_NASEM_MINERAL_FIELDS(X)                                                                  \
  X(Dt_CaIn) X(Dt_PIn) X(Dt_NaIn) X(Dt_MgIn) X(Dt_MgIn_min) X(Dt_KIn) X(Dt_ClIn) X(Dt_SIn) X(Dt_CoIn)  \
  X(Dt_CrIn) X(Dt_CuIn) X(Dt_FeIn) X(Dt_IIn) X(Dt_MnIn) X(Dt_SeIn) X(Dt_ZnIn) X(Dt_VitAIn)            \
  X(Dt_VitDIn) X(Dt_VitEIn) X(Dt_CholineIn) X(Dt_BiotinIn) X(Dt_NiacinIn) X(Dt_B_CaroteneIn)          \
  X(Dt_Ca) X(Dt_P) X(Dt_Na) X(Dt_Mg) X(Dt_K) X(Dt_Cl) X(Dt_S) X(Dt_Co) X(Dt_Cr) X(Dt_Cu) X(Dt_Fe)      \
  X(Dt_I) X(Dt_Mn) X(Dt_Se) X(Dt_Zn) X(Dt_VitA) X(Dt_VitD) X(Dt_VitE) X(Dt_Choline) X(Dt_Biotin)      \
  X(Dt_Niacin) X(Dt_B_Carotene)
#define ZELK_NASEM_INFUSION_FIELDS(X)                                                                 \
  X(Inf_DMIn) X(Inf_StIn) X(Inf_NDFIn) X(Inf_ADFIn) X(Inf_GlcIn) X(Inf_CPIn) X(Inf_NPNCPIn)            \
  X(Inf_FAIn) X(Inf_AshIn) X(Inf_AcetIn) X(Inf_PropIn) X(Inf_ButrIn) X(Inf_CPARumIn) X(Inf_CPBRumIn)  \
  X(Inf_CPCRumIn) X(Inf_TPIn) X(Inf_OMIn) X(Inf_KdCPB) X(Inf_dcRUP)                                   \
  X(InfRum_DMIn) X(InfRum_CPIn) X(InfRum_NPNCPIn) X(InfRum_StIn) X(InfRum_NDFIn) X(InfRum_ADFIn)      \
  X(InfRum_FAIn) X(InfRum_GlcIn) X(InfRum_AcetIn) X(InfRum_PropIn) X(InfRum_ButrIn) X(InfRum_AshIn)  \
  X(InfRum_CPAIn) X(InfRum_CPBIn) X(InfRum_CPCIn)                                                     \
  X(InfSI_DMIn) X(InfSI_CPIn) X(InfSI_NPNCPIn) X(InfSI_StIn) X(InfSI_GlcIn) X(InfSI_NDFIn)            \
  X(InfSI_ADFIn) X(InfSI_FAIn) X(InfSI_AcetIn) X(InfSI_PropIn) X(InfSI_ButrIn) X(InfSI_AshIn)        \
  X(InfSI_TPIn) X(InfArt_DMIn) X(InfArt_CPIn) X(InfArt_TPIn)                                          \
  X(An_DMIn) X(An_DMIn_BW) X(An_StIn) X(An_St) X(An_rOMIn) X(An_NDFIn) X(An_NDF) X(An_ADFIn) X(An_ADF) \
  X(An_CPIn) X(An_CPIn_g) X(An_CP) X(An_NIn_g) X(An_TPIn) X(An_FAIn) X(An_FA) X(An_AshIn) X(An_Ash)    \
  X(Rum_dcNDF) X(Rum_dcSt) X(Rum_DigNDFIn) X(Rum_DigStIn)

// Results of the animal-level pass that outlive it, in stage order.
#define ZELK_NASEM_DIGESTION_FIELDS(X)                                                                \
  X(An_WaIn_Lact) X(An_WaIn_Dry) X(An_WaIn)                                                           \
  X(Fe_rOMend) X(An_DigrOMaIn) X(An_DigrOMtIn) X(TT_dcDtSt_Base) X(TT_dcDtSt) X(An_DigStIn)            \
  X(TT_dcNDF_Base) X(TT_dcNDF) X(An_DigNDFIn) X(An_DigNDF)                                            \
  X(An_RUPIn) X(An_RUP) X(An_idRUPIn) X(An_idRUP) X(Dt_RDPIn) X(An_RDPIn) X(An_RDP)                    \
  X(Du_MiCP) X(An_RDPbal_g) X(Du_idMiTP)                                                              \
  X(Fe_CPend_g) X(Fe_CPend) X(Fe_NPend_g) X(An_DigCPaIn) X(An_DigCPtIn) X(An_MPIn) X(An_MPIn_g) X(An_MP) \
  X(An_DigFAIn) X(An_dcFA)                                                                            \
  X(Fe_OMend) X(An_OMIn) X(An_DigOMaIn) X(An_DigOMtIn) X(An_GEIn) X(An_DEStIn) X(An_DErOMIn)          \
  X(An_DENDFIn) X(An_DECPIn) X(An_DENPNCPIn) X(An_DEFAIn) X(Dt_DEIn) X(An_DEIn) X(En_DigOMt) X(An_DE)  \
  X(An_DENonProtIn)                                                                                   \
  X(Dt_GasEOut) X(An_GasEOut) X(An_GasE_DMIn) X(An_GasE_GEIn) X(An_GasE_DEIn)

// Values of the animal-level pass that later stages read but the report does not.
#define ZELK_NASEM_DIGESTION_WORK(X)                                                                  \
  X(En_Acet) X(En_Prop) X(En_Butr)                                                                    \
  X(Fe_rOMend_DMI) X(Dt_DigStIn_Base) X(Dt_DigrOMtIn) X(Dt_DigrOMaIn) X(Dt_DigStIn) X(Fe_rOM) X(Fe_St) \
  X(Dt_DigNDFIn) X(Dt_DigNDF) X(Fe_NDF)                                                               \
  X(Dt_idRUPIn) X(InfRum_fCPA_RUP) X(InfRum_KpCP) X(InfRum_RUPIn) X(InfRum_RUP_CP) X(InfRum_idRUPIn)  \
  X(InfSI_idTPIn) X(SI_dcNPNCP) X(InfSI_idCPIn) X(Inf_idCPIn) X(InfRum_RDPIn) X(An_RDPIn_g)           \
  X(MiN_VmInt) X(MiN_VmRDPSlp) X(MiN_KmNDF) X(MiN_KmSt) X(MiTP_MiCP) X(Du_dcMiCP) X(An_RDPIn_MiNmax)  \
  X(MiN_Vm) X(MiN_Sat_g) X(MiN_Lin_g) X(MiN_Hyp_g) X(MiN_g) X(Du_MiCP_g) X(Du_MiTP_g) X(Du_EndCP_g)   \
  X(Du_idMiCP_g) X(Du_idMiCP) X(Du_idMiTP_g)                                                          \
  X(Fe_CPend_ClfLiq) X(Fe_NPend) X(Fe_MiCP) X(Fe_RUP) X(Dt_dcCP_ClfDry) X(Dt_dcCP_ClfLiq) X(Fe_CP)     \
  X(Dt_DigCPaIn) X(Dt_DigCPtIn) X(An_DigTPaIn_Fe)                                                     \
  X(TT_dcFA_Base) X(TT_dcFA_Supp) X(TT_dcFA_ClfDryFd)                                                 \
  X(Dt_DigFAIn) X(Dt_DigC160In) X(Dt_DigC183In) X(Inf_DigFAIn) X(Fe_FAOut)                            \
  X(Fe_OMOut) X(Dt_DEStIn) X(Dt_DErOMIn) X(Dt_DENDFIn) X(Dt_DECPIn) X(Dt_DENPNCPIn) X(Dt_DETPIn)      \
  X(Dt_DEFAIn) X(An_DETPIn) X(Inf_DEAcetIn) X(Inf_DEPropIn) X(Inf_DEButrIn)                           \
  X(Dt_GasEOut_Lact) X(Dt_GasEOut_Heif) X(Dt_GasEOut_Dry) X(An_GasEOut_Lact) X(An_GasEOut_Heif)       \
  X(An_GasEOut_Dry)

#define ZELK_NASEM_FIELD_LISTS(X)                                                                     \
  ZELK_NASEM_SETUP_FIELDS(X) ZELK_NASEM_FEED_FIELDS(X) ZELK_NASEM_MINERAL_FIELDS(X)                  \
  ZELK_NASEM_INFUSION_FIELDS(X) ZELK_NASEM_DIGESTION_FIELDS(X)

// The working record of the animal-level pass: every value 0 when the pass starts.
struct NasemWork {
#define ZELK_NASEM_MEMBER(name) double name = 0.0;
  ZELK_NASEM_DIGESTION_WORK(ZELK_NASEM_MEMBER)
#undef ZELK_NASEM_MEMBER
};

// The ration as the window passes it: NASEM library records with the names of their fields.
struct NasemFeedRows {
  std::vector<std::string> fields;
  std::vector<std::vector<DbfValue>> rows;
};

// How a run ended. Only Ran computes anything.
enum class NasemRunEnd {
  Ran,
  DefinitionsMissing,  // the nutrient-definition table gave no column
  CountMismatch,       // dry-matter amounts and feed records differ in number
  NoShares,            // the dry-matter amounts sum to 0
};

// The abbreviations of NASEMBMDESC.DBF in record order, trimmed, empty ones left out; nothing when the
// table cannot be opened (its opener has told the user).
std::optional<std::vector<std::string>> nasem_definition_names();

class NASEM_2020 {
 public:
  // A model with every member at its starting value, for checking one step alone.
  NASEM_2020() = default;
  // The whole run. `definitions` are the nutrient-definition abbreviations naming the feed table's
  // nutrient columns; `dm_amounts` only count by their proportions; `prices` replace the library's.
  NASEM_2020(const NasemInputs& inputs, const NasemFeedRows& feeds, const std::vector<std::string>& definitions,
             double total_dm, const std::vector<double>& dm_amounts, const std::vector<double>& prices);

  // Steps of the run, in their order; each reads what the steps before it left.
  bool CREATE_FD_SERVER(const NasemFeedRows& feeds, const std::vector<std::string>& definitions);
  bool CREATE_INF_SERVER();
  void SET_UP();
  void PRE_CALCULATIONS();
  void INF_CALCULATIONS();
  void PST_CALCULATIONS();

  // A feed's base DE (Mcal/kg DM): six categories replace the library's value by an equation.
  static double category_de_base(const std::string& category, double library, double fa, double cp, double ash,
                                 double rup, double rdp, double dc_rup, double dc_fa, double npn);

  // The stages of the animal-level pass, in the pass's order.
  void pass_frame();
  void pass_tract_digestion();
  void pass_rumen_protein();
  void pass_microbial_protein();
  void pass_metabolisable_protein();
  void pass_feed_fa_digestibility();
  void pass_fa_digestion();
  void pass_digestible_energy();
  void pass_gaseous_energy();

  // A result by its standard name (a field of the model or a value of the last pass); nothing when
  // the model has no such value.
  std::optional<double> value(std::string_view name) const;
  // Every name value() knows, fields first.
  static std::vector<std::string_view> value_names();

  // Feed type tests, on the category text trimmed.
  bool is_calf() const { return in.An_StatePhys == "Calf"; }
  std::string category(std::size_t feed) const { return feed_text(feed, "Fd_Categry"); }
  // A text cell of the feed table, trimmed of blanks.
  std::string feed_text(std::size_t feed, std::string_view column) const;
  // The heats of combustion of the nutrient classes, Mcal/kg.
  void set_heats_of_combustion();

  NasemRunEnd end = NasemRunEnd::Ran;
  NasemInputs in;

  // Work tables: the feed table (library and derived columns), the intake table (daily amounts per
  // feed) and the infusion table (seven sites, the first one read).
  NasemTable OFDSERVER{false};
  NasemTable OFDINSERVER{true};
  NasemTable OINFSERVER{true};
  std::vector<double> Fd_DMInpList;
  std::vector<double> prices;

  // Target efficiencies of His ... Val, then of metabolisable protein; the imbalance weights.
  std::array<double, 10> Trg_AAEff{0.75, 0.71, 0.73, 0.72, 0.73, 0.6, 0.64, 0.86, 0.74, 0.69};
  std::array<double, 10> f_Imb{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

#define ZELK_NASEM_MEMBER(name) double name = 0.0;
  ZELK_NASEM_FIELD_LISTS(ZELK_NASEM_MEMBER)
#undef ZELK_NASEM_MEMBER

  NasemWork W;

 private:
  std::size_t feeds() const { return OFDSERVER.rows(); }
  double fd(std::size_t k, std::string_view name) const { return OFDSERVER.get(k, name); }
  double fin(std::size_t k, std::string_view name) const { return OFDINSERVER.get(k, name); }
  double inf(std::string_view name) const { return OINFSERVER.get(0, name); }
};

// The amino acids in the order every table of the model uses.
inline constexpr std::array<const char*, 10> kNasemAminoAcids{"Arg", "His", "Ile", "Leu", "Lys",
                                                              "Met", "Phe", "Thr", "Trp", "Val"};

}  // namespace zelk::nasem
