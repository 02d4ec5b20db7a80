/*
 * Normalizes, interpolates and writes the time-tagged states of platforms, beams, gates and
 * bearings. Setters and constructors wrap angles before storing them, so the interpolators start
 * from values in known ranges and hand their results back through the same setters. An
 * interpolator turns the time into a fraction between two states and applies it to each quantity,
 * with angles taking the short way round. On output, beams, gates and bearings pass their stored
 * values straight to the ASI line writers, while a platform state first goes through datum and,
 * where needed, coordinate conversion on local copies.
 */
#include "plugins/filereader/scenario/MotionStateUD.h"

#include <cmath>
#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/support/SdkAdapter.h"
#include "utils/asilines/AsiBeamLines.h"
#include "utils/asilines/AsiEntityLines.h"
#include "utils/asilines/AsiGateLines.h"
#include "utils/asilines/AsiPlatformLines.h"
#include "core/time/Angle.h"

namespace
{

// An angle of -0.1 comes back as about 6.183.
double azimuthLike(double angle)
{
  return kelCore::angFix(angle, kelCore::EXTENTS_ZERO_TO_TWO_PI);
}

double signedAngle(double angle)
{
  return kelCore::angFix(angle, kelCore::EXTENTS_MINUS_PI_TO_PI);
}

// The fraction is not clamped: 0 gives `from`, 1 gives `to`, and a value outside that range
// extrapolates.
double linear(double f, double from, double to)
{
  return from + f * (to - from);
}

/// One orientation angle the short way round, both ends taken in [0, 2pi).
double orientationAngle(double f, double a, double b)
{
  // Pitch and roll arrive signed, so both ends are brought to one range first. Halfway from -0.1
  // to 0.1 becomes 6.183 to 0.1, a difference of -6.083; the last branch adds half of 0.2 and
  // gives about 6.283, which the setter wraps back to about 0.
  a = azimuthLike(a);
  b = azimuthLike(b);
  const double d = b - a;
  if (d == 0.0)
    return a;
  // An exact half turn is left to the branches below, which lead through 3pi/2 in both directions:
  // 0 to pi runs downwards, pi to 0 upwards. checkZeroCrossing instead takes a half turn directly,
  // so the two are not interchangeable.
  if (std::fabs(d) < kelCore::PI)
    return a + f * d;
  if (d >= kelCore::PI)
    return a - f * (kelCore::TWO_PI - d);
  return a + f * (d + kelCore::TWO_PI);
}

}

MotionStateUD::MotionStateUD(double time, const double* lla, const double* orientation) : BaseMotionStateUD(time)
{
  if (lla)
    SetLLA(lla[0], lla[1], lla[2]);
  if (orientation)
    SetOrientation(orientation[0], orientation[1], orientation[2]);
}

// Written by hand because the unique_ptr member cannot be copied. The other members already hold
// their in-class defaults when the assignment runs.
MotionStateUD::MotionStateUD(const MotionStateUD& other) : BaseMotionStateUD(other.time)
{
  *this = other;
}

MotionStateUD& MotionStateUD::operator=(const MotionStateUD& other)
{
  if (this == &other)
    return *this;
  time = other.time;
  lla_ = other.lla_;
  orientation_ = other.orientation_;
  velocity_ = other.velocity_;
  velocityGiven_ = other.velocityGiven_;
  orientationGiven_ = other.orientationGiven_;
  // Copies the values into an array of this state's own; a source without acceleration also clears
  // one left over here.
  setAcceleration(other.acceleration());
  return *this;
}

