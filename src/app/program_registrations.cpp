/*
 * Wires everything the shell needs in one fixed order in the constructor. The only state kept is
 * the report-parameter dialogs this object owns and the dialogs they replaced, which the
 * destructor puts back.
 */
#include "app/program_registrations.h"

#include "app/commands/shell_command_setup.h"
#include "app/problem_questions.h"
#include "app/requirement_reports.h"
#include "app/shell/start_up.h"
#include "app/value_entry_dialogs.h"
#include "formulation/ui/add_kmm_win.h"
#include "formulation/ui/bamat_gir_win.h"
#include "formulation/ui/bbm_bmo_win.h"
#include "formulation/ui/bbmo_gir_win.h"
#include "formulation/ui/bym_gir_win.h"
#include "formulation/ui/bym_grubu_win.h"
#include "formulation/ui/nas_sample_dwindow.h"
#include "formulation/ui/bym_ymg_win.h"
#include "formulation/ui/ornek_coz_wind.h"
#include "formulation/ui/split_screen_wind.h"
#include "formulation/ui/ztmr_compact_win.h"
#include "formulation/ui/ztmr_man_dwindow.h"
#include "library/ui/feed_record_dialogs.h"
#include "library/ui/list_choice_questions.h"
#include "models/inra/ui/inra_dialogs.h"
#include "models/nrc/ui/beef_dialogs.h"
#include "models/nrc/ui/nrc1989_dialogs.h"
#include "models/nrc/ui/nrdcatle2001.h"
#include "solver/report_parameters.h"
#include "solver/ui/kyparmgir_win.h"
#include "update/ui/ftpwin.h"
#include "update/ui/update_check_at_start.h"

namespace zelk {

// The owned dialogs exist before the constructor body installs them.
ProgramRegistrations::ProgramRegistrations() : report_parameters_(std::make_unique<QtReportParameterDialogs>()) {
  // The program update: the check at start and the Update Program window.
  QVAPP::BRINGINFILESFROMWEB = BRINGINFILESFROMWEB;
  // The registered command opens the update window on the host's widget.
  shell_commands().add("ZEK_FTP_DLG", [](ShellHost& host) { ZEK_FTP_DLG(host.widget()); });
  install_problem_questions();
  install_list_choice_questions();
  install_qt_feed_record_forms();
  install_problem_and_library_commands();
  install_value_entry_dialogs();
  // The replaced dialogs are kept so the destructor can restore them.
  previous_report_parameters_ = install_report_parameter_dialogs(report_parameters_.get());
  register_split_screen_commands();
  nrc::install_nrc1989_model();
  nrc::install_nrc2001_model();
  nrc::install_beef_model();
  inra::install_inra_models();
  register_requirement_report_commands();
  register_feed_window_commands();
  register_manual_solution_window();
  register_add_solution_to_library();
  register_group_window_commands();
  register_feed_group_pane_window();
  register_ratio_window_commands();
  register_nutrient_ratio_window_commands();
  register_quadruple_entry_window();
  register_matrix_window_commands();
  register_nrc2001_evaluation_window();
  register_nasem_evaluation_window();
}

// The previous dialogs are reinstalled in the body, before report_parameters_ is destroyed, so the
// installed pointer never refers to a deleted object.
ProgramRegistrations::~ProgramRegistrations() { install_report_parameter_dialogs(previous_report_parameters_); }

}  // namespace zelk
