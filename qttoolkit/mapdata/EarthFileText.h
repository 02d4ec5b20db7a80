#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>
#include <osg/ref_ptr>

namespace osgEarth { class Layer; class MapNode; class VisibleLayer; }

namespace kelQt {

/// Option of EarthFileText::write: the location relative paths are written against.
inline constexpr char OPT_RELATIVETO[] = "RelativeTo";
/// Option of EarthFileText::write: absolute paths are rewritten; only its presence counts.
inline constexpr char OPT_REWRITE_ABSOLUTE_PATHS[] = "RewriteAbsolutePaths";
/// Option of EarthFileText::write: temporary layers are written too; only its presence counts.
inline constexpr char OPT_SAVE_TEMPORARY_LAYERS[] = "SaveTemporaryLayers";
/// Name of the string user value that marks a map layer as made for the current run only.
inline constexpr char MAP_TEMPORARY_LAYER_CONFIG_KEY[] = "KvsTemporaryLayer";
/// Value of that user value on a temporary layer (case-sensitive).
inline constexpr char MAP_TEMPORARY_LAYER_CONFIG_VALUE[] = "TRUE";

/**
 * The earth-file text of a map and of single layers, through the earth-file reader/writer of the
 * scene graph's registry. While a map is written its temporary layers are taken out (unless asked
 * to keep them) and put back at their places in one update batch. Results are 0 for success and 1
 * for failure, with the reason on the error stream. GUI thread only.
 */
class EarthFileText
{
public:
  /// Option keys (OPT_ constants) and their values.
  using Options = std::map<std::string, std::string>;

  /// Runs the writing of a map that can be written, with what the caller changes around it.
  using AroundWriting = std::function<void(const std::function<void()>& writing)>;

  /// Writes the node's map to the stream as an earth file. A map that cannot be written (no map,
  /// no earth writer) fails before anything is touched; otherwise the writing runs inside around,
  /// when given.
  static int write(osgEarth::MapNode* mapNode, std::ostream& out, const Options& options,
    const AroundWriting& around = AroundWriting());

  /// An earth file whose map holds only the layer, shown visible; empty of layers for a temporary layer.
  static std::string serializeLayer(osgEarth::VisibleLayer& layer);
  /// Every layer of the earth-file text, in map order; empty when nothing can be read.
  static std::vector<osg::ref_ptr<osgEarth::Layer>> deserializeLayers(const std::string& text);
  /// The one visible layer of the earth-file text; null for none, several, or one that is not visible-typed.
  static osg::ref_ptr<osgEarth::VisibleLayer> deserializeLayer(const std::string& text);
};

}
