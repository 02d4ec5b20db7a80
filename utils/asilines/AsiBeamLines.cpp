/*
 * Writes the beam lines of an ASI file, one function for each line or group of lines. The AsiField
 * helpers make the text of angles, numbers, colours and quoted fields, while the functions here
 * fix the keywords, the field order and which lines are left out. Data points build their time
 * text first and write nothing if that fails; commands hand keyword, value text and label to
 * writeCommandLine. No state is kept between calls, so the caller sets the order of the lines.
 */
#include "utils/asilines/AsiBeamLines.h"

#include "core/extras/AntennaStrings.h"
#include "utils/asilines/AsiFieldText.h"
#include "core/text/StringUtils.h"

using namespace AsiField;

namespace
{

const char* scanTypeName(int scanType)
{
  static constexpr const char* NAMES[] = {"TARGET", "CONICAL_SPIRAL", "HORZ_BIDIR", "VERT_BIDIR", "HORZ_UNIDIR",
    "VERT_UNIDIR", "HORZ_RASTER", "VERT_RASTER", "ABSOLUTE", "BODY"};
  // Scan types count from 1 and the array from 0, so 10 reads index 9, "BODY". The range test runs
  // first, so 0 or 11 never reaches the array.
  return scanType >= 1 && scanType <= 10 ? NAMES[scanType - 1] : "UNKNOWN";
}

const char* polarityName(int polarity)
{
  static constexpr const char* NAMES[] = {kelCore::POLARITY_STRING_HORIZONTAL, kelCore::POLARITY_STRING_VERTICAL,
    kelCore::POLARITY_STRING_CIRCULAR, kelCore::POLARITY_STRING_HORZVERT, kelCore::POLARITY_STRING_VERTHORZ,
    kelCore::POLARITY_STRING_LEFTCIRC, kelCore::POLARITY_STRING_RIGHTCIRC, kelCore::POLARITY_STRING_LINEAR};
  // Same shift by one as for the scan types: 3 reads index 2, the circular string. The bound 8
  // must grow with the array.
  return polarity >= 1 && polarity <= 8 ? NAMES[polarity - 1] : kelCore::POLARITY_STRING_UNKNOWN;
}

}

void saveASIBeamRequired(std::ostream& out, uint64_t hostId, uint64_t beamId, double verticalWidth,
  double horizontalWidth, int scanType, const std::string& sep)
{
  out << "# Beam Keywords\n";
  // The one line of this group that names the host; the others carry the beam id alone.
  out << "BeamID" << sep << hostId << sep << beamId << "\n";
  // The fixed true marks the widths as radians; unlike in the data lines, the caller has no choice
  // of unit here.
  out << "VertBW" << sep << beamId << sep << angle(verticalWidth, true) << "\n";
  out << "HorzBW" << sep << beamId << sep << angle(horizontalWidth, true) << "\n";
  out << "BeamType" << sep << beamId << sep << quoted(scanTypeName(scanType)) << "\n";
}

void saveASIBeamOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep)
{
  out << "OriginalID" << sep << id << sep << originalId << "\n";
}

void saveASIBeamDesc(std::ostream& out, uint64_t id, const std::string& description, const std::string& sep)
{
  if (!description.empty())
    out << "BeamDesc" << sep << id << sep << quoted(description) << " \n";
}

void saveASIBeamOffsets(std::ostream& out, uint64_t id, double azimuth, double elevation, double roll,
  const double* bodyOffset, bool missileOffset, const std::string& sep)
{
  // Keywords and values pair up by position, so both lists must keep the same order.
  writeAngleOffsets(out, {"AzimOffset", "ElevOffset", "RollOffset"}, id, {azimuth, elevation, roll}, sep);
  // The null test has to come before the elements are read. One component other than 0 is enough:
  // {0, 0, 2} writes all three numbers.
  if (bodyOffset != nullptr && (bodyOffset[0] != 0.0 || bodyOffset[1] != 0.0 || bodyOffset[2] != 0.0))
    out << "BodyOffset" << sep << id << sep << shortNumber(bodyOffset[0]) << sep << shortNumber(bodyOffset[1]) << sep
        << shortNumber(bodyOffset[2]) << "\n";
  // This keyword has no value field: its presence alone says true.
  if (missileOffset)
    out << "BeamMissileOffset" << sep << id << "\n";
}

