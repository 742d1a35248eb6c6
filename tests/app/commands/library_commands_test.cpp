/*
 * Tests the shell's library menu commands, sent through host_.SEND, with every message box checked
 * in order by recorder(). Kind items mark one library, set CRMTYPE and gate the operation items.
 * Backup copies a library's table and definition file pair to a chosen folder, and restore copies
 * it back. Invalid folders and missing files are refused, editing commands open or reuse editors,
 * and the definition editor closes when asked. The fixture writes distinct contents into the pair
 * so byte comparisons show which copy ended up where. choose_folder queues the answer for the
 * folder dialog that the next command shows, so it must be called before that command is sent.
 */
#include "app/commands/library_commands.h"

#include <filesystem>

#include "core/data/data_openers.h"
#include "core/file_helpers.h"
#include "core/problem/report_files.h"
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>

#include "controls/edit/ui/bitmap_button.h"
#include "support/gui_keys.h"

#include "formulation/ui/grid_subclasses.h"
#include "library/ui/bm_edit_win.h"
#include "platform/dbf/dbf_table.h"
#include "library/ui/bm_ekle_dlg.h"
#include "library/ui/qv_folder_dialog_window.h"
#include "library/ui/rm_rsel_dlg.h"
#include "support/gui_modal_script.h"
#include "support/row_name.h"
#include "core/library/crypt_db_server.h"
#include "shell_commands/library_backup.h"
#include "shell_commands_fixture.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

class LibraryMenu : public ShellCommands {
 protected:
  // Writes a distinct library pair of the kind into the operation folder.
  void write_pair(const LibraryMenuKind& row, const std::string& tag) {
    // feed_library_info gives the row library's two file names inside CISLPATH.
    const FeedLibraryInfo& info = feed_library_info(row.library);
    // The tag in the contents tells a saved pair from a changed one in later byte comparisons.
    std::ofstream(CISLPATH + "/" + info.table_file, std::ios::binary) << "table " << tag;
    std::ofstream(CISLPATH + "/" + info.definition_file, std::ios::binary) << "definitions " << tag;
  }
  std::string table_bytes(const LibraryMenuKind& row) {
    return read_file(CISLPATH + "/" + feed_library_info(row.library).table_file);
  }
  std::string definition_bytes(const LibraryMenuKind& row) {
    return read_file(CISLPATH + "/" + feed_library_info(row.library).definition_file);
  }
  // The user's folder choice: OK on `folder`, Cancel for an empty one.
  void choose_folder(const std::string& folder) {
    // The folder is captured by value because the script runs later, when a command shows the
    // dialog.
    modal_script().then(
        [folder](QDialog& shown) {
          auto& dialog = dynamic_cast<QVFOLDERDIALOGWINDOW&>(shown);
          // Every folder dialog starts with the default backup folder converted by
          // linux_folder_for; this is checked on every use.
          EXPECT_EQ(dialog.SLEYEDDIZ->text().toStdString(), linux_folder_for("C:\\ZELK_PData\\RMD_YedE"));
          if (folder.empty()) {
            dialog.PBIPTAL();
            return;
          }
          // The chosen folder replaces the default before OK, just as the user's typing would.
          dialog.SLEYEDDIZ->setText(QString::fromStdString(folder));
          dialog.PBTAMAM();
        },
        "folder dialog");
  }
  // Row 1 of library_menu_kinds; after RMSEC_KME its pair is MATKUMAD7.DBF and ZTMRBMDESC7.DBF,
  // the names the tests below check.
  const LibraryMenuKind& dry_matter = library_menu_kinds()[1];
};

struct ChoiceStep {
  const char* command;
  int marked_item;  // 0: none
  const char* kind;
};

TEST_F(LibraryMenu, KindItemsCarryOneMarkSetTheKindAndGateTheOperations) {
  // RMSEC_HK and RMSEC_KME both give "ZRegular". Sending RMSEC_INRA a second time removes its
  // mark, so the last step has no marked item and an empty kind.
  const ChoiceStep steps[] = {{"RMSEC_HK", 17372, "ZRegular"},  {"RMSEC_KME", 17374, "ZRegular"},
                              {"RMSEC_NRC", 17376, "NRC2001"},  {"RMSEC_NASEM", 17377, "NASEM21"},
                              {"RMSEC_INRA", 17379, "INRA2018"}, {"RMSEC_INRA", 0, ""}};
  for (const ChoiceStep& step : steps) {
    host_.SEND(step.command);
    for (const LibraryMenuKind& row : library_menu_kinds())
      EXPECT_EQ(host_.ISCHECKED(row.item), row.item == step.marked_item) << step.command << " " << row.item;
    EXPECT_EQ(CRMTYPE, step.kind) << step.command;
    // The four operation items are enabled only while some kind item is marked.
    for (const int item : {17382, 17383, 17385, 17386}) EXPECT_EQ(host_.is_enabled(item), step.marked_item != 0);
  }
}

