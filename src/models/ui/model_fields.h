// Controls shared by the animal models' input pages: a number edit that filters every change and
// normalises its text when the focus leaves it, and an item list.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QFormLayout;
class QGroupBox;

namespace zelk {

using TextRule = std::function<std::string(const std::string&)>;

// A number edit added to `form` under `label`: every change keeps what `filter` keeps; leaving the field
// writes `normalise`'s text.
QLineEdit* add_number_field(QWidget* page, QFormLayout* form, const QString& label, TextRule filter,
                            TextRule normalise);

// A list of the items, in their order (not sorted); editable boxes also take typed values.
QComboBox* item_list(QWidget* parent, const std::vector<std::string>& items, bool editable = false);

// The group boxes of the input pages are drawn on solid light backgrounds, each group of a page in its
// own colour.
inline constexpr unsigned kPaleYellow = 0xFFFFE1, kPaleBlue = 0xE1ECF8, kPaleGreen = 0xE3F4E3, kPaleRose = 0xF8E6E6;

// A group box drawn on a solid background of `colour` (0xRRGGBB).
QGroupBox* coloured_group(const QString& caption, QWidget* page, unsigned colour);

// A page of two columns of labelled fields: its left and right forms.
std::pair<QFormLayout*, QFormLayout*> two_columns(QWidget* page);

}  // namespace zelk
