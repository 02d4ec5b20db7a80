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
#include "core/geodesy/Standing.h"
#include "core/time/Angle.h"
#include "kelData/DataStoreHelpers.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginserver/dataapi/DataApiValues.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dataapi/PluginUtils.h"

namespace PIServer
{

namespace
{

/// A negative gate width or height stands for the host beam's: stored as -1 degree.
constexpr double HOST_BEAM_ANGLE = -kelCore::DEG2RAD;

bool anyUnset(const DOVeri::PIPoint& p)
{
  return p.x == INVALID || p.y == INVALID || p.z == INVALID;
}

/// Hands the platform's updates over a span of times, both included, to a change, and no others: the store finds them
/// by time.
template <class Change>
class ChangeOver : public kelData::DataStore::PlatformUpdateSlice::Modifier
{
public:
  ChangeOver(double from, double to, Change change) : from_(from), to_(to), change_(change) {}

  int modify(google::protobuf::Message& message) override
  {
    auto* update = dynamic_cast<kelData::PlatformUpdate*>(&message);
    if (!update)
      return 1;
    change_(*update);
    return 0;
  }
  std::pair<double, double> span() const override { return {from_, to_}; }

private:
  const double from_;
  const double to_;
  Change change_;
};

/// Hands the platform's updates over the span of times to the change (see ChangeOver).
template <class Change>
void changeOver(kelData::DataStore& store, uint64_t platformId, double from, double to, Change change)
{
  ChangeOver<Change> modifier(from, to, change);
  store.modifyPlatformUpdateSlice(platformId, &modifier);
}

kelCore::Vec3 positionOf(const kelData::PlatformUpdate& update)
{
  return kelCore::Vec3(update.x(), update.y(), update.z());
}

kelCore::Vec3 velocityOf(const kelData::PlatformUpdate& update)
{
  return kelCore::Vec3(update.vx(), update.vy(), update.vz());
}

/// Gives a platform's first update, where its velocity was worked out from the positions, that of the leg that
/// starts at it from `nextTime` at `nextPosition`: with no leg arriving at it, it has none of its own.
void takeFirstLeg(kelData::PlatformUpdate& update, double nextTime, const kelCore::Vec3& nextPosition)
{
  if (update.velocitycalculated())
    PointConverter::fillVelocityData(
      update, PointConverter::legVelocity(update.time(), positionOf(update), nextTime, nextPosition, 0.0));
}

/// Gives the platform's first update, at `firstTime`, what it takes from the leg to `second` (see takeFirstLeg).
void giveFirstLeg(kelData::DataStore& store, uint64_t platformId, double firstTime, const kelData::PlatformUpdate& second)
{
  const double nextTime = second.time();
  const kelCore::Vec3 nextPosition = positionOf(second);
  changeOver(store, platformId, firstTime, firstTime,
             [&](kelData::PlatformUpdate& first) { takeFirstLeg(first, nextTime, nextPosition); });
}

/// Whether the platform stands between the two updates.
bool stands(const kelData::PlatformUpdate& a, const kelData::PlatformUpdate& b)
{
  return kelCore::Standing::stands(positionOf(a), positionOf(b));
}

using kelData::DataStoreHelpers;
using kelCore::Arrival;

/// How a platform comes to an update from the update before it.
Arrival arrival(const kelData::PlatformUpdate& update, const kelData::PlatformUpdate& previous)
{
  return kelCore::Standing::arrival(positionOf(previous), positionOf(update), !update.velocitycalculated(),
                                    velocityOf(update));
}

/// Whether the update waits for a heading from the platform's first move: its orientation is worked out, and no
/// velocity of its own heads it.
bool waitsForAHeading(const kelData::PlatformUpdate& update)
{
  return update.orientationcalculated() &&
         (update.velocitycalculated() || DataStoreHelpers::restsByItsVelocity(update));
}

/**
 * Works the update's velocity and orientation out from the leg that arrives at it from the previous update, where
 * asked: a platform that stands has no speed and keeps the previous orientation (where `keepOrientation`), one that
 * moves takes the leg's velocity, and heads and is pitched along the velocity it moves with (where `orientation`):
 * its own where it was given, else the leg's. One whose given velocity is zero keeps the previous orientation.
 * The update's marks tell what was given. Returns how the platform came to it.
 */
Arrival endLeg(kelData::PlatformUpdate& update, const kelData::PlatformUpdate& previous, bool keepOrientation,
               bool orientation)
{
  const Arrival came = arrival(update, previous);
  const auto keepPrevious = [&] {
    update.set_psi(previous.psi());
    update.set_theta(previous.theta());
    update.set_phi(previous.phi());
  };
  if (came == Arrival::STANDS)
  {
    if (update.velocitycalculated())
      PointConverter::fillVelocityData(update, kelCore::Vec3());
    if (keepOrientation)
      keepPrevious();
    return came;
  }
  // The velocity with which the leg arriving at the point ends, and the heading and pitch along it.
  const kelCore::Vec3 moving = update.velocitycalculated()
    ? PointConverter::legVelocity(previous.time(), positionOf(previous), update.time(), positionOf(update), 1.0)
    : velocityOf(update);
  if (update.velocitycalculated())
    PointConverter::fillVelocityData(update, moving);
  if (orientation && came == Arrival::RESTS)
    keepPrevious();
  else if (orientation)
    PointConverter::fillOrientationData(update, moving);
  return came;
}

/// The velocity along which a platform heads from `last` on, where it first moves, to `mover`: the velocity `mover`
/// was given, else the leg's where it starts.
kelCore::Vec3 firstMove(const kelData::PlatformUpdate& last, const kelData::PlatformUpdate& mover)
{
  return mover.velocitycalculated()
    ? PointConverter::legVelocity(last.time(), positionOf(last), mover.time(), positionOf(mover), 0.0)
    : velocityOf(mover);
}

/// Whether the two updates hold one orientation.
bool sameOrientation(const kelData::PlatformUpdate& a, const kelData::PlatformUpdate& b)
{
  return a.psi() == b.psi() && a.theta() == b.theta() && a.phi() == b.phi();
}

/// Whether the update holds the orientation along the velocity already.
bool headsAlong(const kelData::PlatformUpdate& update, const kelCore::Vec3& velocity)
{
  kelData::PlatformUpdate headed = update;
  PointConverter::fillOrientationData(headed, velocity);
  return sameOrientation(headed, update);
}

/**
 * Gives a platform that waited for a heading from its first point on, standing or resting at each of its points up
 * to `last` and at those of the mover's time stored before it, the heading of its first move, from `last` to `mover`
 * (see firstMove). Nothing where a point before `last` was reached otherwise, or headed. Each point of the stand took
 * the orientation of the one before, so a stand whose first point and `last` hold the heading already holds it
 * throughout: a stand whose moves come newest first, each put between the stand and the moves stored, costs no walk
 * over the stand.
 */
void headTheStandingStart(kelData::DataStore& store, uint64_t platformId, const kelData::PlatformUpdate& last,
                          const kelData::PlatformUpdate& mover)
{
  const auto reachedOtherwise = [](const kelData::PlatformUpdate& update, const kelData::PlatformUpdate& before) {
    return !update.orientationcalculated() || arrival(update, before) == Arrival::MOVES;
  };
  const kelData::DataStore::PlatformUpdateSlice& slice = *store.platformUpdateSlice(platformId);
  auto it = slice.upper_bound(last.time());
  const kelData::PlatformUpdate* later = it.previous();
  const kelData::PlatformUpdate* before = it.peekPrevious();
  if (before && reachedOtherwise(*later, *before))
    return;
  const kelCore::Vec3 heading = firstMove(last, mover);
  if (headsAlong(*later, heading) && headsAlong(*slice.lower_bound(-DBL_MAX).peekNext(), heading))
    return;
  while ((before = it.previous()))
  {
    if (reachedOtherwise(*later, *before))
      return;
    later = before;
  }
  if (!waitsForAHeading(*later))
    return;
  // `last` is the last point before the mover's time: a point stored at that time that stands or rests where `last`
  // does ends the stand, from which the platform moves on at that time.
  changeOver(store, platformId, later->time(), mover.time(), [&](kelData::PlatformUpdate& update) {
    if (update.orientationcalculated() && (update.time() <= last.time() || arrival(update, last) != Arrival::MOVES))
      PointConverter::fillOrientationData(update, heading);
  });
}

/**
 * Gives the platform's updates after `from` that stand or rest where it is, each from the one before, the
 * orientation of `from` where they work theirs out, as they took it from the update before. Each of them took the
 * orientation of the one before, so the carry ends at the first that holds that of `from` already: a standing track
 * sent newest first, each point put before the stored first with the orientation that one holds, costs no walk over
 * the stop after it.
 */
void carryThroughTheStop(kelData::DataStore& store, uint64_t platformId, const kelData::PlatformUpdate& from)
{
  auto it = store.platformUpdateSlice(platformId)->upper_bound(from.time());
  const kelData::PlatformUpdate* before = &from;
  double end = from.time();
  while (const kelData::PlatformUpdate* next = it.next())
  {
    if (!next->orientationcalculated() || arrival(*next, *before) == Arrival::MOVES || sameOrientation(*next, from))
      break;
    end = next->time();
    before = next;
  }
  if (end == from.time())
    return;
  const float psi = from.psi();
  const float theta = from.theta();
  const float phi = from.phi();
  changeOver(store, platformId, std::nextafter(from.time(), DBL_MAX), end, [&](kelData::PlatformUpdate& update) {
    update.set_psi(psi);
    update.set_theta(theta);
    update.set_phi(phi);
  });
}

/**
 * Where a point is put before a stored one, it ends the leg that the stored one ended: what the host worked out at
 * the stored one is worked out again from it, and carried on over the stop that follows; and where the host works
 * out the point's own velocity or orientation, so is what a track's first point took from its first leg, where the
 * point is now the first or ends the track's first leg (as it would, had it come in order). A new first point
 * standing where the stored first stands takes the heading that one took from the platform's first move.
 */
void endTheLegOfTheNext(kelData::DataStore& store, uint64_t platformId, kelData::PlatformUpdate& update)
{
  const kelData::DataStore::PlatformUpdateSlice& slice = *store.platformUpdateSlice(platformId);
  const kelData::PlatformUpdate* later = slice.upper_bound(update.time()).peekNext();
  if (!later)
    return;
  const bool workedOut = update.velocitycalculated() || update.orientationcalculated();
  auto before = slice.lower_bound(update.time());
  const kelData::PlatformUpdate* stored = before.previous();
  const bool first = workedOut && !stored;
  if (first && update.orientationcalculated() && later->orientationcalculated() && stands(*later, update))
  {
    update.set_psi(later->psi());
    update.set_theta(later->theta());
    update.set_phi(later->phi());
  }
  if (later->velocitycalculated() || later->orientationcalculated())
  {
    Arrival came = Arrival::STANDS;
    changeOver(store, platformId, later->time(), later->time(), [&](kelData::PlatformUpdate& next) {
      came = endLeg(next, update, next.orientationcalculated(), next.orientationcalculated());
    });
    carryThroughTheStop(store, platformId, *later);
    if (first && came != Arrival::STANDS)
      takeFirstLeg(update, later->time(), positionOf(*later));
    if (first && came == Arrival::MOVES && waitsForAHeading(update))
      PointConverter::fillOrientationData(update, firstMove(update, *later));
  }
  if (workedOut && stored && !before.previous() && !stands(*stored, update))
    giveFirstLeg(store, platformId, stored->time(), update);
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

  update->set_velocitycalculated(deriveVelocity);
  update->set_orientationcalculated(deriveOrientation);
  // Only the platform's very next point may give a first point standing in (0, 0, 0) its leg's velocity.
  std::optional<double> standInTime;
  if (const auto standIn = standInTimes_.find(platformId); standIn != standInTimes_.end())
  {
    standInTime = standIn->second;
    standInTimes_.erase(standIn);
  }
  const kelData::PlatformUpdate* previous = nullptr;
  if (deriveVelocity || deriveOrientation)
  {
    auto it = slice->lower_bound(update->time());
    const kelData::PlatformUpdate* following = it.peekNext();
    if (following && following->time() != update->time())
      warningMsg_("addDataPoint(): Data points values received out of order. Calculated velocity and/or "
                  "orientation may not be valid.\n");
    previous = it.previous();
    if (previous && previous->time() == update->time())
      previous = it.previous();
    if (previous && previous->x() != DBL_MAX && previous->y() != DBL_MAX && previous->z() != DBL_MAX)
    {
      const Arrival came = endLeg(*update, *previous, orientationMissing, deriveOrientation);
      if (came != Arrival::STANDS && standInTime == previous->time())
        giveFirstLeg(store_, platformId, previous->time(), *update);
      if (came == Arrival::MOVES)
        headTheStandingStart(store_, platformId, *previous, *update);
    }
    else if (!previous && point->time != STATIC_TIME)
      standInTimes_[platformId] = update->time();
  }
  // A first point that comes with a velocity heads along it.
  if (!previous && deriveOrientation && !waitsForAHeading(*update))
    PointConverter::fillOrientationData(*update, velocityOf(*update));
  endTheLegOfTheNext(store_, platformId, *update);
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
