/*
 * Loads the built editor plug-in as a shared library and checks it from the host's side, through
 * its exported entry points. A test first calls initialize(), then startIn() with an application
 * id, and ends with closeAndCleanUp(); the recording host_ keeps the requests the plug-in sends
 * meanwhile, and the assertions read those records. The right-click tests take the observer
 * pointer out of the recorded registration and call it as the host would, with a RecordingScenario
 * answering the plug-in's questions about entities and the clock. Requests are cleared before a
 * step whose own requests are to be counted.
 */
#include <algorithm>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <set>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PICommandLine.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIIcon.h"
#include "pluginapi/PIORVANEContextMenu.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/LoadedPluginTest.h"
#include "plugins/scenarioeditor/shell/test/RecordingScenario.h"

namespace
{

using ShellTest::REGISTER_CALLBACK;
using ShellTest::REMOVE_CALLBACK;

/// A command line without options, as the host hands it to StartUp.
class NoArguments : public PIApp::CommandLineArguments
{
public:
  // Every query answers as if nothing had been given: flags are off, and strings and lists are
  // empty.
  bool isFlagSet(const std::string&) const override { return false; }
  std::string getParameter(const std::string&) const override { return {}; }
  std::vector<std::string> getVector(const std::string&) const override { return {}; }
  std::vector<std::string> compatibilityParams() const override { return {}; }
  std::vector<std::string> commandLine() const override { return {}; }
};

/// The editor plug-in opened as the plug-in server opens plug-ins, driven through its entry points.
class EditorPluginLoadingTest : public PITest::LoadedPluginTest
{
protected:
  EditorPluginLoadingTest() : LoadedPluginTest(EDITOR_PLUGIN_PATH) {}

  /// Starts the plug-in in a host with the application id and returns StartUp's answer.
  unsigned startIn(ZADezuri::PIApplicationHost_t host)
  {
    // The application id has to be scripted before the dispatch, because the plug-in decides
    // during its start whether this host suits it. Clearing the requests next leaves just those of
    // this start on record.
    host_.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, PITest::writesPlain<int32_t>(host));
    host_.clearRequests();
    NoArguments arguments;
    // The arguments travel as a plain pointer to a local object, which lives until the dispatch
    // has returned. The answer comes back in the same params: the tests expect 0 for a start and 1
    // for a refusal.
    PIFunctionParams_t params;
    params.ptrMap[PI_PARAMNAME_ARGSQUERY] = &arguments;
    dispatch(PI_CLIENTFUNC_INITIALIZE, params);
    return params.intMap[PI_PARAMNAME_RETURNVALUE];
  }

  // Quitting comes before the clean-up, since the plug-in takes back its host registrations while
  // it closes.
  void closeAndCleanUp()
  {
    answerOf(PI_CLIENTFUNC_QUIT);
    entryPoint<XPI_CleanUpPlugin_t>("XPI_CleanUpPlugin")();
  }
};

TEST_F(EditorPluginLoadingTest, ExportsTheNineEntryPointsAndDeclaresItsApiVersion)
{
  for (const char* name : {"XPI_InitializeFunctionMap", "XPI_PluginDispatchFunction", "XPI_CleanUpPlugin",
                           "XPI_VersionInfo", "XPI_VersionInfoEx", "XPI_MinimumVersion", "XPI_GetCompilerVersion",
                           "XPI_GetBitWidth", "XPI_IsDebugMode"})
    EXPECT_NE(nullptr, dlsym(library_, name)) << name;
  // The plug-in's message map has to stay out of the exported symbols; it is reached through the
  // dispatch function instead.
  EXPECT_EQ(nullptr, dlsym(library_, "g_ClientMessageMap"));
  EXPECT_NEAR(1.9022, entryPoint<XPI_VersionInfo_t>("XPI_VersionInfo")(), 1e-12);
  const auto versionInfoEx = entryPoint<XPI_VersionInfoEx_t>("XPI_VersionInfoEx");
  // Pairs of the part asked for and the answer expected. Part -1 shows that a number outside 0 to
  // 3 is still answered, with 1.
  const std::vector<std::pair<int, int>> parts{{0, 1}, {1, 22}, {2, 0}, {3, 1}, {-1, 1}};
  for (const auto& [part, answer] : parts)
    EXPECT_EQ(answer, versionInfoEx(part)) << part;
  EXPECT_EQ(12200, entryPoint<XPI_MinimumVersion_t>("XPI_MinimumVersion")());
  EXPECT_EQ(831, entryPoint<XPI_GetCompilerVersion_t>("XPI_GetCompilerVersion")());
  EXPECT_EQ(64, entryPoint<XPI_GetBitWidth_t>("XPI_GetBitWidth")());
  EXPECT_FALSE(entryPoint<XPI_IsDebugMode_t>("XPI_IsDebugMode")());
}

