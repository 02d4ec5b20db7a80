#include "app/startup/InitializeVariables.h"

#include <cstdlib>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>
#include "app/startup/OrvaneHomeSetup.h"
#include "app/startup/PythonVersion.h"
#include "app/startup/UserEnvironmentFile.h"
#include "core/text/FileUtils.h"

namespace ORVANE
{

namespace
{

const std::string PROCESS_EXE_PATH = "/proc/self/exe";
const std::string PYTHONHOME = "PYTHONHOME";
const std::string PYTHONPATH = "PYTHONPATH";
/// Name of the platform directory in every derived path.
const std::string PLATFORM = "amd64-linux";

std::string& executableLinkPath()
{
  static std::string path = PROCESS_EXE_PATH;
  return path;
}

/// The path with every back slash made a slash and every run of slashes made one, a leading pair included.
std::string reslash(std::string path)
{
  for (size_t slash = path.find('\\'); slash != std::string::npos; slash = path.find('\\'))
    path.replace(slash, 1, "/");
  for (size_t pair = path.find("//"); pair != std::string::npos; pair = path.find("//"))
    path.erase(pair, 1);
  return path;
}

/// True for an existing regular file; otherwise, with printErrors, writes the reason to standard error.
bool fileExists(const std::string& path, bool printErrors)
{
  std::string reason;
  struct stat status{};
  if (path.empty())
    reason = "";
  else if (access(path.c_str(), F_OK) != 0)
    reason = path + " was not found on the file system";
  else if (stat(path.c_str(), &status) != 0)
    reason = path + " was found, but was unable to be read";
  else if (!S_ISREG(status.st_mode))
    reason = path + " was found, but failed S_ISREG() test";
  else
    return true;
  if (printErrors)
    std::cerr << reason << std::endl;
  return false;
}

/// Whether the directory holds the three font files the program needs; at most one message is written.
bool goodOrvaneDir(const std::string& directory, bool printErrors)
{
  for (const char* font : {"/data/fonts/arialbd.ttf", "/data/fonts/arial.ttf", "/data/fonts/times.ttf"})
  {
    if (!fileExists(directory + font, printErrors))
      return false;
  }
  return true;
}

bool isDirectory(const std::string& path)
{
  struct stat status{};
  return access(path.c_str(), F_OK) == 0 && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

/// The value of a variable as it stands, without any clean-up; empty when unset.
std::string rawEnvironment(const std::string& name)
{
  const char* value = getenv(name.c_str());
  return value ? value : "";
}

void setVariable(const std::string& name, const std::string& value, bool overwrite)
{
  setenv(name.c_str(), value.c_str(), overwrite ? 1 : 0);
}

/// Cuts the directory before its last slash; false (nothing cut) when it holds none. `component` receives the cut-off part, slash included.
bool cutLastComponent(std::string& directory, std::string& component)
{
  const size_t slash = directory.rfind('/');
  if (slash == std::string::npos)
    return false;
  component = directory.substr(slash);
  directory.erase(slash);
  return true;
}

/// The installation directory as the executable's location gives it; `standardLayout` tells whether that is ".../ORVANE/bin/<platform with a dash>/".
std::string installationFromExecutable(bool& standardLayout)
{
  std::string directory = getExecutablePath();
  standardLayout = true;
  std::string component;
  if (!cutLastComponent(directory, component) || component.find('-') == std::string::npos)
    standardLayout = false;
  if (!cutLastComponent(directory, component) || component != "/bin")
    standardLayout = false;
  const size_t slash = directory.rfind('/');
  if (slash == std::string::npos)
  {
    directory += "/";
    standardLayout = false;
  }
  else if (directory.substr(slash) != "/ORVANE")
    standardLayout = false;
  return reslash(directory);
}

std::string pythonPath(const std::string& base)
{
  const std::string library = base + "/lib/" + PLATFORM + "/" + PYTHON_DIRECTORY;
  std::string path = library + "/" + PYTHON_DIRECTORY + ".zip" + ":" + base + "/bin/pythonScripts" + ":";
  const std::string userDirectory = kelCore::getEnvVar("ORVANE_USER_DIR");
  if (!userDirectory.empty() && isDirectory(userDirectory))
    path += userDirectory + ":";
  path += library + "/lib-dynload";
  const std::string previous = rawEnvironment(PYTHONPATH);
  if (!previous.empty())
    path += ":" + previous;
  return path;
}

}

void setExecutableLinkPath(const std::string& path)
{
  executableLinkPath() = path.empty() ? PROCESS_EXE_PATH : path;
}

std::string getExecutableFilename()
{
  char buffer[4096];
  const ssize_t length = readlink(executableLinkPath().c_str(), buffer, sizeof(buffer) - 1);
  if (length < 1 || length > static_cast<ssize_t>(sizeof(buffer) - 1))
    return "";
  buffer[length] = '\0';
  return reslash(buffer);
}

std::string getExecutablePath()
{
  const std::string executable = getExecutableFilename();
  const size_t slash = executable.rfind('/');
  return slash == std::string::npos ? executable : executable.substr(0, slash);
}

int initializeVariables(int, char**, const char*)
{
  return initializeVariables();
}

int initializeVariables()
{
  bool standardLayout = true;
  std::string directory = installationFromExecutable(standardLayout);
  const std::string userDirectory = reslash(kelCore::getEnvVar("ORVANE_DIR"));
  // The executable's location wins whenever it looks like an installation.
  if (standardLayout || goodOrvaneDir(directory, false) || userDirectory.empty())
    setVariable("ORVANE_DIR", directory, true);
  else
    directory = userDirectory;

  int result = 0;
  if (!goodOrvaneDir(directory, true))
  {
    std::cerr << "ORVANE_DIR environment variable cannot be properly set!\n"
              << "Required files not found in path.\n"
              << std::endl;
    result = 1;
  }

  UserHome::OrvaneHomeSetup().initialize(true);
  UserHome::UserEnvironmentFile().setEnvironmentVariables(true);

  const std::string binaries = directory + "/bin/" + PLATFORM;
  const std::string path = reslash(kelCore::getEnvVar("PATH"));
  // An empty old value adds no empty entry, which would search the working directory.
  if (path.find(binaries) == std::string::npos)
    setVariable("PATH", path.empty() ? binaries : binaries + ":" + path, true);

  setVariable("ORVANE_COMMON", directory + "/data", true);
  setVariable("ORVANE_DIR_DATA", directory + "/data", true);
  setVariable("ORVANE_SDK_FILE_PATH", directory + "/data", false);
  setVariable("ORVANE_DIR_DEMOS", directory + "/demos", true);
  // The Python variables take ORVANE_DIR as it stands, not the normalised directory.
  const std::string base = rawEnvironment("ORVANE_DIR");
  setVariable(PYTHONHOME, base + "/lib/" + PLATFORM + "/" + PYTHON_DIRECTORY, true);
  setVariable(PYTHONPATH, pythonPath(base), true);
  setVariable("ORVANE_FONTPATH", directory + "/data/fonts", true);
  if (!fileExists(kelCore::getEnvVar("ORVANE_TERRAIN") + "/orvaneDefault.earth", false))
    setVariable("ORVANE_TERRAIN", directory + "/data/zxTerrain", true);
  setVariable("GDAL_DATA", directory + "/data/GDAL", true);
  setVariable("GDAL_DRIVER_PATH", directory + "/lib/" + PLATFORM + "/gdalplugins", false);
  setVariable("QT_PLUGIN_PATH", directory + "/bin/" + PLATFORM, true);
  setVariable("ORVANE_HOME", directory + "/config/ORVANE", false);
  return result;
}

}
