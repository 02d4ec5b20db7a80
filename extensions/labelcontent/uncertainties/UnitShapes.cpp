/*
 * Builds unit-sized geometry once, in the constructor, so that a transform above it can supply
 * size and direction. Circle, square and sphere measure 1 across and are centred on the origin.
 * The line, wedge and cone start at the origin and run along y to 1, where wedge and cone reach 1
 * to each side. Circles and squares come as a coarse and a fine level picked by size on screen.
 * Two render bins order the drawing, and setBin decides which of them a piece goes into.
 */
#include <cfloat>
#include <cmath>
#include <osg/Material>
#include <osg/PolygonMode>
#include <osg/Shape>
#include <osg/ShapeDrawable>
#include <osgEarth/LineDrawable>
#include <osgEarth/MaterialGL3>
#include <osgEarth/Registry>
#include <osgEarth/ShaderGenerator>
#include "extensions/labelcontent/uncertainties/UnitShapes.h"

namespace Orvane { namespace CustomUncertainties {

namespace {

const double HALF_PI = 1.5707963267948966;
const double TWO_PI = 6.283185307179586;
/// Coarse levels draw in the depth-sorted bin, fine levels in the two-pass bin.
const int DETAIL_BIN = 13;
const int TWO_PASS_BIN = 15;
const float LINE_WIDTH = 2.f;
/// Shapes smaller than this many pixels on screen are not drawn; from the next limit on, the fine level is.
const float SMALLEST_PIXELS = 2.f;
const float FINE_PIXELS = 5.f;
const unsigned COARSE_SEGMENTS = 3;
const unsigned FINE_SEGMENTS = 20;
/// The cone's angular and length steps.
const unsigned CONE_SLICES = 45;
const unsigned CONE_STACKS = 9;
/// The wedge's points along each side.
const unsigned WEDGE_STEPS = 10;

// Bin numbers set the drawing order, lowest first, so pieces in bin 13 are drawn before those in
// bin 15.
void setBin(osg::StateSet* state, bool twoPass)
{
  if (twoPass)
    state->setRenderBinDetails(TWO_PASS_BIN, "TwoPassAlphaRenderBin");
  else
    state->setRenderBinDetails(DETAIL_BIN, "DepthSortedBin");
}

osg::ref_ptr<osg::Vec4Array> overallColor(const osg::Vec4& color)
{
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(osg::Array::BIND_OVERALL);
  colors->push_back(color);
  return colors;
}

/// Dynamic geometry drawn from vertex buffer objects, coloured as a whole.
void setDynamicBuffers(osg::Geometry* geometry, const osg::Vec4& color)
{
  geometry->setColorArray(overallColor(color).get(), osg::Array::BIND_OVERALL);
  geometry->setDataVariance(osg::Object::DYNAMIC);
  // A display list would bake in the vertices of geometry marked as dynamic, so lists are off and
  // buffer objects are used.
  geometry->setUseDisplayList(false);
  geometry->setUseVertexBufferObjects(true);
}

// Returns the line without vertices; the callers add them and then call dirty() so that they are
// taken up.
osg::ref_ptr<osgEarth::LineDrawable> newLine(GLenum mode, const char* name, bool twoPass, const osg::Vec4& color)
{
  osg::ref_ptr<osgEarth::LineDrawable> line = new osgEarth::LineDrawable(mode);
  line->setName(name);
  setBin(line->getOrCreateStateSet(), twoPass);
  line->setColor(color);
  line->setLineWidth(LINE_WIDTH);
  return line;
}

/// A level of detail by pixel size with the coarse child from 2 to 5 pixels and the fine one above.
osg::ref_ptr<osg::LOD> newLod(const char* name, osg::Node* coarse, osg::Node* fine)
{
  osg::ref_ptr<osg::LOD> lod = new osg::LOD;
  lod->setName(name);
  lod->setRangeMode(osg::LOD::PIXEL_SIZE_ON_SCREEN);
  // The two ranges share the limit of 5, and LOD treats an upper limit as exclusive, so exactly
  // one child is drawn from 2 pixels on.
  lod->addChild(coarse, SMALLEST_PIXELS, FINE_PIXELS);
  lod->addChild(fine, FINE_PIXELS, FLT_MAX);
  return lod;
}

/// The rim point i of `segments` per quadrant, counter-clockwise from (0.5, 0, 0).
osg::Vec3 rimPoint(unsigned i, unsigned segments)
{
  // Only the angle within the quadrant is computed; the other quadrants swap and negate c and s,
  // so all four match exactly. With 3 segments, i = 4 gives quadrant 1 and a = 30 degrees, hence
  // (-0.25, 0.433, 0), which lies at 120 degrees. segments must not be 0, as it is a divisor.
  const unsigned quadrant = i / segments;
  const double a = HALF_PI * (i % segments) / segments;
  const double c = 0.5 * std::cos(a);
  const double s = 0.5 * std::sin(a);
  switch (quadrant)
  {
  case 0: return osg::Vec3(c, s, 0);
  case 1: return osg::Vec3(-s, c, 0);
  case 2: return osg::Vec3(-c, -s, 0);
  default: return osg::Vec3(s, -c, 0);
  }
}

/// A unit-scaled sphere of radius 1 under a transform that halves it.
osg::ref_ptr<osg::MatrixTransform> newSphere(osg::ShapeDrawable*& drawable)
{
  // The diameter becomes 1, the same as the unit circle's. The transform holds the reference to
  // the drawable, so the pointer handed back is good only while the transform is kept.
  osg::ref_ptr<osg::MatrixTransform> transform = new osg::MatrixTransform(osg::Matrix::scale(0.5, 0.5, 0.5));
  drawable = new osg::ShapeDrawable(new osg::Sphere(osg::Vec3(0, 0, 0), 1.f));
  transform->addChild(drawable);
  return transform;
}

}

UncertaintyLineShapes::UncertaintyLineShapes(osg::Node* triangle, osgEarth::LineDrawable* line,
  osgEarth::LineDrawable* outline, osg::Node* cone)
  : triangle_(triangle),
    line_(line),
    outline_(outline),
    cone_(cone)
{
}

UncertaintyLineShapes::~UncertaintyLineShapes()
{
  cone_ = nullptr;
  outline_ = nullptr;
  line_ = nullptr;
  triangle_ = nullptr;
}

UnitShapes::UnitShapes()
{
  buildUnitCircleLod_();
  buildUnitSquareLod_();
  buildUncertaintyLineShapes();
  buildUnitSphere_();
}

osg::ref_ptr<osg::Geometry> UnitShapes::buildUnitCircle(unsigned segments, bool twoPass)
{
  osg::ref_ptr<osg::Geometry> circle = new osg::Geometry;
  circle->setName("Error Ellipse");
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  // Centre, 4 * segments rim points and the closing point: 14 vertices for the coarse circle, 82
  // for the fine one.
  vertices->reserve(4 * segments + 2);
  vertices->push_back(osg::Vec3(0, 0, 0));
  for (unsigned i = 0; i < 4 * segments; ++i)
    vertices->push_back(rimPoint(i, segments));
  // A fan does not close by itself; without the first rim point repeated, the last slice would be
  // missing.
  vertices->push_back((*vertices)[1]);
  circle->setVertexArray(vertices.get());
  setDynamicBuffers(circle.get(), osg::Vec4(1, 1, 1, 1));
  setBin(circle->getOrCreateStateSet(), twoPass);
  circle->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(vertices->size())));
  // A flat shape has its front on one side only, so with culling on it could vanish when seen from
  // the other.
  circle->getOrCreateStateSet()->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
  return circle;
}

