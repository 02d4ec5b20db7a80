/*
 * Turns pairs of geodetic positions, with orientations and velocities where needed, into angles,
 * ranges, rates and gate tests. Angle work runs through lineOfSight, which picks the frame of the
 * earth model and yields an east-north-up vector; trueAngles reads it against north and
 * calculateRelAng against a body orientation. Distances come from slantRange, while the closing
 * and rate functions first pass both entities through convertPair to get one common frame. A
 * helper signals a model it cannot serve with false, and the numeric results are then 0. The
 * geodesic search stands apart and iterates on Sodano solutions.
 */
#include "core/geodesy/CalculateRelAng.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/InitConverter.h"
#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

namespace
{

/// Local time as the C library prints it, without its line end.
std::string localTimeText()
{
  const std::time_t now = std::time(nullptr);
  // ctime_r needs room for at least 26 characters and returns null on failure, which gives an
  // empty text here.
  char buffer[64];
  if (!ctime_r(&now, buffer))
    return std::string();
  std::string text(buffer);
  // ctime_r ends its text with a newline, which would split the log message that embeds it.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    text.pop_back();
  return text;
}

/// Writes value through each non-null pointer.
void writeWanted(double value, double* first, double* second, double* third)
{
  for (double* out : {first, second, third})
  {
    if (out)
      *out = value;
  }
}

/// The (east, north, up) line of sight from `fromLla` to `toLla` in the frame of the earth model; false when the model cannot be served.
bool lineOfSight(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model, const CoordinateConverter* cc,
  bool sphericalServed, Vec3& los)
{
  switch (model)
  {
  case WGS_84:
  case TANGENT_PLANE:
    // The converter is centred on fromLla, so the first position is the origin and the target's
    // XEAST position is already the line of sight.
    return convertPosition(*initConverter(cc, fromLla), toLla, COORD_SYS_XEAST, los);
  case FLAT_EARTH:
    // The caller's converter is passed on unchanged because its origin defines the flat frame;
    // none is substituted here.
    return localFrameDifference(fromLla, toLla, FLAT_EARTH, cc, los);
  case SPHERICAL_EARTH:
  {
    // Only trueAngles asks for the spherical model; calculateRelAzEl passes false and so refuses
    // it.
    if (!sphericalServed)
      return false;
    Vec3 sphere;
    geodeticToSpherical(toLla[0], toLla[1], toLla[2], sphere);
    sphere2TangentPlane(fromLla, sphere, los, nullptr);
    return true;
  }
  default:
    return false;
  }
}

/// True azimuth, elevation and angle from north of the line of sight into the wanted outputs; 0 in each and a warning when the model cannot be served (false).
bool trueAngles(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model, const CoordinateConverter* cc,
  double* azimuth, double* elevation, double* cmpAngle)
{
  Vec3 los;
  if (!lineOfSight(fromLla, toLla, model, cc, true, los))
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not calculate true angles: " << __LINE__ << std::endl;
    // Zeros are written here so that callers may ignore the result, as calculateAbsAzEl does.
    writeWanted(0.0, azimuth, elevation, cmpAngle);
    return false;
  }
  // East comes first in atan2, so the angle grows from north towards east. A line of sight due
  // west, (-1, 0, 0), gives -pi/2, which angFix brings to 3pi/2.
  if (azimuth)
    *azimuth = angFix(std::atan2(los[0], los[1]), EXTENTS_ZERO_TO_TWO_PI);
  // The horizontal length is never negative, which keeps the elevation within -pi/2 to pi/2.
  if (elevation)
    *elevation = std::atan2(los[2], std::sqrt(los[0] * los[0] + los[1] * los[1]));
  if (cmpAngle)
    *cmpAngle = v3Angle(Vec3(0.0, 1.0, 0.0), los);
  return true;
}

/// Straight-line distance in the earth model's frame into `range`; 0 and a warning when the model cannot be served (false).
bool slantRange(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model, const CoordinateConverter* cc,
  double& range)
{
  // Cleared first, so that the paths returning false leave 0 and not the caller's old value.
  range = 0.0;
  switch (model)
  {
  case WGS_84:
  {
    Vec3 from;
    Vec3 to;
    // The chord between two ECEF points needs no local frame, so this model never touches the
    // converter.
    CoordinateConverter::convertGeodeticPosToEcef(fromLla, from, WGS_A, WGS_E2);
    CoordinateConverter::convertGeodeticPosToEcef(toLla, to, WGS_A, WGS_E2);
    range = v3Length(to - from);
    return true;
  }
  case FLAT_EARTH:
  case TANGENT_PLANE:
  {
    Vec3 delta;
    if (localFrameDifference(fromLla, toLla, model, cc, delta))
    {
      range = v3Length(delta);
      return true;
    }
    // A TANGENT_PLANE converter always has its origin, so only FLAT_EARTH can lack one.
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not calculate \"slant range\", CoordinateConverter not set for FLAT_EARTH: " << __LINE__ << std::endl;
    return false;
  }
  case SPHERICAL_EARTH:
  {
    Vec3 from;
    Vec3 to;
    geodeticToSpherical(fromLla[0], fromLla[1], fromLla[2], from);
    geodeticToSpherical(toLla[0], toLla[1], toLla[2], to);
    range = v3Length(to - from);
    return true;
  }
  default:
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not calculate \"slant range\", Unknown coord system: " << __LINE__ << std::endl;
    return false;
  }
}

