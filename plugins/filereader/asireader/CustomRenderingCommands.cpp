/*
 * Turns custom rendering lines into host calls. Stage 1 sets the ignore flag on the parsed entity
 * in the plotting program, and both transmit methods test that flag before sending. The creation
 * line gets a host id from the append resolver or by creating, stores it on the entity and then
 * releases the commands waiting under the file id. A colour that comes too early holds itself
 * under that same id.
 */
#include "plugins/filereader/asireader/CustomRenderingCommands.h"

#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/Resolver.h"

namespace AsiReader
{

void CustomRendering::executeStage1(const std::vector<std::string_view>& tokens)
{
  AsiInterface::CustomRendering::executeStage1(tokens);
  if (hasError() || !scenario_->runninginLintra())
    return;
  if (AsiInterface::CustomRenderingEntity* entity = scenario_->getCustomRenderingEntity(customRenderingId_))
    entity->setIgnore(true);
  else
    missingEntity_();
}

void CustomRendering::transmit()
{
  if (marked_())
    return;
  AsiInterface::CustomRenderingEntity* entity = scenario_->getCustomRenderingEntity(customRenderingId_);
  if (!entity)
    return missingEntity_();
  if (entity->ignore())
    return;
  uint64_t ownerId = 0;
  if (entity->hostId() != 0)
  {
    const AsiInterface::Entity* platform = scenario_->getEntity(entity->hostId());
    if (!platform)
    {
      setMessage(ZADezuri::NOTIFY_ERROR, "Internal Error: missing host entity");
      return;
    }
    // A host id of 0 means the platform is not in the host yet. The line waits under the
    // platform's file id and has changed nothing so far, so it can run again from the top.
    if (platform->uniqueId() == 0)
      return hold_(entity->hostId());
    ownerId = platform->uniqueId();
  }
  else
    scenario_->setHaveNonStaticIndependent();
  const DOVeri::PICustomRenderingHeader header(entity->name(), renderer_, entity->originalId());
  AsiInterface::Resolver* resolver = scenario_->resolver();
  // An ownerId of 0 stands for a rendering without a platform. Without a resolver, or when it
  // knows no match, the id is 0 and a new rendering is made.
  uint64_t id = resolver ? resolver->getCustomRenderingId(ownerId, customRenderingId_, header) : 0;
  if (id != 0)
    entity->setMerging(true);
  else
  {
    id = transfer_().createCustomRendering(ownerId, &header);
    if (id == 0)
    {
      setMessage(ZADezuri::NOTIFY_ERROR, "Failed to create Custom Rendering; check console for error messages");
      return;
    }
    if (resolver)
      resolver->setCustomRenderingId(ownerId, customRenderingId_, header, id);
  }
  // The id must be set before the waiting commands go out, because a released colour is sent to
  // uniqueId().
  entity->setUniqueId(id);
  scenario_->transmitCommands(customRenderingId_);
}

void CustomRenderingColorCmd::transmit()
{
  if (marked_())
    return;
  AsiInterface::CustomRenderingEntity* entity = scenario_->getCustomRenderingEntity(customRenderingId_);
  if (!entity)
    return missingEntity_();
  // A colour at exactly -1.0 is not sent to a rendering the host already had; one at 12.5 still
  // is.
  if (entity->ignore() || (entity->isMerging() && time_ == -1.0))
    return;
  if (!entity->doesExist())
    return hold_(customRenderingId_);
  if (!normalize_(time_))
    transfer_().setColor(entity->uniqueId(), color_, time_);
}

}
