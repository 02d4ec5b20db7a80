#include "utils/files/FileHelpers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/AtomicFileWriter.h"
#include "core/text/ByteOrderMark.h"
#include "core/text/FileUtils.h"
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "utils/text/StringConversion.h"

namespace UTILS
{

namespace
{

/// True when a directory entry of any kind exists, a dangling symbolic link included.
bool entryExists(const std::string& path)
{
  struct stat status;
  return ::lstat(path.c_str(), &status) == 0;
}

bool statusIs(const std::string& path, mode_t type)
{
  struct stat status;
  return !path.empty() && ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

}

bool fileIsRelative(const std::string& path)
{
  static const char* const PREFIXES[] = { "./", "../", ".\\", "..\\" };
  return std::any_of(std::begin(PREFIXES), std::end(PREFIXES),
    [&path](const char* prefix) { return path.compare(0, std::char_traits<char>::length(prefix), prefix) == 0; });
}

bool fileIsAbsolute(const std::string& path)
{
  if (path.empty())
    return false;
  return path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':');
}

bool fileIsFile(const std::string& path)
{
  return statusIs(path, S_IFREG);
}

bool fileIsDirectory(const std::string& path)
{
  return statusIs(path, S_IFDIR);
}

bool fileIsDirectoryWriteable(const std::string& path)
{
  if (path.empty())
    return false;
  const std::string directory = path.back() == '/' ? path : path + "/";
  std::string probe;
  for (int number = 1; number <= 9999 && probe.empty(); ++number)
  {
    const std::string candidate = directory + "temp.txt" + std::to_string(number);
    if (!entryExists(candidate))
      probe = candidate;
  }
  if (probe.empty())
    return false;

  // Created exclusively, so that only a probe this call made is ever removed,
  // and a name that appeared in the meantime (or a planted link) is left alone.
  const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0)
    return false;
  const bool writeable = fileIsFile(probe);
  ::close(descriptor);
  fileRemove(probe);
  return writeable;
}

