/*
 * Builds a table of keyword commands for a given file version, so that a scenario file can be read
 * in a test without a host. populateCommands makes a new TestScenario and then wraps each command
 * class in Transmitting, which ties it to the shared log and to that scenario. A reader then looks
 * up commands through getCommand by the first token of a line and ends with didComplete, which the
 * scenario answers. populateCommands has to come first, because the scenario pointer is empty
 * until then.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>
#include "core/text/StringUtils.h"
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
#include "plugins/filereader/asi/BodyGateData.h"
#include "plugins/filereader/asi/BodyOffset.h"
#include "plugins/filereader/asi/CategoryData.h"
#include "plugins/filereader/asi/Classification.h"
#include "plugins/filereader/asi/ClassificationDeprecated.h"
#include "plugins/filereader/asi/CoordSystem.h"
#include "plugins/filereader/asi/CustomRendering.h"
#include "plugins/filereader/asi/CustomRenderingColorCmd.h"
#include "plugins/filereader/asi/DEDMap.h"
#include "plugins/filereader/asi/DataTable.h"
#include "plugins/filereader/asi/DataTableUnits.h"
#include "plugins/filereader/asi/DegreeAngles.h"
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/EventData.h"
#include "plugins/filereader/asi/EventObjID.h"
#include "plugins/filereader/asi/EventObjRefID.h"
#include "plugins/filereader/asi/File.h"
#include "plugins/filereader/asi/FileReferenceKeywords.h"
#include "plugins/filereader/asi/GOGFile.h"
#include "plugins/filereader/asi/GateColorCmd.h"
#include "plugins/filereader/asi/GateData.h"
#include "plugins/filereader/asi/GateDataRAE.h"
#include "plugins/filereader/asi/GateDesc.h"
#include "plugins/filereader/asi/GateInterpolate.h"
#include "plugins/filereader/asi/GateInterpolatePos.h"
#include "plugins/filereader/asi/GateType.h"
#include "plugins/filereader/asi/GenericData.h"
#include "plugins/filereader/asi/GenericDataDeprecated.h"
#include "plugins/filereader/asi/GenericObjID.h"
#include "plugins/filereader/asi/GenericObjRefID.h"
#include "plugins/filereader/asi/ImageFile.h"
#include "plugins/filereader/asi/ImageFileDeprecated.h"
#include "plugins/filereader/asi/LOBDrawStyle.h"
#include "plugins/filereader/asi/LaserAzElBody.h"
#include "plugins/filereader/asi/LaserColor.h"
#include "plugins/filereader/asi/LaserCoordSystem.h"
#include "plugins/filereader/asi/LaserMaxRange.h"
#include "plugins/filereader/asi/LaserOri.h"
#include "plugins/filereader/asi/LaserRefLla.h"
#include "plugins/filereader/asi/LaserWidth.h"
#include "plugins/filereader/asi/LaserXYZOffset.h"
#include "plugins/filereader/asi/LobData.h"
#include "plugins/filereader/asi/LobDesc.h"
#include "plugins/filereader/asi/LobType.h"
#include "plugins/filereader/asi/MagneticVariance.h"
#include "plugins/filereader/asi/OnOffKeywords.h"
#include "plugins/filereader/asi/OriginalId.h"
#include "plugins/filereader/asi/PlatformAttachedGOG.h"
#include "plugins/filereader/asi/PlatformData.h"
#include "plugins/filereader/asi/PlatformFHN.h"
#include "plugins/filereader/asi/PlatformFrameKeywords.h"
#include "plugins/filereader/asi/PlatformIcon.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/PlatformInterpolate.h"
#include "plugins/filereader/asi/PlatformInterpolateOri.h"
#include "plugins/filereader/asi/PlatformName.h"
#include "plugins/filereader/asi/PlatformOffset.h"
#include "plugins/filereader/asi/PlatformOriOffset.h"
#include "plugins/filereader/asi/PlatformRCS.h"
#include "plugins/filereader/asi/PlatformType.h"
#include "plugins/filereader/asi/PlatformUsesQuaternion.h"
#include "plugins/filereader/asi/ProjectorFOV.h"
#include "plugins/filereader/asi/ProjectorId.h"
#include "plugins/filereader/asi/ProjectorInterpolateFov.h"
#include "plugins/filereader/asi/ProjectorOn.h"
#include "plugins/filereader/asi/ProjectorRasterFile.h"
#include "plugins/filereader/asi/RefAlt.h"
#include "plugins/filereader/asi/RefLat.h"
#include "plugins/filereader/asi/RefLon.h"
#include "plugins/filereader/asi/ReferenceLla.h"
#include "plugins/filereader/asi/ReferenceTimeEci.h"
#include "plugins/filereader/asi/ReferenceYear.h"
#include "plugins/filereader/asi/ScenarioInfo.h"
#include "plugins/filereader/asi/SoundFile.h"
#include "plugins/filereader/asi/TableRow.h"
#include "plugins/filereader/asi/TangentPlaneOffset.h"
#include "plugins/filereader/asi/TargetGateData.h"
#include "plugins/filereader/asi/VerticalDatum.h"
#include "plugins/filereader/asi/WVSMap.h"
#include "plugins/filereader/asi/WindAngle.h"
#include "plugins/filereader/asi/WindSpeed.h"
#include "plugins/filereader/asi/test/TestCommands.h"
#include "plugins/filereader/asi/test/TestScenario.h"
#include "plugins/filereader/engine/AsiParserAdapter.h"

namespace AsiTest
{

/**
 * The keyword table of a file version with every stage-1 command, made
 * transmittable by logging, over a scenario without host: what a read of a
 * scenario file checks, with nothing sent anywhere.
 */
