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
#include "models/nasem/nasem_report_table.h"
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

// Results of the later stages of the pass: minerals, milk, gestation, gain, requirements, excretion.
#define ZELK_NASEM_PRODUCTION_FIELDS(X)                                                               \
  X(Abs_CaIn) X(Abs_PIn) X(Abs_NaIn) X(Abs_KIn) X(Abs_ClIn) X(Abs_CoIn) X(Abs_CuIn) X(Abs_FeIn)        \
  X(Abs_MnIn) X(Abs_ZnIn) X(Dt_acMg) X(Abs_MgIn)                                                      \
  X(Scrf_CP_g) X(Scrf_NP_g) X(Ur_NPend_g)                                                             \
  X(MlkNP_Int) X(MlkNP_kBW) X(MlkNP_kDigNDF) X(MlkNP_kDENonProt) X(Abs_EAASq_MlkNP) X(MlkNP_kEAASq)    \
  X(Abs_OthAA_g) X(MlkNP_kOthAA) X(MlkNP_MlkNPmx) X(Mlk_NP_g) X(Trg_Mlk_NP_g) X(Trg_Mlk_NP)            \
  X(Trg_Mlk_Fat) X(Mlk_Fat) X(Mlk_Prod)                                                               \
  X(Gest_CPgain_g) X(Gest_NPgain_g) X(Gest_REgain)                                                    \
  X(An_BWmature_empty) X(An_BWGain) X(Frm_NPGain_g) X(Frm_CPGain_g) X(Rsrv_NPGain_g) X(Rsrv_CPGain_g)  \
  X(An_NPUse_g_Trg) X(An_NPUse_g) X(An_CPUse_g) X(An_Nprod_g) X(An_Nprod_NIn) X(Trg_MPEff)             \
  X(Fe_MPendUse_g_Trg) X(Scrf_MPUse_g_Trg) X(Ur_MPendUse_g) X(Frm_MPUse_g_Trg) X(Rsrv_MPUse_g_Trg)    \
  X(Body_MPUse_g_Trg) X(Gest_MPUse_g_Trg) X(Mlk_MPUse_g_Trg) X(An_MPUse_g_Trg) X(An_MPBal_g_Trg)      \
  X(An_MPEff_Trg) X(An_MPEff) X(Fe_MPendUse_g) X(Scrf_MPUse_g) X(Mlk_MPUse_g) X(An_MPUse_g)           \
  X(An_MPBal_g) X(Mlk_Prod_MPalow)                                                                    \
  X(Ur_Nout_g) X(Ur_DEout) X(Ur_DEout_DMI) X(Ur_DEout_GE) X(Ur_DEout_DE) X(K_DE_ME_ClfDry) X(An_MEIn)  \
  X(An_ME) X(An_ME_GE) X(An_ME_DE) X(An_NELIn) X(An_NEL) X(An_NEL_GE) X(An_NEL_DE) X(An_NEL_ME)        \
  X(An_MPIn_MEIn)                                                                                     \
  X(An_NEmReq_Base) X(An_NEmReq_Env) X(An_NEmReq_Graze) X(An_NEmReq_Act) X(K_MEm) X(K_MElact)         \
  X(K_MEfrm) X(K_MErsrv) X(K_MEgest)                                                                  \
  X(An_MEmReq) X(An_NEm_MEIn) X(An_NEm_DEIn) X(Gest_MEReq) X(Gest_NELReq) X(Gest_NE_DEIn)             \
  X(Rsrv_NE_DEIn) X(Frm_NE_DEIn) X(Rsrv_MEReq) X(Frm_MEReq) X(Body_MEReq) X(Rsrv_NELReq) X(Frm_NELReq) \
  X(Body_NE_MEIn) X(Trg_MilkLac) X(Trg_MilkNE) X(Trg_ECM) X(Mlk_Prod_NEalow) X(Mlk_NEOut) X(Mlk_MEReq) \
  X(Mlk_NE_DEIn) X(An_MEReq) X(An_MEBal) X(An_NELBal) X(An_MPUse_MEReq)
