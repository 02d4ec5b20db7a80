/*
 * Moves a camera around an ellipsoidal earth by keeping one pose: a focal point, heading, pitch,
 * range and offset. Viewpoints, matrices and mouse input change the pose, and getInverseMatrix
 * turns it into the view matrix. A timed viewpoint change becomes a flight, which frame_ advances
 * on FRAME events until it ends or input that moves the camera cancels it. While tethered, the
 * focal point follows a node instead of the stored position, and clearViewpoint copies the node's
 * place into the pose before letting go.
 */
#include <osgEarth/EarthManipulator>

#include <osg/Camera>
#include <osg/Math>
#include <osg/Transform>
#include <osgViewer/View>
#include <osgEarth/MapNode>

#include <algorithm>
#include <cmath>

namespace osgEarth { namespace Util {

namespace {

// Limits in meters. The lower one must stay above zero, because frame_ divides by a range.
constexpr double kMinRange = 1.0;
constexpr double kMaxRange = 1.0e9;
/// The part of the range a drag across half the window moves the focal point.
constexpr double kOrbitPerDrag = 0.3;
/// Range factor of one wheel step.
constexpr double kWheelZoom = 1.25;

/// The local east, north and up directions at a geodetic longitude and latitude (degrees).
struct LocalFrame
{
  // Builds perpendicular unit vectors, which is why toLocal can undo toWorld with plain dot
  // products. At longitude 0, latitude 0 east is +Y, north +Z and up +X.
  LocalFrame(double longitude, double latitude)
  {
    const double lon = osg::DegreesToRadians(longitude), lat = osg::DegreesToRadians(latitude);
    east = osg::Vec3d(-std::sin(lon), std::cos(lon), 0.0);
    north = osg::Vec3d(-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat));
    up = osg::Vec3d(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
  }
  osg::Vec3d toWorld(const osg::Vec3d& enu) const { return east * enu.x() + north * enu.y() + up * enu.z(); }
  osg::Vec3d toLocal(const osg::Vec3d& v) const { return osg::Vec3d(v * east, v * north, v * up); }

