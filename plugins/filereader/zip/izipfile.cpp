/*
 * Reads one member of a zip archive through a minizip handle. memberOpen_ is set only once look-up
 * and opening have both succeeded, and only the destructor closes the member, so an object opens
 * one member successfully at most.
 */
#include "plugins/filereader/zip/izipfile.h"

namespace zip
{

izipfile::izipfile(const std::string& path)
  : file_(unzOpen(path.c_str()))
{
}

izipfile::~izipfile()
{
  if (memberOpen_)
    unzCloseCurrentFile(file_);
  if (file_)
    unzClose(file_);
}

bool izipfile::isOk() const
{
  return file_ != nullptr;
}

bool izipfile::openInZip(const std::string& name)
{
  if (!file_ || memberOpen_)
    return false;
  // Case-sensitive look-up (1); the library refuses names of 256 characters or more.
  if (unzLocateFile(file_, name.c_str(), 1) != UNZ_OK || unzOpenCurrentFile(file_) != UNZ_OK)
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

unzFile izipfile::handle() const
{
  return file_;
}

}