TEST_F(EditorPluginLoadingTest, DispatchesNothingBeforeTheMapIsInitialisedOrForUnknownCodes)
{
  // With no initialize() so far, even a code the plug-in knows yields a null function and leaves
  // params empty.
  PIFunctionParams_t params;
  EXPECT_EQ(nullptr, dispatch(PI_CLIENTFUNC_NAME, params));
  EXPECT_EQ(0u, params.size());
  initialize();
  host_.clearRequests();
  // Once the map exists, codes without an entry must behave the same way; params is cleared each
  // round so that one code cannot hide what another wrote.
  for (PIClientFunctions_t code : {PIClientFunctions_t(31), PIClientFunctions_t(-1)})
  {
    params.clear();
    EXPECT_EQ(nullptr, dispatch(code, params));
    EXPECT_EQ(0u, params.size());
  }
  // An unknown code must not cause a request to the host either.
  EXPECT_TRUE(host_.calls().empty());
  closeAndCleanUp();
}

TEST_F(EditorPluginLoadingTest, AnswersTheHostsQuestionsAboutItself)
{
  initialize();
  // The first list holds the texts and the second the load flags, where 1 accepts a host and 0
  // declines it.
  expectIdentity(
    {{PI_CLIENTFUNC_NAME, "ScenarioEditor_Plugin"},
     {PI_CLIENTFUNC_DESCRIPTION, "Adds right-click platform editing to supported ORVANE windows like Data Browser."},
     {PI_CLIENTFUNC_AUTHOR, "ORVANE Developers"},
     {PI_CLIENTFUNC_URL, "https://orvane.example"},
     {PI_CLIENTFUNC_CONTACTINFO, "support@orvane.example"}},
    {{PI_CLIENTFUNC_LOADINORVANE, 0}, {PI_CLIENTFUNC_LOADINLINTRA, 0}, {PI_CLIENTFUNC_LOADINKESTRO, 1},
     {PI_CLIENTFUNC_LOADINPELLAM, 1}, {PI_CLIENTFUNC_LOADINORVANE10, 1}, {PI_CLIENTFUNC_LOADINLINTRA10, 0}});
  EXPECT_EQ(0u, answerOf(PI_CLIENTFUNC_CALLBACK));
  EXPECT_EQ(0u, answerOf(PI_CLIENTFUNC_REGISTERCMDLINE));
  closeAndCleanUp();
}

