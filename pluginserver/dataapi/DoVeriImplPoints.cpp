// Data points of the scenario data: platform points converted into the store's ECEF updates, and the
// beam, gate and line-of-bearing points stored as their hosts give them.

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/DOVeriValueChecks.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/Angle.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginserver/dataapi/DataApiValues.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dataapi/PluginUtils.h"

namespace PIServer
{

namespace
{

/// A position change below this in each ECEF axis (metres) means the platform stands still.
constexpr double STILL = 1e-5;
/// A negative gate width or height stands for the host beam's: stored as -1 degree.
constexpr double HOST_BEAM_ANGLE = -kelCore::DEG2RAD;

bool anyUnset(const DOVeri::PIPoint& p)
{
  return p.x == INVALID || p.y == INVALID || p.z == INVALID;
}

/// Hands the platform's updates at one time to a change, and no others: the store finds them by time.
template <class Change>
class ChangeAt : public kelData::DataStore::PlatformUpdateSlice::Modifier
{
public:
  ChangeAt(double time, Change change) : time_(time), change_(change) {}

  int modify(google::protobuf::Message& message) override
  {
    auto* update = dynamic_cast<kelData::PlatformUpdate*>(&message);
    if (!update)
      return 1;
    if (update->time() == time_)
      change_(*update);
    return 0;
  }
  std::pair<double, double> span() const override { return {time_, time_}; }

private:
  const double time_;
  Change change_;
};

/// Gives a platform's first update, where its velocity or orientation was worked out from the positions, those of
/// the leg that starts at it: with no leg arriving at it, it has none of its own.
void takeFirstLeg(kelData::PlatformUpdate& update, double nextTime, const kelCore::Vec3& nextPosition)
{
  // The velocity with which the leg starts, and the heading and pitch along it.
  const kelCore::Vec3 velocity =
    PointConverter::legVelocity(update.time(), kelCore::Vec3(update.x(), update.y(), update.z()), nextTime, nextPosition, 0.0);
  if (update.velocitycalculated())
    PointConverter::fillVelocityData(update, velocity);
  if (update.orientationcalculated())
    PointConverter::fillOrientationData(update, velocity);
}

/// Gives the platform's first update, at `firstTime`, what it takes from the leg to `second` (see takeFirstLeg).
void giveFirstLeg(kelData::DataStore& store, uint64_t platformId, double firstTime, const kelData::PlatformUpdate& second)
{
  const double nextTime = second.time();
  const kelCore::Vec3 nextPosition(second.x(), second.y(), second.z());
  ChangeAt firstLeg(firstTime, [&](kelData::PlatformUpdate& first) { takeFirstLeg(first, nextTime, nextPosition); });
  store.modifyPlatformUpdateSlice(platformId, &firstLeg);
}

/// Whether the platform stands between the two updates.
bool stands(const kelData::PlatformUpdate& a, const kelData::PlatformUpdate& b)
{
  return std::fabs(a.x() - b.x()) < STILL && std::fabs(a.y() - b.y()) < STILL && std::fabs(a.z() - b.z()) < STILL;
}

/**
 * Works the update's velocity and orientation out from the leg that arrives at it from the previous update, where
 * asked: a platform that stands has no speed and keeps the previous orientation (where `keepOrientation`), one that
 * moves takes the leg's velocity and its flight-path orientation (where `orientation`). Returns whether it moved.
 */
bool endLeg(kelData::PlatformUpdate& update, const kelData::PlatformUpdate& previous, bool velocity,
            bool keepOrientation, bool orientation)
{
  if (stands(update, previous))
  {
    if (velocity)
    {
      update.set_vx(0.0f);
      update.set_vy(0.0f);
      update.set_vz(0.0f);
    }
    if (keepOrientation)
    {
      update.set_psi(previous.psi());
      update.set_theta(previous.theta());
      update.set_phi(previous.phi());
    }
    return false;
  }
  // The velocity with which the leg arriving at the point ends, and the heading and pitch along it.
  const kelCore::Vec3 legEnd = PointConverter::legVelocity(previous.time(), kelCore::Vec3(previous.x(), previous.y(), previous.z()),
                                                           update.time(), kelCore::Vec3(update.x(), update.y(), update.z()), 1.0);
  if (velocity)
    PointConverter::fillVelocityData(update, legEnd);
  if (orientation)
    PointConverter::fillOrientationData(update, legEnd);
  return true;
}

/// The shortest text that reads back as the value.
std::string shortest(double value)
{
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof(text), value).ptr);
}

