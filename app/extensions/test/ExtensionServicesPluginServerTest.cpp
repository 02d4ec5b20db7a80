// What the service provider passes on to an attached plug-in server and to the data calls of its plug-in API:
// the file delegates, the file locator service over the installed file search, and the installed preference
// rules, callsign mapping, eye positions and datum conversion.

#include <gtest/gtest.h>
#include <fstream>
#include "pluginserver/dataapi/DiscnManager.h"
#include "app/extensions/ExtensionServices.h"
#include "app/extensions/NullFileSearchManager.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/NullPrefRulesManager.h"
#include "kelVis/NullEyePositionManager.h"
#include "kelVis/Registry.h"
#include "pluginapi/FileLocatorInterface.h"
#include "pluginapi/ServiceNames.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/ServiceManager.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ExtensionHost.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "utils/qt/NullDatumConvert.h"

namespace {

using Locator = PluginClient::Interfaces::FileLocatorInterface;
using Orvane::Gui::ExtensionServices;

/// A file search that finds every file under its own folder.
class FolderSearch : public Lintra::Extensions::NullFileSearchManager
{
public:
  explicit FolderSearch(std::string folder) : folder_(std::move(folder)) {}
  std::string findFile(const std::string& name, SearchFileType) override { return folder_ + "/" + name; }

private:
  std::string folder_;
};

/// A plug-in's client of the file locator service.
class LocatorClient : public ZADezuri::ServiceClient
{
public:
  void onServiceConnected(ZADezuri::BindableInterface* service) override
  {
    locator = dynamic_cast<Locator*>(service);
  }
  void onServiceDisconnected() override { locator = nullptr; }
  Locator* locator = nullptr;
};

class MyRules : public kelData::NullPrefRulesManager
{
};

class MyEyes : public kelVis::NullEyePositionManager
{
};

class MyDatums : public UTILS::NullDatumConvert
{
};

class Callsigns : public PIServer::DiscnManager
{
public:
  int loadDiscnFile(const std::string&) override { return 0; }
  uint64_t getId(const std::string&) override { return 12; }
};

/// A home and installation folder of the test's own.
class ScratchHome
{
public:
  ScratchHome()
  {
    environment_.set("ORVANE_HOME", directory_.path());
    environment_.set("ORVANE_DIR", directory_.path());
  }

private:
  kelTest::ScratchDirectory directory_;
  kelTest::EnvironmentGuard environment_;
};

/// The Qt plug-in server of the main program without toolkit windows, in a home of its own.
struct QtServer
{
  ScratchHome home;
  PIServer::PluginServerQt server{ZADezuri::PI_APPLICATIONHOST_ORVANE10, nullptr, 0, 100, nullptr, nullptr, nullptr,
    0, nullptr};
};

class ExtensionServicesPluginServerTest : public ::testing::Test
{
protected:
  ~ExtensionServicesPluginServerTest() override { kelVis::Registry::instance()->setFileSearch(nullptr); }

  /// Where the plug-in bound to the file locator finds the file; "unbound" without a locator.
  std::string located(const std::string& name) const
  {
    return client_.locator ? client_.locator->locate(Locator::FileLocatorInterface_GOG, name) : "unbound";
  }

  void bindLocatorClient()
  {
    qt_.server.serviceManager().bindToService(nullptr, PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME, &client_);
  }

  /// Gives the services a plug-in API whose data calls work on the fixture's store; those data calls.
  std::shared_ptr<PIServer::DoVeriImpl> attachDataCalls()
  {
    auto data = std::make_shared<PIServer::DoVeriImpl>(store_);
    api_ = std::make_shared<PIServer::PluginApiContext>(nullptr);
    api_->setDoVeri(data);
    services_.setPluginApi(api_);
    return data;
  }

