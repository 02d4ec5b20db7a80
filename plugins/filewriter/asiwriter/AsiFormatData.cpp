// The ASI format's time-tagged data lines and data tables.

#include "plugins/filewriter/asiwriter/AsiFormat.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>
#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/SmoothMotion.h"
#include "core/geodesy/Standing.h"
#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/asiwriter/AsiValueMaps.h"
#include "utils/asilines/AsiBeamLines.h"
#include "utils/asilines/AsiDataLines.h"
#include "utils/asilines/AsiEntityLines.h"
#include "utils/asilines/AsiGateLines.h"
#include "utils/asilines/AsiPlatformLines.h"

namespace FileWriterLib
{

namespace
{

/// Gate sizes closer than this to their beam's widths are written as the beam's.
const double SIZE_TOLERANCE = 0.000001;

// A platform point is written with the digits the store holds of it, so that round values read come back
// round and an export read back exports the same text. The store keeps positions as earth-fixed doubles;
// taken into the export's system and back they agree within 4e-8 m near the earth, so lengths are written to
// the micrometre (geodetic degrees keep the line writer's eight decimals, a millimetre), and within a few
// units of a double's last place far out, so lengths are written to fourteen significant digits of the
// position's distance (of the altitude in LLA) from 1e8 m on; not in the flat-earth frames, which scale
// latitude and longitude differences by the origin's radii, so that a far point's north and east carry its
// place magnified by its distance over those radii. Orientations and velocities are single-precision
// earth-fixed values: angles near pi lie 2.4e-7 rad (1.4e-5 degrees) apart, so angles are written to 1e-4
// degrees, and velocity components to six significant digits of the speed, as its largest component holds
// seven.
constexpr int LENGTH_DECIMALS = 6;
constexpr int LENGTH_DIGITS = 14;
constexpr int ANGLE_DECIMALS = 4;
constexpr int SPEED_DIGITS = 6;
/// The most decimals the line writer writes.
constexpr int LINE_DECIMALS = 8;
/// The most a position written in geodetic degrees, to the line writer's decimals, lies from the one stored (metres):
/// half a unit of the last decimal of a degree of latitude, rounded up.
constexpr double GEODETIC_ROUNDING = 0.56e-3;
/// The most a leg on the cubic strays for an error of one end's velocity, as a part of that error times the span.
constexpr double CUBIC_VELOCITY_STRAY = 4.0 / 27.0;

/// The part of a leg from its end at which the scene's angles are read as those it starts (or ends) the leg with.
constexpr double LEG_HAIR = 1e-6;
/// The seconds after a line at which the scene draws the leg after it.
constexpr double AFTER_A_LINE = 1e-6;
/// A speed below this (m/s) is a platform's at rest.
constexpr double STANDING_SPEED = 1e-4;
/// Angles that differ by less than this (radians, 0.005 degrees) are drawn alike: a leg drawn from either of two such
/// angles on stays within half of a hundredth of a degree of the other.
constexpr double ANGLE_RESOLUTION = 5e-3 * kelCore::DEG2RAD;

/// The value rounded to the decimals (up to the line writer's; below 0 to tens, hundreds and so on), -0 written as 0.
double rounded(double value, int decimals)
{
  static constexpr double SCALES[LINE_DECIMALS + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  if (decimals < 0)
  {
    const double unit = std::pow(10.0, -decimals);
    return std::round(value / unit) * unit + 0.0;
  }
  const double scale = SCALES[decimals];
  return std::round(value * scale) / scale + 0.0;
}

/// Radians as degrees rounded to the angle decimals; a whole turn is written as 0 and a half turn as 180,
/// which noise on either side of them would otherwise turn into two texts.
double roundedDegrees(double radians)
{
  const double degrees = rounded(radians * kelCore::RAD2DEG, ANGLE_DECIMALS);
  if (std::fabs(degrees) == 360.0)
    return 0.0;
  return degrees == -180.0 ? 180.0 : degrees;
}

/// A beam's, gate's, laser's or line of bearing's azimuth as the reader holds it once it has read the line back:
/// taken into [0, 2pi), and 0 where it lies so close below a whole turn that its degrees are written as 360,
/// which the reader takes to 0. An export read back then exports the same text.
double azimuthAsRead(double radians)
{
  const double wrapped = kelCore::angFix(radians, kelCore::EXTENTS_ZERO_TO_TWO_PI);
  return rounded(wrapped * kelCore::RAD2DEG, LINE_DECIMALS) == 360.0 ? 0.0 : wrapped;
}

/// The decimals that give values of this size the significant digits, at most `most` and fewer than 0 where the
/// size has more integer digits than that; `most` for a size of 0 or one not finite. Digits past them, which the
/// store does not all hold, would read back through the conversion into another system as other digits.
int significantDecimals(double size, int digits, int most)
{
  if (!(size > 0.0) || !std::isfinite(size))
    return most;
  // A size a decade below 10^(digits - most) surely has no more integer digits than that: no logarithm is needed.
  static constexpr double DECADES[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
  const int spare = digits - most - 1;
  if (spare >= 0 && spare < static_cast<int>(std::size(DECADES)) && size < DECADES[spare])
    return most;
  const int integerDigits = static_cast<int>(std::floor(std::log10(size))) + 1;
  return std::min(digits - integerDigits, most);
}

/// Whether the system is one of the flat or tangent-plane frames laid about a reference origin, which the converter
/// needs for it; geodetic, earth-fixed and inertial coordinates convert without.
bool aboutAnOrigin(DOVeri::PICoordSystem_t system)
{
  const kelCore::CoordinateSystem core = coreCoordinateSystem(system);
  return core != kelCore::COORD_SYS_LLA && core != kelCore::COORD_SYS_ECEF && core != kelCore::COORD_SYS_ECI;
}

/// The earth-fixed orientation of north and level at an earth-fixed position; none where it has no geodetic place.
std::optional<kelCore::Vec3> northAndLevelAt(const kelCore::Vec3& position)
{
  kelCore::Vec3 lla;
  if (kelCore::CoordinateConverter::convertEcefToGeodeticPos(position, lla) != 0)
    return std::nullopt;
  kelCore::Vec3 level;
  kelCore::CoordinateConverter::convertGeodeticOriToEcef(lla, kelCore::Vec3(0.0, 0.0, 0.0), level);
  return level;
}

/// Whether two earth-fixed orientations at the geodetic place differ in heading, pitch or roll.
bool turns(const kelCore::Vec3& place, const kelCore::Vec3& from, const kelCore::Vec3& to)
{
  kelCore::Vec3 first;
  kelCore::Vec3 second;
  kelCore::CoordinateConverter::convertEcefToGeodeticOri(place, from, first);
  kelCore::CoordinateConverter::convertEcefToGeodeticOri(place, to, second);
  for (int k = 0; k < 3; ++k)
    if (std::fabs(kelCore::angleDifference(first[k], second[k])) > ANGLE_RESOLUTION)
      return true;
  return false;
}

/// The coordinate's position alone, without angles and velocity.
kelCore::Coordinate positionAlone(const kelCore::Coordinate& coordinate)
{
  return kelCore::Coordinate(coordinate.coordinateSystem(), coordinate.position(), coordinate.elapsedEciTime());
}

/// The most the velocity written to SPEED_DIGITS of its speed lies from the one stored (m/s).
double velocityRounding(const kelCore::Vec3& velocity)
{
  return 0.5 * std::sqrt(3.0) *
    std::pow(10.0, -significantDecimals(kelCore::v3Length(velocity), SPEED_DIGITS, LINE_DECIMALS));
}

/// Whether errors of the velocities at the ends of a leg over the span, together `rounding` (m/s), may stray the cubic
/// the read-back draws through them by half the position resolution or more: by up to 4/27 of the span times them,
/// which a long leg (a pause) magnifies.
bool roundingStrays(double rounding, double span)
{
  return CUBIC_VELOCITY_STRAY * span * rounding >= 0.5 * kelCore::SmoothMotion::POSITION_RESOLUTION;
}

/// Whether the scene draws the leg over the span between two earth-fixed coordinates with given velocities on the cubic
/// through them, blending their angles: where the velocities agree with the leg as those of a smooth motion do.
bool onTheCubic(const kelCore::Coordinate& from, const kelCore::Coordinate& to, double span)
{
  return span > 0.0 && from.hasVelocity() && to.hasVelocity() &&
    kelCore::SmoothMotion::velocitiesAgree(from.position(), from.velocity(), to.position(), to.velocity(), span);
}

/// Whether the read-back, which works the velocity at the end of a leg out again from the positions as written,
/// `rounding` (m) off the stored ones at most, may draw the leg on the cubic through the start's velocity where the
/// scene, from the end's velocity the host worked out so, does not: with the end moved by that rounding towards where
/// the start's velocity leads, and the velocity worked out to it, the velocities agree.
bool mayTakeTheCubicAsWritten(const kelCore::Coordinate& from, const kelCore::Coordinate& to, double span,
  double rounding)
{
  if (!(span > 0.0) || onTheCubic(from, to, span))
    return false;
  const kelCore::Vec3 rate = (to.position() - from.position()) / span;
  const kelCore::Vec3 miss = from.velocity() - rate;
  const double missed = kelCore::v3Length(miss);
  const double error = 2.0 * rounding / span + velocityRounding(from.velocity());
  const kelCore::Vec3 moved = missed > error ? rate + miss * (error / missed) : from.velocity();
  kelCore::Coordinate end(kelCore::COORD_SYS_ECEF, from.position() + moved * span);
  end.setVelocity(moved[0], moved[1], moved[2]);
  return onTheCubic(from, end, span);
}

/// Whether the velocities at a leg's ends, which do not agree with the leg, may agree where the start's is worked out
/// again up to `error` (m/s) off: with the start's moved by that error towards the velocity that would agree best, the
/// one whose mean with the end's is the leg's rate.
bool mayAgreeWorkedOutAgain(const kelCore::Coordinate& from, const kelCore::Coordinate& to, double span, double error)
{
  const kelCore::Vec3 rate = (to.position() - from.position()) / span;
  const kelCore::Vec3 miss = rate * 2.0 - to.velocity() - from.velocity();
  const double missed = kelCore::v3Length(miss);
  const kelCore::Vec3 moved = from.velocity() + (missed > error ? miss * (error / missed) : miss);
  kelCore::Coordinate start(kelCore::COORD_SYS_ECEF, from.position());
  start.setVelocity(moved[0], moved[1], moved[2]);
  return onTheCubic(start, to, span);
}

/// The earth-fixed position and velocity of the platform's point stored at the time that the retrieval gives, the first
/// there (PI_RETRIEVE_NEXT_INCLUSIVE) or the last (PI_RETRIEVE_PREVIOUS_INCLUSIVE), or of the point the host draws
/// there (PI_RETRIEVE_INTERPOLATE); none where it has no velocity.
std::optional<kelCore::Coordinate> motionStoredAt(uint64_t platformId, double time,
  DOVeri::DOVeriRetrievalMethod_t which)
{
  const DOVeri::PICoordReferenceFrame earthFixed(DOVeri::PI_COORDSYS_ECEF);
  DOVeri::PIPlatformPoint point;
  if (DOVeri::getDataPoint(platformId, time, &point, which, earthFixed) != 0 || point.time != time ||
      !isSet(point.velocity))
    return std::nullopt;
  kelCore::Coordinate motion(kelCore::COORD_SYS_ECEF,
    kelCore::Vec3(point.position.x, point.position.y, point.position.z));
  motion.setVelocity(point.velocity.x, point.velocity.y, point.velocity.z);
  return motion;
}

/// Whether a point from the index on, stored at the time, stands at the earth-fixed position without angles.
bool laterWithoutAnglesAt(const std::vector<DOVeri::PIPlatformPoint>& points, size_t from, double time,
                          const kelCore::Vec3& position)
{
  for (size_t k = from; k < points.size() && points[k].time == time; ++k)
  {
    const DOVeri::PIPoint& p = points[k].position;
    if (!isSet(points[k].orientation) &&
        kelCore::v3Length(kelCore::Vec3(p.x, p.y, p.z) - position) <= kelCore::SmoothMotion::POSITION_RESOLUTION)
      return true;
  }
  return false;
}

/// Whether the host stores a point of the platform at the time; a live log's line at a time without one, as a file's
/// end amid a pause of the feed, carries the point the host draws there.
bool storedAt(uint64_t platformId, double time)
{
  std::vector<DOVeri::PIPlatformPoint> at;
  return DOVeri::getDataPoints(platformId, time, time, &at) == 0 && !at.empty();
}

/// The last point of the platform stored at or before the time, where the time holds none: a save's line there, a
/// point the window's cut added, lies inside the leg from it. None where a point is stored at the time.
std::optional<DOVeri::PIPlatformPoint> storedBeforeACut(uint64_t platformId, double time)
{
  DOVeri::PIPlatformPoint before;
  if (DOVeri::getDataPoint(platformId, time, &before, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE,
        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)) != 0 || before.time == time)
    return std::nullopt;
  return before;
}

/// Whether the time holds no stored point of the platform and the host worked out an orientation or a velocity at the
/// stored points around it, the last before and the first after: a save's line there, which a window's cut added inside
/// their leg, carries the angles and velocity the scene draws on that leg, not ones a file gave.
bool drawnBetweenWorkedOutPoints(uint64_t platformId, double time)
{
  const std::optional<DOVeri::PIPlatformPoint> before = storedBeforeACut(platformId, time);
  DOVeri::PIPlatformPoint after;
  std::vector<std::pair<double, int>> marks;
  if (!before ||
      DOVeri::getDataPoint(platformId, time, &after, DOVeri::PI_RETRIEVE_NEXT_INCLUSIVE,
        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)) != 0 ||
      DOVeri::getWorkedOutMarks(platformId, before->time, after.time, &marks) != 0)
    return false;
  return std::any_of(marks.begin(), marks.end(), [](const std::pair<double, int>& mark) {
    return (mark.second & (DOVeri::WORKED_OUT_ORIENTATION | DOVeri::WORKED_OUT_VELOCITY)) != 0;
  });
}

/// Whether the last point the host stores of the platform before the time lies before `firstLine`, the time of a live
/// log's first line of it in the file: the host works the leg into the time out from that point, and the read-back
/// from the line, which lies amid the leg.
bool legWorkedOutFromBefore(uint64_t platformId, double time, double firstLine)
{
  DOVeri::PIPlatformPoint before;
  return firstLine < time &&
    DOVeri::getDataPoint(platformId, time, &before, DOVeri::PI_RETRIEVE_PREVIOUS,
      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)) == 0 &&
    before.time < firstLine;
}

/// The times of the first piece a live log's walk on from a late point reads: the point mostly changes what the scene
/// draws at the few times after it only.
constexpr uint64_t FIRST_PIECE_TIMES_AFTER_A_LATE_POINT = 4;

/// The span that holds about READ_AHEAD_TIMES of the platform's stored points at their mean density from its first
/// time to the last, the whole span for a platform of no more points; unbounded where all lie at one time.
double meanPieceSpan(uint64_t platformId, double earliest, double latest)
{
  const double duration = latest - earliest;
  return duration > 0.0
    ? duration * static_cast<double>(AsiFormat::READ_AHEAD_TIMES) / DOVeri::getNumberDataPoints(platformId)
    : std::numeric_limits<double>::infinity();
}

/// The span of the piece after the one read over [from, to]: about READ_AHEAD_TIMES times at the density of that
/// piece's times, growing at most twofold, so that a sparse stretch does not carry the next piece far into a dense one.
double nextPieceSpan(const std::vector<DOVeri::PIPlatformPoint>& piece, double from, double to)
{
  size_t times = 0;
  double previous = std::numeric_limits<double>::quiet_NaN();
  for (const DOVeri::PIPlatformPoint& point : piece)
  {
    if (point.time != previous)
      ++times;
    previous = point.time;
  }
  return (to - from) * std::min(2.0, static_cast<double>(AsiFormat::READ_AHEAD_TIMES) / static_cast<double>(times));
}

}

