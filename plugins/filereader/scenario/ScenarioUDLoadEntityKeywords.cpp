// The loader's handlers of the entity keywords: lines that create platforms, beams, gates,
// line-of-bearing groups and custom renderings, set their categories and original ids, or go on
// to the entity's own Load.
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/CategoryDataUD.h"
#include "plugins/filereader/scenario/ConvenienceFuncsUD.h"
#include "plugins/filereader/scenario/CustomRenderingHeaderUD.h"
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/GateHeaderUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/LOBGroupHeaderUD.h"
#include "plugins/filereader/scenario/LOBGroupUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/ScenarioUDLoadMessages.h"
#include "utils/asilines/AsiTextChecks.h"
#include "utils/files/FilePathConversion.h"

namespace
{

// These texts are shared by several handlers or message sets. Each ends in "Line#: " because
// writeLineMessageUD puts the line number directly after it, with no separator of its own.
const char PLATFORM_ID_MESSAGE[] = "Platform ID must be > 0.  Line#: ";
const char PLATFORM_HOST_ID_MESSAGE[] = "Platform host ID must be > 0.  Line#: ";
const char NO_PLATFORM_MESSAGE[] = "ID given does not correspond with a previously specified platform.  Line#: ";
const char NO_BEAM_MESSAGE[] = "ID given does not correspond with a previously specified beam.  Line#: ";
const char OBJECT_ID_MESSAGE[] = "Object ID must be > 0.  Line#: ";

/// The id of the token, or 0 with the message written when it is refused.
bool readId(const std::string& token, uint64_t& id, bool allowZero, const char* message, uint64_t lineNumber)
{
  // Among the callers of this helper only asiCustomRendering_ lets 0 through, and only for the
  // host id, where it stands for no host.
  if (udGetObjectID(token, id, allowZero))
    return true;
  writeLineMessageUD(message, lineNumber);
  return false;
}

/// The entry of the map under the id, or null.
template <typename Entity>
Entity* lookUp(const std::map<uint64_t, std::unique_ptr<Entity>>& map, uint64_t id)
{
  // The map is const, but its unique_ptr values still give a mutable entity, so a caller with a
  // const scenario can change what it finds. Ownership stays with the map.
  const auto found = map.find(id);
  return found == map.end() ? nullptr : found->second.get();
}

/// The known platform of a line "<keyword> <platform id> <value>"; null, with the code of the refusal in `code`
/// (and its message written), for a wrong number of tokens, a bad id or an unknown platform.
PlatformUD* platformOfLine(const ScenarioUD& scenario, const std::vector<std::string>& tokens, uint64_t lineNumber,
  ErrorCodesUD& code)
{
  // The code is set ahead of each check, so every early return already carries its refusal. After
  // success it still holds UD_ENTITY_NOT_FOUND, so callers must go by the pointer and read the
  // code only when that is null.
  code = UD_BAD_TOKEN_COUNT;
  if (udCheckNumTokens(scenario.filename, tokens.size(), 3, 3, lineNumber))
    return nullptr;
  uint64_t id = 0;
  code = UD_ILLEGAL_ID_ON_LOAD;
  if (!readId(tokens[1], id, false, PLATFORM_ID_MESSAGE, lineNumber))
    return nullptr;
  PlatformUD* platform = lookUp(scenario.platforms, id);
  code = UD_ENTITY_NOT_FOUND;
  if (!platform)
    writeLineMessageUD(NO_PLATFORM_MESSAGE, lineNumber);
  return platform;
}

/// The messages of one kind of entity that the forwarding handlers write.
struct ForwardMessages
{
  // Written when the id token is refused, which includes an id of 0.
  const char* badId;
  // Written when the id is well formed but the map has no entry under it.
  const char* unknown;
};

/// Checks the entity id of a forwarded line and hands the line, as `resolve` makes it (tokens to tokens), to
/// the entity's Load. A line that names a file is resolved only once its entity is found.
template <typename Map, typename Resolve>
ErrorCodesUD forwardToEntity(const ScenarioUD& scenario, const Map& map, const std::vector<std::string>& tokens,
  uint64_t lineNumber, const ForwardMessages& messages, Resolve resolve)
{
  uint64_t id = 0;
  if (!readId(tokens[1], id, false, messages.badId, lineNumber))
    return UD_ILLEGAL_ID_ON_LOAD;
  const auto entity = lookUp(map, id);
  if (!entity)
  {
    writeLineMessageUD(messages.unknown, lineNumber);
    return UD_UNKNOWN_OBJECT_ID;
  }
  // A vector that resolve returns by value lives until Load has returned, so Load can read it by
  // reference during the call. Load's code becomes the code of the line.
  return entity->Load(resolve(tokens), &scenario, lineNumber);
}

/// The same for a line that goes to the entity as it is.
template <typename Map>
ErrorCodesUD forwardToEntity(const ScenarioUD& scenario, const Map& map, const std::vector<std::string>& tokens,
  uint64_t lineNumber, const ForwardMessages& messages)
{
  // The explicit reference return type passes the line through without a copy; with a deduced type
  // the lambda would build a new vector for each line.
  return forwardToEntity(scenario, map, tokens, lineNumber, messages,
    [](const std::vector<std::string>& line) -> const std::vector<std::string>& { return line; });
}

/// The messages of one kind of child entity that the creating handlers write.
struct ChildMessages
{
  // The four texts stand in the order in which createChild can need them. The message sets below
  // are filled by position, so a change of order here must be repeated there.
  const char* badHostId;
  const char* unknownHost;
  const char* badId;
  const char* usedId;
};

const ChildMessages BEAM_MESSAGES = {PLATFORM_HOST_ID_MESSAGE, NO_PLATFORM_MESSAGE, "Beam ID must be > 0.  Line#: ",
  "Beam ID is not unique.  It has already been used.  Line#: "};
// A gate's host is a beam, so its host texts speak of beams, while beams and LOB groups share the
// platform texts.
const ChildMessages GATE_MESSAGES = {"Beam host ID must be > 0.  Line#: ", NO_BEAM_MESSAGE,
  "Gate ID must be > 0.  Line#: ", "Gate ID is not unique.  It has already been used.  Line#: "};
const ChildMessages LOB_MESSAGES = {PLATFORM_HOST_ID_MESSAGE, NO_PLATFORM_MESSAGE, "LOB ID must be > 0.  Line#: ",
  "LOB ID is not unique.  It has already been used.  Line#: "};

// Creates the child record with its header under a new id on the host the line names and registers
// it; every check comes before the registration.
template <typename Header, typename Record, typename HostMap, typename Attach>
ErrorCodesUD createChild(ScenarioUD& scenario, const HostMap& hosts,
  const std::map<uint64_t, std::unique_ptr<Record>>& records,
  ErrorCodesUD (ScenarioUD::*add)(std::unique_ptr<Record>), const std::vector<std::string>& tokens,
  uint64_t lineNumber, const ChildMessages& messages, Attach attach)
{
  // The line is "<keyword> <host id> <new id>". The host is settled before the new id is read, so
  // when both are wrong only the host's message is written.
  if (udCheckNumTokens(scenario.filename, tokens.size(), 3, 3, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  uint64_t hostId = 0;
  if (!readId(tokens[1], hostId, false, messages.badHostId, lineNumber))
    return UD_ILLEGAL_ID_ON_LOAD;
  const auto host = lookUp(hosts, hostId);
  if (!host)
  {
    writeLineMessageUD(messages.unknownHost, lineNumber);
    return UD_UNKNOWN_OBJECT_ID;
  }
  uint64_t id = 0;
  if (!readId(tokens[2], id, false, messages.badId, lineNumber))
    return UD_ILLEGAL_ID_ON_LOAD;
  // The scenario-wide findObject is asked as well as the map of this kind. A hit in either refuses
  // the line before anything has been created.
  if (scenario.findObject(id) || records.count(id))
  {
    writeLineMessageUD(messages.usedId, lineNumber);
    return UD_DUPLICATE_ID_ON_LOAD;
  }
  // The caller names only Header; Record is deduced from the map and the add method. The same id
  // goes into the header and, through SetUniqueID, into the record.
  auto record = std::make_unique<Record>(host, std::make_unique<Header>(id));
  record->SetUniqueID(id);
  // Taken before the move below, which leaves the unique_ptr null. The host is given this plain
  // pointer, while ownership passes to the scenario.
  Record* registered = record.get();
  (scenario.*add)(std::move(record));
  // Linking comes last, so no refused line can leave a host pointing at a record that was never
  // handed to the scenario.
  attach(host, registered);
  return UD_NO_ERROR;
}

}

// Creates a platform from "<keyword> <id>". There is no host to look up, so createChild is not
// used, and the code of addPlatform is the code of the line.
ErrorCodesUD ScenarioUD::asiPlatformID_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  uint64_t id = 0;
  if (!readId(tokens[1], id, false, PLATFORM_ID_MESSAGE, lineNumber))
    return UD_ILLEGAL_ID_ON_LOAD;
  if (findObject(id) || platforms.count(id))
  {
    writeLineMessageUD("Platform ID is not unique.  It has already been used.  Line#: ", lineNumber);
    return UD_DUPLICATE_ID_ON_LOAD;
  }
  auto header = std::make_unique<PlatformHeaderUD>(id, &dataFormat);
  // The header starts at the scenario's reference origin as it stands now, so the origin lines
  // must have been applied before the platform is created.
  header->LatLonAlt(refOrigin.referenceLat(), refOrigin.referenceLon(), refOrigin.referenceAlt(), false);
  auto platform = std::make_unique<PlatformUD>(this, std::move(header));
  platform->SetUniqueID(id);
  return addPlatform(std::move(platform));
}

// A beam hangs on a platform, so the platform's line must come first. createChild makes the checks
// and the registration; the lambda only adds the new beam to its host.
ErrorCodesUD ScenarioUD::asiBeamID_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  return createChild<BeamHeaderUD>(*this, platforms, beams, &ScenarioUD::addBeam, tokens, lineNumber, BEAM_MESSAGES,
    [](PlatformUD* host, BeamUD* beam) { host->AddBeam(beam); });
}

