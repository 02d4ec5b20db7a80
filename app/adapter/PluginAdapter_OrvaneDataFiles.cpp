// Whole documents of the program as plug-in streams (preference rules, views, the map and the range
// tool's configuration), the scenario saved through the file export delegates, and the scenario's
// media, sound and data-initialisation files.

#include "app/adapter/PluginAdapter_Orvane.h"

#include <osgEarth/MapNode>
#include "pluginapi/FileWriterInterface.h"
#include "app/adapter/Support.h"
#include "pluginserver/dataapi/DiscnManager.h"
#include "app/extensions/ExtensionConstants.h"
#include "pluginapi/MapSerialization.h"
#include "app/extensions/MediaLoadManager.h"
#include "app/extensions/RangeCalculationManager.h"
#include "core/text/RegularFile.h"
#include "pluginapi/ServiceProvider.h"
#include "kelData/DataStore.h"
#include "kelData/PrefRulesManager.h"
#include "kelData/kelData.pb.h"
#include "kelUtil/DbConfigurationFile.h"
#include "kelVis/EyePositionManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/PUOptionsProcessor.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/ServiceManager.h"
#include "core/text/FileSearch.h"
#include "core/text/FileUtils.h"

namespace Orvane::Plugin {

// The branches that need a manager or service report a missing one and return 1. Success is 0,
// except that the Earth branch hands back saveMap()'s own result. A format not listed returns 1
// without a message.
int PluginAdapter_Orvane::serializeToStream(PIORVANE::FileFormat format, std::ostream& out,
  const std::map<std::string, std::string>& options)
{
  return guarded_("serializeToStream", 1, [&] {
    switch (format)
    {
    case PIORVANE::FILE_FORMAT_VIEW:
    {
      kelVis::EyePositionManager* eyes = eyePositionManager_();
      if (!eyes)
      {
        errorMsg_("serializeToStream(): cannot access invalid eye position manager.\n");
        return 1;
      }
      if (eyes->saveFile(out, true) != 0)
      {
        errorMsg_("serializeToStream(): cannot serialize view input stream.\n");
        return 1;
      }
      return 0;
    }
    case PIORVANE::FILE_FORMAT_RULES:
    {
      const kelData::PrefRulesManager* rules = support_ ? support_->prefRulesManager() : nullptr;
      if (!rules)
      {
        errorMsg_("serializeToStream(): cannot access invalid support or preference rules manager.\n");
        return 1;
      }
      if (rules->serializeRules(out) != 0)
      {
        errorMsg_("serializeToStream(): cannot serialize rules input stream.\n");
        return 1;
      }
      return 0;
    }
    case PIORVANE::FILE_FORMAT_EARTH:
    {
      if (!serviceProvider_)
      {
        errorMsg_("serializeToStream(): cannot access extension services.\n");
        return 1;
      }
      const std::string relativeTo = ::PUOptionsProcessor(options).getString(PIORVANE::OPT_RELATIVETO, "");
      Orvane::Extensions::MapSerialization::Options mapOptions;
      // Without a base path the map is saved with an empty option set. With "/data/maps" as
      // OPT_RELATIVETO, both that path and the request to rewrite absolute paths are passed on.
      if (!relativeTo.empty())
      {
        mapOptions[Orvane::Extensions::OPT_RELATIVETO] = relativeTo;
        mapOptions[Orvane::Extensions::OPT_REWRITE_ABSOLUTE_PATHS] = "True";
      }
      return serviceProvider_->mapSerialization()->saveMap(out, mapOptions);
    }
    case PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG:
    {
      Orvane::Extensions::RangeCalculationManager* ranges = rangeCalculationManager_();
      if (!ranges)
      {
        errorMsg_("serializeToStream(): cannot access services.\n");
        return 1;
      }
      out << ranges->getConfiguration();
      return 0;
    }
    default: return 1;
    }
  });
}

int PluginAdapter_Orvane::deserializeStream(PIORVANE::FileFormat format, std::istream& in,
  const std::map<std::string, std::string>& options)
{
  const ::PUOptionsProcessor read(options);
  return guarded_("deserializeStream", 1, [&] {
    switch (format)
    {
    case PIORVANE::FILE_FORMAT_VIEW:
    {
      kelVis::EyePositionManager* eyes = eyePositionManager_();
      if (!eyes)
      {
        errorMsg_("deserializeStream(): cannot access invalid eye position manager.\n");
        return 1;
      }
      if (eyes->loadFile(in) != 0)
      {
        errorMsg_("deserializeStream(): cannot deserialize view input stream.\n");
        return 1;
      }
      return 0;
    }
    case PIORVANE::FILE_FORMAT_RULES:
    {
      kelData::PrefRulesManager* rules = support_ ? support_->prefRulesManager() : nullptr;
      if (!rules)
      {
        errorMsg_("deserializeStream(): cannot access invalid support or preference rules manager.\n");
        return 1;
      }
      // The rules read replace the existing ones unless OPT_APPEND is true. The clearing has to
      // come before the read, since afterwards it would remove the new rules as well.
      if (!read.getBoolean(PIORVANE::OPT_APPEND, false))
        rules->removeAllRules();
      if (rules->deserializeRules(in) != 0)
      {
        errorMsg_("deserializeStream(): cannot deserialize rules input stream.\n");
        return 1;
      }
      return 0;
    }
    case PIORVANE::FILE_FORMAT_EARTH:
    {
      const kelVis::View* main = mainView_();
      // The cast finds out whether the view manager really is a viewer. A missing main view and a
      // manager of another kind both end in the error below.
      kelVis::Viewer* viewer = main ? dynamic_cast<kelVis::Viewer*>(main->getViewManager()) : nullptr;
      if (!viewer)
      {
        errorMsg_("deserializeStream(): cannot access invalid Viewer.\n");
        return 1;
      }
      // This reference keeps the loaded graph alive while `mapNode`, a plain pointer into it, is
      // checked and handed to the viewer. With raw pointers alone nothing here would own the
      // graph. The second argument is empty unless OPT_RELATIVETO is given.
      const osg::ref_ptr<osg::Node> earth =
        kelUtil::DbConfigurationFile::readEarthFile(in, read.getString(PIORVANE::OPT_RELATIVETO, ""));
      osgEarth::MapNode* mapNode = osgEarth::MapNode::findMapNode(earth.get());
      if (!mapNode)
      {
        errorMsg_("deserializeStream(): Unable to parse Earth file.\n");
        return 1;
      }
      viewer->setMapNode(mapNode);
      return 0;
    }
    case PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG:
    {
      Orvane::Extensions::RangeCalculationManager* ranges = rangeCalculationManager_();
      if (!ranges)
      {
        errorMsg_("deserializeStream(): cannot access services.\n");
        return 1;
      }
      // A configuration read with the bound of a configuration file; a larger one leaves the loaded one as it is.
      std::string configuration;
      std::string refusal;
      if (!kelCore::readStream(in, PIORVANE::MAX_RANGE_TOOL_CONFIG_BYTES, configuration, refusal))
      {
        errorMsg_("deserializeStream(): Range tool configuration refused: " + refusal + ".\n");
        return 1;
      }
      // OPT_APPEND defaults to false as it does for the rules, but here the flag goes to the
      // manager instead of being acted on in this method. The manager's result is returned
      // unchanged.
      return ranges->loadConfiguration(configuration,
        read.getBoolean(PIORVANE::OPT_APPEND, false));
    }
    default: return 1;
    }
  });
}

int PluginAdapter_Orvane::getFileMetadata(PIORVANE::FileFormat format, std::map<std::string, std::string>* metadata)
{
  if (format != PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG)
  {
    errorMsg_("getFileMetadata(): Unsupported file format.\n");
    return 1;
  }
  if (!metadata)
  {
    errorMsg_("getFileMetadata(): metadata argument is NULL.\n");
    return 1;
  }
  Orvane::Extensions::RangeCalculationManager* ranges = rangeCalculationManager_();
  if (!ranges)
  {
    errorMsg_("getFileMetadata(): Range Calculation Manager not defined.\n");
    return 1;
  }
  // std::map::emplace leaves an existing key alone, so a map that already holds "Filename" or
  // "Count" keeps its old values. Pass a map without these keys to get the current ones; other
  // entries are not touched.
  metadata->emplace("Filename", ranges->getFilename());
  metadata->emplace("Count", std::to_string(ranges->getNumberOfCalculations()));
  return 0;
}

// The file's extension chooses the export delegate, whose result is returned as it is. A missing
// scenario, delegate manager or extension, or an extension that no delegate lists, gives 1.
int PluginAdapter_Orvane::saveDataFile(const std::string& fileName, const std::map<std::string, std::string>& options)
{
  if (!pluginApi_ || !pluginApi_->isScenarioInitialized())
  {
    errorMsg_("saveDataFile(): scenario not initialized\n");
    return 1;
  }
  const PIServer::PluginServerQt* server = qtServer_();
  const PIServer::FileExportDelegateManager* delegates = server ? server->fileExportDelegateManager() : nullptr;
  if (!delegates)
    return 1;
  // Variables are expanded first so that the extension is taken from the final name, even when a
  // variable supplies it.
  const std::string expanded = kelCore::expandEnv(fileName);
  const std::string extension = kelCore::getExtension(expanded);
  if (extension.empty())
  {
    errorMsg_("saveDataFile(): filename must have an extension\n");
    return 1;
  }
  const QString pattern = QString::fromStdString("*" + extension);
  // Filters are tried in index order and the first match does the save, so when two delegates list
  // the same extension the lower index wins. An extension of ".zip" would be looked up as "*.zip".
  for (int index = 0; index < delegates->numFilters(); ++index)
  {
    if (delegates->extensions(index).contains(pattern))
      return delegates->saveFile(index, QString::fromStdString(expanded), options);
  }
  errorMsg_("saveDataFile(): output format not supported\n");
  return 1;
}

// This form exports the whole clock range through exportAsi(). An FCT name alone is refused; with
// an ASI name beside it, it only draws a warning and the ASI export goes on; with neither name the
// second check refuses.
int PluginAdapter_Orvane::saveDataFile(const std::string& fctFile, const std::string& asiFile,
  DOVeri::PICoordSystem_t coordinates, DOVeri::PITimeFormat_t timeFormat, bool noDialog, bool zip, bool includeModels)
{
  if (!fctFile.empty())
  {
    if (asiFile.empty())
    {
      errorMsg_("saveDataFile(): ORVANE 10 does not and will not support the FCT format.  Please leave FCT filename "
                "empty and specify an ASI export filename.\n");
      return 1;
    }
    warningMsg_("saveDataFile(): ORVANE 10 does not and will not support the FCT format.  Please leave FCT filename "
                "empty.\n");
  }
  if (asiFile.empty())
  {
    errorMsg_("saveDataFile(): Must specify an ASI filename.\n");
    return 1;
  }
  // The zeros only avoid dereferencing a null API: exportAsi() refuses that case before it uses
  // the times.
  const double begin = pluginApi_ ? pluginApi_->clockGetBegin() : 0.0;
  const double end = pluginApi_ ? pluginApi_->clockGetEnd() : 0.0;
  // The two literal flags after the filename type land in parameters that exportAsi() leaves
  // unnamed and does not use.
  return exportAsi(asiFile, begin, end, coordinates, timeFormat, noDialog, false, 0.0, PIORVANE::PI_FILENAME_ABSOLUTE,
    false, true, zip, includeModels);
}

// The writing itself is left to the file writer service: a client is bound, given the settings,
// told to write and unbound again. The result of write() is returned unchanged.
int PluginAdapter_Orvane::exportAsi(const std::string& file, double start, double end,
  DOVeri::PICoordSystem_t coordinates, DOVeri::PITimeFormat_t timeFormat, bool noDialog, bool cull, double cullAngle,
  PIORVANE::PIFilenameType_t names, bool, bool, bool zip, bool includeModels)
{
  using PluginClient::Interfaces::FileWriterInterface;
  if (!pluginApi_ || !pluginApi_->isScenarioInitialized())
  {
    errorMsg_("exportAsi(): scenario not initialized\n");
    return 1;
  }
  // A client made for this export only, bound without a plug-in record.
  ZADezuri::BasicClient<FileWriterInterface> writer;
  const std::string service = PluginClient::Interfaces::FILE_WRITER_SERVICE_NAME;
  PIServer::PluginServerQt* server = qtServer_();
  PIServer::ServiceManager* services = server ? &server->serviceManager() : nullptr;
  // The outcome of the bind is not tested here. A service that could not be bound shows as a null
  // interface below, and so does a missing server.
  if (services)
    services->bindToService(nullptr, service, &writer);
  FileWriterInterface* files = writer.getInterface();
  if (!files)
  {
    // The service manager was given the address of a local client, so the client is unbound on
    // this path too before it goes out of scope.
    if (services)
      services->unbindClient(service, &writer);
    errorMsg_("exportAsi(): File Writer Service not found.  Please enable the File Writer Plug-in.\n");
    return 1;
  }
  files->setFileName(kelCore::expandEnv(file));
  files->setStartTime(start);
  files->setEndTime(end);
  // The sense is turned round here: `noDialog` true becomes setShowGui(false).
  files->setShowGui(!noDialog);
  files->setFilePath(names);
  files->setTimeFormat(timeFormat);
  files->setCull(cull);
  files->setCullAngle(cullAngle);
  files->setIncludeModels(includeModels);
  files->setCoordinateSystem(coordinates);
  // The settings above have to be in place before this call, because write() itself is told only
  // whether to produce a ZIP or a plain ASI file.
  const int result = files->write(zip ? FileWriterInterface::ZIP : FileWriterInterface::ASI);
  // `services` needs no test here, since a usable interface can only have come from the bind
  // above. The unbind waits until write() has returned because `files` was obtained through this
  // client.
  services->unbindClient(service, &writer);
  return result;
}

// The file is searched for first and loaded by the path that was found, while the messages quote
// the name the caller gave.
int PluginAdapter_Orvane::loadMediaFile(const std::string& file)
{
  Orvane::Gui::MediaLoadManager* media = support_ ? support_->mediaLoadManager() : nullptr;
  if (!media)
  {
    errorMsg_("loadMediaFile(): cannot access NULL support or loadMedia manager.\n");
    return 1;
  }
  if (file.empty())
  {
    errorMsg_("loadMediaFile(): Media filename is empty.\n");
    return 1;
  }
  return guardedLabel_("loading media file", 1, [&] {
    const std::string found =
      foundOrWarn_(file, kelCore::FileSearch::FILE_MEDIA, "loadMediaFile(): failed to find media file: " + file);
    // An empty path means the search failed. foundOrWarn_() was given the text for that case, so
    // nothing more is reported here.
    if (found.empty())
      return 1;
    if (media->load(found) != 0)
    {
      errorMsg_("loadMediaFile(): failed to load media file: " + file);
      return 1;
    }
    return 0;
  });
}

void PluginAdapter_Orvane::loadAudioFile(const std::string&, double, double)
{
  warningMsg_("loadAudioFile(): not implemented.\n");
}

int PluginAdapter_Orvane::getSoundFile(std::string*, double*, double*)
{
  errorMsg_("getSoundFile(): not implemented.\n");
  return 0;
}

// The names are copied into a vector while the transaction is open, so callers hold no reference
// into the data store. A missing store or missing properties give an empty list.
std::vector<std::string> PluginAdapter_Orvane::mediaFiles_() const
{
  const kelData::DataStore* store = dataStore_();
  if (!store)
    return {};
  kelData::DataStore::Transaction txn;
  const kelData::ScenarioProperties* properties = store->scenarioProperties(&txn);
  return properties ? std::vector<std::string>(properties->mediafile().begin(), properties->mediafile().end())
                    : std::vector<std::string>();
}

std::string PluginAdapter_Orvane::getMediaFile()
{
  const std::vector<std::string> files = mediaFiles_();
  return files.empty() ? std::string() : files.front();
}

// Names are appended, not replaced: a vector with two entries and a scenario with three media
// files end as five entries. A null pointer is accepted and also returns 0.
int PluginAdapter_Orvane::getMediaFiles(std::vector<std::string>* files)
{
  if (files)
  {
    const std::vector<std::string> media = mediaFiles_();
    files->insert(files->end(), media.begin(), media.end());
  }
  return 0;
}

PIServer::DiscnManager* PluginAdapter_Orvane::discnManager_() const
{
  return support_ ? support_->discnManager() : nullptr;
}

int PluginAdapter_Orvane::loadDISCNFile(const std::string& file)
{
  PIServer::DiscnManager* discn = discnManager_();
  if (!discn)
  {
    errorMsg_("loadDISCNFile(): cannot access DISCN manager.\n");
    return 1;
  }
  if (file.empty())
  {
    errorMsg_("loadDISCNFile(): DISCN filename is empty.\n");
    return 1;
  }
  return guardedLabel_("loading DISCN file", 1, [&] {
    // Only the warning shows the path with native separators; the search receives the caller's own
    // spelling.
    const std::string found = foundOrWarn_(file, kelCore::FileSearch::FILE_DISCN,
      "loadDISCNFile(): cannot find DISCN file: " + kelCore::toNativeSeparators(file));
    if (found.empty())
      return 1;
    return discn->loadDiscnFile(found);
  });
}

}
