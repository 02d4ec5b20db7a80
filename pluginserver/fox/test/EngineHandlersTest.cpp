/*
 * Sends hand-built records to the server's handlers for plug-in function codes and checks the
 * returned pointer, the fields written back into the record and the console entries. The fixture
 * attaches a recording console and registers the plug-ins A, B and C, so that a test can choose
 * who makes a request. Many requests travel as catch-all records, in which ints[0] selects the
 * operation and ints[1] often receives the status. Tests of valid requests often end by requiring
 * an empty console, while refusals are compared with their exact message. Each test has its own
 * server, so identifiers, stacks and registrations start afresh.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include "kelNotify/Notify.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PICommandLine.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginserver/server/FileTypeHandler.h"
#include "pluginserver/server/PluginFOXException.h"
#include "pluginserver/server/test/RuntimeTestSupport.h"

using namespace PIServerTest;

namespace
{

// Says that a handler dealt with the request, not that it succeeded: many refused requests below
// answer it too, and the status in the record or the console entry tells the outcome.
void* const HANDLED = reinterpret_cast<void*>(1);

/// A time-out call-back that does nothing.
class NullCallback : public FunctorTwoParams__
{
public:
  long operator()(PIObject*, void*) override { return 0; }
  long Call(PIObject*, void*) override { return 0; }
};

/// The notification level set for the guard's lifetime, the one before restored after.
class EngineHandlersNotifyLevel
{
public:
  // The old level is read in the initialiser, before the body replaces it. The level does not
  // belong to the fixture's server, so without the destructor's restore it would stay changed for
  // later tests.
  explicit EngineHandlersNotifyLevel(kelNotify::NotifySeverity level) : previous_(kelNotify::notifyLevel())
  {
    kelNotify::setNotifyLevel(level);
  }
  ~EngineHandlersNotifyLevel() { kelNotify::setNotifyLevel(previous_); }

private:
  kelNotify::NotifySeverity previous_;
};

/// A catch-all record with the lists.
std::unique_ptr<PI_DATA_CATCHALL> catchAll(std::vector<int32_t> ints, std::vector<void*> pointers = {},
                                           std::vector<std::string> strings = {})
{
  // The lists are moved in, so temporaries may be passed. The pointers are stored as they are:
  // what they point to must outlive the call made with the record.
  auto record = std::make_unique<PI_DATA_CATCHALL>();
  record->ints = std::move(ints);
  record->pointers = std::move(pointers);
  record->strings = std::move(strings);
  return record;
}

// The vector keeps the plug-ins in the order A, B, C, so a request from plugins[1] shows up as B
// in the expected messages.
class EngineHandlers : public testing::Test
{
protected:
  EngineHandlers()
  {
    entries = attachConsole(server);
    for (const char* name : {"A", "B", "C"})
    {
      auto* plugin = new PluginClientData(std::string("/plugins/") + name + ".so");
      plugin->metaData().name = name;
      server.addPlugin(plugin);
      plugins.push_back(plugin);
    }
  }

  // Calls the handlers without the boundary of respondToPlugin, so an exception thrown by a
  // handler reaches the test. Without a plug-in argument, A is the caller.
  void* call(PIServerFunctions_t code, void* record, PluginClientData* plugin = nullptr)
  {
    return server.handlePluginFunction(plugin ? plugin : plugins[0], code, record);
  }
  /// The text of the last console entry, with its kind before it.
  std::string last() const { return entries->empty() ? "" : entries->back().kind + ": " + entries->back().text; }

  /// Made before the server, which writes its plug-in registry there.
  ScratchHome home;
  TestPluginServer server;
  std::shared_ptr<std::vector<ConsoleEntry>> entries;
  std::vector<PluginClientData*> plugins;
};

TEST_F(EngineHandlers, ThisPointerPushesGetsAndPopsTheOverrideStack)
{
  // The status starts at -1, which is neither of the two possible answers, so both 0 and 1 prove
  // that the handler wrote it.
  auto pop = catchAll({2, -1});
  EXPECT_EQ(call(PI_SERVERFUNC_ENGINE_THISPOINTER, pop.get()), HANDLED);
  EXPECT_EQ(pop->ints[1], 1);
  int context = 0;
  auto push = catchAll({1, -1}, {&context});
  EXPECT_EQ(call(PI_SERVERFUNC_ENGINE_THISPOINTER, push.get()), HANDLED);
  EXPECT_EQ(push->ints[1], 0);
  // A get has no status slot; the answer replaces the null in pointers[0].
  auto get = catchAll({0}, {nullptr});
  call(PI_SERVERFUNC_ENGINE_THISPOINTER, get.get());
  EXPECT_EQ(get->pointers[0], &context);
  // Uses the first pop record again: its status was 1 from the empty stack and becomes 0 now that
  // a pointer was pushed.
  call(PI_SERVERFUNC_ENGINE_THISPOINTER, pop.get());
  EXPECT_EQ(pop->ints[1], 0);
  EXPECT_TRUE(entries->empty());
}

TEST_F(EngineHandlers, ThisPointerReportsEveryBadRequestAndAnswersOne)
{
  // A record without ints counts as a bad pointer, just like a null record. The selectors 0, 1 and
  // 2 are known but lack a slot they need here, for instance the status slot ints[1] of a push.
  // Selector 3 is the first unknown one.
  const struct
  {
    std::unique_ptr<PI_DATA_CATCHALL> record;
    const char* error;
  } cases[] = {
    {catchAll({}), "PIBase This-Pointer API: Bad pointer.\n"},
    {catchAll({0}), "getOverriddenThisPointer(): Invalid parameters.\n"},
    {catchAll({1}, {nullptr}), "pushOverrideThisPointer(): Invalid parameters.\n"},
    {catchAll({2}), "popOverrideThisPointer(): Invalid parameters.\n"},
    {catchAll({3, 0}), "PIBase This-Pointer API: Invalid function selection.\n"},
  };
  for (const auto& each : cases)
  {
    EXPECT_EQ(call(PI_SERVERFUNC_ENGINE_THISPOINTER, each.record.get()), HANDLED);
    EXPECT_EQ(last(), std::string("error: ") + each.error);
  }
  EXPECT_EQ(call(PI_SERVERFUNC_ENGINE_THISPOINTER, nullptr), HANDLED);
  EXPECT_EQ(last(), "error: PIBase This-Pointer API: Bad pointer.\n");
}

TEST_F(EngineHandlers, ObjectGarbageKeepsTheProxyAndAnswersZeroInTheRecord)
{
  int proxy = 0;
  // Selector 0 adds the pointer and 1 removes it. Both requests name the same address, so the
  // removal matches the addition.
  auto add = catchAll({0, -1}, {&proxy});
  EXPECT_EQ(call(PI_SERVERFUNC_GUI_OBJECTGARBAGE, add.get()), HANDLED);
  EXPECT_EQ(add->ints[1], 0);
  auto remove = catchAll({1, -1}, {&proxy});
  EXPECT_EQ(call(PI_SERVERFUNC_GUI_OBJECTGARBAGE, remove.get()), HANDLED);
  EXPECT_EQ(remove->ints[1], 0);
  EXPECT_TRUE(entries->empty());

  // Without ints[1] there is no place for the status, so the request is refused although its
  // pointer is good.
  auto short_ = catchAll({0}, {&proxy});
  EXPECT_EQ(call(PI_SERVERFUNC_GUI_OBJECTGARBAGE, short_.get()), HANDLED);
  EXPECT_EQ(last(), "error: AddObjectToServerGarbage(): Invalid parameters.\n");
  auto shortRemove = catchAll({1}, {&proxy});
  call(PI_SERVERFUNC_GUI_OBJECTGARBAGE, shortRemove.get());
  EXPECT_EQ(last(), "error: RemoveObjectFromServerGarbage(): Invalid parameters.\n");
  auto other = catchAll({2, 0}, {&proxy});
  call(PI_SERVERFUNC_GUI_OBJECTGARBAGE, other.get());
  EXPECT_EQ(last(), "error: PIGUI Garbage Collection API: Invalid function selection.\n");
  call(PI_SERVERFUNC_GUI_OBJECTGARBAGE, nullptr);
  EXPECT_EQ(last(), "error: PIGUI Garbage Collection API: Bad pointer.\n");
}

TEST_F(EngineHandlers, TimeoutsTakeSlotsFromTheFirstIdentifierAndAreRemovedByIdentifierOnly)
{
  NullCallback callback;
  // Receives the identifier through pointers[1]; the same number is also the call's answer, cast
  // to a pointer.
  uint64_t handle = 0;
  auto create = catchAll({0, 250}, {&callback, &handle});
  // The test server's first time-out identifier is 100.
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_TIMEOUT, create.get()), reinterpret_cast<void*>(100));
  EXPECT_EQ(handle, 100u);

  // 99 is just below the first identifier and 1100 a thousand above it. Neither was handed out,
  // and both are ignored without a console entry, as the check at the end shows.
  for (uint64_t outside : {99u, 1100u})
  {
    auto removeOutside = catchAll({1}, {&outside});
    EXPECT_EQ(call(PI_SERVERFUNC_COMMON_TIMEOUT, removeOutside.get()), nullptr);
  }
  // Slot 0 is still taken, so the next time-out takes slot 1.
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_TIMEOUT, create.get()), reinterpret_cast<void*>(101));

  // Another plug-in that holds the handle may remove it; removing it twice does nothing.
  handle = 100;
  // A removal reads the identifier through pointers[0]. The handle had to be put back to 100
  // because the second creation stored 101 in it.
  auto remove = catchAll({1}, {&handle});
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_TIMEOUT, remove.get(), plugins[1]), nullptr);
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_TIMEOUT, remove.get(), plugins[1]), nullptr);
  // The answer 0 means that nothing was fired: identifier 100 is no longer armed.
  EXPECT_EQ(server.executeTimeoutFunction(100, nullptr), 0);
  EXPECT_TRUE(entries->empty());
}

TEST_F(EngineHandlers, TimeoutRequestsThatCannotBeServedAnswerZeroSilently)
{
  NullCallback callback;
  // Any value a refused request might write would replace this 7, so finding it unchanged
  // afterwards shows that the slot was left alone.
  uint64_t handle = 7;
  // In order: no ints, a creation without its interval, one without the identifier's pointer
  // entry, one with a null call-back, a removal without a pointer, and the unknown selector 2.
  for (auto& record : {catchAll({}), catchAll({0}, {&callback, &handle}), catchAll({0, 5}, {&callback}),
                       catchAll({0, 5}, {nullptr, &handle}), catchAll({1}), catchAll({2, 5}, {&callback, &handle})})
    EXPECT_EQ(call(PI_SERVERFUNC_COMMON_TIMEOUT, record.get()), nullptr);
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_TIMEOUT, nullptr), nullptr);
  EXPECT_EQ(handle, 7u);
  EXPECT_TRUE(entries->empty());
  // A time-out without an identifier slot is still armed.
  auto noSlot = catchAll({0, 5}, {&callback, nullptr});
  // Getting 100, the first identifier, also shows that none of the refused requests above used up
  // a slot.
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_TIMEOUT, noSlot.get()), reinterpret_cast<void*>(100));
}

/// A service with a fixed name and no interface.
class NamedService : public ZADezuri::Service
{
public:
  ZADezuri::BindableInterface* getInterface() override { return nullptr; }
  std::string getName() const override { return "test/Service/1.0"; }
};

/// A client that counts its connections.
class CountingClient : public ZADezuri::ServiceClient
{
public:
  // Counts the calls and ignores the interface, because NamedService offers a null one and that
  // must still count as a connection.
  void onServiceConnected(ZADezuri::BindableInterface*) override { ++connected; }
  void onServiceDisconnected() override {}
  int connected = 0;
};

TEST_F(EngineHandlers, CommonServicesRunTheServiceManagerAndWriteItsAnswer)
{
  NamedService service;
  CountingClient client;
  // No service of this name exists yet. The bind still answers 0, and the connection waits for the
  // registration that follows.
  auto bind = catchAll({0, -1}, {&client}, {"test/Service/1.0"});
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_SERVICES, bind.get()), HANDLED);
  EXPECT_EQ(bind->ints[1], 0);
  auto registration = catchAll({2, -1}, {&service});
  // B registers the service that A's client is waiting for, so the connection is made across
  // plug-ins.
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_SERVICES, registration.get(), plugins[1]), HANDLED);
  EXPECT_EQ(registration->ints[1], 0);
  EXPECT_EQ(client.connected, 1);
  auto type = catchAll({4, -1}, {&service}, {"test type"});
  call(PI_SERVERFUNC_COMMON_SERVICES, type.get());
  EXPECT_EQ(type->ints[1], 0);
  std::vector<std::string> names;
  // For selector 5 the pointer is the caller's own vector, which the handler fills, so it must be
  // a vector of strings that is alive during the call.
  auto byType = catchAll({5, -1}, {&names}, {"test type"});
  call(PI_SERVERFUNC_COMMON_SERVICES, byType.get());
  EXPECT_EQ(names, std::vector<std::string>{"test/Service/1.0"});
  auto unbind = catchAll({1, -1}, {&client}, {"test/Service/1.0"});
  call(PI_SERVERFUNC_COMMON_SERVICES, unbind.get());
  EXPECT_EQ(unbind->ints[1], 0);
  auto unregister = catchAll({3, -1}, {&service});
  call(PI_SERVERFUNC_COMMON_SERVICES, unregister.get());
  EXPECT_EQ(unregister->ints[1], 0);
  // A null service passes the record check and is answered silently with status 1, whereas a bind
  // with a null client is reported on the console.
  auto unknown = catchAll({3, -1}, {nullptr});
  call(PI_SERVERFUNC_COMMON_SERVICES, unknown.get());
  EXPECT_EQ(unknown->ints[1], 1);
  EXPECT_TRUE(entries->empty());
}

TEST_F(EngineHandlers, CommonServicesReportBadRequests)
{
  CountingClient client;
  // The answer is listed beside the message because an error alone does not determine it. A record
  // without ints or pointers and a bind with a null client answer null; unknown selectors and
  // missing slots answer HANDLED.
  const struct
  {
    std::unique_ptr<PI_DATA_CATCHALL> record;
    void* result;
    const char* error;
  } cases[] = {
    {catchAll({0, 0}), nullptr, "PI_SERVERFUNC_COMMON_SERVICES: Bad Pointer.\n"},
    {catchAll({}, {&client}), nullptr, "PI_SERVERFUNC_COMMON_SERVICES: Bad Pointer.\n"},
    {catchAll({6, 0}, {&client}), HANDLED, "PI_SERVERFUNC_COMMON_SERVICES: Unrecognized function code.\n"},
    {catchAll({-1, 0}, {&client}), HANDLED, "PI_SERVERFUNC_COMMON_SERVICES: Unrecognized function code.\n"},
    {catchAll({0}, {&client}, {"x"}), HANDLED, "bindToService(): Invalid parameter count.\n"},
    {catchAll({0, 0}, {&client}), HANDLED, "bindToService(): Invalid parameter count.\n"},
    {catchAll({0, 0}, {nullptr}, {"x"}), nullptr, "bindToService(): Invalid parameter count.\n"},
    {catchAll({1, 0}, {&client}), HANDLED, "unbindClient(): Invalid parameter count.\n"},
    {catchAll({2}, {&client}), HANDLED, "registerService(): Invalid parameter count.\n"},
    {catchAll({3}, {&client}), HANDLED, "unregisterService(): Invalid parameter count.\n"},
    {catchAll({4, 0}, {&client}), HANDLED, "registerServiceType(): Invalid parameter count.\n"},
    {catchAll({5, 0}, {&client}), HANDLED, "getServiceNamesByServiceType(): Invalid parameter count.\n"},
  };
  for (const auto& each : cases)
  {
    // The message is streamed into the assertion so that a failure names its row of the table.
    EXPECT_EQ(call(PI_SERVERFUNC_COMMON_SERVICES, each.record.get()), each.result) << each.error;
    EXPECT_EQ(last(), std::string("error: ") + each.error);
  }
  EXPECT_EQ(client.connected, 0);
}

TEST_F(EngineHandlers, SystemVersionsWriteEveryGivenNumber)
{
  // -1 is none of the expected parts 1, 29 and 0, so each comparison proves a write.
  int32_t major = -1;
  int32_t minor = -1;
  int32_t revision = -1;
  auto request = catchAll({0, 0}, {&major, &minor, &revision});
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_SYSTEMVERSIONS, request.get()), HANDLED);
  EXPECT_EQ(std::vector<int32_t>({major, minor, revision}), std::vector<int32_t>({1, 29, 0}));
  // The next record passes null for the minor number, which the handler must skip while still
  // writing the two others, so only those two are reset and checked.
  major = revision = -1;
  auto partial = catchAll({0, 0}, {&major, nullptr, &revision});
  call(PI_SERVERFUNC_COMMON_SYSTEMVERSIONS, partial.get());
  EXPECT_EQ(major, 1);
  EXPECT_EQ(revision, 0);
  EXPECT_TRUE(entries->empty());

  // Even the record without ints answers HANDLED here, unlike in the services and configuration
  // handlers, which answer null to it.
  const std::pair<std::unique_ptr<PI_DATA_CATCHALL>, const char*> bad[] = {
    {catchAll({}), "ZADezuri Versions API: Bad pointer.\n"},
    {catchAll({1, 0}, {&major, &minor, &revision}), "ZADezuri Versions API: Invalid function selection.\n"},
    {catchAll({0, 0}, {&major, &minor}), "getApplicationPluginVersion(): Invalid parameters.\n"},
  };
  for (const auto& each : bad)
  {
    EXPECT_EQ(call(PI_SERVERFUNC_COMMON_SYSTEMVERSIONS, each.first.get()), HANDLED);
    EXPECT_EQ(last(), std::string("error: ") + each.second);
  }
}

TEST_F(EngineHandlers, DrawOrderFollowsPriorityThenRegistration)
{
  // The priority travels in ints[2], and the status is written over the -1 in ints[1]. The caller
  // of the request is the plug-in whose priority is set.
  const auto registerPriority = [this](PluginClientData* plugin, int priority) {
    auto request = catchAll({0, -1, priority});
    EXPECT_EQ(call(PI_SERVERFUNC_COMMON_CONFIG, request.get(), plugin), HANDLED);
    EXPECT_EQ(request->ints[1], 0);
  };
  // Joins the names in the container's iteration order, so the first letter is the plug-in that
  // comes first.
  const auto order = [this] {
    std::string names;
    for (const auto& entry : server.pluginsByDrawOrder_)
      names += entry.second->metaData().name;
    return names;
  };
  registerPriority(plugins[0], 5);
  registerPriority(plugins[1], 1);
  registerPriority(plugins[2], 5);
  // B leads with the lowest number, 1. A and C share 5 and keep the order in which they
  // registered.
  EXPECT_EQ(order(), "BAC");
  registerPriority(plugins[0], 0);
  // Registering A again with 0 moves it instead of adding a second entry, which would have given
  // ABAC.
  EXPECT_EQ(order(), "ABC");

  const std::tuple<std::unique_ptr<PI_DATA_CATCHALL>, void*, const char*> bad[] = {
    {catchAll({}), nullptr, "PI_SERVERFUNC_COMMON_CONFIG: Bad Pointer.\n"},
    {catchAll({1, 0, 0}), HANDLED, "PI_SERVERFUNC_COMMON_CONFIG: Unrecognized function code.\n"},
    {catchAll({0, 0}), HANDLED, "registerDrawOnRefreshPriority(): Invalid parameter count.\n"},
  };
  for (const auto& each : bad)
  {
    EXPECT_EQ(call(PI_SERVERFUNC_COMMON_CONFIG, std::get<0>(each).get()), std::get<1>(each));
    EXPECT_EQ(last(), std::string("error: ") + std::get<2>(each));
  }
  // The refused requests left the order as it was.
  EXPECT_EQ(order(), "ABC");
}

/// A file or network handler registration.
std::unique_ptr<PI_REGISTER_HANDLER_DATA> handlerRecord(const std::string& patterns, const std::string& description,
                                                        uint32_t priority)
{
  // For a file handler the patterns are the extensions. For a network handler the tests leave them
  // empty, and the description carries the protocol's name.
  auto record = std::make_unique<PI_REGISTER_HANDLER_DATA>();
  record->filePatterns = patterns;
  record->description = description;
  record->priority = priority;
  return record;
}

// At the program's default level, which shows no debug lines, a plug-in's author sees each registration.
TEST_F(EngineHandlers, ASuccessfulRegistrationIsShownAtTheDefaultLevel)
{
  // Set before the registrations, so that their entries have to pass this level to be shown.
  const EngineHandlersNotifyLevel defaultLevel(kelNotify::NOTIFY_INFO);
  auto asi = handlerRecord("*.asi", "ASI files", 3);
  auto udp = handlerRecord("", "UDP", 0);
  call(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, asi.get(), plugins[0]);
  call(PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, udp.get(), plugins[1]);
  // Compares the whole list instead of the last entry, so an extra entry before, between or after
  // the two would fail the test.
  EXPECT_EQ(*entries, (std::vector<ConsoleEntry>{{"text", "Successfully registered \"*.asi\" extension(s) to A\n"},
                                                 {"text", "Successfully registered \"UDP\" protocol to B\n"}}));
}

TEST_F(EngineHandlers, FileHandlersNeedAPriorityBelowTheEarlierOnesOfTheSamePatterns)
{
  auto first = handlerRecord("*.ASI", "ASI files", 3);
  // A successful registration answers null as well, so the outcome has to be read from the console
  // and the handler list.
  EXPECT_EQ(call(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, first.get(), plugins[0]), nullptr);
  EXPECT_EQ(last(), "text: Successfully registered \"*.ASI\" extension(s) to A\n");
  // The stored patterns are in lower case, while the message repeats the plug-in's own spelling.
  // This is why *.asi below competes with the earlier *.ASI.
  EXPECT_EQ(server.fileHandlers().back()->extensions, "*.asi");

  auto same = handlerRecord("*.asi", "ASI files", 3);
  call(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, same.get(), plugins[1]);
  EXPECT_EQ(last(), "warning: Priority error registering *.asi extension(s) to B\n");
  // The refused entry is kept in the list too, which makes two entries, yet the loader found for a
  // file is still A's.
  EXPECT_EQ(server.fileHandlers().size(), 2u);
  EXPECT_EQ(server.getFileLoader("/data/run.asi")->plugin, plugins[0]);

  auto stronger = handlerRecord("*.asi", "ASI files", 2);
  call(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, stronger.get(), plugins[2]);
  EXPECT_EQ(last(), "text: Successfully registered \"*.asi\" extension(s) to C\n");
  // The smaller number is the stronger one: C with 2 takes over from A with 3.
  EXPECT_EQ(server.getFileLoader("/data/run.asi")->plugin, plugins[2]);

  // No earlier entry has these patterns, so the refusal comes from the number 100 itself; 50 is
  // accepted further down.
  auto hundred = handlerRecord("*.csv", "CSV files", 100);
  call(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, hundred.get(), plugins[0]);
  EXPECT_EQ(last(), "warning: Priority error registering *.csv extension(s) to A\n");
  // Two accepted and two refused registrations make four entries.
  EXPECT_EQ(server.fileHandlers().size(), 4u);

  // Without a description nothing is compared with the earlier entries.
  auto undescribed = handlerRecord("*.asi", "", 50);
  call(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, undescribed.get(), plugins[1]);
  EXPECT_EQ(last(), "text: Successfully registered \"*.asi\" extension(s) to B\n");

  // Patterns come from the plug-in and may contain percent signs. Used as a format, %s and %n
  // would make the console read or write through arguments that do not exist.
  auto format = handlerRecord("*.%s%n", "odd", 1);
  call(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, format.get(), plugins[1]);
  EXPECT_EQ(last(), "text: Successfully registered \"*.%s%n\" extension(s) to B\n");

  call(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, nullptr);
  EXPECT_EQ(last(), "error: registerFileHandler(): Bad pointer.\n");
}

TEST_F(EngineHandlers, NetworkProtocolsAreRegisteredOnceCaseSensitively)
{
  auto udp = handlerRecord("", "UDP", 0);
  call(PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, udp.get(), plugins[0]);
  EXPECT_EQ(last(), "text: Successfully registered \"UDP\" protocol to A\n");
  // A duplicate writes two entries, and last() would show only the second. The entry at this index
  // names the protocol, and the one after it names the plug-in that was refused.
  const size_t before = entries->size();
  call(PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, udp.get(), plugins[1]);
  ASSERT_EQ(entries->size(), before + 2);
  EXPECT_EQ((*entries)[before], (ConsoleEntry{"warning", "Duplicate network handler for protocol UDP\n"}));
  EXPECT_EQ(last(), "warning: Duplication error registering UDP protocol to B\n");
  // The refused registration gave B no description.
  EXPECT_EQ(server.getHandlerDescription("x", plugins[1]), "");
  // Protocol names are not put into lower case as file patterns are, so udp is a new protocol
  // beside UDP and B may have it.
  auto lower = handlerRecord("", "udp", 0);
  call(PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, lower.get(), plugins[1]);
  EXPECT_EQ(last(), "text: Successfully registered \"udp\" protocol to B\n");
  call(PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, nullptr);
  EXPECT_EQ(last(), "error: registerNetworkHandler(): Bad pointer.\n");
}

/// Arguments of no flags, parameters or values.
class NoArguments : public PIApp::CommandLineArguments
{
public:
  bool isFlagSet(const std::string&) const override { return false; }
  std::string getParameter(const std::string&) const override { return {}; }
  std::vector<std::string> getVector(const std::string&) const override { return {}; }
  std::vector<std::string> compatibilityParams() const override { return {}; }
  std::vector<std::string> commandLine() const override { return {}; }
};

TEST_F(EngineHandlers, AProtocolIsRegisteredAgainOnceThePluginHoldingItHasStopped)
{
  // The assertion ends the test when A does not start, since stopping it below would then prove
  // nothing.
  ASSERT_EQ(plugins[0]->initialize(NoArguments()), 0u);
  auto udp = handlerRecord("", "UDP", 0);
  call(PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, udp.get(), plugins[0]);
  EXPECT_EQ(last(), "text: Successfully registered \"UDP\" protocol to A\n");
  // Stopping A releases the protocol. The same record is then accepted for B and refused for C,
  // because B is the new holder.
  server.stopPlugin(plugins[0]);
  call(PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, udp.get(), plugins[1]);
  EXPECT_EQ(last(), "text: Successfully registered \"UDP\" protocol to B\n");
  call(PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, udp.get(), plugins[2]);
  EXPECT_EQ(last(), "warning: Duplication error registering UDP protocol to C\n");
}

TEST_F(EngineHandlers, DebugPrintShowsTheTextVerbatim)
{
  // A writable array, because the record parameter is a plain void pointer, to which a string
  // literal does not convert. The %s and %d must come out unchanged.
  char text[] = "50%s done %d\n";
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_DEBUGPRINT, text), nullptr);
  EXPECT_EQ(last(), "text: 50%s done %d\n");
  call(PI_SERVERFUNC_COMMON_DEBUGPRINT, nullptr);
  EXPECT_EQ(last(), "error: debugPrint(): Bad pointer.\n");
}

TEST_F(EngineHandlers, ApplicationVersionIsTheOlderSingleNumber)
{
  double version = 0.0;
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_GETAPPLICATIONPLUGINVERSION, &version), nullptr);
  // The number is written through the record while the answer stays null. 1.9029 has no exact
  // binary form, hence the tolerance.
  EXPECT_NEAR(version, 1.9029, 1e-12);
  call(PI_SERVERFUNC_COMMON_GETAPPLICATIONPLUGINVERSION, nullptr);
  EXPECT_EQ(last(), "error: getApplicationVersion(): Bad pointer.\n");
}

TEST_F(EngineHandlers, UnloadSelfMarksTheCallerOnly)
{
  // The request needs no record, because the caller itself is the plug-in meant. It is marked as
  // unloading, and the test's pointer to it stays usable for the checks.
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_UNLOADSELF, nullptr, plugins[1]), nullptr);
  EXPECT_TRUE(plugins[1]->isUnloading());
  EXPECT_FALSE(plugins[0]->isUnloading());
}

TEST_F(EngineHandlers, ToolkitObjectsNeedAValidToolkitVersionButTheWindowHandleDoesNot)
{
  EXPECT_THROW(call(PI_SERVERFUNC_ENGINE_GETAPPLICATION, nullptr), PluginFOXException);
  EXPECT_THROW(call(PI_SERVERFUNC_ENGINE_GETMAINWINDOW, nullptr), PluginFOXException);
  // The same two requests that threw before the mark was set now answer null without throwing.
  plugins[0]->setValidFOX(true);
  EXPECT_EQ(call(PI_SERVERFUNC_ENGINE_GETAPPLICATION, nullptr), nullptr);
  EXPECT_EQ(call(PI_SERVERFUNC_ENGINE_GETMAINWINDOW, nullptr), nullptr);
  // Points to itself just to start as non-null, so that the null found afterwards proves the
  // handler wrote it.
  void* handle = &handle;
  // B never had its toolkit marked valid, yet it gets an answer here: the window handle is not a
  // toolkit object.
  EXPECT_EQ(call(PI_SERVERFUNC_ENGINE_GETMAINWINDOWHANDLE, &handle, plugins[1]), nullptr);
  EXPECT_EQ(handle, nullptr);
  call(PI_SERVERFUNC_ENGINE_GETMAINWINDOWHANDLE, nullptr);
  EXPECT_EQ(last(), "error: getMainWindowHandle(): Bad pointer.\n");
  // Through the call boundary the plug-in is closed.
  EXPECT_EQ(server.respondToPlugin(plugins[1], PI_SERVERFUNC_ENGINE_GETAPPLICATION, nullptr), nullptr);
  // The exception that call() lets through is caught by respondToPlugin, which answers null and
  // marks the caller for unloading.
  EXPECT_TRUE(plugins[1]->isUnloading());
}

TEST_F(EngineHandlers, ClassInstancesMapToolkitObjectsToPluginObjects)
{
  // The two integers only lend their addresses as key and value. They are not toolkit objects, so
  // nothing on this path may dereference them.
  int fox = 0;
  int object = 0;
  PI_DATA_POINTER_AND_POINTER request;
  request.pointer = &fox;
  request.pointer2 = &object;
  // Calls the member directly and without a plug-in; the request with the null pointer below goes
  // through the function codes instead.
  EXPECT_EQ(server.mapClassInstance(nullptr, PI_SERVERFUNC_GUI_MAPCLASSINSTANCE, &request), nullptr);
  EXPECT_EQ(server.objectSenders_.at(reinterpret_cast<FX::FXObject*>(&fox)), &object);
  request.pointer2 = nullptr;
  call(PI_SERVERFUNC_GUI_MAPCLASSINSTANCE, &request);
  EXPECT_EQ(last(), "error: mapClassInstance(): Bad pointer.\n");
  // The refused request neither removed nor replaced the earlier mapping.
  EXPECT_EQ(server.objectSenders_.at(reinterpret_cast<FX::FXObject*>(&fox)), &object);
}

TEST_F(EngineHandlers, CodesInNoTableAnswerNullSilently)
{
  // Gives the request a valid address, so that the null answer and the silence come from the
  // unknown code and not from a missing record.
  int record = 0;
  EXPECT_EQ(call(PIServerFunctions_t(9999), &record), nullptr);
  EXPECT_TRUE(entries->empty());
}

}