TEST_F(LibraryMenu, BackupThenRestoreBringsBackBothFilesByteForByte) {
  // A folder name with non-ASCII letters checks that the paths survive encoding.
  const fs::path backup = home_dir() / "Yedek klasörü";
  fs::create_directories(backup);
  write_pair(dry_matter, "saved");
  host_.SEND("RMSEC_KME");
  // The answer is queued before RM_YEDEKLE shows the folder dialog.
  choose_folder(backup.string());
  host_.SEND("RM_YEDEKLE");
  EXPECT_EQ(read_file(backup / "MATKUMAD7.DBF"), "table saved");
  EXPECT_EQ(read_file(backup / "ZTMRBMDESC7.DBF"), "definitions saved");

  // The pair is changed after the backup, so the restore must bring back "saved" and not leave
  // "changed since".
  write_pair(dry_matter, "changed since");
  // A folder given with a trailing slash is accepted as the same folder.
  choose_folder(backup.string() + "/");
  host_.SEND("RM_YEDEKTEN_AL");
  EXPECT_EQ(table_bytes(dry_matter), "table saved");
  EXPECT_EQ(definition_bytes(dry_matter), "definitions saved");
  // A file whose name contains ".tmp" left in the operation folder would mean the restore did not
  // clean up.
  for (const auto& entry : fs::directory_iterator(CISLPATH))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// The folder can also come from the chooser: the magnifier button for the backup, a double click in
// the edit for the restore.
TEST_F(LibraryMenu, FolderChooserByTheButtonAndByADoubleClick) {
  const fs::path backup = home_dir() / "Seçilen yedek";
  fs::create_directories(backup);
  write_pair(dry_matter, "saved");
  host_.SEND("RMSEC_KME");
  const QString chosen = QString::fromStdString(backup.string());
  // The chooser must open in directory mode; invokeMethod with DirectConnection calls accept at
  // once, inside the running script.
  const auto pick_folder = [chosen](QDialog& shown) {
    auto& files = dynamic_cast<QFileDialog&>(shown);
    EXPECT_EQ(files.fileMode(), QFileDialog::Directory);
    files.selectFile(chosen);
    QMetaObject::invokeMethod(&files, "accept", Qt::DirectConnection);
  };
  // The side button opens the chooser while the folder dialog is still running; the second script
  // answers the chooser during that click, then PBTAMAM confirms the folder it filled in.
  modal_script()
      .then([](QDialog& shown) {
        auto& dialog = dynamic_cast<QVFOLDERDIALOGWINDOW&>(shown);
        click(dialog.SLEYEDDIZ->OSIDEBUTTON());
        dialog.PBTAMAM();
      }, "folder dialog")
      .then(pick_folder, "folder chooser");
  host_.SEND("RM_YEDEKLE");
  EXPECT_EQ(read_file(backup / "MATKUMAD7.DBF"), "table saved");

  write_pair(dry_matter, "changed since");
  modal_script()
      .then([](QDialog& shown) {
        auto& dialog = dynamic_cast<QVFOLDERDIALOGWINDOW&>(shown);
        // For the restore, a double click in the edit opens the same chooser.
        double_click(dialog.SLEYEDDIZ);
        dialog.PBTAMAM();
      }, "folder dialog")
      .then(pick_folder, "folder chooser");
  host_.SEND("RM_YEDEKTEN_AL");
  EXPECT_EQ(table_bytes(dry_matter), "table saved");
}

struct RestoreFault {
  const char* name;
  int fail_copy;    // 1-based copy that fails, 0 none
  int fail_rename;  // 1-based rename that fails, 0 none
};

class LibraryRestoreFaults : public LibraryMenu, public ::testing::WithParamInterface<RestoreFault> {};

// Whatever step fails, the operation keeps its old pair whole.
TEST_P(LibraryRestoreFaults, KeepTheOldPair) {
  const RestoreFault& fault = GetParam();
  const fs::path backup = home_dir() / "backup";
  fs::create_directories(backup);
  std::ofstream(backup / "MATKUMAD7.DBF", std::ios::binary) << "table new";
  std::ofstream(backup / "ZTMRBMDESC7.DBF", std::ios::binary) << "definitions new";
  write_pair(dry_matter, "old");
  // The folder listing before the restore is kept so that a leftover temporary file shows up as an
  // extra entry.
  const std::vector<fs::path> before(fs::directory_iterator(CISLPATH), fs::directory_iterator{});

  // The copy and rename steps are wrapped to count calls and fail the chosen one; because of &&, a
  // failing call never reaches the real step. With fail_copy 2, the first copy runs and the second
  // returns false without copying.
  RestoreFileSteps steps = real_restore_steps();
  int copies = 0, renames = 0;
  steps.copy = [&, real = steps.copy](const std::string& from, const std::string& to) {
    return ++copies != fault.fail_copy && real(from, to);
  };
  steps.rename = [&, real = steps.rename](const std::string& from, const std::string& to) {
    return ++renames != fault.fail_rename && real(from, to);
  };
  // A failed table copy, first rename or third rename names the table file; every other failure
  // names the definitions. For example, fail_rename 4 expects the ZTMRBMDESC7.DBF message.
  recorder().expect(fault.fail_copy == 1 || fault.fail_rename == 1 || fault.fail_rename == 3
                        ? "MATKUMAD7.DBF Database file could not be copied from backup..."
                        : "ZTMRBMDESC7.DBF Database file could not be copied from backup...");
  // restore_library is called directly so the wrapped steps can be passed in; it must report
  // failure.
  EXPECT_FALSE(restore_library({}, dry_matter, backup.string(), steps));
  EXPECT_EQ(table_bytes(dry_matter), "table old");
  EXPECT_EQ(definition_bytes(dry_matter), "definitions old");
  const std::vector<fs::path> after(fs::directory_iterator(CISLPATH), fs::directory_iterator{});
  // The same number of entries means no temporary file was left and no file was lost.
  EXPECT_EQ(after.size(), before.size()) << "no temporary file is left";
}

// Renames 1 and 2 move the old files aside, and renames 3 and 4 bring the new ones in; each must
// keep the old pair whole.
INSTANTIATE_TEST_SUITE_P(Steps, LibraryRestoreFaults,
                         ::testing::Values(RestoreFault{"CopyOfTheTable", 1, 0},
                                           RestoreFault{"CopyOfTheDefinitions", 2, 0},
                                           RestoreFault{"MovingTheOldTableAside", 0, 1},
                                           RestoreFault{"MovingTheOldDefinitionsAside", 0, 2},
                                           RestoreFault{"RenamingTheNewTableIn", 0, 3},
                                           RestoreFault{"RenamingTheNewDefinitionsIn", 0, 4}),
                         test::RowName());

TEST_F(LibraryMenu, RestoreNamesTheMissingBackupFileAndChangesNothing) {
  const fs::path backup = home_dir() / "backup";
  fs::create_directories(backup);
  // Only the table is in the backup, so the definitions file is the missing one.
  std::ofstream(backup / "MATKUMAD7.DBF") << "table new";
  write_pair(dry_matter, "old");
  host_.SEND("RMSEC_KME");
  choose_folder(backup.string());
  // The unchanged table shows that the missing file is found before anything is copied.
  recorder().expect("ZTMRBMDESC7.DBF database file does not exist in the selected directory...");
  host_.SEND("RM_YEDEKTEN_AL");
  EXPECT_EQ(table_bytes(dry_matter), "table old");
}

struct FolderCase {
  const char* name;
  std::string folder;  // "@" stands for the operation folder
  const char* box;     // expected box text, "" none
};

class LibraryBackupFolders : public LibraryMenu, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(LibraryBackupFolders, RefuseFoldersThatCannotTakeTheBackup) {
  const FolderCase& c = GetParam();
  write_pair(dry_matter, "old");
  host_.SEND("RMSEC_KME");
  // "@" becomes CISLPATH, the operation folder itself.
  choose_folder(c.folder == "@" ? CISLPATH : c.folder);
  // An empty box text means no message: Cancel and a relative folder silently do nothing.
  if (*c.box != 0) recorder().expect(c.box);
  host_.SEND("RM_YEDEKLE");
  // The table keeps its old contents in every refused case.
  EXPECT_EQ(table_bytes(dry_matter), "table old");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, LibraryBackupFolders,
    ::testing::Values(FolderCase{"Cancelled", "", ""}, FolderCase{"NotAbsolute", "RMD_YedE", ""},
                      FolderCase{"OperationFolder", "@", "No different drive/folder selected..."},
                      FolderCase{"MissingMedium", "/nonexistent/usb", "drive not ready!"}),
    test::RowName());

TEST_F(LibraryMenu, BackupNamesTheMissingSourceFile) {
  const fs::path backup = home_dir() / "backup";
  fs::create_directories(backup);
  // The table for RMSEC_HK's library is removed, so its backup must name MATNRC7.DBF.
  fs::remove(CISLPATH + "/MATNRC7.DBF");
  host_.SEND("RMSEC_HK");
  choose_folder(backup.string());
  recorder().expect("MATNRC7.DBF database file not found...");
  host_.SEND("RM_YEDEKLE");
}

TEST_F(LibraryMenu, EditCreatesAMissingLibraryThenBringsItsEditorForward) {
  // With the table gone, RM_YAZIM creates it with one record whose KOD is 1, then opens the
  // editor.
  fs::remove(CISLPATH + "/MATKUMAD7.DBF");
  host_.SEND("RMSEC_KME");
  host_.SEND("RM_YAZIM");
  QWidget* editor = host_.GETDATAWINDOW("RM_EDIT_WINDOW");
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(host_.left_pane);
  EXPECT_EQ(CRMEDITFILE, CISLPATH + "/MATKUMAD7.DBF");
  {
    CRYPTDBSERVER created;
    created.INIT(CISLPATH + "/MATKUMAD7.DBF", true, true);
    ASSERT_FALSE(created.has_status());
    EXPECT_EQ(created.record_count(), 1u);
    created.go_top();
    EXPECT_EQ(std::get<double>(created.FIELDGET("KOD")), 1.0);
  }

  // A second RM_YAZIM brings the same window forward: acik_calls stays 1 and the pointer is
  // unchanged.
  host_.SEND("RM_YAZIM");
  EXPECT_EQ(host_.acik_calls, 1);
  EXPECT_EQ(host_.GETDATAWINDOW("RM_EDIT_WINDOW"), editor);
}

TEST_F(LibraryMenu, WithoutItsEditorTheDefinitionCommandIsNotAvailable) {
  // Without a slot to open the definition editor, the command reports its item as not available.
  open_definition_editor_slot = nullptr;
  host_.SEND("RMSEC_KME");
  host_.SEND("RM_BMEDITDLG");
  EXPECT_EQ(host_.not_available_items, std::vector<std::string>{"Add-Delete Nutrient"});
}

// The user's road: mark the dry-matter library, "&Add-Delete Nutrient", describe a new nutrient after
// the first row and save; the library gains its column.
TEST_F(LibraryMenu, AddDeleteNutrientOpensTheDefinitionEditorThatRebuildsTheLibrary) {
  host_.SEND("RMSEC_KME");
  host_.SEND("RM_BMEDITDLG");
  BM_EDIT_WIN* editor = nullptr;
  // The editor is found among the top-level widgets; only a visible BM_EDIT_WIN counts.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* e = qobject_cast<BM_EDIT_WIN*>(w); e != nullptr && e->isVisible()) editor = e;
  }
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle(), QStringLiteral("DM Based RM Nutrient Writing"));
  // The column count is read before the edit through a shared read-only open, so the added column
  // can be counted after the save.
  const int columns_before = [] {
    DbfTable t;
    t.open(CISLPATH + "/MATKUMAD7.DBF", {.shared = true, .read_only = true});
    return t.field_count();
  }();
  editor->BROWSER()->go_to(2, 2);
  editor->INSBLNKREC();
  // The script is queued before BMEDIT, which shows the nutrient-properties dialog.
  modal_script().then(
      [](QDialog& shown) {
        auto& d = dynamic_cast<BM_EKLE_DLG&>(shown);
        d.SLE_KISALTMA->setText(QStringLiteral("yeni"));
        // setText does not emit textEdited, which Qt emits only for user edits, so the signal is
        // sent by hand for the dialog to react as if the text were typed.
        emit d.SLE_KISALTMA->textEdited(d.SLE_KISALTMA->text());
        d.PB_OK();
      },
      "nutrient properties");
  editor->BMEDIT();
  // The three boxes are expected in this order on save; the backup question is answered No.
  recorder().expect("Changes saved!");
  recorder().expect("Necessary changes were made to the Reference Matrix...");
  recorder().expect("Backup changed database files?", BoxAnswer::No);
  editor->PBKAYDET_BUTTON->click();
  DbfTable t;
  ASSERT_TRUE(t.open(CISLPATH + "/MATKUMAD7.DBF", {.shared = true, .read_only = true}));
  EXPECT_EQ(t.field_count(), columns_before + 1);
  // The new column is stored in upper case right after DM.
  EXPECT_EQ(t.field_name(t.field_pos("DM") + 1), "YENI");
  // The save leaves nothing behind in Temp_Data.
  EXPECT_TRUE(fs::is_empty(CDATAROOT + "/Temp_Data"));
}

