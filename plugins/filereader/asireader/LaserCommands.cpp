/*
 * Brings lasers into the host and sends their data lines. LaserOri is the one line that creates a
 * laser or merges it with one the resolver finds; the other lines are held under the laser's file
 * id until create_ releases them. Lasers marked ignored by LaserId are dropped by sendableLaser,
 * which both transmit() methods call first.
 */
#include "plugins/filereader/asireader/LaserCommands.h"

#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/Resolver.h"

namespace AsiReader
{

namespace
{

/// The common steps: the laser of the line when it is to be sent to, else null (after the report of a missing one).
template <typename Command>
AsiInterface::LaserEntity* sendableLaser(Command& command, AsiInterface::ScenarioProvider& scenario, uint64_t laserId,
                                         double time)
{
  AsiInterface::LaserEntity* laser = scenario.getLaserEntity(laserId);
  if (!laser)
  {
    command.setMessage(ZADezuri::NOTIFY_ERROR, "Internal Error: missing entity");
    return nullptr;
  }
  // Time -1 marks a static line. For a merged laser, a line at -1 is dropped and one at 12.5 goes
  // on; for a laser created by this read, both go on.
  if (laser->ignore() || (laser->isMerging() && time == -1.0))
    return nullptr;
  return laser;
}

}

// The base has to read the line first: it fills id_, which the lookup below uses.
void LaserId::executeStage1(const std::vector<std::string_view>& tokens)
{
  AsiInterface::LaserId::executeStage1(tokens);
  if (hasError() || !scenario_->runninginLintra())
    return;
  if (AsiInterface::LaserEntity* laser = scenario_->getLaserEntity(id_))
    laser->setIgnore(true);
  else
    missingEntity_();
}

void LaserOri::transmit()
{
  if (marked_())
    return;
  AsiInterface::LaserEntity* laser = sendableLaser(*this, *scenario_, laserId_, point_.time);
  // create_ runs only for a laser that is not in the host yet. After it succeeds, this same line
  // goes on to add its point, because creation sends just the header.
  if (!laser || (!laser->doesExist() && !create_(*laser)))
    return;
  // The line that merged the laser into a host laser is a line of a merged laser too: its static point is not added.
  if ((laser->isMerging() && point_.time == -1.0) || normalize_(point_.time))
    return;
  if (transfer_().addLaserOriDataPoint(laser->uniqueId(), &point_) != 0)
    setMessage(ZADezuri::NOTIFY_WARN,
               "Failed to add Laser Orientation Data Point; check console for error messages");
}

// Checks the name and the platform, then asks the resolver for a match and creates a laser only
// when there is none. On success the laser has its unique id and its waiting lines have been
// released.
bool LaserOri::create_(AsiInterface::LaserEntity& laser)
{
  if (laser.name().empty())
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Laser definition missing description.");
    return false;
  }
  const AsiInterface::Entity* platform = scenario_->getEntity(laser.hostId());
  const uint64_t platformId = platform == nullptr ? 0 : platform->uniqueId();
  if (platformId == 0)
  {
    // Held under the platform's file id, which PlatformData releases once the platform has its
    // unique id.
    hold_(laser.hostId());
    return false;
  }
  DOVeri::PICoordReferenceFrame frame;
  laser.referenceFrame(frame);
  const DOVeri::PILaserHeader header(laser.name(), frame, laser.bodyFlag());
  AsiInterface::Resolver* resolver = scenario_->resolver();
  // 0 stands for no match and is also the result without a resolver, so both lead to a creation.
  uint64_t id = resolver ? resolver->getLaserId(platformId, laserId_, header, laser.originalId()) : 0;
  if (id != 0)
    laser.setMerging(true);
  else
  {
    id = transfer_().createLaser(platformId, &header, laser.originalId());
    if (id == 0)
    {
      setMessage(ZADezuri::NOTIFY_ERROR, "Failed to create Laser; check console for error messages");
      return false;
    }
    if (resolver)
      resolver->setLaserId(platformId, laserId_, header, laser.originalId(), id);
  }
  // The id must be set before the release, or the released lines would find no laser and be held
  // again. The merging flag is set earlier still, so that released static lines are skipped for a
  // merged laser.
  laser.setUniqueId(id);
  scenario_->transmitCommands(laserId_);
  return true;
}

template <typename Base>
void LaserDataCommand<Base>::transmit()
{
  if (this->marked_())
    return;
  AsiInterface::LaserEntity* laser = sendableLaser(*this, *this->scenario_, lineLaserId_(), lineTime_());
  if (!laser)
    return;
  if (!laser->doesExist())
    return this->hold_(lineLaserId_());
  // lineTime_ gives a reference into the line's own data, so send_ passes on the time that
  // normalize_ leaves there.
  if (!this->normalize_(lineTime_()))
    send_(laser->uniqueId());
}

// The offset line keeps its time inside the point it sends; the general version below serves the
// lines with a plain time_.
template <>
double& LaserDataCommand<AsiInterface::LaserXYZOffset>::lineTime_()
{
  return offset_.time;
}

template <typename Base>
double& LaserDataCommand<Base>::lineTime_()
{
  return Base::time_;
}

// This line names its laser id_ where the others use laserId_.
template <>
uint64_t LaserDataCommand<AsiInterface::LaserOnOffCmd>::lineLaserId_() const
{
  return id_;
}

template <typename Base>
uint64_t LaserDataCommand<Base>::lineLaserId_() const
{
  return Base::laserId_;
}

// send_ has no general body: each kind of line needs a specialisation, placed before the
// instantiations at the end.
template <>
void LaserDataCommand<AsiInterface::LaserXYZOffset>::send_(uint64_t uniqueId)
{
  if (transfer_().addLaserOffsetDataPoint(uniqueId, &offset_) != 0)
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to add Laser Offset Data Point; check console for error messages");
}

template <>
void LaserDataCommand<AsiInterface::LaserMaxRange>::send_(uint64_t uniqueId)
{
  if (transfer_().addLaserMaxRangeDataPoint(uniqueId, time_, range_) != 0)
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to add Laser Max Range Data Point; check console for error messages");
}

template <>
void LaserDataCommand<AsiInterface::LaserWidth>::send_(uint64_t uniqueId)
{
  if (transfer_().addLaserWidthDataPoint(uniqueId, time_, width_) != 0)
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to add Laser Width Data Point; check console for error messages");
}

template <>
void LaserDataCommand<AsiInterface::LaserColor>::send_(uint64_t uniqueId)
{
  transfer_().setColor(uniqueId, color_, time_);
}

template <>
void LaserDataCommand<AsiInterface::LaserOnOffCmd>::send_(uint64_t uniqueId)
{
  transfer_().setStatus(uniqueId, state_, time_);
}

template class LaserDataCommand<AsiInterface::LaserXYZOffset>;
template class LaserDataCommand<AsiInterface::LaserMaxRange>;
template class LaserDataCommand<AsiInterface::LaserWidth>;
template class LaserDataCommand<AsiInterface::LaserColor>;
template class LaserDataCommand<AsiInterface::LaserOnOffCmd>;

}
