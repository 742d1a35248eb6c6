#include "update/transfer_settings.h"

#include <cstdlib>

#include "controls/io/inifile.h"

namespace zelk {
namespace {
constexpr const char* kSection = "FTP";
}

FtpSettings GETFTPSETUP(const std::string& file) {
  INIFILE ini(file);
  FtpSettings s;
  s.user = ini.GETSTRING(kSection, "USER");
  s.directory = ini.GETSTRING(kSection, "DIRECTORY");
  s.server = ini.GETSTRING(kSection, "SERVER");
  s.proxy = ini.GETSTRING(kSection, "PROXY");
  s.use_http = std::strtod(ini.GETSTRING(kSection, "USEHTTP").c_str(), nullptr) > 0;
  return s;
}

bool SETFTPSETUP(const std::string& file, const FtpSettings& settings) {
  INIFILE ini(file);
  bool ok = ini.SETSTRING(kSection, "USER", settings.user);
  // A password kept in a file is readable by anyone who gets the file: the user types it each time.
  ok = ini.SETSTRING(kSection, "PASSWORD", std::string()) && ok;
  ok = ini.SETSTRING(kSection, "DIRECTORY", settings.directory) && ok;
  ok = ini.SETSTRING(kSection, "SERVER", settings.server) && ok;
  ok = ini.SETSTRING(kSection, "PROXY", settings.proxy) && ok;
  ok = ini.SETSTRING(kSection, "USEHTTP", std::string(settings.use_http ? "1" : "0")) && ok;
  return ok;
}

}  // namespace zelk
