/*
 * Keeps one shape per custom rendering and drives it from outside events. Store events add, flush
 * and remove shapes, table events bind and release their tables, and leaving live mode or a
 * data-modified signal finalizes them. shapes_ owns the shapes by entity id, while tables_ maps
 * table ids to the shapes that bound them without owning them; a shape edits tables_ itself
 * through addTable and eraseTable. Scene nodes can outlive the manager, so their label callbacks
 * reach it through a shared link whose pointer the destructor sets to null.
 */
#include <algorithm>
#include "core/time/Clock.h"
#include "kelData/DataTableManager.h"
#include "kelVis/CustomRenderingNode.h"
#include "kelVis/ScenarioManager.h"
#include "pluginapi/ModifiedEntities.h"
#include "pluginserver/dispatch/TimeBoundsHelper.h"
#include "kelVis/NullEntityCallback.h"
#include "extensions/labelcontent/uncertainties/CustomLabelContent.h"
#include "extensions/labelcontent/uncertainties/ErrorUnitShape.h"
#include "extensions/labelcontent/uncertainties/ShapeConventions.h"
#include "extensions/labelcontent/uncertainties/UncertaintyLine.h"
#include "extensions/labelcontent/uncertainties/CustomShapeManager.h"

namespace Orvane { namespace CustomUncertainties {

/// Creates the shapes of added custom renderings and takes them away again.
class CustomShapeManager::DataStoreListener : public kelData::DataStore::Listener
{
public:
  explicit DataStoreListener(CustomShapeManager& manager) : manager_(manager) {}

  void onAddEntity(kelData::DataStore*, kelData::ObjectId id, kelData::ObjectType type) override
  {
    if (type == kelData::CUSTOM_RENDERING)
      manager_.addShape_(id);
  }
  void onRemoveEntity(kelData::DataStore*, kelData::ObjectId id, kelData::ObjectType type) override
  {
    if (type == kelData::CUSTOM_RENDERING)
      manager_.removeShape_(id);
  }
  void onPostRemoveEntity(kelData::DataStore*, kelData::ObjectId, kelData::ObjectType) override {}
  void onPrefsChange(kelData::DataStore*, kelData::ObjectId) override {}
  void onTimeChange(kelData::DataStore*) override {}
  void onChange(kelData::DataStore*) override {}
  void onCategoryDataChange(kelData::DataStore*, kelData::ObjectId, kelData::ObjectType) override {}
  void onNameChange(kelData::DataStore*, kelData::ObjectId) override {}
  void onFlush(kelData::DataStore* store, kelData::ObjectId id) override
  {
    // Id 0 stands for the whole store and reaches flushShape_ without a type lookup.
    if (id == 0 || store->objectType(id) == kelData::CUSTOM_RENDERING)
      manager_.flushShape_(id);
  }
  void onScenarioDelete(kelData::DataStore*) override { manager_.clearShapes_(); }

private:
  CustomShapeManager& manager_;
};

/// Hands each shape the entity's table of the shape's name, and takes it back before the table goes.
class CustomShapeManager::DataTableObserver : public kelData::DataTableManager::ManagerObserver
{
public:
  explicit DataTableObserver(CustomShapeManager& manager) : manager_(manager) {}

  void onAddTable(kelData::DataTable* table) override
  {
    // The result is null for an owner that is not in shapes_, such as an entity of another type.
    CustomShape* shape = manager_.shape(table->ownerId());
    if (shape != nullptr && table->tableName() == shape->tableName())
      shape->setDataTable(table);
  }

  void onPreRemoveTable(kelData::DataTable* table) override
  {
    const auto bound = manager_.tables_.find(table->tableId());
    // clearTable leads to eraseTable, which removes this very entry, so bound must not be used
    // after the call.
    if (bound != manager_.tables_.end())
      bound->second->clearTable();
  }

private:
  CustomShapeManager& manager_;
};

/// Finalizes the shapes when the clock leaves live mode.
class CustomShapeManager::ModeObserver : public kelCore::Clock::ModeChangeObserver
{
public:
  explicit ModeObserver(CustomShapeManager& manager) : manager_(manager) {}

