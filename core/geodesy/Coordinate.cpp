/*
 * Builds and edits a coordinate record so that its vectors and their presence flags stay in step.
 * Constructors that take optional parts delegate to the next shorter one and then add their own
 * part through a setter. The three-number setters of the optional parts forward to the Vec3 ones,
 * so the flag of a part is raised in a single place. No setter lowers a flag; clear() does that by
 * assigning a freshly built record.
 */
#include "core/geodesy/Coordinate.h"

namespace kelCore
{

Coordinate::Coordinate(CoordinateSystem system, const Vec3& position, double elapsedEciTime)
  : system_(system), position_(position), elapsedEciTime_(elapsedEciTime)
{
}

Coordinate::Coordinate(CoordinateSystem system, const Vec3& position, const Vec3& orientation, double elapsedEciTime)
  : Coordinate(system, position, elapsedEciTime)
{
  setOrientation(orientation);
}

Coordinate::Coordinate(CoordinateSystem system, const Vec3& position, const Vec3& orientation, const Vec3& velocity,
                       double elapsedEciTime)
  : Coordinate(system, position, orientation, elapsedEciTime)
{
  setVelocity(velocity);
}

Coordinate::Coordinate(CoordinateSystem system, const Vec3& position, const Vec3& orientation, const Vec3& velocity,
                       const Vec3& acceleration, double elapsedEciTime)
  : Coordinate(system, position, orientation, velocity, elapsedEciTime)
{
  setAcceleration(acceleration);
}

void Coordinate::clear()
{
  clear(COORD_SYS_NONE, 0.0);
}

// Assigning a new record resets the vectors and the three flags together, so a field that has a
// default initialiser needs no line of its own here.
void Coordinate::clear(CoordinateSystem system, double elapsedEciTime)
{
  *this = Coordinate(system, Vec3(), elapsedEciTime);
}

void Coordinate::setPosition(double x, double y, double z)
{
  position_.set(x, y, z);
}

void Coordinate::setPosition(const Vec3& position)
{
  position_ = position;
}

void Coordinate::setPositionLLA(double latitude, double longitude, double altitude)
{
  // The vector holds latitude, longitude and altitude in that order; system_ stays as it was.
  position_.set(latitude, longitude, altitude);
}

void Coordinate::setOrientation(double yaw, double pitch, double roll)
{
  setOrientation(Vec3(yaw, pitch, roll));
}

void Coordinate::setOrientation(const Vec3& orientation)
{
  orientation_ = orientation;
  hasOrientation_ = true;
}

void Coordinate::setOrientationEuler(double yaw, double pitch, double roll)
{
  setOrientation(Vec3(yaw, pitch, roll));
}

void Coordinate::setVelocity(double x, double y, double z)
{
  setVelocity(Vec3(x, y, z));
}

void Coordinate::setVelocity(const Vec3& velocity)
{
  velocity_ = velocity;
  hasVelocity_ = true;
}

void Coordinate::setAcceleration(double x, double y, double z)
{
  setAcceleration(Vec3(x, y, z));
}

void Coordinate::setAcceleration(const Vec3& acceleration)
{
  acceleration_ = acceleration;
  hasAcceleration_ = true;
}

void Coordinate::setElapsedEciTime(double seconds)
{
  elapsedEciTime_ = seconds;
}

}
