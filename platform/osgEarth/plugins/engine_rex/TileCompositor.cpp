#include "TileCompositor.h"

#include "TileDetail.h"

#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/PolygonOffset>
#include <osg/Texture2D>

#include <algorithm>
#include <vector>

namespace osgEarth { namespace Rex {

namespace {

osg::ref_ptr<osg::StateSet> textureState(osg::Image* image)
{
  osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(image);
  texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR_MIPMAP_LINEAR);
  texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
  texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
  texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
  texture->setResizeNonPowerOfTwoHint(false);
  osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
  state->setTextureAttributeAndModes(0, texture, osg::StateAttribute::ON);
  return state;
}

osg::ref_ptr<osg::Image> solidImage(unsigned size, const osg::Vec4ub& color)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(int(size), int(size), 1, GL_RGBA, GL_UNSIGNED_BYTE);
  unsigned char* pixel = image->data();
  for (unsigned i = 0; i < size * size; ++i, pixel += 4)
    std::copy(color.ptr(), color.ptr() + 4, pixel);
  return image;
}

bool isRgba8(const osg::Image& image)
{
  return image.getPixelFormat() == GL_RGBA && image.getDataType() == GL_UNSIGNED_BYTE && image.s() > 0 &&
         image.t() > 0;
}

bool isOpaque(const osg::Image& image)
{
  const unsigned char* pixel = image.data();
  for (int i = 0; i < image.s() * image.t(); ++i, pixel += 4)
    if (pixel[3] != 255)
      return false;
  return true;
}

/// The layer's image over the key's tile at the detail of TileDetail: the layer's tiles of the deeper
/// level side by side (row 0 at the south); null when none of them has data.
osg::ref_ptr<osg::Image> readLayer(const ImageLayer& layer, const TileKey& key)
{
  const unsigned depth = TileDetail(key.getLOD()).depth, across = 1u << depth;
  std::vector<osg::ref_ptr<osg::Image>> parts(across * across);
  int size = 0;
  for (unsigned j = 0; j < across; ++j)
    for (unsigned i = 0; i < across; ++i)
    {
      // Tile rows are counted from the north, image rows from the south.
      osg::ref_ptr<osg::Image>& part = parts[(across - 1 - j) * across + i];
      part = layer.createImage(TileKey(key.getLOD() + depth, key.getTileX() * across + i,
        key.getTileY() * across + j, key.getProfile()));
      if (part.valid() && !isRgba8(*part))
        part = nullptr;
      if (part.valid())
        size = std::max(size, std::max(part->s(), part->t()));
    }
  if (size == 0)
    return nullptr;
  osg::ref_ptr<osg::Image> image = solidImage(unsigned(size) * across, osg::Vec4ub(0, 0, 0, 0));
  for (unsigned index = 0; index < parts.size(); ++index)
  {
    const osg::Image* part = parts[index].get();
    if (!part)
      continue;
    const int column0 = int(index % across) * size, row0 = int(index / across) * size;
    for (int row = 0; row < size; ++row)
    {
      const unsigned char* in = part->data(0, row * part->t() / size);
      unsigned char* out = image->data(column0, row0 + row);
      for (int column = 0; column < size; ++column)
      {
        const unsigned char* pixel = in + 4 * (column * part->s() / size);
        std::copy(pixel, pixel + 4, out + 4 * column);
      }
    }
  }
  return image;
}

/// A visible layer's image, how opaque it is and what its filters do to its colours.
struct VisibleImage
{
  osg::Image* image;
  float opacity;
  const ColorFilterChain* filters;
};

/// The layer's texel (RGBA) passed through its filters, each component clamped to 0 to 1, with its
/// alpha times the layer's opacity.
osg::Vec4f shade(const unsigned char* in, const VisibleImage& layer)
{
  osg::Vec4f rgba(in[0] / 255.0f, in[1] / 255.0f, in[2] / 255.0f, in[3] / 255.0f);
  for (const osg::ref_ptr<ColorFilter>& filter : *layer.filters)
    filter->apply(rgba);
  for (int c = 0; c < 4; ++c)
    rgba[c] = std::clamp(rgba[c], 0.0f, 1.0f);
  rgba.a() *= layer.opacity;
  return rgba;
}

/// Blends the layer's image over `target` (both RGBA, square; the layer resampled to the nearest
/// pixel when its size differs), each texel passed through its filters, with its alpha times its
/// opacity.
void blendOver(osg::Image& target, const VisibleImage& layer)
{
  const int size = target.s();
  const osg::Image& image = *layer.image;
  for (int row = 0; row < size; ++row)
  {
    const unsigned char* source = image.data(0, row * image.t() / size);
    unsigned char* out = target.data(0, row);
    for (int column = 0; column < size; ++column, out += 4)
    {
      const osg::Vec4f rgba = shade(source + 4 * (column * image.s() / size), layer);
      for (int c = 0; c < 3; ++c)
        out[c] = static_cast<unsigned char>(out[c] + (rgba[c] * 255.0f - out[c]) * rgba.a() + 0.5f);
    }
  }
}

/// The layer's image with its filters and opacity applied to each texel; the image itself when they
/// change nothing.
osg::ref_ptr<osg::Image> shadedImage(const VisibleImage& layer)
{
  if (layer.opacity >= 1.0f && layer.filters->empty())
    return layer.image;
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(layer.image->s(), layer.image->t(), 1, GL_RGBA, GL_UNSIGNED_BYTE);
  const unsigned char* in = layer.image->data();
  unsigned char* out = image->data();
  for (int i = 0; i < image->s() * image->t(); ++i, in += 4, out += 4)
  {
    const osg::Vec4f rgba = shade(in, layer);
    for (int c = 0; c < 4; ++c)
      out[c] = static_cast<unsigned char>(rgba[c] * 255.0f + 0.5f);
  }
  return image;
}

}

