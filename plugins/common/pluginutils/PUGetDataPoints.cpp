#include "plugins/common/pluginutils/PUGetDataPoints.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Interpolation.h"
#include "core/geodesy/SmoothMotion.h"
#include "core/geodesy/Standing.h"
#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "plugins/common/pluginutils/PUWorkedOutMarks.h"
#include "utils/datatables/PerDataTableRowFunctor.h"

using DOVeri::UniqueID_t;

namespace
{

/// The time of a sample: the first of a (time, value) pair, the time field of a record.
template <typename Value>
double& timeOf(std::pair<double, Value>& sample)
{
  return sample.first;
}
template <typename Record>
double& timeOf(Record& record)
{
  return record.time;
}

/// What the host stores of one entity's series: how many points, and the times of the first and the last of them.
struct SeriesSpan
{
  int count = 0;
  double earliest = 0.0;
  double latest = 0.0;
};

/// The span of the points the host stores of the series, through its one-point call `fetchOne` (time, method,
/// point; 0 for success); 0 for success. The entity's time bounds would not do: they take in its commands too (a
/// state, a colour, a target), which may lie after its last point.
template <typename Point, typename FetchOne>
int storedSpan(UniqueID_t id, FetchOne fetchOne, SeriesSpan& span)
{
  span.count = DOVeri::getNumberDataPoints(id);
  if (span.count <= 0)
    return 0;
  Point first;
  Point last;
  if (fetchOne(0.0, DOVeri::PI_RETRIEVE_FIRST, first) != 0 || fetchOne(0.0, DOVeri::PI_RETRIEVE_LAST, last) != 0)
    return 1;
  span.earliest = first.time;
  span.latest = last.time;
  return 0;
}

/// Dates a sample carried in: it holds from `time` on. A generic value keeps the moment it expires, its life
/// shortened by the time it moves.
template <typename Sample>
void dateAt(Sample& sample, double time)
{
  timeOf(sample) = time;
}
void dateAt(DOVeri::PIGenericDataPoint& point, double time)
{
  if (point.expireTime != -1.0)
    point.expireTime -= time - point.time;
  point.time = time;
}

/// The one rule of every series of a window: what is in force at the window's start goes into the window at
/// `at`, dated at `carriedIn`, so that what reads the window holds at its start what the whole series holds
/// there.
template <typename Sample>
void carryIn(Sample inForce, double carriedIn, std::vector<Sample>& window, typename std::vector<Sample>::iterator at)
{
  dateAt(inForce, carriedIn);
  window.insert(at, std::move(inForce));
}
/// Carries in as the window's first entry.
template <typename Sample>
void carryIn(Sample inForce, double carriedIn, std::vector<Sample>& window)
{
  carryIn(std::move(inForce), carriedIn, window, window.begin());
}

/// Carries a keyed series' values in force in after the output's entries, in key order, and empties the map.
template <typename Sample>
void carryInByKey(std::map<std::string, Sample>& inForce, double start, std::vector<Sample>& output)
{
  for (auto& entry : inForce)
    carryIn(std::move(entry.second), start, output, output.end());
  inForce.clear();
}

/// Dates at start the window's stored points that lie a hair after it (within `PUGetDataPoints::SAME_TIME`), as a time
/// field's rounding puts them: they are the points there, in place of a point carried in a hair before them. Where two
/// lie at one time, both are, so that no leg of a hair is left between them. True when it dated one.
template <typename Point>
bool dateAtStart(std::vector<Point>& points, double start)
{
  auto point = points.begin();
  for (; point != points.end() && point->time - start < PUGetDataPoints::SAME_TIME; ++point)
    dateAt(*point, start);
  return point != points.begin();
}

/// Dates at end the window's last stored points that lie a hair before it, in place of a point interpolated a hair
/// after them, as dateAtStart does at start. A point carried in or dated at start is none. True when it dated one.
template <typename Point>
bool dateAtEnd(std::vector<Point>& points, double start, double end)
{
  auto point = points.rbegin();
  for (; point != points.rend() && point->time > start && end - point->time < PUGetDataPoints::SAME_TIME; ++point)
    dateAt(*point, end);
  return point != points.rbegin();
}

/// The interpolated points a cut adds to what the host stores: the one at start, and the one at end.
struct CutEdges
{
  bool carriedIn = false;
  bool endAdded = false;
};

/// The series the host cuts to the window, with the point in force at start carried in and, when the
/// series interpolates, the point interpolated at end added: platforms, beams and gates. `interpolates`
/// is the host's interpolation setting of the kind; `fetchRange` (start, end, output) and `fetchOne`
/// (time, method, point) are its range and one-point calls (0 for success). A platform whose data
/// starts at -1 is static. `edges`, when given, tells which interpolated points were added.
template <typename Point, typename FetchRange, typename FetchOne>
int hostCutSeries(UniqueID_t id, double start, double end, std::vector<Point>& points, bool isPlatform,
                  bool (*interpolates)(UniqueID_t), FetchRange fetchRange, FetchOne fetchOne, CutEdges* edges = nullptr)
{
  CutEdges added;
  points.clear();
  SeriesSpan span;
  if (storedSpan<Point>(id, fetchOne, span) != 0)
    return 1;
  if (span.count <= 0)
    return 0;
  const bool isStatic = isPlatform && span.earliest == -1.0;
  if (!isStatic && span.earliest > end)
    return 0;
  const bool interpolated = interpolates(id);
  if (!isStatic && start > span.latest)
  {
    // The scene holds the last point after it: the window's only entry is that point.
    Point last;
    if (fetchOne(start, DOVeri::PI_RETRIEVE_LAST, last) != 0)
      return 1;
    carryIn(last, start, points);
    return 0;
  }
  if (fetchRange(start, end, points) != 0)
  {
    points.clear();
    return 1;
  }
  if (isStatic && points.size() == 1 && points.front().time == -1.0)
    return 0;
  if (points.size() >= static_cast<size_t>(span.count))
    return 0;
  if ((points.empty() || points.front().time != start) && start > span.earliest)
  {
    // Stored points a hair after start are the ones there. Else, between two points the scene draws the one
    // interpolated there, or, without interpolation, the one before.
    Point inForce;
    if (!dateAtStart(points, start) &&
        fetchOne(start, interpolated ? DOVeri::PI_RETRIEVE_INTERPOLATE : DOVeri::PI_RETRIEVE_PREVIOUS, inForce) == 0)
    {
      carryIn(inForce, start, points);
      added.carriedIn = interpolated;
    }
  }
  if (interpolated && (points.empty() || points.back().time != end) && span.latest > end)
  {
    Point edge;
    if (!dateAtEnd(points, start, end) && fetchOne(end, DOVeri::PI_RETRIEVE_INTERPOLATE, edge) == 0)
    {
      points.push_back(edge);
      added.endAdded = true;
    }
  }
  if (edges != nullptr)
    *edges = added;
  return 0;
}

/// A platform's earth-fixed position and velocity at a time.
struct Motion
{
  double time = 0.0;
  kelCore::Vec3 position;
  kelCore::Vec3 velocity;
};

/// The platform's earth-fixed motion that `method` picks at the time: the one the host draws there, or a stored
/// point; none where it has no velocity there.
std::optional<Motion> earthFixedMotion(UniqueID_t id, double time,
                                       DOVeri::DOVeriRetrievalMethod_t method = DOVeri::PI_RETRIEVE_INTERPOLATE)
{
  DOVeri::PIPlatformPoint point;
  if (DOVeri::getDataPoint(id, time, &point, method, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)) != 0 ||
      !DOVeri::isDefined(point.velocity))
    return std::nullopt;
  return Motion{point.time, kelCore::Vec3(point.position.x, point.position.y, point.position.z),
                kelCore::Vec3(point.velocity.x, point.velocity.y, point.velocity.z)};
}

