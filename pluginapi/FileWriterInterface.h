#pragma once

#include <string>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/ZADezuriServices.h"

namespace PluginClient::Interfaces
{

/**
 * The contract of the file writer's writer service (FILE_WRITER_SERVICE_NAME):
 * the scenario exported as an ASI file or a zip archive. The caller sets and
 * reads the file, the time span, whether the writer shows its window, how
 * file names are written, the time format, the cull, whether models go along,
 * the coordinate system and whether the host's companion files are saved,
 * then writes.
 */
class FileWriterInterface : public ZADezuri::BindableInterface
{
public:
  /// What write produces. Held in an int, so that a caller may hand write any other value, which it refuses.
  enum FileFormat : int
  {
    ASI = 0,  ///< ASI text
    ZIP = 1   ///< zip archive
  };

  virtual std::string fileName() const = 0;
  virtual void setFileName(const std::string& fileName) = 0;
  /// The first scenario time written, in seconds.
  virtual double startTime() const = 0;
  virtual void setStartTime(double seconds) = 0;
  /// The last scenario time written, in seconds.
  virtual double endTime() const = 0;
  virtual void setEndTime(double seconds) = 0;
  virtual bool showGui() const = 0;
  virtual void setShowGui(bool show) = 0;
  /// How the names of files the scenario refers to are written.
  virtual PIORVANE::PIFilenameType_t filePath() const = 0;
  virtual void setFilePath(PIORVANE::PIFilenameType_t type) = 0;
  virtual DOVeri::PITimeFormat_t timeFormat() const = 0;
  virtual void setTimeFormat(DOVeri::PITimeFormat_t format) = 0;
  virtual bool isCullEnabled() const = 0;
  virtual void setCull(bool cull) = 0;
  /// Degrees of heading change below which points are culled.
  virtual double cullAngle() const = 0;
  virtual void setCullAngle(double degrees) = 0;
  virtual bool includeModels() const = 0;
  virtual void setIncludeModels(bool include) = 0;
  virtual DOVeri::PICoordSystem_t coordinateSystem() const = 0;
  virtual void setCoordinateSystem(DOVeri::PICoordSystem_t system) = 0;
  /// Whether the host's view, rule and bookmark files are saved beside the scenario.
  virtual bool getSaveExternalFiles() const = 0;
  virtual void setSaveExternalFiles(bool save) = 0;
  /// Writes the file in the format; 0 on success. Any other value is refused with "Received invalid file type".
  virtual int write(FileFormat format) = 0;
};

}
