#pragma once

#include <osg/Referenced>
#include <osg/StateSet>
#include <osg/Vec4ub>
#include <osg/ref_ptr>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>

#include <map>
#include <vector>

namespace osgEarth { namespace Rex {

/// The map's open image layers in map order (bottom first) with their visibility, opacity, colour
/// filters and whether they are shaded, and the globe's colour under them, as they stood when the
/// terrain last looked; the loader threads compose tile textures from it while the map goes on
/// changing. Layers that are not open are left out. Immutable once made.
class ImageLayerStack : public osg::Referenced
{
public:
  struct Entry
  {
    osg::ref_ptr<const ImageLayer> layer;
    UID uid;
    bool visible;
    float opacity;
    /// Copies of the layer's colour filters as they were, and their Configs.
    ColorFilterChain filters;
    std::vector<Config> filterConfigs;
    /// The layer's state set when it holds a virtual program with functions: the layer is then drawn
    /// in a pass of its own under that state set instead of being blended into the tile texture. Null
    /// otherwise.
    osg::ref_ptr<osg::StateSet> shading;

    bool operator==(const Entry& rhs) const
    {
      return layer == rhs.layer && visible == rhs.visible && opacity == rhs.opacity &&
             filterConfigs == rhs.filterConfigs && shading == rhs.shading;
    }
  };

  /// An empty stack (no map) over mid grey.
  ImageLayerStack() = default;
  /// The revision at which each layer's images were last declared stale, by layer.
  typedef std::map<UID, unsigned> Invalidations;

  /// The image layers of the map now over the globe colour `ground` (opaque); `revision` tells this
  /// stack from the ones before it, and `invalidations` says since which revision the images of some
  /// layers must be read again.
  ImageLayerStack(const Map& map, const osg::Vec4ub& ground, unsigned revision,
    const Invalidations& invalidations = Invalidations());

  unsigned revision() const { return revision_; }
  /// The colour a tile shows where no visible layer has data.
  const osg::Vec4ub& ground() const { return ground_; }
  const std::vector<Entry>& entries() const { return entries_; }
  /// The deepest level with data among the layers that show (visible, not fully transparent); 0 when
  /// none shows. Deeper tiles only magnify their textures.
  unsigned getDeepestDataLevel() const;
  /// Whether a tile texture made from either looks the same: same layers, order, visibility, opacity,
  /// colour filters, shading and globe colour.
  bool sameLayersAs(const ImageLayerStack& other) const
  {
    return entries_ == other.entries_ && ground_ == other.ground_;
  }
  const Invalidations& invalidations() const { return invalidations_; }
  /// Whether a layer's colour filters now differ from those the stack holds (in number, order or Config).
  bool filtersChanged() const;
  /// Whether a layer gained or lost the shader functions of its state set since the stack was made.
  bool shadingChanged() const;
  /// The state set a layer is drawn under when it is shaded (see Entry::shading); null otherwise.
  static osg::StateSet* shadingOf(const ImageLayer& layer);
  /// The revision since which the layer's images are stale; 0 when they never were.
  unsigned invalidatedAt(UID layer) const;

protected:
  ~ImageLayerStack() override = default;

private:
  unsigned revision_ = 0;
  osg::Vec4ub ground_{128, 128, 128, 255};
  std::vector<Entry> entries_;
  Invalidations invalidations_;
};

} }