void AsiFormat::readAhead_(uint64_t platformId, DrawnOrientation& drawn, double limit, bool inOnePiece)
{
  if (drawn.next < drawn.ahead.size())
    return;
  if (!drawn.readStarted)
  {
    // A save's reads stop at its last point, while a live log's store still grows. A save's first piece inside its
    // window spans about READ_AHEAD_TIMES times at the platform's mean density.
    const double earliest = DOVeri::getEarliestTime(platformId);
    if (saves_)
    {
      drawn.lastStored = DOVeri::getLatestTime(platformId);
      drawn.pieceSpan = meanPieceSpan(platformId, earliest, drawn.lastStored);
    }
    drawn.unread = std::max(drawn.unread, earliest);
    drawn.readStarted = true;
  }
  // Into the room the platform written before left. Pieces are read until one holds a point, or the limit or the last
  // stored point is passed.
  if (drawn.ahead.capacity() == 0)
    drawn.ahead = std::move(spareRoom_);
  drawn.ahead.clear();
  drawn.aheadWorkedOut.clear();
  drawn.next = 0;
  const double last = std::min(limit, drawn.lastStored);
  const DOVeri::PICoordReferenceFrame frame(DOVeri::PI_COORDSYS_ECEF);
  while (drawn.ahead.empty() && drawn.unread <= last)
  {
    const double from = drawn.unread;
    const double to = inOnePiece ? last : pieceEnd_(platformId, drawn, last);
    DOVeri::getDataPoints(platformId, from, to, &drawn.ahead, frame);
    if (drawn.ahead.empty())
    {
      // A piece that fell into a gap between the stored points: the next starts at the first point after it.
      DOVeri::PIPlatformPoint after;
      drawn.unread = DOVeri::getDataPoint(platformId, to, &after, DOVeri::PI_RETRIEVE_NEXT, frame) == 0
        ? after.time : std::numeric_limits<double>::infinity();
      continue;
    }
    if (saves_)
    {
      DOVeri::getCalculatedOrientationTimes(platformId, from, to, &drawn.aheadWorkedOut);
      drawn.pieceSpan = nextPieceSpan(drawn.ahead, from, to);
    }
    drawn.pieceTimes = std::min(2 * drawn.pieceTimes, READ_AHEAD_TIMES);
    drawn.unread = std::nextafter(to, std::numeric_limits<double>::infinity());
  }
}

double AsiFormat::pieceEnd_(uint64_t platformId, const DrawnOrientation& drawn, double last) const
{
  // Inside a save's window the export holds every point of the platform at once, to write them: a piece there ends
  // where the density of the piece before puts its READ_AHEAD_TIMES-th time, and it holds at most the window's points.
  const double from = drawn.unread;
  if (saves_ && from >= options_.startTime())
    return std::min(last, from + drawn.pieceSpan);
  // Before the window, and in a live log, nothing else holds the points. The host reads stored points by time alone,
  // and a second of a dense burst may hold as many as a day of a quiet track: the piece's times after its start are
  // stepped through, a point each, so that it ends at its pieceTimes-th time, its start counted as one. A time is
  // not split: the piece holds every point stored at each of its times.
  const DOVeri::PICoordReferenceFrame frame(DOVeri::PI_COORDSYS_ECEF);
  DOVeri::PIPlatformPoint point;
  double end = from;
  for (uint64_t times = 1; times < drawn.pieceTimes; ++times)
  {
    if (DOVeri::getDataPoint(platformId, end, &point, DOVeri::PI_RETRIEVE_NEXT, frame) != 0 || point.time >= last)
      return last;
    end = point.time;
  }
  return end;
}

