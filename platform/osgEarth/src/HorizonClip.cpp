#include <osgEarth/HorizonClip>

#include <osg/CoordinateSystemNode>
#include <osg/Program>
#include <osg/Shader>
#include <osg/StateSet>
#include <osg/Uniform>

namespace osgEarth {

namespace {

const char* const kProgramName = "horizon clip";
const char* const kScaleUniform = "oeHorizonClipScale";

/// How far below the WGS-84 ellipsoid the earth that hides lies: nothing drawn lies deeper than the
/// deepest ocean trench.
const double kOccluderDepth = 11000.0;

// Each fragment's line of sight is cut with the earth, scaled to a unit sphere: the fragment is dropped
// when the earth lies between it and the eye. The eye and the point are taken in earth coordinates from
// the view matrix's inverse, which the viewer gives every camera.
const char* const kVertexShader =
  "#version 120\n"
  "uniform mat4 osg_ViewMatrixInverse;\n"
  "uniform vec3 oeHorizonClipScale;\n"
  "varying vec3 oeHorizonClipEye;\n"
  "varying vec3 oeHorizonClipPoint;\n"
  "void main()\n"
  "{\n"
  "  vec4 eyeSpace = gl_ModelViewMatrix * gl_Vertex;\n"
  "  oeHorizonClipPoint = (osg_ViewMatrixInverse * eyeSpace).xyz * oeHorizonClipScale;\n"
  "  oeHorizonClipEye = osg_ViewMatrixInverse[3].xyz * oeHorizonClipScale;\n"
  "  gl_FrontColor = gl_Color;\n"
  "  gl_Position = gl_ProjectionMatrix * eyeSpace;\n"
  "}\n";

// Only what lies beyond the horizon plane (p . e < 1 for the unit sphere) can be hidden. The sight is
// eye + t (point - eye) for t from 0 to 1; with the eye outside the earth (c > 0) it enters the earth at
// the smaller root t = (-b - sqrt(b^2 - a c)) / a, which lies before the point when it is below 1 and
// ahead of the eye when b < 0.
const char* const kFragmentShader =
  "#version 120\n"
  "varying vec3 oeHorizonClipEye;\n"
  "varying vec3 oeHorizonClipPoint;\n"
  "void main()\n"
  "{\n"
  "  vec3 sight = oeHorizonClipPoint - oeHorizonClipEye;\n"
  "  float a = dot(sight, sight);\n"
  "  float b = dot(oeHorizonClipEye, sight);\n"
  "  float c = dot(oeHorizonClipEye, oeHorizonClipEye) - 1.0;\n"
  "  float discriminant = b * b - a * c;\n"
  "  if (c > 0.0 && dot(oeHorizonClipPoint, oeHorizonClipEye) < 1.0 && b < 0.0 && discriminant > 0.0 &&\n"
  "      -b - sqrt(discriminant) < a)\n"
  "    discard;\n"
  "  gl_FragColor = gl_Color;\n"
  "}\n";

const osg::Program* programOf(const osg::StateSet* state)
{
  const auto* program = dynamic_cast<const osg::Program*>(state->getAttribute(osg::StateAttribute::PROGRAM));
  return program && program->getName() == kProgramName ? program : nullptr;
}

}

void HorizonClip::apply(osg::StateSet* state)
{
  if (!state || isApplied(state))
    return;
  osg::ref_ptr<osg::Program> program = new osg::Program;
  program->setName(kProgramName);
  program->addShader(new osg::Shader(osg::Shader::VERTEX, kVertexShader));
  program->addShader(new osg::Shader(osg::Shader::FRAGMENT, kFragmentShader));
  state->setAttributeAndModes(program.get());
  const float equator = static_cast<float>(1.0 / (osg::WGS_84_RADIUS_EQUATOR - kOccluderDepth));
  const float pole = static_cast<float>(1.0 / (osg::WGS_84_RADIUS_POLAR - kOccluderDepth));
  state->addUniform(new osg::Uniform(kScaleUniform, osg::Vec3f(equator, equator, pole)));
}

void HorizonClip::remove(osg::StateSet* state)
{
  if (!state || !isApplied(state))
    return;
  state->removeAttribute(osg::StateAttribute::PROGRAM);
  state->removeUniform(kScaleUniform);
}

bool HorizonClip::isApplied(const osg::StateSet* state)
{
  return state && programOf(state) != nullptr;
}

}
