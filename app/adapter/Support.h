#pragma once

namespace kelCore {
class FileSearch;
}

namespace kelData {
class DataStore;
class PrefRulesManager;
}

namespace kelQt {
class ActionRegistry;
class Settings;
}

namespace kelUtil {
class GogManager;
}

namespace kelVis {
class EyePositionManager;
class FocusManager;
class SceneManager;
class View;
}

namespace Orvane::Extensions {
class ServiceProvider;
}

namespace Orvane::Gui {
class MediaLoadManager;
}

namespace Orvane::Plugin {

/**
 * What the host-application calls of the plug-in API reach of the main window: its GOG manager, file
 * search, preference-rules manager, settings and the scenario's data store, and the scene services
 * its service provider gives once the viewer is set up (the main view, its focus manager, the scene
 * manager and the installed eye-position manager). Each answer may be null: the calls then report
 * that the service is missing and change nothing.
 */
class Support
{
public:
  virtual ~Support() = default;

  /// The scenario's installed GOG manager, or its null default.
  virtual kelUtil::GogManager* gogManager() = 0;
  /// The installed file search.
  virtual kelCore::FileSearch* fileSearch() = 0;
  /// The installed preference-rules manager, or its no-op default.
  virtual kelData::PrefRulesManager* prefRulesManager() = 0;
  /// The application settings.
  virtual kelQt::Settings* settings() = 0;
  /// The data store of the current scenario.
  virtual kelData::DataStore* dataStore() = 0;

  /// The viewer's main view.
  virtual kelVis::View* mainView() = 0;
  /// The main view's focus manager; null without a main view.
  virtual kelVis::FocusManager* focusManager() = 0;
  /// The viewer's scene manager.
  virtual kelVis::SceneManager* sceneManager() = 0;
  /// The installed eye-position manager, or its null default.
  virtual kelVis::EyePositionManager* eyePositionManager() = 0;
  /// The registry of the window's commands and hot keys.
  virtual kelQt::ActionRegistry* actionRegistry() = 0;
  /// The window's extension service provider; null until the viewer is set up.
  virtual Orvane::Extensions::ServiceProvider* extensionServices() = 0;
  /// The window's loader of media files; null until the viewer is set up.
  virtual Orvane::Gui::MediaLoadManager* mediaLoadManager() = 0;
};

}
