/*
 * Reads and rewrites INI text held in memory. split_lines cuts the text into lines that keep their
 * own line ends, header_name and value_name classify each line, and for_each_value walks the value
 * lines of one section for the readers. The writers mark lines to drop in a parallel vector of
 * flags and join the rest, so untouched lines come back byte for byte. read_ini_value is the one
 * function here that opens a file; the others take and return text.
 */
#include "platform/sys/ini_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace zelk {
namespace {

// An all-blank text gives an empty view; otherwise the span from the first to the last non-blank,
// so " a b \r" gives "a b".
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Only ASCII a to z are folded, by subtracting 32, so "Keys" equals "KEYS"; every other byte,
// UTF-8 letters included, must match exactly.
bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
           return up(x) == up(y);
         });
}

// One line of the text: its content without the line end, and the line end as written.
struct Line {
  std::string_view body;
  std::string_view end;
};

// A text ending in "\n" yields no trailing empty line, and a last line without a newline gets an
// empty end; "a\r\nb" gives {"a", "\r\n"} and {"b", ""}.
std::vector<Line> split_lines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) {
      lines.push_back({text.substr(start), {}});
      break;
    }
    // A CR just before the LF belongs to the end, not the body; the nl > start test keeps an empty
    // line from looking at the previous line's last byte, or before the text when nl is 0.
    const std::size_t body_end = nl > start && text[nl - 1] == '\r' ? nl - 1 : nl;
    lines.push_back({text.substr(start, body_end - start), text.substr(body_end, nl + 1 - body_end)});
    start = nl + 1;
  }
  return lines;
}

// The section a header line names, when the line is a header.
std::optional<std::string_view> header_name(std::string_view body) {
  const std::string_view line = trim(body);
  // The brackets are tested on the trimmed line, so "  [Main]  " is a header, and "[]" names the
  // empty section.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return trim(line.substr(1, line.size() - 2));
}

// The name of a value line, when the line is one.
std::optional<std::string_view> value_name(std::string_view body) {
  const std::string_view line = trim(body);
  // A line starting with ";" after trimming is a comment even when it holds "=".
  if (line.empty() || line.front() == ';') return std::nullopt;
  const auto eq = line.find('=');
  // A line with no "=", or with nothing before it such as "=x", is not a value line and is
  // skipped.
  if (eq == std::string_view::npos || trim(line.substr(0, eq)).empty()) return std::nullopt;
  return trim(line.substr(0, eq));
}

// Called only on lines value_name accepted, so the "=" is there; the value is everything after the
// first "=", trimmed, so "a = b=c " gives "b=c".
std::string_view value_of(std::string_view body) {
  const std::string_view line = trim(body);
  return trim(line.substr(line.find('=') + 1));
}

// Visits the value lines of the section in order: f(index, name, value).
template <typename F>
void for_each_value(const std::vector<Line>& lines, std::string_view section, F&& f) {
  // Lines before the first header belong to no section; a section written under several headers is
  // visited under each, since every matching header turns in_section on again.
  bool in_section = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto header = header_name(lines[i].body)) {
      in_section = same_name(*header, section);
      continue;
    }
    if (!in_section) continue;
    if (const auto name = value_name(lines[i].body)) f(i, *name, value_of(lines[i].body));
  }
}

// The first newline decides: a bare LF makes the writers use "\n"; a CR LF, or a text with no
// newline at all, gets "\r\n".
std::string line_end_of(std::string_view text) {
  const auto nl = text.find('\n');
  if (nl != std::string_view::npos && (nl == 0 || text[nl - 1] != '\r')) return "\n";
  return "\r\n";
}

// dropped must be as long as lines; each kept line goes out with its own end.
std::string join(const std::vector<Line>& lines, const std::vector<bool>& dropped) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (dropped[i]) continue;
    out.append(lines[i].body).append(lines[i].end);
  }
  return out;
}

