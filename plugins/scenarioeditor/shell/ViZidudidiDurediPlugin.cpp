/*
 * Ties the editor to the host's plug-in life cycle. StartUp builds the shared objects, the
 * context-menu observer and the menu item; the window itself is built on first use and then kept.
 * Host events and mouse events are passed on to the window while it exists, and right clicks go
 * through the observer to the action manager. The clock mode decides whether the menu item is
 * enabled. Close takes everything down in an order that follows the pointers between the objects.
 */
#include "plugins/scenarioeditor/shell/ViZidudidiDurediPlugin.h"

#include <QMainWindow>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIMenu.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "plugins/common/pluginutils/qt/QtApplicationProxy.h"
#include "plugins/common/pluginutils/qt/ResourceIcon.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/DialogActions.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "utils/system/Version.h"

namespace QtSep
{

ViZidudidiDurediPlugin::ViZidudidiDurediPlugin() = default;

ViZidudidiDurediPlugin::~ViZidudidiDurediPlugin() = default;

std::string ViZidudidiDurediPlugin::Name()
{
  return "ScenarioEditor_Plugin";
}

int ViZidudidiDurediPlugin::Callback()
{
  return 0;
}

int ViZidudidiDurediPlugin::Close()
{
  // Tearing down the window may make the host send events; the flag makes listenToEvents drop them
  // while members are half gone.
  closing_ = true;
  // The host holds a raw pointer to the observer, so it must let go before the observer is
  // deleted.
  PIORVANE::removeContextMenuCallback(rightClickObserver_.get());
  rightClickObserver_.reset();
  // The window was built with a reference to the action manager, so it goes first. The manager in
  // turn holds dialog actions that were given the raw factory pointer, so it goes before the
  // factory. The proxy, which supplied the main window to both, goes last.
  mainDialog_.reset();
  actionManager_.reset();
  dialogFactory_.reset();
  applicationProxy_.reset();
  closing_ = false;
  return 0;
}

void ViZidudidiDurediPlugin::listenToEvents(PIApplicationEvents_t event, void* eventData)
{
  if (closing_)
    return;
  switch (event)
  {
  case PI_APPEVENT_LOADFILE:
  case PI_APPEVENT_CLOSEFILE:
  case PI_APPEVENT_LIVETOFILE:
    // Availability is refreshed before the window hears of the event; the break then leads to the
    // forwarding below.
    updateDialogAvailable_();
    break;
  case PI_APPEVENT_TOLIVE:
    // The window is rebuilt the next time it is opened.
    updateDialogAvailable_();
    // Returns without forwarding, as there is no window left to receive the event.
    mainDialog_.reset();
    return;
  default:
    break;
  }
  if (mainDialog_)
    mainDialog_->listenToEvents(event, eventData);
}

int ViZidudidiDurediPlugin::handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event)
{
  // Without a window nothing can consume the event, which 0 reports.
  return mainDialog_ ? mainDialog_->handleMouseEvent(type, event) : 0;
}

bool ViZidudidiDurediPlugin::LoadInORVANE()
{
  return false;
}

bool ViZidudidiDurediPlugin::LoadInLintra()
{
  return false;
}

std::string ViZidudidiDurediPlugin::Description() const
{
  return "Adds right-click platform editing to supported ORVANE windows like Data Browser.";
}

std::string ViZidudidiDurediPlugin::Author() const
{
  return KVS::companyName();
}

std::string ViZidudidiDurediPlugin::Version() const
{
  return KVS::compileSWVersionDateTime();
}

std::string ViZidudidiDurediPlugin::URL() const
{
  return KVS::companyInfo();
}

std::string ViZidudidiDurediPlugin::ContactInfo() const
{
  return KVS::companyContact();
}

bool ViZidudidiDurediPlugin::LoadInORVANE10()
{
  return true;
}

int ViZidudidiDurediPlugin::ConfigureCommandLine(PIApp::CommandLineRegistration&) const
{
  return 0;
}