/// Two entities taken into the earth model's common frame, with the converter used (centred on `fromLla` unless the caller's already was).
struct ConvertedPair
{
  // Borrowed, not owned: it is either the caller's converter or the one initConverter falls back
  // to.
  const CoordinateConverter* converter = nullptr;
  Coordinate from;
  Coordinate to;
};

/// Builds the LLA coordinates of both entities and converts them with convertLocations; when it
/// refuses, reports `error` with the caller's source line and returns false.
bool convertPair(const Vec3& fromLla, const Vec3& fromOri, const Vec3& toLla, const Vec3& toOri,
  EarthModelCalculations model, const CoordinateConverter* cc, const Vec3& fromVel, const Vec3& toVel,
  const char* error, int line, ConvertedPair& pair)
{
  // Kept in the pair so that a caller can work out bearing and ground distance with the same
  // converter as the conversion.
  pair.converter = initConverter(cc, fromLla);
  // Orientation and velocity travel inside the coordinate, so the conversion carries them into the
  // common frame together with the position.
  const Coordinate from(COORD_SYS_LLA, fromLla, fromOri, fromVel, 0.0);
  const Coordinate to(COORD_SYS_LLA, toLla, toOri, toVel, 0.0);
  if (convertLocations(from, to, model, pair.converter, pair.from, pair.to))
    return true;
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << error << line << std::endl;
  return false;
}

/// Body axis `row` (0 X, 1 Y, 2 Z) of an orientation, in north, east, down: a row of its direction cosine matrix.
Vec3 bodyAxis(const Vec3& ori, int row)
{
  // The matrix takes north-east-down vectors into body axes, so its rows are those axes. With yaw
  // 90 degrees and no pitch or roll, row 1 is (-1, 0, 0): facing east, the right side points
  // south.
  double dcm[3][3];
  d3EulertoDCM(ori, dcm);
  return Vec3(dcm[row][0], dcm[row][1], dcm[row][2]);
}

/// Foot point on the geodesic leaving `fromLla` at `yaw` at signed distance x, and the azimuth there back towards `fromLla`.
void geodesicFootPoint(const Vec3& fromLla, double yaw, double x, double minDist, double& footLat, double& footLon,
  double& backAzimuth)
{
  // The distance handed to sodanoDirect stays positive: a negative x is walked as -x in the
  // opposite direction, yaw + PI. Within 1 percent of minDist the foot point is taken to be the
  // start, so with minDist 100 an x from -1 to 1 needs no geodesic.
  if (x > 0.01 * minDist)
    sodanoDirect(fromLla[0], fromLla[1], fromLla[2], x, yaw, &footLat, &footLon, &backAzimuth);
  else if (x < -0.01 * minDist)
    sodanoDirect(fromLla[0], fromLla[1], fromLla[2], -x, yaw + PI, &footLat, &footLon, &backAzimuth);
  else
  {
    // At the start itself: looking back towards it is along the yaw behind the start and against it ahead.
    footLat = fromLla[0];
    footLon = fromLla[1];
    backAzimuth = (x < 0.0) ? yaw : yaw + PI;
  }
}

}

void calculateAbsAzEl(const Vec3& fromLla, const Vec3& toLla, double* azimuth, double* elevation, double* cmpAngle,
  EarthModelCalculations model, const CoordinateConverter* cc)
{
  if (!azimuth && !elevation && !cmpAngle)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "calculateAbsAzEl, invalid angles: " << __LINE__ << std::endl;
    return;
  }
  // The false result needs no handling, since trueAngles has by then zeroed the wanted outputs and
  // logged the warning.
  trueAngles(fromLla, toLla, model, cc, azimuth, elevation, cmpAngle);
}

double calculateSlant(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc)
{
  double range = 0.0;
  // The result can be dropped because slantRange leaves 0 in range when it fails.
  slantRange(fromLla, toLla, model, cc, range);
  return range;
}