std::optional<kelCore::Vec3> AsiFormat::drawnOrientation_(uint64_t platformId, double time,
                                                         const kelCore::Vec3& position)
{
  DrawnOrientation& drawn = drawnOrientations_[platformId];
  if (time < drawn.through)
    walkBack_(drawn, time);
  // A save's store holds still while it is written: its points are read ahead in pieces up to the window's end, each
  // dropped once taken in. A live log's store still grows, also at the last time taken in: it reads from there up to
  // the time.
  // One that reads on from the latest time it took in reads the points stored since, which its feed handed it one at
  // a time, in one piece; every other read (a save's, a live log's first and one walking on from a state behind the
  // latest) in pieces of bounded times.
  // A fix at the latest time itself, as a feed stamps a burst of fixes with one time, needs only the last point stored
  // there (readTheLatestAlone_): read from the time, the points stored there before it would each be taken in again.
  bool sinceTheLatest = false;
  if (!saves_ && drawn.next == drawn.ahead.size())
  {
    sinceTheLatest = drawn.through != std::numeric_limits<double>::lowest() && drawn.through == drawn.newest;
    drawn.unread = drawn.through;
    if (sinceTheLatest && time == drawn.through)
      readTheLatestAlone_(platformId, drawn, position);
  }
  bool reached = false;
  bool more = true;
  while (!reached && more)
  {
    readAhead_(platformId, drawn, saves_ ? options_.endTime() : time, sinceTheLatest);
    sinceTheLatest = false;
    bool tookUpHeldStates = false;
    while (!reached && !tookUpHeldStates && drawn.next < drawn.ahead.size())
    {
      const DOVeri::PIPlatformPoint& point = drawn.ahead[drawn.next];
      if (point.time > time)
        break;
      // A live log's late point walks on from the state as it stood when its time began; one further behind, from an
      // older state, of which one every READ_AHEAD_TIMES times is kept. Where the walk on from a late point reaches
      // a state held from before it, it reads on from the latest state, or walks back to the time from there.
      if (!saves_ && point.time != drawn.through && keepRecentState_(drawn, point.time))
      {
        tookUpHeldStates = true;
        if (time < drawn.through)
          walkBack_(drawn, time);
        drawn.unread = drawn.through;
        break;
      }
      ++drawn.next;
      const kelCore::Vec3 stored(point.position.x, point.position.y, point.position.z);
      const bool hasAngles = isSet(point.orientation);
      const std::optional<kelCore::Vec3> angles = hasAngles
        ? std::optional<kelCore::Vec3>(kelCore::Vec3(point.orientation.x, point.orientation.y, point.orientation.z))
        : std::nullopt;
      if (point.time != drawn.through)
      {
        ++drawn.times;
        // A new time: the scene drew the last point of the one before. On the leg into this time it blends that
        // point's angles towards those of the first point here where both have angles, which it then holds from
        // there; else it holds the orientation it drew at the time before. Before the first time it drew nothing.
        if (drawn.through == std::numeric_limits<double>::lowest())
          drawn.firstTime = point.time;
        else
          drawn.before = drawn.drawnHadAngles && hasAngles && DOVeri::getPlatformInterpolate(platformId)
            ? angles : drawn.orientation;
      }
      // Each point of the time may be the last, which the scene draws there: with its angles, else holding the
      // orientation from before the time, or north and level where it stands at the first time.
      drawn.orientation = hasAngles ? angles : point.time == drawn.firstTime ? northAndLevelAt(stored) : drawn.before;
      drawn.drawnHadAngles = hasAngles;
      drawn.drawnWorkedOut = std::binary_search(drawn.aheadWorkedOut.begin(), drawn.aheadWorkedOut.end(), point.time);
      drawn.through = point.time;
      drawn.newest = std::max(drawn.newest, point.time);
      // The walk stops at the stored point written: one stored after it at the same time is drawn at that time in
      // its stead, but the scene holds the orientation from before it on the leg into the point written. Of two
      // stored at the time and place, one with angles and a later one without, the point written is the later.
      reached = point.time == time &&
        kelCore::v3Length(stored - position) <= kelCore::SmoothMotion::POSITION_RESOLUTION &&
        !(hasAngles && laterWithoutAnglesAt(drawn.ahead, drawn.next, time, position));
    }
    // A piece taken in whole is followed by the next, up to the time.
    more = tookUpHeldStates || (drawn.next == drawn.ahead.size() && !drawn.ahead.empty());
  }
  if (drawn.next == drawn.ahead.size())
  {
    spareRoom_ = std::move(drawn.ahead);
    drawn.ahead = std::vector<DOVeri::PIPlatformPoint>();
    drawn.next = 0;
  }
  // At the first time a point without angles is drawn north and level where it stands, the caller's point.
  return time == drawn.firstTime && !drawn.drawnHadAngles ? std::nullopt : drawn.orientation;
}

void AsiFormat::readTheLatestAlone_(uint64_t platformId, DrawnOrientation& drawn, const kelCore::Vec3& position)
{
  DOVeri::PIPlatformPoint last;
  if (DOVeri::getDataPoint(platformId, drawn.through, &last, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE,
        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)) != 0 ||
      last.time != drawn.through ||
      kelCore::v3Length(kelCore::Vec3(last.position.x, last.position.y, last.position.z) - position) >
        kelCore::SmoothMotion::POSITION_RESOLUTION)
    return;
  if (drawn.ahead.capacity() == 0)
    drawn.ahead = std::move(spareRoom_);
  drawn.ahead.assign(1, last);
  drawn.next = 0;
  drawn.unread = std::nextafter(drawn.through, std::numeric_limits<double>::infinity());
}

void AsiFormat::walkBack_(DrawnOrientation& drawn, double time)
{
  // The state held when the last time before this one began, with the points of that time to be taken in again. The
  // states from this time on were held before the store held a point before them: the walk on compares its own with
  // them.
  if (drawn.through == drawn.newest)
    drawn.latest = static_cast<const WalkState&>(drawn);
  drawn.recentHeldFrom = std::min(drawn.recentHeldFrom, time);
  drawn.pieceTimes = FIRST_PIECE_TIMES_AFTER_A_LATE_POINT;
  const auto held = drawn.recent.lower_bound(time);
  const bool recent = held != drawn.recent.begin();
  if (recent)
    static_cast<WalkState&>(drawn) = std::prev(held)->second;
  drawn.ahead.clear();
  drawn.aheadWorkedOut.clear();
  drawn.next = 0;
  if (recent)
    return;
  // Else the last state kept from before, or the start; the pieces are read from there.
  const auto kept = std::find_if(drawn.kept.rbegin(), drawn.kept.rend(),
    [time](const WalkState& state) { return state.through < time; });
  drawn.kept.erase(kept.base(), drawn.kept.end());
  static_cast<WalkState&>(drawn) = kept == drawn.kept.rend() ? WalkState() : *kept;
  drawn.unread = std::numeric_limits<double>::lowest();
  drawn.readStarted = false;
}

bool AsiFormat::keepRecentState_(DrawnOrientation& drawn, double pointTime)
{
  while (!drawn.recent.empty() && drawn.recent.begin()->second.through < pointTime - LIVE_LOG_LATE_SPAN)
  {
    const WalkState& oldest = drawn.recent.begin()->second;
    if (drawn.kept.empty() || oldest.times >= drawn.kept.back().times + READ_AHEAD_TIMES)
      drawn.kept.push_back(oldest);
    drawn.recent.erase(drawn.recent.begin());
  }
  const WalkState& state = drawn;
  if (state.through >= drawn.recentHeldFrom)
  {
    // The held states the walk passed are its own now; where the one at this time is alike, so are all after it.
    const auto held = drawn.recent.lower_bound(drawn.recentHeldFrom);
    const auto here = drawn.recent.lower_bound(state.through);
    drawn.recent.erase(held, here);
    drawn.recentHeldFrom = std::nextafter(state.through, std::numeric_limits<double>::infinity());
    if (here != drawn.recent.end() && here->first == state.through && here->second.walksOnAlike(state) &&
        drawn.latest.through == drawn.newest)
    {
      const uint64_t times = drawn.latest.times + state.times - here->second.times;
      static_cast<WalkState&>(drawn) = drawn.latest;
      drawn.times = times;
      drawn.recentHeldFrom = std::numeric_limits<double>::infinity();
      drawn.ahead.clear();
      drawn.next = 0;
      return true;
    }
  }
  drawn.recent.insert_or_assign(state.through, state);
  return false;
}

void AsiFormat::writePlatformPoint(uint64_t platformId, const DOVeri::PIPlatformPoint& point)
{
  writePoint_(platformId, point);
  // A fix reaches the disk with everything written before it where the last flush lies a flush interval back, at its
  // arrival: a slow feed's each, a fast feed's every interval. Flushed before the fix, it would wait for the next.
  output_.flushWhenDue();
}

bool AsiFormat::movesOnFromAWait_(uint64_t platformId, const LastLine* last, const DOVeri::PIPlatformPoint& point,
  const kelCore::Coordinate& coordinate) const
{
  return last != nullptr && last->waits && !coordinate.hasOrientation() && coordinate.hasVelocity() &&
    anglesDrawnAt_(platformId, point.time);
}

std::optional<kelCore::Coordinate> AsiFormat::movesOnFromTheFirstPoint_(uint64_t platformId, const LastLine* last,
  double time, const kelCore::Coordinate& coordinate)
{
  if (saves_ || last == nullptr || last->time != last->firstTime || !(time > last->time) ||
      !coordinate.hasVelocity() || !last->coordinate.hasOrientation() || last->coordinate.hasVelocity() ||
      last->time > DOVeri::getEarliestTime(platformId))
    return std::nullopt;
  const std::optional<DOVeri::PIPlatformPoint> drawn =
    drawnAt_(platformId, last->time, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF));
  if (!drawn || !isSet(drawn->orientation) || !isSet(drawn->velocity) ||
      kelCore::v3Length(kelCore::Vec3(drawn->velocity.x, drawn->velocity.y, drawn->velocity.z)) < STANDING_SPEED)
    return std::nullopt;
  // With the angles the scene starts the leg with, which the read-back draws from the line on, as it would from a
  // second line that drawLeg_ writes at the time where the leg turns there.
  const std::optional<kelCore::Vec3> starts = anglesDrawnAt_(platformId, last->time + AFTER_A_LINE);
  kelCore::Coordinate moving(kelCore::COORD_SYS_ECEF,
    kelCore::Vec3(drawn->position.x, drawn->position.y, drawn->position.z));
  moving.setOrientation(
    starts ? *starts : kelCore::Vec3(drawn->orientation.x, drawn->orientation.y, drawn->orientation.z));
  moving.setVelocity(drawn->velocity.x, drawn->velocity.y, drawn->velocity.z);
  return moving;
}

