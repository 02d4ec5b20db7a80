/*
 * Passes the service's getters and setters through to one options record and turns a write call
 * into a run of the ASI or ZIP writer over that record. The window flag is kept beside the record
 * because only this class needs it: it switches the wait cursor and tells message_ where to send
 * its text. The writer works with whatever options were set before, except the platform selection,
 * which each write replaces.
 */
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

std::string FileWriterAdapter::fileName() const
{
  return options_.fileName();
}

void FileWriterAdapter::setFileName(const std::string& fileName)
{
  options_.setFileName(fileName);
}

double FileWriterAdapter::startTime() const
{
  return options_.startTime();
}

void FileWriterAdapter::setStartTime(double seconds)
{
  options_.setStartTime(seconds);
}

double FileWriterAdapter::endTime() const
{
  return options_.endTime();
}

void FileWriterAdapter::setEndTime(double seconds)
{
  options_.setEndTime(seconds);
}

bool FileWriterAdapter::showGui() const
{
  return showGui_;
}

void FileWriterAdapter::setShowGui(bool show)
{
  showGui_ = show;
}

PIORVANE::PIFilenameType_t FileWriterAdapter::filePath() const
{
  return options_.filePath();
}

void FileWriterAdapter::setFilePath(PIORVANE::PIFilenameType_t type)
{
  options_.setFilePath(type);
}

DOVeri::PITimeFormat_t FileWriterAdapter::timeFormat() const
{
  return static_cast<DOVeri::PITimeFormat_t>(options_.timeFormat());
}

// Both time format enumerations number the formats alike.
void FileWriterAdapter::setTimeFormat(DOVeri::PITimeFormat_t format)
{
  options_.setTimeFormat(static_cast<kelCore::TimeFormat>(format));
}

bool FileWriterAdapter::isCullEnabled() const
{
  return options_.isCullEnabled();
}

void FileWriterAdapter::setCull(bool cull)
{
  options_.setCull(cull);
}

double FileWriterAdapter::cullAngle() const
{
  return options_.cullAngle();
}

void FileWriterAdapter::setCullAngle(double degrees)
{
  options_.setCullAngle(degrees);
}

bool FileWriterAdapter::includeModels() const
{
  return options_.includeModels();
}

void FileWriterAdapter::setIncludeModels(bool include)
{
  options_.setIncludeModels(include);
}

DOVeri::PICoordSystem_t FileWriterAdapter::coordinateSystem() const
{
  return options_.coordinateSystem();
}

void FileWriterAdapter::setCoordinateSystem(DOVeri::PICoordSystem_t system)
{
  options_.setCoordinateSystem(system);
}

bool FileWriterAdapter::getSaveExternalFiles() const
{
  return options_.getSaveExternalFiles();
}

void FileWriterAdapter::setSaveExternalFiles(bool save)
{
  options_.setSaveExternalFiles(save);
}

int FileWriterAdapter::write(FileFormat format)
{
  // Tested before anything else, so that a call without a scenario leaves the record, its platform
  // selection included, as it was.
  if (!DOVeri::isScenarioInitialized())
  {
    message_("File Writer Setup Error", "A scenario must be loaded before exporting");
    return 1;
  }
  if (showGui_)
    ZADezuri::beginWaitCursor();
  // Stays null for a format other than ASI and ZIP. Such a call still runs to the end, so that the
  // wait cursor is ended, and gives two messages: the invalid type, then the failure.
  std::unique_ptr<FileWriter> writer;
  if (format == ASI)
    writer = std::make_unique<AsiWriter>();
  else if (format == ZIP)
    writer = std::make_unique<AsiZipWriter>();
  else
    message_("File Writer", "Received invalid file type");
  // Asked of the host at each write, because the record outlives the call and would otherwise keep
  // the platforms of an earlier scenario.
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
  // The debug output has no title of its own, so the title goes in front: "File Writer:
  // Successfully wrote file."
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
