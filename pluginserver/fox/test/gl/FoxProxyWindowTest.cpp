// The proxy window, the plug-in dialog box and the server's own toolkit
// windows and boxes, inside a running toolkit application.
#include <gtest/gtest.h>
#include "pluginserver/fox/CloseDialogBox.h"
#include "pluginserver/fox/FUConsoleDialog.h"
#include "pluginserver/fox/LegacyPluginManagerCallback.h"
#include "pluginserver/fox/test/gl/FoxTestSupport.h"

using namespace PIFoxTest;

namespace
{

class FoxProxyWindowTest : public testing::Test
{
protected:
  // Declared before the server, so it is set up first and torn down last, and the server lives
  // wholly inside the scratch home.
  PIServerTest::ScratchHome home;
  ProxyServer server;
};

TEST_F(FoxProxyWindowTest, TheFaultyPluginAlertIsReadWhenAnsweredAndUnreadWhenItsLoopIsEnded)
{
  // The alert runs its own event loop and returns when that loop ends, so the step that answers it
  // has to be armed before the call.
  ModalDismisser dismisser;
  std::string title;
  dismisser.arm([&title](FX::FXWindow* modal) {
    title = static_cast<FX::FXTopWindow*>(modal)->getTitle().text();
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXMessageBox::ID_CLICKED_OK), nullptr);
  });
  EXPECT_TRUE(server.alertUserToFaultyPlugin_("/plugins/crasher.so"));
  EXPECT_EQ("Plug-in Fatal Error", title);
  // The end of the program ends every loop, as a signal does.
  dismisser.arm([](FX::FXWindow*) { application().stop(); });
  // Stopping the application ends the loop without an answer, and the alert must then not count as
  // read.
  EXPECT_FALSE(server.alertUserToFaultyPlugin_("/plugins/crasher.so"));
  EXPECT_EQ(2, dismisser.dismissed);
}

TEST_F(FoxProxyWindowTest, OwnsAPluginMenuAndAToolBarAndIsNeverShown)
{
  PIServer::FoxProxyWindow& proxy = proxyWindow();
  EXPECT_EQ(proxy.getTitle(), "FOX Proxy Window");
  ASSERT_NE(proxy.menuPane(), nullptr);
  ASSERT_NE(proxy.toolBar(), nullptr);
  // The window exists on the display, which its children need, although it is not shown.
  EXPECT_TRUE(proxy.id() != 0);
  EXPECT_FALSE(proxy.shown());
  EXPECT_EQ(proxy.getWidth(), 200);
  EXPECT_EQ(proxy.getHeight(), 100);
  proxy.show();
  proxy.handle(nullptr, FXSEL(FX::SEL_CLOSE, 0), nullptr);
  EXPECT_FALSE(proxy.shown());
}

TEST_F(FoxProxyWindowTest, APressedButtonRunsItsCallbackOnceWithTheButtonAsSender)
{
  CountingFunctor callback;
  auto* button = new FX::FXButton(proxyWindow().toolBar(), "Press", nullptr, &proxyWindow(),
                                  PIServer::FoxProxyWindow::PLUGIN_MESSAGE);
  // The proxy window finds the call-back by the sender of the message, so the button itself is the
  // key.
  server.objectFunctions_[button] = &callback;
  button->create();
  // A press and a release over the button is a click, which sends its command.
  FX::FXEvent event{};
  event.type = FX::SEL_LEFTBUTTONPRESS;
  button->handle(button, FXSEL(FX::SEL_LEFTBUTTONPRESS, 0), &event);
  event.type = FX::SEL_LEFTBUTTONRELEASE;
  button->handle(button, FXSEL(FX::SEL_LEFTBUTTONRELEASE, 0), &event);
  EXPECT_EQ(callback.calls, 1);
  EXPECT_EQ(callback.lastSender, reinterpret_cast<PIObject*>(button));
  // An unknown sender is ignored and still counts as handled.
  EXPECT_EQ(proxyWindow().handle(&proxyWindow(), FXSEL(FX::SEL_COMMAND, PIServer::FoxProxyWindow::PLUGIN_MESSAGE),
                                 nullptr),
            1);
  // The entry goes before the button and the functor do; otherwise the server would hold two
  // dangling pointers.
  server.objectFunctions_.erase(button);
  delete button;
}

