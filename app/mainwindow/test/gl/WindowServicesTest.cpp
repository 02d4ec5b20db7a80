// What the main window hands the plug-in side and the extensions once its viewer is set up: the
// view drawn over the main view with the plug-ins' drawing, the entity picker of the picking
// algorithm setting and the mouse position over the earth.

#include <gtest/gtest.h>
#include <osg/Geode>

#include <functional>
#include <memory>
#include <vector>

#include "app/extensions/ExtensionServices.h"
#include "pluginapi/FileSearchManager.h"
#include "app/extensions/MediaLoadManager.h"
#include "app/extensions/RangeCalculationManager.h"
#include "app/extensions/SstFormatManager.h"
#include "pluginserver/dataapi/DiscnManager.h"
#include "app/mainwindow/PluginSupport.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/scenario/Scenario.h"
#include "kelData/NullPrefRulesManager.h"
#include "kelData/PrefRulesManager.h"
#include "kelUtil/GogManager.h"
#include "kelVis/ScenarioManager.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "utils/qt/UnitRegistry.h"
#include "kelUtil/DynamicSelectionPicker.h"
#include "kelUtil/MousePositionManipulator.h"
#include "kelVis/IntersectPicker.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"

using Orvane::Gui::kelMainWindow;

namespace {

// The tests make their own windows on the fixture's console and call start() when they need the
// viewer. That leaves them free to look at a window, or to change its settings, before the
// services exist.
class WindowServicesTest : public kelTest::WindowTestFixture
{
protected:

  // Brings up the viewer, and with it the services the tests ask for. It returns void because
  // ASSERT_EQ can stand only in such a function; a failed start ends this helper and is recorded
  // against the running test.
  static void start(kelMainWindow& window)
  {
    QString error;
    ASSERT_EQ(0, window.startSdk("0", &error));
  }
};

}

// There is no start() here: the HUD view, the picker and the mouse position manipulator answer
// null until it has run, so code that asks early has to check. Drag and drop does not wait for the
// viewer.
TEST_F(WindowServicesTest, NoneExistsBeforeTheViewer)
{
  kelMainWindow window(nullptr, console);
  EXPECT_EQ(nullptr, window.hudView());
  EXPECT_EQ(nullptr, window.picker());
  EXPECT_EQ(nullptr, window.mousePositionManipulator());
  EXPECT_NE(nullptr, window.dragAndDrop()) << "made with the window";
}

TEST_F(WindowServicesTest, TheHudDrawsOverTheMainViewWithThePluginsDrawing)
{
  kelMainWindow window(nullptr, console);
  start(window);
  kelVis::View* hud = window.hudView();
  ASSERT_NE(nullptr, hud);
  kelVis::View* mainView = window.viewer()->getMainView();
  EXPECT_EQ("Super HUD", hud->getName());
  EXPECT_EQ(kelVis::View::VIEW_SUPERHUD, hud->type());
  EXPECT_EQ(mainView, hud->getHostView());
  // The list comes from the main view's own manager, so finding the HUD in it shows that both
  // views are run by the same ViewManager, beyond the host link checked above.
  std::vector<kelVis::View*> views;
  mainView->getViewManager()->getViews(views);
  EXPECT_NE(views.end(), std::find(views.begin(), views.end(), hud));
  // A mode that was never set reads as INHERIT, so OFF shows that the depth test was switched off
  // on this camera itself. Otherwise the depth left by the main view could hide what the HUD
  // draws.
  EXPECT_EQ(osg::StateAttribute::OFF, hud->getCamera()->getOrCreateStateSet()->getMode(GL_DEPTH_TEST));

  // The drawable is recognised by its class name, so the test needs no access to its type. Only
  // geodes directly under the HUD camera are searched: asGeode() gives null for other nodes, which
  // are skipped, and a drawable nested deeper would not be found.
  bool drawsPlugins = false;
  osg::Camera* camera = hud->getOrCreateHUD();
  for (unsigned i = 0; i < camera->getNumChildren(); ++i)
    if (osg::Geode* geode = camera->getChild(i)->asGeode())
      for (unsigned j = 0; j < geode->getNumDrawables(); ++j)
        drawsPlugins = drawsPlugins || std::string(geode->getDrawable(j)->className()) == "PluginDrawable";
  EXPECT_TRUE(drawsPlugins);
}

TEST_F(WindowServicesTest, DynamicSelectionPicksByDefaultWithinTheDistanceSetting)
{
  kelMainWindow window(nullptr, console);
  start(window);
  // The cast does two checks at once: it gives null both when there is no picker and when the
  // picker is of another kind.
  auto* picker = dynamic_cast<kelUtil::DynamicSelectionPicker*>(window.picker());
  ASSERT_NE(nullptr, picker);
  EXPECT_EQ(0xA21, picker->pickMask());
  EXPECT_DOUBLE_EQ(20.0, picker->range());
  // The distance, unlike the algorithm, acts on the running picker: 20 is the range without any
  // setting made, and writing 35 changes the same object's range to 35 with no restart.
  window.settings()->setValue("Main Window/Mouse/Dynamic Selection Distance", 35);
  EXPECT_DOUBLE_EQ(35.0, picker->range());
  // The algorithm is read once: a change waits for the next start.
  window.settings()->setValue("Main Window/Mouse/Picking Algorithm", 0);
  EXPECT_EQ(picker, window.picker());
}

