#include "plugins/scenarioeditor/shell/ViZidudidiDurediPlugin.h"

#include <QMainWindow>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "plugins/common/pluginutils/qt/QtApplicationProxy.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "utils/Version.h"

namespace QtSep
{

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
  PIORVANE::removeContextMenuCallback(rightClickObserver_);
  delete rightClickObserver_;
  rightClickObserver_ = nullptr;
  delete actionManager_;
  actionManager_ = nullptr;
  delete applicationProxy_;
  applicationProxy_ = nullptr;
  return 0;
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
  if (!PIORVANE::runningInORVANE10())
    return 1;
  applicationProxy_ = new PluginUtils::QtApplicationProxy;
  actionManager_ = new ActionManager(applicationProxy_->mainWindow(), nullptr);
  rightClickObserver_ = new RightClickObserver(this);
  PIORVANE::registerContextMenuCallback(rightClickObserver_);
  return 0;
}

bool ViZidudidiDurediPlugin::LoadInLintra10()
{
  return false;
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
  if (clicked != PIORVANE::CLICKED_ENTITY || id == 0 || !DOVeri::isScenarioInitialized())
    return;
  const DOVeri::PIClockMode_t mode = DOVeri::clockGetMode();
  if (mode != DOVeri::PI_CLOCKMODE_STEP && mode != DOVeri::PI_CLOCKMODE_REALTIME)
    return;
  PIORVANE::ContextMenu* submenu = PIORVANE::addContextMenuSubMenu(menu, SCENE_SUBMENU_NAME, SCENE_SUBMENU_WEIGHT);
  plugin_->menuRequested_(PIORVANE::CLICKED_GUI_ENTITIES, {id}, submenu);
}

void ViZidudidiDurediPlugin::RightClickObserver::menuRequested(PIORVANE::WhatWasClicked clicked,
  const std::vector<DOVeri::UniqueID_t>& ids, const std::map<std::string, std::string>&, PIORVANE::ContextMenu* menu)
{
  plugin_->menuRequested_(clicked, ids, menu);
}

}
