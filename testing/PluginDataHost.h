#pragma once

// The host's real scenario data for the tests of code that plug-ins compile in: the plug-in
// server's dispatcher in front of the data API over a memory store, serving the test program's copy
// of the client library while it lives, in a scratch home of its own. Header-only; the program links
// pluginServerDataApi and pluginServerDispatchTesting.

#include <memory>
#include "kelData/LinearInterpolator.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginserver/dataapi/DataApiSettings.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/dispatch/NullZaDezuri.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/dispatch/test/DispatchingPluginServer.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/ScratchHome.h"

namespace kelTest
{

/// The data API over a memory store (see PIServerTest::DataApiFixture), reached by the client calls
/// through the dispatching server Server. The store interpolates between points linearly, as the main
/// program's scenario does. The server writes its plug-in registry into the host's scratch home, which is the
/// home and the temporary directory of the test and of the children it starts while the host lives.
template <typename Server>
class PluginDataHostOver : public PIServerTest::DataApiFixture
{
public:
  PluginDataHostOver()
  {
    store.setInterpolator(&interpolator);
    store.enableInterpolation(true);
    // The context shares the data API without owning it.
    context.setDoVeri(std::shared_ptr<PIServer::DoVeriApi>(&api, [](PIServer::DoVeriApi*) {}));
    dispatcher.serve(context, plugin);
  }
  ~PluginDataHostOver() { store.setInterpolator(nullptr); }

  PluginDataHostOver(const PluginDataHostOver&) = delete;
  PluginDataHostOver& operator=(const PluginDataHostOver&) = delete;

  kelData::LinearInterpolator interpolator;
  /// Made before the server, which writes its registry there, and removed after it.
  ScratchHome home;
  Server dispatcher;
  PIServer::PluginApiContext context{&dispatcher};
  PluginClientData plugin{"plugin.so"};
};

using PluginDataHost = PluginDataHostOver<PIServerTest::DispatchingPluginServer>;

/// The user's settings as the data API reads them, "Scenario/Generate Orientation" as given and the other two at
/// their defaults: bound by a host's `api.setSettings`, which they must outlive.
class DataSettings : public PIServer::DataApiSettings
{
public:
  explicit DataSettings(bool generateOrientation) : generateOrientation_(generateOrientation) {}
  bool generateOrientation() const override { return generateOrientation_; }
  bool rejectNaN() const override { return false; }
  bool rejectDuplicateData() const override { return true; }

private:
  const bool generateOrientation_;
};

/// Common services that answer only which program hosts the plug-in: the main program, in which plug-ins
/// handle projectors and custom renderings (`context.setZaDezuri` of a host).
class MainProgramIdentity : public PIServer::NullZaDezuri
{
public:
  int getApplicationID() override { return ZADezuri::PI_APPLICATIONHOST_ORVANE10; }
};

}
