#pragma once

#include <string>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/ZADezuriServices.h"

namespace PluginClient::Interfaces
{

/**
 * The contract of the file writer's writer service (FILE_WRITER_SERVICE_NAME):
 * the scenario exported as an ASI file or a zip archive. The host sets the
 * file, the time span, whether the writer shows its window, how file names
 * are written, the time format, the cull, whether models go along and the
 * coordinate system, then writes.
 */
class FileWriterInterface : public ZADezuri::BindableInterface
{
public:
  /// What write produces.
  enum Format : int
  {
    FORMAT_ASI = 0,  ///< ASI text
    FORMAT_ZIP = 1   ///< zip archive
  };

  virtual void setFileName(const std::string& fileName) = 0;
  /// The first scenario time written, in seconds.
  virtual void setStartTime(double seconds) = 0;
  /// The last scenario time written, in seconds.
  virtual void setEndTime(double seconds) = 0;
  virtual void setShowGui(bool show) = 0;
  /// How the names of files the scenario refers to are written.
  virtual void setFilePath(PIORVANE::PIFilenameType_t type) = 0;
  virtual void setTimeFormat(DOVeri::PITimeFormat_t format) = 0;
  virtual void setCull(bool cull) = 0;
  /// Degrees of heading change below which points are culled.
  virtual void setCullAngle(double degrees) = 0;
  virtual void setIncludeModels(bool include) = 0;
  virtual void setCoordinateSystem(DOVeri::PICoordSystem_t system) = 0;
  /// Writes the file in a Format; 0 on success. Any other format is refused with "Received invalid file type".
  virtual int write(int format) = 0;
};

}
