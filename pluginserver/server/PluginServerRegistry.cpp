// The plug-in registry's decisions: registered plug-ins at start-up, new plug-ins and the user's choices.
#include "pluginserver/server/PluginServer.h"

#include "core/text/StringUtils.h"
#include "pluginserver/server/PluginLoadErrors.h"
#include "pluginserver/server/ServerSettings.h"
#include "utils/files/FileHelpers.h"
#include "utils/system/AbstractConsole.h"

namespace
{

const char* const IGNORED_AFTER_ERRORS = "Plug-in ignored because of errors during previous load.";
const char* const IGNORED_BY_USER = "Plug-in ignored because of user-defined setting.";

}

void PluginServer::loadRegistryPlugins_(std::map<std::string, PluginRegistrationStatus_t>& registered)
{
  settings_()->getRegisteredPlugins(registered);
  const std::string directory = getPluginDirectory();
  for (auto& entry : registered)
  {
    if (entry.second == PLUGIN_STATUS_NONE)
      continue;
    if (loadRegistryPlugin_(normalizeFilename_(directory + entry.first), entry.second))
      entry.second = PLUGIN_STATUS_ERROR;
  }
}

bool PluginServer::loadRegistryPlugin_(const std::string& path, PluginRegistrationStatus_t status)
{
  if (getDisablePluginsFlag())
    return true;
  switch (status)
  {
  case PLUGIN_STATUS_LOAD:
    if (PluginClientData* plugin = loadPlugin(path, true))
    {
      for (PluginClientData* listed : plugins_)
      {
        if (listed == plugin)
        {
          listed->setRegistrationStatus(PLUGIN_STATUS_LOAD);
          listed->setErrorMessage(lastError_);
        }
      }
      return false;
    }
    createBadPCDVecEntry_(path, PLUGIN_STATUS_ERROR);
    return true;
  case PLUGIN_STATUS_ERROR:
    lastError_ = IGNORED_AFTER_ERRORS;
    createBadPCDVecEntry_(path, PLUGIN_STATUS_ERROR);
    return false;
  case PLUGIN_STATUS_IGNORE:
  case PLUGIN_STATUS_IGNORE_SESSION:
    lastError_ = IGNORED_BY_USER;
    break;
  default:
    break;
  }
  if (!pluginLoadErrors_()->isSafe(normalizeFilename_(path)))
  {
    lastError_ = IGNORED_AFTER_ERRORS;
    status = PLUGIN_STATUS_ERROR;
  }
  createBadPCDVecEntry_(path, status);
  return false;
}

void PluginServer::notifyUserNewPlugins_(const std::vector<std::string>& files, FX::FXWindow* parent)
{
  if (files.empty())
    return;
  switch (getDefaultAction())
  {
  case PLUGIN_ACTION_ASK:
    if (callback_)
      callback_->showNewPluginsDialog(files, parent ? parent : mainWindow_);
    break;
  case PLUGIN_ACTION_LOAD:
    for (const std::string& path : files)
    {
      const bool failed = loadRegistryPlugin_(path, PLUGIN_STATUS_LOAD);
      settings_()->setPluginLoadStatus(UTILS::fileBaseName(path), failed ? PLUGIN_STATUS_ERROR : PLUGIN_STATUS_LOAD);
    }
    break;
  case PLUGIN_ACTION_IGNORE:
    for (const std::string& path : files)
    {
      settings_()->setPluginLoadStatus(UTILS::fileBaseName(path), PLUGIN_STATUS_IGNORE);
      createBadPCDVecEntry_(path, PLUGIN_STATUS_IGNORE);
    }
    break;
  default:
    break;
  }
}

void PluginServer::saveNewPluginToRegistry(const std::string& path, bool postpone, bool load)
{
  if (postpone)
  {
    createBadPCDVecEntry_(path, PLUGIN_STATUS_IGNORE_SESSION);
    return;
  }
  if (load)
  {
    // A crash during this first load leaves the file registered as failed.
    settings_()->setPluginLoadStatus(UTILS::fileBaseName(path), PLUGIN_STATUS_ERROR);
    if (!loadRegistryPlugin_(path, PLUGIN_STATUS_LOAD))
      settings_()->setPluginLoadStatus(UTILS::fileBaseName(path), PLUGIN_STATUS_LOAD);
    return;
  }
  settings_()->setPluginLoadStatus(UTILS::fileBaseName(path), PLUGIN_STATUS_IGNORE);
  createBadPCDVecEntry_(path, PLUGIN_STATUS_IGNORE);
}

void PluginServer::updateRegistryAction(PluginClientData* plugin, PluginRegistrationStatus_t status)
{
  if (!plugin || plugin->registrationStatus() == PLUGIN_STATUS_NONE || getDisablePluginsFlag())
    return;
  for (PluginClientData* listed : plugins_)
  {
    if (listed == plugin)
      listed->setRegistrationStatus(status);
  }
  if (status != PLUGIN_STATUS_ERROR)
    pluginLoadErrors_()->markSafe(plugin->filename());
  settings_()->setPluginLoadStatus(UTILS::fileBaseName(plugin->filename()), status);
}

bool PluginServer::isRegistryWritable() const
{
  return settings_() && settings_()->isWritable();
}

bool PluginServer::alertUserToFaultyPlugin_(const std::string& path)
{
  const std::string text = "Loading a plug-in has caused " + hostApplicationName_() +
                           " to crash.  The plug-in has been disabled and will\n" +
                           "no longer be loaded.  To re-enable, use the Plug-in Manager.  Affected Plug-in:\n\n" +
                           UTILS::fileBaseName(path);
  return showMessageBox_(BOX_ERROR, "Plug-in Fatal Error", text);
}

