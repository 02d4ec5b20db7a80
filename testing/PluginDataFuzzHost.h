#pragma once

// The host's real scenario data for fuzz targets of plug-in code: the plug-in server's dispatcher in front of
// the data API over a memory store, as in the main program, serving the fuzz target's copy of the client
// library while it lives. Header-only; the program links pluginServerDataApi.

#include <memory>
#include <string>
#include "kelData/LinearInterpolator.h"
#include "pluginapi/PIBase.h"
#include "pluginserver/dispatch/Demarshall.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/PluginDataHost.h"

namespace kelTest
{

/// Fresh scenario data of the main program (see PIServerTest::DataApiFixture), interpolated linearly as the
/// main program's scenario is, which the client library's calls reach while it lives.
class PluginDataFuzzHost : public Functor__
{
public:
  PluginDataFuzzHost()
  {
    data_.store.setInterpolator(&interpolator_);
    data_.store.enableInterpolation(true);
    // The context shares the data API without owning it.
    context_.setDoVeri(std::shared_ptr<PIServer::DoVeriApi>(&data_.api, [](PIServer::DoVeriApi*) {}));
    context_.setZaDezuri(std::make_shared<MainProgramIdentity>());
    PIBase::bindFunctionMap(this, &plugin_);
  }
  ~PluginDataFuzzHost() override
  {
    PIBase::bindFunctionMap(nullptr, nullptr);
    data_.store.setInterpolator(nullptr);
  }
  PluginDataFuzzHost(const PluginDataFuzzHost&) = delete;
  PluginDataFuzzHost& operator=(const PluginDataFuzzHost&) = delete;

  /// Whether the data API wrote a console line that holds the text.
  bool wroteLine(const std::string& text) const
  {
    for (const PIServerTest::ConsoleEntry& entry : data_.server.messages())
      if (entry.text.find(text) != std::string::npos)
        return true;
    return false;
  }

  void* operator()(void* context, PIServerFunctions_t code, void* record) override { return Call(context, code, record); }
  void* Call(void* context, PIServerFunctions_t code, void* record) override
  {
    // Codes the dispatcher does not know (the override stack query before every call) get no answer.
    bool handled = false;
    void* answer = dispatcher_.execute(static_cast<PluginClientData*>(context), code, record, &handled);
    return handled ? answer : nullptr;
  }

private:
  kelData::LinearInterpolator interpolator_;
  PIServerTest::DataApiFixture data_;
  PIServer::PluginApiContext context_{nullptr};
  PIServer::Demarshall dispatcher_{&context_};
  PluginClientData plugin_{"plugin.so"};

public:
  /// The data API and the scenario that the calls reach, as the tests' host offers them.
  PIServer::DoVeriImpl& api = data_.api;
  PIServerTest::FakeScenario& scenario = data_.scenario;
};

}
