// The kinds of icon push button the windows use (OK, Cancel, Help, Exit, Calculator, Solution,
// Delete ...). A kind only chooses its three pictures, so the kinds are one table and one constructor;
// each class keeps its own name so a window says which kind it creates:
//
//   auto* ok = new OKPUSHBUTTON(this, 109, "Tamam ");
//
// A kind without a down picture shows its up picture when pressed; one without a disabled picture shows
// its up picture, with the engraved caption, when disabled. The picture does not depend on the caption.
#pragma once

#include <string_view>

#include "settings/ui/icon_push_button.h"

namespace zelk {

struct IconButtonKind {
  std::string_view class_name;
  std::string_view up;        // picture resource names; empty for none
  std::string_view down;
  std::string_view disabled;
};

inline constexpr IconButtonKind kIconButtonKinds[] = {
    {"OKPUSHBUTTON", "ICOOKUP", "ICOOKDOWN", "ICOOKDISABLED"},
    {"CANCELPUSHBUTTON", "ICOCANCELUP", "ICOCANCELDOWN", "ICOCANCELDISABLED"},
    {"NOPUSHBUTTON", "ICONOUP", "ICONODOWN", "ICONODISABLED"},
    {"HELPPUSHBUTTON", "ICOHELPUP", "ICOHELPDOWN", "ICOHELPDISABLED"},
    {"COLORPBUTTON", "YMEKLE", "YMEKLEDOWN", ""},
    {"BMCPBUTTON", "BMMUHT", "BMMUHTDOWN", ""},
    {"URTDETAYPBUTTON", "URTDETAY", "URTDETAYDOWN", ""},
    {"RUNPUSHBUTTON", "RUNRUN", "RUNRUNDOWN", "RUNRUNDISABLE"},
    {"SILPUSHBUTTON", "COPKUTUBMP", "COPKUTUDOWN", "COPKUTUDISABLE"},
    {"NRCPUSHBUTTON", "COWCOW", "COWCOWDOWN", "COWCOWDISABLE"},
    {"CKTLPUSHBUTTON", "CKATILIM", "CKATILIMDOWN", "CKATILIMDISABLE"},
    {"STKPUSHBUTTON", "STKUP", "STKDOWN", ""},
    {"HTANIPUSHBUTTON", "HTANIUP", "HTANIDOWN", "HTANIDISABLE"},
    {"FORMPBUTTON", "FORMUP", "FORMDOWN", ""},
    {"COARITMEPBUTTON", "COARITMEUP", "COARITMEDOWN", "COARITMEDISABLE"},
    {"INTERPOLPBUTTON", "INTERPOLUP", "INTERPOLDOWN", "INTERPOLDISABLED"},
    {"ARGIRPBUTTON", "ARGIRUP", "ARGIRDOWN", "ARGIRDISABLED"},
    {"KAPIPBUTTON", "KAPIUP", "KAPIDOWN", ""},
    {"COPKUTPUSHBUTTON", "COPKUTUUP", "COPKUTUDOWN", "COPKUTUDISABLE"},
    {"PRINTERPBUTTON", "PRINTERUP", "PRINTERDOWN", "PRINTERDISABLE"},
    {"NOTEPADPUSHBUTTON", "GREENNOTEPAD", "GREENNOTEPADDOWN", "GREENNOTEPADDISABLE"},
    {"HMAKPUSHBUTTON", "HESMAK", "HESMAKDOWN", ""},
    {"HSECPUSHBUTTON", "HEPSECUP", "HEPSECDOWN", "HEPSECDISABLE"},
    {"HKALPUSHBUTTON", "HEPKALUP", "HEPKALDOWN", "HEPKALDISABLE"},
    {"SEARCHPBUTTON", "SEARCH", "", ""},
    {"EKLEPBUTTON", "YMEKLE", "YMEKLEDOWN", "YMEKLEDISABLE"},
    {"MEKOANALPBUTTON", "MEKOANAL", "MEKOANALDOWN", ""},
    {"BHAMMADPBUTTON", "BENZHMOUP", "BENZHMODOWN", ""},
    {"RAPORALPBUTTON", "RAPORALUP", "RAPORALDOWN", ""},
    {"AMDONPBUTTON", "AMDONUP", "AMDONDOWN", ""},
    {"ATLAPUSHBUTTON", "ATLAUP", "ATLADOWN", "ATLADISABLE"},
    {"ORANPUSHBUTTON", "PYPYDUP", "PYPYDDOWN", ""},
    {"GRPPUSHBUTTON", "GRPUP", "GRPDOWN", ""},
    {"GBELIRPUSHBUTTON", "GRUPBELIRUP", "GRUPBELIRDOWN", ""},
    {"GYUZDEPUSHBUTTON", "GRPYZDUP", "GRPYZDDOWN", "GRPYZDISABLED"},
    {"KAYDETPBUTTON", "DISKUP", "DISKDOWN", "DISKDISABLED"},
};

// The row of a kind; a class without a row fails to compile.
consteval const IconButtonKind& icon_button_kind(std::string_view class_name) {
  for (const IconButtonKind& kind : kIconButtonKinds) {
    if (kind.class_name == class_name) return kind;
  }
  throw "icon button class without its table row";
}

// Sets the kind's pictures on a fresh button; drawing and states are ICONPUSHBUTTON's.
class PredefinedIconPushButton : public ICONPUSHBUTTON {
 public:
  PredefinedIconPushButton(const IconButtonKind& kind, QWidget* owner, int id, const QString& text);
  const IconButtonKind& kind() const { return kind_; }

