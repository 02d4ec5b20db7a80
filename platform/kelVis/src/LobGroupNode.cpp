/*
 * Draws the lines that run from a host to the data points of its recent updates, in up to two
 * stippled colours. updateFromDataStore collects the points and the style valid at the store's
 * time, and calls rebuild_ only when something drawn may have changed. rebuild_ turns each point
 * into a start and an end, either straight along its angles or laid on the surface by clampedEnd_.
 * The cached times, points and style describe what is on screen, so they are replaced together
 * just before a rebuild.
 */
#include "kelVis/LobGroupNode.h"

#include <cmath>
#include <osg/LineStipple>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Geodesy.h"
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/InternalTableNames.h"
#include "kelData/TableColumn.h"
#include "kelVis/ColorUtils.h"
#include "kelVis/EntityGeometry.h"

namespace kelVis {

namespace {

/// The value of the table's column at or before `time` into `value`; unchanged without one.
template <class T>
void readAt(const kelData::DataTable& table, const char* column, double time, T& value)
{
  const kelData::TableColumn* found = table.findColumn(column);
  if (!found)
    return;
  kelData::TableColumn::Iterator it = found->iteratorAt(time);
  if (const std::shared_ptr<kelData::TableColumn::IteratorData> entry = it.next())
  {
    // Read into a temporary, so that a failed read leaves the caller's value, here the preference,
    // as it was.
    T read;
    if (entry->value(read).isSuccess())
      value = read;
  }
}

/// The lines in one colour where the pattern's bits are set.
osg::Geometry* stippledLines(osg::Vec3Array* vertices, uint32_t color, uint16_t pattern, int width)
{
  osg::Geometry* geometry = EntityGeometry::lines(vertices, ColorUtils::RgbaToVec4(color), static_cast<float>(width));
  // With a factor of 1 each of the 16 bits covers one pixel along the line, so 0x00FF gives eight
  // pixels on and eight off.
  geometry->getOrCreateStateSet()->setAttributeAndModes(new osg::LineStipple(1, pattern));
  return geometry;
}

}

// Two styles are equal when they draw the same, so a field added to the style belongs in this test
// too.
bool LobDrawStyle::operator==(const LobDrawStyle& other) const
{
  return color1 == other.color1 && color2 == other.color2 && stipple1 == other.stipple1 &&
         stipple2 == other.stipple2 && width == other.width;
}

LobGroupNode::LobGroupNode(kelData::ObjectId id, EntityNode* host, PlatformClamping* clamping)
  : EntityNode(kelData::LOB_GROUP, id, new Locator(host->getLocator(), Locator::COMP_POSITION), host),
    clamping_(clamping),
    locatorNode_(new LocatorNode(getLocator())),
    geode_(new osg::Geode)
{
  setName("LobGroupNode");
  locatorNode_->addChild(geode_);
  addChild(locatorNode_);
}

LobGroupNode::~LobGroupNode() = default;

// Finds where a point's line ends on the surface and returns it in the east-north-up frame at the
// locator, with the matching start in the last argument. Only the horizontal share of the range is
// walked along the earth: a range of 1000 at 60 degrees elevation reaches 500. The elevation
// counts for nothing more, as the height of the end comes from the surface.
osg::Vec3 LobGroupNode::clampedEnd_(double azimuth, double elevation, double range, osg::Vec3& start) const
{
  const osg::Vec3d origin = getLocator()->getLocatorPosition();
  const kelCore::Vec3 originEcef(origin.x(), origin.y(), origin.z());
  kelCore::Vec3 lla;
  if (kelCore::CoordinateConverter::convertEcefToGeodeticPos(originEcef, lla) != 0)
    return start = osg::Vec3();
  // Bearings against the host's body turn with its heading.
  const double bearing = azimuth + (relative_ && getHost() ? getHost()->getLocator()->getLocatorOrientation().x() : 0.0);
  kelCore::Vec3 end;
  kelCore::sodanoDirect(lla[0], lla[1], 0.0, range * std::cos(elevation), bearing, &end[0], &end[1], nullptr);
  // Without a clamping object the surface lies at height zero.
  auto surface = [this](double lat, double lon) {
    return clamping_ ? clamping_->surfaceHeight(lat, lon) : 0.0;
  };
  end[2] = surface(end[0], end[1]);
  // The line starts straight below or above the host: at altitude 300 over a surface of 120 the
  // start is at -180.
  start = osg::Vec3(0.0f, 0.0f, static_cast<float>(surface(lla[0], lla[1]) - lla[2]));
  kelCore::Vec3 endEcef;
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(end, endEcef);
  double toLocal[3][3];
  kelCore::CoordinateConverter::setLocalToEarthMatrix(lla[0], lla[1], kelCore::LOCAL_LEVEL_FRAME_ENU, toLocal);
  osg::Vec3 local;
  // The subtraction is done in double before narrowing. ECEF coordinates run to millions of
  // metres, where a float can only step by about half a metre.
  for (int row = 0; row < 3; ++row)
    local[row] = static_cast<float>(toLocal[row][0] * (endEcef[0] - originEcef[0]) +
                                    toLocal[row][1] * (endEcef[1] - originEcef[1]) +
                                    toLocal[row][2] * (endEcef[2] - originEcef[2]));
  return local;
}

osg::Vec3d LobGroupNode::labelPosition() const
{
  // Without points the first end is zero, which puts the label at the locator's own position.
  return osg::Vec3d(firstEnd_) * getLocator()->getLocatorMatrix();
}

std::string LobGroupNode::createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const
{
  return content.createString(prefs_, update_, fields);
}

void LobGroupNode::rebuild_()
{
  geode_->removeDrawables(0, geode_->getNumDrawables());
  firstEnd_ = osg::Vec3();
  if (points_.empty())
    return;
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  for (const kelData::LobGroupUpdatePoint& point : points_)
  {
    // The override replaces the range of each point, for clamped and straight lines alike.
    const double range = prefs_.userangeoverride() ? prefs_.rangeoverridevalue() : point.range();
    if (prefs_.lobuseclampalt())
    {
      osg::Vec3 start;
      const osg::Vec3 end = clampedEnd_(point.azimuth(), point.elevation(), range, start);
      vertices->push_back(start);
      vertices->push_back(end);
      continue;
    }
    vertices->push_back(osg::Vec3());
    // The angles are used as they come, even when relative to the host, because the locator's
    // inherited orientation turns these lines.
    vertices->push_back(EntityGeometry::direction(point.azimuth(), point.elevation()) * static_cast<float>(range));
  }
  // Vertices come in pairs of start and end, so index 1 is the end of the first point. The points
  // run from the newest update back, which ties the label to the newest update that has points.
  firstEnd_ = (*vertices)[1];
  // A pattern without bits draws nothing.
  if (style_.stipple1 != 0)
    geode_->addDrawable(stippledLines(vertices, style_.color1, style_.stipple1, style_.width));
  // Both sets of lines run over the same vertices, so patterns that complement each other, such as
  // 0xF0F0 and 0x0F0F, make lines of alternating colours.
  if (style_.stipple2 != 0)
    geode_->addDrawable(stippledLines(vertices, style_.color2, style_.stipple2, style_.width));
}

// Starts from the preferences and lets each column of the draw style table override its own field.
// A table with only a first colour leaves the patterns, the second colour and the width to the
// preferences.
LobDrawStyle LobGroupNode::styleAt_(const kelData::DataStore& store) const
{
  LobDrawStyle style;
  style.color1 = prefs_.color1();
  style.color2 = prefs_.color2();
  style.stipple1 = static_cast<uint16_t>(prefs_.stipple1());
  style.stipple2 = static_cast<uint16_t>(prefs_.stipple2());
  int width = prefs_.lobwidth();
  if (const kelData::DataTable* table =
        store.dataTableManager().findTable(getId(), kelData::INTERNAL_LOB_DRAWSTYLE_TABLE))
  {
    const double now = store.updateTime();
    readAt(*table, kelData::INTERNAL_LOB_COLOR1_COLUMN, now, style.color1);
    readAt(*table, kelData::INTERNAL_LOB_COLOR2_COLUMN, now, style.color2);
    readAt(*table, kelData::INTERNAL_LOB_STIPPLE1_COLUMN, now, style.stipple1);
    readAt(*table, kelData::INTERNAL_LOB_STIPPLE2_COLUMN, now, style.stipple2);
    readAt(*table, kelData::INTERNAL_LOB_LINEWIDTH_COLUMN, now, width);
  }
  // Limited after the table is read, since either source may give a width below 1.
  style.width = std::max(1, width);
  return style;
}

void LobGroupNode::updateFromDataStore(const kelData::DataStore& store, bool prefsChanged)
{
  kelData::DataStore::Transaction txn;
  const kelData::LobGroupPrefs* prefs = store.lobGroupPrefs(getId(), &txn);
  const kelData::DataStore::LobGroupUpdateSlice* slice = store.lobGroupUpdateSlice(getId());
  if (!prefs || !slice)
    return;
  if (prefsChanged)
  {
    prefs_ = *prefs;
    applyName_(prefs_.commonprefs());
    const kelData::LobGroupProperties* properties = store.lobGroupProperties(getId(), &txn);
    // Kept as a member because clampedEnd_ has to add the host's heading itself: for clamped lines
    // the locator inherits the position alone.
    relative_ = properties && properties->azelrelativetohostori();
    // Clamped lines lie in the level frame, whichever way the host is turned.
    getLocator()->setComponentsToInherit(relative_ && !prefs_.lobuseclampalt() ? Locator::COMP_ALL : Locator::COMP_POSITION,
      false);
    getLocator()->setLocalOffsets(EntityGeometry::fromNorthWestUp(prefs_.xyzoffset()), osg::Vec3d());
  }

  // The recent updates, newest first.
  const double now = store.updateTime();
  std::vector<double> times;
  std::vector<kelData::LobGroupUpdatePoint> points;
  const kelData::LobGroupUpdate* newest = nullptr;
  // Starting just past the store's time makes the first step back land on the newest update that
  // is not in the future.
  kelData::DataStore::LobGroupUpdateSlice::Iterator it = slice->upper_bound(now);
  while (const kelData::LobGroupUpdate* update = it.previous())
  {
    // The count limits updates, not their points, and zero turns it off. The age limit stays in
    // force: at time 100 with 10 seconds, an update at 90 is kept and one at 89 ends the loop, as
    // those behind it are older still.
    if ((prefs_.maxdatapoints() > 0 && times.size() >= prefs_.maxdatapoints()) || update->time() < now - prefs_.maxdataseconds())
      break;
    if (!newest)
      newest = update;
    times.push_back(update->time());
    points.insert(points.end(), update->datapoints().begin(), update->datapoints().end());
  }
  // Read on each call, because a table value can take effect as time moves on, with no new update
  // or preference.
  const LobDrawStyle style = styleAt_(store);
  // Clamped lines follow the ground under the moving host.
  if (prefsChanged || times != updateTimes_ || style != style_ || prefs_.lobuseclampalt())
  {
    style_ = style;
    updateTimes_.swap(times);
    points_.swap(points);
    // With no update in range the stored one is emptied, so that the label does not go on showing
    // old data.
    update_ = newest ? *newest : kelData::LobGroupUpdate();
    rebuild_();
  }
  // Visibility hangs on the points rather than the updates: updates that carry no points show
  // nothing.
  applyVisibility_(!points_.empty(), prefs_.commonprefs());
  updateLabel_(prefsChanged);
}

}