  void onModeChange(kelCore::Clock::Mode) override { manager_.checkForLiveFileTransition_(); }
  void onDirectionChange(kelCore::TimeDirection) override {}
  void onScaleChange(double) override {}
  void onBoundsChange(const kelCore::TimeStamp&, const kelCore::TimeStamp&) override {}
  void onCanLoopChange(bool) override {}
  void onUserEditableChanged(bool) override {}

private:
  CustomShapeManager& manager_;
};

/// Widens the scenario's begin and end by the row times of the shapes whose
/// custom rendering has no host; a hosted one follows its host instead.
class CustomShapeManager::TimeBounds : public PIServer::TimeBoundsHelper
{
public:
  explicit TimeBounds(const CustomShapeManager& manager) : manager_(manager) {}

  void adjustBegin(uint64_t id, double& begin) const override
  {
    forShapes_(id, [&begin](const CustomShape& shape) {
      const double earliest = shape.getEarliestTime();
      // -1 means no rows. Without the test it would pass as an earlier time: a begin of 100 would
      // drop to -1.
      if (earliest != -1.0 && earliest < begin)
        begin = earliest;
    });
  }

  void adjustEnd(uint64_t id, double& end) const override
  {
    // Here -1 needs no test, since max leaves an end of 0 or later as it is.
    forShapes_(id, [&end](const CustomShape& shape) { end = std::max(end, shape.getLatestTime()); });
  }

private:
  /// Calls `apply` with every host-less shape (id 0) or with the host-less shape of `id`.
  template <class Apply>
  void forShapes_(uint64_t id, Apply apply) const
  {
    for (const auto& entry : manager_.shapes_)
    {
      // The host is looked up at each call, so a shape counts by its current host.
      if ((id == 0 || entry.first == id) && manager_.store_.entityHostId(entry.first) == 0)
        apply(*entry.second);
    }
  }

  const CustomShapeManager& manager_;
};

/// Where the label callbacks find their manager; null once it has gone.
struct CustomShapeManager::LabelLink
{
  const CustomShapeManager* manager;
};

/// The label callback that the node of one shape carries: it asks the
/// manager for the entity's label while the manager lives, and answers ""
/// once the manager has gone, since the node may outlive it.
class CustomShapeManager::LabelCallback : public kelVis::NullEntityCallback
{
public:
  // Keeps the id, not the shape, so a shape that has been replaced or removed is not reached
  // through a stale pointer.
  LabelCallback(std::shared_ptr<const LabelLink> link, uint64_t id) : link_(std::move(link)), id_(id) {}

  using kelVis::NullEntityCallback::createString;
  std::string createString(const kelData::CustomRenderingPrefs& prefs, const kelData::DisplayFields& fields) override
  {
    return link_->manager ? link_->manager->createString_(id_, prefs, fields) : "";
  }

private:
  ~LabelCallback() override = default;

