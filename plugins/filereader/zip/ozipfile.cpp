/*
 * Writes a new zip archive through a minizip handle, one member at a time: openInZip, write,
 * closeInZip, then the next member. close() ends an open member first and then clears the handle,
 * so that the destructor may call it again without effect.
 */
#include "plugins/filereader/zip/ozipfile.h"

#include <ctime>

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
  // std::tm counts years from 1900, so 124 becomes 2024; the month stays counted from 0, as
  // minizip expects it.
  info.tmz_date.tm_year = local.tm_year + 1900;
  memberOpen_ = zipOpenNewFileInZip(file_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION) == ZIP_OK;
  return memberOpen_;
}

bool ozipfile::write(const void* buffer, unsigned int count)
{
  return memberOpen_ && zipWriteInFileInZip(file_, buffer, count) == ZIP_OK;
}

void ozipfile::closeInZip()
{
  if (memberOpen_)
    zipCloseFileInZip(file_);
  memberOpen_ = false;
}

void ozipfile::close()
{
  closeInZip();
  if (file_)
    zipClose(file_, nullptr);
  file_ = nullptr;
}

}
