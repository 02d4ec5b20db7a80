/*
 * Adds a picture-taking tool to the host application. StartUp creates the one engine that takes
 * the pictures, the menu entry and the named service; the refresh callbacks then feed the engine
 * the time and the picture size. The window, FOX or Qt depending on the host, is made when first
 * shown and works on the same engine through a plain pointer. Calls on the service end in private
 * methods of the plug-in, which pass them to the engine, to whichever window exists, or to both.
 * Close withdraws the service before it destroys anything the service could reach.
 */
#include "plugins/snapshot/PixLoader.h"

#include <algorithm>
#include <vector>

#include "pluginapi/DOVeriClock.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PICommandLine.h"
#include "pluginapi/PIIcon.h"
#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PILintraTabs.h"
#include "pluginapi/PIMenu.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ZADezuriActions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/common/pluginutils/qt/QtApplicationProxy.h"
#include "plugins/snapshot/PixWindow.h"
#include "plugins/snapshot/SnapShot.h"
#include "plugins/snapshot/qt/QtSnapShotWindow.h"
#include "plugins/snapshot/SnapshotImages.h"
#include "utils/system/Version.h"

namespace {

const char ACTION_GROUP[] = "SnapShotPlugin";
const char TAKE_SNAPSHOT[] = "Take Snapshot";

}

/// The service's interface: each operation goes to the plug-in's setter of the same name.
class PixLoader::SnapShotService : public PluginClient::Interfaces::SnapShotInterface
{
public:
  explicit SnapShotService(PixLoader* loader) : loader_(loader) {}

  void setDirectory(const std::string& directory) override { loader_->setDirectory_(directory); }
  void setFileType(FileType type) override
  {
    // Every type other than FILE_PNG selects the JPG extension.
    loader_->setFileExtension_(type == FILE_PNG ? SnapShotPlugin::SnapShot::EXT_PNG : SnapShotPlugin::SnapShot::EXT_JPG);
  }
  void setFilename(const std::string& pattern) override { loader_->setFilename_(pattern); }
  void setUseScenarioTime(bool use) override { loader_->setUseScenarioTime_(use); }
  void setTimerIntervalSeconds(int seconds) override { loader_->setInterval_(seconds); }
  void takeSnapShot() override { loader_->takeSnapShot_(); }
  void takeSnapShot(const std::string& name, bool useScenarioTime) override
  {
    loader_->takeSnapShot_(name, useScenarioTime);
  }
  void startSnapShotTimer() override { loader_->startTimer_(); }
  void stopSnapShotTimer() override { loader_->stopTimer_(); }
  int setPlotTabActive(const std::string& tab, bool active) override { return loader_->setPlotTabActive_(tab, active); }
  int setSaveCurrentPlotTab(bool save) override { return loader_->setSaveCurrentPlotTab_(save); }

private:
  // Not owned. The loader owns the server, which holds this service, so the pointer stays valid as
  // long as the service lives.
  PixLoader* loader_;
};

/// The named service "orvaneid/PluginClient/SnapShotService/2.0".
class PixLoader::SnapShotServer : public ZADezuri::Service
{
public:
  explicit SnapShotServer(PixLoader* loader) : service_(loader) {}
  // The interface is a member of the server, so callers may use the pointer only while the server
  // exists.
  ZADezuri::BindableInterface* getInterface() override { return &service_; }
  std::string getName() const override { return PluginClient::Interfaces::SNAPSHOT_SERVICE; }

private:
  SnapShotService service_;
};

PixLoader::PixLoader() = default;

// Defined here because server_ owns a class whose full definition is above, and deleting it needs
// that definition.
PixLoader::~PixLoader() = default;

std::string PixLoader::Name()
{
  return "Snapshot_Tool";
}

int PixLoader::Callback()
{
  // There is no engine before StartUp has succeeded or after Close, hence this test here and in
  // the other entry points.
  if (engine_)
    engine_->idle();
  return 0;
}

