/*
 * Keeps two environment variables in a map that is filled from a file below HOME at construction
 * and written back whole on each change. Loading and saving share the names that variableToString
 * gives. The process environment changes only through setEnvironmentVariables; loading or changing
 * a value leaves it alone.
 */
#include "app/startup/UserEnvironmentFile.h"

#include <cstdlib>
#include <sys/stat.h>
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"

namespace UserHome
{

namespace
{
// Loading recognises only the variables listed here: one added to the enum but not to this table
// would be saved, yet ignored on the next read.
constexpr UserEnvironmentFile::Variable VARIABLES[] = {UserEnvironmentFile::USER_DIR, UserEnvironmentFile::TERRAIN};
}

UserEnvironmentFile::UserEnvironmentFile()
{
  load_();
}

bool UserEnvironmentFile::isSet(Variable variable) const
{
  return values_.count(variable) != 0;
}

std::string UserEnvironmentFile::value(Variable variable) const
{
  const auto found = values_.find(variable);
  return found == values_.end() ? std::string() : found->second;
}

std::string UserEnvironmentFile::variableToString(Variable variable)
{
  switch (variable)
  {
  case USER_DIR:
    return "ORVANE_USER_DIR";
  case TERRAIN:
    return "ORVANE_TERRAIN";
  }
  return "";
}

int UserEnvironmentFile::setEnvironmentVariables(bool overwrite) const
{
  if (values_.empty())
    return 1;
  // Without overwrite, setenv keeps a value that the process already has, so the file then only
  // fills gaps.
  for (const auto& [variable, text] : values_)
    setenv(variableToString(variable).c_str(), text.c_str(), overwrite ? 1 : 0);
  return 0;
}

int UserEnvironmentFile::set(Variable variable, const std::string& value)
{
  // The map changes before the write, so after a failed save this object still holds the new value
  // while the file keeps the old one.
  values_[variable] = value;
  return save_();
}

int UserEnvironmentFile::unset(Variable variable)
{
  values_.erase(variable);
  return save_();
}

int UserEnvironmentFile::stringToVariable_(const std::string& name, Variable& variable) const
{
  for (Variable candidate : VARIABLES)
  {
    if (name == variableToString(candidate))
    {
      variable = candidate;
      return 0;
    }
  }
  return 1;
}

std::string UserEnvironmentFile::pathToDirectory_() const
{
  return kelCore::getEnvVar("HOME") + "/.config/Tarnwick/";
}

std::string UserEnvironmentFile::filename_() const
{
  return pathToDirectory_() + "Environment.ini";
}

int UserEnvironmentFile::save_() const
{
  // mkdir makes one level at a time, so the parent comes first. The results are ignored because an
  // existing folder also fails; a folder that is really lacking shows up as a failed write below.
  mkdir((kelCore::getEnvVar("HOME") + "/.config").c_str(), 0700);
  mkdir(pathToDirectory_().c_str(), 0775);
  std::string contents;
  for (const auto& [variable, text] : values_)
    contents += variableToString(variable) + "=" + text + "\n";
  // A file that could not be written completely is a failure, not a save, and leaves the previous file.
  std::string error;
  return kelCore::AtomicFileWriter().write(filename_(), contents, error) ? 0 : 1;
}

int UserEnvironmentFile::load_()
{
  const std::string path = filename_();
  // What is no regular file (a FIFO would hold the start) is refused; a home without the file has no settings.
  kelCore::RegularFileStream file(path);
  if (!file.is_open())
  {
    // A missing file is not reported, though it returns 1 as well.
    if (!kelCore::isMissing(path))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << kelCore::cannotRead(path, file.error()) << "\n";
    return 1;
  }
  kelCore::LineReader lines(file);
  std::string line;
  while (lines.next(line))
  {
    // The first "=" splits the line, so a value may hold more of them: "ORVANE_TERRAIN = a=b"
    // gives the value "a=b".
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
      continue;
    // Set only when the lookup returns 0, so it must not be read otherwise.
    Variable variable;
    if (stringToVariable_(kelCore::StringUtils::trim(line.substr(0, equals), kelCore::STR_WHITE_SPACE_CHARS),
          variable) == 0)
      values_[variable] = kelCore::StringUtils::trim(line.substr(equals + 1), kelCore::STR_WHITE_SPACE_CHARS);
  }
  // Reading stops at a line too long to be a setting; the settings before it hold.
  if (lines.tooLong())
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << path << ": " << lines.error()
                                               << "; the settings after it are not read\n";
  return 0;
}

}
