/*
 * Builds, step by step, the objects that work on the main view's scene and hands them to the
 * shared mouse dispatcher and context menus. createPicker and createHud come before
 * createMouseHandling, which dereferences both results. The picker is the common source: the hover
 * balloon is built on it, and the right-click listener asks it which entity to name. applySettings
 * and setPluginServer can run repeatedly later on and update what exists. detachMenus undoes the
 * menu and hook registrations before the objects behind them go.
 */
#include "app/mainwindow/MainViewScene.h"

#include <QAction>
#include <osg/Geode>
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "app/mainwindow/HoverModeBalloon.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "kelUtil/DynamicSelectionPicker.h"
#include "kelUtil/HudPositionEditor.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/MousePositionManipulator.h"
#include "kelUtil/PlatformPopupManipulator.h"
#include "kelVis/EntityNode.h"
#include "kelVis/IntersectPicker.h"
#include "kelVis/PickerHighlightShader.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/StatsTimer.h"
#include "kelVis/Utils.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"
#include "kelVis/Viewer.h"
#include "pluginapi/DefinePopupMenuListener.h"
#include "pluginapi/WhatWasClicked.h"
#include "pluginserver/qthost/PluginDrawable.h"
#include "pluginserver/qthost/PluginMouseManipulator.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"

namespace Orvane { namespace Gui {

namespace keys = MainWindowSettings;

namespace {

/// The kinds of entity the dynamic-selection picker picks (kelData::ObjectType bits).
const int DYNAMIC_SELECTION_PICK_MASK = 0xA21;

/// Heads the context menu of a picked entity with its name; asked last, it says an entity was
/// clicked when the picker holds one. Any right click first hides the hover balloon.
class RightClickMenuListener : public Lintra::Extensions::DefinePopupMenuListener
{
public:
  RightClickMenuListener(kelVis::Picker& picker, kelUtil::PlatformPopupManipulator& balloon)
    : picker_(&picker), balloon_(balloon)
  {
  }

  // The click position is not used: the entity is the one the picker holds at this moment. The
  // result is newly allocated and the listener keeps no pointer to it; null means that no entity
  // is picked.
  Lintra::Extensions::WhatWasClicked* identifyClick(osgViewer::View*, int, int) override
  {
    balloon_.clear();
    kelVis::EntityNode* entity = pickedEntity_();
    if (!entity)
      return nullptr;
    auto* clicked = new Lintra::Extensions::WhatWasClicked;
    clicked->type = Lintra::Extensions::CLICKED_ENTITY;
    clicked->properties[Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID] = QVariant::fromValue<quint64>(entity->getId());
    return clicked;
  }

  void addToMenu(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu) override
  {
    if (clicked.type != Lintra::Extensions::CLICKED_ENTITY ||
        !clicked.properties.contains(Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID))
      return;
    kelVis::EntityNode* entity = pickedEntity_();
    if (!entity)
      return;
    // One action serves all menus: it is made for the first entity menu and afterwards just gets
    // the new entity's name.
    if (!title_)
    {
      // Disabled, so that it reads as the menu's heading.
      title_ = std::make_unique<QAction>(QString(), nullptr);
      title_->setEnabled(false);
    }
    title_->setText(QString::fromStdString(entity->getEntityName()));
    menu.insertMenuAction(nullptr, 0, title_.get());
    menu.insertMenuSeparator(nullptr, 10);
  }

private:
  kelVis::EntityNode* pickedEntity_() const
  {
    osg::ref_ptr<kelVis::Picker> picker;
    return picker_.lock(picker) ? picker->pickedEntity() : nullptr;
  }

