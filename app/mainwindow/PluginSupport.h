#pragma once

#include "app/adapter/Support.h"

namespace Orvane { namespace Gui {

class kelMainWindow;

/// What the application calls of the plug-in API reach of the main window: every answer comes from
/// the window or the extension services it owns, so plug-ins and extensions see the same services.
class PluginSupport : public Orvane::Plugin::Support
{
public:
  explicit PluginSupport(kelMainWindow& window) : window_(window) {}

  kelUtil::GogManager* gogManager() override;
  kelCore::FileSearch* fileSearch() override;
  kelData::PrefRulesManager* prefRulesManager() override;
  kelQt::Settings* settings() override;
  kelData::DataStore* dataStore() override;
  kelVis::View* mainView() override;
  kelVis::FocusManager* focusManager() override;
  kelVis::SceneManager* sceneManager() override;
  kelVis::EyePositionManager* eyePositionManager() override;
  kelQt::ActionRegistry* actionRegistry() override;
  Orvane::Extensions::ServiceProvider* extensionServices() override;
  MediaLoadManager* mediaLoadManager() override;

private:
  kelMainWindow& window_;
};

} }