bool AsiFormat::waitsForAHeading_(uint64_t platformId, const LastLine* last, const DOVeri::PIPlatformPoint& point,
  const kelCore::Coordinate& coordinate)
{
  // Only a point given at rest, or without a velocity (written as its position alone anyway), waits, which spares one
  // given moving the store's look-ups.
  if (saves_ || coordinate.hasOrientation() ||
      (coordinate.hasVelocity() && !(kelCore::v3Length(coordinate.velocity()) < STANDING_SPEED)))
    return false;
  // The host keeps a platform that stands on after a point that waits waiting: the store is not asked again.
  if (last != nullptr && last->waits && point.time > last->time)
    return standsAtTheLine_(*last, coordinate, point.referenceFrame);
  // A point without a velocity begins to wait only as the platform's first line in the file, which spares a feed of
  // positions alone the store's look-ups at every other fix.
  if (!coordinate.hasVelocity() && last != nullptr)
    return false;
  if (!orientationWorkedOutAt_(platformId, point.time) || anglesDrawnAt_(platformId, point.time))
    return false;
  // The read-back works the same out for a line of the position alone that is the platform's first in the file, or
  // that stands where the one before it stands.
  return last == nullptr || standsAtTheLine_(*last, coordinate, point.referenceFrame);
}

bool AsiFormat::leavesAWaitAtAFilesEnd_(uint64_t platformId, const LastLine* last,
  const DOVeri::PIPlatformPoint& point, const kelCore::Coordinate& coordinate)
{
  if (saves_ || last == nullptr || !last->waits || !(point.time > last->time) || storedAt(platformId, point.time) ||
      standsAtTheLine_(*last, coordinate, point.referenceFrame))
    return false;
  // The scene heads the stop with its first move only where the host worked the move's heading out: then the stop
  // and the leg away from it are drawn with one heading.
  const std::optional<kelCore::Vec3> stop = anglesDrawnAt_(platformId, last->time);
  const std::optional<kelCore::Vec3> leg = anglesDrawnAt_(platformId, point.time);
  const std::optional<kelCore::Coordinate> here = earthFixed_(coordinate, point.referenceFrame);
  if (!stop || !leg || !here)
    return false;
  kelCore::Vec3 place;
  kelCore::CoordinateConverter::convertEcefToGeodeticPos(here->position(), place);
  return !turns(place, *stop, *leg);
}

bool AsiFormat::standsAtTheLine_(const LastLine& line, const kelCore::Coordinate& coordinate,
  const DOVeri::PICoordReferenceFrame& frame)
{
  // The same geodetic or earth-fixed place, as a feed gives a moored ship's, needs no conversion.
  const kelCore::CoordinateSystem system = coordinate.coordinateSystem();
  if ((system == kelCore::COORD_SYS_LLA || system == kelCore::COORD_SYS_ECEF) &&
      line.coordinate.coordinateSystem() == system && line.coordinate.position() == coordinate.position())
    return true;
  const std::optional<kelCore::Coordinate> before = earthFixed_(line.coordinate, line.frame);
  const std::optional<kelCore::Coordinate> here = earthFixed_(coordinate, frame);
  return before && here &&
    kelCore::v3Length(here->position() - before->position()) <= kelCore::SmoothMotion::POSITION_RESOLUTION;
}

void AsiFormat::writePoint_(uint64_t platformId, const DOVeri::PIPlatformPoint& point)
{
  const DOVeri::PICoordSystem_t system = options_.coordinateSystem();
  const DOVeri::PICoordReferenceFrame& frame = point.referenceFrame;
  kelCore::Coordinate coordinate = coreCoordinate(point);
  // The platform's last line, looked up once a point (none before its first line); the lines written here take its
  // place.
  const auto [found, first] = lastLines_.try_emplace(platformId);
  LastLine& line = found->second;
  LastLine* const last = first ? nullptr : &line;
  // A live log's point at rest, or without a velocity, that waits for the heading of the platform's first move is
  // written as its position alone, at once: the read-back works out its rest and, once the move comes, that heading
  // over the stop, as the host does, where angles written now would give the stop the orientation the scene holds
  // before the move.
  const bool waits = waitsForAHeading_(platformId, last, point, coordinate);
  if (waits || leavesAWaitAtAFilesEnd_(platformId, last, point, coordinate))
    coordinate = positionAlone(coordinate);
  // The read-back heads a stop written so only from a move it works out itself, as the host heads it from the first
  // move it works out: the line of the first move's position alone comes before the move's own.
  else if (movesOnFromAWait_(platformId, last, point, coordinate))
    writePlatformLine_(platformId, line, point.time, frame, positionAlone(coordinate));
  // The read-back takes the velocity of a first line from the move only where it works out the move's own: a line at
  // the first line's time with the velocity the scene now draws there comes before the move's.
  else if (const std::optional<kelCore::Coordinate> moving =
             movesOnFromTheFirstPoint_(platformId, last, point.time, coordinate))
  {
    const DOVeri::PICoordReferenceFrame lineFrame = last->frame;
    setConverterFrame_(lineFrame);
    writePlatformLine_(platformId, line, last->time, lineFrame, *moving);
    setConverterFrame_(frame);
  }
  // A save's point without angles is written with the angles the scene draws it with, so that the read-back holds
  // them where the scene does, from before the window too; a velocity or angles the host worked out are not written,
  // and the read-back works them out again, where the line can go without angles. The line holds a velocity only
  // after angles: a live log's point with a velocity and no angles is written so too, so that its velocity, a rest's
  // zero included, is kept. A live log is given the point as its feed sent it, which the store may hold with angles
  // it derived: those are the ones drawn. A platform's first line without a velocity, with points of the platform
  // before it, may carry the angles the scene draws there, and a save's the velocity too (firstLine_).
  const std::optional<FirstLine> firstDrawn = !coordinate.hasVelocity() && last == nullptr
    ? firstLine_(platformId, point.time, coordinate.hasOrientation())
    : std::nullopt;
  // A line after another at its time for which the read-back works out neither the angles nor the velocity the scene
  // draws there: at the platform's first time in the file, from a leg of no time, or where the host worked them out
  // over the leg from a point before the file's first line, which the read-back works them out from, amid that leg
  // (the second of two points at one time that end a pause a file begins in).
  const bool afterALineAtItsTime = last != nullptr && point.time == last->time &&
    (point.time == last->firstTime || (!saves_ && !coordinate.hasVelocity() &&
      legWorkedOutFromBefore(platformId, point.time, last->firstTime)));
  const bool anglesMissing = !coordinate.hasOrientation() &&
    (saves_ || coordinate.hasVelocity() || (firstDrawn && firstDrawn->angles) || afterALineAtItsTime);
  auto held = heldLines_.find(platformId);
  if (held != heldLines_.end() && point.time < held->second.time)
  {
    heldLines_.erase(held);  // a new pass over the platform's points
    held = heldLines_.end();
  }
  const bool holdPending = held != heldLines_.end() && point.time > held->second.time;
  if (system != frame.coordSystem || anglesMissing || holdPending)
    setConverterFrame_(frame);
  std::optional<kelCore::Vec3> holds;
  if (anglesMissing)
  {
    // The scene draws the angles the store holds at the point's time, or else holds, fixed to the earth, the
    // orientation it drew last: that of the last point before with angles, or north and level where it drew the
    // platform's first point, and there where it draws that first point.
    // A point given in geodetic coordinates keeps its own position and velocity: only its place is taken to the
    // earth and the angles drawn into its local level, rather than the whole point to the earth and back.
    const bool geodetic = coordinate.coordinateSystem() == kelCore::COORD_SYS_LLA;
    kelCore::Coordinate earthFixed;
    if (geodetic)
    {
      kelCore::Vec3 place;
      kelCore::CoordinateConverter::convertGeodeticPosToEcef(coordinate.position(), place);
      earthFixed = kelCore::Coordinate(kelCore::COORD_SYS_ECEF, place);
    }
    if (geodetic || converter_.convert(coordinate, earthFixed, kelCore::COORD_SYS_ECEF) == 0)
    {
      std::optional<kelCore::Vec3> drawn = firstDrawn ? firstDrawn->angles : std::nullopt;
      if (!drawn)
      {
        drawn = drawnOrientation_(platformId, point.time, earthFixed.position());
        if (!drawn)
          drawn = northAndLevelAt(earthFixed.position());
        // Angles the host worked out at the point drawn, left out of a point without a velocity, are left out of its
        // line, and so is the orientation the scene holds at such a point without angles: the read-back works them
        // out again from the same positions, as the host did. A stop the host still waits at for a heading, which it
        // holds without angles, waits so in the read-back only after lines without angles.
        // The read-back works out no angles at the platform's first time in the file for a line that another at the
        // time follows or comes after, and draws it north and level: a first line at which the scene starts the leg
        // after it with other angles, which a line at its time with those follows (drawLeg_), and a line after another
        // at that time keep the angles the scene draws; so does a line after another at its time whose leg the
        // read-back works out from the file's first line, amid the leg the host worked them out over.
        const DrawnOrientation& walk = drawnOrientations_[platformId];
        const bool keepsTheDrawn = last == nullptr
          ? drawn && turnsAtTheFirstLine_(platformId, point.time, earthFixed.position(), *drawn)
          : afterALineAtItsTime;
        if (!coordinate.hasVelocity() && walk.drawnWorkedOut &&
            (walk.drawnHadAngles || last == nullptr || !last->coordinate.hasOrientation()) && !keepsTheDrawn)
          drawn.reset();
        else if (drawn && !drawnOrientations_[platformId].drawnHadAngles)
          holds = drawn;
      }
      if (drawn)
      {
        if (geodetic)
        {
          kelCore::Vec3 local;
          kelCore::CoordinateConverter::convertEcefToGeodeticOri(coordinate.position(), *drawn, local);
          coordinate.setOrientation(local);
        }
        else
        {
          earthFixed.setOrientation(*drawn);
          coordinate = earthFixed;
        }
      }
    }
  }
  if (((firstDrawn && firstDrawn->withVelocity) || (afterALineAtItsTime && !coordinate.hasVelocity())) &&
      coordinate.hasOrientation())
  {
    // In the point's own system, or earth-fixed where its angles took it to the earth.
    const std::optional<DOVeri::PIPlatformPoint> drawn = drawnAt_(platformId, point.time,
      coordinate.coordinateSystem() == kelCore::COORD_SYS_ECEF ? DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)
                                                               : frame);
    // The read-back draws such a line at rest: a velocity of rest is left out, so that an export of the read-back
    // writes the line as this one.
    if (drawn && isSet(drawn->velocity) &&
        !(kelCore::v3Length(kelCore::Vec3(drawn->velocity.x, drawn->velocity.y, drawn->velocity.z)) < STANDING_SPEED))
      coordinate.setVelocity(drawn->velocity.x, drawn->velocity.y, drawn->velocity.z);
  }
  // A point with a velocity is written with the angles the store holds at it, which the scene draws there, unless it
  // holds none.
  const bool drawsStored = coordinate.hasOrientation() && coordinate.hasVelocity() && !holds;
  const LegEnd end = drawLeg_(platformId, last, point.time, coordinate, frame, drawsStored);
  // Where the point drawn at the time before holds an orientation the store has no angles for, the scene holds it
  // over the leg into this time and turns only here, while the read-back would blend the angles of the two lines.
  // A line at this time in the held orientation comes first: the leg runs to the first point of a time, and the
  // point drawn at the time is its last. Where the host worked out both ends, the scene may draw the leg with the
  // angles of the point here instead: then it holds nothing.
  kelCore::Coordinate holding;
  if (holdPending && !holds && coordinate.hasOrientation() && DOVeri::getPlatformInterpolate(platformId) &&
      !anglesDrawnAt_(platformId, point.time - (point.time - held->second.time) * LEG_HAIR) &&
      converter_.convert(coordinate, holding, kelCore::COORD_SYS_ECEF) == 0)
  {
    holding.setOrientation(held->second.orientation);
    writePlatformLine_(platformId, line, point.time, frame, holding);
  }
  if (holds)
    heldLines_[platformId] = HeldLine{point.time, *holds};
  else if (held != heldLines_.end())
    heldLines_.erase(held);
  writePlatformLine_(platformId, line, point.time, frame, coordinate, end.fineVelocity);
  // A live log writes the point's own angles after a line that ends the leg with others at once, rather than at the
  // file's close: a log killed before the next fix keeps what the scene drew at its latest, and the leg after it is
  // started from them as from the end's (drawLeg_).
  if (!saves_ && end.own)
    writePlatformLine_(platformId, line, point.time, frame, *end.own);
  if (first)
    line.firstTime = point.time;
  line.own = saves_ ? end.own : std::nullopt;
  line.waits = waits;
  line.stored = end.stored;
  line.workedOut = end.workedOut;
}