void MotionStateUD::Save(std::ostream& stream, const DataFormatUD* format, ScenarioUD* scenario, uint64_t entityId,
  double eciReferenceTime, int positionOnly) const
{
  if (!format)
    return;
  double position[3] = {lla_[0], lla_[1], lla_[2]};
  double orientation[3] = {orientation_[0], orientation_[1], orientation_[2]};
  // Without a scenario there is nothing to convert the datums with, so yaw and altitude go on as
  // stored.
  if (format->coordSystem != UTILS::CS_ECEF && format->coordSystem != UTILS::CS_ECI && scenario)
  {
    // A static state's -1 is no usable date, so the beginning of the save window dates the datum
    // conversions.
    const double datumTime = time <= -1.0 ? format->saveBgn : time;
    // Both conversions read the stored members and write to the local copies, so neither sees the
    // other's result and the state itself stays unchanged.
    orientation[0] = scenario->convertMagneticDatum(lla_[0], lla_[1], lla_[2], datumTime, format->referenceYear,
      orientation_[0], format->coordSystem, kelCore::MAGVAR_TRUE, format->magneticVariance,
      format->magneticVarianceValue);
    position[2] = scenario->convertVerticalDatum(lla_[0], lla_[1], lla_[2], datumTime, format->referenceYear,
      format->coordSystem, kelCore::VERTDATUM_WGS84, format->verticalDatum, format->verticalDatumValue);
  }
  // Stored values are already geodetic, so velocity goes out untouched and a missing acceleration
  // stays a null pointer.
  if (format->coordSystem == UTILS::CS_LLA)
  {
    saveASIPlatformData(stream, entityId, time, position, orientation, velocity_.data(), acceleration(),
      format->degreeAngles, true, format->timeFormat, format->referenceYear, format->separator, positionOnly);
    return;
  }
  // Only exactly -1 in all three components counts as no velocity here; a vector with one or two
  // components at -1 is converted like any other.
  const bool noVelocity = velocity_[0] == -1.0 && velocity_[1] == -1.0 && velocity_[2] == -1.0;
  const kelCore::Vec3 velocity = noVelocity ? kelCore::Vec3() : kelCore::Vec3(velocity_[0], velocity_[1], velocity_[2]);
  const double* a = acceleration();
  // The conversion takes elapsed time since the ECI reference: a state at 100 with a reference of
  // 40 gives 60. A negative, static time gives 0 instead of a large negative offset.
  const kelCore::Coordinate geodetic(kelCore::COORD_SYS_LLA, kelCore::Vec3(position[0], position[1], position[2]),
    kelCore::Vec3(orientation[0], orientation[1], orientation[2]), velocity,
    a ? kelCore::Vec3(a[0], a[1], a[2]) : kelCore::Vec3(), time < 0.0 ? 0.0 : time - eciReferenceTime);
  kelCore::Coordinate converted;
  format->refOrigin.convert(geodetic, converted, sdkAdapter::toCoordinateSystem(format->coordSystem));
  const double outPosition[] = {converted.position()[0], converted.position()[1], converted.position()[2]};
  const double outOrientation[] = {converted.orientation()[0], converted.orientation()[1], converted.orientation()[2]};
  const double outVelocity[] = {converted.velocity()[0], converted.velocity()[1], converted.velocity()[2]};
  const double outAcceleration[] = {
    converted.acceleration()[0], converted.acceleration()[1], converted.acceleration()[2]};
  // A state without velocity is converted with a zero one but written without one, as in LLA, so
  // that it is not read back as a given velocity.
  saveASIPlatformData(stream, entityId, time, outPosition, outOrientation, noVelocity ? velocity_.data() : outVelocity,
    outAcceleration, format->degreeAngles, false, format->timeFormat, format->referenceYear, format->separator,
    positionOnly);
}

// A longitude of 3.5 is stored as about -2.783.
void MotionStateUD::SetLLA(double latitude, double longitude, double altitude)
{
  lla_ = {signedAngle(latitude), signedAngle(longitude), altitude};
}

void MotionStateUD::SetYaw(double yaw)
{
  orientation_[0] = azimuthLike(yaw);
}

void MotionStateUD::SetPitch(double pitch)
{
  orientation_[1] = signedAngle(pitch);
}

void MotionStateUD::SetRoll(double roll)
{
  orientation_[2] = signedAngle(roll);
}

void MotionStateUD::SetOrientation(double yaw, double pitch, double roll)
{
  SetYaw(yaw);
  SetPitch(pitch);
  SetRoll(roll);
}

double MotionStateUD::Speed() const
{
  return std::sqrt(velocity_[0] * velocity_[0] + velocity_[1] * velocity_[1] + velocity_[2] * velocity_[2]);
}

// Uses the orientation at the moment of the call, so yaw and pitch must be set first; turning the
// state later does not turn its velocity. Speed 10 with yaw pi/2 and pitch 0 gives 10 east and
// practically 0 north and up. Speed 0 still counts as a given velocity.
void MotionStateUD::SetSpeed(double speed)
{
  if (speed < 0.0)
    return;
  const double yaw = orientation_[0];
  const double pitch = orientation_[1];
  velocity_ = {speed * std::sin(yaw) * std::cos(pitch), speed * std::cos(yaw) * std::cos(pitch),
    speed * std::sin(pitch)};
  velocityGiven_ = true;
}

