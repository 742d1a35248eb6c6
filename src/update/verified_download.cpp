/*
 * Fetches a signed setup archive in a fixed order: name, length and key checks first, then the
 * signature into memory, then the archive into a fresh mkstemp file beside its target, and last
 * the size, signature and version checks before one rename over the old copy. TemporaryFile ties
 * the partial file to the function's scope, so every early return closes and unlinks it. Only a
 * completed rename sets keep. part_name and remove_stale_parts share the ".<name>.part-XXXXXX"
 * shape, so leftovers of an earlier run are found by prefix and exact length.
 */
#include "update/verified_download.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <vector>

#include "core/file_helpers.h"
#include "platform/text/remote_listing.h"
#include "update/update_signature.h"

namespace zelk {
namespace fs = std::filesystem;
namespace {

// A temporary file that is removed unless it is kept.
struct TemporaryFile {
  std::string path;
  std::FILE* file = nullptr;
  bool keep = false;
  // The stream is closed before the unlink. An empty path means nothing was created, so nothing is
  // removed.
  ~TemporaryFile() {
    if (file) std::fclose(file);
    if (!keep && !path.empty()) ::unlink(path.c_str());
  }
};

constexpr std::string_view kPartMark = ".part-";
// mkstemp requires exactly six trailing X characters, and remove_stale_parts relies on the same
// count to match names by length.
constexpr std::size_t kPartSuffix = 6;  // mkstemp's XXXXXX

// The temporary file's name before mkstemp fills in its suffix.
std::string part_name(const std::string& name) {
  // For "setup.tgz" this gives ".setup.tgz.part-XXXXXX", which is 13 characters longer than the
  // name.
  return "." + name + std::string(kPartMark) + std::string(kPartSuffix, 'X');
}

// Removes temporary files of the archive that a killed run left behind (up to kMaxSetupArchive each).
void remove_stale_parts(const fs::path& folder, const std::string& name) {
  const std::string head = "." + name + std::string(kPartMark);
  std::error_code error;
  std::vector<fs::path> stale;
  // A directory read error simply ends the scan. Paths are collected first so the folder is not
  // changed while it is being iterated.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string file = it->path().filename().string();
    if (file.size() == head.size() + kPartSuffix && file.compare(0, head.size(), head) == 0 &&
        it->is_regular_file(error))
      stale.push_back(it->path());
  }
  // Removal errors are ignored, and a stale file that cannot be removed does not stop the fetch.
  for (const fs::path& file : stale) fs::remove(file, error);
}

// Appends the session's last error text on a new line after the message, when there is one.
std::string with_reason(std::string text, const net::TransferSession& session) {
  if (!session.error_text().empty()) text += "\n" + session.error_text();
  return text;
}

}  // namespace

