/*
 * Supplies the shared name constant under which the live-logging service is known.
 */
#include "pluginapi/ServiceNames.h"
#include "plugins/filewriter/livelogging/LiveLoggingService.h"

namespace FileWriterLib
{

std::string LiveLoggingService::getName() const
{
  return PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME;
}

}
