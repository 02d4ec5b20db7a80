/*
 * Remembers where the mouse last was in a view and turns that position into latitude, longitude
 * and, on request, terrain height. Move and drag events record the view and the pixel position
 * without consuming the event. getLLA then casts a ray through the pixel and intersects it with
 * the WGS-84 ellipsoid, not with the terrain, and getElevation samples the map's elevation layers
 * at the point found. View, map node and attach group are locked before use and may be gone, in
 * which case the queries report failure.
 */
#include "kelUtil/MousePositionManipulator.h"

#include <algorithm>
#include <cmath>
#include <osg/CoordinateSystemNode>
#include <osgEarth/ElevationLayer>
#include <osgViewer/View>

namespace kelUtil
{

namespace
{

/// The deepest level asked of an elevation layer.
const unsigned deepestLevel = 20;

/// The view's viewport, or null.
const osg::Viewport* viewportOf(const osgViewer::View* view)
{
  return view && view->getCamera() ? view->getCamera()->getViewport() : nullptr;
}

/// The level whose samples are at least as fine as the resolution (the layer's deepest with 0).
unsigned levelFor(const osgEarth::ElevationLayer& layer, double resolution)
{
  // The cap bounds the search below and the size of the request if a layer reports a very deep
  // maximum.
  const unsigned deepest = std::min(layer.getMaxDataLevel(), deepestLevel);
  if (resolution <= 0.0)
    return deepest;
  for (unsigned level = 0; level < deepest; ++level)
  {
    double width = 0.0;
    double height = 0.0;
    layer.getProfile()->getTileDimensions(level, width, height);
    // A tile of n samples has n - 1 intervals. With tiles 180 degrees wide at level 0 and 257
    // samples, the spacing is 0.703 and then 0.352 at level 1, so a resolution of 0.5 picks level
    // 1. The max avoids a division by zero for a single sample.
    if (width / std::max(1u, layer.getTileSize() - 1) <= resolution)
      return level;
  }
  return deepest;
}

/// The layer's height at the position, sampled bilinearly; false where it has no data.
bool sample(const osgEarth::ElevationLayer& layer, double resolution, double lon, double lat, double& height)
{
  const osgEarth::Profile* profile = layer.getProfile();
  const unsigned level = levelFor(layer, resolution);
  double tileWidth = 0.0;
  double tileHeight = 0.0;
  profile->getTileDimensions(level, tileWidth, tileHeight);
  unsigned wide = 0;
  unsigned high = 0;
  profile->getNumTiles(level, wide, high);
  const osgEarth::GeoExtent& whole = profile->getExtent();
  // Columns count from the west, rows from the north. With 4 x 2 tiles of 90 degrees, longitude 10
  // and latitude 50 give x = floor(190 / 90) = 2 and y = floor(40 / 90) = 0. Longitude 180 would
  // give 4 and is held to the last column, 3.
  const unsigned x = std::min(wide - 1, static_cast<unsigned>(std::max(0.0, std::floor((lon - whole.west()) / tileWidth))));
  const unsigned y = std::min(high - 1, static_cast<unsigned>(std::max(0.0, std::floor((whole.north() - lat) / tileHeight))));
  const osgEarth::TileKey key(level, x, y, profile);
  const osg::ref_ptr<osg::HeightField> field = layer.createHeightField(key);
  if (!field || field->getNumColumns() < 2 || field->getNumRows() < 2)
    return false;
  const osgEarth::GeoExtent extent = key.getExtent();
  // Position within the tile in units of samples. Height field rows start in the south, unlike the
  // tile rows above.
  const double u = std::clamp((lon - extent.west()) / extent.width(), 0.0, 1.0) * (field->getNumColumns() - 1);
  const double v = std::clamp((lat - extent.south()) / extent.height(), 0.0, 1.0) * (field->getNumRows() - 1);
  // Stopping at the second to last sample keeps c + 1 and r + 1 inside the field. On the east edge
  // of 257 columns u is 256, so c is 255 and fu is 1.
  const unsigned c = std::min(static_cast<unsigned>(u), field->getNumColumns() - 2);
  const unsigned r = std::min(static_cast<unsigned>(v), field->getNumRows() - 2);
  const double fu = u - c;
  const double fv = v - r;
  const float corners[4] = {field->getHeight(c, r), field->getHeight(c + 1, r), field->getHeight(c, r + 1),
                            field->getHeight(c + 1, r + 1)};
  // One missing corner rejects the whole sample, since a no-data value would distort the blend;
  // getElevation then tries the next layer.
  for (float corner : corners)
    if (!layer.isValidValue(corner))
      return false;
  height = (corners[0] * (1 - fu) + corners[1] * fu) * (1 - fv) + (corners[2] * (1 - fu) + corners[3] * fu) * fv;
  return true;
}

}

/// The node in the attach group through which the scene tells the manipulator of its map node.
class MousePositionManipulator::MapNodeFollower : public osg::Node, public osgEarth::MapNodeObserver
{
public:
  explicit MapNodeFollower(MousePositionManipulator& owner) : owner_(&owner) {}

  void setMapNode(osgEarth::MapNode* mapNode) override
  {
    if (owner_)
      owner_->setMapNode(mapNode);
  }

  osgEarth::MapNode* getMapNode() override { return owner_ ? owner_->mapNode() : nullptr; }

