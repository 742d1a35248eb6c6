/*
 * Builds and parses the fixed header of a DBF file. encode_header lays out the prefix and one
 * descriptor per field from a DbfLayout, and read_header does the reverse from a DbfFile.
 * read_header checks each descriptor with check_field, the same rule check_field_list applies
 * before a table is made. It also checks the header's own numbers against the file size and the
 * decoded fields, so a damaged file is refused with a message instead of being read out of bounds.
 * All numbers are little-endian.
 */
#include "platform/dbf/dbf_header.h"

#include <cstring>
#include <ctime>

namespace zelk {
namespace {

void put_u16(std::string& s, std::size_t at, std::uint32_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void put_u32(std::string& s, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) s[at + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
}
std::uint32_t get_u16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t get_u32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Only these first bytes are accepted; any other value makes read_header say the file is not a
// table.
bool known_version(std::uint8_t v) {
  switch (v) {
    case 0x03: case 0x04: case 0x05: case 0x30: case 0x31: case 0x32: case 0x43: case 0x63:
    case 0x83: case 0x8B: case 0x8E: case 0xCB: case 0xF5: case 0xFB:
      return true;
    default:
      return false;
  }
}

std::optional<std::string> check_field(const DbfField& f) {
  const std::string who = "The field \"" + f.name + "\" ";
  // A name sits in an 11-byte slot that encode_header leaves zero-filled, so ten characters always
  // leave a NUL after the name.
  if (f.name.empty() || f.name.size() > 10) return who + "needs a name of 1 to 10 characters.";
  for (char c : f.name) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b >= 0x7F) return who + "has a character that a field name cannot hold.";
  }
  switch (f.type) {
    case 'C':
      if (f.width < 1 || f.width > 65535) return who + "must be 1 to 65535 characters wide.";
      return std::nullopt;
    case 'N':
    case 'F':
      if (f.width < 1 || f.width > 20) return who + "must be 1 to 20 characters wide.";
      // Decimals may be at most width - 2: width 5 allows 3, not 4. The decimals > 0 test lets
      // width 1 hold zero decimals, which width - 2 = -1 would otherwise reject.
      if (f.decimals < 0 || (f.decimals > 0 && f.decimals > f.width - 2)) return who + "has too many decimals for its width.";
      return std::nullopt;
    case 'L':
      if (f.width != 1) return who + "must be 1 character wide.";
      return std::nullopt;
    case 'D':
      if (f.width != 8) return who + "must be 8 characters wide.";
      return std::nullopt;
    default:
      return who + "has the type \"" + std::string(1, f.type) + "\", which this program cannot keep.";
  }
}

std::uint32_t today_bytes() {
  const std::time_t now = std::time(nullptr);
  std::tm tm {};
  ::localtime_r(&now, &tm);
  // The three date bytes are the years since 1900 modulo 256, the month 1 to 12 and the day of the
  // month, lowest byte first.
  return static_cast<std::uint32_t>(tm.tm_year % 256) | (static_cast<std::uint32_t>(tm.tm_mon + 1) << 8) |
         (static_cast<std::uint32_t>(tm.tm_mday) << 16);
}

}  // namespace

std::optional<std::string> check_field_list(const std::vector<DbfField>& fields) {
  if (fields.empty()) return "A table needs at least one field.";
  // Starts at 1 for the byte each record holds ahead of its fields.
  std::size_t record = 1;
  for (const auto& f : fields) {
    if (auto err = check_field(f)) return err;
    record += static_cast<std::size_t>(f.width);
  }
  // Both limits follow from 16-bit header numbers: encode_header stores the record length and the
  // header length with put_u16.
  if (record > 65535) return "The fields are wider than a record can hold (65535 characters).";
  if (kDbfHeaderPrefix + kDbfDescriptorSize * fields.size() + 1 > 65535) return "A table cannot hold that many fields.";
  return std::nullopt;
}

std::string encode_count_and_date(std::uint32_t record_count) {
  std::string s(7, '\0');
  const std::uint32_t d = today_bytes();
  s[0] = static_cast<char>(d & 0xFF);
  s[1] = static_cast<char>((d >> 8) & 0xFF);
  s[2] = static_cast<char>((d >> 16) & 0xFF);
  put_u32(s, 3, record_count);
  return s;
}