TEST_F(FoxProxyWindowTest, TimeoutIdentifiersReachTheirSlotsOnce)
{
  PluginClientData plugin("timer.so");
  CountingFunctor callback;
  FX::FXuint last = 0;
  // The long delay keeps the real timers from firing during the test; the messages are sent by
  // hand below.
  for (unsigned slot = 0; slot < PluginServer::TIMEOUT_SLOTS; ++slot)
    last = server.addTimeout_(&plugin, &callback, 100000);
  // Identifiers start at 61, so the last of the 1000 slots is 61 + 999 = 1060.
  EXPECT_EQ(last, 1060u);
  PIServer::FoxProxyWindow& proxy = proxyWindow();
  // The answer is the functor's own return value, its call count: 1, then 2. A chore with the same
  // identifier is not a time-out, so it answers 0 and the count stays at 2.
  EXPECT_EQ(proxy.handle(nullptr, FXSEL(FX::SEL_TIMEOUT, 61), nullptr), 1);
  EXPECT_EQ(proxy.handle(nullptr, FXSEL(FX::SEL_TIMEOUT, 1060), nullptr), 2);
  EXPECT_EQ(proxy.handle(nullptr, FXSEL(FX::SEL_CHORE, 1060), nullptr), 0);
  EXPECT_EQ(callback.calls, 2);
  // Done while the record and the call-back, both on the stack, still exist.
  server.unloadAllPlugins(true);
}

TEST_F(FoxProxyWindowTest, TheServerBuildsItsConsoleDialogAndAsksAboutNewPluginsWithTheDialog)
{
  auto* console = dynamic_cast<FUConsoleDialog*>(server.getConsole());
  ASSERT_NE(console, nullptr);
  EXPECT_EQ(console->getTitle(), "Plug-in Console");
  EXPECT_EQ(console->getOwner(), &proxyWindow());
  ASSERT_NE(console->getIcon(), nullptr);
  EXPECT_EQ(console->getIcon()->getWidth(), 32);
  EXPECT_EQ(console->getMiniIcon()->getWidth(), 16);
  console->addText("%s", "not shown on its own\n");
  // The server's console collects text without opening, unlike one told to show on new text.
  EXPECT_FALSE(console->shown());
  EXPECT_NE(dynamic_cast<LegacyPluginManagerCallback*>(server.callback_.get()), nullptr);
}

/// A close observer that records its calls and can unregister itself.
class RecordingObserver : public PIGUI::PIDialogBox::CloseObserver
{
public:
  // Keeps a reference to the caller's list, which must outlive the observer; two observers sharing
  // one list show their order.
  RecordingObserver(std::vector<std::string>& calls, const char* name) : calls_(calls), name_(name) {}
  void onClose(PIGUI::PIDialogBox* dialog) override
  {
    calls_.push_back(name_ + (dialog ? " dialog" : " none"));
    if (box)
      box->removeCloseObserver(this);
  }
  // When set, the observer removes itself from this box during onClose(), while the box is still
  // going through its observers.
  CloseDialogBox* box = nullptr;

private:
  std::vector<std::string>& calls_;
  std::string name_;
};

TEST_F(FoxProxyWindowTest, ClosingAPluginDialogTellsEveryObserverInOrderAndOnlyHidesIt)
{
  CloseDialogBox box(&proxyWindow(), "Plug-in dialog", FX::DECOR_ALL);
  box.create();
  std::vector<std::string> calls;
  RecordingObserver first(calls, "first");
  RecordingObserver second(calls, "second");
  first.box = &box;
  box.addCloseObserver(&first, nullptr);
  // The address is just a non-null marker, as the observer compares it with null and does not
  // follow it. The first observer, registered with null, is nevertheless told a dialog.
  box.addCloseObserver(&second, reinterpret_cast<PIGUI::PIDialogBox*>(&calls));
  box.show();
  EXPECT_EQ(box.handle(nullptr, FXSEL(FX::SEL_CLOSE, 0), nullptr), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first dialog", "second dialog"}));
  EXPECT_FALSE(box.shown());
  // The window still exists on the display after closing, so the plug-in can show it again.
  EXPECT_NE(box.id(), 0u);
  box.show();
  EXPECT_TRUE(box.shown());
  box.handle(nullptr, FXSEL(FX::SEL_CLOSE, 0), nullptr);
  EXPECT_EQ(calls.back(), "second dialog");
  // The first observer left during the first close, so the second close adds one call: 2 + 1 = 3.
  EXPECT_EQ(calls.size(), 3u);
  // The observer has already removed itself, so this asks for one that is no longer listed.
  box.removeCloseObserver(&first);
}

}
