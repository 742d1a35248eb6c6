// Data columns, view styles and colour conditions of the grid.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelk {

class ArrayServer;

// A look for captions, footers or cells; unset parts fall back to the grid's.
struct ViewStyle {
  std::optional<QColor> foreground;
  std::optional<QColor> background;
  std::optional<QFont> font;
  std::optional<Qt::Alignment> alignment;
  std::optional<QColor> grid_line;  // lines between captions or footers
};

// One row of a server as a column expression or a condition sees it, without moving the server.
struct GridRowView {
  const ArrayServer* server = nullptr;
  int recno = 0;
  QVariant field(const std::string& name) const;
  QString text(const std::string& name) const;
};

// A colour for rows (grid-wide) or for the cells of one column, when the test holds for the row.
struct ColorCondition {
  std::function<bool(const GridRowView&)> test;
  std::optional<QColor> foreground;
  std::optional<QColor> background;
};

struct GridColumn {
  enum class Kind { Data, Icon, Check };

  // A column over a server field (position from 1), opened by the grid when it is bound.
  static GridColumn data(const std::string& field, int field_position);
  // A computed column: the icon of each row comes from `value` (a null icon draws nothing).
  static GridColumn icon(const std::string& name, std::function<QIcon(const GridRowView&)> value);
  // A check-box column over a logical field.
  static GridColumn check(const std::string& field, int field_position);

  Kind kind = Kind::Data;
  std::string field;   // the server field, or the name of a computed column
  int field_position = 0;
  QString caption;      // "\r\n" or "\n" splits the two caption lines
  QIcon caption_icon;   // drawn in place of a text caption
  QSize caption_icon_size{24, 24};
  std::optional<ViewStyle> caption_style;  // the grid's caption style when unset
  QString tooltip;
  std::optional<Qt::Alignment> alignment;  // the grid's data alignment when unset
  std::optional<QColor> text_colour;
  bool editable = true;  // also needs the grid to be editable
  bool selectable = true;
  bool resizable = true;
  int width_chars = 0;  // 0: from the field length and the caption
  QString footer;
  std::vector<ColorCondition> conditions;
  std::function<QIcon(const GridRowView&)> icon_value;
  QSize icon_size{16, 16};

  // The check marks of a check column (the platform's check-column operations), over the bound server.
  ArrayServer* server = nullptr;
  bool CHECKED() const;  // the server's current row
  int CHECKEDCOUNT() const;
  void CHECK();          // the current row
  void UNCHECK();
  void UNCHECKALL();
};

}  // namespace zelk
