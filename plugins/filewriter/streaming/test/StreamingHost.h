#pragma once
// The host's real data store for the streaming model's tests: platforms and beams with stored points,
// whose states the model asks for at the file starts and ends.

#include <cstdint>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/streaming/test/RecordingFormat.h"
#include "testing/PluginDataHost.h"

namespace FileWriterTest
{

class StreamingHost : public kelTest::PluginDataHost
{
public:
  StreamingHost()
  {
    scenario.mode = 0;
    DOVeri::initializeScenario("live.asi");
  }

  /// A platform point at time whose latitude grows with it.
  static DOVeri::PIPlatformPoint pointAt(double time)
  {
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.001 * time, -1.3, 100.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  }

  /// A stored platform with a point at each time.
  static uint64_t storedPlatform(const std::vector<double>& times)
  {
    const DOVeri::PIPlatformHeader header("ship", 0, "ship.ive");
    const DOVeri::PIPlatformPoint first = pointAt(times.front());
    const uint64_t id = DOVeri::createPlatform(&header, &first);
    EXPECT_NE(0u, id);
    for (size_t i = 1; i < times.size(); ++i)
    {
      const DOVeri::PIPlatformPoint next = pointAt(times[i]);
      EXPECT_EQ(0, DOVeri::addDataPoint(id, &next));
    }
    return id;
  }

  /// A beam sample at time whose azimuth is a hundredth of it.
  static DOVeri::PIBeamPoint beamPoint(double time) { return DOVeri::PIBeamPoint(time, 0.01 * time, 0.0, 1000.0); }

  /// A stored beam on the platform whose azimuth is a hundredth of the time, with a point at each time.
  static uint64_t storedBeam(uint64_t platformId, const std::vector<double>& times)
  {
    DOVeri::PIBeamHeader header("radar", 0, 0.0, 0.0, 0.25, 0.5);
    const DOVeri::PIBeamPoint first = beamPoint(times.front());
    const uint64_t id = DOVeri::createBeam(platformId, &header, &first);
    EXPECT_NE(0u, id);
    for (size_t i = 1; i < times.size(); ++i)
    {
      const DOVeri::PIBeamPoint next = beamPoint(times[i]);
      EXPECT_EQ(0, DOVeri::addDataPoint(id, &next));
    }
    return id;
  }

  RecordingFormat format;
};

}