int PixLoader::StartUp(const PIApp::CommandLineArguments& args)
{
  // A failure stops start-up before anything is created, so there is no engine, menu entry or
  // service.
  if (ZADezuri::registerFoxVersion(1, 6) != 0)
    return 1;
  inOrvane10_ = PIORVANE::runningInORVANE10();
  inLintra10_ = PILintra::runningInLintra10();
  engine_ = std::make_unique<SnapShotPlugin::SnapShot>();
  std::vector<std::string> tabs;
  // The tabs found at start-up are all switched on for capture; setPlotTabActive_ changes them one
  // at a time later.
  if (PILintra::getTabNames(&tabs) != 0)
    for (const std::string& tab : tabs)
      engine_->setPlotTabActive(tab, true);
  const std::string out = args.getParameter("out");
  // Without the parameter the engine keeps the file name settings it was built with.
  if (!out.empty())
    engine_->setFullPathFileName(out);
  auto* menuIcon = new PIGUI::PIIcon;
  menuIcon->loadPNGByArray(SnapshotImages::camera, false);
  // The menu entry and the named action share this one call-back, so both open the same window.
  auto* show = CustomCallbackFunctor<PixLoader>::create(this, &PixLoader::onCmdShowDialog);
  (new PIGUI::PIMenuItem(nullptr, "Snapshot Tool...", show))->setIcon(menuIcon);
  ZADezuri::createAction(ACTION_GROUP, "Show Snapshot Tool", show);
  if (inQtHost_())
  {
    // onCmdShowDialog takes the Qt window's parent from this proxy without testing it, so it has
    // to exist before the window can be asked for.
    applicationProxy_ = std::make_unique<PluginUtils::QtApplicationProxy>();
    auto* icon = new PIGUI::PIIcon;
    icon->loadPNGByArray(SnapshotImages::camera, false);
    auto* take = CustomCallbackFunctor<PixLoader>::create(this, &PixLoader::onCmdTakeSnapshot);
    new PIGUI::PIToolbarButton("Snapshot", icon, take);
    // An action of that name that exists already keeps its own call-back and keys.
    if (!ZADezuri::doesActionExist(TAKE_SNAPSHOT) && ZADezuri::createAction(ACTION_GROUP, TAKE_SNAPSHOT, take) == 0)
      ZADezuri::initializeHotKey(TAKE_SNAPSHOT, ZADezuri::parseAccelerator("Ctl+Shift+S"));
  }
  // Registered last, so that a client finding the service meets a loader whose engine is ready.
  server_ = std::make_unique<SnapShotServer>(this);
  server_->registerSelf();
  return 0;
}

int PixLoader::Close()
{
  // The order matters. The service goes first so that no client call reaches a half-closed loader,
  // then the windows, which hold a plain pointer to the engine, then the engine. The proxy goes
  // last because it supplied the Qt window's parent. After a failed StartUp the pointers are null
  // and this does nothing.
  if (server_)
    server_->unregisterSelf();
  server_.reset();
  foxWindow_.reset();
  window_.reset();
  engine_.reset();
  applicationProxy_.reset();
  return 0;
}

void PixLoader::updateEngine_(int width, int height)
{
  if (engine_)
    engine_->updateToTime(DOVeri::clockGetTime(), width, height);
}

void PixLoader::drawOnRefresh(int width, int height)
{
  // This and preDrawOnRefresh test opposite conditions, so just one of them updates the engine in
  // a given host: after drawing under Qt, before drawing otherwise. Changing one test alone would
  // update it twice or not at all.
  if (inQtHost_())
    updateEngine_(width, height);
}

void PixLoader::preDrawOnRefresh(int width, int height)
{
  if (!inQtHost_())
    updateEngine_(width, height);
}

// Of the hosts asked about in these methods, the plug-in accepts Lintra, ORVANE 10 and Lintra 10.
bool PixLoader::LoadInORVANE()
{
  return false;
}

bool PixLoader::LoadInLintra()
{
  return true;
}

bool PixLoader::LoadInKestro()
{
  return false;
}

bool PixLoader::LoadInPellam()
{
  return false;
}

std::string PixLoader::Description() const
{
  return "Take pictures of the application window.  In Lintra-2D, will also capture all currently open tabs.";
}

std::string PixLoader::Author() const
{
  return KVS::companyName();
}

std::string PixLoader::Version() const
{
  return KVS::compileSWVersionDateTime();
}

std::string PixLoader::URL() const
{
  return KVS::companyInfo();
}

std::string PixLoader::ContactInfo() const
{
  return KVS::companyContact();
}

bool PixLoader::LoadInORVANE10()
{
  return true;
}

bool PixLoader::LoadInLintra10()
{
  return true;
}

int PixLoader::ConfigureCommandLine(PIApp::CommandLineRegistration& registration) const
{
  registration.registerParameter(
    "out", "Set output path for saved images, e.g. \"./images-%COMP%.jpg\". Must end in png or jpg.");
  return 0;
}

