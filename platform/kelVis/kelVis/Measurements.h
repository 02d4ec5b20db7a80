#pragma once

#include "kelVis/Measurement.h"

namespace kelVis {

// The geometric measurements between two entities. Distances are in metres, angles in radians.

/// Geodesic distance along the ground from the begin to the end entity.
class GroundDistanceMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// Straight-line distance between the two entities.
class SlantDistanceMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// Altitude of the end entity minus that of the begin entity.
class AltitudeDeltaMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// Horizontal range of the end entity ahead of the begin entity's heading.
class DownRangeMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// Horizontal range of the end entity to the right of the begin entity's heading.
class CrossRangeMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// Height of the end entity above the begin entity along the line of sight.
class DownRangeCrossRangeDownValueMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// True azimuth from the begin to the end entity, in [0, 2 pi).
class TrueAzimuthMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// True elevation of the end entity seen from the begin entity.
class TrueElevationMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// Angle between the line of sight and true north.
class TrueCompositeAngleMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// Azimuth of the end entity against the begin entity's orientation.
class RelOriAzimuthMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// Elevation of the end entity against the begin entity's orientation.
class RelOriElevationMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// Angle between the begin entity's nose and the line of sight to the end entity.
class RelOriCompositeAngleMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

/// Angle between the end entity's nose and the direction from it to the begin entity.
class AspectAngleMeasurement : public Measurement
{
public:
  double value(const OrvaneRangeToolState& state) const override;
};

}
