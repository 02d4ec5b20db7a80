#pragma once

class QAction;

namespace Orvane::Extensions
{

class AbstractLayerItem;

/// The host's tree of map layers, as the layer manager service offers it to extensions. Another component
/// installs it behind the service provider; the host has none of its own. GUI thread only.
class LayerManager
{
public:
  virtual ~LayerManager() = default;
  /// The tree's top item, never null; groups of layers hang below it.
  virtual AbstractLayerItem* topLevelItem() const = 0;
  /// Puts the action (or a separator action) into the layer manager's own menu at the weight; the caller
  /// keeps ownership.
  virtual void addAction(int weight, QAction* action) = 0;
  /// Takes the item and what hangs below it out of the tree and deletes it at once; it first announces
  /// aboutToBeDeleted.
  virtual void removeItem(AbstractLayerItem* item) = 0;
};

}