long PixLoader::onCmdShowDialog(PIObject*, void*)
{
  if (!inQtHost_())
  {
    // The window is built on the first request and kept until Close, so showing it again brings
    // back the same one.
    if (!foxWindow_)
    {
      foxWindow_ = std::make_unique<PixWindow>(static_cast<FX::FXApp*>(ZADezuri::getApplication()));
      foxWindow_->setSnapShot(engine_.get());
    }
    // An id of 0 means that FOX has not yet created the window's system resources, which must
    // happen before show.
    if (!foxWindow_->id())
      foxWindow_->create();
    foxWindow_->show();
    return 1;
  }
  if (!window_)
  {
    window_ = std::make_unique<SnapShotPlugin::QtSnapShotWindow>(applicationProxy_->mainWindow());
    // The window gets a plain pointer and does not own the engine, so it must be destroyed first,
    // as Close does.
    window_->setSnapShot(engine_.get());
  }
  window_->show();
  return 1;
}

long PixLoader::onCmdTakeSnapshot(PIObject*, void*)
{
  // Works without a window, so the toolbar button and hot key can take a picture before the dialog
  // was ever opened.
  if (engine_)
    engine_->takeSnapShot();
  return 1;
}

void PixLoader::setDirectory_(const std::string& directory)
{
  // The engine takes the value whether or not a window exists; an open window is told as well so
  // that it shows the same setting. At most one of the two windows exists, since the host decides
  // which is made. The next four setters follow this pattern.
  if (engine_)
    engine_->setSaveDir(directory);
  if (foxWindow_)
    foxWindow_->setDirectory(directory.c_str());
  else if (window_)
    window_->setSaveDir(directory);
}

void PixLoader::setFileExtension_(const std::string& extension)
{
  if (engine_)
    engine_->setFileExtension(extension);
  if (foxWindow_)
    foxWindow_->setExtension(extension.c_str());
  else if (window_)
    window_->setFileExtension(extension);
}

void PixLoader::setFilename_(const std::string& pattern)
{
  if (engine_)
    engine_->setFilename(pattern);
  if (foxWindow_)
    foxWindow_->setFilename(pattern.c_str());
  else if (window_)
    window_->setFilename(pattern);
}

void PixLoader::setUseScenarioTime_(bool use)
{
  if (engine_)
    engine_->setUseScenarioTime(use);
  if (foxWindow_)
    foxWindow_->setUseScenarioTime(use);
  else if (window_)
    window_->setUseScenarioTime(use);
}

void PixLoader::setInterval_(int seconds)
{
  if (engine_)
    engine_->setInterval(seconds);
  if (foxWindow_)
    foxWindow_->setInterval(seconds);
  else if (window_)
    window_->setInterval(seconds);
}

void PixLoader::takeSnapShot_()
{
  if (engine_)
    engine_->takeSnapShot();
}

void PixLoader::takeSnapShot_(const std::string& fileName, bool useScenarioTime)
{
  if (engine_)
    engine_->takeSnapShot(fileName, useScenarioTime);
}

void PixLoader::startTimer_()
{
  // Through the window, so that its buttons follow.
  if (foxWindow_)
    foxWindow_->onCmdStartTimer(nullptr, 0, nullptr);
  else if (window_)
    window_->startTimer();
  else if (engine_)
    engine_->startTimer();
}

void PixLoader::stopTimer_()
{
  // Takes the same route as startTimer_, so a timer started through a window is also stopped
  // through it.
  if (foxWindow_)
    foxWindow_->onCmdStopTimer(nullptr, 0, nullptr);
  else if (window_)
    window_->stopTimer();
  else if (engine_)
    engine_->stopTimer();
}

int PixLoader::setSaveCurrentPlotTab_(bool save)
{
  // Returns 1 and changes nothing in the ORVANE hosts; any other host gets 0.
  if (PIORVANE::runningInORVANE() || PIORVANE::runningInORVANE10())
    return 1;
  // Unlike the setters above, this tells one receiver only: the window if there is one, else the
  // engine.
  if (foxWindow_)
    foxWindow_->setSaveCurrentPlotTab(save);
  else if (window_)
    window_->setSaveCurrentPlotTab(save);
  else if (engine_)
    engine_->setSaveCurrentPlotTab(save);
  return 0;
}

int PixLoader::setPlotTabActive_(const std::string& tab, bool active)
{
  if (PIORVANE::runningInORVANE() || PIORVANE::runningInORVANE10())
    return 1;
  std::vector<std::string> tabs;
  // The names are read afresh on each call, so a tab opened after start-up is accepted too. The
  // match is exact: a name that differs in case returns 1 and changes nothing, as does any name
  // when no tab is open.
  PILintra::getTabNames(&tabs);
  if (std::find(tabs.begin(), tabs.end(), tab) == tabs.end())
    return 1;
  if (foxWindow_)
    foxWindow_->setPlotTabActive(tab, active);
  else if (window_)
    window_->setPlotTabActive(tab, active);
  else if (engine_)
    engine_->setPlotTabActive(tab, active);
  return 0;
}