void MotionStateUD::setVelocity(double east, double north, double up)
{
  velocity_ = {east, north, up};
  velocityGiven_ = true;
}

void MotionStateUD::setAcceleration(const double* acceleration)
{
  if (!acceleration)
  {
    acceleration_.reset();
    return;
  }
  // An existing array is overwritten in place, so a pointer from acceleration() stays valid but
  // shows the new values; only the null case above frees it.
  if (!acceleration_)
    acceleration_ = std::make_unique<std::array<double, 3>>();
  *acceleration_ = {acceleration[0], acceleration[1], acceleration[2]};
}

BeamStateUD::BeamStateUD(double time, double range, double azimuth, double elevation) : BaseMotionStateUD(time)
{
  SetRAE(range, azimuth, elevation);
}

// The scenario, ECI reference time and position flag are unused, since beam values need no
// conversion here. The line writer takes azimuth, elevation, range, whereas SetRAE takes range
// first.
void BeamStateUD::Save(std::ostream& stream, const DataFormatUD* format, ScenarioUD*, uint64_t entityId, double,
  int) const
{
  if (format)
    saveASIBeamData(stream, entityId, time, azimuth_, elevation_, range_, format->degreeAngles, format->timeFormat,
      format->referenceYear, format->separator);
}

void BeamStateUD::SetRAE(double range, double azimuth, double elevation)
{
  range_ = range;
  azimuth_ = azimuthLike(azimuth);
  elevation_ = signedAngle(elevation);
}

// Only the angles go through setters; ranges, width and height are public and stored unchecked, so
// a negative width or height keeps its meaning of none.
GateStateUD::GateStateUD(double time, double minRange, double maxRange, double centroid, double width, double height,
  double azimuth, double elevation)
  : BaseMotionStateUD(time), minRange(minRange), maxRange(maxRange), centroid(centroid), width(width), height(height)
{
  SetAzimuth(azimuth);
  SetElevation(elevation);
}

void GateStateUD::Save(std::ostream& stream, const DataFormatUD* format, ScenarioUD*, uint64_t entityId, double,
  int) const
{
  // Width and height come before the ranges in this call, unlike in the constructor.
  if (format)
    saveASIGateData(stream, entityId, time, azimuth_, elevation_, width, height, minRange, maxRange, centroid,
      format->degreeAngles, format->timeFormat, format->referenceYear, format->separator);
}

void GateStateUD::SetAzimuth(double azimuth)
{
  azimuth_ = azimuthLike(azimuth);
}

void GateStateUD::SetElevation(double elevation)
{
  elevation_ = signedAngle(elevation);
}

LOBStateUD::LOBStateUD(double time, double range, double azimuth, double elevation) : BaseMotionStateUD(time)
{
  setRae(range, azimuth, elevation);
}

void LOBStateUD::Save(std::ostream& stream, const DataFormatUD* format, ScenarioUD*, uint64_t entityId, double,
  int) const
{
  // As for beams, the range goes last here but first in setRae; all are plain doubles, so a swap
  // would compile.
  if (format)
    saveASILOBData(stream, entityId, time, azimuth_, elevation_, range_, format->degreeAngles, format->timeFormat,
      format->referenceYear, format->separator);
}

void LOBStateUD::setRae(double range, double azimuth, double elevation)
{
  range_ = range;
  azimuth_ = azimuthLike(azimuth);
  elevation_ = signedAngle(elevation);
}

// The target angle comes before the starting one, the reverse of linear. From 6.2 to 0.1 the
// difference is -6.1, so the last branch runs: halfway is 6.2 + 0.5 * 0.183, about 6.292, which
// the receiving setter wraps to about 0.008.
double checkZeroCrossing(double f, double to, double from)
{
  const double d = to - from;
  if (std::fabs(d) <= kelCore::PI)
    return from + f * d;
  if (to > from)
  {
    // Starting a turn higher makes the path run downwards through zero: from 0.1 to 6.2 it goes
    // from 6.383 to 6.2, with the same midpoint of about 6.292.
    const double shifted = from + kelCore::TWO_PI;
    return shifted + f * (to - shifted);
  }
  return from + f * (to + kelCore::TWO_PI - from);
}