#define ZELK_NASEM_MINERAL_REQ_FIELDS(X)                                                              \
  X(Fe_CaMaint) X(Body_CaReq) X(Gest_CaReq) X(Mlk_CaReq) X(An_CaReq) X(An_CaBal) X(An_CaRetain)        \
  X(Fe_PMaint) X(Ur_PMaint) X(Body_PReq) X(Gest_PReq) X(Mlk_PReq) X(An_PReq) X(An_PBal) X(An_PRetain)  \
  X(Fe_MgMaint) X(Ur_MgMaint) X(Body_MgReq) X(Gest_MgReq) X(Mlk_MgReq) X(An_MgReq) X(An_MgBal)         \
  X(An_MgRetain) X(Fe_NaMaint) X(Body_NaReq) X(Gest_NaReq) X(Mlk_NaReq) X(An_NaReq) X(An_NaBal)        \
  X(An_NaRetain) X(Fe_ClMaint) X(Body_ClReq) X(Gest_ClReq) X(Mlk_ClReq) X(An_ClReq) X(An_ClBal)        \
  X(An_ClRetain) X(Fe_KMaint) X(Ur_KMaint) X(Body_KReq) X(Gest_KReq) X(Mlk_KReq) X(An_KReq) X(An_KBal) \
  X(An_KRetain) X(An_SReq) X(An_SBal)                                                                 \
  X(An_CoReq) X(An_CoBal) X(An_CuMaint) X(Body_CuReq) X(Gest_CuReq) X(Mlk_CuReq) X(An_CuReq)          \
  X(An_CuBal) X(An_CuRetain) X(Body_FeReq) X(Gest_FeReq) X(Mlk_FeReq) X(An_FeReq) X(An_FeBal)          \
  X(An_FeRetain) X(An_MnMaint) X(Body_MnReq) X(Gest_MnReq) X(Mlk_MnReq) X(An_MnReq) X(An_MnBal)        \
  X(An_MnRetain) X(An_ZnMaint) X(Body_ZnReq) X(Gest_ZnReq) X(Mlk_ZnReq) X(An_ZnReq) X(An_ZnBal)        \
  X(An_ZnRetain) X(An_IReq) X(An_IBal) X(An_SeReq) X(An_SeBal) X(Dt_DCAD) X(An_VitAReq) X(An_VitABal) \
  X(An_VitDReq) X(An_VitDBal) X(An_VitEReq) X(An_VitEBal) X(Dt_acCa) X(Dt_acP) X(Dt_acNa) X(Dt_acK)    \
  X(Dt_acCl) X(Dt_acCo) X(Dt_acCu) X(Dt_acFe) X(Dt_acMn) X(Dt_acZn) X(Dt_CaReqDens) X(Dt_PReqDens)     \
  X(Dt_MgReqDens) X(Dt_KReqDens) X(Dt_NaReqDens) X(Dt_ClReqDens) X(Dt_SReqDens) X(Dt_CoReqDens)        \
  X(Dt_CuReqDens) X(Dt_FeReqDens) X(Dt_IReqDens) X(Dt_MnReqDens) X(Dt_SeReqDens) X(Dt_ZnReqDens)       \
  X(Dt_VitAReqDens) X(Dt_VitDReqDens) X(Dt_VitEReqDens) X(An_FeMaint)                                 \
  X(CH4_Out_g) X(CH4_Out_L) X(CH4_g_Milk) X(CH4_L_Milk) X(Man_Out) X(Man_VolSld) X(Man_VolSld_Milk)   \
  X(Man_NOut_g) X(Man_CaOut_g) X(Man_POut_g) X(Man_MgOut_g) X(Man_KOut_g) X(Man_NaOut_g) X(Man_ClOut_g) \
  X(Man_CuOut_mg) X(Man_FeOut_mg) X(Man_MnOut_mg) X(Man_ZnOut_mg) X(An_CaRetain_Abs) X(An_PRetain_Abs) \
  X(An_MgRetain_Abs) X(An_KRetain_Abs) X(An_NaRetain_Abs) X(An_ClRetain_Abs) X(An_CuRetain_Abs)        \
  X(An_FeRetain_Abs) X(An_MnRetain_Abs) X(An_ZnRetain_Abs) X(Man_WaOut) X(An_WaIn_Milk)                \
  X(Man_WaOut_Milk) X(MlkNP_DENonProt_g) X(MlkNP_DigNDF_g) X(MlkNP_EAASq_g) X(MlkNP_OthAA_g)