/// Whether the host's rule takes the cubic between the two motions.
bool velocitiesAgree(const Motion& from, const Motion& to)
{
  return kelCore::SmoothMotion::velocitiesAgree(from.position, from.velocity, to.position, to.velocity,
                                                to.time - from.time);
}

/// The earth-fixed velocity the host draws over a window's leg, through those it draws at the leg's ends and
/// midway: v(from + s) = first + acceleration s + jerk s^2 / 2, the cubic's own where the host draws the cubic.
struct DrawnVelocity
{
  kelCore::Vec3 first;
  kelCore::Vec3 acceleration;
  kelCore::Vec3 jerk;
  /// Whether it bends beyond the rounding of the host's single-precision velocities: it is the cubic's, and not
  /// one blended linearly.
  bool bends = false;
};

/// The velocity the host draws over the leg from `from` to `to`; none where it gives no velocity.
std::optional<DrawnVelocity> drawnVelocity(UniqueID_t id, double from, double to)
{
  const double half = (to - from) / 2.0;
  const std::optional<Motion> first = earthFixedMotion(id, from);
  const std::optional<Motion> middle = earthFixedMotion(id, from + half);
  const std::optional<Motion> last = earthFixedMotion(id, to);
  if (!first || !middle || !last)
    return std::nullopt;
  const kelCore::Vec3 bend = last->velocity - middle->velocity * 2.0 + first->velocity;
  const double speed = std::max({kelCore::v3Length(first->velocity), kelCore::v3Length(middle->velocity),
                                 kelCore::v3Length(last->velocity)});
  DrawnVelocity drawn;
  drawn.first = first->velocity;
  drawn.jerk = bend / (half * half);
  drawn.acceleration = (middle->velocity - first->velocity) / half - bend / (2.0 * half);
  drawn.bends = kelCore::v3Length(bend) > 1e-3 + 1e-5 * speed;
  return drawn;
}

/// Splits the window's leg at the time with the point the host draws there; true when it did.
template <typename FetchOne>
bool splitAt(double time, std::vector<DOVeri::PIPlatformPoint>& points, size_t leg, FetchOne fetchOne)
{
  DOVeri::PIPlatformPoint point;
  if (fetchOne(time, DOVeri::PI_RETRIEVE_INTERPOLATE, point) != 0)
    return false;
  points.insert(points.begin() + static_cast<std::ptrdiff_t>(leg) + 1, point);
  return true;
}

/// A window's leg from a point the cut added (at start, or at end) to the next point follows a piece of the
/// path the host draws between two stored points. Where that path is the cubic over their positions and
/// velocities, a read-back builds the same cubic from the leg's own positions and velocities, provided the host's
/// rule takes the cubic for the leg again: the rule asks the mean of the two velocities to lie near the leg's rate,
/// which a piece of a cubic around the moment its acceleration is least (where a motion slows its change of speed
/// to turn it the other way) may miss, while a piece on either side of that moment meets it. So where the drawn
/// velocity bends (it is the cubic's, a quadratic in time, and not one blended linearly) and its acceleration is
/// least inside the leg, the point the host draws at that moment splits the leg. Nothing is added where the host
/// gives no velocity, nor where the host draws the stored points' leg along the surface, whose velocity turns with
/// the surface and is not the cubic's. True when it split the leg.
template <typename FetchOne>
bool splitWhereAccelerationIsLeast(UniqueID_t id, std::vector<DOVeri::PIPlatformPoint>& points, size_t leg,
                                   FetchOne fetchOne)
{
  const double from = points[leg].time;
  const double to = points[leg + 1].time;
  if (!(to > from))
    return false;
  const std::optional<Motion> earlier = earthFixedMotion(id, from, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE);
  const std::optional<Motion> later = earthFixedMotion(id, to, DOVeri::PI_RETRIEVE_NEXT_INCLUSIVE);
  if (!earlier || !later || !velocitiesAgree(*earlier, *later))
    return false;
  const std::optional<DrawnVelocity> drawn = drawnVelocity(id, from, to);
  if (!drawn || !drawn->bends)
    return false;
  const double least = from - kelCore::v3Dot(drawn->acceleration, drawn->jerk) / kelCore::v3Dot(drawn->jerk, drawn->jerk);
  return least > from && least < to && splitAt(least, points, leg, fetchOne);
}

