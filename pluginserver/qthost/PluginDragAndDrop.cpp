#include "pluginserver/qthost/PluginDragAndDrop.h"

#include <algorithm>
#include <map>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QTemporaryDir>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/ScopedApiToken.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/FileExtensionQuery.h"
#include "pluginserver/qthost/FileLoadTeller.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/qthost/UrlExtensionDropAdapter.h"
#include "utils/xml/XmlTreeParser.h"

namespace PIServer
{

namespace
{

/// The name under which the API's messages during a drop are filed.
const char* const DROP_NAME = "Drag and Drop";
/// The lines a plain-text terrain configuration may start with before its first word decides.
constexpr uint64_t MAX_TERRAIN_HEADER_LINES = 299;

std::string pathOf(const QUrl& url)
{
  return url.toLocalFile().toStdString();
}

QString suffixOf(const QUrl& url)
{
  return QFileInfo(url.toLocalFile()).suffix();
}

bool controlHeld(Qt::KeyboardModifiers modifiers)
{
  return modifiers.testFlag(Qt::ControlModifier);
}

/// The name of the XML file's root element, read no further than the block that holds the root's start
/// tag; "" when the file cannot be read, is no regular file or its start is not that of an XML document.
std::string rootElementName(const QString& path)
{
  XML::XmlTreeParser xml(true);
  std::string error;
  kelCore::readRegularFile(QFile::encodeName(path).toStdString(), [&xml](const char* bytes, std::size_t count) {
    return xml.parseBlock(bytes, count, false) == 0 && !xml.root();
  }, error);
  return xml.root() ? xml.root()->name() : std::string();
}

/// Whether the clock runs in a mode in which no scenario file is opened.
bool scenarioFilesRefused(PluginApi& api)
{
  const ScopedApiToken token(api, DROP_NAME);
  const DOVeri::PIClockMode_t mode = api.clockGetMode();
  return mode == DOVeri::PI_CLOCKMODE_FREEWHEEL || mode == DOVeri::PI_CLOCKMODE_SIMULATION;
}

/// A handler of some extensions that opens its files through the plug-in API.
class ApiDropHandler : public UrlExtensionDropAdapter
{
public:
  ApiDropHandler(std::shared_ptr<PluginApi> api, std::initializer_list<const char*> extensions, bool multiple)
    : api_(std::move(api)), multiple_(multiple)
  {
    for (const char* extension : extensions)
      addExtension_(extension);
  }
  bool allowMultipleFiles() const override { return multiple_; }

protected:
  bool canAddToMru_() const override { return false; }
  int accept_(const QUrl& url, Qt::KeyboardModifiers modifiers) override
  {
    if (!api_)
      return 1;
    const ScopedApiToken token(*api_, DROP_NAME);
    return open_(*api_, url, modifiers);
  }
  /// Opens the file through the API; 0 when it was opened.
  virtual int open_(PluginApi& api, const QUrl& url, Qt::KeyboardModifiers modifiers) = 0;

private:
  std::shared_ptr<PluginApi> api_;
  bool multiple_;
};

/// Files opened through the open delegates, all in one call.
class AppendableFiles : public MultiUrlDropHandler
{
public:
  explicit AppendableFiles(PluginServerQt* server) : server_(server) {}

  bool canAccept(const QList<QUrl>& urls) const override
  {
    const std::map<QString, int> extensions = extensions_();
    if (extensions.empty() || refused_())
      return false;
    for (const QUrl& url : urls)
    {
      if (extensions.count(suffixOf(url).toLower()) > 0)
        return true;
    }
    return false;
  }

  int accept(QList<QUrl>& urls, QStringList& recentFiles, Qt::KeyboardModifiers modifiers) override
  {
    const std::map<QString, int> extensions = extensions_();
    const bool refused = refused_();
    QStringList files;
    QList<QUrl> left;
    for (const QUrl& url : urls)
    {
      if (!refused && extensions.count(suffixOf(url).toLower()) > 0)
        files.append(url.toLocalFile());
      else
        left.append(url);
    }
    if (files.empty())
      return 1;
    urls = left;
    // Told of here as File > Open tells of its files, each by its own outcome, a file that did not load or a cancel
    // among them: the drop counts as taken, with nothing more to tell, as it does when the user cancels the files'
    // options.
    const bool append = controlHeld(modifiers);
    FileLoadTeller teller(server_->getConsole(), static_cast<int>(files.size()), append);
    server_->fileOpenDelegateManager()->processFiles(files, server_->qtMainWindow(), &recentFiles, append, &teller);
    server_->tell(teller.told());
    return 0;
  }

private:
  std::map<QString, int> extensions_() const
  {
    std::map<QString, int> extensions;
    const FileExportDelegateManager* manager = server_->fileOpenDelegateManager();
    for (int index = 0; index < manager->numFilters(); ++index)
    {
      for (const QString& pattern : manager->extensions(index))
      {
        if (pattern.startsWith("*."))
          extensions[pattern.mid(2)] = index;
      }
    }
    return extensions;
  }
  bool refused_() const
  {
    const std::shared_ptr<PluginApi> api = server_->pluginApi();
    return api && scenarioFilesRefused(*api);
  }

