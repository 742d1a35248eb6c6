// The feed pickers: "Add Feed Ingredient" over the regular library of the problem's kind (or, in the
// evaluation windows' modes "Ornk" and "Nasem", over the NRC 2001 or NASEM library), and its INRA
// twin with the feed type and group-code filter.
//
// open_feed_picker() is what the feed windows' Add Feed command calls: the INRA picker for an INRA
// ration, the regular one otherwise. When RESULT is 1 the window takes the rows of AAKTYM beyond its
// own table, extends its grid list AYMSTOK with TRUE for each, marks itself changed and asks the group
// membership of the new feeds; the problem's own lists are already complete.
#pragma once

#include <QComboBox>
#include <cstddef>
#include <string>
#include <vector>

#include "formulation/picker_adds.h"
#include "formulation/ui/check_picker.h"

namespace zelk {

// `mode`: empty from the feed windows, "Ornk" or "Nasem" from the evaluation windows, whose picks are
// appended to `sample` (AORNMAT when none is given).
PickerOutcome open_feed_picker(QWidget* owner, const std::string& mode = {},
                               std::vector<SampleRecord>* sample = nullptr);

class DATADLGSENSITIVESEARCH final : public CheckPickerDialog {
  Q_OBJECT

 public:
  DATADLGSENSITIVESEARCH(QWidget* owner, const std::string& mode, std::vector<SampleRecord>* sample = nullptr);

  QComboBox* ODCCBGROUPS = nullptr;
  bool LORNK = false;
  bool LNASEM = false;

  void FILLGYEMMAD();

  // How a mode reads its library (one row per mode).
  struct ModeRow;

 protected:
  bool add_ticked(const std::vector<std::size_t>& records) override;
  void setup_columns() override;

 private:
  const ModeRow& mode_;
  std::vector<SampleRecord>* sample_;
};

class INR_DDLGSENSITIVESEARCH final : public CheckPickerDialog {
  Q_OBJECT

 public:
  explicit INR_DDLGSENSITIVESEARCH(QWidget* owner);

  QComboBox* ODCCB_YM_TYPE = nullptr;
  QComboBox* ODCCB_SOKYEMLER = nullptr;

  // Lists the feeds of a two-letter group code; the empty code clears the listing.
  void SYMGRUP(const std::string& code);
  void FILLGYEMMAD(const std::string& group_name);

 protected:
  bool add_ticked(const std::vector<std::size_t>& records) override;
  void setup_columns() override;

 private:
  void type_chosen();
  void group_chosen();
};

}  // namespace zelk
