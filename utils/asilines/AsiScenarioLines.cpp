/*
 * Turns scenario-wide settings into the keyword lines of an ASI file and sends them straight to
 * the caller's stream. The writers keep no state between calls, so the lines stand in the file in
 * the order of the calls. The text of numbers, quotes, angles and colours comes from the AsiField
 * helpers, which leaves each writer to choose its keyword and decide whether a line is due. The
 * overloads for a classification level and for sound texts convert their input and pass it to the
 * overload that writes the line.
 */
#include "utils/asilines/AsiScenarioLines.h"

#include <iostream>

#include "utils/asilines/AsiFieldText.h"
#include "core/time/Calendar.h"
#include "utils/text/StringConversion.h"

using namespace AsiField;

namespace
{

/// The keyword of an external file kind 1 to 9, or null.
const char* externalFileKeyword(int fileType)
{
  static constexpr const char* KEYWORDS[] = {
    "DEDMap", "GOGFile", "WVSMap", "ViewFile", "ImageFile", "MediaFile", "ITConfigFile", "RuleFile", "File"};
  // Kinds count from 1 and the array from 0, so kind 3 reads KEYWORDS[2], "WVSMap". Kinds 0 and 10
  // give null, which both callers take as a sign to write nothing.
  return fileType >= 1 && fileType <= 9 ? KEYWORDS[fileType - 1] : nullptr;
}

/// An ECI reference time as written: times outside 0 to 86400 as 0.
std::string eciTimeText(double time)
{
  // Both limits are kept: 86400 is written as it is, while 86400.5 and -1 become 0.
  return quoted(shortNumber(time < 0.0 || time > 86400.0 ? 0.0 : time));
}

}

void saveASIScenarioRequired(std::ostream& out, double latitude, double longitude, double altitude,
  kelCore::CoordinateSystem system, int referenceYear, double eciReferenceTime, double tangentPlaneX,
  double tangentPlaneY, double tangentPlaneAngle, const std::string& sep, int version)
{
  // Done before any output, and on the parameter itself, so that the warning and the
  // "ReferenceYear" line show the same year. 1900 is replaced, 1901 is kept.
  if (referenceYear < 1901)
  {
    referenceYear = kelCore::currentYear();
    std::cerr << "\nWARNING!  Incorrect value for Reference Year, value reset to " << referenceYear << "\n\n";
  }
  out << "# ORVANE ASCII Scenario Input (ASI) File Format\n\n# Scenario Initialization Keywords\n";
  out << "Version" << sep << version << std::endl;
  out << "RefLLA" << sep << degreesWrappedPi(latitude) << sep << degreesWrappedPi(longitude) << sep
      << shortNumber(altitude) << std::endl;
  out << "CoordSystem" << sep << quoted(getCoordSystem(system)) << std::endl;
  out << "ReferenceYear" << sep << referenceYear << std::endl;
  // Unlike the latitude and longitude above, this angle is never written as negative: -pi/2
  // becomes 270 degrees.
  out << "TangentPlaneOffset" << sep << shortNumber(tangentPlaneX) << sep << shortNumber(tangentPlaneY) << sep
      << degreesWrappedTwoPi(tangentPlaneAngle) << std::endl;
  if (system == kelCore::COORD_SYS_ECI)
    out << "ReferenceTimeECI" << sep << eciTimeText(eciReferenceTime) << std::endl;
}

void saveASIScenarioWinds(std::ostream& out, double windAngle, double windSpeed, const std::string& sep)
{
  out << "WindAngle" << sep << degreesWrappedTwoPi(windAngle) << std::endl;
  out << "WindSpeed" << sep << shortNumber(windSpeed) << std::endl;
}

void saveASIClassification(std::ostream& out, const std::string& name, uint32_t color, const std::string& sep)
{
  if (name.empty())
    return;
  // The two blanks before the colour are fixed text; `sep` is used only after the keyword.
  out << "Classification" << sep << quoted(name) << "  " << hexColor(color) << std::endl;
}

