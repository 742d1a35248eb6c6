#include "models/inra/inra_handover.h"

#include <utility>

namespace zelk::inra {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

template <class Model>
RequirementModelResult rows_of(Model& model) {
  RequirementModelResult result;
  result.rows = model.ABMREQM;
  result.description = model.AANIDESC;
  return result;
}

}  // namespace

InraKind inra_kind_of(const InraInputs& in) {
  return std::visit(Overloaded{[](const DairyCowInputs&) { return InraKind::DairyCow; },
                               [](const BeefCowInputs&) { return InraKind::BeefCow; },
                               [](const GrowFinishInputs&) { return InraKind::GrowFinish; },
                               [](const CullCowInputs&) { return InraKind::CullCow; }},
                    in);
}

RequirementModelResult inra_row_result(const InraInputs& in) {
  return std::visit(Overloaded{[](const DairyCowInputs& i) {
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
                               }},
                    in);
}

std::string inra_report_text(const InraInputs& in, const std::tm& now) {
  return std::visit(Overloaded{[&](const DairyCowInputs& i) { return INRA_DAIRY_COW(i).OUTPUT(now); },
                               [&](const BeefCowInputs& i) { return BEEF_COW(i).OUTPUT(now); },
                               [&](const GrowFinishInputs& i) {
                                 return INRA_GROWFINISH(i).OUTPUT(i.reference_animal, now);
                               },
                               [&](const CullCowInputs& i) { return CULL_COW(i).OUTPUT(now); }},
                    in);
}

void register_inra_models(InraDialog dialog, ReportClock clock) {
  requirement_models().set(
      RequirementModelKind::INRA,
      [dialog = std::move(dialog), clock = std::move(clock)](
          WindowHandle owner, int mode) -> std::optional<RequirementModelResult> {
        const std::tm now = clock ? clock() : report_clock_now();
        const std::optional<InraInputs> in = dialog(owner, now);
        if (!in) return std::nullopt;
        if (mode == 1) return inra_row_result(*in);
        if (mode == 2) {
          write_and_show_model_report(owner, inra_report_path(inra_kind_of(*in)), inra_report_text(*in, now));
        }
        return std::nullopt;
      });
}

}  // namespace zelk::inra
