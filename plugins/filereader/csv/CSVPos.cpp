/*
 * Creates platforms from legend lines and adds the position lines to them as states. CSVFile calls
 * AddLEG for the whole file before it calls AddPOS, and legends_ links the two: it maps a track's
 * id to its platform and generic data. A SCORE position whose id has no entry gets a default
 * legend first, while a PMRF one is skipped. The scenario owns the platforms, and the legends only
 * point at them. Angles are held in radians, altitudes in metres and speeds in metres per second.
 */
#include "plugins/filereader/csv/CSVPos.h"

#include <cstdio>
#include <iostream>
#include "core/geodesy/Coordinate.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "kelNotify/Notify.h"
#include "plugins/filereader/csv/CSVFile.h"
#include "plugins/filereader/csv/CSVUnits.h"
#include "plugins/filereader/csv/ScoreMsgId.h"
#include "plugins/filereader/scenario/CategoryDataUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "utils/records/CategoryNames.h"

namespace
{

using Tokens = std::vector<std::string>;

// Each minimum covers the highest index read without a further size check. The SCORE legend's
// description runs up to tokens[14], which needs 15 tokens.
constexpr size_t SCORE_LEG_TOKENS = 15;
constexpr size_t PMRF_LEG_TOKENS = 6;
// The fixed part reads up to tokens[22]; later fields are read only after a size check of their
// own.
constexpr size_t SCORE_POS_TOKENS = 24;
constexpr size_t PMRF_POS_TOKENS = 13;

/// One rule of the vehicle types: a name compared whole ignoring case, or a text the name contains.
struct VehicleRule
{
  // A rule applies when either list has a match. Names in `equals` ignore case, texts in
  // `contains` do not, so "missile" in lower case does not match "Missile".
  std::vector<const char*> equals;
  std::vector<const char*> contains;
  // Only icons ending in "_N.png" can change with the affinity; "IFFplane.png" and "plus.png" look
  // the same for all of them.
  const char* icon;
  int platformType;
};

// The list is built on the first call and searched from the top, so a rule placed earlier takes
// precedence over a later one.
const std::vector<VehicleRule>& vehicleRules()
{
  static const std::vector<VehicleRule> rules = {
    {{"MK30", "MK39"}, {}, "Mk30V_N.png", 12},
    {{"MK46"}, {}, "Mk46V_N.png", 12},
    {{"MK48", "torp"}, {}, "Mk48V_N.png", 12},
    {{}, {"BQM", "Missile"}, "MissileV_N.png", 6},
    {{"Sub"}, {}, "SubV_N.png", 2},
    {{"Ship"}, {}, "ShipV_N.png", 1},
    {{"SURF"}, {}, "UnkSurf_N.png", 1},
    {{"SH60"}, {}, "SH60V_N.png", 5},
    {{"SH2", "SH3"}, {}, "SH3V_N.png", 5},
    {{"MSL"}, {}, "MissileV_N.png", 6},
    {{"Helo"}, {}, "SH60V_N.png", 5},
    {{"S3"}, {}, "S3V_N.png", 3},
    {{"P3"}, {}, "P3V_N.png", 3},
    {{"F14"}, {}, "F14V_N.png", 3},
    {{"F18"}, {}, "F18V_N.png", 3},
    {{"A6"}, {}, "A6V_N.png", 3},
    {{"E2C"}, {}, "E2CV_N.png", 3},
    {{"AIR", "Plane"}, {}, "IFFplane.png", 3},
    {{"Land Site"}, {}, "LandSiteV_N.png", 9},
    {{"Marker", "Diamond"}, {}, "plus.png", 9},
  };
  return rules;
}

/// The icon with every "_N.png" changed to the suffix of the affinity (none for neutral and others).
std::string iconForAffinity(std::string icon, E_IFF affinity)
{
  const char* suffix = affinity == IFF_FRIENDLY ? "_F.png"
    : affinity == IFF_HOSTILE                   ? "_H.png"
    : affinity == IFF_UNKNOWN                   ? "_U.png"
                                                : nullptr;
  if (!suffix)
    return icon;
  const std::string neutral = "_N.png";
  // Both the pattern and its replacements are six characters long, so the search goes on just
  // behind the replaced text. A hostile "SubV_N.png" becomes "SubV_H.png".
  for (size_t at = icon.find(neutral); at != std::string::npos; at = icon.find(neutral, at + 6))
    icon.replace(at, neutral.size(), suffix);
  return icon;
}

const char* dataFormatValue(int dataFormat)
{
  return dataFormat == 1 ? UTILS::DATA_FORMAT_SCORE_CSV_CATEGORY_VALUE
    : dataFormat == 2    ? UTILS::DATA_FORMAT_PMRF_CSV_CATEGORY_VALUE
                         : UTILS::DATA_FORMAT_UNKNOWN_CSV_CATEGORY_VALUE;
}

/// Whether the field holds nothing but white space.
bool isBlank(const std::string& field)
{
  // An empty field counts as blank too, whereas "0" does not, so a coordinate given as 0 is kept.
  return field.find_first_not_of(" \t\r") == std::string::npos;
}

double signedRadians(const std::string& degrees)
{
  // Brings the angle into the range from minus pi to pi: 200 degrees becomes -160 degrees, about
  // -2.793 rad.
  return kelCore::angFix(CSVUnits::toDouble(degrees) * kelCore::DEG2RAD, kelCore::EXTENTS_MINUS_PI_TO_PI);
}

double azimuthRadians(const std::string& degrees)
{
  // Brings the angle into the range from zero to two pi: -90 degrees becomes 270 degrees, about
  // 4.712 rad.
  return kelCore::angFix(CSVUnits::toDouble(degrees) * kelCore::DEG2RAD, kelCore::EXTENTS_ZERO_TO_TWO_PI);
}

}

