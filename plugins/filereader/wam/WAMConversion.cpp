/*
 * Screens the points of parsed WAM tracks and turns those that pass into platform states, category
 * data and generic data of a scenario. convertWAMFile numbers the tracks and hands them one by one
 * to a TrackConversion, where screen_ picks the counter of the rule that drops a point and accept_
 * stores the others. The TrackState carries the last accepted point forward, as the next is judged
 * against it. A platform is created at its track's first accepted point, after the scenario's
 * origin is settled. Motion is derived once a track's points are in, and the scenario's time
 * limits are set after all tracks and actions.
 */
#include "plugins/filereader/wam/WAMConversion.h"

#include <array>
#include <cmath>
#include <iterator>
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/Vec3.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "core/time/TimeStamp.h"
#include "plugins/filereader/scenario/CategoryDataUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/wam/WAMLibrary.h"
#include "utils/records/CategoryNames.h"

namespace
{

// A limit of 600 knots becomes about 308.67 metres per second.
constexpr double KNOTS_TO_METRES_PER_SECOND = 0.51444444;
constexpr double FEET_TO_METRES = 0.30479999;

/// Sources whose points are screened or whose motion is derived in their own way.
enum class SourceClass
{
  // Judged by the reported speed when the track has one, else by the speed between positions.
  Ordinary,
  // As Ordinary, but a point at exactly latitude 0, longitude 0 is dropped.
  Lts,
  // The reported speed is not used for screening, and velocities and angles are recomputed from
  // the track.
  Iff,
  // Treated as Iff; in addition a point at either pole with longitude 0 is dropped.
  Galaxy
};

SourceClass classifySource(const std::string& source)
{
  if (kelCore::caseCompare(source, "LTS") == 0)
    return SourceClass::Lts;
  if (kelCore::caseCompare(source, "IFF") == 0)
    return SourceClass::Iff;
  if (kelCore::caseCompare(source, "GALAXY") == 0)
    return SourceClass::Galaxy;
  return SourceClass::Ordinary;
}

std::string affinityText(WAMLib::WAMFHN fhn)
{
  switch (fhn)
  {
  case WAMLib::WAMFHN::Friend: return UTILS::AFFINITY_FRIENDLY_VALUE;
  case WAMLib::WAMFHN::Hostile: return UTILS::AFFINITY_HOSTILE_VALUE;
  case WAMLib::WAMFHN::Unknown: return "Unknown";
  case WAMLib::WAMFHN::Other: return "Other";
  case WAMLib::WAMFHN::Pending: return "Pending";
  case WAMLib::WAMFHN::Suspect: return "Suspect";
  case WAMLib::WAMFHN::AssumedFriend: return "Assumed Friend";
  case WAMLib::WAMFHN::Neutral: return UTILS::AFFINITY_NEUTRAL_VALUE;
  case WAMLib::WAMFHN::Undefined: return "Undefined";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so that a compiler
  // can warn when a new enumerator is left out.
  return "Not Found";
}

std::string domainText(WAMLib::WAMCategory category)
{
  switch (category)
  {
  case WAMLib::WAMCategory::Air: return "Air";
  case WAMLib::WAMCategory::Surface: return "Surface";
  case WAMLib::WAMCategory::Subsurface: return "Subsurface";
  case WAMLib::WAMCategory::Land: return "Land";
  case WAMLib::WAMCategory::Space: return "Space";
  case WAMLib::WAMCategory::Other: return "Other";
  case WAMLib::WAMCategory::Unknown: return "Unknown";
  }
  return "Not Found";
}

/// A field of an accepted point kept as category data (time-tagged entity state) or as generic data.
struct RecordedField
{
  const char* name;
  // A plain function pointer suffices, as the lambdas of the table capture nothing.
  std::string (*value)(const WAMLib::WAMPoint& point);
  // True for category data, false for generic data.
  bool category;
};

// A row's index is also its slot in TrackState::previousValues, whose size follows this table. A
// new field therefore needs a row here and nothing else.
const RecordedField RECORDED_FIELDS[] = {
  {"Local Track Quality", [](const WAMLib::WAMPoint& p) { return p.localTrackQuality; }, true},
  {"Remote Track Quality", [](const WAMLib::WAMPoint& p) { return p.remoteTrackQuality; }, true},
  {UTILS::AFFINITY_CATEGORY_NAME, [](const WAMLib::WAMPoint& p) { return affinityText(p.fhn); }, true},
  {"Domain", [](const WAMLib::WAMPoint& p) { return domainText(p.category); }, true},
  {"Raid Size", [](const WAMLib::WAMPoint& p) { return p.raidSize; }, true},
  {UTILS::DATA_SOURCE_CATEGORY_NAME, [](const WAMLib::WAMPoint& p) { return p.dataSource; }, true},
  {"Origin Source", [](const WAMLib::WAMPoint& p) { return p.originSource; }, true},
  {"Mode 2", [](const WAMLib::WAMPoint& p) { return p.mode2; }, true},
  {"Mode 3", [](const WAMLib::WAMPoint& p) { return p.mode3; }, true},
  {"ID Marker", [](const WAMLib::WAMPoint& p) { return p.idMarker; }, false},
  {"ID Amplification", [](const WAMLib::WAMPoint& p) { return p.idAmplification; }, false},
  {"STN", [](const WAMLib::WAMPoint& p) { return p.stn; }, false},
  {"LTN", [](const WAMLib::WAMPoint& p) { return p.ltn; }, false},
  {"Reporting Unit", [](const WAMLib::WAMPoint& p) { return p.reportingUnit; }, false},
  {"Other Track Num Type", [](const WAMLib::WAMPoint& p) { return p.otherTrackNumType; }, false},
  {"Other Track Num", [](const WAMLib::WAMPoint& p) { return p.otherTrackNum; }, false},
  {"Platform", [](const WAMLib::WAMPoint& p) { return p.platform; }, false},
  {"Activity", [](const WAMLib::WAMPoint& p) { return p.activity; }, false},
  {"Specific Type", [](const WAMLib::WAMPoint& p) { return p.specificType; }, false},
};

/// What the screening of one track remembers.
struct TrackState
{
  // Counts accepted points only; a dropped point goes to one of the three counters below.
  uint64_t processed = 0;
  uint64_t droppedTime = 0;
  uint64_t droppedSpeed = 0;
  uint64_t droppedPosition = 0;
  // Until this is set, the previous values below hold no point and must not be compared with.
  bool accepted = false;
  double previousTime = 0.0;
  kelCore::Vec3 previousPosition;
  // Kept as text, so times are duplicates only when they are written alike.
  std::string previousDateTime;
  std::string previousPositionText;
  /// The previous value of each recorded field, empty values included.
  std::array<std::string, std::size(RECORDED_FIELDS)> previousValues;
};

/// The point's time in seconds since the start of the scenario's reference year.
double scenarioTime(const ScenarioUD& scenario, int32_t year, double seconds)
{
  // Lets points of different years share one time line: 10 seconds into 2021 with reference year
  // 2020, a leap year, gives 31622410.
  return kelCore::TimeStamp(year, kelCore::Seconds(seconds))
    .secondsSinceRefYear(scenario.dataFormat.referenceYear)
    .toDouble();
}

std::string getPlatformName(const WAMLib::WAMPlatform* platform)
{
  const WAMLib::WAMTrack& track = *platform->track;
  if (!track.trackName.empty())
    return track.trackName;
  // Source "LTS" and number "12" give "LTS_12". A lone underscore means that both are empty.
  const std::string name = track.trackSource + "_" + track.trackNumber;
  return name == "_" ? "Unknown Track" : name;
}

/// The model of the track's unit type, else of its source, else "x".
std::string modelName(const WAMLib::WAMTrack& track, const WAMModelMap& modelMap)
{
  for (const std::string* key : {&track.unitType, &track.trackSource})
  {
    // An empty key is passed over, so that an entry under an empty name cannot claim tracks that
    // lack a type or source.
    if (key->empty())
      continue;
    const auto entry = modelMap.find(*key);
    if (entry != modelMap.end())
      return entry->second;
  }
  return "x";
}

/// A new platform for the track, registered in the scenario, which owns it; null when the
/// scenario already holds a platform with the id.
PlatformUD* createPlatform(ScenarioUD* scenario, uint64_t id, const WAMLib::WAMPlatform* wamPlatform,
  const WAMModelMap& modelMap)
{
  auto header = std::make_unique<PlatformHeaderUD>(id, nullptr);
  header->SetIconName(modelName(*wamPlatform->track, modelMap), 0);
  header->SetCallSign(getPlatformName(wamPlatform));
  header->SetCoordSystem(UTILS::CS_LLA);
  // Copies the scenario's origin into the platform, which is why accept_ settles the origin before
  // it calls this function.
  header->LatLonAlt(scenario->refOrigin.referenceLat(), scenario->refOrigin.referenceLon(),
    scenario->refOrigin.referenceAlt(), false);
  auto created = std::make_unique<PlatformUD>(scenario, std::move(header));
  // Taken before the move, after which the unique_ptr no longer holds the platform.
  PlatformUD* platform = created.get();
  if (scenario->addPlatform(std::move(created)) != UD_NO_ERROR)
    return nullptr;
  const WAMLib::WAMTrack& track = *wamPlatform->track;
  ObjectUD* entity = scenario->findObject(id);
  // The time -1.0 stands where a point's time would be, since these values belong to the track as
  // a whole.
  scenario->addCategoryData(entity, -1.0, UTILS::DATA_FORMAT_CATEGORY_NAME, UTILS::DATA_FORMAT_WAM_CATEGORY_VALUE, false);
  // The first row uses the source itself as category name: source "LTS" with number "12" gives a
  // category "LTS" of value "12". The pointers refer to the track's own texts.
  const std::pair<std::string, const std::string*> trackCategories[] = {
    {track.trackSource, &track.trackNumber},
    {"Unit Type", &track.unitType},
    {"Unit Number", &track.unitNumber},
    {"Track Source", &track.trackSource},
    {UTILS::DATA_SOURCE_CATEGORY_NAME, &track.trackSource},
    {"Country", &track.country},
    {"Mission", &track.mission},
    {"Exercise", &track.exercise},
    {"Taxonomy", &track.taxonomy},
    {"Truth Data", &track.truthData},
  };
  for (const auto& category : trackCategories)
  {
    // An empty field leaves its category out instead of recording a blank value.
    if (!category.second->empty())
      scenario->addCategoryData(entity, -1.0, category.first, *category.second, false);
  }
  return platform;
}

/// The track's summary line, or "" when the track needs none.
std::string summaryLine(const WAMLib::WAMPlatform* wamPlatform, const TrackState& state, bool reportAllTracks)
{
  // Points dropped for zero quality were counted on the platform beforehand and never reach the
  // screening here.
  const bool dropped = state.droppedTime != 0 || state.droppedSpeed != 0 || state.droppedPosition != 0 ||
    wamPlatform->droppedZeroQuality != 0;
  // Unless all tracks are to be reported, only those that lost points or kept none get a line.
  if (!reportAllTracks && state.accepted && !dropped)
    return "";
  std::string line = getPlatformName(wamPlatform);
  // Five points kept and two dropped by time give " Points Processed: 5  Dropped by Time: 2 "
  // after the name.
  if (state.accepted)
    line += " Points Processed: " + std::to_string(state.processed);
  else
    line += " dropped due to no valid points!";
  if (!dropped)
    return line;
  line += "  Dropped by";
  if (state.droppedTime != 0)
    line += " Time: " + std::to_string(state.droppedTime) + " ";
  if (state.droppedSpeed != 0)
    line += " Speed: " + std::to_string(state.droppedSpeed) + " ";
  if (state.droppedPosition != 0)
    line += " Position: " + std::to_string(state.droppedPosition) + " ";
  if (wamPlatform->droppedZeroQuality != 0)
    line += " Local TQ: " + std::to_string(wamPlatform->droppedZeroQuality);
  return line;
}

/// Velocities and orientations derived from the positions where the track's own are not trusted.
void deriveMotion(PlatformUD* platform, const WAMLib::WAMPlatform* wamPlatform, SourceClass source)
{
  // Also null when there is no motion or it is of another type; such a platform keeps its states
  // as they were added.
  auto* motion = dynamic_cast<LinearPlatMotionUD*>(platform->motion());
  if (motion == nullptr)
    return;
  const bool derivedSource = source == SourceClass::Iff || source == SourceClass::Galaxy;
  // Velocities are recomputed before the angles. An ordinary track that lacks only its speed keeps
  // its orientation, and one that lacks only its orientation keeps its velocities.
  if (!wamPlatform->hasSpeed || derivedSource)
  {
    motion->CalculateVelocities();
    if (!wamPlatform->hasOrientation || derivedSource)
      motion->CalculateFlightPathAnglePitch();
  }
  else if (!wamPlatform->hasOrientation)
  {
    motion->CalculateFlightPathAnglePitch();
  }
}

/// Converts the tracks of one library; see convertWAMFile.
class TrackConversion
{
public:
  TrackConversion(ScenarioUD* scenario, const WAMModelMap& modelMap, const WAMPrefs& prefs)
    : scenario_(scenario), modelMap_(modelMap), prefs_(prefs), originSet_(!scenario->platforms.empty())
  {
  }

  /// Screens and accepts the points of one track; the track's summary line, or "".
  std::string convertTrack(uint64_t id, const WAMLib::WAMPlatform* wamPlatform)
  {
    const SourceClass source = classifySource(wamPlatform->track->trackSource);
    TrackState state;
    // Without this reset, a track with no accepted point would have the motion of the track before
    // it derived a second time.
    platform_ = nullptr;
    for (const auto& point : wamPlatform->points)
    {
      const double time = scenarioTime(*scenario_, point->year, point->time);
      // Latitude and longitude in radians, altitude in metres: the units in which positions are
      // both screened and stored.
      const kelCore::Vec3 position(point->latitude * kelCore::DEG2RAD, point->longitude * kelCore::DEG2RAD,
        point->altitude * FEET_TO_METRES);
      // The first rule that applies is the only one counted, so a point adds to one counter at
      // most.
      uint64_t* drop = screen_(*point, time, position, *wamPlatform, source, state);
      if (drop != nullptr)
        ++*drop;
      else
        accept_(*point, time, position, id, wamPlatform, state);
    }
    if (platform_ != nullptr)
      deriveMotion(platform_, wamPlatform, source);
    return summaryLine(wamPlatform, state, prefs_.reportAllTracks);
  }

  // Speaks for all tracks converted so far, not just the last.
  bool anyAccepted() const { return anyAccepted_; }

private:
  /// The counter of the rule that drops the point, or null when the point passes.
  uint64_t* screen_(const WAMLib::WAMPoint& point, double time, const kelCore::Vec3& position,
    const WAMLib::WAMPlatform& wamPlatform, SourceClass source, TrackState& state) const
  {
    // Exact comparisons: a point even slightly off these coordinates passes.
    if (source == SourceClass::Lts && point.latitude == 0.0 && point.longitude == 0.0)
      return &state.droppedPosition;
    if (source == SourceClass::Galaxy && std::fabs(point.latitude) == 90.0 && point.longitude == 0.0)
      return &state.droppedPosition;
    // The comparison is with the last accepted point, as a dropped one leaves the state alone. Of
    // three points timed A, A, B the second is dropped and the third is measured against the
    // first.
    if (state.accepted)
    {
      if (point.dateTime == state.previousDateTime)
        return &state.droppedTime;
      // The size counts all points the library holds for the track, dropped ones included. A track
      // of only two points keeps both even when they lie at the same position.
      if (prefs_.ignoreDuplicatePosition && wamPlatform.points.size() >= 3 &&
          point.positionText == state.previousPositionText)
        return &state.droppedPosition;
    }
    // A limit of zero or below switches off both speed checks.
    if (prefs_.maximumSpeed <= 0.0)
      return nullptr;
    const bool derivedSource = source == SourceClass::Iff || source == SourceClass::Galaxy;
    // Both sides are in knots here; the limit is converted only for the calculated speed below.
    if (wamPlatform.hasSpeed && !derivedSource && point.speed > prefs_.maximumSpeed)
      return &state.droppedSpeed;
    // Needs an earlier accepted point, so a track's first point is never dropped for its
    // calculated speed.
    if (state.accepted && (!wamPlatform.hasSpeed || derivedSource || prefs_.useCalculatedSpeedFilter))
    {
      kelCore::Vec3 velocity;
      kelCore::calculateVelFromGeodeticPos(position, state.previousPosition, time - state.previousTime, velocity);
      const double limit = prefs_.maximumSpeed * KNOTS_TO_METRES_PER_SECOND;
      // Comparing squares spares the root. A speed equal to the limit passes.
      const double squared = velocity.x() * velocity.x() + velocity.y() * velocity.y() + velocity.z() * velocity.z();
      if (squared > limit * limit)
        return &state.droppedSpeed;
    }
    return nullptr;
  }

  void accept_(const WAMLib::WAMPoint& point, double time, const kelCore::Vec3& position, uint64_t id,
    const WAMLib::WAMPlatform* wamPlatform, TrackState& state)
  {
    const double lla[3] = {position.x(), position.y(), position.z()};
    const double orientation[3] = {point.heading * kelCore::DEG2RAD, point.pitch * kelCore::DEG2RAD,
      point.roll * kelCore::DEG2RAD};
    kelCore::Vec3 velocity;
    // Built from the reported speed, heading and pitch; deriveMotion may replace it once the track
    // is complete.
    kelCore::calculateVelocity(point.speed * KNOTS_TO_METRES_PER_SECOND, orientation[0], orientation[1], velocity);
    const double velocityValues[3] = {velocity.x(), velocity.y(), velocity.z()};
    state.previousDateTime = point.dateTime;
    state.previousPositionText = point.positionText;
    ++state.processed;
    if (!state.accepted)
    {
      // Done once per conversion at most: later tracks share the origin set by the first accepted
      // point.
      if (!originSet_)
      {
        // The origin takes the point's latitude and longitude, but altitude 0 instead of the
        // point's own.
        scenario_->setLatLonAlt(lla[0], lla[1], 0.0, true);
        originSet_ = true;
      }
      platform_ = createPlatform(scenario_, id, wamPlatform, modelMap_);
    }
    // The flag still tells whether an earlier point was accepted. A first point at 100 seconds
    // records its categories at -1.0, and a change at 160 seconds is recorded at 160. Generic data
    // gets the point's real time in both cases.
    const double categoryTime = state.accepted ? time : -1.0;
    if (platform_ != nullptr)
      platform_->AddState(time, lla, orientation, velocityValues, nullptr);
    recordFields_(point, id, categoryTime, time, state);
    state.previousTime = time;
    state.previousPosition = position;
    // Set only now, because the creation of the platform and the category time above depend on its
    // old value.
    state.accepted = true;
    anyAccepted_ = true;
  }

  /// The recorded fields whose value is new to the track.
  void recordFields_(const WAMLib::WAMPoint& point, uint64_t id, double categoryTime, double time, TrackState& state)
  {
    ObjectUD* entity = scenario_->findObject(id);
    for (size_t i = 0; i < std::size(RECORDED_FIELDS); ++i)
    {
      const RecordedField& field = RECORDED_FIELDS[i];
      std::string value = field.value(point);
      // Only changes are stored: a value repeated from point to point is recorded once.
      if (!value.empty() && value != state.previousValues[i])
      {
        if (field.category)
          scenario_->addCategoryData(entity, categoryTime, field.name, value, false);
        else
          scenario_->addGenericData(id, field.name, value, time, -1.0);
      }
      // Stored even when empty, so that a value coming back after a gap counts as new: "A", "",
      // "A" records "A" twice.
      state.previousValues[i] = std::move(value);
    }
  }

  ScenarioUD* scenario_;
  // The map and preferences are held by reference and must outlive the conversion.
  const WAMModelMap& modelMap_;
  const WAMPrefs& prefs_;
  /// Whether the scenario's origin is settled: by this conversion's first accepted point, or by the platforms of
  /// a file read into the scenario before.
  bool originSet_;
  bool anyAccepted_ = false;
  // The current track's platform, owned by the scenario; null until the track has an accepted
  // point.
  PlatformUD* platform_ = nullptr;
};

}

int convertWAMFile(ScenarioUD* scenario, const WAMLib::WAMLibrary& library, const WAMModelMap& modelMap,
  std::vector<std::string>* messages, const WAMPrefs& prefs)
{
  TrackConversion conversion(scenario, modelMap, prefs);
  // Track ids follow every id already in the scenario, so that a file read into it after another adds its own
  // platforms instead of being refused under the earlier ones' ids and recording its fields on them.
  uint64_t id = scenario->highestId;
  for (const auto& wamPlatform : library.platforms)
  {
    // Counted up for tracks without an accepted point too, so ids may have gaps: with a highest id
    // of 7, the second track gets 9 even when the first yields no platform.
    ++id;
    const std::string line = conversion.convertTrack(id, wamPlatform.get());
    if (messages != nullptr && !line.empty())
      messages->push_back(line);
  }
  // The actions' labelled values, each for 10 seconds, as the scenario's own generic data.
  for (const auto& entry : library.actions)
  {
    const WAMLib::WAMAction* action = entry.second.get();
    // Both label and value are needed; an action lacking either adds nothing.
    if (action != nullptr && !action->dataLabel.empty() && !action->dataValue.empty())
      scenario->addGenericData(0, action->dataLabel, action->dataValue,
        scenarioTime(*scenario, action->year, action->time), 10.0);
  }
  // Only points count here: the labelled values of actions do not make the conversion succeed.
  if (!conversion.anyAccepted())
    return 1;
  // Comes last, when the states of all tracks are in the scenario.
  scenario->setStartEndTimes();
  return 0;
}
