#include "kelVis/ScreenBatchGeometry.h"

#include <osg/State>
#include <osg/Viewport>

namespace kelVis {

ScreenBatchGeometry::ScreenBatchGeometry(GLenum mode)
  : eyeVertices_(new osg::Vec3Array),
    colors_(new osg::Vec4Array),
    texCoords_(new osg::Vec2Array),
    primitives_(new osg::DrawArrays(mode, 0, 0))
{
  setDataVariance(osg::Object::DYNAMIC);
  // The eye-space vertices change at every draw: client arrays, read as drawn.
  setUseDisplayList(false);
  setUseVertexBufferObjects(false);
  // What is drawn has a size on the screen that its world bounds do not have: never culled small.
  setCullingActive(false);
  setVertexArray(eyeVertices_);
  setColorArray(colors_, osg::Array::BIND_PER_VERTEX);
  setTexCoordArray(0, texCoords_, osg::Array::BIND_PER_VERTEX);
  addPrimitiveSet(primitives_);
}

ScreenBatchGeometry::~ScreenBatchGeometry() = default;

void ScreenBatchGeometry::clear()
{
  positions_.clear();
  pixels_.clear();
  colors_->clear();
  texCoords_->clear();
}

void ScreenBatchGeometry::add(const osg::Vec3d& position, const osg::Vec2f& pixels, const osg::Vec4f& color,
  const osg::Vec2f& texCoord)
{
  positions_.push_back(position);
  pixels_.push_back(pixels);
  colors_->push_back(color);
  texCoords_->push_back(texCoord);
}

void ScreenBatchGeometry::finish()
{
  eyeVertices_->resize(positions_.size());
  colors_->dirty();
  texCoords_->dirty();
  primitives_->setCount(static_cast<GLsizei>(positions_.size()));
  primitives_->dirty();
  dirtyBound();
}

void ScreenBatchGeometry::drawImplementation(osg::RenderInfo& renderInfo) const
{
  if (positions_.empty())
    return;
  osg::State& state = *renderInfo.getState();
  const osg::Matrixd& modelView = state.getModelViewMatrix();
  const osg::Matrixd& projection = state.getProjectionMatrix();
  const osg::Viewport* viewport = state.getCurrentViewport();
  if (!viewport || viewport->width() <= 0.0 || viewport->height() <= 0.0)
    return;
  // Eye-space size of a pixel at unit depth (perspective) or at any depth (orthographic).
  const bool perspective = projection(3, 3) == 0.0;
  const double pixelX = 2.0 / (projection(0, 0) * viewport->width());
  const double pixelY = 2.0 / (projection(1, 1) * viewport->height());
  osg::Vec3Array& eye = *eyeVertices_;
  for (size_t i = 0; i < positions_.size(); ++i)
  {
    const osg::Vec3d at = positions_[i] * modelView;
    const double depth = perspective ? -at.z() : 1.0;
    eye[i].set(static_cast<float>(at.x() + pixels_[i].x() * pixelX * depth),
      static_cast<float>(at.y() + pixels_[i].y() * pixelY * depth), static_cast<float>(at.z()));
  }
  eye.dirty();
  const osg::ref_ptr<const osg::RefMatrix> saved = static_cast<const osg::RefMatrix*>(&modelView);
  state.applyModelViewMatrix(osg::Matrix::identity());
  osg::Geometry::drawImplementation(renderInfo);
  state.applyModelViewMatrix(saved.get());
}

osg::BoundingBox ScreenBatchGeometry::computeBoundingBox() const
{
  osg::BoundingBox box;
  for (const osg::Vec3d& position : positions_)
    box.expandBy(position);
  return box;
}

}
