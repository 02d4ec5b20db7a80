#pragma once

#include "kelUtil/MouseManipulator.h"

namespace PIServer
{

class PluginServerQt;

/**
 * Hands the 3-D view's mouse events, in the legacy plug-in form, to the
 * plug-ins that hold the mouse grab; an event one of them handles goes no
 * further. Without a grabbing plug-in every event passes untouched.
 */
class PluginMouseManipulator : public kelUtil::MouseManipulator
{
public:
  explicit PluginMouseManipulator(PluginServerQt* server) : pluginServer_(server) {}

  /// A null server keeps the current one.
  void setPluginServer(PluginServerQt* server);

  int push(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int release(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int move(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int drag(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int doubleClick(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int scroll(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int frame(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  void activate() override {}
  void deactivate() override {}

  /// The plug-in state bits of the event's modifiers and buttons.
  static int piState_(const osgGA::GUIEventAdapter& ea);

private:
  bool preprocessMouseEvent_(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) const;

  PluginServerQt* pluginServer_;
};

}
