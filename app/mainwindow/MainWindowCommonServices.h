#pragma once

#include <string>
#include "pluginserver/dispatch/NullZaDezuri.h"
#include "pluginserver/qthost/ZaDezuriImpl.h"

namespace Orvane { namespace Gui {

/**
 * The common services that the main program gives its plug-ins: the host services of the Qt
 * plug-in server, the program's name, and for the calls on view ports and range calculations
 * the answers a plug-in gets when no host answers, until the program's plug-in adapter takes
 * them over. GUI thread only.
 */
class MainWindowCommonServices : public PIServer::ZaDezuriImpl
{
public:
  /// The application's name.
  std::string getApplicationName() override;
  void setViewport(const std::string& name) override;
  std::string getViewport(int index) override;
  int getNumViewports() override;
  void nextViewport() override;
  int createViewport(int kind, const std::string& name, double left, double bottom, double width, double height) override;
  int deleteViewport(const std::string& name) override;
  void deleteAllViewports() override;
  int toggleViewport(const std::string& name, bool visible) override;
  double rangeCalculateValue(unsigned long from, unsigned long to, unsigned long calculation,
    ZADezuri::PIEarthModelCalculations_t model) override;

private:
  PIServer::NullZaDezuri unanswered_;
};

} }
