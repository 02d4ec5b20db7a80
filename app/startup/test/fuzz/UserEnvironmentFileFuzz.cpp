// Feeds arbitrary bytes to the user environment file reader as the content of
// "Environment.ini" in a temporary HOME, and checks that what it read survives
// a rewrite of the file.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include "app/startup/UserEnvironmentFile.h"
#include "core/text/StringUtils.h"

using UserHome::UserEnvironmentFile;

namespace
{

std::string home;
std::string environmentFile;

/// A read value never carries white space at its ends.
void checkTrimmed(const std::string& value)
{
  if (!value.empty() && (kelCore::StringUtils::trim(value, kelCore::STR_WHITE_SPACE_CHARS) != value))
    std::abort();
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  char pattern[] = "/tmp/UserEnvironmentFileFuzz.XXXXXX";
  if (!mkdtemp(pattern))
    std::abort();
  home = pattern;
  std::atexit([] { std::filesystem::remove_all(home); });
  setenv("HOME", home.c_str(), 1);
  mkdir((home + "/.config").c_str(), 0700);
  mkdir((home + "/.config/Tarnwick").c_str(), 0775);
  environmentFile = home + "/.config/Tarnwick/Environment.ini";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::ofstream(environmentFile, std::ios::binary | std::ios::trunc)
    .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  UserEnvironmentFile file;
  checkTrimmed(file.value(UserEnvironmentFile::USER_DIR));
  checkTrimmed(file.value(UserEnvironmentFile::TERRAIN));
  const bool userDirSet = file.isSet(UserEnvironmentFile::USER_DIR);
  const std::string userDir = file.value(UserEnvironmentFile::USER_DIR);

  if (file.set(UserEnvironmentFile::TERRAIN, "/data/maps") != 0)
    std::abort();
  const UserEnvironmentFile reread;
  if (reread.isSet(UserEnvironmentFile::USER_DIR) != userDirSet || reread.value(UserEnvironmentFile::USER_DIR) != userDir ||
      reread.value(UserEnvironmentFile::TERRAIN) != "/data/maps")
    std::abort();
  return 0;
}