/// The s in (0, length) where q0 + q1 s + q2 s^2 is nil, for one that is negative at 0 and positive at length and
/// so is nil there once; none where rounding puts it outside.
std::optional<double> rootBetween(double q0, double q1, double q2, double length)
{
  // The two roots as q0 / t and t / q2, without the cancellation of the textbook form.
  const double t = -0.5 * (q1 + std::copysign(std::sqrt(std::max(0.0, q1 * q1 - 4.0 * q2 * q0)), q1));
  for (const double root : {t != 0.0 ? q0 / t : -1.0, q2 != 0.0 ? t / q2 : -1.0})
    if (root > 0.0 && root < length)
      return root;
  return std::nullopt;
}

/// A window's leg that is a piece of the cubic the host draws between two stored points may lie so close around
/// the stop of a reversal that the host's rule refuses the cubic for it: its velocities both slower than a
/// receiver's noise at rest, or their change, along which the motion reverses, across a displacement that a drift
/// across the reversal makes longer than the piece's swing. A read-back would draw the piece at rest, metres off. Where the rule takes the cubic for the stored points and not for the piece, the point the
/// host draws where the motion stops along the piece's change of velocity and turns back splits the piece, so
/// that each side runs one way along it, as the motion does, and the rule takes the cubic for it. Nothing is
/// added where the host gives no velocity.
template <typename FetchOne>
void splitWhereTheMotionTurnsBack(UniqueID_t id, std::vector<DOVeri::PIPlatformPoint>& points, size_t leg,
                                  FetchOne fetchOne)
{
  const double from = points[leg].time;
  const double to = points[leg + 1].time;
  if (!(to > from))
    return;
  const std::optional<Motion> start = earthFixedMotion(id, from);
  const std::optional<Motion> end = earthFixedMotion(id, to);
  if (!start || !end || velocitiesAgree(*start, *end))
    return;
  const std::optional<Motion> earlier = earthFixedMotion(id, from, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE);
  const std::optional<Motion> later = earthFixedMotion(id, to, DOVeri::PI_RETRIEVE_NEXT_INCLUSIVE);
  const std::optional<DrawnVelocity> drawn = drawnVelocity(id, from, to);
  if (!earlier || !later || !velocitiesAgree(*earlier, *later) || !drawn)
    return;
  // The drawn velocity's part along the change, q0 + q1 s + q2 s^2, goes from against it to with it.
  const kelCore::Vec3 change = end->velocity - start->velocity;
  const double q0 = kelCore::v3Dot(drawn->first, change);
  const double q1 = kelCore::v3Dot(drawn->acceleration, change);
  const double q2 = kelCore::v3Dot(drawn->jerk, change) / 2.0;
  const double length = to - from;
  if (!(q0 < 0.0 && q0 + (q1 + q2 * length) * length > 0.0))
    return;
  if (const std::optional<double> stop = rootBetween(q0, q1, q2, length))
    splitAt(from + *stop, points, leg, fetchOne);
}

/// The longest chord (m) of a piece of a path along the surface that a read-back may draw on the cubic over the
/// path's positions and velocities at the piece's ends: the cubic strays from an arc of t radians by about the
/// earth's radius times t^4 / 384, under a millimetre over 100 km.
constexpr double LONGEST_CUBIC_ALONG_THE_SURFACE = 100000.0;
/// The most a cubic strays for an error of one end's velocity, as a part of that error times the span.
constexpr double CUBIC_VELOCITY_STRAY = 4.0 / 27.0;
/// The chord (m) of the pieces into which a longer piece of such a path is split: a cubic strays by up to 4 / 27 of
/// its span times the error of its velocities as written, to six significant digits, which over 10 km is under
/// 8 mm at any speed.
constexpr double SURFACE_PIECE = 10000.0;