void AsiFormat::setConverterFrame_(const DOVeri::PICoordReferenceFrame& frame)
{
  // Every point carries its own frame, so the converter is set for each that converts from or to a frame laid about an
  // origin.
  if (!aboutAnOrigin(frame.coordSystem) && !aboutAnOrigin(options_.coordinateSystem()))
    return;
  converter_.setReferenceOrigin(frame.originLLA.x, frame.originLLA.y, frame.originLLA.z);
  converter_.setTangentPlaneOffsets(frame.tpXOffset, frame.tpYOffset, frame.tpAngle);
}

std::optional<AsiFormat::FirstLine> AsiFormat::firstLine_(uint64_t platformId, double time, bool hasAngles)
{
  const bool atTheFirstPoint = !(time > DOVeri::getEarliestTime(platformId));
  const std::optional<kelCore::Vec3> drawn = hasAngles ? std::nullopt : anglesDrawnAt_(platformId, time);
  // A live log's file begun after the platform's first point has no line before its first to work out the velocity
  // from, which the host worked out from the point before.
  if (!saves_)
    return (drawn || hasAngles) && !atTheFirstPoint ? std::optional<FirstLine>(FirstLine{drawn, true}) : std::nullopt;
  // The read-back gives a first line the heading and velocity of the platform's first move away from it only where it
  // works out the velocity at the move too; before a line with a velocity, which comes after angles, it draws the
  // first line north and level, and at rest.
  if (!firstMoveVelocityWorkedOut_(platformId, time))
    return drawn || hasAngles ? std::optional<FirstLine>(FirstLine{drawn, true}) : std::nullopt;
  if (!drawn)
    return std::nullopt;
  // The read-back heads a stop from no move that two points at one time end, the second away from the first: the
  // second's line carries angles or a velocity.
  if (twoPlacesAtOneTimeEndTheStop_(platformId, time))
    return FirstLine{drawn, false};
  // At the platform's first point the read-back heads a stop from the first move, as the host does, where the window
  // holds that move.
  if (atTheFirstPoint && !headsTheStopAfterTheWindow_(platformId, time))
    return std::nullopt;
  // Where the platform moves on from the line: where the scene starts that leg moving, as it draws the line, the line
  // goes without, unless the read-back works the line's angles out towards another place than the scene's leg.
  const DOVeri::PICoordReferenceFrame earthFixed(DOVeri::PI_COORDSYS_ECEF);
  DOVeri::PIPlatformPoint after;
  kelCore::Vec3 place;
  if (nextTimeHoldsTwoPlaces_(platformId, time) ||
      DOVeri::getDataPoint(platformId, time + AFTER_A_LINE, &after, DOVeri::PI_RETRIEVE_INTERPOLATE, earthFixed) != 0 ||
      !isSet(after.orientation) || !isSet(after.velocity) ||
      kelCore::v3Length(kelCore::Vec3(after.velocity.x, after.velocity.y, after.velocity.z)) < STANDING_SPEED ||
      kelCore::CoordinateConverter::convertEcefToGeodeticPos(
        kelCore::Vec3(after.position.x, after.position.y, after.position.z), place) != 0 ||
      turns(place, *drawn, kelCore::Vec3(after.orientation.x, after.orientation.y, after.orientation.z)))
    return FirstLine{drawn, false};
  return std::nullopt;
}

bool AsiFormat::headsTheStopAfterTheWindow_(uint64_t platformId, double time) const
{
  const DOVeri::PICoordReferenceFrame earthFixed(DOVeri::PI_COORDSYS_ECEF);
  const std::optional<DOVeri::PIPlatformPoint> from = drawnAt_(platformId, time, earthFixed);
  if (!from)
    return false;
  const kelCore::Vec3 place(from->position.x, from->position.y, from->position.z);
  const auto standsThere = [&place](const DOVeri::PIPlatformPoint& point) {
    return kelCore::Standing::stands(place, kelCore::Vec3(point.position.x, point.position.y, point.position.z));
  };
  // The stop's stored points up to the first away from it; the window holds the move where that point lies in it, or
  // where the window's end lies after the stop.
  DOVeri::PIPlatformPoint next;
  for (double at = time;
       DOVeri::getDataPoint(platformId, at, &next, DOVeri::PI_RETRIEVE_NEXT, earthFixed) == 0; at = next.time)
  {
    if (standsThere(next))
      continue;
    const std::optional<DOVeri::PIPlatformPoint> end = drawnAt_(platformId, options_.endTime(), earthFixed);
    return next.time > options_.endTime() && end && standsThere(*end);
  }
  return false;
}

bool AsiFormat::twoPlacesAtOneTimeEndTheStop_(uint64_t platformId, double time) const
{
  // The line stands where the first point of its time does, or, between stored times, where the scene draws it.
  const DOVeri::PICoordReferenceFrame earthFixed(DOVeri::PI_COORDSYS_ECEF);
  std::vector<DOVeri::PIPlatformPoint> atTheFirstTime;
  DOVeri::getDataPoints(platformId, time, time, &atTheFirstTime, earthFixed);
  const std::optional<DOVeri::PIPlatformPoint> from = atTheFirstTime.empty()
    ? drawnAt_(platformId, time, earthFixed)
    : std::optional<DOVeri::PIPlatformPoint>(atTheFirstTime.front());
  if (!from)
    return false;
  const kelCore::Vec3 place(from->position.x, from->position.y, from->position.z);
  const auto standsThere = [&place](const DOVeri::PIPlatformPoint& point) {
    return kelCore::Standing::stands(place, kelCore::Vec3(point.position.x, point.position.y, point.position.z));
  };
  // The stop's stored times from the time on, up to the first that holds a point away from it.
  DOVeri::PIPlatformPoint next;
  for (double at = time;; at = next.time)
  {
    std::vector<DOVeri::PIPlatformPoint> atTheTime;
    DOVeri::getDataPoints(platformId, at, at, &atTheTime, earthFixed);
    if (!std::all_of(atTheTime.begin(), atTheTime.end(), standsThere))
      return atTheTime.size() > 1 && standsThere(atTheTime.front()) && !standsThere(atTheTime.back());
    if (DOVeri::getDataPoint(platformId, at, &next, DOVeri::PI_RETRIEVE_NEXT, earthFixed) != 0)
      return false;
  }
}

bool AsiFormat::nextTimeHoldsTwoPlaces_(uint64_t platformId, double time)
{
  const DOVeri::PICoordReferenceFrame earthFixed(DOVeri::PI_COORDSYS_ECEF);
  DOVeri::PIPlatformPoint next;
  if (DOVeri::getDataPoint(platformId, time, &next, DOVeri::PI_RETRIEVE_NEXT, earthFixed) != 0)
    return false;
  std::vector<DOVeri::PIPlatformPoint> atTheTime;
  DOVeri::getDataPoints(platformId, next.time, next.time, &atTheTime, earthFixed);
  const auto positionOf = [](const DOVeri::PIPlatformPoint& point) {
    return kelCore::Vec3(point.position.x, point.position.y, point.position.z);
  };
  return atTheTime.size() > 1 &&
    !kelCore::Standing::stands(positionOf(atTheTime.front()), positionOf(atTheTime.back()));
}

bool AsiFormat::turnsAtTheFirstLine_(uint64_t platformId, double time, const kelCore::Vec3& position,
  const kelCore::Vec3& angles)
{
  kelCore::Vec3 place;
  const std::optional<kelCore::Vec3> starts = anglesDrawnAt_(platformId, time + AFTER_A_LINE);
  return starts && kelCore::CoordinateConverter::convertEcefToGeodeticPos(position, place) == 0 &&
    turns(place, angles, *starts);
}

