// "Program Update Interface": the user names the update server (host[:port]), the account (none when
// the user field is empty), the password (never stored) and the remote folder, connects over FTPS or,
// with "Use HTTP", HTTPS, sees the setup archive on the server and in the local setup folder, and
// fetches a newer one (verified) into that folder. The program is never replaced: the user installs
// the archive by hand.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "update/file_lists.h"
#include "update/update_utils.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace zelk {

class UpdateSession;

// One of the two file lists: six columns that sort by a clicked column (ListSort), single selection.
class MYLISTVIEW {
 public:
  explicit MYLISTVIEW(QTreeWidget* view);
  void FILLUSING(const std::vector<ListingRow>& rows);
  // 1-based number of the selected item, 0 when none; the assign selects one (0 clears).
  int CURRENTITEMNO() const;
  void CURRENTITEMNO(int number);
  // The selected row's whole name; empty when none.
  std::string GETITEMVALUE() const;
  ListingDate GETITEMDATE() const;
  std::string GETITEMTIME() const;
  void COLUMNNAME(ListColumn column);
  const std::vector<ListingRow>& rows() const { return rows_; }
  QTreeWidget* view() const { return view_; }

 private:
  void show_rows();
  QTreeWidget* view_;
  std::vector<ListingRow> rows_;
  ListSort sort_;
};

class FTPWIN : public QDialog {
  Q_OBJECT
 public:
  explicit FTPWIN(QWidget* owner);
  ~FTPWIN() override;

  void FTPCONNECT();
  void FTPDISCONNECT();
  void FTPGUNCELLE();
  void FTPGETFILE();
  // TRUE when the installed program or the local setup copy is dated on or after the server's copy;
  // `message` names the local copy in the second case.
  bool GUNCELMI(std::string& message);
  void DELETEFILE();
  void SAVESETUP();
  void READSETUP();
  void OKBUTTON();
  std::uint32_t RAISEFTPERROR();
  // The verified download of `file` (listed with `size`) into the local folder; TRUE when in place.
  bool GETLOWLEVEL(const std::string& file, std::uint64_t size);
  void FTPSTATUS(const std::string& text);
  std::string LOCALDIR() const { return local_folder_; }
  void LOCALDIR(const std::string& folder);
  std::string CURDIR() const { return remote_folder_; }
  void CURDIR(const std::string& folder);
  void FILLLOCALBOX(const std::string& folder, bool reset = true);
  void FILLFILEBOX(const std::string& folder, bool reset = true);
  std::string CURRENTLOCALFILE(bool folders, std::uint64_t* size = nullptr) const;
  std::string CURRENTREMOTEFILE(bool folders, std::uint64_t* size = nullptr) const;
  bool connected() const { return connected_; }
  MYLISTVIEW& local_list() { return *local_list_; }
  MYLISTVIEW& remote_list() { return *remote_list_; }
  bool transferring() const { return busy_; }
  const std::string& settings_file() const { return settings_file_; }

  QLineEdit* FTPSERVER_EDIT = nullptr;
  QLineEdit* FTPPROXY_EDIT = nullptr;
  QLineEdit* FTPUSER_EDIT = nullptr;
  QLineEdit* FTPPASSWORD_EDIT = nullptr;
  QCheckBox* USEHTTP = nullptr;
  QPushButton* FTPCONNECT_BUTTON = nullptr;
  QLabel* FTPSTATUS_TEXT = nullptr;
  QPushButton* FTPGUNCELLE_BUTTON = nullptr;
  QProgressBar* FTPBAR = nullptr;
  QLineEdit* LOCALDIR_EDIT = nullptr;
  QLineEdit* CURDIR_EDIT = nullptr;
  QTreeWidget* LOCALBOX = nullptr;
  QTreeWidget* FILEBOX = nullptr;
  QPushButton* SAVESETUP_BUTTON = nullptr;
  QPushButton* FTPDISCONNECT_BUTTON = nullptr;
  QPushButton* OKBUTTON_BUTTON = nullptr;
  QMenu* FBMENU = nullptr;
  QMenu* LBMENU = nullptr;

  // The fixed names: the local setup folder, the installed program, the setup archive.
  const std::string kLocalFolder;
  static constexpr const char* kProgramFile = "ZELK27.EXE";
  const std::string kSetupFile;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void build();
  void set_connected_state(bool connected);
  void set_busy(bool busy);
  void double_clicked(QTreeWidget* view);
  // The step as a slot that turns an exception into the window's error box.
  std::function<void()> guarded(std::function<void()> step);
  // The selected row's name: a folder row ("[...]") only when `folders`, a file row only without.
  static std::string current_file(const MYLISTVIEW& list, const std::vector<ListingRow>& listing, bool folders,
                                  std::uint64_t* size);

  std::unique_ptr<UpdateSession> session_;
  std::string settings_file_;
  std::vector<ListingRow> local_rows_;
  std::vector<ListingRow> remote_rows_;
  std::string remote_folder_;
  std::string local_folder_;
  bool connected_ = false;
  bool busy_ = false;
  bool cancel_ = false;
  bool close_when_done_ = false;
  std::unique_ptr<MYLISTVIEW> local_list_;
  std::unique_ptr<MYLISTVIEW> remote_list_;
};

// The shell's "Update Program" command: the window, modal, owned by the shell.
void ZEK_FTP_DLG(QWidget* shell);

}  // namespace zelk
