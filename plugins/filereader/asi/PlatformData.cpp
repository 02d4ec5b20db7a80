/*
 * Turns one data line into a time-tagged platform point. The first stage checks the token count,
 * time, platform and frame, then reads position, orientation and velocity into locals. These reach
 * the members only at the end, so a line that fails partway leaves the earlier point's values
 * untouched. Orientation is read before the speed, which is resolved along yaw and pitch.
 */
#include "plugins/filereader/asi/PlatformData.h"

#include <cmath>
#include <cstdlib>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/VectorMath.h"
#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "utils/text/CLocale.h"

namespace AsiInterface
{

namespace
{
// Limits for angles already in radians: 90, 180 and 360 degrees.
constexpr double HALF_PI = 1.5707963267948966;
constexpr double PI = 3.141592653589793;
constexpr double TWO_PI = 6.283185307179586;
const char* const COLUMNS = "Platform velocity not set, verify # of columns match input";
const char* const UNDEFINED_FRAME =
  "Platform position not defined: the platform's coordinate system is not defined about its reference origin "
  "(NED, NWU and ENU are not defined at a pole)";

/// The leading number of a token as the C library reads it, 0 when it starts with none.
double leadingNumber(std::string_view token) { return strtod_l(std::string(token).c_str(), nullptr, UTILS::cLocale()); }
}

PlatformData::PlatformData(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMDATA, std::move(scenario))
{
}

void PlatformData::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateAtLeastTokens_(6, tokens.size()))
    return;
  double time = 0.0;
  if (parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time))
    return;
  platform_ = getPlatform_(tokens[1], platformId_);
  if (platform_ == nullptr)
    return;
  const PlatformEntity::Frame& current = platform_->currentFrame();
  if (!current.defined)
  {
    setMessage(ZADezuri::NOTIFY_WARN, UNDEFINED_FRAME);
    return;
  }
  const DOVeri::PICoordReferenceFrame& frame = current.frame;
  const bool degrees = scenario_->isDegrees();
  DOVeri::PIPoint position;
  if (readPosition_(tokens, frame.coordSystem, degrees, position))
    return;

  // The token count selects the layout. Euler lines have 6 to 9 tokens without a velocity, 10 with
  // a speed and 12 with three velocity components; 11, 13 and more are refused. A quaternion takes
  // one token more, so its lines have 10, 11 or 13.
  const size_t count = tokens.size();
  // Taken once, so that the branch test and the rotation use the same type even if the atomic
  // changes in between.
  const int quaternion = platform_->quaternion();
  DOVeri::PIPoint orientation;
  DOVeri::PIPoint velocity;
  if (count > 6)
  {
    // Nine tokens or fewer cannot hold four components, so even a quaternion platform has such
    // angles read as Euler angles.
    if (quaternion == -1 || count <= 9)
    {
      if (readEuler_(tokens, degrees, orientation))
        return;
      if (count == 11 || count >= 13)
      {
        setMessage(ZADezuri::NOTIFY_WARN, COLUMNS);
        return;
      }
      // Each reader runs only for its own count; 7 to 9 tokens skip both and leave the velocity as
      // it was built.
      if ((count == 10 && readSpeed_(tokens[9], frame.coordSystem, orientation, velocity)) ||
          (count == 12 && readVelocity_(tokens, 9, velocity)))
        return;
    }
    else
    {
      if (readQuaternion_(tokens, quaternion, orientation))
        return;
      if (count == 12 || count >= 14)
      {
        setMessage(ZADezuri::NOTIFY_WARN, COLUMNS);
        return;
      }
      if ((count == 11 && readSpeed_(tokens[10], frame.coordSystem, orientation, velocity)) ||
          (count == 13 && readVelocity_(tokens, 10, velocity)))
        return;
    }
  }
  time_ = time;
  // Points into the platform's own list of frames, not at a local, so the address still holds
  // after this method returns.
  frame_ = &frame;
  position_ = position;
  if (count > 6)
    orientation_ = orientation;
  velocity_ = velocity;
}

// Only LLA positions carry angles; in other systems all three tokens are plain numbers. Latitude
// goes to x and longitude to y, both in radians once read, which is why the range checks below use
// radian limits even for files in degrees.
bool PlatformData::readPosition_(const std::vector<std::string_view>& tokens, DOVeri::PICoordSystem_t system, bool degrees,
                                 DOVeri::PIPoint& position)
{
  const bool geodetic = system == DOVeri::PI_COORDSYS_LLA;
  bool failed = false;
  if (geodetic && degrees)
  {
    failed = kelCore::getAngleFromDegreeString(tokens[3], true, position.x) != 0 ||
             kelCore::getAngleFromDegreeString(tokens[4], true, position.y) != 0;
  }
  else if (geodetic && scenario_->version() == 2)
  {
    // Files of the first version wrote radians or degrees without saying which: values beyond a
    // radian range are read again as degrees.
    position.x = leadingNumber(tokens[3]);
    position.y = leadingNumber(tokens[4]);
    // One value past its limit sends both through the degree reader. Latitude 45 with longitude 3
    // becomes about 0.785 and 0.052 radians, while 1.2 with 3 stays as read.
    if (std::fabs(position.x) > TWO_PI || std::fabs(position.y) > PI)
      failed = kelCore::getAngleFromDegreeString(tokens[3], true, position.x) != 0 ||
               kelCore::getAngleFromDegreeString(tokens[4], true, position.y) != 0;
  }
  else
    failed =
      !kelCore::isValidNumber(tokens[3], position.x, true) || !kelCore::isValidNumber(tokens[4], position.y, true);
  // A latitude past a pole names no place, whether read in degrees or in radians. Read in radians, it is most often a
  // latitude in degrees in a file that does not say so.
  if (!failed && geodetic && std::fabs(position.x) > HALF_PI)
  {
    setMessage(ZADezuri::NOTIFY_WARN, degrees || scenario_->version() == 2
                                        ? "Latitude position out of range"
                                        : "Latitude position out of range: the file's angles are radians, as no "
                                          "DegreeAngles line turns degrees on");
    return true;
  }
  // The limit is a full turn either way, so a longitude of 270 degrees (about 4.712 radians)
  // passes.
  if (!failed && geodetic && degrees && std::fabs(position.y) > TWO_PI)
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Longitude position out of range");
    return true;
  }
  // The altitude is read only once both angles have been. isValidNumber answers true on success,
  // the reverse of this class's readers.
  if (failed || !kelCore::isValidNumber(tokens[5], position.z, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid platform position");
    return true;
  }
  return false;
}

