#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include <fx.h>
#include <gtest/gtest.h>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginserver/fox/FoxProxyWindow.h"
#include "pluginserver/server/test/RuntimeTestSupport.h"

namespace PIFoxTest
{

/// The toolkit application of the process (a process opens one) with its created proxy window.
inline PIServer::FoxProxyWindow& proxyWindow()
{
  static PIServer::FoxProxyWindow* window = [] {
    static int argc = 1;
    static char name[] = "PluginFoxTest";
    static char* argv[] = {name, nullptr};
    auto* application = new FX::FXApp("PluginFoxTest", "ORVANE");
    application->init(argc, argv, false);
    // A display server busy with other test programs now and then refuses a connection; there is no event to wait
    // for, so ask again a little later.
    for (int attempt = 1; !application->openDisplay(); ++attempt)
    {
      if (attempt == 20)
      {
        std::fprintf(stderr, "No connection to the display after %d attempts.\n", attempt);
        std::abort();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
    }
    auto* created = new PIServer::FoxProxyWindow(application);
    application->create();
    return created;
  }();
  return *window;
}

/// The application of the proxy window.
inline FX::FXApp& application()
{
  return *proxyWindow().getApp();
}

/// Ends a wait for events when its limit has passed.
class WaitLimit : public FX::FXObject
{
  FXDECLARE(WaitLimit)

public:
  enum
  {
    ID_LIMIT = 1
  };
  explicit WaitLimit(FX::FXuint milliseconds = 0)
  {
    if (milliseconds)
      application().addTimeout(this, ID_LIMIT, milliseconds);
  }
  ~WaitLimit() override { application().removeTimeout(this, ID_LIMIT); }
  long onLimit(FX::FXObject*, FX::FXSelector, void*)
  {
    passed = true;
    return 1;
  }
  bool passed = false;
};

/// Runs the application's events, waiting for each, until the condition holds or the limit has passed;
/// whether it holds.
inline bool runEventsUntil(const std::function<bool()>& done, FX::FXuint limitMilliseconds = 10000)
{
  WaitLimit limit(limitMilliseconds);
  while (!done() && !limit.passed)
    application().runOneEvent(TRUE);
  return done();
}

/// The first window of the class below the window, depth first; null when there is none.
inline FX::FXWindow* firstOfClass(FX::FXWindow* window, const FX::FXMetaClass* metaClass)
{
  for (FX::FXWindow* child = window->getFirst(); child; child = child->getNext())
  {
    if (child->isMemberOf(metaClass))
      return child;
    if (FX::FXWindow* found = firstOfClass(child, metaClass))
      return found;
  }
  return nullptr;
}

/// The texts of the labels (buttons too) below the window, depth first.
inline std::vector<std::string> labelTexts(FX::FXWindow* window)
{
  std::vector<std::string> texts;
  for (FX::FXWindow* child = window->getFirst(); child; child = child->getNext())
  {
    if (child->isMemberOf(FXMETACLASS(FX::FXLabel)))
      texts.emplace_back(static_cast<FX::FXLabel*>(child)->getText().text());
    const std::vector<std::string> below = labelTexts(child);
    texts.insert(texts.end(), below.begin(), below.end());
  }
  return texts;
}

/// The first label (buttons too) below the window that shows the text; null when there is none.
inline FX::FXLabel* findLabel(FX::FXWindow* window, const std::string& text)
{
  for (FX::FXWindow* child = window->getFirst(); child; child = child->getNext())
  {
    if (child->isMemberOf(FXMETACLASS(FX::FXLabel)) && static_cast<FX::FXLabel*>(child)->getText().text() == text)
      return static_cast<FX::FXLabel*>(child);
    if (FX::FXLabel* found = findLabel(child, text))
      return found;
  }
  return nullptr;
}

/// Moves the scratch home's settings below a plain file, where the plug-in registry cannot be written.
inline void makeHomeUnwritable(PIServerTest::ScratchHome& home)
{
  const std::string blocker = home.file("blocker");
  std::ofstream(blocker) << "x";
  home.environment.set("ORVANE_HOME", blocker + "/home");
}

/// Expects the window to show the red, bold "Read Only!" label with its explanation as tool tip.
inline void expectReadOnlyLabel(FX::FXWindow* window)
{
  FX::FXLabel* label = findLabel(window, "Read Only!");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getTipText(),
            "An error is preventing the saving of the changes to an ini file. Check the console for more information.");
  EXPECT_EQ(label->getTextColor(), FXRGB(255, 0, 0));
  EXPECT_EQ(label->getFont()->getWeight(), static_cast<FX::FXuint>(FX::FXFont::Bold));
}

/// A plug-in server over the proxy window as the program builds it: message 60, time-outs from 61.
class ProxyServer : public PluginServer
{
public:
  ProxyServer()
    : PluginServer(ZADezuri::PI_APPLICATIONHOST_ORVANE10, &proxyWindow(), PIServer::FoxProxyWindow::PLUGIN_MESSAGE,
                   PIServer::FoxProxyWindow::FIRST_TIMEOUT, &proxyWindow(), 0, nullptr)
  {
    proxyWindow().setPluginServer(this);
    // In the program the dispatcher answers these two codes with the proxy window's bars.
    mapFunctionHandler_(PI_SERVERFUNC_ENGINE_GETPLUGINMENUPANE, static_cast<FunctionHandler>(&ProxyServer::menuPane));
    mapFunctionHandler_(PI_SERVERFUNC_ENGINE_GETPLUGINTOOLBAR, static_cast<FunctionHandler>(&ProxyServer::toolBar));
  }
  void* menuPane(PluginClientData*, PIServerFunctions_t, void*) { return proxyWindow().menuPane(); }
  void* toolBar(PluginClientData*, PIServerFunctions_t, void*) { return proxyWindow().toolBar(); }
  ~ProxyServer() override { proxyWindow().setPluginServer(nullptr); }

