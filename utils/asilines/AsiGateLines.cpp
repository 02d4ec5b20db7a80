#include "utils/asilines/AsiGateLines.h"

#include "utils/asilines/AsiFieldText.h"

using namespace AsiField;

namespace
{

const char* gateTypeName(int gateType)
{
  static constexpr const char* NAMES[] = {
    "RANGE", "GUARD", "TARGET", "ANGLE", "RAIN", "CLUTTER", "FOOTPRINT", "SECTOR", "PUSH", "COVERAGE", "BODY"};
  return gateType >= 1 && gateType <= 11 ? NAMES[gateType - 1] : "UNKNOWN";
}

/// A gate's width or height: "-1" for 0 or below (the beam's own size).
std::string gateSize(double value, bool radians)
{
  return value <= 0.0 ? "-1" : angle(value, radians);
}

}

void saveASIGateRequired(std::ostream& out, uint64_t beamId, uint64_t gateId, int gateType, const std::string& sep)
{
  out << "# Gate Keywords\n";
  out << "GateID" << sep << beamId << sep << gateId << "\n";
  out << "GateType" << sep << gateId << sep << quoted(gateTypeName(gateType)) << "\n";
}

void saveASIGateOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep)
{
  out << "OriginalID" << sep << id << sep << originalId << "\n";
}

void saveASIGateDesc(std::ostream& out, uint64_t id, const std::string& description, const std::string& sep)
{
  if (!description.empty())
    out << "GateDesc" << sep << id << sep << quoted(description) << " \n";
}

void saveASIGateOffsets(std::ostream& out, uint64_t id, double azimuth, double elevation, double roll,
  const std::string& sep)
{
  writeAngleOffsets(out, {"GateAzimOffset", "GateElevOffset", "GateRollOffset"}, id, {azimuth, elevation, roll}, sep);
}

void saveASIGateInterpolatePosition(std::ostream& out, uint64_t id, bool interpolate, const std::string& sep)
{
  out << "GateInterpolate" << sep << id << sep << flag(interpolate) << "\n";
}

void saveASIGateOnOffCmd(std::ostream& out, uint64_t id, double time, bool on, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep)
{
  writeCommandLine(out, "GateOnOffCmd", id, time, flag(on), format, referenceYear, sep, "Gate On|Off Cmd");
}

void saveASIGateColorCmd(std::ostream& out, uint64_t id, double time, uint32_t color, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep)
{
  writeCommandLine(out, "GateColorCmd", id, time, hexColor(color), format, referenceYear, sep, "Gate Color Cmd");
}

void saveASIGateData(std::ostream& out, uint64_t id, double time, double azimuth, double elevation, double width,
  double height, double minimumRange, double maximumRange, double centroid, bool radians,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep)
{
  std::string timeText;
  if (!timeField(time, format, referenceYear, "Gate Data", timeText))
    return;
  out << "GateDataRAE" << sep << id << sep << timeText << sep << angle(azimuth, radians) << sep
      << angle(elevation, radians) << sep << gateSize(width, radians) << sep << gateSize(height, radians) << sep
      << shortNumber(minimumRange) << sep << shortNumber(maximumRange);
  // A centroid outside the range limits is left out, so that the reader takes the middle of the limits as
  // written, as it does for any centroid outside them: a point interpolated between gates whose limits lie in
  // opposite order has one, and its middle computed before the limits were rounded would read back otherwise.
  if (minimumRange <= centroid && centroid <= maximumRange)
    out << sep << shortNumber(centroid);
  out << "\n";
}