/// Why a platform point whose position lies too far out to have a latitude, longitude and altitude is refused.
std::string outOfRange(const DOVeri::PIPlatformPoint& point)
{
  const std::string refused = "The platform point at time " + shortest(point.time) + " was not added: ";
  if (point.referenceFrame.coordSystem == DOVeri::PI_COORDSYS_LLA)
    return refused + "its altitude (" + shortest(point.position.z) + " m) is out of range.\n";
  return refused + "its position is too far from the earth to have a latitude, longitude and altitude.\n";
}

/// A value near the limit becomes the limit.
double snapTo(double value, double limit)
{
  return std::fabs(value - limit) < 1e-6 ? limit : value;
}

}

template <class Point>
int DoVeriImpl::addAndLogDataPoint_(unsigned long id, const Point* point)
{
  const int result = addDataPoint_(true, id, point);
  if (result == 0)
  {
    if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
      logging->addDataPoint(clockGetTime(), id, point);
  }
  return result;
}

template <class Point>
std::optional<double> DoVeriImpl::pointTime_(bool warn, const Point* point)
{
  if (!point || !DOVeri::isDefined(*point))
  {
    if (warn)
      warningMsg_(point ? "addDataPoint(): invalid data point.\n" : "addDataPoint(): data point is NULL\n");
    return std::nullopt;
  }
  const double time = nowIfNegative_(point->time);
  if (!isValidTime_(time))
    return std::nullopt;
  return time;
}

// Platform points

struct DoVeriImpl::PointBatch
{
  explicit PointBatch(bool logs) : log(logs) {}

  /// Whether stored points are echoed to live logging.
  const bool log;
  /// The platform of the staged points.
  unsigned long platformId = 0;
  kelData::DataStore::Transaction txn;
  /// The earliest time among the staged points; DBL_MAX while none is staged.
  double firstStaged = DBL_MAX;
  /// The staged points as given, for the log.
  std::vector<const DOVeri::PIPlatformPoint*> staged;
};

template <class ForEach>
int DoVeriImpl::addDataPointBatches_(ForEach forEach)
{
  PointBatch batch(true);
  int result = 0;
  forEach([&](unsigned long platformId, const DOVeri::PIPlatformPoint* point) {
    result += stageDataPoint_(true, platformId, point, batch);
  });
  storeBatch_(batch);
  return result;
}

int DoVeriImpl::addDataPoint(unsigned long platformId, DOVeri::PIPlatformPoint const* point)
{
  return addDataPointBatches_([&](const auto& add) { add(platformId, point); });
}

int DoVeriImpl::addDataPoint_(bool warn, unsigned long platformId, const DOVeri::PIPlatformPoint* point)
{
  PointBatch batch(false);
  const int result = stageDataPoint_(warn, platformId, point, batch);
  storeBatch_(batch);
  return result;
}

