// The client library's own calls of the override stack, time-outs and named
// services, answered by the real plug-in server through its function map.
#include <gtest/gtest.h>
#include <cstdint>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginapi/ZADezuriTimeouts.h"
#include "pluginserver/server/ServiceManager.h"
#include "pluginserver/server/test/RuntimeTestSupport.h"

using namespace PIServerTest;

namespace
{

/// A time-out call-back that counts its calls.
class CountingCallback : public FunctorTwoParams__
{
public:
  long operator()(PIObject* sender, void* data) override { return Call(sender, data); }
  long Call(PIObject*, void*) override { return ++calls; }
  int calls = 0;
};

// Binds the client library's static calls to a live server on behalf of one plug-in, so a test
// covers the whole path from client call to server state.
class ClientCalls : public testing::Test
{
protected:
  ClientCalls()
  {
    entries = attachConsole(server);
    plugin = new PluginClientData("/plugins/client.so");
    plugin->metaData().name = "Client";
    server.addPlugin(plugin);
    PIBase::bindFunctionMap(server.executeApiFunctor(), plugin);
  }
  // The binding is static and would outlive this server, so it is cleared here, before the members
  // are destroyed.
  ~ClientCalls() override { PIBase::bindFunctionMap(nullptr, nullptr); }

  /// Made before the server, which writes its plug-in registry there.
  ScratchHome home;
  TestPluginServer server;
  std::shared_ptr<std::vector<ConsoleEntry>> entries;
  PluginClientData* plugin;
};

TEST_F(ClientCalls, TheOverrideStackIsTheServersStack)
{
  int context = 0;
  // Popping an empty stack answers 1; the pop after the push answers 0.
  EXPECT_EQ(PIBase::popOverrideThisPointer(), 1);
  EXPECT_EQ(PIBase::pushOverrideThisPointer(&context), 0);
  EXPECT_EQ(server.getOverriddenThisPointer(), &context);
  EXPECT_EQ(PIBase::getOverriddenThisPointer(), &context);
  EXPECT_EQ(PIBase::popOverrideThisPointer(), 0);
  EXPECT_EQ(PIBase::getOverriddenThisPointer(), nullptr);
  EXPECT_TRUE(entries->empty());
}

TEST_F(ClientCalls, ATimeoutHandleIsTheServersIdentifierAndFiresItsCallbackOnce)
{
  CountingCallback callback;
  const ZADezuri::PITimeout_t first = ZADezuri::createTimeout(10, &callback);
  // The handle is the identifier itself cast to a pointer, not an address that may be
  // dereferenced.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(first), 100u);
  EXPECT_EQ(server.executeTimeoutFunction(100, nullptr), 1);
  // The first firing used the time-out up, so the second finds nothing, answers 0 and leaves the
  // count at 1.
  EXPECT_EQ(server.executeTimeoutFunction(100, nullptr), 0);
  EXPECT_EQ(callback.calls, 1);

  const ZADezuri::PITimeout_t second = ZADezuri::createTimeout(10, &callback);
  ASSERT_NE(second, nullptr);
  ZADezuri::removeTimeout(second);
  EXPECT_EQ(server.executeTimeoutFunction(static_cast<FX::FXuint>(reinterpret_cast<uintptr_t>(second)), nullptr), 0);
  EXPECT_EQ(callback.calls, 1);
}

/// An interface of the test service.
class Answer : public ZADezuri::BindableInterface
{
public:
  int value = 42;
};

TEST_F(ClientCalls, AClientBoundBeforeItsProviderIsConnectedWhenTheProviderRegisters)
{
  Answer answer;
  ZADezuri::BasicService service("test/Answer/1.0", &answer);
  ZADezuri::BasicClient<Answer> client;
  // Binding to a name that nobody provides yet succeeds with 0 but leaves the client invalid; the
  // registration below connects it.
  EXPECT_EQ(client.bind("test/Answer/1.0"), 0);
  EXPECT_FALSE(client.isValid());
  EXPECT_EQ(service.registerSelf(), 0);
  ASSERT_TRUE(client.isValid());
  EXPECT_EQ(client.getInterface()->value, 42);

  EXPECT_EQ(ZADezuri::registerServiceType("answers", &service), 0);
  std::vector<std::string> names;
  EXPECT_EQ(ZADezuri::getServiceNamesByServiceType("answers", &names), 0);
  EXPECT_EQ(names, std::vector<std::string>{"test/Answer/1.0"});

  EXPECT_EQ(service.unregisterSelf(), 0);
  EXPECT_FALSE(client.isValid());
  // Unregistering the service disconnects the client but keeps its binding, so unbinding still
  // answers 0. A name that was never bound answers 1.
  EXPECT_EQ(client.unbind("test/Answer/1.0"), 0);
  EXPECT_EQ(client.unbind("test/Never/1.0"), 1);
  EXPECT_TRUE(entries->empty());
}

TEST_F(ClientCalls, AStoppedPluginsServicesAreGone)
{
  Answer answer;
  ZADezuri::BasicService service("test/Answer/1.0", &answer);
  ZADezuri::BasicClient<Answer> client;
  ASSERT_EQ(service.registerSelf(), 0);
  server.serviceManager().bindToService(nullptr, "test/Answer/1.0", &client);
  EXPECT_TRUE(client.isValid());
  // The service was registered through the bound client library, hence under this plug-in.
  // Removing the plug-in disconnects the client without any call of unregisterSelf.
  server.serviceManager().removePlugin(plugin);
  EXPECT_FALSE(client.isValid());
}

}
