// A text log kept in one file: named after a name given or after the program itself, beside it or in
// the per-user log folder, continued or backed up and started anew; debug messages are appended, and an
// error record is written in a fixed labelled layout. The log is opened for each write and closed right
// after it; while another writer holds it (an advisory lock), opening is retried 10 times 1 ms apart.
//
// Paths here are Linux paths: "/" separates folders ("\" in a stored Windows name counts too).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace zelk {

// The running program's file: the full path, or only its name.
std::string PROGRAMPATH(bool full);
// The path up to and including its last separator; the whole path when it holds none.
std::string FOLDEROFPATH(const std::string& path);
// The per-user log folder, $XDG_STATE_HOME/ZELK_Did27I/log (made when missing; empty when it cannot be).
std::string SERVERLOGFOLDER();
// Opens an existing file (mode 0 read, 1 write, 2 read and write) and takes its advisory lock, retrying
// 10 times 1 ms apart while another holds it. The descriptor, or -1 (then errno tells why).
int OPENWITHRETRY(const std::string& name, int mode);

// A value of an error record, written by the general conversion to text.
using ErrorValue = std::variant<std::monostate, std::string, long long, double, bool>;

// The run time's error record, with the fields the dump reads; STACK may be missing.
struct ErrorRecord {
  ErrorValue SUBSYSTEM, SUBCODE;
  long long GENCODE = 0;
  std::optional<std::string> STACK;
  ErrorValue OSCODE, FUNCPTR, ARGNUM, FUNCSYM;
  long long ARGTYPE = 0;
  ErrorValue SEVERITY, CANDEFAULT, CANRETRY, CANSUBSTITUTE, OPERATION, DESCRIPTION, FILENAME, TRIES,
      FILEHANDLE, SUBCODETEXT, ARG, MAXSIZE, CALLFUNCSYM;
  long long ARGTYPEREQ = 0;
  long long SUBSTITUTETYPE = 0;
};

// The general error code's standard text ("Zero divide" for 5); "Unknown error" for a code it lacks.
std::string error_code_text(long long gencode);
// The name of a value-type number ("STRING" for 7); "TYPE n" for a number it lacks.
std::string value_type_name(long long type);

class LOGFILE {
 public:
  // No name (or an empty one): the program's own path. A name without a folder is put beside the
  // program. With `log_folder` the log goes into SERVERLOGFOLDER(). `append` false backs an existing log
  // up and empties it.
  explicit LOGFILE(const std::optional<std::string>& name = std::nullopt, bool log_folder = false,
                   bool append = true);

  // Appends the text and CR LF (LOG2FILE), else writes it to standard error. True when written.
  bool DEBUGMSG(const std::string& text);
  // Appends the labelled dump of the record; nothing when the log cannot be opened.
  LOGFILE& DUMPERROR(const ErrorRecord& record);

  const std::string& FNAME() const { return fname_; }
  void FNAME(std::string name) { fname_ = std::move(name); }
  const std::string& BACKUPNAME() const { return backup_name_; }
  void BACKUPNAME(std::string name) { backup_name_ = std::move(name); }
  const std::string& SERVERPATH() const { return server_path_; }
  // FNAME before its last separator; FNAME itself when it holds none.
  std::string LOGPATH() const;
  bool APPEND() const { return append_; }
  void APPEND(bool on) { append_ = on; }
  bool LOG2FILE() const { return log_to_file_; }
  void LOG2FILE(bool on) { log_to_file_ = on; }

 private:
  void prepare();

  std::string fname_;
  std::string backup_name_;
  std::string server_path_;
  bool log_to_file_ = false;
  bool append_ = true;
};

// The version of a shared library the process has loaded, read from its file's name
// ("libz.so.1.2.13": 1, 2, 13). Nothing is loaded: a library that is not loaded leaves the numbers as
// they were. PLATFORMID stays 0 (no Windows platform).
class WINDLLVERSION {
 public:
  explicit WINDLLVERSION(const std::string& name = {}) { DLL(name); }
  const std::string& DLL() const { return CDLLNAME; }
  const std::string& DLL(const std::string& name);
  bool ISWINNT() const { return PLATFORMID == 2; }

  std::string CDLLNAME;
  std::uint32_t MAJORVERSION = 0;
  std::uint32_t MINORVERSION = 0;
  std::uint32_t BUILD = 0;
  std::uint32_t PLATFORMID = 0;
};

}  // namespace zelk