TEST_F(EditorPluginLoadingTest, StartsOnlyInTheTenSeriesHostWithItsMenuItemAndRemovesItsCallbackOnClose)
{
  initialize();
  // A refused start must leave no trace in the host: neither a context menu observer nor a menu
  // item.
  EXPECT_EQ(1u, startIn(ZADezuri::PI_APPLICATIONHOST_LINTRA10));
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_ORVANE_CONTEXTMENU).empty());
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_MENU_ADDMENUITEM).empty());
  closeAndCleanUp();

  // The same loaded library is initialised a second time, so closing after a refused start must
  // leave it able to start again.
  initialize();
  EXPECT_EQ(0u, startIn(ZADezuri::PI_APPLICATIONHOST_ORVANE10));
  const std::vector<PITest::RecordedRequest> registered =
    host_.callsOf(PI_SERVERFUNC_ORVANE_CONTEXTMENU, REGISTER_CALLBACK);
  ASSERT_EQ(1u, registered.size());
  ASSERT_EQ(1u, registered[0].pointers.size());
  EXPECT_NE(nullptr, registered[0].pointers[0]);
  const std::vector<PITest::RecordedRequest> items = host_.callsOf(PI_SERVERFUNC_MENU_ADDMENUITEM);
  ASSERT_EQ(1u, items.size());
  // The host receives the label and the tip as one string, parted by two tabs.
  EXPECT_EQ("Scenario Editor...\t\tOpens a window to edit scenario data.", items[0].text);
  EXPECT_EQ(nullptr, items[0].pointer) << "the host's plug-in menu";
  EXPECT_NE(nullptr, items[0].function);
  // Each request has to carry the plug-in's own context, by which the host can tell whose request
  // it is.
  for (const PITest::RecordedRequest& call : host_.calls())
    EXPECT_EQ(pluginContext(), call.context);

  host_.clearRequests();
  closeAndCleanUp();
  const std::vector<PITest::RecordedRequest> removed = host_.callsOf(PI_SERVERFUNC_ORVANE_CONTEXTMENU, REMOVE_CALLBACK);
  ASSERT_EQ(1u, removed.size());
  // Removal must name the very pointer that was registered; registered is a local copy, so it
  // outlives the clearing of the host's records.
  EXPECT_EQ(registered[0].pointers, removed[0].pointers);
}

TEST_F(EditorPluginLoadingTest, RepeatedRightClicksOfferEveryEntryWithItsOneCallBack)
{
  ShellTest::RecordingScenario scenario;
  scenario.types = {{8, DOVeri::PI_OBJECT_PLATFORM}, {9, DOVeri::PI_OBJECT_PLATFORM}};
  scenario.names = {{8, "plane"}, {9, "plane"}};
  initialize();
  ASSERT_EQ(0u, startIn(ZADezuri::PI_APPLICATIONHOST_ORVANE10));
  const std::vector<PITest::RecordedRequest> registered =
    host_.callsOf(PI_SERVERFUNC_ORVANE_CONTEXTMENU, REGISTER_CALLBACK);
  ASSERT_EQ(1u, registered.size());
  // The record holds an untyped pointer that was registered as the base interface, so it is cast
  // back to that base first and then down to V2. Going straight to V2 would skip any address
  // adjustment between the two classes.
  auto* observer = static_cast<PIORVANE::ContextMenuCallbackV2*>(
    static_cast<PIORVANE::ContextMenuCallback*>(registered[0].pointers.at(0)));
  scenario.serve(host_);
  int hostMenu = 0;
  // The menu is just a handle here: the address of a local int serves, as the test needs nothing
  // but a distinct value.
  auto* menu = reinterpret_cast<PIORVANE::ContextMenu*>(&hostMenu);
  // The call-back of every item that one right-click on the two platforms adds, in the order of the items.
  const auto callBacksOfAClick = [&] {
    // Without this, the second click would also return the eight call-backs of the first.
    host_.clearRequests();
    observer->menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, {8, 9}, {}, menu);
    std::vector<void*> callBacks;
    for (const PITest::RecordedRequest& item : host_.callsOf(PI_SERVERFUNC_ORVANE_CONTEXTMENU, ShellTest::ADD_ITEM))
      callBacks.push_back(item.pointers.at(1));
    return callBacks;
  };

  const std::vector<void*> first = callBacksOfAClick();
  // Delete, Extend Life, Merge and the five track operations of the host's menu.
  ASSERT_EQ(8u, first.size());
  // A set drops duplicates, so equal sizes mean that no two entries share a call-back.
  EXPECT_EQ(first.size(), std::set<void*>(first.begin(), first.end()).size()) << "one call-back per entry";
  EXPECT_EQ(0u, std::count(first.begin(), first.end(), nullptr));
  // Three more clicks must yield the same pointers in the same order: the plug-in reuses its
  // call-backs instead of making new ones per click.
  for (int click = 2; click <= 4; ++click)
    EXPECT_EQ(first, callBacksOfAClick()) << "right-click " << click << " registered call-backs of its own";
  closeAndCleanUp();
}