/// A window's leg from or to a point the cut added may be a piece of a leg that the host draws on its path along the
/// surface, with the path's own velocity, as the velocities of its stored points do not agree with their
/// displacement (a rest given at one end of a long leg). The path's velocities at the piece's ends do agree, and a
/// read-back draws the piece on the cubic over them, which strays from the path by about the earth's radius times
/// t^4 / 384 over an arc of t radians (800 m over 3 000 km). A piece that runs to the leg's stored end, given a
/// velocity off the path, ends at that velocity instead, and a read-back draws it along the surface from its own
/// ends, which strays from the host's path too (half a degree of heading over 3 000 km). Where its chord is longer than
/// LONGEST_CUBIC_ALONG_THE_SURFACE, the points the host draws at even steps split it into pieces of a chord of at most
/// SURFACE_PIECE, whose cubic stays on the path to the centimetre. A shorter piece whose end at a stored point keeps a
/// velocity off the path that a read-back still takes the cubic for is split so too, into pieces short enough that the
/// cubic stays within half the position resolution of the path.
template <typename FetchOne>
void splitAlongTheSurface(UniqueID_t id, std::vector<DOVeri::PIPlatformPoint>& points, size_t leg, FetchOne fetchOne)
{
  const double from = points[leg].time;
  const double to = points[leg + 1].time;
  if (!(to > from))
    return;
  const std::optional<Motion> earlier = earthFixedMotion(id, from, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE);
  const std::optional<Motion> later = earthFixedMotion(id, to, DOVeri::PI_RETRIEVE_NEXT_INCLUSIVE);
  const std::optional<Motion> start = earthFixedMotion(id, from);
  const std::optional<Motion> end = earthFixedMotion(id, to);
  if (!earlier || !later || velocitiesAgree(*earlier, *later) || !start || !end)
    return;
  const double chord = kelCore::v3Length(end->position - start->position);
  // The piece's end at a stored point keeps the velocity stored there, off the path's: where that still agrees with
  // the path's at the piece's other end, a read-back draws the piece on the cubic through the two, which strays from
  // the path by up to 4 / 27 of its span times the difference from the path's velocity there (a centimetre over a
  // pause of twenty minutes whose end is given at 13 m/s). The piece runs from the last point stored at its start and
  // into the first stored at its end.
  const Motion& first = earlier->time == from ? *earlier : *start;
  const Motion& second = later->time == to ? *later : *end;
  // The path's own velocities a hair inside the piece's ends.
  const double hair = (to - from) * 1e-6;
  const std::optional<Motion> pathAtFrom = earthFixedMotion(id, from + hair);
  const std::optional<Motion> pathAtTo = earthFixedMotion(id, to - hair);
  double offThePath = 0.0;
  if (pathAtFrom && pathAtTo && velocitiesAgree(first, second))
    offThePath = std::max(kelCore::v3Length(first.velocity - pathAtFrom->velocity),
                          kelCore::v3Length(second.velocity - pathAtTo->velocity));
  // The stray over the piece in halves of the position resolution: so many pieces keep each within half of it.
  const double strays =
    CUBIC_VELOCITY_STRAY * (to - from) * offThePath / (0.5 * kelCore::SmoothMotion::POSITION_RESOLUTION);
  if (chord <= LONGEST_CUBIC_ALONG_THE_SURFACE && strays < 1.0)
    return;
  const double pieces = std::max(chord > LONGEST_CUBIC_ALONG_THE_SURFACE ? std::ceil(chord / SURFACE_PIECE) : 1.0,
                                 std::ceil(strays));
  for (double piece = pieces - 1.0; piece >= 1.0; --piece)
    splitAt(from + (to - from) * piece / pieces, points, leg, fetchOne);
}

/// Keeps a window's leg from or to a point the cut added on the path the host draws: splits it where its
/// acceleration is least, and each piece where its motion turns back, where the host draws the cubic; and along the
/// surface where the host draws that path.
template <typename FetchOne>
void keepDrawnPath(UniqueID_t id, std::vector<DOVeri::PIPlatformPoint>& points, size_t leg, FetchOne fetchOne)
{
  const size_t pieces = splitWhereAccelerationIsLeast(id, points, leg, fetchOne) ? 2 : 1;
  for (size_t piece = leg + pieces; piece-- > leg;)
    splitWhereTheMotionTurnsBack(id, points, piece, fetchOne);
  splitAlongTheSurface(id, points, leg, fetchOne);
}

/// The share of the way from a to b at time t: 0 at or before a, 1 at or after b or when both share a time.
template <typename Point>
double interpolationFactor(const Point& a, const Point& b, double t)
{
  if (t <= a.time)
    return 0.0;
  if (t >= b.time || a.time == b.time)
    return 1.0;
  return (t - a.time) / (b.time - a.time);
}

double linear(double a, double b, double factor)
{
  return a + (b - a) * factor;
}

/// Interpolates an angle along the shorter arc between a and b, as the host's store does between them (`span`,
/// which settles the way round for angles half a turn apart). Where the raw values lie less than half a turn
/// apart this is the plain linear value; otherwise the result is brought into (-pi, pi].
double shorterArc(const kelCore::AngleSpan& span, double a, double b, double factor)
{
  if (std::fabs(b - a) <= kelCore::PI && !kelCore::isHalfTurn(b - a))
    return linear(a, b, factor);
  return kelCore::angFix(span.at(factor), kelCore::EXTENTS_MINUS_PI_TO_PI);
}

DOVeri::PIProjectorPoint interpolate(const DOVeri::PIProjectorPoint& a, const DOVeri::PIProjectorPoint& b, double t)
{
  return DOVeri::PIProjectorPoint(t, linear(a.fov, b.fov, interpolationFactor(a, b, t)));
}

DOVeri::PILaserPoint interpolate(const DOVeri::PILaserPoint& a, const DOVeri::PILaserPoint& b, double t)
{
  const double factor = interpolationFactor(a, b, t);
  DOVeri::PILaserPoint point;
  point.azimuth = shorterArc(kelCore::AngleSpan::heading(a.azimuth, b.azimuth), a.azimuth, b.azimuth, factor);
  point.elevation = linear(a.elevation, b.elevation, factor);
  point.roll = shorterArc(kelCore::AngleSpan::signedAngle(a.roll, b.roll), a.roll, b.roll, factor);
  point.time = t;
  return point;
}

/// The series fetched whole and cut here: projectors and lasers. The point in force at start is carried
/// in: interpolated there between the points around start when `interpolates`, else the point before
/// start. It is dated at start, but for a point dated -1 that does not interpolate, which holds from
/// before all others and is kept as it is. With `interpolates` a point interpolated at end is added.
template <typename Point>
int locallyCutSeries(UniqueID_t id, double start, double end, std::vector<Point>& points, bool interpolates)
{
  points.clear();
  if (DOVeri::getNumberDataPoints(id) <= 0)
    return 0;
  std::vector<Point> all;
  if (DOVeri::getDataPoints(id, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &all) !=
        0 ||
      all.empty())
    return 1;
  const auto first = std::lower_bound(all.begin(), all.end(), start,
                                       [](const Point& point, double time) { return point.time < time; });
  auto stop = first;
  for (; stop != all.end(); ++stop)
  {
    if (stop->time <= end)
      points.push_back(*stop);
    if (stop->time >= end)
      break;
  }
  if (first != all.begin() && (first == all.end() || first->time > start) && !dateAtStart(points, start))
  {
    const Point& before = *std::prev(first);
    if (!interpolates)
      carryIn(before, before.time == -1.0 ? -1.0 : start, points);
    else
      carryIn(first == all.end() ? before : interpolate(before, *first, start), start, points);
  }
  // A window of one instant between two points has its one edge point already.
  if (interpolates && stop != all.end() && stop != all.begin() && stop->time > end &&
      (points.empty() || points.back().time < end) && !dateAtEnd(points, start, end))
    points.push_back(interpolate(*std::prev(stop), *stop, end));
  return 0;
}

