#pragma once

#include <string>
#include "pluginapi/ZADezuriServices.h"

namespace PluginClient::Interfaces
{

/**
 * The host's named signals (SIGNAL_SERVICE_NAME): firing a signal calls
 * every call-back registered for its name and every one registered for all
 * signals, each with the name and the data.
 */
class SignalInterface : public ZADezuri::BindableInterface
{
public:
  /// Calls the call-backs of the signal with the data (may be null).
  virtual void fireCallbacks(const std::string& signalName, void* data) = 0;
};

}
