/*
 * Passes a reader's file search on to the host's locator service.
 */
#include "plugins/filewriter/zipexport/PluginServiceFileSearch.h"

namespace FileWriterLib
{

PluginServiceFileSearch::PluginServiceFileSearch(const FileLocatorClient* locator)
  : locator_(locator)
{
}

std::string PluginServiceFileSearch::findFile(const std::string& filename, SearchFileType)
{
  // Tested at each call, so a client that connects later is used from then on.
  if (locator_ == nullptr || !locator_->isValid())
    return "";
  return locator_->getInterface()->locate(
    PluginClient::Interfaces::FileLocatorInterface::FileLocatorInterface_MEDIA, filename);
}

}
