/*
 * Draws a line, flat wedge or cone by scaling and rotating unit shapes instead of building
 * geometry for each line. An update has getLineData_ find the row in force, and the subclass's
 * readLine_ fills in origin, direction and spread. The update then chooses the pieces, sets the
 * transform, moves the locator to the origin and hands the line to the picker. When no line can be
 * had, the graphics are taken out, and the next successful update builds them again. Direction is
 * held as range, azimuth and elevation, in that index order.
 */
#include <cfloat>
#include <vector>
#include <osgEarth/LineDrawable>
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Geodesy.h"
#include "kelData/DataStoreHelpers.h"
#include "kelVis/CustomRenderingNode.h"
#include "kelVis/Math.h"
#include "extensions/labelcontent/uncertainties/CustomShapeManager.h"
#include "extensions/labelcontent/uncertainties/UncertaintyLine.h"

namespace Orvane { namespace CustomUncertainties {

/// Picks the line at its origin and its end point; the end point is worked out
/// only when asked after the line changed.
class UncertaintyLine::LinePointPicker : public kelVis::CustomRenderingNode::AbstractPointPicker
{
public:
  /// Takes the line of a drawing; a line that did not change keeps its end point.
  void setLine(const LineData& line)
  {
    // Each successful update passes its line here, so comparing first saves the geodetic
    // computation for a line that stands still. The spread is not compared, since it does not move
    // the end point.
    if (line.origin == origin_ && line.direction == direction_)
      return;
    origin_ = line.origin;
    direction_ = line.direction;
    dirty_ = true;
  }

