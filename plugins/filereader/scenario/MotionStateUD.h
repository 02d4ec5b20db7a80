#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>

class DataFormatUD;
class ScenarioUD;

// The time-tagged states that the motion containers hold, and their interpolation. Times are
// seconds since the start of the scenario's reference year (-1 marks a static state); angles are
// radians, distances metres, speeds metres per second. Every angle setter wraps its value:
// azimuth-like angles into [0, 2pi), signed ones into [-pi, pi] (a value within it is kept, so
// both -pi and pi survive); a wrapped remainder below 1e-10 in magnitude becomes exactly 0.

/// The common base of the states.
class BaseMotionStateUD
{
public:
  explicit BaseMotionStateUD(double time) : time(time) {}
  virtual ~BaseMotionStateUD() = default;

  /// Writes the state as one ASI data line of the entity; nothing for a null format.
  virtual void Save(std::ostream& stream, const DataFormatUD* format, ScenarioUD* scenario, uint64_t entityId,
    double eciReferenceTime, int positionOnly) const = 0;

  double time;
};

/// A platform state: geodetic position on WGS-84, orientation (yaw from true north, pitch, roll),
/// velocity east, north, up and an optional acceleration.
class MotionStateUD : public BaseMotionStateUD
{
public:
  /// Position and orientation through the setters (zeros for null), zero velocity, no acceleration.
  MotionStateUD(double time, const double* lla, const double* orientation);
  MotionStateUD(const MotionStateUD& other);
  MotionStateUD& operator=(const MotionStateUD& other);

  /// A "PlatformData" line: the yaw and altitude turned to the format's datums (except for
  /// earth-centred output), in LLA as stored, in any other system converted with the format's origin.
  void Save(std::ostream& stream, const DataFormatUD* format, ScenarioUD* scenario, uint64_t entityId,
    double eciReferenceTime, int positionOnly) const override;

  /// Latitude and longitude wrapped as signed angles (2 rad stays 2 rad), the altitude as given.
  void SetLLA(double latitude, double longitude, double altitude);
  void SetYaw(double yaw);
  void SetPitch(double pitch);
  void SetRoll(double roll);
  /// SetYaw, SetPitch and SetRoll in that order.
  void SetOrientation(double yaw, double pitch, double roll);
  /// The length of the velocity.
  double Speed() const;
  /// The velocity of that speed along the current yaw and pitch; a negative speed is ignored.
  void SetSpeed(double speed);
  void setVelocity(double east, double north, double up);
  /// Whether the state has a velocity of its own, given or derived: set by SetSpeed and setVelocity. A
  /// state of a position and an orientation only has none (its velocity reads zero).
  bool velocityGiven() const { return velocityGiven_; }
  void setVelocityGiven(bool given) { velocityGiven_ = given; }
  /// Whether the state's orientation is one of its own, on a platform whose states carry orientations: one the file
  /// gave no state sends without, for the host to work out. Set until cleared.
  bool orientationGiven() const { return orientationGiven_; }
  void setOrientationGiven(bool given) { orientationGiven_ = given; }
  /// Gives the state an acceleration (null removes it).
  void setAcceleration(const double* acceleration);

  const double* lla() const { return lla_.data(); }
  const double* orientation() const { return orientation_.data(); }
  const double* velocity() const { return velocity_.data(); }
  /// The acceleration, or null when the state has none.
  const double* acceleration() const { return acceleration_ ? acceleration_->data() : nullptr; }

private:
  std::array<double, 3> lla_{};
  std::array<double, 3> orientation_{};
  std::array<double, 3> velocity_{};
  bool velocityGiven_ = false;
  bool orientationGiven_ = true;
  std::unique_ptr<std::array<double, 3>> acceleration_;
};

/// A beam state: range, azimuth (wrapped into [0, 2pi)) and elevation (signed).
class BeamStateUD : public BaseMotionStateUD
{
public:
  BeamStateUD(double time, double range, double azimuth, double elevation);

  /// A "BeamDataRAE" line.
  void Save(std::ostream& stream, const DataFormatUD* format, ScenarioUD* scenario, uint64_t entityId,
    double eciReferenceTime, int positionOnly) const override;

  /// As the constructor, without the time.
  void SetRAE(double range, double azimuth, double elevation);

  double range() const { return range_; }
  double azimuth() const { return azimuth_; }
  double elevation() const { return elevation_; }

private:
  double range_ = 0.0;
  double azimuth_ = 0.0;
  double elevation_ = 0.0;
};

/// A gate state: minimum, maximum and centroid range, width, height, azimuth (wrapped into
/// [0, 2pi)) and elevation (signed). A negative width or height means none.
class GateStateUD : public BaseMotionStateUD
{
public:
  GateStateUD(double time, double minRange, double maxRange, double centroid, double width, double height,
    double azimuth, double elevation);

  /// A "GateDataRAE" line.
  void Save(std::ostream& stream, const DataFormatUD* format, ScenarioUD* scenario, uint64_t entityId,
    double eciReferenceTime, int positionOnly) const override;

  void SetAzimuth(double azimuth);
  void SetElevation(double elevation);

  double minRange;
  double maxRange;
  double centroid;
  double width;
  double height;
  double azimuth() const { return azimuth_; }
  double elevation() const { return elevation_; }

private:
  double azimuth_ = 0.0;
  double elevation_ = 0.0;
};

/// One bearing of a line-of-bearing group: range, azimuth (wrapped into [0, 2pi)) and elevation (signed).
class LOBStateUD : public BaseMotionStateUD
{
public:
  LOBStateUD() : BaseMotionStateUD(0.0) {}
  LOBStateUD(double time, double range, double azimuth, double elevation);

  /// A "LOBData" line.
  void Save(std::ostream& stream, const DataFormatUD* format, ScenarioUD* scenario, uint64_t entityId,
    double eciReferenceTime, int positionOnly) const override;
  void setRae(double range, double azimuth, double elevation);

  double range() const { return range_; }
  double azimuth() const { return azimuth_; }
  double elevation() const { return elevation_; }

private:
  double range_ = 0.0;
  double azimuth_ = 0.0;
  double elevation_ = 0.0;
};

/// The angle a fraction f of the way from `from` to `to` the short way round; may lie outside
/// [0, 2pi) (the setter that receives it wraps it).
double checkZeroCrossing(double f, double to, double from);
/// The platform state at t between two states: the position along the straight earth-centred
/// line (altitude linear on its own), angles the short way round, velocity and (when both states
/// have one) acceleration linear; the velocity counts as given when both states have one.
void InterpolateMotionStateUD(const MotionStateUD* first, const MotionStateUD* second, double t,
  MotionStateUD& result);
/// The beam state at t between two states: angles the short way round, range linear.
void InterpolateBeamStateUD(const BeamStateUD* first, const BeamStateUD* second, double t, BeamStateUD& result);
/// The gate state at t between two states: angles the short way round, ranges linear, width and
/// height linear unless either state has none (then -1).
void InterpolateGateStateUD(const GateStateUD* first, const GateStateUD* second, double t, GateStateUD& result);
