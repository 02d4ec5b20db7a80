#pragma once

#include <osg/Geometry>
#include <osg/LOD>
#include <osg/MatrixTransform>
#include <osg/Referenced>
#include <osg/ref_ptr>

namespace osgEarth { class LineDrawable; }

namespace Orvane { namespace CustomUncertainties {

/// The pieces of an uncertainty line, shared by every line shape: the filled
/// wedge, the centre line, the wedge's outline and the cone, each reaching 1
/// along +y from the origin. Any of them may be null.
class UncertaintyLineShapes : public osg::Referenced
{
public:
  UncertaintyLineShapes(osg::Node* triangle, osgEarth::LineDrawable* line, osgEarth::LineDrawable* outline, osg::Node* cone);

  osg::Node* triangle() const { return triangle_.get(); }
  osgEarth::LineDrawable* line() const { return line_.get(); }
  osgEarth::LineDrawable* outline() const { return outline_.get(); }
  osg::Node* cone() const { return cone_.get(); }

protected:
  ~UncertaintyLineShapes() override;

private:
  osg::ref_ptr<osg::Node> triangle_;
  osg::ref_ptr<osgEarth::LineDrawable> line_;
  osg::ref_ptr<osgEarth::LineDrawable> outline_;
  osg::ref_ptr<osg::Node> cone_;
};

/// The unit-sized prototypes that the uncertainty shapes place, scale and
/// colour: circles, squares and spheres 1 across centred on the origin (in the
/// x-y plane but for the spheres), and the line pieces from the origin to 1
/// along +y. Built once and shared by every shape.
class UnitShapes
{
public:
  /// Builds the circle and square levels of detail, the line pieces and the spheres, in that order.
  UnitShapes();

  osg::LOD* circleLod() const { return circleLod_.get(); }
  osg::LOD* circleOutlineLod() const { return circleOutlineLod_.get(); }
  osg::LOD* squareLod() const { return squareLod_.get(); }
  osg::LOD* squareOutlineLod() const { return squareOutlineLod_.get(); }
  osg::MatrixTransform* sphere() const { return sphere_.get(); }
  osg::MatrixTransform* sphereOutline() const { return sphereOutline_.get(); }
  UncertaintyLineShapes* lineShapes() const { return lineShapes_.get(); }

  /// A filled circle of `segments` points per quadrant: a fan from the centre
  /// round the rim counter-clockwise from (0.5, 0, 0), closed by the first rim
  /// point again; in the two-pass bin when `twoPass`, else the depth-sorted bin.
  static osg::ref_ptr<osg::Geometry> buildUnitCircle(unsigned segments, bool twoPass);
  /// The rim of that circle as a line loop of 4 × `segments` points.
  static osg::ref_ptr<osgEarth::LineDrawable> buildUnitCircleOutline(unsigned segments, bool twoPass);
  /// A filled square of half-width 0.5 as a fan from its centre.
  static osg::ref_ptr<osg::Geometry> buildUnitSquare(bool twoPass);
  /// The square's outline as a line loop of its four corners.
  static osg::ref_ptr<osgEarth::LineDrawable> buildUnitSquareOutline(bool twoPass);
  /// The surface of a closed cone with its apex at the origin, its axis along
  /// +y, length 1 and a 45-degree half-angle, in the two-pass bin.
  static osg::ref_ptr<osg::Geometry> buildUncertaintyCone();

  /// Builds the line pieces unless they are built already.
  void buildUncertaintyLineShapes();

private:
  void buildUnitCircleLod_();
  void buildUnitSquareLod_();
  void buildUnitSphere_();

  osg::ref_ptr<osg::LOD> circleLod_;
  osg::ref_ptr<osg::LOD> circleOutlineLod_;
  osg::ref_ptr<osg::LOD> squareLod_;
  osg::ref_ptr<osg::LOD> squareOutlineLod_;
  osg::ref_ptr<osg::MatrixTransform> sphere_;
  osg::ref_ptr<osg::MatrixTransform> sphereOutline_;
  osg::ref_ptr<UncertaintyLineShapes> lineShapes_;
};

} }