osg::ref_ptr<osgEarth::LineDrawable> UnitShapes::buildUnitCircleOutline(unsigned segments, bool twoPass)
{
  // GL_LINE_LOOP joins the last vertex to the first, so unlike the fan the outline needs no
  // repeated point.
  osg::ref_ptr<osgEarth::LineDrawable> outline = newLine(GL_LINE_LOOP, "Error Ellipse Outline", twoPass, osg::Vec4(1, 1, 1, 1));
  outline->allocate(4 * segments);
  for (unsigned i = 0; i < 4 * segments; ++i)
    outline->setVertex(i, rimPoint(i, segments));
  outline->dirty();
  return outline;
}

void UnitShapes::buildUnitCircleLod_()
{
  circleLod_ = newLod("Circle LOD Node", buildUnitCircle(COARSE_SEGMENTS, false).get(),
    buildUnitCircle(FINE_SEGMENTS, true).get());
  circleOutlineLod_ = newLod("Outline LOD Node", buildUnitCircleOutline(COARSE_SEGMENTS, false).get(),
    buildUnitCircleOutline(FINE_SEGMENTS, true).get());
}

osg::ref_ptr<osg::Geometry> UnitShapes::buildUnitSquare(bool twoPass)
{
  osg::ref_ptr<osg::Geometry> square = new osg::Geometry;
  square->setName("Error Square");
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  // The centre, the four corners counter-clockwise and the first corner again: six vertices, to
  // match the fixed count given to DrawArrays below.
  for (const osg::Vec3& v : {osg::Vec3(0, 0, 0), osg::Vec3(0.5, 0.5, 0), osg::Vec3(-0.5, 0.5, 0), osg::Vec3(-0.5, -0.5, 0),
         osg::Vec3(0.5, -0.5, 0), osg::Vec3(0.5, 0.5, 0)})
    vertices->push_back(v);
  square->setVertexArray(vertices.get());
  setDynamicBuffers(square.get(), osg::Vec4(1, 1, 1, 1));
  setBin(square->getOrCreateStateSet(), twoPass);
  square->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_FAN, 0, 6));
  square->getOrCreateStateSet()->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
  return square;
}

