/*
 * Follows a left-button drag over the globe and turns it into a latitude and longitude box in
 * radians. A press that finds a position sets dragging_, without which motions and releases are
 * passed over. Motions move the second corner and redraw the outline, and the release sorts the
 * corners before process_ sees them. Derived classes override process_ and can test points with
 * isContained_, which expects sorted edges.
 */
#include "plugins/scenarioeditor/pointeditor/BoxSelectMouseHandler.h"

#include <cmath>
#include <utility>
#include "pluginapi/PIORVANESceneQuery.h"
#include "pluginapi/PIORVANEShapes.h"

namespace PluginUtils
{
namespace
{

/// The box's line style: orange and blue dashes that alternate, at the ground.
int boxLine(double latBegin, double lonBegin, double latEnd, double lonEnd)
{
  return PIORVANE::createAnimatedLine(latBegin, lonBegin, 0.0, latEnd, lonEnd, 0.0, 0xFF00, 0x00FF, 0xFF7300FF,
    0x0047FFFF, 1.0, 50, 0.0, 0.0, -1.0, false);
}

}

BoxSelectMouseHandler::~BoxSelectMouseHandler()
{
  removeLines_();
}

bool BoxSelectMouseHandler::handleMouseEvent(
  PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent&, std::vector<unsigned long>& ids)
{
  switch (type)
  {
  case PIGUI::PI_MOUSEEVENT_LEFTPRESS:
    // A press off the globe leaves dragging_ false, so the motions and the release that follow are
    // left to others.
    dragging_ = readCursor_(firstLatitude_, firstLongitude_);
    return dragging_;
  case PIGUI::PI_MOUSEEVENT_MOTION:
    if (!dragging_)
      return false;
    redrawBox_();
    return true;
  case PIGUI::PI_MOUSEEVENT_LEFTRELEASE:
    if (!dragging_)
      return false;
    dragging_ = false;
    // Off the globe the host writes no position: the corner stays where the last motion put it.
    readCursor_(secondLatitude_, secondLongitude_);
    if (secondLatitude_ == DOVeri::PI_INVALID_DOUBLE || secondLongitude_ == DOVeri::PI_INVALID_DOUBLE)
      return false;
    sortVertices_();
    process_(ids);
    removeLines_();
    return true;
  default:
    return false;
  }
}

// The base class does nothing with the box, and the caller does not look at the result.
bool BoxSelectMouseHandler::process_(std::vector<unsigned long>&)
{
  return true;
}

bool BoxSelectMouseHandler::isContained_(
  const DOVeri::PIPlatformPoint& point, double north, double south, double east, double west) const
{
  if (point.referenceFrame.coordSystem != DOVeri::PI_COORDSYS_LLA)
    return false;
  const double latitude = point.position.x;
  const double longitude = point.position.y;
  if (latitude == DOVeri::PI_INVALID_DOUBLE || longitude == DOVeri::PI_INVALID_DOUBLE)
    return false;
  // With west -3.0 and east 3.0 the width of 6.0 exceeds pi, so the box is split into 3.0 to pi
  // and -pi to -3.0. Longitude 3.1 is inside and 0 is outside. Each part is narrower than pi, so
  // the recursion ends there.
  if (crossesDateLine_(east, west))
    return isContained_(point, north, south, M_PI, east) || isContained_(point, north, south, west, -M_PI);
  return south <= latitude && latitude <= north && west <= longitude && longitude <= east;
}

bool BoxSelectMouseHandler::crossesDateLine_(double east, double west) const
{
  return east - west > M_PI;
}

bool BoxSelectMouseHandler::readCursor_(double& latitude, double& longitude) const
{
  // The altitude is not used, but the host's dispatcher refuses a call without somewhere to put it.
  double altitude = 0.0;
  const int status = PIORVANE::getMouseCursorLLA(&latitude, &longitude, &altitude, DOVeri::PI_VERTDATA_WGS84);
  return status == 0 && latitude != DOVeri::PI_INVALID_DOUBLE && longitude != DOVeri::PI_INVALID_DOUBLE;
}

// Each axis is sorted by itself, so the result may be corners that were never dragged: (0.5, 0.1)
// and (0.2, 0.4) become (0.2, 0.1) and (0.5, 0.4).
void BoxSelectMouseHandler::sortVertices_()
{
  if (firstLatitude_ > secondLatitude_)
    std::swap(firstLatitude_, secondLatitude_);
  if (firstLongitude_ > secondLongitude_)
    std::swap(firstLongitude_, secondLongitude_);
}

void BoxSelectMouseHandler::removeLines_()
{
  for (const int id : lineIds_)
    PIORVANE::removeAnimatedLine(id);
  // Forgetting the ids keeps a later call, such as the destructor's, from removing the same lines
  // again.
  lineIds_.clear();
}

void BoxSelectMouseHandler::redrawBox_()
{
  // Without this, each motion would add four more lines to those on screen.
  removeLines_();
  readCursor_(secondLatitude_, secondLongitude_);
  lineIds_.push_back(boxLine(firstLatitude_, firstLongitude_, secondLatitude_, firstLongitude_));
  lineIds_.push_back(boxLine(firstLatitude_, firstLongitude_, firstLatitude_, secondLongitude_));
  lineIds_.push_back(boxLine(secondLatitude_, secondLongitude_, secondLatitude_, firstLongitude_));
  lineIds_.push_back(boxLine(secondLatitude_, secondLongitude_, firstLatitude_, secondLongitude_));
}

}
