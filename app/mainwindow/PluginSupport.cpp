#include "app/mainwindow/PluginSupport.h"
#include "app/extensions/ExtensionServices.h"
#include "app/extensions/FileSearchManager.h"
#include "app/extensions/MediaLoadManager.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/scenario/Scenario.h"
#include "kelData/PrefRulesManager.h"
#include "kelUtil/GogManager.h"
#include "kelVis/EyePositionManager.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace Orvane { namespace Gui {

kelUtil::GogManager* PluginSupport::gogManager()
{
  return window_.scenario()->gogManager().get();
}

kelCore::FileSearch* PluginSupport::fileSearch()
{
  ExtensionServices* services = window_.serviceProvider();
  return services ? services->fileSearch().get() : nullptr;
}

kelData::PrefRulesManager* PluginSupport::prefRulesManager()
{
  ExtensionServices* services = window_.serviceProvider();
  return services ? services->prefRulesManager().get() : nullptr;
}

kelQt::Settings* PluginSupport::settings()
{
  return window_.settings();
}

kelData::DataStore* PluginSupport::dataStore()
{
  return window_.dataStore();
}

kelVis::View* PluginSupport::mainView()
{
  ExtensionServices* services = window_.serviceProvider();
  return services ? services->mainView() : nullptr;
}

kelVis::FocusManager* PluginSupport::focusManager()
{
  ExtensionServices* services = window_.serviceProvider();
  return services ? services->focusManager() : nullptr;
}

kelVis::SceneManager* PluginSupport::sceneManager()
{
  ExtensionServices* services = window_.serviceProvider();
  return services ? services->sceneManager() : nullptr;
}

kelVis::EyePositionManager* PluginSupport::eyePositionManager()
{
  ExtensionServices* services = window_.serviceProvider();
  return services ? services->eyePositionManager().get() : nullptr;
}

kelQt::ActionRegistry* PluginSupport::actionRegistry()
{
  return window_.actionRegistry();
}

Orvane::Extensions::ServiceProvider* PluginSupport::extensionServices()
{
  return window_.serviceProvider();
}

MediaLoadManager* PluginSupport::mediaLoadManager()
{
  return window_.mediaLoadManager().get();
}

} }
