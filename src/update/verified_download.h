// The one way a setup archive reaches the disk, for the start check and the update window alike:
//  1. A name that is not one plain path segment is refused, and so is one too long for the temporary
//     file's name; a build without an update key fetches nothing.
//  2. Temporary files of the same archive left by a run that was killed are removed.
//  3. "<file>.sig" comes first (at most kMaxSignatureText bytes); without it nothing is fetched.
//  4. The archive goes into a new temporary file beside its place (at most kMaxSetupArchive bytes);
//     the old copy stays untouched meanwhile.
//  5. Only an archive of the announced size whose signature holds for its name, of a version not older
//     than the running program's, is renamed over the old copy (mode 0644) and the folder flushed;
//     anything else removes the temporary file.
// The file is never run or unpacked; the user installs it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/net/transfer_session.h"

namespace zelk {

inline constexpr std::uint64_t kMaxSetupArchive = std::uint64_t{512} << 20;

enum class FetchOutcome {
  Received, BadName, NoKey, NoSignature, NotReceived, Cancelled, TooLarge, SizeMismatch, BadSignature, OlderVersion,
  NotSaved
};

struct FetchResult {
  FetchOutcome outcome = FetchOutcome::NotReceived;
  std::string message;  // what to tell the user when the outcome is not Received
  bool received() const { return outcome == FetchOutcome::Received; }
};

inline constexpr const char* kNoUpdateKeyText = "This program cannot verify updates; nothing was downloaded.";

// Fetches `name` from the session's current folder into `folder` (made when missing). `expected_size`:
// the size the server announced, when it announced one. `program_version`: the running program's
// (empty: any signed version is kept).
FetchResult fetch_verified_archive(net::TransferSession& session, const std::string& name,
                                   const std::filesystem::path& folder, std::optional<std::uint64_t> expected_size,
                                   const std::string& public_key, const std::string& program_version,
                                   const net::TransferProgress& progress = {});

}  // namespace zelk
