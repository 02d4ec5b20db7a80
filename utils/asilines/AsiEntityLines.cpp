/*
 * Writes the LOB, custom rendering, laser and projector lines of an ASI file. Each kind has
 * opening lines that tie its id to a host, a line for its original id, and timed lines that refer
 * to it by its own id. The timed lines take three paths: LOB lines get their time text from
 * timeField, rendering and projector commands go through writeCommandLine, and laser values are
 * sent as rows to saveASIDataTableRow. That last path ends each line with a separator and reports
 * an empty time text on the standard error stream.
 */
#include "utils/asilines/AsiEntityLines.h"

#include "utils/asilines/AsiDataLines.h"
#include "utils/asilines/AsiFieldText.h"
#include "utils/text/StringConversion.h"

using namespace AsiField;

namespace
{

const char* lobTypeName(int groupType)
{
  // Values other than 1 and 2, 0 included, give "UNKNOWN".
  return groupType == 1 ? "RELATIVE" : (groupType == 2 ? "ABSOLUTE" : "UNKNOWN");
}

}

void saveASILOBRequired(std::ostream& out, uint64_t hostId, uint64_t lobId, int groupType,
  const std::string& description, const std::string& sep)
{
  out << "# LOB Keywords\n";
  // Ties the LOB to its host; the two lines after it use the LOB id alone.
  out << "LOBID" << sep << hostId << sep << lobId << "\n";
  out << "LOBType" << sep << lobId << sep << quoted(lobTypeName(groupType)) << "\n";
  // Written even for an empty description, unlike the BeamDesc line of a beam.
  out << "LOBDesc" << sep << lobId << sep << quoted(description) << "\n";
}

void saveASILOBOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep)
{
  out << "OriginalID" << sep << id << sep << originalId << "\n";
}

void saveASILOBDrawStyle(std::ostream& out, uint64_t id, double time, uint32_t color1, uint32_t color2,
  uint16_t stipple1, uint16_t stipple2, uint32_t width, kelCore::TimeFormat format, int referenceYear,
  const std::string& sep)
{
  std::string timeText;
  // Leaves before any output, so a time without text gives no partial line.
  if (!timeField(time, format, referenceYear, "LOB Draw Style", timeText))
    return;
  // Both stipples are 16-bit values, which need at most four hexadecimal digits, hence the 4.
  out << "LOBDrawStyle" << sep << id << sep << timeText << sep << hexColor(color1) << sep << hexColor(color2) << sep
      << UTILS::stringConvertHexToString(stipple1, 4) << sep << UTILS::stringConvertHexToString(stipple2, 4) << sep
      << width << "\n";
}

void saveASILOBData(std::ostream& out, uint64_t id, double time, double azimuth, double elevation, double range,
  bool radians, kelCore::TimeFormat format, int referenceYear, const std::string& sep)
{
  std::string timeText;
  // The radians flag governs both angles; the range is written as given.
  if (timeField(time, format, referenceYear, "LOB Data", timeText))
    out << "LOBData" << sep << id << sep << timeText << sep << angle(azimuth, radians) << sep
        << angle(elevation, radians) << sep << shortNumber(range) << "\n";
}

void saveASICustomRenderingRequired(std::ostream& out, uint64_t hostId, uint64_t id, const std::string& description,
  const std::string& renderer, const std::string& sep)
{
  out << "# Custom Rendering Keyword\n";
  // Description and renderer each follow a plain blank, whatever the separator is, and both are
  // written even when empty.
  out << "CustomRendering" << sep << hostId << sep << id << " " << quoted(description) << " " << quoted(renderer)
      << "\n";
}

void saveASICustomRenderingOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep)
{
  out << "OriginalID" << sep << id << sep << originalId << "\n";
}

void saveASICustomRenderingColor(std::ostream& out, uint64_t id, double time, uint32_t color,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep)
{
  writeCommandLine(out, "CustomRenderingColor", id, time, hexColor(color), format, referenceYear, sep,
    "Custom Rendering Color Cmd");
}

void saveASILaser(std::ostream& out, uint64_t laserId, uint64_t hostId, const std::string& name,
  kelCore::CoordinateSystem system, bool azElRelativeToBody, const std::string& sep)
{
  // An empty name or separator drops all three lines together, so the coordinate and body lines
  // never stand without their Laser line.
  if (name.empty() || sep.empty())
    return;
  // The host comes first in the line, although the laser id is the first of the two parameters.
  out << "Laser" << sep << hostId << sep << laserId << sep << quoted(name) << "\n";
  out << "LaserCoordSystem" << sep << laserId << sep << getCoordSystem(system) << "\n";
  out << "LaserAzElBody" << sep << laserId << sep << flag(azElRelativeToBody) << "\n";
}

