/*
 * Drives the service registry with small fake providers and clients and checks who is told what,
 * and in which order. Test clients append a line to a shared list on each connect and disconnect,
 * and the tests compare that list after registering, binding, unbinding and unregistering; a
 * return of 0 means accepted, 1 refused. The registry calls its clients again from its destructor,
 * so the test clients and their list are declared before it. The last tests follow the same
 * traffic through a whole plug-in server and through LiveLoggingManager, whose getInterface()
 * follows the registered provider.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include "pluginapi/ServiceNames.h"
#include "pluginserver/server/LiveLoggingManager.h"
#include "pluginserver/server/ServiceManager.h"
#include "pluginserver/server/SignalManager.h"
#include "pluginserver/server/test/NullLiveLogging.h"
#include "pluginserver/server/test/RuntimeTestSupport.h"

namespace
{

using Events = std::vector<std::string>;

// Carries nothing of its own. TestClient looks only at whether the pointer is null, and the
// live-logging tests use this type as one that is not a live-logging interface.
class Interface : public ZADezuri::BindableInterface
{
};

/// A provider of the name with its own interface.
class TestService : public ZADezuri::Service
{
public:
  explicit TestService(std::string name) : name_(std::move(name)) {}
  // Points into the service object, so the interface is valid just as long as the service itself.
  ZADezuri::BindableInterface* getInterface() override { return &interface_; }
  std::string getName() const override { return name_; }
  Interface interface_;

private:
  std::string name_;
};

/// A client that writes what it hears to a shared list, and can throw on connect.
class TestClient : public ZADezuri::ServiceClient
{
public:
  TestClient(std::string name, Events& events) : name_(std::move(name)), events_(events) {}
  void onServiceConnected(ZADezuri::BindableInterface* iface) override
  {
    // Written before the throw below, so a failing client still shows in the list that it was
    // reached.
    events_.push_back(name_ + (iface ? " connected" : " connected to null"));
    if (throws)
      throw std::runtime_error("client failed");
  }
  void onServiceDisconnected() override { events_.push_back(name_ + " disconnected"); }
  bool throws = false;

private:
  std::string name_;
  // A reference, so the list must outlive the client. Several clients share one list, which makes
  // their relative order visible.
  Events& events_;
};

const char* const NAME = "orvaneid/Test/Service/1.0";

TEST(ServiceManagerTest, AClientBoundBeforeTheProviderIsConnectedWhenItRegisters)
{
  Events events;
  TestClient client("client", events);
  TestClient late("late", events);
  TestService service(NAME);
  // Declared last: the registry goes first, as it does in the host.
  PIServer::ServiceManager registry;
  // Binding to a name that nobody provides is accepted; the client waits and hears nothing until a
  // provider registers.
  EXPECT_EQ(registry.bindToService(nullptr, NAME, &client), 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(registry.registerService(&service), 0);
  EXPECT_EQ(events, Events{"client connected"});
  // A client bound while connected is connected at once.
  registry.bindToService(nullptr, NAME, &late);
  EXPECT_EQ(events, (Events{"client connected", "late connected"}));
}

TEST(ServiceManagerTest, ASecondProviderIsRefusedAndTheFirstStays)
{
  Events events;
  TestClient client("client", events);
  TestService first(NAME);
  TestService second(NAME);
  // Declared last: the registry goes first, as it does in the host.
  PIServer::ServiceManager registry;
  registry.registerService(&first);
  registry.bindToService(nullptr, NAME, &client);
  // The refusal goes to the caller alone: the client stays with the first provider and sees
  // neither a disconnect nor a second connect.
  EXPECT_EQ(registry.registerService(&second), 1);
  EXPECT_EQ(events, Events{"client connected"});
  EXPECT_EQ(registry.registerService(nullptr), 1);
}

TEST(ServiceManagerTest, OnlyTheProviderUnregistersAName)
{
  Events events;
  TestClient client("client", events);
  TestService first(NAME);
  TestService second(NAME);
  // Declared last: the registry goes first, as it does in the host.
  PIServer::ServiceManager registry;
  registry.registerService(&first);
  registry.bindToService(nullptr, NAME, &client);
  EXPECT_EQ(registry.registerService(&second), 1);
  // The refused service, going away, takes nothing from the provider.
  EXPECT_EQ(registry.unregisterService(&second), 1);
  EXPECT_EQ(events, Events{"client connected"});
  // Still refused, which proves that the failed unregistration above left the first service in
  // place.
  EXPECT_EQ(registry.registerService(&second), 1);
  EXPECT_EQ(registry.unregisterService(&first), 0);
  EXPECT_EQ(events, (Events{"client connected", "client disconnected"}));
  // A name without a provider is left as it is by whoever unregisters it.
  EXPECT_EQ(registry.unregisterService(&second), 0);
  // The client's binding outlived its provider, so the new provider connects it without another
  // bind.
  EXPECT_EQ(registry.registerService(&second), 0);
  EXPECT_EQ(events, (Events{"client connected", "client disconnected", "client connected"}));
}

TEST(ServiceManagerTest, UnregisteringAndRegisteringAgainDisconnectsAndConnectsTheClients)
{
  Events events;
  TestClient client("client", events);
  TestService service(NAME);
  // Declared last: the registry goes first, as it does in the host.
  PIServer::ServiceManager registry;
  registry.registerService(&service);
  registry.bindToService(nullptr, NAME, &client);
  EXPECT_EQ(registry.unregisterService(&service), 0);
  EXPECT_EQ(registry.registerService(&service), 0);
  EXPECT_EQ(events, (Events{"client connected", "client disconnected", "client connected"}));
  // No service or client has used this name, so the registry has no entry for it and answers 1. A
  // known name that merely lacks a provider gives 0, as the test before this one shows.
  TestService unknown("orvaneid/Test/Unknown/1.0");
  EXPECT_EQ(registry.unregisterService(&unknown), 1);
}

TEST(ServiceManagerTest, AClientBoundTwiceIsConnectedTwiceAndOneUnbindRemovesBoth)
{
  Events events;
  TestClient client("client", events);
  TestService service(NAME);
  // Declared last: the registry goes first, as it does in the host.
  PIServer::ServiceManager registry;
  registry.bindToService(nullptr, NAME, &client);
  registry.bindToService(nullptr, NAME, &client);
  registry.registerService(&service);
  // Bindings are kept as a list and not merged: two binds of one client give two calls.
  EXPECT_EQ(events, (Events{"client connected", "client connected"}));
  // One call removes both bindings. The unregistration that follows therefore has nobody to tell,
  // and the list stays at two entries.
  EXPECT_EQ(registry.unbindClient(NAME, &client), 0);
  registry.unregisterService(&service);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(registry.unbindClient("orvaneid/Test/Unknown/1.0", &client), 1);
}

TEST(ServiceManagerTest, AThrowingClientIsReportedAndTheNextIsStillConnected)
{
  Events events;
  TestClient thrower("thrower", events);
  thrower.throws = true;
  TestClient next("next", events);
  TestService service(NAME);
  // Declared last: the registry goes first, as it does in the host.
  PIServer::ServiceManager registry;
  registry.bindToService(nullptr, NAME, &thrower);
  registry.bindToService(nullptr, NAME, &next);
  // Capturing has to start before the registration, because the clients are called, and the
  // failure reported, inside registerService().
  testing::internal::CaptureStderr();
  // A client's exception does not reach the provider: the registration still succeeds, and the
  // clients bound later get their turn.
  EXPECT_EQ(registry.registerService(&service), 0);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find(" notifying service connected:\n\t client failed"), std::string::npos);
  EXPECT_EQ(events, (Events{"thrower connected", "next connected"}));
}

TEST(ServiceManagerTest, ATypeIsSetOnceAndNamesAreListedByType)
{
  TestService b("orvaneid/Test/B/1.0");
  TestService a("orvaneid/Test/A/1.0");
  TestService untyped("orvaneid/Test/C/1.0");
  // Declared last: the registry goes first, as it does in the host.
  PIServer::ServiceManager registry;
  registry.registerService(&b);
  registry.registerService(&a);
  registry.registerService(&untyped);
  EXPECT_EQ(registry.registerServiceType("writer", &b), 0);
  EXPECT_EQ(registry.registerServiceType("writer", &a), 0);
  // This service is already a writer, so another type is refused, and the line below shows that
  // repeating the same type is refused as well.
  EXPECT_EQ(registry.registerServiceType("reader", &a), 1);
  EXPECT_EQ(registry.registerServiceType("writer", &a), 1);
  // The entry put in beforehand shows that the call appends to the vector and does not clear it.
  std::vector<std::string> names{"kept"};
  EXPECT_EQ(registry.getServiceNamesByServiceType("writer", &names), 0);
  // B was registered before A but is listed after it: the names come in sorted order, not in order
  // of registration.
  EXPECT_EQ(names, (std::vector<std::string>{"kept", "orvaneid/Test/A/1.0", "orvaneid/Test/B/1.0"}));
  names.clear();
  registry.getServiceNamesByServiceType("", &names);
  EXPECT_EQ(names, std::vector<std::string>{"orvaneid/Test/C/1.0"});
  EXPECT_EQ(registry.getServiceNamesByServiceType("writer", nullptr), 1);
  TestService unknown("orvaneid/Test/Unknown/1.0");
  EXPECT_EQ(registry.registerServiceType("writer", &unknown), 1);
}

TEST(ServiceManagerTest, AStoppedPluginsProvidersAndClientsAreDropped)
{
  Events events;
  PluginClientData provider("provider.so");
  PluginClientData user("user.so");
  TestService service(NAME);
  TestClient hostClient("host", events);
  TestClient pluginClient("plugin", events);
  // Declared last: the registry goes first, as it does in the host.
  PIServer::ServiceManager registry;
  registry.registerService(&service, &provider);
  registry.bindToService(nullptr, NAME, &hostClient);
  registry.bindToService(&user, NAME, &pluginClient);
  // Dropping a plug-in removes its bindings silently, so the list never gets a "plugin
  // disconnected". Removing the provider's plug-in afterwards does notify the client that is left,
  // the host's.
  registry.removePlugin(&user);
  registry.removePlugin(&provider);
  EXPECT_EQ(events, (Events{"host connected", "plugin connected", "host disconnected"}));
  // The name waits for a new provider.
  TestService replacement(NAME);
  // The host's client was bound without a plug-in, so neither removal touched its binding and the
  // replacement connects it again.
  EXPECT_EQ(registry.registerService(&replacement), 0);
  EXPECT_EQ(events.back(), "host connected");
}

TEST(ServiceManagerTest, DestroyingTheRegistryDisconnectsTheClientsOfConnectedNames)
{
  Events events;
  TestClient client("client", events);
  TestService service(NAME);
  {
    // The inner block ends the registry's life while the client and the list still exist, so the
    // calls made by its destructor can be checked.
    PIServer::ServiceManager registry;
    registry.registerService(&service);
    registry.bindToService(nullptr, NAME, &client);
  }
  EXPECT_EQ(events, (Events{"client connected", "client disconnected"}));
}

TEST(ServiceManagerTest, TheServerProvidesTheSignalServiceUntilItIsDestroyed)
{
  PIServerTest::ScratchHome home;
  Events events;
  TestClient client("signals", events);
  {
    PIServerTest::TestPluginServer server;
    // The server has registered its signal service by the time its constructor returns, so this
    // bind connects at once.
    server.serviceManager().bindToService(nullptr, PluginClient::Interfaces::SIGNAL_SERVICE_NAME, &client);
    EXPECT_EQ(events, Events{"signals connected"});
    // A service under another name comes and goes without a word to the signal client.
    TestService other(NAME);
    EXPECT_EQ(server.registerService(&other), 0);
    EXPECT_EQ(server.unregisterService(&other), 0);
  }
  EXPECT_EQ(events, (Events{"signals connected", "signals disconnected"}));
}

}

namespace
{

/// A provider of the live-logging service.
class LiveLoggingService : public ZADezuri::Service
{
public:
  ZADezuri::BindableInterface* getInterface() override { return &interface_; }
  std::string getName() const override { return PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME; }
  PIServerTest::NullLiveLogging interface_;
};

TEST(LiveLoggingManagerTest, TheInterfaceIsTheRegisteredProvidersWhileItIsRegistered)
{
  LiveLoggingService service;
  PIServer::ServiceManager registry;
  // Declared after the registry it refers to, so it is destroyed first and can still unbind its
  // client there.
  PIServer::LiveLoggingManager manager(registry);
  EXPECT_EQ(manager.getInterface(), nullptr);
  registry.registerService(&service);
  EXPECT_EQ(manager.getInterface(), &service.interface_);
  registry.unregisterService(&service);
  EXPECT_EQ(manager.getInterface(), nullptr);
}

TEST(LiveLoggingManagerTest, AnInterfaceOfAnotherTypeIsNotKept)
{
  // The name is right but the interface is a plain one. The manager checks the type and answers
  // null, so its callers never get a pointer to the wrong class.
  TestService service(PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME);
  PIServer::ServiceManager registry;
  PIServer::LiveLoggingManager manager(registry);
  registry.registerService(&service);
  EXPECT_EQ(manager.getInterface(), nullptr);
}

TEST(LiveLoggingManagerTest, DestroyingTheManagerUnbindsItsClient)
{
  LiveLoggingService service;
  PIServer::ServiceManager registry;
  {
    // Made and destroyed at once. Had its client stayed bound, the registration below would call
    // an object that is gone.
    PIServer::LiveLoggingManager manager(registry);
  }
  // Nothing is left bound to be called.
  EXPECT_EQ(registry.registerService(&service), 0);
  EXPECT_EQ(registry.unregisterService(&service), 0);
}

}
