// Locator nodes: their matrix, bound and world matrices follow every change of their locator chain.

#include <gtest/gtest.h>
#include <osg/Geometry>
#include <osg/Math>
#include "kelVis/LocatorNode.h"

using kelVis::Locator;
using kelVis::LocatorNode;

namespace {

/// An ECEF coordinate near latitude `lat` and longitude `lon` (degrees), turned by ECEF Euler angles.
kelCore::Coordinate ecefCoordinateAt(double lat, double lon, const kelCore::Vec3& orientation)
{
  const double a = 6378137.0, latR = osg::DegreesToRadians(lat), lonR = osg::DegreesToRadians(lon);
  return kelCore::Coordinate(kelCore::COORD_SYS_ECEF,
    kelCore::Vec3(a * std::cos(latR) * std::cos(lonR), a * std::cos(latR) * std::sin(lonR), a * std::sin(latR)),
    orientation);
}

/// A drawable with its one vertex at the origin, so that the bound of what carries it is a point.
osg::Geometry* pointAtOrigin()
{
  osg::ref_ptr<osg::Geometry> point = new osg::Geometry;
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  vertices->push_back(osg::Vec3());
  point->setVertexArray(vertices);
  point->addPrimitiveSet(new osg::DrawArrays(GL_POINTS, 0, 1));
  return point.release();
}

}

TEST(LocatorNodeTest, EveryReadFollowsTheLastChangeOfTheChain)
{
  const unsigned int componentSets[] = {
    Locator::COMP_ALL, Locator::COMP_POSITION, Locator::COMP_POSITION | Locator::COMP_HEADING};
  for (unsigned int components : componentSets)
  {
    SCOPED_TRACE(components);
    osg::ref_ptr<Locator> root = new Locator;
    root->setCoordinate(ecefCoordinateAt(10.0, 20.0, kelCore::Vec3(0.1, 0.2, 0.3)), 1.0);
    osg::ref_ptr<Locator> child = new Locator(root);
    child->setLocalOffsets(osg::Vec3d(5.0, 10.0, 15.0), osg::Vec3d(0.2, 0.0, 0.0));
    osg::ref_ptr<LocatorNode> node = new LocatorNode(child, components);
    osg::ref_ptr<osg::Geometry> point = pointAtOrigin();
    node->addChild(point);
    node->getBound();

    // Moved twice between reads, by the root and by the locator itself.
    root->setCoordinate(ecefCoordinateAt(-30.0, 40.0, kelCore::Vec3(1.0, -0.5, 0.25)), 2.0);
    child->setLocalOffsets(osg::Vec3d(-20.0, 0.0, 3.0), osg::Vec3d(0.0, 0.3, 0.0));
    const osg::Matrixd expected = child->getLocatorMatrix(components);

    EXPECT_EQ(osg::Vec3f(node->getBound().center()), osg::Vec3f(child->getLocatorPosition()));
    const osg::MatrixList toWorld = point->getWorldMatrices();
    ASSERT_EQ(toWorld.size(), 1u);
    EXPECT_EQ(toWorld[0], expected);
    EXPECT_EQ(node->getMatrix(), expected);
    EXPECT_EQ(node->getInverseMatrix(), osg::Matrixd::inverse(expected));

    // Read after each move alike.
    root->setCoordinate(ecefCoordinateAt(50.0, -60.0, kelCore::Vec3(-1.0, 0.5, 0.0)), 3.0);
    EXPECT_EQ(node->getInverseMatrix(), osg::Matrixd::inverse(child->getLocatorMatrix(components)));
    osg::Matrixd worldToLocal;
    ASSERT_TRUE(node->computeWorldToLocalMatrix(worldToLocal, nullptr));
    EXPECT_EQ(worldToLocal, osg::Matrixd::inverse(child->getLocatorMatrix(components)));
  }
}

TEST(LocatorNodeTest, ANodeWithoutLocatorStandsAtTheOrigin)
{
  osg::ref_ptr<Locator> locator = new Locator;
  locator->setCoordinate(ecefCoordinateAt(10.0, 20.0, kelCore::Vec3()), 1.0);
  osg::ref_ptr<LocatorNode> node = new LocatorNode(locator);
  node->setLocator(nullptr);
  locator->setCoordinate(ecefCoordinateAt(11.0, 20.0, kelCore::Vec3()), 2.0);
  EXPECT_EQ(node->getMatrix(), osg::Matrixd::identity());
}