  using PluginServer::addTimeout_;
  using PluginServer::alertUserToFaultyPlugin_;
  using PluginServer::callback_;
  using PluginServer::objectFunctions_;

  /// Lists a record made by the test; the server owns it from now on.
  void addPlugin(PluginClientData* plugin)
  {
    listPlugin_(plugin);
    pluginsByName_[plugin->metaData().name] = plugin;
  }
};

/// A call-back that counts its calls and keeps its last sender.
class CountingFunctor : public FunctorTwoParams__
{
public:
  long operator()(PIObject* sender, void* data) override { return Call(sender, data); }
  long Call(PIObject* sender, void*) override
  {
    lastSender = sender;
    return ++calls;
  }
  int calls = 0;
  PIObject* lastSender = nullptr;
};

/**
 * Acts on the next modal windows in turn, each with its step, as soon as it
 * runs: a step answers a dialog or message box, which ends its modal run, so
 * a modal window at a later tick is the next one. Asked to, it closes and
 * counts any modal window beyond its steps, so that a wrongly re-opened
 * dialog cannot hang a test.
 */
class ModalDismisser : public FX::FXObject
{
  FXDECLARE(ModalDismisser)

public:
  enum
  {
    ID_DISMISS = 1
  };
  using Step = std::function<void(FX::FXWindow*)>;
  explicit ModalDismisser(std::vector<Step> steps = {}, bool closeExtra = false) : closeExtra_(closeExtra)
  {
    for (Step& step : steps)
      arm(std::move(step));
  }
  ~ModalDismisser() override { application().removeTimeout(this, ID_DISMISS); }
  /// Answers the next modal window with the dialog id (accept, cancel or a box's answer).
  void arm(FX::FXuint dialogId)
  {
    arm([dialogId](FX::FXWindow* modal) { modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, dialogId), nullptr); });
  }
  /// Hands the next modal window to the step, which must end its modal run.
  void arm(Step step)
  {
    steps_.push_back(std::move(step));
    if (!application().hasTimeout(this, ID_DISMISS))
      application().addTimeout(this, ID_DISMISS, 20);
  }
  long onDismiss(FX::FXObject*, FX::FXSelector, void*)
  {
    if (FX::FXWindow* modal = application().getModalWindow())
    {
      if (!steps_.empty())
      {
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        step(modal);
        ++dismissed;
      }
      else if (closeExtra_)
      {
        ++unexpected;
        modal->handle(nullptr, FXSEL(FX::SEL_CLOSE, 0), nullptr);
      }
    }
    if (!steps_.empty() || closeExtra_)
      application().addTimeout(this, ID_DISMISS, 20);
    return 1;
  }
  int dismissed = 0;
  int unexpected = 0;

private:
  std::deque<Step> steps_;
  bool closeExtra_;
};

}