void calculateDRCRDownValue(const Vec3& fromLla, double yaw, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc, double* downRng, double* crossRng, double* downValue)
{
  if (!downRng && !crossRng && !downValue)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "calculateDRCRDownValue, invalid ranges: " << __LINE__ << std::endl;
    return;
  }
  // Resolved once, before the model is looked at, so distance and angles share one converter.
  // FLAT_EARTH is therefore also worked from an origin at fromLla here, whereas calculateSlant
  // called directly keeps the caller's converter.
  const CoordinateConverter* converter = initConverter(cc, fromLla);
  const double slant = calculateSlant(fromLla, toLla, model, converter);
  double azimuth = 0.0;
  double elevation = 0.0;
  calculateAbsAzEl(fromLla, toLla, &azimuth, &elevation, nullptr, model, converter);
  // Slant range and elevation form a right triangle: 1000 m at 30 degrees gives a height of 500 m
  // and a horizontal range of 866 m. If the model was refused, slant is 0 and so are the outputs.
  if (downValue)
    *downValue = slant * std::sin(elevation);
  const double horizontal = slant * std::cos(elevation);
  // The difference needs no reduction because sine and cosine are periodic. Yaw 350 and azimuth 20
  // degrees give -330, whose cosine 0.87 and sine 0.5 place the target ahead and to the right.
  const double delta = azimuth - yaw;
  if (downRng)
    *downRng = horizontal * std::cos(delta);
  if (crossRng)
    *crossRng = horizontal * std::sin(delta);
}

NumericalSearchType calculateGeodesicDRCR(const Vec3& fromLla, double yaw, const Vec3& toLla, double* downRng,
  double* crossRng, double minDist, double crossTolerance)
{
  if (!downRng && !crossRng)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "calculateGeodesicDRCR, invalid output params: " << __LINE__ << std::endl;
    return SEARCH_STUCK;
  }
  double localDown = 0.0;
  double localCross = 0.0;
  // The references stand for the caller's variable or a local, so the code below can write both
  // results without null checks. They are zeroed at once because the early returns rely on it.
  double& down = downRng ? *downRng : localDown;
  double& cross = crossRng ? *crossRng : localCross;
  down = 0.0;
  cross = 0.0;
  // A non-finite input would make every comparison below false and the search wander to its step limit.
  if (!std::isfinite(fromLla[0] + fromLla[1] + fromLla[2] + yaw + toLla[0] + toLla[1] + minDist + crossTolerance))
  {
    // A single sum is enough for the test: an infinity or NaN in one term carries through, and
    // opposite infinities add to NaN. The target's altitude is left out because this function does
    // not use it.
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "calculateGeodesicDRCR, invalid input params: " << __LINE__ << std::endl;
    return SEARCH_STUCK;
  }

  // Both stay 0 when latitude and longitude each agree within 1e-10 rad, under a millimetre on the
  // ground, where no azimuth exists to solve for.
  double dist = 0.0;
  double azimuth = 0.0;
  if (std::fabs(toLla[1] - fromLla[1]) > 1e-10 || std::fabs(toLla[0] - fromLla[0]) > 1e-10)
    dist = sodanoInverse(fromLla[0], fromLla[1], fromLla[2], toLla[0], toLla[1], &azimuth, nullptr);
  // Both ranges are still 0 here, so a target 5 m away with minDist 10 is reported as being at the
  // start.
  if (minDist > dist)
    return SEARCH_FOUND;

  // Angle between the yaw and the target's azimuth, folded into 0 to pi by the next step. Azimuth
  // 350 and yaw 10 degrees differ by 340, which becomes 20.
  double delta = std::fabs(angFix(azimuth, EXTENTS_ZERO_TO_TWO_PI) - angFix(yaw, EXTENTS_ZERO_TO_TWO_PI));
  if (std::fabs(delta - TWO_PI) <= delta)
    delta = std::fabs(delta - TWO_PI);
  // A flat-earth estimate of the offset from the yaw line decides whether a search is worthwhile.
  // If not, cross stays 0 and the whole distance counts as down range, negative when the target is
  // behind: 1000 m at 180 degrees gives -1000.
  if (crossTolerance > dist * std::sin(delta))
  {
    down = (delta > HALF_PI) ? -dist : dist;
    return SEARCH_FOUND;
  }

  // The bracket lies wholly ahead of or wholly behind the start, with a 20 percent margin beyond
  // the target distance. For dist 10000, minDist 1 and delta 60 degrees it runs from 1 to 12000;
  // for 120 degrees, from -12000 to -1.
  double lower = (delta <= HALF_PI) ? minDist : -1.2 * dist;
  double upper = (delta <= HALF_PI) ? 1.2 * dist : -minDist;
  BisectionSearch bisection(25, 0.33);
  LinearSearch linear(50, 1e-6);
  double x = 0.0;
  // Only a starting value: the first searchX call is made with SEARCH_BEGIN, before f has been
  // evaluated.
  double f = 2e30;
  double c = 0.0;
  double v = 0.0;
  bool bisecting = true;
  NumericalSearchType state = SEARCH_BEGIN;
  // Each turn asks the active search for the next x and then evaluates f there, which the
  // following turn hands back. The order matters: searchX must see the f that belongs to the x it
  // proposed.
  while (true)
  {
    if (bisecting)
    {
      state = bisection.searchX(x, f, lower, upper, state);
      if (state > SEARCH_EVAL_NEXT)
      {
        // However the bisection ended, the linear search takes over from its x, f and bounds, and
        // begins afresh. Its first proposal is evaluated below before its state is tested.
        bisecting = false;
        state = linear.searchX(x, f, lower, upper, 1e-7, SEARCH_BEGIN);
      }
    }
    else
    {
      state = linear.searchX(x, f, lower, upper, 1e-7, state);
      // Only the end of the linear search leaves the loop; c and v then hold the values of the
      // last evaluation.
      if (state > SEARCH_EVAL_NEXT)
        break;
    }

    // f: how far the angle at the foot point between the way back to from and the way to the target is from a right angle.
    double footLat = 0.0;
    double footLon = 0.0;
    double back = 0.0;
    geodesicFootPoint(fromLla, yaw, x, minDist, footLat, footLon, back);
    double toward = 0.0;
    // A foot point on the target itself has no azimuth to it, so the inverse solution is skipped
    // and the cross range stays 0.
    c = 0.0;
    if (std::fabs(footLon - toLla[1]) > 1e-10 || std::fabs(footLat - toLla[0]) > 1e-10)
      c = sodanoInverse(footLat, footLon, fromLla[2], toLla[0], toLla[1], &toward, nullptr);
    // The sign of v later tells the side, so it is wrapped to -pi to pi instead of being made
    // positive. Toward 10 and back 270 degrees give -260, which becomes 100.
    v = toward - back;
    double s = std::fabs(v);
    if (s > PI)
    {
      v = angFix(v, EXTENTS_ZERO_TO_TWO_PI);
      if (v > PI)
        v -= TWO_PI;
      s = std::fabs(v);
    }
    // Zero at the true foot point. Before it the angle is obtuse and f is negative, beyond it
    // acute and f positive: an angle of 100 degrees gives -10 degrees, about -0.17 rad.
    f = HALF_PI - s;
  }

  // Heading north with the foot point ahead, the way back is 180 degrees and a target on the right
  // lies at 90, so v is -90 and cross is positive. Behind the start the way back is 0 and v
  // becomes 90 for the same side, hence the second flip for negative x.
  cross = (v > 0.0) ? -c : c;
  if (x < 0.0)
    cross = -cross;
  down = x;

  // The limit of 1e7 m governs only the message for a stuck search; the state and the last
  // estimate go back to the caller in either case.
  if (state == SEARCH_STUCK && std::max(std::fabs(cross), std::fabs(down)) <= 1e7)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "calculateGeodesicDRCR linear search failed to converge to an answer @ " << localTimeText() << std::endl;
  }
  else if (state == SEARCH_OUT_OF_STEPS)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "calculateGeodesicDRCR linear search did not converge to an answer within allowed number of iterations @ " << localTimeText() << std::endl;
  }
  return state;
}