bool forges_lines(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

// Names are looked up trimmed, as they are written and read from the file.
std::optional<std::string> ini_value(std::string_view text, std::string_view section, std::string_view name) {
  // The !found test keeps the first match, so later lines of the same name, even under a repeated
  // header, are ignored.
  section = trim(section);
  name = trim(name);
  std::optional<std::string> found;
  for_each_value(split_lines(text), section, [&](std::size_t, std::string_view n, std::string_view v) {
    if (!found && same_name(n, name)) found = std::string(v);
  });
  return found;
}

std::optional<std::string> read_ini_value(const std::filesystem::path& file, std::string_view section,
                                          std::string_view name) {
  // Binary mode keeps CR bytes, so split_lines sees the line ends as written.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ini_value(text, section, name);
}

std::vector<std::pair<std::string, std::string>> ini_entries(std::string_view text, std::string_view section) {
  section = trim(section);
  std::vector<std::pair<std::string, std::string>> entries;
  for_each_value(split_lines(text), section, [&](std::size_t, std::string_view n, std::string_view v) {
    // The first line of each name wins, names compared without ASCII case; the scan over the pairs
    // so far grows with the section's size.
    const bool seen = std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return same_name(e.first, n); });
    if (!seen) entries.emplace_back(std::string(n), std::string(v));
  });
  return entries;
}

std::string ini_with_value(std::string_view text, std::string_view section, std::string_view name,
                           const std::optional<std::string_view>& value) {
  const std::string_view key = trim(name);
  // The line-end test looks at the untrimmed name and section, so a trailing "\n" is refused
  // rather than trimmed away; an "=" in the key would move where the line splits.
  if (key.empty() || forges_lines(name) || forges_lines(section) || (value && forges_lines(*value)) ||
      key.find('=') != std::string_view::npos)
    return std::string(text);
  section = trim(section);
  const std::string eol = line_end_of(text);
  std::vector<Line> lines = split_lines(text);
  std::vector<bool> dropped(lines.size(), false);
  // Written with no blanks around "=": key "Port" and value "21" give "Port=21"; key "[a" with
  // value "b]" gives "[a=b]", a header, which the next test refuses.
  const std::string new_line = value ? std::string(key) + "=" + std::string(*value) : std::string();
  // A line that would not read back under its name (a comment, a section header) is not written.
  if (value && (header_name(new_line) || value_name(new_line) != key)) return std::string(text);

  // first_match is the line to rewrite; last_in_section is where a new line goes: the section's
  // first header, moved on by every value line under any of its headers.
  std::optional<std::size_t> first_match;
  std::optional<std::size_t> last_in_section;
  bool in_section = false;
  bool section_seen = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto header = header_name(lines[i].body)) {
      in_section = same_name(*header, section);
      // section_seen keeps a repeated header from pulling the insertion point back to itself.
      if (in_section && !section_seen) {
        section_seen = true;
        last_in_section = i;
      }
      continue;
    }
    if (!in_section) continue;
    if (const auto n = value_name(lines[i].body)) {
      last_in_section = i;
      if (!same_name(*n, key)) continue;
      // Further lines of the name are dropped under any header of the section, not just the first.
      if (first_match) dropped[i] = true;
      else first_match = i;
    }
  }

  if (first_match) {
    // The rewritten line keeps the line end the old one had.
    if (value) lines[*first_match].body = new_line;
    else dropped[*first_match] = true;
    return join(lines, dropped);
  }
  // Removing a name the section does not have leaves the text as it was.
  if (!value) return std::string(text);
  std::string out;
  if (last_in_section) {
    // After the section's last value line; that line gets a line end if it is the file's last.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      out.append(lines[i].body);
      if (i == *last_in_section) {
        out.append(lines[i].end.empty() ? std::string_view(eol) : lines[i].end);
        out.append(new_line).append(eol);
        continue;
      }
      out.append(lines[i].end);
    }
    return out;
  }
  // No such section: for "a=1" the end is "\r\n", so the result is "a=1\r\n[S]\r\nk=v\r\n".
  out = std::string(text);
  if (!out.empty() && out.back() != '\n') out += eol;
  out += "[" + std::string(trim(section)) + "]" + eol + new_line + eol;
  return out;
}

// A header sets in_section before its own flag is written, so the section's header goes with its
// lines while the next other header stays; lines before any header stay, and every occurrence of
// the section is removed.
std::string ini_without_section(std::string_view text, std::string_view section) {
  section = trim(section);
  std::vector<Line> lines = split_lines(text);
  std::vector<bool> dropped(lines.size(), false);
  bool in_section = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto header = header_name(lines[i].body)) in_section = same_name(*header, section);
    dropped[i] = in_section;
  }
  return join(lines, dropped);
}

}  // namespace zelk
