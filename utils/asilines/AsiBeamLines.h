#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/time/TimeFormatter.h"

// The beam lines of an ASI file. Every writer takes the output stream first
// and the separator last; angles are given in radians.

/// "# Beam Keywords", "BeamID", "VertBW" and "HorzBW" (degrees) and "BeamType" with the name of the scan
/// type: 1 "TARGET", 2 "CONICAL_SPIRAL", 3 "HORZ_BIDIR", 4 "VERT_BIDIR", 5 "HORZ_UNIDIR", 6 "VERT_UNIDIR",
/// 7 "HORZ_RASTER", 8 "VERT_RASTER", 9 "ABSOLUTE", 10 "BODY", any other "UNKNOWN".
void saveASIBeamRequired(std::ostream& out, uint64_t hostId, uint64_t beamId, double verticalWidth,
  double horizontalWidth, int scanType, const std::string& sep);

/// The "OriginalID" line of a beam.
void saveASIBeamOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep);

/// The "BeamDesc" line; nothing for an empty description.
void saveASIBeamDesc(std::ostream& out, uint64_t id, const std::string& description, const std::string& sep);

/// "AzimOffset", "ElevOffset", "RollOffset" (degrees) for the offsets that are not 0, "BodyOffset" for a
/// given body offset that is not all 0, and "BeamMissileOffset" when the flag is set.
void saveASIBeamOffsets(std::ostream& out, uint64_t id, double azimuth, double elevation, double roll,
  const double* bodyOffset, bool missileOffset, const std::string& sep);

/// The antenna lines: "AntennaPattern" (or "AntennaAlgorithm" for the type "ALGORITHM"; an empty type counts
/// as "ALGORITHM", an empty text as "SINXX"), "AntennaGain", "AntennaPeakPower", "AntennaFrequency" with unit
/// comments, and "AntennaPolarity" with the polarity's name.
void saveASIAntennaBeamInfo(std::ostream& out, uint64_t id, const std::string& patternType,
  const std::string& pattern, double gain, double peakPower, double frequency, int polarity, const std::string& sep);

/// The "AREPSPattern" line of one pattern file, a blank before its end; nothing for an empty name.
void saveASIAREPSPatterns(std::ostream& out, uint64_t id, const std::string& file, const std::string& sep);
/// One "AREPSPattern" line per non-empty name of a present list.
void saveASIAREPSPatterns(std::ostream& out, uint64_t id, const std::vector<std::string>* files, const std::string& sep);

/// The "BeamInterpolate" line with 1 or 0.
void saveASIBeamInterpolatePosition(std::ostream& out, uint64_t id, bool interpolate, const std::string& sep);

/// One "BeamDataRAE" line: azimuth and elevation (degrees when `radians` is set) and length. The reader takes
/// no negative length from it: such a point is written by `saveASIBeamDataColored`.
void saveASIBeamData(std::ostream& out, uint64_t id, double time, double azimuth, double elevation, double length,
  bool radians, kelCore::TimeFormat format, int referenceYear, const std::string& sep);
/// One "BeamData" line: the colour the beam takes at that time (in the line's byte order, as "BeamColorCmd"
/// takes it), azimuth and elevation (degrees when `radians` is set), length and, for a body-axis beam, "body";
/// the reader sets the beam's colour and type from it. The one beam point line that takes any length.
void saveASIBeamDataColored(std::ostream& out, uint64_t id, double time, uint32_t color, double azimuth,
  double elevation, double length, bool bodyAxis, bool radians, kelCore::TimeFormat format, int referenceYear,
  const std::string& sep);

/// One "BeamOnOffCmd" line.
void saveASIBeamOnOffCmd(std::ostream& out, uint64_t id, double time, bool on, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep);
/// One "BeamTargetIDCmd" line.
void saveASIBeamTargetIdCmd(std::ostream& out, uint64_t id, double time, uint64_t targetId,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep);
/// One "BeamColorCmd" line.
void saveASIBeamColorCmd(std::ostream& out, uint64_t id, double time, uint32_t color, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep);
