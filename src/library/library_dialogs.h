// The small dialogs the library editor's commands open, as the Qt-free commands see them. The value
// dialogs of column arithmetic and interpolation and the two choice dialogs belong to other parts of
// the program; the windows install the real ones, tests install a script. With nothing installed every
// dialog answers as if cancelled, so a command without its dialogs changes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/library_rows.h"
#include "platform/channel/user_channel.h"

namespace zelk {

// What the "Column Arithmetic" dialog returns: the operation ("+", "-", "*", "/", "K"; empty after
// cancel), the operand as typed or a column name, and its type ("N" number, "A" column, "U" cancel).
struct ColonMathsResult {
  std::string COPERAT;
  std::string CVALUEX;
  std::string CVTYPE = "U";
};

class LibraryEditorDialogs {
 public:
  virtual ~LibraryEditorDialogs() = default;
  // `columns`: the library's non-key column names, in field order.
  virtual ColonMathsResult COLONMATHS(WindowHandle owner, const std::vector<std::string>& columns) = 0;
  // The entered text (CTXTVAL).
  virtual std::string MBM_WIND(WindowHandle owner, const std::string& prompt, const std::string& start) = 0;
  // Position from 1 of the chosen entry, 0 for none (NSELECTED).
  virtual int BCHOICE(WindowHandle owner, const std::string& title, const std::vector<std::string>& list) = 0;
  // Positions from 1 of the chosen entries, empty for none (ANSELECTED).
  virtual std::vector<int> BMARKTOPBOT(WindowHandle owner, const std::string& title,
                                       const std::vector<std::string>& list) = 0;
};

// The installed dialogs; never null (the cancelling ones until something is installed).
LibraryEditorDialogs& library_editor_dialogs();
LibraryEditorDialogs* install_library_editor_dialogs(LibraryEditorDialogs* dialogs);

// A feed a record form hands back, and where it goes.
struct FormFeed {
  enum class Place {
    Replace,     // over the feed the form was opened on (Save)
    CopyBelow,   // as a copy directly below it (Save As)
    New,         // a new feed: at the row the insert command was given on, else appended
  };
  Place place = Place::New;
  // Field name -> text, only the fields the form sets (key fields and nutrient columns).
  std::vector<std::pair<std::string, std::string>> values;
  // Nutrient column i (from the first nutrient column) <- element i, by position: a name the table
  // holds twice is reached only so.
  std::vector<std::string> nutrients;
  // A new INRA feed's place among the feeds of its type (record number; 0: append).
  int at_record = 0;
};

// The record forms of the four kinds, which another part of the program provides. `record` is the
// row the command was given on (0 in an empty library); `definition_path` the definition table the
// editor was opened with. Returns the confirmed feed, or nothing after a cancel.
class FeedRecordForms {
 public:
  virtual ~FeedRecordForms() = default;
  virtual std::optional<FormFeed> open_form(WindowHandle owner, const LibraryKindRow& kind,
                                            const LibraryTable& table, int record,
                                            const std::string& definition_path, bool new_feed,
                                            bool insert) = 0;
};

// The installed forms; null until the record forms are built, and the form commands do nothing.
FeedRecordForms* feed_record_forms();
FeedRecordForms* install_feed_record_forms(FeedRecordForms* forms);

}  // namespace zelk
