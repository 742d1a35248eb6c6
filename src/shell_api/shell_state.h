// State the shell owns and the work code reads: the open problem file and the setting that makes a
// problem's matrix come from the feed library. The shell opens and closes OAKTSERVER; start-up sets
// LRMATRIS from the settings store (an empty setting means TRUE).
#pragma once

#include <memory>

#include "core/data/db_server_r.h"

namespace zelk {

// The open problem file; null while no problem is open.
inline DbServerPtr OAKTSERVER;

// Entry basis of the feed windows: 1 air-dry, 2 dry matter.
inline int NENTRYBASIS = 1;

// TRUE when loading a problem takes its matrix and prices from the operation's feed library.
inline bool LRMATRIS = false;

// TRUE while a problem is open whose matrix has at least two nutrient rows and two feed columns: the
// solve commands refuse without it. The shell's menu refresh (MI_ENADISABLE) is its only writer.
inline bool LMATREADY = false;

}  // namespace zelk
