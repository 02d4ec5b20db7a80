/*
 * Exercises the path from a client function code to a method of the application object.
 * registerClientFunctions fills the global g_ClientMessageMap with an adaptor and the object for
 * each code; XPI::dispatch looks the code up and hands the adaptor the parameter record. Adaptors
 * read their inputs from the record's maps and write an answer, if they have one, under
 * PI_PARAMNAME_RETURNVALUE. The tests compare that answer and a log of the calls that reached the
 * application. Registered objects must stay alive as long as codes may be dispatched to them.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/PIApplication.h"
#include "pluginapi/PIGUIFunctionWrapper.h"
#include "pluginapi/XPIEntryPoints.h"
#include "pluginapi/test/RecordingHost.h"

namespace
{

// Shows a missing list as "null" and an empty one as "[]", so the log keeps the two apart. The
// items x and y become "[x,y]".
std::string joined(const std::vector<std::string>* list)
{
  if (!list)
    return "null";
  std::string text;
  for (const std::string& item : *list)
    text += (text.empty() ? "" : ",") + item;
  return "[" + text + "]";
}

/// An application that logs every operation it is asked for, with its arguments.
class LoggingApplication : public PIApp::PIApplication_v1_24
{
public:
  // Log and flag are borrowed from the test and must outlive the application, because the
  // destructor still writes to the flag.
  explicit LoggingApplication(std::vector<std::string>& log, bool* destroyed = nullptr)
    : log_(log), destroyed_(destroyed)
  {
  }
  ~LoggingApplication() override
  {
    if (destroyed_)
      *destroyed_ = true;
  }
  using PIApp::PIApplication_v1_24::saveConfigOptions;
  using PIApp::PIApplication_v1_24::StartUp;

  // The two start-up overloads log different texts, "StartUp()" and "StartUp(null)", so a test can
  // see which one the adaptor chose.
  int StartUp() override { return note("StartUp()", 0); }
  int StartUp(std::vector<std::string>* args) override { return note("StartUp(" + joined(args) + ")", 0); }
  // A negative result, used to check how a signed int is widened into the 64-bit answer slot.
  int Callback() override { return note("Callback", -1); }
  void closeLocation() override { note("closeLocation", 0); }
  void openLocation(std::string location, int port, DOVeri::PINetworkProtocol_t protocol) override
  {
    note("openLocation(" + location + "," + std::to_string(port) + "," + std::to_string(protocol) + ")", 0);
  }
  void findNetworkLocation(std::string location, int port, DOVeri::PINetworkProtocol_t protocol) override
  {
    note("findNetworkLocation(" + location + "," + std::to_string(port) + "," + std::to_string(protocol) + ")", 0);
  }
  void handleConfigOption(std::string tag, std::string data) override
  {
    note("handleConfigOption(" + tag + "," + data + ")", 0);
  }
  void saveConfigOptions(ConfigOptions& options) override
  {
    note("saveConfigOptions", 0);
    // One add yields two entries in the host's list, the tag followed by its data.
    options.add("tag", "data");
  }
  void listenToEvents(PIApplicationEvents_t event, void* data) override
  {
    note("listenToEvents(" + std::to_string(event) + "," + (data ? "data" : "null") + ")", 0);
  }
  void drawOnRefresh(int width, int height) override
  {
    note("drawOnRefresh(" + std::to_string(width) + "," + std::to_string(height) + ")", 0);
  }
  void preDrawOnRefresh(int width, int height) override
  {
    note("preDrawOnRefresh(" + std::to_string(width) + "," + std::to_string(height) + ")", 0);
  }
  int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event) override
  {
    // The terrain methods and this one return different non-zero numbers, so an answer can be
    // traced to the method that gave it.
    return note("handleMouseEvent(" + std::to_string(type) + "," + std::to_string(event.code) + ")", 7);
  }
  int initializeTerrainRasterSet(void*) override { return note("initializeTerrainRasterSet", 3); }
  int getTerrainRasterSetInfo(PITerrainRasterSetRequestInfo* info) override
  {
    return note("getTerrainRasterSetInfo(" + info->source + ")", 4);
  }
  int parseTerrainRasterSetToken(const std::string token, const std::string value, void** rasterSet) override
  {
    *rasterSet = this;
    // The assignment above writes through the caller's pointer, which lets the test confirm that
    // the address of its own variable was passed.
    return note("parseTerrainRasterSetToken(" + token + "," + value + ")", 5);
  }
  int getTerrainRasterNode(unsigned char**, unsigned int* width, unsigned int*, const unsigned char*,
                           const int16_t& level, void*) override
  {
    // Dereferences width without a check, so a request that reaches this method has to carry a
    // buffer size.
    return note("getTerrainRasterNode(" + std::to_string(*width) + "," + std::to_string(level) + ")", 6);
  }
  void dereferenceTerrainRasterSet(void*) override { note("dereferenceTerrainRasterSet", 0); }
  // note returns 0 here, so the answer is false, the opposite of the default that the unmodified
  // application gives.
  bool LoadInLintra() override { return note("LoadInLintra", 0) != 0; }
  int ConfigureCommandLine(PIApp::CommandLineRegistration& registration) const override
  {
    // Writes to the log directly so that the value returned can be the one from registerFlag. This
    // works in a const method because log_ is a reference.
    log_.push_back("ConfigureCommandLine");
    return registration.registerFlag("flag", "a flag");
  }

private:
  int note(const std::string& call, int result) const
  {
    log_.push_back(call);
    return result;
  }

  std::vector<std::string>& log_;
  bool* destroyed_;
};

// Only compatibilityParams returns anything, so a start-up that logs "-a" and "b" must have taken
// its list from there.
class FakeArguments : public PIApp::CommandLineArguments
{
public:
  bool isFlagSet(const std::string&) const override { return false; }
  std::string getParameter(const std::string&) const override { return {}; }
  std::vector<std::string> getVector(const std::string&) const override { return {}; }
  std::vector<std::string> compatibilityParams() const override { return {"-a", "b"}; }
  std::vector<std::string> commandLine() const override { return {}; }
};

// registerFlag answers 1 and the others 0, which makes a result passed back from registerFlag
// recognizable.
class FakeRegistration : public PIApp::CommandLineRegistration
{
public:
  int registerFlag(const std::string&, const std::string&) override { return 1; }
  int registerParameter(const std::string&, const std::string&) override { return 0; }
  int registerVector(const std::string&, const std::string&) override { return 0; }
};

/// A host that keeps every proxy, so that application objects need no local collector.
class ApplicationTest : public ::testing::Test
{
protected:
  // Installs the garbage answers before a test body creates its application, since constructing
  // one already sends a request to the host.
  void SetUp() override
  {
    // Both selectors get the same reply: ints[1] is set to 0 and the record itself is returned,
    // which marks the request as answered.
    for (int selector : {0, 1})
      host_.answer(PI_SERVERFUNC_GUI_OBJECTGARBAGE, selector, [](PI_DATA_CATCHALL& r) {
        r.ints[1] = 0;
        return &r;
      });
    // The map is global and would otherwise carry bindings from one test into the next.
    g_ClientMessageMap.clear();
  }
  // Most tests register an application on their own stack, which is gone by now; clearing drops
  // the pointers left to it.
  void TearDown() override { g_ClientMessageMap.clear(); }

  /// Dispatches the code to the registered application with the record.
  void* dispatch(PIClientFunctions_t code) { return XPI::dispatch(code, &params_); }

  // Searches with find instead of operator[], which would insert a zero entry and so hide the
  // difference between an answer of 0 and no answer.
  std::optional<uint64_t> intAnswer() const
  {
    const auto found = params_.intMap.find(PI_PARAMNAME_RETURNVALUE);
    return found == params_.intMap.end() ? std::nullopt : std::optional<uint64_t>(found->second);
  }
  // Likewise tells an empty text answer apart from one that was never written.
  std::optional<std::string> stringAnswer() const
  {
    const auto found = params_.strMap.find(PI_PARAMNAME_RETURNVALUE);
    return found == params_.strMap.end() ? std::nullopt : std::optional<std::string>(found->second);
  }

  PITest::RecordingHost host_;
  PIFunctionParams_t params_;
  std::vector<std::string> log_;
};

TEST_F(ApplicationTest, AnApplicationThatOverridesNothingGivesTheDefaultAnswers)
{
  struct Case
  {
    PIClientFunctions_t code;
    std::optional<uint64_t> intAnswer;
    std::optional<std::string> stringAnswer;
  };
  // An empty optional means that the slot must stay unwritten, while 0 or "" must really be there.
  // For example, the callback answers 0, but drawing leaves both slots alone.
  const Case cases[] = {
    {PI_CLIENTFUNC_INITIALIZE, 0, {}},
    {PI_CLIENTFUNC_CALLBACK, 0, {}},
    {PI_CLIENTFUNC_QUIT, 0, {}},
    {PI_CLIENTFUNC_NAME, {}, "Unknown"},
    {PI_CLIENTFUNC_LOADINORVANE, 1, {}},
    {PI_CLIENTFUNC_LOADINLINTRA, 1, {}},
    {PI_CLIENTFUNC_LOADINKESTRO, 1, {}},
    {PI_CLIENTFUNC_LOADINPELLAM, 1, {}},
    {PI_CLIENTFUNC_LOADINORVANE10, 1, {}},
    {PI_CLIENTFUNC_LOADINLINTRA10, 1, {}},
    {PI_CLIENTFUNC_DESCRIPTION, {}, ""},
    {PI_CLIENTFUNC_AUTHOR, {}, ""},
    {PI_CLIENTFUNC_VERSION, {}, ""},
    {PI_CLIENTFUNC_URL, {}, ""},
    {PI_CLIENTFUNC_CONTACTINFO, {}, ""},
    {PI_CLIENTFUNC_GETTERRAINRASTERSETTOKENSTRING, {}, ""},
    // Operations without an answer, or whose required entries are missing, write nothing.
    {PI_CLIENTFUNC_CLOSELOCATION, {}, {}},
    {PI_CLIENTFUNC_FINDNETWORK, {}, {}},
    {PI_CLIENTFUNC_DRAWONREFRESH, {}, {}},
    {PI_CLIENTFUNC_INITIALIZETERRAINRASTERSET, {}, {}},
    {PI_CLIENTFUNC_GETTERRAINRASTERSETINFO, {}, {}},
  };
  for (const Case& c : cases)
  {
    // Every row gets a fresh object on the heap because the quit code deletes the registered one,
    // which a stack object would not survive.
    auto* application = new PIApp::PIApplication_v1_24;
    PIApp::registerClientFunctions(application);
    // Removes the answer of the previous row, which would otherwise pass for an answer of this
    // one.
    params_.clear();
    // This operation gets its entry, though with a null value, and still answers with an empty
    // text.
    if (c.code == PI_CLIENTFUNC_GETTERRAINRASTERSETTOKENSTRING)
      params_.ptrMap[PI_PARAMNAME_GETTERRAINRASTERSETTOKENSTRING] = nullptr;
    EXPECT_EQ(nullptr, dispatch(c.code)) << c.code;
    EXPECT_EQ(c.intAnswer, intAnswer()) << c.code;
    EXPECT_EQ(c.stringAnswer, stringAnswer()) << c.code;
    // After quit the object is already deleted, and deleting it again here would be a double free.
    if (c.code != PI_CLIENTFUNC_QUIT)
      delete application;
  }
}

TEST_F(ApplicationTest, BindsEveryClientCodeToTheOneApplicationObject)
{
  PIApp::PIApplication_v1_24 application;
  PIApp::registerClientFunctions(&application);
  // A code added to or dropped from the registration changes this count, so the number has to be
  // updated along with it.
  ASSERT_EQ(31u, g_ClientMessageMap.size());
  for (const auto& [code, entry] : g_ClientMessageMap)
  {
    EXPECT_NE(nullptr, entry.first) << code;
    EXPECT_EQ(static_cast<void*>(&application), entry.second) << code;
  }
  // Start-up is bound to the adaptor of the 1_20 class, which also handles the argument entries,
  // and not to the older one of PIApplication_v0_5_0.
  EXPECT_EQ(PIApp::PIApplication_v1_20::s_StartUp, g_ClientMessageMap[PI_CLIENTFUNC_INITIALIZE].first);
  // A code outside the map yields null and leaves the record without any entry.
  EXPECT_EQ(nullptr, dispatch(PIClientFunctions_t(31)));
  EXPECT_EQ(0u, params_.size());
}

TEST_F(ApplicationTest, LocationAdaptorsUseTheirDefaultsAndNeedTheirRequiredEntries)
{
  LoggingApplication application(log_);
  PIApp::registerClientFunctions(&application);

  // Without a location, opening does nothing and logs nothing. The search that follows does run,
  // with the loopback address, port 2020 and protocol 0 as its defaults.
  dispatch(PI_CLIENTFUNC_OPENLOCATION);
  dispatch(PI_CLIENTFUNC_FINDNETWORK);
  params_.strMap[PI_PARAMNAME_LOCATION] = "scenario.asi";
  // Port and protocol are optional here and fall back to 0, unlike the port 2020 that the network
  // search uses.
  dispatch(PI_CLIENTFUNC_OPENLOCATION);
  // The upper half is cut off, so 0x100000005 arrives as port 5.
  params_.intMap[PI_PARAMNAME_PORT] = 0x100000005ull; // only the low 32 bits count
  params_.intMap[PI_PARAMNAME_PROTOCOL] = 2;
  dispatch(PI_CLIENTFUNC_OPENLOCATION);
  dispatch(PI_CLIENTFUNC_FINDNETWORK);
  dispatch(PI_CLIENTFUNC_CLOSELOCATION);

  // Six dispatches leave five entries, since the first one lacked its location.
  EXPECT_EQ((std::vector<std::string>{"findNetworkLocation(127.0.0.1,2020,0)", "openLocation(scenario.asi,0,0)",
                                      "openLocation(scenario.asi,5,2)", "findNetworkLocation(scenario.asi,5,2)",
                                      "closeLocation"}),
            log_);
}

TEST_F(ApplicationTest, ConfigurationAdaptorsNeedTheirEntries)
{
  LoggingApplication application(log_);
  PIApp::registerClientFunctions(&application);

  // A tag alone is not enough: the first dispatch is ignored, and the option is passed on only
  // once the data entry exists as well.
  params_.strMap[PI_PARAMNAME_TAG] = "tag";
  dispatch(PI_CLIENTFUNC_HANDLECONFIG);
  params_.strMap[PI_PARAMNAME_DATA] = "data";
  dispatch(PI_CLIENTFUNC_HANDLECONFIG);

  dispatch(PI_CLIENTFUNC_SAVECONFIG);
  // A null list is treated like a missing one, so of the three save requests only the last reaches
  // the application.
  params_.ptrMap[PI_PARAMNAME_TAGDATAPAIRS] = nullptr;
  dispatch(PI_CLIENTFUNC_SAVECONFIG);
  std::vector<std::string> tagDataPairs{"earlier"};
  params_.ptrMap[PI_PARAMNAME_TAGDATAPAIRS] = &tagDataPairs;
  dispatch(PI_CLIENTFUNC_SAVECONFIG);

  EXPECT_EQ((std::vector<std::string>{"handleConfigOption(tag,data)", "saveConfigOptions"}), log_);
  // The new pair is appended behind what the list already held, and the list is flat, with tag and
  // data as neighbouring items.
  EXPECT_EQ((std::vector<std::string>{"earlier", "tag", "data"}), tagDataPairs);
}

TEST_F(ApplicationTest, EventAndDrawingAdaptorsPassTheirEntriesOrDefaults)
{
  LoggingApplication application(log_);
  PIApp::registerClientFunctions(&application);

  // The event type is required, so this first announcement is dropped. The event data is optional
  // and arrives as null when absent.
  dispatch(PI_CLIENTFUNC_EVENTANNOUNCEMENT);
  params_.intMap[PI_PARAMNAME_EVENTTYPE] = PI_APPEVENT_LOADFILE;
  dispatch(PI_CLIENTFUNC_EVENTANNOUNCEMENT);
  params_.ptrMap[PI_PARAMNAME_EVENTDATA] = &application;
  dispatch(PI_CLIENTFUNC_EVENTANNOUNCEMENT);
  // With no width or height in the record the drawing call still happens, with 0 for both.
  dispatch(PI_CLIENTFUNC_DRAWONREFRESH);
  params_.intMap[PI_PARAMNAME_WIDTH] = 640;
  params_.intMap[PI_PARAMNAME_HEIGHT] = 480;
  dispatch(PI_CLIENTFUNC_PREDRAWONREFRESH);

  EXPECT_EQ((std::vector<std::string>{"listenToEvents(2,null)", "listenToEvents(2,data)", "drawOnRefresh(0,0)",
                                      "preDrawOnRefresh(640,480)"}),
            log_);
  // None of these operations has a result, so the answer slot must still be empty after all of
  // them.
  EXPECT_FALSE(intAnswer());
}

TEST_F(ApplicationTest, MouseEventsReachTheApplicationOnlyWithTheirEvent)
{
  LoggingApplication application(log_);
  PIApp::registerClientFunctions(&application);

  // With only the type given, the adaptor answers 0 by itself and does not call the application.
  params_.intMap[PI_PARAMNAME_EVENTTYPE] = PIGUI::PI_MOUSEEVENT_MOUSEWHEEL;
  dispatch(PI_CLIENTFUNC_HANDLEMOUSEEVENT);
  EXPECT_EQ(std::optional<uint64_t>(0), intAnswer());
  EXPECT_TRUE(log_.empty());

  PIGUI::PIMouseEvent event{};
  // A negative code checks that the event is passed through with its sign, and it appears as -120
  // in the log.
  event.code = -120;
  params_.ptrMap[PI_PARAMNAME_EVENTDATA] = &event;
  dispatch(PI_CLIENTFUNC_HANDLEMOUSEEVENT);
  EXPECT_EQ(std::optional<uint64_t>(7), intAnswer());
  EXPECT_EQ((std::vector<std::string>{"handleMouseEvent(9,-120)"}), log_);
}

TEST_F(ApplicationTest, TerrainRasterSetAdaptorsPassTheirRecordsAndNeedThem)
{
  LoggingApplication application(log_);
  PIApp::registerClientFunctions(&application);

  // Pairs each code with the one entry it cannot do without; the loop supplies that entry as null.
  const std::pair<PIClientFunctions_t, PIParameterName_t> requiredRecords[] = {
    {PI_CLIENTFUNC_INITIALIZETERRAINRASTERSET, PI_PARAMNAME_INITIALIZETERRAINRASTERSET},
    {PI_CLIENTFUNC_PARSETERRAINRASTERSETTOKEN, PI_PARAMNAME_PARSETERRAINRASTERSETTOKEN},
    {PI_CLIENTFUNC_GETTERRAINRASTERNODE, PI_PARAMNAME_GETTERRAINRASTERNODE},
    {PI_CLIENTFUNC_DEREFERENCETERRAINRASTERSET, PI_PARAMNAME_DEREFERENCETERRAINRASTERSET},
    {PI_CLIENTFUNC_GETTERRAINRASTERSETINFO, PI_PARAMNAME_GETTERRAINRASTERSETINFO},
  };
  for (const auto& [code, name] : requiredRecords)
  {
    // Each round starts empty, so neither an entry nor an answer from the round before can
    // influence it.
    params_.clear();
    params_.ptrMap[name] = nullptr;
    dispatch(code);
    EXPECT_FALSE(intAnswer()) << code;
  }
  EXPECT_TRUE(log_.empty());

  int rasterSet = 0;
  // From here on the record is not cleared again. Each operation looks up its own entry, and each
  // new int answer replaces the one before.
  params_.clear();
  params_.ptrMap[PI_PARAMNAME_INITIALIZETERRAINRASTERSET] = &rasterSet;
  dispatch(PI_CLIENTFUNC_INITIALIZETERRAINRASTERSET);
  EXPECT_EQ(std::optional<uint64_t>(3), intAnswer());

  // Receives the raster set that the parser makes. userData carries the address of this pointer,
  // so the application's assignment lands here.
  void* made = nullptr;
  PITerrainRasterSetParseToken token{};
  token.tokenName = "token";
  token.tokenValue = "value";
  token.userData = &made;
  params_.ptrMap[PI_PARAMNAME_PARSETERRAINRASTERSETTOKEN] = &token;
  dispatch(PI_CLIENTFUNC_PARSETERRAINRASTERSETTOKEN);
  EXPECT_EQ(std::optional<uint64_t>(5), intAnswer());
  EXPECT_EQ(static_cast<void*>(&application), made);

  // The node request holds a pointer to the width and not the number itself, so this variable has
  // to live until the dispatch returns.
  unsigned int width = 256;
  PITerrainRasterNodeRequest node{};
  node.bufferSize = &width;
  // The application receives this 12 as its level argument, which is why the log shows
  // "getTerrainRasterNode(256,12)".
  node.threadIndex = 12;
  node.userData = &rasterSet;
  params_.ptrMap[PI_PARAMNAME_GETTERRAINRASTERNODE] = &node;
  dispatch(PI_CLIENTFUNC_GETTERRAINRASTERNODE);
  EXPECT_EQ(std::optional<uint64_t>(6), intAnswer());

  // Left at its defaults, which is where the source "none" in the log comes from.
  PITerrainRasterSetRequestInfo info;
  params_.ptrMap[PI_PARAMNAME_GETTERRAINRASTERSETINFO] = &info;
  dispatch(PI_CLIENTFUNC_GETTERRAINRASTERSETINFO);
  params_.ptrMap[PI_PARAMNAME_DEREFERENCETERRAINRASTERSET] = &rasterSet;
  dispatch(PI_CLIENTFUNC_DEREFERENCETERRAINRASTERSET);

  EXPECT_EQ((std::vector<std::string>{"initializeTerrainRasterSet", "parseTerrainRasterSetToken(token,value)",
                                      "getTerrainRasterNode(256,12)", "getTerrainRasterSetInfo(none)",
                                      "dereferenceTerrainRasterSet"}),
            log_);
}

TEST_F(ApplicationTest, StartUpTakesTheParsedArgumentsOrElseTheArgumentList)
{
  LoggingApplication application(log_);
  PIApp::registerClientFunctions(&application);
  std::vector<std::string> args{"x", "y"};
  FakeArguments parsed;

  // Without any arguments the list overload is called with null, not the overload that takes no
  // parameters.
  dispatch(PI_CLIENTFUNC_INITIALIZE);
  params_.ptrMap[PI_PARAMNAME_ARGS] = &args;
  // A null query object does not block start-up; the adaptor falls back to the plain list, giving
  // "[x,y]".
  params_.ptrMap[PI_PARAMNAME_ARGSQUERY] = nullptr;
  dispatch(PI_CLIENTFUNC_INITIALIZE);
  // With both entries present the query object wins, and its compatibilityParams replace the plain
  // list.
  params_.ptrMap[PI_PARAMNAME_ARGSQUERY] = &parsed;
  dispatch(PI_CLIENTFUNC_INITIALIZE);

  EXPECT_EQ((std::vector<std::string>{"StartUp(null)", "StartUp([x,y])", "StartUp([-a,b])"}), log_);
  EXPECT_EQ(std::optional<uint64_t>(0), intAnswer());
}

/// An application that overrides only the oldest start-up and the plotting-program question.
class OldApplication : public PIApp::PIApplication_v1_24
{
public:
  // Keeps a reference to the test's counter, so the counter must outlive the application.
  explicit OldApplication(int& startUps)
    : startUps_(startUps)
  {
  }
  using PIApp::PIApplication_v1_24::StartUp;
  // Returns the new count, so the answer in the record also tells how many start-ups have run.
  int StartUp() override { return ++startUps_; }
  bool LoadInLintra() override { return false; }

private:
  int& startUps_;
};

TEST_F(ApplicationTest, OlderOverridesStillAnswerTheNewerCodes)
{
  int startUps = 0;
  OldApplication application(startUps);
  PIApp::registerClientFunctions(&application);
  FakeArguments parsed;

  // Neither start-up form with arguments is overridden, yet both dispatches end in the old
  // StartUp(), which gives a count and an answer of 2.
  dispatch(PI_CLIENTFUNC_INITIALIZE);
  params_.ptrMap[PI_PARAMNAME_ARGSQUERY] = &parsed;
  dispatch(PI_CLIENTFUNC_INITIALIZE);
  EXPECT_EQ(2, startUps);
  EXPECT_EQ(std::optional<uint64_t>(2), intAnswer());

  // The newer question falls back to the older LoadInLintra, so its false becomes 0 here instead
  // of the default 1.
  dispatch(PI_CLIENTFUNC_LOADINLINTRA10);
  EXPECT_EQ(std::optional<uint64_t>(0), intAnswer());
  // Calls the oldest adaptor directly, since registration binds a newer one. It reaches the same
  // override and raises the count to 3.
  EXPECT_EQ(nullptr, PIApplication_v0_5_0::s_StartUp(&application, &params_));
  EXPECT_EQ(3, startUps);
}

TEST_F(ApplicationTest, CommandLineRegistrationIsCalledOnlyWithARegistrationObject)
{
  LoggingApplication application(log_);
  PIApp::registerClientFunctions(&application);

  // With no registration object the application is not asked, and the answer is 0. The lookup also
  // leaves a null entry under the argument name, which the next lines expect.
  dispatch(PI_CLIENTFUNC_REGISTERCMDLINE);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(std::optional<uint64_t>(0), intAnswer());
  ASSERT_EQ(1u, params_.ptrMap.count(PI_PARAMNAME_ARGSREGISTER));
  EXPECT_EQ(nullptr, params_.ptrMap[PI_PARAMNAME_ARGSREGISTER]);

  FakeRegistration registration;
  params_.ptrMap[PI_PARAMNAME_ARGSREGISTER] = &registration;
  dispatch(PI_CLIENTFUNC_REGISTERCMDLINE);
  // Only the second dispatch is logged, and the 1 from registerFlag travels back through the
  // application as the answer.
  EXPECT_EQ((std::vector<std::string>{"ConfigureCommandLine"}), log_);
  EXPECT_EQ(std::optional<uint64_t>(1), intAnswer());
}

TEST_F(ApplicationTest, AnswersReplaceEarlierOnesAndIntsAreSignExtended)
{
  LoggingApplication application(log_);
  PIApp::registerClientFunctions(&application);
  // Old values in both slots show that an answer overwrites what is there; an insert that keeps
  // existing keys would fail.
  params_.strMap[PI_PARAMNAME_RETURNVALUE] = "earlier";
  params_.intMap[PI_PARAMNAME_RETURNVALUE] = 99;

  dispatch(PI_CLIENTFUNC_NAME);
  dispatch(PI_CLIENTFUNC_CALLBACK);
  EXPECT_EQ(std::optional<std::string>("Unknown"), stringAnswer());
  // The callback returns -1, which fills all 64 bits. Widening it as an unsigned 32-bit number
  // would give 0x00000000FFFFFFFF instead.
  EXPECT_EQ(std::optional<uint64_t>(0xFFFFFFFFFFFFFFFFull), intAnswer());
}

TEST_F(ApplicationTest, AdaptorsDoNothingWithoutObjectOrRecord)
{
  LoggingApplication application(log_);
  // The adaptors are called directly here so that the object and the record can be null
  // independently of the map.
  EXPECT_EQ(nullptr, PIApplication_v0_5_0::s_Callback(nullptr, &params_));
  EXPECT_EQ(nullptr, PIApplication_v0_5_0::s_Name(&application, nullptr));
  EXPECT_EQ(nullptr, PIApp::PIApplication_v1_20::s_StartUp(&application, nullptr));
  EXPECT_EQ(nullptr, PIApplication_v1_2::s_HandleMouseEvent(nullptr, &params_));
  EXPECT_EQ(0u, params_.size());
  EXPECT_TRUE(log_.empty());

  // Closing a location needs only the object.
  EXPECT_EQ(nullptr, PIApplication_v0_5_0::s_CloseLocation(&application, nullptr));
  // The application logged the closing even though the record was null, as this adaptor takes
  // nothing from it and writes nothing back.
  EXPECT_EQ((std::vector<std::string>{"closeLocation"}), log_);
}

TEST_F(ApplicationTest, QuitDeletesTheApplicationEvenWithoutARecordAndUnbindsItsCodes)
{
  bool destroyed = false;
  // Must come from new, because the quit code deletes the object; the test keeps no pointer to it.
  PIApp::registerClientFunctions(new LoggingApplication(log_, &destroyed));
  EXPECT_EQ(nullptr, XPI::dispatch(PI_CLIENTFUNC_QUIT, nullptr));
  EXPECT_TRUE(destroyed);
  // The bindings have to go together with the object, or the callback dispatched next would run on
  // deleted memory. As it is, that dispatch finds no code and writes nothing.
  EXPECT_TRUE(g_ClientMessageMap.empty());
  EXPECT_EQ(nullptr, dispatch(PI_CLIENTFUNC_CALLBACK));
  EXPECT_EQ(0u, params_.size());
}

TEST_F(ApplicationTest, TheApplicationObjectIsAProxyWithoutHostObject)
{
  // Drops earlier requests so that the last call examined below is one sent on behalf of this
  // application.
  host_.clearRequests();
  PIApp::PIApplication_v1_24 application;
  EXPECT_EQ(nullptr, application.getObject());
  EXPECT_EQ(PI_SERVERFUNC_GUI_OBJECTGARBAGE, host_.lastCall().code);
  // The request names the application by its own address, as there is no host object behind it to
  // name.
  EXPECT_EQ((std::vector<void*>{&application}), host_.lastCall().pointers);
}

}
