/*
 * Fills a flat three-column list with entities and copies the names of the selected ones. The rows
 * live only in the tree widget: addEntity puts the strings there, clear drops them and the copy
 * reads the names back from the items.
 */
#include "extensions/prefstool/window/MatchingEntitiesDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QIcon>
#include <QTreeWidget>

namespace Orvane::PrefsTool
{

MatchingEntitiesDialog::MatchingEntitiesDialog(QWidget* parent)
  : UTILS::Dialog(parent),
    treeWidget_(new QTreeWidget(this))
{
  setModal(true);
  if (objectName().isEmpty())
    setObjectName("MatchingEntitiesDialog");
  resize(269, 279);
  setWindowIcon(QIcon(":/PrefsTool/images/Objects.png"));
  setWindowTitle(tr("Matching Entities"));
  auto* layout = new QHBoxLayout(this);
  layout->setObjectName("horizontalLayout");
  treeWidget_->setObjectName("treeWidget");
  treeWidget_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  treeWidget_->setRootIsDecorated(false);
  treeWidget_->setUniformRowHeights(true);
  treeWidget_->setAllColumnsShowFocus(true);
  treeWidget_->setHeaderLabels({tr("Name"), tr("Type"), tr("Original ID")});
  // The menu is made from the tree's own actions, so adding the copy action to the tree supplies
  // both the menu entry and the shortcut.
  treeWidget_->setContextMenuPolicy(Qt::ActionsContextMenu);
  layout->addWidget(treeWidget_);

  auto* copy = new QAction(QIcon(":/PrefsTool/images/Copy.png"), tr("Copy Selection"), this);
  copy->setShortcut(QKeySequence::Copy);
  // The shortcut works only while the tree has the focus.
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, &MatchingEntitiesDialog::copySelection_);
  treeWidget_->addAction(copy);
}

MatchingEntitiesDialog::~MatchingEntitiesDialog() = default;

void MatchingEntitiesDialog::addEntity(const QString& name, const QString& type, const QString& originalId)
{
  treeWidget_->addTopLevelItem(new QTreeWidgetItem(QStringList{name, type, originalId}));
  // Fits the Type column to its contents again after each row; the other columns keep their
  // widths.
  treeWidget_->resizeColumnToContents(1);
}

void MatchingEntitiesDialog::clear()
{
  treeWidget_->clear();
}

void MatchingEntitiesDialog::copySelection_()
{
  // One index per selected row, in the order of the selection, which need not be the order on
  // screen.
  const QModelIndexList rows = treeWidget_->selectionModel()->selectedRows(0);
  // With nothing selected the clipboard keeps what it held.
  if (rows.isEmpty())
    return;
  QStringList names;
  for (const QModelIndex& row : rows)
    names << treeWidget_->topLevelItem(row.row())->text(0);
  QApplication::clipboard()->setText(names.join('\n'), QClipboard::Clipboard);
}

}