TEST_F(EditorPluginLoadingTest, GivesItsMenuItemThePngImageOfItsResources)
{
  // The host reads the PNG while the request runs: keep its signature and its size from the header.
  std::vector<unsigned char> header;
  int hostIcon = 0;
  // The answer is installed before the start, during which the image is loaded. The returned
  // address plays the host's icon handle and is looked for again in the request that attaches the
  // icon.
  host_.answer(PI_SERVERFUNC_OBJECT_SETICON, PIGUI::PI_ICON_LOAD_PNG, [&](PI_DATA_CATCHALL& record) -> void* {
    const auto* bytes = static_cast<const unsigned char*>(record.pointers.at(0));
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk name, then
    // width and height with 4 each.
    header.assign(bytes, bytes + 24);
    return &hostIcon;
  });
  initialize();
  ASSERT_EQ(0u, startIn(ZADezuri::PI_APPLICATIONHOST_ORVANE10));
  const std::vector<unsigned char> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  ASSERT_EQ(24u, header.size()) << "the image is loaded from the resource's bytes";
  EXPECT_EQ(pngSignature, std::vector<unsigned char>(header.begin(), header.begin() + 8));
  // Starting at byte 12 skips the signature and the chunk length. PNG stores its numbers with the
  // highest byte first, so 0, 0, 0, 32 reads as 32.
  EXPECT_EQ((std::vector<unsigned char>{'I', 'H', 'D', 'R', 0, 0, 0, 32, 0, 0, 0, 32}),
            std::vector<unsigned char>(header.begin() + 12, header.end())) << "32 x 32 pixels";
  const std::vector<PITest::RecordedRequest> loads = host_.callsOf(PI_SERVERFUNC_OBJECT_SETICON, PIGUI::PI_ICON_LOAD_PNG);
  ASSERT_EQ(1u, loads.size());
  EXPECT_EQ((std::vector<int32_t>{PIGUI::PI_ICON_LOAD_PNG, 0}), loads[0].ints) << "no alpha guessing";
  const std::vector<PITest::RecordedRequest> attached = host_.callsOf(PI_SERVERFUNC_OBJECT_SETICON, PIGUI::PI_ICON_MENU_ITEM);
  ASSERT_EQ(1u, attached.size());
  ASSERT_EQ(2u, attached[0].pointers.size());
  EXPECT_EQ(static_cast<void*>(&hostIcon), attached[0].pointers[1]);
  closeAndCleanUp();
}

