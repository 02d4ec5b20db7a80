/*
 * Builds beams from scenario lines, answers where a beam points at a given time, and writes it
 * back as ASI text. Load takes one split line at a time and passes it to the header, the target
 * commands or the motion container, whose kind must match the header's beam type. Once the lines
 * are in, MakeRefLinks resolves target ids to platforms and fills in default colours. GetState
 * then combines the host's position, the container's state and the header's offsets, and Update
 * stores that result as the current state. Gates are kept as plain pointers in one list, with a
 * second list owning those made by copying a beam.
 */
#include "plugins/filereader/scenario/BeamUD.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <locale>
#include <sstream>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/Geodesy.h"
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/BodyBeamMotionUD.h"
#include "plugins/filereader/scenario/GateHeaderUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/TargetBeamMotionUD.h"
#include "plugins/filereader/support/GeocentricConversion.h"
#include "core/time/Angle.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "utils/asilines/AsiBeamLines.h"
#include "utils/color/ColorHelpers.h"

namespace
{

template <typename Value>
void writeValue(const char* start, const Value& value)
{
  std::ostringstream text = udMessageStream();
  text << start << value << "\n";
  writeErrorStreamUD(text.str());
}

bool readNumber(const std::string& token, double& value)
{
  return kelCore::isValidNumber(token, value, true);
}

/// A pointing offset read in degrees into radians wrapped into [-pi, pi]; false when it is no angle.
bool readOffset(const std::string& token, double& radians)
{
  if (kelCore::getAngleFromDegreeString(token, true, radians) != 0)
    return false;
  // A wrapped offset may change sign: 350 degrees is kept as -10 degrees, about -0.1745 radians.
  radians = kelCore::angFix(radians, kelCore::EXTENTS_MINUS_PI_TO_PI);
  return true;
}

}

BeamUD::BeamUD(PlatformUD* host, std::unique_ptr<BeamHeaderUD> header)
  : ObjectLAUD(host ? host->scenario() : nullptr, OT_BEAM), header_(std::move(header)), host_(host)
{
  // The id is taken over before the host is told, so AddBeam sees the beam under its header's id.
  // A header id of 0 leaves the id the base class gave.
  if (header_ && header_->UniqueID() != 0)
    SetUniqueID(header_->UniqueID());
  if (host_)
    host_->AddBeam(this);
}

BeamUD::BeamUD(const BeamUD& other) : ObjectLAUD(other), host_(nullptr)
{
  copyFrom_(other);
}

BeamUD& BeamUD::operator=(const BeamUD& other)
{
  if (this == &other)
    return *this;
  ObjectLAUD::operator=(other);
  copyFrom_(other);
  return *this;
}

void BeamUD::copyFrom_(const BeamUD& other)
{
  // The header and the gates are duplicated, so changing the copy leaves the source's alone.
  header_ = HeldRecordUD<BeamHeaderUD>::copyOf(other.header());
  targetCmds_ = other.targetCmds_;
  gates_.clear();
  heldGates_.clear();
  for (const GateUD* gate : other.gates_)
  {
    auto copy = std::make_unique<GateUD>(*gate);
    // The copied gate still has to be pointed at its new beam. The plain pointer goes into the
    // working list and ownership into the second one, in the same order.
    copy->setHostBeam(this);
    gates_.push_back(copy.get());
    heldGates_.push_back(std::move(copy));
  }
  currentTarget_ = other.currentTarget_;
  // The copy names the same host but is not added to it here; only the main constructor calls
  // AddBeam.
  host_ = other.host_;
  currentState_ = other.currentState_;
  std::copy(other.origin_, other.origin_ + 3, origin_);
  std::copy(other.originEc_, other.originEc_ + 3, originEc_);
  std::copy(other.endPoint_, other.endPoint_ + 3, endPoint_);
}

// Defined here because destroying the owned gates and header needs their complete types, which
// this file includes.
BeamUD::~BeamUD() = default;

std::unique_ptr<BeamHeaderUD> BeamUD::takeHeader()
{
  return header_.take();
}

void BeamUD::SetHeader(BeamHeaderUD* header)
{
  header_.refer(header);
}

