#pragma once

#include <fx.h>

class PluginServer;

namespace PIServer
{

/**
 * The hidden toolkit main window of the plug-in layer: the owner and the
 * message target of everything the plug-in server makes in the toolkit for a
 * plug-in. It owns the "&Plugin" menu pane and the tool bar that the server
 * gets as its plug-in menu and tool bar. Widget messages (id PLUGIN_MESSAGE)
 * go to the server's object call-backs, time-outs (ids FIRST_TIMEOUT onward,
 * one per time-out slot) to its time-out call-backs. Closing it only hides
 * it.
 */
class FoxProxyWindow : public FX::FXMainWindow
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(FoxProxyWindow)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  enum
  {
    PLUGIN_MESSAGE = FX::FXMainWindow::ID_LAST,
    FIRST_TIMEOUT,
    LAST_TIMEOUT = FIRST_TIMEOUT + 999,
    ID_LAST
  };

  /// The window and its bars on the application; no plug-in server yet.
  explicit FoxProxyWindow(FX::FXApp* application);
  ~FoxProxyWindow() override;

  /// The pane of the "&Plugin" menu.
  FX::FXMenuPane* menuPane() const { return menuPane_; }
  /// The plug-in tool bar.
  FX::FXToolBar* toolBar() const { return toolBar_; }
  /// The server that plug-in messages go to, set once by the program's start-up.
  void setPluginServer(PluginServer* server) { server_ = server; }
  PluginServer* pluginServer() const { return server_; }

  /// Runs the call-back of the widget that sent the message; 1 in every case.
  long onCmdPluginMessage(FX::FXObject* sender, FX::FXSelector selector, void* data);
  /// Runs the call-back of the time-out; the server's answer.
  long onCmdPluginTimeout(FX::FXObject* sender, FX::FXSelector selector, void* data);

protected:
  FoxProxyWindow() = default;

private:
  FX::FXMenuPane* menuPane_ = nullptr;
  FX::FXToolBar* toolBar_ = nullptr;
  PluginServer* server_ = nullptr;
};

}
