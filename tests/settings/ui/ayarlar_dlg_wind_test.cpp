/*
 * Drives the settings dialog AYARLAR_DLG_WIND the way a user would and checks what it shows, what
 * it writes to the store and which globals it sets. Each test first writes a record with
 * write_settings and reads it with load_settings_globals, so the constructor sees the globals a
 * real start would; stored_keys then reads every key back from the store. The helpers send real
 * key, focus and activation events so the dialog's change flag LDEGISTI reacts as it does to the
 * user. The fixture makes its own bin folder the whole PATH, and a script named lowriter is
 * created or removed there to decide whether a word processor is found.
 */
#include "settings/ui/ayarlar_dlg_wind.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/folders.h"
#include "settings/settings_snapshot.h"
#include "core/library/cipher_keys.h"
#include "core/settings_store.h"
#include "platform/gui/dialog_units.h"
#include "settings/settings_globals.h"
#include "settings/settings_record.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// The eight keys the dialog writes, in the order stored_keys reports them; each expected list
// follows this order.
const char* const kKeys[] = {"Zrmdo", "ZSakla", "ZRapEd", "ZRapFor", "ZPrgUpd", "ZParBir", "ZAgrBir", "ZMixCapa"};

// Opens the store once and reads each key in turn; a key never written reads as an empty string,
// which tests use to show that nothing was saved.
Keys stored_keys() {
  REGFREECONTROL store(CPROGDIR, std::string(kSettingsRecord), settings_store_key());
  Keys keys;
  for (const char* key : kKeys) keys.emplace_back(key, store.GETSTR(key));
  return keys;
}

std::string stored(const std::string& key) {
  for (const auto& [name, value] : stored_keys()) {
    if (name == key) return value;
  }
  // A name outside kKeys gives "?", which matches no stored value.
  return "?";
}

// The user's typing: key presses, so the box sees them as edits.
void type_into(QLineEdit& edit, const QString& text) {
  // Selecting all first makes the first typed character replace the old text rather than add to
  // it.
  edit.selectAll();
  for (const QChar c : text) {
    // Key code 0 with the character as text; only presses are sent, no releases.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&edit, &press);
  }
}

void leave(QWidget& control) {
  // Sent straight to the control without moving focus; after "2500,5" the capacity box then reads
  // "    2500.50".
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&control, &out);
}

// A selection made by the user, as the list reports it.
void choose(QComboBox& box, const QString& entry) {
  const int index = box.findText(entry);
  ASSERT_GE(index, 0) << entry.toStdString();
  // Qt emits activated only for choices the user makes, so it is emitted by hand after
  // setCurrentIndex to reach the dialog's handler.
  box.setCurrentIndex(index);
  emit box.activated(index);
}


