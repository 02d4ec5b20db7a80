#pragma once

#include <memory>
#include <string>
#include <osg/Referenced>
#include "core/geodesy/Units.h"

namespace kelCore { class DatumConvert; }

namespace kelVis {

class OrvaneRangeToolState;

/**
 * One value the range tool measures between the begin and the end entity of a filled range-tool
 * state. A measurement first says whether it accepts the state (both entities filled, of the kinds
 * it needs); its value for an accepted state is in its units. Each named measurement below is one
 * row of the measurement table (its name, abbreviation, units, formula and acceptance).
 */
class Measurement : public osg::Referenced
{
public:
  /// A measurement's value of a state it accepted.
  using Formula = double (*)(const OrvaneRangeToolState& state);
  /// Whether a measurement can be taken of a state whose two entities are filled.
  using Acceptance = bool (*)(const OrvaneRangeToolState& state);

  const std::string& name() const { return name_; }
  const std::string& typeAbbr() const { return abbreviation_; }
  const kelCore::Units& units() const { return units_; }

  /// Whether both entities are filled and of the kinds this measurement needs.
  virtual bool willAccept(const OrvaneRangeToolState& state) const;
  /// The value, in this measurement's units, of a state it accepts.
  virtual double value(const OrvaneRangeToolState& state) const;

protected:
  Measurement(const std::string& name, const std::string& abbreviation, const kelCore::Units& units,
    Formula formula, Acceptance acceptance);
  ~Measurement() override;

private:
  std::string name_;
  std::string abbreviation_;
  kelCore::Units units_;
  Formula formula_;
  Acceptance acceptance_;
};

/// Distance along the ground between the two.
class GroundDistanceMeasurement : public Measurement
{
public:
  GroundDistanceMeasurement();
};

/// Straight-line distance between the two.
class SlantDistanceMeasurement : public Measurement
{
public:
  SlantDistanceMeasurement();
};

/// Altitude of the end entity above the begin entity.
class AltitudeDeltaMeasurement : public Measurement
{
public:
  AltitudeDeltaMeasurement();
};

/// Ground distance from a beam's origin.
class BeamGroundDistanceMeasurement : public Measurement
{
public:
  BeamGroundDistanceMeasurement();
};

/// Slant distance from a beam's origin.
class BeamSlantDistanceMeasurement : public Measurement
{
public:
  BeamSlantDistanceMeasurement();
};

/// Altitude above a beam's origin.
class BeamAltitudeDeltaMeasurement : public Measurement
{
public:
  BeamAltitudeDeltaMeasurement();
};

/// Horizontal range ahead of the begin entity's heading.
class DownRangeMeasurement : public Measurement
{
public:
  DownRangeMeasurement();
};

/// Horizontal range to the right of the begin entity's heading.
class CrossRangeMeasurement : public Measurement
{
public:
  CrossRangeMeasurement();
};

/// Height of the end entity along the line of sight.
class DownRangeCrossRangeDownValueMeasurement : public Measurement
{
public:
  DownRangeCrossRangeDownValueMeasurement();
};

/// Bearing from true north.
class TrueAzimuthMeasurement : public Measurement
{
public:
  TrueAzimuthMeasurement();
};

/// Elevation above the local horizontal.
class TrueElevationMeasurement : public Measurement
{
public:
  TrueElevationMeasurement();
};

/// Angle between the line of sight and north.
class TrueCompositeAngleMeasurement : public Measurement
{
public:
  TrueCompositeAngleMeasurement();
};

/// Azimuth relative to the begin entity's orientation.
class RelOriAzimuthMeasurement : public Measurement
{
public:
  RelOriAzimuthMeasurement();
};

/// Elevation relative to the begin entity's orientation.
class RelOriElevationMeasurement : public Measurement
{
public:
  RelOriElevationMeasurement();
};

/// Angle off the begin entity's nose.
class RelOriCompositeAngleMeasurement : public Measurement
{
public:
  RelOriCompositeAngleMeasurement();
};

/// Azimuth relative to the begin entity's velocity.
class RelVelAzimuthMeasurement : public Measurement
{
public:
  RelVelAzimuthMeasurement();
};

/// Elevation relative to the begin entity's velocity.
class RelVelElevationMeasurement : public Measurement
{
public:
  RelVelElevationMeasurement();
};

/// Angle off the begin entity's velocity.
class RelVelCompositeAngleMeasurement : public Measurement
{
public:
  RelVelCompositeAngleMeasurement();
};

/// Gain (dB) of the begin beam's antenna towards the end entity.
class RFGainMeasurement : public Measurement
{
public:
  RFGainMeasurement();
};

/// 1 when each sees the other over the radio horizon (4/3 earth), else 0.
class RadioHorizonMeasurement : public Measurement
{
public:
  RadioHorizonMeasurement();
};

/// 1 when each sees the other over the optical horizon (1.06 earth), else 0.
class OpticalHorizonMeasurement : public Measurement
{
public:
  OpticalHorizonMeasurement();
};

/// Speed at which the two approach (positive when closing).
class ClosingVelocityMeasurement : public Measurement
{
public:
  ClosingVelocityMeasurement();
};

/// Magnitude of the difference of the velocities.
class VelocityDeltaMeasurement : public Measurement
{
public:
  VelocityDeltaMeasurement();
};

/// Speed at which the two part (positive when parting).
class SeparationVelocityMeasurement : public Measurement
{
public:
  SeparationVelocityMeasurement();
};

/// Down range along the geodesic of the begin entity's heading.
class GeoDownRangeMeasurement : public Measurement
{
public:
  GeoDownRangeMeasurement();
};

/// Cross range from the foot point on that geodesic.
class GeoCrossRangeMeasurement : public Measurement
{
public:
  GeoCrossRangeMeasurement();
};

/// Angle between the end entity's nose and the direction back to the begin entity.
class AspectAngleMeasurement : public Measurement
{
public:
  AspectAngleMeasurement();
};

/// Down range ahead of the begin entity's course.
class VelAzimDownRangeMeasurement : public Measurement
{
public:
  VelAzimDownRangeMeasurement();
};

/// Cross range to the right of the begin entity's course.
class VelAzimCrossRangeMeasurement : public Measurement
{
public:
  VelAzimCrossRangeMeasurement();
};

/// Geodesic down range along the begin entity's course.
class VelAzimGeoDownRangeMeasurement : public Measurement
{
public:
  VelAzimGeoDownRangeMeasurement();
};

/// Geodesic cross range from the begin entity's course.
class VelAzimGeoCrossRangeMeasurement : public Measurement
{
public:
  VelAzimGeoCrossRangeMeasurement();
};

/// Power (dBW) the begin beam receives back from the end platform, through its propagation and the platform's radar cross section.
class RFPowerMeasurement : public Measurement
{
public:
  RFPowerMeasurement();
};

/// Radar cross section (dBsm) of the end platform as the begin entity sees it, at the platform's RCS frequency and polarity.
class RcsMeasurement : public Measurement
{
public:
  RcsMeasurement();
};

/// Signal-to-noise ratio (dB) of the end platform's echo at the begin beam.
class SnrMeasurement : public Measurement
{
public:
  SnrMeasurement();
};

/// Power (dBW) the begin beam's transmitter delivers at the end entity, through its propagation.
class RFOneWayPowerMeasurement : public Measurement
{
public:
  RFOneWayPowerMeasurement();
};

/// Propagation loss (dB) from the begin beam to the end entity.
class LossMeasurement : public Measurement
{
public:
  LossMeasurement();
};

/// Probability of detection (percent) of the end entity by the begin beam.
class PodMeasurement : public Measurement
{
public:
  PodMeasurement();
};

/// Pattern propagation factor (dB) from the begin beam to the end entity.
class PpfMeasurement : public Measurement
{
public:
  PpfMeasurement();
};

/// Clutter-to-noise ratio (dB) of the begin beam at the end entity's ground range.
class CnrMeasurement : public Measurement
{
public:
  CnrMeasurement();
};

/// Bearing from magnetic north (the world magnetic model at the begin entity's place and time).
class MagneticAzimuthMeasurement : public Measurement
{
public:
  /// Converts bearings with the datum converter; without one the measurement accepts no state.
  explicit MagneticAzimuthMeasurement(std::shared_ptr<kelCore::DatumConvert> datumConvert);
  bool willAccept(const OrvaneRangeToolState& state) const override;
  double value(const OrvaneRangeToolState& state) const override;

private:
  std::shared_ptr<kelCore::DatumConvert> datumConvert_;
};

}
