#pragma once

#include <map>
#include <memory>
#include <vector>
#include "pluginapi/AbstractLayerItem.h"

class QStandardItem;

namespace Orvane::LayerTree
{

class LayerTree;

/**
 * One node of the host's layer tree: the text and check box live in the tree's model (column 0, the
 * opacity in column 1), the rest in the item. Children are ordered by weight, equal weights in the order
 * they came. The item owns its children; the tree deletes items. GUI thread only.
 */
class LayerTreeItem : public Extensions::AbstractLayerItem
{
  Q_OBJECT

public:
  /// An item over the model's row items; the top item has no opacity item and no parent.
  LayerTreeItem(LayerTree& tree, QStandardItem* textItem, QStandardItem* opacityItem, LayerTreeItem* parent,
    int weight);
  ~LayerTreeItem() override;

  int childCount() const override;
  AbstractLayerItem* child(int index) const override;
  AbstractLayerItem* findChild(const QString& text) const override;
  AbstractLayerItem* addChild(const QString& text, int weight) override;
  bool isCheckable() const override;
  void setCheckable(bool checkable) override;
  Qt::CheckState checkState() const override;
  QString text() const override;
  void setToolTip(const QString& toolTip) override;
  bool supportsOpacity() const override;
  void setSupportsOpacity(bool supports) override;
  double opacity() const override;
  void setDeletable(bool deletable) override;
  void setUserData(const QString& key, const QVariant& value) override;
  QVariant userData(const QString& key) const override;
  void setForeground(const QBrush& brush) override;
  void setFont(const QFont& font) override;
  QFont font() const override;
  void forEachDescendant(const std::function<void(AbstractLayerItem*)>& function) override;

  /// Emits toggled and checkStateChanged only when the state changes.
  void setCheckState(Qt::CheckState state) override;
  void setText(const QString& text) override;
  /// Kept within 0 to 1; the tree's control follows. Not announced: opacityChanged tells of the user's
  /// changes.
  void setOpacity(double opacity) override;
  void setSelected(bool selected) override;

  /// Whether the user may delete the item; false unless set.
  bool isDeletable() const;
  LayerTreeItem* parentItem() const;
  /// The row items in the tree's model.
  QStandardItem* textItem() const;
  QStandardItem* opacityItem() const;

  /// The model's check box was switched; announced as setCheckState does.
  void takeCheckStateFromModel();
  /// The model's opacity control was changed by the user; announced with opacityChanged.
  void takeOpacityFromModel();
  /// Takes the child out of the tree and deletes it, with what hangs below it.
  void deleteChild(LayerTreeItem* child);

private:
  /// Shows the opacity as a percentage in the tree.
  void showOpacity_();

  LayerTree& tree_;
  QStandardItem* textItem_;
  QStandardItem* opacityItem_;
  LayerTreeItem* parent_;
  int weight_;
  std::vector<std::unique_ptr<LayerTreeItem>> children_;
  bool checkable_ = false;
  Qt::CheckState checkState_ = Qt::Unchecked;
  bool supportsOpacity_ = false;
  double opacity_ = 1.0;
  bool deletable_ = false;
  std::map<QString, QVariant> userData_;
};

}
