#pragma once

#include <cstdint>
#include <string>

namespace QtSep
{

/**
 * A drop-out of a platform's track (only its start and end set) or a back-fill run: the source platform,
 * the span of its copied points, their number, the drop-out it fills and the index of its colour.
 */
struct DropOut
{
  virtual ~DropOut() = default;
  /// The same object, or equal start and end times; nothing else is compared.
  virtual bool operator==(const DropOut& other) const
  {
    return this == &other || (startTime == other.startTime && endTime == other.endTime);
  }
  bool operator<(const DropOut& other) const { return startTime < other.startTime; }

  std::string name = "N/A";
  uint64_t sourceId = 0;
  uint64_t originalId = 0;
  double startTime = 0.0;
  double endTime = 0.0;
  int32_t numPoints = 0;
  double gapStart = 0.0;
  double gapDuration = 0.0;
  uint64_t colorIndex = 0;
};

}
