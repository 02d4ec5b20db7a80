/*
 * Stores the shown value on each new editor as a dynamic property and compares it with the
 * editor's value before the model is written.
 */
#include "plugins/scenarioeditor/pointeditor/AvoidNoopEditsDelegate.h"

#include <QMetaProperty>

namespace QtSep
{
namespace
{

constexpr char ORIGINAL_VALUE[] = "origVal";

}

QWidget* AvoidNoopEditsDelegate::createEditor(
  QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
  QWidget* editor = QItemDelegate::createEditor(parent, option, index);
  if (editor != nullptr)
    editor->setProperty(ORIGINAL_VALUE, index.model()->data(index, Qt::DisplayRole));
  return editor;
}

void AvoidNoopEditsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
  const QVariant original = editor->property(ORIGINAL_VALUE);
  // The user property is the editor's main value, such as a line edit's text, so no editor class
  // is named here.
  const QVariant current = editor->metaObject()->userProperty().read(editor);
  if (original != current)
    QItemDelegate::setModelData(editor, model, index);
}

}
