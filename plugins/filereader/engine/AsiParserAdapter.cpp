/*
 * Keeps the table from lower-cased keywords to command prototypes that a derived parser fills. One
 * keyword array feeds both the null commands and the test of whether a word belongs to the format,
 * so the two cannot drift apart. Storing a command overwrites the entry of the same name, so the
 * null commands must go in first: run later, they would displace the supported ones.
 */
#include "plugins/filereader/engine/AsiParserAdapter.h"

#include <algorithm>
#include <iterator>
#include "core/text/StringUtils.h"
#include "plugins/filereader/engine/CommandParser.h"
#include "plugins/filereader/engine/NullParser.h"

namespace FileReaderPlugin
{

namespace
{

/// The keywords of the format that start with a null command, in the order they are registered.
const char* const NULL_COMMAND_KEYWORDS[] = {
  "ReferenceYear", "CoordSystem", "RefLat", "RefLon", "DegreeAngles", "CategoryData", "RefAlt", "RefLLA",
  "ReferenceTimeECI", "TangentPlaneOffset", "ScenarioInfo", "WindSpeed", "WindAngle", "DEDMap", "WVSMap",
  "GOGFile", "SoundFile", "ViewFile", "MediaFile", "MagneticVariance", "EventObjID", "EventObjRefID", "EventData",
  "OriginalID", "ITConfigFile", "RuleFile", "VerticalDatum", "GenericObjID", "GenericObjRefID", "GenericData",
  "Classification", "ImageFile", "File", "PlatformID", "PlatformData", "PlatformName", "PlatformIcon", "PlatformUsesQuaternion",
  "PlatformCoordSystem", "PlatformRefLLA", "PlatformReferenceTimeECI", "PlatformTangentPlaneOffset", "PlatformOffset",
  "PlatformType", "PlatformFHN", "PlatformRCS", "PlatformAttachedGOG", "PlatformInterpolateOri", "PlatformInterpolate",
  "PlatformMagneticVariance", "PlatformVerticalDatum", "PlatformOriOffset", "BeamID", "VertBW", "HorzBW",
  "AzimOffset", "ElevOffset", "RollOffset", "BodyOffset", "AntennaPattern", "AntennaAlgorithm", "AntennaGain",
  "AntennaPeakPower", "AntennaFrequency", "AntennaPolarity", "BeamDataRAE", "BeamOnOffCmd", "BeamTargetCmd",
  "BeamTargetIDCmd", "BeamLengthCmd", "BeamColorCmd", "BeamDesc", "BeamType", "AREPSPattern", "BeamMissileOffset",
  "BeamInterpolate", "BeamInterpolatePos", "BeamData", "BeamDataBody", "BeamDataTarget", "GateID", "GateDataRAE",
  "GateFollowData", "GateOnOffCmd", "GateColorCmd", "GateDesc", "GateType", "GateInterpolate", "GateAzimOffset",
  "GateElevOffset", "GateRollOffset", "GateInterpolatePos", "TargetGateData", "BodyGateData", "GateData",
  "DataTable", "DataTableUnits", "DataTableRow", "Projector", "ProjectorFOV", "ProjectorOn", "ProjectorRasterFile",
  "ProjectorInterpolateFOV", "Laser", "LaserCoordSystem", "LaserRefLLA", "LaserAzElBody", "LaserXYZOffset",
  "LaserMaxRange", "LaserWidth", "LaserColor", "LaserOn", "LaserOri", "LOBID", "LOBType", "LOBDesc", "LOBData",
  "LOBDrawStyle", "CustomRendering", "CustomRenderingColor",
};

}

// Defined here, like the destructor, because the header only declares CommandParser, and
// destroying the table's unique_ptr values needs the complete type.
AsiParserAdapter::AsiParserAdapter() = default;

// Searches the keyword array and not commands_, so it needs no parser object and does not find
// keywords that only a derived parser adds. "gatedata" matches "GateData".
bool AsiParserAdapter::isFormatKeyword(const std::string& word)
{
  return std::any_of(std::begin(NULL_COMMAND_KEYWORDS), std::end(NULL_COMMAND_KEYWORDS),
                     [&word](const char* keyword) { return kelCore::caseCompare(word, keyword) == 0; });
}

AsiParserAdapter::~AsiParserAdapter() = default;

void AsiParserAdapter::addCommand_(std::unique_ptr<CommandParser> command)
{
  replaceCommand_(std::move(command));
}

void AsiParserAdapter::replaceCommand_(std::unique_ptr<CommandParser> command)
{
  // The command must not be null, as its name gives the key. A new keyword gets an empty entry
  // here, which the next line fills.
  std::unique_ptr<CommandParser>& entry = commands_[kelCore::lowerCase(command->name())];
  // The displaced prototype dies here. DelayedCommands recognises prototypes by address, so
  // entries must not be replaced while a file is being read.
  entry = std::move(command);
}

void AsiParserAdapter::initializeNullCommands_(int)
{
  for (const char* keyword : NULL_COMMAND_KEYWORDS)
    addCommand_(std::make_unique<NullParser>(keyword));
}

}
