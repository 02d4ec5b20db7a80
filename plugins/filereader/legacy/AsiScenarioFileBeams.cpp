// The beam pass of the legacy import: beams under their host platforms with their states in the
// time window, status, targets, colours, interpolation, antenna and RF-propagation files.

#include "core/extras/AntennaStrings.h"
#include "core/text/StringUtils.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/PIORVANERFProp.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/legacy/TimeWindowSelection.h"
#include "plugins/filereader/readers/ProgressPrinter.h"
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/BodyBeamMotionUD.h"
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

/// What the host is told of a beam's antenna.
struct AntennaSettings
{
  // An antenna without a pattern type, or with one that no table entry matches, goes to the host
  // with this value.
  PIORVANE::PIAntennaName_t pattern = PIORVANE::PI_ANTNAME_NONE;
  // Stays at this value for every format other than "ALGORITHM", and also for an "ALGORITHM"
  // antenna whose name matches no entry of ALGORITHMS.
  PIORVANE::PIAntennaAlgorithm_t algorithm = PIORVANE::PI_ANTALGO_NONE;
  std::string fileName;
};

/// The pattern kinds of the antenna formats, tried in this order without regard to case.
const std::pair<const char*, PIORVANE::PIAntennaName_t> PATTERN_FORMATS[] = {
  {kelCore::ANTENNA_STRING_FORMAT_MONOPULSE, PIORVANE::PI_ANTNAME_MONOPULSE},
  {kelCore::ANTENNA_STRING_FORMAT_BILINEAR, PIORVANE::PI_ANTNAME_BILINEAR},
  {"cruiseanttable", PIORVANE::PI_ANTNAME_CRUISE},
  {kelCore::ANTENNA_STRING_FORMAT_CRUISE, PIORVANE::PI_ANTNAME_CRUISE},
  {"anttable", PIORVANE::PI_ANTNAME_TABLE},
  {kelCore::ANTENNA_STRING_FORMAT_RELATIVE, PIORVANE::PI_ANTNAME_RELATIVE},
  {kelCore::ANTENNA_STRING_FORMAT_NSMA, PIORVANE::PI_ANTNAME_NSMA},
  {kelCore::ANTENNA_STRING_FORMAT_EZNEC, PIORVANE::PI_ANTNAME_EZNEC},
  {kelCore::ANTENNA_STRING_FORMAT_XFDTD, PIORVANE::PI_ANTNAME_XFDTD},
  {kelCore::ANTENNA_STRING_FORMAT_TABLE, PIORVANE::PI_ANTNAME_TABLE},
};

/// The algorithms of an "ALGORITHM" antenna by its pattern name, without regard to case.
const std::pair<const char*, PIORVANE::PIAntennaAlgorithm_t> ALGORITHMS[] = {
  {kelCore::ANTENNA_STRING_ALGORITHM_PEDESTAL, PIORVANE::PI_ANTALGO_PEDESTAL},
  {kelCore::ANTENNA_STRING_ALGORITHM_GAUSS, PIORVANE::PI_ANTALGO_GAUSS},
  {kelCore::ANTENNA_STRING_ALGORITHM_CSCSQ, PIORVANE::PI_ANTALGO_CSC_SQUARED},
  {kelCore::ANTENNA_STRING_ALGORITHM_SINXX, PIORVANE::PI_ANTALGO_SINXX},
  {kelCore::ANTENNA_STRING_ALGORITHM_OMNI, PIORVANE::PI_ANTALGO_OMNI},
};

// Turns the antenna record into the pattern, algorithm and file name that setAntennaInfo takes.
// The record's name has two uses: for an "ALGORITHM" antenna it picks the algorithm, for the other
// formats it is passed on as the file name. A null record gives the defaults.
AntennaSettings antennaSettings(const AntennaInfoUD* antenna)
{
  AntennaSettings settings;
  if (!antenna)
    return settings;
  settings.fileName = antenna->name;
  const std::string& format = antenna->patternType;
  if (format.empty())
    return settings;
  // An "ALGORITHM" record with an empty name has nothing to look up here, so it goes on to the
  // format table like any other.
  if (kelCore::caseCompare(format, "ALGORITHM") == 0 && !antenna->name.empty())
  {
    settings.pattern = PIORVANE::PI_ANTNAME_ALGORITHM;
    for (const auto& algorithm : ALGORITHMS)
      if (kelCore::caseCompare(antenna->name, algorithm.first) == 0)
        settings.algorithm = algorithm.second;
    // The name was an algorithm's, not a file's, so it must not reach the host as a file name.
    settings.fileName.clear();
    return settings;
  }
  // The whole format has to match, not just its start: "CruiseAntTable" gives PI_ANTNAME_CRUISE
  // and "AntTable" gives PI_ANTNAME_TABLE, both with the file name kept.
  for (const auto& pattern : PATTERN_FORMATS)
    if (kelCore::caseCompare(format, pattern.first) == 0)
    {
      settings.pattern = pattern.second;
      break;
    }
  return settings;
}