// The definition editor is a registered child of the shell: every close-all closes it, after its own
// question about unsaved definitions.
TEST_F(LibraryMenu, EveryCloseAllClosesTheDefinitionEditorAfterItsQuestion) {
  host_.SEND("RMSEC_KME");
  host_.SEND("RM_BMEDITDLG");
  // QPointer becomes null once the widget is deleted, which is checked after the close-all.
  QPointer<BM_EDIT_WIN> editor = host_.widget()->findChild<BM_EDIT_WIN*>();
  ASSERT_TRUE(editor && editor->isVisible());
  EXPECT_EQ(host_.GETDATAWINDOW("BM_EDIT_WIN"), editor.data());
  // Marking the definitions changed makes the close ask its save question, which is answered No.
  editor->editor().BMCHANGE = true;
  recorder().expect("Nutrient definitions have changed.\n\nDo you want to save?", BoxAnswer::No);
  EXPECT_TRUE(host_.CLOSEWINDOWSEXIST());
  // Deletions posted with deleteLater run only when these posted events are processed.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(editor);
  EXPECT_EQ(host_.GETDATAWINDOW("BM_EDIT_WIN"), nullptr);
}

// The definition editor rebuilds its library when it saves: editing or restoring that library closes
// it first, and editing another library closes it with every other child.
struct LetGoCase {
  const char* name;
  const char* then_mark;  // a kind item chosen after the editor opened; "" keeps the dry-matter mark
  const char* command;
  bool editor_closes;
};

