// One session with a file server over HTTPS or FTPS (explicit TLS on the control and the data
// channel; plain HTTP and FTP are refused). Certificates and host names are checked against the
// system's authorities (or the options' CA file); redirects go only to HTTPS, at most three. A silent
// server cannot hang the program: connecting gives up after the connect timeout, a transfer after the
// stall timeout without a byte.
//
// The interface is plain C++ so the update's work code and its tests use it without the transfer
// library; open_transfer_session (transfer library) makes the real one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelk::net {

enum class Protocol { Https, Ftps };

struct TransferOptions {
  std::string ca_file;        // empty: the system's authorities
  long connect_timeout_s = 15;
  long stall_timeout_s = 30;  // a transfer that receives nothing for this long fails
  long max_redirects = 3;
};

// One entry of the remote folder.
struct RemoteEntry {
  std::string name;
  std::uint64_t size = 0;
  bool size_known = true;      // FALSE when the server did not tell the size (no Content-Length)
  std::int64_t modified = -1;  // seconds since 1970 (UTC); -1 when the server does not say
  bool folder = false;
};

// Progress of a transfer: bytes so far and the whole (0 when unknown). FALSE cancels.
using TransferProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;
// The steps a session tells while it works, as the status codes of the internet client:
// 10 resolving, 20 connecting, 21 connected, 40 receiving, 41 received, 51 connection closed,
// 100 request complete.
using TransferStatus = std::function<void(int code)>;

enum class TransferResult { Done, Failed, Cancelled, TooLarge };

class TransferSession {
 public:
  virtual ~TransferSession() = default;

  // HTTPS: `server` is an address "https://host[:port][/path]" (a bare host[:port] gets "https://");
  // the server must answer over TLS. FTPS: `server` is host[:port]; an empty user logs on without an
  // account. FALSE with error()/error_text() set when the server cannot be reached or refuses.
  virtual bool connect(Protocol protocol, const std::string& server, const std::string& user,
                       const std::string& password) = 0;
  virtual void close() = 0;
  virtual bool connected() const = 0;
  virtual void set_proxy(const std::string& proxy) = 0;
  virtual void on_status(TransferStatus status) = 0;

  // The remote folder, relative to where the session starts ("" is the start; ".." goes up).
  virtual std::string current_folder() const = 0;
  virtual bool set_current_folder(const std::string& folder) = 0;

  // The entries of the current folder. An HTTPS server gives no listing: there the entry of
  // `wanted` alone, from its headers. Nothing when the folder cannot be read.
  virtual std::optional<std::vector<RemoteEntry>> list(const std::string& wanted) = 0;
  // Size and date of one file from the server's own answer (HEAD; SIZE and MDTM), no body read.
  virtual std::optional<RemoteEntry> stat(const std::string& name) = 0;
  // Writes the file of the current folder into `out`; more than `limit` bytes is TooLarge.
  virtual TransferResult download(const std::string& name, std::FILE* out, std::uint64_t limit,
                                  const TransferProgress& progress) = 0;

  // The last failure: the client's error number and text (0 and empty after a success).
  virtual std::uint32_t error() const = 0;
  virtual std::string error_text() const = 0;
  virtual void set_error(std::uint32_t code, const std::string& text) = 0;
};

// The real session (libcurl). Part of the transfer library.
std::unique_ptr<TransferSession> open_transfer_session(const TransferOptions& options = {});

}  // namespace zelk::net
