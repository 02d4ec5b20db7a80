// Reading back stored points: one at a time by retrieval method, or every point of an interval. Platform
// points come back in the frame the caller asks for; the other kinds as stored, relative to their hosts.

#include <cfloat>
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dataapi/PluginUtils.h"
#include "pluginserver/dataapi/PointFinder.h"

namespace PIServer
{

namespace
{

constexpr double INVALID = DOVeri::PI_INVALID_DOUBLE;
constexpr double STATIC_TIME = -1.0;

}

bool DoVeriImpl::inLiveMode_() const
{
  return scenario_ && scenario_->inLiveMode();
}

DOVeri::PICoordReferenceFrame DoVeriImpl::readFrame_(uint64_t platformId, const DOVeri::PICoordReferenceFrame& wanted,
                                                     bool allSettings) const
{
  if (DOVeri::isDefined(wanted.originLLA))
    return wanted;
  kelData::DataStore::Transaction txn;
  DOVeri::PICoordReferenceFrame frame =
    PluginUtils::convert(store_.platformProperties(platformId, &txn)->coordinateframe());
  frame.coordSystem = wanted.coordSystem;
  if (allSettings)
  {
    frame.verticalDatum = wanted.verticalDatum;
    frame.userVertOffsetValue = wanted.userVertOffsetValue;
    frame.magneticVariance = wanted.magneticVariance;
    frame.userMagVarValue = wanted.userMagVarValue;
  }
  return frame;
}

int DoVeriImpl::getDataPoint(unsigned long platformId, double time, DOVeri::PIPlatformPoint* point,
                             DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PICoordReferenceFrame const& wanted)
{
  if (!point)
  {
    errorMsg_("getDataPoint(): platform dataPoint is NULL.\n");
    return 1;
  }
  point->time = INVALID;
  if (store_.objectTypeOf(platformId) != kelData::PLATFORM)
  {
    errorMsg_("getDataPoint(): object is not a platform.\n");
    return 1;
  }
  const kelData::DataStore::PlatformUpdateSlice* slice = store_.platformUpdateSlice(platformId);
  if (slice->numItems() == 0)
    return 2;
  const bool isStatic = slice->firstTime() == STATIC_TIME;
  const bool current = method == DOVeri::PI_RETRIEVE_CURRENT;
  if (current && (!inLiveMode_() || (!slice->isDirty() && !clockIsVisualTimeActive())))
    time = clockGetTime();
  else
  {
    if (method == DOVeri::PI_RETRIEVE_CONDITIONAL || current)
    {
      if (isStatic && time < 0.0)
        return 2;
      method = getEntityInterpolatePosition(platformId) ? DOVeri::PI_RETRIEVE_INTERPOLATE
                                                        : DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE;
    }
    else if (method <= DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE && isStatic && time < 0.0)
      return 2;
    time = nowIfNegative_(time);
  }
  const bool interpolate = method == DOVeri::PI_RETRIEVE_INTERPOLATE;
  kelData::PlatformUpdate interpolated;
  const PointFinder<kelData::PlatformUpdate> finder(*slice, inLiveMode_(),
                                                    interpolate && scenario_ ? store_.interpolator() : nullptr,
                                                    &interpolated);
  const kelData::PlatformUpdate* record = finder.find(interpolate && isStatic ? STATIC_TIME : time, method);
  if (!record)
    return 2;
  pointConverter_->initialize(readFrame_(platformId, wanted, true));
  pointConverter_->transformPlatformUpdate(store_.referenceYear(), *record, *point);
  if (isStatic && method != DOVeri::PI_RETRIEVE_FIRST && method != DOVeri::PI_RETRIEVE_LAST)
    point->time = time;
  return 0;
}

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
  const kelData::DataStore::PlatformUpdateSlice* slice = store_.platformUpdateSlice(platformId);
  if (slice->firstTime() == STATIC_TIME)
    start = end = STATIC_TIME;
  pointConverter_->initialize(readFrame_(platformId, wanted, false));
  const int referenceYear = store_.referenceYear();
  auto it = slice->lower_bound(start);
  while (const kelData::PlatformUpdate* record = it.next())
  {
    if (record->time() > end)
      break;
    if (record->time() < start || record->x() == DBL_MAX || record->y() == DBL_MAX || record->z() == DBL_MAX)
      continue;
    DOVeri::PIPlatformPoint point;
    pointConverter_->transformPlatformUpdate(referenceYear, *record, point);
    points->push_back(point);
  }
  return 0;
}

int DoVeriImpl::getDataPoints(unsigned long beamId, double start, double end, std::vector<DOVeri::PIBeamPoint>* points)
{
  if (!points)
  {
    errorMsg_("getDataPoints(): dataPoints is NULL.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  const kelData::BeamProperties* properties = store_.beamProperties(beamId, &txn);
  if (!properties)
  {
    errorMsg_("getDataPoints(): cannot access NULL data store or object is not a beam.\n");
    return 1;
  }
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
    if (record->time() < start || !record->has_time() || !record->has_azimuth() || !record->has_elevation())
      continue;
    points->emplace_back(record->time(), record->azimuth(), record->elevation(),
                         record->width() < 0.0 ? -1.0 : record->width(),
                         record->height() < 0.0 ? -1.0 : record->height(), record->minrange(), record->maxrange(),
                         record->centroid());
  }
  return 0;
}

}
