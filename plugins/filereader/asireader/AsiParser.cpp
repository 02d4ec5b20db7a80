/*
 * Builds the keyword table for a file's version and then answers the engine's lookup for each line
 * from it, keeping the last answer because data lines repeat their keyword. The commands share one
 * scenario, which in turn uses the transfer and resolver held here, so what one line records is
 * there for later ones. populateCommands must run before initializeScenario and supportThreads,
 * which use that scenario without a null check. The remaining queries also work when no scenario
 * was made. An appending read changes the host scenario's file name, and the destructor puts it
 * back.
 */
#include "plugins/filereader/asireader/AsiParser.h"

#include <cstdint>
#include <cstring>
#include "core/text/StringUtils.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/filereader/asi/Resolver.h"
#include "plugins/filereader/asi/ScenarioEntity.h"
#include "plugins/filereader/asireader/BeamCommands.h"
#include "plugins/filereader/asireader/CustomRenderingCommands.h"
#include "plugins/filereader/asireader/DataCommands.h"
#include "plugins/filereader/asireader/DataTableCommands.h"
#include "plugins/filereader/asireader/FileReferenceCommands.h"
#include "plugins/filereader/asireader/GateCommands.h"
#include "plugins/filereader/asireader/HeaderCommands.h"
#include "plugins/filereader/asireader/LaserCommands.h"
#include "plugins/filereader/asireader/LobCommands.h"
#include "plugins/filereader/asireader/PlatformCommands.h"
#include "plugins/filereader/asireader/PluginApiTransfer.h"
#include "plugins/filereader/asireader/ProjectorCommands.h"
#include "plugins/filereader/asireader/ScenarioProvider.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/MessageManager.h"

