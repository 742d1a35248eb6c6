#include "settings/ui/resource_image_classes.h"

namespace zelk {
namespace {

// A size that is asked for replaces the resource's own in that dimension; an absent or zero one keeps it.
QSize asked_size(const ResourceImageDesc& row, std::optional<int> width, std::optional<int> height) {
  return QSize(width.value_or(0) > 0 ? *width : row.size, height.value_or(0) > 0 ? *height : row.size);
}

}  // namespace

ResourceIcon::ResourceIcon(const ResourceImageDesc& row, std::optional<int>, std::optional<int> width,
                           std::optional<int> height)
    : QIcon(resource_icon(row.name)), row_(&row), size_(asked_size(row, width, height)) {}

ResourceBitmap::ResourceBitmap(const ResourceImageDesc& row, std::optional<int>, std::optional<int> width,
                               std::optional<int> height)
    : QPixmap(resource_pixmap(row.name, asked_size(row, width, height))), row_(&row) {}

VOBITMAPFROMDISK::VOBITMAPFROMDISK(int, const std::string& path)
    : QPixmap(QString::fromStdString(path)) {}

}  // namespace zelk