  PluginServerQt* server_;
};

/// Scenario files opened through the file handler a plug-in registered for their extension.
class PluginScenarioDropHandler : public UrlDropHandler
{
public:
  PluginScenarioDropHandler(PluginServerQt* server, std::shared_ptr<PluginApi> api)
    : server_(server), api_(std::move(api))
  {
  }
  bool allowMultipleFiles() const override { return false; }

protected:
  bool canAddToMru_() const override { return true; }
  bool canAccept_(const QUrl& url) const override
  {
    if (api_ && scenarioFilesRefused(*api_))
      return false;
    return FileExtensionQuery(server_).dataForExtension(suffixOf(url).toStdString()) != nullptr;
  }
  int accept_(const QUrl& url, Qt::KeyboardModifiers) override
  {
    if (api_ && scenarioFilesRefused(*api_))
      return 1;
    PluginClientData* reader = FileExtensionQuery(server_).dataForExtension(suffixOf(url).toStdString());
    if (!reader)
      return 1;
    server_->openLocation(reader, pathOf(url), 0, static_cast<DOVeri::PINetworkProtocol_t>(0));
    return 0;
  }

private:
  PluginServerQt* server_;
  std::shared_ptr<PluginApi> api_;
};

/// Images and tile databases added as texture layers.
class ImageLayerDropHandler : public ApiDropHandler
{
public:
  explicit ImageLayerDropHandler(std::shared_ptr<PluginApi> api)
    : ApiDropHandler(std::move(api), {"tiff", "tif", "jpeg", "sid", "jp2", "db", "mbtiles"}, true)
  {
  }

protected:
  int open_(PluginApi& api, const QUrl& url, Qt::KeyboardModifiers) override
  {
    const QString suffix = suffixOf(url);
    int rasterSet = 0;
    const int added = (suffix == "db" || suffix == "mbtiles")
                        ? api.addSqliteDbFileRasterSet(pathOf(url), &rasterSet, "default")
                        : api.addGeoreferencedFileRasterSet(pathOf(url), true, true, "", &rasterSet);
    if (added != 0)
      return 1;
    return api.addTextureLayer(0, rasterSet, QFileInfo(url.toLocalFile()).fileName().toStdString(), nullptr);
  }
};

/// Overlay files.
class GogFileDropHandler : public ApiDropHandler
{
public:
  explicit GogFileDropHandler(std::shared_ptr<PluginApi> api)
    : ApiDropHandler(std::move(api), {"gog", "rxy", "ll", "lla", "kml", "kmz", "lgf", "ovl", "asc", "rct", "fpn"}, true)
  {
  }

protected:
  int open_(PluginApi& api, const QUrl& url, Qt::KeyboardModifiers) override
  {
    return api.loadGOGFile(pathOf(url), 0, true) ? 0 : 1;
  }
};

/// Rule, view, media, map and hot-key files, one at a time.
class SingleFileApiDropHandler : public ApiDropHandler
{
public:
  SingleFileApiDropHandler(std::shared_ptr<PluginApi> api, bool hotKeysOnly)
    : ApiDropHandler(std::move(api), {"qhotkey"}, false)
  {
    if (!hotKeysOnly)
    {
      for (const char* extension : {"rul", "view", "svml", "toc", "pst", "lst", "tmd", "earth", "bml"})
        addExtension_(extension);
    }
  }

protected:
  int open_(PluginApi& api, const QUrl& url, Qt::KeyboardModifiers modifiers) override
  {
    const QString suffix = suffixOf(url).toLower();
    const std::string path = pathOf(url);
    if (suffix == "rul")
      return openRules_(api, path, controlHeld(modifiers));
    if (suffix == "view" || suffix == "svml")
    {
      api.loadViewFile(path);
      return 0;
    }
    if (suffix == "toc" || suffix == "pst" || suffix == "lst" || suffix == "tmd" || suffix == "bml")
    {
      api.loadMediaFile(path);
      return 0;
    }
    if (suffix == "earth")
      return api.loadTerrainConfiguration(path, true);
    if (suffix == "qhotkey")
      return api.loadHotKeyFile(path);
    return 1;
  }

private:
  /// Replaces the rules (adds to them with Control); a file that does not load leaves the rules as they were.
  static int openRules_(PluginApi& api, const std::string& path, bool add)
  {
    if (add)
      return api.loadPrefRuleFile(path, nullptr) == 0 ? 0 : 1;
    const QTemporaryDir backupDirectory;
    const std::string backup = backupDirectory.filePath("rules.rul").toStdString();
    const bool backedUp = backupDirectory.isValid() && api.savePrefRuleFile(backup) == 0;
    if (api.removeAllPrefRules() != 0)
      return 1;
    if (api.loadPrefRuleFile(path, nullptr) == 0)
      return 0;
    if (backedUp)
    {
      api.removeAllPrefRules();
      api.loadPrefRuleFile(backup, nullptr);
    }
    return 1;
  }
};

/// Range tool configurations and templates.
class RangeToolConfigDropHandler : public ApiDropHandler
{
public:
  explicit RangeToolConfigDropHandler(std::shared_ptr<PluginApi> api)
    : ApiDropHandler(std::move(api), {"xml", "rtt"}, false)
  {
  }

protected:
  bool canAccept_(const QUrl& url) const override
  {
    if (!ApiDropHandler::canAccept_(url))
      return false;
    if (suffixOf(url) == "rtt")
      return true;
    // Every dragged XML file comes here: the root element decides, read from the file's start, and a file
    // too large to be opened is not read at all. Whether the whole document is well formed is asked when
    // it is read whole to be opened.
    if (QFileInfo(url.toLocalFile()).size() > static_cast<qint64>(PIORVANE::MAX_RANGE_TOOL_CONFIG_BYTES))
      return false;
    const std::string root = rootElementName(url.toLocalFile());
    return root == "RangeToolConfigurationFile" || root == "RangeToolTemplateFile";
  }
  int open_(PluginApi& api, const QUrl& url, Qt::KeyboardModifiers modifiers) override
  {
    std::string content;
    std::string error;
    if (!kelCore::readRegularFile(QFile::encodeName(url.toLocalFile()).toStdString(), PIORVANE::MAX_RANGE_TOOL_CONFIG_BYTES,
          content, error))
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << kelCore::cannotRead(pathOf(url), error) << "\n";
      return 1;
    }
    // An XML file that starts as a configuration is taken only when the whole document is well formed.
    XML::XmlTreeParser xml(true);
    if (suffixOf(url) != "rtt" && xml.parseString(content) != 0)
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Range tool configuration " << pathOf(url)
        << " is not well-formed XML: " << XML_ErrorString(XML_GetErrorCode(xml.parser())) << " at line "
        << XML_GetCurrentLineNumber(xml.parser()) << "\n";
      return 1;
    }
    return api.loadRangeConfiguration(content, controlHeld(modifiers), pathOf(url));
  }
};

