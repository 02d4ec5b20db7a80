/*
 * Keeps plug-in lines, circles and landmarks in a map by id and hangs their nodes under the
 * scenario group. A new object passes through addObject_, which takes the next id, attaches the
 * node and applies the current time; later time changes reach it through the data-store listener.
 * Deleting detaches the node and moves lines and circles into pools, which later adds try before
 * building a new object. When a scenario is created or closed, the map is emptied and the ids
 * start again at 1, so callers must not keep an id across such a change.
 */
#include "app/maplayers/DrawnObjectManager.h"

#include "app/maplayers/CircleObject.h"
#include "app/maplayers/LandmarkObject.h"
#include "app/maplayers/LineObject.h"
#include "kelData/DataStore.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "pluginserver/qthost/BaseScenario.h"

namespace Orvane::Plugin
{

/// Follows the scenario time.
class DrawnObjectManager::TimeChangeListener : public kelData::DataStore::DefaultListener
{
public:
  explicit TimeChangeListener(DrawnObjectManager& manager) : manager_(manager) {}
  void onChange(kelData::DataStore* source) override { manager_.updateTime_(source->updateTime()); }

private:
  DrawnObjectManager& manager_;
};

/// Throws the objects away when a scenario is created or closed.
class DrawnObjectManager::ModeChangeObserver : public PIServer::BaseScenario::DataModeObserver
{
public:
  explicit ModeChangeObserver(DrawnObjectManager& manager) : manager_(manager) {}
  void onModeChange(PIServer::BaseScenario::DataMode mode, PIServer::BaseScenario::DataMode oldMode) override
  {
    // A switch between two modes that both have a scenario keeps the objects and their ids.
    if (mode == PIServer::BaseScenario::NO_SCENARIO || oldMode == PIServer::BaseScenario::NO_SCENARIO)
      manager_.deleteAllObjects_();
  }
  void onServerStatusChange(PIServer::BaseScenario::ServerStatus, uint32_t) override {}
  void onFilenameChange(const std::string&) override {}

private:
  DrawnObjectManager& manager_;
};

DrawnObjectManager::DrawnObjectManager(kelVis::SceneManager* sceneManager, PIServer::BaseScenario* scenario,
                                       UTILS::AbstractConsole* console)
  : sceneManager_(sceneManager),
    scenario_(scenario),
    console_(console),
    modeObserver_(std::make_shared<ModeChangeObserver>(*this)),
    timeListener_(std::make_shared<TimeChangeListener>(*this))
{
  // Both callbacks hold a plain reference to this manager, so the destructor has to take them off
  // again; the scenario must therefore outlive the manager.
  if (kelData::DataStore* store = scenario_->dataStore())
    store->addListener(timeListener_);
  scenario_->registerDataModeChangeCallback(modeObserver_);
}

DrawnObjectManager::~DrawnObjectManager()
{
  if (kelData::DataStore* store = scenario_->dataStore())
    store->removeListener(timeListener_);
  scenario_->removeDataModeChangeCallback(modeObserver_);
  // The scene outlives the manager: its objects leave the scene with it.
  deleteAllObjects_();
}

int DrawnObjectManager::addLine(double beginLat, double beginLon, double beginAlt, double endLat, double endLon,
                                double endAlt, uint32_t stipple1, uint32_t stipple2, uint32_t color1,
                                uint32_t color2, double lineWidth, double shiftsPerSecond, double beginTime,
                                double endTime, bool disableDepth)
{
  if (!root_())
    return FAILURE_ID;
  const LineObject::Settings settings{beginLat, beginLon, beginAlt, endLat, endLon, endAlt, stipple1, stipple2,
                                      color1, color2, lineWidth, shiftsPerSecond, beginTime, endTime};
  for (auto it = linePool_.begin(); it != linePool_.end(); ++it)
  {
    // The depth choice is not part of LineObject::Settings, so update() cannot change it; only a
    // pooled line built with the same choice fits.
    if ((*it)->disableDepth() != disableDepth)
      continue;
    std::unique_ptr<LineObject> line = std::move(*it);
    // The erase invalidates the iterator, so the loop must not go on after it; the return below
    // sees to that.
    linePool_.erase(it);
    line->update(settings);
    return addObject_(std::move(line));
  }
  return addObject_(std::make_unique<LineObject>(settings, disableDepth));
}

int DrawnObjectManager::addCircle(double lat, double lon, double alt, double radius, uint32_t color,
                                  double lineWidth, double beginTime, double endTime, bool disableDepth)
{
  osg::ref_ptr<kelVis::SceneManager> scene;
  // The scene is locked here as well because its map node is needed below, not just its scenario
  // group.
  if (!root_() || !sceneManager_.lock(scene))
    return FAILURE_ID;
  const CircleObject::Settings settings{lat, lon, alt, radius, color, lineWidth, beginTime, endTime, disableDepth};
  if (circlePool_.empty())
    return addObject_(std::make_unique<CircleObject>(settings, scene->getMapNode()));

  // A single pooled circle is taken without scoring, whatever its settings were.
  auto chosen = circlePool_.begin();
  if (circlePool_.size() > 1)
  {
    int best = -1;
    // Looks for the pooled circle that needs the least change. A score of 3 is the highest, so it
    // ends the search, and on a tie the earlier circle stays: scores 1, 2, 2 choose the second.
    // Starting from -1 lets even a score of 0 count.
    for (auto it = circlePool_.begin(); it != circlePool_.end() && best < 3; ++it)
    {
      const int score = (*it)->score(settings);
      if (score > best)
      {
        best = score;
        chosen = it;
      }
    }
  }
  std::unique_ptr<CircleObject> circle = std::move(*chosen);
  circlePool_.erase(chosen);
  // The map may have been replaced while the circle waited in the pool.
  circle->setMapNode(scene->getMapNode());
  circle->update(settings);
  return addObject_(std::move(circle));
}

bool DrawnObjectManager::deleteObject(int id)
{
  const auto found = objects_.find(id);
  if (found == objects_.end())
    return false;
  // Ownership leaves the map before the entry is erased, so the node can still be detached and the
  // object pooled. A landmark goes into no pool and is destroyed when this method returns.
  std::unique_ptr<PluginDrawable> object = std::move(found->second);
  objects_.erase(found);
  if (osg::Group* root = root_())
    root->removeChild(object->node());
  // The kind code decides the downcast, so each class has to report its own type(); release() then
  // leaves the pool as the only owner.
  if (object->type() == PluginDrawable::CIRCLE)
    circlePool_.emplace_back(static_cast<CircleObject*>(object.release()));
  else if (object->type() == PluginDrawable::LINE)
    linePool_.emplace_back(static_cast<LineObject*>(object.release()));
  return true;
}

int DrawnObjectManager::add3dLandmark(const PIORVANE::PISim3dLandmark& landmark)
{
  return addObject_(std::make_unique<LandmarkObject>(landmark, console_));
}

int DrawnObjectManager::update3dLandmark(int id, const PIORVANE::PISim3dLandmark& landmark)
{
  LandmarkObject* object = landmark_(id);
  if (!object)
    return 1;
  object->update(landmark);
  // The record may bring another time window, so visibility is worked out again now and not only
  // at the next time change.
  object->updateTime(currentTime_());
  return 0;
}

int DrawnObjectManager::get3dLandmark(int id, PIORVANE::PISim3dLandmark* landmark) const
{
  const LandmarkObject* object = landmark_(id);
  if (!object || !landmark)
    return 1;
  object->get(*landmark);
  return 0;
}

int DrawnObjectManager::set3dLandmarkOverrideColor(int id, bool useOverride, uint32_t color)
{
  LandmarkObject* object = landmark_(id);
  if (!object)
    return 1;
  object->setOverrideColor(useOverride, color);
  return 0;
}

uint32_t DrawnObjectManager::get3dLandmarkOverrideColor(int id) const
{
  const LandmarkObject* object = landmark_(id);
  return object ? object->overrideColor() : 0u;
}

bool DrawnObjectManager::get3dLandmarkUseOverrideColor(int id) const
{
  const LandmarkObject* object = landmark_(id);
  return object && object->useOverrideColor();
}

int DrawnObjectManager::setLandmarkPreference(int id, const std::string& path, const std::string& value)
{
  LandmarkObject* object = landmark_(id);
  return object ? object->setPreference(path, value) : 1;
}

int DrawnObjectManager::getLandmarkPreference(int id, const std::string& path, std::string* value)
{
  LandmarkObject* object = landmark_(id);
  return object ? object->getPreference(path, value) : 1;
}

int DrawnObjectManager::addObject_(std::unique_ptr<PluginDrawable> object)
{
  const int id = nextId_++;
  if (osg::Group* root = root_())
    root->addChild(object->node());
  // Until this call the node's visibility does not reflect the scenario time, and the listener
  // would correct that only at the next change.
  object->updateTime(currentTime_());
  objects_[id] = std::move(object);
  return id;
}

// The scene group holds its own references to the nodes, so each is detached before clear()
// destroys the objects. The pools are left alone: idle lines and circles stay available
// afterwards.
void DrawnObjectManager::deleteAllObjects_()
{
  osg::Group* root = root_();
  for (const auto& [id, object] : objects_)
  {
    if (root)
      root->removeChild(object->node());
  }
  objects_.clear();
  nextId_ = 1;
}

void DrawnObjectManager::updateTime_(double time)
{
  for (const auto& [id, object] : objects_)
    object->updateTime(time);
}

osg::Group* DrawnObjectManager::root_() const
{
  osg::ref_ptr<kelVis::SceneManager> scene;
  // The manager only observes the scene and does not keep it alive, so the lock fails once the
  // scene is destroyed.
  if (!sceneManager_.lock(scene))
    return nullptr;
  return scene->getScenarioManager();
}

LandmarkObject* DrawnObjectManager::landmark_(int id) const
{
  const auto found = objects_.find(id);
  // static_cast checks nothing itself, so the kind is tested first; the id of a line or circle
  // gives null just as an unknown id does.
  if (found == objects_.end() || found->second->type() != PluginDrawable::LANDMARK)
    return nullptr;
  return static_cast<LandmarkObject*>(found->second.get());
}

double DrawnObjectManager::currentTime_() const
{
  const kelData::DataStore* store = scenario_->dataStore();
  // Without a data store the time counts as 0, so an object whose window begins later starts
  // hidden.
  return store ? store->updateTime() : 0.0;
}

}
