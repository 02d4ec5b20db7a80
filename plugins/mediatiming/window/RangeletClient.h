#pragma once

#include <string>
#include "pluginapi/ZADezuriServices.h"

namespace PluginClient
{
namespace Interfaces
{

/// The identifier under which the range tool offers its service.
inline const std::string RANGELET_SERVICE_NAME = "orvaneid/PluginClient/RangeletService/1.0";

/// What the range tool's service offers to other plug-ins.
class RangeletInterface : public ZADezuri::BindableInterface
{
public:
  ~RangeletInterface() override = default;
  /// Loads the range tool's configuration file: 0 when it was loaded.
  virtual int loadConfigurationFile(const std::string& path) = 0;
};

/**
 * A client of the range tool's service. Its owner binds it to
 * RANGELET_SERVICE_NAME; it keeps the interface the provider hands over and
 * unbinds when it dies, connected or not. An absent service leaves it
 * without an interface.
 */
class RangeletClient : public ZADezuri::ServiceClient
{
public:
  RangeletClient() = default;
  ~RangeletClient() override;
  RangeletClient(const RangeletClient&) = delete;
  RangeletClient& operator=(const RangeletClient&) = delete;

  void onServiceConnected(ZADezuri::BindableInterface* iface) override;
  void onServiceDisconnected() override;

  /// Loads the configuration file through the service: false when no service is connected or it refuses the file.
  bool loadConfigurationFile(const std::string& path) const;

private:
  ZADezuri::BindableInterface* interface_ = nullptr;
};

}
}
