#include "qttoolkit/view/TimestampedLayerManager.h"

#include <osg/Node>
#include <osg/ValueObject>
#include <osgEarth/Config>
#include <osgEarth/DateTime>
#include <osgEarth/Layer>
#include <osgEarth/MapCallback>
#include <osgEarth/MapNodeObserver>
#include <osgEarth/StringUtils>
#include "core/time/Seconds.h"

namespace kelQt {

namespace {

/// Name of the configuration child that names a layer's time group.
const std::string TIME_GROUP_TAG = "time_group";

/// The trimmed text of the configuration's first child of that name; "" when there is none.
std::string configValue(const osgEarth::Config& config, const std::string& key)
{
  return osgEarth::Util::trim(config.child(key).value());
}

}

/// The layers of one time group by time, and the one the group shows now.
class TimestampedLayerManager::TimeGroup
{
public:
  virtual ~TimeGroup() = default;

  /// One layer per distinct time; a later layer with the same time takes the place.
  std::map<kelCore::TimeStamp, osg::observer_ptr<osgEarth::ImageLayer>> layers;
  /// Empty when the group shows no layer.
  osg::observer_ptr<osgEarth::ImageLayer> currentLayer;
};

/// Follows the clock's current time.
class TimestampedLayerManager::ClockListener : public kelCore::Clock::TimeObserver
{
public:
  explicit ClockListener(TimestampedLayerManager* manager) : manager_(manager) {}

  void onSetTime(const kelCore::TimeStamp& time, bool) override { manager_->setTime_(time); }
  void onTimeLoop() override {}
  void adjustTime(const kelCore::TimeStamp&, kelCore::TimeStamp&) override {}

private:
  TimestampedLayerManager* manager_;
};

/// Takes in the timed image layers added to the map and lets go of those removed.
class TimestampedLayerManager::MapListener : public osgEarth::MapCallback
{
public:
  explicit MapListener(TimestampedLayerManager* manager) : manager_(manager) {}

  void onLayerAdded(osgEarth::Layer* layer, unsigned) override
  {
    if (osgEarth::ImageLayer* imageLayer = dynamic_cast<osgEarth::ImageLayer*>(layer))
    {
      manager_->addLayerWithTime_(imageLayer);
      manager_->setTime_(manager_->currentTime_);
    }
  }

  void onLayerRemoved(osgEarth::Layer* layer, unsigned) override
  {
    osgEarth::ImageLayer* imageLayer = dynamic_cast<osgEarth::ImageLayer*>(layer);
    if (manager_->layerIsTimed(imageLayer))
      manager_->removeTimedLayer_(imageLayer);
  }

protected:
  ~MapListener() override = default;

private:
  TimestampedLayerManager* manager_;
};

/// Sits in the attach group and hands the manager every new map node the scene announces.
class TimestampedLayerManager::MapChangeObserver : public osgEarth::MapNodeObserver, public osg::Node
{
public:
  explicit MapChangeObserver(TimestampedLayerManager* manager) : manager_(manager)
  {
    setName("Timestamped Layer CB");
  }

  void setMapNode(osgEarth::MapNode* mapNode) override
  {
    if (mapNode == mapNode_.get())
      return;
    mapNode_ = mapNode;
    manager_->setMapNode_(mapNode);
  }

  osgEarth::MapNode* getMapNode() override { return mapNode_.get(); }

