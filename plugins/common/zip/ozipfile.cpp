/*
 * Forwards to the minizip calls on one zipFile handle. The handle and the flag for an open member
 * are moved and reset together, so at most one object closes an archive, and a member goes through
 * openInZip, write and closeInZip in that order. A null handle marks a writer that was closed,
 * moved from or could not create its archive.
 */
#include "plugins/common/zip/ozipfile.h"

#include <ctime>
#include <utility>

namespace zip
{

ozipfile::ozipfile(const std::string& path)
  : file_(zipOpen(path.c_str(), APPEND_STATUS_CREATE))
{
}

ozipfile::~ozipfile()
{
  close();
}

ozipfile::ozipfile(ozipfile&& other) noexcept
  : file_(std::exchange(other.file_, nullptr)),
    memberOpen_(std::exchange(other.memberOpen_, false))
{
}

ozipfile& ozipfile::operator=(ozipfile&& other) noexcept
{
  if (this != &other)
  {
    close();
    file_ = std::exchange(other.file_, nullptr);
    memberOpen_ = std::exchange(other.memberOpen_, false);
  }
  return *this;
}

bool ozipfile::isOk() const
{
  return file_ != nullptr;
}

bool ozipfile::openInZip(const std::string& name)
{
  if (!file_ || memberOpen_)
    return false;
  zip_fileinfo info{};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  info.tmz_date.tm_sec = local.tm_sec;
  info.tmz_date.tm_min = local.tm_min;
  info.tmz_date.tm_hour = local.tm_hour;
  info.tmz_date.tm_mday = local.tm_mday;
  info.tmz_date.tm_mon = local.tm_mon;
  // tm counts years from 1900, so 124 becomes 2024 here; months run from 0 to 11 in both
  // structures.
  info.tmz_date.tm_year = local.tm_year + 1900;
  // The archive attribute, as archivers of other systems set it on a file they add.
  info.external_fa = 32;
  memberOpen_ = zipOpenNewFileInZip(file_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION) == ZIP_OK;
  return memberOpen_;
}

bool ozipfile::write(const void* buffer, unsigned int count)
{
  return memberOpen_ && zipWriteInFileInZip(file_, buffer, count) == ZIP_OK;
}

bool ozipfile::closeInZip()
{
  if (!memberOpen_)
    return false;
  // Cleared before the call, so a member that fails to finish is not finished a second time by
  // close.
  memberOpen_ = false;
  return zipCloseFileInZip(file_) == ZIP_OK;
}

bool ozipfile::close()
{
  closeInZip();
  if (!file_)
    return false;
  const bool closed = zipClose(file_, nullptr) == ZIP_OK;
  file_ = nullptr;
  return closed;
}

}
