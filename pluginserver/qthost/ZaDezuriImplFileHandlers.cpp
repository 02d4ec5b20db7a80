/*
 * Registers plug-in delegates that handle the opening or exporting of files by name pattern. The
 * four public methods end in registerDelegate_(), which picks the open or the export manager of
 * server_, builds a Qt file filter and adds an entry. Delegates of the FileExportDelegate kind are
 * first wrapped in an adapter, so the managers deal with one interface.
 */
#include "pluginserver/qthost/ZaDezuriImpl.h"

#include "pluginapi/FileDelegates.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/widgets/FileDialog.h"

namespace PIServer
{

// Returns 1 when the server or the chosen manager is missing, otherwise 0.
int ZaDezuriImpl::registerDelegate_(bool open, PluginClientData* plugin, const std::string& patterns,
                                    const std::string& description, ZADezuri::FileImportExportDelegate* delegate,
                                    int weight)
{
  FileExportDelegateManager* manager = nullptr;
  if (server_)
    manager = open ? server_->fileOpenDelegateManager() : server_->fileExportDelegateManager();
  if (!manager)
    return 1;
  // Description "Images" and patterns "*.png" are joined to "Images (*.png)" before the
  // conversion. Both texts go in with one arg() call, so a "%2" inside the description is not
  // taken for a placeholder.
  const QString filter = kelQt::FileDialog::foxToQtFilter(
    QString("%1 (%2)").arg(QString::fromStdString(description), QString::fromStdString(patterns)));
  manager->addHandler(std::make_shared<FileExportDelegateManager::Entry>(plugin, weight, filter, delegate));
  return 0;
}

int ZaDezuriImpl::registerFileExportHandler(PluginClientData* plugin, const std::string& patterns,
                                            const std::string& description,
                                            ZADezuri::FileImportExportDelegate* delegate, int weight)
{
  return registerDelegate_(false, plugin, patterns, description, delegate, weight);
}

int ZaDezuriImpl::registerFileOpenAdvancedGui(PluginClientData* plugin, const std::string& patterns,
                                              const std::string& description,
                                              ZADezuri::FileImportExportDelegate* delegate, int weight)
{
  return registerDelegate_(true, plugin, patterns, description, delegate, weight);
}

int ZaDezuriImpl::registerFileExportHandler(PluginClientData* plugin, const std::string& patterns,
                                            const std::string& description, ZADezuri::FileExportDelegate* delegate,
                                            int weight)
{
  // registerDelegate_() tests this too, but the adapter is allocated before that call, so a
  // missing manager has to be caught here first.
  if (!server_ || !server_->fileExportDelegateManager())
    return 1;
  return registerDelegate_(false, plugin, patterns, description, new ZADezuri::FileExportDelegateAdapter(delegate),
                           weight);
}

int ZaDezuriImpl::registerFileOpenAdvancedGui(PluginClientData* plugin, const std::string& patterns,
                                              const std::string& description, ZADezuri::FileExportDelegate* delegate)
{
  // Checked ahead of the allocation for the same reason, here for the open manager. This form
  // takes no weight and passes 0.
  if (!server_ || !server_->fileOpenDelegateManager())
    return 1;
  return registerDelegate_(true, plugin, patterns, description, new ZADezuri::FileExportDelegateAdapter(delegate), 0);
}

}