/// Appends the step samples of the window: the one in force at start (the last one before it) carried in at
/// `carriedIn` unless a sample lies exactly at start, then every sample from start on.
template <typename Sample>
void appendWithCarriedIn(std::vector<Sample>& samples, double start, double carriedIn, std::vector<Sample>& output)
{
  auto next = samples.begin();
  while (next != samples.end() && timeOf(*next) < start)
    ++next;
  std::vector<Sample> window(next, samples.end());
  if (next != samples.begin() && (next == samples.end() || timeOf(*next) != start))
    carryIn(*std::prev(next), carriedIn, window);
  output.insert(output.end(), window.begin(), window.end());
}

/// The step channels the host reports failure for: `fetch` (query start, end, samples) returns 0 for success.
template <typename Sample, typename Fetch>
int stepChannel(double queryStart, double start, double end, double carriedIn, std::vector<Sample>& output,
                Fetch fetch)
{
  std::vector<Sample> samples;
  if (fetch(queryStart, end, &samples) != 0)
    return 1;
  appendWithCarriedIn(samples, start, carriedIn, output);
  return 0;
}

bool isLaser(DOVeri::PIScenarioObjectType_t kind)
{
  return kind == DOVeri::PI_OBJECT_LASER;
}

/// Whether a generic value set before start is still current at start.
bool aliveAt(const DOVeri::PIGenericDataPoint& point, double start)
{
  return point.expireTime == -1.0 || start < point.time + point.expireTime;
}

/// Walks a table's rows for a window, handing on to a walk's functor first the cells in force at start, column by
/// column (each column's newest cell of the rows up to start: a row that leaves a column empty leaves its value as
/// it was), as one row dated at start when the owner draws its rows there, or else taken into the window's first
/// row after start, where the owner draws its rows again; then the rows after start.
class WindowRows : public PerDataTableRowFunctor
{
public:
  WindowRows(double start, bool drawnAtStart, PerDataTableRowFunctor& functor)
    : start_(start), drawnAtStart_(drawnAtStart), functor_(functor)
  {
  }

  bool operator()(const DataTableRowT& row) override
  {
    if (row.time <= start_ || (held_ && !drawnAtStart_))
    {
      for (const auto& [column, cell] : row.cells)
        if (cell != nullptr)
        {
          inForce_.addCell(column, cell->createCopy());
          held_ = true;
        }
      return row.time <= start_ || handOn_(row.time);
    }
    if (held_ && !handOn_(start_))
      return false;
    return pass_(row);
  }

  /// Hands on what is still held once the window's rows are walked: the cells in force at start when the owner
  /// draws its rows there and no row came after start.
  void finish()
  {
    if (held_ && drawnAtStart_ && !stopped_)
      handOn_(start_);
  }

private:
  bool handOn_(double time)
  {
    std::vector<DataTableRowT> carried;
    carryIn(inForce_, time, carried);
    inForce_.clear();
    held_ = false;
    return pass_(carried.front());
  }

  bool pass_(const DataTableRowT& row)
  {
    stopped_ = !functor_(row);
    return !stopped_;
  }

  const double start_;
  const bool drawnAtStart_;
  PerDataTableRowFunctor& functor_;
  DataTableRowT inForce_;
  bool held_ = false;
  bool stopped_ = false;
};

/// Whether the owner draws its table rows at the time. A custom rendering is drawn from its rows only between the
/// switches the host keeps for it (on at a row, off where the time it is drawn after its last row has run out),
/// and one without switches whenever; every other owner's rows are in force from their time on.
bool drawsRowsAt(UniqueID_t owner, double time)
{
  if (DOVeri::getObjectType(owner) != DOVeri::PI_OBJECT_CUSTOM_RENDERING)
    return true;
  std::vector<std::pair<double, bool>> switches;
  DOVeri::getStates(owner, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &switches);
  if (switches.empty())
    return true;
  const auto after = std::upper_bound(switches.begin(), switches.end(), time,
                                      [](double t, const std::pair<double, bool>& change) { return t < change.first; });
  return after != switches.begin() && std::prev(after)->second;
}

/// The platform's stored point that `method` picks, held at `time` in the inertial frame: a held point stands
/// still on the earth, so it is fetched earth-fixed and taken into the inertial frame at the time it is held
/// to, where the inertial frame has turned against the earth since the point's own time. 0 for success.
int heldInInertialFrame(UniqueID_t id, double time, DOVeri::DOVeriRetrievalMethod_t method,
                        const DOVeri::PICoordReferenceFrame& frame, DOVeri::PIPlatformPoint& point)
{
  DOVeri::PICoordReferenceFrame earthFixed = frame;
  earthFixed.coordSystem = DOVeri::PI_COORDSYS_ECEF;
  if (DOVeri::getDataPoint(id, time, &point, method, earthFixed) != 0)
    return 1;
  const double elapsed = time - point.referenceFrame.referenceTimeECI;
  kelCore::Coordinate held(kelCore::COORD_SYS_ECEF, kelCore::Vec3(point.position.x, point.position.y, point.position.z),
                           elapsed);
  if (DOVeri::isDefined(point.orientation))
    held.setOrientation(point.orientation.x, point.orientation.y, point.orientation.z);
  if (DOVeri::isDefined(point.velocity))
    held.setVelocity(point.velocity.x, point.velocity.y, point.velocity.z);
  kelCore::Coordinate inertial;
  if (kelCore::CoordinateConverter().convert(held, inertial, kelCore::COORD_SYS_ECI) != 0)
    return 1;
  const kelCore::Vec3& position = inertial.position();
  point.position = DOVeri::PIPoint(position[0], position[1], position[2]);
  if (inertial.hasOrientation())
    point.orientation = DOVeri::PIPoint(inertial.orientation()[0], inertial.orientation()[1], inertial.orientation()[2]);
  if (inertial.hasVelocity())
    point.velocity = DOVeri::PIPoint(inertial.velocity()[0], inertial.velocity()[1], inertial.velocity()[2]);
  point.referenceFrame.coordSystem = DOVeri::PI_COORDSYS_ECI;
  return 0;
}

