#include "plugins/filewriter/asiwriter/AsiOutputFile.h"

#include <cerrno>
#include <fstream>
#include "core/text/FileUtils.h"
#include "core/time/Calendar.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filewriter/format/FileFormat.h"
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
  {
    tellUnfinishedSaves(fileName);
    replacement_ =
      std::make_unique<kelCore::AtomicFileWriter::Replacement>(fileName, kelCore::AtomicFileWriter::UNFINISHED);
  }
  else
  {
    // A live log holds its file before it is cut, so that a file that another log writes keeps what it holds.
    hold_ = std::make_unique<kelCore::WriterHold>(fileName);
  }
  const bool held = !hold_ || hold_->held();
  // The archive and the plain file are written by name: a save's new file, or the named file of a live log.
  const std::string& written = replacement_ ? replacement_->fileName() : fileName;
  writeCause_ = 0;
  errno = 0;
  bool opened = false;
  if (held && kelCore::getExtension(fileName, true) == ".zip")
  {
    archive_ = std::make_unique<zip::ozipfile>(written);
    member_ = std::make_unique<CauseKeepingBuffer<zip::ozipbuf>>(writeCause_, *archive_, memberName(fileName));
    opened = member_->isOpen();
    stream_ = std::make_unique<std::ostream>(member_.get());
  }
  else
  {
    file_ = std::make_unique<CauseKeepingBuffer<std::filebuf>>(writeCause_);
    opened = held && file_->open(written, std::ios::out | std::ios::trunc) != nullptr;
    stream_ = std::make_unique<std::ostream>(file_.get());
  }
  if (!opened)
  {
    stream_->setstate(std::ios::failbit);
    // A save's new file that could not be made says why, and so does a live log's file that could not be held;
    // otherwise the named file or archive failed to open.
    int cause = errno;
    if (replacement_ && replacement_->openError() != 0)
      cause = replacement_->openError();
    else if (!held)
      cause = hold_->error();
    reportFailure_(saveFailureHeading(cause));
    if (cause != 0)
      reportFailure_(kelCore::AtomicFileWriter::failure(fileName, cause) + "\n");
    failedToOpen_ = true;
    return -2;
  }
  fileName_ = fileName;
  passedOnAtMark_ = 0;
  markedTime_ = -1.0;
  timeBeforeMark_ = -1.0;
  keptThrough_ = -1.0;
  lastFlush_.reset();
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
  // A write that failed while the stream wrote kept its cause; a close step that fails keeps its own.
  bool complete = !stream_->bad();
  complete = closeFile_() && complete;
  const int cause = writeCause_;
  // An output that never opened was reported by `open`, and a save kept whole beside another writer's file by the
  // commit's error, which names both files.
  bool reported = failedToOpen_;
  if (replacement_)
  {
    // An incomplete save is not committed: the replacement removes its new file and the old one stays.
    std::string error;
    if (complete && !replacement_->commit(error))
    {
      reportFailure_(error + "\n");
      complete = false;
      reported = replacement_->keptBesideAnotherFile();
    }
    replacement_.reset();
  }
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
  // The buffers and the archive finish writing their file by its name before the replacement removes it.
  stream_.reset();
  member_.reset();
  file_.reset();
  archive_.reset();
  replacement_.reset();
  hold_.reset();
}

bool AsiOutputFile::isAttached() const
{
  return stream_ != nullptr;
}

bool AsiOutputFile::writeFailed() const
{
  return isAttached() && !failedToOpen_ && stream_->bad();
}

void AsiOutputFile::markTime(double time)
{
  if (!isAttached() || stream_->bad() || time == markedTime_)
    return;
  // What the buffer passed on since the last mark holds all that was written before that mark, the lines of the
  // times before the last mark's; of the last mark's own time it may hold only a part.
  const unsigned long passedOn = file_ ? file_->passedOn() : member_->passedOn();
  if (passedOn != passedOnAtMark_)
  {
    passedOnAtMark_ = passedOn;
    keptThrough_ = timeBeforeMark_;
  }
  timeBeforeMark_ = markedTime_;
  markedTime_ = time;
}

std::ostream& AsiOutputFile::stream()
{
  return *stream_;
}

void AsiOutputFile::flushWhenDue()
{
  if (writing_ != Writing::LIVE_LOG || !isAttached())
    return;
  // Asked at every fix: the coarse clock is read, and the interval shortened by its tick, so that no line waits longer
  // than the interval for its flush.
  const double now = kelCore::getCoarseSystemTime();
  if (lastFlush_ && now >= *lastFlush_ &&
      now < *lastFlush_ + LIVE_LOG_FLUSH_INTERVAL - kelCore::coarseSystemTimeResolution())
    return;
  flush();
}

void AsiOutputFile::flush()
{
  if (writing_ != Writing::LIVE_LOG || !isAttached())
    return;
  lastFlush_ = kelCore::getCoarseSystemTime();
  // A flush that fails leaves the stream bad, and the close then tells it.
  stream_->flush();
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

bool AsiOutputFile::closeFile_()
{
  bool closed = true;
  if (member_)
    closed = keepCauseOf(writeCause_, [this] { return member_->close(); });
  else
    closed = keepCauseOf(writeCause_, [this] { return file_->close() != nullptr; });
  stream_.reset();
  member_.reset();
  file_.reset();
  if (archive_)
  {
    closed = keepCauseOf(writeCause_, [this] { return archive_->close(); }) && closed;
    archive_.reset();
  }
  hold_.reset();
  return closed;
}

}
