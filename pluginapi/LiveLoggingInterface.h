#pragma once

#include "pluginapi/ZADezuriServices.h"

namespace PluginClient::Interfaces
{

/**
 * The contract of the live-logging service (LIVE_LOGGING_SERVICE_NAME) that
 * the file writer provides; the host's live-logging client hands it to the
 * data API's live-logging requests. Its operations are the provider's.
 */
class LiveLoggingInterface : public ZADezuri::BindableInterface
{
};

}