// Returns the icon and sets the platform type of the first rule that matches. "mk46" gives
// "Mk46V_N.png" and 12, and "BQM-74" gives "MissileV_N.png" and 6 because it contains "BQM".
// "SH60B" equals no name and gets the fallback below.
std::string GetVehicleType(const std::string& vehicleType, int* platformType)
{
  for (const VehicleRule& rule : vehicleRules())
  {
    bool matches = false;
    for (const char* name : rule.equals)
      matches = matches || kelCore::caseCompare(vehicleType, name) == 0;
    for (const char* text : rule.contains)
      matches = matches || vehicleType.find(text) != std::string::npos;
    if (matches)
    {
      *platformType = rule.platformType;
      return rule.icon;
    }
  }
  *platformType = 8;
  return "SonoV.png";
}

std::string GetAffinityString(E_IFF affinity)
{
  switch (affinity)
  {
  case IFF_FRIENDLY:
    return UTILS::AFFINITY_FRIENDLY_VALUE;
  case IFF_HOSTILE:
    return UTILS::AFFINITY_HOSTILE_VALUE;
  case IFF_NEUTRAL:
    return UTILS::AFFINITY_NEUTRAL_VALUE;
  // Covers IFF_UNKNOWN and also numbers without an enumerator, which a legend line can produce.
  default:
    return "Unknown";
  }
}

std::string convertCSVName2OrvaneName(const std::string& source)
{
  return source == "RER" ? "IFF" : source;
}

// Both pointers are borrowed, so the scenario and the reader must outlive this object.
CSVPos::CSVPos(ScenarioUD* scenario, CSVFile* csvFile) : scenario_(scenario), csvFile_(csvFile) {}

CSVPos::~CSVPos() = default;

// Null means that no legend has this id. The object stays owned by legends_, and its address does
// not change when further legends are added.
const CSVPos::Legend* CSVPos::legend(const UniqueID& id) const
{
  const auto found = legends_.find(id);
  return found == legends_.end() ? nullptr : found->second.get();
}

void CSVPos::reportShortLine_(const char* word, size_t count, size_t minimum) const
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << csvFile_->linePlace() << ": a PMRF " << word << " line needs at least "
    << minimum << " fields, this one has " << count << "; the line is skipped." << std::endl;
}

void CSVPos::addCategory_(PlatformUD* platform, const std::string& name, const std::string& value, bool replace)
{
  scenario_->addCategoryData(platform, -1.0, name, value, replace);
}