class TestCommandSet : public FileReaderPlugin::AsiParserAdapter
{
public:
  /* Empty until populateCommands runs. A further call puts a new scenario in its place, so a copy
     of the pointer taken earlier still refers to the old one. */
  std::shared_ptr<TestScenario> scenario;
  /* Made once with the command set and not renewed by populateCommands, so entries of several
     reads through one object add up in order. */
  std::shared_ptr<TransmitLog> log = std::make_shared<TransmitLog>();

  void populateCommands(int version) override
  {
    /* The scenario has to exist before the first add_, because add_ passes this pointer to the
       constructor of each command. */
    scenario = std::make_shared<TestScenario>(version);
    /* Id 0 stands for the scenario itself. The scenario is new, so the id cannot be taken yet and
       the result needs no check. */
    scenario->addEntity(0, new AsiInterface::ScenarioEntity());
    /* Entities without a unique id can be reported as incomplete at end of file, so the scenario
       entity is given one, even though its value is 0. */
    scenario->getEntity(0)->setUniqueId(0);
    /* Runs before the add_ calls, which go through replaceCommand_. In this order the commands
       added below are the ones that stay in the table. */
    initializeNullCommands_(version);
    /* The list follows the case-sensitive order of the class names, which puts AREPSPattern ahead
       of AntennaAlgorithm. Keeping to it makes a missing or doubled command easy to spot. */
    add_<AsiInterface::AREPSPattern>();
    add_<AsiInterface::AntennaAlgorithm>();
    add_<AsiInterface::AntennaFrequency>();
    add_<AsiInterface::AntennaGain>();
    add_<AsiInterface::AntennaPattern>();
    add_<AsiInterface::AntennaPeakPower>();
    add_<AsiInterface::AntennaPolarity>();
    /* AzimOffset has no include of its own name above; it comes in through another header of the
       list. The same goes for classes such as BeamId, HorzBW and ViewFile, so an include that
       seems to match no command here may still be needed. */
    add_<AsiInterface::AzimOffset>();
    add_<AsiInterface::BeamColorCmd>();
    add_<AsiInterface::BeamData>();
    add_<AsiInterface::BeamDataRAE>();
    add_<AsiInterface::BeamDesc>();
    add_<AsiInterface::BeamId>();
    add_<AsiInterface::BeamInterpolate>();
    add_<AsiInterface::BeamInterpolatePos>();
    add_<AsiInterface::BeamMissileOffset>();
    add_<AsiInterface::BeamOnOffCmd>();
    add_<AsiInterface::BeamTargetCmd>();
    add_<AsiInterface::BeamTargetIdCmd>();
    add_<AsiInterface::BeamType>();
    add_<AsiInterface::BodyGateData>();
    add_<AsiInterface::BodyOffset>();
    add_<AsiInterface::CategoryData>();
    /* Three commands depend on the version, each with its own limit, and one class of each pair is
       added. Version 5, for example, gets Classification here, but still GenericDataDeprecated and
       ImageFileDeprecated further down. */
    if (version <= 4)
      add_<AsiInterface::ClassificationDeprecated>();
    else
      add_<AsiInterface::Classification>();
    add_<AsiInterface::CoordSystem>();
    add_<AsiInterface::CustomRendering>();
    add_<AsiInterface::CustomRenderingColorCmd>();
    add_<AsiInterface::DEDMap>();
    add_<AsiInterface::DataTable>();
    add_<AsiInterface::DataTableUnits>();
    add_<AsiInterface::DegreeAngles>();
    add_<AsiInterface::ElevOffset>();
    add_<AsiInterface::EventData>();
    add_<AsiInterface::EventObjID>();
    add_<AsiInterface::EventObjRefID>();
    add_<AsiInterface::File>();
    add_<AsiInterface::GOGFile>();
    add_<AsiInterface::GateAzimOffset>();
    add_<AsiInterface::GateColorCmd>();
    add_<AsiInterface::GateData>();
    add_<AsiInterface::GateDataRAE>();
    add_<AsiInterface::GateDesc>();
    add_<AsiInterface::GateElevOffset>();
    add_<AsiInterface::GateId>();
    add_<AsiInterface::GateInterpolate>();
    add_<AsiInterface::GateInterpolatePos>();
    add_<AsiInterface::GateOnOffCmd>();
    add_<AsiInterface::GateRollOffset>();
    add_<AsiInterface::GateType>();
    /* The limit is inclusive: version 6 gets the deprecated class and version 7 the current one. */
    if (version <= 6)
      add_<AsiInterface::GenericDataDeprecated>();
    else
      add_<AsiInterface::GenericData>();
    add_<AsiInterface::GenericObjID>();
    add_<AsiInterface::GenericObjRefID>();
    add_<AsiInterface::HorzBW>();
    add_<AsiInterface::ITConfigFile>();
    /* Version 13 is the last to get the deprecated class; 14 gets ImageFile. */
    if (version <= 13)
      add_<AsiInterface::ImageFileDeprecated>();
    else
      add_<AsiInterface::ImageFile>();
    add_<AsiInterface::LOBDrawStyle>();
    add_<AsiInterface::LaserAzElBody>();
    add_<AsiInterface::LaserColor>();
    add_<AsiInterface::LaserCoordSystem>();
    add_<AsiInterface::LaserId>();
    add_<AsiInterface::LaserMaxRange>();
    add_<AsiInterface::LaserOnOffCmd>();
    add_<AsiInterface::LaserOri>();
    add_<AsiInterface::LaserRefLla>();
    add_<AsiInterface::LaserWidth>();
    add_<AsiInterface::LaserXYZOffset>();
    add_<AsiInterface::LobData>();
    add_<AsiInterface::LobDesc>();
    add_<AsiInterface::LobId>();
    add_<AsiInterface::LobType>();
    add_<AsiInterface::MagneticVariance>();
    add_<AsiInterface::MediaFile>();
    add_<AsiInterface::OriginalId>();
    add_<AsiInterface::PlatformAttachedGOG>();
    /* Six scenario declarations have a platform counterpart that is a class of its own: coordinate
       system, magnetic variance, reference LLA, reference ECI time, tangent plane offset and
       vertical datum. Both forms have to be added, since one does not stand in for the other. */
    add_<AsiInterface::PlatformCoordSystem>();
    add_<AsiInterface::PlatformData>();
    add_<AsiInterface::PlatformFHN>();
    add_<AsiInterface::PlatformIcon>();
    add_<AsiInterface::PlatformId>();
    add_<AsiInterface::PlatformInterpolate>();
    add_<AsiInterface::PlatformInterpolateOri>();
    add_<AsiInterface::PlatformMagneticVariance>();
    add_<AsiInterface::PlatformName>();
    add_<AsiInterface::PlatformOffset>();
    add_<AsiInterface::PlatformOriOffset>();
    add_<AsiInterface::PlatformRCS>();
    add_<AsiInterface::PlatformReferenceLla>();
    add_<AsiInterface::PlatformReferenceTimeEci>();
    add_<AsiInterface::PlatformTangentPlaneOffset>();
    add_<AsiInterface::PlatformType>();
    add_<AsiInterface::PlatformUsesQuaternion>();
    add_<AsiInterface::PlatformVerticalDatum>();
    add_<AsiInterface::ProjectorFOV>();
    add_<AsiInterface::ProjectorId>();
    add_<AsiInterface::ProjectorInterpolateFov>();
    add_<AsiInterface::ProjectorOn>();
    add_<AsiInterface::ProjectorRasterFile>();
    /* RefAlt, RefLat, RefLon and ReferenceLla are added for every version, without a check like
       the ones above. The version still matters later, as the scenario's error for a missing
       origin names different commands for 14 and 15. */
    add_<AsiInterface::RefAlt>();
    add_<AsiInterface::RefLat>();
    add_<AsiInterface::RefLon>();
    add_<AsiInterface::ReferenceLla>();
    add_<AsiInterface::ReferenceTimeEci>();
    add_<AsiInterface::ReferenceYear>();
    add_<AsiInterface::RollOffset>();
    add_<AsiInterface::RuleFile>();
    add_<AsiInterface::ScenarioInfo>();
    add_<AsiInterface::SoundFile>();
    add_<AsiInterface::TableRow>();
    add_<AsiInterface::TangentPlaneOffset>();
    add_<AsiInterface::TargetGateData>();
    add_<AsiInterface::VertBW>();
    add_<AsiInterface::VerticalDatum>();
    add_<AsiInterface::ViewFile>();
    add_<AsiInterface::WVSMap>();
    add_<AsiInterface::WindAngle>();
    add_<AsiInterface::WindSpeed>();
  }
  FileReaderPlugin::CommandParser* getCommand(const std::vector<std::string_view>& tokens) override
  {
    /* The keyword is put in lower case before the search, so "PlatformIcon" and "PLATFORMICON"
       find the same command, provided that the table's keys are in lower case. The token list must
       not be empty: at(0) throws std::out_of_range on an empty one. */
    const auto found = commands_.find(kelCore::lowerCase(std::string(tokens.at(0))));
    /* An unknown keyword gives null, which the caller has to check. A command that is found still
       belongs to the table, so the caller must not delete it, and the pointer ends with its table
       entry. */
    return found == commands_.end() ? nullptr : found->second.get();
  }
  /* Needs the scenario from populateCommands; before that call the pointer is empty. */
  int didComplete(FileReaderPlugin::MessageManager& messages) override { return scenario->didComplete(messages); }
  /* Nothing is left to do here, because populateCommands has already made the scenario and its
     entity 0. */
  void initializeScenario(const std::string&) override {}
  bool supportThreads() const override { return true; }

private:
  /* Works for a command class that can be constructed from the scenario pointer alone. A class
     with other constructor arguments would need a call of its own. */
  template <typename Command>
  void add_()
  {
    /* Transmitting keeps the log for itself and forwards the remaining argument, the scenario, to
       the command's constructor. Stage 1 is therefore the command's own code, while transmit is
       replaced by logging and does not call the command's version. Clones copy the log pointer and
       so write to the same log. */
    replaceCommand_(std::make_unique<Transmitting<Command>>(log, scenario));
  }
};

}
