#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "core/geodesy/CoordinateSystem.h"
#include "core/time/TimeFormatter.h"

// The lines of line-of-bearing groups, custom renderings, lasers and
// projectors in an ASI file. Every writer takes the output stream first and
// the separator last; angles are given in radians.

/// "# LOB Keywords", "LOBID", "LOBType" ("RELATIVE" for 1, "ABSOLUTE" for 2, else "UNKNOWN") and "LOBDesc"
/// (written also for an empty description).
void saveASILOBRequired(std::ostream& out, uint64_t hostId, uint64_t lobId, int groupType,
  const std::string& description, const std::string& sep);
/// The "OriginalID" line of a line-of-bearing group.
void saveASILOBOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep);
/// One "LOBDrawStyle" line: two colours, two stipples ("0x" and four digits) and the pixel width.
void saveASILOBDrawStyle(std::ostream& out, uint64_t id, double time, uint32_t color1, uint32_t color2,
  uint16_t stipple1, uint16_t stipple2, uint32_t width, kelCore::TimeFormat format, int referenceYear,
  const std::string& sep);
/// One "LOBData" line: azimuth and elevation (degrees when `radians` is set) and range.
void saveASILOBData(std::ostream& out, uint64_t id, double time, double azimuth, double elevation, double range,
  bool radians, kelCore::TimeFormat format, int referenceYear, const std::string& sep);

/// "# Custom Rendering Keyword" and the "CustomRendering" line with host, id, quoted description and renderer.
void saveASICustomRenderingRequired(std::ostream& out, uint64_t hostId, uint64_t id, const std::string& description,
  const std::string& renderer, const std::string& sep);
/// The "OriginalID" line of a custom rendering.
void saveASICustomRenderingOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep);
/// One "CustomRenderingColor" line.
void saveASICustomRenderingColor(std::ostream& out, uint64_t id, double time, uint32_t color,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep);

/// "Laser" (host, laser, quoted name), "LaserCoordSystem" (the system's name, unquoted) and "LaserAzElBody";
/// nothing when the name or the separator is empty.
void saveASILaser(std::ostream& out, uint64_t laserId, uint64_t hostId, const std::string& name,
  kelCore::CoordinateSystem system, bool azElRelativeToBody, const std::string& sep);
/// The "LaserRefLLA" line: latitude and longitude (radians) written in degrees, altitude in metres;
/// nothing when all three are 0, the position a laser starts with.
void saveASILaserRefLLA(std::ostream& out, uint64_t id, const double* lla, const std::string& sep);
/// The "OriginalID" line of a laser.
void saveASILaserOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep);
/// A "LaserOri" row: azimuth, elevation, roll (degrees when `radians` is set).
void saveASILaserOrientation(std::ostream& out, uint64_t id, double time, double azimuth, double elevation,
  double roll, bool radians, kelCore::TimeFormat format, int referenceYear, const std::string& sep);
/// A "LaserWidth" row.
void saveASILaserWidth(std::ostream& out, uint64_t id, double time, int width, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep);
/// A "LaserOn" row with 1 or 0.
void saveASILaserOnOff(std::ostream& out, uint64_t id, double time, bool on, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep);
/// A "LaserMaxRange" row, the range in the default number form.
void saveASILaserMaxRange(std::ostream& out, uint64_t id, double time, double range, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep);
/// A "LaserColor" row: "0x" and the colour's hexadecimal digits without zero fill.
void saveASILaserColor(std::ostream& out, uint64_t id, double time, uint32_t color, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep);
/// A "LaserXYZOffset" row, the offsets in the default number form.
void saveASILaserOffsetXYZ(std::ostream& out, uint64_t id, double time, double x, double y, double z,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep);

/// "Projector" (host, projector, quoted name), "ProjectorRasterFile" and "ProjectorInterpolateFOV"; nothing
/// when the separator is empty. An empty name or raster file is written as an empty quoted field, which the
/// ASI reader takes, so that the projector's data lines always follow its header.
void saveASIProjector(std::ostream& out, uint64_t projectorId, uint64_t hostId, const std::string& name,
  const std::string& rasterFile, bool interpolateFov, const std::string& sep);
/// The "OriginalID" line of a projector; nothing for original id 0.
void saveASIProjectorOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep);
/// One "ProjectorOn" line.
void saveASIProjectorOnOffCmd(std::ostream& out, uint64_t id, double time, bool on, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep);
/// One "ProjectorFOV" line, the field of view as given.
void saveASIProjectorFovCmd(std::ostream& out, uint64_t id, double time, double fieldOfView,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep);