void CSVPos::setOriginalId_(PlatformUD* platform, const UniqueID& id)
{
  // The original id is made from the source and the track number only; the squawk has no part in
  // it.
  platform->SetOriginalID(
    SCORE::toOriginalID(SCORE::convertScoreTrackingSource(id.source), static_cast<uint32_t>(id.tid)));
}

// Builds a platform at the scenario's reference origin with its type and affinity categories and
// hands it to the scenario. The returned pointer does not own it and is null when the scenario
// refuses, so callers must test it before recording a legend.
PlatformUD* CSVPos::createPlatform_(const std::string& icon, const std::string& callsign, int platformType,
  E_IFF affinity)
{
  const uint64_t id = csvFile_->NewAsiId();
  auto header = std::make_unique<PlatformHeaderUD>(id, nullptr);
  header->SetIconName(icon, 0);
  header->SetCallSign(callsign);
  header->SetCoordSystem(UTILS::CS_LLA);
  const kelCore::CoordinateConverter& origin = scenario_->refOrigin;
  header->LatLonAlt(origin.referenceLat(), origin.referenceLon(), origin.referenceAlt(), false);
  auto created = std::make_unique<PlatformUD>(scenario_, std::move(header));
  // The pointer is taken before the move below, which empties `created`.
  PlatformUD* platform = created.get();
  addCategory_(platform, PLATFORM_TYPE_CATEGORY_NAME, GetPlatTypeCatValueUD(platformType), true);
  addCategory_(platform, UTILS::AFFINITY_CATEGORY_NAME, GetAffinityString(affinity), true);
  platform->SetMotion(std::make_unique<LinearPlatMotionUD>());
  // Ids come from the scenario's counter, so a refusal is not expected; the refused platform is destroyed.
  return scenario_->addPlatform(std::move(created)) == UD_NO_ERROR ? platform : nullptr;
}

// Creates the platform of a legend or updates the one already known under the same id. A SCORE
// legend also stores its text as a "LEG" state in the platform's generic data.
void CSVPos::AddLEG(std::vector<std::string> tokens, GenericDataUD*, int dataFormat)
{
  UniqueID id;
  std::string callsign;
  std::string vehicleType;
  // PMRF legends give no affinity here, so they stay neutral and keep the "_N.png" icon.
  E_IFF affinity = IFF_NEUTRAL;
  double time = 0.0;
  if (dataFormat == 1)
  {
    // A short SCORE line is dropped without a message, while a short PMRF line is reported.
    if (tokens.size() < SCORE_LEG_TOKENS)
      return;
    // The time first, so that a line with a date outside the calendar changes nothing.
    time = csvFile_->recordDates().secondsOf(tokens, 1);
    id = UniqueID(tokens[7], CSVUnits::toInt(tokens[8]));
    callsign = tokens[9];
    vehicleType = tokens[10];
    // The number is cast without a range check. One that matches no enumerator gets the affinity
    // text "Unknown" and keeps the neutral icon.
    affinity = static_cast<E_IFF>(CSVUnits::toInt(tokens[12]));
  }
  else if (dataFormat == 2)
  {
    if (tokens.size() < PMRF_LEG_TOKENS)
    {
      reportShortLine_("LEG", tokens.size(), PMRF_LEG_TOKENS);
      return;
    }
    id = UniqueID(tokens[5], CSVUnits::toInt(tokens[1]));
    callsign = tokens[2];
    vehicleType = tokens[3];
  }

  int platformType = 0;
  const std::string icon = GetVehicleType(vehicleType, &platformType);
  Legend* legend = nullptr;
  const auto found = legends_.find(id);
  if (found != legends_.end())
  {
    legend = found->second.get();
    std::cout << "Already seen this LEG, src= " << id.source << ", tid= " << id.tid << ", updating ..." << std::endl;
    // A repeated legend replaces the type and the affinity; the icon and the call sign stay those
    // of the first one.
    addCategory_(legend->platform, PLATFORM_TYPE_CATEGORY_NAME, GetPlatTypeCatValueUD(platformType), true);
    addCategory_(legend->platform, UTILS::AFFINITY_CATEGORY_NAME, GetAffinityString(affinity), true);
  }
  else
  {
    PlatformUD* platform = createPlatform_(iconForAffinity(icon, affinity), callsign, platformType, affinity);
    if (!platform)
      return;
    if (dataFormat == 1)
      addCategory_(platform, "Source", convertCSVName2OrvaneName(id.source), false);
    addCategory_(platform, UTILS::DATA_FORMAT_CATEGORY_NAME, dataFormatValue(dataFormat), false);
    auto record = std::make_unique<Legend>();
    record->ids.entityId = platform->UniqueID();
    record->platform = platform;
    // The plain pointer remains valid after the move, because only ownership of the object passes
    // to the map.
    legend = record.get();
    legends_[id] = std::move(record);
  }

  if (dataFormat != 1)
    return;
  setOriginalId_(legend->platform, id);
  GenericDataUD* data = nullptr;
  // An id of 0 means that no generic data exists yet. The platform's own id then serves for it,
  // and later legends of the same track find the data again through it.
  if (legend->ids.genericDataId == 0)
  {
    legend->ids.genericDataId = legend->platform->UniqueID();
    data = scenario_->createGenericData(legend->ids.genericDataId);
  }
  else
  {
    data = scenario_->getGenericData(legend->ids.genericDataId);
  }
  if (!data)
    return;
  // Tokens 7 to 14 are joined by single spaces, empty ones included, so the text always holds
  // seven joining spaces. A repeated legend adds a further state at its own time.
  std::string description = tokens[7];
  for (size_t i = 8; i <= 14; ++i)
    description += " " + tokens[i];
  data->addState("LEG", description, time, -1.0);
}