  void detach() { owner_ = nullptr; }

private:
  MousePositionManipulator* owner_;
};

MousePositionManipulator::MousePositionManipulator(osgEarth::MapNode* mapNode, osg::Group* attachGroup)
  : mapNode_(mapNode), attachGroup_(attachGroup), follower_(new MapNodeFollower(*this))
{
  if (attachGroup)
    attachGroup->addChild(follower_.get());
}

MousePositionManipulator::~MousePositionManipulator()
{
  // Something else may still hold the follower after it leaves the group, so its pointer back to
  // this object is cleared first.
  static_cast<MapNodeFollower*>(follower_.get())->detach();
  osg::ref_ptr<osg::Group> group;
  if (attachGroup_.lock(group))
    group->removeChild(follower_.get());
}

void MousePositionManipulator::setMapNode(osgEarth::MapNode* mapNode)
{
  mapNode_ = mapNode;
}

void MousePositionManipulator::record_(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa)
{
  // If the action adapter is no viewer view, the view seen last stays in use.
  if (osgViewer::View* view = dynamic_cast<osgViewer::View*>(&aa))
    view_ = view;
  osg::ref_ptr<osgViewer::View> view;
  view_.lock(view);
  const osg::Viewport* viewport = viewportOf(view.get());
  if (!viewport)
    return;
  // From -1..1 to pixels counted from the viewport's lower left corner: 0.5 in a viewport 800 wide
  // gives 1.5 / 2 * 800 = 600.
  lastX_ = (ea.getXnormalized() + 1.0) / 2.0 * viewport->width();
  lastY_ = (ea.getYnormalized() + 1.0) / 2.0 * viewport->height();
}

int MousePositionManipulator::move(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa)
{
  record_(ea, aa);
  return 0;
}

int MousePositionManipulator::drag(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa)
{
  record_(ea, aa);
  return 0;
}

void MousePositionManipulator::getLastXY(double& x, double& y) const
{
  x = lastX_;
  y = lastY_;
}

osg::Vec3d MousePositionManipulator::getLLA(bool queryElevation) const
{
  return getLLA(lastX_, lastY_, queryElevation);
}

osg::Vec3d MousePositionManipulator::getLLA(double x, double y, bool queryElevation) const
{
  const osg::Vec3d invalid(INVALID_POSITION_VALUE, INVALID_POSITION_VALUE, INVALID_POSITION_VALUE);
  osg::ref_ptr<osgViewer::View> view;
  view_.lock(view);
  const osg::Viewport* viewport = viewportOf(view.get());
  if (!viewport || viewport->width() <= 0 || viewport->height() <= 0)
    return invalid;
  const osg::Camera* camera = view->getCamera();
  const osg::Matrixd toWorld = osg::Matrixd::inverse(camera->getViewMatrix() * camera->getProjectionMatrix());
  // The inverse of the mapping in record_: 600 of 800 gives 0.5 again.
  const double nx = 2.0 * x / viewport->width() - 1.0;
  const double ny = 2.0 * y / viewport->height() - 1.0;
  // The ray starts on the near plane and its direction reaches to the far plane, so t is 0 at the
  // near plane and 1 at the far one.
  const osg::Vec3d from = osg::Vec3d(nx, ny, -1.0) * toWorld;
  const osg::Vec3d direction = osg::Vec3d(nx, ny, 1.0) * toWorld - from;

  // In coordinates scaled so that the ellipsoid is a sphere of the equatorial radius.
  static const osg::EllipsoidModel wgs84;
  const double a = wgs84.getRadiusEquator();
  const double squash = a / wgs84.getRadiusPolar();
  const osg::Vec3d p(from.x(), from.y(), from.z() * squash);
  const osg::Vec3d d(direction.x(), direction.y(), direction.z() * squash);
  const double qa = d * d;
  const double qb = 2.0 * (p * d);
  const double qc = p * p - a * a;
  // Solves |p + t d| = a. For p at 3a from the centre and d of length 4a pointing at it, t is 0.5
  // or 1; the smaller one is the side facing the viewer. A negative discriminant means that the
  // ray misses the earth.
  const double discriminant = qb * qb - 4.0 * qa * qc;
  if (qa <= 0.0 || discriminant < 0.0)
    return invalid;
  const double root = std::sqrt(discriminant);
  double t = (-qb - root) / (2.0 * qa);
  // A negative first root means the ray starts inside the ellipsoid, where only the far side lies
  // ahead. If that is negative too, the earth is behind the viewer.
  if (t < 0.0)
    t = (-qb + root) / (2.0 * qa);
  if (t < 0.0)
    return invalid;
  // Scaling z does not change t, so it applies to the unscaled ray as well.
  const osg::Vec3d hit = from + direction * t;
  double lat = 0.0;
  double lon = 0.0;
  double height = 0.0;
  wgs84.convertXYZToLatLongHeight(hit.x(), hit.y(), hit.z(), lat, lon, height);
  // Latitude comes first here, while GeoPoint below takes longitude first. The height stays
  // INVALID_POSITION_VALUE unless an elevation is asked for and found.
  osg::Vec3d lla(osg::RadiansToDegrees(lat), osg::RadiansToDegrees(lon), INVALID_POSITION_VALUE);
  double elevation = 0.0;
  if (queryElevation &&
      getElevation(osgEarth::GeoPoint(osgEarth::SpatialReference::create("wgs84"), lla.y(), lla.x()), elevation) == 0)
    lla.z() = elevation;
  return lla;
}

int MousePositionManipulator::getElevation(const osgEarth::GeoPoint& point, double& elevation) const
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!mapNode_.lock(mapNode) || !mapNode->getMap() || !point.isValid())
    return 1;
  std::vector<osg::ref_ptr<osgEarth::ElevationLayer>> layers;
  mapNode->getMap()->getLayers(layers);
  // Searched from the last layer to the first, so later layers take precedence and earlier ones
  // fill their gaps. On failure the caller's elevation is left untouched.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
    if ((*layer)->isOpen() && (*layer)->getVisible() &&
        sample(**layer, resolution_, point.x(), point.y(), elevation))
      return 0;
  return 1;
}

}