namespace AsiReader
{

namespace
{

/// Whether a line's keyword is the one of the line before, asked once per line: a keyword of 8 to 16 characters,
/// as the data keywords are, is compared as its first and its last 8 bytes, without a call.
bool sameKeyword(std::string_view keyword, const std::string& last)
{
  // The two 8-byte windows may overlap. For a 12-character word such as PlatformData they are
  // bytes 0 to 7, "Platform", and bytes 4 to 11, "formData", so bytes 4 to 7 are merely compared
  // twice.
  constexpr size_t WORD = sizeof(uint64_t);
  const size_t size = keyword.size();
  // Equal length has to be settled first, because the offset of the last window is computed from
  // one size and used on both texts.
  if (size != last.size())
    return false;
  // Below 8 characters a window would run outside the text. Above 16 the windows leave a gap: at
  // 17 characters, byte 8 would go uncompared.
  if (size < WORD || size > 2 * WORD)
    return keyword == last;
  uint64_t words[4];
  // Copied with memcpy because a keyword can start at any address, while a uint64_t read through a
  // cast pointer needs alignment.
  std::memcpy(&words[0], keyword.data(), WORD);
  std::memcpy(&words[1], keyword.data() + size - WORD, WORD);
  std::memcpy(&words[2], last.data(), WORD);
  std::memcpy(&words[3], last.data() + size - WORD, WORD);
  // Each XOR is zero just for equal words and the OR keeps any difference, so one test covers both
  // windows. Byte order plays no part in a test for equality.
  return ((words[0] ^ words[2]) | (words[1] ^ words[3])) == 0;
}

}

AsiParser::AsiParser(ZADezuri::PIApplicationHost_t host)
  : host_(host)
{
}

AsiParser::~AsiParser()
{
  // The name is non-empty only after initializeScenario kept a loaded scenario, so a read that
  // started its own scenario leaves its name in place.
  if (!savedScenarioName_.empty())
    DOVeri::setScenarioFileName(savedScenarioName_);
  // Runs while transfer_ still exists. Members are destroyed after this body in reverse order of
  // declaration, which frees transfer_ before this pointer to the scenario goes.
  if (scenario_)
    scenario_->clear();
}

FileReaderPlugin::Transfer* AsiParser::createTransfer_() const
{
  // The caller takes ownership. It is called from populateCommands and not from the constructor,
  // so a derived class's override takes effect.
  return new PluginApiTransfer();
}

template <typename Command>
void AsiParser::register_()
{
  // Passes on the current scenario_, so it may be called only after populateCommands has made the
  // new one.
  replaceCommand_(std::make_unique<Command>(scenario_));
}

void AsiParser::populateCommands(int version)
{
  // This points at a prototype owned by the table that is about to be refilled. Left set, the next
  // line with the same keyword could get a freed command.
  lastCommand_ = nullptr;
  scenario_ = std::make_shared<ScenarioProvider>(version, host_, true);
  // transfer_ owns the object and the scenario gets only the plain pointer, so both must be
  // replaced together.
  transfer_.reset(createTransfer_());
  scenario_->setTransfer(transfer_.get());
  scenario_->setResolver(resolver_);
  // Lets a lookup of file id 0 find an entity whose host id is 0. The beam target commands count
  // on this when a line clears the target.
  auto* scenarioEntity = new AsiInterface::ScenarioEntity();
  scenarioEntity->setUniqueId(0);
  scenario_->addEntity(0, scenarioEntity);
  initializeNullCommands_(version);

  register_<PlatformId>();
  register_<PlatformName>();
  register_<PlatformIcon>();
  register_<PlatformType>();
  register_<PlatformFHN>();
  register_<PlatformRCS>();
  register_<PlatformAttachedGOG>();
  register_<PlatformInterpolate>();
  register_<PlatformInterpolateOri>();
  register_<PlatformOffset>();
  register_<PlatformOriOffset>();
  register_<PlatformData>();
  register_<PlatformCoordSystem>();
  register_<PlatformReferenceLla>();
  register_<PlatformTangentPlaneOffset>();
  register_<PlatformReferenceTimeEci>();
  register_<PlatformVerticalDatum>();
  register_<PlatformMagneticVariance>();
  register_<PlatformUsesQuaternion>();

  register_<BeamId>();
  register_<BeamDesc>();
  register_<VertBW>();
  register_<HorzBW>();
  register_<AzimOffset>();
  register_<ElevOffset>();
  register_<BeamType>();
  register_<BeamMissileOffset>();
  register_<AREPSPattern>();
  register_<BeamData>();
  register_<BeamDataRAE>();
  register_<BeamColorCmd>();
  register_<BeamOnOffCmd>();
  register_<BeamTargetIdCmd>();
  register_<BeamTargetCmd>();
  register_<BeamInterpolate>();
  register_<BeamInterpolatePos>();
  register_<BodyOffset>();
  register_<RollOffset>();
  register_<AntennaPattern>();
  register_<AntennaAlgorithm>();
  register_<AntennaPolarity>();
  register_<AntennaFrequency>();
  register_<AntennaGain>();
  register_<AntennaPeakPower>();

  register_<GateId>();
  register_<GateDesc>();
  register_<GateType>();
  register_<GateData>();
  register_<BodyGateData>();
  register_<TargetGateData>();
  register_<GateDataRAE>();
  register_<GateColorCmd>();
  register_<GateOnOffCmd>();
  register_<GateInterpolate>();
  register_<GateInterpolatePos>();
  register_<GateAzimOffset>();
  register_<GateElevOffset>();
  register_<GateRollOffset>();

  register_<LobId>();
  register_<LobDesc>();
  register_<LobType>();
  register_<LobData>();
  register_<LOBDrawStyle>();

  register_<LaserId>();
  register_<LaserCoordSystem>();
  register_<LaserRefLla>();
  register_<LaserAzElBody>();
  register_<LaserOri>();
  register_<LaserXYZOffset>();
  register_<LaserMaxRange>();
  register_<LaserWidth>();
  register_<LaserColor>();
  register_<LaserOnOffCmd>();

  register_<ProjectorId>();
  register_<ProjectorRasterFile>();
  register_<ProjectorFOV>();
  register_<ProjectorOn>();
  register_<ProjectorInterpolateFov>();

  register_<CustomRendering>();
  register_<CustomRenderingColorCmd>();

  register_<DataTable>();
  register_<DataTableUnits>();
  register_<TableRow>();

  register_<RefLat>();
  register_<RefLon>();
  register_<RefAlt>();
  register_<ReferenceLla>();
  register_<TangentPlaneOffset>();
  register_<CoordSystem>();
  register_<VerticalDatum>();
  register_<ReferenceTimeEci>();
  register_<DegreeAngles>();
  register_<ReferenceYear>();
  register_<ScenarioInfo>();
  register_<WindSpeed>();
  register_<WindAngle>();
  register_<OriginalId>();
  register_<File>();
  register_<GOGFile>();
  register_<ITConfigFile>();
  register_<RuleFile>();
  register_<ViewFile>();
  register_<MediaFile>();
  register_<DEDMap>();
  register_<WVSMap>();
  register_<SoundFile>();
  register_<CategoryData>();
  register_<EventData>();
  register_<EventObjID>();
  register_<EventObjRefID>();
  register_<GenericObjID>();
  register_<GenericObjRefID>();
  register_<MagneticVariance>();

  // The three limits are inclusive and independent of each other. Version 5 gets Classification
  // but still GenericDataDeprecated and ImageFileDeprecated; version 14 is the first to get all
  // three current forms.
  if (version <= 4)
    register_<ClassificationDeprecated>();
  else
    register_<Classification>();
  if (version <= 6)
    register_<GenericDataDeprecated>();
  else
    register_<GenericData>();
  if (version <= 13)
    register_<ImageFileDeprecated>();
  else
    register_<ImageFile>();
}

FileReaderPlugin::CommandParser* AsiParser::getCommand(const std::vector<std::string_view>& tokens)
{
  // front() on an empty vector is undefined. The remembered keyword stays as it was, so an empty
  // line does not break a run.
  if (tokens.empty())
    return nullptr;
  // Data lines come in long runs of one keyword.
  if (lastCommand_ && sameKeyword(tokens.front(), lastKeyword_))
    return lastCommand_;
  // Looked up in lower case, so the spelling's case does not matter here. The shortcut above
  // compares exact case, and a change of case costs just one more lookup.
  const auto found = commands_.find(kelCore::lowerCase(std::string(tokens.front())));
  // Copied into a string because the token is only a view of the caller's text, which need not
  // last until the next line.
  lastKeyword_ = tokens.front();
  // An unknown keyword stores null, which the shortcut does not accept, so its repeats are looked
  // up again and give null again.
  lastCommand_ = found == commands_.end() ? nullptr : found->second.get();
  return lastCommand_;
}

int AsiParser::didComplete(FileReaderPlugin::MessageManager& messages)
{
  // A file that holds nothing to make a scenario of its own of is refused as it stands, not failed.
  if (scenario_)
  {
    // The checks run first so that their messages are reported even when the refusal then replaces
    // their result.
    const int completed = scenario_->didComplete(messages);
    return scenario_->lacksRequiredIndependent() ? FileReaderPlugin::FileReaderEngine::REFUSED : completed;
  }
  messages.addMessage(ZADezuri::NOTIFY_ERROR, "The file is either empty or the file lacks a Version command.", 0);
  return -1;
}

void AsiParser::initializeScenario(const std::string& path)
{
  // Asking to append with nothing loaded counts as a fresh read, and the scenario is told so.
  const bool appending = append_ && DOVeri::isScenarioInitialized();
  scenario_->setAppending(appending);
  if (!appending && DOVeri::isScenarioInitialized())
    DOVeri::deleteScenario();
  // Asked again because the deletion above may have changed the answer. A scenario still there is
  // kept and only renamed; otherwise a new one is started.
  if (DOVeri::isScenarioInitialized())
  {
    savedScenarioName_ = DOVeri::getScenarioFileName();
    DOVeri::setScenarioFileName(path);
  }
  else
    DOVeri::initializeScenario(path, 0, DOVeri::PI_NETWORK_PROTOCOL_MULTICAST, false);
  // Comes last, so the resolver starts from the host scenario this read will really use.
  if (resolver_)
    resolver_->initialize();
}

bool AsiParser::supportThreads() const
{
  return scenario_->supportThreads();
}

bool AsiParser::hasNonStaticPlatforms() const
{
  // False when no scenario was made, so the reader may ask after a read that failed before its
  // version was known.
  return scenario_ && scenario_->hasNonStaticIndependent();
}

void AsiParser::getCustomRenderings(std::vector<uint64_t>& ids) const
{
  if (scenario_)
    scenario_->getCustomRenderings(ids);
}

}
