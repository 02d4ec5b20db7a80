#include "pluginserver/server/ServerSettings.h"

#include <fx.h>
#include "kelNotify/Notify.h"
#include "utils/files/FoxSettingsFile.h"
#include "utils/system/AbstractConsole.h"

namespace PIServer
{

namespace
{
const char SETTINGS_GROUP[] = "SETTINGS";
const char DEFAULT_ACTION_KEY[] = "DefaultPluginAction";
const char IGNORE_CRASH_SAFETY_KEY[] = "IgnoreCrashSafety";
const char PLUGINS_GROUP[] = "Reg_Plugins";
}

ServerSettings::ServerSettings(const std::string& filename, UTILS::AbstractConsole* console, bool writes)
  : filename_(filename),
    writable_(writes),
    leftAsItIs_(!writes),
    console_(console),
    settings_(std::make_unique<FX::FXSettings>())
{
  read_();
  write_();
}

ServerSettings::~ServerSettings() = default;

const std::string& ServerSettings::filename() const
{
  return filename_;
}

PluginDefaultAction_t ServerSettings::defaultAction() const
{
  return defaultAction_;
}

bool ServerSettings::ignoreCrashSafety() const
{
  return ignoreCrashSafety_;
}

bool ServerSettings::isWritable() const
{
  return writable_;
}

void ServerSettings::setDefaultAction(PluginDefaultAction_t action)
{
  if (action == defaultAction_)
    return;
  defaultAction_ = action;
  settings_->writeIntEntry(SETTINGS_GROUP, DEFAULT_ACTION_KEY, action);
  write_();
}

void ServerSettings::setPluginLoadStatus(const std::string& filename, PluginRegistrationStatus_t status)
{
  if (!UTILS::isSettingsKey(filename))
    return;
  settings_->writeIntEntry(PLUGINS_GROUP, filename.c_str(), status);
  write_();
}

void ServerSettings::removePlugin(const std::string& filename)
{
  if (!UTILS::isSettingsKey(filename))
    return;
  settings_->deleteEntry(PLUGINS_GROUP, filename.c_str());
  write_();
}

void ServerSettings::getRegisteredPlugins(std::map<std::string, PluginRegistrationStatus_t>& plugins) const
{
  plugins = registeredPlugins_;
}

void ServerSettings::setConsole(UTILS::AbstractConsole* console)
{
  console_ = console;
}

void ServerSettings::read_()
{
  if (!UTILS::readSettingsFile(*settings_, filename_))
  {
    leftAsItIs_ = true;
    writable_ = false;
    // Which plug-ins the list loads is not known, and what the user would answer about new ones could not be kept.
    defaultAction_ = PLUGIN_ACTION_FORBID_DISCOVERY;
    report_("Plug-in list left unchanged, as it could not be read: " + filename_ + "\n");
    // Nothing of a list that failed is taken, whatever part of it was read: neither a default that would offer
    // plug-ins as new, nor the plug-ins it seems to register.
    registeredPlugins_.clear();
    return;
  }
  defaultAction_ =
    static_cast<PluginDefaultAction_t>(settings_->readIntEntry(SETTINGS_GROUP, DEFAULT_ACTION_KEY, defaultAction_));
  ignoreCrashSafety_ = settings_->readBoolEntry(SETTINGS_GROUP, IGNORE_CRASH_SAFETY_KEY, ignoreCrashSafety_);
  registeredPlugins_.clear();
  const FX::FXStringDict* plugins = settings_->find(PLUGINS_GROUP);
  if (!plugins)
    return;
  for (FX::FXint i = plugins->first(); i < plugins->size(); i = plugins->next(i))
    registeredPlugins_[plugins->key(i)] = static_cast<PluginRegistrationStatus_t>(FX::FXIntVal(plugins->data(i), 10));
}

void ServerSettings::write_()
{
  // A file left unread is the user's to mend: what it holds is not known, so nothing is written over it.
  if (leftAsItIs_)
    return;
  std::string cause;
  if (UTILS::writeSettingsFile(*settings_, filename_, &cause))
  {
    writable_ = true;
    return;
  }
  if (console_)
    writable_ = false;
  report_("Failed to write file " + filename_ + (cause.empty() ? "" : ": " + cause) + "\n");
}

void ServerSettings::report_(const std::string& message) const
{
  if (console_)
    console_->addError("%s", message.c_str());
  else if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << message << std::flush;
}

}