std::vector<std::unique_ptr<GateUD>> BeamUD::takeGates()
{
  // Only ownership moves. The working list keeps its pointers and the beam goes on using them, so
  // the new owner must keep the gates alive as long as the beam uses them.
  return std::move(heldGates_);
}

std::string BeamUD::Desc() const
{
  return header_ ? header_->Desc() : "";
}

ErrorCodesUD BeamUD::SetDesc(const std::string& description)
{
  return header_ ? static_cast<ErrorCodesUD>(header_->SetDesc(description)) : UD_NO_BEAM_HEADER;
}

void BeamUD::UpdateHeaderIDs()
{
  if (header_)
    header_->SetUniqueID(UniqueID());
}

void BeamUD::modifyFileNames(UTILS::FileNamePathType pathType, const std::string& directory)
{
  if (header_)
    header_->modifyFileNames(pathType, directory);
}

ErrorCodesUD BeamUD::AddGate(GateUD* gate)
{
  // The gate must not be null. Ids are unique within a beam, and a second gate with the same id is
  // refused without replacing the first. The list does not own what it holds.
  if (FindGate(gate->UniqueID()))
    return UD_GATE_ALREADY_EXISTS;
  gates_.push_back(gate);
  return UD_NO_ERROR;
}

GateUD* BeamUD::FindGate(uint64_t id) const
{
  auto found = std::find_if(gates_.begin(), gates_.end(), [id](const GateUD* gate) { return gate->UniqueID() == id; });
  return found == gates_.end() ? nullptr : *found;
}

void BeamUD::RemoveGate(GateUD* gate)
{
  auto found = std::find(gates_.begin(), gates_.end(), gate);
  // Only the working list is changed; a gate owned through the second list lives on until that
  // list is cleared, moved away or destroyed.
  if (gate && found != gates_.end())
    gates_.erase(found);
}

void BeamUD::AddTargetCmd(const TargetCmdUD* command)
{
  if (!command)
    return;
  // There is one command for each time, and the later one wins: id 5 and then id 7, both at 10 s,
  // leave 7. The command is copied into the map, so callers may pass a local one.
  auto existing = targetCmds_.find(command->time());
  if (existing == targetCmds_.end())
    targetCmds_.emplace(command->time(), *command);
  else if (!(existing->second == *command))
    existing->second = *command;
}

void BeamUD::AddTargetCmd(double time, PlatformUD* target)
{
  const TargetCmdUD command(time, target);
  AddTargetCmd(&command);
}

void BeamUD::AddTargetCmd(double time, uint64_t targetId)
{
  const TargetCmdUD command(time, targetId);
  AddTargetCmd(&command);
}

void BeamUD::AddTargetCmd(double time, const std::string& callsign)
{
  if (callsign.empty())
    return;
  const TargetCmdUD command(time, callsign);
  AddTargetCmd(&command);
}

void BeamUD::forgetTarget(const PlatformUD* platform)
{
  // Commands stay in place with a null target, so their times still end the command before them.
  // For a target beam GetState then reports no state while such a command is in force.
  for (auto& command : targetCmds_)
    if (command.second.target() == platform)
      command.second.setTarget(nullptr);
  if (currentTarget_ == platform)
    currentTarget_ = nullptr;
}

const TargetCmdUD* BeamUD::TargetAtTime(double time) const
{
  // A command holds until the next one. With commands at 10 and 20, time 15 finds the first, time
  // 20 the second and time 5 none.
  auto after = targetCmds_.upper_bound(time);
  return after == targetCmds_.begin() ? nullptr : &std::prev(after)->second;
}

ErrorCodesUD BeamUD::AddState(std::unique_ptr<BeamStateUD> state)
{
  const UTILS::ScanPattern_t type = header_ ? header_->beamType : UTILS::SP_LINEAR;
  // At most the cast matching the container succeeds, and without a container all three are null,
  // which ends in UD_NO_MOTION below.
  auto* target = dynamic_cast<TargetBeamMotionUD*>(motion());
  auto* body = dynamic_cast<BodyBeamMotionUD*>(motion());
  auto* linear = dynamic_cast<LinearBeamMotionUD*>(motion());
  // A container that does not fit the current beam type is never used as another kind.
  const bool fits = type == UTILS::SP_STEADY ? target != nullptr
    : type == UTILS::SP_BODY_AXIS            ? body != nullptr
                                             : linear != nullptr;
  if (!state || !fits)
    return UD_NO_MOTION;
  // Copied before the pointer is moved into the container, after which it can no longer be read.
  currentState_ = *state;
  if (target)
    target->AddState(std::move(state));
  else if (body)
    body->AddState(std::move(state));
  else
    linear->AddState(std::move(state));
  return UD_NO_ERROR;
}