bool AsiFormat::firstMoveVelocityWorkedOut_(uint64_t platformId, double time)
{
  const DOVeri::PICoordReferenceFrame earthFixed(DOVeri::PI_COORDSYS_ECEF);
  const std::optional<DOVeri::PIPlatformPoint> from = drawnAt_(platformId, time, earthFixed);
  std::vector<std::pair<double, int>> marks;
  if (!from || DOVeri::getWorkedOutMarks(platformId, std::nextafter(time, std::numeric_limits<double>::infinity()),
                 DOVeri::getLatestTime(platformId), &marks) != 0)
    return true;
  const kelCore::Vec3 place(from->position.x, from->position.y, from->position.z);
  for (const auto& [at, workedOut] : marks)
  {
    if ((workedOut & DOVeri::WORKED_OUT_VELOCITY) == 0)
      return false;
    const std::optional<DOVeri::PIPlatformPoint> next = drawnAt_(platformId, at, earthFixed);
    if (next && kelCore::v3Length(kelCore::Vec3(next->position.x, next->position.y, next->position.z) - place) >
        kelCore::SmoothMotion::POSITION_RESOLUTION)
      return true;
  }
  return true;
}

std::optional<DOVeri::PIPlatformPoint> AsiFormat::drawnAt_(uint64_t platformId, double time,
  const DOVeri::PICoordReferenceFrame& frame)
{
  DOVeri::PIPlatformPoint drawn;
  if (DOVeri::getDataPoint(platformId, time, &drawn, DOVeri::PI_RETRIEVE_INTERPOLATE, frame) != 0)
    return std::nullopt;
  return drawn;
}

std::optional<kelCore::Vec3> AsiFormat::anglesDrawnAt_(uint64_t platformId, double time)
{
  const std::optional<DOVeri::PIPlatformPoint> drawn =
    drawnAt_(platformId, time, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF));
  if (!drawn || !isSet(drawn->orientation))
    return std::nullopt;
  return kelCore::Vec3(drawn->orientation.x, drawn->orientation.y, drawn->orientation.z);
}

std::optional<kelCore::Coordinate> AsiFormat::earthFixed_(const kelCore::Coordinate& coordinate,
  const DOVeri::PICoordReferenceFrame& frame)
{
  setConverterFrame_(frame);
  kelCore::Coordinate earthFixed;
  if (converter_.convert(coordinate, earthFixed, kelCore::COORD_SYS_ECEF) != 0)
    return std::nullopt;
  return earthFixed;
}

std::optional<kelCore::Coordinate> AsiFormat::withAngles_(const kelCore::Coordinate& coordinate,
  const DOVeri::PICoordReferenceFrame& frame, const kelCore::Vec3& angles)
{
  // A geodetic coordinate keeps its own position and velocity, and takes the angles into its local level; another
  // is taken to the earth.
  if (coordinate.coordinateSystem() == kelCore::COORD_SYS_LLA)
  {
    kelCore::Coordinate with = coordinate;
    kelCore::Vec3 local;
    kelCore::CoordinateConverter::convertEcefToGeodeticOri(coordinate.position(), angles, local);
    with.setOrientation(local);
    return with;
  }
  std::optional<kelCore::Coordinate> with = earthFixed_(coordinate, frame);
  if (with)
    with->setOrientation(angles);
  return with;
}

AsiFormat::LegEnd AsiFormat::drawLeg_(uint64_t platformId, LastLine* last, double time,
  kelCore::Coordinate& coordinate, const DOVeri::PICoordReferenceFrame& frame, bool drawsStored)
{
  LegEnd end;
  if (last == nullptr || !(time > last->time) || (!last->coordinate.hasOrientation() && !coordinate.hasOrientation()))
    return end;
  // The scene blends the leg between the angles of its ends, as the read-back blends it between those of its lines,
  // where the host worked out neither end's, and on the cubic through the ends' given velocities, where both lines
  // carry the stored points' angles. Else it may draw the leg from or into angles along its path. The host's answer
  // for the last line's time was asked where that line's point ended a leg, and holds while the line is the last: a
  // point the store takes at that time later comes to be written after it. The leg runs to the first point of its
  // end's time, which a save writes first there.
  const bool endWorkedOut =
    coordinate.hasOrientation() && orientationWorkedOut_(platformId, time, PointOfATime::FIRST);
  if (coordinate.hasOrientation())
    end.workedOut = endWorkedOut;
  const std::optional<bool>& lineWorkedOut = last->workedOut;
  const LastLine line = *last;
  // A live log's point written without the angles the host worked out for it has them worked out again by the
  // read-back, which may draw the leg into it on the cubic through the velocity of the line before, blending from
  // that line's angles where the scene holds those it worked out.
  // A save's point so written, the velocity the host worked out there left out too, has it worked out again from the
  // positions as written, and the read-back may then draw the leg on the cubic where the scene draws it along its path
  // with the heading it worked out there from the line on.
  const bool endWorkedOutAgain = !coordinate.hasOrientation() && line.coordinate.hasVelocity() &&
    orientationWorkedOut_(platformId, time) &&
    (!saves_ || mayTakeTheCubicAtTheEnd_(platformId, line, time, coordinate));
  // A long leg the scene draws on the cubic from the velocity the host worked out at the last line, which the
  // read-back works out again from the positions as written, starts at a line with the scene's velocity, whoever
  // gave the ends' angles; and so does a save's leg the scene draws along its path that the velocity so worked out
  // may take onto the cubic.
  const std::optional<kelCore::Coordinate> stored = drawsStored ? earthFixed_(coordinate, frame) : std::nullopt;
  if (stored && !line.coordinate.hasVelocity())
  {
    if (const std::optional<kelCore::Coordinate> start = strayingCubicStart_(platformId, line.time, *stored, time))
    {
      end.stored = stored;
      end.fineVelocity =
        roundingStrays(velocityRounding(start->velocity()) + velocityRounding(stored->velocity()), time - line.time);
      setConverterFrame_(line.frame);
      writePlatformLine_(platformId, *last, line.time, line.frame, *start, end.fineVelocity);
      setConverterFrame_(frame);
      return end;
    }
  }
  // A live log's end of a file amid a leg carries the angles the host draws there, which it worked out over the leg.
  const bool endDrawn = !saves_ && coordinate.hasOrientation() && !storedAt(platformId, time);
  // Where neither line carries angles the host worked out, the read-back draws the leg's angles as the scene does.
  const bool blendsAlike = !endWorkedOut && !endWorkedOutAgain && !endDrawn &&
    !(lineWorkedOut ? *lineWorkedOut : orientationWorkedOut_(platformId, line.time));
  if (!blendsAlike)
    end.stored = stored;
  // The ends written with a velocity with a digit more of it where their rounding strays the cubic the scene draws
  // through the velocities, whoever gave the angles: the line here, and the last line again at its time. The read-back
  // works a velocity not written out again as the host did. The scene draws the leg from the last point of the last
  // line's time into the first of this time, not to a second one it draws there further on. A leg between two lines
  // of given angles and velocities is written as they give it, as every such file always was. A save's line that a
  // window's cut added inside a leg of points the host worked out angles or velocities at gives the scene's motion
  // there, a piece of the leg the scene draws.
  const bool startWritten = line.coordinate.hasVelocity();
  const bool givenAlone = blendsAlike && startWritten && coordinate.hasVelocity() &&
    !(saves_ &&
      (drawnBetweenWorkedOutPoints(platformId, line.time) || drawnBetweenWorkedOutPoints(platformId, time)));
  bool startFine = false;
  if ((startWritten || stored) && !givenAlone)
  {
    const auto motionAt = [&](double at, DOVeri::DOVeriRetrievalMethod_t which) {
      return saves_ && storedBeforeACut(platformId, at)
        ? motionStoredAt(platformId, at, DOVeri::PI_RETRIEVE_INTERPOLATE) : motionStoredAt(platformId, at, which);
    };
    const std::optional<kelCore::Coordinate> cubicStart =
      line.stored ? line.stored : motionAt(line.time, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE);
    const std::optional<kelCore::Coordinate> cubicEnd =
      stored ? stored : motionAt(time, DOVeri::PI_RETRIEVE_NEXT_INCLUSIVE);
    if (cubicStart && cubicEnd && onTheCubic(*cubicStart, *cubicEnd, time - line.time) &&
        roundingStrays((startWritten ? velocityRounding(line.coordinate.velocity()) : 0.0) +
            (stored ? velocityRounding(stored->velocity()) : 0.0), time - line.time))
    {
      startFine = startWritten;
      if (startWritten)
      {
        setConverterFrame_(line.frame);
        writePlatformLine_(platformId, *last, line.time, line.frame, line.stored ? *line.stored : line.coordinate,
          true);
        setConverterFrame_(frame);
      }
      end.fineVelocity = stored.has_value();
    }
  }
  if (blendsAlike)
    return end;
  if (line.stored && end.stored && onTheCubic(*line.stored, *end.stored, time - line.time))
    return end;
  const double hair = (time - line.time) * LEG_HAIR;
  // The line here ends the leg: where the host worked out its angles and the scene ends the leg with others, it takes
  // those.
  kelCore::Vec3 place;
  if (endWorkedOut)
  {
    const std::optional<kelCore::Vec3> ends = anglesDrawnAt_(platformId, time - hair);
    const std::optional<kelCore::Coordinate> earthFixed =
      !ends ? std::nullopt : end.stored ? end.stored : earthFixed_(coordinate, frame);
    if (earthFixed && kelCore::CoordinateConverter::convertEcefToGeodeticPos(earthFixed->position(), place) == 0 &&
        turns(place, earthFixed->orientation(), *ends))
    {
      if (const std::optional<kelCore::Coordinate> with = withAngles_(coordinate, frame, *ends))
      {
        end.own = coordinate;
        end.stored.reset();
        coordinate = *with;
      }
    }
  }
  // The last line starts it: where the scene starts the leg with other angles than the read-back would, those of the
  // line or, where it has none, those the read-back works out there again, the scene's, a line at its time with those
  // the scene starts the leg with follows it, with the velocity of the line it follows: the read-back starts the leg
  // from the last line of the time.
  const std::optional<kelCore::Vec3> starts = anglesDrawnAt_(platformId, line.time + hair);
  const std::optional<kelCore::Coordinate> lineEarthFixed =
    !starts ? std::nullopt : line.stored ? line.stored : earthFixed_(line.coordinate, line.frame);
  if (lineEarthFixed && kelCore::CoordinateConverter::convertEcefToGeodeticPos(lineEarthFixed->position(), place) == 0)
  {
    const std::optional<kelCore::Vec3> from = line.coordinate.hasOrientation()
      ? std::optional<kelCore::Vec3>(lineEarthFixed->orientation())
      : anglesDrawnAt_(platformId, line.time);
    // The read-back holds the orientation it works out at a line without angles fixed to the earth up to a file's
    // drawn end, and turns only there, where the scene turns over the leg: as its angles follow the local level over a
    // pause (a hundredth of a degree of pitch a kilometre on). The line's angles are then written too, and blended.
    const std::optional<kelCore::Coordinate> endEarthFixed =
      endDrawn && from && !line.coordinate.hasOrientation() ? earthFixed_(coordinate, frame) : std::nullopt;
    kelCore::Vec3 endPlace;
    const bool heldTurnsAtTheEnd = endEarthFixed &&
      kelCore::CoordinateConverter::convertEcefToGeodeticPos(endEarthFixed->position(), endPlace) == 0 &&
      turns(endPlace, *from, endEarthFixed->orientation());
    if (!from || turns(place, *from, *starts) || heldTurnsAtTheEnd)
    {
      if (const std::optional<kelCore::Coordinate> start = withAngles_(line.coordinate, line.frame, *starts))
        writePlatformLine_(platformId, *last, line.time, line.frame, *start, startFine);
    }
  }
  setConverterFrame_(frame);
  return end;
}