// The beam's header must not be null. The roll and body offsets have no place in the host header,
// which is why applyBeamOffsets_ sends them once the beam exists.
DOVeri::PIBeamHeader hostHeaderOf(const BeamUD& beam)
{
  const BeamHeaderUD& header = *beam.header();
  DOVeri::PIBeamHeader hostHeader(beam.Desc(), beam.GetOriginalID(), header.azimuthOffset, header.elevationOffset,
    header.horizontalBeamWidth, header.verticalBeamWidth, 0, DOVeri::PIBeamType_t(header.beamType),
    header.missileOffset);
  return hostHeader;
}

}

// The first state that arrives for a beam creates it in the host, and later ones are added as data
// points to the id remembered then. The result is 0 when the beam has no platform known to the
// host, else 1, which does not tell whether createBeam succeeded.
int AsiScenarioFile::transmitBeamState_(uint64_t beamId, const BeamStateUD* state, const BeamUD* beam)
{
  if (!beam || !beam->hostPlatform())
    return 0;
  const uint64_t hostPlatform = getPluginId_(beam->hostPlatform()->UniqueID());
  if (hostPlatform == 0)
    return 0;
  const DOVeri::PIBeamPoint point(state->time, state->azimuth(), state->elevation(), state->range());
  const uint64_t hostId = getPluginId_(beamId);
  if (hostId != 0)
  {
    DOVeri::addDataPoint(hostId, &point);
    return 1;
  }
  const DOVeri::PIBeamHeader header = hostHeaderOf(*beam);
  BeamStateUD scratch(0.0, 0.0, 0.0, 0.0);
  // Only the returned flag is wanted, as the initial status of the new beam. The state written to
  // scratch is dropped.
  const bool status = beam->GetState(point.time, &scratch, false, nullptr, nullptr, nullptr, nullptr, nullptr);
  const uint64_t created = DOVeri::createBeam(hostPlatform, &header, &point, status);
  if (created != 0)
  {
    // The id has to be stored before the next state comes, or getPluginId_ would again give 0 and
    // a second beam would be created.
    rememberHostId_(*beam, created);
    applyBeamOffsets_(*beam, created);
  }
  return 1;
}

// Sends the offsets that are not zero, so it needs a host beam that already exists.
void AsiScenarioFile::applyBeamOffsets_(const BeamUD& beam, uint64_t hostId)
{
  const BeamHeaderUD& header = *beam.header();
  if (header.bodyOffset[0] != 0 || header.bodyOffset[1] != 0 || header.bodyOffset[2] != 0)
    DOVeri::setObjectOffset(hostId, DOVeri::PIPoint(header.bodyOffset));
  // Azimuth and elevation offsets already went out in the host header, so this call is needed only
  // for a roll. Offsets 10, 5 and roll 0 send nothing here, while roll 2 sends all three as (10,
  // 5, 2).
  if (header.rollOffset != 0)
    DOVeri::setObjectOrientationOffset(
      hostId, DOVeri::PIPoint(header.azimuthOffset, header.elevationOffset, header.rollOffset));
}

void AsiScenarioFile::transmitBeamData_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound)
{
  if (!scenario_)
    return;
  for (const auto& entry : scenario_->beams)
  {
    // A true result from the printer ends the whole pass, not just this beam.
    if (printer_ && printer_->incrementTransmits())
      return;
    const BeamUD* beam = entry.second.get();
    // Platforms must have been sent before this pass, because a beam whose platform has no host id
    // yet is left out without a message.
    if (!beam || !beam->hostPlatform() || getPluginId_(beam->hostPlatform()->UniqueID()) == 0)
      continue;
    const BeamHeaderUD* header = beam->header();
    const AntennaSettings antenna = antennaSettings(header ? header->antenna() : nullptr);
    const int type = header ? header->beamType : UTILS::SP_UNKNOWN;
    if (type == UTILS::SP_STEADY)
    {
      // A steady beam takes its creation time from its first target command, so without commands
      // it cannot be created.
      if (beam->targetCmds().empty())
        continue;
      transmitTargetBeam_(*beam);
    }
    else if (type == UTILS::SP_LINEAR)
    {
      const auto* motion = dynamic_cast<const LinearBeamMotionUD*>(beam->motion());
      if (!motion)
        continue;
      // The states at the window's edges come from the beam itself here, while a body-axis beam
      // asks its motion object.
      transmitBeamStates_(*beam, motion->states(), lowerBound, upperBound,
        [beam](double time, BeamStateUD& state) {
          return beam->GetState(time, &state, false, nullptr, nullptr, nullptr, nullptr, nullptr);
        });
    }
    else if (type == UTILS::SP_BODY_AXIS)
    {
      const auto* motion = dynamic_cast<const BodyBeamMotionUD*>(beam->motion());
      if (!motion)
        continue;
      transmitBeamStates_(*beam, motion->states(), lowerBound, upperBound,
        [motion](double time, BeamStateUD& state) { return motion->GetState(time, &state, false); });
    }
    else
    {
      // Only this beam is left out: the beams after it, and their gates, still reach the host.
      const std::string message = "Unable to process beam type: " + UTILS::scanPatternString(header ? type : 0) +
                                  " for beam <" + beam->Desc() + "> \n";
      ZADezuri::notify(message, ZADezuri::NOTIFY_ERROR);
      ZADezuri::debugPrint(message);
      continue;
    }

    // The id is looked up only now because the calls above may have just created the beam. It is
    // still 0 when no state was sent or creation failed, and then there is nothing to attach the
    // rest to.
    const uint64_t hostId = getPluginId_(beam->UniqueID());
    if (hostId == 0)
      continue;
    if (lowerBound)
      transmitStatusAtLowerBound_(*beam, hostId, *lowerBound);
    if (!beam->targetCmds().empty())
    {
      if (type == UTILS::SP_STEADY)
        transmitActiveMapAndTargets_(beam, lowerBound, upperBound);
      else
        transmitActiveMap_(beam, lowerBound, upperBound);
      for (const auto& command : beam->targetCmds())
        DOVeri::setTarget(hostId, getPluginId_(command.second.getId()), normalizeTime1970_(command.first));
    }
    else
      transmitActiveMap_(beam, lowerBound, upperBound);
    transmitColorMap_(beam, lowerBound, upperBound);
    transmitCategoryData_(beam, &scenario_->categoryManager, lowerBound, upperBound);
    DOVeri::setBeamInterpolatePosition(hostId, beam->getInterpolate());
    // The header can be used unchecked from here on: a beam without one was typed SP_UNKNOWN and
    // left the loop in the branch for unsupported types.
    const AntennaInfoUD* antennaRecord = header->antenna();
    PIORVANE::setAntennaInfo(hostId, antenna.pattern, antenna.algorithm,
      PIORVANE::PIAntennaPolarity_t(header->AntPolarity()), antenna.fileName, header->AntGain(),
      antennaRecord ? antennaRecord->peakPower : 2000.0, header->AntFreq());
    // A nonzero result means the files failed to load. It is only reported, and the beam stays in
    // the host with the rest of its data.
    if (!header->arepsFiles.empty() && PIORVANE::rfpropSetInputFiles(hostId, &header->arepsFiles) != 0)
      ZADezuri::notify("rfpropSetInputFiles():  Error occurred loading AREPSPattern input files.\n",
        ZADezuri::NOTIFY_ERROR);
  }
}