FetchResult fetch_verified_archive(net::TransferSession& session, const std::string& name, const fs::path& folder,
                                   std::optional<std::uint64_t> expected_size, const std::string& public_key,
                                   const std::string& program_version, const net::TransferProgress& progress) {
  const std::string kept = " The previous copy is kept.";
  // The name becomes a path in the folder: one plain segment, so the archive lands nowhere else.
  if (!net::plain_name(name)) return {FetchOutcome::BadName, "The file name is not allowed: " + name + "." + kept};
  // The check is on the temporary name, because it is the longer of the two names that must fit in
  // one path segment.
  if (part_name(name).size() > NAME_MAX)
    return {FetchOutcome::BadName, "The file name is too long to be received: " + name + "." + kept};
  if (public_key.empty()) return {FetchOutcome::NoKey, kNoUpdateKeyText};

  // The signature into memory by way of an anonymous file.
  std::string signature;
  {
    // The anonymous file has no name and disappears at fclose, so no early return needs to clean
    // it up.
    std::FILE* sig = std::tmpfile();
    if (!sig) return {FetchOutcome::NotSaved, "Could not receive file " + name + "."};
    const net::TransferResult got = session.download(name + ".sig", sig, kMaxSignatureText, {});
    if (got == net::TransferResult::Done) {
      std::rewind(sig);
      // The buffer holds one byte more than the transfer cap. n is the count actually read, which
      // can be less.
      char block[kMaxSignatureText + 1];
      const std::size_t n = std::fread(block, 1, sizeof block, sig);
      signature.assign(block, n);
    }
    // The file is closed on both paths before the outcome is decided.
    std::fclose(sig);
    if (got != net::TransferResult::Done)
      return {FetchOutcome::NoSignature,
              with_reason("The signature file " + name + ".sig could not be received; nothing was downloaded.", session)};
  }

  std::error_code error;
  // The error here is not checked. A folder that could not be made shows up as the mkstemp failure
  // below.
  fs::create_directories(folder, error);
  // This must run before mkstemp, because the new temporary file matches the same pattern and
  // would otherwise be removed as stale.
  remove_stale_parts(folder, name);
  TemporaryFile temp;
  temp.path = (folder / part_name(name)).string();
  // mkstemp overwrites the X's inside the string in place, so it needs the writable buffer that
  // data() gives.
  const int fd = ::mkstemp(temp.path.data());
  if (fd < 0) {
    // No file was created, so the path is cleared and the destructor unlinks nothing.
    temp.path.clear();
    return {FetchOutcome::NotSaved, "Could not receive file " + name + " into " + folder.string() + "." + kept};
  }
  // On success the stream owns the descriptor. On failure the descriptor is closed by hand.
  temp.file = ::fdopen(fd, "w+b");
  if (!temp.file) {
    ::close(fd);
    return {FetchOutcome::NotSaved, "Could not receive file " + name + " into " + folder.string() + "." + kept};
  }

  // Every outcome other than Done returns early, so the destructor removes the partial file.
  switch (session.download(name, temp.file, kMaxSetupArchive, progress)) {
    case net::TransferResult::Done:
      break;
    case net::TransferResult::Cancelled:
      return {FetchOutcome::Cancelled, "The download of " + name + " was cancelled." + kept};
    case net::TransferResult::TooLarge:
      return {FetchOutcome::TooLarge, name + " on the server is larger than a setup file can be." + kept};
    case net::TransferResult::Failed:
      return {FetchOutcome::NotReceived, with_reason("Could not receive file " + name + "." + kept, session)};
  }
  // The data is flushed and synced before the checks and the rename, so the renamed file is
  // complete on disk.
  if (std::fflush(temp.file) != 0 || ::fsync(::fileno(temp.file)) != 0)
    return {FetchOutcome::NotSaved, "Could not receive file " + name + " into " + folder.string() + "." + kept};
  struct stat info {};
  ::fstat(::fileno(temp.file), &info);
  // The size comes from the open descriptor. With no announced size this check is skipped.
  if (expected_size && static_cast<std::uint64_t>(info.st_size) != *expected_size)
    return {FetchOutcome::SizeMismatch, name + " did not arrive whole." + kept};
  std::string version;
  // The signature is checked against both the file's path and its name. The signed version is
  // written into version.
  if (verify_file_signature(temp.path, name, signature, public_key, &version) != SignatureCheck::Valid)
    return {FetchOutcome::BadSignature, name + " does not carry a valid signature and was not kept." + kept};
  // An invalid or empty program version skips this check. An equal version is kept, since only a
  // result below zero refuses the archive.
  if (valid_version(program_version) && compare_versions(version, program_version) < 0)
    return {FetchOutcome::OlderVersion, name + " on the server is version " + version + ", older than this program (" +
                                            program_version + "), and was not kept." + kept};
  // mkstemp creates the file with mode 0600. A failed fclose still nulls the pointer so the
  // destructor does not close it a second time.
  if (::fchmod(::fileno(temp.file), 0644) != 0 || std::fclose(temp.file) != 0) {
    temp.file = nullptr;
    return {FetchOutcome::NotSaved, "Could not receive file " + name + " into " + folder.string() + "." + kept};
  }
  temp.file = nullptr;
  // The rename stays in one folder, so the old copy is replaced in a single step and is untouched
  // until then.
  if (::rename(temp.path.c_str(), (folder / name).c_str()) != 0)
    return {FetchOutcome::NotSaved, "Could not receive file " + name + " into " + folder.string() + "." + kept};
  // The temporary name no longer exists, so keep stops the destructor from unlinking it.
  temp.keep = true;
  // Flushes the folder so the renamed entry persists.
  sync_folder(folder);
  return {FetchOutcome::Received, {}};
}

}  // namespace zelk