  std::shared_ptr<const LabelLink> link_;
  uint64_t id_;
};

// The observers take a reference to this manager while it is still being built, but they are
// registered only in the body, when all members exist.
CustomShapeManager::CustomShapeManager(kelData::DataStore& store, kelVis::ScenarioManager& scenario,
  kelCore::Clock& clock, EntityColor entityColor)
  : store_(store),
    scenario_(scenario),
    clock_(clock),
    entityColor_(std::move(entityColor)),
    liveMode_(clock.isLiveMode()),
    storeListener_(std::make_shared<DataStoreListener>(*this)),
    tableObserver_(std::make_shared<DataTableObserver>(*this)),
    modeObserver_(std::make_shared<ModeObserver>(*this)),
    timeBounds_(std::make_unique<TimeBounds>(*this)),
    labelLink_(std::make_shared<LabelLink>(LabelLink{this}))
{
  store_.addListener(storeListener_);
  store_.dataTableManager().addObserver(tableObserver_);
  clock_.registerModeChangeCallback(modeObserver_);
}

CustomShapeManager::~CustomShapeManager()
{
  // Cut first, so a label requested from here on gets "" instead of reaching a manager being torn
  // down.
  labelLink_->manager = nullptr;
  // Shapes being deleted call eraseTable on this manager, so they go while tables_ still exists.
  clearShapes_();
  store_.removeListener(storeListener_);
  store_.dataTableManager().removeObserver(tableObserver_);
  clock_.removeModeChangeCallback(modeObserver_);
}

double CustomShapeManager::time() const
{
  return store_.updateTime();
}

kelData::DataTableManager& CustomShapeManager::dataTableManager() const
{
  return store_.dataTableManager();
}

// Without a colour function the answer is false and rgba keeps its value.
bool CustomShapeManager::entityColor(uint64_t id, double time, uint32_t& rgba) const
{
  if (!entityColor_)
    return false;
  rgba = entityColor_(id, time);
  return true;
}

// The first shape registered for a table id stays; a second one gets 1 and changes nothing.
int CustomShapeManager::addTable(uint64_t tableId, CustomShape* shape)
{
  return tables_.emplace(tableId, shape).second ? 0 : 1;
}

// Id 0 is refused with 1. An id that is not registered still gives 0, so a repeated erase also
// succeeds.
int CustomShapeManager::eraseTable(uint64_t tableId)
{
  if (tableId == 0)
    return 1;
  tables_.erase(tableId);
  return 0;
}

void CustomShapeManager::finalizeShapes()
{
  for (const auto& entry : shapes_)
    entry.second->finalize();
}

void CustomShapeManager::updateEntities(const std::string& signalName,
  const PluginClient::Interfaces::SignalData* data)
{
  if (signalName != PluginClient::Interfaces::ENTITY_DATA_MODIFIED)
    return;
  // A null data pointer also ends here, as dynamic_cast passes null through.
  const auto* modified = dynamic_cast<const PluginClient::Interfaces::ModifiedEntities*>(data);
  if (modified == nullptr)
    return;
  // A copy, so the loop does not depend on the signal's list while shapes finalize. An id listed
  // twice is finalized twice.
  const std::vector<uint64_t> ids = modified->ids;
  for (uint64_t id : ids)
  {
    if (CustomShape* found = shape(id))
      found->finalize();
  }
}

PIServer::TimeBoundsHelper& CustomShapeManager::timeBoundsHelper()
{
  return *timeBounds_;
}

// The pointer is borrowed: it is valid until the shape is removed, replaced or cleared, so it must
// not be kept past such a call.
CustomShape* CustomShapeManager::shape(uint64_t id) const
{
  const auto found = shapes_.find(id);
  return found == shapes_.end() ? nullptr : found->second.get();
}

// The early returns come before removeShape_, so an id whose properties, convention or node cannot
// be found keeps the shape it had.
void CustomShapeManager::addShape_(uint64_t id)
{
  std::string renderer;
  {
    // The block ends the transaction before the shape is built and drawn; renderer is a copy that
    // outlasts it.
    kelData::DataStore::Transaction txn;
    const kelData::CustomRenderingProperties* properties = store_.customRenderingProperties(id, &txn);
    if (properties == nullptr)
      return;
    renderer = properties->renderer();
  }
  const ShapeConvention* convention = findShapeConvention(renderer);
  if (convention == nullptr)
    return;
  auto* node = scenario_.find<kelVis::CustomRenderingNode>(id);
  if (node == nullptr)
    return;
  // A shape announced again replaces the old one. The old one goes first: it
  // lets go of its table and clears its update call-back and drawing on the
  // node, which the replacement then sets up again for itself.
  removeShape_(id);
  std::unique_ptr<CustomShape> created = createShape_(renderer, *convention, node);
  node->getOrCreateStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
  node->setLabelContentCallback(new LabelCallback(labelLink_, id));
  CustomShape* shape = created.get();
  shapes_[id] = std::move(created);
  // Draws at once, without waiting for the scene to update the node.
  shape->update(time());
}

// Null is accepted and turns the labels of all shapes to "".
void CustomShapeManager::setLabelContent(CustomLabelContent* content)
{
  labelContent_ = content;
}

std::string CustomShapeManager::createString_(uint64_t id, const kelData::CustomRenderingPrefs& prefs,
  const kelData::DisplayFields& fields) const
{
  const CustomShape* found = shape(id);
  if (found == nullptr || !labelContent_)
    return "";
  return found->createString(time(), *labelContent_, prefs, fields);
}

// The renderer names must match those findShapeConvention accepts. Whatever reaches the end
// becomes a target line, so a new convention needs its own branch here or it will be drawn as one.
std::unique_ptr<CustomShape> CustomShapeManager::createShape_(const std::string& renderer,
  const ShapeConvention& convention, kelVis::CustomRenderingNode* node)
{
  const UnitShapes& u = unitShapes_;
  if (renderer == "Custom Ellipse")
    return std::make_unique<StaticShape>(*this, node, convention, u.circleLod(), u.circleOutlineLod());
  if (renderer == "Custom Rectangle")
    return std::make_unique<StaticShape>(*this, node, convention, u.squareLod(), u.squareOutlineLod());
  if (renderer == "Custom Ellipse Relative")
    return std::make_unique<StaticShapeRelative>(*this, node, convention, u.circleLod(), u.circleOutlineLod());
  if (renderer == "Custom Ellipsoid")
    return std::make_unique<LightedStaticShape>(*this, node, convention, u.sphere(), u.sphereOutline());
  if (renderer == "Various Shapes")
  {
    auto various = std::make_unique<VariousShapes>(*this, node, convention);
    various->addShape("Ellipse", u.circleLod(), u.circleOutlineLod());
    various->addShape("Rectangle", u.squareLod(), u.squareOutlineLod());
    return various;
  }
  if (renderer == "Custom Line")
    return std::make_unique<UncertaintyLineRelative>(*this, node, convention, u.lineShapes());
  if (renderer == "Custom Line Absolute")
    return std::make_unique<UncertaintyLineAbsolute>(*this, node, convention, u.lineShapes());
  return std::make_unique<UncertaintyLineTarget>(*this, node, convention, u.lineShapes());
}

// An unknown id is ignored, which lets addShape_ call this for a first-time entity. The removed
// shape is deleted on return, and its destructor takes its table out of tables_.
void CustomShapeManager::removeShape_(uint64_t id)
{
  // Taken out of the map before it is deleted, so that nothing reaches a shape half gone.
  const auto found = shapes_.find(id);
  if (found == shapes_.end())
    return;
  std::unique_ptr<CustomShape> removed = std::move(found->second);
  shapes_.erase(found);
}

void CustomShapeManager::flushShape_(uint64_t id)
{
  // Id 0 flushes the whole map; another id without a shape does nothing.
  if (id == 0)
  {
    for (const auto& entry : shapes_)
      entry.second->flush();
  }
  else if (CustomShape* found = shape(id))
    found->flush();
}

// The swap empties shapes_ first; the shapes are deleted when removed goes out of scope, so
// lookups made during their destruction find none.
void CustomShapeManager::clearShapes_()
{
  std::map<uint64_t, std::unique_ptr<CustomShape>> removed;
  removed.swap(shapes_);
}

// Only the step from live to not live finalizes. Going back to live just updates liveMode_, so a
// later switch out of live mode finalizes once more. The old value is tested before it is
// overwritten.
void CustomShapeManager::checkForLiveFileTransition_()
{
  if (liveMode_ && !clock_.isLiveMode())
    finalizeShapes();
  liveMode_ = clock_.isLiveMode();
}

} }
