#pragma once

#include "ImageLayerStack.h"

#include <osg/Image>
#include <osg/StateSet>
#include <osg/Vec4ub>
#include <osg/ref_ptr>
#include <osgEarth/TileKey>

#include <map>
#include <mutex>
#include <vector>

namespace osgEarth { namespace Rex {

/// Makes the texture state of terrain tiles: the visible layers of an image-layer stack composited in
/// map order, each over the ones below with its pixels' alpha times its opacity, on the stack's globe
/// colour (which is all a tile shows where no visible layer has data). A tile's texture holds its layers
/// at the detail of TileDetail: each layer's tiles of the deeper level side by side (512 texels across
/// for 256-pixel layer tiles, 1024 for the root tiles). The layers' images are kept per tile, so that a
/// change of visibility, opacity or order composes again without reading the layers. Shaded layers (see
/// ImageLayerStack::Entry::shading) are left out of the texture: each is drawn in a pass of its own over
/// it, in map order. Thread-safe: the loader threads share a compositor.
class TileCompositor : public osg::Referenced
{
public:
  /// The images of the layers over a tile, by layer; a null image records that the layer has no data there.
  typedef std::map<UID, osg::ref_ptr<osg::Image>> LayerImages;

  /// A shaded layer's pass over a tile: the layer's state set, and under it the state that draws the
  /// layer's image (its filters applied, its alpha times its opacity) blended over what is drawn already.
  struct ShadedPass
  {
    osg::ref_ptr<osg::StateSet> layerState;
    osg::ref_ptr<osg::StateSet> imageState;
  };
  typedef std::vector<ShadedPass> ShadedPasses;

  /// The render bin of the first shaded pass; the next ones follow it, so that the passes are drawn
  /// in map order after the tiles' textures.
  static constexpr int kFirstShadedBin = 1;

  TileCompositor() = default;

  /// The texture state of the key's tile from the stack. Reads the images of visible layers missing
  /// from `images` and drops those of layers no longer in the stack.
  osg::ref_ptr<osg::StateSet> compose(const TileKey& key, const ImageLayerStack& stack,
    LayerImages& images) const;

  /// The passes of the visible shaded layers over the key's tile, in map order, from the images that
  /// compose() kept.
  ShadedPasses shadedPasses(const ImageLayerStack& stack, const LayerImages& images) const;

  /// The state of a tile that shows only the globe colour; one object shared by all such tiles while
  /// the colour stays the same.
  osg::ref_ptr<osg::StateSet> groundState(const osg::Vec4ub& color) const;

protected:
  ~TileCompositor() override = default;

private:
  mutable std::mutex groundMutex_;
  mutable osg::Vec4ub groundColor_;
  mutable osg::ref_ptr<osg::StateSet> ground_;
};

} }
