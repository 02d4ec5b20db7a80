/*
 * Works out where a registry's settings file lies below the home folder and writes a changed
 * registry there. The modified mark is cleared only after a successful write, so a failed one is
 * tried again at the next call.
 */
#include "pluginserver/server/SettingsFile.h"

#include <fx.h>
#include "kelNotify/Notify.h"
#include "utils/files/FoxSettingsFile.h"

namespace PIServer
{

namespace
{

/// Creates the folder when it does not exist yet, as the registry does.
void createFolder(const FX::FXString& folder)
{
  if (!FX::FXStat::exists(folder))
    FX::FXDir::create(folder, 0777);
}

}

std::string registryFileName(const FX::FXRegistry& registry)
{
  FX::FXString path = FX::FXSystem::getHomeDirectory() + PATHSEPSTRING ".foxrc";
  if (!registry.getVendorKey().empty())
    path += PATHSEPSTRING + registry.getVendorKey();
  return (path + PATHSEPSTRING + registry.getAppKey()).text();
}

bool writeRegistry(FX::FXRegistry& registry)
{
  if (!registry.isModified() || registry.getAppKey().empty())
    return true;
  const std::string filename = registryFileName(registry);
  // The outer folder comes first, since each call makes one level: with a vendor key, ".foxrc" and
  // then the vendor's folder inside it.
  createFolder(FX::FXPath::directory(FX::FXPath::directory(filename.c_str())));
  createFolder(FX::FXPath::directory(filename.c_str()));
  if (!UTILS::writeSettingsFile(registry, filename))
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to write file " << filename << std::endl;
    return false;
  }
  registry.setModified(false);
  return true;
}

}
