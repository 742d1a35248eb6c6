/*
 * Opens the shared table servers of the program: the feed-code registry, the operation table, the
 * feed libraries and their description tables. Each opener goes through open_into, which finds the
 * file, makes it writable, initialises a new server and stores it in its global slot only on
 * success, reporting a missing file in a warning box and a failed open through MESS2. Library
 * opens also derive WRMKEYCOLS and, for some libraries, set the unencrypted columns and the key.
 * The registry open records its index path in CFKINDEX, which the two reindex commands later use.
 */
#include "core/data/data_openers.h"

#include "core/data/data_file_access.h"
#include "core/data/safe_file_name.h"
#include "core/folders.h"
#include "core/library/cipher_keys.h"
#include "core/messages.h"
#include "core/operation_globals.h"
#include "platform/channel/user_channel.h"

namespace zelk {
namespace {

struct OpenTexts {
  std::string missing;  // shown in the "Warning..." box
  std::string failed;   // shown through MESS2, followed by the reason
};

OpenTexts named_texts(const std::string& name, const char* failed_suffix = " file could not be opened! : ") {
  return {name + " file not found..!", name + failed_suffix};
}

template <class Server>
bool open_into(std::shared_ptr<Server>& slot, const std::string& path, const OpenTexts& texts) {
  // The slot is emptied first, so after any failure it holds no server rather than the previous
  // one.
  slot.reset();
  const auto found = existing_data_file(path);
  if (!found) {
    show_file_not_found(texts.missing);
    return false;
  }
  make_writable(*found);
  auto server = std::make_shared<Server>();
  server->INIT(path, false, false);
  if (server->has_status() || !server->is_open()) {
    MESS2(texts.failed + server->status().description);
    return false;
  }
  slot = std::move(server);
  return true;
}

bool open_library(const std::string& path, const OpenTexts& texts, FeedLibrary library,
                  bool assign_rules) {
  if (!open_into(ORMSERVER, path, texts)) return false;
  const FeedLibraryInfo& info = feed_library_info(library);
  const int dry_matter = ORMSERVER->field_pos(info.dry_matter_column);
  // The key columns are those before the dry-matter column: a dry-matter column at position 12
  // gives 11, and a position of 0 or less takes the library's default count.
  WRMKEYCOLS = static_cast<std::uint16_t>(dry_matter > 0 ? dry_matter - 1 : info.default_key_columns);
  if (assign_rules) apply_library_opener_rules(*ORMSERVER, library);
  return true;
}

std::string in_operation(const char* file) { return CISLPATH + "/" + file; }

DbfOrderDef registry_order() { return DbfOrderDef::on_field("FEED_KOD", "FEED_KOD", true); }

bool attach_registry_index() {
  if (const auto index = existing_data_file(CFKINDEX)) {
    make_writable(*index);
    if (OFKSERVER->open_index(*index, {registry_order()})) return true;
    // An index file we cannot read is rebuilt: its orders come from the records anyway.
    OFKSERVER->clear_status();
  }
  // The index is built from the records and then committed; false from either step makes
  // FKDATAFOPEN close and drop the server.
  return OFKSERVER->create_index(CFKINDEX, {registry_order()}) && OFKSERVER->commit();
}

}  // namespace

RegistryPaths registry_paths() {
  RegistryPaths paths;
  // An operation with its own code gets its own registry: code "A1" gives CISLPATH/A1.DBF and
  // CISLPATH/A1X.CDX, while a code unsafe as a file name leaves valid false and no paths.
  if (LCOKISLETME && CISLKODU != "Base") {
    if (!is_safe_file_name(CISLKODU)) {
      paths.valid = false;
      return paths;
    }
    paths.table = CISLPATH + "/" + CISLKODU + ".DBF";
    paths.index = CISLPATH + "/" + CISLKODU + "X.CDX";
  } else {
    paths.table = CDATAROOT + "/ZEKFEEDKOD.DBF";
    paths.index = CDATAROOT + "/FEEDKODX.CDX";
    paths.base = true;
  }
  return paths;
}

void show_file_not_found(const std::string& text) {
  notice_box({}, "Warning...", text);
}

void report_unusable_operation_code() {
  MESS2("The operation code \"" + CISLKODU + "\" cannot be used as a file name!");
}

void apply_library_opener_rules(CRYPTDBSERVER& server, FeedLibrary library) {
  switch (library) {
    case FeedLibrary::DryMatter:
    case FeedLibrary::AirDry:
      return;  // the rules the server chose by file name stand
    case FeedLibrary::Nrc2001:
      server.NOENCRYPT(feed_library_plain_columns(library));
      server.CRYPTKEY(nrc2001_opener_key());
      return;
    case FeedLibrary::Inra2018:
    case FeedLibrary::Nasem21:
      server.NOENCRYPT(feed_library_plain_columns(library));
      return;
  }
}

bool FKDATAFOPEN() {
  const RegistryPaths paths = registry_paths();
  if (!paths.valid) {
    OFKSERVER.reset();
    report_unusable_operation_code();
    return false;
  }
  // Set before the open, so CFKINDEX names this registry's index even when the open then fails.
  CFKINDEX = paths.index;
  if (!open_into(OFKSERVER, paths.table, named_texts(file_name_part(paths.table)))) return false;
  if (!attach_registry_index()) {
    MESS2("Index file creation failed!");
    // Without its index the registry is closed and dropped, so OFKSERVER is null after this
    // failure.
    OFKSERVER->close();
    OFKSERVER.reset();
    return false;
  }
  OFKSERVER->go_top();
  return true;
}

bool IDSERVEROPEN() {
  return open_into(OISLSERVER, CDATAROOT + "/ZPRO_ISLETME.DBF", named_texts("ZPRO_ISLETME.DBF"));
}

bool RMDATAFOPEN(const std::string& path) {
  // The library kind of the given file decides nothing here but the default key-column count.
  return open_library(path, named_texts(file_name_part(path)), FeedLibrary::DryMatter, false);
}

bool FUSRMDFOPEN() {
  return open_library(in_operation("IFUSKUMAD.DBF"),
                      named_texts("IFUSKUMAD.DBF", " file could not be opened!! : "),
                      FeedLibrary::Inra2018, true);
}

bool NRCFLIBOPEN() {
  return open_library(in_operation("ZNRC01KUMAD.DBF"), named_texts("ZNRC01KUMAD.DBF"),
                      FeedLibrary::Nrc2001, true);
}

bool NASRMDFOPEN() {
  return open_library(in_operation("NASEMKUMAD.DBF"),
                      {"There is no NASEMKUMAD.DBF file..!", "NASEMKUMAD.DBF data file could not be opened! : "},
                      FeedLibrary::Nasem21, true);
}

bool BMDATAFOPEN(const std::string& path) {
  return open_into(OBMSERVER, path, named_texts(file_name_part(path)));
}

bool BMDATAFOPEN2() {
  return open_into(OBMSERVER, in_operation("ZNRC01BMDESC.DBF"), named_texts("ZNRC01BMDESC.DBF"));
}

bool FUSBMDFOPEN() {
  return open_into(OBMSERVER, in_operation("IFUSBMDESC.DBF"), named_texts("IFUSBMDESC.DBF"));
}

bool NASBMDFOPEN() {
  return open_into(OBMSERVER, in_operation("NASEMBMDESC.DBF"),
                   {"There is no NASEMBMDESC.DBF file..!", "NASEMBMDESC.DBF data file could not be opened! : "});
}

bool QVREINDEX() {
  if (OFKSERVER && OFKSERVER->is_open()) {
    OFKSERVER->go_top();
    // Rebuilds the order over the existing index file; QVREINDEXX instead clears the orders and
    // deletes the file before building it anew, and fails when that delete fails.
    if (OFKSERVER->create_index(CFKINDEX, {registry_order()})) return true;
  }
  MESS2("Mixed Feed Codes database indexing failed!");
  return false;
}

bool QVREINDEXX() {
  if (OFKSERVER && OFKSERVER->is_open()) {
    OFKSERVER->clear_orders();
    if (remove_data_file(CFKINDEX) && OFKSERVER->create_index(CFKINDEX, {registry_order()})) return true;
  }
  MESS2("Karma Yem Kodları veritabanı indeksleme başarısız!");
  return false;
}

}  // namespace zelk