int DoVeriImpl::stageDataPoint_(bool warn, unsigned long platformId, const DOVeri::PIPlatformPoint* point,
                                PointBatch& batch)
{
  if (!point)
  {
    if (warn)
      warningMsg_("addDataPoint(): dataPoint is NULL\n");
    return 1;
  }
  if (!DOVeri::isDefined(*point))
  {
    if (warn)
      warningMsg_("addDataPoint(): invalid data point.\n");
    return 1;
  }
  if (!isValidTime_(point->time))
    return 1;
  const kelData::DataStore::PlatformUpdateSlice* slice = store_.platformUpdateSlice(platformId);
  if (!slice)
  {
    errorMsg_(store_.objectTypeOf(platformId) == kelData::PLATFORM ? "addDataPoint(): platform does not exist.\n"
                                                                    : "addDataPoint(): object is not a platform.\n");
    return 1;
  }
  // Missing velocity, and orientation when the user wants it, come from the previous point.
  const bool deriveVelocity = anyUnset(point->velocity);
  const bool orientationMissing = anyUnset(point->orientation);
  const bool deriveOrientation = orientationMissing && settings_ && settings_->generateOrientation();
  if (platformId != batch.platformId || deriveVelocity || deriveOrientation ||
      platformCallbacks_.registered(platformId))
  {
    storeBatch_(batch);
    batch.platformId = platformId;
  }

  const double firstTime = std::min(slice->firstTime(), batch.firstStaged);
  if (firstTime == STATIC_TIME)
  {
    errorMsg_("addDataPoint(): adding a data point to static platform ID = " + std::to_string(platformId) + "\n");
    return 1;
  }
  if (point->time == STATIC_TIME && firstTime != DBL_MAX)
  {
    errorMsg_("addDataPoint(): adding a static data point to non-static platform ID = " +
              std::to_string(platformId) + "\n");
    return 1;
  }

  // The plug-ins that vet this platform's points see, and may change, a copy.
  DOVeri::PIPlatformPoint copy = *point;
  if (platformCallbacks_.announcePlatDataToPlugins(platformId, &copy) != 0)
    return 2;

  kelData::DataStore::Transaction& txn = batch.txn;
  if (!DOVeri::isDefined(copy.referenceFrame.originLLA))
  {
    const kelData::CoordinateFrame::ReferencePosition& origin =
      store_.scenarioProperties(&txn)->coordinateframe().referencella();
    copy.referenceFrame.originLLA = DOVeri::PIPoint(origin.lat(), origin.lon(), origin.alt());
  }
  // A point the converter cannot place is refused rather than stored at a made-up position.
  kelData::PlatformUpdate converted;
  if (pointConverter_->transformPlatformDataPoint(store_.referenceYear(), copy, converted) != 0)
  {
    errorMsg_("addDataPoint(): the data point's coordinate system is not defined about its reference origin "
              "(NED, NWU and ENU are not defined at a pole).\n");
    return 1;
  }
  // Nor is one whose earth-fixed position has no geodetic one the converter can work out (so far out that its closed
  // form overflows): it could be neither read back in LLA nor drawn.
  kelCore::Vec3 geodetic;
  if (kelCore::CoordinateConverter::convertEcefToGeodeticPos(
        kelCore::Vec3(converted.x(), converted.y(), converted.z()), geodetic) != 0)
  {
    errorMsg_(outOfRange(copy));
    return 1;
  }
  kelData::PlatformUpdate* update = store_.addPlatformUpdate(platformId, &txn);
  if (!update)
  {
    errorMsg_("addDataPoint(): platform does not exist.\n");
    return 1;
  }
  update->Swap(&converted);

  // Only the platform's very next point may give a first point standing in (0, 0, 0) its leg's velocity.
  std::optional<double> standInTime;
  if (const auto standIn = standInTimes_.find(platformId); standIn != standInTimes_.end())
  {
    standInTime = standIn->second;
    standInTimes_.erase(standIn);
  }
  if (deriveVelocity || deriveOrientation)
  {
    auto it = slice->lower_bound(update->time());
    const kelData::PlatformUpdate* following = it.peekNext();
    if (following && following->time() != update->time())
      warningMsg_("addDataPoint(): Data points values received out of order. Calculated velocity and/or "
                  "orientation may not be valid.\n");
    const kelData::PlatformUpdate* previous = it.previous();
    if (previous && previous->time() == update->time())
      previous = it.previous();
    if (previous && previous->x() != DBL_MAX && previous->y() != DBL_MAX && previous->z() != DBL_MAX)
    {
      if (endLeg(*update, *previous, deriveVelocity, orientationMissing, deriveOrientation) &&
          standInTime == previous->time())
        giveFirstLeg(store_, platformId, previous->time(), *update);
    }
    else if (!previous && point->time != STATIC_TIME)
      standInTimes_[platformId] = update->time();
  }
  update->set_velocitycalculated(deriveVelocity);
  update->set_orientationcalculated(deriveOrientation);
  // A point put before a stored one ends the leg that the stored one ended: what the host worked out at the stored
  // one is worked out again from this one, and so is what a track's first point took from its first leg, where this
  // point, worked out itself, ends the track's first leg now (as it would, had it come second).
  const kelData::PlatformUpdate* later = slice->upper_bound(update->time()).peekNext();
  if (later)
  {
    if (later->velocitycalculated() || later->orientationcalculated())
    {
      const kelData::PlatformUpdate& previous = *update;
      ChangeAt endNewLeg(later->time(), [&previous](kelData::PlatformUpdate& next) {
        endLeg(next, previous, next.velocitycalculated(), next.orientationcalculated(), next.orientationcalculated());
      });
      store_.modifyPlatformUpdateSlice(platformId, &endNewLeg);
    }
    auto before = slice->lower_bound(update->time());
    const kelData::PlatformUpdate* previous = before.previous();
    if ((deriveVelocity || deriveOrientation) && previous && !before.previous() && !stands(*previous, *update))
      giveFirstLeg(store_, platformId, previous->time(), *update);
  }
  batch.firstStaged = std::min(batch.firstStaged, update->time());
  batch.staged.push_back(point);
  // The frame lives in the platform's properties, which no staged point reads.
  followFrame_(platformId, copy.referenceFrame);
  return 0;
}

