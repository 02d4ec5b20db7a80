#include "kelUtil/GogObject.h"

#include <osg/CoordinateSystemNode>
#include <osg/Program>
#include <osg/Shader>
#include <osg/Uniform>
#include "kelVis/Math.h"

namespace kelUtil
{

namespace
{

/// How far below the WGS-84 ellipsoid the earth that hides shapes lies: nothing drawn lies deeper
/// than the deepest ocean trench, so shapes below sea level stay in sight.
const double kOccluderDepth = 11000.0;

// Each fragment's line of sight is cut with the earth, scaled to a unit sphere: the fragment is
// dropped when the earth lies between it and the eye. The eye and the point are taken in earth
// coordinates from the view matrix's inverse, which the viewer gives every camera.
const char* const occlusionVertexShader =
  "#version 120\n"
  "uniform mat4 osg_ViewMatrixInverse;\n"
  "uniform vec3 gogEarthScale;\n"
  "varying vec3 gogEye;\n"
  "varying vec3 gogPoint;\n"
  "void main()\n"
  "{\n"
  "  vec4 eyeSpace = gl_ModelViewMatrix * gl_Vertex;\n"
  "  gogPoint = (osg_ViewMatrixInverse * eyeSpace).xyz * gogEarthScale;\n"
  "  gogEye = osg_ViewMatrixInverse[3].xyz * gogEarthScale;\n"
  "  gl_FrontColor = gl_Color;\n"
  "  gl_Position = gl_ProjectionMatrix * eyeSpace;\n"
  "}\n";

// Only what lies beyond the horizon plane (p . e < 1 for the unit sphere) can be hidden, so a
// straight line between two points in sight, which dips into the earth, stays whole. The sight is
// eye + t (point - eye) for t from 0 to 1; with the eye outside the earth (c > 0) it enters the
// earth at the smaller root t = (-b - sqrt(b^2 - a c)) / a, which lies before the point when it is
// below 1 and ahead of the eye when b < 0.
const char* const occlusionFragmentShader =
  "#version 120\n"
  "varying vec3 gogEye;\n"
  "varying vec3 gogPoint;\n"
  "void main()\n"
  "{\n"
  "  vec3 sight = gogPoint - gogEye;\n"
  "  float a = dot(sight, sight);\n"
  "  float b = dot(gogEye, sight);\n"
  "  float c = dot(gogEye, gogEye) - 1.0;\n"
  "  float discriminant = b * b - a * c;\n"
  "  if (c > 0.0 && dot(gogPoint, gogEye) < 1.0 && b < 0.0 && discriminant > 0.0 && -b - sqrt(discriminant) < a)\n"
  "    discard;\n"
  "  gl_FragColor = gl_Color;\n"
  "}\n";

/// Hides what the state set draws where the earth stands between it and the eye.
void hideBehindTheEarth(osg::StateSet* state)
{
  osg::ref_ptr<osg::Program> program = new osg::Program;
  program->setName("GOG earth occlusion");
  program->addShader(new osg::Shader(osg::Shader::VERTEX, occlusionVertexShader));
  program->addShader(new osg::Shader(osg::Shader::FRAGMENT, occlusionFragmentShader));
  state->setAttributeAndModes(program.get());
  const float equator = static_cast<float>(1.0 / (osg::WGS_84_RADIUS_EQUATOR - kOccluderDepth));
  const float pole = static_cast<float>(1.0 / (osg::WGS_84_RADIUS_POLAR - kOccluderDepth));
  state->addUniform(new osg::Uniform("gogEarthScale", osg::Vec3f(equator, equator, pole)));
}

}

GogObject::GogObject(const std::string& fileName, uint64_t hostId, const std::vector<GogShape>& shapes)
  : fileName_(fileName), hostId_(hostId), node_(new osg::Switch)
{
  node_->setName(fileName);
  hideBehindTheEarth(node_->getOrCreateStateSet());
  for (const GogShape& shape : shapes)
  {
    shapes_.push_back(std::make_shared<kelVis::GOG::GogNodeInterface>(shape, hostId_ != 0 && shape.relative));
    node_->addChild(shapes_.back()->osgNode(), true);
  }
}

void GogObject::followHost(const osg::Vec3d& ecef, const osg::Vec3d& orientation)
{
  double angles[3];
  for (int i = 0; i < 3; ++i)
    angles[i] = (follow_[i] ? orientation[i] : 0.0) + osg::DegreesToRadians(offsets_[i]);
  const osg::Matrixd frame =
    osg::Matrixd::rotate(kelVis::Math::eulerRadToQuat(angles[0], angles[1], angles[2])) * kelVis::Math::localToWorld(ecef);
  for (const std::shared_ptr<kelVis::GOG::GogNodeInterface>& shape : shapes_)
    shape->setHostFrame(frame);
}

GogObject::~GogObject() = default;

void GogObject::setVisible(bool visible)
{
  if (visible)
    node_->setAllChildrenOn();
  else
    node_->setAllChildrenOff();
}

bool GogObject::isVisible() const
{
  return node_->getNumChildren() == 0 ? node_->getNewChildDefaultValue() : node_->getValue(0);
}

void GogObject::setLineColor(const osg::Vec4f& color)
{
  for (const std::shared_ptr<kelVis::GOG::GogNodeInterface>& shape : shapes_)
    shape->setLineColor(color);
}

void GogObject::setFillColor(const osg::Vec4f& color)
{
  for (const std::shared_ptr<kelVis::GOG::GogNodeInterface>& shape : shapes_)
    shape->setFillColor(color);
}

int GogObject::setOrientationOffsets(bool followYaw, bool followPitch, bool followRoll, const osg::Vec3d& offsets)
{
  follow_[0] = followYaw;
  follow_[1] = followPitch;
  follow_[2] = followRoll;
  offsets_ = offsets;
  return 0;
}

int GogObject::getOrientationOffsets(bool& followYaw, bool& followPitch, bool& followRoll, osg::Vec3d& offsets) const
{
  followYaw = follow_[0];
  followPitch = follow_[1];
  followRoll = follow_[2];
  offsets = offsets_;
  return 0;
}

void GogObject::serialize(std::ostream& out) const
{
  for (const std::shared_ptr<kelVis::GOG::GogNodeInterface>& shape : shapes_)
    shape->shape().write(out);
}

}
