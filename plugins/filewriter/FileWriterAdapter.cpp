#include "plugins/filewriter/FileWriterAdapter.h"

#include <memory>
#include <vector>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriCursors.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "plugins/filewriter/zipexport/AsiZipWriter.h"

namespace FileWriterLib
{

void FileWriterAdapter::setFileName(const std::string& fileName)
{
  options_.setFileName(fileName);
}

void FileWriterAdapter::setStartTime(double seconds)
{
  options_.setStartTime(seconds);
}

void FileWriterAdapter::setEndTime(double seconds)
{
  options_.setEndTime(seconds);
}

void FileWriterAdapter::setShowGui(bool show)
{
  showGui_ = show;
}

void FileWriterAdapter::setFilePath(PIORVANE::PIFilenameType_t type)
{
  options_.setFilePath(type);
}

void FileWriterAdapter::setTimeFormat(DOVeri::PITimeFormat_t format)
{
  // Both enumerations number the formats alike.
  options_.setTimeFormat(static_cast<kelCore::TimeFormat>(format));
}

void FileWriterAdapter::setCull(bool cull)
{
  options_.setCull(cull);
}

void FileWriterAdapter::setCullAngle(double degrees)
{
  options_.setCullAngle(degrees);
}

void FileWriterAdapter::setIncludeModels(bool include)
{
  options_.setIncludeModels(include);
}

void FileWriterAdapter::setCoordinateSystem(DOVeri::PICoordSystem_t system)
{
  options_.setCoordinateSystem(system);
}

int FileWriterAdapter::write(int format)
{
  if (!DOVeri::isScenarioInitialized())
  {
    message_("File Writer Setup Error", "A scenario must be loaded before exporting");
    return 1;
  }
  if (showGui_)
    ZADezuri::beginWaitCursor();
  std::unique_ptr<FileWriter> writer;
  if (format == FORMAT_ASI)
    writer = std::make_unique<AsiWriter>();
  else if (format == FORMAT_ZIP)
    writer = std::make_unique<AsiZipWriter>();
  else
    message_("File Writer", "Received invalid file type");
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  options_.setSelectedPlatforms(platforms);
  const int result = writer ? writer->write(options_) : 1;
  if (showGui_)
    ZADezuri::endWaitCursor();
  message_("File Writer", result != 0 ? "Failed to write to file. Check console for messages." : "Successfully wrote file.");
  return result;
}

void FileWriterAdapter::message_(const std::string& title, const std::string& text) const
{
  if (showGui_)
    ZADezuri::debugMsgBox(title, text, nullptr);
  else
    ZADezuri::debugPrint(title + ": " + text);
}

std::string FileWriterService::getName() const
{
  return PluginClient::Interfaces::FILE_WRITER_SERVICE_NAME;
}

}
