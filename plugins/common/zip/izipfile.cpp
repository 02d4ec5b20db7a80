#include "plugins/common/zip/izipfile.h"

#include <utility>

namespace zip
{

izipfile::izipfile(const std::string& path)
  : file_(unzOpen(path.c_str()))
{
}

izipfile::~izipfile()
{
  close();
}

izipfile::izipfile(izipfile&& other) noexcept
  : file_(std::exchange(other.file_, nullptr)),
    memberOpen_(std::exchange(other.memberOpen_, false))
{
}

izipfile& izipfile::operator=(izipfile&& other) noexcept
{
  if (this != &other)
  {
    close();
    file_ = std::exchange(other.file_, nullptr);
    memberOpen_ = std::exchange(other.memberOpen_, false);
  }
  return *this;
}

bool izipfile::isOk() const
{
  return file_ != nullptr;
}

bool izipfile::fileInZipIsOpen() const
{
  return memberOpen_;
}

bool izipfile::openInZip(const std::string& name)
{
  if (!file_ || memberOpen_)
    return false;
  // Case-sensitive look-up (1); the library refuses names of 256 characters or more.
  return unzLocateFile(file_, name.c_str(), 1) == UNZ_OK && openCurrentInZip();
}

bool izipfile::openCurrentInZip()
{
  if (!file_ || memberOpen_ || unzOpenCurrentFile(file_) != UNZ_OK)
    return false;
  memberOpen_ = true;
  return true;
}

int izipfile::read(void* buffer, unsigned int count)
{
  if (!memberOpen_)
    return -1;
  return unzReadCurrentFile(file_, buffer, count);
}

bool izipfile::closeInZip()
{
  if (!memberOpen_)
    return false;
  memberOpen_ = false;
  return unzCloseCurrentFile(file_) == UNZ_OK;
}

bool izipfile::close()
{
  closeInZip();
  if (!file_)
    return false;
  const bool closed = unzClose(file_) == UNZ_OK;
  file_ = nullptr;
  return closed;
}

unzFile izipfile::handle() const
{
  return file_;
}

}
