#pragma once

#include "plugins/filereader/asi/ProjectorFOV.h"
#include "plugins/filereader/asi/ProjectorId.h"
#include "plugins/filereader/asi/ProjectorInterpolateFov.h"
#include "plugins/filereader/asi/ProjectorOn.h"
#include "plugins/filereader/asi/ProjectorRasterFile.h"
#include "plugins/filereader/asireader/ReaderCommand.h"

/**
 * The projector keywords of a read. The Projector line creates (or merges)
 * the projector once its platform or beam is in the host, and waits for it
 * until then. The other lines of a projector that is not in the host yet
 * wait under the projector's own id, which is not an entity's file id, and
 * are sent right after its creation. In the plotting program projectors are
 * read and nothing of them is sent.
 */
namespace AsiReader
{

/// Declares and creates the projector; in the plotting program it is marked ignored.
class ProjectorId : public ReaderCommand<ProjectorId, AsiInterface::ProjectorId>
{
public:
  using ReaderCommand::ReaderCommand;
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  void transmit() override;
};

/// A line of a created projector; Base reads the raster file, field of view, on/off or interpolation line.
template <typename Base>
class ProjectorSettingCommand : public ReaderCommand<ProjectorSettingCommand<Base>, Base>
{
public:
  using ReaderCommand<ProjectorSettingCommand<Base>, Base>::ReaderCommand;
  void transmit() override;

private:
  /// Sends the line to the projector in the host.
  void send_(AsiInterface::Projector& projector);
};
using ProjectorRasterFile = ProjectorSettingCommand<AsiInterface::ProjectorRasterFile>;
using ProjectorFOV = ProjectorSettingCommand<AsiInterface::ProjectorFOV>;
using ProjectorOn = ProjectorSettingCommand<AsiInterface::ProjectorOn>;
using ProjectorInterpolateFov = ProjectorSettingCommand<AsiInterface::ProjectorInterpolateFov>;

}
