// The requirement report of the NRC beef model: one text of 100-character lines ending in CR LF (UTF-8),
// built from a computed model, and the report-mode run that writes it for the report pad.
#pragma once

#include <ctime>
#include <string>

#include "models/nrc/beef_model.h"
#include "platform/channel/user_channel.h"

namespace zelk::nrc {

// The report file of every report-mode run, in the data root's Temp_Data folder.
std::string beef_report_path();

// The report of the model's animal type, dated `now`; empty for an unknown type.
std::string beef_report(const NR_BEEF_CATLE& model, const std::tm& now);

// Report mode: computes the model, writes the report to beef_report_path() and shows it in the models'
// report viewer; FALSE after RFILEANDTEXT's error box. Nothing of the active problem changes.
bool write_beef_report(const BeefInputs& inputs, WindowHandle owner, const std::tm& now);

}  // namespace zelk::nrc
