/*
 * This main window gives plug-ins a menu pane and a tool bar, and receives the messages of their
 * controls, timers and chores. It does no work of its own on those messages: each handler passes
 * them to server_ when that is set. The constructor builds the dock sites first, because the menu
 * bar and the tool bar are placed in the top one.
 */
#include "pluginserver/fox/FoxProxyWindow.h"

#include "pluginserver/server/PluginServer.h"

namespace PIServer
{

// Timeouts and chores share one id range and one handler. Closing the window merely hides it, so
// its controls and message ids stay usable.
FXDEFMAP(FoxProxyWindow) FoxProxyWindowMap[] = {
  FXMAPFUNC(FX::SEL_COMMAND, FoxProxyWindow::PLUGIN_MESSAGE, FoxProxyWindow::onCmdPluginMessage),
  FXMAPFUNCS(FX::SEL_TIMEOUT, FoxProxyWindow::FIRST_TIMEOUT, FoxProxyWindow::LAST_TIMEOUT,
             FoxProxyWindow::onCmdPluginTimeout),
  FXMAPFUNCS(FX::SEL_CHORE, FoxProxyWindow::FIRST_TIMEOUT, FoxProxyWindow::LAST_TIMEOUT,
             FoxProxyWindow::onCmdPluginTimeout),
  FXMAPFUNC(FX::SEL_CLOSE, 0, FX::FXWindow::onCmdHide),
};

FXIMPLEMENT(FoxProxyWindow, FX::FXMainWindow, FoxProxyWindowMap, ARRAYNUMBER(FoxProxyWindowMap))

FoxProxyWindow::FoxProxyWindow(FX::FXApp* application)
  : FX::FXMainWindow(application, "FOX Proxy Window", nullptr, nullptr, FX::DECOR_ALL, 4, 30, 200, 100, 0, 0, 0, 0, 0,
                     0)
{
  auto* top = new FX::FXDockSite(this, FX::DOCKSITE_NO_WRAP | FX::LAYOUT_SIDE_TOP | FX::LAYOUT_FILL_X);
  new FX::FXDockSite(this, FX::LAYOUT_SIDE_BOTTOM | FX::LAYOUT_FILL_X);
  new FX::FXDockSite(this, FX::LAYOUT_SIDE_LEFT | FX::LAYOUT_FILL_Y);
  new FX::FXDockSite(this, FX::LAYOUT_SIDE_RIGHT | FX::LAYOUT_FILL_Y);
  // The pane is a pop-up with this window as its owner, not its parent, so it is not destroyed
  // along with the child windows; the destructor deletes it.
  menuPane_ = new FX::FXMenuPane(this);

  // The shell is the floating home of the menu bar once the user drags it out of the dock site by
  // its grip.
  auto* menuShell = new FX::FXToolBarShell(this, FX::FRAME_RAISED, 0, 0, 0, 0, 4, 4);
  auto* menuBar = new FX::FXMenuBar(top, menuShell, FX::LAYOUT_DOCK_NEXT | FX::LAYOUT_SIDE_TOP | FX::LAYOUT_FILL_X |
                                                      FX::FRAME_RAISED | FX::FRAME_THICK,
                                    0, 0, 0, 0, 3, 3, 2, 2, 4, 4);
  new FX::FXToolBarGrip(menuBar, menuBar, FX::FXMenuBar::ID_TOOLBARGRIP, FX::TOOLBARGRIP_DOUBLE);
  new FX::FXMenuTitle(menuBar, "&Plugin", nullptr, menuPane_);

  auto* toolShell = new FX::FXToolBarShell(this, FX::FRAME_RAISED, 0, 0, 0, 0, 4, 4);
  toolBar_ = new FX::FXToolBar(top, toolShell, FX::LAYOUT_DOCK_NEXT | FX::LAYOUT_SIDE_TOP | FX::LAYOUT_FILL_X |
                                                 FX::FRAME_RAISED | FX::FRAME_THICK,
                               0, 0, 0, 0, 3, 3, 2, 2, 2, 2);
  new FX::FXToolBarGrip(toolBar_, toolBar_, FX::FXToolBar::ID_TOOLBARGRIP, FX::TOOLBARGRIP_DOUBLE);
}

FoxProxyWindow::~FoxProxyWindow()
{
  // The tool bar can sit in a dock site or in its floating shell, and deleting it through the
  // pointer works in both cases.
  delete toolBar_;
  delete menuPane_;
}

long FoxProxyWindow::onCmdPluginMessage(FX::FXObject* sender, FX::FXSelector, void* data)
{
  // Without a server the message is dropped but still reported as handled.
  if (server_)
    server_->executeObjectFunction(sender, data);
  return 1;
}

long FoxProxyWindow::onCmdPluginTimeout(FX::FXObject*, FX::FXSelector selector, void* data)
{
  // One handler serves the whole range, so the id taken from the selector tells the server which
  // timeout or chore fired. Its answer is returned as the result, and 0, meaning unhandled, when
  // there is no server.
  return server_ ? server_->executeTimeoutFunction(FXSELID(selector), data) : 0;
}

}
