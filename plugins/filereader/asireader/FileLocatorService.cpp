/*
 * Keeps the host's file locator between connect and disconnect; the pointer is borrowed, and an
 * interface of another type leaves it null.
 */
#include "plugins/filereader/asireader/FileLocatorService.h"

#include "pluginapi/ServiceNames.h"

namespace PluginClient::Interfaces
{

FileLocatorService::~FileLocatorService()
{
  unbind(FILE_LOCATOR_SERVICE_NAME);
}

void FileLocatorService::onServiceConnected(ZADezuri::BindableInterface* iface)
{
  if (iface)
    locator_ = dynamic_cast<FileLocatorInterface*>(iface);
}

void FileLocatorService::onServiceDisconnected()
{
  locator_ = nullptr;
}

}