double calculateClosingVelocity(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc, const Vec3& fromVel, const Vec3& toVel)
{
  ConvertedPair pair;
  // No orientation is read from the converted pair, so default ones are passed.
  if (!convertPair(fromLla, Vec3(), toLla, Vec3(), model, cc, fromVel, toVel,
    "calculateClosingVelocity, unable to perform calculation: ", __LINE__, pair))
    return 0.0;
  const Vec3 los = pair.to.position() - pair.from.position();
  const double length = v3Length(los);
  // Entities at the same point have no direction between them; keeping the zero vector makes the
  // result 0 instead of dividing by zero.
  const Vec3 unit = (length > 0.0) ? los / length : los;
  // The unit vector runs from the first entity to the second. If the first follows at 100 m/s and
  // the second flees at 30 m/s along it, the result is 70.
  return v3Dot(pair.from.velocity() - pair.to.velocity(), unit);
}

double calculateVelocityDelta(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc, const Vec3& fromVel, const Vec3& toVel)
{
  ConvertedPair pair;
  if (!convertPair(fromLla, Vec3(), toLla, Vec3(), model, cc, fromVel, toVel,
    "calculateVelocityDelta, unable to perform calculation: ", __LINE__, pair))
    return 0.0;
  // Direction is ignored: two entities at 100 m/s on perpendicular courses differ by about 141
  // m/s.
  return v3Length(pair.from.velocity() - pair.to.velocity());
}

