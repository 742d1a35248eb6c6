// Building blocks of the operation, user and registry dialogs: controls placed at their resource
// rectangles under the member names the dialogs give them (tests find them by those names), the two
// lock pictures, and the balloon hints of the edit fields.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "controls/ui/control_subclasses.h"
#include "platform/gui/dialog_units.h"

class QGroupBox;
class QComboBox;

namespace zelk {

QLabel* ops_fixed_text(QWidget& dialog, const char* name, const QString& text, const DialogUnitRect& at);
QLineEdit* ops_edit(QWidget& dialog, const char* name, const DialogUnitRect& at);
// An edit whose Escape runs the dialog's Cancel handler.
QVSLE* ops_sle(QWidget& dialog, const char* name, const DialogUnitRect& at);
QComboBox* ops_drop_down_list(QWidget& dialog, const char* name, const DialogUnitRect& at);
QGroupBox* ops_group_box(QWidget& dialog, const char* name, const QString& title, const DialogUnitRect& at);
// Gives an already made button its name, place and tooltip.
void ops_place_button(QPushButton& button, const char* name, const QString& tooltip, const DialogUnitRect& at);
// A closed or open lock picture.
QLabel* ops_lock_picture(QWidget& dialog, const char* name, bool open, const DialogUnitRect& at);
// A hint beside an edit field that does not block typing.
void ops_balloon(QLineEdit& edit, const QString& text);
// Turns what is typed into Turkish upper case as it is typed.
void ops_upper_case_typing(QLineEdit& edit);
// Text of an edit in UTF-8.
std::string ops_text_of(const QLineEdit& edit);

}  // namespace zelk
