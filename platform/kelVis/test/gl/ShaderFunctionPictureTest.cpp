// Models recoloured by the override colour and models lit through kelVis look the same under a shader
// function of the map library that changes nothing as without it.

#include <gtest/gtest.h>
#include <osg/Geometry>
#include <osgEarth/VirtualProgram>
#include <osgViewer/Viewer>
#include "kelVis/OverrideColor.h"
#include "kelVis/Utils.h"
#include "testing/Picture.h"

namespace {

// Three models side by side get 16 columns each, so the columns 8, 24 and 40 that the test reads
// lie in the middle of a model, away from its edges.
constexpr int kShaderWidth = 48;
constexpr int kShaderHeight = 16;
const osg::Vec3 kFacing(0.f, 0.f, 1.f);

/// A quad over [x0, x1] x [0, 1] facing the viewer, in one vertex colour.
osg::Geometry* quad(float x0, float x1, const osg::Vec4& color)
{
  auto* geometry = new osg::Geometry;
  auto* vertices = new osg::Vec3Array;
  for (const osg::Vec2& corner : {osg::Vec2(0.f, 0.f), osg::Vec2(1.f, 0.f), osg::Vec2(1.f, 1.f), osg::Vec2(0.f, 1.f)})
    vertices->push_back(osg::Vec3(x0 + corner.x() * (x1 - x0), corner.y(), 0.f));
  geometry->setVertexArray(vertices);
  geometry->setColorArray(new osg::Vec4Array(1, &color), osg::Array::BIND_OVERALL);
  geometry->setNormalArray(new osg::Vec3Array(1, &kFacing), osg::Array::BIND_OVERALL);
  geometry->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));
  return geometry;
}

}

TEST(ShaderFunctionPictureTest, OverrideColoursAndLightingAreDrawnAsWithoutTheFunction)
{
  osg::ref_ptr<osg::Group> root = new osg::Group;
  // Replaced, multiplied and lit, each under a group as a platform's model is.
  std::vector<osg::ref_ptr<kelVis::OverrideColor>> overrides;
  const std::pair<kelVis::OverrideColor::CombineMode, osg::Vec4> recolourings[] = {
    {kelVis::OverrideColor::REPLACE_COLOR, osg::Vec4(1.f, 0.f, 1.f, 1.f)},
    {kelVis::OverrideColor::MULTIPLY_COLOR, osg::Vec4(0.f, 1.f, 0.5f, 1.f)}};
  for (size_t i = 0; i < 3; ++i)
  {
    osg::ref_ptr<osg::Group> model = new osg::Group;
    model->addChild(quad(i / 3.f, (i + 1) / 3.f, osg::Vec4(0.8f, 0.4f, 0.6f, 1.f)));
    if (i < 2)
    {
      // Without lighting the drawn colour is just the vertex colour combined with the override,
      // which the exact comparisons below need.
      kelVis::setLighting(model->getOrCreateStateSet(), osg::StateAttribute::OFF);
      overrides.push_back(new kelVis::OverrideColor(model->getOrCreateStateSet()));
      overrides.back()->setColor(recolourings[i].second);
      overrides.back()->setCombineMode(recolourings[i].first);
    }
    else
      kelVis::setLighting(model->getOrCreateStateSet(), osg::StateAttribute::ON);
    root->addChild(model);
  }

  osg::ref_ptr<osgViewer::Viewer> viewer = new osgViewer::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  // One thread makes frame() draw before it returns, so the grabbed image is that of the frame
  // just asked for.
  viewer->setThreadingModel(osgViewer::Viewer::SingleThreaded);
  viewer->setUpViewInWindow(0, 0, kShaderWidth, kShaderHeight);
  osg::Camera* camera = viewer->getCamera();
  camera->setClearColor(osg::Vec4(0.f, 0.f, 0.f, 1.f));
  camera->setProjectionMatrixAsOrtho2D(0.0, 1.0, 0.0, 1.0);
  camera->setViewMatrix(osg::Matrix::identity());
  camera->setFinalDrawCallback(grabber);
  // A manipulator would overwrite the identity view matrix at each frame.
  viewer->setCameraManipulator(nullptr);
  viewer->setSceneData(root);
  viewer->realize();
  ASSERT_TRUE(viewer->isRealized()) << "no window: the test needs a display";

  // Draws a new frame and returns red, green and blue at the middle row of each model, in model
  // order; alpha is left out.
  auto picture = [&] {
    viewer->frame();
    std::vector<std::vector<int>> pixels;
    for (const int x : {8, 24, 40})
    {
      const unsigned char* p = grabber->image->data(x, kShaderHeight / 2);
      pixels.push_back({p[0], p[1], p[2]});
    }
    return pixels;
  };
  const std::vector<std::vector<int>> without = picture();
  EXPECT_EQ(without[0], (std::vector<int>{255, 0, 255})) << "replaced";
  // Vertex colour times override: 0.8 x 0, 0.4 x 1 and 0.6 x 0.5, times 255, give 0, 102 and 76.5.
  EXPECT_EQ(without[1], (std::vector<int>{0, 102, 76})) << "multiplied";
  // These numbers are the plain vertex colour times 255; a different pixel shows that lighting
  // took effect, so the comparison below does cover a lit model.
  EXPECT_NE(without[2], (std::vector<int>{204, 102, 153})) << "lit";

  // All three models inherit the function from the root's state set. It has to be added after the
  // first picture, which is the reference.
  osgEarth::VirtualProgram::getOrCreate(root->getOrCreateStateSet())
    ->setFunction({"none", "noChange", "void noChange(inout vec4 color) {}\n"});
  const std::vector<std::vector<int>> with = picture();
  // The tolerance of 2 leaves room for rounding, as with the 76.5 above.
  for (size_t i = 0; i < with.size(); ++i)
    for (size_t c = 0; c < 3; ++c)
      EXPECT_NEAR(with[i][c], without[i][c], 2) << "model " << i << ", component " << c;

  // Off again: the colours as drawn, with and without the function.
  overrides[0]->setCombineMode(kelVis::OverrideColor::OFF);
  // The first model was magenta until now; with its override off the vertex colour comes through,
  // while the function is still on the root.
  EXPECT_EQ(picture()[0], (std::vector<int>{204, 102, 153}));
}
