#pragma once

#include "app/adapter/Support.h"
#include "core/text/FileSearch.h"

namespace Orvane { namespace Gui {

class kelMainWindow;

/// What the application calls of the plug-in API reach of the main window: every answer comes from
/// the window or the extension services it owns, so plug-ins and extensions see the same services.
class PluginSupport : public Orvane::Plugin::Support
{
public:
  explicit PluginSupport(kelMainWindow& window) : window_(window) {}

  int loadTerrainConfiguration(const std::string& fileName, bool store) override;
  kelUtil::GogManager* gogManager() override;
  Orvane::Extensions::RangeCalculationManager* rangeCalculationManager() override;
  Orvane::Extensions::SstFormatManager* sstFormatManager() override;
  void addDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener,
    int weight) override;
  void removeDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener) override;
  /// The installed file search; the plain search, which finds a file by its own name, until an extension
  /// installs one.
  kelCore::FileSearch* fileSearch() override;
  kelData::PrefRulesManager* prefRulesManager() override;
  PIServer::DiscnManager* discnManager() override;
  MediaLoadManager* mediaLoadManager() override;
  UTILS::UnitContext* unitContext(const std::string& name) override;
  UTILS::UnitRegistry* unitRegistry() override;
  kelVis::ScenarioManager* scenarioManager() override;
  kelQt::ActionRegistry* actionRegistry() override;
  kelQt::Settings* settings() override;
  Orvane::Extensions::ServiceProvider* extensionServices() override;

private:
  kelMainWindow& window_;
  /// Answers file look-ups before the window has its extension services.
  kelCore::NoSearchFileSearch plainFileSearch_;
};

} }
