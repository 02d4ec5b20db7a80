#include "pluginserver/server/SettingsFile.h"

#include <fx.h>
#include <sys/stat.h>
#include "kelNotify/Notify.h"

namespace PIServer
{

bool isSettingsKey(const std::string& key)
{
  return !key.empty();
}

void readSettingsFile(FX::FXSettings& settings, const std::string& filename)
{
  struct stat status;
  if (stat(filename.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    return;
  if (static_cast<uintmax_t>(status.st_size) > MAX_SETTINGS_FILE_SIZE)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR)
        << "Settings file too large to read (" << status.st_size << " bytes, at most " << MAX_SETTINGS_FILE_SIZE
        << "): " << filename << std::endl;
    return;
  }
  settings.parseFile(FX::FXString(filename.c_str()), true);
}

bool writeSettingsFile(FX::FXSettings& settings, const std::string& filename)
{
  return settings.unparseFile(FX::FXString(filename.c_str()));
}

}