std::string fileForwardSlashes(std::string path)
{
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string fileNormalize(const std::string& path)
{
  const size_t last = path.find_last_not_of('/');
  if (last == std::string::npos)
    return path.substr(0, 1);
  return path.substr(0, last + 1);
}

std::string fileBaseName(const std::string& path)
{
  const std::string converted = fileForwardSlashes(path);
  const size_t slash = converted.rfind('/');
  return slash == std::string::npos ? converted : converted.substr(slash + 1);
}

std::string filePath(const std::string& path)
{
  const std::string converted = fileForwardSlashes(path);
  if (converted.find_first_not_of('/') == std::string::npos)
    return converted;
  const size_t slash = converted.rfind('/');
  return slash == std::string::npos ? converted : converted.substr(0, slash);
}

std::string validBaseName(const std::string& name)
{
  static const std::string REMOVED = "\\:*?<>|()&;#\"";
  std::string result = kelCore::StringUtils::trim(name, kelCore::STR_WHITE_SPACE_CHARS);
  std::replace(result.begin(), result.end(), '/', '-');
  std::replace(result.begin(), result.end(), ' ', '_');
  result.erase(std::remove_if(result.begin(), result.end(),
    [](char c) { return REMOVED.find(c) != std::string::npos; }), result.end());
  return result;
}

std::string getCurrentDirectory()
{
  char buffer[4096];
  return ::getcwd(buffer, sizeof(buffer)) != nullptr ? std::string(buffer) : std::string();
}

std::string fileTempDir()
{
  // A variable that is set wins even when it is empty; getEnvVar cannot tell that from unset.
  static const char* const NAMES[] = { "TMPDIR", "TMP", "TEMP" };
  std::string directory = "/tmp";
  for (const char* name : NAMES)
  {
    if (const char* value = std::getenv(name))
    {
      directory = value;
      break;
    }
  }
  if (!directory.empty())
    directory += '/';
  return directory;
}

int fileRemove(const std::string& path)
{
  return ::unlink(path.c_str()) == 0 ? 0 : -1;
}

int fileRecycle(const std::string& path)
{
  return fileRemove(path);
}

std::string fileGetLine(const std::string& path, int lineNumber)
{
  if (path.empty() || lineNumber < 1)
    return "";
  kelCore::RegularFileStream in(path);
  kelCore::LineReader lines(in);
  for (std::string line; lines.nextStripped(line);)
  {
    if (lines.lineNumber() == static_cast<uint64_t>(lineNumber))
      return line;
  }
  return "";
}

std::string fileGetLastNonEmptyLine(const std::string& path, int blockSize)
{
  if (path.empty() || blockSize <= 0)
    return "";
  kelCore::RegularFileStream in(path);
  if (!in)
    return "";
  in.seekg(0, std::ios::end);
  const int64_t length = static_cast<int64_t>(in.tellg());
  if (length < 0)
    return "";

  // Each pass reads only the last k blocks; the first line of a window that
  // starts inside the file is usually the tail of a line and counts as a line.
  for (int64_t blocks = 1;; ++blocks)
  {
    const int64_t window = blocks * blockSize;
    const bool lastPass = window >= length;
    in.clear();
    in.seekg(lastPass ? 0 : length - window);
    if (lastPass)
      kelCore::skipByteOrderMark(in);
    std::string line;
    std::string kept;
    kelCore::LineRead read;
    while ((read = kelCore::readStrippedLine(in, line)) == kelCore::LineRead::LINE)
    {
      if (!line.empty())
        kept = line;
    }
    if (read == kelCore::LineRead::TOO_LONG)
      return "";
    if (!kept.empty() || lastPass)
      return kept;
  }
}

bool readFileIntoBuffer(const std::string& path, size_t size, void* buffer)
{
  if (path.empty() || size == 0 || buffer == nullptr)
    return false;
  // The file's first bytes, up to the buffer's size; a shorter file leaves the rest of the buffer as it was.
  char* next = static_cast<char*>(buffer);
  size_t left = size;
  std::string error;
  return kelCore::readRegularFile(path, [&](const char* bytes, std::size_t count) {
    const size_t taken = std::min(count, left);
    std::memcpy(next, bytes, taken);
    next += taken;
    left -= taken;
    return left > 0;
  }, error);
}

bool writeBufferToFile(const std::string& path, size_t size, const void* buffer)
{
  if (path.empty() || size == 0 || buffer == nullptr)
    return false;
  std::string error;
  return kelCore::AtomicFileWriter().write(path, std::string(static_cast<const char*>(buffer), size), error);
}

bool hasWindowsLineEndings(const std::string& path)
{
  kelCore::RegularFileStream in(path);
  if (!in)
    return false;
  std::string firstLine;
  kelCore::readLine(in, firstLine);
  return firstLine.find('\r') != std::string::npos;
}

std::string getTempFileName(const std::string& prefix, const std::string& suffix)
{
  constexpr uint32_t ATTEMPTS = 62 * 62 * 62;
  const std::string start = fileTempDir() + (prefix.empty() ? std::string("tmpfile") : prefix);
  const uint32_t clockSeed = static_cast<uint32_t>(static_cast<int32_t>(std::clock()));
  std::string candidate;
  for (uint32_t attempt = 0; attempt < ATTEMPTS; ++attempt)
  {
    candidate = start + generateRandomString(8, clockSeed + attempt + 1) + suffix;
    if (!entryExists(candidate))
      return candidate;
  }
  return entryExists(candidate) ? start + suffix : candidate;
}

std::string fileFindNewFileName(const std::string& first, const std::string& second)
{
  const std::string start = first + second;
  for (int number = 1; number <= 9999; ++number)
  {
    const std::string candidate = start + std::to_string(number);
    if (!fileIsFile(candidate) && !fileIsDirectory(candidate))
      return candidate;
  }
  return "";
}

int makePath(const std::string& path)
{
  if (fileIsDirectory(path))
    return 0;
  if (path.empty())
    return -1;
  const std::string native = kelCore::toNativeSeparators(path) + "/";
  size_t slash = native.find('/');
  if (slash == 0)
    slash = native.find('/', 1);
  for (; slash != std::string::npos; slash = native.find('/', slash + 1))
  {
    const std::string directory = fileNormalize(native.substr(0, slash));
    // A directory that another process made in the meantime is as good as one made here.
    if (!fileIsDirectory(directory) && ::mkdir(directory.c_str(), 0775) != 0 && !fileIsDirectory(directory))
      return -1;
  }
  return 0;
}

}
