// The server inside a running toolkit application: the cross-thread wake-up
// and the plug-in time-outs arrive as toolkit messages on the GUI thread.
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>
#include "pluginserver/server/test/RuntimeTestSupport.h"
#include <FXJPGImage.h>
#include <FXJPGIcon.h>
#include <FXPNGImage.h>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PngContentsLength.h"
#include "testing/HeldFifo.h"

namespace
{

using PIServerTest::ScratchHome;
using PIServerTest::TestPluginServer;

// Message id of the first time-out slot. The slots use consecutive ids from here, and the message
// map below has to cover all of them.
const FX::FXuint FIRST_TIMER = 100;
const PIServerFunctions_t ECHO = PIServerFunctions_t(900);

/// The message target of the plug-in time-outs: hands every expired time-out to the server.
class TimeoutTarget : public FX::FXObject
{
  FXDECLARE(TimeoutTarget)

public:
  long onTimeout(FX::FXObject*, FX::FXSelector selector, void* data)
  {
    // The id inside the selector tells the server which slot expired. Without a server, as between
    // two tests, the message counts as unhandled.
    return server ? server->executeTimeoutFunction(FXSELID(selector), data) : 0;
  }
  PluginServer* server = nullptr;
};

FXDEFMAP(TimeoutTarget) TimeoutTargetMap[] = {
  FXMAPFUNCS(FX::SEL_TIMEOUT, FIRST_TIMER, FIRST_TIMER + PluginServer::TIMEOUT_SLOTS - 1, TimeoutTarget::onTimeout),
};
FXIMPLEMENT(TimeoutTarget, FX::FXObject, TimeoutTargetMap, ARRAYNUMBER(TimeoutTargetMap))

/// A server of the toolkit application whose older map answers ECHO with the request.
class ToolkitServer : public PluginServer
{
public:
  ToolkitServer(FX::FXObject* target, FX::FXMainWindow* window)
    : PluginServer(ZADezuri::PI_APPLICATIONHOST_ORVANE10, target, 0, FIRST_TIMER, window, 0, nullptr)
  {
    // The handler type belongs to the base class, so a member of this class needs the explicit
    // cast. It holds because the handler is called on a ToolkitServer.
    mapFunctionHandler_(ECHO, static_cast<FunctionHandler>(&ToolkitServer::echo));
  }
  // Hands back the request's own address, by which the caller can recognise its answer.
  void* echo(PluginClientData*, PIServerFunctions_t, void* record) { return record; }
  using PluginServer::addTimeout_;
};

class CountingFunctor : public FunctorTwoParams__
{
public:
  long operator()(PIObject* sender, void* data) override { return Call(sender, data); }
  long Call(PIObject*, void*) override { return ++calls; }
  std::atomic<int> calls{0};
};

/// Runs the application's events until the condition holds or two seconds have passed.
template <typename Condition>
bool runUntil(FX::FXApp& application, Condition condition)
{
  // The steady clock is used so that a change of the system time cannot shorten or stretch the
  // wait.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!condition())
  {
    if (std::chrono::steady_clock::now() > end)
      return false;
    // Handles the pending events and returns, so the condition and the deadline are checked again
    // even when no event arrives.
    application.runWhileEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

/// The toolkit application of the process (a process opens one) with its main window.
FX::FXMainWindow& mainWindow()
{
  // The static initializer runs once per process, at the first call. Application and window are
  // never deleted and serve every test.
  static FX::FXMainWindow* window = [] {
    static int argc = 1;
    static char name[] = "PluginServerToolkitTest";
    static char* argv[] = {name, nullptr};
    auto* application = new FX::FXApp("PluginServerToolkitTest", "ORVANE");
    application->init(argc, argv);
    auto* created = new FX::FXMainWindow(application, "Plug-in server test");
    // Comes after the window is constructed, because create() makes the native resources of the
    // widgets that exist by then.
    application->create();
    return created;
  }();
  return *window;
}

class PluginServerToolkitTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(application.isInitialized());
    server = std::make_unique<ToolkitServer>(&target, &mainWindow());
    target.server = server.get();
  }
  void TearDown() override
  {
    // Cut before the server is destroyed, so a late time-out message finds null and not a dead
    // object.
    target.server = nullptr;
    server.reset();
  }

  // Declared before the server, so ORVANE_HOME and ORVANE_DIR point into the scratch directory for
  // the server's whole life.
  ScratchHome home;
  FX::FXApp& application = *mainWindow().getApp();
  TimeoutTarget target;
  std::unique_ptr<ToolkitServer> server;
};

TEST_F(PluginServerToolkitTest, AQueuedCallWakesTheGuiThreadAndIsAnswered)
{
  int request = 0;
  std::atomic<void*> answer{nullptr};
  // The call returns only once the GUI thread has answered. It needs a thread of its own, while
  // this one runs the events that produce the answer.
  std::thread caller([&] { answer = server->respondToPlugin(nullptr, ECHO, &request); });
  EXPECT_TRUE(runUntil(application, [&] { return answer.load() != nullptr; }));
  caller.join();
  EXPECT_EQ(answer.load(), &request);
}

TEST_F(PluginServerToolkitTest, ATimeoutFiresOnceThroughTheToolkit)
{
  PluginClientData plugin("timer.so");
  CountingFunctor callback;
  EXPECT_EQ(server->addTimeout_(&plugin, &callback, 10), FIRST_TIMER);
  EXPECT_TRUE(runUntil(application, [&] { return callback.calls.load() == 1; }));
  // Leaves time for a second expiry: a repeating time-out would push the count to 2.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  application.runWhileEvents();
  EXPECT_EQ(callback.calls.load(), 1);
  // The slot is free again.
  EXPECT_EQ(server->addTimeout_(&plugin, &callback, 1000), FIRST_TIMER);
  // Unloading has to withdraw the time-out still pending in the toolkit, or it would later fire
  // for a plug-in that is gone.
  server->unloadAllPlugins(true);
  EXPECT_FALSE(application.hasTimeout(&target, FIRST_TIMER));
}

}

