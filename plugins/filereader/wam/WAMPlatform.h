#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include "plugins/filereader/wam/WAMPoint.h"
#include "plugins/filereader/wam/WAMTrack.h"

namespace WAMLib
{

/// One accepted TRACK line with the points that followed it, in file order.
struct WAMPlatform
{
  std::unique_ptr<WAMTrack> track;
  std::vector<std::unique_ptr<WAMPoint>> points;
  bool hasOrientation = false;      ///< an accepted point gave a course or attitude
  bool hasSpeed = false;            ///< an accepted point gave a speed
  uint64_t droppedZeroQuality = 0;  ///< points dropped for a local track quality of "0"
};

}