  osg::Vec3d east, north, up;
};

/// The direction of sight and the camera's up direction, in the local frame, for a heading and pitch.
void sightOf(double heading, double pitch, osg::Vec3d& forward, osg::Vec3d& up)
{
  // Heading runs clockwise from north and pitch is negative downwards. Up comes from the same
  // angles, so it stays defined when looking straight down: heading 0, pitch -90 gives north.
  const double h = osg::DegreesToRadians(heading), p = osg::DegreesToRadians(pitch);
  forward = osg::Vec3d(std::sin(h) * std::cos(p), std::cos(h) * std::cos(p), std::sin(p));
  up = osg::Vec3d(-std::sin(h) * std::sin(p), -std::cos(h) * std::sin(p), std::cos(p));
}

/// The nearest point where the ray from `origin` along `direction` meets the ellipsoid; false when it misses.
bool intersectEllipsoid(const Ellipsoid& ellipsoid, const osg::Vec3d& origin, const osg::Vec3d& direction,
  osg::Vec3d& hit)
{
  // Dividing by the radii turns the ellipsoid into a unit sphere. This leaves the ray parameter t
  // unchanged, so it can be applied to the unscaled ray below, and the direction needs no unit
  // length.
  const osg::Vec3d scale(1.0 / ellipsoid.getRadiusEquator(), 1.0 / ellipsoid.getRadiusEquator(),
    1.0 / ellipsoid.getRadiusPolar());
  const osg::Vec3d o = osg::componentMultiply(origin, scale), d = osg::componentMultiply(direction, scale);
  const double a = d * d, b = 2.0 * (o * d), c = o * o - 1.0;
  const double discriminant = b * b - 4.0 * a * c;
  if (a == 0.0 || discriminant < 0.0)
    return false;
  const double root = std::sqrt(discriminant);
  double t = (-b - root) / (2.0 * a);
  // A negative near root means the origin is inside or already past the surface, so the far root
  // is tried.
  if (t < 0.0)
    t = (-b + root) / (2.0 * a);
  if (t < 0.0)
    return false;
  hit = origin + direction * t;
  return true;
}

// The result runs from -180 up to but not including 180: 190 becomes -170, and 180 becomes -180.
double wrapDegrees(double angle)
{
  angle = std::fmod(angle + 180.0, 360.0);
  return (angle < 0.0 ? angle + 360.0 : angle) - 180.0;
}

/// The unit direction from the earth's centre to a longitude and latitude (geocentric sphere).
osg::Vec3d directionOf(double longitude, double latitude)
{
  return LocalFrame(longitude, latitude).up;
}

}

EarthManipulator::EarthManipulator()
  : settings_(new Settings), srs_(SpatialReference::create("wgs84"))
{
  home_ = Viewpoint("Home", 0.0, 0.0, 0.0, 0.0, -90.0, 2.0e7);
  pose_ = merged_(home_);
}

// The reference system supplies the ellipsoid for the geometry here, so a null node or one without
// a map node falls back to WGS84.
void EarthManipulator::setNode(osg::Node* node)
{
  node_ = node;
  MapNode* mapNode = node ? MapNode::findMapNode(node) : nullptr;
  srs_ = mapNode ? mapNode->getMapSRS() : SpatialReference::create("wgs84");
}

// A node starts a tether and a focal point ends one; a viewpoint with neither leaves the current
// tether in place.
void EarthManipulator::setViewpoint(const Viewpoint& viewpoint, double durationSeconds)
{
  if (viewpoint.nodeIsSet())
  {
    tether_ = viewpoint.getNode();
    tethered_ = tether_.valid();
  }
  else if (viewpoint.focalPoint().isSet())
  {
    tethered_ = false;
    tether_ = nullptr;
  }
  const Pose target = merged_(viewpoint);
  if (durationSeconds <= 0.0)
  {
    flight_ = Flight();
    pose_ = target;
    return;
  }
  flight_ = Flight();
  flight_.active = true;
  flight_.duration = durationSeconds;
  // Starts from the current pose, so a call during a flight carries on from the point reached.
  flight_.from = pose_;
  flight_.to = target;
  if (settings_->getArcViewpointTransitions())
  {
    // The arc adds up to half the ground distance to the range: a quarter turn on WGS84 gives 0.5
    // * 1.5708 * 6378137, about 5009 km. The clamp keeps rounding from pushing the dot product
    // outside the domain of acos.
    const double angle = std::acos(std::clamp(
      directionOf(pose_.longitude, pose_.latitude) * directionOf(target.longitude, target.latitude), -1.0, 1.0));
    flight_.arcHeight = 0.5 * angle * srs_->getEllipsoid().getRadiusEquator();
  }
}

Viewpoint EarthManipulator::getViewpoint() const
{
  Viewpoint viewpoint;
  GeoPoint focal(srs_.get(), pose_.longitude, pose_.latitude, pose_.height, ALTMODE_ABSOLUTE);
  if (tethered_ && tether_.valid())
  {
    // focalWorld_ includes the offset, which is reported separately below, so it is taken out
    // here.
    focal.fromWorld(srs_.get(), focalWorld_() - LocalFrame(pose_.longitude, pose_.latitude).toWorld(pose_.offset));
    viewpoint.setNode(tether_.get());
  }
  viewpoint.focalPoint() = focal;
  viewpoint.heading() = Angle(pose_.heading, Units::DEGREES);
  viewpoint.pitch() = Angle(pose_.pitch, Units::DEGREES);
  viewpoint.range() = Distance(pose_.range, Units::METERS);
  if (pose_.offset != osg::Vec3d())
    viewpoint.positionOffset() = pose_.offset;
  return viewpoint;
}

// Ends the tether and any flight but keeps heading, pitch, range and offset. The node's place must
// be read while tethered_ is still set, since focalWorld_ otherwise returns the stored point.
void EarthManipulator::clearViewpoint()
{
  if (tethered_ && tether_.valid())
  {
    // Stay on the point the node was at.
    GeoPoint focal;
    focal.fromWorld(srs_.get(), focalWorld_() - LocalFrame(pose_.longitude, pose_.latitude).toWorld(pose_.offset));
    pose_.longitude = focal.x();
    pose_.latitude = focal.y();
    pose_.height = focal.z();
  }
  flight_ = Flight();
  tethered_ = false;
  tether_ = nullptr;
}

void EarthManipulator::setHomeViewpoint(const Viewpoint& viewpoint, double durationSeconds)
{
  home_ = viewpoint;
  homeDuration_ = durationSeconds;
}

// Overlays the fields that are set on the current pose, so a viewpoint with only a range keeps
// place and angles.
EarthManipulator::Pose EarthManipulator::merged_(const Viewpoint& viewpoint) const
{
  Pose pose = pose_;
  if (viewpoint.focalPoint().isSet() && viewpoint.focalPoint()->isValid())
  {
    pose.longitude = viewpoint.focalPoint()->x();
    pose.latitude = viewpoint.focalPoint()->y();
    pose.height = viewpoint.focalPoint()->z();
  }
  if (viewpoint.heading().isSet())
    pose.heading = viewpoint.heading()->as(Units::DEGREES);
  if (viewpoint.pitch().isSet())
    pose.pitch = viewpoint.pitch()->as(Units::DEGREES);
  if (viewpoint.range().isSet())
    pose.range = viewpoint.range()->as(Units::METERS);
  if (viewpoint.positionOffset().isSet())
    pose.offset = viewpoint.positionOffset().get();
  return clamped_(pose);
}

// Longitude and heading wrap around, while latitude, pitch and range stop at their limits. Pitch
// ends at 0, the horizontal.
EarthManipulator::Pose EarthManipulator::clamped_(Pose pose) const
{
  pose.longitude = wrapDegrees(pose.longitude);
  pose.latitude = std::clamp(pose.latitude, -90.0, 90.0);
  pose.heading = wrapDegrees(pose.heading);
  pose.pitch = std::clamp(pose.pitch, -90.0, 0.0);
  pose.range = std::clamp(pose.range, kMinRange, kMaxRange);
  return pose;
}

// Locking keeps the node alive while it is read; once it is gone, the stored position is used. The
// offset follows the local axes at the stored longitude and latitude in both cases.
osg::Vec3d EarthManipulator::focalWorld_() const
{
  const LocalFrame frame(pose_.longitude, pose_.latitude);
  osg::ref_ptr<osg::Node> node;
  if (tethered_ && tether_.lock(node))
  {
    // A node reached through several parents has several world matrices; the first is used.
    const osg::MatrixList matrices = node->getWorldMatrices();
    const osg::Matrixd toWorld = matrices.empty() ? osg::Matrixd() : matrices.front();
    // A transform's own origin is where it stands; other nodes stand at the centre of their bound.
    const osg::Vec3d local = node->asTransform() ? osg::Vec3d() : osg::Vec3d(node->getBound().center());
    return local * toWorld + frame.toWorld(pose_.offset);
  }
  return srs_->getEllipsoid().geodeticToGeocentric(osg::Vec3d(pose_.longitude, pose_.latitude, pose_.height)) +
         frame.toWorld(pose_.offset);
}

osg::Matrixd EarthManipulator::getInverseMatrix() const
{
  const osg::Vec3d focal = focalWorld_();
  // Takes the frame at the actual focal point, which a tether or offset can move away from the
  // stored longitude and latitude.
  osg::Vec3d lonLatHeight = srs_->getEllipsoid().geocentricToGeodetic(focal);
  const LocalFrame frame(lonLatHeight.x(), lonLatHeight.y());
  osg::Vec3d forward, up;
  sightOf(pose_.heading, pose_.pitch, forward, up);
  osg::Vec3d eye = focal - frame.toWorld(forward) * pose_.range;

  if (settings_->getTerrainAvoidanceEnabled())
  {
    const osg::Vec3d eyeLonLatHeight = srs_->getEllipsoid().geocentricToGeodetic(eye);
    // Measured from the ellipsoid: with a minimum of 30 and an eye at 10, the eye rises by 20. It
    // still looks at the focal point, so the view gets steeper.
    const double lack = settings_->getTerrainAvoidanceMinimumDistance() - eyeLonLatHeight.z();
    if (lack > 0.0)
      eye += LocalFrame(eyeLonLatHeight.x(), eyeLonLatHeight.y()).up * lack;
  }
  return osg::Matrixd::lookAt(eye, focal, frame.toWorld(up));
}

osg::Matrixd EarthManipulator::getMatrix() const
{
  return osg::Matrixd::inverse(getInverseMatrix());
}

// Derives a pose from a camera-to-world matrix by placing the focal point where the line of sight
// meets the ellipsoid. Flight and tether end, because either would override the position given.
void EarthManipulator::setByMatrix(const osg::Matrixd& matrix)
{
  const Ellipsoid& ellipsoid = srs_->getEllipsoid();
  const osg::Vec3d eye = matrix.getTrans();
  const osg::Vec3d sight = osg::Matrixd::transform3x3(osg::Vec3d(0.0, 0.0, -1.0), matrix);
  const osg::Vec3d cameraUp = osg::Matrixd::transform3x3(osg::Vec3d(0.0, 1.0, 0.0), matrix);

  osg::Vec3d focal;
  if (!intersectEllipsoid(ellipsoid, eye, sight, focal))
  {
    // When the sight misses the globe, the point below the eye stands in, which gives a pitch of
    // about -90.
    const osg::Vec3d below = ellipsoid.geocentricToGeodetic(eye);
    focal = ellipsoid.geodeticToGeocentric(osg::Vec3d(below.x(), below.y(), 0.0));
  }
  const osg::Vec3d lonLatHeight = ellipsoid.geocentricToGeodetic(focal);
  const LocalFrame frame(lonLatHeight.x(), lonLatHeight.y());
  osg::Vec3d forward = frame.toLocal(focal - eye);
  const double range = forward.normalize();
  const osg::Vec3d up = frame.toLocal(cameraUp);

  Pose pose;
  pose.longitude = lonLatHeight.x();
  pose.latitude = lonLatHeight.y();
  pose.height = 0.0;
  pose.range = range;
  pose.pitch = osg::RadiansToDegrees(std::asin(std::clamp(forward.z(), -1.0, 1.0)));
  // Looking straight down, the heading is where the top of the picture points.
  const bool steep = std::hypot(forward.x(), forward.y()) < 1e-6;
  // East comes first in atan2, so angles count clockwise from north: a sight due east gives 90.
  pose.heading = osg::RadiansToDegrees(steep ? std::atan2(up.x(), up.y()) : std::atan2(forward.x(), forward.y()));
  flight_ = Flight();
  tethered_ = false;
  tether_ = nullptr;
  pose_ = clamped_(pose);
}

void EarthManipulator::home(double)
{
  setViewpoint(home_, homeDuration_);
}

void EarthManipulator::home(const osgGA::GUIEventAdapter&, osgGA::GUIActionAdapter& aa)
{
  home(0.0);
  aa.requestRedraw();
}

// Moves the pose along the active flight. Range changes geometrically, so from 1000 to 100000 it
// is 10000 halfway, plus the arc, which is zero at both ends.
void EarthManipulator::frame_(double time)
{
  if (!flight_.active)
    return;
  // setViewpoint knows no event time, so the clock starts at the first frame after it.
  if (!flight_.started)
  {
    flight_.started = true;
    flight_.startTime = time;
  }
  const double linear = std::clamp((time - flight_.startTime) / flight_.duration, 0.0, 1.0);
  // Eases in and out: a quarter of the time gives 0.0625 * 2.5, about 0.156 of the way.
  const double t = linear * linear * (3.0 - 2.0 * linear);
  const Pose& a = flight_.from;
  const Pose& b = flight_.to;

  // The focal point moves along the great circle between the two.
  const osg::Vec3d from = directionOf(a.longitude, a.latitude), to = directionOf(b.longitude, b.latitude);
  const double angle = std::acos(std::clamp(from * to, -1.0, 1.0));
  // This straight blend serves points that nearly coincide or lie opposite each other, where the
  // great-circle formula would divide by almost zero. If it cancels to zero length, the target's
  // position is kept.
  osg::Vec3d direction = from * (1.0 - t) + to * t;
  if (std::sin(angle) > 1e-9)
    direction = from * (std::sin((1.0 - t) * angle) / std::sin(angle)) + to * (std::sin(t * angle) / std::sin(angle));

  Pose pose = b;
  if (direction.length2() > 0.0)
  {
    pose.longitude = osg::RadiansToDegrees(std::atan2(direction.y(), direction.x()));
    pose.latitude = osg::RadiansToDegrees(std::atan2(direction.z(), std::hypot(direction.x(), direction.y())));
  }
  pose.height = a.height + (b.height - a.height) * t;
  // Turns the short way: from 170 to -170 the difference of -340 wraps to 20.
  pose.heading = a.heading + wrapDegrees(b.heading - a.heading) * t;
  pose.pitch = a.pitch + (b.pitch - a.pitch) * t;
  // Ranges change by factors, so they are interpolated on a log scale.
  pose.range = a.range * std::pow(b.range / a.range, t) + flight_.arcHeight * std::sin(osg::PI * linear);
  pose.offset = a.offset + (b.offset - a.offset) * t;
  // The last step takes the target itself, free of interpolation error. The flight is cleared only
  // afterwards, because a and b refer into it.
  pose_ = clamped_(linear >= 1.0 ? b : pose);
  if (linear >= 1.0)
    flight_ = Flight();
}

void EarthManipulator::orbit_(double dx, double dy)
{
  // The ground moves with the mouse: the focal point goes the other way, on a great circle.
  const LocalFrame frame(pose_.longitude, pose_.latitude);
  const double h = osg::DegreesToRadians(pose_.heading);
  const osg::Vec3d right(std::cos(h), -std::sin(h), 0.0), ahead(std::sin(h), std::cos(h), 0.0);
  const osg::Vec3d travel = frame.toWorld(-(right * dx + ahead * dy));
  const double distance = travel.length();
  if (distance == 0.0)
    return;
  // The step grows with range, so the ground keeps pace with the mouse at different heights: a
  // drag of 1 at a range of 1000 km turns 0.3 * 1000000 / 6378137 = 0.047 radians, about 300 km.
  // One step is at most 45 degrees.
  const double angle = std::min(kOrbitPerDrag * distance * pose_.range / srs_->getEllipsoid().getRadiusEquator(),
    osg::PI_4);
  // Up crossed with the travel direction is the axis that tips up toward that direction.
  const osg::Vec3d axis = frame.up ^ (travel / distance);
  const osg::Vec3d moved = osg::Quat(angle, axis) * directionOf(pose_.longitude, pose_.latitude);
  pose_.longitude = osg::RadiansToDegrees(std::atan2(moved.y(), moved.x()));
  pose_.latitude = osg::RadiansToDegrees(std::atan2(moved.z(), std::hypot(moved.x(), moved.y())));
  pose_ = clamped_(pose_);
}

// Turns around the polar axis with the drag scale of orbit_, leaving latitude and heading alone.
void EarthManipulator::spin_(double dx)
{
  const double angle = kOrbitPerDrag * dx * pose_.range / srs_->getEllipsoid().getRadiusEquator();
  pose_.longitude = wrapDegrees(pose_.longitude - osg::RadiansToDegrees(std::min(angle, osg::PI_4)));
  pose_ = clamped_(pose_);
}

// The exponential makes equal drags equal factors, so opposite drags cancel within the limits.
// Moving up by 0.5 multiplies the range by about 0.37.
void EarthManipulator::zoom_(double dy)
{
  pose_.range = std::clamp(pose_.range * std::exp(-2.0 * dy), kMinRange, kMaxRange);
}

// Unprojects the window position at depths -1 and 1 to get a ray through it. If the ray misses the
// earth, pose, flight and tether stay as they were.
bool EarthManipulator::centerOn_(const osg::Camera& camera, double x, double y)
{
  const osg::Matrixd toWorld = osg::Matrixd::inverse(camera.getViewMatrix() * camera.getProjectionMatrix());
  const osg::Vec3d nearPoint = osg::Vec3d(x, y, -1.0) * toWorld, farPoint = osg::Vec3d(x, y, 1.0) * toWorld;
  osg::Vec3d hit;
  if (!intersectEllipsoid(srs_->getEllipsoid(), nearPoint, farPoint - nearPoint, hit))
    return false;
  const osg::Vec3d lonLatHeight = srs_->getEllipsoid().geocentricToGeodetic(hit);
  // Must precede the new position, because clearViewpoint writes the node's place into the pose.
  if (tethered_)
    clearViewpoint();
  flight_ = Flight();
  pose_.longitude = lonLatHeight.x();
  pose_.latitude = lonLatHeight.y();
  pose_ = clamped_(pose_);
  return true;
}

// Returns true for input it acts on; FRAME and PUSH only update state and return false.
bool EarthManipulator::handle(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa)
{
  using Event = osgGA::GUIEventAdapter;
  switch (ea.getEventType())
  {
  case Event::FRAME:
    frame_(ea.getTime());
    // Keeps frames coming while a flight runs or a tethered node may move, even in a viewer that
    // draws on demand.
    if (flight_.active || tethered_)
      aa.requestRedraw();
    return false;
  case Event::PUSH:
    lastX_ = ea.getXnormalized();
    lastY_ = ea.getYnormalized();
    dragged_ = false;
    return false;
  case Event::RELEASE:
  {
    auto* view = dynamic_cast<osgViewer::View*>(&aa);
    // centerOn_ stands last because it changes the pose: the earlier tests limit it to a left
    // click without a drag.
    if (settings_->getLeftButtonAction() != Settings::ACTION_CENTER || dragged_ ||
        ea.getButton() != Event::LEFT_MOUSE_BUTTON || !view ||
        !centerOn_(*view->getCamera(), ea.getXnormalized(), ea.getYnormalized()))
      return false;
    aa.requestRedraw();
    return true;
  }
  case Event::DRAG:
  {
    const double dx = ea.getXnormalized() - lastX_, dy = ea.getYnormalized() - lastY_;
    lastX_ = ea.getXnormalized();
    lastY_ = ea.getYnormalized();
    // Stays set until the next push, so dragging out and back to the start does not count as a
    // click.
    dragged_ = dragged_ || dx != 0.0 || dy != 0.0;
    const unsigned buttons = ea.getButtonMask();
    if (buttons & Event::LEFT_MOUSE_BUTTON)
    {
      const Settings::Action action = settings_->getLeftButtonAction();
      if (action == Settings::ACTION_CENTER)
        return false;
      flight_ = Flight();
      if (action == Settings::ACTION_ZOOM)
        zoom_(dy);
      else
      {
        // A tether would override the stored position that spin_ and orbit_ change, so it ends
        // first. Zooming only alters the range and keeps it.
        if (tethered_)
          clearViewpoint();
        if (action == Settings::ACTION_SPIN)
          spin_(dx);
        else
          orbit_(dx, dy);
      }
    }
    else if (buttons & Event::RIGHT_MOUSE_BUTTON)
    {
      flight_ = Flight();
      zoom_(dy);
    }
    else if (buttons & Event::MIDDLE_MOUSE_BUTTON)
    {
      flight_ = Flight();
      // Half a window of drag turns the heading by 100 degrees or the pitch by 60; a tether stays
      // in place.
      pose_.heading -= 100.0 * dx;
      pose_.pitch += 60.0 * dy;
      pose_ = clamped_(pose_);
    }
    else
      return false;
    aa.requestRedraw();
    return true;
  }
  case Event::SCROLL:
  {
    const auto motion = ea.getScrollingMotion();
    if (motion != Event::SCROLL_UP && motion != Event::SCROLL_DOWN)
      return false;
    flight_ = Flight();
    // One step in multiplies by 0.8 and one out by 1.25, so they cancel: 1000 to 800 and back.
    const double factor = motion == Event::SCROLL_UP ? 1.0 / kWheelZoom : kWheelZoom;
    pose_.range = std::clamp(pose_.range * factor, kMinRange, kMaxRange);
    aa.requestRedraw();
    return true;
  }
  case Event::KEYDOWN:
    if (ea.getKey() != Event::KEY_Space)
      return false;
    home(ea, aa);
    return true;
  default:
    return false;
  }
}

} }
