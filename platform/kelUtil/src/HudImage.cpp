/*
 * Shows a picture as a textured rectangle placed in window pixels. The constructor builds the quad
 * once, and layout_ then rewrites its four corners from the size, the anchor and the alignment,
 * both at construction and whenever the window size is set.
 */
#include "kelUtil/HudImage.h"

#include <osg/Texture2D>

namespace kelUtil
{

HudImage::HudImage(osg::Image* image, double x, double y, double width, double height, bool xIsPercent,
                   bool yIsPercent, bool widthIsPercent, bool heightIsPercent, Alignment hAlign, Alignment vAlign)
  : image_(image), width_(width), height_(height), widthIsPercent_(widthIsPercent), heightIsPercent_(heightIsPercent)
{
  setPlacement_(x, y, xIsPercent, yIsPercent, hAlign, vAlign);
  // The unit square only supplies the arrays and texture coordinates, because layout_ overwrites
  // its corners.
  quad_ = osg::createTexturedQuadGeometry(osg::Vec3(), osg::Vec3(1.f, 0.f, 0.f), osg::Vec3(0.f, 1.f, 0.f));
  // The corners change after construction, and this makes OSG finish drawing them before the next
  // frame's update.
  quad_->setDataVariance(osg::Object::DYNAMIC);
  osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(image);
  // Keeps the picture at its own resolution instead of scaling it to powers of two.
  texture->setResizeNonPowerOfTwoHint(false);
  texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);
  texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
  // The picture's own edge colours at its edges, not the border colour.
  texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
  texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
  quad_->getOrCreateStateSet()->setTextureAttributeAndModes(0, texture.get());
  addDrawable(quad_.get());
  // Must come last, as it needs both the placement and the quad.
  layout_();
}

HudImage::~HudImage() = default;

void HudImage::layout_()
{
  // A width of 25 percent in a window of 800 pixels is 200 pixels. Right-aligned at 800, its left
  // edge is then at 600.
  const double w = widthIsPercent_ ? width_ * windowWidth() / 100.0 : width_;
  const double h = heightIsPercent_ ? height_ * windowHeight() / 100.0 : height_;
  const osg::Vec2d anchor = anchor_();
  const osg::Vec3 corner(anchor.x() - leadingPart_(w, true), anchor.y() - leadingPart_(h, false), 0.0);
  // The corners run from top left through bottom left and bottom right to top right, matching the
  // quad's texture coordinates.
  osg::Vec3Array* vertices = static_cast<osg::Vec3Array*>(quad_->getVertexArray());
  (*vertices)[0] = corner + osg::Vec3(0.f, h, 0.f);
  (*vertices)[1] = corner;
  (*vertices)[2] = corner + osg::Vec3(w, 0.f, 0.f);
  (*vertices)[3] = corner + osg::Vec3(w, h, 0.f);
  vertices->dirty();
  quad_->dirtyBound();
}

}
