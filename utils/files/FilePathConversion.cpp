#include "utils/files/FilePathConversion.h"

#include <algorithm>
#include "utils/files/FileHelpers.h"
#include "utils/files/FilePathSubstitution.h"

namespace UTILS
{

namespace
{

/// Position of the n-th separator (n from 1), or npos when the text has fewer.
size_t nthSeparator(const std::string& text, char separator, int n)
{
  size_t position = std::string::npos;
  for (int found = 0; found < n; ++found)
  {
    position = text.find(separator, position == std::string::npos ? 0 : position + 1);
    if (position == std::string::npos)
      return position;
  }
  return position;
}

/// Field `index` of the path ("" past its end).
std::string field(const std::string& path, int index)
{
  const size_t begin = index == 0 ? 0 : nthSeparator(path, '/', index);
  if (begin == std::string::npos)
    return std::string();
  const size_t start = index == 0 ? 0 : begin + 1;
  const size_t end = path.find('/', start);
  return path.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int separatorCount(const std::string& path)
{
  return static_cast<int>(std::count(path.begin(), path.end(), '/'));
}

/// Removes fields index to index + count - 1. At the front of a relative path the fields go
/// with their separator, so the path stays relative ("x/../y" becomes "y", not "/y").
std::string dropFields(const std::string& path, int index, int count)
{
  if (index == 0 && !path.empty() && path[0] != '/')
  {
    const size_t after = nthSeparator(path, '/', count);
    return after == std::string::npos ? std::string() : path.substr(after + 1);
  }
  return removeSection(path, '/', index, count);
}

std::vector<std::string> nonEmptyParts(const std::string& path)
{
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size())
  {
    size_t end = path.find('/', start);
    if (end == std::string::npos)
      end = path.size();
    if (end > start)
      parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

/// The path without "." parts, doubled separators and resolvable ".." parts; a trailing "/" stays.
std::string simplify(const std::string& path)
{
  const bool absolute = !path.empty() && path[0] == '/';
  std::vector<std::string> kept;
  for (const std::string& part : nonEmptyParts(path))
  {
    if (part == ".")
      continue;
    if (part == "..")
    {
      if (!kept.empty() && kept.back() != "..")
        kept.pop_back();
      else if (!absolute)
        kept.push_back(part);
      continue;
    }
    kept.push_back(part);
  }
  std::string result = absolute ? "/" : "";
  for (size_t index = 0; index < kept.size(); ++index)
    result += (index ? "/" : "") + kept[index];
  if (!kept.empty() && path.back() == '/')
    result += '/';
  if (result.empty())
    result = ".";
  return result;
}

/// The name against the base directory, which is itself made absolute against the working directory.
std::string absoluteAgainst(const std::string& baseDirectory, const std::string& name)
{
  if (!name.empty() && name[0] == '/')
    return simplify(name);
  std::string base = baseDirectory;
  if (base.empty() || base[0] != '/')
    base = getCurrentDirectory() + "/" + base;
  return simplify(base + "/" + name);
}

}

std::string removeSection(const std::string& text, char separator, int start, int count)
{
  std::string result;
  if (start > 0)
  {
    const size_t before = nthSeparator(text, separator, start);
    result = before == std::string::npos ? text : text.substr(0, before);
  }
  result += separator;
  const size_t after = nthSeparator(text, separator, start + count);
  if (after != std::string::npos)
    result += text.substr(after + 1);
  return result;
}

std::string removeExtraDotDots(std::string path)
{
  const int last = separatorCount(path) - 1;
  for (int index = 0; index < last;)
  {
    if (field(path, index) != ".." && field(path, index + 1) == "..")
    {
      path = dropFields(path, index, 2);
      index = std::max(index - 1, 0);
    }
    else
      ++index;
  }
  for (int index = 0; index < separatorCount(path);)
  {
    if (field(path, index) == ".")
      path = dropFields(path, index, 1);
    else
      ++index;
  }
  return path;
}

std::string getAbsoluteFilename(std::string baseDirectory, std::string name)
{
  if (name.empty())
    return std::string();
  if (baseDirectory.empty())
    baseDirectory = getCurrentDirectory();
  baseDirectory = fileForwardSlashes(baseDirectory);
  name = fileForwardSlashes(name);
  if (fileIsAbsolute(name) || (name.size() >= 3 && name.compare(0, 2, "$(") == 0))
    return name;
  return fileForwardSlashes(absoluteAgainst(baseDirectory, name));
}

std::string getRelativeFilename(std::string baseDirectory, std::string name)
{
  if (name.empty())
    return std::string();
  baseDirectory = fileForwardSlashes(absoluteAgainst(std::string(), fileForwardSlashes(baseDirectory)));
  name = getAbsoluteFilename(baseDirectory, fileForwardSlashes(name));
  const std::vector<std::string> baseParts = nonEmptyParts(baseDirectory);
  const std::vector<std::string> nameParts = nonEmptyParts(name);
  size_t common = 0;
  while (common < baseParts.size() && common < nameParts.size() && baseParts[common] == nameParts[common])
    ++common;
  std::string text;
  for (size_t step = common; step < baseParts.size(); ++step)
    text += "../";
  for (size_t part = common; part < nameParts.size(); ++part)
    text += (part > common ? "/" : "") + nameParts[part];
  return removeExtraDotDots(text);
}

std::string convertFileName(const std::string& name, FileNamePathType type, const std::string& baseDirectory)
{
  if (name.empty())
    return std::string();
  const std::string slashed = fileForwardSlashes(name);
  switch (type)
  {
  case FILENAME_ABSOLUTE:
  {
    // Built once, from the environment as it is at the first call.
    static const FilePathSubstitution fps;
    return fps.contract(slashed);
  }
  case FILENAME_RELATIVE:
    return getRelativeFilename(baseDirectory, slashed);
  case FILENAME_STRIPPED:
    return fileBaseName(slashed);
  case FILENAME_UNCHANGED:
    return name;
  }
  return std::string();
}

std::vector<std::string> convertFileNames(const std::vector<std::string>& names, FileNamePathType type,
  const std::string& baseDirectory)
{
  std::vector<std::string> converted;
  converted.reserve(names.size());
  for (const std::string& name : names)
    converted.push_back(convertFileName(name, type, baseDirectory));
  return converted;
}

}
