#pragma once

#include <string>
#include <vector>
#include "pluginapi/ZADezuriServices.h"

/**
 * The host's file locator service (FILE_LOCATOR_SERVICE_NAME): plug-ins find
 * model, overlay, media and other data files the way the application finds
 * them, and list the texture files a 3-D model refers to.
 */
namespace PluginClient::Interfaces
{

/// The interface of the file locator service.
class FileLocatorInterface : public ZADezuri::BindableInterface
{
public:
  /// The kinds of files to find.
  enum FileType : int
  {
    FileLocatorInterface_MODEL = 0,
    FileLocatorInterface_GOG = 1,
    FileLocatorInterface_MEDIA = 2,
    FileLocatorInterface_TERRAIN = 3,
    FileLocatorInterface_PREFERENCE_RULE = 4,
    FileLocatorInterface_VIEW = 5,
    FileLocatorInterface_HOTKEY = 6,
    FileLocatorInterface_DISCN = 7,
    FileLocatorInterface_ANTENNAPATTERN = 8,
    FileLocatorInterface_RFPROP = 9,
    FileLocatorInterface_SCREENTEXT = 10,
    FileLocatorInterface_OTHER = 11
  };

  /// The full path of the file of the kind; empty when none is found.
  virtual std::string locate(FileType type, const std::string& filename) const = 0;
  /// The texture files the model refers to, sorted, each once.
  virtual std::vector<std::string> getModelTextures(const std::string& modelFilename) const = 0;
};

}
