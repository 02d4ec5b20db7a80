#pragma once

#include "plugins/filereader/asi/Classification.h"
#include "plugins/filereader/asi/ClassificationDeprecated.h"
#include "plugins/filereader/asi/CoordSystem.h"
#include "plugins/filereader/asi/DegreeAngles.h"
#include "plugins/filereader/asi/MagneticVariance.h"
#include "plugins/filereader/asi/OriginalId.h"
#include "plugins/filereader/asi/RefAlt.h"
#include "plugins/filereader/asi/RefLat.h"
#include "plugins/filereader/asi/RefLon.h"
#include "plugins/filereader/asi/ReferenceLla.h"
#include "plugins/filereader/asi/ReferenceTimeEci.h"
#include "plugins/filereader/asi/ReferenceYear.h"
#include "plugins/filereader/asi/ScenarioInfo.h"
#include "plugins/filereader/asi/TangentPlaneOffset.h"
#include "plugins/filereader/asi/VerticalDatum.h"
#include "plugins/filereader/asi/WindAngle.h"
#include "plugins/filereader/asi/WindSpeed.h"
#include "plugins/filereader/asireader/ReaderCommand.h"

/// The scenario header keywords of a read. The frame keywords and DegreeAngles send nothing: the frame reaches
/// the host when the scenario is flushed and with every platform.
namespace AsiReader
{

using RefLat = Stage1Command<AsiInterface::RefLat>;
using RefLon = Stage1Command<AsiInterface::RefLon>;
using RefAlt = Stage1Command<AsiInterface::RefAlt>;
using ReferenceLla = Stage1Command<AsiInterface::ReferenceLla>;
using TangentPlaneOffset = Stage1Command<AsiInterface::TangentPlaneOffset>;
using CoordSystem = Stage1Command<AsiInterface::CoordSystem>;
using VerticalDatum = Stage1Command<AsiInterface::VerticalDatum>;
using MagneticVariance = Stage1Command<AsiInterface::MagneticVariance>;
using ReferenceTimeEci = Stage1Command<AsiInterface::ReferenceTimeEci>;
using DegreeAngles = Stage1Command<AsiInterface::DegreeAngles>;

/// Sends the file's reference year unless appending, then learns the host's year for the time normalisation.
class ReferenceYear : public ReaderCommand<ReferenceYear, AsiInterface::ReferenceYear>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// Sends the classification text and colour unless appending; Base reads the line of the file's version.
template <typename Base>
class ClassificationCommand : public ReaderCommand<ClassificationCommand<Base>, Base>
{
public:
  using ReaderCommand<ClassificationCommand<Base>, Base>::ReaderCommand;
  void transmit() override;
};
using Classification = ClassificationCommand<AsiInterface::Classification>;
using ClassificationDeprecated = ClassificationCommand<AsiInterface::ClassificationDeprecated>;

/// Sends the scenario description unless appending.
class ScenarioInfo : public ReaderCommand<ScenarioInfo, AsiInterface::ScenarioInfo>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// Sends the wind speed unless appending.
class WindSpeed : public ReaderCommand<WindSpeed, AsiInterface::WindSpeed>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// Sends the wind direction (radians) unless appending.
class WindAngle : public ReaderCommand<WindAngle, AsiInterface::WindAngle>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// Gives an entity (from version 23 also a projector) its original id, which reaches the host header.
class OriginalId : public ReaderCommand<OriginalId, AsiInterface::OriginalId>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

}