TEST_F(EditorPluginLoadingTest, OffersItsEntriesForEntityListsAndInASubmenuForEntitiesInTheScene)
{
  ShellTest::RecordingScenario scenario;
  scenario.types = {{7, DOVeri::PI_OBJECT_BEAM}};
  int hostMenu = 0;
  int submenu = 0;
  // The scenario hands out this address when the plug-in asks for a submenu, so entries placed
  // there can be told from those in the host's menu.
  scenario.submenu = &submenu;
  initialize();
  ASSERT_EQ(0u, startIn(ZADezuri::PI_APPLICATIONHOST_ORVANE10));
  const std::vector<PITest::RecordedRequest> registered =
    host_.callsOf(PI_SERVERFUNC_ORVANE_CONTEXTMENU, REGISTER_CALLBACK);
  ASSERT_EQ(1u, registered.size());
  auto* observer = static_cast<PIORVANE::ContextMenuCallbackV2*>(
    static_cast<PIORVANE::ContextMenuCallback*>(registered[0].pointers.at(0)));
  // Later changes to the scenario's types, names and clock mode are expected to show in the
  // following clicks, so the answers must come from its current fields.
  scenario.serve(host_);
  auto* menu = reinterpret_cast<PIORVANE::ContextMenu*>(&hostMenu);
  const std::map<void*, std::string> menus{{&hostMenu, "host"}, {&submenu, "sub"}};
  // Runs one click on an emptied record and returns its menu requests as text, with each handle
  // replaced by its name from menus.
  const auto requestsAfter = [&](const std::function<void()>& click) {
    host_.clearRequests();
    click();
    return ShellTest::menuRequests(host_, menus);
  };

  // A click on an entity in the scene puts the entries into a submenu at weight 750. A beam gets
  // Delete alone, since the other entries are for platforms.
  EXPECT_EQ((std::vector<std::string>{"submenu Scenario Editor 750 @host", "item Delete... 220 @sub", "separator 205 @sub",
              "separator 300 @sub"}),
            requestsAfter([&] { observer->menuRequested(PIORVANE::CLICKED_ENTITY, 7, menu); }));
  // For an entity list the same entries go straight into the host's menu, and the extra key and
  // value change nothing.
  EXPECT_EQ((std::vector<std::string>{"item Delete... 220 @host", "separator 205 @host", "separator 300 @host"}),
            requestsAfter([&] { observer->menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, {7}, {{"key", "value"}}, menu); }));
  scenario.types.insert({{8, DOVeri::PI_OBJECT_PLATFORM}, {9, DOVeri::PI_OBJECT_PLATFORM}});
  scenario.names = {{8, "plane"}, {9, "plane"}};
  // The expected order is that of the requests, not of the weights: Delete at 220 is requested
  // before Merge at 215. The weight sent along tells the host where an entry belongs.
  EXPECT_EQ((std::vector<std::string>{"item Delete... 220 @host", "item Extend Life... 222 @host",
              "item Merge... 215 @host", "item Make Stationary... 210 @host", "item Decimate... 225 @host",
              "item Velocity Filtering... 230 @host", "item Calculate Ori / Vel... 235 @host",
              "item Export to GOG... 235 @host", "separator 205 @host", "separator 300 @host"}),
            requestsAfter([&] { observer->menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, {8, 9}, {}, menu); }))
    << "two platforms of one name are offered the merge, and platforms the track operations";
  // Clicks that must add nothing, not even an empty submenu: three kinds of target that are not
  // entities, though id 7 exists, and an entity click with id 0.
  const struct
  {
    PIORVANE::WhatWasClicked clicked;
    uint64_t id;
  } sceneClicksWithoutEntries[] = {{PIORVANE::CLICKED_MINIMAP, 7}, {PIORVANE::CLICKED_SCENE, 7},
                                   {PIORVANE::CLICKED_GOG, 7}, {PIORVANE::CLICKED_ENTITY, 0}};
  for (const auto& click : sceneClicksWithoutEntries)
    EXPECT_TRUE(requestsAfter([&] { observer->menuRequested(click.clicked, click.id, menu); }).empty()) << click.clicked;
  // The overload taking a list must check the kind of click as well.
  EXPECT_TRUE(requestsAfter([&] { observer->menuRequested(PIORVANE::CLICKED_SCENE, {7}, {}, menu); }).empty());

  // While the clock runs in either of these modes, both ways of clicking offer no editing.
  for (DOVeri::PIClockMode_t mode : {DOVeri::PI_CLOCKMODE_FREEWHEEL, DOVeri::PI_CLOCKMODE_SIMULATION})
  {
    scenario.clockMode = mode;
    EXPECT_TRUE(requestsAfter([&] { observer->menuRequested(PIORVANE::CLICKED_ENTITY, 7, menu); }).empty()) << mode;
    EXPECT_TRUE(requestsAfter([&] { observer->menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, {7}, {}, menu); }).empty())
      << mode;
  }
  // The clock leaves the two modes refused above, so that the uninitialised scenario is what has
  // to suppress the menu here.
  scenario.clockMode = DOVeri::PI_CLOCKMODE_STEP;
  scenario.initialized = false;
  EXPECT_TRUE(requestsAfter([&] { observer->menuRequested(PIORVANE::CLICKED_ENTITY, 7, menu); }).empty());
  closeAndCleanUp();
}

}