TEST_F(WindowServicesTest, TheIntersectionAlgorithmPicksByIntersection)
{
  {
    // The algorithm has to be in the settings before start() reads it. This window is never
    // started; it only stores the choice, and the inner block destroys it before the second window
    // is made, so that one starts with 0 already saved.
    kelMainWindow first(nullptr, console);
    first.settings()->setValue("Main Window/Mouse/Picking Algorithm", 0);
    first.settings()->save();
  }
  kelMainWindow window(nullptr, console);
  start(window);
  EXPECT_NE(nullptr, dynamic_cast<kelVis::IntersectPicker*>(window.picker()));
}

// The resolution is 0.00001 until the setting is written, and the new value 0.5 reaches the
// existing manipulator at once. It must also hold the scene's own map node, since a position
// worked out on another map would not match what is shown.
TEST_F(WindowServicesTest, TheMousePositionFollowsTheMapAtTheQueryResolution)
{
  kelMainWindow window(nullptr, console);
  start(window);
  std::shared_ptr<kelUtil::MousePositionManipulator> positions = window.mousePositionManipulator();
  ASSERT_NE(nullptr, positions);
  EXPECT_DOUBLE_EQ(0.00001, positions->terrainResolution());
  window.settings()->setValue("Main Window/Mouse/Altitude Query Resolution", 0.5);
  EXPECT_DOUBLE_EQ(0.5, positions->terrainResolution());
  EXPECT_EQ(window.viewer()->getSceneManager()->getMapNode(), positions->mapNode());
}

// Checks that the window has no managers of its own to offer: its getters answer null until the
// viewer exists, and from then on give the very objects the provider holds. A manager kept in two
// places would show up here as two addresses.
TEST_F(WindowServicesTest, TheReplaceableManagersAreTheServiceProvidersOnceItExists)
{
  using Orvane::Gui::ExtensionServices;
  // Each row: what the window answers and what the provider answers, as plain addresses.
  using Answer = std::function<const void*(const kelMainWindow&)>;
  using ProviderAnswer = std::function<const void*(const ExtensionServices&)>;
  // The rows hold functions rather than pointers because the window is asked twice, before and
  // after start(). Turning the results into const void* lets managers of unrelated types share one
  // table; both getters of a row must return the same pointer type for the addresses to be
  // comparable.
  const std::vector<std::pair<Answer, ProviderAnswer>> managers = {
    {[](const kelMainWindow& w) { return w.prefRulesManager().get(); },
     [](const ExtensionServices& p) { return p.prefRulesManager().get(); }},
    {[](const kelMainWindow& w) { return w.datumConvert().get(); },
     [](const ExtensionServices& p) { return p.datumConvert().get(); }},
    {[](const kelMainWindow& w) { return w.gogManager().get(); },
     [](const ExtensionServices& p) { return p.gogManager().get(); }},
    {[](const kelMainWindow& w) { return w.eyePositionManager().get(); },
     [](const ExtensionServices& p) { return p.eyePositionManager().get(); }},
    {[](const kelMainWindow& w) { return w.rfPropagationManager().get(); },
     [](const ExtensionServices& p) { return p.rfPropagationManager().get(); }},
    {[](const kelMainWindow& w) { return w.discnManager().get(); },
     [](const ExtensionServices& p) { return p.discnManager().get(); }},
    {[](const kelMainWindow& w) { return w.rangeCalculationManager().get(); },
     [](const ExtensionServices& p) { return p.rangeCalculationManager().get(); }},
    {[](const kelMainWindow& w) { return w.sstFormatManager().get(); },
     [](const ExtensionServices& p) { return p.sstFormatManager().get(); }},
    {[](const kelMainWindow& w) { return w.selection().get(); },
     [](const ExtensionServices& p) { return p.selection().get(); }},
    {[](const kelMainWindow& w) { return w.fileSearch().get(); },
     [](const ExtensionServices& p) { return p.fileSearch().get(); }},
    {[](const kelMainWindow& w) { return w.bookmarkTocManager().get(); },
     [](const ExtensionServices& p) { return p.bookmarkTocManager().get(); }},
    {[](const kelMainWindow& w) { return w.hookManager().get(); },
     [](const ExtensionServices& p) { return p.hookManager().get(); }},
    {[](const kelMainWindow& w) { return w.toast().get(); },
     [](const ExtensionServices& p) { return p.toast().get(); }},
  };
  kelMainWindow window(nullptr, console);
  // Only the window's side is called in this round; the provider is not touched until start() has
  // run.
  for (size_t row = 0; row < managers.size(); ++row)
    EXPECT_EQ(nullptr, managers[row].first(window)) << "row " << row << ", before the viewer";
  start(window);
  for (size_t row = 0; row < managers.size(); ++row)
  {
    // Checked apart from the comparison below, because two null answers would count as equal
    // there.
    EXPECT_NE(nullptr, managers[row].first(window)) << "row " << row << ": a null default at least";
    EXPECT_EQ(managers[row].second(*window.serviceProvider()), managers[row].first(window)) << "row " << row;
  }
}

