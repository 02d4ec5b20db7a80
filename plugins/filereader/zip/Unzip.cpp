#include "plugins/filereader/zip/Unzip.h"

#include <sys/stat.h>
#include <utility>
#include "core/text/FileUtils.h"
#include "pluginapi/PIProgressDialog.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/common/tempfiles/FUTempFileManager.h"
#include "plugins/filereader/support/ProgressLabel.h"
#include "plugins/common/zip/Unzipper.h"
#include "utils/files/FileHelpers.h"

namespace PUUnzip
{

namespace
{

/// How long the calling thread waits between two looks at the worker, in microseconds.
constexpr unsigned int POLL_MICROSECONDS = 100000;

void reportError(const std::string& text)
{
  ZADezuri::Notify(ZADezuri::NOTIFY_ERROR) << text;
}

bool sameTime(const struct timespec& a, const struct timespec& b)
{
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}

Unzip::Unzip(UTILS::UnzipperThread::Extract extract)
  : extract_(std::move(extract)), tempFileManager_(new UTILS::FUTempFileManager(true))
{
}

Unzip::~Unzip()
{
  unzipper_.reset();
  tempFileManager_.reset();
}

std::string Unzip::lastZipFilename() const
{
  return lastZipFilename_;
}

std::vector<std::string> Unzip::lastFilenames() const
{
  return lastFilenames_;
}

std::string Unzip::memberName(const std::string& extracted) const
{
  const std::string folder = lastDirectory_ + "/";
  if (lastDirectory_.empty() || extracted.compare(0, folder.size(), folder) != 0)
    return extracted;
  return extracted.substr(folder.size());
}

bool Unzip::hasCurrentExtraction(const std::string& path) const
{
  struct stat status;
  if (lastZipFilename_.empty() || path != lastZipFilename_ || stat(path.c_str(), &status) != 0 ||
      status.st_size != lastZipSize_ || !sameTime(status.st_mtim, lastZipModified_))
    return false;
  for (const std::string& file : lastFilenames_)
    if (!UTILS::fileIsFile(file))
      return false;
  return true;
}

void Unzip::clear()
{
  lastZipFilename_.clear();
  lastDirectory_.clear();
  lastFilenames_.clear();
  unzipper_.reset();
  UTILS::FUTempFileManager::clean(true);
}

int Unzip::getSupportedFile(const std::string& path, const std::set<std::string>& wanted,
                            std::vector<std::string>& names) const
{
  std::vector<std::string> members;
  UTILS::Unzipper("").getFilenames(path, members);
  for (const std::string& member : members)
    if (wanted.count(kelCore::getExtension(member, true)))
      names.push_back(member);
  if (names.empty())
    return -1;
  const std::string first = kelCore::getExtension(names.front(), true);
  for (const std::string& name : names)
    if (kelCore::getExtension(name, true) != first)
      return 1;
  return 0;
}

int Unzip::unzipFile(const std::string& path, const std::set<std::string>& wanted, std::vector<std::string>& paths)
{
  lastZipFilename_.clear();
  lastDirectory_.clear();
  lastFilenames_.clear();
  paths.clear();
  unzipper_.reset();

  const std::string shownPath = kelCore::toNativeSeparators(path);
  std::vector<std::string> members;
  unzipper_.reset(new UTILS::Unzipper(""));
  if (unzipper_->getFilenames(path, members) != 0)
  {
    reportError("Zip file \"" + shownPath + "\" not valid\n");
    return -1;
  }
  if (getSupportedFile(path, wanted, paths) != 0)
  {
    reportError("Zip file \"" + shownPath + "\" contains no supported formats\n");
    return -1;
  }
  struct stat status;
  if (stat(path.c_str(), &status) != 0)
  {
    reportError("Zip file \"" + shownPath + "\" not valid\n");
    return -1;
  }
  // The folder is the manager's own, so that its clean-up deletes it and what it holds, and nothing else. Its one
  // registry entry stands for every member written into it: a registration per member would rewrite the whole
  // registry as many times.
  const std::string outputDirectory = tempFileManager_->getTempDirectoryName("", EXTRACTED_FILE_MINUTES);
  if (outputDirectory.empty())
  {
    reportError("Could not create a temporary folder to unzip \"" + shownPath + "\" into\n");
    return -1;
  }
  unzipper_->setOutputDirectory(outputDirectory);

  PIGUI::PIProgressDialog dialog(nullptr, "Unzipping File", UTILS::fileProgressLabel("Unzipping", path), true, 100);
  dialog.show();
  UTILS::UnzipperThread thread(unzipper_.get(), path, extract_);
  if (thread.start() != 0)
  {
    reportError("Could not start unzipping \"" + shownPath + "\"\n");
    return -1;
  }
  int counter = 0;
  bool canceled = false;
  // The dialog is looked at once at least, so that a cancel is kept however soon the worker ends.
  do
  {
    OpenThreads::Thread::microSleep(POLL_MICROSECONDS);
    counter = (counter + 1) % 100;
    dialog.setValue(counter);
    if (dialog.isCanceled())
    {
      thread.requestCancel();
      canceled = true;
      break;
    }
  } while (thread.isRunning());
  thread.join();
  if (canceled || thread.result() == UTILS::Unzipper::CANCELED)
    return 1;
  if (thread.result() != UTILS::Unzipper::EXTRACTED)
  {
    paths.clear();
    reportError(thread.error() + "\n");
    return -1;
  }

  // Members with a ".." component or a control character were written nowhere. The user hears how many wanted
  // ones that leaves out, without their names, which may hold line feeds: as an error when none is left, as that
  // is why the archive does not load.
  std::vector<std::string> extracted;
  for (const std::string& member : paths)
    if (unzipper_->writes(member))
      extracted.push_back(outputDirectory + "/" + member);
  if (const size_t leftOut = paths.size() - extracted.size())
    ZADezuri::Notify(extracted.empty() ? ZADezuri::NOTIFY_ERROR : ZADezuri::NOTIFY_WARN)
      << "Zip file \"" << shownPath
      << "\" has supported members that were left out, as their names lead outside the extraction folder or hold a "
         "control character: "
      << leftOut << "\n";
  paths = extracted;
  if (!paths.empty())
  {
    lastFilenames_ = paths;
    lastDirectory_ = outputDirectory;
    lastZipFilename_ = path;
    lastZipSize_ = status.st_size;
    lastZipModified_ = status.st_mtim;
  }
  return 0;
}

}
