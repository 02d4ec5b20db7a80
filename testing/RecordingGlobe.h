#pragma once

// The globe and the mouse of the 3-D display as plug-in code meets them in its tests: the position
// under the cursor (or none, off the globe), the animated lines drawn and removed, and the mouse grabs.

#include <algorithm>
#include <vector>
#include "pluginserver/dispatch/NullPiOrvane.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"

namespace PluginHostTest
{

/// One animated line as the host was asked to draw it.
struct AnimatedLine
{
  double latBegin, lonBegin, altBegin, latEnd, lonEnd, altEnd;
  unsigned int stipple1, stipple2, color1, color2;
  double width;
  int segments;
  double shifts, begin, end;
  bool disableDepth;
};

/// Answers the cursor's position (radians) while it is on the globe; keeps the lines drawn and shown.
class RecordingGlobe : public PIServer::NullPiOrvane
{
public:
  int createAnimatedLine(double latBegin, double lonBegin, double altBegin, double latEnd, double lonEnd, double altEnd,
    unsigned int stipple1, unsigned int stipple2, unsigned int color1, unsigned int color2, double width, int segments,
    double shifts, double begin, double end, bool disableDepth) override
  {
    created.push_back({latBegin, lonBegin, altBegin, latEnd, lonEnd, altEnd, stipple1, stipple2, color1, color2, width,
      segments, shifts, begin, end, disableDepth});
    shown.push_back(nextId_);
    return nextId_++;
  }

  void removeAnimatedLine(int id) override { shown.erase(std::remove(shown.begin(), shown.end(), id), shown.end()); }

  /// The position under the cursor; 1 with nothing written off the globe.
  int getMouseCursorLLA(double* lat, double* lon, double*, DOVeri::PIVerticalDatum_t) override
  {
    if (!onGlobe)
      return 1;
    *lat = latitude;
    *lon = longitude;
    return 0;
  }

  /// Puts the cursor on the globe at the position (radians).
  void moveTo(double lat, double lon)
  {
    onGlobe = true;
    latitude = lat;
    longitude = lon;
  }

  bool onGlobe = false;
  double latitude = 0.0;
  double longitude = 0.0;
  /// Every line asked for, in order.
  std::vector<AnimatedLine> created;
  /// The ids of the lines drawn and not yet removed.
  std::vector<int> shown;

private:
  int nextId_ = 1;
};

/// The call-back widgets, counting the mouse grabs and their releases.
class GrabbingWidgets : public PIServerTest::CallbackPiGui
{
public:
  void grabMouse(PluginClientData*) override { ++grabs; }
  void ungrabMouse(PluginClientData*) override { ++ungrabs; }
  int grabs = 0;
  int ungrabs = 0;
};

}