namespace
{

/// Writes a one-pixel image of the class to the path.
template <typename Image>
void writeImage(FX::FXApp& application, const std::string& path)
{
  FX::FXColor pixel = FXRGB(255, 0, 0);
  // The pixel lives on the stack. IMAGE_KEEP keeps the data at hand for savePixels(), and without
  // IMAGE_OWNED the image does not free it.
  Image image(&application, &pixel, FX::IMAGE_KEEP, 1, 1);
  FX::FXFileStream stream;
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_TRUE(stream.open(path.c_str(), FX::FXStreamSave));
  image.savePixels(stream);
}

TEST_F(PluginServerToolkitTest, IconsAreMadeByTheClassOfTheirExtension)
{
  // The capitals check that the extension is matched without regard to case, and "jpeg" below that
  // the long spelling is known too.
  const std::string png = home.file("Icon.PNG");
  const std::string jpeg = home.file("photo.jpeg");
  writeImage<FX::FXPNGImage>(application, png);
  writeImage<FX::FXJPGImage>(application, jpeg);
  std::unique_ptr<FX::FXIcon> pngIcon(server->createIcon(&application, png.c_str(), true));
  ASSERT_NE(pngIcon, nullptr);
  // True for the object's own class and for its bases, false for a sibling class and for a null
  // object.
  EXPECT_TRUE(PluginServer::isSubClassOf(pngIcon.get(), "FXPNGIcon"));
  EXPECT_TRUE(PluginServer::isSubClassOf(pngIcon.get(), "FXIcon"));
  EXPECT_FALSE(PluginServer::isSubClassOf(pngIcon.get(), "FXJPGIcon"));
  // The last argument of createIcon() was true, so the icon already has its native resource and a
  // nonzero id.
  EXPECT_NE(pngIcon->id(), 0u);
  std::unique_ptr<FX::FXIcon> jpegIcon(server->createIcon(&application, jpeg.c_str(), false));
  ASSERT_NE(jpegIcon, nullptr);
  // Must be an ASSERT, because the static_cast below is valid only for this class.
  ASSERT_TRUE(PluginServer::isSubClassOf(jpegIcon.get(), "FXJPGIcon"));
  EXPECT_EQ(static_cast<FX::FXJPGIcon*>(jpegIcon.get())->getQuality(), 75);
  // An unknown extension, a missing file, a null application and a null path all give null and no
  // exception.
  EXPECT_EQ(server->createIcon(&application, home.file("drawing.svg").c_str(), false), nullptr);
  EXPECT_EQ(server->createIcon(&application, home.file("missing.png").c_str(), false), nullptr);
  EXPECT_EQ(server->createIcon(nullptr, png.c_str(), false), nullptr);
  EXPECT_EQ(server->createIcon(&application, nullptr, false), nullptr);
  EXPECT_FALSE(PluginServer::isSubClassOf(nullptr, "FXIcon"));
}

TEST_F(PluginServerToolkitTest, AnIconFileThatIsNoRegularFileOrOverTheBoundGivesNoIconAtOnce)
{
  // The picture stands whole at the file's start; only the bytes after it pass the bound.
  const std::string huge = home.file("huge.png");
  writeImage<FX::FXPNGImage>(application, huge);
  // Growing a file with truncate() appends zero bytes, here until it is one byte over the limit.
  ASSERT_EQ(0, ::truncate(huge.c_str(), static_cast<off_t>(PIGUI::PNG_CONTENTS_LIMIT) + 1));
  const std::string device = home.file("zero.png");
  // Reading this device never reaches an end, so a loader that read until end of file would not
  // return.
  ASSERT_EQ(0, ::symlink("/dev/zero", device.c_str()));
  {
    const kelTest::HeldFifo fifo(home.file("fifo.png"));
    for (const std::string& path : {home.file("fifo.png"), device, huge})
      EXPECT_EQ(server->createIcon(&application, path.c_str(), false), nullptr) << path;
    // Shows that no call above got stuck on the pipe until its deadline.
    EXPECT_FALSE(fifo.deadlinePassed());
  }
  // Exactly at the limit the file is accepted, and the zero bytes after the picture do no harm.
  ASSERT_EQ(0, ::truncate(huge.c_str(), static_cast<off_t>(PIGUI::PNG_CONTENTS_LIMIT)));
  std::unique_ptr<FX::FXIcon> icon(server->createIcon(&application, huge.c_str(), false));
  ASSERT_NE(icon, nullptr) << "a picture within the bound";
  EXPECT_EQ(1, icon->getWidth());
}

}