void DoVeriImpl::storeBatch_(PointBatch& batch)
{
  if (batch.staged.empty())
    return;
  batch.txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = batch.log ? liveLogging_() : nullptr)
  {
    for (const DOVeri::PIPlatformPoint* point : batch.staged)
      logging->addDataPoint(clockGetTime(), batch.platformId, point);
  }
  batch.staged.clear();
  batch.firstStaged = DBL_MAX;
}

int DoVeriImpl::addDataPoints(unsigned long platformId, std::vector<DOVeri::PIPlatformPoint> const* points)
{
  if (!points || points->empty())
  {
    errorMsg_("addDataPoints(): data points are NULL or empty.\n");
    return -1;
  }
  if (store_.objectTypeOf(platformId) != kelData::PLATFORM)
  {
    errorMsg_("addDataPoints(): object is not a platform.\n");
    return 1;
  }
  return addDataPointBatches_([&](const auto& add) {
    for (const DOVeri::PIPlatformPoint& point : *points)
      add(platformId, &point);
  });
}

int DoVeriImpl::addDataPoints(std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> const* points)
{
  if (!points || points->empty())
  {
    errorMsg_("addDataPoints(): data points are NULL or empty.\n");
    return 1;
  }
  return addDataPointBatches_([&](const auto& add) {
    for (const auto& [id, point] : *points)
      add(id, &point);
  });
}

int DoVeriImpl::addDataPoints(std::multimap<unsigned long, DOVeri::PIPlatformPoint> const* points)
{
  if (!points || points->empty())
  {
    errorMsg_("addDataPoints(): data map is NULL or empty.\n");
    return 1;
  }
  return addDataPointBatches_([&](const auto& add) {
    for (const auto& [id, point] : *points)
      add(id, &point);
  });
}

void DoVeriImpl::followFrame_(uint64_t platformId, const DOVeri::PICoordReferenceFrame& frame)
{
  kelData::DataStore::Transaction txn;
  const kelData::PlatformProperties* properties = store_.platformProperties(platformId, &txn);
  if (!properties)
    return;
  const kelData::CoordinateFrame& stored = properties->coordinateframe();
  kelData::CoordinateFrame& built = frameScratch_;
  built.set_coordinatesystem(static_cast<kelData::CoordinateSystem>(PluginUtils::convert(frame.coordSystem)));
  kelData::CoordinateFrame::ReferencePosition* origin = built.mutable_referencella();
  origin->set_lat(frame.originLLA.x);
  origin->set_lon(frame.originLLA.y);
  origin->set_alt(frame.originLLA.z);
  built.set_ecireferencetime(frame.referenceTimeECI);
  kelData::CoordinateFrame::TangentPlaneOffset* plane = built.mutable_tangentplaneoffset();
  plane->set_tx(frame.tpXOffset);
  plane->set_ty(frame.tpYOffset);
  plane->set_angle(frame.tpAngle);
  built.set_magneticvariance(PluginUtils::convertToKelData(frame.magneticVariance));
  built.set_magneticvarianceuservalue(
    frame.userMagVarValue != 0.0 || frame.magneticVariance == DOVeri::PI_MAGVAR_USER ? frame.userMagVarValue
                                                                                     : stored.magneticvarianceuservalue());
  built.set_verticaldatum(PluginUtils::convertToKelData(frame.verticalDatum));
  built.set_verticaldatumuservalue(frame.userVertOffsetValue);
  if (areEqual_(built, stored))
    return;
  store_.mutable_platformProperties(platformId, &txn)->mutable_coordinateframe()->CopyFrom(built);
  txn.commit();
}

bool DoVeriImpl::areEqual_(const kelData::CoordinateFrame& a, const kelData::CoordinateFrame& b)
{
  const auto matches = [](double va, double vb) { return vb == INVALID || va == vb; };
  const kelData::CoordinateFrame::ReferencePosition& oa = a.referencella();
  const kelData::CoordinateFrame::ReferencePosition& ob = b.referencella();
  const kelData::CoordinateFrame::TangentPlaneOffset& ta = a.tangentplaneoffset();
  const kelData::CoordinateFrame::TangentPlaneOffset& tb = b.tangentplaneoffset();
  return a.coordinatesystem() == b.coordinatesystem() && matches(oa.lat(), ob.lat()) &&
         matches(oa.lon(), ob.lon()) && matches(oa.alt(), ob.alt()) && a.ecireferencetime() == b.ecireferencetime() &&
         ta.tx() == tb.tx() && ta.ty() == tb.ty() && ta.angle() == tb.angle() &&
         a.verticaldatum() == b.verticaldatum() && a.verticaldatumuservalue() == b.verticaldatumuservalue() &&
         a.magneticvariance() == b.magneticvariance() &&
         a.magneticvarianceuservalue() == b.magneticvarianceuservalue();
}

