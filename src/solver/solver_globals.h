// State that the solvers leave for the rest of the program, and the settings and saved-solution
// marks they read. Start-up fills the settings, the problem-file commands the saved-solution marks,
// the formulation windows read the result arrays; the solvers write the rest.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zelk {

// One result row of 11-character cells: the value text (with "*" before it when the solve ended
// without an optimum and the row breaks its limit) and the max price (feeds) or shadow price (other
// rows). A ration's feed rows carry four: DM amount, share of the ration DM, amount as fed, max price.
using SolveResultRow = std::vector<std::string>;
using SolveResultList = std::vector<SolveResultRow>;

// Result arrays of the last solve started from a formulation window.
inline SolveResultList GA_YM_COZUM;
inline SolveResultList GA_BM_COZUM;
inline SolveResultList GA_BMO_COZUM;
inline SolveResultList GA_YMG_COZUM;
// "E" after an optimum, "H" after a solve without one (or a stopped one); empty while no problem is
// open.
inline std::string G_COZUM_DURUM;

// {nutrient name, level text} of the solved compound feed, copied from the optimiser by the shell.
using NutrientLevels = std::vector<std::pair<std::string, std::string>>;
inline NutrientLevels GA_KMM_DATA;

// Cost and total of the previous compound-feed solution, and the total (sum of the feed shares in
// percent) of the last one. The last cost itself is ActiveProblem::NCOZMALIYET.
inline double NONCMALIYET = 0.0;
inline double NCOZTOPLAM = 0.0;
inline double NONCTOPLAM = 0.0;

// Left by the ration solves: whether the ration has a ration currently fed (two or more feeds with an
// amount fed), the roughage and concentrate shares of the ration's dry matter in percent, the totals of
// the solution (kg DM; the one before; kg as fed; share in %) and of the ration currently fed with its
// difference column. The last total itself is ActiveProblem::NTOTDM.
inline bool LFEDRATION = false;
inline double NROUGHPERC = 0.0;
inline double NCONCPERC = 0.0;
inline double NPREVTOTDM = 0.0;
inline double NTOTASFED = 0.0;
inline double NTOTDMPERC = 0.0;
inline double NFEDTOT = 0.0;
inline double NFEDDIFF = 0.0;
// Cost of the ration currently fed, set by its calculation in the feed windows.
inline double NMCOZUMMAL = 0.0;

// Left by the last solver report for the export: the cost line, and the feeds in the final basis
// and in the programme (detailed report only).
inline std::string G_RAPOR_DOSYA;
inline int NRAPCOZYM = 0;
inline int NRAPTOPYM = 0;
// TRUE when the last ration report split its feeds into roughage and concentrates.
inline bool LKABAYRIM = false;

// Settings (start-up loads them; the settings dialog changes them). Sections of the detailed
// report: selected feeds, unselected feeds, nutrient, ratio, feed-limit and group limitations.
inline bool LRAPFOR1 = true;
inline bool LRAPFOR2 = true;
inline bool LRAPFOR3 = true;
inline bool LRAPFOR4 = true;
inline bool LRAPFOR5 = true;
inline bool LRAPFOR6 = true;
// The report viewer, at most one TRUE.
inline bool LVIEWPAD = true;
inline bool LVIEWNOTEPAD = false;
inline bool LVIEWWORDPAD = false;
inline bool LVIEWHTML = false;
inline bool LVIEWPDF = false;
inline bool LVIEWEXCEL = false;
// Mixer capacity, currency unit and weight unit chosen in the settings; blank leaves the problem's.
inline std::string CMIXCAPA;
inline std::string CPARABIR;
inline std::string CAGRBIR;

// Saved-solution marks of the loaded problem: its feed, nutrient, ratio and group rows carry a saved
// solution; and the sum of the saved feed amounts of a compound feed.
inline bool LKCOZYM = false;
inline bool LKCOZBM = false;
inline bool LKCOZBMO = false;
inline bool LKCOZGRP = false;
inline double NKCOZTOPLAM = 0.0;

}  // namespace zelk