double calculateRangeRate(const Vec3& fromLla, const Vec3& fromOri, const Vec3& toLla, const Vec3& toOri,
  EarthModelCalculations model, const CoordinateConverter* cc, const Vec3& fromVel, const Vec3& toVel)
{
  // The converted coordinates themselves are not read; the conversion decides whether the
  // calculation is refused and supplies the converter for the bearing.
  ConvertedPair pair;
  if (!convertPair(fromLla, fromOri, toLla, toOri, model, cc, fromVel, toVel,
    "calculateRangeRate, unable to perform calculation: ", __LINE__, pair))
    return 0.0;
  // Each speed is resolved along the true bearing from -> to.
  double bearing = 0.0;
  trueAngles(fromLla, toLla, model, pair.converter, &bearing, nullptr, nullptr);
  // Only the lengths of the velocities count, with the yaws as their directions. With bearing and
  // first yaw 90 degrees, speeds 200 and 150 give 50 when the second yaw is also 90, and 350 when
  // it is 270.
  return v3Length(fromVel) * std::cos(fromOri[0] - bearing) - v3Length(toVel) * std::cos(toOri[0] - bearing);
}

double calculateBearingRate(const Vec3& fromLla, const Vec3& fromOri, const Vec3& toLla, const Vec3& toOri,
  EarthModelCalculations model, const CoordinateConverter* cc, const Vec3& fromVel, const Vec3& toVel)
{
  ConvertedPair pair;
  if (!convertPair(fromLla, fromOri, toLla, toOri, model, cc, fromVel, toVel,
    "calculateBearingRate, unable to perform calculation: ", __LINE__, pair))
    return 0.0;
  double bearing = 0.0;
  trueAngles(fromLla, toLla, model, pair.converter, &bearing, nullptr, nullptr);
  // The ground distance is used, not the slant range, because altitude does not affect how fast a
  // bearing turns.
  const double range = calculateGroundDist(fromLla, toLla, model, pair.converter);
  // The bearing is undefined between two entities on the same spot.
  if (range < 1e-6)
    return 0.0;
  const double fromSpeed = v3Length(fromVel);
  const double toSpeed = v3Length(toVel);
  // Velocity of the second entity relative to the first, split into east and north.
  const double east = toSpeed * std::sin(toOri[0]) - fromSpeed * std::sin(fromOri[0]);
  const double north = toSpeed * std::cos(toOri[0]) - fromSpeed * std::cos(fromOri[0]);
  // The part of the relative velocity across the bearing, divided by the distance. A target 1000 m
  // due north moving east at 100 m/s past a still observer gives 0.1 rad/s, positive clockwise.
  return (east * std::cos(bearing) - north * std::sin(bearing)) / range;
}

double calculateAspectAngle(const Vec3& fromLla, const Vec3& toLla, const Vec3& toOri)
{
  Vec3 noseNed;
  calculateBodyUnitX(toOri[0], toOri[1], noseNed);
  double localToEarth[3][3];
  // The nose is known in the target's local frame but the direction comes from two ECEF positions,
  // so the nose is turned into ECEF with the frame at the target, not at the observer.
  CoordinateConverter::setLocalToEarthMatrix(toLla[0], toLla[1], LOCAL_LEVEL_FRAME_NED, localToEarth);
  Vec3 nose;
  d3MTv3Mult(localToEarth, noseNed, nose);

  Vec3 from;
  Vec3 to;
  CoordinateConverter::convertGeodeticPosToEcef(fromLla, from, WGS_A, WGS_E2);
  CoordinateConverter::convertGeodeticPosToEcef(toLla, to, WGS_A, WGS_E2);
  Vec3 unit = to - from;
  const double length = v3Length(unit);
  // Identical positions leave the zero vector, which makes the dot product 0 and avoids a division
  // by zero.
  if (length > 0.0)
  {
    unit = unit / length;
    for (int i = 0; i < 3; ++i)
    {
      if (std::fabs(unit[i]) < 1e-9)
        unit[i] = 0.0;
    }
  }
  // The vector runs from observer to target, so the minus sign turns it round. A nose pointing at
  // the observer has a dot product of -1 with it, which gives the cosine 1 and the angle 0.
  return inverseCosine(-v3Dot(nose, unit));
}

void calculateBodyUnitX(double yaw, double pitch, Vec3& vecX)
{
  const double cp = std::cos(pitch);
  // The third component points down, so a raised nose makes it negative: yaw 90 and pitch 30
  // degrees give (0, 0.87, -0.5). Roll turns the body about this axis and cannot change it.
  vecX.set(cp * std::cos(yaw), cp * std::sin(yaw), -std::sin(pitch));
}

void calculateBodyUnitY(double yaw, double pitch, double roll, Vec3& vecY)
{
  vecY = bodyAxis(Vec3(yaw, pitch, roll), 1);
}

void calculateBodyUnitZ(double yaw, double pitch, double roll, Vec3& vecZ)
{
  vecZ = bodyAxis(Vec3(yaw, pitch, roll), 2);
}