// Returns the legend of the id, making one with unknown affinity if there is none and `create` is
// 1. Null means that creation was not asked for or that the scenario refused the platform.
CSVPos::Legend* CSVPos::createFakeLegend_(UniqueID id, int create, const std::string& icon,
  const std::string& callsign, int platformType)
{
  const auto found = legends_.find(id);
  if (found != legends_.end())
    return found->second.get();
  if (create != 1)
    return nullptr;
  std::string name = callsign;
  if (name.empty())
  {
    char text[48];
    // Squawk 1200, track 7 and source number 3 give "1200 0007 0003". Three 32-bit numbers of up
    // to 11 characters, two spaces and the end mark take 36 characters at most, so the buffer
    // holds them.
    std::snprintf(text, sizeof text, "%04d %04d %04d", id.squawk, id.tid,
      static_cast<int>(SCORE::convertScoreTrackingSource(id.source)));
    name = text;
  }
  // The default icon already carries the "_U" suffix that goes with the unknown affinity, so
  // iconForAffinity is not needed.
  PlatformUD* platform = createPlatform_(icon.empty() ? "UnknownV_U.png" : icon, name, platformType, IFF_UNKNOWN);
  if (!platform)
    return nullptr;
  addCategory_(platform, "Source", id.source, true);
  setOriginalId_(platform, id);
  auto record = std::make_unique<Legend>();
  record->ids.entityId = platform->UniqueID();
  record->ids.genericDataId = platform->UniqueID();
  record->platform = platform;
  scenario_->createGenericData(record->ids.genericDataId);
  Legend* legend = record.get();
  legends_[id] = std::move(record);
  return legend;
}