void saveASIClassification(std::ostream& out, int level, const std::string& sep)
{
  struct Marking
  {
    const char* name;
    uint32_t color;
  };
  // The position in this table is the level less 1, so the order of the entries must not change.
  static constexpr Marking MARKINGS[] = {{"UNCLASSIFIED", 0x5000ff00}, {"FOR OFFICIAL USE ONLY", 0x50ffffff},
    {"CONFIDENTIAL", 0x50ffff00}, {"SECRET", 0x500000ff}, {"SECRET - WN", 0x500000ff}, {"SECRET - NF", 0x500000ff},
    {"SECRET - NC", 0x500000ff}, {"SECRET - OC", 0x500000ff}, {"SECRET - PR", 0x500000ff},
    {"TOP SECRET", 0x500080ff}};
  // Level 1 needs no test of its own, as it shares entry 0 with the levels out of range. Level 4
  // reads MARKINGS[3], "SECRET"; levels 0 and 11 read "UNCLASSIFIED".
  const Marking& marking = level >= 2 && level <= 10 ? MARKINGS[level - 1] : MARKINGS[0];
  saveASIClassification(out, marking.name, marking.color, sep);
}

void saveASIScenarioInfo(std::ostream& out, const std::string& text, const std::string& sep)
{
  if (!text.empty())
    out << "ScenarioInfo" << sep << quoted(text) << std::endl;
}

void saveASIDegreeAngles(std::ostream& out, bool degrees, const std::string& sep)
{
  out << "DegreeAngles" << sep << flag(degrees) << std::endl;
}

void saveASIMagneticVariance(std::ostream& out, kelCore::MagneticVariance variance, double value, const std::string& sep)
{
  out << "MagneticVariance" << sep;
  // Only the user setting reads `value`, and it is written without quotes. A setting that is
  // neither user nor WMM ends up as "TRUE".
  if (variance == kelCore::MAGVAR_USER)
    out << degreesWrappedTwoPi(value);
  else
    out << quoted(variance == kelCore::MAGVAR_WMM ? "WMM" : "TRUE");
  out << std::endl;
}

void saveASIVerticalDatum(std::ostream& out, kelCore::VerticalDatum datum, double value, const std::string& sep)
{
  out << "VerticalDatum" << sep;
  if (datum == kelCore::VERTDATUM_USER)
    out << shortNumber(value);
  else
    out << quoted(datum == kelCore::VERTDATUM_MSL ? "MSL" : "WGS84");
  out << std::endl;
}

void saveASIExternalFiles(std::ostream& out, const std::vector<std::string>* names, int fileType, const std::string& sep)
{
  const char* keyword = externalFileKeyword(fileType);
  // saveStrings takes its keyword as a std::string, which must not be built from a null pointer.
  if (keyword != nullptr)
    saveStrings(keyword, out, names, sep);
}

void saveStrings(const std::string& keyword, std::ostream& out, const std::vector<std::string>* texts,
  const std::string& sep)
{
  if (texts == nullptr)
    return;
  for (const std::string& text : *texts)
    out << keyword << sep << quoted(text) << "\n";
}

void saveASIExternalFiles(std::ostream& out, const std::string& name, int fileType, const std::string& sep)
{
  const char* keyword = externalFileKeyword(fileType);
  // An empty name is dropped here, whereas the list overload writes a line for it.
  if (!name.empty() && keyword != nullptr)
    out << keyword << sep << quoted(name) << std::endl;
}

void saveASISoundFiles(std::ostream& out, const std::string& file, double startTime, double endTime,
  const std::string& sep)
{
  if (file.empty())
    return;
  out << "SoundFile" << sep << quoted(file) << " " << UTILS::stringConvertToString(startTime, 6, false) << " "
      << UTILS::stringConvertToString(endTime, 6, false) << std::endl;
}

void saveASISoundFiles(std::ostream& out, const std::vector<std::string>* texts, const std::string& sep)
{
  // The null test has to come first, and the size test guards the three element reads below.
  if (texts == nullptr || texts->size() != 3)
    return;
  saveASISoundFiles(out, (*texts)[0], UTILS::stringConvertToDouble((*texts)[1]),
    UTILS::stringConvertToDouble((*texts)[2]), sep);
}