// Working values of the later stages.
#define ZELK_NASEM_PRODUCTION_WORK(X)                                                                 \
  X(Abs_EAA_g) X(Abs_NEAA_g) X(Abs_EAASq_HILKM) X(Abs_EAASq_RHILKM) X(Abs_EAASq_HILKMT) X(Body_NP_CP)  \
  X(Ur_Nend_g) X(Ur_MeHisEnd_g) X(Mlk_NP) X(Mlk_CP_g) X(MlkNP_Set) X(MlkNP_kNEAA) X(MlkNP_RHAScale)    \
  X(Mlk_NPmx) X(An_DIM_MlkPred) X(Mlk_FatPred_g) X(Trg_Mlk_Fat_g) X(Mlk_Fat_g) X(Mlk_ProdPred)        \
  X(An_Preg) X(Uter_WtPart) X(GrUter_WtPart) X(Uter_Wt) X(GrUter_Wt) X(Uter_BWgain) X(GrUter_BWgain)   \
  X(Conc_BWgain) X(Gest_NPuse_g) X(Gest_CPuse_g)                                                      \
  X(An_BWnp) X(An_GutFill_BWmature) X(An_GutFill_BW) X(An_GutFill_Wt) X(An_BW_empty) X(Frm_Gain)      \
  X(Rsrv_Gain) X(Body_Gain) X(Frm_Gain_empty) X(Rsrv_Gain_empty) X(Body_Gain_empty) X(Clf_GainFactor) \
  X(FatGain_FrmGain) X(FatGain_RsrvGain) X(Frm_FatGain) X(Rsrv_FatGain) X(Body_FatGain)               \
  X(CPGain_FrmGain) X(NPGain_FrmGain) X(Frm_NPGain) X(Frm_CPGain) X(CPGain_RsrvGain) X(NPGain_RsrvGain) \
  X(Rsrv_NPGain) X(Rsrv_CPGain) X(Body_NPGain) X(Body_CPGain) X(Body_NPGain_g) X(Body_CPGain_g)        \
  X(K_MP_Trg) X(K_MPm) X(K_MPl) X(K_MPy) X(K_NPy) X(K_MPg) X(K_MPm_An) X(K_MPl_An) X(An_MPm_g_Trg)     \
  X(An_MEIn_approx) X(An_MPUse_g_TrgMin) X(An_MPShort_g) X(An_MPavail_Milk) X(Mlk_NP_MPalow_g)        \
  X(An_NEmReq_Walk) X(An_NEmReq_Topo) X(An_NEmReq) X(An_MEIn_ClfDry) X(An_ME_ClfDry) X(An_NEm_ClfDry)  \
  X(K_MEm_Clf) X(K_MEg_ClfDry) X(K_MEg_Clf) X(Body_NEGain) X(Frm_NEGain) X(Rsrv_NEGain) X(Mlk_TPFrac)  \
  X(Mlk_FatFrac) X(Mlk_NE) X(An_NELReq) X(An_CaReq_Clf) X(An_PReq_Clf) X(An_MgReq_Clf) X(An_NaReq_Clf) \
  X(An_ClReq_Clf) X(An_KReq_Clf) X(An_PMaint) X(An_MgMaint) X(An_KMaint) X(Mlk_CaConc) X(An_CuReq_Clf) \
  X(An_FeReq_Clf) X(An_MnReq_Clf) X(An_ZnReq_Clf) X(CH4_Mcal_kg) X(CH4_L_kg) X(Man_MacroOut_g)         \
  X(Man_MicroOut_mg) X(Man_MinOut_g)

// Amino-acid families: one value per amino acid (Arg ... Val), named with "@" for the code.
#define ZELK_NASEM_AA_FIELDS(X)                                                                       \
  X(Dt_AAIn_g, "Dt_@In_g") X(Dt_AARUPIn_g, "Dt_@RUPIn_g") X(Du_AAMic_g, "Du_@Mic_g")                  \
  X(Du_AAEnd_g, "Du_@End_g") X(Du_AA_g, "Du_@_g") X(Du_AA24h_g, "Du_@24h_g")                          \
  X(Dt_IdAARUPIn_g, "Dt_Id@RUPIn_g") X(Du_IdAAMic_g, "Du_Id@Mic_g") X(Abs_AA_g, "Abs_@_g")            \
  X(Scrf_AA_g, "Scrf_@_g") X(Fe_AAMet_g, "Fe_@Met_g") X(Ur_AAEnd_g, "Ur_@End_g") X(MlkNP_kAA, "MlkNP_k@") \
  X(Mlk_AA_g, "Mlk_@_g") X(Gest_AA_g, "Gest_@_g") X(Body_AAGain_g, "Body_@Gain_g")                    \
  X(An_AAUse_g, "An_@Use_g") X(Trg_EffAA, "Trg_@Eff") X(Mlk_AA_g_Trg, "Mlk_@_g_Trg")                  \
  X(An_AAUse_g_Trg, "An_@Use_g_Trg") X(Trg_AbsAA_g, "Trg_Abs@_g") X(An_AAEff, "An_@Eff")              \
  X(An_AAEff_Trg, "An_@Eff_Trg") X(MlkNP_AA_g, "MlkNP_@_g")
