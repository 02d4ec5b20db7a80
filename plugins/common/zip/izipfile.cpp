#include "plugins/common/zip/izipfile.h"

#include <ioapi.h>
#include <memory>
#include <utility>
#include "core/text/RegularFile.h"

namespace zip
{

namespace
{

// The archive is read through a regular-file stream, so that a FIFO, a device or a folder named as an archive is
// refused at once: the library's own open would wait for a FIFO's writer.

kelCore::RegularFileStream& archiveStream(voidpf stream)
{
  return *static_cast<kelCore::RegularFileStream*>(stream);
}

voidpf ZCALLBACK openArchive(voidpf, const void* path, int mode)
{
  if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
    return nullptr;
  auto stream = std::make_unique<kelCore::RegularFileStream>(static_cast<const char*>(path));
  return stream->is_open() ? stream.release() : nullptr;
}

uLong ZCALLBACK readArchive(voidpf, voidpf stream, void* buffer, uLong count)
{
  kelCore::RegularFileStream& in = archiveStream(stream);
  in.read(static_cast<char*>(buffer), static_cast<std::streamsize>(count));
  return static_cast<uLong>(in.gcount());
}

uLong ZCALLBACK writeArchive(voidpf, voidpf, const void*, uLong)
{
  return 0;
}

ZPOS64_T ZCALLBACK tellArchive(voidpf, voidpf stream)
{
  kelCore::RegularFileStream& in = archiveStream(stream);
  // A read that reached the end leaves the stream failed; its place is still known.
  in.clear(in.rdstate() & std::ios::badbit);
  const std::streamoff place = in.tellg();
  return place < 0 ? static_cast<ZPOS64_T>(-1) : static_cast<ZPOS64_T>(place);
}

long ZCALLBACK seekArchive(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
  kelCore::RegularFileStream& in = archiveStream(stream);
  std::ios::seekdir direction = std::ios::beg;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR)
    direction = std::ios::cur;
  else if (origin == ZLIB_FILEFUNC_SEEK_END)
    direction = std::ios::end;
  in.clear(in.rdstate() & std::ios::badbit);
  in.seekg(static_cast<std::streamoff>(offset), direction);
  return in.fail() ? -1 : 0;
}

int ZCALLBACK closeArchive(voidpf, voidpf stream)
{
  // The library hands back the stream that openArchive gave it, whose ownership ends here.
  std::unique_ptr<kelCore::RegularFileStream> closed(&archiveStream(stream));
  return 0;
}

int ZCALLBACK archiveError(voidpf, voidpf stream)
{
  return archiveStream(stream).bad() ? 1 : 0;
}

unzFile openRegularArchive(const std::string& path)
{
  zlib_filefunc64_def functions{openArchive, readArchive, writeArchive, tellArchive, seekArchive, closeArchive,
                                archiveError, nullptr};
  return unzOpen2_64(path.c_str(), &functions);
}

}

izipfile::izipfile(const std::string& path)
  : file_(openRegularArchive(path))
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