bool PlatformData::readEuler_(const std::vector<std::string_view>& tokens, bool degrees, DOVeri::PIPoint& orientation)
{
  // Zeroed first because a line may stop early: 7 tokens give yaw alone, 8 add pitch. The caller
  // guarantees token 6; the other two are tested for here.
  orientation.set(0.0, 0.0, 0.0);
  if (radianConvert_(degrees, ZERO_TO_TWO_PI, tokens[6], orientation.x))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid platform yaw/psi");
    return true;
  }
  if (tokens.size() > 7 && radianConvert_(degrees, MINUS_PI_TO_PI, tokens[7], orientation.y))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid platform pitch/theta");
    return true;
  }
  if (tokens.size() > 8 && radianConvert_(degrees, MINUS_PI_TO_PI, tokens[8], orientation.z))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid platform roll/phi");
    return true;
  }
  return false;
}

// Needs at least 10 tokens and a type of 0 to 3. A type of -1 would index before the array below;
// the caller sends that case to readEuler_.
bool PlatformData::readQuaternion_(const std::vector<std::string_view>& tokens, int type, DOVeri::PIPoint& orientation)
{
  double values[4] = {};
  for (int i = 0; i < 4; ++i)
  {
    if (!kelCore::isValidNumber(tokens[6 + i], values[i], true))
    {
      setMessage(ZADezuri::NOTIFY_WARN, "Invalid platform angles");
      return true;
    }
  }
  double rotated[4];
  // Brings the scalar to the front and keeps the cyclic order of the rest. Type 3 takes indices 3,
  // 0, 1, 2; type 0 changes nothing.
  for (int i = 0; i < 4; ++i)
    rotated[i] = values[(i + type) % 4];
  double normalised[4];
  // Normalised before the conversion, as rounded decimals in a text file rarely form an exact unit
  // quaternion.
  kelCore::dQNorm(rotated, normalised, 1e-9);
  kelCore::Vec3 euler;
  kelCore::d3QtoEuler(normalised, euler);
  orientation.set(euler.x(), euler.y(), euler.z());
  return false;
}

// The caller passes first as 9 after Euler angles and 10 after a quaternion, with 12 and 13
// tokens, so first + 2 is the last token. The components are taken as written, in the frame's own
// axes.
bool PlatformData::readVelocity_(const std::vector<std::string_view>& tokens, size_t first, DOVeri::PIPoint& velocity)
{
  if (!kelCore::isValidNumber(tokens[first], velocity.x, true) ||
      !kelCore::isValidNumber(tokens[first + 1], velocity.y, true) ||
      !kelCore::isValidNumber(tokens[first + 2], velocity.z, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid platform velocity");
    return true;
  }
  return false;
}

// Splits the speed into north, east and up, with yaw turning from north towards east and pitch
// rising above the horizontal; roll plays no part. Speed 100 with yaw pi/2 and pitch 0 is about
// 100 east: (0, 100, 0) in NED, (0, -100, 0) in NWU and (100, 0, 0) in ENU.
bool PlatformData::readSpeed_(std::string_view token, DOVeri::PICoordSystem_t system,
                              const DOVeri::PIPoint& orientation, DOVeri::PIPoint& velocity)
{
  double speed = 0.0;
  if (!kelCore::isValidNumber(token, speed, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid platform speed");
    return true;
  }
  const double horizontal = speed * std::cos(orientation.y);
  const double north = horizontal * std::cos(orientation.x);
  const double east = horizontal * std::sin(orientation.x);
  const double up = speed * std::sin(orientation.y);
  switch (system)
  {
  case DOVeri::PI_COORDSYS_NED:
    velocity.set(north, east, -up);
    break;
  case DOVeri::PI_COORDSYS_NWU:
    velocity.set(north, -east, up);
    break;
  case DOVeri::PI_COORDSYS_ENU:
  case DOVeri::PI_COORDSYS_LLA:
  case DOVeri::PI_COORDSYS_XEAST:
  case DOVeri::PI_COORDSYS_GTP:
    velocity.set(east, north, up);
    break;
  case DOVeri::PI_COORDSYS_ECEF:
  case DOVeri::PI_COORDSYS_ECI:
    velocity.set(north, east, up);
    break;
  // A system not listed above fails the whole line, although the speed itself was read.
  default:
    setMessage(ZADezuri::NOTIFY_WARN, "Platform velocity generation, unsupported coordinate system:");
    setMessage(ZADezuri::NOTIFY_WARN, COLUMNS);
    return true;
  }
  return false;
}

}
