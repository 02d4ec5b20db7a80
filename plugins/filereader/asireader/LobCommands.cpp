/*
 * Brings line-of-bearing groups into the host and sends their points and draw styles. The first
 * LobData line creates or merges the group in create_, which then releases the draw styles held
 * under the group's file id. Groups that LobId marked ignored send nothing.
 */
#include "plugins/filereader/asireader/LobCommands.h"

#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/Resolver.h"

namespace AsiReader
{

void LobId::executeStage1(const std::vector<std::string_view>& tokens)
{
  AsiInterface::LobId::executeStage1(tokens);
  if (hasError() || !scenario_->runninginLintra())
    return;
  if (AsiInterface::LobEntity* lob = scenario_->getLobEntity(id_))
    lob->setIgnore(true);
  else
    missingEntity_();
}

void LobData::transmit()
{
  if (marked_())
    return;
  AsiInterface::LobEntity* lob = scenario_->getLobEntity(lobId_);
  if (!lob)
    return missingEntity_();
  // The order matters: an ignored group is never created, and the time is normalised only once the
  // group exists, so a line held by create_ keeps its time as read.
  if (lob->ignore() || (!lob->doesExist() && !create_(*lob)) || normalize_(point_.time))
    return;
  if (transfer_().addDataPoint(lob->uniqueId(), &point_) != 0)
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to add LOB Group data; check console for error messages");
}

// Every check comes before the resolver or the host is asked, so a refused or held line leaves the
// group without a unique id.
bool LobData::create_(AsiInterface::LobEntity& lob)
{
  if (lob.name().empty())
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "LOB definition missing description.");
    return false;
  }
  const AsiInterface::Entity* platform = scenario_->getEntity(lob.hostId());
  const uint64_t platformId = platform == nullptr ? 0 : platform->uniqueId();
  if (platformId == 0)
  {
    hold_(lob.hostId());
    return false;
  }
  // Asked after the platform, so a line that still waits for its platform is not refused for a
  // missing type.
  if (!scenario_->doneOnce(lobId_, "LOBType"))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Must specify a LOB type via a LOBType command");
    return false;
  }
  const DOVeri::PILobHeader header(lob.name(), lob.originalId(), lob.type());
  AsiInterface::Resolver* resolver = scenario_->resolver();
  // 0 means no match or no resolver; either way a new group is created.
  uint64_t id = resolver ? resolver->getLobGroupId(platformId, lobId_, header) : 0;
  if (id != 0)
    lob.setMerging(true);
  else
  {
    id = transfer_().createLob(platformId, &header);
    if (id == 0)
    {
      setMessage(ZADezuri::NOTIFY_ERROR, "Failed to create LOB; check console for error messages");
      return false;
    }
    if (resolver)
      resolver->setLobGroupId(platformId, lobId_, header, id);
  }
  // Set before the release, because LOBDrawStyle holds its line again while the group does not
  // exist.
  lob.setUniqueId(id);
  scenario_->transmitCommands(lobId_);
  return true;
}

void LOBDrawStyle::transmit()
{
  if (marked_())
    return;
  AsiInterface::LobEntity* lob = scenario_->getLobEntity(lobId_);
  if (!lob)
    return missingEntity_();
  if (lob->ignore())
    return;
  // Held under the group's own id, whereas create_ holds a point under the platform's.
  if (!lob->doesExist())
    return hold_(lobId_);
  if (!normalize_(style_.time) && transfer_().addLobDrawStyle(lob->uniqueId(), &style_) != 0)
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to add LOB Group draw style; check console for error messages");
}

}