osg::ref_ptr<osgEarth::LineDrawable> UnitShapes::buildUnitSquareOutline(bool twoPass)
{
  osg::ref_ptr<osgEarth::LineDrawable> outline = newLine(GL_LINE_LOOP, "Error Square Outline", twoPass, osg::Vec4(1, 1, 1, 1));
  for (const osg::Vec3& v : {osg::Vec3(0.5, 0.5, 0), osg::Vec3(-0.5, 0.5, 0), osg::Vec3(-0.5, -0.5, 0), osg::Vec3(0.5, -0.5, 0)})
    outline->pushVertex(v);
  outline->dirty();
  return outline;
}

void UnitShapes::buildUnitSquareLod_()
{
  // A square gains nothing from a finer mesh: both levels have the same corners and differ only in
  // their render bin.
  squareLod_ = newLod("Square LOD Node", buildUnitSquare(false).get(), buildUnitSquare(true).get());
  squareOutlineLod_ = newLod("Square Outline LOD Node", buildUnitSquareOutline(false).get(),
    buildUnitSquareOutline(true).get());
}

void UnitShapes::buildUnitSphere_()
{
  osg::ref_ptr<osgEarth::MaterialGL3> material = new osgEarth::MaterialGL3;
  material->setAmbient(osg::Material::FRONT_AND_BACK, osg::Vec4(1, 1, 1, 1));
  material->setDiffuse(osg::Material::FRONT_AND_BACK, osg::Vec4(1, 1, 1, 1));
  material->setSpecular(osg::Material::FRONT_AND_BACK, osg::Vec4(1, 1, 1, 1));
  material->setEmission(osg::Material::FRONT_AND_BACK, osg::Vec4(0.1f, 0.1f, 0.1f, 1));
  material->setShininess(osg::Material::FRONT_AND_BACK, 20.f);
  const osgEarth::ShaderGenerator* generator = osgEarth::Registry::instance()->getShaderGenerator();

  osg::ShapeDrawable* solid = nullptr;
  sphere_ = newSphere(solid);
  osg::StateSet* solidState = solid->getOrCreateStateSet();
  setBin(solidState, true);
  solidState->setAttributeAndModes(material.get(), osg::StateAttribute::ON);
  // Runs after the bin and the material are set, because the generator makes shaders from the
  // state it finds.
  generator->run(solid, "ShaderGenerator");

  osg::ShapeDrawable* wire = nullptr;
  sphereOutline_ = newSphere(wire);
  osg::StateSet* wireState = wire->getOrCreateStateSet();
  setBin(wireState, true);
  wireState->setAttributeAndModes(new osg::PolygonMode(osg::PolygonMode::FRONT_AND_BACK, osg::PolygonMode::LINE),
    osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
  wireState->setAttributeAndModes(material.get(), osg::StateAttribute::ON);
  generator->run(wire, "ShaderGenerator");
}

// The surface is a tip fan, eight strips and a base fan in one vertex array: 47 + 8 * 92 + 47 =
// 830 vertices. Face culling is not turned off here as it is for the flat shapes, so the winding
// of each part has to keep its front outwards.
osg::ref_ptr<osg::Geometry> UnitShapes::buildUncertaintyCone()
{
  osg::ref_ptr<osg::Geometry> cone = new osg::Geometry;
  cone->setName("Cone");
  setBin(cone->getOrCreateStateSet(), true);
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  const double step = 1.0 / CONE_STACKS;
  // Gives a point on the circle of radius r at y = r, so the cone is as wide to each side as it is
  // long. A sign of -1 runs the circle the other way round.
  auto ring = [](double r, unsigned k, double sign) {
    const double theta = TWO_PI * k / CONE_SLICES;
    return osg::Vec3(r * std::cos(theta), r, sign * r * std::sin(theta));
  };

  // The tip: a fan from the apex to the first ring.
  vertices->push_back(osg::Vec3(0, 0, 0));
  for (unsigned k = 0; k < CONE_SLICES; ++k)
    vertices->push_back(ring(step, k, 1.0));
  vertices->push_back((*vertices)[1]);
  cone->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_FAN, 0, CONE_SLICES + 2));

  // The mantle: one strip between each pair of following rings.
  for (unsigned j = 1; j < CONE_STACKS; ++j)
  {
    // The strip's start in the shared array is needed twice: for its DrawArrays, and to repeat its
    // first two vertices, which closes the seam.
    const GLint first = static_cast<GLint>(vertices->size());
    for (unsigned k = 0; k < CONE_SLICES; ++k)
    {
      vertices->push_back(ring(j * step, k, 1.0));
      vertices->push_back(ring((j + 1) * step, k, 1.0));
    }
    vertices->push_back((*vertices)[first]);
    vertices->push_back((*vertices)[first + 1]);
    cone->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_STRIP, first, 2 * CONE_SLICES + 2));
  }

  // The base: a fan at y = 1 round the rim the other way, so that it faces outwards.
  const GLint base = static_cast<GLint>(vertices->size());
  vertices->push_back(osg::Vec3(0, 1, 0));
  for (unsigned k = 0; k < CONE_SLICES; ++k)
    vertices->push_back(ring(1.0, k, -1.0));
  vertices->push_back((*vertices)[base + 1]);
  cone->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_FAN, base, CONE_SLICES + 2));

  cone->setVertexArray(vertices.get());
  setDynamicBuffers(cone.get(), osg::Vec4(1, 1, 1, 0.35f));
  return cone;
}

