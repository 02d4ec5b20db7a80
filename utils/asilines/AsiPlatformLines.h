#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/DatumTypes.h"
#include "core/time/TimeFormatter.h"

// The platform lines of an ASI file. Every writer takes the output stream
// first and the separator last; angles are given in radians; vectors are
// three doubles.

/// "# Platform Keywords", "PlatformID", "PlatformName" (double quotes removed, "None" when that leaves
/// nothing) and "PlatformIcon".
void saveASIPlatformRequired(std::ostream& out, uint64_t id, const std::string& name, const std::string& icon,
  const std::string& sep);

/// The "OriginalID" line of a platform.
void saveASIPlatformOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep);

/// The "PlatformOffset" line; nothing when all three values are 0.
void saveASIPlatformOffset(std::ostream& out, uint64_t id, double x, double y, double z, const std::string& sep);

/// The "PlatformOriOffset" line (values as given, no angle conversion); nothing when all three are 0.
void saveASIPlatformOriOffset(std::ostream& out, uint64_t id, float yaw, float pitch, float roll, const std::string& sep);

/// "PlatformRefLLA", "PlatformCoordSystem", "PlatformTangentPlaneOffset" and, for ECI only,
/// "PlatformReferenceTimeECI" (a time outside 0 to 86400 written as 0).
void saveASIPlatformCoordFrame(std::ostream& out, uint64_t id, double latitude, double longitude, double altitude,
  kelCore::CoordinateSystem system, double eciReferenceTime, double tangentPlaneX, double tangentPlaneY,
  double tangentPlaneAngle, const std::string& sep);

/// The "PlatformVerticalDatum" line: "MSL", the user value or "WGS84".
void saveASIPlatformVerticalDatum(std::ostream& out, uint64_t id, kelCore::VerticalDatum datum, double value,
  const std::string& sep);

/// The "PlatformMagneticVariance" line: "WMM", the user value wrapped into [0, 2pi) in degrees, or "TRUE".
void saveASIPlatformMagneticVariance(std::ostream& out, uint64_t id, kelCore::MagneticVariance variance, double value,
  const std::string& sep);

/// The "PlatformRCS" line; nothing for an empty file name.
void saveASIPlatformRCS(std::ostream& out, uint64_t id, const std::string& file, const std::string& sep);

/// The "PlatformInterpolate" line with 1 or 0.
void saveASIPlatformInterpolatePos(std::ostream& out, uint64_t id, bool interpolate, const std::string& sep);

/// The "PlatformAttachedGOG" line of one overlay file; nothing for an empty name.
void saveASIPlatformAttachedGOG(std::ostream& out, uint64_t id, const std::string& file, const std::string& sep);
/// One "PlatformAttachedGOG" line per non-empty name of a present list.
void saveASIPlatformAttachedGOG(std::ostream& out, uint64_t id, const std::vector<std::string>* files,
  const std::string& sep);

/// One "PlatformData" line: the time and the position (latitude and longitude in degrees when `geodetic` and
/// `radians` are set); unless `positionOnly`, then the orientation (degrees when `radians` is set) and the
/// velocity when both are given and the velocity is not (-1, -1, -1), or, without a usable velocity, the
/// orientation alone with its trailing zero angles left out. The acceleration is never written. The time is
/// made text first; without a position nothing is written and, after any message of the time text,
/// "ERROR:  Unable to obtain Platform Data position." goes to the standard error stream.
void saveASIPlatformData(std::ostream& out, uint64_t id, double time, const double* position,
  const double* orientation, const double* velocity, const double* acceleration, bool radians, bool geodetic,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep, int positionOnly);

/// The older "PlatformData" line, with a scalar value in place of the velocity (the velocity is not read). Its
/// time is "-1" for exactly -1 and otherwise printed with five decimals in every format, negative times
/// included; when the format cannot print it, "Time Exception while saving Platform Data: <exception text>" goes
/// to the standard error stream and the time is written in the default number form. Unless `positionOnly`,
/// an orientation follows the position: all three angles and, for a scalar other than 0, the scalar without a
/// separator after it when the scalar is 0 or more; the angles without their trailing zeros (as above) when the
/// scalar is below 0 or not a number. Without a position nothing is written: the time's message, if any, and
/// the position message go to the standard error stream.
void saveASIPlatformData(std::ostream& out, uint64_t id, double time, const double* position,
  const double* orientation, double scalar, const double* velocity, bool radians, bool geodetic,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep, int positionOnly);
