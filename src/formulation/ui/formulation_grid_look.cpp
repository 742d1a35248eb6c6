/*
 * Gives the formulation grids their shared look and editing behaviour. rows_server presents a
 * window's RowList to a grid as character fields, through a factory that can be replaced.
 * apply_grid_layout then styles a grid already bound to that server and opens, relabels, colours
 * or closes its columns from a GridLayout. Typed limit values pass through limit_edit, which may
 * blank the row's other limit cells. The keystroke filter and the pending-edit end keep the grid
 * and the rows consistent. MenuCommands binds context-menu items to commands by name, so an item
 * without a command stays disabled and running it returns false.
 */
#include "formulation/ui/formulation_grid_look.h"

#include <algorithm>

#include "core/number_cells.h"
#include "platform/gui/dialog_units.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// The caption style is black bold 8-point Arial on green with black lines; it is used for
// captions, footers and columns with centred_caption, centred or right-aligned.
ViewStyle caption_look(bool centred) {
  ViewStyle style;
  style.foreground = Qt::black;
  style.background = kGridGreen;
  style.font = resource_font("Arial", 8, true);
  style.alignment = centred ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
  style.grid_line = Qt::black;
  return style;
}

bool marked(const GridRowView& row, const std::string& field) {
  // A row is marked when its trimmed text begins with '*': " *12.5" is marked, "12.5*" is not.
  return row.text(field).trimmed().startsWith(QLatin1Char('*'));
}

}  // namespace

std::unique_ptr<ArrayServer> rows_server(RowList& rows, const std::vector<FieldDesc>& fields) {
  std::vector<GridField> grid_fields;
  // Every field is exposed as a character field ('C') of its declared length with 0 decimals.
  for (const FieldDesc& f : fields) grid_fields.push_back({f.name, 'C', f.length, 0});
  // A non-empty factory supplies the row adapter; otherwise the working rows are wrapped directly
  // by TextRowsAdapter.
  if (const RowAdapterFactory& factory = rows_adapter_factory())
    return std::make_unique<ArrayServer>(grid_fields, factory(rows, grid_fields));
  return std::make_unique<ArrayServer>(grid_fields, std::make_unique<TextRowsAdapter>(rows, grid_fields));
}

RowAdapterFactory& rows_adapter_factory() {
  // This function-local static is a single factory per process, and it stays empty until someone
  // assigns it.
  static RowAdapterFactory factory;
  return factory;
}

QIcon limit_icon_picture(LimitIcon icon) {
  switch (icon) {
    case LimitIcon::ASOK: return resource_icon("ASOK");
    case LimitIcon::YUKOK: return resource_icon("YUKOK");
    case LimitIcon::None: break;
  }
  // None, and any value outside the listed enumerators, gives a null icon.
  return {};
}

void apply_grid_layout(BBrowser& grid, const GridLayout& layout, const GridLookOptions& options,
                       std::function<void()> on_delete) {
  grid.set_frozen_columns(layout.frozen_columns);
  grid.set_editable(true);
  grid.set_edit_mode(GridEditMode::Excel);
  grid.set_grid_line_colour(QColor(190, 190, 190));
  grid.set_caption_height(30);
  grid.set_caption_style(caption_look(true));
  grid.set_data_alignment(Qt::AlignRight | Qt::AlignVCenter);
  if (options.footer) {
    ViewStyle footer = caption_look(options.footer_centred);
    grid.set_footer_style(footer);
    grid.set_footer_height(18);
    grid.set_footer_visible(true);
  }
  // The Delete key runs on_delete whatever column is current.
  grid.add_key_command(Qt::Key_Delete, Qt::NoModifier, std::move(on_delete));
  for (std::size_t i = 0; i < layout.columns.size(); ++i) {
    const ColumnDesc& desc = layout.columns[i];
    GridColumn* column = nullptr;
    if (desc.icon) {
      // The icon column is inserted at the 1-based position i+1, matching its index in
      // layout.columns. Its caption is always the ASOK picture, and it cannot be edited, selected
      // or resized.
      GridColumn icon = GridColumn::icon(desc.field, options.icon_value);
      icon.caption_icon = resource_icon("ASOK");
      icon.editable = false;
      icon.selectable = false;
      icon.resizable = false;
      icon.alignment = Qt::AlignCenter;
      column = grid.open_column(std::move(icon), static_cast<int>(i) + 1);
    } else {
      // Other columns must already be open from the server's fields; a field the grid lacks gives
      // null and is skipped.
      column = grid.GETOPENCOLUMN(desc.field);
    }
    if (column == nullptr) continue;
    if (!desc.icon) column->caption = QString::fromStdString(desc.caption);
    if (desc.left_aligned) column->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (desc.centred_caption) column->caption_style = caption_look(true);
    // Column editability comes from the description, inside the grid-wide editable setting turned
    // on above.
    column->editable = desc.editable;
    if (desc.colour == ColumnColour::Blue) column->text_colour = kGridBlue;
    if (desc.red_if_marked) {
      // The lambda captures the field by value, so the condition stays valid after desc goes out
      // of scope; it paints a cell red for each row whose text is marked.
      column->conditions.push_back({[field = desc.field](const GridRowView& row) { return marked(row, field); },
                                    kGridRed, std::nullopt});
    }
  }
  if (layout.fields_hidden) {
    // The loop walks from the last column to the first, so closing column c does not shift the
    // indices still to be checked.
    for (int c = grid.column_count(); c >= 1; --c) {
      const std::string& field = grid.column_at(c)->field;
      const bool listed = std::any_of(layout.columns.begin(), layout.columns.end(),
                                      [&](const ColumnDesc& d) { return d.field == field; });
      if (!listed) grid.close_column(c);
    }
  }
  grid.columns_changed();
  // Once the columns are settled, column 1 becomes current and the grid is redrawn.
  grid.CURRENTCOLUMN(1);
  grid.refresh();
}

