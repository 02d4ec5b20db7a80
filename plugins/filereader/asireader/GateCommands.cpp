/*
 * Sends the gate lines of a read to the host. Each transmit() first gives up on a marked line,
 * then looks up the gate by its file id. Data lines add a point to a gate that exists and
 * otherwise create it, while colour, visibility, offset and interpolation lines need the host's
 * unique id and wait until there is one. Times pass through normalize_ before a send, and a true
 * result drops the line.
 */
#include "plugins/filereader/asireader/GateCommands.h"

#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/BeamEntity.h"

namespace AsiReader
{

namespace
{

const char FAILED_POINT[] = "Failed to add Gate data; check console for error messages";

}

template <typename Base>
void GateDataCommand<Base>::transmit()
{
  if (this->marked_())
    return;
  AsiInterface::GateEntity* gate = this->scenario_->getGateEntity(this->gateId_);
  if (!gate)
    return this->missingEntity_();
  // Done ahead of the branch, so a new gate, an added point and the colour below share one time.
  if (this->normalize_(this->point_.time))
    return;
  if (gate->doesExist())
  {
    if (this->transfer_().addDataPoint(gate->uniqueId(), &this->point_) != 0)
      this->setMessage(ZADezuri::NOTIFY_WARN, FAILED_POINT);
  }
  else if (this->createGate_(gate, this->point_))
    return;
  // Reached after an added point and after a creation alike. The call needs the gate's unique id,
  // so a true result of createGate_ has to return before it.
  this->transfer_().setColor(gate->uniqueId(), this->color_, this->point_.time);
}

template class GateDataCommand<AsiInterface::GateData>;
template class GateDataCommand<AsiInterface::BodyGateData>;
template class GateDataCommand<AsiInterface::TargetGateData>;

void GateDataRAE::transmit()
{
  if (marked_())
    return;
  AsiInterface::GateEntity* gate = scenario_->getGateEntity(gateId_);
  if (!gate)
    return missingEntity_();
  if (gate->doesExist())
  {
    if (!normalize_(point_.time) && transfer_().addDataPoint(gate->uniqueId(), &point_) != 0)
      setMessage(ZADezuri::NOTIFY_WARN, FAILED_POINT);
    return;
  }
  // A gate can only be made on a beam that has a host id. The line waits under the beam's file id,
  // not the gate's, and is held before normalize_ has touched its time.
  const AsiInterface::BeamEntity* beam = scenario_->getBeamEntity(gate->hostId());
  if (!beam || beam->uniqueId() == 0)
    return hold_(gate->hostId());
  if (!normalize_(point_.time))
    createGate_(gate, point_);
}

void GateColorCmd::transmit()
{
  if (marked_())
    return;
  AsiInterface::GateEntity* gate = scenario_->getGateEntity(gateId_);
  if (!gate)
    return missingEntity_();
  // Waits under the gate's own file id, with time_ still as read.
  if (!gate->doesExist())
    return hold_(gateId_);
  if (!normalize_(time_))
    transfer_().setColor(gate->uniqueId(), color_, time_);
}

void GateOnOffCmd::transmit()
{
  if (marked_())
    return;
  AsiInterface::GateEntity* gate = scenario_->getGateEntity(id_);
  if (!gate)
    return missingEntity_();
  if (!gate->doesExist())
    return hold_(id_);
  if (!normalize_(time_))
    transfer_().setStatus(gate->uniqueId(), state_, time_);
}

template <typename Base>
void GateInterpolateCommand<Base>::transmit()
{
  if (this->marked_())
    return;
  AsiInterface::Entity* gate = this->scenario_->getEntity(this->gateId_);
  if (!gate)
    return this->missingEntity_();
  this->sendOrHold_(*gate, [this](uint64_t id) { this->transfer_().setEntityInterpolate(id, this->interpolate_); });
}

template class GateInterpolateCommand<AsiInterface::GateInterpolate>;
template class GateInterpolateCommand<AsiInterface::GateInterpolatePos>;

template <typename Base>
void GateOffsetCommand<Base>::transmit()
{
  if (this->marked_())
    return;
  AsiInterface::GateEntity* gate = this->scenario_->getGateEntity(this->id_);
  if (!gate)
    return this->missingEntity_();
  this->sendOrHold_(*gate, [this](uint64_t id) { send_(id); });
}

template <>
void GateOffsetCommand<AsiInterface::GateAzimOffset>::send_(uint64_t uniqueId)
{
  transfer_().setAzimuthOffset(uniqueId, angle_);
}

template <>
void GateOffsetCommand<AsiInterface::GateElevOffset>::send_(uint64_t uniqueId)
{
  transfer_().setElevationOffset(uniqueId, angle_);
}

// The host takes the orientation offset as one point, so roll is read, changed and written back to
// keep the other two angles: (0.1, 0.2, 0) with an angle of 0.5 becomes (0.1, 0.2, 0.5).
template <>
void GateOffsetCommand<AsiInterface::GateRollOffset>::send_(uint64_t uniqueId)
{
  DOVeri::PIPoint offset = transfer_().getObjectOrientationOffset(uniqueId);
  offset.z = angle_;
  transfer_().setObjectOrientationOffset(uniqueId, offset);
}

// The send_ specialisations must stand above these lines. There is no general body, so a further
// Base needs its own send_.
template class GateOffsetCommand<AsiInterface::GateAzimOffset>;
template class GateOffsetCommand<AsiInterface::GateElevOffset>;
template class GateOffsetCommand<AsiInterface::GateRollOffset>;

}