  kelData::MemoryDataStore store_;
  QtServer qt_;
  kelTest::ScratchDirectory files_;
  LocatorClient client_;
  extensionTest::HostWindow window_;
  ExtensionServices services_{&window_, false};
  std::shared_ptr<PIServer::PluginApiContext> api_;
};

TEST_F(ExtensionServicesPluginServerTest, FileDelegatesAreThoseOfTheAttachedServer)
{
  services_.setPluginServer(&qt_.server);
  EXPECT_EQ(&qt_.server, services_.pluginServer());
  ASSERT_NE(nullptr, services_.fileExportDelegateManager());
  EXPECT_EQ(qt_.server.fileExportDelegateManager(), services_.fileExportDelegateManager());
  EXPECT_EQ(qt_.server.fileOpenDelegateManager(), services_.fileOpenDelegateManager());
  EXPECT_NE(services_.fileExportDelegateManager(), services_.fileOpenDelegateManager());
  services_.setPluginServer(nullptr);
  EXPECT_EQ(nullptr, services_.pluginServer());
  EXPECT_EQ(nullptr, services_.fileExportDelegateManager());
  EXPECT_EQ(nullptr, services_.fileOpenDelegateManager());
}

TEST_F(ExtensionServicesPluginServerTest, TheFileLocatorLivesWhileTheServerIsAttached)
{
  bindLocatorClient();
  EXPECT_EQ("unbound", located("a.gog"));
  services_.setPluginServer(&qt_.server);
  ASSERT_NE(nullptr, client_.locator);
  // Until a file search is installed, a file is found by its own name only.
  EXPECT_EQ("", located("a.gog"));
  const std::string existing = files_.path() + "/a.gog";
  std::ofstream(existing) << "start\nend\n";
  EXPECT_EQ(existing, located(existing));
  services_.setPluginServer(nullptr);
  EXPECT_EQ("unbound", located("a.gog"));
  {
    ExtensionServices second(&window_, false);
    second.setPluginServer(&qt_.server);
    EXPECT_EQ("", located("a.gog"));
  }
  // A provider that goes takes its locator with it.
  EXPECT_EQ("unbound", located("a.gog"));
  qt_.server.serviceManager().unbindClient(PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME, &client_);
}

TEST_F(ExtensionServicesPluginServerTest, TheLocatorFindsFilesThroughTheInstalledFileSearch)
{
  const auto early = std::make_shared<FolderSearch>("/early");
  services_.installFileSearch(early);
  EXPECT_EQ(early, kelVis::Registry::instance()->getFileSearch());
  bindLocatorClient();
  services_.setPluginServer(&qt_.server);
  EXPECT_EQ("/early/a.gog", located("a.gog"));
  const auto late = std::make_shared<FolderSearch>("/late");
  services_.installFileSearch(late);
  EXPECT_EQ("/late/a.gog", located("a.gog"));
  EXPECT_EQ(late, kelVis::Registry::instance()->getFileSearch());
  services_.installFileSearch(nullptr);
  EXPECT_EQ("", located("a.gog"));
  const std::string existing = files_.path() + "/a.gog";
  std::ofstream(existing) << "start\nend\n";
  EXPECT_EQ(existing, located(existing)) << "the plain search is back";
  services_.setPluginServer(nullptr);
  qt_.server.serviceManager().unbindClient(PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME, &client_);
}

TEST_F(ExtensionServicesPluginServerTest, InstalledRulesAndCallsignsReachTheDataCallsOfTheApplicationsApi)
{
  // With the default plug-in API there are no data calls to give them to.
  const auto earlyRules = std::make_shared<MyRules>();
  EXPECT_EQ(0, services_.installPrefRulesManager(earlyRules));
  EXPECT_EQ(0, services_.installDiscnManager(std::make_shared<Callsigns>()));
  EXPECT_EQ(earlyRules, services_.prefRulesManager());

  const auto data = attachDataCalls();
  // Setting the API hands over nothing that was installed before.
  EXPECT_EQ(nullptr, data->prefRulesManager());
  EXPECT_EQ(nullptr, data->discnManager());

  const auto rules = std::make_shared<MyRules>();
  services_.installPrefRulesManager(rules);
  EXPECT_EQ(rules.get(), data->prefRulesManager());
  const auto callsigns = std::make_shared<Callsigns>();
  EXPECT_EQ(1, services_.installDiscnManager(callsigns));
  EXPECT_EQ(callsigns.get(), data->discnManager());
  // An empty install hands over the fresh null default.
  services_.installPrefRulesManager(nullptr);
  services_.installDiscnManager(nullptr);
  EXPECT_EQ(services_.prefRulesManager().get(), data->prefRulesManager());
  EXPECT_EQ(services_.discnManager().get(), data->discnManager());
  EXPECT_NE(nullptr, data->discnManager());
  EXPECT_EQ(0u, data->discnManager()->getId("ALPHA"));

  services_.setPluginApi(nullptr);
  EXPECT_EQ(0, services_.installDiscnManager(callsigns));
  EXPECT_NE(callsigns.get(), data->discnManager());
}

TEST_F(ExtensionServicesPluginServerTest, InstalledEyePositionsAndDatumConversionReachTheDataCalls)
{
  EXPECT_EQ(0, services_.installEyePositionManager(std::make_shared<MyEyes>()));
  EXPECT_EQ(0, services_.installDatumConvert(std::make_shared<MyDatums>()));

  const auto data = attachDataCalls();
  EXPECT_EQ(nullptr, data->eyePositionManager());
  EXPECT_EQ(nullptr, data->datumConvert());

  const auto eyes = std::make_shared<MyEyes>();
  services_.installEyePositionManager(eyes);
  EXPECT_EQ(eyes, data->eyePositionManager());
  const auto datums = std::make_shared<MyDatums>();
  services_.installDatumConvert(datums);
  EXPECT_EQ(datums, data->datumConvert());
  // An empty install hands over the fresh null defaults.
  services_.installEyePositionManager(nullptr);
  services_.installDatumConvert(nullptr);
  EXPECT_EQ(services_.eyePositionManager(), data->eyePositionManager());
  EXPECT_NE(nullptr, data->eyePositionManager());
  EXPECT_EQ(services_.datumConvert(), data->datumConvert());
  EXPECT_NE(nullptr, data->datumConvert());

  services_.setPluginApi(nullptr);
  services_.installEyePositionManager(eyes);
  services_.installDatumConvert(datums);
  EXPECT_NE(eyes, data->eyePositionManager());
  EXPECT_NE(datums, data->datumConvert());
}

}
