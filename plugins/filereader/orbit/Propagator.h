#pragma once

#include <cstdint>
#include <string>

/// An orbit propagator over one two-line element set. It keeps the set's name and two element lines,
/// reads the epoch, the satellite number and the launch year from fixed columns of line 1, and turns
/// earth-fixed states into the geodetic position, orientation and velocity that the implementations
/// return. Every reader parses the lines again; nothing is cached. Constant operations may run on
/// several threads on distinct objects.
class Propagator
{
public:
  /// Keeps copies of the name and the two element lines.
  Propagator(const std::string& name, const std::string& line1, const std::string& line2);
  virtual ~Propagator();

  /// Replaces the name and the two element lines.
  void setTLE(const std::string& name, const std::string& line1, const std::string& line2);

  /// Greenwich mean sidereal time at the element epoch (rad).
  virtual double epochGmst() const = 0;
  /// The state `time` seconds after the element epoch (negative before it): geodetic latitude,
  /// longitude (rad) and altitude (m); yaw, pitch and roll (rad, roll 0); east, north and up velocity
  /// (m/s). Returns 0, or the model's non-zero error code with the arrays left as they were.
  virtual int propagate(double time, double* position, double* orientation, double* velocity) const = 0;

  /// Estimated position error (km) `time` seconds after the epoch: one kilometre a day, negative before it.
  double estimatedError(double time) const;
  /// Day of the year of the epoch with its fraction (columns 21 to 32; 1.0 is 1 January 00:00).
  double epochDay() const;
  /// Seconds from 1 January 00:00 of the epoch year to the epoch.
  double epochTime() const;
  /// Full epoch year (columns 19 and 20) by the orbit model's rule, AIAA::fullYear: 57 to 99 are 19xx,
  /// the others 20xx, so that the scenario's times and the propagated positions share one epoch.
  int32_t epochYear() const;
  /// Full launch year of the international designator (columns 10 and 11), by the same rule.
  int32_t launchYear() const;
  /// Satellite number (columns 3 to 7).
  int32_t idNumber() const;

  /// The satellite's name.
  const std::string& name() const { return name_; }
  /// Element line 1.
  const std::string& line1() const { return line1_; }
  /// Element line 2.
  const std::string& line2() const { return line2_; }

protected:
  /// Fills the outputs of propagate from an earth-fixed position (m) and velocity (m/s); writes
  /// nothing when any pointer is null.
  void toGeodetic_(const double* ecefPosition, const double* ecefVelocity, double* position, double* orientation,
    double* velocity) const;
  /// The real number in columns first to last (from 1, inclusive) of the line; minus infinity, with an
  /// error notification, unless 1 <= first < last < the line's length.
  double getDouble_(uint64_t first, uint64_t last, const std::string& line) const;
  /// The base-10 integer in columns first to last, as getDouble_; -2147483647 for an invalid range.
  int32_t getInt_(uint64_t first, uint64_t last, const std::string& line) const;

private:
  std::string name_;
  std::string line1_;
  std::string line2_;
};
