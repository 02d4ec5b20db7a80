/*
 * Sends category values, generic values and events to the host entity they belong to. Each
 * transmit looks the entity up by file id, holds the line if the entity is known but not yet in
 * the host, normalises the point's time and sends it. An unknown entity is treated differently by
 * each kind: category data reports an error, generic data waits, an event warns and the older
 * generic data is dropped without a message.
 */
#include "plugins/filereader/asireader/DataCommands.h"

#include <type_traits>
#include "plugins/filereader/asi/Projector.h"

namespace AsiReader
{

namespace
{

/// The entity of the file id, from version 23 a projector of that id when no entity has it.
AsiInterface::Entity* entityOrProjector(AsiInterface::ScenarioProvider& scenario, uint64_t id)
{
  AsiInterface::Entity* entity = scenario.getEntity(id);
  // An entity with this id wins over a projector with the same id. In a version 22 file the result
  // stays null.
  if (!entity && scenario.version() >= 23)
    entity = scenario.getProjector(id);
  return entity;
}

/// Normalises and sends a generic point; the time and warning reports are the command's.
template <typename Command, typename Normalize>
void sendGeneric(Command& command, FileReaderPlugin::Transfer& transfer, uint64_t uniqueId,
                 DOVeri::PIGenericDataPoint& point, Normalize normalize)
{
  // The callable gets the time by reference and may change it; true means the point is not to be
  // sent.
  if (normalize(point.time))
    return;
  if (transfer.createGenericData(uniqueId, &point) != 0)
    command.setMessage(ZADezuri::NOTIFY_WARN, "Failed to create generic data; check console for error messages");
}

}

void CategoryData::transmit()
{
  if (marked_())
    return;
  AsiInterface::Entity* entity = entityOrProjector(*scenario_, entityId_);
  if (!entity)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Missing host entity");
    return;
  }
  if (entity->ignore())
    return;
  if (!entity->doesExist())
    return holdFor_(*entity, entityId_);
  // The -1.0 test must look at the time as read, so it stands before normalize_.
  if ((entity->isMerging() && point_.time == -1.0) || normalize_(point_.time))
    return;
  if (transfer_().addCategoryData(entity->uniqueId(), &point_) != 0)
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to add category data; check console for error messages");
}

void GenericData::transmit()
{
  if (marked_())
    return;
  AsiInterface::Entity* entity = entityOrProjector(*scenario_, entityId_);
  if (!entity)
    return hold_(entityId_);
  if (entity->ignore())
    return;
  const AsiInterface::Entity* embedded = scenario_->getEntity(embeddedId_);
  if (!embedded || !embedded->doesExist())
    return hold_(embeddedId_);
  if (!entity->doesExist())
    return holdFor_(*entity, entityId_);
  // This overwrites the point's data, so it comes after the last hold: a line that waited and ran
  // again would otherwise convert text already converted.
  if (embeddedId_ != 0)
    point_.data = prepareInputGDDataString_(point_.tag, point_.data, embedded->uniqueId());
  sendGeneric(*this, transfer_(), entity->uniqueId(), point_, [this](double& time) { return normalize_(time); });
}

template <typename Base>
void ObjectDataCommand<Base>::transmit()
{
  if (this->marked_())
    return;
  AsiInterface::Entity* entity = this->scenario_->getEntity(this->entityId_);
  if (!entity)
  {
    if (std::is_same_v<Base, AsiInterface::EventData>)
      this->setMessage(ZADezuri::NOTIFY_WARN, "Event data created before entity");
    return;
  }
  if (!entity->doesExist())
    return this->hold_(this->entityId_);
  sendGeneric(*this, this->transfer_(), entity->uniqueId(), this->point_,
              [this](double& time) { return this->normalize_(time); });
}

// The template's body is only in this file, so these two lines are what the header's aliases link
// to. A further Base needs its own line here.
template class ObjectDataCommand<AsiInterface::GenericDataDeprecated>;
template class ObjectDataCommand<AsiInterface::EventData>;

}
