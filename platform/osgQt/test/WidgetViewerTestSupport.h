#pragma once

#include <memory>
#include <vector>
#include <osg/Group>
#include <osgGA/GUIEventHandler>
#include <osgViewer/Viewer>
#include <QtTest/QTest>
#include "osgQt/GraphicsWindowQt"

namespace osgQtTest {

/// Keeps a copy of every event the view handles, frame events apart.
class RecordingHandler : public osgGA::GUIEventHandler
{
public:
  bool handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter&) override
  {
    if (event.getEventType() != osgGA::GUIEventAdapter::FRAME)
      events.push_back(new osgGA::GUIEventAdapter(event));
    return false;
  }

  /// The recorded events of one type.
  std::vector<osg::ref_ptr<osgGA::GUIEventAdapter>> ofType(osgGA::GUIEventAdapter::EventType type) const
  {
    std::vector<osg::ref_ptr<osgGA::GUIEventAdapter>> found;
    for (const auto& event : events)
    {
      if (event->getEventType() == type)
        found.push_back(event);
    }
    return found;
  }

  std::vector<osg::ref_ptr<osgGA::GUIEventAdapter>> events;
};

/// A single-threaded viewer whose camera draws into a shown GLWidget (shown with its parent) through a
/// GraphicsWindowQt, with a handler that records the events the view gets. The
/// members go in reverse order: the viewer stops before its widget is deleted.
struct WidgetViewer
{
  explicit WidgetViewer(std::unique_ptr<osgQt::GLWidget> glWidget = {})
    : widget(glWidget ? std::move(glWidget) : std::make_unique<osgQt::GLWidget>(QGLFormat::defaultFormat())),
      viewer(new osgViewer::Viewer),
      handler(new RecordingHandler)
  {
    widget->resize(200, 100);
    osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
    traits->width = 200;
    traits->height = 100;
    traits->inheritedWindowData = new osgQt::GraphicsWindowQt::WindowData(widget.get());
    window = new osgQt::GraphicsWindowQt(traits.get());
    viewer->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
    viewer->setKeyEventSetsDone(0);
    viewer->getCamera()->setGraphicsContext(window.get());
    viewer->getCamera()->setViewport(0, 0, 200, 100);
    viewer->setSceneData(new osg::Group);
    viewer->addEventHandler(handler.get());
    widget->window()->show();
    exposed = QTest::qWaitForWindowExposed(widget->window());
    viewer->frame();
    handler->events.clear();
  }

  std::unique_ptr<osgQt::GLWidget> widget;
  osg::ref_ptr<osgViewer::Viewer> viewer;
  osg::ref_ptr<osgQt::GraphicsWindowQt> window;
  osg::ref_ptr<RecordingHandler> handler;
  bool exposed = false;
};

}