ErrorCodesUD BeamUD::AddState(double time, double range, double azimuth, double elevation)
{
  if (!motion())
    return UD_NO_MOTION;
  // Each value is tested for being finite before the angles are wrapped, and the first bad one is
  // reported and ends the call with nothing stored.
  if (!std::isfinite(time) || time < 0.0)
  {
    writeValue("Bad beam data time: ", time);
    return UD_BAD_TIME_VALUE;
  }
  if (!std::isfinite(azimuth))
  {
    writeValue("Bad beam az: ", azimuth);
    return UD_BEAM_BAD_AZIMUTH;
  }
  if (!std::isfinite(elevation))
  {
    writeValue("Bad beam el: ", elevation);
    return UD_BEAM_BAD_ELEVATION;
  }
  // Azimuth is kept within a full circle from zero and elevation around zero: -90 degrees of
  // azimuth becomes 270, and 350 degrees of elevation becomes -10.
  azimuth = kelCore::angFix(azimuth, kelCore::EXTENTS_ZERO_TO_TWO_PI);
  elevation = kelCore::angFix(elevation, kelCore::EXTENTS_MINUS_PI_TO_PI);
  if (!std::isfinite(range) || udIsFltMax(range))
  {
    writeValue("Bad rng: ", range);
    return UD_BEAM_BAD_RANGE;
  }
  return AddState(std::make_unique<BeamStateUD>(time, range, azimuth, elevation));
}

ErrorCodesUD BeamUD::AddState(std::vector<std::string> tokens, const DataFormatUD* format)
{
  // The number of tokens decides the form of the line, which has the time at index 2 and the
  // colour at index 3. At least four tokens and a format are needed; Load lets 5 to 8 through.
  ErrorCodesUD code = UD_NO_ERROR;
  if (!motion())
    code = UD_NO_MOTION;
  else
  {
    double time = 0.0;
    const ErrorCodesUD timeCode = udParseTimeString(tokens[2], format->referenceYear, 0, false, time);
    if (timeCode != UD_NO_ERROR)
      return timeCode;
    const uint32_t color = UTILS::colorGetColorInt(tokens[3].c_str(), true);
    double range = 0.0;
    double azimuth = 0.0;
    double elevation = 0.0;
    bool withState = true;
    const size_t n = tokens.size();
    // With five tokens the word "target" adds a state of zeros, since the direction comes from the
    // target later. Any other word means the line carries only a colour.
    if (n == 5)
      withState = kelCore::caseCompare(tokens[4], "target") == 0;
    else if (n == 6)
    {
      // A range followed by "body" gives a state with that range and zero angles. Without that
      // word the range is not read and only the colour is taken.
      withState = kelCore::caseCompare(tokens[5], "body") == 0;
      if (withState && (!readNumber(tokens[4], range) || range < 0.0))
        return UD_BEAM_BAD_RANGE;
    }
    else if (n == 7 || n == 8)
    {
      if (!udRadianConvert(format->degreeAngles, format->wrapAngles ? 1 : 0, tokens[4], azimuth))
        return UD_BEAM_BAD_AZIMUTH;
      if (!udRadianConvert(format->degreeAngles, format->wrapAngles ? 2 : 0, tokens[5], elevation))
        return UD_BEAM_BAD_ELEVATION;
      if (!readNumber(tokens[6], range) || range < 0.0)
        return UD_BEAM_BAD_RANGE;
    }
    else
      code = UD_BEAM_DATA_PARAMETERS;
    if (code == UD_NO_ERROR && withState)
      code = AddState(time, range, azimuth, elevation);
    if (code == UD_NO_ERROR)
    {
      // Reached only when the state was accepted or none was due, so a refused state leaves no
      // colour command behind.
      AddColorCmd(time, color, true);
      return UD_NO_ERROR;
    }
  }
  std::ostringstream text = udMessageStream();
  text << "ERROR:  Invalid Input Beam Data! (range not finite or\n        range > " << FLT_MAX
       << " or angles not finite or\n        azimuth > 360. or elevation > 90.)\n";
  writeErrorStreamUD(text.str());
  return code;
}

