#pragma once

// The host that plug-in code meets when it runs inside the test program: the Qt plug-in server with
// its dispatcher, the scenario data calls over a memory store, the common services with settings in
// a scratch home, and the geo-filter service, with this copy of the client library bound to the
// server as one plug-in. The application events that the data calls announce go to a listener the
// test sets, as the host hands them to a plug-in. When the host goes it frees what the server frees
// when it unloads a plug-in: the actions, menu entries and windows the plug-in made in the host, the
// proxies it was handed, then, through the client library's clean-up, the call-backs and the proxies
// the library kept itself. (The stop's notice to the host's services is not sent: the services a test
// put in may be gone by then.)

#include <functional>
#include <memory>
#include <string>
#include <QSettings>
#include "kelData/MemoryDataStore.h"
#include "pluginapi/FileDelegates.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/XPIEntryPoints.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dataapi/PluginEventAnnouncer.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/PiGuiImpl.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "pluginserver/server/PluginClientData.h"
#include "pluginserver/server/ServiceManager.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "utils/geofilters/GeoFilterInterface.h"

namespace PluginHostTest
{

/// Hands every announced application event to the listener, when one is set.
class EventRelay : public PIServer::PluginEventAnnouncer
{
public:
  int listenToEvents(PluginClientData*, PIApplicationEvents_t event, void* data) override
  {
    if (listener)
      listener(event, data);
    return 0;
  }

  std::function<void(PIApplicationEvents_t, void*)> listener;
};

/// The running host; the plug-in code under test is made after it and goes before it.
class PluginHost
{
public:
  PluginHost()
  {
    api.setPluginServer(&events);
    api.setScenario(&scenario);
    host.context->setDoVeri(std::shared_ptr<PIServer::DoVeriApi>(&api, [](PIServer::DoVeriApi*) {}));
    host.common->setSettings(&settings);
    host.server.initializeGeoFilters("");
    host.server.serviceManager().bindToService(nullptr, PluginClient::Interfaces::GEO_FILTER_SERVICE_NAME,
                                               &geoFilterAccess_);
    previousFunctionMap_ = g_FunctionMap;
    previousThis_ = g_This;
    PIBase::bindFunctionMap(host.server.executeApiFunctor(), &plugin);
  }

  ~PluginHost()
  {
    host.server.serviceManager().unbindClient(PluginClient::Interfaces::GEO_FILTER_SERVICE_NAME, &geoFilterAccess_);
    // The proxies' destructors still reach this server while they go.
    host.server.deletePluginObjects(&plugin);
    plugin.deleteAllGarbage();
    XPI::cleanUpPlugin();
    PIBase::bindFunctionMap(previousFunctionMap_, previousThis_);
  }

  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;

  /// Serves the host's widget calls, the plug-in registry among them, from the real widget services
  /// over the host's settings, in place of the stand-ins that only keep call-backs.
  void serveWidgetServices()
  {
    widgets->setSettings(&settings);
    host.context->setPiGui(widgets);
  }

  /// The geo-filter service as the host's own parts change it.
  UTILS::GeoFilterInterface& geoFilters() const { return *geoFilterAccess_.getInterface(); }
  /// The export delegate that plug-ins registered first for the extension ("asi"); null when none.
  ZADezuri::FileImportExportDelegate* exportDelegate(const std::string& extension) const
  {
    const auto entry = host.server.fileExportDelegateManager()->filterForExtension(QString::fromStdString(extension));
    return entry ? entry->delegate() : nullptr;
  }

  PIServerTest::QtHost host;
  PluginClientData plugin{"/plugins/underTest.so"};
  kelData::MemoryDataStore store;
  PIServerTest::FakeScenario scenario{store};
  EventRelay events;
  PIServer::DoVeriImpl api{store};
  QSettings settingsFile{QString::fromStdString(host.home.file("orvane.ini")), QSettings::IniFormat};
  kelQt::SettingsModel settings{nullptr, settingsFile};
  std::shared_ptr<PIServer::PiGuiImpl> widgets = std::make_shared<PIServer::PiGuiImpl>();

private:
  ZADezuri::BasicClient<UTILS::GeoFilterInterface> geoFilterAccess_;
  Functor__* previousFunctionMap_ = nullptr;
  void* previousThis_ = nullptr;
};

}
