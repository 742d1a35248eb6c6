// Local update servers for tests: tests/support/update_servers.py started on 127.0.0.1 with a
// certificate openssl makes for this run. The server ends when the object goes (or the test process
// dies: it watches its standard input). See the script for the HTTPS misbehaviour folders.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/net/transfer_session.h"

namespace zelk::test {

enum class ServerKind { Https, Ftps, PlainFtp, Proxy };

struct ServerSetup {
  std::string user = "tester";
  std::string password = "secret";
  bool no_mlsd = false;  // an FTP server that does not know MLSD
  // FTP: the order a folder is listed in (by name, either way), so no test rests on the order of the
  // machine's file system.
  enum class Order { FileSystem, Sorted, Reversed } listing = Order::FileSystem;
  std::vector<std::string> mlsd_lines;  // FTP: sent first in every MLSD listing
};

class LocalServer {
 public:
  // Serves `root` (made when missing). Throws when the server does not come up.
  explicit LocalServer(ServerKind kind, const std::filesystem::path& root, const ServerSetup& setup = {});
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  int port() const { return port_; }
  // A port that accepts connections and never answers.
  int silent_port() const { return silent_port_; }
  // "https://127.0.0.1:<port>" for HTTPS, "127.0.0.1:<port>" for FTP and the proxy.
  std::string address() const;
  std::string silent_address() const;
  // The certificate the server shows (its own authority).
  std::string ca_file() const { return (cert_dir_ / "cert.pem").string(); }
  const std::filesystem::path& root() const { return root_; }
  // One line per request (HTTPS: "GET /path"; FTP: the server's command log; the proxy: the request's
  // first line).
  std::vector<std::string> log_lines() const;
  // Transfer options that trust this server, with short timeouts for tests.
  net::TransferOptions options(long timeout_s = 3) const;

 private:
  void stop();

  ServerKind kind_;
  std::filesystem::path root_;
  std::filesystem::path cert_dir_;
  std::filesystem::path log_;
  pid_t pid_ = -1;
  int input_ = -1;  // the server's standard input: closing it ends the server
  int port_ = 0;
  int silent_port_ = 0;
};

// Small file steps of the update tests: write a file (its folders made), read one whole, the sorted
// names in a folder (none when it is missing).
inline void put_file(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}
inline std::string file_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  if (!std::filesystem::exists(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zelk::test
