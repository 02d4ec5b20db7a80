#include "pluginserver/server/PluginLoadErrors.h"

#include <cerrno>
#include <cstdio>
#include <fx.h>
#include "kelNotify/Notify.h"
#include "pluginserver/server/CaughtExceptionReport.h"
#include "pluginserver/server/ServerSettings.h"
#include "utils/files/FoxSettingsFile.h"
#include "utils/system/AbstractConsole.h"

namespace PIServer
{

MinimalPluginServer::PluginLoadErrors::PluginLoadErrors(const MinimalPluginServer& server)
  : settings_(std::make_unique<FX::FXSettings>()),
    server_(server)
{
  read_();
}

MinimalPluginServer::PluginLoadErrors::~PluginLoadErrors() = default;

std::string MinimalPluginServer::PluginLoadErrors::filename_() const
{
  return server_.getPluginIniDirectory() + "/faultyPlugins." + server_.makeAppFilenameSegment_() + ".ini";
}

bool MinimalPluginServer::PluginLoadErrors::ignoresCrashSafety_() const
{
  return server_.settings_() && server_.settings_()->ignoreCrashSafety();
}

bool MinimalPluginServer::PluginLoadErrors::isSafe(const std::string& path) const
{
  return ignoresCrashSafety_() || !UTILS::isSettingsKey(path) || !settings_->existingEntry(LOAD_ERRORS_GROUP, path.c_str());
}

std::string MinimalPluginServer::PluginLoadErrors::lastFaultyPlugin() const
{
  return ignoresCrashSafety_() ? std::string() : lastFaultyPlugin_;
}

void MinimalPluginServer::PluginLoadErrors::prepareForCriticalError(const std::string& path, Stage stage)
{
  // No library has an empty path: there is nothing to open, so nothing to record.
  if (!UTILS::isSettingsKey(path))
    return;
  settings_->writeIntEntry(LOAD_ERRORS_GROUP, path.c_str(), stage);
  settings_->writeStringEntry(LOAD_ERRORS_GROUP, LAST_LOAD_FILENAME, path.c_str());
  write_();
}

void MinimalPluginServer::PluginLoadErrors::markSafe(const std::string& path)
{
  if (UTILS::isSettingsKey(path))
    settings_->deleteEntry(LOAD_ERRORS_GROUP, path.c_str());
  settings_->deleteEntry(LOAD_ERRORS_GROUP, LAST_LOAD_FILENAME);
  write_();
}

void MinimalPluginServer::PluginLoadErrors::clearPersistentFaultyPlugin()
{
  settings_->deleteEntry(LOAD_ERRORS_GROUP, LAST_LOAD_FILENAME);
}

bool MinimalPluginServer::PluginLoadErrors::isEmpty_() const
{
  try
  {
    for (FX::FXint i = settings_->first(); i < settings_->size(); i = settings_->next(i))
    {
      const FX::FXStringDict* section = settings_->data(i);
      if (section && section->no() > 0)
        return false;
    }
    return true;
  }
  catch (...)
  {
    reportCaughtException("while examining faulty plug-ins registry");
  }
  return false;
}

void MinimalPluginServer::PluginLoadErrors::read_()
{
  const std::string filename = filename_();
  leftAsItIs_ = server_.homeFiles_ == HomeFiles::LEFT_AS_THEY_ARE;
  if (!UTILS::readSettingsFile(*settings_, filename))
  {
    leftAsItIs_ = true;
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Plug-in crash record left unchanged, as it could not be read: "
                                                 << filename << std::endl;
  }
  lastFaultyPlugin_ = settings_->readStringEntry(LOAD_ERRORS_GROUP, LAST_LOAD_FILENAME, "");
}

void MinimalPluginServer::PluginLoadErrors::write_()
{
  // A record left unread may name plug-ins that crashed: it is neither written over nor removed.
  if (leftAsItIs_)
    return;
  const std::string filename = filename_();
  UTILS::AbstractConsole* console = server_.getConsole();
  if (isEmpty_())
  {
    if (std::remove(filename.c_str()) == 0 || errno == ENOENT)
      return;
    if (console)
      console->addError("Failed to remove file: %s\n", filename.c_str());
    else if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to remove file: " << filename << std::endl;
  }
  else if (std::string cause; !UTILS::writeSettingsFile(*settings_, filename, &cause))
  {
    const std::string named = filename + (cause.empty() ? "" : ": " + cause);
    if (console)
      console->addError("Failed to write file: %s\n", named.c_str());
    else if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to write file: " << named << std::endl;
  }
}

}