// The host is looked up among the beams, not the platforms, so a gate's line must follow the line
// that creates its beam.
ErrorCodesUD ScenarioUD::asiGateID_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  return createChild<GateHeaderUD>(*this, beams, gates, &ScenarioUD::addGate, tokens, lineNumber, GATE_MESSAGES,
    [](BeamUD* host, GateUD* gate) { host->AddGate(gate); });
}

// Serves two forms of line: LOBID creates a group on a platform, and every other keyword sent here
// goes to the Load of an existing group. The LOBID line therefore has to come before the group's
// other lines.
ErrorCodesUD ScenarioUD::asiLOB_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  // Guards the reads of tokens[0] here and tokens[1] in forwardToEntity. The exact count of three
  // for a LOBID line is left to createChild.
  if (tokens.size() < 2)
    return UD_BAD_TOKEN_COUNT;
  if (kelCore::caseCompare(tokens[0], "LOBID") == 0)
    return createChild<LOBGroupHeaderUD>(*this, platforms, lobGroups, &ScenarioUD::addLOBGroup, tokens, lineNumber,
      LOB_MESSAGES,
      [](PlatformUD* host, LOBGroupUD* group) {
        // The link is set in both directions here, unlike for beams and gates, whose lambdas only
        // add the child to the host.
        host->AddLOBGroup(group);
        group->setHost(host);
      });
  return forwardToEntity(*this, lobGroups, tokens, lineNumber,
    {"LOBGroup ID must be > 0.  Line#: ",
      "ID given does not correspond with a previously specified LOBGroup.  Line#: "});
}