/// How long the host draws a line of bearing after its update: the group's draw seconds, and at most its newest
/// draw-count updates (0: no limit). Where the host does not answer, the values a group's preferences start with.
struct LobPersistence
{
  explicit LobPersistence(UniqueID_t id)
  {
    std::string text;
    if (PIORVANE::getPreference(id, "maxDataSeconds", &text) == 0)
      seconds = parsedOr(text, seconds);
    if (PIORVANE::getPreference(id, "maxDataPoints", &text) == 0)
      updates = static_cast<size_t>(std::max(0.0, parsedOr(text, static_cast<double>(updates))));
  }

  double seconds = 5.0;
  size_t updates = 5;

private:
  static double parsedOr(const std::string& text, double fallback)
  {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && std::isfinite(value) ? value : fallback;
  }
};

/// What the host worked out from the positions at the platform's stored points, velocities and orientations, from the
/// stored point before the window's start to the one after its end.
class WorkedOut
{
public:
  WorkedOut(UniqueID_t id, double start, double end)
    : id_(id), before_(storedTime(id, start, DOVeri::PI_RETRIEVE_PREVIOUS)),
      after_(storedTime(id, end, DOVeri::PI_RETRIEVE_NEXT)),
      marks_(id, before_, after_)
  {
  }

  /// Leaves out the velocity and the orientation of each of the window's points that the host worked out: that of a
  /// stored point marked so, each of those of one time by its own mark, and that of a point the cut added between two
  /// such stored points, the last of its time before it and the first after it. `edges` names the added ones. A
  /// stored point dated at a window's edge a hair beside its own time keeps its mark. An orientation goes only with
  /// the velocity: a file holds a velocity only after angles, and a point with a velocity keeps the angles the host
  /// draws it with.
  void leaveOut(std::vector<DOVeri::PIPlatformPoint>& points, const CutEdges& edges) const
  {
    const size_t last = points.size() - 1;
    const auto added = [&](size_t k) { return (k == 0 && edges.carriedIn) || (k == last && edges.endAdded); };
    // The stored points around an added one: the window's first and last points are the only ones a cut adds.
    const auto storedBefore = [&](size_t k) { return k == 0 || added(k - 1) ? before_ : points[k - 1].time; };
    const auto storedAfter = [&](size_t k) { return k == last || added(k + 1) ? after_ : points[k + 1].time; };
    const std::vector<int> stored = marks_.of(points, PUGetDataPoints::SAME_TIME);
    const auto workedOut = [&](size_t k, int value) {
      if (!added(k))
        return (stored[k] & value) != 0;
      return (marks_.at(storedBefore(k), PUWorkedOutMarks::LAST, PUGetDataPoints::SAME_TIME) & value) != 0 &&
             (marks_.at(storedAfter(k), 0, PUGetDataPoints::SAME_TIME) & value) != 0;
    };
    for (size_t k = 0; k <= last; ++k)
    {
      if (!workedOut(k, DOVeri::WORKED_OUT_VELOCITY) || (k == 1 && endsACubicFromTheStart(points, edges)))
        continue;
      points[k].velocity = DOVeri::PI_INVALID_POINT;
      if (workedOut(k, DOVeri::WORKED_OUT_ORIENTATION))
        points[k].orientation = DOVeri::PI_INVALID_POINT;
    }
  }

  /// The window's legs between two of its stored points (each by its first point's index, in order) that the host
  /// heads along their path, into an orientation it worked out at the leg's end where that end keeps a velocity it was
  /// given that moves it: the file gives both ends angles, and a read-back blends those over the leg.
  std::vector<size_t> legsHeadedAlongThePath(const std::vector<DOVeri::PIPlatformPoint>& points,
                                             const CutEdges& edges) const
  {
    const std::vector<int> stored = marks_.of(points, PUGetDataPoints::SAME_TIME);
    std::vector<size_t> legs;
    const size_t first = edges.carriedIn ? 1 : 0;
    const size_t last = points.size() - (edges.endAdded ? 2 : 1);
    for (size_t k = first; k < last; ++k)
    {
      const DOVeri::PIPlatformPoint& end = points[k + 1];
      if ((stored[k + 1] & DOVeri::WORKED_OUT_ORIENTATION) != 0 && DOVeri::isDefined(end.velocity) &&
          !kelCore::Standing::restsByItsVelocity(true, kelCore::Vec3(end.velocity.x, end.velocity.y, end.velocity.z)))
        legs.push_back(k);
    }
    return legs;
  }

  /// Whether the window's first stored point ends the leg from a point the cut added inside it, with the velocity the
  /// host draws there, that the host draws on the cubic from the stored point before the window into the velocity it
  /// worked out at the stored one: a read-back would work that velocity out again from the added point instead, whose
  /// chord differs from the leg's over a long one (a centimetre off over a pause of twenty minutes), so the point keeps
  /// it, and its orientation with it.
  bool endsACubicFromTheStart(const std::vector<DOVeri::PIPlatformPoint>& points, const CutEdges& edges) const
  {
    if (!edges.carriedIn || points.size() < 2 || (edges.endAdded && points.size() == 2) ||
        !DOVeri::isDefined(points[0].velocity))
      return false;
    const std::optional<Motion> earlier = earthFixedMotion(id_, points[0].time, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE);
    const std::optional<Motion> later = earthFixedMotion(id_, points[1].time, DOVeri::PI_RETRIEVE_NEXT_INCLUSIVE);
    return earlier && later && velocitiesAgree(*earlier, *later);
  }