 private:
  const IconButtonKind& kind_;
};

#define ZELK_ICON_BUTTON(NAME)                                                                  \
  class NAME final : public PredefinedIconPushButton {                                          \
   public:                                                                                      \
    explicit NAME(QWidget* owner, int id = 0, const QString& text = {})                         \
        : PredefinedIconPushButton(icon_button_kind(#NAME), owner, id, text) {}                 \
  };

ZELK_ICON_BUTTON(OKPUSHBUTTON)
ZELK_ICON_BUTTON(CANCELPUSHBUTTON)
ZELK_ICON_BUTTON(NOPUSHBUTTON)
ZELK_ICON_BUTTON(HELPPUSHBUTTON)
ZELK_ICON_BUTTON(COLORPBUTTON)
ZELK_ICON_BUTTON(BMCPBUTTON)
ZELK_ICON_BUTTON(URTDETAYPBUTTON)
ZELK_ICON_BUTTON(RUNPUSHBUTTON)
ZELK_ICON_BUTTON(SILPUSHBUTTON)
ZELK_ICON_BUTTON(NRCPUSHBUTTON)
ZELK_ICON_BUTTON(CKTLPUSHBUTTON)
ZELK_ICON_BUTTON(STKPUSHBUTTON)
ZELK_ICON_BUTTON(HTANIPUSHBUTTON)
ZELK_ICON_BUTTON(FORMPBUTTON)
ZELK_ICON_BUTTON(COARITMEPBUTTON)
ZELK_ICON_BUTTON(INTERPOLPBUTTON)
ZELK_ICON_BUTTON(ARGIRPBUTTON)
ZELK_ICON_BUTTON(KAPIPBUTTON)
ZELK_ICON_BUTTON(COPKUTPUSHBUTTON)
ZELK_ICON_BUTTON(PRINTERPBUTTON)
ZELK_ICON_BUTTON(NOTEPADPUSHBUTTON)
ZELK_ICON_BUTTON(HMAKPUSHBUTTON)
ZELK_ICON_BUTTON(HSECPUSHBUTTON)
ZELK_ICON_BUTTON(HKALPUSHBUTTON)
ZELK_ICON_BUTTON(SEARCHPBUTTON)
ZELK_ICON_BUTTON(EKLEPBUTTON)
ZELK_ICON_BUTTON(MEKOANALPBUTTON)
ZELK_ICON_BUTTON(BHAMMADPBUTTON)
ZELK_ICON_BUTTON(RAPORALPBUTTON)
ZELK_ICON_BUTTON(AMDONPBUTTON)
ZELK_ICON_BUTTON(ATLAPUSHBUTTON)
ZELK_ICON_BUTTON(ORANPUSHBUTTON)
ZELK_ICON_BUTTON(GRPPUSHBUTTON)
ZELK_ICON_BUTTON(GBELIRPUSHBUTTON)
ZELK_ICON_BUTTON(GYUZDEPUSHBUTTON)
ZELK_ICON_BUTTON(KAYDETPBUTTON)

#undef ZELK_ICON_BUTTON

}  // namespace zelk
