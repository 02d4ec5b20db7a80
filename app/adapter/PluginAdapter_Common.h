#pragma once

#include <memory>
#include <string>
#include <osg/observer_ptr>
#include "pluginserver/qthost/ZaDezuriImpl.h"

namespace kelVis {
class FocusManager;
class ScenarioManager;
class View;
}

namespace Orvane::Extensions {
class ServiceProvider;
}

namespace Orvane::Plugin {

class RangeCalculator;

/**
 * The main program's common calls of the plug-in API: the common services of the Qt host plus the
 * application's name, its viewports and range values between entities. Viewport 0 is the main view,
 * viewport i + 1 its inset i, in the main view's inset order; a viewport is named by its view's name,
 * and "MainView" always names the main view. The views, the HUD and the focus come from the
 * extension service provider, looked up on every call; without a provider there are none. Errors go
 * to the plug-in console as one line each. GUI thread only.
 */
class PluginAdapter_Common : public PIServer::ZaDezuriImpl
{
public:
  PluginAdapter_Common();
  ~PluginAdapter_Common() override;

  /// The scene's scenario manager, observed; null forgets it.
  void setScenarioManager(kelVis::ScenarioManager* scenarioManager);
  /// The extension services (not owned): gives the overlay texts the HUD view and, while the scenario
  /// manager is there, makes a new range calculator over it with the provider's datum converter for
  /// magnetic bearings (the core library's magnetic converter while the provider's converts nothing).
  void setServiceProvider(Orvane::Extensions::ServiceProvider* provider);

  std::string getApplicationName() override;
  int getNumViewports() override;
  std::string getViewport(int viewport) override;
  void nextViewport() override;
  int createViewport(int percentWay, const std::string& viewName, double leftX, double width, double bottomY,
    double height) override;
  int toggleViewport(const std::string& name, bool visible) override;
  void setViewport(const std::string& name) override;
  void deleteAllViewports() override;
  int deleteViewport(const std::string& name) override;
  double rangeCalculateValue(unsigned long beginId, unsigned long endId, unsigned long calculation,
    ZADezuri::PIEarthModelCalculations_t earthModel) override;

private:
  /// The provider's main view, HUD view and focus manager; null without a provider.
  kelVis::View* mainView_() const;
  kelVis::View* hudView_() const;
  kelVis::FocusManager* focusManager_() const;

  std::unique_ptr<RangeCalculator> rangeCalculator_;
  Orvane::Extensions::ServiceProvider* serviceProvider_ = nullptr;
  osg::observer_ptr<kelVis::ScenarioManager> scenarioManager_;
};

}