// The two states must have different times, since the fraction divides by their difference. The
// result must be a separate object: its time is overwritten before the inputs are read.
void InterpolateMotionStateUD(const MotionStateUD* first, const MotionStateUD* second, double t,
  MotionStateUD& result)
{
  result.time = t;
  // With states at 10 and 20, a time of 12.5 gives 0.25.
  const double f = (t - first->time) / (second->time - first->time);

  // Working in earth-centred coordinates avoids the longitude seam: a plain mean of 3.1 and -3.1
  // would land at 0, on the far side of the earth.
  kelCore::Vec3 firstEcef;
  kelCore::Vec3 secondEcef;
  const double* a = first->lla();
  const double* b = second->lla();
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(kelCore::Vec3(a[0], a[1], a[2]), firstEcef,
    kelCore::WGS_A, kelCore::WGS_E2);
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(kelCore::Vec3(b[0], b[1], b[2]), secondEcef,
    kelCore::WGS_A, kelCore::WGS_E2);
  const kelCore::Vec3 ecef(linear(f, firstEcef[0], secondEcef[0]), linear(f, firstEcef[1], secondEcef[1]),
    linear(f, firstEcef[2], secondEcef[2]));
  kelCore::Vec3 lla;
  kelCore::CoordinateConverter::convertEcefToGeodeticPos(ecef, lla);
  // The straight line cuts below the surface, by about 240 m midway between two ground points 111
  // km apart, so its altitude is discarded and the stored altitudes are interpolated instead.
  result.SetLLA(lla[0], lla[1], linear(f, a[2], b[2]));

  const double* oa = first->orientation();
  const double* ob = second->orientation();
  result.SetRoll(orientationAngle(f, oa[2], ob[2]));
  result.SetPitch(orientationAngle(f, oa[1], ob[1]));
  result.SetYaw(orientationAngle(f, oa[0], ob[0]));
  result.setOrientationGiven(first->orientationGiven() && second->orientationGiven());

  const double* va = first->velocity();
  const double* vb = second->velocity();
  result.setVelocity(linear(f, va[0], vb[0]), linear(f, va[1], vb[1]), linear(f, va[2], vb[2]));
  // Must follow setVelocity, which always sets the flag to true.
  result.setVelocityGiven(first->velocityGiven() && second->velocityGiven());

  const double* aa = first->acceleration();
  const double* ab = second->acceleration();
  if (aa && ab)
  {
    const double acceleration[] = {linear(f, aa[0], ab[0]), linear(f, aa[1], ab[1]), linear(f, aa[2], ab[2])};
    result.setAcceleration(acceleration);
  }
}

// Needs distinct times and a separate result object, as for platforms.
void InterpolateBeamStateUD(const BeamStateUD* first, const BeamStateUD* second, double t, BeamStateUD& result)
{
  result.time = t;
  const double f = (t - first->time) / (second->time - first->time);
  const double elevation = checkZeroCrossing(f, second->elevation(), first->elevation());
  const double azimuth = checkZeroCrossing(f, second->azimuth(), first->azimuth());
  // SetRAE wraps the angles, which may have left their ranges on a crossing.
  result.SetRAE(linear(f, first->range(), second->range()), azimuth, elevation);
}

// Takes the same preconditions as the beam version; its angles are wrapped again by the setters.
void InterpolateGateStateUD(const GateStateUD* first, const GateStateUD* second, double t, GateStateUD& result)
{
  result.time = t;
  const double f = (t - first->time) / (second->time - first->time);
  result.SetAzimuth(checkZeroCrossing(f, second->azimuth(), first->azimuth()));
  result.SetElevation(checkZeroCrossing(f, second->elevation(), first->elevation()));
  result.minRange = linear(f, first->minRange, second->minRange);
  result.maxRange = linear(f, first->maxRange, second->maxRange);
  result.centroid = linear(f, first->centroid, second->centroid);
  // Blending the -1 marker with a real size would invent one: halfway between -1 and 10 is 4.5.
  result.width = first->width < 0.0 || second->width < 0.0 ? -1.0 : linear(f, first->width, second->width);
  result.height = first->height < 0.0 || second->height < 0.0 ? -1.0 : linear(f, first->height, second->height);
}
