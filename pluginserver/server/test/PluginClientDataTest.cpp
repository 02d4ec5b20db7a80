/*
 * Checks the server's record of one plug-in: its descriptive texts and state, the calls it sends
 * to the library, its started and unloading flags, and the list of objects it deletes. A
 * ScriptedHandle stands in for the library: it notes the function codes it is sent and lets a
 * lambda fill in the answers. Answers travel back in the same parameter record that carries the
 * arguments, so a key left unset means no answer. The garbage tests use objects that write to a
 * log on deletion, which makes the number and order of deletions visible.
 */
#include <gtest/gtest.h>
#include "pluginapi/PICommandLine.h"
#include "pluginapi/PIObject.h"
#include "pluginserver/server/PluginClientData.h"
#include "pluginserver/server/test/ServerTestSupport.h"

namespace
{

using PIServerTest::ScriptedHandle;

/// A plug-in API object that writes its name into a log when it is deleted.
class LoggedObject : public PIObject
{
public:
  LoggedObject(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  // The text is built before the base class destructor runs, so getObject() still tells whether a
  // host object was attached at the moment of deletion.
  ~LoggedObject() override { log_.push_back(name_ + (getObject() ? " with host object" : "")); }

private:
  std::string name_;
  // Held by reference, so the log must outlive the object. The tests declare the log before the
  // record that deletes the objects.
  std::vector<std::string>& log_;
};

/// Arguments that hand the plug-in a fixed compatibility list.
class FixedArguments : public PIApp::CommandLineArguments
{
public:
  bool isFlagSet(const std::string&) const override { return false; }
  std::string getParameter(const std::string&) const override { return {}; }
  std::vector<std::string> getVector(const std::string&) const override { return {}; }
  // The one list with content. The other queries answer false or empty, so values that arrive at
  // the plug-in must come from here.
  std::vector<std::string> compatibilityParams() const override { return {"-quality", "5"}; }
  std::vector<std::string> commandLine() const override { return {}; }
};

// A fresh record keeps the path it was given, but takes no name from it: the name reads "Unknown"
// until something sets it.
TEST(PluginClientDataTest, NewRecordIsUnknownWithoutDataOrHandle)
{
  PluginClientData record("/plugins/a.so");
  EXPECT_EQ("Unknown", record.metaData().name);
  EXPECT_EQ(PluginClientData::DATA_NOT_RETRIEVED, record.metaData().state);
  EXPECT_EQ("Data not retrieved", record.metaData().getPluginStateString());
  EXPECT_EQ("/plugins/a.so", record.filename());
  EXPECT_EQ(nullptr, record.handle());
  EXPECT_FALSE(record.isStarted());
  EXPECT_FALSE(record.isValidFOX());
  EXPECT_FALSE(record.isUnloading());
  EXPECT_EQ(PLUGIN_STATUS_NONE, record.registrationStatus());
}

TEST(PluginClientDataTest, StatesHaveTheirTexts)
{
  const struct
  {
    // A plain int rather than the enum, so that the table can also hold 42 and -1. Values outside
    // 0 to 9 fall back to the text of state 0.
    int state;
    const char* text;
  } cases[] = {
    {0, "Data not retrieved"},
    {1, "File not found"},
    {2, "Using debug version instead of release version"},
    {3, "Invalid version: Not provided or supported"},
    {4, "Missing dispatch or initializer map functions"},
    {5, "Dispatch error occured during initialization"},
    {6, "Compiler used does not match compiler used for application"},
    {7, "Disabled"},
    {8, "May have loaded with problems"},
    {9, "OK"},
    {42, "Data not retrieved"},
    {-1, "Data not retrieved"},
  };
  for (const auto& c : cases)
  {
    const PluginClientData::MetaData metaData("P", static_cast<PluginClientData::PluginState>(c.state));
    // The number is added to the failure message because several rows share one text.
    EXPECT_EQ(c.text, metaData.getPluginStateString()) << c.state;
  }
}

TEST(PluginClientDataTest, SetValidFoxAnswersThePreviousValue)
{
  PluginClientData record("a.so");
  // The first call answers false, the initial value, and the second answers true, the value the
  // first one stored.
  EXPECT_FALSE(record.setValidFOX(true));
  EXPECT_TRUE(record.setValidFOX(true));
  EXPECT_TRUE(record.isValidFOX());
}

TEST(PluginClientDataTest, DispatchWithoutHandleSendsNothing)
{
  PluginClientData record("a.so");
  PIFunctionParams_t params;
  // The answer 0 looks like a plug-in's own 0. The parameter record, still empty, is what shows
  // that no call was made.
  EXPECT_EQ(0, record.dispatch(PI_CLIENTFUNC_NAME, &params));
  EXPECT_EQ(0u, params.size());
}

TEST(PluginClientDataTest, RetrieveAsksForTheSixTextsAndKeepsWhatIsNotAnswered)
{
  ScriptedHandle handle;
  // Answers the name alone. The other requests return without a key, and those texts must survive
  // the retrieval.
  handle.dispatch = [](PIClientFunctions_t code, PIFunctionParams_t& params) {
    if (code == PI_CLIENTFUNC_NAME)
      params.strMap[PI_PARAMNAME_RETURNVALUE] = "Tracker";
  };
  PluginClientData::MetaData metaData("tracker", PluginClientData::OK);
  metaData.description = "old description";
  metaData.contactInfo = "old contact";
  // False means that the questions could be asked, even though most of them went unanswered. True
  // is the result when the required entry points are missing.
  EXPECT_FALSE(metaData.retrieve(handle));
  EXPECT_EQ("Tracker", metaData.name);
  EXPECT_EQ("old description", metaData.description);
  EXPECT_EQ("old contact", metaData.contactInfo);
  EXPECT_EQ(PluginClientData::OK, metaData.state);
  // The vectors are compared element by element, so this fixes the order of the requests as well
  // as their number.
  EXPECT_EQ((std::vector<PIClientFunctions_t>{PI_CLIENTFUNC_NAME, PI_CLIENTFUNC_DESCRIPTION, PI_CLIENTFUNC_AUTHOR,
                                               PI_CLIENTFUNC_VERSION, PI_CLIENTFUNC_URL, PI_CLIENTFUNC_CONTACTINFO}),
            handle.codes);
}

TEST(PluginClientDataTest, RetrieveReadsDescriptiveTextsUnderEitherKey)
{
  ScriptedHandle handle;
  handle.dispatch = [](PIClientFunctions_t code, PIFunctionParams_t& params) {
    // Each call gets a cleared record: nothing of the previous answer is left.
    EXPECT_EQ(0u, params.size());
    switch (code)
    {
    case PI_CLIENTFUNC_DESCRIPTION:
      // With both keys filled in, the text under NAME wins for the description. RETURNVALUE is
      // used when NAME is absent, as the author below shows.
      params.strMap[PI_PARAMNAME_NAME] = "under NAME";
      params.strMap[PI_PARAMNAME_RETURNVALUE] = "not this one";
      break;
    case PI_CLIENTFUNC_AUTHOR:
      params.strMap[PI_PARAMNAME_RETURNVALUE] = "under RETURNVALUE";
      break;
    default:
      break;
    }
  };
  PluginClientData::MetaData metaData("", PluginClientData::DATA_NOT_RETRIEVED);
  metaData.retrieve(handle);
  // The name request falls into the default branch and gets no answer, so the empty name stays and
  // is not replaced by a placeholder.
  EXPECT_EQ("", metaData.name);
  EXPECT_EQ("under NAME", metaData.description);
  EXPECT_EQ("under RETURNVALUE", metaData.author);
}

TEST(PluginClientDataTest, RetrieveWithoutRequiredEntryPointsAsksNothing)
{
  ScriptedHandle handle;
  // Makes the handle report that required functions are missing. The retrieval must then stop
  // before its first call, which the empty code list confirms.
  handle.requiredSymbols = false;
  PluginClientData::MetaData metaData("kept", PluginClientData::DISABLED);
  EXPECT_TRUE(metaData.retrieve(handle));
  EXPECT_EQ("kept", metaData.name);
  EXPECT_TRUE(handle.codes.empty());
}

TEST(PluginClientDataTest, InitializeHandsOverTheArgumentsAndMarksStartedWhateverTheAnswer)
{
  ScriptedHandle handle;
  const FixedArguments arguments;
  std::vector<std::string> listSeen;
  const void* queryGiven = nullptr;
  handle.dispatch = [&](PIClientFunctions_t code, PIFunctionParams_t& params) {
    EXPECT_EQ(PI_CLIENTFUNC_INITIALIZE, code);
    // The list is copied while the call is running, because nothing promises that the pointer
    // stays good afterwards. The lookups with at() throw if an argument is missing, so a forgotten
    // key cannot pass unnoticed.
    listSeen = *static_cast<std::vector<std::string>*>(params.ptrMap.at(PI_PARAMNAME_ARGS));
    queryGiven = params.ptrMap.at(PI_PARAMNAME_ARGSQUERY);
    params.intMap[PI_PARAMNAME_RETURNVALUE] = 0;
  };
  PluginClientData record("a.so");
  record.setHandle(&handle);
  EXPECT_EQ(0u, record.initialize(arguments));
  EXPECT_TRUE(record.isStarted());
  EXPECT_EQ((std::vector<std::string>{"-quality", "5"}), listSeen);
  // The parameter map holds untyped pointers, so the address is compared as that of the
  // CommandLineArguments base, the type a plug-in would cast it back to.
  EXPECT_EQ(static_cast<const PIApp::CommandLineArguments*>(&arguments), queryGiven);

  // The plug-in's answer is passed through unchanged: 7 comes back as 7.
  handle.dispatch = [](PIClientFunctions_t, PIFunctionParams_t& params) { params.intMap[PI_PARAMNAME_RETURNVALUE] = 7; };
  EXPECT_EQ(7u, record.initialize(arguments));
  // Without a script no return value is set, and initialize() answers 0, the same as for the
  // explicit 0 above.
  handle.dispatch = nullptr;
  EXPECT_EQ(0u, record.initialize(arguments));
}

TEST(PluginClientDataTest, StoppingForgetsHandleFlagsAndToolkitObjects)
{
  ScriptedHandle handle;
  PluginClientData record("a.so");
  record.setHandle(&handle);
  record.initialize(FixedArguments());
  record.markForUnload();
  // A null entry is enough here, since the test looks at whether the list is emptied and not at
  // what it holds.
  record.foxObjects().push_back(nullptr);
  record.metaData().name = "Tracker";
  record.setStopped();
  EXPECT_FALSE(record.isStarted());
  EXPECT_FALSE(record.isUnloading());
  EXPECT_TRUE(record.foxObjects().empty());
  EXPECT_EQ(nullptr, record.handle());
  // The descriptive data outlives the stop, so a stopped plug-in can still be listed by its name.
  EXPECT_EQ("Tracker", record.metaData().name);
  // The record drops its pointer without cleaning up the handle. Here the handle is a local of the
  // test, so the record must not dispose of it.
  EXPECT_EQ(0, handle.cleanUps);
}

TEST(PluginClientDataTest, ObjectRegisteredTwiceIsRemovedTwice)
{
  std::vector<std::string> log;
  PluginClientData record("a.so");
  auto* a = new LoggedObject("A", log);
  auto* b = new LoggedObject("B", log);
  record.addObjectToServerGarbage(a);
  record.addObjectToServerGarbage(b);
  record.addObjectToServerGarbage(a);
  // The list holds A, B, A at this point. One removal has to take out both entries of A: an entry
  // left behind would make the walk delete an object that its owner also deletes below.
  EXPECT_EQ(0, record.removeObjectFromServerGarbage(a));
  record.deleteAllGarbage();
  EXPECT_EQ((std::vector<std::string>{"B"}), log);
  // Removal handed A back to the test, which now has to delete it.
  delete a;
}

TEST(PluginClientDataTest, GarbageIsDeletedNewestFirstWithoutItsHostObjects)
{
  std::vector<std::string> log;
  PluginClientData record("a.so");
  int hostObject = 0;
  for (const char* name : {"A", "B", "C"})
  {
    auto* object = new LoggedObject(name, log);
    // The host object is a local int, so the wrapper must not try to delete it.
    object->setOwnsObject(false);
    object->setObject(&hostObject);
    record.addObjectToServerGarbage(object);
  }
  // A null pointer is accepted and leaves no trace in the log or in the status of the walk.
  record.addObjectToServerGarbage(nullptr);
  EXPECT_EQ(0, record.deleteAllGarbage());
  // The bare names show that the host object was detached before each deletion. Otherwise the
  // entries would read "C with host object" and so on.
  EXPECT_EQ((std::vector<std::string>{"C", "B", "A"}), log);
  // The list is empty afterwards: a second walk deletes nothing.
  record.deleteAllGarbage();
  EXPECT_EQ(3u, log.size());
}

TEST(PluginClientDataTest, RemovalsRequestedByDestructorsDuringTheWalkAreIgnored)
{
  std::vector<std::string> log;
  PluginClientData record("a.so");

  /// An object whose destructor asks the record to forget it, as proxies do through the host.
  class SelfRemoving : public LoggedObject
  {
  public:
    SelfRemoving(PluginClientData& record, std::vector<std::string>& log) : LoggedObject("S", log), record_(record) {}
    // Runs before the LoggedObject destructor, so the request reaches the record in the middle of
    // its walk and before "S" is logged.
    ~SelfRemoving() override { record_.removeObjectFromServerGarbage(this); }

  private:
    PluginClientData& record_;
  };
  record.addObjectToServerGarbage(new LoggedObject("A", log));
  // Added last and therefore deleted first, while A is still waiting. If the removal request
  // disturbed the list, A could be skipped or deleted twice.
  record.addObjectToServerGarbage(new SelfRemoving(record, log));
  record.deleteAllGarbage();
  EXPECT_EQ((std::vector<std::string>{"S", "A"}), log);
}

}
