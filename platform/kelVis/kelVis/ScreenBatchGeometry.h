#pragma once

#include <vector>
#include <osg/Geometry>
#include <osg/Vec2f>
#include <osg/Vec3d>
#include <osg/Vec4f>
#include <osg/ref_ptr>

namespace kelVis {

/// Many small things drawn as one: each vertex is a world position (ECEF metres, kept in double)
/// moved by an offset in pixels on the screen, with its colour and texture coordinate. At each draw
/// the vertices are placed in the camera's eye space in double precision, so that nothing jitters
/// however near the camera is, and the pixel offsets keep their size at any distance. It is filled
/// again whenever what it shows changes (`clear`, `add`…, `finish`). Its bounds are those of its
/// world positions; it is never culled, and picked by nothing (what it draws is picked by position).
class ScreenBatchGeometry : public osg::Geometry
{
public:
  /// Draws its vertices as independent primitives of `mode` (GL_POINTS, GL_LINES or GL_TRIANGLES).
  explicit ScreenBatchGeometry(GLenum mode);

  void clear();
  void add(const osg::Vec3d& position, const osg::Vec2f& pixels, const osg::Vec4f& color,
    const osg::Vec2f& texCoord = osg::Vec2f());
  /// Ends a filling: the next draw shows what was added.
  void finish();

  /// The number of vertices drawn.
  size_t size() const { return positions_.size(); }
  const std::vector<osg::Vec3d>& positions() const { return positions_; }
  const osg::Vec4Array* colors() const { return colors_.get(); }

  void drawImplementation(osg::RenderInfo& renderInfo) const override;
  osg::BoundingBox computeBoundingBox() const override;
  void accept(osg::PrimitiveFunctor&) const override {}
  void accept(osg::PrimitiveIndexFunctor&) const override {}

protected:
  ~ScreenBatchGeometry() override;

private:
  std::vector<osg::Vec3d> positions_;
  std::vector<osg::Vec2f> pixels_;
  osg::ref_ptr<osg::Vec3Array> eyeVertices_;
  osg::ref_ptr<osg::Vec4Array> colors_;
  osg::ref_ptr<osg::Vec2Array> texCoords_;
  osg::ref_ptr<osg::DrawArrays> primitives_;
};

}
