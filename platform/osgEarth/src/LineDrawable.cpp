/*
 * Draws a list of points as lines of one colour and width, using any OpenGL line mode. Edits
 * change the vertex array at once, but the primitive keeps its old count until dirty is called.
 * The usual order is therefore to allocate or push vertices, set them, and then call dirty once.
 */
#include <osg/LineWidth>
#include <osgEarth/LineDrawable>

namespace osgEarth {

LineDrawable::LineDrawable(GLenum mode)
  : mode_(mode),
    color_(1.f, 1.f, 1.f, 1.f),
    width_(1.f),
    vertices_(new osg::Vec3Array),
    colors_(new osg::Vec4Array(1)),
    primitive_(new osg::DrawArrays(mode, 0, 0))
{
  (*colors_)[0] = color_;
  setVertexArray(vertices_.get());
  // One colour serves all vertices, so setColor need only rewrite element 0.
  setColorArray(colors_.get(), osg::Array::BIND_OVERALL);
  addPrimitiveSet(primitive_.get());
  setUseDisplayList(false);
  setUseVertexBufferObjects(true);
  getOrCreateStateSet()->setAttributeAndModes(new osg::LineWidth(width_), osg::StateAttribute::ON);
}

void LineDrawable::setColor(const osg::Vec4& color)
{
  color_ = color;
  (*colors_)[0] = color;
  colors_->dirty();
}

void LineDrawable::setLineWidth(float width)
{
  width_ = width;
  // A state set holds one LineWidth, so the new attribute replaces the old.
  getOrCreateStateSet()->setAttributeAndModes(new osg::LineWidth(width), osg::StateAttribute::ON);
}

// Discards the previous points: all count vertices start at the origin.
void LineDrawable::allocate(unsigned count)
{
  vertices_->assign(count, osg::Vec3());
  vertices_->dirty();
}

// Does not grow the array; an index past the end is ignored.
void LineDrawable::setVertex(unsigned i, const osg::Vec3& vertex)
{
  if (i >= vertices_->size())
    return;
  (*vertices_)[i] = vertex;
  vertices_->dirty();
}

void LineDrawable::pushVertex(const osg::Vec3& vertex)
{
  vertices_->push_back(vertex);
  vertices_->dirty();
}

// Out of range yields a shared origin. The reference into the array may dangle once allocate or
// pushVertex makes it grow.
const osg::Vec3& LineDrawable::getVertex(unsigned i) const
{
  static const osg::Vec3 origin;
  return i < vertices_->size() ? (*vertices_)[i] : origin;
}

// Without this step, added vertices stay undrawn and the bounding volume used for culling stays
// that of the old points.
void LineDrawable::dirty()
{
  primitive_->setCount(static_cast<GLsizei>(vertices_->size()));
  primitive_->dirty();
  dirtyBound();
}

}
