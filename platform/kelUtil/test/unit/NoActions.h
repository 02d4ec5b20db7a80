#pragma once

#include <osgGA/GUIActionAdapter>

namespace kelUtilTest
{

/// An action adapter that ignores every request, for handlers driven by hand-made events.
class NoActions : public osgGA::GUIActionAdapter
{
public:
  void requestRedraw() override {}
  void requestContinuousUpdate(bool) override {}
  void requestWarpPointer(float, float) override {}
};

}