  /// Whether the host draws the window's leg from point k to the next with velocities it worked out.
  static bool drawnFromPositions(const std::vector<DOVeri::PIPlatformPoint>& points, size_t k)
  {
    return !DOVeri::isDefined(points[k].velocity) && !DOVeri::isDefined(points[k + 1].velocity);
  }

private:
  /// The time of the platform's stored point found from the time by the method; the time itself where none is.
  static double storedTime(UniqueID_t id, double time, DOVeri::DOVeriRetrievalMethod_t method)
  {
    DOVeri::PIPlatformPoint stored;
    return DOVeri::getDataPoint(id, time, &stored, method, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)) == 0
      ? stored.time : time;
  }

  const UniqueID_t id_;
  const double before_;
  const double after_;
  const PUWorkedOutMarks marks_;
};

}

int PUGetDataPoints::platform(UniqueID_t id, double start, double end, std::vector<DOVeri::PIPlatformPoint>& points,
                              DOVeri::PICoordReferenceFrame frame)
{
  const auto fetchOne = [&](double time, DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PIPlatformPoint& point) {
    if (method == DOVeri::PI_RETRIEVE_INTERPOLATE || frame.coordSystem != DOVeri::PI_COORDSYS_ECI)
      return DOVeri::getDataPoint(id, time, &point, method, frame);
    return heldInInertialFrame(id, time, method, frame, point);
  };
  CutEdges edges;
  const int result = hostCutSeries(
    id, start, end, points, true, DOVeri::getPlatformInterpolate,
    [&](double from, double to, std::vector<DOVeri::PIPlatformPoint>& out) {
      return DOVeri::getDataPoints(id, from, to, &out, frame);
    },
    fetchOne, &edges);
  if (result != 0 || points.size() < 2)
    return result;
  // A velocity or an orientation the host worked out from the positions is left out, as the file that gave the
  // positions left it out: the read-back works it out again and draws each leg between two such points as the host
  // does, along the surface with the leg's own velocity and heading, where written it would draw them as given
  // values, blended over each leg. Points all at one time have no leg to work them out from: they keep those the
  // host shows.
  // A window within one leg has one leg, from the point at start to the one at end.
  const bool oneLeg = points.size() == 2;
  if (points.back().time > points.front().time)
  {
    const WorkedOut workedOut(id, start, end);
    workedOut.leaveOut(points, edges);
    // A long leg that the host heads along its path between angles written at its ends is split along the surface as
    // well, so that the read-back blends the angles over pieces short enough to follow the heading's turn along the
    // great circle (half a degree off midway over 4 000 km).
    const std::vector<size_t> headed = workedOut.legsHeadedAlongThePath(points, edges);
    for (auto leg = headed.rbegin(); leg != headed.rend(); ++leg)
      splitAlongTheSurface(id, points, *leg, fetchOne);
  }
  if (edges.carriedIn && !WorkedOut::drawnFromPositions(points, 0))
    keepDrawnPath(id, points, 0, fetchOne);
  if (edges.endAdded && !(edges.carriedIn && oneLeg) && !WorkedOut::drawnFromPositions(points, points.size() - 2))
    keepDrawnPath(id, points, points.size() - 2, fetchOne);
  return 0;
}

int PUGetDataPoints::beam(UniqueID_t id, double start, double end, std::vector<DOVeri::PIBeamPoint>& points)
{
  return hostCutSeries(
    id, start, end, points, false, DOVeri::getBeamInterpolatePosition,
    [&](double from, double to, std::vector<DOVeri::PIBeamPoint>& out) {
      return DOVeri::getDataPoints(id, from, to, &out);
    },
    [&](double time, DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PIBeamPoint& point) {
      return DOVeri::getDataPoint(id, time, &point, method);
    });
}

int PUGetDataPoints::gate(UniqueID_t id, double start, double end, std::vector<DOVeri::PIGatePoint>& points)
{
  return hostCutSeries(
    id, start, end, points, false, DOVeri::getGateInterpolatePosition,
    [&](double from, double to, std::vector<DOVeri::PIGatePoint>& out) {
      return DOVeri::getDataPoints(id, from, to, &out);
    },
    [&](double time, DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PIGatePoint& point) {
      return DOVeri::getDataPoint(id, time, &point, method);
    });
}

int PUGetDataPoints::projector(UniqueID_t id, double start, double end, std::vector<DOVeri::PIProjectorPoint>& points)
{
  return locallyCutSeries(id, start, end, points, DOVeri::getProjectorInterpolateFov(id));
}

int PUGetDataPoints::laser(UniqueID_t id, double start, double end, std::vector<DOVeri::PILaserPoint>& points)
{
  // A laser has no interpolation setting of its own and always interpolates.
  return locallyCutSeries(id, start, end, points, true);
}

int PUGetDataPoints::laserOffset(UniqueID_t id, double start, double end, std::vector<DOVeri::PILaserOffset>& offsets)
{
  return stepChannel(-1.0, start, end, -1.0, offsets, [&](double from, double to, std::vector<DOVeri::PILaserOffset>* out) {
    return DOVeri::getLaserOffsets(id, from, to, out);
  });
}

int PUGetDataPoints::lobDrawStyle(UniqueID_t id, double start, double end, std::vector<DOVeri::PILobDrawStyle>& styles)
{
  return stepChannel(0.0, start, end, start, styles, [&](double from, double to, std::vector<DOVeri::PILobDrawStyle>* out) {
    return DOVeri::getLobDrawStyles(id, from, to, out);
  });
}

int PUGetDataPoints::laserMaxRange(UniqueID_t id, double start, double end,
                                   std::vector<std::pair<double, double>>& ranges)
{
  return stepChannel(-1.0, start, end, -1.0, ranges,
                     [&](double from, double to, std::vector<std::pair<double, double>>* out) {
                       return DOVeri::getLaserMaxRange(id, from, to, out);
                     });
}

