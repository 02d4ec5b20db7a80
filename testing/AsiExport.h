#pragma once

// An export of every platform of the scenario data into an ASI file by the batch writer, as File > Export makes it,
// over a time window, with times in seconds. Header-only; the program links fileWriterAsiWriter.

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriEntities.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"

namespace kelTest
{

/// Exports every platform of the store over the window into the target, culled at the angle (degrees) when one is
/// given, in the system; the writer's result, 0 when it wrote the file.
inline int exportAsiWindow(const std::string& target, double start, double end, double cullDegrees = 0.0,
  DOVeri::PICoordSystem_t system = DOVeri::PI_COORDSYS_LLA)
{
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(target);
  options.setSelectedPlatforms(platforms);
  options.setStartTime(start);
  options.setEndTime(end);
  options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  options.setCull(cullDegrees > 0.0);
  if (cullDegrees > 0.0)
    options.setCullAngle(cullDegrees);
  options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
  options.setCoordinateSystem(system);
  FileWriterLib::AsiWriter writer;
  return writer.write(options);
}

}