// Creates a custom rendering from "<keyword> <host id> <id> <description> <renderer>". createChild
// does not fit, since it insists on a host and on three tokens.
ErrorCodesUD ScenarioUD::asiCustomRendering_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 5, 5, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  uint64_t hostId = 0;
  if (!readId(tokens[1], hostId, true, "Platform host ID must be >= 0.  Line#: ", lineNumber))
    return UD_ILLEGAL_ID_ON_LOAD;
  PlatformUD* host = nullptr;
  // With host id 0 the lookup is skipped, the host stays null and the rendering is registered with
  // the scenario alone. Any other id must name a platform that is already known.
  if (hostId != 0)
  {
    host = lookUp(platforms, hostId);
    if (!host)
    {
      writeLineMessageUD(NO_PLATFORM_MESSAGE, lineNumber);
      return UD_UNKNOWN_OBJECT_ID;
    }
  }
  uint64_t id = 0;
  if (!readId(tokens[2], id, false, "Custom Rendering ID must be > 0.  Line#: ", lineNumber))
    return UD_ILLEGAL_ID_ON_LOAD;
  if (customRenderingHeaders.count(id) || findObject(id))
  {
    writeLineMessageUD("Custom Rendering ID is not unique.  It has already been used.  Line#: ", lineNumber);
    return UD_DUPLICATE_ID_ON_LOAD;
  }
  auto header = std::make_unique<CustomRenderingHeaderUD>(id);
  // An empty description or renderer stays empty; the record's validity check reports it.
  header->SetDesc(tokens[3]);
  header->SetRenderer(tokens[4]);
  auto rendering = std::make_unique<CustomRenderingUD>(host, std::move(header));
  rendering->SetUniqueID(id);
  // Kept for the host's list, because the move into addCustomRendering empties the unique_ptr.
  CustomRenderingUD* registered = rendering.get();
  addCustomRendering(std::move(rendering));
  if (host)
    host->AddCustomRendering(registered);
  return UD_NO_ERROR;
}

