/*
 * Drapes an image over a geographic rectangle on the ellipsoid, as a curved grid drawn over the
 * terrain. The setters and a change of map node lead to rebuild_, which discards the old subgraph
 * and makes a new one from the current image, bounds and alpha. Nothing is drawn until both an
 * image and valid bounds are present, so they may be set in either order. The name, alpha, bounds
 * and image file name can be written to a Config.
 */
#include <osgEarth/ImageOverlay>

#include <osg/BlendFunc>
#include <osg/CullFace>
#include <osg/Depth>
#include <osg/Texture2D>
#include <osgEarth/Ellipsoid>
#include <osgEarth/MapNode>

namespace osgEarth {

namespace {

/// Cells of the grid along each edge.
constexpr int kCells = 32;
/// Drawn right after the terrain, which is in the default bin 0.
constexpr int kRenderBin = 1;

}

ImageOverlay::ImageOverlay(MapNode* mapNode, osg::Image* image) : image_(image)
{
  setMapNode(mapNode);
}

// The bounds are taken only when all four edges are present, so a partial set leaves them as they
// were. The image does not come from the Config: nothing is drawn until setImage supplies it.
ImageOverlay::ImageOverlay(MapNode* mapNode, const Config& conf)
{
  setName(conf.value("name"));
  conf.get("alpha", alpha_);
  double west = 0.0, south = 0.0, east = 0.0, north = 0.0;
  if (conf.get("west", west) && conf.get("south", south) && conf.get("east", east) && conf.get("north", north))
    bounds_ = Bounds(west, south, east, north);
  setMapNode(mapNode);
  rebuild_();
}

ImageOverlay::~ImageOverlay() = default;

void ImageOverlay::setImage(osg::Image* image)
{
  image_ = image;
  rebuild_();
}

void ImageOverlay::setBounds(const Bounds& bounds)
{
  bounds_ = bounds;
  rebuild_();
}

void ImageOverlay::setAlpha(float alpha)
{
  alpha_ = alpha;
  rebuild_();
}

Config ImageOverlay::getConfig() const
{
  Config conf("image_overlay");
  conf.set("name", getName());
  conf.set("alpha", alpha_);
  if (bounds_.isValid())
  {
    conf.set("west", bounds_.xMin());
    conf.set("south", bounds_.yMin());
    conf.set("east", bounds_.xMax());
    conf.set("north", bounds_.yMax());
  }
  // An image made in memory has no file name, and so leaves no url behind.
  if (image_.valid() && !image_->getFileName().empty())
    conf.set("url", image_->getFileName());
  return conf;
}

void ImageOverlay::mapNodeChanged_()
{
  rebuild_();
}

// Replaces the whole subgraph instead of editing it. The old transform goes first, so when the
// image or bounds are missing the early return leaves the overlay empty rather than showing stale
// content.
void ImageOverlay::rebuild_()
{
  if (transform_.valid())
    removeChild(transform_.get());
  transform_ = nullptr;
  if (!image_.valid() || !bounds_.isValid())
    return;

  const Ellipsoid ellipsoid;
  // Vertices are stored as floats relative to this centre, and the double-precision matrix below
  // moves them back. Geocentric coordinates are around 6.4 million metres, where neighbouring
  // floats lie half a metre apart, so storing them directly would make the image jitter.
  const osg::Vec3d centre = ellipsoid.geodeticToGeocentric(
    osg::Vec3d(0.5 * (bounds_.xMin() + bounds_.xMax()), 0.5 * (bounds_.yMin() + bounds_.yMax()), 0.0));
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  osg::ref_ptr<osg::Vec2Array> texCoords = new osg::Vec2Array;
  // Both loops include the last index: 32 cells need 33 points along an edge, 1089 in all. Row 0
  // is the south edge with t = 0, where the image's first row lands.
  for (int row = 0; row <= kCells; ++row)
  {
    const double t = double(row) / kCells;
    for (int column = 0; column <= kCells; ++column)
    {
      const double s = double(column) / kCells;
      const osg::Vec3d point = ellipsoid.geodeticToGeocentric(osg::Vec3d(
        bounds_.xMin() + s * bounds_.width(), bounds_.yMin() + t * bounds_.height(), 0.0));
      vertices->push_back(osg::Vec3(point - centre));
      texCoords->push_back(osg::Vec2(float(s), float(t)));
    }
  }
  // Counter-clockwise seen from above the ellipsoid, so that the back faces look into the earth.
  osg::ref_ptr<osg::DrawElementsUInt> triangles = new osg::DrawElementsUInt(GL_TRIANGLES);
  for (int row = 0; row < kCells; ++row)
    for (int column = 0; column < kCells; ++column)
    {
      // A row holds kCells + 1 vertices, so the point to the north is 33 further on. For row 1,
      // column 2 the corners are sw 35, se 36, nw 68 and ne 69.
      const unsigned sw = row * (kCells + 1) + column;
      const unsigned se = sw + 1;
      const unsigned nw = sw + kCells + 1;
      const unsigned ne = nw + 1;
      for (unsigned index : {sw, se, ne, sw, ne, nw})
        triangles->push_back(index);
    }
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  // White leaves the texture's colours unchanged when multiplied with them, so this colour carries
  // just the overlay's alpha.
  colors->push_back(osg::Vec4(1.0f, 1.0f, 1.0f, alpha_));

  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setUseVertexBufferObjects(true);
  geometry->setVertexArray(vertices.get());
  geometry->setTexCoordArray(0, texCoords.get());
  geometry->setColorArray(colors.get(), osg::Array::BIND_OVERALL);
  geometry->addPrimitiveSet(triangles.get());

  osg::StateSet* state = geometry->getOrCreateStateSet();
  osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(image_.get());
  // Keeps the image at its own size instead of having it rescaled to powers of two.
  texture->setResizeNonPowerOfTwoHint(false);
  // Clamping keeps linear filtering from blending the opposite edge of the image into the border.
  texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
  texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
  texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);
  texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
  state->setTextureAttributeAndModes(0, texture.get());
  // PROTECTED keeps a parent's override from lighting the image, which has no normals.
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
  state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
  // Fragments pass whatever depth the terrain has left, so the two surfaces cannot flicker against
  // each other, and no depth is written for later drawing to run into.
  state->setAttributeAndModes(new osg::Depth(osg::Depth::ALWAYS, 0.0, 1.0, false));
  // As depth hides nothing here, culling is what keeps parts on the far side of the earth from
  // showing through it.
  state->setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK));
  state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
  state->setRenderBinDetails(kRenderBin, "RenderBin");

  transform_ = new osg::MatrixTransform(osg::Matrixd::translate(centre));
  transform_->addChild(geometry.get());
  addChild(transform_.get());
}

}
