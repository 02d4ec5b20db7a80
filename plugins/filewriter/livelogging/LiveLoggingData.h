#pragma once

#include <cstdint>
#include <string>

namespace FileWriterLib
{

/**
 * The live-logging settings and the state of the user's request, kept by the live-logging manager and edited
 * in place by its dialog. Times of the automatic start and halt are seconds since the beginning of the
 * scenario's reference year; a negative time means none.
 */
struct LiveLoggingData
{
  /// Stores the name; a name without one of the extensions ".asi", ".zip" or ".hdf5" (compared exactly, the
  /// text from the name's last dot) gets ".asi" appended. Whether the name was changed; false for an empty name.
  bool setCorrectedFilename(const std::string& name);

  /// Recording was asked for; stays set while it waits for live mode and while it runs.
  bool startRequested = false;
  bool forceOverwrite = false;
  bool useInterval = true;
  int32_t intervalMinutes = 30;
  /// The service accepted the last start request.
  bool recording = false;
  bool organizeByDate = false;
  std::string filename;
  double autoStartTime = -1.0;
  /// The automatic start is still to come.
  bool autoStartArmed = false;
  double autoHaltTime = -1.0;
  /// The automatic halt is still to come.
  bool autoHaltArmed = false;
};

}
