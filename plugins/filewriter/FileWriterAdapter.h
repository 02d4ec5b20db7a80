#pragma once

#include <string>
#include "pluginapi/FileWriterInterface.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"

namespace FileWriterLib
{

/**
 * The file writer's export as a named service: other plug-ins and the scripts set and read the export options
 * (the options record's, the name cleaned as the record cleans it) and write the loaded scenario, always with all of its platforms, as an ASI file or a scenario archive. The
 * options stay from one write to the next. Messages go to message boxes when the caller asks for the window,
 * else to the debug output.
 */
class FileWriterAdapter : public PluginClient::Interfaces::FileWriterInterface
{
public:
  std::string fileName() const override;
  void setFileName(const std::string& fileName) override;
  double startTime() const override;
  void setStartTime(double seconds) override;
  double endTime() const override;
  void setEndTime(double seconds) override;
  bool showGui() const override;
  void setShowGui(bool show) override;
  PIORVANE::PIFilenameType_t filePath() const override;
  void setFilePath(PIORVANE::PIFilenameType_t type) override;
  DOVeri::PITimeFormat_t timeFormat() const override;
  void setTimeFormat(DOVeri::PITimeFormat_t format) override;
  bool isCullEnabled() const override;
  void setCull(bool cull) override;
  double cullAngle() const override;
  void setCullAngle(double degrees) override;
  bool includeModels() const override;
  void setIncludeModels(bool include) override;
  DOVeri::PICoordSystem_t coordinateSystem() const override;
  void setCoordinateSystem(DOVeri::PICoordSystem_t system) override;
  bool getSaveExternalFiles() const override;
  void setSaveExternalFiles(bool save) override;
  /// 1 without a loaded scenario or for a format other than ASI and ZIP; else the writer's result.
  int write(FileFormat format) override;

private:
  void message_(const std::string& title, const std::string& text) const;

  FileWriterPreferences options_;
  bool showGui_ = false;
};

/// The named service that hands out the file writer's adapter.
class FileWriterService : public ZADezuri::Service
{
public:
  ZADezuri::BindableInterface* getInterface() override { return &adapter_; }
  std::string getName() const override;

private:
  FileWriterAdapter adapter_;
};

}