  // Does not keep the picker alive; once the picker is gone, lock fails and pickedEntity_ gives
  // null, as if nothing were picked.
  osg::observer_ptr<kelVis::Picker> picker_;
  kelUtil::PlatformPopupManipulator& balloon_;
  std::unique_ptr<QAction> title_;
};

/// Opens the entity menu where a hooked entity was right-clicked.
class HookRightClickObserver : public Extensions::HookManager::HookRightClickObserver
{
public:
  explicit HookRightClickObserver(Lintra::Extensions::ViewMenuPopupManipulator& menus) : menus_(menus) {}
  void hookRightClick(uint64_t entityId, int x, int y) override { menus_.popupMenuForEntity(entityId, x, y); }

private:
  Lintra::Extensions::ViewMenuPopupManipulator& menus_;
};

}

MainViewScene::MainViewScene(kelUtil::MouseDispatcher& mouse,
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> menus)
  : mouse_(mouse),
    menus_(std::move(menus))
{
}

// Defaulted here and not in the header, because the unique_ptr members need the complete types
// that the header only declares.
MainViewScene::~MainViewScene() = default;

void MainViewScene::createStatsTimers(kelVis::View& mainView)
{
  dataStoreTimer_ = std::make_unique<kelVis::StatsTimer>(&mainView, "DStore");
  preDrawTimer_ = std::make_unique<kelVis::StatsTimer>(&mainView, "API Pre");
  callbackTimer_ = std::make_unique<kelVis::StatsTimer>(&mainView, "API CB");
}

void MainViewScene::createPicker(kelVis::Viewer& viewer, const kelQt::SettingsModel& settings)
{
  kelVis::ScenarioManager* scenarioManager = viewer.getSceneManager()->getScenarioManager();
  // 0 gives the IntersectPicker and any other number, such as 1, the DynamicSelectionPicker. The
  // algorithm is read only here, so a change of the setting does not replace a picker already
  // made.
  if (settings.value(keys::PICKING_ALGORITHM).toInt() != 0)
    picker_ = new kelUtil::DynamicSelectionPicker(&viewer, scenarioManager, DYNAMIC_SELECTION_PICK_MASK,
      settings.value(keys::DYNAMIC_SELECTION_DISTANCE).toInt());
  else
    picker_ = new kelVis::IntersectPicker(&viewer, scenarioManager);
  highlightShader_ = std::make_unique<kelVis::PickerHighlightShader>(scenarioManager->getOrCreateStateSet());
  highlightShader_->installShaderProgram(false);
}

void MainViewScene::createHud(kelVis::View& mainView, PIServer::PluginServerQt* server,
  kelUtil::HudPositionEditor& editor)
{
  hudView_ = new kelVis::View;
  hudView_->setName("Super HUD");
  hudView_->setUpViewAsHUD(&mainView);
  osg::StateSet* state = hudView_->getCamera()->getOrCreateStateSet();
  kelVis::setLighting(state, osg::StateAttribute::OFF);
  // Without the depth test, draw order alone decides what covers what for everything that inherits
  // this state; nothing is hidden by its distance.
  state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
  mainView.getViewManager()->addView(hudView_.get());

  // Plug-ins draw with their own OpenGL calls in the HUD; HUD windows are moved there with the mouse.
  pluginDrawable_ = new PIServer::PluginDrawable;
  pluginDrawable_->setPluginServer(server);
  pluginDrawable_->setStatsTimerView(&mainView);
  // A raw pointer is enough until addChild: from then on the HUD camera holds the reference that
  // keeps the geode alive.
  auto* geode = new osg::Geode;
  geode->setName("Plug-in Drawing");
  geode->addDrawable(pluginDrawable_.get());
  osg::Camera* hud = hudView_->getOrCreateHUD();
  hud->addChild(geode);
  editor.bindAll(*hud, mouse_, -100);
}

void MainViewScene::createMouseHandling(kelVis::SceneManager& scene, kelQt::SettingsModel& settings,
  QToolButton& hoverButton, kelQt::ActionRegistry& registry)
{
  // The balloon comes first because the listener below takes a reference to its manipulator. Both
  // picker_ and hudView_ are dereferenced here and must have been built.
  hoverBalloon_ = std::make_unique<HoverModeBalloon>(&settings, &hoverButton, *picker_, *hudView_, registry);
  rightClickListener_ = std::make_shared<RightClickMenuListener>(*picker_, *hoverBalloon_->popupManipulator());
  menus_->addDefinePopupListener(rightClickListener_, 10000);
  mousePositionManipulator_ = std::make_shared<kelUtil::MousePositionManipulator>(
    scene.getMapNode(), scene.getOrCreateAttachPoint("Map Callbacks"));
  mousePositionManipulator_->setTerrainResolution(settings.value(keys::ALTITUDE_QUERY_RESOLUTION).toDouble());
  mouse_.addManipulator(-10, mousePositionManipulator_);
  mouse_.addManipulator(10, menus_);
  mouse_.addManipulator(10, hoverBalloon_->popupManipulator());
}

void MainViewScene::watchHookClicks(Extensions::HookManager& hooks)
{
  // Kept as a member so that detachMenus can give the hook manager the same object to remove. The
  // observer refers to the menus, which this class holds a share of.
  hookRightClickObserver_ = std::make_shared<HookRightClickObserver>(*menus_);
  hooks.registerRightClickObserver(hookRightClickObserver_);
}

void MainViewScene::setPluginServer(PIServer::PluginServerQt* server)
{
  // The previous manipulator leaves the dispatcher first, so at most one plug-in server gets the
  // mouse through this object, however often the server changes.
  if (pluginMouseManipulator_)
    mouse_.removeManipulator(pluginMouseManipulator_);
  pluginMouseManipulator_.reset();
  if (!server)
    return;
  pluginMouseManipulator_ = std::make_shared<PIServer::PluginMouseManipulator>(server);
  mouse_.addManipulator(0, pluginMouseManipulator_);
  // Before createHud there is no drawable to tell; createHud is given its server directly.
  if (pluginDrawable_)
    pluginDrawable_->setPluginServer(server);
}

// The null checks let this run when set-up stopped before createMouseHandling or watchHookClicks.
// The hooks passed in should be the manager given to watchHookClicks, since the observer was
// registered there.
void MainViewScene::detachMenus(Extensions::HookManager* hooks)
{
  // The listener names the balloon's manipulator: it leaves the menus before the balloon goes.
  if (rightClickListener_)
    menus_->removeDefinePopupListener(rightClickListener_);
  hoverBalloon_.reset();
  if (hooks && hookRightClickObserver_)
    hooks->removeRightClickObserver(hookRightClickObserver_);
}

void MainViewScene::applySettings(const kelQt::SettingsModel& settings)
{
  if (mousePositionManipulator_)
    mousePositionManipulator_->setTerrainResolution(settings.value(keys::ALTITUDE_QUERY_RESOLUTION).toDouble());
  if (highlightShader_)
    highlightShader_->setEnabled(settings.value(keys::HIGHLIGHT).toBool());
  // The range belongs to the DynamicSelectionPicker. For an IntersectPicker, or before
  // createPicker, the cast gives null and the distance is not applied.
  if (auto* dynamicPicker = dynamic_cast<kelUtil::DynamicSelectionPicker*>(picker_.get()))
    dynamicPicker->setRange(settings.value(keys::DYNAMIC_SELECTION_DISTANCE).toInt());
}

kelVis::Picker* MainViewScene::picker() const
{
  return picker_.get();
}

kelVis::PickerHighlightShader* MainViewScene::highlightShader() const
{
  return highlightShader_.get();
}

kelVis::View* MainViewScene::hudView() const
{
  return hudView_.get();
}

std::shared_ptr<kelUtil::MousePositionManipulator> MainViewScene::mousePositionManipulator() const
{
  return mousePositionManipulator_;
}

// Like the two getters below, this needs createStatsTimers to have run, because it dereferences
// the pointer; the getters above return null for what is not built yet.
kelVis::StatsTimer& MainViewScene::dataStoreTimer() const
{
  return *dataStoreTimer_;
}

kelVis::StatsTimer& MainViewScene::preDrawTimer() const
{
  return *preDrawTimer_;
}

kelVis::StatsTimer& MainViewScene::callbackTimer() const
{
  return *callbackTimer_;
}

} }