// Plug-ins reach the program through the support object, so its answers have to be the live
// objects of the window, not copies. The addresses are taken once, after start(). Where a row
// casts, it converts to the base type that the support object returns before the type is lost in
// const void*, as a base part may lie at another address than the whole object.
TEST_F(WindowServicesTest, ThePluginSupportAnswersWithTheWindowsServices)
{
  using Orvane::Gui::ExtensionServices;
  kelMainWindow window(nullptr, console);
  start(window);
  Orvane::Gui::PluginSupport& support = *window.pluginSupport();
  const ExtensionServices& provider = *window.serviceProvider();
  // Each row: what the support object answers and what the window or its provider has, as plain addresses.
  // (The file search is the plain one until an extension installs another: StartedMainViewTest.)
  const std::vector<std::pair<const void*, const void*>> answers = {
    {support.gogManager(), window.scenario()->gogManager().get()},
    {support.rangeCalculationManager(), provider.rangeCalculationManager().get()},
    {support.sstFormatManager(), provider.sstFormatManager().get()},
    {support.prefRulesManager(), provider.prefRulesManager().get()},
    {support.discnManager(), provider.discnManager().get()},
    {support.mediaLoadManager(), window.mediaLoadManager().get()},
    {support.unitRegistry(), window.unitRegistry()},
    {support.scenarioManager(), window.viewer()->getSceneManager()->getScenarioManager()},
    {support.actionRegistry(), window.actionRegistry()},
    {support.settings(), static_cast<kelQt::Settings*>(window.settings())},
    {support.extensionServices(), static_cast<const Orvane::Extensions::ServiceProvider*>(&provider)},
  };
  for (size_t row = 0; row < answers.size(); ++row)
  {
    EXPECT_NE(nullptr, answers[row].first) << "row " << row;
    EXPECT_EQ(answers[row].second, answers[row].first) << "row " << row;
  }

  // Plug-ins that pass the same name share one context, so a pointer obtained earlier stays the
  // one a later call gives. Another name must not lead to it.
  UTILS::UnitContext* context = support.unitContext("Plug-in Units");
  ASSERT_NE(nullptr, context);
  EXPECT_EQ(context, support.unitContext("Plug-in Units")) << "the same name, the same context";
  EXPECT_NE(context, support.unitContext("Other Units"));
}

TEST_F(WindowServicesTest, TheSceneTakesTheRfPropagationOfTheExtensionServices)
{
  kelMainWindow window(nullptr, console);
  start(window);
  kelVis::ScenarioManager* scenarioManager = window.viewer()->getSceneManager()->getScenarioManager();
  // Without this check the comparison would also hold if neither side had a manager.
  ASSERT_NE(nullptr, scenarioManager->rfPropagationManager());
  EXPECT_EQ(window.serviceProvider()->rfPropagationManager(), scenarioManager->rfPropagationManager());
}

// The support object must look the rules up on each call: a pointer remembered from start() would
// still lead to the first default after an extension has installed its own.
TEST_F(WindowServicesTest, ThePluginSupportFollowsTheInstalledPreferenceRules)
{
  kelMainWindow window(nullptr, console);
  start(window);
  Orvane::Gui::PluginSupport& support = *window.pluginSupport();
  Orvane::Gui::ExtensionServices& provider = *window.serviceProvider();
  kelData::PrefRulesManager* nullDefault = support.prefRulesManager();
  ASSERT_NE(nullptr, dynamic_cast<kelData::NullPrefRulesManager*>(nullDefault)) << "a null default before any is installed";

  // The installed object is of the same class as the default, which spares the test a real manager
  // but means that only its address tells the two apart. This shared pointer keeps it alive to the
  // end, so the default made later cannot land on the same address and spoil the last check.
  auto installed = std::make_shared<kelData::NullPrefRulesManager>();
  provider.installPrefRulesManager(installed);
  EXPECT_EQ(installed.get(), support.prefRulesManager());

  // Installing null takes the rules away without leaving a null pointer behind: the support object
  // still has a manager to give.
  provider.installPrefRulesManager(nullptr);
  kelData::PrefRulesManager* after = support.prefRulesManager();
  ASSERT_NE(nullptr, dynamic_cast<kelData::NullPrefRulesManager*>(after));
  EXPECT_NE(installed.get(), after) << "installing none puts a null default back";
}
