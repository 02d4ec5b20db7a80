/*
 * Hands the side files a scenario names to the host once the read has got far enough. Loading
 * commands first drop out of reads they have no part in, then hold themselves under id 0 if they
 * depend on the flush or the last line, and only then load. File does the most itself: it locates
 * the file, reads it and sends the text. Retired keywords share one template, whose warning is
 * picked by specialisation.
 */
#include "plugins/filereader/asireader/FileReferenceCommands.h"

#include <cstddef>
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/ServiceNames.h"
#include "plugins/filereader/asi/LliResolver.h"
#include "plugins/filereader/asireader/FileLocatorService.h"

namespace AsiReader
{

namespace
{

/// The warning of each retired keyword.
template <typename Base>
const char* retiredText();
// The general template has no body, so a retired keyword without its own specialisation fails to
// link. The specialisations must also stand before the instantiations at the end.
template <>
const char* retiredText<AsiInterface::DEDMap>()
{
  return "DEDFile is no longer supported.";
}
template <>
const char* retiredText<AsiInterface::WVSMap>()
{
  return "WVSFile is no longer supported.";
}
template <>
const char* retiredText<AsiInterface::SoundFile>()
{
  return "SoundFile keyword is no longer supported.";
}

}

void File::transmit()
{
  if (marked_() || scenario_->isAppending())
    return;
  // Tested before the program check, so an unsupported format is reported in the plotting program
  // too.
  if (kelCore::getExtension(path_) != ".xml")
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Unsupported file format");
    return;
  }
  if (!scenario_->runningInORVANE9or10())
    return;
  if (!scenario_->hasLoadedAllEntities())
    return hold_(0);

  // The client is local: its destructor unbinds on every return below, so the locator must not be
  // kept beyond this call.
  PluginClient::Interfaces::FileLocatorService client;
  client.bind(PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME);
  if (!client.locator())
  {
    setMessage(ZADezuri::NOTIFY_WARN, "No service to find file: " + path_);
    return;
  }
  using Locator = PluginClient::Interfaces::FileLocatorInterface;
  const std::string found = client.locator()->locate(Locator::FileLocatorInterface_OTHER, path_);
  if (found.empty())
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to find file: " + path_);
    return;
  }
  std::string text;
  std::string error;
  // The read is bounded by the given size limit. The located path is opened, while the warnings
  // name the path as the scenario wrote it.
  if (!kelCore::readRegularFile(found, PIORVANE::MAX_RANGE_TOOL_CONFIG_BYTES, text, error))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to open file: " + path_ + ": " + error);
    return;
  }
  // Sent as its lines, each ended by a line feed.
  if (!text.empty() && text.back() != '\n')
    text += '\n';
  if (transfer_().loadRangeConfiguration(text, false, found) != 0)
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to load file: " + path_);
}

void GOGFile::transmit()
{
  if (marked_() || !scenario_->runningInORVANE9or10())
    return;
  if (!scenario_->hasScenarioFlushed())
    return hold_(0);
  // A file that fails gives a warning and the rest are still loaded. Here 0 is the failure value,
  // unlike the configuration loaders.
  for (const std::string& path : paths_)
    if (transfer_().loadGOGFile(path, 0) == 0)
      setMessage(ZADezuri::NOTIFY_WARN, "Problems loading GOG file; check console for error messages");
}

void ImageFile::transmit()
{
  if (marked_() || scenario_->isAppending() || !scenario_->runningInORVANE9or10())
    return;
  for (const std::string& path : paths_)
    transfer_().loadMediaFile(path);
}

template <typename Base>
void TerrainConfigurationCommand<Base>::transmit()
{
  if (this->marked_() || this->scenario_->isAppending() || !this->scenario_->runningInORVANE9or10())
    return;
  if (this->transfer_().loadTerrainConfiguration(this->path_) != 0)
    this->setMessage(ZADezuri::NOTIFY_WARN,
                     "Problems loading Terrain Configuration; check console for error messages");
}

// These instantiations supply the code behind the header's two aliases; the body is not visible to
// other files.
template class TerrainConfigurationCommand<AsiInterface::ITConfigFile>;
template class TerrainConfigurationCommand<AsiInterface::ImageFileDeprecated>;

void RuleFile::transmit()
{
  if (marked_())
    return;
  // An append resolved by an LliResolver leaves the host's rules alone. With another resolver, or
  // none, an append goes on and loads its rules.
  if (scenario_->isAppending() && dynamic_cast<AsiInterface::LliResolver*>(scenario_->resolver()))
    return;
  if (!scenario_->runningInORVANE9or10())
    return;
  // An append adds to the rules the host already has; a first read starts from none.
  if (!scenario_->isAppending())
    transfer_().removeAllPrefRules();
  std::vector<unsigned int> ruleIds;
  if (transfer_().loadPrefRuleFile(path_, &ruleIds) != 0)
    setMessage(ZADezuri::NOTIFY_WARN, "Problems loading Preference Rule file; check console for error messages");
}

void ViewFile::transmit()
{
  if (marked_() || scenario_->isAppending() || !scenario_->runningInORVANE9or10())
    return;
  // Waits for the end of the file, so the entities of the read are loaded before the view is.
  if (!scenario_->hasLoadedAllEntities())
    return hold_(0);
  transfer_().loadViewFile(path_);
}

void MediaFile::transmit()
{
  if (marked_() || scenario_->isAppending() || !scenario_->runningInORVANE9or10())
    return;
  if (!scenario_->hasLoadedAllEntities())
    return hold_(0);
  transfer_().loadMediaFile(path_);
}

template <typename Base>
void RetiredCommand<Base>::transmit()
{
  // No condition stands before the warning, so it is given in the plotting program and when
  // appending as well.
  this->setMessage(ZADezuri::NOTIFY_WARN, retiredText<Base>());
}

template class RetiredCommand<AsiInterface::DEDMap>;
template class RetiredCommand<AsiInterface::WVSMap>;
template class RetiredCommand<AsiInterface::SoundFile>;

}
