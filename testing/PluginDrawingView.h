#pragma once

// A view in a window on the display (Xvfb in CI) whose scene holds the Qt plug-in server's plug-in drawable,
// so that the plug-ins the server loads draw into it on every frame, with the picture of each frame read
// back. The server serves the console, the common services and the widgets of the test host. Header-only;
// the program links pluginServerQtHost, pluginServerQtHostTesting and pluginServerTesting.

#include <memory>
#include <string>
#include <osg/Group>
#include <osgViewer/Viewer>
#include "pluginapi/ZADezuriServices.h"
#include "pluginserver/qthost/PluginDrawable.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "pluginserver/server/ServiceManager.h"
#include "testing/Picture.h"

namespace kelTest
{

class PluginDrawingView
{
public:
  /// A window of width × height pixels, cleared to a dark grey (0x404040).
  PluginDrawingView(int width, int height)
  {
    viewer->setThreadingModel(osgViewer::Viewer::SingleThreaded);
    viewer->setUpViewInWindow(0, 0, width, height);
    osg::Camera* camera = viewer->getCamera();
    camera->setClearColor(osg::Vec4(0.25f, 0.25f, 0.25f, 1.f));
    camera->setFinalDrawCallback(grabber);
    viewer->setCameraManipulator(nullptr);
    scene->addChild(drawable);
    viewer->setSceneData(scene);
    drawable->setPluginServer(&host.server);
  }

  PluginDrawingView(const PluginDrawingView&) = delete;
  PluginDrawingView& operator=(const PluginDrawingView&) = delete;

  /// Makes the window; false without a display.
  bool realize()
  {
    viewer->realize();
    return viewer->isRealized();
  }
  /// Loads the plug-in module into the server; whether it loaded.
  bool load(const std::string& path) { return host.server.loadPlugin(path, false) != nullptr; }
  /// Binds the client to the service that a loaded plug-in offers under the name; 0 when bound.
  int bind(const std::string& name, ZADezuri::ServiceClient& client)
  {
    return host.server.serviceManager().bindToService(nullptr, name, &client);
  }
  void unbind(const std::string& name, ZADezuri::ServiceClient& client)
  {
    host.server.serviceManager().unbindClient(name, &client);
  }
  /// Draws a frame and reads its picture.
  void frame() { viewer->frame(); }
  /// Narrows or widens the view to the width, keeping its height.
  void setWidth(int width, int height) { viewer->getCamera()->setViewport(0, 0, width, height); }
  /// The picture of the last frame, lower-left origin.
  const osg::Image& picture() const { return *grabber->image; }

  PIServerTest::QtHost host;
  osg::ref_ptr<osgViewer::Viewer> viewer = new osgViewer::Viewer;
  osg::ref_ptr<Grabber> grabber = new Grabber;
  osg::ref_ptr<osg::Group> scene = new osg::Group;
  osg::ref_ptr<PIServer::PluginDrawable> drawable = new PIServer::PluginDrawable;
};

}