int PUGetDataPoints::laserWidth(UniqueID_t id, double start, double end, std::vector<std::pair<double, int>>& widths)
{
  return stepChannel(-1.0, start, end, -1.0, widths, [&](double from, double to, std::vector<std::pair<double, int>>* out) {
    return DOVeri::getLaserWidths(id, from, to, out);
  });
}

int PUGetDataPoints::colors(DOVeri::PIScenarioObjectType_t kind, UniqueID_t id, double start, double end,
                            std::vector<std::pair<double, PIColor_t>>& colors)
{
  std::vector<std::pair<double, PIColor_t>> samples;
  DOVeri::getColors(id, isLaser(kind) ? -1.0 : 0.0, end, &samples);
  appendWithCarriedIn(samples, start, isLaser(kind) ? -1.0 : start, colors);
  return 0;
}

int PUGetDataPoints::states(DOVeri::PIScenarioObjectType_t kind, UniqueID_t id, double start, double end,
                            std::vector<std::pair<double, bool>>& states)
{
  std::vector<std::pair<double, bool>> samples;
  DOVeri::getStates(id, isLaser(kind) ? -1.0 : 0.0, end, &samples);
  appendWithCarriedIn(samples, start, isLaser(kind) ? -1.0 : start, states);
  return 0;
}

int PUGetDataPoints::targets(UniqueID_t id, double start, double end,
                             std::vector<std::pair<double, UniqueID_t>>& targets)
{
  std::vector<std::pair<double, UniqueID_t>> samples;
  DOVeri::getTargets(id, 0.0, end, &samples);
  appendWithCarriedIn(samples, start, start, targets);
  return 0;
}

int PUGetDataPoints::lob(UniqueID_t id, double start, double end, std::vector<DOVeri::PILobPoint>& points)
{
  points.clear();
  const LobPersistence persistence(id);
  std::vector<DOVeri::PILobPoint> drawn;
  if (DOVeri::getDataPoints(id, start - persistence.seconds, start, &drawn) != 0 ||
      DOVeri::getDataPoints(id, start, end, &points) != 0)
  {
    points.clear();
    return 1;
  }
  // The host holds each line as an update of its own, and draws at start the newest of them back to its draw
  // seconds, at most its draw count of them, those at start (already in the window) among them: newest first, so
  // that of lines given at one time the last given is drawn first. Those before start are carried in dated at
  // start, before the lines at start and in the order the host holds them, so that the read-back draws them there
  // in the order the host does.
  const size_t kept = persistence.updates > 0 ? std::min(drawn.size(), persistence.updates) : drawn.size();
  for (auto line = drawn.rbegin(); line != drawn.rbegin() + static_cast<std::ptrdiff_t>(kept); ++line)
    if (line->time < start)
      carryIn(*line, start, points);
  return 0;
}

int PUGetDataPoints::dataTableRows(UniqueID_t owner, DataTableId_t table, double start, double end,
                                   PerDataTableRowFunctor& functor)
{
  // The host walks from the first row where a bound is negative.
  const double OPEN = -1.0;
  WindowRows rows(start, drawsRowsAt(owner, start), functor);
  if (DOVeri::forEachDataTableRow(table, OPEN, end, &rows) != 1)
    return 1;
  rows.finish();
  return 0;
}

int PUGetDataPoints::categoryData(UniqueID_t id, double start, double end,
                                  std::vector<DOVeri::PICategoryDataPoint>& points)
{
  std::vector<DOVeri::PICategoryDataPoint> samples;
  if (DOVeri::retrieveAllCategoryData(id, &samples) < 1)
    return 1;
  std::stable_sort(samples.begin(), samples.end(), compareAsTimeCategory);
  std::map<std::string, DOVeri::PICategoryDataPoint> initial;
  for (const DOVeri::PICategoryDataPoint& sample : samples)
  {
    if (sample.time == -1.0)
      points.push_back(sample);
    else if (sample.time < start)
      initial[sample.category] = sample;
    else if (sample.time == start)
    {
      initial.erase(sample.category);
      points.push_back(sample);
    }
    else
    {
      if (sample.time > end)
        break;
      carryInByKey(initial, start, points);
      points.push_back(sample);
    }
  }
  carryInByKey(initial, start, points);
  return 0;
}

int PUGetDataPoints::genericData(UniqueID_t id, double start, double end,
                                 std::vector<DOVeri::PIGenericDataPoint>& points)
{
  std::vector<DOVeri::PIGenericDataPoint> samples;
  if (DOVeri::getDataPoints(id, &samples) != 0)
    return 1;
  std::stable_sort(samples.begin(), samples.end(), compareAsTimeGeneric);
  std::map<std::string, DOVeri::PIGenericDataPoint> initial;
  for (const DOVeri::PIGenericDataPoint& sample : samples)
  {
    if (sample.time < start)
    {
      // The newest value of a tag is the one shown; where it has expired by start the tag shows nothing, and
      // the value it replaced is not shown again.
      if (aliveAt(sample, start))
        initial[sample.tag] = sample;
      else
        initial.erase(sample.tag);
    }
    else if (sample.time == start)
    {
      initial.erase(sample.tag);
      points.push_back(sample);
    }
    else
    {
      if (sample.time > end)
        break;
      carryInByKey(initial, start, points);
      points.push_back(sample);
    }
  }
  carryInByKey(initial, start, points);
  return 0;
}

bool PUGetDataPoints::compareAsTimeCategory(const DOVeri::PICategoryDataPoint& first,
                                            const DOVeri::PICategoryDataPoint& second)
{
  return first.time < second.time;
}

bool PUGetDataPoints::compareAsTimeGeneric(const DOVeri::PIGenericDataPoint& first,
                                           const DOVeri::PIGenericDataPoint& second)
{
  return first.time < second.time;
}
