#pragma once

#include <iosfwd>
#include <QPointer>
#include <osg/observer_ptr>
#include "qttoolkit/mapdata/EarthFileText.h"

namespace kelQt { class TimestampedLayerManager; }
namespace kelVis { class SceneManager; }
namespace osgEarth { class MapNode; }

namespace Orvane { namespace Extensions {

/**
 * Writes the round-earth map as earth-file text (kelQt::EarthFileText, which leaves out the
 * temporary layers unless asked to keep them), with time control turned off so that the file
 * records each timed layer's own visibility. Results are 0 for success and 1 for failure, with
 * the reason on the error stream. GUI thread only.
 */
class MapSerialization
{
public:
  /// Option keys (OPT_ constants) and their values.
  using Options = kelQt::EarthFileText::Options;

  MapSerialization();
  virtual ~MapSerialization();

  /// Observes the scene manager whose map the second saveMap writes; null clears it.
  void setSceneManager(kelVis::SceneManager* sceneManager);
  /// Guards the manager whose time control is suspended while writing; null clears it.
  void setTimedLayerManager(kelQt::TimestampedLayerManager* manager);

  /// Writes the node's map to the stream as an earth file.
  int saveMap(osgEarth::MapNode* mapNode, std::ostream& out, const Options& options) const;
  /// Writes the scene manager's map to the stream as an earth file.
  int saveMap(std::ostream& out, const Options& options) const;

private:
  osg::observer_ptr<kelVis::SceneManager> sceneManager_;
  QPointer<kelQt::TimestampedLayerManager> timedLayerManager_;
};

} }