LimitRole limit_role(BBrowser& grid, int column, const LimitFields& fields) {
  const GridColumn* c = grid.column_at(column);
  // An index with no column, and a field that matches none of the three limits, both give Other.
  if (c == nullptr) return LimitRole::Other;
  if (c->field == fields.fix) return LimitRole::Fix;
  if (c->field == fields.lower) return LimitRole::Lower;
  if (c->field == fields.upper) return LimitRole::Upper;
  return LimitRole::Other;
}

std::string checked_limit(ArrayServer& server, int recno, LimitRole role, std::string_view typed,
                          const LimitFields& fields, const CellFormatter& format, WindowHandle owner,
                          int row_decimals) {
  const auto text = [&](const char* field) {
    return server.field_at(recno, server.FIELDPOS(field)).toString().toStdString();
  };
  const auto blank = [&](const char* field) {
    server.put_at(recno, server.FIELDPOS(field), QString::fromStdString(kBlankCell));
  };
  // The row's current fix, lower and upper texts are read through FIELDPOS and passed to
  // limit_edit, which returns the text to keep and which other cells to clear; its messages reach
  // the owner before any cell is blanked.
  const LimitEditOutcome out =
      limit_edit(role, typed, {text(fields.fix), text(fields.lower), text(fields.upper)}, format, row_decimals);
  announce(out, owner);
  if (out.clear_fix) blank(fields.fix);
  if (out.clear_lower) blank(fields.lower);
  if (out.clear_upper) blank(fields.upper);
  return out.text;
}

bool filter_number_typing(GridEditEvent& event, bool& guard, bool minus_allowed) {
  // While the guard is true, typing is filtered. It is dropped during the rewrite so that the
  // set_text below is not filtered again, then restored.
  if (guard) {
    guard = false;
    const std::string typed = event.text().toStdString();
    const QString filtered = QString::fromStdString(minus_allowed ? CHGALPHA1(typed) : CHGALPHA2(typed));
    if (filtered != event.text()) {
      event.set_text(filtered);
      // After a rewrite, the caret moves to the end of the filtered text.
      event.set_caret(static_cast<int>(filtered.size()));
    }
    guard = true;
  }
  // The editor's modified state is returned even when filtering was skipped.
  return event.modified();
}

void end_pending_edit(BBrowser& grid, ArrayServer* server) {
  if (server == nullptr) return;
  const bool was_editing = grid.end_edit(true);
  server->SKIP(0);
  // The grid takes the file-change notice as a change of data: with no cell edit open nothing
  // changed, and the window would otherwise ask to save data the user only looked at.
  if (was_editing) server->notify(GridNotice::FileChange);
}

bool MenuCommands::run(std::string_view name) const {
  // An unknown name returns false and runs nothing.
  const auto it = commands_.find(std::string(name));
  if (it == commands_.end()) return false;
  it->second();
  return true;
}

std::vector<GridMenuItem> grid_menu_items(const ContextMenuTable& table, const MenuCommands& commands) {
  std::vector<GridMenuItem> items;
  for (const ContextMenuItem& item : table.items) {
    GridMenuItem g;
    g.id = item.id;
    // An item with id 0 keeps only its id, with no caption, state or tip.
    if (item.id != 0) {
      g.text = QString::fromUtf8(item.caption);
      g.enabled = !item.grayed && commands.has(item.command);
      g.status_tip = QString::fromUtf8(item.description);
    }
    items.push_back(std::move(g));
  }
  return items;
}

void enable_menu_item(BBrowser& grid, const ContextMenuTable& table, const MenuCommands& commands, int id,
                      bool enabled) {
  const ContextMenuItem* item = table.find(id);
  // An unknown id or a missing command forces the item disabled, whatever `enabled` says.
  grid.enable_menu_item(id, enabled && item != nullptr && commands.has(item->command));
}

bool run_menu_item(const ContextMenuTable& table, const MenuCommands& commands, int id) {
  const ContextMenuItem* item = table.find(id);
  return item != nullptr && commands.run(item->command);
}

}  // namespace zelk
