// The transfer session over libcurl. One easy handle per session keeps the server's connection (and
// the FTP log-on) between requests; every request sets all its options afresh, so nothing of an
// earlier request (a HEAD, a custom listing command) leaks into the next.
//
// Rules every request follows:
//  1. HTTPS only ("https" for the request and for redirects, at most `max_redirects` of them); FTP
//     only with TLS on both channels (CURLUSESSL_ALL): a server that cannot do TLS is refused.
//  2. Certificates and host names are checked (the system's authorities or the options' CA file).
//  3. Connecting gives up after `connect_timeout_s` (TLS handshake and FTP log-on included); a
//     transfer fails when nothing arrives for `stall_timeout_s`.
//  4. No proxy unless the session is given one: the environment's proxy variables are not followed.
//     FTPS goes through an HTTP proxy only as a tunnel (CONNECT), so TLS still runs to the server.
//  5. Remote names become URL path segments percent-encoded; a name with a control character or
//     "/" is refused, so it can neither end a command nor reach another folder.
#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <ctime>
#include <mutex>
#include <sstream>
#include <string_view>

#include "platform/net/transfer_session.h"
#include "platform/text/remote_listing.h"

namespace zelk::net {
namespace {

void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::vector<std::string> split_folder(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text + "/") {
    if (c == '/' || c == '\\') {
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  return parts;
}

class CurlSession final : public TransferSession {
 public:
  explicit CurlSession(const TransferOptions& options) : options_(options) {
    global_init();
    curl_ = curl_easy_init();
  }
  ~CurlSession() override {
    if (curl_) curl_easy_cleanup(curl_);
  }

  bool connect(Protocol protocol, const std::string& server, const std::string& user,
               const std::string& password) override {
    close();
    protocol_ = protocol;
    user_ = user;
    password_ = password;
    folder_.clear();
    entry_path_.clear();
    if (!curl_) return fail(CURLE_OUT_OF_MEMORY, {});
    if (!set_base(server)) {
      tell(51);
      return false;
    }
    tell(10);
    tell(20);
    // A handle of its own: a connect-only connection is not used again for requests.
    CURL* probe = curl_easy_init();
    if (!probe) return fail(CURLE_OUT_OF_MEMORY, {});
    char errors[CURL_ERROR_SIZE] = "";
    set_common(probe, errors);
    curl_easy_setopt(probe, CURLOPT_URL, (base_ + "/").c_str());
    curl_easy_setopt(probe, CURLOPT_CONNECT_ONLY, 1L);
    const CURLcode code = curl_easy_perform(probe);
    if (code == CURLE_OK && protocol_ == Protocol::Ftps) {
      const char* entry = nullptr;
      if (curl_easy_getinfo(probe, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry) entry_path_ = entry;
    }
    curl_easy_cleanup(probe);
    if (code != CURLE_OK) {
      tell(51);
      return fail(code, errors);
    }
    clear_error();
    connected_ = true;
    tell(21);
    return true;
  }

  void close() override {
    if (!connected_) return;
    connected_ = false;
    // A fresh handle drops the kept connection (and the FTP log-on with it).
    if (curl_) curl_easy_cleanup(curl_);
    curl_ = curl_easy_init();
    tell(51);
  }

  bool connected() const override { return connected_; }
  void set_proxy(const std::string& proxy) override { proxy_ = proxy; }
  void on_status(TransferStatus status) override { status_ = std::move(status); }

  std::string current_folder() const override {
    std::string path = protocol_ == Protocol::Ftps ? entry_path_ : base_path_;
    while (!path.empty() && path.back() == '/') path.pop_back();
    for (const std::string& part : folder_) path += "/" + part;
    return path.empty() ? "/" : path;
  }

  bool set_current_folder(const std::string& folder) override {
    std::vector<std::string> next = folder_;
    for (const std::string& part : split_folder(folder)) {
      if (part == "..") {
        if (!next.empty() && next.back() != "..") {
          next.pop_back();
        } else {
          next.push_back(part);
        }
      } else if (!plain_name(part)) {
        return fail(CURLE_URL_MALFORMAT, "The folder name is not allowed: " + folder);
      } else {
        next.push_back(part);
      }
    }
    if (protocol_ == Protocol::Ftps) {
      // The server must be able to enter it (CWD); HTTPS has no folders to ask about.
      if (!request(url_for(next, {}) + "/", [this] { curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L); })) return false;
    }
    folder_ = std::move(next);
    clear_error();
    return true;
  }

  std::optional<std::vector<RemoteEntry>> list(const std::string& wanted) override {
    if (protocol_ == Protocol::Ftps) {
      std::string text;
      const bool listed = request(url_for(folder_, {}) + "/", [this, &text] {
        curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, "MLSD");
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &append_text);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &text);
      });
      if (listed) {
        std::vector<RemoteEntry> entries;
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line))
          if (auto entry = mlsd_entry(line)) entries.push_back(std::move(*entry));
        return entries;
      }
      if (!server_answered()) return std::nullopt;
      // A server without MLSD: the one file, by SIZE and MDTM.
    }
    if (wanted.empty()) return std::vector<RemoteEntry>{};
    if (auto entry = stat(wanted)) return std::vector<RemoteEntry>{*entry};
    if (not_found_) {
      clear_error();
      return std::vector<RemoteEntry>{};
    }
    return std::nullopt;
  }

  std::optional<RemoteEntry> stat(const std::string& name) override {
    if (!plain_name(name)) {
      fail(CURLE_URL_MALFORMAT, "The file name is not allowed: " + name);
      return std::nullopt;
    }
    if (!request(url_for(folder_, name), [this] {
          curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
          curl_easy_setopt(curl_, CURLOPT_FILETIME, 1L);
        }))
      return std::nullopt;
    RemoteEntry entry;
    entry.name = name;
    curl_off_t length = -1;
    curl_easy_getinfo(curl_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    entry.size_known = length >= 0;
    entry.size = length >= 0 ? static_cast<std::uint64_t>(length) : 0;
    curl_off_t when = -1;
    curl_easy_getinfo(curl_, CURLINFO_FILETIME_T, &when);
    entry.modified = when;
    if (protocol_ == Protocol::Ftps && !entry.size_known && when < 0) {
      // The server answered neither SIZE nor MDTM: no such file.
      not_found_ = true;
      fail(CURLE_REMOTE_FILE_NOT_FOUND, "The file was not found on the server: " + name);
      return std::nullopt;
    }
    return entry;
  }

  TransferResult download(const std::string& name, std::FILE* out, std::uint64_t limit,
                          const TransferProgress& progress) override {
    if (!plain_name(name)) {
      fail(CURLE_URL_MALFORMAT, "The file name is not allowed: " + name);
      return TransferResult::Failed;
    }
    Sink sink{out, limit, 0, false, false};
    tell(40);
    const bool done = request(
        url_for(folder_, name),
        [this, &sink, limit] {
          curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &write_sink);
          curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &sink);
          curl_easy_setopt(curl_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
        },
        &progress);
    if (done && std::fflush(out) != 0) {
      fail(CURLE_WRITE_ERROR, "The received file could not be written.");
      return TransferResult::Failed;
    }
    if (done) {
      tell(41);
      tell(100);
      return TransferResult::Done;
    }
    if (sink.too_large || last_code_ == CURLE_FILESIZE_EXCEEDED) {
      fail(CURLE_FILESIZE_EXCEEDED, "The file on the server is larger than allowed.");
      return TransferResult::TooLarge;
    }
    if (last_code_ == CURLE_ABORTED_BY_CALLBACK) return TransferResult::Cancelled;
    if (sink.write_failed) fail(CURLE_WRITE_ERROR, "The received file could not be written.");
    return TransferResult::Failed;
  }

  std::uint32_t error() const override { return error_; }
  std::string error_text() const override { return error_text_; }
  void set_error(std::uint32_t code, const std::string& text) override {
    error_ = code;
    error_text_ = text;
  }

 private:
  struct Sink {
    std::FILE* out;
    std::uint64_t limit;
    std::uint64_t received;
    bool too_large;
    bool write_failed;
  };
  // The caller's progress and the stall clock: the transfer fails when no byte has moved for the
  // stall time (libcurl's own low-speed check averages over several seconds and fires late).
  struct Watch {
    const TransferProgress* progress = nullptr;
    std::chrono::steady_clock::duration stall{};
    std::uint64_t moved = 0;
    std::chrono::steady_clock::time_point last_move = std::chrono::steady_clock::now();
    bool stalled = false;
  };

  static size_t append_text(char* data, size_t size, size_t count, void* user) {
    auto* text = static_cast<std::string*>(user);
    text->append(data, size * count);
    return size * count;
  }
  static size_t write_sink(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->received + bytes > sink->limit) {
      sink->too_large = true;
      return 0;
    }
    if (bytes > 0 && std::fwrite(data, 1, bytes, sink->out) != bytes) {
      sink->write_failed = true;
      return 0;
    }
    sink->received += bytes;
    return bytes;
  }
  static int progress_watch(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t sent) {
    auto* watch = static_cast<Watch*>(user);
    const auto moved = static_cast<std::uint64_t>((now < 0 ? 0 : now) + (sent < 0 ? 0 : sent));
    const auto clock = std::chrono::steady_clock::now();
    if (moved != watch->moved) {
      watch->moved = moved;
      watch->last_move = clock;
    } else if (clock - watch->last_move >= watch->stall) {
      watch->stalled = true;
      return 1;
    }
    if (!watch->progress || !*watch->progress) return 0;
    const auto done = static_cast<std::uint64_t>(now < 0 ? 0 : now);
    const auto whole = static_cast<std::uint64_t>(total < 0 ? 0 : total);
    return (*watch->progress)(done, whole) ? 0 : 1;
  }

  // The address of the server: HTTPS "https://host[:port][/path]", FTPS "ftp://host[:port]".
  bool set_base(const std::string& server) {
    std::string text = server;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.erase(0, 1);
    if (text.empty()) return fail(CURLE_URL_MALFORMAT, "No server was named.");
    const bool https = protocol_ == Protocol::Https;
    if (text.find("://") == std::string::npos) text = (https ? "https://" : "ftp://") + text;
    CURLU* url = curl_url();
    if (!url) return fail(CURLE_OUT_OF_MEMORY, {});
    const bool parsed = curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    char* path = nullptr;
    if (parsed) {
      curl_url_get(url, CURLUPART_SCHEME, &scheme, 0);
      curl_url_get(url, CURLUPART_HOST, &host, 0);
      curl_url_get(url, CURLUPART_PORT, &port, 0);
      curl_url_get(url, CURLUPART_PATH, &path, 0);
    }
    const std::string s = scheme ? scheme : "";
    const std::string h = host ? host : "";
    const std::string p = port ? port : "";
    std::string folder = path ? path : "";
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_free(path);
    curl_url_cleanup(url);
    if (!parsed || h.empty()) return fail(CURLE_URL_MALFORMAT, "The server address cannot be read: " + server);
    if (https && s != "https")
      return fail(CURLE_UNSUPPORTED_PROTOCOL, "Only secure addresses (https://) are allowed: " + server);
    if (!https && s != "ftp")
      return fail(CURLE_UNSUPPORTED_PROTOCOL, "Give the FTP server as host[:port]: " + server);
    base_ = s + "://" + h + (p.empty() ? "" : ":" + p);
    base_path_.clear();
    if (https) {
      for (const std::string& part : split_folder(folder)) base_path_ += "/" + part;
      base_ += base_path_;
    }
    return true;
  }

  std::string url_for(const std::vector<std::string>& folder, const std::string& name) const {
    std::string url = base_;
    auto add = [&](const std::string& part) {
      char* escaped = curl_easy_escape(curl_, part.c_str(), static_cast<int>(part.size()));
      url += "/";
      url += escaped ? escaped : "";
      curl_free(escaped);
    };
    for (const std::string& part : folder) add(part);
    if (!name.empty()) add(name);
    return url;
  }

  void set_common(CURL* handle, char* errors) const {
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errors);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, options_.connect_timeout_s);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.ca_file.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, options_.ca_file.c_str());
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy_.c_str());
    if (!user_.empty()) {
      curl_easy_setopt(handle, CURLOPT_USERNAME, user_.c_str());
      curl_easy_setopt(handle, CURLOPT_PASSWORD, password_.c_str());
    }
    if (protocol_ == Protocol::Https) {
      curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
      curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
      curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(handle, CURLOPT_MAXREDIRS, options_.max_redirects);
      curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
      curl_easy_setopt(handle, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    } else {
      curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
      curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
      curl_easy_setopt(handle, CURLOPT_FTP_SKIP_PASV_IP, 1L);
      // Through an HTTP proxy libcurl would send FTP as a plain proxy request (the account in clear,
      // no TLS to the server); a tunnel keeps both channels TLS from end to end.
      if (!proxy_.empty()) curl_easy_setopt(handle, CURLOPT_HTTPPROXYTUNNEL, 1L);
    }
  }

  // Runs one request on the session's handle; FALSE with the error set when it failed.
  template <typename Setup>
  bool request(const std::string& url, Setup setup, const TransferProgress* progress = nullptr) {
    not_found_ = false;
    if (!connected_ || !curl_) return fail(CURLE_COULDNT_CONNECT, "Not connected to a server.");
    curl_easy_reset(curl_);
    errors_[0] = '\0';
    set_common(curl_, errors_);
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &discard);
    Watch watch;
    watch.progress = progress;
    watch.stall = std::chrono::seconds(options_.stall_timeout_s);
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &progress_watch);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, &watch);
    setup();
    last_code_ = curl_easy_perform(curl_);
    if (last_code_ == CURLE_OK) {
      clear_error();
      return true;
    }
    if (watch.stalled) {
      last_code_ = CURLE_OPERATION_TIMEDOUT;
      return fail(last_code_, "Nothing arrived from the server for " + std::to_string(options_.stall_timeout_s) +
                                  " seconds.");
    }
    long response = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &response);
    not_found_ = last_code_ == CURLE_REMOTE_FILE_NOT_FOUND ||
                 (last_code_ == CURLE_HTTP_RETURNED_ERROR && (response == 404 || response == 410));
    return fail(last_code_, errors_);
  }

  static size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

  // TRUE when the last failure came from the server's answer, not from reaching it.
  bool server_answered() const {
    switch (last_code_) {
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY:
      case CURLE_COULDNT_CONNECT:
      case CURLE_OPERATION_TIMEDOUT:
      case CURLE_SSL_CONNECT_ERROR:
      case CURLE_PEER_FAILED_VERIFICATION:
      case CURLE_LOGIN_DENIED:
      case CURLE_USE_SSL_FAILED:
      case CURLE_RECV_ERROR:
      case CURLE_SEND_ERROR:
      case CURLE_GOT_NOTHING:
        return false;
      default:
        return true;
    }
  }

  bool fail(CURLcode code, const std::string& text) {
    last_code_ = code;
    error_ = static_cast<std::uint32_t>(code);
    error_text_ = text.empty() ? curl_easy_strerror(code) : text;
    return false;
  }
  void clear_error() {
    error_ = 0;
    error_text_.clear();
  }
  void tell(int code) const {
    if (status_) status_(code);
  }

  TransferOptions options_;
  CURL* curl_ = nullptr;
  Protocol protocol_ = Protocol::Https;
  std::string base_;
  std::string base_path_;
  std::string entry_path_;
  std::vector<std::string> folder_;
  std::string user_;
  std::string password_;
  std::string proxy_;
  bool connected_ = false;
  bool not_found_ = false;
  CURLcode last_code_ = CURLE_OK;
  std::uint32_t error_ = 0;
  std::string error_text_;
  TransferStatus status_;
  char errors_[CURL_ERROR_SIZE] = "";
};

}  // namespace

std::unique_ptr<TransferSession> open_transfer_session(const TransferOptions& options) {
  return std::make_unique<CurlSession>(options);
}

}  // namespace zelk::net