/// Older terrain configurations in plain text, recognised by their first word "sphere".
class LegacyTerrainConfigTxtDropHandler : public ApiDropHandler
{
public:
  explicit LegacyTerrainConfigTxtDropHandler(std::shared_ptr<PluginApi> api)
    : ApiDropHandler(std::move(api), {"txt"}, false)
  {
  }

protected:
  bool canAccept_(const QUrl& url) const override
  {
    if (!ApiDropHandler::canAccept_(url))
      return false;
    kelCore::RegularFileStream stream(QFile::encodeName(url.toLocalFile()).toStdString());
    kelCore::LineReader lines(stream);
    std::string text;
    while (lines.lineNumber() < MAX_TERRAIN_HEADER_LINES && lines.next(text))
    {
      QString line = QString::fromStdString(text);
      while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
      const QString firstWord = line.section(' ', 0, 0);
      if (line.isEmpty() || line.startsWith('#') || line.startsWith("//") || firstWord == "version")
        continue;
      return firstWord == "sphere";
    }
    return false;
  }
  int open_(PluginApi& api, const QUrl& url, Qt::KeyboardModifiers) override
  {
    return api.loadTerrainConfiguration(pathOf(url), true);
  }
};

/// Plug-in libraries and plug-in scripts, loaded and started.
class PluginDropHandler : public UrlExtensionDropAdapter
{
public:
  explicit PluginDropHandler(PluginServerQt* server) : server_(server)
  {
    addExtension_("dll");
    addExtension_("py");
  }
  bool allowMultipleFiles() const override { return true; }

protected:
  bool canAddToMru_() const override { return false; }
  bool canAccept_(const QUrl& url) const override
  {
    if (!UrlExtensionDropAdapter::canAccept_(url))
      return false;
    return suffixOf(url).toLower() != "py" || PluginServerQt::fileHasRegisterPlugin(url.toLocalFile());
  }
  int accept_(const QUrl& url, Qt::KeyboardModifiers) override
  {
    PluginClientData* plugin = server_->getPluginByFilename(pathOf(url));
    if (!plugin)
      plugin = server_->loadPlugin(pathOf(url), false);
    if (!plugin)
      return 1;
    if (plugin->isStarted())
      return 0;
    return server_->startPlugin(plugin, false);
  }

private:
  PluginServerQt* server_;
};

