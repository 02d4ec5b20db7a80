/*
 * Runs the extraction function on the worker thread and keeps its outcome in members that are read
 * once the thread has ended. The unzipper's callbacks are off during the call and then get their
 * earlier setting back, whether it returns or throws.
 */
#include "plugins/common/zip/UnzipperThread.h"

#include <iostream>
#include <utility>
#include "plugins/common/zip/Unzipper.h"

namespace UTILS
{

UnzipperThread::UnzipperThread(Unzipper* unzipper, const std::string& archive, Extract extract)
  : unzipper_(unzipper), zipFile_(archive), extract_(std::move(extract)), result_(Unzipper::FAILED)
{
}

UnzipperThread::~UnzipperThread() = default;

void UnzipperThread::run()
{
  // Null when no unzipper was given or after a finished run; the result then stays as it was.
  if (!unzipper_)
    return;
  const bool allowed = unzipper_->allowCallbacks();
  unzipper_->setAllowCallbacks(false);
  // Exceptions stop here so that the callback setting is restored below.
  try
  {
    result_ = extract_(*unzipper_, zipFile_, extractedFiles_, &cancel_, &error_);
  }
  catch (...)
  {
    error_ = "Error extracting contents of ZIP file " + zipFile_ + ".";
    std::cerr << error_ << "\n";
    extractedFiles_.clear();
    result_ = Unzipper::FAILED;
  }
  unzipper_->setAllowCallbacks(allowed);
  unzipper_ = nullptr;
}

int UnzipperThread::unzipAll(const Unzipper& unzipper, const std::string& archive, std::vector<std::string>& written,
  const std::atomic<bool>* cancel, std::string* error)
{
  return unzipper.unzipAll(archive, written, cancel, error);
}

void UnzipperThread::requestCancel()
{
  cancel_ = true;
}

std::vector<std::string> UnzipperThread::extractedFiles() const
{
  return extractedFiles_;
}

int UnzipperThread::result() const
{
  return result_;
}

std::string UnzipperThread::error() const
{
  return error_;
}

}
