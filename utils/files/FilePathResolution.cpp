/*
 * Resolves file names against a reference file's directory, splits them and copies files, with FOX
 * doing the path work. getFullFileName builds on getFullName and adds disk checks;
 * copyFileRelative works out a target directory and hands the copy itself to copyFile. The
 * resolving functions report through text, where an empty string means success, while the copying
 * ones return 0, 1 or -1.
 */
#include "utils/files/FilePathResolution.h"

#include <fox-1.6/fx.h>
#include <unistd.h>
#include <algorithm>
#include <vector>
#include "utils/files/FileHelpers.h"
#include "utils/text/StringConversion.h"

namespace UTILS
{

namespace
{

std::string text(const FX::FXString& value)
{
  return value.text();
}

std::string slashed(std::string path)
{
  for (char& c : path)
    if (c == '\\')
      c = '/';
  return path;
}

/// The message with the name in place of its "%s".
std::string message(const std::string& format, const std::string& name)
{
  // The format must contain "%s": without it find gives npos and replace throws std::out_of_range.
  std::string result = format;
  return result.replace(result.find("%s"), 2, name);
}

bool isDirectory(const std::string& path)
{
  return FX::FXStat::isDirectory(path.c_str());
}

/// Creates one directory level unless it exists; false when it is still missing.
bool ensureDirectory(const std::string& path)
{
  // The umask takes bits from 0777, so with umask 022 a new directory gets 0755.
  return isDirectory(path) || FX::FXDir::create(path.c_str(), 0777);
}

}

std::string getFullName(std::string* fullName, const std::string& name, const std::string& referenceFile)
{
  if (fullName == nullptr || name.empty())
    return "NULL";
  // With working directory /work and reference file scenes/a.txt the base is /work/scenes, so
  // tex/b.png resolves to /work/scenes/tex/b.png.
  const FX::FXString base = FX::FXPath::absolute(FX::FXPath::directory(referenceFile.c_str()));
  const std::string resolved = text(FX::FXPath::absolute(base, name.c_str()));
  if (resolved.empty())
    return message("(%s) could not be located.", name);
  *fullName = resolved;
  return "";
}

std::string getFullFileName(std::string* fullName, const std::string& name, const std::string& referenceFile)
{
  if (fullName == nullptr || name.empty())
    return "NULL";
  const std::string located = getFullName(fullName, name, referenceFile);
  if (!located.empty())
    return located;
  // Tested before access, which would also pass for a readable directory.
  if (!fileIsFile(*fullName))
    return message("(%s) does not correspond to an actual file.", *fullName);
  if (access(fullName->c_str(), R_OK) != 0)
    return message("Your account does not have permission to read (%s).", *fullName);
  return "";
}

void processName(const std::string& fullName, std::string& name, std::string& directory, bool keepExtension)
{
  if (fullName.empty())
    return;
  directory = slashed(text(FX::FXPath::directory(fullName.c_str())));
  name = text(FX::FXPath::name(fullName.c_str()));
  if (!keepExtension)
    name = removeExtension(name);
}

bool processFile(const std::string& fullName, bool mayBeMissing, std::string& directory, std::string& name)
{
  if (fullName.empty())
    return false;
  if (mayBeMissing ? isDirectory(fullName) : !FX::FXStat::isFile(fullName.c_str()))
    return false;
  name = text(FX::FXPath::name(fullName.c_str()));
  directory = slashed(text(FX::FXPath::directory(fullName.c_str())));
  return true;
}

int copyFile(const std::string& source, const std::string& destinationDirectory)
{
  if (source.empty())
    return -1;
  if (destinationDirectory.empty() || !ensureDirectory(destinationDirectory))
    return 1;
  const std::string destination = destinationDirectory + "/" + text(FX::FXPath::name(source.c_str()));
  // The copy below overwrites its destination, so a source that already is the destination must be
  // caught first.
  if (FX::FXFile::identical(source.c_str(), destination.c_str()))
    return 1;
  return FX::FXFile::copy(source.c_str(), destination.c_str(), true) ? 0 : 1;
}

int copyFileRelative(const std::string& source, const std::string& referenceFile, const std::string& destinationRoot)
{
  if (source.empty())
    return -1;
  if (referenceFile.empty() || destinationRoot.empty())
    return 1;
  // The relative path is split at "/" below, so a backslash left in would keep two levels in one
  // part.
  const std::string sourceText = slashed(source);
  const FX::FXString referenceDirectory = FX::FXPath::directory(referenceFile.c_str());
  const std::string relative = text(FX::FXPath::relative(referenceDirectory, sourceText.c_str()));
  // A source that shares no more than the root with the reference file's directory comes back as it
  // is, absolute: it lies outside that directory too, and is not copied into the tree by its full path.
  if (FX::FXPath::isAbsolute(relative.c_str()) && !FX::FXPath::isTopDirectory(referenceDirectory))
    return 1;
  std::vector<std::string> parts;
  // For "tex/b.png" the parts are "tex" (0 to 3) and "b.png" (4 to 9); start then becomes 10, past
  // the size of 9, and the loop ends. Doubled slashes give no empty part.
  for (size_t start = 0; start <= relative.size();)
  {
    const size_t end = std::min(relative.find('/', start), relative.size());
    if (end > start)
      parts.push_back(relative.substr(start, end - start));
    start = end + 1;
  }
  if (parts.empty())
    return 0;
  // The parts are checked before the first directory is created, so a refused source leaves no
  // directories behind.
  for (const std::string& part : parts)
    if (part == "..")
      return 1;
  std::string directory = destinationRoot;
  // The last part is the file name and is left out. Levels are made from the outside in, because
  // ensureDirectory creates one at a time.
  for (size_t i = 0; i + 1 < parts.size(); ++i)
  {
    directory += "/" + parts[i];
    if (!ensureDirectory(directory))
      return 1;
  }
  // A failed copy is passed on, so that an export does not lose the file unnoticed.
  return copyFile(sourceText, directory);
}

}
