/*
 * Creates one feed library table in the current operation's folder (CISLPATH) and gives it a
 * starter record whose record-number column is 1. Each failing step is reported with that
 * library's own message and gives false. The public functions differ only in the library and the
 * texts.
 */
#include "core/library/feed_library_create.h"

#include "core/folders.h"
#include "core/library/crypt_db_server.h"
#include "core/library/feed_library_layouts.h"
#include "core/messages.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {
namespace {

struct CreatorTexts {
  const char* not_created;
  const char* not_opened;
  const char* not_appended;
};

bool create_library(WindowHandle owner, FeedLibrary library, const CreatorTexts& texts) {
  const FeedLibraryInfo& info = feed_library_info(library);
  const std::string path = CISLPATH + "/" + info.table_file;
  // A true result from create is taken as failure.
  if (DbfTable::create(path, feed_library_fields(library))) {
    ERRMESS(owner, texts.not_created);
    return false;
  }
  CRYPTDBSERVER server;
  // The result of INIT is not used; a failed open shows in has_status() or is_open() instead.
  server.INIT(path, false, false);
  if (server.has_status() || !server.is_open()) {
    ERRMESS(owner, texts.not_opened);
    return false;
  }
  if (!server.APPEND()) {
    // The table is closed before the message so the file is not left open.
    server.close();
    ERRMESS(owner, texts.not_appended);
    return false;
  }
  // A starter record that never reached the disk is a failed append, not a success.
  const bool written = server.FIELDPUT(info.record_number_column, 1.0) && server.commit();
  // close runs even when the write failed, and either failure gives the same not_appended message.
  if (!server.close() || !written) {
    ERRMESS(owner, texts.not_appended);
    return false;
  }
  return true;
}

}  // namespace

bool RMAT_CREATE_IN(WindowHandle owner) {
  return create_library(owner, FeedLibrary::Inra2018,
                        {"IFUSKUMAD.DBF file could not be created!",
                         "IFUSKUMAD.DBF file could not open file for startup record!",
                         "Adding record to IFUSKUMAD.DBF file failed!"});
}

bool RMAT_CREATE_NAS(WindowHandle owner) {
  return create_library(owner, FeedLibrary::Nasem21,
                        {"Failed to create NASEMKUMAD.DBF file!",
                         "NASEMKUMAD.DBF file could not open for startup record!",
                         "Adding record to NASEMKUMAD.DBF failed!"});
}

bool RMAT_CREATE_NRC(WindowHandle owner) {
  return create_library(owner, FeedLibrary::Nrc2001,
                        {"ZNRC01KUMAD.DBF file could not be created!",
                         "The file ZNRC01KUMAD.DBF could not be opened for startup recording!",
                         "Adding record to ZNRC01KUMAD.DBF failed!"});
}

bool create_regular_library(WindowHandle owner, FeedLibrary library) {
  // AirDry has its own texts; any other library value creates the DryMatter library, whatever was
  // passed.
  if (library == FeedLibrary::AirDry)
    return create_library(owner, FeedLibrary::AirDry,
                          {"Failed to create reference matrix file (MATNRC7.DBF)!",
                           "Reference matrix file (MATNRC7.DBF) could not be opened!", "Adding record failed..."});
  return create_library(owner, FeedLibrary::DryMatter,
                        {"Failed to create reference matrix file (MATKUMAD7.DBF)!",
                         "Reference matrix file (MATKUMAD7.DBF) could not be opened!",
                         "Failed to add record to Dry Matter Matrix..."});
}

}  // namespace zelk
