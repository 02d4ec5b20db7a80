// The platform pass of the legacy import and the host-id lookup that every pass uses.

#include <utility>
#include "core/time/TimeStamp.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIORVANEGOG.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/legacy/TimeWindowSelection.h"
#include "plugins/filereader/readers/ProgressPrinter.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

/// True unless all three are 0 (a value that is not a number counts as not 0).
template <typename T>
bool anyNonZero(const T* values)
{
  return !(values[0] == 0) || !(values[1] == 0) || !(values[2] == 0);
}

/// The name the host holds for one of its entities; empty for a kind without a name or a failed fetch.
template <typename Header>
std::string headerName(uint64_t hostId, std::string Header::*name)
{
  // The pointer to member picks the text field, so one template serves header types that call it
  // callsign, description or name.
  Header header;
  return DOVeri::getHeader(hostId, &header) == 0 ? header.*name : std::string();
}

// getPluginId_ compares this name with a record's Desc() to recognise an entity the host already
// has.
std::string getName(uint64_t hostId)
{
  switch (DOVeri::getObjectType(hostId))
  {
  case DOVeri::PI_OBJECT_PLATFORM: return headerName(hostId, &DOVeri::PIPlatformHeader::callsign);
  case DOVeri::PI_OBJECT_BEAM: return headerName(hostId, &DOVeri::PIBeamHeader::description);
  case DOVeri::PI_OBJECT_GATE: return headerName(hostId, &DOVeri::PIGateHeader::description);
  case DOVeri::PI_OBJECT_LASER: return headerName(hostId, &DOVeri::PILaserHeader::name);
  case DOVeri::PI_OBJECT_LOB: return headerName(hostId, &DOVeri::PILobHeader::description);
  case DOVeri::PI_OBJECT_PROJECTOR: return headerName(hostId, &DOVeri::PIProjectorHeader::name);
  default: return std::string();
  }
}

/// Deletes every state of the platform's track.
void clearTrack(LinearPlatMotionUD& motion)
{
  // The states are listed first because deleting from the track while walking it could invalidate
  // the iterator.
  std::vector<std::pair<double, MotionStateUD*>> states;
  for (const auto& entry : motion.states())
    states.emplace_back(entry.first, entry.second.get());
  for (const auto& state : states)
    motion.DeleteItem(state.first, state.second);
}

}

// For each platform this sends the state at the lower bound, the states inside the window and the
// state at the upper bound, in that order. The first point creates the platform in the host;
// transmitPlatformDataPoint_ collects the later ones in a batch, which goes out in one call at the
// end.
void AsiScenarioFile::transmitPlatformData_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound)
{
  if (!scenario_)
    return;
  for (const auto& entry : scenario_->platforms)
  {
    if (printer_ && printer_->incrementTransmits())
      return;
    PlatformUD* platform = entry.second.get();
    // A platform without header (which no loader makes) has nothing to create it with.
    auto* motion = platform && platform->header() ? dynamic_cast<LinearPlatMotionUD*>(platform->motion()) : nullptr;
    if (!motion)
      continue;
    // The derived values stay in the model, but the points still say that the file gave none.
    const bool velocityGiven = platform->velocityGiven();
    const bool orientationGiven = platform->orientationGiven();
    if (!velocityGiven)
      motion->CalculateVelocities();
    if (!orientationGiven)
      motion->CalculateFlightPathAnglePitch();
    // Both flags are put back before any point is built, because transmitPlatformDataPoint_ reads
    // them for every point.
    platform->setVelocityGiven(velocityGiven);
    platform->setOrientationGiven(orientationGiven);

    MotionStateUD scratch(0.0, nullptr, nullptr);
    std::vector<DOVeri::PIPlatformPoint> batch;
    if (lowerBound)
    {
      const double lower = getSecondsSinceRefYear(scenario_.get(), *lowerBound);
      const double endTime = platform->EndTime();
      // A track that ends at or before the lower bound skips the platform before it is created:
      // with an end of 50, a bound of 50 skips it and 49 does not. An end time of 0 or less never
      // skips.
      if (endTime > 0.0 && lower >= endTime)
        continue;
      if (platform->GetState(lower, &scratch, false, nullptr))
      {
        // The state is stamped with the bound itself, so the sent track starts exactly there.
        scratch.time = lower;
        transmitPlatformDataPoint_(scratch, *platform, &batch);
      }
    }
    // Both iterators start at end(), which is an empty range until the selection sets them.
    auto begin = motion->states().end();
    auto end = begin;
    getAtOrInBetweenBeginAndEndIterators(scenario_.get(), &motion->states(), lowerBound, upperBound, begin, end);
    for (auto it = begin; it != end; ++it)
      if (it->second)
        transmitPlatformDataPoint_(*it->second, *platform, &batch);
    if (upperBound &&
      platform->GetState(getSecondsSinceRefYear(scenario_.get(), *upperBound), &scratch, false, nullptr))
      transmitPlatformDataPoint_(scratch, *platform, &batch);

    // Still 0 when no point was sent or the host refused the platform; then nothing below has a
    // target.
    const uint64_t hostId = getPluginId_(platform->UniqueID());
    if (hostId == 0)
      continue;
    // For a new platform the batch lacks the point that created it: of five points, four are here.
    // For one matched in append mode it holds all five.
    if (!batch.empty())
    {
      DOVeri::addDataPoints(hostId, &batch);
      batch.clear();
    }
    transmitCategoryData_(platform, &scenario_->categoryManager, lowerBound, upperBound);
    DOVeri::setPlatformInterpolate(hostId, platform->getInterpolate());
    // This empties the model's own track, so it must come after the points are sent. A platform
    // with beams, line-of-bearing groups or lasers keeps its states.
    if (platform->beams().empty() && platform->lobGroups().empty() && platform->lasers().empty())
      clearTrack(*motion);
  }
}

