/*
 * Writes a map through EarthFileText, wrapping the actual writing in a call-back that switches
 * timing off and then puts it back. The overload without a node fetches the map from the observed
 * scene manager and hands it to the other overload.
 */
#include "pluginapi/MapSerialization.h"

#include <osgEarth/MapNode>
#include "kelNotify/Notify.h"
#include "kelVis/SceneManager.h"
#include "qttoolkit/view/TimestampedLayerManager.h"

namespace Orvane { namespace Extensions {

namespace {

void reportError(const std::string& text)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Map Serialization: " << text << "\n";
}

}

MapSerialization::MapSerialization() = default;

MapSerialization::~MapSerialization() = default;

void MapSerialization::setSceneManager(kelVis::SceneManager* sceneManager)
{
  sceneManager_ = sceneManager;
}

void MapSerialization::setTimedLayerManager(kelQt::TimestampedLayerManager* manager)
{
  timedLayerManager_ = manager;
}

int MapSerialization::saveMap(osgEarth::MapNode* mapNode, std::ostream& out, const Options& options) const
{
  // Time control is suspended only around a map that can be written: a refused map leaves it alone.
  return kelQt::EarthFileText::write(mapNode, out, options, [this](const std::function<void()>& writing) {
    // The guarded pointer becomes null if the manager is destroyed during the writing, which is
    // why it is tested again afterwards.
    const QPointer<kelQt::TimestampedLayerManager> timed = timedLayerManager_;
    // Remembered so that timing that was already off stays off afterwards.
    const bool timingWasActive = timed && timed->timingActive();
    if (timed)
      timed->setTimingActive(false);
    writing();
    if (timed)
      timed->setTimingActive(timingWasActive);
  });
}

int MapSerialization::saveMap(std::ostream& out, const Options& options) const
{
  // The counted reference keeps the scene manager alive until the write returns; the member only
  // observes it.
  const osg::ref_ptr<kelVis::SceneManager> sceneManager = sceneManager_.get();
  if (!sceneManager)
  {
    reportError("Misconfigured scene manager.");
    return 1;
  }
  const osg::ref_ptr<osgEarth::MapNode> mapNode = sceneManager->getMapNode();
  if (!mapNode)
  {
    reportError("Invalid map.");
    return 1;
  }
  return saveMap(mapNode.get(), out, options);
}

} }
