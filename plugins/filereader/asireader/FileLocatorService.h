#pragma once

#include "pluginapi/FileLocatorInterface.h"
#include "pluginapi/ZADezuriServices.h"

namespace PluginClient::Interfaces
{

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
