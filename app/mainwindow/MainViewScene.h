#pragma once

#include <memory>
#include <osg/ref_ptr>
#include "app/extensions/HookManager.h"

class QToolButton;
namespace kelQt { class ActionRegistry; class SettingsModel; }
namespace kelUtil { class HudPositionEditor; class MouseDispatcher; class MousePositionManipulator; }
namespace kelVis { class Picker; class PickerHighlightShader; class SceneManager; class StatsTimer; class View; class Viewer; }
namespace Lintra { namespace Extensions { class DefinePopupMenuListener; class ViewMenuPopupManipulator; } }
namespace PIServer { class PluginDrawable; class PluginMouseManipulator; class PluginServerQt; }

namespace Orvane { namespace Gui {

class HoverModeBalloon;

/**
 * What the window sets up over the viewer's main view: the picker of the entity under the mouse, by
 * the picking algorithm of the settings, with the highlight of what it picks; the view drawn over the
 * main view, in which plug-ins draw and HUD windows are moved; where on the earth the mouse is; the
 * hover balloon and the context-menu listeners; the attached plug-in server's mouse handling; and the
 * stats timers of the frame's phases. Built in steps as the viewer is set up; what is not built yet is
 * null. GUI thread only.
 */
class MainViewScene
{
public:
  /// The main view's mouse handling and context menus (neither owned) outlive this object.
  MainViewScene(kelUtil::MouseDispatcher& mouse, std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> menus);
  ~MainViewScene();

  /// Makes the stats timers of the data store update, the plug-ins' pre-draw and their callbacks.
  void createStatsTimers(kelVis::View& mainView);
  /// Makes the picker by the settings' picking algorithm and installs the highlight of what it picks.
  void createPicker(kelVis::Viewer& viewer, const kelQt::SettingsModel& settings);
  /// Builds the view over the main view with the plug-ins' drawing (for the server, which may be
  /// null) and binds the HUD windows' editor to it.
  void createHud(kelVis::View& mainView, PIServer::PluginServerQt* server, kelUtil::HudPositionEditor& editor);
  /// Adds the hover balloon of the button, the context menu's entity heading and the mouse position
  /// over the scene's map to the mouse handling; needs the picker and the HUD.
  void createMouseHandling(kelVis::SceneManager& scene, kelQt::SettingsModel& settings, QToolButton& hoverButton,
    kelQt::ActionRegistry& registry);
  /// Opens the entity menu where a hooked entity was right-clicked.
  void watchHookClicks(Extensions::HookManager& hooks);
  /// Hands the main view's mouse and the plug-in drawing to the server's plug-ins; null takes the
  /// mouse away from a server about to go.
  void setPluginServer(PIServer::PluginServerQt* server);
  /// Takes the listeners out of the menus and the hooks (may be null) and removes the balloon, before
  /// what they name goes.
  void detachMenus(Extensions::HookManager* hooks);
  /// Applies the altitude query resolution, the highlight switch and the dynamic-selection range.
  void applySettings(const kelQt::SettingsModel& settings);

  kelVis::Picker* picker() const;
  kelVis::PickerHighlightShader* highlightShader() const;
  kelVis::View* hudView() const;
  std::shared_ptr<kelUtil::MousePositionManipulator> mousePositionManipulator() const;
  kelVis::StatsTimer& dataStoreTimer() const;
  kelVis::StatsTimer& preDrawTimer() const;
  kelVis::StatsTimer& callbackTimer() const;

private:
  kelUtil::MouseDispatcher& mouse_;
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> menus_;
  std::unique_ptr<kelVis::PickerHighlightShader> highlightShader_;
  osg::ref_ptr<kelVis::Picker> picker_;
  osg::ref_ptr<kelVis::View> hudView_;
  osg::ref_ptr<PIServer::PluginDrawable> pluginDrawable_;
  std::shared_ptr<kelUtil::MousePositionManipulator> mousePositionManipulator_;
  std::unique_ptr<HoverModeBalloon> hoverBalloon_;
  std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> rightClickListener_;
  std::shared_ptr<Extensions::HookManager::HookRightClickObserver> hookRightClickObserver_;
  std::shared_ptr<PIServer::PluginMouseManipulator> pluginMouseManipulator_;
  std::unique_ptr<kelVis::StatsTimer> dataStoreTimer_;
  std::unique_ptr<kelVis::StatsTimer> preDrawTimer_;
  std::unique_ptr<kelVis::StatsTimer> callbackTimer_;
};

} }
