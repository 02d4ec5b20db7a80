/*
 * Routes each tokenized line of a scenario file to the ScenarioUD method that handles its keyword.
 * The first line must be Version; after that, each keyword is compared with an ordered table, and
 * the first row that both matches and is open is applied. Some rows call the handler directly,
 * while others go through small wrappers that pass on the maps of this load or record which header
 * lines have been seen. That record in turn opens and closes rows and holds back platform lines
 * until origin and coordinate system are known. A line that no row takes yields
 * UD_UNKNOWN_KEYWORD.
 */
#include "plugins/filereader/scenario/ScenarioUDLoadDispatch.h"
#include <string_view>
#include "core/text/StringUtils.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

typedef ScenarioUDLoadDispatch Dispatch;
typedef std::vector<std::string> Tokens;
typedef ErrorCodesUD (*Apply)(Dispatch&, const Tokens&, uint64_t);

/// One row of the dispatch table: the keyword, tested whole or by its first `prefix` characters
/// without regard to case, while the row is open.
struct KeywordRow
{
  const char* keyword;
  // A nonzero value must equal the length of keyword, because that many characters of the token
  // are compared with the whole of it.
  size_t prefix;  ///< 0: the whole keyword
  bool (*open)(const Dispatch&);
  Apply apply;
};

// With the handler as a template argument, each use is a plain function of the Apply signature, so
// direct handlers and wrappers can sit in the same table.
template <ErrorCodesUD (ScenarioUD::*Handler)(const Tokens&, uint64_t)>
ErrorCodesUD call(Dispatch& dispatch, const Tokens& tokens, uint64_t lineNumber)
{
  return (dispatch.scenario.*Handler)(tokens, lineNumber);
}

bool always(const Dispatch&)
{
  return true;
}
// Once the origin is complete these rows close, so a further RefLLA, RefLat or RefLon line ends as
// an unknown keyword.
bool originOpen(const Dispatch& dispatch)
{
  return !dispatch.originComplete;
}
// RefAlt has a test of its own because latitude and longitude alone complete the origin; an
// altitude line after them must still be accepted. It closes when all three bits are set, which
// RefLLA does at once.
bool altitudeOpen(const Dispatch& dispatch)
{
  return dispatch.originComponents != 7;
}
bool coordSystemOpen(const Dispatch& dispatch)
{
  return !dispatch.coordSystemSeen;
}
bool fromVersion7(const Dispatch& dispatch)
{
  return dispatch.scenario.version >= 7.0;
}
bool beforeVersion7(const Dispatch& dispatch)
{
  return dispatch.scenario.version < 7.0;
}
bool beforeVersion13(const Dispatch& dispatch)
{
  return dispatch.scenario.version < 13.0;
}
bool fromVersion13(const Dispatch& dispatch)
{
  return dispatch.scenario.version >= 13.0;
}

void writeHeaderOrderMessage(const std::string& keyword, const char* missing, uint64_t lineNumber)
{
  writeErrorStreamUD("Encountered token " + keyword + " before required Keyword " + missing +
                     ".  Line#: " + std::to_string(lineNumber) + "\n");
}

/// Applies an origin line and records the component it gave.
template <ErrorCodesUD (ScenarioUD::*Handler)(const Tokens&, uint64_t), int Component>
ErrorCodesUD origin(Dispatch& dispatch, const Tokens& tokens, uint64_t lineNumber)
{
  const ErrorCodesUD result = (dispatch.scenario.*Handler)(tokens, lineNumber);
  dispatch.originComponents |= Component;
  // The bits are 1 for RefLat, 2 for RefLon and 4 for RefAlt. RefLat then RefLon gives 3, which is
  // enough. RefAlt first gives 4, RefLat makes it 5, and RefLon makes it 7, whose low two bits
  // complete the origin.
  const int needed = Component == 4 ? 7 : 3;
  if ((dispatch.originComponents & needed) == needed)
    dispatch.originComplete = true;
  return result;
}

ErrorCodesUD coordSystem(Dispatch& dispatch, const Tokens& tokens, uint64_t lineNumber)
{
  const ErrorCodesUD result = dispatch.scenario.asiCoordSystem_(tokens, lineNumber);
  dispatch.coordSystemSeen = true;
  return result;
}

