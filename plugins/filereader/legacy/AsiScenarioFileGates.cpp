// The gate pass of the legacy import: gates under their host beams with their states in the time
// window, then status, colours and interpolation.

#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/legacy/TimeWindowSelection.h"
#include "plugins/filereader/readers/ProgressPrinter.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/GateHeaderUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/LinearGateMotionUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

/// The gate's state at the time; false when the gate yields none then.
bool gateStateAt(const GateUD& gate, double time, GateStateUD& state)
{
  return gate.GetState(time, &state, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

}

// Creates the gate from the first state it is given and adds later states to it as data points.
// The host beam and the header must not be null, which transmitGateData_ checks before calling.
void AsiScenarioFile::transmitGateDataPoint_(const GateStateUD& state, const GateUD& gate)
{
  // The beam pass has to run first: a gate whose beam has no host id is dropped here.
  const uint64_t hostBeam = getPluginId_(gate.hostBeam()->UniqueID());
  if (hostBeam == 0)
    return;
  const DOVeri::PIGatePoint point(state.time, state.azimuth(), state.elevation(), state.width, state.height,
    state.minRange, state.maxRange, state.centroid);
  const uint64_t known = getPluginId_(gate.UniqueID());
  if (known != 0)
  {
    DOVeri::addDataPoint(known, &point);
    return;
  }
  const GateHeaderUD& header = *gate.header();
  const DOVeri::PIGateHeader hostHeader(gate.Desc(), gate.GetOriginalID(), DOVeri::PIGateType_t(header.gateType));
  GateStateUD scratch(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  const uint64_t hostId =
    DOVeri::createGate(hostBeam, &hostHeader, &point, gateStateAt(gate, point.time, scratch));
  if (hostId == 0)
    return;
  // Stored at once, so that the next state of this gate takes the data-point path above and does
  // not create another gate.
  rememberHostId_(gate, hostId);
  if (PIORVANE::runningInORVANE10() && header.gateType == UTILS::GT_TARGET)
  {
    // The flush clears what createGate was given, so the same point is added again for the gate to
    // keep its first state.
    DOVeri::flushEntityData(hostId, DOVeri::FLUSH_RECURSIVE);
    DOVeri::addDataPoint(hostId, &point);
  }
  // The gate's host header carries only name, id and type, so all three angles are sent here, even
  // when they are zero.
  DOVeri::setObjectOrientationOffset(
    hostId, DOVeri::PIPoint(header.azimuthOffset, header.elevationOffset, header.rollOffset));
}

void AsiScenarioFile::transmitGateData_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound)
{
  if (!scenario_)
    return;
  for (const auto& entry : scenario_->gates)
  {
    if (printer_ && printer_->incrementTransmits())
      return;
    const GateUD* gate = entry.second.get();
    // One null check on motion covers a missing gate, host beam or header as well as a motion that
    // is not linear. All of these are skipped silently.
    const auto* motion = gate && gate->hostBeam() && gate->header()
                           ? dynamic_cast<const LinearGateMotionUD*>(gate->motion())
                           : nullptr;
    if (!motion)
      continue;
    GateStateUD scratch(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    // The state at the lower bound goes first and may be the one that creates the gate, so a gate
    // with no stored state inside the window can still appear.
    if (lowerBound && gateStateAt(*gate, getSecondsSinceRefYear(scenario_.get(), *lowerBound), scratch))
      transmitGateDataPoint_(scratch, *gate);
    // With both iterators at the end, a selection that sets neither sends no stored state.
    auto begin = motion->states().end();
    auto end = begin;
    getAtOrInBetweenBeginAndEndIterators(scenario_.get(), &motion->states(), lowerBound, upperBound, begin, end);
    for (auto it = begin; it != end; ++it)
      if (it->second)
        transmitGateDataPoint_(*it->second, *gate);
    if (upperBound && gateStateAt(*gate, getSecondsSinceRefYear(scenario_.get(), *upperBound), scratch))
      transmitGateDataPoint_(scratch, *gate);

    // Still 0 when no state was sent, the beam is unknown or creation failed. Status, colours and
    // interpolation need an existing gate, so they come after the states.
    const uint64_t hostId = getPluginId_(gate->UniqueID());
    if (hostId == 0)
      continue;
    if (lowerBound)
      transmitStatusAtLowerBound_(*gate, hostId, *lowerBound);
    transmitActiveMap_(gate, lowerBound, upperBound);
    transmitColorMap_(gate, lowerBound, upperBound);
    transmitCategoryData_(gate, &scenario_->categoryManager, lowerBound, upperBound);
    DOVeri::setGateInterpolatePosition(hostId, gate->getInterpolate());
  }
}