double BeamUD::StartTime() const
{
  return switchedStartTime();
}

double BeamUD::EndTime() const
{
  return switchedEndTime();
}

bool BeamUD::GetState(double time, BeamStateUD* state, bool bogus, bool* active, double* origin, double* originEc,
  PlatformUD** target, double* endPoint) const
{
  bool on = false;
  const TargetCmdUD* command = TargetAtTime(time);
  PlatformUD* targetPlatform = command ? command->target() : nullptr;
  // Being switched off does not make the state unavailable; it is enough that ActiveAtTime has an
  // answer. A target beam also needs a resolved target.
  const bool available = state && host_ && header_ && motion() && !onOffCmds().empty() && ActiveAtTime(time, on) &&
    (header_->beamType != UTILS::SP_STEADY || targetPlatform);
  if (!available)
  {
    // The outputs for origin, target and end point are left untouched on this path, so callers
    // keep their earlier values there.
    udSetBogusTimeAndActiveFalse(bogus, state, active);
    return false;
  }
  if (active)
    *active = on;

  // The beam starts at the host's position for the same time, moved by the body offset turned with
  // the host's orientation. The origin is needed before the state, since a target beam measures
  // its direction from it.
  MotionStateUD hostState(time, nullptr, nullptr);
  host_->GetState(time, &hostState, true, nullptr);
  const double* p = hostState.lla();
  const double* o = hostState.orientation();
  kelCore::Vec3 beamOrigin;
  kelCore::calculateGeodeticOffsetPos(kelCore::Vec3(p[0], p[1], p[2]), kelCore::Vec3(o[0], o[1], o[2]),
    kelCore::Vec3(header_->bodyOffset[0], header_->bodyOffset[1], header_->bodyOffset[2]), beamOrigin);
  const double originLla[] = {beamOrigin[0], beamOrigin[1], beamOrigin[2]};
  if (originEc)
    UTILS::ConvertGeocentricLLAToEcXYZ(originLla[0], originLla[1], originLla[2], originEc);
  if (origin)
    std::copy(originLla, originLla + 3, origin);
  if (target)
    *target = targetPlatform;

  bool found = false;
  if (header_->beamType == UTILS::SP_LINEAR)
  {
    const auto* linear = dynamic_cast<const LinearBeamMotionUD*>(motion());
    found = linear && linear->GetState(time, state);
  }
  else if (header_->beamType == UTILS::SP_BODY_AXIS)
  {
    const auto* body = dynamic_cast<const BodyBeamMotionUD*>(motion());
    found = body && body->GetState(time, state, true);
  }
  else if (header_->beamType == UTILS::SP_STEADY)
  {
    const auto* pointing = dynamic_cast<const TargetBeamMotionUD*>(motion());
    found = pointing && pointing->GetState(time, originLla, targetPlatform, state);
  }
  if (!found)
  {
    // Origin and target may already have been written here, so callers have to go by the state and
    // the active flag.
    udSetBogusTimeAndActiveFalse(bogus, state, active);
    return false;
  }
  // The offsets apply to all three kinds of beam, after the container has answered. The sum is
  // passed on unwrapped: an azimuth of 6.2 with an offset of 0.2 goes in as 6.4.
  state->SetRAE(state->range(), state->azimuth() + header_->azimuthOffset,
    state->elevation() + header_->elevationOffset);
  if (endPoint)
  {
    kelCore::Vec3 end;
    // Uses the angles with the offsets already added, so it has to come after SetRAE.
    kelCore::calculateGeodeticEndPoint(beamOrigin, state->azimuth(), state->elevation(), state->range(), end);
    std::copy(&end[0], &end[0] + 3, endPoint);
  }
  // A beam that is off returns false although the state and the requested outputs are filled; the
  // bogus time or the active flag tells this from a failure only where the caller asked for them.
  return on;
}