// Adds one state to the platform of the line's track. The checks of length, date and position
// fields all come before a default legend can be created, so a line refused by them leaves no
// empty platform behind.
void CSVPos::AddPOS(std::vector<std::string> tokens, int dataFormat)
{
  UniqueID id;
  if (dataFormat == 1)
  {
    if (tokens.size() < SCORE_POS_TOKENS)
      return;
    // Unlike a legend's id, this one also carries the squawk, which a default legend uses in its
    // generated name.
    id = UniqueID(tokens[7], CSVUnits::toInt(tokens[8]), CSVUnits::toInt(tokens[22]));
  }
  else if (dataFormat == 2)
  {
    if (tokens.size() < PMRF_POS_TOKENS)
    {
      reportShortLine_("POS", tokens.size(), PMRF_POS_TOKENS);
      return;
    }
    id = UniqueID("PMRF", CSVUnits::toInt(tokens[7]));
  }
  else
  {
    return;
  }
  // The time first, so that a line with a date outside the calendar changes nothing.
  const double time = csvFile_->recordDates().secondsOf(tokens, 1);
  // A line without its horizontal position gives no place: read leniently, it would put the track at the origin of
  // its fields.
  const size_t latitudeField = dataFormat == 2 ? 8 : csvFile_->tangentPlane() ? 11 : 9;
  // The second coordinate follows directly after the first: fields 8 and 9 for PMRF, 9 and 10 for
  // SCORE, 11 and 12 for SCORE in the tangent plane.
  if (isBlank(tokens[latitudeField]) || isBlank(tokens[latitudeField + 1]))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << csvFile_->linePlace() << ": a POS line without its "
      << (latitudeField == 11 ? "X or Y" : "latitude or longitude") << " gives no position; the line is skipped."
      << std::endl;
    return;
  }

  Legend* legend = nullptr;
  const auto found = legends_.find(id);
  if (found != legends_.end())
  {
    legend = found->second.get();
  }
  else
  {
    // Only SCORE has a default legend: a PMRF position without its legend is lost with its line.
    if (dataFormat != 1)
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR)
        << csvFile_->linePlace() << ": No LEG id: " << id << " - Skipping data." << std::endl;
      return;
    }
    std::cout << "No LEG id: " << id << " - Creating a default!" << std::endl;
    // The call sign is tokens[24] followed by the track number as written: "AB" and "12" give
    // "AB12". Icon and type are the same pair that GetVehicleType falls back to.
    if (tokens.size() >= 25 && tokens[23] == "SON")
      legend = createFakeLegend_(id, 1, "SonoV.png", tokens[24] + tokens[8], 8);
    else
      legend = createFakeLegend_(id, 1, "", "", 0);
    if (!legend)
      return;
  }

  double lla[3] = {0.0, 0.0, 0.0};
  double orientation[3] = {0.0, 0.0, 0.0};
  double speed = 0.0;
  if (dataFormat == 2)
  {
    lla[0] = signedRadians(tokens[8]);
    lla[1] = signedRadians(tokens[9]);
    lla[2] = CSVUnits::toDouble(tokens[10]) * CSVUnits::FEET_TO_METRES;
    orientation[0] = azimuthRadians(tokens[11]);
    speed = CSVUnits::toDouble(tokens[12]) * CSVUnits::KNOTS_TO_MPS;
  }
  else
  {
    lla[0] = signedRadians(tokens[9]);
    lla[1] = signedRadians(tokens[10]);
    lla[2] = CSVUnits::toDouble(tokens[13]) * CSVUnits::FEET_TO_METRES;
    orientation[0] = azimuthRadians(tokens[14]);
    // Three angles follow the "E3D" word and replace the course from tokens[14], unless all three
    // are exactly "0". The comparison is by text, so "0.0" counts as a given angle.
    if (tokens.size() >= 28 && kelCore::caseCompare(tokens[23], "E3D") == 0 &&
      !(tokens[24] == "0" && tokens[25] == "0" && tokens[26] == "0"))
    {
      orientation[0] = azimuthRadians(tokens[24]);
      orientation[1] = signedRadians(tokens[25]);
      orientation[2] = signedRadians(tokens[26]);
    }
    speed = CSVUnits::toDouble(tokens[15]) * CSVUnits::KNOTS_TO_MPS;
    if (csvFile_->tangentPlane())
    {
      // The line's tangent-plane point at the file's origin replaces latitude and longitude.
      const kelCore::Coordinate plane(kelCore::COORD_SYS_XEAST,
        kelCore::Vec3(CSVUnits::toDouble(tokens[11]) * CSVUnits::YARDS_TO_METRES,
          CSVUnits::toDouble(tokens[12]) * CSVUnits::YARDS_TO_METRES, lla[2]),
        0.0);
      kelCore::Coordinate geodetic;
      // The altitude serves as the height of the plane point but is not replaced by the result. If
      // the conversion fails, the latitude and longitude read from tokens 9 and 10 stay in place.
      if (csvFile_->converter().convert(plane, geodetic, kelCore::COORD_SYS_LLA) == 0)
      {
        lla[0] = geodetic.position()[0];
        lla[1] = geodetic.position()[1];
      }
    }
  }
  legend->platform->AddState(time, lla, orientation, speed);
  // Lines skipped above never get here, so the latest time comes only from positions that were
  // added.
  csvFile_->raiseLatestTime(time);
}
