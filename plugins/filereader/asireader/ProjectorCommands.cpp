/*
 * Sends projector lines into the host in two steps: ProjectorId creates or merges the projector
 * and stores its unique id, then the settings go to that id. Lines that come too early are held,
 * the creation under its host's file id and the settings under the projector's id, and creation
 * releases the latter. The commands share the scenario's Projector object, whose ignore, merging
 * and raster file flags decide whether a later line is sent, dropped or refused.
 */
#include "plugins/filereader/asireader/ProjectorCommands.h"

#include "pluginapi/ServiceNames.h"
#include "plugins/filereader/asi/Projector.h"
#include "plugins/filereader/asi/Resolver.h"
#include "plugins/filereader/asireader/FileLocatorService.h"

namespace AsiReader
{

namespace
{

const char MISSING_PROJECTOR[] = "Internal Error: missing projector";
const char NO_RASTER_FILE[] = "Must specify raster file via the ProjectorRasterFile command";

}

void ProjectorId::executeStage1(const std::vector<std::string_view>& tokens)
{
  // The base must parse first, because it sets the projectorId_ used for the lookup below.
  AsiInterface::ProjectorId::executeStage1(tokens);
  if (hasError() || !scenario_->runninginLintra())
    return;
  if (AsiInterface::Projector* projector = scenario_->getProjector(projectorId_))
    projector->setIgnore(true);
  else
    setMessage(ZADezuri::NOTIFY_ERROR, MISSING_PROJECTOR);
}

void ProjectorId::transmit()
{
  if (marked_())
    return;
  AsiInterface::Projector* projector = scenario_->getProjector(projectorId_);
  if (!projector)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, MISSING_PROJECTOR);
    return;
  }
  // Tested before the host is looked up, so an ignored projector neither waits nor reports a
  // missing host.
  if (projector->ignore())
    return;
  AsiInterface::Entity* host = scenario_->getEntity(projector->hostAsiId());
  if (!host)
    return missingEntity_();
  if (!host->doesExist())
    return hold_(projector->hostAsiId());
  // Projector ids are an id space of their own, so the file id is not taken for the original id: the header
  // carries the one an "OriginalID" line gave, also a line read while the creation waited for the host, else 0.
  const DOVeri::PIProjectorHeader header(projector->name(), projector->originalId());
  AsiInterface::Resolver* resolver = scenario_->resolver();
  // With no resolver, or when it knows no match, the id stays 0 and a new projector is created.
  uint64_t id = resolver ? resolver->getProjectorId(host->uniqueId(), projectorId_, header) : 0;
  if (id != 0)
    projector->setMerging(true);
  else
  {
    id = transfer_().createProjector(host->uniqueId(), &header);
    if (id == 0)
    {
      setMessage(ZADezuri::NOTIFY_WARN, "Failed to create projector; check console for error messages");
      return;
    }
    // Tells the resolver about the new projector under the same host, file id and header that
    // getProjectorId was asked with.
    if (resolver)
      resolver->setProjectorId(host->uniqueId(), projectorId_, header, id);
  }
  // Must precede the release of the held lines: they send to this id, and without it they would
  // find no projector in the host and be held again.
  projector->setUniqueId(id);
  scenario_->transmitProjectorCommands(projectorId_);
}

template <typename Base>
void ProjectorSettingCommand<Base>::transmit()
{
  if (this->marked_())
    return;
  AsiInterface::Projector* projector = this->scenario_->getProjector(this->projectorId_);
  if (!projector)
  {
    this->setMessage(ZADezuri::NOTIFY_ERROR, MISSING_PROJECTOR);
    return;
  }
  if (projector->ignore())
    return;
  // Never sent to the unique id 0 of a projector not yet in the host: the line waits for the projector.
  if (!projector->doesExist())
    return this->holdForProjector_(this->projectorId_);
  send_(*projector);
}

// Each setting has its own send_ and there is no general one, so a new Base needs a specialization
// here. A merged projector keeps the picture it has in the host.
template <>
void ProjectorSettingCommand<AsiInterface::ProjectorRasterFile>::send_(AsiInterface::Projector& projector)
{
  if (projector.isMerging())
    return;
  // The scene looks for the picture where the host's file locator does: one it cannot find casts nothing.
  PluginClient::Interfaces::FileLocatorService client;
  client.bind(PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME);
  using Locator = PluginClient::Interfaces::FileLocatorInterface;
  // A file that is not found only warns; its name is still sent.
  if (client.locator() && client.locator()->locate(Locator::FileLocatorInterface_OTHER, fileName_).empty())
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to find raster file: " + fileName_ + "; the projector casts no picture");
  // Nonzero is success. The flag set here is what lets later field of view and on/off lines
  // through.
  if (transfer_().setProjectorRasterFileName(projector.uniqueId(), fileName_) != 0)
    projector.setHasRasterFile();
  else
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to set raster file name; check console for error messages");
}

template <>
void ProjectorSettingCommand<AsiInterface::ProjectorFOV>::send_(AsiInterface::Projector& projector)
{
  if (!projector.hasRasterFile() && !projector.isMerging())
  {
    setMessage(ZADezuri::NOTIFY_ERROR, NO_RASTER_FILE);
    return;
  }
  // A true result from normalize_ ends the line unsent.
  if (normalize_(time_))
    return;
  if (transfer_().addProjectorFOV(projector.uniqueId(), time_, fov_) == 0)
    setMessage(ZADezuri::NOTIFY_ERROR, "Failed to set ProjectorFOV angle; check console for error messages");
}

template <>
void ProjectorSettingCommand<AsiInterface::ProjectorOn>::send_(AsiInterface::Projector& projector)
{
  if (!projector.hasRasterFile() && !scenario_->isAppending())
  {
    setMessage(ZADezuri::NOTIFY_ERROR, NO_RASTER_FILE);
    return;
  }
  if (!normalize_(time_))
    transfer_().setStatus(projector.uniqueId(), state_ ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, time_);
}

template <>
void ProjectorSettingCommand<AsiInterface::ProjectorInterpolateFov>::send_(AsiInterface::Projector& projector)
{
  if (!projector.isMerging())
    transfer_().setProjectorInterpolateFov(projector.uniqueId(), interpolate_);
}

// These instantiations must stay below the send_ specializations, since they instantiate transmit,
// which calls send_.
template class ProjectorSettingCommand<AsiInterface::ProjectorRasterFile>;
template class ProjectorSettingCommand<AsiInterface::ProjectorFOV>;
template class ProjectorSettingCommand<AsiInterface::ProjectorOn>;
template class ProjectorSettingCommand<AsiInterface::ProjectorInterpolateFov>;

}
