/*
 * Finds a desktop program to stand in for a Windows one and starts it. A kind selects one of three
 * ordered candidate tables. first_installed walks that table through find_executable, which
 * searches PATH the way a shell does, and turns the first hit into a command: the full path plus
 * any leading option. launch_external appends the file as the last argument. When no candidate is
 * installed but a file is given, it falls back to xdg-open, and it hands the command to a TKTASK
 * without waiting for it.
 */
#include "settings/external_programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <initializer_list>

#include "core/messages.h"
#include "settings/tk_task.h"

namespace zelk {
namespace {

struct Candidate {
  std::string_view program;
  std::string_view option;  // a leading option the program needs for that role, or empty
};

// Desktop-neutral order: the GNOME and KDE defaults first, then the lighter desktops' own programs.
constexpr std::array kTextEditors{
    Candidate{"gnome-text-editor", ""}, Candidate{"gedit", ""},    Candidate{"kate", ""},
    Candidate{"kwrite", ""},            Candidate{"mousepad", ""}, Candidate{"pluma", ""},
    Candidate{"xed", ""},               Candidate{"featherpad", ""}, Candidate{"leafpad", ""},
    Candidate{"geany", ""},
};
// lowriter is tried before libreoffice, so the "--writer" option is used only when lowriter is
// absent and libreoffice is found.
constexpr std::array kWordProcessors{
    Candidate{"lowriter", ""},
    Candidate{"libreoffice", "--writer"},
    Candidate{"abiword", ""},
    Candidate{"calligrawords", ""},
};
constexpr std::array kCalculators{
    Candidate{"gnome-calculator", ""}, Candidate{"kcalc", ""},        Candidate{"galculator", ""},
    Candidate{"mate-calc", ""},        Candidate{"qalculate-gtk", ""}, Candidate{"qalculate-qt", ""},
    Candidate{"xcalc", ""},
};

// The regular-file test comes first because access with X_OK also succeeds on searchable
// directories, so a folder on PATH named like a candidate would otherwise be taken for a program.
bool is_executable_file(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

template <std::size_t N>
std::optional<std::vector<std::string>> first_installed(const std::array<Candidate, N>& candidates) {
  for (const Candidate& c : candidates) {
    if (auto path = find_executable(c.program)) {
      // Example: with only /usr/bin/libreoffice installed, the word-processor table yields
      // {"/usr/bin/libreoffice", "--writer"}.
      std::vector<std::string> command{*path};
      if (!c.option.empty()) command.emplace_back(c.option);
      return command;
    }
  }
  return std::nullopt;
}

std::string lower_ascii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string not_installed_text(ExternalProgram kind) {
  switch (kind) {
    case ExternalProgram::TextEditor:
      return "No text editor was found on your system!";
    case ExternalProgram::WordProcessor:
      return "No word processor was found on your system!";
    case ExternalProgram::Calculator:
      return "No calculator was found on your system!";
  }
  // Reached only for a value outside the three enumerators; the notice is then empty.
  return {};
}

}  // namespace

std::optional<std::string> find_executable(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // A name holding a slash is tested as the path it is, relative to the current folder when not
  // absolute, and is never searched on PATH.
  if (name.find('/') != std::string_view::npos) {
    std::string path(name);
    if (is_executable_file(path)) return path;
    return std::nullopt;
  }
  const char* env = std::getenv("PATH");
  const std::string path_list = env != nullptr ? env : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  // Using <= lets an empty last entry count. With PATH "/usr/bin:", the second pass has start 9,
  // equal to the size, finds no colon and tests "./name"; start then becomes 10 and the loop ends.
  // An empty PATH likewise tests only the current folder.
  while (start <= path_list.size()) {
    std::size_t end = path_list.find(':', start);
    if (end == std::string::npos) end = path_list.size();
    std::string dir = path_list.substr(start, end - start);
    if (dir.empty()) dir = ".";  // an empty PATH entry means the current folder
    const std::string candidate = dir + "/" + std::string(name);
    if (is_executable_file(candidate)) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> installed_program_command(ExternalProgram kind) {
  switch (kind) {
    case ExternalProgram::TextEditor:
      return first_installed(kTextEditors);
    case ExternalProgram::WordProcessor:
      return first_installed(kWordProcessors);
    case ExternalProgram::Calculator:
      return first_installed(kCalculators);
  }
  return std::nullopt;
}

std::vector<std::string> external_program_command(ExternalProgram kind) {
  if (auto command = installed_program_command(kind)) return *command;
  // When even xdg-open is not found on PATH, the bare name is returned, so the command is never
  // empty and launch_external can take its front.
  return {find_executable("xdg-open").value_or("xdg-open")};
}

std::optional<ExternalProgram> windows_program_kind(std::string_view program) {
  const std::size_t slash = program.find_last_of("\\/");
  std::string base = lower_ascii(slash == std::string_view::npos ? program : program.substr(slash + 1));
  // Lower-casing first lets "CALC.EXE" match, and the size check leaves a name that is only ".exe"
  // as it is. Example: "C:\Windows\notepad.exe" becomes "notepad".
  if (base.size() > 4 && base.ends_with(".exe")) base.resize(base.size() - 4);
  if (base == "calc") return ExternalProgram::Calculator;
  if (base == "notepad") return ExternalProgram::TextEditor;
  if (base == "write" || base == "wordpad") return ExternalProgram::WordProcessor;
  return std::nullopt;
}

bool launch_external(ExternalProgram kind, const std::string& file) {
  std::optional<std::vector<std::string>> installed = installed_program_command(kind);
  if (!installed && file.empty()) {
    // The desktop's opener needs a file: started without one it shows nothing, and the user would
    // never learn why the button did nothing.
    MESS(not_installed_text(kind));
    return false;
  }
  // The candidate search runs once here; only without a hit does external_program_command search
  // again, and it then ends at xdg-open.
  std::vector<std::string> command = installed ? *installed : external_program_command(kind);
  const std::string program = command.front();
  std::vector<std::string> arguments(command.begin() + 1, command.end());
  if (!file.empty()) arguments.push_back(file);
  TKTASK task;
  task.set_program(program, std::move(arguments));
  task.LAUNCH();
  // Counts as started only when the task reports no error text and a nonzero id.
  return task.last_error_text().empty() && task.TASKID() != 0;
}

}  // namespace zelk