int ViZidudidiDurediPlugin::StartUp(const PIApp::CommandLineArguments&)
{
  // Outside the 10 series nothing is built. updateDialogAvailable_ and menuRequested_ check for
  // the missing objects and do nothing.
  if (!PIORVANE::runningInORVANE10())
    return 1;
  // The proxy comes first because the action manager needs its main window.
  applicationProxy_ = std::make_unique<PluginUtils::QtApplicationProxy>();
  actionManager_ = std::make_unique<ActionManager>(applicationProxy_->mainWindow(), nullptr);
  addActions_(*actionManager_);
  // Must exist before the dialog actions, which receive it as a raw pointer.
  dialogFactory_ = std::make_unique<GetOrCreateDialogCallback>(this);
  actionManager_->addDialogAction(std::make_shared<DialogActions>(dialogFactory_.get()));
  rightClickObserver_ = std::make_unique<RightClickObserver>(this);
  PIORVANE::registerContextMenuCallback(rightClickObserver_.get());
  menuItem_ = new PIGUI::PIMenuItem(nullptr, MENU_ITEM_TEXT,
    CustomCallbackFunctor<ViZidudidiDurediPlugin>::create(this, &ViZidudidiDurediPlugin::onCmdShowDialog));
  PluginUtils::setMenuItemIcon(*menuItem_, ":/ViZidudidiDuredi/images/Edit.png");
  // Sets the menu item's first state from the current clock mode, without waiting for a file
  // event.
  updateDialogAvailable_();
  return 0;
}

bool ViZidudidiDurediPlugin::LoadInLintra10()
{
  return false;
}

MainDialog* ViZidudidiDurediPlugin::getOrCreateDialog_()
{
  if (!mainDialog_)
  {
    // Needs the action manager and proxy from StartUp. The lambda captures this plug-in, so the
    // window must not outlive it.
    mainDialog_ = std::make_unique<MainDialog>(*actionManager_, applicationProxy_->mainWindow(),
      [this](QObject* parent) { return createEntityModel_(parent); });
    // Tabs are added once per window; a window rebuilt after the switch to live mode gets a new
    // set.
    addTabs_(*mainDialog_);
  }
  return mainDialog_.get();
}

void ViZidudidiDurediPlugin::updateDialogAvailable_()
{
  // Does nothing until StartUp has made both objects, or after Close has deleted the manager.
  if (!menuItem_ || !actionManager_)
    return;
  const DOVeri::PIClockMode_t mode = DOVeri::clockGetMode();
  // Only the step and real-time modes allow editing; any other mode disables the menu item.
  const bool available = mode == DOVeri::PI_CLOCKMODE_STEP || mode == DOVeri::PI_CLOCKMODE_REALTIME;
  menuItem_->setEnabled(available);
  // Dialog actions also need an existing window: in step mode before the first opening, the menu
  // item is enabled but these actions are not.
  actionManager_->setEnableDialogActions(available && mainDialog_ != nullptr);
}

long ViZidudidiDurediPlugin::onCmdShowDialog(PIObject*, void*)
{
  // The editor works on an existing scenario: without one, the user makes one first.
  if (!DOVeri::isScenarioInitialized() && createScenario_(applicationProxy_->mainWindow()))
    return 1;
  // Reached when a scenario already exists, in which case createScenario_ is not called, or when
  // that call returned zero. A non-zero result ends the command without a window.
  getOrCreateDialog_()->show();
  return 1;
}

void ViZidudidiDurediPlugin::menuRequested_(PIORVANE::WhatWasClicked clicked, const std::vector<uint64_t>& ids,
  PIORVANE::ContextMenu* menu)
{
  if (actionManager_)
    actionManager_->menuRequested(clicked, ids, menu);
}

void ViZidudidiDurediPlugin::RightClickObserver::menuRequested(PIORVANE::WhatWasClicked clicked, DOVeri::UniqueID_t id,
  PIORVANE::ContextMenu* menu)
{
  // Ignores clicks on anything but an entity, and clicks with no scenario to edit.
  if (clicked != PIORVANE::CLICKED_ENTITY || id == 0 || !DOVeri::isScenarioInitialized())
    return;
  const DOVeri::PIClockMode_t mode = DOVeri::clockGetMode();
  // The same two modes as in updateDialogAvailable_; the two checks must be changed together.
  if (mode != DOVeri::PI_CLOCKMODE_STEP && mode != DOVeri::PI_CLOCKMODE_REALTIME)
    return;
  PIORVANE::ContextMenu* submenu = PIORVANE::addContextMenuSubMenu(menu, SCENE_SUBMENU_NAME, SCENE_SUBMENU_WEIGHT);
  // The single id is passed on as a one-element list under the kind used for lists, so a click in
  // the scene takes the same path as a list selection, but fills the submenu.
  plugin_->menuRequested_(PIORVANE::CLICKED_GUI_ENTITIES, {id}, submenu);
}

void ViZidudidiDurediPlugin::RightClickObserver::menuRequested(PIORVANE::WhatWasClicked clicked,
  const std::vector<DOVeri::UniqueID_t>& ids, const std::map<std::string, std::string>&, PIORVANE::ContextMenu* menu)
{
  // This form already carries a list, so it goes on unchanged and fills the host's menu directly,
  // without a submenu.
  plugin_->menuRequested_(clicked, ids, menu);
}

}