void saveASILaserRefLLA(std::ostream& out, uint64_t id, const double* lla, const std::string& sep)
{
  // lla must point to at least three values. Only an exact 0 in all of them counts as no
  // reference: {0, 0, 100} is still written.
  if (lla[0] == 0.0 && lla[1] == 0.0 && lla[2] == 0.0)
    return;
  // The first two values pass through the degree helper; the third is written as a plain number.
  out << "LaserRefLLA" << sep << id << sep << degreesWrappedPi(lla[0]) << sep << degreesWrappedPi(lla[1]) << sep
      << shortNumber(lla[2]) << "\n";
}

void saveASILaserOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep)
{
  out << "OriginalID" << sep << id << sep << originalId << "\n";
}

void saveASILaserOrientation(std::ostream& out, uint64_t id, double time, double azimuth, double elevation,
  double roll, bool radians, kelCore::TimeFormat format, int referenceYear, const std::string& sep)
{
  // The row writer takes one string, so the three angles are joined here with the same separator
  // that it puts around them. The radians flag applies to all three.
  saveASIDataTableRow("LaserOri", out, id, time,
    angle(azimuth, radians) + sep + angle(elevation, radians) + sep + angle(roll, radians), format, referenceYear, sep);
}

void saveASILaserWidth(std::ostream& out, uint64_t id, double time, int width, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep)
{
  saveASIDataTableRow("LaserWidth", out, id, time, std::to_string(width), format, referenceYear, sep);
}

void saveASILaserOnOff(std::ostream& out, uint64_t id, double time, bool on, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep)
{
  saveASIDataTableRow("LaserOn", out, id, time, flag(on), format, referenceYear, sep);
}

void saveASILaserMaxRange(std::ostream& out, uint64_t id, double time, double range, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep)
{
  // Uses defaultNumber, as the XYZ offsets do, while the range in a LOBData line uses shortNumber.
  saveASIDataTableRow("LaserMaxRange", out, id, time, defaultNumber(range), format, referenceYear, sep);
}

void saveASILaserColor(std::ostream& out, uint64_t id, double time, uint32_t color, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep)
{
  // Converted directly with a width of 0, not through hexColor as in the LOB and custom rendering
  // lines, so the two forms are not to be swapped unnoticed.
  saveASIDataTableRow("LaserColor", out, id, time, UTILS::stringConvertHexToString(color, 0), format, referenceYear,
    sep);
}

void saveASILaserOffsetXYZ(std::ostream& out, uint64_t id, double time, double x, double y, double z,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep)
{
  // x, y and z become one row text in this order; the row writer adds the separator after z.
  saveASIDataTableRow("LaserXYZOffset", out, id, time,
    defaultNumber(x) + sep + defaultNumber(y) + sep + defaultNumber(z), format, referenceYear, sep);
}

void saveASIProjector(std::ostream& out, uint64_t projectorId, uint64_t hostId, const std::string& name,
  const std::string& rasterFile, bool interpolateFov, const std::string& sep)
{
  // Only an empty separator stops the output; unlike for a laser, an empty name still gives all
  // three lines.
  if (sep.empty())
    return;
  // As in the Laser line, the host precedes the object's own id, the reverse of the parameter
  // order.
  out << "Projector" << sep << hostId << sep << projectorId << sep << quoted(name) << "\n";
  out << "ProjectorRasterFile" << sep << projectorId << sep << quoted(rasterFile) << "\n";
  out << "ProjectorInterpolateFOV" << sep << projectorId << sep << flag(interpolateFov) << "\n";
}

void saveASIProjectorOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep)
{
  // 0 counts as no original id and writes nothing, whereas the LOB, custom rendering and laser
  // writers put out a 0 as well.
  if (originalId != 0)
    out << "OriginalID" << sep << id << sep << originalId << "\n";
}

void saveASIProjectorOnOffCmd(std::ostream& out, uint64_t id, double time, bool on, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep)
{
  writeCommandLine(out, "ProjectorOn", id, time, flag(on), format, referenceYear, sep, "Projector On|Off Cmd");
}

void saveASIProjectorFovCmd(std::ostream& out, uint64_t id, double time, double fieldOfView,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep)
{
  // The field of view is not passed through angle and there is no radians flag, so the caller must
  // supply it in the unit the line is to carry.
  writeCommandLine(out, "ProjectorFOV", id, time, shortNumber(fieldOfView), format, referenceYear, sep,
    "Projector FOV Cmd");
}