std::string encode_header(const DbfLayout& layout, std::uint32_t record_count) {
  const std::size_t n = layout.fields().size();
  const std::size_t header_length = kDbfHeaderPrefix + kDbfDescriptorSize * n + 1;
  std::string h(header_length, '\0');
  h[0] = static_cast<char>(kDbfVersion);
  const std::string cd = encode_count_and_date(record_count);
  std::memcpy(h.data() + 1, cd.data(), cd.size());
  put_u16(h, 8, static_cast<std::uint32_t>(header_length));
  put_u16(h, 10, static_cast<std::uint32_t>(layout.record_length()));
  h[29] = static_cast<char>(kDbfLanguageCp1254);
  for (std::size_t i = 0; i < n; ++i) {
    const DbfField& f = layout.fields()[i];
    const std::size_t at = kDbfHeaderPrefix + kDbfDescriptorSize * i;
    std::memcpy(h.data() + at, f.name.data(), f.name.size());
    h[at + 11] = f.type;
    put_u32(h, at + 12, static_cast<std::uint32_t>(layout.offset(static_cast<int>(i + 1))));
    // Text wider than 255 keeps the width's high byte in the decimals byte.
    h[at + 16] = static_cast<char>(f.width & 0xFF);
    // For example, width 300 stores 44 here at offset 16 and 1 at offset 17, and read_header
    // rebuilds 44 | 1 << 8 = 300. Other types store their decimals.
    h[at + 17] = static_cast<char>(f.type == 'C' ? (f.width >> 8) & 0xFF : f.decimals);
  }
  // The 0x0D byte ends the descriptor list; read_header refuses a header without it.
  h[header_length - 1] = 0x0D;
  return h;
}

std::optional<DbfHeader> read_header(DbfFile& file, std::uint64_t file_size, std::string& error) {
  unsigned char prefix[kDbfHeaderPrefix];
  if (file_size < kDbfHeaderPrefix) {
    error = "The file is too short to be a table.";
    return std::nullopt;
  }
  auto r = file.read(0, prefix, sizeof prefix);
  if (!r.ok() || r.bytes != sizeof prefix) {
    error = r.ok() ? "The file is too short to be a table." : io_error_text(r.error);
    return std::nullopt;
  }
  DbfHeader h;
  h.version = prefix[0];
  h.record_count = get_u32(prefix + 4);
  h.header_length = get_u16(prefix + 8);
  h.record_length = get_u16(prefix + 10);
  h.language = prefix[29];
  if (!known_version(h.version)) {
    error = "The file is not a table.";
    return std::nullopt;
  }
  // The shortest valid header is the prefix, one descriptor and the end mark; a length past the
  // end of the file could not be read.
  if (h.header_length < kDbfHeaderPrefix + kDbfDescriptorSize + 1 || h.header_length > file_size) {
    error = "The table's header is damaged: its length does not fit the file.";
    return std::nullopt;
  }
  std::string rest(h.header_length - kDbfHeaderPrefix, '\0');
  r = file.read(kDbfHeaderPrefix, rest.data(), rest.size());
  if (!r.ok() || r.bytes != rest.size()) {
    error = r.ok() ? "The table's header is cut short." : io_error_text(r.error);
    return std::nullopt;
  }
  std::vector<DbfField> fields;
  std::size_t at = 0;
  bool terminated = false;
  // Steps one descriptor at a time until the end mark appears at the start of a step. A partial
  // descriptor before the mark stops the loop with terminated still false.
  while (at < rest.size()) {
    if (rest[at] == 0x0D) {
      terminated = true;
      break;
    }
    if (at + kDbfDescriptorSize > rest.size()) break;
    const auto* d = reinterpret_cast<const unsigned char*>(rest.data() + at);
    DbfField f;
    std::size_t len = 0;
    while (len < 11 && d[len] != 0) ++len;
    f.name.assign(reinterpret_cast<const char*>(d), len);
    while (!f.name.empty() && f.name.back() == ' ') f.name.pop_back();
    f.type = static_cast<char>(d[11]);
    f.width = d[16];
    f.decimals = d[17];
    if (f.type == 'C') {
      // Undoes encode_header's split of wide text widths, so a C field always reads back with zero
      // decimals.
      f.width |= f.decimals << 8;
      f.decimals = 0;
    }
    // F is read as N, so a table written back stores such fields as N.
    if (f.type == 'F') f.type = 'N';
    if (auto bad = check_field(f)) {
      error = "The table's header is damaged. " + *bad;
      return std::nullopt;
    }
    fields.push_back(std::move(f));
    at += kDbfDescriptorSize;
  }
  if (!terminated) {
    error = "The table's header is damaged: the field list has no end mark.";
    return std::nullopt;
  }
  if (fields.empty()) {
    error = "The table has no fields.";
    return std::nullopt;
  }
  h.layout = DbfLayout(std::move(fields));
  // The stored record length must equal what the decoded fields add up to, or offsets into records
  // would be wrong.
  if (h.layout.record_length() != h.record_length) {
    error = "The table's header is damaged: the record length does not match its fields.";
    return std::nullopt;
  }
  const std::uint64_t need = static_cast<std::uint64_t>(h.header_length) +
                             static_cast<std::uint64_t>(h.record_count) * h.record_length;
  if (need > file_size) {
    error = "The table is damaged: its header counts " + std::to_string(h.record_count) +
            " records, but the file holds only " +
            std::to_string((file_size - h.header_length) / h.record_length) + ".";
    return std::nullopt;
  }
  return h;
}

}  // namespace zelk