void BeamUD::Save(std::ostream& stream, const DataFormatUD* format, bool skip) const
{
  // Valid also guarantees that host, header and motion container exist, which the lines below use
  // unchecked. A beam that fails it writes nothing, and neither do its gates.
  if (!format || skip || !Valid(format))
    return;
  const uint64_t id = UniqueID();
  const std::string& sep = format->separator;
  const kelCore::TimeFormat timeFormat = format->timeFormat;
  const int year = format->referenceYear;
  const double begin = format->saveBgn;
  const double end = format->saveEnd;
  saveASIBeamRequired(stream, host_->UniqueID(), id, header_->verticalBeamWidth, header_->horizontalBeamWidth,
    header_->beamType, sep);
  saveASIBeamDesc(stream, id, header_->Desc(), sep);
  saveASIBeamOriginalID(stream, id, GetOriginalID(), sep);
  saveASIBeamInterpolatePosition(stream, id, getInterpolate(), sep);
  saveASIBeamOffsets(stream, id, header_->azimuthOffset, header_->elevationOffset, header_->rollOffset,
    header_->bodyOffset, header_->missileOffset, sep);
  const AntennaInfoUD* antenna = header_->antenna();
  // A rejected antenna name or type is cleared by the header, so no antenna lines are written for
  // it. Gain and frequency go out in decibels and megahertz again.
  if (antenna && !antenna->name.empty())
    saveASIAntennaBeamInfo(stream, id, antenna->patternType, antenna->name, header_->AntGain(), antenna->peakPower,
      header_->AntFreq(), header_->AntPolarity(), sep);
  saveASIAREPSPatterns(stream, id, &header_->arepsFiles, sep);

  saveSwitchCommands(stream, *format, "BeamID", saveASIBeamOnOffCmd, saveASIBeamColorCmd);
  if (!targetCmds_.empty())
  {
    // The target in force at the window start, when there is one: a line for none would be read
    // back as a command of its own, aimed at id 0.
    if (const TargetCmdUD* first = TargetAtTime(begin))
      saveASIBeamTargetIdCmd(stream, id, begin, first->getId(), timeFormat, year, sep);
    // The start is excluded because the line above already covers it. For a window from 10 to 50
    // and commands at 5, 20, 50 and 60, lines are written at 10 with the target of 5, at 20 and at
    // 50.
    for (const auto& entry : targetCmds_)
      if (entry.first > begin && entry.first <= end)
        saveASIBeamTargetIdCmd(stream, id, entry.first, entry.second.getId(), timeFormat, year, sep);
    stream << "\n";
  }
  motion()->Save(stream, format);
  for (const GateUD* gate : gates_)
    gate->Save(stream, format, false);
  ObjectUD::Save(stream, format, false);
  stream << "\n";
}

void BeamUD::Update(const double& time)
{
  // The results go straight into the beam's own members. When no state is available the stored
  // origin, target and end point may keep values from an earlier update.
  GetState(time, &currentState_, false, activeFlag(), origin_, originEc_, &currentTarget_, endPoint_);
  for (GateUD* gate : gates_)
    gate->Update(time);
  ObjectLAUD::Update(time);
}

bool BeamUD::Valid(const DataFormatUD* format) const
{
  if (!format)
    return false;
  std::ostringstream text = udMessageStream();
  const uint64_t id = UniqueID();
  // The order matters: host and header are tested for null before later branches read through
  // them, and only the first problem found is reported. Target beams need target commands in place
  // of on/off commands and data points.
  if (id == 0)
    text << "\n\nERROR  Unique ID has not been set for Beam.\n";
  else if (!host_ || host_->UniqueID() == 0)
    text << "\n\nERROR  Unique ID for host platform has not been set for Beam with ID: " << id << "\n";
  else if (!header_ || header_->verticalBeamWidth == 0.0)
    text << "\n\nERROR  Vertical beam width has not been set for Beam with ID: " << id << "\n";
  else if (header_->horizontalBeamWidth == 0.0)
    text << "\n\nERROR  Horizontal beam width has not been set for Beam with ID: " << id << "\n";
  else if (header_->beamType != UTILS::SP_STEADY && onOffCmds().empty())
    text << "\n\nERROR  No on/off commands were found for Beam with ID: " << id << "\n";
  else if (header_->beamType != UTILS::SP_STEADY && (!motion() || motion()->Size() == 0))
    text << "\n\nERROR  No data points were found for Beam with ID: " << id << "\n";
  else if (header_->beamType == UTILS::SP_STEADY && targetCmds_.empty())
    text << "\n\nERROR  No target commands were found for Beam with ID: " << id << "\n";
  else
    // A target beam without container (none attached yet) is not written.
    return motion() && motion()->Valid(format);
  writeErrorStreamUD(text.str());
  return false;
}

