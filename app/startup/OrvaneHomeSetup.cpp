#include "app/startup/OrvaneHomeSetup.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>
#include "core/text/FileUtils.h"

namespace UserHome
{

namespace
{

/// The user's credentials; nobody else may read the copy in the home.
const std::string CREDENTIALS_FILE = ".cred.kel";
/// Mode of a new default file (before the process's file-creation mask), and of the credentials file.
constexpr mode_t DEFAULT_FILE_MODE = 0666;
constexpr mode_t CREDENTIALS_FILE_MODE = 0600;

/// Writes the whole buffer, resuming after interruptions and short writes.
bool writeAll(int fd, const char* data, size_t size)
{
  while (size > 0)
  {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

/// Copies the whole content of one open file into another.
bool copyContent(int source, int destination)
{
  char buffer[65536];
  for (;;)
  {
    const ssize_t count = read(source, buffer, sizeof(buffer));
    if (count < 0 && errno == EINTR)
      continue;
    if (count < 0)
      return false;
    if (count == 0)
      return true;
    if (!writeAll(destination, buffer, static_cast<size_t>(count)))
      return false;
  }
}

}

std::string OrvaneHomeSetup::homeFailure_;

OrvaneHomeSetup::OrvaneHomeSetup() = default;

void OrvaneHomeSetup::initialize(bool thorough)
{
  initializeRandom_();
  installConfigDirectory_ = installConfigDirectory();
  std::string home;
  bool copyDefaults = true;
  homeFailure_.clear();
  getRealOrvaneHome_(thorough, home, copyDefaults, homeFailure_);
  if (copyDefaults)
    copyHomeFiles_(installConfigDirectory_, home);
  setenv("ORVANE_HOME", home.c_str(), 1);
}

const std::string& OrvaneHomeSetup::homeFailure()
{
  return homeFailure_;
}

std::string OrvaneHomeSetup::installConfigDirectory()
{
  return kelCore::getEnvVar("ORVANE_DIR") + "/config/ORVANE";
}

std::string OrvaneHomeSetup::expectedOrvaneHome_(bool) const
{
  std::string home = kelCore::getEnvVar("HOME") + "/.config" + "/Tarnwick/home";
  std::replace(home.begin(), home.end(), '\\', '/');
  return home;
}

bool OrvaneHomeSetup::exists_(const std::string& path) const
{
  return access(path.c_str(), F_OK) == 0;
}

bool OrvaneHomeSetup::isDirectory_(const std::string& path) const
{
  struct stat status{};
  return exists_(path) && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool OrvaneHomeSetup::isFile_(const std::string& path) const
{
  struct stat status{};
  return exists_(path) && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

int OrvaneHomeSetup::mkdir_(const std::string& path, std::string* failure) const
{
  if (isDirectory_(path))
    return 0;
  const size_t slash = path.rfind('/');
  // A single component under the root, or a path of slashes only, has no parent to create it in.
  const size_t parentEnd =
    slash == 0 || slash == std::string::npos ? std::string::npos : path.find_last_not_of('/', slash - 1);
  if (parentEnd == std::string::npos)
  {
    if (failure)
      *failure = path + ": no folder is made at the top of the file system";
    return 1;
  }
  if (mkdir_(path.substr(0, parentEnd + 1), failure) != 0)
    return 1;
  const int cause = mkdir(path.c_str(), 0775) == 0 ? ENOTDIR : errno;
  if (isDirectory_(path))
    return 0;
  if (failure)
    *failure = path + ": " + std::strerror(cause);
  return 1;
}

void OrvaneHomeSetup::initializeRandom_()
{
  timeval now{};
  gettimeofday(&now, nullptr);
  srand(static_cast<uint32_t>(now.tv_sec * now.tv_usec));
}

bool OrvaneHomeSetup::isWritableDirectory_(const std::string& path) const
{
  if (!isDirectory_(path))
    return false;
  const std::string testPath = path + "/testWritable" + std::to_string(rand());
  if (mkdir_(testPath) != 0)
    return false;
  rmdir(testPath.c_str());
  return true;
}

bool OrvaneHomeSetup::isHomeWritable_(bool variant, std::string& home, std::string& failure) const
{
  home = expectedOrvaneHome_(variant);
  if (mkdir_(home, &failure) != 0)
    return false;
  return isWritableDirectory_(home);
}

void OrvaneHomeSetup::getRealOrvaneHome_(bool thorough, std::string& home, bool& copyDefaults,
  std::string& failure) const
{
  copyDefaults = true;
  if (thorough ? (isHomeWritable_(true, home, failure) || isHomeWritable_(false, home, failure))
               : isHomeWritable_(false, home, failure))
  {
    failure.clear();
    return;
  }
  copyDefaults = false;
  // A home that exists is used even though it cannot be written. One that could not be made stays named, so that
  // what the session writes fails there and never goes into the installation, which every new home starts from.
  if (isDirectory_(home))
    failure.clear();
}

OrvaneHomeSetup::FilePair OrvaneHomeSetup::makePair_(const std::string& name) const
{
  return makePair_(name, name);
}

OrvaneHomeSetup::FilePair OrvaneHomeSetup::makePair_(const std::string& source, const std::string& destination) const
{
  return {source, destination};
}

int OrvaneHomeSetup::copyFile_(const FilePair& pair, const std::string& sourceDirectory,
  const std::string& destinationDirectory) const
{
  const std::string sourcePath = sourceDirectory + "/" + pair.first;
  const std::string destinationPath = destinationDirectory + "/" + pair.second;
  if (!isFile_(sourcePath) || exists_(destinationPath))
    return 0;
  const int source = open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0)
    return 1;
  const mode_t mode = pair.second == CREDENTIALS_FILE ? CREDENTIALS_FILE_MODE : DEFAULT_FILE_MODE;
  const int destination = open(destinationPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (destination < 0)
  {
    close(source);
    return 1;
  }
  const bool copied = copyContent(source, destination);
  close(source);
  // A partial copy would never be replaced, since an existing file is kept: it is removed instead.
  if (close(destination) != 0 || !copied)
  {
    unlink(destinationPath.c_str());
    return 1;
  }
  return 0;
}

int OrvaneHomeSetup::copyHomeFiles_(const std::string& sourceDirectory, const std::string& destinationDirectory) const
{
  if (!isDirectory_(sourceDirectory) || !isDirectory_(destinationDirectory))
    return 1;
  const std::vector<FilePair> defaults = {
    makePair_(CREDENTIALS_FILE),
    makePair_("CustomToolbar.xml"),
    makePair_("lintraStartup.pml"),
    makePair_("lintra.hotkey.ini"),
    makePair_("lintra.py"),
    makePair_("plugins.kestro.ini"),
    makePair_("plugins.pellam.ini"),
    makePair_("plugins.lintra.ini"),
    makePair_("plugins.orvane.ini"),
    makePair_("plugins.orvane10.ini"),
    makePair_("plugins.lintra10.ini"),
    makePair_("orvane.hotkey.ini"),
    makePair_("orvane10.hotkey.ini"),
    makePair_("orvane.rul"),
    makePair_("orvane.py"),
    makePair_("CorvixPluginConfig.cxml"),
    makePair_("PemrockConfiguration.pmk"),
    makePair_("vraq.prefs"),
    makePair_("vraq_risk_criteria.csv"),
    makePair_("brellis.ini"),
    makePair_("quemb.rul"),
    makePair_("KelScoreEvents.prefs"),
    makePair_("Rangelet.prefs"),
    makePair_("drembleplugin.prefs"),
    makePair_("dremblexml.prefs"),
    makePair_("mylintra.prefs"),
    makePair_("myorvane.prefs"),
    // Templates, installed only when neither the home nor the installation holds the file itself.
    makePair_("tmpl.mylintra.prefs", "mylintra.prefs"),
    makePair_("tmpl.myorvane.prefs", "myorvane.prefs"),
  };
  int failures = 0;
  for (const FilePair& pair : defaults)
  {
    const int result = copyFile_(pair, sourceDirectory, destinationDirectory);
    if (result != 0)
      std::cerr << "Unable to configure file: " << pair.first << " -> ORVANE_HOME/" << pair.second << "\n";
    failures += result;
  }
  return failures;
}

}