void saveASIAntennaBeamInfo(std::ostream& out, uint64_t id, const std::string& patternType,
  const std::string& pattern, double gain, double peakPower, double frequency, int polarity, const std::string& sep)
{
  // Type and text get their defaults independently: an empty type with the text "X" gives an
  // AntennaAlgorithm line holding "X".
  const std::string type = patternType.empty() ? "ALGORITHM" : patternType;
  const std::string text = pattern.empty() ? kelCore::ANTENNA_STRING_ALGORITHM_SINXX : pattern;
  // Zero means a match, so this branch takes the types other than "ALGORITHM".
  if (kelCore::caseCompare(type, "ALGORITHM") != 0)
    out << "AntennaPattern" << sep << id << sep << quoted(type) << " " << quoted(text) << "\n";
  else
    out << "AntennaAlgorithm" << sep << id << sep << quoted(text) << "\n";
  out << "AntennaGain" << sep << id << sep << shortNumber(gain) << "\t\t// Units (dB)\n";
  out << "AntennaPeakPower" << sep << id << sep << shortNumber(peakPower) << "\t// Units (W)\n";
  out << "AntennaFrequency" << sep << id << sep << shortNumber(frequency) << "\t// Units (MHz)\n";
  out << "AntennaPolarity" << sep << id << sep << quoted(polarityName(polarity)) << "\n";
}

void saveASIAREPSPatterns(std::ostream& out, uint64_t id, const std::string& file, const std::string& sep)
{
  if (!file.empty())
    out << "AREPSPattern" << sep << id << sep << quoted(file) << " \n";
}

void saveASIAREPSPatterns(std::ostream& out, uint64_t id, const std::vector<std::string>* files, const std::string& sep)
{
  if (files == nullptr)
    return;
  // The single-name writer skips empty names itself, so the list needs no filter: {"a", "", "b"}
  // gives two lines.
  for (const std::string& file : *files)
    saveASIAREPSPatterns(out, id, file, sep);
}

void saveASIBeamInterpolatePosition(std::ostream& out, uint64_t id, bool interpolate, const std::string& sep)
{
  out << "BeamInterpolate" << sep << id << sep << flag(interpolate) << "\n";
}

void saveASIBeamData(std::ostream& out, uint64_t id, double time, double azimuth, double elevation, double length,
  bool radians, kelCore::TimeFormat format, int referenceYear, const std::string& sep)
{
  std::string timeText;
  // The time text is made before any output, so a failure leaves no partial line in the stream.
  if (timeField(time, format, referenceYear, "Beam Data", timeText))
    out << "BeamDataRAE" << sep << id << sep << timeText << sep << angle(azimuth, radians) << sep
        << angle(elevation, radians) << sep << shortNumber(length) << "\n";
}

void saveASIBeamDataColored(std::ostream& out, uint64_t id, double time, uint32_t color, double azimuth,
  double elevation, double length, bool bodyAxis, bool radians, kelCore::TimeFormat format, int referenceYear,
  const std::string& sep)
{
  std::string timeText;
  if (!timeField(time, format, referenceYear, "Beam Data", timeText))
    return;
  out << "BeamData" << sep << id << sep << timeText << sep << hexColor(color) << sep << angle(azimuth, radians) << sep
      << angle(elevation, radians) << sep << shortNumber(length);
  // The optional word comes last, so the fields before it keep their positions either way; the
  // line feed has to wait for it.
  if (bodyAxis)
    out << sep << "body";
  out << "\n";
}

void saveASIBeamOnOffCmd(std::ostream& out, uint64_t id, double time, bool on, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep)
{
  // The time is passed on unformatted with its format and reference year; this function makes no
  // time text itself.
  writeCommandLine(out, "BeamOnOffCmd", id, time, flag(on), format, referenceYear, sep, "Beam On|Off Cmd");
}

void saveASIBeamTargetIdCmd(std::ostream& out, uint64_t id, double time, uint64_t targetId,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep)
{
  writeCommandLine(out, "BeamTargetIDCmd", id, time, std::to_string(targetId), format, referenceYear, sep,
    "Beam Target Id Cmd");
}

void saveASIBeamColorCmd(std::ostream& out, uint64_t id, double time, uint32_t color, kelCore::TimeFormat format,
  int referenceYear, const std::string& sep)
{
  // hexColor serves the BeamData line too, so both show a colour in the same form.
  writeCommandLine(out, "BeamColorCmd", id, time, hexColor(color), format, referenceYear, sep, "Beam Color Cmd");
}