bool AsiFormat::mayTakeTheCubicAtTheEnd_(uint64_t platformId, const LastLine& line, double time,
  const kelCore::Coordinate& coordinate) const
{
  if (coordinate.hasVelocity())
    return false;
  const std::optional<kelCore::Coordinate> start =
    line.stored ? line.stored : motionStoredAt(platformId, line.time, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE);
  const std::optional<kelCore::Coordinate> end = motionStoredAt(platformId, time, DOVeri::PI_RETRIEVE_NEXT_INCLUSIVE);
  return start && end && mayTakeTheCubicAsWritten(*start, *end, time - line.time, positionRounding_());
}

double AsiFormat::positionRounding_() const
{
  return options_.coordinateSystem() == DOVeri::PI_COORDSYS_LLA ? GEODETIC_ROUNDING
                                                                 : 0.5 * std::pow(10.0, -LENGTH_DECIMALS);
}

std::optional<kelCore::Coordinate> AsiFormat::strayingCubicStart_(uint64_t platformId, double lineTime,
  const kelCore::Coordinate& end, double time) const
{
  const DOVeri::PICoordReferenceFrame earthFixed(DOVeri::PI_COORDSYS_ECEF);
  const std::optional<DOVeri::PIPlatformPoint> drawn = drawnAt_(platformId, lineTime, earthFixed);
  DOVeri::PIPlatformPoint before;
  if (!drawn || !isSet(drawn->orientation) || !isSet(drawn->velocity) ||
      DOVeri::getDataPoint(platformId, lineTime, &before, DOVeri::PI_RETRIEVE_PREVIOUS, earthFixed) != 0 ||
      !(before.time < lineTime))
    return std::nullopt;
  // A live log's end of a file amid a leg carries the motion the scene draws there, along the leg's path (as over a
  // pause, between two points whose velocities the host worked out) or its cubic: the leg from the line starts with the
  // angles and velocity the scene draws a hair after it, not with those worked out for the leg arriving at it.
  const std::optional<DOVeri::PIPlatformPoint> leaves = !saves_ && !storedAt(platformId, time)
    ? drawnAt_(platformId, lineTime + AFTER_A_LINE, earthFixed) : drawn;
  if (!leaves || !isSet(leaves->orientation) || !isSet(leaves->velocity))
    return std::nullopt;
  kelCore::Coordinate start(kelCore::COORD_SYS_ECEF,
    kelCore::Vec3(drawn->position.x, drawn->position.y, drawn->position.z));
  start.setOrientation(leaves->orientation.x, leaves->orientation.y, leaves->orientation.z);
  start.setVelocity(leaves->velocity.x, leaves->velocity.y, leaves->velocity.z);
  const double span = time - lineTime;
  // The read-back works the velocity out from the two positions, each rounded as written.
  const double roundingError = 2.0 * positionRounding_() / (lineTime - before.time);
  if (!onTheCubic(start, end, span))
  {
    // A save's leg that the scene draws along its path, which the read-back may draw on the cubic from the velocity
    // so worked out, starts at a line with the scene's velocity and the angles the scene starts the leg with.
    const std::optional<kelCore::Vec3> starts = anglesDrawnAt_(platformId, lineTime + AFTER_A_LINE);
    if (!saves_ || !starts || !mayAgreeWorkedOutAgain(start, end, span, roundingError))
      return std::nullopt;
    start.setOrientation(*starts);
    return start;
  }
  // The velocity the host worked out at the line, as the read-back works it out again, lies that far from the one the
  // leg starts with.
  const double workedOutApart =
    kelCore::v3Length(start.velocity() - kelCore::Vec3(drawn->velocity.x, drawn->velocity.y, drawn->velocity.z));
  const double velocityError = roundingError + workedOutApart;
  if (CUBIC_VELOCITY_STRAY * span * velocityError < 0.5 * kelCore::SmoothMotion::POSITION_RESOLUTION)
    return std::nullopt;
  return start;
}

void AsiFormat::writeOwnLines_()
{
  // The last line of a platform that ends a leg with the angles the scene ends it with is followed by one with the
  // point's own, which the scene draws at its time with no leg after it.
  for (auto& [platformId, line] : lastLines_)
    if (line.own)
    {
      setConverterFrame_(line.frame);
      const kelCore::Coordinate own = *line.own;
      writePlatformLine_(platformId, line, line.time, line.frame, own);
    }
}

void AsiFormat::noteStoredPlatformPoint(uint64_t platformId, const DOVeri::PIPlatformPoint& point)
{
  // Of the points stored at one time the last stands: one without angles takes its time off, one with angles puts it
  // on. A time forgotten is asked again.
  const bool own = isSet(point.orientation);
  const auto found = own ? ownAngleTimes_.try_emplace(platformId).first : ownAngleTimes_.find(platformId);
  if (found == ownAngleTimes_.end())
    return;
  OwnAngleTimes& noted = found->second;
  const auto at = std::find(noted.times.begin(), noted.times.end(), point.time);
  if (!own && at != noted.times.end())
    *at = std::numeric_limits<double>::quiet_NaN();
  else if (own && at == noted.times.end())
  {
    noted.times[noted.next] = point.time;
    noted.next = (noted.next + 1) % noted.times.size();
  }
}

void AsiFormat::noteDroppedPlatformPoints(uint64_t platformId)
{
  ownAngleTimes_.erase(platformId);
}