ErrorCodesUD dataTable(Dispatch& dispatch, const Tokens& tokens, uint64_t lineNumber)
{
  // The map lives in the dispatch object, so a table defined on one line can be found by the unit
  // and row lines after it.
  return dispatch.scenario.asiDataTable_(tokens, lineNumber, dispatch.dataTables);
}

ErrorCodesUD projector(Dispatch& dispatch, const Tokens& tokens, uint64_t lineNumber)
{
  return dispatch.scenario.asiProjector_(tokens, lineNumber, dispatch.projectors);
}

ErrorCodesUD laser(Dispatch& dispatch, const Tokens& tokens, uint64_t lineNumber)
{
  return dispatch.scenario.asiLaser_(tokens, lineNumber, dispatch.lasers);
}

ErrorCodesUD platformRcs(Dispatch& dispatch, const Tokens& tokens, uint64_t lineNumber)
{
  return dispatch.scenario.asiPlatformRCS_(tokens, lineNumber, dispatch.deferRcsLoading);
}

/// Platform lines that place or describe a platform need the whole header first.
ErrorCodesUD platformOther(Dispatch& dispatch, const Tokens& tokens, uint64_t lineNumber)
{
  // PlatformID, PlatformType, PlatformFHN and PlatformRCS have earlier rows of their own and so
  // are not held back here. If both header parts are missing, both messages are written before the
  // fatal code is returned.
  if (dispatch.originComplete && dispatch.coordSystemSeen)
    return dispatch.scenario.asiPlatformOther_(tokens, lineNumber);
  if (!dispatch.originComplete)
    writeHeaderOrderMessage(tokens[0], "RefLLA", lineNumber);
  if (!dispatch.coordSystemSeen)
    writeHeaderOrderMessage(tokens[0], "CoordSystem", lineNumber);
  return UD_FATAL_ERROR;
}