// Creates a steady beam with one placeholder point and no states of its own. The caller must have
// checked that there is a target command and that the platform has a host id.
void AsiScenarioFile::transmitTargetBeam_(const BeamUD& beam)
{
  // A beam the host already has keeps its entity, and its commands are still sent by the caller.
  if (getPluginId_(beam.UniqueID()) != 0)
    return;
  const double time = beam.targetCmds().begin()->first;
  DOVeri::PIBeamHeader header = hostHeaderOf(beam);
  header.beamType = DOVeri::PIBeamType_t(UTILS::SP_STEADY);
  // Azimuth and elevation 0 with range 1 merely fill the point that createBeam requires.
  const DOVeri::PIBeamPoint point(time, 0.0, 0.0, 1.0);
  BeamStateUD scratch(0.0, 0.0, 0.0, 0.0);
  const bool status = beam.GetState(time, &scratch, false, nullptr, nullptr, nullptr, nullptr, nullptr);
  const uint64_t hostId = DOVeri::createBeam(getPluginId_(beam.hostPlatform()->UniqueID()), &header, &point, status);
  if (hostId == 0)
    return;
  rememberHostId_(beam, hostId);
  // The flush comes right after creation, before offsets, status, colours and targets are sent, so
  // it cannot take any of them away.
  if (PIORVANE::runningInORVANE() || PIORVANE::runningInORVANE10())
    DOVeri::flushEntityData(hostId, DOVeri::FLUSH_RECURSIVE);
  applyBeamOffsets_(beam, hostId);
}

// Sends the state at the lower bound, the stored states of the window and the state at the upper
// bound, in that order. With states at 5, 10 and 15 and a window from 7 to 12, the host gets
// points for 7, 10 and 12, provided stateAt yields one at 7 and 12.
void AsiScenarioFile::transmitBeamStates_(const BeamUD& beam,
  const std::map<double, std::unique_ptr<BeamStateUD>>& states, const kelCore::TimeStamp* lowerBound,
  const kelCore::TimeStamp* upperBound, const std::function<bool(double, BeamStateUD&)>& stateAt)
{
  BeamStateUD scratch(0.0, 0.0, 0.0, 0.0);
  if (lowerBound && stateAt(getSecondsSinceRefYear(scenario_.get(), *lowerBound), scratch))
    transmitBeamState_(beam.UniqueID(), &scratch, &beam);
  // Both iterators start at the end, so the loop runs zero times if the selection leaves them
  // alone.
  auto begin = states.end();
  auto end = begin;
  getAtOrInBetweenBeginAndEndIterators(scenario_.get(), &states, lowerBound, upperBound, begin, end);
  for (auto it = begin; it != end; ++it)
    if (it->second)
      transmitBeamState_(beam.UniqueID(), it->second.get(), &beam);
  if (upperBound && stateAt(getSecondsSinceRefYear(scenario_.get(), *upperBound), scratch))
    transmitBeamState_(beam.UniqueID(), &scratch, &beam);
}
