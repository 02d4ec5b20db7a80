#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>
#include <QPointer>
#include <osg/observer_ptr>
#include <osg/ref_ptr>

namespace kelQt { class TimestampedLayerManager; }
namespace kelVis { class SceneManager; }
namespace osgEarth { class Layer; class Map; class MapNode; class VisibleLayer; }

namespace Orvane { namespace Extensions {

/**
 * Turns the round-earth map into earth-file text and back, through the earth-file reader/writer
 * of the scene graph's registry. While it writes it takes the temporary layers out of the map
 * (unless asked to keep them) and puts them back at their places in one update batch, and it
 * turns time control off so that the file records each timed layer's own visibility. Results
 * are 0 for success and 1 for failure, with the reason on the error stream. GUI thread only.
 */
class MapSerialization
{
public:
  /// Option keys (OPT_ constants) and their values.
  using Options = std::map<std::string, std::string>;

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

  /// An earth file whose map holds only the layer, shown visible; empty of layers for a temporary layer.
  static std::string serializeLayer(osgEarth::VisibleLayer& layer);
  /// Every layer of the earth-file text, in map order; empty when nothing can be read.
  static std::vector<osg::ref_ptr<osgEarth::Layer>> deserializeLayers(const std::string& text);
  /// The one visible layer of the earth-file text; null for none, several, or one that is not visible-typed.
  static osg::ref_ptr<osgEarth::VisibleLayer> deserializeLayer(const std::string& text);

private:
  /// A temporary layer taken out of the map while it is written.
  struct LayerData
  {
    osg::ref_ptr<osgEarth::Layer> layer;
    unsigned index = 0;
    bool visible = true;
  };

  void removeTemporaryLayers_(osgEarth::Map& map, std::vector<LayerData>& removed) const;
  void restoreTemporaryLayers_(osgEarth::Map& map, const std::vector<LayerData>& removed) const;

  osg::observer_ptr<kelVis::SceneManager> sceneManager_;
  QPointer<kelQt::TimestampedLayerManager> timedLayerManager_;
};

} }
