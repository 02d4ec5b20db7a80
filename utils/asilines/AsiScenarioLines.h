#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/DatumTypes.h"

// The scenario-level lines of an ASI file. Every writer takes the output
// stream first and the separator written between keyword and values last;
// angles are given in radians.

/// The file's comment head, then "Version", "RefLLA" (latitude and longitude wrapped into [-pi, pi], in
/// degrees), "CoordSystem", "ReferenceYear", "TangentPlaneOffset" (angle wrapped into [0, 2pi), in degrees)
/// and, for ECI only, "ReferenceTimeECI" (a time outside 0 to 86400 written as 0). A reference year below
/// 1901 is replaced by the current year, with a warning on the standard error stream.
void saveASIScenarioRequired(std::ostream& out, double latitude, double longitude, double altitude,
  kelCore::CoordinateSystem system, int referenceYear, double eciReferenceTime, double tangentPlaneX,
  double tangentPlaneY, double tangentPlaneAngle, const std::string& sep, int version);

/// The "WindAngle" (wrapped into [0, 2pi), in degrees) and "WindSpeed" lines.
void saveASIScenarioWinds(std::ostream& out, double windAngle, double windSpeed, const std::string& sep);

/// The "Classification" line with the quoted name and the colour; nothing for an empty name.
void saveASIClassification(std::ostream& out, const std::string& name, uint32_t color, const std::string& sep);
/// The "Classification" line of a level: 1 "UNCLASSIFIED" (0x5000ff00), 2 "FOR OFFICIAL USE ONLY" (0x50ffffff),
/// 3 "CONFIDENTIAL" (0x50ffff00), 4 "SECRET", 5 to 9 "SECRET - WN", "SECRET - NF", "SECRET - NC", "SECRET - OC",
/// "SECRET - PR" (all 0x500000ff), 10 "TOP SECRET" (0x500080ff); any other level as level 1.
void saveASIClassification(std::ostream& out, int level, const std::string& sep);

/// The "ScenarioInfo" line; nothing for an empty text.
void saveASIScenarioInfo(std::ostream& out, const std::string& text, const std::string& sep);

/// The "DegreeAngles" line with 1 or 0.
void saveASIDegreeAngles(std::ostream& out, bool degrees, const std::string& sep);

/// The "MagneticVariance" line: the user value wrapped into [0, 2pi) in degrees, else "WMM" or "TRUE".
void saveASIMagneticVariance(std::ostream& out, kelCore::MagneticVariance variance, double value, const std::string& sep);

/// The "VerticalDatum" line: the user value, else "MSL" or "WGS84".
void saveASIVerticalDatum(std::ostream& out, kelCore::VerticalDatum datum, double value, const std::string& sep);

/// One line per name (empty names too) with the keyword of the kind: 1 "DEDMap", 2 "GOGFile", 3 "WVSMap",
/// 4 "ViewFile", 5 "ImageFile", 6 "MediaFile", 7 "ITConfigFile", 8 "RuleFile", 9 "File"; nothing for a null
/// or empty list or another kind.
void saveASIExternalFiles(std::ostream& out, const std::vector<std::string>* names, int fileType, const std::string& sep);
/// The same line for one name; nothing for an empty name.
void saveASIExternalFiles(std::ostream& out, const std::string& name, int fileType, const std::string& sep);
/// One line per text of the list, in order and empty texts included: the keyword, the separator and the
/// quoted text; nothing for a null list.
void saveStrings(const std::string& keyword, std::ostream& out, const std::vector<std::string>* texts,
  const std::string& sep);

/// The "SoundFile" line: the quoted file, then the start and end times with exactly six decimals; nothing
/// for an empty file name.
void saveASISoundFiles(std::ostream& out, const std::string& file, double startTime, double endTime,
  const std::string& sep);
/// The same line from three texts, the file and its two times; nothing for a null list or one that does not
/// hold exactly three texts. A time text that is no number is written as the number conversion reads it.
void saveASISoundFiles(std::ostream& out, const std::vector<std::string>* texts, const std::string& sep);
