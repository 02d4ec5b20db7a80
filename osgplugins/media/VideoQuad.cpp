/*
 * Builds a textured quad around one image and keeps its geometry matched to the image's size. Both
 * constructors settle the image first and then call init_, which creates the geometry and installs
 * an update callback. The callback compares the image's size with the last one it saw and has
 * recalcSize_ replace the vertices and texture coordinates when it differs. New pixels of the same
 * size need no new geometry.
 */
#include "osgplugins/media/VideoQuad.h"

#include <cstring>
#include <osg/BlendFunc>
#include <osg/TextureRectangle>
#include <osgDB/ReadFile>
#include <osgDB/Registry>

namespace Ternelo2
{
namespace
{

constexpr int CROSS_SIZE = 32;

/// The picture of a file that cannot be read: a red cross on a pale, translucent square.
osg::Image* replacementPicture()
{
  auto* image = new osg::Image;
  image->allocateImage(CROSS_SIZE, CROSS_SIZE, 1, GL_RGBA, GL_UNSIGNED_BYTE, 1);
  for (int row = 0; row < CROSS_SIZE; ++row)
    for (int column = 0; column < CROSS_SIZE; ++column)
    {
      unsigned char* pixel = image->data(column, row);
      // The two diagonals: row 0 is red at columns 0 and 31, row 1 at columns 1 and 30.
      const bool cross = column == row || column == CROSS_SIZE - 1 - row;
      pixel[0] = 255;
      pixel[1] = cross ? 0 : 255;
      pixel[2] = cross ? 0 : 255;
      pixel[3] = cross ? 255 : 0x4F;
    }
  return image;
}

// An image object alone is not enough: one without pixels or with an empty dimension is refused
// too, and the file constructor then uses the replacement.
bool usable(const osg::Image* image)
{
  return image && image->s() > 0 && image->t() > 0 && image->r() > 0 && image->data() && image->getDataType() != 0;
}

osg::Vec3Array* verticesFor(const osg::Image& image)
{
  // The division is done in whole numbers, so corners lie on whole units: a width of 640 runs from
  // -320 to 320.
  const float halfWidth = static_cast<float>(image.s() / 2);
  const float halfHeight = static_cast<float>(image.t() / 2);
  auto* vertices = new osg::Vec3Array;
  // Counter-clockwise from the lower left. The texture coordinates follow the same order, and the
  // triangle fan relies on it; change them together.
  vertices->push_back(osg::Vec3(-halfWidth, -halfHeight, 0.0f));
  vertices->push_back(osg::Vec3(halfWidth, -halfHeight, 0.0f));
  vertices->push_back(osg::Vec3(halfWidth, halfHeight, 0.0f));
  vertices->push_back(osg::Vec3(-halfWidth, halfHeight, 0.0f));
  return vertices;
}

/// Texture coordinates in pixels, for a rectangle texture.
osg::Vec2Array* textureCoordinatesFor(const osg::Image& image, bool flip)
{
  const float width = static_cast<float>(image.s());
  const float height = static_cast<float>(image.t());
  // Flipping swaps the two heights. For a 640 by 480 picture the lower left corner then reads (0,
  // 480) and the upper left (0, 0), which puts the first row at the top.
  const float bottom = flip ? height : 0.0f;
  const float top = flip ? 0.0f : height;
  auto* coordinates = new osg::Vec2Array;
  coordinates->push_back(osg::Vec2(0.0f, bottom));
  coordinates->push_back(osg::Vec2(width, bottom));
  coordinates->push_back(osg::Vec2(width, top));
  coordinates->push_back(osg::Vec2(0.0f, top));
  return coordinates;
}

}

VideoQuad::VideoQuad(int width, int height)
  : image_(new osg::Image)
{
  image_->allocateImage(width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE, 1);
  // Allocation leaves the pixels undefined, so they are cleared to transparent black.
  if (image_->data())
    std::memset(image_->data(), 0, image_->getTotalSizeInBytes());
  init_();
}

VideoQuad::VideoQuad(const std::string& filename)
  : image_(osgDB::readImageFile(filename, osgDB::Registry::instance()->getOptions()))
{
  if (!usable(image_.get()))
    image_ = replacementPicture();
  init_();
}

void VideoQuad::setFlipVertical(bool flip)
{
  // Setting the same value again does not rebuild the arrays.
  if (flip == flipVertical_)
    return;
  flipVertical_ = flip;
  recalcSize_();
}

osg::Geometry* VideoQuad::makeGeometryForImage(osg::Image* image)
{
  auto* geometry = new osg::Geometry;
  geometry->setVertexArray(verticesFor(*image));
  // Starts unflipped, which matches the initial value of flipVertical_; a later flip goes through
  // recalcSize_.
  geometry->setTexCoordArray(0, textureCoordinatesFor(*image, false));
  geometry->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_FAN, 0, 4));

  auto* texture = new osg::TextureRectangle(image);
  texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);
  texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
  // Rectangle textures do not support repeating wrap modes.
  texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
  texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
  osg::StateSet* state = geometry->getOrCreateStateSet();
  state->setTextureAttributeAndModes(0, texture, osg::StateAttribute::ON);
  state->setMode(GL_BLEND, osg::StateAttribute::ON);
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  auto* colors = new osg::Vec4Array;
  // White leaves the picture's own colours unchanged when the texture is multiplied by it.
  colors->push_back(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
  geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
  return geometry;
}

// Needs image_ to be set, as the geometry and the callback both read its size.
void VideoQuad::init_()
{
  geometry_ = makeGeometryForImage(image_.get());
  addDrawable(geometry_.get());
  addUpdateCallback(new TextureSizeCallback(this));
}

void VideoQuad::recalcSize_()
{
  if (!image_ || !geometry_)
    return;
  geometry_->setVertexArray(verticesFor(*image_));
  geometry_->setTexCoordArray(0, textureCoordinatesFor(*image_, flipVertical_));
  // The cached bounds still describe the old size, and culling would go by them.
  geometry_->dirtyBound();
}

// Holds a plain pointer, because the quad owns the callback and a counted reference back would
// keep both alive for ever.
VideoQuad::TextureSizeCallback::TextureSizeCallback(VideoQuad* quad)
  : quad_(quad), width_(quad->image()->s()), height_(quad->image()->t())
{
}

void VideoQuad::TextureSizeCallback::operator()(osg::Node* node, osg::NodeVisitor* visitor)
{
  const osg::Image* image = quad_->image();
  if (image->s() != width_ || image->t() != height_)
  {
    width_ = image->s();
    height_ = image->t();
    quad_->recalcSize_();
  }
  // Continues to nested callbacks and children, which a node callback would otherwise cut off.
  traverse(node, visitor);
}

}
