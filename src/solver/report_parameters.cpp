/*
 * Backs the two report-parameter dialogs with sessions that work on the active problem's header
 * (AAKTPARM) and its changed flag (LPARMCHG). A session fills its fields at construction from the
 * settings or the header, and remembers the flag as it found it. EDITCHANGE sets the flag. PBTAMAM
 * turns the trimmed fields into a parameter record and copies it into the header only while the
 * flag is set. PBIPTAL puts the remembered flag back. The default dialogs open a session and take
 * OK at once; report_parameter_dialogs uses them unless others are installed.
 */
#include "solver/report_parameters.h"

#include <algorithm>

#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "core/producer_detail.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

using problem_text::is_blank;
using problem_text::trim;

// Grows the header with empty strings so that any non-negative position can be read or assigned: a
// header of 3 entries asked for position 5 becomes 6 long. Even a read can therefore resize the
// problem's header.
std::string& header_at(int position) {
  auto& header = active_problem().AAKTPARM;
  if (header.size() <= static_cast<std::size_t>(position)) header.resize(position + 1);
  return header[position];
}

// The setting wins; a blank setting leaves the problem's own value.
std::string setting_or_header(const std::string& setting, int position) {
  // header_at runs only for a blank setting, so a non-blank setting never grows the header.
  return is_blank(setting) ? header_at(position) : setting;
}

// Names go into a comma-separated header record, so a comma would split them.
std::string without_commas(std::string text) {
  std::replace(text.begin(), text.end(), ',', ' ');
  return text;
}

bool all_digits(const std::string& text) {
  // Empty text fails, and so does any sign, decimal point or inner blank: "1000.5" and "-5" are
  // both rejected.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class DefaultDialogs final : public ReportParameterDialogs {
 public:
  // The owner window is ignored, and a fresh session's OK returns the values it opened with. In
  // GRPARMGIR_WIN in_mixer starts false, so neither answer is ever empty.
  std::optional<KyReportParameters> KYPARMGIR_WIN(WindowHandle) override { return KyParmSession().PBTAMAM(); }
  std::optional<GrReportParameters> GRPARMGIR_WIN(WindowHandle) override { return GrParmSession().PBTAMAM(); }
};

DefaultDialogs g_default_dialogs;
ReportParameterDialogs* g_dialogs = nullptr;

}  // namespace

// The flag is read before the body runs. Filling a blank company or feed name below writes into
// the header already here, before any OK or Cancel.
KyParmSession::KyParmSession() : flag_at_open_(active_problem().LPARMCHG) {
  MIXCAPA = setting_or_header(CMIXCAPA, parm::kCapacity);
  PARABIRIM = setting_or_header(CPARABIR, parm::kCurrency);
  AGIRBIRIM = setting_or_header(CAGRBIR, parm::kWeightUnit);
  if (is_blank(header_at(parm::kCompany))) header_at(parm::kCompany) = CURETICI;
  SLE_SKADI = header_at(parm::kCompany);
  if (is_blank(header_at(parm::kFeedName))) header_at(parm::kFeedName) = CFKADI;
  SLE_KYADI = header_at(parm::kFeedName);
  SLE_HAZIR = header_at(parm::kPreparer);
}

void KyParmSession::EDITCHANGE() { active_problem().LPARMCHG = true; }

void KyParmSession::capacity_left(bool changed) {
  if (changed) MIXCAPA = SDAYA(MIXCAPA, 2);
}

KyReportParameters KyParmSession::PBTAMAM() {
  KyReportParameters v;
  v.CMCAPAX = trim(MIXCAPA);
  v.CPBIRIX = trim(PARABIRIM);
  v.CABIRIX = trim(AGIRBIRIM);
  v.CSKADIX = without_commas(trim(SLE_SKADI));
  v.CKYADIX = without_commas(trim(SLE_KYADI));
  v.CHAZIRX = without_commas(trim(SLE_HAZIR));
  v.NRTIPI = summary ? 1 : 2;
  // Without an EDITCHANGE, or a flag already set, the typed values only go back to the caller and
  // the header keeps its old entries.
  if (active_problem().LPARMCHG) {
    header_at(parm::kCapacity) = v.CMCAPAX;
    header_at(parm::kCurrency) = v.CPBIRIX;
    header_at(parm::kWeightUnit) = v.CABIRIX;
    header_at(parm::kCompany) = v.CSKADIX;
    header_at(parm::kFeedName) = v.CKYADIX;
    header_at(parm::kPreparer) = v.CHAZIRX;
  }
  return v;
}

// The flag may have been set by an edit elsewhere before the dialog opened; clearing it would lose
// that edit at the next save, so Cancel puts back what it found.
void KyParmSession::PBIPTAL() { active_problem().LPARMCHG = flag_at_open_; }

GrParmSession::GrParmSession() : flag_at_open_(active_problem().LPARMCHG) {
  HAYSAY = header_at(parm::kCapacity);
  PARABIRIM = setting_or_header(CPARABIR, parm::kCurrency);
  AGIRBIRIM = setting_or_header(CAGRBIR, parm::kWeightUnit);
  // The first item is the heading "----Kg/Kg----", which is not all digits. OK with in_mixer set
  // and the list left on it therefore returns nothing.
  capacity = capacity_items().front();
}

const std::vector<std::string>& GrParmSession::capacity_items() {
  static const std::vector<std::string> items{"----Kg/Kg----", " 1000", " 2000", " 3000", " 4000", " 5000",
                                              " 6000",         " 7000", " 8000", " 9000", "10000"};
  return items;
}

void GrParmSession::EDITCHANGE() { active_problem().LPARMCHG = true; }

void GrParmSession::animals_left(bool changed) {
  if (changed) HAYSAY = SDAYA(HAYSAY, 3);
}

std::optional<GrReportParameters> GrParmSession::PBTAMAM() {
  GrReportParameters v;
  v.CHAYSAX = trim(HAYSAY);
  v.CPBIRIX = trim(PARABIRIM);
  v.CABIRIX = trim(AGIRBIRIM);
  v.NRTIPI = summary ? 1 : 2;
  if (!in_mixer) {
    v.NKKAPAX = 100;
  } else {
    const std::string text = trim(capacity);
    // The text is trimmed first, so " 1000" passes as 1000. An empty return leaves the header
    // untouched, because the write-back comes after this check.
    if (!all_digits(text)) return std::nullopt;
    v.NKKAPAX = problem_text::val(text);
  }
  if (active_problem().LPARMCHG) {
    header_at(parm::kCapacity) = v.CHAYSAX;
    header_at(parm::kCurrency) = v.CPBIRIX;
    header_at(parm::kWeightUnit) = v.CABIRIX;
  }
  return v;
}

void GrParmSession::PBIPTAL() { active_problem().LPARMCHG = flag_at_open_; }

ReportParameterDialogs& report_parameter_dialogs() {
  return g_dialogs != nullptr ? *g_dialogs : g_default_dialogs;
}

ReportParameterDialogs* install_report_parameter_dialogs(ReportParameterDialogs* dialogs) {
  ReportParameterDialogs* previous = g_dialogs;
  g_dialogs = dialogs;
  return previous;
}

}  // namespace zelk