// Takes the type as a number or as a name. Both become a code, which GetPlatTypeCatValueUD turns
// into the value stored under "Platform Type".
ErrorCodesUD ScenarioUD::asiPlatformType_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  ErrorCodesUD refusal = UD_NO_ERROR;
  PlatformUD* platform = platformOfLine(*this, tokens, lineNumber, refusal);
  if (!platform)
    return refusal;
  int32_t code = 0;
  if (kelCore::isValidNumber(tokens[2], code, true))
  {
    // The swap below follows the limit check and keeps the code within 0 to 14. In a version 2
    // file, 0 becomes 11 - 0 = 11 and 11 becomes 0, while 5 stays 5. A type given by name takes
    // the other branch and is not swapped.
    code = inputLimitCheck(0, 14, code);
    // Files before version 3 numbered the first and the twelfth type the other way round.
    if (version < 3.0 && (code == 0 || code == 11))
      code = 11 - code;
  }
  else
    code = checkPlatType(tokens[2]);
  addCategoryData(platform, -1.0, "Platform Type", GetPlatTypeCatValueUD(code), false);
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::asiPlatformFHN_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  ErrorCodesUD refusal = UD_NO_ERROR;
  PlatformUD* platform = platformOfLine(*this, tokens, lineNumber, refusal);
  if (!platform)
    return refusal;
  // Friendly is the default, and only H and N replace it. A token such as "X" therefore also
  // stores Friendly, without a refusal.
  const char* affinity = "Friendly";
  if (kelCore::caseCompare(tokens[2], "H") == 0)
    affinity = "Hostile";
  else if (kelCore::caseCompare(tokens[2], "N") == 0)
    affinity = "Neutral";
  addCategoryData(platform, -1.0, "Affinity", affinity, false);
  return UD_NO_ERROR;
}

// Passes a radar cross section file to rcsManager under a platform id. The id is checked for its
// form only and is not looked up among the platforms; deferLoading is handed on as given.
ErrorCodesUD ScenarioUD::asiPlatformRCS_(
  const std::vector<std::string>& tokens, uint64_t lineNumber, bool deferLoading)
{
  if (udCheckNumTokens(filename, tokens.size(), 3, 3, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  uint64_t id = 0;
  if (!readId(tokens[1], id, false, PLATFORM_ID_MESSAGE, lineNumber))
    return UD_ILLEGAL_ID_ON_LOAD;
  const std::string name = resolveFileName_(tokens[2]);
  // Stops here so that an empty name is never joined to filePath. No message is written by this
  // handler, only the code returned.
  if (name.empty())
    return UD_RCS_NOT_FOUND;
  rcsManager.addRadarCrossSection(UTILS::getAbsoluteFilename(filePath, name), filePath, id, deferLoading);
  return UD_NO_ERROR;
}

// Stores one category value from "<keyword> <object id> <time> <category> <value>" on whatever
// object findObject gives for the id.
ErrorCodesUD ScenarioUD::asiCategoryData_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 5, 5, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  double time = 0.0;
  // The time is read before the id, so a line with both wrong returns the time's code. It is read
  // with the reference year held now, so a line that sets the year counts only for the category
  // lines after it.
  const ErrorCodesUD timeCode = udParseTimeString(tokens[2], dataFormat.referenceYear, lineNumber, true, time);
  if (timeCode != UD_NO_ERROR)
    return timeCode;
  uint64_t id = 0;
  if (!readId(tokens[1], id, false, OBJECT_ID_MESSAGE, lineNumber))
    return UD_ILLEGAL_ID_ON_LOAD;
  ObjectUD* entity = findObject(id);
  if (!entity)
  {
    writeErrorStreamUD("Could not find object with id: " + tokens[1] + " Line#: " + std::to_string(lineNumber) + "\n");
    return UD_UNKNOWN_KEYWORD;
  }
  addCategoryData(entity, time, tokens[3], tokens[4], true);
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::asiOriginalID_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 3, 3, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  uint64_t id = 0;
  if (!readId(tokens[1], id, false, OBJECT_ID_MESSAGE, lineNumber))
    return UD_ILLEGAL_ID_ON_LOAD;
  ObjectUD* entity = findObject(id);
  if (!entity)
    return UD_UNKNOWN_OBJECT_ID;
  uint64_t originalId = 0;
  // An original id that cannot be read does not refuse the line. It is stored as 0, the same as a
  // written 0, whatever the failed read left in the variable.
  if (!udGetObjectID(tokens[2], originalId, true))
    originalId = 0;
  entity->SetOriginalID(originalId);
  return UD_NO_ERROR;
}

// Hands the platform lines that have no handler of their own here to the platform's Load. Only
// PlatformAttachedGOG is changed on the way, because its third token names a file.
ErrorCodesUD ScenarioUD::asiPlatformOther_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (tokens.size() < 3)
    return UD_BAD_TOKEN_COUNT;
  if (kelCore::caseCompare(tokens[0], "PlatformAttachedGOG") == 0)
    return forwardToEntity(*this, platforms, tokens, lineNumber, {PLATFORM_ID_MESSAGE, NO_PLATFORM_MESSAGE},
      [&](const std::vector<std::string>& line) { return resolvedFileLine_(line, 3, lineNumber); });
  return forwardToEntity(*this, platforms, tokens, lineNumber, {PLATFORM_ID_MESSAGE, NO_PLATFORM_MESSAGE});
}

