#include "plugins/filereader/readers/LegacyReader.h"

#include <algorithm>
#include <memory>
#include <vector>
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/ZADezuriCursors.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/readers/ProgressPrinter.h"
#include "plugins/filereader/zip/Unzip.h"

namespace FileReaderPlugin
{

namespace
{

/// The file patterns of the reader and their descriptions.
const std::pair<const char*, const char*> PATTERNS[] = {
  {"*.csv", "SCORE & PMRF Comma Separated Value"}, {"*.tle", "NORAD Two-Line Element"},
  {"*.gpx", "GPS Exchange Format"}, {"*.otg", "OTG Format"}, {"*.pet", "PET Format"},
  {"*.kp", "Kepler Propagation Format"}, {"*.wam", "WAM Format"}, {"*.zip", "ZIP Archive Of Supported Formats"},
};

}

LegacyReader::LegacyReader(PUUnzip::Unzip& unzip)
  : unzip_(unzip), supportedExtensions_{".csv", ".tle", ".gpx", ".otg", ".pet", ".kp", ".wam"}
{
}

LegacyReader::~LegacyReader() = default;

bool LegacyReader::isSupportedFormat_(const std::string& extension) const
{
  return supportedExtensions_.count(extension) != 0;
}

int LegacyReader::canReadFile(const std::string& path) const
{
  const std::string extension = kelCore::getExtension(path, true);
  if (extension == ".zip")
  {
    std::vector<std::string> members;
    switch (unzip_.getSupportedFile(path, supportedExtensions_, members))
    {
    case 0: return CAN_READ;
    case 1: return SEVERAL_TYPES;
    default: return OTHER_FORMAT;
    }
  }
  if (!isSupportedFormat_(extension))
    return OTHER_FORMAT;
  return kelCore::RegularFileStream(path).is_open() ? CAN_READ : CANNOT_OPEN;
}

bool LegacyReader::readsOwnEncodings(const std::string& path) const
{
  return kelCore::getExtension(path, true) == ".gpx";
}

FileReaderEngine::Result LegacyReader::read(const std::string& path)
{
  const bool archive = kelCore::getExtension(path, true) == ".zip";
  std::vector<std::string> files;
  if (archive)
  {
    if (const int extracted = unzip_.unzipFile(path, supportedExtensions_, files))
      return extractionFailure(extracted);
  }
  else
    files.push_back(path);
  if (files.empty())
    return FileReaderEngine::FAILED;
  std::stable_sort(files.begin(), files.end());

  auto transmitter = std::make_unique<AsiScenarioFile>();
  std::vector<std::string> messages;
  ZADezuri::beginWaitCursor();
  FileReaderEngine::Result result = FileReaderEngine::READ;
  // Whether a file reached the host: a failed or refused one sends nothing of itself.
  bool transmitted = false;
  for (size_t i = 0; i < files.size() && result == FileReaderEngine::READ; ++i)
  {
    const bool append = i == 0 ? append_ : true;
    AsiScenarioFile::Outcome outcome = AsiScenarioFile::TRANSMITTED;
    bool cancelled = false;
    {
      ASIPlugin::ProgressPrinter printer(files[i]);
      outcome = transmitter->transmitScenario(files[i], nullptr, nullptr, &printer, append, &messages);
      cancelled = printer.isCanceled();
    }
    if (cancelled)
    {
      ZADezuri::endWaitCursor();
      return FileReaderEngine::CANCELED;
    }
    if (outcome == AsiScenarioFile::TRANSMITTED)
      transmitted = true;
    else
      result =
        memberResult(outcome == AsiScenarioFile::REFUSED ? FileReaderEngine::REFUSED : FileReaderEngine::FAILED, i);
    // The first import named the scenario after its extracted file.
    if (i == 0 && result == FileReaderEngine::READ && !append_ && archive)
      DOVeri::setScenarioFileName(path);
  }
  // The messages of a failed or refused read say why (a reference year that does not match the scenario's): errors,
  // which the box of the open quotes.
  const ZADezuri::NotifySeverity severity =
    result == FileReaderEngine::READ ? ZADezuri::NOTIFY_INFO : ZADezuri::NOTIFY_ERROR;
  for (const std::string& message : messages)
    ZADezuri::notify(message + "\n", severity, "");
  // The clock is set up from what was sent: a read that sent nothing leaves the scenario as it was, and the clock's
  // word on a scenario without timed data would tell of a file that opened nothing.
  if (transmitted)
    DOVeri::clockAutoConfigureBeginEnd();
  ZADezuri::endWaitCursor();
  return result;
}

FileReaderEngine::Result LegacyReader::getScenarioIdentifier(const std::string&, std::string& identifier) const
{
  identifier.clear();
  return FileReaderEngine::READ;
}

void LegacyReader::setAppend(bool append, AsiInterface::Resolver*)
{
  append_ = append;
}

FileReader* LegacyReader::clone() const
{
  return new LegacyReader(unzip_);
}

void LegacyReader::getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const
{
  for (const auto& pattern : PATTERNS)
    extensions[pattern.first] = pattern.second;
}

}
