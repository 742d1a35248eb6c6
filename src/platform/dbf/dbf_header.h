// The on-disk header of a table: 32 bytes, then one 32-byte descriptor per field, then 0x0D.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/dbf/dbf_file_io.h"
#include "platform/dbf/dbf_layout.h"

namespace zelk {

inline constexpr std::uint8_t kDbfVersion = 0x03;        // dBASE III without memo
inline constexpr std::uint8_t kDbfLanguageCp1254 = 0xCA;  // Turkish Windows
inline constexpr std::size_t kDbfHeaderPrefix = 32;
inline constexpr std::size_t kDbfDescriptorSize = 32;
inline constexpr char kDbfEndOfFile = 0x1A;

struct DbfHeader {
  std::uint8_t version = kDbfVersion;
  std::uint32_t record_count = 0;
  std::uint32_t header_length = 0;
  std::uint32_t record_length = 0;
  std::uint8_t language = kDbfLanguageCp1254;
  DbfLayout layout;
};

// Why a field list cannot become a table; empty when it can.
std::optional<std::string> check_field_list(const std::vector<DbfField>& fields);

// The header bytes of a new table with that layout and record count, dated today.
std::string encode_header(const DbfLayout& layout, std::uint32_t record_count);
// Bytes 1..7: the date of last update and the record count, written together after each append.
std::string encode_count_and_date(std::uint32_t record_count);

// Reads and checks the header of an open file of `file_size` bytes. On failure `error` says in
// words what is wrong with the file.
std::optional<DbfHeader> read_header(DbfFile& file, std::uint64_t file_size, std::string& error);

}  // namespace zelk