  const char* libraryName() const override { return "kelQt"; }
  const char* className() const override { return "TimestampedLayerManager::MapChangeObserver"; }

protected:
  ~MapChangeObserver() override = default;

private:
  TimestampedLayerManager* manager_;
  osg::observer_ptr<osgEarth::MapNode> mapNode_;
};

TimestampedLayerManager::TimestampedLayerManager(kelCore::Clock& clock, osg::Group* attachGroup, QObject* parent)
  : QObject(parent),
    mapListener_(new MapListener(this)),
    clockListener_(std::make_shared<ClockListener>(this)),
    clock_(clock),
    currentTime_(clock.currentTime()),
    attachGroup_(attachGroup),
    timingActive_(true)
{
  clock_.registerTimeCallback(clockListener_);
  if (attachGroup_.valid())
  {
    mapChangeObserver_ = new MapChangeObserver(this);
    attachGroup_->addChild(mapChangeObserver_.get());
  }
}

TimestampedLayerManager::~TimestampedLayerManager()
{
  if (attachGroup_.valid())
    attachGroup_->removeChild(mapChangeObserver_.get());
  clock_.removeTimeCallback(clockListener_);
  osg::ref_ptr<osgEarth::Map> map;
  if (attachedMap_.lock(map))
    map->removeMapCallback(mapListener_.get());
  restoreOriginalVisibility_();
  groups_.clear();
}

void TimestampedLayerManager::setMapNode(osgEarth::MapNode* mapNode)
{
  if (mapChangeObserver_.valid() && mapChangeObserver_->getMapNode() != mapNode)
    mapChangeObserver_->setMapNode(mapNode);
}

void TimestampedLayerManager::setTimingActive(bool active)
{
  if (active == timingActive_)
    return;
  timingActive_ = active;
  if (timingActive_)
    useTimedVisibility_();
  else
    restoreOriginalVisibility_();
}

bool TimestampedLayerManager::timingActive() const
{
  return timingActive_;
}

bool TimestampedLayerManager::layerIsTimed(const osgEarth::ImageLayer* layer) const
{
  return timingActive_ && findSavedVisibility_(layer);
}

const osgEarth::ImageLayer* TimestampedLayerManager::getCurrentTimedLayer(const std::string& timeGroup) const
{
  const auto found = groups_.find(timeGroup);
  return found == groups_.end() ? nullptr : found->second->currentLayer.get();
}

kelCore::TimeStamp TimestampedLayerManager::getLayerTime(const osgEarth::ImageLayer* layer) const
{
  if (!layer)
    return kelCore::INFINITE_TIME_STAMP;
  const osgEarth::Config config = layer->getConfig();
  std::string text = configValue(config, "time");
  if (text.empty())
    text = configValue(config, "times");
  if (text.empty())
    layer->getUserValue("time", text);
  if (text.empty())
    return kelCore::INFINITE_TIME_STAMP;
  const double seconds = static_cast<double>(osgEarth::DateTime(text).asTimeStamp());
  return kelCore::TimeStamp(1970, kelCore::Seconds(seconds));
}

std::string TimestampedLayerManager::getLayerTimeGroup(const osgEarth::ImageLayer* layer) const
{
  if (getLayerTime(layer) == kelCore::INFINITE_TIME_STAMP)
    return "";
  const std::string group = configValue(layer->getConfig(), TIME_GROUP_TAG);
  return group.empty() ? DEFAULT_LAYER_TIME_GROUP : group;
}

void TimestampedLayerManager::setTime_(const kelCore::TimeStamp& time)
{
  currentTime_ = time;
  if (!timingActive_)
    return;
  for (const auto& [name, group] : groups_)
  {
    const osg::ref_ptr<osgEarth::ImageLayer> previous = group->currentLayer.get();
    const auto later = group->layers.upper_bound(currentTime_);
    if (later == group->layers.begin())
    {
      // Before the group's first layer the update is announced each time, also when nothing changed.
      hideTimedLayer_(previous.get());
      group->currentLayer = nullptr;
      emit currentTimedLayerChanged(nullptr, previous.get());
      continue;
    }
    const osg::observer_ptr<osgEarth::ImageLayer>& entry = std::prev(later)->second;
    if (entry == group->currentLayer)
      continue;
    hideTimedLayer_(previous.get());
    group->currentLayer = entry;
    const osg::ref_ptr<osgEarth::ImageLayer> current = entry.get();
    emit currentTimedLayerChanged(current.get(), previous.get());
    if (const SavedVisibility* saved = findSavedVisibility_(current.get()))
      current->setVisible(saved->visible);
  }
}

void TimestampedLayerManager::useTimedVisibility_()
{
  // Every timed layer counts, also one whose time slot a later layer took: it is hidden while timing is on.
  for (auto& [key, saved] : savedVisibility_)
  {
    osg::ref_ptr<osgEarth::ImageLayer> layer;
    if (!saved.layer.lock(layer))
      continue;
    saved.visible = layer->getVisible();
    layer->setVisible(false);
  }
  setTime_(currentTime_);
}

void TimestampedLayerManager::restoreOriginalVisibility_()
{
  // A current layer already shows its recorded visibility, or what the user chose for it since.
  for (const auto& [key, saved] : savedVisibility_)
  {
    osg::ref_ptr<osgEarth::ImageLayer> layer;
    if (saved.layer.lock(layer) && !isCurrentLayer_(layer.get()))
      layer->setVisible(saved.visible);
  }
  for (const auto& [name, group] : groups_)
    group->currentLayer = nullptr;
}

void TimestampedLayerManager::addLayerWithTime_(osgEarth::ImageLayer* layer)
{
  const kelCore::TimeStamp time = getLayerTime(layer);
  if (time == kelCore::INFINITE_TIME_STAMP)
    return;
  savedVisibility_[layer] = SavedVisibility{layer, layer->getVisible()};
  std::unique_ptr<TimeGroup>& group = groups_[getLayerTimeGroup(layer)];
  if (!group)
    group = std::make_unique<TimeGroup>();
  group->layers[time] = layer;
  if (timingActive_)
    layer->setVisible(false);
  setTime_(currentTime_);
}

void TimestampedLayerManager::setMapNode_(osgEarth::MapNode* mapNode)
{
  osg::ref_ptr<osgEarth::Map> previousMap;
  if (attachedMap_.lock(previousMap))
    previousMap->removeMapCallback(mapListener_.get());
  attachedMap_ = nullptr;
  restoreOriginalVisibility_();
  groups_.clear();
  savedVisibility_.clear();

  osgEarth::Map* map = mapNode ? mapNode->getMap() : nullptr;
  if (map)
  {
    map->addMapCallback(mapListener_.get());
    attachedMap_ = map;
    osgEarth::LayerVector layers;
    map->getLayers(layers);
    for (const osg::ref_ptr<osgEarth::Layer>& layer : layers)
      addLayerWithTime_(dynamic_cast<osgEarth::ImageLayer*>(layer.get()));
  }
  setTime_(currentTime_);
}

void TimestampedLayerManager::removeTimedLayer_(osgEarth::ImageLayer* layer)
{
  const bool wasCurrent = isCurrentLayer_(layer);
  // A layer leaves the map with the visibility it would have had without time control, so that it shows
  // as the user left it when it comes back.
  if (!wasCurrent)
    layer->setVisible(findSavedVisibility_(layer)->visible);
  savedVisibility_.erase(layer);
  const auto groupFound = groups_.find(getLayerTimeGroup(layer));
  if (groupFound == groups_.end())
    return;

  TimeGroup& group = *groupFound->second;
  for (auto entry = group.layers.begin(); entry != group.layers.end(); ++entry)
  {
    if (entry->second.get() == layer)
    {
      group.layers.erase(entry);
      break;
    }
  }
  if (group.layers.empty())
    groups_.erase(groupFound);
  else if (wasCurrent)
    setTime_(currentTime_);
}

void TimestampedLayerManager::hideTimedLayer_(osgEarth::ImageLayer* layer)
{
  if (!findSavedVisibility_(layer))
    return;
  savedVisibility_[layer].visible = layer->getVisible();
  layer->setVisible(false);
}

const TimestampedLayerManager::SavedVisibility* TimestampedLayerManager::findSavedVisibility_(
  const osgEarth::ImageLayer* layer) const
{
  if (!layer)
    return nullptr;
  const auto found = savedVisibility_.find(layer);
  // An entry left by a deleted layer must not count for a new layer at the same address.
  if (found == savedVisibility_.end() || found->second.layer.get() != layer)
    return nullptr;
  return &found->second;
}

bool TimestampedLayerManager::isCurrentLayer_(const osgEarth::ImageLayer* layer) const
{
  const auto found = groups_.find(getLayerTimeGroup(layer));
  return found != groups_.end() && found->second->currentLayer.get() == layer;
}

}
