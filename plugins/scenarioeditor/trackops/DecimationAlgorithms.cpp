/*
 * Chooses which points of a track survive, by count, time, angle, distance or area. The base class
 * calls execute_ with the time-ordered points and an empty output, and uses algoSuffix_ to name
 * the copy when the source keeps its call sign. A non-zero result makes the base class undo the
 * copy. The algorithms pick points from the input, except that time decimation with interpolation
 * builds new ones at regular times. Parameters are set beforehand and are not changed by a run, so
 * one object can thin several platforms.
 */
#include "plugins/scenarioeditor/trackops/DecimationAlgorithms.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"
#include "kelData/LinearInterpolator.h"
#include "kelData/MemoryDataSlice.h"
#include "kelData/kelData.pb.h"
#include "kelNotify/Notify.h"
#include "plugins/common/pluginutils/PUCullAngleDecimation.h"

namespace QtSep
{

namespace
{

using Points = std::vector<DOVeri::PIPlatformPoint>;

/// Whether all three components are finite and set.
bool isSet(const DOVeri::PIPoint& point)
{
  // Both tests are needed: the marker for an unset value is an ordinary number to compare with,
  // while NaN and the infinities are caught by isfinite.
  for (double value : {point.x, point.y, point.z})
    if (value == DOVeri::PI_INVALID_DOUBLE || !std::isfinite(value))
      return false;
  return true;
}

/// Whether none of the three floats holds the update's unset marker.
bool isSet(float a, float b, float c)
{
  // One unset component is enough to treat the whole triple as unset, so no half-filled
  // orientation or velocity gets through.
  return a != FLT_MAX && b != FLT_MAX && c != FLT_MAX;
}

}

// By point

void ByPointDecimation::setKeepEveryNumPoints(unsigned long keepEvery)
{
  // No count keeps every 0th point: the nearest, every point, leaves the decimated copy the whole track, which the
  // user hears of.
  if (keepEvery == 0)
    kelNotify::notify(kelNotify::NOTIFY_WARN)
      << "A decimation cannot keep every 0th point: it keeps every point, and the decimated copy holds the whole "
         "track.\n";
  // execute_ steps its loop by this value and divides by it. A zero would make the loop endless
  // and the remainder undefined, so at least 1 is stored.
  keepEvery_ = keepEvery == 0 ? 1 : keepEvery;
}

std::string ByPointDecimation::auditText(const std::string& name) const
{
  // For a platform Alpha and a count of 10 this gives "Pnts: Alpha (10p)".
  return "Pnts: " + cleanName_(name) + " (" + std::to_string(keepEvery_) + "p)";
}

std::string ByPointDecimation::algoSuffix_() const
{
  return " (Pnt " + std::to_string(keepEvery_) + ")";
}

int ByPointDecimation::execute_(const Points& input, Points& output)
{
  if (input.empty())
    return 1;
  for (size_t i = 0; i < input.size(); i += keepEvery_)
    output.push_back(input[i]);
  // The last index is a multiple of the step exactly when the loop has already kept that point.
  // With 25 points and a step of 10 the loop keeps 0, 10 and 20, and 24 is added here; with 21
  // points index 20 is already in and nothing is added twice.
  if ((input.size() - 1) % keepEvery_ != 0 && keepLastPoint_)
    output.push_back(input.back());
  return 0;
}

// By time

std::string ByTimeDecimation::auditText(const std::string& name) const
{
  return (interpolate_ ? " Time Interpolate: " : " Time: ") + cleanName_(name) + " (" + formatValue_(interval_) +
         "s)";
}

std::string ByTimeDecimation::algoSuffix_() const
{
  return (interpolate_ ? " (TimeInterp " : " (Time ") + formatValue_(interval_) + ")";
}

int ByTimeDecimation::execute_(const Points& input, Points& output)
{
  if (input.empty())
    return 1;
  return interpolate_ ? executeInterpolate_(input, output) : executeWithoutInterpolate_(input, output);
}

int ByTimeDecimation::executeWithoutInterpolate_(const Points& input, Points& output) const
{
  // The lowest double lets the first point pass whatever its time, negative times included.
  double nextAllowed = std::numeric_limits<double>::lowest();
  bool lastKept = false;
  for (const DOVeri::PIPlatformPoint& point : input)
  {
    // A time that is not a number fails the comparison and is never kept.
    lastKept = point.time >= nextAllowed;
    if (lastKept)
    {
      output.push_back(point);
      // Counted from the time of the point kept, not from a fixed grid. With an interval of 10 and
      // times 0, 4, 11, 19 and 21, the points at 0, 11 and 21 are kept, since the one at 11 moves
      // the next allowed time to 21.
      nextAllowed = point.time + interval_;
    }
  }
  // After the loop the flag speaks for the final point alone, so that point is added only if the
  // loop passed it over.
  if (!lastKept && keepLastPoint_)
    output.push_back(input.back());
  return 0;
}

int ByTimeDecimation::executeInterpolate_(const Points& input, Points& output) const
{
  // The sampling loop advances by the interval and would never reach its end with a step of zero
  // or less.
  if (interval_ <= 0.0)
    return 1;
  kelData::MemoryDataSlice<kelData::PlatformUpdate> slice;
  double startTime = 0.0;
  double endTime = 0.0;
  for (const DOVeri::PIPlatformPoint& point : input)
  {
    // A point without a usable position cannot be interpolated. It is left out of the slice and
    // does not stretch the time range either.
    if (!isSet(point.position))
      continue;
    auto* update = new kelData::PlatformUpdate;
    convert_(point, *update);
    // An empty slice means this is the first usable point, which sets both ends of the range. The
    // insert has to follow these two lines, or the 0.0 placeholders would enter the minimum and
    // maximum.
    startTime = slice.numItems() == 0 ? point.time : std::min(startTime, point.time);
    endTime = slice.numItems() == 0 ? point.time : std::max(endTime, point.time);
    slice.insert(update);
  }
  if (slice.numItems() == 0)
    return 1;

  kelData::LinearInterpolator interpolator;
  // For a track from 0 to 25 seconds and an interval of 10 the samples fall at 0, 10 and 20. The
  // end time is included when a step lands on it.
  for (double t = startTime; t <= endTime; t += interval_)
  {
    slice.update(t, &interpolator);
    const kelData::PlatformUpdate* current = slice.current();
    if (!current)
      continue;
    DOVeri::PIPlatformPoint point;
    convert_(*current, point);
    output.push_back(point);
  }
  if (output.empty())
    return 1;
  // In that example the last sample is at 20, so the original last point is added behind it,
  // uninterpolated.
  if (output.back().time != endTime && keepLastPoint_)
    output.push_back(input.back());
  return 0;
}

void ByTimeDecimation::convert_(const DOVeri::PIPlatformPoint& point, kelData::PlatformUpdate& update) const
{
  update.set_time(point.time);
  update.set_x(point.position.x);
  update.set_y(point.position.y);
  update.set_z(point.position.z);
  // An incomplete orientation is not written to the update, and the conversion back then finds it
  // unset. Velocity is handled the same way. Both are narrowed to float here, so interpolated
  // points carry them with float precision.
  if (isSet(point.orientation))
  {
    update.set_psi(static_cast<float>(point.orientation.x));
    update.set_theta(static_cast<float>(point.orientation.y));
    update.set_phi(static_cast<float>(point.orientation.z));
  }
  if (isSet(point.velocity))
  {
    update.set_vx(static_cast<float>(point.velocity.x));
    update.set_vy(static_cast<float>(point.velocity.y));
    update.set_vz(static_cast<float>(point.velocity.z));
  }
}

void ByTimeDecimation::convert_(const kelData::PlatformUpdate& update, DOVeri::PIPlatformPoint& point) const
{
  // Everything starts out invalid, so whatever the update does not supply stays marked as unset
  // instead of reading as zero. The frame is then stated as earth-centred, the one the input
  // positions are in.
  point = DOVeri::PIPlatformPoint(DOVeri::PI_INVALID_DOUBLE);
  point.referenceFrame.coordSystem = DOVeri::PI_COORDSYS_ECEF;
  point.time = update.time();
  point.position = DOVeri::PIPoint(update.x(), update.y(), update.z());
  if (isSet(update.psi(), update.theta(), update.phi()))
    point.orientation = DOVeri::PIPoint(update.psi(), update.theta(), update.phi());
  if (isSet(update.vx(), update.vy(), update.vz()))
    point.velocity = DOVeri::PIPoint(update.vx(), update.vy(), update.vz());
}

// By angle

std::string CullAngleDecimation::auditText(const std::string& name) const
{
  // The angle is stored in radians and shown in degrees. Six significant digits hide the rounding
  // of the two conversions, so 0.1 entered in the dialog reads 0.1 again.
  return " Angle: " + cleanName_(name) + " (" + formatValue_(cullAngle_ * kelCore::RAD2DEG) + "d)";
}

std::string CullAngleDecimation::algoSuffix_() const
{
  return " (Ang " + formatValue_(cullAngle_ * kelCore::RAD2DEG) + ")";
}

int CullAngleDecimation::execute_(const Points& input, Points& output)
{
  // The thinning wraps the angle into [-pi, pi] and takes its magnitude as the tolerance.
  PUCullAngleDecimation thinning(cullAngle_, keepLastPoint_);
  return thinning.execute(input, output);
}

// By distance

std::string DistanceDecimation::auditText(const std::string& name) const
{
  return " Dist: " + cleanName_(name) + " (" + formatValue_(distance_) + "m)";
}

std::string DistanceDecimation::algoSuffix_() const
{
  return " (Dist " + formatValue_(distance_) + "m)";
}

int DistanceDecimation::execute_(const Points& input, Points& output)
{
  // Appending to the vector being read would change its size and could move its storage during the
  // loop.
  if (&input == &output)
    return 1;
  // There is no inner point to drop. An empty track also ends here with success, which keeps the
  // front() call below valid.
  if (input.size() <= 2)
  {
    output = input;
    return 0;
  }
  output.push_back(input.front());
  double travelled = 0.0;
  for (size_t i = 1; i < input.size(); ++i)
  {
    // Adds up the legs between neighbouring input points, dropped ones included, so a curved path
    // counts with its full length and not as the straight line from the last kept point.
    travelled += kelCore::v3Length(pointToVec_(input[i].position) - pointToVec_(input[i - 1].position));
    if (travelled >= distance_)
    {
      output.push_back(input[i]);
      // The excess is not carried over. With a distance of 1000 and legs of 400, the sum reaches
      // 1200 at the third point after the start; that point is kept and the count begins again at
      // 0, not at 200.
      travelled = 0.0;
    }
  }
  // Compared by time, so a last point that shares its time with the last kept one is not added.
  // The base class brings back every source point at a kept time anyway.
  if (input.back().time != output.back().time && keepLastPoint_)
    output.push_back(input.back());
  return 0;
}

// By area

std::string VisvalingamDecimation::auditText(const std::string& name) const
{
  return "Area: " + cleanName_(name) + " (" + std::to_string(percentage_()) + "%)";
}

std::string VisvalingamDecimation::algoSuffix_() const
{
  return " (Percentage " + std::to_string(percentage_()) + ")";
}

int VisvalingamDecimation::percentage_() const
{
  return static_cast<int>(100.0 * fraction_);
}

}
