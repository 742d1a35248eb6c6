// The operating-system name and version, and the seconds of a time text.
//
// The version names are built from the three values Windows keeps (version, build number, display
// version); on Linux those values do not exist, so GETWINDOWSNAMEVO names the running system from
// /etc/os-release and the kernel release, and GETWIN10OR11 finds no build number.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// "Windows 11" for version "10.0" with a build of 22000 or more, "Windows 10" for "10.0" otherwise,
// else "Windows <version>"; then " (<display version>)" when there is one, then " Build: <build>". An
// empty version gives "The Windows version could not be obtained.".
std::string windows_version_name(std::string_view version, std::string_view build, std::string_view display);
// "Windows 11" when the build number is 22000 or more, else "Windows 10" (an empty build counts as 0).
std::string windows_10_or_11(std::string_view build);

// The running system: "<PRETTY_NAME> Build: <kernel release>", or the could-not-be-obtained text.
std::string GETWINDOWSNAMEVO();
// windows_10_or_11 of a build number that Linux does not have: always "Windows 10".
std::string GETWIN10OR11();

// The seconds of "hh:mm:ss": the number in the two characters from the 7th; 0 when there is none.
int SECOND(std::string_view time);

}  // namespace zelk