class AyarlarDlgWind : public ::testing::Test {
 protected:
  void SetUp() override {
    test::clear_settings_globals();
    // PATH is saved and replaced by bin_ alone, so only programs a test puts there are found;
    // TearDown puts it back.
    const char* path = std::getenv("PATH");
    saved_path_ = path ? path : "";
    bin_ = test::home_dir() / "bin";
    fs::create_directories(bin_);
    setenv("PATH", bin_.c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", saved_path_.c_str(), 1);
  }

  // The record as a start would find it, read into the globals.
  static void start_with(const Keys& keys) {
    ASSERT_TRUE(write_settings(keys));
    ASSERT_TRUE(load_settings_globals());
  }

  void install_word_processor() {
    const fs::path fake = bin_ / "lowriter";
    std::ofstream(fake) << "#!/bin/sh\n";
    fs::permissions(fake, fs::perms::owner_all);
  }
  void remove_word_processor() { fs::remove(bin_ / "lowriter"); }

  // Its destructor restores the settings globals after each test.
  test::SettingsSnapshot saved_;
  std::string saved_path_;
  fs::path bin_;
};

TEST_F(AyarlarDlgWind, FirstStartShowsTheDefaults) {
  start_with({});
  AYARLAR_DLG_WIND dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Settings Dialog"));
  EXPECT_EQ(dialog.windowIcon().name(), QStringLiteral("ZEKTOD"));
  // 301 by 387 are dialog units, turned into pixels the same way the dialog's size is.
  EXPECT_EQ(dialog.size(), dialog_size_to_pixels(301, 387));
  EXPECT_TRUE(dialog.CB_RMATRIS->isChecked());
  EXPECT_FALSE(dialog.CB_VDOSYASI->isChecked());
  EXPECT_TRUE(dialog.CBSAKMA->isChecked());
  EXPECT_FALSE(dialog.CBSAKLA->isChecked());
  EXPECT_TRUE(dialog.CB_GUNCELLEME->isChecked());
  EXPECT_FALSE(dialog.CB_GUNCELLE->isChecked());
  // With nothing stored, none of the three lists has a selection and the capacity text is empty.
  EXPECT_EQ(dialog.CB_AGRBIR->currentIndex(), -1);
  EXPECT_EQ(dialog.CB_PARABIR->currentIndex(), -1);
  EXPECT_EQ(dialog.CBE_MIXCAPA->currentIndex(), -1);
  EXPECT_EQ(dialog.CBE_MIXCAPA->currentText(), QString());
  // A first start shows reports in the report pad, with every section.
  const auto viewers = dialog.viewer_buttons();
  for (std::size_t i = 0; i < viewers.size(); ++i) EXPECT_EQ(viewers[i]->isChecked(), i == 0);
  for (QCheckBox* box : dialog.section_boxes()) EXPECT_TRUE(box->isChecked());
  // Four money units with Krş first; ten capacities, the tenth being 10000.00.
  EXPECT_EQ(dialog.CB_PARABIR->count(), 4);
  EXPECT_EQ(dialog.CB_PARABIR->itemText(0), QStringLiteral("Krş"));
  EXPECT_EQ(dialog.CBE_MIXCAPA->count(), 10);
  EXPECT_EQ(dialog.CBE_MIXCAPA->itemText(9), QStringLiteral("10000.00"));
  EXPECT_TRUE(dialog.FT_ACIKLAMA->text().startsWith(
      QStringLiteral("\n  - If Data File is selected as Formula Data Source, a formula file\n")));
  EXPECT_TRUE(dialog.FT_ACIKLAMA->text().endsWith(QStringLiteral("\n\n  - Changes need to be saved in order to take effect.")));
  // Filling the controls from the globals does not count as a change.
  EXPECT_FALSE(dialog.LDEGISTI);
}

TEST_F(AyarlarDlgWind, StoredSettingsAreShown) {
  // Viewer 5 shows as RB_PDF and sections "2,6," tick two section boxes while CB_CGIRYM stays
  // clear; 4000.00 is the fourth capacity entry, index 3.
  start_with({{"Zrmdo", "0"}, {"ZSakla", "1"}, {"ZPrgUpd", "1"}, {"ZRapEd", "5"}, {"ZRapFor", "2,6,"},
              {"ZParBir", "Krş"}, {"ZAgrBir", "Ton"}, {"ZMixCapa", "4000.00"}});
  AYARLAR_DLG_WIND dialog(nullptr);
  EXPECT_TRUE(dialog.CB_VDOSYASI->isChecked());
  EXPECT_TRUE(dialog.CBSAKLA->isChecked());
  EXPECT_TRUE(dialog.CB_GUNCELLE->isChecked());
  EXPECT_TRUE(dialog.RB_PDF->isChecked());
  EXPECT_TRUE(dialog.CB_GMEYENYM->isChecked());
  EXPECT_TRUE(dialog.CB_YMGRUP->isChecked());
  EXPECT_FALSE(dialog.CB_CGIRYM->isChecked());
  EXPECT_EQ(dialog.CB_PARABIR->currentText(), QStringLiteral("Krş"));
  EXPECT_EQ(dialog.CB_AGRBIR->currentText(), QStringLiteral("Ton"));
  EXPECT_EQ(dialog.CBE_MIXCAPA->currentIndex(), 3);
}

// Every key through its control, saved from the Settings command; the store, the globals and the
// next start agree.
TEST_F(AyarlarDlgWind, SaveWritesEveryKeyAndSetsTheGlobals) {
  start_with({});
  QWidget owner;
  // The scripted function acts on the dialog once show_settings_dialog shows it modally, then ends
  // it through the save button.
  test::modal_script().then(
      [](QDialog& shown) {
        auto& dialog = dynamic_cast<AYARLAR_DLG_WIND&>(shown);
        dialog.CB_VDOSYASI->click();
        dialog.CBSAKLA->click();
        dialog.CB_GUNCELLE->click();
        // RB_WNOTEPAD is stored as viewer 2.
        dialog.RB_WNOTEPAD->click();
        for (QCheckBox* box : {dialog.CB_CGIRYM, dialog.CB_CBMAD, dialog.CB_YMSINIR}) box->click();
        choose(*dialog.CB_AGRBIR, QStringLiteral("Ton"));
        choose(*dialog.CB_PARABIR, QStringLiteral("Krş"));
        type_into(*dialog.CBE_MIXCAPA->lineEdit(), QStringLiteral("2500,5"));
        leave(*dialog.CBE_MIXCAPA->lineEdit());
        // The comma is taken as the point, two decimals are added and the text is padded with
        // blanks on the left; the store gets "2500.50" without the blanks.
        EXPECT_EQ(dialog.CBE_MIXCAPA->currentText(), QStringLiteral("    2500.50"));
        dialog.save_button()->click();
      },
      "settings dialog");
  show_settings_dialog(&owner);

  // The first start ticked every section; the three clicks untick 1, 3 and 5.
  const Keys expected = {{"Zrmdo", "0"},      {"ZSakla", "1"},    {"ZRapEd", "2"},   {"ZRapFor", "2,4,6,"},
                         {"ZPrgUpd", "1"},    {"ZParBir", "Krş"}, {"ZAgrBir", "Ton"}, {"ZMixCapa", "2500.50"}};
  EXPECT_EQ(stored_keys(), expected);
  // Zrmdo is written as "0", yet LRMATRIS only turns false at the reload below.
  EXPECT_TRUE(LRMATRIS) << "the data source changes at the next start";
  EXPECT_TRUE(LEBSAKLA);
  EXPECT_TRUE(LPRGUPD);
  EXPECT_EQ(viewer_from_flags(), 2);
  EXPECT_EQ(report_section_flags(), (std::array<bool, 6>{false, true, false, true, false, true}));
  EXPECT_EQ(CPARABIR, "Krş");
  EXPECT_EQ(CAGRBIR, "Ton");
  EXPECT_EQ(CMIXCAPA, "2500.50");

  // Clearing and reloading acts out the next start.
  test::clear_settings_globals();
  ASSERT_TRUE(load_settings_globals());
  EXPECT_FALSE(LRMATRIS);
  EXPECT_TRUE(LEBSAKLA);
  EXPECT_TRUE(LPRGUPD);
  EXPECT_EQ(viewer_from_flags(), 2);
  EXPECT_EQ(CMIXCAPA, "2500.50");
}

TEST_F(AyarlarDlgWind, StoredValuesTheListsDoNotHoldSurviveASave) {
  // USD, kg and 1500 are in none of the lists, so nothing is selected and the capacity shows
  // "1500". On save all three go back unchanged, without the two-decimal form.
  start_with({{"ZParBir", "USD"}, {"ZAgrBir", "kg"}, {"ZMixCapa", "1500"}});
  AYARLAR_DLG_WIND dialog(nullptr);
  EXPECT_EQ(dialog.CB_AGRBIR->currentIndex(), -1);
  EXPECT_EQ(dialog.CB_PARABIR->currentIndex(), -1);
  EXPECT_EQ(dialog.CBE_MIXCAPA->currentIndex(), -1);
  EXPECT_EQ(dialog.CBE_MIXCAPA->currentText(), QStringLiteral("1500"));
  dialog.CBSAKLA->click();
  // PBTAMAM saves just as the save button does.
  dialog.PBTAMAM();
  EXPECT_EQ(stored("ZSakla"), "1");
  EXPECT_EQ(stored("ZParBir"), "USD");
  EXPECT_EQ(stored("ZAgrBir"), "kg");
  EXPECT_EQ(stored("ZMixCapa"), "1500");
  EXPECT_EQ(CPARABIR, "USD");
  EXPECT_EQ(CAGRBIR, "kg");
  EXPECT_EQ(CMIXCAPA, "1500");
}

TEST_F(AyarlarDlgWind, SaveWithoutChangesWritesNothing) {
  start_with({});
  AYARLAR_DLG_WIND dialog(nullptr);
  dialog.show();
  // No control changed, so LDEGISTI is false and Save only closes: Zrmdo stays unwritten.
  dialog.save_button()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(stored("Zrmdo"), "") << "a Save would have written 1";
  EXPECT_EQ(stored("ZPrgUpd"), "");
}

// Typing is a change of its own: the typed capacity is not lost on Save.
TEST_F(AyarlarDlgWind, ATypedCapacityIsSaved) {
  start_with({{"ZMixCapa", "1000.00"}});
  AYARLAR_DLG_WIND dialog(nullptr);
  // Typing alone sets LDEGISTI, with no focus change; 7250.257 is cut, not rounded, to 7250.25.
  type_into(*dialog.CBE_MIXCAPA->lineEdit(), QStringLiteral("7250.257"));
  EXPECT_TRUE(dialog.LDEGISTI);
  dialog.PBTAMAM();
  EXPECT_EQ(stored("ZMixCapa"), "7250.25");
  EXPECT_EQ(CMIXCAPA, "7250.25");
}

TEST_F(AyarlarDlgWind, ACapacityTooLongForItsFieldIsRefused) {
  start_with({{"ZMixCapa", "1000.00"}});
  AYARLAR_DLG_WIND dialog(nullptr);
  dialog.show();
  dialog.CBSAKLA->click();
  // "123456" plus ".00" would be 9 characters, one more than 8, so Save is refused and the dialog
  // stays open; "12345.00" has exactly 8 and passes.
  type_into(*dialog.CBE_MIXCAPA->lineEdit(), QStringLiteral("123456"));
  test::recorder().expect("at most 8 characters");
  dialog.save_button()->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(test::recorder().boxes().at(0).caption, "Warning...");
  EXPECT_EQ(stored("ZSakla"), "") << "nothing is written before the capacity fits";
  EXPECT_EQ(stored("ZMixCapa"), "1000.00");
  EXPECT_EQ(dialog.CBE_MIXCAPA->currentText(), QStringLiteral("123456")) << "what was typed stays";
  // The close box's Yes meets the same refusal and leaves the dialog open.
  test::recorder().expect("Do you want to save?", BoxAnswer::Yes).expect("at most 8 characters");
  // Answering Yes leads to the same length check, so the close is refused.
  dialog.close();
  EXPECT_TRUE(dialog.isVisible());
  type_into(*dialog.CBE_MIXCAPA->lineEdit(), QStringLiteral("12345"));
  dialog.save_button()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(stored("ZMixCapa"), "12345.00");
}

TEST_F(AyarlarDlgWind, CheckBoxPairsKeepOneTicked) {
  start_with({});
  AYARLAR_DLG_WIND dialog(nullptr);
  // Each pair acts as a choice of one: clicking the ticked box keeps it ticked, and clicking the
  // other swaps them.
  const std::pair<QCheckBox*, QCheckBox*> pairs[] = {{dialog.CB_RMATRIS, dialog.CB_VDOSYASI},
                                                     {dialog.CBSAKLA, dialog.CBSAKMA},
                                                     {dialog.CB_GUNCELLE, dialog.CB_GUNCELLEME}};
  for (const auto& [first, second] : pairs) {
    first->click();
    EXPECT_TRUE(first->isChecked()) << first->objectName().toStdString();
    EXPECT_FALSE(second->isChecked());
    first->click();
    EXPECT_TRUE(first->isChecked()) << "a click on the ticked box leaves it ticked";
    second->click();
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
  }
  // A section box stands alone: each click turns it over (the first start ticked it).
  const bool first_state = dialog.CB_BMADOR->isChecked();
  dialog.CB_BMADOR->click();
  EXPECT_NE(dialog.CB_BMADOR->isChecked(), first_state);
  dialog.CB_BMADOR->click();
  EXPECT_EQ(dialog.CB_BMADOR->isChecked(), first_state);
  // Two clicks that bring the box back to its first state still leave LDEGISTI set.
  EXPECT_TRUE(dialog.LDEGISTI);
}

TEST_F(AyarlarDlgWind, SelectAllAndDeselectAll) {
  start_with({{"ZRapFor", "3,"}});
  AYARLAR_DLG_WIND dialog(nullptr);
  // Only section 3 was stored; select all ticks all six, which are saved as "1,2,3,4,5,6,".
  dialog.select_all_button()->click();
  for (QCheckBox* box : dialog.section_boxes()) EXPECT_TRUE(box->isChecked());
  dialog.PBTAMAM();
  EXPECT_EQ(stored("ZRapFor"), "1,2,3,4,5,6,");
  EXPECT_EQ(report_section_flags(), (std::array<bool, 6>{true, true, true, true, true, true}));

  // A second dialog, built from the globals the first save set.
  AYARLAR_DLG_WIND again(nullptr);
  again.deselect_all_button()->click();
  again.PBTAMAM();
  // With no section ticked, ZRapFor is stored as an empty string and every flag is false.
  EXPECT_EQ(stored("ZRapFor"), "");
  EXPECT_EQ(report_section_flags(), (std::array<bool, 6>{}));
}

TEST_F(AyarlarDlgWind, WordPadMissingWhenChosenOrAtSave) {
  start_with({});
  {
    AYARLAR_DLG_WIND dialog(nullptr);
    // Without lowriter on PATH, choosing WordPad shows this box and moves the choice to
    // RB_ZEDITOR, which is stored as viewer 1 with LVIEWPAD set.
    test::recorder().expect("WordPad is not on your system!");
    dialog.RB_WWORDPAD->click();
    const test::RecordedBox& box = test::recorder().boxes().at(0);
    EXPECT_EQ(box.caption, "Mesaj...");
    EXPECT_EQ(box.text, "WordPad is not on your system!\nLet's select the ZELK Editor instead of him....");
    EXPECT_TRUE(dialog.RB_ZEDITOR->isChecked());
    EXPECT_FALSE(dialog.RB_WWORDPAD->isChecked());
    dialog.PBTAMAM();
    EXPECT_EQ(stored("ZRapEd"), "1");
    EXPECT_TRUE(LVIEWPAD);
  }
  // With lowriter installed the choice holds and is stored as viewer 3.
  install_word_processor();
  {
    AYARLAR_DLG_WIND dialog(nullptr);
    dialog.RB_WWORDPAD->click();
    EXPECT_TRUE(dialog.RB_WWORDPAD->isChecked());
    dialog.PBTAMAM();
    EXPECT_EQ(stored("ZRapEd"), "3");
    EXPECT_TRUE(LVIEWWORDPAD);
    EXPECT_FALSE(LVIEWPAD);
  }
  {
    AYARLAR_DLG_WIND dialog(nullptr);
    EXPECT_TRUE(dialog.RB_WWORDPAD->isChecked());
    dialog.CBSAKLA->click();
    // Removed after the dialog opened with WordPad chosen, so the program is looked for again at
    // save and viewer 1 is written.
    remove_word_processor();
    dialog.PBTAMAM();  // silently the report pad
    EXPECT_EQ(stored("ZRapEd"), "1");
    EXPECT_TRUE(LVIEWPAD);
    EXPECT_FALSE(LVIEWWORDPAD);
  }
}

TEST_F(AyarlarDlgWind, CancelSavesNothingAndAsksNothing) {
  start_with({});
  AYARLAR_DLG_WIND dialog(nullptr);
  dialog.show();
  dialog.CB_VDOSYASI->click();
  dialog.RB_HTML->click();
  dialog.cancel_button()->click();
  EXPECT_FALSE(dialog.isVisible());
  // Result 0 is the rejected state; the viewer is still 1, the first-start viewer, though RB_HTML
  // was clicked.
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(stored("Zrmdo"), "");
  EXPECT_EQ(viewer_from_flags(), 1);
}

struct CloseCase {
  const char* name;
  bool change;
  BoxAnswer answer;
  bool asked;
  const char* stored_sakla;
};

class AyarlarDlgWindClose : public AyarlarDlgWind, public ::testing::WithParamInterface<CloseCase> {};

// Without a change the close box closes at once and asks nothing. After a change, Yes saves ZSakla
// "1" and No closes without writing.
TEST_P(AyarlarDlgWindClose, TheCloseBoxAsksOnlyAfterChanges) {
  const CloseCase& c = GetParam();
  start_with({});
  AYARLAR_DLG_WIND dialog(nullptr);
  dialog.show();
  if (c.change) dialog.CBSAKLA->click();
  if (c.asked) test::recorder().expect("Do you want to save?", c.answer);
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
  if (c.asked) {
    const test::RecordedBox& box = test::recorder().boxes().at(0);
    EXPECT_EQ(box.caption, "Warning...");
    EXPECT_EQ(box.text, "The selection has been made..!\n\nDo you want to save?");
    EXPECT_EQ(box.icon, BoxIcon::Question);
    EXPECT_EQ(box.buttons, BoxButtons::YesNo);
    EXPECT_TRUE(box.has_owner);
  }
  EXPECT_EQ(stored("ZSakla"), c.stored_sakla);
  // LEBSAKLA follows the store: it is true only when Yes wrote "1".
  EXPECT_EQ(LEBSAKLA, std::string(c.stored_sakla) == "1");
}

INSTANTIATE_TEST_SUITE_P(Answers, AyarlarDlgWindClose,
                         ::testing::Values(CloseCase{"Unchanged", false, BoxAnswer::Yes, false, ""},
                                           CloseCase{"ChangedYes", true, BoxAnswer::Yes, true, "1"},
                                           CloseCase{"ChangedNo", true, BoxAnswer::No, true, ""}),
                         test::RowName());

// A store that cannot be opened: each step writes nothing; the flags the dialog owns still follow it.
TEST_F(AyarlarDlgWind, AStoreThatCannotOpenKeepsTheStoredGlobals) {
  start_with({});
  // The settings file is replaced by a folder of the same name, so each attempt to open the store
  // fails.
  fs::remove(fs::path(CPROGDIR) / "ZELK_Did27I.ZSF");
  fs::create_directories(fs::path(CPROGDIR) / "ZELK_Did27I.ZSF");
  test::recorder().allow("ZELK_Did27I.ZSF");
  AYARLAR_DLG_WIND dialog(nullptr);
  dialog.show();
  dialog.CBSAKLA->click();
  dialog.CB_GUNCELLE->click();
  dialog.RB_EXCEL->click();
  dialog.CB_YMGRUP->click();
  choose(*dialog.CB_AGRBIR, QStringLiteral("Kg"));
  dialog.save_button()->click();
  EXPECT_FALSE(dialog.isVisible());
  // LEBSAKLA, LPRGUPD and CAGRBIR keep their start values, while RB_EXCEL sets LVIEWEXCEL and the
  // CB_YMGRUP click clears LRAPFOR6.
  EXPECT_FALSE(LEBSAKLA);
  EXPECT_FALSE(LPRGUPD);
  EXPECT_EQ(CAGRBIR, "");
  EXPECT_TRUE(LVIEWEXCEL);
  EXPECT_FALSE(LRAPFOR6) << "ticked at the first start, unticked by the click";
  EXPECT_FALSE(test::recorder().boxes().empty());
}

TEST_F(AyarlarDlgWind, ControlsFitTheirTextsAndTheDialog) {
  start_with({});
  AYARLAR_DLG_WIND dialog(nullptr);
  dialog.show();
  QApplication::processEvents();
  // Only direct children are checked, and each must lie inside the dialog. Check and radio buttons
  // must be at least as wide as their size hint.
  for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const std::string name = control->objectName().toStdString();
    EXPECT_TRUE(dialog.rect().contains(control->geometry())) << name;
    if (qobject_cast<QCheckBox*>(control) != nullptr || qobject_cast<QRadioButton*>(control) != nullptr) {
      EXPECT_LE(control->sizeHint().width(), control->width()) << name << " is cut";
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      // A push button's size hint has a style minimum; its caption is what must fit.
      EXPECT_LT(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width()) << name;
    }
  }
  // The data-file box sits at the dialog-unit rectangle 20, 84, 56, 13, converted by
  // dialog_units_to_pixels.
  EXPECT_EQ(dialog.CB_VDOSYASI->geometry(), dialog_units_to_pixels({20, 84, 56, 13}));
  EXPECT_TRUE(dialog.save_button()->font().bold());
}

}  // namespace
}  // namespace zelk
