#pragma once

#include "plugins/filereader/asi/CustomRendering.h"
#include "plugins/filereader/asi/CustomRenderingColorCmd.h"
#include "plugins/filereader/asireader/ReaderCommand.h"

/**
 * The custom rendering keywords of a read. The CustomRendering line creates
 * (or merges) it at once without a platform, else once the platform is in
 * the host; colours that come before wait for it. In the plotting program
 * custom renderings are read and nothing of them is sent.
 */
namespace AsiReader
{

/// Declares and creates the custom rendering; in the plotting program it is marked ignored.
class CustomRendering : public ReaderCommand<CustomRendering, AsiInterface::CustomRendering>
{
public:
  using ReaderCommand::ReaderCommand;
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  void transmit() override;
};

/// The custom rendering's colour from a time on.
class CustomRenderingColorCmd : public ReaderCommand<CustomRenderingColorCmd, AsiInterface::CustomRenderingColorCmd>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

}
