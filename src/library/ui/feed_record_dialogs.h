// The eight record forms of the feed libraries, each a row of the family in feed_record_dialog.h, and
// the record-forms service the library editor calls. Only real differences are code: the regular
// new-feed form's estimates and help, the INRA forms' codes and lists, the new-feed forms' checks and
// fixed values.
#pragma once

#include <QCheckBox>
#include <memory>

#include "library/library_dialogs.h"
#include "library/ui/feed_record_dialog.h"

namespace zelk {

// "ZRegular", new feed: the form with Calculate (estimates, conversion, DCAD) and the formula help.
class YM_YAZ_WIND final : public FeedRecordDialog {
  Q_OBJECT
 public:
  YM_YAZ_WIND(QWidget* owner, const LibraryTable& table, int record, const std::string& definition_path, bool insert);
  QCheckBox* FORMUL_ON = nullptr;
  QPushButton* PBHYURUT_BUTTON = nullptr;
  QPushButton* PBYARDIM_BUTTON = nullptr;
  void PBHYURUT();
  void PBYARDIM();

 protected:
  void after_build() override;
  void after_record() override;
  bool basis_available() const override;
};

// "ZRegular", existing feed.
class YM_YAZ_FKAYDET_DLG final : public FeedRecordDialog {
  Q_OBJECT
 public:
  YM_YAZ_FKAYDET_DLG(QWidget* owner, const LibraryTable& table, int record, const std::string& definition_path,
                     bool insert);

 protected:
  void after_record() override;
  bool basis_available() const override;
};

// "INRA2018", existing feed: Save As gives the copy the next free code.
class YM_YAZ_INR_DDLG final : public FeedRecordDialog {
  Q_OBJECT
 public:
  YM_YAZ_INR_DDLG(QWidget* owner, const LibraryTable& table, int record, const std::string& definition_path,
                  bool insert);

 protected:
  void fill_hand_back(FeedHandBack& back, bool save_as) override;
};

// "INRA2018", new feed: type and group lists, the group's next free code and place.
class YM_YAZ_INR_YENI_DDLG final : public FeedRecordDialog {
  Q_OBJECT
 public:
  YM_YAZ_INR_YENI_DDLG(QWidget* owner, const LibraryTable& table, int record, const std::string& definition_path,
                       bool insert);
  unsigned DWIRECNO = 0;
  std::string CGRUPADI;

 protected:
  void after_record() override;
  bool save_checks() override;
  void fill_hand_back(FeedHandBack& back, bool save_as) override;
  void list_chosen(QComboBox* box) override;

 private:
  void find_code(const std::string& prefix);
};

// "NASEM21", existing feed.
class YM_YAZ_NAS_DDLG final : public FeedRecordDialog {
  Q_OBJECT
 public:
  YM_YAZ_NAS_DDLG(QWidget* owner, const LibraryTable& table, int record, const std::string& definition_path,
                  bool insert);
};

// "NASEM21", new feed: the fixed UID, the index of its place, the type and category check.
class YM_YAZ_NAS_YENI_DDLG final : public FeedRecordDialog {
  Q_OBJECT
 public:
  YM_YAZ_NAS_YENI_DDLG(QWidget* owner, const LibraryTable& table, int record, const std::string& definition_path,
                       bool insert);
  unsigned DWIRECNO = 0;

 protected:
  void after_record() override;
  bool save_checks() override;
  void fill_hand_back(FeedHandBack& back, bool save_as) override;
};

// "NRC2001", existing feed.
class YM_YAZ_FKAYDET_DDLG final : public FeedRecordDialog {
  Q_OBJECT
 public:
  YM_YAZ_FKAYDET_DDLG(QWidget* owner, const LibraryTable& table, int record, const std::string& definition_path,
                      bool insert);

 protected:
  void after_record() override;
};

// "NRC2001", new feed.
class YM_YAZ_DDLG final : public FeedRecordDialog {
  Q_OBJECT
 public:
  YM_YAZ_DDLG(QWidget* owner, const LibraryTable& table, int record, const std::string& definition_path, bool insert);

 protected:
  void after_record() override;
};

// The form of a kind (new or existing feed), not yet set up.
std::unique_ptr<FeedRecordDialog> make_record_form(QWidget* owner, const LibraryKindRow& kind, const LibraryTable& table,
                                                   int record, const std::string& definition_path, bool new_feed,
                                                   bool insert);

// The record forms the library editor opens: the kind's form, run modally, its hand-back placed.
class QtFeedRecordForms final : public FeedRecordForms {
 public:
  std::optional<FormFeed> open_form(WindowHandle owner, const LibraryKindRow& kind, const LibraryTable& table,
                                    int record, const std::string& definition_path, bool new_feed,
                                    bool insert) override;
};

// Installs the forms (once, at start).
void install_qt_feed_record_forms();

}  // namespace zelk
