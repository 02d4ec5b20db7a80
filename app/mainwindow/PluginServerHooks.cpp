/*
 * Wires a plug-in server to the main window. Attaching can be repeated: the signal connections are
 * unique for a server, and two flags remember which handlers were already added. The two context
 * methods act as a pair around a plug-in's stop, driven by the server's signals.
 */
#include "app/mainwindow/PluginServerHooks.h"

#include <osg/GraphicsContext>
#include "app/extensions/MediaFileOpenDelegate.h"
#include "app/mainwindow/kelMainWindow.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/PluginDragAndDrop.h"
#include "pluginserver/qthost/PluginServerQt.h"

namespace Orvane { namespace Gui {

PluginServerHooks::PluginServerHooks(kelMainWindow& window)
  : window_(window)
{
}

void PluginServerHooks::attach(PIServer::PluginServerQt& server)
{
  // UniqueConnection compares sender, signal, receiver and slot, which needs member function
  // pointers; with lambdas Qt could not detect the repeat.
  connect(&server, &PIServer::PluginServerQt::aboutToStopPlugin, this, &PluginServerHooks::makeGlContextCurrent,
    Qt::UniqueConnection);
  connect(&server, &PIServer::PluginServerQt::pluginStopped, this, &PluginServerHooks::releaseGlContext,
    Qt::UniqueConnection);
  // The flag is set only after the handlers were added, so an attach that comes before the window
  // has them leaves this step to a later call.
  if (PIServer::PluginDragAndDrop* drops = window_.dragAndDrop(); drops && !dropHandlersAdded_)
  {
    drops->addOrvaneHandlers(&server);
    dropHandlersAdded_ = true;
  }
  // The media files open from File > Open, the recent files, the command line and drops.
  if (std::shared_ptr<MediaLoadManager> media = window_.mediaLoadManager(); media && !mediaDelegateAdded_)
  {
    server.fileOpenDelegateManager()->addHandler(std::make_shared<PIServer::FileExportDelegateManager::Entry>(
      nullptr, MediaFileOpenDelegate::WEIGHT, MediaFileOpenDelegate::filter(), new MediaFileOpenDelegate(media)));
    mediaDelegateAdded_ = true;
  }
}

void PluginServerHooks::makeGlContextCurrent()
{
  if (osg::GraphicsContext* context = window_.graphicsContext())
    context->makeCurrent();
}

void PluginServerHooks::releaseGlContext()
{
  if (osg::GraphicsContext* context = window_.graphicsContext())
    context->releaseContext();
}

} }
