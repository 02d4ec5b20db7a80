#pragma once

#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/LaserAzElBody.h"
#include "plugins/filereader/asi/LaserColor.h"
#include "plugins/filereader/asi/LaserCoordSystem.h"
#include "plugins/filereader/asi/LaserMaxRange.h"
#include "plugins/filereader/asi/LaserOri.h"
#include "plugins/filereader/asi/LaserRefLla.h"
#include "plugins/filereader/asi/LaserWidth.h"
#include "plugins/filereader/asi/LaserXYZOffset.h"
#include "plugins/filereader/asi/OnOffKeywords.h"
#include "plugins/filereader/asireader/ReaderCommand.h"

/**
 * The laser keywords of a read. A laser comes into the host with its first
 * LaserOri line once its platform is there; its other data lines wait until
 * then. In the plotting program lasers are read and nothing of them is sent.
 * A laser merged into a host laser skips the lines of time -1.
 */
namespace AsiReader
{

using LaserCoordSystem = Stage1Command<AsiInterface::LaserCoordSystem>;
using LaserRefLla = Stage1Command<AsiInterface::LaserRefLla>;
using LaserAzElBody = Stage1Command<AsiInterface::LaserAzElBody>;

/// Declares the laser; in the plotting program it is marked ignored.
class LaserId : public ReaderCommand<LaserId, AsiInterface::LaserId>
{
public:
  using ReaderCommand::ReaderCommand;
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  void transmit() override {}
};

/// An orientation point; the first creates (or merges) the laser.
class LaserOri : public ReaderCommand<LaserOri, AsiInterface::LaserOri>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;

private:
  /// Creates or merges the laser; false when it did not come into the host (held or refused).
  bool create_(AsiInterface::LaserEntity& laser);
};

/// A laser line that acts on the host laser, held until it exists; Base reads the line.
template <typename Base>
class LaserDataCommand : public ReaderCommand<LaserDataCommand<Base>, Base>
{
public:
  using ReaderCommand<LaserDataCommand<Base>, Base>::ReaderCommand;
  void transmit() override;

private:
  /// The line's time, as read or normalised.
  double& lineTime_();
  /// The file id of the line's laser.
  uint64_t lineLaserId_() const;
  /// Sends the line to the laser.
  void send_(uint64_t uniqueId);
};
using LaserXYZOffset = LaserDataCommand<AsiInterface::LaserXYZOffset>;
using LaserMaxRange = LaserDataCommand<AsiInterface::LaserMaxRange>;
using LaserWidth = LaserDataCommand<AsiInterface::LaserWidth>;
using LaserColor = LaserDataCommand<AsiInterface::LaserColor>;
using LaserOnOffCmd = LaserDataCommand<AsiInterface::LaserOnOffCmd>;

}