void BeamUD::createMotion_(UTILS::ScanPattern_t type)
{
  // The choice must agree with the one in AddState, which refuses states for a container that does
  // not fit the beam type.
  if (type == UTILS::SP_STEADY)
    SetMotion(std::make_unique<TargetBeamMotionUD>());
  else if (type == UTILS::SP_BODY_AXIS)
    SetMotion(std::make_unique<BodyBeamMotionUD>());
  else
    SetMotion(std::make_unique<LinearBeamMotionUD>());
}

ErrorCodesUD BeamUD::Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario, uint64_t lineNumber)
{
  if (!scenario)
    return UD_UNFORESEEN_ERROR;
  // The conditional yields a temporary string in both cases, and binding it to the reference keeps
  // it alive to the end of the method. An empty line thus has an empty keyword.
  const std::string& keyword = tokens.empty() ? std::string() : tokens[0];
  const size_t n = tokens.size();
  const auto takes = [&](const char* name, uint64_t minimum, uint64_t maximum) {
    // The count is checked only once the keyword matches. A known keyword with a wrong count is
    // not taken, so it runs on to the end and gives UD_UNKNOWN_KEYWORD.
    return kelCore::caseCompare(keyword, name) == 0 &&
      !udCheckNumTokens(scenario->filename, n, minimum, maximum, lineNumber);
  };
  const int year = scenario->dataFormat.referenceYear;
  double time = 0.0;
  const auto readTime = [&]() { return udParseTimeString(tokens[2], year, lineNumber, false, time); };

  ErrorCodesUD code = UD_NO_ERROR;
  if (loadSwitchLine(tokens, "Beam", *scenario, lineNumber, code))
    return code;
  if (takes("BeamDesc", 3, 3))
    return SetDesc(tokens[2]);
  if (takes("BeamData", 5, 8))
  {
    // The first data line fixes the kind of beam, even over an earlier BeamType line; later lines
    // use the container made here. A line ending in azimuth, elevation and range makes a linear
    // beam, and an eighth token "body" a body-axis one. The test for five tokens guards the read
    // of index 5.
    if (!motion() && header_)
    {
      if (kelCore::caseCompare(tokens[4], "target") == 0)
        header_->beamType = UTILS::SP_STEADY;
      else if (n != 5 && (kelCore::caseCompare(tokens[5], "body") == 0 ||
                           (n == 8 && kelCore::caseCompare(tokens[7], "body") == 0)))
        header_->beamType = UTILS::SP_BODY_AXIS;
      else
        header_->beamType = UTILS::SP_LINEAR;
      createMotion_(header_->beamType);
    }
    return AddState(tokens, &scenario->dataFormat);
  }
  if (scenario->version >= 18 && takes("BeamDataRAE", 6, 6))
  {
    // Unlike BeamData, this line leaves the beam type alone and makes the container from what the
    // header already says. It carries no colour.
    if (!motion())
      createMotion_(header_ ? header_->beamType : UTILS::SP_LINEAR);
    const ErrorCodesUD timeCode = readTime();
    if (timeCode != UD_NO_ERROR)
      return timeCode;
    const DataFormatUD& format = scenario->dataFormat;
    double azimuth = 0.0;
    double elevation = 0.0;
    double range = 0.0;
    if (!udRadianConvert(format.degreeAngles, format.wrapAngles ? 1 : 0, tokens[3], azimuth))
      return UD_BEAM_BAD_AZIMUTH;
    if (!udRadianConvert(format.degreeAngles, format.wrapAngles ? 2 : 0, tokens[4], elevation))
      return UD_BEAM_BAD_ELEVATION;
    if (!readNumber(tokens[5], range) || range < 0.0)
      return UD_BEAM_BAD_RANGE;
    return AddState(time, range, azimuth, elevation);
  }
  if (takes("BeamTargetCmd", 4, 4))
  {
    const ErrorCodesUD timeCode = readTime();
    if (timeCode != UD_NO_ERROR)
      return timeCode;
    const TargetCmdUD command(time, tokens[3]);
    AddTargetCmd(&command);
    // From version 8 on the code is only a notice: the command has been stored all the same.
    return scenario->version >= 8 ? UD_DEPRECATED_BEAM_TARGET : UD_NO_ERROR;
  }
  if (takes("BeamTargetIDCmd", 4, 4))
  {
    // A target beam may come without any data line. Without a container here, GetState would have
    // no state for it and Save would leave it out.
    if (!motion() && scenario->version >= 8 && header_ && header_->beamType == UTILS::SP_STEADY)
      createMotion_(UTILS::SP_STEADY);
    const ErrorCodesUD timeCode = readTime();
    if (timeCode != UD_NO_ERROR)
      return timeCode;
    uint64_t id = 0;
    udGetObjectID(tokens[3], id, false);
    const TargetCmdUD command(time, id);
    AddTargetCmd(&command);
    return UD_NO_ERROR;
  }
  // The rows below change the header, which the "BeamID" handler always creates.
  const auto takesHeader = [&](const char* name, uint64_t minimum, uint64_t maximum) {
    return header_ && takes(name, minimum, maximum);
  };
  double value = 0.0;
  if (takesHeader("BeamType", 3, 3))
    return static_cast<ErrorCodesUD>(header_->SetBeamType(tokens[2]));
  if (takesHeader("VertBW", 3, 3))
  {
    // A width near zero is refused here, where the header's setter would turn it into 1 degree.
    // HorzBW has no such test, because zero means the full circle there.
    if (kelCore::getAngleFromDegreeString(tokens[2], false, value) != 0 || std::fabs(value) < 1e-6)
      return UD_BAD_BEAM_WIDTH;
    header_->SetVBWDeg(value);
    return UD_NO_ERROR;
  }
  if (takesHeader("HorzBW", 3, 3))
  {
    if (kelCore::getAngleFromDegreeString(tokens[2], false, value) != 0)
      return UD_BAD_BEAM_WIDTH;
    header_->SetHBWDeg(value);
    return UD_NO_ERROR;
  }
  if (takesHeader("AzimOffset", 3, 3) || takesHeader("ElevOffset", 3, 3) || takesHeader("RollOffset", 3, 3))
  {
    if (!readOffset(tokens[2], value))
      return UD_BAD_BEAM_OFFSET;
    if (kelCore::caseCompare(keyword, "AzimOffset") == 0)
      header_->azimuthOffset = value;
    else if (kelCore::caseCompare(keyword, "ElevOffset") == 0)
      header_->elevationOffset = std::clamp(value, -kelCore::HALF_PI, kelCore::HALF_PI);
    else
      header_->rollOffset = value;
    return UD_NO_ERROR;
  }
  if (takesHeader("BodyOffset", 5, 5))
  {
    // All three numbers are read before the header is touched, so a bad third one leaves the
    // earlier offset whole. The flag set afterwards keeps deriveMissileOffset_ from changing this
    // beam.
    double offset[3];
    for (int i = 0; i < 3; ++i)
      if (!readNumber(tokens[2 + i], offset[i]))
        return UD_BAD_BEAM_OFFSET;
    std::copy(offset, offset + 3, header_->bodyOffset);
    header_->bodyOffsetSet = true;
    return UD_NO_ERROR;
  }
  if (takesHeader("AntennaPattern", 4, 4))
  {
    // The type goes first because SetAntName checks the name against it; if the type is refused,
    // the name is not tried.
    const int code = header_->SetAntAlgo(tokens[2]);
    return static_cast<ErrorCodesUD>(code == UD_NO_ERROR ? header_->SetAntName(tokens[3]) : code);
  }
  if (takesHeader("AntennaAlgorithm", 3, 3))
  {
    // Sets the type anew, so that the name is not judged by the type of an earlier AntennaPattern
    // line.
    header_->SetAntAlgo("ALGORITHM");
    return static_cast<ErrorCodesUD>(header_->SetAntName(tokens[2]));
  }
  if (takesHeader("AntennaGain", 3, 3) || takesHeader("AntennaPeakPower", 3, 3) || takesHeader("AntennaFrequency", 3, 3))
  {
    if (!readNumber(tokens[2], value))
      return UD_BAD_NUMBER;
    // Only an unreadable number is an error here. A power or frequency of zero or less is replaced
    // inside the header and the line still counts as good.
    if (kelCore::caseCompare(keyword, "AntennaGain") == 0)
      header_->SetAntGain(value);
    else if (kelCore::caseCompare(keyword, "AntennaPeakPower") == 0)
      header_->SetAntPower(value);
    else
      header_->SetAntFreq(value);
    return UD_NO_ERROR;
  }
  if (takesHeader("AntennaPolarity", 3, 3))
  {
    header_->SetAntPolarity(kelCore::polarityType(tokens[2]));
    return UD_NO_ERROR;
  }
  if (takesHeader("AREPSPattern", 3, 3))
  {
    header_->SetAREPSFile(tokens[2]);
    return UD_NO_ERROR;
  }
  if (takesHeader("BeamMissileOffset", 2, 2))
  {
    // This stands for files from version 9 on; for earlier ones deriveMissileOffset_ may work the
    // flag out again.
    header_->missileOffset = true;
    return UD_NO_ERROR;
  }
  std::ostringstream text = udMessageStream();
  text << "Unknown Beam Keyword: " << keyword << " Line#: " << lineNumber << "\n";
  writeErrorStreamUD(text.str());
  return UD_UNKNOWN_KEYWORD;
}

