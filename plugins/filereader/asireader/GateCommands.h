#pragma once

#include "plugins/filereader/asi/AngleKeywords.h"
#include "plugins/filereader/asi/BodyGateData.h"
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/GateColorCmd.h"
#include "plugins/filereader/asi/GateData.h"
#include "plugins/filereader/asi/GateDataRAE.h"
#include "plugins/filereader/asi/GateDesc.h"
#include "plugins/filereader/asi/GateInterpolate.h"
#include "plugins/filereader/asi/GateInterpolatePos.h"
#include "plugins/filereader/asi/GateType.h"
#include "plugins/filereader/asi/OnOffKeywords.h"
#include "plugins/filereader/asi/TargetGateData.h"
#include "plugins/filereader/asireader/ReaderCommand.h"

/**
 * The gate keywords of a read. A gate comes into the host with its first
 * data point, on a beam that is in the host; colour, visibility, offset and
 * interpolation lines that come before wait under the gate's file id. A gate
 * merged into a host gate keeps the host's offsets and interpolation.
 */
namespace AsiReader
{

using GateId = Stage1Command<AsiInterface::GateId>;
using GateDesc = Stage1Command<AsiInterface::GateDesc>;
using GateType = Stage1Command<AsiInterface::GateType>;

/// A data point with its colour; the first creates the gate. Base reads the GateData, BodyGateData or
/// TargetGateData line.
template <typename Base>
class GateDataCommand : public ReaderCommand<GateDataCommand<Base>, Base>
{
public:
  using ReaderCommand<GateDataCommand<Base>, Base>::ReaderCommand;
  void transmit() override;
};
using GateData = GateDataCommand<AsiInterface::GateData>;
using BodyGateData = GateDataCommand<AsiInterface::BodyGateData>;
using TargetGateData = GateDataCommand<AsiInterface::TargetGateData>;

/// A data point without colour; the first creates the gate, or waits for the beam.
class GateDataRAE : public ReaderCommand<GateDataRAE, AsiInterface::GateDataRAE>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// The gate's colour from a time on.
class GateColorCmd : public ReaderCommand<GateColorCmd, AsiInterface::GateColorCmd>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// The gate's visibility from a time on.
class GateOnOffCmd : public ReaderCommand<GateOnOffCmd, AsiInterface::GateOnOffCmd>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// Interpolation of the gate; Base reads the GateInterpolate(Pos) line.
template <typename Base>
class GateInterpolateCommand : public ReaderCommand<GateInterpolateCommand<Base>, Base>
{
public:
  using ReaderCommand<GateInterpolateCommand<Base>, Base>::ReaderCommand;
  void transmit() override;
};
using GateInterpolate = GateInterpolateCommand<AsiInterface::GateInterpolate>;
using GateInterpolatePos = GateInterpolateCommand<AsiInterface::GateInterpolatePos>;

/// An angular offset of the gate (azimuth, elevation or roll, radians); Base reads the line.
template <typename Base>
class GateOffsetCommand : public ReaderCommand<GateOffsetCommand<Base>, Base>
{
public:
  using ReaderCommand<GateOffsetCommand<Base>, Base>::ReaderCommand;
  void transmit() override;

private:
  void send_(uint64_t uniqueId);
};
using GateAzimOffset = GateOffsetCommand<AsiInterface::GateAzimOffset>;
using GateElevOffset = GateOffsetCommand<AsiInterface::GateElevOffset>;
using GateRollOffset = GateOffsetCommand<AsiInterface::GateRollOffset>;

}
