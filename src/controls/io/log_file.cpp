/*
 * Writes a program's diagnostic log. LOGFILE builds a .log path from a given name or from the
 * running program's path. It prepares the file once, at construction, by backing up and truncating
 * it or by keeping it for appending. After that, each DEBUGMSG or DUMPERROR call reopens the file
 * under an exclusive flock, appends and closes it, so processes can share one log. When the file
 * cannot be used, DEBUGMSG writes to standard error instead. The file also holds path helpers, the
 * error and type tables used by the dump, and WINDLLVERSION, which reads version numbers from a
 * loaded library's file name.
 */
#include "controls/io/log_file.h"

#include <fcntl.h>
#include <link.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <thread>

#include "platform/sys/known_folders.h"

namespace zelk {

namespace {

// Both '/' and '\\' count as folder separators.
std::size_t last_separator(const std::string& path) { return path.find_last_of("/\\"); }

std::string text_of(const ErrorValue& v) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "NIL"; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(long long n) const { return std::to_string(n); }
    // Doubles are printed with 15 significant digits.
    std::string operator()(double d) const {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.15g", d);
      return buf;
    }
    std::string operator()(bool b) const { return b ? ".T." : ".F."; }
  };
  return std::visit(Visitor{}, v);
}

std::string hex_of(const ErrorValue& v) {
  // Only integers and doubles give a number; a double is truncated, and any other kind prints as
  // 0.
  long long n = 0;
  if (const auto* i = std::get_if<long long>(&v)) n = *i;
  if (const auto* d = std::get_if<double>(&v)) n = static_cast<long long>(*d);
  char buf[16];
  // Only the low 32 bits are printed, as eight uppercase hex digits: -1 gives "FFFFFFFF".
  std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(static_cast<std::uint32_t>(n)));
  return buf;
}

std::string hex_of(long long n) { return hex_of(ErrorValue(n)); }

// A label of 16 characters and a colon.
std::string labelled(const char* name, const std::string& value) {
  std::string label(name);
  // resize both pads and cuts, so a longer name is cut to 16 characters; an empty name gives a
  // blank label for continuation lines.
  label.resize(16, ' ');
  return label + ":" + value + "\r\n";
}

std::string now_text() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S", &tm);
  return buf;
}

bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may write fewer bytes than asked, so the loop goes on from where it stopped; EINTR is
    // retried, and a 0 or an error fails.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool appended(const std::string& path, const std::string& bytes) {
  // The file is only opened, never created here; mode 2 opens it for reading and writing under the
  // exclusive lock.
  const int fd = OPENWITHRETRY(path, 2);
  if (fd < 0) return false;
  ::lseek(fd, 0, SEEK_END);
  // An empty text counts as a failure even though nothing went wrong.
  const bool ok = write_all(fd, bytes) && !bytes.empty();
  ::close(fd);  // drops the lock
  return ok;
}

}  // namespace

