// The settings dialog: data source, update check, window size on exit, report viewer, report
// sections, units and mixer capacity. It reads the settings globals when it opens and, on Save, writes
// each setting to the settings record and sets its global (the data source only at the next start).
//
// A typed mixer capacity counts as a change and is kept whole (normalised and without its aligning
// blanks, so it fits its 8-character field), so a capacity the list lacks is never lost; a stored unit
// or capacity that the lists do not hold is kept on Save instead of being replaced by an empty
// selection, so opening and saving the dialog never changes a setting the user did not touch.
#pragma once

#include <QDialog>
#include <array>
#include <string>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zelk {

class AYARLAR_DLG_WIND : public QDialog {
  Q_OBJECT

 public:
  explicit AYARLAR_DLG_WIND(QWidget* owner);

  // Fills the controls from the globals.
  void POSTINIT();
  // Pairs of check boxes keep exactly one ticked; the viewer buttons keep one checked.
  void BUTTONCLICK(QAbstractButton* control);
  void LISTBOXSELECT(QComboBox* control);
  // Normalises the mixer capacity when its box loses the focus.
  void EDITFOCUSCHANGE(QWidget* control, bool gained);
  void PB_HSEC();
  void PB_HKALDIR();
  // Save: writes the settings when something changed, then closes.
  void PBTAMAM();
  // Cancel: closes with result 0; nothing is written or asked.
  void PBIPTAL();
  // Asks whether to save when something changed.
  void SONKONT();
  void RFORMATKONTROL();
  void RAPFORMATKAYDET();
  void UNITSSAKLA();
  void GUNCELLESAKLA();

  bool LDEGISTI = false;
  std::string CRAPFORMAT;

  QGroupBox* GBVKAYN = nullptr;
  QCheckBox* CB_RMATRIS = nullptr;
  QCheckBox* CB_VDOSYASI = nullptr;
  QGroupBox* GB_BRIMLER = nullptr;
  QComboBox* CB_AGRBIR = nullptr;
  QComboBox* CB_PARABIR = nullptr;
  QComboBox* CBE_MIXCAPA = nullptr;
  QLabel* FT_AGRBIR = nullptr;
  QLabel* FT_PARA_BIRIMI = nullptr;
  QLabel* FT_MIXKAPA = nullptr;
  QGroupBox* GBUPENBOY = nullptr;
  QCheckBox* CBSAKLA = nullptr;
  QCheckBox* CBSAKMA = nullptr;
  QGroupBox* GB_VIEWER = nullptr;
  QRadioButton* RB_ZEDITOR = nullptr;
  QRadioButton* RB_WNOTEPAD = nullptr;
  QRadioButton* RB_WWORDPAD = nullptr;
  QLabel* FT_ACIKLAMA = nullptr;
  QRadioButton* RB_EXCEL = nullptr;
  QRadioButton* RB_PDF = nullptr;
  QRadioButton* RB_HTML = nullptr;
  QGroupBox* GB_RAPFORMBELIRLE = nullptr;
  QCheckBox* CB_CGIRYM = nullptr;
  QCheckBox* CB_GMEYENYM = nullptr;
  QCheckBox* CB_CBMAD = nullptr;
  QCheckBox* CB_BMADOR = nullptr;
  QCheckBox* CB_YMSINIR = nullptr;
  QCheckBox* CB_YMGRUP = nullptr;
  QGroupBox* GB_BASLARKEN = nullptr;
  QCheckBox* CB_GUNCELLE = nullptr;
  QCheckBox* CB_GUNCELLEME = nullptr;

  // The push buttons whose handlers carry the control names.
  QPushButton* save_button() const { return save_; }
  QPushButton* cancel_button() const { return cancel_; }
  QPushButton* select_all_button() const { return select_all_; }
  QPushButton* deselect_all_button() const { return deselect_all_; }

  // The report-section boxes in section order (1 to 6).
  std::array<QCheckBox*, 6> section_boxes() const;
  // The viewer buttons in viewer-number order (1 to 6).
  std::array<QRadioButton*, 6> viewer_buttons() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_controls();
  void connect_controls();
  // The capacity as Save keeps it: normalised when the user typed it, else as shown.
  std::string capacity_for_save() const;

  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* select_all_ = nullptr;
  QPushButton* deselect_all_ = nullptr;
  bool capacity_typed_ = false;
  bool save_refused_ = false;
};

// The shell's Settings command: the dialog, modal over `owner`.
void show_settings_dialog(QWidget* owner);

}  // namespace zelk
