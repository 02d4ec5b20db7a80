/*
 * Loads the built plug-in library and checks it from outside, through its exported entry points
 * and its dispatch function, against a host object that records the requests it receives. The
 * entry point test only looks up and calls exported functions; the other two call initialize()
 * first and finish with closeAndCleanUp(). The last test follows the window through its life: it
 * takes the functor from the recorded menu request, calls it, and reads the outcome from Qt's list
 * of widgets.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <QApplication>
#include <QDockWidget>
#include "pluginapi/test/LoadedPluginTest.h"

namespace
{

/// The media timing plug-in opened as the plug-in server opens plug-ins, driven through its entry points.
class SyncPluginLoadingTest : public PITest::LoadedPluginTest
{
protected:
  SyncPluginLoadingTest() : LoadedPluginTest(SYNC_PLUGIN_PATH) {}

  // The quit request comes first and must be answered with 0, the value Plugin::Close returns;
  // only then is the clean-up entry point called.
  void closeAndCleanUp()
  {
    EXPECT_EQ(0u, answerOf(PI_CLIENTFUNC_QUIT));
    entryPoint<XPI_CleanUpPlugin_t>("XPI_CleanUpPlugin")();
  }

  /// The media timing windows that exist.
  static std::vector<QDockWidget*> windows()
  {
    // Qt's widget list holds hidden widgets too, so a closed window counts until it is really
    // destroyed. The title tells this plug-in's docks from others.
    std::vector<QDockWidget*> found;
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* dock = qobject_cast<QDockWidget*>(widget); dock && dock->windowTitle() == "Quorra")
        found.push_back(dock);
    return found;
  }
};

TEST_F(SyncPluginLoadingTest, ExportsTheNineEntryPointsAndDeclaresItsApiVersion)
{
  for (const char* name : {"XPI_InitializeFunctionMap", "XPI_PluginDispatchFunction", "XPI_CleanUpPlugin",
                           "XPI_VersionInfo", "XPI_VersionInfoEx", "XPI_MinimumVersion", "XPI_GetCompilerVersion",
                           "XPI_GetBitWidth", "XPI_IsDebugMode"})
    EXPECT_NE(nullptr, dlsym(library_, name)) << name;
  // The version is a floating-point number, so it is compared within a tolerance rather than for
  // equality.
  EXPECT_NEAR(1.902, entryPoint<XPI_VersionInfo_t>("XPI_VersionInfo")(), 1e-12);
  const auto versionInfoEx = entryPoint<XPI_VersionInfoEx_t>("XPI_VersionInfoEx");
  // Parts 0, 1 and 2 answer 1, 20 and 0. Numbers outside them, here 7 and -1, answer 1, the same
  // as part 0.
  const std::vector<std::pair<int, int>> parts{{0, 1}, {1, 20}, {2, 0}, {7, 1}, {-1, 1}};
  for (const auto& [part, answer] : parts)
    EXPECT_EQ(answer, versionInfoEx(part)) << part;
  EXPECT_EQ(12000, entryPoint<XPI_MinimumVersion_t>("XPI_MinimumVersion")());
  EXPECT_EQ(831, entryPoint<XPI_GetCompilerVersion_t>("XPI_GetCompilerVersion")());
  EXPECT_EQ(64, entryPoint<XPI_GetBitWidth_t>("XPI_GetBitWidth")());
  EXPECT_FALSE(entryPoint<XPI_IsDebugMode_t>("XPI_IsDebugMode")());
}

TEST_F(SyncPluginLoadingTest, AnswersTheHostsQuestionsAboutItself)
{
  initialize();
  expectIdentity(
    {{PI_CLIENTFUNC_NAME, "Quorra"},
     {PI_CLIENTFUNC_DESCRIPTION,
      "Searches directories or ZIPs for ASI, media, and Rangelet Tool files, loading them into ORVANE."},
     {PI_CLIENTFUNC_AUTHOR, "ORVANE Developers"},
     {PI_CLIENTFUNC_URL, "https://orvane.example"},
     {PI_CLIENTFUNC_CONTACTINFO, "support@orvane.example"}},
    {{PI_CLIENTFUNC_LOADINORVANE, 1}, {PI_CLIENTFUNC_LOADINLINTRA, 0}, {PI_CLIENTFUNC_LOADINKESTRO, 1},
     {PI_CLIENTFUNC_LOADINPELLAM, 1}, {PI_CLIENTFUNC_LOADINORVANE10, 1}, {PI_CLIENTFUNC_LOADINLINTRA10, 0}});
  EXPECT_EQ(0u, answerOf(PI_CLIENTFUNC_CALLBACK));
  // A function code the plug-in does not handle has to come back as null.
  PIFunctionParams_t unknown;
  EXPECT_EQ(nullptr, dispatch(PIClientFunctions_t(999), unknown));
  // Closing with no window open only lets the proxy go.
  closeAndCleanUp();
}

TEST_F(SyncPluginLoadingTest, ItsMenuItemAndActionOpenOneWindowAndCloseTakesItAway)
{
  initialize();
  // Forgets what initialize() recorded, so the lists below hold just the requests made while
  // answering PI_CLIENTFUNC_INITIALIZE.
  host_.clearRequests();
  EXPECT_EQ(0u, answerOf(PI_CLIENTFUNC_INITIALIZE));
  const std::vector<PITest::RecordedRequest> items = host_.callsOf(PI_SERVERFUNC_MENU_ADDMENUITEM);
  ASSERT_EQ(1u, items.size());
  EXPECT_EQ("Quorra...", items[0].text);
  EXPECT_EQ(nullptr, items[0].pointer) << "the host's plug-in menu";
  ASSERT_NE(nullptr, items[0].function);
  // The icon is drawn into the plug-in's resources and handed to the item.
  EXPECT_FALSE(host_.callsOf(PI_SERVERFUNC_OBJECT_SETICON).empty());
  const std::vector<PITest::RecordedRequest> actions = host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, 2);
  ASSERT_EQ(1u, actions.size());
  EXPECT_EQ((std::vector<std::string>{"Quorra", "quorra"}), actions[0].strings);
  ASSERT_EQ(1u, actions[0].pointers.size());
  EXPECT_EQ(static_cast<void*>(items[0].function), actions[0].pointers[0]);

  FunctorTwoParams__* show = items[0].function;
  EXPECT_EQ(1, show->Call(nullptr, nullptr));
  // The second call finds the window open: it still returns 1 but must not add another.
  EXPECT_EQ(1, show->Call(nullptr, nullptr));
  ASSERT_EQ(1u, windows().size());
  QDockWidget* first = windows()[0];
  EXPECT_TRUE(first->isVisible());

  // Closing the window destroys it; the next request opens a fresh one.
  first->close();
  // WA_DeleteOnClose deletes through deleteLater(), and no event loop runs here, so the deferred
  // delete has to be delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(windows().empty());
  EXPECT_EQ(1, show->Call(nullptr, nullptr));
  ASSERT_EQ(1u, windows().size());

  // The second window is still open at this point. Plugin::Close deletes it directly, so no
  // deferred delete needs delivering before the check.
  closeAndCleanUp();
  EXPECT_TRUE(windows().empty());
}

}
