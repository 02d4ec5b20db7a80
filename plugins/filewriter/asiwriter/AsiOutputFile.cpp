#include "plugins/filewriter/asiwriter/AsiOutputFile.h"

#include <cerrno>
#include <fstream>
#include "core/text/FileUtils.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filewriter/format/SaveFailure.h"
#include "utils/files/FilePathResolution.h"
#include "utils/text/StringConversion.h"

namespace FileWriterLib
{

namespace
{

/// The archive member of a zip output: the output's bare name with the extension ".asi".
std::string memberName(const std::string& fileName)
{
  std::string member = fileName;
  UTILS::changeExtension(&member, fileName, ".asi");
  for (char& c : member)
    if (c == '\\')
      c = '/';
  const size_t slash = member.rfind('/');
  return slash == std::string::npos ? member : member.substr(slash + 1);
}

}

AsiOutputFile::AsiOutputFile(Writing writing)
  : writing_(writing)
{
}

AsiOutputFile::~AsiOutputFile()
{
  if (isAttached())
    close();
}

int AsiOutputFile::open(const std::string& fileName)
{
  if (isAttached())
  {
    ZADezuri::debugPrint("Unable to save file, did not finish saving previous file.\n");
    return -1;
  }
  if (writing_ == Writing::SAVE)
    replacement_ = std::make_unique<kelCore::AtomicFileWriter::Replacement>(fileName);
  // The archive and the plain file are written by name: a save's new file, or the named file of a live log.
  const std::string& written = replacement_ ? replacement_->fileName() : fileName;
  errno = 0;
  if (kelCore::getExtension(fileName, true) == ".zip")
  {
    archive_ = std::make_unique<zip::ozipfile>(written);
    stream_ = std::make_unique<zip::ozipstream>(*archive_, memberName(fileName));
  }
  else
    stream_ = std::make_unique<std::ofstream>(written, std::ios::out | std::ios::trunc);
  if (!stream_->good())
  {
    // A save's new file that could not be made says why; otherwise the named file or archive failed to open.
    const int cause = replacement_ && replacement_->openError() != 0 ? replacement_->openError() : errno;
    reportFailure_(saveFailureHeading(cause));
    if (cause != 0)
      reportFailure_(kelCore::AtomicFileWriter::failure(fileName, cause) + "\n");
    failedToOpen_ = true;
    return -2;
  }
  fileName_ = fileName;
  std::string name;
  UTILS::processName(fileName, name, directory_, true);
  *stream_ << "# -*- Mode: sh -*-\n\n";
  return 0;
}

int AsiOutputFile::close()
{
  if (!isAttached())
  {
    ZADezuri::debugPrint("Unable to close file, no file opened.\n");
    return -1;
  }
  // The system tells the cause of a write that fails here, where the stream writes what it still holds.
  errno = 0;
  bool complete = true;
  if (zip::ozipstream* member = zipStream_())
    complete = member->close();
  else
  {
    auto& file = static_cast<std::ofstream&>(*stream_);
    file.close();
    complete = file.good();
  }
  stream_.reset();
  if (archive_)
  {
    complete = archive_->close() && complete;
    archive_.reset();
  }
  const int cause = errno;
  if (replacement_)
  {
    // An incomplete save is not committed: the replacement removes its new file and the old one stays.
    std::string error;
    if (complete && !replacement_->commit(error))
    {
      reportFailure_(error + "\n");
      complete = false;
    }
    replacement_.reset();
  }
  // An output that never opened was reported by `open`.
  const bool reported = failedToOpen_;
  failedToOpen_ = false;
  if (complete)
    return 0;
  if (!reported)
  {
    reportFailure_("Unable to save file, the file could not be written completely.\n");
    if (cause != 0)
      reportFailure_(kelCore::AtomicFileWriter::failure(fileName_, cause) + "\n");
  }
  return -2;
}

void AsiOutputFile::abandon()
{
  failedToOpen_ = false;
  // The stream and the archive finish writing their file by its name before the replacement removes it.
  stream_.reset();
  archive_.reset();
  replacement_.reset();
}

bool AsiOutputFile::isAttached() const
{
  return stream_ != nullptr;
}

std::ostream& AsiOutputFile::stream()
{
  return *stream_;
}

const std::string& AsiOutputFile::directory() const
{
  return directory_;
}

void AsiOutputFile::reportFailure_(const std::string& text) const
{
  // A live log names its file in a report of its own.
  if (writing_ == Writing::SAVE)
    ZADezuri::notify(text, ZADezuri::NOTIFY_ERROR);
  else
    ZADezuri::debugPrint(text);
}

zip::ozipstream* AsiOutputFile::zipStream_() const
{
  return archive_ ? static_cast<zip::ozipstream*>(stream_.get()) : nullptr;
}

}
