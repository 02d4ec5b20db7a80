/*
 * Turns path texts into usable names by plain string work; only the environment lookup, the link
 * resolution and the search for a free name ask the system. Back slashes become slashes before a
 * path is searched or cleaned, so later steps look for one separator. Failures come back as an
 * empty string, except in the free-name search, which also fills a reason.
 */
#include "core/text/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "core/text/StringUtils.h"

namespace kelCore
{

namespace
{

bool isExpandableName(const std::string& name)
{
  return !name.empty() && std::none_of(name.begin(), name.end(), isCSpace);
}

std::string backSlashesToSlashes(std::string path)
{
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}

bool hasEnv(const std::string& text)
{
  const size_t open = text.find("$(");
  return open != std::string::npos && text.find(')', open) != std::string::npos;
}

std::string getEnvVar(const std::string& name)
{
  const char* value = std::getenv(name.c_str());
  if (value == nullptr)
    return "";
  // The environment owns the text that getenv returns, so the trimming works on a copy.
  std::string result(value);
  const size_t last = result.find_last_not_of('\r');
  result.erase(last == std::string::npos ? 0 : last + 1);
  return result;
}

std::string expandEnv(const std::string& text)
{
  // The result is built from left to right, so inserted values are never scanned again.
  std::string result;
  size_t copied = 0;
  size_t open = text.find("$(");
  while (open != std::string::npos)
  {
    const size_t close = text.find(')', open);
    if (close == std::string::npos)
      break;
    const std::string name = text.substr(open + 2, close - open - 2);
    // A rejected name stays literal and the search resumes one character on, so an expandable one
    // inside it is still found: "$(a $(X))" keeps "$(a " and ")" around the value of X.
    size_t next = open + 1;
    if (isExpandableName(name))
    {
      result.append(text, copied, open - copied);
      result += getEnvVar(name);
      copied = close + 1;
      next = copied;
    }
    open = text.find("$(", next);
  }
  result.append(text, copied, std::string::npos);
  return result;
}

std::string sanitizeFilename(const std::string& path)
{
  if (path.empty())
    return "";
  const std::string slashed = backSlashesToSlashes(path);
  const size_t lastSlash = slashed.rfind('/');
  // Folders keep their characters: in "dir?/a:b.txt" the name starts at 5, giving "dir?/ab.txt".
  const size_t nameStart = (lastSlash == std::string::npos) ? 0 : lastSlash + 1;
  std::string result = slashed.substr(0, nameStart);
  for (size_t i = nameStart; i < slashed.size(); ++i)
  {
    if (std::string(":?*<>|").find(slashed[i]) == std::string::npos)
      result += slashed[i];
  }
  return result;
}

std::string toNativeSeparators(const std::string& path)
{
  if (path.find("://") != std::string::npos)
    return path;
  const std::string slashed = backSlashesToSlashes(path);
  // A network path keeps its leading pair of slashes.
  const size_t prefixLength = (slashed.compare(0, 2, "//") == 0) ? 2 : 0;
  std::string result = slashed.substr(0, prefixLength);
  for (size_t i = prefixLength; i < slashed.size(); ++i)
  {
    // Comparing with the input's previous character shrinks a run of any length to its first
    // slash. The prefixLength test also prevents a read before the text when i is 0.
    if (slashed[i] != '/' || i == prefixLength || slashed[i - 1] != '/')
      result += slashed[i];
  }
  return result;
}

std::string getExtension(const std::string& fileName, bool lowerCaseResult)
{
  const size_t dot = fileName.rfind('.');
  if (dot == std::string::npos)
    return "";
  const std::string extension = fileName.substr(dot);
  return lowerCaseResult ? lowerCase(extension) : extension;
}

bool hasExtension(const std::string& fileName, std::string extension)
{
  extension = lowerCase(extension);
  // Only the last dot counts: "a.tar.gz" matches ".gz" but not ".tar.gz". An empty extension
  // matches a name without a dot.
  return getExtension(fileName, true) == extension;
}

std::string realPath(const std::string& path)
{
  // realpath may write up to PATH_MAX bytes, terminator included.
  char buffer[PATH_MAX];
  if (realpath(path.c_str(), buffer) == nullptr)
    return std::string();
  return toNativeSeparators(buffer);
}

std::string unusedPath(const std::string& stem, const std::string& extension, std::string& why,
  const std::function<bool(const std::string&)>& held, int firstCopy)
{
  const std::string path = stem + extension;
  std::string unused = path;
  // The number runs one ahead of the name tested: with firstCopy 2, the first pass tests the plain
  // name and prepares "-2", and the pass at 1000 tests "-999" before giving up.
  for (int copy = firstCopy;; ++copy)
  {
    if (!held || !held(unused))
    {
      // The name itself is looked at, not what a link there leads to.
      struct stat status;
      if (::lstat(unused.c_str(), &status) != 0)
      {
        // Success leaves `why` untouched, so a caller that tests it must pass it in empty.
        if (errno != ENOENT)
          why = std::strerror(errno);
        return unused;
      }
    }
    if (copy > LAST_NUMBERED_COPY)
    {
      why = ALL_NUMBERED_COPIES_TAKEN;
      return path;
    }
    unused = stem + "-" + std::to_string(copy) + extension;
  }
}

}
