#pragma once

#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/Vec3.h"

namespace kelCore
{

/// A position in one coordinate system, with optional velocity, orientation and
/// acceleration in that system's axes (east, north, up for LLA) and the elapsed
/// ECI time (s) that relates ECI to ECEF. An optional part is present exactly when
/// its flag is set; an absent part holds zeros after any constructor or clear().
/// The record does not check that its vectors suit its system.
class Coordinate
{
public:
  /// System COORD_SYS_NONE, zero vectors and ECI time, no optional parts.
  Coordinate() = default;
  /// The given system, position and ECI time; no optional parts.
  Coordinate(CoordinateSystem system, const Vec3& position, double elapsedEciTime = 0.0);
  /// As above, plus an orientation.
  Coordinate(CoordinateSystem system, const Vec3& position, const Vec3& orientation, double elapsedEciTime = 0.0);
  /// As above, plus an orientation and a velocity.
  Coordinate(CoordinateSystem system, const Vec3& position, const Vec3& orientation, const Vec3& velocity,
             double elapsedEciTime = 0.0);
  /// As above, plus an orientation, a velocity and an acceleration.
  Coordinate(CoordinateSystem system, const Vec3& position, const Vec3& orientation, const Vec3& velocity,
             const Vec3& acceleration, double elapsedEciTime = 0.0);
  virtual ~Coordinate() = default;

  Coordinate(const Coordinate&) = default;
  Coordinate& operator=(const Coordinate&) = default;

  /// Back to the default-constructed state.
  void clear();
  /// The given system and ECI time, every vector zero, no optional parts.
  void clear(CoordinateSystem system, double elapsedEciTime);

  /// Replaces the position; sets no flag.
  void setPosition(double x, double y, double z);
  /// Replaces the position; sets no flag.
  void setPosition(const Vec3& position);
  /// Replaces the position with a geodetic one (rad, rad, m); same as setPosition.
  void setPositionLLA(double latitude, double longitude, double altitude);
  /// Sets the orientation (rad) and its flag.
  void setOrientation(double yaw, double pitch, double roll);
  /// Sets the orientation (rad) and its flag.
  void setOrientation(const Vec3& orientation);
  /// Same as setOrientation.
  void setOrientationEuler(double yaw, double pitch, double roll);
  /// Sets the velocity and its flag.
  void setVelocity(double x, double y, double z);
  /// Sets the velocity and its flag.
  void setVelocity(const Vec3& velocity);
  /// Sets the acceleration and its flag.
  void setAcceleration(double x, double y, double z);
  /// Sets the acceleration and its flag.
  void setAcceleration(const Vec3& acceleration);
  /// Replaces the elapsed ECI time (s).
  void setElapsedEciTime(double seconds);

  /// The system of every vector.
  CoordinateSystem coordinateSystem() const { return system_; }
  /// The position.
  const Vec3& position() const { return position_; }
  /// The velocity; meaningful when hasVelocity().
  const Vec3& velocity() const { return velocity_; }
  /// The orientation (yaw, pitch, roll); meaningful when hasOrientation().
  const Vec3& orientation() const { return orientation_; }
  /// The acceleration; meaningful when hasAcceleration().
  const Vec3& acceleration() const { return acceleration_; }
  /// Elapsed ECI time (s).
  double elapsedEciTime() const { return elapsedEciTime_; }
  /// True when a velocity is present.
  bool hasVelocity() const { return hasVelocity_; }
  /// True when an orientation is present.
  bool hasOrientation() const { return hasOrientation_; }
  /// True when an acceleration is present.
  bool hasAcceleration() const { return hasAcceleration_; }


private:
  CoordinateSystem system_ = COORD_SYS_NONE;
  Vec3 position_;
  Vec3 velocity_;
  Vec3 orientation_;
  Vec3 acceleration_;
  double elapsedEciTime_ = 0.0;
  bool hasVelocity_ = false;
  bool hasOrientation_ = false;
  bool hasAcceleration_ = false;
};

}