void UnitShapes::buildUncertaintyLineShapes()
{
  // An existing set is kept, so a further call neither rebuilds nor replaces the shapes.
  if (lineShapes_.valid())
    return;
  osg::ref_ptr<osgEarth::LineDrawable> line = newLine(GL_LINE_STRIP, "Uncertainty Line", false, osg::Vec4(1, 1, 1, 1));
  line->pushVertex(osg::Vec3(0, 0, 0));
  osg::ref_ptr<osgEarth::LineDrawable> outline = newLine(GL_LINE_LOOP, "Uncertainty Outline", false, osg::Vec4(1, 1, 1, 0.6f));
  outline->allocate(2 * WEDGE_STEPS + 1);
  osg::ref_ptr<osg::Vec3Array> wedge = new osg::Vec3Array;
  wedge->push_back(osg::Vec3(0, 0, 0));
  osg::ref_ptr<osg::DrawElementsUInt> indices = new osg::DrawElementsUInt(GL_TRIANGLE_STRIP);
  indices->push_back(0);
  // Step b puts its right point at wedge index 2b - 1 and its left one at 2b, so the strip zigzags
  // up from the apex at index 0. The outline takes the right side in slots 1 to 10 and the left
  // side in slots 20 down to 11, so that the loop goes up one side and back down the other. For b
  // = 3, t is 0.3, the wedge indices are 5 and 6, and the outline slots are 3 and 18.
  for (unsigned b = 1; b <= WEDGE_STEPS; ++b)
  {
    const double t = 0.1 * b;
    wedge->push_back(osg::Vec3(t, t, 0));
    indices->push_back(2 * b - 1);
    outline->setVertex(b, osg::Vec3(t, t, 0));
    wedge->push_back(osg::Vec3(-t, t, 0));
    indices->push_back(2 * b);
    outline->setVertex(2 * WEDGE_STEPS + 1 - b, osg::Vec3(-t, t, 0));
    line->pushVertex(osg::Vec3(0, t, 0));
  }
  line->dirty();
  outline->dirty();

  osg::ref_ptr<osg::Geometry> triangle = new osg::Geometry;
  triangle->setName("Uncertainty Line Triangle");
  setBin(triangle->getOrCreateStateSet(), true);
  triangle->getOrCreateStateSet()->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
  triangle->setVertexArray(wedge.get());
  triangle->setUseVertexBufferObjects(true);
  triangle->addPrimitiveSet(indices.get());
  triangle->setColorArray(overallColor(osg::Vec4(1, 1, 1, 0.35f)).get(), osg::Array::BIND_OVERALL);

  lineShapes_ = new UncertaintyLineShapes(triangle.get(), line.get(), outline.get(), buildUncertaintyCone().get());
}

} }
