#pragma once

#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/LOBDrawStyle.h"
#include "plugins/filereader/asi/LobData.h"
#include "plugins/filereader/asi/LobDesc.h"
#include "plugins/filereader/asi/LobType.h"
#include "plugins/filereader/asireader/ReaderCommand.h"

/**
 * The line-of-bearing keywords of a read. A group comes into the host with
 * its first point once its platform is there (and it has a description and
 * a type); draw styles that come before wait for it. In the plotting program
 * groups are read and nothing of them is sent.
 */
namespace AsiReader
{

using LobDesc = Stage1Command<AsiInterface::LobDesc>;
using LobType = Stage1Command<AsiInterface::LobType>;

/// Declares the group; in the plotting program it is marked ignored.
class LobId : public ReaderCommand<LobId, AsiInterface::LobId>
{
public:
  using ReaderCommand::ReaderCommand;
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  void transmit() override {}
};

/// A point of the group; the first creates (or merges) the group.
class LobData : public ReaderCommand<LobData, AsiInterface::LobData>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;

private:
  /// Creates or merges the group; false when it did not come into the host (held or refused).
  bool create_(AsiInterface::LobEntity& lob);
};

/// A draw style of the group from a time on.
class LOBDrawStyle : public ReaderCommand<LOBDrawStyle, AsiInterface::LOBDrawStyle>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

}
