// The requirement reports of the NRC 1989 dairy model: the summary of the animal type (OUTPUT1 young
// cattle, OUTPUT2 pregnant and lactating cow, OUTPUT3 adult bull) and, for the kind "Detailed", the
// absorbed-protein section OUTPUT4; one text of 100-character lines ending in CR LF (UTF-8).
#pragma once

#include <ctime>
#include <string>

#include "models/nrc/nrc1989_model.h"
#include "platform/channel/user_channel.h"

namespace zelk::nrc {

// The report file of every report-mode run, in the data root's Temp_Data folder.
std::string nrc1989_report_path();

// The report of a computed model, dated `now`; empty when the model was not computed. A bull gets the
// summary only, ended like every summary, whatever kind was asked for.
std::string nrc1989_report(const NUTREQESTIMATE& model, const std::tm& now);

// Report mode: computes the model, writes its report to nrc1989_report_path() and shows it with the
// models' report viewer. FALSE when an input was missing (nothing written, nothing said) or after
// RFILEANDTEXT's error box. Nothing of the active problem changes.
bool write_nrc1989_report(const Nrc1989Inputs& inputs, WindowHandle owner, const std::tm& now);

}  // namespace zelk::nrc
