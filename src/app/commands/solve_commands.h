// The shell's solve: the optimiser of the problem's type writes its report, which the chosen viewer
// then shows as the report just solved; and the manual solution's report.
#pragma once

namespace zelk {

class ShellHost;

void COZUM(ShellHost& host);
// Enables "Add to &DM Based Matrix" after a compound-feed solve.
void KMM_EKLE_AC(ShellHost& host);
void MCOZUM_RPAD(ShellHost& host);
void BUCOZ_EKLE(ShellHost& host);

}  // namespace zelk