void calculateYawPitchFromBodyUnitX(const Vec3& vecX, double& yaw, double& pitch)
{
  // Near the vertical the horizontal components are too small to define a yaw, so it is fixed at
  // 0. The tolerance takes in directions within about 0.08 degrees of straight down or up.
  if (std::fabs(vecX[2] - 1.0) < 1e-6)
  {
    yaw = 0.0;
    pitch = -HALF_PI;
  }
  else if (std::fabs(vecX[2] + 1.0) < 1e-6)
  {
    yaw = 0.0;
    pitch = HALF_PI;
  }
  else
  {
    yaw = std::atan2(vecX[1], vecX[0]);
    pitch = inverseSine(-vecX[2]);
  }
}

void calculateRelAng(const Vec3& enuLos, const Vec3& ori, double* azimuth, double* elevation, double* cmpAngle)
{
  if (!azimuth && !elevation && !cmpAngle)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "calculateRelAng, invalid output params: " << __LINE__ << std::endl;
    return;
  }
  // Only the direction of the vector matters: it is reduced to two angles and rebuilt as a unit
  // vector, so the caller need not normalise it. A zero vector comes out as level and due north.
  const double trueAzimuth = std::atan2(enuLos[0], enuLos[1]);
  const double trueElevation = std::atan2(enuLos[2], std::sqrt(enuLos[0] * enuLos[0] + enuLos[1] * enuLos[1]));
  Vec3 losNed;
  calculateBodyUnitX(trueAzimuth, trueElevation, losNed);
  if (azimuth || elevation)
  {
    // Turning the line of sight into body axes makes the angles relative and includes the roll.
    // Facing east and level, a target due north becomes (0, -1, 0), a relative azimuth of -90
    // degrees, to the left.
    double dcm[3][3];
    d3EulertoDCM(ori, dcm);
    Vec3 body;
    d3Mv3Mult(dcm, losNed, body);
    double relAzimuth = 0.0;
    double relElevation = 0.0;
    calculateYawPitchFromBodyUnitX(body, relAzimuth, relElevation);
    if (azimuth)
      *azimuth = relAzimuth;
    if (elevation)
      *elevation = relElevation;
  }
  if (cmpAngle)
  {
    Vec3 nose;
    // Roll is not needed here, as it does not move the nose.
    calculateBodyUnitX(ori[0], ori[1], nose);
    *cmpAngle = v3Angle(nose, losNed);
  }
}

void calculateRelAngToTrueAzEl(double trueAzimuth, double trueElevation, const Vec3& ori, double* azimuth,
  double* elevation, double* cmpAngle)
{
  Vec3 losNed;
  calculateBodyUnitX(trueAzimuth, trueElevation, losNed);
  // calculateRelAng expects east, north, up, so the first two components change places and down is
  // negated: azimuth 90 degrees gives (0, 1, 0) and is passed as (1, 0, 0).
  calculateRelAng(Vec3(losNed[1], losNed[0], -losNed[2]), ori, azimuth, elevation, cmpAngle);
}

void calculateRelAzEl(const Vec3& fromLla, const Vec3& fromOri, const Vec3& toLla, double* azimuth, double* elevation,
  double* cmpAngle, EarthModelCalculations model, const CoordinateConverter* cc)
{
  if (!azimuth && !elevation && !cmpAngle)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "calculateRelAzEl, invalid angles: " << __LINE__ << std::endl;
    return;
  }
  Vec3 los;
  if (!lineOfSight(fromLla, toLla, model, cc, false, los))
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not calculate relative angles: " << __LINE__ << std::endl;
    writeWanted(0.0, azimuth, elevation, cmpAngle);
    return;
  }
  calculateRelAng(los, fromOri, azimuth, elevation, cmpAngle);
}

void calculateGeodeticOriFromRelOri(const Vec3& hostOri, const Vec3& relOri, Vec3& ori)
{
  double rel[3][3];
  double host[3][3];
  double combined[3][3];
  d3EulertoDCM(relOri, rel);
  d3EulertoDCM(hostOri, host);
  // The order matters: the host matrix acts first, from north-east-down to the host's body, then
  // the relative one from there. For level attitudes the yaws add, host 30 and relative 20 degrees
  // giving 50; swapping the factors gives other results once pitch or roll is involved.
  d3MMmult(rel, host, combined);
  d3DCMtoEuler(combined, ori);
}

void calculateFlightPathAngles(const Vec3& velocity, Vec3& fpa)
{
  if (&velocity == &fpa)
    return;
  if (std::fabs(velocity[0]) < 1e-6 && std::fabs(velocity[1]) < 1e-6 && std::fabs(velocity[2]) < 1e-6)
  {
    fpa.zero();
    return;
  }
  const double horizontal = std::sqrt(velocity[0] * velocity[0] + velocity[1] * velocity[1]);
  // A velocity of (100, 0, 100) gives heading 90 and pitch 45 degrees. A purely vertical one has
  // heading 0.
  fpa.set(angFix(std::atan2(velocity[0], velocity[1]), EXTENTS_ZERO_TO_TWO_PI), std::atan2(velocity[2], horizontal), 0.0);
}