#define ZELK_NASEM_AA_WORK(X)                                                                         \
  X(InfRum_AARUPIn_g, "InfRum_@RUPIn_g") X(Inf_IdAAIn_g, "Inf_Id@In_g") X(Abs_AAGut_g, "Abs_@Gut_g")  \
  X(MlkNPmx_AA, "MlkNPmx_@") X(Abs_AAMx_g, "Abs_@Mx_g") X(MlkNP_AAAt10, "MlkNP_@At10")               \
  X(MlkNPmx_AARHA, "MlkNPmx_@RHA")

#define ZELK_NASEM_FIELD_LISTS(X)                                                                     \
  ZELK_NASEM_SETUP_FIELDS(X) ZELK_NASEM_FEED_FIELDS(X) ZELK_NASEM_MINERAL_FIELDS(X)                  \
  ZELK_NASEM_INFUSION_FIELDS(X) ZELK_NASEM_DIGESTION_FIELDS(X) ZELK_NASEM_PRODUCTION_FIELDS(X)       \
  ZELK_NASEM_MINERAL_REQ_FIELDS(X)

// The working record of the animal-level pass: every value 0 when the pass starts.
// The amino acids in the order every table of the model uses.
inline constexpr std::array<const char*, 10> kNasemAminoAcids{"Arg", "His", "Ile", "Leu", "Lys",
                                                              "Met", "Phe", "Thr", "Trp", "Val"};

using AaValues = std::array<double, 10>;

// Amino-acid composition of the protein pools, g per 100 g of true protein, Arg ... Val.
extern const AaValues kMilkTP, kBodyTP, kUrineEndTP, kFaecalMetTP, kScurfTP;

struct NasemWork {
#define ZELK_NASEM_MEMBER(name) double name = 0.0;
  ZELK_NASEM_DIGESTION_WORK(ZELK_NASEM_MEMBER)
  ZELK_NASEM_PRODUCTION_WORK(ZELK_NASEM_MEMBER)
#undef ZELK_NASEM_MEMBER
#define ZELK_NASEM_AA_MEMBER(name, pattern) AaValues name{};
  ZELK_NASEM_AA_WORK(ZELK_NASEM_AA_MEMBER)
#undef ZELK_NASEM_AA_MEMBER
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

class NASEM_2020 : public NasemReportTables {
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
  // The report tables, from empty; MIN_WIT_REP_ARR7 builds the mineral and vitamin tables.
  void REPORT_ARRAYS();
  void MIN_WIT_REP_ARR7();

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
  void pass_feed_amino_acids();
  void pass_rup_amino_acids();
  void pass_duodenal_amino_acids();
  void pass_digestible_amino_acids();
  void pass_absorbed_amino_acids();
  void pass_mineral_absorption();
  void pass_protein_pools();
  void pass_milk_protein();
  void pass_milk_fat_and_yield();
  void pass_gestation();
  void pass_body_gain();
  void pass_protein_use();
  void pass_mp_requirement();
  void pass_energy_supply();
  void pass_maintenance_energy();
  void pass_energy_requirements();
  void pass_macro_minerals();
  void pass_trace_minerals();
  void pass_vitamins_and_densities();
  void pass_amino_acid_use();
  void pass_excretion();
  void pass_predicted_milk();

  // A result by its standard name (a field of the model or a value of the last pass); nothing when
  // the model has no such value.
  std::optional<double> value(std::string_view name) const;
  // Every name value() knows, fields first.
  static std::vector<std::string> value_names();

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
#define ZELK_NASEM_AA_MEMBER(name, pattern) AaValues name{};
  ZELK_NASEM_AA_FIELDS(ZELK_NASEM_AA_MEMBER)
#undef ZELK_NASEM_AA_MEMBER

  NasemWork W;

 private:
  void build_animal_tables();
  void build_diet_tables();
  void build_energy_tables();
  void build_protein_tables();
  void build_environment_tables();
  void build_ingredient_mineral_tables();

  std::size_t feeds() const { return OFDSERVER.rows(); }
  double fd(std::size_t k, std::string_view name) const { return OFDSERVER.get(k, name); }
  double fin(std::size_t k, std::string_view name) const { return OFDINSERVER.get(k, name); }
  double inf(std::string_view name) const { return OINFSERVER.get(0, name); }
};


}  // namespace zelk::nasem
