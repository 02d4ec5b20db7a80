// Reading back stored points: one at a time by retrieval method, or every point of an interval. Platform
// points come back in the frame the caller asks for; the other kinds as stored, relative to their hosts.

#include <algorithm>
#include <cfloat>
#include <string>
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginserver/dataapi/DataApiValues.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dataapi/PluginUtils.h"
#include "pluginserver/dataapi/PointFinder.h"

namespace PIServer
{

namespace
{

/// The span of the platform's points that a read over [start, end] takes: a static platform's one point whatever
/// the span.
std::pair<double, double> pointSpan(const kelData::DataStore::PlatformUpdateSlice& slice, double start, double end)
{
  // A static platform's one point lies at STATIC_TIME, so the caller's span is swapped for that
  // single instant. Searched with the caller's own span, say 0 to 100, the point would turn up
  // only if STATIC_TIME happened to fall inside it.
  return slice.firstTime() == STATIC_TIME ? std::pair{STATIC_TIME, STATIC_TIME} : std::pair{start, end};
}

/// Hands each of the platform's points within the span to `each`, in time order, until it answers false; a record
/// that holds the largest double as its time or a coordinate holds none of them and is passed over.
template <class Each>
void forEachPoint(const kelData::DataStore::PlatformUpdateSlice& slice, std::pair<double, double> span, Each each)
{
  // The search starts at the first record not before the span. next() yields null past the last
  // record, which ends the loop when the span reaches beyond the track.
  auto it = slice.lower_bound(span.first);
  while (const kelData::PlatformUpdate* record = it.next())
  {
    // Records come in time order, so the first one after the span ends the walk. Both ends belong
    // to the span: 10 to 20 takes records at 10 and at 20.
    if (record->time() > span.second)
      break;
    // A caller may pass DBL_MAX as the end to read the whole track. A record timed DBL_MAX would
    // then get past the check above, so it is turned away here.
    if (record->time() < span.first || record->time() == DBL_MAX || record->x() == DBL_MAX ||
        record->y() == DBL_MAX || record->z() == DBL_MAX)
      continue;
    // A false answer ends the walk at once. getDataPoints uses this to stop at the first point
    // that cannot be converted.
    if (!each(*record))
      return;
  }
}

/// The message of a platform point retrieval asked for a frame in which the converter cannot express the points.
std::string undefinedFrame(const std::string& call)
{
  return call + "(): the asked coordinate system is not defined about the reference origin (NED, NWU and ENU are "
                "not defined at a pole).\n";
}

}

// Without a scenario the answer is false, so the retrieval calls then treat the store as a file's
// and read at the clock's time.
bool DoVeriImpl::inLiveMode_() const
{
  return scenario_ && scenario_->inLiveMode();
}

// A caller who gives an origin gets exactly the frame asked for. Without one, the platform's own
// stored frame supplies the origin and the caller's coordinate system is laid over it. allSettings
// decides whose vertical datum and magnetic variance count: getDataPoint passes true and uses the
// caller's, getDataPoints passes false and keeps those stored with the platform.
DOVeri::PICoordReferenceFrame DoVeriImpl::readFrame_(uint64_t platformId, const DOVeri::PICoordReferenceFrame& wanted,
                                                     bool allSettings) const
{
  if (DOVeri::isDefined(wanted.originLLA))
    return wanted;
  kelData::DataStore::Transaction txn;
  // The properties are used without a null check. Both callers have confirmed by then that the id
  // is a platform's, and a new caller must do the same.
  DOVeri::PICoordReferenceFrame frame =
    PluginUtils::convert(store_.platformProperties(platformId, &txn)->coordinateframe());
  frame.coordSystem = wanted.coordSystem;
  if (allSettings)
  {
    // The user values travel with their modes, since a user-defined datum or variance means
    // nothing without its number.
    frame.verticalDatum = wanted.verticalDatum;
    frame.userVertOffsetValue = wanted.userVertOffsetValue;
    frame.magneticVariance = wanted.magneticVariance;
    frame.userMagVarValue = wanted.userMagVarValue;
  }
  return frame;
}

// Returns 0 with the point filled in, 1 after an error message, or 2 without one when there is no
// point to give. The work goes in three steps: settle the time and method, let the finder pick or
// interpolate a record, then convert it into the frame from readFrame_.
int DoVeriImpl::getDataPoint(unsigned long platformId, double time, DOVeri::PIPlatformPoint* point,
                             DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PICoordReferenceFrame const& wanted)
{
  if (!point)
  {
    errorMsg_("getDataPoint(): platform dataPoint is NULL.\n");
    return 1;
  }
  // Set before the checks that follow, so that a caller who ignores the result sees an INVALID
  // time if no record is found.
  point->time = INVALID;
  if (store_.objectTypeOf(platformId) != kelData::PLATFORM)
  {
    errorMsg_("getDataPoint(): object is not a platform.\n");
    return 1;
  }
  const kelData::DataStore::PlatformUpdateSlice* slice = store_.platformUpdateSlice(platformId);
  // Having no points is an ordinary state and not a misuse of the call, hence 2 and no message.
  // The check also comes before firstTime() is asked about the track.
  if (slice->numItems() == 0)
    return 2;
  const bool isStatic = slice->firstTime() == STATIC_TIME;
  const bool current = method == DOVeri::PI_RETRIEVE_CURRENT;
  // A current read takes the clock's time in place of the caller's: with the clock at 120, a
  // request for time 50 reads at 120. This holds outside live mode, and in live mode while the
  // slice has no fresh changes and the visual clock is not active. Otherwise a current read is
  // resolved like a conditional one below, at the caller's time.
  if (current && (!inLiveMode_() || (!slice->isDirty() && !clockIsVisualTimeActive())))
    time = clockGetTime();
  else
  {
    if (method == DOVeri::PI_RETRIEVE_CONDITIONAL || current)
    {
      // This must precede nowIfNegative_: once a negative time had become the present, a static
      // platform would answer with its point and not with 2.
      if (isStatic && time < 0.0)
        return 2;
      // The platform's own interpolation setting picks between a computed point and the last one
      // at or before the time.
      method = getEntityInterpolatePosition(platformId) ? DOVeri::PI_RETRIEVE_INTERPOLATE
                                                        : DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE;
    }
    else if (method <= DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE && isStatic && time < 0.0)
      return 2;
    // From here on a negative time has been replaced by the present, so the finder and the time
    // reported for a static platform work with the same moment.
    time = nowIfNegative_(time);
  }
  // Taken after the method has been settled, so a conditional read that was resolved to
  // interpolation counts as one.
  const bool interpolate = method == DOVeri::PI_RETRIEVE_INTERPOLATE;
  // The finder is given this object's address to put a computed point in. The record may therefore
  // point here, and the object has to live until the conversion is done.
  kelData::PlatformUpdate interpolated;
  // The interpolator is handed over only for an interpolating read with a scenario present. In the
  // other cases the finder gets null.
  const PointFinder<kelData::PlatformUpdate> finder(*slice, inLiveMode_(),
                                                    interpolate && scenario_ ? store_.interpolator() : nullptr,
                                                    &interpolated);
  // One point leaves nothing to interpolate between, so an interpolating read of a static platform
  // goes straight to the time its point is stored at.
  const kelData::PlatformUpdate* record = finder.find(interpolate && isStatic ? STATIC_TIME : time, method);
  if (!record)
    return 2;
  // The converter is a member shared by the platform reads and keeps the frame of the last call.
  // It has to be initialized before each use, or points would come out in a frame that another
  // caller asked for.
  pointConverter_->initialize(readFrame_(platformId, wanted, true));
  // A nonzero result means the frame does not exist at this origin. Unlike a missing point, that
  // counts as an error of the request, so it gives 1 and a message.
  if (pointConverter_->transformPlatformUpdate(store_.referenceYear(), *record, *point) != 0)
  {
    errorMsg_(undefinedFrame("getDataPoint"));
    return 1;
  }
  // A static point holds good at the time asked for, so it is reported at that time: asked for the
  // previous point at 30, the caller gets time 30 and not STATIC_TIME. First and last reads ask
  // for the stored record itself and keep its own time.
  if (isStatic && method != DOVeri::PI_RETRIEVE_FIRST && method != DOVeri::PI_RETRIEVE_LAST)
    point->time = time;
  return 0;
}

// Appends to what the vector holds already. The call succeeds as a whole or adds nothing, and a
// span without points is a success that leaves the vector as it was.
int DoVeriImpl::getDataPoints(unsigned long platformId, double start, double end,
                              std::vector<DOVeri::PIPlatformPoint>* points, DOVeri::PICoordReferenceFrame const& wanted)
{
  if (!points)
  {
    errorMsg_("getDataPoints(): dataPoints is NULL.\n");
    return 1;
  }
  if (store_.objectTypeOf(platformId) != kelData::PLATFORM)
  {
    errorMsg_("getDataPoints(): cannot access NULL data store or object is not a platform.\n");
    return 1;
  }
  const kelData::DataStore::PlatformUpdateSlice& slice = *store_.platformUpdateSlice(platformId);
  const std::pair<double, double> span = pointSpan(slice, start, end);
  // One initialization serves the whole read, since the points share one frame.
  pointConverter_->initialize(readFrame_(platformId, wanted, false));
  const int referenceYear = store_.referenceYear();
  // Room for the points at once (growing at least twofold for callers that append in a loop): a long track
  // read point by point would copy the points at every growth.
  const size_t given = points->size();
  // The count is an upper estimate: it may include records that forEachPoint passes over because
  // they hold the largest double. It sizes the memory and has no say in what is appended.
  const size_t needed = given + slice.numItemsBetween(span.first, span.second);
  // With 100 points given, a capacity of 128 and 50 more to come, 150 does not fit, so room is
  // made for the larger of 150 and 256. A caller appending short spans in a loop thus does not
  // cause a reallocation on every call.
  if (needed > points->capacity())
    points->reserve(std::max(needed, 2 * points->capacity()));
  bool converted = true;
  forEachPoint(slice, span, [&](const kelData::PlatformUpdate& record) {
    DOVeri::PIPlatformPoint point;
    // The flag is captured by reference to carry the outcome out of the walk, because forEachPoint
    // itself does not report whether it was stopped early.
    converted = pointConverter_->transformPlatformUpdate(referenceYear, record, point) == 0;
    if (converted)
      points->push_back(point);
    return converted;
  });
  if (converted)
    return 0;
  // Takes back the points converted before the failure, so the caller's own entries remain and no
  // half-read track is left behind them.
  points->resize(given);
  errorMsg_(undefinedFrame("getDataPoints"));
  return 1;
}

int DoVeriImpl::getDataPoints(unsigned long beamId, double start, double end, std::vector<DOVeri::PIBeamPoint>* points)
{
  if (!points)
  {
    errorMsg_("getDataPoints(): dataPoints is NULL.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  // Fetching the properties doubles as the type check: an id without beam properties yields null
  // and ends the call.
  const kelData::BeamProperties* properties = store_.beamProperties(beamId, &txn);
  if (!properties)
  {
    errorMsg_("getDataPoints(): cannot access NULL data store or object is not a beam.\n");
    return 1;
  }
  // A target beam has no points of its own to read, so this is told as a warning, yet still
  // answered with 1 because the vector gets nothing.
  if (properties->type() == kelData::BeamProperties::TARGET)
  {
    warningMsg_("getDataPoints(): data points do not exist for a target beam.\n");
    return 1;
  }
  auto it = store_.beamUpdateSlice(beamId)->lower_bound(start);
  while (const kelData::BeamUpdate* record = it.next())
  {
    if (record->time() > end)
      break;
    // A beam point needs time, range, azimuth and elevation together. An incomplete record is left
    // out without a message and the rest of the span is still read.
    if (record->time() < start || !record->has_time() || !record->has_range() || !record->has_azimuth() ||
        !record->has_elevation())
      continue;
    points->emplace_back(record->time(), record->azimuth(), record->elevation(), record->range());
  }
  return 0;
}

int DoVeriImpl::getDataPoints(unsigned long gateId, double start, double end, std::vector<DOVeri::PIGatePoint>* points)
{
  if (!points)
  {
    errorMsg_("getDataPoints(): dataPoints is NULL.\n");
    return 1;
  }
  if (store_.objectTypeOf(gateId) != kelData::GATE)
  {
    errorMsg_("getDataPoints(): object is not a gate.\n");
    return 1;
  }
  auto it = store_.gateUpdateSlice(gateId)->lower_bound(start);
  while (const kelData::GateUpdate* record = it.next())
  {
    if (record->time() > end)
      break;
    // Only time and the two angles are demanded of a gate. Its sizes, ranges and centroid are
    // passed on without asking whether they were set.
    if (record->time() < start || !record->has_time() || !record->has_azimuth() || !record->has_elevation())
      continue;
    // Any negative width or height is reported as exactly -1.0, so callers have one value to test
    // for: -0.5 becomes -1.0, while 0.0 stays 0.0.
    points->emplace_back(record->time(), record->azimuth(), record->elevation(),
                         record->width() < 0.0 ? -1.0 : record->width(),
                         record->height() < 0.0 ? -1.0 : record->height(), record->minrange(), record->maxrange(),
                         record->centroid());
  }
  return 0;
}

// Settles time and method for beams, gates and projectors in the way getDataPoint does for
// platforms, without the static case. The result is null, a record of the slice, or the caller's
// `interpolated`, so that object must outlive the use of the result.
template <class Update>
const Update* DoVeriImpl::findChildRecord_(uint64_t id, const kelData::DataSlice<Update>& slice, double time,
                                           DOVeri::DOVeriRetrievalMethod_t method, Update& interpolated)
{
  const bool currentOutright = !inLiveMode_() || (!slice.isDirty() && !clockIsVisualTimeActive());
  // When the clock's time is taken, the method stays PI_RETRIEVE_CURRENT and goes to the finder as
  // such. Fresh live data or an active visual clock sends a current read to the next branch, which
  // keeps the caller's time.
  if (method == DOVeri::PI_RETRIEVE_CURRENT && currentOutright)
    time = clockGetTime();
  else if (method == DOVeri::PI_RETRIEVE_CONDITIONAL || method == DOVeri::PI_RETRIEVE_CURRENT)
    method = getEntityInterpolatePosition(id) ? DOVeri::PI_RETRIEVE_INTERPOLATE : DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE;
  time = nowIfNegative_(time);
  // Without a scenario the finder gets no interpolator, although the method it is asked for may
  // still be interpolation.
  const bool interpolate = method == DOVeri::PI_RETRIEVE_INTERPOLATE && scenario_;
  const PointFinder<Update> finder(slice, inLiveMode_(), interpolate ? store_.interpolator() : nullptr, &interpolated);
  return finder.find(time, method);
}

int DoVeriImpl::getDataPoint(unsigned long beamId, double time, DOVeri::PIBeamPoint* point,
                             DOVeri::DOVeriRetrievalMethod_t method)
{
  if (!point)
  {
    errorMsg_("getDataPoint(): beam dataPoint is NULL.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  const kelData::BeamProperties* properties = store_.beamProperties(beamId, &txn);
  if (!properties)
  {
    errorMsg_("getDataPoint(): cannot access NULL data store or object is not a beam.\n");
    return 1;
  }
  if (properties->type() == kelData::BeamProperties::TARGET)
  {
    warningMsg_("getDataPoint(): data points do not exist for a target beam.\n");
    return 1;
  }
  kelData::BeamUpdate interpolated;
  const kelData::BeamUpdate* record =
    findChildRecord_(beamId, *store_.beamUpdateSlice(beamId), time, method, interpolated);
  if (!record)
    return 2;
  // The finder chooses by time and method, not by completeness, so the fields are checked
  // afterwards. The caller's point is still untouched here. The result is 2 as for a missing
  // point, but with a message, which gates, projectors and lasers do without.
  if (!record->has_time() || !record->has_range() || !record->has_azimuth() || !record->has_elevation())
  {
    errorMsg_("getDataPoint(): beam update missing required azimuth, elevation, range, or time.\n");
    return 2;
  }
  *point = DOVeri::PIBeamPoint(record->time(), record->azimuth(), record->elevation(), record->range());
  return 0;
}

int DoVeriImpl::getDataPoint(unsigned long gateId, double time, DOVeri::PIGatePoint* point,
                             DOVeri::DOVeriRetrievalMethod_t method)
{
  if (!point)
  {
    errorMsg_("getDataPoint(): gate dataPoint is NULL.\n");
    return 1;
  }
  if (store_.objectTypeOf(gateId) != kelData::GATE)
  {
    errorMsg_("getDataPoint(): cannot access NULL data store or object is not a gate.\n");
    return 1;
  }
  kelData::GateUpdate interpolated;
  const kelData::GateUpdate* record =
    findChildRecord_(gateId, *store_.gateUpdateSlice(gateId), time, method, interpolated);
  // A missing record and one without time or angles look the same to the caller: 2, no message,
  // and the point left as it was.
  if (!record || !record->has_time() || !record->has_azimuth() || !record->has_elevation())
    return 2;
  *point = DOVeri::PIGatePoint(record->time(), record->azimuth(), record->elevation(),
                               record->width() < 0.0 ? -1.0 : record->width(),
                               record->height() < 0.0 ? -1.0 : record->height(), record->minrange(),
                               record->maxrange(), record->centroid());
  return 0;
}

int DoVeriImpl::getDataPoint(unsigned long projectorId, double time, DOVeri::PIProjectorPoint* point,
                             DOVeri::DOVeriRetrievalMethod_t method)
{
  if (!point)
  {
    errorMsg_("getDataPoint(): projector dataPoint is NULL.\n");
    return 1;
  }
  if (store_.objectTypeOf(projectorId) != kelData::PROJECTOR)
  {
    errorMsg_("getDataPoint(): cannot access NULL data store or object is not a projector.\n");
    return 1;
  }
  kelData::ProjectorUpdate interpolated;
  const kelData::ProjectorUpdate* record =
    findChildRecord_(projectorId, *store_.projectorUpdateSlice(projectorId), time, method, interpolated);
  // The field of view is all a projector point carries besides its time, so a record without it
  // counts as no point.
  if (!record || !record->has_time() || !record->has_fov())
    return 2;
  *point = DOVeri::PIProjectorPoint(record->time(), record->fov());
  return 0;
}

// Lasers settle their method here and not in findChildRecord_, because two rules differ: the
// laser's interpolation setting is not consulted, and a negative time is not replaced by the
// present.
int DoVeriImpl::getDataPoint(unsigned long laserId, double time, DOVeri::PILaserPoint* point,
                             DOVeri::DOVeriRetrievalMethod_t method)
{
  if (!point)
  {
    errorMsg_("getDataPoint(): laser dataPoint is NULL.\n");
    return 1;
  }
  if (store_.objectTypeOf(laserId) != kelData::LASER)
  {
    errorMsg_("getDataPoint(): cannot access NULL data store or object is not a laser.\n");
    return 1;
  }
  const kelData::DataStore::LaserUpdateSlice* slice = store_.laserUpdateSlice(laserId);
  // A laser's negative time is searched as it is.
  if (method == DOVeri::PI_RETRIEVE_CONDITIONAL)
    method = DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE;
  else if (method == DOVeri::PI_RETRIEVE_CURRENT)
  {
    // With fresh live data or an active visual clock, the last record at or before the caller's
    // time is taken. Otherwise the clock's time replaces the caller's and the method stays as it
    // is.
    if (inLiveMode_() && (slice->isDirty() || clockIsVisualTimeActive()))
      method = DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE;
    else
      time = clockGetTime();
  }
  kelData::LaserUpdate interpolated;
  // Since conditional reads became previous-inclusive above, a laser is interpolated only when the
  // caller asks for that method by name.
  const bool interpolate = method == DOVeri::PI_RETRIEVE_INTERPOLATE && scenario_;
  const PointFinder<kelData::LaserUpdate> finder(*slice, inLiveMode_(), interpolate ? store_.interpolator() : nullptr,
                                                 &interpolated);
  const kelData::LaserUpdate* record = finder.find(time, method);
  if (!record || !record->has_time() || !record->has_orientation())
    return 2;
  *point = DOVeri::PILaserPoint(record->time(), record->orientation().yaw(), record->orientation().pitch(),
                                record->orientation().roll());
  return 0;
}

int DoVeriImpl::getDataPoints(unsigned long lobId, double start, double end, std::vector<DOVeri::PILobPoint>* points)
{
  if (!points)
  {
    errorMsg_("getDataPoints(): dataPoints is NULL.\n");
    return 1;
  }
  if (store_.objectTypeOf(lobId) != kelData::LOB_GROUP)
  {
    errorMsg_("getDataPoints(): object is not a lob group.\n");
    return 1;
  }
  auto it = store_.lobGroupUpdateSlice(lobId)->lower_bound(start);
  while (const kelData::LobGroupUpdate* record = it.next())
  {
    if (record->time() > end)
      break;
    if (record->time() < start)
      continue;
    // One record holds a group of bearings, and each becomes a point of its own with the record's
    // time. Records at 10 with three bearings and at 20 with two give five points; a record
    // without bearings gives none.
    for (const kelData::LobGroupUpdatePoint& bearing : record->datapoints())
      points->emplace_back(record->time(), bearing.azimuth(), bearing.elevation(), bearing.range());
  }
  return 0;
}

int DoVeriImpl::getDataPoints(unsigned long laserId, double start, double end,
                              std::vector<DOVeri::PILaserPoint>* points)
{
  if (!points)
  {
    errorMsg_("getDataPoints(): dataPoints is NULL.\n");
    return 1;
  }
  if (store_.objectTypeOf(laserId) != kelData::LASER)
  {
    errorMsg_("getDataPoints(): object is not a laser.\n");
    return 1;
  }
  auto it = store_.laserUpdateSlice(laserId)->lower_bound(start);
  while (const kelData::LaserUpdate* record = it.next())
  {
    if (record->time() > end)
      break;
    // A laser point is its orientation, so records without one are passed over like those without
    // a time.
    if (record->time() < start || !record->has_time() || !record->has_orientation())
      continue;
    const kelData::BodyOrientation& o = record->orientation();
    points->emplace_back(record->time(), o.yaw(), o.pitch(), o.roll());
  }
  return 0;
}

int DoVeriImpl::getDataPoints(unsigned long projectorId, double start, double end,
                              std::vector<DOVeri::PIProjectorPoint>* points)
{
  if (!points)
  {
    errorMsg_("getDataPoints(): dataPoints is NULL.\n");
    return 1;
  }
  if (store_.objectTypeOf(projectorId) != kelData::PROJECTOR)
  {
    errorMsg_("getDataPoints(): object is not a projector.\n");
    return 1;
  }
  auto it = store_.projectorUpdateSlice(projectorId)->lower_bound(start);
  while (const kelData::ProjectorUpdate* record = it.next())
  {
    if (record->time() > end)
      break;
    // Records that lack a field of view are skipped, in line with the single read, which answers 2
    // for them.
    if (record->time() < start || !record->has_time() || !record->has_fov())
      continue;
    points->emplace_back(record->time(), record->fov());
  }
  return 0;
}

int DoVeriImpl::getCalculatedVelocityTimes(unsigned long platformId, double start, double end,
                                           std::vector<double>* times)
{
  // The member function pointer selects the flag to test, and the name passed along appears in any
  // error message, so one walk serves both kinds of times.
  return getMarkedTimes_("getCalculatedVelocityTimes", platformId, start, end, times,
                         &kelData::PlatformUpdate::velocitycalculated);
}

int DoVeriImpl::getCalculatedOrientationTimes(unsigned long platformId, double start, double end,
                                              std::vector<double>* times)
{
  return getMarkedTimes_("getCalculatedOrientationTimes", platformId, start, end, times,
                         &kelData::PlatformUpdate::orientationcalculated);
}

int DoVeriImpl::getWorkedOutMarks(unsigned long platformId, double start, double end,
                                  std::vector<std::pair<double, int>>* marks)
{
  if (!marks)
  {
    errorMsg_("getWorkedOutMarks(): marks is NULL.\n");
    return 1;
  }
  if (store_.objectTypeOf(platformId) != kelData::PLATFORM)
  {
    errorMsg_("getWorkedOutMarks(): object is not a platform.\n");
    return 1;
  }
  // The points getDataPoints reads, one by one.
  const kelData::DataStore::PlatformUpdateSlice& slice = *store_.platformUpdateSlice(platformId);
  // Walking the same span through forEachPoint as getDataPoints does gives one mark per point in
  // the same order. Callers can thus match marks to points by position, provided the rule for
  // skipped records stays shared.
  forEachPoint(slice, pointSpan(slice, start, end), [marks](const kelData::PlatformUpdate& record) {
    // The two flags are combined as bits. A point with neither still gets an entry with 0, since
    // leaving it out would shift the marks after it against the points.
    marks->emplace_back(record.time(), (record.velocitycalculated() ? DOVeri::WORKED_OUT_VELOCITY : 0) |
                                         (record.orientationcalculated() ? DOVeri::WORKED_OUT_ORIENTATION : 0));
    return true;
  });
  return 0;
}

// Appends the times whose record answers true to `marked`. A time appears at most once among those
// added, whatever the number of records that share it.
int DoVeriImpl::getMarkedTimes_(const char* call, unsigned long platformId, double start, double end,
                                std::vector<double>* times, bool (kelData::PlatformUpdate::*marked)() const)
{
  if (!times)
  {
    errorMsg_(std::string(call) + "(): times is NULL.\n");
    return 1;
  }
  if (store_.objectTypeOf(platformId) != kelData::PLATFORM)
  {
    errorMsg_(std::string(call) + "(): object is not a platform.\n");
    return 1;
  }
  // The caller's own entries stay as they are: only the times appended here are weighed again.
  const size_t given = times->size();
  // The caller's span is searched as given here, with no swap to STATIC_TIME for a static
  // platform.
  auto it = store_.platformUpdateSlice(platformId)->lower_bound(start);
  while (const kelData::PlatformUpdate* record = it.next())
  {
    if (record->time() > end)
      break;
    // Of the points at one time, the last one given stands.
    const bool noted = times->size() > given && times->back() == record->time();
    // Records at 5 marked, 5 unmarked and 8 marked run like this: 5 is added, the second record at
    // 5 removes it, then 8 is added, leaving 8 alone. Were the two records at 5 in the other
    // order, 5 would stay.
    if (noted && !(record->*marked)())
      times->pop_back();
    else if (!noted && (record->*marked)())
      times->push_back(record->time());
  }
  return 0;
}

// Walks the laser's commands within the span and lets `append` decide what, if anything, a command
// contributes. The results are the changes made within the span and not the value in force at its
// start: a width set at 5 does not show in a read from 10 to 20.
template <class Value, class Append>
int DoVeriImpl::getLaserCommandValues_(const char* call, unsigned long laserId, double start, double end,
                                       std::vector<Value>* values, Append append)
{
  if (!values)
  {
    errorMsg_(std::string(call) + "(): dataPoints is NULL.\n");
    return 1;
  }
  if (store_.objectTypeOf(laserId) != kelData::LASER)
  {
    errorMsg_(std::string(call) + "(): object is not a laser.\n");
    return 1;
  }
  const kelData::DataStore::LaserCommandSlice* slice = store_.laserCommandSlice(laserId);
  // A laser without a command slice simply has no values to report, so this is a success with
  // nothing appended.
  if (!slice)
    return 0;
  auto it = slice->lower_bound(start);
  while (const kelData::LaserCommand* command = it.next())
  {
    // Commands without a time are passed over before the time is compared, so an unset time can
    // neither end the walk nor reach the caller.
    if (!command->has_time())
      continue;
    if (command->time() > end)
      break;
    // A command may set some preferences and leave others alone, so the callbacks test for their
    // own field first. One that sets just the width adds nothing to a read of maximum ranges.
    append(command->time(), command->updateprefs(), *values);
  }
  return 0;
}

int DoVeriImpl::getLaserWidths(unsigned long laserId, double start, double end,
                               std::vector<std::pair<double, int>>* widths)
{
  return getLaserCommandValues_("getLaserWidths", laserId, start, end, widths,
    [](double time, const kelData::LaserPrefs& prefs, std::vector<std::pair<double, int>>& out) {
      if (prefs.has_laserwidth())
        out.emplace_back(time, prefs.laserwidth());
    });
}

int DoVeriImpl::getLaserMaxRange(unsigned long laserId, double start, double end,
                                 std::vector<std::pair<double, double>>* ranges)
{
  return getLaserCommandValues_("getLaserMaxRange", laserId, start, end, ranges,
    [](double time, const kelData::LaserPrefs& prefs, std::vector<std::pair<double, double>>& out) {
      if (prefs.has_maxrange())
        out.emplace_back(time, prefs.maxrange());
    });
}

int DoVeriImpl::getLaserOffsets(unsigned long laserId, double start, double end,
                                std::vector<DOVeri::PILaserOffset>* offsets)
{
  return getLaserCommandValues_("getLaserOffsets", laserId, start, end, offsets,
    [](double time, const kelData::LaserPrefs& prefs, std::vector<DOVeri::PILaserOffset>& out) {
      if (!prefs.has_laserxyzoffset())
        return;
      const kelData::Position& p = prefs.laserxyzoffset();
      // Coordinates are judged one by one: an offset with only x set keeps x and reports y and z
      // as PI_INVALID_DOUBLE, which keeps "not given" apart from a real 0.
      out.emplace_back(time, p.has_x() ? p.x() : DOVeri::PI_INVALID_DOUBLE, p.has_y() ? p.y() : DOVeri::PI_INVALID_DOUBLE,
                       p.has_z() ? p.z() : DOVeri::PI_INVALID_DOUBLE);
    });
}

}
