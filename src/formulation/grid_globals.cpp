/*
 * Reads the in-stock list shared by the feed grids, and resets every solve-related global to its
 * empty or zero state.
 */
#include "formulation/grid_globals.h"

#include "solver/programme_results.h"
#include "solver/solver_globals.h"

namespace zelk {

std::optional<bool> aymstok_at(std::size_t recno) {
  if (recno == 0 || recno > AYMSTOK.size()) return std::nullopt;
  // recno counts from 1, so this reads element recno - 1.
  return static_cast<bool>(AYMSTOK[recno - 1]);
}

void reset_solve_state() {
  GA_YM_COZUM.clear();
  GA_BM_COZUM.clear();
  GA_BMO_COZUM.clear();
  GA_YMG_COZUM.clear();
  G_COZUM_DURUM.clear();
  GA_KMM_DATA.clear();
  NONCMALIYET = NCOZTOPLAM = NONCTOPLAM = 0.0;
  LFEDRATION = false;
  NROUGHPERC = NCONCPERC = NPREVTOTDM = NTOTASFED = NTOTDMPERC = NFEDTOT = NFEDDIFF = 0.0;
  NMCOZUMMAL = 0.0;
  LKCOZYM = LKCOZBM = LKCOZBMO = LKCOZGRP = false;
  NKCOZTOPLAM = 0.0;
  AYMSTOK.clear();
  forget_last_solve();
}

}  // namespace zelk