void BeamUD::MakeRefLinks(ScenarioUD* scenario)
{
  for (auto& entry : targetCmds_)
  {
    TargetCmdUD& command = entry.second;
    // An id of 0 names no target, so it stays unresolved without a message.
    if (!command.resolveTarget(scenario) && command.getId() != 0)
      writeValue("ERROR: Unable to resolve target with ID ", command.getId());
  }
  constexpr uint32_t HALF_WHITE = 0x80ffffff;
  // A beam without colour commands gets a default one from its first state on. The bogus time
  // means it has no states, and then nothing is added.
  if (colorCmds().empty() && StartTime() != UD_BOGUS_TIME)
    AddColorCmd(StartTime(), HALF_WHITE, true);
  for (GateUD* gate : gates_)
    if (gate->colorCmds().empty() && gate->StartTime() != UD_BOGUS_TIME)
      gate->AddColorCmd(gate->StartTime(), HALF_WHITE, true);
  deriveMissileOffset_(scenario);
}

void BeamUD::deriveMissileOffset_(const ScenarioUD* scenario)
{
  // Files before version 9 had no missile-offset line: a beam without a body offset on a host
  // that starts out as a missile is offset as one.
  constexpr double FIRST_VERSION_WITH_MISSILE_OFFSET = 9.0;
  BeamHeaderUD* beamHeader = header();
  const CategoryDataMap* hostCategories = host_ ? host_->categoryData() : nullptr;
  // On this path the flag keeps the value it was loaded with, which covers newer files, beams with
  // a body offset of their own and beams without a host.
  if (!scenario || !beamHeader || scenario->version >= FIRST_VERSION_WITH_MISSILE_OFFSET || !hostCategories ||
      beamHeader->bodyOffsetSet)
    return;
  // Cleared first, so the flag ends up false when the scenario knows no such category or the host
  // has no sample of it.
  beamHeader->missileOffset = false;
  int nameId = -1;
  int missileId = -1;
  if (!scenario->categoryManager.getCategoryNameAndValue("Platform Type", "Missile", &nameId, &missileId))
    return;
  const auto samples = hostCategories->find(nameId);
  // Only the first sample counts: a host that is a missile at first and something else later still
  // sets the flag, and the other way round does not.
  if (samples != hostCategories->end() && !samples->second.empty())
    beamHeader->missileOffset = samples->second.begin()->second == missileId;
}