osg::ref_ptr<osg::StateSet> TileCompositor::groundState(const osg::Vec4ub& color) const
{
  std::lock_guard<std::mutex> lock(groundMutex_);
  if (!ground_ || groundColor_ != color)
  {
    ground_ = textureState(solidImage(1, color));
    groundColor_ = color;
  }
  return ground_;
}

osg::ref_ptr<osg::StateSet> TileCompositor::compose(const TileKey& key, const ImageLayerStack& stack,
  LayerImages& images) const
{
  LayerImages kept;
  std::vector<VisibleImage> visible;
  for (const ImageLayerStack::Entry& entry : stack.entries())
  {
    auto cached = images.find(entry.uid);
    if (cached == images.end() && entry.visible)
      cached = images.emplace(entry.uid, readLayer(*entry.layer, key)).first;
    if (cached == images.end())
      continue;
    kept.insert(*cached);
    osg::Image* image = cached->second.get();
    if (entry.visible && entry.opacity > 0.0f && image && isRgba8(*image) && !entry.shading)
      visible.push_back(VisibleImage{image, entry.opacity, &entry.filters});
  }
  images.swap(kept);

  if (visible.empty())
    return groundState(stack.ground());
  // One opaque, unfiltered layer at full opacity is its own composite.
  const VisibleImage& first = visible.front();
  if (visible.size() == 1 && first.opacity >= 1.0f && first.filters->empty() && isOpaque(*first.image))
    return textureState(first.image);

  unsigned size = 0;
  for (const VisibleImage& layer : visible)
    size = std::max(size, unsigned(std::max(layer.image->s(), layer.image->t())));
  osg::ref_ptr<osg::Image> composite = solidImage(size, stack.ground());
  for (const VisibleImage& layer : visible)
    blendOver(*composite, layer);
  return textureState(composite);
}

TileCompositor::ShadedPasses TileCompositor::shadedPasses(const ImageLayerStack& stack,
  const LayerImages& images) const
{
  ShadedPasses passes;
  for (const ImageLayerStack::Entry& entry : stack.entries())
  {
    if (!entry.shading || !entry.visible || entry.opacity <= 0.0f)
      continue;
    const auto cached = images.find(entry.uid);
    if (cached == images.end() || !cached->second.valid() || !isRgba8(*cached->second))
      continue;
    const VisibleImage layer{cached->second.get(), entry.opacity, &entry.filters};
    osg::ref_ptr<osg::StateSet> state = textureState(shadedImage(layer));
    state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA), osg::StateAttribute::ON);
    // Drawn on the tile's own surface, which the texture pass drew already.
    state->setAttributeAndModes(new osg::Depth(osg::Depth::LEQUAL, 0.0, 1.0, false), osg::StateAttribute::ON);
    state->setAttributeAndModes(new osg::PolygonOffset(-1.0f, -1.0f), osg::StateAttribute::ON);
    state->setRenderBinDetails(kFirstShadedBin + int(passes.size()), "RenderBin");
    passes.push_back(ShadedPass{entry.shading, state});
  }
  return passes;
}

} }
