// The report-parameter dialogs as the solvers see them.
//
// A solver started from the shell asks for the values its report header prints and for the report
// type before it writes the report. The dialogs themselves are Qt windows; the solvers reach them
// through ReportParameterDialogs, which the GUI installs and tests script. What the dialogs do with
// the problem header and its changed flag lives here, in the sessions, so that the Qt window and a
// script behave alike.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/channel/user_channel.h"

namespace zelk {

// What KYPARMGIR_WIN hands back after OK.
struct KyReportParameters {
  std::string CMCAPAX;  // mixer capacity
  std::string CABIRIX;  // weight unit
  std::string CPBIRIX;  // currency unit
  std::string CSKADIX;  // company name
  std::string CKYADIX;  // mixed-feed name
  std::string CHAZIRX;  // prepared by
  int NRTIPI = 2;       // 1 summary, 2 detailed
};

// What GRPARMGIR_WIN hands back after OK.
struct GrReportParameters {
  std::string CHAYSAX;  // number of animals
  std::string CABIRIX;  // weight unit
  std::string CPBIRIX;  // currency unit
  double NKKAPAX = 100;  // 100 for results in percent, otherwise the mixer capacity
  int NRTIPI = 2;        // 1 summary, 2 detail
};

// The fields of KYPARMGIR_WIN and what its handlers do to the problem header (AAKTPARM) and its
// changed flag (LPARMCHG). One session per showing of the dialog.
class KyParmSession {
 public:
  // Fills the fields: the settings' capacity and units win over the problem's; a blank company or
  // mixed-feed name in the header is first set to the producer's or the registered name.
  KyParmSession();

  std::string MIXCAPA, PARABIRIM, AGIRBIRIM, SLE_SKADI, SLE_KYADI, SLE_HAZIR;
  bool summary = false;  // "&Summary" rather than "Detailed"

  // An edit field's value changed.
  void EDITCHANGE();
  // The capacity field lost the focus; when its value was changed it is normalised to two decimals.
  void capacity_left(bool changed);
  // OK: the values, written into the header too when the problem data are marked as changed.
  KyReportParameters PBTAMAM();
  // Cancel: nothing reaches the header and the changed flag is what it was before the dialog opened.
  void PBIPTAL();

 private:
  bool flag_at_open_;
};

// The same for GRPARMGIR_WIN.
class GrParmSession {
 public:
  GrParmSession();

  std::string HAYSAY, AGIRBIRIM, PARABIRIM;
  bool in_mixer = false;    // "In the Mixer" rather than "Percent (%)"
  std::string capacity;     // current text of the capacity list
  bool summary = false;     // "Summary" rather than "Detail"

  // The texts of the capacity list, first one current.
  static const std::vector<std::string>& capacity_items();

  void EDITCHANGE();
  void animals_left(bool changed);
  // OK: empty when "In the Mixer" names no whole number; the dialog then stays open.
  std::optional<GrReportParameters> PBTAMAM();
  void PBIPTAL();

 private:
  bool flag_at_open_;
};

// The dialogs, as the GUI shows them or a test scripts them. Empty after Cancel.
class ReportParameterDialogs {
 public:
  virtual ~ReportParameterDialogs() = default;
  virtual std::optional<KyReportParameters> KYPARMGIR_WIN(WindowHandle owner) = 0;
  virtual std::optional<GrReportParameters> GRPARMGIR_WIN(WindowHandle owner) = 0;
};

// The installed dialogs; never null. With nothing installed the dialogs answer as Enter would (OK
// with the values they open with), like the silent user channel.
ReportParameterDialogs& report_parameter_dialogs();
// Installs dialogs and returns the previous ones; nullptr puts the default back.
ReportParameterDialogs* install_report_parameter_dialogs(ReportParameterDialogs* dialogs);

}  // namespace zelk
