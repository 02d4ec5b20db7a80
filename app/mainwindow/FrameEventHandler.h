#pragma once

#include <osgGA/GUIEventHandler>

namespace Orvane { namespace Gui {

class kelMainWindow;

/// Turns every frame event of the viewer into the main window's per-frame update; lets every event through.
class FrameEventHandler : public osgGA::GUIEventHandler
{
public:
  explicit FrameEventHandler(kelMainWindow* window) : window_(window) {}

  bool handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter& action) override;

private:
  kelMainWindow* window_;
};

} }