// Beam, gate and line-of-bearing points

int DoVeriImpl::addDataPoint(unsigned long beamId, DOVeri::PIBeamPoint const* point)
{
  return addAndLogDataPoint_(beamId, point);
}

int DoVeriImpl::addDataPoint_(bool warn, unsigned long beamId, const DOVeri::PIBeamPoint* point)
{
  const std::optional<double> accepted = pointTime_(warn, point);
  if (!accepted)
    return 1;
  const double time = *accepted;
  kelData::DataStore::Transaction txn;
  const kelData::BeamProperties* properties = store_.beamProperties(beamId, &txn);
  if (!properties)
  {
    errorMsg_("addDataPoint(): Beam ID does not exist.\n");
    return 1;
  }
  if (properties->type() == kelData::BeamProperties::TARGET)
  {
    warningMsg_("addDataPoint(): attempting to add to a target beam; data point ignored.\n");
    return 1;
  }
  kelData::BeamUpdate* update = store_.addBeamUpdate(beamId, &txn);
  if (!update)
  {
    errorMsg_("addDataPoint(): beam does not exist.\n");
    return 1;
  }
  update->set_time(time);
  update->set_range(point->length);
  update->set_azimuth(point->azimuth);
  update->set_elevation(point->elevation);
  txn.commit();
  return 0;
}

int DoVeriImpl::addDataPoint(unsigned long gateId, DOVeri::PIGatePoint const* point)
{
  return addAndLogDataPoint_(gateId, point);
}

int DoVeriImpl::addDataPoint_(bool warn, unsigned long gateId, const DOVeri::PIGatePoint* point)
{
  const std::optional<double> accepted = pointTime_(warn, point);
  if (!accepted)
    return 1;
  const double time = *accepted;
  double width = snapTo(point->width, 2.0 * M_PI);
  double height = snapTo(point->height, M_PI);
  if (height > M_PI)
  {
    errorMsg_("addDataPoint(): invalid gate height value, > 180 deg\n");
    return 1;
  }
  if (width > 2.0 * M_PI)
  {
    errorMsg_("addDataPoint(): invalid gate width, > 360 deg\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  kelData::GateUpdate* update = store_.addGateUpdate(gateId, &txn);
  if (!update)
  {
    errorMsg_("addDataPoint(): gate does not exist.\n");
    return 1;
  }
  if (width < 0.0)
  {
    if (width != -1.0)
      warningMsg_("addDataPoint(): gate width is less than 0 deg, converting to -1 deg for consistency, will use "
                  "parent beam width.\n");
    width = HOST_BEAM_ANGLE;
  }
  if (height < 0.0)
  {
    if (height != -1.0)
      warningMsg_("addDataPoint(): gate height is less than 0 deg, converting to -1 deg for consistency, will use "
                  "parent beam height.\n");
    height = HOST_BEAM_ANGLE;
  }
  update->set_time(time);
  update->set_azimuth(point->azimuth);
  update->set_elevation(point->elevation);
  update->set_width(width);
  update->set_height(height);
  update->set_minrange(point->minRange);
  update->set_maxrange(point->maxRange);
  update->set_centroid(DOVeri::isDefined(point->centroid) ? point->centroid
                                                          : point->minRange + 0.5 * (point->maxRange - point->minRange));
  txn.commit();
  return 0;
}

int DoVeriImpl::addDataPoint(unsigned long lobId, DOVeri::PILobPoint const* point)
{
  const std::optional<double> accepted = pointTime_(true, point);
  if (!accepted)
    return 1;
  const double time = *accepted;
  kelData::DataStore::Transaction txn;
  kelData::LobGroupUpdate* update = store_.addLobGroupUpdate(lobId, &txn);
  if (!update)
  {
    errorMsg_("addDataPoint(): LOB does not exist.\n");
    return 1;
  }
  update->set_time(time);
  kelData::LobGroupUpdatePoint* bearing = update->add_datapoints();
  bearing->set_time(time);
  bearing->set_range(point->range);
  bearing->set_azimuth(point->azimuth);
  bearing->set_elevation(point->elevation);
  txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addDataPoint(clockGetTime(), lobId, point);
  return 0;
}

}
