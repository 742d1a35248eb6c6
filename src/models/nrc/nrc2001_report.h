// The requirement report of the NRC 2001 dairy model: one text of 100-character lines ending in CR LF
// (UTF-8), built from a computed model, and the report-mode run that writes it and shows it.
#pragma once

#include <ctime>
#include <string>

#include "models/nrc/nrc2001_model.h"
#include "platform/channel/user_channel.h"

namespace zelk::nrc {

// The report file of every report-mode run, under the data root.
std::string nrc2001_report_path();

// The report of the model's animal type, dated `now`; empty for an unknown type. The heifer report
// settles the desired gain as the heifer description does.
std::string nrc2001_report(NRDAIRYCATLE01& model, const std::tm& now);

// Report mode: computes the model, writes the report to nrc2001_report_path(), shows it with the models'
// report viewer and returns TRUE; FALSE after RFILEANDTEXT's error box. Nothing of the active problem
// changes.
bool write_nrc2001_report(const Nrc2001Inputs& inputs, WindowHandle owner, const std::tm& now);

}  // namespace zelk::nrc