// Order matters, since the first open match wins. Whole keywords must stand before the prefix that
// covers them: with Platform first, a PlatformID line would go to platformOther. Rows with the
// same keyword, such as the two for GenericData and for ImageFile, are told apart by complementary
// version tests. The later Generic prefix catches the remaining Generic keywords and sends them to
// the legacy handler.
const KeywordRow ROWS[] = {
  {"RefLLA", 0, originOpen, origin<&ScenarioUD::asiRefLLA_, 7>},
  {"RefLat", 0, originOpen, origin<&ScenarioUD::asiRefLat_, 1>},
  {"RefLon", 0, originOpen, origin<&ScenarioUD::asiRefLon_, 2>},
  {"RefAlt", 0, altitudeOpen, origin<&ScenarioUD::asiRefAlt_, 4>},
  {"CoordSystem", 0, coordSystemOpen, coordSystem},
  {"PlatformID", 0, always, call<&ScenarioUD::asiPlatformID_>},
  {"PlatformType", 0, always, call<&ScenarioUD::asiPlatformType_>},
  {"PlatformFHN", 0, always, call<&ScenarioUD::asiPlatformFHN_>},
  {"PlatformRCS", 0, always, platformRcs},
  {"Platform", 8, always, platformOther},
  {"BeamID", 0, always, call<&ScenarioUD::asiBeamID_>},
  {"Beam", 4, always, call<&ScenarioUD::asiBeamOther_>},
  {"Antenna", 7, always, call<&ScenarioUD::asiBeamOther_>},
  {"VertBW", 0, always, call<&ScenarioUD::asiBeamOther_>},
  {"HorzBW", 0, always, call<&ScenarioUD::asiBeamOther_>},
  {"AzimOffset", 0, always, call<&ScenarioUD::asiBeamOther_>},
  {"ElevOffset", 0, always, call<&ScenarioUD::asiBeamOther_>},
  {"RollOffset", 0, always, call<&ScenarioUD::asiBeamOther_>},
  {"BodyOffset", 0, always, call<&ScenarioUD::asiBeamOther_>},
  {"AREPSPattern", 0, always, call<&ScenarioUD::asiBeamOther_>},
  {"CustomRendering", 0, always, call<&ScenarioUD::asiCustomRendering_>},
  {"CustomRendering", 15, always, call<&ScenarioUD::asiCustomRenderingOther_>},
  {"GateID", 0, always, call<&ScenarioUD::asiGateID_>},
  {"Gate", 4, always, call<&ScenarioUD::asiGateOther_>},
  {"TargetGateData", 0, always, call<&ScenarioUD::asiGateOther_>},
  {"BodyGateData", 0, always, call<&ScenarioUD::asiGateOther_>},
  {"DataTable", 9, always, dataTable},
  {"Laser", 5, always, laser},
  {"LOB", 3, always, call<&ScenarioUD::asiLOB_>},
  {"CategoryData", 0, always, call<&ScenarioUD::asiCategoryData_>},
  {"GenericData", 0, fromVersion7, call<&ScenarioUD::asiGenericData_>},
  {"GenericData", 0, beforeVersion7, call<&ScenarioUD::asiGenericDataLegacy_>},
  {"TangentPlaneOffset", 0, always, call<&ScenarioUD::asiTangentPlaneOffset_>},
  {"WindAngle", 0, always, call<&ScenarioUD::asiWindAngle_>},
  {"WindSpeed", 0, always, call<&ScenarioUD::asiWindSpeed_>},
  {"ScenarioInfo", 0, always, call<&ScenarioUD::asiScenarioInfo_>},
  {"MagneticVariance", 0, always, call<&ScenarioUD::asiMagneticVariance_>},
  {"VerticalDatum", 0, always, call<&ScenarioUD::asiVerticalDatum_>},
  {"ReferenceYear", 0, always, call<&ScenarioUD::asiReferenceYear_>},
  {"Classification", 0, always, call<&ScenarioUD::asiClassification_>},
  {"DEDMap", 0, always, call<&ScenarioUD::asiDEDMap_>},
  {"DTEDMap", 0, always, call<&ScenarioUD::asiDEDMap_>},
  {"GOGFile", 0, always, call<&ScenarioUD::asiGOGFile_>},
  {"WVSMap", 0, always, call<&ScenarioUD::asiWVSMap_>},
  {"ViewFile", 0, always, call<&ScenarioUD::asiViewFile_>},
  {"ImageFile", 0, beforeVersion13, call<&ScenarioUD::asiITConfigFile_>},
  {"ImageFile", 0, fromVersion13, call<&ScenarioUD::asiImageFile_>},
  {"MediaFile", 0, always, call<&ScenarioUD::asiMediaFile_>},
  {"ITConfigFile", 0, always, call<&ScenarioUD::asiITConfigFile_>},
  {"File", 0, always, call<&ScenarioUD::asiFile_>},
  {"RuleFile", 0, always, call<&ScenarioUD::asiRuleFile_>},
  {"SoundFile", 0, always, call<&ScenarioUD::asiSoundFile_>},
  {"DegreeAngles", 0, always, call<&ScenarioUD::asiDegreeAngles_>},
  {"ReferenceTimeECI", 0, always, call<&ScenarioUD::asiReferenceTimeECI_>},
  {"Generic", 7, always, call<&ScenarioUD::asiGenericDataLegacy_>},
  {"Event", 5, always, call<&ScenarioUD::asiGenericDataLegacy_>},
  {"Projector", 9, always, projector},
  {"OriginalID", 0, always, call<&ScenarioUD::asiOriginalID_>},
};

bool matches(const KeywordRow& row, const std::string& keyword)
{
  if (row.prefix == 0)
    return kelCore::caseCompare(keyword, row.keyword) == 0;
  // Whatever follows the prefix is ignored here, so BeamColor matches the Beam row by its first
  // four characters, and the handler must sort out the full keyword.
  return keyword.size() >= row.prefix &&
         kelCore::caseCompare(std::string_view(keyword).substr(0, row.prefix), row.keyword) == 0;
}

}

ScenarioUDLoadDispatch::ScenarioUDLoadDispatch(ScenarioUD& target, bool deferRcs)
  : scenario(target), deferRcsLoading(deferRcs)
{
}

ErrorCodesUD ScenarioUDLoadDispatch::apply(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  // The caller must pass at least one token; blank lines have to be dropped beforehand.
  const std::string& keyword = tokens[0];
  if (!versionSeen)
  {
    if (kelCore::caseCompare(keyword, "Version") != 0)
    {
      writeHeaderOrderMessage(keyword, "Version", lineNumber);
      return UD_FATAL_ERROR;
    }
    // Version has no row in the table, so a second Version line is reported as an unknown keyword.
    versionSeen = true;
    return scenario.asiVersion_(tokens, lineNumber);
  }
  for (const KeywordRow& row : ROWS)
    if (matches(row, keyword) && row.open(*this))
      return row.apply(*this, tokens, lineNumber);
  return UD_UNKNOWN_KEYWORD;
}
