/*
 * Builds the shared controls of the model input pages. Each widget is created with the page or box
 * as its parent and, for fields, is added as a row of the given form.
 */
#include "models/ui/model_fields.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPalette>
#include <QHBoxLayout>
#include <utility>

namespace zelk {

QLineEdit* add_number_field(QWidget* page, QFormLayout* form, const QString& label, TextRule filter,
                            TextRule normalise) {
  auto* edit = new QLineEdit(page);
  form->addRow(label, edit);
  // The filter runs on every text change. setText is called only when the filter altered the text,
  // so the textChanged that setText raises finds nothing to change and the chain stops.
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, filter = std::move(filter)] {
    const QString filtered = QString::fromStdString(filter(edit->text().toStdString()));
    if (filtered != edit->text()) edit->setText(filtered);
  });
  // normalise runs when editing finishes (Return or loss of focus) and always replaces the text,
  // which in turn passes through the filter above.
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, normalise = std::move(normalise)] {
    edit->setText(QString::fromStdString(normalise(edit->text().toStdString())));
  });
  return edit;
}

QComboBox* item_list(QWidget* parent, const std::vector<std::string>& items, bool editable) {
  auto* box = new QComboBox(parent);
  for (const std::string& item : items) box->addItem(QString::fromStdString(item));
  box->setEditable(editable);
  return box;
}

QGroupBox* coloured_group(const QString& caption, QWidget* page, unsigned colour) {
  auto* box = new QGroupBox(caption, page);
  QPalette palette = box->palette();
  // The colour is an 0xRRGGBB value; setAutoFillBackground makes the box paint it behind its
  // contents.
  palette.setColor(QPalette::Window, QColor(static_cast<QRgb>(colour)));
  box->setPalette(palette);
  box->setAutoFillBackground(true);
  return box;
}

std::pair<QFormLayout*, QFormLayout*> two_columns(QWidget* page) {
  // The row becomes the page's layout, and the two forms are reparented into it as they are added.
  auto* row = new QHBoxLayout(page);
  auto* left = new QFormLayout;
  auto* right = new QFormLayout;
  row->addLayout(left);
  row->addLayout(right);
  return {left, right};
}

}  // namespace zelk
