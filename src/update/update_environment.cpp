/*
 * Holds the update address in memory and writes each change to the INI file at once. The
 * environment is built once, on first use, from the build's key and version.
 */
#include "update/update_environment.h"

#include "update/update_signature.h"
#include "update/update_utils.h"

namespace zelk {
namespace {

constexpr const char* kIniFile = "ZELK.INI";
constexpr const char* kIniSection = "ZProE_Update";
constexpr const char* kIniKey = "UpdateURL";

std::string& held_url() {
  static std::string url;
  return url;
}

}  // namespace

UpdateEnvironment& update_environment() {
  static UpdateEnvironment environment{{}, update_public_key(), program_version()};
  return environment;
}

std::string update_url() { return held_url(); }

void set_update_url(const std::string& text) {
  held_url() = NOFORWARDSLASH(text);
  PUTINISTRING(kIniSection, kIniKey, kIniFile, held_url());
}

// Reads the file again rather than the held value.
std::string stored_update_url() { return XGETINISTRING(kIniSection, kIniKey, kIniFile); }

}  // namespace zelk
