// One INI file read and written by section and key: texts, numbers, flags, a whole section, and the
// removal of keys and sections. The line rules are ini_file.h's. A write rewrites the whole file in
// one crash-safe step (write_file_atomically), so a crash leaves the old file or the new one; the
// folder is made when missing. A name without a folder lies in the folder of the program's INI files
// (GETWINDOWSDIR), as the Windows profile functions placed it in the Windows folder.
//
// GETSTRING and SETSTRING are the two doors: every other reader and writer goes through them, so a
// subclass that overrides them changes all of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelk {

class INIFILE {
 public:
  explicit INIFILE(std::string file_name = {}) : file_name_(std::move(file_name)) {}
  virtual ~INIFILE() = default;

  const std::string& FILENAME() const { return file_name_; }
  void FILENAME(std::string name) { file_name_ = std::move(name); }
  // The file the name stands for.
  std::filesystem::path path() const;

  // Makes the file when it is missing (an existing file keeps its content). FALSE for the name "WIN"
  // (any case, blanks around it), which stood for the system's own profile, and when it cannot be made.
  virtual bool CREATE();
  // The value, trimmed; empty when the file, section or key is missing.
  virtual std::string GETSTRING(const std::string& section, const std::string& key);
  std::string GETSTRINGUPPER(const std::string& section, const std::string& key);
  // The leading whole number of the value ("-5", "12abc" -> 12); 0 when there is none.
  std::int32_t GETINT(const std::string& section, const std::string& key);
  // TRUE for "TRUE", "ON" and "YES" in any case.
  bool GETLOGIC(const std::string& section, const std::string& key);
  // The section's keys in file order with their values.
  std::vector<std::pair<std::string, std::string>> GETSECTION(const std::string& section);

  // Writes the value (nullopt removes the key); TRUE when the file now holds it.
  virtual bool SETSTRING(const std::string& section, const std::string& key,
                         const std::optional<std::string>& value);
  bool SETINT(const std::string& section, const std::string& key, std::int32_t value);
  bool SETLOGIC(const std::string& section, const std::string& key, bool value);
  bool DELETEENTRY(const std::string& section, const std::string& key);
  bool DELETESECTION(const std::string& section);

 private:
  std::optional<std::string> read_text() const;
  bool write_text(const std::string& text) const;

  std::string file_name_;
};

}  // namespace zelk
