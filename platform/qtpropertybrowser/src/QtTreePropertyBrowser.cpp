/*
 * Shows browser items as rows of a two-column tree and opens at most one editor in the value
 * column. The item-to-row and row-to-item maps are filled and emptied together, and row updates,
 * editing and selection all look things up there. Closing an editor needs the row still mapped, so
 * it comes before the row is removed.
 */
#include "qtpropertybrowser/QtTreePropertyBrowser.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

QtTreePropertyBrowser::QtTreePropertyBrowser(QWidget* parent)
  : QtAbstractPropertyBrowser(parent),
    tree_(new QTreeWidget(this))
{
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
  tree_->setColumnCount(2);
  tree_->setHeaderLabels({tr("Property"), tr("Value")});
  tree_->setRootIsDecorated(true);
  tree_->header()->setSectionResizeMode(QHeaderView::Stretch);
  connect(tree_, &QTreeWidget::currentItemChanged, this, &QtTreePropertyBrowser::slotCurrentTreeItemChanged_);
}

QtTreePropertyBrowser::~QtTreePropertyBrowser()
{
  // Closes the editor while the maps and the tree still exist; child widgets are otherwise deleted
  // only by the base destructor, after this class's members are gone.
  closeEditor_();
}

QTreeWidget* QtTreePropertyBrowser::treeWidget() const
{
  return tree_;
}

QTreeWidgetItem* QtTreePropertyBrowser::treeItem(QtBrowserItem* item) const
{
  return rows_.value(item);
}

QWidget* QtTreePropertyBrowser::editor() const
{
  return editor_;
}

void QtTreePropertyBrowser::itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem)
{
  QTreeWidgetItem* parentRow = rows_.value(item->parent());
  QTreeWidgetItem* afterRow = rows_.value(afterItem);
  QTreeWidgetItem* row = nullptr;
  if (parentRow)
    row = new QTreeWidgetItem(parentRow, afterRow);
  else
    row = new QTreeWidgetItem(tree_, afterRow);
  if (!afterRow)
  {
    // First among its siblings.
    QTreeWidgetItem* holder = parentRow ? parentRow : tree_->invisibleRootItem();
    // insertChild() ignores an item that still has a parent, so the row is taken out before it
    // goes in at index 0.
    holder->insertChild(0, holder->takeChild(holder->indexOfChild(row)));
  }
  // The maps come before itemChanged(), which finds the row through them.
  rows_.insert(item, row);
  items_.insert(row, item);
  row->setExpanded(true);
  itemChanged(item);
}

void QtTreePropertyBrowser::itemRemoved(QtBrowserItem* item)
{
  if (item == editedItem_)
    closeEditor_();
  QTreeWidgetItem* row = rows_.take(item);
  items_.remove(row);
  delete row;
}

void QtTreePropertyBrowser::itemChanged(QtBrowserItem* item)
{
  QTreeWidgetItem* row = rows_.value(item);
  if (!row)
    return;
  const QtProperty* property = item->property();
  row->setText(0, property->propertyName());
  row->setToolTip(0, property->toolTip());
  row->setWhatsThis(0, property->whatsThis());
  row->setText(1, property->hasValue() ? property->valueText() : QString());
  row->setIcon(1, property->valueIcon());
  row->setDisabled(!property->isEnabled());
}

void QtTreePropertyBrowser::editItem(QtBrowserItem* item)
{
  QTreeWidgetItem* row = rows_.value(item);
  if (!row)
    return;
  tree_->setCurrentItem(row);
  // Asking again for the item being edited keeps its editor, with any input in progress.
  if (item == editedItem_ && editor_)
    return;
  closeEditor_();
  editor_ = createEditor(item->property(), tree_->viewport());
  if (!editor_)
    return;
  editedItem_ = item;
  // Covers an editor deleted from elsewhere, so that no stale pointer stays behind.
  connect(editor_, &QObject::destroyed, this, [this] { editor_ = nullptr; editedItem_ = nullptr; });
  tree_->setItemWidget(row, 1, editor_);
}

void QtTreePropertyBrowser::closeEditor_()
{
  if (!editor_)
    return;
  QWidget* editor = editor_;
  editor_ = nullptr;
  // The old editor may die after a new one has opened; still connected, its destroyed signal would
  // then clear the new editor's pointers.
  disconnect(editor, nullptr, this, nullptr);
  // The view deletes the editor it holds later; one it does not hold goes now.
  if (QTreeWidgetItem* row = rows_.value(editedItem_))
    tree_->removeItemWidget(row, 1);
  else
    delete editor;
  editedItem_ = nullptr;
}

void QtTreePropertyBrowser::slotCurrentTreeItemChanged_(QTreeWidgetItem* current)
{
  setCurrentItem(items_.value(current));
}
