/*
 * Ties an item model of two columns, its view and the add-layer menu to a tree of LayerTreeItem
 * objects. Row cells carry a pointer to their item under ITEM_ROLE, and itemAt turns a model index
 * back into that item. Notices from the model and the view therefore take one path: index, item,
 * then a method or signal of the item. The last view made is held by a guarded pointer, because
 * its parent widget owns it and may delete it first.
 */
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include "app/layertree/LayerTree.h"
#include "app/layertree/LayerTreeItem.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"

namespace Orvane::LayerTree
{

namespace
{
/// The weight of the context menu's delete entry, after what the items' listeners add.
constexpr int DELETE_WEIGHT = 100000;
}

// model_ is declared before top_ and so exists when the top item binds itself to the invisible
// root. That item has no opacity cell and no parent. The connection comes last, so this set-up
// does not reach takeModelChange_.
LayerTree::LayerTree(QObject* parent)
  : QObject(parent),
    top_(std::make_unique<LayerTreeItem>(*this, model_.invisibleRootItem(), nullptr, nullptr, 0)),
    addLayerMenu_(std::make_unique<QMenu>(tr("Add Layer")))
{
  model_.setColumnCount(2);
  model_.setHorizontalHeaderLabels({tr("Layer"), tr("Opacity")});
  connect(&model_, &QStandardItemModel::itemChanged, this, &LayerTree::takeModelChange_);
}

LayerTree::~LayerTree()
{
  // The items go before the model whose rows they point to.
  top_.reset();
}

Extensions::AbstractLayerItem* LayerTree::topLevelItem() const
{
  return top_.get();
}

void LayerTree::addAction(int weight, QAction* action)
{
  if (!action)
    return;
  // Equal weights keep their order of arrival: weights 10, 5, 10 give 5, the first 10, the second
  // 10. The guarded pointer turns null when the action is deleted, and the next refill leaves it
  // out.
  actions_.emplace(weight, action);
  fillAddLayerMenu_();
}

void LayerTree::removeItem(Extensions::AbstractLayerItem* item)
{
  // Null, an item of another kind and the top item, which has no parent, are ignored.
  auto* layerItem = dynamic_cast<LayerTreeItem*>(item);
  if (layerItem && layerItem->parentItem())
    layerItem->parentItem()->deleteChild(layerItem);
}

QStandardItemModel& LayerTree::model()
{
  return model_;
}

QMenu* LayerTree::addLayerMenu() const
{
  return addLayerMenu_.get();
}

QWidget* LayerTree::createView(QWidget* parent)
{
  auto* widget = new QWidget(parent);
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* addButton = new QToolButton(widget);
  addButton->setObjectName("addLayerButton");
  addButton->setText(addLayerMenu_->title());
  addButton->setMenu(addLayerMenu_.get());
  addButton->setPopupMode(QToolButton::InstantPopup);
  addButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(addButton, 0, Qt::AlignLeft);

  auto* view = new QTreeView(widget);
  view->setObjectName("layerTreeView");
  view->setModel(&model_);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  view->header()->setStretchLastSection(false);
  view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  view->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  layout->addWidget(view);
  // setModel gives the view a new selection model, so this connection must come after it.
  connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LayerTree::announceSelection_);
  connect(view, &QTreeView::customContextMenuRequested, this, &LayerTree::showContextMenu_);
  connect(view, &QTreeView::doubleClicked, this, &LayerTree::announceDoubleClick_);
  // A group opens when it gets a child, so that new layers are in sight.
  connect(&model_, &QStandardItemModel::rowsInserted, view, [view](const QModelIndex& parent) { view->expand(parent); });
  view_ = view;
  return widget;
}

QTreeView* LayerTree::view() const
{
  return view_.data();
}

LayerTreeItem* LayerTree::itemAt(const QModelIndex& index) const
{
  if (!index.isValid() || index.model() != &model_)
    return nullptr;
  // The pointer was stored from a LayerTreeItem*, which this cast relies on. A row not yet bound
  // to its item gives null.
  return static_cast<LayerTreeItem*>(index.data(ITEM_ROLE).value<void*>());
}

QModelIndex LayerTree::indexOf(const LayerTreeItem& item) const
{
  return model_.indexFromItem(item.textItem());
}

void LayerTree::select(const LayerTreeItem& item, bool selected)
{
  const QModelIndex index = indexOf(item);
  if (!view_ || !index.isValid())
    return;
  view_->selectionModel()->select(index,
    (selected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}

std::unique_ptr<QMenu> LayerTree::contextMenu(LayerTreeItem& item)
{
  auto menu = std::make_unique<QMenu>();
  kelQt::WeightedMenuManager manager(false);
  manager.setMenuBar(menu.get());
  // A rightClicked listener may delete the item, and it may also go between the making of the menu
  // and the click on Delete; the guard is checked at both points.
  const QPointer<LayerTreeItem> guarded(&item);
  emit item.rightClicked(&manager, &item);
  if (guarded && guarded->isDeletable())
  {
    auto* remove = new QAction(tr("Delete"), menu.get());
    connect(remove, &QAction::triggered, this, [this, guarded]() {
      if (guarded)
        removeItem(guarded.data());
    });
    manager.insertMenuAction(nullptr, DELETE_WEIGHT, remove);
  }
  return menu;
}

void LayerTree::takeModelChange_(QStandardItem* item)
{
  LayerTreeItem* layerItem = itemAt(model_.indexFromItem(item));
  if (!layerItem)
    return;
  if (item == layerItem->textItem())
    layerItem->takeCheckStateFromModel();
  else
    layerItem->takeOpacityFromModel();
}

void LayerTree::announceSelection_(const QItemSelection& selected, const QItemSelection& deselected)
{
  const auto announce = [this](const QItemSelection& selection, bool isSelected) {
    for (const QModelIndex& index : selection.indexes())
    {
      // Rows are selected whole, so a row has an index in both columns; this keeps it to one
      // signal per row.
      if (index.column() != 0)
        continue;
      if (LayerTreeItem* item = itemAt(index))
        emit item->selectionChanged(isSelected, item);
    }
  };
  // Moving from A to B announces false for A before true for B, so a listener that keeps the
  // current item ends with B.
  announce(deselected, false);
  announce(selected, true);
}

void LayerTree::showContextMenu_(const QPoint& position)
{
  LayerTreeItem* item = view_ ? itemAt(view_->indexAt(position)) : nullptr;
  if (!item)
    return;
  const std::unique_ptr<QMenu> menu = contextMenu(*item);
  if (!menu->isEmpty())
    menu->exec(view_->viewport()->mapToGlobal(position));
}

void LayerTree::announceDoubleClick_(const QModelIndex& index)
{
  if (LayerTreeItem* item = itemAt(index))
    emit item->doubleClicked(item);
}

void LayerTree::fillAddLayerMenu_()
{
  addLayerMenu_->clear();
  for (const auto& entry : actions_)
  {
    if (entry.second)
      addLayerMenu_->addAction(entry.second.data());
  }
}

}
