#pragma once

#include <map>
#include <memory>
#include <QObject>
#include <QPointer>
#include <QStandardItemModel>
#include "pluginapi/LayerManager.h"

class QAction;
class QItemSelection;
class QMenu;
class QTreeView;
class QWidget;

namespace Orvane::LayerTree
{

class LayerTreeItem;

/**
 * The host's tree of map layers, which extensions and plug-ins fill with groups through the layer manager
 * interface. It keeps its items in an item model of two columns (text with check box, opacity in percent)
 * and shows them in the view it makes for the layer tree's dock, with a menu of the add-layer actions.
 * The user's changes of check boxes and opacities, selections, double clicks and context menus become the
 * items' signals. GUI thread only.
 */
class LayerTree : public QObject, public Extensions::LayerManager
{
  Q_OBJECT

public:
  explicit LayerTree(QObject* parent = nullptr);
  ~LayerTree() override;

  Extensions::AbstractLayerItem* topLevelItem() const override;
  /// The menu of add-layer actions keeps the actions in weight order; separators are allowed.
  void addAction(int weight, QAction* action) override;
  /// The top item is never removed.
  void removeItem(Extensions::AbstractLayerItem* item) override;

  /// The tree's items.
  QStandardItemModel& model();
  /// The menu of add-layer actions.
  QMenu* addLayerMenu() const;
  /// The view of the tree with its tool bar, for the dock; the tree follows the last view made.
  QWidget* createView(QWidget* parent);
  /// The view of the tree; null before createView and after the view is gone.
  QTreeView* view() const;

  /// The item of the model index (of any column); null when there is none.
  LayerTreeItem* itemAt(const QModelIndex& index) const;
  /// The model index of the item's text.
  QModelIndex indexOf(const LayerTreeItem& item) const;
  /// Selects the item's row in the view, as the only one, or deselects it.
  void select(const LayerTreeItem& item, bool selected);
  /// The item's context menu: what the item's rightClicked listeners add, and Delete for a deletable item.
  std::unique_ptr<QMenu> contextMenu(LayerTreeItem& item);

  /// The model role under which a row item keeps its layer tree item.
  static const int ITEM_ROLE = Qt::UserRole + 1;

private slots:
  void takeModelChange_(QStandardItem* item);
  void announceSelection_(const QItemSelection& selected, const QItemSelection& deselected);
  void showContextMenu_(const QPoint& position);
  void announceDoubleClick_(const QModelIndex& index);

private:
  /// Rebuilds the menu of add-layer actions from the weights.
  void fillAddLayerMenu_();

  QStandardItemModel model_;
  std::unique_ptr<LayerTreeItem> top_;
  std::unique_ptr<QMenu> addLayerMenu_;
  std::multimap<int, QPointer<QAction>> actions_;
  QPointer<QTreeView> view_;
};

}
