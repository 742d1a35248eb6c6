/*
 * Turns one InraInputs, the variant holding one animal kind's numbers, into either requirement
 * rows or a report. inra_kind_of names the kind, inra_row_result builds the kind's model and runs
 * its requirement method, and inra_report_text asks the model for its dated report text.
 * register_inra_models stores a closure under the INRA key of requirement_models(). Each call of
 * that closure opens the dialogs and then acts on the mode it is given.
 */
#include "models/inra/inra_handover.h"

#include <utility>

namespace zelk::inra {

namespace {

// Merges the lambdas into one callable, so std::visit picks the overload that matches the
// alternative the variant holds.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Deduction guide: lets `Overloaded{...}` deduce its bases from the lambdas written in the braces.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Reads ABMREQM and AANIDESC, which are filled by the model's requirement method, so the caller
// must run that method first or the result holds whatever the constructor left there.
template <class Model>
std::optional<RequirementModelResult> rows_of(Model& model) {
  RequirementModelResult result;
  result.rows = model.ABMREQM;
  result.description = model.AANIDESC;
  return result;
}

}  // namespace

// std::visit needs a lambda for every alternative, so a new InraInputs alternative without one
// here fails to compile rather than falling through.
InraKind inra_kind_of(const InraInputs& in) {
  return std::visit(Overloaded{[](const DairyCowInputs&) { return InraKind::DairyCow; },
                               [](const BeefCowInputs&) { return InraKind::BeefCow; },
                               [](const GrowFinishInputs&) { return InraKind::GrowFinish; },
                               [](const CullCowInputs&) { return InraKind::CullCow; },
                               [](const EweInputs&) { return InraKind::Ewe; },
                               [](const LambInputs&) { return InraKind::Lamb; },
                               [](const DairyGoatInputs&) { return InraKind::DairyGoat; },
                               [](const YoungGoatInputs&) { return InraKind::YoungGoat; }},
                    in);
}

std::optional<RequirementModelResult> inra_row_result(const InraInputs& in) {
  // std::visit needs every lambda to return the same type. The dairy cow and lamb lambdas spell it
  // out; the others already return rows_of's std::optional.
  return std::visit(Overloaded{[](const DairyCowInputs& i) -> std::optional<RequirementModelResult> {
                                 INRA_DAIRY_COW m(i);
                                 m.REQ_DAIRY_CATLE();
                                 return rows_of(m);
                               },
                               [](const BeefCowInputs& i) {
                                 BEEF_COW m(i);
                                 m.REQ_BCOW();
                                 return rows_of(m);
                               },
                               [](const GrowFinishInputs& i) {
                                 INRA_GROWFINISH m(i);
                                 m.REQ_GROW_FINISH();
                                 return rows_of(m);
                               },
                               [](const CullCowInputs& i) {
                                 CULL_COW m(i);
                                 m.REQ_CCOW();
                                 return rows_of(m);
                               },
                               [](const EweInputs& i) {
                                 DAIRY_SEWE_SYSTEM m(i);
                                 m.NREQ_SEWE();
                                 return rows_of(m);
                               },
                               [](const LambInputs& i) -> std::optional<RequirementModelResult> {
                                 INRA_LAMB_REQ m(i);
                                 // A weight and gain pair missing from the lamb table gives no
                                 // rows at all, rather than rows of zeros.
                                 if (!m.found) return std::nullopt;
                                 m.NREQ_LAMB();
                                 return rows_of(m);
                               },
                               [](const DairyGoatInputs& i) {
                                 DAIRY_GOAT m(i);
                                 m.NREQ_KECI();
                                 return rows_of(m);
                               },
                               [](const YoungGoatInputs& i) {
                                 GOAT_GROW m(i);
                                 m.NREQ_GROWG();
                                 return rows_of(m);
                               }},
                    in);
}

// Each lambda builds a fresh model from the inputs. The grow-finish report also takes the
// reference animal's caption, which the dialog carried over in the inputs.
std::optional<std::string> inra_report_text(const InraInputs& in, const std::tm& now) {
  using Text = std::optional<std::string>;
  return std::visit(Overloaded{[&](const DairyCowInputs& i) -> Text { return INRA_DAIRY_COW(i).OUTPUT(now); },
                               [&](const BeefCowInputs& i) -> Text { return BEEF_COW(i).OUTPUT(now); },
                               [&](const GrowFinishInputs& i) -> Text {
                                 return INRA_GROWFINISH(i).OUTPUT(i.reference_animal, now);
                               },
                               [&](const CullCowInputs& i) -> Text { return CULL_COW(i).OUTPUT(now); },
                               [&](const EweInputs& i) -> Text { return DAIRY_SEWE_SYSTEM(i).OUTPUT(now); },
                               [&](const LambInputs& i) -> Text {
                                 const INRA_LAMB_REQ m(i);
                                 if (!m.found) return std::nullopt;
                                 return m.OUTPUT(now);
                               },
                               [&](const DairyGoatInputs& i) -> Text { return DAIRY_GOAT(i).OUTPUT(now); },
                               [&](const YoungGoatInputs& i) -> Text { return GOAT_GROW(i).OUTPUT(now); }},
                    in);
}

// The closure owns the dialog function and the clock by move; every call of it opens the dialogs
// again.
void register_inra_models(InraDialog dialog, ReportClock clock) {
  requirement_models().set(
      RequirementModelKind::INRA,
      [dialog = std::move(dialog), clock = std::move(clock)](
          WindowHandle owner, int mode) -> std::optional<RequirementModelResult> {
        // Read on each call: once for the date the dialogs check against, and again after they
        // close, for the report's date.
        const auto now = [&clock] { return clock ? clock() : report_clock_now(); };
        const std::optional<InraInputs> in = dialog(owner, now());
        if (!in) return std::nullopt;
        // Only mode 1 returns anything. Mode 2 writes and shows the report and then falls through
        // to nothing, and any other mode just runs the dialogs.
        if (mode == 1) return inra_row_result(*in);
        if (mode == 2) {
          // Dated when written: the dialogs may have stood open for a while.
          if (const std::optional<std::string> text = inra_report_text(*in, now())) {
            // The report file is chosen by the kind, so each kind writes over its own last report.
            write_and_show_model_report(owner, inra_report_path(inra_kind_of(*in)), *text);
          }
        }
        return std::nullopt;
      });
}

}  // namespace zelk::inra
