#pragma once

#include <osg/Geometry>
#include <osg/Vec3>
#include <osg/Vec4f>
#include "kelData/kelData.pb.h"

namespace kelVis { namespace EntityGeometry {

/// A unit direction at an azimuth and elevation (radians) in a body frame (x right, y forward, z up).
osg::Vec3 direction(double azimuth, double elevation);
/// The colour an entity is drawn in: its override colour when it uses one, else its colour.
osg::Vec4f colorOf(const kelData::CommonPrefs& prefs);
/// A position offset given north, west, up, as the locators' right, forward, up.
osg::Vec3d fromNorthWestUp(const kelData::Position& offset);
/// Lines between pairs of vertices in one colour and width (pixels), unlit.
osg::Geometry* lines(osg::Vec3Array* vertices, const osg::Vec4f& color, float width);

} }
