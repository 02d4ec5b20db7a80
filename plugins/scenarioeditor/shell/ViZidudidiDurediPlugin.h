#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/PIApplication.h"
#include "pluginapi/PIORVANEContextMenu.h"
#include "plugins/scenarioeditor/shell/MainDialogFactory.h"

class PIObject;
class QObject;
class QWidget;

namespace PIGUI
{
class PIMenuItem;
}

namespace PluginUtils
{
class EntityTreeModel;
class QtApplicationProxy;
}

namespace QtSep
{

class ActionManager;
class MainDialog;

/**
 * The scenario editor's plug-in object. In the 10-series host its start-up builds the editor's actions,
 * registers the context-menu callback through which they add their entries to the host's context menus
 * of entities, and puts "Scenario Editor..." into the plug-in menu, which opens the editor window and
 * builds it on first use (after the new-scenario flow when there is no scenario); the dialog actions'
 * entries open the window on a tab. In any other host it builds nothing. Host events and mouse events go on to
 * the window. It answers the host's questions about itself. Everything arrives on the host's GUI thread.
 */
class ViZidudidiDurediPlugin : public PIApp::PIApplication_v1_24
{
public:
  ViZidudidiDurediPlugin();
  /// Close has released the members already.
  ~ViZidudidiDurediPlugin() override;

  std::string Name() override;
  int Callback() override;
  int Close() override;
  void listenToEvents(PIApplicationEvents_t event, void* eventData) override;
  int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event) override;
  bool LoadInORVANE() override;
  bool LoadInLintra() override;
  std::string Description() const override;
  std::string Author() const override;
  std::string Version() const override;
  std::string URL() const override;
  std::string ContactInfo() const override;
  bool LoadInORVANE10() override;
  int ConfigureCommandLine(PIApp::CommandLineRegistration& registration) const override;
  int StartUp(const PIApp::CommandLineArguments& args) override;
  bool LoadInLintra10() override;

  /// The action manager while the plug-in runs; null before StartUp and after Close.
  ActionManager* actionManager() const { return actionManager_.get(); }

protected:
  /// Adds the tool tabs to the editor window when it is built; the shell alone adds none.
  virtual void addTabs_(MainDialog&) {}
  /// Adds the actions of the editor's later parts to the manager when it is built.
  virtual void addActions_(ActionManager&) {}
  /// The model of the editor window's entity list, made with the window as parent; the plain entity model
  /// when this gives null.
  virtual PluginUtils::EntityTreeModel* createEntityModel_(QObject*) { return nullptr; }
  /// Runs the new-scenario flow over the parent; true when the user cancelled. The shell alone has no such
  /// flow, so without a scenario the window does not open.
  virtual bool createScenario_(QWidget*) { return true; }

private:
  /// The window for the dialog actions, built on first use.
  class GetOrCreateDialogCallback : public MainDialogFactory
  {
  public:
    explicit GetOrCreateDialogCallback(ViZidudidiDurediPlugin* plugin) : plugin_(plugin) {}
    MainDialog* getMainDialog() override { return plugin_->getOrCreateDialog_(); }

  private:
    ViZidudidiDurediPlugin* plugin_;
  };

  /// Passes the host's context-menu requests to the plug-in.
  class RightClickObserver : public PIORVANE::ContextMenuCallbackV2
  {
  public:
    explicit RightClickObserver(ViZidudidiDurediPlugin* plugin) : plugin_(plugin) {}
    /// A scene click on an entity offers its entries in the submenu "Scenario Editor"; other scene
    /// clicks add nothing.
    void menuRequested(PIORVANE::WhatWasClicked clicked, DOVeri::UniqueID_t id, PIORVANE::ContextMenu* menu) override;
    /// A click in a host entity list offers the entries in the menu itself.
    void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<DOVeri::UniqueID_t>& ids,
      const std::map<std::string, std::string>& properties, PIORVANE::ContextMenu* menu) override;

  private:
    ViZidudidiDurediPlugin* plugin_;
  };

  MainDialog* getOrCreateDialog_();
  void menuRequested_(PIORVANE::WhatWasClicked clicked, const std::vector<uint64_t>& ids, PIORVANE::ContextMenu* menu);
  /// Enables the menu item in step and real-time clock modes, and the dialog actions while the window exists.
  void updateDialogAvailable_();
  /// The menu item's callback: shows the editor window while a scenario exists.
  long onCmdShowDialog(PIObject* sender, void* data);

  // Close releases these in reverse order of declaration, as their destruction does.
  std::unique_ptr<PluginUtils::QtApplicationProxy> applicationProxy_;
  /// Outlives the dialog actions, which the action manager holds.
  std::unique_ptr<GetOrCreateDialogCallback> dialogFactory_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<MainDialog> mainDialog_;
  std::unique_ptr<RightClickObserver> rightClickObserver_;
  /// A proxy of a host widget, freed by the client library's widget clean-up.
  PIGUI::PIMenuItem* menuItem_ = nullptr;
  bool closing_ = false;
};

/// The plug-in menu's item: its label, an empty hot key and its status text.
inline constexpr char MENU_ITEM_TEXT[] = "Scenario Editor...\t\tOpens a window to edit scenario data.";
/// The submenu of a scene click on an entity and its weight in the host's menu.
inline constexpr char SCENE_SUBMENU_NAME[] = "Scenario Editor";
inline constexpr int SCENE_SUBMENU_WEIGHT = 750;

}
