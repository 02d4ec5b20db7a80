/*
 * Checks the functor through which plug-ins call the server. It holds a pointer to a server and
 * passes context, function code and record on to handlePluginFunction(), whose answer it returns.
 * The pointer may be null or be replaced at run time. RecordingServer notes what arrives, so the
 * tests can compare addresses.
 */
#include <gtest/gtest.h>
#include "pluginserver/server/PluginServerEngineFunc.h"
#include "pluginserver/server/test/ServerTestSupport.h"

namespace
{

/// A server that records the last call it answered.
class RecordingServer : public PIServer::MinimalPluginServer
{
public:
  explicit RecordingServer(void* answer)
    : MinimalPluginServer(ZADezuri::PI_APPLICATIONHOST_ORVANE10, std::vector<std::string>()), answer_(answer)
  {
  }

  // Answers without calling the base class, so the context is not dereferenced and can be any
  // address.
  void* handlePluginFunction(PluginClientData* plugin, PIServerFunctions_t code, void* record) override
  {
    ++calls;
    lastContext = plugin;
    lastCode = code;
    lastRecord = record;
    return answer_;
  }

  int calls = 0;
  void* lastContext = nullptr;
  int lastCode = 0;
  void* lastRecord = nullptr;

private:
  void* answer_;
};

TEST(PluginServerEngineFuncTest, CallsWithoutTargetReturnNull)
{
  PIServer::PluginServerEngineFunc functor;
  int record = 0;
  EXPECT_EQ(nullptr, functor.target());
  EXPECT_EQ(nullptr, functor.Call(&record, PI_SERVERFUNC_ENGINE_THISPOINTER, &record));
  EXPECT_EQ(nullptr, functor(&record, PI_SERVERFUNC_ENGINE_THISPOINTER, &record));
  // The record that was passed in stays untouched when there is no server to fill it.
  EXPECT_EQ(0, record);
}

TEST(PluginServerEngineFuncTest, BothCallFormsForwardToTheTarget)
{
  // Declared before the server, so that the home exists when the server is built and is removed
  // after it.
  PIServerTest::ScratchHome home;
  int answer = 0;
  int context = 0;
  int record = 0;
  RecordingServer server(&answer);
  PIServer::PluginServerEngineFunc functor(&server);
  // The calls go through the base type, which shows that both forms are virtual or lead to virtual
  // functions.
  Functor__& functionMap = functor;

  EXPECT_EQ(&answer, functionMap.Call(&context, PI_SERVERFUNC_ENGINE_GETAPPLICATION, &record));
  EXPECT_EQ(&context, server.lastContext);
  EXPECT_EQ(PI_SERVERFUNC_ENGINE_GETAPPLICATION, server.lastCode);
  EXPECT_EQ(&record, server.lastRecord);
  // The first argument of the call operator arrives as the context, just as with Call().
  EXPECT_EQ(&answer, functionMap(&record, PI_SERVERFUNC_ENGINE_THISPOINTER, nullptr));
  EXPECT_EQ(&record, server.lastContext);
  EXPECT_EQ(PI_SERVERFUNC_ENGINE_THISPOINTER, server.lastCode);
  EXPECT_EQ(nullptr, server.lastRecord);
  EXPECT_EQ(2, server.calls);
}

TEST(PluginServerEngineFuncTest, TargetCanBeChangedAndCleared)
{
  PIServerTest::ScratchHome home;
  int firstAnswer = 0;
  int secondAnswer = 0;
  RecordingServer first(&firstAnswer);
  RecordingServer second(&secondAnswer);
  PIServer::PluginServerEngineFunc functor(&first);
  functor.setTarget(nullptr);
  // The call has no effect on the former target, as its count of 0 shows below.
  EXPECT_EQ(nullptr, functor.Call(nullptr, PI_SERVERFUNC_ENGINE_GETAPPLICATION, nullptr));
  functor.setTarget(&second);
  EXPECT_EQ(&second, functor.target());
  EXPECT_EQ(&secondAnswer, functor.Call(nullptr, PI_SERVERFUNC_ENGINE_GETAPPLICATION, nullptr));
  EXPECT_EQ(0, first.calls);
  EXPECT_EQ(1, second.calls);
}

}