class DefinitionEditorLetsGo : public LibraryMenu, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(DefinitionEditorLetsGo, BeforeItsLibraryIsEditedOrRestored) {
  const LetGoCase& c = GetParam();
  host_.SEND("RMSEC_KME");
  host_.SEND("RM_BMEDITDLG");
  QPointer<QWidget> editor = host_.widget()->findChild<BM_EDIT_WIN*>();
  ASSERT_TRUE(editor && editor->isVisible());
  if (*c.then_mark != '\0') host_.SEND(c.then_mark);
  const fs::path backup = home_dir() / "backup";
  // Restoring needs a backup folder holding both files, so the current pair is copied there.
  if (std::string(c.command) == "RM_YEDEKTEN_AL") {
    fs::create_directories(backup);
    for (const char* file : {"MATKUMAD7.DBF", "ZTMRBMDESC7.DBF"}) fs::copy_file(CISLPATH + "/" + file, backup / file);
    choose_folder(backup.string());
  }
  host_.SEND(c.command);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A closed or merely hidden editor both count as letting go.
  EXPECT_EQ(!editor || !editor->isVisible(), c.editor_closes);
}

INSTANTIATE_TEST_SUITE_P(Commands, DefinitionEditorLetsGo,
                         ::testing::Values(LetGoCase{"EditItsLibrary", "", "RM_YAZIM", true},
                                           LetGoCase{"EditAnotherLibrary", "RMSEC_HK", "RM_YAZIM", true},
                                           LetGoCase{"RestoreItsLibrary", "", "RM_YEDEKTEN_AL", true}),
                         test::RowName());

TEST_F(LibraryMenu, PriceListCommandFollowsTheChosenBasis) {
  // Basis 0 cancels, so no report file is named and the expected name is empty.
  const char* expected[] = {"", "Feed_Ingredient_Price_List.TXT", "Feed_Ingredient_Price.TXT"};
  for (const int basis : {0, 1, 2}) {
    modal_script().then(
        [basis](QDialog& shown) {
          auto& dialog = dynamic_cast<RM_RSEL_DLG&>(shown);
          if (basis == 0) {
            dialog.PB_IPTAL();
            return;
          }
          if (basis == 2) dialog.BUTTONCLICK(dialog.CB_KMM_REPORT);  // the air-dry box starts ticked
          dialog.PB_TAMAM();
        },
        "report basis");
    // Cleared so that a cancelled run shows an empty name, not the previous basis's file.
    CSONRAPDOSYA.clear();
    host_.SEND("HMFIATLIST");
    // Only the file name is compared, not its folder.
    EXPECT_EQ(GETFILENAME(CSONRAPDOSYA), expected[basis]);
  }
}

}  // namespace
}  // namespace zelk::test
