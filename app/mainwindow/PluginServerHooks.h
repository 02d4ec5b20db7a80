#pragma once

#include <QObject>

namespace PIServer { class PluginServerQt; }

namespace Orvane { namespace Gui {

class kelMainWindow;

/**
 * What the main window adds to the plug-in server it attaches, each once however often a server is
 * attached: the main program's drop handlers (a second set would open every dropped file twice), the
 * open delegate of the media files the media load manager routes (so that the open dialogs list
 * their kinds a single time), and the main view's OpenGL context made current around a plug-in's
 * stop, so that the plug-in's OpenGL clean-up runs with it. GUI thread only.
 */
class PluginServerHooks : public QObject
{
public:
  /// Takes the window's (not owned, outlives this object) graphics context, drop handlers and media load manager.
  explicit PluginServerHooks(kelMainWindow& window);

  /// Adds to the server what was not added yet; the drop handlers and the media delegate wait for
  /// the window to have them.
  void attach(PIServer::PluginServerQt& server);
  /// Makes the window's graphics context current on this thread, as a plug-in being stopped may draw; or releases it.
  void makeGlContextCurrent();
  void releaseGlContext();

private:

  kelMainWindow& window_;
  bool dropHandlersAdded_ = false;
  bool mediaDelegateAdded_ = false;
};

} }