/// Plot files opened by the open delegate of their extension.
class PmlFileDropHandler : public UrlExtensionDropAdapter
{
public:
  explicit PmlFileDropHandler(PluginServerQt* server) : server_(server) { addExtension_("pml"); }
  bool allowMultipleFiles() const override { return true; }

protected:
  bool canAddToMru_() const override { return true; }
  int accept_(const QUrl& url, Qt::KeyboardModifiers) override
  {
    const auto entry = server_->fileOpenDelegateManager()->filterForExtension(suffixOf(url));
    if (!entry || !entry->delegate())
      return 1;
    return entry->delegate()->processFileWithOptions(pathOf(url), {});
  }

private:
  PluginServerQt* server_;
};

}

PluginDragAndDrop::PluginDragAndDrop() = default;

PluginDragAndDrop::~PluginDragAndDrop() = default;

void PluginDragAndDrop::append(MultiUrlDropHandler* handler)
{
  handlers_.emplace_back(handler);
}

void PluginDragAndDrop::addOrvaneHandlers(PluginServerQt* server)
{
  const std::shared_ptr<PluginApi> api = server->pluginApi();
  append(new AppendableFiles(server));
  append(new PluginScenarioDropHandler(server, api));
  append(new ImageLayerDropHandler(api));
  append(new GogFileDropHandler(api));
  append(new SingleFileApiDropHandler(api, false));
  append(new RangeToolConfigDropHandler(api));
  append(new LegacyTerrainConfigTxtDropHandler(api));
  append(new PluginDropHandler(server));
}

void PluginDragAndDrop::addLintraHandlers(PluginServerQt* server)
{
  const std::shared_ptr<PluginApi> api = server->pluginApi();
  append(new PmlFileDropHandler(server));
  append(new AppendableFiles(server));
  append(new PluginScenarioDropHandler(server, api));
  append(new SingleFileApiDropHandler(api, true));
  append(new PluginDropHandler(server));
}

bool PluginDragAndDrop::hasOnlyLocalFiles_(const QDropEvent& event) const
{
  const QMimeData* data = event.mimeData();
  if (!data || !data->hasUrls())
    return false;
  for (const QUrl& url : data->urls())
  {
    if (!url.isLocalFile())
      return false;
  }
  return true;
}

bool PluginDragAndDrop::canAccept(const QDropEvent& event) const
{
  if (!hasOnlyLocalFiles_(event))
    return false;
  const QList<QUrl> urls = event.mimeData()->urls();
  // A folder, a FIFO, a device or a name at which no file stands is taken only to be refused on the drop, with the
  // line that says why: a drag the window would not take tells the user nothing.
  for (const QUrl& url : urls)
  {
    if (!QFileInfo(url.toLocalFile()).isFile())
      return true;
  }
  for (const auto& handler : handlers_)
  {
    if (handler->canAccept(urls))
      return true;
  }
  return false;
}

int PluginDragAndDrop::processDrop(QDropEvent& event, QStringList& recentFiles)
{
  if (!hasOnlyLocalFiles_(event))
    return 1;
  const int result = processUrls_(event.mimeData()->urls(), recentFiles, event.keyboardModifiers());
  event.setAccepted(result == 0);
  return result;
}

int PluginDragAndDrop::processFiles(const QStringList& paths, QStringList& recentFiles)
{
  if (paths.empty())
    return 1;
  QList<QUrl> urls;
  for (const QString& path : paths)
    urls.append(QUrl::fromLocalFile(path));
  return processUrls_(urls, recentFiles, Qt::NoModifier);
}

int PluginDragAndDrop::processUrls_(QList<QUrl> urls, QStringList& recentFiles, Qt::KeyboardModifiers modifiers)
{
  // The handlers and what they call open the files themselves: what is no regular file (a FIFO would hold
  // the window until something wrote to it) or cannot be read is left out, with its line, before any is asked,
  // and the rest are opened.
  urls.erase(std::remove_if(urls.begin(), urls.end(), [](const QUrl& url) {
    const kelCore::RegularFileStream file(QFile::encodeName(url.toLocalFile()).toStdString());
    if (!file.is_open())
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << kelCore::cannotRead(pathOf(url), file.error()) << "\n";
    return !file.is_open();
  }), urls.end());
  if (urls.empty())
    return 1;
  int result = 1;
  for (const auto& handler : handlers_)
  {
    if (handler->canAccept(urls) && handler->accept(urls, recentFiles, modifiers) == 0)
      result = 0;
  }
  return result;
}

}
