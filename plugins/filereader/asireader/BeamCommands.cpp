/*
 * Carries the beam lines of a scenario file over to the host. Each transmit first lets marked_ end
 * it, then looks the beam up by its file id. If the host does not have the beam yet, a line
 * creates it, waits under the file id of whatever it still needs, or, for antenna lines, just
 * changes the parse-time beam that creation draws on. Times go through normalize_ before they are
 * sent, and a true result drops what depended on them.
 */
#include "plugins/filereader/asireader/BeamCommands.h"

#include "plugins/filereader/asi/BeamEntity.h"
#include "plugins/filereader/asi/PlatformEntity.h"

namespace AsiReader
{

namespace
{

/// The host unique id of the beam's platform; 0 while it is not in the host.
uint64_t hostPlatformUniqueId(AsiInterface::ScenarioProvider& scenario, const AsiInterface::BeamEntity& beam)
{
  const AsiInterface::Entity* host = scenario.getEntity(beam.hostId());
  // Callers take 0 as "not ready" and let the line wait under the platform's file id, whether the
  // platform is unknown or just not created.
  return host == nullptr ? 0 : host->uniqueId();
}

const char FAILED_POINT[] = "Failed to add Beam data; check console for error messages";
const char ANTENNA_TWICE[] = "Antenna Pattern previously defined; ignoring second definition";

}

void BeamData::transmit()
{
  if (marked_())
    return;
  AsiInterface::BeamEntity* beam = scenario_->getBeamEntity(beamId_);
  if (!beam)
    return missingEntity_();
  // Checked before anything is sent, because the point, the creation and the colour all use this
  // time. A rejected time therefore creates no beam either.
  if (normalize_(point_.time))
    return;
  if (beam->doesExist())
  {
    // The target form has no point to add, so for a beam already in the host it sends just the
    // colour.
    if (!target_ && transfer_().addDataPoint(beam->uniqueId(), &point_) != 0)
      setMessage(ZADezuri::NOTIFY_WARN, FAILED_POINT);
  }
  else if (createBeam_(beam, point_, 0) != 0)
    return;
  // Needs the host id, so a failed creation has returned by now. A failed point only warns, and
  // the colour is still sent.
  transfer_().setColor(beam->uniqueId(), color_, point_.time);
}

void BeamDataRAE::transmit()
{
  if (marked_())
    return;
  AsiInterface::BeamEntity* beam = scenario_->getBeamEntity(beamId_);
  if (!beam)
    return missingEntity_();
  if (beam->doesExist())
  {
    // The order of the operands matters: the time is normalized before the point is sent, and a
    // rejected time skips the point without a warning.
    if (!normalize_(point_.time) && transfer_().addDataPoint(beam->uniqueId(), &point_) != 0)
      setMessage(ZADezuri::NOTIFY_WARN, FAILED_POINT);
    return;
  }
  // Creation here needs the platform in the host, so the line waits under the platform's file id
  // and not the beam's. The time has not been normalized when the line is held.
  if (hostPlatformUniqueId(*scenario_, *beam) == 0)
    return hold_(beam->hostId());
  if (!normalize_(point_.time))
    createBeam_(beam, point_, 0);
}

void BeamColorCmd::transmit()
{
  if (marked_())
    return;
  AsiInterface::BeamEntity* beam = scenario_->getBeamEntity(beamId_);
  if (!beam)
    return missingEntity_();
  // Without a host beam there is no id to colour, and a colour line cannot create one, so it waits
  // for a data or target line to do so.
  if (!beam->doesExist())
    return hold_(beamId_);
  if (!normalize_(time_))
    transfer_().setColor(beam->uniqueId(), color_, time_);
}

void BeamOnOffCmd::transmit()
{
  if (marked_())
    return;
  AsiInterface::BeamEntity* beam = scenario_->getBeamEntity(beamId_);
  if (!beam)
    return missingEntity_();
  if (!beam->doesExist())
    return hold_(beamId_);
  // Only 1 shows the beam; any other value hides it.
  if (!normalize_(time_))
    transfer_().setStatus(beam->uniqueId(), on_ == 1 ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, time_);
}

template <typename Base>
void BeamTargetCommand<Base>::transmit()
{
  if (this->marked_())
    return;
  AsiInterface::BeamEntity* beam = this->scenario_->getBeamEntity(this->beamId_);
  if (!beam)
    return this->missingEntity_();
  AsiInterface::Entity* target = this->scenario_->getEntity(this->targetId_);
  // The target is settled before the beam. A line naming target 7 waits under 7 until that entity
  // is in the host, even if the beam is already there.
  if (!target || !target->doesExist())
    return this->hold_(this->targetId_);
  // Id 0 is answered by the scenario's own entity, which is no platform, so it is exempt from the
  // type check. Any other id may belong to a beam or gate and has to be tested.
  if (this->targetId_ != 0 && !dynamic_cast<AsiInterface::PlatformEntity*>(target))
  {
    this->setMessage(ZADezuri::NOTIFY_ERROR, "Target ID must point to a platform");
    return;
  }
  if (beam->doesExist())
  {
    if (!this->normalize_(this->time_))
      this->transfer_().setTarget(beam->uniqueId(), target->uniqueId(), this->time_);
    return;
  }
  if (hostPlatformUniqueId(*this->scenario_, *beam) == 0)
    return this->hold_(beam->hostId());
  DOVeri::PIBeamHeader header;
  beam->header(header);
  // Only a beam of the target type can start from a target line. Another type waits under its own
  // id until a data line has created it.
  if (header.beamType != DOVeri::PI_BEAMTYPE_TARGET)
    return this->hold_(this->beamId_);
  if (this->normalize_(this->time_))
    return;
  // Only the time is known here, so the other three values are marked invalid. The target's host
  // id goes to createBeam_, where the data commands pass 0.
  const DOVeri::PIBeamPoint point(this->time_, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE,
                                  DOVeri::PI_INVALID_DOUBLE);
  this->createBeam_(beam, point, target->uniqueId());
}

// The template's body is visible only in this file, so these instantiations provide the code that
// AsiParser links to when it registers the two keywords.
template class BeamTargetCommand<AsiInterface::BeamTargetIdCmd>;
template class BeamTargetCommand<AsiInterface::BeamTargetCmd>;

template <typename Base>
void BeamInterpolateCommand<Base>::transmit()
{
  if (this->marked_())
    return;
  AsiInterface::Entity* beam = this->scenario_->getEntity(this->beamId_);
  if (!beam)
    return this->missingEntity_();
  this->sendOrHold_(*beam, [this](uint64_t id) { this->transfer_().setEntityInterpolate(id, this->interpolate_); });
}

template class BeamInterpolateCommand<AsiInterface::BeamInterpolate>;
template class BeamInterpolateCommand<AsiInterface::BeamInterpolatePos>;

void BodyOffset::transmit()
{
  if (marked_())
    return;
  AsiInterface::BeamEntity* beam = scenario_->getBeamEntity(beamId_);
  if (!beam)
    return missingEntity_();
  sendOrHold_(*beam, [this](uint64_t id) { transfer_().setObjectOffset(id, offset_); });
}

void RollOffset::transmit()
{
  if (marked_())
    return;
  AsiInterface::BeamEntity* beam = scenario_->getBeamEntity(id_);
  if (!beam)
    return missingEntity_();
  sendOrHold_(*beam, [this](uint64_t id) {
    // The host takes the offset as a whole, so the present one is read first and only z replaced.
    // With (10, 5, 0) in the host and an angle of 30, (10, 5, 30) is sent; a fresh point would
    // lose the first two.
    DOVeri::PIPoint offset = transfer_().getObjectOrientationOffset(id);
    offset.z = angle_;
    transfer_().setObjectOrientationOffset(id, offset);
  });
}

template <typename Base>
void AntennaCommand<Base>::transmit()
{
  if (this->marked_())
    return;
  AsiInterface::BeamEntity* beam = this->scenario_->getBeamEntity(this->beamId_);
  // An unknown beam is passed over without the message other beam lines give, and a merging beam
  // keeps its settings. Nothing is sent or held, so a line takes effect only if it comes before
  // the beam is created.
  if (beam && !beam->isMerging())
    apply_(*beam);
}

template <>
void AntennaCommand<AsiInterface::AntennaPattern>::apply_(AsiInterface::BeamEntity& beam)
{
  // A true result means the beam already had a definition, which is worth a warning and not an
  // error. The algorithm form below follows the same rule.
  if (beam.setPattern(pattern_, fileName_))
    setMessage(ZADezuri::NOTIFY_WARN, ANTENNA_TWICE);
}

template <>
void AntennaCommand<AsiInterface::AntennaAlgorithm>::apply_(AsiInterface::BeamEntity& beam)
{
  if (beam.setAlgorithm(algorithm_))
    setMessage(ZADezuri::NOTIFY_WARN, ANTENNA_TWICE);
}

template <>
void AntennaCommand<AsiInterface::AntennaPolarity>::apply_(AsiInterface::BeamEntity& beam)
{
  // This setting and the three below go to the beam without any warning about repeats.
  beam.setPolarity(polarity_);
}

template <>
void AntennaCommand<AsiInterface::AntennaFrequency>::apply_(AsiInterface::BeamEntity& beam)
{
  beam.setFrequency(frequency_);
}

template <>
void AntennaCommand<AsiInterface::AntennaGain>::apply_(AsiInterface::BeamEntity& beam)
{
  beam.setGain(gain_);
}

template <>
void AntennaCommand<AsiInterface::AntennaPeakPower>::apply_(AsiInterface::BeamEntity& beam)
{
  beam.setPeakPower(peakPower_);
}

// apply_ has no general body, so a new antenna keyword needs its own specialization above as well
// as an instantiation here, or the program will not link.
template class AntennaCommand<AsiInterface::AntennaPattern>;
template class AntennaCommand<AsiInterface::AntennaAlgorithm>;
template class AntennaCommand<AsiInterface::AntennaPolarity>;
template class AntennaCommand<AsiInterface::AntennaFrequency>;
template class AntennaCommand<AsiInterface::AntennaGain>;
template class AntennaCommand<AsiInterface::AntennaPeakPower>;

}
