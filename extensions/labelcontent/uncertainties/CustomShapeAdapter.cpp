/*
 * Connects a shape to its scene node, its data table and the manager. Setting a table binds it and
 * registers it under its id; finalizing re-reads it and writes the life span from its row times
 * and the persistence. The node's update callback runs the derived shape's update at the store's
 * time. Labels are built from the node's locator position and the row in force, and handed to the
 * label content.
 */
#include "kelData/Interpolator.h"
#include "kelVis/CustomRenderingNode.h"
#include "extensions/labelcontent/uncertainties/CustomLabelContent.h"
#include "extensions/labelcontent/uncertainties/CustomShapeManager.h"
#include "extensions/labelcontent/uncertainties/LifeSpan.h"
#include "extensions/labelcontent/uncertainties/ShapeConventions.h"
#include "extensions/labelcontent/uncertainties/CustomShapeAdapter.h"

namespace Orvane { namespace CustomUncertainties {

/// Redraws the shape at the data store's time whenever the scene updates the entity's node.
class CustomShapeAdapter::UpdateFromDataStore : public kelVis::CustomRenderingNode::UpdateCallback
{
public:
  UpdateFromDataStore(CustomShape& shape, const CustomShapeManager& manager) : shape_(shape), manager_(manager) {}

  bool update(const kelData::DataStore::CustomRenderingCommandSlice*, bool) override
  {
    // The shape's update answers 0 for drawn, which becomes true here.
    return shape_.update(manager_.time()) == 0;
  }

private:
  CustomShape& shape_;
  const CustomShapeManager& manager_;
};

CustomShapeAdapter::CustomShapeAdapter(CustomShapeManager& manager, kelVis::CustomRenderingNode* node,
  const ShapeConvention& convention)
  : manager_(manager),
    node_(node),
    table_(convention.tableName, manager.isLiveMode())
{
  // Done in the constructor, so the columns are declared before setDataTable can bind a table.
  convention.declareColumns(table_.columns());
  node_->setUpdateCallback(new UpdateFromDataStore(*this, manager_));
}

CustomShapeAdapter::~CustomShapeAdapter()
{
  clearTable_();
  // The node may outlive the shape: it must never call a deleted one.
  node_->setUpdateCallback(nullptr);
}

void CustomShapeAdapter::setDataTable(kelData::DataTable* table)
{
  // A table that bind refuses is not registered with the manager.
  if (table_.bind(table))
    manager_.addTable(table->tableId(), this);
}

void CustomShapeAdapter::finalize()
{
  if (dataTable() == nullptr)
    return;
  table_.finalize();
  setLifeSpan_(persistence_);
}

void CustomShapeAdapter::clearTable_()
{
  // The id is read from the bound table, so unregistering has to come before table_.clear() drops
  // it.
  if (kelData::DataTable* table = dataTable())
    manager_.eraseTable(table->tableId());
  table_.clear();
}

void CustomShapeAdapter::updatePreferences_()
{
  kelData::DataStore::Transaction txn;
  const kelData::CustomRenderingPrefs* prefs = manager_.dataStore().customRenderingPrefs(node_->getId(), &txn);
  if (prefs == nullptr)
    return;
  // The copy outlives the transaction, which ends before setLifeSpan_ writes to the same store.
  const kelData::CustomRenderingPrefs mirrored = *prefs;
  txn.release();
  if (mirrored.persistence() != persistence_)
  {
    persistence_ = mirrored.persistence();
    setLifeSpan_(persistence_);
  }
  showOutline_ = mirrored.outline();
  showCenter_ = mirrored.centeraxis();
  pointsHistory_ = mirrored.pointshistory();
  useHistoryOverrideColor_ = mirrored.usehistoryoverridecolor();
  historyOverrideColor_ = mirrored.historyoverridecolor();
  secondsHistory_ = mirrored.secondshistory();
}

void CustomShapeAdapter::setLifeSpan_(double persistence)
{
  if (dataTable() != nullptr)
    writeLifeSpan(manager_.dataStore(), node_->getId(), rowTimes(), persistence);
}

bool CustomShapeAdapter::getInterpolationFlag_(uint64_t id) const
{
  kelData::DataStore::Transaction txn;
  const kelData::PlatformPrefs* prefs = manager_.dataStore().platformPrefs(id, &txn);
  return prefs != nullptr && prefs->interpolatepos();
}

int CustomShapeAdapter::getPlatformPosition_(uint64_t id, double time, kelCore::Vec3& ecef) const
{
  const kelData::DataStore& store = manager_.dataStore();
  const kelData::DataStore::PlatformUpdateSlice* slice = store.platformUpdateSlice(id);
  if (slice == nullptr)
    return 1;
  auto iterator = slice->upper_bound(time);
  // The last update at or before time. With updates at 10 and 20, time 15 gives before 10 and
  // after 20, while time 10 gives before 10 itself, which is used without interpolation.
  const kelData::PlatformUpdate* before = iterator.peekPrevious();
  if (before == nullptr)
    return 1;
  const kelData::PlatformUpdate* after = iterator.peekNext();
  kelData::PlatformUpdate interpolated;
  const kelData::PlatformUpdate* used = before;
  // When a condition fails, or interpolate does, the earlier update is used unchanged, so past the
  // last update the position stays put.
  if (before->time() != time && after != nullptr && store.interpolator() != nullptr && getInterpolationFlag_(id) &&
    store.interpolator()->interpolate(time, *before, *after, &interpolated))
    used = &interpolated;
  ecef.set(used->x(), used->y(), used->z());
  return 0;
}

std::string CustomShapeAdapter::createString(double time, CustomLabelContent& content,
  const kelData::CustomRenderingPrefs& prefs, const kelData::DisplayFields& fields) const
{
  // A locator stands somewhere once it or a locator it follows was given a coordinate.
  const kelVis::Locator* placed = node_->getLocator();
  while (placed != nullptr && !placed->hasCoordinate())
    placed = placed->getParentLocator();
  kelCore::Coordinate coordinate;
  // getLocator() is not null once placed is not, as the search started from it.
  if (placed == nullptr || !node_->getLocator()->getCoordinate(&coordinate, kelCore::COORD_SYS_ECEF) ||
    coordinate.coordinateSystem() != kelCore::COORD_SYS_ECEF)
    return "";
  double rowTime = 0.0;
  // Without a row the label is still built; with row time 0 its lateness equals time itself.
  if (getRowTimeAtOrBeforeCurrentTime_(time, rowTime) != 0)
    rowTime = 0.0;
  return content.createString(time, rowTime, coordinate, node_->getId(), prefs, fields);
}

} }
