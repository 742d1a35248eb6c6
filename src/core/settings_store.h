// REGFREECONTROL: the program's settings file, a DBF table with one record and one text field per
// setting, named after its record ("ZELK_Did27I.ZSF") in the program folder. A caller makes a store,
// checks RESULT(), reads or writes single fields by name and closes it with KAPAT() at once.
//
// Rules:
//  1. A missing file (or one without a record) gets the field list and one record, blank but for the
//     report viewer "1" (the report pad).
//  2. A file whose field count differs from the list is rebuilt; every value it held survives under
//     its field name. The new file is written beside the old one and renamed over it only when
//     complete, so a crash or a failure leaves either the old file or the new one, never neither.
//  3. A file with the right number of fields is used as it is, whatever its names.
//  4. Every read and write works on record 1. A field the file lacks reads "" and takes no write.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/db_server_r.h"
#include "core/library/feed_library_layouts.h"

namespace zelk {

class REGFREECONTROL {
 public:
  // `key` is the store's access key; every caller passes settings_store_key(). The store keeps it
  // but reads and writes plain values.
  REGFREECONTROL(const std::string& folder, const std::string& record_name, const std::string& key);
  ~REGFREECONTROL();
  REGFREECONTROL(const REGFREECONTROL&) = delete;
  REGFREECONTROL& operator=(const REGFREECONTROL&) = delete;

  int RESULT() const { return NRESULT; }
  std::string GETSTR(std::string_view field);
  // `flag` is accepted for the callers' sake; every caller passes FALSE and values stay plain.
  void PUTSTR(std::string_view field, std::string_view value, bool flag = false);
  std::vector<std::string> GETSTRS(const std::vector<std::string>& fields);
  void PUTSTRS(const std::vector<std::string>& fields, const std::vector<std::string>& values,
               const std::vector<bool>& flags);
  std::vector<std::pair<std::string, std::string>> GETVTABLE();
  void KAPAT();
  bool DATAFILEOPEN();
  bool DBFFILECREATE();
  static FieldList GETDBFSTRUCT();

  const std::string& file() const { return CFILE; }

 private:
  std::string message_name() const;
  bool rebuild(const std::vector<std::pair<std::string, std::string>>& values);

  int NRESULT = 1;
  DbServerPtr OSERVER;
  std::string CFILE;
  std::vector<std::pair<std::string, std::string>> AVALUES;
  std::string key_;
};

}  // namespace zelk
