/*
 * Checks binding, registration and lookup of services, and how a BasicClient holds the interface
 * it is given. The table sends each request from the shared global service and client and compares
 * the pointers in it with their addresses. The later tests call the client's connection callbacks,
 * directly or from inside a host answer, to follow its state.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/ZADezuriServices.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

// Adds nothing to the base; it exists beside OtherInterface so that a client of one type can be
// offered an interface of the other.
class LoggingInterface : public ZADezuri::BindableInterface
{
};

class OtherInterface : public ZADezuri::BindableInterface
{
};

const std::string SERVICE_NAME = "orvaneid/PluginClient/TestService/1.0";

// The order matters: globals of one file are built top to bottom, and g_service needs both
// SERVICE_NAME and g_interface.
LoggingInterface g_interface;
ZADezuri::BasicService g_service(SERVICE_NAME, &g_interface);
ZADezuri::BasicClient<LoggingInterface> g_client;

// Held as base pointers because the requests carry the base address, which can differ from that of
// the whole object.
ZADezuri::Service* const SERVICE = &g_service;
ZADezuri::ServiceClient* const CLIENT = &g_client;

std::string namesOfType()
{
  // The entry already in the list shows that found names are added after it and that an unanswered
  // call leaves the list as it was: "1 kept".
  std::vector<std::string> names{"kept"};
  const int result = ZADezuri::getServiceNamesByServiceType("Exporter", &names);
  std::string shownNames;
  for (const std::string& name : names)
    shownNames += " " + name;
  return shown(result) + shownNames;
}

void appendsOneName(PI_DATA_CATCHALL& record)
{
  static_cast<std::vector<std::string>*>(record.pointers[0])->push_back(SERVICE_NAME);
  record.ints[1] = 0;
}

// The first integer selects the operation, 0 to 5; ints[1] goes out as 1 and comes back as the
// result.
const CatchAllCase SERVICE_CALLS[] = {
  {"bind", resultOf([] { return g_client.bind(SERVICE_NAME); }), PI_SERVERFUNC_COMMON_SERVICES, {0, 1}, {},
   {SERVICE_NAME}, {CLIENT}, writesInt(1, 0), "1", "0"},
  {"unbind", resultOf([] { return g_client.unbind(SERVICE_NAME); }), PI_SERVERFUNC_COMMON_SERVICES, {1, 1}, {},
   {SERVICE_NAME}, {CLIENT}, writesInt(1, 0), "1", "0"},
  {"registerSelf", resultOf([] { return g_service.registerSelf(); }), PI_SERVERFUNC_COMMON_SERVICES, {2, 1}, {}, {},
   {SERVICE}, writesInt(1, 0), "1", "0"},
  {"unregisterSelf", resultOf([] { return g_service.unregisterSelf(); }), PI_SERVERFUNC_COMMON_SERVICES, {3, 1}, {},
   {}, {SERVICE}, writesInt(1, 0), "1", "0"},
  {"registerServiceType", resultOf([] { return ZADezuri::registerServiceType("Exporter", &g_service); }),
   PI_SERVERFUNC_COMMON_SERVICES, {4, 1}, {}, {"Exporter"}, {SERVICE}, writesInt(1, 0), "1", "0"},
  {"getServiceNamesByServiceType", namesOfType, PI_SERVERFUNC_COMMON_SERVICES, {5, 1}, {}, {"Exporter"},
   {stubAddress()}, appendsOneName, "1 kept", "0 kept " + SERVICE_NAME},
};

INSTANTIATE_TEST_SUITE_P(ZADezuriServices, CatchAllCall, testing::ValuesIn(SERVICE_CALLS), rowName<CatchAllCase>);

TEST(ZADezuriBasicClient, KeepsOnlyAnInterfaceOfItsType)
{
  ZADezuri::BasicClient<LoggingInterface> client;
  EXPECT_FALSE(client.isValid());

  LoggingInterface logging;
  client.onServiceConnected(&logging);
  EXPECT_TRUE(client.isValid());
  EXPECT_EQ(&logging, client.getInterface());

  // A null interface is ignored and the held one stays, whereas an interface of another type,
  // below, drops it.
  client.onServiceConnected(nullptr);
  EXPECT_EQ(&logging, client.getInterface());

  OtherInterface other;
  client.onServiceConnected(&other);
  EXPECT_FALSE(client.isValid());

  client.onServiceConnected(&logging);
  client.onServiceDisconnected();
  EXPECT_EQ(nullptr, client.getInterface());
}

TEST(ZADezuriBasicClient, IsConnectedBeforeBindReturnsWhenTheProviderIsPresent)
{
  RecordingHost host;
  // Connects the client from within the bind request, so the interface is already set when bind
  // returns 0.
  host.answer(PI_SERVERFUNC_COMMON_SERVICES, 0, [](PI_DATA_CATCHALL& record) -> void* {
    static_cast<ZADezuri::ServiceClient*>(record.pointers[0])->onServiceConnected(g_service.getInterface());
    record.ints[1] = 0;
    return nullptr;
  });
  ZADezuri::BasicClient<LoggingInterface> client;
  EXPECT_EQ(0, client.bind(SERVICE_NAME));
  EXPECT_EQ(&g_interface, client.getInterface());
}

// A client that goes away does not unbind by itself; its owner has to call unbind.
TEST(ZADezuriBasicClient, DestructionSendsNoUnbind)
{
  RecordingHost host;
  {
    ZADezuri::BasicClient<LoggingInterface> client;
  }
  EXPECT_TRUE(host.requests().empty());
}

TEST(ZADezuriBasicService, HandsOutItsIdentifierAndInterface)
{
  EXPECT_EQ(SERVICE_NAME, g_service.getName());
  EXPECT_EQ(&g_interface, g_service.getInterface());
}

}
