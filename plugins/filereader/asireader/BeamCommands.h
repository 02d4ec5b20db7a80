#pragma once

#include "plugins/filereader/asi/AREPSPattern.h"
#include "plugins/filereader/asi/AngleKeywords.h"
#include "plugins/filereader/asi/AntennaAlgorithm.h"
#include "plugins/filereader/asi/AntennaFrequency.h"
#include "plugins/filereader/asi/AntennaGain.h"
#include "plugins/filereader/asi/AntennaPattern.h"
#include "plugins/filereader/asi/AntennaPeakPower.h"
#include "plugins/filereader/asi/AntennaPolarity.h"
#include "plugins/filereader/asi/BeamColorCmd.h"
#include "plugins/filereader/asi/BeamData.h"
#include "plugins/filereader/asi/BeamDataRAE.h"
#include "plugins/filereader/asi/BeamDesc.h"
#include "plugins/filereader/asi/BeamInterpolate.h"
#include "plugins/filereader/asi/BeamInterpolatePos.h"
#include "plugins/filereader/asi/BeamMissileOffset.h"
#include "plugins/filereader/asi/BeamOnOffCmd.h"
#include "plugins/filereader/asi/BeamTargetCmd.h"
#include "plugins/filereader/asi/BeamTargetIdCmd.h"
#include "plugins/filereader/asi/BeamType.h"
#include "plugins/filereader/asi/BodyOffset.h"
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asireader/ReaderCommand.h"

/**
 * The beam and antenna keywords of a read. A beam comes into the host with
 * its first data line (or, for a target beam, its first target line), with
 * the header, antenna and propagation files gathered so far; lines that need
 * the beam before wait under its file id. Antenna lines only change the
 * parse-time beam.
 */
namespace AsiReader
{

using BeamId = Stage1Command<AsiInterface::BeamId>;
using BeamDesc = Stage1Command<AsiInterface::BeamDesc>;
using VertBW = Stage1Command<AsiInterface::VertBW>;
using HorzBW = Stage1Command<AsiInterface::HorzBW>;
using AzimOffset = Stage1Command<AsiInterface::AzimOffset>;
using ElevOffset = Stage1Command<AsiInterface::ElevOffset>;
using BeamType = Stage1Command<AsiInterface::BeamType>;
using BeamMissileOffset = Stage1Command<AsiInterface::BeamMissileOffset>;
using AREPSPattern = Stage1Command<AsiInterface::AREPSPattern>;

/// A data point (none for the target form) and the line's colour; the first creates the beam.
class BeamData : public ReaderCommand<BeamData, AsiInterface::BeamData>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// A data point; the first creates the beam, or waits for the host platform.
class BeamDataRAE : public ReaderCommand<BeamDataRAE, AsiInterface::BeamDataRAE>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// The beam's colour from a time on.
class BeamColorCmd : public ReaderCommand<BeamColorCmd, AsiInterface::BeamColorCmd>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// The beam's visibility from a time on.
class BeamOnOffCmd : public ReaderCommand<BeamOnOffCmd, AsiInterface::BeamOnOffCmd>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// The beam's target platform from a time on (0 clears it); creates a target beam. Base reads the id or name.
template <typename Base>
class BeamTargetCommand : public ReaderCommand<BeamTargetCommand<Base>, Base>
{
public:
  using ReaderCommand<BeamTargetCommand<Base>, Base>::ReaderCommand;
  void transmit() override;
};
using BeamTargetIdCmd = BeamTargetCommand<AsiInterface::BeamTargetIdCmd>;
using BeamTargetCmd = BeamTargetCommand<AsiInterface::BeamTargetCmd>;

/// Interpolation of the beam; Base reads the BeamInterpolate(Pos) line.
template <typename Base>
class BeamInterpolateCommand : public ReaderCommand<BeamInterpolateCommand<Base>, Base>
{
public:
  using ReaderCommand<BeamInterpolateCommand<Base>, Base>::ReaderCommand;
  void transmit() override;
};
using BeamInterpolate = BeamInterpolateCommand<AsiInterface::BeamInterpolate>;
using BeamInterpolatePos = BeamInterpolateCommand<AsiInterface::BeamInterpolatePos>;

/// The beam's position offset.
class BodyOffset : public ReaderCommand<BodyOffset, AsiInterface::BodyOffset>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// The roll of the beam's orientation offset; yaw and pitch stay as the host has them.
class RollOffset : public ReaderCommand<RollOffset, AsiInterface::RollOffset>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// The antenna settings of a beam, kept in the parse-time beam until it is created; Base reads the line.
template <typename Base>
class AntennaCommand : public ReaderCommand<AntennaCommand<Base>, Base>
{
public:
  using ReaderCommand<AntennaCommand<Base>, Base>::ReaderCommand;
  void transmit() override;

private:
  /// Gives the beam the line's setting.
  void apply_(AsiInterface::BeamEntity& beam);
};
using AntennaPattern = AntennaCommand<AsiInterface::AntennaPattern>;
using AntennaAlgorithm = AntennaCommand<AsiInterface::AntennaAlgorithm>;
using AntennaPolarity = AntennaCommand<AsiInterface::AntennaPolarity>;
using AntennaFrequency = AntennaCommand<AsiInterface::AntennaFrequency>;
using AntennaGain = AntennaCommand<AsiInterface::AntennaGain>;
using AntennaPeakPower = AntennaCommand<AsiInterface::AntennaPeakPower>;

}
