#pragma once

#include <string>
#include <vector>
#include "pluginapi/ZADezuriServices.h"

namespace PluginClient::Interfaces
{

/// The host's file-locator service as a plug-in sees it: finds a file of a kind by its name.
class FileLocatorInterface : public ZADezuri::BindableInterface
{
public:
  /// The kinds of file the host searches for.
  enum FileType
  {
    MODEL = 0,
    GOG = 1,
    MEDIA = 2,
    TERRAIN = 3,
    PREFERENCE_RULE = 4,
    VIEW = 5,
    HOTKEY = 6,
    DISCN = 7,
    ANTENNAPATTERN = 8,
    RFPROP = 9,
    SCREENTEXT = 10,
    OTHER = 11
  };

  /// The full path of the file found; empty when there is none.
  virtual std::string locate(FileType type, const std::string& name) const = 0;
  /// The texture files of a model.
  virtual std::vector<std::string> getModelTextures(const std::string& model) const = 0;
};

/**
 * A client of the file-locator service: bind it to FILE_LOCATOR_SERVICE_NAME
 * and, when the host has the service, its interface is there as soon as
 * bind returns. The destructor unbinds.
 */
class FileLocatorService : public ZADezuri::ServiceClient
{
public:
  ~FileLocatorService() override;
  /// Keeps the interface when it is a file locator (null otherwise); a null argument changes nothing.
  void onServiceConnected(ZADezuri::BindableInterface* iface) override;
  void onServiceDisconnected() override;
  /// The connected locator; null while there is none.
  FileLocatorInterface* locator() const { return locator_; }

private:
  FileLocatorInterface* locator_ = nullptr;
};

}