  void getPickingPoints(std::vector<osg::Vec3d>& points) override
  {
    points.clear();
    if (dirty_)
    {
      dirty_ = false;
      kelCore::Vec3 start;
      kelCore::CoordinateConverter::convertEcefToGeodeticPos(origin_, start);
      kelCore::Vec3 endLla = start;
      // For a range under 1e-6 metres the end point stays at the origin.
      if (direction_[0] >= 1e-6)
        kelCore::calculateGeodeticEndPoint(start, direction_[1], direction_[2], direction_[0], endLla);
      kelCore::CoordinateConverter::convertGeodeticPosToEcef(endLla, end_);
    }
    points.emplace_back(origin_.x(), origin_.y(), origin_.z());
    points.emplace_back(end_.x(), end_.y(), end_.z());
  }

private:
  bool dirty_ = false;
  kelCore::Vec3 origin_;
  kelCore::Vec3 direction_;
  kelCore::Vec3 end_;
};

UncertaintyLine::UncertaintyLine(CustomShapeManager& manager, kelVis::CustomRenderingNode* node,
  const ShapeConvention& convention, UncertaintyLineShapes* lineShapes)
  : CustomShapeAdapter(manager, node, convention),
    lineShapes_(lineShapes),
    picker_(std::make_shared<LinePointPicker>())
{
  node->setIsLine(true);
  node->setPointPicker(picker_);
}

UncertaintyLine::~UncertaintyLine()
{
  clearGraphics_();
  node()->setPointPicker(nullptr);
}

// Resetting initialized_ makes the next update check for a bound table again before it draws.
void UncertaintyLine::clearTable()
{
  CustomShapeAdapter::clearTable();
  clearGraphics_();
  initialized_ = false;
}

int UncertaintyLine::getLineData_(double time, double persistence, LineData& line) const
{
  line = LineData();
  double rowTime = 0.0;
  if (!initialized_ || getRowTimeAtOrBeforeCurrentTime_(time, rowTime) != 0 || rowTime > time)
    return 1;
  // The window is half open: a row at 10 with persistence 5 is drawn at 14.9 but no longer at 15.
  // A negative persistence sets no end.
  if (persistence >= 0.0 && time >= rowTime + persistence)
    return 1;
  return readLine_(time, rowTime, line);
}

int UncertaintyLine::readDirectionAndSpread_(double rowTime, bool withDirection, LineData& line) const
{
  // The first failed read ends the chain, so line may be partly filled when 1 is returned and must
  // not be used then.
  if (withDirection && (getValue("Azimuth", rowTime, line.direction[1]) != 0 ||
    getValue("Elevation", rowTime, line.direction[2]) != 0 || getValue("Range", rowTime, line.direction[0]) != 0))
    return 1;
  line.spread[0] = 0.0;
  return getValue("Horizontal Uncertainty", rowTime, line.spread[1]) != 0 ||
    getValue("Vertical Uncertainty", rowTime, line.spread[2]) != 0 ? 1 : 0;
}

int UncertaintyLine::hostPosition_(double time, kelCore::Vec3& ecef) const
{
  const kelVis::EntityNode* host = node()->host();
  return host == nullptr ? 1 : getPlatformPosition_(host->getId(), time, ecef);
}

int UncertaintyLine::update(double time)
{
  if (!initialized_)
  {
    if (dataTable() == nullptr)
      return 1;
    initialized_ = true;
  }
  updatePreferences_();
  LineData line;
  if (getLineData_(time, persistence(), line) != 0)
  {
    clearGraphics_();
    return 1;
  }
  const double range = line.direction[0];
  const double horizontal = line.spread[1];
  const double vertical = line.spread[2];
  if (!transform_)
  {
    transform_ = new osg::MatrixTransform;
    transform_->getOrCreateStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
    node()->locatorNode()->addChild(transform_);
    node()->setCustomActive(true);
  }
  // The pieces follow the row's uncertainties at every drawing, so that a row
  // whose uncertainty turns to or from 0 shows its wedge or cone at once.
  std::vector<osg::Node*> pieces = {lineShapes_->line()};
  // A vertical uncertainty without a horizontal one leaves the bare line, because the cone needs
  // both.
  if (horizontal != 0.0 && vertical != 0.0)
    pieces.push_back(lineShapes_->cone());
  else if (horizontal != 0.0)
    pieces.insert(pieces.end(), {lineShapes_->triangle(), lineShapes_->outline()});
  // Children are replaced only when the pieces or their order differ, which spares the scene graph
  // a rebuild at each drawing.
  bool same = transform_->getNumChildren() == pieces.size();
  for (unsigned i = 0; same && i < pieces.size(); ++i)
    same = transform_->getChild(i) == pieces[i];
  if (!same)
  {
    transform_->removeChildren(0, transform_->getNumChildren());
    for (osg::Node* piece : pieces)
      transform_->addChild(piece);
  }
  osg::Matrixd matrix;
  const osg::Quat rotation = kelVis::Math::eulerRadToQuat(line.direction[1], line.direction[2], 0.0);
  if (!rotation.zeroRotation())
    matrix.preMultRotate(rotation);
  // Pre-multiplying makes the scale act on the unit shape before the rotation. The wedge has half
  // width 1 at length 1, so a range of 1000 with a horizontal uncertainty of 0.1 gives a half
  // width of about 100.3 metres at the far end. An uncertainty of 0 flattens its axis, which does
  // not affect the line, as that lies along y.
  matrix.preMultScale(osg::Vec3d(range * std::tan(horizontal), range, range * std::tan(vertical)));
  transform_->setMatrix(matrix);
  transform_->dirtyBound();
  // Placed in the local frame at the origin (east, north, up), so that the
  // azimuth turns from north and the elevation rises from the local horizon.
  kelCore::Vec3 originLla;
  if (kelCore::CoordinateConverter::convertEcefToGeodeticPos(line.origin, originLla) != 0)
  {
    clearGraphics_();
    return 1;
  }
  node()->getLocator()->setCoordinate(kelCore::Coordinate(kelCore::COORD_SYS_LLA, originLla, 0.0), time, DBL_MAX, true);
  node()->dirtyBound();
  picker_->setLine(line);
  return 0;
}

// Does nothing without a transform, so repeated calls are harmless. Setting transform_ to null is
// also what makes update create and attach a new one.
void UncertaintyLine::clearGraphics_()
{
  if (!transform_)
    return;
  node()->locatorNode()->removeChild(transform_);
  node()->setCustomActive(false);
  transform_ = nullptr;
}

int UncertaintyLineRelative::readLine_(double time, double rowTime, LineData& line) const
{
  if (hostPosition_(time, line.origin) != 0)
    return 1;
  return readDirectionAndSpread_(rowTime, true, line);
}

int UncertaintyLineAbsolute::readLine_(double, double rowTime, LineData& line) const
{
  kelCore::Vec3 lla;
  if (getValue("Latitude", rowTime, lla[0]) != 0 || getValue("Longitude", rowTime, lla[1]) != 0 ||
    getValue("Altitude", rowTime, lla[2]) != 0)
    return 1;
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(lla, line.origin);
  return readDirectionAndSpread_(rowTime, true, line);
}

int UncertaintyLineTarget::readLine_(double time, double rowTime, LineData& line) const
{
  if (hostPosition_(time, line.origin) != 0)
    return 1;
  std::string name;
  if (getValue("Name", rowTime, name) != 0 || name.empty())
    return 1;
  uint64_t originalId = 0;
  const bool byOriginalId = getValue("Original ID", rowTime, originalId) == 0;
  const kelData::DataStore& store = manager().dataStore();
  kelData::DataStore::IdList ids;
  store.idListByName(name, &ids, kelData::PLATFORM);
  if (ids.empty())
    return 1;
  kelData::ObjectId target = 0;
  for (kelData::ObjectId id : ids)
  {
    // Without a readable original id the first platform of that name is taken. With one, only an
    // exact match counts, so no match leaves target at 0 and nothing is drawn.
    if (!byOriginalId || kelData::DataStoreHelpers::originalIdFromId(id, &store) == originalId)
    {
      target = id;
      break;
    }
  }
  kelCore::Vec3 targetEcef;
  kelCore::Vec3 fromLla;
  kelCore::Vec3 toLla;
  if (target == 0 || getPlatformPosition_(target, time, targetEcef) != 0 ||
    kelCore::CoordinateConverter::convertEcefToGeodeticPos(line.origin, fromLla) != 0 ||
    kelCore::CoordinateConverter::convertEcefToGeodeticPos(targetEcef, toLla) != 0)
    return 1;
  kelCore::calculateAbsAzEl(fromLla, toLla, &line.direction[1], &line.direction[2], nullptr,
    kelCore::TANGENT_PLANE, nullptr);
  line.direction[0] = kelCore::calculateSlant(fromLla, toLla, kelCore::TANGENT_PLANE, nullptr);
  // Passing false leaves the direction just computed alone, as this table declares no Azimuth,
  // Elevation or Range column.
  return readDirectionAndSpread_(rowTime, false, line);
}

} }
