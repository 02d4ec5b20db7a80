/*
 * Answers the plug-in calls for viewports, the application name and range calculations.
 * setServiceProvider() connects it to the window; the small view and focus helpers then ask the
 * provider anew at each call, so a missing provider or view leads to a neutral result, in most
 * calls with an error message. Viewport number 0 means the main view, and the following numbers
 * are its insets. The scenario manager has to be set before the provider, because the range
 * calculator is created in that step.
 */
#include "app/adapter/PluginAdapter_Common.h"

#include "app/adapter/RangeCalculator.h"
#include "app/adapter/ViewportByName.h"
#include "pluginapi/ServiceProvider.h"
#include "kelVis/FocusManager.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/console/GuardedBlock.h"
#include "utils/qt/DatumConvertInterface.h"

namespace Orvane::Plugin {

PluginAdapter_Common::PluginAdapter_Common() = default;

PluginAdapter_Common::~PluginAdapter_Common() = default;

void PluginAdapter_Common::setScenarioManager(kelVis::ScenarioManager* scenarioManager)
{
  scenarioManager_ = scenarioManager;
}

void PluginAdapter_Common::setServiceProvider(Orvane::Extensions::ServiceProvider* provider)
{
  serviceProvider_ = provider;
  if (kelVis::View* hud = hudView_())
    initializeOverlayTextManager(hud, hud->getOrCreateHUD());
  // Without a scenario manager no calculator is made here, and rangeCalculateValue() answers
  // NO_VALUE as long as there is none.
  if (scenarioManager_.valid())
    rangeCalculator_ = std::make_unique<RangeCalculator>(scenarioManager_.get(),
      provider ? provider->datumConvert() : nullptr);
}

kelVis::View* PluginAdapter_Common::mainView_() const
{
  return serviceProvider_ ? serviceProvider_->mainView() : nullptr;
}

kelVis::View* PluginAdapter_Common::hudView_() const
{
  return serviceProvider_ ? serviceProvider_->hudView() : nullptr;
}

kelVis::FocusManager* PluginAdapter_Common::focusManager_() const
{
  return serviceProvider_ ? serviceProvider_->focusManager() : nullptr;
}

std::string PluginAdapter_Common::getApplicationName()
{
  return "ORVANE 10";
}

int PluginAdapter_Common::getNumViewports()
{
  const kelVis::View* main = mainView_();
  // One is added for the main view: two insets give 3, and the valid numbers are then 0 to 2.
  return main ? static_cast<int>(main->getNumInsets()) + 1 : 0;
}

std::string PluginAdapter_Common::getViewport(int viewport)
{
  kelVis::View* main = mainView_();
  kelVis::FocusManager* focus = focusManager_();
  if (!main || !focus)
  {
    errorMsg_("getViewport(): Main View is NULL, cannot search for viewport.\n");
    return std::string();
  }
  // A number out of range asks for the focused view: with two insets, -1 and 3 both do.
  if (viewport < 0 || viewport >= getNumViewports())
  {
    const kelVis::View* focused = focus->getFocusedView();
    return focused ? focused->getName() : std::string();
  }
  if (viewport == 0)
    return main->getName();
  // Viewport numbers are one ahead of inset indices: viewport 2 is inset 1.
  const kelVis::View* inset = main->getInset(static_cast<unsigned int>(viewport - 1));
  return inset ? inset->getName() : std::string();
}

void PluginAdapter_Common::nextViewport()
{
  kelVis::View* main = mainView_();
  kelVis::FocusManager* focus = focusManager_();
  if (!main || !focus)
  {
    errorMsg_("nextViewport(): Main View is NULL or improperly configured, cannot cycle viewports.\n");
    return;
  }
  const int insets = static_cast<int>(main->getNumInsets());
  if (insets == 0)
    return;
  // With three insets, focus on index 1 moves to 2; focus on index 2 gives 3, which equals the
  // count, so the focus is cleared instead of asking for an inset past the last.
  const int next = main->getIndexOfInset(focus->getFocusedView()) + 1;
  if (next == insets)
    focus->clearFocus();
  else
    focus->focus(main->getInset(static_cast<unsigned int>(next)));
}

int PluginAdapter_Common::createViewport(int percentWay, const std::string& viewName, double leftX, double width,
  double bottomY, double height)
{
  kelVis::View* main = mainView_();
  if (!main)
  {
    errorMsg_("createViewport(): Main View is NULL, cannot create inset viewport.\n");
    return 1;
  }
  // The reference keeps the new view alive while it is set up, until the main view receives it at
  // the end.
  osg::ref_ptr<kelVis::View> inset = new kelVis::View;
  inset->setSceneManager(main->getSceneManager());
  inset->setName(viewName);
  // The inset behaves as the main view does: the same flight arcs and terrain avoidance.
  const osgEarth::Util::EarthManipulator::Settings* from = main->getEarthManipulator()->getSettings();
  osgEarth::Util::EarthManipulator::Settings* to = inset->getEarthManipulator()->getSettings();
  to->setArcViewpointTransitions(from->getArcViewpointTransitions());
  to->setTerrainAvoidanceEnabled(from->getTerrainAvoidanceEnabled());
  to->setTerrainAvoidanceMinimumDistance(from->getTerrainAvoidanceMinimumDistance());
  // A non-zero percentWay makes the four numbers percentages: leftX 50 and width 25 become the
  // ratios 0.5 and 0.25. Otherwise they are passed unscaled. Mind the order: this method's
  // parameters pair left with width and bottom with height, while both extent calls take left,
  // bottom, width, height.
  if (percentWay != 0)
    inset->setExtentsAsRatio(static_cast<float>(leftX / 100.0), static_cast<float>(bottomY / 100.0),
      static_cast<float>(width / 100.0), static_cast<float>(height / 100.0));
  else
    inset->setExtents(kelVis::View::Extents(leftX, bottomY, static_cast<float>(width), static_cast<float>(height),
      false));
  main->addInset(inset.get());
  return 0;
}

int PluginAdapter_Common::toggleViewport(const std::string& name, bool visible)
{
  kelVis::View* view = viewportByName(mainView_(), name);
  if (!view)
  {
    errorMsg_("toggleViewport(): View [" + name + "] not found.");
    return 1;
  }
  view->setVisible(visible);
  return 0;
}

void PluginAdapter_Common::setViewport(const std::string& name)
{
  kelVis::View* main = mainView_();
  kelVis::FocusManager* focus = focusManager_();
  if (!main || !focus)
  {
    errorMsg_("setViewport(): Main View is NULL, cannot search for viewport.\n");
    return;
  }
  if (kelVis::View* view = viewportByName(main, name))
    focus->focus(view);
  else
    errorMsg_("setViewport(): cannot find view '" + name + "'.\n");
}

void PluginAdapter_Common::deleteAllViewports()
{
  kelVis::View* main = mainView_();
  if (!main)
  {
    errorMsg_("deleteAllViewports(): Main View is NULL, cannot delete all viewports.\n");
    return;
  }
  kelQt::runGuarded("during PluginAdapter_Common deleteAllViewports", [main] {
    // Collected before any is removed, since a removal can shift the indices: if dropping inset 0
    // of three moved the second into its place, a single loop would step over it.
    std::vector<osg::ref_ptr<kelVis::View>> insets;
    for (unsigned int index = 0; index < main->getNumInsets(); ++index)
      insets.emplace_back(main->getInset(index));
    for (const osg::ref_ptr<kelVis::View>& inset : insets)
      main->removeInset(inset.get());
  });
}

int PluginAdapter_Common::deleteViewport(const std::string& name)
{
  kelVis::View* main = mainView_();
  if (!main)
  {
    errorMsg_("deleteViewport(): Main View is NULL, cannot delete inset viewports.\n");
    return 1;
  }
  // A caught exception answers 1: the inset may still be there.
  int result = 1;
  kelQt::runGuarded("during PluginAdapter_Common deleteViewport", [&] {
    // The search covers the insets, so the main view cannot be deleted by its name.
    if (kelVis::View* inset = main->getInsetByName(name))
    {
      main->removeInset(inset);
      result = 0;
    }
    else
      errorMsg_("deleteViewport() cannot find inset view '" + name + "'.\n");
  });
  return result;
}

double PluginAdapter_Common::rangeCalculateValue(unsigned long beginId, unsigned long endId,
  unsigned long calculation, ZADezuri::PIEarthModelCalculations_t earthModel)
{
  if (!rangeCalculator_)
  {
    errorMsg_("rangeCalculateValue() not implemented.\n");
    return RangeCalculator::NO_VALUE;
  }
  // The shared pointer keeps the API in existence until the calculation is done. A missing server
  // or API gives NO_VALUE without a message.
  const std::shared_ptr<PIServer::PluginApi> api = pluginServer_() ? pluginServer_()->pluginApi() : nullptr;
  if (!api)
    return RangeCalculator::NO_VALUE;
  if (earthModel != ZADezuri::PI_WGS84)
  {
    errorMsg_("rangeCalculateValue() ORVANE currently supports only WGS-84.\n");
    return RangeCalculator::NO_VALUE;
  }
  if (beginId == endId)
  {
    errorMsg_("rangeCalculateValue() The Begin ID and the End ID must be different.\n");
    return RangeCalculator::NO_VALUE;
  }
  // The time is read from the API's clock at this moment, so the same pair of ids can give a
  // different value on a later call.
  return rangeCalculator_->evaluate(api->clockGetTime(), beginId, endId, calculation, ZADezuri::PI_WGS84);
}

}
