#pragma once

#include <memory>
#include <string>

namespace kelCore {
class FileSearch;
}

namespace kelData {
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
class ScenarioManager;
}

namespace Lintra::Extensions {
class DefinePopupMenuListener;
}

namespace Orvane::Extensions {
class RangeCalculationManager;
class ServiceProvider;
class SstFormatManager;
}

namespace Orvane::Gui {
class MediaLoadManager;
}

namespace PIServer {
class DiscnManager;
}

namespace UTILS {
class UnitContext;
class UnitRegistry;
}

namespace Orvane::Plugin {

/**
 * What the host-application calls of the plug-in API reach of the main window: its replaceable
 * services (GOG, range calculation, screen-text formats, file search, preference rules, DISCN files),
 * the media loader, units, the scenario's scene, actions, settings and the extension services, which
 * give the scene services (views, focus, eye positions) once the viewer is set up. Every pointer is
 * borrowed for the length of a call; each may be null, and the calls then report that the service is
 * missing and change nothing.
 */
class Support
{
public:
  virtual ~Support() = default;

  /// Loads the terrain configuration file (UTF-8), storing it as the setting when `store` is set; 0 when
  /// loaded, and 0 without loading for an empty name.
  virtual int loadTerrainConfiguration(const std::string& fileName, bool store) = 0;
  /// The scenario's installed GOG manager, or its null default.
  virtual kelUtil::GogManager* gogManager() = 0;
  /// The installed range calculation manager, or its null default.
  virtual Orvane::Extensions::RangeCalculationManager* rangeCalculationManager() = 0;
  /// The installed screen-text format manager, or its null default.
  virtual Orvane::Extensions::SstFormatManager* sstFormatManager() = 0;
  /// Adds the listener to the entity context menu at its weight; nothing without a context menu.
  virtual void addDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener,
    int weight) = 0;
  virtual void removeDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener) = 0;
  /// The installed file search, or its null default.
  virtual kelCore::FileSearch* fileSearch() = 0;
  /// The installed preference-rules manager, or its no-op default.
  virtual kelData::PrefRulesManager* prefRulesManager() = 0;
  /// The installed DISCN manager, or its null default.
  virtual PIServer::DiscnManager* discnManager() = 0;
  /// The window's loader of media files; null until the viewer is set up.
  virtual Orvane::Gui::MediaLoadManager* mediaLoadManager() = 0;
  /// The unit context of that name (UTF-8), made when new.
  virtual UTILS::UnitContext* unitContext(const std::string& name) = 0;
  virtual UTILS::UnitRegistry* unitRegistry() = 0;
  /// The scenario manager of the viewer's scene.
  virtual kelVis::ScenarioManager* scenarioManager() = 0;
  /// The registry of the window's commands and hot keys.
  virtual kelQt::ActionRegistry* actionRegistry() = 0;
  /// The application settings.
  virtual kelQt::Settings* settings() = 0;
  /// The window's extension service provider; null until the viewer is set up.
  virtual Orvane::Extensions::ServiceProvider* extensionServices() = 0;
};

}