std::string PROGRAMPATH(bool full) {
  std::error_code ec;
  // Reads the link to the running executable; on an error the path is empty.
  const std::string path = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  if (full) return path;
  const auto slash = last_separator(path);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FOLDEROFPATH(const std::string& path) {
  const auto slash = last_separator(path);
  // Keeps the trailing separator; a path with no separator comes back whole.
  return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

std::string SERVERLOGFOLDER() {
  const std::filesystem::path folder = std::filesystem::path(state_home_folder()) / "ZELK_Did27I" / "log";
  std::error_code ec;
  // An error in making the folder is ignored; the result is empty unless the folder exists
  // afterwards.
  std::filesystem::create_directories(folder, ec);
  return std::filesystem::is_directory(folder, ec) ? folder.string() : std::string();
}

int OPENWITHRETRY(const std::string& name, int mode) {
  // Mode 1 is write only, 2 is read and write, and any other value is read only.
  const int flags = mode == 1 ? O_WRONLY : mode == 2 ? O_RDWR : O_RDONLY;
  // At most ten tries with a 1 ms pause each, so about 10 ms of waiting while another process
  // holds the lock.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const int fd = ::open(name.c_str(), flags | O_CLOEXEC);
    // An open that fails, such as on a missing file, is not retried.
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    const int why = errno;
    ::close(fd);
    // errno is restored because close may change it; only contention for the lock is retried.
    if (why != EWOULDBLOCK) {
      errno = why;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // EWOULDBLOCK after the last try lets the caller tell a busy file from a failed one, as prepare
  // does.
  errno = EWOULDBLOCK;
  return -1;
}

std::string error_code_text(long long gencode) {
  // The run time's general error codes and their standard texts.
  static const struct {
    long long code;
    const char* text;
  } kTexts[] = {
      {1, "Argument error"},          {2, "Bound error"},            {3, "String overflow"},
      {4, "Numeric overflow"},        {5, "Zero divide"},            {6, "Numeric error"},
      {7, "Syntax error"},            {8, "Operation too complex"},  {11, "Memory low"},
      {12, "Undefined function"},     {13, "No exported method"},    {14, "Variable does not exist"},
      {15, "Alias does not exist"},   {16, "No exported variable"},  {17, "Illegal characters in alias"},
      {18, "Alias already in use"},   {20, "Create error"},          {21, "Open error"},
      {22, "Close error"},            {23, "Read error"},            {24, "Write error"},
      {25, "Print error"},            {30, "Operation not supported"}, {31, "Limit exceeded"},
      {32, "Corruption detected"},    {33, "Data type error"},       {34, "Data width error"},
      {35, "Workarea not in use"},    {36, "Workarea not indexed"},  {37, "Exclusive required"},
      {38, "Lock required"},          {39, "Write not allowed"},     {40, "Append lock failed"},
      {41, "Lock failure"},
  };
  for (const auto& t : kTexts) {
    if (t.code == gencode) return t.text;
  }
  return "Unknown error";
}

std::string value_type_name(long long type) {
  static const char* const kNames[] = {"NIL",    "LONGINT", "DATE",      "FLOAT",  "FIXED",  "ARRAY",
                                       "OBJECT", "STRING",  "LOGIC",     "CODEBLOCK", "SYMBOL", "BYTE",
                                       "SHORTINT", "WORD",  "DWORD",     "REAL4",  "REAL8",  "PSZ",
                                       "PTR",    "USUAL"};
  // Types are looked up by index into the table; any value outside it gives "TYPE n".
  if (type >= 0 && type < static_cast<long long>(std::size(kNames))) return kNames[type];
  return "TYPE " + std::to_string(type);
}

LOGFILE::LOGFILE(const std::optional<std::string>& name, bool log_folder, bool append) : append_(append) {
  // server_path_ is the program's folder, with its trailing separator.
  server_path_ = FOLDEROFPATH(PROGRAMPATH(true));
  std::string base;
  const bool base_is_program = !name || name->empty();
  if (!base_is_program) {
    // A name without a separator is placed in the program's folder.
    base = last_separator(*name) != std::string::npos ? *name : server_path_ + *name;
  } else {
    base = PROGRAMPATH(true);
  }
  // A given name: its last dot counts, also one in a folder's name. The program's own path: only a dot
  // of its file name, or a program under ~/.local/bin would log to ~/.log.
  const auto slash = last_separator(base);
  auto dot = base.rfind('.');
  if (base_is_program && dot != std::string::npos && slash != std::string::npos && dot < slash) dot = std::string::npos;
  if (log_folder) {
    // The stem starts at the separator, so it keeps it. Example: "/var/tmp/app.txt" gives the stem
    // "/app" and the file "app.log" in the log folder.
    const std::size_t from = slash == std::string::npos ? 0 : slash;
    const std::size_t to = dot == std::string::npos || dot < from ? base.size() : dot;
    std::string stem = base.substr(from, to - from);
    if (!stem.empty() && stem.front() == '\\') stem.front() = '/';
    if (stem.empty() || stem.front() != '/') stem.insert(0, "/");
    fname_ = SERVERLOGFOLDER() + stem + ".log";
  } else {
    // Without the log folder the extension is replaced in place: "/var/tmp/app.txt" gives
    // "/var/tmp/app.log", and "data/x" gives "data/x.log".
    fname_ = dot == std::string::npos ? base + ".log" : base.substr(0, dot + 1) + "log";
  }
  prepare();
}

void LOGFILE::prepare() {
  std::error_code ec;
  int fd = -1;
  if (std::filesystem::exists(fname_, ec)) {
    // In append mode an existing file is only opened, to check that it can be used.
    if (append_) {
      fd = OPENWITHRETRY(fname_, 2);
    } else {
      if (backup_name_.empty()) {
        const auto dot = fname_.rfind('.');
        // The backup name is worked out once and kept for later calls.
        backup_name_ = dot == std::string::npos ? fname_ + ".bak" : fname_.substr(0, dot + 1) + "bak";
      }
      // A failed copy is ignored; the file is still truncated.
      std::filesystem::copy_file(fname_, backup_name_, std::filesystem::copy_options::overwrite_existing, ec);
      fd = OPENWITHRETRY(fname_, 2);
      if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        fd = -1;
      }
    }
  } else {
    // O_EXCL fails when another process has made the file in the meantime, and logging then goes
    // to standard error.
    fd = ::open(fname_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  }
  // A file still locked by another process after every retry counts as usable, because each later
  // append retries the lock.
  const bool held_elsewhere = fd < 0 && errno == EWOULDBLOCK;
  log_to_file_ = fd >= 0 || held_elsewhere;
  // The descriptor only served to test the file; each write opens it again.
  if (fd >= 0) ::close(fd);
}

std::string LOGFILE::LOGPATH() const {
  const auto slash = last_separator(fname_);
  // The folder of the log file, without a trailing separator.
  return slash == std::string::npos ? fname_ : fname_.substr(0, slash);
}

bool LOGFILE::DEBUGMSG(const std::string& text) {
  // The result is whether the append succeeded; an empty text still writes its CR LF.
  if (log_to_file_) return appended(fname_, text + "\r\n");
  // An empty text is not written to standard error and gives FALSE.
  if (text.empty()) return false;
  std::cerr << text << '\n';
  return true;
}

LOGFILE& LOGFILE::DUMPERROR(const ErrorRecord& e) {
  std::string out;
  out += std::string(23, '*') + "ERROR" + std::string(32, '*') + "\r\n";
  out += std::string("ZELK_Did 2.7I, C++ run time ") + std::to_string(__cplusplus) + "\r\n";
  out += now_text() + "\r\n";
  out += " \r\n";
  out += "Error Object created:\r\n";
  out += std::string(20, '-') + "\r\n";
  out += labelled("SubSystem", text_of(e.SUBSYSTEM));
  out += labelled("SubCode", text_of(e.SUBCODE));
  out += labelled("GenCode", error_code_text(e.GENCODE));
  // A stack that starts with CR LF is left out. Otherwise each CR LF-separated line is quoted; the
  // first is labelled "Stack" and the rest get a blank label.
  if (e.STACK && !e.STACK->empty() && !e.STACK->starts_with("\r\n")) {
    const std::string& s = *e.STACK;
    std::size_t from = 0;
    bool first = true;
    while (from < s.size()) {
      auto end = s.find("\r\n", from);
      if (end == std::string::npos) end = s.size();
      out += labelled(first ? "Stack" : "", "'" + s.substr(from, end - from) + "'");
      first = false;
      from = end + 2;
    }
  }
  // Only an integer SUBCODE of 5333 selects the other block, which prints the same fields in hex
  // under other labels.
  const bool exception = std::holds_alternative<long long>(e.SUBCODE) && std::get<long long>(e.SUBCODE) == 5333;
  if (exception) {
    out += labelled("ExceptionCode", hex_of(e.OSCODE));
    out += labelled("ExceptionFlags", hex_of(e.ARGTYPE));
    out += labelled("ExceptionAddress", hex_of(e.FUNCPTR));
    out += labelled("ParamNumber", text_of(e.ARGNUM));
    out += labelled("ExceptionInfo", hex_of(e.FUNCSYM));
  } else {
    out += labelled("OsCode", text_of(e.OSCODE));
    out += labelled("ArgType", value_type_name(e.ARGTYPE));
    out += labelled("FuncPtr", text_of(e.FUNCPTR));
    out += labelled("ArgNum", text_of(e.ARGNUM));
    out += labelled("FuncSym", text_of(e.FUNCSYM));
  }
  out += labelled("Severity", text_of(e.SEVERITY));
  out += labelled("CanDefault", text_of(e.CANDEFAULT));
  out += labelled("CanRetry", text_of(e.CANRETRY));
  out += labelled("CanSubstitute", text_of(e.CANSUBSTITUTE));
  out += labelled("Operation", text_of(e.OPERATION));
  out += labelled("Description", text_of(e.DESCRIPTION));
  out += labelled("FileName", text_of(e.FILENAME));
  out += labelled("Tries", text_of(e.TRIES));
  out += labelled("FileHandle", text_of(e.FILEHANDLE));
  out += labelled("SubCodeText", text_of(e.SUBCODETEXT));
  out += labelled("Arg", text_of(e.ARG));
  out += labelled("ArgTypeReq", value_type_name(e.ARGTYPEREQ));
  out += labelled("MaxSize", text_of(e.MAXSIZE));
  out += labelled("SubstituteType", value_type_name(e.SUBSTITUTETYPE));
  out += labelled("CallFuncSym", text_of(e.CALLFUNCSYM));
  out += std::string(20, '-') + "\r\n";
  // The append's result is not checked; the record is written even when DEBUGMSG would use
  // standard error.
  appended(fname_, out);
  return *this;
}

const std::string& WINDLLVERSION::DLL(const std::string& name) {
  // The name is stored first, so it is returned even when nothing matches. The version fields then
  // keep their previous values.
  CDLLNAME = name;
  if (name.empty()) return CDLLNAME;
  struct Search {
    const std::string* name;
    std::string found;
  } search{&name, {}};
  // Only libraries already loaded are looked at: the program loads nothing to read a version.
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        // Entries without a name, such as the main program, are skipped.
        if (info->dlpi_name == nullptr || *info->dlpi_name == '\0') return 0;
        std::error_code ec;
        const std::filesystem::path real = std::filesystem::canonical(info->dlpi_name, ec);
        const std::string loaded = std::filesystem::path(info->dlpi_name).filename().string();
        // The canonical path resolves links, so a loaded "libx.so.1" that points to
        // "libx.so.1.2.3" reports the real file's name.
        const std::string file = ec ? loaded : real.filename().string();
        for (const std::string& candidate : {loaded, file}) {
          // A match is the exact name or the name followed by a dot, so "libx.so" matches
          // "libx.so.1". Returning 1 ends the iteration.
          if (candidate == *s->name || candidate.starts_with(*s->name + ".")) {
            s->found = file;
            return 1;
          }
        }
        return 0;
      },
      &search);
  if (search.found.empty()) return CDLLNAME;
  const auto so = search.found.find(".so.");
  if (so == std::string::npos) return CDLLNAME;
  std::uint32_t numbers[3] = {0, 0, 0};
  // Numbers are read after ".so.": "libx.so.1.2.3" gives 1, 2 and 3, and "libx.so.6" gives 6, 0
  // and 0.
  std::size_t at = so + 4;
  for (int i = 0; i < 3 && at < search.found.size(); ++i) {
    std::size_t end = at;
    while (end < search.found.size() && std::isdigit(static_cast<unsigned char>(search.found[end]))) ++end;
    // Parsing stops at the first part that does not start with a digit; the numbers not reached
    // stay 0.
    if (end == at) break;
    numbers[i] = static_cast<std::uint32_t>(std::stoul(search.found.substr(at, end - at)));
    at = end + 1;
  }
  MAJORVERSION = numbers[0];
  MINORVERSION = numbers[1];
  BUILD = numbers[2];
  return CDLLNAME;
}

}  // namespace zelk
