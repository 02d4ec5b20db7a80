/*
 * Brings platforms into the host and sends their lines. PlatformId flushes the scenario's commands
 * first; the first PlatformData line then creates the platform, or merges it with one the resolver
 * finds. Either way the platform gets its unique id and the lines held under its file id are
 * released, among them the first points of lasers and line-of-bearing groups. The remaining lines
 * send to a platform that exists or wait for it.
 */
#include "plugins/filereader/asireader/PlatformCommands.h"

#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/Resolver.h"
#include "plugins/filereader/engine/PipelineData.h"

namespace AsiReader
{

void PlatformId::transmit()
{
  std::string error;
  if (scenario_->flushScenarioCommands(error))
    setMessage(ZADezuri::NOTIFY_ERROR, error, 0);
}

// A field added to PlatformData can break this build check; the command must then shrink or the
// prefetch size grow with it.
static_assert(sizeof(PlatformData) <= FileReaderPlugin::PipelineData::COMMAND_PREFETCH_BYTES,
              "the reader's threads fetch a data line's command whole ahead of its use");

void PlatformData::transmit()
{
  // A first stage without a warning or an error has found the platform.
  if (marked_())
    return;
  if (normalize_(time_))
    return;
  // Built after normalize_, so that it does not carry the time as read.
  const DOVeri::PIPlatformPoint point = this->point();
  if (platform_->doesExist())
  {
    addPoint_(platform_->uniqueId(), point);
    return;
  }
  createOrMerge_(*platform_, point);
}

// Without a match the host creates the platform together with its first point. With a match the
// platform takes the host's id, and the point is added separately or, if static, not at all.
void PlatformData::createOrMerge_(AsiInterface::PlatformEntity& platform, const DOVeri::PIPlatformPoint& point)
{
  if (platform.name().empty())
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Platform definition missing call sign.");
    return;
  }
  const DOVeri::PIPlatformHeader header(platform.name(), platform.originalId(), platform.iconName());
  AsiInterface::Resolver* resolver = scenario_->resolver();
  // 0 means that there is no resolver or that it knows no such platform.
  const uint64_t matched = resolver ? resolver->getPlatformId(platformId_, header) : 0;
  if (matched == 0)
  {
    const uint64_t id = transfer_().createPlatform(&header, &point);
    if (id == 0)
    {
      setMessage(ZADezuri::NOTIFY_ERROR, "Failed to create platform; check console for error messages");
      return;
    }
    // The id must be in place before the release, since released lines look it up: a laser point,
    // for one, is held again while its platform's id is 0.
    platform.setUniqueId(id);
    scenario_->transmitCommands(platformId_);
    if (resolver)
      resolver->setPlatformId(platformId_, header, id);
    // Time -1 is a static point. A first point at 30 sets the mark, one at -1 does not.
    if (point.time != -1.0)
      scenario_->setHaveNonStaticIndependent();
    return;
  }
  platform.setUniqueId(matched);
  // Set before the release, so that the released lines already find the platform merging.
  platform.setMerging(true);
  scenario_->transmitCommands(platformId_);
  // A static point is not added to the merged platform. A timed one sets the mark only if
  // addPoint_ succeeds.
  if (point.time != -1.0 && addPoint_(matched, point))
    scenario_->setHaveNonStaticIndependent();
}

template <typename Base>
void PlatformCategoryCommand<Base>::transmit()
{
  if (this->marked_())
    return;
  AsiInterface::PlatformEntity* platform = this->scenario_->getPlatformEntity(this->platformId_);
  if (!platform)
    return this->missingEntity_();
  // The lambda takes the host's unique id, which is not known while the line waits.
  this->sendOrHold_(*platform, [this](uint64_t id) {
    if (this->transfer_().addCategoryData(id, &this->point_) != 0)
      this->setMessage(ZADezuri::NOTIFY_WARN, "Failed to add category data; check console for error messages");
  });
}

template class PlatformCategoryCommand<AsiInterface::PlatformType>;
template class PlatformCategoryCommand<AsiInterface::PlatformFHN>;

void PlatformOffset::transmit()
{
  if (marked_())
    return;
  AsiInterface::PlatformEntity* platform = scenario_->getPlatformEntity(platformId_);
  if (!platform)
    return missingEntity_();
  sendOrHold_(*platform, [this](uint64_t id) { transfer_().setObjectOffset(id, offset_); });
}

void PlatformOriOffset::transmit()
{
  if (marked_())
    return;
  AsiInterface::PlatformEntity* platform = scenario_->getPlatformEntity(platformId_);
  if (!platform)
    return missingEntity_();
  // Sends all three angles at once, so nothing has to be read back first as for a gate's roll.
  sendOrHold_(*platform, [this](uint64_t id) { transfer_().setObjectOrientationOffset(id, offset_); });
}

template <typename Base>
void PlatformInterpolateCommand<Base>::transmit()
{
  if (this->marked_())
    return;
  AsiInterface::Entity* entity = this->scenario_->getEntity(this->platformId_);
  if (!entity)
    return this->missingEntity_();
  this->sendOrHold_(*entity, [this](uint64_t id) { this->transfer_().setEntityInterpolate(id, this->interpolate_); });
}

template class PlatformInterpolateCommand<AsiInterface::PlatformInterpolate>;
template class PlatformInterpolateCommand<AsiInterface::PlatformInterpolateOri>;

void PlatformRCS::transmit()
{
  if (marked_())
    return;
  AsiInterface::PlatformEntity* platform = scenario_->getPlatformEntity(platformId_);
  if (!platform)
    return missingEntity_();
  sendOrHold_(*platform, [this](uint64_t id) {
    // Asked before the new name is set, as afterwards the line would find its own name and warn
    // every time.
    if (!transfer_().getPlatformRCSPatternFileName(id).empty())
      setMessage(ZADezuri::NOTIFY_WARN,
                 "RCS pattern file specified more than once for platform; only the last file given will be used");
    transfer_().setPlatformRCSPatternFileName(id, fileName_);
  });
}

void PlatformAttachedGOG::transmit()
{
  if (marked_())
    return;
  AsiInterface::PlatformEntity* platform = scenario_->getPlatformEntity(platformId_);
  if (!platform)
    return missingEntity_();
  // Tested before the hold, so in other hosts the line is dropped instead of waiting.
  if (!scenario_->runningInORVANE9or10())
    return;
  if (!platform->doesExist())
    return hold_(platformId_);
  // Here 0 is the failure, unlike the calls that add points or category data.
  if (transfer_().loadGOGFile(fileName_, platform->uniqueId()) == 0)
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to load; check console for error messages");
}

}
