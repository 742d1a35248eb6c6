// The hand-over of an animal model's requirement rows into the nutrient rows of the active problem.
//
// A problem with more than two nutrient rows takes the model's limits by nutrient name (after a question
// when limits exist: "No" leaves everything as it was); a problem with at most two rows takes the model's
// rows in their place, and its feeds, ratios, groups, membership and matrix are emptied. Everything the
// model leaves for the problem (its animal description, its tag, the beef model's NE and its inputs) is
// committed together with the rows, never after a "No".
//
// The models are reached through their registry (models/requirement_models.h). Until a family is
// registered its estimate says so in a notice (kModelNotAvailableText).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/problem/active_problem.h"
#include "models/requirement_models.h"
#include "platform/channel/user_channel.h"

namespace zelk {


// Said, with the row's name, when a model row holds no finite number (the model met inputs its
// equations do not take); the problem is left as it was.
inline constexpr const char* kNotANumberText =
    "The requirement estimate gave no usable value; nothing was transferred.\nCheck the animal's description. "
    "Row: ";

inline constexpr const char* kAddFeedsAgainText = "Add the feed ingredients again...";

// One hand-over member: the method that runs it and its question.
struct HandoverMember {
  const char* method;
  RequirementModelKind model;
  const char* question;
  // INRA libraries made before may spell some keys in mixed case ("Ca", "VitA"): their member matches
  // names without regard to letter case.
  bool any_case = false;
  // Said after a replace that emptied the feed rows.
  const char* feeds_again_text = kAddFeedsAgainText;
  // The caption of the question box.
  const char* caption = "Warning...";
};

inline constexpr const char* kQuestion1 =
    "You have conducted new cattle nutrient requirement estimation...\nSubstitute for available needs?\n\n"
    "NOTE: Valid only for animals of the same type and standard nutrient names.";
inline constexpr const char* kQuestion2 =
    "You have conducted new cattle Nutrient requirement estimation calculations...\nSubstitute for current "
    "needs?\n\nNOTE: Valid only for animals of the same type and standard nutrient names.\nAlso, remove other "
    "limits (FI, NR and FIG) before solving...";
inline constexpr const char* kQuestion3 =
    "You have conducted new cattle Nutrient requirement estimation...\nSubstitute for available needs?\n\n"
    "NOTE: Only animals of the same type and standard nutrient names are valid.";

inline constexpr HandoverMember kNUTREQESTDC{"NUTREQESTDC", RequirementModelKind::NUTREQESTIMATE, kQuestion1};
inline constexpr HandoverMember kNUTREQESTDC01{"NUTREQESTDC01", RequirementModelKind::NRDAIRYCATLE01, kQuestion1};
inline constexpr HandoverMember kNUTREQESTBC{"NUTREQESTBC", RequirementModelKind::NR_BEEF_CATLE, kQuestion2};
inline constexpr HandoverMember kINRA_NREQEST_SA{"INRA_NREQEST_SA", RequirementModelKind::INRA, kQuestion3,
                                                    true};

// The members a nutrient window runs: the NRC models of the model choice (ISTYPE 1, 2, 3) and INRA.
// The windows differ only in the words of their questions.
struct HandoverSet {
  const HandoverMember* nrc[3];
  const HandoverMember* inra;
};
inline constexpr HandoverSet kNutrientWindowHandovers{{&kNUTREQESTDC, &kNUTREQESTDC01, &kNUTREQESTBC},
                                                      &kINRA_NREQEST_SA};

// The nutrient entry window's members: one opening and note, the question of each model in its own words.
inline constexpr HandoverMember kEntryNUTREQESTDC{
    "NUTREQESTDC", RequirementModelKind::NUTREQESTIMATE,
    "You have conducted new cattle Nutrient requirement estimation calculations...\nSubstitute for current "
    "needs?\n\nNOTE: Only animals of the same type and standard nutrient names are valid."};
inline constexpr HandoverMember kEntryNUTREQESTDC01{
    "NUTREQESTDC01", RequirementModelKind::NRDAIRYCATLE01,
    "You have conducted new cattle Nutrient requirement estimation calculations...\nSubstitute with available "
    "nutrient needs?\n\nNOTE: Only animals of the same type and standard nutrient names are valid.",
    false, kAddFeedsAgainText, "Warning.."};
inline constexpr HandoverMember kEntryNUTREQESTBC{
    "NUTREQESTBC", RequirementModelKind::NR_BEEF_CATLE,
    "You have conducted new cattle Nutrient requirement estimation calculations...\nSubstitute with available "
    "needs?\n\nNOTE: Only animals of the same type and standard nutrient names are valid."};
inline constexpr HandoverMember kEntryINRA_NREQEST_SA{
    "INRA_NREQEST_SA", RequirementModelKind::INRA,
    "You have conducted Ruminant Nutrient requirement estimation calculations...\nSubstitute for available "
    "needs?\n\nNOTE: Only animals of the same type and standard nutrient names are valid.",
    true};
inline constexpr HandoverSet kNutrientEntryHandovers{{&kEntryNUTREQESTDC, &kEntryNUTREQESTDC01, &kEntryNUTREQESTBC},
                                                     &kEntryINRA_NREQEST_SA};

// The nutrients-and-ratios window's members.
inline constexpr const char* kDualQuestionNrc =
    "You have conducted new cattle nutrient requirement estimation calculations...\nSubstitute for available "
    "needs?\n\nNOTE: Valid only for animals of the same type and standard nutrient names.";
inline constexpr const char* kDualQuestionBeef =
    "You have conducted new cattle Nutrient requirement estimation calculations...\nSubstitute for available "
    "needs?\n\nNOTE: Valid only for animals of the same type and standard nutrient names.\nAlso, remove other "
    "limits (FI, NR and FIG) before solving...";
inline constexpr const char* kDualQuestionInra =
    "You have conducted new cattle Nutrient requirement estimation calculations..\nSubstitute with available "
    "needs?\n\nNOTE: Only animals of the same type and standard nutrient names are valid.";
inline constexpr const char* kReAddFeedsText = "Re-add feed ingredients...";
inline constexpr HandoverMember kDualNUTREQESTDC{"NUTREQESTDC", RequirementModelKind::NUTREQESTIMATE,
                                                 kDualQuestionNrc};
inline constexpr HandoverMember kDualNUTREQESTDC01{"NUTREQESTDC01", RequirementModelKind::NRDAIRYCATLE01,
                                                   kDualQuestionNrc};
inline constexpr HandoverMember kDualNUTREQESTBC{"NUTREQESTBC", RequirementModelKind::NR_BEEF_CATLE,
                                                 kDualQuestionBeef};
inline constexpr HandoverMember kDualINRA_NREQEST_SA{"INRA_NREQEST_SA", RequirementModelKind::INRA,
                                                     kDualQuestionInra, true, kReAddFeedsText};
inline constexpr HandoverSet kDualWindowHandovers{{&kDualNUTREQESTDC, &kDualNUTREQESTDC01, &kDualNUTREQESTBC},
                                                  &kDualINRA_NREQEST_SA};

// The four-pane window's members.
inline constexpr const char* kCompactQuestionNrc89 =
    "You have conducted new cattle Nutrient (BM) requirement estimation calculations...\nSubstitute for available "
    "needs?\n\nNOTE: Only animals of the same type and standard nutrient names are valid.";
inline constexpr const char* kCompactQuestionNrc01 =
    "You have conducted new cattle Nutrient requirement estimation calculations...\nSubstitute with available "
    "needs?\n\nNOTE: Valid only for animals of the same type and standard nutrient names.";
inline constexpr const char* kCompactQuestionOthers =
    "You have conducted new cattle Nutrient requirement estimation calculations...\nSubstitute for available "
    "needs?\n\nNOTE: Only animals of the same type and standard nutrient names are valid.";
inline constexpr const char* kCompactQuestionBeef =
    "You have conducted new cattle Nutrient requirement estimation calculations...\nSubstitute for available "
    "needs?\n\nNOTE: Only animals of the same type and standard nutrient names are valid.\nAlso, remove other "
    "limits (FI, NR and FIG) before solving...";
inline constexpr HandoverMember kCompactNUTREQESTDC{"NUTREQESTDC", RequirementModelKind::NUTREQESTIMATE,
                                                    kCompactQuestionNrc89};
inline constexpr HandoverMember kCompactNUTREQESTDC01{"NUTREQESTDC01", RequirementModelKind::NRDAIRYCATLE01,
                                                      kCompactQuestionNrc01};
inline constexpr HandoverMember kCompactNUTREQESTBC{"NUTREQESTBC", RequirementModelKind::NR_BEEF_CATLE,
                                                    kCompactQuestionBeef};
inline constexpr HandoverMember kCompactINRA_NREQEST_SA{"INRA_NREQEST_SA", RequirementModelKind::INRA,
                                                        kCompactQuestionOthers, true};
inline constexpr HandoverSet kCompactWindowHandovers{
    {&kCompactNUTREQESTDC, &kCompactNUTREQESTDC01, &kCompactNUTREQESTBC}, &kCompactINRA_NREQEST_SA};

// The NRC member of a model choice (ISTYPE 1, 2, 3), none for 0 or another value.
const HandoverMember* nrc_member(int istype, const HandoverSet& set = kNutrientWindowHandovers);

enum class HandoverOutcome {
  Unavailable,  // no model of this family in this version (a notice said so)
  Refused,      // a model row was not a finite number: nothing was handed over (a notice said so)
  Cancelled,    // the model's dialogs were cancelled
  Declined,     // "No" to the question
  Merged,
  Replaced
};

inline bool rows_taken(HandoverOutcome o) { return o == HandoverOutcome::Merged || o == HandoverOutcome::Replaced; }

// Hands `result` over into `problem` as `member` does: merge or replace, then completion (flags, the
// description, the tag, NE and inputs; "Add the feed ingredients again..." after a replace that emptied
// feeds).
HandoverOutcome hand_over(const RequirementModelResult& result, const HandoverMember& member, WindowHandle owner,
                          ActiveProblem& problem = active_problem());

// Runs the member's model in row mode and hands its rows over.
HandoverOutcome run_handover(const HandoverMember& member, WindowHandle owner,
                             ActiveProblem& problem = active_problem());

// The ration adjustment data after a solve of an NRC 2001 dairy or NRC beef ration: TDN (and for the
// dairy model EE and roughage NDF) in per cent of the dry-matter intake. `levels` are the solution texts
// of the nutrient rows (the grid's BMACOZUM), parallel to AAKTBMADI. Empty unless a solve has run and
// the model tag is one of the two. `roughage` tells whether a feed is a roughage by its library group;
// nothing when the library could not be opened (the roughage NDF row is then left out). Nothing at all
// (no window either) without a solve or for another model.
using AdjustmentRow = std::pair<std::string, std::string>;
using RoughageGroups = std::optional<std::vector<std::string>>;
std::optional<std::vector<AdjustmentRow>> ration_adjustment_data(const std::vector<std::string>& levels,
                                                  const std::function<RoughageGroups()>& feed_groups,
                                                  const ActiveProblem& problem = active_problem());

// The library groups of the problem's feeds, read from the operation's MATKUMAD7.DBF (nothing, after the
// opener's message, when it cannot be opened).
RoughageGroups library_feed_groups(const ActiveProblem& problem = active_problem());

inline constexpr const char* kTdnRateLabel = "Ration TDN Rate (% DMI)";
inline constexpr const char* kEeRateLabel = "Ration EE Rate (% DMI)";
inline constexpr const char* kNdfRateLabel = "Roughage NDF Ratio (% DMI)";

}  // namespace zelk
