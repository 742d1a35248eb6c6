// Everything the program hands to the shell at start: the questions and dialogs that work code asks
// through seams, the shell's commands, the child windows' factories and the requirement models. The
// program and the tests that walk the whole menu build the same object, so a walk sees exactly what a
// user gets.
#pragma once

#include <memory>

namespace zelk {

class ReportParameterDialogs;

class ProgramRegistrations {
 public:
  // Call once the QApplication exists.
  ProgramRegistrations();
  // Takes back what holds an object of this one (the report-parameter dialogs).
  ~ProgramRegistrations();
  ProgramRegistrations(const ProgramRegistrations&) = delete;
  ProgramRegistrations& operator=(const ProgramRegistrations&) = delete;

 private:
  std::unique_ptr<ReportParameterDialogs> report_parameters_;
  ReportParameterDialogs* previous_report_parameters_ = nullptr;
};

}  // namespace zelk
