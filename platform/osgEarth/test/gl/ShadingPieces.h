#pragma once

// Small pieces of geometry and texture for the shading picture tests, and the viewer that draws them.

#include <algorithm>
#include <vector>
#include <osg/Geometry>
#include <osg/Texture2D>
#include <osgViewer/Viewer>
#include "testing/Picture.h"

namespace shadingTest {

/// The size of the window the pieces are drawn in, in pixels.
constexpr int kWidth = 64;
constexpr int kHeight = 32;

/// A quad over [x0, x1] x [0, 1] in one vertex colour, with texture coordinates from 0 to 1.
inline osg::Geometry* quad(float x0, float x1, const osg::Vec4& color)
{
  auto* geometry = new osg::Geometry;
  auto* vertices = new osg::Vec3Array;
  auto* texCoords = new osg::Vec2Array;
  for (const osg::Vec2& corner : {osg::Vec2(0.f, 0.f), osg::Vec2(1.f, 0.f), osg::Vec2(1.f, 1.f), osg::Vec2(0.f, 1.f)})
  {
    vertices->push_back(osg::Vec3(x0 + corner.x() * (x1 - x0), corner.y(), 0.f));
    texCoords->push_back(corner);
  }
  auto* colors = new osg::Vec4Array;
  colors->push_back(color);
  geometry->setVertexArray(vertices);
  geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
  geometry->setTexCoordArray(0, texCoords);
  geometry->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));
  return geometry;
}

/// A texture of two texels side by side, blue then yellow.
inline osg::Texture2D* twoTexels()
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  const unsigned char texels[] = {0, 0, 255, 255, 255, 255, 0, 255};
  std::copy(texels, texels + sizeof texels, image->data());
  auto* texture = new osg::Texture2D(image.get());
  texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::NEAREST);
  texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::NEAREST);
  return texture;
}

/// A single-threaded viewer of a kWidth x kHeight window showing [0, 1] x [0, 1] of the scene, cleared to
/// the colour; the grabber reads its picture after each frame. Realized: the caller checks isRealized().
inline osg::ref_ptr<osgViewer::Viewer> unitSquareViewer(osg::Node* scene, const osg::Vec4& clearColor,
  kelTest::Grabber* grabber)
{
  osg::ref_ptr<osgViewer::Viewer> viewer = new osgViewer::Viewer;
  viewer->setThreadingModel(osgViewer::Viewer::SingleThreaded);
  viewer->setUpViewInWindow(0, 0, kWidth, kHeight);
  osg::Camera* camera = viewer->getCamera();
  camera->setClearColor(clearColor);
  camera->setProjectionMatrixAsOrtho2D(0.0, 1.0, 0.0, 1.0);
  camera->setViewMatrix(osg::Matrix::identity());
  camera->setFinalDrawCallback(grabber);
  viewer->setCameraManipulator(nullptr);
  viewer->setSceneData(scene);
  viewer->realize();
  return viewer;
}

/// The red, green and blue of a pixel of the picture (lower-left origin).
inline std::vector<int> rgbAt(const osg::Image& image, int x, int y)
{
  const unsigned char* p = image.data(x, y);
  return {p[0], p[1], p[2]};
}

}
