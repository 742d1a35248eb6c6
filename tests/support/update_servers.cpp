/*
 * Starts the Python test server as a child process and keeps it for the object's lifetime. The
 * constructor builds its command line from the kind and setup, connects pipes to its standard
 * input and output, and waits for a READY line giving the two ports; stop() closes the input,
 * terminates and reaps the child and deletes the per-server work folder.
 */
#include "support/update_servers.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/test_env.h"

namespace zelk::test {
namespace fs = std::filesystem;

LocalServer::LocalServer(ServerKind kind, const fs::path& root, const ServerSetup& setup) : kind_(kind), root_(root) {
  // The counter and the process id give each server of each test process its own work folder.
  static int serial = 0;
  const fs::path work = fs::temp_directory_path() /
                        ("zelk-server-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
  fs::remove_all(work);
  cert_dir_ = work / "cert";
  log_ = work / "server.log";
  fs::create_directories(cert_dir_);
  fs::create_directories(root_);
  // Indexed by ServerKind, so this order must follow the enum's order.
  const char* kinds[] = {"https", "ftps", "ftp", "proxy"};
  std::vector<std::string> argv{kPython, std::string(ZELK_SOURCE_DIR) + "/tests/support/update_servers.py",
                                "--kind", kinds[static_cast<int>(kind)], "--root", root_.string(),
                                "--cert-dir", cert_dir_.string(), "--log", log_.string(),
                                "--user", setup.user, "--password", setup.password};
  if (setup.no_mlsd) argv.push_back("--no-mlsd");
  if (setup.listing != ServerSetup::Order::FileSystem)
    argv.insert(argv.end(), {"--listing", setup.listing == ServerSetup::Order::Sorted ? "sorted" : "reversed"});
  for (const std::string& line : setup.mlsd_lines) argv.insert(argv.end(), {"--mlsd-line", line});
  int in_fds[2];
  int out_fds[2];
  if (pipe(in_fds) != 0 || pipe(out_fds) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in_fds[0], STDIN_FILENO);
    dup2(out_fds[1], STDOUT_FILENO);
    close(in_fds[0]);
    close(in_fds[1]);
    close(out_fds[0]);
    close(out_fds[1]);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(in_fds[0]);
  close(out_fds[1]);
  // The write end is kept open and not written here: its closing by stop() is the server's signal
  // to end.
  input_ = in_fds[1];
  // The one line "READY <port> <silent port>", within 20 s.
  std::string line;
  pollfd wait{out_fds[0], POLLIN, 0};
  char c = 0;
  // Reads one byte at a time so nothing after the newline is consumed; each byte may wait up to 20
  // s.
  while (line.find('\n') == std::string::npos && poll(&wait, 1, 20000) > 0 && read(out_fds[0], &c, 1) == 1)
    line += c;
  close(out_fds[0]);
  std::istringstream words(line);
  std::string ready;
  // e.g. "READY 40123 40124" gives port 40123 and silent port 40124.
  words >> ready >> port_ >> silent_port_;
  if (ready != "READY" || port_ <= 0) {
    // A constructor that throws gets no destructor call, so the child and the folder are cleaned
    // up here.
    stop();
    throw std::runtime_error("the test server did not start: " + line);
  }
}

LocalServer::~LocalServer() { stop(); }

void LocalServer::stop() {
  if (input_ >= 0) close(input_);
  input_ = -1;
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
  std::error_code ignored;
  // Removes the whole work folder, log included; resetting input_ and pid_ first makes repeated
  // calls harmless.
  if (!cert_dir_.empty()) fs::remove_all(cert_dir_.parent_path(), ignored);
}

std::string LocalServer::address() const {
  return (kind_ == ServerKind::Https ? "https://127.0.0.1:" : "127.0.0.1:") + std::to_string(port_);
}

std::string LocalServer::silent_address() const {
  return (kind_ == ServerKind::Https ? "https://127.0.0.1:" : "127.0.0.1:") + std::to_string(silent_port_);
}

std::vector<std::string> LocalServer::log_lines() const {
  std::vector<std::string> lines;
  std::ifstream in(log_);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

net::TransferOptions LocalServer::options(long timeout_s) const {
  net::TransferOptions options;
  options.ca_file = ca_file();
  options.connect_timeout_s = timeout_s;
  options.stall_timeout_s = timeout_s;
  return options;
}

}  // namespace zelk::test
