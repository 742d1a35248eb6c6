// What the solver report tests share: the report-parameter dialogs as a script, and file helpers.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "solver/report_parameters.h"
#include "support/golden_file.h"

namespace zelk::test {

// The report-parameter dialogs as a script: fill the session, then OK (TRUE) or Cancel (FALSE).
class ScriptedParameters final : public ReportParameterDialogs {
 public:
  std::function<bool(KyParmSession&)> ky = [](KyParmSession&) { return true; };
  std::function<bool(GrParmSession&)> gr = [](GrParmSession&) { return true; };
  int shown = 0;
  std::optional<KyReportParameters> KYPARMGIR_WIN(WindowHandle) override {
    return run<KyReportParameters>(ky, KyParmSession());
  }
  std::optional<GrReportParameters> GRPARMGIR_WIN(WindowHandle) override {
    return run<GrReportParameters>(gr, GrParmSession());
  }

 private:
  template <class Result, class Session>
  std::optional<Result> run(const std::function<bool(Session&)>& script, Session session) {
    ++shown;
    if (!script(session)) {
      session.PBIPTAL();
      return std::nullopt;
    }
    return session.PBTAMAM();
  }
};

inline std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace zelk::test