bool calculateVelOriFromPos(const Vec3& currPos, const Vec3& prevPos, double deltaTime, CoordinateSystem sysIn,
  Vec3& velOut, Vec3& oriOut, const Vec3& refLla, CoordinateSystem sysOut)
{
  if (sysIn == COORD_SYS_ECI || sysIn == COORD_SYS_GTP)
    return false;
  // Output systems are checked before any work, so a refusal leaves both outputs untouched.
  switch (sysOut)
  {
  case COORD_SYS_NED:
  case COORD_SYS_NWU:
  case COORD_SYS_ENU:
  case COORD_SYS_LLA:
  case COORD_SYS_XEAST:
  case COORD_SYS_ECEF:
    break;
  default:
    return false;
  }

  // A step too short to divide by gives no velocity rather than an infinite one.
  const double k = (std::fabs(deltaTime) < 1e-6) ? 0.0 : 1.0 / deltaTime;
  Vec3 velocity;
  Coordinate prevLla;
  // Tells whether prevLla already holds the previous geodetic position, which only ECEF output
  // needs.
  bool keptPrevLla = false;
  // Whatever the input system, velocity is east, north, up after this switch; the orientation and
  // the output conversions below depend on that.
  switch (sysIn)
  {
  case COORD_SYS_NED:
  case COORD_SYS_NWU:
  {
    Vec3 current;
    Vec3 previous;
    if (sysIn == COORD_SYS_NED)
    {
      CoordinateConverter::swapNedEnu(currPos, current);
      CoordinateConverter::swapNedEnu(prevPos, previous);
    }
    else
    {
      CoordinateConverter::convertNwuToEnu(currPos, current);
      CoordinateConverter::convertNwuToEnu(prevPos, previous);
    }
    velocity = (current - previous) * k;
    break;
  }
  case COORD_SYS_ENU:
  case COORD_SYS_XEAST:
    velocity = (currPos - prevPos) * k;
    break;
  case COORD_SYS_LLA:
    calculateVelFromGeodeticPos(currPos, prevPos, deltaTime, velocity);
    prevLla = Coordinate(COORD_SYS_LLA, prevPos, 0.0);
    keptPrevLla = true;
    break;
  case COORD_SYS_ECEF:
  {
    Vec3 currLla;
    // A non-zero result means the conversion was refused; nothing has been written to the outputs
    // yet.
    if (CoordinateConverter::convertEcefToGeodeticPos(currPos, currLla) != 0
      || CoordinateConverter::convertEcefToGeodetic(Coordinate(COORD_SYS_ECEF, prevPos, 0.0), prevLla) != 0)
      return false;
    keptPrevLla = true;
    calculateVelFromGeodeticPos(currLla, prevLla.position(), deltaTime, velocity);
    break;
  }
  default:
    break;
  }

  Vec3 orientation;
  calculateFlightPathAngles(velocity, orientation);
  switch (sysOut)
  {
  case COORD_SYS_NED:
    CoordinateConverter::swapNedEnu(velocity, velOut);
    break;
  case COORD_SYS_NWU:
    CoordinateConverter::convertEnuToNwu(velocity, velOut);
    break;
  case COORD_SYS_ECEF:
  {
    // Local input systems have no geodetic position of their own, so the previous one is rebuilt
    // from the reference origin. For LLA and ECEF input refLla is not used.
    if (!keptPrevLla)
    {
      CoordinateConverter cc;
      cc.setReferenceOrigin(refLla);
      if (cc.convert(Coordinate(sysIn, prevPos, 0.0), prevLla, COORD_SYS_LLA) != 0)
        return false;
    }
    // ECEF axes are not tied to the local horizon, so velocity and orientation must be turned at a
    // place on the earth, here the previous position. Both outputs then come from the converted
    // coordinate, bypassing the common ending.
    prevLla.setOrientation(orientation);
    prevLla.setVelocity(velocity);
    Coordinate ecef;
    if (CoordinateConverter::convertGeodeticToEcef(prevLla, ecef, LOCAL_LEVEL_FRAME_NED) != 0)
      return false;
    velOut = ecef.velocity();
    oriOut = ecef.orientation();
    return true;
  }
  default:
    // ENU, LLA and XEAST outputs take the east-north-up velocity as it is.
    velOut = velocity;
    break;
  }
  oriOut = orientation;
  return true;
}

void calculateVelocity(double speed, double heading, double pitch, Vec3& velVec)
{
  const double horizontal = speed * std::cos(pitch);
  // A speed of 100 at heading 90 and pitch 30 degrees gives (86.6, 0, 50).
  velVec.set(horizontal * std::sin(heading), horizontal * std::cos(heading), speed * std::sin(pitch));
}