// Needs a platform with a header, which transmitPlatformData_ checks, and a batch that is not
// null. The point is built first, then either batched or used to create the platform.
void AsiScenarioFile::transmitPlatformDataPoint_(const MotionStateUD& state, const PlatformUD& platform,
  std::vector<DOVeri::PIPlatformPoint>* batch)
{
  const PlatformHeaderUD& header = *platform.header();
  const kelCore::CoordinateConverter& origin = header.converter();
  DOVeri::PIPlatformPoint point;
  point.position = DOVeri::PIPoint(state.lla());
  // A velocity the reader worked out from the fixes among given ones goes as not given, so that the host works it
  // out again where the point moves.
  point.velocity = platform.velocityGiven() && state.velocityGiven() ? DOVeri::PIPoint(state.velocity())
                                                                     : DOVeri::PI_INVALID_POINT;
  // So does an orientation it worked out from them.
  point.orientation = platform.orientationGiven() && state.orientationGiven() ? DOVeri::PIPoint(state.orientation())
                                                                              : DOVeri::PI_INVALID_POINT;
  // The model may hold no acceleration at all, so a null pointer becomes the invalid point instead
  // of being read.
  point.acceleration = state.acceleration() ? DOVeri::PIPoint(state.acceleration()) : DOVeri::PI_INVALID_POINT;
  point.time = normalizeTime1970_(state.time);
  point.referenceFrame = DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA,
    DOVeri::PIPoint(origin.referenceLat(), origin.referenceLon(), origin.referenceAlt()), DOVeri::PI_VERTDATA_WGS84,
    header.verticalDatumValue(), DOVeri::PI_MAGVAR_TRUE, header.magneticVarianceValue(),
    origin.tangentPlaneXOffset(), origin.tangentPlaneYOffset(), origin.tangentPlaneRotation(),
    header.referenceTimeECI());

  // The platform is known, either created by an earlier point or matched in append mode, so the
  // point only waits for the common send.
  if (getPluginId_(platform.UniqueID()) != 0)
  {
    batch->push_back(point);
    return;
  }
  const DOVeri::PIPlatformHeader hostHeader(header.callSign(), platform.GetOriginalID(), header.iconName());
  // The creating call carries the point itself; adding it to the batch as well would send it
  // twice. After a refusal the next point tries again.
  const uint64_t hostId = DOVeri::createPlatform(&hostHeader, &point);
  if (hostId == 0)
    return;
  // This switches the following points of the platform to the batch branch above.
  rememberHostId_(platform, hostId);
  // The pattern file, offsets and overlays below are set once, at creation. A platform matched in
  // append mode does not get here and keeps what the host has.
  if (!platform.getRCSFilename().empty())
    DOVeri::setPlatformRCSPatternFileName(hostId, platform.getRCSFilename());
  if (anyNonZero(header.positionOffset()))
    DOVeri::setObjectOffset(hostId, DOVeri::PIPoint(header.positionOffset()));
  // These offsets are floats, so they are passed one by one to build the point.
  const float* orientationOffset = header.orientationOffset();
  if (anyNonZero(orientationOffset))
    DOVeri::setPlatformOrientationOffset(
      hostId, DOVeri::PIPoint(orientationOffset[0], orientationOffset[1], orientationOffset[2]));
  for (const std::string& overlay : header.attachedGOGFiles())
    PIORVANE::loadGOGFile(overlay, hostId, true);
}

// Turns a model id into a host id, with 0 for not known. Ids remembered during this import come
// first; in append mode, entities already in the host are then matched by original id and name.
uint64_t AsiScenarioFile::getPluginId_(uint64_t modelId) const
{
  if (modelId == 0 || !scenario_)
    return 0;
  const ObjectUD* record = scenario_->findObject(modelId);
  if (!record)
    return 0;
  // The key must be built from the same two ids as in rememberHostId_, or entries would not be
  // found again.
  const auto known = hostIds_.find(EntityKey(modelId, record->GetOriginalID()));
  if (known != hostIds_.end())
    return known->second;
  // Outside append mode, host entities that were there before are ignored, so the passes create
  // their own.
  if (!append_)
    return 0;
  std::vector<DOVeri::UniqueID_t> candidates;
  if (DOVeri::findObjectsByOriginalID(record->GetOriginalID(), &candidates) == 0)
    return 0;
  const std::string description = record->Desc();
  // Several host entities can share an original id, so the name decides: with candidates Alpha and
  // Bravo, a record described as Bravo gets the second. The first match wins, and it is not
  // stored, so the search runs again on the next call.
  for (DOVeri::UniqueID_t candidate : candidates)
    if (getName(candidate) == description)
      return candidate;
  return 0;
}

void AsiScenarioFile::rememberHostId_(const ObjectUD& record, uint64_t hostId)
{
  // A second call for the same record replaces the earlier id.
  hostIds_[EntityKey(record.UniqueID(), record.GetOriginalID())] = hostId;
}