namespace
{

TEST_F(PluginServerToolkitTest, GrabbingPluginsReceiveToolkitMouseEventsAsTheirTypes)
{
  auto entries = PIServerTest::attachConsole(*server);
  PluginClientData* plugin = server->loadPlugin(RECORDING_PLUGIN_A, false);
  ASSERT_NE(plugin, nullptr);
  RecordingFixtureState& state = PIServerTest::fixtureState(RECORDING_PLUGIN_A);
  // Drops the calls made while loading, so the list compared below holds mouse events only.
  state.calls.clear();
  FX::FXEvent event{};
  event.root_x = 21;
  // Nobody has grabbed the mouse yet: the result is 0 and no plug-in is called, so this event is
  // missing from the list below.
  EXPECT_EQ(server->preprocessMouseEvent(nullptr, FXSEL(FX::SEL_MOTION, 0), &event), 0);
  server->grabMouse(plugin);
  // A second grab by the same plug-in adds nothing: each event still reaches it once, and a single
  // release is enough.
  server->grabMouse(plugin);
  EXPECT_TRUE(server->pluginsGrabbingMouse());
  // The plug-in's answer becomes the server's result: 1 for the next three events, then 0 for the
  // wheel.
  state.mouseResult = 1;
  EXPECT_EQ(server->preprocessMouseEvent(nullptr, FXSEL(FX::SEL_MOTION, 0), &event), 1);
  EXPECT_EQ(server->preprocessMouseEvent(nullptr, FXSEL(FX::SEL_RIGHTBUTTONRELEASE, 0), &event), 1);
  // A type the table does not know, a key press, goes out as a left press.
  EXPECT_EQ(server->preprocessMouseEvent(nullptr, FXSEL(FX::SEL_KEYPRESS, 0), &event), 1);
  state.mouseResult = 0;
  EXPECT_EQ(server->preprocessMouseEvent(nullptr, FXSEL(FX::SEL_MOUSEWHEEL, 0), &event), 0);
  // Each entry holds the translated type and root_x: motion is 6, right release 5, the unknown key
  // press 0 and the wheel 9.
  EXPECT_EQ(state.calls, (std::vector<std::string>{"handleMouseEvent 6 21", "handleMouseEvent 5 21",
                                                   "handleMouseEvent 0 21", "handleMouseEvent 9 21"}));
  // One release ends the grab.
  server->ungrabMouse(plugin);
  EXPECT_FALSE(server->pluginsGrabbingMouse());
  PI_DATA_CATCHALL bad;
  bad.ints = {7};
  // The result is the number 1 carried in a pointer, not an address to follow.
  EXPECT_EQ(server->mouseFunction(plugin, PI_SERVERFUNC_GUI_MOUSE, &bad), reinterpret_cast<void*>(1));
  EXPECT_EQ(entries->back().text, "mouseFunction(): Bad value for PIGUI mouse function.\n");
}

}