void calculateAoaSideslipTotalAoa(const Vec3& enuVel, const Vec3& ori, bool useRoll, double* aoa, double* sideslip,
  double* totalAoa)
{
  // Without motion there is no direction to measure, and calculateRelAng would treat the zero
  // vector as due north.
  if (v3Length(enuVel) == 0.0)
  {
    writeWanted(0.0, aoa, sideslip, totalAoa);
    return;
  }
  double relAzimuth = 0.0;
  double relElevation = 0.0;
  double composite = 0.0;
  calculateRelAng(enuVel, Vec3(ori[0], ori[1], useRoll ? ori[2] : 0.0), &relAzimuth, &relElevation, &composite);
  // The relative angles place the velocity as seen from the nose, while these outputs have the
  // opposite sense. Level flight with the nose 5 degrees up has relative elevation -5 and angle of
  // attack 5.
  if (sideslip)
    *sideslip = -relAzimuth;
  if (aoa)
    *aoa = -relElevation;
  if (totalAoa)
    *totalAoa = composite;
}

double getClosestPoint(const Vec3& startLla, const Vec3& endLla, const Vec3& toLla, Vec3& closestLla)
{
  CoordinateConverter cc;
  // With the start as origin, the segment is simply the vector to its end, and the point is
  // measured from the start as well.
  cc.setReferenceOrigin(startLla);
  Vec3 end;
  Vec3 point;
  if (!convertPosition(cc, endLla, COORD_SYS_XEAST, end) || !convertPosition(cc, toLla, COORD_SYS_XEAST, point))
    return 0.0;
  const double endLength = v3Length(end);
  if (endLength < 1e-6)
    return 0.0;
  const double angle = v3Angle(end, point);
  // Projection onto the segment, held within its ends: an angle beyond 90 degrees gives the start,
  // and a projection past the end gives the end. For a 100 m segment and a point 50 m away at 60
  // degrees it is 25 m.
  const double along = (angle > HALF_PI) ? 0.0 : std::min(std::cos(angle) * v3Length(point), endLength);
  const Vec3 closest = end * along / endLength;
  Coordinate closestGeodetic;
  if (cc.convert(Coordinate(COORD_SYS_XEAST, closest, 0.0), closestGeodetic, COORD_SYS_LLA) != 0)
    return 0.0;
  // Written only after the last conversion has succeeded, so the failure returns leave it
  // untouched.
  closestLla = closestGeodetic.position();
  return v3Length(point - closest);
}

bool positionInGate(const Vec3& hostLla, const Vec3& posLla, double gateAzimuth, double gateElevation,
  double gateWidth, double gateHeight, double minRange, double maxRange, EarthModelCalculations model,
  const CoordinateConverter& cc)
{
  double azimuth = 0.0;
  double elevation = 0.0;
  double range = 0.0;
  // A refused model counts as outside the gate. Azimuth is compared by its difference on the
  // circle: a gate at 350 degrees with width 40 holds a target at 5, since they differ by 15,
  // while range and elevation are plain intervals.
  if (!trueAngles(hostLla, posLla, model, &cc, &azimuth, &elevation, nullptr)
    || !slantRange(hostLla, posLla, model, &cc, range))
    return false;
  // On the circle, so that a gate spanning north holds its whole sector.
  return minRange <= range && range <= maxRange
    && std::fabs(angleDifference(gateAzimuth, azimuth)) <= gateWidth / 2.0
    && gateElevation - gateHeight / 2.0 <= elevation && elevation <= gateElevation + gateHeight / 2.0;
}

bool laserInGate(const Vec3& gateHostLla, const Vec3& laserOriginLla, double gateAzimuth, double gateElevation,
  double gateWidth, double gateHeight, double minRange, double maxRange, double laserAzimuth, double laserElevation,
  double laserRange, EarthModelCalculations model, const CoordinateConverter& cc, int numPoints)
{
  const bool originInGate = positionInGate(gateHostLla, laserOriginLla, gateAzimuth, gateElevation, gateWidth,
    gateHeight, minRange, maxRange, model, cc);
  // An origin outside settles the answer without sampling the beam.
  if (!originInGate || numPoints <= 0)
    return originInGate;
  for (int i = 0; i < numPoints; ++i)
  {
    Vec3 sample;
    // The product is formed in floating point before the division, so no step is lost to integer
    // rounding. A range of 1000 with 4 points samples 0, 250, 500 and 750; the far end of the beam
    // is not among them.
    calculateGeodeticEndPoint(laserOriginLla, laserAzimuth, laserElevation, i * laserRange / numPoints, sample);
    if (!positionInGate(gateHostLla, sample, gateAzimuth, gateElevation, gateWidth, gateHeight, minRange, maxRange,
      model, cc))
      return false;
  }
  return true;
}

}
