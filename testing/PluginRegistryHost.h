#pragma once

// The host's real plug-in registry for the tests of code that plug-ins compile in: the plug-in
// server's dispatcher in front of the Qt host's widget services, which keep the registry in a
// settings file, serving the test program's copy of the client library while it lives, in a scratch
// home of its own (see PluginDataHost.h). Header-only; the program links pluginServerQtHost and pluginServerDispatchTesting.

#include <memory>
#include <string>
#include <QSettings>
#include <QString>
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/dispatch/test/DispatchingPluginServer.h"
#include "pluginserver/qthost/PiGuiImpl.h"
#include "pluginserver/server/PluginClientData.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/ScratchDirectory.h"
#include "testing/ScratchHome.h"

namespace kelTest
{

/// The Qt host's widget services with the plug-in registry in the settings file "registry.ini" of a
/// scratch folder, which holds the INI text given when they start.
class SettingsRegistry
{
public:
  explicit SettingsRegistry(const std::string& fileContents = std::string())
    : path(folder.write("registry.ini", fileContents))
  {
    gui->setSettings(&model);
  }

  /// The text the settings file holds under the full key, read by a settings object of its own after
  /// the registry saved its settings.
  std::string fileText(const std::string& key)
  {
    model.save();
    const QSettings reader(QString::fromStdString(path), QSettings::IniFormat);
    return reader.value(QString::fromStdString(key)).toString().toStdString();
  }

  ScratchDirectory folder;
  const std::string path;
  QSettings file{QString::fromStdString(path), QSettings::IniFormat};
  kelQt::SettingsModel model{nullptr, file};
  std::shared_ptr<PIServer::PiGuiImpl> gui = std::make_shared<PIServer::PiGuiImpl>();
};

/// The registry served to the plug-in named `name`.
class PluginRegistryHost
{
public:
  explicit PluginRegistryHost(const std::string& name, const std::string& fileContents = std::string())
    : registry(fileContents)
  {
    plugin.metaData().name = name;
    context.setPiGui(registry.gui);
    dispatcher.serve(context, plugin);
  }

  std::string fileText(const std::string& key) { return registry.fileText(key); }

  SettingsRegistry registry;
  /// Made before the server, which writes the plug-in server's own registry there, and removed after it.
  ScratchHome home;
  PIServerTest::DispatchingPluginServer dispatcher;
  PIServer::PluginApiContext context{&dispatcher};
  PluginClientData plugin{"plugin.so"};
};

}
