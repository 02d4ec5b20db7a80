#pragma once

#include <memory>
#include <string>
#include "pluginapi/ZADezuriServices.h"
#include "pluginserver/server/SignalAdapter.h"

namespace PIServer
{

class ServiceManager;

/// Provides the signal service (SIGNAL_SERVICE_NAME) in the registry for as long as it lives.
class SignalManager
{
public:
  /// The named service of the signals.
  class SignalService : public ZADezuri::Service
  {
  public:
    ZADezuri::BindableInterface* getInterface() override;
    std::string getName() const override;

  private:
    SignalAdapter adapter_;
  };

  /// Registers the service, connecting the clients bound to its name already.
  explicit SignalManager(ServiceManager& registry);
  /// Unregisters the service, disconnecting its clients.
  virtual ~SignalManager();
  SignalManager(const SignalManager&) = delete;
  SignalManager& operator=(const SignalManager&) = delete;

private:
  ServiceManager* registry_;
  std::unique_ptr<SignalService> service_;
};

}
