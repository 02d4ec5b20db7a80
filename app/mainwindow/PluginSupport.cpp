/*
 * Answers plug-in API requests by asking the main window at the moment of the call. Nothing is
 * cached here, so an answer can change while the window is being built up, and several answers are
 * null until the window has the object behind them. Objects are handed out as raw pointers and
 * ownership stays where it was, so callers must not delete them.
 */
#include "app/mainwindow/PluginSupport.h"
#include <QString>
#include "pluginapi/DefinePopupMenuListener.h"
#include "pluginserver/dataapi/DiscnManager.h"
#include "app/extensions/ExtensionServices.h"
#include "pluginapi/FileSearchManager.h"
#include "app/extensions/MediaLoadManager.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "app/extensions/RangeCalculationManager.h"
#include "app/extensions/SstFormatManager.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/scenario/Scenario.h"
#include "kelData/PrefRulesManager.h"
#include "kelUtil/GogManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "utils/qt/UnitRegistry.h"

namespace Orvane { namespace Gui {

int PluginSupport::loadTerrainConfiguration(const std::string& fileName, bool store)
{
  // An empty name counts as success and leaves the current map alone.
  if (fileName.empty())
    return 0;
  // The window falls back to the last valid map when the file does not load, and says so in the text: the caller
  // hears that its file was not loaded.
  QString fellBack;
  const int result = window_.loadTerrainConfigFile(QString::fromStdString(fileName), &fellBack, store);
  // A result of 0 with a fallback text means that some map is shown, but not the requested one, so
  // it becomes 1. A result of 0 with no text stays 0, and a non-zero result is passed on
  // unchanged.
  return result == 0 && !fellBack.isEmpty() ? 1 : result;
}

kelUtil::GogManager* PluginSupport::gogManager()
{
  return window_.scenario()->gogManager().get();
}

Orvane::Extensions::RangeCalculationManager* PluginSupport::rangeCalculationManager()
{
  return window_.rangeCalculationManager().get();
}

Orvane::Extensions::SstFormatManager* PluginSupport::sstFormatManager()
{
  return window_.sstFormatManager().get();
}

void PluginSupport::addDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener,
  int weight)
{
  // Without a manipulator the listener is not registered, and the caller gets no sign of it.
  if (const auto manipulator = window_.menuPopupManipulator())
    manipulator->addDefinePopupListener(std::move(listener), weight);
}

void PluginSupport::removeDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener)
{
  if (const auto manipulator = window_.menuPopupManipulator())
    manipulator->removeDefinePopupListener(std::move(listener));
}

kelCore::FileSearch* PluginSupport::fileSearch()
{
  ExtensionServices* services = window_.serviceProvider();
  // The plain search is a member, so its pointer is valid as long as this object. Once the
  // services exist the answer comes from them, so a pointer fetched earlier may differ from the
  // current one.
  return services ? services->lookupFileSearch() : &plainFileSearch_;
}

kelData::PrefRulesManager* PluginSupport::prefRulesManager()
{
  return window_.prefRulesManager().get();
}

PIServer::DiscnManager* PluginSupport::discnManager()
{
  return window_.discnManager().get();
}

MediaLoadManager* PluginSupport::mediaLoadManager()
{
  return window_.mediaLoadManager().get();
}

UTILS::UnitContext* PluginSupport::unitContext(const std::string& name)
{
  UTILS::UnitRegistry* units = window_.unitRegistry();
  // An unknown name creates a context instead of failing; the explicit null stands for a window
  // without a unit registry.
  return units ? units->getOrCreateContext(QString::fromStdString(name)) : nullptr;
}

UTILS::UnitRegistry* PluginSupport::unitRegistry()
{
  return window_.unitRegistry();
}

kelVis::ScenarioManager* PluginSupport::scenarioManager()
{
  kelVis::Viewer* viewer = window_.viewer();
  // Both the viewer and its scene manager may be absent, and either case gives null.
  return viewer && viewer->getSceneManager() ? viewer->getSceneManager()->getScenarioManager() : nullptr;
}

kelQt::ActionRegistry* PluginSupport::actionRegistry()
{
  return window_.actionRegistry();
}

kelQt::Settings* PluginSupport::settings()
{
  return window_.settings();
}

Orvane::Extensions::ServiceProvider* PluginSupport::extensionServices()
{
  return window_.serviceProvider();
}

} }
