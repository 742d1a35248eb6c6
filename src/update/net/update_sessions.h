// The update's sessions on the transfer layer: MYFTP (FTPS) and MYHTTP (HTTPS) of the update window,
// QVHTTP of the check at start, QVFTP (no caller). One base, UpdateSession, does the work; each class
// adds only what it has of its own. Every session uses the update environment's transfer options.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/transfer_session.h"
#include "update/update_utils.h"
#include "update/verified_download.h"

namespace zelk {

// The status line's text for a step a session tells; empty for 60 (handle created: nothing shown).
std::string ftp_status_text(int code);

// A remote entry as a listing row: the name, the size, the local date and time of its modification,
// "D" for a folder and "A" for a file.
ListingRow listing_row(const net::RemoteEntry& entry);

class UpdateSession {
 public:
  UpdateSession(net::Protocol protocol, std::string caption);
  virtual ~UpdateSession();
  UpdateSession(const UpdateSession&) = delete;
  UpdateSession& operator=(const UpdateSession&) = delete;

  net::Protocol protocol() const { return protocol_; }
  const std::string& caption() const { return caption_; }
  // An empty user logs on without an account.
  bool connect(const std::string& server, const std::string& user, const std::string& password);
  // Closes the connection; nothing when there is none.
  void close();
  bool connected() const;
  void set_proxy(const std::string& proxy);
  std::string current_folder() const;
  bool set_current_folder(const std::string& folder);
  // The rows of the current folder (over HTTPS the row of `wanted` alone); nothing when unreadable.
  std::optional<std::vector<ListingRow>> listing(const std::string& wanted);
  // The verified download of `name` into `folder` (the one way an archive reaches the disk).
  FetchResult fetch(const std::string& name, const std::filesystem::path& folder,
                    std::optional<std::uint64_t> expected_size, const net::TransferProgress& progress = {});

  std::uint32_t error() const;
  std::string error_text() const;
  void set_error(std::uint32_t code, const std::string& text);
  net::TransferSession& transfer() { return *session_; }

 protected:
  std::unique_ptr<net::TransferSession> session_;

 private:
  net::Protocol protocol_;
  std::string caption_;
};

// The FTPS session of the update window: its steps go to the owner's status line.
class MYFTP : public UpdateSession {
 public:
  using StatusLine = std::function<void(const std::string&)>;
  explicit MYFTP(StatusLine owner_status, std::string caption = "ZELK FTP Recevier");
  // Shows the step's text in the owner's status line and lets events run; 60 shows nothing.
  void INTERNETSTATUS(int code);
  // Passive mode always (the only mode the transfer layer knows); `active` is kept for the callers.
  bool CONNECTREMOTE(const std::string& server, const std::string& user = {}, const std::string& password = {},
                     bool active = false);

 private:
  StatusLine owner_status_;
};

// The HTTPS session of the update window; it writes nothing into the status line.
class MYHTTP : public UpdateSession {
 public:
  explicit MYHTTP(std::string caption = "ZELK FTP Recevier");
};

// The HTTPS session of the check at start.
class QVHTTP : public UpdateSession {
 public:
  explicit QVHTTP(std::string caption = "ZELK_Did 2.7I Update Interface");
  // The size of the remote file under the notice "Checking the Update status, Plese Wait!": from the
  // server's headers, or by reading the body when they give none. 0 after the notice "Internet
  // Connection filed..." when the file cannot be had, and for an empty file.
  std::uint64_t GETSIZE(const std::string& file);
};

// An FTPS session that lists "public_html" (nothing in the program creates one).
class QVFTP : public UpdateSession {
 public:
  explicit QVFTP(std::string caption = "ZELK FTP Recevier");
  bool CONNECTREMOTE(const std::string& server, const std::string& user = {}, const std::string& password = {},
                     bool active = false);
  // The rows of "public_html" whose names match the pattern ("*" and "?"), a leading word before a
  // blank cut off each name.
  std::vector<ListingRow> DIRECTORY(const std::string& pattern);
  static std::vector<ListingRow> GETDIREX(const std::vector<ListingRow>& rows) { return GETHTTPDIR(rows); }
};

}  // namespace zelk
