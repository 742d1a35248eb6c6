// The update window's settings file "ZEKFTP.INI", section [FTP]: user, remote folder, server, proxy
// and the "Use HTTP" choice. The password is never stored: PASSWORD is written empty and a stored one
// is not read.
#pragma once

#include <string>

namespace zelk {

struct FtpSettings {
  std::string user;
  std::string password;  // always empty when read
  std::string directory;
  std::string server;
  std::string proxy;
  bool use_http = false;  // stored "1"/"0"; any number above 0 reads as ticked
  bool operator==(const FtpSettings&) const = default;
};

inline constexpr const char* kFtpSettingsFile = "ZEKFTP.INI";

// The settings of the file; empty texts for a missing file or key.
FtpSettings GETFTPSETUP(const std::string& file);
// Writes the six keys (PASSWORD empty); FALSE when the file could not be written.
bool SETFTPSETUP(const std::string& file, const FtpSettings& settings);

}  // namespace zelk