ErrorCodesUD ScenarioUD::asiBeamOther_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (tokens.size() < 2)
    return UD_BAD_TOKEN_COUNT;
  const ForwardMessages messages = {"Beam ID must be > 0.  Line#: ", NO_BEAM_MESSAGE};
  // The file name is the last of four tokens here and the last of three for AREPSPattern. The
  // count matters because resolvedFileLine_ rewrites whichever token is last.
  if (kelCore::caseCompare(tokens[0], "AntennaPattern") == 0)
    return forwardToEntity(*this, beams, tokens, lineNumber, messages,
      [&](const std::vector<std::string>& line) { return resolvedFileLine_(line, 4, lineNumber); });
  if (kelCore::caseCompare(tokens[0], "AREPSPattern") == 0)
    return forwardToEntity(*this, beams, tokens, lineNumber, messages,
      [&](const std::vector<std::string>& line) { return resolvedFileLine_(line, 3, lineNumber); });
  return forwardToEntity(*this, beams, tokens, lineNumber, messages);
}

// The gate must already exist; its Load receives the tokens unchanged and decides the code.
ErrorCodesUD ScenarioUD::asiGateOther_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (tokens.size() < 2)
    return UD_BAD_TOKEN_COUNT;
  return forwardToEntity(*this, gates, tokens, lineNumber,
    {"Gate ID must be > 0.  Line#: ", "ID given does not correspond with a previously specified gate.  Line#: "});
}

// Works like asiGateOther_, on the renderings that asiCustomRendering_ has registered.
ErrorCodesUD ScenarioUD::asiCustomRenderingOther_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (tokens.size() < 2)
    return UD_BAD_TOKEN_COUNT;
  return forwardToEntity(*this, customRenderings, tokens, lineNumber,
    {"Custom Rendering ID must be > 0.  Line#: ",
      "ID given does not correspond with a previously specified custom rendering.  Line#: "});
}

// Gives a copy of the line in which the last token, the file name, is resolved. forwardToEntity
// calls it only after the entity is found, so a line with an unknown id causes no file search.
std::vector<std::string> ScenarioUD::resolvedFileLine_(
  const std::vector<std::string>& tokens, size_t count, uint64_t lineNumber) const
{
  // With a wrong count the last token may not be the file name, so the line goes on unchanged to
  // the entity's Load.
  if (udCheckNumTokens(filename, tokens.size(), count, count, lineNumber))
    return tokens;
  std::vector<std::string> line = tokens;
  // A reference into the copy, so the assignments below change the returned line. The callers ask
  // for 3 or 4 tokens, so there is a last one.
  std::string& name = line.back();
  name = resolveFileName_(name);
  // Without a file finder the name stays as resolveFileName_ gave it; with one it is also made
  // absolute, based on filePath.
  if (fileFinder)
    name = UTILS::getAbsoluteFilename(filePath, name);
  return line;
}
