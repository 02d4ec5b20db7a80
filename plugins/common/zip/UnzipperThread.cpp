#include "plugins/common/zip/UnzipperThread.h"

#include <iostream>
#include "plugins/common/zip/Unzipper.h"

namespace UTILS
{

UnzipperThread::UnzipperThread(Unzipper* unzipper, const std::string& archive)
  : unzipper_(unzipper), zipFile_(archive), result_(Unzipper::FAILED)
{
}

UnzipperThread::~UnzipperThread() = default;

void UnzipperThread::run()
{
  if (!unzipper_)
    return;
  const bool allowed = unzipper_->allowCallbacks();
  unzipper_->setAllowCallbacks(false);
  try
  {
    result_ = unzipper_->unzipAll(zipFile_, extractedFiles_, &cancel_, &error_);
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
