/*
 * Computes distances, ranges and angles between the begin and end entity of a range tool state, on
 * the WGS 84 earth model without a coordinate converter. Each value() either calls one geodesy
 * function directly or goes through a helper that computes three related results and returns the
 * one picked by an enum. Nothing is kept between calls.
 */
#include "kelVis/Measurements.h"

#include "geodesy/CalculateRelAng.h"
#include "geodesy/Geodesy.h"
#include "kelVis/OrvaneRangeToolState.h"

namespace kelVis {

namespace {

// The enumerators serve as indexes into the array that the angle helpers fill, so their order must
// match the order of the output arguments. COMPOSITE is 2 and picks the third.
enum class Angle
{
  AZIMUTH,
  ELEVATION,
  COMPOSITE
};

/// One of the true angles from the begin to the end entity.
double trueAngle(const OrvaneRangeToolState& state, Angle which)
{
  double angles[3] = {0.0, 0.0, 0.0};
  // All three angles are computed on each call, even though only one is returned.
  kelCore::calculateAbsAzEl(state.begin().lla, state.end().lla, &angles[0], &angles[1], &angles[2], kelCore::WGS_84,
    nullptr);
  return angles[static_cast<int>(which)];
}

/// One of the angles of the end entity against the begin entity's orientation.
double relativeAngle(const OrvaneRangeToolState& state, Angle which)
{
  double angles[3] = {0.0, 0.0, 0.0};
  kelCore::calculateRelAzEl(state.begin().lla, state.begin().ypr, state.end().lla, &angles[0], &angles[1], &angles[2],
    kelCore::WGS_84, nullptr);
  return angles[static_cast<int>(which)];
}

// Also an array index: DOWN, CROSS and DOWN_VALUE follow the order of the last three arguments in
// headingRange().
enum class Range
{
  DOWN,
  CROSS,
  DOWN_VALUE
};

/// One of the ranges of the end entity along the begin entity's heading.
double headingRange(const OrvaneRangeToolState& state, Range which)
{
  double ranges[3] = {0.0, 0.0, 0.0};
  // Only the yaw is passed on, so the begin entity's pitch and roll do not affect the ranges.
  kelCore::calculateDRCRDownValue(state.begin().lla, state.begin().ypr[0], state.end().lla, kelCore::WGS_84, nullptr,
    &ranges[0], &ranges[1], &ranges[2]);
  return ranges[static_cast<int>(which)];
}

}

// The default for measurements that can handle any pair.
bool Measurement::willAccept(const OrvaneRangeToolState&) const
{
  return true;
}

double GroundDistanceMeasurement::value(const OrvaneRangeToolState& state) const
{
  return kelCore::calculateGroundDist(state.begin().lla, state.end().lla, kelCore::WGS_84, nullptr);
}

double SlantDistanceMeasurement::value(const OrvaneRangeToolState& state) const
{
  return kelCore::calculateSlant(state.begin().lla, state.end().lla, kelCore::WGS_84, nullptr);
}

double AltitudeDeltaMeasurement::value(const OrvaneRangeToolState& state) const
{
  return kelCore::calculateAltitude(state.begin().lla, state.end().lla, kelCore::WGS_84, nullptr);
}

double DownRangeMeasurement::value(const OrvaneRangeToolState& state) const
{
  return headingRange(state, Range::DOWN);
}

double CrossRangeMeasurement::value(const OrvaneRangeToolState& state) const
{
  return headingRange(state, Range::CROSS);
}

double DownRangeCrossRangeDownValueMeasurement::value(const OrvaneRangeToolState& state) const
{
  return headingRange(state, Range::DOWN_VALUE);
}

double TrueAzimuthMeasurement::value(const OrvaneRangeToolState& state) const
{
  return trueAngle(state, Angle::AZIMUTH);
}

double TrueElevationMeasurement::value(const OrvaneRangeToolState& state) const
{
  return trueAngle(state, Angle::ELEVATION);
}

double TrueCompositeAngleMeasurement::value(const OrvaneRangeToolState& state) const
{
  return trueAngle(state, Angle::COMPOSITE);
}

double RelOriAzimuthMeasurement::value(const OrvaneRangeToolState& state) const
{
  return relativeAngle(state, Angle::AZIMUTH);
}

double RelOriElevationMeasurement::value(const OrvaneRangeToolState& state) const
{
  return relativeAngle(state, Angle::ELEVATION);
}

double RelOriCompositeAngleMeasurement::value(const OrvaneRangeToolState& state) const
{
  return relativeAngle(state, Angle::COMPOSITE);
}

double AspectAngleMeasurement::value(const OrvaneRangeToolState& state) const
{
  // Uses the orientation of the end entity, whereas the relative angles use that of the begin
  // entity.
  return kelCore::calculateAspectAngle(state.begin().lla, state.end().lla, state.end().ypr);
}

}
