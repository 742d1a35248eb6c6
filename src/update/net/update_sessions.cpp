/*
 * Wraps one transfer-layer session per object and adapts it to the update code. Status codes
 * become status-line text, remote entries become listing rows, and archive downloads go through
 * the verified fetch using the environment's public key and version. The base class forwards
 * connection, folder and error calls to the session it owns. The derived classes pick FTPS or
 * HTTPS and add a status hook, a size probe or a filtered listing. In the shown callers, connect
 * comes before any listing or fetch.
 */
#include "update/net/update_sessions.h"

#include <fnmatch.h>

#include <cstdio>
#include <ctime>

#include "platform/channel/user_channel.h"
#include "update/update_environment.h"

namespace zelk {

// Searches a small fixed table in order; any code not in it, negative ones included, gets the
// fallback text. For example, 31 yields "Request sent".
std::string ftp_status_text(int code) {
  struct Row {
    int code;
    const char* text;
  };
  static constexpr Row kRows[] = {
      {10, "Resolving Name ..."},        {11, "Name resolved"},
      {20, "Connecting to Server ..."},  {21, "Connected to Server ..."},
      {30, "İstek Gönderiliyor ..."},    {31, "Request sent"},
      {40, "Receiving response ..."},    {41, "Response received"},
      {42, "CTL Response received"},     {43, "Prefetch"},
      {50, "Closing Connection ..."},    {51, "Connection closed"},
      {60, ""},                          {70, "Closing handle ..."},
      {100, "Request complete"},         {110, "Redirect"},
  };
  for (const Row& row : kRows)
    if (row.code == code) return row.text;
  return "Unkown FTP Status";
}

ListingRow listing_row(const net::RemoteEntry& entry) {
  ListingRow row;
  row.name = entry.name;
  row.size = entry.size;
  row.attributes = entry.folder ? "D" : "A";
  // A negative modification time leaves the row's date and time at their defaults. Otherwise the
  // time is converted in the local time zone; tm_year counts from 1900 and tm_mon from 0, hence
  // the +1900 and +1.
  if (entry.modified >= 0) {
    const std::time_t when = static_cast<std::time_t>(entry.modified);
    std::tm local{};
    localtime_r(&when, &local);
    row.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    char time[16];
    // %02d pads each part, so 9:05:03 becomes "09:05:03". The eight characters plus the terminator
    // fit the 16-byte buffer.
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    row.time = time;
  }
  return row;
}

// The session is opened with the shared update environment's transfer options. Nothing in this
// file resets session_, so the forwarding methods dereference it without checks.
UpdateSession::UpdateSession(net::Protocol protocol, std::string caption)
    : session_(net::open_transfer_session(update_environment().transfer)),
      protocol_(protocol),
      caption_(std::move(caption)) {}

UpdateSession::~UpdateSession() = default;

bool UpdateSession::connect(const std::string& server, const std::string& user, const std::string& password) {
  return session_->connect(protocol_, server, user, password);
}

void UpdateSession::close() { session_->close(); }
bool UpdateSession::connected() const { return session_->connected(); }
void UpdateSession::set_proxy(const std::string& proxy) { session_->set_proxy(proxy); }
std::string UpdateSession::current_folder() const { return session_->current_folder(); }
bool UpdateSession::set_current_folder(const std::string& folder) { return session_->set_current_folder(folder); }

// A failed listing is passed on as nullopt, so callers can tell an unreadable folder from an empty
// one. Entries are converted in the order the session returns them.
std::optional<std::vector<ListingRow>> UpdateSession::listing(const std::string& wanted) {
  const auto entries = session_->list(wanted);
  if (!entries) return std::nullopt;
  std::vector<ListingRow> rows;
  for (const net::RemoteEntry& entry : *entries) rows.push_back(listing_row(entry));
  return rows;
}

// The public key and version are read from the update environment on each call, not stored in the
// session.
FetchResult UpdateSession::fetch(const std::string& name, const std::filesystem::path& folder,
                                 std::optional<std::uint64_t> expected_size, const net::TransferProgress& progress) {
  const UpdateEnvironment& environment = update_environment();
  return fetch_verified_archive(*session_, name, folder, expected_size, environment.public_key, environment.version,
                                progress);
}

std::uint32_t UpdateSession::error() const { return session_->error(); }
std::string UpdateSession::error_text() const { return session_->error_text(); }
void UpdateSession::set_error(std::uint32_t code, const std::string& text) { session_->set_error(code, text); }

MYFTP::MYFTP(StatusLine owner_status, std::string caption)
    : UpdateSession(net::Protocol::Ftps, std::move(caption)), owner_status_(std::move(owner_status)) {
  // Every status code the session reports goes through INTERNETSTATUS.
  session_->on_status([this](int code) { INTERNETSTATUS(code); });
}

void MYFTP::INTERNETSTATUS(int code) {
  // Code 60 maps to empty text in the table; returning early keeps the status line from being
  // blanked.
  if (code == 60) return;
  if (owner_status_) owner_status_(ftp_status_text(code));
  YIELD();
}

bool MYFTP::CONNECTREMOTE(const std::string& server, const std::string& user, const std::string& password, bool) {
  return connect(server, user, password);
}

MYHTTP::MYHTTP(std::string caption) : UpdateSession(net::Protocol::Https, std::move(caption)) {}

QVHTTP::QVHTTP(std::string caption) : UpdateSession(net::Protocol::Https, std::move(caption)) {}

std::uint64_t QVHTTP::GETSIZE(const std::string& file) {
  UserChannel& channel = user_channel();
  const auto notice = channel.open_notice(WindowHandle{});
  notice->set_text("Checking the Update status, Plese Wait!");
  notice->show();
  YIELD();
  std::optional<std::uint64_t> size;
  // A size the stat marks as known is taken as is, even 0. An unknown size leaves the optional
  // empty.
  if (const auto entry = session_->stat(file)) {
    if (entry->size_known) size = entry->size;
  }
  // The body is counted only when stat gave no size and the session holds no error code. An error
  // skips straight to the failure notice.
  if (!size && session_->error() == 0) {
    // The server gave no length: count the body, keeping none of it.
    std::uint64_t counted = 0;
    if (std::FILE* sink = std::fopen("/dev/null", "wb")) {
      // The body goes to /dev/null, capped at kMaxSetupArchive bytes. The last progress value
      // becomes the size, but only if the transfer ends as Done.
      const auto result = session_->download(file, sink, kMaxSetupArchive, [&](std::uint64_t done, std::uint64_t) {
        counted = done;
        YIELD();
        return true;
      });
      std::fclose(sink);
      if (result == net::TransferResult::Done) size = counted;
    }
  }
  // On failure the second notice stays up for about half a second either side of being shown. The
  // 0 returned is the same value an empty file gives.
  if (!size) {
    channel.pause_ms(500);
    notice->set_text("Internet Connection filed...");
    notice->show();
    channel.pause_ms(500);
    notice->hide();
    return 0;
  }
  notice->hide();
  return *size;
}

QVFTP::QVFTP(std::string caption) : UpdateSession(net::Protocol::Ftps, std::move(caption)) {}

bool QVFTP::CONNECTREMOTE(const std::string& server, const std::string& user, const std::string& password, bool) {
  return connect(server, user, password);
}

std::vector<ListingRow> QVFTP::DIRECTORY(const std::string& pattern) {
  std::vector<ListingRow> rows;
  // If the folder change fails, the result is an empty list, the same as when nothing matches.
  if (!set_current_folder("public_html")) return rows;
  const auto listed = listing({});
  if (!listed) return rows;
  for (ListingRow row : *listed) {
    std::string name = trim_text(row.name);
    // Only the text after the first blank is kept, then trimmed again: "x  setup.exe" gives substr
    // " setup.exe", then "setup.exe". A name with no blank stays whole.
    if (const auto blank = name.find(' '); blank != std::string::npos) name = trim_text(name.substr(blank + 1));
    // fnmatch returns 0 on a match, ignoring case here; any other value drops the row.
    if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
    row.name = name;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace zelk
