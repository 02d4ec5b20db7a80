/*
 * Reads and builds zip archives on top of izipfile and ozipfile. Reading calls given a name open a
 * handle of their own, which its destructor closes; member copies go through copyOpenMember, where
 * ending the member settles whether the copy holds. For writing, writeDirectoryToZip gathers the
 * walker's paths in a GetAllFiles, then hands them one by one to writeFileToZip, and success waits
 * for the final close. The name tests look at the text alone and touch no file.
 */
#include "plugins/common/zip/ZipFileUtils.h"

#include <algorithm>

#include <iostream>
#include <memory>
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "plugins/common/zip/GetAllFiles.h"
#include "plugins/common/zip/izipfile.h"
#include "plugins/common/zip/ozipfile.h"
#include "utils/files/DirectoryRecurse.h"

namespace UTILS
{

namespace
{

/// Pieces in which members are read.
constexpr unsigned int MEMBER_PIECE_BYTES = 4096;
/// Pieces in which files are added.
constexpr size_t FILE_PIECE_BYTES = 1048576;
/// The longest member name that is read whole; longer names are cut.
constexpr uLong NAME_BUFFER_BYTES = 4096;

/// The path below the directory; the path itself when it does not lie below it.
std::string relativePath(const std::string& path, const std::string& directory)
{
  // The "/" in the prefix keeps siblings apart: for the directory "a/b", "a/b/c.txt" gives
  // "c.txt", while "a/bc.txt" comes back whole.
  const std::string prefix = directory + "/";
  return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}

}

bool isZipFile(const std::string& path)
{
  return zip::izipfile(path).isOk();
}

bool zipContainsFile(const std::string& archive, const std::string& member)
{
  return zip::izipfile(archive).openInZip(member);
}

uint64_t zipGetFileSize(const std::string& archive, const std::string& member)
{
  zip::izipfile file(archive);
  unz_file_info info;
  // Opening comes first because it places the handle on the member whose information is read. An
  // empty member gives 0 as well, so 0 does not prove that it is missing.
  if (!file.openInZip(member) || unzGetCurrentFileInfo(file.handle(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    return 0;
  return info.uncompressed_size;
}

ZipCopyResult copyMemberFromZip(const std::string& archive, const std::string& member, std::ostream& out,
                                const std::atomic<bool>* cancel)
{
  zip::izipfile file(archive);
  return file.openInZip(member) ? copyOpenMember(file, out, cancel) : ZipCopyResult::FAILED;
}

namespace
{

/// copyOpenMember's copy, before the member is ended.
ZipCopyResult copyMemberBytes(zip::izipfile& archive, std::ostream& out, const std::atomic<bool>* cancel)
{
  unz_file_info info;
  if (!archive.fileInZipIsOpen() ||
      unzGetCurrentFileInfo(archive.handle(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    return ZipCopyResult::FAILED;
  uint64_t remaining = info.uncompressed_size;
  if (remaining == 0)
    return ZipCopyResult::EMPTY;
  char buffer[MEMBER_PIECE_BYTES];
  while (remaining > 0)
  {
    if (cancel && *cancel)
      return ZipCopyResult::CANCELED;
    // Asks for no more than the stated size has left: 10000 bytes are requested as 4096, 4096 and
    // 1808 when each read is filled.
    const unsigned int wanted = remaining < MEMBER_PIECE_BYTES ? static_cast<unsigned int>(remaining) : MEMBER_PIECE_BYTES;
    const int got = archive.read(buffer, wanted);
    // A count of 0 means that the data ended before the stated size; without this test the loop
    // would not end.
    if (got <= 0)
      return ZipCopyResult::FAILED;
    // COPIED speaks for the reading alone; whether the stream took the bytes is for the caller to
    // test.
    out.write(buffer, got);
    remaining -= static_cast<uint64_t>(got);
  }
  return ZipCopyResult::COPIED;
}

}

ZipCopyResult copyOpenMember(zip::izipfile& archive, std::ostream& out, const std::atomic<bool>* cancel)
{
  // The member is ended after a cancel or a failure too, because izipfile opens no other while one
  // is open.
  const ZipCopyResult copied = copyMemberBytes(archive, out, cancel);
  // Ending a member read to its end checks its bytes against its stored checksum.
  return archive.closeInZip() ? copied : ZipCopyResult::FAILED;
}

int saveFileFromZip(const std::string& archive, const std::string& member, std::ostream& out)
{
  return copyMemberFromZip(archive, member, out) == ZipCopyResult::COPIED ? 0 : 1;
}

int writeFileToZip(zip::ozipfile& archive, const std::string& baseDirectory, const std::string& relativeName)
{
  if (!archive.isOk() || relativeName.empty())
    return 1;
  // Opened before the member is started, so that a file that cannot be read adds no empty member.
  kelCore::RegularFileStream in(baseDirectory + "/" + relativeName);
  if (!in.is_open())
    return 1;
  if (!archive.openInZip(relativeName))
    return 1;
  std::unique_ptr<char[]> buffer(new char[FILE_PIECE_BYTES]);
  while (in)
  {
    in.read(buffer.get(), FILE_PIECE_BYTES);
    // A short last piece marks the stream failed, yet its bytes still count: 1572864 bytes go out
    // as 1048576 and 524288. A file of exactly 1048576 bytes brings a second read of 0, which is
    // not written.
    const std::streamsize got = in.gcount();
    if (got > 0 && !archive.write(buffer.get(), static_cast<unsigned int>(got)))
      return 1;
  }
  // Reaching the end sets the end and fail bits but not the bad bit, which stands for a real read
  // error.
  if (in.bad())
    return 1;
  // A member that could not be finished is lost from the archive, so the file counts as not added.
  return archive.closeInZip() ? 0 : 1;
}

int writeDirectoryToZip(DirectoryRecurse* walker, const std::string& archive, const std::string& directory,
                        const std::string& pattern)
{
  zip::ozipfile out(archive);
  if (!out.isOk() || directory.empty())
    return 1;
  std::string top = kelCore::StringUtils::trim(directory, kelCore::STR_WHITE_SPACE_CHARS);
  // Tested again after trimming, since back() needs at least one character.
  if (top.empty())
    return 1;
  if (top.back() == '/')
    top.pop_back();
  // For "data/in/" the name is "in" and the parent "data". A walked path "data/in/x/a.txt" becomes
  // the member "in/x/a.txt", which also serves as the file's path below the parent.
  const size_t slash = top.rfind('/');
  const std::string name = slash == std::string::npos ? top : top.substr(slash + 1);
  // A directory without a parent in its name lies in the working directory.
  const std::string parent = slash == std::string::npos ? "." : top.substr(0, slash);
  GetAllFiles collector;
  walker->recurse(top, pattern, &collector);
  if (collector.files().empty())
    return 1;
  for (const std::string& path : collector.files())
  {
    const std::string member = name + "/" + relativePath(path, top);
    std::cout << "Adding <" << member << "> to zip." << std::endl;
    if (writeFileToZip(out, parent, member) != 0)
    {
      out.close();
      std::cerr << "Failed to add <" << member << "> to zip." << std::endl;
      return 1;
    }
  }
  // Without its directory the archive cannot be read, whatever was added.
  return out.close() ? 0 : 1;
}

std::vector<std::string> listFilesInZip(const std::string& archive)
{
  zip::izipfile file(archive);
  return listFilesInZip(file);
}

std::vector<std::string> listFilesInZip(zip::izipfile& archive)
{
  std::vector<std::string> names;
  if (!archive.isOk() || unzGoToFirstFile(archive.handle()) != UNZ_OK)
    return names;
  // One byte more than the library may fill, so that a cut name still ends.
  char name[NAME_BUFFER_BYTES + 1];
  do
  {
    unz_file_info info;
    // The library ends only names shorter than the buffer; a longer one fills bytes 0 to 4095 and
    // ends at this one.
    name[NAME_BUFFER_BYTES] = '\0';
    if (unzGetCurrentFileInfo(archive.handle(), &info, name, NAME_BUFFER_BYTES, nullptr, 0, nullptr, 0) != UNZ_OK)
      break;
    names.emplace_back(name);
  } while (unzGoToNextFile(archive.handle()) == UNZ_OK);
  return names;
}

bool hasParentDirectoryComponent(const std::string& name)
{
  size_t start = 0;
  while (start <= name.size())
  {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos)
      end = name.size();
    // The length test lets "..a" pass. In "a\.." the second component runs from 2 to 4 and
    // matches.
    if (end - start == 2 && name.compare(start, 2, "..") == 0)
      return true;
    start = end + 1;
  }
  return false;
}

bool hasControlCharacter(const std::string& name)
{
  return std::any_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as below 0x20
    // without the cast.
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

bool isRootedName(const std::string& name)
{
  // What precedes the colon is not checked, so "1:x" counts as a drive too.
  return (!name.empty() && (name[0] == '/' || name[0] == '\\')) || (name.size() > 1 && name[1] == ':');
}

}