bool PluginServer::showMessageBox_(MessageBoxKind kind, const std::string& title, const std::string& text)
{
  if (!mainWindow_)
  {
    if (UTILS::AbstractConsole* console = getConsole())
      console->addError("%s\n", text.c_str());
    return kind != BOX_QUESTION;
  }
  // A box whose loop was ended, not answered, gives 0.
  switch (kind)
  {
  case BOX_ERROR:
    return FX::FXMessageBox::error(mainWindow_, FX::MBOX_OK, title.c_str(), "%s", text.c_str()) != 0;
  case BOX_INFORMATION:
    return FX::FXMessageBox::information(mainWindow_, FX::MBOX_OK, title.c_str(), "%s", text.c_str()) != 0;
  case BOX_QUESTION:
    return FX::FXMessageBox::question(mainWindow_, FX::MBOX_OK_CANCEL, title.c_str(), "%s", text.c_str()) ==
           FX::MBOX_CLICKED_OK;
  }
  return false;
}

void PluginServer::installPlugin(const std::string& source)
{
  if (getDisablePluginsFlag())
    return;
  const std::string name = UTILS::fileBaseName(source);
  const std::string directory = getPluginDirectory();
  const std::string destination = normalizeFilename_(directory + name);
  const bool inPlace = normalizeFilename_(source) == destination;
  if (!FX::FXStat::exists(directory.c_str()))
    FX::FXDir::create(directory.c_str(), FX::FXIO::OwnerFull | FX::FXIO::GroupFull | FX::FXIO::OtherFull);

  for (PluginClientData* listed : plugins_)
  {
    const PluginRegistrationStatus_t status = listed->registrationStatus();
    if ((status == PLUGIN_STATUS_LOAD || status == PLUGIN_STATUS_IGNORE) &&
        kelCore::caseCompare(UTILS::fileBaseName(listed->filename()), name) == 0)
    {
      if (!showMessageBox_(BOX_QUESTION, "Plug-in Exists",
                           "Plug-in already exists with the same filename.  Uninstall previous version?"))
        return;
      unloadPlugin(listed, true);
      break;
    }
  }

  PluginClientData* record = getPluginByFilename(source);
  if (record && record->registrationStatus() != PLUGIN_STATUS_NONE)
  {
    if (!showMessageBox_(BOX_QUESTION, "Plug-in Exists",
                         "Plug-in already exists in registry.  Uninstall previous version?"))
      return;
    unloadPlugin(record, true);
    record = nullptr;
  }
  if (inPlace)
  {
    if (record)
      record->setRegistrationStatus(PLUGIN_STATUS_LOAD);
    else
      loadRegistryPlugin_(source, PLUGIN_STATUS_LOAD);
  }
  else
  {
    if (FX::FXStat::exists(destination.c_str()))
      FX::FXFile::moveFiles(destination.c_str(), (destination + ".bak").c_str(), true);
    if (!FX::FXFile::copyFiles(source.c_str(), destination.c_str(), true))
    {
      showMessageBox_(BOX_ERROR, "Install Error",
                      "An error occurred when attempting to copy file\n  " + source + "\nto file\n  " + destination +
                        "\n\nInstallation could not be completed.");
      return;
    }
    if (record)
    {
      const FX::FXString destinationDirectory = FX::FXPath::directory(destination.c_str());
      showMessageBox_(BOX_INFORMATION, "Notification",
                      "The plug-in " + name + " has been copied to the directory:\n  " + destinationDirectory.text() +
                        "\nThe original copy is still in memory, but the new copy\nwill be loaded when the "
                        "application is restarted.");
      record->setRegistrationStatus(PLUGIN_STATUS_LOAD);
    }
    else
      loadRegistryPlugin_(destination, PLUGIN_STATUS_LOAD);
  }
  settings_()->setPluginLoadStatus(name, PLUGIN_STATUS_LOAD);
}

bool PluginServer::uninstallPlugin(PluginClientData* plugin)
{
  if (getDisablePluginsFlag() || !plugin)
    return true;
  const std::string name = UTILS::fileBaseName(plugin->filename());
  const std::string installed = getPluginDirectory() + name;
  unloadPlugin(plugin, true);
  settings_()->removePlugin(name);
  if (FX::FXStat::exists(installed.c_str()) &&
      !FX::FXFile::moveFiles(installed.c_str(), (installed + ".bak").c_str(), true))
  {
    showMessageBox_(BOX_ERROR, "Cannot Uninstall",
                    "An error occurred when attempting to move file\n  " + installed + "\nto file\n  " + installed +
                      ".bak\n\nUninstall could not be completed.");
    return true;
  }
  return false;
}

std::string PluginServer::hostApplicationName_() const
{
  switch (getApplicationHost())
  {
  case ZADezuri::PI_APPLICATIONHOST_ORVANE:
    return "ORVANE";
  case ZADezuri::PI_APPLICATIONHOST_LINTRA:
    return "Lintra-2D";
  case ZADezuri::PI_APPLICATIONHOST_KESTRO:
    return "Kestro Editor";
  case ZADezuri::PI_APPLICATIONHOST_PELLAM:
    return "Pellam Logger";
  case ZADezuri::PI_APPLICATIONHOST_ORVANE10:
    return "ORVANE 10";
  case ZADezuri::PI_APPLICATIONHOST_LINTRA10:
    return "Lintra-2D 10";
  default:
    return "Unknown Host Application";
  }
}

bool PluginServer::doesNamedPluginExist_(const std::string& name) const
{
  for (const PluginClientData* plugin : plugins_)
  {
    if (plugin && plugin->metaData().name == name)
      return true;
  }
  return false;
}