bool AsiFormat::orientationWorkedOut_(uint64_t platformId, double time, PointOfATime which)
{
  if (!saves_)
  {
    // The host works out the orientation of a point only as it stores it, where the point comes without angles. The
    // point a live log writes is the latest stored at its time, the first and the last there as it arrives.
    const auto noted = ownAngleTimes_.find(platformId);
    const bool none = noted != ownAngleTimes_.end() &&
      std::find(noted->second.times.begin(), noted->second.times.end(), time) != noted->second.times.end();
    return !none && orientationWorkedOutAt_(platformId, time);
  }
  // A save writes a platform's points in time order, up to the window's end, where the store holds still: what the
  // host worked out at each is read once for the platform.
  if (workedOut_.platform != platformId || time < workedOut_.from)
  {
    workedOut_.platform = platformId;
    workedOut_.from = time;
    workedOut_.marks.clear();
    DOVeri::getWorkedOutMarks(platformId, time, options_.endTime(), &workedOut_.marks);
  }
  const auto [first, after] = std::equal_range(workedOut_.marks.begin(), workedOut_.marks.end(),
    std::make_pair(time, 0), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (first == after)
    return false;
  const int marks = (which == PointOfATime::FIRST ? *first : *std::prev(after)).second;
  return (marks & DOVeri::WORKED_OUT_ORIENTATION) != 0;
}

bool AsiFormat::orientationWorkedOutAt_(uint64_t platformId, double time)
{
  std::vector<double> times;
  DOVeri::getCalculatedOrientationTimes(platformId, time, time, &times);
  return !times.empty();
}

void AsiFormat::writePlatformLine_(uint64_t platformId, LastLine& line, double time,
  const DOVeri::PICoordReferenceFrame& frame, const kelCore::Coordinate& given, bool fineVelocity)
{
  // Set part by part, in place: a whole line made and assigned would clear all of its room first.
  line.time = time;
  line.coordinate = given;
  line.frame = frame;
  line.own.reset();
  line.waits = false;
  line.stored.reset();
  line.workedOut.reset();
  const DOVeri::PICoordSystem_t system = options_.coordinateSystem();
  const kelCore::CoordinateSystem written = coreCoordinateSystem(system);
  kelCore::Coordinate coordinate = given;
  if (coordinate.coordinateSystem() != written)
    converter_.convert(given, coordinate, written);
  const kelCore::Vec3& position = coordinate.position();
  const kelCore::Vec3& orientation = coordinate.orientation();
  const kelCore::Vec3& velocity = coordinate.velocity();
  // Written in degrees and metres as given (the line writer's radians flag off), rounded as the store holds them.
  const bool geodetic = system == DOVeri::PI_COORDSYS_LLA;
  const double distance = geodetic ? std::fabs(position[2]) : kelCore::v3Length(position);
  const int lengthDecimals =
    kelCore::isFlatEarth(written) ? LENGTH_DECIMALS : significantDecimals(distance, LENGTH_DIGITS, LENGTH_DECIMALS);
  const double positionValues[3] = {geodetic ? position[0] * kelCore::RAD2DEG : rounded(position[0], lengthDecimals),
    geodetic ? position[1] * kelCore::RAD2DEG : rounded(position[1], lengthDecimals),
    rounded(position[2], lengthDecimals)};
  const double orientationValues[3] = {
    roundedDegrees(orientation[0]), roundedDegrees(orientation[1]), roundedDegrees(orientation[2])};
  const double speed = std::sqrt(velocity[0] * velocity[0] + velocity[1] * velocity[1] + velocity[2] * velocity[2]);
  const int speedDecimals = significantDecimals(speed, SPEED_DIGITS + (fineVelocity ? 1 : 0), LINE_DECIMALS);
  const double velocityValues[3] = {
    rounded(velocity[0], speedDecimals), rounded(velocity[1], speedDecimals), rounded(velocity[2], speedDecimals)};
  // A velocity is written as the store holds it, a platform at rest's zero included: the reader derives one
  // from the track only for a point given without.
  saveASIPlatformData(out_(), platformId, time, positionValues,
    coordinate.hasOrientation() ? orientationValues : nullptr, coordinate.hasVelocity() ? velocityValues : nullptr,
    nullptr, false, geodetic, options_.timeFormat(), referenceYear_, SEP, 0);
}

void AsiFormat::writeBeamData(uint64_t beamId, const DOVeri::PIBeamPoint& point)
{
  if (point.length >= 0.0)
  {
    saveASIBeamData(out_(), beamId, point.time, azimuthAsRead(point.azimuth), point.elevation, point.length, true,
      options_.timeFormat(), referenceYear_, SEP);
    return;
  }
  // Only the line that also gives the beam its colour and type takes a negative length: it carries the colour
  // in force at the point, which the reader sets there again, and the beam's own type.
  DOVeri::PIBeamHeader header;
  DOVeri::getHeader(beamId, &header);
  saveASIBeamDataColored(out_(), beamId, point.time, reversedColor(DOVeri::getColor(beamId, point.time)),
    azimuthAsRead(point.azimuth), point.elevation, point.length, header.beamType == DOVeri::PI_BEAMTYPE_BODY_AXIS, true,
    options_.timeFormat(), referenceYear_, SEP);
}

void AsiFormat::writeGateData(uint64_t gateId, DOVeri::PIGatePoint point, double horizontalBeamWidth,
  double verticalBeamWidth)
{
  const double width = std::fabs(point.width - horizontalBeamWidth) < SIZE_TOLERANCE ? -1.0 : point.width;
  const double height = std::fabs(point.height - verticalBeamWidth) < SIZE_TOLERANCE ? -1.0 : point.height;
  saveASIGateData(out_(), gateId, point.time, azimuthAsRead(point.azimuth), point.elevation, width, height,
    point.minRange, point.maxRange, point.centroid, true, options_.timeFormat(), referenceYear_, SEP);
}

void AsiFormat::writeLaserData(uint64_t laserId, const DOVeri::PILaserPoint& point)
{
  saveASILaserOrientation(out_(), laserId, point.time, azimuthAsRead(point.azimuth), point.elevation, point.roll, true,
    options_.timeFormat(), referenceYear_, SEP);
}

void AsiFormat::writeLaserMaxRange(uint64_t laserId, double time, double maxRange)
{
  saveASILaserMaxRange(out_(), laserId, time, maxRange, options_.timeFormat(), referenceYear_, SEP);
}

void AsiFormat::writeLaserWidth(uint64_t laserId, double time, int width)
{
  saveASILaserWidth(out_(), laserId, time, width, options_.timeFormat(), referenceYear_, SEP);
}

void AsiFormat::writeLaserOffset(uint64_t laserId, DOVeri::PILaserOffset offset)
{
  saveASILaserOffsetXYZ(out_(), laserId, offset.time, offset.x, offset.y, offset.z, options_.timeFormat(),
    referenceYear_, SEP);
}

void AsiFormat::writeLobData(uint64_t lobId, const DOVeri::PILobPoint& point)
{
  saveASILOBData(out_(), lobId, point.time, azimuthAsRead(point.azimuth), point.elevation, point.range, true,
    options_.timeFormat(), referenceYear_, SEP);
}

void AsiFormat::writeLobDrawStyle(uint64_t lobId, const DOVeri::PILobDrawStyle& style)
{
  saveASILOBDrawStyle(out_(), lobId, style.time, reversedColor(style.color1), reversedColor(style.color2),
    style.stipple1, style.stipple2, style.pixelWidth, options_.timeFormat(), referenceYear_, SEP);
}

void AsiFormat::writeTableInitialization(uint64_t ownerId, uint64_t hostTableId, uint64_t fileTableId,
  const std::string& tableName, std::vector<uint64_t>& columnIds)
{
  columnIds.clear();
  static const std::set<std::string> NONE;
  const std::set<std::string>* leaveOut = &NONE;
  if (ownerId != 0)
  {
    switch (DOVeri::getObjectType(ownerId))
    {
    case DOVeri::PI_OBJECT_PLATFORM:
      leaveOut = &platformLeaveOut_;
      break;
    case DOVeri::PI_OBJECT_BEAM:
      leaveOut = &beamLeaveOut_;
      break;
    case DOVeri::PI_OBJECT_GATE:
      leaveOut = &gateLeaveOut_;
      break;
    case DOVeri::PI_OBJECT_NONE:
    case DOVeri::PI_OBJECT_LASER:
    case DOVeri::PI_OBJECT_LOB:
    case DOVeri::PI_OBJECT_PROJECTOR:
    case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
      break;
    default:
      return;
    }
  }
  const auto table = static_cast<DataTableId_t>(hostTableId);
  std::vector<DataColumnId_t> hostColumns;
  DOVeri::getDataTableColumns(table, &hostColumns);
  if (hostColumns.empty())
    return;
  if (DOVeri::getDataTableName(table) != "default")
    leaveOut = &NONE;
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> storageTypes;
  std::vector<UTILS::UnitType_t> units;
  for (const DataColumnId_t column : hostColumns)
  {
    std::string name;
    DOVeri::getDataTableColumnName(table, column, &name);
    if (leaveOut->count(name) != 0)
      continue;
    UTILS::VariableType_t storageType{};
    DOVeri::getDataTableColumnStorageType(table, column, &storageType);
    UTILS::UnitType_t unit{};
    DOVeri::getDataTableColumnUnits(table, column, &unit);
    columnIds.push_back(static_cast<uint64_t>(column));
    names.push_back(name);
    storageTypes.push_back(storageType);
    units.push_back(unit);
  }
  if (!columnIds.empty())
    saveASIDataTableHeader(out_(), ownerId, fileTableId, tableName, names, storageTypes, units, SEP);
}

void AsiFormat::writeTableData(uint64_t fileTableId, const std::vector<uint64_t>& columnIds,
  const DataTableRowT& row)
{
  std::string text;
  getRowString(columnIds, row, text, SEP, "NULL", 11, 7, false, true, false, 1.0);
  saveASIDataTableRow("DataTableRow", out_(), fileTableId, row.time, text, options_.timeFormat(), referenceYear_,
    SEP);
}

void AsiFormat::writeProjectorData(uint64_t projectorId, double time, double fieldOfView)
{
  saveASIProjectorFovCmd(out_(), projectorId, time, fieldOfView, options_.timeFormat(), referenceYear_, SEP);
}

void AsiFormat::writeProjectorOnOff(uint64_t projectorId, double time, bool on)
{
  saveASIProjectorOnOffCmd(out_(), projectorId, time, on, options_.timeFormat(), referenceYear_, SEP);
}

void AsiFormat::writeCategoryData(uint64_t id, const DOVeri::PICategoryDataPoint& point)
{
  saveASICategoryData(out_(), id, point.category, point.value, point.time, options_.timeFormat(), referenceYear_,
    SEP);
}

void AsiFormat::writeGenericData(uint64_t id, const DOVeri::PIGenericDataPoint& point)
{
  saveASIGenericData(out_(), id, point.tag, point.data, point.time, point.expireTime, options_.timeFormat(),
    referenceYear_, SEP);
}

void AsiFormat::writeColor(DOVeri::PIScenarioObjectType_t type, uint64_t id, double time, uint32_t color)
{
  const uint32_t reversed = reversedColor(color);
  const kelCore::TimeFormat format = options_.timeFormat();
  switch (type)
  {
  case DOVeri::PI_OBJECT_BEAM:
    saveASIBeamColorCmd(out_(), id, time, reversed, format, referenceYear_, SEP);
    break;
  case DOVeri::PI_OBJECT_GATE:
    saveASIGateColorCmd(out_(), id, time, reversed, format, referenceYear_, SEP);
    break;
  case DOVeri::PI_OBJECT_LASER:
    saveASILaserColor(out_(), id, time, reversed, format, referenceYear_, SEP);
    break;
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    saveASICustomRenderingColor(out_(), id, time, reversed, format, referenceYear_, SEP);
    break;
  default:
    break;
  }
}

void AsiFormat::writeState(DOVeri::PIScenarioObjectType_t type, uint64_t id, double time, bool on)
{
  const kelCore::TimeFormat format = options_.timeFormat();
  switch (type)
  {
  case DOVeri::PI_OBJECT_BEAM:
    saveASIBeamOnOffCmd(out_(), id, time, on, format, referenceYear_, SEP);
    break;
  case DOVeri::PI_OBJECT_GATE:
    saveASIGateOnOffCmd(out_(), id, time, on, format, referenceYear_, SEP);
    break;
  case DOVeri::PI_OBJECT_LASER:
    saveASILaserOnOff(out_(), id, time, on, format, referenceYear_, SEP);
    break;
  case DOVeri::PI_OBJECT_PROJECTOR:
    writeProjectorOnOff(id, time, on);
    break;
  default:
    break;
  }
}

void AsiFormat::writeTarget(uint64_t beamId, double time, uint64_t targetId)
{
  saveASIBeamTargetIdCmd(out_(), beamId, time, targetId, options_.timeFormat(), referenceYear_, SEP);
}

}
