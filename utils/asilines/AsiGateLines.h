#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "core/time/TimeFormatter.h"

// The gate lines of an ASI file. Every writer takes the output stream first
// and the separator last; angles are given in radians.

/// "# Gate Keywords", "GateID" with the beam and gate ids, and "GateType" with the type's name: 1 "RANGE",
/// 2 "GUARD", 3 "TARGET", 4 "ANGLE", 5 "RAIN", 6 "CLUTTER", 7 "FOOTPRINT", 8 "SECTOR", 9 "PUSH",
/// 10 "COVERAGE", 11 "BODY", any other "UNKNOWN".
void saveASIGateRequired(std::ostream& out, uint64_t beamId, uint64_t gateId, int gateType, const std::string& sep);

/// The "OriginalID" line of a gate.
void saveASIGateOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep);

/// The "GateDesc" line; nothing for an empty description.
void saveASIGateDesc(std::ostream& out, uint64_t id, const std::string& description, const std::string& sep);

/// "GateAzimOffset", "GateElevOffset", "GateRollOffset" (degrees), each only for an offset that is not 0.
void saveASIGateOffsets(std::ostream& out, uint64_t id, double azimuth, double elevation, double roll,
  const std::string& sep);

/// The "GateInterpolate" line with 1 or 0.
void saveASIGateInterpolatePosition(std::ostream& out, uint64_t id, bool interpolate, const std::string& sep);

/// One "GateOnOffCmd" line.
void saveASIGateOnOffCmd(std::ostream& out, uint64_t id, double time, bool on, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep);
/// One "GateColorCmd" line.
void saveASIGateColorCmd(std::ostream& out, uint64_t id, double time, uint32_t color, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep);

/// One "GateDataRAE" line: azimuth, elevation, width, height (angles in degrees when `radians` is set; a width
/// or height of 0 or below as "-1"), minimum, maximum range and centroid, which is left out where it lies
/// outside the range limits.
void saveASIGateData(std::ostream& out, uint64_t id, double time, double azimuth, double elevation, double width,
  double height, double minimumRange, double maximumRange, double centroid, bool radians,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep);
