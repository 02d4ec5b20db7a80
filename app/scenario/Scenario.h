#pragma once

#include <memory>
#include <vector>
#include <osg/ref_ptr>
#include "pluginserver/qthost/BaseScenarioImpl.h"

namespace kelUtil { class GogManager; }
namespace kelVis { class ScenarioManager; class ScenarioTool; }
namespace Orvane { namespace Extensions { class GogManagerInstallObserver; } }

namespace Orvane { namespace Scenario {

/**
 * The main program's scenario: the host scenario with its data store and clocks, bound to the
 * scene's scenario manager so that the scene draws what the store holds, and keeper of the
 * installed GOG manager (a null manager until an extension installs one). Deleting the scenario
 * removes every GOG overlay. GUI thread only.
 */
class Scenario : public PIServer::BaseScenarioImpl
{
public:
  explicit Scenario(kelQt::Settings& settings);
  ~Scenario() override;

  /// Shows the data store in the manager (null: in none); binding the same manager again rebinds it.
  void bind(kelVis::ScenarioManager* manager);
  /// Adds or removes a tool of the bound scenario manager; without one nothing happens.
  void addTool(kelVis::ScenarioTool* tool);
  void removeTool(kelVis::ScenarioTool* tool);

  /// The installed GOG manager; never null.
  std::shared_ptr<kelUtil::GogManager> gogManager() const;
  /// Installs the manager (null: the null manager) and tells the observers; 0 when the null
  /// manager was replaced, else 1.
  int installGogManager(std::shared_ptr<kelUtil::GogManager> manager);
  /// Adds an observer of installations; one added twice is told twice.
  void addGogManagerInstallObserver(std::shared_ptr<Extensions::GogManagerInstallObserver> observer);
  /// Removes one entry of the observer, if it has any.
  void removeGogManagerInstallObserver(std::shared_ptr<Extensions::GogManagerInstallObserver> observer);

protected:
  void dataStoreProxyWasReset_() override;

private:
  void fireGogManagerInstalled_() const;

  osg::ref_ptr<kelVis::ScenarioManager> scenarioManager_;
  std::shared_ptr<kelUtil::GogManager> gogManager_;
  std::vector<std::shared_ptr<Extensions::GogManagerInstallObserver>> installObservers_;
};

} }
